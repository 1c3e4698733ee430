/*
 * Builds, parses and damages word files in memory and reads their words back by length and index.
 * The header is 32 bytes: for each length from 3 to 6 an int32 offset and an int32 count, so
 * length n has its pair at 8 * (n - 3). Most tests get their bytes from WordFileBytes; one lays
 * them out by hand to show that the order of the records is free, and another overwrites single
 * fields to see the whole file refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/anagrams/model/anagramswordfile.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/anagrams/anagrams_test_host.h"
#include "tests/support/program_folder.h"

namespace {

using anagramstest::WordFileBytes;

// The length is passed to each string because a record need not end in a zero byte.
std::vector<std::string> Words(const AnagramsWordFile& file, int32_t length) {
  std::vector<std::string> words;
  for (int32_t i = 0; i < file.Count(length); ++i)
    words.emplace_back(file.Record(length, i), std::size_t(length));
  return words;
}

TEST(AnagramsWordFile, ReadsEachLengthByItsOffset) {
  const std::vector<uint8_t> bytes = WordFileBytes({"cat", "act", "tack", "attack"});
  AnagramsWordFile file;
  ASSERT_TRUE(file.Parse(bytes.data(), bytes.size(), nullptr));
  EXPECT_EQ(Words(file, 3), (std::vector<std::string>{"cat", "act"}));
  EXPECT_EQ(Words(file, 4), (std::vector<std::string>{"tack"}));
  // A length with a count of 0 has nothing to walk.
  EXPECT_EQ(file.Count(5), 0);
  EXPECT_EQ(Words(file, 6), (std::vector<std::string>{"attack"}));
}

// Records are found by offset alone: the six-letter records may come first in the record area.
TEST(AnagramsWordFile, SixLetterRecordsFirstReadTheSame) {
  // The zeros left for lengths 4 and 5 are accepted: with a count of 0, an offset inside the
  // header does no harm.
  std::vector<uint8_t> bytes(32);
  const std::string six = "planet";
  const std::string three = "ant";
  StoreLEInt32(bytes.data() + 0, 32 + 7);  // 3 letters after the one 6-letter record
  StoreLEInt32(bytes.data() + 4, 1);
  StoreLEInt32(bytes.data() + 24, 32);
  StoreLEInt32(bytes.data() + 28, 1);
  for (char c : six) bytes.push_back(uint8_t(c));
  bytes.push_back(0);
  for (char c : three) bytes.push_back(uint8_t(c));
  bytes.push_back('?');  // the byte after a record is never looked at
  AnagramsWordFile file;
  ASSERT_TRUE(file.Parse(bytes.data(), bytes.size(), nullptr));
  EXPECT_EQ(Words(file, 6), (std::vector<std::string>{"planet"}));
  EXPECT_EQ(Words(file, 3), (std::vector<std::string>{"ant"}));
}

TEST(AnagramsWordFile, LargeFileReadsWhole) {
  std::vector<std::string> words;
  for (int32_t i = 0; i < 12000; ++i) {
    std::string word = "aaaaa";
    // Writes i in base 26, lowest digit first: 7000 gives 6, 9, 10, 0, 0, so "gjkaa". Five letters
    // have room for far more than 12000 numbers, so no word occurs twice.
    for (int32_t k = 0, v = i; k < 5; ++k, v /= 26) word[std::size_t(k)] = char('a' + v % 26);
    words.push_back(word);
  }
  const std::vector<uint8_t> bytes = WordFileBytes(words);
  // The letters alone take 60000 bytes; the header and the bytes after the records make up the
  // rest.
  ASSERT_GT(bytes.size(), 64000u);
  AnagramsWordFile file;
  ASSERT_TRUE(file.Parse(bytes.data(), bytes.size(), nullptr));
  ASSERT_EQ(file.Count(5), 12000);
  EXPECT_EQ(std::string(file.Record(5, 11999), 5), words.back());
  EXPECT_EQ(std::string(file.Record(5, 7000), 5), words[7000]);
}

TEST(AnagramsWordFile, RefusesCorruptFilesWholly) {
  const std::vector<uint8_t> good = WordFileBytes({"cat", "tack", "attack"});
  struct Case {
    const char* name;
    std::size_t offset;  // of the int32 changed; past the header: a byte
    int32_t value;
    std::size_t size;  // 0: the whole file
  };
  // Offset 4 is the count of length 3, 12 that of length 4 and 28 that of length 6. The huge count
  // times the record size does not fit in 32 bits, so the bounds check must not wrap.
  const Case cases[] = {
      {"cut inside the header", 0, 32, 20}, {"cut inside the records", 0, 32, good.size() - 3},
      {"negative count", 4, -1, 0},         {"count past the end", 12, 1000, 0},
      {"huge count", 28, 0x7fffffff, 0},    {"offset inside the header", 8, 16, 0},
      {"negative offset", 24, -40, 0},      {"offset past the end", 0, 100000, 0},
      {"upper-case letter", 32, 'C', 0},    {"a digit", 37, '7', 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    // Header cases replace a whole int32, record cases a single letter.
    if (c.offset < 32) {
      StoreLEInt32(bytes.data() + c.offset, c.value);
    } else {
      bytes[c.offset] = uint8_t(c.value);
    }
    if (c.size) bytes.resize(c.size);
    AnagramsWordFile file;
    std::string error;
    EXPECT_FALSE(file.Parse(bytes.data(), bytes.size(), &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_FALSE(file.IsLoaded()) << c.name;
    // The three-letter list is empty even where the damage lies in another length.
    EXPECT_EQ(file.Count(3), 0) << c.name;
  }
}

TEST(AnagramsWordFile, LoadsFromTheDataFolderAndNamesAMissingFile) {
  const std::vector<uint8_t> bytes = WordFileBytes({"cat", "attack"});
  testsupport::WriteProgramFile("data/ana.dat", std::string(bytes.begin(), bytes.end()));
  AnagramsWordFile file;
  std::string error;
  ASSERT_TRUE(file.Load(ANAGRAMS_COMMON_FILE, &error)) << error;
  EXPECT_EQ(file.Count(6), 1);
  // The same object held the common words until now; a failed load drops them instead of keeping
  // the old list.
  EXPECT_FALSE(file.Load(ANAGRAMS_OBSCURE_FILE, &error));
  EXPECT_NE(error.find("obs.dat"), std::string::npos) << error;
  EXPECT_FALSE(file.IsLoaded());
}

TEST(AnagramsWordFile, BuildRefusesWordsOfTheWrongLengthOrLetters) {
  std::vector<std::string> byLength[ANAGRAMS_NUM_LENGTHS];
  std::vector<uint8_t> bytes;
  byLength[0] = {"cats"};
  EXPECT_FALSE(BuildAnagramsWordFile(byLength, &bytes));
  // Replaces the list, so the capital is the one fault left.
  byLength[0] = {"Cat"};
  EXPECT_FALSE(BuildAnagramsWordFile(byLength, &bytes));
}

}  // namespace
