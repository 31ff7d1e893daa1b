// Caches the whole build on install so the game plays offline. A new build (new version) installs
// beside the running one and takes over only once no page of the old build is open (the next
// launch): a running game never gets the files of two builds, nor loses a file its build has.
const VERSION = "@VERSION@";
const CACHE = "quirendal-" + VERSION;
const FILES = [
  "./",
@FILES@];
const SETTINGS = "./settings.json";

// Settings are kept only when they are JSON: a captive portal's login page is no settings.
async function isJson(res) {
  try { JSON.parse(await res.clone().text()); return true; } catch (e) { return false; }
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const existed = await caches.has(CACHE);
    try {
      const cache = await caches.open(CACHE);
      // From the server itself: the browser's own HTTP cache may still hold the last build's files.
      await cache.addAll(FILES.filter((f) => f !== SETTINGS).map((f) => new Request(f, { cache: "reload" })));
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
  event.respondWith(
    caches.open(CACHE)
      .then((c) => c.match(req, { ignoreSearch: req.mode === "navigate" }))
      .then((hit) => hit || fetch(req)));
});
