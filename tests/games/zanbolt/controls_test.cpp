// The game controller's sound queue and the mapping from the pointer to the paddle.
#include <gtest/gtest.h>

#include <vector>

#include "games/zanbolt/model/zanboltcontrols.h"

namespace {

// The sounds each tick plays, for so many ticks.
std::vector<int32_t> Played(ZanboltSoundQueue& queue, int32_t ticks, bool fireHit = false) {
  std::vector<int32_t> played;
  for (int32_t i = 0; i < ticks; ++i) played.push_back(queue.NextSound(fireHit));
  return played;
}

TEST(ZanboltSoundQueueTest, QueuedSoundsPlayOneATickInSlotOrderAndAFourthIsDropped) {
  ZanboltSoundQueue queue;
  for (int32_t sound : {1, 2, 3, 4}) queue.Queue(sound);
  queue.SetMinor(9);
  EXPECT_EQ(Played(queue, 4), (std::vector<int32_t>{1, 2, 3, 0}));
}

TEST(ZanboltSoundQueueTest, AMinorSoundIsDroppedInATickThatPlayedAQueuedOne) {
  ZanboltSoundQueue queue;
  queue.Queue(1);
  queue.SetMinor(9);
  EXPECT_EQ(queue.NextSound(false), 1);
  EXPECT_EQ(queue.NextSound(false), 0);
}

TEST(ZanboltSoundQueueTest, AMinorSoundBlocksTheNextTickAndTheFireHitBlocksMinorSounds) {
  ZanboltSoundQueue queue;
  std::vector<int32_t> played;
  for (int32_t tick = 0; tick < 3; ++tick) {
    queue.SetMinor(10 + tick);
    played.push_back(queue.NextSound(false));
  }
  EXPECT_EQ(played, (std::vector<int32_t>{10, 0, 12}));
  queue.Clear();
  queue.SetMinor(5);
  EXPECT_EQ(queue.NextSound(true), 0);
  // The dropped sound is not delayed.
  EXPECT_EQ(queue.NextSound(false), 0);
}

TEST(ZanboltSoundQueueTest, AFreedFirstSlotFillsFirstAndPlaysFirst) {
  ZanboltSoundQueue queue;
  queue.Queue(1);
  queue.Queue(2);
  queue.Queue(3);
  EXPECT_EQ(queue.NextSound(false), 1);
  queue.Queue(7);
  EXPECT_EQ(queue.GetSlot(0), 7);
  EXPECT_EQ(Played(queue, 3), (std::vector<int32_t>{7, 2, 3}));
}

TEST(ZanboltPointerTest, SensitivityWidensThePointersReachAroundTheCentre) {
  const struct {
    double pointer, factor, paddle;
  } cases[] = {
      {319.5, 2.5, 319.5},  // the centre asks for the centre at every sensitivity
      {359.5, 1.0, 359.5},
      {359.5, 2.5, 419.5},  // 40 right of it at very high asks for 100 right of it
      {359.5, 1.75, 389.5},
      {279.5, 2.5, 219.5},
      {900, 1.0, 550},  // held within the paddle's limits
      {-50, 1.0, 70},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ZanboltPointerToPaddle(c.pointer, 319.5, c.factor, 70, 550), c.paddle)
        << c.pointer << " at " << c.factor;
}

// The way back from a paddle x to the pointer that asks for it rounds half away from the centre;
// a pointer asking for more than 25 pixels beyond the paddle's limits, or off the band around the
// paddle line, is put back.
TEST(ZanboltPointerTest, TheInverseRoundsAwayFromTheCentreAndAStrayPointerIsPutBack) {
  const struct {
    double paddle, factor;
    int32_t pointer;
  } inverses[] = {
      {419.5, 2.5, 360}, {219.5, 2.5, 279},  {389.5, 1.75, 360},
      {550, 1.0, 550},   {320.75, 1.0, 321}, {70, 1.0, 69},
  };
  for (const auto& c : inverses)
    EXPECT_EQ(ZanboltPaddleToPointer(c.paddle, 319.5, c.factor), c.pointer)
        << c.paddle << " at " << c.factor;
  const struct {
    double x, y, factor;
    bool strayed;
  } pointers[] = {
      {575, 505, 1.0, false},  // 25 beyond the right limit
      {576, 505, 1.0, true},    {45, 505, 1.0, false},   {44, 505, 1.0, true},
      {450, 505, 2.5, true},  // asks for 646 at very high
      {319.5, 455, 1.0, false}, {319.5, 454, 1.0, true}, {319.5, 556, 1.0, true},
  };
  for (const auto& c : pointers)
    EXPECT_EQ(ZanboltPointerStrayed(c.x, c.y, 319.5, c.factor, 70, 550), c.strayed)
        << c.x << ", " << c.y << " at " << c.factor;
}

}  // namespace
