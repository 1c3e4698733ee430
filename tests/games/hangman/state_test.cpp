/*
 * Checks the two byte formats of Hangman: the player block with options and statistics, and the
 * saved state of a game. Fields are set in memory, written, and compared at fixed offsets, or
 * single bytes are spoiled and read back. The two readers treat damage differently: the player
 * block replaces a bad field with its default and keeps the rest, while the saved state is refused
 * as a whole and the caller's copy stays as it was. Saving, reading and restoring a played game
 * must give the same bytes again in every variation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/hangman/model/hangdata.h"
#include "games/hangman/model/hanggame.h"
#include "tests/games/hangman/hangman_fixture.h"

namespace {

// The buffer has the exact size of the format, so two states can be compared byte for byte as
// vectors.
std::vector<uint8_t> Bytes(const HangmanSaveState& state) {
  std::vector<uint8_t> bytes(HANGMAN_SAVE_STATE_SIZE);
  WriteHangmanSaveState(state, bytes.data());
  return bytes;
}

TEST(HangmanState, PlayerBlockKeepsItsLayout) {
  HangmanPlayerData data;
  data.allowSameLetter = 1;
  data.numMisses = 13;
  data.environment = HM_MEDIEVAL;
  data.numPuzzles = 20;
  data.numRounds = 15;
  data.skill = HM_BEGINNER;
  // Four different bytes show the byte order: the lowest, 4, must come first at offset 12.
  data.classicPlayed = 0x01020304;
  data.h2hTied[9] = 7;
  data.showdownHighScore[4] = 1234;
  uint8_t block[HANGMAN_PLAYER_DATA_SIZE];
  WriteHangmanPlayerData(data, block);
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(block[1], 13);
  EXPECT_EQ(block[3], HM_MEDIEVAL);
  EXPECT_EQ(block[5], 20);
  EXPECT_EQ(block[6], 15);
  EXPECT_EQ(block[7], 0) << "padding";
  EXPECT_EQ(block[8], HM_BEGINNER);
  const uint8_t played[] = {4, 3, 2, 1};
  EXPECT_EQ(std::memcmp(block + 12, played, 4), 0);
  // The entries are four bytes wide, so entry 9 begins 9 * 4 = 36 bytes into the array at 108.
  EXPECT_EQ(block[108 + 36], 7);
  EXPECT_EQ(block[224] | block[225] << 8, 1234);
  EXPECT_EQ(ReadHangmanPlayerData(block), data);

  // The defaults of a new player.
  WriteHangmanPlayerData(HangmanPlayerData(), block);
  // Read by offset: 6 misses at 1, 2 puzzles at 5, 3 rounds at 6 and skill 2 at 8. The block still
  // holds the earlier values, so the writer has to overwrite them.
  const uint8_t head[] = {0, 6, 0, 0, 0, 2, 3, 0, 2, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block, head, sizeof head), 0);
}

TEST(HangmanState, ADamagedPlayerBlockCostsOnlyItsBadFields) {
  // Each case spoils one byte and expects the field's default back. The misses are tried on both
  // sides of their range, with 0 and 14, and 0x80 at offset 15 sets the sign bit of classicPlayed,
  // whose negative count is read as 0.
  struct Case {
    std::size_t offset;
    uint8_t value;
    std::function<bool(const HangmanPlayerData&)> check;
  } cases[] = {
      {0, 2, [](const HangmanPlayerData& d) { return d.allowSameLetter == 0; }},
      {1, 0, [](const HangmanPlayerData& d) { return d.numMisses == 6; }},
      {1, 14, [](const HangmanPlayerData& d) { return d.numMisses == 6; }},
      {3, 4, [](const HangmanPlayerData& d) { return d.environment == HM_BEACH; }},
      {4, 3, [](const HangmanPlayerData& d) { return d.puzzleType == HM_CATEGORIES; }},
      {5, 7, [](const HangmanPlayerData& d) { return d.numPuzzles == 2; }},
      {6, 4, [](const HangmanPlayerData& d) { return d.numRounds == 3; }},
      {8, 9, [](const HangmanPlayerData& d) { return d.skill == HM_EXPERT; }},
      {15, 0x80, [](const HangmanPlayerData& d) { return d.classicPlayed == 0; }},
  };
  for (const Case& c : cases) {
    HangmanPlayerData data;
    // A value other than the default, to show that a bad field elsewhere does not reset the good
    // ones.
    data.classicSolved = 5;
    uint8_t block[HANGMAN_PLAYER_DATA_SIZE];
    WriteHangmanPlayerData(data, block);
    block[c.offset] = c.value;
    HangmanPlayerData read = ReadHangmanPlayerData(block);
    EXPECT_TRUE(c.check(read)) << c.offset;
    EXPECT_EQ(read.classicSolved, 5) << c.offset;
  }
}

// Each variation played a little, saved, read back and restored: the same bytes every time.
TEST(HangmanState, SaveThenRestoreOfEachVariationIsEqualByteForByte) {
  for (uint8_t variation = 0; variation < HM_NUM_VARIATIONS; ++variation) {
    HangmanPlayerData options;
    // Differs from the default of 6, so the comparison below also shows that the options travel
    // with the saved state.
    options.numMisses = 9;
    auto hangman = hangmantest::StartGame(variation, 21, options);
    HangmanGame& game = hangman->game;
    if (variation >= HM_HEADTOHEAD) hangman->PressNewPuzzleButton();
    std::string entered = "the quick brown fox";
    ASSERT_EQ(CheckEnteredPuzzle(entered), EnteredPuzzle::Accepted);
    if (variation == HM_HEADTOHEAD) game.OnPuzzleEntered(entered);
    hangman->RunUntilWaiting();
    for (char c : std::string("etaoin")) {
      // A letter may be refused, and then there is nothing to run. An open solve dialog is
      // declined before the next letter so that play can go on.
      if (game.PlayLetter(c)) hangman->RunUntilWaiting();
      if (hangman->display.guessPuzzleOpen) game.CheckSolveAttempt(false, "");
      hangman->RunUntilWaiting();
    }
    const std::vector<uint8_t> saved = Bytes(game.SaveState());
    HangmanSaveState read;
    ASSERT_TRUE(ReadHangmanSaveState(saved.data(), saved.size(), &read)) << int(variation);
    EXPECT_EQ(Bytes(read), saved) << int(variation);

    // Another seed and the default options: equal bytes can then come only from the restored state
    // and not from two games that happen to run alike.
    auto other = hangmantest::StartGame(variation, 99);
    other->game.RestoreState(read);
    other->game.RestoreDisplay();
    EXPECT_EQ(Bytes(other->game.SaveState()), saved) << int(variation);
    EXPECT_EQ(other->game.CurVariation(), variation);
  }
}

// The state is written but not read back, so its fields need not fit together as a real game.
// Values at the last index of an array, such as guessed[25] at 61 + 25, also pin down where the
// next field can begin.
TEST(HangmanState, TheFieldsStandAtTheirOffsets) {
  HangmanSaveState s;
  s.variation = HM_SHOW;
  std::strcpy(s.puzzle, "ab");
  s.guessed[25] = 1;
  s.missesMade = 3;
  s.score[2] = 0x0a0b;
  s.wordListIndex = -1;
  s.currentPlayer = 2;
  s.totalScore[1] = 300;
  s.round = 2;
  s.firstPlayer = 1;
  s.doubleBonusCell = 59;
  s.bonusLetters[4] = 25;
  s.computerTurn = 1;
  s.options.numRounds = 6;
  const std::vector<uint8_t> b = Bytes(s);
  EXPECT_EQ(b[0], HM_SHOW);
  EXPECT_EQ(b[1], 'a');
  EXPECT_EQ(b[3], 0);
  EXPECT_EQ(b[61 + 25], 1);
  EXPECT_EQ(b[87], 3);
  EXPECT_EQ(b[96], 0x0b);
  EXPECT_EQ(b[97], 0x0a);
  EXPECT_EQ(b[100], 0xff);
  EXPECT_EQ(b[209], 2);
  EXPECT_EQ(b[220] | b[221] << 8, 300);
  EXPECT_EQ(b[228], 2);
  EXPECT_EQ(b[229], 1);
  EXPECT_EQ(b[230], 59);
  EXPECT_EQ(b[235], 25);
  EXPECT_EQ(b[242], 1);
  // The options lie at 244 in the layout of the player block, where the rounds are at offset 6
  // too.
  EXPECT_EQ(b[244 + 6], 6);
}

TEST(HangmanState, ADamagedStateIsRefusedWhole) {
  // A Classic puzzle under way, then one field at a time out of its range.
  HangmanSaveState good;
  // A line of the board has 15 cells. "look before" takes 11 and four blanks fill the line, so
  // "you leap" begins at cell 15.
  std::strcpy(good.puzzle, "look before    you leap");
  good.guessed['l' - 'a'] = 1;
  good.missesMade = 2;
  std::fill(good.usedWords, good.usedWords + HM_NUM_USED_WORDS, HM_NONE);
  // HM_NONE may stand in several slots, whereas two equal real letters are refused further down.
  std::fill(good.bonusLetters, good.bonusLetters + HM_NUM_BONUS_LETTERS, HM_NONE);
  const std::vector<uint8_t> goodBytes = Bytes(good);
  HangmanSaveState read;
  ASSERT_TRUE(ReadHangmanSaveState(goodBytes.data(), goodBytes.size(), &read));
  EXPECT_EQ(read, good);
  EXPECT_FALSE(ReadHangmanSaveState(goodBytes.data(), goodBytes.size() - 1, &read)) << "short";
  EXPECT_FALSE(ReadHangmanSaveState(nullptr, 0, &read));

  // Some values are bad only in this state. Six misses are refused because the default limit is 6
  // and the puzzle is still in play, and seat 1 because this is Classic. The 'x' at offset 15
  // lands in cell 14, the last of the first line, and joins "you" into a word that runs across two
  // lines.
  struct Case {
    const char* what;
    std::size_t offset;
    uint8_t value;
  } cases[] = {
      {"variation", 0, 4},
      {"a character the board has no cel for", 3, '#'},
      {"a puzzle not laid out on the lines", 15, 'x'},
      {"a guessed flag", 61, 2},
      {"misses", 87, 27},
      {"negative misses", 87, 0xff},
      {"misses used up while in play", 87, 6},
      {"negative score", 91, 0x80},
      {"word list index", 103, 0x80},
      {"puzzle over", 104, 2},
      {"game over", 105, 3},
      {"challenge counter", 107, 100},
      {"challenge target", 108, 101},
      {"a seat Classic has not", 209, 1},
      {"showdown misses", 210, 4},
      {"round of Classic", 228, 2},
      {"first player", 229, 3},
      {"double-bonus cell", 230, 60},
      {"bonus letter", 231, 26},
      {"lose next turn", 236, 2},
      {"ready to solve", 240, 5},
      {"computer turn", 242, 2},
      {"letter played", 243, 9},
      {"same-letter option", 244, 2},
      {"misses option", 245, 14},
      {"environment", 247, 4},
      {"puzzle type", 248, 3},
      {"puzzles", 249, 5},
      {"rounds", 250, 16},
      {"skill", 252, 3},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = goodBytes;
    bad[c.offset] = c.value;
    // Filled with the good state beforehand, so a spoiled field that leaked out of a failed read
    // would make the comparison below fail.
    HangmanSaveState kept = good;
    EXPECT_FALSE(ReadHangmanSaveState(bad.data(), bad.size(), &kept)) << c.what;
    EXPECT_EQ(kept, good) << c.what;
  }

  // No terminator in the puzzle's field, two bonus letters alike, and a solved puzzle that claims
  // to be in play.
  std::vector<uint8_t> bad = goodBytes;
  // All 60 cells hold a letter, which leaves no room for the terminator, so a puzzle can have at
  // most 59 characters.
  std::fill(bad.begin() + 1, bad.begin() + 1 + HM_NUM_CELLS, 'a');
  EXPECT_FALSE(ReadHangmanSaveState(bad.data(), bad.size(), &read));
  bad = goodBytes;
  bad[231] = bad[232] = 4;
  EXPECT_FALSE(ReadHangmanSaveState(bad.data(), bad.size(), &read));
  bad = goodBytes;
  // These are all the letters of the puzzle; the second o merely sets its flag again. With
  // everything guessed, the state is valid only when the byte at 106 says that the puzzle is
  // finished.
  for (char c : std::string("lookbefryuap")) bad[61 + c - 'a'] = 1;
  EXPECT_FALSE(ReadHangmanSaveState(bad.data(), bad.size(), &read));
  bad[106] = 1;
  EXPECT_TRUE(ReadHangmanSaveState(bad.data(), bad.size(), &read)) << "once finished it is fine";
}

TEST(HangmanState, ARandomWordOfAWholeLineIsALaidOutPuzzle) {
  HangmanSaveState s;
  std::strcpy(s.puzzle, "extraordinarily");
  std::fill(s.bonusLetters, s.bonusLetters + HM_NUM_BONUS_LETTERS, HM_NONE);
  const std::vector<uint8_t> bytes = Bytes(s);
  HangmanSaveState read;
  EXPECT_TRUE(ReadHangmanSaveState(bytes.data(), bytes.size(), &read));
  // The first word fills cells 0 to 14, so the blank falls on cell 15, the start of the second
  // line. The next word should begin there, and the layout is refused.
  std::strcpy(s.puzzle, "extraordinarily long");
  const std::vector<uint8_t> longer = Bytes(s);
  EXPECT_FALSE(ReadHangmanSaveState(longer.data(), longer.size(), &read));
}

}  // namespace
