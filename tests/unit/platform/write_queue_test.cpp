// The browser store's writes, with a stand-in for localStorage that can be made full: a write
// refused outside a store pass (the player's name) goes out again with the next pass, and once
// everything refused is written the page is told, once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../../../web/browser_platform.hpp"

namespace quir::web {
namespace {

// localStorage as the page's storeWrite treats it: a batch is written whole or not at all.
struct Browser {
  bool full = false;
  int batches = 0;
  std::map<std::string, std::string> stored;
  bool write(const std::vector<WriteQueue::Entry>& batch) {
    ++batches;
    if (full) return false;
    for (const auto& [k, v] : batch) {
      if (v)
        stored[k] = *v;
      else
        stored.erase(k);
    }
    return true;
  }
};

struct Fixture {
  Browser browser;
  WriteQueue queue{[this](const auto& batch) { return browser.write(batch); }};
  void pass(std::initializer_list<std::pair<const char*, const char*>> records) {
    queue.beginPass();
    for (const auto& [k, v] : records) queue.set(k, std::string(v));
    queue.commit();
  }
};

TEST(WriteQueue, ARefusedNameGoesOutWithTheNextPass) {
  Fixture f;
  f.browser.full = true;
  f.queue.set("Name", std::string("Ann"));
  EXPECT_TRUE(f.queue.takeWriteFailure());
  EXPECT_EQ(f.queue.owed().size(), 1u);
  f.pass({{"SV", "a"}});  // still full: the name stays owed
  EXPECT_EQ(f.queue.owed().size(), 1u);
  EXPECT_TRUE(f.queue.takeWriteFailure());
  EXPECT_FALSE(f.queue.takeSavedAfterAll());

  f.browser.full = false;
  f.pass({{"SV", "b"}});
  EXPECT_EQ(f.browser.stored["Name"], "Ann");
  EXPECT_EQ(f.browser.stored["SV"], "b");
  EXPECT_TRUE(f.queue.owed().empty());
  EXPECT_TRUE(f.queue.takeSavedAfterAll()) << "saved after all";
  EXPECT_FALSE(f.queue.takeSavedAfterAll()) << "said once";
  EXPECT_FALSE(f.queue.takeWriteFailure());

  f.pass({{"SV", "c"}});
  EXPECT_FALSE(f.queue.takeSavedAfterAll()) << "nothing was owed";
}

// Which text of a key the browser ends with when refusals and later writes mix.
struct Case {
  const char* row;
  std::function<void(Fixture&)> act;
  std::optional<std::string> name;  // the stored name at the end, nothing for none
};
const Case kCases[] = {
    // A refused name replaced by a later refused one.
    {"refusedNameReplacedByALaterRefusedOne",
     [](Fixture& f) {
       f.browser.full = true;
       f.queue.set("Name", std::string("Ann"));
       f.queue.set("Name", std::string("Bo"));
       f.browser.full = false;
       f.pass({{"SV", "x"}});
     },
     "Bo"},
    // A refused name then one written at once: nothing owed is written over it.
    {"refusedNameThenOneWrittenAtOnce",
     [](Fixture& f) {
       f.browser.full = true;
       f.queue.set("Name", std::string("Ann"));
       f.browser.full = false;
       f.queue.set("Name", std::string("Bo"));
       f.browser.stored.erase("Name");  // so a stale rewrite would show
       f.pass({{"SV", "x"}});
     },
     std::nullopt},
    // A pass's own change of the key wins over the owed one.
    {"passOwnChangeWinsOverTheOwedOne",
     [](Fixture& f) {
       f.browser.full = true;
       f.queue.set("Name", std::string("Ann"));
       f.browser.full = false;
       f.pass({{"Name", "Cy"}});
     },
     "Cy"},
    // A refused removal is made at the next pass.
    {"refusedRemovalMadeAtTheNextPass",
     [](Fixture& f) {
       f.browser.stored["Name"] = "Old";
       f.browser.full = true;
       f.queue.set("Name", std::nullopt);
       f.browser.full = false;
       f.pass({{"SV", "x"}});
     },
     std::nullopt},
};

class LatestChange : public ::testing::TestWithParam<Case> {};

TEST_P(LatestChange, TheLatestChangeOfAKeyIsTheOneWritten) {
  const Case& c = GetParam();
  Fixture f;
  c.act(f);
  const auto it = f.browser.stored.find("Name");
  if (c.name) {
    ASSERT_NE(it, f.browser.stored.end());
    EXPECT_EQ(it->second, *c.name);
  } else {
    EXPECT_EQ(it, f.browser.stored.end());
  }
  EXPECT_TRUE(f.queue.owed().empty());
}

INSTANTIATE_TEST_SUITE_P(WriteQueue, LatestChange, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.row); });

// A refused pass is undone whole; the next pass writes every record again, and its success is
// "saved after all" too.
TEST(WriteQueue, ARefusedPassIsMadeGoodByTheNext) {
  Fixture f;
  f.browser.full = true;
  f.pass({{"SV", "a"}, {"MO", "m"}});
  EXPECT_TRUE(f.queue.takeWriteFailure());
  EXPECT_TRUE(f.browser.stored.empty());
  EXPECT_TRUE(f.queue.owed().empty()) << "the next pass carries the records anyway";
  f.browser.full = false;
  f.pass({{"SV", "b"}, {"MO", "m"}});
  EXPECT_EQ(f.browser.stored["SV"], "b");
  EXPECT_TRUE(f.queue.takeSavedAfterAll());
}

TEST(WriteQueue, AnEmptyPassWritesNothing) {
  Fixture f;
  f.pass({});
  EXPECT_EQ(f.browser.batches, 0);
}

}  // namespace
}  // namespace quir::web
