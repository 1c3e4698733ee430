/*
 * Tests the rules of hangman on the model alone, with a headless shell, puzzle source and display
 * in place of the real ones. StartGame deals a first puzzle from a seed, SetPuzzle replaces it
 * with a known one, and PlayLetters makes the guesses; the results are read from the game and from
 * the data, messages and sounds that the headless shell has recorded. The functions that lay out a
 * text and work out the automatic misses need no game and are tested directly with tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/hangman/model/hanggame.h"
#include "tests/games/hangman/hangman_fixture.h"

namespace {

using hangmantest::PlayLetters;
using hangmantest::SetPuzzle;
using hangmantest::StartGame;

// A line is filled only up to its last cell, which stays blank. On 15 cells "look before" takes
// 11; adding " you" would make 15, one too many, so four blanks pad the line and "you leap" starts
// on the second.
TEST(HangmanFit, PuzzlesAreLaidOutOnTheBoardsLines) {
  struct Case {
    const char* text;
    int perLine, lines;
    const char* laidOut;  // null: does not fit
  } cases[] = {
      // Two five-letter words on six-cell lines: the first and its blank on line 0.
      {"hello world", 6, 2, "hello world"},
      // A five-letter word never fits a five-cell line: the last cell stays blank.
      {"hello", 5, 1, nullptr},
      // Fifteen letters reach the last cell of a board line.
      {"extraordinarily", 15, 4, nullptr},
      // Fourteen letters fill a line as far as a line is filled.
      {"thunderstorms!", 15, 4, "thunderstorms!"},
      {"look before you leap", 15, 4, "look before    you leap"},
  };
  for (const Case& c : cases) {
    // A copy, because the function rewrites its argument with the laid-out text.
    std::string text = c.text;
    EXPECT_EQ(WillTextFit(text, c.perLine, c.lines), c.laidOut != nullptr) << c.text;
    // A text that does not fit must come back unchanged, so a caller can still show or correct
    // what was typed.
    EXPECT_EQ(text, c.laidOut ? c.laidOut : c.text);
  }
}

// An empty text, a text without a letter and one that is too long each get their own result, so
// the player can be told what is wrong. Only an accepted text is padded: "Don't look" takes 10
// cells, " back," would need 16, and five blanks move it to the next line.
TEST(HangmanFit, EnteredPuzzlesAreCheckedAndLaidOut) {
  struct Case {
    const char* typed;
    EnteredPuzzle result;
    const char* laidOut;
  } cases[] = {
      {"", EnteredPuzzle::Empty, ""},
      {"   ", EnteredPuzzle::NoLetter, "   "},
      {"?!", EnteredPuzzle::NoLetter, "?!"},
      {"extraordinarily", EnteredPuzzle::DoesNotFit, "extraordinarily"},
      {"Don't look back, dear", EnteredPuzzle::Accepted, "Don't look     back, dear"},
  };
  for (const Case& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(CheckEnteredPuzzle(text), c.result) << c.typed;
    EXPECT_EQ(text, c.laidOut);
  }
  for (char c : std::string("abcXYZ .:,!-'\"?;")) EXPECT_TRUE(IsPuzzleCharacter(c)) << c;
  for (char c : std::string("09()@#\t_")) EXPECT_FALSE(IsPuzzleCharacter(c)) << c;
}

// The length sets a starting number, which rare and repeated letters then shift. Each shift is
// made once for the puzzle and not once for each letter: "the quick brown fox jumps" repeats both
// u and o, and still loses only 2, giving 5 + 1 - 2 = 4.
TEST(HangmanRules, AutomaticMissesFollowTheLengthOfThePuzzle) {
  struct Case {
    const char* text;
    int misses;
  } cases[] = {
      {"cat", 10},                                          // up to 5 letters
      {"zoo", 9},                                           // 10, +1 for the z, -2 for the oo
      {"ox", 10},                                           // 10 + 1 clamped
      {"bridges", 8},                                       // 7 letters, none repeated
      {"strength", 6},                                      // 8 letters, one repeat: 8 - 2
      {"abcdefghijklmno", 6},                               // 15 letters, none repeated
      {"the quick brown fox jumps", 4},                     // 21 letters: 5 + 1 (q), -2
      {"a stitch in time saves nine and so on and on", 3},  // over 30 letters
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeAutoMisses(c.text), c.misses) << c.text;
}

TEST(HangmanRules, AClassicPuzzleIsSolvedLetterByLetter) {
  auto hangman = StartGame(HM_CLASSIC);
  HangmanGame& game = hangman->game;
  // The capital K shows that guesses are compared without regard to case, since it is found by a
  // small k.
  SetPuzzle(*hangman, "Kiwi");
  EXPECT_TRUE(game.IsPuzzleOver()) << "a fresh puzzle asks nothing before it is replaced";
  PlayLetters(*hangman, "i");
  EXPECT_FALSE(game.IsPuzzleOver());
  EXPECT_EQ(HangmanBoardLines(game)[0], "_i_i");
  // The game counts as played from its first guess. The same check at the end of the test makes
  // sure that it is not counted a second time when it is solved.
  EXPECT_EQ(hangman->shell.data[0].classicPlayed, 1);
  // A right letter, a miss, and the letter that completes the word.
  PlayLetters(*hangman, "kxw");
  EXPECT_TRUE(game.IsPuzzleSolved());
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.GetNumLettersMissed(), 1);
  EXPECT_EQ(hangman->shell.data[0].classicPlayed, 1);
  EXPECT_EQ(hangman->shell.data[0].classicSolved, 1);
  EXPECT_FALSE(game.PlayLetter('a')) << "no letter is played after the end";
  // Beach: right letter, miss, right letter, solved.
  EXPECT_EQ(hangman->shell.sounds.back(), 3304010);
}

TEST(HangmanRules, GuessingTheSameLetterAgain) {
  struct Case {
    uint8_t allow;
    bool played;
    int misses;
  } cases[] = {{0, false, 0}, {1, true, 1}};
  // With the option off, the repeated p is turned away and costs nothing; with it on, it is played
  // and counts as a miss although the letter is in the word.
  for (const Case& c : cases) {
    HangmanPlayerData options;
    options.allowSameLetter = c.allow;
    auto hangman = StartGame(HM_CLASSIC, 3, options);
    SetPuzzle(*hangman, "pear");
    PlayLetters(*hangman, "p");
    // A second guess of a right letter costs a miss and uncovers nothing new.
    EXPECT_EQ(hangman->game.PlayLetter('p'), c.played);
    EXPECT_EQ(hangman->game.GetNumLettersMissed(), c.misses);
    EXPECT_EQ(HangmanBoardLines(hangman->game)[0], "p___");
  }
}

TEST(HangmanRules, TheLastAllowedMissLosesAndUncoversTheAnswer) {
  HangmanPlayerData options;
  options.numMisses = 2;
  auto hangman = StartGame(HM_CLASSIC, 3, options);
  SetPuzzle(*hangman, "plum");
  // Neither letter is in "plum", so the second one uses up the allowance of 2. The answer is then
  // uncovered, but it does not count as solved.
  PlayLetters(*hangman, "xz");
  EXPECT_TRUE(hangman->game.IsGameOver());
  EXPECT_TRUE(hangman->game.IsPuzzleFinished());
  EXPECT_TRUE(hangman->game.IsBoardFullyRevealed());
  EXPECT_EQ(hangman->shell.sounds.back(), 3304009);
  EXPECT_EQ(hangman->shell.data[0].classicSolved, 0);
}

TEST(HangmanRules, TheSolveCommandCountsNothing) {
  auto hangman = StartGame(HM_CLASSIC);
  SetPuzzle(*hangman, "mango");
  // No letter has been guessed, so the game was never counted as played, and giving up does not
  // add it afterwards.
  hangman->game.Solve();
  EXPECT_TRUE(hangman->game.IsGameOver());
  EXPECT_TRUE(hangman->game.IsBoardFullyRevealed());
  EXPECT_EQ(hangman->shell.data[0].classicPlayed, 0);
  EXPECT_EQ(hangman->shell.data[0].classicSolved, 0);
}

TEST(HangmanRules, ChallengeCarriesItsMissesOverTheRun) {
  auto hangman = StartGame(HM_CHALLENGE);
  HangmanGame& game = hangman->game;
  ASSERT_EQ(game.GetNumMissesTillOver(), 13);
  EXPECT_EQ(game.GetState().challengeTarget, 12);
  std::string seen = game.GetPuzzle();
  int puzzles = 1;
  // Five misses on each puzzle, then the rest of its letters: the third puzzle's misses end it.
  while (!game.IsGameOver()) {
    // Counts the misses made on this puzzle only; the run's total is kept by the game.
    int misses = 0;
    // Letters that are already guessed are passed over, so each one played here is a new miss. The
    // game can end in the middle of this loop, hence the check on each turn.
    for (char c = 'a'; c <= 'z' && misses < 5 && !game.IsGameOver(); ++c)
      if (!game.IsLetterInPuzzle(c) && !game.IsLetterGuessed(c - 'a')) {
        game.PlayLetter(c);
        ++misses;
      }
    for (char c = 'a'; c <= 'z' && !game.IsPuzzleFinished() && !game.IsGameOver(); ++c)
      if (game.IsLetterInPuzzle(c)) game.PlayLetter(c);
    if (game.IsNextPuzzleShown()) {
      hangman->PressNewPuzzleButton();
      ++puzzles;
      // A new puzzle starts with no guessed letters, while the misses made so far stay.
      EXPECT_EQ(game.GetNumLettersGuessed(), 0);
    }
  }
  // 5 + 5 + 3 misses make 13, so the run ends in the third puzzle, before it is solved, and the
  // score stays at 2.
  EXPECT_EQ(puzzles, 3);
  EXPECT_EQ(game.GetNumLettersMissed(), 13);
  EXPECT_EQ(game.GetScore(0), 2);
  EXPECT_EQ(hangman->shell.data[0].challengePlayed, 1);
  EXPECT_EQ(hangman->shell.data[0].challengeHighScore, 2);
  EXPECT_TRUE(game.IsNewGameShown());
}

TEST(HangmanRules, AChallengeRunThatUsesUpItsListIsComplete) {
  auto hangman = StartGame(HM_CHALLENGE);
  HangmanGame& game = hangman->game;
  std::vector<std::string> played;
  while (!game.IsGameOver()) {
    played.push_back(game.GetPuzzle());
    // Plays only letters that the puzzle contains, so no miss can end the run before the list
    // does.
    for (char c = 'a'; c <= 'z' && !game.IsPuzzleFinished(); ++c)
      if (game.IsLetterInPuzzle(c)) game.PlayLetter(c);
    if (game.IsNextPuzzleShown()) hangman->PressNewPuzzleButton();
  }
  std::sort(played.begin(), played.end());
  // Sorting has put equal words next to each other, which std::unique needs in order to find them.
  EXPECT_EQ(std::unique(played.begin(), played.end()), played.end()) << "a word came twice";
  EXPECT_EQ(played.size(), 12u);
  ASSERT_EQ(hangman->shell.messages.size(), 1u);
  EXPECT_EQ(hangman->shell.messages[0].first, "SID_HANGMAN_MSG_CHALLENGEDONE");
  // All 12 puzzles of the run were solved, so its score reaches the challenge target.
  EXPECT_EQ(hangman->shell.data[0].challengeHighScore, 12);
}

TEST(HangmanRules, HeadToHeadCountsATieForBothPlayers) {
  HangmanPlayerData options;
  // A single miss would decide a puzzle, so both players have to guess without an error here.
  options.numMisses = 1;
  auto hangman = StartGame(HM_HEADTOHEAD, 5, options);
  HangmanGame& game = hangman->game;
  EXPECT_TRUE(game.IsNewGameShown());
  hangman->PressNewPuzzleButton();
  // Seat 1 sets a puzzle that seat 0 solves; then seat 0 stumps seat 1.
  ASSERT_TRUE(hangman->display.enterPuzzleOpen);
  // The current player is the one who guesses, not the one who is typing the puzzle.
  EXPECT_EQ(game.GetCurrentPlayer(), 0);
  game.OnPuzzleEntered("pie");
  PlayLetters(*hangman, "pie");
  // The turn passes as soon as the puzzle is solved, before the next one has been asked for.
  EXPECT_EQ(game.GetCurrentPlayer(), 1);
  EXPECT_TRUE(game.IsNextPuzzleShown());
  hangman->PressNewPuzzleButton();
  ASSERT_TRUE(hangman->display.enterPuzzleOpen);
  game.OnPuzzleEntered("rhythm");
  // These five letters are all that "rhythm" contains, the h uncovering two cells, so seat 1
  // solves its puzzle as well and the score is 1 to 1.
  PlayLetters(*hangman, "rhytm");
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.GetScore(0), 1);
  EXPECT_EQ(game.GetScore(1), 1);
  ASSERT_EQ(hangman->shell.messages.size(), 1u);
  EXPECT_EQ(hangman->shell.messages[0].first, "SID_HANGMAN_MSG_TIEGAME");
  for (int seat = 0; seat < 2; ++seat) {
    // This game had two puzzles, one for each player, and is counted at index 0. A tie raises both
    // players' tied counters and neither one's wins.
    EXPECT_EQ(hangman->shell.data[seat].h2hPlayed[0], 1) << seat;
    EXPECT_EQ(hangman->shell.data[seat].h2hTied[0], 1) << seat;
    EXPECT_EQ(hangman->shell.data[seat].h2hWon[0], 0) << seat;
  }
}

TEST(HangmanRules, PuzzleSourcesThatFailEndTheGameWithAMessage) {
  struct Case {
    uint8_t puzzleType;
    const char* message;
  } cases[] = {
      {HM_CATEGORIES, "SID_HANGMAN_MSG_NOLISTS"},
      {HM_PROVERBS, "SID_HANGMAN_MSG_NOPROVERBS"},
      {HM_WORDS, "SID_HANGMAN_MSG_NODICTIONARY"},
  };
  for (const Case& c : cases) {
    // Built by hand instead of with StartGame, because the sources have to be spoiled before the
    // first puzzle is drawn.
    HeadlessHangman hangman(2);
    // Lists whose words never fit the board, no proverbs, a dictionary that cannot be read.
    hangman.source.lists.push_back({"Too long", 1, {"internationalisation"}});
    hangman.source.dictionaryReadable = false;
    HangmanGame game(hangman.shell, hangman.source);
    // Set before the start state is entered, since that is when the puzzle is chosen.
    hangman.shell.data[0].puzzleType = c.puzzleType;
    game.SetVariation(HM_CLASSIC);
    game.ChangeState(HM_STATE_START);
    ASSERT_EQ(hangman.shell.messages.size(), 1u) << c.message;
    EXPECT_EQ(hangman.shell.messages[0].first, c.message);
    EXPECT_TRUE(game.IsGameOver());
    EXPECT_STREQ(game.GetPuzzle(), "");
    // With no puzzle there is nothing to guess, and a letter must be refused instead of counting
    // as a miss.
    EXPECT_FALSE(game.PlayLetter('e'));
  }
}

TEST(HangmanRules, PuzzlesComeFromTheirSources) {
  // A proverb loses its last period and what stands behind it.
  std::vector<std::string> proverbs = {"A stitch in time saves nine", "Haste makes waste",
                                       "Look before you leap"};
  // The game hands out its puzzle already laid out, so the expected proverbs need the same padding
  // before they can be compared.
  for (std::string& proverb : proverbs)
    ASSERT_TRUE(WillTextFit(proverb, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE));
  struct Case {
    uint8_t puzzleType;
    std::vector<std::string> possible;
  } cases[] = {
      {HM_PROVERBS, proverbs},
      {HM_CATEGORIES,
       {"apple", "banana", "cherry", "grape", "lemon", "mango", "melon", "peach", "pear", "plum",
        "kiwi", "orange"}},
  };
  for (const Case& c : cases) {
    // Several seeds, so that the check does not rest on one lucky draw.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      HangmanPlayerData options;
      options.puzzleType = c.puzzleType;
      auto hangman = StartGame(HM_CLASSIC, seed, options);
      const std::string puzzle = hangman->game.GetPuzzle();
      EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), puzzle), c.possible.end())
          << puzzle;
      if (c.puzzleType == HM_CATEGORIES) {
        // The caption is the name of the list that the word was taken from.
        EXPECT_EQ(hangman->game.GetCaption(), "Fruit");
      }
    }
  }
}

// A random word has four letters at least: two- and three-letter words (BY, RE, DO) are no puzzle.
TEST(HangmanRules, ARandomWordHasFourLettersAtLeast) {
  HangmanPlayerData options;
  options.puzzleType = HM_WORDS;
  std::set<std::size_t> lengths;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    auto hangman = StartGame(HM_CLASSIC, seed, options);
    const std::string puzzle = hangman->game.GetPuzzle();
    EXPECT_GE(puzzle.size(), 4u) << puzzle;
    EXPECT_LE(puzzle.size(), 15u) << puzzle;
    lengths.insert(puzzle.size());
  }
  // Guards against a choice that keeps to a few lengths: over the 60 seeds at least six different
  // ones must turn up.
  EXPECT_GT(lengths.size(), 5u);
}

TEST(HangmanRules, StatisticsCountAPuzzleOnlyOnceItsFirstLetterIsGuessed) {
  auto hangman = StartGame(HM_CLASSIC);
  // Two puzzles are asked for in a row without a guess, so neither may be counted or cause the
  // player to be saved.
  hangman->PressNewPuzzleButton();
  hangman->PressNewPuzzleButton();
  EXPECT_EQ(hangman->shell.data[0].classicPlayed, 0);
  EXPECT_EQ(hangman->shell.saves[0], 0);
}

}  // namespace
