#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "gexlib/platform/path.h"

namespace {

// Anagrams' word files of the program folder, read through the game's own reader.
class BuiltAnagramFiles : public testing::Test {
 protected:
  void SetUp() override {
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

class NoRandom : public AnagramsHost {
 public:
  int32_t RandomInt(int32_t) override { return 0; }
};

TEST_F(BuiltAnagramFiles, NoWordIsInBothFilesOrTwiceInOne) {
  std::set<std::string> seen;
  for (const AnagramsWordFile* file : {&common, &obscure})
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
      for (int32_t i = 0; i < file->Count(length); ++i)
        EXPECT_TRUE(seen.emplace(file->Record(length, i), std::size_t(length)).second)
            << std::string(file->Record(length, i), std::size_t(length));
}

// Every six-letter common word is a puzzle of six to twenty common words; there are thousands.
TEST_F(BuiltAnagramFiles, EveryPuzzleFitsTheBar) {
  const int32_t puzzles = common.Count(ANAGRAMS_MAX_LENGTH);
  EXPECT_GT(puzzles, 2000);
  NoRandom host;
  for (int32_t r = 0; r < puzzles; ++r) {
    const char* word = common.Record(ANAGRAMS_MAX_LENGTH, r);
    int32_t available[26] = {};
    for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i) ++available[word[i] - 'a'];
    int32_t fitting = 0;
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
      for (int32_t i = 0; i < common.Count(length); ++i)
        fitting += AnagramsFits(common.Record(length, i), length, available) ? 1 : 0;
    ASSERT_GE(fitting, ANAGRAMS_MIN_PUZZLE_WORDS) << std::string(word, 6);
    ASSERT_LE(fitting, ANAGRAMS_MAX_PUZZLE_WORDS) << std::string(word, 6);
    AnagramsBar bar;
    FindSubWords(word, common, obscure, false, host, &bar);
    ASSERT_EQ(bar.numWords, fitting);
    ASSERT_GE(bar.Find(std::string(word, 6).c_str()), 0);
  }
}

}  // namespace
