// The balancing simulator: plays the game headless for hours of game time under a player policy,
// only by pressing the scene's controls (through the World's own press) and stepping the World,
// and records a time series and the moments of its milestones.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {

struct SimOptions {
  std::string policy = "full";
  double hours = 1.0;
  double taps = 5.0;        // taps a second, for the policies that tap
  uint64_t seed = 1;
  std::string storePath;    // empty: a fresh store; the file is read, never written
  bool videos = false;      // the full policy also watches rewarded videos
  double every = 60.0;      // seconds of game time between two samples
};

struct Sample {
  double t;  // seconds of game time
  int32_t level, chapter, charLevel, damage, dps, vella, crystals;
  int64_t kills;
  int32_t bosses, quest, story;
};

struct Milestone {
  double t;
  std::string what;
};

class Simulation {
 public:
  // problem() is non-empty when the options cannot be played (an unknown policy, ...).
  explicit Simulation(const SimOptions& options);
  ~Simulation();
  const std::string& problem() const { return problem_; }

  // Plays the whole run; a progress bar goes to `progress` when given.
  void run(std::ostream* progress);

  const std::vector<Sample>& samples() const { return samples_; }
  const std::vector<Milestone>& milestones() const { return milestones_; }
  World& world() { return *world_; }

  void writeCsv(std::ostream& out) const;
  void writeMilestones(std::ostream& out) const;
  void writeChart(std::ostream& out) const;

 private:
  struct Control;
  struct Purchase;
  struct Tracker;
  bool press(const Control& c);
  void tap();
  void act();
  void buy();
  void observe();
  Sample sample() const;

  SimOptions options_;
  std::string problem_;
  int rank_ = 0;  // the policy's place in the table: each includes what the ones before it do
  bool tapping_ = false, buying_ = false;
  HeadlessPlatform host_;
  std::unique_ptr<World> world_;
  std::vector<Control> taps_, actions_;
  std::vector<int32_t> fightPanels_;
  std::vector<Purchase> purchases_;
  std::unique_ptr<Tracker> tracker_;
  double t_ = 0;
  std::vector<Sample> samples_;
  std::vector<Milestone> milestones_;
};

// quirendal simulate [options]: the command line of the simulator.
int simulateMain(int argc, char** argv);

}  // namespace quir
