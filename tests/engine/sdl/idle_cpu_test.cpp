// An idle room must leave the processor alone: the run loop rests between ticks instead of
// spinning. Five seconds of the real loop on SDL's dummy drivers, by the process's CPU clock.
#include <time.h>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "tests/engine/loop_fixture.h"
#include "tests/support/program_folder.h"

namespace looptest {
namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Ends the run after its ticks.
class QuitAfter : public gexScript {
 public:
  explicit QuitAfter(int32_t runTicks) : ticks(runTicks) {}
  void ChangeState() override {
    if (state == 0) {
      SetNextStateAndWait(1, ticks);
    } else {
      GEXshell->quit = 1;
    }
  }
  int32_t ticks;
};

TEST(IdleLoop, FiveSecondsOfAnIdleRoomCostWellUnderOnePercentOfACore) {
  testsupport::WriteProgramFile("Vararu.ini", "[Settings]\nFullScreen=0\n");
  auto* application = new Application();
  pApp = application;
  pApp->poIniFile = new IniFile((testsupport::ProgramFolder() + "Vararu.ini").c_str(), "Settings");
  pApp->poTimer = new Timer();
  pApp->poResourceManager = new ResourceManager(nullptr);
  auto* shell = new TestShell();
  shell->makeRoom = [](int32_t) { return new gexRoom(); };
  shell->Init();
  pApp->ProcessMessages();
  gAppActive = true;
  shell->NewRoom(10);
  // Half a second to settle: entering the room paints and presents the whole window once.
  shell->SetScript(new QuitAfter(30));
  shell->Run();
  shell->quit = 0;
  shell->SetScript(new QuitAfter(5 * gexShell::GEX_TICKS_PER_SECOND));

  double wallStart = Seconds(CLOCK_MONOTONIC);
  double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  shell->Run();
  double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
  double wall = Seconds(CLOCK_MONOTONIC) - wallStart;

  RecordProperty("cpu_percent", std::to_string(100.0 * cpu / wall));
  EXPECT_GE(wall, 4.9);
  // The sanitizers' instrumentation roughly doubles the cost of every wake-up; the limit is the
  // program's, measured in the plain build.
#if defined(__SANITIZE_ADDRESS__)
  const double limit = 0.02;
#else
  const double limit = 0.01;
#endif
  EXPECT_LT(cpu / wall, limit) << cpu << " s of CPU in " << wall << " s";

  delete shell;
  delete pApp->poResourceManager;
  delete pApp->poTimer;
  delete pApp->poIniFile;
  delete application;
  pApp = nullptr;
  gAppActive = false;
}

}  // namespace
}  // namespace looptest
