#pragma once

#include "gexlib/platform/startup.h"

// Start-up's questions answered through SDL: the application, the audio outputs and the desktop.
class SdlStartupSystem : public StartupSystem {
 public:
  VApplication* CreateApplication() override;
  int CountAudioOutputDevices() override;
  bool GetDesktopMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) override;
};
