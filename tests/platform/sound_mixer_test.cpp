/*
 * Tests the mixer, the decoder, the resampler and the ring buffer directly, without a manager or
 * device. The mixer is fed buffers of one constant value, so each output sample follows from
 * volume, pan and loop count alone. The decoder gets generated WAV images, and the pitch and
 * length of its output are measured. Resampler and ring are checked for continuity: data passed in
 * pieces must come out complete and in order.
 */
#include "gexlib/platform/sound_mixer.h"

#include <gtest/gtest.h>

#include "gexlib/platform/sound_decoder.h"
#include "tests/platform/sound_fixtures.h"

namespace {

// Builds interleaved stereo, left sample first. The frame count is set separately and must stay
// half the number of samples.
SoundBuffer Constant(int16_t left, int16_t right, uint32_t frames) {
  SoundBuffer buffer;
  for (uint32_t f = 0; f < frames; ++f) {
    buffer.samples.push_back(left);
    buffer.samples.push_back(right);
  }
  buffer.frames = frames;
  return buffer;
}

TEST(SoundMixerTest, VolumePanAndSaturation) {
  // Opposite signs tell the two sides apart and reach both limits: two voices add up to 40000 and
  // -40000, which must clip to 32767 and -32768 and not wrap around.
  SoundBuffer loud = Constant(20000, -20000, 64);
  struct Case {
    const char* name;
    int voices;
    float volume, pan;
    int16_t left, right;
  } cases[] = {
      {"centre, full volume", 1, 1.0f, 0.5f, 20000, -20000},
      {"half volume", 1, 0.5f, 0.5f, 10000, -10000},
      {"hard left", 1, 1.0f, 0.0f, 20000, 0},
      {"hard right", 1, 1.0f, 1.0f, 0, -20000},
      {"two voices saturate", 2, 1.0f, 0.5f, 32767, -32768},
  };
  for (const Case& c : cases) {
    SoundMixer mixer(22050);
    for (int v = 0; v < c.voices; ++v) mixer.StartChannel(v, &loud, 1, c.volume, c.pan);
    int16_t out[32 * 2];
    mixer.Mix(out, 32);
    EXPECT_EQ(out[0], c.left) << c.name;
    EXPECT_EQ(out[1], c.right) << c.name;
    // Index 62 is the left sample of frame 31, the last one mixed, so the level must hold over the
    // whole piece.
    EXPECT_EQ(out[62], c.left) << c.name;
  }
}

TEST(SoundMixerTest, SoundsEndOnTheirLastFrameAndLoopWithoutGaps) {
  SoundBuffer sound = Constant(1000, 1000, 100);
  struct Case {
    int loopCount;
    int mixFrames;  // mixed in pieces of this size
    int playedFrames;
  } cases[] = {{1, 100, 100}, {1, 30, 100}, {1, 1000, 100}, {3, 70, 300}, {2, 1024, 200}};
  for (const Case& c : cases) {
    SoundMixer mixer(22050);
    mixer.StartChannel(5, &sound, c.loopCount, 1.0f, 0.5f);
    std::vector<int16_t> out;
    int total = 0;
    while (total < 1200) {
      std::vector<int16_t> piece(c.mixFrames * 2);
      mixer.Mix(piece.data(), c.mixFrames);
      out.insert(out.end(), piece.begin(), piece.end());
      total += c.mixFrames;
      // Reached when a piece ends exactly on the last frame, as with 100 frames mixed in one piece
      // of 100. The other sizes step over the end and are covered by the count below.
      if (total == c.playedFrames) {
        EXPECT_EQ(mixer.ChannelStatus(5), kSoundDone) << "done as soon as its last frame mixed";
      }
    }
    int played = 0;
    // The buffer holds 1000 throughout, so a nonzero left sample marks a played frame. A gap at a
    // loop or a lost tail would lower the count: three passes of 100 must give 300 even in pieces
    // of 70.
    for (int f = 0; f < total; ++f) played += out[f * 2] != 0;
    EXPECT_EQ(played, c.playedFrames) << c.loopCount << " loops in pieces of " << c.mixFrames;
    EXPECT_EQ(mixer.ChannelStatus(5), kSoundDone);
  }
}

TEST(SoundMixerTest, ForeverLoopsAndStoppedChannelsKeepTheirPlace) {
  SoundBuffer sound = Constant(1000, 1000, 441);  // 20 ms at 22,050 Hz
  SoundMixer mixer(22050);
  // A loop count of 0 repeats without end.
  mixer.StartChannel(1, &sound, 0, 1.0f, 0.5f);
  int16_t out[2205 * 2];
  // Five whole passes of 441 frames, so the next mix starts at the beginning of the sound and its
  // 220 frames lead to about 10 ms.
  mixer.Mix(out, 2205);
  EXPECT_EQ(mixer.ChannelStatus(1), kSoundPlaying);
  EXPECT_EQ(mixer.ChannelLengthMs(1), 20u);
  mixer.Mix(out, 220);
  uint32_t position = mixer.ChannelPositionMs(1);
  EXPECT_NEAR(position, 10, 1);
  mixer.StopChannel(1);
  // A stopped channel adds silence and does not advance, so it can resume where it stood.
  // EndChannel below frees it instead.
  mixer.Mix(out, 1000);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(mixer.ChannelPositionMs(1), position);
  mixer.ResumeChannel(1);
  mixer.Mix(out, 1);
  EXPECT_EQ(out[0], 1000);
  mixer.EndChannel(1);
  EXPECT_EQ(mixer.ChannelStatus(1), kSoundFree);
}

TEST(SoundDecoderTest, ConvertsRateAndChannelsOnce) {
  struct Case {
    int rate, channels, milliseconds;
  } cases[] = {{22050, 1, 500}, {44100, 1, 500}, {11025, 2, 300}, {8000, 1, 250}, {48000, 2, 400}};
  for (const Case& c : cases) {
    std::vector<int16_t> mono = soundtest::Tone(440.0, c.milliseconds, c.rate);
    std::vector<int16_t> samples;
    for (int16_t s : mono) {
      samples.push_back(s);
      // The right side is the left one inverted, so a decoder that swapped, merged or copied sides
      // would fail the check in the middle. The tone's amplitude of 12000 leaves room for the
      // negation.
      if (c.channels == 2) samples.push_back(static_cast<int16_t>(-s));
    }
    std::string wav = soundtest::PcmWav(samples, c.rate, c.channels);
    SoundBuffer out;
    ASSERT_TRUE(DecodeSound(wav.data(), wav.size(), 22050, &out)) << c.rate;
    EXPECT_NEAR(out.frames, 22050.0 * c.milliseconds / 1000, 3) << c.rate;
    int crossings = soundtest::ZeroCrossings(out.samples, 0, out.frames, 0);
    EXPECT_NEAR(crossings / 2.0 / (c.milliseconds / 1000.0), 440.0, 8.0) << c.rate;
    size_t middle = out.frames / 2;
    if (c.channels == 2) {
      EXPECT_NEAR(out.samples[middle * 2], -out.samples[middle * 2 + 1], 2) << c.rate;
    } else {
      // Mono input is copied to both sides without change.
      EXPECT_EQ(out.samples[middle * 2], out.samples[middle * 2 + 1]) << c.rate;
    }
  }
}

TEST(SoundDecoderTest, ResamplingInPiecesEqualsResamplingWhole) {
  std::vector<int16_t> stereo;
  for (int i = 0; i < 1000; ++i) {
    stereo.push_back(static_cast<int16_t>(i * 7));
    stereo.push_back(static_cast<int16_t>(-i * 5));
  }
  LinearResampler whole, pieces;
  // The step is 1.46 source frames per output frame. Being fractional, it forces the resampler to
  // carry its position, and the frame before it, from one call to the next.
  whole.SetStep(44100.0 / 22050.0 * 0.73);
  pieces.SetStep(whole.Step());
  std::vector<int16_t> a, b;
  whole.Process(stereo.data(), 1000, &a);
  // The pieces have 13, 387, 1, 598 and 1 frames; the single-frame ones are shorter than a step
  // and may produce no output by themselves.
  for (size_t start : {0, 13, 400, 401, 999}) {
    size_t end = start == 0     ? 13
                 : start == 13  ? 400
                 : start == 400 ? 401
                 : start == 401 ? 999
                                : 1000;
    pieces.Process(stereo.data() + start * 2, end - start, &b);
  }
  EXPECT_EQ(a, b);
}

TEST(SoundRingTest, WrapsAroundWithoutLosingOrder) {
  SoundRing ring(8);
  int16_t in[12 * 2], out[12 * 2];
  int16_t next = 0, expected = 0;
  for (int round = 0; round < 10; ++round) {
    for (int i = 0; i < 12 * 2; ++i) in[i] = next++;
    // Offers 5 to 8 frames in turn to a ring of 8. The ring is emptied every round, so the start
    // moves and later writes wrap around the end.
    uint32_t written = ring.Write(in, 5 + round % 4);
    // Takes back the values that were generated but not stored. In round 0, 24 values are made and
    // 5 frames use 10 of them, so next returns to 10 and the sequence stays unbroken.
    next = static_cast<int16_t>(next - (12 - written) * 2);
    uint32_t read = ring.Read(out, 12);
    ASSERT_EQ(read, written);
    for (uint32_t i = 0; i < read * 2; ++i) ASSERT_EQ(out[i], expected++);
  }
  int16_t many[20 * 2] = {};
  // Writing more than fits stores as much as there is room for and reports that number.
  EXPECT_EQ(ring.Write(many, 20), 8u);
  EXPECT_EQ(ring.Free(), 0u);
}

}  // namespace
