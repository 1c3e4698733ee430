// The game's display in the room: each call of the rules reaches the piece of the screen it
// concerns, and the waits for the screen's animations end here.
#include <algorithm>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/hangdialogs.h"
#include "games/hangman/hangroom.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

// Indexed by environment. The four values fill the table only while HM_NUM_ENVIRONMENTS is 4: a
// larger count would leave picture 0 at the end, a smaller one would not compile.
constexpr int32_t kRoomPictures[HM_NUM_ENVIRONMENTS] = {5084, 5075, 5038, 5183};
constexpr int32_t kIntroSound = 3304026;
constexpr int32_t kRoundFont = 128;
constexpr int32_t kNoticePriority = 707;
// The notice rises this far above its resting place, this many pixels a tick.
constexpr int32_t kNoticeRise = 35;
// 35 is not a multiple of 4, so the last step of each move is shortened to 3 by the clamp in
// MoveNotice.
constexpr int32_t kNoticeStep = 4;

// Without a shell or a signed-in player there are no settings to read, and animations count as on.
bool AnimationsOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return !player || player->GetGameSettings()->animationsOn != 0;
}

}  // namespace

// The three features share the plane and refer to the same game, which therefore has to outlive
// the screen.
HangmanScreen::HangmanScreen(HangmanGame& game, HangmanRoom* room, gexPlane* plane)
    : game_(game), room_(room), plane_(plane), cueScript_(game) {
  board_ = std::make_unique<HangmanBoard>(game, plane);
  // The controller receives the screen while panels_ is still null, so its constructor must not
  // call back into a method here that uses the panels.
  controller_ = std::make_unique<HangController>(game, *this, plane);
  panels_ = std::make_unique<HangmanPlayersInfo>(game, plane);
}

// The features are the main plane's controls, which the room's end deletes; the dialogs are
// planes of their own that go with the room.
HangmanScreen::~HangmanScreen() = default;

// The show variation has the category picture both before a first player is known and after the
// game ends, and the round's own picture in between. Elsewhere the environment is clamped into the
// table, so -1 gives the first picture and a number too high the last.
int32_t HangmanScreen::GetRoomPicture() const {
  if (game_.CurVariation() == HM_SHOW)
    return game_.GetState().firstPlayer == HM_NONE || game_.IsGameOver()
               ? HM_SHOWDOWN_CATEGORY_PICTURE
               : game_.GetRoundPicture();
  return kRoomPictures[std::clamp(game_.GetEnvironment(), 0, HM_NUM_ENVIRONMENTS - 1)];
}

// Ends the waits that other methods start: when the animation named by wait_ has stopped, the game
// is cued once. A notice wait is not tested in the switch because MoveNotice finishes it itself.
void HangmanScreen::Poll() {
  cueScript_.Doit();
  MoveNotice();
  bool over = false;
  switch (wait_) {
    case Wait::Reveal:
      over = !board_->IsOpening();
      break;
    case Wait::Spotlight:
      over = !panels_->IsSpotlightMoving();
      break;
    case Wait::Melt:
      over = !controller_->IsMelting();
      break;
    default:
      break;
  }
  if (over) {
    // Cleared before the cue, so that a wait the rules start from within Cue is not wiped out
    // afterwards.
    wait_ = Wait::None;
    game_.Cue();
  }
}

void HangmanScreen::SetBoardText() {
  board_->SetText();
}

// With cue set, the rules get their cue in either case: from Poll once the board stops opening, or
// at once when nothing is opening. Without the second branch they would wait for an animation that
// never started.
void HangmanScreen::RevealLetters(bool withBonus, bool cue) {
  board_->RevealLetter(withBonus);
  if (!cue) return;
  if (board_->IsOpening()) {
    WaitFor(Wait::Reveal);
  } else {
    game_.Cue();
  }
}

void HangmanScreen::RevealAll(bool finish) {
  board_->RevealAll();
  // The knight leaves the scene once the answer is out, unless he is still playing his loss.
  if (finish && game_.GetEnvironment() == HM_MEDIEVAL && game_.CurVariation() != HM_SHOW &&
      !(game_.CurVariation() == HM_CHALLENGE && !game_.IsGameOver())) {
    gexProp* knight = controller_->GetFigurePart(0);
    // His loss is recognised in two ways: view 5218 with a cycle still attached, or a DragonCycle
    // with loseFlag set. With no figure part both tests are false and HideFigure is still called.
    const bool losing = knight && knight->GetView() == 5218 && knight->GetCycle();
    auto* cycle = knight ? dynamic_cast<DragonCycle*>(knight->GetCycle()) : nullptr;
    if (!losing && !(cycle && cycle->loseFlag)) controller_->HideFigure();
  }
}

void HangmanScreen::PlaceDoubleBonusMarker() {
  board_->PlaceDoubleBonusMarker();
}

void HangmanScreen::LayoutController() {
  controller_->Layout();
}

void HangmanScreen::ResetFigure(bool full) {
  controller_->ResetFigure(full);
}

void HangmanScreen::RefreshFigure(bool animate) {
  controller_->RefreshFigure(animate);
}

void HangmanScreen::AddMiss(bool animate, int index) {
  controller_->AddMiss(animate, index);
}

void HangmanScreen::UpdateLetters() {
  controller_->UpdateLetters();
}

void HangmanScreen::DisableLetters() {
  controller_->DisableLetters();
}

void HangmanScreen::DisableLetter(int index) {
  controller_->DisableLetter(index);
}

void HangmanScreen::UpdateNewPuzzleButton() {
  controller_->UpdateNewPuzzleButton();
}

void HangmanScreen::OnSolved() {
  controller_->OnSolved();
}

void HangmanScreen::PlayWinterCelebration(int step) {
  controller_->PlayWinterCelebration(step);
  // From step 15 on, the game is held until the controller stops melting. Earlier steps start no
  // wait here, so their timing has to come from the caller.
  if (step >= 15) WaitFor(Wait::Melt);
}

void HangmanScreen::EndWinterCelebration() {
  controller_->EndWinterCelebration();
}

void HangmanScreen::PlaceBonusMarkers() {
  controller_->PlaceBonusMarkers();
}

void HangmanScreen::ShowBonusMarker(int index) {
  controller_->ShowBonusMarker(index);
}

void HangmanScreen::LayoutPanels() {
  panels_->Layout();
}

void HangmanScreen::ShowScores() {
  panels_->ShowScores();
}

void HangmanScreen::ShowSolvedCount() {
  panels_->ShowSolvedCount();
}

void HangmanScreen::ShowMisses(bool all, int seat) {
  panels_->ShowMisses(all, seat);
}

void HangmanScreen::ShowTurnMarker() {
  panels_->ShowTurnMarker();
}

void HangmanScreen::HideTurnMarker() {
  panels_->HideTurnMarker();
}

// Follows the pattern of RevealLetters: a requested cue comes from Poll when the spotlight stops,
// or immediately when it did not start moving.
void HangmanScreen::MoveSpotlight(bool wander, bool cue) {
  panels_->MoveSpotlight(wander);
  if (!cue) return;
  if (panels_->IsSpotlightMoving()) {
    WaitFor(Wait::Spotlight);
  } else {
    game_.Cue();
  }
}

void HangmanScreen::ShowLoseTurnMarker(int seat, bool on) {
  panels_->ShowLoseTurnMarker(seat, on);
}

void HangmanScreen::SetRoomPicture(int32_t picture) {
  // Without a room nothing changes, not even the plane's background.
  if (!room_) return;
  if (room_->GetPicture() != picture) room_->SetPicture(picture);
  // The main plane need not be the first of the shell's planes once menus and dialogs came.
  if (plane_) plane_->SetBackground(picture, 0);
}

// Misses and figure are redrawn after any change of options, while the picture, panel layout and
// board are redone only for a new environment.
void HangmanScreen::RefreshAfterOptions(bool environmentChanged) {
  if (environmentChanged) controller_->Layout();
  controller_->RefreshFigure(false);
  panels_->ShowMisses(true, -1);
  if (environmentChanged) {
    SetRoomPicture(GetRoomPicture());
    panels_->Layout();
    // Asked before SetText puts the text up anew, so that a board which was already open can be
    // opened again and the answer does not vanish with the change of scenery.
    const bool revealed = board_->IsFullyRevealed() || game_.IsBoardFullyRevealed();
    board_->SetText();
    if (revealed) board_->RevealAll();
    panels_->ShowTurnMarker();
  }
  if (game_.CurVariation() == HM_SHOW && game_.GetState().round == 1) ShowRoundNumber();
}

void HangmanScreen::RefreshDisplay(bool animate) {
  SetRoomPicture(GetRoomPicture());
  controller_->RefreshFigure(animate);
  board_->SetText();
  if (game_.IsBoardFullyRevealed()) board_->RevealAll();
  panels_->ShowMisses(true, -1);
  panels_->ShowScores();
  if (game_.CurVariation() == HM_SHOW && game_.GetState().firstPlayer != HM_NONE) ShowRoundNumber();
}

void HangmanScreen::MakeRoundTexts() {
  // The first text stands for both, since the two are created together and kept for later rounds.
  if (roundTexts_[0] || !plane_) return;
  roundTexts_[0] = plane_->AddText(nullptr, -1, "", kRoundFont, 30, 28, 32, 334, 700,
                                   TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
  roundTexts_[1] = plane_->AddText(nullptr, -1, "", kRoundFont, 30, 28, 88, 334, 700,
                                   TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
}

void HangmanScreen::ShowRoundNumber() {
  if (game_.CurVariation() != HM_SHOW) return;
  MakeRoundTexts();
  roundTexts_[0]->SetText(std::to_string(game_.GetState().round).c_str());
  roundTexts_[1]->SetText(std::to_string(game_.GetState().options.numRounds).c_str());
  roundTexts_[0]->Show();
  roundTexts_[1]->Show();
}

void HangmanScreen::ShowRoundTitle() {
  if (!plane_) return;
  if (!roundBack_) {
    roundBack_ = plane_->AddProp(nullptr, -1, HM_PICTURE_ROUND_BACK, 0, 0, 1010);
    roundTitle_ = plane_->AddProp(nullptr, -1, HM_PICTURE_ROUND_TITLE, 0, 0, 1011);
  }
  // Rounds count from 1 and cels from 0: round 1 shows cel 0, and a round beyond the last cel
  // keeps showing the last one.
  roundTitle_->SetCel(
      std::clamp<int32_t>(game_.GetState().round - 1, 0, roundTitle_->GetLastCel()));
  for (gexProp* prop : {roundBack_, roundTitle_}) {
    // The props are reused in each round, so the previous fade is detached and full opacity
    // restored first; otherwise the title would start out as faint as the last fade left it. With
    // animations off there is no fade to remove the title, so it is not shown at all.
    prop->SetCycle(nullptr);
    prop->SetAlpha(255);
    if (!AnimationsOn()) {
      prop->Hide();
      continue;
    }
    prop->Show();
    prop->SetCycleSpeed(4);
    // Held a moment, then faded out 10 alpha steps at a time.
    prop->SetCycle(new gexCycleFade(nullptr, 10, true, gexCycleFade::GEX_FADE_OUT));
  }
}

void HangmanScreen::PlayShowdownIntro() {
  // With animations off both the picture and its sound are skipped.
  if (!plane_ || !AnimationsOn() || intro_) return;
  intro_ = plane_->AddProp(nullptr, -1, HM_PICTURE_SHOWDOWN_INTRO, 0, 0, 1010);
  intro_->SetCycleSpeed(4);
  intro_->SetCycle(new gexCycleFade(nullptr, 15, true, gexCycleFade::GEX_FADE_OUT));
  if (shell) shell->PlayWav(kIntroSound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

// Stops the fade and hides the prop but leaves intro_ set, so a later PlayShowdownIntro returns at
// its first test.
void HangmanScreen::DeleteShowdownIntro() {
  if (!intro_) return;
  intro_->SetCycle(nullptr);
  intro_->Hide();
}

// Creates the notice on first use and leaves it hidden. Without a plane notice_ stays null, which
// the raising and lowering methods check for.
void HangmanScreen::MakeNotice() {
  if (notice_ || !plane_) return;
  notice_ = plane_->AddView(nullptr, -1, HM_PICTURE_BONUS_NOTICE, 0, 0, kNoticePriority);
  noticeText_ = plane_->AddText(nullptr, -1, "", kRoundFont, 402, 32, 118, 388, 708,
                                TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
  notice_->Hide();
  noticeText_->Hide();
}

void HangmanScreen::RaiseBonusNotice(int cel, const std::string& text) {
  MakeNotice();
  if (!notice_) {
    // With no notice to move, the cue is given at once so that the rules do not stall.
    game_.Cue();
    return;
  }
  notice_->SetCel(cel);
  notice_->MoveTo(0, 0);
  noticeText_->MoveTo(118, 388);
  noticeText_->SetText(text.c_str());
  notice_->Show();
  noticeText_->Show();
  // Up is negative: the notice travels from y 0 to y -35.
  noticeTargetY_ = -kNoticeRise;
  WaitFor(Wait::Notice);
  // WaitFor has to come first, since MoveNotice does nothing unless the notice is being waited
  // for. With animations off one step covers all 35 pixels, so the game is cued before this method
  // returns.
  if (!AnimationsOn()) MoveNotice();
}

void HangmanScreen::LowerBonusNotice() {
  if (!notice_ || notice_->IsHidden()) {
    game_.Cue();
    return;
  }
  noticeTargetY_ = 0;
  WaitFor(Wait::Notice);
  if (!AnimationsOn()) MoveNotice();
}

// Moves one step towards noticeTargetY_ and cues the game on arrival. Rising gives -4, -8 and so
// on to -32, then -35, nine ticks in all; lowering takes nine as well. A notice already at its
// target finishes on the first call.
void HangmanScreen::MoveNotice() {
  if (wait_ != Wait::Notice || !notice_) return;
  const int32_t y = notice_->GetOriginY();
  const int32_t step = AnimationsOn() ? kNoticeStep : kNoticeRise;
  int32_t next = y;
  if (y > noticeTargetY_) next = std::max(noticeTargetY_, y - step);
  if (y < noticeTargetY_) next = std::min(noticeTargetY_, y + step);
  notice_->MoveTo(0, next);
  // The text rests at 388 and must shift by the same amount as the picture, so at the top it
  // stands at 353.
  noticeText_->MoveTo(118, 388 + next);
  if (next != noticeTargetY_) return;
  // Target 0 means the notice was being lowered, so it disappears on arrival; a raised one stays
  // visible until LowerBonusNotice or DeleteBonusNotice.
  if (noticeTargetY_ == 0) {
    notice_->Hide();
    noticeText_->Hide();
  }
  wait_ = Wait::None;
  game_.Cue();
}

void HangmanScreen::DeleteBonusNotice() {
  if (!notice_) return;
  notice_->Hide();
  noticeText_->Hide();
  // The wait is dropped without a cue, so a caller that still needs the rules to go on has to see
  // to that itself.
  if (wait_ == Wait::Notice) wait_ = Wait::None;
}

void HangmanScreen::OnGameStepDone(bool roundSetUp) {
  if (room_) room_->OnGameStepDone(roundSetUp);
}

void HangmanScreen::ShowEnterPuzzleDialog() {
  // A set pointer means the dialog is open, which keeps a second call from stacking another on
  // top. CloseEnterPuzzleDialog clears it, and the next call then builds a fresh dialog.
  if (enterPuzzle_) return;
  enterPuzzle_ = new EnterPuzzleDialog(game_, *this);
  enterPuzzle_->CreateControls();
  enterPuzzle_->Show();
}

void HangmanScreen::CloseEnterPuzzleDialog() {
  if (!enterPuzzle_) return;
  enterPuzzle_->Dispose();
  enterPuzzle_ = nullptr;
}

void HangmanScreen::ShowGuessPuzzleDialog() {
  if (guessPuzzle_) return;
  guessPuzzle_ = new GuessPuzzleDialog(game_, *this);
  guessPuzzle_->CreateControls();
  guessPuzzle_->Show();
}

void HangmanScreen::CloseGuessPuzzleDialog() {
  if (!guessPuzzle_) return;
  guessPuzzle_->Dispose();
  guessPuzzle_ = nullptr;
}

void HangmanScreen::ShowFinalScore() {
  if (finalScore_) return;
  finalScore_ = new HangmanFinalScoreDialog(game_, *this);
  finalScore_->CreateControls();
  finalScore_->Show();
}

void HangmanScreen::OnFinalScoreClosed() {
  // Cleared before the rules take over, so that ShowFinalScore could open a new dialog from there.
  // Unlike the two puzzle dialogs, this one is not disposed of here.
  finalScore_ = nullptr;
  game_.CloseFinalScore();
}
