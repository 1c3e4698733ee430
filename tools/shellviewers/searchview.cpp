// Watches one solitaire search state play in the program window: its piles as cards, a line of
// moves and win counts, and Next (one move), All (the game to its end) and Undo buttons.
//
//   vararu_searchview --inspect <state> [--seed N] [--folder <program folder>] [--seconds S
//   --shot out.ppm]
//
// --seconds ends the run after S seconds and --shot then writes the frame buffer.
//
// <state> is one of Klondike, Canfield, FourFree, Golf, Bristol, Pyramid, Nestor, Baron, Penguin,
// Clock, Eagle, Eight, Seahaven, FourSeasons.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "games/puzzleshell/puzzleshell.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solsearchview.h"
#include "games/solitaire/model/engine/solsearchlayouts.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/window.h"
#include "shell/room.h"
#include "tools/shellviewers/viewerapp.h"

namespace {

constexpr int32_t kInspectRoom = 1;

struct Options {
  const SolSearchLayout* layout = nullptr;
  uint64_t seed = 1;
  double seconds = 0;
  std::string shot;
  std::string folder = VARARU_GAME_DIR;
};

class InspectRoom : public Room {
 public:
  explicit InspectRoom(const Options& options) : options_(options) {}
  void Init() override {
    Room::Init();
    SetPicture(SOL_ROOM_PICTURE);
    display_ =
        std::make_unique<SolSearchDisplay>(*options_.layout, options_.layout->make(options_.seed));
    display_->Start();
    display_->AddButtons();
  }

 private:
  const Options& options_;
  std::unique_ptr<SolSearchDisplay> display_;
};

// The product's shell, for its card pictures, fonts and message boxes, with the one room.
class InspectShell : public PuzzleShell {
 public:
  explicit InspectShell(const Options& options) : options_(options) {}
  Room* CreateRoom(int32_t number) override {
    return number == kInspectRoom ? new InspectRoom(options_) : PuzzleShell::CreateRoom(number);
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
    } else if (option == "--seconds" && hasValue) {
      options->seconds = std::atof(argv[++i]);
    } else if (option == "--shot" && hasValue) {
      options->shot = argv[++i];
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
                 "usage: vararu_searchview --inspect <state> [--seed N] [--folder <program "
                 "folder>] [--seconds S --shot out.ppm]\n");
    return 2;
  }
  Application* app = OpenViewerApplication(options.folder);
  // The texts and button labels are drawn in the product's fonts.
  AddArchiveName("fonts.prf");
  app->OpenArchives();
  {
    InspectShell shell(options);
    shell.Init();
    gAppActive = true;
    shell.NewRoom(kInspectRoom);
    Timer timer;
    const uint32_t start = timer.GetMilliseconds();
    while (!shell.IsQuitting()) {
      shell.DoFrame();
      if (options.seconds > 0 && (timer.GetMilliseconds() - start) / 1000.0 >= options.seconds)
        break;
      if (!shell.IsQuitting()) shell.Rest();
    }
    if (!options.shot.empty() && !WriteShot(pApp->poWindow->GetFrameBuffer(), options.shot))
      std::fprintf(stderr, "vararu_searchview: cannot write %s\n", options.shot.c_str());
    shell.SwitchRoom(-1);
  }
  app->Shutdown();
  delete app;
  pApp = nullptr;
  return 0;
}
