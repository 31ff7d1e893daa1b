// The deployment's settings: each member within its sane range is taken, one outside keeps its
// default with one warning naming it, one of the wrong type refuses the file.
#include <gtest/gtest.h>

#include <functional>

#include "platform/settings.hpp"

namespace quir {
namespace {

TEST(Settings, EachMemberIsTakenWithinItsRangeAndWarnedOfOutside) {
  const Settings d;
  struct Case {
    std::string text;
    bool taken;  // false: the default stays, with one warning
    std::function<bool(const Settings&)> holds;
  };
  const auto step = [](float v) { return [v](const Settings& s) { return s.physicsStep == v; }; };
  const auto grant = [](int32_t v) { return [v](const Settings& s) { return s.hiddenGrantAmount == v; }; };
  const auto url = [](std::string v) { return [v](const Settings& s) { return s.communityUrl == v; }; };
  const auto firstId = [](std::string v) { return [v](const Settings& s) { return s.ads.firstGameId == v; }; };
  const auto money = [](std::string v) { return [v](const Settings& s) { return s.promoCodes.money == v; }; };
  const Case cases[] = {
      {R"({"physicsStep": 0.005})", true, step(0.005f)},
      {R"({"physicsStep": 0.1})", true, step(0.1f)},
      {R"({"physicsStep": 0.00001})", false, step(d.physicsStep)},
      {R"({"physicsStep": 1e-300})", false, step(d.physicsStep)},
      {R"({"physicsStep": 0.5})", false, step(d.physicsStep)},
      {R"({"physicsStep": -0.02})", false, step(d.physicsStep)},
      {R"({"hiddenGrantAmount": 1})", true, grant(1)},
      {R"({"hiddenGrantAmount": 2147483647})", true, grant(2147483647)},
      {R"({"hiddenGrantAmount": 0})", false, grant(d.hiddenGrantAmount)},
      {R"({"hiddenGrantAmount": -5})", false, grant(d.hiddenGrantAmount)},
      {R"({"ads": {"firstGameId": "1234567"}})", true, firstId("1234567")},
      {R"({"ads": {"firstGameId": "123456"}})", false, firstId(d.ads.firstGameId)},
      {R"({"ads": {"firstGameId": "12345678"}})", false, firstId(d.ads.firstGameId)},
      {R"({"ads": {"firstGameId": "12a4567"}})", false, firstId(d.ads.firstGameId)},
      {R"({"communityUrl": "https://example.org/q"})", true, url("https://example.org/q")},
      {R"({"communityUrl": "HTTP://example.org/"})", true, url("HTTP://example.org/")},
      {R"({"communityUrl": ""})", true, url("")},  // no community page
      {R"j({"communityUrl": "javascript:alert(1)"})j", false, url(d.communityUrl)},
      {R"({"communityUrl": "file:///etc/passwd"})", false, url(d.communityUrl)},
      {R"({"communityUrl": "https://a b/"})", false, url(d.communityUrl)},
      {R"({"promoCodes": {"money": "Дракон-24"}})", true, money("Дракон-24")},
      {R"({"promoCodes": {"money": ""}})", true, money("")},  // switched off
      {"{\"promoCodes\": {\"money\": \"" + std::string(64, 'A') + "\"}}", true, money(std::string(64, 'A'))},
      {"{\"promoCodes\": {\"money\": \"" + std::string(65, 'A') + "\"}}", false, money(d.promoCodes.money)},
  };
  for (const Case& c : cases) {
    Settings s;
    std::string problem;
    std::vector<std::string> warnings;
    ASSERT_TRUE(parseSettings(c.text, s, problem, &warnings)) << c.text << ": " << problem;
    EXPECT_TRUE(c.holds(s)) << c.text;
    EXPECT_EQ(warnings.size(), c.taken ? 0u : 1u) << c.text;
  }
}

TEST(Settings, AMemberOfTheWrongTypeRefusesTheFileWithAReason) {
  for (const char* text : {"", "[]", R"({"physicsStep": "fast"})", R"({"hiddenGrantAmount": 7.5})",
                           R"({"ads": {"firstGameId": 1234567}})", R"({"communityUrl": 5})",
                           R"({"promoCodes": ["K71T5N4"]})"}) {
    Settings s;
    s.hiddenGrantAmount = 5;
    std::string problem;
    EXPECT_FALSE(parseSettings(text, s, problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
    EXPECT_EQ(s.hiddenGrantAmount, 5) << "nothing of a refused file is taken: " << text;
  }
}

}  // namespace
}  // namespace quir
