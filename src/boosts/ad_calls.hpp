// How every offer talks to the rewarded-video service: initialise it once before the first step
// with one of the two game identifiers of the settings, and for a press ask whether a video of
// the one placement is ready and show it. The service reports nothing back.
#pragma once

namespace quir {

class World;

enum class AdId { First, Second };

// Does nothing where the service is not supported; the offers then never find a video ready.
void initAds(World& hub, AdId id);
// True when a video of the placement "rewardedVideo" was ready and has been asked to show.
bool showVideo(World& hub);

}  // namespace quir
