// The Orbelle block of a player file or a saved game is outside input: any 168 bytes must read as
// settings in their ranges, write back and read again the same, and take a finished game into its
// statistics without an overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/orbelle/model/orbellestate.h"

namespace {

class Store : public OrbellePlayerStore {
 public:
  uint8_t* GetBlock() override { return block; }
  void Save() override {}
  void EnterHighScore() override {}
  uint8_t block[OB_SETTINGS_BYTES] = {};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < OB_SETTINGS_BYTES + 4) return 0;
  Store store;
  std::memcpy(store.block, data, OB_SETTINGS_BYTES);
  const OrbelleSettings read = ReadOrbelleSettings(store.block);
  if (read.iRackSize < OB_MIN_RACK_SIZE || read.iRackSize > OB_MAX_RACK_SIZE) std::abort();
  if (read.iSkill < 0 || read.iSkill >= OB_NUM_SKILLS || read.bPlayableSquares > 1) std::abort();
  uint8_t written[OB_SETTINGS_BYTES];
  WriteOrbelleSettings(read, written);
  uint8_t rewritten[OB_SETTINGS_BYTES];
  WriteOrbelleSettings(ReadOrbelleSettings(written), rewritten);
  if (std::memcmp(rewritten, written, OB_SETTINGS_BYTES) != 0) std::abort();

  OrbelleState state(&store);
  int32_t score = 0;
  std::memcpy(&score, data + OB_SETTINGS_BYTES, sizeof score);
  const int32_t played = state.GetGamesPlayed(-1);
  if (state.RecordGame(score, -1) < played) std::abort();
  state.UpdateHighLevel(score, -1);
  for (int32_t rank = 1; rank < OB_NUM_TOP_SCORES; ++rank)
    if (read.aiTopScores[read.iSkill][rank - 1] >= read.aiTopScores[read.iSkill][rank] &&
        state.GetTopScore(rank - 1, -1) < state.GetTopScore(rank, -1))
      std::abort();
  return 0;
}
