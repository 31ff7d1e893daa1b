// quirendal run [--store FILE] [--settings FILE] [--seed N] [SCRIPT ...]
// quirendal simulate [OPTIONS] (see runner/simulate.hpp)
#include <fstream>
#include <iostream>
#include <string>

#include "runner/runner.hpp"
#include "runner/simulate.hpp"

namespace {
int usage() {
  std::cerr << "usage: quirendal run [--store FILE] [--settings FILE] [--seed N] [SCRIPT ...]\n"
               "       quirendal simulate --help\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  // `simulate` reads its own options from the same argv, starting after the command's name.
  if (argc >= 2 && std::string(argv[1]) == "simulate") return quir::simulateMain(argc, argv);
  if (argc < 2 || std::string(argv[1]) != "run") return usage();
  quir::RunnerOptions options;
  std::vector<std::string> scripts;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given as the last word has no value, so it fails this test, drops to the "--"
    // branch below and ends in the usage text. The value itself is taken unseen, even if it begins
    // with dashes.
    if ((a == "--store" || a == "--settings" || a == "--seed") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--store") options.storePath = v;
      if (a == "--settings") options.settingsPath = v;
      if (a == "--seed" && !quir::parseSeed(v, options.seed)) {
        std::cerr << quir::kSeedBound << "\n";
        return 2;
      }
    } else if (a.rfind("--", 0) == 0) {
      return usage();
    } else {
      scripts.push_back(a);
    }
  }
  // One runner serves all the scripts, so what the first leaves in the game and the store is where
  // the second begins.
  quir::Runner runner(options, std::cout, std::cerr);
  if (!runner.startProblem().empty()) {
    std::cerr << runner.startProblem() << "\n";
    return 2;
  }
  if (scripts.empty()) return runner.runScript(std::cin);
  for (const std::string& s : scripts) {
    std::ifstream in(s);
    if (!in) {
      std::cerr << "cannot read the script " << s << "\n";
      return 2;
    }
    // The first script that fails ends the run with its code, and the ones after it are not
    // opened.
    if (const int rc = runner.runScript(in); rc != 0) return rc;
  }
  return 0;
}
