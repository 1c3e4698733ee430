/*
 * Draws the maze's items with their glow, and the knock-out animations, from the game state. Draw
 * reads the item's cell afresh on each call, sets picture, cel, place and priority, and shows the
 * glow only while the item is being taken, hung on a target piece or on the item itself. Init has
 * to come before Draw, which uses the glow without testing for it. A knock-out display is started
 * and stopped by its caller and loops in between through GorlanRepeatCycle.
 */
#include "games/maze/gorlanobjectdisplay.h"

#include <algorithm>

#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kGlowPicture = 3602030;
constexpr int32_t kGlowCels = 4;
constexpr int32_t kGlowLeft = 10, kGlowUp = 20;
// The Haunted Oracle's picture stands on its cell's floor with its head above the cell.
constexpr int32_t kHauntedOracleRise = 15;
constexpr int32_t kKOTicksPerCel = 10;

// The still cel of an item without a running habit: corridors and the plant's food follow their
// own state, every other item the table's cel for available or resting.
int32_t StillCel(const GorlanState& state, const GorlanObject& object) {
  switch (object.item) {
    case MAZE_I_FIRE_CORRIDOR:
      return state.GetFireCel(object);
    case MAZE_I_AXE_CORRIDOR:
      return state.GetAxeCel(object);
    case MAZE_I_CRUSHING_WALL:
      return state.GetCrushingWallCel(object);
    case MAZE_I_PLANT_FOOD:
      return state.GetPlantFoodCel(object);
    default:
      break;
  }
  GorlanObjectAnimation animation;
  if (!state.GetObjectAnimation(object.item, animation)) return 0;
  return animation.displayWords[object.state == MAZE_OS_ACTIVE ? 0 : 1];
}

}  // namespace

// Running past the target does not end the cycle: CycleDone only sets cel 0, so a target of 3
// gives 0, 1, 2, 3, 0, 1 and so on.
void GorlanRepeatCycle::Doit() {
  if (!active || !VASSERT(client)) return;
  const int32_t next = NextCel();
  if (next == client->GetCel()) return;
  if (next > target) {
    CycleDone();
    return;
  }
  client->SetCel(next);
}

void GorlanRepeatCycle::CycleDone() {
  if (VASSERT(client)) client->SetCel(0);
}

// --- Items ---

GorlanObjectDisplay::~GorlanObjectDisplay() = default;

void GorlanObjectDisplay::Init(const GorlanState& state, int32_t index) {
  InitWithView(state.GetObjectDefaultView(), 0, 0, 10, -1);
  glow_ = std::make_unique<gexView>();
  glow_->InitWithView(kGlowPicture, 0, 0, 11, -1);
  index_ = index;
  Hide();
}

void GorlanObjectDisplay::Hide() {
  gexActor::Hide();
  // The glow does not exist until Init has made it.
  if (glow_) glow_->Hide();
}

void GorlanObjectDisplay::Draw(const GorlanState& state, int32_t x, int32_t y,
                               const GorlanItemPlacement& place) {
  const GorlanCell* cell = state.GetCell(x, y);
  if (!cell || cell->object.item == MAZE_I_NONE) {
    Hide();
    return;
  }
  const GorlanObject& object = cell->object;
  GorlanPoint at = state.CellToScreenCorner(x, y);
  if (object.item == MAZE_I_ORACLE && state.GetMazeTheme() == MAZE_MT_HAUNTED)
    at.y -= kHauntedOracleRise;
  const bool glowing = object.state == MAZE_OS_GLOWING;
  int32_t priority = place.wallPriority + 1;
  // A taken item that leaves the maze rises over the piece that took it; one that stays keeps
  // its place among the walls.
  if (glowing && !state.DoesItemRearm(object.item))
    priority = std::max(priority, place.topPiecePriority + 1);
  const int32_t habitCel = object.animation.currentCel;
  const int32_t picture = state.GetItemView(object.item);
  if (picture > 0 && GetView() != picture) SetView(picture);
  // A negative habit cel means that no habit is running, so the still cel is used.
  SetCel(habitCel >= 0 ? habitCel : StillCel(state, object));
  MoveTo(at.x, at.y);
  SetPriority(priority);
  gexActor::Show();
  if (!glowing) {
    glow_->Hide();
    return;
  }
  // Read after the item has been moved and given its priority, since without a target piece the
  // glow takes both from the item.
  const gexView& anchor = place.targetPiece ? *place.targetPiece : *this;
  glow_->MoveTo(anchor.GetOriginX() - kGlowLeft, anchor.GetOriginY() - kGlowUp);
  glow_->SetPriority(anchor.GetPriority() + 2);
  // The glow counts from the habit's first cel and wraps over its four cels: first cel 8 and
  // current cel 13 give 5 % 4 = 1.
  glow_->SetCel(habitCel < 0 ? 0 : (habitCel - object.animation.firstCel) % kGlowCels);
  glow_->Show();
}

// --- Knock-outs ---

GorlanKODisplay::~GorlanKODisplay() = default;

void GorlanKODisplay::Init(int32_t picture, int32_t priority) {
  InitWithView(picture, 0, 0, priority, -1);
  Hide();
}

void GorlanKODisplay::Start(int32_t who, bool isMonster, int32_t picture, GorlanPoint at,
                            int32_t priority) {
  who_ = who;
  isMonster_ = isMonster;
  if (GetView() != picture) SetView(picture);
  MoveTo(at.x, at.y);
  SetPriority(priority);
  SetCel(0);
  SetCycleSpeed(kKOTicksPerCel);
  SetCycle(new GorlanRepeatCycle(GetLastCel()));
  Show();
}

void GorlanKODisplay::Stop() {
  // IsFree tests for a negative who_, so this makes the display available for another knock-out.
  who_ = -1;
  isMonster_ = false;
  SetCycle(nullptr);
  Hide();
}
