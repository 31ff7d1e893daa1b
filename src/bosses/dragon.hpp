// The dragon Skorrath: the start of the dragon fight, cutting its cooldown short for 50
// mini-boss tokens, the world boss worn down by taps over any length of time (dead for good at
// 149999 hit points or fewer), and the fire eye of the dragon's scene.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr int32_t kCutCooldownTokens = 50;
inline constexpr float kCutCooldownLeft = 2.0f;
inline constexpr int32_t kWorldBossHp = 100000000;
inline constexpr int32_t kWorldBossDeadAt = 149999;

// No energy: the dragon fight is paid for with its cooldown.
class kolotitboss3 : public Component {
 public:
  using Component::Component;
  Obj shwatkasbossom, obuchenietrue, attackbossfaketrue;
  void OnClick();
};

class minuskskorrath : public Component {
 public:
  using Component::Component;
  void OnClick();
};

// Its hit points and flags live in the hero roster (molitwaone).
class skorrathbattle : public Component {
 public:
  using Component::Component;
  Obj skorrathanim, boisskorrathom, skorrathhptext;
  void step();
  void OnClick();
};

class fireeyea : public Component {
 public:
  using Component::Component;
  Obj fireeye;
  void step() { fireeye.play("fireeye"); }
};

template <>
struct Describe<kolotitboss3> : DescribeBase<kolotitboss3> {
  static constexpr std::string_view name = "kolotitboss3";
  static constexpr std::array refs{QR(shwatkasbossom), QR(obuchenietrue), QR(attackbossfaketrue)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<minuskskorrath> : DescribeBase<minuskskorrath> {
  static constexpr std::string_view name = "minuskskorrath";
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<skorrathbattle> : DescribeBase<skorrathbattle> {
  static constexpr std::string_view name = "skorrathbattle";
  static constexpr std::array refs{QR(skorrathanim), QR(boisskorrathom), QR(skorrathhptext)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<fireeyea> : DescribeBase<fireeyea> {
  static constexpr std::string_view name = "fireeyea";
  static constexpr std::array refs{QR(fireeye)};
};

}  // namespace quir
