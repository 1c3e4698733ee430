/*
 * Adds the playing channels and the attached, unpaused streams into a 32-bit accumulator and
 * clamps the sums to interleaved 16-bit stereo. Mix cuts a request into pieces that fit the fixed
 * buffers, and MixPiece clears, fills and converts the accumulator for each piece. A channel's
 * status steers the mix: StartChannel sets it playing, stop and resume switch it, and MixChannel
 * itself marks it done. Channel gains are worked out when volume or pan is set, stream gains
 * afresh for each piece.
 */
#include "gexlib/platform/sound_mixer.h"

#include <algorithm>
#include <cstring>

namespace {

// Fixed point with 15 fraction bits: 0.5 gives 16384, and the later >> 15 brings a product back to
// sample scale. Even -32768 * 32768 is only -2^30, so it fits int32_t.
int32_t GainOf(float level) {
  return static_cast<int32_t>(std::clamp(level, 0.0f, 1.0f) * 32768.0f);
}

}  // namespace

void SoundLevels(float volume, float pan, float* left, float* right) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Volume 0.8 with pan 0.75 gives left 0.8 * 0.5 = 0.4, while the right factor of 1.5 is cut to 1
  // and gives 0.8.
  pan = std::clamp(pan, 0.0f, 1.0f);
  *left = volume * std::min(1.0f, 2.0f * (1.0f - pan));
  *right = volume * std::min(1.0f, 2.0f * pan);
}

// A rate of zero or less becomes 22050, so the millisecond methods never divide by zero.
SoundMixer::SoundMixer(int rate) : rate_(rate > 0 ? rate : 22050) {}

void SoundMixer::Mix(int16_t* out, int frames) {
  while (frames > 0) {
    int piece = std::min(frames, kMaxMixFrames);
    MixPiece(out, piece);
    out += piece * 2;
    frames -= piece;
  }
}

void SoundMixer::MixPiece(int16_t* out, int frames) {
  std::memset(accumulator_, 0, sizeof(int32_t) * frames * 2);
  for (Channel& channel : channels_)
    if (channel.status == kSoundPlaying) MixChannel(channel, frames);
  for (SoundFileStream* stream : streams_)
    if (stream && !stream->paused) MixStream(*stream, frames);
  // Clamping waits until every source is in, so a loud sum saturates instead of wrapping round.
  for (int i = 0; i < frames * 2; ++i)
    out[i] = static_cast<int16_t>(std::clamp(accumulator_[i], -32768, 32767));
}

void SoundMixer::MixChannel(Channel& channel, int frames) {
  const SoundBuffer& sound = *channel.sound;
  int32_t* acc = accumulator_;
  while (frames > 0) {
    // The end of a pass is handled only while frames are still wanted. A 100-frame sound played
    // twice into 250 frames runs 100, rewinds, runs 100, then is done and adds nothing to the last
    // 50. StartChannel turns away sounds without frames, for which run would be 0 and an endless
    // repeat would never leave this loop.
    if (channel.position >= sound.frames) {
      ++channel.passesDone;
      if (channel.loopCount != 0 && channel.passesDone >= channel.loopCount) {
        channel.status = kSoundDone;
        channel.position = sound.frames;
        return;
      }
      channel.position = 0;
    }
    int run = static_cast<int>(std::min<uint32_t>(frames, sound.frames - channel.position));
    const int16_t* s = sound.samples.data() + channel.position * 2;
    const int32_t left = channel.leftGain, right = channel.rightGain;
    for (int i = 0; i < run; ++i) {
      acc[i * 2] += (s[i * 2] * left) >> 15;
      acc[i * 2 + 1] += (s[i * 2 + 1] * right) >> 15;
    }
    acc += run * 2;
    frames -= run;
    channel.position += run;
  }
  // A sound that ends exactly at the end of this buffer is done now, not one buffer later.
  if (channel.position >= sound.frames && channel.loopCount != 0 &&
      channel.passesDone + 1 >= channel.loopCount) {
    // The loop above has not counted this last pass, so it is counted here.
    channel.passesDone = channel.loopCount;
    channel.status = kSoundDone;
  }
}

void SoundMixer::MixStream(SoundFileStream& stream, int frames) {
  // The stream may deliver fewer frames than asked for; only those are added, and the rest of the
  // piece keeps what the other sources gave.
  uint32_t got = stream.Read(streamScratch_, static_cast<uint32_t>(frames));
  float leftLevel, rightLevel;
  SoundLevels(stream.volume, stream.pan, &leftLevel, &rightLevel);
  const int32_t left = GainOf(leftLevel), right = GainOf(rightLevel);
  for (uint32_t i = 0; i < got; ++i) {
    accumulator_[i * 2] += (streamScratch_[i * 2] * left) >> 15;
    accumulator_[i * 2 + 1] += (streamScratch_[i * 2 + 1] * right) >> 15;
  }
}

void SoundMixer::StartChannel(int channel, const SoundBuffer* sound, int loopCount, float volume,
                              float pan) {
  Channel& c = channels_[channel];
  // Starts from a clean channel, so a null or empty sound leaves it free with the default volume
  // and pan.
  c = Channel{};
  if (!sound || sound->frames == 0) return;
  c.sound = sound;
  c.loopCount = loopCount < 0 ? 1 : loopCount;
  SetChannelVolumePan(channel, volume, pan);
  c.status = kSoundPlaying;
}

void SoundMixer::EndChannel(int channel) {
  Channel& c = channels_[channel];
  // Volume and pan are carried over the reset; everything else goes back to its default.
  float volume = c.volume, pan = c.pan;
  c = Channel{};
  SetChannelVolumePan(channel, volume, pan);
}

void SoundMixer::StopChannel(int channel) {
  // Only a playing channel can be stopped, so a finished one stays done and cannot be resumed. The
  // position is kept for ResumeChannel.
  if (channels_[channel].status == kSoundPlaying) channels_[channel].status = kSoundStopped;
}

void SoundMixer::ResumeChannel(int channel) {
  if (channels_[channel].status == kSoundStopped) channels_[channel].status = kSoundPlaying;
}

int SoundMixer::ChannelStatus(int channel) const {
  return channels_[channel].status;
}

uint32_t SoundMixer::ChannelLengthMs(int channel) const {
  const SoundBuffer* sound = channels_[channel].sound;
  // The product needs 64 bits: at 22050 frames a second, 32 bits would overflow after about 195
  // seconds of sound.
  return sound ? static_cast<uint32_t>(uint64_t{sound->frames} * 1000 / rate_) : 0;
}

uint32_t SoundMixer::ChannelPositionMs(int channel) const {
  const Channel& c = channels_[channel];
  return c.sound ? static_cast<uint32_t>(uint64_t{c.position} * 1000 / rate_) : 0;
}

void SoundMixer::SetChannelVolumePan(int channel, float volume, float pan) {
  Channel& c = channels_[channel];
  // The values are kept as given and clamped only on the way to the gains, so the getters return
  // what the caller set.
  c.volume = volume;
  c.pan = pan;
  float left, right;
  SoundLevels(volume, pan, &left, &right);
  c.leftGain = GainOf(left);
  c.rightGain = GainOf(right);
}
