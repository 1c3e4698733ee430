#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"

class gexPlane;

// The engine's application object. This holds what planes, features and scripts rely on: the
// planes list, the main plane, the game tick, the quit flag and the modal and capture planes.
class gexShell : public gexObject {
 public:
  gexShell(int32_t mainWidth, int32_t mainHeight);
  ~gexShell() override;

  // Called when a modal plane is set or cleared.
  virtual void OnModalBegin() {}
  virtual void OnModalEnd() {}
  // In the first plane of `planes` whose saved modal plane is oldPlane, stores newPlane instead.
  virtual bool ReplaceSavedModal(gexPlane* oldPlane, gexPlane* newPlane);

  int32_t GetGameTick() const { return gameTick; }
  bool IsQuitting() const { return quit != 0; }

  void AddPlane(gexPlane* plane);
  void RemovePlane(gexPlane* plane);
  void SetModalPlane(gexPlane* plane);
  gexPlane* GetModalPlane() const { return modalPlane; }
  void SetCapturePlane(gexPlane* plane) { capturePlane = plane; }
  gexPlane* GetCapturePlane() const { return capturePlane; }
  int32_t GetMainWidth() const { return mainWidth; }
  int32_t GetMainHeight() const { return mainHeight; }

  gexList planes;  // every registered plane, bottom first
  gexPlane* pMainPlane = nullptr;
  int32_t gameTick = 0;
  uint8_t quit = 0;

 protected:
  gexPlane* modalPlane = nullptr;
  gexPlane* capturePlane = nullptr;
  int32_t mainWidth;
  int32_t mainHeight;
};

// The one engine shell; set by its constructor and cleared by its destructor.
extern gexShell* GEXshell;
