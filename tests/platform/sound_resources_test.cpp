/*
 * Plays loose sound files through the real resource manager and checks that every channel holds
 * one reference while it plays and none after it stops.
 */
#include "gexlib/platform/sound_resources.h"

#include <gtest/gtest.h>

#include "gexlib/platform/resman.h"
#include "tests/platform/sound_fixtures.h"
#include "tests/support/program_folder.h"

namespace {

class SoundResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder list is shared beyond this fixture, so it is cleared both before and after each
    // test.
    ClearLooseFileFolders();
    for (int n = 1; n <= 3; ++n)
      testsupport::WriteProgramFile("sounds/" + std::to_string(n) + ".WAV",
                                    soundtest::ToneWav(500 + 100 * n));
    // Begins like a wave file but cannot be decoded, so it is found and then refused.
    testsupport::WriteProgramFile("sounds/9.WAV", "RIFF....WAVEnot really");
    AddLooseFileFolder("sounds");
  }
  void TearDown() override { ClearLooseFileFolders(); }
};

TEST_F(SoundResourcesTest, ChannelsHoldOneReferenceUntilTheyStop) {
  // Declared before the sound manager, which uses it and must be destroyed first.
  ResourceManager resources;
  VSoundManager manager(std::make_unique<NullSoundDevice>(), &resources);
  Resource* played[3] = {};
  for (int n = 1; n <= 3; ++n) {
    int channel = manager.PlayWave(n, 5, false, 1, 1.0f, 0.5f, &played[n - 1]);
    ASSERT_EQ(channel, n);
    EXPECT_EQ(resources.GetCount(played[n - 1]), 1);
    EXPECT_NEAR(manager.GetChannelLength(channel), 500 + 100 * n, 20);
  }
  EXPECT_EQ(manager.GetChannelOfSound(2), 2);
  // Missing and undecodable sounds keep no reference either.
  Resource* missing = reinterpret_cast<Resource*>(1);
  // The pointer starts as a non-null dummy, so the next check proves that a failed call sets it to
  // null.
  EXPECT_EQ(manager.PlayWave(8, 5, false, 1, 1.0f, 0.5f, &missing), -1);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(manager.PlayWave(9, 5, false, 1, 1.0f, 0.5f, nullptr), -1);
  manager.StopAllChannels();
  for (Resource* resource : played) EXPECT_EQ(resources.GetCount(resource), 0);
  for (int n = 8; n <= 9; ++n) {
    Resource* again = resources.Acquire(kSoundTypeWav, n);
    // This Acquire adds one reference itself, so a count of exactly 1 means the refused plays left
    // none behind.
    EXPECT_EQ(resources.GetCount(again), 1) << n;
    resources.Release(again);
  }
  // A purged and reloaded sound plays again.
  resources.Purge(0);
  EXPECT_EQ(manager.PlayWave(1, 5, false, 1, 1.0f, 0.5f, nullptr), 1);
  // Sound 1 was written with 500 + 100 ms, and the reloaded data must give that length again.
  EXPECT_NEAR(manager.GetChannelLength(1), 600, 20);
  manager.StopAllChannels();
}

}  // namespace
