// The Rays rules' host for tests: the program's own random sequence from a seed, the seats and the
// options set by the test, assertion reports counted.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/rays/model/raysstate.h"
#include "gexlib/platform/random.h"

namespace raystest {

class TestHost : public RaysHost {
 public:
  explicit TestHost(uint32_t seed = 1) : random(seed) {}
  int32_t RandomInt(int32_t n) override {
    return n <= 0 ? 0 : int32_t(random.NextBelow(uint32_t(n)));
  }
  int32_t NumPlayersInGame() override { return players; }
  RaysOptions GetOptions() override { return options; }
  void ReportAssertion(const char* expression, const char*, int) override {
    assertions.push_back(expression);
  }
  void Trace(const char* text) override { traces.push_back(text); }

  Random random;
  int32_t players = 1;
  RaysOptions options;
  std::vector<std::string> assertions;
  std::vector<std::string> traces;
};

// A board with nodes on the given squares (x, y).
inline RaysBoard BoardWithNodes(std::initializer_list<RaysPoint> nodes) {
  RaysBoard board;
  for (const RaysPoint& node : nodes) board.squares[node.x + RAYS_GRID_X * node.y] = RAYS_SQ_NODE;
  return board;
}

// The state of a one-player game in its first turn on a board with these nodes.
inline void StartOnBoard(RaysState& state, std::initializer_list<RaysPoint> nodes) {
  state.InitState();
  state.NewBoard();
  RaysStateRecord record = state.GetRecord();
  record.boards[0] = BoardWithNodes(nodes);
  state.SetRecord(record);
}

}  // namespace raystest
