// The Deruvaz Izad game: its steps from the deal to the play-again choice, clicks on tiles, the
// hint that offers slides before click pairs, a slide carried out tile by tile, the one-move undo,
// the statistics and the saved game, over a host that stands for the room and its display.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/mahjong/model/mahjonghost.h"
#include "games/mahjong/model/mjrowsstate.h"

// Menu commands the game enables and disables.
constexpr int32_t MJRCMD_FIND_MATCH = 3605002;
constexpr int32_t MJRCMD_REMOVE_PAIR = 3605003;
constexpr int32_t MJRCMD_UNDO = 3605004;

// A player's Deruvaz Izad statistics.
struct MJRowsStatistics {
  int32_t gamesPlayed = 0;
  int32_t gamesWon = 0;
  int32_t totalMatches = 0;
  int32_t streak = 0;     // n > 0 wins in a row, -n losses in a row
  int32_t bestScore = 0;  // the most clicks left at the end of a recorded game
};

// The choices of the play-again dialog, in its order.
enum class MJRowsPlayAgain { kNewDeal, kSameDeal, kShuffleRemaining, kUndo };

// What the game asks of the room, its display and the shell.
class MJRowsHost : public virtual MahjongHost {
 public:
  virtual ~MJRowsHost() = default;

  // Game ticks (60 a second).
  virtual int32_t GetTicks() = 0;
  // The settings file's TileAutoPlay: the game plays itself.
  virtual bool IsAutoPlay() = 0;
  virtual int32_t GetTileSet() = 0;
  // The game's next step at the next tick.
  virtual void ScheduleStep() = 0;
  // The display shows the state anew.
  virtual void Refresh() = 0;
  virtual void StopAnimations() = 0;
  // A removal, a slide or the closing up of the board runs: no move is taken.
  virtual bool IsBusy() = 0;
  // Animates the pair's removal; its end runs the next step.
  virtual void AnimatePairRemoval(int32_t first, int32_t second) = 0;
  virtual void ClearMatchedPair() = 0;
  // Closes up the empty lines; its end runs the next step.
  virtual void StartCompaction() = 0;
  // Shows the hinted slide being dragged, then carries it out.
  virtual void StartComputerDrag() = 0;
  virtual void ShowSlideArrow(int32_t tile, int32_t dir) = 0;
  virtual void HideSlideArrow() = 0;
  virtual void ShowScore(bool continueToPlayAgain) = 0;
  virtual void ShowPlayAgain() = 0;
  // The signed-in player's statistics (null without one), and writing them.
  virtual MJRowsStatistics* GetStatistics() = 0;
  virtual void SaveStatistics() = 0;
};

// A slide in progress: the tiles it moves, the matches the moved tiles make and, once every match
// is known, the move itself.
class MJRowsSlide {
 public:
  MJRowsSlide(MJRowsState& state, int32_t startSpot, int32_t endSpot, int32_t dir);

  const std::vector<int32_t>& GetMovingTiles() const { return moving_; }
  int32_t GetLastSpot() const { return lastSpot_; }
  // The next moving tile that matches a tile: its spot, or -1 when no further one does. The tiles
  // it could pair with are in the candidates (more than one: the player chooses).
  int32_t FindNextMatch(std::vector<int32_t>* candidates);
  // The mover pairs with the partner; the first pair of the slide takes the undo snapshot.
  void AddMatch(int32_t partner, int32_t mover);
  bool MadeMatch() const { return !matched_.empty(); }
  // Moves the tiles in the state, removes the pairs and pays the units earned; nothing without a
  // match.
  void Apply();
  int32_t GetClicksBefore() const { return clicksBefore_; }
  int32_t GetUnitsBefore() const { return unitsBefore_; }

 private:
  struct Pair {
    int32_t partner, mover;
  };
  MJRowsState& state_;
  int32_t dir_;
  int32_t distance_;
  std::vector<int32_t> moving_;
  int32_t lastSpot_;
  std::size_t current_ = 0;
  std::vector<Pair> matched_;
  int32_t clicksBefore_ = 0;
  int32_t unitsBefore_ = 0;
};

class MJRowsGame {
 public:
  MJRowsGame(MJRowsState& state, MJRowsHost& host);

  MJRowsState& State() { return state_; }
  // One step of the game, at every cue of the room script.
  void Step();
  void NewDeal(bool sameDeal);
  // The room's New Game, once confirmed.
  void RequestNewGame();

  // A click on a tile: selects it when it is free.
  void OnTileClicked(int32_t index);
  void SelectTile(int32_t index);
  // The hint (Find Match, the M key, autoplay).
  void ComputerFindMatch();
  bool FindMatch();
  // Remove Pair, Enter or a right click: the hinted click pair, or the hinted slide.
  void RemoveSelectedPair();
  // The pair goes: stamped, counted, animated.
  void RemovePair(int32_t first, int32_t second);
  void Undo();
  bool CanUndo() const { return state_.CanUndo(); }
  // After a removal: true while the board closes up an empty line.
  bool CompactBoard();
  void RecordStatistics();

  bool IsPlayAgainEnabled(MJRowsPlayAgain choice);
  void ChoosePlayAgain(MJRowsPlayAgain choice);
  void LeaveAfterGame();
  // The time of the game so far, in ticks.
  int32_t GetElapsedTicks();

  // The 1492-byte block. A block that fails its checks changes nothing and answers false.
  void SaveState(uint8_t* buffer);
  bool RestoreState(const uint8_t* buffer, std::size_t size);

 private:
  void CheckBoard();
  void ShowOption(const MJRowsSlideOption& option);
  bool FindClickMatch();
  MahjongRandom Random();
  int32_t GoodSound();
  int32_t StuckSound();

  MJRowsState& state_;
  MJRowsHost& host_;
  bool replaySameDeal_ = false;
  int32_t startTick_ = 0;
};
