// Bowling's score sheet without the table: ten frames of up to three balls scored by the rules of
// ten-pin bowling, when a ball ends, how many pins it knocked down and the mark it leaves.
#pragma once

#include <cstdint>
#include <string>

#include "games/solitaire/model/games/solvariantsave.h"

constexpr int32_t BOWL_FRAMES = 10;
constexpr int32_t BOWL_PINS = 10;
constexpr int32_t BOWL_LAST_FRAME = BOWL_FRAMES - 1;
constexpr int32_t BOWL_MOST_BALLS = 3;
// Pile numbers: the ten pins, the flip pile, the two ball piles.
constexpr int32_t BOWL_FLIP = 10;
constexpr int32_t BOWL_FIRST_BALL_PILE = 11;
constexpr int32_t BOWL_SECOND_BALL_PILE = 12;
constexpr int32_t BOWL_PILES = 13;
constexpr int32_t BOWL_PIN_SLOTS = 4;
constexpr int32_t BOWL_BALL_PILE_CAPACITY = 3;
constexpr int32_t BOWL_MOST_BOWLERS = 4;
// A game is won by the first bowler's final score from this on.
constexpr int32_t BOWL_WINNING_SCORE = 230;

struct BowlingFrame {
  bool thrown[BOWL_MOST_BALLS] = {};
  int32_t pins[BOWL_MOST_BALLS] = {};
  // The game's total up to and including this frame, once `scored`.
  int32_t score = 0;
  bool scored = false;

  bool IsStrike() const { return pins[0] == BOWL_PINS; }
  bool IsSpare() const { return !IsStrike() && pins[0] + pins[1] == BOWL_PINS; }
  int32_t GetTotal() const { return pins[0] + pins[1] + pins[2]; }
};

// One bowler's ten frames and the ball to come.
class BowlingCard {
 public:
  void Reset() { *this = BowlingCard(); }

  int32_t GetFrame() const { return frame; }
  int32_t GetBall() const { return ball; }
  const BowlingFrame& GetFrameData(int32_t f) const;
  // The total up to frame f, 0 before frame 0 and while f is not scored.
  int32_t GetFrameScore(int32_t f) const;
  // The latest scored total (the final score once the tenth frame is scored).
  int32_t GetLatestScore() const;
  // The tenth frame is scored: the bowler's game is over.
  bool IsComplete() const { return frames[BOWL_LAST_FRAME].scored; }

  // Whether the ball in play ends now, from what the table shows: every pin covered, and which of
  // the two ball piles are full.
  bool BallEnds(bool allPinsCovered, bool firstBallPileFull, bool secondBallPileFull) const;
  // The pins the ball in play knocked down when `covered` pins hold a card; in the tenth frame
  // the rack may stand from the ball before.
  int32_t CountPinsForBall(int32_t covered) const;
  // Records the ball in play and scores every frame it completes; true when it is a strike (ten
  // pins on a fresh rack), which the table answers with its sound.
  bool RecordBall(int32_t pins);
  // Moves on to the next ball; false when the frame is over (and the next frame is the current
  // one).
  bool AdvanceBall();
  // After AdvanceBall kept the tenth frame going: the pins are set up afresh for the next ball.
  bool NeedsFreshRack() const;
  // The mark the sheet shows for a recorded ball: "X", "/" or the count of pins.
  std::string GetBallMark(int32_t f, int32_t b) const;

 private:
  void UpdateScores(int32_t f, int32_t b);
  void ScoreBonusFrame(int32_t g);
  void SetScore(int32_t f, int32_t total);

  BowlingFrame frames[BOWL_FRAMES];
  int32_t frame = 0;
  int32_t ball = 0;
};

// The saved block's own part: the piles, and the number of bowlers as its one counter.
const SolVariantLayout& GetBowlingLayout();
SolVariantLimits GetBowlingLimits();
