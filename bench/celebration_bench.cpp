// The presentation's costs: the saved game's picture against SDL's own nearest scaling, and a game
// cycle of the balloons' celebration with its 27 props, drawing left out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/room.h"
#include "shell/saverestoredialog.h"
#include "shell/shell.h"
#include "shell/winanimation.h"

namespace {

constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;

// A screen's worth of varied pixels.
void Paint(uint32_t* pixels, int32_t stride, int32_t width, int32_t height) {
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      pixels[y * stride + x] = 0xFF000000u | uint32_t(x * 7 + y * 13) * 2654435761u >> 8;
}

void BM_CaptureThumbnail(benchmark::State& state) {
  FrameBuffer frame(kScreenWidth, kScreenHeight, 4, true);
  Paint(frame.GetPixelRow(0), frame.GetStride() / 4, kScreenWidth, kScreenHeight);
  BitmapFeature thumbnail;
  for (auto _ : state) {
    thumbnail.Capture(frame);
    benchmark::DoNotOptimize(thumbnail.GetPixels());
  }
}
BENCHMARK(BM_CaptureThumbnail)->Unit(benchmark::kMicrosecond);

// The same scaling through SDL's own nearest-pixel stretch of the same surfaces.
void BM_SdlBlitScaledThumbnail(benchmark::State& state) {
  SDL_Surface* screen =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* thumbnail = SDL_CreateRGBSurfaceWithFormat(
      0, SAVE_PICTURE_WIDTH, SAVE_PICTURE_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
  Paint(static_cast<uint32_t*>(screen->pixels), screen->pitch / 4, kScreenWidth, kScreenHeight);
  // Software surfaces stretch by nearest pixel.
  SDL_SetSurfaceBlendMode(screen, SDL_BLENDMODE_NONE);
  for (auto _ : state) {
    SDL_BlitScaled(screen, nullptr, thumbnail, nullptr);
    benchmark::DoNotOptimize(thumbnail->pixels);
  }
  SDL_FreeSurface(screen);
  SDL_FreeSurface(thumbnail);
}
BENCHMARK(BM_SdlBlitScaledThumbnail)->Unit(benchmark::kMicrosecond);

// The shell with its tick moved on by hand, so that a cycle runs the room without drawing.
class CelebrationBenchShell : public Shell {
 public:
  CelebrationBenchShell() : Shell(kScreenWidth, kScreenHeight) {}
  void Cycle() { RunGameCycle(); }
  void Step() { ++gameTick; }
};

// The balloons rising with their sparks and streamers: 27 props stepped for one game cycle.
void BM_CelebrationCycle27Props(benchmark::State& state) {
  NullApplication app;
  pApp = &app;
  app.poRandom = new Random(3);
  app.poResourceManager = new ResourceManager(nullptr);
  app.poStringManager = new StringManager();
  AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
  AddArchiveName("vararu.pod");
  app.poResourceManager->OpenArchives();
  {
    auto product = std::make_unique<CelebrationBenchShell>();
    product->gexShell::Init();
    auto* game = new PuzzleRoom();
    room = game;
    product->pMainPlane->Show();
    VWindow* canvas = product->pMainPlane->GetCanvas();
    auto start = [&] {
      game->PlayWinAnimation(nullptr, 0, 13);
      // Past the set-up, with every balloon on its way.
      for (int i = 0; i < 4; ++i) product->Cycle();
    };
    start();
    int32_t cycles = 0;
    for (auto _ : state) {
      product->Step();
      game->Doit();
      canvas->ClearDirtyRects();
      // A celebration lasts a few hundred cycles; a fresh one keeps the 27 props at work.
      if (++cycles % 240 == 0 || !game->GetWinAnimation()->IsActive()) {
        state.PauseTiming();
        game->StopWinAnimation(false);
        start();
        state.ResumeTiming();
      }
    }
    state.counters["props"] = game->GetWinAnimation()->GetNumProps();
    game->StopWinAnimation(true);
    product->SwitchRoom(-1);
    room = nullptr;
  }
  ClearArchiveFolders();
  ClearArchiveNames();
  delete app.poStringManager;
  app.poStringManager = nullptr;
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  delete app.poRandom;
  app.poRandom = nullptr;
  pApp = nullptr;
}
BENCHMARK(BM_CelebrationCycle27Props)->Unit(benchmark::kMicrosecond);

}  // namespace
