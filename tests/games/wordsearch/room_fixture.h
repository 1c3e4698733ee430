// Word Search's room under the null platform: a shell whose game 15 is Word Search, the data
// build's pictures, texts and word lists, recorded boxes, and the room driven by events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/wordsearch/model/wsdata.h"
#include "games/wordsearch/wsroom.h"
#include "games/wordsearch/wsroominterface.h"
#include "gexlib/gexevent.h"
#include "tests/games/wordsearch/wordsearch_fixture.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/product_archives.h"

namespace wordsearchroomtest {

// Owns the Word Search interface as a member and hands out its address, so the interface lives
// exactly as long as the shell. Any other game number falls through to TestShell.
class WordSearchShell : public roomtest::TestShell {
 public:
  explicit WordSearchShell(roomtest::Log* log) : TestShell(log, 16, 2) {}
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game == WS_GAME_INDEX ? &wordSearch : TestShell::GetRoomInterface(game);
  }
  Room* CreateRoom(int32_t number) override {
    if (number == WS_GAME_INDEX) return wordSearch.CreateRoom();
    return TestShell::CreateRoom(number);
  }
  std::string GetApplicationName() override { return "Vararu"; }
  WordSearchRoomInterface wordSearch;
};

// Sets up a seated player with default options and no room; a test then calls Enter and usually
// Play. Options that should shape the first puzzle must be stored with SetOptions before Enter.
class WordSearchRoomTest : public ::testing::Test {
 protected:
  WordSearchRoomTest() : archives(app), shellUnderTest(&log), dialogs(&log), boxes(&log) {
    std::vector<std::pair<std::string, std::string>> texts;
    // A constructor cannot use the ASSERT macros, as they return a value-less statement from a
    // function, so a failed read is recorded and the setup continues.
    EXPECT_TRUE(testsupport::ReadStringTables({3504000, 3307000}, &texts));
    app.strings.Add(texts);
    // The qualified name runs the base class version of Init directly, bypassing any override.
    shellUnderTest.gexShell::Init();
    shellUnderTest.SeatHuman(0, "Ada");
    shellUnderTest.players[0]->SetFileName("user1.log");
    StoreWordSearchPlayerData(WordSearchPlayerData(), Block(0));
  }
  // Leaves the room while the members are still alive, as the body of a destructor runs before
  // they are destroyed.
  ~WordSearchRoomTest() override { shellUnderTest.SwitchRoom(-1); }

  // Points into the player's own data, so writing through it changes the stored options. The seat
  // must be occupied.
  uint8_t* Block(int seat) { return shellUnderTest.players[seat]->GetGameData(WS_GAME_INDEX); }
  WordSearchPlayerData Data(int seat) {
    WordSearchPlayerData data;
    ParseWordSearchPlayerData(Block(seat), WS_PLAYER_DATA_SIZE, &data);
    return data;
  }
  void SetOptions(const WordSearchPlayerData& data) { StoreWordSearchPlayerData(data, Block(0)); }

  // Enters the room for one or two players (the getting-started dialog switched off).
  WordSearchRoom* Enter(int players = 1) {
    if (players == 2) {
      shellUnderTest.SeatHuman(1, "Ben");
      StoreWordSearchPlayerData(WordSearchPlayerData(), Block(1));
    }
    for (int seat = 0; seat < players; ++seat)
      shellUnderTest.players[seat]->GetGameSettings()->showGettingStarted[WS_GAME_INDEX] = 0;
    // The player count is set before the room is entered, and the global room pointer is read
    // after the cycle has run.
    shellUnderTest.wordSearch.StartGame(WS_GAME_INDEX, players);
    shellUnderTest.NewRoom(WS_GAME_INDEX);
    shellUnderTest.Cycle();
    return gWordSearchRoom;
  }
  // Valid only while the room is open, since it goes through the global room pointer.
  WordSearchGame& Game() { return *gWordSearchRoom->GetGame(); }
  WordSearchDisplay& Display() { return *gWordSearchRoom->GetDisplay(); }

  // Puts a puzzle made by hand in play, as a restored game does.
  void Play(const std::vector<std::string>& rows,
            const std::vector<wordsearchtest::BlockWord>& words) {
    // A saved game is a state record followed directly by the puzzle block, so the two are joined
    // here in that order.
    WordSearchStateRecord state;
    state.currentPlayer = 0;
    state.listIndex = 0;
    std::vector<uint8_t> block = StoreWordSearchState(state);
    const std::vector<uint8_t> puzzle = wordsearchtest::MakeBlock(rows, words);
    block.insert(block.end(), puzzle.begin(), puzzle.end());
    ASSERT_TRUE(Game().Restore(block.data(), block.size()));
  }

  // The middle of a cell on the main plane.
  int32_t CellX(int column) {
    // Aims half a cell in, so that a small shift of the grid still hits the intended cell.
    return Display().GetGridBackground()->GetX() + column * WS_CELL_SIZE + WS_CELL_SIZE / 2;
  }
  int32_t CellY(int row) {
    return Display().GetGridBackground()->GetY() + row * WS_CELL_SIZE + WS_CELL_SIZE / 2;
  }
  // Hands the event straight to the main plane, whatever dialog may be open.
  void Send(int32_t type, int32_t x, int32_t y) {
    gexEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.flags = GEX_FLAG_LEFT;
    event.plane = shellUnderTest.pMainPlane;
    shellUnderTest.pMainPlane->HandleEvent(&event);
  }
  void Drag(int row1, int column1, int row2, int column2) {
    Send(GEX_EVENT_PRESS, CellX(column1), CellY(row1));
    // A stop halfway makes the selection line pass through a position between the two ends before
    // it settles.
    Send(GEX_EVENT_MOVE, (CellX(column1) + CellX(column2)) / 2, (CellY(row1) + CellY(row2)) / 2);
    Send(GEX_EVENT_MOVE, CellX(column2), CellY(row2));
    Send(GEX_EVENT_RELEASE, CellX(column2), CellY(row2));
  }
  void Click(int row, int column) {
    Send(GEX_EVENT_PRESS, CellX(column), CellY(row));
    Send(GEX_EVENT_RELEASE, CellX(column), CellY(row));
  }

  // The order of declaration matters: app comes before archives, and log before the shell, dialogs
  // and boxes that are given it. Destruction runs the other way round.
  shelltest::TestApplication app;
  testsupport::ProductArchives archives;
  testsupport::FixedPlayerShell playerTables;
  roomtest::Log log;
  WordSearchShell shellUnderTest;
  roomtest::RecordingDialogs dialogs;
  roomtest::ScriptedBoxes boxes;
};

}  // namespace wordsearchroomtest
