// One tab of the game plays and stores at a time. The tab holding the lock "quirendal-play" (Web
// Locks) runs the game; another tab shows that the game is open elsewhere, with a control to play
// here: the playing tab then stores once, stops and shows the same notice, and this one launches
// again from the store. Every store also writes a stamp beside the records: this build and a count
// of stores. A tab whose count is behind the stored one never stores again, so a tab left behind
// (a browser without Web Locks, a page of an older build, a tab frozen while another took over)
// cannot write its older game over a newer one.
import { build } from "./build.js";
import { el } from "./renderer.js";

const LOCK = "quirendal-play";
const STAMP_KEY = "quirendal-stamp";
const TAKEOVER_KEY = "quirendal-ui:takeover";  // this tab asked to play here (sessionStorage)
const ANSWER_MS = 250;                         // for a playing tab to answer that it plays
const WAIT_MS = 1500;                          // for a playing tab to store and give the lock back
const BUILD = typeof build === "string" ? build : "";

const TEXTS = {
  elsewhereTitle: ["Игра открыта в другой вкладке", "The game is open in another tab"],
  elsewhere: ["Играть можно в одной вкладке за раз, чтобы прогресс не потерялся. Нажмите «Играть здесь», и другая вкладка сохранит игру и остановится.",
              "The game plays in one tab at a time, so that no progress is lost. Press “Play here” and the other tab saves the game and stops."],
  updatedTitle: ["Игра обновилась в другой вкладке", "The game was updated in another tab"],
  updated: ["Эта вкладка открыта в старой версии и больше не сохраняет прогресс. Нажмите «Играть здесь», чтобы продолжить в новой версии.",
            "This tab runs an older version and no longer saves progress. Press “Play here” to go on with the new version."],
  play: ["Играть здесь", "Play here"],
};

const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("quirendal") : null;
let state = "boot";        // boot, play, away
let gen = -1;              // the stamp's count as this tab last loaded or wrote it (-1: not yet)
let seenBuild = "";        // the stamp's build as this tab last loaded or wrote it
let release = null;        // gives the lock back
let held = null;           // the lock request, settled once the lock is given back or lost
let app = null;            // the page: { stop(), store(), lang(), stage }
let notice = null;
let kind = "elsewhere";
let onMessage = {};        // what this tab waits for on the channel, by message
let playingLang = "";      // the language of the tab that answered it plays
let onPlaying = null;      // what this tab does when another says it plays
let abortWait = null;      // stops waiting for the lock

function readStamp() {
  try {
    const v = JSON.parse(localStorage.getItem(STAMP_KEY));
    if (v && typeof v === "object")
      return { build: typeof v.build === "string" ? v.build : "",
               gen: Number.isSafeInteger(v.gen) && v.gen > 0 ? v.gen : 0 };
  } catch (e) { /* no stamp, or no storage */ }
  return { build: "", gen: 0 };
}

// The stamp names a build other than the ones this tab has seen write: a newer build stores now.
const kindOf = (s) => (s.build !== seenBuild && s.build !== BUILD ? "updated" : "elsewhere");

function post(type, more) {
  if (channel) channel.postMessage(Object.assign({ type: type }, more));
}

// --- the lock ----------------------------------------------------------------------------------

// One request for the lock: "granted" (held until given back), "aborted", or "refused" (the
// browser denies the lock, as it denies storage).
function request(options) {
  return new Promise((resolve) => {
    let granted = false;
    let done = null;
    try {
      done = navigator.locks.request(LOCK, options, () => {
        granted = true;
        held = done;
        resolve("granted");
        return new Promise((r) => { release = r; });
      });
    } catch (e) {
      done = Promise.reject(e);
    }
    done = done.catch((e) => {
      if (!granted) { resolve(e && e.name === "AbortError" ? "aborted" : "refused"); return; }
      // Another tab took the lock without asking (it asked, and this tab could not answer).
      if (state === "play") standDown("elsewhere");
    });
  });
}

// Asks for the lock as the page launches; the page plays meanwhile. This tab plays and stores
// once it holds the lock, or once no tab has answered that it plays (a reload: the page before
// this one may hold the lock a while as it closes, and the lock comes later). A tab that
// answers that it plays makes this one stop before it stored anything. A tab that asked to
// play here takes the lock from whoever holds it.
function decide() {
  if (!navigator.locks || !navigator.locks.request) {
    state = "play";
    return;
  }
  let takeover = false;
  try {
    takeover = sessionStorage.getItem(TAKEOVER_KEY) === "1";
    sessionStorage.removeItem(TAKEOVER_KEY);
  } catch (e) { /* no session storage: asks as usual */ }
  const ac = new AbortController();
  abortWait = () => ac.abort();
  const play = () => { if (state === "boot") state = "play"; };
  if (!takeover) onPlaying = () => { if (!release) standDown("elsewhere"); };
  request(takeover ? { steal: true } : { signal: ac.signal }).then((r) => {
    if (r === "refused") play();
    if (r !== "granted") return;
    onPlaying = null;
    if (state === "away") { giveBack(); return; }
    play();
    post("playing", { lang: app ? app.lang() : "" });  // to a tab that began without it
  });
  if (!takeover) post("hello");
  setTimeout(play, ANSWER_MS);
}

function giveBack() {
  if (release) { release(); release = null; }
  return held || Promise.resolve();
}

// --- this tab stops --------------------------------------------------------------------------

function standDown(why) {
  if (state === "away") {
    if (why === "updated" && kind !== "updated") { kind = why; paint(); }
    return;
  }
  state = "away";
  kind = why;
  if (app) app.stop();
  if (abortWait) abortWait();
  giveBack();
  show();
}

if (channel) {
  channel.onmessage = (e) => {
    const type = e.data && e.data.type;
    if (state === "play" && type === "hello") post("playing", { lang: app ? app.lang() : "" });
    if (type === "playing" && typeof e.data.lang === "string") playingLang = e.data.lang;
    if (type === "playing" && onPlaying) onPlaying();
    if (state === "play" && type === "takeover") {
      if (app) app.store();
      standDown("elsewhere");
      giveBack().then(() => post("released"));
    }
    const waiting = onMessage[type];
    if (waiting) { delete onMessage[type]; waiting(); }
  };
}

window.addEventListener("storage", (e) => {
  // A reload hears of its old page's last store as well: no matter before the store is read.
  if (e.key !== STAMP_KEY || state === "boot" || gen < 0) return;
  const s = readStamp();
  if (s.gen > gen) standDown(kindOf(s));
});

// --- playing here ------------------------------------------------------------------------------

// The playing tab (if any) is asked to store and stop; once it has, or has not answered in
// time, the stamp moves on past it and this tab launches again from the store.
async function playHere() {
  const button = notice && notice.querySelector("button");
  if (button) button.disabled = true;
  let busy = !!channel;
  if (navigator.locks && navigator.locks.query) {
    try {
      const q = await navigator.locks.query();
      busy = q.held.some((l) => l.name === LOCK);
    } catch (e) { /* ask anyway */ }
  }
  let answered = false;
  if (busy && channel) {
    answered = await new Promise((resolve) => {
      const timer = setTimeout(() => { delete onMessage.released; resolve(false); }, WAIT_MS);
      onMessage.released = () => { clearTimeout(timer); resolve(true); };
      post("takeover");
    });
  }
  if (!answered) {
    // A tab that did not answer (frozen, or no channel) must not store when it wakes.
    try {
      const s = readStamp();
      localStorage.setItem(STAMP_KEY, JSON.stringify({ build: s.build, gen: Math.max(s.gen, gen) + 1 }));
    } catch (e) { /* no storage: nothing to protect */ }
  }
  try { if (navigator.locks) sessionStorage.setItem(TAKEOVER_KEY, "1"); } catch (e) { /* asks as usual */ }
  location.reload();
}

// --- the notice ------------------------------------------------------------------------------

// In the language of the tab that plays (this one may not know the player's choice yet).
function t(key) { return TEXTS[key][(playingLang || (app && app.lang())) === "en" ? 1 : 0]; }

function show() {
  if (!app) return;
  if (!notice) {
    notice = el("div", "chrome-overlay tab-notice", null, {
      id: "tab-notice", role: "dialog", "aria-modal": "true",
      "aria-labelledby": "tab-notice-title", "aria-describedby": "tab-notice-text",
    }, [
      el("div", "tab-notice-art"),
      el("h2", null, null, { id: "tab-notice-title" }),
      el("p", null, null, { id: "tab-notice-text" }),
      el("button", "chrome-button primary", null, { type: "button", id: "tab-notice-play", onclick: playHere }),
    ]);
  }
  // Nothing behind the notice can be pressed or focused.
  for (const el of app.stage.children) if (el !== notice) el.inert = true;
  app.stage.appendChild(notice);
  paint();
  notice.querySelector("button").focus();
}

function paint() {
  if (!notice) return;
  notice.dataset.kind = kind;
  notice.querySelector("h2").textContent = t(kind + "Title");
  notice.querySelector("p").textContent = t(kind);
  notice.querySelector("button").textContent = t("play");
}

export const tabs = {
  decide: decide,
  // The page: { stop() the game stops running and storing, store() one store pass, lang(),
  // stage }. Whether the page plays (another tab may have answered already).
  attach(page) {
    app = page;
    if (state !== "away") return true;
    show();
    return false;
  },
  get state() { return state; },
  // The store was read: its stamp is where this tab stands.
  loaded() {
    const s = readStamp();
    gen = s.gen;
    seenBuild = s.build;
  },
  // Whether this tab may store now; a tab that is behind the stored stamp stops instead.
  mayWrite() {
    if (state !== "play") return false;
    const s = readStamp();
    if (s.gen > gen) { standDown(kindOf(s)); return false; }
    return true;
  },
  // The stamp a store writes beside the records, and its acceptance once written.
  stampKey: STAMP_KEY,
  nextStamp: () => JSON.stringify({ build: BUILD, gen: gen + 1 }),
  wrote() { gen += 1; seenBuild = BUILD; },
};
