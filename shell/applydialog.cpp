/*
 * Gives choice dialogs their shared button row and turns its clicks into Apply and Close calls,
 * which each derived dialog supplies.
 */
#include "shell/applydialog.h"

#include "shell/rolloverhelp.h"
#include "shell/shell.h"
#include "shell/util.h"

GameSettings* ApplyDialog::SignedInSettings() {
  return shell ? shell->GetSignedInSettings() : nullptr;
}

void ApplyDialog::AddOkCancelApply(int32_t x, int32_t y, int32_t priority) {
  const char* labels[3] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_GENERIC_APPLY"};
  const char hotKeys[3] = {13, 27, 0};
  // The loop index is also the button id, so both arrays must stay in ButtonId order.
  for (int32_t id = 0; id < 3; ++id)
    AddButton(nullptr, id, id == BUTTON_OK ? 3300229 : 3300222, x + BUTTON_STEP * id, y, priority,
              GetShellString(labels[id]).c_str(), 72, 75, 74, -1, hotKeys[id]);
}

void ApplyDialog::HandleEvent(gexEvent* event) {
  if (helpBox) helpBox->Follow(event);
  gexDialogBox::HandleEvent(event);
}

void ApplyDialog::OnButton(int32_t id) {
  switch (id) {
    case BUTTON_OK:
      // Apply comes before Close, since closing asks the room to empty this dialog's slot.
      Apply();
      Close();
      break;
    case BUTTON_CANCEL:
      Close();
      break;
    case BUTTON_APPLY:
      Apply();
      break;
    default:
      OnOtherButton(id);
      break;
  }
}
