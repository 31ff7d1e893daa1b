// The base of every component: the hub it lives on. A component reaches another one with
// hub.get<T>() and the platform through the hub's services.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/describe.hpp"
#include "platform/sat.hpp"
#include "platform/text.hpp"

namespace quir {

class World;

class Component {
 public:
  explicit Component(World& w) : hub(w) {}

 protected:
  friend struct Kept;  // a record or label kept by another subsystem is found from the hub

  World& hub;
};

}  // namespace quir
