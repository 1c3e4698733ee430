// The application object pApp, owner of window, timer, settings, resources, strings and sound.
#pragma once

#include "gexlib/platform/object.h"

class VSoundManager;
class Timer;
class VWindow;
class VIniFile;
class ResourceManager;
class StringManager;
class List;
class Random;
class VPrintJob;

// The platform layer's singleton: it owns the services the whole program reaches through `pApp`.
// The portable behaviour is here; the platform's `Application` adds the message pump and the
// factories for objects whose concrete class only the platform knows.
class VApplication : public Object {
 public:
  VApplication();
  ~VApplication() override;

  virtual void Init();
  virtual void OpenSettings();
  virtual void Shutdown();
  virtual void ProcessMessages() {}
  virtual void OpenArchives();
  virtual VWindow* CreateWindowObject() = 0;
  virtual VPrintJob* CreatePrintJob() = 0;
  virtual VIniFile* CreateIniFile(const char* path, const char* section) = 0;
  virtual int GetNumJoysticks() = 0;
  // Whether the key (a virtual-key code) is held now: for games steered with held keys that go
  // down without a key-down event (letters and digits send only their character and key-up).
  virtual bool IsKeyDown(int32_t /*virtualKey*/) const { return false; }

  // Lets every resource manager purge unreferenced resources while the bytes in use exceed the
  // limit; -1 stands for the cache limit.
  void PurgeResources(int64_t limit);

  VSoundManager* poSoundManager = nullptr;
  Timer* poTimer = nullptr;
  VWindow* poWindow = nullptr;
  VIniFile* poIniFile = nullptr;
  ResourceManager* poResourceManager = nullptr;
  StringManager* poStringManager = nullptr;
  List* poResourceManagers = nullptr;
  Random* poRandom = nullptr;

  // Debug switches of the settings file, read by OpenSettings: loose files are not looked for,
  // each opened archive is reported, every look-up step is reported (resource managers); dirty
  // rectangles are shown, blended pixels painted in marker colours (drawing).
  bool lookInPrfsOnly = false;
  bool listPrfsFound = true;
  bool listResources = false;
  bool showDirtyRects = false;
  bool showColoredAlpha = false;
};

// The one application object; set by start-up and never changed.
extern VApplication* pApp;
