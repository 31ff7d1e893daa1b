// A screen of the menu that is not open yet stands at the menu's end with when it opens: its
// "opensAt" names the object the rules show once it opens ("shownBy") and says when, in both
// languages. Both are held to the rules here: the line states the level and the chapter at which
// the rules open the feature, and the object is hidden up to that kill and shown from it on, in
// the same step as the feature itself opens.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle_fixture.hpp"
#include "caption_numbers.hpp"
#include "platform/json_parse.hpp"
#include "platform/scene_source.hpp"

namespace quir {
namespace {

struct OpensAt {
  std::string shownBy, ru, en;
};

// Every "opensAt" of the scene, by the screen that carries it.
std::map<std::string, OpensAt> opensAtHints() {
  std::map<std::string, OpensAt> out;
  for (const SceneFile& f : sceneFiles()) {
    rapidjson::Document doc;
    EXPECT_TRUE(parseJson(doc, f.text)) << f.name;
    if (doc.HasParseError() || !doc.IsObject()) continue;
    for (const auto& o : doc["objects"].GetArray()) {
      const auto hint = o.FindMember("opensAt");
      if (hint == o.MemberEnd()) continue;
      const std::string name = o["name"].GetString();
      const auto& h = hint->value;
      const auto text = [&](const char* key) {
        const auto m = h.FindMember(key);
        EXPECT_TRUE(m != h.MemberEnd() && m->value.IsString()) << name << ": no \"" << key << "\"";
        return m != h.MemberEnd() && m->value.IsString() ? std::string(m->value.GetString()) : "";
      };
      out[name] = {text("shownBy"), text("ru"), text("en")};
    }
  }
  return out;
}

// A game one kill before the first chapter change, as a real one stands there (the mini-boss of
// every fifth level and the energy of every twentieth already had).
void oneKillBeforeChapterTwo(Battle& f) {
  Game& g = f.g();
  g.level = g.sotka - 1;
  g.killstat = 9;
  g.odinn = g.level / 5 + 1;
  g.nullobj = g.level / 20 * 20;
  g.threeh = g.level / 3 * 3 + 3;
}

// What the rules show of a scene object (the page reads the same).
bool sceneShown(Battle& f, const std::string& object) {
  return f.world().scene().shown(objectId(f, object));
}

struct Gate {
  const char* screen;
  // The feature itself, asked of the rules: is it open in this game now?
  std::function<bool(Battle&)> open;
};

const Gate kGates[] = {
    // The quest tab shows the quests only from the second chapter on (before, a notice).
    {"shell_questpanel",
     [](Battle& f) {
       call(f, "questopen.OnClick");
       return shown(f, "questopen.questpanel");
     }},
    // The chapter switches: the second chapter's is the first that can be chosen.
    {"core_chapters_part", [](Battle& f) { return visible(f, "chapter_switch2"); }},
};

TEST(OpensAt, EveryScreenThatSaysWhenItOpensIsHeldToTheRules) {
  const std::map<std::string, OpensAt> hints = opensAtHints();
  for (const auto& [screen, hint] : hints) {
    bool listed = false;
    for (const Gate& g : kGates) listed = listed || screen == g.screen;
    EXPECT_TRUE(listed) << screen << " says when it opens with nothing here to hold it to the rules";
  }
}

class Screen : public ::testing::TestWithParam<Gate> {};

TEST_P(Screen, EachScreenNotOpenYetSaysWhenTheRulesOpenIt) {
  const Gate& gate = GetParam();
  const std::map<std::string, OpensAt> hints = opensAtHints();
  const auto it = hints.find(gate.screen);
  ASSERT_NE(it, hints.end()) << "no \"opensAt\" on the screen";
  const OpensAt& h = it->second;

  Battle f;
  const int64_t level = f.g().sotka;  // the first chapter change
  const int64_t chapter = f.g().glawa + 1;
  EXPECT_EQ(numbersIn(h.ru), (std::vector<int64_t>{level, chapter})) << h.ru;
  EXPECT_EQ(numbersIn(h.en), (std::vector<int64_t>{level, chapter})) << h.en;

  EXPECT_FALSE(sceneShown(f, h.shownBy)) << "open in a fresh game";
  EXPECT_FALSE(gate.open(f)) << "the feature is open in a fresh game";
  oneKillBeforeChapterTwo(f);
  f.stepFresh(5);
  EXPECT_FALSE(sceneShown(f, h.shownBy)) << "open before the kill";
  EXPECT_FALSE(gate.open(f)) << "the feature is open before the kill";
  f.kill();
  f.stepFresh(5);
  ASSERT_EQ(f.g().level, level);
  EXPECT_TRUE(sceneShown(f, h.shownBy)) << "still closed at level " << level;
  EXPECT_TRUE(gate.open(f)) << "the feature is still closed at level " << level;
  // It stays open: the object is never hidden again.
  f.pause();
  f.restart();
  f.step(5);
  EXPECT_TRUE(sceneShown(f, h.shownBy)) << "closed again after a restart";
}

INSTANTIATE_TEST_SUITE_P(OpensAt, Screen, ::testing::ValuesIn(kGates),
                         [](const auto& row) { return std::string(row.param.screen); });

}  // namespace
}  // namespace quir
