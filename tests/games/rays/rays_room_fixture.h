// The Rays room tests' fixture: the room tests' shell with Rays as game 10, the product's pictures
// and texts, a signed-in player, and the pointer driven through the engine's event builders.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "games/rays/raysdisplay.h"
#include "games/rays/raysgame.h"
#include "games/rays/raysroom.h"
#include "games/rays/raysroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/window.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/string_sources.h"

namespace raystest {

// The room tests' shell of sixteen games with Rays in its place.
class RaysTestShell : public roomtest::TestShell {
 public:
  explicit RaysTestShell(roomtest::Log* log) : TestShell(log, 16, 4) {}
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game == RAYS_GAME_INDEX ? &rays : TestShell::GetRoomInterface(game);
  }
  // The players' files are written, so that a seat loaded again from its file keeps what the
  // game counted.
  bool SavePlayer(Player* player) override {
    TestShell::SavePlayer(player);
    return player->Save();
  }
  int32_t GetGameRoomNumber(int32_t game) override {
    const int32_t index = game == -1 ? GetCurrentRoomNum() : game;
    return index == RAYS_GAME_INDEX ? RAYS_GAME_NUMBER : TestShell::GetGameRoomNumber(game);
  }

  RaysRoomInterface rays;
};

using testsupport::TableTexts;

class RaysRoomTest : public ::testing::Test {
 protected:
  RaysRoomTest() : shellUnderTest(&log), boxes(&log) { shellUnderTest.gexShell::Init(); }

  void SetUp() override {
    previousDialogs = sharedDialogs;
    sharedDialogs = &dialogs;
    previousManager = app.poResourceManager;
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf"}) AddArchiveName(archive);
    app.poResourceManager->OpenArchives();
    app.strings.Add(TableTexts("data/strings/3504000.txt"));
    app.strings.Add(TableTexts("games/rays/content/strings/3607000.txt"));
    RemoveFiles();
    SeatPlayer(0, "Ada");
  }
  void TearDown() override {
    RemoveFiles();
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    // The room's picture stays on the main plane after its room; it goes with the archives.
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    delete app.poResourceManager;
    app.poResourceManager = previousManager;
    ClearArchiveFolders();
    ClearArchiveNames();
    sharedDialogs = previousDialogs;
  }

  // The player files the tests write, "user70.log" upwards, and the signed-in player's folder of
  // saved games; the test program's cases share one program folder.
  static void RemoveFiles() {
    for (const char* made : {"user70", "user70.log", "user71.log"})
      std::filesystem::remove_all(testsupport::ProgramFolder() + made);
  }
  // A human in the seat, with a player file, Rays' defaults, and no getting-started dialog.
  void SeatPlayer(int32_t seat, const char* name) {
    shellUnderTest.SeatHuman(seat, name);
    Player* player = shellUnderTest.players[seat];
    shellUnderTest.rays.SetDefaultGameData(player->GetGameData(RAYS_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[RAYS_GAME_INDEX] = 0;
    player->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] = 1;
    player->SetFileName(("user" + std::to_string(70 + seat) + ".log").c_str());
    ASSERT_TRUE(player->Save());
  }
  RaysPlayerData& Options() {
    data = ReadRaysPlayerData(Block());
    return data;
  }
  void StoreOptions() {
    WriteRaysPlayerData(data, Block());
    ASSERT_TRUE(shellUnderTest.players[0]->Save());
  }
  uint8_t* Block(int32_t seat = 0) {
    return shellUnderTest.players[seat]->GetGameData(RAYS_GAME_INDEX);
  }
  void SetAnimations(bool on) {
    shellUnderTest.players[0]->GetGameSettings()->animationsOn = on ? 1 : 0;
    ASSERT_TRUE(shellUnderTest.players[0]->Save());
  }

  // Enters the room and runs it until the first game waits for its first ray.
  RaysRoom* EnterRays() {
    shellUnderTest.NewRoom(RAYS_GAME_INDEX);
    shellUnderTest.Cycle();
    RaysRoom* entered = dynamic_cast<RaysRoom*>(room);
    EXPECT_NE(entered, nullptr);
    return entered;
  }
  // Runs game cycles until the stage is reached and the game's step after it (the refresh of the
  // screen) has run; false when it is not within the ticks.
  bool RunUntilStage(int32_t stage, int32_t ticks = 2000) {
    auto reached = [stage]() {
      // After a game the replay keeps the room script busy for good.
      return raysState && raysState->GetGameStage() == stage &&
             (stage == RAYS_GS_SOLUTION || !(raysRoom && raysRoom->IsScriptBusy()));
    };
    for (int32_t i = 0; i < ticks; ++i) {
      if (reached()) {
        RunTicks(2);
        if (reached()) return true;
      }
      shellUnderTest.Cycle();
    }
    return reached();
  }
  void RunTicks(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) shellUnderTest.Cycle();
  }
  // The nodes of board p are put where the test wants them.
  void HideNodesAt(int32_t p, std::initializer_list<int32_t> squares) {
    RaysStateRecord record = raysState->GetRecord();
    for (uint8_t& square : record.boards[p].squares) square = 0;
    for (int32_t sq : squares) record.boards[p].squares[sq] = RAYS_SQ_NODE;
    raysState->SetRecord(record);
    raysDisplay->Refresh();
  }

  // The pointer, through the engine's event builders.
  static VWindow* Canvas() { return shell->pMainPlane->GetCanvas(); }
  static void ClickAt(gexPlane* plane, int32_t x, int32_t y, bool right) {
    const int32_t sx = plane->GetX() + x, sy = plane->GetY() + y;
    PostMouseMoveEvent(sx, sy);
    PostMouseButtonEvent(Canvas(), sx, sy, right, true);
    PostMouseButtonEvent(Canvas(), sx, sy, right, false);
    ResetEventBuilders();
  }
  static void Click(gexFeature* feature, bool right = false) {
    ASSERT_NE(feature, nullptr);
    ASSERT_FALSE(feature->IsHidden());
    ClickAt(feature->GetPlane(), feature->GetX() + feature->GetWidth() / 2,
            feature->GetY() + feature->GetHeight() / 2, right);
  }
  static void Key(uint8_t key) { PostKeyEvent(Canvas(), key, false, false); }
  static RaysEdgeDisplay* Spot(int32_t p, int32_t edge, int32_t index) {
    return raysDisplay->GetBoard(p)->GetEdge(edge, index);
  }
  static RaysBoardSquareDisplay* SquareOf(int32_t p, int32_t sq) {
    return raysDisplay->GetBoard(p)->GetSquare(sq);
  }
  static gexButton* Button(int32_t id) { return raysDisplay->GetButton(id); }
  // The message boxes asked, by their texts.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> asked;
    for (const std::string& line : log)
      if (line.rfind("box ", 0) == 0) asked.push_back(line);
    return asked;
  }

  shelltest::TestApplication app;
  testsupport::FixedPlayerShell playerTables;
  roomtest::Log log;
  RaysTestShell shellUnderTest;
  ShellDialogs dialogs;
  roomtest::ScriptedBoxes boxes;
  RaysPlayerData data;
  SharedDialogs* previousDialogs = nullptr;
  ResourceManager* previousManager = nullptr;
};

}  // namespace raystest
