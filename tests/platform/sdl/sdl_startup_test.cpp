#include "gexlib/platform/sdl/sdl_startup.h"

#include <SDL.h>
#include <gtest/gtest.h>

// The start-up check runs before the window: it must not start an audio driver, which can take
// a tenth of a second, only to count outputs the sound manager opens moments later.
TEST(SdlStartupSystemTest, CountingAudioOutputsStartsNoAudioDriver) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  SdlStartupSystem system(0, nullptr);
  EXPECT_EQ(system.CountAudioOutputDevices(), SDL_GetNumAudioDrivers() > 0 ? 1 : 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  SDL_Quit();
}
