// A headless Redived Izivi for the developer tool and the tests: the game over a host with a tick
// clock of its own, played by a player who takes the pair a hint would show and answers every
// dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/mahjong/model/mjclassicgame.h"
#include "gexlib/platform/random.h"

struct MJDriverSettings {
  MJMahjongOptions options;  // the layout name among them
  int32_t players = 1;
  uint32_t seed = 1;
  // Ticks the player thinks before each move; a seat that never moves lets its clock run out.
  int32_t thinkTicks = 30;
  int32_t idleSeat = -1;
  // Take the hinted pair through the hint command and Enter (which counts the hints) instead of
  // clicking the two tiles.
  bool useHintCommand = false;
  // Ticks a removal animation and the win celebration last.
  int32_t removalTicks = 18;
  int32_t celebrationTicks = 120;
};

// One removal, as the game made it.
struct MJDriverMatch {
  int32_t number;  // the match's stamp
  int32_t seat;
  int32_t first, second;  // records
  int32_t firstFace, secondFace;
};

// Its deals draw from the program's one random sequence (seeded at the start of each game), so one
// headless game plays at a time.
class MJHeadlessGame : public MJMahjongHost {
 public:
  MJHeadlessGame(MahjongLayoutFiles files, std::string classicName, MJDriverSettings settings);

  // Enters the game as the room does: a new state, the layout chooser at the first step.
  void Enter();
  // Runs until the replay dialog shows, the game is left or `maxTicks` have passed; true when the
  // replay dialog was reached.
  bool RunToReplay(int32_t maxTicks);
  bool PlayToReplay(int32_t maxTicks) {
    Enter();
    return RunToReplay(maxTicks);
  }
  // Answers the replay dialog and plays on to the next one.
  bool Replay(MJReplayChoice choice, int32_t maxTicks);
  // One game tick: the player's move, a due game step, the turn clocks.
  void Tick();

  MJMahjongState& State() { return state_; }
  MJMahjongGame& Game() { return game_; }
  const std::vector<MJDriverMatch>& Matches() const { return matches_; }
  const std::vector<int32_t>& PhasesStepped() const { return phases_; }
  const std::vector<int32_t>& SoundsPlayed() const { return sounds_; }
  const std::vector<std::string>& MessagesShown() const { return messages_; }
  bool CelebrationPlayed() const { return celebrated_; }
  bool LeftGame() const { return left_; }
  MJMahjongStatistics& Statistics(int32_t seat) { return statistics_[size_t(seat & 1)]; }
  int32_t Ticks() const { return ticks_; }

  // MJMahjongHost
  int32_t GetNumPlayersInGame() override { return settings_.players; }
  MJMahjongOptions GetOptions() override { return settings_.options; }
  bool IsAutoPlay() override { return false; }
  int32_t RandomInt(int32_t n) override;
  int32_t GetTicks() override { return ticks_; }
  void CueGameStep(int32_t ticks) override { cueAt_ = ticks_ + ticks; }
  void EnableCommand(int32_t, bool) override {}
  void PlayWav(int32_t sound) override { sounds_.push_back(sound); }
  void ShowMessage(const char* textId) override { messages_.emplace_back(textId); }
  void Refresh() override {}
  void StopAnimations() override {}
  void AnimateRemoval(int32_t first, int32_t second) override;
  void PlayWinAnimation() override;
  void OpenLayoutChooser() override;
  void ShowScore(bool advance) override;
  void ShowReplay() override { replayShown_ = true; }
  void LeaveGame() override { left_ = true; }
  MJMahjongStatistics* GetStatistics(int32_t seat) override;
  void SaveStatistics(int32_t) override {}

 private:
  void MakeMove();

  MJDriverSettings settings_;
  MJMahjongState state_;
  MJMahjongGame game_;
  std::unique_ptr<Random> random_;
  int32_t ticks_ = 0;
  int32_t cueAt_ = -1;
  int32_t thinkLeft_ = 0;
  bool replayShown_ = false;
  bool celebrated_ = false;
  bool left_ = false;
  std::vector<MJDriverMatch> matches_;
  std::vector<int32_t> phases_;
  std::vector<int32_t> sounds_;
  std::vector<std::string> messages_;
  MJMahjongStatistics statistics_[2];
};
