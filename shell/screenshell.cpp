/*
 * Hands out the installed screen shell or, while none is set, a built-in default one, so callers
 * always get a non-null pointer.
 */
#include "shell/screenshell.h"

namespace {

ScreenShell gDefaults;
ScreenShell* gScreens = nullptr;

}  // namespace

int32_t ScreenShell::GetFaceEditorButtonIndex() {
  for (int32_t i = 0; i < GetNumMainScreenButtons(); ++i)
    if (GetMainScreenButtonId(i) == FACE_EDITOR_BUTTON_ID) return i;
  return 0;
}

ScreenShell* GetScreenShell() {
  return gScreens ? gScreens : &gDefaults;
}

void SetScreenShell(ScreenShell* screens) {
  gScreens = screens;
}
