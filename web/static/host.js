// The host the platform layer calls: the preference store in localStorage (prefix "quirendal:"),
// the test-mode video and the links the game opens.
import { tabs } from "./tabs.js";
import { toast } from "./toast.js";
import { showVideo } from "./video.js";

const STORE_PREFIX = "quirendal:";

// lang(): the player's language ("ru" or "en"), for the page's own messages.
export function makeHost(lang) {
  const T = (ru, en) => (lang() === "en" ? en : ru);

  // Refused writes were all written after all (the game tries them again at every store pass).
  function savedAgain() {
    toast("store-again", T("Прогресс снова сохраняется.", "Progress is saved again."), 6);
  }

  function storeWarning() {
    toast("store", T("Прогресс не сохраняется: хранилище браузера заполнено или недоступно. Игра продолжается.",
                      "Progress is not being saved: the browser's storage is full or unavailable. The game goes on."), 8);
  }

  return {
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
    storeSavedAfterAll: savedAgain,
    adShow() { showVideo(lang); },  // every placement is the same break to the player
    openLink(url) {
      let u;
      try { u = new URL(url, location.href); } catch (e) { return; }
      if (u.protocol !== "https:" && u.protocol !== "http:") return;
      window.open(u.href, "_blank", "noopener");
    },
  };
}
