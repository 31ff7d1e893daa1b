// The display glossary (web/static/glossary.json): every text the rules write into a label, in a
// played fresh game and a played late game in either language, reads in that language already or
// is matched by an entry of the glossary. A new rule text in one language without an entry
// fails here.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.hpp"
#include "core/player.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

std::string glossaryPath() {
  std::string here = __FILE__;  // tests/unit/core/glossary_test.cpp
  for (int up = 0; up < 4; ++up) here = here.substr(0, here.find_last_of('/'));
  return here + "/web/static/glossary.json";
}

struct Entry {
  std::string rule, shown;
  std::regex match;
};

// "{n}" in an entry stands for a whole number, "{text}" for any text (the player's name).
std::regex patternOf(const std::string& rule) {
  std::string re;
  for (size_t i = 0; i < rule.size();) {
    if (rule.compare(i, 3, "{n}") == 0) {
      re += "-?[0-9]+";
      i += 3;
    } else if (rule.compare(i, 6, "{text}") == 0) {
      re += "[\\s\\S]*";
      i += 6;
    } else {
      if (std::string("\\^$.|?*+()[]{}").find(rule[i]) != std::string::npos) re += '\\';
      re += rule[i++];
    }
  }
  return std::regex(re);
}

std::vector<Entry> entries(const rapidjson::Document& d, const char* lang) {
  std::vector<Entry> out;
  for (const auto& e : d[lang].GetArray()) {
    const std::string rule = e["rule"].GetString();
    out.push_back({rule, e["shown"].GetString(), patternOf(rule)});
  }
  return out;
}

bool hasCyrillic(const std::string& s) {
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == 0xD0 || c == 0xD1) return true;  // the lead bytes of U+0400..U+047F
  }
  return false;
}
// A Latin word of two letters or more ("Lv", "UP", "HP", "sec"); a lone letter after a number
// is the money form ("15K") and reads in both languages.
bool hasLatinWord(const std::string& s) {
  static const std::regex word("[A-Za-z]{2,}");
  return std::regex_search(s, word);
}
bool hasInvisible(const std::string& s) {
  return s.find("\u200B") != std::string::npos || s.find("\u200C") != std::string::npos ||
         s.find("\uFEFF") != std::string::npos;
}

// Every control of the scene pressed in turn, with steps between: the labels each one makes
// the rules write, gathered as they stand after every step.
std::set<std::string> textsOfAPlayedGame(bool english, bool late) {
  WorldFixture f;
  // A name in the player's own letters: it is no rule text.
  const std::string name = english ? "Ann" : "Аня";
  std::set<std::string> texts;
  const auto gather = [&] {
    const Scene& scene = f.world().scene();
    for (int32_t id = 0; id < static_cast<int32_t>(scene.size()); ++id)
      if (!scene.text(id).empty()) texts.insert(scene.text(id));
  };
  const auto choose = [&] {
    Player& g = player(f.world());
    g.langCheck = 1;
    g.language = english ? kLanguageEnglish : kLanguageRussian;
  };
  choose();
  f.step(5);
  gather();
  call(f, "PlayerName.CheckName", name);  // the greeting of a name just entered
  gather();
  f.restart();  // and of a stored one
  choose();
  if (late) {
    Player& g = player(f.world());
    g.level = 740;
    g.glawa = 8;
    g.sotka = 800;
    g.okactive = 1;
    g.money = 12'500'000;
    g.crystall = 4200;
    g.damage = 60'000;
    g.bones = g.bolt = 400;
    g.shemchug = 100;
    g.tek_lvl = 12;
  }
  f.step(5);
  gather();
  const Scene& scene = f.world().scene();
  const auto& objects = scene.source().objects;
  for (int round = 0; round < 2; ++round)
    for (size_t id = 0; id < objects.size(); ++id) {
      if (objects[id].presses.empty() || !visible(f, objects[id].name)) continue;
      // Not the end of the application, nor the other language.
      const std::string& n = objects[id].name;
      if (n == "shell_exit" || n == "shell_ruslang" || n == "shell_englang") continue;
      f.world().press(static_cast<int32_t>(id));
      f.step(3);
      gather();
    }
  f.step(700 * 50);  // past the expeditions and the gift
  gather();
  return texts;
}

TEST(Glossary, EveryRuleTextReadsInTheChosenLanguage) {
  std::ifstream in(glossaryPath());
  ASSERT_TRUE(in) << glossaryPath();
  std::stringstream buf;
  buf << in.rdbuf();
  rapidjson::Document d;
  d.Parse(buf.str().c_str());
  ASSERT_FALSE(d.HasParseError());
  for (const bool english : {false, true}) {
    const std::vector<Entry> glossary = entries(d, english ? "en" : "ru");
    std::set<std::string> texts = textsOfAPlayedGame(english, false);
    texts.merge(textsOfAPlayedGame(english, true));
    for (const std::string& t : texts) {
      const bool foreign = english ? hasCyrillic(t) : hasLatinWord(t);
      bool matched = false;
      for (const Entry& e : glossary) {
        if (!std::regex_match(t, e.match)) continue;
        matched = true;
        const std::string shown = std::regex_replace(e.shown, std::regex("\\{(n|text)\\}"), "");
        EXPECT_EQ(english ? hasCyrillic(shown) : hasLatinWord(shown), false)
            << e.rule << " is shown as " << e.shown;
        EXPECT_FALSE(hasInvisible(e.shown)) << e.rule;
        break;
      }
      if (foreign || hasInvisible(t)) {
        EXPECT_TRUE(matched) << (english ? "English" : "Russian") << " mode shows \"" << t << "\"";
      }
    }
  }
}

// The guide's English speeches are the rules' own texts with their faults; each has an entry
// that shows it as good English.
TEST(Glossary, TheGuidesEnglishSpeechesAreRewritten) {
  std::ifstream in(glossaryPath());
  std::stringstream buf;
  buf << in.rdbuf();
  rapidjson::Document d;
  d.Parse(buf.str().c_str());
  ASSERT_FALSE(d.HasParseError());
  const std::vector<Entry> glossary = entries(d, "en");
  WorldFixture f;
  player(f.world()).langCheck = 1;
  player(f.world()).language = kLanguageEnglish;
  f.step();
  for (int n = 1; n <= 7; ++n) {
    const std::string said = text(f, "Game.hi" + std::to_string(n) + "_txt");
    SCOPED_TRACE(said);
    ASSERT_FALSE(said.empty());
    bool found = false;
    for (const Entry& e : glossary)
      if (e.rule == said) {
        found = true;
        EXPECT_NE(e.shown, said);
      }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace quir
