// The solitaire block of a player file comes from outside: whatever its 276 bytes hold, reading
// and writing every option, figure and type through the block's functions stays inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/solitaire/model/engine/solplayerdata.h"
#include "games/solitaire/model/engine/solrules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < SOL_PLAYER_DATA_BYTES) return 0;
  // An exact copy, so that the sanitizers see any touch beyond the block.
  std::vector<uint8_t> block(data, data + SOL_PLAYER_DATA_BYTES);
  // The stored type and its neighbours, counted in a wide type: a stored type at either end of
  // the range must neither wrap round nor keep the loop going for ever.
  const int64_t stored = GetStoredGameType(block.data());
  for (int64_t wide = stored - 1; wide <= stored + 1; ++wide) {
    if (wide < INT32_MIN || wide > INT32_MAX) continue;
    const int32_t type = static_cast<int32_t>(wide);
    for (int32_t bit = -1; bit <= 8; ++bit) TestOptionBit(block.data(), type, bit);
    const int32_t played = GetGamesPlayedIn(block.data(), type);
    const int32_t won = GetGamesWonIn(block.data(), type);
    FormatGamesWon(won, played);
    GetArcadeBestIn(block.data(), type);
  }
  for (int32_t type = 0; type < SOL_NUM_GAME_TYPES; ++type) {
    const uint32_t word = GetStatisticsWord(block.data(), type);
    FormatGamesWon(GetLowWord(word), GetHighWord(word));
    ChangeOptionBit(block.data(), type, type % 9, type % 2 == 0);
  }
  SetDefaultSolitaireOptions(block.data());
  if (GetStoredGameType(block.data()) != SOL_KLONDIKE) std::abort();
  ClearSolitaireStatistics(block.data());
  for (int32_t type = 0; type < SOL_NUM_GAME_TYPES; ++type)
    if (GetStatisticsWord(block.data(), type) != 0) std::abort();
  std::vector<uint8_t> copy(SOL_PLAYER_DATA_BYTES, 0);
  CopySolitaireOptions(copy.data(), data);
  if (std::memcmp(copy.data(), data, SOL_NUM_GAME_TYPES) != 0) std::abort();
  return 0;
}
