// Pets: merging two common pets into a rare one (x2com1 .. x2com4), equipping one pet
// (petU1 .. petU8, petU1 also keeps the equipment state and its display) and unequipping (petUoff).
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "loot/components.hpp"

namespace quir {

// The four merge buttons, one per common pet.
struct MergeRow {
  std::string_view component;
  std::string_view panel;
  int pet;
};
inline constexpr MergeRow kMerges[4] = {
    {"x2com1", "up1", 1}, {"x2com2", "up2", 2}, {"x2com3", "up3", 3}, {"x2com4", "up4", 4}};

class PetMergeBase : public Component {
 public:
  int32_t randomsoed = 0;   // the merge draw
  int32_t randomgreen = 0;  // the rare pet draw
  Obj panel;                // the merge offer of this pet
  void OnClick();
  void OpenPanel() { panel.show(); }

 protected:
  PetMergeBase(World& w, int n) : Component(w), merge_(n) {}

 private:
  int merge_;
};

class petU1 : public Component {
 public:
  using Component::Component;

  int32_t petact1 = 0, petact2 = 0, petact3 = 0, petact4 = 0, petact5 = 0, petact6 = 0, petact7 = 0,
          petact8 = 0;   // 1 for the equipped pet
  int32_t nonequip = 0;  // 1 after an unequip, until an equipped pet is shown again

  Obj petact1ok, petact2ok, petact3ok, petact4ok, petact5ok, petact6ok, petact7ok, petact8ok;
  Obj petanimone, petanimone2, petanimone3, petanimone4, petanimone5, petanimone6, petanimone7,
      petanimone8;
  Obj petpanel;

  void OnClick();
  void OpenPanel();
  void step();

  // Makes pet `pet` (1..8) the equipped one when the player owns it; true when it did.
  bool equip(int pet);
};

// The equip buttons of pets 2 to 8.
inline constexpr std::array<std::string_view, 7> kEquipNames{"petU2", "petU3", "petU4", "petU5",
                                                             "petU6", "petU7", "petU8"};
class PetEquipBase : public Component {
 public:
  Obj petpanel;
  void OnClick();

 protected:
  PetEquipBase(World& w, int pet) : Component(w), pet_(pet) {}

 private:
  int pet_;  // 2 to 8
};

class petUoff : public Component {
 public:
  using Component::Component;
  Obj petpanel;
  void OnClick();
};

template <int N>
struct Describe<PetMerge<N>> : DescribeBase<PetMerge<N>> {
  using Self = PetMerge<N>;
  static constexpr std::string_view name = kMerges[N].component;
  static constexpr std::array fields{QF(randomsoed), QF(randomgreen)};
  static constexpr std::array refs{ref<Self>(kMerges[N].panel, &Self::panel)};
  static constexpr std::array handlers{QH(OnClick), QH(OpenPanel)};
};

template <>
struct Describe<petU1> : DescribeBase<petU1> {
  static constexpr std::string_view name = "petU1";
  static constexpr auto record =
      makeRecord<Self>("PET", "Petave", QF(petact1), QF(petact2), QF(petact3), QF(petact4),
                       QF(petact5), QF(petact6), QF(petact7), QF(petact8), QF(nonequip));
  static constexpr std::array refs{
      QR(petact1ok),   QR(petact2ok),   QR(petact3ok),   QR(petact4ok),   QR(petact5ok),
      QR(petact6ok),   QR(petact7ok),   QR(petact8ok),   QR(petanimone),  QR(petanimone2),
      QR(petanimone3), QR(petanimone4), QR(petanimone5), QR(petanimone6), QR(petanimone7),
      QR(petanimone8), QR(petpanel)};
  static constexpr std::array handlers{QH(OnClick), QH(OpenPanel)};
};

template <int K>
struct Describe<PetEquip<K>> : DescribeBase<PetEquip<K>> {
  using Self = PetEquip<K>;
  static constexpr std::string_view name = kEquipNames[K - 2];
  static constexpr std::array refs{QR(petpanel)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<petUoff> : DescribeBase<petUoff> {
  static constexpr std::string_view name = "petUoff";
  static constexpr std::array refs{QR(petpanel)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
