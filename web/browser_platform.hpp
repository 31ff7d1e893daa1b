// The browser's side of the platform interfaces: the preference store in localStorage, the
// test-mode advertising service drawn as an overlay, and the application's quit and links. The
// page (host.js) does the browser work; these classes only decide what to ask of it.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.hpp"
#include "platform/store.hpp"

namespace quir::web {

// Entries live in localStorage under a key prefix. The session keeps a copy of every entry, so a
// store that cannot be written (full, or refused by the browser) still serves the game that runs:
// the page warns and play goes on. A store pass is written as one batch: if any entry of it fails,
// the batch is undone, so the stored game stays the last complete pass instead of a mix of two.
// A write outside a pass (the player's name) goes out at once.
class LocalStore : public MemoryStore {
 public:
  LocalStore();
  void set(std::string_view key, std::string_view text) override;
  void remove(std::string_view key) override;
  void commit() override;
  void beginPass() { inPass_ = true; }
  // Whether a write since the last call was refused by the browser (and so undone there).
  bool takeWriteFailure() {
    const bool f = writeFailed_;
    writeFailed_ = false;
    return f;
  }
  // The session's copy of every entry, and putting it back without a write: after the browser
  // refused a batch and undid it, the copy follows localStorage again.
  std::map<std::string, std::string, std::less<>> copy() const { return entries_; }
  void restoreCopy(std::map<std::string, std::string, std::less<>> entries) {
    entries_ = std::move(entries);
  }

 private:
  void write(std::string_view key, const std::string* text);
  bool inPass_ = false;
  bool writeFailed_ = false;
  std::vector<std::pair<std::string, std::string>> staged_;
  std::vector<std::string> stagedRemovals_;
};

// Test mode only: a video is "ready" once the service is initialised; showing one opens the
// page's overlay with a countdown. The game is told nothing back, as with the real service.
class OverlayAds : public AdService {
 public:
  explicit OverlayAds(bool supported) : supported_(supported) {}
  bool supported() const override { return supported_; }
  void initialize(std::string_view gameId, bool testMode) override;
  bool ready(std::string_view placement) const override;
  void show(std::string_view placement) override;

 private:
  bool supported_;
  bool initialized_ = false;
};

// Quitting is noted here and carried out by the host once the handler has returned: it stores
// every record first, then shows the goodbye screen.
class PageApp : public Application {
 public:
  void quit() override { quitRequested = true; }
  void openLink(std::string_view url) override;
  bool quitRequested = false;
};

}  // namespace quir::web
