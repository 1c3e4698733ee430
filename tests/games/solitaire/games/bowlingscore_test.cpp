/*
 * Checks the scoring card on its own, with no room, table or cards. Balls are fed to a BowlingCard
 * as pin counts, each one recorded and then advanced past, and the tests read back frame scores,
 * marks and strike sounds. Further tests stop partway through a game to ask how many pins the next
 * ball would count, whether it ends and whether it needs a fresh rack. Tables of cases cover the
 * tenth frame closely, since strikes and spares there lead to bonus balls on new pins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/model/games/solbowling.h"

namespace {

// Bowls the balls in turn, each knocking down the given pins, and answers the strike sounds.
int32_t Bowl(BowlingCard& card, const std::vector<int32_t>& balls) {
  int32_t strikes = 0;
  for (int32_t pins : balls) {
    // RecordBall scores the ball at the card's present place and AdvanceBall moves that place on,
    // so they must run in this order. Recording returns the strike sounds to add up.
    strikes += card.RecordBall(pins);
    card.AdvanceBall();
  }
  return strikes;
}

// Running totals for all ten frames, as the sheet would show them.
std::vector<int32_t> FrameScores(const BowlingCard& card) {
  std::vector<int32_t> scores;
  for (int32_t f = 0; f < BOWL_FRAMES; ++f) scores.push_back(card.GetFrameScore(f));
  return scores;
}

// Only balls really thrown are listed, so an open tenth frame gives two marks and a bonus ball a
// third.
std::vector<std::string> TenthMarks(const BowlingCard& card) {
  std::vector<std::string> marks;
  for (int32_t b = 0; b < BOWL_MOST_BALLS; ++b)
    if (card.GetFrameData(BOWL_LAST_FRAME).thrown[b])
      marks.push_back(card.GetBallMark(BOWL_LAST_FRAME, b));
  return marks;
}

// Nine gutter frames, then the tenth frame's balls.
std::vector<int32_t> Tenth(const std::vector<int32_t>& balls) {
  // Two gutter balls for each of nine frames, which leaves the card at the first ball of the tenth
  // with a score of 0.
  std::vector<int32_t> all(18, 0);
  all.insert(all.end(), balls.begin(), balls.end());
  return all;
}

// The balls are pins knocked down by each ball, not totals for the rack; the scores are running
// totals.
struct GameCase {
  const char* what;
  std::vector<int32_t> balls;
  std::vector<int32_t> scores;
  std::vector<std::string> tenthMarks;
  int32_t strikeSounds;
};

TEST(BowlingCardTest, WholeGamesScoreFrameByFrame) {
  const std::vector<int32_t> gutter(20, 0);
  // Eighteen balls for nine spares and three for the tenth frame. Each spare counts 10 plus the
  // next five, so the total grows by 15 a frame.
  const std::vector<int32_t> fives(21, 5);
  std::vector<int32_t> nines;
  for (int32_t f = 0; f < BOWL_FRAMES; ++f) nines.insert(nines.end(), {9, 0});
  const GameCase cases[] = {
      {"perfect game",
       std::vector<int32_t>(12, 10),
       {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
       {"X", "X", "X"},
       12},
      {"all gutter", gutter, std::vector<int32_t>(10, 0), {"0", "0"}, 0},
      {"all spares of five",
       fives,
       {15, 30, 45, 60, 75, 90, 105, 120, 135, 150},
       {"5", "/", "5"},
       0},
      {"nine and a miss", nines, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, {"9", "0"}, 0},
      {"tenth: strike, three, the last seven",
       Tenth({10, 3, 7}),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 20},
       {"X", "3", "/"},
       1},
      {"tenth: spare, then a strike",
       Tenth({6, 4, 10}),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 20},
       {"6", "/", "X"},
       1},
      {"tenth: open frame has two balls",
       Tenth({3, 4}),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
       {"3", "4"},
       0},
  };
  for (const GameCase& c : cases) {
    BowlingCard card;
    EXPECT_EQ(Bowl(card, c.balls), c.strikeSounds) << c.what;
    EXPECT_EQ(FrameScores(card), c.scores) << c.what;
    EXPECT_EQ(TenthMarks(card), c.tenthMarks) << c.what;
    EXPECT_TRUE(card.IsComplete()) << c.what;
    EXPECT_EQ(card.GetLatestScore(), c.scores.back()) << c.what;
    // After the last ball the frame index stands one past the last frame, so it must not be used
    // to look up a frame.
    EXPECT_EQ(card.GetFrame(), BOWL_FRAMES) << c.what;
  }
}

TEST(BowlingCardTest, AStrikeIsScoredOnlyOnceItsTwoBonusBallsAreThrown) {
  BowlingCard card;
  // Two gutter balls use up frame 0, so the strike lands in frame 1.
  Bowl(card, {0, 0, 10});
  EXPECT_EQ(card.GetBallMark(1, 0), "X");
  EXPECT_EQ(card.GetFrame(), 2) << "a strike ends its frame";
  Bowl(card, {10});
  // Only one of the strike's two bonus balls has been thrown so far.
  EXPECT_FALSE(card.GetFrameData(1).scored);
  card.RecordBall(7);
  // 10 + 10 + 7 = 27, and it is there before AdvanceBall is called.
  EXPECT_EQ(card.GetFrameScore(1), 27) << "scored as the first ball of frame 3 is recorded";
  EXPECT_FALSE(card.GetFrameData(2).scored);
  card.AdvanceBall();
  card.RecordBall(2);
  // Frame 2 adds 10 + 7 + 2 to 27 and gets 46; frame 3 then adds its own 9 and gets 55.
  EXPECT_EQ(card.GetFrameScore(2), 46);
  EXPECT_EQ(card.GetFrameScore(3), 55);
  EXPECT_EQ(card.GetBallMark(3, 1), "2");
}

TEST(BowlingCardTest, PinsOfABallCountFromTheRackItMet) {
  struct Case {
    const char* what;
    std::vector<int32_t> before;
    // The count covers the whole rack, as the table shows it, while the expected pins belong to
    // this ball alone: 9 covered after a first ball of 6 makes 3. After a strike or spare in the
    // tenth nothing is taken off.
    int32_t covered;
    int32_t pins;
  };
  const Case cases[] = {
      {"first ball", {}, 6, 6},
      {"second ball counts past the first", {6}, 9, 3},
      {"tenth, after a strike: a fresh rack", Tenth({10}), 3, 3},
      {"tenth, third ball after strike and three", Tenth({10, 3}), 10, 7},
      {"tenth, third ball after a spare: a fresh rack", Tenth({6, 4}), 2, 2},
      {"tenth, third ball after two strikes", Tenth({10, 10}), 10, 10},
  };
  for (const Case& c : cases) {
    BowlingCard card;
    Bowl(card, c.before);
    EXPECT_EQ(card.CountPinsForBall(c.covered), c.pins) << c.what;
  }
}

TEST(BowlingCardTest, ABallEndsOnAFullRackOrFullBallPiles) {
  struct Case {
    const char* what;
    std::vector<int32_t> before;
    // The state of the table as the game would report it: whether all pins are covered, and
    // whether each ball pile is full.
    bool allPins, firstFull, secondFull;
    bool ends;
    bool freshRack;
  };
  const Case cases[] = {
      {"every pin covered", {}, true, false, false, true, false},
      {"first ball, first pile full", {}, false, true, false, true, false},
      {"second ball goes on past the full first pile", {4}, false, true, false, false, false},
      {"second ball, second pile full", {4}, false, true, true, true, false},
      {"tenth, second ball after a strike uses the first pile", Tenth({10}), false, true, false,
       true, true},
      {"tenth, second ball after a miss", Tenth({4}), false, true, false, false, false},
      {"tenth, third ball after two strikes", Tenth({10, 10}), false, true, false, true, true},
      {"tenth, third ball after a spare", Tenth({6, 4}), false, true, false, true, true},
      {"tenth, third ball on the strike's standing rack", Tenth({10, 3}), false, true, false, false,
       false},
  };
  for (const Case& c : cases) {
    BowlingCard card;
    Bowl(card, c.before);
    // A full first pile ends a ball only if that ball met a fresh rack. On a standing rack the
    // pile is still full from the ball before, so the second pile must fill as well.
    EXPECT_EQ(card.BallEnds(c.allPins, c.firstFull, c.secondFull), c.ends) << c.what;
    EXPECT_EQ(card.NeedsFreshRack(), c.freshRack) << c.what;
  }
}

}  // namespace
