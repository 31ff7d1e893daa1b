// Deployment settings: what differs between a test run, a store build and a private build.
#pragma once
#include <string>
#include <string_view>

namespace quir {

struct Settings {
  float physicsStep = 0.02f;
  struct {
    std::string money = "K71T5N4";
    std::string dragon = "R48M205";
    std::string crystals = "P7364";
  } promoCodes;
  int32_t hiddenGrantAmount = 777;
  struct {
    bool supported = true;
    std::string firstGameId = "0000001";
    std::string secondGameId = "0000002";
  } ads;
  std::string communityUrl = "https://vk.com/";
};

// Reads a settings JSON object over the defaults; members absent keep their defaults. Returns
// false with a reason when the text is not a JSON object or a member has the wrong type.
bool parseSettings(std::string_view text, Settings& out, std::string& problem);

}  // namespace quir
