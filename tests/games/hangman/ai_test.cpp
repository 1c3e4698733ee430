#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/hangman/model/hangai.h"
#include "games/hangman/model/hanggame.h"
#include "tests/games/hangman/hangman_fixture.h"

namespace {

// A Showdown game whose puzzle has the guessed letters shown, played at the skill.
struct Prepared {
  Prepared(const char* puzzle, const char* guessed, int skill, int puzzleType = HM_PROVERBS,
           uint32_t seed = 9) {
    hangman = hangmantest::StartGame(HM_SHOW, seed);
    HangmanSaveState s = hangman->game.SaveState();
    std::memset(s.puzzle, 0, sizeof s.puzzle);
    std::strcpy(s.puzzle, puzzle);
    for (const char* c = guessed; *c; ++c) s.guessed[*c - 'a'] = 1;
    s.options.skill = skill;
    s.options.puzzleType = static_cast<uint8_t>(puzzleType);
    s.currentPlayer = 1;
    hangman->game.RestoreState(s);
    ai = std::make_unique<HangmanAI>(hangman->game);
    ai->Analyse();
  }
  char Choose() { return static_cast<char>('a' + ai->ChooseLetter()); }

  std::unique_ptr<HeadlessHangman> hangman;
  std::unique_ptr<HangmanAI> ai;
};

TEST(HangmanAI, OpensByLevel) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    EXPECT_EQ(Prepared("a stitch in time", "", HM_EXPERT, HM_PROVERBS, seed).Choose(), 'e');
    const char opener =
        Prepared("a stitch in time", "", HM_INTERMEDIATE, HM_PROVERBS, seed).Choose();
    EXPECT_NE(std::strchr("rstlne", opener), nullptr) << opener;
    const char any = Prepared("a stitch in time", "", HM_BEGINNER, HM_PROVERBS, seed).Choose();
    EXPECT_TRUE(any >= 'a' && any <= 'z');
  }
  // An opener already guessed (a miss of another seat) gives way to the next rule.
  EXPECT_NE(Prepared("a stitch in time", "e", HM_EXPERT).Choose(), 'e');
}

TEST(HangmanAI, WordRulesPickTheLetterTheyPointAt) {
  struct Case {
    const char* puzzle;
    const char* guessed;
    char letter;
    const char* rule;
  } cases[] = {
      {"i am here", "m", 'a', "a one-letter word: a"},
      {"i am here", "ma", 'i', "a one-letter word: i once a is guessed"},
      {"of the hills", "o", 'f', "o_ is of"},
      {"on the hills", "of", 'n', "o_ is on once f is guessed"},
      {"the cat sat", "th", 'e', "th_ is the"},
      {"can't", "cn", 's', "a last letter after an apostrophe: s"},
      {"can't", "cns", 't', "then t"},
      {"you're right", "yoight", 'r', "two letters after an apostrophe: r"},
      {"nimbus", "nmbs", 'e', "no vowel shown: e first"},
      {"nimbus", "nmbsea", 'o', "then a, o, i, u in that order"},
      {"nimbus", "nmbseao", 'i', "vowel order"},
      {"running", "run", 'i', "the tail fits -ing"},
      {"quiet", "qe", 'u', "a q wants its u"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Prepared(c.puzzle, c.guessed, HM_BEGINNER).Choose(), c.letter) << c.rule;
}

TEST(HangmanAI, OneMissingLetterIsTakenFromTheWord) {
  // The computer knows the hidden letter of a word of four or more with one blank.
  EXPECT_EQ(Prepared("plankton boats", "plankbts", HM_BEGINNER).Choose(), 'o');
  // With one blank left in the whole puzzle it is ready and plays the missing letter.
  Prepared last("quiz", "qiz", HM_BEGINNER);
  EXPECT_EQ(last.Choose(), 'u');
  EXPECT_TRUE(last.hangman->game.GetState().readyToSolve[1]);
}

TEST(HangmanAI, ReadyToSolveThresholdsFollowTheLevel) {
  // Twenty letters, each guessed letter shows two: 10 points of percent per letter.
  struct Case {
    int skill;
    const char* guessed;
    bool ready;
  } cases[] = {
      {HM_EXPERT, "abcdef", false},         {HM_EXPERT, "abcdefg", true},
      {HM_INTERMEDIATE, "abcdefgh", false}, {HM_INTERMEDIATE, "abcdefghi", true},
      {HM_BEGINNER, "abcdefghi", false},
  };
  for (const Case& c : cases) {
    Prepared p("abcdefghij abcdefghij", c.guessed, c.skill);
    EXPECT_EQ(p.ai->UpdateReadyToSolve(), c.ready) << c.skill << " " << c.guessed;
  }
  // Once ready, a seat stays ready for the rest of the puzzle and plays the best letter.
  Prepared p("jazz band", "d", HM_EXPERT);
  p.hangman->game.MarkReadyToSolve(1);
  p.ai->Analyse();
  EXPECT_EQ(p.Choose(), 'z') << "two z's at 50 beat the a's and the j";
}

TEST(HangmanAI, AReadySeatSolvesAtItsChance) {
  Prepared p("quiz", "qiz", HM_BEGINNER);
  p.ai->DecideSolveAttempt();
  EXPECT_TRUE(p.ai->HasSolved());
  EXPECT_TRUE(p.hangman->game.IsPuzzleSolved());
  EXPECT_EQ(p.hangman->game.GetScore(1), 100);
  // Far from ready, an expert does not try.
  Prepared q("a stitch in time saves nine", "a", HM_EXPERT);
  q.ai->DecideSolveAttempt();
  EXPECT_FALSE(q.hangman->game.IsPuzzleSolved());
  EXPECT_EQ(q.hangman->game.GetState().loseNextTurn[1], 0);
}

TEST(HangmanAI, NeverChoosesAGuessedLetter) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    for (int skill = HM_BEGINNER; skill <= HM_EXPERT; ++skill) {
      Prepared p("don't count your chickens", "", skill, HM_CATEGORIES, seed);
      HangmanGame& game = p.hangman->game;
      while (!game.IsPuzzleSolved()) {
        p.ai->Analyse();
        const int letter = p.ai->ChooseLetter();
        ASSERT_FALSE(game.IsLetterGuessed(letter)) << seed << " " << skill;
        HangmanSaveState s = game.SaveState();
        s.guessed[letter] = 1;
        game.RestoreState(s);
      }
    }
  }
}

}  // namespace
