// The play server (web/serve.js) against requests any web page the player visits could send to
// its port: each gets an answer, nothing outside the served folder leaks, and a normal request is
// served afterwards. No browser: plain HTTP from Node.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const SERVE = path.resolve(__dirname, "..", "..", "web", "serve.js");
let dir;
let server;

function start(root, port) {
  const p = spawn(process.execPath, [SERVE, root, String(port)], { stdio: ["ignore", "pipe", "pipe"] });
  p.out = "";
  p.err = "";
  p.stdout.on("data", (d) => { p.out += d; });
  p.stderr.on("data", (d) => { p.err += d; });
  p.ended = new Promise((r) => p.on("exit", (code) => r(code)));
  return p;
}

function listening(p) {
  return new Promise((resolve, reject) => {
    const check = () => {
      const m = p.out.match(/http:\/\/localhost:(\d+)\//);
      if (m) resolve(Number(m[1]));
    };
    p.stdout.on("data", check);
    check();
    p.ended.then((code) => reject(new Error("the server ended with " + code + ": " + p.err)));
  });
}

function get(port, rawPath, opts) {
  const o = opts || {};
  return new Promise((resolve, reject) => {
    const req = http.request({ host: "127.0.0.1", port, path: rawPath, method: o.method || "GET",
                               headers: { Host: o.host || `localhost:${port}` } }, (res) => {
      let body = "";
      res.setEncoding("utf8");
      res.on("data", (d) => { body += d; });
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on("error", reject);
    req.end();
  });
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "quir-serve-"));
  const root = path.join(dir, "dist");
  const outside = path.join(dir, "outside");
  fs.mkdirSync(path.join(root, "sub"), { recursive: true });
  fs.mkdirSync(outside);
  fs.writeFileSync(path.join(root, "index.html"), "<!doctype html><p>the game</p>");
  fs.writeFileSync(path.join(root, "index.html.js"), "// not to be reached by a cut path");
  fs.writeFileSync(path.join(outside, "secret.txt"), "SECRET");
  fs.symlinkSync(path.join(outside, "secret.txt"), path.join(root, "link.txt"));
  fs.symlinkSync(outside, path.join(root, "linkdir"));
  fs.symlinkSync(path.join(root, "index.html"), path.join(root, "inner.html"));  // stays inside
  server = start(root, 0);
  server.port = await listening(server);
});

after(() => {
  if (server) server.kill();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

test("every hostile request gets an answer and the server still serves the game", async () => {
  const port = server.port;
  const cases = [
    // [what, path, options, status]
    ["a NUL in the path", "/index.html%00.js", {}, 400],
    ["a NUL alone", "/%00", {}, 400],
    ["an undecodable escape", "/%E0%A4%A", {}, 400],
    ["a broken UTF-8 sequence", "/%C3%28", {}, 400],
    ["a link out of the folder", "/link.txt", {}, 403],
    ["a linked folder out of the folder", "/linkdir/secret.txt", {}, 403],
    ["an encoded climb out", "/%2e%2e/outside/secret.txt", {}, 404],
    ["a folder", "/sub", {}, 404],
    ["a missing file", "/nothing.js", {}, 404],
    ["another site's name (DNS rebinding)", "/index.html", { host: "attacker.example" }, 421],
    ["another site's name with the port", "/index.html", { host: `attacker.example:${port}` }, 421],
    ["a name ending in localhost", "/index.html", { host: "localhost.attacker.example" }, 421],
    ["no name at all", "/index.html", { host: " " }, 421],
    ["a write", "/index.html", { method: "POST" }, 405],
  ];
  for (const [what, p, opts, status] of cases) {
    const r = await get(port, p, opts);
    assert.equal(r.status, status, what);
    assert.doesNotMatch(r.body, /SECRET/, what);
  }
  for (const host of [`localhost:${port}`, `127.0.0.1:${port}`, `[::1]:${port}`, "localhost"]) {
    const r = await get(port, "/", { host });
    assert.equal(r.status, 200, host);
    assert.match(r.body, /the game/, host);
  }
  assert.equal((await get(port, "/inner.html")).status, 200, "a link that stays inside is served");
  assert.equal(server.exitCode, null, "the server is still running");
});

test("files replaced while they are served never end the server", async () => {
  const port = server.port;
  const file = path.join(dir, "dist", "churn.js");
  let churning = true;
  const churn = (async () => {
    for (let i = 0; churning; i++) {
      try { fs.unlinkSync(file); } catch (e) { /* not there */ }
      await new Promise((r) => setImmediate(r));
      fs.writeFileSync(file, "x".repeat(64 * 1024));
    }
  })();
  const answers = new Set();
  for (let i = 0; i < 300; i++) {
    try { answers.add((await get(port, "/churn.js")).status); } catch (e) { answers.add("cut"); }
  }
  churning = false;
  await churn;
  for (const a of answers) assert.ok(a === 200 || a === 404 || a === "cut", String(a));
  assert.equal((await get(port, "/")).status, 200);
  assert.equal(server.exitCode, null, "the server is still running");
});

test("a busy port is one clear line naming a free one", async () => {
  const busy = start(path.join(dir, "dist"), server.port);
  const code = await busy.ended;
  assert.equal(code, 1);
  const lines = busy.err.trim().split("\n");
  assert.equal(lines.length, 1, busy.err);
  assert.match(lines[0], new RegExp(`Port ${server.port} is already in use.*PORT=\\d+`));
});
