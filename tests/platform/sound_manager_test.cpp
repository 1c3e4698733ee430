/*
 * Drives a sound manager over a null device and in-memory resources, so playing time advances by
 * rendered frames and not by the clock. The fixture builds device and manager together; a test
 * starts effects or songs, then calls Play, which alternates rendering with Update. Results are
 * read back from the manager's channel and stream state, from the reference counts of the fake
 * resources and from the rendered samples. Effects come from those resources, while songs are
 * files that must be written under the streams folder before PlaySong is called.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>

#include "gexlib/platform/VSoundManager.h"
#include "tests/platform/sound_fixtures.h"
#include "tests/support/program_folder.h"

using soundtest::FakeSounds;
using soundtest::RecordingScript;
using soundtest::ToneWav;

namespace {

constexpr int kRate = 22050;

// Gives every test a fresh manager with sounds 1 to 40 and the short sound 100 ready. Calling Make
// again replaces device and manager but keeps the sounds and their reference counts.
class SoundManagerTest : public ::testing::Test {
 protected:
  void Make(SoundManagerSetup setup = SoundManagerSetup()) {
    auto device = std::make_unique<NullSoundDevice>(kRate);
    // The plain pointer has to be taken before the move, since the manager owns the device from
    // the next line on.
    device_ = device.get();
    manager_ = std::make_unique<VSoundManager>(std::move(device), &sounds_, setup);
  }
  void SetUp() override {
    // Sounds 1 to 40 last two seconds, so they play through every test that does not render.
    for (int n = 1; n <= 40; ++n) sounds_.Add(kSoundTypeWav, n, ToneWav(2000));
    // Short enough to reach its end within a few Play calls, for tests of ending, looping and
    // cueing.
    sounds_.Add(kSoundTypeWav, 100, ToneWav(100));
    Make();
  }
  // Renders `ms` milliseconds in device-sized pieces, polling the manager as the frame loop does.
  void Play(int ms) {
    // A piece is 22050 / 100 = 220 frames, slightly under 10 ms, so Play(300) renders 6600 frames
    // or about 299 ms. Times that are not multiples of 10 round up to a whole piece. The
    // tolerances of 20 ms in the tests absorb this drift.
    for (int done = 0; done < ms; done += 10) {
      device_->Render(kRate / 100);
      manager_->Update();
    }
  }
  // Plays a plain wave once at full volume and centre pan, without asking for its resource. The
  // result is the channel number, or -1 when the sound is refused.
  int PlayTone(int number, int priority) {
    return manager_->PlayWave(number, priority, false, 1, 1.0f, 0.5f, nullptr);
  }

  // Declared before manager_ and so destroyed after it, because the manager holds a pointer to it.
  FakeSounds sounds_;
  // Not owned: it points into the device held by manager_ and is valid as long as that manager
  // lives.
  NullSoundDevice* device_ = nullptr;
  std::unique_ptr<VSoundManager> manager_;
};

// Fills channels 1 to 15, optionally channel 0 as well, and then checks where one more sound goes.
// A newcomer needs at least the lowest priority in use to replace something.
TEST_F(SoundManagerTest, ChannelsAreAllocatedAndReplacedByPriority) {
  struct Case {
    const char* name;
    int channel0Priority;  // the priority the sound on channel 0 gets (-1: channel 0 left free)
    int othersPriority;    // channels 1 to 15
    int newPriority;
    int expected;
  } cases[] = {
      {"16 equal priorities: channel 0 is replaced", -1, 5, 5, 0},
      {"lower than every channel: dropped", 5, 10, 3, -1},
      {"equal to the lowest (channel 0): channel 0", 5, 10, 5, 0},
      {"higher than all: channel 0 first among equals", 10, 10, 11, 0},
  };
  for (const Case& c : cases) {
    Make();
    // Free channels are handed out from 1 upwards; channel 0 comes into play when these fifteen
    // are busy.
    for (int i = 1; i <= 15; ++i) ASSERT_EQ(PlayTone(i, c.othersPriority), i) << c.name;
    if (c.channel0Priority >= 0) {
      // An empty channel 0 competes as priority 5, so the priorities used here, 5 and 10, both get
      // it.
      ASSERT_EQ(PlayTone(16, c.channel0Priority), 0) << c.name;
    }
    // Priority 3 against 5 and 10 finds nothing it may replace and gives -1. Priority 11 against
    // sixteen tens could replace any of them and takes channel 0, the lowest number.
    EXPECT_EQ(PlayTone(17, c.newPriority), c.expected) << c.name;
    if (c.expected < 0) {
      EXPECT_EQ(sounds_.Count(17), 0) << c.name << ": a dropped sound keeps no reference";
      EXPECT_FALSE(manager_->IsSoundPlaying(17)) << c.name;
    }
    manager_->StopAllChannels();
  }
}

// The expectations build on each other, since every accepted sound changes the priorities that the
// next one meets.
TEST_F(SoundManagerTest, TiesReplaceTheLowestNumberedOfTheLowest) {
  // Channels 1-15 hold 8 except channels 4 and 9 at 6; channel 0 then takes 9.
  for (int i = 1; i <= 15; ++i) ASSERT_EQ(PlayTone(i, (i == 4 || i == 9) ? 6 : 8), i);
  ASSERT_EQ(PlayTone(16, 9), 0) << "an empty channel 0 counts as priority 5";
  // The lowest priority is 6, on channels 4 and 9. Priority 7 beats it, and the tie goes to the
  // lower number.
  EXPECT_EQ(PlayTone(17, 7), 4);
  EXPECT_EQ(PlayTone(18, 6), 9) << "channel 4 now holds 7, so 9 is the lowest";
  // The priorities are now 9 on channel 0, 7 on channel 4, 6 on channel 9 and 8 elsewhere. Five is
  // below all of them, so the sound is dropped.
  EXPECT_EQ(PlayTone(19, 5), -1);
  // The seventeenth of equal sounds replaces channel 0 again.
  Make();
  // Sounds 1 to 15 take the channels of their own number and sound 16 takes channel 0, which makes
  // 16 the one that the next sound pushes out.
  for (int i = 1; i <= 16; ++i) PlayTone(i, 5);
  EXPECT_EQ(PlayTone(17, 5), 0);
  EXPECT_EQ(sounds_.Count(16), 0) << "the replaced sound was released";
}

TEST_F(SoundManagerTest, FinishedChannelsAreFreeAgainAndNeverHandOutChannel0) {
  EXPECT_EQ(PlayTone(100, 5), 1);
  EXPECT_EQ(PlayTone(100, 5), 2) << "the same resource can play on two channels";
  // Twice the length of the sound, so both copies have ended and Update has seen it.
  Play(200);
  EXPECT_TRUE(manager_->IsChannelFree(1));
  // Channel 1 is reused although channel 0 has been empty throughout.
  EXPECT_EQ(PlayTone(1, 5), 1);
}

TEST_F(SoundManagerTest, EndOfASoundCuesItsScriptOnce) {
  RecordingScript script;
  int channel = PlayTone(100, 5);
  manager_->SetChannelScript(channel, &script);
  // Half of the 100 ms sound; the next Play carries it past its end.
  Play(50);
  EXPECT_EQ(script.cues, 0);
  Play(100);
  EXPECT_EQ(script.cues, 1);
  // Further polling of the ended channel must not cue again. The manager drops the script pointer
  // after the cue, as the last check shows.
  Play(100);
  EXPECT_EQ(script.cues, 1);
  EXPECT_EQ(manager_->GetChannelScript(channel), nullptr);
}

TEST_F(SoundManagerTest, ForgottenScriptsAreNotCued) {
  RecordingScript script;
  int channel = PlayTone(100, 5);
  manager_->SetChannelScript(channel, &script);
  // Detaches the script by its address while the sound is still playing, so that a script can go
  // away before its sound ends. The 200 ms that follow pass the sound's end, where an attached
  // script would have been cued.
  manager_->ClearAllSoundsDWordForSafety(&script);
  Play(200);
  EXPECT_EQ(script.cues, 0);
}

TEST_F(SoundManagerTest, LengthAndPositionAreInMilliseconds) {
  sounds_.Add(kSoundTypeWav, 200, ToneWav(750, 44100));  // converted to the device's rate
  int channel = PlayTone(200, 5);
  ASSERT_GE(channel, 0);
  // The 33075 source frames become about half as many at the device's 22050 Hz, but the length in
  // milliseconds must stay 750.
  EXPECT_NEAR(manager_->GetChannelLength(channel), 750, 20);
  EXPECT_NEAR(manager_->GetChannelPosition(channel), 0, 20);
  Play(300);
  EXPECT_NEAR(manager_->GetChannelPosition(channel), 300, 20);
  // 750 ms in total less the 300 ms played.
  EXPECT_NEAR(manager_->GetChannelRemaining(channel), 450, 20);
  manager_->PauseChannel(channel);
  EXPECT_TRUE(manager_->IsChannelPaused(channel));
  // Rendering goes on during the pause, so a position that wrongly followed the device would read
  // 500 here.
  Play(200);
  EXPECT_NEAR(manager_->GetChannelPosition(channel), 300, 20) << "a paused channel stands still";
  manager_->ResumeChannel(channel);
  Play(200);
  EXPECT_NEAR(manager_->GetChannelPosition(channel), 500, 20);
}

TEST_F(SoundManagerTest, LoopCountRepeatsTheSound) {
  // A count of 3 means three passes in total, 300 ms for this sound. At 250 ms the third pass is
  // under way, and at 350 ms the channel has finished.
  int channel = manager_->PlayWave(100, 5, false, 3, 1.0f, 0.5f, nullptr);
  Play(250);
  EXPECT_TRUE(manager_->IsChannelPlaying(channel)) << "third pass still playing";
  Play(100);
  EXPECT_FALSE(manager_->IsChannelPlaying(channel));
}

TEST_F(SoundManagerTest, StoppingAllChannelsReleasesEveryResource) {
  Resource* out = nullptr;
  // Twenty sounds meet sixteen channels. From 17 on each one replaces the sound on channel 0 at
  // equal priority, as does sound 21 below, and each replacement releases the old resource. That
  // is why 16 references remain and not 21.
  for (int i = 1; i <= 20; ++i) PlayTone(i, 5);
  manager_->PlayWave(21, 5, false, 1, 1.0f, 0.5f, &out);
  EXPECT_NE(out, nullptr);
  EXPECT_EQ(sounds_.TotalCount(), 16);
  manager_->StopAllChannels();
  EXPECT_EQ(sounds_.TotalCount(), 0);
  for (int c = 0; c < VSoundManager::kChannelCount; ++c) EXPECT_TRUE(manager_->IsChannelFree(c));
  EXPECT_EQ(manager_->GetPlayingResource(), nullptr);
}

TEST_F(SoundManagerTest, StopResourceStopsItsChannelOnly) {
  Resource* first = nullptr;
  Resource* second = nullptr;
  int a = manager_->PlayWave(1, 5, false, 1, 1.0f, 0.5f, &first);
  int b = manager_->PlayWave(2, 5, false, 1, 1.0f, 0.5f, &second);
  manager_->StopResource(first, true);
  EXPECT_TRUE(manager_->IsChannelFree(a));
  EXPECT_EQ(manager_->GetChannelOfResource(second), b);
  EXPECT_EQ(sounds_.Count(1), 0);
  // The second sound still plays and keeps its reference.
  EXPECT_EQ(sounds_.Count(2), 1);
}

TEST_F(SoundManagerTest, ReplayingACachedSoundConvertsItOnce) {
  PlayTone(1, 5);
  manager_->StopAllChannels();
  PlayTone(1, 5);
  PlayTone(1, 5);
  // Three plays, one before the stop and two overlapping after it, share a single converted copy.
  // It outlives the channels that used it and goes away when its resource is forgotten.
  EXPECT_EQ(manager_->CachedSoundCount(), 1u);
  manager_->StopAllChannels();
  // Acquire serves to get the handle of sound 1, which is the same address as in the earlier
  // plays.
  manager_->ForgetResource(sounds_.Acquire(kSoundTypeWav, 1));
  EXPECT_EQ(manager_->CachedSoundCount(), 0u);
}

TEST_F(SoundManagerTest, SoundSwitchOffRefusesNewSoundsButKeepsOpenSongs) {
  SoundManagerSetup off;
  off.soundOn = false;
  Make(off);
  EXPECT_EQ(PlayTone(1, 5), -1);
  EXPECT_EQ(sounds_.TotalCount(), 0);
  // The song file exists, so the -1 below comes from the switch and not from a missing file.
  testsupport::WriteProgramFile("streams/7.wav", ToneWav(500));
  EXPECT_EQ(manager_->PlaySong(7, nullptr, 1, 1.0f, 0.5f), -1);
}

TEST_F(SoundManagerTest, RefusalsOfPlayWave) {
  EXPECT_EQ(PlayTone(0, 5), -1) << "number 0";
  EXPECT_EQ(PlayTone(999, 5), -1) << "missing";
  // Empty bytes are described as a null data pointer with size 0. The lookup itself succeeds, so
  // the reference it took has to be given back.
  sounds_.Add(kSoundTypeWav, 300, "");
  EXPECT_EQ(PlayTone(300, 5), -1) << "no data";
  EXPECT_EQ(sounds_.Count(300), 0);
  // The third argument makes the manager look for the compressed type, and number 1 was added as a
  // plain wave.
  EXPECT_EQ(manager_->PlayWave(1, 5, true, 1, 1.0f, 0.5f, nullptr), -1) << "no 'WAZ ' 1";
  manager_->Deactivate();
  EXPECT_EQ(PlayTone(1, 5), -1) << "inactive";
  manager_->Activate();
  // Getting channel 1 also shows that none of the refusals above used up a channel.
  EXPECT_EQ(PlayTone(1, 5), 1);
}

// Damages a good image in one place per case and checks that the failure leaves neither a
// reference nor an occupied channel. The byte offsets are those of the header written by PcmWav.
TEST_F(SoundManagerTest, BadSoundDataAnswersMinusOneAndLeavesNoBusyChannel) {
  std::string good = ToneWav(100);
  std::string wrongChunk = good;
  // Low byte of the format chunk's size, normally 16. With 40 the chunk would run from byte 20 to
  // byte 60, over the data header and into the samples at 44.
  wrongChunk[16] = 40;  // the format chunk claims to run into the samples
  std::string wrongRiffSize = good;
  // Highest byte of the RIFF size, which adds 268,435,456 to the size claimed for a file of 4454
  // bytes.
  wrongRiffSize[7] = 0x10;
  std::string zeroChannels = good;
  // Low byte of the channel count, turning 1 into 0.
  zeroChannels[22] = 0;
  std::string unknownCodec = good;
  unknownCodec[20] = '\x39';  // format tag 0x3039
  unknownCodec[21] = '\x30';
  std::string randomBytes;
  uint32_t seed = 12345;
  for (int i = 0; i < 4096; ++i) {
    // A fixed seed and wrapping unsigned arithmetic give the same bytes on every run. The top byte
    // is used because the low bits of such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    randomBytes.push_back(static_cast<char>(seed >> 24));
  }
  struct Case {
    const char* name;
    uint32_t type;
    std::string bytes;
  } cases[] = {
      {"header only", kSoundTypeWav, good.substr(0, 44)},
      {"cut in its samples", kSoundTypeWav, good.substr(0, good.size() / 2)},
      {"wrong chunk size", kSoundTypeWav, wrongChunk},
      {"wrong RIFF size", kSoundTypeWav, wrongRiffSize},
      {"empty", kSoundTypeWav, std::string()},
      {"truncated header", kSoundTypeWav, good.substr(0, 30)},
      {"zero channels", kSoundTypeWav, zeroChannels},
      {"unknown codec", kSoundTypeWav, unknownCodec},
      {"not a sound", kSoundTypeWav, "just some text that is not a wave file at all"},
      {"random MP3", kSoundTypeMp3, randomBytes},
      {"one byte", kSoundTypeWaz, "R"},
  };
  int number = 500;
  for (const Case& c : cases) {
    // Each case gets a number of its own, from 501 up, so no case can meet a result kept from
    // another.
    sounds_.Add(c.type, ++number, c.bytes);
    int channel = c.type == kSoundTypeMp3 ? manager_->PlayMP3(number, 5, 1, 1.0f, 0.5f, nullptr)
                                          : manager_->PlayWave(number, 5, c.type == kSoundTypeWaz,
                                                               1, 1.0f, 0.5f, nullptr);
    EXPECT_EQ(channel, -1) << c.name;
    EXPECT_EQ(sounds_.Count(number), 0) << c.name;
    // All channels are checked, since a failed start could have marked a different one than the
    // channel it would have returned.
    for (int ch = 0; ch < VSoundManager::kChannelCount; ++ch)
      EXPECT_TRUE(manager_->IsChannelFree(ch)) << c.name << " channel " << ch;
  }
  // The undamaged image must play, or the refusals above would prove nothing about the damage.
  // Channel 1 shows that nothing was left occupied.
  sounds_.Add(kSoundTypeWav, 600, good);
  EXPECT_EQ(PlayTone(600, 5), 1) << "the sound these were made from plays";
}

TEST_F(SoundManagerTest, CompressedWavesPlay) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM;
  std::string path = testsupport::ProgramFolder() + "adpcm.wav";
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<int16_t> tone = soundtest::Tone(440.0, 400, kRate);
  // The count is in single samples, which equals frames because the file is mono.
  sf_write_short(file, tone.data(), static_cast<sf_count_t>(tone.size()));
  // Closing finishes the header and the last block, so it has to come before the file is read
  // back.
  sf_close(file);
  sounds_.Add(kSoundTypeWaz, 700, testsupport::ReadFile(path));
  int channel = manager_->PlayWave(700, 5, true, 1, 1.0f, 0.5f, nullptr);
  ASSERT_GE(channel, 0);
  // ADPCM is stored in whole blocks, so the decoded length can differ a little from the 400 ms put
  // in.
  EXPECT_NEAR(manager_->GetChannelLength(channel), 400, 20);
}

// An MP3 file made by libsndfile's own encoder.
std::string WriteMp3(const std::string& relativePath, int milliseconds) {
  // Writing an empty file first gives the full path, and libsndfile then overwrites that file.
  std::string path = testsupport::WriteProgramFile(relativePath, "");
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // An empty path tells the caller that the encoder could not be opened, so a test can stop with a
  // clear message.
  if (!file) return std::string();
  std::vector<int16_t> tone = soundtest::Tone(440.0, milliseconds, kRate);
  sf_write_short(file, tone.data(), static_cast<sf_count_t>(tone.size()));
  sf_close(file);
  return path;
}

TEST_F(SoundManagerTest, Mp3EffectsAndSongsPlay) {
  std::string effect = WriteMp3("made/effect.mp3", 600);
  ASSERT_FALSE(effect.empty()) << "libsndfile cannot encode MP3 here";
  sounds_.Add(kSoundTypeMp3, 800, testsupport::ReadFile(effect));
  int channel = manager_->PlayMP3(800, 5, 1, 1.0f, 0.5f, nullptr);
  ASSERT_GE(channel, 0);
  // The encoder adds a little padding of its own.
  EXPECT_NEAR(manager_->GetChannelLength(channel), 600, 80);
  manager_->StopAllChannels();
  ASSERT_FALSE(WriteMp3("streams/900.mp3", 1500).empty());
  int slot = manager_->PlaySong(900, nullptr, 1, 1.0f, 0.5f);
  ASSERT_GE(slot, 0) << "the .mp3 is taken when there is no .wav";
  // Makes frame 0 of the rendered output the start of the song, which the frame range below
  // depends on.
  device_->ClearRendered();
  Play(500);
  EXPECT_NEAR(manager_->GetStreamPosition(slot), 500, 20);
  // Frames 2205 to 8820 are 0.3 s of sound, taken after the first 100 ms to stay clear of the
  // encoder's padding. At 440 Hz they hold about 264 crossings, and 264 / 2 / 0.3 gives 440 again.
  int crossings = soundtest::ZeroCrossings(device_->Rendered(), 2205, 8820, 0);
  EXPECT_NEAR(crossings / 2.0 / 0.3, 440.0, 10.0);
}

// Follows one effect and one song through loss and return of activation. The effect ends for good,
// with its script cued and its resource released, while the song keeps its place.
TEST_F(SoundManagerTest, DeactivateStopsEffectsAndPausesMusicActivateResumesMusicOnly) {
  testsupport::WriteProgramFile("streams/7.wav", ToneWav(3000));
  RecordingScript script;
  int channel = PlayTone(1, 5);
  manager_->SetChannelScript(channel, &script);
  int slot = manager_->PlaySong(7, nullptr, 1, 1.0f, 0.5f);
  ASSERT_GE(slot, 0);
  Play(100);
  // What the window does when the application loses activation.
  manager_->Deactivate();
  manager_->PauseAllSongs();
  EXPECT_TRUE(manager_->IsChannelFree(channel));
  EXPECT_EQ(script.cues, 1) << "a stopped sound cues its script";
  EXPECT_EQ(sounds_.TotalCount(), 0);
  EXPECT_TRUE(manager_->IsStreamPaused(slot));
  int position = manager_->GetStreamPosition(slot);
  // Drops the 100 ms rendered before the pause, so that the check for silence covers the paused
  // time alone.
  device_->ClearRendered();
  Play(200);
  EXPECT_EQ(manager_->GetStreamPosition(slot), position);
  for (int16_t s : device_->Rendered()) ASSERT_EQ(s, 0);
  manager_->Activate();
  manager_->ResumeAllSongs();
  EXPECT_TRUE(manager_->IsSongPlaying(7));
  EXPECT_FALSE(manager_->IsChannelPlaying(channel)) << "effects do not come back";
  Play(200);
  // The song continues from where it was paused: the 200 ms rendered in between do not count.
  EXPECT_NEAR(manager_->GetStreamPosition(slot), position + 200, 20);
}

TEST_F(SoundManagerTest, SongsStreamFromTheSongFolder) {
  testsupport::WriteProgramFile("Streams/12.WAV", ToneWav(400));
  // If this file were chosen, its text could not be decoded and PlaySong(13) would fail instead of
  // returning slot 1.
  testsupport::WriteProgramFile("Streams/13.mp3", "not used: the wav comes first");
  testsupport::WriteProgramFile("Streams/13.wav", ToneWav(300));
  int slot = manager_->PlaySong(12, nullptr, 1, 0.5f, 0.5f);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(manager_->FindStreamOfSong(12), 0);
  EXPECT_NEAR(manager_->GetStreamLength(slot), 400, 20);
  EXPECT_FLOAT_EQ(manager_->GetStreamVolume(slot), 0.5f);
  EXPECT_EQ(manager_->PlaySong(13, nullptr, 1, 1.0f, 0.5f), 1);
  // Songs 12 and 13 play together here, and the answer is the one in the lower slot.
  EXPECT_EQ(manager_->GetPlayingSong(), 12);
  Play(200);
  EXPECT_NEAR(manager_->GetStreamPosition(slot), 200, 20);
  // 500 ms in total, past the end of both songs, so slot 0 is free to be found again.
  Play(300);
  EXPECT_FALSE(manager_->IsSongPlaying(12));
  EXPECT_TRUE(manager_->IsStreamFree(slot));
  EXPECT_EQ(manager_->FindFreeStream(), 0);
}

TEST_F(SoundManagerTest, ALongSongIsDecodedAheadInPieces) {
  testsupport::WriteProgramFile("streams/20.wav", ToneWav(10000));
  int slot = manager_->PlaySong(20, nullptr, 1, 1.0f, 0.5f);
  ASSERT_GE(slot, 0);
  device_->ClearRendered();
  Play(6000);
  // No gap: every 10 ms piece of the rendered output carries the tone.
  const std::vector<int16_t>& out = device_->Rendered();
  // A piece of 220 frames holds about 8.8 crossings of a 440 Hz tone. Requiring more than 4 allows
  // for where the piece begins, yet a piece that is silent for over half its length fails.
  for (size_t f = 0; f + 220 < out.size() / 2; f += 220)
    ASSERT_GT(soundtest::ZeroCrossings(out, f, f + 220, 0), 4) << "silent at frame " << f;
  // 600 pieces of 220 frames are 132,000 frames or 5986 ms, which is still within the tolerance.
  EXPECT_NEAR(manager_->GetStreamPosition(slot), 6000, 20);
}

TEST_F(SoundManagerTest, LoopedSongsPlayTheirPassesAndStreamsEnd) {
  testsupport::WriteProgramFile("streams/21.wav", ToneWav(200));
  // Two passes of 200 ms end at 400 ms, between the checks at 300 ms and 500 ms.
  int slot = manager_->PlaySong(21, nullptr, 2, 1.0f, 0.5f);
  Play(300);
  EXPECT_TRUE(manager_->IsStreamPlaying(slot));
  Play(200);
  EXPECT_FALSE(manager_->IsStreamPlaying(slot));
}

TEST_F(SoundManagerTest, MissingSongsFreeTheirSlot) {
  EXPECT_EQ(manager_->PlaySong(404, nullptr, 1, 1.0f, 0.5f), -1);
  EXPECT_EQ(manager_->FindStreamOfSong(404), -1);
  // Medley lists end with -1. Neither song has a file.
  const int32_t medley[] = {405, 406, -1};
  int slot = manager_->PlaySong(400, medley, 0, 1.0f, 0.5f);
  ASSERT_EQ(slot, 0);
  EXPECT_FALSE(manager_->IsStreamFree(slot)) << "a medley holds its slot until its first segment";
  // PlaySong accepts the medley without opening its songs. This Update looks for a first segment,
  // finds none and gives the slot back.
  manager_->Update();
  EXPECT_TRUE(manager_->IsStreamFree(slot));
  EXPECT_EQ(manager_->FindStreamOfSong(400), -1);
  EXPECT_EQ(manager_->FindFreeStream(), 0);
}

TEST_F(SoundManagerTest, BadSongFilesAnswerMinusOneAndLeaveTheirSlotFree) {
  std::string good = ToneWav(300);
  // The same header byte as for effects: the low byte of the channel count.
  std::string zeroChannels = good;
  zeroChannels[22] = 0;
  std::string random;
  uint32_t seed = 99;
  for (int i = 0; i < 8192; ++i) {
    seed = seed * 1103515245u + 12345u;
    random.push_back(static_cast<char>(seed >> 24));
  }
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"empty", "61.wav", ""},
      {"header only", "62.wav", good.substr(0, 44)},
      {"cut in its samples", "63.wav", good.substr(0, good.size() / 2)},
      {"zero channels", "64.wav", zeroChannels},
      {"random MP3", "65.mp3", random},
      {"text", "66.mp3", "ID3 but nothing else"},
  };
  // Raised before each use, so it runs from 61 in step with the file names. The table must keep
  // that order.
  int32_t song = 60;
  for (const Case& c : cases) {
    testsupport::WriteProgramFile(std::string("streams/") + c.file, c.bytes);
    EXPECT_EQ(manager_->PlaySong(++song, nullptr, 1, 1.0f, 0.5f), -1) << c.name;
    EXPECT_EQ(manager_->FindStreamOfSong(song), -1) << c.name;
    EXPECT_EQ(manager_->FindFreeStream(), 0) << c.name;
    // Rendering and polling after each failure would bring out anything half open that the failed
    // song had left behind.
    Play(20);
  }
}

TEST_F(SoundManagerTest, AOneSongMedleyReplaysItsSong) {
  testsupport::WriteProgramFile("streams/31.wav", ToneWav(100));
  const int32_t medley[] = {31, -1};
  int slot = manager_->PlaySong(30, medley, 0, 1.0f, 0.5f);
  ASSERT_GE(slot, 0);
  int starts = 0;
  bool wasPlaying = false;
  for (int i = 0; i < 60; ++i) {
    Play(10);
    bool playing = manager_->IsStreamPlaying(slot);
    // Counts changes from not playing to playing, one per replay. In 600 ms a 100 ms song could
    // start about six times, so asking for four leaves room for pauses between segments.
    if (playing && !wasPlaying) ++starts;
    wasPlaying = playing;
  }
  EXPECT_GE(starts, 4);
  // The slot is listed under the medley's number 30, not under its member 31, and StopSong takes
  // the same number.
  EXPECT_EQ(manager_->FindStreamOfSong(30), slot);
  manager_->StopSong(30);
  EXPECT_TRUE(manager_->IsStreamFree(slot));
}

int gRandomCalls = 0;
int gRandomSeed = 0;
// Steps through 0 to n - 1 in turn from the seed, so every run shuffles in the same way. The n
// passed in must be positive.
int CountingRandom(int n) {
  return (gRandomSeed + gRandomCalls++) % n;
}
// Each shuffle makes 200 draws; this one swaps the first and last songs and nothing else, so every
// new pass would start with the song that just ended.
int LastToFrontRandom(int n) {
  // With n = 4, calls 0 and 1 return 0 and 3 and the next 198 return 0; call 200 starts the
  // pattern again. The first pair of draws names the two ends, the other pairs name the same place
  // twice.
  return gRandomCalls++ % 200 == 1 ? n - 1 : 0;
}

// Records the order in which a four-song medley plays over three passes. Each pass must hold every
// song once, and a pass must not open with the song that closed the one before.
TEST_F(SoundManagerTest, MedleysPlayEverySongPerPassAndNeverRepeatAcrossPasses) {
  struct Case {
    int (*random)(int);
    int seed;
  } cases[] = {
      {CountingRandom, 0}, {CountingRandom, 1}, {CountingRandom, 2}, {LastToFrontRandom, 0}};
  for (const Case& c : cases) {
    int seed = c.seed;
    // The call count is reset before the manager is made, so that each case starts its random
    // sequence from the beginning.
    gRandomCalls = 0;
    gRandomSeed = c.seed;
    SoundManagerSetup setup;
    setup.randomInt = c.random;
    Make(setup);
    // Each member has a length of its own, so the segment playing tells which song it is.
    for (int n = 41; n <= 44; ++n)
      testsupport::WriteProgramFile("streams/" + std::to_string(n) + ".wav",
                                    ToneWav(60 + 20 * (n - 41)));
    const int32_t medley[] = {41, 42, 43, 44, -1};
    ASSERT_GE(manager_->PlaySong(40, medley, 0, 1.0f, 0.5f), 0);
    std::vector<int> segments;
    int lastPosition = -1;
    bool wasPlaying = false;
    // Twelve segments last 3 * 360 ms = 1080 ms, so 500 steps of 10 ms are ample, and the limit
    // ends the loop if the medley stalls.
    for (int i = 0; i < 500 && segments.size() < 12; ++i) {
      Play(10);
      bool playing = manager_->IsStreamPlaying(0);
      int position = manager_->GetStreamPosition(0);
      // A new segment shows as a start after silence or, when one follows another between two
      // polls, as a position that jumped back. Its length gives the song: 60, 80, 100 and 120 ms
      // stand for 41 to 44. Adding 5 before the division corrects a length that is slightly short,
      // so 79 ms gives 24 / 20 = 1 and song 42.
      if (playing && (!wasPlaying || position < lastPosition))
        segments.push_back(41 + (manager_->GetStreamLength(0) - 60 + 5) / 20);
      wasPlaying = playing;
      lastPosition = position;
    }
    // Has to stop the test on failure, because the code below indexes all twelve entries.
    ASSERT_EQ(segments.size(), 12u) << "seed " << seed;
    for (int pass = 0; pass < 3; ++pass) {
      std::vector<int> order(segments.begin() + pass * 4, segments.begin() + pass * 4 + 4);
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, (std::vector<int>{41, 42, 43, 44})) << "seed " << seed << " pass " << pass;
      if (pass > 0) {
        // Compares the first song of a pass with the last of the previous one, for example entries
        // 4 and 3.
        EXPECT_NE(segments[pass * 4], segments[pass * 4 - 1])
            << "seed " << seed << " pass " << pass;
      }
    }
  }
}

TEST_F(SoundManagerTest, MedleyListsAreBoundedAndEmptyMedleysPlayNothing) {
  const int32_t empty[] = {-1};
  // A list with nothing before its -1 is refused at once, unlike a list of missing songs, which
  // holds its slot until Update.
  EXPECT_EQ(manager_->PlaySong(50, empty, 0, 1.0f, 0.5f), -1);
  EXPECT_EQ(manager_->FindFreeStream(), 0);
  // Thirty songs: only the first nineteen (40 ms each) belong to the medley.
  std::vector<int32_t> list;
  for (int i = 0; i < 30; ++i) {
    list.push_back(51 + i);
    testsupport::WriteProgramFile("streams/" + std::to_string(51 + i) + ".wav",
                                  ToneWav(i < 19 ? 40 : 200));
  }
  list.push_back(-1);
  int slot = manager_->PlaySong(50, list.data(), 0, 1.0f, 0.5f);
  ASSERT_EQ(slot, 0);
  // Two seconds against 760 ms for nineteen songs of 40 ms, so the medley has time to run past its
  // limit. A song beyond it would show up by its length of 200 ms.
  for (int i = 0; i < 200; ++i) {
    Play(10);
    if (manager_->IsStreamPlaying(slot)) {
      ASSERT_NEAR(manager_->GetStreamLength(slot), 40, 5) << "a song past the nineteenth played";
    }
  }
}

TEST_F(SoundManagerTest, OutOfRangeNumbersAnswerNothing) {
  EXPECT_FALSE(manager_->IsChannelFree(16));
  EXPECT_FALSE(manager_->IsChannelPlaying(-1));
  EXPECT_EQ(manager_->GetChannelLength(99), 0);
  // The calls without an expectation pass by returning normally: an unknown channel or stream
  // number must be ignored.
  manager_->StopChannel(16, true);
  EXPECT_FALSE(manager_->IsStreamPlaying(3));
  EXPECT_EQ(manager_->GetStreamLength(-1), 0);
  manager_->CloseStream(3);
}

// In this mode a new effect cuts off the previous one whatever its priority, and songs are
// accepted but stay silent.
TEST_F(SoundManagerTest, WaveOutModePlaysOneSoundAtATimeAndNoMusic) {
  SoundManagerSetup setup;
  setup.useWaveOut = true;
  Make(setup);
  EXPECT_EQ(PlayTone(1, 5), 0);
  EXPECT_EQ(PlayTone(2, 5), 0);
  EXPECT_EQ(sounds_.Count(1), 0) << "the second sound cut the first";
  EXPECT_EQ(sounds_.Count(2), 1);
  // The wave does not occupy a mixer channel, so channel 0 reads as free although sound 2 still
  // holds its reference.
  EXPECT_TRUE(manager_->IsChannelFree(0));
  testsupport::WriteProgramFile("streams/7.wav", ToneWav(500));
  EXPECT_EQ(manager_->PlaySong(7, nullptr, 1, 1.0f, 0.5f), 0);
  EXPECT_FALSE(manager_->IsSongPlaying(7));
  device_->ClearRendered();
  device_->Render(2205);
  // 2205 frames are 100 ms, in which a 440 Hz tone crosses zero about 88 times.
  EXPECT_GT(soundtest::ZeroCrossings(device_->Rendered(), 0, 2205, 0), 50) << "the wave plays";
  manager_->StopAllChannels();
  EXPECT_EQ(sounds_.TotalCount(), 0);
}

TEST_F(SoundManagerTest, WithoutADeviceEverythingIsSilentAndRefused) {
  // The manager is replaced without Make, so device_ is not updated and Play must not be used in
  // this test.
  manager_ =
      std::make_unique<VSoundManager>(std::make_unique<NullSoundDevice>(kRate, false), &sounds_);
  EXPECT_FALSE(manager_->HasDevice());
  EXPECT_EQ(PlayTone(1, 5), -1);
  EXPECT_EQ(sounds_.TotalCount(), 0);
  testsupport::WriteProgramFile("streams/7.wav", ToneWav(500));
  EXPECT_EQ(manager_->PlaySong(7, nullptr, 1, 1.0f, 0.5f), -1);
  // Polling has to work without a device too, since the frame loop does not ask first.
  manager_->Update();
  EXPECT_EQ(manager_->FindFreeStream(), 0);
}

}  // namespace
