// The game's clock: fixed physics steps from real time, at most 1/3 s of play caught up after a
// stall. An idle game (no input and nothing on the page changed for IDLE_AFTER_MS) steps from a
// timer at the physics step's pace instead of every display frame: the steps cover the same real
// time and the page still draws whatever changes, but no frame is drawn for nothing. Any input
// brings the frames back at once. While the page is hidden neither runs.
const MAX_CATCH_UP = 1 / 3;   // seconds of play a frame may catch up after a stall
const IDLE_AFTER_MS = 2000;

// The frame statistics, for the browser tests and measurements.
export const stats = { frameMs: [], writes: [], journal: [], steps: 0, pauses: 0, readyAt: 0, firstTapAt: 0, taps: 0 };

let running = false;
let lastFrame = 0;
let acc = 0;
let step = 0.02;
let lastActive = 0;
let idleTimer = 0;
let parked = false;  // hidden while stepping from the timer: the next wake starts the frames
// What a frame does, given by the page once the game stands: begin() before the steps, steps(n)
// runs n physics steps, draw() puts the journal on the page and returns how many objects changed,
// writes() the DOM writes of this frame so far, end() closes the frame.
let work = null;

function schedule(now) {
  if (now - lastActive < IDLE_AFTER_MS) { requestAnimationFrame(frame); return; }
  idleTimer = setTimeout(() => {
    idleTimer = 0;
    if (document.hidden) parked = true; else frame(performance.now());
  }, step * 1000);
}

function wake() {
  lastActive = performance.now();
  if ((idleTimer || parked) && running) {
    clearTimeout(idleTimer);
    idleTimer = 0;
    parked = false;
    requestAnimationFrame(frame);
  }
}
for (const type of ["pointerdown", "keydown", "wheel", "input"])
  document.addEventListener(type, wake, { capture: true, passive: true });

function frame(now) {
  if (!running) return;
  schedule(now);
  const t0 = performance.now();
  work.begin();
  let dt = (now - lastFrame) / 1000;
  lastFrame = now;
  if (!(dt > 0)) dt = 0;
  if (dt > MAX_CATCH_UP) dt = MAX_CATCH_UP;
  acc += dt;
  const n = Math.floor(acc / step + 1e-6);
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
