#include "bosses/bossslos.hpp"

#include "core/world.hpp"

namespace quir {

void bossslos::OnClick() { slos = 1; }

void bossslos2::OnClick() { hub.get<bossslos>().slos = 0; }

// Any other difficulty value leaves the captions as they are.
void bossslos::step() {
  if (slos != 0 && slos != 1) return;
  const bool normal = slos == 0;
  for (const Obj* o : {&bosshptoxicText, &bosshptoxicText2, &textenergybossold, &textenergyboss2old})
    o->setActive(normal);
  for (const Obj* o : {&bosshptoxic_hardText, &bosshptoxic_hardText2, &textenergyboss, &textenergyboss2})
    o->setActive(!normal);
}

}  // namespace quir
