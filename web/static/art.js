// Pictures and named animations. Scene objects name a picture with their "art" hint; a name this
// build has no drawing for falls back to an emblem (renderer.js). Every drawing comes with the page
// in one file (artlist.js, packed by the build from static/art/) and becomes an image address the
// first time it is used. Animations are CSS classes with keyframes in style.css; this table says
// how each plays and which sound goes with it.
import { artSvg as svg } from "./artlist.js";

const names = new Set(Object.keys(svg));
const urls = new Map();

// Other spellings the scene may use for the same picture.
const ALIASES = {
  nerith: "hero-nerith", tavik: "guide-tavik", guide: "guide-tavik", slime: "enemy-slime",
  vella: "icon-vella", money: "icon-vella", coin: "icon-vella", crystal: "icon-crystal",
  crystall: "icon-crystal", sword: "icon-sword", damage: "icon-sword", "sword-time": "icon-sword-time",
  dps: "icon-sword-time", potion: "item-potion", mushroom: "item-mushroom", mask: "item-mask",
  "level-2-star": "star", "find-energy": "energy", "levelup": "level-up",
  gem: "icon-gem", "blue-crystal": "icon-blue-crystal", soul: "icon-soul", token: "icon-token",
  pearl: "icon-pearl",
};
// Families named by number: backgroundN is chapter N's picture, skinN the skin's figure, the
// first part of a worn pod its pendant and the other five the beads of its chain.
const FAMILIES = [
  [/^background(\d)$/, (m) => "chapter-" + m[1]],
  [/^skin(\d+)$/, (m) => "skin-" + m[1]],
  [/^pod(\d)-part1$/, (m) => "pod" + m[1]],
  [/^pod(\d)-part\d$/, (m) => "pod-bead-" + m[1]],
];
function family(key) {
  for (const [re, f] of FAMILIES) {
    const m = key.match(re);
    if (m && names.has(f(m))) return f(m);
  }
  return null;
}

export const art = {
  resolve(name) {
    if (typeof name !== "string" || !name) return null;
    const key = name.trim().toLowerCase().replace(/[\s_]+/g, "-");
    const hit = names.has(key) ? key : names.has(ALIASES[key]) ? ALIASES[key] : family(key);
    if (!hit) return null;
    let url = urls.get(hit);
    if (!url) {
      url = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg[hit]);
      urls.set(hit, url);
    }
    return url;
  },
  has(name) { return this.resolve(name) !== null; },
};

// name -> [keyframes, how it plays, sound, popup]. How it plays:
//   "loop": decorative, asked every step; it runs on while its object is shown, and not at all
//     with reduced motion;
//   "fresh": a one-shot the rules ask on an event (a tap, a level-up, a purchase): every ask
//     plays it again from the beginning;
//   "once": a one-shot asked every step: an ask while it runs leaves it running, an ask after it
//     ended plays it again (a name this table does not know plays so).
// A popup also floats the text of the scene's "damage-popup" label up from the enemy (the tap
// damage).
const ANIMS = {
  damaganim: ["flash", "fresh", null, "damage-popup"],
  damageanims: ["popup", "fresh", null],
  animationudar: ["impact", "fresh", null],
  animattack1: ["lunge", "fresh", null],
  critanim: ["crit", "fresh", "crit"],
  mininbossanimation: ["shake-big", "fresh", null],
  "1textminiboss": ["banner", "fresh", "miniboss"],
  boltletit: ["fly-up", "fresh", "drop"],
  bonesletitanim: ["fly-up", "fresh", "drop"],
  energylevelanim: ["fly-up", "fresh", "energy"],
  lvlupanim: ["level-up", "fresh", "levelup"],
  skinexcanim: ["slash-x", "fresh", null],
  skin4udammm: ["slash-b", "fresh", null],
  tavikwendral: ["pulse", "fresh", null],
  animloot2: ["pulse", "fresh", null],
  gribokanim: ["pulse", "fresh", null],
  questanim: ["pulse", "fresh", null],
  rouletanim: ["pulse", "fresh", null],
  skorrathanim: ["shake-big", "fresh", null],
  achievanim: ["pulse", "fresh", null],
  spell1anim1: ["pulse", "fresh", null],
  zorvexspell2: ["pulse", "fresh", null],
  craftitem1anim: ["pulse", "fresh", null],
  casinowin: ["pulse", "fresh", null],
  casinolose: ["shake-a", "fresh", null],
  torvashfire2: ["flicker", "loop", null],
  animstar: ["twinkle", "loop", null],
  aboss1: ["hover", "loop", null],
  aboss2: ["hover", "loop", null],
  hateffone: ["glow", "loop", null],
  premiumanim1: ["shimmer", "loop", null],
  petanimone: ["hover", "loop", null],
  fireeye: ["flicker", "loop", null],
};
// The enemy's hit reactions and the skins' strikes come in families.
const SHAKES = ["shake-a", "shake-b", "shake-c"];

const cache = new Map();
export const anims = {
  spec(name) {
    let s = cache.get(name);
    if (s) return s;
    let row = ANIMS[name];
    if (!row) {
      if (/^animscore/.test(name)) {
        const n = parseInt(name.replace(/\D+/g, ""), 10) || 0;
        row = [SHAKES[n % SHAKES.length], "fresh", null];
      } else if (/^skin\d+udaranim$/.test(name)) {
        const n = parseInt(name.replace(/\D+/g, ""), 10) || 1;
        row = [n % 2 ? "slash-a" : "slash-b", "fresh", null];
      } else if (/(loop|idle|fire|glow|star|shine)/i.test(name)) {
        row = ["glow", "loop", null];
      } else {
        row = ["pulse", "once", null];
      }
    }
    s = { keyframes: "k-" + row[0], cls: "qa-" + row[0], loop: row[1] === "loop", fresh: row[1] === "fresh",
          sound: row[2], popup: row[3] || null };
    cache.set(name, s);
    return s;
  },
};
