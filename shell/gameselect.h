// The base dialog in which a game asks, before it starts, which variation to play.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"

// The small dialog with which a game asks, before it starts, which of two or three variations to
// play: a title, radio buttons with the first chosen, OK and Cancel. A game derives its own dialog
// from it, fills it in CreateControls and handles the buttons.
class GameSelectDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600243;
  enum { TEXT_TITLE = 0, BUTTON_OK = 4, BUTTON_CANCEL = 5, CHOICE_GROUP = 0 };

  GameSelectDialog();
  void AddTitle(const char* text);
  void CreateTwoChoices(const char* title, const char* label1, const char* label2);
  void CreateThreeChoices(const char* title, const char* label1, const char* label2,
                          const char* label3);
  // 1, 2 or 3: the checked choice; -1 when none is.
  int32_t GetChoice() const;
  // Closes the dialog.
  void OnButton(int32_t id) override;

 private:
  void CreateChoices(const char* title, const char* const* labels, int32_t count);
};
