/*
 * Pins down the bytes of a saved anagrams round and of a player's options and statistics. The save
 * tests share one block from Saved(), which builds a round and scene, turns them into a record and
 * writes it out; they then look at fixed offsets, read the block back, or damage a field and
 * expect a refusal. The player-data tests start from the default block and change it through the
 * read and write calls or by poking bytes. Because offsets are spelled out as numbers, a field
 * that moves fails here even if writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "games/anagrams/model/anagramsrecord.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/anagrams/anagrams_test_host.h"

namespace {

using anagramstest::TestHost;

// A round in play: three words, one found, two letters typed, a native that ate and one on its
// way to a banana, the monkey watching.
void MakeRound(AnagramsRound& round, AnagramsScene& scene) {
  // A word is worth its length less one, so these three give 3 + 5 + 2 = 10 points in total.
  for (const char* word : {"plan", "planet", "ant"})
    round.bar.Add(word, int32_t(std::strlen(word)));
  round.bar.slots[2].kind = WORD_FOUND;
  // Seven bytes take the terminating zero along. The scrambled letters must stand before Refill(),
  // which copies them into the pool that Type() takes letters from.
  std::memcpy(round.letters.scrambled, "tenalp", 7);
  round.letters.Refill();
  // Typing p and then l blanks those places in the pool, turning "tenalp" into "tenal-" and then
  // "tena--".
  round.letters.Type('p');
  round.letters.Type('l');
  round.total = round.bar.TotalPoints();
  // The score has to equal the points of the found words, here 2 for "ant", or the reader refuses
  // the block.
  round.score = 2;
  round.target = 7;
  round.clockTicks = 3000;
  round.options.winFraction = ANAGRAMS_MEDIUM_FRACTION;
  round.options.obscureWords = 1;
  round.gameOver = false;
  TestHost host;
  scene.Create(host);
  scene.natives[0].state = NATIVE_ATE;
  scene.natives[0].bananas = 1;
  scene.natives[1].state = NATIVE_EATING;
  scene.natives[1].bananas = 0;
  scene.natives[2].state = NATIVE_SENT;
  scene.natives[2].bananas = 1;
  scene.monkey.type = MONKEY_WATCHING;
  scene.bananaSteps = 3;
  // A fraction without an exact binary form, so the later equality check shows that the float
  // keeps its bits.
  scene.stepSize = 7.0f / 6;
}

std::vector<uint8_t> Saved() {
  AnagramsRound round;
  AnagramsScene scene;
  MakeRound(round, scene);
  // The 0xee filling shows up any byte the writer leaves alone: ReadsBackWhatWasWritten writes the
  // same record over zeros and expects identical blocks.
  std::vector<uint8_t> bytes(ANAGRAMS_SAVE_BYTES, 0xee);
  WriteAnagramsSaveRecord(MakeAnagramsSaveRecord(round, scene), bytes.data());
  return bytes;
}

TEST(AnagramsSaveRecord, StoresEachFieldAtItsOffset) {
  const std::vector<uint8_t> bytes = Saved();
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 3);
  // Words lie from offset 2 in slots of seven bytes, six letters and a zero, so slot 1 starts at
  // 9. Twenty slots end at 142, where the two-byte kinds begin.
  EXPECT_EQ(std::memcmp(bytes.data() + 2 + 7, "planet", 7), 0);
  EXPECT_EQ(bytes[2 + 7 * 3], 0);  // slots past the count stay empty
  EXPECT_EQ(LoadLE16(bytes.data() + 142 + 4), WORD_FOUND);
  EXPECT_EQ(std::memcmp(bytes.data() + 182, "tenalp", 7), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 189, "tena--", 7), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 196, "pl", 3), 0);
  EXPECT_EQ(bytes[203], 7);
  EXPECT_EQ(bytes[204], 3 + 5 + 2);
  EXPECT_EQ(bytes[205], 2);
  EXPECT_EQ(LoadLE16(bytes.data() + 206), 3000);
  EXPECT_EQ(bytes[213], 1);
  // The win fraction is kept as a whole percentage, 55 for the medium one, not as a float.
  EXPECT_EQ(bytes[214], 55);
  EXPECT_EQ(bytes[216], 1);
  // A native eating its last banana is stored done; one on its way with bananas left, idle.
  EXPECT_EQ(LoadLE16(bytes.data() + 218), NATIVE_ATE);
  EXPECT_EQ(LoadLE16(bytes.data() + 220), NATIVE_DONE);
  EXPECT_EQ(LoadLE16(bytes.data() + 222), NATIVE_IDLE);
  EXPECT_EQ(LoadLE16(bytes.data() + 224), 1);
  EXPECT_EQ(LoadLE16(bytes.data() + 230), MONKEY_WATCHING);
  EXPECT_EQ(LoadLE16(bytes.data() + 232), 3);
  EXPECT_EQ(std::bit_cast<float>(LoadLE32(bytes.data() + 236)), 7.0f / 6);
}

TEST(AnagramsSaveRecord, ReadsBackWhatWasWritten) {
  const std::vector<uint8_t> bytes = Saved();
  AnagramsSaveRecord record;
  // The assertion stops the test here, since the checks below mean nothing for a record that was
  // not filled.
  ASSERT_TRUE(ReadAnagramsSaveRecord(bytes.data(), bytes.size(), record));
  EXPECT_EQ(record.bar.numWords, 3);
  EXPECT_STREQ(record.bar.slots[1].text, "planet");
  EXPECT_EQ(record.bar.slots[2].kind, WORD_FOUND);
  EXPECT_STREQ(record.letters.typed, "pl");
  EXPECT_EQ(record.options.winFraction, ANAGRAMS_MEDIUM_FRACTION);
  EXPECT_EQ(record.nativeStates[1], NATIVE_DONE);
  std::vector<uint8_t> again(ANAGRAMS_SAVE_BYTES);
  WriteAnagramsSaveRecord(record, again.data());
  EXPECT_EQ(again, bytes);
}

// Changes one field of a good block at a time, so a refusal can be put down to that field. Several
// cases hold legal bytes that merely contradict another field, such as a total of 9 for words
// worth 10, or a clock high byte of 0x20, which makes 0x20b8 = 8376 ticks against a round's 5400.
TEST(AnagramsSaveRecord, RefusesFieldsOutOfRange) {
  struct Case {
    const char* name;
    std::size_t offset;
    uint8_t value;
  };
  const Case cases[] = {
      {"game-over flag", 0, 2},
      {"21 words", 1, 21},
      {"more words than written", 1, 4},
      {"a word with a capital", 2, 'P'},
      {"a two-letter word", 4, 0},
      {"a word twice", 2 + 14, 'p'},
      {"a kind of 5", 142, 5},
      {"a typed kind on the bar", 142, 1},
      {"a scrambled digit", 182, '1'},
      {"a pool that does not match", 189, 'z'},
      {"a typed letter not taken", 197, 'x'},
      {"target above the total", 203, 11},
      {"total not the words' points", 204, 9},
      {"score not the found words' points", 205, 3},
      {"clock past 90 seconds", 207, 0x20},
      {"clock negative", 207, 0x80},
      {"bananas-won flag", 210, 7},
      {"win fraction of 50", 214, 50},
      {"a native eating", 218, 4},
      {"a native state of 9", 220, 9},
      {"three bananas", 224, 3},
      {"monkey type 4", 230, 4},
      {"seven banana steps", 232, 7},
      {"a step size that is not a number", 239, 0xff},
  };
  const std::vector<uint8_t> good = Saved();
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    bytes[c.offset] = c.value;
    // One byte cannot make a duplicate, so this case overwrites the whole third slot, "ant" at 2 +
    // 14 = 16, with the "plan" of slot 0. The literal is exactly seven bytes with its own final
    // zero.
    if (std::string(c.name) == "a word twice") std::memcpy(bytes.data() + 16, "plan\0\0", 7);
    AnagramsSaveRecord record;
    // The marker 99 must survive the call: a refused block leaves the caller's record untouched.
    record.target = 99;
    EXPECT_FALSE(ReadAnagramsSaveRecord(bytes.data(), bytes.size(), record)) << c.name;
    EXPECT_EQ(record.target, 99) << c.name;
  }
  AnagramsSaveRecord record;
  // A block one byte short and a null pointer are refused as well, the latter even with the right
  // size given.
  EXPECT_FALSE(ReadAnagramsSaveRecord(good.data(), good.size() - 1, record));
  EXPECT_FALSE(ReadAnagramsSaveRecord(nullptr, ANAGRAMS_SAVE_BYTES, record));
}

TEST(AnagramsPlayerData, DefaultsAndTheNearestAllowedWinFraction) {
  uint8_t block[ANAGRAMS_PLAYER_DATA_BYTES];
  // Filled with a nonzero pattern so that the zeros expected below must have been written.
  std::memset(block, 0xab, sizeof block);
  WriteAnagramsDefaultPlayerData(block);
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(std::bit_cast<float>(LoadLE32(block + 4)), 0.33f);
  EXPECT_EQ(block[8], 1);
  EXPECT_EQ(block[9], 0);
  for (std::size_t i = 12; i < sizeof block; ++i) ASSERT_EQ(block[i], 0) << i;

  // A stored fraction is pulled to the nearest of the three allowed ones: 0.5 is 0.05 from 0.55
  // but 0.17 from 0.33. Values beyond either end go to that end, and a NaN, which is near nothing,
  // reads as easy.
  const std::pair<float, float> fractions[] = {
      {0.5f, ANAGRAMS_MEDIUM_FRACTION},
      {0.7f, ANAGRAMS_DIFFICULT_FRACTION},
      {-3.0f, ANAGRAMS_EASY_FRACTION},
      {9.0f, ANAGRAMS_DIFFICULT_FRACTION},
      {std::bit_cast<float>(0x7fc00000u), ANAGRAMS_EASY_FRACTION}};
  for (const auto& [stored, read] : fractions) {
    StoreLE32(block + 4, std::bit_cast<uint32_t>(stored));
    EXPECT_EQ(ReadAnagramsPlayerData(block).options.winFraction, read) << stored;
  }
}

TEST(AnagramsPlayerData, StatisticsRoundTripAndClear) {
  uint8_t block[ANAGRAMS_PLAYER_DATA_BYTES];
  WriteAnagramsDefaultPlayerData(block);
  AnagramsPlayerData data = ReadAnagramsPlayerData(block);
  data.options.winFraction = ANAGRAMS_DIFFICULT_FRACTION;
  data.statistics[2] = {5, 2, 754, 1};
  data.statistics[0].played = 1;
  WriteAnagramsPlayerData(data, block);
  // Statistics are stored figure by figure, three four-byte difficulties each: played from 12,
  // bunches won from 24, best time from 36. Difficulty 2 therefore sits 8 bytes into its group.
  EXPECT_EQ(LoadLEInt32(block + 12 + 8), 5);
  EXPECT_EQ(LoadLEInt32(block + 36 + 8), 754);
  const AnagramsPlayerData back = ReadAnagramsPlayerData(block);
  EXPECT_EQ(back.statistics[2].completed, 1);
  EXPECT_EQ(back.statistics[0].played, 1);
  // A negative count in the block reads as 0 instead of being passed on.
  StoreLEInt32(block + 24, -5);
  EXPECT_EQ(ReadAnagramsPlayerData(block).statistics[0].bunchesWon, 0);
  ClearAnagramsStatistics(block);
  EXPECT_EQ(ReadAnagramsPlayerData(block).statistics[2].played, 0);
  // Clearing touches the statistics but keeps the options beside them.
  EXPECT_EQ(ReadAnagramsPlayerData(block).options.winFraction, ANAGRAMS_DIFFICULT_FRACTION);
}

}  // namespace
