// The own part of a saved TakeTwo or ElevenUp game comes from outside: any bytes must be read,
// judged and, when they pass, written back to the same fields, never crash or read past the block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/solitaire/model/arcade/solslotsave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t type = data[0] % 2 == 0 ? SOL_TAKETWO : SOL_ELEVENUP;
  // The whole check reads the common part too, and must stand any bytes.
  IsSlotGameBlockValid(type, data + 1, size - 1);
  SolSlotGameState state;
  if (!ReadSlotGameState(type, data + 1, size - 1, state)) return 0;
  if (!IsSlotGameStateValid(type, state)) return 0;
  // A part that passes writes back to bytes that read as the same part.
  std::vector<uint8_t> again(size - 1, 0);
  WriteSlotGameState(type, state, again.data());
  SolSlotGameState reread;
  if (!ReadSlotGameState(type, again.data(), again.size(), reread) ||
      !IsSlotGameStateValid(type, reread))
    std::abort();
  std::vector<uint8_t> third(size - 1, 0);
  WriteSlotGameState(type, reread, third.data());
  if (third != again) std::abort();
  return 0;
}
