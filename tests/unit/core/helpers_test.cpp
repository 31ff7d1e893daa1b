// The test helpers themselves: a mistyped name fails the test on the line that wrote it, never
// passes quietly (a press of no object used to do nothing at all).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "world_fixture.hpp"

namespace quir {
namespace {

// Each use notes its own line, then calls the helper on that same line (kept so by hand).
struct Case {
  const char* what;
  std::function<void(WorldFixture&, int&)> use;
};
// clang-format off
const Case kCases[] = {
    {"no_such_object", [](WorldFixture& f, int& l) { l = __LINE__; f.press("no_such_object"); }},
    {"no_such_panel", [](WorldFixture& f, int& l) { l = __LINE__; reveal(f, "no_such_panel"); }},
    {"no_such_label", [](WorldFixture& f, int& l) { l = __LINE__; visible(f, "no_such_label"); }},
    {"Game.no_such_counter",
     [](WorldFixture& f, int& l) { l = __LINE__; counter(f, "Game.no_such_counter"); }},
    {"Game.no_such_ref",
     [](WorldFixture& f, int& l) { l = __LINE__; shown(f, "Game.no_such_ref"); }},
    {"Game.NoSuchHandler",
     [](WorldFixture& f, int& l) { l = __LINE__; call(f, "Game.NoSuchHandler"); }},
};
// clang-format on

class UnknownName : public ::testing::TestWithParam<Case> {};

TEST_P(UnknownName, AnUnknownNameFailsOnTheCallersLine) {
  const Case& c = GetParam();
  WorldFixture f;
  ::testing::TestPartResultArray failures;
  int line = 0;
  std::string thrown;
  {
    ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    try {
      c.use(f, line);
    } catch (const std::runtime_error& e) {
      thrown = e.what();
    }
  }
  EXPECT_NE(thrown.find(c.what), std::string::npos) << "the test ends there: " << thrown;
  ASSERT_EQ(failures.size(), 1);
  const ::testing::TestPartResult& r = failures.GetTestPartResult(0);
  EXPECT_TRUE(r.nonfatally_failed());
  EXPECT_NE(std::string(r.message()).find(c.what), std::string::npos) << r.message();
  EXPECT_EQ(r.line_number(), line) << "the failure names the caller's line";
  EXPECT_NE(std::string(r.file_name()).find("helpers_test.cpp"), std::string::npos);
}

// "Game.no_such_counter" is named Game_no_such_counter.
INSTANTIATE_TEST_SUITE_P(Helpers, UnknownName, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return caseName(row.param.what); });

}  // namespace
}  // namespace quir
