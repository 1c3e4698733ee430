/*
 * Turns pointer and key events into button states and commands. A press marks the button held and
 * may start a repeat script, moves switch between pressed and normal, and a release over the
 * button sends its id to the plane. The state picks both the picture and the label's font, and the
 * label is a separate text object that the button owns and keeps aligned with itself. Hiding or
 * disabling the button drops any press in progress and its repeat script. The rollover variant
 * adds sounds to certain state changes.
 */
#include "gexlib/gexbutton.h"

#include <chrono>
#include <thread>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/window.h"

uint8_t gDeveloperToggle = 0;

namespace {

char LowerKey(char c) {
  // Where char is signed, the cast keeps bytes above 127 from being passed on as negative numbers.
  return static_cast<char>(AsciiToLower(static_cast<unsigned char>(c)));
}

}  // namespace

gexButton::gexButton() {
  SetDefaultCels();
}

gexButton::~gexButton() {
  delete label;
  label = nullptr;
}

void gexButton::SetCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t highlighted) {
  cels[0] = normal, cels[1] = pressed, cels[2] = disabled, cels[3] = highlighted;
  UpdateCel();
}

void gexButton::SetView(int32_t number) {
  gexView::SetView(number);
  // Another view can have other opaque bounds, so the label is fitted again.
  if (label) PlaceLabel();
}

void gexButton::MoveTo(int32_t x, int32_t y) {
  gexView::MoveTo(x, y);
  if (label) PlaceLabel();
}

void gexButton::SetPriority(int32_t newPriority) {
  gexFeature::SetPriority(newPriority);
  // One above the button, the same offset SetLabel uses, so the two keep their relative order.
  if (label) label->SetPriority(newPriority + 1);
}

void gexButton::Show() {
  gexView::Show();
  if (label) {
    PlaceLabel();
    label->Show();
  }
}

void gexButton::Hide() {
  leftHeld = 0, rightHeld = 0;
  SetScript(nullptr);
  // A disabled button keeps its state, so it still looks disabled when shown again.
  if (enabled) SetState(GEX_BUTTON_NORMAL);
  gexView::Hide();
  if (label) label->Hide();
}

void gexButton::SetAlpha(uint8_t a) {
  gexView::SetAlpha(a);
  if (label) label->SetAlpha(a);
}

void gexButton::SetState(int32_t newState) {
  // An unchanged state does no work, so code that changes cels or fonts must call UpdateCel
  // itself, as SetCels and SetLabel do.
  if (newState == state) return;
  state = newState;
  UpdateCel();
}

void gexButton::SetLabelFont(int32_t labelFont) {
  if (label) label->SetFont(labelFont, -1, GEX_DEFAULT_TEXT_COLOR);
}

void gexButton::UpdateCel() {
  // The lock holds back the label's font as well as the cel; the state itself still changes.
  if (celLocked) return;
  switch (state) {
    case GEX_BUTTON_NORMAL:
      SetCel(cels[0]);
      SetLabelFont(normalFont);
      break;
    case GEX_BUTTON_PRESSED:
      SetCel(cels[1]);
      SetLabelFont(highlightedFont);
      break;
    case GEX_BUTTON_DISABLED:
      SetCel(cels[2]);
      SetLabelFont(disabledFont);
      break;
    case GEX_BUTTON_HIGHLIGHTED:
      SetCel(cels[3]);
      SetLabelFont(highlightedFont);
      break;
    default:
      break;
  }
}

void gexButton::Enable() {
  // Enabling a button that is already enabled leaves a press in progress held.
  if (!enabled) leftHeld = 0, rightHeld = 0;
  enabled = 1;
  // The last known pointer position decides the look, so a button enabled under a resting pointer
  // is highlighted without waiting for a move.
  bool under = plane && ContainsPoint(plane->GetLastPointerX(), plane->GetLastPointerY());
  SetState(under ? GEX_BUTTON_HIGHLIGHTED : GEX_BUTTON_NORMAL);
}

void gexButton::Disable() {
  enabled = 0;
  leftHeld = 0, rightHeld = 0;
  SetScript(nullptr);
  SetState(GEX_BUTTON_DISABLED);
}

void gexButton::SetEnabled(bool flag) {
  if (flag) {
    Enable();
  } else {
    Disable();
  }
}

void gexButton::SetHotKey(char c) {
  hotKeys[0] = LowerKey(c);
}

void gexButton::SetHotKey2(char c) {
  hotKeys[1] = LowerKey(c);
}

void gexButton::SetRepeat(int32_t delayTicks, int32_t intervalTicks) {
  repeatDelay = delayTicks;
  repeatInterval = intervalTicks;
}

void gexButton::ComputeLabelRect() {
  if (sprite) GetOpaqueBounds(&labelRect);
  // A cel with no fully opaque pixel (a faded state) would give the label no room at all.
  if (!sprite || labelRect.right <= labelRect.left || labelRect.bottom <= labelRect.top)
    labelRect = Rect{0, 0, GetWidth(), GetHeight()};
}

void gexButton::SetLabel(const char* labelText, int32_t newNormalFont, int32_t newHighlightedFont,
                         int32_t newDisabledFont, int32_t newFourthFont, int32_t xMargin,
                         int32_t yMargin) {
  // A font of -1 falls back to another one. The order matters, since the fourth takes the
  // highlighted font already resolved: 5, -1, 7, -1 becomes 5, 5, 7, 5.
  if (newHighlightedFont == -1) newHighlightedFont = newNormalFont;
  if (newDisabledFont == -1) newDisabledFont = newNormalFont;
  if (newFourthFont == -1) newFourthFont = newHighlightedFont;
  normalFont = newNormalFont, highlightedFont = newHighlightedFont;
  disabledFont = newDisabledFont, fourthFont = newFourthFont;
  delete label;
  label = new gexText();
  label->SetPlane(plane);
  ComputeLabelRect();
  label->Setup(labelText, normalFont, labelRect.right - labelRect.left + 1,
               labelRect.bottom - labelRect.top + 1, originX + labelRect.left + GetCelOffsetX(),
               originY + labelRect.top + GetCelOffsetY(), priority + 1, labelAlignment, -1);
  label->SetMargins(xMargin, yMargin);
  PlaceLabel();
  // The label was set up with the normal font; this gives it the font of the current state, such
  // as disabled.
  UpdateCel();
  if (IsVisible()) label->Show();
}

void gexButton::SetLabelText(const char* labelText) {
  if (label) label->SetText(labelText);
}

void gexButton::SetLabelTextToFit(const char* labelText) {
  if (label) label->SetTextToFit(labelText);
}

const char* gexButton::GetLabelText() const {
  return label ? label->GetText() : "";
}

int32_t gexButton::GetLabelFont() const {
  return label ? label->GetFont() : -1;
}

// Fits the label to the current cel's opaque area. With bounds from 4 to 43, an origin of 100 and
// no cel offset, the label is 40 wide and starts at 104. The position is worked out afresh, so a
// shift made by OffsetLabel is lost.
void gexButton::PlaceLabel() {
  if (!label) return;
  ComputeLabelRect();
  label->SetWidth(labelRect.right - labelRect.left + 1);
  label->SetHeight(labelRect.bottom - labelRect.top + 1);
  label->MoveTo(originX + labelRect.left + GetCelOffsetX(),
                originY + labelRect.top + GetCelOffsetY());
}

void gexButton::OffsetLabel(int32_t dx, int32_t dy) {
  if (label) label->MoveTo(label->GetX() + dx, label->GetY() + dy);
}

// Changes the font without touching the state, so it lasts only until the next UpdateCel.
void gexButton::SetLabelHighlighted(bool flag) {
  SetLabelFont(flag ? highlightedFont : normalFont);
}

void gexButton::SetLabelAlignment(int32_t flags) {
  if (label) label->SetAlignment(flags);
}

void gexButton::SetLabelMargins(int32_t x, int32_t y) {
  if (label) label->SetMargins(x, y);
}

void gexButton::SetLabelLineHeight(int32_t height) {
  if (label) label->SetLineHeight(height);
}

void gexButton::Click() {
  if (plane) plane->OnButton(id);
}

void gexButton::RightClick() {
  if (plane) plane->OnButtonRight(id);
}

void gexButton::ReportState(int32_t reported) {
  if (GEXshell) GEXshell->OnButtonState(this, reported);
}

bool gexButton::FilterEvent(gexEvent* event) {
  // A disabled button turns events away before the base class sees them.
  return enabled && gexFeature::FilterEvent(event);
}

void gexButton::StartRepeat(bool right) {
  // A delay of -1 means the button does not repeat.
  if (repeatDelay != -1) SetScript(new gexButtonRepeatScript(right));
}

void gexButton::OnLeftDown(gexEvent* event) {
  // The second press of a double click is left unclaimed unless the button accepts it.
  if ((event->flags & GEX_FLAG_DOUBLE) && !acceptsDoubleClick) return;
  event->claimed = 1;
  leftHeld = 1;
  if (plane) plane->SetFocus(this);
  ReportState(GEX_BUTTON_PRESSED);
  SetState(GEX_BUTTON_PRESSED);
  StartRepeat(false);
}

void gexButton::OnRightDown(gexEvent* event) {
  if (!acceptsRightClick) return;
  event->claimed = 1;
  rightHeld = 1;
  if (plane) plane->SetFocus(this);
  ReportState(GEX_BUTTON_PRESSED);
  SetState(GEX_BUTTON_PRESSED);
  StartRepeat(true);
}

void gexButton::OnLeftUp(gexEvent* event) {
  if (plane) plane->SetFocus(nullptr);
  // Ends the repeat before the release is handled.
  SetScript(nullptr);
  event->claimed = 1;
  leftHeld = 0, rightHeld = 0;
  if (ContainsEvent(event)) {
    SetState(GEX_BUTTON_HIGHLIGHTED);
    ReportState(GEX_BUTTON_HIGHLIGHTED);
    // The command runs last, so if it disables or hides the button, the highlighted state set
    // above does not overwrite the result.
    Click();
  } else {
    ReportState(GEX_BUTTON_NORMAL);
    SetState(GEX_BUTTON_NORMAL);
  }
}

void gexButton::OnRightUp(gexEvent* event) {
  if (!acceptsRightClick) return;
  if (plane) plane->SetFocus(nullptr);
  SetScript(nullptr);
  event->claimed = 1;
  leftHeld = 0, rightHeld = 0;
  if (ContainsEvent(event)) {
    ReportState(GEX_BUTTON_HIGHLIGHTED);
    SetState(GEX_BUTTON_HIGHLIGHTED);
    RightClick();
  } else {
    ReportState(GEX_BUTTON_NORMAL);
    SetState(GEX_BUTTON_NORMAL);
  }
}

void gexButton::OnMouseMove(gexEvent* event) {
  // While held, the button follows the pointer: pressed over it, normal outside. Leaving also ends
  // the repeat, and coming back shows the pressed cel without starting it again.
  if (leftHeld || (rightHeld && acceptsRightClick)) {
    event->claimed = 1;
    if (ContainsEvent(event)) {
      ReportState(GEX_BUTTON_PRESSED);
      SetState(GEX_BUTTON_PRESSED);
    } else {
      ReportState(GEX_BUTTON_NORMAL);
      SetState(GEX_BUTTON_NORMAL);
      SetScript(nullptr);
    }
    return;
  }
  // An event already claimed by something else counts as being outside, so overlapping buttons are
  // not highlighted together.
  if (ContainsEvent(event) && !event->claimed) {
    ReportState(GEX_BUTTON_HIGHLIGHTED);
    SetState(GEX_BUTTON_HIGHLIGHTED);
    event->claimed = 1;
  } else {
    ReportState(GEX_BUTTON_NORMAL);
    SetState(GEX_BUTTON_NORMAL);
  }
}

bool gexButton::AcceptsKey(gexEvent* event) {
  if (event->claimed) return false;
  char c = LowerKey(static_cast<char>(event->key));
  // Key 0 is refused first, so an event without a character cannot match a slot that holds 0.
  if (c == 0) return false;
  return c == hotKeys[0] || c == hotKeys[1] || c == hotKeys[2];
}

void gexButton::OnKey(gexEvent* event) {
  char c = LowerKey(static_cast<char>(event->key));
  // The first two hot keys act as a left click; the remaining slot AcceptsKey allows acts as a
  // right click.
  bool leftKey = c == hotKeys[0] || c == hotKeys[1];
  SetState(GEX_BUTTON_PRESSED);
  // The pressed cel is shown at once, before the command may change the screen.
  if (plane && plane->GetCanvas()) plane->GetCanvas()->FlushAndPresentAll();
  // Blocks the thread so the pressed cel stays visible for a moment before the normal state
  // replaces it.
  std::this_thread::sleep_for(std::chrono::milliseconds(GEX_HOT_KEY_FEEDBACK_MS));
  SetState(GEX_BUTTON_NORMAL);
  event->claimed = 1;
  if (leftKey) {
    Click();
  } else {
    RightClick();
  }
}

void gexRolloverButton::SetSounds(int32_t press, int32_t hover, int32_t alternateHover) {
  pressSound = press, hoverSound = hover, alternateHoverSound = alternateHover;
}

// Compares the old state with the new one, so it must run before the base class stores the change.
// Sounds belong to two steps, normal to highlighted and highlighted to pressed. Repeated moves
// over the button stay silent, and so does a hot key that presses it straight from normal.
void gexRolloverButton::SetState(int32_t newState) {
  int32_t sound = 0;
  if (state == GEX_BUTTON_HIGHLIGHTED && newState == GEX_BUTTON_PRESSED) sound = pressSound;
  if (state == GEX_BUTTON_NORMAL && newState == GEX_BUTTON_HIGHLIGHTED) {
    sound = gDeveloperToggle ? alternateHoverSound : hoverSound;
  }
  if (sound != 0 && GEXshell) GEXshell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
  gexButton::SetState(newState);
}

void gexButtonRepeatScript::ChangeState() {
  switch (state) {
    case 0: {
      auto* button = static_cast<gexButton*>(client);
      SetNextStateAndWait(1, button->GetRepeatDelay());
      break;
    }
    case 1: {
      auto* button = static_cast<gexButton*>(client);
      // The next step is set before the command runs, because the command may delete this script.
      SetNextStateAndWait(0, button->GetRepeatInterval());
      // The command may hide or disable the button, which deletes this script: nothing after.
      if (button->IsEnabled() && button->IsVisible()) {
        if (right) {
          button->RightClick();
        } else {
          button->Click();
        }
      }
      break;
    }
    default:
      break;
  }
}
