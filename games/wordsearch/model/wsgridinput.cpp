/*
 * Turns presses, moves and releases on grid cells into selections offered to the game, either as
 * one drag or as two clicks on different cells. A press starts a drag and, unless it completes a
 * word, marks its cell; a move swaps the old selection line for the new one; the release tells a
 * drag from a click. The drag and the mark live in the game's state record, which the methods
 * share. Two free functions stand apart: one splits a line into cel pieces, the other finds the
 * word list row a key leads to.
 */
#include "games/wordsearch/model/wsgridinput.h"

#include <algorithm>
#include <cstdlib>

#include "gexlib/platform/asciicase.h"

bool IsStraightSelection(int startRow, int startColumn, int endRow, int endColumn) {
  return startRow == endRow || startColumn == endColumn ||
         std::abs(startRow - endRow) == std::abs(startColumn - endColumn);
}

std::vector<WordSearchLinePiece> WordSearchLinePieces(int startRow, int startColumn, int endRow,
                                                      int endColumn) {
  std::vector<WordSearchLinePiece> pieces;
  if (!IsStraightSelection(startRow, startColumn, endRow, endColumn)) return pieces;
  // GetDirection would answer up for a single cell, so this case is settled before it is asked.
  if (startRow == endRow && startColumn == endColumn) {
    pieces.push_back({startRow, startColumn, WS_LINE_SINGLE_CEL});
    return pieces;
  }
  const int d = WordSearchPuzzle::GetDirection(startRow, startColumn, endRow, endColumn);
  const int rowStep = DirectionRowStep(d), columnStep = DirectionColumnStep(d);
  const int cells = std::max(std::abs(endRow - startRow), std::abs(endColumn - startColumn)) + 1;
  for (int i = 0; i < cells; ++i) {
    // The start cap is the end cap of the opposite direction, d + 4. For a line to the right d is
    // 6, which gives start 6, middles 10 and end 2.
    const int cel = i == 0 ? (12 - d) % 8 : i == cells - 1 ? (8 - d) % 8 : 8 + (8 - d) % 8;
    pieces.push_back({startRow + i * rowStep, startColumn + i * columnStep, cel});
  }
  return pieces;
}

void WordSearchGridInput::DrawSelection(int endRow, int endColumn, bool show) {
  const WordSearchStateRecord& state = game_.GetState();
  // Crooked lines are skipped when hiding as well as when showing, so callers may hide the last
  // position without knowing whether it was drawn.
  if (IsStraightSelection(state.dragStartRow, state.dragStartColumn, endRow, endColumn))
    game_.GetView().DrawSelection(state.dragStartRow, state.dragStartColumn, endRow, endColumn,
                                  show);
}

void WordSearchGridInput::MarkStart(int row, int column) {
  WordSearchStateRecord& state = game_.GetState();
  state.startMarked = true;
  state.markRow = row;
  state.markColumn = column;
  game_.GetView().SetStartMark(row, column, true);
}

bool WordSearchGridInput::Offer(int startRow, int startColumn, int endRow, int endColumn) {
  // A negative currentPlayer is offered as player 0.
  const int player = std::max(game_.GetState().currentPlayer, 0);
  return game_.OnSelection(player, startRow, startColumn, endRow, endColumn, false);
}

void WordSearchGridInput::Press(int row, int column) {
  WordSearchStateRecord& state = game_.GetState();
  const bool onMark = state.startMarked && state.markRow == row && state.markColumn == column;
  state.dragging = true;
  state.pressedNewCell = !onMark;
  state.dragStartRow = state.dragRow = row;
  state.dragStartColumn = state.dragColumn = column;
  if (state.startMarked && !onMark) {
    // The second click of a pair: a word from the marked cell to this one, or a new start.
    game_.GetView().SetStartMark(state.markRow, state.markColumn, false);
    state.startMarked = false;
    // A refused offer falls through and makes this cell the new start. markRow and markColumn
    // still hold the old mark here, because only startMarked was cleared.
    if (Offer(state.markRow, state.markColumn, row, column)) return;
  }
  MarkStart(row, column);
}

void WordSearchGridInput::Move(int row, int column) {
  WordSearchStateRecord& state = game_.GetState();
  if (!state.dragging) return;
  const bool left = state.leftGrid;
  state.leftGrid = false;
  // Once the pointer has been outside, the line is gone, so coming back to the same cell must draw
  // it again.
  if (row == state.dragRow && column == state.dragColumn && !left) return;
  DrawSelection(state.dragRow, state.dragColumn, false);
  DrawSelection(row, column, true);
  state.dragRow = row;
  state.dragColumn = column;
}

void WordSearchGridInput::Release(int row, int column) {
  WordSearchStateRecord& state = game_.GetState();
  if (!state.dragging) return;
  state.dragging = false;
  state.leftGrid = false;
  const int startRow = state.dragStartRow, startColumn = state.dragStartColumn;
  if (row != startRow || column != startColumn) {
    DrawSelection(state.dragRow, state.dragColumn, false);
    Offer(startRow, startColumn, row, column);
    return;
  }
  DrawSelection(startRow, startColumn, false);
  // A second click on the marked cell takes the mark away.
  if (!state.pressedNewCell) {
    game_.GetView().SetStartMark(startRow, startColumn, false);
    state.startMarked = false;
  }
}

void WordSearchGridInput::MoveOutside() {
  WordSearchStateRecord& state = game_.GetState();
  if (!state.dragging) return;
  DrawSelection(state.dragRow, state.dragColumn, false);
  state.leftGrid = true;
}

void WordSearchGridInput::ReleaseOutside() {
  WordSearchStateRecord& state = game_.GetState();
  state.dragging = false;
}

int NextWordListRow(const std::vector<std::string>& rows, int selected, int key,
                    const WordSearchPuzzle& puzzle) {
  const int count = static_cast<int>(rows.size());
  if (count == 0) return -1;
  const bool byLetter = key != WS_KEY_UP && key != WS_KEY_DOWN;
  const int letter = byLetter ? AsciiToUpper(static_cast<char>(key)) : 0;
  const int step = key == WS_KEY_UP ? -1 : 1;
  // With nothing selected, the first step must land on an end of the list: of 5 rows, -1 + 1 gives
  // row 0, and (0 - 1 + 5) % 5 gives row 4.
  int row = selected < 0 ? (step > 0 ? -1 : 0) : selected;
  int firstFound = -1;
  // The selected row itself comes last, so a letter that only it matches selects it again.
  for (int i = 0; i < count; ++i) {
    row = (row + step + count) % count;
    const WordSearchPuzzleWord* word = puzzle.FindWordByText(rows[row]);
    if (!word) break;
    if (byLetter && AsciiToUpper(rows[row].empty() ? 0 : rows[row][0]) != letter) continue;
    if (byLetter && word->IsFound()) {
      if (firstFound < 0) firstFound = row;
      continue;
    }
    return row;
  }
  return firstFound;
}
