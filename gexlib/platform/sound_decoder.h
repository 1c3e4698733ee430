// Sound decoding: effects converted to the mixer's format, songs streamed through a lock-free ring.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sound data in the mixer's own format: interleaved stereo 16-bit frames at the mixer's rate.
// Effects are converted once, when they are loaded, so that mixing is only adds and multiplies.
struct SoundBuffer {
  std::vector<int16_t> samples;  // left, right, left, right, ...
  uint32_t frames = 0;
};

// Linear interpolation from one rate to another, carried across chunks so that a song decoded
// piece by piece sounds the same as one decoded whole.
class LinearResampler {
 public:
  void Reset();
  // The ratio source rate / output rate; 1.0 copies.
  void SetStep(double step);
  double Step() const { return static_cast<double>(step_) / kOne; }
  // Resamples `frames` stereo source frames, appending the produced frames to `out`.
  void Process(const int16_t* source, size_t frames, std::vector<int16_t>* out);

 private:
  // Positions in frames with 32 fraction bits, so that pieces add up exactly to the whole.
  static constexpr uint64_t kOne = uint64_t{1} << 32;
  uint64_t step_ = kOne;
  uint64_t phase_ = kOne;  // the next output frame; 0 is the previous chunk's last frame
  int16_t previous_[2] = {0, 0};
};

// Decodes a WAV (PCM or IMA-ADPCM) or MP3 image held in memory into `out`, at `outputRate`.
// Answers false, with a debug line, for data it cannot read: truncated or empty data, no frames,
// zero or too many channels, rates out of range, codecs it does not know.
bool DecodeSound(const void* data, size_t size, int outputRate, SoundBuffer* out);

// A ring of stereo frames with one writer (the main thread's decoder) and one reader (the audio
// callback); neither side ever blocks or allocates.
class SoundRing {
 public:
  explicit SoundRing(uint32_t capacityFrames);  // rounded up to a power of two
  uint32_t Free() const;
  uint32_t Available() const;
  // Both answer the number of frames moved.
  uint32_t Write(const int16_t* frames, uint32_t count);
  uint32_t Read(int16_t* frames, uint32_t count);
  void Clear();

 private:
  std::vector<uint32_t> frames_;  // one packed stereo frame each
  uint32_t mask_;
  std::atomic<uint32_t> writeIndex_{0};
  std::atomic<uint32_t> readIndex_{0};
};

// A song file played incrementally: the main thread decodes ahead into the ring with `Fill`, the
// audio callback takes frames out with `Read`. Fields other than the ring and the finished flag
// are changed only with the audio device locked.
class SoundFileStream {
 public:
  static constexpr uint32_t kRingFrames = 1u << 16;  // about three seconds at 22,050 Hz

  SoundFileStream(int outputRate);
  ~SoundFileStream();
  SoundFileStream(const SoundFileStream&) = delete;
  SoundFileStream& operator=(const SoundFileStream&) = delete;

  // Opens the file and decodes its first chunks; false (with a debug line) when it cannot be read.
  // loopCount 0 plays for ever, n plays n passes.
  bool Open(const std::string& path, int loopCount);
  // Decodes ahead until the ring is full or the file (and its loops) ended. Main thread only.
  void Fill();
  // Audio callback: copies up to `count` frames into out and answers how many it copied.
  uint32_t Read(int16_t* out, uint32_t count);

  // Changes the number of passes; a pass already decoded ahead is not taken back.
  void SetLoopCount(int loops) { loopCount_ = loops; }
  int LoopCount() const { return loopCount_; }
  int DataRate() const { return dataRate_; }
  int PlaybackRate() const { return playbackRate_; }
  void SetPlaybackRate(int rate);
  uint32_t LengthMs() const;
  uint32_t PositionMs() const;
  // True once every frame of the last pass was handed to the callback.
  bool Finished() const;

  float volume = 1.0f;
  float pan = 0.5f;
  bool paused = false;

 private:
  bool DecodeChunk();

  int outputRate_;
  void* file_ = nullptr;  // SNDFILE*
  int fd_ = -1;           // the file's descriptor, which libsndfile reads but does not close
  int channels_ = 0;
  int dataRate_ = 0;
  int playbackRate_ = 0;
  int64_t totalFrames_ = 0;
  int loopCount_ = 1;
  int passesDone_ = 0;
  LinearResampler resampler_;
  SoundRing ring_;
  std::vector<int16_t> sourceChunk_;
  std::vector<int16_t> stereoChunk_;
  std::vector<int16_t> outputChunk_;
  size_t pendingOffset_ = 0;  // frames of outputChunk_ not yet in the ring
  std::atomic<bool> decoderDone_{false};
  double sourceFramesPlayed_ = 0.0;
};
