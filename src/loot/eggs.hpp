// Eggs: bought (eggb1 common, eggb2 rare), placed in their incubator (egguse1, egguse2) and
// tapped down (eggat1, eggat2); a broken egg hatches the pet drawn by its last tap. eggb1 is the
// egg and pet inventory.
#pragma once
#include "core/component.hpp"
#include "core/family.hpp"
#include "loot/components.hpp"

namespace quir {

class eggb1 : public Component {
 public:
  using Component::Component;

  int32_t counteggone = 0, counteggtwo = 0;  // eggs owned, not placed
  int32_t hpeggone = 0, hpeggtwo = 0;        // hit points of the placed eggs; 0: none placed
  int32_t pet1 = 0, pet2 = 0, pet3 = 0, pet4 = 0, pet5 = 0, pet6 = 0, pet7 = 0, pet8 = 0;
  int32_t damagepet = 0;
  int32_t hppet = 0;

  Obj eggcountone, damageTextEgg;
  Obj countpet1, countpet2, countpet3, countpet4, countpet5, countpet6, countpet7, countpet8;
  Obj damagepetText, hppetText;

  void OnClick();
  void step();
};

class eggb2 : public Component {
 public:
  using Component::Component;
  Obj eggcounttwo, damageTextEggtwo;
  void OnClick();
  void step();
};

class egguse1 : public Component {
 public:
  using Component::Component;
  Obj hptext, egg1obj, batlepetsbut, sliyaniepetsbut, button5kk, button1kk;
  void OnClick();
  void step();
};

class egguse2 : public Component {
 public:
  using Component::Component;
  Obj hptext, egg2obj;
  void OnClick();
  void step();
};

// The pets, 1 to 8: their counters in eggb1 and what one adds to the team totals.
struct PetRow {
  int32_t eggb1::*count;
  Obj eggb1::*label;
  int32_t damage;
  int32_t hp;
};
inline constexpr PetRow kPets[8] = {
    {&eggb1::pet1, &eggb1::countpet1, 10, 8},  {&eggb1::pet2, &eggb1::countpet2, 8, 10},
    {&eggb1::pet3, &eggb1::countpet3, 9, 9},   {&eggb1::pet4, &eggb1::countpet4, 11, 6},
    {&eggb1::pet5, &eggb1::countpet5, 35, 30}, {&eggb1::pet6, &eggb1::countpet6, 30, 40},
    {&eggb1::pet7, &eggb1::countpet7, 32, 33}, {&eggb1::pet8, &eggb1::countpet8, 38, 30}};

// Adds one pet of kind `pet` (1..8) and its stats to the totals; other kinds are ignored.
void addPet(eggb1& e, int pet);

class Game;

// The two egg kinds: price, stock and incubator slot in eggb1, hit points when placed, and the
// first of the four pets it hatches.
struct EggKind {
  int32_t Game::*currency;
  int32_t price;
  int32_t eggb1::*stock;
  int32_t eggb1::*hp;
  int32_t placedHp;
  int firstPet;
};
extern const EggKind kEggKinds[2];
inline constexpr std::string_view kEggTargets[2] = {"eggat1", "eggat2"};

// The tap target of a placed egg and its hatching (N = 0 common, 1 rare).
class EggTargetBase : public Component {
 public:
  int32_t commoneggloot = 0;  // the pet drawn by the latest tap, 0 when none is pending
  Obj eggclick, commloot1, commloot2, commloot3, commloot4;
  void OnClick();
  void step();

 protected:
  EggTargetBase(World& w, int kind) : Component(w), kind_(kind) {}

 private:
  const Obj* picture(int32_t draw) const;
  int kind_;
};

template <>
struct Describe<eggb1> : DescribeBase<eggb1> {
  static constexpr std::string_view name = "eggb1";
  static constexpr auto record =
      makeRecord<Self>("EGG", "Eggave", QF(counteggone), QF(hpeggone), QF(pet1), QF(pet2), QF(pet3),
                       QF(pet4), QF(pet5), QF(pet6), QF(pet7), QF(pet8), QF(damagepet), QF(hppet),
                       QF(counteggtwo), QF(hpeggtwo));
  static constexpr std::array refs{QR(eggcountone), QR(damageTextEgg), QR(countpet1),
                                   QR(countpet2),   QR(countpet3),     QR(countpet4),
                                   QR(countpet5),   QR(countpet6),     QR(countpet7),
                                   QR(countpet8),   QR(damagepetText), QR(hppetText)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<eggb2> : DescribeBase<eggb2> {
  static constexpr std::string_view name = "eggb2";
  static constexpr std::array refs{QR(eggcounttwo), QR(damageTextEggtwo)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<egguse1> : DescribeBase<egguse1> {
  static constexpr std::string_view name = "egguse1";
  static constexpr std::array refs{QR(hptext),          QR(egg1obj),   QR(batlepetsbut),
                                   QR(sliyaniepetsbut), QR(button5kk), QR(button1kk)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<egguse2> : DescribeBase<egguse2> {
  static constexpr std::string_view name = "egguse2";
  static constexpr std::array refs{QR(hptext), QR(egg2obj)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<EggTarget<N>> : DescribeBase<EggTarget<N>> {
  using Self = EggTarget<N>;
  static constexpr std::string_view name = kEggTargets[N];
  static constexpr std::array fields{QF(commoneggloot)};
  static constexpr std::array refs{QR(eggclick), QR(commloot1), QR(commloot2), QR(commloot3),
                                   QR(commloot4)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
