// The Crosswords room tests' fixture: the room tests' shell with Crosswords as game 1, the data
// build's pictures, texts and puzzles, a signed-in player, keys and clicks through the shell.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/crosswords/crossworddisplay.h"
#include "games/crosswords/crosswordroom.h"
#include "games/crosswords/crosswordroominterface.h"
#include "gexlib/gexevent.h"
#include "tests/shell/game_room_fixture.h"
#include "tests/support/program_folder.h"

namespace xwroomtest {

using CrossWordTestShell = roomtest::OneGameShell<CrossWordRoomInterface>;

class CrossWordRoomTest : public roomtest::GameRoomTest<CrossWordTestShell> {
 protected:
  CrossWordRoomTest()
      : GameRoomTest(CROSSWORD_GAME_INDEX, 3302000,
                     "games/crosswords/content/strings/3302000.txt") {}

  void SetUp() override {
    GameRoomTest::SetUp();
    if (withPuzzles) AddArchiveName("xwords.prf");
    if (withPuzzles && withBonusPuzzles) AddArchiveName("xwordsbonus.prf");
    app.poResourceManager->OpenArchives();
    CrossWordAvailableClueLists::Load(true);
    CrossWordCategories::Load(true);
    RemoveFiles();
    SeatPlayer(0, "Ada");
  }
  void TearDown() override {
    GameRoomTest::TearDown();
    RemoveFiles();
  }
  static void RemoveFiles() {
    for (const char* made : {"user40", "user40.log", "user41.log", "page.pdf", "page.pgm"})
      std::filesystem::remove_all(testsupport::ProgramFolder() + made);
  }
  // A human in the seat with a player file, Crosswords' defaults and no getting-started dialog.
  void SeatPlayer(int32_t seat, const char* name) {
    shellUnderTest.SeatHuman(seat, name);
    Player* player = shellUnderTest.players[seat];
    WriteCrossWordPlayerData(CrossWordPlayerData(), player->GetGameData(CROSSWORD_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[CROSSWORD_GAME_INDEX] = 0;
    player->SetFileName(("user" + std::to_string(40 + seat) + ".log").c_str());
    ASSERT_TRUE(player->Save());
  }
  CrossWordPlayerData Data(int32_t seat = 0) {
    CrossWordPlayerData data;
    ReadCrossWordPlayerData(shellUnderTest.players[seat]->GetGameData(CROSSWORD_GAME_INDEX),
                            CROSSWORD_PLAYER_DATA_SIZE, &data);
    return data;
  }
  void SetData(const CrossWordPlayerData& data, int32_t seat = 0) {
    WriteCrossWordPlayerData(data, shellUnderTest.players[seat]->GetGameData(CROSSWORD_GAME_INDEX));
  }
  // Starts Crosswords for that many players and runs its first cycles.
  CrossWordRoom* Enter(int32_t players = 1) {
    shellUnderTest.registration.StartGame(CROSSWORD_GAME_INDEX, players);
    shellUnderTest.NewRoom(CROSSWORD_GAME_INDEX);
    RunTicks(2);
    EXPECT_NE(gCrossWordRoom, nullptr);
    return gCrossWordRoom;
  }
  CrossWordState& State() { return *gCrossWordRoom->GetState(); }
  CrossWordGame& Game() { return *gCrossWordRoom->GetGame(); }
  CrossWordDisplay& Display() { return *gCrossWordRoom->GetDisplay(); }
  // Starts the puzzle of the catalogue with that title.
  void StartTitled(const std::string& title) {
    CrossWordAvailableClueLists catalogue;
    const int32_t index = catalogue.FindTitle(title);
    ASSERT_GE(index, 0) << title;
    Game().NewPuzzle(index);
  }
  // A key as the window hands it to the shell: a character, or an engine key.
  void Press(int32_t key, bool engineKey = false, int32_t flags = 0) {
    gexEvent event;
    event.type = GEX_EVENT_KEY;
    event.key = static_cast<uint8_t>(key);
    event.flags = flags | (engineKey ? GEX_FLAG_ENGINE_KEY : 0);
    event.plane = shell->pMainPlane;
    shellUnderTest.HandleEvent(&event);
  }
  // A program folder whose Bonus archive is missing leaves the puzzles without a Bonus category.
  bool withBonusPuzzles = true;
  bool withPuzzles = true;

  std::pair<int32_t, int32_t> Cursor() {
    return {State().GetCursorRow(), State().GetCursorColumn()};
  }
  // Puts the cursor on a square in a direction and redraws.
  void PutCursor(int32_t row, int32_t column, int32_t direction) {
    State().SetCursor(row, column);
    State().SetDirection(direction);
    Display().Refresh(false);
  }
};

}  // namespace xwroomtest
