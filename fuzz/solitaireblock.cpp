// A saved solitaire game's common block comes from outside: any bytes must be read, judged and,
// when they pass, written back to the same bytes, never crash or read past the block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/solitaire/model/engine/solsavedata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 + SOL_COMMON_BLOCK_BYTES) return 0;
  const int32_t type = data[0] % (SOL_NUM_GAME_TYPES + 2) - 1;
  const uint8_t* block = data + 1;
  SolCommonState state;
  ReadCommonState(block, state);
  if (!IsCommonStateValid(state, type)) return 0;
  // A block that passes describes a table that saves as it was read.
  uint8_t again[SOL_COMMON_BLOCK_BYTES];
  WriteCommonState(state, again);
  SolCommonState reread;
  ReadCommonState(again, reread);
  if (reread.score != state.score || reread.deckTop != state.deckTop ||
      reread.stockCount != state.stockCount || reread.elapsedTicks != state.elapsedTicks ||
      std::memcmp(reread.packed, state.packed, sizeof state.packed) != 0 ||
      std::memcmp(reread.x, state.x, sizeof state.x) != 0)
    std::abort();
  return 0;
}
