// The services a run of the game stands on; they outlive a World (a restart keeps the store).
#pragma once
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"
#include "platform/store.hpp"

namespace quir {

struct Platform {
  PrefStore& store;
  Random& random;
  Input& input;
  AdService& ads;
  Application& app;
  Settings settings;
};

}  // namespace quir
