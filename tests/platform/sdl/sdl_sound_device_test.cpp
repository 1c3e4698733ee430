/*
 * Runs a VSoundManager on the SDL sound device, once with a driver that does not exist and once
 * with SDL's disk driver, which writes the mixed samples to a file. The environment variables must
 * be set before the device is created, since SDL reads them when audio starts. The second test
 * plays a tone, lets the manager go, and then examines the file.
 */
#include "gexlib/platform/sdl/sdl_sound_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "gexlib/platform/VSoundManager.h"
#include "tests/platform/sound_fixtures.h"
#include "tests/support/program_folder.h"

namespace {

using soundtest::FakeSounds;

TEST(SdlSoundDeviceTest, WithoutAnAudioDriverTheProgramRunsSilently) {
  // Without a device, PlayWave and PlaySong answer -1, and no count may stay on the sound, or it
  // could not be freed.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  FakeSounds sounds;
  sounds.Add(kSoundTypeWav, 1, soundtest::ToneWav(200));
  VSoundManager manager(CreateSdlSoundDevice(), &sounds);
  EXPECT_FALSE(manager.HasDevice());
  EXPECT_EQ(manager.PlayWave(1, 5, false, 1, 1.0f, 0.5f, nullptr), -1);
  EXPECT_EQ(sounds.TotalCount(), 0);
  testsupport::WriteProgramFile("streams/3.wav", soundtest::ToneWav(200));
  EXPECT_EQ(manager.PlaySong(3, nullptr, 1, 1.0f, 0.5f), -1);
  manager.Update();
  manager.StopAllChannels();
  manager.StopAllSongs();
}

TEST(SdlSoundDeviceTest, TheDiskDriverReceivesTheMixedTone) {
  std::string output = testsupport::ProgramFolder() + "audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  FakeSounds sounds;
  constexpr int kToneMs = 300;
  constexpr double kFrequency = 441.0;
  sounds.Add(kSoundTypeWav, 1, soundtest::ToneWav(kToneMs, 22050, kFrequency));
  {
    VSoundManager manager(CreateSdlSoundDevice(), &sounds);
    ASSERT_TRUE(manager.HasDevice());
    int channel = manager.PlayWave(1, 5, false, 1, 1.0f, 0.5f, nullptr);
    ASSERT_GE(channel, 0);
    // The tone lasts 300 ms; the extra 500 leave time for the channel to finish and for silence to
    // follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(kToneMs + 500));
    EXPECT_FALSE(manager.IsChannelPlaying(channel));
  }
  // Read after the block has destroyed the manager, so nothing is still writing to the file.
  std::string bytes = testsupport::ReadFile(output);
  std::vector<int16_t> frames(bytes.size() / 2);
  std::memcpy(frames.data(), bytes.data(), frames.size() * 2);
  // A frame is two 16-bit samples, left then right, so frame f starts at index f * 2.
  size_t count = frames.size() / 2;
  size_t first = 0;
  while (first < count && frames[first * 2] == 0 && frames[first * 2 + 1] == 0) ++first;
  ASSERT_LT(first, count) << "nothing but silence was written";
  // 22050 * 300 / 1000 gives 6615 frames; the check below wants 2205 more, a tenth of a second of
  // output after the tone.
  size_t toneFrames = 22050 * kToneMs / 1000;
  ASSERT_GE(count, first + toneFrames + 2205) << "the device stopped too early";
  int crossings = soundtest::ZeroCrossings(frames, first, first + toneFrames, 0);
  // A sine crosses zero twice in each period: 441 Hz over 0.3 s is about 264 crossings, and 264 /
  // 2 / 0.3 gives 440.
  EXPECT_NEAR(crossings / 2.0 / (kToneMs / 1000.0), kFrequency, 5.0);
  EXPECT_EQ(soundtest::ZeroCrossings(frames, first, first + toneFrames, 1), crossings)
      << "both sides carry the centred tone";
  // Two frames of leeway are left at the tone's end, after which the left side must be exactly 0.
  for (size_t f = first + toneFrames + 2; f < count; ++f)
    ASSERT_EQ(frames[f * 2], 0) << "sound after the tone's end, frame " << f - first;
}

}  // namespace
