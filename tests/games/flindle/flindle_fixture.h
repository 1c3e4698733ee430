// Boards for the Flindle tests, built from row texts as the level files write them, and the
// invariants every operation must keep.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "games/flindle/model/flindleboard.h"
#include "games/flindle/model/flindlelevel.h"

// A one-player board (unless `solo` is false) whose rows 0, 1, ... hold the texts, "-" empty.
inline FlindleBoard BoardFromRows(std::initializer_list<const char*> rows, bool solo = true) {
  FlindleBoard board(240, 37, 0, solo);
  board.SetBoardCount(1);
  int32_t row = 0;
  for (const char* text : rows) PlaceFlindleRow(board, row++, text);
  return board;
}

// The board's rows as texts, "-" for an empty cell.
inline std::string RowsOf(const FlindleBoard& board, int32_t rows = FLINDLE_ROWS) {
  std::string text;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) {
      const char c = FlindleKindChar(board.KindAt(FlindleCellAt(r, j)));
      text += c == '.' ? '-' : c;
    }
    text += '\n';
  }
  return text;
}

// Links set exactly between neighbours of one kind, both ways; the counts match the cells.
inline void ExpectBoardConsistent(const FlindleBoard& board) {
  int32_t total = 0;
  for (int32_t r = 0; r < FLINDLE_ROWS; ++r) {
    int32_t inRow = 0;
    for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) {
      const FlindleCell cell = FlindleCellAt(r, j);
      inRow += board.IsOccupied(cell);
      for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
        const FlindleCell n = board.Neighbour(cell, d);
        const bool same =
            board.IsOccupied(cell) && board.IsOccupied(n) && board.KindAt(cell) == board.KindAt(n);
        ASSERT_EQ(board.Link(cell, d), same) << "cell " << r << "," << j << " direction " << d;
        if (n != FLINDLE_NO_CELL) {
          ASSERT_EQ(board.Link(cell, d), board.Link(n, FlindleOpposite(d)))
              << "cell " << r << "," << j << " direction " << d;
        }
      }
    }
    ASSERT_EQ(board.PieceCount(r), inRow) << "row " << r;
    total += inRow;
  }
  ASSERT_EQ(board.PiecesOnBoard(), total);
}
