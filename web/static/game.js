// The game's WebAssembly exports as the page calls them, with the texts crossing as C strings.

// No text the game takes comes near these (a save code is about 10 KB, a name a few words); a
// longer one never reaches the game, whose memory grows for it and never shrinks again.
const MAX_TEXT = 256 * 1024;
export const MAX_INPUT = 64;  // characters of an input field: a name, a promo code, an answer

// A text crosses into the game as the C string it becomes: a NUL would end it early (a name
// "ab\0cd" stored as "ab", a good code with "\0junk" after it taken), and a lone surrogate would
// swallow the character after it. NULs go, lone surrogates become U+FFFD.
function wellFormed(s) {
  return String(s).replace(/\0/g, "")
    .replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
}

export function wrap(M) {
  const str = (p) => M.UTF8ToString(p);
  const withText = (text, f) => {
    if (String(text).length > MAX_TEXT) throw new RangeError("a text too long for the game");
    const s = wellFormed(text);
    const n = M.lengthBytesUTF8(s) + 1;
    const p = M._malloc(n);
    if (!p) throw new RangeError("no memory left for a text");
    M.stringToUTF8(s, p, n);
    try { return f(p); } finally { M._free(p); }
  };
  // Which of the objects `ids` a press would change nothing of now (1) or would (0); null before
  // the game started. One buffer, grown as needed: asked a few times a second.
  let probeBuf = 0, probeCap = 0;
  const unavailable = (ids) => {
    if (ids.length > probeCap) {
      if (probeBuf) M._free(probeBuf);
      probeCap = Math.max(32, ids.length);
      probeBuf = M._malloc(probeCap * 5);
    }
    M.HEAP32.set(ids, probeBuf >> 2);
    const outAt = probeBuf + ids.length * 4;
    if (M._qw_unavailable(probeBuf, ids.length, outAt) < 0) return null;
    return M.HEAPU8.slice(outAt, outAt + ids.length);
  };
  const field = (text) => Array.from(wellFormed(text)).slice(0, MAX_INPUT).join("");
  const w = {
    // Presses, edits and test writes so far: a change of the game the scene may not show.
    inputs: 0,
    // Settings that long are no settings: the game refuses them as it does any broken file.
    start: (settings, seed) => withText(settings.length <= MAX_TEXT ? settings : "-", (p) => M._qw_start(p, seed)),
    physicsStep: () => M._qw_physicsStep(),
    steps: (n) => M._qw_steps(n),
    press: (id, touches) => { w.inputs++; return M._qw_press(id, touches); },
    edit: (id, text) => { w.inputs++; return withText(field(text), (p) => M._qw_edit(id, p)); },
    pause: () => M._qw_pause(),
    language: () => M._qw_language(),
    reopenLanguagePanel: () => M._qw_reopenLanguagePanel(),
    reopenNamePanel: () => M._qw_reopenNamePanel(),
    fileCount: () => M._qw_fileCount(),
    fileText: (i) => str(M._qw_fileText(i)),
    objectCount: () => M._qw_objectCount(),
    objectName: (id) => str(M._qw_objectName(id)),
    shown: (id) => M._qw_shown(id),
    text: (id) => str(M._qw_text(id)),
    changedCount: () => M._qw_changedCount(),
    changedId: (i) => M._qw_changedId(i),
    playCount: () => M._qw_playCount(),
    playObject: (i) => M._qw_playObject(i),
    playName: (i) => str(M._qw_playName(i)),
    soundCount: () => M._qw_soundCount(),
    soundClip: (i) => str(M._qw_soundClip(i)),
    clearJournal: () => M._qw_clearJournal(),
    warnings: () => Array.from({ length: M._qw_warningCount() }, (_, i) => str(M._qw_warning(i))),
    bindingProblems: () => Array.from({ length: M._qw_bindingProblemCount() }, (_, i) => str(M._qw_bindingProblem(i))),
    get: (c, m) => withText(c, (pc) => withText(m, (pm) => M._qw_get(pc, pm))),
    exportSaveCode: () => str(M._qw_exportSaveCode()),
    checkSaveCode: (code) => withText(code, (p) => M._qw_checkSaveCode(p)),
    importSaveCode: (code) => withText(code, (p) => M._qw_importSaveCode(p)),
    unavailable: unavailable,
    testSet: (c, m, v) => { w.inputs++; return withText(c, (pc) => withText(m, (pm) => M._qw_testSet(pc, pm, v))); },
    testForce: (v) => M._qw_testForce(v),
  };
  return w;
}
