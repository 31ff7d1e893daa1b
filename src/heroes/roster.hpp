// The eleven levelled heroes as one table: whether each is rare, its player-state flag, what gates
// its level-ups, and the names of its three action components. Their souls, levels and owned
// flags are molitwaone's arrays, by HeroId.
#pragma once
#include <array>
#include <string_view>

#include "core/game.hpp"
#include "heroes/hero_id.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

// What must hold before a hero can be levelled up.
enum class LevelGate { Always, SkinTwo, SkinThree, CharacterLevelFour, Unlocked };

struct Hero {
  bool rare;               // its first copy sets its owned flag (molitwaone.owned), not a soul
  int32_t Game::*premium;  // rare heroes: the player-state flag set with it; otherwise null
  LevelGate gate;
  // The hero's three action components and the level-up's own label.
  std::string_view levelUp, levelLabel, ascension, soulSale;
};

// In roster order, which is also the order of the soul labels.
inline constexpr std::array<Hero, kHeroCount> kHeroes{{
    {false, nullptr, LevelGate::Always, "lvlupnerith", "nerithlvltext", "barnerithup",
     "sellsoulnerith"},
    {false, nullptr, LevelGate::SkinTwo, "lvlupseffa", "seffalvltext", "barseffaup",
     "sellsoulseffa"},
    {false, nullptr, LevelGate::SkinThree, "lvlupilvane", "ilvanelvltext", "barilvaneup",
     "sellsoulilvane"},
    {false, nullptr, LevelGate::CharacterLevelFour, "lvlupwendral", "wendrallvltext",
     "barwendralup", "sellsoulwendral"},
    {true, &Game::premium, LevelGate::Unlocked, "lvlupvardun", "vardunlvltext",
     "barvardunup", "sellsoulvardun"},
    {true, &Game::premium2, LevelGate::Unlocked, "lvluppimsy", "pimsylvltext", "barpimsy",
     "sellsoulpimsy"},
    {true, &Game::premium3, LevelGate::Unlocked, "lvluphalvra", "halvralvltext", "barhalvra",
     "sellsoulhalvra"},
    {true, &Game::premium4, LevelGate::Unlocked, "lvlupcorvel", "corvellvltext", "Barcorvel",
     "sellsoulcorvel"},
    {true, &Game::premium5, LevelGate::Unlocked, "lvluptindra", "tindralvltext", "bartindra",
     "sellsoultindra"},
    {true, &Game::premium6, LevelGate::Unlocked, "lvluporlith", "orlithlvltext", "barorlith",
     "sellsoulorlith"},
    {true, &Game::premium7, LevelGate::Unlocked, "lvlupbressa", "bressalvltext", "barbressa",
     "sellsoulbressa"},
}};

}  // namespace quir
