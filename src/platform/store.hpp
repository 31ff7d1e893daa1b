// The preference store: text values under text keys that survive restarts.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quir {

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, std::string_view text) = 0;
  virtual void remove(std::string_view key) = 0;
  // Makes every set so far durable at once (one write per store pass, not one per record).
  virtual void commit() {}
  virtual std::vector<std::string> keys() const = 0;
};

class MemoryStore : public PrefStore {
 public:
  bool has(std::string_view key) const override;
  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view text) override;
  void remove(std::string_view key) override;
  std::vector<std::string> keys() const override;

 protected:
  std::map<std::string, std::string, std::less<>> entries_;
};

// A store kept in one JSON file (an object of key -> text). A commit writes a temporary file,
// flushes it to disk and renames it over the old one, so a crash leaves either the old or the
// new file, never a torn one.
class FileStore : public MemoryStore {
 public:
  explicit FileStore(std::string path);
  // Empty when the file was read (or absent); otherwise why it was ignored.
  const std::string& openProblem() const { return problem_; }
  void set(std::string_view key, std::string_view text) override;
  void remove(std::string_view key) override;
  void commit() override;

 private:
  std::string path_;
  std::string problem_;
  bool dirty_ = false;
};

}  // namespace quir
