// The program application as the shell viewers open it: the given program folder, its settings
// and its main archive.
#pragma once

#include <string>

#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/startup.h"

inline Application* OpenViewerApplication(const std::string& folder) {
  SetProgramFolder(folder);
  gIniFileName = "Vararu.ini";
  auto* app = new Application();
  pApp = app;
  app->Init();
  app->OpenSettings();
  AddArchiveFolder(".");
  AddArchiveName("vararu.pod");
  app->OpenArchives();
  return app;
}
