// The screen's rules that need no screen: where the grid frame sits, what the clock's digits show,
// the cursor's moves over the squares, the choose dialog's sets and which option changes restart.
#include "games/crosswords/model/crosswordscreenrules.h"

#include <cstdio>

namespace {

// Works out positions, texts, picture numbers and cursor moves from the game state, without
// drawing anything. Cursor moves all end in MoveTo, which accepts a white square other than the
// current one and keeps the direction. Clue moves first find the start of the current word, turn
// it into a clue number, pick the neighbouring number and pass it to CrossWordSelectClue. The
// boolean results of the moves tell the caller whether the cursor or direction changed or a clue
// was selected.
constexpr int32_t kGridArea = 360;
constexpr int32_t kGridAreaX = 262;
constexpr int32_t kGridAreaY = 55;

// Any direction other than 1 steps along the row, so the two step functions never both give 0.
int32_t RowStep(int32_t direction) {
  return direction == 1 ? 1 : 0;
}
int32_t ColumnStep(int32_t direction) {
  return direction == 1 ? 0 : 1;
}

bool MoveTo(CrossWordState* state, int32_t row, int32_t column) {
  if (!state->IsWhite(row, column)) return false;
  if (row == state->GetCursorRow() && column == state->GetCursorColumn()) return false;
  // Read before the cursor moves and put back afterwards, so the direction holds whatever
  // SetCursor does to it.
  const int32_t direction = state->GetDirection();
  // SetCursor takes (0, 0) for "the first white square"; that square is (0, 0) itself when white.
  state->SetCursor(row, column);
  state->SetDirection(direction);
  return true;
}

// The nearest white square from the cursor in a straight line, black squares skipped.
bool Slide(CrossWordState* state, int32_t dr, int32_t dc) {
  // Starts one square away, otherwise the cursor's own square would be found first and nothing
  // would move.
  int32_t row = state->GetCursorRow() + dr;
  int32_t column = state->GetCursorColumn() + dc;
  for (; row >= 0 && column >= 0 && row < state->GetRows() && column < state->GetColumns();
       row += dr, column += dc)
    if (state->IsWhite(row, column)) return MoveTo(state, row, column);
  return false;
}

// The square where the current word starts (the cursor when it is on a black square).
void WordStart(const CrossWordState& state, int32_t* row, int32_t* column) {
  const int32_t dr = RowStep(state.GetDirection());
  const int32_t dc = ColumnStep(state.GetDirection());
  *row = state.GetCursorRow();
  *column = state.GetCursorColumn();
  // Without this, a cursor on a black square would walk back into the word that ends beside it.
  if (!state.IsWhite(*row, *column)) return;
  while (state.IsWhite(*row - dr, *column - dc)) {
    *row -= dr;
    *column -= dc;
  }
}

}  // namespace

CrossWordGridFrame CrossWordGridFrameFor(int32_t rows, int32_t columns) {
  CrossWordGridFrame frame;
  frame.width = columns * CROSSWORD_SQUARE_PIXELS;
  frame.height = rows * CROSSWORD_SQUARE_PIXELS;
  // Half of the spare space goes on each side: a frame 300 wide starts at (360 - 300) / 2 + 262 =
  // 292.
  frame.x = (kGridArea - frame.width) / 2 + kGridAreaX;
  frame.y = (kGridArea - frame.height) / 2 + kGridAreaY;
  // The widest grid uses cel 0 and each column fewer moves one cel on.
  frame.cel = CROSSWORD_MAX_SIZE - columns;
  return frame;
}

// For 3725 seconds the digits are 0 1 0 2 0 5. Hours wrap after 99, since there are just two
// digits for them.
void CrossWordClockDigits(int32_t seconds, int32_t digits[6]) {
  if (seconds < 0) seconds = 0;
  const int32_t hours = seconds / 3600 % 100;
  digits[0] = hours / 10;
  digits[1] = hours % 10;
  digits[2] = seconds % 3600 / 60 / 10;
  // The hours need not be removed first: an hour is 60 minutes, a multiple of ten, so the last
  // digit is the same.
  digits[3] = seconds / 60 % 10;
  digits[4] = seconds % 60 / 10;
  digits[5] = seconds % 10;
}

// Zero or less gives an empty text instead of 00:00:00. Unlike the clock digits, hours don't wrap:
// 360000 seconds gives 100:00:00.
std::string CrossWordTimeText(int32_t seconds) {
  if (seconds <= 0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
                seconds % 60);
  return text;
}

bool CrossWordMoveCursor(CrossWordState* state, CrossWordMove move) {
  const int32_t direction = state->GetDirection();
  const int32_t dr = RowStep(direction);
  const int32_t dc = ColumnStep(direction);
  const int32_t row = state->GetCursorRow();
  const int32_t column = state->GetCursorColumn();
  switch (move) {
    // Single steps stop at a black square, so they stay in the word; the four arrow moves jump
    // over black squares.
    case CrossWordMove::NextSquare:
      return MoveTo(state, row + dr, column + dc);
    case CrossWordMove::PreviousSquare:
      return MoveTo(state, row - dr, column - dc);
    case CrossWordMove::Up:
      return Slide(state, -1, 0);
    case CrossWordMove::Down:
      return Slide(state, 1, 0);
    case CrossWordMove::Left:
      return Slide(state, 0, -1);
    case CrossWordMove::Right:
      return Slide(state, 0, 1);
    case CrossWordMove::WordStart: {
      int32_t startRow = 0, startColumn = 0;
      WordStart(*state, &startRow, &startColumn);
      return MoveTo(state, startRow, startColumn);
    }
    case CrossWordMove::WordEnd: {
      // From a black square the loop below would run on into the next word.
      if (!state->IsWhite(row, column)) return false;
      int32_t endRow = row, endColumn = column;
      while (state->IsWhite(endRow + dr, endColumn + dc)) {
        endRow += dr;
        endColumn += dc;
      }
      return MoveTo(state, endRow, endColumn);
    }
    case CrossWordMove::NextClue:
    case CrossWordMove::PreviousClue: {
      int32_t startRow = 0, startColumn = 0;
      WordStart(*state, &startRow, &startColumn);
      // On a black square the number is -1, which makes the next clue the first of the list and
      // the previous clue the last.
      const int32_t number = state->ClueNumberAt(startRow, startColumn);
      const int32_t target = move == CrossWordMove::NextClue
                                 ? CrossWordNextClueNumber(*state, number, direction)
                                 : CrossWordPreviousClueNumber(*state, number, direction);
      return CrossWordSelectClue(state, target, direction);
    }
  }
  return false;
}

int32_t CrossWordNextClueNumber(const CrossWordState& state, int32_t number, int32_t direction) {
  // Depends on the list being in ascending order, as the first larger number is taken as the
  // nearest.
  for (const auto& clue : state.Puzzle().GetClues(direction))
    if (clue.number > number) return clue.number;
  return 1;
}

int32_t CrossWordPreviousClueNumber(const CrossWordState& state, int32_t number,
                                    int32_t direction) {
  const auto& clues = state.Puzzle().GetClues(direction);
  // Begins with the last clue, which stays the answer when nothing is smaller. With clues 1, 4 and
  // 9, going back from 4 gives 1 and from 1 gives 9.
  int32_t previous = clues.empty() ? 1 : clues.back().number;
  for (const auto& clue : clues)
    if (clue.number < number) previous = clue.number;
  return previous;
}

bool CrossWordSelectClue(CrossWordState* state, int32_t number, int32_t direction) {
  const bool turned = state->GetDirection() != direction;
  state->SetDirection(direction);
  // A cursor already on the start of this clue stays there, even when that square is filled and a
  // later one is empty.
  if (!turned && state->IsWhite(state->GetCursorRow(), state->GetCursorColumn()) &&
      state->ClueNumberAt(state->GetCursorRow(), state->GetCursorColumn()) == number)
    return false;
  const CrossWordPuzzleClue* clue = state->Puzzle().FindClue(number, direction);
  // The direction has already been set, so a number that isn't found still reports a change if it
  // turned.
  if (!clue || !state->IsWhite(clue->row, clue->column)) return turned;
  const int32_t dr = RowStep(direction);
  const int32_t dc = ColumnStep(direction);
  int32_t row = clue->row;
  int32_t column = clue->column;
  // Looks for the first empty square, so typing carries on where the word is unfinished; a full
  // word gets the cursor on its first square.
  for (int32_t r = row, c = column; state->IsWhite(r, c); r += dr, c += dc)
    if (state->Square(r, c).letter == CROSSWORD_EMPTY) {
      row = r;
      column = c;
      break;
    }
  // The result is ignored because the cursor may already be on that square, and the clue still
  // counts as selected.
  MoveTo(state, row, column);
  return true;
}

bool CrossWordIsWordFilled(const CrossWordState& state, int32_t row, int32_t column,
                           int32_t direction, int32_t length) {
  for (int32_t i = 0; i < length; ++i) {
    const int32_t r = row + i * RowStep(direction);
    const int32_t c = column + i * ColumnStep(direction);
    if (!state.IsWhite(r, c) || state.Square(r, c).letter == CROSSWORD_EMPTY) return false;
  }
  // A length of zero or less skips the loop and must not count as filled.
  return length > 0;
}

int32_t CrossWordTileState(const CrossWordState& state, int32_t row, int32_t column) {
  if (!state.IsWhite(row, column)) return -1;
  // Tested before the word, since the cursor's square can also belong to the current word and has
  // to show as 2.
  if (row == state.GetCursorRow() && column == state.GetCursorColumn()) return 2;
  for (const auto& [r, c] : state.CurrentWord())
    if (r == row && c == column) return 1;
  return 0;
}

int32_t CrossWordMarkCel(const CrossWordSquare& square, bool twoPlayers, bool showHelpGiven) {
  if (twoPlayers || !showHelpGiven) return 0;
  // Help outranks a mark when a square has both.
  if (square.helped) return 1;
  return square.marked ? 2 : 0;
}

int32_t CrossWordSetCount(int32_t titles) {
  if (titles <= 0) return 1;
  // Rounds up, so a last set that is only partly full still counts, while an exactly full one adds
  // no empty set.
  const int32_t sets = (titles - 1) / CROSSWORD_TITLES_PER_SET + 1;
  return sets < CROSSWORD_SETS ? sets : CROSSWORD_SETS;
}

int32_t CrossWordSetOf(int32_t number) {
  if (number <= 0) return 0;
  // Numbers start at 1, hence the subtraction. Those beyond the last set are put into it.
  const int32_t set = (number - 1) / CROSSWORD_TITLES_PER_SET;
  return set < CROSSWORD_SETS ? set : CROSSWORD_SETS - 1;
}

std::string CrossWordSeatName(const std::string& name, int32_t seat) {
  // An unset name or the plain "Player" would not tell the two seats apart, so the seat number is
  // added.
  if (name.empty() || name == "Player") return seat == 0 ? "Player 1" : "Player 2";
  return name;
}

// Compares selectors, not levels. Neighbours keep the puzzle: -3 to -4 does not restart, -3 to -5
// does. Changing to -1 never restarts, while leaving it for another selector does.
bool CrossWordLevelChangeRestarts(int32_t newLevel, int32_t storedLevel) {
  const int32_t n = CrossWordState::LevelSelector(newLevel);
  const int32_t o = CrossWordState::LevelSelector(storedLevel);
  if (n == o || n == -1) return false;
  if (o == -1) return true;
  return n + 1 != o && n - 1 != o;
}
