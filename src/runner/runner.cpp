/*
 * Turns text lines into actions on a headless game and reports the first one that fails. The
 * constructor sets up the settings, the store and the platform, and launches the world; runScript
 * then reads line by line and hands each to command(), which splits it, looks it up in one table,
 * checks its word count and calls the row's function. Helpers signal trouble by throwing a
 * Failure, which runScript alone catches and turns into a message and an exit code. Commands that
 * act on the game clear the scene's journal first, so the checks on animations see only what the
 * latest of them caused.
 */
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
// Both throw to runScript, which adds the line number. Being noreturn, they let callers use a
// pointer or return a value right after the check.
[[noreturn]] void cannot(std::string m) { throw Failure{2, std::move(m)}; }
[[noreturn]] void failed(std::string m) { throw Failure{1, std::move(m)}; }

std::string jsonQuote(std::string_view s) {
  std::string o = "\"";
  for (const char ch : s) {
    // Through unsigned char, bytes from 0x80 up are not negative, so UTF-8 text falls to the
    // default branch and is copied as it is.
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

// The whole word must be used up: "12x" stops at the x and is refused, as are an empty word, a
// leading plus and a value beyond 64 bits.
int64_t parseInt(std::string_view s) {
  int64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size())
    cannot("malformed number \"" + std::string(s) + "\"");
  return v;
}

int32_t parseInt32(std::string_view s) {
  // Read at 64 bits first, so that a number too large for the game's members is refused rather
  // than wrapped.
  const int64_t v = parseInt(s);
  if (v < INT32_MIN || v > INT32_MAX) cannot("number out of 32 bits: " + std::string(s));
  return static_cast<int32_t>(v);
}

// A member of the game never holds nan or infinity (nor a number past a float's range, which
// would become one), so a script cannot write or expect one either.
float parseFloat(std::string_view s) {
  // strtof needs a closing zero, which a slice of the script line does not have, hence the copy.
  // It also accepts the words "nan" and "inf", so the two checks further down are needed even for
  // well-formed input.
  const std::string t(s);
  char* end = nullptr;
  const float v = std::strtof(t.c_str(), &end);
  if (t.empty() || end != t.c_str() + t.size()) cannot("malformed number \"" + t + "\"");
  if (std::isnan(v)) cannot("not a number: " + t);
  if (std::isinf(v)) cannot("number out of a float's range: " + t);
  return v;
}

// One step command: at most this many steps (some 23 days of game time at the usual step; more
// is a script gone wrong, not a test), each of 0 to an hour.
constexpr int64_t kMostSteps = 100'000'000;
constexpr float kLongestStep = 3600;

bool parseFlag(std::string_view s) {
  if (s == "0") return false;
  if (s == "1") return true;
  // cannot() does not return, so no value is needed here.
  cannot("expected 0 or 1, got \"" + std::string(s) + "\"");
}

// A field has either `i` or `f` set. Without `i`, `f` is dereferenced unchecked.
std::string fieldValue(const FieldAccess& f) {
  return f.i ? decimal(*f.i).str() : floatText(*f.f).str();
}

const FieldAccess& fieldOf(const World& w, std::string_view name) {
  std::string problem;
  // The world fills `problem` with the reason when it returns null, and that text becomes the
  // script's error. A misspelt name thus ends with code 2, not as a failed expectation.
  const FieldAccess* f = w.field(name, &problem);
  if (!f) cannot(problem);
  return *f;
}

const Obj& objectOf(const World& w, std::string_view name) {
  std::string problem;
  const Obj* o = w.object(name, &problem);
  if (!o) cannot(problem);
  return *o;
}

// "expect C.F V": integers exactly, floats within 0.0001.
void expect(const World& w, std::string_view name, std::string_view value) {
  const FieldAccess& f = fieldOf(w, name);
  if (f.i) {
    // The wanted value is read by the field's own type, so "1.0" is malformed for an integer
    // field, while "1" is fine for a float.
    const int32_t want = parseInt32(value);
    if (*f.i != want)
      failed("expected " + std::string(name) + " = " + std::to_string(want) + ", found " +
             fieldValue(f));
  } else {
    const float want = parseFloat(value);
    // Written as a negated "within" so that a difference that is nan fails too; a plain "greater
    // than" would let it pass.
    if (!(std::fabs(*f.f - want) <= 0.0001f))
      failed("expected " + std::string(name) + " = " + std::string(value) + ", found " +
             fieldValue(f));
  }
}

// "shown C.O" / "hidden C.O"
void expectShown(const World& w, std::string_view cmd, std::string_view name) {
  const Obj& o = objectOf(w, name);
  // An unbound reference has no state to compare, so it is an error of the script for both
  // commands, not a pass for "hidden".
  if (!o.bound()) cannot(std::string(name) + " is bound to no scene object");
  // The command's own name is the wanted state, so only "shown" and "hidden" may be passed in as
  // `cmd`.
  if (o.shown() != (cmd == "shown"))
    failed("expected " + std::string(name) + " " + std::string(cmd) + ", found " +
           (o.shown() ? "shown" : "hidden"));
}

// "played C.A NAME" / "not-played C.A NAME": among the animations asked since the journal's clear.
void expectPlayed(World& w, std::string_view cmd, std::string_view name, std::string_view anim) {
  // Called for its check alone: without it, "not-played" on a misspelt name would pass every time.
  objectOf(w, name);  // it must exist
  bool was = false;
  // An entry may have no reference, and such a one matches no name.
  for (const Play& p : w.scene().plays())
    if (p.ref && *p.ref == name && p.animation == anim) was = true;
  if (cmd == "played" && !was)
    failed("expected " + std::string(name) + " to play " + std::string(anim));
  if (cmd == "not-played" && was)
    failed("expected " + std::string(name) + " not to play " + std::string(anim));
}

}  // namespace

// Reading into an unsigned type makes from_chars refuse a minus sign. `seed` is written only on
// success, so a caller's default survives a bad text.
bool parseSeed(std::string_view text, uint64_t& seed) {
  uint64_t v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return false;
  seed = v;
  return true;
}

// On a settings problem this returns before the platform and the world exist. startProblem() must
// therefore be checked before runScript() or world(), which use them unguarded.
Runner::Runner(const RunnerOptions& options, std::ostream& out, std::ostream& err)
    : out_(out), err_(err) {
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
    // parseSettings puts its complaint straight into startProblem_, so returning is enough to
    // report it.
    if (!parseSettings(ss.str(), settings, startProblem_, &warnings)) return;
    for (const std::string& w : warnings) err_ << "warning: " << w << "\n";
  }
  if (options.storePath.empty()) {
    host_ = std::make_unique<HeadlessPlatform>(options.seed, settings);
  } else {
    fileStore_ = std::make_unique<FileStore>(options.storePath);
    // A store that opens with a problem is only a warning here; the game is still launched on it.
    if (!fileStore_->openProblem().empty())
      err_ << "warning: " << fileStore_->openProblem() << "\n";
    host_ = std::make_unique<HeadlessPlatform>(*fileStore_, options.seed, settings);
  }
  launch();
}

// Members are destroyed in reverse order of declaration: the world first, then the platform it was
// built on, then the file store that platform was given. Keep that order in the class.
Runner::~Runner() = default;

// Serves the first start and each restart. An existing world is reset in place instead of
// replaced, so a reference handed out by world() stays good.
void Runner::launch() {
  host_->launch();
  if (world_)
    world_->reset();
  else
    world_ = std::make_unique<World>(host_->platform);
  for (const auto& w : world_->loadWarnings()) err_ << w << "\n";
}

void Runner::startOver(uint64_t seed) {
  // The store is emptied and the seed set before launch(), so that the world starts from nothing
  // saved.
  host_->clear(seed);
  line_ = 0;
  launch();
}

int Runner::runScript(std::istream& in) {
  std::string line;
  // Numbers start again for each script, and blank lines and remarks count too, so that a reported
  // number matches the file.
  line_ = 0;
  while (std::getline(in, line)) {
    ++line_;
    // getline leaves the carriage return of a Windows line end, which would otherwise stick to the
    // last word. Removing it first also makes such a blank line count as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    try {
      command(line);
      std::string problem;
      // The random source keeps its problem until asked. Asking after each command pins it to the
      // line that caused it and ends the script with code 2.
      if (host_->random.takeError(problem)) cannot(problem);
    } catch (const Failure& f) {
      err_ << "line " << line_ << ": " << f.message << "\n";
      return f.code;
    }
  }
  return 0;
}

// One script line: the command, then its words (split at every space, so a doubled space stands
// an empty word), and for the commands written "NAME TARGET TEXT" the target and the text after
// it, spaces and all.
struct Runner::Line {
  // All the views point into the caller's text, which must outlive the Line. "edit A.b two words"
  // gives cmd "edit", rest "A.b two words" and the words "A.b", "two" and "words", while text() is
  // "two words". A lone command has no words at all, but one with a trailing space has a single
  // empty word.
  explicit Line(std::string_view line) {
    const size_t sp = line.find(' ');
    cmd = line.substr(0, sp);
    if (sp == std::string_view::npos) return;
    rest = line.substr(sp + 1);
    for (size_t start = 0;;) {
      const size_t next = rest.find(' ', start);
      words.push_back(rest.substr(start, next == std::string_view::npos ? rest.npos : next - start));
      if (next == std::string_view::npos) break;
      start = next + 1;
    }
  }
  // Needs at least one word; the commands that use it ask for that in their table row.
  std::string_view target() const { return words[0]; }
  // Anything longer than the target must go on with a space, so "A.b " has a text, though an empty
  // one. `call` tells the two apart: a handler that takes no text refuses even the empty one.
  bool hasText() const { return rest.size() > target().size(); }
  std::string_view text() const {
    return hasText() ? rest.substr(target().size() + 1) : std::string_view();
  }
  [[noreturn]] void wrongWords() const {
    cannot("wrong number of words for \"" + std::string(cmd) + "\"");
  }

  std::string_view cmd;
  std::string_view rest;  // all after the command
  std::vector<std::string_view> words;
};

// A row of the script's command table.
struct Runner::Command {
  std::string_view name;
  size_t fewest, most;  // words after the name; otherwise "wrong number of words"
  const char* needs;    // when given, too few words is "NAME needs ..." instead
  bool running;         // refused once the application has quit
  void (*run)(Runner&, const Line&);
};

// The rows' functions capture nothing, so they fit a plain function pointer, and the runner is
// passed in instead. By the time one runs, command() has checked the word count, so it may index
// the words its row guarantees.
const Runner::Command* Runner::findCommand(std::string_view name) {
  constexpr size_t any = SIZE_MAX;
  static const Command table[] = {
      {"step", 0, 2, nullptr, true,
       [](Runner& r, const Line& l) {
         const int64_t n = l.words.empty() ? 1 : parseInt(l.words[0]);
         const float dt =
             l.words.size() > 1 ? parseFloat(l.words[1]) : r.host_->platform.settings.physicsStep;
         // All limits are checked before the journal is cleared, so a refused step leaves the game
         // as it was.
         if (n < 0) cannot("a negative number of steps");
         if (n > kMostSteps)
           cannot("more than " + std::to_string(kMostSteps) + " steps in one command: " +
                  std::string(l.words[0]));
         // The default step from the settings passes through this check too, and the negated form
         // also turns nan away.
         if (!(dt >= 0 && dt <= kLongestStep))
           cannot("a step of " + std::string(floatText(dt).str()) + " seconds: from 0 to " +
                  floatText(kLongestStep).str() + " seconds");
         r.world_->scene().clearJournal();
         // A step may make the game quit; the remaining steps are then dropped without an error.
         for (int64_t i = 0; i < n && !r.host_->app.quitRequested; ++i) r.world_->step(dt);
       }},
      {"touches", 1, 1, nullptr, true,
       [](Runner& r, const Line& l) { r.host_->input.touches = parseInt32(l.words[0]); }},
      {"call", 1, any, "Component.Handler", true,
       [](Runner& r, const Line& l) {
         std::string problem;
         const HandlerCall h = r.world_->handler(l.target(), &problem);
         if (!h.access) cannot(problem);
         // Text for a handler that ignores it is most likely a slip in the script, so it is
         // refused rather than lost.
         if (!h.access->takesText && l.hasText())
           cannot(std::string(l.target()) + " takes no text");
         r.world_->scene().clearJournal();
         h.access->call(h.self, l.text());
       }},
      {"edit", 1, any, "Component.field", true,
       [](Runner& r, const Line& l) {
         World& w = *r.world_;
         const Obj& o = objectOf(w, l.target());
         // bound() comes first because the id is then used as an index into the scene's objects.
         if (!o.bound() || w.scene().source().objects[o.id()].kind != ObjectKind::Input)
           cannot(std::string(l.target()) + " is not an input field");
         w.scene().clearJournal();
         w.edit(o.id(), l.text());
       }},
      {"pause", 0, 0, nullptr, true,
       [](Runner& r, const Line&) {
         r.world_->scene().clearJournal();
         r.world_->pause();
       }},
      {"restart", 0, 0, nullptr, false, [](Runner& r, const Line&) { r.launch(); }},
      {"get", 1, 1, nullptr, false,
       [](Runner& r, const Line& l) {
         const FieldAccess& f = fieldOf(*r.world_, l.words[0]);
         r.out_ << l.words[0] << " = " << fieldValue(f) << "\n";
       }},
      {"set", 2, 2, nullptr, true,
       [](Runner& r, const Line& l) {
         const FieldAccess& f = fieldOf(*r.world_, l.words[0]);
         // The access is const, but the pointers in it lead to the live member, so this changes
         // the game directly and runs no handler.
         if (f.i) *f.i = parseInt32(l.words[1]);
         if (f.f) *f.f = parseFloat(l.words[1]);
       }},
      {"expect", 2, 2, nullptr, false,
       [](Runner& r, const Line& l) { expect(*r.world_, l.words[0], l.words[1]); }},
      {"shown", 1, 1, nullptr, false,
       [](Runner& r, const Line& l) { expectShown(*r.world_, l.cmd, l.words[0]); }},
      {"hidden", 1, 1, nullptr, false,
       [](Runner& r, const Line& l) { expectShown(*r.world_, l.cmd, l.words[0]); }},
      {"text", 1, 1, nullptr, false,
       [](Runner& r, const Line& l) {
         const Obj& o = objectOf(*r.world_, l.words[0]);
         r.out_ << l.words[0] << " = " << jsonQuote(o.text()) << "\n";
       }},
      {"expect-text", 1, any, "Component.label", false,
       [](Runner& r, const Line& l) {
         const Obj& o = objectOf(*r.world_, l.target());
         if (o.text() != l.text())
           failed("expected " + std::string(l.target()) + " = " + jsonQuote(l.text()) +
                  ", found " + jsonQuote(o.text()));
       }},
      {"played", 1, any, "Component.animation NAME", false,
       [](Runner& r, const Line& l) { expectPlayed(*r.world_, l.cmd, l.target(), l.text()); }},
      {"not-played", 1, any, "Component.animation NAME", false,
       [](Runner& r, const Line& l) { expectPlayed(*r.world_, l.cmd, l.target(), l.text()); }},
      {"plays", 0, 0, nullptr, false,
       [](Runner& r, const Line&) {
         for (const Play& p : r.world_->scene().plays())
           r.out_ << (p.ref ? *p.ref : std::string("?")) << " " << p.animation << "\n";
       }},
      {"rand", 1, any, "at least one value", false,
       [](Runner& r, const Line& l) {
         // Read as 64-bit numbers and passed on in the order written.
         for (const auto v : l.words) r.host_->random.force(parseInt(v));
       }},
      {"ads", 1, any, "supported, ready or shows", false,
       [](Runner& r, const Line& l) {
         ScriptedAds& ads = r.host_->ads;
         // The row only asks for one word or more, since the count depends on the subcommand:
         // "shows" stands alone, the other two take a 0 or 1.
         const std::string_view what = l.words[0];
         if (what == "shows") {
           if (l.words.size() != 1) l.wrongWords();
           r.out_ << "ads.shows = " << ads.shows << "\n";
         } else if (what == "supported" || what == "ready") {
           if (l.words.size() != 2) l.wrongWords();
           (what == "supported" ? ads.supported_ : ads.ready_) = parseFlag(l.words[1]);
         } else {
           cannot("unknown ads command " + std::string(what));
         }
       }},
      {"store", 1, 1, nullptr, false,
       [](Runner& r, const Line& l) {
         const auto v = r.host_->store.get(l.words[0]);
         if (v)
           r.out_ << "store " << l.words[0] << " = " << *v << "\n";
         else
           r.out_ << "store " << l.words[0] << " absent\n";
       }},
      {"store-set", 1, any, "a KEY", false,
       [](Runner& r, const Line& l) {
         // The word count cannot catch this: "store-set  x", with two spaces, has an empty first
         // word. A key without a text is accepted and stores an empty value.
         if (l.target().empty()) cannot("store-set needs a KEY");
         r.host_->store.set(l.target(), l.text());
         r.host_->store.commit();
       }},
      {"store-del", 1, 1, nullptr, false,
       [](Runner& r, const Line& l) {
         r.host_->store.remove(l.words[0]);
         r.host_->store.commit();
       }},
      {"opened", 0, 0, nullptr, false,
       [](Runner& r, const Line&) {
         const std::string& link = r.host_->app.lastOpened;
         r.out_ << "opened = " << (link.empty() ? "none" : link) << "\n";
       }},
      {"running", 0, 0, nullptr, false,
       [](Runner& r, const Line&) {
         r.out_ << "running = " << (r.host_->app.quitRequested ? 0 : 1) << "\n";
       }},
      {"records", 0, 0, nullptr, false,
       [](Runner& r, const Line&) {
         for (const ComponentInfo& ci : r.world_->components()) {
           // A component without a record key stores no record, so it is left out.
           if (ci.recordKey.empty()) continue;
           r.out_ << ci.recordKey << ":";
           // Prints the saved fields in the component's order, a float marked ":f", so the output
           // describes the layout of each record.
           for (const FieldAccess& f : ci.fields)
             if (f.saved) r.out_ << " " << f.name << (f.f ? ":f" : "");
           r.out_ << "\n";
         }
       }},
  };
  for (const Command& c : table)
    if (c.name == name) return &c;
  return nullptr;
}

// The checks go from the name to the words to the state of the game, and the first to fail is
// reported. "edit" alone says what it needs, while "get" alone has the wrong number of words, as
// its row gives no hint. Failures leave by exception, so a return means success.
int Runner::command(const std::string& lineText) {
  const Line line(lineText);
  const Command* c = findCommand(line.cmd);
  if (!c) cannot("unknown command \"" + std::string(line.cmd) + "\"");
  if (line.words.size() < c->fewest && c->needs)
    cannot(std::string(c->name) + " needs " + c->needs);
  if (line.words.size() < c->fewest || line.words.size() > c->most) line.wrongWords();
  // Checked last, so a misspelt command is still reported as such after the game has quit.
  if (c->running && host_->app.quitRequested)
    cannot("the application has quit; only restart, the store and printing work");
  c->run(*this, line);
  return 0;
}

}  // namespace quir
