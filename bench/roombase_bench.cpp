/*
 * Measures a whole frame of the shell: one game cycle with a message box open, then a complete
 * repaint of room, menu and box. The pictures are generated and handed to the resource manager
 * under the numbers the planes ask for, so no archive is needed. The global application pointer
 * and its managers must be in place before the shell is built, and they outlive it.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/banded_picture.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"
#include "shell/messagebox.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using HeadlessApplication = NullApplication;

// Fixes the band size and the two colours, so that the pictures below differ only in their
// dimensions.
std::vector<uint8_t> BandedPicture(int width, int height) {
  return bench::BandedPicture(width, height, 12, {{246, 235, 221}, {221, 200, 170}});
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
    // The inner scope destroys the shell before the managers it uses are deleted below.
    auto product = std::make_unique<BenchShell>();
    // The qualified call runs gexShell's own Init, even if Shell overrides it.
    product->gexShell::Init();
    auto* game = new PuzzleRoom();
    room = game;
    product->pMainPlane->SetBackground(2300099, 0);
    product->pMainPlane->Show();

    // Eight rows of 22 pixels at a pitch of 24 start at y = 5; the last begins at 173 and ends at
    // 195, inside the plane's height of 200.
    auto* menu = new gexPlane(false, product->pMainPlane, 180, 200);
    menu->SetBackgroundColor(255, 255, 255);
    for (int i = 0; i < 8; i++)
      menu->AddRect(nullptr, i, 170, 22, 5, 5 + i * 24, 1, 191, 157, 139, 250, 244, 236);
    menu->MoveTo(0, 375);
    menu->Show();

    gexMessageBox* box = game->CreateMessageBox();
    box->Prepare("Leaving the Game", "Do you really want to leave it?", 4, -1);
    VWindow* canvas = product->pMainPlane->GetCanvas();
    // Paints what the setup left dirty, so that it does not fall into the first timed frame.
    canvas->FlushDirtyRects();
    for (auto _ : state) {
      // One frame: a game cycle under the modal box, then the box's loop turn repainting it all.
      product->Cycle();
      // Marks the whole window dirty; otherwise the flush would repaint only what the cycle had
      // changed.
      canvas->InvalidateAll();
      canvas->FlushDirtyRects();
      // Emptied every frame so that the window's record does not grow with the number of
      // iterations.
      static_cast<NullWindow*>(canvas)->presented.clear();
      benchmark::DoNotOptimize(canvas->GetFrameBuffer()->GetMemory());
    }
    // The box goes first and the room is left next, while the shell and the managers still exist.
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
