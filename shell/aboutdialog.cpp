/*
 * Lays out the about box once and closes it through the room; picture and version come from the
 * shell, with a default picture and an empty version when there is none.
 */
#include "shell/aboutdialog.h"

#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

void AboutDialog::CreateControls() {
  SetBackground(BACKGROUND, 0);
  AddView(nullptr, 0, shell ? shell->GetAboutPicture() : 3600002, 0, 0, 1, 0, 255);
  AddTitleText(0, GetShellString("SID_GENERIC_ABOUT_PRODUCT").c_str(), 73, 2);
  // Under the product's name in the art: its version, and where the licences are told.
  const std::string version = shell ? shell->GetAboutVersion() : "";
  AddText(nullptr, TEXT_VERSION,
          FormatWithText(GetShellString("SID_SHELL_ABOUT_VERSION_FORMAT"), version).c_str(), 31,
          250, 16, 4, 84, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
  AddText(nullptr, TEXT_LICENCES, GetShellString("SID_SHELL_ABOUT_LICENCES").c_str(), 31, 250, 16,
          4, 102, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
  AddButton(nullptr, 0, 3300229, 83, 131, 2, GetShellString("SID_GENERIC_OK").c_str(), 72, 75, 74,
            -1, 13);
  // The white line sits one pixel right of and below the brown one, at (3, 125) against (2, 124),
  // so the pair reads as an engraved divider above the button.
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
}

void AboutDialog::OnButton(int32_t /*id*/) {
  if (room) room->CloseAbout();
}
