// The browser calls the game's platform layer makes (linked with --js-library). Each forwards to
// Module.host, which the page supplies, so the wasm glue knows nothing of the page.
mergeInto(LibraryManager.library, {
  // Every entry of the store as one JSON object of text values (malloc'd, freed by the caller).
  qh_store_load: function () {
    var text = Module.host.storeLoad();
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
  },
  // A JSON object key -> text (or null to remove); 1 when every entry was written.
  qh_store_write: function (batch) {
    return Module.host.storeWrite(UTF8ToString(batch)) ? 1 : 0;
  },
  // Every write the browser refused before has now been written: the page may say "saved after
  // all". A page without the call is told nothing.
  qh_store_saved_after_all: function () {
    if (Module.host.storeSavedAfterAll) Module.host.storeSavedAfterAll();
  },
  qh_ad_show: function (placement) {
    Module.host.adShow(UTF8ToString(placement));
  },
  qh_open_link: function (url) {
    Module.host.openLink(UTF8ToString(url));
  },
});
