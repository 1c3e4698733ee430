/*
 * Checks the built word data against what Hangman needs from it: words of each length from 2 to
 * 15, proverbs that fit the board and word lists with enough fitting entries. Each test builds its
 * own model objects and loads them before checking, with fatal assertions guarding the steps that
 * later ones depend on. The proverb and list tests measure text with the same board limits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "games/words/model/kzdict.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/model/puzzlefit.h"
#include "games/words/wordlist.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/storedfile.h"
#include "tests/data/built_archives.h"

namespace {

// The word data of the program folder, read through the game's own classes: the dictionary files
// of data\, the proverbs file and the word lists of WordLists.prf.
class BuiltWordData : public datatest::BuiltArchivesTest {
 protected:
  BuiltWordData() : BuiltArchivesTest({"WordLists.prf"}) {}
};

TEST_F(BuiltWordData, HangmanCanPickAWordOfEveryLength) {
  WordDictionary dictionary;
  ASSERT_TRUE(dictionary.Load(7)) << "run the data build (make build) first";
  for (int16_t length = 2; length <= 15; ++length) {
    // The picks are random, so the 50 tries per length sample the dictionary and don't cover it.
    for (int pick = 0; pick < 50; ++pick) {
      const char* word = dictionary.PickRandomWord(length, 0, PICK_TIER1);
      ASSERT_NE(word, nullptr) << length;
      EXPECT_EQ(std::strlen(word), std::size_t(length));
      EXPECT_TRUE(dictionary.IsClassBWord(word, 0, false, 1)) << word;
    }
  }
  EXPECT_TRUE(dictionary.IsWord("Colour", 0, 2));
  EXPECT_TRUE(dictionary.IsWord("color", 0, 1));
}

TEST_F(BuiltWordData, EveryProverbFitsHangmansBoard) {
  auto info = std::make_unique<ProverbsInfo>();
  std::string bytes;
  ASSERT_EQ(ReadStoredFile(ResolvePath(".\\data\\kzprovs.quo"), sizeof *info, &bytes),
            StoredRead::kRead);
  ParseProverbsBlock(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), info.get());
  // The minimum also keeps the loop below from passing on an empty file.
  ASSERT_GE(UsableProverbCount(*info), 300);
  std::string text;
  for (int32_t i = 0; i < UsableProverbCount(*info); ++i) {
    ASSERT_TRUE(GetProverbText(*info, i, &text)) << i;
    // Drops the last full stop and whatever follows it; without one, rfind gives npos and the text
    // stays whole.
    text = text.substr(0, text.rfind('.'));
    EXPECT_TRUE(WillTextFit(text, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE)) << text;
  }
}

TEST_F(BuiltWordData, EveryListLoadsWithItsCountAndHangmanFindsWordsThatFit) {
  AvailableWordLists lists;
  WordListCategories categories;
  ASSERT_GE(lists.GetCount(), 60);
  EXPECT_GE(categories.FindById(0), 0);
  EXPECT_GE(categories.FindById(19), 0);
  // One object takes every list in turn, so words left over from an earlier load would upset the
  // count check.
  WordList list;
  for (int32_t index = 0; index < lists.GetCount(); ++index) {
    SCOPED_TRACE(lists.GetTitle(index));
    ASSERT_TRUE(list.LoadByIndex(index));
    EXPECT_EQ(list.GetWordCount(), lists.GetWordCount(index));
    EXPECT_TRUE(categories.HasId(list.GetCategory()));
    int fitting = 0;
    for (int32_t word = 0; word < list.GetWordCount(); ++word) {
      std::string text = list.GetWord(word);
      fitting += WillTextFit(text, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
    }
    // Word search lists are exempt; elsewhere 9 fitting entries fail and 10 pass.
    if (list.GetCategory() != WORDLIST_WORD_SEARCH_CATEGORY) {
      EXPECT_GE(fitting, 10);
    }
  }
}

}  // namespace
