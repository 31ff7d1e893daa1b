#!/usr/bin/env node
// A tiny static file server for dist/ on localhost (no dependencies): node web/serve.js [DIR] [PORT]
// Any web page the player visits can send requests to this port, so a request it does not like
// gets an answer, never a crash; only files really inside DIR are served, only to localhost names.
"use strict";
const http = require("http");
const net = require("net");
const fs = require("fs");
const path = require("path");
const { pipeline } = require("stream");

const root = path.resolve(process.argv[2] || path.join(__dirname, "..", "dist"));
const port = Number(process.argv[3] || process.env.PORT || 8080);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json", ".wasm": "application/wasm",
  ".svg": "image/svg+xml", ".png": "image/png", ".ico": "image/x-icon",
};
// A page of another site reaching this port through a name that resolves to 127.0.0.1 (DNS
// rebinding) still names its own host.
const HOSTS = new Set(["localhost", "127.0.0.1", "[::1]"]);

function hostAllowed(host) {
  if (typeof host !== "string") return false;
  const m = host.toLowerCase().match(/^(\[[0-9a-f:.]+\]|[^:]+)(?::\d+)?$/);
  return !!m && HOSTS.has(m[1]);
}

function answer(res, code, text) {
  if (res.headersSent) { res.destroy(); return; }
  res.writeHead(code, { "Content-Type": "text/plain; charset=utf-8" });
  res.end(text || "");
}

// One answer for every name that is not served (missing, outside the folder, no regular file), so
// that no answer tells what exists outside it.
function notHere(res) {
  answer(res, 404, "not found");
}

// The folder itself may be a link (a build tree elsewhere); what counts is where it really is.
function realRoot(done) {
  fs.realpath(root, (err, real) => done(err ? root : real));
}

// A client may leave at any moment, even before the file is open: every step after a wait asks
// whether anyone is still there, and whatever was opened meanwhile is closed.
function gone(res) {
  return res.destroyed || res.writableEnded;
}

// Opens a file for reading only if it is a regular file inside the folder: a pipe is opened
// without waiting for a writer, and a pipe, a socket, a device or a folder is closed again.
function openRegular(base, file, done) {
  fs.realpath(file, (err, real) => {
    if (err || !real.startsWith(base + path.sep)) { done(null); return; }
    fs.open(real, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK | fs.constants.O_NOCTTY, (err2, fd) => {
      if (err2) { done(null); return; }
      fs.fstat(fd, (err3, st) => {
        if (err3 || !st.isFile()) { fs.close(fd, () => {}); done(null); return; }
        done({ fd, size: st.size, mtime: st.mtimeMs, real });
      });
    });
  });
}

// The build's precompressed copies beside a file, best first among those a client takes alike.
// They are only ever sent as an encoding of that file, never as files of their own.
const COPIES = [["br", ".br"], ["gzip", ".gz"]];
const COPY_EXTS = new Set(COPIES.map(([, ext]) => ext));

// The copies an Accept-Encoding header takes, best first: by q value, br before gzip at the same
// one; q=0 refuses an encoding, "*" stands for every encoding the header does not name.
function accepted(header) {
  if (typeof header !== "string") return [];
  const q = new Map();
  for (const part of header.split(",")) {
    const [name, ...params] = part.split(";").map((x) => x.trim().toLowerCase());
    if (!name) continue;
    let weight = 1;
    for (const p of params) {
      const m = p.match(/^q\s*=\s*([0-9.]+)$/);
      if (m) weight = Number(m[1]) || 0;
    }
    q.set(name === "x-gzip" ? "gzip" : name, weight);
  }
  const weightOf = (enc) => (q.has(enc) ? q.get(enc) : q.get("*") || 0);
  return COPIES.filter(([enc]) => weightOf(enc) > 0).sort((a, b) => weightOf(b[0]) - weightOf(a[0]));
}

function serveFile(req, res, rel) {
  realRoot((base) => {
    if (gone(res)) return;
    // Opened first and measured through the open file: a file replaced or deleted meanwhile (a
    // rebuild copying dist/ again) is either the old one whole or a 404.
    openRegular(base, path.resolve(base, "." + rel), (file) => {
      if (gone(res)) { if (file) fs.close(file.fd, () => {}); return; }
      if (file && COPY_EXTS.has(path.extname(file.real))) { fs.close(file.fd, () => {}); file = null; }
      if (!file) { notHere(res); return; }
      const choices = accepted(req.headers["accept-encoding"]);
      const tryCopy = (i) => {
        if (i === choices.length) { send(file, null); return; }
        const [encoding, ext] = choices[i];
        openRegular(base, file.real + ext, (copy) => {
          if (gone(res)) { fs.close(file.fd, () => {}); if (copy) fs.close(copy.fd, () => {}); return; }
          if (!copy) { tryCopy(i + 1); return; }
          // A copy older than its file was made from another build of it: the file itself is the truth.
          if (copy.mtime < file.mtime) { fs.close(copy.fd, () => {}); tryCopy(i + 1); return; }
          fs.close(file.fd, () => {});
          send(copy, encoding);
        });
      };
      const send = (body, encoding) => {
        const headers = {
          "Content-Type": types[path.extname(file.real)] || "application/octet-stream",
          "Content-Length": body.size,
          "Cache-Control": "no-cache",
          "X-Content-Type-Options": "nosniff",
          // No other site may frame the game to catch the player's taps (only a header can say so).
          "X-Frame-Options": "DENY",
          "Content-Security-Policy": "frame-ancestors 'none'",
          // A cache keeps the answer apart for each encoding asked.
          "Vary": "Accept-Encoding",
        };
        if (encoding) headers["Content-Encoding"] = encoding;
        res.writeHead(200, headers);
        if (req.method === "HEAD") { fs.close(body.fd, () => {}); res.end(); return; }
        // pipeline closes the file whichever side ends first, the client included.
        pipeline(fs.createReadStream(null, { fd: body.fd, autoClose: true }), res, () => {});
      };
      tryCopy(0);
    });
  });
}

// The Host header named once; a second one is a request that means two things.
function hostCount(req) {
  let n = 0;
  for (let i = 0; i < req.rawHeaders.length; i += 2) if (req.rawHeaders[i].toLowerCase() === "host") n++;
  return n;
}

const server = http.createServer((req, res) => {
  res.on("error", () => {});
  try {
    if (req.method !== "GET" && req.method !== "HEAD") { answer(res, 405); return; }
    if (hostCount(req) > 1) { answer(res, 400, "one Host header"); return; }
    if (!hostAllowed(req.headers.host)) { answer(res, 421, "this server answers localhost only"); return; }
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, "http://localhost").pathname); } catch (e) { rel = null; }
    if (rel === null || rel.includes("\0")) { answer(res, 400); return; }
    if (rel.endsWith("/")) rel += "index.html";
    serveFile(req, res, rel);
  } catch (e) {
    answer(res, 500);
  }
});
// A client that shuts its side once the request is sent still waits for the answer; the
// connection ends after it.
server.httpAllowHalfOpen = true;
server.on("clientError", (err, socket) => {
  if (socket.writable) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
  else socket.destroy();
});

// A busy port gets one line with the next free one, not a stack trace.
function nextFreePort(from, done) {
  if (from > 65535) { done(0); return; }
  const probe = net.createServer();
  probe.once("error", () => nextFreePort(from + 1, done));
  probe.listen(from, "127.0.0.1", () => probe.close(() => done(from)));
}

server.on("error", (err) => {
  if (err.code === "EADDRINUSE") {
    nextFreePort(port + 1, (free) => {
      process.stderr.write(`Port ${port} is already in use` +
        (free ? `; port ${free} is free: start with PORT=${free}\n` : "; start with another PORT\n"));
      process.exit(1);
    });
    return;
  }
  process.stderr.write(`Cannot serve on port ${port}: ${err.message}\n`);
  process.exit(1);
});

server.listen(port, "127.0.0.1", () => {
  const a = server.address();
  process.stdout.write(`Quirendal is served at http://localhost:${a.port}/\n`);
});
