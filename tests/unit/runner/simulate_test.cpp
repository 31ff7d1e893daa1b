// The balancing simulator: the same seed plays the same game, each policy gets further than the
// one before it, a stored game is played on from where it was and its file left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game.hpp"
#include "runner/simulate.hpp"

namespace quir {
namespace {

// Plays short simulated games and judges them by their samples, milestones and CSV text. The cases
// that play start from tenMinutes, ten simulated minutes with a sample every 30 seconds, and then
// change what they need. A Simulation takes the options, problem() says whether it accepts them,
// and run has to come before samples or milestones are read. One case first writes a real store
// file through a World and lets a simulation start from it.
SimOptions tenMinutes(std::string policy, uint64_t seed = 1) {
  SimOptions o;
  o.policy = std::move(policy);
  o.hours = 10.0 / 60;
  o.every = 30;
  o.seed = seed;
  return o;
}

std::string csvOf(const SimOptions& o) {
  Simulation sim(o);
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
  EXPECT_EQ(sim.problem(), "");
  sim.run(nullptr);
  std::ostringstream out;
  sim.writeCsv(out);
  return out.str();
}

TEST(Simulate, TheSameSeedPlaysTheSameGame) {
  const std::string first = csvOf(tenMinutes("full", 5));
  EXPECT_EQ(first, csvOf(tenMinutes("full", 5)));
  // 600 seconds at one sample per 30 make the 20, after the one at t=0.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1 + 1 + 20);  // header, t=0, samples
}

TEST(Simulate, EachPolicyGetsFurtherThanTheOneBefore) {
  Simulation idle(tenMinutes("idle")), tapper(tenMinutes("tapper")), buyer(tenMinutes("buyer")),
      full(tenMinutes("full"));
  for (Simulation* s : {&idle, &tapper, &buyer, &full}) s->run(nullptr);
  EXPECT_EQ(idle.samples().back().kills, 0);
  // the tapper's kills rise through the run (a mini-boss holds them up for a while)
  const auto& t = tapper.samples();
  for (size_t i = 1; i < t.size(); ++i) EXPECT_GE(t[i].kills, t[i - 1].kills) << i;
  // There are 21 samples, so index 10 is the state after five minutes.
  EXPECT_GT(t[t.size() / 2].kills, 0);
  EXPECT_GT(t.back().kills, t[t.size() / 2].kills);
  EXPECT_EQ(t.back().damage, 1);  // it never buys
  EXPECT_GT(buyer.samples().back().damage, 1);
  EXPECT_GT(buyer.samples().back().kills, t.back().kills);
  EXPECT_GT(full.samples().back().level, buyer.samples().back().level);
}

TEST(Simulate, MilestonesAgreeWithTheSamples) {
  Simulation sim(tenMinutes("full"));
  sim.run(nullptr);
  const auto& ms = sim.milestones();
  const auto chapter2 = std::find_if(ms.begin(), ms.end(), [](const Milestone& m) {
    // A prefix match; the space at its end keeps a "chapter 20" from matching.
    return m.what.rfind("chapter 2 ", 0) == 0;
  });
  ASSERT_NE(chapter2, ms.end());
  // Holds in both directions: no sample before the milestone is in chapter 2, and none from its
  // time on is still in chapter 1.
  for (const Sample& s : sim.samples()) EXPECT_EQ(s.chapter >= 2, s.t >= chapter2->t) << s.t;
}

TEST(Simulate, PlaysOnFromAStoreAndLeavesItsFileAlone) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quir-sim-" + std::to_string(::getpid()) + ".json"))
                               .string();
  {
    FileStore store(path);
    HeadlessPlatform host(store);
    World world(host.platform);
    world.get<Game>().level = 250;
    // The pause puts the level into the file; the block then ends, so world and store are gone
    // before the file is read.
    world.pause();
  }
  auto read = [&] {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string before = read();
  SimOptions o = tenMinutes("tapper");
  o.storePath = path;
  Simulation sim(o);
  ASSERT_EQ(sim.problem(), "");
  EXPECT_EQ(sim.samples().size(), 0u);
  sim.run(nullptr);
  // The sample at t=0 precedes any play, so it still shows the stored level.
  EXPECT_EQ(sim.samples().front().level, 250);
  EXPECT_EQ(read(), before);
  std::filesystem::remove(path);
}

TEST(Simulate, RefusesWhatItCannotPlay) {
  struct Case {
    const char* policy;
    double hours, every;
  };
  for (const Case c : {Case{"lazy", 1, 60}, Case{"full", 0, 60}, Case{"full", 1, 0},
                       Case{"full", -1, 60}}) {
    SimOptions o;
    o.policy = c.policy;
    o.hours = c.hours;
    o.every = c.every;
    EXPECT_NE(Simulation(o).problem(), "") << c.policy << " " << c.hours << " " << c.every;
  }
}

}  // namespace
}  // namespace quir
