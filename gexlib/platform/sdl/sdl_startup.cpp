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

int SdlStartupSystem::CountAudioOutputDevices() {
  bool started = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (started && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  int count = SDL_GetNumAudioDevices(0);
  // Drivers that cannot list their devices answer -1; the default device still plays.
  if (count < 0) count = SDL_GetCurrentAudioDriver() ? 1 : 0;
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return count;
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
