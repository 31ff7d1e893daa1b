// The wear buttons of hats 2 to 6 (hate2 .. hate6) and pods 2 to 6 (pod2 .. pod6): one family.
// A button wears its kind through its wardrobe (hate1 keeps the hats, pod1 the pods), showing the
// button's picture; the wardrobe refuses a kind the player does not own. The take-off buttons
// (hate7, pod7) are a second family: each clears what its wardrobe keeper wears.
#pragma once
#include <array>
#include <string_view>

#include "core/component.hpp"
#include "core/family.hpp"
#include "equipment/components.hpp"

namespace quir {

// Wears `kind` from the wardrobe when it is owned, showing `picture`.
using WearFn = void (*)(World& w, int kind, const Obj& picture);
void wearHat(World& w, int kind, const Obj& picture);  // hate1::wear
void wearPod(World& w, int kind, const Obj& picture);  // pod1::wear
// Takes off whatever is worn and marks the take-off choice.
using TakeOffFn = void (*)(World& w);
void takeOffHat(World& w);
void takeOffPod(World& w);

// Every pod button's picture is a reference named equiphat2.
struct WearButtonRow {
  std::string_view component, picture;
  int kind;
  WearFn wear;
};
inline constexpr std::array<WearButtonRow, 10> kWearButtons{{
    {"hate2", "equiphat2", 2, wearHat},
    {"hate3", "equiphat3", 3, wearHat},
    {"hate4", "equiphat4", 4, wearHat},
    {"hate5", "equiphat5", 5, wearHat},
    {"hate6", "equiphat6", 6, wearHat},
    {"pod2", "equiphat2", 2, wearPod},
    {"pod3", "equiphat2", 3, wearPod},
    {"pod4", "equiphat2", 4, wearPod},
    {"pod5", "equiphat2", 5, wearPod},
    {"pod6", "equiphat2", 6, wearPod},
}};

class WearButtonBase : public Component {
 public:
  Obj picture;
  void OnClick() {
    const WearButtonRow& r = kWearButtons[static_cast<size_t>(row_)];
    r.wear(hub, r.kind, picture);
  }

 protected:
  WearButtonBase(World& w, int row) : Component(w), row_(row) {}

 private:
  int row_;
};
template <int Row>
struct Describe<WearButton<Row>> : DescribeBase<WearButton<Row>> {
  using Self = WearButton<Row>;
  static constexpr std::string_view name = kWearButtons[Row].component;
  static constexpr std::array refs{ref<Self>(kWearButtons[Row].picture, &Self::picture)};
  static constexpr std::array handlers{QH(OnClick)};
};

struct TakeOffButtonRow {
  std::string_view component;
  TakeOffFn takeOff;
};
inline constexpr std::array<TakeOffButtonRow, 2> kTakeOffButtons{{
    {"hate7", takeOffHat},
    {"pod7", takeOffPod},
}};

class TakeOffButtonBase : public Component {
 public:
  void OnClick() { kTakeOffButtons[static_cast<size_t>(row_)].takeOff(hub); }

 protected:
  TakeOffButtonBase(World& w, int row) : Component(w), row_(row) {}

 private:
  int row_;
};
template <int Row>
struct Describe<TakeOffButton<Row>> : DescribeBase<TakeOffButton<Row>> {
  using Self = TakeOffButton<Row>;
  static constexpr std::string_view name = kTakeOffButtons[Row].component;
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
