// Presses and taps. The battle's tap area taps as a finger lands, with the count of fingers down
// by the next frame (two fingers are no tap); every other control presses on its click, answered
// by feedback.js.
import { clock, stats } from "./clock.js";
import { keepLanguageChoice } from "./menu.js";
import { session } from "./session.js";
import { sound } from "./sound.js";

const sceneRoot = document.getElementById("scene");
const activePointers = new Set();
let pendingTaps = [];
let g = null;
let renderer = null;
let feedback = null;

export const input = {
  // The game, the page's renderer and the answer to every press (feedback.js), once they stand.
  attach(game, r, fb) { g = game; renderer = r; feedback = fb; },
  // A press waits for the next frame, counting every finger that lands meanwhile: the fingers of
  // a two-finger touch reach the page one after the other, a few milliseconds apart, and together
  // they are no tap. The clock's timer steps between frames: only a display frame takes them.
  flush() {
    if (!pendingTaps.length || !clock.inFrame) return;
    const taps = pendingTaps;
    pendingTaps = [];
    for (const t of taps) tap(t.id, t.touches);
  },
  // No finger counts as down any more (the page was hidden).
  release() { activePointers.clear(); },
  // This tab stops playing: the taps waiting are dropped.
  stop() {
    pendingTaps = [];
    activePointers.clear();
  },
};

function tap(id, touches) {
  if (!session.mayPlay()) return;
  stats.taps++;
  if (!stats.firstTapAt) stats.firstTapAt = performance.now();
  session.afterPress(g.press(id, touches));
  if (touches === 1) sound.play("hit");
}

function objectOf(target) {
  const el = target && target.closest ? target.closest("[data-id]") : null;
  return el && renderer ? renderer.objs[Number(el.dataset.id)] : null;
}
function tapAreaOf(target) {
  const el = target && target.closest ? target.closest("button.q-button") : null;
  const o = el ? objectOf(el) : null;
  return o && o.tap ? o : null;
}

document.addEventListener("pointerdown", (e) => {
  activePointers.add(e.pointerId);
  for (const t of pendingTaps) t.touches = Math.max(t.touches, activePointers.size);
  const o = tapAreaOf(e.target);
  if (!o) return;
  if (e.pointerType === "mouse" && e.button !== 0) return;
  pendingTaps.push({ id: o.id, touches: activePointers.size });
}, { capture: true });
// No double-tap zoom or emulated mouse events on the tap area.
document.addEventListener("touchstart", (e) => {
  if (tapAreaOf(e.target) && e.cancelable) e.preventDefault();
}, { capture: true, passive: false });
// A key held on the tap area taps once: its repeats would tap as fast as the keyboard repeats.
document.addEventListener("keydown", (e) => {
  if (e.repeat && (e.key === "Enter" || e.key === " ") && tapAreaOf(e.target)) e.preventDefault();
}, { capture: true });
const release = (e) => activePointers.delete(e.pointerId);
document.addEventListener("pointerup", release, { capture: true });
document.addEventListener("pointercancel", release, { capture: true });
window.addEventListener("blur", () => activePointers.clear());

sceneRoot.addEventListener("click", (e) => {
  const btn = e.target.closest("button.q-button");
  if (!btn || btn.disabled) return;
  const o = objectOf(btn);
  if (!o || !o.def.press || !g) return;
  if (o.tap) {
    // Pointers tapped on pointerdown; a keyboard or assistive activation is one touch.
    if (e.detail === 0) tap(o.id, 1);
    return;
  }
  sound.play("click");
  const touches = Math.max(1, activePointers.size);
  session.afterPress(feedback ? feedback.press(o, () => g.press(o.id, touches)) : g.press(o.id, touches));
  keepLanguageChoice();
});
