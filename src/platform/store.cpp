/*
 * Keeps text entries in a map and, for FileStore, mirrors them to one JSON file. The constructor
 * loads the file; set and remove then change memory only and raise dirty_, and commit writes the
 * whole map out. Changes not followed by a successful commit are lost when the store goes away.
 */
#include "platform/store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/json_parse.hpp"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

namespace quir {

bool MemoryStore::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::optional<std::string> MemoryStore::get(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(std::string_view key, std::string_view text) {
  const auto it = entries_.find(key);
  if (it == entries_.end())
    entries_.emplace(std::string(key), std::string(text));
  else
    it->second.assign(text);
}

// Removing an unknown key does nothing.
void MemoryStore::remove(std::string_view key) {
  const auto it = entries_.find(key);
  if (it != entries_.end()) entries_.erase(it);
}

std::vector<std::string> MemoryStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries_) out.push_back(k);
  return out;
}

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // a fresh installation: no file yet
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  rapidjson::Document doc;
  // The unreadable file stays on disk until a commit that follows a set or remove replaces it.
  if (!parseJson(doc, text) || !doc.IsObject()) {
    problem_ = "the store file is not a JSON object; starting empty";
    return;
  }
  for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
    // Members that are not strings are skipped, so the next commit that writes leaves them out of
    // the file.
    if (!it->value.IsString()) continue;
    entries_.emplace(std::string(it->name.GetString(), it->name.GetStringLength()),
                     std::string(it->value.GetString(), it->value.GetStringLength()));
  }
}

void FileStore::set(std::string_view key, std::string_view text) {
  MemoryStore::set(key, text);
  dirty_ = true;
}

void FileStore::remove(std::string_view key) {
  MemoryStore::remove(key);
  dirty_ = true;
}

void FileStore::commit() {
  if (!dirty_) return;
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  for (const auto& [k, v] : entries_) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
    w.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
  }
  w.EndObject();
  const std::string tmp = path_ + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "warning: cannot write the store file %s\n", tmp.c_str());
    return;
  }
  const char* p = buf.GetString();
  size_t left = buf.GetSize();
  bool ok = true;
  // One write may take only part of the buffer: if 4096 of 10000 bytes go out, the next round
  // sends the remaining 5904 from where p now stands.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // an incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even when an earlier step failed.
  ok = (::close(fd) == 0) && ok;
  // After a failure the rename is not tried, so the old file keeps its place.
  if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
    std::fprintf(stderr, "warning: the store file %s was not written\n", path_.c_str());
    return;
  }
  // Reached only after the rename, so a failed commit stays dirty and the next one tries again.
  dirty_ = false;
}

}  // namespace quir
