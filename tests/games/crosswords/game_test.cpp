// The state's rules and the game flow: one-player statistics, two-player turns and the typing
// rules, and the saved state block.
#include "games/crosswords/model/crosswordgame.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/crosswords/crossword_fixture.h"

namespace {

using xwtest::CrossWordWorld;
using xwtest::FakeShell;
using xwtest::FakeView;
using Key = CrossWordGame::Key;

// 1 across ARE, 3 across TEN, 1 down ANT, 2 down EON; the top-left square is black in the second.
const std::vector<std::string> kGrid = {"ARE", "N.O", "TEN"};
// Its first white square is (0, 1), which makes it the puzzle for testing where the cursor starts.
const std::vector<std::string> kBlackCorner = {".AT", "ART", "TEN"};

// Sets up two small puzzles and a game driven only by direct calls. The game is built on the state
// and the view, and the state on the shell, so the members must keep their order. They are built
// before SetUp runs, so a test that needs other shell settings has to change them before Start.
class Game : public CrossWordWorld {
 protected:
  void SetUp() override {
    AddGrid(3302100, kGrid);
    AddGrid(3302101, kBlackCorner);
    AddIndex(0, {{"Easy 3x3 1", Name(3302100), 1, 0}, {"Easy 3x3 2", Name(3302101), 1, 0}});
    // The state's catalogue was loaded, empty, before the resources came.
    CrossWordAvailableClueLists::Load(true);
  }
  void Start(int32_t index) { game.NewPuzzle(index); }
  // Only the first letter goes where the cursor stands; the later ones rely on the cursor moving
  // along the word.
  void Type(const std::string& letters) {
    for (char letter : letters) game.OnKey(Key::Letter, letter);
  }
  // Types the answer of every white square in row order.
  void FillAll(const std::vector<std::string>& rows) {
    // A '.' in the rows skips that square whatever the puzzle has there, so a caller can leave a
    // white square open: "TE." leaves (2, 2) empty. Each letter gets its own cursor position, so
    // the result does not depend on the typing direction.
    for (int32_t r = 0; r < 3; ++r)
      for (int32_t c = 0; c < 3; ++c)
        if (rows[r][c] != '.') {
          state.SetCursor(r == 0 && c == 0 ? 1 : r, r == 0 && c == 0 ? 0 : c);
          state.SetCursor(r, c);
          game.OnKey(Key::Letter, rows[r][c]);
        }
  }
  // Time passes only through these ticks. Typing takes none, so a solve lasts exactly the seconds
  // run here.
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds * CROSSWORD_TICKS_PER_SECOND; ++i) game.Tick();
  }

  FakeShell shell;
  FakeView view;
  CrossWordState state{&shell};
  CrossWordGame game{&state, &view};
};

TEST_F(Game, CursorLevelsAndPlayersFollowTheStateRules) {
  Start(1);
  EXPECT_EQ(state.GetCursorRow(), 0);
  EXPECT_EQ(state.GetCursorColumn(), 1);
  state.SetCursor(2, 2);
  // Asking for (0, 0) when it is black leads to the first white square of the row, even from (2,
  // 2). The black square (1, 1) of the other puzzle is handled differently: the cursor stays where
  // it was.
  state.SetCursor(0, 0);
  EXPECT_EQ(state.GetCursorColumn(), 1);
  Start(0);
  state.SetCursor(2, 2);
  state.SetCursor(1, 1);  // black
  EXPECT_EQ(state.GetCursorRow(), 2);
  // The selector is -1 - level, which keeps levels apart from puzzle indexes, as those start at 0.
  EXPECT_EQ(CrossWordState::LevelSelector(0), -1);
  EXPECT_EQ(CrossWordState::LevelSelector(5), -6);
  EXPECT_EQ(state.NextPlayer(), 0);
  // A second human does not change the answer until somebody has the turn; once seat 0 has it,
  // seat 1 is next.
  shell.twoPlayers = true;
  EXPECT_EQ(state.NextPlayer(), 0);
  state.SetCurrentPlayer(0);
  EXPECT_EQ(state.NextPlayer(), 1);
}

TEST_F(Game, TimedSolvesKeepTheBestAndTheIntegerAverage) {
  shell.data[0].useTimer = 1;
  Start(0);
  RunSeconds(125);
  FillAll(kGrid);
  EXPECT_EQ(shell.data[0].bestSeconds, 125);
  EXPECT_EQ(shell.data[0].averageSeconds, 125);
  EXPECT_EQ(shell.data[0].timedSolves, 1);
  EXPECT_EQ(shell.data[0].puzzlesPlayed, 1);
  EXPECT_EQ(shell.data[0].puzzlesSolved, 1);
  EXPECT_TRUE(shell.data[0].IsCompleted(0));
  EXPECT_EQ(shell.wins, 1);
  Start(0);
  RunSeconds(95);
  FillAll(kGrid);
  EXPECT_EQ(shell.data[0].bestSeconds, 95);
  // (125 * 1 + 95) / 2 = 110: the old average is weighted by the number of earlier timed solves.
  // The statistics live in the shell's player data, so they survive the new Start.
  EXPECT_EQ(shell.data[0].averageSeconds, 110);
  EXPECT_EQ(shell.data[0].timedSolves, 2);
}

TEST_F(Game, SolvingTheLastLetterRecordsNothingAndTypingItRecordsTheSolve) {
  Start(0);
  // Leaves only (2, 2) open, so the help command places the letter that completes the grid. The
  // puzzle then counts as solved in the state but not in the player's statistics.
  FillAll({"ARE", "N.O", "TE."});
  state.SetCursor(2, 2);
  game.DoCommand(CROSSWORD_CMD_SOLVE_LETTER);
  EXPECT_TRUE(state.IsSolved());
  EXPECT_EQ(shell.data[0].puzzlesSolved, 0);
  EXPECT_EQ(state.Square(2, 2).helped, 1);

  Start(0);
  // (0, 1) has a black square below it and so belongs to 1 across alone; the command fills ARE.
  // The last letter, N at (2, 2), is typed by the player, and that is enough for the solve to
  // count despite the help.
  state.SetCursor(0, 1);
  game.DoCommand(CROSSWORD_CMD_SOLVE_WORD);
  FillAll({"...", "N.O", "TEN"});
  EXPECT_EQ(shell.data[0].puzzlesSolved, 1);
  // Without the timer the times stay as they were.
  EXPECT_EQ(shell.data[0].timedSolves, 0);
  EXPECT_EQ(shell.data[0].bestSeconds, 0);
}

// Solve Word and Solve Puzzle mark as help only the letters they fill in: a right letter the
// player typed stays the player's, a wrong one is replaced and marked.
TEST_F(Game, SolvingMarksOnlyTheLettersItFillsIn) {
  for (int32_t command : {CROSSWORD_CMD_SOLVE_WORD, CROSSWORD_CMD_SOLVE_PUZZLE}) {
    Start(0);
    state.SetCursor(0, 0);
    // A and R are right and X stands where E belongs, so only (0, 2) gets replaced and marked. (2,
    // 1) belongs to TEN, which Solve Word leaves alone and Solve Puzzle fills.
    Type("ARX");
    state.SetCursor(0, 0);
    game.DoCommand(command);
    EXPECT_EQ(state.Square(0, 0).helped, 0) << command;
    EXPECT_EQ(state.Square(0, 1).helped, 0) << command;
    EXPECT_EQ(state.Square(0, 2).helped, 1) << command;
    EXPECT_EQ(state.Square(2, 1).helped, command == CROSSWORD_CMD_SOLVE_PUZZLE ? 1 : 0) << command;
  }
}

TEST_F(Game, TypingMovesAlongTheWordAndRespectsLockedLetters) {
  Start(0);
  Type("A");
  EXPECT_EQ(state.GetCursorColumn(), 1);
  // The puzzle counts as played from its first letter, and only once.
  EXPECT_EQ(shell.data[0].puzzlesPlayed, 1);
  state.SetCursor(0, 0);
  Type("a");  // already there: only the cursor moves
  EXPECT_EQ(state.GetCursorColumn(), 1);
  EXPECT_EQ(shell.data[0].puzzlesPlayed, 1);
  game.OnKey(Key::Delete, 0);  // empty square: nothing
  EXPECT_EQ(state.GetCursorColumn(), 1);
  // On the empty square (0, 1) Backspace only steps back; the A at (0, 0) is still there for the
  // next Backspace to erase.
  game.OnKey(Key::Backspace, 0);
  EXPECT_EQ(state.GetCursorColumn(), 0);
  game.OnKey(Key::Backspace, 0);  // erases, stays at the word's start
  EXPECT_EQ(state.Square(0, 0).letter, CROSSWORD_EMPTY);

  // With both options on, a right letter is locked and a wrong one is not: the X can be erased,
  // but the Z does not replace the A.
  shell.data[0].showCorrectLetters = shell.data[0].lockCorrectLetters = 1;
  Type("AX");
  state.SetCursor(0, 1);
  game.OnKey(Key::Backspace, 0);
  EXPECT_EQ(state.Square(0, 1).letter, CROSSWORD_EMPTY);
  state.SetCursor(0, 0);
  Type("Z");
  // Letters are stored from 0, so 0 is A and differs from CROSSWORD_EMPTY.
  EXPECT_EQ(state.Square(0, 0).letter, 0);
  state.SetCursor(0, 0);
  // The direction decides which word Escape clears; here it is 1 down, which shares the locked A
  // with 1 across.
  state.SetDirection(1);
  game.OnKey(Key::Escape, 0);  // clears the word, locked letters too
  EXPECT_EQ(state.Square(0, 0).letter, CROSSWORD_EMPTY);
  view.paused = true;
  Type("A");
  EXPECT_EQ(state.Square(0, 0).letter, CROSSWORD_EMPTY);
}

// Adds a second human and a turn limit of 30 seconds. Turn runs the clock for exactly that long,
// so the two numbers must be changed together.
class TwoPlayers : public Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    shell.twoPlayers = true;
    shell.data[0].timeLimitSeconds = 30;
  }
  // The turn announcement closes, the player types, the clock runs out.
  void Turn(const std::vector<std::pair<std::pair<int, int>, char>>& letters) {
    // Until the announcement is closed, keys are ignored and no time passes. When the 30 seconds
    // are over the game announces the other seat, so successive calls to Turn alternate between
    // the players.
    game.OnTurnAnnounced();
    for (const auto& [square, letter] : letters) {
      state.SetCursor(square.first, square.second);
      game.OnKey(Key::Letter, letter);
    }
    RunSeconds(30);
  }
};

TEST_F(TwoPlayers, RightLettersScoreAndWrongOnesVanishAtTheTurnsEnd) {
  Start(0);
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
  EXPECT_EQ(shell.messages.back(), "It is Ann's turn.");
  Type("A");  // the turn has not begun: both clocks are frozen
  EXPECT_EQ(state.Square(0, 0).letter, CROSSWORD_EMPTY);
  // A, R and E are right and score one point each. X stands where N belongs and Q where E belongs,
  // so both are removed when the time runs out and score nothing.
  Turn({{{0, 0}, 'A'}, {{0, 1}, 'R'}, {{0, 2}, 'E'}, {{1, 0}, 'X'}, {{2, 1}, 'Q'}});
  EXPECT_EQ(state.Player(0).score, 3);
  EXPECT_EQ(state.Square(1, 0).letter, CROSSWORD_EMPTY);
  EXPECT_EQ(state.Square(2, 1).letter, CROSSWORD_EMPTY);
  EXPECT_EQ(state.GetCurrentPlayer(), 1);
  EXPECT_EQ(shell.data[0].gamesPlayed, 1);
  EXPECT_EQ(shell.data[1].gamesPlayed, 1);
  // A letter kept from the earlier turn cannot be typed over.
  game.OnTurnAnnounced();
  state.SetCursor(0, 0);
  Type("Z");
  EXPECT_EQ(state.Square(0, 0).letter, 0);
}

TEST_F(TwoPlayers, TwoPassedTurnsEndTheGameUnsolvedAndTiedScoresTie) {
  Start(0);
  // Neither player places a letter, and the second such turn in a row ends the game. The puzzle is
  // marked completed for both players although it is not solved.
  Turn({});
  Turn({});
  ASSERT_EQ(shell.finalScores.size(), 1u);
  EXPECT_EQ(shell.finalScores[0], (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(shell.data[0].gamesTied, 1);
  EXPECT_EQ(shell.data[1].gamesTied, 1);
  EXPECT_EQ(shell.data[0].gamesWon + shell.data[1].gamesWon, 0);
  EXPECT_TRUE(shell.data[0].IsCompleted(0));
  EXPECT_TRUE(shell.data[1].IsCompleted(0));
  EXPECT_FALSE(state.IsSolved());
}

TEST_F(TwoPlayers, SolvingThePuzzleEndsItAndTheHigherScoreWins) {
  Start(0);
  // Four of the eight white squares are filled in this turn. The other four follow without running
  // the clock, so it is the last letter that ends the game, at 4 to 4 and therefore as a tie.
  Turn({{{0, 0}, 'A'}, {{0, 1}, 'R'}, {{0, 2}, 'E'}, {{1, 0}, 'N'}});
  game.OnTurnAnnounced();
  for (const auto& [r, c, letter] : std::vector<std::tuple<int, int, char>>{
           {1, 2, 'O'}, {2, 0, 'T'}, {2, 1, 'E'}, {2, 2, 'N'}}) {
    state.SetCursor(r, c);
    game.OnKey(Key::Letter, letter);
  }
  ASSERT_EQ(shell.finalScores.size(), 1u);
  EXPECT_EQ(shell.finalScores[0], (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(shell.data[0].gamesTied, 1);
}

TEST_F(TwoPlayers, NoTurnStartsWhileGettingStartedIsOpen) {
  shell.gettingStartedOpens = true;
  Start(0);
  // -1 means that nobody has the turn yet.
  EXPECT_EQ(state.GetCurrentPlayer(), -1);
  game.OnGettingStartedClosed();
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
}

TEST_F(Game, TheStateBlockRoundTripsAndRefusesWhatDoesNotFitThePuzzle) {
  shell.data[0].useTimer = 0;
  Start(0);
  Type("AR");
  // Called before the block is taken, in the order a save uses.
  game.PrepareSave();
  const std::vector<uint8_t> block = state.SaveBlock();
  ASSERT_EQ(block.size(), CROSSWORD_STATE_SIZE);
  // Offset 8 holds the puzzle's index. Squares start at offset 16 with four bytes each, the letter
  // in the last of them.
  EXPECT_EQ(LoadLEInt32(block.data() + 8), 0);
  EXPECT_EQ(block[16 + 3], 0);                     // A at (0, 0)
  EXPECT_EQ(LoadLEInt32(block.data() + 1312), 2);  // cursor column
  for (int i = 1332; i < 1344; ++i) EXPECT_EQ(block[i], 0) << i;

  CrossWordState restored(&shell);
  // The puzzle must be built before the block is restored, because the block is checked against
  // it.
  restored.Puzzle().Build(0);
  ASSERT_TRUE(restored.RestoreBlock(block.data(), block.size()));
  // Saving again has to give the same bytes, which shows that nothing stored was lost on the way.
  EXPECT_EQ(restored.SaveBlock(), block);

  // Among these are the index of another puzzle, a letter in a square that takes none, the letter
  // 26, one past Z, and cursor column 9 in a grid three wide. Numbers are little-endian, so
  // changing the low byte at the offset is enough.
  struct Bad {
    std::size_t offset;
    uint8_t value;
  } bad[] = {{4, 2}, {8, 1}, {16 + 4 * 4 + 3, 0}, {16 + 3, 26}, {1312, 9}, {1320, 2}, {1325, 2}};
  for (const Bad& b : bad) {
    std::vector<uint8_t> changed = block;
    changed[b.offset] = b.value;
    // A new state for each case, so that no refusal can depend on an earlier one.
    CrossWordState refused(&shell);
    refused.Puzzle().Build(0);
    EXPECT_FALSE(refused.RestoreBlock(changed.data(), changed.size())) << b.offset;
  }
  CrossWordState refused(&shell);
  refused.Puzzle().Build(0);
  EXPECT_FALSE(refused.RestoreBlock(block.data(), block.size() - 1));
}

TEST_F(Game, CompletedMarksKeepToTheirBitsAndIgnoreIndexesPastTheLast) {
  CrossWordPlayerData data;
  // Marks take eight to a 32-bit word, with the words starting at offset 52. Index 10 is bit 2 of
  // word 1, at offset 56. The last index is bit 7 of word 156, at offset 676, which makes it 156 *
  // 8 + 7 = 1255.
  data.SetCompleted(10);
  data.SetCompleted(CROSSWORD_MAX_COMPLETED - 1);
  // One past the last index and -1 must both be ignored, not written beside the array.
  data.SetCompleted(CROSSWORD_MAX_COMPLETED);
  data.SetCompleted(-1);
  uint8_t bytes[CROSSWORD_PLAYER_DATA_SIZE];
  WriteCrossWordPlayerData(data, bytes);
  EXPECT_EQ(LoadLEInt32(bytes + 56), 1 << 2);
  EXPECT_EQ(LoadLEInt32(bytes + 676), 1 << 7);
  EXPECT_EQ(bytes[3], 1);
  EXPECT_EQ(LoadLEInt32(bytes + 8), 1);
  EXPECT_EQ(LoadLEInt32(bytes + 16), 30);
  // The low byte of word 2 with all eight marks set, which is still a legal word.
  bytes[60] = 0xFF;
  CrossWordPlayerData read;
  ASSERT_TRUE(ReadCrossWordPlayerData(bytes, sizeof bytes, &read));
  EXPECT_EQ(read.completed[2], 0xFF);
  EXPECT_TRUE(read.IsCompleted(10));
  EXPECT_FALSE(read.IsCompleted(CROSSWORD_MAX_COMPLETED));
  EXPECT_FALSE(ReadCrossWordPlayerData(bytes, sizeof bytes - 1, &read));
}

TEST_F(Game, DamagedPlayerBlockIsRefusedWhole) {
  // Each case damages one field of a sound block; the reader refuses the block and leaves what
  // it was given (the defaults of a player without a block) untouched.
  struct Case {
    std::size_t offset;
    int32_t value;
    bool byte;
  } const cases[] = {
      {0, 2, true},     {4, 7, true},            // an option byte other than 0 and 1
      {8, -1, false},   {8, 6, false},           // level
      {12, 3, false},   {16, 40, false},         // environment, time limit
      {20, -1, false},  {48, INT32_MIN, false},  // puzzles played, games tied
      {61, 0xFF, true}, {676, -1, false},        // marks beyond a word's eight bits
  };
  // These values differ from the defaults, level 1 and no puzzles played, so a reader that copied
  // some fields before refusing the block would be caught.
  CrossWordPlayerData sound;
  sound.level = 3;
  sound.puzzlesPlayed = 4;
  sound.SetCompleted(10);
  for (const Case& c : cases) {
    uint8_t bytes[CROSSWORD_PLAYER_DATA_SIZE];
    WriteCrossWordPlayerData(sound, bytes);
    // Option bytes are damaged singly, so their neighbours stay good and only the named field can
    // cause the refusal. At 61 the byte write reaches the second byte of a marks word, above its
    // eight bits.
    if (c.byte)
      bytes[c.offset] = uint8_t(c.value);
    else
      StoreLEInt32(bytes + c.offset, c.value);
    CrossWordPlayerData read;
    EXPECT_FALSE(ReadCrossWordPlayerData(bytes, sizeof bytes, &read)) << c.offset;
    EXPECT_EQ(read.level, 1) << c.offset;
    EXPECT_EQ(read.puzzlesPlayed, 0) << c.offset;
    EXPECT_FALSE(read.HasCompletedMarks()) << c.offset;
  }
}

}  // namespace
