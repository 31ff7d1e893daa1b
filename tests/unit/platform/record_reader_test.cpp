// Reading a record member by member: the members come back by name whatever their order, and
// a name given twice reads as its first, as it always has (the reader tries the next member in
// order first, so these are the orders that could fool it).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/json_record.hpp"

namespace quir {
namespace {

struct ReadCase {
  const char* name;
  const char* text;
  std::optional<int32_t> a, b, c;
};

const ReadCase kCases[] = {
    {"inOrder", R"({"a":1,"b":2,"c":3})", 1, 2, 3},
    {"reversed", R"({"c":3,"b":2,"a":1})", 1, 2, 3},
    {"oneMissing", R"({"a":1,"c":3})", 1, std::nullopt, 3},
    {"secondRightAfterAnother", R"({"b":2,"a":1,"b":5,"c":3})", 1, 2,
     3},  // the second "b" comes right after "a"
    {"firstTwiceInARow", R"({"a":1,"a":7,"b":2,"c":3})", 1, 2, 3},
    {"twoTwiceInARow", R"({"a":1,"b":2,"b":9,"c":3,"c":8})", 1, 2, 3},
    {"unknownFirst", R"({"x":0,"a":1,"b":2,"c":3})", 1, 2, 3},
    {"empty", R"({})", std::nullopt, std::nullopt, std::nullopt},
};

class RecordText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordText, MembersReadByNameInAnyOrderAndTheFirstOfANameWins) {
  const ReadCase& k = GetParam();
  RecordReader r;
  ASSERT_TRUE(r.parse(k.text));
  EXPECT_EQ(r.integer("a"), k.a);
  EXPECT_EQ(r.integer("b"), k.b);
  EXPECT_EQ(r.integer("c"), k.c);
}

INSTANTIATE_TEST_SUITE_P(RecordReader, RecordText, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quir
