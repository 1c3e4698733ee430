/*
 * Decides where a tile may go. OrbelleMatchNeighbour compares two touching tiles, OrbelleCanPlace
 * asks it for the four sides of a square, and OrbelleFitFinder runs that test over the few squares
 * worth asking. The finder keeps a reference to the state and its squares and answers are those of
 * the board it was built on, so a changed board needs a new finder.
 */
#include "games/orbelle/model/orbellerules.h"

#include <cstdlib>
#include <cstring>

#include "gexlib/platform/debug.h"

namespace {

// The quarter of a multicoloured tile that faces a neighbour in the direction (dr, dc).
int32_t QuarterFacing(const OrbelleTile& tile, int32_t dr, int32_t dc) {
  if (dr < 0) return tile.iTop;
  if (dr > 0) return tile.iBottom;
  if (dc < 0) return tile.iLeft;
  return tile.iRight;
}

// The colour a tile shows towards the direction (dr, dc).
int32_t FaceColor(const OrbelleTile& tile, int32_t dr, int32_t dc) {
  // Touching faces are asked in opposite directions: with the neighbour above, the tile's top
  // meets the neighbour's bottom.
  return tile.IsMulti() ? QuarterFacing(tile, dr, dc) : tile.iColor;
}

}  // namespace

int32_t OrbelleMatchNeighbour(const OrbelleState& state, int32_t neighbourRow,
                              int32_t neighbourColumn, const OrbelleTile& tile, int32_t row,
                              int32_t column) {
  // Off the board, free and star squares all count as no tile, so the board's edge never forbids a
  // move.
  if (!state.HoldsTile(neighbourRow, neighbourColumn)) return -1;
  const int32_t dr = neighbourRow - row;
  const int32_t dc = neighbourColumn - column;
  if (!VASSERT(std::abs(dr) + std::abs(dc) == 1)) return 0;
  const OrbelleTile& neighbour = state.Square(neighbourRow, neighbourColumn);
  // Without a multicoloured tile, equal colour or equal shape is enough.
  if (!tile.IsMulti() && !neighbour.IsMulti())
    return tile.iColor == neighbour.iColor || tile.iKind == neighbour.iKind ? 1 : 0;
  // A multicoloured tile agrees only by the colours of the faces that touch.
  return FaceColor(tile, dr, dc) == FaceColor(neighbour, -dr, -dc) ? 1 : 0;
}

bool OrbelleCanPlace(const OrbelleState& state, const OrbelleTile& tile, int32_t row,
                     int32_t column, int32_t* count) {
  if (count) *count = 0;
  if (tile.iColor == OB_EMPTY || !OrbelleState::IsOnBoard(row, column)) return false;
  // A laser needs a target and no agreement; the count stays 0.
  if (tile.IsLaser()) return state.HoldsTile(row, column);
  if (!state.IsSquareFree(row, column) && !state.IsStarSquare(row, column)) return false;
  // A visible star takes only its own colour, while a hidden one does not restrict the tile.
  if (state.IsVisibleStar(row, column) && !tile.HasColor(state.Square(row, column).iColor))
    return false;
  int32_t agreeing = 0;
  for (int32_t n = 0; n < 4; ++n) {
    const int32_t match = OrbelleMatchNeighbour(state, row + OB_NEIGHBOUR_ROW[n],
                                                column + OB_NEIGHBOUR_COLUMN[n], tile, row, column);
    // One disagreeing neighbour forbids the square, however many others agree.
    if (match == 0) return false;
    if (match == 1) ++agreeing;
  }
  if (count) *count = agreeing;
  return agreeing >= 1 || state.IsBoardEmpty();
}

OrbelleFitFinder::OrbelleFitFinder(const OrbelleState& state) : state_(state) {
  std::memset(plainFits_, -1, sizeof plainFits_);
  boardHasTile_ = !state.IsBoardEmpty();
  for (int32_t row = 0; row < OB_ROWS; ++row) {
    for (int32_t column = 0; column < OB_COLUMNS; ++column) {
      if (!state.IsSquareFree(row, column) && !state.IsStarSquare(row, column)) continue;
      bool touches = !boardHasTile_;
      for (int32_t n = 0; n < 4 && !touches; ++n)
        touches = state.HoldsTile(row + OB_NEIGHBOUR_ROW[n], column + OB_NEIGHBOUR_COLUMN[n]);
      // Row and column share one number: with 13 columns, row 2 and column 5 give 31, which
      // division and remainder split again.
      if (touches) candidates_[numCandidates_++] = row * OB_COLUMNS + column;
    }
  }
}

bool OrbelleFitFinder::FitsAsItLies(const OrbelleTile& tile) const {
  if (tile.IsLaser()) return boardHasTile_;
  // Only plain tiles have a colour and kind that index the table; a multicoloured answer depends
  // on its turn and is worked out afresh.
  int8_t* known = tile.IsPlain() ? &plainFits_[tile.iColor][tile.iKind] : nullptr;
  if (known && *known >= 0) return *known != 0;
  bool fits = false;
  for (int32_t i = 0; i < numCandidates_ && !fits; ++i)
    fits = OrbelleCanPlace(state_, tile, candidates_[i] / OB_COLUMNS, candidates_[i] % OB_COLUMNS,
                           nullptr);
  if (known) *known = fits ? 1 : 0;
  return fits;
}

bool OrbelleFitFinder::FitsInAnyTurn(const OrbelleTile& tile) const {
  if (!tile.IsMulti()) return FitsAsItLies(tile);
  // Turns a copy, so the rack's tile keeps its orientation.
  OrbelleTile turned = tile;
  for (int32_t turn = 0; turn < 4; ++turn) {
    if (FitsAsItLies(turned)) return true;
    turned.RotateClockwise();
  }
  return false;
}
