// The grid's mouse input: drags and pairs of clicks turned into selections, the start mark and
// the selection line; and the pieces a line over the grid is drawn with.
#pragma once

#include <string>
#include <vector>

#include "games/wordsearch/model/wsgame.h"

// A piece of a line on one cell and the cel of the line pictures it takes: the start and end caps
// of the eight directions, the middles, and the piece of a line of one cell.
struct WordSearchLinePiece {
  int row = 0;
  int column = 0;
  int cel = 0;
};
constexpr int WS_LINE_SINGLE_CEL = 16;
constexpr int WS_LINE_CELS = 17;
// The pieces from one cell to the other, start first; empty when the cells are not on one row,
// column or diagonal.
std::vector<WordSearchLinePiece> WordSearchLinePieces(int startRow, int startColumn, int endRow,
                                                      int endColumn);
// Same row, same column or a 45-degree diagonal.
bool IsStraightSelection(int startRow, int startColumn, int endRow, int endColumn);

// Turns presses, moves and releases on the grid's cells into selections the game checks. The
// state keeps the drag and the marked start cell, so that a saved game keeps them too. The
// display calls it only while the puzzle is not solved and the grid is shown.
class WordSearchGridInput {
 public:
  explicit WordSearchGridInput(WordSearchGame& game) : game_(game) {}

  void Press(int row, int column);
  void Move(int row, int column);
  void Release(int row, int column);
  // The pointer left the grid during a drag: the selection line goes; a release there selects
  // nothing.
  void MoveOutside();
  void ReleaseOutside();

 private:
  void DrawSelection(int endRow, int endColumn, bool show);
  void MarkStart(int row, int column);
  bool Offer(int startRow, int startColumn, int endRow, int endColumn);

  WordSearchGame& game_;
};

// The word list's keys: a letter selects the next row after the selected one whose word begins
// with it and is not found (a found one when every such word is found); Up and Down move one row,
// found or not, wrapping round. -1 when no row is to be selected.
constexpr int WS_KEY_UP = 1;
constexpr int WS_KEY_DOWN = 2;
int NextWordListRow(const std::vector<std::string>& rows, int selected, int key,
                    const WordSearchPuzzle& puzzle);
