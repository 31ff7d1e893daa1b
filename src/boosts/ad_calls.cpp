/*
 * Thin calls onto the World's ad service; the result of showVideo tells an offer whether to go on
 * with its reward or do nothing.
 */
#include "boosts/ad_calls.hpp"

#include "core/world.hpp"

namespace quir {

namespace {
constexpr std::string_view kVideo = "rewardedVideo";  // the only placement
}  // namespace

void initAds(World& hub, AdId id) {
  AdService& ads = hub.ads();
  if (!ads.supported()) return;
  const auto& ids = hub.settings().ads;
  ads.initialize(id == AdId::First ? ids.firstGameId : ids.secondGameId, false);
}

bool showVideo(World& hub) {
  AdService& ads = hub.ads();
  if (!ads.ready(kVideo)) return false;
  ads.show(kVideo);
  return true;
}

}  // namespace quir
