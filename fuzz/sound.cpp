#include <cstddef>
#include <cstdint>

#include "gexlib/platform/sound_decoder.h"

// Sound resources come from archives and loose files: any bytes must decode or be refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SoundBuffer out;
  if (DecodeSound(data, size, 22050, &out) && out.samples.size() != size_t{out.frames} * 2)
    __builtin_trap();
  return 0;
}
