#include <gtest/gtest.h>

#include <cstdlib>

#include "games/flindle/model/flindlehost.h"
#include "games/flindle/model/flindleshooter.h"
#include "tests/games/flindle/flindle_fixture.h"

namespace {

FlindleShooter KeyShooter(int32_t keyDelay = 1) {
  FlindleSettings settings;
  settings.keyDelay = keyDelay;
  FlindleShooter shooter;
  shooter.Configure(settings);
  shooter.SetControl(FLINDLE_CONTROL_KEYS);
  return shooter;
}

TEST(FlindleShooterKeys, ThirtyFivePressesReachTheLeftLimitAndTheNextChangesNothing) {
  FlindleShooter shooter = KeyShooter();
  bool fired = false;
  for (int32_t i = 0; i < 35; ++i) {
    EXPECT_TRUE(shooter.KeyDown(FLINDLE_KEY_LEFT_ARROW, i, false, fired));
    EXPECT_TRUE(shooter.KeyUp(FLINDLE_KEY_LEFT_ARROW));
  }
  EXPECT_EQ(shooter.Aim(), 0);
  shooter.KeyDown(FLINDLE_ENGINE_LEFT, 40, false, fired);
  EXPECT_EQ(shooter.Aim(), 0);
  EXPECT_EQ(shooter.Turning(), FlindleTurning::kNone);
}

TEST(FlindleShooterKeys, AHeldFireKeyFiresOnceAndABusyBoardRefuses) {
  FlindleShooter shooter = KeyShooter();
  bool fired = false;
  EXPECT_TRUE(shooter.KeyDown(FLINDLE_KEY_SPACE, 10, false, fired));
  EXPECT_TRUE(fired);
  EXPECT_FALSE(shooter.KeyDown(FLINDLE_KEY_SPACE, 11, false, fired));  // the key repeats
  EXPECT_FALSE(fired);
  EXPECT_TRUE(shooter.KeyUp(FLINDLE_KEY_SPACE));
  EXPECT_FALSE(shooter.KeyDown(FLINDLE_KEY_SPACE, 30, true, fired));  // still flying
  EXPECT_FALSE(fired);
  shooter.Tick(31);
  EXPECT_FALSE(shooter.IsFiring());
  EXPECT_TRUE(shooter.KeyDown(FLINDLE_KEY_SPACE, 32, false, fired));
  EXPECT_TRUE(fired);
}

TEST(FlindleShooterKeys, AHeldKeyTurnsAfterTheDelayEachTimeItPasses) {
  struct Case {
    int32_t keyDelay;
    int32_t ticks;
    int32_t aim;
  } const kCases[] = {{1, 10, 35 - 1 - 5}, {5, 12, 35 - 1 - 2}, {0, 4, 35 - 1 - 4}};
  for (const Case& c : kCases) {
    FlindleShooter shooter = KeyShooter(c.keyDelay);
    bool fired = false;
    shooter.KeyDown(FLINDLE_KEY_LEFT_ARROW, 100, false, fired);
    for (int32_t t = 1; t <= c.ticks; ++t) shooter.Tick(100 + t);
    EXPECT_EQ(shooter.Aim(), c.aim) << "delay " << c.keyDelay;
  }
}

TEST(FlindleShooterKeys, LetterKeysMatchEitherCaseAndOtherModesIgnoreKeys) {
  FlindleShooter shooter = KeyShooter();
  shooter.SetKeys('A', 'D', 'S');
  bool fired = false;
  EXPECT_TRUE(shooter.KeyDown('d', 1, false, fired));
  EXPECT_EQ(shooter.Aim(), 36);
  EXPECT_FALSE(shooter.KeyDown(FLINDLE_ENGINE_RIGHT, 2, false, fired));
  EXPECT_EQ(shooter.FireKey(), 'S');
  shooter.SetControl(FLINDLE_CONTROL_MOUSE);
  EXPECT_FALSE(shooter.KeyDown('a', 3, false, fired));
  EXPECT_EQ(shooter.FireKey(), 0);
  shooter.SetControl(9);
  EXPECT_EQ(shooter.Control(), FLINDLE_CONTROL_NONE);
}

TEST(FlindleShooterMouse, ThePointerMustLeaveTheDeadZoneToTurn) {
  FlindleSettings settings;
  settings.mouseSensitivity = 10;
  FlindleShooter shooter;
  shooter.Configure(settings);
  shooter.SetControl(FLINDLE_CONTROL_MOUSE);
  shooter.SteerMouse(390, 400);
  shooter.Tick(1);
  EXPECT_EQ(shooter.Aim(), 35);
  shooter.SteerMouse(389, 400);
  for (int32_t t = 2; t <= 4; ++t) shooter.Tick(t);
  EXPECT_EQ(shooter.Aim(), 32);
  shooter.SteerMouse(411, 400);
  shooter.Tick(5);
  EXPECT_EQ(shooter.Aim(), 33);
}

// The flight as it runs ends in the cell the search found: it touches the cell it must touch at
// the latest at the step the search chose (its corners can reach that cell's rectangle a step
// before the search decides) and glides five steps more.
TEST(FlindleLiveFlight, EveryAimLandsWhereTheSearchSaid) {
  FlindleSeededHost host(1);
  FlindleBoard boards[] = {FlindleBoard(), BoardFromRows({"01234567", "1234567-", "--0--1--"}),
                           BoardFromRows({"0-------", "1-------", "2-------", "3-------"})};
  boards[2].PushDown(host);
  for (const FlindleBoard& board : boards) {
    const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
    for (int32_t aim = 0; aim < FLINDLE_AIMS; ++aim) {
      FlindleLiveFlight flight(
          board,
          FlindleFlight::Towards(board.ShooterPosition(), {aims.x[aim], aims.y}, board.PlayRect()),
          2, 0);
      int32_t steps = 0, touches = 0;
      for (int32_t now = 2; !flight.HasLanded() && steps < 2000; now += 2) {
        const FlindleFlightStep step = flight.Advance(board, now);
        steps += step.moved;
        touches += step.touched;
      }
      ASSERT_TRUE(flight.HasLanded()) << "aim " << aim;
      EXPECT_EQ(touches, 1) << "aim " << aim;
      EXPECT_LE(steps, flight.Target().steps + FLINDLE_GLIDE_STEPS) << "aim " << aim;
      const FlindlePoint cell = board.CellPosition(flight.Target().cell);
      EXPECT_LE(std::abs(flight.X() - cell.x), 1) << "aim " << aim;
      EXPECT_LE(std::abs(flight.Y() - cell.y), 1) << "aim " << aim;
    }
  }
}

TEST(FlindleLiveFlight, ABombLandsTheMomentItTouchesAndWaitsForItsMoveDelay) {
  FlindleBoard board = BoardFromRows({"11111111"});
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  FlindleLiveFlight flight(
      board,
      FlindleFlight::Towards(board.ShooterPosition(), {aims.x[35], aims.y}, board.PlayRect()),
      FLINDLE_BOMB, 0);
  EXPECT_FALSE(flight.Advance(board, 1).moved);
  int32_t steps = 0;
  for (int32_t now = 2; !flight.HasLanded(); now += 2) steps += flight.Advance(board, now).moved;
  EXPECT_LE(steps, flight.Target().steps);
  EXPECT_FALSE(flight.IsGliding());
}

}  // namespace
