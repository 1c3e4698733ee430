// Timed tracks ('CDS ' resources) are outside input: whatever the bytes, a prop following one
// steps inside its loop, and the cycle either finishes or keeps waiting, never reading past the
// resource.

#include <cstddef>
#include <cstdint>

#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/window.h"

namespace {

constexpr int32_t kTrack = 4242;

using FuzzApplication = NullApplication;

// Simulated time, moved on only by the frame loop and kept running from one input to the next,
// since the shell is shared.
uint32_t gMilliseconds = 0;
uint32_t ReadClock() {
  return gMilliseconds;
}

// Built on the first call and reused after that, so whatever an input adds has to be taken out
// again before the next.
gexShell* Engine() {
  static gexShell* shell = [] {
    pApp = new FuzzApplication();
    SetMillisecondClock(ReadClock);
    pApp->poTimer = new Timer();
    pApp->poResourceManager = new ResourceManager("cds-fuzz");
    gAppActive = true;
    auto* made = new gexShell(64, 48);
    made->Init();
    (new gexRoom())->Init();
    return made;
  }();
  return shell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  gexShell* shell = Engine();
  ResourceManager* resources = pApp->poResourceManager;
  resources->AddResource(
      new Resource(gexCycleSync::GEX_TRACK_TYPE, kTrack, data, int32_t(size), resources));
  gexProp* prop = shell->pMainPlane->AddProp(nullptr, 1, 0, 0, 0, 1);
  // This byte also stays part of the track: 0x03 takes the looping cycle, 0x02 or an empty input
  // the plain one.
  bool loops = size > 0 && (data[0] & 1);
  prop->SetCycle(loops ? new gexCycleSyncLoop(kTrack) : new gexCycleSync(kTrack));
  // A looping track may keep its cycle for good, so the cap ends the run after 3000 x 17 ms, 51
  // simulated seconds.
  for (int frame = 0; frame < 3000 && prop->GetCycle(); frame++) {
    gMilliseconds += 17;
    shell->DoFrame();
    if (prop->GetCel() < 0 || prop->GetCel() > prop->GetLastCel()) __builtin_trap();
  }
  // The prop may still be following the track here, so it goes first.
  shell->pMainPlane->DeleteView(prop, 1);
  // Discarded so that the next input's track can take the same type and number.
  if (Resource* track = resources->Acquire(gexCycleSync::GEX_TRACK_TYPE, kTrack)) {
    resources->Release(track);
    resources->Discard(track);
  }
  return 0;
}
