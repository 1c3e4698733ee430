/*
 * Tests the rules of the anagrams game without room or display: which words a puzzle gets, how
 * typed keys score, how the clock runs out and how a round enters the statistics. Word search
 * tests call FindSubWords with small word files and a TestHost, whose random numbers come from a
 * seed or a prepared list of answers. Typing, clock and statistics tests build a round with
 * RoundOn, bypassing the random choice, set the fields a case needs and call the round's methods.
 * RoundOn leaves the clock running and the game open, the state in which keys are taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "games/anagrams/model/anagramsrules.h"
#include "tests/games/anagrams/anagrams_test_host.h"

namespace {

using anagramstest::TestHost;
using anagramstest::WordFile;

// Copies the texts of the used slots in bar order, so tests can compare order as well as content.
std::vector<std::string> BarWords(const AnagramsBar& bar) {
  std::vector<std::string> words;
  for (int32_t i = 0; i < bar.numWords; ++i) words.push_back(bar.slots[i].text);
  return words;
}

TEST(AnagramsTarget, IsTheCeilingOfTheSinglePrecisionFraction) {
  struct Case {
    int32_t total;
    int32_t easy, medium, difficult;
  };
  // A single precision fraction can lie just above its decimal value. 0.8f is about 0.800000012,
  // so 30 points give slightly more than 24 and the target is 25, not 24; 100 points give 34, 56
  // and 81 the same way. Rounding the product to single precision before the ceiling would lose
  // this.
  const Case cases[] = {{30, 10, 17, 25}, {20, 7, 12, 17}, {100, 34, 56, 81}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(AnagramsTarget(c.total, ANAGRAMS_EASY_FRACTION), c.easy) << c.total;
    EXPECT_EQ(AnagramsTarget(c.total, ANAGRAMS_MEDIUM_FRACTION), c.medium) << c.total;
    EXPECT_EQ(AnagramsTarget(c.total, ANAGRAMS_DIFFICULT_FRACTION), c.difficult) << c.total;
  }
}

TEST(AnagramsDifficulty, FollowsTheFractionsBounds) {
  EXPECT_EQ(AnagramsDifficulty(0.33f), 0);
  // Fractions need not match exactly: 0.34 still counts as easy and 0.57 as medium.
  EXPECT_EQ(AnagramsDifficulty(0.34f), 0);
  EXPECT_EQ(AnagramsDifficulty(0.55f), 1);
  EXPECT_EQ(AnagramsDifficulty(0.57f), 1);
  EXPECT_EQ(AnagramsDifficulty(0.8f), 2);
}

TEST(FindSubWords, TakesEveryCommonWordTheLettersSpellOnce) {
  // "banana" letters: a a a b n n. "nab" fits, "naan" fits (two a, two n), "bananas" is too
  // long, "abba" needs two b.
  const AnagramsWordFile common =
      WordFile({"nab", "ban", "abba", "naan", "ann", "bah", "banana", "anna"});
  TestHost host;
  AnagramsBar bar;
  const int32_t letters = FindSubWords("banana", common, AnagramsWordFile(), true, host, &bar);
  // The bar runs by word length, and in the given order within a length: "ann" comes before "naan"
  // although it was listed after it. "abba" and "bah" are missing, as there is one b and no h.
  EXPECT_EQ(BarWords(bar),
            (std::vector<std::string>{"nab", "ban", "ann", "naan", "anna", "banana"}));
  // The return value is the number of letters on the bar, 23 here, which the limit on obscure
  // words is reckoned from.
  EXPECT_EQ(letters, 3 + 3 + 3 + 4 + 4 + 6);
  for (int32_t i = 0; i < bar.numWords; ++i) EXPECT_EQ(bar.slots[i].kind, WORD_HIDDEN);
}

TEST(FindSubWords, NeverOverflowsTheBarOrTakesAWordTwice) {
  std::vector<std::string> words;
  for (const char* w : {"ate",  "eat",  "tea",  "eta",   "tae",   "sat",   "set",    "tee",
                        "see",  "sea",  "tes",  "ease",  "east",  "eats",  "seat",   "teas",
                        "sate", "seta", "etas", "tease", "setae", "eases", "teases", "seated"})
    words.push_back(w);
  // Of the 24 words above, 23 can be spelled from "teases" ("seated" needs a d), more than the 20
  // slots; this repeated "eat" tries the duplicate check as well.
  words.push_back("eat");
  const AnagramsWordFile common = WordFile(words);
  TestHost host;
  AnagramsBar bar;
  FindSubWords("teases", common, AnagramsWordFile(), false, host, &bar);
  EXPECT_EQ(bar.numWords, ANAGRAMS_MAX_WORDS);
  const std::vector<std::string> found = BarWords(bar);
  // A set drops repeats, so equal sizes mean that no word stands on the bar twice.
  EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
}

TEST(FindSubWords, AFullBarTakesNoObscureWord) {
  std::vector<std::string> common;
  for (const char* w :
       {"ate", "eat",  "tea",  "eta",  "tae",  "sat",  "set",  "tee",  "see",  "sea",
        "tes", "ease", "east", "eats", "seat", "teas", "sate", "seta", "etas", "teases"})
    common.push_back(w);
  const AnagramsWordFile obscure = WordFile({"ess", "tass", "setts"});
  // With 20 common words the bar is full. With 19 one slot is still free, and even then no obscure
  // word is expected, though "ess" and "tass" could be spelled.
  for (int32_t keep : {19, 20}) {
    // Takes words from the end of the list, so "teases" stays in and 19 leaves out just "ate".
    std::vector<std::string> some(common.end() - keep, common.end());
    const AnagramsWordFile file = WordFile(some);
    TestHost host;
    AnagramsBar bar;
    FindSubWords("teases", file, obscure, true, host, &bar);
    EXPECT_EQ(bar.numWords, keep);
    for (const std::string& word : BarWords(bar))
      EXPECT_TRUE(std::find(common.begin(), common.end(), word) != common.end()) << word;
  }
}

// The obscure words never take the bar's letters above the common letters divided by 0.6.
TEST(FindSubWords, ObscureWordsKeepWithinTheLetterLimit) {
  const AnagramsWordFile common = WordFile({"tan", "ant", "plan", "plant", "planet"});
  const AnagramsWordFile obscure = WordFile(
      {"pelt", "neap", "tael", "lept", "pean", "nap", "pat", "tap", "apt", "lat", "alp", "pal"});
  const int32_t commonLetters = 3 + 3 + 4 + 5 + 6;
  // 21 / 0.6 = 35, which leaves 14 letters for obscure words beside the 21 common ones.
  const int32_t limit = int32_t(commonLetters / 0.6);
  int32_t sawObscure = 0;
  // The choice of obscure words is random, so the limit is checked over 200 seeds; a single one
  // might happen to stay well below it.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    TestHost host(seed);
    AnagramsBar bar;
    const int32_t letters = FindSubWords("planet", common, obscure, true, host, &bar);
    ASSERT_LE(letters, limit) << seed;
    // Counts the letters again from the bar itself, so the returned number cannot drift from what
    // was really added.
    int32_t counted = 0;
    for (const std::string& word : BarWords(bar)) counted += int32_t(word.size());
    EXPECT_EQ(counted, letters);
    sawObscure += bar.numWords > 5 ? 1 : 0;
    // The common words come first, in file order.
    EXPECT_EQ(std::string(bar.slots[4].text), "planet");
  }
  // Guards the loop from passing for nothing: the limit would hold trivially if obscure words were
  // hardly ever taken.
  EXPECT_GT(sawObscure, 100);
  // Switched off, none is taken.
  TestHost host;
  AnagramsBar bar;
  FindSubWords("planet", common, obscure, false, host, &bar);
  EXPECT_EQ(bar.numWords, 5);
}

// With one common word of six letters the bar may take ten letters, so only obscure words of
// three or four letters fit; when the obscure file offers only longer ones the search ends at
// once, whatever the random numbers.
TEST(FindSubWords, EndsWhenNoWordOfALengthThatFitsIsLeft) {
  const AnagramsWordFile common = WordFile({"planet"});
  const AnagramsWordFile obscure = WordFile({"plane", "panel", "plate"});
  TestHost host;
  // A long list of prepared answers, all zero. What remains of it afterwards tells how many random
  // numbers were drawn.
  host.answers.assign(100000, 0);
  AnagramsBar bar;
  EXPECT_EQ(FindSubWords("planet", common, obscure, true, host, &bar), 6);
  EXPECT_EQ(bar.numWords, 1);
  // Fewer than ten answers were used, so the search gave up because no length fits and not by
  // drawing until it happened to stop.
  EXPECT_GT(host.answers.size(), 99990u);

  // A generator that never gives the search its one-in-twenty stop still ends it: every draw
  // takes a word, until the letters run out.
  const AnagramsWordFile plenty =
      WordFile({"pelt", "neap", "tael", "lept", "pean", "nap", "pat", "tap", "apt", "lat"});
  const AnagramsWordFile base = WordFile({"tan", "ant", "plan", "plant", "planet"});
  TestHost stubborn;
  stubborn.answers.assign(100000, 7);
  AnagramsBar full;
  EXPECT_LE(FindSubWords("planet", base, plenty, true, stubborn, &full), int32_t(21 / 0.6));
  EXPECT_GT(full.numWords, 5);
}

// Builds a round with known letters and words in place of PickPuzzle's random choice. The words go
// in first, since the total and then the target are worked out from the bar.
AnagramsRound RoundOn(const char* scrambled, const std::vector<std::string>& words) {
  AnagramsRound round;
  for (const std::string& word : words) round.bar.Add(word.data(), int32_t(word.size()));
  // Copies six letters without a terminator; the seventh byte keeps the zero of a fresh round,
  // which the string comparisons rely on.
  std::memcpy(round.letters.scrambled, scrambled, 6);
  round.letters.Refill();
  round.total = round.bar.TotalPoints();
  round.target = AnagramsTarget(round.total, round.options.winFraction);
  round.gameOver = false;
  round.clockRunning = true;
  return round;
}

// Sends one character after another through HandleChar and ignores the results; a '\r' in the
// string is code 13 and acts as Enter.
void Type(AnagramsRound& round, const char* keys) {
  for (const char* k = keys; *k; ++k) round.HandleChar(*k);
}

TEST(AnagramsTyping, LettersComeFromThePoolOnlyAsOftenAsTheyStandThere) {
  AnagramsRound round = RoundOn("lloyal", {"ally", "loyal"});
  EXPECT_EQ(round.HandleChar('L'), AnagramsKeyResult::kTyped);
  EXPECT_EQ(round.HandleChar('l'), AnagramsKeyResult::kTyped);
  EXPECT_EQ(round.HandleChar('l'), AnagramsKeyResult::kTyped);
  // A fourth l is not among the six.
  EXPECT_EQ(round.HandleChar('l'), AnagramsKeyResult::kIgnored);
  EXPECT_EQ(round.HandleChar('z'), AnagramsKeyResult::kIgnored);
  EXPECT_STREQ(round.letters.typed, "lll");
  // Typed letters leave blanks where they stood, the first free l being taken each time: places 0,
  // 1 and 5 of "lloyal".
  EXPECT_STREQ(round.letters.pool, "--oya-");
  Type(round, "oya");
  // A seventh letter is refused.
  EXPECT_EQ(round.HandleChar('a'), AnagramsKeyResult::kIgnored);
  EXPECT_STREQ(round.letters.typed, "llloya");
}

TEST(AnagramsTyping, BackspaceFillsTheFirstBlankAndEscapeClears) {
  AnagramsRound round = RoundOn("planet", {"plan", "planet"});
  Type(round, "net");
  EXPECT_STREQ(round.letters.pool, "pla---");
  // Code 22 acts as Backspace in HandleChar.
  EXPECT_EQ(round.HandleChar(22), AnagramsKeyResult::kRemoved);
  // The t goes back into the first blank, where the n stood.
  EXPECT_STREQ(round.letters.pool, "plat--");
  EXPECT_STREQ(round.letters.typed, "ne");
  EXPECT_EQ(round.HandleChar(27), AnagramsKeyResult::kCleared);
  EXPECT_STREQ(round.letters.pool, "planet");
  EXPECT_STREQ(round.letters.typed, "");
  // Nothing typed: Backspace removes nothing.
  EXPECT_EQ(round.HandleChar(22), AnagramsKeyResult::kIgnored);
  EXPECT_EQ(round.letters.Backspace(), 0);
}

TEST(AnagramsTyping, EnterScoresANewWordOnceAndRefusesOthers) {
  AnagramsRound round = RoundOn("planet", {"plan", "planet", "ant"});
  Type(round, "PLAN");
  EXPECT_EQ(round.HandleChar(13), AnagramsKeyResult::kFound);
  EXPECT_EQ(round.LastFoundSlot(), 0);
  EXPECT_EQ(round.score, 3);
  EXPECT_EQ(round.bar.slots[0].kind, WORD_FOUND);
  // Enter puts the letters back, so the same word can be typed again at once.
  EXPECT_STREQ(round.letters.pool, "planet");
  Type(round, "plan");
  EXPECT_EQ(round.HandleChar(13), AnagramsKeyResult::kRefused);
  EXPECT_EQ(round.LastEnter(), AnagramsEnterResult::kAlreadyFound);
  Type(round, "pen");
  round.HandleChar(13);
  EXPECT_EQ(round.LastEnter(), AnagramsEnterResult::kNotAWord);
  // This second Enter finds nothing typed: a refused word clears the letters just as a found one
  // does.
  round.HandleChar(13);
  EXPECT_EQ(round.LastEnter(), AnagramsEnterResult::kEmpty);
  EXPECT_EQ(round.score, 3);
}

TEST(AnagramsTyping, ReachingTheTargetExactlyWinsOnlyWhileTheClockRuns) {
  AnagramsRound round = RoundOn("planet", {"plan", "planet", "ant", "tan", "lean"});
  // Set by hand so that two words of 2 points meet it exactly, showing that equality is enough to
  // win.
  round.target = 4;
  Type(round, "ant\r");
  EXPECT_FALSE(round.bananasWon);
  Type(round, "tan\r");
  EXPECT_EQ(round.score, 4);
  EXPECT_TRUE(round.bananasWon);
  EXPECT_TRUE(round.LastEnterWonBananas());

  // After a time-out with auto-solve off the words still score, but win nothing.
  AnagramsRound late = RoundOn("planet", {"plan", "planet", "ant"});
  late.options.autoSolve = 0;
  late.clockRunning = false;
  late.clockTicks = 0;
  // The words make 10 points and so a target of 4. The 5 points of "planet" would reach it, which
  // leaves the stopped clock as the reason nothing is won.
  Type(late, "planet\r");
  EXPECT_EQ(late.score, 5);
  EXPECT_FALSE(late.bananasWon);
}

// A key is taken when the game is neither over nor solved, and the clock runs or auto-solve is
// off. Each refused row breaks just one of these conditions, so a failing row names the condition
// at fault.
TEST(AnagramsTyping, KeysCountOnlyWhileTheRoundTakesThem) {
  struct Case {
    const char* name;
    bool gameOver, solved, autoSolve, clockRunning, takes;
  };
  const Case cases[] = {
      {"running", false, false, true, true, true},
      {"game over", true, false, false, true, false},
      {"solved", false, true, false, true, false},
      {"auto-solve, clock stopped", false, false, true, false, false},
      {"no auto-solve, clock stopped (paused or timed out)", false, false, false, false, true},
  };
  for (const Case& c : cases) {
    AnagramsRound round = RoundOn("planet", {"plan", "planet"});
    round.gameOver = c.gameOver;
    round.solved = c.solved;
    round.options.autoSolve = c.autoSolve;
    round.clockRunning = c.clockRunning;
    EXPECT_EQ(round.HandleChar('p') == AnagramsKeyResult::kTyped, c.takes) << c.name;
  }
}

TEST(AnagramsClock, ShowsSecondsRoundedUp) {
  // A second is 60 ticks and a started one counts whole: 5341 ticks are 89 seconds and one tick,
  // shown as 90, while 5340 show 89. Zero shows only when no tick is left.
  const std::pair<int32_t, int32_t> cases[] = {{5400, 90}, {5399, 90}, {5341, 90}, {5340, 89},
                                               {1, 1},     {0, 0},     {60, 1},    {61, 2}};
  for (const auto& [ticks, seconds] : cases) EXPECT_EQ(AnagramsClockSeconds(ticks), seconds);
}

TEST(AnagramsClock, AlarmAtTwoSecondsUnlessThatTickFirstWarns) {
  AnagramsRound round = RoundOn("planet", {"plan", "planet"});
  round.clockTicks = 122;
  // Marks the earlier warning as given, so the tick from 121 to 120 is free to sound the alarm.
  round.clockWarned = true;
  EXPECT_EQ(round.TickClock(), AnagramsClockEvent::kNone);
  EXPECT_EQ(round.TickClock(), AnagramsClockEvent::kAlarm);
  // A restored round with 121 ticks left: its clock was reset, so the tick to 120 only warns.
  AnagramsRound restored = RoundOn("planet", {"plan", "planet"});
  restored.clockTicks = 121;
  restored.clockWarned = false;
  EXPECT_EQ(restored.TickClock(), AnagramsClockEvent::kNone);
  EXPECT_TRUE(restored.clockWarned);
  EXPECT_EQ(restored.clockTicks, 120);
  // The alarm belongs to the tick that arrives at 120, so one passed over by the warning is not
  // made up for at 119.
  EXPECT_EQ(restored.TickClock(), AnagramsClockEvent::kNone);
}

TEST(AnagramsClock, TimesOutOnceOnTheTickAfterZero) {
  AnagramsRound round = RoundOn("planet", {"plan", "planet"});
  round.clockTicks = 1;
  round.clockWarned = true;
  // Reaching zero is not yet the time-out; the last tick is still played, and the event follows on
  // the next call.
  EXPECT_EQ(round.TickClock(), AnagramsClockEvent::kNone);
  EXPECT_EQ(round.clockTicks, 0);
  EXPECT_EQ(round.TickClock(), AnagramsClockEvent::kTimeOut);
  EXPECT_FALSE(round.clockRunning);
  // The stopped clock reports nothing more, so a caller acting on kTimeOut does so once.
  EXPECT_EQ(round.TickClock(), AnagramsClockEvent::kNone);
  // Pausing and resuming a timed-out clock does not start it again.
  round.options.autoSolve = 0;
  // The pause itself is accepted, hence true both times, but resuming must not set a clock running
  // that has no ticks left.
  EXPECT_TRUE(round.TogglePause());
  EXPECT_TRUE(round.TogglePause());
  EXPECT_FALSE(round.clockRunning);
}

TEST(AnagramsRound, SolveRevealsTheHiddenWordsAndEndsTheGame) {
  AnagramsRound round = RoundOn("planet", {"plan", "planet", "ant"});
  Type(round, "ant\r");
  // Set directly to show that Solve works from a paused round and lifts the pause, which could not
  // be toggled once the game is over.
  round.paused = true;
  round.Solve();
  EXPECT_EQ(round.bar.slots[0].kind, WORD_REVEALED);
  EXPECT_EQ(round.bar.slots[2].kind, WORD_FOUND);
  EXPECT_TRUE(round.gameOver && round.roundEnded);
  EXPECT_FALSE(round.paused || round.clockRunning);
  EXPECT_FALSE(round.TogglePause());
}

TEST(AnagramsRound, PicksAPuzzleAndRefusesAFileWithoutSixLetterWords) {
  const AnagramsWordFile common = WordFile({"tan", "ant", "plan", "plant", "planet"});
  // The seed affects only the scrambling here, as "planet" is the one word of six letters to
  // choose.
  TestHost host(5);
  AnagramsRound round;
  ASSERT_TRUE(round.PickPuzzle(common, AnagramsWordFile(), host));
  EXPECT_EQ(round.bar.numWords, 5);
  EXPECT_EQ(round.total, 2 + 2 + 3 + 4 + 5);
  EXPECT_EQ(round.target, AnagramsTarget(16, ANAGRAMS_EASY_FRACTION));
  // The scrambled order is random, so the letters are sorted before they are compared with those
  // of "planet".
  std::string letters = round.letters.scrambled;
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "aelnpt");
  EXPECT_STREQ(round.letters.pool, round.letters.scrambled);
  EXPECT_EQ(round.clockTicks, ANAGRAMS_ROUND_TICKS);

  AnagramsRound none;
  // A puzzle needs a six-letter word to spell from. Without one, or with an empty file, PickPuzzle
  // returns false, and the caller must not start the round.
  EXPECT_FALSE(none.PickPuzzle(WordFile({"tan", "plan"}), AnagramsWordFile(), host));
  EXPECT_FALSE(none.PickPuzzle(AnagramsWordFile(), AnagramsWordFile(), host));
}

TEST(AnagramsStatistics, CountEachRoundOnceUnderItsDifficulty) {
  AnagramsStatistics statistics[ANAGRAMS_NUM_DIFFICULTIES];
  AnagramsRound round = RoundOn("planet", {"plan", "planet"});
  round.options.winFraction = ANAGRAMS_MEDIUM_FRACTION;
  round.bananasWon = true;
  round.bananaTicks = 754;
  // A score equal to the total is what makes the round count as completed.
  round.score = round.total;
  EXPECT_TRUE(round.CountInto(statistics));
  // The round remembers that it was counted: the second call returns false and leaves the figures
  // as they are.
  EXPECT_FALSE(round.CountInto(statistics));
  EXPECT_EQ(statistics[1].played, 1);
  EXPECT_EQ(statistics[1].bunchesWon, 1);
  EXPECT_EQ(statistics[1].bestBananaTicks, 754);
  EXPECT_EQ(statistics[1].completed, 1);
  EXPECT_EQ(statistics[0].played, 0);

  AnagramsRound slower = RoundOn("planet", {"plan", "planet"});
  slower.options.winFraction = ANAGRAMS_MEDIUM_FRACTION;
  slower.bananasWon = true;
  // 900 ticks are slower than 754, so the best time stays while the number of rounds played goes
  // up.
  slower.bananaTicks = 900;
  slower.CountInto(statistics);
  EXPECT_EQ(statistics[1].bestBananaTicks, 754);
  EXPECT_EQ(statistics[1].completed, 1);
  EXPECT_EQ(statistics[1].played, 2);
}

TEST(AnagramsStatistics, BananaTimeReadsInSecondsAndHundredths) {
  // Hundredths are cut, not rounded: 754 / 60 is 12.566 and reads 12.56, and a single tick of
  // 0.0166 seconds reads 0.01.
  EXPECT_EQ(AnagramsBananaTimeText(754), "12.56 secs");
  EXPECT_EQ(AnagramsBananaTimeText(60), "1.00 secs");
  EXPECT_EQ(AnagramsBananaTimeText(1), "0.01 secs");
  // Zero ticks stand for no time at all and give an empty text instead of "0.00 secs".
  EXPECT_EQ(AnagramsBananaTimeText(0), "");
}

}  // namespace
