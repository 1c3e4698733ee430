// Watches one solitaire search state play in the program window: its piles as cards, a line of
// moves and win counts, and Next (one move), All (the game to its end) and Undo buttons.
//
//   vararu_searchinspect --inspect <state> [--seed N] [--folder <program folder>]
//
// <state> is one of Klondike, Canfield, FourFree, Golf, Bristol, Pyramid, Nestor, Baron, Penguin,
// Clock, Eagle, Eight, Seahaven, FourSeasons.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "games/solitaire/model/solsearchlayouts.h"
#include "games/solitaire/solsearchview.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/window.h"
#include "tools/shellviewers/viewerapp.h"

namespace {

constexpr int32_t kInspectRoom = 1;

struct Options {
  const SolSearchLayout* layout = nullptr;
  uint64_t seed = 1;
  std::string folder = VARARU_GAME_DIR;
};

class InspectRoom : public gexRoom {
 public:
  explicit InspectRoom(const Options& options) : options_(options) {}
  void Init() override {
    gexRoom::Init();
    display_ =
        std::make_unique<SolSearchDisplay>(*options_.layout, options_.layout->make(options_.seed));
    display_->Start();
    display_->AddButtons();
  }

 private:
  const Options& options_;
  std::unique_ptr<SolSearchDisplay> display_;
};

class InspectShell : public gexShell {
 public:
  explicit InspectShell(const Options& options) : gexShell(800, 600), options_(options) {}
  void SwitchRoom(int32_t room) override {
    gexShell::SwitchRoom(room);
    SetCurrentRoomNum(room);
    if (room == kInspectRoom) (new InspectRoom(options_))->Init();
  }
  void Rest() { WaitForNextTick(); }

 private:
  const Options& options_;
};

bool Parse(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (option == "--inspect" && hasValue) {
      options->layout = FindSolSearchLayout(argv[++i]);
      if (!options->layout) return false;
    } else if (option == "--seed" && hasValue) {
      options->seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (option == "--folder" && hasValue) {
      options->folder = argv[++i];
    } else {
      return false;
    }
  }
  return options->layout != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: vararu_searchinspect --inspect <state> [--seed N] [--folder <program "
                 "folder>]\n");
    return 2;
  }
  Application* app = OpenViewerApplication(options.folder);
  {
    InspectShell shell(options);
    shell.Init();
    gAppActive = true;
    shell.NewRoom(kInspectRoom);
    while (!shell.IsQuitting()) {
      shell.DoFrame();
      if (!shell.IsQuitting()) shell.Rest();
    }
    shell.SwitchRoom(gexShell::GEX_NO_ROOM);
  }
  app->Shutdown();
  delete app;
  pApp = nullptr;
  return 0;
}
