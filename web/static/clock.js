// The game's clock: fixed physics steps from real time, at most 1/3 s of play caught up after a
// stall. The steps come from a timer, not from the display's frames: a frame is drawn only when
// the page changes (the journal put on the page wrote something, or an input came), so a battle
// whose only motion is the compositor's loops draws no page frame at all. While the player is
// active the timer runs every ACTIVE_STEP_MS, so what the rules change by themselves (a hero's
// damage, a countdown) reaches the page at most that late and at most that often; an idle game (no
// input and nothing on the page changed for IDLE_AFTER_MS) wakes only every IDLE_STEP_MS. An input
// asks for the next display frame at once: the steps of the time before it are run, then it is
// taken, then the page drawn. While the page is hidden nothing runs.
const MAX_CATCH_UP = 1 / 3;   // seconds of play a tick may catch up after a stall
const ACTIVE_STEP_MS = 33;    // every second display frame: a label ticks no faster than that
const IDLE_AFTER_MS = 2000;
const IDLE_STEP_MS = 100;

// The frame statistics, for the browser tests and measurements: a tick or a frame each.
export const stats = { frameMs: [], writes: [], journal: [], steps: 0, pauses: 0, readyAt: 0, firstTapAt: 0, taps: 0,
                       frames: 0, ticks: 0 };

let running = false;
let last = 0;
let acc = 0;
let step = 0.02;
let lastActive = 0;
let timer = 0;
let asked = 0;       // the display frame asked for, if any
let inFrame = false; // running inside a display frame (a tap is taken only there)
// What a tick does, given by the page once the game stands: begin() before the input is taken,
// steps(n) runs n physics steps, draw() puts the journal on the page and returns how many objects
// changed, writes() the DOM writes so far, end() closes the tick.
let work = null;

function schedule() {
  if (timer || !running) return;
  const idle = performance.now() - lastActive >= IDLE_AFTER_MS;
  timer = setTimeout(tick, Math.max(step * 1000, idle ? IDLE_STEP_MS : ACTIVE_STEP_MS));
}

function tick() {
  timer = 0;
  if (!running) return;
  if (document.hidden) return;  // nothing runs until the page is shown again
  run(performance.now(), false);
}

function frame(now) {
  asked = 0;
  if (!running || document.hidden) return;
  run(now, true);
}

// Asks for the next display frame (once).
function askFrame() {
  if (!asked && running) asked = requestAnimationFrame(frame);
}

function wake() {
  lastActive = performance.now();
  askFrame();
}
for (const type of ["pointerdown", "keydown", "wheel", "input"])
  document.addEventListener(type, wake, { capture: true, passive: true });

function run(now, display) {
  clearTimeout(timer);
  timer = 0;
  const t0 = performance.now();
  let dt = (now - last) / 1000;
  last = now;
  if (!(dt > 0)) dt = 0;
  if (dt > MAX_CATCH_UP) dt = MAX_CATCH_UP;
  acc += dt;
  // The time that passed before an input came is played before the input is taken.
  const n = Math.floor(acc / step + 1e-6);
  if (n > 0) {
    acc -= n * step;
    work.steps(n);
    stats.steps += n;
  }
  inFrame = display;
  work.begin();
  inFrame = false;
  const journal = work.draw();
  if (journal || work.writes()) lastActive = now;
  work.end();
  if (display) stats.frames++; else stats.ticks++;
  const ms = performance.now() - t0;
  if (stats.frameMs.length >= 600) { stats.frameMs.shift(); stats.writes.shift(); stats.journal.shift(); }
  stats.frameMs.push(ms);
  stats.writes.push(work.writes());
  stats.journal.push(journal);
  schedule();
}

export const clock = {
  // The physics step in seconds (the game's own, once it stands).
  get step() { return step; },
  // Whether the page is inside a display frame now (taps wait for one: see input.js).
  get inFrame() { return inFrame; },
  setStep(physicsStep) { step = physicsStep; },
  setWork(w) { work = w; },
  start() {
    running = true;
    last = performance.now();
    lastActive = last;
    askFrame();
    schedule();
  },
  stop() {
    running = false;
    clearTimeout(timer);
    timer = 0;
    if (asked) cancelAnimationFrame(asked);
    asked = 0;
  },
  // Something happened (an input, a test's write): the next display frame takes it.
  wake: wake,
  // The page is shown again: no catch-up for the time it was hidden beyond the usual.
  shown() {
    last = performance.now();
    wake();
    schedule();
  },
};
