// The sector screen's overlays, title and fireworks and the side panel's finished sectors, frame by
// frame through the phases of a game; the drifters', bombs' and space effects' pictures with the
// halo or explosion over them; and the creatures' pictures as they walk, turn, hatch, hop, jump
// and go out.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "games/zanbolt/model/zanboltpictures.h"

namespace {

// Expected picture of one screen part. It is an aggregate, so a table row can spell it as
// {picture, cel, shown} in braces.
struct Look {
  int32_t picture, cel;
  bool shown;
};

// Its picture and cel are only fillers. Is() stops at the shown flag for a hidden part, so the
// zeros are not compared with anything.
const Look kHidden{0, 0, false};

::testing::AssertionResult Is(const ZanboltPictureCel& actual, const Look& expected) {
  // Visibility is settled first. A part hidden on one side and shown on the other fails here,
  // whatever its numbers are.
  if (actual.shown != expected.shown)
    return ::testing::AssertionFailure() << (actual.shown ? "shown" : "hidden");
  // Picture and cel count only for a part that should be seen, so the code under test may leave
  // any values in a hidden one. The failure text gives the actual values, since EXPECT_TRUE around
  // this helper would otherwise print no numbers.
  if (expected.shown && (actual.picture != expected.picture || actual.cel != expected.cel))
    return ::testing::AssertionFailure() << actual.picture << " cel " << actual.cel;
  return ::testing::AssertionSuccess();
}

// Sets only the fields these tests vary and leaves the rest as the default constructor made them.
// No ZanboltState runs here, so a phase and timer can be paired freely, including timers that are
// negative or beyond a phase's usual start.
ZanboltGameState Game(int32_t phase, int32_t timer, int32_t sector, bool continued = false) {
  ZanboltGameState game;
  game.worldState.phase = phase;
  game.worldState.timer = timer;
  game.worldState.sector = sector;
  game.continued = continued;
  return game;
}

// Normal, pressed, disabled and highlighted buttons.
constexpr int32_t kButtonCels[ZANBOLT_SECTORS] = {0, 1, 2, 3};

// Each row draws one moment with sector 1 as the chosen one. Overlay pictures are 3601175 plus the
// sector, and the cleared mark for sector 1 is 3601152. Once a sector plays, and also when the
// game is over or idle, the overlays and the title are expected to be gone.
TEST(ZanboltSectorScreenTest, OverlaysFollowTheButtonsUntilTheChosenSectorPlays) {
  const struct {
    const char* what;
    // The timer counts down from 80 and a cel lasts 4 ticks. The light starts at cel 4, so timer
    // 41 gives 4 + (80 - 41) / 4 = 4 + 9 = 13. Timer 1 would give 4 + 19 = 23 and is held at 22.
    // Timer 400 would give 4 - 80 and is held at 0. The cleared mark starts at cel 0 instead and
    // stops at 18.
    int32_t phase, timer, sector;
    // chosen is checked against overlay 1 and other against overlay 0. While a sector is starting
    // or done, only the chosen overlay leaves its button's look, so other stays at cel 0, the
    // button cel of sector 0.
    Look chosen, other, title;
  } cases[] = {
      {"choosing",
       ZANBOLT_PHASE_SECTOR_CHOICE,
       15,
       1,
       {3601176, 1, true},
       {3601175, 0, true},
       {3601179, 0, true}},
      {"chosen, first cel of the light",
       ZANBOLT_PHASE_SECTOR_START,
       80,
       1,
       {3601176, 4, true},
       {3601175, 0, true},
       kHidden},
      {"chosen, light rising",
       ZANBOLT_PHASE_SECTOR_START,
       41,
       1,
       {3601176, 13, true},
       {3601175, 0, true},
       kHidden},
      {"chosen, light held at its last cel",
       ZANBOLT_PHASE_SECTOR_START,
       1,
       1,
       {3601176, 22, true},
       {3601175, 0, true},
       kHidden},
      {"cleared mark stamps on",
       ZANBOLT_PHASE_SECTOR_DONE,
       80,
       1,
       {3601152, 0, true},
       {3601175, 0, true},
       kHidden},
      {"cleared mark rests",
       ZANBOLT_PHASE_SECTOR_DONE,
       1,
       1,
       {3601152, 18, true},
       {3601175, 0, true},
       kHidden},
      {"a timer past its start",
       ZANBOLT_PHASE_SECTOR_START,
       400,
       1,
       {3601176, 0, true},
       {3601175, 0, true},
       kHidden},
      {"playing", ZANBOLT_PHASE_PLAY, 10, 1, kHidden, kHidden, kHidden},
      {"game over", ZANBOLT_PHASE_GAME_OVER, 10, 1, kHidden, kHidden, kHidden},
      {"idle", ZANBOLT_PHASE_IDLE, 10, 1, kHidden, kHidden, kHidden},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The screen is worked out afresh from the state and the button cels passed in, so the rows do
    // not depend on their order.
    const ZanboltSectorScreen screen =
        GetZanboltSectorScreen(Game(c.phase, c.timer, c.sector), kButtonCels);
    EXPECT_TRUE(Is(screen.overlays[1], c.chosen));
    EXPECT_TRUE(Is(screen.overlays[0], c.other));
    EXPECT_TRUE(Is(screen.title, c.title));
    // Fireworks belong to a won game, so not one of the phases in this table may show them.
    EXPECT_TRUE(Is(screen.winAnimation, kHidden));
  }
  // The buttons' own looks, each on its own sector's overlay.
  const ZanboltSectorScreen choosing =
      GetZanboltSectorScreen(Game(ZANBOLT_PHASE_SECTOR_CHOICE, 15, 0), kButtonCels);
  // The four button cels all differ, so an overlay that read its neighbour's button would fail
  // here. For i = 2 the expected look is picture 3601177 at cel 2. Sector 0 is set as the current
  // sector, yet its overlay still follows its button while the player is choosing.
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i)
    EXPECT_TRUE(Is(choosing.overlays[i], {3601175 + i, kButtonCels[i], true})) << i;
}

// The stamp plays cels 0 to 18 on the last sector's overlay, then that overlay goes back to its
// button picture at w = 19 and the still title appears. At w = 25 the animated title takes over,
// together with the fireworks unless the game was continued.
TEST(ZanboltSectorScreenTest, AWonGameStampsTheLastSectorThenPlaysTheTitleAndFireworks) {
  // w = (80 - timer) / 4 counts cels from the win; sector 2 was the last.
  const struct {
    // The animated title's cel is w - 25, so w = 67 gives 42 and w = 79 gives 54. One step later,
    // 55 falls back to 43 instead of running on: the end of the title repeats from cel 43, not
    // from its beginning. The rows on both sides of each change pin down the exact step.
    int32_t w;
    // A continued game still gets the animated title but no fireworks. At w = 30 the title is at
    // cel 5 and the fireworks, which would be running in a game that was not continued, stay
    // hidden.
    bool continued;
    // The fireworks share the title's cel, w - 25, and last shows at w = 69 with cel 44. From w =
    // 70 they are hidden while the title goes on.
    Look last, other, title, fireworks;
  } cases[] = {
      {0, false, {3601153, 0, true}, {3601178, 2, true}, kHidden, kHidden},
      {18, false, {3601153, 18, true}, {3601178, 2, true}, kHidden, kHidden},
      {19, false, {3601177, 2, true}, {3601178, 2, true}, {3601179, 0, true}, kHidden},
      {24, false, {3601177, 2, true}, {3601178, 2, true}, {3601179, 0, true}, kHidden},
      {25, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 0, true}, {3601197, 0, true}},
      {67, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 42, true}, {3601197, 42, true}},
      {68, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 43, true}, {3601197, 43, true}},
      {69, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 44, true}, {3601197, 44, true}},
      {70, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 45, true}, kHidden},
      {79, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 54, true}, kHidden},
      {80, false, {3601177, 2, true}, {3601178, 2, true}, {3601198, 43, true}, kHidden},
      {30, true, {3601177, 2, true}, {3601178, 2, true}, {3601198, 5, true}, kHidden},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("w " + std::to_string(c.w) + (c.continued ? ", continued" : ""));
    // Turns w back into a timer. The product is a multiple of 4, so no rounding enters, and it
    // goes below zero after w = 20: w = 25 needs timer -20 and w = 80 needs -240. The calculation
    // under test must therefore accept negative timers.
    const ZanboltSectorScreen screen = GetZanboltSectorScreen(
        Game(ZANBOLT_PHASE_GAME_WON, 80 - 4 * c.w, 2, c.continued), kButtonCels);
    EXPECT_TRUE(Is(screen.overlays[2], c.last));
    // Overlay 3 is expected at cel 2 although kButtonCels gives its button cel 3. In a won game
    // the overlay does not simply copy the highlighted look. Overlay 2 cannot show this, because
    // its own button cel is 2 already.
    EXPECT_TRUE(Is(screen.overlays[3], c.other));
    EXPECT_TRUE(Is(screen.title, c.title));
    EXPECT_TRUE(Is(screen.winAnimation, c.fireworks));
  }
}

// Badges are packed from the first slot in sector order, with no gap for an unfinished sector, and
// a badge's cel is the sector it stands for. With sectors 0, 2 and 3 done, the slots show cels 0,
// 2 and 3. The panel behind them needs at least one finished sector and a phase that belongs to
// play.
TEST(ZanboltSectorScreenTest, TheSidePanelListsTheFinishedSectorsInOrderDuringAGame) {
  const struct {
    const char* what;
    int32_t phase;
    // Indexed by sector, while badges below is indexed by slot. The last two rows have finished
    // sectors but still expect nothing, so there it is the phase that hides the panel.
    bool done[ZANBOLT_SECTORS];
    bool panel;
    Look badges[ZANBOLT_SECTOR_BADGES];
  } cases[] = {
      {"none finished", ZANBOLT_PHASE_PLAY, {}, false, {kHidden, kHidden, kHidden}},
      {"one",
       ZANBOLT_PHASE_LEVEL_INTRO,
       {false, false, true, false},
       true,
       {{3601185, 2, true}, kHidden, kHidden}},
      {"three, paused",
       ZANBOLT_PHASE_PAUSED_WIND_DOWN,
       {true, false, true, true},
       true,
       {{3601185, 0, true}, {3601185, 2, true}, {3601185, 3, true}}},
      {"game over",
       ZANBOLT_PHASE_GAME_OVER,
       {false, true, false, false},
       true,
       {{3601185, 1, true}, kHidden, kHidden}},
      {"sector screen",
       ZANBOLT_PHASE_SECTOR_CHOICE,
       {true, false, false, false},
       false,
       {kHidden, kHidden, kHidden}},
      {"game won",
       ZANBOLT_PHASE_GAME_WON,
       {true, true, true, true},
       false,
       {kHidden, kHidden, kHidden}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZanboltGameState game = Game(c.phase, 10, 0);
    // Copied one by one because Game() does not touch sectorDone. Timer 10 and sector 0 are the
    // same for every row, so only the phase and the finished sectors make the rows differ.
    for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) game.sectorDone[i] = c.done[i];
    const ZanboltSectorScreen screen = GetZanboltSectorScreen(game, kButtonCels);
    EXPECT_TRUE(Is(screen.sectorsPanel, c.panel ? Look{3601184, 0, true} : kHidden));
    // Empty slots are checked too, so a badge left over after the last finished sector would fail.
    for (int32_t i = 0; i < ZANBOLT_SECTOR_BADGES; ++i)
      EXPECT_TRUE(Is(screen.badges[i], c.badges[i])) << i;
  }
}

// A level's intro brings its foreground in over 40 ticks, then its backdrop over the next 40.
TEST(ZanboltSceneFadeTest, TheForegroundFadesInFirstThenTheBackdrop) {
  // The intro timer counts down from 240. Alpha grows as 255 * elapsed / 40 and is rounded down:
  // the foreground at timer 180 has had 20 of its 40 ticks, giving 127, and the backdrop at 124
  // has had 36, giving 229. The backdrop starts at 160, the very tick on which the foreground is
  // full.
  const struct {
    const char* what;
    int32_t phase, level, timer;
    // An alpha of -1 goes with a hidden part, but also with a shown one on a tick that brings no
    // new alpha, as at timer 179. So shown and alpha must be read apart: {true, -1} does not mean
    // invisible.
    ZanboltSceneFade overlay, backdrop;
  } cases[] = {
      {"sector screen", ZANBOLT_PHASE_SECTOR_CHOICE, 0, 10, {false, -1}, {false, -1}},
      {"intro begins", ZANBOLT_PHASE_LEVEL_INTRO, 1, 240, {false, -1}, {false, -1}},
      {"foreground not yet", ZANBOLT_PHASE_LEVEL_INTRO, 1, 201, {false, -1}, {false, -1}},
      {"foreground comes in", ZANBOLT_PHASE_LEVEL_INTRO, 1, 200, {true, 0}, {false, -1}},
      {"foreground half in", ZANBOLT_PHASE_LEVEL_INTRO, 1, 180, {true, 127}, {false, -1}},
      {"alpha holds between", ZANBOLT_PHASE_LEVEL_INTRO, 1, 179, {true, -1}, {false, -1}},
      {"paused half in", ZANBOLT_PHASE_PAUSED_INTRO, 1, 180, {true, 127}, {false, -1}},
      {"backdrop comes in", ZANBOLT_PHASE_LEVEL_INTRO, 1, 160, {true, 255}, {true, 0}},
      {"backdrop nearly in", ZANBOLT_PHASE_LEVEL_INTRO, 1, 124, {true, 255}, {true, 229}},
      {"both in", ZANBOLT_PHASE_LEVEL_INTRO, 1, 120, {true, 255}, {true, 255}},
      {"in play", ZANBOLT_PHASE_PLAY, 1, 200, {true, 255}, {true, 255}},
      {"game over", ZANBOLT_PHASE_GAME_OVER, 3, 0, {true, 255}, {true, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZanboltWorldState w;
    w.phase = c.phase;
    w.level = c.level;
    // The timer counts only in the intro and its paused form. At 200 the intro row expects alpha 0
    // for the foreground, while the row in play expects 255 at the same timer.
    w.timer = c.timer;
    // One function serves both parts, told apart only by the timer value at which the fade ends.
    // That value is also printed on failure, to show which of the two went wrong.
    for (const auto& [fadeEnd, expected] : {std::pair{ZANBOLT_OVERLAY_FADE_END, c.overlay},
                                            std::pair{ZANBOLT_BACKDROP_FADE_END, c.backdrop}}) {
      const ZanboltSceneFade fade = GetZanboltSceneFade(w, fadeEnd);
      EXPECT_EQ(fade.shown, expected.shown) << fadeEnd;
      EXPECT_EQ(fade.alpha, expected.alpha) << fadeEnd;
    }
  }
}

// Kinds 1 to 3 are drifters, 5 and 6 bombs, 7 the vortex and 8 the whirl. The vortex keeps one
// picture and moves to other cels for opening, open and closing, whereas the whirl has one picture
// for turning and another for opening and vanishing.
TEST(ZanboltDrifterLookTest, PicturesAndCelsFollowKindStateAndTicks) {
  const struct {
    const char* what;
    // Three clocks drive the cels. The living drifters and the bomb are given ageTicks, the vortex
    // and whirl stateTicks, and the ending rows endTicks. A blast cel lasts 3 ticks, so endTicks
    // 14 gives cel 4, and by 87 the blast is over. Its picture is 3601287 plus explosionStyle,
    // with style 0 meaning no blast.
    int32_t kind, state, stateTicks, ageTicks, endTicks, explosionStyle, hitFlashTicks;
    // A mirrored drifter runs its cels the other way: cel 1 becomes 10. The shielded drifter's
    // halo is not turned round with it, for both of its rows expect halo cel 7 at age 21, mirrored
    // or not, hit or not.
    bool mirrored;
    // main and effect end separately. A drifter may have its own ending under the blast, be gone
    // while the blast goes on, or show the blast alone from the first tick.
    Look main, effect;
  } cases[] = {
      {"drifter turning", 1, 2, 0, 40, 0, 0, 0, false, {3601281, 1, true}, kHidden},
      {"drifter turning the other way", 1, 2, 0, 40, 0, 0, 0, true, {3601281, 10, true}, kHidden},
      {"drifter with its halo",
       3,
       2,
       0,
       95,
       0,
       0,
       0,
       false,
       {3601283, 7, true},
       {3601291, 1, true}},
      {"shielded drifter", 2, 2, 0, 21, 0, 0, 0, false, {3601282, 1, true}, {3601292, 7, true}},
      {"shielded drifter hit", 2, 2, 0, 21, 0, 0, 3, true, {3601282, 10, true}, {3601292, 7, true}},
      {"bomb", 5, 2, 0, 95, 0, 0, 0, false, {3601293, 1, true}, kHidden},
      {"vortex opening", 7, 7, 16, 0, 0, 0, 0, false, {3601294, 5, true}, kHidden},
      {"vortex open", 7, 2, 25, 0, 0, 0, 0, false, {3601294, 6, true}, kHidden},
      {"vortex closing over a ball", 7, 12, 23, 0, 0, 0, 0, false, {3601294, 21, true}, kHidden},
      {"whirl opening", 8, 13, 23, 0, 0, 0, 0, false, {3601296, 7, true}, kHidden},
      {"whirl mirrored, turning", 8, 2, 3, 0, 0, 0, 0, true, {3601295, 9, true}, kHidden},
      {"whirl vanishing", 8, 9, 41, 0, 0, 0, 0, false, {3601296, 22, true}, kHidden},
      {"drifter ending in a blast",
       1,
       4,
       0,
       0,
       14,
       2,
       0,
       false,
       {3601285, 4, true},
       {3601289, 4, true}},
      {"drifter gone, blast going on", 4, 4, 0, 0, 12, 3, 0, false, kHidden, {3601290, 4, true}},
      {"blast over", 3, 4, 0, 0, 87, 3, 0, false, kHidden, kHidden},
      {"shielded drifter ends in its blast alone",
       2,
       4,
       0,
       0,
       0,
       1,
       0,
       false,
       kHidden,
       {3601288, 0, true}},
      {"bomb ending plain", 6, 4, 0, 0, 0, 0, 0, false, kHidden, kHidden},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZanboltObstacle o;
    o.kind = c.kind;
    o.state = c.state;
    o.stateTicks = c.stateTicks;
    o.ageTicks = c.ageTicks;
    o.endTicks = c.endTicks;
    o.explosionStyle = c.explosionStyle;
    o.hitFlashTicks = c.hitFlashTicks;
    o.mirrored = c.mirrored;
    // The look depends on this one obstacle and nothing else, so no world or level has to be set
    // up.
    const ZanboltObstacleLook look = GetZanboltObstacleLook(o);
    EXPECT_TRUE(Is(look.main, c.main));
    EXPECT_TRUE(Is(look.effect, c.effect));
  }
}

// Covers kinds 9 to 16, whose picture may change with state and facing as well as the cel. Many
// rows sit right at a change, such as the frog at ticks 38 and 39, where the pod's picture gives
// way to the frog's own.
TEST(ZanboltCreatureLookTest, PicturesAndCelsFollowKindStateFacingAndTicks) {
  // One-letter names keep the table rows short enough to read. MOVING occurs only in the kind 16
  // rows and is written out there.
  constexpr int32_t W = ZANBOLT_OBSTACLESTATE_WALKING, S = ZANBOLT_OBSTACLESTATE_STANDING,
                    A = ZANBOLT_OBSTACLESTATE_APPEARING, E = ZANBOLT_OBSTACLESTATE_ENDING,
                    V = ZANBOLT_OBSTACLESTATE_VANISHING, J = ZANBOLT_OBSTACLESTATE_JUMPING;
  const struct {
    const char* what;
    // Facings run clockwise from 0 for left through 2 up, 4 right and 6 down, with 7 next to 0
    // again. In the walking rows, a wanted facing that differs from the current one means turning,
    // and the way round matters: at facing 1, the hatchling shows cel 7 on its way to 2 but cel 6
    // on its way to 0. Kinds 14 to 16 are given -1 for both.
    int32_t kind, state, facing, wanted, stateTicks, ageTicks, endTicks;
    // Not just a flip for every kind. In the rows of kind 13 it goes with looking round, which has
    // its own picture, and in those of kind 14 it separates coming back after a jump from the
    // first appearance out of the pod.
    bool mirrored;
    // Only kind 14 has an effect here, its flash. In a jump or a return the flash keeps the body's
    // cel, and it has gone by tick 30 of the jump. On the first appearance it starts at tick 18,
    // so at 53 it is at cel (53 - 18) / 6 = 5.
    Look main, effect;
  } cases[] = {
      // Kind 9 turns clockwise from left to up through one cel a facing, then strides.
      {"mite turning from left", 9, W, 0, 2, 0, 0, 0, false, {3601701, 1, true}, kHidden},
      {"mite turning through up-left", 9, W, 1, 2, 3, 0, 0, false, {3601701, 3, true}, kHidden},
      {"mite striding up", 9, W, 2, 2, 6, 0, 0, false, {3601701, 5, true}, kHidden},
      {"mite striding down", 9, W, 6, 6, 0, 0, 0, false, {3601701, 10, true}, kHidden},
      {"mite hit", 9, E, 6, 6, 0, 0, 13, false, {3601702, 2, true}, kHidden},
      {"mite vanishing", 9, V, 6, 6, 0, 0, 29, false, {3601701, 4, true}, kHidden},
      // Kind 10 hatches on its egg, then walks and turns in sixteen cels.
      {"hatchling's last hatching cel",
       10,
       A,
       4,
       6,
       113,
       0,
       0,
       false,
       {3601382, 19, true},
       kHidden},
      {"hatchling's first hatching cel", 10, A, 4, 6, 0, 0, 0, false, {3601382, 1, true}, kHidden},
      {"hatchling striding down", 10, W, 6, 6, 7, 0, 0, false, {3601711, 1, true}, kHidden},
      {"hatchling striding right", 10, W, 4, 4, 0, 0, 0, false, {3601711, 12, true}, kHidden},
      {"hatchling up-left, clockwise", 10, W, 1, 2, 6, 0, 0, false, {3601711, 7, true}, kHidden},
      {"hatchling up-left, back", 10, W, 1, 0, 6, 0, 0, false, {3601711, 6, true}, kHidden},
      {"hatchling down-left, clockwise", 10, W, 7, 0, 0, 0, 0, false, {3601711, 2, true}, kHidden},
      {"hatchling down-left, back", 10, W, 7, 6, 0, 0, 0, false, {3601711, 3, true}, kHidden},
      {"hatchling turning at right", 10, W, 4, 6, 3, 0, 0, false, {3601711, 12, true}, kHidden},
      {"hatchling going out", 10, V, 4, 4, 0, 0, 47, false, {3601712, 7, true}, kHidden},
      // Kind 11 rolls left or right and turns through its front only.
      {"robot facing front, going right", 11, S, 6, 4, 0, 0, 0, false, {3601751, 0, true}, kHidden},
      {"robot facing front, going left", 11, S, 6, 0, 0, 0, 0, false, {3601752, 0, true}, kHidden},
      {"robot rolling right", 11, W, 4, 4, 59, 0, 0, false, {3601751, 12, true}, kHidden},
      {"robot rolling left", 11, W, 0, 0, 6, 0, 0, false, {3601752, 4, true}, kHidden},
      {"robot turning front from right", 11, W, 5, 6, 6, 0, 0, false, {3601751, 1, true}, kHidden},
      {"robot turning left from front", 11, W, 7, 0, 0, 0, 0, false, {3601752, 1, true}, kHidden},
      {"robot turning right via front", 11, W, 7, 4, 0, 0, 0, false, {3601752, 2, true}, kHidden},
      {"robot hit", 11, E, 4, 4, 0, 0, 17, false, {3601753, 3, true}, kHidden},
      {"robot vanishing", 11, V, 4, 4, 0, 0, 0, false, {3601753, 2, true}, kHidden},
      // Kind 12: from facing 1 wanting 7 it turns back through 0.
      {"drone unfolding", 12, A, 0, 0, 17, 0, 0, false, {3601762, 3, true}, kHidden},
      {"drone up-left, turning back", 12, W, 1, 7, 6, 0, 0, false, {3601761, 2, true}, kHidden},
      {"drone left, turning on", 12, W, 0, 7, 3, 0, 0, false, {3601761, 0, true}, kHidden},
      {"drone striding up, slower", 12, W, 2, 2, 9, 0, 0, false, {3601761, 5, true}, kHidden},
      {"drone down-left, clockwise", 12, W, 7, 0, 6, 0, 0, false, {3601761, 15, true}, kHidden},
      {"drone down-left, back", 12, W, 7, 6, 6, 0, 0, false, {3601761, 14, true}, kHidden},
      // The tick that completes a step of 12 stays on the turn's second cel.
      {"drone's turn step complete", 12, W, 7, 0, 12, 0, 0, false, {3601761, 15, true}, kHidden},
      {"drone going out", 12, E, 0, 0, 0, 0, 23, false, {3601763, 3, true}, kHidden},
      // Kind 13 hatches from its pod, hops up and down, walks sideways and looks round.
      {"frog in its pod", 13, A, 0, 0, 38, 0, 0, false, {3601520, 16, true}, kHidden},
      {"frog out of its pod", 13, A, 0, 0, 39, 0, 0, false, {3601802, 0, true}, kHidden},
      {"frog standing up", 13, A, 0, 0, 56, 0, 0, false, {3601802, 2, true}, kHidden},
      {"frog hopping up", 13, W, 2, 2, 36, 0, 0, false, {3601803, 6, true}, kHidden},
      {"frog hopping down", 13, W, 6, 6, 6, 0, 0, false, {3601804, 1, true}, kHidden},
      {"frog resting right", 13, S, 4, 4, 12, 0, 0, false, {3601801, 9, true}, kHidden},
      {"frog walking right", 13, W, 4, 4, 12, 0, 0, false, {3601801, 11, true}, kHidden},
      {"frog resting left", 13, S, 0, 0, 12, 0, 0, false, {3601801, 0, true}, kHidden},
      {"frog looking round", 13, S, 0, 0, 18, 0, 0, true, {3601805, 3, true}, kHidden},
      {"frog turning right from up", 13, W, 2, 4, 6, 0, 0, false, {3601801, 8, true}, kHidden},
      {"frog turning left from up", 13, W, 2, 0, 6, 0, 0, false, {3601801, 16, true}, kHidden},
      {"frog's turn step complete", 13, W, 2, 0, 12, 0, 0, false, {3601801, 16, true}, kHidden},
      {"frog turning up from right", 13, W, 4, 2, 0, 0, 0, false, {3601801, 9, true}, kHidden},
      {"frog hit", 13, E, 0, 0, 0, 0, 47, false, {3601806, 7, true}, kHidden},
      {"frog vanishing", 13, V, 0, 0, 0, 0, 41, false, {3601806, 7, true}, kHidden},
      // Kind 14 jumps in a flash, opens its pod the first time and flashes in again.
      {"sprite jumping", 14, J, -1, -1, 24, 0, 0, false, {3601811, 4, true}, {3601814, 4, true}},
      {"sprite jumping, flash over", 14, J, -1, -1, 30, 0, 0, false, {3601811, 5, true}, kHidden},
      {"sprite back", 14, A, -1, -1, 12, 0, 0, true, {3601811, 2, true}, {3601814, 2, true}},
      {"sprite back, flash over", 14, A, -1, -1, 41, 0, 0, true, {3601811, 6, true}, kHidden},
      {"sprite's pod opening", 14, A, -1, -1, 17, 0, 0, false, {3601521, 9, true}, kHidden},
      {"sprite out of its pod",
       14,
       A,
       -1,
       -1,
       18,
       0,
       0,
       false,
       {3601811, 1, true},
       {3601814, 0, true}},
      {"sprite's first flash",
       14,
       A,
       -1,
       -1,
       53,
       0,
       0,
       false,
       {3601811, 6, true},
       {3601814, 5, true}},
      {"sprite standing", 14, S, -1, -1, 90, 0, 0, true, {3601811, 0, true}, kHidden},
      {"sprite hit", 14, E, -1, -1, 0, 0, 65, true, {3601812, 10, true}, kHidden},
      {"sprite vanishing", 14, V, -1, -1, 0, 0, 0, true, {3601813, 0, true}, kHidden},
      // Kinds 15 and 16 come out of their eggs unseen for a moment.
      {"chick not yet seen", 15, S, -1, -1, 0, 14, 0, false, kHidden, kHidden},
      {"chick rocking", 15, S, -1, -1, 0, 15, 0, false, {3601851, 2, true}, kHidden},
      {"chick going out", 15, E, -1, -1, 0, 100, 47, false, {3601851, 13, true}, kHidden},
      {"jelly not yet seen", 16, ZANBOLT_OBSTACLESTATE_MOVING, -1, -1, 0, 8, 0, false, kHidden,
       kHidden},
      {"jelly pulsing",
       16,
       ZANBOLT_OBSTACLESTATE_MOVING,
       -1,
       -1,
       0,
       71,
       0,
       false,
       {3601861, 11, true},
       kHidden},
      {"jelly going out", 16, V, -1, -1, 0, 100, 35, false, {3601861, 17, true}, kHidden},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new obstacle for each row, so fields the table leaves out, such as hitFlashTicks, keep
    // their default values and nothing carries over.
    ZanboltObstacle o;
    o.kind = c.kind;
    o.state = c.state;
    o.facing = c.facing;
    o.wantedFacing = c.wanted;
    o.stateTicks = c.stateTicks;
    o.ageTicks = c.ageTicks;
    o.endTicks = c.endTicks;
    o.mirrored = c.mirrored;
    const ZanboltObstacleLook look = GetZanboltObstacleLook(o);
    EXPECT_TRUE(Is(look.main, c.main));
    EXPECT_TRUE(Is(look.effect, c.effect));
    // Asked only for a shown picture, as a hidden look need not name a real one. Cels count from
    // 0, so the cel must stay strictly below the picture's number of cels. This also catches a
    // table row and the code agreeing on a cel the picture does not have.
    if (look.main.shown) {
      EXPECT_LT(look.main.cel, GetZanboltCreaturePictureCels(look.main.picture));
    }
  }
}

}  // namespace
