// The seats' side of the maze screen: rising score texts, status icons and their tick, the round
// goal, the leader and clock texts by game, the monster's plate and the exit markers' frames.
#include <gtest/gtest.h>

#include "tests/games/maze/screen_fixture.h"

namespace {

TEST(GorlanPlayerDisplayRules, FloatingScoresReadWithTheirSign) {
  // The plus is added for points above zero only, so 0 reads "-0", while a negative number brings
  // its own sign.
  const struct {
    int32_t points;
    const char* text;
  } cases[] = {{0, "-0"}, {5, "+5"}, {1, "+1"}, {-25, "-25"}, {500, "+500"}};
  for (const auto& c : cases) EXPECT_EQ(FloatingScoreText(c.points), c.text) << c.points;
}

TEST(GorlanPlayerDisplayRules, TimedIconsTickTwiceAsFastInTheirLastSecond) {
  // Times are ticks left, 60 to the second, so the cels count up while the time runs down. Above
  // 60, steps of 15 ticks move on by one cel: 105, 90 and 75 give 0, 1 and 2. In the last second
  // the whole round fits in 30 ticks: 59, 45, 38 and 30 give 0, 1, 2 and 3.
  const struct {
    int32_t group, time, cel;
  } cases[] = {// Above a second: one round of the four cels a second.
               {1, 120, 3},
               {1, 105, 0},
               {1, 90, 1},
               {1, 75, 2},
               {1, 61, 3},
               // The last second: a round every half second.
               {2, 60, 3},
               {2, 59, 0},
               {2, 45, 1},
               {2, 38, 2},
               {2, 30, 3},
               {2, 15, 1},
               {2, 1, 3},
               {6, 44, 2},
               {7, 52, 1},
               // Counted and flag icons stand still.
               {3, 60, 0},
               {4, 105, 0},
               {5, 50000, 0},
               {8, 50000, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GetIndicatorCel(c.group, c.time), c.cel) << "group " << c.group << " time " << c.time;
  // Over the last 60 ticks the cels come round twice, over the 60 before once.
  auto rounds = [](int32_t from, int32_t to) {
    int32_t count = 0;
    // Walks the time down as the game does and counts the moments when cel 0 begins: t shows cel 0
    // and the tick before it, t + 1, did not. The start value is included and the end value is
    // not, so the two calls below share no tick.
    for (int32_t t = from; t > to; --t)
      if (GetIndicatorCel(1, t) == 0 && GetIndicatorCel(1, t + 1) != 0) ++count;
    return count;
  };
  EXPECT_EQ(rounds(120, 60), 1);
  EXPECT_EQ(rounds(60, 0), 2);
}

TEST(GorlanPlayerDisplayRules, IconTimesFollowThePlayersState) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  GorlanState& state = maze.state;
  // Each player gets what the other lacks, so one seat's icon time can be checked against the
  // other's empty one. A time of 0 means that the icon is to be removed.
  state.SetPlayerShields(0, 1);
  state.SetPlayerWeapons(0, 5);
  state.SetPlayerSpeedTicks(1, 300);
  state.SetPlayerWalkOnWater(1, true);
  EXPECT_EQ(GetIndicatorTime(state, 0, 3), 60) << "one shield";
  EXPECT_EQ(GetIndicatorTime(state, 0, 4), 105) << "five weapons, at most 105";
  EXPECT_EQ(GetIndicatorTime(state, 1, 3), 0) << "no shield: the icon goes";
  EXPECT_EQ(GetIndicatorTime(state, 1, 1), 300);
  // Walking on water is a flag with nothing to count down. It reports a fixed large time while set
  // and 0 once it is not.
  EXPECT_EQ(GetIndicatorTime(state, 1, 5), 50000);
  EXPECT_EQ(GetIndicatorTime(state, 0, 5), 0) << "not on water: the icon goes";
  EXPECT_EQ(GetIndicatorTime(state, 0, 8), 0);
}

TEST(GorlanPlayerDisplayRules, IconSlotsStandInTwoColumnsBesideEachSeat) {
  const struct {
    // Even slots stand in the left column and odd ones in the right, two to a row. Slot 5 is thus
    // row 2, right: in the Greek theme it shares y 55 with slot 4 and stands 118 pixels further
    // right, the same gap as between slots 0 and 1.
    int32_t theme, seat, slot, x, y;
  } cases[] = {{MAZE_MT_GREEK, 0, 0, 653, 3},    {MAZE_MT_GREEK, 0, 1, 771, 3},
               {MAZE_MT_GREEK, 1, 4, 1, 55},     {MAZE_MT_GREEK, 1, 5, 119, 55},
               {MAZE_MT_HAUNTED, 0, 2, 653, 33}, {MAZE_MT_HAUNTED, 1, 3, 127, 33}};
  for (const auto& c : cases) {
    const GorlanPoint at = GetIndicatorPosition(c.theme, c.seat, c.slot);
    EXPECT_EQ(at.x, c.x) << "theme " << c.theme << " seat " << c.seat << " slot " << c.slot;
    EXPECT_EQ(at.y, c.y) << "theme " << c.theme << " seat " << c.seat << " slot " << c.slot;
  }
}

TEST(GorlanPlayerDisplayRules, SeatsStandByGameThemeAndPiece) {
  // Seat 0 is on the right of the screen and seat 1 on the left. In Vessik the place also depends
  // on the theme and the piece's gender, while the Gorlan layout leaves the portrait at {0, 0}.
  const struct {
    const char* name;
    int32_t room, theme, gender, seat;
    GorlanPoint character, portrait;
  } cases[] = {
      {"Gorlan, first seat", MAZE_ROOM_GORLAN, MAZE_MT_GREEK, MAZE_BOY, 0, {690, 3}, {0, 0}},
      {"Gorlan, second seat", MAZE_ROOM_GORLAN, MAZE_MT_GREEK, MAZE_BOY, 1, {10, 3}, {0, 0}},
      {"Greek, boy", MAZE_ROOM_VESSIK, MAZE_MT_GREEK, MAZE_BOY, 0, {675, 3}, {725, 51}},
      {"Greek, girl", MAZE_ROOM_VESSIK, MAZE_MT_GREEK, MAZE_GIRL, 1, {24, 3}, {10, 51}},
      {"Haunted, boy", MAZE_ROOM_VESSIK, MAZE_MT_HAUNTED, MAZE_BOY, 0, {673, 5}, {721, 44}},
      {"Haunted, girl", MAZE_ROOM_VESSIK, MAZE_MT_HAUNTED, MAZE_GIRL, 1, {28, 5}, {6, 42}},
  };
  for (const auto& c : cases) {
    WalledMaze maze(c.room, 2);
    // GetSeatLayout reads theme and gender from the state, so both must be set before it is
    // called.
    maze.state.SetMazeTheme(c.theme);
    maze.state.SetPieceGender(c.seat, c.gender);
    const GorlanSeatLayout layout = GetSeatLayout(maze.state, c.seat);
    EXPECT_EQ(layout.character, c.character) << c.name;
    EXPECT_EQ(layout.portrait, c.portrait) << c.name;
  }
}

TEST(GorlanPlayerDisplayRules, TheRoundGoalAddsTheRoundsStartOrAllThreeGoals) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanState& state = maze.state;
  state.SetRoundGoal(1, 1000);
  state.SetRoundGoal(2, 1500);
  state.SetRoundGoal(3, 2000);
  state.SetPlayerRoundStartScore(0, 1200);
  // Rounds 1 and 2 show their own goal on top of the score the player began the round with: 1000 +
  // 1200 = 2200 and 1500 + 1200 = 2700. Round 3 shows the sum of the three goals, 1000 + 1500 +
  // 2000 = 4500, without the start score. During the countdown the goal is 0.
  const struct {
    int32_t round, stage, shown;
  } cases[] = {{1, MAZE_GS_COUNTDOWN, 0},
               {1, MAZE_GS_PLAY_START, 2200},
               {2, MAZE_GS_PLAY, 2700},
               {3, MAZE_GS_PLAY_START, 4500},
               {3, MAZE_GS_GAME_OVER, 4500}};
  for (const auto& c : cases) {
    state.SetRound(c.round);
    state.SetStage(c.stage);
    EXPECT_EQ(GetRoundGoalShown(state), c.shown) << "round " << c.round << " stage " << c.stage;
  }
}

// With the program's pictures: icons and markers keep only the cels their pictures have.
class GorlanPlayerDisplayTest : public GorlanScreenTest {
 protected:
  bool UsesProgramData() const override { return true; }

  // Both gates and both pieces in the maze, for the leader's and the markers' sake.
  static void SeatPlayers(WalledMaze& maze) {
    maze.MakeGate(0, 3);
    maze.MakeGate(maze.state.GetMazeGridWidth() - 1, 5);
    maze.PutPlayer(0, 2, 2);
    // Guarded by the player count because a one-player game has no second piece to place.
    if (maze.state.GetNumPlayersInGame() == 2) maze.PutPlayer(1, 4, 4);
  }
};

TEST_F(GorlanPlayerDisplayTest, AScoreRisesAsFiveTextsForNinetyTicks) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  maze.PutPlayer(1, 4, 4);
  GorlanDisplay& display = Build(maze);
  const GorlanPoint piece = maze.state.GetPlayerDrawPosition(1);
  display.ShowFloatingScore(1, 5);
  // One score takes five texts with the same words: one in the middle and four shifted by a pixel
  // up, left, down and right. The order matters, as text i is compared with offset i.
  const GorlanPoint offsets[5] = {{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  for (int32_t i = 0; i < 5; ++i) {
    const GorlanFloatingScore& score = display.FloatingScore(i);
    EXPECT_TRUE(score.IsActive()) << i;
    EXPECT_STREQ(score.GetText(), "+5") << i;
    EXPECT_EQ(score.GetX(), piece.x + offsets[i].x) << i;
    EXPECT_EQ(score.GetY(), piece.y - 10 + offsets[i].y) << i;
  }
  // The sixth text stays free, so the next score can use the following five.
  EXPECT_FALSE(display.FloatingScore(5).IsActive());
  for (int32_t tick = 1; tick <= 12; ++tick) display.MoveFloatingScores();
  // The text starts 10 pixels above the piece, and 12 ticks raise it by 2 more, hence 12.
  EXPECT_EQ(display.FloatingScore(0).GetY(), piece.y - 12) << "one pixel up every six ticks";
  for (int32_t tick = 13; tick <= 90; ++tick) display.MoveFloatingScores();
  EXPECT_TRUE(display.FloatingScore(0).IsActive()) << "alive for its 90 ticks";
  // This is the 91st move. The text lives through 90 and is switched off and hidden by the next
  // one.
  display.MoveFloatingScores();
  EXPECT_FALSE(display.FloatingScore(0).IsActive());
  EXPECT_FALSE(display.FloatingScore(0).IsVisible());
}

TEST_F(GorlanPlayerDisplayTest, ScoresBeyondTheTextsRiseUnseen) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanDisplay& display = Build(maze);
  // Asks for one score more than the groups of five can hold. The last request finds no free texts
  // and must leave those already rising active.
  for (int32_t i = 0; i < GORLAN_FLOATING_SCORES / 5 + 1; ++i) display.ShowFloatingScore(0, 100);
  for (int32_t i = 0; i < GORLAN_FLOATING_SCORES; ++i)
    EXPECT_TRUE(display.FloatingScore(i).IsActive()) << i;
  // Ends them all at once, without waiting for their 90 ticks.
  display.ResetFloatingScores();
  for (int32_t i = 0; i < GORLAN_FLOATING_SCORES; ++i)
    EXPECT_FALSE(display.FloatingScore(i).IsActive()) << i;
}

TEST_F(GorlanPlayerDisplayTest, HeadUpTextsFollowTheGameAndThePlayers) {
  // The bonus belongs to Vessik, whatever the number of players. The other three texts each belong
  // to a single pairing: the round goal to Vessik alone, the clocks to Gorlan alone, and the
  // leader to Gorlan with two players.
  const struct {
    const char* name;
    int32_t room, players;
    bool roundGoal, leader, clocks, bonus;
  } cases[] = {
      {"Vessik alone", MAZE_ROOM_VESSIK, 1, true, false, false, true},
      {"Vessik, two players", MAZE_ROOM_VESSIK, 2, false, false, false, true},
      {"Gorlan alone", MAZE_ROOM_GORLAN, 1, false, false, true, false},
      {"Gorlan, two players", MAZE_ROOM_GORLAN, 2, false, true, false, false},
  };
  for (const auto& c : cases) {
    WalledMaze maze(c.room, c.players);
    SeatPlayers(maze);
    // The stage is set before Refresh because the texts depend on it: the leader's is hidden again
    // below once the maze is done.
    maze.state.SetStage(MAZE_GS_PLAY_START);
    GorlanDisplay& display = Build(maze);
    display.Refresh();
    EXPECT_EQ(display.RoundGoalText().IsVisible(), c.roundGoal) << c.name;
    EXPECT_EQ(display.WhoseWinningText().IsVisible(), c.leader) << c.name;
    EXPECT_EQ(display.GoalTimeText().IsVisible(), c.clocks) << c.name;
    // In a one-player game the second seat's bonus text must stay hidden even where the game has
    // bonuses.
    for (int32_t seat = 0; seat < 2; ++seat)
      EXPECT_EQ(display.BonusText(seat).IsVisible(), c.bonus && seat < c.players)
          << c.name << ", seat " << seat;
    maze.state.SetStage(MAZE_GS_MAZE_DONE);
    // The leader text has its own update, so a change of stage reaches it without a full Refresh.
    // The check matters for two-player Gorlan, where the text was visible just before.
    display.UpdateWhoseWinning();
    EXPECT_FALSE(display.WhoseWinningText().IsVisible()) << c.name << ": the race is over";
  }
}

TEST_F(GorlanPlayerDisplayTest, TheMonsterFillsOnlyTheEmptyGreekSeat) {
  // Three conditions must hold together: Vessik, one player and the Greek theme. Each row after
  // the first breaks exactly one of them.
  const struct {
    const char* name;
    int32_t room, players, theme;
    bool shown;
  } cases[] = {
      {"Greek Vessik alone", MAZE_ROOM_VESSIK, 1, MAZE_MT_GREEK, true},
      {"Greek Vessik, two players", MAZE_ROOM_VESSIK, 2, MAZE_MT_GREEK, false},
      {"Haunted Vessik alone", MAZE_ROOM_VESSIK, 1, MAZE_MT_HAUNTED, false},
      {"Gorlan alone", MAZE_ROOM_GORLAN, 1, MAZE_MT_GREEK, false},
  };
  for (const auto& c : cases) {
    WalledMaze maze(c.room, c.players);
    maze.state.SetMazeTheme(c.theme);
    GorlanDisplay& display = Build(maze);
    display.Refresh();
    EXPECT_EQ(display.MonsterPlaque().IsVisible(), c.shown) << c.name;
    EXPECT_EQ(display.MonsterPlaque().Companion()->IsVisible(), c.shown) << c.name;
    // PlayerDisplay gives null for a seat nobody plays, so code that walks both seats has to check
    // it.
    EXPECT_EQ(display.PlayerDisplay(1) != nullptr, c.players == 2) << c.name;
  }
}

TEST_F(GorlanPlayerDisplayTest, IconsTakeTheSlotsInOrderAndGoWhenTheirTimeIsUp) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanState& state = maze.state;
  GorlanDisplay& display = Build(maze);
  state.SetPlayerShields(0, 2);
  state.SetPlayerIndicator(0, 1, MAZE_I_SHIELD);
  state.SetPlayerPowerTicks(0, 50);
  state.SetPlayerIndicator(0, 3, MAZE_I_STRONG);
  state.SetPlayerIndicator(0, 4, MAZE_I_SPEEDUP_ME);  // no speed time left
  // Slots 1, 3 and 4 are filled, but icons are numbered by what is shown: Icon(0) takes slot 1 and
  // Icon(1) takes slot 3. Each still stands at the position of its slot, so an icon's index must
  // not be read as a slot number.
  display.UpdateIndicators();
  GorlanPlayerDisplay& seat = *display.PlayerDisplay(0);
  const GorlanPoint shield = GetIndicatorPosition(MAZE_MT_GREEK, 0, 1);
  const GorlanPoint strong = GetIndicatorPosition(MAZE_MT_GREEK, 0, 3);
  EXPECT_TRUE(seat.Icon(0).IsVisible());
  EXPECT_EQ(seat.Icon(0).GetView(), 3602286);
  EXPECT_EQ(seat.Icon(0).GetOriginX(), shield.x);
  EXPECT_EQ(seat.Icon(0).GetOriginY(), shield.y);
  EXPECT_EQ(seat.Icon(1).GetView(), 3602290);
  EXPECT_EQ(seat.Icon(1).GetOriginX(), strong.x);
  // Strong belongs to group 2 with 50 ticks left, so its cel already follows the faster rhythm of
  // the last second.
  EXPECT_EQ(seat.Icon(1).GetCel(), GetIndicatorCel(2, 50));
  EXPECT_FALSE(seat.Icon(2).IsVisible());
  // Updating the icons also writes to the state: a slot whose time is 0 is emptied there, not
  // merely left undrawn.
  EXPECT_EQ(state.GetPlayerIndicator(0, 4), 0) << "a spent slot is cleared";
  // A newly won icon flies in from the piece; the others keep their places meanwhile.
  state.SetPlayerWeapons(0, 1);
  // The weapon count is raised first, since a weapon slot without weapons would count as spent.
  // Slot 0 now comes before the others, so the shield moves from Icon(0) to Icon(1) and Strong
  // from Icon(1) to Icon(2), while both keep their places on the screen.
  state.SetPlayerIndicator(0, 0, MAZE_I_WEAPON);
  display.FlyIndicator(0, 0, MAZE_I_WEAPON);
  EXPECT_TRUE(seat.Icon(0).IsFlying());
  EXPECT_EQ(seat.Icon(0).GetView(), 3602288);
  // The flight begins 10 pixels above the piece, the height at which a floating score starts too.
  EXPECT_EQ(seat.Icon(0).GetOriginY(), state.GetPlayerDrawPosition(0).y - 10);
  EXPECT_EQ(seat.Icon(1).GetOriginX(), shield.x);
  EXPECT_EQ(seat.Icon(2).GetOriginX(), strong.x);
}

TEST_F(GorlanPlayerDisplayTest, ExitMarkersStepThroughTheirFramesAndStartOver) {
  WalledMaze maze(MAZE_ROOM_GORLAN, 2);
  SeatPlayers(maze);
  maze.state.SetStage(MAZE_GS_PLAY_START);
  GorlanDisplay& display = Build(maze);
  display.Refresh();
  // There are five frames, so the sixth update is back at 0. The first update after Refresh shows
  // frame 0 rather than 1.
  const int32_t cels[] = {0, 1, 2, 3, 4, 0, 1};
  for (int32_t cel : cels) {
    // One call steps the markers of both seats, so it stands outside the seat loop; a call for
    // each seat would advance them two frames a round.
    display.UpdateExitMarkers();
    for (int32_t seat = 0; seat < 2; ++seat) {
      EXPECT_EQ(display.PlayerDisplay(seat)->ColourMarker().GetCel(), cel) << "seat " << seat;
      EXPECT_EQ(display.ExitMarker(seat).GetCel(), cel) << "seat " << seat;
    }
  }
}

TEST_F(GorlanPlayerDisplayTest, TheBiteRidesOnTheVictimOnlyWhileTheVampireIsInTheMaze) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  SeatPlayers(maze);
  GorlanState& state = maze.state;
  state.SetStage(MAZE_GS_PLAY_START);
  GorlanDisplay& display = Build(maze);
  display.StepPieces();
  const gexProp& bite = display.PlayerDisplay(0)->VampireProp();
  display.ShowVampireVictim(0, true);
  EXPECT_FALSE(bite.IsVisible()) << "no vampire yet";
  state.SetPlayerPower(1, MAZE_POWER_VAMPIRE);
  // The request made before anyone was a vampire showed nothing, so it is repeated now that player
  // 1 has the power.
  display.ShowVampireVictim(0, true);
  EXPECT_TRUE(bite.IsVisible());
  EXPECT_FALSE(display.PlayerDisplay(1)->VampireProp().IsVisible()) << "the vampire is not bitten";
  // Moving the player changes the state only; the bite catches up in the next StepPieces, together
  // with the piece.
  state.SetPlayerPosition(0, state.CellToScreen(5, 4));
  display.StepPieces();
  EXPECT_EQ(bite.GetOriginX(), state.GetPlayerDrawPosition(0).x) << "it follows the piece";
  state.SetPlayerFinished(1, true);
  // StepPieces checks the vampire again and hides the bite by itself, with no further call to
  // ShowVampireVictim.
  display.StepPieces();
  EXPECT_FALSE(bite.IsVisible()) << "the vampire left the maze";
}

TEST_F(GorlanPlayerDisplayTest, AThrownWeaponFollowsItsPointUntilItLands) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  SeatPlayers(maze);
  GorlanState& state = maze.state;
  GorlanDisplay& display = Build(maze);
  const gexActor& weapon = display.PlayerDisplay(1)->Weapon();
  // Direction and point live in the state, and MoveProjectile(1) brings the picture to them, so
  // both are set before it is called.
  state.SetPlayerProjectileDirection(1, MAZE_DIR_LEFT);
  state.SetPlayerProjectile(1, {300, 250});
  display.MoveProjectile(1);
  EXPECT_TRUE(weapon.IsVisible());
  // The origin is kept rather than compared with 300, because the picture need not start at the
  // projectile's point. What is checked is that 10 pixels in the state, from 300 to 290, move the
  // picture by the same 10.
  const int32_t x = weapon.GetOriginX();
  state.SetPlayerProjectile(1, {290, 250});
  display.MoveProjectile(1);
  EXPECT_EQ(weapon.GetOriginX(), x - 10);
  EXPECT_FALSE(display.PlayerDisplay(0)->Weapon().IsVisible()) << "only the thrower's";
  // The state still holds the projectile's last point; it is this call that takes the picture
  // away.
  display.HideProjectile(1);
  EXPECT_FALSE(weapon.IsVisible());
}

}  // namespace
