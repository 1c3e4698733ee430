// Raziriz Edodiv's saved block (192 bytes of a saved game) is outside input: any block must be
// refused with nothing changed, or restore a game that plays on to its end without a fault and
// saves a block that restores again. The input is taken as it stands and also as changes to a
// game in play, so that the fuzzer reaches the checks behind the first ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "games/mahjong/model/mjmemorystate.h"

namespace {

using Block = std::array<uint8_t, MJ_MEMORY_BLOCK_BYTES>;

class Host : public MJMemoryHost {
 public:
  explicit Host(int32_t players) : players_(players) { options_.peek = true; }
  int32_t GetNumPlayersInGame() override { return players_; }
  bool IsSeatOccupied(int32_t seat) override { return seat < players_; }
  MJMemoryOptions GetOptions() override { return options_; }
  int32_t RandomInt(int32_t n) override {
    return n > 0 ? int32_t((draw_ = draw_ * 31 + 7) % 9973) % n : 0;
  }
  void PlayWav(int32_t /*sound*/) override {}
  void SetGrid(int32_t columns, int32_t rows) {
    options_.columns = columns;
    options_.rows = rows;
  }

 private:
  int32_t players_;
  MJMemoryOptions options_;
  uint32_t draw_ = 1;
};

// A 6 x 4 game of two players a few turns in, with one tile face up.
const Block& GameInPlay() {
  static const Block block = [] {
    Host host(2);
    host.SetGrid(6, 4);
    MJMemoryState state(host);
    state.InitState();
    state.NewGame();
    state.NewRound();
    state.SetTileSelected({0, 0}, true);
    state.SetTileSelected({1, 0}, true);
    state.RecordMiss();
    state.SetTileSelected({2, 1}, true);
    state.SetUntouched(false);
    state.SetGameStep(MJM_STEP_WAIT_FLIP);
    state.TakeSnapshot();
    return state.Snapshot();
  }();
  return block;
}

// Turns over the first two tiles left until the game ends, dealing new grids as they empty.
void PlayOn(MJMemoryState& state) {
  for (int32_t turn = 0; turn < 400 && !state.IsGameOver(); ++turn) {
    // A cleared grid, or a block waiting for its deal, is dealt as the game's first step deals.
    if (state.AllTilesRemoved() || state.GetGameStep() == MJM_STEP_NEW_ROUND) {
      state.NewRound();
      state.SetGameStep(MJM_STEP_WAIT_FLIP);
    }
    state.ClearSelection();
    MJMemoryTile picked[2];
    int32_t count = 0;
    for (int32_t y = 0; y < state.GetNumRows() && count < 2; ++y)
      for (int32_t x = 0; x < state.GetNumColumns() && count < 2; ++x)
        if (!state.IsTileRemoved({x, y})) picked[count++] = {x, y};
    if (count < 2) std::abort();
    state.SetTileSelected(picked[0], true);
    state.SetTileSelected(picked[1], true);
    if (state.SelectedTilesMatch()) {
      state.RecordMatch();
      state.MatchTiles(picked[0], picked[1]);
      state.ClearSelection();
      state.SetGameStep(state.GetStepAfterMatch());
    } else {
      state.RecordMiss();
    }
  }
  if (state.GetNumPlayersInGame() == 1) state.GetScore();
}

void Check(const uint8_t* block, std::size_t size, int32_t players) {
  if (size < MJ_MEMORY_BLOCK_BYTES) return;
  Host host(players);
  MJMemoryState state(host);
  state.InitState();
  state.TakeSnapshot();
  const Block before = state.Snapshot();
  int32_t grid = -1;
  if (!state.Restore(block, &grid)) {
    state.TakeSnapshot();
    if (state.Snapshot() != before) std::abort();
    return;
  }
  host.SetGrid(MJM_GRID_COLUMNS[grid], MJM_GRID_ROWS[grid]);
  PlayOn(state);
  state.TakeSnapshot();
  Host again(players);
  again.SetGrid(MJM_GRID_COLUMNS[grid], MJM_GRID_ROWS[grid]);
  MJMemoryState restored(again);
  if (!restored.Restore(state.Snapshot().data(), nullptr)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int32_t players = size > 0 && (data[0] & 1) ? 2 : 1;
  Check(data, size, players);
  // The input as (offset, value) changes to the game in play.
  Block block = GameInPlay();
  for (std::size_t i = 0; i + 1 < size; i += 2)
    block[data[i] % MJ_MEMORY_BLOCK_BYTES] = data[i + 1];
  Check(block.data(), block.size(), players);
  return 0;
}
