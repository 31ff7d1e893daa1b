// The scene's fixed captions that state a price or a reward: each states, in both languages, the
// numbers the rules take from their tables, so a change on either side shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "boosts/expeditions.hpp"
#include "bosses/arena.hpp"
#include "bosses/boss_tables.hpp"
#include "bosses/dragon.hpp"
#include "bosses/skorrathregen.hpp"
#include "caption_numbers.hpp"
#include "casino/casino.hpp"
#include "core/shell/letters.hpp"
#include "heroes/hero_actions.hpp"
#include "heroes/hero_id.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/prayer.hpp"
#include "loot/chests.hpp"
#include "loot/eggs.hpp"
#include "platform/json_parse.hpp"
#include "platform/scene_source.hpp"
#include "progress/story_claims.hpp"
#include "shop/abilities.hpp"
#include "shop/exchanges.hpp"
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
  out.push_back({"boosts_crystals_video_about",
                 {kGeneralOfferCrystals, std::lround(kGeneralOfferCooldown / 60.0f)}});
  const auto offer = [](std::string_view component) {
    for (const OfferRow& r : kTimedGrants)
      if (r.component == component) return r.amount;
    for (const OfferRow& r : kInstantOffers)
      if (r.component == component) return r.amount;
    throw std::runtime_error("no offer " + std::string(component));
  };
  out.push_back({"boosts_pearl_video", {offer("yesshemchug")}});
  out.push_back({"boosts_pearl_video_about", {offer("yesshemchug")}});
  out.push_back({"bosses_yesenergy", {offer("yesenergy")}});
  out.push_back({"bosses_yesenergy_about", {offer("yesenergy")}});
  for (const char* gold : {"boosts_gold_video_about", "boosts_gold_free_about"})
    out.push_back({gold, {std::lround(kGoldBoost), std::lround(kGoldOfferBack / 60.0f)}});
  // The potion's "×2" is the doubled tap itself; what the table holds is how long it lasts.
  out.push_back({"boosts_potion_offer", {std::lround(kPotionBoost)}, "×2"});
  out.push_back({"forge_potion_about", {std::lround(kPotionBoost)}, "×2"});
  out.push_back({"forge_clover_about", {}});
  const auto exchangeOf = [](std::string_view component) -> const ExchangeRow& {
    for (const ExchangeRow& r : kExchanges)
      if (r.component == component) return r;
    throw std::runtime_error("no exchange " + std::string(component));
  };
  const ExchangeRow& hurryForCrystals = exchangeOf("but5kk");
  const ExchangeRow& hurryForVideo = exchangeOf("but1kk");
  out.push_back({"pet_speedup_crystals", {hurryForCrystals.cost}});
  out.push_back({"shop_exchange_chest_text", {exchangeOf("buychob").cost}});
  out.push_back({"progress_quest_blue_about", {exchangeOf("buychob").cost}});
  out.push_back({"shop_exchange_energy_text", {exchangeOf("smolabuy").cost}});
  out.push_back({"pet_speedups_about",
                 {hurryForVideo.amount, hurryForCrystals.cost, hurryForCrystals.amount}});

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
  // The pattern must not be empty, since front() needs a character. A suffix has to end the name,
  // so "*_levelup" does not take in the "_levelup_ascended" objects, and something must stand
  // before it.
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
class PrayerLine : public ::testing::TestWithParam<int> {};

TEST_P(PrayerLine, PrayerChancesAgreeWithTheRolls) {
  constexpr const char* kNames[kHeroCount] = {"Nerith", "Seffa",  "Ilvane", "Wendral",
                                              "Vardun", "Pimsy",  "Halvra", "Corvel",
                                              "Tindra", "Orlith", "Bressa"};
  const SceneSource source = loadSceneSource();
  const int p = GetParam();
  WorldFixture f;
  int64_t chances[kHeroCount] = {};
  const char* handlers[] = {"molitwaone.OnClick", "molitwatwo.OnClick", "molitwathree.OnClick",
                            "molitwafo.OnClick"};
  molitwaone& roster = f.get<molitwaone>();
  for (int roll = 1; roll <= 100; ++roll) {
    counter(f, "Game.crystall") = kPrayerPrice;
    int32_t before[kHeroCount];
    for (int h = 0; h < kHeroCount; ++h) before[h] = roster.souls[h];
    f.force({roll});
    call(f, handlers[p - 1]);
    for (int h = 0; h < kHeroCount; ++h) {
      const bool won = roster.souls[h] != before[h] || (kHeroes[h].rare && roster.owned[h] == 1);
      if (won) ++chances[h];
      if (kHeroes[h].rare) roster.owned[h] = 0;  // the next roll wins a first copy too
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

INSTANTIATE_TEST_SUITE_P(Captions, PrayerLine, ::testing::Range(1, 5),
                         [](const auto& row) { return "prayer" + numberName(row.param); });

// Numbers the page reads from scene hints rather than from a caption: the world boss's full
// health, which its health bar fills from (the rules' label only says what is left).
struct PageHint {
  const char* object;
  const char* hint;
  int64_t value;
};
const PageHint kPageHints[] = {
    {"skorrath_hp", "fullHp", kWorldBossHp},
};

class PageHintRow : public ::testing::TestWithParam<PageHint> {};

TEST_P(PageHintRow, PageHintsAgreeWithTheRules) {
  const PageHint& h = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Captions, PageHintRow, ::testing::ValuesIn(kPageHints),
                         [](const auto& row) { return caseName(row.param.object); });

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

// Large enough to pay for a purchase, yet far enough below the int32_t limit of 2147483647 that a
// reward can be added without overflow.
constexpr int32_t kPlenty = 1000000000;

const Paid kPaid[] = {
    {"skins_skin2_buy", {"Game.money"}},
    {"skins_skin3_buy", {"Game.bolt"}},
    {"skins_skin5_buy", {"Game.crystall"}},
    {"skins_skin11_buy", {"molitwaone.eggpas"}},
    {"skins_skin14_buy",
     {"Game.money"},
     false,
     [](WorldFixture& f) { counter(f, "openloot1.torvashstone") = 1; }},
    {"loot_common_open", {"Game.crystall"}},
    {"loot_elite_open", {"Game.crystall"}},
    {"loot_elite_open10", {"Game.crystall"}, false, nullptr, 1},
    {"pet_egg_common_buy", {"Game.money"}},
    {"pet_egg_rare_buy", {"Game.crystall"}},
    {"forge_potion", {"Game.bones", "Game.bolt", "Game.shemchug"}},
    {"forge_clover", {"Game.bones", "Game.bolt", "Game.shemchug"}},
    {"forge_crown",
     {"Game.shemchug"},
     false,
     [](WorldFixture& f) { counter(f, "openloot1.counthat6") = 1; },
     1},
    {"forge_free_gems", {"Game.crystall"}, true},
    {"arena_video", {"gogoaren.battle_token"}, true},
};

class PaidCaption : public ::testing::TestWithParam<Paid> {};

TEST_P(PaidCaption, PricesInsideTheRulesAgreeWithWhatAPressTakes) {
  const Paid& c = GetParam();
  const SceneSource source = loadSceneSource();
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

INSTANTIATE_TEST_SUITE_P(Captions, PaidCaption, ::testing::ValuesIn(kPaid),
                         [](const auto& row) { return caseName(row.param.object); });

// A scene object by name; a missing one fails the test that asked for it.
const ObjectDef& sceneObject(const SceneSource& source, std::string_view name) {
  for (const ObjectDef& d : source.objects)
    if (d.name == name) return d;
  throw std::runtime_error("no scene object " + std::string(name));
}

// What a chest holds, as its line says it: the vella, then each item with its chance in percent,
// in the table's order, named "hat 2" / "pendant 2" ("шляпа 2" / "подвеска 2").
struct ChestLine {
  std::string object;
  std::vector<int64_t> numbers;
  std::vector<std::string> en, ru;  // what the line names, in this order
};

std::vector<ChestLine> chestLines() {
  using namespace chest;
  const Item* const hats[] = {&kHat1, &kHat2, &kHat3, &kHat4};
  const Item* const pods[] = {&kPod1, &kPod2, &kPod3, &kPod4};
  struct Named {
    std::string en, ru;
    int64_t kind;
  };
  const auto named = [&](const Item* item) -> Named {
    for (int64_t k = 0; k < 4; ++k) {
      if (item == hats[k]) return {"hat " + str(k + 1), "шляпа " + str(k + 1), k + 1};
      if (item == pods[k]) return {"pendant " + str(k + 1), "подвеска " + str(k + 1), k + 1};
    }
    return {"nothing", "пусто", -1};
  };
  // One row a range of draws; misses (no item) are summed into one "nothing" at the end.
  const auto chances = [&](std::span<const LootRow> table, ChestLine& e) {
    const double total = table.back().upTo;
    int32_t from = 0, missed = 0;
    for (const LootRow& row : table) {
      const int32_t chance = row.upTo - from;
      from = row.upTo;
      if (!row.item) {
        missed += chance;
        continue;
      }
      const Named n = named(row.item);
      const int64_t percent = std::lround(100.0 * chance / total);
      e.numbers.insert(e.numbers.end(), {n.kind, percent});
      e.en.push_back(n.en + " " + str(percent) + "%");
      e.ru.push_back(n.ru + " " + str(percent) + "%");
    }
    if (missed != 0) {
      const int64_t percent = std::lround(100.0 * missed / total);
      e.numbers.push_back(percent);
      e.en.push_back("nothing " + str(percent) + "%");
      e.ru.push_back("пусто " + str(percent) + "%");
    }
  };
  std::vector<ChestLine> lines;
  {
    ChestLine e{"loot_common_about", {kCommonVellaLow, kCommonVellaHigh}, {}, {}};
    chances(kCommonLoot, e);
    lines.push_back(e);
  }
  {
    ChestLine e{"loot_elite_about", {kEliteVella}, {}, {}};
    chances(kEliteLoot, e);
    lines.push_back(e);
  }
  {
    // Nine drawn, and the tenth a hat 4 whatever the draws.
    ChestLine e{"loot_elite_open10_about",
                {int64_t{kTenfoldChest.batch} * kEliteVella, kTenfoldChest.batch - 1},
                {},
                {}};
    chances(kTenfoldLoot, e);
    e.numbers.push_back(named(&kHat4).kind);
    lines.push_back(e);
  }
  return lines;
}

class ChestLineRow : public ::testing::TestWithParam<ChestLine> {};

TEST_P(ChestLineRow, ChestsStateWhatTheirTablesHold) {
  const ChestLine& e = GetParam();
  const SceneSource source = loadSceneSource();
  const ObjectDef& o = sceneObject(source, e.object);
  for (const auto& [shown, names] : {std::pair{&o.en, &e.en}, std::pair{&o.ru, &e.ru}}) {
    EXPECT_EQ(numbersIn(*shown), e.numbers) << *shown;
    // An item and its chance are held together by no-break spaces.
    std::string text = *shown;
    for (size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, " ");
    size_t at = 0;
    for (const std::string& n : *names) {
      at = text.find(n, at);
      ASSERT_NE(at, std::string::npos) << "\"" << n << "\" not in its place: " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Captions, ChestLineRow, ::testing::ValuesIn(chestLines()),
                         [](const auto& row) { return caseName(row.param.object); });

// Where the figures sit inside the rules (the one-time bonus of owning an item, the forge's
// merges, the level rewards, the quests), the rules are played and what moved is what the line
// must state.
struct Moved {
  std::vector<const char*> names;
  std::vector<int64_t> before;
  Moved(WorldFixture& f, std::vector<const char*> n) : names(std::move(n)) {
    for (const char* c : names) before.push_back(counter(f, c));
  }
  std::vector<int64_t> since(WorldFixture& f) const {
    std::vector<int64_t> out;
    for (size_t i = 0; i < names.size(); ++i) out.push_back(counter(f, names[i]) - before[i]);
    return out;
  }
};

void expectStates(const ObjectDef& o, const std::vector<int64_t>& numbers) {
  EXPECT_EQ(numbersIn(o.en), numbers) << o.name << ": " << o.en;
  EXPECT_EQ(numbersIn(o.ru), numbers) << o.name << ": " << o.ru;
}

std::string itemCounter(bool hat, int64_t k) {
  return (hat ? "openloot1.counthat" : "openloot1.countpod") + str(k);
}
std::string itemOwned(bool hat, int64_t k) {
  return (hat ? "Game.hat" : "Game.pod") + str(k) + "active";
}

// Damage and damage a second that owning item k gives, from the step that first sees it owned.
std::vector<int64_t> ownershipBonus(bool hat, int64_t k) {
  WorldFixture f;
  f.step();
  const Moved m(f, {"Game.damage", "passivedamage.damage_sec"});
  counter(f, itemOwned(hat, k)) = 1;
  f.step();
  std::vector<int64_t> gain = m.since(f);
  if (gain[1] == 0) gain.pop_back();
  return gain;
}

struct Merge {
  const char* button;
  bool hat;
  int64_t from;  // the kind merged; the next kind comes out
};
constexpr Merge kMerges[] = {
    {"forge_craft3", true, 4}, {"forge_craft4", true, 5},
    {"forge_craft7", false, 4}, {"forge_craft6", false, 5}};

// A merge of the last three of a kind, pressed on its button: how many it took, and the damage
// and damage a second it took off with them.
struct MergeResult {
  int64_t took;
  std::vector<int64_t> takenOff;
};
MergeResult pressMerge(const SceneSource& source, const Merge& m) {
  WorldFixture f;
  counter(f, itemCounter(m.hat, m.from)) = 3;
  counter(f, itemOwned(m.hat, m.from)) = 1;
  f.step();  // the source's own bonus first
  const Moved moved(f, {"Game.damage", "passivedamage.damage_sec"});
  const int32_t targets = counter(f, itemCounter(m.hat, m.from + 1));
  const ObjectDef& button = sceneObject(source, m.button);
  EXPECT_EQ(button.presses.size(), 1u);
  call(f, button.presses[0]);
  EXPECT_EQ(counter(f, itemCounter(m.hat, m.from + 1)), targets + 1) << m.button << " made nothing";
  EXPECT_EQ(counter(f, itemOwned(m.hat, m.from + 1)), 1) << m.button;
  std::vector<int64_t> off = moved.since(f);
  for (int64_t& v : off) v = -v;
  return {3 - counter(f, itemCounter(m.hat, m.from)), off};
}

class ForgeLine : public ::testing::TestWithParam<Merge> {};

TEST_P(ForgeLine, ForgeLinesAgreeWithWhatItMakes) {
  const Merge& m = GetParam();
  const SceneSource source = loadSceneSource();
  const MergeResult r = pressMerge(source, m);
  // "3 hats 4 → hat 5", and beside it what the new one gives and what the last three take.
  expectStates(sceneObject(source, m.button), {r.took, m.from, m.from + 1});
  std::vector<int64_t> about{m.from + 1};
  for (const int64_t v : ownershipBonus(m.hat, m.from + 1)) about.push_back(v);
  about.insert(about.end(), {r.took, m.from});
  about.insert(about.end(), r.takenOff.begin(), r.takenOff.end());
  expectStates(sceneObject(source, std::string(m.button) + "_about"), about);
}

INSTANTIATE_TEST_SUITE_P(Captions, ForgeLine, ::testing::ValuesIn(kMerges),
                         [](const auto& row) { return caseName(row.param.button); });

TEST(Captions, ForgeCrownLineAgreesWithWhatItAdds) {
  const SceneSource source = loadSceneSource();
  // The crown: what it adds, and the hat 6 it needs is still there afterwards.
  WorldFixture f;
  counter(f, "openloot1.counthat6") = 1;
  counter(f, "Game.shemchug") = kPlenty;
  f.step();
  const Moved moved(f, {"Game.damage"});
  call(f, sceneObject(source, "forge_crown").presses[0]);
  EXPECT_EQ(counter(f, "openloot1.counthat6"), 1);
  expectStates(sceneObject(source, "forge_crown_about"), {moved.since(f)[0], 6});
}

// How each hat and pendant is had (a chest that drops it, the secret hat that sells it, the
// merge that makes it) and what owning it gives, line by line: a hat or a pendant, and its kind.
class ItemLine : public ::testing::TestWithParam<std::tuple<bool, int64_t>> {};

std::string itemLineName(bool hat, int64_t k) {
  return (hat ? "equip_hat" : "equip_pod") + str(k) + "_about";
}

TEST_P(ItemLine, HatsAndPendantsSayHowTheyAreHadAndWhatTheyGive) {
  const auto& [hat, k] = GetParam();
  using namespace chest;
  const SceneSource source = loadSceneSource();
  const Item* const hats[] = {&kHat1, &kHat2, &kHat3, &kHat4};
  const Item* const pods[] = {&kPod1, &kPod2, &kPod3, &kPod4};
  const auto dropsIt = [](std::span<const LootRow> table, const Item* item) {
    return std::any_of(table.begin(), table.end(),
                       [&](const LootRow& r) { return r.item == item; });
  };
  int32_t openloot1::* const hatCounters[] = {&openloot1::counthat1, &openloot1::counthat2,
                                              &openloot1::counthat3, &openloot1::counthat4,
                                              &openloot1::counthat5, &openloot1::counthat6};
  const std::string name = itemLineName(hat, k);
  const ObjectDef& o = sceneObject(source, name);
  std::vector<int64_t> stated;
  // Chests: the common one alone, or the elite ones as well.
  const Item* item = k <= 4 ? (hat ? hats : pods)[k - 1] : nullptr;
  const bool common = item && dropsIt(kCommonLoot, item);
  const bool elite = item && (dropsIt(kEliteLoot, item) || dropsIt(kTenfoldLoot, item));
  EXPECT_EQ(o.en.find("from the common chest") != std::string::npos ||
                o.en.find("From the common chest") != std::string::npos,
            common && !elite)
      << o.en;
  EXPECT_EQ(o.en.find("rom chests") != std::string::npos, elite) << o.en;
  EXPECT_EQ(o.ru.find("з обычного сундука") != std::string::npos, common && !elite) << o.ru;
  EXPECT_EQ(o.ru.find("з сундуков") != std::string::npos, elite) << o.ru;
  if (hat)
    for (const SecretHatRow& s : kSecretHats)
      if (s.counter == hatCounters[k - 1]) stated.push_back(s.gems);
  for (const Merge& m : kMerges)
    if (m.hat == hat && m.from + 1 == k) {
      stated.insert(stated.end(), {pressMerge(source, m).took, m.from});
      EXPECT_NE(o.en.find("orged"), std::string::npos) << o.en;
    }
  for (const int64_t v : ownershipBonus(hat, k)) stated.push_back(v);
  expectStates(o, stated);
}

INSTANTIATE_TEST_SUITE_P(Captions, ItemLine,
                         ::testing::Combine(::testing::Values(true, false),
                                            ::testing::Range(int64_t{1}, int64_t{7})),
                         [](const auto& row) {
                           return itemLineName(std::get<0>(row.param), std::get<1>(row.param));
                         });

// Each level reward's line: its level and what the level pays, on the claim or by itself.
struct LevelRewardRow {
  int32_t level;
  bool premium;
  std::vector<const char*> pays;  // in the line's order
};
const LevelRewardRow kLevelRewardRows[] = {
    {2, false, {"Game.chest_ob"}},         {3, false, {"kolotitbossa.energy"}},
    {4, false, {"Game.chest_elite"}},      {5, false, {"Game.damage"}},
    {6, false, {"Game.craftitemone"}},     {8, false, {"Game.chest_elite"}},
    {10, false, {"Game.chest_ob"}},        {12, false, {"kolotitbossa.energy"}},
    {14, false, {"Game.chest_elite"}},     {16, false, {"Game.chest_elite"}},
    {18, false, {"Game.chest_elite"}},     {20, false, {"Game.chest_elite"}},
    {2, true, {"Game.chest_elite"}},       {3, true, {"kolotitbossa.energy"}},
    {4, true, {"Game.chest_elite"}},       {5, true, {"Game.chest_elite", "Game.crystall"}},
    {6, true, {"Game.craftitemone"}},      {8, true, {"Game.chest_elite"}},
};

class LevelRewardLine : public ::testing::TestWithParam<LevelRewardRow> {};

TEST_P(LevelRewardLine, AgreesWithWhatTheTrackPays) {
  const std::vector<const char*> watched = {"Game.chest_ob", "Game.chest_elite",
                                            "kolotitbossa.energy", "Game.crystall",
                                            "Game.damage", "Game.craftitemone"};
  static const SceneSource source = loadSceneSource();
  const LevelRewardRow& r = GetParam();
  const std::string track = r.premium ? "premium" : "standard";
  const std::string name = "progress_track_" + track + "_lvl" + str(r.level);
  WorldFixture f;
  if (r.premium) counter(f, "Game.premium") = 1;
  const std::string claim = r.premium ? "lvl2prem.OnClick" : "lvl2rew.OnClick";
  // Every lower level paid first, so that what moves is this level's alone.
  counter(f, "Game.tek_lvl") = r.level - 1;
  f.step();
  call(f, claim);
  f.step();
  const Moved moved(f, watched);
  counter(f, "Game.tek_lvl") = r.level;
  f.step();
  const std::vector<int64_t> byItself = moved.since(f);
  const bool atOnce = byItself != std::vector<int64_t>(watched.size(), 0);
  call(f, claim);
  const std::vector<int64_t> paid = moved.since(f);
  std::vector<int64_t> stated{r.level};
  for (size_t i = 0; i < watched.size(); ++i) {
    const bool named = std::find_if(r.pays.begin(), r.pays.end(), [&](const char* p) {
                         return std::string_view(p) == watched[i];
                       }) != r.pays.end();
    if (!named) {
      EXPECT_EQ(paid[i], 0) << watched[i] << " moved, the line does not say so";
    }
  }
  for (const char* p : r.pays)
    for (size_t i = 0; i < watched.size(); ++i)
      if (std::string_view(p) == watched[i]) stated.push_back(paid[i]);
  const ObjectDef& o = sceneObject(source, name);
  expectStates(o, stated);
  EXPECT_EQ(o.en.find("at once") != std::string::npos, atOnce) << o.en;
  EXPECT_EQ(o.ru.find("сразу") != std::string::npos, atOnce) << o.ru;
}

INSTANTIATE_TEST_SUITE_P(Captions, LevelRewardLine, ::testing::ValuesIn(kLevelRewardRows),
                         [](const auto& row) {
                           return std::string(row.param.premium ? "premium" : "standard") +
                                  "_lvl" + str(row.param.level);
                         });

// Each quest's line: what it needs (a threshold pressed one short and then met) and what it
// pays, in the line's order.
struct QuestRow {
  int32_t quest;
  const char* need;  // the counter the quest waits for
  bool threshold;    // the line states the figure the counter must reach; else a flag
  bool handedIn;     // the quest takes that figure away
  std::vector<const char*> pays;
  std::vector<int64_t> lead = {};  // figures named before the need (a stake, a weapon)
};
const QuestRow kQuestRows[] = {
    {1, "Game.bones", true, true, {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {2, "quest1.killtoxic", false, false,
     {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {3, "sprite2buy.skin2active", false, false,
     {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {4, "Game.shemchug", true, true, {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {5, "Game.crystall", true, true, {"passivedamage.damage_sec"}},
    {6, "Game.damage", true, false, {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {7, "Game.glawa", true, false, {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {8, "quest1.casinoate", false, false,
     {"Game.money", "Game.crystall", "quest1.blue_crystall"}, {kTables[3].stake}},
    {9, "spellbuy2.levelmoneylopata", true, false,
     {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {10, "Game.crystall", true, true, {"passivedamage.damage_sec"}},
    {12, "buy15.levelitem15", false, false,
     {"Game.money", "Game.crystall", "quest1.blue_crystall"}, {15}},
    {13, "timer4.usewolk", false, false, {"Game.money", "Game.crystall", "quest1.blue_crystall"}},
    {14, "buy16.levelitem16", false, false,
     {"Game.money", "Game.crystall", "quest1.blue_crystall"}, {16}},
};

class QuestLine : public ::testing::TestWithParam<QuestRow> {};

TEST_P(QuestLine, AgreesWithTheChain) {
  const std::vector<const char*> rewards = {"Game.money", "Game.crystall", "quest1.blue_crystall",
                                            "passivedamage.damage_sec"};
  static const SceneSource source = loadSceneSource();
  const QuestRow& r = GetParam();
  const std::string name = "progress_quest" + str(r.quest);
  const ObjectDef& o = sceneObject(source, name);
  std::vector<int64_t> stated = r.lead;
  WorldFixture f;
  counter(f, "Game.crystall") = 0;  // nothing of the next quest met by chance
  counter(f, "quest1.tek_quest") = r.quest;
  int64_t need = 1;
  if (r.threshold) {
    const std::vector<int64_t> n = numbersIn(o.en);
    ASSERT_GT(n.size(), r.lead.size()) << o.en;
    need = n[r.lead.size()];
    stated.push_back(need);
    counter(f, r.need) = static_cast<int32_t>(need - 1);
    call(f, "quest1.OnClick");
    EXPECT_EQ(counter(f, "quest1.tek_quest"), r.quest) << "done one short of " << need;
  }
  counter(f, r.need) = static_cast<int32_t>(need);
  const Moved moved(f, rewards);
  call(f, "quest1.OnClick");
  EXPECT_GT(counter(f, "quest1.tek_quest"), r.quest) << "not done at " << need;
  const std::vector<int64_t> paid = moved.since(f);
  if (r.handedIn) {
    EXPECT_EQ(counter(f, r.need), 0) << "the figure is not what it takes";
  }
  for (size_t i = 0; i < rewards.size(); ++i) {
    const bool named = std::find_if(r.pays.begin(), r.pays.end(), [&](const char* p) {
                         return std::string_view(p) == rewards[i];
                       }) != r.pays.end();
    if (named) {
      stated.push_back(paid[i]);
    } else if (!(r.handedIn && std::string_view(r.need) == rewards[i])) {
      EXPECT_EQ(paid[i], 0) << rewards[i] << " moved, the line does not say so";
    }
  }
  expectStates(o, stated);
}

INSTANTIATE_TEST_SUITE_P(Captions, QuestLine, ::testing::ValuesIn(kQuestRows),
                         [](const auto& row) { return "quest" + str(row.param.quest); });

}  // namespace
}  // namespace quir
