#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"
#include "shell/messagebox.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using HeadlessApplication = NullApplication;

// An opaque picture in two-colour bands.
std::vector<uint8_t> BandedPicture(int width, int height) {
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
      bool band = (y / 12) % 2 == 0;
      p[0] = band ? 246 : 221;
      p[1] = band ? 235 : 200;
      p[2] = band ? 221 : 170;
      p[3] = 255;
    }
  }
  TEX builder;
  builder.AddCel(rgba.data(), width, height, 4, false, false);
  builder.EncodeCels(4);
  return builder.WriteToVector();
}

// The shell with its game cycle callable from here.
class BenchShell : public Shell {
 public:
  BenchShell() : Shell(800, 600) {}
  void Cycle() { RunGameCycle(); }
};

// A game room on the shell's 800 x 600 main plane, with an open menu (a plane of eight item rows)
// and a message box above it.
void BM_FrameWithMessageBox(benchmark::State& state) {
  HeadlessApplication app;
  pApp = &app;
  app.poResourceManager = new ResourceManager("roombase-bench");
  app.poStringManager = new StringManager();
  auto add = [&](int32_t number, std::vector<uint8_t> bytes) {
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  };
  add(2300099, BandedPicture(800, 600));
  add(gexMessageBox::DEFAULT_BACKGROUND, BandedPicture(320, 160));
  add(3300229, BandedPicture(90, 24));
  add(3300222, BandedPicture(90, 24));
  {
    auto product = std::make_unique<BenchShell>();
    product->gexShell::Init();
    auto* game = new PuzzleRoom();
    room = game;
    product->pMainPlane->SetBackground(2300099, 0);
    product->pMainPlane->Show();

    auto* menu = new gexPlane(false, product->pMainPlane, 180, 200);
    menu->SetBackgroundColor(255, 255, 255);
    for (int i = 0; i < 8; i++)
      menu->AddRect(nullptr, i, 170, 22, 5, 5 + i * 24, 1, 191, 157, 139, 250, 244, 236);
    menu->MoveTo(0, 375);
    menu->Show();

    gexMessageBox* box = game->CreateMessageBox();
    box->Prepare("Leaving the Game", "Do you really want to leave it?", 4, -1);
    VWindow* canvas = product->pMainPlane->GetCanvas();
    canvas->FlushDirtyRects();
    for (auto _ : state) {
      // One frame: a game cycle under the modal box, then the box's loop turn repainting it all.
      product->Cycle();
      canvas->InvalidateAll();
      canvas->FlushDirtyRects();
      static_cast<NullWindow*>(canvas)->presented.clear();
      benchmark::DoNotOptimize(canvas->GetFrameBuffer()->GetMemory());
    }
    game->DestroyMessageBox(box);
    product->SwitchRoom(-1);
  }
  delete app.poStringManager;
  app.poStringManager = nullptr;
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  pApp = nullptr;
}
BENCHMARK(BM_FrameWithMessageBox)->Unit(benchmark::kMicrosecond);

}  // namespace
