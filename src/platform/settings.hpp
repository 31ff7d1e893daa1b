// Deployment settings: what differs between a test run, a store build and a private build.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
// false with a reason when the text is not a JSON object or a member has the wrong type. A member
// of the right type outside its sane range keeps its default, with one line in warnings (when
// given) naming it: physicsStep 0.005 to 0.1 s, hiddenGrantAmount at least 1, promo codes up to
// kMaxPromoCode characters (an input field holds no more), game ids of seven digits, communityUrl
// empty (no link) or http/https.
inline constexpr size_t kMaxPromoCode = 64;
bool parseSettings(std::string_view text, Settings& out, std::string& problem,
                   std::vector<std::string>* warnings = nullptr);

}  // namespace quir
