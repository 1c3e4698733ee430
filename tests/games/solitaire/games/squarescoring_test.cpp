/*
 * Checks the scoring rules of the cribbage and poker square games as plain functions, with no room
 * or table opened. Each table of cases feeds a line of cards to a scorer and compares the points,
 * part by part for cribbage and as one figure for poker. The remaining tests cover the summary
 * texts made from a cribbage score, the numbering of grid cells along rows and columns, and the
 * order in which a poker line is sorted.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/model/games/solcribsquare.h"
#include "games/solitaire/model/games/solpokrsquare.h"

namespace {

// Short names let a card in the tables read as rank and suit, as in {J, H}; ranks two to ten are
// written as numbers.
constexpr int32_t S = 0, C = 1, D = 2, H = 3;
constexpr int32_t A = 1, J = 11, Q = 12, K = 13;

// The fifth card is the starter and stays empty when withStarter is false. The expected score
// lists fifteens, pairs, runs, flush and nobs in that order.
struct CribCase {
  const char* what;
  SolRuleCard cards[CRIB_LINE_CARDS];
  bool withStarter;
  CribLineScore score;
};

TEST(CribSquareScoringTest, ALineScoresAsACribbageHand) {
  // Each combination scores separately. In the first case four J+5 and four 5+5+5 make eight
  // fifteens for 16, and the six pairs of fives make 12. In 3 4 5 5 6 the doubled five gives two
  // runs of four for 8. A flush needs the four line cards alike; a starter of the same suit raises
  // it from 4 to 5.
  const CribCase cases[] = {
      {"four fives with their jack of the starter's suit",
       {{5, S}, {5, C}, {5, D}, {J, H}, {5, H}},
       true,
       {16, 12, 0, 0, 1}},
      {"3 4 5 5 with a six", {{3, S}, {4, C}, {5, D}, {5, H}, {6, S}}, true, {4, 2, 8, 0, 0}},
      {"3 4 5 5 during play", {{3, S}, {4, C}, {5, D}, {5, H}, {}}, false, {0, 2, 6, 0, 0}},
      {"7 7 8 8 with a nine", {{7, S}, {7, C}, {8, D}, {8, H}, {9, S}}, true, {8, 4, 12, 0, 0}},
      {"A 2 3 4 and a king, one suit",
       {{A, S}, {2, S}, {3, S}, {4, S}, {K, S}},
       true,
       {4, 0, 4, 5, 0}},
      {"four-card flush, starter of another suit",
       {{2, D}, {6, D}, {9, D}, {Q, D}, {K, S}},
       true,
       {2, 0, 0, 4, 0}},
      {"four-card flush during play", {{2, D}, {6, D}, {9, D}, {Q, D}, {}}, false, {2, 0, 0, 4, 0}},
      {"five-card flush with the starter",
       {{2, D}, {6, D}, {9, D}, {Q, D}, {K, D}},
       true,
       {2, 0, 0, 5, 0}},
      {"a run of five", {{3, S}, {4, C}, {5, D}, {6, H}, {7, S}}, true, {4, 0, 5, 0, 0}},
      {"three of a kind and a pair",
       {{K, S}, {K, C}, {K, D}, {2, H}, {2, S}},
       true,
       {0, 8, 0, 0, 0}},
      {"only all five make fifteen",
       {{A, S}, {A, C}, {A, D}, {2, H}, {10, S}},
       true,
       {2, 6, 0, 0, 0}},
      {"no nobs without a starter", {{J, S}, {2, C}, {4, D}, {8, H}, {}}, false, {0, 0, 0, 0, 0}},
      {"an empty cell counts in nothing",
       {{5, S}, {10, C}, {}, {5, H}, {}},
       false,
       {4, 2, 0, 0, 0}},
      {"the ace is only low", {{Q, S}, {K, C}, {A, D}, {7, H}, {}}, false, {0, 0, 0, 0, 0}},
  };
  for (const CribCase& c : cases) {
    const CribLineScore score = ScoreCribLine(c.cards, c.withStarter);
    EXPECT_EQ(score.fifteens, c.score.fifteens) << c.what;
    EXPECT_EQ(score.pairs, c.score.pairs) << c.what;
    EXPECT_EQ(score.runs, c.score.runs) << c.what;
    EXPECT_EQ(score.flush, c.score.flush) << c.what;
    EXPECT_EQ(score.nobs, c.score.nobs) << c.what;
  }
  // The parts add up to 16 + 12 + 1 = 29.
  EXPECT_EQ(ScoreCribLine(cases[0].cards, true).Total(), 29);
}

TEST(CribSquareScoringTest, ALineSummaryNamesEachPartWorthPoints) {
  struct Case {
    const char* what;
    CribLineScore score;
    std::vector<std::pair<std::string, int32_t>> pieces;
  };
  // Texts with a fixed value carry -1 and the format texts carry their points. A pairs score of 8
  // splits into three of a kind, 6, and a pair, 2. No hand gives 7 for fifteens or 10 for pairs,
  // so such values yield no text.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"every part",
       {16, 12, 3, 5, 1},
       {{"SID_SOLITAIRE_FIFTEEN_SIXTEEN", -1},
        {"SID_SOLITAIRE_FOUR_KIND", -1},
        {"SID_SOLITAIRE_RUN_FORMAT", 3},
        {"SID_SOLITAIRE_FLUSH_FORMAT", 5},
        {"SID_SOLITAIRE_NOBS_FORMAT", 1}}},
      {"three of a kind and a pair",
       {0, 8},
       {{"SID_SOLITAIRE_PAIR_TWO", -1}, {"SID_SOLITAIRE_THREE_KIND", -1}}},
      {"values no hand scores", {7, 10}, {}},
  };
  for (const Case& c : cases) {
    // Comparing whole vectors pins the order and number of the pieces as well as their content.
    std::vector<std::pair<std::string, int32_t>> pieces;
    for (const CribTextPiece& piece : DescribeCribLine(c.score))
      pieces.emplace_back(piece.id, piece.points);
    EXPECT_EQ(pieces, c.pieces) << c.what;
  }
}

TEST(CribSquareScoringTest, LinesAreTheRowsThenTheColumns) {
  EXPECT_EQ(GetCribLineCell(0, 0), 0);
  EXPECT_EQ(GetCribLineCell(3, 3), 15);
  EXPECT_EQ(GetCribLineCell(4, 1), 4);
  EXPECT_EQ(GetCribLineCell(7, 3), 15);
  EXPECT_EQ(GetCribLineCell(8, 0), -1);
  EXPECT_EQ(GetCribLineCell(0, CRIB_STARTER_SLOT), -1);
}

struct PokerCase {
  const char* what;
  SolRuleCard cards[POKR_LINE_CARDS];
  int32_t points;
};

TEST(PokerSquareScoringTest, ALineScoresByTheTableOfHands) {
  // Only the best hand counts, and cards come in any order. The ace is low or high but does not
  // join king to two. The ranking is not the usual poker one: a straight, 25, beats a full house,
  // 20, and three of a kind, 15, beats a flush, 10.
  const PokerCase cases[] = {
      {"ace-low straight, mixed suits", {{3, S}, {A, C}, {5, D}, {2, H}, {4, S}}, 25},
      {"ace-high straight, mixed suits", {{A, S}, {K, C}, {10, D}, {Q, H}, {J, S}}, 25},
      {"royal flush", {{Q, H}, {10, H}, {A, H}, {K, H}, {J, H}}, 100},
      {"straight flush to the king", {{9, C}, {K, C}, {J, C}, {10, C}, {Q, C}}, 60},
      {"straight flush to the five", {{A, D}, {2, D}, {3, D}, {4, D}, {5, D}}, 60},
      {"no straight past the king", {{K, S}, {A, C}, {2, D}, {3, H}, {4, S}}, 0},
      {"four of a kind", {{7, S}, {7, C}, {2, D}, {7, H}, {7, D}}, 30},
      {"full house, triple above", {{K, S}, {K, C}, {K, D}, {3, H}, {3, S}}, 20},
      {"full house, triple below", {{3, S}, {K, C}, {3, D}, {K, H}, {3, H}}, 20},
      {"flush", {{2, S}, {9, S}, {J, S}, {4, S}, {7, S}}, 10},
      {"three of a kind", {{8, S}, {2, C}, {8, D}, {K, H}, {8, H}}, 15},
      {"two pairs, high", {{K, S}, {K, C}, {Q, D}, {Q, H}, {2, S}}, 5},
      {"two pairs around a single", {{K, S}, {K, C}, {9, D}, {4, H}, {4, S}}, 5},
      {"one pair", {{5, S}, {9, C}, {A, D}, {A, H}, {3, S}}, 2},
      {"nothing", {{2, S}, {9, C}, {J, D}, {4, H}, {7, S}}, 0},
  };
  for (const PokerCase& c : cases) EXPECT_EQ(ScorePokerLine(c.cards), c.points) << c.what;
}

TEST(PokerSquareScoringTest, TheSortPutsKingsFirstAndAcesLastKeepingEqualRanksInOrder) {
  SolRuleCard line[POKR_LINE_CARDS] = {{A, S}, {5, C}, {K, D}, {5, H}, {A, H}};
  SortPokerLine(line);
  // The sort must be stable: 5C stays before 5H and AS before AH, as they were given.
  const int32_t ranks[] = {K, 5, 5, A, A};
  const int32_t suits[] = {D, C, H, S, H};
  for (int32_t i = 0; i < POKR_LINE_CARDS; ++i) {
    EXPECT_EQ(line[i].rank, ranks[i]) << i;
    EXPECT_EQ(line[i].suit, suits[i]) << i;
  }
  EXPECT_EQ(GetPokerLineCell(5, 4), 20);
  EXPECT_EQ(GetPokerLineCell(9, 0), 4);
  EXPECT_EQ(GetPokerLineCell(4, 4), 24);
}

}  // namespace
