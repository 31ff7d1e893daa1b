// The play server (web/serve.js) against requests any web page the player visits could send to
// its port: each gets an answer, nothing outside the served folder leaks, and a normal request is
// served afterwards. No browser: plain HTTP from Node.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const net = require("net");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const SERVE = path.resolve(__dirname, "..", "..", "web", "serve.js");
const APP = "// the game's script\n" + "console.log('quirendal');\n".repeat(400);
const CSS = "body { color: #222; }\n".repeat(300);
let dir;
let server;
let unixSocket;
const specials = ["/pipe.js", "/socket.js"];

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
    const headers = { Host: o.host || `localhost:${port}`, ...(o.headers || {}) };
    const req = http.request({ host: "127.0.0.1", port, path: rawPath, method: o.method || "GET",
                               headers }, (res) => {
      const parts = [];
      res.on("data", (d) => { parts.push(d); });
      res.on("end", () => {
        const bytes = Buffer.concat(parts);
        resolve({ status: res.statusCode, headers: res.headers, body: bytes.toString("utf8"), bytes });
      });
    });
    req.on("error", reject);
    // Only what never comes fails this way: a blocked server, not a slow machine.
    req.setTimeout(o.timeout || 60000, () => req.destroy(new Error("no answer to " + rawPath)));
    req.end();
  });
}

// A request as raw bytes; resolves with all the server sent once it closes the connection.
// halfClose: the client shuts its own side as soon as the request is sent.
function raw(port, text, halfClose) {
  return new Promise((resolve, reject) => {
    const s = net.connect(port, "127.0.0.1", () => {
      s.write(text);
      if (halfClose) s.end();
    });
    const parts = [];
    s.on("data", (d) => parts.push(d));
    s.on("error", reject);
    s.on("close", () => resolve(Buffer.concat(parts).toString("latin1")));
    s.setTimeout(60000, () => s.destroy(new Error("no answer")));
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
  fs.writeFileSync(path.join(root, "quir.wasm"), Buffer.alloc(384 * 1024, 7));
  fs.writeFileSync(path.join(root, "quir.wasm.gz"), zlib.gzipSync(Buffer.alloc(384 * 1024, 7)));
  // The build's precompressed copies: a script with both, a style sheet with gzip only.
  fs.writeFileSync(path.join(root, "app.js"), APP);
  fs.writeFileSync(path.join(root, "app.js.gz"), zlib.gzipSync(APP));
  fs.writeFileSync(path.join(root, "app.js.br"), zlib.brotliCompressSync(APP));
  fs.writeFileSync(path.join(root, "style.css"), CSS);
  fs.writeFileSync(path.join(root, "style.css.gz"), zlib.gzipSync(CSS));
  // What is no regular file: a pipe nobody writes to, a socket, a device (made only where allowed).
  execFileSync("mkfifo", [path.join(root, "pipe.js")]);
  unixSocket = net.createServer().listen(path.join(root, "socket.js"));
  try {
    execFileSync("mknod", [path.join(root, "null.js"), "c", "1", "3"], { stdio: "ignore" });
    specials.push("/null.js");
  } catch (e) { /* no devices here: the pipe and the socket stand for them */ }
  server = start(root, 0);
  server.port = await listening(server);
});

after(() => {
  if (server) server.kill();
  if (unixSocket) unixSocket.close();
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
    ["a link out of the folder", "/link.txt", {}, 404],
    ["a linked folder out of the folder", "/linkdir/secret.txt", {}, 404],
    ["a linked folder out of the folder, a missing file", "/linkdir/nothing.txt", {}, 404],
    ["an encoded climb out", "/%2e%2e/outside/secret.txt", {}, 404],
    ["a folder", "/sub", {}, 404],
    ["a folder without an index", "/sub/", {}, 404],
    ["a missing file", "/nothing.js", {}, 404],
    ["a precompressed copy by its own name", "/app.js.gz", {}, 404],
    ["a brotli copy by its own name", "/app.js.br", { headers: { "Accept-Encoding": "br" } }, 404],
    ["another site's name (DNS rebinding)", "/index.html", { host: "attacker.example" }, 421],
    ["another site's name with the port", "/index.html", { host: `attacker.example:${port}` }, 421],
    ["a name ending in localhost", "/index.html", { host: "localhost.attacker.example" }, 421],
    ["no name at all", "/index.html", { host: " " }, 421],
    ["a write", "/index.html", { method: "POST" }, 405],
  ];
  const notHere = new Set();
  for (const [what, p, opts, status] of cases) {
    const r = await get(port, p, opts);
    assert.equal(r.status, status, what);
    assert.doesNotMatch(r.body, /SECRET/, what);
    if (status === 404) notHere.add(`${r.headers["content-type"]}|${r.headers["content-length"]}|${r.body}`);
  }
  // Whether a name exists outside the folder is not told: every "not here" reads the same.
  assert.equal(notHere.size, 1, [...notHere].join("\n"));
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

test("only regular files are served, and asking for anything else never blocks the server", async () => {
  // A server of its own: one that blocks must not take the other tests with it.
  const own = start(path.join(dir, "dist"), 0);
  try {
    const port = await listening(own);
    // More requests for the pipe at once than the server has threads for opening files.
    const asks = [];
    for (let i = 0; i < 8; i++) for (const p of specials) asks.push(get(port, p).then((r) => [p, r]));
    for (const [p, r] of await Promise.all(asks)) {
      assert.equal(r.status, 404, p);
      assert.equal(r.body, "not found", p);
    }
    const r = await get(port, "/index.html");
    assert.equal(r.status, 200);
    assert.match(r.body, /the game/);
  } finally {
    own.kill();
  }
});

test("a request with two Host headers is refused", async () => {
  const port = server.port;
  for (const hosts of [["localhost", "attacker.example"], ["attacker.example", "localhost"],
                       ["localhost", "localhost"]]) {
    const head = hosts.map((h) => `Host: ${h}\r\n`).join("");
    const text = await raw(port, `GET /index.html HTTP/1.1\r\n${head}Connection: close\r\n\r\n`);
    assert.match(text, /^HTTP\/1\.1 400 /, hosts.join(" + "));
    assert.doesNotMatch(text, /the game/, hosts.join(" + "));
  }
});

test("a client that shuts its side after the request still gets the answer", async () => {
  const port = server.port;
  for (const [p, status, body] of [["/index.html", 200, /the game/], ["/nothing.js", 404, /not found/]]) {
    const text = await raw(port, `GET ${p} HTTP/1.1\r\nHost: localhost\r\n\r\n`, true);
    assert.match(text, new RegExp(`^HTTP/1\\.1 ${status} `), p);
    assert.match(text, body, p);
  }
});

test("a thousand requests dropped at once leave no descriptor open", async () => {
  const port = server.port;
  const fdDir = `/proc/${server.pid}/fd`;
  const open = () => fs.readdirSync(fdDir).length;
  // Every other one asks for the compressed copy, which opens a second file.
  const drop = (i) => new Promise((resolve) => {
    const s = net.connect(port, "127.0.0.1", () => {
      const accept = i % 2 ? "Accept-Encoding: gzip\r\n" : "";
      s.write(`GET /quir.wasm HTTP/1.1\r\nHost: localhost\r\n${accept}\r\n`);
      s.destroy();
    });
    s.on("error", () => {});
    s.on("close", resolve);
  });
  // Whatever the server opens once (its thread pool, its first file) is open before counting.
  for (let i = 0; i < 3; i++) assert.equal((await get(port, "/quir.wasm")).status, 200);
  const before = open();
  for (let sent = 0; sent < 1000; sent += 50) await Promise.all(Array.from({ length: 50 }, (_, i) => drop(i)));
  // The server closes what it holds as each drop reaches it: wait for that, however slow.
  let now = open();
  for (let i = 0; i < 600 && now > before; i++) {
    await new Promise((r) => setTimeout(r, 100));
    now = open();
  }
  assert.ok(now <= before, `${before} descriptors open before the drops, ${now} after`);
  assert.equal((await get(port, "/quir.wasm")).status, 200);
});

test("a precompressed copy is served for the encodings the request accepts", async () => {
  const port = server.port;
  const files = { "/app.js": [APP, "text/javascript; charset=utf-8"],
                  "/style.css": [CSS, "text/css; charset=utf-8"],
                  "/index.html": ["<!doctype html><p>the game</p>", "text/html; charset=utf-8"] };
  const cases = [
    // [Accept-Encoding (null: none sent), path, the encoding served (null: the file as it is)]
    [null, "/app.js", null],
    ["", "/app.js", null],
    ["gzip", "/app.js", "gzip"],
    ["br", "/app.js", "br"],
    ["gzip, deflate, br", "/app.js", "br"],
    ["GZIP", "/app.js", "gzip"],
    ["br;q=0, gzip", "/app.js", "gzip"],
    ["br; q=0, gzip;q=1", "/app.js", "gzip"],
    ["gzip;q=1, br;q=0.5", "/app.js", "gzip"],
    ["gzip;q=0.2, br;q=0.9", "/app.js", "br"],
    ["gzip;q=0, br;q=0.000", "/app.js", null],
    ["*", "/app.js", "br"],
    ["br;q=0, *", "/app.js", "gzip"],
    ["*;q=0", "/app.js", null],
    ["deflate, identity", "/app.js", null],
    ["br, gzip", "/style.css", "gzip"],
    ["br", "/style.css", null],
    ["br, gzip", "/index.html", null],
  ];
  const decode = { gzip: zlib.gunzipSync, br: zlib.brotliDecompressSync };
  for (const [accept, p, enc] of cases) {
    const what = `${accept} for ${p}`;
    const r = await get(port, p, { headers: accept === null ? {} : { "Accept-Encoding": accept } });
    const [text, type] = files[p];
    assert.equal(r.status, 200, what);
    assert.equal(r.headers["content-encoding"], enc === null ? undefined : enc, what);
    assert.equal(r.headers["content-type"], type, what);
    assert.match(r.headers.vary || "", /accept-encoding/i, what);
    assert.equal(Number(r.headers["content-length"]), r.bytes.length, what);
    assert.equal(enc === null ? r.body : decode[enc](r.bytes).toString("utf8"), text, what);
    assert.equal(r.headers["cache-control"], "no-cache", what);
    assert.equal(r.headers["x-content-type-options"], "nosniff", what);
    assert.equal(r.headers["content-security-policy"], "frame-ancestors 'none'", what);
  }
  const head = await get(port, "/app.js", { method: "HEAD", headers: { "Accept-Encoding": "br" } });
  assert.equal(head.headers["content-encoding"], "br");
  assert.equal(Number(head.headers["content-length"]), fs.statSync(path.join(dir, "dist", "app.js.br")).size);
  assert.equal(head.bytes.length, 0);
});

test("a copy older than its file is never served: the file changed after the copies were made", async () => {
  const port = server.port;
  const file = path.join(dir, "dist", "app.js");
  const newer = APP + "// changed after its copies\n";
  const later = new Date(fs.statSync(file + ".br").mtimeMs + 5000);
  fs.writeFileSync(file, newer);
  fs.utimesSync(file, later, later);
  try {
    for (const accept of ["br", "gzip", "br, gzip"]) {
      const r = await get(port, "/app.js", { headers: { "Accept-Encoding": accept } });
      assert.equal(r.headers["content-encoding"], undefined, accept);
      assert.equal(r.body, newer, accept);
    }
  } finally {
    fs.writeFileSync(file, APP);
    const earlier = new Date(fs.statSync(file + ".gz").mtimeMs - 5000);
    fs.utimesSync(file, earlier, earlier);
  }
});
