// A saved Zanbolt game is outside input: any bytes must be refused whole or give a record the world
// plays on from without a fault. An accepted record writes back to the same fields, and the world
// restored from it is stepped a few ticks with its obstacle animations and the autopilot, keeping
// every position and speed a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltstate.h"

namespace {

bool IsFinite(const ZanboltWorldState& w) {
  bool finite =
      std::isfinite(w.ballSpeed) && std::isfinite(w.paddle.x) && std::isfinite(w.paddle.lagX);
  for (const ZanboltBall& b : w.balls)
    finite = finite && std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.angle);
  for (const ZanboltObstacle& o : w.obstacles)
    finite = finite && std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.angle) &&
             std::isfinite(o.speed);
  for (const ZanboltPowerPill& p : w.powerpills) finite = finite && std::isfinite(p.y);
  for (const ZanboltLaserShot& s : w.lasershots) finite = finite && std::isfinite(s.y);
  return finite;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZanboltGameState record;
  if (!DecodeZanboltRecord(data, size, record)) return 0;
  const std::vector<uint8_t> again = EncodeZanboltRecord(record);
  ZanboltGameState reread;
  if (!DecodeZanboltRecord(again.data(), again.size(), reread)) std::abort();
  if (EncodeZanboltRecord(reread) != again) std::abort();

  ZanboltSeededHost host(static_cast<uint32_t>(size));
  ZanboltState state(host);
  if (!state.RestoreState(data, size)) std::abort();
  for (int32_t tick = 0; tick < 30; ++tick) {
    DriveZanboltAutopilot(state);
    state.Tick();
    if (!IsFinite(state.gameState.worldState)) std::abort();
  }
  return 0;
}
