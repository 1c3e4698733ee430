/*
 * Holds the text shown to players against the blocklist in the source tree. The first test fixes
 * what the list must block and what it must spare. The second gathers words, crossword answers
 * with their clues, and sayings through the games' readers and passes each to ExpectClean. The
 * archives must be registered before the resource manager is created, which the base fixture's
 * SetUp does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "games/crosswords/model/crosswordcluelist.h"
#include "games/crosswords/model/crosswordpuzzle.h"
#include "games/words/model/blocklist.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/wordlist.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/storedfile.h"
#include "tests/data/built_archives.h"

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed read
// therefore marks the test as failed, and the list is still returned.
Blocklist SourceBlocklist() {
  Blocklist blocklist;
  EXPECT_TRUE(blocklist.Read(VARARU_SOURCE_DIR "/data/worddata/blocklist.txt"));
  return blocklist;
}

TEST(Blocklist, BlocksTheWordsPlayersMetAndSparesTheWordsAroundThem) {
  const Blocklist blocklist = SourceBlocklist();
  for (const char* word : {"sodomy", "penis", "penises", "vagina", "anal", "orgasm", "condom",
                           "semen", "chink", "clit", "tosser", "gyp", "squaw", "krauts", "coital",
                           "sexual", "homosexuals", "fucking", "bitch"})
    EXPECT_TRUE(blocklist.Blocks(word)) << word;
  // Blocking goes by whole words: "analysis" and "canal" both contain "anal", which is blocked
  // above, yet must pass.
  for (const char* word :
       {"analysis", "canal", "sea", "rat", "ape", "pace", "assess", "cockpit", "classic", "scotch",
        "grape", "therapist", "sodium", "sussex", "spiced", "title", "pimple", "document"})
    EXPECT_FALSE(blocklist.Blocks(word)) << word;
  // The text is split at punctuation and case is ignored: "Condom," is found and returned as
  // "condom". An empty result means nothing was blocked.
  EXPECT_EQ(blocklist.FirstBlockedIn("A Condom, or two"), "condom");
  EXPECT_EQ(blocklist.FirstBlockedIn("Don't count your chickens"), "");
}

// Every word a player can be shown, as the games read it from the program folder: the word lists,
// Anagrams' words, the crosswords' answers and clues, the proverbs and quotations.
class BuiltArchives : public datatest::BuiltArchivesTest {
 protected:
  BuiltArchives() : BuiltArchivesTest({"WordLists.prf", "xwords.prf", "xwordsbonus.prf"}) {}

  // Reports the first blocked word of a text with its source, then lets the test go on, so one run
  // lists every offending text, though only one word for each.
  void ExpectClean(const std::string& where, const std::string& text) {
    const std::string word = blocklist.FirstBlockedIn(text);
    EXPECT_EQ(word, "") << where << ": " << text;
  }

  Blocklist blocklist = SourceBlocklist();
};

TEST_F(BuiltArchives, NoBlockedWordInAnyListAnswerClueOrSaying) {
  AvailableWordLists lists;
  // With no lists the loop below would check nothing and still pass.
  ASSERT_GT(lists.GetCount(), 0) << "run the data build (make build) first";
  WordList list;
  for (int32_t index = 0; index < lists.GetCount(); ++index) {
    ASSERT_TRUE(list.LoadByIndex(index));
    for (int32_t word = 0; word < list.GetWordCount(); ++word)
      ExpectClean(lists.GetTitle(index), list.GetWord(word));
  }

  AnagramsWordFile files[2];
  std::string error;
  ASSERT_TRUE(files[0].Load(ANAGRAMS_COMMON_FILE, &error)) << error;
  ASSERT_TRUE(files[1].Load(ANAGRAMS_OBSCURE_FILE, &error)) << error;
  for (const AnagramsWordFile& file : files)
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
      for (int32_t i = 0; i < file.Count(length); ++i)
        ExpectClean("Anagrams", std::string(file.Record(length, i), std::size_t(length)));

  CrossWordAvailableClueLists puzzles;
  ASSERT_GT(puzzles.GetCount(), 0);
  for (int32_t i = 0; i < puzzles.GetCount(); ++i) {
    CrossWordPuzzle puzzle;
    // Build returns the index it was given when it succeeds; any other result stops the test
    // before the grid is read.
    ASSERT_EQ(puzzle.Build(i), i);
    for (const CrossWordPuzzleClue& clue : puzzle.GetAllClues()) {
      std::string answer;
      for (int32_t at = 0; at < clue.length; ++at) {
        // Direction 1 runs down and 0 runs across. A clue of length 3 at row 2, column 5 reads
        // (2,5), (3,5), (4,5) going down, or (2,5), (2,6), (2,7) going across.
        const int32_t row = clue.row + (clue.direction == 1 ? at : 0);
        const int32_t column = clue.column + (clue.direction == 0 ? at : 0);
        // The grid holds letters as numbers from 0, so 0 becomes 'a' and 4 becomes 'e'.
        answer += static_cast<char>('a' + puzzle.LetterAt(row, column));
      }
      // The space keeps the answer from running into the clue's first word, which would hide a
      // blocked word at the join.
      ExpectClean(puzzles.GetTitle(i), answer + " " + clue.text);
    }
  }

  for (const char* file : {".\\data\\kzprovs.quo", ".\\data\\kzquotes.quo"}) {
    auto info = std::make_unique<ProverbsInfo>();
    std::string bytes;
    ASSERT_EQ(ReadStoredFile(ResolvePath(file), sizeof *info, &bytes), StoredRead::kRead) << file;
    ParseProverbsBlock(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), info.get());
    std::string text;
    // Each index below the usable count must yield a text; a failed lookup ends the test instead
    // of checking the previous saying again.
    for (int32_t i = 0; i < UsableProverbCount(*info); ++i) {
      ASSERT_TRUE(GetProverbText(*info, i, &text));
      ExpectClean(file, text);
    }
  }
}

}  // namespace
