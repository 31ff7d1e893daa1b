#include "core/game.hpp"

#include "core/world.hpp"

namespace quir {

void Game::step() {}

void Game::OnClick() {}

void Game::RusLan() {
  langCheck = 1;
  language = 100;
}

void Game::EngLan() {
  langCheck = 1;
  language = 101;
}

void Game::PlayAudio(std::string_view clip) { hub.scene().playSound("Game", clip); }

}  // namespace quir
