// The page's navigation: the menu button and the launcher of every screen the rules allow (one
// open at a time; grouped, what makes the hero stronger first; what is not open yet at the end,
// with when it opens), the mute switch, Escape
// to close, and the settings' language choice.
import { el } from "./renderer.js";
import { sound } from "./sound.js";

const stage = document.getElementById("stage");
let g = null;
let renderer = null;
let T = null;
let launcher = null;
let navButton = null;
let muteButton = null;
let renameButtons = [];
let notice = null;      // when the open screen's feature opens

export const menu = {
  // The game, the page's renderer and the player's language, lang(); before the scene is built
  // (screens the rules open as the game launches ask for the language choice already).
  attach(game, r, lang) {
    g = game;
    renderer = r;
    T = (ru, en) => (lang() === "en" ? en : ru);
  },
  build: buildChrome,
  paint() { if (navButton) paintChrome(); },
  open() { if (launcher) openLauncher(); },
  // The open screen changed, or the journal did while it stands open.
  screen() { if (navButton) paintOpening(); },
};

// The settings always offer both languages: the panel its buttons hide comes back while the
// settings stand open.
export function keepLanguageChoice() {
  const open = renderer && renderer.openScreen >= 0 ? renderer.objs[renderer.openScreen] : null;
  if (!g || !open || open.def.name !== "shell_settings") return false;
  g.reopenLanguagePanel();
  return true;
}

function buildChrome() {
  const menuBar = renderer.byName.get("menu");
  navButton = el("button", "chrome-nav", null, { type: "button", id: "nav-button", "aria-haspopup": "dialog",
                                                 onclick: () => (launcher.hidden ? openLauncher() : closeLauncher()) });
  (menuBar ? menuBar.body : stage).appendChild(navButton);
  // A tab pressed while the sheet stands open goes to its screen: the sheet steps aside (the
  // screen it opens, or the one open already, would stay under it).
  if (menuBar) menuBar.el.addEventListener("click", (e) => {
    const tab = e.target.closest ? e.target.closest("button.q-button") : null;
    if (tab && !launcher.hidden) closeLauncher();
  }, true);
  launcher = stage.appendChild(el("div", "launcher", null, { id: "launcher", role: "dialog", hidden: true }));
  const hud = renderer.byName.get("hud");
  muteButton = el("button", "chrome-mute", null, { type: "button", id: "mute-button",
                                                   onclick: () => { sound.setMuted(!sound.muted); paintChrome(); } });
  (hud ? hud.body : stage).appendChild(muteButton);
  buildRename();
  paintChrome();

  // Screens and the launcher sit between the heads-up display and the menu bar.
  const bars = [[hud, "--hud-h"], [menuBar, "--menu-h"]].filter(([o]) => o);
  // Every height read before any is written: a write between two reads lays the page out again.
  const measure = () => {
    const heights = bars.map(([o]) => (o.el.hidden ? 0 : o.el.offsetHeight));
    bars.forEach(([, v], i) => stage.style.setProperty(v, heights[i] + "px"));
  };
  // The observer reports each bar's first size after the first layout, before that frame is
  // painted; measuring at once would lay the page out in the middle of the launch.
  if (window.ResizeObserver) {
    const ro = new ResizeObserver(measure);
    for (const [o] of bars) ro.observe(o.el);
  } else {
    measure();
  }
}

function paintChrome() {
  const navLabel = T("Меню", "Menu");
  if (navButton.textContent !== navLabel) navButton.textContent = navLabel;
  muteButton.setAttribute("aria-pressed", sound.muted ? "true" : "false");
  muteButton.setAttribute("aria-label", T("Без звука", "Mute"));
  muteButton.classList.toggle("is-muted", sound.muted);
  launcher.setAttribute("aria-label", T("Все окна", "All screens"));
  for (const b of renameButtons) b.textContent = T("Сменить имя", "Change name");
  paintOpening();
}

// The name given at the first start can be changed later: the settings and the profile reopen
// the rules' own name panel (in the settings before the way out of the game).
function buildRename() {
  if (!renderer.byName.get("shell_name")) return;
  for (const name of ["shell_settings", "core_character"]) {
    const screen = renderer.byName.get(name);
    if (!screen) continue;
    renderer.whenBuilt(screen, () => {
      const b = el("button", "chrome-button chrome-rename", T("Сменить имя", "Change name"),
                   { type: "button", "data-rename": name, onclick: reopenName });
      const exit = renderer.byName.get("shell_exit");
      if (exit && exit.el.parentNode === screen.body) screen.body.insertBefore(b, exit.el);
      else screen.body.appendChild(b);
      renameButtons.push(b);
    });
  }
}

function reopenName() {
  const panel = renderer.byName.get("shell_name");
  if (renderer.openScreen >= 0) renderer.closeScreen(renderer.openScreen);
  g.reopenNamePanel();
  renderer.applyJournal();  // the panel the rules show opens by itself
  if (panel.shown && renderer.openScreen !== panel.id) renderer.openScreenById(panel.id);
}

// A screen's "opensAt" (scene): the object the rules show once the feature opens, and when, in
// both languages. A screen without one is open whenever the rules show it.
function opensAt(s) {
  const h = s.def.opensAt;
  return h && typeof h.shownBy === "string" && renderer.object(h.shownBy) ? h : null;
}
function isOpen(s) {
  const h = opensAt(s);
  return !h || renderer.object(h.shownBy).shown;
}
function whenText(s) {
  const h = opensAt(s);
  return h ? T(h.ru, h.en) : "";
}

// The button that opens a screen the rules have not shown yet (the quest tab: its press shows
// the quests, or says they are still closed), if it stands where a finger reaches it.
function openerOf(s) {
  const b = renderer.objs.find((o) => o.kind === "button" && o.def.opens === s.def.name && o.def.press);
  return b && renderer.visibleWithParents(b) ? b : null;
}

// The menu's groups, what makes the hero stronger first (a screen's "menuGroup" in the scene).
const GROUPS = [
  ["grow", "Стать сильнее", "Grow stronger"],
  ["fight", "Сражения", "Fights"],
  ["rewards", "Награды", "Rewards"],
  ["game", "Игра", "Game"],
];

// Within a group by the scene's "menuRank" (the scene's order where two have none).
const byRank = (a, b) => (a.def.menuRank ?? Infinity) - (b.def.menuRank ?? Infinity) || a.id - b.id;

// What the menu lists: every screen the rules show, and the ones with an "opensAt" even before;
// the open ones first, by group and in the scene's order within one, then those not open yet.
function menuScreens() {
  const listed = renderer.screens.filter((s) => s.shown || opensAt(s));
  const open = listed.filter(isOpen);
  return {
    groups: GROUPS.map(([id, ru, en]) => ({ id, title: T(ru, en), screens: open.filter((s) => (s.def.menuGroup || "game") === id).sort(byRank) }))
                  .filter((grp) => grp.screens.length),
    closed: listed.filter((s) => !isOpen(s)),
  };
}

// The menu is made anew at each opening: its pictures are decoded with the tiles, or WebKit
// paints the tiles empty first and the pictures a moment later.
function eagerArt(node) {
  if (node && node.tagName === "IMG") { node.loading = "eager"; node.decoding = "sync"; }
  return node;
}

// A tile of the menu. One whose screen cannot open yet (the rules show it only once its feature
// opens) is no control, only the name and when it opens.
function tile(s, closed) {
  const reach = s.shown ? null : openerOf(s);
  const face = [s.def.art ? eagerArt(renderer.artElement(s.def.art, s.def)) : renderer.fallbackArt(s.def),
                el("span", "launcher-name", renderer.caption(s.def) || s.def.name),
                closed && el("span", "launcher-when", whenText(s))];
  const cls = "launcher-tile" + (closed ? " is-closed" : "");
  if (!s.shown && (closed || !reach)) return el("div", cls, null, { "data-screen": s.def.name }, face);
  return el("button", cls + " launcher-item", null, {
    type: "button", "data-screen": s.def.name,
    onclick: () => {
      closeLauncher();
      if (s.shown) renderer.openScreenById(s.id);
      else reach.el.click();  // pressed as its tab is: the rules show the screen
    },
  }, face);
}

function openLauncher() {
  launcher.textContent = "";
  const close = el("button", "q-close", null, { type: "button", "aria-label": T("Закрыть", "Close"), onclick: closeLauncher });
  const { groups, closed } = menuScreens();
  const items = [];
  for (const grp of groups)
    items.push(el("h3", "launcher-head", grp.title, { "data-group": grp.id }), ...grp.screens.map((s) => tile(s, false)));
  if (closed.length)
    items.push(el("h3", "launcher-head launcher-later", T("Откроется позже", "Opens later")), ...closed.map((s) => tile(s, true)));
  launcher.append(el("header", "q-screen-head", null, null, [el("h2", "q-screen-title", T("Квирендал", "Quirendal")), close]),
                  el("div", "launcher-grid", null, null,
                     items.length ? items : [el("p", "launcher-empty", T("Пока здесь пусто.", "Nothing here yet."))]));
  launcher.hidden = false;
  stage.classList.add("has-launcher");
  navButton.setAttribute("aria-expanded", "true");
  close.focus();
}

// A screen the player reaches before its feature opens says at its top when it opens.
function paintOpening() {
  const s = renderer.openScreen >= 0 ? renderer.objs[renderer.openScreen] : null;
  const h = s && opensAt(s);
  if (!h) { if (notice && !notice.hidden) notice.hidden = true; return; }
  if (!notice) notice = el("p", "chrome-opens", null, { role: "note" });
  if (notice.parentNode !== s.body) {
    const about = s.body.querySelector(":scope > .h-desc");  // after the screen's line of what it is for
    s.body.insertBefore(notice, about ? about.nextSibling : s.body.firstChild);
  }
  const text = isOpen(s) ? "" : whenText(s);
  if (notice.textContent !== text) notice.textContent = text;
  if (notice.hidden !== !text) notice.hidden = !text;
}

function closeLauncher() {
  launcher.hidden = true;
  stage.classList.remove("has-launcher");
  navButton.setAttribute("aria-expanded", "false");
}

document.addEventListener("keydown", (e) => {
  if (e.key !== "Escape") return;
  if (launcher && !launcher.hidden) closeLauncher();
  else if (renderer && renderer.openScreen >= 0 && !renderer.objs[renderer.openScreen].def.modal)
    renderer.closeScreen(renderer.openScreen);
});
