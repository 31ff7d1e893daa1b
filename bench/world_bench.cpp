// Replacing the global allocator is the point of this file.
// One physics step of the whole world (fresh and mid-game), a full store pass and a full load.
// The allocation counter shows that a step that changes nothing allocates nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "core/press_probe.hpp"
#include "core/world.hpp"
#include "heroes/premium_heroes.hpp"
#include "platform/headless.hpp"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quir {
namespace {

struct Game_ {
  HeadlessPlatform host{7};
  std::unique_ptr<World> world = std::make_unique<World>(host.platform);

  // A player some hours in: levels, money, damage per second, a few heroes and items.
  void midGame() {
    Player& g = player(*world);
    g.level = 740;
    g.glawa = 8;
    g.sotka = 800;
    g.okactive = 1;
    g.money = 12'500'000;
    g.crystall = 4200;
    g.damage = 52'000;
    g.score = 60'000;
    g.langCheck = 1;
    g.language = 101;
    premiumOwned(*world, PremiumVardun) = premiumOwned(*world, PremiumPimsy) =
        premiumOwned(*world, PremiumHalvra) = 1;
    hatOwned(*world, 1) = podOwned(*world, 1) = 1;
    world->get<passivedamage>().damage_sec = 9'000;
    for (int i = 0; i < 200; ++i) world->step(0.02f);  // grants handed out, labels settled
    world->scene().clearJournal();
  }
};

void BM_StepFresh(benchmark::State& state) {
  Game_ g;
  for (auto _ : state) {
    g.world->step(0.02f);
    g.world->scene().clearJournal();
  }
}
BENCHMARK(BM_StepFresh);

void BM_StepMidGame(benchmark::State& state) {
  Game_ g;
  g.midGame();
  for (auto _ : state) {
    g.world->step(0.02f);
    g.world->scene().clearJournal();
  }
  // Seconds of game time simulated per second of wall-clock time (a day is 86400).
  state.counters["game_s_per_s"] = benchmark::Counter(
      0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepMidGame);

// A step in which no enemy dies and no counter moves: it must not touch the heap.
void BM_StepIdleAllocations(benchmark::State& state) {
  Game_ g;
  g.midGame();
  player(*g.world).damage = 0;
  g.world->get<passivedamage>().damage_sec = 0;
  player(*g.world).score = 1'000'000;
  for (int i = 0; i < 100; ++i) g.world->step(0.02f);
  g.world->scene().clearJournal();
  const long before = gAllocations.load();
  long steps = 0;
  for (auto _ : state) {
    g.world->step(0.02f);
    g.world->scene().clearJournal();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(steps ? steps : 1);
}
BENCHMARK(BM_StepIdleAllocations);

void BM_StorePass(benchmark::State& state) {
  Game_ g;
  g.midGame();
  for (auto _ : state) g.world->pause();
}
BENCHMARK(BM_StorePass);

void BM_LoadPass(benchmark::State& state) {
  Game_ g;
  g.midGame();
  g.world->pause();
  for (auto _ : state) {
    auto w = std::make_unique<World>(g.host.platform);
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_LoadPass);

// The page asks a few times a second which of the controls on screen would change nothing: the
// shop's twenty, in a fresh game at 2 vella (nearly all refused) and mid-game (nearly all taken).
void BM_ProbeShop20(benchmark::State& state) {
  Game_ g;
  if (state.range(0) == 0) {
    player(*g.world).money = 2;
    for (int i = 0; i < 200; ++i) g.world->step(0.02f);
  } else {
    g.midGame();
  }
  std::vector<int32_t> ids;
  for (int i = 1; i <= 19; ++i)
    ids.push_back(g.world->scene().find("shop_buy_" + std::to_string(i)));
  ids.push_back(g.world->scene().find("shop_ability_buy_1"));
  std::vector<uint8_t> out(ids.size());
  PressProbe probe(*g.world);
  probe.unavailable(ids, out);  // the scratch World is built at the first question
  const long before = gAllocations.load();
  long probes = 0;
  for (auto _ : state) {
    probe.unavailable(ids, out);
    benchmark::DoNotOptimize(out.data());
    ++probes;
  }
  long refused = 0;
  for (const uint8_t u : out) refused += u;
  state.counters["refused"] = static_cast<double>(refused);
  state.counters["allocs_per_probe"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(probes ? probes : 1);
}
BENCHMARK(BM_ProbeShop20)->ArgName("midgame")->Arg(0)->Arg(1);

}  // namespace
}  // namespace quir

BENCHMARK_MAIN();
