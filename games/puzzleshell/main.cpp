// The program's entry point.
#include "games/puzzleshell/puzzleshell.h"
#include "gexlib/platform/sdl/sdl_sound_device.h"
#include "gexlib/platform/sdl/sdl_startup.h"

// Both objects are locals that live until GameMain returns; the sound factory is set before it
// starts.
int main(int argc, char** argv) {
  SetSoundDeviceFactory(CreateSdlSoundDevice);
  ShellStartup startup(CreateShell);
  SdlStartupSystem system(argc, argv);
  return GameMain(startup, system);
}
