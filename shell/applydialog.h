// The base of the shell's choice dialogs with OK, Cancel and Apply and a roll-over help box.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"

class GameSettings;
class RolloverHelpBox;

// OK (button 0) applies and closes, Cancel (1) closes, Apply (2) applies and stays; every event but
// a key first moves the help box's text.
class ApplyDialog : public gexDialogBox {
 public:
  enum ButtonId : int32_t { BUTTON_OK = 0, BUTTON_CANCEL = 1, BUTTON_APPLY = 2 };

  ApplyDialog() : gexDialogBox(true, nullptr) {}

  void OnButton(int32_t id) override;
  void HandleEvent(gexEvent* event) override;

  virtual void Apply() = 0;
  // Asks the room to close the dialog (which empties its slot).
  virtual void Close() = 0;
  // Any other button.
  virtual void OnOtherButton(int32_t /*id*/) {}

  RolloverHelpBox* GetHelpBox() const { return helpBox; }

 protected:
  // The signed-in player's settings, or null when nobody is signed in.
  static GameSettings* SignedInSettings();

  // OK, Cancel and Apply side by side from x, Enter on OK and Escape on Cancel.
  void AddOkCancelApply(int32_t x, int32_t y, int32_t priority);

  RolloverHelpBox* helpBox = nullptr;
};
