#include "gexlib/gexeditbox.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kFramePadX = 5;
constexpr int32_t kFramePadY = 3;

bool IsEngineKey(const gexEvent* event) {
  return (event->flags & GEX_FLAG_ENGINE_KEY) != 0;
}

}  // namespace

gexEditBox::gexEditBox() {
  priority = GEX_EDIT_PRIORITY;
}

gexEditBox::~gexEditBox() {
  if (plane && plane->GetEditFocus() == this) plane->SetEditFocus(nullptr);
  delete backgroundView;
  delete backgroundRect;
  delete caretHolder;
}

void gexEditBox::Setup(int32_t backgroundViewNumber, int32_t x, int32_t y, int32_t newFont,
                       const char* newText, int32_t width, int32_t height, int32_t textOffsetX,
                       int32_t textOffsetY, int32_t newPriority, int32_t newAlignment,
                       int32_t newId) {
  gexText::Setup(newText, newFont, width, height, x + textOffsetX, y + textOffsetY, newPriority + 1,
                 newAlignment, newId);
  if (backgroundViewNumber != 0) {
    if (!backgroundView) {
      backgroundView = new gexView();
      backgroundView->SetPlane(plane);
    }
    backgroundView->InitWithView(backgroundViewNumber, x, y, newPriority, -1);
  } else {
    if (!backgroundRect) {
      backgroundRect = new gexRect();
      backgroundRect->SetPlane(plane);
    }
    backgroundRect->Setup(width + 2 * kFramePadX, height + 2 * kFramePadY,
                          x + textOffsetX - kFramePadX, y + textOffsetY - kFramePadY, newPriority,
                          -1);
    backgroundRect->SetOutlineColor(0, 0, 0);
  }
}

void gexEditBox::SetMaxLength(int32_t characters) {
  maxLength = characters > GEX_MAX_EDIT_CHARS ? GEX_MAX_EDIT_CHARS : characters;
}

bool gexEditBox::SetMaxWidth(int32_t pixels) {
  maxWidth = pixels;
  return true;
}

void gexEditBox::Init() {
  gexText::Init();
  if (!caretHolder) {
    caretHolder = new gexProp();
    caretHolder->SetPlane(plane);
    caretHolder->Init();
    caretHolder->Show();
  }
}

void gexEditBox::Show() {
  gexText::Show();
  if (backgroundView) backgroundView->Show();
  if (backgroundRect) backgroundRect->Show();
  if (!caretHolder) return;
  if (enabled) {
    if (plane) plane->SetEditFocus(this);
    if (!caretHolder->GetScript()) caretHolder->SetScript(new CaretScript(this));
    EnableCaret();
  } else {
    if (plane && plane->GetEditFocus() == this) plane->SetEditFocus(nullptr);
    DisableCaret();
    caretHolder->SetScript(nullptr);
  }
}

void gexEditBox::Hide() {
  gexText::Hide();
  if (backgroundView) backgroundView->Hide();
  if (backgroundRect) backgroundRect->Hide();
  if (plane && plane->GetEditFocus() == this) plane->SetEditFocus(nullptr);
  if (caretHolder) caretHolder->SetScript(nullptr);
  DisableCaret();
}

void gexEditBox::Enable() {
  if (enabled) return;
  enabled = 1;
  Show();
}

void gexEditBox::Disable() {
  if (!enabled) return;
  enabled = 0;
  Invalidate();
  Show();
}

void gexEditBox::MoveTo(int32_t x, int32_t y) {
  gexText::MoveTo(x, y);
}

void gexEditBox::SetText(const char* newText) {
  gexText::SetText(newText);
  // A shorter text from the program leaves the caret inside it.
  const int32_t length = TextLength();
  if (caretIndex > length) caretIndex = length;
  if (caretIndex < 0) caretIndex = 0;
  if (plane) plane->OnEditBoxChange(id);
}

bool gexEditBox::FilterEvent(gexEvent* event) {
  return enabled && gexText::FilterEvent(event);
}

void gexEditBox::PressAt(gexEvent* event) {
  event->claimed = 1;
  SetCaretFromPoint(event->x - GetX(), event->y - GetY());
  Invalidate();
}

void gexEditBox::OnLeftDown(gexEvent* event) {
  PressAt(event);
}

void gexEditBox::OnRightDown(gexEvent* event) {
  PressAt(event);
}

bool gexEditBox::AcceptsKey(gexEvent* event) {
  // Backspace is a control character, yet the box's own key; a typed control character (Ctrl+V
  // gives the same byte 22) is not.
  if (event->key == GEX_KEY_BACKSPACE && IsEngineKey(event)) return true;
  return (event->flags & GEX_FLAG_CTRL) == 0;
}

void gexEditBox::RemoveAt(int32_t index) {
  std::string edited(GetText());
  edited.erase(static_cast<size_t>(index), 1);
  SetText(edited.c_str());
}

void gexEditBox::InsertCharacter(uint8_t character) {
  VASSERT(maxLength > 0);
  // A byte the code page leaves unused (or none at all) is nothing that can be typed or drawn.
  if (character == 0 || Cp1252ToUnicode(character) == CP1252_NO_CHARACTER) return;
  const int32_t length = TextLength();
  if (length >= GEX_MAX_EDIT_CHARS - 1 || length >= maxLength) return;
  if (maxWidth > 0 && GetTextWidth() + GetCharWidth(character, -1) > maxWidth) return;
  char buffer[GEX_MAX_EDIT_CHARS];
  const char* current = GetText();
  const int32_t caret = caretIndex < 0 ? 0 : (caretIndex > length ? length : caretIndex);
  memcpy(buffer, current, static_cast<size_t>(caret));
  buffer[caret] = static_cast<char>(character);
  memcpy(buffer + caret + 1, current + caret, static_cast<size_t>(length - caret) + 1);
  caretIndex = caret + 1;
  SetText(buffer);
}

void gexEditBox::OnKey(gexEvent* event) {
  const int32_t length = TextLength();
  if (IsEngineKey(event)) {
    switch (event->key) {
      case GEX_KEY_UP:
      case GEX_KEY_DOWN:
        event->claimed = 1;
        return;
      case GEX_KEY_LEFT:
        if (caretIndex > 0) caretIndex--;
        Invalidate();
        event->claimed = 1;
        return;
      case GEX_KEY_RIGHT:
        if (caretIndex < length) caretIndex++;
        Invalidate();
        event->claimed = 1;
        return;
      case GEX_KEY_HOME:
        caretIndex = 0;
        Invalidate();
        event->claimed = 1;
        return;
      case GEX_KEY_END:
        caretIndex = length;
        Invalidate();
        event->claimed = 1;
        return;
      case GEX_KEY_PAGE_UP:
      case GEX_KEY_PAGE_DOWN:
        return;
      case GEX_KEY_BACKSPACE:
        if (length > 0 && caretIndex > 0) {
          caretIndex--;
          RemoveAt(caretIndex);
        }
        event->claimed = 1;
        return;
      case GEX_KEY_DELETE:
        if (length > 0 && caretIndex < length) RemoveAt(caretIndex);
        event->claimed = 1;
        return;
      default:
        break;
    }
  }
  if (event->key == GEX_CHAR_ENTER || event->key == GEX_CHAR_ESCAPE) return;
  InsertCharacter(event->key);
  event->claimed = 1;
}

void gexEditBox::TrimBlanks() {
  const std::string before(GetText());
  std::string after;
  for (char c : before) {
    if (c == ' ' && (after.empty() || after.back() == ' ')) continue;
    after.push_back(c);
  }
  while (!after.empty() && after.back() == ' ') after.pop_back();
  if (after == before) return;
  gexText::SetText(after.c_str());
  caretIndex = 0;
  Invalidate();
}

void gexEditBox::SetSelectionColor(uint8_t red, uint8_t green, uint8_t blue) {
  selectionColor[0] = red, selectionColor[1] = green, selectionColor[2] = blue;
  SetBackColor(red, green, blue);
  Invalidate();
}

void gexEditBox::SetSelectionColorPacked(uint32_t packedBGR) {
  SetSelectionColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

void gexEditBox::DeleteBackgroundRect() {
  delete backgroundRect;
  backgroundRect = nullptr;
}

void gexSpinBoxButton::Click() {
  box->Step(direction);
}

gexSpinBox::gexSpinBox()
    : background(new gexProp()),
      increment(new gexSpinBoxButton(this, GEX_STEP_UP)),
      decrement(new gexSpinBoxButton(this, GEX_STEP_DOWN)) {}

gexSpinBox::~gexSpinBox() {
  delete background;
  delete increment;
  delete decrement;
  delete valueText;
}

void gexSpinBox::Setup(int32_t backgroundViewNumber, int32_t x, int32_t y, int32_t newPriority,
                       int32_t decrementView, int32_t decrementX, int32_t decrementY,
                       int32_t incrementView, int32_t incrementX, int32_t incrementY,
                       const char* text, int32_t font, int32_t newDisabledFont, int32_t textWidth,
                       int32_t textHeight, int32_t textX, int32_t textY, int32_t newMinimum,
                       int32_t newMaximum, int32_t newStep, int32_t alignment, int32_t newId) {
  InitAt(x, y, newPriority, newId);
  background->SetPlane(plane);
  background->InitWithView(backgroundViewNumber, x, y, newPriority, -1);
  rect = background->GetRect();
  decrement->SetPlane(plane);
  decrement->InitWithView(decrementView, x + decrementX, y + decrementY, newPriority + 1, -1);
  increment->SetPlane(plane);
  increment->InitWithView(incrementView, x + incrementX, y + incrementY, newPriority + 1, -1);
  if (!valueText) {
    valueText = new gexText();
    valueText->SetPlane(plane);
  }
  valueText->Setup(text, font, textWidth, textHeight, x + textX, y + textY, newPriority + 1,
                   alignment, -1);
  normalFont = font;
  disabledFont = newDisabledFont;
  minimum = newMinimum;
  maximum = newMaximum;
  step = newStep;
  value = newMinimum;
}

void gexSpinBox::SetValue(int32_t newValue) {
  value = newValue;
  decrement->SetEnabled(value != minimum);
  increment->SetEnabled(value != maximum);
  if (!valueText) return;
  char digits[16];
  snprintf(digits, sizeof digits, "%d", value);
  valueText->SetText(digits);
  if (plane) plane->OnSpinBoxChange(id);
}

void gexSpinBox::Step(int32_t direction) {
  if (direction == GEX_STEP_DOWN) {
    if (value - step >= minimum) SetValue(value - step);
  } else if (value + step <= maximum) {
    SetValue(value + step);
  }
}

void gexSpinBox::Enable() {
  increment->SetEnabled(value != maximum);
  decrement->SetEnabled(value != minimum);
  if (valueText) valueText->SetFont(normalFont, -1, GEX_DEFAULT_TEXT_COLOR);
}

void gexSpinBox::Disable() {
  increment->Disable();
  decrement->Disable();
  if (valueText) valueText->SetFont(disabledFont, -1, GEX_DEFAULT_TEXT_COLOR);
}

void gexSpinBox::SetPriority(int32_t p) {
  gexFeature::SetPriority(p);
  background->SetPriority(p);
  increment->SetPriority(p + 1);
  decrement->SetPriority(p + 1);
  if (valueText) valueText->SetPriority(p + 1);
}

void gexSpinBox::Show() {
  gexFeature::Show();
  background->Show();
  increment->Show();
  decrement->Show();
  if (valueText) valueText->Show();
}

void gexSpinBox::Hide() {
  gexFeature::Hide();
  background->Hide();
  increment->Hide();
  decrement->Hide();
  if (valueText) valueText->Hide();
}

bool gexSpinBox::ContainsPoint(int32_t x, int32_t y) {
  return background->ContainsPoint(x, y);
}
