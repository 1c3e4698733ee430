// A saved game's Rays state is outside input: any bytes must be refused or give a record the rules
// play on with, never a crash, a loop without end or an arithmetic fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/rays/model/raysrecord.h"
#include "games/rays/model/raysstate.h"

namespace {

class FuzzHost : public RaysHost {
 public:
  int32_t RandomInt(int32_t n) override {
    seed = seed * 1103515245u + 12345u;
    return n <= 0 ? 0 : int32_t((seed >> 8) % uint32_t(n));
  }
  int32_t NumPlayersInGame() override { return players; }
  RaysOptions GetOptions() override { return options; }
  void ReportAssertion(const char*, const char*, int) override {}
  void Trace(const char*) override {}
  uint32_t seed = 1;
  int32_t players = 1;
  RaysOptions options;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RaysStateRecord record;
  if (!ReadRaysStateRecord(data, size, record)) return 0;
  // What was read writes back to the same fields.
  std::vector<uint8_t> bytes(RAYS_STATE_RECORD_BYTES);
  WriteRaysStateRecord(record, bytes.data());
  RaysStateRecord again;
  if (!ReadRaysStateRecord(bytes.data(), bytes.size(), again)) std::abort();
  std::vector<uint8_t> twice(RAYS_STATE_RECORD_BYTES);
  WriteRaysStateRecord(again, twice.data());
  if (bytes != twice) std::abort();

  FuzzHost host;
  host.players = RaysStateFitsPlayers(record, 1) ? 1 : 2;
  if (!RaysStateFitsPlayers(record, host.players)) return 0;
  host.options.guessType = data[0] & 1;
  host.options.numNodes = RAYS_MINNODES + (data[1] & 1);
  RaysState state(host);
  state.SetRecord(record);
  // The queries of the display and the replay, and every ray traced.
  for (int32_t p = 0; p < host.players; ++p) {
    state.GetLastRayTurn(p);
    state.GetNumCorrectGuesses(p);
    for (int32_t turn = 0; turn <= state.GetTurn() + 1; ++turn) {
      RaysSpot spot, exit;
      state.FindSpotByTurn(p, turn, &spot, &exit, false);
    }
    for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge)
      for (int32_t index = 0; index < RAYS_GRID_X; ++index) {
        RaysPoint path[RAYS_MAX_PATH];
        RaysRayNode nodes[RAYS_MAX_RAY_NODES];
        int32_t count = 0;
        state.ShootRay(p, edge, index, path, RAYS_MAX_PATH, nodes, RAYS_MAX_RAY_NODES, &count);
      }
  }
  state.IsGameDecided();
  state.GetWinner();
  state.IsReadyToGuess();
  // The game goes on from the stage it was saved in, shooting whatever it may, to its end.
  for (int32_t step = 0; step < 4 * RAYS_NUMSPOTS; ++step) {
    const int32_t stage = state.GetGameStage();
    if (stage >= RAYS_GS_CELEBRATE || stage <= RAYS_GS_SETUP) break;
    if (stage == RAYS_GS_ENDTURN) {
      state.EndTurn();
      continue;
    }
    if (stage == RAYS_GS_RAYFIRED || stage == RAYS_GS_CHECKGUESS) {
      state.SetGameStage(stage == RAYS_GS_RAYFIRED ? RAYS_GS_GUESS : RAYS_GS_ENDTURN);
      continue;
    }
    const int32_t p = state.GetCurrentPlayer();
    bool shot = false;
    for (int32_t spot = 0; spot < RAYS_NUMSPOTS && !shot; ++spot) {
      if (state.CheckShot(p, spot / RAYS_GRID_X, spot % RAYS_GRID_X) != RaysShot::kAllowed)
        continue;
      state.Shoot(p, spot / RAYS_GRID_X, spot % RAYS_GRID_X);
      shot = true;
    }
    if (!shot) state.SetGameStage(RAYS_GS_ENDTURN);
  }
  return 0;
}
