// What a launch costs the game itself: the scene's files parsed, the first World of a process
// (the scene parsed and its binding to the components planned, both once a process, then the
// World built from an empty store), and a World built again once those are done.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/world.hpp"
#include "platform/headless.hpp"
#include "platform/scene_source.hpp"

namespace quir {
namespace {

double gFirstWorldMicros = 0;

// Timed in main, before anything else of the process touched the scene.
void BM_FirstWorld(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.counters["first_world_us"] = gFirstWorldMicros;
}
BENCHMARK(BM_FirstWorld)->Iterations(1);

void BM_SceneSource(benchmark::State& state) {
  size_t objects = 0;
  for (auto _ : state) {
    const SceneSource s = loadSceneSource();
    objects = s.objects.size();
    benchmark::DoNotOptimize(objects);
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_SceneSource)->Unit(benchmark::kMicrosecond);

// A fresh visit's World once the scene and the plan exist: the components made, bound, loaded
// from an empty store and set up.
void BM_WorldOnEmptyStore(benchmark::State& state) {
  HeadlessPlatform host{7};
  for (auto _ : state) {
    auto w = std::make_unique<World>(host.platform);
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_WorldOnEmptyStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quir

int main(int argc, char** argv) {
  {
    quir::HeadlessPlatform host{7};
    const auto t0 = std::chrono::steady_clock::now();
    quir::World w(host.platform);
    const auto t1 = std::chrono::steady_clock::now();
    quir::gFirstWorldMicros = std::chrono::duration<double, std::micro>(t1 - t0).count();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
