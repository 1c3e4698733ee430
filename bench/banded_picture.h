// An opaque TEX picture in horizontal bands of two colours, so that its rows code to a few runs:
// the benchmarks' stand-in for a drawn background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gexlib/platform/tex.h"

namespace bench {

struct BandColours {
  uint8_t first[3];
  uint8_t second[3];
};

inline std::vector<uint8_t> BandedPicture(int width, int height, int bandHeight,
                                          const BandColours& colours) {
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  for (int y = 0; y < height; y++) {
    const uint8_t* colour = (y / bandHeight) % 2 == 0 ? colours.first : colours.second;
    for (int x = 0; x < width; x++) {
      uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
      p[0] = colour[0], p[1] = colour[1], p[2] = colour[2], p[3] = 255;
    }
  }
  TEX builder;
  builder.AddCel(rgba.data(), width, height, 4, false, false);
  builder.EncodeCels(4);
  return builder.WriteToVector();
}

}  // namespace bench
