/*
 * Answers the menu shell's buttons by reading or changing state reached through the hub, then
 * showing or hiding panels or calling the application.
 */
#include "core/shell/shell.hpp"

#include "core/player.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

void questopen::OnClick() {
  const int32_t chapter = player(hub).glawa;
  if (chapter == 1) dostupclosed.show();
  if (chapter >= 2) questpanel.show();
}

void countenerg::OnClick() { countEnergyFind(hub); }

void exitbut::ExitGame() {
  // Everything since the last pause notification is stored first, as a pause would.
  hub.pause();
  hub.app().quit();
}

void vk::OnClick() {
  const std::string& url = hub.settings().communityUrl;
  if (!url.empty()) hub.app().openLink(url);
}

template <int32_t Language>
void LanguageButton<Language>::OnClick() {
  Player& g = player(hub);
  g.languagescount = 1;
  g.language = Language;
  languagepanel.hide();
}

// The member body is in this .cpp, so both languages are instantiated here for other files to
// link.
template class LanguageButton<kLanguageRussian>;
template class LanguageButton<kLanguageEnglish>;

}  // namespace quir
