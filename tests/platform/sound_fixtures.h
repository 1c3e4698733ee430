// Sound test fixtures: WAV images written by hand, tones, and sounds held in memory.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/platform/VSoundManager.h"

namespace soundtest {

// A 16-bit PCM WAV image written field by field.
inline std::string PcmWav(const std::vector<int16_t>& samples, int rate, int channels) {
  std::string out;
  auto u32 = [&](uint32_t v) {
    // Shifting from the low byte up writes little-endian values, as WAV requires, whatever byte
    // order the host has.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<char>(v));
    out.push_back(static_cast<char>(v >> 8));
  };
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size counts what follows its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples. The samples therefore start at byte 44, and
  // tests that damage an image rely on these fixed offsets.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out += "data";
  u32(dataBytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return out;
}

// A mono sine tone.
inline std::vector<int16_t> Tone(double frequency, int milliseconds, int rate,
                                 double amplitude = 12000.0) {
  // Multiplying before dividing keeps lengths that are not whole seconds: 22050 * 100 / 1000 gives
  // 2205 samples. A fraction is cut off, so 300 ms at 11025 Hz gives 3307.
  std::vector<int16_t> samples(static_cast<size_t>(rate) * milliseconds / 1000);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(amplitude * std::sin(2.0 * M_PI * frequency * i / rate));
  return samples;
}

inline std::string ToneWav(int milliseconds, int rate = 22050, double frequency = 440.0) {
  return PcmWav(Tone(frequency, milliseconds, rate), rate, 1);
}

// Zero crossings of one side of interleaved stereo frames [first, last).
inline int ZeroCrossings(const std::vector<int16_t>& frames, size_t first, size_t last, int side) {
  int crossings = 0;
  // Each frame is compared with the one before it, so at least two frames are needed for a
  // crossing. Zero counts as positive, which makes silence score 0, and a full sine period scores
  // 2.
  for (size_t f = first + 1; f < last; ++f) {
    int16_t a = frames[(f - 1) * 2 + side], b = frames[f * 2 + side];
    if ((a < 0 && b >= 0) || (a >= 0 && b < 0)) ++crossings;
  }
  return crossings;
}

// Resources held in memory, counting their references as the resource cache does.
class FakeSounds : public SoundResourceSource {
 public:
  struct Entry {
    uint32_t type;
    int32_t number;
    std::string bytes;
    int count = 0;
  };

  void Add(uint32_t type, int32_t number, std::string bytes) {
    entries_.push_back(std::make_unique<Entry>(Entry{type, number, std::move(bytes)}));
  }
  Resource* Acquire(uint32_t type, int32_t number) override {
    for (auto& e : entries_)
      if (e->type == type && e->number == number) {
        ++e->count;
        // The entry's own address serves as the opaque handle, and Release and Describe cast it
        // back. It must therefore come from this class.
        return reinterpret_cast<Resource*>(e.get());
      }
    return nullptr;
  }
  void Release(Resource* resource) override { --reinterpret_cast<Entry*>(resource)->count; }
  View Describe(const Resource* resource) const override {
    const Entry* e = reinterpret_cast<const Entry*>(resource);
    return View{e->bytes.empty() ? nullptr : e->bytes.data(), e->bytes.size(), e->type, e->number};
  }
  int Count(int32_t number) const {
    for (auto& e : entries_)
      if (e->number == number) return e->count;
    // Tells an unknown number from a known one without references, which gives 0.
    return -1;
  }
  int TotalCount() const {
    int total = 0;
    for (auto& e : entries_) total += e->count;
    return total;
  }

 private:
  // Held by pointer so that handles already given out stay valid when Add makes the vector grow.
  std::vector<std::unique_ptr<Entry>> entries_;
};

// A client script that records its cues.
class RecordingScript : public SoundScript {
 public:
  void Cue() override { ++cues; }
  int cues = 0;
};

}  // namespace soundtest
