/*
 * Lays out and draws what belongs to a seat rather than to the maze: plates, faces, badges, icons,
 * the thrown weapon, the bite and rising scores. Free functions work out positions, icon times and
 * cels from the game state, and the display classes put views there through the Place helper. Init
 * makes a seat's views hidden and has to run before the other methods, which use them without
 * testing. Show then stacks them relative to the maze frame's priority, so the order of the layers
 * holds wherever the frame lies.
 */
#include "games/maze/gorlanplayerdisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gexlib/gexmotion.h"
#include "gexlib/platform/debug.h"
#include "shell/plaque.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kPlaqueBackground = 3600010;
constexpr int32_t kPlaqueCompanion = 3600016;
constexpr int32_t kMonsterPlaque = 3602272;
constexpr int32_t kColourBadge = 3602248;
constexpr int32_t kExitMarker = 3602295;
constexpr int32_t kWeapon = 3602228;
constexpr int32_t kFirstIcon = 3602280;
constexpr int32_t kTopOrnament = 3602450;
constexpr int32_t kSideOrnament = 3602451;
constexpr int32_t kVampireProp = 3602358;
// The plate stands just under the face; the thrown weapon and the icons above the maze.
constexpr int32_t kPlaquePriority = 1009;
constexpr int32_t kFacePriority = 1010;
constexpr int32_t kWeaponPriority = 10000;
constexpr int32_t kIconPriority = 3000;
constexpr int32_t kIconMoveSpeed = 3;
// The thrown weapon's 20-pixel picture centred on the body of a piece at the weapon's point.
constexpr GorlanPoint kWeaponOffset{-10, -23};
// Gorlan's plates by piece colour: red, blue, orange, purple, yellow.
constexpr int32_t kGorlanPlaques[] = {3600010, 3600011, 3600015, 3600013, 3600014};
constexpr int32_t kFloatingLife = 90;
constexpr int32_t kFloatingFont = 81, kOutlineFont = 87;

std::unique_ptr<gexView> MakeView(int32_t picture, int32_t priority) {
  auto view = std::make_unique<gexView>();
  view->InitWithView(picture, 0, 0, priority, -1);
  view->Hide();
  return view;
}

template <typename T>
std::unique_ptr<T> MakeProp(int32_t picture, int32_t priority) {
  auto prop = std::make_unique<T>();
  prop->InitWithView(picture, 0, 0, priority, -1);
  prop->Hide();
  return prop;
}

// A picture number of 0 or less keeps the view's present picture. The picture is set before the
// cel, because the cel is an index into it.
void Place(gexView& view, int32_t picture, int32_t cel, GorlanPoint at, int32_t priority) {
  if (picture > 0 && view.GetView() != picture) view.SetView(picture);
  view.SetCel(cel);
  view.MoveTo(at.x, at.y);
  view.SetPriority(priority);
  view.Show();
}

Character* SeatCharacter(int32_t seat) {
  return shell ? shell->GetCharacter(seat) : nullptr;
}

bool IsVessik(const GorlanState& state) {
  return state.GetGameType() == MAZE_GT_REGULAR;
}

}  // namespace

GorlanSeatLayout GetSeatLayout(const GorlanState& state, int32_t seat) {
  GorlanSeatLayout layout;
  const bool first = seat == 0;
  // Outside the regular game only the character's point is filled in; Show hides the badge,
  // portrait and ornaments there, so their (0, 0) is not used.
  if (!IsVessik(state)) {
    layout.character = first ? GorlanPoint{690, 3} : GorlanPoint{10, 3};
    return layout;
  }
  const bool girl = state.GetPieceGender(seat) == MAZE_GIRL;
  layout.badge = first ? GorlanPoint{734, 48} : GorlanPoint{19, 48};
  if (state.GetMazeTheme() == MAZE_MT_GREEK) {
    layout.character = first ? GorlanPoint{675, 3} : GorlanPoint{24, 3};
    layout.portrait = {(first ? 725 : 8) + (girl ? 2 : 0), 51};
    return layout;
  }
  layout.character = first ? GorlanPoint{673, 5} : GorlanPoint{28, 5};
  if (!first) layout.topOrnament = {16, 2};
  layout.sideOrnament = first ? GorlanPoint{650, 43} : GorlanPoint{6, 43};
  layout.portrait = {first ? 721 : 6, girl ? 42 : 44};
  return layout;
}

GorlanPoint GetIndicatorPosition(int32_t theme, int32_t seat, int32_t slot) {
  const bool haunted = theme == MAZE_MT_HAUNTED;
  // Odd slots form the right column, 118 pixels over, and each pair of slots moves one row down:
  // haunted slot 3 of seat 0 is at x 653 + 118 = 771 and y 25 * 1 + 8 = 33.
  const int32_t x = (seat == 0 ? 653 : haunted ? 9 : 1) + (slot % 2 != 0 ? 118 : 0);
  const int32_t y = haunted ? 25 * (slot / 2) + 8 : 26 * (slot / 2) + 3;
  return {x, y};
}

int32_t GetIndicatorTime(const GorlanState& state, int32_t player, int32_t group) {
  switch (group) {
    case 1:
      return state.GetPlayerSpeedTicks(player);
    case 2:
      return state.GetPlayerPowerTicks(player);
    case 3:
    case 4: {
      const int32_t count =
          group == 3 ? state.GetPlayerShields(player) : state.GetPlayerWeapons(player);
      // One shield or weapon gives 60, two give 75, and from four on the value stays at 105.
      return count <= 0 ? 0 : std::min(15 * count + 45, 105);
    }
    case 5:
      return state.GetPlayerWalkOnWater(player) ? 50000 : 0;
    case 6: {
      int32_t longest = 0;
      // Several monsters may be charmed by the same player; the icon lasts as long as the longest
      // charm.
      for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which)
        if (state.GetMonsterType(which) != 0 && state.GetMonsterCharmedBy(which) == player)
          longest = std::max(longest, state.GetMonsterCharmTicks(which));
      return longest;
    }
    case 7:
      return state.GetPlayerKOTicks(player);
    case 8:
      return state.GetPlayerIsCreatureMadAtYou(player) ? 50000 : 0;
    default:
      return 0;
  }
}

int32_t GetIndicatorCel(int32_t group, int32_t time) {
  if (group != 1 && group != 2 && group != 6 && group != 7) return 0;
  // The cel climbs from 0 to 3 as the time falls. At time 100 it is 3 - 40 / 15 = 1; at time 45
  // the doubled time gives 90 % 60 = 30, so again 3 - 2 = 1, but the run now takes 30 ticks
  // instead of 60.
  return 3 - (time <= 60 ? 2 * time % 60 : time % 60) / 15;
}

int32_t GetRoundGoalShown(const GorlanState& state) {
  if (state.GetStage() == MAZE_GS_COUNTDOWN) return 0;
  const int32_t round = state.GetRound();
  if (round >= 3) return state.GetRoundGoal(1) + state.GetRoundGoal(2) + state.GetRoundGoal(3);
  // The goal is shown as a total score: a round goal of 500 with 1200 points at the round's start
  // shows 1700.
  return state.GetRoundGoal(round) + state.GetPlayerRoundStartScore(0);
}

std::string FloatingScoreText(int32_t points) {
  char text[16];
  // The sign comes from the test alone and the digits from the absolute value, so that a loss does
  // not get two minus signs.
  std::snprintf(text, sizeof text, "%c%d", points >= 1 ? '+' : '-', std::abs(points));
  return text;
}

void GorlanStatusIcon::FlyTo(GorlanPoint from, GorlanPoint to) {
  // A flight still under way is dropped first, so that it cannot pull the icon off its new
  // starting point.
  SetMotion(nullptr);
  MoveTo(from.x, from.y);
  Show();
  SetMoveSpeed(kIconMoveSpeed);
  // Landed, the icon hides; the next update of the icons shows it on its slot.
  SetMotion(new gexMotionTo(nullptr, to.x, to.y, true));
}

// --- A seat's views ---

void GorlanPlayerDisplay::Init(int32_t seat) {
  // Set first, because PlaquePicture below reads the seat's colour through it.
  seat_ = seat;
  const GorlanSeatLayout layout = GetSeatLayout(state_, seat);
  plaque_ = MakeView(PlaquePicture(), kPlaquePriority);
  plaque_->MoveTo(layout.character.x, layout.character.y);
  portrait_ = MakeView(state_.GetPieceViewBase(seat) + 2, 1);
  marker_ = MakeView(kExitMarker, 1);
  badge_ = MakeView(kColourBadge, 1);
  topOrnament_ = MakeView(kTopOrnament, 1);
  sideOrnament_ = MakeView(kSideOrnament, 1);
  weapon_ = MakeProp<gexActor>(kWeapon, kWeaponPriority);
  vampire_ = MakeProp<gexProp>(kVampireProp, 0);
  for (auto& icon : icons_) icon = MakeProp<GorlanStatusIcon>(kFirstIcon, kIconPriority);
  // An empty seat still gets its views, so the other methods can use them, but no face is placed.
  if (seat >= state_.GetNumPlayersInGame()) return;
  if (Character* character = SeatCharacter(seat)) {
    character->SetPriority(kFacePriority);
    character->MoveTo(layout.character.x, layout.character.y);
    character->Show(false, 0);
  }
}

int32_t GorlanPlayerDisplay::PlaquePicture() const {
  // The clamp keeps the colour inside the five entries of the plate table.
  const int32_t colour = std::clamp(state_.GetPieceColor(seat_), 0, 4);
  return IsVessik(state_) ? kPlaqueBackground + colour : kGorlanPlaques[colour];
}

void GorlanPlayerDisplay::Show(int32_t framePriority) {
  const GorlanSeatLayout layout = GetSeatLayout(state_, seat_);
  const bool vessik = IsVessik(state_);
  const bool haunted = vessik && state_.GetMazeTheme() == MAZE_MT_HAUNTED;
  // Layers above the frame, from the bottom: marker 1, top ornament 5, plate 9, face 10, side
  // ornament 20, badge 30, portrait 40. A new view has to fit into this ladder.
  int32_t facePriority = framePriority + 10;
  if (Character* character = SeatCharacter(seat_)) {
    character->SetPriority(facePriority);
    character->MoveTo(layout.character.x, layout.character.y);
    character->Show(false, 0);
    if (Plaque* plaque = character->GetPlaque()) {
      if (gexText* name = plaque->GetNameText())
        name->SetTextToFit(state_.Host().GetPlayerName(seat_).c_str());
      plaque->Refresh(0);
    }
  }
  if (haunted)
    plaque_->Hide();
  else
    Place(*plaque_, PlaquePicture(), 0, layout.character, facePriority - 1);
  const int32_t colour = state_.GetPieceColor(seat_);
  if (vessik) {
    Place(*badge_, kColourBadge + 100 * state_.GetMazeTheme(), (colour + 1) % 2, layout.badge,
          facePriority + 20);
    Place(*portrait_, state_.GetPieceViewBase(seat_) + 2, 0, layout.portrait, facePriority + 30);
    marker_->Hide();
  } else {
    badge_->Hide();
    portrait_->Hide();
    // The marker keeps its present cel, which SetMarkerCel sets, so showing the seat again does
    // not disturb its animation. The x is 650 for seat 0 and 120 for seat 1.
    Place(*marker_, state_.GetExitMarkerView(seat_), marker_->GetCel(), {650 - 530 * seat_, 55},
          framePriority + 1);
  }
  if (haunted && seat_ == 1)
    Place(*topOrnament_, kTopOrnament, 0, layout.topOrnament, facePriority - 5);
  else
    topOrnament_->Hide();
  if (haunted)
    Place(*sideOrnament_, kSideOrnament, 0, layout.sideOrnament, facePriority + 10);
  else
    sideOrnament_->Hide();
}

// The weapon, the bite and the status icons are left alone; they are shown and hidden by their own
// calls.
void GorlanPlayerDisplay::Hide() {
  if (Character* character = SeatCharacter(seat_)) character->Hide(true);
  plaque_->Hide();
  badge_->Hide();
  portrait_->Hide();
  marker_->Hide();
  topOrnament_->Hide();
  sideOrnament_->Hide();
}

void GorlanPlayerDisplay::SetMarkerCel(int32_t cel) {
  marker_->SetCel(cel);
}

// The weapon rides on its point as the rules move it; the haunted one turns with the throw.
void GorlanPlayerDisplay::ShowThrownWeapon() {
  const int32_t theme = state_.GetMazeTheme();
  const int32_t direction = state_.GetPlayerProjectileDirection(seat_);
  const GorlanPoint point = state_.GetPlayerProjectile(seat_);
  Place(*weapon_, kWeapon + 100 * theme, theme == MAZE_MT_HAUNTED ? direction % 2 : 0,
        {point.x + kWeaponOffset.x, point.y + kWeaponOffset.y}, kWeaponPriority);
}

void GorlanPlayerDisplay::HideThrownWeapon() {
  weapon_->Hide();
}

void GorlanPlayerDisplay::ShowVampireBite(int32_t x, int32_t y, int32_t piecePriority) {
  // A bite that was hidden starts at cel 0. One already on screen keeps its cel, so repeated calls
  // only move it along with the piece.
  if (!vampire_->IsVisible()) vampire_->SetCel(0);
  Place(*vampire_, kVampireProp, vampire_->GetCel(), {x, y}, piecePriority + 1);
}

void GorlanPlayerDisplay::HideVampireBite() {
  vampire_->SetCycle(nullptr);
  vampire_->Hide();
}

// --- The monster's plate ---

GorlanMonsterPlaque::~GorlanMonsterPlaque() = default;

void GorlanMonsterPlaque::Init() {
  gexView::Init();
  companion_ = MakeView(kPlaqueCompanion, 0);
  // The qualified call skips this class's own Hide, as the companion was made hidden already.
  gexView::Hide();
}

void GorlanMonsterPlaque::Show(const GorlanState& state, int32_t framePriority) {
  const GorlanPoint at = GetSeatLayout(state, 1).character;
  Place(*companion_, kPlaqueCompanion, 0, at, framePriority + 9);
  // The companion lies 9 above the frame, so the plate lands 1009 above it.
  Place(*this, kMonsterPlaque, 0, at, companion_->GetPriority() + 1000);
}

void GorlanMonsterPlaque::Hide() {
  if (companion_) companion_->Hide();
  gexView::Hide();
}

// --- Rising scores ---

void GorlanFloatingScore::Start(const GorlanState& state, int32_t seat, int32_t points) {
  static constexpr GorlanPoint kOffsets[5] = {{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  // Part 0 is the middle text; parts 1 to 4 are shifted one pixel up, left, down and right.
  const int32_t part = index_ % 5;
  const GorlanPoint piece = state.GetPlayerDrawPosition(seat);
  const int32_t colour = state.GetPieceColor(seat);
  SetFont((part == 0 ? kFloatingFont : kOutlineFont) + colour);
  SetText(FloatingScoreText(points).c_str());
  life_ = kFloatingLife;
  active_ = true;
  // Heights are kept in sixths of a pixel: a middle text over a piece at y 100 starts at 540,
  // drawn at 90, and after 90 ticks stands at 450, drawn at 75.
  subPixelY_ = 6 * (piece.y - 10 + kOffsets[part].y);
  MoveTo(piece.x + kOffsets[part].x, subPixelY_ / 6);
  gexText::Show();
}

void GorlanFloatingScore::Tick() {
  if (!active_) return;
  --life_;
  --subPixelY_;
  MoveTo(GetX(), subPixelY_ / 6);
  // With a life of 90 the count turns negative on the 91st tick, which hides the text.
  if (life_ < 0) Stop();
}

void GorlanFloatingScore::Stop() {
  gexText::Hide();
  active_ = false;
}
