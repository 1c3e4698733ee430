/*
 * Checks the arcade rules and the saved form of each arcade type's own data without opening a
 * table. The rules tests walk through tables of cases placed on and around the thresholds, where a
 * wrong comparison would show. The save tests start from sample blocks that the validity checks
 * accept. Those samples are written, read back and written again, and are then damaged in one
 * field at a time to show that each such block is refused. A sample must therefore stay valid, and
 * the damage rows depend on the exact values it holds.
 */
#include "games/solitaire/model/arcade/solarcaderules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/solitaire/model/arcade/solarcadesave.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

// The round after each round, and whether that round ended the game, just below and exactly at
// each type's threshold and after its last round.
TEST(ArcadeRulesTest, RoundAdvanceAndGameEndAroundTheThresholds) {
  // The fields ends and next describe the same round: whether it closes the game, and which round
  // the next deal then has.
  struct Case {
    int32_t type, round, total;
    bool ends;
    int32_t next;
  };
  // Reaching a threshold exactly is enough to go on: Tritowers after round 2 stops at 49999 and
  // continues with 50000. After the last round the total no longer matters, so Fun ends after
  // round 4 even with 200000.
  const Case cases[] = {
      {SOL_TRITOWERS, 1, 0, false, 2},     {SOL_TRITOWERS, 2, 49999, true, 1},
      {SOL_TRITOWERS, 2, 50000, false, 3}, {SOL_TRITOWERS, 3, 50000, true, 1},
      {SOL_FUN, 3, 119999, true, 1},       {SOL_FUN, 3, 120000, false, 4},
      {SOL_FUN, 4, 200000, true, 1},       {SOL_ZIP, 2, 0, false, 3},
      {SOL_ZIP, 3, 29999, true, 1},        {SOL_ZIP, 3, 30000, false, 4},
      {SOL_TAKETWO, 2, 79999, true, 1},    {SOL_TAKETWO, 2, 80000, false, 3},
      {SOL_ELEVENUP, 2, 79999, true, 1},   {SOL_ELEVENUP, 2, 80000, false, 3},
      {SOL_ELEVENUP, 3, 0, true, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArcadeRoundEndsGame(c.type, c.round, c.total, false), c.ends)
        << c.type << " round " << c.round << " total " << c.total;
    // The last argument ends the game by itself, whatever the round and total are, so every row
    // must answer true here.
    EXPECT_TRUE(ArcadeRoundEndsGame(c.type, c.round, c.total, true)) << c.type;
    // A game that ended counts as having played its last round, so the next deal starts anew.
    const int32_t played = c.ends ? GetArcadeRules(c.type)->rounds : c.round;
    // Tritowers after round 2 with 49999 is passed on as round 3, its last, and gives round 1.
    // With 50000 it stays round 2 and gives round 3.
    EXPECT_EQ(NextArcadeRound(c.type, played, c.total), c.next)
        << c.type << " round " << c.round << " total " << c.total;
  }
  // Round 0 means that none has been played yet, so the first deal is round 1.
  EXPECT_EQ(NextArcadeRound(SOL_ZIP, 0, 0), 1);
  // A round number from nowhere starts a new game.
  EXPECT_EQ(NextArcadeRound(SOL_ZIP, -7, 0), 1);
  EXPECT_EQ(NextArcadeRound(SOL_ZIP, 40, 0), 1);
}

TEST(ArcadeRulesTest, WonAboveTheMarkInTheLastRoundOrForTakeTwoInAny) {
  struct Case {
    int32_t type, round, total;
    bool won;
  };
  // The winning mark is inclusive: Tritowers wins with 75000 and not with 74999. A high total
  // before the last round is not enough, except for TakeTwo, which wins in round 2 with 125000
  // where ElevenUp does not. Klondike has no arcade win at any total.
  const Case cases[] = {
      {SOL_TRITOWERS, 3, 75000, true},  {SOL_TRITOWERS, 3, 74999, false},
      {SOL_TRITOWERS, 2, 90000, false}, {SOL_FUN, 4, 160000, true},
      {SOL_FUN, 4, 159999, false},      {SOL_ZIP, 4, 40000, true},
      {SOL_ZIP, 3, 40000, false},       {SOL_TAKETWO, 2, 125000, true},
      {SOL_TAKETWO, 1, 119999, false},  {SOL_ELEVENUP, 2, 125000, false},
      {SOL_ELEVENUP, 3, 120000, true},  {SOL_KLONDIKE, 3, 900000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsArcadeWon(c.type, c.round, c.total), c.won) << c.type << " " << c.total;
}

// The standings' mark after each round: what the total must reach to go on or to win, and how the
// round just played stands against it.
TEST(ArcadeRulesTest, TheMarkAfterEachRoundAndTheTotalAgainstIt) {
  using K = SolArcadeMark;
  // shortBy is the mark minus the total, so it turns negative once the mark is passed: 50000 -
  // 32000 = 18000, but 50000 - 52000 = -2000. The kind depends on the round played: AHEAD before
  // byRound, REACHED or MISSED at it, and the WIN kinds in the last round. A game that is over
  // early counts as MISSED even before byRound.
  const struct {
    int32_t type, played, total;
    bool over;
    K::Kind kind;
    int32_t mark, byRound, forRound, shortBy;
  } cases[] = {
      {SOL_TRITOWERS, 1, 32000, false, K::AHEAD, 50000, 2, 3, 18000},
      {SOL_TRITOWERS, 1, 52000, false, K::AHEAD_REACHED, 50000, 2, 3, -2000},
      {SOL_TRITOWERS, 2, 50000, false, K::REACHED, 50000, 2, 3, 0},
      {SOL_TRITOWERS, 2, 49999, true, K::MISSED, 50000, 2, 3, 1},
      {SOL_TRITOWERS, 3, 70000, true, K::WIN_MISSED, 75000, 3, 3, 5000},
      {SOL_TRITOWERS, 3, 75000, true, K::WIN_REACHED, 75000, 3, 3, 0},
      // Resigned in round 1 short of the mark, and in round 2 above it.
      {SOL_ELEVENUP, 1, 1700, true, K::MISSED, 80000, 2, 3, 78300},
      {SOL_ELEVENUP, 2, 90000, true, K::NONE, 80000, 2, 3, -10000},
      {SOL_FUN, 2, 60000, false, K::AHEAD, 120000, 3, 4, 60000},
      {SOL_ZIP, 4, 40000, true, K::WIN_REACHED, 40000, 4, 4, 0},
  };
  for (const auto& c : cases) {
    const SolArcadeMark mark = GetArcadeMark(c.type, c.played, c.total, c.over);
    EXPECT_EQ(mark.kind, c.kind) << c.type << " " << c.played << " " << c.total;
    // Without a mark to show, the remaining fields carry no meaning, so the numbers in such a row
    // are not compared.
    if (mark.kind == K::NONE) continue;
    EXPECT_EQ(mark.mark, c.mark) << c.type << " " << c.played;
    EXPECT_EQ(mark.byRound, c.byRound) << c.type << " " << c.played;
    EXPECT_EQ(mark.forRound, c.forRound) << c.type << " " << c.played;
    EXPECT_EQ(mark.shortBy, c.shortBy) << c.type << " " << c.played;
  }
  // The winning mark is given along with the nearer one: after round 2 the mark itself is 50000,
  // while winMark already holds 75000.
  EXPECT_EQ(GetArcadeMark(SOL_TRITOWERS, 2, 60000, false).winMark, 75000);
  // A type without arcade rules gets no mark instead of failing.
  EXPECT_EQ(GetArcadeMark(SOL_KLONDIKE, 1, 0, false).kind, K::NONE);
}

TEST(ArcadeRulesTest, NeighbourRanksWrapFromKingToAce) {
  struct Case {
    int32_t a, b;
    bool neighbours;
  };
  // The order of the two ranks does not matter, and king and ace meet in both directions. The wrap
  // joins only 13 and 1: an ace is no neighbour of a queen, and equal ranks are not neighbours
  // either.
  const Case cases[] = {{2, 1, true},   {2, 3, true},  {13, 1, true},  {13, 12, true},
                        {1, 13, true},  {1, 2, true},  {5, 5, false},  {1, 12, false},
                        {12, 1, false}, {4, 9, false}, {13, 11, false}};
  for (const Case& c : cases) EXPECT_EQ(AreNeighbourRanks(c.a, c.b), c.neighbours) << c.a << c.b;
}

TEST(ArcadeRulesTest, RoundScoresOfTheWorkedExamples) {
  // The remaining 24 entries are zero and are passed along with the two runs, so empty entries
  // must add nothing.
  const int32_t runs[26] = {3, 5};
  EXPECT_EQ(TritowersRoundScore(runs, 26, 1, 4), 6700);
  EXPECT_EQ(TritowersRoundScore(nullptr, 0, 3, 0), 30000);
  // A round score may fall below zero; it is not cut off there. A null list is fine as long as its
  // count is 0.
  EXPECT_EQ(TritowersRoundScore(nullptr, 0, 0, 3), -300);
  const int32_t funHands[5] = {21, 20, 19, 18, 17};
  // The hands add up to 21 + 20 + 19 + 18 + 17 = 95, at 100 points each, and 10000 come on top.
  EXPECT_EQ(FunRoundScore(funHands, 5), 9500 + 10000);
  // A busted hand is passed as 0. It adds nothing, yet the 10000 are still paid.
  const int32_t busted[5] = {0, 21, 0, 0, 0};
  EXPECT_EQ(FunRoundScore(busted, 5), 2100 + 10000);
  SolZipTally all;
  all.cardsPlayed = 52;
  // All 52 cards at 100 each bring the extra 10000, which the 11 cards of the next example do not.
  EXPECT_EQ(ZipRoundScore(all), 5200 + 10000);
  SolZipTally some;
  some.handTotals = 27;
  some.cardsPlayed = 11;
  some.handsOf21 = 2;
  some.fiveCardHands = 1;
  some.busts = 3;
  // In order: the hand totals as they are, 100 a card, 1000 for a hand of 21, 750 for a five-card
  // hand and 100 off for each bust, which makes 3577.
  EXPECT_EQ(ZipRoundScore(some), 27 + 1100 + 2000 + 750 - 300);
}

// A stacked part of each type, written, read and written again to the same bytes.
SolTritowersBlock SampleTritowers() {
  SolTritowersBlock block;
  // Card numbers start at 0, so an empty place has to be -1. Filling every byte with -1 gives that
  // value in one-byte entries, and only then are the real cards set.
  std::memset(block.covers, -1, sizeof block.covers);
  std::memset(block.tower, -1, sizeof block.tower);
  std::memset(block.waste, -1, sizeof block.waste);
  // The second index is the covered card and the value the card on top of it: card 3 lies over
  // card 0.
  block.covers[0][0] = 3;
  block.covers[3][0] = 4;
  // Cards 0 to 19 fill the first places without a gap, and the waste below uses 40 and 41 so that
  // no card appears twice. The damage rows rely on place 20 and those after it being empty.
  for (int32_t i = 0; i < 20; ++i) block.tower[i] = int8_t(i);
  block.waste[0] = 40;
  block.waste[1] = 41;
  block.nextX[0] = 2;
  block.nextY[1] = 450;
  block.secondsLeft = 33;
  block.round = 2;
  block.runs[0] = 5;
  block.runs[1] = 3;
  block.total = 41250;
  block.draws = 7;
  block.clockStarted = 1;
  return block;
}

// Seconds and round stand at the highest values a Fun part may hold, so the damage rows need only
// go one further. The hand cards and the flip card all differ.
SolFunBlock SampleFun() {
  SolFunBlock block;
  std::memset(block.hands, -1, sizeof block.hands);
  block.hands[0][0] = 12;
  block.hands[0][1] = 3;
  block.hands[4][0] = 51;
  block.flip = 7;
  block.nextY[0] = 271;
  block.secondsLeft = 45;
  block.round = 4;
  block.total = 130000;
  return block;
}

// Card 0 in the waste checks that the lowest card is not taken for an empty place, and the
// negative total that a score below zero is saved and accepted.
SolZipBlock SampleZip() {
  SolZipBlock block;
  std::memset(block.hands, -1, sizeof block.hands);
  std::memset(block.waste, -1, sizeof block.waste);
  block.hands[3][0] = 9;
  block.waste[0] = 0;
  block.flip = 17;
  block.handsOf21 = 4;
  block.fiveCardHands = 2;
  block.secondsLeft = 90;
  block.round = 1;
  block.busts = 6;
  block.total = -600;
  return block;
}

// Comparing two written copies avoids comparing blocks field by field. Both buffers start with the
// same filler, so bytes the writer leaves alone compare equal, and a value lost in reading shows
// up as a difference.
template <class Block>
void ExpectRoundTrip(const Block& block, void (*write)(const Block&, uint8_t*),
                     void (*read)(const uint8_t*, Block&), int32_t bytes) {
  // One byte past the part shows that nothing is written beyond it.
  std::vector<uint8_t> first(size_t(bytes) + 1, 0xA5), second(size_t(bytes) + 1, 0xA5);
  write(block, first.data());
  EXPECT_EQ(first[size_t(bytes)], 0xA5);
  Block reread;
  read(first.data(), reread);
  write(reread, second.data());
  EXPECT_EQ(first, second);
}

TEST(ArcadeSaveTest, EachPartSavesAsItWasReadAndStaysWithinItsBytes) {
  ExpectRoundTrip(SampleTritowers(), &WriteTritowersBlock, &ReadTritowersBlock,
                  SOL_TRITOWERS_OWN_BYTES);
  ExpectRoundTrip(SampleFun(), &WriteFunBlock, &ReadFunBlock, SOL_FUN_OWN_BYTES);
  ExpectRoundTrip(SampleZip(), &WriteZipBlock, &ReadZipBlock, SOL_ZIP_OWN_BYTES);
  std::vector<uint8_t> bytes(SOL_TRITOWERS_OWN_BYTES);
  WriteTritowersBlock(SampleTritowers(), bytes.data());
  // Fixed offsets pin down the layout itself. The round trip cannot do that, because a writer and
  // reader that both moved a field would still agree with each other and no longer with older
  // saves.
  EXPECT_EQ(bytes[224], 0);
  EXPECT_EQ(bytes[252], 40);
  EXPECT_EQ(bytes[308], 2);
  EXPECT_EQ(bytes[312], 5);
  EXPECT_EQ(bytes[424], 1);
  std::vector<uint8_t> zip(SOL_ZIP_OWN_BYTES);
  WriteZipBlock(SampleZip(), zip.data());
  EXPECT_EQ(zip[52], 17);
  EXPECT_EQ(zip[104], 4);
  EXPECT_EQ(zip[112], 1);
  // Numbers are stored low byte first: -600 ends in 0xFDA8, so its first byte is 0xA8.
  EXPECT_EQ(int8_t(zip[120]), int8_t(0xA8));
}

TEST(ArcadeSaveTest, DamagedTritowersPartsAreRefused) {
  // The untouched sample has to pass first; otherwise the refusals below would not show that the
  // damage caused them.
  ASSERT_TRUE(IsTritowersBlockValid(SampleTritowers()));
  struct Damage {
    const char* what;
    void (*apply)(SolTritowersBlock&);
  };
  // The rows build on the sample's values. Card 4 in the waste is already in the towers; -5 is
  // negative but not the -1 of an empty place; runs of 5, 3 and 21 make 29 together, as many as
  // the single run refused just before; a run in entry 5 follows the empty entries 2 to 4.
  const Damage damages[] = {
      {"a card beyond the deck", [](SolTritowersBlock& b) { b.tower[3] = 52; }},
      {"a negative card", [](SolTritowersBlock& b) { b.waste[2] = -5; }},
      {"a card twice", [](SolTritowersBlock& b) { b.waste[2] = 4; }},
      {"a card after an empty place", [](SolTritowersBlock& b) { b.tower[25] = 45; }},
      {"a cover beyond the deck", [](SolTritowersBlock& b) { b.covers[1][9] = 60; }},
      {"a card covering itself", [](SolTritowersBlock& b) { b.covers[2][9] = 9; }},
      {"seconds beyond the clock", [](SolTritowersBlock& b) { b.secondsLeft = 61; }},
      {"negative seconds", [](SolTritowersBlock& b) { b.secondsLeft = -1; }},
      {"round 0", [](SolTritowersBlock& b) { b.round = 0; }},
      {"round 4", [](SolTritowersBlock& b) { b.round = 4; }},
      {"a run longer than the towers", [](SolTritowersBlock& b) { b.runs[0] = 29; }},
      {"runs past the towers together", [](SolTritowersBlock& b) { b.runs[2] = 21; }},
      {"a run after an empty entry", [](SolTritowersBlock& b) { b.runs[5] = 1; }},
      {"more draws than the stock", [](SolTritowersBlock& b) { b.draws = 24; }},
      {"a clock flag of 2", [](SolTritowersBlock& b) { b.clockStarted = 2; }},
      {"a total near the end of its bits", [](SolTritowersBlock& b) { b.total = 2147483000; }},
      {"a position off the table", [](SolTritowersBlock& b) { b.nextX[1] = 5000; }},
  };
  for (const Damage& damage : damages) {
    // Each row starts from a fresh sample, so that a refusal comes from that row's damage alone.
    SolTritowersBlock block = SampleTritowers();
    damage.apply(block);
    EXPECT_FALSE(IsTritowersBlockValid(block)) << damage.what;
  }
}

TEST(ArcadeSaveTest, DamagedFunAndZipPartsAreRefused) {
  ASSERT_TRUE(IsFunBlockValid(SampleFun()));
  ASSERT_TRUE(IsZipBlockValid(SampleZip()));
  struct FunDamage {
    const char* what;
    void (*apply)(SolFunBlock&);
  };
  // Card 3 is already in the first hand, so it cannot be the flip card too. Card 30 at place 5
  // leaves places 2 to 4 of that hand empty before it.
  const FunDamage funDamages[] = {
      {"the flip card also in a hand", [](SolFunBlock& b) { b.flip = 3; }},
      {"a card beyond the deck", [](SolFunBlock& b) { b.waste = 77; }},
      {"a gap in a hand", [](SolFunBlock& b) { b.hands[0][5] = 30; }},
      {"seconds beyond the clock", [](SolFunBlock& b) { b.secondsLeft = 46; }},
      {"round 5", [](SolFunBlock& b) { b.round = 5; }},
      {"a total far below zero", [](SolFunBlock& b) { b.total = -2000000000; }},
  };
  for (const FunDamage& damage : funDamages) {
    SolFunBlock block = SampleFun();
    damage.apply(block);
    EXPECT_FALSE(IsFunBlockValid(block)) << damage.what;
  }
  struct ZipDamage {
    const char* what;
    void (*apply)(SolZipBlock&);
  };
  // Card 0 already lies in the first waste place, and card 30 at place 2 leaves place 1 empty. The
  // count limits follow from 52 cards: a hand of 21 takes at least two, so 26 are possible at
  // most, and five-card hands end at 10.
  const ZipDamage zipDamages[] = {
      {"a waste card twice", [](SolZipBlock& b) { b.waste[1] = 0; }},
      {"a waste card after its gap", [](SolZipBlock& b) { b.waste[2] = 30; }},
      {"seconds beyond the clock", [](SolZipBlock& b) { b.secondsLeft = 91; }},
      {"round 0", [](SolZipBlock& b) { b.round = 0; }},
      {"negative busts", [](SolZipBlock& b) { b.busts = -1; }},
      {"more hands of 21 than a deck makes", [](SolZipBlock& b) { b.handsOf21 = 27; }},
      {"more five-card hands than a deck makes", [](SolZipBlock& b) { b.fiveCardHands = 11; }},
  };
  for (const ZipDamage& damage : zipDamages) {
    SolZipBlock block = SampleZip();
    damage.apply(block);
    EXPECT_FALSE(IsZipBlockValid(block)) << damage.what;
  }
}

}  // namespace
