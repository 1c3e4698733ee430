// A stand-in application for tests that need only pApp and its random generator.
#pragma once

#include "gexlib/platform/application.h"
#include "gexlib/platform/random.h"

namespace {

// An application with no window, print job or settings file, made the process's `pApp` for as
// long as it lives; it owns a Random seeded as asked.
class StubApplication : public VApplication {
 public:
  explicit StubApplication(uint32_t seed) : previous_(pApp) {
    poRandom = new Random(seed);
    pApp = this;
  }
  ~StubApplication() override {
    delete poRandom;
    poRandom = nullptr;
    pApp = previous_;
  }
  VWindow* CreateWindowObject() override { return nullptr; }
  VPrintJob* CreatePrintJob() override { return nullptr; }
  VIniFile* CreateIniFile(const char*, const char*) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }

 private:
  VApplication* previous_;
};

}  // namespace
