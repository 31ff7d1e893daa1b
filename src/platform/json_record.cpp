#include "platform/json_record.hpp"

#include <cmath>
#include <limits>

#include "platform/json_parse.hpp"
#include "platform/text.hpp"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

namespace quir {

struct RecordWriter::Impl {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w{buf};
};

RecordWriter::RecordWriter() : impl_(std::make_unique<Impl>()) {}
RecordWriter::~RecordWriter() = default;

void RecordWriter::begin() {
  impl_->buf.Clear();
  impl_->w.Reset(impl_->buf);
  impl_->w.StartObject();
}

void RecordWriter::integer(std::string_view name, int32_t v) {
  impl_->w.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
  impl_->w.Int(v);
}

void RecordWriter::real(std::string_view name, float v) {
  impl_->w.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
  // A timer that is not finite has no JSON form; it is stored as 0 so the record stays readable.
  const TextBuf t = std::isfinite(v) ? floatText(v) : TextBuf("0");
  impl_->w.RawValue(t.view().data(), t.view().size(), rapidjson::kNumberType);
}

std::string_view RecordWriter::finish() {
  impl_->w.EndObject();
  return {impl_->buf.GetString(), impl_->buf.GetSize()};
}

struct RecordReader::Impl {
  rapidjson::Document doc;
  // A record the game wrote holds its members in the order they are read, so the member after
  // the last one found is tried first. While every member so far was found that way, the ones
  // before it are the other names read, and it is the first of its name, as a search would find.
  mutable rapidjson::SizeType next = 0;
  mutable bool inOrder = true;

  const rapidjson::Value* find(std::string_view name) const {
    if (inOrder && next < doc.MemberCount()) {
      const auto& m = doc.MemberBegin()[next];
      if (std::string_view(m.name.GetString(), m.name.GetStringLength()) == name) {
        ++next;
        return &m.value;
      }
    }
    inOrder = false;
    const auto it = doc.FindMember(
        rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
    return it == doc.MemberEnd() ? nullptr : &it->value;
  }
};

RecordReader::RecordReader() : impl_(std::make_unique<Impl>()) {}
RecordReader::~RecordReader() = default;

bool RecordReader::parse(std::string_view text) {
  impl_->next = 0;
  impl_->inOrder = true;
  return parseJson(impl_->doc, text) && impl_->doc.IsObject();
}

std::optional<int32_t> RecordReader::integer(std::string_view name) const {
  const rapidjson::Value* v = impl_->find(name);
  if (!v || !v->IsNumber()) return std::nullopt;
  if (v->IsInt()) return v->GetInt();
  if (v->IsDouble()) {  // 5.0 is the integer 5; 5.5 or 1e12 is no 32-bit integer
    const double d = v->GetDouble();
    if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
        d <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(d);
  }
  return std::nullopt;
}

std::optional<float> RecordReader::real(std::string_view name) const {
  const rapidjson::Value* v = impl_->find(name);
  if (!v || !v->IsNumber()) return std::nullopt;
  const double d = v->GetDouble();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

}  // namespace quir
