// The runner's printed answers, as scripts and their readers see them.
#include <gtest/gtest.h>

#include <sstream>

#include "runner/runner.hpp"

namespace quir {
namespace {

// The values cover a large number, a whole one and a fraction. 0.02 has no exact float, and
// printing it with nine digits would give 0.0199999996; the shortest form that reads back as the
// same float is 0.02.
TEST(Runner, GetPrintsFloatsInShortestForm) {
  std::ostringstream out, err;
  // Answers go to the first stream and refusals to the second, which lets a test check each
  // without the other.
  Runner r({}, out, err);
  std::istringstream script(
      "set passivedamage.damage_sec 4\n"
      "set adthree.timeStart2 1500\n"
      "get adthree.timeStart2\n"
      "set adthree.timeStart2 10\n"
      "get adthree.timeStart2\n"
      "set adthree.timeStart2 0.02\n"
      "get adthree.timeStart2\n"
      "get passivedamage.damage_sec\n");
  // The error text is attached so that a refused line shows its reason in the test's output.
  EXPECT_EQ(r.runScript(script), 0) << err.str();
  EXPECT_EQ(out.str(),
            "adthree.timeStart2 = 1500\n"
            "adthree.timeStart2 = 10\n"
            "adthree.timeStart2 = 0.02\n"
            "passivedamage.damage_sec = 4\n");
}

// What a script is told when a line cannot be carried out (exit 2) or an expectation fails
// (exit 1): each message names what was wrong, as the script wrote it.
TEST(Runner, RefusalsNameWhatWasWrong) {
  struct Case {
    const char* script;
    // What runScript must return for the script.
    int code;
    // The whole error output including its newline, so a second message or a missing line end
    // fails the row too.
    const char* error;
  };
  const Case cases[] = {
      {"get Game", 2, "line 1: expected Component.member, got \"Game\"\n"},
      {"get .money", 2, "line 1: expected Component.member, got \".money\"\n"},
      {"get Game.", 2, "line 1: expected Component.member, got \"Game.\"\n"},
      {"get Game.money[", 2, "line 1: malformed index in \"Game.money[\"\n"},
      {"get Game.money[x]", 2, "line 1: malformed number \"x\"\n"},
      {"get Game.money[]", 2, "line 1: malformed number \"\"\n"},
      {"get Game.money[-1]", 2, "line 1: malformed index in \"Game.money[-1]\"\n"},
      {"get Game.money[2147483648]", 2, "line 1: malformed index in \"Game.money[2147483648]\"\n"},
      {"get Nobody.money", 2, "line 1: unknown component Nobody\n"},
      {"get Game.money[0]", 2, "line 1: unknown member Game.money[0]\n"},
      {"get Game.money ", 2, "line 1: wrong number of words for \"get\"\n"},
      {"set Game.money 1.5", 2, "line 1: malformed number \"1.5\"\n"},
      {"set Game.money 2147483648", 2, "line 1: number out of 32 bits: 2147483648\n"},
      {"text Game.nosuch", 2, "line 1: unknown object Game.nosuch\n"},
      {"text Game.moneyText[0]", 2, "line 1: Game.moneyText[0] is not an array\n"},
      {"text Game.miniboss", 2, "line 1: no entry Game.miniboss\n"},
      {"text Game.miniboss[999]", 2, "line 1: no entry Game.miniboss[999]\n"},
      {"text .x", 2, "line 1: expected Component.member, got \".x\"\n"},
      {"call", 2, "line 1: call needs Component.Handler\n"},
      {"call Game.nosuch", 2, "line 1: unknown handler Game.nosuch\n"},
      {"call buy1.OnClick[0]", 2, "line 1: unknown handler buy1.OnClick[0]\n"},
      {"call buy1.OnClick x", 2, "line 1: buy1.OnClick takes no text\n"},
      {"call buy1.OnClick ", 2, "line 1: buy1.OnClick takes no text\n"},
      {"call buy1", 2, "line 1: expected Component.member, got \"buy1\"\n"},
      {"edit", 2, "line 1: edit needs Component.field\n"},
      {"edit PlayerName.namePan Ann", 2, "line 1: PlayerName.namePan is not an input field\n"},
      {"edit PlayerName.nosuch Ann", 2, "line 1: unknown object PlayerName.nosuch\n"},
      {"step 1 0.02 3", 2, "line 1: wrong number of words for \"step\"\n"},
      {"step -1", 2, "line 1: a negative number of steps\n"},
      {"step ", 2, "line 1: malformed number \"\"\n"},
      {"step 1 x", 2, "line 1: malformed number \"x\"\n"},
      {"step 1 nan", 2, "line 1: not a number: nan\n"},
      {"step 1 inf", 2, "line 1: number out of a float's range: inf\n"},
      {"step 1 1e39", 2, "line 1: number out of a float's range: 1e39\n"},
      {"step 1 -1", 2, "line 1: a step of -1 seconds: from 0 to 3600 seconds\n"},
      {"step 1 -0.01", 2, "line 1: a step of -0.01 seconds: from 0 to 3600 seconds\n"},
      {"step 1 3600.5", 2, "line 1: a step of 3600.5 seconds: from 0 to 3600 seconds\n"},
      {"step 100000001", 2, "line 1: more than 100000000 steps in one command: 100000001\n"},
      {"set adthree.timeStart2 nan", 2, "line 1: not a number: nan\n"},
      {"set adthree.timeStart2 -inf", 2, "line 1: number out of a float's range: -inf\n"},
      {"expect adthree.timeStart2 nan", 2, "line 1: not a number: nan\n"},
      {"touches 99999999999", 2, "line 1: number out of 32 bits: 99999999999\n"},
      {"pause now", 2, "line 1: wrong number of words for \"pause\"\n"},
      {"ads", 2, "line 1: ads needs supported, ready or shows\n"},
      {"ads frob", 2, "line 1: unknown ads command frob\n"},
      {"ads supported 2", 2, "line 1: expected 0 or 1, got \"2\"\n"},
      {"ads shows 1", 2, "line 1: wrong number of words for \"ads\"\n"},
      {"rand", 2, "line 1: rand needs at least one value\n"},
      {"store-set", 2, "line 1: store-set needs a KEY\n"},
      {"store-set  x", 2, "line 1: store-set needs a KEY\n"},
      {"expect-text", 2, "line 1: expect-text needs Component.label\n"},
      {"played", 2, "line 1: played needs Component.animation NAME\n"},
      {"not-played", 2, "line 1: not-played needs Component.animation NAME\n"},
      {"played Game.nosuch x", 2, "line 1: unknown object Game.nosuch\n"},
      {"frobnicate now", 2, "line 1: unknown command \"frobnicate\"\n"},
      {"expect Game.money 1", 1, "line 1: expected Game.money = 1, found 0\n"},
      {"set adthree.timeStart2 1.5\nexpect adthree.timeStart2 1.25", 1,
       "line 2: expected adthree.timeStart2 = 1.25, found 1.5\n"},
      {"shown Game.miniboss[0]", 1, "line 1: expected Game.miniboss[0] shown, found hidden\n"},
      {"expect-text Game.moneyText 7", 1, "line 1: expected Game.moneyText = \"7\", found \"0\"\n"},
      {"played Game.minibossanimation[0] bounce", 1,
       "line 1: expected Game.minibossanimation[0] to play bounce\n"},
      {"call exitbut.ExitGame\nstep", 2,
       "line 2: the application has quit; only restart, the store and printing work\n"},
  };
  // Each row gets a runner of its own. Some scripts set values and one quits the application,
  // which would otherwise spill over into the rows that follow.
  for (const Case& c : cases) {
    std::ostringstream out, err;
    Runner r({}, out, err);
    std::istringstream script(c.script);
    EXPECT_EQ(r.runScript(script), c.code) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
    // Refused and failed lines print nothing among the answers, so a reader of the output stream
    // never takes an error for a value. The first lines of the two-line scripts are silent as
    // well.
    EXPECT_EQ(out.str(), "") << c.script;
  }
}

// The step's bounds themselves are carried out: a step of no time and one of a whole hour.
TEST(Runner, StepsUpToTheirBounds) {
  std::ostringstream out, err;
  Runner r({}, out, err);
  // The commands give a count and then the seconds of each step. The last one covers 2 * 3600 =
  // 7200 seconds, which shows that the hour limits a single step and not the whole command.
  std::istringstream script("step 1 0\nstep 0 3600\nstep 2 3600\n");
  EXPECT_EQ(r.runScript(script), 0) << err.str();
  // Checked besides the exit code, so a step at the bound may not even cause a warning.
  EXPECT_EQ(err.str(), "");
}

// A seed is digits only and fits 64 bits; nothing else is read as some other seed.
TEST(Runner, SeedsAreWholeNumbersOf64Bits) {
  // For a refused text, seed holds the value that was there before the call.
  struct Case {
    const char* text;
    bool taken;
    uint64_t seed;
  };
  // 18446744073709551615 is 2^64 - 1, the largest value that fits, and the next number must be
  // refused instead of wrapping to 0. The signs and the leading space matter because the C
  // library's strtoull accepts them and would turn "-1" into that same largest value. "12abc"
  // checks that the digits before a stray letter are not taken on their own.
  for (const Case c : {Case{"0", true, 0}, Case{"7", true, 7},
                       Case{"18446744073709551615", true, UINT64_MAX},
                       Case{"18446744073709551616", false, 5}, Case{"-1", false, 5},
                       Case{"+1", false, 5}, Case{"1e5", false, 5}, Case{"12abc", false, 5},
                       Case{" 1", false, 5}, Case{"", false, 5}}) {
    // Starts at 5, which no accepted row expects. An accepted seed that was never written would
    // show up, and so would a refused text that overwrote the old seed.
    uint64_t seed = 5;
    EXPECT_EQ(parseSeed(c.text, seed), c.taken) << c.text;
    EXPECT_EQ(seed, c.seed) << c.text;
  }
}

// The text after a target reaches the handler, the store or the comparison whole, spaces and all.
TEST(Runner, TextAfterTheTargetIsTakenWhole) {
  std::ostringstream out, err;
  Runner r({}, out, err);
  // Only the one space after the target separates it from the text. With two spaces after "note",
  // the stored value keeps the second one and starts with a space; the trailing space is kept too.
  // CheckName stores what it was given under the key Name, so the handler's text is read back from
  // the store.
  std::istringstream script(
      "store-set note  two  spaces \n"
      "store note\n"
      "call PlayerName.CheckName Ann  Lee\n"
      "store Name\n"
      "edit scrinput.mainInputField  A B \n"
      "text scrinput.mainInputField\n"
      "expect-text scrinput.mainInputField  A B \n");
  // expect-text prints nothing when it holds, so this exit code is the proof that its spaces were
  // compared exactly.
  EXPECT_EQ(r.runScript(script), 0) << err.str();
  // Three answers for seven lines, as setting, calling, editing and a met expectation are silent.
  // A label's text is printed in quotes, while a stored value is printed bare.
  EXPECT_EQ(out.str(),
            "store note =  two  spaces \n"
            "store Name = Ann  Lee\n"
            "scrinput.mainInputField = \" A B \"\n");
}

}  // namespace
}  // namespace quir
