#include "platform/json_parse.hpp"

#include "rapidjson/memorystream.h"
#include "rapidjson/reader.h"

namespace quir {

namespace {

// Hands every event on to the document, refusing an object or array past the limit.
struct DepthLimit {
  rapidjson::Document& doc;
  unsigned depth = 0;
  bool open() { return ++depth <= kJsonMaxDepth; }
  bool Null() { return doc.Null(); }
  bool Bool(bool b) { return doc.Bool(b); }
  bool Int(int i) { return doc.Int(i); }
  bool Uint(unsigned u) { return doc.Uint(u); }
  bool Int64(int64_t i) { return doc.Int64(i); }
  bool Uint64(uint64_t u) { return doc.Uint64(u); }
  bool Double(double d) { return doc.Double(d); }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc.RawNumber(s, n, copy); }
  bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc.String(s, n, copy); }
  bool StartObject() { return open() && doc.StartObject(); }
  bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc.Key(s, n, copy); }
  bool EndObject(rapidjson::SizeType n) { --depth; return doc.EndObject(n); }
  bool StartArray() { return open() && doc.StartArray(); }
  bool EndArray(rapidjson::SizeType n) { --depth; return doc.EndArray(n); }
};

// Runs the reader into the document; ok when the text is one value and nothing after it but
// white space (a NUL and anything after it is no part of a value).
struct Source {
  std::string_view text;
  bool ok = false;
  bool operator()(rapidjson::Document& doc) {
    rapidjson::MemoryStream ms(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(ms);
    rapidjson::Reader reader;
    DepthLimit limit{doc};
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;
    if (reader.Parse<flags>(in, limit).IsError()) return false;
    while (in.Peek() == ' ' || in.Peek() == '\n' || in.Peek() == '\r' || in.Peek() == '\t') in.Take();
    ok = in.Tell() == text.size();
    return ok;
  }
};

}  // namespace

bool parseJson(rapidjson::Document& doc, std::string_view text) {
  doc.SetNull();
  Source source{text};
  doc.Populate(source);
  if (!source.ok) doc.SetNull();
  return source.ok;
}

}  // namespace quir
