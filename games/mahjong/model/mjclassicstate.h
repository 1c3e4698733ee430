// The Redived Izivi state: the tile table and everything else a game is, saved as one 1768-byte
// block and restored only after every field was checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/mahjong/model/mahjongtiles.h"

constexpr std::size_t MJ_STATE_BYTES = 1768;
constexpr std::size_t MJ_LAYOUT_PATH_BYTES = 260;
constexpr std::size_t MJ_PLAYER_RECORD_BYTES = 16;

// Offsets of the save block.
constexpr std::size_t MJ_STATE_NO_MOVE_YET = 0;  // one byte and three not used
constexpr std::size_t MJ_STATE_SELECTED = 4;     // two int32
constexpr std::size_t MJ_STATE_MATCHES = 12;
constexpr std::size_t MJ_STATE_CURRENT_PLAYER = 16;
constexpr std::size_t MJ_STATE_HINTS = 18;
constexpr std::size_t MJ_STATE_RESHUFFLES = 20;
constexpr std::size_t MJ_STATE_UNDO_FLOOR = 22;
constexpr std::size_t MJ_STATE_ELAPSED = 24;
constexpr std::size_t MJ_STATE_LAYOUT_PATH = 28;
constexpr std::size_t MJ_STATE_TILES = 288;
constexpr std::size_t MJ_STATE_INITIAL_TILES = 1008;
constexpr std::size_t MJ_STATE_GAME_PHASE = 1728;
constexpr std::size_t MJ_STATE_MAKER_PHASE = 1732;
constexpr std::size_t MJ_STATE_PLAYERS = 1736;
static_assert(MJ_STATE_LAYOUT_PATH + MJ_LAYOUT_PATH_BYTES == MJ_STATE_TILES);
static_assert(MJ_STATE_TILES + MAHJONG_TILE_TABLE_BYTES == MJ_STATE_INITIAL_TILES);
static_assert(MJ_STATE_INITIAL_TILES + MAHJONG_TILE_TABLE_BYTES == MJ_STATE_GAME_PHASE);
static_assert(MJ_STATE_PLAYERS + MAHJONG_MAXPLAYERS * MJ_PLAYER_RECORD_BYTES == MJ_STATE_BYTES);

// The game's phases, stepped by the room script.
enum MJGamePhase : int32_t {
  MJPHASE_CHOOSE_LAYOUT = 0,  // the layout chooser is open
  MJPHASE_DEAL = 1,           // a new game starts
  MJPHASE_PLAY = 2,           // waiting for the player
  MJPHASE_PAIR_REMOVED = 3,   // a removal animation has ended
  MJPHASE_NEXT_TURN = 4,      // another turn, or the end
  MJPHASE_SCORE = 5,          // the score dialog
  MJPHASE_REPLAY = 6,         // the report and the replay dialog
};
constexpr int32_t MJ_LAST_GAME_PHASE = MJPHASE_REPLAY;
constexpr int32_t MJ_LAST_MAKER_PHASE = 3;

constexpr int16_t MJPLAYER_PLAYING = 1;
constexpr int16_t MJPLAYER_DONE = 2;  // the player's last turn ran out of time
constexpr int16_t MJ_CLOCK_TIME_UP = -1;
// The longest turn: 60 seconds of 60 ticks.
constexpr int32_t MJ_MAX_SECONDS_PER_TURN = 60;
constexpr int32_t MJ_TICKS_PER_SECOND = 60;

struct MJMahjongPlayerRecord {
  int16_t clock = 0;      // ticks left in the current turn; -1 once the time is up
  int32_t timeSpent = 0;  // seconds used over the game (timed games)
  int32_t matches = 0;    // pairs this player removed
  int16_t status = MJPLAYER_PLAYING;
  int16_t undos = 0;
};

class MJMahjongState {
 public:
  MJMahjongState() { Reset(); }

  void Reset();
  // The start of a game, from zero: the same deal puts the initial-deal copy back on the table.
  void NewGame(bool sameDeal, int32_t numPlayers);

  // Tile records; every index is checked, and an index out of range reads an empty record and
  // writes nothing.
  const MahjongTileRecord& GetTile(int32_t tileIndex) const;
  void SetTile(int32_t tileIndex, const MahjongTileRecord& tile);
  void SetTileFace(int32_t tileIndex, uint8_t face);
  void SetTileStatus(int32_t tileIndex, uint8_t status);
  bool IsTileRemoved(int32_t tileIndex) const { return GetTile(tileIndex).status != 0; }
  MahjongTileTable& Tiles() { return tiles_; }
  const MahjongTileTable& Tiles() const { return tiles_; }
  // The table as it was right after the deal.
  void KeepInitialDeal() { initialTiles_ = tiles_; }
  const MahjongTileTable& InitialTiles() const { return initialTiles_; }
  // The first record not in the layout, or -1; the first record standing at a place, or -1.
  int32_t FindFreeRecord() const;
  int32_t FindTileAt(int32_t x, int32_t y, int32_t z) const;
  int32_t CountTilesRemaining() const;
  int32_t CountLayoutTiles() const { return ::CountLayoutTiles(tiles_); }

  // Selection slots: a record index or -1. Slot 1 is set only by a hint.
  int32_t GetSelectedTile(int32_t which) const;
  void SetSelectedTile(int32_t tileIndex, int32_t which);
  void ClearSelection() { selected_ = {-1, -1}; }

  bool IsNoMoveYet() const { return noMoveYet_; }
  void SetNoMoveYet(bool value) { noMoveYet_ = value; }
  int32_t GetMatchesMade() const { return matchesMade_; }
  void SetMatchesMade(int32_t value) { matchesMade_ = value; }
  int32_t GetHintsUsed() const { return hintsUsed_; }
  void AddHint() { ++hintsUsed_; }
  int32_t GetReshufflesUsed() const { return reshufflesUsed_; }
  void SetReshufflesUsed(int32_t value) { reshufflesUsed_ = static_cast<int16_t>(value); }
  int32_t GetUndoFloor() const { return undoFloor_; }
  void SetUndoFloor(int32_t value) { undoFloor_ = static_cast<int16_t>(value); }
  int32_t GetElapsedTicks() const { return elapsedTicks_; }
  void SetElapsedTicks(int32_t value) { elapsedTicks_ = value; }
  const std::string& GetLayoutPath() const { return layoutPath_; }
  void SetLayoutPath(const std::string& path);
  int32_t GetGamePhase() const { return gamePhase_; }
  void SetGamePhase(int32_t phase) { gamePhase_ = phase; }
  int32_t GetMakerPhase() const { return makerPhase_; }
  void SetMakerPhase(int32_t phase) { makerPhase_ = phase; }

  // Players: 0 or 1; -1 means the current player.
  int32_t GetCurrentPlayer() const { return currentPlayer_; }
  void SetCurrentPlayer(int32_t player, int32_t numPlayers);
  MJMahjongPlayerRecord& Player(int32_t player);
  const MJMahjongPlayerRecord& Player(int32_t player) const;
  // 0 in a one-player game, else the other seat.
  int32_t GetNextPlayer(int32_t numPlayers) const;
  void NextTurn(int32_t numPlayers) { currentPlayer_ = GetNextPlayer(numPlayers); }
  bool AllPlayersDone(int32_t numPlayers) const;

  // No tile left and no reshuffle used.
  bool IsWon() const { return CountTilesRemaining() == 0 && reshufflesUsed_ == 0; }
  // Two players: the one with more matches, with equal matches the one who used less time, -1 for
  // a tie.
  int32_t GetWinner(int32_t numPlayers) const;

  // The 1768-byte block.
  void Save(uint8_t* block) const;
  // Checks every field first; false, with nothing changed, for a block this game could not play on.
  bool Restore(const uint8_t* block, std::size_t size, int32_t numPlayers);

 private:
  bool noMoveYet_ = true;
  std::array<int32_t, MAHJONG_MAXPLAYERS> selected_{-1, -1};
  int32_t matchesMade_ = 0;
  int16_t currentPlayer_ = 0;
  int16_t hintsUsed_ = 0;
  int16_t reshufflesUsed_ = 0;
  int16_t undoFloor_ = 0;
  int32_t elapsedTicks_ = 0;
  std::string layoutPath_;
  MahjongTileTable tiles_;
  MahjongTileTable initialTiles_;
  int32_t gamePhase_ = MJPHASE_CHOOSE_LAYOUT;
  int32_t makerPhase_ = 0;
  std::array<MJMahjongPlayerRecord, MAHJONG_MAXPLAYERS> players_;
};
