// The headless application that tests, benchmarks, fuzz targets and developer tools run on.
#pragma once

#include <set>

#include "gexlib/platform/application.h"
#include "gexlib/platform/null_window.h"

// The application with nothing behind it: its window is the null window (it keeps its last frame),
// and it makes no print job or settings file and has no joysticks. Headless tests, benchmarks,
// fuzz targets and developer tools run the engine on it.
class NullApplication : public VApplication {
 public:
  VWindow* CreateWindowObject() override { return new NullWindow(); }
  VPrintJob* CreatePrintJob() override { return nullptr; }
  VIniFile* CreateIniFile(const char*, const char*) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
  // The keys a test holds down.
  bool IsKeyDown(int32_t virtualKey) const override { return heldKeys.count(virtualKey) != 0; }

  std::set<int32_t> heldKeys;
};
