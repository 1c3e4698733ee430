// The sector screen's overlays, title and fireworks and the side panel's finished sectors, frame by
// frame through the phases of a game; and the drifters', bombs' and space effects' pictures with
// the halo or explosion over them.
#include <gtest/gtest.h>

#include <string>

#include "games/zanbolt/model/zanboltpictures.h"

namespace {

struct Look {
  int32_t picture, cel;
  bool shown;
};

const Look kHidden{0, 0, false};

::testing::AssertionResult Is(const ZanboltPictureCel& actual, const Look& expected) {
  if (actual.shown != expected.shown)
    return ::testing::AssertionFailure() << (actual.shown ? "shown" : "hidden");
  if (expected.shown && (actual.picture != expected.picture || actual.cel != expected.cel))
    return ::testing::AssertionFailure() << actual.picture << " cel " << actual.cel;
  return ::testing::AssertionSuccess();
}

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

TEST(ZanboltSectorScreenTest, OverlaysFollowTheButtonsUntilTheChosenSectorPlays) {
  const struct {
    const char* what;
    int32_t phase, timer, sector;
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
    const ZanboltSectorScreen screen =
        GetZanboltSectorScreen(Game(c.phase, c.timer, c.sector), kButtonCels);
    EXPECT_TRUE(Is(screen.overlays[1], c.chosen));
    EXPECT_TRUE(Is(screen.overlays[0], c.other));
    EXPECT_TRUE(Is(screen.title, c.title));
    EXPECT_TRUE(Is(screen.winAnimation, kHidden));
  }
  // The buttons' own looks, each on its own sector's overlay.
  const ZanboltSectorScreen choosing =
      GetZanboltSectorScreen(Game(ZANBOLT_PHASE_SECTOR_CHOICE, 15, 0), kButtonCels);
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i)
    EXPECT_TRUE(Is(choosing.overlays[i], {3601175 + i, kButtonCels[i], true})) << i;
}

TEST(ZanboltSectorScreenTest, AWonGameStampsTheLastSectorThenPlaysTheTitleAndFireworks) {
  // w = (80 - timer) / 4 counts cels from the win; sector 2 was the last.
  const struct {
    int32_t w;
    bool continued;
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
    const ZanboltSectorScreen screen = GetZanboltSectorScreen(
        Game(ZANBOLT_PHASE_GAME_WON, 80 - 4 * c.w, 2, c.continued), kButtonCels);
    EXPECT_TRUE(Is(screen.overlays[2], c.last));
    EXPECT_TRUE(Is(screen.overlays[3], c.other));
    EXPECT_TRUE(Is(screen.title, c.title));
    EXPECT_TRUE(Is(screen.winAnimation, c.fireworks));
  }
}

TEST(ZanboltSectorScreenTest, TheSidePanelListsTheFinishedSectorsInOrderDuringAGame) {
  const struct {
    const char* what;
    int32_t phase;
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
    for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) game.sectorDone[i] = c.done[i];
    const ZanboltSectorScreen screen = GetZanboltSectorScreen(game, kButtonCels);
    EXPECT_TRUE(Is(screen.sectorsPanel, c.panel ? Look{3601184, 0, true} : kHidden));
    for (int32_t i = 0; i < ZANBOLT_SECTOR_BADGES; ++i)
      EXPECT_TRUE(Is(screen.badges[i], c.badges[i])) << i;
  }
}

TEST(ZanboltDrifterLookTest, PicturesAndCelsFollowKindStateAndTicks) {
  const struct {
    const char* what;
    int32_t kind, state, stateTicks, ageTicks, endTicks, explosionStyle, hitFlashTicks;
    bool mirrored;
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
    const ZanboltObstacleLook look = GetZanboltDrifterLook(o);
    EXPECT_TRUE(Is(look.main, c.main));
    EXPECT_TRUE(Is(look.effect, c.effect));
  }
}

}  // namespace
