/*
 * Plays whole word search games through a headless fixture whose shell, view and list catalogue
 * record what the game does to them. Selections and commands go into the game; player data,
 * messages, sounds and clock states come out and are compared. Game time moves when a test calls
 * AdvanceClocks, so solve times and turn limits are exact. Options in shell.data[0] such as
 * useTimer and timeLimit belong to the puzzle started after them, which is why several tests set
 * one and then call StartPuzzle. The later tests carry a saved game into a second fixture and
 * check the byte layout of the stored records.
 */
#include <gtest/gtest.h>

#include "tests/games/wordsearch/wordsearch_fixture.h"

using wordsearchtest::NextUnfound;
using wordsearchtest::StartGame;

namespace {

TEST(WordSearchGameTest, OnePlayerSolvesFromEitherEndAndCountsOnce) {
  auto ws = StartGame(false);
  ws->shell.data[0].useTimer = 1;
  ws->game.StartPuzzle(0);
  WordSearchPuzzle& puzzle = ws->game.GetPuzzle();
  // The loop below switches the end it selects from after each find, so with three words both ends
  // are used and one of them twice.
  ASSERT_GE(puzzle.GetNumPlaced(), 3);
  bool fromEnd = false;
  int finds = 0;
  while (const WordSearchPuzzleWord* word = NextUnfound(puzzle)) {
    // Ten seconds pass before each find and at no other point, so a puzzle of three words is
    // solved in 30 seconds, which is the finds * 10 expected of the best time.
    ws->game.AdvanceClocks(10000);
    // One letter short finds nothing.
    int endRow = 0, endColumn = 0;
    puzzle.GetEnd(*word, &endRow, &endColumn);
    int shortRow = word->GetRow(), shortColumn = word->GetColumn();
    puzzle.StepForward(word->GetDirection(), &shortRow, &shortColumn, word->GetLength() - 1);
    EXPECT_FALSE(
        ws->game.OnSelection(0, word->GetRow(), word->GetColumn(), shortRow, shortColumn, false));
    ASSERT_TRUE(ws->SelectWord(*word, fromEnd));
    fromEnd = !fromEnd;
    ++finds;
    // The first find counts the puzzle as played; later finds in the same puzzle must leave the
    // count at 1.
    EXPECT_EQ(ws->shell.data[0].puzzlesPlayed, 1) << "after find " << finds;
  }
  const WordSearchPlayerData& data = ws->shell.data[0];
  EXPECT_EQ(data.puzzlesSolved, 1);
  EXPECT_EQ(data.timedSolved, 1);
  EXPECT_EQ(data.bestTime, finds * 10);
  // With a single timed solve on record the average equals the best time.
  EXPECT_EQ(data.averageTime, finds * 10);
  EXPECT_EQ(ws->shell.winAnimations, 1);
  // One sound for each find: the refused selections add none, and neither does solving the puzzle.
  EXPECT_EQ(ws->shell.sounds.size(), std::size_t(finds));
  EXPECT_TRUE(ws->view.GetClock(WS_CLOCK_ONE_PLAYER).IsInactive());
  // Another step after the end records nothing more.
  ws->game.Step();
  EXPECT_EQ(ws->shell.data[0].puzzlesSolved, 1);
  EXPECT_EQ(ws->shell.winAnimations, 1);
}

TEST(WordSearchGameTest, ClearDoesNotCountAgainButPlayingTheSamePuzzleDoes) {
  auto ws = StartGame(false);
  // The reference is used again after the clear and after StartPuzzle, so the test relies on the
  // game keeping one puzzle object and refilling it.
  WordSearchPuzzle& puzzle = ws->game.GetPuzzle();
  ASSERT_TRUE(ws->SelectWord(*NextUnfound(puzzle), false));
  EXPECT_EQ(ws->shell.data[0].puzzlesPlayed, 1);
  ASSERT_TRUE(ws->game.OnCommand(WS_CMD_CLEAR));
  EXPECT_EQ(puzzle.GetNumFound(), 0);
  ASSERT_TRUE(ws->SelectWord(*NextUnfound(puzzle), true));
  // Clearing takes the found words back but leaves the puzzle marked as counted, so this second
  // first find adds nothing.
  EXPECT_EQ(ws->shell.data[0].puzzlesPlayed, 1);
  // WS_LIST_SAME_PUZZLE goes in where a list index would. The finds are cleared as with the clear
  // command, but this is a new start, so the next find raises the count from 1 to 2.
  ws->game.StartPuzzle(WS_LIST_SAME_PUZZLE);
  EXPECT_EQ(puzzle.GetNumFound(), 0);
  ASSERT_TRUE(ws->SelectWord(*NextUnfound(puzzle), false));
  EXPECT_EQ(ws->shell.data[0].puzzlesPlayed, 2);
}

// Both commands run against a game of their own with a single word left. That way Find Word, which
// reveals one word, completes the puzzle just as Solve does, and the same expectations hold for
// both.
TEST(WordSearchGameTest, SolvingByCommandRecordsNoSolveAndNoTime) {
  for (int32_t command : {WS_CMD_SOLVE, WS_CMD_FIND_WORD}) {
    auto ws = StartGame(false);
    ws->shell.data[0].useTimer = 1;
    WordSearchPuzzle& puzzle = ws->game.GetPuzzle();
    while (puzzle.GetNumRemaining() > 1) ASSERT_TRUE(ws->SelectWord(*NextUnfound(puzzle), false));
    // Find Word reveals the word selected in the list, which follows the last find.
    ASSERT_TRUE(ws->game.OnCommand(command));
    // The puzzle itself reports solved while the player's record does not, so IsSolved alone
    // cannot decide whether a solve is counted. The puzzle still counts as played because the
    // player found the earlier words.
    EXPECT_TRUE(puzzle.IsSolved()) << command;
    EXPECT_EQ(ws->shell.data[0].puzzlesSolved, 0) << command;
    EXPECT_EQ(ws->shell.data[0].bestTime, 0) << command;
    EXPECT_EQ(ws->shell.data[0].puzzlesPlayed, 1) << command;
    // A puzzle the player did not solve is not celebrated.
    EXPECT_EQ(ws->shell.winAnimations, 0) << command;
  }
}

TEST(WordSearchGameTest, CommandsThatChangeThePuzzleWaitForAOnePlayerRunningClock) {
  auto ws = StartGame(false);
  ws->shell.data[0].useTimer = 1;
  // The puzzle from StartGame began with the timer off, the default; starting another one after
  // setting useTimer gives the game a running clock to pause.
  ws->game.StartPuzzle(0);
  ASSERT_TRUE(ws->game.OnCommand(WS_CMD_PAUSE));
  EXPECT_TRUE(ws->view.gridHidden);
  EXPECT_TRUE(ws->view.resumeShown);
  // While paused, the command must leave the puzzle alone. The same command after the resume
  // solves it, which shows that the pause was what held it back.
  ws->game.OnCommand(WS_CMD_SOLVE);
  EXPECT_EQ(ws->game.GetPuzzle().GetNumFound(), 0);
  ASSERT_TRUE(ws->game.OnCommand(WS_CMD_RESUME));
  EXPECT_FALSE(ws->view.gridHidden);
  EXPECT_FALSE(ws->view.resumeShown);
  ws->game.OnCommand(WS_CMD_SOLVE);
  EXPECT_TRUE(ws->game.IsSolved());
  EXPECT_FALSE(ws->game.OnCommand(WS_CMD_ONE_PLAYER));
}

TEST(WordSearchGameTest, ChoosingAsksOnlyOnceAWordWasFound) {
  // The third argument is the list the game starts with, and the choose dialog is later expected
  // to open on that same list, 1.
  auto ws = StartGame(false, 3, 1);
  ws->game.OnCommand(WS_CMD_CHOOSE_PUZZLE);
  EXPECT_TRUE(ws->shell.questions.empty());
  EXPECT_EQ(ws->view.chooseDialogList, 1);
  // Plants a value that is no list index. If the dialog opened again it would be overwritten, so
  // finding -2 at the end proves that it stayed closed.
  ws->view.chooseDialogList = -2;
  ASSERT_TRUE(ws->SelectWord(*NextUnfound(ws->game.GetPuzzle()), false));
  // Queues a "no" for the question that is now due, since a word has been found and choosing would
  // lose it.
  ws->shell.answers = {false};
  ws->game.OnCommand(WS_CMD_CHOOSE_PUZZLE);
  EXPECT_EQ(ws->shell.questions.size(), 1u);
  EXPECT_EQ(ws->view.chooseDialogList, -2);
}

TEST(WordSearchGameTest, TwoPlayersTakeTurnsAndATurnEndsWithAFind) {
  auto ws = StartGame(true);
  // Starting a two-player game announces the first turn exactly once.
  ASSERT_EQ(ws->shell.messages.size(), 1u);
  EXPECT_EQ(ws->shell.messages[0].first, "It is Ada's turn.");
  EXPECT_EQ(ws->shell.messages[0].second, "Start Turn");
  EXPECT_EQ(ws->game.GetState().currentPlayer, 0);
  WordSearchPuzzle& puzzle = ws->game.GetPuzzle();
  ASSERT_TRUE(ws->SelectWord(*NextUnfound(puzzle), false));
  EXPECT_EQ(ws->game.GetState().currentPlayer, 1);
  EXPECT_EQ(ws->shell.messages.back().first, "It is Ben's turn.");
  // The first find counts the game for both players, not just for the one who made it.
  EXPECT_EQ(ws->shell.data[0].gamesPlayed, 1);
  EXPECT_EQ(ws->shell.data[1].gamesPlayed, 1);
  // The clocks change hands with the turn: player 1's is now in use and player 0's is put away.
  EXPECT_FALSE(ws->view.GetClock(WS_CLOCK_PLAYER1).IsInactive());
  EXPECT_TRUE(ws->view.GetClock(WS_CLOCK_PLAYER0).IsInactive());
  // Player 1's countdown runs out without a find: back to player 0.
  ws->game.AdvanceClocks(30 * 1000);
  EXPECT_EQ(ws->game.GetState().currentPlayer, 0);
  // The point from the first find survives the change of turns.
  EXPECT_EQ(ws->game.GetState().players[0].score, 1);
  // The puzzle-changing commands are one player's.
  ws->game.OnCommand(WS_CMD_SOLVE);
  EXPECT_EQ(puzzle.GetNumFound(), 1);
  EXPECT_EQ(ws->view.lines.back()[0], 0);
}

TEST(WordSearchGameTest, TwoTurnsRunningOutEndTheGameWithTheRestRevealed) {
  auto ws = StartGame(true);
  // The limit is set in player 0's data but governs both players: Ben's turn below lasts 45
  // seconds too. It is set before StartPuzzle so that the new game picks it up.
  ws->shell.data[0].timeLimit = 45;
  // A new game starts with the player after the one who had the last turn.
  ws->game.StartPuzzle(0);
  EXPECT_EQ(ws->game.GetState().currentPlayer, 1);
  EXPECT_EQ(ws->shell.messages.back().first, "It is Ben's turn.");
  ws->game.AdvanceClocks(45 * 1000);
  EXPECT_EQ(ws->shell.messages.back().first, "It is Ada's turn.");
  // A first component of -1 means that no end scores were shown yet. One turn without a find
  // passes play on; it takes a second one in a row to end the game.
  EXPECT_EQ(ws->view.endScores.first, -1);
  // Stops one second short of the limit, to show that the game ends at the 45th second and not
  // before.
  ws->game.AdvanceClocks(44 * 1000);
  EXPECT_EQ(ws->view.GetClock(WS_CLOCK_PLAYER0).GetSeconds(), 1);
  ws->game.AdvanceClocks(1000);
  EXPECT_TRUE(ws->game.IsSolved());
  // Revealing the remaining words gives nobody points, so the game ends 0 to 0 and is entered as a
  // tie for both players.
  EXPECT_EQ(ws->view.endScores, std::make_pair(0, 0));
  EXPECT_EQ(ws->shell.data[0].gamesTied, 1);
  EXPECT_EQ(ws->shell.data[1].gamesTied, 1);
  EXPECT_FALSE(ws->view.gridHidden);
  // Revealed words carry 0 as their finder, the same number as player 0. Scores therefore cannot
  // be worked out by counting finders.
  for (const WordSearchPuzzleWord* word : ws->game.GetPuzzle().GetPlacedWords())
    EXPECT_EQ(word->GetFoundBy(), 0);
}

// Player 0's finds fall between the turns that run out, so two empty turns never follow each other
// and the game goes on until the last word is found. With three words the turns run find, timeout,
// find, timeout, find, for a score of 3 to 0.
TEST(WordSearchGameTest, TheBetterScoreWins) {
  auto ws = StartGame(true);
  WordSearchPuzzle& puzzle = ws->game.GetPuzzle();
  // Player 0 finds one word each turn, player 1 lets every turn run out.
  while (!puzzle.IsSolved() && ws->view.endScores.first < 0) {
    if (ws->game.GetState().currentPlayer == 0)
      ASSERT_TRUE(ws->SelectWord(*NextUnfound(puzzle), false));
    else
      ws->game.AdvanceClocks(30 * 1000);
  }
  EXPECT_EQ(ws->view.endScores.first, puzzle.GetNumPlaced());
  EXPECT_EQ(ws->view.endScores.second, 0);
  EXPECT_EQ(ws->shell.data[0].gamesWon, 1);
  EXPECT_EQ(ws->shell.data[1].gamesWon, 0);
}

// Digits are hours, minutes and seconds in pairs: 3723 is 1 h 2 min 3 s, giving 01 02 03. The
// display is full at 99:59:59, or 359999 seconds, and larger values such as 500000 stay there.
TEST(WordSearchClockTest, DigitsAndRounding) {
  struct Case {
    int32_t seconds;
    std::array<int, 6> digits;
  } const cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},     {3723, {0, 1, 0, 2, 0, 3}},   {59, {0, 0, 0, 0, 5, 9}},
      {36000, {1, 0, 0, 0, 0, 0}}, {359999, {9, 9, 5, 9, 5, 9}}, {500000, {9, 9, 5, 9, 5, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(WordSearchClockDigits(c.seconds), c.digits) << c.seconds;
  WordSearchClock clock;
  clock.CountDownFrom(30);
  clock.Start();
  // 200 ms are left of the 30 seconds. A countdown rounds up and shows 1, so zero appears just
  // when the time is really gone. Advance returns true on the step that reaches the end, and the
  // clock stops itself.
  EXPECT_FALSE(clock.Advance(29800));
  EXPECT_EQ(clock.GetSeconds(), 1);
  EXPECT_TRUE(clock.Advance(200));
  EXPECT_TRUE(clock.IsStopped());
  // Begin turns the same clock from counting down to counting up from zero. Counting up rounds
  // down, so 1999 ms read as 1 second.
  clock.Begin();
  clock.Start();
  clock.Advance(1999);
  EXPECT_EQ(clock.GetSeconds(), 1);
}

TEST(WordSearchSavedGameTest, SaveThenRestoreIsEqualByteForByte) {
  auto ws = StartGame(false);
  ws->shell.data[0].useTimer = 1;
  ws->game.StartPuzzle(0);
  ws->game.AdvanceClocks(12500);
  ASSERT_TRUE(ws->SelectWord(*NextUnfound(ws->game.GetPuzzle()), true));
  const std::vector<uint8_t> saved = ws->game.Save();
  // The second game starts from another list, so the equal bytes and the title "Animals" below
  // must come from the restored data.
  auto other = StartGame(false, 99, 2);
  other->shell.data[0].useTimer = 1;
  ASSERT_TRUE(other->game.Restore(saved.data(), saved.size()));
  EXPECT_EQ(other->game.Save(), saved);
  // 12.5 seconds were played, and a clock that counts up shows the full seconds.
  EXPECT_EQ(other->view.GetClock(WS_CLOCK_ONE_PLAYER).GetSeconds(), 12);
  EXPECT_EQ(other->game.GetListTitle(), "Animals");
  // The saved bytes are a state record followed by the puzzle. The record's last number starts at
  // byte 72 and takes four, so 75 cuts into it and 76 ends right behind it with no puzzle
  // following. The last size drops one byte of the puzzle.
  for (std::size_t size : {std::size_t(0), std::size_t(75), std::size_t(76), saved.size() - 1})
    EXPECT_FALSE(other->game.Restore(saved.data(), size)) << size;
}

TEST(WordSearchSavedGameTest, AListThatMovedIsFoundByItsTitle) {
  auto ws = StartGame(false, 3, 1);
  const std::vector<uint8_t> saved = ws->game.Save();
  auto other = StartGame(false);
  // A list was added in front of the catalogue since the game was saved.
  other->lists.lists.insert(other->lists.lists.begin(), {"Added", {"new", "list"}});
  ASSERT_TRUE(other->game.Restore(saved.data(), saved.size()));
  // "Desserts" was at index 1 when saved and has moved to 2. Taking over the saved index would
  // have pointed at "Animals".
  EXPECT_EQ(other->game.GetState().listIndex, 2);
  EXPECT_EQ(other->game.GetListTitle(), "Desserts");
  // Removes "Desserts" itself. The game can still be restored, because the puzzle travels with the
  // saved bytes, but it then belongs to no list and the index becomes -1.
  other->lists.lists.erase(other->lists.lists.begin() + 2);
  ASSERT_TRUE(other->game.Restore(saved.data(), saved.size()));
  EXPECT_EQ(other->game.GetState().listIndex, -1);
}

TEST(WordSearchSavedGameTest, APausedTwoPlayerTurnComesBackPaused) {
  auto ws = StartGame(true);
  ws->game.AdvanceClocks(10 * 1000);
  ASSERT_TRUE(ws->game.OnCommand(WS_CMD_PAUSE));
  EXPECT_TRUE(ws->view.gridHidden);
  const std::vector<uint8_t> saved = ws->game.Save();
  auto other = StartGame(true, 5);
  ASSERT_TRUE(other->game.Restore(saved.data(), saved.size()));
  const WordSearchClock& first = other->view.GetClock(WS_CLOCK_PLAYER0);
  // Paused and unused are different states: player 0's clock is stopped but still in use, with 20
  // of its 30 seconds left, while player 1's is inactive.
  EXPECT_FALSE(first.IsInactive());
  EXPECT_TRUE(first.IsStopped());
  EXPECT_EQ(first.GetSeconds(), 20);
  EXPECT_TRUE(other->view.GetClock(WS_CLOCK_PLAYER1).IsInactive());
  EXPECT_TRUE(other->view.gridHidden);
  EXPECT_TRUE(other->view.resumeShown);
  ASSERT_TRUE(other->game.OnCommand(WS_CMD_RESUME));
  EXPECT_FALSE(other->view.gridHidden);
}

TEST(WordSearchSavedGameTest, AGameSavedUnderGettingStartedDoesNotWaitForIt) {
  // Built by hand because StartGame would start the puzzle at once, and gettingStarted has to be
  // set before that. With it set, no turn is announced, and the game is saved in that waiting
  // state.
  HeadlessWordSearch ws(3);
  wordsearchtest::FillLists(ws.lists);
  ws.shell.humans[1] = true;
  ws.shell.gettingStarted = true;
  ws.game.StartPuzzle(0);
  EXPECT_TRUE(ws.shell.messages.empty());
  const std::vector<uint8_t> saved = ws.game.Save();
  auto other = StartGame(true, 4);
  // Drops the announcement from this game's own start, so that the one message counted below
  // belongs to the restored turn.
  other->shell.messages.clear();
  ASSERT_TRUE(other->game.Restore(saved.data(), saved.size()));
  other->game.Step();
  ASSERT_EQ(other->shell.messages.size(), 1u);
  EXPECT_EQ(other->shell.messages[0].first, "It is Ada's turn.");
}

TEST(WordSearchDataTest, PlayerBlockDefaultsAndRanges) {
  uint8_t block[WS_PLAYER_DATA_SIZE];
  StoreWordSearchPlayerData(WordSearchPlayerData(), block);
  // The block opens with eight flags of one byte each. Thirteen little-endian 32-bit numbers
  // follow from byte 8, so number i sits at 8 + 4 * i; the turn length, i = 3, is at byte 20.
  const uint8_t flags[] = {1, 0, 1, 1, 0, 1, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), block));
  const int32_t numbers[] = {15, 15, 50, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(LoadLEInt32(block + 8 + 4 * i), numbers[i]) << i;
  WordSearchPlayerData data;
  data.gridWidth = 21;
  data.bestTime = 77;
  data.timeLimit = 60;
  StoreWordSearchPlayerData(data, block);
  WordSearchPlayerData read;
  ASSERT_TRUE(ParseWordSearchPlayerData(block, sizeof block, &read));
  EXPECT_EQ(read.gridWidth, 21);
  EXPECT_EQ(read.bestTime, 77);
  EXPECT_EQ(read.timeLimit, 60);
  EXPECT_FALSE(ParseWordSearchPlayerData(block, sizeof block - 1, &read));
}

TEST(WordSearchDataTest, DamagedPlayerBlockIsRefusedWhole) {
  // Each case damages one field of a sound block; the reader refuses the block and leaves what
  // it was given (the defaults of a player without a block) untouched.
  struct Case {
    std::size_t offset;
    // A refused value need not be out of range: 31 lies between the default turn length of 30 and
    // the 60 that reads back in the test above.
    int32_t value;
    bool byte;
  } const cases[] = {
      {0, 2, true},     {5, 255, true},       // a flag other than 0 and 1
      {8, 4, false},    {8, 99, false},       // grid width
      {12, 0, false},   {16, 0, false},       // grid height, word amount
      {16, 999, false}, {20, 31, false},      // word amount, turn length
      {24, 2, false},   {28, -1, false},      // environment, puzzles played
      {40, -5, false},  {44, 360001, false},  // average time, best time
      {56, -1, false},                        // games tied
  };
  // These fields differ from the defaults, so a reader that copied some of them before reaching
  // the damaged one would be caught by the checks on read.
  WordSearchPlayerData sound;
  sound.gridWidth = 21;
  sound.puzzlesPlayed = 3;
  sound.bestTime = 77;
  for (const Case& c : cases) {
    uint8_t block[WS_PLAYER_DATA_SIZE];
    StoreWordSearchPlayerData(sound, block);
    if (c.byte)
      block[c.offset] = uint8_t(c.value);
    else
      StoreLE32(block + c.offset, uint32_t(c.value));
    WordSearchPlayerData read;
    EXPECT_FALSE(ParseWordSearchPlayerData(block, sizeof block, &read)) << c.offset;
    EXPECT_EQ(read.gridWidth, 15) << c.offset;
    EXPECT_EQ(read.puzzlesPlayed, 0) << c.offset;
  }
}

TEST(WordSearchDataTest, WhichOptionsRestartAndHowTimesRead) {
  const WordSearchPlayerData stored;
  struct Case {
    // Applied to a copy of the stored options, so a case differs from them in one option at most.
    // The timer matters for one player and the turn length for two; display options never force a
    // new puzzle.
    void (*change)(WordSearchPlayerData&);
    bool onePlayer, twoPlayers;
  } const cases[] = {
      {[](WordSearchPlayerData&) {}, false, false},
      {[](WordSearchPlayerData& d) { d.wordAmount = 60; }, true, true},
      {[](WordSearchPlayerData& d) { d.gridWidth = 16; }, true, true},
      {[](WordSearchPlayerData& d) { d.gridHeight = 9; }, true, true},
      {[](WordSearchPlayerData& d) { d.allowBackwards = 0; }, true, true},
      {[](WordSearchPlayerData& d) { d.allowDiagonals = 0; }, true, true},
      {[](WordSearchPlayerData& d) { d.useTimer = 1; }, true, false},
      {[](WordSearchPlayerData& d) { d.timeLimit = 60; }, false, true},
      {[](WordSearchPlayerData& d) { d.environment = 1; }, false, false},
      {[](WordSearchPlayerData& d) { d.showWordList = 0; }, false, false},
      {[](WordSearchPlayerData& d) { d.showFirstLetter = 1; }, false, false},
      {[](WordSearchPlayerData& d) { d.useSquareGrid = 0; }, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    WordSearchPlayerData chosen = stored;
    cases[i].change(chosen);
    EXPECT_EQ(OptionsNeedNewPuzzle(chosen, stored, false), cases[i].onePlayer) << i;
    EXPECT_EQ(OptionsNeedNewPuzzle(chosen, stored, true), cases[i].twoPlayers) << i;
  }
  EXPECT_EQ(FormatWordSearchTime(3725), "01:02:05");
  // Zero stands for no time recorded, as in a new player's bestTime, and is written as an empty
  // string instead of 00:00:00.
  EXPECT_EQ(FormatWordSearchTime(0), "");
}

TEST(WordSearchDataTest, StateRecordRoundTripAndRefusals) {
  WordSearchStateRecord record;
  record.currentPlayer = 1;
  record.listIndex = 12;
  record.markRow = 20;
  record.gameFlags.turnAnnounced = true;
  record.players[1] = {4, true, false, true, 27};
  const std::vector<uint8_t> bytes = StoreWordSearchState(record);
  ASSERT_EQ(bytes.size(), WS_STATE_RECORD_SIZE);
  // Player 1's part starts at byte 64: the score in four bytes, three flags at 68 to 70, an unused
  // byte, then the last number at 72.
  EXPECT_EQ(LoadLEInt32(bytes.data() + 64), 4);
  EXPECT_EQ(bytes[70], 1);
  EXPECT_EQ(LoadLEInt32(bytes.data() + 72), 27);
  // The game flags start at byte 45, one byte each, and turnAnnounced is the sixth.
  EXPECT_EQ(bytes[45 + 5], 1);
  WordSearchStateRecord read;
  ASSERT_TRUE(ParseWordSearchState(bytes.data(), bytes.size(), &read));
  // Storing the parsed record again and comparing bytes checks all stored fields at once, without
  // comparing them one by one.
  EXPECT_EQ(StoreWordSearchState(read), bytes);
  struct Case {
    std::size_t at;
    int32_t value;
    // Tells a four-byte number from a one-byte flag. Writing four bytes over a flag would damage
    // its neighbours too, and the refusal would no longer point to one field.
    bool wide;
  } const bad[] = {{4, 2, true},  {4, -2, true},  {8, -5, true},  {20, 21, true},
                   {0, 2, false}, {45, 3, false}, {60, -1, true}, {64, -1, true}};
  for (const Case& c : bad) {
    std::vector<uint8_t> broken = bytes;
    if (c.wide)
      StoreLE32(broken.data() + c.at, static_cast<uint32_t>(c.value));
    else
      broken[c.at] = static_cast<uint8_t>(c.value);
    EXPECT_FALSE(ParseWordSearchState(broken.data(), broken.size(), &read)) << c.at;
  }
  EXPECT_FALSE(ParseWordSearchState(bytes.data(), bytes.size() - 1, &read));
}

}  // namespace
