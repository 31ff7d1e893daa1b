// The platform services a component can reach besides the scene: touches, the advertising
// service and the application. Each has a headless form here; the web build brings its own.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quir {

struct Input {
  int32_t touches = 1;  // the number of fingers on the screen now
};

// Rewarded videos. The game only asks; the service reports nothing back.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool supported() const = 0;
  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool ready(std::string_view placement) const = 0;
  virtual void show(std::string_view placement) = 0;
};

// The headless service: it answers as the script says, and like a real one it has no video
// ready until some offer initialised it in this launch of the application.
class ScriptedAds : public AdService {
 public:
  bool supported() const override { return supported_; }
  void initialize(std::string_view gameId, bool testMode) override {
    initializedWith = std::string(gameId);
    testMode_ = testMode;
    initialized_ = supported_;
  }
  bool ready(std::string_view) const override { return initialized_ && ready_; }
  void show(std::string_view) override { ++shows; }
  // A new launch of the application starts with a service nobody has initialised.
  void launch() { initialized_ = false; }

  bool supported_ = true;
  bool ready_ = true;
  int32_t shows = 0;
  std::string initializedWith;
  bool testMode_ = false;

 private:
  bool initialized_ = false;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual void quit() = 0;
  virtual void openLink(std::string_view url) = 0;
};

class RecordedApp : public Application {
 public:
  void quit() override { quitRequested = true; }
  void openLink(std::string_view url) override { lastOpened = std::string(url); }
  bool quitRequested = false;
  std::string lastOpened;
};

}  // namespace quir
