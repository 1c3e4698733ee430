/*
 * Builds a small dialog with two or three radio choices above OK and Cancel. Both public variants
 * pass their labels to CreateChoices, and GetChoice reads the result from the radio buttons.
 */
#include "shell/gameselect.h"

#include "gexlib/gexradiobutton.h"
#include "shell/util.h"

GameSelectDialog::GameSelectDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
}

void GameSelectDialog::AddTitle(const char* text) {
  AddTitleText(TEXT_TITLE, text, 73, 1);
}

void GameSelectDialog::CreateChoices(const char* title, const char* const* labels, int32_t count) {
  static const int32_t kTwo[2] = {47, 83};
  static const int32_t kThree[3] = {40, 65, 90};
  AddTitle(title);
  Center(0, 0);
  for (int32_t i = 0; i < count; ++i) {
    // Ids start at 1, matching what GetChoice returns. Two choices use the offsets 47 and 83; any
    // other count uses kThree, so count must not exceed 3.
    AddRadioButton(nullptr, nullptr, i + 1, CHOICE_GROUP, 3300202, 42,
                   count == 2 ? kTwo[i] : kThree[i], 3, labels[i] ? labels[i] : "", 31, 69, 66, -1,
                   20, 0);
  }
  // Checking the first button means GetChoice gives 1 until the player picks another.
  if (gexRadioButton* first = GetRadioButton(1, CHOICE_GROUP)) first->Check();
  AddRect(nullptr, -1, 252, 1, 3, 120, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 252, 1, 4, 121, 1, 255, 255, 255, 0, 0, 0);
  AddButton(nullptr, BUTTON_CANCEL, 3300222, 134, 127, 2,
            GetShellString("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1, 27);
  AddButton(nullptr, BUTTON_OK, 3300229, 32, 127, 2, GetShellString("SID_GENERIC_OK").c_str(), 72,
            75, 74, -1, 13);
}

void GameSelectDialog::CreateTwoChoices(const char* title, const char* label1, const char* label2) {
  const char* labels[2] = {label1, label2};
  CreateChoices(title, labels, 2);
}

void GameSelectDialog::CreateThreeChoices(const char* title, const char* label1, const char* label2,
                                          const char* label3) {
  const char* labels[3] = {label1, label2, label3};
  CreateChoices(title, labels, 3);
}

int32_t GameSelectDialog::GetChoice() const {
  for (int32_t id = 1; id <= 3; ++id) {
    // A dialog with two choices has no button 3, hence the null test.
    gexRadioButton* button = GetRadioButton(id, CHOICE_GROUP);
    if (button && button->IsChecked()) return id;
  }
  return -1;
}

// Either button closes the dialog in the same way; OK and Cancel are not told apart here.
void GameSelectDialog::OnButton(int32_t /*id*/) {
  Dispose();
}
