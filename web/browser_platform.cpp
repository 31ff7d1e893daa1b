/*
 * Carries storage, advertising and link requests from the game to the page through four C
 * functions. A change to the store reaches the session's copy first, then goes to the page at once
 * or, during a pass, waits in the staged lists until commit sends them together. A refused write
 * raises a flag for the caller to collect.
 */
#include "browser_platform.hpp"

#include <cstdlib>
#include <vector>

#include "rapidjson/document.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

extern "C" {
// The caller owns the returned buffer and releases it with std::free.
char* qh_store_load();
// A result of 0 means the batch was refused.
int qh_store_write(const char* batch);
void qh_ad_show(const char* placement);
void qh_open_link(const char* url);
}

namespace quir::web {

namespace {

// Builds one JSON object in which a string sets a key and null removes it, such as
// {"AD":"text","AE":null}. The writer escapes control characters, so the result can be passed as a
// C string.
std::string batchText(const std::vector<std::pair<std::string, std::string>>& sets,
                      const std::vector<std::string>& removals) {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  for (const auto& [k, v] : sets) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
    w.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
  }
  for (const auto& k : removals) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
    w.Null();
  }
  w.EndObject();
  return {buf.GetString(), buf.GetSize()};
}

}  // namespace

LocalStore::LocalStore() {
  char* text = qh_store_load();
  rapidjson::Document doc;
  doc.Parse(text);
  std::free(text);
  if (doc.HasParseError() || !doc.IsObject()) return;
  // Written as == : clang's C++20 mode finds RapidJSON's != ambiguous.
  for (auto m = doc.MemberBegin(); !(m == doc.MemberEnd()); ++m)
    if (m->value.IsString())
      MemoryStore::set({m->name.GetString(), m->name.GetStringLength()},
                       {m->value.GetString(), m->value.GetStringLength()});
}

void LocalStore::set(std::string_view key, std::string_view text) {
  MemoryStore::set(key, text);
  if (inPass_) {
    // The batch holds each key once, as its last change: a removal then a set (a save code's
    // import) writes the text.
    std::erase(stagedRemovals_, key);
    std::erase_if(staged_, [&](const auto& e) { return e.first == key; });
    staged_.emplace_back(std::string(key), std::string(text));
    return;
  }
  const std::string t(text);
  write(key, &t);
}

void LocalStore::remove(std::string_view key) {
  MemoryStore::remove(key);
  if (inPass_) {
    std::erase_if(staged_, [&](const auto& e) { return e.first == key; });
    std::erase(stagedRemovals_, key);
    stagedRemovals_.emplace_back(key);
    return;
  }
  write(key, nullptr);
}

// A null text means removal.
void LocalStore::write(std::string_view key, const std::string* text) {
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::string> removals;
  if (text)
    sets.emplace_back(std::string(key), *text);
  else
    removals.emplace_back(key);
  if (!qh_store_write(batchText(sets, removals).c_str())) writeFailed_ = true;
}

// The staged lists are emptied even after a refusal, so a failed batch is not sent again with the
// next pass.
void LocalStore::commit() {
  inPass_ = false;
  if (staged_.empty() && stagedRemovals_.empty()) return;
  if (!qh_store_write(batchText(staged_, stagedRemovals_).c_str())) writeFailed_ = true;
  staged_.clear();
  stagedRemovals_.clear();
}

void OverlayAds::initialize(std::string_view, bool) { initialized_ = supported_; }

bool OverlayAds::ready(std::string_view) const { return initialized_; }

void OverlayAds::show(std::string_view placement) {
  if (!initialized_) return;
  qh_ad_show(std::string(placement).c_str());
}

void PageApp::openLink(std::string_view url) { qh_open_link(std::string(url).c_str()); }

}  // namespace quir::web
