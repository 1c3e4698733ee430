// Orbelle's laying rules on a state record: whether a tile agrees with its neighbours, whether it
// may go on a square, and a fast search for any square a tile may go on.
#pragma once

#include <cstdint>

#include "games/orbelle/model/orbellestate.h"

// Neighbours in the order they are asked: above, below, left, right.
constexpr int32_t OB_NEIGHBOUR_ROW[4] = {-1, 1, 0, 0};
constexpr int32_t OB_NEIGHBOUR_COLUMN[4] = {0, 0, -1, 1};

// 1 when the neighbour agrees with the tile to lay on the target, 0 when it does not, -1 when the
// neighbour square holds no tile. A square that is not next to the target asserts and answers 0.
int32_t OrbelleMatchNeighbour(const OrbelleState& state, int32_t neighbourRow,
                              int32_t neighbourColumn, const OrbelleTile& tile, int32_t row,
                              int32_t column);

// Whether the tile may go on the square: a laser onto any tile, anything else onto a free square
// or a star that takes it, agreeing with every tile it touches and touching one (unless the board
// holds none). `count` (may be null) receives the agreeing neighbours.
bool OrbelleCanPlace(const OrbelleState& state, const OrbelleTile& tile, int32_t row,
                     int32_t column, int32_t* count);

// Answers whether tiles fit anywhere on one board, testing only the squares a tile can go on: the
// free and star squares next to a tile (every square while the board holds none), and for lasers
// whether any tile lies on the board. Plain tiles are remembered by colour and shape; a
// multicoloured tile is tried in its four turns. Valid while the board does not change.
class OrbelleFitFinder {
 public:
  explicit OrbelleFitFinder(const OrbelleState& state);

  // In the tile's own orientation.
  bool FitsAsItLies(const OrbelleTile& tile) const;
  // In any orientation the player can turn it to.
  bool FitsInAnyTurn(const OrbelleTile& tile) const;
  int32_t GetNumCandidates() const { return numCandidates_; }

 private:
  const OrbelleState& state_;
  int32_t candidates_[OB_SQUARES];
  int32_t numCandidates_ = 0;
  bool boardHasTile_ = false;
  // Per colour and shape: -1 not asked yet, else whether it fits.
  mutable int8_t plainFits_[OB_NUM_COLORS][OB_NUM_SHAPES];
};
