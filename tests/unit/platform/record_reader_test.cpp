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
  const char* text;
  std::optional<int32_t> a, b, c;
};

TEST(RecordReader, MembersReadByNameInAnyOrderAndTheFirstOfANameWins) {
  const ReadCase cases[] = {
      {R"({"a":1,"b":2,"c":3})", 1, 2, 3},
      {R"({"c":3,"b":2,"a":1})", 1, 2, 3},
      {R"({"a":1,"c":3})", 1, std::nullopt, 3},
      {R"({"b":2,"a":1,"b":5,"c":3})", 1, 2, 3},  // the second "b" comes right after "a"
      {R"({"a":1,"a":7,"b":2,"c":3})", 1, 2, 3},
      {R"({"a":1,"b":2,"b":9,"c":3,"c":8})", 1, 2, 3},
      {R"({"x":0,"a":1,"b":2,"c":3})", 1, 2, 3},
      {R"({})", std::nullopt, std::nullopt, std::nullopt},
  };
  RecordReader r;
  for (const ReadCase& k : cases) {
    SCOPED_TRACE(k.text);
    ASSERT_TRUE(r.parse(k.text));
    EXPECT_EQ(r.integer("a"), k.a);
    EXPECT_EQ(r.integer("b"), k.b);
    EXPECT_EQ(r.integer("c"), k.c);
  }
}

}  // namespace
}  // namespace quir
