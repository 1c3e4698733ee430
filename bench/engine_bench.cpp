/*
 * Times two paths through a plane: repainting a full 800 x 600 window that holds 100 views, and
 * delivering a mouse move to a plane with 200 features. Each benchmark builds an Engine, fills its
 * main plane, and then loops over the repaint or the delivery alone. The pictures are made in
 * memory, so no data build is needed.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/banded_picture.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexfeature.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"

namespace {

constexpr int32_t kBackground = 9990001;
constexpr int32_t kTile = 9990008;

using HeadlessApplication = NullApplication;

std::vector<uint8_t> BandedPicture(int width, int height) {
  // Bands of 16 rows: a 64-row tile has four, a 600-row background 38, the last of them half
  // height.
  return bench::BandedPicture(width, height, 16, {{40, 80, 120}, {200, 80, 30}});
}

// An engine with a shown 800 x 600 main plane painting into a null window.
struct Engine {
  Engine() {
    pApp = &app;
    app.poResourceManager = new ResourceManager("engine-bench");
    shell = std::make_unique<gexShell>(800, 600);
    shell->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    main = shell->pMainPlane;
    main->Show();
    canvas = static_cast<NullWindow*>(main->GetCanvas());
  }
  ~Engine() {
    // Plane and shell are emptied and destroyed while the resource manager holding their pictures
    // still exists.
    main->Clear();
    shell.reset();
    delete app.poResourceManager;
    pApp = nullptr;
  }
  void AddPicture(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  }

  HeadlessApplication app;
  std::unique_ptr<gexShell> shell;
  gexPlane* main = nullptr;
  NullWindow* canvas = nullptr;
};

void BM_RepaintFull100Views(benchmark::State& state) {
  Engine engine;
  engine.AddPicture(kBackground, BandedPicture(800, 600));
  engine.AddPicture(kTile, BandedPicture(64, 64));
  engine.main->SetBackground(kBackground, 0);
  for (int i = 0; i < 100; i++) {
    // Columns are 73 apart and rows 53, so tiles 64 high overlap the next row by 11. The last
    // view, at 657, 477, still fits in the window.
    engine.main->AddView(nullptr, i, kTile, (i % 10) * 73, (i / 10) * 53, i % 4);
  }
  engine.canvas->FlushDirtyRects();
  for (auto _ : state) {
    // Without this, nothing would be dirty after the first flush and the loop would time an empty
    // repaint.
    engine.canvas->InvalidateAll();
    engine.canvas->FlushDirtyRects();
    engine.canvas->presented.clear();
    benchmark::DoNotOptimize(engine.canvas->GetFrameBuffer()->GetMemory());
  }
}
BENCHMARK(BM_RepaintFull100Views)->Unit(benchmark::kMicrosecond);

void BM_DeliverEvent200(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 200; i++) {
    auto* feature = new gexFeature();
    // Twenty columns 40 apart and ten rows 60 apart; at 30 x 30 the features never overlap.
    feature->InitAt((i % 20) * 40, (i / 20) * 60, i % 7, i);
    feature->SetSize(30, 30);
    feature->Show();
  }
  gexEvent event;
  event.type = GEX_EVENT_MOVE;
  event.plane = engine.main;
  int32_t x = 0;
  for (auto _ : state) {
    // x sweeps from 0 to 511 and wraps. y = 100 lies between the row covering 60 to 89 and the one
    // starting at 120, so the pointer is never over a feature.
    event.x = x++ & 511;
    event.y = 100;
    engine.main->HandleEvent(&event);
  }
}
BENCHMARK(BM_DeliverEvent200);

}  // namespace
