#include "games/flindle/model/flindlematch.h"

#include <array>

namespace {

using CellMarks = std::array<uint8_t, FLINDLE_CELLS>;

// The group of one kind reached over links, in the order up-left .. down-right, depth first.
void CollectMatch(const FlindleBoard& board, FlindleCell cell, CellMarks& visited,
                  std::vector<FlindleCell>& match) {
  if (cell == FLINDLE_NO_CELL || !board.IsOccupied(cell) || visited[cell]) return;
  visited[cell] = 1;
  match.push_back(cell);
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d)
    if (board.Link(cell, d)) CollectMatch(board, board.Neighbour(cell, d), visited, match);
}

// The occupied cells connected to `cell` whatever their kinds, never through the match.
void CollectGroup(const FlindleBoard& board, FlindleCell cell, const CellMarks& visited,
                  CellMarks& grouped, std::vector<FlindleCell>& group) {
  if (cell == FLINDLE_NO_CELL || !board.IsOccupied(cell) || visited[cell] || grouped[cell]) return;
  grouped[cell] = 1;
  group.push_back(cell);
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d)
    CollectGroup(board, board.Neighbour(cell, d), visited, grouped, group);
}

// The groups next to the match that reach no row under the ceiling, in the order the match's
// cells and their neighbours find them. A group is walked once: every neighbour of it would find
// the same group again.
std::vector<FlindleCell> FindHangingPieces(const FlindleBoard& board,
                                           const std::vector<FlindleCell>& match,
                                           const CellMarks& visited) {
  std::vector<FlindleCell> hanging;
  CellMarks grouped{};
  std::vector<FlindleCell> group;
  for (FlindleCell m : match)
    for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
      group.clear();
      CollectGroup(board, board.Neighbour(m, d), visited, grouped, group);
      bool anchored = false;
      for (FlindleCell c : group) anchored = anchored || FlindleRowOf(c) <= board.TopRow();
      if (!anchored) hanging.insert(hanging.end(), group.begin(), group.end());
    }
  return hanging;
}

std::vector<FlindleRemoved> TakeAll(FlindleBoard& board, const std::vector<FlindleCell>& cells) {
  std::vector<FlindleRemoved> taken;
  taken.reserve(cells.size());
  for (FlindleCell c : cells) taken.push_back({c, board.ClearPiece(c)});
  return taken;
}

FlindleRemoved Take(FlindleBoard& board, FlindleCell cell) {
  return {cell, board.ClearPiece(cell)};
}

void Explode(FlindleBoard& board, FlindleCell centre, FlindleLanding& landing) {
  landing.effect = FlindleEffect::kBomb;
  // Other bombs among the seven go with the rest and do not explode in turn.
  landing.blown.push_back(Take(board, centre));
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
    const FlindleCell n = board.Neighbour(centre, d);
    if (board.IsOccupied(n)) landing.blown.push_back(Take(board, n));
  }
}

// The wild card in `wildCell` becomes a piece of `colour`, which is then matched.
void TransformWildCard(FlindleBoard& board, FlindleCell wildCell, int32_t colour,
                       FlindleLanding& landing) {
  landing.effect = FlindleEffect::kWildCard;
  landing.wildCell = wildCell;
  landing.wildColour = colour;
  board.ClearPiece(wildCell);
  board.PlacePiece(wildCell, colour);
  MatchAndRemove(board, wildCell, landing);
  if (landing.effect == FlindleEffect::kMatch) landing.effect = FlindleEffect::kWildCard;
}

void WipeOut(FlindleBoard& board, FlindleCell landed, FlindleCell wipeCell,
             FlindleLanding& landing) {
  landing.effect = FlindleEffect::kWipeOut;
  const int32_t row = FlindleRowOf(wipeCell);
  landing.sweepLeft = FlindleColumnOf(wipeCell) != 0;
  if (FlindleRowOf(landed) != row) landing.single = Take(board, landed);
  for (int32_t step = 1; step < FLINDLE_COLUMNS; ++step) {
    const int32_t column = landing.sweepLeft ? 7 - step : step;
    const FlindleCell c = FlindleCellAt(row, column);
    if (board.IsOccupied(c)) landing.swept.push_back(Take(board, c));
  }
  landing.wipeOut = Take(board, wipeCell);
}

}  // namespace

void MatchAndRemove(FlindleBoard& board, FlindleCell cell, FlindleLanding& landing) {
  CellMarks visited{};
  std::vector<FlindleCell> match;
  CollectMatch(board, cell, visited, match);
  if (match.size() < 3) return;
  const std::vector<FlindleCell> hanging = FindHangingPieces(board, match, visited);
  landing.effect = FlindleEffect::kMatch;
  landing.matched = TakeAll(board, match);
  landing.falling = TakeAll(board, hanging);
  landing.penalty = int32_t(match.size() + hanging.size()) - 3;
}

FlindleLanding LandFlindlePiece(FlindleBoard& board, FlindleCell cell, int32_t kind,
                                FlindleCell touched) {
  FlindleLanding landing;
  landing.cell = board.PlacePiece(cell, kind);
  if (landing.cell == FLINDLE_NO_CELL) return landing;
  // The flight names the landing cell itself when nothing stopped the piece; a touched cell that
  // is empty (the pile changed under the flight) counts the same.
  if (touched == cell || !board.IsOccupied(touched)) touched = landing.cell;
  const int32_t touchedKind = board.KindAt(touched);
  if (kind == FLINDLE_BOMB || touchedKind == FLINDLE_BOMB) {
    Explode(board, kind == FLINDLE_BOMB ? landing.cell : touched, landing);
  } else if (kind == FLINDLE_WILDCARD && IsFlindleColour(touchedKind)) {
    TransformWildCard(board, landing.cell, touchedKind, landing);
  } else if (IsFlindleColour(kind) && touchedKind == FLINDLE_WILDCARD) {
    TransformWildCard(board, touched, kind, landing);
  } else if (kind == FLINDLE_WILDCARD && touchedKind == FLINDLE_WILDCARD) {
    landing.effect = FlindleEffect::kWildCards;
  } else if (touchedKind == FLINDLE_WIPEOUT) {
    WipeOut(board, landing.cell, touched, landing);
  } else {
    MatchAndRemove(board, landing.cell, landing);
  }
  landing.deadZone = board.IsDeadZoneOccupied();
  return landing;
}
