#include "gexlib/platform/application.h"

#include <ctime>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/list.h"
#include "gexlib/platform/random.h"

VApplication* pApp = nullptr;

namespace {
// Start-up re-seeds the generator with its own draws this many times, so that the first numbers of
// a fresh seed are mixed into its state.
constexpr int APP_SEED_MIXING_ROUNDS = 20;
constexpr uint32_t APP_SEED_MIXING_LIMIT = 1000000000;
}  // namespace

VApplication::VApplication() = default;

VApplication::~VApplication() = default;

void VApplication::Init() {
  poRandom = new Random(static_cast<uint32_t>(std::time(nullptr)));
  for (int i = 0; i < APP_SEED_MIXING_ROUNDS; ++i) {
    poRandom->Seed(poRandom->NextBelow(APP_SEED_MIXING_LIMIT));
  }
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
  delete poRandom;
  poRandom = nullptr;
  // Deleting the list deletes every resource manager still registered in it.
  delete poResourceManagers;
  poResourceManagers = nullptr;
}

void VApplication::OpenArchives() {}

void VApplication::PurgeResources(int64_t) {}
