#include "gexlib/platform/application.h"

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/list.h"

VApplication* pApp = nullptr;

VApplication::VApplication() = default;

VApplication::~VApplication() = default;

void VApplication::Init() {
  poResourceManagers = new List;
}

void VApplication::OpenSettings() {
  if (!poIniFile) return;
  lookInPrfsOnly = poIniFile->GetBool("LookInPrfsOnly", false);
  listPrfsFound = poIniFile->GetBool("ListPrfsFound", true);
  listResources = poIniFile->GetBool("ListResources", false);
  showDirtyRects = poIniFile->GetBool("ShowDirtyRects", false);
  showColoredAlpha = poIniFile->GetBool("ShowColoredAlpha", false);
}

void VApplication::Shutdown() {
  // Deleting the list deletes every resource manager still registered in it.
  delete poResourceManagers;
  poResourceManagers = nullptr;
}

void VApplication::OpenArchives() {}

void VApplication::PurgeResources(int64_t) {}
