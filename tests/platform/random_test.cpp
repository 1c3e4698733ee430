/*
 * Tests the Random class and the free functions built on it. The class tests compare raw draws
 * with fixed values and with the recurrence behind them, then predict NextBelow from those draws.
 * The free functions take no generator, so their fixture provides a stub application with a fixed
 * seed, and each run sees the same numbers. The main generator's state is shared by the whole
 * process, so constructing or seeding one Random also changes what another returns next.
 */
#include "gexlib/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <vector>

#include "tests/platform/stub_application.h"

namespace {

std::vector<uint32_t> Draw(Random& random, int count) {
  std::vector<uint32_t> values(count);
  for (uint32_t& value : values) value = random.Next();
  return values;
}

TEST(RandomTest, FirstValuesFollowTheFillAndTheDiscardedDraws) {
  // Worked out from the seeding: the congruential fill of the 31 words, 310 discarded draws, then
  // front += rear and the top 31 bits.
  struct Case {
    uint32_t seed;
    uint32_t first[5];
  } cases[] = {
      {0, {1990395451, 1950343301, 404384196, 1972190027, 2046836396}},
      {1, {2078917053, 143302914, 1027100827, 1953210302, 755253631}},
      {42, {1413335460, 1216574727, 788678943, 1175041577, 1487451466}},
      {1000000000, {647561019, 173310597, 946042052, 1593702731, 2015935660}},
      {0xFFFFFFFF, {1901873848, 1609900040, 1929151212, 1991169752, 1190935513}},
  };
  for (const Case& c : cases) {
    Random random(c.seed);
    EXPECT_EQ(Draw(random, 5), std::vector<uint32_t>(c.first, c.first + 5)) << "seed " << c.seed;
  }
}

TEST(RandomTest, RestartAndReseedingRepeatTheSequence) {
  Random random(7);
  std::vector<uint32_t> first = Draw(random, 50);
  random.Restart();
  EXPECT_EQ(Draw(random, 50), first);
  random.Seed(8);
  EXPECT_EQ(random.GetSeed(), 8u);
  EXPECT_NE(Draw(random, 50), first);
  // The state is the process's: a second generator re-seeds the first one's sequence.
  Random other(7);
  EXPECT_EQ(Draw(random, 50), first);
}

TEST(RandomTest, EveryOutputIsTheSumOfTheOutputs31And3Before) {
  Random random(20240601);
  // The first 31 outputs have no complete history, so the check starts at index 31.
  std::vector<uint32_t> o = Draw(random, 100000);
  for (std::size_t n = 31; n < o.size(); ++n) {
    // An output is a 32-bit word without its lowest bit. Two words of 3 each show as 1, but their
    // sum 6 shows as 3, one more than 1 + 1. That is the carry allowed below.
    uint32_t sum = (o[n - 31] + o[n - 3]) & 0x7FFFFFFFu;
    // The low bits dropped from each word may carry one into the result.
    ASSERT_TRUE(o[n] == sum || o[n] == ((sum + 1) & 0x7FFFFFFFu)) << "output " << n;
    ASSERT_LE(o[n], 0x7FFFFFFFu);
  }
}

// The mask has ones up to the highest bit of the limit itself, so limit 4 uses 7, not 3. A masked
// draw that is not below the limit is dropped and another is taken: for limit 5, a draw of 14
// gives 6 and is rejected, while 12 gives 4 and is kept.
TEST(RandomTest, NextBelowMasksAndRejectsDrawsOutOfRange) {
  struct Case {
    uint32_t limit;
    uint32_t mask;
  } cases[] = {{1, 1},
               {2, 3},
               {4, 7},
               {5, 7},
               {8, 15},
               {1000, 1023},
               {0x40000001, 0x7FFFFFFF},
               {0x80000000, 0xFFFFFFFF}};
  for (const Case& c : cases) {
    Random random(99);
    std::vector<uint32_t> raw = Draw(random, 4000);
    std::vector<uint32_t> expected;
    for (uint32_t value : raw)
      if ((value & c.mask) < c.limit) expected.push_back(value & c.mask);
    // Rejection leaves a different number of values for each limit, so at most 300 are compared.
    // The expected list comes from the same seed, which Restart returns to below.
    expected.resize(std::min<std::size_t>(expected.size(), 300));
    random.Restart();
    std::vector<uint32_t> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(random.NextBelow(c.limit));
    EXPECT_EQ(got, expected) << "limit " << c.limit;
  }
}

// The value after NextBelow(0) is still the first of the sequence, which proves that no draw was
// used up.
TEST(RandomTest, NextBelowZeroAnswersZeroWithoutDrawing) {
  Random random(5);
  uint32_t first = random.Next();
  random.Restart();
  EXPECT_EQ(random.NextBelow(0), 0u);
  EXPECT_EQ(random.Next(), first);
}

// Each step multiplies the state by 16807 modulo 2^31 - 1. From 1 this gives 16807, then 16807
// squared, 282475249, which is still below the modulus; the third value is the first to be
// reduced.
TEST(RandomTest, MinimalStandardGeneratorFollowsParkMiller) {
  Random random(1);
  random.SetMinStdState(1);
  EXPECT_EQ(random.NextMinStd(), 16807u);
  EXPECT_EQ(random.NextMinStd(), 282475249u);
  EXPECT_EQ(random.NextMinStd(), 1622650073u);
  // The 10,000th value from state 1 is the generator's published check value.
  random.SetMinStdState(1);
  uint32_t value = 0;
  for (int i = 0; i < 10000; ++i) value = random.NextMinStd();
  EXPECT_EQ(value, 1043618065u);
}

class RandomFunctionsTest : public testing::Test {
 protected:
  // RandomRange, RandomInt and the shuffles draw from this application's generator, which the
  // tests reach as app_.poRandom to restart it.
  StubApplication app_{12345};
};

TEST_F(RandomFunctionsTest, RandomRangeCoversBothEndsInEitherOrder) {
  struct Case {
    int a, b, low, high;
  } cases[] = {{1, 6, 1, 6}, {6, 1, 1, 6}, {-3, -1, -3, -1}, {5, 5, 5, 5}, {-2, 2, -2, 2}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int value = RandomRange(c.a, c.b);
      ASSERT_GE(value, c.low) << c.a << ".." << c.b;
      ASSERT_LE(value, c.high) << c.a << ".." << c.b;
      seen.insert(value);
    }
    // Both ends are inclusive, so -2 to 2 must produce 2 - (-2) + 1 = 5 different values.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.a << ".." << c.b;
  }
}

TEST_F(RandomFunctionsTest, RandomRangeGivesTheSameDrawInBothOrders) {
  app_.poRandom->Restart();
  std::vector<int> forward, backward;
  for (int i = 0; i < 100; ++i) forward.push_back(RandomRange(10, 20));
  app_.poRandom->Restart();
  for (int i = 0; i < 100; ++i) backward.push_back(RandomRange(20, 10));
  EXPECT_EQ(forward, backward);
}

// The full int range holds 2^32 values, a count that wraps to 0 in 32 bits, and the difference of
// its ends overflows a signed int. The narrow ranges sit at the extremes, where adding an offset
// could overflow.
TEST_F(RandomFunctionsTest, WidestRangesStayInsideTheirBounds) {
  for (int i = 0; i < 100; ++i) {
    int value = RandomRange(INT_MIN, INT_MAX);
    EXPECT_GE(value, INT_MIN);
    value = RandomRange(INT_MAX, INT_MAX - 1);
    EXPECT_GE(value, INT_MAX - 1);
    value = RandomRange(INT_MIN, INT_MIN + 1);
    EXPECT_LE(value, INT_MIN + 1);
  }
}

// The result lies from 0 up to the argument minus one, so 1 can only give 0. An argument of 0 also
// gives 0.
TEST_F(RandomFunctionsTest, RandomIntOfZeroOrOneNeedsNoLuck) {
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomIntUnchecked(0), 0);
    EXPECT_EQ(RandomInt(1), 0);
  }
  for (int i = 0; i < 500; ++i) {
    int value = RandomInt(1000000000);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 1000000000);
  }
}

TEST_F(RandomFunctionsTest, RandomRangeExceptEdges) {
  struct Case {
    int low, high, except;
    std::set<int> allowed;
  } cases[] = {
      {3, 3, 3, {3}},     // the single value, although it is the excluded one
      {1, 2, 5, {0}},     // excluded value above the range: reported, 0
      {1, 2, 0, {0}},     // below the range
      {5, 1, 3, {0}},     // an inverted range holds no value
      {1, 2, 1, {2}},     // the other value every time
      {1, 3, 2, {1, 3}},  // both sides of a value in the middle
      {-5, -4, -4, {-5}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(RandomRangeExcept(c.low, c.high, c.except));
    // Comparing sets checks two things at once: no value outside the allowed ones appeared, and
    // each allowed one did.
    EXPECT_EQ(seen, c.allowed) << c.low << ".." << c.high << " except " << c.except;
  }
}

TEST_F(RandomFunctionsTest, ShuffleRecordsRefusesNothingToShuffle) {
  int records[3] = {1, 2, 3};
  EXPECT_FALSE(ShuffleRecords(nullptr, 3, sizeof(int)));
  EXPECT_FALSE(ShuffleRecords(records, 0, sizeof(int)));
  EXPECT_FALSE(ShuffleRecords(records, -1, sizeof(int)));
  EXPECT_FALSE(ShuffleRecords(records, 3, 0));
  EXPECT_TRUE(ShuffleRecords(records, 1, sizeof(int)));
  EXPECT_EQ(records[0], 1);
  // A count of 1 must not touch the record behind it.
  EXPECT_EQ(records[1], 2);
}

TEST_F(RandomFunctionsTest, ShuffleRecordsMovesWholeRecords) {
  // Seven bytes of char, so the size matches no machine word. The copies reveal a swap that moves
  // only part of a record.
  struct Record {
    char tag;
    char copy[6];
  };
  std::vector<Record> records;
  for (char tag = 'a'; tag < 'a' + 20; ++tag)
    records.push_back({tag, {tag, tag, tag, tag, tag, tag}});
  ASSERT_TRUE(ShuffleRecords(records.data(), static_cast<int>(records.size()), sizeof(Record)));
  std::string order;
  for (const Record& r : records) {
    order += r.tag;
    for (char c : r.copy) EXPECT_EQ(c, r.tag);
  }
  std::string sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // Sorting the tags back to the full alphabet run shows that no record was lost or duplicated.
  EXPECT_EQ(sorted, "abcdefghijklmnopqrst");
  EXPECT_NE(order, sorted);
}

TEST_F(RandomFunctionsTest, ShuffleRecordsMakesEveryOrderEquallyLikely) {
  // 12,000 shuffles of three records: each of the six orders about 2,000 times. A shuffle that
  // never lets a record stay (only cycles) or draws every swap from the whole array is far off.
  std::map<std::string, int> counts;
  for (int i = 0; i < 12000; ++i) {
    char records[] = {'x', 'y', 'z'};
    ShuffleRecords(records, 3, 1);
    ++counts[std::string(records, 3)];
  }
  // A shuffle made only of full cycles would reach just two of the six orders.
  EXPECT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) {
    // Chance alone gives a standard deviation of about 41, so 150 either way is generous. Drawing
    // each swap from the whole array gives 27 equally likely paths for six orders, so 4/27 or 5/27
    // each: about 1778 or 2222, both outside the limits.
    EXPECT_GT(count, 1850) << order;
    EXPECT_LT(count, 2150) << order;
  }
}

}  // namespace
