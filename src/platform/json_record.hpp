// The stored form of a record: one flat JSON object of integers and floats, members in the
// record's order. Reading is forgiving member by member: a member of the wrong type, an
// integer that is not integral or not 32-bit, a float that is not finite, all read as absent.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quir {

class RecordWriter {
 public:
  RecordWriter();
  ~RecordWriter();
  void begin();
  void integer(std::string_view name, int32_t v);
  void real(std::string_view name, float v);
  std::string_view finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class RecordReader {
 public:
  RecordReader();
  ~RecordReader();
  // False when the text is not JSON or not an object.
  bool parse(std::string_view text);
  std::optional<int32_t> integer(std::string_view name) const;
  std::optional<float> real(std::string_view name) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quir
