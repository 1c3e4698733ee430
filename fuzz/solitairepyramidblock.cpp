// Pyramid's saved block comes from outside: any bytes, of any length, must be judged without a
// crash or a read past the block, and a block that passes, with its cover links, must write back
// to a block that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/solitaire/model/games/solpyramid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> block(data, data + size);
  SolVariantState state;
  PyramidLinks links;
  bool packed = false;
  if (!ReadPyramidBlock(block.data(), block.size(), state, links, &packed)) return 0;
  std::vector<uint8_t> again(block);
  WriteVariantState(GetPyramidLayout(packed), state, again.data());
  WritePyramidExtras(links, packed, again.data());
  SolVariantState reread;
  PyramidLinks relinks;
  bool repacked = !packed;
  if (!ReadPyramidBlock(again.data(), again.size(), reread, relinks, &repacked) ||
      repacked != packed || reread.piles != state.piles || reread.nextX != state.nextX ||
      reread.nextY != state.nextY || std::memcmp(&relinks, &links, sizeof links) != 0)
    std::abort();
  return 0;
}
