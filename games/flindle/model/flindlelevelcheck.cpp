/*
 * Checks a set of level files without playing them, and separately counts how many seeded games
 * the bot clears on a level. Each file is first judged alone; only when all of them pass are the
 * three chains walked from their first levels, since the walk relies on parsed files. The walk
 * lists the levels in play order, and the checks on colours and opening matches run over that
 * list. Problems are collected as texts, so one run can report several.
 */
#include "games/flindle/model/flindlelevelcheck.h"

#include <array>
#include <cstring>

#include "games/flindle/model/flindlebot.h"
#include "games/flindle/model/flindlehost.h"

namespace {

// Levels 1 to 4 are the beginner chain and 5 to 13 the middle one, so these come to 4 and 9 and
// follow the chain starts.
constexpr int32_t kBeginnerLevels = FLINDLE_MIDDLE_FIRST_LEVEL - 1;
constexpr int32_t kMiddleLevels = FLINDLE_HIGH_FIRST_LEVEL - FLINDLE_MIDDLE_FIRST_LEVEL;

std::string Where(const std::string& name, const char* what) {
  return "level " + name + ": " + what;
}

// Goes by the row characters alone: bombs, wipe-out pieces and the colours of the order do not
// count. "0011-B" has two colours.
int32_t CountColours(const FlindleLevel& level) {
  std::array<bool, FLINDLE_COLOURS> seen{};
  int32_t count = 0;
  for (const std::string& row : level.rows)
    for (char c : row) {
      const int32_t kind = FlindleRowKind(c);
      if (IsFlindleColour(kind) && !seen[kind]) seen[kind] = true, ++count;
    }
  return count;
}

// Every piece reaches row 0 over occupied neighbours.
bool EveryPieceHeld(const FlindleBoard& board) {
  // A flood from the occupied cells of row 0, whose cell numbers equal their columns. A cell is
  // marked when it is put on the list, so it goes on once and the loop ends. An empty board
  // passes, which is why the caller tests for that separately.
  std::array<bool, FLINDLE_CELLS> held{};
  std::vector<FlindleCell> open;
  for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j)
    if (board.IsOccupied(j)) held[j] = true, open.push_back(j);
  while (!open.empty()) {
    const FlindleCell cell = open.back();
    open.pop_back();
    for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
      const FlindleCell n = board.Neighbour(cell, d);
      // The occupied test comes first, so `held` is indexed only with a cell that has a piece.
      if (board.IsOccupied(n) && !held[n]) held[n] = true, open.push_back(n);
    }
  }
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c)
    if (board.IsOccupied(c) && !held[c]) return false;
  return true;
}

void CheckRows(const std::string& name, const FlindleLevel& level,
               std::vector<std::string>& errors) {
  for (int32_t i = 0; i < level.rowCount; ++i) {
    const std::string& row = level.rows[i];
    const std::string label = "Row" + std::to_string(i + 1);
    if (row.size() != FLINDLE_COLUMNS)
      errors.push_back(Where(name, (label + " is not 8 characters").c_str()));
    for (std::size_t j = 0; j < row.size(); ++j) {
      const char c = row[j];
      if (!std::strchr("01234567BP-", c))
        errors.push_back(Where(name, (label + " holds '" + c + "'").c_str()));
      // Row1 lies shifted, against the right wall; every second row against the left.
      const std::size_t wall = i % 2 == 0 ? FLINDLE_COLUMNS - 1 : 0;
      if (c == 'P' && j != wall)
        errors.push_back(Where(name, (label + " has a wipe-out piece off the wall").c_str()));
    }
  }
  // Applies only to a level with all its rows; the caller reports a missing row itself.
  if (level.rowCount == FLINDLE_LEVEL_ROWS &&
      level.rows[FLINDLE_LEVEL_ROWS - 1].find_first_not_of('-') != std::string::npos)
    errors.push_back(Where(name, "the last row is not empty"));
}

// Lands the first piece at every aim until one makes a match. The fixed seed gives the same answer
// on each run.
bool OpensWithMatch(const FlindleCheckedLevel& level) {
  FlindleSeededHost host(1);
  FlindleBoard board;
  board.SetBoardCount(level.level);
  ApplyFlindleLevel(board, level.parsed, host);
  board.FillSlots(host);
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  for (int32_t aim = 0; aim < FLINDLE_AIMS; ++aim) {
    // Landing changes the board, so each aim starts from a fresh copy.
    FlindleBoard after = board;
    const FlindleTarget target = PrecalcAim(after, aims, aim);
    if (LandFlindlePiece(after, target.cell, board.Slots().current, target.stop).effect ==
        FlindleEffect::kMatch)
      return true;
  }
  return false;
}

}  // namespace

bool CheckFlindleLevelFile(const std::string& name, const std::string& text, FlindleLevel& parsed,
                           std::vector<std::string>& errors) {
  // The list may already hold other files' errors, so success means that this call added none.
  const std::size_t before = errors.size();
  // Turning the number back into text catches names the lookup would accept loosely: "007" comes
  // back as 7, "12a" as 12 and "400" as 399.
  if (FlindleLevelResource(name) < 0 ||
      std::to_string(FlindleLevelResource(name) - FLINDLE_LEVEL_RESOURCE_BASE) != name) {
    errors.push_back(Where(name, "the name is not a level number"));
    return false;
  }
  // The row count is tested too, because reading succeeds even when the section has no Row1.
  if (!ReadFlindleLevel(text, name, parsed) || parsed.rowCount == 0) {
    errors.push_back(Where(name, "no section of its name with Row1"));
    return false;
  }
  if (parsed.rowCount != FLINDLE_LEVEL_ROWS) errors.push_back(Where(name, "a row is missing"));
  CheckRows(name, parsed, errors);
  if (!parsed.hasOrder || parsed.order.empty()) errors.push_back(Where(name, "no order"));
  if (parsed.nextBoard == "None") errors.push_back(Where(name, "no next board"));
  FlindleSeededHost host(1);
  FlindleBoard board;
  board.SetBoardCount(1);
  // Rows are placed directly, since ApplyFlindleLevel would answer a missing row with a random
  // board and the checks below would then judge that one.
  for (int32_t i = 0; i < parsed.rowCount; ++i) PlaceFlindleRow(board, i, parsed.rows[i]);
  if (board.PiecesOnBoard() == 0) errors.push_back(Where(name, "the board is empty"));
  if (!EveryPieceHeld(board)) errors.push_back(Where(name, "a piece is not held from the top"));
  return errors.size() == before;
}

FlindleLevelCheck CheckFlindleLevels(const std::map<std::string, std::string>& texts) {
  FlindleLevelCheck check;
  std::map<std::string, FlindleLevel> parsed;
  for (const auto& [name, text] : texts) {
    FlindleLevel level;
    if (CheckFlindleLevelFile(name, text, level, check.errors)) parsed[name] = level;
  }
  // With a bad file left out of `parsed`, the walk would also report it as a missing level.
  if (!check.errors.empty()) return check;

  struct ChainRule {
    const char* first;
    FlindleChain chain;
    int32_t firstLevel;
    int32_t length;  // 0: runs until it loops
    const char* next;
  };
  // Each fixed-length chain must hand over to the next one's first level; the last has no
  // successor and ends by looping.
  static constexpr ChainRule kChains[] = {
      {FLINDLE_BEGINNER_CHAIN, FLINDLE_CHAIN_BEGINNER, 1, kBeginnerLevels, FLINDLE_MIDDLE_CHAIN},
      {FLINDLE_MIDDLE_CHAIN, FLINDLE_CHAIN_MIDDLE, FLINDLE_MIDDLE_FIRST_LEVEL, kMiddleLevels,
       FLINDLE_HIGH_CHAIN},
      {FLINDLE_HIGH_CHAIN, FLINDLE_CHAIN_HIGH, FLINDLE_HIGH_FIRST_LEVEL, 0, nullptr},
  };
  // Shared by all three walks, so a level used by two chains is noticed.
  std::map<std::string, FlindleChain> onChain;
  for (const ChainRule& rule : kChains) {
    std::string name = rule.first;
    int32_t level = rule.firstLevel;
    // Each pass either stops or adds a new name to onChain, so the walk ends even on a loop.
    for (;;) {
      if (!parsed.count(name)) {
        check.errors.push_back("the chain from " + std::string(rule.first) + " names level " +
                               name + ", which is not there");
        break;
      }
      // Only the long chain may come back, and only to one of its own levels: its loop.
      if (onChain.count(name)) {
        // A fixed-length chain may not revisit anything. The long one may: 300, 301, 302 and back
        // to 301 ends without an error.
        if (rule.length != 0 || onChain[name] != rule.chain)
          check.errors.push_back("level " + name + " is reached twice");
        break;
      }
      onChain[name] = rule.chain;
      const FlindleLevel& file = parsed[name];
      check.levels.push_back({name, file, level, rule.chain, CountColours(file)});
      ++level;
      // The level number is already raised here: the beginner chain starts at 1, and after its
      // fourth file it stands at 5, so that file's NextBoard must be 200.
      if (rule.length != 0 && level == rule.firstLevel + rule.length) {
        if (file.nextBoard != rule.next)
          check.errors.push_back(Where(name, "does not lead on to the next chain"));
        break;
      }
      name = file.nextBoard;
    }
  }
  for (const auto& [name, level] : parsed)
    if (!onChain.count(name)) check.errors.push_back(Where(name, "is on no chain"));
  // Compares neighbours in play order, across the joins between chains too. An equal count is
  // accepted.
  for (std::size_t i = 1; i < check.levels.size(); ++i)
    if (check.levels[i].colours < check.levels[i - 1].colours)
      check.errors.push_back(Where(check.levels[i].name, "has fewer colours than the one before"));
  for (const FlindleCheckedLevel& level : check.levels)
    if (level.chain == FLINDLE_CHAIN_BEGINNER && !OpensWithMatch(level))
      check.errors.push_back(Where(level.name, "its first piece makes no match"));
  return check;
}

int32_t FlindleRequiredClearPercent(FlindleChain chain) {
  return chain == FLINDLE_CHAIN_BEGINNER ? 90 : 40;
}

// Plays one game per seed, counting up from firstSeed: 10 with three seeds plays 10, 11 and 12. No
// seeds gives 0.
int32_t CountFlindleClears(const FlindleCheckedLevel& level, int32_t seeds, uint32_t firstSeed) {
  int32_t cleared = 0;
  for (int32_t i = 0; i < seeds; ++i) {
    FlindleSeededHost host(firstSeed + uint32_t(i));
    FlindleBoard board;
    // Set before the level is applied and the push interval asked for, because the default
    // interval depends on the level.
    board.SetBoardCount(level.level);
    ApplyFlindleLevel(board, level.parsed, host);
    board.FillSlots(host);
    // The same host serves the setup and the play, so the game carries on from the draws already
    // made. A cleared game adds 1.
    cleared += PlayFlindleLevel(board, host, FlindlePushIntervalTicks(board)).cleared;
  }
  return cleared;
}
