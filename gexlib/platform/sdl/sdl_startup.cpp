#include "gexlib/platform/sdl/sdl_startup.h"

#include <SDL.h>

#include <cstring>

#include "gexlib/platform/crashguard.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/memory.h"
#include "gexlib/platform/sdl/sdl_application.h"

SdlStartupSystem::SdlStartupSystem(int argc, char** argv) : argc_(argc), argv_(argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] && std::strcmp(argv[i], "--debug") == 0) SetDebugOutputToTerminal(true);
}

VApplication* SdlStartupSystem::CreateApplication() {
  return new Application();
}

// Starting SDL's audio only to count its devices costs from a few to over a hundred milliseconds
// before the window can appear (a sound server to reach, ALSA's configuration to read, a hot-plug
// thread to start and stop), and the sound manager opens the device a moment later anyway and
// copes with none. So a running audio subsystem is asked, and otherwise an output is taken to be
// there when this SDL has an audio driver at all.
int SdlStartupSystem::CountAudioOutputDevices() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return SDL_GetNumAudioDrivers() > 0 ? 1 : 0;
  int count = SDL_GetNumAudioDevices(0);
  // Drivers that cannot list their devices answer -1; the default device still plays.
  return count < 0 ? 1 : count;
}

bool SdlStartupSystem::GetDesktopMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  *width = mode.w;
  *height = mode.h;
  *bitsPerPixel = SDL_BITSPERPIXEL(mode.format);
  return true;
}

void SdlStartupSystem::ReportMemory() {
  WriteMemoryReport();
}

void SdlStartupSystem::InstallCrashGuard() {
  ::InstallCrashGuard(argc_, argv_);
}
