// The game as the page sees it: a handful of plain C exports over one World. The page builds its
// DOM from the scene files, runs the physics steps from real time, forwards presses, edits and
// pause notifications, and after each frame reads only the scene's journal.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser_platform.hpp"
#include "core/press_probe.hpp"
#include "core/save_code.hpp"
#include "core/world.hpp"
#include "platform/scene_source.hpp"
#include "platform/settings.hpp"

namespace {

using namespace quir;

struct Session {
  explicit Session(bool adsSupported) : ads(adsSupported) {}
  web::LocalStore store;
  Random random;
  Input input;
  web::OverlayAds ads;
  web::PageApp app;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<World> world;
  std::unique_ptr<PressProbe> probe;  // built at the page's first question, gone before the World
  int32_t* language = nullptr;
  std::vector<std::string> warnings;
  std::string scratch;
};

Session* session = nullptr;

bool inRange(int32_t id) {
  return session && id >= 0 && static_cast<size_t>(id) < session->world->scene().size();
}

// An index into one of the session's lists; the page asks only below the count it was given, but
// a stale count (the page still running after the game launched again) must read nothing.
template <class List>
bool within(const List& list, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < list.size();
}

const char* scratch(std::string_view s) {
  session->scratch.assign(s);
  return session->scratch.c_str();
}

}  // namespace

extern "C" {

// Launches the game: the settings text (may be empty), a seed for the random draws. Returns 0.
EMSCRIPTEN_KEEPALIVE int qw_start(const char* settingsText, double seed) {
  Settings settings;
  std::string problem;
  std::vector<std::string> warnings;
  if (settingsText && *settingsText && !parseSettings(settingsText, settings, problem, &warnings))
    warnings.push_back(problem + " (the default settings are used)");
  delete session;
  session = new Session(settings.ads.supported);
  session->random.reseed(static_cast<uint64_t>(seed));
  session->platform = std::make_unique<Platform>(Platform{
      session->store, session->random, session->input, session->ads, session->app, settings});
  session->world = std::make_unique<World>(*session->platform);
  World& w = *session->world;
  session->warnings = std::move(warnings);
  for (const auto& m : w.loadWarnings()) session->warnings.push_back(m);
  if (const FieldAccess* f = w.field("Game.language")) session->language = f->i;
  return 0;
}

EMSCRIPTEN_KEEPALIVE double qw_physicsStep() {
  return session ? session->platform->settings.physicsStep : 0.02;
}

// Runs up to n physics steps and returns how many it ran. One call never runs more than
// kMaxStepsPerCall (the page's own largest chunk; a few hundredths of a second of the tab's time),
// so no count, however large, freezes the tab: a caller with more to run calls again.
constexpr int32_t kMaxStepsPerCall = 5000;
EMSCRIPTEN_KEEPALIVE int32_t qw_steps(int32_t n) {
  if (!session || n <= 0) return 0;
  if (n > kMaxStepsPerCall) n = kMaxStepsPerCall;
  const float dt = session->platform->settings.physicsStep;
  for (int32_t i = 0; i < n; ++i) session->world->step(dt);
  return n;
}

// A press of a button by the player, with the number of fingers on the screen. A control that is
// not reachable (hidden, or inside a hidden panel) is never pressed: the World refuses it.
// Returns 1 when the press asked the application to quit.
EMSCRIPTEN_KEEPALIVE int32_t qw_press(int32_t id, int32_t touches) {
  if (!session || !session->world->reachable(id)) return 0;
  session->input.touches = touches;
  session->world->press(id);
  return session->app.quitRequested ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int32_t qw_edit(int32_t id, const char* text) {
  if (!session || !session->world->reachable(id)) return 0;
  session->world->edit(id, text ? text : "");
  return session->app.quitRequested ? 1 : 0;
}

// Which of the controls on screen would change nothing if pressed now (the rules try each press
// on a scratch copy of the game; nothing of the running game changes): out[i] is 1 for ids[i]
// when its press would be refused, hidden or not a control, 0 when it would do something or the
// rules give it no press (the page's own steps and screen openers). Returns how many are 1, or
// -1 before the game started.
EMSCRIPTEN_KEEPALIVE int32_t qw_unavailable(const int32_t* ids, int32_t n, uint8_t* out) {
  if (!session || !ids || !out || n < 0) return -1;
  if (!session->probe) session->probe = std::make_unique<PressProbe>(*session->world);
  const size_t count = static_cast<size_t>(n);
  session->probe->unavailable({ids, count}, {out, count});
  int32_t refused = 0;
  for (size_t i = 0; i < count; ++i) refused += out[i];
  return refused;
}

// A pause notification: every record is stored as one batch.
EMSCRIPTEN_KEEPALIVE void qw_pause() {
  if (!session) return;
  session->store.beginPass();
  session->world->pause();
}

// The save code. Export: every record as the game holds it now (one store pass) and the name.
EMSCRIPTEN_KEEPALIVE const char* qw_exportSaveCode() {
  if (!session) return "";
  session->store.beginPass();
  return scratch(exportSaveCode(*session->world));
}

// Checks a code without touching the save: 0 when it would be taken, else the reason it is
// refused (1 not a save code, 2 damaged, 3 an entry this game does not know, 4 an unreadable
// record, 6 made by a newer version of the game, 7 progress the game cannot reach; 5 is the
// import's own).
EMSCRIPTEN_KEEPALIVE int32_t qw_checkSaveCode(const char* code) {
  if (!session) return 1;
  MemoryStore trial;
  return static_cast<int32_t>(importSaveCode(code ? code : "", *session->world, trial).result);
}

// Replaces the save with the code's, all or nothing: 0 done (the page then launches the game
// again from the store, storing nothing more of the running one), 1 to 4, 6 and 7 refused as
// above, 5 the browser's storage refused the batch (nothing of it stays written).
EMSCRIPTEN_KEEPALIVE int32_t qw_importSaveCode(const char* code) {
  if (!session) return 1;
  web::LocalStore& store = session->store;
  auto before = store.copy();
  store.beginPass();
  store.takeWriteFailure();
  const ImportOutcome out = importSaveCode(code ? code : "", *session->world, store);
  store.commit();  // a refused code staged nothing; this only ends the pass
  if (out.result != ImportResult::Ok) return static_cast<int32_t>(out.result);
  if (!store.takeWriteFailure()) return 0;
  store.restoreCopy(std::move(before));
  return 5;
}

// The settings' language buttons hide their panel when pressed, which would leave the player no
// way back to the other language until the next launch; the page shows that panel again each
// time the settings open. Nothing else can be shown from the page.
EMSCRIPTEN_KEEPALIVE void qw_reopenLanguagePanel() {
  if (!session) return;
  for (const char* panel : {"ruslang.languagepanel", "englang.languagepanel"})
    if (Obj* o = session->world->object(panel)) o->show();
}

// The name given at the first start can be changed later: the page shows the rules' own name
// panel again from the settings or the profile, and its field's handler takes the new name.
EMSCRIPTEN_KEEPALIVE void qw_reopenNamePanel() {
  if (!session) return;
  if (Obj* o = session->world->object("PlayerName.namePan")) o->show();
}

EMSCRIPTEN_KEEPALIVE int32_t qw_language() {
  return session && session->language ? *session->language : 0;
}

// The scene source, for building the page: the files in id order and each object's name.
EMSCRIPTEN_KEEPALIVE int32_t qw_fileCount() { return static_cast<int32_t>(sceneFiles().size()); }
EMSCRIPTEN_KEEPALIVE const char* qw_fileText(int32_t i) {
  const auto& f = sceneFiles();
  return i >= 0 && static_cast<size_t>(i) < f.size() ? f[i].text : "";
}
EMSCRIPTEN_KEEPALIVE int32_t qw_objectCount() {
  return session ? static_cast<int32_t>(session->world->scene().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* qw_objectName(int32_t id) {
  return inRange(id) ? session->world->scene().source().objects[id].name.c_str() : "";
}

// The live state of one object.
EMSCRIPTEN_KEEPALIVE int32_t qw_shown(int32_t id) {
  return inRange(id) && session->world->scene().shown(id) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* qw_text(int32_t id) {
  return inRange(id) ? session->world->scene().text(id).c_str() : "";
}

// The journal since the last clear.
EMSCRIPTEN_KEEPALIVE int32_t qw_changedCount() {
  return session ? static_cast<int32_t>(session->world->scene().changed().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE int32_t qw_changedId(int32_t i) {
  if (!session || !within(session->world->scene().changed(), i)) return -1;
  return session->world->scene().changed()[i];
}
EMSCRIPTEN_KEEPALIVE int32_t qw_playCount() {
  return session ? static_cast<int32_t>(session->world->scene().plays().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE int32_t qw_playObject(int32_t i) {
  if (!session || !within(session->world->scene().plays(), i)) return -1;
  return session->world->scene().plays()[i].object;
}
EMSCRIPTEN_KEEPALIVE const char* qw_playName(int32_t i) {
  if (!session || !within(session->world->scene().plays(), i)) return "";
  return scratch(session->world->scene().plays()[i].animation);
}
EMSCRIPTEN_KEEPALIVE int32_t qw_soundCount() {
  return session ? static_cast<int32_t>(session->world->scene().sounds().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* qw_soundClip(int32_t i) {
  if (!session || !within(session->world->scene().sounds(), i)) return "";
  return session->world->scene().sounds()[i].clip.c_str();
}
EMSCRIPTEN_KEEPALIVE void qw_clearJournal() {
  if (session) session->world->scene().clearJournal();
}

// Problems a player should hear about (a setting or a record that could not be read).
EMSCRIPTEN_KEEPALIVE int32_t qw_warningCount() {
  return session ? static_cast<int32_t>(session->warnings.size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* qw_warning(int32_t i) {
  return session && within(session->warnings, i) ? session->warnings[i].c_str() : "";
}
// Problems of the scene's wiring, for the developer console.
EMSCRIPTEN_KEEPALIVE int32_t qw_bindingProblemCount() {
  return session ? static_cast<int32_t>(session->world->bindingProblems().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* qw_bindingProblem(int32_t i) {
  if (!session || !within(session->world->bindingProblems(), i)) return "";
  return session->world->bindingProblems()[i].c_str();
}

// A member of a component by name, for the developer console and the browser tests' checks.
EMSCRIPTEN_KEEPALIVE double qw_get(const char* component, const char* member) {
  if (!session) return 0;
  const FieldAccess* f = session->world->field(std::string(component) + "." + member);
  if (!f) return 0;
  return f->i ? *f->i : static_cast<double>(*f->f);
}

// Test hooks for the browser tests (tests/browser/harness.js): the page hands them out only when
// it was opened with window.QUIR_TEST_HOOKS set to true before its scripts ran, which nothing a
// player opens does. They give a journey a player's state that would take hours to play to.
// Writes a member by name; returns 1 when the member exists.
EMSCRIPTEN_KEEPALIVE int32_t qw_testSet(const char* component, const char* member, double value) {
  if (!session) return 0;
  const FieldAccess* f = session->world->field(std::string(component) + "." + member);
  if (!f) return 0;
  if (f->i)
    *f->i = value <= -2147483648.0 ? INT32_MIN
            : value >= 2147483647.0 ? INT32_MAX
                                    : static_cast<int32_t>(value);
  else
    *f->f = static_cast<float>(value);
  return 1;
}

// The next random draw returns this value (as the runner's `rand`).
EMSCRIPTEN_KEEPALIVE void qw_testForce(double value) {
  if (session) session->random.force(static_cast<int64_t>(value));
}

// Stops the module as a fault of its own would (a WebAssembly trap), for the page's recovery.
EMSCRIPTEN_KEEPALIVE void qw_testTrap() { __builtin_trap(); }

}  // extern "C"
