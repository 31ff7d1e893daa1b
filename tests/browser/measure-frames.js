// Frames as the compositor drew them, read from a trace (for the measure scripts; not a test).
// A requestAnimationFrame loop in the page would count frames only by making the page draw one
// every vsync, the very frames a page that draws only on change leaves out, so the figures come
// from the compositor's own frame reports (PipelineReporter, category
// disabled-by-default-devtools.timeline.frame) of the page's renderer:
//   presented: frames that reached the screen; dropped: frames the compositor wanted and did not
//   show (a janky frame); partial: shown without the page's update of that frame (the page's main
//   thread too late); commits: frames the page itself drew (its main thread's).
"use strict";

const FRAME_CATEGORY = "disabled-by-default-devtools.timeline.frame";

const pct = (a, p) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
};

// The renderer process of the page at URL, and the thread ids of its main and compositor threads.
function rendererOf(trace, url) {
  const pids = new Set();
  for (const e of trace.traceEvents)
    if (e.name === "TracingStartedInBrowser" && e.args && e.args.data)
      for (const f of e.args.data.frames || []) if (f.url === url) pids.add(f.processId);
  const threads = (name) => new Set(trace.traceEvents.filter((e) => e.name === "thread_name" && e.args && e.args.name === name &&
                                                                 pids.has(e.pid)).map((e) => e.pid + ":" + e.tid));
  return { pids, main: threads("CrRendererMain"), compositor: threads("Compositor") };
}

// Frames between the first and the last touch the page received (its EventDispatch of
// touchstart/pointerdown), or over the whole trace when it saw none.
function compositorFrames(trace, url) {
  const r = rendererOf(trace, url);
  if (!r.main.size) throw new Error("the trace names no renderer of " + url);
  const on = (set, e) => set.has(e.pid + ":" + e.tid);
  const touches = trace.traceEvents.filter((e) => on(r.main, e) && e.name === "EventDispatch" && e.args && e.args.data &&
                                                 (e.args.data.type === "touchstart" || e.args.data.type === "pointerdown"))
    .map((e) => e.ts);
  const reports = trace.traceEvents.filter((e) => on(r.compositor, e) && e.name === "PipelineReporter" && e.ph === "b" &&
                                                 e.args && e.args.frame_reporter);
  const from = touches.length > 1 ? Math.min(...touches) : Math.min(...reports.map((e) => e.ts));
  const to = touches.length > 1 ? Math.max(...touches) : Math.max(...reports.map((e) => e.ts));
  // A frame the page's update was still on its way for is reported twice (a "forked" report):
  // one frame each sequence number, shown if any report of it was.
  const bySeq = new Map();
  for (const e of reports) {
    if (e.ts < from || e.ts > to) continue;
    const k = e.args.frame_reporter.frame_source + ":" + e.args.frame_reporter.frame_sequence;
    const f = bySeq.get(k) || bySeq.set(k, { ts: e.ts, states: new Set() }).get(k);
    f.ts = Math.min(f.ts, e.ts);
    f.states.add(e.args.frame_reporter.state);
  }
  const frames = [...bySeq.values()];
  const shownOf = (f) => f.states.has("STATE_PRESENTED_ALL") || f.states.has("STATE_PRESENTED_PARTIAL");
  const shown = frames.filter(shownOf).map((f) => f.ts).sort((a, b) => a - b);
  const dropped = frames.filter((f) => !shownOf(f) && f.states.has("STATE_DROPPED")).length;
  const partial = frames.filter((f) => f.states.has("STATE_PRESENTED_PARTIAL") && !f.states.has("STATE_PRESENTED_ALL")).length;
  const seconds = (to - from) / 1e6;
  const commits = trace.traceEvents.filter((e) => on(r.main, e) && e.name === "Commit" && (e.ph === "X" || e.ph === "B") &&
                                                 e.ts >= from && e.ts <= to).length;
  return {
    seconds,
    fps: seconds > 0 ? shown.length / seconds : NaN,
    droppedPerS: seconds > 0 ? dropped / seconds : NaN,
    partialPerS: seconds > 0 ? partial / seconds : NaN,
    commitsPerS: seconds > 0 ? commits / seconds : NaN,
    gapP95: pct(shown.slice(1).map((t, i) => (t - shown[i]) / 1000), 0.95),
  };
}

module.exports = { FRAME_CATEGORY, compositorFrames, rendererOf };
