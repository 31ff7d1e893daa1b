// The game as the engine tests serve it: a copy of dist/ whose page runs one extra same-origin
// script first, errors.js, that records every script error, unhandled rejection and console
// error where a test reads it (window.__errors, kept over reloads in sessionStorage) - WebKit's
// driver gives no console log. The real page is never changed for this.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("../harness");

const RECORDER = "__errors.js";

// Runs before every script of the page. `?hooks` in the address turns the game's test hooks on.
const RECORDER_SOURCE = `"use strict";
(function () {
  var KEY = "__quir_errors";
  var list = [];
  try { list = JSON.parse(sessionStorage.getItem(KEY) || "[]"); } catch (e) { /* storage refused */ }
  window.__errors = list;
  function record(kind, what) {
    var text = what && what.name && what.message ? what.name + ": " + what.message : String(what);
    list.push({ kind: kind, text: text, at: location.pathname });
    try { sessionStorage.setItem(KEY, JSON.stringify(list)); } catch (e) { /* storage refused */ }
  }
  window.addEventListener("error", function (e) { record("error", e.error || e.message); });
  window.addEventListener("unhandledrejection", function (e) { record("rejection", e.reason); });
  var consoleError = console.error;
  console.error = function () {
    record("console", Array.prototype.map.call(arguments, function (a) {
      return a && a.name && a.message ? a.name + ": " + a.message : String(a);
    }).join(" "));
    return consoleError.apply(console, arguments);
  };
  if (/[?&]hooks(&|$)/.test(location.search)) window.QUIR_TEST_HOOKS = true;
})();
`;

// The copy of dist/ in a fresh folder: index.html with the recorder as its first script, the
// recorder among the service worker's files (it must play offline too).
function makeSite(dist) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quir-engines-"));
  fs.cpSync(dist || h.DIST, dir, { recursive: true });
  const index = path.join(dir, "index.html");
  const html = fs.readFileSync(index, "utf8");
  const at = html.search(/<script\b/i);
  if (at < 0) throw new Error("index.html has no script to put the recorder before");
  fs.writeFileSync(index, html.slice(0, at) + `<script src="${RECORDER}"></script>\n  ` + html.slice(at));
  fs.writeFileSync(path.join(dir, RECORDER), RECORDER_SOURCE);
  const swFile = path.join(dir, "sw.js");
  if (fs.existsSync(swFile)) {
    const sw = fs.readFileSync(swFile, "utf8");
    const listed = sw.replace(/(["'])\.\/index\.html\1,/, (m, q) => `${m} ${q}./${RECORDER}${q},`);
    if (listed === sw) throw new Error("sw.js lists no ./index.html to put the recorder beside");
    fs.writeFileSync(swFile, listed);
  }
  return dir;
}

// The copy served on localhost; halt() ends the server alone (the game goes offline), stop() ends
// it and removes the copy.
async function serveSite(dist) {
  const dir = makeSite(dist);
  const server = await h.serve(dir);
  return {
    url: server.url,
    dir,
    halt: () => server.stop(),
    stop: () => { server.stop(); fs.rmSync(dir, { recursive: true, force: true }); },
  };
}

module.exports = { serveSite, makeSite, RECORDER };
