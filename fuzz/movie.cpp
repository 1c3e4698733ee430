// Intro movies are outside input: whatever the bytes, opening fails cleanly or the movie decodes
// to its end within its limits, never hanging or reading outside what it was given.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gexlib/platform/movie_player.h"

// The decoding libraries stay loaded for the whole run rather than being opened for every input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  HoldMovieLibraries();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  MoviePlayer player(nullptr);
  if (!player.OpenMemory(std::vector<uint8_t>(data, data + size))) return 0;
  player.Center(800, 600);
  player.Play(0);
  // Time runs on a second per step: every picture is decoded, and the movie must stop by the
  // longest length there is.
  uint32_t now = 0;
  for (int step = 0; step <= MovieDecoder::kMaxLengthMs / 1000 + 1; ++step) {
    now += 1000;
    player.Update(now);
    if (player.GetMode(now) == MOVIE_MODE_STOPPED) break;
  }
  if (player.GetMode(now) != MOVIE_MODE_STOPPED) __builtin_trap();
  return 0;
}
