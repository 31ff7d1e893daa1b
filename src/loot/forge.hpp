// The forge: two consumables brewed from masks, mushrooms and pearls (craft1, craft2), three hats
// or pods merged into one of the next kind (craft3, craft4, craft6, craft7), the one-time crown
// (craft8), arming a clover for the casino (useclever) and the free gem offer (freedovogem).
#pragma once
#include "core/component.hpp"
#include "core/family.hpp"
#include "loot/components.hpp"

namespace quir {

class Game;

// The consumable recipes.
struct RecipeRow {
  int32_t masks, mushrooms, pearls;
  int32_t Game::*product;
};
extern const RecipeRow kRecipes[2];
struct RecipeShow {
  std::string_view component;
  bool brews;  // plays the potion's brewing animation
};
inline constexpr RecipeShow kRecipeShows[2] = {{"craft1", true}, {"craft2", false}};

class RecipeBase : public Component {
 public:
  Obj craftitem1anim;  // the potion's brewing animation (craft1 only)
  void OnClick();

 protected:
  RecipeBase(World& w, int n) : Component(w), recipe_(n) {}

 private:
  int recipe_;
};

// The four merges of three items into one of the next kind.
inline constexpr std::string_view kForgeMergeNames[4] = {"craft3", "craft4", "craft6", "craft7"};
class ForgeMergeBase : public Component {
 public:
  void OnClick();

 protected:
  ForgeMergeBase(World& w, int n) : Component(w), merge_(n) {}

 private:
  int merge_;
};

// A forge button without a recipe: it only holds its picture.
class craft5 : public Component {
 public:
  using Component::Component;
  Obj crafthorns;
};

class craft8 : public Component {
 public:
  using Component::Component;
  Obj craftbutton;
  void OnClick();
  void step();
};

class useclever : public Component {
 public:
  using Component::Component;
  int32_t usecraft = 0;  // 1 while a clover is armed for the casino
  Obj buttonclever;
  void OnClick();
};

class freedovogem : public Component {
 public:
  using Component::Component;
  void OnClick();
};
// Whether the free gem offer was taken: the dragon's record keeps the flag, and the bosses
// answer for it (bosses/upcalls.cpp), so that the forge needs nothing of theirs.
int32_t& freeGemOfferTaken(World& w);

template <int N>
struct Describe<Recipe<N>> : DescribeBase<Recipe<N>> {
  using Self = Recipe<N>;
  static constexpr std::string_view name = kRecipeShows[N].component;
  static constexpr auto refs = [] {
    if constexpr (kRecipeShows[N].brews)
      return std::array{QR(craftitem1anim)};
    else
      return std::array<Ref<Self>, 0>{};
  }();
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<ForgeMerge<N>> : DescribeBase<ForgeMerge<N>> {
  using Self = ForgeMerge<N>;
  static constexpr std::string_view name = kForgeMergeNames[N];
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<craft5> : DescribeBase<craft5> {
  static constexpr std::string_view name = "craft5";
  static constexpr std::array refs{QR(crafthorns)};
};

template <>
struct Describe<craft8> : DescribeBase<craft8> {
  static constexpr std::string_view name = "craft8";
  static constexpr std::array refs{QR(craftbutton)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<useclever> : DescribeBase<useclever> {
  static constexpr std::string_view name = "useclever";
  static constexpr auto record = makeRecord<Self>("AJ", "AJave", QF(usecraft));
  static constexpr std::array refs{QR(buttonclever)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<freedovogem> : DescribeBase<freedovogem> {
  static constexpr std::string_view name = "freedovogem";
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
