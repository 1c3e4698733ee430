#include "shell/aboutdialog.h"

#include "gexlib/gexrect.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

void AboutDialog::CreateControls() {
  SetBackground(BACKGROUND, 0);
  AddView(nullptr, 0, shell ? shell->GetAboutPicture() : 3600002, 0, 0, 1, 0, 255);
  AddTitleText(0, GetShellString("SID_GENERIC_ABOUT_PRODUCT").c_str(), 73, 2);
  AddButton(nullptr, 0, 3300229, 83, 131, 2, GetShellString("SID_GENERIC_OK").c_str(), 72, 75, 74,
            -1, 13);
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
}

void AboutDialog::OnButton(int32_t /*id*/) {
  if (room) room->CloseAbout();
}
