/*
 * Runs the main screen: it places the game buttons and pictures on the main plane, cross-fades the
 * title and sends button presses on to the screen shell. Init builds the controls once the base
 * room is set up, and opens the sign-in when no human is in the game. After that the three Doit
 * methods drive the title fade by clock time, while events reach the buttons themselves. The
 * buttons find their room through a global pointer to detect overlaps and to show two shared hover
 * pictures.
 */
#include "shell/mainscreenroom.h"

#include <algorithm>

#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/timer.h"

// Set by the room's constructor and cleared by its destructor; the buttons must test it for null
// before using the room.
MainScreenRoom* gMainScreenRoom = nullptr;

namespace {

constexpr int32_t kButtonPriority = 5;
constexpr int32_t kRolloverPriority = 2;
constexpr int32_t kOverlayPriority = 1;
constexpr int32_t kAnimationPriority = 1;
constexpr uint8_t kHitAlphaThreshold = 128;
constexpr uint32_t kFadeRepaintMs = 33;

// Used for time differences in milliseconds; unsigned subtraction keeps these right when the
// counter wraps.
uint32_t NowMs() {
  if (pApp && pApp->poTimer) return pApp->poTimer->GetMilliseconds();
  return ReadMonotonicMilliseconds();
}

gexPlane* MainPlane() {
  return GEXshell ? GEXshell->pMainPlane : nullptr;
}

}  // namespace

// Computes the fade at t milliseconds into a period: hold the title, fade to the next view, hold
// that, fade back. A cel changes only while its view has alpha 0, so the swap is never seen. With
// lastCel 2 and titleCel 0, nextTitleCel becomes 1, then titleCel becomes 2, and the next period
// sets nextTitleCel to 0. Past the period it answers true and changes nothing; the caller then
// restarts the clock.
bool TitleFade::Step(uint32_t t, int32_t lastCel) {
  auto following = [lastCel](int32_t cel) { return cel + 1 > lastCel ? 0 : cel + 1; };
  if (t <= kHoldMs) {
    nextTitleCel = following(titleCel);
    titleAlpha = 255;
    nextAlpha = 0;
  } else if (t <= 2 * kHoldMs) {
    // Alpha moves one step per 4 ms: 400 ms before this fade ends, titleAlpha is 100. The quotient
    // must fit a uint8_t, so kHoldMs has to stay below 1024, and likewise the length of the last
    // fade.
    titleAlpha = uint8_t((2 * kHoldMs - t) / 4);
    nextAlpha = uint8_t((t - kHoldMs) / 4);
  } else if (t <= 3 * kHoldMs) {
    // Derived from nextTitleCel, which stays put during this hold, so repeated calls give the same
    // cel.
    titleCel = following(nextTitleCel);
    titleAlpha = 0;
    nextAlpha = 255;
  } else if (t <= kPeriodMs) {
    titleAlpha = uint8_t((t - 3 * kHoldMs) / 4);
    nextAlpha = uint8_t((kPeriodMs - t) / 4);
  } else {
    return true;
  }
  return false;
}

MainScreenRoom::MainScreenRoom() {
  SetPicture(Screens()->GetMainScreenPicture());
  if (GEXshell) GEXshell->SetWindowTitle(nullptr);
  gMainScreenRoom = this;
  // A negative count is raised to 0, since as a size_t it would become huge. Slots stay null until
  // MakeButtons fills them.
  buttons.assign(size_t(std::max(Screens()->GetNumMainScreenButtons(), 0)), nullptr);
}

// The buttons, the title and the other views are controls of the main plane, made through its
// factories: the room's end deletes them with the plane's controls.
MainScreenRoom::~MainScreenRoom() {
  gMainScreenRoom = nullptr;
}

gexButton* MainScreenRoom::GetButtonAt(int32_t index) const {
  return index >= 0 && index < GetNumButtons() ? buttons[size_t(index)] : nullptr;
}

void MainScreenRoom::Init() {
  ScreenRoom::Init();
  ScreenShell* screens = Screens();
  screens->PlayBackgroundMusic(screens->GetMainScreenMusic());
  if (screens->HasMainScreen() && MainPlane()) {
    MakeButtons();
    MakeDecorations();
  }
  // The check for humans is made again below, after the seats are reinitialised, so seats left
  // without a human still lead to the sign-in.
  if (!screens->HasMainScreen() && !screens->NoHumansInGame()) screens->ReinitSeats();
  // Nobody is signed in: the sign-in opens at once.
  if (screens->NoHumansInGame()) screens->ShowLoginDialog(true, false, -1, -1, false);
}

void MainScreenRoom::MakeButtons() {
  ScreenShell* screens = Screens();
  gexPlane* plane = MainPlane();
  // The id must be 0, because SetState fetches this view with GetView(0). It stays hidden until a
  // button is hovered.
  if (int32_t rollover = screens->GetMainScreenRolloverView()) {
    gexView* view = plane->AddView(nullptr, 0, rollover, 0, 0, kRolloverPriority, 0, 255, false);
    if (view) view->Hide();
  }
  for (int32_t i = 0; i < GetNumButtons(); ++i) {
    ScreenPoint at = screens->GetMainScreenButtonPosition(i);
    auto* made = new MainScreenRoomButton(i, screens->GetMainScreenButtonPressSound(i),
                                          screens->GetMainScreenButtonRolloverSound(i),
                                          screens->GetMainScreenButtonAltRolloverSound(i));
    int32_t id = screens->GetMainScreenButtonId(i);
    gexButton* button = plane->AddButton(made, id, screens->GetMainScreenButtonView(i), at.x, at.y,
                                         kButtonPriority);
    // The slot index must match the shell's button index, as the face editor is looked up by it. A
    // failed AddButton leaves null here, which readers of the list have to expect.
    buttons[size_t(i)] = button;
    if (!button) continue;
    int32_t n = screens->GetMainScreenButtonCel(i);
    // Two neighbouring cels serve all four settings: n = 4 gives 4, 5, 4, 5.
    button->SetCels(n, n + 1, n, n + 1);
    button->SetCel(n);
    button->SetHitAlphaThreshold(kHitAlphaThreshold);
    // The web-link and face-editor pictures are not rectangles.
    if (id == ScreenShell::WEB_LINK_BUTTON_ID || id == ScreenShell::FACE_EDITOR_BUTTON_ID)
      button->SetPixelHitTest(true);
    button->Show();
    // Comes after Show, which would otherwise make the button visible again. The button keeps its
    // slot, so later indices do not shift.
    if (id == ScreenShell::WEB_LINK_BUTTON_ID &&
        screens->GetPlatformCode() == ScreenShell::OTHER_PLATFORM_CODE) {
      button->Disable();
      button->Hide();
    }
  }
}

// The null checks on the members keep a second call from adding the pictures twice, but the fade
// starts over each time.
void MainScreenRoom::MakeDecorations() {
  ScreenShell* screens = Screens();
  gexPlane* plane = MainPlane();
  if (screens->GetPlatformCode() != ScreenShell::OTHER_PLATFORM_CODE && !decoration &&
      screens->GetMainScreenPropView()) {
    ScreenPoint at = screens->GetMainScreenPropPosition();
    gexCycle* cycle = screens->CyclesMainScreenProp() ? new gexCycleForward() : nullptr;
    decoration = plane->AddProp(nullptr, -1, screens->GetMainScreenPropView(), at.x, at.y,
                                screens->GetMainScreenPropPriority(), cycle);
  }
  if (int32_t view = screens->GetMainScreenAnimationView(); view && !animation) {
    animation = plane->AddProp(nullptr, -1, view, 0, 0, kAnimationPriority);
    if (animation) {
      animation->SetCycleSpeed(screens->GetMainScreenAnimationSpeed());
      animation->SetCycle(new gexCycleForward());
    }
  }
  if (!overlay) {
    overlay =
        plane->AddView(nullptr, -1, screens->GetMainScreenOverlayView(), 0, 0, kOverlayPriority);
    if (overlay) overlay->Hide();
  }
  fade = TitleFade();
  fadeStartMs = 0;
  if (!title) {
    ScreenPoint at = screens->GetMainScreenTitlePosition();
    int32_t view = screens->GetMainScreenTitleView(),
            priority = screens->GetMainScreenTitlePriority();
    title = plane->AddView(nullptr, -1, view, at.x, at.y, priority);
    // Lies exactly over the title with the same view; the cross-fade only works while both share
    // one position.
    titleNext = plane->AddView(nullptr, -1, view, at.x, at.y, priority, 0, 0);
  }
}

void MainScreenRoom::Doit() {
  ScreenRoom::Doit();
  if (Screens()->HasMainScreen()) RunTitleFade();
}

void MainScreenRoom::ModalDoit() {
  ScreenRoom::ModalDoit();
  if (Screens()->HasMainScreen()) RunTitleFade();
}

// Keeps the title fading while a message box is up.
void MainScreenRoom::MessageBoxDoit() {
  if (Screens()->HasMainScreen()) RunTitleFade();
}

void MainScreenRoom::RunTitleFade() {
  if (!title || !titleNext) return;
  uint32_t now = NowMs();
  // When a period ends, this pass only restarts the clock; the next pass draws the new hold.
  if (fade.Step(now - fadeStartMs, title->GetLastCel())) {
    fadeStartMs = now;
    return;
  }
  // Mid-fade the title is repainted at most every kFadeRepaintMs: each repaint is presented, and
  // half the presents look the same while costing a whole present each. Holds and the ends of a
  // fade are shown at once.
  bool midFade = fade.titleAlpha != 0 && fade.titleAlpha != 255;
  // Skipping a repaint loses nothing: alphas come from the time, not from counted steps, and cels
  // change only during holds, which are not throttled.
  if (midFade && now - lastFadeRepaintMs < kFadeRepaintMs) return;
  lastFadeRepaintMs = now;
  // Setting an unchanged alpha or cel invalidates nothing, so a held title costs no drawing.
  title->SetAlpha(fade.titleAlpha);
  titleNext->SetAlpha(fade.nextAlpha);
  if (title->GetCel() != fade.titleCel) title->SetCel(fade.titleCel);
  if (titleNext->GetCel() != fade.nextTitleCel) titleNext->SetCel(fade.nextTitleCel);
}

// Any id other than the two special ones is passed on as a game to select.
void MainScreenRoom::OnButton(int32_t id) {
  ScreenShell* screens = Screens();
  if (id == ScreenShell::WEB_LINK_BUTTON_ID) {
    screens->OpenWebPage(screens->GetPlayURL().c_str());
  } else if (id == ScreenShell::FACE_EDITOR_BUTTON_ID) {
    // Seat type 3 must come with a face file, which the editor then opens; other seat types open
    // it without one.
    if (screens->GetSignedInSeatType() == 3) {
      std::string faceFile = screens->GetSignedInFaceFile();
      VASSERT(!faceFile.empty());
      screens->ShowFaceEditor(faceFile.c_str());
    } else {
      screens->ShowFaceEditor(nullptr);
    }
  } else {
    screens->SelectGame(id);
  }
}

// Every button counts the buttons under the pointer, itself included, so a count of 2 or more
// means an overlap.
void MainScreenRoomButton::HandleEvent(gexEvent* event) {
  MainScreenRoom* room = gMainScreenRoom;
  if (room) {
    int32_t containing = 0;
    for (int32_t i = 0; i < room->GetNumButtons(); ++i) {
      gexButton* other = room->GetButtonAt(i);
      if (other && other->ContainsEvent(event)) ++containing;
    }
    // In an overlap the button stays normal: its own hover handling would highlight it again.
    if (containing > 1) {
      // A move stops here, leaving the overlay as it was; other events, such as clicks, carry on
      // to the normal handling.
      SetState(0);
      if (event->type == GEX_EVENT_MOVE) return;
    }
    gexView* overlay = room->GetOverlay();
    if (overlay) {
      // Outside overlaps every button reaches the same answer, whether or not it is the one under
      // the pointer, so the order in which they get the event does not matter.
      bool overFaceEditor;
      if (ContainsEvent(event)) {
        overFaceEditor = GetId() == ScreenShell::FACE_EDITOR_BUTTON_ID;
      } else {
        gexButton* faceEditor = room->GetButtonAt(GetScreenShell()->GetFaceEditorButtonIndex());
        overFaceEditor = faceEditor && faceEditor->ContainsEvent(event);
      }
      if (overFaceEditor)
        overlay->Show();
      else
        overlay->Hide();
    }
  }
  gexFeature::HandleEvent(event);
}

// Compares the old state with the new one, so the base call that stores the new state must come
// last. Only direct changes between 0 and 3 touch the shared rollover view; setting 0 on a button
// already at 0 does not hide the picture another button is showing.
void MainScreenRoomButton::SetState(int32_t newState) {
  ScreenShell* screens = GetScreenShell();
  gexPlane* main = GEXshell ? GEXshell->pMainPlane : nullptr;
  if (screens->GetMainScreenRolloverView() && main) {
    gexView* rollover = main->GetView(0);
    if (rollover && state == 0 && newState == 3) {
      rollover->SetCel(screens->GetMainScreenRolloverCel(buttonIndex));
      rollover->Show();
    } else if (rollover && state == 3 && newState == 0) {
      rollover->Hide();
    }
  }
  gexRolloverButton::SetState(newState);
}
