/*
 * Drives the reward tag of a room: a button opens and closes it, a script plays the change, and a
 * text box lists the last rewards. Setup builds the parts hidden; after that Show decides what is
 * visible from the stored open state and the animating flag. A click starts the script and then
 * stores the new state. When the script is destroyed it clears the flag and calls Show once more,
 * which brings up the final picture.
 */
#include "shell/rewardtag.h"

#include <cstdio>

#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/random.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kTagOpen = 2600000;
constexpr int32_t kButtonOpen = 2600001, kButtonClosed = 2600002;
constexpr int32_t kGlintOpen = 2600003, kGlintClosed = 2600004;
constexpr int32_t kPlate = 2600005, kTriggerBox = 2600006, kHighlight = 2600007;
constexpr int32_t kOpening = 2600008, kClosing = 2600009;
constexpr int32_t kRewardSound = 2600000, kOpenSound = 2600001, kCloseSound = 2600002;
constexpr int32_t kClickSound = 2600003;
constexpr int32_t kTextFont = 77;
constexpr int32_t kGlintTicksPerCel = 7;
constexpr int32_t kTriggerHoverTop = 571;
constexpr const char* kNoTrigger = "SID_SHELL_REWARDS_NORECENTTRIGGER";

// 5 to 14 seconds between glints.
int32_t NextGlint() {
  // At 60 ticks a second, 300 ticks are 5 seconds and 300 + 60 * 9 = 840 ticks are 14.
  return 300 + 60 * RandomInt(10);
}

void PlaySound(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

GameSettings* SignedInSettings() {
  return shell ? shell->GetSignedInSettings() : nullptr;
}

}  // namespace

// The button.

RewardsOpenButton::RewardsOpenButton(RewardTagDisplay* owner)
    : tag(owner), glint(new gexProp()), countdown(NextGlint()) {}

RewardsOpenButton::~RewardsOpenButton() {
  delete glint;
}

// The views are chosen anew on each call, because the tag may have opened or closed since the last
// one.
void RewardsOpenButton::Show() {
  const bool open = tag->IsOpen();
  SetView(open ? kButtonOpen : kButtonClosed);
  glint->SetView(open ? kGlintOpen : kGlintClosed);
  glint->Show();
  gexButton::Show();
}

void RewardsOpenButton::Hide() {
  glint->Hide();
  gexButton::Hide();
}

void RewardsOpenButton::Click() {
  const bool opening = !tag->IsOpen();
  // The animation has to start before the new state is stored: the script's constructor calls the
  // tag's Show, which picks the opening or closing picture from the old state.
  tag->StartAnimation(opening);
  tag->SetOpen(opening);
}

void RewardsOpenButton::Doit() {
  gexActor::Doit();
  // With rewards off the countdown stands still, so it goes on from the same tick later.
  if (!tag->RewardsOn()) return;
  if (--countdown > 0) return;
  glint->SetCycleSpeed(kGlintTicksPerCel);
  glint->SetCel(0);
  glint->SetCycle(new gexCycleForwardToEnd());
  countdown = NextGlint();
}

// The trigger box.

RewardsTriggerTextBox::RewardsTriggerTextBox(RewardTagDisplay* owner) : tag(owner) {}

RewardsTriggerTextBox::~RewardsTriggerTextBox() {
  for (gexText*& line : lines) {
    delete line;
    line = nullptr;
  }
}

void RewardsTriggerTextBox::MakeLines() {
  for (int32_t i = 0; i < NUM_LINES; ++i) {
    if (!lines[i]) lines[i] = new gexText();
    lines[i]->SetPlane(plane);
    lines[i]->Setup(i == 0 ? GetShellString(kNoTrigger).c_str() : "", kTextFont, 200, 15, 593,
                    581 - 11 * i, 20, TEXT_ALIGN_DEFAULT, -1);
    lines[i]->Hide();
  }
}

void RewardsTriggerTextBox::AddTrigger(int32_t rewardId) {
  if (!lines[0]) return;
  // The placeholder is emptied before the lines shift; otherwise it would move up as if it were an
  // older reward.
  if (GetShellString(kNoTrigger) == lines[0]->GetText()) lines[0]->SetText("");
  // Goes from the oldest line to the newest, so each text is copied before it is overwritten; the
  // fourth drops out.
  for (int32_t i = NUM_LINES - 1; i > 0; --i) lines[i]->SetText(lines[i - 1]->GetText());
  char text[300];
  std::snprintf(text, sizeof text, "%s: TB %d.00", tag->GetTriggerName(rewardId).c_str(),
                tag->GetTriggerValue(rewardId));
  lines[0]->SetText(text);
}

void RewardsTriggerTextBox::Refresh(bool expand) {
  if (!tag->IsOpen()) {
    Hide();
    return;
  }
  const bool expanded = expand && lines[1] && lines[1]->GetText()[0] != '\0' && !tag->IsAnimating();
  SetCel(expanded ? 1 : 0);
  for (int32_t i = 0; i < NUM_LINES; ++i) {
    if (!lines[i]) continue;
    lines[i]->MoveTo(593, 581 - 11 * i);
    if (expanded || i == 0) {
      lines[i]->Show();
    } else {
      lines[i]->Hide();
    }
  }
  gexView::Show();
}

// Moves anywhere on the screen are accepted, not just those over the box: one outside is what
// folds it up again.
bool RewardsTriggerTextBox::FilterEvent(gexEvent* event) {
  return event && !event->claimed && event->type == GEX_EVENT_MOVE;
}

void RewardsTriggerTextBox::OnMouseMove(gexEvent* event) {
  Refresh(ContainsEvent(event) && lines[1] && lines[1]->GetText()[0] != '\0');
}

void RewardsTriggerTextBox::Hide() {
  for (gexText* line : lines)
    if (line) line->Hide();
  gexView::Hide();
}

// The tag.

RewardTagDisplay::RewardTagDisplay() = default;

RewardTagDisplay::~RewardTagDisplay() {
  // The script's end shows the tag again: it goes before the parts.
  SetScript(nullptr);
  delete button;
  delete balance;
  delete triggers;
  delete plate;
  delete highlight;
}

bool RewardTagDisplay::RewardsOn() {
  return shell && shell->HasRewards();
}

std::string RewardTagDisplay::GetTriggerName(int32_t rewardId) {
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  bool found = false;
  return game ? game->GetRewardTriggerName(rewardId, &found) : "";
}

int32_t RewardTagDisplay::GetTriggerValue(int32_t rewardId) {
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  return game ? game->GetRewardValue(rewardId) : 0;
}

// The state lives in the signed-in player's settings; with nobody signed in the tag counts as
// closed and SetOpen has no effect.
bool RewardTagDisplay::IsOpen() {
  const GameSettings* settings = SignedInSettings();
  return settings && settings->rewardsPanelOpen != 0;
}

void RewardTagDisplay::SetOpen(bool open) {
  if (GameSettings* settings = SignedInSettings()) settings->rewardsPanelOpen = open ? 1 : 0;
}

// Has to run before Show, which does nothing until the button exists.
void RewardTagDisplay::Setup() {
  InitWithView(kTagOpen, 0, 0, 3, -1);
  gexProp::Hide();
  button = new RewardsOpenButton(this);
  button->SetPlane(plane);
  button->InitWithView(kButtonOpen, 0, 0, 5, -1);
  button->Hide();
  button->GetGlint()->SetPlane(plane);
  button->GetGlint()->InitWithView(kGlintOpen, 0, 0, 10, -1);
  button->GetGlint()->Hide();
  plate = new gexView();
  plate->SetPlane(plane);
  plate->InitWithView(kPlate, 0, 0, 10, -1);
  plate->Hide();
  balance = new gexText();
  balance->SetPlane(plane);
  balance->Setup("", kTextFont, 96, 15, 481, 581, 11, TEXT_ALIGN_DEFAULT, -1);
  balance->Hide();
  triggers = new RewardsTriggerTextBox(this);
  triggers->SetPlane(plane);
  triggers->InitWithView(kTriggerBox, 0, 0, 5, -1);
  triggers->MakeLines();
  triggers->Refresh(false);
  triggers->Hide();
  highlight = new gexView();
  highlight->SetPlane(plane);
  highlight->InitWithView(kHighlight, 0, 0, 50, -1);
  highlight->Hide();
}

// Each part is tested because the tag may be hidden before Setup has built them.
void RewardTagDisplay::Hide() {
  gexProp::Hide();
  if (button) button->Hide();
  if (plate) plate->Hide();
  if (balance) balance->Hide();
  if (triggers) triggers->Hide();
}

void RewardTagDisplay::Show() {
  if (!RewardsOn() || !button) return;
  // During the animation only its picture shows, and the button is disabled so that a click cannot
  // start a second script over the first.
  if (animating) {
    plate->Hide();
    balance->Hide();
    triggers->Hide();
    button->Disable();
    // The stored state is still the old one when the script's constructor gets here, so an open
    // tag means that it is now closing.
    SetView(IsOpen() ? kClosing : kOpening);
    gexProp::Show();
    highlight->Hide();
    return;
  }
  if (IsOpen()) {
    SetView(kTagOpen);
    gexProp::Show();
    plate->Show();
    balance->MoveTo(481, 581);
    char money[64];
    FormatMoney(money, sizeof money, GetBalance());
    balance->SetTextToFit(money);
    balance->Show();
    triggers->Refresh(false);
  } else {
    gexProp::Hide();
    plate->Hide();
    balance->Hide();
    triggers->Hide();
  }
  button->Enable();
  button->Show();
}

bool RewardTagDisplay::FilterEvent(gexEvent* event) {
  if (!event) return false;
  // Moves pass even when claimed or far from the tag, since OnMouseMove must also learn that the
  // pointer has left in order to hide the highlight.
  if (event->type == GEX_EVENT_MOVE) return true;
  if (event->claimed || event->type != GEX_EVENT_RELEASE || !(event->flags & GEX_FLAG_LEFT))
    return false;
  return ContainsEvent(event) || (plate && plate->ContainsEvent(event)) ||
         (triggers && triggers->ContainsEvent(event));
}

void RewardTagDisplay::OnLeftUp(gexEvent* /*event*/) {
  PlaySound(kClickSound);
}

void RewardTagDisplay::OnMouseMove(gexEvent* event) {
  if (!RewardsOn() || !IsOpen() || !highlight) return;
  // The trigger box counts only from y 571 down, so pointing at the upper lines of the unfolded
  // box does not light the tag.
  const bool over = ContainsEvent(event) || button->ContainsEvent(event) ||
                    plate->ContainsEvent(event) ||
                    (triggers->ContainsEvent(event) && event->y >= kTriggerHoverTop);
  if (over) {
    highlight->Show();
  } else {
    highlight->Hide();
  }
}

void RewardTagDisplay::AddTrigger(int32_t rewardId) {
  if (triggers) triggers->AddTrigger(rewardId);
}

void RewardTagDisplay::PlayRewardSound() {
  PlaySound(kRewardSound);
}

void RewardTagDisplay::StartAnimation(bool opening) {
  // Set before the script is made, because its constructor calls Show and that must already take
  // the animating branch.
  animating = true;
  SetScript(new RewardsOpenTagScript(opening, this));
}

// The animation.

RewardsOpenTagScript::RewardsOpenTagScript(bool open, RewardTagDisplay* owner)
    : opening(open), tag(owner) {
  tag->Show();
}

// Clearing the flag here rather than in ChangeState covers a script that is removed before its
// picture ends. It must come before Show, which would otherwise draw the animation again.
RewardsOpenTagScript::~RewardsOpenTagScript() {
  tag->SetAnimating(false);
  tag->Show();
}

// State 0 starts the picture and hands this script to the cycle as the one to cue at its end; the
// next state then removes the script, and its destructor shows the result.
void RewardsOpenTagScript::ChangeState() {
  switch (GetState()) {
    case 0:
      tag->SetCel(0);
      tag->SetCycle(new gexCycleForwardToEnd(this));
      SetNextState(1);
      PlaySound(opening ? kOpenSound : kCloseSound);
      break;
    default:
      // Deletes this script: nothing of it may be touched after.
      tag->SetScript(nullptr);
      break;
  }
}
