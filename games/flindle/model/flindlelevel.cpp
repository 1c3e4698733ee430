/*
 * Fills a board with its next level, from a level file when the chain names one that loads,
 * otherwise from a built-in beginner board or a generator. LoadNextFlindleBoard raises the board
 * count first, since the chain starts, the chance of a random board and the generators all go by
 * it. It then settles the chain's name, parses and applies that section, and fills the shooter's
 * slots last. A file that cannot be read or lacks a row ends in MakeFlindleRandomBoard. Pieces go
 * on over what is there, so the caller hands in a reset board.
 */
#include "games/flindle/model/flindlelevel.h"

#include <algorithm>
#include <cstdio>

#include "games/flindle/model/flindlehost.h"
#include "gexlib/platform/resourceinifile.h"

namespace {

// Indexed by level, with entry 0 for level 0 and below: level 2 gives 10 seconds, level 3 gives 55
// and level 27 gives 15.
constexpr int32_t kPushSeconds[] = {75, 75, 10, 55, 50, 47, 44, 40, 35, 34, 33, 32, 31, 30,
                                    29, 28, 27, 26, 25, 24, 23, 22, 20, 19, 18, 17, 16, 15};
// Must stay the last index of the table above, because every later level reads this entry.
constexpr int32_t kLastTimedLevel = 27;

// Entry 0 is level 1. Rows are read by FlindleRowKind and orders by FlindleOrderKind, so P has a
// meaning only in a row and W only in an order.
constexpr FlindleBeginnerBoard kBeginnerBoards[4] = {
    {{"00112244", "00112244", "55566777", "5566677-", "33333333", "--------", "--------",
      "--------", "--------", "--------", "--------"},
     "35760412",
     -1},
    {{"---00---", "---00---", "00123000", "---56---", "00650000", "--------", "-00--00-",
      "-00--00-", "--------", "--------", "--------"},
     "000000000",
     10},
    {{"1234567P", "-----444", "-----444", "--------", "-----555", "-----555", "--------",
      "---33333", "--------", "--------", "--------"},
     "4545453",
     -1},
    {{"76444467", "--3322--", "--1234--", "--------", "--------", "--------", "--------",
      "--------", "--------", "--------", "--------"},
     "BB32W",
     -1},
};

// The cell against the side wall: a shifted row touches the right wall, an unshifted the left.
bool IsWallCell(const FlindleBoard& board, FlindleCell cell) {
  const int32_t column = FlindleColumnOf(cell);
  return board.IsShifted(FlindleRowOf(cell)) ? column == FLINDLE_COLUMNS - 1 : column == 0;
}

// Row -1 and column -1 answer empty, so a generator can ask above the first row. A bomb or
// wipe-out piece answers empty too, which keeps it from being copied as a colour.
int32_t ColourAt(const FlindleBoard& board, int32_t row, int32_t column) {
  if (row < 0 || column < 0) return FLINDLE_EMPTY;
  const int32_t kind = board.KindAt(FlindleCellAt(row, column));
  return IsFlindleColour(kind) ? kind : FLINDLE_EMPTY;
}

void RemoveAllPieces(FlindleBoard& board) {
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) board.ClearPiece(c);
  board.RecomputeLinks();
}

void MakeTwoPlayerBoard(FlindleBoard& board, FlindleHost& host) {
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t column = 0; column < FLINDLE_COLUMNS; ++column) {
      const int32_t r = host.RandomRange(1, 100);
      int32_t kind;
      // Draws 1 to 25 copy the piece above and 26 to 50 the one above-left. Row 0 has nothing
      // above and column 0 nothing to its left, so a draw of 30 in column 0 gives a fresh colour.
      // The copies need the row above finished, hence the row-by-row order.
      if (r < 26 && row > 0)
        kind = board.KindAt(FlindleCellAt(row - 1, column));
      else if (r < 51 && row > 0 && column > 0)
        kind = board.KindAt(FlindleCellAt(row - 1, column - 1));
      else
        kind = host.RandomInt(8);
      board.PlacePiece(FlindleCellAt(row, column), kind);
    }
}

void MakeBeginnerBoard(FlindleBoard& board) {
  const FlindleBeginnerBoard& beginner = FlindleBeginnerBoardFor(board.BoardCount());
  for (int32_t row = 0; row < FLINDLE_LEVEL_ROWS; ++row)
    PlaceFlindleRow(board, row, beginner.rows[row]);
  // Appending adds to whatever order the board holds, so the old one goes first.
  board.ClearOrder();
  for (const char* c = beginner.order; *c; ++c) board.AppendOrder(FlindleOrderKind(*c));
  // Without a ceiling of its own the built-in board leaves the board's setting as it stands.
  if (beginner.ceilingSeconds > 0) board.SetCeilingSeconds(beginner.ceilingSeconds);
}

// The shape both generated one-player boards share: a wipe-out piece against the wall at first,
// else a piece or a gap, a piece often copying the colour above or above-left so that groups
// form.
struct GeneratedBoardRules {
  int32_t rows;
  int32_t wipeOutLimit;  // a wall cell takes the wipe-out piece when the draw is below this
  int32_t gapLimit;      // a draw up to this leaves the cell empty
  int32_t copyLimit;     // second draws below this copy a colour
  // Second draws below this take the colour above, when there is one.
  int32_t copyAboveLimit;
  // A third draw below this gives a bomb: 11 means draws 1 to 10, and 0 means no bombs.
  int32_t bombLimit;
  int32_t maxBombs;
};

// Works from the top row down because a cell looks at the row above it. The number of draws per
// cell varies with the outcome, so any added or dropped draw changes the rest of a seeded board.
void MakeGeneratedBoard(FlindleBoard& board, FlindleHost& host, const GeneratedBoardRules& rules) {
  bool wipeOutPlaced = false;
  int32_t bombs = 0;
  for (int32_t row = 0; row < rules.rows; ++row)
    for (int32_t column = 0; column < FLINDLE_COLUMNS; ++column) {
      const FlindleCell cell = FlindleCellAt(row, column);
      const int32_t r = host.RandomRange(1, 100);
      int32_t kind = FLINDLE_EMPTY;
      // The wall cell is tested before the gap, on the same draw, so a low draw there gives the
      // wipe-out piece instead of an empty cell. The flag keeps it to one per board.
      if (!wipeOutPlaced && IsWallCell(board, cell) && r < rules.wipeOutLimit) {
        kind = FLINDLE_WIPEOUT;
        wipeOutPlaced = true;
      } else if (r > rules.gapLimit) {
        const int32_t r2 = host.RandomRange(1, 100);
        if (r2 < rules.copyLimit) {
          const int32_t above = ColourAt(board, row - 1, column);
          const int32_t aboveLeft = column > 0 ? ColourAt(board, row - 1, column - 1) : -1;
          if (r2 < rules.copyAboveLimit && above != FLINDLE_EMPTY)
            kind = above;
          else if (r < rules.copyLimit && aboveLeft != FLINDLE_EMPTY)
            kind = aboveLeft;
          else
            kind = host.RandomInt(8);
        } else if (host.RandomRange(1, 100) < rules.bombLimit && bombs < rules.maxBombs) {
          // Once the board has its maximum of bombs, a draw that would give another falls through
          // to a plain colour.
          kind = FLINDLE_BOMB;
          ++bombs;
        } else {
          kind = host.RandomInt(8);
        }
      }
      if (kind != FLINDLE_EMPTY) board.PlacePiece(cell, kind);
    }
}

void MakeMidBoard(FlindleBoard& board, FlindleHost& host) {
  const int32_t level = board.BoardCount();
  // Levels 5 to 7 give k 0, 8 to 10 give 1 and 11 to 13 give 2. That makes 3, 4 or 5 rows, with
  // draws up to 20, 18 or 16 leaving a gap.
  const int32_t k = std::clamp((level - 5) / 3, 0, 2);
  MakeGeneratedBoard(board, host, {k + 3, level, 20 - 2 * k, 31, 16, 11, 5});
}

void MakeHighBoard(FlindleBoard& board, FlindleHost& host) {
  const int32_t level = board.BoardCount();
  const bool late = level >= 25;
  // At level 14 this is 5 rows, a wipe-out limit of 12 and gaps on draws up to 6. From level 20
  // the gap limit is 0 or less, so no cell stays empty, and from level 25 the zero limits rule out
  // wipe-out pieces and bombs.
  MakeGeneratedBoard(
      board, host,
      {level >= 17 ? 6 : 5, late ? 0 : level / 2 + 5, 20 - level, 41, 21, late ? 0 : 8, 3});
}

std::string NameOr(const std::string& name, const char* fallback) {
  return name.empty() ? fallback : name;
}

}  // namespace

int32_t FlindleLevelResource(std::string_view name) {
  if (name.empty() || name.front() < '0' || name.front() > '9') return -1;
  int32_t number = 0;
  for (char c : name) {
    if (c < '0' || c > '9') break;
    // Holding the number at each digit, not at the end, keeps a long name from overflowing: "9999"
    // goes 9, 99, 399, 399.
    number = std::min(number * 10 + (c - '0'), FLINDLE_MAX_LEVEL_NUMBER);
  }
  return FLINDLE_LEVEL_RESOURCE_BASE + number;
}

int32_t FlindleRowKind(char c) {
  if (c >= '0' && c <= '7') return c - '0';
  if (c == 'B') return FLINDLE_BOMB;
  if (c == 'P') return FLINDLE_WIPEOUT;
  return FLINDLE_EMPTY;
}

int32_t FlindleOrderKind(char c) {
  if (c >= '0' && c <= '7') return c - '0';
  if (c == 'B') return FLINDLE_BOMB;
  if (c == 'W') return FLINDLE_WILDCARD;
  return FLINDLE_EMPTY;
}

// False means the text did not load, and `level` is then untouched. A section without Row1 still
// returns true, with rowCount 0, so callers must look at the count.
bool ReadFlindleLevel(std::string_view text, const std::string& name, FlindleLevel& level) {
  ResourceIniFile file(text);
  if (!file.IsLoaded()) return false;
  file.SetSection(name.c_str());
  level = FlindleLevel();
  char buffer[FLINDLE_ORDER_SIZE];
  for (int32_t i = 0; i < FLINDLE_LEVEL_ROWS; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "Row%d", int(i + 1));
    file.GetString(key, "None", buffer, FLINDLE_NAME_CHARS + 1);
    // The first missing key ends the rows: with Row1, Row2 and Row4 in the file, rowCount is 2 and
    // Row4 is never read.
    if (std::string_view(buffer) == "None") break;
    level.rows[i] = buffer;
    level.rowCount = i + 1;
  }
  file.GetString("Order", "None", buffer, sizeof buffer);
  // A key that is present but holds no recognised character still counts as an order, an empty
  // one.
  level.hasOrder = std::string_view(buffer) != "None";
  if (level.hasOrder)
    for (const char* c = buffer; *c && level.order.size() < FLINDLE_ORDER_SIZE; ++c)
      if (FlindleOrderKind(*c) != FLINDLE_EMPTY) level.order.push_back(FlindleOrderKind(*c));
  // A ceiling not above 0 is the room's own interval; a huge one is held at ten minutes.
  const int32_t ceiling = file.GetInt("Ceiling", -1);
  level.ceilingSeconds = ceiling > 0 ? std::min(ceiling, FLINDLE_MAX_CEILING_SECONDS) : -1;
  file.GetString("NextBoard", "None", buffer, FLINDLE_NAME_CHARS + 1);
  level.nextBoard = buffer;
  return true;
}

void PlaceFlindleRow(FlindleBoard& board, int32_t row, std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), FLINDLE_COLUMNS));
  // Judged after the cut to 8 cells. A row such as "P------P" gets neither wipe-out piece, while
  // "1234567P" keeps its one when the row is shifted.
  const bool bothEnds = text.size() == FLINDLE_COLUMNS && text.front() == 'P' && text.back() == 'P';
  for (int32_t column = 0; column < int32_t(text.size()); ++column) {
    const FlindleCell cell = FlindleCellAt(row, column);
    const int32_t kind = FlindleRowKind(text[column]);
    if (kind == FLINDLE_EMPTY) continue;
    if (kind == FLINDLE_WIPEOUT && (!board.IsSolo() || !IsWallCell(board, cell) || bothEnds))
      continue;
    board.PlacePiece(cell, kind);
  }
}

void ApplyFlindleLevel(FlindleBoard& board, const FlindleLevel& level, FlindleHost& host) {
  for (int32_t row = 0; row < FLINDLE_LEVEL_ROWS; ++row) {
    if (row >= level.rowCount) {
      // The generator clears the pile first, so rows already placed are discarded, and the level's
      // order and ceiling are not applied.
      MakeFlindleRandomBoard(board, host);
      return;
    }
    PlaceFlindleRow(board, row, level.rows[row]);
  }
  if (!level.hasOrder) return;
  board.ClearOrder();
  for (int32_t kind : level.order) board.AppendOrder(kind);
  board.SetCeilingSeconds(level.ceilingSeconds);
}

const FlindleBeginnerBoard& FlindleBeginnerBoardFor(int32_t level) {
  // Levels outside 1 to 4 get the nearest board: 0 the first, 9 the fourth.
  return kBeginnerBoards[std::clamp(level, 1, 4) - 1];
}

void MakeFlindleRandomBoard(FlindleBoard& board, FlindleHost& host) {
  RemoveAllPieces(board);
  const int32_t level = board.BoardCount();
  if (!board.IsSolo())
    MakeTwoPlayerBoard(board, host);
  else if (level <= 4)
    MakeBeginnerBoard(board);
  else if (level < FLINDLE_HIGH_FIRST_LEVEL)
    MakeMidBoard(board, host);
  else
    MakeHighBoard(board, host);
}

FlindleBoardSource LoadNextFlindleBoard(FlindleBoard& board, FlindleLevelChain& chain,
                                        FlindleOpenLevel& open, const FlindleSettings& settings,
                                        FlindleHost& host, bool restart) {
  board.ClearOrder();
  board.SetCeilingSeconds(-1);
  board.SetBoardCount(board.BoardCount() + 1);
  const int32_t level = board.BoardCount();
  // A random draw leaves useNextBoard false, so the name stays put and its file is only postponed.
  // After 201, the name moves on to 202; if that load turns out random, the next one tries 202
  // again.
  if (!restart && chain.useNextBoard && open.open) chain.boardName = open.nextBoard;

  bool random = false;
  if (!board.IsSolo()) {
    if (level == 1) chain.boardName = NameOr(settings.firstBoard, "None");
    random = chain.boardName == "None";
  } else {
    // The names set at the chain starts replace whatever NextBoard gave above, so these steps must
    // come after it.
    if (level == 1) chain.boardName = NameOr(settings.firstBoard, FLINDLE_BEGINNER_CHAIN);
    if (level == FLINDLE_MIDDLE_FIRST_LEVEL) chain.boardName = FLINDLE_MIDDLE_CHAIN;
    if (level == FLINDLE_HIGH_FIRST_LEVEL) chain.boardName = FLINDLE_HIGH_CHAIN;
    if (level >= FLINDLE_MIDDLE_FIRST_LEVEL) {
      const int32_t chance =
          level >= FLINDLE_HIGH_FIRST_LEVEL ? settings.randomHighChance : settings.randomMidChance;
      // A chance of 65 takes draws 1 to 64, and a chance of 0 takes none.
      if (host.RandomRange(1, 100) < chance) {
        chain.useNextBoard = false;
        random = true;
      }
    }
  }

  FlindleBoardSource source = FlindleBoardSource::kRandom;
  if (!random) {
    chain.useNextBoard = true;
    // Cleared before the attempt, so that after a failed load the next one has no NextBoard to
    // follow and keeps the chain's name.
    open = FlindleOpenLevel();
    const int32_t resource = FlindleLevelResource(chain.boardName);
    std::string text;
    FlindleLevel parsed;
    if (resource >= 0 && host.LoadLevelText(resource, text) &&
        ReadFlindleLevel(text, chain.boardName, parsed)) {
      open.open = true;
      open.name = chain.boardName;
      open.nextBoard = parsed.nextBoard;
      ApplyFlindleLevel(board, parsed, host);
      // With fewer than 11 rows ApplyFlindleLevel has built a random board in place of the file's.
      source = parsed.rowCount == FLINDLE_LEVEL_ROWS ? FlindleBoardSource::kLevelFile
                                                     : FlindleBoardSource::kRandom;
    } else {
      chain.useNextBoard = false;
      random = true;
    }
  }
  if (random) MakeFlindleRandomBoard(board, host);
  // On these levels the fallback is the built-in board, so it is reported as such.
  if (source == FlindleBoardSource::kRandom && board.IsSolo() && level <= 4)
    source = FlindleBoardSource::kBeginner;
  board.FillSlots(host);
  return source;
}

void CopyFlindleBoardFrom(FlindleBoard& board, const FlindleBoard& other) {
  board.ClearOrder();
  board.SetCeilingSeconds(-1);
  board.SetBoardCount(board.BoardCount() + 1);
  // The mirror of a shifted row is an unshifted one.
  board.ShiftAllRows();
  // Column 2 goes to column 5 in the same row. With the shift turned over as well, pieces that
  // touch on the other board touch here too.
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c)
    if (other.IsOccupied(c))
      board.PlacePiece(FlindleCellAt(FlindleRowOf(c), FLINDLE_COLUMNS - 1 - FlindleColumnOf(c)),
                       other.KindAt(c));
  board.SetSlots(other.Slots());
}

int32_t FlindlePushSeconds(int32_t level) {
  return level > kLastTimedLevel ? kPushSeconds[kLastTimedLevel] : kPushSeconds[std::max(level, 0)];
}
