// The Zozeviv Orudi game: its steps from the deal to the play-again dialog, the player's clicks,
// hints, undo, the reshuffle, the statistics in the player's 32-byte block and the saved game,
// over a host that stands for the room, its display and the shell.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/mahjong/model/mahjonghost.h"
#include "games/mahjong/model/mjsidesstate.h"

// The game's menu commands.
constexpr int32_t MJSCMD_FIND_MATCH = 3604002;
constexpr int32_t MJSCMD_REMOVE_PAIR = 3604003;
constexpr int32_t MJSCMD_UNDO = 3604004;

// A cleared board after a hint or a reshuffle: no celebration.
constexpr int32_t MJSSOUND_CLEARED = 3008;

// A player's Zozeviv Orudi statistics.
struct MJSidesStatistics {
  int32_t gamesPlayed = 0;
  int32_t gamesWon = 0;
  int32_t totalMatches = 0;
  int32_t streak = 0;  // n > 0 wins in a row, -n losses in a row
};

// The game's 32 bytes of the player file.
constexpr std::size_t MJSIDES_BLOCK_BYTES = 32;
constexpr std::size_t MJSIDES_BLOCK_STATISTICS = 16;
struct MJSidesBlock {
  MJSidesOptions options;
  MJSidesStatistics statistics;
};
// A block from outside may hold anything; a damaged one (a switch byte other than 0 and 1, a match
// rule other than 0-2, a tile set other than 0 and 1, a count below zero, a run longer than the
// games played) is refused whole: false, the value untouched.
bool ReadSidesPlayerBlock(const uint8_t* block, MJSidesBlock* value);
// The block read, or the defaults of a new player for a refused block.
MJSidesBlock ReadSidesPlayerBlock(const uint8_t* block);
void WriteSidesPlayerBlock(const MJSidesBlock& value, uint8_t* block);

// The choices of the play-again dialog, in its order.
enum class MJSidesReplayChoice { kNewDeal, kSameDeal, kShuffleRemaining, kUndo };

// What the game asks of the room, its display and the shell.
class MJSidesHost : public MJSidesOptionSource, public virtual MahjongHost {
 public:
  // The settings file's TileAutoPlay: the game plays itself.
  virtual bool IsAutoPlay() = 0;
  // Game ticks, 60 a second.
  virtual int32_t GetTicks() = 0;
  // The game's step runs again at the next tick.
  virtual void ScheduleStep() = 0;
  // The display shows the state anew.
  virtual void Refresh() = 0;
  virtual void StopAnimations() = 0;
  // Animates the pair's removal and schedules the step when it has ended (at the next tick when
  // animations are off).
  virtual void AnimateRemoval(int32_t first, int32_t second) = 0;
  virtual void ShowScoreDialog() = 0;
  virtual void ShowPlayAgainDialog() = 0;
  // The signed-in player's statistics (null without one), and writing them to the player file.
  virtual MJSidesStatistics* GetStatistics() = 0;
  virtual void SaveStatistics() = 0;
};

class MJSidesGame {
 public:
  MJSidesGame(MJSidesState& state, MJSidesHost& host) : state_(state), host_(host) {}
  virtual ~MJSidesGame() = default;

  // After a removal: true when the game has more to do before the board is checked.
  virtual bool CompactBoard() { return false; }
  virtual void NewDeal(bool sameDeal);
  virtual void Undo();
  virtual void RecordStatistics();

  // One step of the game, at every cue of the room script.
  void Step();
  // The room's New Game, once confirmed.
  void RequestNewGame();
  // A press on a tile: selects it when it is free.
  void OnTileClicked(int32_t tileIndex);
  void SelectTile(int32_t tileIndex);
  // The hint: the next pair, cycling through every pair the board offers.
  void ComputerFindMatch();
  // The pair a hint shows, removed (Remove Pair, Enter, a right click).
  void RemoveSelectedPair();
  // Takes back the last pair above the undo floor; false when there is none.
  bool UndoLastMatch();

  // A pair is being removed: every player action waits.
  bool IsBusy() const { return busy_; }
  void StopAnimations();

  // The play-again dialog: what each choice does, whether it is offered, and leaving.
  bool IsReplayChoiceEnabled(MJSidesReplayChoice choice) const;
  void ChooseReplay(MJSidesReplayChoice choice);
  void LeaveAfterGame();
  // The score dialog's OK.
  void OnScoreClosed();

  // Ticks since the game began (0 before the first deal).
  int32_t GetElapsedTicks();
  // The 1492-byte saved block; a restore that fails its checks changes nothing and answers false.
  void SaveState(uint8_t* block);
  bool RestoreState(const uint8_t* block, std::size_t size);

  MJSidesState& State() { return state_; }

 private:
  void RemovePair(int32_t first, int32_t second);
  void CheckBoard();
  void ShowPlayAgain();
  void ShuffleRemaining();
  MahjongRandom Random() {
    return [this](int32_t n) { return host_.RandomInt(n); };
  }

  MJSidesState& state_;
  MJSidesHost& host_;
  bool replaySameDeal_ = false;
  int32_t startTick_ = 0;
  bool busy_ = false;
};
