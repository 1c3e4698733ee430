// Raziriz Edodiv's state and rules: the grid of face-down pairs, the turn, the players' counters,
// the game step, the deal and the score, with the 192-byte block a saved game holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "games/mahjong/model/mahjongtiles.h"

constexpr int32_t MJ_MEMORY_MAX_DIMENSION = 6;
constexpr int32_t MJ_MEMORY_CELLS = MJ_MEMORY_MAX_DIMENSION * MJ_MEMORY_MAX_DIMENSION;
constexpr std::size_t MJ_MEMORY_BLOCK_BYTES = 192;
constexpr uint8_t MJ_MEMORY_NO_PLAYER = 255;
constexpr int32_t MJ_MEMORY_TRIPLET_MARKERS = 6;

// The sounds the state plays.
constexpr int32_t MJSOUND_MEMORY_TRIPLET = 4018;

// The steps of a game, which the controller advances.
enum MJMemoryStep : int32_t {
  MJM_STEP_NEW_ROUND = 0,
  MJM_STEP_PEEK = 1,
  MJM_STEP_PEEKING = 2,
  MJM_STEP_WAIT_FLIP = 3,
  MJM_STEP_COMPARE = 4,
  MJM_STEP_REMOVE_MATCH = 5,
  MJM_STEP_PERFECT_GAME = 6,
  MJM_STEP_GAME_OVER = 7,
  MJM_STEP_NEXT_GAME = 8,
};
constexpr int32_t MJM_LAST_STEP = MJM_STEP_NEXT_GAME;

// The grids: 4 x 4, 6 x 4 (six columns, four rows) and 6 x 6.
enum MJMemoryGridKind : int32_t { MJM_GRID_4X4 = 0, MJM_GRID_6X4 = 1, MJM_GRID_6X6 = 2 };
constexpr int32_t MJM_GRID_COLUMNS[3] = {4, 6, 6};
constexpr int32_t MJM_GRID_ROWS[3] = {4, 4, 6};

// The player's options, read live from the signed-in player's settings.
struct MJMemoryOptions {
  int32_t tileSet = 0;  // 0 Chinese, 1 Egyptian
  bool peek = false;
  int32_t pairsToWin = 20;  // 20, 40 or 60; two-player games
  int32_t columns = 4;
  int32_t rows = 4;
};

// The grid kind of a column and row count; any other size counts as 6 x 6.
int32_t MemoryGridKind(int32_t columns, int32_t rows);

// What the state asks of the shell around it.
class MJMemoryHost {
 public:
  virtual ~MJMemoryHost() = default;
  // 1 or 2.
  virtual int32_t GetNumPlayersInGame() = 0;
  virtual bool IsSeatOccupied(int32_t seat) = 0;
  virtual MJMemoryOptions GetOptions() = 0;
  // A uniform draw in 0 .. n - 1.
  virtual int32_t RandomInt(int32_t n) = 0;
  virtual void PlayWav(int32_t sound) = 0;
};

// A cell of the grid: x the column, y the row; -1 for none.
struct MJMemoryTile {
  int32_t x = -1;
  int32_t y = -1;
  bool operator==(const MJMemoryTile&) const = default;
};

struct MJMemoryCell {
  int16_t value = 0;  // a tile face 1-42; 0 none
  bool removed = false;
  bool selected = false;  // face up in the current turn
};

struct MJMemoryPlayer {
  int16_t matches = 0;
  int16_t turns = 0;  // pairs turned over, matched or not
  int16_t triplets = 0;
  int16_t reserved = 0;
  int16_t longestRunThisGame = 0;
  int16_t longestRun = 0;
};

// The fields of the saved block.
struct MJMemoryBlock {
  int32_t gameNumber = 0;
  int32_t roundNumber = 0;
  int32_t turnsBegun = 0;
  bool untouched = true;
  uint8_t currentPlayer = MJ_MEMORY_NO_PLAYER;
  uint8_t roundStarter = 0;
  int16_t run = 0;
  int32_t gameStep = MJM_STEP_NEW_ROUND;
  std::array<MJMemoryCell, MJ_MEMORY_CELLS> cells{};
  std::array<MJMemoryPlayer, MAHJONG_MAXPLAYERS> players{};
};

void EncodeMemoryBlock(const MJMemoryBlock& block, uint8_t* bytes);
// The block as the bytes hold it, without any check.
MJMemoryBlock DecodeMemoryBlock(const uint8_t* bytes);
// A saved block is outside input: whether it is one this game can play on with that many players
// on that grid, to that many pairs. The players, step and counters lie in their ranges; the cells
// outside the grid are empty and those inside hold the grid's deal (or nothing before the first
// deal of a game); at most two tiles are face up and none of them removed; the tiles left pair
// off; the pair being removed matches; the end steps come only once the game is over.
bool IsPlayableMemoryBlock(const MJMemoryBlock& block, int32_t players, int32_t gridKind,
                           int32_t pairsToWin);

// The ticks the tiles show face up at the start of a round: five seconds, a second less every
// third round, one second from round 12 on.
int32_t MemoryPeekTicks(int32_t round);
// The ticks two turned tiles stay up before they leave or turn back, by the speed setting 0-10.
int32_t MemoryFlipTicks(int32_t speed);

// The values of a grid's deal, in the order they are laid out before the shuffle.
std::array<int16_t, MJ_MEMORY_CELLS> MemoryDealValues(int32_t gridKind);
// Two values match when equal, or both flowers (35-38), or both seasons (39-42).
bool MemoryValuesMatch(int32_t a, int32_t b);

class MJMemoryState {
 public:
  explicit MJMemoryState(MJMemoryHost& host) : host_(host) {}

  // Cells.
  static bool IsValidTile(MJMemoryTile tile);
  int32_t GetTileValue(MJMemoryTile tile) const;
  void SetTileValue(MJMemoryTile tile, int32_t value);
  bool IsTileRemoved(MJMemoryTile tile) const;
  void SetTileRemoved(MJMemoryTile tile, bool removed);
  bool IsTileSelected(MJMemoryTile tile) const;
  void SetTileSelected(MJMemoryTile tile, bool selected);
  void ClearTiles();
  void ClearSelection();
  // The first two selected cells, row by row; {-1, -1} for a missing one.
  void GetSelectedTiles(MJMemoryTile* first, MJMemoryTile* second) const;
  int32_t CountSelectedTiles() const;
  // The cells of the current grid not removed.
  int32_t GetNumTilesLeft() const;

  // Options.
  int32_t GetTileSet() const;
  bool GetPeek() const;
  int32_t GetPairsToWin() const;
  int32_t GetNumColumns() const;
  int32_t GetNumRows() const;
  int32_t GetGridKind() const;
  float GetScoreFactor() const;
  int32_t GetNumPlayersInGame() const { return host_.GetNumPlayersInGame(); }

  // The turn. The current player reads -1 before the first turn of a round.
  int32_t GetCurrentPlayer() const;
  void SetCurrentPlayer(int32_t player);
  void SetRoundStarter(int32_t player);
  int32_t GetRoundStarter() const { return block_.roundStarter; }
  // With two players, the one who did not start this round.
  int32_t GetOtherStarter() const;
  int32_t GetNextPlayer(int32_t player) const;
  int32_t GetRun() const { return block_.run; }
  // -1 counts one more.
  void SetRun(int32_t run);
  bool IsUntouched() const { return block_.untouched; }
  void SetUntouched(bool untouched) { block_.untouched = untouched; }
  int32_t GetGameStep() const { return block_.gameStep; }
  void SetGameStep(int32_t step);
  int32_t GetGameNumber() const { return block_.gameNumber; }
  void SetGameNumber(int32_t number) { block_.gameNumber = number; }
  int32_t GetRoundNumber() const { return block_.roundNumber; }
  void SetRoundNumber(int32_t number) { block_.roundNumber = number; }
  int32_t GetTurnsBegun() const { return block_.turnsBegun; }

  // Player counters; each setter counts one more when given -1.
  int32_t GetMatches(int32_t p) const;
  void SetMatches(int32_t p, int32_t value);
  int32_t GetTurns(int32_t p) const;
  void SetTurns(int32_t p, int32_t value);
  int32_t GetTriplets(int32_t p) const;
  void SetTriplets(int32_t p, int32_t value);
  int32_t GetLongestRunThisGame(int32_t p) const;
  void SetLongestRunThisGame(int32_t p, int32_t value);
  int32_t GetLongestRun(int32_t p) const;
  int32_t GetMisses(int32_t p) const;

  // The game.
  void InitState();
  void NewGame();
  void NewRound();
  void Deal();
  void ShuffleTiles();
  void NextTurn();
  bool SelectedTilesMatch() const;
  void MatchTiles(MJMemoryTile tile1, MJMemoryTile tile2);
  bool AllTilesRemoved() const { return GetNumTilesLeft() == 0; }
  bool IsGameOver() const;
  // 255 while the game goes on; the winner's seat, or 2 for a tie.
  int32_t GetWinner() const;
  bool IsBlackoutRound() const;
  // One-player games only; may be negative.
  int32_t GetScore() const;

  // The ends of a turn. A miss counts the turn, ends the run, turns the tiles back, passes the turn
  // on and waits for the next flip; a match counts the pair and the turn before the pair leaves
  // the grid.
  void RecordMiss();
  void RecordMatch();
  // The step after the matched pair has left: game over (the celebration first for a one-player
  // game without a miss), a new round when the grid is empty, else the same player goes on.
  int32_t GetStepAfterMatch() const;

  // The snapshot of the saved block, which a save writes out.
  void TakeSnapshot();
  const std::array<uint8_t, MJ_MEMORY_BLOCK_BYTES>& Snapshot() const { return snapshot_; }
  // Takes a saved block when it is playable with the seated players on its own grid (whose kind
  // goes to gridKind); false, and nothing changed, when it is not.
  bool Restore(const uint8_t* bytes, int32_t* gridKind);

 private:
  MJMemoryCell& Cell(MJMemoryTile tile);
  const MJMemoryCell& Cell(MJMemoryTile tile) const;
  MJMemoryPlayer& Player(int32_t p);
  const MJMemoryPlayer& Player(int32_t p) const;
  void ZeroSeatedCounters();

  MJMemoryHost& host_;
  const std::array<float, 3> scoreFactors_{4.0f, 8.0f, 14.0f};
  MJMemoryBlock block_;
  std::array<uint8_t, MJ_MEMORY_BLOCK_BYTES> snapshot_{};
};
