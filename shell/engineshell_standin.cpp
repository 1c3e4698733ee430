/*
 * Shows the main plane's canvas at start-up and unhooks it from the application on destruction.
 */
#include "shell/engineshell_standin.h"

#include "gexlib/gexplane.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/window.h"

EngineShellStandIn::~EngineShellStandIn() {
  // A window other than this shell's canvas is left in place.
  if (pApp && pApp->poWindow && pMainPlane && pApp->poWindow == pMainPlane->GetCanvas()) {
    pApp->poWindow->SetEvents(nullptr);
    pApp->poWindow = nullptr;
  }
}

bool EngineShellStandIn::InitShell() {
  gexShell::Init();
  VWindow* canvas = pMainPlane ? pMainPlane->GetCanvas() : nullptr;
  if (!canvas) return false;
  canvas->Show();
  return true;
}
