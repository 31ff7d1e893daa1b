// Which controls on screen would do nothing if pressed now, decided by the rules themselves: each
// press is tried on a scratch World that holds the real one's state (every counter and timer,
// the scene's shown flags and texts, the random draws, the fingers down) and stepped once, and
// the outcome is set beside the same scratch World stepped without the press. The real World is
// only read. The scratch World has services of its own: its store reads the real one and keeps
// its writes to itself until the next try, its videos and links are counted and go nowhere.
//
// A press "changes nothing" when after it and the next physics step no counter or timer, no
// object's shown state and no label's text differs from the step without it, no entry of the
// store was written differently, and no video, link or quit was asked for. The step is part of
// it because several rules only note a press and act on it in the step (a request flag the step
// clears when the price cannot be paid); it is also what the page's answer to a press judges.
// Animations and sounds are left out: a refused buy still plays its click.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/world.hpp"

namespace quir {

class PressProbe {
 public:
  // The scratch World is built at the first question, from the real World's store.
  explicit PressProbe(World& real);
  ~PressProbe();
  PressProbe(const PressProbe&) = delete;
  PressProbe& operator=(const PressProbe&) = delete;

  // For each object id, 1 when pressing it now would change nothing (or it cannot be pressed:
  // hidden, inside a hidden panel, not an object), else 0. A control the rules give no press
  // (the page's own steps and screen openers) is 0: the rules have nothing to refuse.
  void unavailable(std::span<const int32_t> ids, std::span<uint8_t> out);
  bool changesNothing(int32_t id);

 private:
  struct Services;
  void build();
  void sync();      // the scratch World := the real World, where they differ
  void restore();   // undoes one try: what it changed goes back to the real World's state
  void takeBaseline();
  bool sameAsBaseline() const;
  bool sameAsReal() const;

  World& real_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<World> scratch_;
  // Every counter and timer of both Worlds as runs of members side by side in memory (the two
  // Worlds lay their components out alike), so a copy is one memcpy a run and a comparison one
  // tight loop: both run some forty times a question.
  struct Run {
    const unsigned char* from;  // in the real World
    unsigned char* to;          // in the scratch World
    size_t bytes;
    size_t at;                  // where the run starts in base_
  };
  std::vector<Run> runs_;
  void copyCounters();  // the scratch counters := the real ones
  // The scratch World stepped without a press: its counters, and what its scene changed.
  std::vector<unsigned char> base_;
  std::vector<int32_t> baseChanged_;
  std::vector<uint8_t> baseShown_;      // parallel to baseChanged_
  std::vector<std::string> baseTexts_;  // parallel to baseChanged_ (kept, so no allocation)
  std::vector<uint8_t> baseMark_;       // by object: changed by the step without a press
};

}  // namespace quir
