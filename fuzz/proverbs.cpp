// A proverbs file comes from the data folder: any bytes must give a block that is zero beyond what
// was read, whose entries the word games can range-check, never a read past a buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "games/puzzleshell/puzzleshell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto info = std::make_unique<ProverbsInfo>();
  ParseProverbsBlock(data, size, info.get());
  if (info->count < 0 || info->count > 1000) return 0;
  for (int32_t i = 0; i < info->count; ++i) {
    int32_t offset = info->entries[i][0];
    int32_t length = info->entries[i][1];
    if (!IsProverbTextInArea(offset, length)) continue;
    volatile uint8_t sum = 0;
    for (int32_t c = 0; c < length; ++c) sum = uint8_t(sum + info->text[offset + c]);
  }
  return 0;
}
