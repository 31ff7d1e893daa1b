// The browser's side of the platform interfaces: the preference store in localStorage, the
// test-mode advertising service drawn as an overlay, and the application's quit and links. The
// page (host.js) does the browser work; these classes only decide what to ask of it.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.hpp"
#include "platform/store.hpp"

namespace quir::web {

// What the browser is asked to write, and what it still owes. A store pass goes out as one batch.
// A write outside a pass (the player's name) goes out at once; if the browser refuses it, it is
// kept and goes out again with the next pass's batch (a later write of the same key replaces it),
// until a batch is taken. Once everything refused has been written, the page is told "saved
// after all". Kept apart from localStorage so that the rules can be tried without a browser.
class WriteQueue {
 public:
  // A key with its text, or with nothing for a removal.
  using Entry = std::pair<std::string, std::optional<std::string>>;
  // Writes one batch; false when the browser refused it (and undid whatever it had written).
  using Writer = std::function<bool(const std::vector<Entry>&)>;

  explicit WriteQueue(Writer writer) : writer_(std::move(writer)) {}

  void beginPass() { inPass_ = true; }
  bool inPass() const { return inPass_; }
  void set(std::string_view key, std::optional<std::string> text) {
    if (!inPass_) {
      writeAlone(key, std::move(text));
      return;
    }
    // The batch holds each key once, as its last change: a removal then a set (a save code's
    // import) writes the text.
    drop(staged_, key);
    staged_.emplace_back(std::string(key), std::move(text));
  }
  // Ends the pass: its batch with every write still owed (the pass's own change of a key wins).
  void commit() {
    inPass_ = false;
    std::vector<Entry> batch = staged_;
    for (const Entry& e : owed_)
      if (!has(staged_, e.first)) batch.push_back(e);
    staged_.clear();
    if (batch.empty()) return;
    if (!writer_(batch)) {
      refused();
      return;
    }
    owed_.clear();
    if (behind_) savedAfterAll_ = true;
    behind_ = false;
  }
  // Whether a write since the last call was refused.
  bool takeWriteFailure() { return std::exchange(failed_, false); }
  // Whether everything refused has since been written (once per recovery).
  bool takeSavedAfterAll() { return std::exchange(savedAfterAll_, false); }
  // Writes refused outside a pass and not written since.
  const std::vector<Entry>& owed() const { return owed_; }

 private:
  static bool has(const std::vector<Entry>& list, std::string_view key) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.first == key; });
  }
  static void drop(std::vector<Entry>& list, std::string_view key) {
    std::erase_if(list, [&](const Entry& e) { return e.first == key; });
  }
  void writeAlone(std::string_view key, std::optional<std::string> text) {
    std::vector<Entry> one{{std::string(key), std::move(text)}};
    drop(owed_, key);
    if (writer_(one)) return;
    owed_.push_back(std::move(one.front()));
    refused();
  }
  void refused() {
    failed_ = true;
    behind_ = true;
  }

  Writer writer_;
  bool inPass_ = false;
  bool failed_ = false;
  bool behind_ = false;  // a refused write has not been made good yet
  bool savedAfterAll_ = false;
  std::vector<Entry> staged_;
  std::vector<Entry> owed_;
};

// Entries live in localStorage under a key prefix. The session keeps a copy of every entry, so a
// store that cannot be written (full, or refused by the browser) still serves the game that runs:
// the page warns and play goes on. A store pass is written as one batch: if any entry of it fails,
// the batch is undone, so the stored game stays the last complete pass instead of a mix of two.
// Writes outside a pass and what the browser still owes: WriteQueue.
class LocalStore : public MemoryStore {
 public:
  LocalStore();
  void set(std::string_view key, std::string_view text) override;
  void remove(std::string_view key) override;
  void commit() override;
  void beginPass() { queue_.beginPass(); }
  // Whether a write since the last call was refused by the browser (and so undone there).
  bool takeWriteFailure() { return queue_.takeWriteFailure(); }
  // The session's copy of every entry, and putting it back without a write: after the browser
  // refused a batch and undid it, the copy follows localStorage again.
  std::map<std::string, std::string, std::less<>> copy() const { return entries_; }
  void restoreCopy(std::map<std::string, std::string, std::less<>> entries) {
    entries_ = std::move(entries);
  }

 private:
  WriteQueue queue_;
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
