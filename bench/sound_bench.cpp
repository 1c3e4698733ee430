/*
 * Times two paths of the sound code on tones made in memory: mixing blocks of 1024 frames from
 * channels and file streams together, and starting a wave that has been played before. ToneWav
 * supplies the sound data for both. The work of refilling the streams is kept out of the mixing
 * time.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/sound_decoder.h"
#include "gexlib/platform/sound_mixer.h"

namespace {

std::string ToneWav(int milliseconds, int rate) {
  // Whole frames only, and the product must fit an int: 10000 ms at 44100 gives 441000000, well
  // inside the range.
  int frames = rate * milliseconds / 1000;
  std::string out;
  // Bytes are written lowest first, as WAV requires, whatever the byte order of the host.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<char>(v));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  // The size field counts what follows it: 36 more header bytes and two bytes a frame. One second
  // at 22050 gives 44136 in a file of 44144 bytes.
  u32(36 + frames * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(frames * 2);
  for (int i = 0; i < frames; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.0627))));
  return out;
}

void BM_Mix16Voices3Streams(benchmark::State& state) {
  std::string wav = ToneWav(2000, 22050);
  SoundBuffer sound;
  DecodeSound(wav.data(), wav.size(), 22050, &sound);
  SoundMixer mixer(22050);
  // The last argument spreads the voices evenly, from 0 for channel 0 to 1 for channel 15.
  for (int c = 0; c < SoundMixer::kChannels; ++c) mixer.StartChannel(c, &sound, 0, 0.3f, c / 15.0f);
  // The process id keeps two runs at the same time from writing to one file.
  std::string path = std::filesystem::temp_directory_path() /
                     ("vararu-bench-song-" + std::to_string(getpid()) + ".wav");
  {
    std::string song = ToneWav(10000, 44100);
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(song.data(), 1, song.size(), file);
    std::fclose(file);
  }
  std::vector<std::unique_ptr<SoundFileStream>> streams;
  for (int s = 0; s < SoundMixer::kStreams; ++s) {
    streams.push_back(std::make_unique<SoundFileStream>(22050));
    streams.back()->Open(path, 0);
    mixer.SetStream(s, streams.back().get());
  }
  std::vector<int16_t> out(1024 * 2);
  int sinceFill = 0;
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
    // 32 blocks are 32768 frames, about 1.5 seconds at 22050, between refills.
    if (++sinceFill == 32) {
      state.PauseTiming();
      for (auto& stream : streams) stream->Fill();
      sinceFill = 0;
      state.ResumeTiming();
    }
  }
  // The streams may still have the file open; on POSIX systems the name goes now and the data once
  // the last handle is closed.
  std::filesystem::remove(path);
}
BENCHMARK(BM_Mix16Voices3Streams);

// One loaded wave resource, as the resource cache holds it.
class OneSound : public SoundResourceSource {
 public:
  OneSound() : bytes_(ToneWav(1000, 22050)) {}
  Resource* Acquire(uint32_t, int32_t) override {
    ++count_;
    // Only a token for the caller to hand back: Release and Describe ignore it.
    return reinterpret_cast<Resource*>(this);
  }
  void Release(Resource*) override { --count_; }
  View Describe(const Resource*) const override {
    // The view points into bytes_, so it is valid only while this object lives.
    return View{bytes_.data(), bytes_.size(), kSoundTypeWav, 1};
  }

 private:
  std::string bytes_;
  int count_ = 0;
};

void BM_PlayCachedWave(benchmark::State& state) {
  OneSound sounds;
  VSoundManager manager(std::make_unique<NullSoundDevice>(22050), &sounds);
  // An untimed first play, so the loop measures repeats only.
  manager.PlayWave(1, 5, false, 1, 1.0f, 0.5f, nullptr);
  for (auto _ : state) {
    int channel = manager.PlayWave(1, 5, false, 1, 1.0f, 0.5f, nullptr);
    benchmark::DoNotOptimize(channel);
  }
}
BENCHMARK(BM_PlayCachedWave);

}  // namespace
