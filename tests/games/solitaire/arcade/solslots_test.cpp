#include "games/solitaire/model/arcade/solslots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The search as the rules give it: up to five further free cards, each level walking the cards
// from the last, a card taken only while the sum stays below 12.
bool SearchFurther(int32_t rank, int32_t flip, const std::vector<int32_t>& free,
                   std::vector<bool>& taken, int32_t chosen, int32_t level) {
  if (level == SOL_ELEVEN_MAX_PARTNERS) return false;
  for (int32_t i = int32_t(free.size()) - 1; i >= 0; --i) {
    if (taken[size_t(i)] || rank + chosen + free[size_t(i)] >= 12) continue;
    taken[size_t(i)] = true;
    const int32_t sum = chosen + free[size_t(i)];
    if (rank + sum == 11 || (flip > 0 && rank + flip + sum == 11)) return true;
    if (SearchFurther(rank, flip, free, taken, sum, level + 1)) return true;
    taken[size_t(i)] = false;
  }
  return false;
}

bool ReferenceCanMakeEleven(int32_t rank, int32_t flip, const std::vector<int32_t>& free) {
  if (flip > 0 && rank + flip == 11) return true;
  std::vector<bool> taken(free.size(), false);
  return SearchFurther(rank, flip, free, taken, 0, 0);
}

TEST(SolSlotsTest, CanMakeElevenAnswersAsTheFullSearch) {
  struct Case {
    int32_t rank, flip;
    std::vector<int32_t> free;
    bool expected;
  } cases[] = {
      {9, 2, {}, true},                   // with the flip card alone
      {9, 0, {1, 1}, true},               // with two free cards
      {6, 0, {1, 1, 1, 1, 1}, true},      // five partners at most...
      {5, 0, {1, 1, 1, 1, 1, 1}, false},  // ...so six aces do not help a five
      {5, 1, {1, 1, 1, 1, 1}, true},      // the flip card and five free cards
      {10, 0, {}, false},
      {10, 0, {2, 3}, false},
      {7, 3, {1}, true},          // 7 + 3 + 1
      {4, 0, {10, 9, 8}, false},  // nothing small enough
      {1, 10, {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanMakeEleven(c.rank, c.flip, c.free.data(), int32_t(c.free.size())), c.expected)
        << c.rank << " flip " << c.flip;
    EXPECT_EQ(ReferenceCanMakeEleven(c.rank, c.flip, c.free), c.expected) << c.rank;
  }
  std::mt19937 random(2024);
  for (int32_t round = 0; round < 3000; ++round) {
    const int32_t rank = int32_t(random() % 10) + 1;
    const int32_t flip = int32_t(random() % 11);
    std::vector<int32_t> free(random() % 9);
    // Mostly small ranks, where the search has the most ways.
    for (int32_t& r : free) r = random() % 3 == 0 ? int32_t(random() % 10) + 1 : 1 + random() % 2;
    ASSERT_EQ(CanMakeEleven(rank, flip, free.data(), int32_t(free.size())),
              ReferenceCanMakeEleven(rank, flip, free))
        << "rank " << rank << " flip " << flip << " cards " << free.size();
  }
}

TEST(SolSlotsTest, PairsAndSequencesOfTakeTwo) {
  struct Case {
    int32_t a, b;
    bool pair, sequence;
  } cases[] = {
      {7, 7, true, false}, {12, 13, false, true}, {13, 1, false, true},   {1, 13, false, true},
      {1, 2, false, true}, {4, 9, false, false},  {13, 11, false, false}, {2, 13, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTakeTwoPair(c.a, c.b), c.pair) << c.a << " " << c.b;
    EXPECT_EQ(IsTakeTwoSequence(c.a, c.b), c.sequence) << c.a << " " << c.b;
  }
}

TEST(SolSlotsTest, RoundScoresByCountsAndRows) {
  // Three elevens without a draw, the first-row card and three second-row cards among them.
  const int32_t topRows[SOL_ELEVENUP_ROWS] = {1, 3, 0, 0, 0, 0};
  EXPECT_EQ(ElevenUpRoundScore(3, topRows, false, 0), 4500 + 600 + 1500);
  const int32_t everyRow[SOL_ELEVENUP_ROWS] = {1, 4, 5, 6, 4, 2};
  EXPECT_EQ(ElevenUpRoundScore(10, everyRow, true, 3),
            15000 + 600 + 2000 + 2000 + 1800 + 800 + 200 + 10000 - 600);
  const int32_t none[SOL_ELEVENUP_ROWS] = {};
  EXPECT_EQ(ElevenUpRoundScore(0, none, false, 4), -800);
  EXPECT_EQ(TakeTwoRoundScore(1, 0, false), 500);
  EXPECT_EQ(TakeTwoRoundScore(0, 1, false), 3000);
  EXPECT_EQ(TakeTwoRoundScore(2, 15, true), 1000 + 45000 + 10000);
}

TEST(SolSlotsTest, SlotsAndRowsByPlace) {
  EXPECT_EQ(FindSlotAt(GetTakeTwoLayout(), 562, 282), 27);
  EXPECT_EQ(FindSlotAt(GetTakeTwoLayout(), 563, 282), SOL_NO_SLOT);
  EXPECT_EQ(FindSlotAt(GetElevenUpLayout(), 362, 245), 7);
  EXPECT_EQ(FindSlotAt(GetElevenUpLayout(), 412, 433), SOL_NO_SLOT);
  const struct {
    int32_t y, row;
  } rows[] = {{185, 0}, {215, 1}, {335, 5}, {184, -1}, {200, -1}, {365, -1}, {433, -1}};
  for (const auto& r : rows) EXPECT_EQ(ElevenUpRowAt(r.y), r.row) << r.y;
  // Every cover names a later slot, so the deal's last rows lie over the first.
  for (const SolSlotLayout* layout : {&GetTakeTwoLayout(), &GetElevenUpLayout()}) {
    for (int32_t s = 0; s < layout->count; ++s)
      for (int32_t over : layout->slots[s].cover)
        EXPECT_TRUE(over == SOL_NO_SLOT || (over > s && over < layout->count)) << s;
  }
}

}  // namespace
