// The sector screen's overlays, title and fireworks and the side panel's finished sectors, frame by
// frame through the phases of a game.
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

}  // namespace
