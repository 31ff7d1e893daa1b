// A family of components: the family's code is written once in its base, which takes the
// member's row; each member is this thin typed shell over the base, so that every member is a
// component type of its own (hub.get<hate3>(), its own Describe) without a line of its own code.
//
//   class HatButtonBase : public Component { ... protected: HatButtonBase(World&, int kind); };
//   template <int K> using HatButton = FamilyMember<HatButtonBase, K>;
//   using hate3 = HatButton<3>;
#pragma once

namespace quir {

class World;

template <class Base, int Row>
class FamilyMember final : public Base {
 public:
  explicit FamilyMember(World& w) : Base(w, Row) {}
};

}  // namespace quir
