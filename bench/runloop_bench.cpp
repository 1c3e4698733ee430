/*
 * Measures the engine's frame function with fifty animated props and with none, the difference
 * being the cost of the props. A hand-driven clock replaces the real one: each step moves the time
 * on by one tick and calls DoFrame, so a timed iteration stands for one game cycle and never
 * waits. The setup and teardown of the engine's globals live in one struct shared by both
 * benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/tsprite.h"
#include "gexlib/platform/window.h"

namespace {

constexpr int32_t kAnimation = 9992001;

using LoopApplication = NullApplication;

// The time the engine sees; it moves only when Loop::Tick sets it.
uint32_t gMilliseconds = 0;
uint32_t ReadClock() {
  return gMilliseconds;
}

// A 32 x 32 picture of four cels in different colours.
std::vector<uint8_t> AnimationPicture() {
  TEX builder;
  for (int cel = 0; cel < 4; cel++) {
    std::vector<uint8_t> rgba(32 * 32 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = uint8_t(60 * cel);
      rgba[i + 1] = 120;
      rgba[i + 2] = uint8_t(200 - 40 * cel);
      // The four leftmost columns of each row are half transparent and the rest opaque, so drawing
      // a cel has to blend as well as copy.
      rgba[i + 3] = (i / 4) % 32 < 4 ? 128 : 255;
    }
    builder.AddCel(rgba.data(), 32, 32, 4, false, false);
  }
  builder.EncodeCels(4);
  return builder.WriteToVector();
}

// The engine with a room on an 800 x 600 null window, stepped one tick per frame by a clock of
// its own.
struct Loop {
  explicit Loop(int props) {
    pApp = &app;
    // The clock is installed before the timer is created, so the timer cannot start from real
    // time.
    SetMillisecondClock(ReadClock);
    app.poTimer = new Timer();
    app.poResourceManager = new ResourceManager("runloop-bench");
    std::vector<uint8_t> bytes = AnimationPicture();
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, kAnimation, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
    gAppActive = true;
    shell = new gexShell(800, 600);
    shell->Init();
    (new gexRoom())->Init();
    shell->pMainPlane->SetBackgroundColor(30, 60, 90);
    for (int i = 0; i < props; i++) {
      // Ten props to a row: number 49 stands at x = 20 + 9 * 70 = 650 and y = 20 + 4 * 90 = 380,
      // so its 32 x 32 cel is still on the screen.
      gexProp* prop = shell->pMainPlane->AddProp(nullptr, i, kAnimation, 20 + (i % 10) * 70,
                                                 20 + (i / 10) * 90, 1, new gexCycleForward());
      prop->SetCycleSpeed(1);  // a new cel every cycle
    }
    // Two frames run untimed, so the first ones after the setup are not measured.
    Tick();
    Tick();
  }
  // The shell goes first, as its planes and props use the resource manager and the timer. pApp is
  // cleared last because it points into this struct.
  ~Loop() {
    delete shell;
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    delete app.poTimer;
    app.poTimer = nullptr;
    SetMillisecondClock(nullptr);
    pApp = nullptr;
  }
  // One frame that finds exactly one new tick: one game cycle.
  void Tick() {
    tick++;
    // Three ticks last 50 ms, and the division rounds up so that the clock has reached the tick's
    // start: ticks 1001, 1002 and 1003 give 16684, 16700 and 16717 ms.
    gMilliseconds = (tick * 50 + 2) / 3;
    shell->DoFrame();
  }

  LoopApplication app;
  gexShell* shell = nullptr;
  uint32_t tick = 1000;
};

void BM_GameCycle50Props(benchmark::State& state) {
  Loop loop(50);
  for (auto _ : state) loop.Tick();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameCycle50Props)->Unit(benchmark::kMicrosecond);

void BM_DoFrameIdle(benchmark::State& state) {
  Loop loop(0);
  for (auto _ : state) loop.Tick();
}
BENCHMARK(BM_DoFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
