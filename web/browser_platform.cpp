/*
 * Turns store, advertising and link requests into calls on the page's qh_ functions. Entries are
 * read once at construction; later changes update the in-memory copy, then pass through the queue,
 * which calls writeBatch at once or at commit. Ads stay silent until initialised.
 */
#include "browser_platform.hpp"

#include <cstdlib>
#include <vector>

#include "rapidjson/document.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

extern "C" {
char* qh_store_load();
int qh_store_write(const char* batch);
void qh_store_saved_after_all();
void qh_ad_show(const char* placement);
void qh_open_link(const char* url);
}

namespace quir::web {

namespace {

// Builds one JSON object in which null marks a removal: setting a to "1" and removing b gives
// {"a":"1","b":null}.
std::string batchText(const std::vector<WriteQueue::Entry>& entries) {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  for (const auto& [k, v] : entries) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
    if (v)
      w.String(v->data(), static_cast<rapidjson::SizeType>(v->size()));
    else
      w.Null();
  }
  w.EndObject();
  return {buf.GetString(), buf.GetSize()};
}

bool writeBatch(const std::vector<WriteQueue::Entry>& entries) {
  // The writer escapes a zero byte inside a value, so c_str() cannot cut the batch short.
  return qh_store_write(batchText(entries).c_str()) != 0;
}

}  // namespace

LocalStore::LocalStore() : queue_(writeBatch) {
  char* text = qh_store_load();
  rapidjson::Document doc;
  doc.Parse(text);
  // Parse copied the strings into doc, so the text can be freed before the members are read.
  std::free(text);
  // Unreadable text leaves the copy empty. Entries below bypass the queue, so loading writes
  // nothing back.
  if (doc.HasParseError() || !doc.IsObject()) return;
  // Written as == : clang's C++20 mode finds RapidJSON's != ambiguous.
  for (auto m = doc.MemberBegin(); !(m == doc.MemberEnd()); ++m)
    if (m->value.IsString())
      MemoryStore::set({m->name.GetString(), m->name.GetStringLength()},
                       {m->value.GetString(), m->value.GetStringLength()});
}

void LocalStore::set(std::string_view key, std::string_view text) {
  MemoryStore::set(key, text);
  queue_.set(key, std::string(text));
}

void LocalStore::remove(std::string_view key) {
  MemoryStore::remove(key);
  queue_.set(key, std::nullopt);
}

void LocalStore::commit() {
  queue_.commit();
  // Asked after the queue's commit, which is what raises this flag.
  if (queue_.takeSavedAfterAll()) qh_store_saved_after_all();
}

void OverlayAds::initialize(std::string_view, bool) { initialized_ = supported_; }

bool OverlayAds::ready(std::string_view) const { return initialized_; }

void OverlayAds::show(std::string_view placement) {
  if (!initialized_) return;
  qh_ad_show(std::string(placement).c_str());
}

void PageApp::openLink(std::string_view url) { qh_open_link(std::string(url).c_str()); }

}  // namespace quir::web
