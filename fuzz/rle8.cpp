#include <cstddef>
#include <cstdint>
#include <vector>

#include "gexlib/platform/bitmap.h"

// Run-length coded pixels come from bitmap files: any input must stay inside the rows it is given.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  int32_t rowLength = 1 + data[0] % 64, rowCount = 1 + data[1] % 64;
  std::vector<uint8_t> rows(static_cast<size_t>(rowLength) * rowCount);
  DecodeRLE8(rowLength, rowCount, rows.data(), data + 2, size - 2);
  return 0;
}
