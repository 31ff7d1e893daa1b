// Which controls on screen can do something now. The rules answer (qw_unavailable tries each press
// on a scratch copy of the game); the page only draws the answer: a control whose press would
// change nothing is dimmed and carries aria-disabled="true", and the price beside it turns to the
// warning colour. The button stays a button: a press still reaches the game and is answered as
// refused.
//
// The question is asked for the buttons of the open screen (the battle's own when none is open)
// that are in sight, only after something on the page changed or the game took a press, at most twice a second and within
// a budget of main-thread time: 0.3 ms a second, a question that took longer waits the longer
// before the next. A screen just opened is asked at once, controls just scrolled into sight
// sooner. A control out of sight keeps its last answer until it comes back.
const MIN_GAP_MS = 500;
const SCROLL_GAP_MS = 120;
const BUDGET_MS_PER_S = 0.3;
const BUDGET_CAP_MS = 0.6;   // saved up while nothing changes: a question or two at once

// Time spent asking, for the measurements (tests/browser/measure-availability.js).
export const availabilityStats = { calls: 0, controls: 0, ms: 0 };

let g = null;
let r = null;
let lastSerial = -1;
let lastInputs = -1;
let lastScreen = -2;
let lastAt = -Infinity;
let sightChanged = false;
let budget = BUDGET_CAP_MS;
let budgetAt = 0;
let watching = -2;
let watcher = null;         // which controls are in sight (IntersectionObserver)
const inSight = new Set();  // their elements
const scopes = new Map();   // open screen id (-1: the battle) -> its controls
const marked = new Set();   // controls drawn unavailable now

// The controls the rules give a press, under one screen (or the battle), with the price labels
// of their rows: the labels beside them that show a currency's picture.
function controlsOf(screen) {
  let list = scopes.get(screen);
  if (list) return list;
  const root = screen >= 0 ? r.objs[screen] : r.byName.get("battle");
  list = [];
  if (root) {
    const inside = (o) => {
      for (let p = o, guard = 0; p && guard < 64; p = r.byName.get(p.def.parent), guard++)
        if (p === root) return true;
      return false;
    };
    for (const o of r.objs) {
      if (o.kind !== "button" || o.tap || !o.def.press || !inside(o)) continue;
      const prices = r.objs.filter((s) => s.kind === "label" && s.def.parent === o.def.parent &&
                                          typeof s.def.art === "string" && !/\bdesc\b/.test(s.def.class || ""));
      list.push({ o: o, prices: prices });
    }
  }
  scopes.set(screen, list);
  return list;
}

// Sight is followed for the controls of one scope at a time; before the browser has said, every
// control counts as in sight.
function watch(list) {
  if (!window.IntersectionObserver) return;
  if (!watcher)
    watcher = new IntersectionObserver((entries) => {
      for (const e of entries) if (e.isIntersecting) inSight.add(e.target); else inSight.delete(e.target);
      sightChanged = true;
    });
  watcher.disconnect();
  inSight.clear();
  for (const c of list) { inSight.add(c.o.el); watcher.observe(c.o.el); }
}

function draw(c, off) {
  const el = c.o.el;
  if (off) {
    if (el.getAttribute("aria-disabled") !== "true") { el.setAttribute("aria-disabled", "true"); r.writes++; }
    marked.add(c);
  } else {
    if (el.hasAttribute("aria-disabled")) { el.removeAttribute("aria-disabled"); r.writes++; }
    marked.delete(c);
  }
  for (const p of c.prices)
    if (p.el.classList.contains("is-short") !== off) { p.el.classList.toggle("is-short", off); r.writes++; }
}

// Asks the rules now about every control in sight; returns the controls asked.
export function probe() {
  if (!g || !r) return 0;
  const screen = r.openScreen;
  const all = controlsOf(screen);
  if (screen !== watching) { watching = screen; watch(all); }
  const shown = all.filter((c) => r.visibleWithParents(c.o));
  // What left the screen keeps no mark.
  for (const c of [...marked]) if (!shown.includes(c)) draw(c, false);
  const list = shown.filter((c) => inSight.has(c.o.el));
  if (!list.length) return 0;
  const t0 = performance.now();
  const out = g.unavailable(list.map((c) => c.o.id));
  availabilityStats.ms += performance.now() - t0;
  availabilityStats.calls++;
  availabilityStats.controls += list.length;
  if (!out) return 0;
  for (let i = 0; i < list.length; i++) draw(list[i], out[i] === 1);
  return list.length;
}

// Once a frame (app.js), after the journal is on the page.
export function availabilityFrame(game, renderer) {
  if (g !== game || r !== renderer) { g = game; r = renderer; scopes.clear(); marked.clear(); lastSerial = -1; }
  const screen = r.openScreen;
  const serial = r.serial;
  const inputs = g.inputs;
  if (serial === lastSerial && inputs === lastInputs && screen === lastScreen && !sightChanged) return;
  const now = performance.now();
  budget = Math.min(BUDGET_CAP_MS, budget + ((now - budgetAt) / 1000) * BUDGET_MS_PER_S);
  budgetAt = now;
  if (screen === lastScreen && (budget <= 0 || now - lastAt < (sightChanged ? SCROLL_GAP_MS : MIN_GAP_MS))) return;
  sightChanged = false;
  lastSerial = serial;
  lastInputs = inputs;
  lastScreen = screen;
  lastAt = now;
  const spent = availabilityStats.ms;
  probe();
  // A slow question (the browser not yet running the game's code at full speed) waits a second
  // at most.
  budget = Math.max(-BUDGET_MS_PER_S, budget - (availabilityStats.ms - spent));
}

// The rules' answer for these object ids now, drawing nothing (for the layout audit's check of
// what is drawn): 1 a press would change nothing, 0 it would; null before the game stands.
export function answers(ids) {
  return g ? Array.from(g.unavailable(ids) || []) : null;
}
