#include "core/press_probe.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstring>
#include <map>
#include <optional>

#include "platform/platform.hpp"

namespace quir {

namespace {

// Reads the real store; keeps its own writes (a removal as an absent value) until cleared.
class OverlayStore : public PrefStore {
 public:
  explicit OverlayStore(const PrefStore& under) : under_(under) {}
  bool has(std::string_view key) const override { return get(key).has_value(); }
  std::optional<std::string> get(std::string_view key) const override {
    if (const auto it = writes_.find(key); it != writes_.end()) return it->second;
    return under_.get(key);
  }
  void set(std::string_view key, std::string_view text) override {
    writes_.insert_or_assign(std::string(key), std::string(text));
  }
  void remove(std::string_view key) override {
    writes_.insert_or_assign(std::string(key), std::nullopt);
  }
  std::vector<std::string> keys() const override {
    std::vector<std::string> all;
    for (const std::string& k : under_.keys())
      if (!writes_.contains(k)) all.push_back(k);
    for (const auto& [k, v] : writes_)
      if (v) all.push_back(k);
    return all;
  }
  // Whether the writes since the last clear leave the store as the real one is.
  bool unchanged() const {
    for (const auto& [k, v] : writes_)
      if (under_.get(k) != v) return false;
    return true;
  }
  void clear() { writes_.clear(); }

 private:
  const PrefStore& under_;
  std::map<std::string, std::optional<std::string>, std::less<>> writes_;
};

// Answers as the real service does; a video asked for is only counted.
class ProbeAds : public AdService {
 public:
  explicit ProbeAds(const AdService& real) : real_(real) {}
  bool supported() const override { return real_.supported(); }
  void initialize(std::string_view, bool) override {}
  bool ready(std::string_view placement) const override { return real_.ready(placement); }
  void show(std::string_view) override { ++shows; }
  int32_t shows = 0;

 private:
  const AdService& real_;
};

class ProbeApp : public Application {
 public:
  void quit() override { ++asks; }
  void openLink(std::string_view) override { ++asks; }
  int32_t asks = 0;
};

// Members compared a word at a time: the runs are short, and a library memcmp is slower for them
// (bytewise in the web build).
bool sameWords(const unsigned char* a, const unsigned char* b, size_t bytes) {
  for (size_t k = 0; k < bytes; k += sizeof(uint32_t)) {
    uint32_t x, y;
    std::memcpy(&x, a + k, sizeof x);
    std::memcpy(&y, b + k, sizeof y);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

struct PressProbe::Services {
  explicit Services(World& real)
      : store(real.store()),
        random(real.random()),
        ads(real.ads()),
        platform{store, random, input, ads, app, real.settings()} {}
  OverlayStore store;
  Random random;
  Input input;
  ProbeAds ads;
  ProbeApp app;
  Platform platform;
  bool quiet() const { return ads.shows == 0 && app.asks == 0 && store.unchanged(); }
  void clear() {
    store.clear();
    ads.shows = 0;
    app.asks = 0;
  }
};

PressProbe::PressProbe(World& real) : real_(real) {}
PressProbe::~PressProbe() = default;

void PressProbe::build() {
  services_ = std::make_unique<Services>(real_);
  scratch_ = std::make_unique<World>(services_->platform);
  const size_t objects = real_.scene().size();
  // Both Worlds list the same components with the same fields, in the same order. Counters and
  // timers are compared bit for bit, so a timer that is not a number still equals itself.
  struct Member {
    const unsigned char* from;
    unsigned char* to;
  };
  std::vector<Member> members;
  const auto& from = real_.components();
  const auto& to = scratch_->components();
  for (size_t c = 0; c < from.size(); ++c)
    for (size_t f = 0; f < from[c].fields.size(); ++f) {
      const FieldAccess& a = from[c].fields[f];
      const FieldAccess& b = to[c].fields[f];
      if (a.i) members.push_back({reinterpret_cast<const unsigned char*>(a.i),
                                  reinterpret_cast<unsigned char*>(b.i)});
      if (a.f) members.push_back({reinterpret_cast<const unsigned char*>(a.f),
                                  reinterpret_cast<unsigned char*>(b.f)});
    }
  std::sort(members.begin(), members.end(),
            [](const Member& x, const Member& y) { return std::less<>{}(x.from, y.from); });
  constexpr size_t kWidth = sizeof(int32_t);
  static_assert(sizeof(float) == kWidth);
  size_t at = 0;
  for (const Member& m : members) {
    if (!runs_.empty()) {
      Run& last = runs_.back();
      const auto end = reinterpret_cast<uintptr_t>(last.from) + last.bytes;
      const auto here = reinterpret_cast<uintptr_t>(m.from);
      if (here < end) continue;  // one member named twice
      if (here == end && reinterpret_cast<uintptr_t>(m.to) ==
                             reinterpret_cast<uintptr_t>(last.to) + last.bytes) {
        last.bytes += kWidth;
        at += kWidth;
        continue;
      }
    }
    runs_.push_back({m.from, m.to, kWidth, at});
    at += kWidth;
  }
  base_.resize(at);
  baseMark_.assign(objects, 0);
}

void PressProbe::copyCounters() {
  for (const Run& r : runs_) std::memcpy(r.to, r.from, r.bytes);
}

void PressProbe::sync() {
  copyCounters();
  const Scene& from = real_.scene();
  Scene& to = scratch_->scene();
  // A label keeps what its text was built from only while the text is the same as the real
  // one's: a text written here forgets it, so the next build follows the real numbers.
  for (int32_t id = 0; id < static_cast<int32_t>(from.size()); ++id) {
    to.setShown(id, from.shown(id));
    if (to.text(id) != from.text(id)) to.setText(id, from.text(id));
  }
  to.clearJournal();
  services_->random = real_.random();
  services_->input.touches = 1;  // a control is pressed with one finger
  services_->clear();
}

void PressProbe::restore() {
  copyCounters();
  const Scene& from = real_.scene();
  Scene& to = scratch_->scene();
  for (const int32_t id : to.changed()) {
    to.setShown(id, from.shown(id));
    if (to.text(id) != from.text(id)) to.setText(id, from.text(id));
  }
  to.clearJournal();
  services_->random = real_.random();
  services_->input.touches = 1;  // a control is pressed with one finger
  services_->clear();
}

void PressProbe::takeBaseline() {
  for (const int32_t id : baseChanged_) baseMark_[id] = 0;
  scratch_->step(real_.settings().physicsStep);
  for (const Run& r : runs_) std::memcpy(base_.data() + r.at, r.to, r.bytes);
  const Scene& scene = scratch_->scene();
  baseChanged_.assign(scene.changed().begin(), scene.changed().end());
  baseShown_.resize(baseChanged_.size());
  if (baseTexts_.size() < baseChanged_.size()) baseTexts_.resize(baseChanged_.size());
  for (size_t k = 0; k < baseChanged_.size(); ++k) {
    const int32_t id = baseChanged_[k];
    baseMark_[id] = 1;
    baseShown_[k] = scene.shown(id) ? 1 : 0;
    baseTexts_[k].assign(scene.text(id));
  }
  // A step on its own writes no store and shows no video; should one ever, a try that does the
  // same would read as a change, which errs on the side of a control left available.
  restore();
}

bool PressProbe::sameAsBaseline() const {
  if (!services_->quiet()) return false;
  for (const Run& r : runs_)
    if (!sameWords(r.to, base_.data() + r.at, r.bytes)) return false;
  const Scene& now = scratch_->scene();
  for (size_t k = 0; k < baseChanged_.size(); ++k) {
    const int32_t id = baseChanged_[k];
    if (now.shown(id) != (baseShown_[k] != 0) || now.text(id) != baseTexts_[k]) return false;
  }
  // Anything else this try changed is still as the real World has it, or it differs.
  const Scene& real = real_.scene();
  for (const int32_t id : now.changed())
    if (!baseMark_[id] && (now.shown(id) != real.shown(id) || now.text(id) != real.text(id)))
      return false;
  return true;
}

bool PressProbe::sameAsReal() const {
  if (!services_->quiet() || !scratch_->scene().changed().empty() ||
      !(services_->random == real_.random()))
    return false;
  for (const Run& r : runs_)
    if (!sameWords(r.to, r.from, r.bytes)) return false;
  return true;
}

bool PressProbe::changesNothing(int32_t id) {
  const int32_t one[1] = {id};
  uint8_t out[1] = {0};
  unavailable(one, out);
  return out[0] != 0;
}

void PressProbe::unavailable(std::span<const int32_t> ids, std::span<uint8_t> out) {
  if (!scratch_) build();
  const auto& objects = real_.scene().source().objects;
  bool synced = false;
  for (size_t i = 0; i < ids.size() && i < out.size(); ++i) {
    const int32_t id = ids[i];
    if (!real_.reachable(id)) {
      out[i] = 1;
      continue;
    }
    if (objects[id].presses.empty()) {
      out[i] = 0;
      continue;
    }
    if (!synced) {
      sync();
      takeBaseline();
      synced = true;
    }
    scratch_->press(id);
    // A press that left everything as it was needs no step to know: the step would be the one
    // without it.
    if (sameAsReal()) {
      out[i] = 1;
      // Counters, scene and draws are as the real World's already; only the sounds and
      // animations it asked for go.
      scratch_->scene().clearJournal();
      services_->input.touches = 1;
      services_->clear();
      continue;
    }
    scratch_->step(real_.settings().physicsStep);
    out[i] = sameAsBaseline() ? 1 : 0;
    restore();
  }
}

}  // namespace quir
