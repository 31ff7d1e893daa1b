// Pictures and named animations. Scene objects name a picture with their "art" hint; a name this
// build has no drawing for falls back to an emblem (renderer.js). Every drawing comes with the page
// in one file (artlist.js, packed by the build from static/art/) and becomes an image address the
// first time it is used. Animations are CSS classes with keyframes in style.css; this table says
// which of them loop and which sound goes with them.
"use strict";
(function () {
  const Q = (window.Quir = window.Quir || {});
  const svg = Q.artSvg || {};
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

  Q.art = {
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

  // name -> [keyframes, loops, sound, popup]: a popup also floats the text of the scene's
  // "damage-popup" label up from the enemy (the tap damage).
  const ANIMS = {
    damaganim: ["flash", false, null, "damage-popup"],
    damageanims: ["popup", false, null],
    animationudar: ["impact", false, null],
    animattack1: ["lunge", false, null],
    critanim: ["crit", false, "crit"],
    mininbossanimation: ["shake-big", false, null],
    "1textminiboss": ["banner", false, "miniboss"],
    boltletit: ["fly-up", false, "drop"],
    bonesletitanim: ["fly-up", false, "drop"],
    energylevelanim: ["fly-up", false, "energy"],
    lvlupanim: ["level-up", false, "levelup"],
    skinexcanim: ["slash-x", false, null],
    skin4udammm: ["slash-b", false, null],
    torvashfire2: ["flicker", true, null],
    animstar: ["twinkle", true, null],
    aboss1: ["hover", true, null],
    aboss2: ["hover", true, null],
    hateffone: ["glow", true, null],
    premiumanim1: ["shimmer", true, null],
  };
  // The enemy's hit reactions and the skins' strikes come in families.
  const SHAKES = ["shake-a", "shake-b", "shake-c"];

  const cache = new Map();
  Q.anims = {
    spec(name) {
      let s = cache.get(name);
      if (s) return s;
      let row = ANIMS[name];
      if (!row) {
        if (/^animscore/.test(name)) {
          const n = parseInt(name.replace(/\D+/g, ""), 10) || 0;
          row = [SHAKES[n % SHAKES.length], false, null];
        } else if (/^skin\d+udaranim$/.test(name)) {
          const n = parseInt(name.replace(/\D+/g, ""), 10) || 1;
          row = [n % 2 ? "slash-a" : "slash-b", false, null];
        } else if (/(loop|idle|fire|glow|star|shine)/i.test(name)) {
          row = ["glow", true, null];
        } else {
          row = ["pulse", false, null];
        }
      }
      s = { keyframes: "k-" + row[0], cls: "qa-" + row[0], loop: row[1], sound: row[2], popup: row[3] || null };
      cache.set(name, s);
      return s;
    },
  };
})();
