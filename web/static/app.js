// The page's entry: it loads the settings and the WebAssembly module, builds the page from the
// scene and wires the page's parts together (the clock, presses and taps, pause notifications,
// the navigation, the answer to every press, the fights' stages, the save code, one tab at a
// time), then offers the browser tests their handles.
// The sound first: its listeners for the gestures that start the audio come before every other.
import { sound } from "./sound.js";
import { availabilityFrame } from "./availability.js";
import { build } from "./build.js";
import { clock, stats } from "./clock.js";
import { Feedback } from "./feedback.js";
import { wrap } from "./game.js";
import { makeHost } from "./host.js";
import { input } from "./input.js";
import { keepLanguageChoice, menu } from "./menu.js";
import { recovery, isTrap } from "./recovery.js";
import { guessLanguage, languageName, Renderer } from "./renderer.js";
import { SaveCode } from "./savecode.js";
import { session } from "./session.js";
import { Stage } from "./stage.js";
import { tabs } from "./tabs.js";
import { toast } from "./toast.js";
import { setVideoSeconds } from "./video.js";

const stage = document.getElementById("stage");
const sceneRoot = document.getElementById("scene");
let renderer = null;
let g = null;
let M = null;          // the module itself, for the test hooks alone
let feedback = null;   // the page's answer to every press (feedback.js)
let saveCode = null;
let launchFocus = null;  // the focus a screen the launch opened takes in the first frame
let fightStage = null;
const lang = () => languageName(renderer ? renderer.language : 0);
const host = makeHost(lang);

document.addEventListener("visibilitychange", () => {
  session.pause();
  input.release();
  if (!document.hidden) clock.shown();
});
window.addEventListener("pagehide", () => session.pause());

async function loadSettings() {
  try {
    const r = await fetch("settings.json", { cache: "no-cache" });
    if (r.ok) return await r.text();
  } catch (e) { /* offline without a cached copy: defaults */ }
  return "";
}

// This tab plays (one tab at a time, tabs.js): the clock runs and the game stores.
function startPlaying() {
  session.setPlaying(true);
  clock.start();
}

// Another tab plays now: this one stops running and storing (tabs.js shows why).
function stopPlaying() {
  session.setPlaying(false);
  clock.stop();
  input.stop();
}

// The module trapped (recovery.js): the game stops here and stores nothing more.
recovery.attach({
  stop: () => { session.halt(); clock.stop(); input.stop(); },
  lang: () => (renderer ? lang() : undefined),
});

// What the game could not read as it launched. A deployment's settings are its own to fix (each
// said as the game words it); records of the player's progress that could not be read are one
// message in the player's words, the detail in the console.
function readingProblems(warnings) {
  let records = 0;
  for (const w of warnings) {
    if (/^settings\b/.test(w)) { toast("w:" + w, w, 10); continue; }
    console.warn("store:", w);
    records++;
  }
  if (records) {
    toast("unreadable", lang() === "en" ? "Some saved progress could not be read; those parts start over."
                                        : "Часть сохранённого прогресса не прочиталась; эти части начнутся заново.", 10);
  }
}

// The launch runs in steps, each a task of its own (the module made, the game started, its scene
// built, the page's parts around it): between them the browser paints and answers a finger, and
// no one task holds a slow phone for long. Each step's end is a user timing mark ("quir:...").
const nextTask = () => (window.scheduler && typeof window.scheduler.yield === "function"
  ? window.scheduler.yield() : new Promise((resolve) => setTimeout(resolve, 0)));
const mark = (name) => { if (performance.mark) performance.mark("quir:" + name); };

async function boot() {
  const bootText = document.getElementById("boot-text");
  tabs.decide();
  try {
    let settings;
    [settings, M] = await Promise.all([
      loadSettings(),
      window.createQuir({ host: host, locateFile: (p) => p }),
    ]);
    mark("module");
    await nextTask();
    g = recovery.guard(wrap(M));
    session.attach(g, lang);
    // The scene is built out of the browser's styling and layout, under the boot screen: the
    // frames painted between the launch's steps lay out nothing of it, and the first layout of
    // it comes once, when it is shown.
    sceneRoot.style.display = "none";
    const seed = crypto.getRandomValues(new Uint32Array(2));
    g.start(settings, seed[0] * 4294967296 + seed[1]);
    if (recovery.broken) return;
    mark("started");
    await nextTask();
    if (recovery.broken) return;
    clock.setStep(g.physicsStep());
    renderer = new Renderer(g, sceneRoot, {
      edit: (id, text) => session.afterPress(feedback ? feedback.edit(renderer.objs[id], text, () => g.edit(id, text))
                                                      : g.edit(id, text)),
      sound: (clip) => sound.play(clip),
      languageChanged: () => { menu.paint(); if (saveCode) saveCode.paint(); if (feedback) feedback.paint(); if (fightStage) fightStage.paint(); },
      openMenu: () => menu.open(),
      screenChanged: (open) => {
        stage.classList.toggle("has-screen", open >= 0);
        menu.screen();
        if (open >= 0) {
          const o = renderer.objs[open];
          if (keepLanguageChoice()) renderer.applyJournal();
          const focus = () => {
            if (renderer.openScreen !== open) return;
            const c = o.el.querySelector("input, button:not([hidden])");
            if (o.closeEl) o.closeEl.focus({ preventScroll: true }); else if (c) c.focus();
          };
          // A screen the launch opens (the language choice, the name) takes the focus in the
          // first frame once the scene is shown: focusing asks for the page's layout, which the
          // launch leaves to that frame.
          if (stats.readyAt) focus(); else launchFocus = focus;
        }
      },
    });
    menu.attach(g, renderer, lang);
    await renderer.build(nextTask);
    if (recovery.broken) return;
    mark("built");
    await nextTask();
    if (recovery.broken) return;
    feedback = new Feedback(g, renderer, { steps: () => stats.steps });
    input.attach(g, renderer, feedback);
    menu.build();
    saveCode = new SaveCode(g, renderer, { lang: lang, relaunch: () => session.relaunch() });
    mark("chrome");
    await nextTask();
    if (recovery.broken) return;
    fightStage = new Stage(g, renderer, { lang: lang });
    clock.setWork({
      begin: () => { renderer.writes = 0; input.flush(); },
      steps: (n) => { g.steps(n); session.played(n * clock.step); recovery.played(n * clock.step); saveCode.play(n * clock.step); },
      draw: () => {
        const changed = renderer.applyJournal();
        if (changed) menu.screen();
        fightStage.frame();
        availabilityFrame(g, renderer);
        return changed;
      },
      writes: () => renderer.writes,
      end: () => session.autosave(),
    });
    readingProblems(g.warnings());
    for (const p of g.bindingProblems()) console.warn("scene:", p);
    sceneRoot.style.display = "";
    if (launchFocus) requestAnimationFrame(launchFocus);
    launchFocus = null;
    document.getElementById("boot").remove();
    stage.setAttribute("aria-busy", "false");
    if (tabs.attach({ stop: stopPlaying, store: () => session.pause(), lang: lang, stage: stage }))
      startPlaying();
    if (recovery.broken) return;
    stats.readyAt = performance.now();
    mark("ready");
    document.documentElement.dataset.ready = "1";
    recovery.ready();
  } catch (e) {
    if (isTrap(e)) recovery.trapped(e);   // the module trapped as it was made
    if (recovery.broken) return;
    console.error(e);
    const en = (renderer ? lang() : guessLanguage()) === "en";
    bootText.textContent = (en ? "The game could not start: " : "Игра не запустилась: ") + (e && e.message ? e.message : e);
  }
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
      clock.wake();
    },
    force: (...values) => { for (const v of values) g.testForce(v); },
    // The module's next call of this export (the wrapper's name: "steps", "press", "pause",
    // "text"...) traps inside the module, as a fault of its own would.
    trap: (call) => {
      const name = "_qw_" + call;
      if (!M || typeof M[name] !== "function") throw new Error("no export " + name);
      const own = M[name];
      M[name] = () => { M[name] = own; return M._qw_testTrap(); };
    },
    videoSeconds: setVideoSeconds,
    advance: (seconds) => {
      let n = Math.round(seconds / clock.step);
      while (n > 0) { const k = Math.min(n, 5000); g.steps(k); n -= k; }
      renderer.applyJournal();
      clock.wake();
    },
  };
}

// The worker comes once the game has started (or failed to): on a first visit its install then
// finds every file of the page in the browser's cache, and its start takes nothing from the page's.
boot().finally(() => {
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => { /* plays online only */ });
});
