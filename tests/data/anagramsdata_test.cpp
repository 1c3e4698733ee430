/*
 * Loads the built common and obscure word files through the game's reader and plays the game's
 * sub-word search over them. The fixture points the program folder at the built game and puts the
 * old folder back afterwards. The tests look for repeated words, for puzzles that do not fit the
 * bar, for everyday words that are absent and for trays that lack a common word or show one the
 * dictionary does not know. Both puzzle tests choose their six-letter words by CountCommonSubWords
 * and then compare the bar FindSubWords fills.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "games/words/model/kzdict.h"
#include "gexlib/platform/path.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Anagrams' word files of the program folder, read through the game's own reader.
class BuiltAnagramFiles : public testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything can fail: a failed ASSERT ends SetUp early, but TearDown still runs
    // and needs the old folder.
    previousFolder = GetProgramFolder();
    SetProgramFolder(VARARU_GAME_DIR "/");
    std::string error;
    ASSERT_TRUE(common.Load(ANAGRAMS_COMMON_FILE, &error)) << error << " (run make build first)";
    ASSERT_TRUE(obscure.Load(ANAGRAMS_OBSCURE_FILE, &error)) << error;
  }
  void TearDown() override { SetProgramFolder(previousFolder); }

  AnagramsWordFile common;
  AnagramsWordFile obscure;
  std::string previousFolder;
};

// Answers each draw with 0, so the puzzles come out the same on every run.
class NoRandom : public AnagramsHost {
 public:
  int32_t RandomInt(int32_t) override { return 0; }
};

TEST_F(BuiltAnagramFiles, NoWordIsInBothFilesOrTwiceInOne) {
  std::set<std::string> seen;
  // One set spans both files and all lengths. emplace reports false for a word already there, so a
  // word in both files fails at its obscure copy.
  for (const AnagramsWordFile* file : {&common, &obscure})
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
      for (int32_t i = 0; i < file->Count(length); ++i)
        EXPECT_TRUE(seen.emplace(file->Record(length, i), std::size_t(length)).second)
            << std::string(file->Record(length, i), std::size_t(length));
}

// The six-letter common words the game deals spell six to twenty common words, all on the bar;
// there are thousands.
TEST_F(BuiltAnagramFiles, EveryDealtPuzzleFitsTheBar) {
  NoRandom host;
  int32_t dealt = 0;
  for (int32_t r = 0; r < common.Count(ANAGRAMS_MAX_LENGTH); ++r) {
    const char* word = common.Record(ANAGRAMS_MAX_LENGTH, r);
    const int32_t fitting = CountCommonSubWords(word, common);
    // A word outside the limits is passed over, not failed: with six and twenty, one that spells
    // five or twenty-one words is skipped.
    if (fitting < ANAGRAMS_MIN_PUZZLE_WORDS || fitting > ANAGRAMS_MAX_PUZZLE_WORDS) continue;
    ++dealt;
    AnagramsBar bar;
    FindSubWords(word, common, obscure, false, host, &bar);
    // Obscure words are off here, so the bar must hold exactly the words counted; a word dropped
    // for lack of room would make numWords smaller.
    ASSERT_EQ(bar.numWords, fitting) << std::string(word, 6);
    ASSERT_GE(bar.Find(std::string(word, 6).c_str()), 0);
  }
  EXPECT_GT(dealt, 2000);
}

// Varied but repeatable draws: the seed is fixed, and the plain remainder gives the same numbers
// with every standard library. A range of zero or less returns 0, because the remainder by zero is
// undefined.
class SeededRandom : public AnagramsHost {
 public:
  int32_t RandomInt(int32_t n) override {
    return n <= 0 ? 0 : static_cast<int32_t>(engine() % static_cast<uint32_t>(n));
  }
  std::mt19937 engine{78};
};

bool Holds(const AnagramsWordFile& file, const std::string& word) {
  const int32_t length = static_cast<int32_t>(word.size());
  if (length < ANAGRAMS_MIN_LENGTH || length > ANAGRAMS_MAX_LENGTH) return false;
  // The records of one length are searched in turn. Both sides have that length, so a word cannot
  // match as the mere beginning of a longer one.
  for (int32_t i = 0; i < file.Count(length); ++i)
    if (word.compare(0, word.size(), file.Record(length, i), word.size()) == 0) return true;
  return false;
}

TEST_F(BuiltAnagramFiles, EverydayWordsAreCommon) {
  std::ifstream in(VARARU_SOURCE_DIR "/tests/data/everyday_words.txt");
  ASSERT_TRUE(in);
  int32_t words = 0;
  std::string word;
  while (std::getline(in, word)) {
    if (word.empty() || word[0] == '#') continue;
    ++words;
    EXPECT_TRUE(Holds(common, word)) << word;
  }
  // The exact count catches a list that was cut short, which the loop alone would let pass.
  EXPECT_EQ(words, 100);
}

// Trays dealt with obscure words on: every common word the six letters spell is on the bar, and
// every obscure word there is a word the dictionary's WordNet classes know ("fer" is not).
TEST_F(BuiltAnagramFiles, TraysShowEveryCommonWordTheySpellAndOnlyDictionaryWords) {
  shelltest::TestApplication app;
  WordDictionary dictionary;
  ASSERT_TRUE(dictionary.Load(7));
  std::vector<const char*> dealt;
  for (int32_t r = 0; r < common.Count(ANAGRAMS_MAX_LENGTH); ++r) {
    const int32_t words = CountCommonSubWords(common.Record(ANAGRAMS_MAX_LENGTH, r), common);
    if (words >= ANAGRAMS_MIN_PUZZLE_WORDS && words <= ANAGRAMS_MAX_PUZZLE_WORDS)
      dealt.push_back(common.Record(ANAGRAMS_MAX_LENGTH, r));
  }
  ASSERT_GT(dealt.size(), 200u);
  SeededRandom host;
  for (std::size_t tray = 0; tray < 200; ++tray) {
    // Spreads the 200 trays over the whole list. With 2,350 words the step is 11, so the trays use
    // indexes 0, 11, 22 up to 2,189. The size check above keeps the step at 1 or more; a step of 0
    // would deal the first word 200 times.
    const char* word = dealt[tray * (dealt.size() / 200)];
    const std::string letters(word, 6);
    AnagramsBar bar;
    FindSubWords(word, common, obscure, true, host, &bar);
    int32_t available[26] = {};
    // Counts each letter, so repeats matter: "letter" gives two e, two t, one l and one r. The
    // index holds only for lower-case a to z.
    for (char c : letters) ++available[c - 'a'];
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
      for (int32_t i = 0; i < common.Count(length); ++i)
        if (AnagramsFits(common.Record(length, i), length, available))
          EXPECT_GE(bar.Find(std::string(common.Record(length, i), std::size_t(length)).c_str()), 0)
              << letters;
    for (int32_t slot = 0; slot < bar.numWords; ++slot) {
      const std::string shown = bar.slots[slot].text;
      // Common words need no dictionary entry; the rest must be known to at least one of the two
      // classes.
      if (Holds(common, shown)) continue;
      EXPECT_TRUE(dictionary.IsClassBWord(shown.c_str(), 0, false, 2) ||
                  dictionary.IsClassAWord(shown.c_str(), int16_t(shown.size()), 2))
          << letters << ": " << shown;
    }
  }
}

}  // namespace
