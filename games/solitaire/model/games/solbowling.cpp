/*
 * Keeps one bowler's score sheet and describes Bowling's saved block. Each ball takes one round of
 * calls: BallEnds tells when it is over, CountPinsForBall turns covered pins into its count,
 * RecordBall stores that count and scores what it completes, and AdvanceBall moves on. The members
 * frame and ball name the ball in play until AdvanceBall changes them. Once the tenth frame is
 * over frame is 10, and these calls return false or 0 and change nothing.
 */
#include "games/solitaire/model/games/solbowling.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kBallPilesOffset = 40;
constexpr int32_t kFlipOffset = 46;
constexpr int32_t kPositionsOffset = 48;
constexpr int32_t kBowlersOffset = 152;
static_assert(kBallPilesOffset == BOWL_PINS * BOWL_PIN_SLOTS);
static_assert(kFlipOffset == kBallPilesOffset + 2 * BOWL_BALL_PILE_CAPACITY);
static_assert(kBowlersOffset == kPositionsOffset + 8 * BOWL_PILES);
static_assert(kBowlersOffset + 4 + 1364 == 1520);

// Ball b of frame f met all ten pins standing: a frame's first ball, and in the tenth frame a
// ball after a strike or after a spare.
bool IsFreshRack(const BowlingFrame& data, int32_t f, int32_t b) {
  // b == 0 must be tested first, as it keeps pins[b - 1] inside the array.
  return b == 0 || (f == BOWL_LAST_FRAME && data.pins[b - 1] == BOWL_PINS) ||
         (f == BOWL_LAST_FRAME && b == 2 && data.IsSpare());
}

}  // namespace

const BowlingFrame& BowlingCard::GetFrameData(int32_t f) const {
  static const BowlingFrame kNone;
  // Outside the ten frames the caller gets one shared empty frame, so the reference is valid for
  // any f.
  return f >= 0 && f < BOWL_FRAMES ? frames[f] : kNone;
}

int32_t BowlingCard::GetFrameScore(int32_t f) const {
  // The range test also lets the scoring ask for the frame before frame 0 and start from 0.
  return f >= 0 && f < BOWL_FRAMES && frames[f].scored ? frames[f].score : 0;
}

int32_t BowlingCard::GetLatestScore() const {
  for (int32_t f = BOWL_LAST_FRAME; f >= 0; --f)
    if (frames[f].scored) return frames[f].score;
  return 0;
}

bool BowlingCard::BallEnds(bool allPinsCovered, bool firstBallPileFull,
                           bool secondBallPileFull) const {
  if (frame >= BOWL_FRAMES) return false;
  if (allPinsCovered || secondBallPileFull) return true;
  if (!firstBallPileFull) return false;
  if (ball == 0) return true;
  // In frames 0 to 8 a full first ball pile ends only the first ball; the second needs its own
  // pile full or every pin covered.
  if (frame < BOWL_LAST_FRAME) return false;
  const BowlingFrame& tenth = frames[BOWL_LAST_FRAME];
  // In the tenth frame the first ball pile serves each fresh rack's first ball.
  if (ball == 1) return tenth.IsStrike();
  return (tenth.pins[0] == BOWL_PINS && tenth.pins[1] == BOWL_PINS) ||
         (tenth.pins[0] < BOWL_PINS && tenth.pins[1] < BOWL_PINS);
}

int32_t BowlingCard::CountPinsForBall(int32_t covered) const {
  if (frame >= BOWL_FRAMES) return 0;
  const BowlingFrame& current = frames[frame];
  if (ball == 0) return covered;
  if (frame == BOWL_LAST_FRAME) {
    if (ball == 1 && current.IsStrike()) return covered;
    if (ball == 2) {
      const int32_t sofar = current.pins[0] + current.pins[1];
      // A sum of 10 (a spare, or a strike and then 0) or 20 leaves nothing to subtract. After 10
      // and 4 the rack still stands, so 9 covered pins count as 9 - 4 = 5.
      if (sofar == BOWL_PINS || sofar == 2 * BOWL_PINS) return covered;
      if (current.IsStrike()) return covered - current.pins[1];
    }
  }
  return covered - current.pins[0];
}

bool BowlingCard::RecordBall(int32_t pins) {
  if (frame >= BOWL_FRAMES || ball >= BOWL_MOST_BALLS) return false;
  BowlingFrame& current = frames[frame];
  const bool strike = pins == BOWL_PINS && IsFreshRack(current, frame, ball);
  current.thrown[ball] = true;
  current.pins[ball] = pins;
  // The pins must be stored before this call, which reads them from the frame.
  UpdateScores(frame, ball);
  return strike;
}

void BowlingCard::UpdateScores(int32_t f, int32_t b) {
  // Earlier frames are scored first because each total builds on the one before. A strike is still
  // open two frames later only if the next frame was a strike too.
  if (b == 0 && f >= 2 && !frames[f - 2].scored && frames[f - 2].IsStrike()) ScoreBonusFrame(f - 2);
  if (b == 0 && f >= 1 && !frames[f - 1].scored && frames[f - 1].IsSpare()) ScoreBonusFrame(f - 1);
  if (b == 1 && f >= 1 && !frames[f - 1].scored && frames[f - 1].IsStrike()) ScoreBonusFrame(f - 1);
  // A strike followed by 3 and 4 has just got 10 + 7 = 17 when this frame adds its own 7 and gets
  // 24.
  if (b == 2 || (b == 1 && !frames[f].IsStrike() && !frames[f].IsSpare()))
    SetScore(f, GetFrameScore(f - 1) + frames[f].GetTotal());
}

void BowlingCard::ScoreBonusFrame(int32_t g) {
  const int32_t before = GetFrameScore(g - 1);
  if (frame == g + 2) {
    SetScore(g, before + BOWL_PINS + frames[g + 1].pins[0] + frames[g + 2].pins[0]);
  } else if (frame == g + 1) {
    // Balls not yet thrown count 0, so GetTotal serves both bonuses: a spare followed by 6 gives
    // 10 + 6, a strike followed by 3 and 4 gives 10 + 7.
    SetScore(g, before + BOWL_PINS + frames[g + 1].GetTotal());
  }
}

void BowlingCard::SetScore(int32_t f, int32_t total) {
  frames[f].score = total;
  frames[f].scored = true;
}

bool BowlingCard::AdvanceBall() {
  if (frame >= BOWL_FRAMES) return false;
  // The pins of the ball just played decide what comes next, so RecordBall must run first.
  const BowlingFrame& current = frames[frame];
  bool goesOn = true;
  if (frame < BOWL_LAST_FRAME) {
    goesOn = !(current.IsStrike() || ball == 1);
    ball = goesOn ? 1 : 0;
  } else {
    ++ball;
    if (ball >= BOWL_MOST_BALLS) {
      goesOn = false;
    } else if (ball == 2 && !current.IsStrike() && !current.IsSpare()) {
      goesOn = false;
    }
  }
  if (!goesOn) {
    ++frame;
    ball = 0;
  }
  return goesOn;
}

bool BowlingCard::NeedsFreshRack() const {
  if (frame != BOWL_LAST_FRAME) return false;
  const BowlingFrame& tenth = frames[BOWL_LAST_FRAME];
  if (ball == 1) return tenth.IsStrike();
  if (ball == 2) return (tenth.IsStrike() && tenth.pins[1] == BOWL_PINS) || tenth.IsSpare();
  return false;
}

std::string BowlingCard::GetBallMark(int32_t f, int32_t b) const {
  if (f < 0 || f >= BOWL_FRAMES || b < 0 || b >= BOWL_MOST_BALLS) return "";
  const BowlingFrame& data = frames[f];
  const int32_t pins = data.pins[b];
  // Tested before the spare, so that a 0 after a strike in the tenth frame shows "0"; the sum 10 +
  // 0 would otherwise make it "/".
  if (IsFreshRack(data, f, b)) return pins == BOWL_PINS ? "X" : std::to_string(pins);
  const bool spare = (f == BOWL_LAST_FRAME && b == 2 && data.IsStrike() &&
                      data.pins[1] + data.pins[2] == BOWL_PINS) ||
                     (b == 1 && data.pins[0] + data.pins[1] == BOWL_PINS);
  return spare ? "/" : std::to_string(pins);
}

const SolVariantLayout& GetBowlingLayout() {
  static const SolVariantLayout layout = {
      SOL_BOWLING,
      BOWL_PILES,
      {{0, 0, BOWL_PINS, BOWL_PIN_SLOTS},
       {kBallPilesOffset, BOWL_FIRST_BALL_PILE, 2, BOWL_BALL_PILE_CAPACITY},
       {kFlipOffset, BOWL_FLIP, 1, 1}},
      kPositionsOffset,
      {{kBowlersOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetBowlingLimits() {
  SolVariantLimits limits;
  limits.capacities.assign(BOWL_PINS, BOWL_PIN_SLOTS);
  // Capacities go by pile number, so the flip pile, 10, comes before the ball piles although the
  // block stores it after them.
  limits.capacities.push_back(1);
  limits.capacities.push_back(BOWL_BALL_PILE_CAPACITY);
  limits.capacities.push_back(BOWL_BALL_PILE_CAPACITY);
  limits.counterMin.push_back(1);
  limits.counterMax.push_back(BOWL_MOST_BOWLERS);
  return limits;
}
