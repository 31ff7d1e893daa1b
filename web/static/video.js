// The test-mode video: an advertisement break with its countdown, then a control back to the game.
import { el } from "./renderer.js";
import { sound } from "./sound.js";

const stage = document.getElementById("stage");
let adSeconds = 5;  // the video's length (the tests shorten it)

export function setVideoSeconds(seconds) {
  adSeconds = seconds;
}

// lang(): the player's language, asked again at every tick of the countdown.
export function showVideo(lang) {
  const T = (ru, en) => (lang() === "en" ? en : ru);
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
