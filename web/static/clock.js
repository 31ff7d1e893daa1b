// The game's clock: fixed physics steps from real time, at most 1/3 s of play caught up after a
// stall. An idle game (no input and nothing on the page changed for IDLE_AFTER_MS) steps from a
// timer every IDLE_STEP_MS instead of every display frame: the steps cover the same real time and
// the page still draws whatever changes, but no frame is drawn for nothing and the page wakes
// ten times a second, not fifty. Any input brings the frames back at once; the steps of the time
// before it are run before it is taken. While the page is hidden neither runs.
const MAX_CATCH_UP = 1 / 3;   // seconds of play a frame may catch up after a stall
const IDLE_AFTER_MS = 2000;
const IDLE_STEP_MS = 100;

// The frame statistics, for the browser tests and measurements.
export const stats = { frameMs: [], writes: [], journal: [], steps: 0, pauses: 0, readyAt: 0, firstTapAt: 0, taps: 0 };

let running = false;
let lastFrame = 0;
let acc = 0;
let step = 0.02;
let lastActive = 0;
let idleTimer = 0;
let parked = false;  // hidden while stepping from the timer: the next wake starts the frames
let woke = false;    // the next frame follows the idle timer's: input came meanwhile
// What a frame does, given by the page once the game stands: begin() before the steps, steps(n)
// runs n physics steps, draw() puts the journal on the page and returns how many objects changed,
// writes() the DOM writes of this frame so far, end() closes the frame.
let work = null;

function schedule(now) {
  if (now - lastActive < IDLE_AFTER_MS) { requestAnimationFrame(frame); return; }
  idleTimer = setTimeout(() => {
    idleTimer = 0;
    if (document.hidden) parked = true; else frame(performance.now());
  }, Math.max(step * 1000, IDLE_STEP_MS));
}

function wake() {
  lastActive = performance.now();
  if ((idleTimer || parked) && running) {
    clearTimeout(idleTimer);
    idleTimer = 0;
    parked = false;
    woke = true;
    requestAnimationFrame(frame);
  }
}
for (const type of ["pointerdown", "keydown", "wheel", "input"])
  document.addEventListener(type, wake, { capture: true, passive: true });

function frame(now) {
  if (!running) return;
  const late = woke;
  woke = false;
  schedule(now);
  const t0 = performance.now();
  let dt = (now - lastFrame) / 1000;
  lastFrame = now;
  if (!(dt > 0)) dt = 0;
  if (dt > MAX_CATCH_UP) dt = MAX_CATCH_UP;
  acc += dt;
  let n = Math.floor(acc / step + 1e-6);
  if (late && n > 0) {
    // The time that passed before the input came is played before the input is taken.
    acc -= n * step;
    work.steps(n);
    stats.steps += n;
    n = 0;
  }
  work.begin();
  if (n > 0) {
    acc -= n * step;
    work.steps(n);
    stats.steps += n;
  }
  const journal = work.draw();
  if (journal || work.writes()) lastActive = now;
  work.end();
  const ms = performance.now() - t0;
  if (stats.frameMs.length >= 600) { stats.frameMs.shift(); stats.writes.shift(); stats.journal.shift(); }
  stats.frameMs.push(ms);
  stats.writes.push(work.writes());
  stats.journal.push(journal);
}

export const clock = {
  // The physics step in seconds (the game's own, once it stands).
  get step() { return step; },
  setStep(physicsStep) { step = physicsStep; },
  setWork(w) { work = w; },
  start() {
    running = true;
    lastFrame = performance.now();
    requestAnimationFrame(frame);
  },
  stop() { running = false; },
  // Something happened: the frames come back if the game was stepping from the timer.
  wake: wake,
  // The page is shown again: no catch-up for the time it was hidden beyond the usual.
  shown() { lastFrame = performance.now(); wake(); },
};
