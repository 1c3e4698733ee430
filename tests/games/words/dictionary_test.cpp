/*
 * Builds dictionary files, either from sorted word lists through BuildDictFile or page by page by
 * hand, and checks how WordDictionary loads, searches and draws from them. The fixture first fills
 * the data folder with one file per length, and a test may then overwrite single files with pages
 * of its own before it calls Load. Look-ups and picks follow child links from page 0 down.
 * Pointers they hand out can lie in a page buffer shared by the longer lengths, so the order of
 * reads matters when a word is kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/words/model/dictfile.h"
#include "games/words/model/kzdict.h"
#include "gexlib/platform/littleendian.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// Words with these flags are found from tier 1 upwards but not in tier 0, and they pass the class
// B test in tiers 1 and 2.
constexpr uint8_t kTier1B = DICT_TIER1 | DICT_TIER1_B | DICT_TIER2_B;

// A word of the length from a number ("aaaa", "aaab", ...), so that counting up sorts.
std::string NumberedWord(int number, int length) {
  // The number is written in base 26 with 'a' as zero, filled from the right: 30 at length 3 gives
  // 'e' (30 % 26 = 4), then 'b' (1), so "abe". Digits beyond the length are dropped, so numbers
  // from 26 to the power of the length on repeat earlier words.
  std::string word(static_cast<std::size_t>(length), 'a');
  for (int at = length - 1; at >= 0 && number > 0; --at, number /= 26)
    word[static_cast<std::size_t>(at)] = static_cast<char>('a' + number % 26);
  return word;
}

std::string Bytes(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// One hand-made page of a length: its entries (child, flags, word) and its last child.
struct PageEntry {
  // Number of the page holding the words that sort before this entry. 0 stands for no child, since
  // page 0 is the root.
  uint16_t child;
  uint8_t flags;
  std::string word;
};
// Lays a page out as a two-byte count, the entries at a fixed stride, and the last child. A
// negative storedCount writes the true number of entries; another value lets the count disagree
// with them, as the page with 51 does.
std::string MakePage(int length, const std::vector<PageEntry>& entries, uint16_t lastChild,
                     int storedCount = -1) {
  std::vector<uint8_t> page(static_cast<std::size_t>(DictPageSize(length)), 0);
  StoreLE16(page.data(),
            static_cast<uint16_t>(storedCount < 0 ? int(entries.size()) : storedCount));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    uint8_t* entry = page.data() + 2 + i * static_cast<std::size_t>(DictEntrySize(length));
    StoreLE16(entry, entries[i].child);
    entry[2] = entries[i].flags;
    // Copies by size, so a zero inside a word gets onto the page too. The terminating zero is not
    // written: it is left from the zero-filled page.
    std::memcpy(entry + 3, entries[i].word.data(), entries[i].word.size());
  }
  // The slot lies behind room for a full page of entries, however few are used, so its offset
  // depends on the length alone.
  StoreLE16(page.data() + 2 + DICT_ENTRIES_PER_PAGE * DictEntrySize(length), lastChild);
  return Bytes(page);
}

// The fourteen dictionary files in the program's data folder: every length holds the words given
// for it, else one tier-1 class-B word of its own.
class DictionaryFiles : public testing::Test {
 protected:
  // The program folder is shared between tests, so files of an earlier one would otherwise still
  // be found.
  void SetUp() override { std::filesystem::remove_all(testsupport::ProgramFolder() + "data"); }

  // Load needs a file for each length, even for those it does not keep in memory, so tests call
  // this before they replace single files. A failed ASSERT in here leaves only this helper; the
  // calling test goes on.
  void Write(const std::map<int, std::vector<DictWord>>& words) {
    for (int length = DICT_MIN_LENGTH; length <= DICT_MAX_LENGTH; ++length) {
      auto given = words.find(length);
      // The filler is a run of 'a', such as "aa" for length 2 or "aaaaaa" for length 6. Several
      // tests look up or expect these very words.
      std::vector<DictWord> list = given != words.end()
                                       ? given->second
                                       : std::vector<DictWord>{{NumberedWord(0, length), kTier1B}};
      std::vector<uint8_t> file;
      ASSERT_TRUE(BuildDictFile(length, list, &file)) << length;
      WriteRaw(length, Bytes(file));
    }
  }
  // Writes the bytes unchecked, which lets malformed pages reach the dictionary.
  void WriteRaw(int length, const std::string& bytes) {
    testsupport::WriteProgramFile("data/" + DictFileName(length), bytes);
  }

  shelltest::TestApplication app;
  WordDictionary dictionary;
};

TEST_F(DictionaryFiles, LoadTakesLimitsFiveToSevenOnceAndKeepsLongerLengthsOnFile) {
  Write({});
  // 4 and 8 are the nearest limits outside the accepted range of 5 to 7.
  for (int16_t limit : {4, 8}) {
    EXPECT_FALSE(dictionary.Load(limit)) << limit;
    EXPECT_FALSE(dictionary.IsLoaded());
  }
  ASSERT_TRUE(dictionary.Load(5));
  EXPECT_EQ(dictionary.GetLoadedLimit(), 5);
  // Lengths up to the limit are memory pages; longer ones land in the one page buffer.
  const uint8_t* memory = dictionary.ReadPage(0, 5 - DICT_MIN_LENGTH);
  // ReadPage takes the length as an offset from the shortest one, not as the length itself.
  const uint8_t* file = dictionary.ReadPage(0, 6 - DICT_MIN_LENGTH);
  EXPECT_NE(memory, file);
  EXPECT_EQ(dictionary.ReadPage(0, 15 - DICT_MIN_LENGTH), file);
  EXPECT_TRUE(dictionary.IsWord("aaaaaa", 0, 1));

  // A second load reads nothing: the files may even be gone.
  std::filesystem::remove_all(testsupport::ProgramFolder() + "data");
  EXPECT_TRUE(dictionary.Load(7));
  // The call with 7 succeeds because a dictionary is already loaded, but the limit stays 5 until
  // Unload.
  EXPECT_EQ(dictionary.GetLoadedLimit(), 5);
  dictionary.Unload();
  EXPECT_FALSE(dictionary.IsLoaded());
  // Unloading twice in a row must do no harm.
  dictionary.Unload();
}

TEST_F(DictionaryFiles, AMissingFileFailsTheLoadAndLeavesNothingLoaded) {
  Write({});
  // Eleven letters is above the limit of 7, so this length would only be read from disk later; its
  // absence still has to fail the load.
  std::filesystem::remove(testsupport::ProgramFolder() + "data/dict11.dat");
  // Capturing starts before Load because both the error text and the assertion go to stderr.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(dictionary.Load(7));
  std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_NE(trace.find("***** ERROR: Dictionary file not found!!! *****"), std::string::npos);
  EXPECT_NE(trace.find("Assert: false"), std::string::npos);
  EXPECT_FALSE(dictionary.IsLoaded());
  // "aa" is in the file for length 2, so finding it would show that part of the failed load had
  // stayed.
  EXPECT_FALSE(dictionary.IsWord("aa", 0, 2));
  EXPECT_EQ(dictionary.PickRandomWord(2, 0, PICK_TIER1), nullptr);

  // The program folder itself is the first place looked in.
  testsupport::WriteProgramFile(
      DictFileName(11),
      testsupport::ReadFile(testsupport::ProgramFolder() + "data/" + DictFileName(10)));
  // The file found is a copy of the ten-letter one, so this load succeeds on the file's presence
  // and not on a match between its pages and the length.
  EXPECT_TRUE(dictionary.Load(7));
  // SetUp empties only the data folder. Left here, this copy would be found first by later tests.
  std::filesystem::remove(testsupport::ProgramFolder() + DictFileName(11));
}

// Root page: "dog", "fox" with the child of "dog" (page 1: smaller words) and the last child read
// from its fixed slot after the fiftieth entry although the page holds two (page 2).
TEST_F(DictionaryFiles, SearchDescendsIntoTheFirstChildAndTheFixedLastChildSlot) {
  Write({});
  for (int16_t limit : {5, 7}) {
    SCOPED_TRACE(limit);
    const int length = 3;
    std::string file = MakePage(length, {{1, kTier1B, "dog"}, {0, kTier1B, "fox"}}, 2) +
                       MakePage(length, {{0, kTier1B, "ant"}, {0, kTier1B, "cat"}}, 0) +
                       MakePage(length, {{0, kTier1B, "owl"}, {0, kTier1B, "yak"}}, 0);
    WriteRaw(length, file);
    ASSERT_TRUE(dictionary.Load(limit));
    EXPECT_EQ(dictionary.PageCount(length), 3);
    for (const char* word : {"ant", "cat", "dog", "fox", "owl", "yak"})
      EXPECT_TRUE(dictionary.IsWord(word, 0, 2)) << word;
    // Each of these ends at a child of 0. "emu" falls between "dog" and "fox" and meets the empty
    // child of "fox"; "pig" goes past "fox" to page 2 and stops before "owl"; "aaa" stops on page
    // 1 before "ant"; "zzz" runs past "yak" to an empty last child.
    for (const char* word : {"aaa", "emu", "pig", "zzz"})
      EXPECT_FALSE(dictionary.IsWord(word, 0, 2)) << word;
    dictionary.Unload();
  }
}

TEST_F(DictionaryFiles, CorruptPagesEndTheWalkAndPicksAnswerNone) {
  Write({});
  const int length = 4;
  // The word looked up below, "aaaa", sorts before the words on these pages, so the search takes
  // the first child each time. In the loop of two pages that leads from page 0 to 1, to 2 and back
  // to 1, and the walk has to end by itself.
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"a page that points to itself",
       MakePage(length, {{1, kTier1B, "mmmm"}}, 0) + MakePage(length, {{1, kTier1B, "bbbb"}}, 1)},
      {"a child past the file", MakePage(length, {{7, kTier1B, "mmmm"}}, 9)},
      {"a loop of two pages", MakePage(length, {{1, kTier1B, "mmmm"}}, 0) +
                                  MakePage(length, {{2, kTier1B, "gggg"}}, 0) +
                                  MakePage(length, {{1, kTier1B, "cccc"}}, 0)},
      {"more entries than a page holds", MakePage(length, {{0, kTier1B, "mmmm"}}, 0, 51)},
      {"a word without its zero",
       [&] {
         std::string page = MakePage(length, {{0, kTier1B, "mmmm"}}, 0);
         // Skips the two count bytes, the three bytes of child and flags and the four letters:
         // index 9 is the first word's terminating zero.
         page[2 + 3 + length] = 'x';
         return page;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw(length, c.file);
    ASSERT_TRUE(dictionary.Load(7));
    EXPECT_FALSE(dictionary.IsWord("aaaa", 0, 2));
    const char* word = dictionary.PickRandomWord(length, 0, PICK_TIER1 | PICK_WHOLE_TIER);
    // Damaged pages may still yield a word or give null; what counts is that a word returned ends
    // after four letters.
    if (word) {
      EXPECT_EQ(std::strlen(word), 4u);
    }
    dictionary.Unload();
  }
  // A zero inside a word makes it no word of its length: never picked.
  WriteRaw(length, MakePage(length, {{0, kTier1B, std::string("mm\0m", 4)}}, 0));
  ASSERT_TRUE(dictionary.Load(7));
  EXPECT_EQ(dictionary.PickRandomWord(length, 0, PICK_TIER1), nullptr);
  dictionary.Unload();
  WriteRaw(length, MakePage(length, {{0, kTier1B, "mmmm"}}, 0, 51));
  ASSERT_TRUE(dictionary.Load(7));
  // The first entry is well formed, yet a count of 51 on a page for 50 makes the pick refuse the
  // whole page.
  EXPECT_EQ(dictionary.PickRandomWord(length, 0, PICK_TIER1 | PICK_WHOLE_TIER), nullptr);
}

TEST_F(DictionaryFiles, BulkLoadedFilesHoldEveryWordOnFullPages) {
  const int length = 6;
  std::vector<DictWord> words;
  // Steps of 7 leave gaps between the stored words, which the misses below need. The numbers grow,
  // so the list is sorted as the builder demands.
  for (int i = 0; i < 20000; ++i) words.push_back({NumberedWord(i * 7, length), kTier1B});
  std::vector<uint8_t> file;
  ASSERT_TRUE(BuildDictFile(length, words, &file));
  const int pages = int(file.size()) / DictPageSize(length);
  EXPECT_EQ(file.size() % DictPageSize(length), 0u);
  // 20,000 words on pages of at most 50, evenly filled below the root.
  EXPECT_LE(pages, 20000 / 45);
  // Starts at 1 because the root may hold only a few entries. The others must be at least half
  // full, 25 of 50.
  for (int page = 1; page < pages; ++page) {
    DictPage view(file.data() + page * DictPageSize(length), length);
    EXPECT_GE(view.Count(), 25) << page;
  }
  Write({{length, words}});
  // With limit 5 the six-letter file stays on disk, so the look-ups below go through page reads.
  ASSERT_TRUE(dictionary.Load(5));
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(dictionary.IsWord(NumberedWord(i * 7, length).c_str(), 0, 1)) << i;
    // i * 7 + 3 leaves remainder 3 when divided by 7, so it lies strictly between two stored words
    // and sends the search down to a leaf.
    ASSERT_FALSE(dictionary.IsWord(NumberedWord(i * 7 + 3, length).c_str(), 0, 2)) << i;
  }

  // Each list breaks one rule of the builder: ascending order, no repeats, and words of exactly
  // the file's length. An empty list is refused as well.
  std::vector<DictWord> unsorted = {{"bbbbbb", 0}, {"aaaaaa", 0}};
  std::vector<DictWord> repeated = {{"aaaaaa", 0}, {"aaaaaa", 0}};
  std::vector<DictWord> mixed = {{"aaaaa", 0}};
  for (const auto* bad : {&unsorted, &repeated, &mixed})
    EXPECT_FALSE(BuildDictFile(length, *bad, &file));
  EXPECT_FALSE(BuildDictFile(length, {}, &file));
}

TEST_F(DictionaryFiles, PicksKeepToTheirLengthTierAndClass) {
  // Together the flag sets separate tier from class: "aback" is in tier 1 but of class A, "cabin"
  // reaches class B only in tier 2, and "fable" has no flag at all.
  const uint8_t tier0B = DICT_TIER0 | DICT_TIER0_B | kTier1B;
  const uint8_t tier1Only = DICT_TIER1 | DICT_TIER1_A | DICT_TIER2_A;
  const uint8_t tier2B = DICT_TIER2_B;
  const uint8_t restricted = DICT_RESTRICTED | DICT_TIER2_B;
  Write({{5,
          {{"aback", tier1Only},
           {"bacon", kTier1B},
           {"cabin", tier2B},
           {"daddy", restricted},
           {"eagle", tier0B},
           {"fable", 0}}},
         {9, {{"alligator", kTier1B}, {"blueberry", tier1Only}}}});
  ASSERT_TRUE(dictionary.Load(7));
  struct Case {
    // An end of 0 keeps to the start length; otherwise the draw covers both ends and the lengths
    // between.
    int16_t start, end, flags;
    std::set<std::string> allowed;
  } cases[] = {
      {5, 0, PICK_TIER1, {"bacon", "eagle"}},
      {5, 0, PICK_TIER1 | PICK_WHOLE_TIER, {"aback", "bacon", "eagle"}},
      {5, 0, PICK_TIER0, {"eagle"}},
      {5, 0, PICK_TIER0 | PICK_TIER1, {"eagle"}},
      {5, 0, 0, {"bacon", "cabin", "eagle"}},
      {5, 0, PICK_ALLOW_RESTRICTED, {"bacon", "cabin", "daddy", "eagle"}},
      {5, 0, PICK_WHOLE_TIER, {"aback", "bacon", "cabin", "eagle", "fable"}},
      {9, 0, PICK_TIER1, {"alligator"}},
      {5, 9, PICK_TIER1, {"bacon", "eagle", "alligator", "aaaaaa", "aaaaaaa", "aaaaaaaa"}},
  };
  // PICK_TIER1 wants the tier and its class B, so "aback" is out until PICK_WHOLE_TIER drops the
  // class test. Without a tier flag the tier 2 class B bit decides, which lets "cabin" in. "daddy"
  // appears only with PICK_ALLOW_RESTRICTED.
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // The sets must match exactly, so each allowed word has to turn up at least once; with far
    // fewer draws one could be missed by chance.
    for (int draw = 0; draw < 300; ++draw) {
      const char* word = dictionary.PickRandomWord(c.start, c.end, c.flags);
      ASSERT_NE(word, nullptr);
      // The set copies the text at once, because the next draw may overwrite the buffer behind the
      // pointer.
      seen.insert(word);
    }
    EXPECT_EQ(seen, c.allowed) << c.start << "-" << c.end << " flags " << c.flags;
  }
  EXPECT_EQ(dictionary.PickRandomWord(16, 0, PICK_TIER1), nullptr);
  EXPECT_EQ(dictionary.PickRandomWord(5, 16, PICK_TIER1), nullptr);
  EXPECT_EQ(dictionary.PickRandomWord(1, 0, PICK_TIER1), nullptr);
  // No tier-0 word of nine letters: the pick gives up instead of drawing for ever.
  EXPECT_EQ(dictionary.PickRandomWord(9, 0, PICK_TIER0), nullptr);
  testing::internal::CaptureStderr();
  // An end below the start trips the assertion, yet the call still returns a word.
  EXPECT_NE(dictionary.PickRandomWord(9, 5, PICK_TIER1), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("!lenEnd || (lenEnd >= lenStart)"),
            std::string::npos);

  // Words of lengths read from their files lie in the one page buffer, which the next page read
  // overwrites.
  const char* first = dictionary.PickRandomWord(9, 0, PICK_TIER1 | PICK_WHOLE_TIER);
  const char* second = dictionary.PickRandomWord(14, 0, PICK_TIER1);
  // Has to be compared before the ReadPage below puts another page into the buffer.
  EXPECT_STREQ(second, "aaaaaaaaaaaaaa");
  const char* buffer = reinterpret_cast<const char*>(dictionary.ReadPage(0, 9 - DICT_MIN_LENGTH));
  for (const char* word : {first, second}) {
    EXPECT_GE(word, buffer);
    EXPECT_LT(word, buffer + DICT_MAX_PAGE_SIZE);
  }
  // In both files the first word starts 5 bytes into the page, after the count, child and flags.
  // The pointer from the fourteen-letter pick therefore now shows the first nine-letter word.
  EXPECT_STREQ(second, "alligator");
}

TEST_F(DictionaryFiles, LookUpsLowerCaseTheirCopyAndTestTheClassBits) {
  const uint8_t classA = DICT_TIER1 | DICT_TIER1_A | DICT_TIER2_A;
  // "daddy" has the tier 2 bits of both classes, so when a class look-up refuses it, the
  // restricted flag is the reason.
  Write({{5, {{"apple", kTier1B}, {"daddy", DICT_RESTRICTED | DICT_TIER2_A | DICT_TIER2_B}}},
         {6, {{"apples", classA}}},
         {15, {{"extraordinarily", kTier1B}}}});
  ASSERT_TRUE(dictionary.Load(7));
  // The look-ups run while the table is being filled. IsWord's second argument cuts the word to
  // that many characters, with 0 for the whole word: "applesauce" with 5 is searched as "apple".
  // For IsClassBWord it is a minimum length, followed by whether restricted words count. The last
  // argument is the tier in all three.
  struct Case {
    bool result;
    bool expected;
    const char* what;
  } cases[] = {
      {dictionary.IsWord("APPLE", 0, 2), true, "upper case"},
      {dictionary.IsWord("DaDdY", 0, 2), true, "restricted, any class"},
      {dictionary.IsWord("applesauce", 5, 1), true, "the first five characters"},
      {dictionary.IsWord("apple", 0, 0), false, "not in tier 0"},
      {dictionary.IsWord("EXTRAORDINARILY", 0, 1), true, "fifteen letters"},
      {dictionary.IsWord("extraordinarilyy", 0, 2), false, "sixteen letters"},
      {dictionary.IsWord("a", 0, 2), false, "one letter"},
      {dictionary.IsClassBWord("Apple", 3, false, 1), true, "class B"},
      {dictionary.IsClassBWord("apple", 6, false, 1), false, "shorter than the minimum"},
      {dictionary.IsClassBWord("daddy", 0, false, 2), false, "restricted refused"},
      {dictionary.IsClassBWord("daddy", 0, true, 2), true, "restricted allowed"},
      {dictionary.IsClassBWord("apples", 0, false, 1), false, "class A only"},
      {dictionary.IsClassBWord("extraordinarilyextra", 0, true, 2), false, "twenty characters"},
      {dictionary.IsClassAWord("APPLES", 6, 1), true, "class A"},
      {dictionary.IsClassAWord("daddy", 5, 2), false, "class A never restricted"},
      {dictionary.IsClassAWord("apple", 5, 1), false, "class B only"},
      {dictionary.IsClassAWord("app", 5, 2), false, "shorter than its length"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

}  // namespace
