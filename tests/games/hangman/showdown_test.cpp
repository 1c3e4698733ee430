/*
 * Plays Hangman's Showdown variation without a window and checks scoring, turn order, bonus
 * letters, round rotation and final standings. Many tests start from a hand-made state: a started
 * game's state is saved, edited, passed through the byte format and restored, so the test and not
 * the random draw picks the puzzle, the seat on turn and the bonus letters. After each letter the
 * game's script must run until it waits again before the score or the turn is read. The longer
 * tests start from a seed and loop over those waits, with a guard count that turns an endless game
 * into a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "games/hangman/model/hangai.h"
#include "games/hangman/model/hanggame.h"
#include "tests/games/hangman/hangman_fixture.h"

namespace {

using hangmantest::StartGame;

// Bonus letters that no test puzzle below holds, but for the chance to solve.
struct Bonus {
  // The order of the fields matters: RoundAt copies them to bonusLetters in this order, and a
  // braced list such as {'q', 'e', 'j', 'x', 'z'} fills them by position.
  char extra = 'q', solve = 'e', secret = 'j', lose1 = 'x', lose2 = 'z';
};

// A Showdown round in progress on the puzzle, seat `seat` on turn, as a restored game resumes it.
std::unique_ptr<HeadlessHangman> RoundAt(const char* puzzle, int seat, Bonus bonus = {},
                                         int doubleCell = 59, bool computers = false) {
  auto hangman = StartGame(HM_SHOW);
  // With seats 1 and 2 human, a test plays their letters too and can follow the turn from letter
  // to letter.
  hangman->shell.human[1] = hangman->shell.human[2] = !computers;
  HangmanSaveState s = hangman->game.SaveState();
  // strcpy writes no further than the terminator, so without this the end of a longer earlier
  // puzzle would stay in the cells behind it.
  std::memset(s.puzzle, 0, sizeof s.puzzle);
  std::strcpy(s.puzzle, puzzle);
  s.puzzleOver = 0;
  s.round = 1;
  s.firstPlayer = 0;
  s.currentPlayer = static_cast<uint8_t>(seat);
  // The default, 59, is the last cell and lies past the end of the puzzles used here, so no letter
  // earns the double bonus unless a test names another cell.
  s.doubleBonusCell = static_cast<uint8_t>(doubleCell);
  const char letters[] = {bonus.extra, bonus.solve, bonus.secret, bonus.lose1, bonus.lose2};
  // Letters are stored as 0 to 25: 'q' becomes 16 and 'e' becomes 4.
  for (int i = 0; i < HM_NUM_BONUS_LETTERS; ++i) s.bonusLetters[i] = letters[i] - 'a';
  uint8_t bytes[HANGMAN_SAVE_STATE_SIZE];
  WriteHangmanSaveState(s, bytes);
  // The trip through the bytes puts the edited state through the reader's checks. A puzzle not
  // laid out on the board's lines, or two equal bonus letters, is reported here with the puzzle's
  // text.
  EXPECT_TRUE(ReadHangmanSaveState(bytes, sizeof bytes, &s)) << puzzle;
  hangman->game.RestoreState(s);
  // The display is rebuilt from the restored state, so this comes after RestoreState and before
  // the script runs on to wait for a letter.
  hangman->game.RestoreDisplay();
  hangman->RunUntilWaiting();
  return hangman;
}

// A refused letter ends this helper before the script runs, but not the calling test, because
// ASSERT_TRUE returns only from the function it stands in.
void Play(HeadlessHangman& hangman, char letter) {
  ASSERT_TRUE(hangman.Play(letter)) << letter;
  hangman.RunUntilWaiting();
}

TEST(HangmanShowdown, LettersAreWorthTheirValues) {
  const std::string tens = "acdehilnorst", thirties = "bfgkmpuvwy", fifties = "jqxz";
  for (char c = 'a'; c <= 'z'; ++c) {
    int expected = tens.find(c) != std::string::npos       ? 10
                   : thirties.find(c) != std::string::npos ? 30
                                                           : 50;
    EXPECT_EQ(HangmanLetterValue(c - 'a'), expected) << c;
    // Exactly one of the two sides must be true, which proves that the three strings cover the
    // alphabet. A letter missing from all of them would get 50 as its expected value above, yet
    // not be found among the fifties, and fail here.
    EXPECT_NE(fifties.find(c) != std::string::npos, expected != 50) << c;
  }
  // Each occurrence counts: three a's of banana for seat 0, its one b for seat 1.
  auto hangman = RoundAt("banana", 0);
  Play(*hangman, 'a');
  EXPECT_EQ(hangman->game.GetScore(0), 30);
  // The 'a' passed the turn, so these 30 points go to seat 1 while seat 0 keeps its own 30.
  Play(*hangman, 'b');
  EXPECT_EQ(hangman->game.GetScore(1), 30);
}

TEST(HangmanShowdown, TheFourthMissWipesTheRoundScore) {
  auto hangman = RoundAt("banana", 0);
  HangmanGame& game = hangman->game;
  // Every letter passes the turn: seat 0 scores, then each seat misses in turn.
  Play(*hangman, 'b');
  Play(*hangman, 'c');
  Play(*hangman, 'd');
  // Twelve letters, three for each of the four rounds of turns. None is in "banana", and the bonus
  // letters q, e, j, x and z are left out because they could change the turn or the score.
  const char misses[] = "fghiklmoprst";
  for (int miss = 1; miss <= 4; ++miss) {
    ASSERT_EQ(game.GetCurrentPlayer(), 0);
    Play(*hangman, misses[3 * (miss - 1)]);
    EXPECT_EQ(game.GetScore(0), miss < 4 ? 30 : 0) << miss;
    // The fourth miss sets the count back to 0 together with the score, so the stored count runs
    // 1, 2, 3, 0.
    EXPECT_EQ(game.GetState().showdownMisses[0], miss < 4 ? miss : 0) << miss;
    Play(*hangman, misses[3 * (miss - 1) + 1]);
    Play(*hangman, misses[3 * (miss - 1) + 2]);
  }
}

TEST(HangmanShowdown, BonusLettersChangeTheTurnAndTheScore) {
  struct Case {
    const char* name;
    char letter;
    int seatAfter;    // who is on turn next
    int scoreChange;  // of seat 0
    bool loseMarked;  // seat 0 loses its next turn
  } cases[] = {
      {"extra turn", 'q', 0, 0, false},
      {"lose turn", 'x', 1, 0, true},
      {"second lose turn", 'z', 1, 0, true},
      {"secret letter (a miss)", 'j', 1, 30, false},
  };
  for (const Case& c : cases) {
    auto hangman = RoundAt("banana bread", 0);
    Play(*hangman, c.letter);
    EXPECT_EQ(hangman->game.GetCurrentPlayer(), c.seatAfter) << c.name;
    EXPECT_EQ(hangman->game.GetScore(0), c.scoreChange) << c.name;
    // The flag is set when the letter is played and stays set until the seat's turn comes round,
    // which the sequence after this loop follows.
    EXPECT_EQ(hangman->game.GetState().loseNextTurn[0] != 0, c.loseMarked) << c.name;
    EXPECT_EQ(hangman->display.notices.size(), 1u) << c.name;
  }
  // A seat that lost its turn is skipped once, and plays again the round after.
  auto hangman = RoundAt("banana bread", 0);
  Play(*hangman, 'x');
  Play(*hangman, 'c');
  EXPECT_EQ(hangman->game.GetCurrentPlayer(), 2);
  // Seat 2's letter would hand the turn to seat 0. Its flag is used up instead and seat 1 plays,
  // so g and h then bring the turn from 1 over 2 to 0.
  Play(*hangman, 'f');
  EXPECT_EQ(hangman->game.GetCurrentPlayer(), 1) << "seat 0's lost turn passes to seat 1";
  EXPECT_EQ(hangman->game.GetState().loseNextTurn[0], 0);
  Play(*hangman, 'g');
  Play(*hangman, 'h');
  EXPECT_EQ(hangman->game.GetCurrentPlayer(), 0);
}

// A cell is an index into the puzzle's text, blanks included. The bonus is the letter's value once
// more, however often the letter occurs: b at cell 0 gives 2 * 30 for the two b's plus 30, which
// is 90.
TEST(HangmanShowdown, TheDoubleBonusCellPaysItsLetterOnceAndNeverOnABlank) {
  struct Case {
    int cell;
    char letter;
    int score;
  } cases[] = {
      {0, 'b', 60 + 30},  // "banana bread": cell 0 is the b of banana, two b's
      {1, 'a', 40 + 10},  // four a's
      {6, 'a', 40},       // the blank never pays
      {12, 'd', 10},      // past the end of the puzzle
      {0, 'a', 40},       // another letter's cell
  };
  for (const Case& c : cases) {
    auto hangman = RoundAt("banana bread", 0, {}, c.cell);
    Play(*hangman, c.letter);
    EXPECT_EQ(hangman->game.GetScore(0), c.score) << c.cell << c.letter;
  }
}

TEST(HangmanShowdown, TheChanceToSolveIsOfferedUnlessTheLetterEndsThePuzzle) {
  struct Case {
    const char* attempt;  // null: no dialog expected
    int score;
    bool solved;
    bool loseNextTurn;
  } cases[] = {
      {"peel", 100 + 20, true, false},
      {"pexl", 20, false, true},
  };
  for (const Case& c : cases) {
    auto hangman = RoundAt("peel", 0);
    Play(*hangman, 'e');
    ASSERT_TRUE(hangman->display.guessPuzzleOpen) << c.attempt;
    // The letter e has already paid 2 * 10 before the dialog opens. A right answer adds 100 for
    // 120 in all, while a wrong one keeps the 20 and costs the next turn.
    hangman->game.CheckSolveAttempt(true, c.attempt);
    hangman->RunUntilWaiting();
    EXPECT_FALSE(hangman->display.guessPuzzleOpen);
    EXPECT_EQ(hangman->game.IsPuzzleSolved(), c.solved) << c.attempt;
    // The sum of both scores is compared, so the check holds whether or not the end of the puzzle
    // has moved the round score into the total.
    EXPECT_EQ(hangman->game.GetState().totalScore[0] + hangman->game.GetScore(0), c.score);
    EXPECT_EQ(hangman->game.GetState().loseNextTurn[0] != 0, c.loseNextTurn) << c.attempt;
  }
  // Giving up costs nothing; a chance letter that completes the puzzle offers nothing.
  auto hangman = RoundAt("peel", 0);
  Play(*hangman, 'e');
  hangman->game.CheckSolveAttempt(false, "");
  hangman->RunUntilWaiting();
  EXPECT_EQ(hangman->game.GetCurrentPlayer(), 1);
  EXPECT_EQ(hangman->game.GetState().loseNextTurn[0], 0);
  auto last = RoundAt("eel", 0, {'q', 'e', 'j', 'x', 'z'});
  // The l goes first so that e is the one letter left. Playing it finishes "eel", and there is
  // nothing left to solve.
  Play(*last, 'l');
  Play(*last, 'e');
  EXPECT_FALSE(last->display.guessPuzzleOpen);
  EXPECT_TRUE(last->game.IsPuzzleFinished());
}

TEST(HangmanShowdown, BonusLettersAreDifferentAndTheChanceToSolveIsInThePuzzle) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    auto hangman = StartGame(HM_SHOW, seed);
    hangman->PressNewPuzzleButton();
    hangman->RunUntilWaiting();
    const HangmanSaveState& s = hangman->game.GetState();
    // A set drops duplicates, so a size of five means that the five letters all differ.
    std::set<int> letters(s.bonusLetters, s.bonusLetters + HM_NUM_BONUS_LETTERS);
    EXPECT_EQ(letters.size(), 5u) << seed;
    EXPECT_TRUE(hangman->game.IsLetterInPuzzle(
        static_cast<char>('a' + s.bonusLetters[HM_BONUS_CHANCE_TO_SOLVE])))
        << seed << " " << s.puzzle;
    EXPECT_LT(s.doubleBonusCell, HM_NUM_CELLS);
  }
  // A puzzle of one letter leaves that letter for the chance to solve.
  auto single = RoundAt("aaa", 0);
  for (int draw = 0; draw < 20; ++draw) {
    // Drawing again on the same puzzle shows that the result does not hang on one lucky draw:
    // letter 0, the a, must stay with the chance to solve each time.
    single->game.ChooseBonusLetters();
    EXPECT_EQ(single->game.GetBonusLetter(HM_BONUS_CHANCE_TO_SOLVE), 0) << draw;
  }
}

TEST(HangmanShowdown, RoundKindsAndStartingSeatsRotate) {
  // P, P+1, P+2 for rounds 1 to 3; then shifted by one every three rounds, again from round 10.
  const int expected[15] = {0, 1, 2, 1, 2, 0, 2, 0, 1, 0, 1, 2, 1, 2, 0};
  // A different first seat shifts the whole table. For round 5 and first seat 2 the entry is 2,
  // and (2 + 2) % 3 gives seat 1.
  for (int first = 0; first < 3; ++first)
    for (int round = 1; round <= 15; ++round)
      EXPECT_EQ(ShowdownStartingSeat(round, first), (expected[round - 1] + first) % 3)
          << round << " " << first;

  HangmanPlayerData options;
  // Six rounds show each of the three round kinds twice, and the second three start one seat
  // further on.
  options.numRounds = 6;
  auto hangman = StartGame(HM_SHOW, 11, options);
  hangman->shell.human[1] = hangman->shell.human[2] = false;
  HangmanGame& game = hangman->game;
  hangman->PressNewPuzzleButton();
  // Read once the first puzzle is up, as the seat from which the starts of all six rounds are
  // worked out.
  const int first = game.GetState().firstPlayer;
  const int32_t pictures[3] = {5228, 5229, 5230};
  for (int round = 1; round <= 6; ++round) {
    EXPECT_EQ(game.GetState().round, round);
    EXPECT_EQ(hangman->display.roomPicture, pictures[(round - 1) % 3]) << round;
    EXPECT_EQ(game.GetCurrentPlayer(), ShowdownStartingSeat(round, first)) << round;
    if (round % 3 == 1) {
      EXPECT_EQ(game.GetRoundKindName(), "Fruit");
    } else if (round % 3 == 2) {
      EXPECT_EQ(game.GetRoundKindName(), "SID_HANGMAN_PROVERB");
    } else {
      EXPECT_EQ(game.GetRoundKindName(), "SID_HANGMAN_RANDOMWORD");
      EXPECT_GE(std::strlen(game.GetPuzzle()), 7u);
      EXPECT_TRUE(game.IsDictionaryWord());
    }
    // Seat 0 plays by the computer player's choice too, and solves when it may.
    for (int guard = 0; guard < 200 && !game.IsPuzzleFinished(); ++guard) {
      hangman->RunUntilWaiting();
      // The offer is declined, so the round goes on by letters. The next check then lets a letter
      // be played only when the script waits and no other state is pending.
      if (hangman->display.guessPuzzleOpen) game.CheckSolveAttempt(false, "");
      if (game.GetScriptState() == HM_STATE_WAIT && game.GetPendingState() < 0 &&
          !game.IsPuzzleFinished())
        game.PlayLetter(static_cast<char>('a' + game.ChooseComputerLetter()));
    }
    ASSERT_TRUE(game.IsPuzzleFinished()) << round;
    // No press after round 6, as the game has no further puzzle.
    if (round < 6) hangman->PressNewPuzzleButton();
  }
}

// Equal totals keep the order of the seats, so {10, 30, 30} is listed as 1, 2, 0. The leader is -1
// when the top total is shared, even if the third seat is behind.
TEST(HangmanShowdown, TheFinalScoreListsTheSeatsByTotalAndFindsTheLeader) {
  struct Case {
    int totals[3];
    int order[3];
    int leader;
  } cases[] = {
      {{30, 30, 10}, {0, 1, 2}, -1}, {{10, 20, 30}, {2, 1, 0}, 2}, {{10, 30, 30}, {1, 2, 0}, -1},
      {{0, 0, 0}, {0, 1, 2}, -1},    {{5, 0, 0}, {0, 1, 2}, 0},
  };
  for (const Case& c : cases) {
    auto hangman = RoundAt("pear", 0);
    HangmanSaveState s = hangman->game.SaveState();
    std::copy(c.totals, c.totals + 3, s.totalScore);
    hangman->game.RestoreState(s);
    int order[3];
    hangman->game.GetFinalScoreOrder(order);
    // Copied into vectors because == on plain arrays would not compare their elements.
    EXPECT_EQ(std::vector<int>(order, order + 3), std::vector<int>(c.order, c.order + 3));
    EXPECT_EQ(hangman->game.FindUniqueLeader(), c.leader);
  }
}

TEST(HangmanShowdown, TotalsOfNoneAreATieForEveryHumanSeat) {
  auto hangman = RoundAt("pear", 0);
  hangman->shell.human[2] = false;
  hangman->game.RecordShowdownStatistics();
  EXPECT_EQ(hangman->shell.data[0].showdownTied[0], 1);
  EXPECT_EQ(hangman->shell.data[1].showdownTied[0], 1);
  EXPECT_EQ(hangman->shell.data[2].showdownTied[0], 0) << "a computer seat keeps no statistics";
  EXPECT_EQ(hangman->shell.data[0].showdownWon[0], 0);
}

TEST(HangmanShowdown, ASeededGameOfTwoExpertComputersPlaysFifteenRounds) {
  HangmanPlayerData options;
  options.numRounds = 15;
  options.skill = HM_EXPERT;
  auto hangman = StartGame(HM_SHOW, 2026, options);
  hangman->shell.human[1] = hangman->shell.human[2] = false;
  HangmanGame& game = hangman->game;
  EXPECT_TRUE(game.IsNewGameShown()) << "the room's first start waits for the button";
  hangman->PressNewPuzzleButton();
  int letters = 0;
  // Each pass runs the script to its next stop and answers just one thing: the solve dialog, the
  // button for the next puzzle, or a letter for the seat on turn.
  for (int guard = 0; guard < 20000 && !hangman->display.finalScoreOpen; ++guard) {
    hangman->RunUntilWaiting();
    if (hangman->display.guessPuzzleOpen) {
      // The human seat answers its chance to solve with the answer.
      game.CheckSolveAttempt(true, game.GetPuzzle());
    } else if (game.IsNextPuzzleShown()) {
      hangman->PressNewPuzzleButton();
    } else if (game.GetScriptState() == HM_STATE_WAIT && game.GetPendingState() < 0) {
      ASSERT_TRUE(game.PlayLetter(static_cast<char>('a' + game.ChooseComputerLetter())));
      ++letters;
    }
  }
  ASSERT_TRUE(hangman->display.finalScoreOpen);
  EXPECT_EQ(game.GetState().round, 15);
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_GT(letters, 15);
  const HangmanSaveState& s = game.GetState();
  EXPECT_GT(s.totalScore[0] + s.totalScore[1] + s.totalScore[2], 0);
  EXPECT_EQ(hangman->shell.data[0].showdownPlayed[4], 1);
  const int won = hangman->shell.data[0].showdownWon[4];
  const int tied = hangman->shell.data[0].showdownTied[4];
  // Seat 0 may also lose, so both counts can be 0, but one game cannot be counted as won and tied
  // at once.
  EXPECT_LE(won + tied, 1);
  // This is the first game counted in slot 4, so its total is the high score whatever the result.
  EXPECT_EQ(hangman->shell.data[0].showdownHighScore[4], s.totalScore[0]);
  game.CloseFinalScore();
  hangman->RunUntilWaiting();
  EXPECT_TRUE(game.IsNewGameShown());
  EXPECT_TRUE(game.IsPuzzleOver());
}

}  // namespace
