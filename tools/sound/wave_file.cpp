/*
 * Converts between WAV files on disk and interleaved float samples in memory. Reading loads the
 * whole file, walks its chunks for the format and the sample data, checks that the two are usable
 * together and only then fills the caller's buffer, so a failed read leaves the buffer as it was.
 * Writing builds the complete file in memory, as 16-bit PCM, and replaces the target by a rename.
 * Both answer false with a message on failure.
 */
#include "tools/sound/wave_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "gexlib/platform/littleendian.h"

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

bool ReadWaveFile(const std::string& path, SampleBuffer& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    error = path + " is not a RIFF WAVE file";
    return false;
  }
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const unsigned char* samples = nullptr;
  size_t sampleBytes = 0;
  // The walk stops at the data chunk, so the format chunk has to come first; otherwise format
  // stays 0 and the check after the loop rejects the file. Chunks of odd size carry one pad byte:
  // a 5-byte chunk moves pos on by 8 + 5 + 1 = 14.
  for (size_t pos = 12; pos + 8 <= size;) {
    const uint32_t chunkSize = LoadLE32(data + pos + 4);
    const unsigned char* body = data + pos + 8;
    const size_t available = size - pos - 8;
    if (std::memcmp(data + pos, "fmt ", 4) == 0) {
      if (chunkSize < 16 || available < 16) break;
      format = LoadLE16(body);
      channels = LoadLE16(body + 2);
      rate = LoadLE32(body + 4);
      bits = LoadLE16(body + 14);
      // In the extensible form the real format code is the first two bytes of the subformat
      // identifier, 24 bytes into the chunk.
      if (format == kFormatExtensible && chunkSize >= 26 && available >= 26)
        format = LoadLE16(body + 24);
    } else if (std::memcmp(data + pos, "data", 4) == 0) {
      samples = body;
      // fluidsynth may leave the size of a streamed data chunk open; take what is there.
      sampleBytes = chunkSize <= available ? chunkSize : available;
      break;
    }
    if (chunkSize > available) break;
    pos += 8 + chunkSize + (chunkSize & 1);
  }
  const bool pcm16 = format == kFormatPcm && bits == 16;
  const bool float32 = format == kFormatFloat && bits == 32;
  if (!samples || channels == 0 || channels > 8 || rate == 0 || !(pcm16 || float32)) {
    error = path + ": no 16-bit PCM or 32-bit float sample data";
    return false;
  }
  out.rate = int(rate);
  out.channels = channels;
  const size_t bytesPerSample = bits / 8;
  // Drops a trailing partial frame: 10 bytes of 16-bit stereo make 10 / 2 = 5 samples, 5 / 2 = 2
  // frames and so a count of 4.
  const size_t count = sampleBytes / bytesPerSample / channels * channels;
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* p = samples + i * bytesPerSample;
    if (pcm16) {
      out.samples[i] = float(int16_t(LoadLE16(p))) / 32768.0f;
    } else {
      const uint32_t raw = LoadLE32(p);
      float value;
      std::memcpy(&value, &raw, sizeof value);
      out.samples[i] = std::isfinite(value) ? value : 0.0f;
    }
  }
  return true;
}

bool WriteWaveFile(const std::string& path, const SampleBuffer& buffer, std::string& error) {
  const uint32_t dataBytes = uint32_t(buffer.samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  ByteWriter out(bytes);
  out.WriteBytes("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 44 bytes of headers less 8 is 36.
  out.WriteUInt32(36 + dataBytes);
  out.WriteBytes("WAVEfmt ", 8);
  out.WriteUInt32(16);
  out.WriteUInt16(kFormatPcm);
  out.WriteUInt16(uint16_t(buffer.channels));
  out.WriteUInt32(uint32_t(buffer.rate));
  out.WriteUInt32(uint32_t(buffer.rate * buffer.channels * 2));
  out.WriteUInt16(uint16_t(buffer.channels * 2));
  out.WriteUInt16(16);
  out.WriteBytes("data", 4);
  out.WriteUInt32(dataBytes);
  for (float sample : buffer.samples) {
    const float clipped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
    out.WriteUInt16(uint16_t(int16_t(std::lround(clipped * 32767.0f))));
  }
  const std::string temporary = path + ".tmp";
  {
    // The block ends before the rename so that the stream is flushed and closed by then.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()))) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temporary + " to " + path;
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
