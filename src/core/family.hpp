// A family of components: the family's code is written once in its base, which takes the
// member's row; each member is this thin typed shell over the base, so that every member is a
// component type of its own (hub.get<hate3>(), its own Describe) without a line of its own code.
//
//   class WearButtonBase : public Component { ... protected: WearButtonBase(World&, int row); };
//   template <int Row> using WearButton = FamilyMember<WearButtonBase, Row>;
//   using hate3 = WearButton<1>;
#pragma once

namespace quir {

class World;

template <class Base, int Row>
class FamilyMember final : public Base {
 public:
  explicit FamilyMember(World& w) : Base(w, Row) {}
};

}  // namespace quir
