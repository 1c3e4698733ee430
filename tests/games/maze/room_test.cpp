/*
 * Plays the two maze games through the real room, shell and key events, and checks what a player
 * would see: stages, scores, statistics, high scores, settings and saved games. The fixture seats
 * players, enters the room, starts a game and runs ticks until a wanted stage. Rounds are
 * shortened by taking the Items directly and putting pieces at their exits, after which keys steer
 * them out. A display that only records calls replaces the screen, except where texts are read.
 * The tests look at the game through the global state, game and room, which exist only while the
 * room is open.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "games/maze/gorlandisplay.h"
#include "games/maze/gorlanroom.h"
#include "games/maze/gorlanroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/shell/game_room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// Virtual key codes: the arrows take 37 to 40 in the order left, up, right, down, and letters have
// the code of their capital.
constexpr int32_t kLeft = 37;
constexpr int32_t kRight = 39;
constexpr int32_t kKeyD = 68;
constexpr int32_t kKeyA = 65;
constexpr int32_t kEscape = 27;

// The display the room tests see: the solution's painted cells and the reorientation's bands, by
// the tick they came in.
class CountingDisplay : public GorlanDisplayEvents {
 public:
  // Keeps only the tick, so the size of the list is the number of steps painted and equal entries
  // are steps painted together.
  void ShowSolutionStep(int32_t /*step*/, int32_t /*length*/) override {
    paintedAt.push_back(Tick());
  }
  void DrawMazeBand(int32_t /*band*/, bool /*byRows*/) override { bandsAt.push_back(Tick()); }
  // Answers 0 while there is no game state, so a call outside a game does no harm.
  static int32_t Tick() { return gorlanState ? gorlanState->GetTickCount() : 0; }

  std::vector<int32_t> paintedAt;
  std::vector<int32_t> bandsAt;
};
// Points at the display the room owns and does not own it. It is valid only while that display
// lives, and it stays null in tests that use another maker.
CountingDisplay* gCounting = nullptr;

// The program's own screen, for the tests that read its texts.
std::unique_ptr<GorlanDisplayEvents> MakeScreen() {
  // Reads the global state, so it can run only once the game has one. The views are created before
  // the display is handed over.
  auto display = std::make_unique<GorlanDisplay>(*gorlanState);
  display->CreateViews();
  return display;
}

std::unique_ptr<GorlanDisplayEvents> MakeCountingDisplay() {
  auto display = std::make_unique<CountingDisplay>();
  // The address is kept before ownership passes to the caller.
  gCounting = display.get();
  return display;
}

// Fixes the room as a template argument, so that the shell fixture and the tests can create a
// registration without arguments.
template <int32_t Room>
class MazeRegistration : public GorlanRoomInterface {
 public:
  MazeRegistration() : GorlanRoomInterface(Room) {}
};

// The fixture for both games. The room is a template argument, which selects the game index, the
// string ids and the registration; the helpers are shared.
template <int32_t Room>
class MazeRoomTest : public roomtest::GameRoomTest<roomtest::OneGameShell<MazeRegistration<Room>>> {
 protected:
  using Base = roomtest::GameRoomTest<roomtest::OneGameShell<MazeRegistration<Room>>>;
  static constexpr int32_t kIndex =
      Room == MAZE_ROOM_VESSIK ? MAZE_GAME_INDEX_VESSIK : MAZE_GAME_INDEX_GORLAN;

  MazeRoomTest()
      : Base(kIndex, Room == MAZE_ROOM_VESSIK ? 3602001 : 3602000,
             "games/maze/content/strings/3602000.txt") {}

  // Files left behind by an aborted run are removed before the test, since old statistics or high
  // scores would change its results. The counting display is the default; a test that wants
  // another sets it before entering the room.
  void SetUp() override {
    Base::SetUp();
    RemoveFiles();
    SetGorlanDisplayMaker(&MakeCountingDisplay);
  }
  // The base closes down first, while the display maker and gCounting still stand. The files go
  // last, so that anything written during the closing is removed too.
  void TearDown() override {
    Base::TearDown();
    SetGorlanDisplayMaker(nullptr);
    gCounting = nullptr;
    RemoveFiles();
  }
  // These names match the ones given in SeatPlayers and the high score folder. Removing a path
  // that does not exist is no error.
  static void RemoveFiles() {
    for (const char* made : {"user80.log", "user81.log", "data"})
      std::filesystem::remove_all(testsupport::ProgramFolder() + made);
  }

  Player* Seat(int32_t seat) { return this->shellUnderTest.players[seat]; }
  // Prepares seats as a signed-in player would leave them: settings, number of players and a saved
  // file. It must run before the room is entered.
  void SeatPlayers(int32_t players, int32_t skill = 1, int32_t theme = MAZE_MT_GREEK) {
    for (int32_t seat = 0; seat < players; ++seat) {
      this->shellUnderTest.SeatHuman(seat, seat == 0 ? "Ada" : "Bea");
      Player* player = Seat(seat);
      uint8_t* block = player->GetGameData(kIndex);
      // The defaults come first, because they fill the settings that the two writes below then
      // replace.
      this->shellUnderTest.registration.SetDefaultGameData(block);
      WriteMazeWord(block, MAZE_SETTING_SKILL, skill);
      WriteMazeWord(block, MAZE_SETTING_THEME, theme);
      player->GetGameSettings()->showGettingStarted[kIndex] = 0;
      player->GetGameSettings()->playersPerGame[kIndex] = int8_t(players);
      // Gives user80.log to seat 0 and user81.log to seat 1, the two names that RemoveFiles
      // deletes.
      player->SetFileName(("user" + std::to_string(80 + seat) + ".log").c_str());
      ASSERT_TRUE(player->Save());
    }
  }
  // Enters the room and starts a game, run to the start of play.
  GorlanRoom* EnterAndStart(uint32_t seed) {
    // Seeded before the room is entered, so that a test meets the same maze on each run.
    pApp->poRandom->Seed(seed);
    this->shellUnderTest.NewRoom(kIndex);
    this->RunTicks(20);
    auto* entered = dynamic_cast<GorlanRoom*>(room);
    // An ASSERT cannot stand in a function that returns a value, so the failure is recorded here
    // and null is returned. Callers check for null before going on.
    EXPECT_NE(entered, nullptr);
    if (!entered) return nullptr;
    entered->OnButton(MAZE_BUTTON_NEXT);
    RunUntilStage(MAZE_GS_PLAY_START, 400);
    return entered;
  }
  // Cycles the shell until the stage is met or the limit is used up, and fails in the second case.
  // The stage is looked at once per cycle and must match exactly, so one that begins and ends
  // within a cycle is missed. The ASSERTs leave this helper only; the calling test goes on.
  void RunUntilStage(int32_t stage, int32_t limit) {
    for (int32_t t = 0; t < limit && gorlanState && gorlanState->GetStage() != stage; ++t) {
      this->shellUnderTest.Cycle();
    }
    ASSERT_TRUE(gorlanState);
    ASSERT_EQ(gorlanState->GetStage(), stage);
  }
  // A key as the window and the keyboard give it: an arrow goes down and up as engine events; a
  // letter is held on the keyboard, typed as its character and let go with a key-up.
  void Key(int32_t key, bool down) {
    if (key >= kLeft && key <= 40) {
      PostSpecialKeyEvent(Base::Canvas(), key, down, !down);
    } else if (down) {
      // Both ways are needed: the held set is what a poll of the keyboard sees, and the event
      // carries the typed character, which is lower case.
      this->app.heldKeys.insert(key);
      PostKeyEvent(Base::Canvas(), std::tolower(key), false, false);
    } else {
      // The release carries the key code and not the character, so there is no change to lower
      // case here.
      this->app.heldKeys.erase(key);
      PostKeyEvent(Base::Canvas(), key, false, true);
    }
  }
  // Every Item picked up, as if walked over.
  static void CollectItems() {
    GorlanState& s = *gorlanState;
    for (int32_t y = 0; y < s.GetMazeGridHeight(); ++y) {
      for (int32_t x = 0; x < s.GetMazeGridWidth(); ++x) {
        // Goes through the game's own step for entering a cell, so seat 0 gets whatever a pick-up
        // brings, also in a round of two players.
        if (s.GetMazeGridCellItem(x, y) == MAZE_I_ITEM) gorlanGame->EnterCell(0, x, y);
      }
    }
    ASSERT_FALSE(s.AreItemsLeft());
  }
  // The seat's piece stands in its exit cell, its monsters asleep.
  static void PutAtExit(int32_t seat) {
    GorlanState& s = *gorlanState;
    const GorlanCell* gate = s.GetPlayerExitGate(seat);
    ASSERT_NE(gate, nullptr);
    s.SetPlayerPosition(seat, s.CellToScreen(gate->x, gate->y));
    s.SetPlayerMoving(seat, false);
    s.SetPlayerKOTicks(seat, 0, false);
    for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
      // Far longer than the rounds played here, so no monster wakes before the piece is out. Empty
      // slots, with type 0, are left alone.
      if (s.GetMonsterType(which) != 0) s.SetMonsterWaitTicks(which, 100000);
    }
  }
  // Plays a round out: the Items taken, each seat steered out with its key.
  void PlayRound(int32_t players) {
    CollectItems();
    // Seat 0 leaves to the left with the arrow and seat 1 to the right with D, each holding the
    // key towards its own exit.
    const int32_t keys[2] = {kLeft, kKeyD};
    for (int32_t seat = 0; seat < players; ++seat) {
      PutAtExit(seat);
      Key(keys[seat], true);
    }
    // A piece knocked out on its way would not get out in time, so it is put back at the exit. The
    // 600 cycles are a limit; the loop ends as soon as the maze is done.
    for (int32_t t = 0; t < 600 && gorlanState->GetStage() < MAZE_GS_MAZE_DONE; ++t) {
      for (int32_t seat = 0; seat < players; ++seat) {
        if (!gorlanState->HasPlayerFinished(seat) && gorlanState->GetPlayerKOTicks(seat) > 0) {
          PutAtExit(seat);
        }
      }
      this->shellUnderTest.Cycle();
    }
    // The keys are let go before the next stage, or they would still be held when a new round
    // begins.
    for (int32_t seat = 0; seat < players; ++seat) {
      Key(keys[seat], false);
      EXPECT_TRUE(gorlanState->HasPlayerFinished(seat)) << "seat " << seat;
    }
    RunUntilStage(MAZE_GS_MAZE_DONE + 2, 400);
  }
  // Reads from the player's own block, which holds the settings first and then the statistics.
  int32_t Word(int32_t seat, int32_t word) {
    return ReadMazeWord(Seat(seat)->GetGameData(kIndex), word);
  }
};

using GorlanRoomTest = MazeRoomTest<MAZE_ROOM_GORLAN>;
using VessikRoomTest = MazeRoomTest<MAZE_ROOM_VESSIK>;

TEST_F(GorlanRoomTest, ARaceWonInTimeEndsWithTheSolutionPainted) {
  SeatPlayers(1);
  GorlanRoom* entered = EnterAndStart(5);
  ASSERT_NE(entered, nullptr);
  const int32_t goal = gorlanState->GetGoalTime();
  ASSERT_GT(goal, 0);
  PutAtExit(0);
  // The piece already stands in its exit cell, so one step to the left ends the race well under
  // the goal.
  Key(kLeft, true);
  RunUntilStage(MAZE_GS_MAZE_DONE + 1, 300);
  Key(kLeft, false);
  EXPECT_LT(gorlanState->GetRoundTime(), goal);
  // Four cycles for each cell the maze could have, plus 100, is enough for any path length.
  RunUntilStage(MAZE_GS_GAME_OVER, 4 * MAZE_MAX_CELLS + 100);
  RunTicks(5);
  EXPECT_TRUE(gorlanState->IsSolutionShown());
  EXPECT_TRUE(entered->IsGameOver());
  ASSERT_NE(gCounting, nullptr);
  const int32_t length = gorlanState->GetSolutionPathLength();
  // One call for each cell of the path: none left out and none painted twice.
  ASSERT_EQ(int32_t(gCounting->paintedAt.size()), length);
  EXPECT_EQ(Word(0, MAZE_STAT_GORLAN_SOLO_PLAYED), 1);
  EXPECT_EQ(Word(0, MAZE_STAT_GORLAN_SOLO_WON), 1);
  // This is the player's first win, so the best margin is simply this race's: goal minus round
  // time.
  EXPECT_EQ(Word(0, MAZE_STAT_GORLAN_BEST_UNDER_GOAL), goal - gorlanState->GetRoundTime());
  // The one-player race's time under the goal enters the "gorln" table.
  EXPECT_TRUE(shellUnderTest.registration.HasHighScores());
  EXPECT_GE(shellUnderTest.highScoreRanks[0], 0);
  EXPECT_TRUE(std::filesystem::exists(testsupport::ProgramFolder() + "data/gorln.hs"));
}

TEST_F(GorlanRoomTest, EscapePaintsTheRestOfTheSolutionAtOnce) {
  SeatPlayers(1);
  GorlanRoom* entered = EnterAndStart(6);
  ASSERT_NE(entered, nullptr);
  // Asking for the solution gives the race up, and the painting begins at once.
  entered->OnButton(MAZE_BUTTON_SOLUTION);
  ASSERT_EQ(gorlanState->GetStage(), MAZE_GS_MAZE_DONE + 1);
  RunTicks(12);
  const size_t before = gCounting->paintedAt.size();
  const int32_t length = gorlanState->GetSolutionPathLength();
  // Escape must come in the middle of the painting. With nothing or everything painted by now, the
  // checks below would say nothing.
  ASSERT_GT(before, 0u);
  ASSERT_LT(int32_t(before), length);
  PostKeyEvent(Canvas(), kEscape, false, false);
  RunTicks(6);
  ASSERT_EQ(int32_t(gCounting->paintedAt.size()), length);
  // Everything left came in one step.
  EXPECT_EQ(gCounting->paintedAt.back(), gCounting->paintedAt[before]);
  RunUntilStage(MAZE_GS_GAME_OVER, 20);
  // Given up: played, not won.
  EXPECT_EQ(Word(0, MAZE_STAT_GORLAN_SOLO_PLAYED), 1);
  EXPECT_EQ(Word(0, MAZE_STAT_GORLAN_SOLO_WON), 0);
}

TEST_F(GorlanRoomTest, EscapePausesPlayAndTheClockStands) {
  SeatPlayers(1);
  ASSERT_NE(EnterAndStart(7), nullptr);
  RunTicks(10);
  PostKeyEvent(Canvas(), kEscape, false, false);
  // Read after the key is posted with no tick between, so this is the time at which the clock
  // stopped.
  const int32_t time = gorlanState->GetRoundTime();
  EXPECT_TRUE(gorlanState->IsPaused());
  RunTicks(30);
  EXPECT_EQ(gorlanState->GetRoundTime(), time);
  // The same key ends the pause, after which the clock must run on from where it stood.
  PostKeyEvent(Canvas(), kEscape, false, false);
  RunTicks(10);
  EXPECT_FALSE(gorlanState->IsPaused());
  EXPECT_GT(gorlanState->GetRoundTime(), time);
}

TEST_F(VessikRoomTest, AOnePlayerGameOfThreeRounds) {
  SeatPlayers(1);
  GorlanRoom* entered = EnterAndStart(11);
  ASSERT_NE(entered, nullptr);
  for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(gorlanState->GetRound(), round);
    const int32_t bonus = gorlanState->GetRoundBonus();
    // A round's bonus starts at twice its base value and falls once the exit is open, which is why
    // it is read before the round is played.
    EXPECT_EQ(bonus, 2 * gorlanState->GetRoundBaseBonus());
    PlayRound(1);
    // The exit bonus was paid from the round's bonus, which the open exit drains.
    EXPECT_GT(gorlanState->GetPlayerExitBonus(0), 0);
    EXPECT_LE(gorlanState->GetPlayerExitBonus(0), bonus);
    // After the last round no button is pressed: the game goes on to its end by itself.
    if (round < MAZE_NUM_ROUNDS) {
      entered->OnButton(MAZE_BUTTON_NEXT);
      RunUntilStage(MAZE_GS_PLAY_START, 400);
    }
  }
  RunUntilStage(MAZE_GS_GAME_OVER, 10);
  RunTicks(3);
  EXPECT_TRUE(entered->IsGameOver());
  EXPECT_EQ(Word(0, MAZE_STAT_VESSIK_SOLO_PLAYED), 1);
  // The statistics began empty, so after one game the best score and the total are both this
  // game's score.
  EXPECT_EQ(Word(0, MAZE_STAT_VESSIK_SOLO_BEST), gorlanState->GetPlayerScore(0));
  EXPECT_EQ(Word(0, MAZE_STAT_VESSIK_SOLO_TOTAL), gorlanState->GetPlayerScore(0));
  // The raid's score enters Vessik's table of the shared "gorln" file.
  EXPECT_GE(shellUnderTest.highScoreRanks[0], 0);
  EXPECT_TRUE(std::filesystem::exists(testsupport::ProgramFolder() + "data/gorln.hs"));
}

TEST_F(VessikRoomTest, TheScoreCarriedIntoTheNextRoundShowsFromItsCountdown) {
  // Replaces the counting display set up by the fixture. It has to happen before the room is
  // entered, since that is when the display is made, and gCounting stays null here.
  SetGorlanDisplayMaker(&MakeScreen);
  SeatPlayers(1);
  GorlanRoom* entered = EnterAndStart(11);
  ASSERT_NE(entered, nullptr);
  for (int32_t round = 2; round <= MAZE_NUM_ROUNDS; ++round) {
    SCOPED_TRACE(round);
    PlayRound(1);
    const int32_t carried = gorlanState->GetPlayerScore(0);
    ASSERT_GT(carried, 0);
    entered->OnButton(MAZE_BUTTON_NEXT);
    // The score is checked twice, first at the countdown and then at the start of play, so a
    // display that fills it in only when play begins fails at the first check.
    RunUntilStage(MAZE_GS_COUNTDOWN, 10);
    // The cast holds because MakeScreen, set above, made this display.
    const auto* screen = static_cast<GorlanDisplay*>(gorlanDisplay);
    EXPECT_EQ(std::string(screen->ScoreText(0).GetText()), std::to_string(carried));
    EXPECT_TRUE(screen->ScoreText(0).IsVisible());
    RunUntilStage(MAZE_GS_PLAY_START, 400);
    EXPECT_EQ(std::string(screen->ScoreText(0).GetText()), std::to_string(carried));
  }
}

TEST_F(VessikRoomTest, TwoPlayersSteeredByTheirKeysReachTheGameResult) {
  SeatPlayers(2);
  GorlanRoom* entered = EnterAndStart(12);
  ASSERT_NE(entered, nullptr);
  ASSERT_EQ(gorlanState->GetNumPlayersInGame(), 2);
  // Each seat's keys move its own piece only: arrows the first, W, A, S and D the second.
  const int32_t keys[2][4] = {{38, kLeft, 40, kRight}, {87, kKeyA, 83, kKeyD}};
  for (int32_t seat = 0; seat < 2; ++seat) {
    const GorlanPoint cell = gorlanState->GetPlayerCellCoords(seat);
    int32_t open = MAZE_DIR_UP;
    // Looks for the first open side in the order up, left, down, right. Right is taken without a
    // test: if the three others are walled, it is the only way left.
    while (open < MAZE_DIR_RIGHT && gorlanState->IsThereWallInDirection(
                                        gorlanState->GetCell(cell.x, cell.y), open, false, false)) {
      ++open;
    }
    // Both positions are kept, so that the test can tell that one piece moved and the other stood
    // still.
    const GorlanPoint before[2] = {gorlanState->GetPlayerPosition(0),
                                   gorlanState->GetPlayerPosition(1)};
    // The key table follows the direction numbers less one. Left is direction 2, so index 1 gives
    // the left arrow for seat 0 and A for seat 1.
    Key(keys[seat][open - 1], true);
    RunTicks(12);
    Key(keys[seat][open - 1], false);
    // A piece between two spots finishes its step.
    RunTicks(40);
    EXPECT_FALSE(gorlanState->GetPlayerPosition(seat) == before[seat]) << seat;
    EXPECT_TRUE(gorlanState->GetPlayerPosition(1 - seat) == before[1 - seat]) << seat;
  }
  // Each seat's action key lays that seat's own mark, and only in play.
  for (int32_t seat = 0; seat < 2; ++seat) {
    // Facing an open side of its cell.
    const GorlanPoint cell = gorlanState->GetPlayerCellCoords(seat);
    // Runs from right to up without stopping, so the last side that fits is kept. The neighbour
    // must exist as well, which leaves out sides that lead off the grid.
    for (int32_t side = MAZE_DIR_RIGHT; side >= MAZE_DIR_UP; --side) {
      const GorlanCell* at = gorlanState->GetCell(cell.x, cell.y);
      if (gorlanState->GetCell(cell.x, cell.y, side) &&
          !gorlanState->IsThereWallInDirection(at, side, false, false)) {
        gorlanState->SetPlayerDirection(seat, side);
      }
    }
    // 13 is Enter, the first seat's action key, and '2' is the second seat's.
    PostKeyEvent(Canvas(), seat == 0 ? 13 : '2', false, false);
    RunTicks(2);
  }
  // Wall code 6 is seat 0's mark and 7 is seat 1's, hence the index wall - 6. A wall is stored
  // once, as the top or left wall of one cell, so no mark is counted twice.
  int32_t marks[2] = {0, 0};
  for (int32_t y = 0; y < gorlanState->GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < gorlanState->GetMazeGridWidth(); ++x) {
      for (uint8_t wall :
           {gorlanState->GetCell(x, y)->topWall, gorlanState->GetCell(x, y)->leftWall})
        if (wall == 6 || wall == 7) ++marks[wall - 6];
    }
  }
  EXPECT_EQ(marks[0], 1);
  EXPECT_EQ(marks[1], 1);
  for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) {
    SCOPED_TRACE(round);
    PlayRound(2);
    if (round < MAZE_NUM_ROUNDS) {
      entered->OnButton(MAZE_BUTTON_NEXT);
      RunUntilStage(MAZE_GS_PLAY_START, 400);
    }
  }
  RunUntilStage(MAZE_GS_GAME_OVER, 10);
  RunTicks(3);
  // Whoever wins has one win counted and the other none. If the winner is neither seat, both are
  // expected at 0.
  const int32_t winner = gorlanState->GetWinner();
  for (int32_t seat = 0; seat < 2; ++seat) {
    EXPECT_EQ(Word(seat, MAZE_STAT_VESSIK_DUO_PLAYED), 1);
    EXPECT_EQ(Word(seat, MAZE_STAT_VESSIK_DUO_WON), winner == seat ? 1 : 0);
    EXPECT_EQ(Word(seat, MAZE_STAT_VESSIK_DUO_TOTAL), gorlanState->GetPlayerScore(seat));
  }
}

TEST_F(VessikRoomTest, ARoundSavedAndRestoredGoesOnTheSameWay) {
  SeatPlayers(1);
  GorlanRoom* entered = EnterAndStart(13);
  ASSERT_NE(entered, nullptr);
  PlayRound(1);
  entered->OnButton(MAZE_BUTTON_NEXT);
  RunUntilStage(MAZE_GS_PLAY_START, 400);
  // Goes some way into the second round, so the saved state holds a game in motion and not one
  // just set up.
  RunTicks(30);
  std::vector<uint8_t> saved(size_t(entered->GetSaveStateSize()));
  entered->SaveState(saved.data());
  ASSERT_TRUE(entered->AcceptsSavedState(nullptr, 0, saved.data(), saved.size()));
  // The shell's length check and a hostile record are refused.
  EXPECT_FALSE(entered->AcceptsSavedState(nullptr, 0, saved.data(), saved.size() - 1));
  std::vector<uint8_t> hostile = saved;
  // Turns the two 32-bit words at offsets 4 and 8 into -1 and leaves the length right, so the
  // refusal must come from the values.
  std::memset(hostile.data() + 4, 0xff, 8);
  EXPECT_FALSE(entered->AcceptsSavedState(nullptr, 0, hostile.data(), hostile.size()));
  std::vector<std::vector<uint8_t>> runs;
  for (int32_t run = 0; run < 2; ++run) {
    // Both runs begin from the same bytes, the same seed and the same held key. The generator is
    // seeded after the restore, because its state has to match as well for the runs to agree.
    entered->RestoreState(saved.data());
    pApp->poRandom->Seed(99);
    Key(kLeft, true);
    RunTicks(200);
    Key(kLeft, false);
    runs.push_back(gorlanGame->SaveState());
    EXPECT_EQ(gorlanState->GetRound(), 2);
  }
  EXPECT_TRUE(runs[0] == runs[1]);
  // Guards against two runs that agree only because nothing happened: 200 ticks must have changed
  // the state.
  EXPECT_FALSE(runs[0] == saved);
}

TEST_F(VessikRoomTest, TheRevealOfATurnedMazeTakesTenTicksABand) {
  SeatPlayers(1);
  ASSERT_NE(EnterAndStart(14), nullptr);
  const GorlanPoint at = gorlanState->GetPlayerCellCoords(0);
  GorlanObject object;
  object.item = MAZE_I_MAZE_REORIENT;
  gorlanState->SetMazeGridCellObject(at.x, at.y, object);
  // The piece already stands on this cell and would not enter it by itself, so the step is called
  // directly.
  gorlanGame->EnterCell(0, at.x, at.y);
  ASSERT_TRUE(gorlanGame->IsHoldingPlay());
  // The round clock stands while the maze turns; the bands come in by real ticks.
  std::vector<int32_t> bands;
  const int32_t clock = gorlanState->GetRoundTime();
  // Notes the cycle in which new bands appear. The wait ends when play is no longer held, with 400
  // cycles as the limit.
  for (int32_t t = 0; t < 400 && gorlanGame->IsHoldingPlay(); ++t) {
    const size_t seen = gCounting->bandsAt.size();
    shellUnderTest.Cycle();
    if (gCounting->bandsAt.size() > seen) bands.push_back(t);
  }
  EXPECT_FALSE(gorlanGame->IsHoldingPlay());
  EXPECT_EQ(gorlanState->GetRoundTime(), clock);
  const int32_t count = int32_t(bands.size());
  // The bands are columns or rows depending on the turn, so either dimension of the maze is right.
  EXPECT_TRUE(count == gorlanState->GetMazeGridWidth() || count == gorlanState->GetMazeGridHeight())
      << count;
  for (int32_t i = 1; i < count; ++i) EXPECT_EQ(bands[i] - bands[i - 1], 10) << i;
  // The object is used up once it has worked.
  EXPECT_EQ(gorlanState->GetMazeGridCellItem(at.x, at.y), MAZE_I_NONE);
}

TEST_F(GorlanRoomTest, TheRegistrationsValues) {
  SeatPlayers(1);
  MazeRegistration<MAZE_ROOM_GORLAN> gorlan;
  MazeRegistration<MAZE_ROOM_VESSIK> vessik;
  struct Format {
    GorlanRoomInterface* registration;
    int32_t value;
    const char* text;
  };
  // Gorlan's times in seconds and hundredths, as the race result reads them.
  const Format formats[] = {{&gorlan, 754, "0:12.56"},  {&gorlan, 0, "0:00.00"},
                            {&gorlan, -61, "-0:01.01"}, {&gorlan, 549, "0:09.15"},
                            {&gorlan, 3750, "1:02.50"}, {&vessik, 999, "999"},
                            {&vessik, 1000, "1,000"},   {&vessik, 123456, "123,456"}};
  // Gorlan's values are ticks, 60 to the second, and hundredths are cut off, not rounded. 754 is
  // 12 seconds and 34 ticks, and 34 * 100 / 60 gives 56, so the text is 0:12.56. A negative value
  // keeps its sign in front. Vessik's values are plain points with a comma at the thousands.
  for (const Format& f : formats) {
    char text[32] = {};
    ASSERT_TRUE(f.registration->FormatScore(f.value, text, sizeof text));
    EXPECT_STREQ(text, f.text) << f.value;
  }
  // Table 0 is Gorlan's and table 1 Vessik's, with ranks 0 to 9 running from best to worst. A
  // table or rank outside these gives -1.
  EXPECT_EQ(gorlan.GetDefaultHighScore(0, 0), 300);
  EXPECT_EQ(gorlan.GetDefaultHighScore(0, 9), 94);
  EXPECT_EQ(vessik.GetDefaultHighScore(1, 0), 3700);
  EXPECT_EQ(vessik.GetDefaultHighScore(1, 9), 1220);
  EXPECT_EQ(vessik.GetDefaultHighScore(2, 0), -1);
  EXPECT_EQ(gorlan.GetDefaultHighScore(0, 10), -1);
  EXPECT_EQ(gorlan.GetCurrentHighScoreTable(), 0);
  EXPECT_EQ(vessik.GetCurrentHighScoreTable(), 1);
  EXPECT_STREQ(gorlan.GetHighScoreFileName(), vessik.GetHighScoreFileName());
  EXPECT_EQ(gorlan.GetStringTable(), vessik.GetStringTable());
  PlayerCounts counts{};
  ASSERT_TRUE(vessik.GetPlayerLimits(&counts, 2));
  // Five fields of 2 each make 10: the number asked for serves as wanted, least and most, for
  // players and for humans.
  EXPECT_EQ(
      counts.wanted + counts.minPlayers + counts.maxPlayers + counts.minHumans + counts.maxHumans,
      10);
  EXPECT_EQ(counts.further + counts.fillWithComputers, 0);
  // The defaults differ in the second seat's colour; the statistics are cleared alone.
  for (GorlanRoomInterface* registration :
       {static_cast<GorlanRoomInterface*>(&gorlan), static_cast<GorlanRoomInterface*>(&vessik)}) {
    uint8_t block[MAZE_DATA_BYTES];
    // A pattern found in no expected word, so a word that neither call writes is noticed.
    std::memset(block, 0x11, sizeof block);
    ASSERT_TRUE(registration->SetDefaultGameData(block));
    ASSERT_TRUE(registration->ClearStatistics(block));
    const bool isVessik = registration == &vessik;
    const int32_t expected[MAZE_SETTING_WORDS] = {2, 0, 0, isVessik ? 1 : 3, 0, 1};
    for (int32_t word = 0; word < MAZE_SETTING_WORDS; ++word)
      EXPECT_EQ(ReadMazeWord(block, word), expected[word]) << word;
    // The words after the settings are the statistics, and these alone are expected to be 0 after
    // clearing.
    for (int32_t word = MAZE_SETTING_WORDS; word < MAZE_DATA_WORDS; ++word)
      EXPECT_EQ(ReadMazeWord(block, word), 0) << word;
  }
  // A two-player race keeps no high scores.
  Seat(0)->GetGameSettings()->playersPerGame[MAZE_GAME_INDEX_GORLAN] = 2;
  // The answer follows the seated player's setting at the moment of the call, so the same
  // registration changes its mind when the number changes.
  EXPECT_FALSE(gorlan.HasHighScores());
  Seat(0)->GetGameSettings()->playersPerGame[MAZE_GAME_INDEX_GORLAN] = 1;
  EXPECT_TRUE(gorlan.HasHighScores());
}

TEST_F(VessikRoomTest, ASkillChangeRestartsTheGameAndAColourChangeDoesNot) {
  SeatPlayers(2);
  GorlanRoom* entered = EnterAndStart(15);
  ASSERT_NE(entered, nullptr);
  // Play is taken to the second round first, so that a restart would show as round 1.
  PlayRound(2);
  entered->OnButton(MAZE_BUTTON_NEXT);
  RunUntilStage(MAZE_GS_PLAY_START, 400);
  ASSERT_EQ(gorlanState->GetRound(), 2);

  // Only a colour: seat 0 takes seat 1's, which takes seat 0's; the round goes on.
  entered->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  // A dialog just opened holds the current settings and so asks for no new game.
  EXPECT_FALSE(entered->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  const int32_t colors[2] = {gorlanState->GetPieceColor(0), gorlanState->GetPieceColor(1)};
  // The list entry is named by 3602018 plus the colour number. Choosing the other seat's colour
  // makes the two seats swap, so they never share one.
  entered->OnSettingsDropListSelect(settings, SETTINGS_OPTION_BASE_ID, 3602018 + colors[1],
                                    SETTINGS_OPTION_BASE_ID + 17);
  EXPECT_FALSE(entered->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->OnButton(SettingsDialog::BUTTON_OK);
  RunTicks(2);
  EXPECT_EQ(gorlanState->GetPieceColor(0), colors[1]);
  EXPECT_EQ(gorlanState->GetPieceColor(1), colors[0]);
  EXPECT_EQ(gorlanState->GetRound(), 2);
  EXPECT_EQ(gorlanState->GetStage(), MAZE_GS_PLAY_START);

  // The skill: a new game from its first round.
  entered->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  // The buttons count from 0 and the skill from 1, so button 2 means skill 3.
  settings->SetOptionRadio(MAZE_OPTION_SKILL, 2);
  EXPECT_TRUE(entered->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->OnButton(SettingsDialog::BUTTON_OK);
  RunTicks(2);
  EXPECT_EQ(gorlanState->GetSkillLevel(), 3);
  EXPECT_EQ(Word(0, MAZE_SETTING_SKILL), 3);
  EXPECT_EQ(gorlanState->GetRound(), 1);
  EXPECT_EQ(gorlanState->GetPlayerScore(0), 0);
  // The new game keeps the colours chosen before; only its round and score start again.
  EXPECT_EQ(gorlanState->GetPieceColor(0), colors[1]);
}

TEST_F(GorlanRoomTest, ARestartAsksOnlyWhileARaceRuns) {
  SeatPlayers(1);
  GorlanRoom* entered = EnterAndStart(16);
  ASSERT_NE(entered, nullptr);
  RunTicks(20);
  const int32_t mazes = gorlanState->GetMazeCount();
  // The reply that the next message box will get. With No, the race must go on with the same maze
  // and at the same stage.
  boxes.answers = {kIdNo};
  entered->StartNewGame(false);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(gorlanState->GetMazeCount(), mazes);
  EXPECT_EQ(gorlanState->GetStage(), MAZE_GS_PLAY_START);
  boxes.answers = {kIdYes};
  entered->StartNewGame(false);
  // The maze count rises by one with each new maze, which shows that this answer really started
  // another race.
  EXPECT_EQ(gorlanState->GetMazeCount(), mazes + 1);
  EXPECT_EQ(gorlanState->GetStage(), MAZE_GS_COUNTDOWN);
  // Given up and painted, the race is over: a new one starts without a question.
  RunUntilStage(MAZE_GS_PLAY_START, 400);
  entered->OnButton(MAZE_BUTTON_SOLUTION);
  RunUntilStage(MAZE_GS_GAME_OVER, 4 * MAZE_MAX_CELLS + 100);
  RunTicks(3);
  // Drops the boxes recorded so far, so that the check below sees only what the last start asks.
  log.clear();
  entered->StartNewGame(false);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(gorlanState->GetStage(), MAZE_GS_COUNTDOWN);
}

// The page of the seated player's block: each row's value as the page shows it.
struct StatisticsCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> words;
  std::vector<const char*> values;
};

void CheckStatisticsPage(GorlanRoomInterface& registration, Player* player, int32_t index,
                         const StatisticsCase& c) {
  uint8_t* block = player->GetGameData(index);
  // Clears the block first, so that words from earlier cases or games do not add to this one.
  ASSERT_TRUE(registration.ClearStatistics(block));
  for (const auto& [word, value] : c.words) WriteMazeWord(block, word, value);
  StatisticsDialog page;
  ASSERT_TRUE(registration.FillStatisticsPage(&page, player)) << c.name;
  for (size_t row = 0; row < c.values.size(); ++row) {
    // Each row has a caption and a value, with the values at even ids from 2: row 0 is text 2 and
    // row 3 is text 8.
    ASSERT_NE(page.GetText(int32_t(2 * row + 2)), nullptr) << c.name << " row " << row;
    EXPECT_STREQ(page.GetText(int32_t(2 * row + 2))->GetText(), c.values[row])
        << c.name << " row " << row;
  }
  registration.ClearStatisticsPage(&page);
  // Clearing the page resets its texts, seen here in the first row, which held a count before.
  EXPECT_STREQ(page.GetText(2)->GetText(), "0") << c.name;
}

TEST_F(GorlanRoomTest, TheStatisticsPageShowsTimesUnderTheGoal) {
  SeatPlayers(1);
  // Without a win, best and average show as zero times, so the average must not be divided by 0
  // wins. With two wins, 900 ticks are 15 seconds and the average is 1508 / 2 = 754 ticks, shown
  // as 0:12.56.
  const StatisticsCase cases[] = {
      {"a racer who never won",
       {{MAZE_STAT_GORLAN_SOLO_PLAYED, 4}, {MAZE_STAT_GORLAN_DUO_PLAYED, 3}},
       {"4", "0", "0:00.00", "0:00.00", "3", "0"}},
      {"a racer with two wins",
       {{MAZE_STAT_GORLAN_SOLO_PLAYED, 5},
        {MAZE_STAT_GORLAN_SOLO_WON, 2},
        {MAZE_STAT_GORLAN_BEST_UNDER_GOAL, 900},
        {MAZE_STAT_GORLAN_TOTAL_UNDER_GOAL, 1508}},
       {"5", "2", "0:15.00", "0:12.56", "0", "0"}},
  };
  for (const StatisticsCase& c : cases) {
    CheckStatisticsPage(shellUnderTest.registration, Seat(0), kIndex, c);
  }
}

TEST_F(VessikRoomTest, TheStatisticsPageShowsAverageScores) {
  SeatPlayers(1);
  // The averages here divide by games played and not by games won: 9000 / 3 is 3000, and 1001 / 2
  // is cut to 500. Scores on this page have no comma, unlike those in the high score table.
  const StatisticsCase raider = {"a raider",
                                 {{MAZE_STAT_VESSIK_SOLO_PLAYED, 3},
                                  {MAZE_STAT_VESSIK_SOLO_WON, 1},
                                  {MAZE_STAT_VESSIK_SOLO_BEST, 4000},
                                  {MAZE_STAT_VESSIK_SOLO_TOTAL, 9000},
                                  {MAZE_STAT_VESSIK_DUO_PLAYED, 2},
                                  {MAZE_STAT_VESSIK_DUO_TOTAL, 1001}},
                                 {"3", "1", "4000", "3000", "2", "0", "0", "500"}};
  CheckStatisticsPage(shellUnderTest.registration, Seat(0), kIndex, raider);
}

}  // namespace
