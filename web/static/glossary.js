// The display glossary (glossary.json): texts the rules write in one language, shown in the
// player's. The game's labels keep the rules' text; only the page shows the glossary's. An entry's
// rule is a label's whole text, "{n}" a whole number, "{text}" any text; the first entry that
// matches wins. Patterns are compiled once, by the first character of their rule, and a text is
// matched only when it changes (the renderer paints a label only then); recent answers are kept.
const PLACE = /\{(n|text)\}/g;
const KEEP = 512;  // answers remembered per language

const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

function compile(entries) {
  const byFirst = new Map();  // first character of a rule that starts with a letter -> entries
  const open = [];            // rules that start with a placeholder
  let order = 0;
  for (const e of Array.isArray(entries) ? entries : []) {
    if (!e || typeof e.rule !== "string" || typeof e.shown !== "string") continue;
    let src = "^";
    let at = 0;
    for (const m of e.rule.matchAll(PLACE)) {
      src += escape(e.rule.slice(at, m.index)) + (m[1] === "n" ? "(-?\\d+)" : "([\\s\\S]*?)");
      at = m.index + m[0].length;
    }
    src += escape(e.rule.slice(at)) + "$";
    const c = { re: new RegExp(src), shown: e.shown.split(PLACE), order: 0 };
    const first = e.rule.match(/^\{(n|text)\}/) ? null : e.rule[0];
    if (first === null) open.push(c);
    else { if (!byFirst.has(first)) byFirst.set(first, []); byFirst.get(first).push(c); }
    c.order = order++;
  }
  // Each first character's rules with the open ones, in the glossary's order.
  for (const [k, list] of byFirst) byFirst.set(k, list.concat(open).sort((a, b) => a.order - b.order));
  return { byFirst, open, seen: new Map() };
}

// shown split by its placeholders: text, name, text, name, ..., text; the values in rule order.
function fill(parts, values) {
  let out = parts[0];
  for (let i = 1, k = 0; i < parts.length; i += 2, k++) out += (k < values.length ? values[k] : "") + parts[i + 1];
  return out;
}

function lookup(book, text) {
  const hit = book.seen.get(text);
  if (hit !== undefined) return hit;
  let out = text;
  for (const c of book.byFirst.get(text[0]) || book.open) {
    const m = c.re.exec(text);
    if (m) { out = fill(c.shown, m.slice(1)); break; }
  }
  if (book.seen.size >= KEEP) book.seen.clear();
  book.seen.set(text, out);
  return out;
}

let books = null;  // { ru, en }

// The glossary as the page got it (glossary.json is fetched as this module loads).
export const glossaryReady = fetch("glossary.json")
  .then((r) => (r.ok ? r.json() : null))
  .catch(() => null)
  .then((doc) => {
    books = doc ? { ru: compile(doc.ru), en: compile(doc.en) } : null;
    return !!books;
  });

// How the page shows a text of the rules in language "ru" or "en".
export function display(text, lang) {
  if (!books || !text) return text;
  const book = books[lang];
  return book ? lookup(book, text) : text;
}
