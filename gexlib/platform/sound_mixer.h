// The mixer: effect channels and song streams added into one stereo output on the audio thread.
#pragma once

#include <cstdint>

#include "gexlib/platform/sound_decoder.h"

// What a channel or stream reports of itself; the manager relies on these values.
enum SoundStatus : int {
  kSoundFree = 1,     // nothing loaded
  kSoundDone = 2,     // played to its end
  kSoundPlaying = 4,  // playing
  kSoundStopped = 8,  // stopped before its end (paused)
};

// The mixer: 16 effect channels and 3 song streams added into one stereo 16-bit output. It knows
// nothing of devices: the audio callback calls `Mix`, tests call it directly. Every other call is
// made with the device locked, so `Mix` never sees a half-made change; `Mix` itself never
// allocates and never locks.
class SoundMixer {
 public:
  static constexpr int kChannels = 16;
  static constexpr int kStreams = 3;
  static constexpr int kMaxMixFrames = 1024;  // larger requests are mixed in pieces

  explicit SoundMixer(int rate);
  int Rate() const { return rate_; }

  // Fills `frames` stereo frames of `out` (left, right, ...).
  void Mix(int16_t* out, int frames);

  // Channels. The sound stays owned by the caller and must outlive its use by the channel.
  // loopCount 0 repeats for ever, n plays n times.
  void StartChannel(int channel, const SoundBuffer* sound, int loopCount, float volume, float pan);
  void EndChannel(int channel);  // back to free, the sound forgotten
  void StopChannel(int channel);
  void ResumeChannel(int channel);
  int ChannelStatus(int channel) const;
  const SoundBuffer* ChannelSound(int channel) const { return channels_[channel].sound; }
  uint32_t ChannelLengthMs(int channel) const;
  uint32_t ChannelPositionMs(int channel) const;
  void SetChannelVolumePan(int channel, float volume, float pan);
  float ChannelVolume(int channel) const { return channels_[channel].volume; }
  float ChannelPan(int channel) const { return channels_[channel].pan; }
  void SetChannelLoopCount(int channel, int loopCount) { channels_[channel].loopCount = loopCount; }
  int ChannelLoopCount(int channel) const { return channels_[channel].loopCount; }

  // Streams: the mixer reads the stream's ring, volume, pan and pause flag; null detaches.
  void SetStream(int slot, SoundFileStream* stream) { streams_[slot] = stream; }
  SoundFileStream* Stream(int slot) const { return streams_[slot]; }

 private:
  struct Channel {
    const SoundBuffer* sound = nullptr;
    int status = kSoundFree;
    uint32_t position = 0;  // frame within the current pass
    int loopCount = 1;
    int passesDone = 0;
    float volume = 1.0f;
    float pan = 0.5f;
    int32_t leftGain = 32768;  // 1.0 is 32768
    int32_t rightGain = 32768;
  };

  void MixPiece(int16_t* out, int frames);
  void MixChannel(Channel& channel, int frames);
  void MixStream(SoundFileStream& stream, int frames);

  int rate_;
  Channel channels_[kChannels];
  SoundFileStream* streams_[kStreams] = {};
  int32_t accumulator_[kMaxMixFrames * 2];
  int16_t streamScratch_[kMaxMixFrames * 2];
};

// Left and right levels of a volume (0 to 1) and pan (0 left, 0.5 centre, 1 right): the centre
// plays both sides at the volume, a pan towards one side fades the other.
void SoundLevels(float volume, float pan, float* left, float* right);
