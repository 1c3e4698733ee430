// Hand-made TEX rows and pictures for the codec, builder and sprite tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace texfixtures {

struct Run {
  uint8_t type;
  uint16_t count;
  std::vector<uint8_t> payload;
};

inline std::vector<uint8_t> Row(std::initializer_list<Run> runs) {
  std::vector<uint8_t> bytes;
  for (const Run& run : runs) {
    bytes.push_back(run.type);
    bytes.push_back(run.count & 0xFF);
    bytes.push_back(run.count >> 8);
    bytes.insert(bytes.end(), run.payload.begin(), run.payload.end());
  }
  return bytes;
}

inline void PutI16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

struct Cel {
  int width, height, xOffset, yOffset;
  std::vector<std::vector<uint8_t>> rows;
};

// A one-loop picture whose palette entry i is {i, 255 - i, i / 2} unless a palette is given.
inline std::vector<uint8_t> Picture(std::initializer_list<Cel> cels,
                                    const std::vector<uint8_t>* palette = nullptr) {
  std::vector<uint8_t> bytes = {'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  for (int i = 0; i < 256; ++i) {
    if (palette) {
      bytes.insert(bytes.end(), palette->begin() + 3 * i, palette->begin() + 3 * i + 3);
    } else {
      bytes.push_back(uint8_t(i));
      bytes.push_back(uint8_t(255 - i));
      bytes.push_back(uint8_t(i / 2));
    }
  }
  PutI16(bytes, 1);
  PutI16(bytes, int(cels.size()));
  for (const Cel& cel : cels) {
    PutI16(bytes, cel.width);
    PutI16(bytes, cel.height);
    PutI16(bytes, 0);
    PutI16(bytes, 0);
    PutI16(bytes, cel.xOffset);
    PutI16(bytes, cel.yOffset);
    for (const std::vector<uint8_t>& row : cel.rows) {
      PutI16(bytes, int(row.size()));
      bytes.insert(bytes.end(), row.begin(), row.end());
    }
  }
  return bytes;
}

// The opaque frame-buffer colour of palette entry i of the default fixture palette.
inline uint32_t FixtureColor(int i) {
  return 0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(i / 2);
}

}  // namespace texfixtures
