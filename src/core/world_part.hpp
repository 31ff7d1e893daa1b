// A subsystem's part of the World: what the World does with that subsystem's components. Each
// subsystem's world_part.cpp builds its part from core/world_parts.hpp with its own headers only,
// so touching one component's header rebuilds its subsystem's part and not the whole World.
#pragma once
#include <string>
#include <vector>

#include "core/world.hpp"
#include "platform/json_record.hpp"

namespace quir {

struct WorldPart {
  size_t count;  // components, each taking one slot of the World from the part's first
  void* (*create)(World& w, void** slots);
  void (*destroy)(void* self);
  void (*rebuild)(void* self, World& w);  // each component built again in its own place
  void (*describe)(void* self, std::vector<ComponentInfo>& infos);
  void (*load)(void* self, PrefStore& store, RecordReader& r, std::vector<std::string>& warnings);
  void (*setup)(void* self);
  void (*step)(void* self);
  void (*store)(void* self, PrefStore& store, RecordWriter& w);
};

// Defined once for each subsystem's list, by its world_part.cpp.
template <class List>
const WorldPart& partOf();

}  // namespace quir
