// Start-up's questions to the machine, answered through SDL: application, audio outputs, desktop.
#pragma once

#include "gexlib/platform/startup.h"

// Start-up's questions answered through SDL: the application, the audio outputs and the desktop.
class SdlStartupSystem : public StartupSystem {
 public:
  // "--debug" on the command line sends the debug output to the terminal as well.
  SdlStartupSystem(int argc, char** argv);
  VApplication* CreateApplication() override;
  int CountAudioOutputDevices() override;
  bool GetDesktopMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) override;
  void ReportMemory() override;
  void InstallCrashGuard() override;

 private:
  int argc_;
  char** argv_;
};
