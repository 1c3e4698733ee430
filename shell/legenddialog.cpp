/*
 * Shows a game's explanatory pictures one at a time, with buttons to page through them and close.
 * ShowLegend builds the controls, copies the game's picture list and shows the first picture;
 * after that OnButton moves the index and ShowPicture displays it.
 */
#include "shell/legenddialog.h"

#include "gexlib/gexbutton.h"
#include "gexlib/gexview.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

LegendDialog::LegendDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
  Center(0, 0);
}

void LegendDialog::ShowLegend(int32_t forGame) {
  game = forGame;
  AddButton(nullptr, BUTTON_DONE, 3300229, 308, 567, 1, GetShellString("SID_SHELL_DONE").c_str(),
            72, 75, 74, -1, 13);
  gexButton* previous = AddButton(nullptr, BUTTON_PREVIOUS, 3300259, 47, 567, 1);
  gexButton* next = AddButton(nullptr, BUTTON_NEXT, 3300260, 12, 567, 1);
  AddView(nullptr, VIEW_PICTURE, 0, 0, 0, 1);

  numPictures = 0;
  shown = 0;
  RoomInterface* registration = shell ? shell->GetRoomInterface(game) : nullptr;
  if (const int32_t* list = registration ? registration->GetLegendPictures() : nullptr) {
    // The game's list ends with a 0, and reading also stops when the array is full. A list of 7,
    // 8, 0 gives two pictures.
    while (numPictures < MAX_PICTURES && list[numPictures] != 0) {
      pictures[numPictures] = list[numPictures];
      ++numPictures;
    }
  }
  if (numPictures == 0) {
    // Closing may dispose of the dialog, so nothing of it is used after this call.
    OnButton(BUTTON_DONE);
    return;
  }
  if (numPictures == 1) {
    previous->Hide();
    next->Hide();
  } else {
    previous->Disable();
    previous->Show();
    next->Enable();
    next->Show();
  }
  ShowPicture();
}

void LegendDialog::ShowPicture() {
  if (gexView* view = GetView(VIEW_PICTURE)) view->SetView(pictures[shown]);
}

void LegendDialog::OnButton(int32_t id) {
  gexButton* previous = GetButton(BUTTON_PREVIOUS);
  gexButton* next = GetButton(BUTTON_NEXT);
  switch (id) {
    case BUTTON_DONE:
      Hide();
      // The room disposes the dialog; it is deleted at the end of the tick.
      if (room && room->GetLegendDialog() == this) {
        room->CloseLegend();
      } else {
        Dispose();
      }
      break;
    case BUTTON_PREVIOUS:
    case BUTTON_NEXT:
      if (numPictures == 0) return;
      // The index is clamped at both ends: with three pictures, next on index 2 gives 3 and is set
      // back to 2.
      shown += id == BUTTON_NEXT ? 1 : -1;
      if (shown < 0) shown = 0;
      if (shown > numPictures - 1) shown = numPictures - 1;
      if (previous) previous->Enable();
      if (next) next->Enable();
      if (shown == 0 && previous) previous->Disable();
      if (shown == numPictures - 1 && next) next->Disable();
      ShowPicture();
      break;
    default:
      break;
  }
}
