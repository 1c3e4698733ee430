// Runs the shell's own screens in the program window, for people to look at and to measure:
//
//   vararu_screens [--room N] [--seconds S] [--still] [--no-music] [--shot out.ppm] [--folder
//   <program folder>]
//
// --room picks the first room (1001 the intro movies, the default; 1000 the main screen; 1002
// the credits; 1100 the exit screen). --seconds ends the run after S seconds and prints the
// process's CPU time over the last ten of them (or all, when shorter); --still leaves the main
// screen's title out, so that nothing moves; --no-music plays no song; --shot writes the frame
// buffer at the end.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "games/puzzleshell/puzzlescreens.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/sdl/sdl_sound_device.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/window.h"
#include "shell/creditsroom.h"
#include "shell/exitscreenroom.h"
#include "shell/intromovieroom.h"
#include "shell/mainscreenroom.h"
#include "tools/shellviewers/viewerapp.h"

namespace {

struct Options {
  int32_t room = ScreenShell::INTRO_MOVIE_ROOM;
  double seconds = 0;
  bool still = false;
  bool music = true;
  std::string shot;
  std::string folder = VARARU_GAME_DIR;
};

// The product's answers, with the movies' names and the services the runner can give.
class RunnerScreens : public PuzzleScreens {
 public:
  RunnerScreens(bool still, bool music) : still_(still), music_(music) {}
  int32_t GetMainScreenTitleView() override {
    return still_ ? 0 : PuzzleScreens::GetMainScreenTitleView();
  }
  std::string GetParentCompanyMovie() override { return "kaw.avi"; }
  std::string GetCompanyMovie() override { return "valdane.avi"; }
  std::string GetProductMovie() override { return "vararu.avi"; }
  std::string GetString(const char* key) override {
    return std::strcmp(key, "SID_SHELL_CREDITS") == 0 ? "Credits" : key;
  }
  void SelectGame(int32_t id) override { std::printf("select game %d\n", id); }
  void ShowFaceEditor(const char* file) override {
    std::printf("face editor %s\n", file ? file : "(none)");
  }
  void CreateSoundManager() override {
    if (!pApp->poSoundManager)
      pApp->poSoundManager = new VSoundManager(CreateSdlSoundDevice(), pApp->poResourceManager);
  }
  void PlayBackgroundMusic(int32_t song) override {
    if (music_ && song && GEXshell && !GEXshell->IsSongPlaying(song)) GEXshell->PlaySong(song);
  }

 private:
  bool still_;
  bool music_;
};

class RunnerShell : public gexShell {
 public:
  RunnerShell() : gexShell(800, 600) {}
  void SwitchRoom(int32_t room) override {
    if (pApp->poWindow) pApp->poWindow->ClearDirtyRects();
    gexShell::SwitchRoom(room);
    SetCurrentRoomNum(room);
    gexRoom* made = nullptr;
    switch (room) {
      case ScreenShell::MAIN_SCREEN_ROOM:
        made = new MainScreenRoom();
        break;
      case ScreenShell::INTRO_MOVIE_ROOM:
        made = new IntroMovieRoom();
        break;
      case ScreenShell::CREDITS_ROOM:
        made = new CreditsRoom();
        break;
      case ScreenShell::EXIT_SCREEN_ROOM:
        made = new ExitScreenRoom();
        break;
      default:
        break;
    }
    if (made) made->Init();
  }
  void Rest() { WaitForNextTick(); }
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool Parse(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    bool hasValue = i + 1 < argc;
    if (option == "--still") {
      options->still = true;
    } else if (option == "--no-music") {
      options->music = false;
    } else if (option == "--room" && hasValue) {
      options->room = std::atoi(argv[++i]);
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
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options)) {
    std::fprintf(
        stderr,
        "usage: vararu_screens [--room N] [--seconds S] [--still] [--no-music] [--shot out.ppm] "
        "[--folder <program folder>]\n");
    return 2;
  }
  Application* app = OpenViewerApplication(options.folder);

  RunnerScreens screens(options.still, options.music);
  SetScreenShell(&screens);
  {
    RunnerShell shell;
    shell.Init();
    // The window reports focus changes from here on; until the first, the program is active.
    gAppActive = true;
    if (options.room != ScreenShell::INTRO_MOVIE_ROOM) screens.CreateSoundManager();
    shell.NewRoom(options.room);

    Timer timer;
    uint32_t start = timer.GetMilliseconds();
    // The CPU time is measured over the run's last ten seconds, past the start-up's loading.
    double measureFrom = options.seconds > 10 ? options.seconds - 10 : 0;
    double cpuAtMeasure = CpuSeconds(), measuredFrom = 0, elapsed = 0;
    bool measuring = measureFrom == 0;
    while (!shell.IsQuitting()) {
      shell.DoFrame();
      elapsed = (timer.GetMilliseconds() - start) / 1000.0;
      if (!measuring && elapsed >= measureFrom) {
        measuring = true;
        cpuAtMeasure = CpuSeconds();
        measuredFrom = elapsed;
      }
      if (options.seconds > 0 && elapsed >= options.seconds) break;
      if (!shell.IsQuitting()) shell.Rest();
    }
    if (options.seconds > 0 && measuring && elapsed > measuredFrom) {
      double used = CpuSeconds() - cpuAtMeasure, window = elapsed - measuredFrom;
      std::printf("room %d: %.3f s of CPU in %.1f s: %.2f%% of one core\n",
                  shell.GetCurrentRoomNum(), used, window, 100.0 * used / window);
    }
    if (!options.shot.empty() && pApp->poWindow) {
      if (!WriteShot(pApp->poWindow->GetFrameBuffer(), options.shot))
        std::fprintf(stderr, "vararu_screens: cannot write %s\n", options.shot.c_str());
    }
    shell.SwitchRoom(gexShell::GEX_NO_ROOM);
    delete pApp->poSoundManager;
    pApp->poSoundManager = nullptr;
  }
  SetScreenShell(nullptr);
  app->Shutdown();
  delete app;
  pApp = nullptr;
  return 0;
}
