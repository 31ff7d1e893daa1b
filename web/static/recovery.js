// A fault in the game's module (a WebAssembly trap, whatever its cause: an engine's or our own)
// leaves its memory in a state nobody can trust. From the trap on, no call reaches the module and
// nothing is stored; the page launches again from the last stored records, by a reload: a fresh
// module, a fresh page and fresh page state, with nothing of the broken game carried over but a
// marker in sessionStorage saying a relaunch is under way. The relaunched game tells the player it
// restarted from the last save. A relaunch that traps too (at its start, or before it has played
// a while) is not tried again: the page says what happened and what to do.
import { el, guessLanguage } from "./renderer.js";
import { toast } from "./toast.js";

const MARK_KEY = "quirendal-ui:relaunch";
const SETTLED_SECONDS = 30;   // of play after a relaunch: a later trap is a new fault, tried again

const TEXTS = {
  restarted: ["Произошёл сбой, и игра перезапустилась с последнего сохранения.",
              "Something went wrong, and the game restarted from the last save."],
  failedTitle: ["В игре произошёл сбой", "The game stopped because of a fault"],
  failed: ["Прогресс до последнего сохранения остался в этом браузере. Обновите страницу чуть позже. Когда игра снова запустится, сохраните код сохранения (Настройки → Код сохранения), чтобы прогресс не потерялся.",
           "Your progress up to the last save stays in this browser. Reload the page in a while. Once the game runs again, keep a save code (Settings → Save code) so that no progress is lost."],
  reload: ["Обновить страницу", "Reload the page"],
};

// What a call of the module returns once the module is broken: nothing it could have said.
const NEUTRAL = {
  fileText: "", objectName: "", text: "", playName: "", soundClip: "", exportSaveCode: "",
  warnings: [], bindingProblems: [], checkSaveCode: 2, importSaveCode: 2, physicsStep: 0.02, unavailable: null,
};

let broken = false;
let page = null;       // { stop(), lang() }
let mark = readMark(); // this page's launch is a relaunch after a trap: { tries, lang, told }
let played = 0;

function readMark() {
  try {
    const v = JSON.parse(sessionStorage.getItem(MARK_KEY));
    if (v && typeof v === "object" && v.tries >= 1) return v;
  } catch (e) { /* no session storage, or no marker */ }
  return null;
}
function writeMark(v) {
  try {
    if (v) sessionStorage.setItem(MARK_KEY, JSON.stringify(v));
    else sessionStorage.removeItem(MARK_KEY);
    return true;
  } catch (e) {
    return false;
  }
}

const language = () => (page && page.lang && page.lang()) || (mark && mark.lang) || guessLanguage();
const t = (key) => TEXTS[key][language() === "en" ? 1 : 0];

export const isTrap = (e) => typeof WebAssembly === "object" && e instanceof WebAssembly.RuntimeError;

function failed() {
  const stage = document.getElementById("stage");
  const boot = document.getElementById("boot");
  if (boot) boot.remove();
  if (document.getElementById("fault")) return;
  const b = el("button", "chrome-button primary", t("reload"), { type: "button", id: "fault-reload", onclick: () => location.reload() });
  for (const c of stage.children) c.inert = true;
  stage.setAttribute("aria-busy", "false");
  stage.appendChild(el("div", "chrome-overlay fault", null, {
    id: "fault", role: "alertdialog", "aria-modal": "true", "aria-labelledby": "fault-title", "aria-describedby": "fault-text",
  }, [
    el("div", "fault-art"),
    el("h2", null, t("failedTitle"), { id: "fault-title" }),
    el("p", null, t("failed"), { id: "fault-text" }),
    b,
  ]));
  b.focus();
}

export const recovery = {
  // The page: { stop() the game stops running and storing, lang() }.
  attach(p) { page = p; },
  get broken() { return broken; },

  // The module trapped: nothing more reaches it or is stored, and the game launches again from
  // the store (once; a relaunch that trapped as well shows what to do instead).
  trapped(e) {
    if (broken) return;
    broken = true;
    console.error("the game's module stopped:", e);
    try { if (page) page.stop(); } catch (e2) { /* stopping as far as it goes */ }
    const lang = language();
    // A browser without session storage cannot count the tries: one failure is the last.
    if (mark || !writeMark({ tries: 1, lang: lang, told: false })) {
      writeMark(null);  // a reload by hand tries afresh
      failed();
      return;
    }
    location.reload();
  },

  // The module's calls as the page makes them (game.js's wrap), each guarded: a trap in any of
  // them is taken as above and answered with nothing; any other error goes on as it was.
  guard(g) {
    const out = {};
    for (const [name, f] of Object.entries(g)) {
      const neutral = name in NEUTRAL ? NEUTRAL[name] : 0;
      out[name] = (...args) => {
        if (broken) return neutral;
        try {
          return f(...args);
        } catch (e) {
          if (!isTrap(e)) throw e;
          recovery.trapped(e);
          return neutral;
        }
      };
    }
    return out;
  },

  // The game stands again after a relaunch: the player reads why it restarted (once).
  ready() {
    if (!mark || mark.told) return;
    mark.told = true;
    writeMark(mark);
    toast("relaunch", t("restarted"), 10);
  },
  // Seconds of play went by; a relaunched game that played a while has settled.
  played(seconds) {
    if (!mark || broken) return;
    played += seconds;
    if (played >= SETTLED_SECONDS) { mark = null; writeMark(null); }
  },
};

// A trap thrown where no guard stood (the module's own start-up, a call outside the page's wrap).
window.addEventListener("error", (e) => { if (isTrap(e.error)) recovery.trapped(e.error); });
window.addEventListener("unhandledrejection", (e) => { if (isTrap(e.reason)) recovery.trapped(e.reason); });
