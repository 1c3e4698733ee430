/*
 * Measures one game cycle of a table with eight visible seat characters, using pictures from the
 * game's archives. The application, its managers and the archives come first, then the shell, the
 * room and the players, whose characters are shown on the main plane. Teardown goes the other way,
 * so nothing outlives what it draws with.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/timer.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"

namespace {

class SeatsBenchShell : public Shell {
 public:
  SeatsBenchShell() : Shell(800, 600) {}
  void Cycle() { RunGameCycle(); }
};

class SeatsBenchRoom : public PuzzleRoom {
 public:
  // The view depends only on whether the plaque is lit.
  int32_t GetPlaqueView(bool lit) override { return lit ? 2300101 : 2300100; }
};

// Eight seats with the product's stock faces (blinking) and plaques, for one game cycle each.
void BM_EightSeatsIdleCycle(benchmark::State& state) {
  NullApplication app;
  pApp = &app;
  app.poTimer = new Timer();
  app.poResourceManager = new ResourceManager(nullptr);
  app.poStringManager = new StringManager();
  // The folder and the archive name must be registered before OpenArchives, which looks them up.
  AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
  AddArchiveName("vararu.pod");
  app.poResourceManager->OpenArchives();
  {
    auto product = std::make_unique<SeatsBenchShell>();
    product->gexShell::Init();
    product->numSeats = 8;
    // The parentheses set the eight pointers to null, so a seat not yet filled is never a wild
    // pointer.
    product->players = new Player*[8]();
    auto* game = new SeatsBenchRoom();
    room = game;
    product->pMainPlane->Show();
    for (int32_t seat = 0; seat < 8; ++seat) {
      Player* player = new Player();
      // The player takes its place in the shell's table before it is set up.
      product->players[seat] = player;
      player->Reset(seat, SEAT_HUMAN_STOCK_FACE);
      // Gives the seats the different stock faces 4 to 11.
      player->GetGameSettings()->stockFace = 4 + seat;
      std::snprintf(player->GetGameSettings()->name, PLAYER_NAME_SIZE, "Player %d", seat + 1);
      player->SetUp(-1, nullptr, true, true, true);
      // Two rows of four: seat 5 goes to x = 20 + 190 * 1 = 210 and y = 60 + 260 * 1 = 320.
      player->GetCharacter()->MoveTo(20 + 190 * (seat % 4), 60 + 260 * (seat / 4));
      player->GetCharacter()->Show(true, 0);
    }
    VWindow* canvas = product->pMainPlane->GetCanvas();
    canvas->FlushDirtyRects();
    for (auto _ : state) {
      // Unlike a full repaint, nothing is invalidated by hand here; the time is that of the cycle
      // itself.
      product->Cycle();
      static_cast<NullWindow*>(canvas)->presented.clear();
      benchmark::DoNotOptimize(canvas->GetFrameBuffer()->GetMemory());
    }
    // The room is left while the players still exist, and they are deleted before the shell is
    // destroyed at the end of the scope.
    product->SwitchRoom(-1);
    for (int32_t seat = 0; seat < 8; ++seat) delete product->players[seat];
  }
  ClearArchiveFolders();
  ClearArchiveNames();
  delete app.poStringManager;
  app.poStringManager = nullptr;
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  delete app.poTimer;
  app.poTimer = nullptr;
  pApp = nullptr;
}
BENCHMARK(BM_EightSeatsIdleCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
