/*
 * Runs the memory game's rules on one block of state: it deals and shuffles a grid, passes turns,
 * counts matches and runs, and decides the step after a match. NewGame empties the grid, NewRound
 * deals and begins the first turn, and then RecordMiss or MatchTiles and RecordMatch carry the
 * play on. Options and seats are asked of the host whenever a rule needs them. The block is
 * encoded into a snapshot, and Restore takes bytes back only if they describe a position that the
 * dealing and counting rules allow.
 */
#include "games/mahjong/model/mjmemorystate.h"

#include <algorithm>
#include <cmath>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

// Offsets of the saved block.
constexpr std::size_t kGameNumber = 0;
constexpr std::size_t kRoundNumber = 4;
constexpr std::size_t kTurnsBegun = 8;
constexpr std::size_t kUntouched = 12;
constexpr std::size_t kCurrentPlayer = 13;
constexpr std::size_t kRoundStarter = 14;
constexpr std::size_t kRun = 16;
constexpr std::size_t kGameStep = 20;
constexpr std::size_t kCells = 24;
constexpr std::size_t kCellBytes = 4;
// The cells take 36 * 4 = 144 bytes after offset 24, so the players begin at 168. A player's 12
// bytes are the six 16-bit values that Counters lists.
constexpr std::size_t kPlayers = kCells + MJ_MEMORY_CELLS * kCellBytes;
constexpr std::size_t kPlayerBytes = 12;
static_assert(kPlayers == 168);
static_assert(kPlayers + MAHJONG_MAXPLAYERS * kPlayerBytes == MJ_MEMORY_BLOCK_BYTES);

// The pair entries each grid deals: entry b lays b + 1 twice, or b + 1 and b + 2 from 34 on (the
// flowers and seasons, which exist once each).
constexpr int16_t kPairs4x4[] = {0, 13, 26, 27, 31, 33, 34, 36};
constexpr int16_t kPairs6x4[] = {2, 8, 9, 15, 19, 23, 32, 33, 34, 36, 38, 40};
constexpr int16_t kPairs6x6[] = {1,  4,  7,  11, 14, 17, 18, 21, 24,
                                 28, 30, 31, 32, 33, 34, 36, 38, 40};

constexpr int32_t kShufflePasses = 5;
constexpr int32_t kTripletRun = 3;

// The row stride is the largest grid's width whatever grid is played, so in a 4 x 4 game the tile
// at x 1, y 2 is cell 2 * 6 + 1 = 13, not 9.
int32_t CellNumber(int32_t x, int32_t y) {
  return y * MJ_MEMORY_MAX_DIMENSION + x;
}

int16_t LoadInt16(const uint8_t* p) {
  return int16_t(LoadLE16(p));
}

void StoreInt16(uint8_t* p, int32_t value) {
  StoreLE16(p, uint16_t(int16_t(value)));
}

// The players' counters in the order the block holds them.
std::array<int16_t*, 6> Counters(MJMemoryPlayer& player) {
  // Encoding and decoding both walk this list, so its order is the saved layout: moving an entry
  // changes what older blocks mean. The pointers lead into the player passed in, which has to
  // outlive the array.
  return {&player.matches,
          &player.turns,
          &player.triplets,
          &player.reserved,
          &player.longestRunThisGame,
          &player.longestRun};
}

bool IsFlag(uint8_t byte) {
  return byte <= 1;
}

// Applies a setter's value: -1 counts one more.
void Count(int16_t& field, int32_t value) {
  // Since -1 is the signal to add one, no counter can be set to -1 through here.
  field = int16_t(value == -1 ? field + 1 : value);
}

// Splits a cell number back into column and row. For 4 x 4, cell 13 is column 1, row 2 and inside;
// cell 4 is column 4, row 0 and outside.
bool InGrid(int32_t cell, int32_t gridKind) {
  return cell % MJ_MEMORY_MAX_DIMENSION < MJM_GRID_COLUMNS[gridKind] &&
         cell / MJ_MEMORY_MAX_DIMENSION < MJM_GRID_ROWS[gridKind];
}

// A match also counts as a turn, so turns cannot fall below matches, and a triplet stands for
// three matches: 2 triplets need at least 6.
bool AreCountersPlayable(const MJMemoryPlayer& player) {
  return player.matches >= 0 && player.turns >= player.matches && player.triplets >= 0 &&
         player.triplets * kTripletRun <= player.matches && player.reserved >= 0 &&
         player.longestRunThisGame >= 0 && player.longestRun >= player.longestRunThisGame;
}

}  // namespace

int32_t MemoryGridKind(int32_t columns, int32_t rows) {
  // The kind follows from the number of cells alone, so swapping columns and rows gives the same
  // answer. A count other than 16, 24 or 36 trips the assert and, if execution goes on, is treated
  // as 6 x 6.
  const int32_t cells = columns * rows;
  if (cells == 16) return MJM_GRID_4X4;
  if (cells == 24) return MJM_GRID_6X4;
  VASSERT(cells == 36);
  return MJM_GRID_6X6;
}

int32_t MemoryPeekTicks(int32_t round) {
  // The time drops by 60 ticks every third round and stops at 60: rounds 0 to 2 give 300, rounds 3
  // to 5 give 240, and round 12 and later give 60.
  return 300 - 60 * std::clamp(round / 3, 0, 4);
}

int32_t MemoryFlipTicks(int32_t speed) {
  // Runs from 30 ticks at speed 0 to 130 at speed 10; a speed outside that range counts as the
  // nearer end.
  return std::clamp(speed, 0, 10) * 10 + 30;
}

bool MemoryValuesMatch(int32_t a, int32_t b) {
  return FacesMatch(a, b);
}

std::array<int16_t, MJ_MEMORY_CELLS> MemoryDealValues(int32_t gridKind) {
  std::array<int16_t, MJ_MEMORY_CELLS> values{};
  const int16_t* pairs = gridKind == MJM_GRID_4X4   ? kPairs4x4
                         : gridKind == MJM_GRID_6X4 ? kPairs6x4
                                                    : kPairs6x6;
  // The pointer carries no length, so each table must hold half its grid's cells: 8, 12 and 18
  // entries.
  const int32_t count = MJM_GRID_COLUMNS[gridKind] * MJM_GRID_ROWS[gridKind] / 2;
  for (int32_t i = 0; i < count; ++i) {
    const int16_t b = pairs[i];
    values[size_t(2 * i)] = int16_t(b + 1);
    // Entry 33 gives 34 twice, while entry 34 gives 35 and 36. That is why the entries from 34 on
    // go up in twos: 35 would deal 36 a second time. Places past the grid's cells stay 0, which
    // AreCellsPlayable counts on.
    values[size_t(2 * i + 1)] = int16_t(b < MJFACE_DRAGONS + 2 ? b + 1 : b + 2);
  }
  return values;
}

void EncodeMemoryBlock(const MJMemoryBlock& block, uint8_t* bytes) {
  // Clearing first gives the bytes between fields (15, 18 and 19) a fixed value, so equal states
  // encode to equal bytes.
  std::fill(bytes, bytes + MJ_MEMORY_BLOCK_BYTES, uint8_t(0));
  StoreLEInt32(bytes + kGameNumber, block.gameNumber);
  StoreLEInt32(bytes + kRoundNumber, block.roundNumber);
  StoreLEInt32(bytes + kTurnsBegun, block.turnsBegun);
  bytes[kUntouched] = block.untouched ? 1 : 0;
  bytes[kCurrentPlayer] = block.currentPlayer;
  bytes[kRoundStarter] = block.roundStarter;
  StoreInt16(bytes + kRun, block.run);
  StoreLEInt32(bytes + kGameStep, block.gameStep);
  for (size_t i = 0; i < block.cells.size(); ++i) {
    uint8_t* cell = bytes + kCells + i * kCellBytes;
    StoreInt16(cell, block.cells[i].value);
    cell[2] = block.cells[i].removed ? 1 : 0;
    cell[3] = block.cells[i].selected ? 1 : 0;
  }
  for (size_t p = 0; p < block.players.size(); ++p) {
    // Counters hands out writable pointers, so the const player is copied before it is listed.
    MJMemoryPlayer player = block.players[p];
    const std::array<int16_t*, 6> counters = Counters(player);
    for (size_t c = 0; c < counters.size(); ++c)
      StoreInt16(bytes + kPlayers + p * kPlayerBytes + 2 * c, *counters[c]);
  }
}

// Checks nothing: any non-zero flag byte becomes true and numbers are taken as they stand. Bytes
// from outside need AreFlagBytesPlayable before this and IsPlayableMemoryBlock after it.
MJMemoryBlock DecodeMemoryBlock(const uint8_t* bytes) {
  MJMemoryBlock block;
  block.gameNumber = LoadLEInt32(bytes + kGameNumber);
  block.roundNumber = LoadLEInt32(bytes + kRoundNumber);
  block.turnsBegun = LoadLEInt32(bytes + kTurnsBegun);
  block.untouched = bytes[kUntouched] != 0;
  block.currentPlayer = bytes[kCurrentPlayer];
  block.roundStarter = bytes[kRoundStarter];
  block.run = LoadInt16(bytes + kRun);
  block.gameStep = LoadLEInt32(bytes + kGameStep);
  for (size_t i = 0; i < block.cells.size(); ++i) {
    const uint8_t* cell = bytes + kCells + i * kCellBytes;
    block.cells[i] = {LoadInt16(cell), cell[2] != 0, cell[3] != 0};
  }
  for (size_t p = 0; p < block.players.size(); ++p) {
    const std::array<int16_t*, 6> counters = Counters(block.players[p]);
    for (size_t c = 0; c < counters.size(); ++c)
      *counters[c] = LoadInt16(bytes + kPlayers + p * kPlayerBytes + 2 * c);
  }
  return block;
}

namespace {

// The flags as bytes: a decoded block has lost whether they were exactly 0 or 1.
bool AreFlagBytesPlayable(const uint8_t* bytes) {
  if (!IsFlag(bytes[kUntouched])) return false;
  for (int32_t i = 0; i < MJ_MEMORY_CELLS; ++i) {
    const uint8_t* cell = bytes + kCells + size_t(i) * kCellBytes;
    if (!IsFlag(cell[2]) || !IsFlag(cell[3])) return false;
  }
  return true;
}

bool AreCellsPlayable(const MJMemoryBlock& block, int32_t gridKind) {
  std::array<int16_t, MJ_MEMORY_CELLS> values{};
  int32_t dealt = 0, selected = 0;
  for (int32_t i = 0; i < MJ_MEMORY_CELLS; ++i) {
    const MJMemoryCell& cell = block.cells[size_t(i)];
    // Cells beyond the grid have to be blank. Together with the comparison of the deal below, this
    // ties a dealt block to a single grid kind.
    if (!InGrid(i, gridKind)) {
      if (cell.value != 0 || cell.removed || cell.selected) return false;
      continue;
    }
    if (cell.value == 0 && (cell.removed || cell.selected)) return false;
    // A tile already taken off may not still be up, so a block encoded between a removal and the
    // clearing of the selection is refused.
    if (cell.removed && cell.selected) return false;
    if (cell.selected) ++selected;
    values[size_t(i)] = cell.value;
    if (cell.value != 0) ++dealt;
  }
  if (selected > 2) return false;
  // Before a game's first deal the grid is empty; afterwards it holds exactly the grid's deal.
  if (dealt == 0) return block.gameStep == MJM_STEP_NEW_ROUND && block.roundNumber == 0;
  std::array<int16_t, MJ_MEMORY_CELLS> deal = MemoryDealValues(gridKind);
  // Sorting removes the effect of the shuffle, so the comparison asks whether the same tiles are
  // there, duplicates included. Removed tiles keep their value and still count. The zeros outside
  // the grid match the unused end of the deal: 20 of them for 4 x 4.
  std::sort(values.begin(), values.end());
  std::sort(deal.begin(), deal.end());
  return values == deal;
}

// Pairs leave together, so the tiles left pair off within every matching group; two tiles up
// for a removal are a pair.
bool AreTilesLeftPlayable(const MJMemoryBlock& block, int32_t* left) {
  // Counts by matching group rather than by value, since two tiles of different value can be a
  // pair. An odd count, such as 3 left in one group, would leave a tile that can never be matched.
  std::array<int32_t, MAHJONG_NUM_FACES + 1> perGroup{};
  std::array<int16_t, 2> up{};
  int32_t upCount = 0;
  *left = 0;
  for (const MJMemoryCell& cell : block.cells) {
    if (cell.value == 0 || cell.removed) continue;
    ++*left;
    ++perGroup[size_t(MatchGroupOfFace(cell.value))];
    if (cell.selected && upCount < 2) up[size_t(upCount++)] = cell.value;
  }
  if (std::any_of(perGroup.begin(), perGroup.end(), [](int32_t n) { return n % 2 != 0; }))
    return false;
  return block.gameStep != MJM_STEP_REMOVE_MATCH ||
         (upCount == 2 && MemoryValuesMatch(up[0], up[1]));
}

}  // namespace

bool IsPlayableMemoryBlock(const MJMemoryBlock& block, int32_t players, int32_t gridKind,
                           int32_t pairsToWin) {
  // Comes first because gridKind indexes the grid tables and players limits the seat checks that
  // follow.
  if (players < 1 || players > MAHJONG_MAXPLAYERS || gridKind < 0 || gridKind > MJM_GRID_6X6)
    return false;
  if (block.gameNumber < 0 || block.roundNumber < 0 || block.turnsBegun < 0) return false;
  if (block.gameStep < MJM_STEP_NEW_ROUND || block.gameStep > MJM_LAST_STEP) return false;
  // From a game's first deal on a player is on turn; before it the last game's may still be.
  if (block.currentPlayer == MJ_MEMORY_NO_PLAYER ? block.roundNumber > 0
                                                 : block.currentPlayer >= players)
    return false;
  if (block.roundStarter >= players) return false;
  // The largest grid holds 18 pairs, so no run can be longer than 18, whichever grid is played.
  if (block.run < 0 || block.run * 2 > MJ_MEMORY_CELLS) return false;
  // Empty seats are checked too, as their counters are stored and restored with the rest.
  for (int32_t p = 0; p < MAHJONG_MAXPLAYERS; ++p)
    if (!AreCountersPlayable(block.players[size_t(p)])) return false;
  int32_t left = 0;
  // The order matters: AreTilesLeftPlayable uses the group of a tile's value as an array index,
  // and it is AreCellsPlayable that limits the values to those of a known deal.
  if (!AreCellsPlayable(block, gridKind) || !AreTilesLeftPlayable(block, &left)) return false;
  // The steps of a game's end come only when it is over; a cleared grid waits for the next one.
  const bool over =
      players == 1 ? left == 0
                   : std::max(block.players[0].matches, block.players[1].matches) >= pairsToWin;
  const bool ending = block.gameStep >= MJM_STEP_PERFECT_GAME;
  if (block.gameStep == MJM_STEP_PERFECT_GAME || block.gameStep == MJM_STEP_GAME_OVER) return over;
  // With the grid cleared nothing can be flipped or matched, so the block must be about to deal
  // again or be in one of the closing steps.
  if (left == 0 && block.roundNumber > 0) return block.gameStep == MJM_STEP_NEW_ROUND || ending;
  return true;
}

// Cells.

bool MJMemoryState::IsValidTile(MJMemoryTile tile) {
  return tile.x >= 0 && tile.y >= 0 && tile.x < MJ_MEMORY_MAX_DIMENSION &&
         tile.y < MJ_MEMORY_MAX_DIMENSION;
}

// An invalid position trips the assert and then stands for the corner cell, so the reference
// returned is within the array; a setter given such a position writes to that corner.
MJMemoryCell& MJMemoryState::Cell(MJMemoryTile tile) {
  if (!VASSERT(IsValidTile(tile))) tile = {0, 0};
  return block_.cells[size_t(CellNumber(tile.x, tile.y))];
}

const MJMemoryCell& MJMemoryState::Cell(MJMemoryTile tile) const {
  if (!VASSERT(IsValidTile(tile))) tile = {0, 0};
  return block_.cells[size_t(CellNumber(tile.x, tile.y))];
}

int32_t MJMemoryState::GetTileValue(MJMemoryTile tile) const {
  return Cell(tile).value;
}

void MJMemoryState::SetTileValue(MJMemoryTile tile, int32_t value) {
  Cell(tile).value = int16_t(value);
}

bool MJMemoryState::IsTileRemoved(MJMemoryTile tile) const {
  return Cell(tile).removed;
}

void MJMemoryState::SetTileRemoved(MJMemoryTile tile, bool removed) {
  Cell(tile).removed = removed;
}

bool MJMemoryState::IsTileSelected(MJMemoryTile tile) const {
  return Cell(tile).selected;
}

void MJMemoryState::SetTileSelected(MJMemoryTile tile, bool selected) {
  Cell(tile).selected = selected;
}

void MJMemoryState::ClearTiles() {
  block_.cells.fill(MJMemoryCell{});
}

void MJMemoryState::ClearSelection() {
  for (MJMemoryCell& cell : block_.cells) cell.selected = false;
}

// Searches row by row, so the first tile is the upper or left one, not the one turned over first.
// A place not found keeps MJMemoryTile's default, which SelectedTilesMatch recognises by a
// negative x. A third selected tile trips the assert and is dropped. Either pointer may be null.
void MJMemoryState::GetSelectedTiles(MJMemoryTile* first, MJMemoryTile* second) const {
  MJMemoryTile found[2];
  int32_t count = 0;
  for (int32_t y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y) {
    for (int32_t x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x) {
      if (!IsTileSelected({x, y})) continue;
      if (count < 2)
        found[count] = {x, y};
      else
        VASSERT(false);
      ++count;
    }
  }
  if (first) *first = found[0];
  if (second) *second = found[1];
}

int32_t MJMemoryState::CountSelectedTiles() const {
  return int32_t(std::count_if(block_.cells.begin(), block_.cells.end(),
                               [](const MJMemoryCell& cell) { return cell.selected; }));
}

// Looks just at the removed flag, so an undealt cell counts as left. The area comes from the
// current options; if they no longer name the grid that was dealt, the count covers the wrong
// cells.
int32_t MJMemoryState::GetNumTilesLeft() const {
  int32_t left = 0;
  for (int32_t y = 0; y < GetNumRows(); ++y)
    for (int32_t x = 0; x < GetNumColumns(); ++x)
      if (!IsTileRemoved({x, y})) ++left;
  return left;
}

// Options.

int32_t MJMemoryState::GetTileSet() const {
  return host_.GetOptions().tileSet;
}

bool MJMemoryState::GetPeek() const {
  return host_.GetOptions().peek;
}

int32_t MJMemoryState::GetPairsToWin() const {
  return host_.GetOptions().pairsToWin;
}

int32_t MJMemoryState::GetNumColumns() const {
  // The clamp keeps loops over the grid inside the stored cells, and keeps the divisions by the
  // column count in Deal and ShuffleTiles away from zero.
  return std::clamp(host_.GetOptions().columns, 1, MJ_MEMORY_MAX_DIMENSION);
}

int32_t MJMemoryState::GetNumRows() const {
  return std::clamp(host_.GetOptions().rows, 1, MJ_MEMORY_MAX_DIMENSION);
}

int32_t MJMemoryState::GetGridKind() const {
  return MemoryGridKind(GetNumColumns(), GetNumRows());
}

float MJMemoryState::GetScoreFactor() const {
  return scoreFactors_[size_t(GetGridKind())];
}

// The turn.

int32_t MJMemoryState::GetCurrentPlayer() const {
  // The stored byte cannot be negative, so the marker for nobody on turn is translated to -1 here.
  // Callers that need a seat for a counter turn that -1 into 0.
  return block_.currentPlayer == MJ_MEMORY_NO_PLAYER ? -1 : block_.currentPlayer;
}

void MJMemoryState::SetCurrentPlayer(int32_t player) {
  if (!VASSERT(player >= 0 && player < MAHJONG_MAXPLAYERS)) return;
  block_.currentPlayer = uint8_t(player);
}

void MJMemoryState::SetRoundStarter(int32_t player) {
  if (!VASSERT(player >= 0 && player < GetNumPlayersInGame())) return;
  block_.roundStarter = uint8_t(player);
}

int32_t MJMemoryState::GetOtherStarter() const {
  VASSERT(GetNumPlayersInGame() == 2);
  return block_.roundStarter == 0 ? 1 : 0;
}

int32_t MJMemoryState::GetNextPlayer(int32_t player) const {
  // Alone, the player follows himself; with two, the turn alternates between seats 0 and 1.
  if (GetNumPlayersInGame() < 2) return 0;
  return player == 0 ? 1 : 0;
}

void MJMemoryState::SetRun(int32_t run) {
  Count(block_.run, run);
}

void MJMemoryState::SetGameStep(int32_t step) {
  // A step out of range leaves the current one in place, so the block keeps a step that
  // IsPlayableMemoryBlock can accept.
  if (!VASSERT(step >= MJM_STEP_NEW_ROUND && step <= MJM_LAST_STEP)) return;
  block_.gameStep = step;
}

// Player counters.

MJMemoryPlayer& MJMemoryState::Player(int32_t p) {
  if (!VASSERT(p >= 0 && p < MAHJONG_MAXPLAYERS)) p = 0;
  return block_.players[size_t(p)];
}

const MJMemoryPlayer& MJMemoryState::Player(int32_t p) const {
  if (!VASSERT(p >= 0 && p < MAHJONG_MAXPLAYERS)) p = 0;
  return block_.players[size_t(p)];
}

int32_t MJMemoryState::GetMatches(int32_t p) const {
  return Player(p).matches;
}

void MJMemoryState::SetMatches(int32_t p, int32_t value) {
  Count(Player(p).matches, value);
}

int32_t MJMemoryState::GetTurns(int32_t p) const {
  return Player(p).turns;
}

void MJMemoryState::SetTurns(int32_t p, int32_t value) {
  Count(Player(p).turns, value);
}

int32_t MJMemoryState::GetTriplets(int32_t p) const {
  return Player(p).triplets;
}

void MJMemoryState::SetTriplets(int32_t p, int32_t value) {
  Count(Player(p).triplets, value);
}

int32_t MJMemoryState::GetLongestRunThisGame(int32_t p) const {
  return Player(p).longestRunThisGame;
}

void MJMemoryState::SetLongestRunThisGame(int32_t p, int32_t value) {
  MJMemoryPlayer& player = Player(p);
  Count(player.longestRunThisGame, value);
  // The overall record is raised together with this game's, which keeps longestRun from falling
  // below longestRunThisGame; AreCountersPlayable refuses a block where it does.
  player.longestRun = std::max(player.longestRun, player.longestRunThisGame);
}

int32_t MJMemoryState::GetLongestRun(int32_t p) const {
  return Player(p).longestRun;
}

// A match raises turns and matches alike and a miss raises turns alone, so the difference is the
// misses.
int32_t MJMemoryState::GetMisses(int32_t p) const {
  return GetTurns(p) - GetMatches(p);
}

// The game.

void MJMemoryState::ZeroSeatedCounters() {
  // Seats nobody occupies keep their old counters. An occupied seat loses its overall longest run
  // along with the rest.
  for (int32_t p = 0; p < MAHJONG_MAXPLAYERS; ++p)
    if (host_.IsSeatOccupied(p)) block_.players[size_t(p)] = MJMemoryPlayer{};
}

// Unlike NewGame, this starts the game number at 0 again and leaves the tiles, the player on turn
// and the run as they are.
void MJMemoryState::InitState() {
  block_.gameNumber = 0;
  block_.roundNumber = 0;
  block_.untouched = true;
  ZeroSeatedCounters();
  block_.gameStep = MJM_STEP_NEW_ROUND;
}

void MJMemoryState::NewGame() {
  ++block_.gameNumber;
  block_.roundNumber = 0;
  block_.untouched = true;
  ZeroSeatedCounters();
  // Emptying the tiles goes with round 0 and the new-round step: AreCellsPlayable accepts an empty
  // grid in that combination alone.
  ClearTiles();
  block_.gameStep = MJM_STEP_NEW_ROUND;
}

// The round is counted before NextTurn, which tests for a round above 1, and turnsBegun is zeroed
// so that NextTurn chooses a starter instead of passing the turn. The game step is left to the
// caller.
void MJMemoryState::NewRound() {
  ++block_.roundNumber;
  block_.turnsBegun = 0;
  block_.currentPlayer = MJ_MEMORY_NO_PLAYER;
  Deal();
  NextTurn();
}

void MJMemoryState::Deal() {
  ClearTiles();
  const int32_t columns = GetNumColumns();
  const int32_t cells = columns * GetNumRows();
  const std::array<int16_t, MJ_MEMORY_CELLS> values = MemoryDealValues(GetGridKind());
  // Here k counts through the played grid by its own width, and SetTileValue maps the position to
  // the fixed stride. On 4 x 4, k = 5 is x 1, y 1, which is stored in cell 7.
  for (int32_t k = 0; k < cells; ++k) SetTileValue({k % columns, k / columns}, values[size_t(k)]);
  ShuffleTiles();
}

// A Fisher-Yates shuffle, run five times over the played cells. RandomInt(n + 1) has to answer 0
// to n; with n itself the tile stays where it is. Values alone are swapped, not flags, so it
// belongs right after ClearTiles, as in Deal.
void MJMemoryState::ShuffleTiles() {
  const int32_t columns = GetNumColumns();
  const int32_t cells = columns * GetNumRows();
  for (int32_t pass = 0; pass < kShufflePasses; ++pass) {
    for (int32_t n = cells - 1; n >= 1; --n) {
      const int32_t r = host_.RandomInt(n + 1);
      const MJMemoryTile a{r % columns, r / columns}, b{n % columns, n / columns};
      const int32_t value = GetTileValue(a);
      SetTileValue(a, GetTileValue(b));
      SetTileValue(b, value);
    }
  }
}

void MJMemoryState::NextTurn() {
  const int32_t players = GetNumPlayersInGame();
  // The first turn of a grid picks the starter: at random in round 1, otherwise the player who did
  // not start the previous grid. GetOtherStarter has to be read before SetRoundStarter overwrites
  // what it answers from. Alone, RandomInt is asked for one value, seat 0.
  if (block_.turnsBegun == 0) {
    // Later grids of a two-player game take turns at starting.
    const int32_t starter =
        block_.roundNumber > 1 && players == 2 ? GetOtherStarter() : host_.RandomInt(players);
    SetCurrentPlayer(starter);
    SetRoundStarter(starter);
  } else {
    SetCurrentPlayer(GetNextPlayer(GetCurrentPlayer()));
  }
  ++block_.turnsBegun;
  // A run lasts no longer than a turn, so it ends here even when no miss was recorded.
  block_.run = 0;
  ClearSelection();
}

bool MJMemoryState::SelectedTilesMatch() const {
  MJMemoryTile first, second;
  GetSelectedTiles(&first, &second);
  // With fewer than two tiles up there is no pair to compare, and the answer is no match.
  if (first.x < 0 || second.x < 0) return false;
  return MemoryValuesMatch(GetTileValue(first), GetTileValue(second));
}

// Marks the pair as removed but keeps its values, which the check of a saved block needs. The
// selection stays set and has to be cleared before a block is encoded. Matches and turns are
// counted separately by RecordMatch. With two players it stops after the removal: runs and
// triplets are kept for a solo game.
void MJMemoryState::MatchTiles(MJMemoryTile tile1, MJMemoryTile tile2) {
  if (!VASSERT(IsValidTile(tile1) && IsValidTile(tile2))) return;
  VASSERT(IsTileSelected(tile1) && IsTileSelected(tile2));
  SetTileRemoved(tile1, true);
  SetTileRemoved(tile2, true);
  if (GetNumPlayersInGame() != 1) return;
  SetRun(-1);
  // The run was raised just before, so it is at least 1 and a run of 0 cannot pass as a multiple
  // of three. Matches 3, 6 and 9 in a row bring one triplet each.
  if (GetRun() % kTripletRun == 0) {
    SetTriplets(GetCurrentPlayer() < 0 ? 0 : GetCurrentPlayer(), -1);
    host_.PlayWav(MJSOUND_MEMORY_TRIPLET);
  }
  if (GetLongestRunThisGame(0) < GetRun()) SetLongestRunThisGame(0, GetRun());
}

// A solo game ends with the grid empty. A two-player game ends on pairs won, even with tiles still
// lying, and can span several grids: 4 x 4 holds 8 pairs, so 20 pairs take at least three.
bool MJMemoryState::IsGameOver() const {
  if (GetNumPlayersInGame() < 2) return GetNumTilesLeft() == 0;
  return GetMatches(0) >= GetPairsToWin() || GetMatches(1) >= GetPairsToWin();
}

// Answers a seat number, 2 for a tie or 255 while the game is still on, so a caller must rule out
// the last two before using it as a seat.
int32_t MJMemoryState::GetWinner() const {
  if (!IsGameOver()) return 255;
  if (GetNumPlayersInGame() < 2) return 0;
  if (GetMatches(0) == GetMatches(1)) return 2;
  return GetMatches(0) > GetMatches(1) ? 0 : 1;
}

bool MJMemoryState::IsBlackoutRound() const {
  // True for rounds 3, 6, 9 and so on in a two-player game with peek; round 0, before the first
  // deal, satisfies the division as well.
  return GetPeek() && GetNumPlayersInGame() == 2 && block_.roundNumber % 3 == 0;
}

int32_t MJMemoryState::GetScore() const {
  VASSERT(GetNumPlayersInGame() == 1);
  const float f = GetScoreFactor();
  // A match earns the factor, a miss costs half of it and a triplet adds one and a half. With a
  // factor of 10, 8 matches, 3 misses and 2 triplets make 80 - 15 + 30 = 95. Many misses bring the
  // score below zero, and the fraction is cut towards zero.
  const float score =
      float(GetMatches(0)) * f - (f / 2) * float(GetMisses(0)) + f * 1.5f * float(GetTriplets(0));
  return int32_t(std::trunc(score));
}

void MJMemoryState::RecordMiss() {
  // The player is read before NextTurn changes it, so the miss is charged to the one who made it.
  const int32_t player = std::max(0, GetCurrentPlayer());
  SetTurns(player, -1);
  SetRun(0);
  ClearSelection();
  NextTurn();
  // With nothing up the next player turns tiles over: no step before that one fits the block, and
  // a block left at a removal without its pair would not restore.
  SetGameStep(MJM_STEP_WAIT_FLIP);
}

// The turn does not pass, so the same player goes on. Turns rise with matches, which leaves the
// misses unchanged.
void MJMemoryState::RecordMatch() {
  const int32_t player = std::max(0, GetCurrentPlayer());
  SetMatches(player, -1);
  SetTurns(player, -1);
}

// Reads the removed flags and the counters, so MatchTiles and RecordMatch both have to run first.
// A solo game is perfect when turns equal matches, for instance 8 turns on 4 x 4. A cleared grid
// with too few pairs for either of two players leads to another deal.
int32_t MJMemoryState::GetStepAfterMatch() const {
  if (IsGameOver())
    return GetNumPlayersInGame() == 1 && GetTurns(0) == GetMatches(0) ? MJM_STEP_PERFECT_GAME
                                                                      : MJM_STEP_GAME_OVER;
  return AllTilesRemoved() ? MJM_STEP_NEW_ROUND : MJM_STEP_WAIT_FLIP;
}

// The saved block.

void MJMemoryState::TakeSnapshot() {
  // The snapshot is a copy of this moment; later moves do not show in it until it is taken again.
  EncodeMemoryBlock(block_, snapshot_.data());
}

bool MJMemoryState::Restore(const uint8_t* bytes, int32_t* gridKind) {
  // The flag bytes are tested before decoding, which would turn a damaged 2 into an ordinary true.
  if (!bytes || !AreFlagBytesPlayable(bytes)) return false;
  const MJMemoryBlock block = DecodeMemoryBlock(bytes);
  const int32_t players = GetNumPlayersInGame();
  // The grid is the one the block was dealt on, which the options may no longer name; an empty
  // grid plays on the current one.
  int32_t kind = -1;
  for (int32_t k = MJM_GRID_4X4; k <= MJM_GRID_6X6 && kind < 0; ++k)
    if (IsPlayableMemoryBlock(block, players, k, GetPairsToWin())) kind = k;
  const int32_t current = GetGridKind();
  // An empty grid fits every kind, so the loop stops at 4 x 4 and this line puts the current grid
  // in its place. A dealt block fits one kind, and the current grid replaces it only if it is that
  // one.
  if (kind >= 0 && IsPlayableMemoryBlock(block, players, current, GetPairsToWin())) kind = current;
  if (kind < 0) return false;
  // State and snapshot change after the last refusal, so a refused block leaves the running game
  // as it was.
  block_ = block;
  std::copy(bytes, bytes + MJ_MEMORY_BLOCK_BYTES, snapshot_.begin());
  if (gridKind) *gridKind = kind;
  return true;
}
