// The balancing simulator: the same seed plays the same game, each policy gets further than the
// one before it, a stored game is played on from where it was and its file left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "runner/simulate.hpp"
#include "core/player.hpp"

namespace quir {
namespace {

// Options for a run of 600 game seconds sampled every 30, which makes 600 / 30 = 20 samples after
// the one at the start.
SimOptions tenMinutes(std::string policy, uint64_t seed = 1) {
  SimOptions o;
  o.policy = std::move(policy);
  // The 10.0 keeps this a floating-point division. 10 / 60 in integers is 0, and a run of zero
  // hours is refused.
  o.hours = 10.0 / 60;
  o.every = 30;
  o.seed = seed;
  return o;
}

// Plays a whole run and returns its CSV as one string, so two runs can be compared byte for byte.
std::string csvOf(const SimOptions& o) {
  Simulation sim(o);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
  // in a function that returns a string.
  EXPECT_EQ(sim.problem(), "");
  sim.run(nullptr);
  std::ostringstream out;
  sim.writeCsv(out);
  return out.str();
}

TEST(Simulate, TheSameSeedPlaysTheSameGame) {
  const std::string first = csvOf(tenMinutes("full", 5));
  EXPECT_EQ(first, csvOf(tenMinutes("full", 5)));
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1 + 1 + 20);  // header, t=0, samples
}

TEST(Simulate, EachPolicyGetsFurtherThanTheOneBefore) {
  // All four use the default seed 1 and the same length and interval, so the policy is the only
  // difference between them.
  Simulation idle(tenMinutes("idle")), tapper(tenMinutes("tapper")), buyer(tenMinutes("buyer")),
      full(tenMinutes("full"));
  for (Simulation* s : {&idle, &tapper, &buyer, &full}) s->run(nullptr);
  EXPECT_EQ(idle.samples().back().kills, 0);
  // the tapper's kills rise through the run (a mini-boss holds them up for a while)
  const auto& t = tapper.samples();
  // Kills may stand still between two samples but may not drop, hence GE and not GT.
  for (size_t i = 1; i < t.size(); ++i) EXPECT_GE(t[i].kills, t[i - 1].kills) << i;
  // Checking the middle and the end separately shows that the tapper kills in both halves of the
  // run and does not stall for good.
  EXPECT_GT(t[t.size() / 2].kills, 0);
  EXPECT_GT(t.back().kills, t[t.size() / 2].kills);
  EXPECT_EQ(t.back().damage, 1);  // it never buys
  EXPECT_GT(buyer.samples().back().damage, 1);
  EXPECT_GT(buyer.samples().back().kills, t.back().kills);
  // Compared by level and not by kills, so this line alone says nothing about which of the two
  // kills more.
  EXPECT_GT(full.samples().back().level, buyer.samples().back().level);
}

TEST(Simulate, MilestonesAgreeWithTheSamples) {
  Simulation sim(tenMinutes("full"));
  sim.run(nullptr);
  const auto& ms = sim.milestones();
  // rfind with position 0 only tests the start of the text. The space after the 2 keeps a name
  // such as "chapter 20" from matching.
  const auto chapter2 = std::find_if(ms.begin(), ms.end(), [](const Milestone& m) {
    return m.what.rfind("chapter 2 ", 0) == 0;
  });
  // ASSERT, because the loop below reads through this iterator and must not do so when nothing was
  // found.
  ASSERT_NE(chapter2, ms.end());
  // Holds in both directions: no sample before the milestone may already show chapter 2, and none
  // at or after it may still show chapter 1.
  for (const Sample& s : sim.samples()) EXPECT_EQ(s.chapter >= 2, s.t >= chapter2->t) << s.t;
}

TEST(Simulate, PlaysOnFromAStoreAndLeavesItsFileAlone) {
  // The process id in the name keeps test processes running side by side from using the same file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quir-sim-" + std::to_string(::getpid()) + ".json"))
                               .string();
  {
    // Writes a stored game with level 250. The inner scope ends the world, then the host, then the
    // store before the file is read, so nothing that wrote it is still alive during the
    // simulation.
    FileStore store(path);
    HeadlessPlatform host(store);
    World world(host.platform);
    player(world).level = 250;
    world.pause();
  }
  // Returns the file's full contents, so the later comparison also notices changes that would load
  // as the same game.
  auto read = [&] {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string before = read();
  SimOptions o = tenMinutes("tapper");
  o.storePath = path;
  Simulation sim(o);
  ASSERT_EQ(sim.problem(), "");
  // Building the simulation takes no sample; the first one comes with run().
  EXPECT_EQ(sim.samples().size(), 0u);
  sim.run(nullptr);
  // The first sample already has the stored level, which shows that the run started from the file
  // and not from a new game.
  EXPECT_EQ(sim.samples().front().level, 250);
  EXPECT_EQ(read(), before);
  std::filesystem::remove(path);
}

TEST(Simulate, RefusesWhatItCannotPlay) {
  struct Case {
    const char* policy;
    double hours, every;
  };
  // Each row spoils one value and leaves the others playable: an unknown policy, no hours, no
  // sampling interval, negative hours.
  for (const Case c : {Case{"lazy", 1, 60}, Case{"full", 0, 60}, Case{"full", 1, 0},
                       Case{"full", -1, 60}}) {
    SimOptions o;
    o.policy = c.policy;
    o.hours = c.hours;
    o.every = c.every;
    EXPECT_NE(Simulation(o).problem(), "") << c.policy << " " << c.hours << " " << c.every;
  }
}

// Each bound is named when a run is refused, and the bounds themselves are taken.
TEST(Simulate, RefusalsNameTheirBounds) {
  const std::string hours = "--hours must be more than 0 and at most 8760 (a year of game time)";
  const std::string every = "--every must be from 1 to 31536000 seconds (a year)";
  const std::string taps = "--taps must be from 0 to 100 a second";
  // NaN compares false with everything, so a test written as "refuse if above the maximum" would
  // let it through. It is tried for all three numbers.
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  struct Case {
    double hours, every, taps;
    std::string problem;
  };
  // Each refused row breaks a single bound, which leaves no doubt about the message to expect. The
  // last two rows are accepted and sit on the bounds: 8760 hours is 365 * 24, and 31536000 seconds
  // is 365 * 86400.
  const Case cases[] = {
      {1e30, 60, 5, hours},  {8760.5, 60, 5, hours}, {nan, 60, 5, hours},
      {inf, 60, 5, hours},   {-1, 60, 5, hours},     {1, 0.5, 5, every},
      {1, nan, 5, every},    {1, 31536001, 5, every}, {1, 1e30, 5, every},
      {1, 60, 1e17, taps},   {1, 60, 100.5, taps},   {1, 60, inf, taps},
      {1, 60, nan, taps},    {1, 60, -0.5, taps},    {8760, 1, 100, ""},
      {1e-9, 31536000, 0, ""},
  };
  for (const Case& c : cases) {
    SimOptions o;
    o.hours = c.hours;
    o.every = c.every;
    o.taps = c.taps;
    // Only built, never run: the accepted row of 8760 hours sampled every second would mean over
    // 31 million samples.
    EXPECT_EQ(Simulation(o).problem(), c.problem) << c.hours << " " << c.every << " " << c.taps;
  }
}

// The simulator plays on from a stored game; a store file that is not there is no fresh start.
TEST(Simulate, RefusesAStoreFileThatIsNotThere) {
  SimOptions o = tenMinutes("idle");
  o.storePath = (std::filesystem::temp_directory_path() /
                 ("quir-sim-missing-" + std::to_string(::getpid()) + ".json"))
                    .string();
  EXPECT_EQ(Simulation(o).problem(), "cannot read the store file " + o.storePath);
}

// The command line: a seed or a number it cannot read is refused with exit 2 before any play.
TEST(Simulate, CommandLineRefusalsExit2) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::string usage = "usage: quirendal simulate";
  // A value that can be read as a number but lies out of range gets the message of its own option,
  // even 1e400, which is too large for a double. A value with trailing letters or an option with
  // no value gets the usage text instead.
  const Case cases[] = {
      {{"--seed", "-1"}, "--seed must be a whole number from 0 to 18446744073709551615\n"},
      {{"--seed", "18446744073709551616"},
       "--seed must be a whole number from 0 to 18446744073709551615\n"},
      {{"--hours", "1e400"}, "--hours must be more than 0 and at most 8760 (a year of game time)\n"},
      {{"--taps", "1e17"}, "--taps must be from 0 to 100 a second\n"},
      {{"--every", "0"}, "--every must be from 1 to 31536000 seconds (a year)\n"},
      {{"--hours", "2h"}, usage},
      {{"--taps"}, usage},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words{"quirendal", "simulate", "--quiet"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    // Holds pointers into the strings of words, so it is filled only after the last insert;
    // growing that vector later would leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::ostringstream err, out;
    // The command writes to the global streams, so their buffers are swapped for the call. They
    // are put back before the first check, otherwise gtest's own output would land in the captured
    // text.
    std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    const int rc = simulateMain(static_cast<int>(argv.size()), argv.data());
    std::cerr.rdbuf(oldErr);
    std::cout.rdbuf(oldOut);
    EXPECT_EQ(rc, 2) << c.args[0];
    // Only the opening is compared, as the usage rows give just the start of a longer text.
    EXPECT_EQ(err.str().substr(0, c.error.size()), c.error) << c.args[0];
    EXPECT_EQ(out.str(), "") << c.args[0];
  }
}

}  // namespace
}  // namespace quir
