/*
 * Measures a laid-out dialog and returns its visual faults as lines of text. LookProblems first
 * checks the plain texts, then the push buttons, then the labels of check boxes and radio buttons.
 * Along the way it gathers the area covered by the letters of each text and label, and a last pass
 * compares these areas pair by pair, so it has to come after all the others. All positions are
 * measured against a panel whose corner is at 0, 0.
 */
#include "tests/games/puzzleshell/dialog_look.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"

namespace looktest {

namespace {

// Where a text's letters are: its wrapped lines placed by its alignment in its rect.
struct Ink {
  // Points to the dialog's own text, so an Ink is of use only while the dialog lives.
  const gexText* text;
  Rect rect;
};

// Uses the size of the wrapped lines, not of the box. A text 60 wide, centred in a box 100 wide at
// x = 10, has its letters from 10 + 20 = 30 to 90. Without an alignment flag they start at the
// box's left and top edges.
Ink InkOf(const gexText& text) {
  const int32_t width = text.GetWrappedWidth(), height = text.GetWrappedHeight();
  const int32_t alignment = text.GetAlignment();
  int32_t x = text.GetX(), y = text.GetY();
  if (alignment & TEXT_ALIGN_CENTER)
    x += (text.GetWidth() - width) / 2;
  else if (alignment & TEXT_ALIGN_RIGHT)
    x += text.GetWidth() - width;
  if (alignment & TEXT_ALIGN_MIDDLE)
    y += (text.GetHeight() - height) / 2;
  else if (alignment & TEXT_ALIGN_BOTTOM)
    y += text.GetHeight() - height;
  return {&text, Rect{x, y, x + width, y + height}};
}

std::string Quoted(const gexText& text) {
  return "\"" + std::string(text.GetText()) + "\"";
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

template <typename Feature>
std::vector<Feature*> Shown(gexPlane& dialog, int32_t registry) {
  std::vector<Feature*> shown;
  gexList& list = dialog.GetRegistry(registry);
  for (int32_t i = 0; i < list.Size(); ++i) {
    // An entry of another type gives null here and is passed over, as are hidden ones.
    auto* feature = dynamic_cast<Feature*>(list.At(i));
    if (feature && feature->IsShown()) shown.push_back(feature);
  }
  return shown;
}

// The gap between two rects, negative when they overlap.
int32_t Gap(const Rect& a, const Rect& b) {
  // On each axis the distance is positive if the rects are apart and negative if they overlap. The
  // larger one decides, so rects overlap only when both are negative: 4 apart in x and sharing 8
  // in y gives 4. Rects that just touch give 0.
  const int32_t dx = std::max(b.left - a.right, a.left - b.right);
  const int32_t dy = std::max(b.top - a.bottom, a.top - b.bottom);
  return std::max(dx, dy);
}

}  // namespace

std::string LookProblems(const gexPlane& constDialog) {
  gexPlane& dialog = const_cast<gexPlane&>(constDialog);
  const Rect panel{0, 0, dialog.GetWidth(), dialog.GetHeight()};
  std::string problems;
  std::vector<Ink> inks;
  auto checkText = [&](const gexText& text, const char* what) {
    // An empty text has no letters that could be cut off or overlap, so it is not gathered either.
    if (!*text.GetText()) return;
    const Ink ink = InkOf(text);
    if (ink.rect.Height() > text.GetHeight() || ink.rect.Width() > text.GetWidth())
      problems += std::string(what) + " " + Quoted(text) + " is cut off: it needs " +
                  std::to_string(ink.rect.Width()) + " x " + std::to_string(ink.rect.Height()) +
                  ", its box is " + std::to_string(text.GetWidth()) + " x " +
                  std::to_string(text.GetHeight()) + "\n";
    if (!Inside(ink.rect, panel))
      problems += std::string(what) + " " + Quoted(text) + " leaves the panel\n";
    inks.push_back(ink);
  };
  for (gexText* text : Shown<gexText>(dialog, gexPlane::REGISTRY_TEXT)) {
    checkText(*text, "text");
    // The title band's font: every dialog centres its title.
    if (text->GetFont() == 73 && *text->GetText() &&
        (!(text->GetAlignment() & TEXT_ALIGN_CENTER) ||
         std::abs(text->GetX() - (panel.right - text->GetRect().right)) > 1))
      problems += "title " + Quoted(*text) + " is not centred on the panel\n";
  }
  std::vector<gexButton*> pushButtons;
  for (gexButton* button : Shown<gexButton>(dialog, gexPlane::REGISTRY_BUTTON)) {
    gexText* label = button->GetLabel();
    // Buttons without a caption are left out of both the caption and the spacing checks.
    if (!label || !button->GetLabelText() || !*button->GetLabelText()) continue;
    pushButtons.push_back(button);
    // The label's text can differ from the caption the button was given; a difference means that
    // the player does not see all of it.
    if (std::string(label->GetText()) != button->GetLabelText())
      problems += "button \"" + std::string(button->GetLabelText()) + "\" shows only " +
                  Quoted(*label) + "\n";
  }
  for (size_t i = 0; i < pushButtons.size(); ++i)
    for (size_t j = i + 1; j < pushButtons.size(); ++j)
      if (Gap(pushButtons[i]->GetRect(), pushButtons[j]->GetRect()) < MIN_BUTTON_GAP)
        problems += "buttons \"" + std::string(pushButtons[i]->GetLabelText()) + "\" and \"" +
                    pushButtons[j]->GetLabelText() + "\" touch\n";
  // Radio buttons are reached through their groups and join the check boxes, so both go through
  // the same label checks.
  std::vector<gexCheckBox*> boxes = Shown<gexCheckBox>(dialog, gexPlane::REGISTRY_CHECK_BOX);
  gexList& groups = dialog.GetRegistry(gexPlane::REGISTRY_RADIO_GROUP);
  for (int32_t g = 0; g < groups.Size(); ++g)
    if (auto* group = dynamic_cast<gexRadioButtonGroup*>(groups.At(g)))
      for (int32_t i = 0; i < group->Size(); ++i)
        if (gexRadioButton* radio = group->GetButton(i); radio && radio->IsShown())
          boxes.push_back(radio);
  const std::vector<gexGroupBox*> frames = Shown<gexGroupBox>(dialog, gexPlane::REGISTRY_GROUP_BOX);
  for (gexCheckBox* box : boxes) {
    const gexText* label = box->GetLabel();
    if (!label || !*label->GetText()) continue;
    checkText(*label, "label");
    const Rect ink = InkOf(*label).rect;
    for (const gexGroupBox* frame : frames) {
      Rect inner = frame->GetRect();
      inner.left += MIN_FRAME_MARGIN, inner.right -= MIN_FRAME_MARGIN;
      // The box's corner, taken as a rect of 1 x 1, tells which frame the box belongs to. Testing
      // the label instead would miss one that has run out of its frame.
      const Rect origin{box->GetX(), box->GetY(), box->GetX() + 1, box->GetY() + 1};
      if (Inside(origin, frame->GetRect()) && !Inside(ink, inner))
        problems += "label " + Quoted(*label) + " runs into its frame\n";
    }
  }
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t j = i + 1; j < inks.size(); ++j)
      if (Gap(inks[i].rect, inks[j].rect) < 0)
        problems += Quoted(*inks[i].text) + " and " + Quoted(*inks[j].text) + " overlap\n";
  return problems;
}

}  // namespace looktest
