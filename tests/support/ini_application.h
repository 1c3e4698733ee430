// A test application whose settings files are real ini files on disk.
#pragma once

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/application.h"

namespace testsupport {

// The portable half of the application whose settings files are real ini files, with no window,
// print job or joystick behind it: for tests of what the application reads from its settings.
class IniApplication : public VApplication {
 public:
  VWindow* CreateWindowObject() override { return nullptr; }
  VPrintJob* CreatePrintJob() override { return nullptr; }
  VIniFile* CreateIniFile(const char* path, const char* section) override {
    return new IniFile(path, section);
  }
  int GetNumJoysticks() override { return 0; }
};

}  // namespace testsupport
