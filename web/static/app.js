// The browser platform around the game: it loads the settings and the WebAssembly module, keeps
// the preference store in localStorage, runs fixed physics steps from real time, turns pointers
// into taps, sends pause notifications (hidden, shown, page left, every 30 s of play), draws the
// test-mode video overlay and the goodbye screen, and hosts the page's own navigation.
import { build } from "./build.js";
import { Feedback } from "./feedback.js";
import { el, languageName, Renderer } from "./renderer.js";
import { SaveCode } from "./savecode.js";
import { sound } from "./sound.js";
import { Stage } from "./stage.js";
import { tabs } from "./tabs.js";

const STORE_PREFIX = "quirendal:";
const AUTOSAVE_SECONDS = 30;
const MAX_CATCH_UP = 1 / 3;   // seconds of play a frame may catch up after a stall
let adSeconds = 5;            // the test-mode video's length

const stage = document.getElementById("stage");
const sceneRoot = document.getElementById("scene");
let renderer = null;
let g = null;
const lang = () => languageName(renderer ? renderer.language : 0);
const T = (ru, en) => (lang() === "en" ? en : ru);

// --- messages on screen -------------------------------------------------------------------

const toasts = document.getElementById("toasts");
const lastToast = new Map();
function toast(key, text, seconds) {
  const now = Date.now();
  if (lastToast.has(key) && now - lastToast.get(key) < 60000) return;
  lastToast.set(key, now);
  const d = toasts.appendChild(el("div", "toast", text, { role: "alert" }));
  setTimeout(() => d.remove(), (seconds || 6) * 1000);
}

function storeWarning() {
  toast("store", T("Прогресс не сохраняется: хранилище браузера заполнено или недоступно. Игра продолжается.",
                    "Progress is not being saved: the browser's storage is full or unavailable. The game goes on."), 8);
}

// --- the host the platform layer calls ----------------------------------------------------

const host = {
  storeLoad() {
    const out = {};
    tabs.loaded();
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i);
        if (k && k.startsWith(STORE_PREFIX)) out[k.slice(STORE_PREFIX.length)] = localStorage.getItem(k);
      }
    } catch (e) {
      setTimeout(storeWarning, 0);
    }
    return JSON.stringify(out);
  },
  // One batch of entries; if any fails, the ones already written go back to what they were.
  // A tab that does not play, or whose save is older than the stored one, writes nothing; a
  // batch that changes anything moves the tab's stamp on beside the records.
  storeWrite(text) {
    let batch;
    try { batch = JSON.parse(text); } catch (e) { return false; }
    if (!tabs.mayWrite()) return false;
    const undo = [];
    try {
      for (const k of Object.keys(batch)) {
        const key = STORE_PREFIX + k;
        const old = localStorage.getItem(key);
        const v = batch[k];
        if (old === v) continue;
        undo.push([key, old]);
        if (v === null) localStorage.removeItem(key);
        else localStorage.setItem(key, v);
      }
      if (undo.length) {
        undo.push([tabs.stampKey, localStorage.getItem(tabs.stampKey)]);
        localStorage.setItem(tabs.stampKey, tabs.nextStamp());
        tabs.wrote();
      }
      return true;
    } catch (e) {
      for (const [key, old] of undo.reverse()) {
        try { if (old === null) localStorage.removeItem(key); else localStorage.setItem(key, old); } catch (e2) { /* as good as it gets */ }
      }
      storeWarning();
      return false;
    }
  },
  adShow(placement) { showVideo(placement); },
  openLink(url) {
    let u;
    try { u = new URL(url, location.href); } catch (e) { return; }
    if (u.protocol !== "https:" && u.protocol !== "http:") return;
    window.open(u.href, "_blank", "noopener");
  },
};

// --- the wasm exports, with strings ----------------------------------------------------------

// No text the game takes comes near these (a save code is about 10 KB, a name a few words); a
// longer one never reaches the game, whose memory grows for it and never shrinks again.
const MAX_TEXT = 256 * 1024;
const MAX_INPUT = 64;  // characters of an input field: a name, a promo code, an answer

// A text crosses into the game as the C string it becomes: a NUL would end it early (a name
// "ab\0cd" stored as "ab", a good code with "\0junk" after it taken), and a lone surrogate would
// swallow the character after it. NULs go, lone surrogates become U+FFFD.
function wellFormed(s) {
  return String(s).replace(/\0/g, "")
    .replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
}

function wrap(M) {
  const str = (p) => M.UTF8ToString(p);
  const withText = (text, f) => {
    if (String(text).length > MAX_TEXT) throw new RangeError("a text too long for the game");
    const s = wellFormed(text);
    const n = M.lengthBytesUTF8(s) + 1;
    const p = M._malloc(n);
    if (!p) throw new RangeError("no memory left for a text");
    M.stringToUTF8(s, p, n);
    try { return f(p); } finally { M._free(p); }
  };
  const field = (text) => Array.from(wellFormed(text)).slice(0, MAX_INPUT).join("");
  return {
    // Settings that long are no settings: the game refuses them as it does any broken file.
    start: (settings, seed) => withText(settings.length <= MAX_TEXT ? settings : "-", (p) => M._qw_start(p, seed)),
    physicsStep: () => M._qw_physicsStep(),
    steps: (n) => M._qw_steps(n),
    press: (id, touches) => M._qw_press(id, touches),
    edit: (id, text) => withText(field(text), (p) => M._qw_edit(id, p)),
    pause: () => M._qw_pause(),
    language: () => M._qw_language(),
    reopenLanguagePanel: () => M._qw_reopenLanguagePanel(),
    fileCount: () => M._qw_fileCount(),
    fileText: (i) => str(M._qw_fileText(i)),
    objectCount: () => M._qw_objectCount(),
    objectName: (id) => str(M._qw_objectName(id)),
    shown: (id) => M._qw_shown(id),
    text: (id) => str(M._qw_text(id)),
    changedCount: () => M._qw_changedCount(),
    changedId: (i) => M._qw_changedId(i),
    playCount: () => M._qw_playCount(),
    playObject: (i) => M._qw_playObject(i),
    playName: (i) => str(M._qw_playName(i)),
    soundCount: () => M._qw_soundCount(),
    soundClip: (i) => str(M._qw_soundClip(i)),
    clearJournal: () => M._qw_clearJournal(),
    warnings: () => Array.from({ length: M._qw_warningCount() }, (_, i) => str(M._qw_warning(i))),
    bindingProblems: () => Array.from({ length: M._qw_bindingProblemCount() }, (_, i) => str(M._qw_bindingProblem(i))),
    get: (c, m) => withText(c, (pc) => withText(m, (pm) => M._qw_get(pc, pm))),
    exportSaveCode: () => str(M._qw_exportSaveCode()),
    checkSaveCode: (code) => withText(code, (p) => M._qw_checkSaveCode(p)),
    importSaveCode: (code) => withText(code, (p) => M._qw_importSaveCode(p)),
    testSet: (c, m, v) => withText(c, (pc) => withText(m, (pm) => M._qw_testSet(pc, pm, v))),
    testForce: (v) => M._qw_testForce(v),
  };
}

// --- pause notifications and the clock ------------------------------------------------------

let running = false;
let playing = false;   // this tab plays and stores (one tab at a time)
let quitted = false;
let lastFrame = 0;
let acc = 0;
let sinceSave = 0;
let step = 0.02;
const stats = { frameMs: [], writes: [], journal: [], steps: 0, pauses: 0, readyAt: 0, firstTapAt: 0, taps: 0 };

function pauseNotification() {
  if (!g || quitted || !playing) return;
  g.pause();
  sinceSave = 0;
  stats.pauses++;
}

// An idle game (no input and nothing on the page changed for IDLE_AFTER_MS) steps from a timer
// at the physics step's pace instead of every display frame: the steps cover the same real time
// and the page still draws whatever changes, but no frame is drawn for nothing. Any input
// brings the frames back at once. While the page is hidden neither runs.
const IDLE_AFTER_MS = 2000;
let lastActive = 0;
let idleTimer = 0;
let parked = false;  // hidden while stepping from the timer: the next wake starts the frames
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
  renderer.writes = 0;
  flushPendingTaps();
  let dt = (now - lastFrame) / 1000;
  lastFrame = now;
  if (!(dt > 0)) dt = 0;
  if (dt > MAX_CATCH_UP) dt = MAX_CATCH_UP;
  acc += dt;
  const n = Math.floor(acc / step + 1e-6);
  if (n > 0) {
    acc -= n * step;
    g.steps(n);
    stats.steps += n;
    sinceSave += n * step;
  }
  const journal = renderer.applyJournal();
  if (fightStage) fightStage.frame();
  if (journal || renderer.writes) lastActive = now;
  if (sinceSave >= AUTOSAVE_SECONDS) pauseNotification();
  const ms = performance.now() - t0;
  if (stats.frameMs.length >= 600) { stats.frameMs.shift(); stats.writes.shift(); stats.journal.shift(); }
  stats.frameMs.push(ms);
  stats.writes.push(renderer.writes);
  stats.journal.push(journal);
}

document.addEventListener("visibilitychange", () => {
  pauseNotification();
  activePointers.clear();
  if (!document.hidden) { lastFrame = performance.now(); wake(); }
});
window.addEventListener("pagehide", pauseNotification);

// --- presses, taps and edits ----------------------------------------------------------------

const activePointers = new Set();
let pendingTaps = [];

// The settings always offer both languages: the panel its buttons hide comes back while the
// settings stand open.
function keepLanguageChoice() {
  const open = renderer && renderer.openScreen >= 0 ? renderer.objs[renderer.openScreen] : null;
  if (!g || !open || open.def.name !== "shell_settings") return false;
  g.reopenLanguagePanel();
  return true;
}

function afterPress(quit) {
  if (quit) quitGame();
}

function tap(id, touches) {
  if (!g || quitted || !playing) return;
  stats.taps++;
  if (!stats.firstTapAt) stats.firstTapAt = performance.now();
  afterPress(g.press(id, touches));
  if (touches === 1) sound.play("hit");
}

// A press waits for the next frame, counting every finger that lands meanwhile: the fingers of
// a two-finger touch reach the page one after the other, a few milliseconds apart, and together
// they are no tap.
function flushPendingTaps() {
  if (!pendingTaps.length) return;
  const taps = pendingTaps;
  pendingTaps = [];
  for (const t of taps) tap(t.id, t.touches);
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
  afterPress(feedback ? feedback.press(o, () => g.press(o.id, touches)) : g.press(o.id, touches));
  keepLanguageChoice();
});

document.addEventListener("keydown", (e) => {
  if (e.key !== "Escape") return;
  if (launcher && !launcher.hidden) closeLauncher();
  else if (renderer && renderer.openScreen >= 0 && !renderer.objs[renderer.openScreen].def.modal)
    renderer.closeScreen(renderer.openScreen);
});

// --- the test-mode video: an advertisement break with its countdown ----------------------------

function showVideo() {  // every placement is the same break to the player
  const old = document.getElementById("video");
  if (old) old.remove();
  const count = el("p", "video-count", null, { "aria-live": "polite" });
  const close = el("button", "chrome-button", T("Продолжить игру", "Back to the game"),
                     { type: "button", hidden: true, onclick: () => d.remove() });
  const fill = el("div", "video-fill");
  fill.style.animationDuration = adSeconds + "s";
  const d = el("div", "chrome-overlay video", null,
                 { id: "video", role: "dialog", "aria-modal": "true", "aria-label": T("Рекламная пауза", "Advertisement break") }, [
    el("div", "video-screen", null, null, [
      el("p", "video-head", null, null,
           [el("span", "video-badge", T("Реклама", "Ad")), el("span", null, T("Рекламная пауза", "Advertisement break"))]),
      el("div", "video-art", null, { "aria-hidden": "true" }),
      el("p", "video-caption", T("Награда придёт, когда реклама закончится.", "Your reward comes when the ad is over.")),
      el("div", "video-bar", null, null, [fill]),
      count, close]),
  ]);
  stage.appendChild(d);
  sound.play("video");
  let left = adSeconds;
  const tick = () => {
    if (!d.isConnected) return;
    if (left <= 0) {
      count.textContent = T("Реклама закончилась", "The ad is over");
      d.classList.add("is-over");
      close.hidden = false;
      close.focus();
      return;
    }
    count.textContent = T("Реклама закончится через " + left + " с", "The ad ends in " + left + " s");
    left--;
    setTimeout(tick, 1000);
  };
  tick();
}

// --- quitting ---------------------------------------------------------------------------------

function quitGame() {
  if (quitted) return;
  pauseNotification();
  quitted = true;
  running = false;
  const b = el("button", "chrome-button primary", T("Играть дальше", "Play on"),
                 { type: "button", onclick: () => location.reload() });
  stage.appendChild(el("div", "chrome-overlay goodbye", null, { id: "goodbye", role: "dialog", "aria-modal": "true" }, [
    el("div", "goodbye-art"),
    el("h2", null, T("До встречи в Квирендале!", "See you in Quirendal!")),
    el("p", null, T("Прогресс сохранён.", "Your progress is saved.")),
    b]));
  b.focus();
}

// --- the page's navigation: every screen the rules allow, one open at a time ----------------

let launcher = null;
let saveCode = null;
let feedback = null;   // the page's answer to every press (feedback.js)
let fightStage = null;
let navButton = null;
let muteButton = null;

function buildChrome() {
  const menu = renderer.byName.get("menu");
  navButton = el("button", "chrome-nav", null, { type: "button", id: "nav-button", "aria-haspopup": "dialog",
                                                   onclick: () => (launcher.hidden ? openLauncher() : closeLauncher()) });
  (menu ? menu.body : stage).appendChild(navButton);
  launcher = stage.appendChild(el("div", "launcher", null, { id: "launcher", role: "dialog", hidden: true }));
  const hud = renderer.byName.get("hud");
  muteButton = el("button", "chrome-mute", null, { type: "button", id: "mute-button",
                                                     onclick: () => { sound.setMuted(!sound.muted); paintChrome(); } });
  (hud ? hud.body : stage).appendChild(muteButton);
  paintChrome();

  // Screens and the launcher sit between the heads-up display and the menu bar.
  const bars = [[hud, "--hud-h"], [menu, "--menu-h"]].filter(([o]) => o);
  const measure = () => {
    for (const [o, v] of bars) stage.style.setProperty(v, (o.el.hidden ? 0 : o.el.offsetHeight) + "px");
  };
  if (window.ResizeObserver) {
    const ro = new ResizeObserver(measure);
    for (const [o] of bars) ro.observe(o.el);
  }
  measure();
}

function paintChrome() {
  const navLabel = T("Меню", "Menu");
  if (navButton.textContent !== navLabel) navButton.textContent = navLabel;
  muteButton.setAttribute("aria-pressed", sound.muted ? "true" : "false");
  muteButton.setAttribute("aria-label", T("Без звука", "Mute"));
  muteButton.classList.toggle("is-muted", sound.muted);
  launcher.setAttribute("aria-label", T("Все окна", "All screens"));
}

function openLauncher() {
  launcher.textContent = "";
  const close = el("button", "q-close", null, { type: "button", "aria-label": T("Закрыть", "Close"), onclick: closeLauncher });
  const items = renderer.navigable().map((s) => el("button", "launcher-item", null, {
    type: "button", "data-screen": s.def.name, onclick: () => { closeLauncher(); renderer.openScreenById(s.id); },
  }, [s.def.art ? renderer.artElement(s.def.art, s.def) : renderer.fallbackArt(s.def),
      el("span", null, renderer.caption(s.def) || s.def.name)]));
  launcher.append(el("header", "q-screen-head", null, null, [el("h2", "q-screen-title", T("Квирендал", "Quirendal")), close]),
                  el("div", "launcher-grid", null, null,
                       items.length ? items : [el("p", "launcher-empty", T("Пока здесь пусто.", "Nothing here yet."))]));
  launcher.hidden = false;
  navButton.setAttribute("aria-expanded", "true");
  close.focus();
}

function closeLauncher() {
  launcher.hidden = true;
  navButton.setAttribute("aria-expanded", "false");
}

// An imported save code is in the store: the game launches again from it, and the running
// game stores nothing more (its pause notifications would write the old progress back).
function relaunch() {
  quitted = true;
  running = false;
  setTimeout(() => location.reload(), 700);  // the player reads that the progress is restored
}

// --- start ------------------------------------------------------------------------------------

async function loadSettings() {
  try {
    const r = await fetch("settings.json", { cache: "no-cache" });
    if (r.ok) return await r.text();
  } catch (e) { /* offline without a cached copy: defaults */ }
  return "";
}

// This tab plays (one tab at a time, tabs.js): the clock runs and the game stores.
function startPlaying() {
  playing = true;
  running = true;
  lastFrame = performance.now();
  requestAnimationFrame(frame);
}

// Another tab plays now: this one stops running and storing (tabs.js shows why).
function stopPlaying() {
  playing = false;
  running = false;
  pendingTaps = [];
  activePointers.clear();
}

async function boot() {
  const bootText = document.getElementById("boot-text");
  tabs.decide();
  try {
    const [settings, M] = await Promise.all([
      loadSettings(),
      window.createQuir({ host: host, locateFile: (p) => p }),
    ]);
    g = wrap(M);
    const seed = crypto.getRandomValues(new Uint32Array(2));
    g.start(settings, seed[0] * 4294967296 + seed[1]);
    step = g.physicsStep();
    renderer = new Renderer(g, sceneRoot, {
      edit: (id, text) => afterPress(feedback ? feedback.edit(renderer.objs[id], text, () => g.edit(id, text))
                                              : g.edit(id, text)),
      sound: (clip) => sound.play(clip),
      languageChanged: () => { if (navButton) paintChrome(); if (saveCode) saveCode.paint(); if (feedback) feedback.paint(); if (fightStage) fightStage.paint(); },
      openMenu: () => { if (launcher) openLauncher(); },
      screenChanged: (open) => {
        stage.classList.toggle("has-screen", open >= 0);
        if (open >= 0) {
          const o = renderer.objs[open];
          if (keepLanguageChoice()) renderer.applyJournal();
          const c = o.el.querySelector("input, button:not([hidden])");
          if (o.closeEl) o.closeEl.focus({ preventScroll: true }); else if (c) c.focus();
        }
      },
    });
    renderer.build();
    for (const o of renderer.objs) if (o.kind === "input") o.body.maxLength = MAX_INPUT;
    feedback = new Feedback(g, renderer, { steps: () => stats.steps });
    buildChrome();
    saveCode = new SaveCode(g, renderer, { lang: lang, relaunch: relaunch });
    fightStage = new Stage(g, renderer, { lang: lang });
    for (const w of g.warnings()) toast("w:" + w, w, 10);
    for (const p of g.bindingProblems()) console.warn("scene:", p);
    document.getElementById("boot").remove();
    stage.setAttribute("aria-busy", "false");
    if (tabs.attach({ stop: stopPlaying, store: pauseNotification, lang: lang, stage: stage }))
      startPlaying();
    stats.readyAt = performance.now();
    document.documentElement.dataset.ready = "1";
  } catch (e) {
    console.error(e);
    bootText.textContent = "The game could not start: " + (e && e.message ? e.message : e);
  }
}

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  navigator.serviceWorker.register("sw.js").catch(() => { /* plays online only */ });
}

// For the browser tests and debugging only (the page's own scripts import what they use): the
// sound and the build's stamp.
window.Quir = Object.freeze({ sound: sound, build: build });
// For the browser tests and measurements (read only).
window.__quir = {
  stats: stats,
  get: (c, m) => (g ? g.get(c, m) : NaN),
  renderer: () => renderer,
};
// Test hooks, only for a page opened with window.QUIR_TEST_HOOKS = true set before its scripts
// ran (the browser tests do): a member written by name, the next random draws forced, game time
// run ahead, a shorter test-mode video. A player's page has none of them.
if (window.QUIR_TEST_HOOKS === true) {
  window.__quir.test = {
    set: (c, m, v) => {
      if (!g || !g.testSet(c, m, v)) throw new Error("no member " + c + "." + m);
      renderer.applyJournal();
      wake();
    },
    force: (...values) => { for (const v of values) g.testForce(v); },
    videoSeconds: (seconds) => { adSeconds = seconds; },
    advance: (seconds) => {
      let n = Math.round(seconds / step);
      while (n > 0) { const k = Math.min(n, 5000); g.steps(k); n -= k; }
      renderer.applyJournal();
      wake();
    },
  };
}

boot();
