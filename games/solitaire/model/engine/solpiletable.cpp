/*
 * Finds the table row that holds a pile, works out the pile's base position from that row, and
 * checks that the rows together number the piles without gaps or overlaps.
 */
#include "games/solitaire/model/engine/solpiletable.h"

#include <array>

const SolPileRow* FindPileRow(const SolPileTable& table, int32_t pile) {
  for (const SolPileRow& row : table.rows)
    if (pile >= row.first && pile <= row.last) return &row;
  return nullptr;
}

bool GetPileBasePosition(const SolPileRow& row, int32_t pile, int32_t* x, int32_t* y) {
  const int32_t piles = row.last - row.first + 1;
  const int32_t place = pile - row.first;
  const int32_t columns = row.xs.count, rows = row.ys.count;
  if (place < 0 || place >= piles || columns == 0 || rows == 0) return false;
  // The piles fill a grid row by row: with 3 columns and 2 rows, place 4 gets column 1 and row 1.
  if (columns * rows == piles) {
    *x = row.xs.At(place % columns, pile);
    *y = row.ys.At(place / columns, pile);
    return true;
  }
  // Here each pile has its own x and its own y, as on a diagonal.
  if (columns == piles && rows == piles) {
    *x = row.xs.At(place, pile);
    *y = row.ys.At(place, pile);
    return true;
  }
  return false;
}

int32_t CountTablePiles(const SolPileTable& table, bool* contiguous) {
  std::array<int32_t, 256> rowsOfPile = {};
  int32_t highest = -1;
  bool sound = true;
  for (const SolPileRow& row : table.rows) {
    if (row.first < 0 || row.last < row.first || row.last >= int32_t(rowsOfPile.size())) {
      sound = false;
      continue;
    }
    for (int32_t pile = row.first; pile <= row.last; ++pile) ++rowsOfPile[size_t(pile)];
    if (row.last > highest) highest = row.last;
  }
  int32_t count = 0;
  // Rows 0-3 and 5-6 count 6 piles but are not contiguous, as pile 4 has no row. A pile in two
  // rows counts once and also clears the flag.
  for (int32_t pile = 0; pile <= highest; ++pile) {
    count += rowsOfPile[size_t(pile)] > 0;
    if (rowsOfPile[size_t(pile)] != 1) sound = false;
  }
  if (contiguous) *contiguous = sound;
  return count;
}
