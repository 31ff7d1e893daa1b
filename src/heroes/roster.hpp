// The eleven levelled heroes as one table: where each keeps its souls, level and owned flag, its
// player-state flag, its soul label, what gates its level-ups, and the names of its three
// action components.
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
  int32_t molitwaone::*souls;
  int32_t molitwaone::*level;
  int32_t molitwaone::*owned;  // rare heroes: the first copy sets it; common heroes: null
  int32_t Game::*premium;      // rare heroes: the player-state flag set with it; otherwise null
  Obj molitwaone::*soulLabel;
  LevelGate gate;
  // The hero's three action components and the level-up's own label.
  std::string_view levelUp, levelLabel, ascension, soulSale;
};

// In roster order, which is also the order of the soul labels.
inline constexpr std::array<Hero, kHeroCount> kHeroes{{
    {&molitwaone::countnerith, &molitwaone::lvlnerith, nullptr, nullptr, &molitwaone::countneri,
     LevelGate::Always, "lvlupnerith", "nerithlvltext", "barnerithup", "sellsoulnerith"},
    {&molitwaone::countseffa, &molitwaone::lvlseffa, nullptr, nullptr, &molitwaone::countseffarr,
     LevelGate::SkinTwo, "lvlupseffa", "seffalvltext", "barseffaup", "sellsoulseffa"},
    {&molitwaone::countilvane, &molitwaone::lvlilvane, nullptr, nullptr,
     &molitwaone::countilvanea, LevelGate::SkinThree, "lvlupilvane", "ilvanelvltext",
     "barilvaneup", "sellsoulilvane"},
    {&molitwaone::countwendral, &molitwaone::lvlwendral, nullptr, nullptr,
     &molitwaone::counwendral, LevelGate::CharacterLevelFour, "lvlupwendral", "wendrallvltext",
     "barwendralup", "sellsoulwendral"},
    {&molitwaone::countvardun, &molitwaone::lvlvardun, &molitwaone::vardunone, &Game::premium,
     &molitwaone::countvardunn, LevelGate::Unlocked, "lvlupvardun", "vardunlvltext",
     "barvardunup", "sellsoulvardun"},
    {&molitwaone::countpimsy, &molitwaone::lvlpimsy, &molitwaone::pimsyone, &Game::premium2,
     &molitwaone::countpimsye, LevelGate::Unlocked, "lvluppimsy", "pimsylvltext", "barpimsy",
     "sellsoulpimsy"},
    {&molitwaone::counthalvra, &molitwaone::lvlhalvra, &molitwaone::halvraone, &Game::premium3,
     &molitwaone::counthalvrai, LevelGate::Unlocked, "lvluphalvra", "halvralvltext", "barhalvra",
     "sellsoulhalvra"},
    {&molitwaone::countcorvel, &molitwaone::lvlcorvel, &molitwaone::corvelone, &Game::premium4,
     &molitwaone::countcorvelo, LevelGate::Unlocked, "lvlupcorvel", "corvellvltext", "Barcorvel",
     "sellsoulcorvel"},
    {&molitwaone::counttindra, &molitwaone::lvltindra, &molitwaone::tindraone, &Game::premium5,
     &molitwaone::counttindrar, LevelGate::Unlocked, "lvluptindra", "tindralvltext", "bartindra",
     "sellsoultindra"},
    {&molitwaone::countorlith, &molitwaone::lvlorlith, &molitwaone::orlithone, &Game::premium6,
     &molitwaone::countorlithu, LevelGate::Unlocked, "lvluporlith", "orlithlvltext", "barorlith",
     "sellsoulorlith"},
    {&molitwaone::countbressa, &molitwaone::lvlbressa, &molitwaone::bressaone, &Game::premium7,
     &molitwaone::countbressau, LevelGate::Unlocked, "lvlupbressa", "bressalvltext", "barbressa",
     "sellsoulbressa"},
}};

}  // namespace quir
