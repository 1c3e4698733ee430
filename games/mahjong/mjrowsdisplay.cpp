/*
 * Draws the board of the rows game, turns mouse input into slides and plays the slides out as
 * scripts. The click rectangle follows a drag over the grid, previews it through the display and
 * on release starts a slide script, or passes a plain click to the game. The scripts are small
 * state machines that run one at a time under the room script; each ends by replacing itself with
 * the next one or with none. They share the global game state and the display's busy flag, which
 * keeps new drags out until the last script clears it. Pushed tiles are only pictures moved about:
 * the records change when a slide is applied, and laying out the tiles again brings the pictures
 * back to the records.
 */
#include "games/mahjong/mjrowsdisplay.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mahjongdisplay.h"
#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/mjrowsroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/seatcharacter.h"
#include "shell/util.h"

namespace {

constexpr int32_t kGridLeft = 139;
constexpr int32_t kGridTop = 163;
constexpr int32_t kSpotWidth = 32;
constexpr int32_t kSpotHeight = 42;
// A press counts for the spot whose tile face lies under it, past the tile's left side.
constexpr int32_t kHitLeft = 151;
constexpr int32_t kHighlightPriority = 50;
constexpr int32_t kAnimationPriorityLift = 5000;
constexpr int32_t kFastestTicksPerCel = 6;
constexpr int32_t kCharacterPriority = 1010;
constexpr int32_t kNamePriority = 1015;
constexpr int32_t kNameFont = 72;
constexpr MJRowsPoint kCharacterPlace = {680, 7};
constexpr MJRowsPoint kNamePlace = {532, 35};
constexpr int32_t kPetalLift[5] = {5, 4, 3, 1, 2};
constexpr int32_t kFlowerPriority = 5;
constexpr int32_t kPetalPriority = 10;
constexpr int32_t kLotusPriority = 15;
constexpr int32_t kLotusBackPriority = 12;
constexpr int32_t kBloomPriority = 20;
constexpr int32_t kArrowPriority = 2000;
constexpr int32_t kIndicatorPriority = 1000;
constexpr int32_t kIndicatorTicksPerCel = 10;
constexpr int32_t kChoiceBlinkTicks = 30;
constexpr int32_t kPairPauseTicks = 60;
constexpr int32_t kChoiceFont = 35;

// Dereferences without a check, so a caller that can run when no game state exists has to test
// mjRowsState first.
MJRowsState& State() {
  return *mjRowsState;
}

int32_t TileSet() {
  return mjRowsRoom ? mjRowsRoom->GetTileSet() : 0;
}

// The speed setting can only shorten the time per cel: a setting of 4 gives 4 ticks, a setting of
// 10 is cut to 6.
int32_t TicksPerAnimationCel() {
  return std::min(RowsSpeed(), kFastestTicksPerCel);
}

// The view starts hidden, as does the prop below, so nothing appears until an update method shows
// it.
std::unique_ptr<gexView> MakeView(int32_t picture, MJRowsPoint at, int32_t priority) {
  auto view = std::make_unique<gexView>();
  view->InitWithView(picture, at.x, at.y, priority, -1);
  view->Hide();
  return view;
}

std::unique_ptr<gexProp> MakeProp(int32_t picture, MJRowsPoint at, int32_t priority) {
  auto prop = std::make_unique<gexProp>();
  prop->InitWithView(picture, at.x, at.y, priority, -1);
  prop->Hide();
  return prop;
}

// The slide indicator's loop: cels 0 to 18 again and again (cel 20 says no slide is left).
class MJRowsSlideIndicatorCycle : public gexCycle {
 public:
  MJRowsSlideIndicatorCycle() { direction = 1; }
  void Doit() override {
    if (!active) return;
    const int32_t next = NextCel();
    if (next == client->GetCel()) return;
    client->SetCel(next > MJR_INDICATOR_LOOP_CEL ? 0 : next);
  }
};

// The room script, which runs the scripts of the slides as its sub-scripts.
gexScript* RoomScript() {
  return mjRowsRoom ? mjRowsRoom->GetRoomScript() : nullptr;
}

// Ends the running sub-script (the caller must not touch itself afterwards) and starts the next.
void ReplaceSubScript(gexScript* next) {
  gexScript* room = RoomScript();
  if (!room) {
    delete next;
    return;
  }
  room->SetScript(nullptr);
  if (next) mjRowsRoom->RunSubScript(next);
}

}  // namespace

// Returns -1 off the grid. The lower bounds are tested before dividing because integer division
// rounds towards zero: x 140 would give -11 / 32 = 0 and pass for column 0. The point (200, 210)
// gives column 49 / 32 = 1 and row 47 / 42 = 1.
int32_t MJRowsScreenToGrid(int32_t x, int32_t y) {
  if (x < kHitLeft || y < kGridTop) return -1;
  const int32_t column = (x - kHitLeft) / kSpotWidth, row = (y - kGridTop) / kSpotHeight;
  if (column >= MJR_GRID_2D_WIDTH || row >= MJR_GRID_2D_HEIGHT) return -1;
  return row * MJR_GRID_2D_WIDTH + column;
}

MJRowsPoint MJRowsGridToScreen(int32_t spot) {
  return {kGridLeft + kSpotWidth * (spot % MJR_GRID_2D_WIDTH),
          kGridTop + kSpotHeight * (spot / MJR_GRID_2D_WIDTH)};
}

// Petals fill flower by flower, five to each, and a base shows as soon as its flower has one
// petal. Seven clicks show petals 0 to 6 and bases 0 and 1; petal 6 is the second of its flower,
// with cel 2 and lift 4. Counts outside 0 to MJR_PETALS are clamped.
MJRowsLotusLayout MJRowsLotusFor(int32_t clicks) {
  MJRowsLotusLayout layout;
  const int32_t shown = std::clamp(clicks, 0, MJR_PETALS);
  for (int32_t i = 0; i < MJR_PETALS; ++i) {
    layout.petalShown[size_t(i)] = i < shown;
    layout.petalCel[size_t(i)] = i % 5 + 1;
    layout.petalLift[size_t(i)] = kPetalLift[i % 5];
  }
  for (int32_t b = 0; b < MJR_FLOWERS; ++b) layout.baseShown[size_t(b)] = 5 * b < shown;
  return layout;
}

// Tiles.

void MJRowsTileDisplay::InitTile(int32_t index) {
  Init();
  SetPixelHitTest(true);
  SetHitAlphaThreshold(128);
  SetTile(index, MahjongTileRecord{1, 0, 2, uint8_t(MAHJONG_GROUND_LAYER), 0});
  Hide();
}

void MJRowsTileDisplay::SetTile(int32_t index, const MahjongTileRecord& record) {
  index_ = index;
  SetView(MJVIEW_FACES[TileSet()]);
  // Faces count from 1 and cels from 0; the max keeps an empty record, with face 0, from asking
  // for cel -1.
  SetCel(std::max(1, int32_t(record.face)) - 1);
  // A grid record never leaves its spot: a slide exchanges faces, not places.
  PlaceAtSpot(std::clamp(index, 0, MJR_GRID_SPOTS - 1));
}

// Moves the picture only. index_ stays as it is, so a tile pushed aside in a preview still belongs
// to its own record. The priority call takes doubled coordinates, with the row shifted by 2:
// column 3, row 1 becomes 6 and 4.
void MJRowsTileDisplay::PlaceAtSpot(int32_t spot) {
  const MJRowsPoint at = MJRowsGridToScreen(spot);
  MoveTo(at.x, at.y);
  SetPriority(MahjongTilePriority(2 * (spot % MJR_GRID_2D_WIDTH),
                                  2 + 2 * (spot / MJR_GRID_2D_WIDTH), MAHJONG_GROUND_LAYER));
}

// Of a matched pair only one tile is given the script, so the sound plays once and the script is
// resumed once. Every path with a script must lead to a cue, or the slide would stand still.
void MJRowsTileDisplay::AnimateRemoval(gexScript* script) {
  const MahjongMatchAnimation animation =
      GetMahjongMatchAnimation(TileSet(), State().GetTile(index_).face);
  if (mjRowsRoom) mjRowsRoom->EnableCommand(MJRCMD_UNDO, false);
  State().SetPhase(MJRPHASE_PAIR_REMOVED);
  // Without animations no cycle will end, so the script waits 0 ticks instead and the tile keeps
  // its face until the pair is cleared.
  if (!RowsAnimationsOn()) {
    if (script) {
      PlayMahjongSound(TileSet() == 1 ? 3207 : 3027);
      script->Wait(0);
    }
    return;
  }
  if (script) PlayMahjongSound(animation.sound);
  SetView(animation.view);
  SetCel(0);
  MoveTo(GetOriginX() + animation.dx, GetOriginY() + animation.dy);
  SetPriority(GetPriority() + kAnimationPriorityLift);
  SetCycleSpeed(TicksPerAnimationCel());
  // With a single cel there is nothing to cycle through, so the script is resumed by a wait here
  // as well.
  if (GetLastCel() == 0) {
    if (script) script->Wait(0);
    return;
  }
  SetCycle(new gexCycleForwardToEnd(script));
}

bool MJRowsTileDisplay::FilterEvent(gexEvent* event) {
  // Left presses and drags belong to the click rectangle over the grid.
  if (event->type != GEX_EVENT_PRESS || !(event->flags & GEX_FLAG_RIGHT)) return false;
  return !IsHidden() && gexActor::FilterEvent(event);
}

void MJRowsTileDisplay::OnRightDown(gexEvent* event) {
  // Press and release run back to back, so the right button acts at once. The event is claimed
  // even when the phase does not allow a pair to be removed.
  Press(event);
  Release(event);
  if (mjRowsGame && State().GetPhase() == MJRPHASE_PLAY) mjRowsGame->RemoveSelectedPair();
  event->claimed = 1;
}

// The drag input.

bool MJRowsClickRect::FilterEvent(gexEvent* event) {
  if (IsHidden() || event->claimed || !mjRowsState || !mjRowsDisplay) return false;
  if (event->type == GEX_EVENT_PRESS && !(event->flags & GEX_FLAG_LEFT)) return false;
  if (event->type != GEX_EVENT_MOVE && event->type != GEX_EVENT_PRESS &&
      event->type != GEX_EVENT_RELEASE)
    return false;
  // A release outside the rectangle still gets through while a tile is held, so that the drag can
  // end.
  if (!ContainsEvent(event) && !(event->type == GEX_EVENT_RELEASE && dragTile_ >= 0)) return false;
  // During a choice between partners the display is busy, because the slide script is running, yet
  // the player has to click a tile. That is why a pending choice is tested ahead of the busy flag.
  return State().IsMultiMatchPending() ||
         (State().GetPhase() == MJRPHASE_PLAY && !mjRowsDisplay->IsBusy());
}

void MJRowsClickRect::OnLeftDown(gexEvent* event) {
  Press(event);
  // Claimed before the spot is looked up, so a press inside the rectangle but off the grid goes no
  // further either.
  event->claimed = 1;
  const int32_t spot = MJRowsScreenToGrid(event->x, event->y);
  if (spot < 0) return;
  dragTile_ = spot;
  dragDir_ = MJR_DIR_NONE;
  dragSpot_ = spot;
  mjRowsDisplay->HideSlideArrow();
  DebugPrint("Clicked on tile %d for dragging\n", spot);
}

void MJRowsClickRect::OnMouseMove(gexEvent* event) {
  if (dragTile_ < 0) return;
  const int32_t spot = MJRowsScreenToGrid(event->x, event->y);
  if (spot < 0) {
    ClearDrag(true);
    return;
  }
  DebugPrint("GridX = %d, GridY = %d\n", spot % MJR_GRID_2D_WIDTH, spot / MJR_GRID_2D_WIDTH);
  if (spot == dragSpot_) return;
  // While a partner is being chosen, moving to another spot drops the press, so it does not count
  // as a choice. Nothing is rescheduled because the slide script is still running.
  if (State().IsMultiMatchPending()) {
    ClearDrag(false);
    return;
  }
  // Finds the direction that leads from the last spot to this one in a single step. It stays
  // MJR_DIR_NONE for a diagonal move or when the pointer skipped a spot, and the tests below then
  // end the drag.
  int32_t dir = MJR_DIR_NONE;
  for (int32_t d = MJR_DIR_UP; d <= MJR_DIR_LEFT; ++d)
    if (MJRowsState::Step(dragSpot_, d) == spot) dir = d;
  if (dragDir_ < 0) {
    // Opposite directions have the same parity, so moving back along the line passes and keeps
    // dragDir_, while a turn onto the other axis ends the drag.
    dragDir_ = dir;
  } else if (dir != dragDir_ && (dir < 0 || dir % 2 != dragDir_ % 2)) {
    ClearDrag(true);
    return;
  }
  if (dragDir_ < 0) {
    ClearDrag(true);
    return;
  }
  dragSpot_ = spot;
  if (spot == dragTile_) {
    // Back on its own spot: the tiles snap back.
    dragDir_ = MJR_DIR_NONE;
    if (mjRowsRoom) mjRowsRoom->ScheduleStep();
    return;
  }
  // A drag back towards the start goes on in the same direction, but shorter.
  const int32_t dist = MJRowsState::Distance(dragTile_, spot, dragDir_);
  bool ahead = false;
  for (int32_t p = dragTile_; p >= 0; p = MJRowsState::Step(p, dragDir_))
    ahead = ahead || p == spot;
  // The tile can go only as far as there are empty spots ahead to take up the push: moving 2 spots
  // needs at least 2 empty ones in that direction, though they need not be adjacent.
  if (!ahead || State().CountEmptyInDirection(dragTile_, dragDir_) < dist) {
    ClearDrag(true);
    return;
  }
  State().ClearSelection();
  mjRowsDisplay->HideHighlights();
  mjRowsDisplay->DrawPushed(dragTile_, dragDir_, dist, true);
}

void MJRowsClickRect::OnLeftUp(gexEvent* event) {
  Release(event);
  if (dragTile_ < 0) return;
  event->claimed = 1;
  // The choice is the tile that was pressed, wherever the button is released; the slide script
  // itself checks that it is one of the candidates.
  if (State().IsMultiMatchPending()) {
    MJRowsAnimateDragScript* slide = mjRowsDisplay->GetDragScript();
    if (VASSERT(slide)) slide->Choose(dragTile_);
    dragTile_ = -1;
    dragDir_ = MJR_DIR_NONE;
    return;
  }
  // A release on another spot starts a slide; a release on the starting spot is a click. dragTile_
  // is still needed in both branches, so the drag is cleared after them.
  if (dragDir_ >= 0 && dragSpot_ != dragTile_) {
    if (mjRowsRoom)
      mjRowsRoom->RunSubScript(new MJRowsAnimateDragScript(dragTile_, dragSpot_, dragDir_));
  } else if (State().IsClickAllowed() && mjRowsGame) {
    mjRowsGame->OnTileClicked(dragTile_);
  }
  ClearDrag(false);
}

// With reschedule the room takes another step, which abandoned drags ask for; callers pass false
// when a script or the click has taken over. Does nothing when no tile is held.
void MJRowsClickRect::ClearDrag(bool reschedule) {
  if (dragTile_ < 0) return;
  DebugPrint("Clear drag on tile %d\n", dragTile_);
  dragTile_ = -1;
  dragDir_ = MJR_DIR_NONE;
  if (reschedule && mjRowsRoom) mjRowsRoom->ScheduleStep();
}

// The slide.

MJRowsAnimateDragScript::MJRowsAnimateDragScript(int32_t startSpot, int32_t endSpot, int32_t dir)
    : slide_(*mjRowsState, startSpot, endSpot, dir) {
  mjRowsDisplay->HideHighlights();
  mjRowsDisplay->SetBusy(true);
  mjRowsDisplay->SetDragScript(this);
}

MJRowsAnimateDragScript::~MJRowsAnimateDragScript() {
  // Unregisters only itself, since a newer slide script may already have taken the place.
  if (mjRowsDisplay && mjRowsDisplay->GetDragScript() == this)
    mjRowsDisplay->SetDragScript(nullptr);
  // A script ended in the middle of a choice would otherwise leave the flag set, and clicks would
  // go on being taken as choices.
  if (mjRowsState) State().SetMultiMatchPending(false);
}

// Places the prompt beside the box around the mover and all candidates; candidates_ must not be
// empty. Tiles in columns 2 and 3 span x 203 to 267, so the text starts at 277. If the last
// candidate lies beyond x 600 it goes left instead, where 110 is the text's width of 100 plus a
// gap of 10.
void MJRowsAnimateDragScript::ShowChoiceText() {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  std::vector<int32_t> spots = candidates_;
  spots.push_back(mover_);
  int32_t lastX = 0;
  for (int32_t spot : spots) {
    const MJRowsPoint at = MJRowsGridToScreen(spot);
    left = std::min(left, at.x);
    top = std::min(top, at.y);
    right = std::max(right, at.x + kSpotWidth);
    bottom = std::max(bottom, at.y + kSpotHeight);
  }
  lastX = MJRowsGridToScreen(candidates_.back()).x;
  multiMatchText_ = std::make_unique<gexText>();
  const int32_t x = lastX <= 600 ? right + 10 : left - 110;
  const int32_t y = top + (bottom - top) / 2 - 20;
  multiMatchText_->Setup(GetShellString("SID_MJROWS_MULTIMATCH").c_str(), kChoiceFont, 100, 40, x,
                         y, kAnimationPriorityLift, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE, -1);
  multiMatchText_->SetBackColor(255, 238, 196);
  multiMatchText_->Show();
}

void MJRowsAnimateDragScript::EndChoice() {
  // All candidates get full alpha back before the list shrinks to the chosen partner, or the
  // others would stay dimmed.
  for (int32_t spot : candidates_)
    if (MJRowsTileDisplay* actor = mjRowsDisplay->FindTileActor(spot)) actor->SetAlpha(255);
  candidates_ = {partner_};
  State().SetMultiMatchPending(false);
  multiMatchText_.reset();
}

void MJRowsAnimateDragScript::Choose(int32_t spot) {
  partner_ = spot;
  // The blink state has a wait running; it is cancelled so that only this cue moves the script on,
  // to the check in state 2.
  CancelWait();
  Cue(2);
}

// States 0 to 4 form a loop that handles one match per round: find it, let the player choose among
// several partners (1 and 2), play the removal (3) and clear the pair (4). When no match is left,
// state 5 applies the slide and state 6 hands over to the lotus or ends.
void MJRowsAnimateDragScript::ChangeState() {
  switch (state) {
    case 0: {
      mover_ = slide_.FindNextMatch(&candidates_);
      if (mover_ < 0) {
        SetNextState(5);
        Wait(0);
        break;
      }
      // The snapshot is taken before the match is added to the slide. A slide that finds no match
      // skips this and saves none.
      State().SaveUndoSnapshot();
      State().SetNoGameInPlay(false);
      partner_ = candidates_.back();
      // The computer playing by itself takes the partner its hint showed, or the first choice.
      if (candidates_.size() > 1 && mjRowsRoom && mjRowsRoom->IsAutoPlay()) {
        const int32_t hinted = State().GetSelected(1);
        const bool offered =
            std::find(candidates_.begin(), candidates_.end(), hinted) != candidates_.end();
        partner_ = offered ? hinted : candidates_.front();
        // Cutting the list to one partner makes the test below skip the choice, which nobody would
        // answer.
        candidates_ = {partner_};
      }
      if (candidates_.size() > 1) {
        ShowChoiceText();
        State().SetMultiMatchPending(true);
        blinkIndex_ = 0;
        SetNextStateAndWait(1, 0);
      } else {
        SetNextStateAndWait(3, 0);
      }
      break;
    }
    case 1:
      // One candidate at a time is fully opaque and the others are half transparent. With three
      // candidates the bright one goes 0, 1, 2, 0, changing every kChoiceBlinkTicks.
      for (size_t i = 0; i < candidates_.size(); ++i)
        if (MJRowsTileDisplay* actor = mjRowsDisplay->FindTileActor(candidates_[i]))
          actor->SetAlpha(i == blinkIndex_ ? 255 : 128);
      blinkIndex_ = (blinkIndex_ + 1) % candidates_.size();
      SetNextStateAndWait(1, kChoiceBlinkTicks);
      break;
    case 2:
      // A click on a tile that is not offered only plays a sound and goes back to blinking; the
      // wrong partner_ is replaced by the next Choose.
      if (std::find(candidates_.begin(), candidates_.end(), partner_) == candidates_.end()) {
        PlayMahjongSound(MJRSOUND_NOT_CHOICE);
        SetNextStateAndWait(1, 0);
        break;
      }
      EndChoice();
      SetNextStateAndWait(3, 0);
      break;
    case 3:
      // The next state is set first because AnimatePair starts the wait or cycle that resumes this
      // script.
      SetNextState(4);
      slide_.AddMatch(partner_, mover_);
      State().AddMatchFound();
      mjRowsDisplay->AnimatePair(partner_, mover_, this);
      break;
    case 4:
      mjRowsDisplay->ClearMatchedPair();
      // ClearMatchedPair has just cleared the busy flag, but the slide may have more matches to
      // play, so the flag is set again at once.
      mjRowsDisplay->SetBusy(true);
      SetNextStateAndWait(0, RowsAnimationsOn() ? kPairPauseTicks : 0);
      break;
    case 5:
      SetNextStateAndWait(6, 0);
      slide_.Apply();
      break;
    case 6: {
      if (slide_.MadeMatch() && State().GetSkill() > SKILL_CHILD) {
        if (!RowsAnimationsOn()) {
          PlayMahjongSound(
              MJRowsState::GetClicksSound(slide_.GetClicksBefore(), State().GetClicksLeft()));
        } else {
          // The display stays busy here, and the lotus script clears the flag at its end. This
          // script is gone after the call, hence return and not break; slide_ is read before that,
          // while the arguments are built.
          ReplaceSubScript(
              new MJRowsAnimateLotusScript(slide_.GetClicksBefore(), slide_.GetUnitsBefore()));
          return;
        }
      }
      mjRowsDisplay->SetBusy(false);
      ReplaceSubScript(nullptr);
      return;
    }
    default:
      VASSERT(false);
      break;
  }
}

MJRowsComputerDragScript::MJRowsComputerDragScript()
    : animate_(RowsAnimationsOn()),
      stepSpot_(MJRowsState::Step(mjRowsState->GetSelected(0), mjRowsState->GetSlideDir())),
      targetSpot_(mjRowsState->FindSlideStop(
          mjRowsState->GetSelected(0), mjRowsState->GetSelected(1), mjRowsState->GetSlideDir())),
      delay_(animate_ ? RowsSpeed() * 3 + 5 : 0) {
  mjRowsDisplay->HideHighlights();
  mjRowsDisplay->HideSlideArrow();
  mjRowsDisplay->SetBusy(true);
}

// Shows the computer's slide growing spot by spot: a target 3 spots away is drawn with pushes of
// 1, 2 and 3 before the real slide starts. With animation each state returns and waits; without it
// the loop runs to the end in one call. The selection is read on each call and has to last until
// then.
void MJRowsComputerDragScript::ChangeState() {
  const int32_t from = State().GetSelected(0), dir = State().GetSlideDir();
  for (;;) {
    switch (state) {
      case 0:
        mjRowsDisplay->DrawPushed(from, dir, MJRowsState::Distance(from, stepSpot_, dir), animate_);
        state = 1;
        if (animate_) {
          SetNextStateAndWait(1, delay_);
          return;
        }
        break;
      case 1:
        if (stepSpot_ == targetSpot_ || stepSpot_ < 0) {
          state = 2;
        } else {
          stepSpot_ = MJRowsState::Step(stepSpot_, dir);
          state = 0;
        }
        if (animate_) {
          SetNextStateAndWait(state, 0);
          return;
        }
        break;
      default:
        // Hands over to the slide itself.
        ReplaceSubScript(new MJRowsAnimateDragScript(from, targetSpot_, dir));
        return;
    }
  }
}

MJRowsScrunchTilesScript::MJRowsScrunchTilesScript() {
  mjRowsDisplay->SetBusy(true);
}

// Closes one empty row or column per round: state 0 moves the tiles beyond it by one spot, state 1
// lays them out and looks again, and state 2 ends the script when no empty line is left.
void MJRowsScrunchTilesScript::ChangeState() {
  switch (state) {
    case 0: {
      MJRowsEmptyLine line{};
      if (!State().FindEmptyLine(&line)) {
        SetNextStateAndWait(2, 0);
        break;
      }
      SetNextState(1);
      // Counted before anything moves, so that the last tile can be recognised in the loop below.
      const int32_t numTiles = State().CountTilesBeyond(line.line, line.isRow);
      const int32_t dir = line.isRow ? MJR_DIR_DOWN : MJR_DIR_LEFT;
      std::vector<int32_t> spots;
      // Tiles nearest the empty line move first, so each one finds its target already vacated.
      // With row 3 empty, row 2 moves down into it, then row 1 into row 2, then row 0.
      if (line.isRow) {
        for (int32_t row = line.line - 1; row >= 0; --row)
          for (int32_t column = 0; column < MJR_GRID_2D_WIDTH; ++column)
            spots.push_back(row * MJR_GRID_2D_WIDTH + column);
      } else {
        for (int32_t row = MJR_GRID_2D_HEIGHT - 1; row >= 0; --row)
          for (int32_t column = line.line + 1; column < MJR_GRID_2D_WIDTH; ++column)
            spots.push_back(row * MJR_GRID_2D_WIDTH + column);
      }
      int32_t count = 0;
      const int32_t ticks = std::max(1, RowsSpeed() / 2);
      for (int32_t spot : spots) {
        if (!State().IsOnBoard(spot)) continue;
        const int32_t to = State().MoveTile(spot, 1, dir);
        ++count;
        MJRowsTileDisplay* actor = mjRowsDisplay->FindTileActor(spot);
        if (!actor) continue;
        const MJRowsPoint at = MJRowsGridToScreen(to);
        if (!RowsAnimationsOn()) continue;
        // Only the last tile's motion carries the script, so it is cued once. All tiles travel one
        // spot at the same pace, so that motion can speak for the rest.
        actor->SetMotion(
            new MJRowsTileMotion(count == numTiles ? this : nullptr, at.x, at.y, ticks));
      }
      VASSERT(count == numTiles);
      if (!RowsAnimationsOn() || count == 0) Wait(0);
      break;
    }
    case 1:
      SetNextStateAndWait(0, 0);
      // The records have moved but the pictures still belong to the old spots; the layout ties
      // each tile to its record again.
      mjRowsDisplay->LayoutTiles();
      break;
    case 2:
      mjRowsDisplay->SetBusy(false);
      ReplaceSubScript(nullptr);
      return;
    default:
      VASSERT(false);
      break;
  }
}

MJRowsTileMotion::MJRowsTileMotion(gexScript* caller, int32_t x, int32_t y, int32_t ticksPerStep)
    : gexMotion(caller), ticksPerStep_(ticksPerStep) {
  targetX = x;
  targetY = y;
}

// Handles only moves to the left and down, as closing a line needs; a target to the right or above
// would count as reached at once. A row of 42 pixels takes five steps: four of 10 pixels, then the
// one that reaches 50 and ends the motion.
void MJRowsTileMotion::Doit() {
  if (!active || !client) return;
  if (++tickCount_ < ticksPerStep_) return;
  tickCount_ = 0;
  int32_t x = client->GetOriginX(), y = client->GetOriginY();
  if (x != targetX) {
    x -= 8;
    if (x <= targetX) {
      MoveDone();
      return;
    }
  } else {
    y += 10;
    if (y >= targetY) {
      MoveDone();
      return;
    }
  }
  client->MoveTo(x, y);
  client->Show();
}

MJRowsAnimateLotusScript::MJRowsAnimateLotusScript(int32_t clicksBefore, int32_t unitsBefore)
    : clicks_(clicksBefore),
      units_(unitsBefore),
      sound_(MJRowsState::GetClicksSound(clicksBefore, mjRowsState->GetClicksLeft())),
      delay_((RowsSpeed() / 2) * 4 + 10) {
  mjRowsDisplay->SetBusy(true);
}

// Raises the shown lotus from the values before the slide to the current ones, one leg at a time.
// From 3 clicks to 5 it fills the fraction twice, adding a click each time. If units are left over
// beyond 5 full clicks, one more leg climbs to that part.
void MJRowsAnimateLotusScript::ChangeState() {
  const int32_t curClicks = State().GetClicksLeft(), curUnits = State().GetClickUnits();
  const int32_t perClick = MJRowsState::GetUnitsPerClick(State().GetSkill());
  gexView* fraction = mjRowsDisplay->GetLotusFraction();
  gexProp* bloom = mjRowsDisplay->GetLotusBloom();
  switch (state) {
    case 0:
      bloom->SetCel(0);
      bloom->Show();
      bloom->SetCycleSpeed(std::max(1, delay_ / 3));
      bloom->SetCycle(new gexCycleForwardToEnd(this));
      SetNextState(1);
      PlayMahjongSound(MJRSOUND_BLOOM + RandomInt(3));
      break;
    case 1: {
      bloom->Hide();
      // The last leg climbs only to the current part, so 45 percent stops at cel 2, and it has no
      // click sound. An earlier leg climbs to the last cel and counts one full click.
      if (clicks_ >= curClicks) {
        targetCel_ = State().GetClickFractionPercent(0) / 20;
        units_ = curUnits;
        clicks_ = curClicks;
        sound_ = 0;
      } else {
        targetCel_ = fraction->GetLastCel();
        ++clicks_;
        units_ = clicks_ * perClick;
      }
      if (fraction->GetCel() >= 1)
        fraction->Show();
      else
        fraction->Hide();
      // The sound depends on how many cels are still to climb, held within 0 to 5.
      PlayMahjongSound(MJRSOUND_LOTUS + std::clamp(targetCel_ - fraction->GetCel(), 0, 5));
      SetNextStateAndWait(2, delay_);
      break;
    }
    case 2:
      if (fraction->GetCel() + 1 > targetCel_) {
        SetNextStateAndWait(3, 0);
        break;
      }
      fraction->SetCel(fraction->GetCel() + 1);
      fraction->Show();
      SetNextStateAndWait(2, delay_);
      break;
    case 3:
      mjRowsDisplay->UpdateLotus(clicks_, units_);
      if (sound_ != 0) PlayMahjongSound(sound_);
      // Both values must match: with the right number of clicks but units left over, another leg
      // starts from an empty fraction.
      if (clicks_ == curClicks && units_ == curUnits) {
        SetNextStateAndWait(4, delay_);
      } else {
        fraction->SetCel(0);
        fraction->Hide();
        SetNextStateAndWait(1, delay_);
      }
      break;
    case 4:
      mjRowsDisplay->SetBusy(false);
      ReplaceSubScript(nullptr);
      return;
    default:
      VASSERT(false);
      break;
  }
}

// The dialogs.

MJRowsScoreDialog::MJRowsScoreDialog(bool continueToPlayAgain)
    : continueToPlayAgain_(continueToPlayAgain) {}

void MJRowsScoreDialog::CreateControls() {
  AddTitleAndHeads(
      GetShellString("SID_MJROWS_FINALSCORE"),
      {"SID_MJROWS_CLICKSLEFT", "SID_MJROWS_MATCHESLEFT", "SID_MJROWS_TOTALTIMESPENT"});
  const int32_t ticks = mjRowsGame ? mjRowsGame->GetElapsedTicks() : 0;
  // The child level plays without clicks, so its score shows 0.
  const int32_t clicks = State().GetSkill() == SKILL_CHILD ? 0 : State().GetClicksLeft();
  // Tiles are reported as pairs, and the division by 60 turns ticks into seconds: 7200 ticks make
  // 120.
  AddSeatRowWithTime(0, 104, std::to_string(clicks),
                     std::to_string(State().CountRemainingTiles() / 2), ticks / 60);
  AddReshuffleNote(State().GetNumReshuffles(), "SID_MJROWS_RESHUFFLE", "SID_MJROWS_RESHUFFLES");
  AddOkButton();
}

void MJRowsScoreDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK) return;
  Hide();
  if (continueToPlayAgain_ && mjRowsState && mjRowsRoom) {
    State().SetPhase(MJRPHASE_PLAY_AGAIN);
    mjRowsRoom->ScheduleStep();
  }
}

MJRowsReplayDialog::MJRowsReplayDialog()
    : MahjongGameReplayDialog({"SID_MJROWS_PLAYAGAIN",
                               {"SID_MJROWS_SHUFFLE", "SID_MJROWS_NOSHUFFLE",
                                "SID_MJROWS_SHUFFLEREMAINING", "SID_MJROWS_UNDOLASTMOVE"},
                               80,
                               0,
                               "SID_MJROWS_LEAVE"}) {}

// The display.

MJRowsDisplay::MJRowsDisplay() {
  if (mjRowsRoom) mjRowsRoom->UpdateRoomPicture();
  for (size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i] = std::make_unique<MJRowsTileDisplay>();
    tiles_[i]->InitTile(int32_t(i));
  }
  for (auto& highlight : highlights_) {
    highlight = MakeView(MJVIEW_TILE_MARKS, {0, 0}, kHighlightPriority);
    highlight->SetCel(MJCEL_HIGHLIGHT);
  }
  slideIndicator_ = MakeProp(MJRVIEW_SLIDE_INDICATOR, {656, 74}, kIndicatorPriority);
  clickRect_ = std::make_unique<MJRowsClickRect>();
  clickRect_->Init();
  // Lies above the tiles to catch left presses first; its filter refuses right presses, so these
  // can still reach the tile below.
  clickRect_->Setup(572, 438, 109, 91, kAnimationPriorityLift, -1);
  clickRect_->Show();
  for (int32_t b = 0; b < MJR_FLOWERS; ++b)
    flowerBases_[size_t(b)] = MakeView(MJRVIEW_PETALS, {9 + 80 * b, 29}, kFlowerPriority);
  for (int32_t i = 0; i < MJR_PETALS; ++i)
    petals_[size_t(i)] = MakeView(MJRVIEW_PETALS, {9 + 80 * (i / 5), 29}, kPetalPriority);
  lotusFraction_ = MakeView(MJRVIEW_LOTUS, {320, 0}, kLotusPriority);
  lotusBack_ = MakeView(MJRVIEW_LOTUS, {320, 0}, kLotusBackPriority);
  lotusBloom_ = MakeProp(MJRVIEW_BLOOM, {325, 0}, kBloomPriority);
  slideArrow_ = MakeView(MJRVIEW_ARROWS, {0, 0}, kArrowPriority);
  UpdatePlayerPanel();
}

MJRowsDisplay::~MJRowsDisplay() {
  // The character belongs to the shell and outlives the display, so it has to be hidden by hand.
  if (Character* character = shell ? shell->GetCharacter(0) : nullptr) character->Hide(true);
}

void MJRowsDisplay::Refresh() {
  if (!mjRowsState) return;
  if (mjRowsRoom) mjRowsRoom->UpdateRoomPicture();
  // Highlights go first, because LayoutTiles shows them again for the tiles still selected but
  // does not hide old ones.
  HideHighlights();
  LayoutTiles();
  HideSlideArrow();
  UpdatePlayerPanel();
  UpdateLotus(0, 0);
  if (mjRowsRoom) mjRowsRoom->EnableCommand(MJRCMD_UNDO, State().CanUndo());
  UpdateSlideIndicator();
}

// Brings every picture back to its record, undoing pushes, dimming, motions and removal
// animations. Since it ends cycles and motions without a cue, it must not run while a script is
// waiting for one of them.
void MJRowsDisplay::LayoutTiles() {
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    MJRowsTileDisplay& tile = *tiles_[size_t(i)];
    const MahjongTileRecord& record = State().GetTile(i);
    tile.SetCycle(nullptr);
    tile.SetMotion(nullptr);
    tile.SetAlpha(255);
    if (record.face == 0 || record.status != MAHJONG_STATUS_ON_BOARD || i >= MJR_GRID_SPOTS) {
      tile.Hide();
      continue;
    }
    tile.SetTile(i, record);
    tile.Show();
    // The highlight copies its place and priority from the tile, so the tile has to be set first.
    if (State().GetSelected(0) == i) ShowHighlight(i, 0);
    if (State().GetSelected(1) == i) ShowHighlight(i, 1);
  }
  if (mjRowsRoom)
    mjRowsRoom->EnableCommand(MJRCMD_REMOVE_PAIR,
                              State().GetSelected(0) >= 0 && State().GetSelected(1) >= 0 && !busy_);
}

void MJRowsDisplay::UpdatePlayerPanel() {
  Character* character = shell ? shell->GetCharacter(0) : nullptr;
  if (!character) return;
  character->SetPriority(kCharacterPriority);
  character->MoveTo(kCharacterPlace.x, kCharacterPlace.y);
  character->Show(false, 0);
  const int32_t plaque = MJRVIEW_PLAQUE[TileSet()];
  if (!plaque_) plaque_ = MakeView(plaque, kCharacterPlace, kCharacterPriority - 1);
  plaque_->SetView(plaque);
  plaque_->Show();
  if (!name_) {
    name_ = std::make_unique<gexText>();
    name_->Setup("", kNameFont, 140, 24, kNamePlace.x, kNamePlace.y, kNamePriority,
                 TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE, -1);
  }
  // shell needs no test of its own here: a character was found, which is possible only with a
  // shell.
  name_->SetTextToFit(shell->GetPlayerName(0).c_str());
  name_->Show();
}

void MJRowsDisplay::HideLotus() {
  for (auto& petal : petals_) petal->Hide();
  for (auto& base : flowerBases_) base->Hide();
  lotusFraction_->Hide();
  lotusBack_->Hide();
  lotusBloom_->Hide();
}

// A click count below 1 means the count in the state, which is how Refresh calls it; the lotus
// script passes its intermediate values. The child level shows no lotus at all.
void MJRowsDisplay::UpdateLotus(int32_t clicks, int32_t units) {
  if (State().GetSkill() == SKILL_CHILD) {
    HideLotus();
    return;
  }
  if (clicks < 1) clicks = State().GetClicksLeft();
  const MJRowsLotusLayout layout = MJRowsLotusFor(clicks);
  for (int32_t b = 0; b < MJR_FLOWERS; ++b) {
    gexView& base = *flowerBases_[size_t(b)];
    base.SetCel(0);
    if (layout.baseShown[size_t(b)])
      base.Show();
    else
      base.Hide();
  }
  for (int32_t i = 0; i < MJR_PETALS; ++i) {
    gexView& petal = *petals_[size_t(i)];
    if (!layout.petalShown[size_t(i)]) {
      petal.Hide();
      continue;
    }
    petal.SetCel(layout.petalCel[size_t(i)]);
    // The lifts of 1 to 5 give priorities 6 to 10, above the flower base at 5 and below the lotus
    // back at 12.
    petal.SetPriority(kFlowerPriority + layout.petalLift[size_t(i)]);
    petal.Show();
  }
  const int32_t percent = State().GetClickFractionPercent(units);
  lotusBack_->SetCel(0);
  lotusBack_->SetPriority(kLotusBackPriority);
  lotusBack_->Show();
  // Each cel stands for 20 percent: 45 gives cel 2, while 10 gives cel 0, which is still shown
  // because the part is not zero.
  lotusFraction_->SetCel(percent > 0 ? percent / 20 : 0);
  if (percent > 0)
    lotusFraction_->Show();
  else
    lotusFraction_->Hide();
  lotusBloom_->Hide();
}

void MJRowsDisplay::UpdateSlideIndicator() {
  if (!ReadSignedInRowsBlock().slideIndicator) {
    slideIndicator_->SetCycle(nullptr);
    slideIndicator_->Hide();
    return;
  }
  if (State().CountAllSlideMatches(nullptr) == 0) {
    slideIndicator_->SetCycle(nullptr);
    slideIndicator_->SetCel(MJR_INDICATOR_NONE_CEL);
  } else if (!slideIndicator_->GetCycle()) {
    slideIndicator_->SetCel(0);
    slideIndicator_->SetCycleSpeed(kIndicatorTicksPerCel);
    slideIndicator_->SetCycle(new MJRowsSlideIndicatorCycle());
  }
  slideIndicator_->Show();
}

void MJRowsDisplay::ShowSlideArrow(int32_t tile, int32_t dir) {
  MJRowsTileDisplay* actor = FindTileActor(tile);
  if (dir < 0 || !actor) {
    HideSlideArrow();
    return;
  }
  slideArrow_->SetCel(dir);
  slideArrow_->MoveTo(actor->GetOriginX(), actor->GetOriginY());
  slideArrow_->Show();
}

void MJRowsDisplay::HideSlideArrow() {
  slideArrow_->Hide();
}

void MJRowsDisplay::ShowHighlight(int32_t tile, int32_t which) {
  MJRowsTileDisplay* actor = FindTileActor(tile);
  if (!actor) return;
  gexView& highlight = *highlights_[size_t(which & 1)];
  highlight.MoveTo(actor->GetOriginX(), actor->GetOriginY());
  highlight.SetPriority(actor->GetPriority() + 1);
  highlight.Show();
}

void MJRowsDisplay::HideHighlights() {
  for (auto& highlight : highlights_) highlight->Hide();
}

// The pointer stays owned by the display. The index is that of the tile's record, which is also
// its grid spot, even while the picture is pushed elsewhere.
MJRowsTileDisplay* MJRowsDisplay::FindTileActor(int32_t index) {
  if (index < 0 || index >= MAHJONG_MAXTILES) return nullptr;
  return tiles_[size_t(index)].get();
}

// Previews a push without touching the records. It starts from a fresh layout, so calls do not add
// up. Each tile moves dist less the empty spots passed so far: with two tiles, a gap, a tile and a
// gap, a push of 2 moves the first two tiles by 2 and the third by 1.
void MJRowsDisplay::DrawPushed(int32_t from, int32_t dir, int32_t dist, bool show) {
  LayoutTiles();
  int32_t empties = 0;
  for (int32_t p = from; p >= 0 && empties < dist; p = MJRowsState::Step(p, dir)) {
    if (State().IsEmpty(p)) {
      ++empties;
      continue;
    }
    int32_t to = p;
    for (int32_t i = 0; i < dist - empties && to >= 0; ++i) to = MJRowsState::Step(to, dir);
    if (to < 0) continue;
    MJRowsTileDisplay* actor = FindTileActor(p);
    actor->PlaceAtSpot(to);
    if (show) actor->Show();
    DebugPrint("Dragging tile from %d to %d\n", p, to);
  }
}

// The second tile carries the script; if it has no actor, a wait of 0 ticks takes its place so
// that the script still goes on.
void MJRowsDisplay::AnimatePair(int32_t first, int32_t second, gexScript* script) {
  busy_ = true;
  HideHighlights();
  matched_ = {FindTileActor(first), FindTileActor(second)};
  if (matched_[0]) matched_[0]->AnimateRemoval(nullptr);
  if (matched_[1])
    matched_[1]->AnimateRemoval(script);
  else if (script)
    script->Wait(0);
}

// Also drops the busy flag and the selection, so a script that has more to do must set the flag
// again.
void MJRowsDisplay::ClearMatchedPair() {
  for (MJRowsTileDisplay* actor : matched_)
    if (actor) {
      actor->SetCycle(nullptr);
      actor->Hide();
    }
  matched_ = {nullptr, nullptr};
  busy_ = false;
  if (mjRowsState) State().ClearSelection();
}

void MJRowsDisplay::StopAnimations() {
  // Tile cycles and motions can hold a pointer to the script they cue, so they are dropped before
  // the script is ended below.
  for (auto& tile : tiles_) {
    tile->SetCycle(nullptr);
    tile->SetMotion(nullptr);
  }
  if (gexScript* room = RoomScript(); room && room->GetScript()) room->SetScript(nullptr);
  // A script ended from outside does not reach the state that clears the flag, so it is cleared
  // here and the board takes input again.
  busy_ = false;
  matched_ = {nullptr, nullptr};
}
