// Arbitrary text pasted as a save code: refused with the store untouched, or accepted with a
// store the game then launches from. The game the code is pasted into is the same for every
// input, so its store is made once.
#include <cstdint>
#include <string_view>

#include "core/game.hpp"
#include "core/save_code.hpp"
#include "fuzz_host.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  quir::fuzz::plainSchedule(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quir::fuzz::Host& h = quir::fuzz::host();
  static const quir::fuzz::ReusedStore played = [&] {
    h.clear(1);
    quir::World& world = h.launch();
    world.get<quir::Game>().money = 99;
    world.pause();
    return h.store;
  }();
  h.clear(1);
  h.store = played;
  const auto before = *h.store.get("SV");
  const auto outcome = quir::importSaveCode(text, *h.world, h.store);  // reads only the key table
  if (outcome.result != quir::ImportResult::Ok) {
    if (*h.store.get("SV") != before) __builtin_trap();
    return 0;
  }
  quir::World& again = h.launch();
  again.step(0.02f);
  again.pause();
  return 0;
}
