// Caches the whole build on install so the game plays offline. A new build (new version) installs
// beside the running one and takes over only once no page of the old build is open (the next
// launch): a running game never gets the files of two builds, nor loses a file its build has.
const VERSION = "@VERSION@";
const CACHE = "quirendal-" + VERSION;
const FILES = [
  "./",
@FILES@];
// Files of this build that no game needs to play (the home screen's icons): kept in the build's
// cache the first time the browser asks for them, never downloaded with the build.
const LATER = [
@LATER@];
const SETTINGS = "./settings.json";
// The SHA-256 of each file of this build (web/tools/pack.js writes them).
const INTEGRITY = {@INTEGRITY@};

// Settings are kept only when they are JSON: a captive portal's login page is no settings.
async function isJson(res) {
  try { JSON.parse(await res.clone().text()); return true; } catch (e) { return false; }
}

// One file of this build. On a first visit the page registers the worker while it is still loading
// the same files: the browser's own cache holds them (or is receiving them) and they are taken from
// there, not downloaded a second time over the player's link. That copy may be another build's
// (the last visit's), so it counts only when its hash is this build's; otherwise, and for a file
// with no hash, from the server itself, which must then serve this build's file too, or the
// install fails (a deployment halfway through never gives a cache of two builds).
async function fetchOwn(f) {
  const integrity = INTEGRITY[f] || "";
  if (integrity) {
    const kept = await fetch(new Request(f, { cache: "force-cache", integrity })).catch(() => null);
    if (kept && kept.ok) return kept;
  }
  const res = await fetch(new Request(f, { cache: "reload", integrity }));
  if (!res.ok) throw new TypeError(f + ": " + res.status);
  return res;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const existed = await caches.has(CACHE);
    try {
      const cache = await caches.open(CACHE);
      // The page's address and its index.html are one file: fetched once, kept under both.
      const both = FILES.includes("./") && FILES.includes("./index.html");
      const files = FILES.filter((f) => f !== SETTINGS && !(both && f === "./index.html"));
      const got = await Promise.all(files.map(fetchOwn));
      await Promise.all(files.map((f, i) => cache.put(f, both && f === "./" ? got[i].clone() : got[i])));
      if (both) await cache.put("./index.html", got[files.indexOf("./")]);
      if (FILES.includes(SETTINGS)) {
        const res = await fetch(new Request(SETTINGS, { cache: "reload" })).catch(() => null);
        if (res && res.ok && await isJson(res)) await cache.put(SETTINGS, res);
      }
    } catch (e) {
      // A build that cannot be cached whole leaves nothing behind; the next visit tries again.
      if (!existed) await caches.delete(CACHE);
      throw e;
    }
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys().then((keys) => Promise.all(keys.filter((k) => k.startsWith("quirendal-") && k !== CACHE)
                                                 .map((k) => caches.delete(k)))));
});

// This build's cache, opened once for every answer of this worker.
let opened = null;
const own = () => opened || (opened = caches.open(CACHE).catch((e) => { opened = null; throw e; }));

// The settings are the deployment's to change without a rebuild: network first, cache offline.
// Everything else comes from this build's own cache first.
self.addEventListener("fetch", (event) => {
  const req = event.request;
  if (req.method !== "GET" || new URL(req.url).origin !== self.location.origin) return;
  if (req.url.endsWith("/settings.json")) {
    event.respondWith(
      fetch(req).then(async (res) => {
        if (res.ok && await isJson(res)) {
          const copy = res.clone();
          caches.open(CACHE).then((c) => c.put(req, copy));
        }
        return res;
      }).catch(() => caches.open(CACHE).then((c) => c.match(req))));
    return;
  }
  const later = LATER.find((f) => new URL(f, self.location).href === req.url);
  event.respondWith(
    own().then(async (c) => {
      const hit = await c.match(req, { ignoreSearch: req.mode === "navigate" });
      if (hit || !later) return hit || fetch(req);
      // Kept only when it is this build's file (a deployment halfway gives the player the
      // server's copy, uncached).
      const own = await fetch(new Request(later, { integrity: INTEGRITY[later] || "" })).catch(() => null);
      if (!own || !own.ok) return fetch(req);
      await c.put(later, own.clone());
      return own;
    }));
});
