// Messages on screen: a line that comes up over the game for a few seconds. The same message
// (by key) comes up at most once a minute, by the page's own monotonic clock: a wall clock set
// back would silence it.
import { el } from "./renderer.js";

const toasts = document.getElementById("toasts");
const lastToast = new Map();

export function toast(key, text, seconds) {
  const now = performance.now();
  if (lastToast.has(key) && now - lastToast.get(key) < 60000) return;
  lastToast.set(key, now);
  const d = toasts.appendChild(el("div", "toast", text, { role: "alert" }));
  setTimeout(() => d.remove(), (seconds || 6) * 1000);
}
