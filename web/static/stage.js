// Fights drawn as fights. A boss card whose fight (or its outcome) the rules show becomes a stage
// of its own over the list of bosses: the boss large, its health as a bar, the countdown, the
// difficulty, then the win, loss or extra-time panel below, clear of the boss. The world boss
// and the arena get their figures the same way. Presentation only: the stage reads the game's
// state and never writes it; every object the rules show stays on the page, one tap away (a
// fight stepped out of folds into a "back to the fight" button on its card).
import { el, setText } from "./renderer.js";

// The scene's hints the stage reads: "fullHp" on a health label whose full health no fight
// shows (the world boss's); "runs" on an attack button: the timers of its countdown, one of
// them 1 while it runs; "chosenWhen" on a difficulty button: the counter and the value that
// put it in force. Health itself is only known from the rules' labels ("6499980",
// "100000000 ХП"), and is read from them.
const counter = (name) => String(name).split(".");

// The number a label reads ("6499980", "100000000 ХП"), or NaN.
function numberIn(text) {
  const m = /-?\d+/.exec(text || "");
  return m ? Number(m[0]) : NaN;
}

const button = (cls, onPress) => el("button", cls, null, { type: "button", onclick: onPress });

export class Stage {
  constructor(g, renderer, opts) {
    this.g = g;
    this.r = renderer;
    this.T = (ru, en) => (opts.lang() === "en" ? en : ru);
    this.cards = [];
    this.bars = [];
    this.figures = [];
    this.screens = new Set();
    this.build();
    this.paint();
  }

  kids(o) {
    return this.r.childrenOf(o);
  }

  has(o, hint) {
    return this.r.hasHint(o, hint);
  }

  build() {
    const r = this.r;
    // The difficulty switch shows which of its two buttons is in force.
    this.difficulty = ["normal", "hard"].map((k) => r.withHint("difficulty-" + k)[0] || null)
      .map((d) => (d && d.def.chosenWhen ? { o: d, counter: counter(d.def.chosenWhen.counter), is: d.def.chosenWhen.is } : null));
    this.hardWhen = this.difficulty[1];
    // What the stage adds to a screen is made with that screen, when it first opens.
    for (const card of r.withHint("fight-card")) {
      const kids = this.kids(card);
      const fight = kids.find((k) => this.has(k, "fight"));
      if (!fight) continue;
      this.screens.add(this.screenOf(card));
      r.whenBuilt(card, () => this.addCard(card, kids, fight));
    }
    for (const o of r.withHint("world-stage")) {
      const hp = this.kids(o).find((k) => this.has(k, "hp"));
      if (hp) r.whenBuilt(hp, () => this.bars.push({ o: hp, bar: this.addBar(hp), full: hp.def.fullHp, last: NaN }));
      this.screens.add(o.id);
    }
    for (const o of r.withHint("arena-stage")) {
      r.whenBuilt(o, () => {
        const pic = r.artElement("arena", { name: "arena_picture", art: "arena" });
        o.body.insertBefore(el("div", "stage-arena-picture", null, { "aria-hidden": "true" }, [pic]), o.body.firstChild);
      });
      this.screens.add(o.id);
    }
    for (const d of this.difficulty) if (d) this.screens.add(this.screenOf(d.o));
    this.slos = null;
    // Figures the rules keep but write into no label (arena entries, damage level, mana).
    for (const o of r.objects().filter((x) => typeof x.def.figure === "string")) {
      const [comp, member] = o.def.figure.split(".");
      r.whenBuilt(o, () => {
        if (r.textElementOf(o) === o.el) return;
        this.screens.add(this.screenOf(o));
        const v = o.el.appendChild(el("span", "stage-value"));
        this.figures.push({ comp, member, el: v, last: null });
      });
    }
  }

  addCard(card, kids, fight) {
    const hardWhen = this.hardWhen;
    const inFight = this.kids(fight);
    const c = {
      card: card,
      fight: fight,
      hp: inFight.find((k) => this.has(k, "hp")),
      start: kids.find((k) => this.has(k, "fight-start")),
      won: kids.filter((k) => this.has(k, "won")),
      // The attack buttons and the timer each one starts (the component its press names).
      attacks: inFight.filter((k) => this.has(k, "attack"))
        .map((k) => ({ o: k, timers: (k.def.runs || []).map(counter), running: false })),
      hard: !!hardWhen && kids.some((k) => (k.def.bind || []).some((b) => b.startsWith(hardWhen.counter[0] + "."))),
      staged: false, fightWas: false, wonWas: false, full: 0, lastHp: NaN, wantStage: false,
      attackWas: false,
    };
    // The outcomes of a fight: the loss inside it, the wins on the card. One the rules still
    // show when the next fight starts belongs to the fight before.
    c.results = inFight.filter((k) => this.has(k, "lost")).concat(c.won).map((o) => ({ o: o, past: false }));
    c.back = button("stage-back", () => this.setStaged(c, false));
    c.chip = el("span", "stage-chip");
    card.el.insertBefore(el("div", "stage-head", null, null, [c.back, c.chip]), card.el.firstChild);
    // The wins (normal and hard may both stand) one under the other, in one place.
    c.wins = el("div", "stage-wins");
    if (c.won.length) card.el.insertBefore(c.wins, c.won[0].el);
    for (const w of c.won) c.wins.appendChild(w.el);
    c.resume = button("stage-resume", () => this.setStaged(c, true));
    c.resume.hidden = true;
    card.el.appendChild(c.resume);
    if (c.hp) c.bar = this.addBar(c.hp);
    // Fight again from the list: the fight it starts opens on its stage.
    if (c.start) c.start.el.addEventListener("click", () => { c.wantStage = true; });
    this.cards.push(c);
    this.paintCard(c);
    this.chipsDirty = true;
  }

  screenOf(o) {
    const s = this.r.screenOf(o);
    return s ? s.id : -1;
  }

  // The health label drawn as a bar: its fill is scaled to the share of health left.
  addBar(hpLabel) {
    hpLabel.el.classList.add("stage-hp");
    return hpLabel.el;
  }

  setBar(el, frac) {
    const f = frac > 0 ? Math.min(1, frac) : 0;
    el.style.setProperty("--stage-hp", f.toFixed(3));
  }

  setStaged(c, on) {
    if (on) for (const other of this.cards) if (other !== c && other.staged) this.setStaged(other, false);
    c.staged = on;
    c.card.el.classList.toggle("is-staged", on);
    const screen = this.r.screenOf(c.card);
    if (screen) screen.el.classList.toggle("has-stage", this.cards.some((x) => x.staged));
    if (on) c.card.el.scrollTop = 0;
    this.foldCard(c);
  }

  // A fight the player stepped out of folds into one button on its card.
  foldCard(c) {
    const fold = !c.staged && this.r.visible(c.fight);
    c.card.el.classList.toggle("is-folded", fold);
    if (c.resume.hidden === fold) c.resume.hidden = !fold;
  }

  paint() {
    for (const c of this.cards) this.paintCard(c);
    this.chipsDirty = true;
  }

  paintCard(c) {
    const back = this.T("К боссам", "All bosses");
    if (!c.backText) c.back.appendChild((c.backText = el("span")));
    c.backText.textContent = back;
    c.back.setAttribute("aria-label", back);
    c.resume.textContent = this.T("Вернуться в бой", "Back to the fight");
  }

  // The stage shows the fight on now: while its "Attack!" stands (or its countdown runs) the
  // outcomes of the fight before fold away and so do the card's own Fight and Restore, one call
  // to action at a time; when it ends, what the rules show is this fight's outcome. The list of
  // bosses (the stage stepped out of) keeps every panel the rules show, one tap away.
  sortResults(c) {
    const on = c.attacks.some((a) => this.r.visibleWithParents(a.o) || a.timers.some((t) => this.g.get(t[0], t[1]) === 1));
    const began = on && !c.attackWas;
    const ended = !on && c.attackWas;
    c.attackWas = on;
    for (const res of c.results) {
      const shown = this.r.visibleWithParents(res.o);
      const past = !shown ? false : began ? true : ended ? false : res.past;
      if (past !== res.past) {
        res.past = past;
        res.o.el.classList.toggle("is-past", past);
      }
    }
    if (c.card.el.classList.contains("is-attacking") !== on) c.card.el.classList.toggle("is-attacking", on);
  }

  // Every frame after the journal: only while a screen with a stage is open.
  frame() {
    const open = this.r.currentScreen();
    if (!open || !this.screens.has(open.id)) return;
    const g = this.g;
    for (const c of this.cards) {
      const fightShown = this.r.visible(c.fight);
      const wonShown = c.won.some((w) => this.r.visible(w));
      if ((fightShown && !c.fightWas) || (wonShown && !c.wonWas) || (c.wantStage && fightShown)) {
        if (!c.staged) this.setStaged(c, true);
      } else if (c.staged && !fightShown && !wonShown) {
        this.setStaged(c, false);
      }
      c.wantStage = false;
      if (fightShown !== c.fightWas) this.foldCard(c);
      c.fightWas = fightShown;
      c.wonWas = wonShown;
      c.card.el.classList.toggle("is-fighting", fightShown);
      this.sortResults(c);
      if (!c.staged) continue;
      if (c.hard) {
        const hard = g.get(this.hardWhen.counter[0], this.hardWhen.counter[1]) === this.hardWhen.is;
        if (hard !== c.chipHard || this.chipsDirty) {
          c.chipHard = hard;
          c.chip.textContent = hard ? this.T("Сложный", "Hard") : this.T("Обычный", "Normal");
          c.chip.classList.toggle("is-hard", hard);
        }
      }
      if (c.bar) {
        const hp = numberIn(this.r.textElementOf(c.hp).textContent);
        if (hp !== c.lastHp) {
          if (!(hp <= c.lastHp)) c.full = Math.max(hp, 1);  // a start or a restore fills it
          c.lastHp = hp;
          this.setBar(c.bar, hp / c.full);
        }
      }
      // A running countdown turns its "Attack!" into the battle cry over the boss: taps on it
      // land on the boss beneath.
      for (const a of c.attacks) {
        const running = a.timers.some((t) => g.get(t[0], t[1]) === 1);
        if (running === a.running) continue;
        a.running = running;
        a.o.el.classList.toggle("is-running", running);
        a.o.el.inert = running;
      }
    }
    this.chipsDirty = false;
    const sw = this.difficulty.find((d) => d);
    const slos = sw ? g.get(sw.counter[0], sw.counter[1]) : null;
    if (slos !== this.slos) {
      this.slos = slos;
      for (const d of this.difficulty) {
        if (!d) continue;
        d.o.el.classList.toggle("is-chosen", slos === d.is);
        d.o.el.setAttribute("aria-pressed", slos === d.is ? "true" : "false");
      }
    }
    for (const b of this.bars) {
      const hp = numberIn(this.r.textElementOf(b.o).textContent);
      if (hp !== b.last) { b.last = hp; this.setBar(b.bar, hp / b.full); }
    }
    for (const f of this.figures) {
      const v = g.get(f.comp, f.member);
      if (v !== f.last) { f.last = v; setText(f.el, String(v)); }
    }
  }
}
