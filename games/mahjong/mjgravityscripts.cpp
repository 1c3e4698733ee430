/*
 * Plays out what follows a move, and builds the two dialogs that end a game. Each script is a
 * state machine under the room script: a state starts cycles or motions, names the next state, and
 * is then resumed by a wait or by the animation that was given the script as its caller. A removal
 * shows the group vanishing, then alternates SETTLE_PREPARE and SETTLE_APPLY, first for falling
 * tiles and then for closing columns. The state's list of removed tiles is refilled for each
 * settle step, and the views to animate are looked up through it.
 */
#include "games/mahjong/mjgravityscripts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "games/mahjong/mahjongenddialogs.h"
#include "games/mahjong/mjgravitydisplay.h"
#include "games/mahjong/mjgravityroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/util.h"

namespace {

// Effects are drawn above the tile they belong to, and the large orb above the large highlight.
constexpr int32_t kEffectPriorityLift = 100;
constexpr int32_t kLargeOrbPriorityLift = 105;
constexpr int32_t kMainScreenRoom = 1000;
constexpr int32_t kTicksWithoutAnimations = 15;

// Neither this nor Game() tests its pointer, so callers must have checked the global first, as
// both ChangeState methods do.
MJGravityState& State() {
  return *mjGravityState;
}

MJGravityGame& Game() {
  return *mjGravityGame;
}

// The views of the touched tiles, in the list's order; null where a view is missing.
std::vector<MJGravityTile*> TouchedViews() {
  std::vector<MJGravityTile*> views;
  const int32_t n = State().GetNumRemovedTiles();
  for (int32_t i = 0; i < n; ++i) {
    const MJGravityCell cell = State().GetRemovedTile(i);
    // A missing view keeps its place as null, so that index i means the same tile here and in the
    // highlight and orb slots. The lookup goes by cell and therefore needs views whose row and
    // column still match the list.
    views.push_back(mjGravityDisplay ? mjGravityDisplay->FindTileView(cell.x, cell.y) : nullptr);
  }
  return views;
}

// The last view that exists cues the script; with none, the script goes on at the next tick.
gexScript* CallerOf(std::size_t i, const std::vector<MJGravityTile*>& views, gexScript* script) {
  // Starting at the size means that no index matches when no view exists. With views at 0 and 2 of
  // four, only index 2 gets the script, so a group of animations cues it just once.
  std::size_t last = views.size();
  for (std::size_t j = 0; j < views.size(); ++j)
    if (views[j]) last = j;
  return i == last ? script : nullptr;
}

bool AnyView(const std::vector<MJGravityTile*>& views) {
  return std::any_of(views.begin(), views.end(), [](MJGravityTile* view) { return view; });
}

// The room script takes over again from this script, which goes with it.
void EndStepScript(int32_t ticks) {
  // Kept in a local variable, because the calling script is gone after SetScript(nullptr) while
  // the room script still has to be told where to go on.
  gexScript* room = mjGravityRoom ? mjGravityRoom->GetRoomScript() : nullptr;
  if (!room) return;
  room->SetScript(nullptr);
  room->SetNextStateAndWait(1, ticks);
}

}  // namespace

// The removal.

void MJGravityRemoveTilesScript::ChangeState() {
  if (!mjGravityState || !mjGravityGame) return;
  switch (state) {
    case START:
      Start();
      break;
    case GONE:
      WaitForGroup();
      break;
    case SPECIAL_EFFECT:
      PlaySpecialEffect();
      break;
    case SETTLE_PREPARE:
      PrepareSettleStep();
      break;
    case SETTLE_APPLY:
      ApplySettleStep();
      break;
    case DONE:
      Finish();
      break;
    default:
      VASSERT(false);
      break;
  }
}

void MJGravityRemoveTilesScript::Start() {
  SetNextState(GONE);
  // Read before BeginRemoval, so the answer describes the group as it was when the move was made.
  const bool special = State().GetLastGroupSpecial() && State().GetUseSpecialTiles();
  Game().BeginRemoval();
  const bool animations = GravityAnimationsOn();
  if (special) {
    // With animations the special group plays through SPECIAL_EFFECT, which makes its own sound.
    // Without them only the sound is left, and the script goes straight on to GONE.
    if (animations) {
      specialStep_ = 0;
      SetNextStateAndWait(SPECIAL_EFFECT, 0);
    } else {
      PlaySpecialSound();
      SetNextStateAndWait(GONE, 0);
    }
    return;
  }
  if (mjGravityRoom) mjGravityRoom->PlayWav(GravityGroupSound(State().GetNumRemovedTiles()));
  if (animations)
    FadeRemovedTiles();
  else
    Wait(0);
}

void MJGravityRemoveTilesScript::FadeRemovedTiles() {
  const std::vector<MJGravityTile*> views = TouchedViews();
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (!views[i]) continue;
    // A lower speed value means a shorter pause between cels, and the added 2 keeps it above zero:
    // a speed of 10 gives 7.
    views[i]->SetCycleSpeed(GravitySpeed() / 2 + 2);
    views[i]->SetCycle(new gexCycleFade(CallerOf(i, views, this), 25, true, -1));
  }
  // With no view there is no fade to cue the script, and without this wait it would never go on.
  if (!AnyView(views)) Wait(0);
}

void MJGravityRemoveTilesScript::PlaySpecialSound() {
  if (mjGravityRoom) mjGravityRoom->PlayWav(GravitySpecialSound(State().GetNumRemovedTiles()));
}

gexActor* MJGravityRemoveTilesScript::MakeEffect(std::unique_ptr<gexActor>& slot, int32_t view,
                                                 int32_t x, int32_t y, int32_t priority) {
  // The slot owns the actor, and filling it again destroys the one it held. The returned pointer
  // is only borrowed.
  slot = std::make_unique<gexActor>();
  slot->InitWithView(view, x, y, priority, -1);
  slot->Show();
  return slot.get();
}

// Runs once or over several passes, depending on the size of the group. Up to 5 tiles sparkle and
// fade; 6 to 10 sparkle, turn into orbs and burst; larger groups get one large effect in a single
// pass. specialStep_ remembers between passes how far the effect has come.
void MJGravityRemoveTilesScript::PlaySpecialEffect() {
  PlaySpecialSound();
  const std::vector<MJGravityTile*> views = TouchedViews();
  const std::size_t n = std::min(views.size(), highlights_.size());
  const int32_t tileSet = State().GetTileSet();
  const int32_t speed = GravitySpeed();
  if (n <= 5 || (n <= 10 && specialStep_ <= 5)) {
    // The sparkles: the highlights step through their first cels, then play out.
    if (!highlights_[0]) {
      for (std::size_t i = 0; i < n; ++i)
        if (views[i])
          MakeEffect(highlights_[i], MJG_VIEW_HIGHLIGHT[tileSet], views[i]->GetX() + MJG_EFFECT_DX,
                     views[i]->GetY() + MJG_EFFECT_DY,
                     views[i]->GetPriority() + kEffectPriorityLift);
      specialStep_ = 0;
    }
    // Passes 0 to 4 each show the cel of that number and then pause, 4 ticks at a speed of 10.
    // Pass 5 shows cel 5 and goes on below without a pause.
    for (std::size_t i = 0; i < n; ++i)
      if (highlights_[i]) highlights_[i]->SetCel(specialStep_);
    if (specialStep_ < 5) {
      ++specialStep_;
      SetNextStateAndWait(SPECIAL_EFFECT, speed / 5 + 2);
      return;
    }
    // The highlights cue the script only when orbs and a burst are to follow. In a small group the
    // fade started below does it, so the script is not cued twice.
    for (std::size_t i = 0; i < n; ++i)
      if (highlights_[i])
        highlights_[i]->SetCycle(
            new gexCycleForwardToEnd(n > 5 ? CallerOf(i, views, this) : nullptr));
    if (n <= 5) {
      FadeRemovedTiles();
      SetNextState(GONE);
      return;
    }
    // Each tile turns into an orb that glows on where the tile stood.
    for (std::size_t i = 0; i < n; ++i) {
      if (!views[i]) continue;
      gexActor* orb = MakeEffect(orbs_[i], MJG_VIEW_ORB[tileSet], views[i]->GetX(),
                                 views[i]->GetY(), views[i]->GetPriority() + kEffectPriorityLift);
      // The orb takes over the tile's cel and cycle speed, so the glow carries on without a jump
      // when the tile is hidden.
      orb->SetCel(views[i]->GetCel());
      orb->SetCycleSpeed(views[i]->GetCycleSpeed());
      orb->SetCycle(new gexCycleForward());
      views[i]->SetCycle(nullptr);
      views[i]->Hide();
    }
    if (!AnyView(views)) Wait(0);
    SetNextState(SPECIAL_EFFECT);
    // Step 6 no longer meets the first test of this method, so the next pass of a group of 6 to 10
    // goes to the burst.
    specialStep_ = 6;
    return;
  }
  if (n <= 10) {
    // The burst: every orb plays a burst once where its tile's effect stood.
    for (auto& highlight : highlights_)
      if (highlight) highlight->Hide();
    for (std::size_t i = 0; i < n; ++i) {
      if (!orbs_[i]) continue;
      gexActor& orb = *orbs_[i];
      orb.SetCycleSpeed(speed / 2 + 2);
      // One of two bursts is picked for each orb, so neighbouring tiles need not look alike.
      orb.SetView(MJG_VIEW_BURSTS[tileSet][::RandomInt(2)]);
      orb.SetCel(0);
      // The orb stood exactly on its tile, while burst pictures need the same offset as the
      // highlights.
      orb.MoveTo(orb.GetX() + MJG_EFFECT_DX, orb.GetY() + MJG_EFFECT_DY);
      orb.Show();
      orb.SetCycle(new gexCycleForwardToEnd(CallerOf(i, views, this)));
    }
    if (!AnyView(views)) Wait(0);
    SetNextState(GONE);
    return;
  }
  // A large group: a large highlight and orb play once over every tile.
  const int32_t highlightView = n > 15 ? MJG_VIEW_HUGE_HIGHLIGHT : MJG_VIEW_LARGE_HIGHLIGHT;
  // Groups of 11 to 15 use the large highlight and bigger ones the huge one. The tile itself is
  // hidden at once, under the effects.
  for (std::size_t i = 0; i < n; ++i) {
    if (!views[i]) continue;
    views[i]->SetCycle(nullptr);
    views[i]->Hide();
    const int32_t x = views[i]->GetX() + MJG_EFFECT_DX, y = views[i]->GetY() + MJG_EFFECT_DY;
    // The random part lets the tiles run at different speeds, while highlight and orb of one tile
    // share theirs and stay together.
    const int32_t cycleSpeed = ::RandomInt(3) + speed / 5 + 2;
    gexActor* highlight = MakeEffect(highlights_[i], highlightView, x, y,
                                     views[i]->GetPriority() + kEffectPriorityLift);
    gexActor* orb = MakeEffect(orbs_[i], MJG_VIEW_LARGE_ORB[tileSet], x, y,
                               views[i]->GetPriority() + kLargeOrbPriorityLift);
    for (gexActor* effect : {highlight, orb}) {
      effect->SetCel(0);
      effect->SetCycleSpeed(cycleSpeed);
    }
    // Only the highlight of the last tile cues the script. With differing speeds it may finish
    // before others, and WaitForGroup catches that.
    highlight->SetCycle(new gexCycleForwardToEnd(CallerOf(i, views, this)));
    orb->SetCycle(new gexCycleForwardToEnd());
  }
  if (!AnyView(views)) Wait(0);
  SetNextState(GONE);
}

// The cue from the last tile does not prove that the others are done, so this state looks at tiles
// and effects and returns every 4 ticks while one of them still cycles. Hidden tiles do not count,
// and without animations there is nothing to wait for.
void MJGravityRemoveTilesScript::WaitForGroup() {
  const bool animations = GravityAnimationsOn();
  const std::vector<MJGravityTile*> views = TouchedViews();
  for (std::size_t i = 0; animations && i < views.size(); ++i) {
    const bool cycling = (views[i] && views[i]->IsShown() && views[i]->GetCycle()) ||
                         (i < highlights_.size() && highlights_[i] && highlights_[i]->GetCycle()) ||
                         (i < orbs_.size() && orbs_[i] && orbs_[i]->GetCycle());
    if (cycling) {
      SetNextStateAndWait(GONE, 4);
      return;
    }
  }
  // The effects are hidden but stay in their slots.
  for (auto* effects : {&highlights_, &orbs_})
    for (auto& effect : *effects)
      if (effect) effect->Hide();
  closing_ = false;
  SetNextState(SETTLE_PREPARE);
  if (animations) {
    Wait(GravitySpeed() * 2);
    if (mjGravityDisplay) mjGravityDisplay->UpdateScoreText();
  } else {
    Wait(0);
  }
}

// Handles one step of settling per call: tiles fall until CollectSettleStep finds none, then
// columns close until it finds none, and then the script is done. A tile with two empty cells
// below it goes through prepare and apply twice.
void MJGravityRemoveTilesScript::PrepareSettleStep() {
  const MJGravitySettle phase = closing_ ? MJGravitySettle::kClosing : MJGravitySettle::kFalling;
  const int32_t count = Game().CollectSettleStep(phase);
  const bool animations = GravityAnimationsOn();
  // A reference to the flag of the current phase, so each phase sounds once per removal, however
  // many steps it takes.
  bool& soundPlayed = closing_ ? closingSoundPlayed_ : fallingSoundPlayed_;
  if (count > 0 && animations && !soundPlayed && mjGravityRoom) {
    mjGravityRoom->PlayWav(closing_ ? MJG_SOUND_CLOSE : GravityFallSound(count));
    soundPlayed = true;
  }
  if (count > 0) {
    SetNextState(SETTLE_APPLY);
    const std::vector<MJGravityTile*> views = TouchedViews();
    // Without animations, or without a view to move, no motion would cue the script, so it goes on
    // by itself.
    if (!animations || !AnyView(views)) {
      Wait(0);
      return;
    }
    const MJGravityTile* first =
        *std::find_if(views.begin(), views.end(), [](MJGravityTile* view) { return view; });
    // One step is a little shorter than the tile's picture: a view 60 high falls 48 and one 50
    // wide moves 42 to the left. The first view can be read here because AnyView has just found
    // one.
    const int32_t fall = first->GetHeight() - 12, close = first->GetWidth() - 8;
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (!views[i]) continue;
      const int32_t x = views[i]->GetX() - (closing_ ? close : 0);
      const int32_t y = views[i]->GetY() + (closing_ ? 0 : fall);
      views[i]->SetMoveSpeed(GravitySpeed() / 2);
      views[i]->SetMotion(new MJGravityTileMotion(CallerOf(i, views, this), x, y));
    }
    return;
  }
  // Closing starts only after the falling has run out, and there is no way back to falling.
  if (!closing_) {
    closing_ = true;
    SetNextStateAndWait(SETTLE_PREPARE, 0);
    return;
  }
  // The next refresh keeps each special tile's glow where it was.
  if (State().GetUseSpecialTiles()) State().SetKeepSpecialPhases(true);
  SetNextStateAndWait(DONE, 0);
}

// Brings views and board into line with the movement just shown. The list is collected again while
// the board is unchanged, and the views are looked up before ApplySettleStep alters it. The lookup
// is done once for the whole loop, so a view given its new row or column cannot be mistaken for
// the tile of another cell.
void MJGravityRemoveTilesScript::ApplySettleStep() {
  SetNextStateAndWait(SETTLE_PREPARE, 0);
  const MJGravitySettle phase = closing_ ? MJGravitySettle::kClosing : MJGravitySettle::kFalling;
  Game().CollectSettleStep(phase);
  for (MJGravityTile* view : TouchedViews()) {
    if (!view) continue;
    if (closing_)
      view->SetColumn(view->GetColumn() - 1);
    else
      view->SetRow(view->GetRow() + 1);
  }
  Game().ApplySettleStep(phase);
  if (closing_ && GravityAnimationsOn() && mjGravityDisplay) mjGravityDisplay->UpdateScoreText();
}

void MJGravityRemoveTilesScript::Finish() {
  Game().FinishRemoval();
  // This script goes with the next line: nothing of it may be touched after.
  EndStepScript(0);
}

// The drop of a dragged tile.

void MJGravityDropDraggedTileScript::ChangeState() {
  if (!mjGravityState || !mjGravityGame) return;
  const bool animations = GravityAnimationsOn();
  // Read again in every state, since the dragged tile's cell changes with each step of its fall.
  const MJGravityCell cell = State().GetDraggedTile();
  MJGravityTile* view = mjGravityDisplay ? mjGravityDisplay->FindTileView(cell.x, cell.y) : nullptr;
  switch (state) {
    case START:
      if (animations && mjGravityRoom) mjGravityRoom->PlayWav(MJG_SOUND_FALL_FEW);
      [[fallthrough]];
    case CHECK:
      // The bottom row is tested first, so the cell below is read only where there is one. Over
      // two empty cells the states run CHECK, STEP, CHECK, STEP, CHECK, DONE.
      if (cell.y >= MJ_GRAVITY_TILEROWS - 1 ||
          State().GetTileColorFromBoard(cell.x, cell.y + 1) != MJG_COLOR_EMPTY) {
        SetNextStateAndWait(DONE, 0);
        return;
      }
      SetNextState(STEP);
      // The motion cues the script when it arrives; without one a wait does. The distance is the
      // same as for a falling tile in a removal.
      if (animations && view) {
        view->SetMoveSpeed(GravitySpeed() / 2);
        view->SetMotion(
            new MJGravityTileMotion(this, view->GetX(), view->GetY() + view->GetHeight() - 12));
      } else {
        Wait(0);
      }
      return;
    case STEP:
      SetNextStateAndWait(CHECK, 0);
      Game().DropDraggedTileStep();
      // Cell and view were taken before the game moved the tile, so the new row is the old one
      // plus one.
      if (view) view->SetRow(cell.y + 1);
      return;
    case DONE: {
      // Without animations only the view's row was changed on the way down, so its place on the
      // screen is set here in one go.
      if (!animations && view) {
        const MJGravityPoint at = GravityCellPosition(cell.x, cell.y);
        view->MoveTo(at.x, at.y);
        view->Show();
      }
      Game().FinishDrop();
      // This script goes with the next line: nothing of it may be touched after.
      EndStepScript(animations ? 0 : kTicksWithoutAnimations);
      return;
    }
    default:
      VASSERT(false);
      return;
  }
}

// The final score.

void MJGravityFinalScoreDialog::CreateControls() {
  SetTitleBarHeight(30);
  // A count of 0 selects the winner's title, any other the plain one.
  const int32_t tilesLeft = mjGravityState ? State().GetNumTilesOnBoard() : 0;
  AddTitleText(
      0,
      GetShellString(tilesLeft > 0 ? "SID_GRAVITY_FINALSCORE" : "SID_GRAVITY_FINALSCOREWINNER")
          .c_str(),
      kMahjongDialogTitleFont, 1);
  gexButton* ok = AddMahjongDialogButton(this, BUTTON_OK, kMahjongDialogOkButton, 84, 132,
                                         "SID_GENERIC_OK", 13, 3);
  ok->SetHotKey2(' ');
  AddText(nullptr, -1, GetShellString("SID_GRAVITY_TILESLEFT").c_str(), kMahjongDialogTextFont, 100,
          15, 10, 45, 3, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  AddText(nullptr, -1, GetShellString("SID_GRAVITY_SCORE").c_str(), kMahjongDialogTextFont, 80, 15,
          10, 85, 3, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  AddText(nullptr, -1, std::to_string(tilesLeft).c_str(), kMahjongDialogTextFont, 130, 15, 105, 45,
          4, TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE);
  const int32_t score = mjGravityState ? State().GetScore() : 0;
  AddText(nullptr, -1,
          FormatShellText("SID_GRAVITY_POINTS_FORMAT", {std::to_string(score)}).c_str(),
          kMahjongDialogTextFont, 130, 15, 105, 85, 4, TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE);
  AddHLine(2, 124, 252);
}

// OK is the only button, so the id is not looked at. The dialog is closed before the game is told
// to carry on.
void MJGravityFinalScoreDialog::OnButton(int32_t /*id*/) {
  if (mjGravityDisplay) mjGravityDisplay->CloseFinalScore();
  if (mjGravityGame) Game().CloseFinalScore();
}

// Play again.

void MJGravityReplayGameDialog::CreateControls() {
  SetTitleBarHeight(30);
  AddTitleText(0, GetShellString("SID_GRAVITY_PLAYAGAIN").c_str(), kMahjongDialogTitleFont, 1);
  gexRadioButtonGroup* group = nullptr;
  const char* const kChoices[] = {"SID_GRAVITY_PLAYNEWGAME", "SID_GRAVITY_REPLAYSAMEGAME"};
  for (int32_t i = 0; i < 2; ++i)
    group = AddRadioButton(nullptr, group, CHOICE_NEW + i, CHOICE_GROUP, kMahjongDialogRadioButton,
                           43, 47 + 21 * i, 3, GetShellString(kChoices[i]).c_str(),
                           kMahjongDialogTextFont, 69, 66, -1, 20, 0);
  // A new game is chosen beforehand, so OK alone never replays the old board.
  group->SelectId(CHOICE_NEW);
  gexButton* ok = AddMahjongDialogButton(this, BUTTON_OK, kMahjongDialogOkButton, 31, 131,
                                         "SID_GENERIC_OK", 13, 3);
  ok->SetHotKey2(' ');
  AddMahjongDialogButton(this, BUTTON_LEAVE, kMahjongDialogButton, 135, 131, "SID_GRAVITY_LEAVE",
                         27, 3);
  AddHLine(2, 124, 252);
}

void MJGravityReplayGameDialog::OnButton(int32_t id) {
  if (id == BUTTON_OK) {
    // The choice is read before the dialog is closed, because the group belongs to the dialog.
    // SetReplay has to come before StartGame, which then deals according to it.
    const gexRadioButtonGroup* group = GetRadioButtonGroup(CHOICE_GROUP);
    if (mjGravityGame) Game().SetReplay(group && group->GetSelectedId() == CHOICE_SAME);
    if (mjGravityDisplay) mjGravityDisplay->CloseReplayDialog();
    if (mjGravityGame) Game().StartGame();
  } else if (id == BUTTON_LEAVE) {
    // Leaving closes the dialog first and then changes rooms, without touching the replay choice.
    if (mjGravityDisplay) mjGravityDisplay->CloseReplayDialog();
    if (GEXshell) GEXshell->NewRoom(kMainScreenRoom);
  }
}
