// The goodbye screen of a game the player quit: the progress is saved, a control plays on.
import { el } from "./renderer.js";

const stage = document.getElementById("stage");

// lang(): the player's language.
export function showGoodbye(lang) {
  const T = (ru, en) => (lang() === "en" ? en : ru);
  const b = el("button", "chrome-button primary", T("Играть дальше", "Play on"),
               { type: "button", onclick: () => location.reload() });
  stage.appendChild(el("div", "chrome-overlay goodbye", null, { id: "goodbye", role: "dialog", "aria-modal": "true" }, [
    el("div", "goodbye-art"),
    el("h2", null, T("До встречи в Квирендале!", "See you in Quirendal!")),
    el("p", null, T("Прогресс сохранён.", "Your progress is saved.")),
    b]));
  b.focus();
}
