/*
 * Shows the credits text as a view on the main plane and lets a script scroll it upwards. Init
 * adds the views and starts the script; each pass of ChangeState then calls MoveText and asks to
 * be run again after the shell's delay. The position lives in a file-level variable, shared by the
 * script and GetCreditsTextPosition.
 */
#include "shell/creditsroom.h"

#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"

namespace {

constexpr int32_t kTextPriority = 10;
constexpr int32_t kOverlayPriority = 11;

ScreenPoint gTextAt;

gexView* CreditsText() {
  return GEXshell && GEXshell->pMainPlane ? GEXshell->pMainPlane->GetView(0) : nullptr;
}

}  // namespace

ScreenPoint GetCreditsTextPosition() {
  return gTextAt;
}

CreditsRoom::CreditsRoom() {
  if (GEXshell) GEXshell->SetWindowTitle(Screens()->GetString("SID_SHELL_CREDITS").c_str());
  SetPicture(Screens()->GetCreditsPicture());
}

CreditsRoom::~CreditsRoom() {
  if (GEXshell) GEXshell->SetWindowTitle(nullptr);
}

void CreditsRoom::Init() {
  ScreenRoom::Init();
  ScreenShell* screens = Screens();
  screens->PlayBackgroundMusic(screens->GetCreditsMusic());
  if (GEXshell && GEXshell->pMainPlane) {
    gexPlane* plane = GEXshell->pMainPlane;
    ScreenPoint start = screens->GetCreditsStartPosition();
    // View id 0 is the one CreditsText looks up; the script finds the text through it.
    plane->AddView(nullptr, 0, screens->GetCreditsTextView(), start.x, start.y, kTextPriority);
    if (int32_t overlay = screens->GetCreditsOverlayView())
      plane->AddView(nullptr, 1, overlay, 0, 0, kOverlayPriority);
  }
  SetScript(new CreditsRoomScript());
}

void CreditsRoom::HandleEvent(gexEvent* event) {
  bool onMainPlane = GEXshell && event->plane == GEXshell->pMainPlane;
  if (!event->claimed && onMainPlane &&
      (event->type == GEX_EVENT_RELEASE || event->type == GEX_EVENT_KEY)) {
    if (GEXshell) GEXshell->NewRoom(Screens()->GetMainScreenRoom());
    // Claimed before the base class sees the event, so the click or key counts as used.
    event->claimed = 1;
  }
  ScreenRoom::HandleEvent(event);
}

// The view is placed first and the position stepped afterwards, so gTextAt is already the next
// position. With a height of 600 and a step of 2, -600 is still shown, while -602 brings the
// restart position.
bool CreditsRoomScript::MoveText() {
  gexView* text = CreditsText();
  if (text) text->SetY(gTextAt.y);
  gTextAt.y -= GetScreenShell()->GetCreditsScrollStep();
  int32_t height = text ? text->GetHeight() : 0;
  if (gTextAt.y < -height) {
    gTextAt.y = GetScreenShell()->GetCreditsRestartPosition().y;
    return true;
  }
  return false;
}

void CreditsRoomScript::ChangeState() {
  int32_t delay = GetScreenShell()->GetCreditsScrollDelay();
  switch (state) {
    case 0:
      gTextAt = GetScreenShell()->GetCreditsStartPosition();
      if (gexView* text = CreditsText()) text->Show();
      SetNextStateAndWait(1, 0);
      break;
    case 1:
      SetNextStateAndWait(MoveText() ? 2 : 1, delay);
      break;
    case 2:
      MoveText();
      SetNextStateAndWait(2, delay);
      break;
  }
}
