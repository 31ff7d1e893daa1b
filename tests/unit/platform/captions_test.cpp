// The scene's fixed captions that state a price or a reward: each states, in both languages, the
// numbers the rules take from their tables, so a change on either side shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/arena.hpp"
#include "bosses/boss_tables.hpp"
#include "bosses/dragon.hpp"
#include "bosses/skorrathregen.hpp"
#include "boosts/adthree.hpp"
#include "boosts/expeditions.hpp"
#include "casino/casino.hpp"
#include "core/shell/letters.hpp"
#include "heroes/hero_actions.hpp"
#include "heroes/hero_id.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/prayer.hpp"
#include "loot/eggs.hpp"
#include "platform/json_parse.hpp"
#include "platform/scene_source.hpp"
#include "progress/story_claims.hpp"
#include "shop/abilities.hpp"
#include "shop/secrethats.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

struct Caption {
  std::string object;            // a scene object, or "*suffix" for every object ending so
  std::vector<int64_t> numbers;  // what the caption states, in order
  std::string after = {};        // read only the part after the last such mark
};

// The whole numbers written in a caption, in order.
std::vector<int64_t> numbersIn(std::string_view s) {
  std::vector<int64_t> out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] < '0' || s[i] > '9') {
      ++i;
      continue;
    }
    int64_t n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i] - '0');
    out.push_back(n);
  }
  return out;
}

std::string str(int64_t n) { return std::to_string(n); }

std::vector<Caption> captions() {
  std::vector<Caption> out;
  using hero::kAscensions;
  out.push_back({"*_levelup", {hero::kLevelUpMasks, hero::kLevelUpMushrooms}});
  out.push_back({"*_levelup_ascended", {hero::kLevelUpMasks, hero::kLevelUpMushrooms}});
  out.push_back({"*_ascend1", {kAscensions[0].souls, kAscensions[0].vella}});
  out.push_back({"*_ascend2", {kAscensions[1].souls, kAscensions[1].vella}});
  out.push_back({"*_sell", {hero::kSoulPrice}});
  for (int p = 1; p <= 4; ++p) out.push_back({"prayer_button" + str(p), {kPrayerPrice}});

  for (const StoryStep& s : story::kSteps) {
    std::vector<int64_t> reward{s.crystals};
    if (s.vella != 0) reward.push_back(s.vella);
    out.push_back({"progress_step" + str(s.step), reward, "·"});
  }

  for (size_t b = 0; b < kRegularBosses.size(); ++b) {
    const std::string boss = "boss" + str(static_cast<int64_t>(b) + 1);
    const BossRow& normal = kRegularBosses[b][0];
    const BossRow& hard = kRegularBosses[b][1];
    out.push_back({boss + "_hp_normal", {normal.fullHealth}});
    out.push_back({boss + "_hp_hard", {hard.fullHealth}});
    out.push_back({boss + "_cost_normal", {normal.startCost}});
    out.push_back({boss + "_cost_hard", {hard.startCost}});
    out.push_back({boss + "_loot", {normal.killCrystals}});
    out.push_back({boss + "_loot_double", {normal.killCrystals}});
    out.push_back({boss + "_loot_hard", {hard.killCrystals}});
    out.push_back({boss + "_loot_hard_double", {hard.killCrystals}});
  }
  out.push_back({"boss3_about",
                 {kDragonHealth, kDragonGems, std::lround(kDragonCooldown / 60.0f)}});
  out.push_back({"boss3_loot", {kDragonGems}});
  out.push_back({"boss3_cut", {kCutCooldownTokens}});
  out.push_back({"skorrath_about", {kWorldBossDeadAt + 1}});
  out.push_back({"arena_upgrade", {kArenaLevelMana}, ":"});
  out.push_back({"boosts_crystals_video", {kGeneralOfferCrystals}});

  for (size_t e = 0; e < kExpeditions.size(); ++e)
    for (size_t t = 0; t < kExpeditionTiers.size(); ++t) {
      const ExpeditionTier& tier = kExpeditionTiers[t];
      out.push_back({"timed_exp" + str(static_cast<int64_t>(e) + 1) + "_start" +
                         str(static_cast<int64_t>(t) + 1),
                     {tier.minDamage, tier.goods, tier.vella}});
    }

  for (const TableRow& t : kTables) {
    out.push_back({"casino_table_" + str(t.stake), {t.stake}});
    out.push_back({"casino_table_" + str(t.stake) + "_bet", {t.stake}});
  }

  // What each item gives and needs, written beside it: the gain a level, never a price that
  // grows.
  for (size_t w = 0; w < kWeapons.size(); ++w) {
    std::vector<int64_t> gain{kWeapons[w].damage};
    if (kWeapons[w].damageSec != 0) gain.push_back(kWeapons[w].damageSec);
    out.push_back({"shop_desc_" + str(static_cast<int64_t>(w) + 1), gain});
  }
  for (size_t a = 0; a < kAbilities.size(); ++a)
    out.push_back({"shop_ability_desc_" + str(static_cast<int64_t>(a) + 1),
                   {kAbilities[a].damageSec, kAbilities[a].cap}});
  for (size_t sp = 0; sp < kSpells.size(); ++sp)
    out.push_back({"shop_spell_desc_" + str(static_cast<int64_t>(sp) + 1),
                   {kSpells[sp].percentStep}});
  for (size_t h = 0; h < kSecretHats.size(); ++h)
    out.push_back({"shop_hat_desc_" + str(static_cast<int64_t>(h) + 1), {kSecretHats[h].gems}});
  for (size_t e = 0; e < kExpeditions.size(); ++e)
    for (size_t t = 0; t < kExpeditionTiers.size(); ++t) {
      const ExpeditionTier& tier = kExpeditionTiers[t];
      out.push_back({"timed_exp" + str(static_cast<int64_t>(e) + 1) + "_start" +
                         str(static_cast<int64_t>(t) + 1) + "_about",
                     {tier.goods, tier.vella, tier.minDamage,
                      std::lround(kExpeditionSeconds / 60.0f)}});
    }
  out.push_back({"timed_expeditions_about", {std::lround(kExpeditionSeconds / 60.0f)}});
  out.push_back({"pet_egg_common_about", {kEggKinds[0].placedHp}});
  out.push_back({"pet_egg_rare_about", {kEggKinds[1].placedHp}});

  for (size_t l = 0; l < kLetters.size(); ++l)
    out.push_back(
        {"shell_letter" + str(static_cast<int64_t>(l) + 1) + "_open", {kLetters[l].crystals}});
  return out;
}

bool matches(const Caption& c, const ObjectDef& o) {
  if (c.object.front() != '*') return o.name == c.object;
  const std::string_view suffix = std::string_view(c.object).substr(1);
  return o.name.size() > suffix.size() && o.name.ends_with(suffix);
}

// Each caption of the table, a case of its own.
class CaptionRow : public ::testing::TestWithParam<Caption> {};

TEST_P(CaptionRow, PricesAndRewardsAgreeWithTheRules) {
  static const SceneSource source = loadSceneSource();
  const Caption& c = GetParam();
  int found = 0;
  for (const ObjectDef& o : source.objects) {
    if (!matches(c, o)) continue;
    ++found;
    for (const std::string* text : {&o.ru, &o.en}) {
      std::string_view part = *text;
      if (!c.after.empty()) {
        const size_t at = part.rfind(c.after);
        ASSERT_NE(at, std::string_view::npos) << o.name << ": " << part;
        part = part.substr(at + c.after.size());
      }
      EXPECT_EQ(numbersIn(part), c.numbers) << o.name << ": " << *text;
    }
  }
  EXPECT_GT(found, 0) << "no such object in the scene";
  if (c.object.front() == '*') {
    EXPECT_EQ(found, static_cast<int>(kHeroes.size())) << "one a hero";
  }
}

// "*_levelup" (every hero's) is named "every_levelup".
INSTANTIATE_TEST_SUITE_P(Captions, CaptionRow, ::testing::ValuesIn(captions()), [](const auto& row) {
  const std::string& o = row.param.object;
  return caseName(o.front() == '*' ? "every" + o.substr(1) : o);
});

// Each prayer's line names its heroes with the chance of a soul of each, in the line's order;
// the chances are counted from the rules themselves, one press for every roll from 1 to 100.
TEST(Captions, PrayerChancesAgreeWithTheRolls) {
  constexpr const char* kNames[kHeroCount] = {"Nerith", "Seffa",  "Ilvane", "Wendral",
                                              "Vardun", "Pimsy",  "Halvra", "Corvel",
                                              "Tindra", "Orlith", "Bressa"};
  const SceneSource source = loadSceneSource();
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    WorldFixture f;
    int64_t chances[kHeroCount] = {};
    const char* handlers[] = {"molitwaone.OnClick", "molitwatwo.OnClick", "molitwathree.OnClick",
                              "molitwafo.OnClick"};
    molitwaone& roster = f.get<molitwaone>();
    for (int roll = 1; roll <= 100; ++roll) {
      counter(f, "Game.crystall") = kPrayerPrice;
      int32_t before[kHeroCount];
      for (int h = 0; h < kHeroCount; ++h) before[h] = roster.*kHeroes[h].souls;
      f.force({roll});
      call(f, handlers[p - 1]);
      for (int h = 0; h < kHeroCount; ++h) {
        const bool won = roster.*kHeroes[h].souls != before[h] ||
                         (kHeroes[h].owned && roster.*kHeroes[h].owned == 1);
        if (won) ++chances[h];
        if (kHeroes[h].owned) roster.*kHeroes[h].owned = 0;  // the next roll wins a first copy too
      }
    }
    const ObjectDef* o = nullptr;
    for (const ObjectDef& d : source.objects)
      if (d.name == "prayer_desc" + str(p)) o = &d;
    ASSERT_NE(o, nullptr);
    std::vector<int64_t> stated;
    // Heroes in the order the English line names them; the Russian one states the same numbers.
    std::vector<std::pair<size_t, int>> named;
    for (int h = 0; h < kHeroCount; ++h)
      if (const size_t at = o->en.find(kNames[h]); at != std::string::npos) named.push_back({at, h});
    std::sort(named.begin(), named.end());
    for (const auto& [at, h] : named) stated.push_back(chances[h]);
    int64_t won = 0;
    for (int h = 0; h < kHeroCount; ++h) {
      won += chances[h];
      if (chances[h] != 0) {
        EXPECT_NE(o->en.find(kNames[h]), std::string::npos) << kNames[h] << " is not named";
      }
    }
    EXPECT_EQ(numbersIn(o->en), stated) << o->en;
    EXPECT_EQ(numbersIn(o->ru), stated) << o->ru;
    EXPECT_GT(won, 90);
  }
}

// Numbers the page reads from scene hints rather than from a caption: the world boss's full
// health, which its health bar fills from (the rules' label only says what is left).
TEST(Captions, PageHintsAgreeWithTheRules) {
  const struct {
    const char* object;
    const char* hint;
    int64_t value;
  } hints[] = {
      {"skorrath_hp", "fullHp", kWorldBossHp},
  };
  for (const auto& h : hints) {
    SCOPED_TRACE(h.object);
    int found = 0;
    for (const SceneFile& f : sceneFiles()) {
      rapidjson::Document doc;
      ASSERT_TRUE(parseJson(doc, f.text)) << f.name;
      for (const auto& o : doc["objects"].GetArray()) {
        const auto name = o.FindMember("name");
        if (name == o.MemberEnd() || !name->value.IsString() ||
            std::string_view(name->value.GetString()) != h.object)
          continue;
        ++found;
        const auto v = o.FindMember(h.hint);
        ASSERT_TRUE(v != o.MemberEnd() && v->value.IsInt64()) << "no number \"" << h.hint << "\"";
        EXPECT_EQ(v->value.GetInt64(), h.value);
      }
    }
    EXPECT_EQ(found, 1) << "no such object in the scene";
  }
}

// Where a price sits inside a rule's own file, the rule is asked instead: the handler the
// caption's button runs is pressed with plenty of every currency the caption names, and what
// it took (or gave) is what the caption must state.
struct Paid {
  const char* object;
  std::vector<const char*> currencies;  // in the caption's order
  bool gives = false;                   // the button pays rather than costs
  void (*prepare)(WorldFixture&) = nullptr;
  size_t skip = 0;  // leading numbers that are no price (the "×10", the "hat 6")
};

constexpr int32_t kPlenty = 1000000000;

TEST(Captions, PricesInsideTheRulesAgreeWithWhatAPressTakes) {
  const Paid paid[] = {
      {"skins_skin2_buy", {"Game.money"}},
      {"skins_skin3_buy", {"Game.bolt"}},
      {"skins_skin5_buy", {"Game.crystall"}},
      {"skins_skin11_buy", {"molitwaone.eggpas"}},
      {"skins_skin14_buy", {"Game.money"}, false,
       [](WorldFixture& f) { counter(f, "openloot1.torvashstone") = 1; }},
      {"loot_common_open", {"Game.crystall"}},
      {"loot_elite_open", {"Game.crystall"}},
      {"loot_elite_open10", {"Game.crystall"}, false, nullptr, 1},
      {"pet_egg_common_buy", {"Game.money"}},
      {"pet_egg_rare_buy", {"Game.crystall"}},
      {"forge_potion", {"Game.bones", "Game.bolt", "Game.shemchug"}},
      {"forge_clover", {"Game.bones", "Game.bolt", "Game.shemchug"}},
      {"forge_crown", {"Game.shemchug"}, false,
       [](WorldFixture& f) { counter(f, "openloot1.counthat6") = 1; }, 1},
      {"forge_free_gems", {"Game.crystall"}, true},
  };
  const SceneSource source = loadSceneSource();
  for (const Paid& c : paid) {
    SCOPED_TRACE(c.object);
    const ObjectDef* o = nullptr;
    for (const ObjectDef& d : source.objects)
      if (d.name == c.object) o = &d;
    ASSERT_NE(o, nullptr) << "no such object in the scene";
    ASSERT_EQ(o->presses.size(), 1u);
    WorldFixture f;
    std::vector<int64_t> before;
    for (const char* cur : c.currencies) before.push_back(counter(f, cur) = kPlenty);
    if (c.prepare) c.prepare(f);
    call(f, o->presses[0]);
    std::vector<int64_t> moved;
    for (size_t i = 0; i < c.currencies.size(); ++i) {
      const int64_t now = counter(f, c.currencies[i]);
      moved.push_back(c.gives ? now - before[i] : before[i] - now);
    }
    for (const std::string* text : {&o->ru, &o->en}) {
      std::vector<int64_t> stated = numbersIn(*text);
      ASSERT_GE(stated.size(), c.skip) << *text;
      stated.erase(stated.begin(), stated.begin() + static_cast<ptrdiff_t>(c.skip));
      EXPECT_EQ(stated, moved) << *text;
    }
  }
}

}  // namespace
}  // namespace quir
