// The Redived Izivi game: its phases, the deal, the player's clicks, hints, undo, turns and turn
// clocks, the end of a game and its statistics, over a host that stands for the room and display.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mahjonghost.h"

// Menu commands the game enables and disables.
constexpr int32_t MJCMD_FIND_MATCH = 3005002;
constexpr int32_t MJCMD_REMOVE_PAIR = 3005003;
constexpr int32_t MJCMD_UNDO = 3005004;

// Sounds ('WAV ' resources), by tile set (0 Chinese, 1 Egyptian) where the sets differ.
constexpr int32_t MJSOUND_DEAL[2] = {3041, 3101};   // a deal or a reshuffle
constexpr int32_t MJSOUND_STUCK[2] = {3020, 3100};  // no free pair is left
constexpr int32_t MJSOUND_CLEARED = 3008;           // the board is empty, but not a clean win
constexpr int32_t MJSOUND_TIME_UP = 3005000;        // plus the tile set: a turn ran out of time

// The player's options, read live from the signed-in player's settings.
struct MJMahjongOptions {
  bool timer = false;
  int32_t secondsPerTurn = 30;  // 15, 30, 45 or 60
  bool tilesFaceDown = false;
  std::string layoutName;
  int32_t tileSet = 0;
};

// A player's Redived Izivi statistics.
struct MJMahjongStatistics {
  int32_t soloGames = 0;
  int32_t soloWon = 0;
  double soloAverageMatches = 0;
  int32_t soloStreak = 0;  // n > 0 wins in a row, -n losses in a row
  int32_t challengeGames = 0;
  int32_t challengeWon = 0;
  int32_t challengeTied = 0;
};

// The choices of the replay dialog.
enum class MJReplayChoice { kNewLayout, kSameLayoutNewDeal, kSameDeal, kShuffleRemaining, kUndo };

// What the game asks of the room, the display and the shell around it. The room implements it
// with the engine; the headless driver with a clock of its own.
class MJMahjongHost : public virtual MahjongHost {
 public:
  virtual ~MJMahjongHost() = default;

  virtual int32_t GetNumPlayersInGame() = 0;
  virtual MJMahjongOptions GetOptions() = 0;
  // The settings file's TileAutoPlay: the game plays itself.
  virtual bool IsAutoPlay() = 0;
  // Game ticks (60 a second) since the program started.
  virtual int32_t GetTicks() = 0;

  // Runs the game's next step after that many ticks.
  virtual void CueGameStep(int32_t ticks) = 0;
  // The display shows the state anew.
  virtual void Refresh() = 0;
  virtual void StopAnimations() = 0;
  // Animates the removal of the pair and cues the game step when it ends (at the next tick when
  // animations are off).
  virtual void AnimateRemoval(int32_t first, int32_t second) = 0;
  // The layout chooser, the score dialog (advance: its OK leads to the replay dialog) and the
  // replay dialog.
  virtual void OpenLayoutChooser() = 0;
  virtual void ShowScore(bool advance) = 0;
  virtual void ShowReplay() = 0;
  // The statistics of the player at a seat (null when the seat has none), and saving them.
  virtual MJMahjongStatistics* GetStatistics(int32_t seat) = 0;
  virtual void SaveStatistics(int32_t seat) = 0;
};

class MJMahjongGame : public MahjongLayoutCommon {
 public:
  MJMahjongGame(MJMahjongState& state, MJMahjongHost& host, MahjongLayoutFiles files,
                std::string classicName);

  // One step of the game's phases, at every cue of the room script.
  void GameStep();
  // A new game from the layout chooser on (the room's New Game).
  void RequestNewGame();
  bool IsStarted() const { return started_; }
  void ClearStarted() { started_ = false; }
  // A game was dealt (or restored) since the room opened: the layout chooser's Cancel then has a
  // game to go back to.
  bool HasDealt() const { return dealt_; }
  void SetSameDeal(bool sameDeal) { sameDeal_ = sameDeal; }

  // The player's layout, dealt; false when not even the classic layout could be read.
  bool LoadAndDeal();
  // The reshuffle of the tiles left, after which nothing before it can be undone.
  void ShuffleRemaining();

  // A click on a tile: selects it when it is free.
  void ClickTile(int32_t tileIndex);
  void SelectTile(int32_t tileIndex);
  void ShowHint();
  void RemoveHintedPair();
  void UndoMove();
  // Takes back the last pair above the undo floor; false when there is none.
  bool UndoLastMatch();

  // The removal of a pair: the state changes at once, the display animates it, and the pair
  // leaves the board when the animation has ended (phase 3).
  bool IsBusy() const { return busy_; }
  int32_t GetRemovedTile(int32_t which) const { return removing_[size_t(which & 1)]; }
  void StopAnimations();

  // Timed games: the timer is on when the player chose it or two play.
  bool UseTimer();
  bool IsPaused(int32_t seat) const { return paused_[size_t(seat & 1)]; }
  // Once per game tick for each player in the game, once the first move was made.
  void TimerTick(int32_t seat);
  // Undo is offered with the timer off and a pair above the undo floor.
  bool CanUndo();

  // The replay dialog: what each choice does, whether it is offered, and leaving.
  bool IsReplayChoiceEnabled(MJReplayChoice choice);
  void ChooseReplay(MJReplayChoice choice);
  void LeaveAfterGame();
  void RecordStatistics();

  // The 1768-byte save block; a restore that fails its checks changes nothing and answers false.
  void SaveGame(uint8_t* block);
  bool RestoreGame(const uint8_t* block, std::size_t size);
  // Ticks of play of an untimed game so far.
  int32_t GetElapsedTicks();

 private:
  // False when no layout could be dealt (the game is then left).
  bool NewGame(bool sameDeal);
  void StartTurn();
  void NextTurnStep();
  void ShowReport();
  void RemovePair(int32_t first, int32_t second);
  void ClearRemovedPair();
  void AddTurnResult(int32_t seat, bool matched);
  void ResetPlayerClocks();
  void EnablePlayCommands();
  int32_t TileSet();
  int32_t NumPlayers() { return host_.GetNumPlayersInGame(); }

  MJMahjongHost& host_;
  MahjongLayoutFiles files_;
  std::string classicName_;
  bool sameDeal_ = false;
  bool started_ = false;
  bool dealt_ = false;
  int32_t startTick_ = 0;
  bool busy_ = false;
  std::array<int32_t, 2> removing_{-1, -1};
  std::array<bool, MAHJONG_MAXPLAYERS> paused_{true, true};
};
