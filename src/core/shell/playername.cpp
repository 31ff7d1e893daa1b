#include "core/shell/playername.hpp"

#include "core/world.hpp"

namespace quir {

namespace {
// A name may be longer than a label buffer holds; it is shown whole, exactly as entered.
std::string greeting(std::string_view prefix, std::string_view name) {
  std::string text;
  text.reserve(prefix.size() + name.size());
  text.append(prefix).append(name);
  return text;
}
}  // namespace

void PlayerName::setup() {
  const auto stored = hub.store().get(kStoreKey);
  if (!stored) {
    namePan.show();
    return;
  }
  textForDebug.setText(greeting("Добро пожаловать: ", *stored));
}

void PlayerName::CheckName(std::string_view name) {
  // Stored at once, not at the next pause notification: the name survives even a crash.
  hub.store().set(kStoreKey, name);
  hub.store().commit();
  textForDebug.setText(greeting("Ваше имя: ", name));
}

}  // namespace quir
