// The Flindle room tests' fixture: the room tests' shell with Flindle as game 9, the product's
// pictures and texts, a signed-in player, and keys driven through the engine's event builders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "games/flindle/flindlegame.h"
#include "games/flindle/flindleroom.h"
#include "games/flindle/flindleroominterface.h"
#include "games/flindle/model/flindlebot.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/window.h"
#include "gexlib/platform/window_events.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "tests/shell/game_room_fixture.h"
#include "tests/support/program_folder.h"

namespace flindletest {

using FlindleTestShell = roomtest::OneGameShell<FlindleRoomInterface>;

class FlindleRoomTest : public roomtest::GameRoomTest<FlindleTestShell> {
 protected:
  FlindleRoomTest()
      : GameRoomTest(FLINDLE_GAME_INDEX, FLINDLE_GAME_NUMBER,
                     "games/flindle/content/strings/3014000.txt") {}

  void SetUp() override {
    GameRoomTest::SetUp();
    RemoveFiles();
    SeatPlayer(0, "Ada");
  }
  void TearDown() override {
    RemoveFiles();
    GameRoomTest::TearDown();
  }

  static void RemoveFiles() {
    for (const char* made : {"user80", "user80.log", "user81.log"})
      std::filesystem::remove_all(testsupport::ProgramFolder() + made);
  }
  // A human in the seat, with a player file, Flindle's defaults and no getting-started dialog.
  void SeatPlayer(int32_t seat, const char* name) {
    shellUnderTest.SeatHuman(seat, name);
    Player* player = shellUnderTest.players[seat];
    shellUnderTest.registration.SetDefaultGameData(player->GetGameData(FLINDLE_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[FLINDLE_GAME_INDEX] = 0;
    player->GetGameSettings()->playersPerGame[FLINDLE_GAME_INDEX] = int8_t(seat + 1);
    player->SetFileName(("user" + std::to_string(80 + seat) + ".log").c_str());
    ASSERT_TRUE(player->Save());
  }
  uint8_t* Block(int32_t seat = 0) {
    return shellUnderTest.players[seat]->GetGameData(FLINDLE_GAME_INDEX);
  }

  FlindleRoom* EnterFlindle() {
    shellUnderTest.NewRoom(FLINDLE_GAME_INDEX);
    shellUnderTest.Cycle();
    FlindleRoom* entered = dynamic_cast<FlindleRoom*>(room);
    EXPECT_NE(entered, nullptr);
    return entered;
  }
  // Runs until the room script is in the state, false when it is not within the ticks.
  bool RunUntilState(int32_t state, int32_t ticks = 3000) {
    for (int32_t i = 0; i < ticks; ++i) {
      if (flindleRoom && flindleRoom->RoomScript()->GetState() == state) return true;
      shellUnderTest.Cycle();
    }
    return flindleRoom && flindleRoom->RoomScript()->GetState() == state;
  }

  // Keys, through the engine's event builders.
  static void Type(uint8_t key) {
    PostKeyEvent(Canvas(), key, false, false);
    PostKeyEvent(Canvas(), key, false, true);
  }
  static void Arrow(int32_t virtualKey) {
    PostSpecialKeyEvent(Canvas(), virtualKey, true, false);
    PostKeyEvent(Canvas(), virtualKey, false, true);
  }
  // One shot of seat 0 where the checker's greedy player would aim, turned by arrow key presses;
  // false when the board cannot fire now.
  bool BotShot() {
    FlindleBoardView* board = flindleGame->GetBoard(0);
    if (!board->IsQuiet() || board->Board().Slots().current == FLINDLE_EMPTY) return false;
    const FlindleAimTable aims = BuildFlindleAimTable(board->Board().PlayRect());
    const int32_t target = ChooseFlindleAim(board->Board(), aims, board->Shooter().Aim());
    for (int32_t guard = 0; board->Shooter().Aim() != target && guard < FLINDLE_AIMS; ++guard) {
      Arrow(board->Shooter().Aim() > target ? kVkLeft : kVkRight);
      RunTicks(3);
    }
    Type(' ');
    return true;
  }
  // Fires straight up, as fast as the board lets it.
  bool StraightShot() {
    FlindleBoardView* board = flindleGame->GetBoard(0);
    if (!board->IsQuiet()) return false;
    Type(' ');
    return true;
  }
};

}  // namespace flindletest
