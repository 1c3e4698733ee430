// Choice controls: the check box, radio buttons and their group, and tabs with their pages.
#pragma once

#include <cstdint>

#include "gexlib/gexbutton.h"
#include "gexlib/gexlist.h"

class gexRadioButtonGroup;
class gexTabGroup;

// A button that toggles between checked and unchecked, with its label beside the box. Its button
// state (0 to 3) follows the pointer as a button's does; the cel comes from the set of its value.
// A change of the value, by click or by program, is reported to the plane (OnCheckBox).
class gexCheckBox : public gexButton {
 public:
  gexCheckBox();
  ~gexCheckBox() override = default;

  virtual void Toggle();
  virtual void Check();
  virtual void Uncheck();
  virtual void NotifyChanged();

  void OnLeftUp(gexEvent* event) override;
  void OnRightUp(gexEvent* event) override;
  // The label's text counts as the box: it highlights, presses and toggles it.
  bool ContainsEvent(gexEvent* event) override;
  // Only the picture: the label keeps its place.
  void SetView(int32_t number) override;
  void SetLabel(const char* labelText, int32_t normalFont, int32_t highlightedFont,
                int32_t disabledFont, int32_t fourthFont, int32_t offsetX,
                int32_t offsetY) override;
  void SetLabelText(const char* labelText) override;
  void PlaceLabel() override;
  void UpdateCel() override;

  // Unchecked normal, pressed, disabled, highlighted, then the same while checked.
  void SetCels(int32_t uncheckedNormal, int32_t uncheckedPressed, int32_t uncheckedDisabled,
               int32_t uncheckedHighlighted, int32_t checkedNormal, int32_t checkedPressed,
               int32_t checkedDisabled, int32_t checkedHighlighted);
  void SetDefaultCels() { SetCels(0, 1, 2, 3, 4, 5, 6, 7); }
  bool IsChecked() const { return checked != 0; }
  void SetLabelOffset(int32_t x, int32_t y) { labelOffsetX = x, labelOffsetY = y; }

 protected:
  // Label width and height from its text in its font.
  void SizeLabelToText();

  uint8_t checked = 0;
  int32_t uncheckedCels[4] = {0, 1, 2, 3};
  int32_t checkedCels[4] = {4, 5, 6, 7};
  int32_t labelOffsetX = 0;
  int32_t labelOffsetY = 0;
};

// A check box of a group in which at most one is checked; a click checks it and never unchecks it.
class gexRadioButton : public gexCheckBox {
 public:
  gexRadioButton() = default;
  ~gexRadioButton() override = default;

  void Toggle() override;
  void Check() override;

  void SetGroup(gexRadioButtonGroup* newGroup) { group = newGroup; }
  gexRadioButtonGroup* GetGroup() const { return group; }

 protected:
  gexRadioButtonGroup* group = nullptr;
};

// A radio button of a tab group: its page of features is shown while it is selected, which it is
// on the press, and its row of tabs is brought to the front.
class gexTab : public gexRadioButton {
 public:
  static constexpr int32_t GEX_SELECTED_TAB_PRIORITY = 100;

  gexTab();
  ~gexTab() override;

  void OnLeftDown(gexEvent* event) override;
  void Init() override;
  void MoveTo(int32_t x, int32_t y) override;
  void SetView(int32_t number) override;
  void UpdateCel() override;
  void Check() override;
  void Uncheck() override;

  void AddPageFeature(gexFeature* feature);
  void RemovePageFeature(gexFeature* feature);
  const gexList* GetPage() const { return page; }
  void SetPriorityOffset(int32_t offset);
  int32_t GetPriorityOffset() const { return priorityOffset; }
  void SetGroup(gexTabGroup* newGroup) { tabGroup = newGroup; }
  gexTabGroup* GetTabGroup() const { return tabGroup; }
  // The tab and its label side by side.
  int32_t GetFullWidth() const;

 private:
  void ShowPage(bool show);

  gexList* page = nullptr;  // not owning the features
  gexTabGroup* tabGroup = nullptr;
  int32_t priorityOffset = 0;
};

// The radio buttons of one choice; it owns them and deletes them with itself.
class gexRadioButtonGroup : public gexFeature {
 public:
  gexRadioButtonGroup() = default;
  ~gexRadioButtonGroup() override;

  void Show() override;
  void Hide() override;

  void AddButton(gexRadioButton* button);
  int32_t Size() const { return buttons.Size(); }
  gexRadioButton* GetButton(int32_t index) const;
  gexRadioButton* GetButtonById(int32_t buttonId) const;
  gexRadioButton* GetSelectedButton() const;
  int32_t GetSelectedIndex() const;
  int32_t GetSelectedId() const;
  // A disabled button is not selected, and the selection stays as it was.
  void SelectIndex(int32_t index);
  void SelectId(int32_t buttonId);
  void UncheckAll();
  void UncheckAllBut(int32_t buttonId);
  void EnableAll();
  void DisableAll();
  void EnableId(int32_t buttonId);
  void DisableId(int32_t buttonId);
  // Empties the list without deleting the buttons.
  void ForgetButtons();
  void DeleteButtons();

 protected:
  gexList buttons;
};

// The tabs of a set of pages.
class gexTabGroup : public gexRadioButtonGroup {
 public:
  void AddTab(gexTab* tab);
  gexTab* GetTab(int32_t index) const;
  gexTab* GetTabById(int32_t tabId) const;
  // Swaps the selected tab's row with the front row (the one nearest the pages) and orders every
  // tab's priority by its row, so lower rows draw in front.
  void BringRowToFront(gexTab* selected);
};
