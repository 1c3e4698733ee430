/*
 * Shows a picture while a script waits, then ends the program through GEXshell: the constructor
 * picks the picture, Init attaches the script, and a press or key event cuts the script's wait
 * short.
 */
#include "shell/exitscreenroom.h"

#include "gexlib/gexevent.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/window.h"

ExitScreenRoom::ExitScreenRoom() {
  // Only a picture that is really there becomes the room's: without one the screen stays as it
  // is while the wait runs.
  int32_t picture = Screens()->GetExitScreenPicture();
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  if (resources && picture) {
    Resource* test = resources->Acquire(RESOURCE_TYPE_TEX, picture);
    if (test && test->GetData()) SetPicture(picture);
    // A resource that came back without data still has to be released.
    if (test) resources->Release(test);
  }
}

ExitScreenRoom::~ExitScreenRoom() {
  if (pApp && pApp->poWindow) pApp->poWindow->FlushAndPresentAll();
}

void ExitScreenRoom::Init() {
  ScreenRoom::Init();
  SetScript(new ExitScreenRoomScript());
}

void ExitScreenRoom::HandleEvent(gexEvent* event) {
  if ((event->type == GEX_EVENT_PRESS || event->type == GEX_EVENT_KEY) && script) script->Wait(0);
}

void ExitScreenRoomScript::ChangeState() {
  // State 0 passes straight on; state 1 holds the wait that HandleEvent sets to 0, which brings
  // state 2 early.
  switch (state) {
    case 0:
      SetNextStateAndWait(1, 0);
      break;
    case 1:
      SetNextStateAndWaitSeconds(2, GetScreenShell()->GetExitScreenSeconds());
      break;
    case 2:
      if (GEXshell) GEXshell->ConfirmQuit(true);
      break;
  }
}
