// The eleven levelled heroes as one table: whether each is rare, its place among the premium
// heroes, what gates its level-ups, and the names of its three action components. Their souls,
// levels and owned flags are molitwaone's arrays, by HeroId.
#pragma once
#include <array>
#include <string_view>

#include "core/player.hpp"
#include "heroes/hero_id.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/premium_heroes.hpp"

namespace quir {

inline constexpr int kNotPremium = -1;

// What must hold before a hero can be levelled up.
enum class LevelGate { Always, SkinTwo, SkinThree, CharacterLevelFour, Unlocked };

struct Hero {
  bool rare;    // its first copy sets its owned flag (molitwaone.owned), not a soul
  int premium;  // rare heroes: their PremiumHero, owned with them; otherwise kNotPremium
  LevelGate gate;
  // The hero's three action components and the level-up's own label.
  std::string_view levelUp, levelLabel, ascension, soulSale;
};

// In roster order, which is also the order of the soul labels.
inline constexpr std::array<Hero, kHeroCount> kHeroes{{
    {false, kNotPremium, LevelGate::Always, "lvlupnerith", "nerithlvltext", "barnerithup",
     "sellsoulnerith"},
    {false, kNotPremium, LevelGate::SkinTwo, "lvlupseffa", "seffalvltext", "barseffaup",
     "sellsoulseffa"},
    {false, kNotPremium, LevelGate::SkinThree, "lvlupilvane", "ilvanelvltext", "barilvaneup",
     "sellsoulilvane"},
    {false, kNotPremium, LevelGate::CharacterLevelFour, "lvlupwendral", "wendrallvltext",
     "barwendralup", "sellsoulwendral"},
    {true, PremiumVardun, LevelGate::Unlocked, "lvlupvardun", "vardunlvltext",
     "barvardunup", "sellsoulvardun"},
    {true, PremiumPimsy, LevelGate::Unlocked, "lvluppimsy", "pimsylvltext", "barpimsy",
     "sellsoulpimsy"},
    {true, PremiumHalvra, LevelGate::Unlocked, "lvluphalvra", "halvralvltext", "barhalvra",
     "sellsoulhalvra"},
    {true, PremiumCorvel, LevelGate::Unlocked, "lvlupcorvel", "corvellvltext", "Barcorvel",
     "sellsoulcorvel"},
    {true, PremiumTindra, LevelGate::Unlocked, "lvluptindra", "tindralvltext", "bartindra",
     "sellsoultindra"},
    {true, PremiumOrlith, LevelGate::Unlocked, "lvluporlith", "orlithlvltext", "barorlith",
     "sellsoulorlith"},
    {true, PremiumBressa, LevelGate::Unlocked, "lvlupbressa", "bressalvltext", "barbressa",
     "sellsoulbressa"},
}};

}  // namespace quir
