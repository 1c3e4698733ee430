// Songs stream from files of streams/ (any kind libsndfile reads, MP3 among them): whatever the
// file holds, opening it, decoding ahead into the ring, reading it out at changing rates and
// looping ends without a crash, a read past a buffer or a ring that answers more than it holds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "gexlib/platform/sound_decoder.h"

namespace {

constexpr int kOutputRate = 22050;
// Enough rounds to pass the end of a short song and loop once; long inputs are cut off there.
constexpr int kRounds = 64;
constexpr uint32_t kFramesPerRead = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 18)) return 0;
  const std::string& folder = fuzzsupport::ScratchFolder("songstream");
  // The first byte chooses the file's name, which libsndfile may read its kind from.
  const char* name = size > 0 && (data[0] & 1) ? "12.mp3" : "12.wav";
  fuzzsupport::WriteScratch(folder, name, data, size);
  SoundFileStream stream(kOutputRate);
  if (!stream.Open(folder + "/" + name, 2)) return 0;
  std::vector<int16_t> out(size_t{kFramesPerRead} * 2);
  for (int round = 0; round < kRounds && !stream.Finished(); ++round) {
    stream.Fill();
    uint32_t got = stream.Read(out.data(), kFramesPerRead);
    if (got > kFramesPerRead) __builtin_trap();
    if (round == 8) stream.SetPlaybackRate(stream.DataRate() * 3 / 2 + 1);
    if (round == 16) stream.SetPlaybackRate(stream.DataRate() / 3 + 1);
    if (stream.PositionMs() > stream.LengthMs() * 2 + 1000 && stream.LengthMs() > 0)
      __builtin_trap();
  }
  return 0;
}
