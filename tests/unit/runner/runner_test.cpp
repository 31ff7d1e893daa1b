// The runner's printed answers, as scripts and their readers see them.
#include <gtest/gtest.h>

#include <sstream>

#include "runner/runner.hpp"

namespace quir {
namespace {

TEST(Runner, GetPrintsFloatsInShortestForm) {
  std::ostringstream out, err;
  Runner r({}, out, err);
  std::istringstream script(
      "set passivedamage.damage_sec 4\n"
      "set adthree.timeStart2 1500\n"
      "get adthree.timeStart2\n"
      "set adthree.timeStart2 10\n"
      "get adthree.timeStart2\n"
      "set adthree.timeStart2 0.02\n"
      "get adthree.timeStart2\n"
      "get passivedamage.damage_sec\n");
  EXPECT_EQ(r.runScript(script), 0) << err.str();
  EXPECT_EQ(out.str(),
            "adthree.timeStart2 = 1500\n"
            "adthree.timeStart2 = 10\n"
            "adthree.timeStart2 = 0.02\n"
            "passivedamage.damage_sec = 4\n");
}

}  // namespace
}  // namespace quir
