// The plane's factories, look-ups and removals of texts, buttons, group boxes and lines.
#include "gexlib/gexbutton.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexline.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"

namespace {

// States of a highlighted button and of a highlighted checked check box, and where they return.
constexpr int32_t kHighlighted = 3;
constexpr int32_t kCheckedHighlighted = 7;
constexpr int32_t kChecked = 4;

}  // namespace

// Walks the button registry only. Check boxes, radio buttons and tabs added through their own
// factories are registered elsewhere and are not visited here.
void gexPlane::ResetButtonHighlights() {
  gexList& buttons = registries[REGISTRY_BUTTON];
  for (int32_t i = 0; i < buttons.Size(); i++) {
    // The registry holds general objects, so an entry that is not a gexButton is skipped rather
    // than assumed to be one.
    auto* button = dynamic_cast<gexButton*>(buttons.At(i));
    if (!button) continue;
    if (button->GetState() == kHighlighted) button->SetState(GEX_BUTTON_NORMAL);
    // A checked control goes back to 4 instead of normal, so losing the highlight does not lose
    // the check. State 7 becomes 4 and state 3 becomes normal, while a control in any other state
    // is left alone.
    if (button->GetState() == kCheckedHighlighted) button->SetState(kChecked);
  }
}

// The label and its fonts are optional here; the view, position and priority are not.
gexButton* gexPlane::AddButton(gexButton* button, int32_t id, int32_t viewNumber, int32_t x,
                               int32_t y, int32_t priority, const char* labelText,
                               int32_t normalFont, int32_t highlightedFont, int32_t disabledFont,
                               int32_t fourthFont, char hotKey) {
  if (!button) button = new gexButton();
  registries[REGISTRY_BUTTON].Add(button);
  button->SetPlane(this);
  button->InitWithView(viewNumber, x, y, priority, id);
  // The normal font decides whether there is a label, not the text. A call that gives labelText
  // "OK" but leaves normalFont at its default of -1 gets a button without that label being set.
  if (normalFont != -1) {
    button->SetLabel(labelText, normalFont, highlightedFont, disabledFont, fourthFont, 0, 0);
  }
  // Runs with or without a label, and passes 0 when the caller names no key.
  button->SetHotKey(hotKey);
  button->Show();
  return button;
}

// Alignment and line height have defaults in the declaration, so a plain text needs only its
// string, font, size, place and priority.
gexText* gexPlane::AddText(gexText* textFeature, int32_t id, const char* string, int32_t font,
                           int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                           int32_t alignment, int32_t lineHeight) {
  if (!textFeature) textFeature = new gexText();
  registries[REGISTRY_TEXT].Add(textFeature);
  textFeature->SetPlane(this);
  // With -1 the text keeps the line height it already has. Any other value is set before Setup, so
  // that Setup runs with the new height in place.
  if (lineHeight != -1) textFeature->SetLineHeight(lineHeight);
  textFeature->Setup(string, font, width, height, x, y, priority, alignment, id);
  textFeature->Show();
  return textFeature;
}

// The two colours travel as separate bytes, highlight first and then shadow, each in the order
// red, green, blue. All six share one type, so the compiler will not notice a swapped pair.
gexGroupBox* gexPlane::AddGroupBox(gexGroupBox* box, int32_t id, const char* caption, int32_t font,
                                   int32_t width, int32_t height, int32_t x, int32_t y,
                                   int32_t priority, uint8_t highlightRed, uint8_t highlightGreen,
                                   uint8_t highlightBlue, uint8_t shadowRed, uint8_t shadowGreen,
                                   uint8_t shadowBlue, bool filled) {
  if (!box) box = new gexGroupBox();
  registries[REGISTRY_GROUP_BOX].Add(box);
  box->SetPlane(this);
  box->Setup(caption, font, width, height, x, y, priority, highlightRed, highlightGreen,
             highlightBlue, shadowRed, shadowGreen, shadowBlue, filled, id);
  box->Show();
  return box;
}

// Geometry, colour, alpha and blend mode go in through separate setters, all before Show, so the
// line is not shown with only part of its look set.
gexLine* gexPlane::AddLine(gexLine* line, int32_t id, int32_t x1, int32_t y1, int32_t x2,
                           int32_t y2, int32_t priority, uint8_t red, uint8_t green, uint8_t blue,
                           uint8_t alpha, int32_t blendMode) {
  if (!line) line = new gexLine();
  registries[REGISTRY_LINE].Add(line);
  line->SetPlane(this);
  line->SetLine(x1, y1, x2, y2, priority, id);
  line->SetColor(red, green, blue);
  // Alpha and blend mode are set even when the caller leaves them out, so a line configured
  // beforehand receives the defaults 255 and 4.
  line->SetAlpha(alpha);
  line->SetBlendMode(blendMode);
  line->Show();
  return line;
}

gexButton* gexPlane::GetButton(int32_t id) const {
  return dynamic_cast<gexButton*>(FindControl(REGISTRY_BUTTON, id));
}

// Ids are looked up per registry, so a text and a button can both have id 3 and each getter finds
// its own.
gexText* gexPlane::GetText(int32_t id) const {
  return dynamic_cast<gexText*>(FindControl(REGISTRY_TEXT, id));
}

gexGroupBox* gexPlane::GetGroupBox(int32_t id) const {
  return dynamic_cast<gexGroupBox*>(FindControl(REGISTRY_GROUP_BOX, id));
}

gexLine* gexPlane::GetLine(int32_t id) const {
  return dynamic_cast<gexLine*>(FindControl(REGISTRY_LINE, id));
}

// An id without a text is silently ignored, so the caller gets no sign that nothing changed.
void gexPlane::SetTextById(int32_t id, const char* string) {
  if (gexText* found = GetText(id)) found->SetText(string);
}

// Covers controls in the button registry only; a check box is removed through DeleteCheckBox,
// which names its own registry.
void gexPlane::DeleteButton(gexButton* button, int32_t id) {
  DeleteControl(REGISTRY_BUTTON, button, id);
}

void gexPlane::DeleteText(gexText* textFeature, int32_t id) {
  DeleteControl(REGISTRY_TEXT, textFeature, id);
}

void gexPlane::DeleteGroupBox(gexGroupBox* box, int32_t id) {
  DeleteControl(REGISTRY_GROUP_BOX, box, id);
}

void gexPlane::DeleteLine(gexLine* line, int32_t id) {
  DeleteControl(REGISTRY_LINE, line, id);
}
