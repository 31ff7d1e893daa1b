// Arbitrary text pasted as a save code: refused with the store untouched, or accepted with a
// store the game then launches from.
#include <cstdint>
#include <string_view>

#include "core/save_code.hpp"
#include "core/world.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quir::MemoryStore store;
  quir::Random random(1);
  quir::Input input;
  quir::ScriptedAds ads;
  quir::RecordedApp app;
  quir::Platform platform{store, random, input, ads, app, quir::Settings{}};
  auto world = std::make_unique<quir::World>(platform);
  world->get<quir::Game>().money = 99;
  world->pause();
  const auto before = *store.get("SV");
  const auto outcome = quir::importSaveCode(text, *world, store);
  if (outcome.result != quir::ImportResult::Ok) {
    if (*store.get("SV") != before) __builtin_trap();
    return 0;
  }
  world = std::make_unique<quir::World>(platform);
  world->step(0.02f);
  world->pause();
  return 0;
}
