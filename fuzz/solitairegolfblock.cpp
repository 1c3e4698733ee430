// Golf's saved block comes from outside: any bytes, of any length, under either option, must be
// judged without a crash or a read past the block, and a block that passes must write back to a
// block that reads the same in the layout it was read in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/solitaire/model/games/solgolf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool option = data[0] & 1;
  const std::vector<uint8_t> block(data + 1, data + size);
  SolVariantState state;
  bool six = false;
  if (!ReadGolfBlock(block.data(), block.size(), option, &six, state)) return 0;
  std::vector<uint8_t> again(block);
  WriteVariantState(GetGolfLayout(six), state, again.data());
  SolVariantState reread;
  if (ReadVariantBlock(GetGolfLayout(six), GetGolfLimits(six), again.data(), again.size(),
                       reread) != SolBlockFault::kNone ||
      reread.piles != state.piles || reread.nextX != state.nextX || reread.nextY != state.nextY)
    std::abort();
  return 0;
}
