// Sounds synthesised with WebAudio: no sample files. Each clip is a short recipe of tones and
// noise; a clip name the game asks for that has no recipe of its own gets a soft chime. The mute
// switch is remembered on this device. Browsers let audio start only from a user gesture, so the
// audio context is made (or resumed) in the first event that counts as one, never before.
const MUTE_KEY = "quirendal-ui:muted";

let ctx = null;
let master = null;
let noise = null;
let muted = false;
let resuming = false;  // a resume asked in a gesture, not yet done
try { muted = localStorage.getItem(MUTE_KEY) === "1"; } catch (e) { /* no storage: not muted */ }

function ensure() {
  if (ctx) return ctx;
  const AC = window.AudioContext || window.webkitAudioContext;
  if (!AC) return null;
  ctx = new AC();
  master = ctx.createGain();
  master.gain.value = 0.35;
  const comp = ctx.createDynamicsCompressor();
  master.connect(comp).connect(ctx.destination);
  const len = Math.floor(ctx.sampleRate * 0.5);
  noise = ctx.createBuffer(1, len, ctx.sampleRate);
  const d = noise.getChannelData(0);
  let seed = 1234567;
  for (let i = 0; i < len; i++) {
    seed = (seed * 1103515245 + 12345) >>> 0;
    d[i] = (seed / 2147483648) - 1;
  }
  return ctx;
}

// One tone: wave, start and end pitch, start time, length, loudness.
function tone(type, f0, f1, at, len, vol) {
  const t = ctx.currentTime + at;
  const o = ctx.createOscillator();
  const g = ctx.createGain();
  o.type = type;
  o.frequency.setValueAtTime(f0, t);
  o.frequency.exponentialRampToValueAtTime(Math.max(20, f1), t + len);
  g.gain.setValueAtTime(0.0001, t);
  g.gain.exponentialRampToValueAtTime(vol, t + 0.008);
  g.gain.exponentialRampToValueAtTime(0.0001, t + len);
  o.connect(g).connect(master);
  o.start(t);
  o.stop(t + len + 0.02);
}

function hiss(at, len, vol, freq, q) {
  const t = ctx.currentTime + at;
  const s = ctx.createBufferSource();
  s.buffer = noise;
  const f = ctx.createBiquadFilter();
  f.type = "bandpass";
  f.frequency.value = freq;
  f.Q.value = q;
  const g = ctx.createGain();
  g.gain.setValueAtTime(vol, t);
  g.gain.exponentialRampToValueAtTime(0.0001, t + len);
  s.connect(f).connect(g).connect(master);
  s.start(t);
  s.stop(t + len + 0.02);
}

const RECIPES = {
  hit() { hiss(0, 0.09, 0.9, 1800, 0.8); tone("triangle", 220, 90, 0, 0.08, 0.5); },
  crit() { hiss(0, 0.16, 1, 3200, 1.2); tone("square", 880, 220, 0, 0.14, 0.25); },
  click() { tone("sine", 1200, 900, 0, 0.05, 0.25); },
  buy() { tone("triangle", 660, 660, 0, 0.07, 0.4); tone("triangle", 990, 990, 0.07, 0.12, 0.4); },
  coin() { tone("square", 1320, 1320, 0, 0.05, 0.15); tone("square", 1760, 1760, 0.05, 0.12, 0.15); },
  kill() { tone("sawtooth", 300, 60, 0, 0.22, 0.25); hiss(0, 0.2, 0.5, 600, 0.7); },
  drop() { tone("sine", 500, 1500, 0, 0.18, 0.35); },
  energy() { tone("sine", 400, 1600, 0, 0.3, 0.3); tone("sine", 800, 2400, 0.05, 0.3, 0.15); },
  levelup() {
    [523, 659, 784, 1047].forEach((f, i) => tone("triangle", f, f, i * 0.09, 0.18, 0.35));
  },
  miniboss() { tone("sawtooth", 110, 82, 0, 0.6, 0.35); tone("sawtooth", 165, 123, 0.05, 0.55, 0.2); },
  video() { tone("sine", 784, 784, 0, 0.1, 0.3); tone("sine", 1175, 1175, 0.1, 0.2, 0.3); },
  chime() { tone("sine", 880, 880, 0, 0.25, 0.25); tone("sine", 1320, 1320, 0.04, 0.25, 0.12); },
};

// A finger that lands is no gesture yet (it may become a scroll); it is one once it lifts.
const hasGesture = () => !navigator.userActivation || navigator.userActivation.hasBeenActive;

export const sound = {
  wake() {
    if (muted || !hasGesture()) return;
    const c = ensure();
    if (c && c.state === "suspended" && !resuming) {
      resuming = true;
      c.resume().catch(() => {}).then(() => { resuming = false; });
    }
  },
  play(clip) {
    if (muted || document.hidden || !ctx) return;
    // Sounds of the press that starts the audio are scheduled while it starts.
    if (ctx.state !== "running" && !(ctx.state === "suspended" && resuming)) return;
    const key = String(clip || "").toLowerCase();
    const r = RECIPES[key] || RECIPES[Object.keys(RECIPES).find((k) => key.includes(k))] || RECIPES.chime;
    r();
  },
  get muted() { return muted; },
  get state() { return ctx ? ctx.state : "none"; },
  setMuted(m) {
    muted = !!m;
    try { localStorage.setItem(MUTE_KEY, muted ? "1" : "0"); } catch (e) { /* kept for this visit */ }
    if (!muted) this.wake();
    else if (ctx && ctx.state === "running") ctx.suspend();
  },
};
// The events that count as a gesture everywhere (the capture phase: before any press's sound).
for (const type of ["pointerup", "touchend", "click", "keydown"])
  document.addEventListener(type, () => sound.wake(), { capture: true, passive: true });
