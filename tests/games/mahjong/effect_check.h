// The check every sound of the mahjong games passes: in the main archive, short, at the effects'
// level (peaks at -3 dBFS), starting and ending at rest.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/sound_decoder.h"

namespace mahjongtest {

inline void ExpectCleanEffects(std::initializer_list<int32_t> sounds) {
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  {
    ResourceManager manager;
    for (int32_t sound : sounds) {
      Resource* wave = manager.Acquire(RESOURCE_TYPE_WAV, sound);
      ASSERT_NE(wave, nullptr) << sound;
      ASSERT_NE(wave->GetData(), nullptr) << sound << ": run the data build (make build) first";
      SoundBuffer buffer;
      ASSERT_TRUE(DecodeSound(wave->GetData(), std::size_t(wave->GetSize()), 44100, &buffer))
          << sound;
      int peak = 0;
      for (int16_t sample : buffer.samples) peak = std::max(peak, std::abs(int(sample)));
      EXPECT_NEAR(20 * std::log10(peak / 32768.0), -3.0, 0.2) << sound;
      EXPECT_LT(buffer.frames, 2u * 44100u) << sound;
      EXPECT_LT(std::abs(int(buffer.samples.front())), 64) << sound;
      EXPECT_LT(std::abs(int(buffer.samples.back())), 330) << sound;
      manager.Release(wave);
    }
  }
  ClearArchiveNames();
  ClearArchiveFolders();
}

}  // namespace mahjongtest
