// The small buttons of the menu shell: the quest panel, the energy-find part, exit, the
// community page and the second pair of language buttons.
#pragma once
#include "core/component.hpp"
#include "core/language.hpp"

namespace quir {

// The quests open with the second chapter; before that the button shows a notice.
class questopen : public Component {
 public:
  using Component::Component;
  Obj dostupclosed, questpanel;
  void OnClick();
};

// One energy-find part picked up; the story display acts on the count.
class countenerg : public Component {
 public:
  using Component::Component;
  void OnClick();
};

class exitbut : public Component {
 public:
  using Component::Component;
  void ExitGame();
};

// Opens the game's community page (its address is a deployment setting).
class vk : public Component {
 public:
  using Component::Component;
  void OnClick();
};

template <int32_t Language>
class LanguageButton : public Component {
 public:
  using Component::Component;
  Obj languagepanel;
  void OnClick();
};

using ruslang = LanguageButton<kLanguageRussian>;
using englang = LanguageButton<kLanguageEnglish>;

template <>
struct Describe<questopen> : DescribeBase<questopen> {
  static constexpr std::string_view name = "questopen";
  static constexpr std::array refs{QR(dostupclosed), QR(questpanel)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<countenerg> : DescribeBase<countenerg> {
  static constexpr std::string_view name = "countenerg";
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<exitbut> : DescribeBase<exitbut> {
  static constexpr std::string_view name = "exitbut";
  static constexpr std::array handlers{QH(ExitGame)};
};

template <>
struct Describe<vk> : DescribeBase<vk> {
  static constexpr std::string_view name = "vk";
  static constexpr std::array handlers{QH(OnClick)};
};

template <int32_t Language>
struct Describe<LanguageButton<Language>> : DescribeBase<LanguageButton<Language>> {
  using Self = LanguageButton<Language>;
  static constexpr std::string_view name = Language == kLanguageRussian ? "ruslang" : "englang";
  static constexpr std::array refs{QR(languagepanel)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
