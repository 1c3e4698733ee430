/*
 * Turns stored sound into interleaved 16-bit stereo at the output rate, either whole or piece by
 * piece. Both ways first check that a WAV's chunks fit its size, then let libsndfile read blocks
 * of frames, which are reduced or doubled to two channels and resampled. An effect lands in one
 * buffer. A song goes through a ring: the filling side decodes until the ring is full, and the
 * reading side takes frames out and counts how far the song has played. The resampler keeps its
 * position and last frame between blocks, so they must reach it in order.
 */
#include "gexlib/platform/sound_decoder.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/storedfile.h"

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;
constexpr int kChunkFrames = 4096;
// A sound effect or character line longer than this is not one: refuse it rather than fill memory.
constexpr int64_t kMaxEffectSeconds = 600;

// The state behind the libsndfile callbacks below. The bytes are borrowed and must outlive the
// open SNDFILE; position stays between 0 and size.
struct MemoryFile {
  const uint8_t* data;
  sf_count_t size;
  sf_count_t position;
};

sf_count_t MemoryLength(void* user) {
  return static_cast<MemoryFile*>(user)->size;
}

// A target outside the data answers -1 and leaves the position alone. The end itself is allowed,
// and a read there delivers 0 bytes.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
  MemoryFile* file = static_cast<MemoryFile*>(user);
  sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->size : 0;
  sf_count_t target = base + offset;
  if (target < 0 || target > file->size) return -1;
  file->position = target;
  return target;
}

sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
  MemoryFile* file = static_cast<MemoryFile*>(user);
  sf_count_t left = file->size - file->position;
  if (count > left) count = left;
  if (count <= 0) return 0;
  std::memcpy(destination, file->data + file->position, static_cast<size_t>(count));
  file->position += count;
  return count;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemoryTell(void* user) {
  return static_cast<MemoryFile*>(user)->position;
}

// Must pass before the format is used: buffers are sized by the channel count, and the sample rate
// becomes a divisor.
bool FormatIsUsable(const SF_INFO& info, const char* what) {
  if (info.channels < 1 || info.channels > kMaxChannels) {
    DebugPrint("Sound: %s has %d channels\n", what, info.channels);
    return false;
  }
  if (info.samplerate < kMinRate || info.samplerate > kMaxRate) {
    DebugPrint("Sound: %s has a rate of %d Hz\n", what, info.samplerate);
    return false;
  }
  return true;
}

// Keeps the first two channels of each frame (mono is doubled).
void ToStereo(const int16_t* source, size_t frames, int channels, std::vector<int16_t>* out) {
  // Sets the exact length, so frames left over from a longer earlier chunk are not resampled
  // again.
  out->resize(frames * 2);
  int16_t* o = out->data();
  for (size_t f = 0; f < frames; ++f) {
    const int16_t* frame = source + f * channels;
    o[f * 2] = frame[0];
    o[f * 2 + 1] = channels > 1 ? frame[1] : frame[0];
  }
}

// A WAV image whose chunks claim more bytes than it holds was cut short or damaged; the decoder
// would play what happens to be there, so such an image is refused as a whole. readAt (offset,
// destination, count) answers whether it could read those bytes.
template <typename ReadAt>
bool RiffLayoutIsWhole(ReadAt readAt, uint64_t size, const char* what) {
  uint8_t header[12];
  if (size < 12 || !readAt(0, header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0)
    return true;  // not a WAV image: the decoder judges it
  // The size is at least 12 here, so the subtraction cannot wrap.
  if (LoadLE32(header + 4) > size - 8) {
    DebugPrint("Sound: %s is cut short (%llu bytes of %u)\n", what,
               static_cast<unsigned long long>(size - 8), LoadLE32(header + 4));
    return false;
  }
  uint64_t position = 12;
  while (position + 8 <= size) {
    uint8_t chunk[8];
    if (!readAt(position, chunk, 8)) return false;
    uint32_t chunkSize = LoadLE32(chunk + 4);
    if (chunkSize > size - position - 8) {
      DebugPrint("Sound: %s: chunk '%.4s' claims %u bytes, %llu remain\n", what,
                 reinterpret_cast<const char*>(chunk), chunkSize,
                 static_cast<unsigned long long>(size - position - 8));
      return false;
    }
    // Chunks are padded to an even length: a 5-byte chunk at 12 puts the next at 12 + 8 + 5 + 1 =
    // 26. If the last pad byte is absent, position passes size and the loop simply ends.
    position += 8 + uint64_t{chunkSize} + (chunkSize & 1);
  }
  return true;
}

bool RiffImageIsWhole(const uint8_t* data, size_t size) {
  auto readAt = [&](uint64_t offset, uint8_t* out, size_t count) {
    if (offset + count > size) return false;
    std::memcpy(out, data + offset, count);
    return true;
  };
  return RiffLayoutIsWhole(readAt, size, "WAV data");
}

bool RiffFileIsWhole(const std::string& path) {
  FILE* file = OpenStoredFileStream(path);
  if (!file) return true;  // the decoder reports it
  bool whole = true;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    long size = std::ftell(file);
    auto readAt = [&](uint64_t offset, uint8_t* out, size_t count) {
      return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 &&
             std::fread(out, 1, count, file) == count;
    };
    if (size > 0) whole = RiffLayoutIsWhole(readAt, static_cast<uint64_t>(size), path.c_str());
  }
  std::fclose(file);
  return whole;
}

}  // namespace

void LinearResampler::Reset() {
  // Position 1 is the first frame of the next chunk, so the zeroed previous_ is not heard at the
  // start.
  phase_ = kOne;
  previous_[0] = previous_[1] = 0;
}

void LinearResampler::SetStep(double step) {
  // A ratio that is zero, negative, not a number or at least 1000 falls back to copying. One that
  // truncates to 0 becomes 1, since Process would never end with a zero step.
  step_ = step > 0.0 && step < 1000.0 ? static_cast<uint64_t>(step * kOne) : kOne;
  if (step_ == 0) step_ = 1;
}

// Walks phase_ through the chunk and carries the remainder over. With a step of 0.5 and 2 frames,
// output falls at positions 1, 1.5 and 2; phase_ then stands at 2.5 and becomes 0.5, so the next
// chunk starts halfway between previous_ and its own first frame.
void LinearResampler::Process(const int16_t* source, size_t frames, std::vector<int16_t>* out) {
  if (frames == 0) return;
  // Frame k of the chunk sits at position k + 1; position 0 is the previous chunk's last frame.
  auto at = [&](size_t position, int side) -> int64_t {
    return position == 0 ? previous_[side] : source[(position - 1) * 2 + side];
  };
  const uint64_t end = static_cast<uint64_t>(frames) << 32;
  while (phase_ <= end) {
    size_t whole = static_cast<size_t>(phase_ >> 32);
    int64_t fraction = static_cast<int64_t>(phase_ & (kOne - 1));
    for (int side = 0; side < 2; ++side) {
      int64_t a = at(whole, side);
      // On the chunk's last frame the fraction is 0, because phase_ is at most end, so no later
      // frame is needed.
      int64_t b = whole < frames ? at(whole + 1, side) : a;
      out->push_back(static_cast<int16_t>(a + (((b - a) * fraction) >> 32)));
    }
    phase_ += step_;
  }
  phase_ -= end;
  previous_[0] = source[(frames - 1) * 2];
  previous_[1] = source[(frames - 1) * 2 + 1];
}

bool DecodeSound(const void* data, size_t size, int outputRate, SoundBuffer* out) {
  out->samples.clear();
  out->frames = 0;
  if (!data || size == 0) {
    DebugPrint("Sound: empty sound data\n");
    return false;
  }
  if (!RiffImageIsWhole(static_cast<const uint8_t*>(data), size)) return false;
  MemoryFile memory{static_cast<const uint8_t*>(data), static_cast<sf_count_t>(size), 0};
  SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (!file) {
    DebugPrint("Sound: cannot read sound data (%s)\n", sf_strerror(nullptr));
    return false;
  }
  // From here on a failure only clears ok, so that sf_close is reached before the result is
  // judged.
  bool ok = FormatIsUsable(info, "sound data");
  LinearResampler resampler;
  resampler.SetStep(ok ? static_cast<double>(info.samplerate) / outputRate : 1.0);
  std::vector<int16_t> chunk;
  std::vector<int16_t> stereo;
  const int64_t maxFrames = kMaxEffectSeconds * kMaxRate;
  int64_t framesRead = 0;
  while (ok) {
    chunk.resize(static_cast<size_t>(kChunkFrames) * info.channels);
    sf_count_t got = sf_readf_short(file, chunk.data(), kChunkFrames);
    if (got <= 0) break;
    framesRead += got;
    if (framesRead > maxFrames) {
      DebugPrint("Sound: sound data longer than %d seconds\n", static_cast<int>(kMaxEffectSeconds));
      ok = false;
      break;
    }
    ToStereo(chunk.data(), static_cast<size_t>(got), info.channels, &stereo);
    resampler.Process(stereo.data(), static_cast<size_t>(got), &out->samples);
  }
  // A read that delivers nothing means the end or an error, and sf_error tells which; without this
  // a damaged sound would pass as a short one.
  if (ok && sf_error(file) != SF_ERR_NO_ERROR) {
    DebugPrint("Sound: sound data is corrupt (%s)\n", sf_strerror(file));
    ok = false;
  }
  sf_close(file);
  if (ok && out->samples.empty()) {
    DebugPrint("Sound: sound data holds no samples\n");
    ok = false;
  }
  if (!ok) {
    out->samples.clear();
    return false;
  }
  out->samples.shrink_to_fit();
  out->frames = static_cast<uint32_t>(out->samples.size() / 2);
  return true;
}

SoundRing::SoundRing(uint32_t capacityFrames) {
  // A power of two lets mask_ stand in for a modulo and keeps the slots in step when the 32-bit
  // indexes wrap. A request for 50,000 frames gets 65,536.
  uint32_t capacity = 1;
  while (capacity < capacityFrames) capacity <<= 1;
  frames_.assign(capacity, 0);
  mask_ = capacity - 1;
}

uint32_t SoundRing::Available() const {
  // The indexes run on without being reduced to the capacity, so equal means empty. The unsigned
  // difference holds across the wrap: write 2 and read 4,294,967,294 give 4.
  return writeIndex_.load(std::memory_order_acquire) - readIndex_.load(std::memory_order_acquire);
}

uint32_t SoundRing::Free() const {
  return static_cast<uint32_t>(frames_.size()) - Available();
}

uint32_t SoundRing::Write(const int16_t* frames, uint32_t count) {
  uint32_t write = writeIndex_.load(std::memory_order_relaxed);
  count = std::min(count, Free());
  for (uint32_t i = 0; i < count; ++i) {
    // Going through uint16_t stops a negative left sample from spreading its sign into the right
    // half: left -1 and right 2 pack to 0x0002FFFF.
    uint32_t packed = static_cast<uint16_t>(frames[i * 2]) |
                      (static_cast<uint32_t>(static_cast<uint16_t>(frames[i * 2 + 1])) << 16);
    frames_[(write + i) & mask_] = packed;
  }
  // Stored after the frames; the release pairs with the acquire in Available, so a reader that
  // sees the new index sees the frames too.
  writeIndex_.store(write + count, std::memory_order_release);
  return count;
}

uint32_t SoundRing::Read(int16_t* frames, uint32_t count) {
  uint32_t read = readIndex_.load(std::memory_order_relaxed);
  count = std::min(count, Available());
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t packed = frames_[(read + i) & mask_];
    frames[i * 2] = static_cast<int16_t>(packed & 0xFFFF);
    frames[i * 2 + 1] = static_cast<int16_t>(packed >> 16);
  }
  // Gives the slots back only once they are copied out, or the writer could overwrite them during
  // the copy.
  readIndex_.store(read + count, std::memory_order_release);
  return count;
}

void SoundRing::Clear() {
  // Drops unread frames by moving the read index, which Read also stores, so the two must not run
  // at once.
  readIndex_.store(writeIndex_.load(std::memory_order_acquire), std::memory_order_release);
}

SoundFileStream::SoundFileStream(int outputRate) : outputRate_(outputRate), ring_(kRingFrames) {}

SoundFileStream::~SoundFileStream() {
  // The decoder closes first because it still uses the descriptor, which sf_open_fd was told to
  // leave open.
  if (file_) sf_close(static_cast<SNDFILE*>(file_));
  if (fd_ >= 0) ::close(fd_);
}

// Expects a newly built stream, since passesDone_ and the played count are not reset here. A
// negative loop count plays one pass.
bool SoundFileStream::Open(const std::string& path, int loopCount) {
  loopCount_ = loopCount < 0 ? 1 : loopCount;
  if (!RiffFileIsWhole(path)) return false;
  SF_INFO info{};
  // Opened without waiting, so that a FIFO in a song's place cannot hold up the program.
  const int fd = OpenStoredFile(path);
  SNDFILE* file = fd >= 0 ? sf_open_fd(fd, SFM_READ, &info, SF_FALSE) : nullptr;
  if (!file) {
    if (fd >= 0) ::close(fd);
    DebugPrint("Sound: cannot read song file %s (%s)\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  if (!FormatIsUsable(info, path.c_str())) {
    sf_close(file);
    ::close(fd);
    return false;
  }
  // The destructor releases both handles from here on, so the failure below closes nothing itself.
  file_ = file;
  fd_ = fd;
  channels_ = info.channels;
  dataRate_ = info.samplerate;
  playbackRate_ = info.samplerate;
  totalFrames_ = info.frames > 0 ? info.frames : 0;
  resampler_.SetStep(static_cast<double>(playbackRate_) / outputRate_);
  if (!DecodeChunk()) {
    DebugPrint("Sound: song file %s holds no samples\n", path.c_str());
    return false;
  }
  Fill();
  return true;
}

// Decodes one chunk into outputChunk_; at the end of the file starts the next pass when loops
// remain. False when nothing more will come.
bool SoundFileStream::DecodeChunk() {
  SNDFILE* file = static_cast<SNDFILE*>(file_);
  outputChunk_.clear();
  pendingOffset_ = 0;
  // The first attempt may meet the end of the file and seek back; the second then reads the start
  // of the next pass.
  for (int attempt = 0; attempt < 2; ++attempt) {
    sourceChunk_.resize(static_cast<size_t>(kChunkFrames) * channels_);
    sf_count_t got = sf_readf_short(file, sourceChunk_.data(), kChunkFrames);
    if (got > 0) {
      ToStereo(sourceChunk_.data(), static_cast<size_t>(got), channels_, &stereoChunk_);
      // The resampler is not reset between passes, so the end of one pass blends into the start of
      // the next.
      resampler_.Process(stereoChunk_.data(), static_cast<size_t>(got), &outputChunk_);
      return true;
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) {
      DebugPrint("Sound: song data is corrupt (%s)\n", sf_strerror(file));
      return false;
    }
    // With a loop count of 2, the first end makes this 1 and seeks back, and the second makes it 2
    // and stops.
    ++passesDone_;
    // A pass that delivered nothing at all cannot loop, or it would spin here.
    if (totalFrames_ == 0 || (loopCount_ != 0 && passesDone_ >= loopCount_)) return false;
    if (sf_seek(file, 0, SEEK_SET) < 0) return false;
  }
  return false;
}

void SoundFileStream::Fill() {
  if (!file_ || decoderDone_.load()) return;
  // Picks up a rate set since the last call; frames already in the ring keep the rate they were
  // made with.
  resampler_.SetStep(static_cast<double>(playbackRate_) / outputRate_);
  for (;;) {
    // pendingOffset_ counts the frames already moved. If 1000 of 4096 fit, the next call resumes
    // with the other 3096.
    size_t pendingFrames = outputChunk_.size() / 2 - pendingOffset_;
    if (pendingFrames > 0) {
      uint32_t written = ring_.Write(outputChunk_.data() + pendingOffset_ * 2,
                                     static_cast<uint32_t>(pendingFrames));
      pendingOffset_ += written;
      if (written < pendingFrames) return;  // the ring is full
    }
    if (!DecodeChunk()) {
      // Set only after the last pending frames are in the ring, which Finished relies on.
      decoderDone_.store(true);
      return;
    }
  }
}

uint32_t SoundFileStream::Read(int16_t* out, uint32_t count) {
  uint32_t got = ring_.Read(out, count);
  // Counts in source frames: 1000 frames taken at a playback rate of 44,100 and an output rate of
  // 22,050 add 2000.
  sourceFramesPlayed_ += got * (static_cast<double>(playbackRate_) / outputRate_);
  return got;
}

void SoundFileStream::SetPlaybackRate(int rate) {
  // A rate out of range is ignored and the old one kept.
  if (rate >= kMinRate && rate <= kMaxRate) playbackRate_ = rate;
}

uint32_t SoundFileStream::LengthMs() const {
  return dataRate_ ? static_cast<uint32_t>(totalFrames_ * 1000 / dataRate_) : 0;
}

// Measured in the file's own time from frames taken by Read, not from those decoded ahead. With
// 44,100 frames at 44,100 Hz, 66,150 played gives 500 ms into the second pass.
uint32_t SoundFileStream::PositionMs() const {
  if (!dataRate_) return 0;
  int64_t played = static_cast<int64_t>(sourceFramesPlayed_);
  if (totalFrames_ > 0) {
    // A finished stream stays at its end; a looping one starts its count again each pass.
    if (Finished())
      played = totalFrames_;
    else
      played %= totalFrames_;
  }
  return static_cast<uint32_t>(played * 1000 / dataRate_);
}

bool SoundFileStream::Finished() const {
  // The flag is read first: in the other order the ring could look empty just before the last
  // frames and the flag arrive.
  return decoderDone_.load() && ring_.Available() == 0;
}
