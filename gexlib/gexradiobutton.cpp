/*
 * Turns pointer releases and program calls into checked values, and keeps a group's buttons and
 * tab pages in step with them. A click on a check box flips its value directly, while a radio
 * button hands the click to its group, which unchecks its buttons and then checks the chosen one.
 * Check and Uncheck are virtual, so the same path also hides and shows the pages of tabs. Each
 * real change of value updates the cel first and then reports to the plane.
 */
#include "gexlib/gexradiobutton.h"

#include <algorithm>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kLabelWidthPad = 5;
constexpr int32_t kLabelHeightPad = 2;

// Set while a radio button unchecks its group, so that a radio Check started by a handler of the
// reports does not uncheck the group again in the middle.
bool gUncheckingGroup = false;

}  // namespace

gexCheckBox::gexCheckBox() {
  labelAlignment = TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE;
}

void gexCheckBox::SetCels(int32_t uncheckedNormal, int32_t uncheckedPressed,
                          int32_t uncheckedDisabled, int32_t uncheckedHighlighted,
                          int32_t checkedNormal, int32_t checkedPressed, int32_t checkedDisabled,
                          int32_t checkedHighlighted) {
  uncheckedCels[0] = uncheckedNormal, uncheckedCels[1] = uncheckedPressed;
  uncheckedCels[2] = uncheckedDisabled, uncheckedCels[3] = uncheckedHighlighted;
  checkedCels[0] = checkedNormal, checkedCels[1] = checkedPressed;
  checkedCels[2] = checkedDisabled, checkedCels[3] = checkedHighlighted;
  UpdateCel();
}

// Copies the set for the current value into the button's own cels, then lets the button choose
// from them. With the default sets, a checked box puts 4, 5, 6, 7 there.
void gexCheckBox::UpdateCel() {
  const int32_t* set = checked ? checkedCels : uncheckedCels;
  for (int32_t i = 0; i < 4; i++) cels[i] = set[i];
  gexButton::UpdateCel();
}

void gexCheckBox::Toggle() {
  if (checked) {
    Uncheck();
  } else {
    Check();
  }
}

// The early return keeps the plane from hearing of a change that did not happen. The value and cel
// are set before the report, so a handler already sees the new state.
void gexCheckBox::Check() {
  if (checked) return;
  checked = 1;
  UpdateCel();
  NotifyChanged();
}

void gexCheckBox::Uncheck() {
  if (!checked) return;
  checked = 0;
  UpdateCel();
  NotifyChanged();
}

void gexCheckBox::NotifyChanged() {
  if (plane) plane->OnCheckBox(id);
}

void gexCheckBox::SizeLabelToText() {
  if (!label) return;
  label->SetWidth(label->GetTextWidth() + kLabelWidthPad);
  label->SetHeight(label->GetLineHeight() + kLabelHeightPad);
}

void gexCheckBox::SetLabel(const char* labelText, int32_t newNormalFont, int32_t newHighlightedFont,
                           int32_t newDisabledFont, int32_t newFourthFont, int32_t offsetX,
                           int32_t offsetY) {
  // The base gets zero offsets because PlaceLabel applies this class's own. The label is sized
  // before the move, as PlaceLabel centres it by its height.
  gexButton::SetLabel(labelText, newNormalFont, newHighlightedFont, newDisabledFont, newFourthFont,
                      0, 0);
  SizeLabelToText();
  labelOffsetX = offsetX;
  labelOffsetY = offsetY;
  MoveTo(originX, originY);
}

void gexCheckBox::SetLabelText(const char* labelText) {
  gexButton::SetLabelText(labelText);
  SizeLabelToText();
}

void gexCheckBox::PlaceLabel() {
  if (!label) return;
  // Centres the label on the box's height: with originY 100, a box 20 high, a label 14 high and no
  // offset, its top is 100 + 10 - 7 = 103.
  label->MoveTo(originX + labelOffsetX,
                originY + GetHeight() / 2 + labelOffsetY - label->GetHeight() / 2);
}

void gexCheckBox::SetView(int32_t number) {
  gexView::SetView(number);
}

bool gexCheckBox::ContainsEvent(gexEvent* event) {
  if (label && label->ContainsPoint(event->x, event->y)) return true;
  return gexButton::ContainsEvent(event);
}

// The value changes before Click, so a click handler reads the new one. A release outside changes
// nothing, but still ends the press and claims the event.
void gexCheckBox::OnLeftUp(gexEvent* event) {
  if (plane) plane->SetFocus(nullptr);
  if (ContainsEvent(event)) {
    SetState(GEX_BUTTON_HIGHLIGHTED);
    Toggle();
    Click();
  } else {
    SetState(GEX_BUTTON_NORMAL);
  }
  Release(event);
  event->claimed = 1;
}

void gexCheckBox::OnRightUp(gexEvent* event) {
  // Without right clicks enabled, the event is left unclaimed.
  if (!acceptsRightClick) return;
  if (plane) plane->SetFocus(nullptr);
  if (ContainsEvent(event)) {
    SetState(GEX_BUTTON_HIGHLIGHTED);
    Toggle();
    RightClick();
  } else {
    SetState(GEX_BUTTON_NORMAL);
  }
  Release(event);
  event->claimed = 1;
}

// Goes through the group so that a disabled button is refused and the others are unchecked.
// Without a group, a click changes nothing.
void gexRadioButton::Toggle() {
  if (!checked && group) group->SelectId(id);
}

// Unchecks the group, this button included, before checking itself. Calling it on a checked button
// in a group therefore reports twice: once unchecked, once checked.
void gexRadioButton::Check() {
  if (!gUncheckingGroup && group) {
    gUncheckingGroup = true;
    group->UncheckAll();
    gUncheckingGroup = false;
  }
  gexCheckBox::Check();
}

gexTab::gexTab() {
  labelAlignment = TEXT_ALIGN_CENTER;
}

gexTab::~gexTab() {
  delete page;
  page = nullptr;
}

void gexTab::OnLeftDown(gexEvent* event) {
  // Selected on the press: the release that follows finds the tab no longer held.
  gexButton::OnLeftDown(event);
  event->type = GEX_EVENT_RELEASE;
  gexCheckBox::OnLeftUp(event);
}

void gexTab::Init() {
  gexProp::Init();
  if (label) {
    label->SetWidth(GetFullWidth());
    label->SetHeight(GetHeight());
  }
  // Cel 1 serves every unselected state and cel 0 every selected one, so the pointer does not
  // alter the tab's picture.
  gexCheckBox::SetCels(1, 1, 1, 1, 0, 0, 0, 0);
}

void gexTab::MoveTo(int32_t x, int32_t y) {
  gexButton::MoveTo(x, y);
}

void gexTab::SetView(int32_t number) {
  gexButton::SetView(number);
}

void gexTab::UpdateCel() {
  gexCheckBox::UpdateCel();
  // A selected tab keeps its normal font under the pointer; this comes after the base update so
  // that it has the last word.
  if (checked && (state == GEX_BUTTON_PRESSED || state == GEX_BUTTON_HIGHLIGHTED))
    SetLabelFont(normalFont);
}

void gexTab::ShowPage(bool show) {
  if (!page) return;
  for (int32_t i = 0; i < page->Size(); i++) {
    auto* feature = static_cast<gexFeature*>(page->At(i));
    if (show) {
      feature->Show();
    } else {
      feature->Hide();
    }
  }
}

// The base call hides the group's pages before this one is shown, so a feature on two pages ends
// up visible. BringRowToFront resets the priority of the group's tabs, so the selected tab's fixed
// priority must be set last.
void gexTab::Check() {
  gexRadioButton::Check();
  ShowPage(true);
  if (tabGroup) tabGroup->BringRowToFront(this);
  SetPriority(GEX_SELECTED_TAB_PRIORITY);
}

void gexTab::Uncheck() {
  gexCheckBox::Uncheck();
  ShowPage(false);
}

// Null and repeated features are ignored. The feature takes the tab's current plane, but its
// visibility is untouched until the page is shown or hidden.
void gexTab::AddPageFeature(gexFeature* feature) {
  if (!feature) return;
  if (!page) page = new gexList();
  if (page->Contains(feature)) return;
  page->Add(feature);
  feature->SetPlane(plane);
}

void gexTab::RemovePageFeature(gexFeature* feature) {
  if (page) page->Remove(feature);
}

// The offset is kept because BringRowToFront computes the priority again: a tab at y 40 with
// offset 3 gets 43.
void gexTab::SetPriorityOffset(int32_t offset) {
  priorityOffset = offset;
  SetPriority(originY + offset);
}

int32_t gexTab::GetFullWidth() const {
  return label ? GetWidth() + label->GetWidth() : GetWidth();
}

gexRadioButtonGroup::~gexRadioButtonGroup() {
  DeleteButtons();
}

void gexRadioButtonGroup::Show() {
  gexFeature::Show();
  for (int32_t i = 0; i < buttons.Size(); i++) GetButton(i)->Show();
}

void gexRadioButtonGroup::Hide() {
  for (int32_t i = 0; i < buttons.Size(); i++) GetButton(i)->Hide();
  gexFeature::Hide();
}

void gexRadioButtonGroup::AddButton(gexRadioButton* button) {
  if (!button || buttons.Contains(button)) return;
  buttons.Add(button);
  button->SetGroup(this);
  button->SetPlane(plane);
}

gexRadioButton* gexRadioButtonGroup::GetButton(int32_t index) const {
  if (index < 0 || index >= buttons.Size()) return nullptr;
  return static_cast<gexRadioButton*>(buttons.At(index));
}

// Returns the first match, so ids must be unique within a group for SelectId to reach every
// button.
gexRadioButton* gexRadioButtonGroup::GetButtonById(int32_t buttonId) const {
  for (int32_t i = 0; i < buttons.Size(); i++)
    if (GetButton(i)->GetId() == buttonId) return GetButton(i);
  return nullptr;
}

gexRadioButton* gexRadioButtonGroup::GetSelectedButton() const {
  int32_t index = GetSelectedIndex();
  return index == -1 ? nullptr : GetButton(index);
}

int32_t gexRadioButtonGroup::GetSelectedIndex() const {
  for (int32_t i = 0; i < buttons.Size(); i++)
    if (GetButton(i)->IsChecked()) return i;
  return -1;
}

int32_t gexRadioButtonGroup::GetSelectedId() const {
  gexRadioButton* selected = GetSelectedButton();
  return selected ? selected->GetId() : -1;
}

// The disabled test comes before UncheckAll, or a refused selection would clear the old one.
// Selecting the button already checked still unchecks and rechecks it.
void gexRadioButtonGroup::SelectIndex(int32_t index) {
  VASSERT(index > -1 && index < Size());
  gexRadioButton* button = GetButton(index);
  if (!button || !button->IsEnabled()) return;
  UncheckAll();
  button->Check();
}

void gexRadioButtonGroup::SelectId(int32_t buttonId) {
  gexRadioButton* button = GetButtonById(buttonId);
  if (!button || !button->IsEnabled()) return;
  UncheckAll();
  button->Check();
}

void gexRadioButtonGroup::UncheckAll() {
  for (int32_t i = 0; i < buttons.Size(); i++) GetButton(i)->Uncheck();
}

void gexRadioButtonGroup::UncheckAllBut(int32_t buttonId) {
  for (int32_t i = 0; i < buttons.Size(); i++) {
    gexRadioButton* button = GetButton(i);
    if (button->IsChecked() && button->GetId() != buttonId) button->Uncheck();
  }
}

void gexRadioButtonGroup::EnableAll() {
  for (int32_t i = 0; i < buttons.Size(); i++) GetButton(i)->Enable();
}

void gexRadioButtonGroup::DisableAll() {
  for (int32_t i = 0; i < buttons.Size(); i++) GetButton(i)->Disable();
}

void gexRadioButtonGroup::EnableId(int32_t buttonId) {
  if (gexRadioButton* button = GetButtonById(buttonId)) button->Enable();
}

void gexRadioButtonGroup::DisableId(int32_t buttonId) {
  if (gexRadioButton* button = GetButtonById(buttonId)) button->Disable();
}

void gexRadioButtonGroup::ForgetButtons() {
  while (buttons.Size() > 0) buttons.Remove(buttons.At(0));
}

void gexRadioButtonGroup::DeleteButtons() {
  while (buttons.Size() > 0) {
    gexObject* front = buttons.At(0);
    // Taken off the list before the delete, so the list does not hold a dead pointer while the
    // destructor runs.
    buttons.Remove(front);
    delete front;
  }
}

// AddButton sets the radio group that clicks use; the tab's own SetGroup sets the separate tab
// group that Check needs to bring the row forward.
void gexTabGroup::AddTab(gexTab* tab) {
  AddButton(tab);
  if (tab) tab->SetGroup(this);
}

gexTab* gexTabGroup::GetTab(int32_t index) const {
  return dynamic_cast<gexTab*>(GetButton(index));
}

gexTab* gexTabGroup::GetTabById(int32_t tabId) const {
  return dynamic_cast<gexTab*>(GetButtonById(tabId));
}

// The front row is the one with the greatest y. With rows at 10 and 30 and a tab selected at 10,
// the tabs at 10 move to 30 and those at 30 move to 10. Every button in the group must be a tab,
// since GetTab gives null for another kind.
void gexTabGroup::BringRowToFront(gexTab* selected) {
  if (!selected || Size() == 0) return;
  int32_t front = GetTab(0)->GetOriginY();
  for (int32_t i = 1; i < Size(); i++) front = std::max(front, GetTab(i)->GetOriginY());
  // Kept in a local because the selected tab itself moves during the loop.
  const int32_t row = selected->GetOriginY();
  for (int32_t i = 0; i < Size(); i++) {
    gexTab* tab = GetTab(i);
    if (row != front) {
      if (tab->GetOriginY() == row) {
        tab->MoveTo(tab->GetOriginX(), front);
      } else if (tab->GetOriginY() == front) {
        tab->MoveTo(tab->GetOriginX(), row);
      }
    }
    tab->SetPriority(tab->GetOriginY() + tab->GetPriorityOffset());
  }
}
