// Rezorav Ezozedu's game controller: it turns the state's game step into actions (the deal, the
// check for moves left, the removal and drop sequences, the end of a game), takes the player's
// clicks and sideways slides, keeps one level of undo, records the statistics and copies the state
// to and from a saved game, over a host that stands for the room, the display and the shell.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/mahjong/model/mjgravitystate.h"

constexpr int32_t MJG_CMD_UNDO = 3005004;

// Sounds ('WAV ' resources).
constexpr int32_t MJG_SOUND_DEAL = 3041;
constexpr int32_t MJG_SOUND_TOO_SMALL = 3005002;
constexpr int32_t MJG_SOUND_SLIDE = 3115;
constexpr int32_t MJG_SOUND_GROUP = 3110;             // plus n / 5, at most 3114
constexpr int32_t MJG_SOUND_SPECIAL_GROUP = 3005003;  // plus (n - 1) / 5, at most 3005006
constexpr int32_t MJG_SOUND_FALL_FEW = 3106;          // also a dragged tile starting to fall
constexpr int32_t MJG_SOUND_FALL_SOME = 3107;
constexpr int32_t MJG_SOUND_FALL_MANY = 3105;
constexpr int32_t MJG_SOUND_CLOSE = 3104;
constexpr int32_t MJG_SOUND_TILES_LEFT = 3020;
constexpr int32_t MJG_SOUND_CLEARED = 3008;

int32_t GravityGroupSound(int32_t n);
int32_t GravitySpecialSound(int32_t n);
int32_t GravityFallSound(int32_t count);

// A player's counts of one game type.
struct MJGravityStatistics {
  int32_t gamesPlayed = 0;
  int32_t boardsCleared = 0;
  int32_t bestScore = 0;
  int32_t largestGroup = 0;
  int32_t totalTilesLeft = 0;
  int32_t totalScore = 0;
};

// One finished game counted into a player's statistics.
void AddGravityGame(MJGravityStatistics& stats, int32_t score, int32_t tilesLeft,
                    int32_t largestGroup);

// The phases of the settling after a removal.
enum class MJGravitySettle { kFalling, kClosing };

class MJGravityHost {
 public:
  virtual ~MJGravityHost() = default;

  // Runs the game's next step at the next tick.
  virtual void CueGameStep() = 0;
  // The removal or drop sequence, which calls back into the game and ends with FinishRemoval or
  // FinishDrop.
  virtual void RunRemoveTilesScript() = 0;
  virtual void RunDropDraggedTileScript() = 0;
  virtual void EnableCommand(int32_t command, bool enabled) = 0;
  virtual void PlayWav(int32_t sound) = 0;
  virtual void Refresh() = 0;
  virtual void StopAnimations() = 0;
  // The celebration of a cleared board; it cues the game step when it ends.
  virtual void PlayWinAnimation() = 0;
  virtual void ShowFinalScore() = 0;
  virtual void ShowReplayDialog() = 0;
  virtual bool HasHighScores() = 0;
  virtual void ShowHighScores() = 0;
  // The player's statistics of the game type, saved with the high scores after a game.
  virtual MJGravityStatistics* GetStatistics(bool royale) = 0;
  virtual void SaveStatistics() = 0;
};

class MJGravityGame {
 public:
  MJGravityGame(MJGravityState& state, MJGravityHost& host);

  void Init();
  void StartGame();
  // Performs the current step; the room script calls it at each cue.
  void Advance();
  void RecordStatistics();

  void SaveGame(uint8_t* block) const;
  // A block that fails the state's checks changes nothing and answers false.
  bool RestoreGame(const uint8_t* block, std::size_t size);

  void Undo();
  void EnableUndoIfAvailable();
  void ResetUndo();

  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }
  bool GetReplay() const { return replay_; }
  void SetReplay(bool replay) { replay_ = replay; }
  // The final-score dialog's button: on to the high scores, or to the replay dialog.
  void CloseFinalScore();

  // The player's input, accepted only while the game waits for the player.
  bool AcceptsInput() const;
  // A press on a tile: the undo command goes until the press ends.
  void PressTile();
  // A click released on the tile at (x, y): its group is taken off when large enough.
  void ClickTile(int32_t x, int32_t y);
  enum class SlideResult { kRefused, kSame, kMoved, kHanging };
  // One sideways step of the pressed tile at (x, y) towards the cell (tx, ty); kHanging means the
  // tile now hangs over a gap and the drop sequence was started.
  SlideResult SlideTile(int32_t x, int32_t y, int32_t tx, int32_t ty);
  // A drag ends: the group the dragged tile joined is taken off, or the whole drag is put back.
  int32_t FinishDrag();
  // A press that ends without a move.
  void CancelPress();

  // The removal sequence: scores the group, then one settling step at a time.
  void BeginRemoval();
  int32_t CollectSettleStep(MJGravitySettle phase);
  void ApplySettleStep(MJGravitySettle phase);
  void FinishRemoval();
  // The drop of a dragged tile: one row at a time while the cell below is empty.
  bool DropDraggedTileStep();
  void FinishDrop();

  // Every step of a removal or drop at once, as they run with animations off.
  void RunRemovalWithoutAnimation();
  void RunDropWithoutAnimation();

 private:
  MJGravityState& state_;
  MJGravityHost& host_;
  bool busy_ = false;
  bool replay_ = false;
};
