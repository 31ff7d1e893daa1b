#include "runner/runner.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/text.hpp"

namespace quir {

namespace {

// A command the runner cannot carry out (exit 2), or a failed expectation (exit 1).
struct Failure {
  int code;
  std::string message;
};
[[noreturn]] void cannot(std::string m) { throw Failure{2, std::move(m)}; }
[[noreturn]] void failed(std::string m) { throw Failure{1, std::move(m)}; }

std::string jsonQuote(std::string_view s) {
  std::string o = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      case '\b': o += "\\b"; break;
      case '\f': o += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          o += buf;
        } else {
          o += ch;
        }
    }
  }
  return o + "\"";
}

int64_t parseInt(std::string_view s) {
  int64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size())
    cannot("malformed number \"" + std::string(s) + "\"");
  return v;
}

int32_t parseInt32(std::string_view s) {
  const int64_t v = parseInt(s);
  if (v < INT32_MIN || v > INT32_MAX) cannot("number out of 32 bits: " + std::string(s));
  return static_cast<int32_t>(v);
}

float parseFloat(std::string_view s) {
  const std::string t(s);
  char* end = nullptr;
  const float v = std::strtof(t.c_str(), &end);
  if (t.empty() || end != t.c_str() + t.size()) cannot("malformed number \"" + t + "\"");
  return v;
}

bool parseFlag(std::string_view s) {
  if (s == "0") return false;
  if (s == "1") return true;
  cannot("expected 0 or 1, got \"" + std::string(s) + "\"");
}

std::string fieldValue(const FieldAccess& f) {
  return f.i ? decimal(*f.i).str() : floatText(*f.f).str();
}

}  // namespace

Runner::Runner(const RunnerOptions& options, std::ostream& out, std::ostream& err)
    : out_(out), err_(err), random_(options.seed) {
  Settings settings;
  if (!options.settingsPath.empty()) {
    std::ifstream in(options.settingsPath, std::ios::binary);
    if (!in) {
      startProblem_ = "cannot read the settings file " + options.settingsPath;
      return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> warnings;
    if (!parseSettings(ss.str(), settings, startProblem_, &warnings)) return;
    for (const std::string& w : warnings) err_ << "warning: " << w << "\n";
  }
  if (options.storePath.empty()) {
    store_ = std::make_unique<MemoryStore>();
  } else {
    auto fs = std::make_unique<FileStore>(options.storePath);
    if (!fs->openProblem().empty()) err_ << "warning: " << fs->openProblem() << "\n";
    store_ = std::move(fs);
  }
  ads_.supported_ = settings.ads.supported;
  platform_ = std::make_unique<Platform>(Platform{*store_, random_, input_, ads_, app_, settings});
  launch();
}

Runner::~Runner() = default;

void Runner::launch() {
  app_.quitRequested = false;
  ads_.launch();
  if (world_)
    world_->reset();
  else
    world_ = std::make_unique<World>(*platform_);
  for (const auto& w : world_->loadWarnings()) err_ << w << "\n";
}

void Runner::startOver(uint64_t seed) {
  for (const std::string& k : store_->keys()) store_->remove(k);
  store_->commit();
  random_ = Random(seed);
  input_ = Input{};
  ads_ = ScriptedAds{};
  ads_.supported_ = platform_->settings.ads.supported;
  app_ = RecordedApp{};
  line_ = 0;
  launch();
}

int Runner::runScript(std::istream& in) {
  std::string line;
  line_ = 0;
  while (std::getline(in, line)) {
    ++line_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    try {
      command(line);
      std::string problem;
      if (random_.takeError(problem)) cannot(problem);
    } catch (const Failure& f) {
      err_ << "line " << line_ << ": " << f.message << "\n";
      return f.code;
    }
  }
  return 0;
}

int Runner::command(const std::string& lineText) {
  const std::string_view line(lineText);
  const size_t sp = line.find(' ');
  const std::string_view cmd = line.substr(0, sp);
  const std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
  std::vector<std::string_view> words;
  if (sp != std::string_view::npos) {
    size_t start = 0;
    while (true) {
      const size_t next = rest.find(' ', start);
      words.push_back(rest.substr(start, next == std::string_view::npos ? rest.npos : next - start));
      if (next == std::string_view::npos) break;
      start = next + 1;
    }
  }
  auto need = [&](size_t lo, size_t hi) {
    if (words.size() < lo || words.size() > hi)
      cannot("wrong number of words for \"" + std::string(cmd) + "\"");
  };
  const bool running = !app_.quitRequested;
  auto requireRunning = [&] {
    if (!running) cannot("the application has quit; only restart, the store and printing work");
  };
  World& w = *world_;
  std::string problem;
  auto fieldOf = [&](std::string_view s) -> const FieldAccess& {
    const FieldAccess* f = w.field(s, &problem);
    if (!f) cannot(problem);
    return *f;
  };
  auto objectOf = [&](std::string_view s) -> const Obj& {
    const Obj* o = w.object(s, &problem);
    if (!o) cannot(problem);
    return *o;
  };
  auto played = [&](std::string_view ref, std::string_view anim) {
    for (const Play& p : w.scene().plays())
      if (p.ref && *p.ref == ref && p.animation == anim) return true;
    return false;
  };

  if (cmd == "step") {
    need(0, 2);
    requireRunning();
    const int64_t n = words.empty() ? 1 : parseInt(words[0]);
    const float dt = words.size() > 1 ? parseFloat(words[1]) : platform_->settings.physicsStep;
    if (n < 0) cannot("a negative number of steps");
    w.scene().clearJournal();
    for (int64_t i = 0; i < n && !app_.quitRequested; ++i) w.step(dt);
  } else if (cmd == "touches") {
    need(1, 1);
    requireRunning();
    input_.touches = parseInt32(words[0]);
  } else if (cmd == "call") {
    if (words.empty()) cannot("call needs Component.Handler");
    requireRunning();
    const std::string_view target = words[0];
    const bool hasText = sp != std::string_view::npos && rest.size() > target.size();
    const std::string_view text = hasText ? rest.substr(target.size() + 1) : std::string_view();
    const HandlerCall h = w.handler(target, &problem);
    if (!h.access) cannot(problem);
    if (!h.access->takesText && hasText) cannot(std::string(target) + " takes no text");
    w.scene().clearJournal();
    h.access->call(h.self, text);
  } else if (cmd == "edit") {
    if (words.empty()) cannot("edit needs Component.field");
    requireRunning();
    const std::string_view target = words[0];
    const std::string_view text =
        rest.size() > target.size() ? rest.substr(target.size() + 1) : std::string_view();
    const Obj& o = objectOf(target);
    if (!o.bound() || w.scene().source().objects[o.id()].kind != ObjectKind::Input)
      cannot(std::string(target) + " is not an input field");
    w.scene().clearJournal();
    w.edit(o.id(), text);
  } else if (cmd == "pause") {
    need(0, 0);
    requireRunning();
    w.scene().clearJournal();
    w.pause();
  } else if (cmd == "restart") {
    need(0, 0);
    launch();
  } else if (cmd == "get") {
    need(1, 1);
    const FieldAccess& f = fieldOf(words[0]);
    out_ << words[0] << " = " << fieldValue(f) << "\n";
  } else if (cmd == "set") {
    need(2, 2);
    requireRunning();
    const FieldAccess& f = fieldOf(words[0]);
    if (f.i) *f.i = parseInt32(words[1]);
    if (f.f) *f.f = parseFloat(words[1]);
  } else if (cmd == "expect") {
    need(2, 2);
    const FieldAccess& f = fieldOf(words[0]);
    if (f.i) {
      const int32_t want = parseInt32(words[1]);
      if (*f.i != want)
        failed("expected " + std::string(words[0]) + " = " + std::to_string(want) + ", found " +
               fieldValue(f));
    } else {
      const float want = parseFloat(words[1]);
      if (!(std::fabs(*f.f - want) <= 0.0001f))
        failed("expected " + std::string(words[0]) + " = " + std::string(words[1]) +
               ", found " + fieldValue(f));
    }
  } else if (cmd == "shown" || cmd == "hidden") {
    need(1, 1);
    const Obj& o = objectOf(words[0]);
    if (!o.bound()) cannot(std::string(words[0]) + " is bound to no scene object");
    const bool want = cmd == "shown";
    if (o.shown() != want)
      failed("expected " + std::string(words[0]) + " " + std::string(cmd) + ", found " +
             (o.shown() ? "shown" : "hidden"));
  } else if (cmd == "text") {
    need(1, 1);
    const Obj& o = objectOf(words[0]);
    out_ << words[0] << " = " << jsonQuote(o.text()) << "\n";
  } else if (cmd == "expect-text") {
    if (words.empty()) cannot("expect-text needs Component.label");
    const std::string_view target = words[0];
    const std::string_view text =
        rest.size() > target.size() ? rest.substr(target.size() + 1) : std::string_view();
    const Obj& o = objectOf(target);
    if (o.text() != text)
      failed("expected " + std::string(target) + " = " + jsonQuote(text) + ", found " +
             jsonQuote(o.text()));
  } else if (cmd == "played" || cmd == "not-played") {
    if (words.empty()) cannot(std::string(cmd) + " needs Component.animation NAME");
    const std::string_view target = words[0];
    const std::string_view name =
        rest.size() > target.size() ? rest.substr(target.size() + 1) : std::string_view();
    objectOf(target);  // it must exist
    const bool was = played(target, name);
    if (cmd == "played" && !was)
      failed("expected " + std::string(target) + " to play " + std::string(name));
    if (cmd == "not-played" && was)
      failed("expected " + std::string(target) + " not to play " + std::string(name));
  } else if (cmd == "plays") {
    need(0, 0);
    for (const Play& p : w.scene().plays())
      out_ << (p.ref ? *p.ref : std::string("?")) << " " << p.animation << "\n";
  } else if (cmd == "rand") {
    if (words.empty()) cannot("rand needs at least one value");
    for (const auto v : words) random_.force(parseInt(v));
  } else if (cmd == "ads") {
    if (words.empty()) cannot("ads needs supported, ready or shows");
    if (words[0] == "shows") {
      need(1, 1);
      out_ << "ads.shows = " << ads_.shows << "\n";
    } else if (words[0] == "supported" || words[0] == "ready") {
      need(2, 2);
      (words[0] == "supported" ? ads_.supported_ : ads_.ready_) = parseFlag(words[1]);
    } else {
      cannot("unknown ads command " + std::string(words[0]));
    }
  } else if (cmd == "store") {
    need(1, 1);
    const auto v = store_->get(words[0]);
    if (v)
      out_ << "store " << words[0] << " = " << *v << "\n";
    else
      out_ << "store " << words[0] << " absent\n";
  } else if (cmd == "store-set") {
    if (words.empty() || words[0].empty()) cannot("store-set needs a KEY");
    const std::string_view key = words[0];
    const std::string_view text =
        rest.size() > key.size() ? rest.substr(key.size() + 1) : std::string_view();
    store_->set(key, text);
    store_->commit();
  } else if (cmd == "store-del") {
    need(1, 1);
    store_->remove(words[0]);
    store_->commit();
  } else if (cmd == "opened") {
    need(0, 0);
    out_ << "opened = " << (app_.lastOpened.empty() ? "none" : app_.lastOpened) << "\n";
  } else if (cmd == "running") {
    need(0, 0);
    out_ << "running = " << (running ? 1 : 0) << "\n";
  } else if (cmd == "records") {
    need(0, 0);
    for (const ComponentInfo& ci : w.components()) {
      if (ci.recordKey.empty()) continue;
      out_ << ci.recordKey << ":";
      for (const FieldAccess& f : ci.fields)
        if (f.saved) out_ << " " << f.name << (f.f ? ":f" : "");
      out_ << "\n";
    }
  } else {
    cannot("unknown command \"" + std::string(cmd) + "\"");
  }
  return 0;
}

}  // namespace quir
