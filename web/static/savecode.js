// The save code section of the settings screen: the whole save (every record and the name) as
// one line of text to copy out, and a field to paste one back. The game checks a code completely
// before anything changes; a refused code leaves the game and the store as they were, an accepted
// one replaces the save and the game launches again from the store.
// A browser may clear a site's storage: Safari does after some days without a visit, for a site
// not added to the home screen. The section says how to keep the progress, and after a few
// minutes of play the page asks the browser to keep its storage (no browser asks the player
// before that).
import { el } from "./renderer.js";

const TEXTS = {
  title: ["Код сохранения", "Save code"],
  hint: ["Весь прогресс и имя одной строкой: сохраните её или перенесите игру на другое устройство.",
         "All your progress and your name in one line of text: keep it safe or carry the game to another device."],
  keep: ["Браузер может стереть прогресс сайта, который давно не открывали. Чтобы прогресс не пропал, добавьте игру на экран «Домой» или сохраните код.",
         "A browser may clear the progress of a site you have not opened for a while. To keep yours, add the game to your home screen, or keep a save code."],
  export: ["Получить код", "Get the code"],
  code: ["Ваш код сохранения", "Your save code"],
  copy: ["Копировать", "Copy"],
  copied: ["Код скопирован.", "The code is copied."],
  copyFailed: ["Не удалось скопировать: выделите код и скопируйте его вручную.",
               "Could not copy: select the code and copy it by hand."],
  paste: ["Вставьте сюда код сохранения", "Paste a save code here"],
  import: ["Загрузить код", "Load the code"],
  empty: ["Сначала вставьте код.", "Paste a code first."],
  confirm: ["Текущий прогресс заменится прогрессом из кода. Продолжить?",
            "Your current progress will be replaced by the code's. Go on?"],
  replace: ["Заменить", "Replace"],
  cancel: ["Отмена", "Cancel"],
  done: ["Прогресс восстановлен. Игра перезапускается…", "Progress restored. The game restarts…"],
  // By the game's reason for refusing (1 to 4, 6, 7) and the store's refusal (5).
  refused1: ["Это не код сохранения Квирендала. Ничего не изменилось.",
             "This is not a Quirendal save code. Nothing has changed."],
  refused2: ["Код повреждён или скопирован не полностью. Ничего не изменилось.",
             "The code is damaged or incomplete. Nothing has changed."],
  refused3: ["В коде есть данные, которых эта игра не знает. Ничего не изменилось.",
             "The code holds data this game does not know. Nothing has changed."],
  refused4: ["Часть кода не читается. Ничего не изменилось.",
             "Part of the code cannot be read. Nothing has changed."],
  refused5: ["Прогресс не записан: хранилище браузера заполнено или недоступно. Ничего не изменилось.",
             "The progress could not be written: the browser's storage is full or unavailable. Nothing has changed."],
  refused6: ["Код сделан более новой версией игры. Загрузите его, когда игра обновится. Ничего не изменилось.",
             "This code was made by a newer version of the game. Load it once the game is updated. Nothing has changed."],
  refused7: ["В коде прогресс, которого в игре не бывает. Ничего не изменилось.",
             "The code holds progress the game cannot reach. Nothing has changed."],
};

const MAX_CODE = 256 * 1024;
const PERSIST_AFTER = 180;  // seconds of play before the browser is asked to keep the storage

// The game runs from the home screen (as an app of its own): the browser keeps its storage.
const standalone = () => navigator.standalone === true ||
  (typeof matchMedia === "function" && matchMedia("(display-mode: standalone)").matches);
// The message of a refusal: a reason this page does not know reads as damage.
const refusal = (r) => (TEXTS["refused" + r] ? "refused" + r : "refused2");

export class SaveCode {
  // game: the wasm exports wrapper; renderer: the page's scene; opts: { lang(), relaunch() }.
  constructor(game, renderer, opts) {
    this.g = game;
    this.opts = opts;
    this.texts = [];     // [element, key, attribute or null]
    this.message = null; // [key, kind] of the message shown
    this.played = 0;
    this.kept = standalone();  // the browser keeps this site's storage
    const settings = renderer.byName.get("shell_settings");
    const exit = renderer.byName.get("shell_exit");
    if (!settings) return;
    // Made with the settings screen (when it first opens), not at launch.
    renderer.whenBuilt(settings, () => {
      const host = settings.body;
      if (!host) return;
      this.el = this.build();
      if (exit && exit.el.parentNode === host) host.insertBefore(this.el, exit.el);
      else host.appendChild(this.el);
      this.paint();
    });
    const st = navigator.storage;
    if (!this.kept && st && typeof st.persisted === "function") {
      Promise.resolve().then(() => st.persisted()).then((p) => { if (p === true) this.keep(); }).catch(() => {});
    }
  }

  // The browser keeps this site's storage: the line of how to keep the progress goes.
  keep() {
    this.kept = true;
    if (this.keepLine) this.keepLine.hidden = true;
  }

  t(key) { return TEXTS[key][this.opts.lang() === "en" ? 1 : 0]; }

  // An element whose text (or its attribute attr) is the text of key in the player's language.
  node(tag, cls, key, attr, attrs) {
    const node = el(tag, cls, null, attrs);
    if (key) this.texts.push([node, key, attr || null]);
    return node;
  }

  button(cls, key, onClick, attrs) {
    return this.node("button", "chrome-button savecode-button " + cls, key, null,
                     Object.assign({ type: "button", onclick: onClick }, attrs));
  }

  build() {
    const s = this.node("section", "savecode", null, null, { id: "savecode", "aria-labelledby": "savecode-title" });
    const h = this.node("h3", "savecode-title", "title", null, { id: "savecode-title" });
    const hint = this.node("p", "savecode-hint", "hint");
    this.keepLine = this.node("p", "savecode-hint savecode-keep", "keep", null, { id: "savecode-keep", hidden: this.kept });

    this.exportButton = this.button("", "export", () => this.exportCode());
    this.out = this.node("textarea", "savecode-text", "code", "aria-label", {
      id: "savecode-out", readonly: true, rows: "3", spellcheck: "false", hidden: true, onfocus: () => this.out.select(),
    });
    this.copyButton = this.button("secondary", "copy", () => this.copyCode(), { id: "savecode-copy", hidden: true });

    this.input = this.node("textarea", "savecode-text", "paste", "placeholder",
                           { id: "savecode-in", rows: "3", spellcheck: "false", autocomplete: "off" });
    this.texts.push([this.input, "paste", "aria-label"]);
    this.importButton = this.button("", "import", () => this.checkCode(), { id: "savecode-import" });

    this.confirmBox = this.node("div", "savecode-confirm", null, null, { hidden: true });
    this.confirmBox.append(this.node("p", "savecode-question", "confirm"),
                           this.button("danger", "replace", () => this.importCode(), { id: "savecode-replace" }),
                           this.button("secondary", "cancel", () => { this.confirmBox.hidden = true; }));

    this.status = this.node("p", "savecode-status", null, null,
                            { id: "savecode-status", role: "status", "aria-live": "polite", hidden: true });

    const exportRow = el("div", "savecode-row", null, null, [this.exportButton, this.copyButton]);
    s.append(h, this.keepLine, hint, exportRow, this.out, this.input, this.importButton, this.confirmBox, this.status);
    return s;
  }

  paint() {
    if (!this.el) return;
    for (const [el, key, attr] of this.texts) {
      const v = this.t(key);
      if (attr) { if (el.getAttribute(attr) !== v) el.setAttribute(attr, v); }
      else if (el.textContent !== v) el.textContent = v;
    }
    if (this.message) this.say(this.message[0], this.message[1]);
  }

  // Seconds of play went by: past a few minutes the browser is asked, once, to keep the storage.
  play(seconds) {
    if (this.played >= PERSIST_AFTER) return;
    this.played += seconds;
    if (this.played < PERSIST_AFTER || this.kept) return;
    const st = navigator.storage;
    if (!st || typeof st.persist !== "function") return;
    Promise.resolve().then(() => st.persist()).then((granted) => {
      if (granted === true) this.keep();
    }).catch(() => { /* asked; the line stays */ });
  }

  say(key, kind) {
    this.message = key ? [key, kind] : null;
    this.status.hidden = !key;
    this.status.textContent = key ? this.t(key) : "";
    this.status.dataset.kind = kind || "";
    this.status.setAttribute("role", kind === "error" ? "alert" : "status");
  }

  exportCode() {
    this.out.value = this.g.exportSaveCode();
    this.out.hidden = false;
    this.copyButton.hidden = false;
    this.say(null);
  }

  async copyCode() {
    const code = this.out.value;
    try {
      if (!navigator.clipboard || !navigator.clipboard.writeText) throw new Error("no clipboard");
      await navigator.clipboard.writeText(code);
      this.say("copied", "ok");
      return;
    } catch (e) { /* an older browser, or a page that is not on https: the selection copies */ }
    this.out.focus();
    this.out.select();
    let ok = false;
    try { ok = document.execCommand("copy"); } catch (e) { ok = false; }
    this.say(ok ? "copied" : "copyFailed", ok ? "ok" : "error");
  }

  // The game's answer on a code; a code that makes the game itself fail is a damaged code to the
  // player, who gets the usual message rather than none.
  ask(f) {
    try { return f(); } catch (e) { return 2; }
  }

  // A code the game would take asks before it replaces the progress; a refused one says why.
  checkCode() {
    this.confirmBox.hidden = true;
    const code = this.input.value.trim();
    if (!code) { this.say("empty", "error"); return; }
    // A real code is about 10 KB: a far longer text is no code and never reaches the game.
    if (code.length > MAX_CODE) { this.say("refused1", "error"); return; }
    const r = this.ask(() => this.g.checkSaveCode(code));
    if (r !== 0) { this.say(refusal(r), "error"); return; }
    this.say(null);
    this.confirmBox.hidden = false;
    // The question comes up below the button, maybe under the menu bar: it scrolls into sight.
    this.confirmBox.scrollIntoView({ block: "nearest" });
  }

  importCode() {
    this.confirmBox.hidden = true;
    const code = this.input.value.trim();
    if (code.length > MAX_CODE) { this.say("refused1", "error"); return; }
    const r = this.ask(() => this.g.importSaveCode(code));
    if (r !== 0) { this.say(refusal(r), "error"); return; }
    this.say("done", "ok");
    this.importButton.disabled = true;
    this.opts.relaunch();
  }
}
