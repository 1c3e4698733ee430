// The Redived Izivi room tests' fixture: the game room tests' shell with Redived Izivi as game 5,
// the built-in layouts in the program folder, a signed-in player without animations, and the
// steps of the game the tests wait for.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "games/mahjong/mjclassicdialogs.h"
#include "games/mahjong/mjclassicdisplay.h"
#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/mjclassicroominterface.h"
#include "shell/player.h"
#include "tests/games/mahjong/classic_fixture.h"
#include "tests/shell/game_room_fixture.h"
#include "tests/support/program_folder.h"

namespace mahjongtest {

using MahjongTestShell = roomtest::OneGameShell<MJMahjongRoomInterface>;

class MahjongRoomTest : public roomtest::GameRoomTest<MahjongTestShell> {
 protected:
  MahjongRoomTest()
      : GameRoomTest(MJ_GAME_INDEX, MJ_GAME_NUMBER, "games/mahjong/content/strings/3005000.txt") {}

  void SetUp() override {
    GameRoomTest::SetUp();
    CopyBuiltInLayouts();
    SeatPlayer(0, "Ada");
  }

  // A human in the seat, with a player file, the game's defaults, no getting-started dialog and
  // no animations (a pair then leaves at the next tick).
  void SeatPlayer(int32_t seat, const char* name) {
    shellUnderTest.SeatHuman(seat, name);
    Player* player = shellUnderTest.players[seat];
    shellUnderTest.registration.SetDefaultGameData(player->GetGameData(MJ_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[MJ_GAME_INDEX] = 0;
    player->GetGameSettings()->playersPerGame[MJ_GAME_INDEX] = 1;
    player->GetGameSettings()->animationsOn = 0;
    player->SetFileName(("user" + std::to_string(70 + seat) + ".log").c_str());
    ASSERT_TRUE(player->Save());
  }
  // The block of a seat's player as its file holds it.
  MJMahjongBlock StoredBlock(int32_t seat = 0) {
    Player read;
    EXPECT_TRUE(read.Load(shellUnderTest.players[seat]->GetFileName()));
    return ReadMahjongBlock(read.GetGameData(MJ_GAME_INDEX));
  }
  void StoreOptions(const MJMahjongOptions& options) {
    Player* player = shellUnderTest.players[0];
    MJMahjongBlock block = ReadMahjongBlock(player->GetGameData(MJ_GAME_INDEX));
    block.options = options;
    WriteMahjongBlock(block, player->GetGameData(MJ_GAME_INDEX));
    ASSERT_TRUE(player->Save());
  }
  MJMahjongOptions Options() {
    return ReadMahjongBlock(shellUnderTest.players[0]->GetGameData(MJ_GAME_INDEX)).options;
  }

  // Enters the room and runs it until the layout chooser is open.
  LoadLayoutDialog* EnterUntilChooser() {
    shellUnderTest.NewRoom(MJ_GAME_INDEX);
    shellUnderTest.Cycle();
    EXPECT_NE(dynamic_cast<MahjongRoom*>(room), nullptr);
    return RunUntilChooser();
  }
  LoadLayoutDialog* RunUntilChooser(int32_t ticks = 200) {
    for (int32_t i = 0; i < ticks && !Chooser(); ++i) shellUnderTest.Cycle();
    EXPECT_NE(Chooser(), nullptr);
    return Chooser();
  }
  static LoadLayoutDialog* Chooser() {
    LoadLayoutDialog* chooser = mahjongRoom ? mahjongRoom->GetLayoutChooser() : nullptr;
    return chooser && !chooser->IsHidden() ? chooser : nullptr;
  }
  // Enters the room, takes the chooser's layout and runs until the first tile may be clicked.
  void EnterAndDeal() {
    ASSERT_NE(EnterUntilChooser(), nullptr);
    Click(Chooser()->GetButton(LoadLayoutDialog::BUTTON_OK));
    ASSERT_TRUE(RunUntilPhase(MJPHASE_PLAY));
  }
  bool RunUntilPhase(int32_t phase, int32_t ticks = 200) {
    for (int32_t i = 0; i < ticks; ++i) {
      if (mjMahjongState && mjMahjongState->GetGamePhase() == phase && !mjMahjongGame->IsBusy())
        return true;
      shellUnderTest.Cycle();
    }
    return false;
  }
  // The first free matching pair in index order; {-1, -1} when none is left.
  static std::pair<int32_t, int32_t> FreePair() {
    for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
      if (!mjMahjongGame->IsTileFree(i)) continue;
      for (int32_t j = i + 1; j < MAHJONG_MAXTILES; ++j)
        if (mjMahjongGame->IsTileFree(j) && mjMahjongGame->IsMatch(i, j)) return {i, j};
    }
    return {-1, -1};
  }

  void ClickTile(int32_t index) {
    Click(mjMahjongDisplay->FindTileDisplay(index));
    shellUnderTest.Cycle();
  }
  // The program path of a user layout written into the program folder.
  std::string WriteUserLayout(int32_t number, const std::string& name) {
    const std::string path = GameLayoutFiles().GetUserLayoutPath(number);
    const MahjongTileTable tiles = TableOf({{0, 0, 6}, {2, 0, 6}, {4, 0, 6}, {6, 0, 6}});
    WriteLayoutFile(path, EncodeLayoutRecord(name, true, tiles));
    return path;
  }
};

}  // namespace mahjongtest
