/*
 * Works out where a tile of the layout grid is drawn and in what order, and looks up the picture
 * and sound of a matched tile. Position, priority and lookup depend on their arguments alone. The
 * removal combines the lookup with the signed-in player's settings and turns the tile itself into
 * the animation, so the tile's own view, place and priority are replaced.
 */
#include "games/mahjong/mahjongdisplay.h"

#include <algorithm>

#include "games/mahjong/mahjongroombase.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexscript.h"
#include "shell/preferences.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kGroundLayer = MAHJONG_GROUND_LAYER;
constexpr int32_t kAnimationPriorityLift = 5000;
constexpr int32_t kFastestTicksPerCel = 6;

bool AnimationsOn() {
  GameSettings* settings = shell ? shell->GetSignedInSettings() : nullptr;
  return settings && AreAnimationsOn(*settings, false);
}

int32_t TicksPerAnimationCel() {
  GameSettings* settings = shell ? shell->GetSignedInSettings() : nullptr;
  // Settings can only lower the ticks: a speed of 3 gives 3, while a speed of 10, or no settings,
  // gives 6.
  return std::min(settings ? int32_t(settings->speed) : kFastestTicksPerCel, kFastestTicksPerCel);
}

}  // namespace

MahjongPoint MahjongTilePosition(int32_t x, int32_t y, int32_t z, bool small) {
  // z counts down as layers rise, so the ground layer has lift 0. At full size x 2, y 1 gives
  // {171, 152} there and {177, 146} one layer up.
  const int32_t lift = kGroundLayer - z;
  if (small) return {5 * x + 3 * lift + 344, 7 * y + 88 - 3 * lift};
  return {16 * x + 6 * lift + 139, 21 * y + 131 - 6 * lift};
}

int32_t MahjongTilePriority(int32_t x, int32_t y, int32_t z) {
  int32_t priority = 576 * (kGroundLayer - z) + 10;
  for (int32_t i = MAHJONG_GRID_COLUMNS - 1; i >= x; --i) priority += i >= 14 ? 31 - i : 18;
  // Row 0 adds nothing. For x 3, y 4 the rows add 19, 19, 19 and 18, 75 in all.
  for (int32_t i = 1; i <= y; ++i) {
    const int32_t d = i + 32 - x;
    if (d <= 18)
      priority += d;
    else if (d <= 31)
      priority += 19;
    else
      priority += 19 - (i - x);
  }
  return priority;
}

MahjongMatchAnimation GetMahjongMatchAnimation(int32_t tileSet, int32_t face) {
  // A group of faces with a picture each names the first face's picture.
  struct Row {
    int32_t firstFace, lastFace;
    int32_t chineseView;
    int32_t dx, dy;
    int32_t chineseSound;
    int32_t egyptianView;
    int32_t egyptianSound;
  };
  static constexpr Row kRows[] = {
      {28, 28, 2045, -17, -35, 3032, 1052, 3200}, {29, 29, 2046, -10, -54, 3032, 1053, 3200},
      {30, 30, 2047, -17, -35, 3032, 1054, 3200}, {31, 31, 2048, -19, -36, 3032, 1055, 3200},
      {32, 34, 2049, 0, -50, 3056, 1056, 3201},   {35, 36, 2052, -64, -63, 3078, 1059, 3202},
      {37, 37, 2054, -14, -50, 3078, 1061, 3202}, {38, 38, 2055, -9, -52, 3078, 1062, 3202},
      {39, 42, 2056, 0, -19, 3031, 1063, 3206},
  };
  Row row{face, face, 2060, 0, -15, 3027, 1067, 3207};
  for (const Row& candidate : kRows)
    if (face >= candidate.firstFace && face <= candidate.lastFace) row = candidate;
  // Face 33 falls in the row of 32 to 34, so it is 1 into the group and takes view 2050, or 1057
  // in the Egyptian set. A face outside the table is its own first face and keeps the general
  // picture.
  const int32_t inGroup = face - row.firstFace;
  // The Egyptian pictures are larger: they stand further up and to the left of their tile.
  if (tileSet == 1)
    return {row.egyptianView + inGroup, row.dx - 94, row.dy - 147, row.egyptianSound};
  return {row.chineseView + inGroup, row.dx, row.dy, row.chineseSound};
}

bool PlayMahjongRemoval(gexActor& tile, int32_t tileSet, int32_t face, gexScript* script) {
  const MahjongMatchAnimation animation = GetMahjongMatchAnimation(tileSet, face);
  if (!AnimationsOn()) {
    // Without a picture the general sound stands in for the face's own, and the script still has
    // to be cued or the game would not go on.
    if (script) {
      PlayMahjongSound(tileSet == 1 ? 3207 : 3027);
      script->Wait(0);
    }
    return false;
  }
  if (script) PlayMahjongSound(animation.sound);
  const int32_t x = tile.GetX() + animation.dx, y = tile.GetY() + animation.dy;
  tile.SetView(animation.view);
  tile.SetCel(0);
  tile.MoveTo(x, y);
  tile.SetPriority(tile.GetPriority() + kAnimationPriorityLift);
  tile.SetCycleSpeed(TicksPerAnimationCel());
  // A picture of one cel has no run to its end, so the script is cued directly.
  if (tile.GetLastCel() == 0) {
    if (script) script->Wait(0);
    return true;
  }
  tile.SetCycle(new gexCycleForwardToEnd(script));
  return true;
}
