// Pause notifications and the autosave: the game stores when the page is hidden, shown or left,
// and every 30 s of play. Only a tab that plays stores (one tab at a time, tabs.js), and a game
// that has ended (quit, or launching again from an imported save code) stores nothing more.
import { clock, stats } from "./clock.js";
import { showGoodbye } from "./goodbye.js";

const AUTOSAVE_SECONDS = 30;

let g = null;
let lang = null;
let playing = false;   // this tab plays and stores (one tab at a time)
let quitted = false;
let sinceSave = 0;

export const session = {
  // The game as it stands (the wasm wrapper) and the player's language, lang().
  attach(game, language) { g = game; lang = language; },
  setPlaying(on) { playing = on; },
  // Whether presses reach the game: it stands, this tab plays, and the game has not ended.
  mayPlay() { return !!g && !quitted && playing; },

  pause() {
    if (!g || quitted || !playing) return;
    g.pause();
    sinceSave = 0;
    stats.pauses++;
  },
  // Seconds of play went by (physics steps); past the autosave's interval the game stores.
  played(seconds) { sinceSave += seconds; },
  autosave() { if (sinceSave >= AUTOSAVE_SECONDS) session.pause(); },

  // What a press or an edit returned: the game quit, and the goodbye screen comes up.
  afterPress(quit) { if (quit) session.quit(); },
  quit() {
    if (quitted) return;
    session.pause();
    quitted = true;
    clock.stop();
    showGoodbye(lang);
  },
  // The game's module trapped (recovery.js): what it holds now is never stored.
  halt() {
    quitted = true;
    playing = false;
  },
  // An imported save code is in the store: the game launches again from it, and the running
  // game stores nothing more (its pause notifications would write the old progress back).
  relaunch() {
    quitted = true;
    clock.stop();
    setTimeout(() => location.reload(), 700);  // the player reads that the progress is restored
  },
};
