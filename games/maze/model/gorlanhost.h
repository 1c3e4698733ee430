// What the maze games' state asks of the game around it: random draws, the seats, the player's
// maze settings, the settings file's test keys, sounds, texts, and the few steps that belong to the
// rules, the monster behaviour and the display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Random;

// The steps of the rules that the state and the pieces reach through their host.
class GorlanRules {
 public:
  virtual ~GorlanRules() = default;
  // A power ran out; a scoring event (a penalty of a teleport or a fall, say).
  virtual void EndPower(int32_t player) = 0;
  virtual void ScoreEvent(int32_t player, int32_t item, bool hurt, int32_t event) = 0;
  // Whether the player stands within the Killer Plant's reach.
  virtual bool IsInKillerPlantReach(int32_t player) = 0;
  // The display: a knock-out ended (the piece shows again); the pieces moved (hint paths are
  // found again); whether the display holds play paused.
  virtual void EndKnockOutDisplay(int32_t player) = 0;
  virtual void UpdateAfterMove() = 0;
  virtual bool IsDisplayPaused() = 0;
};

// The game rooms of the two maze games.
constexpr int32_t MAZE_ROOM_GORLAN = 6;
constexpr int32_t MAZE_ROOM_VESSIK = 7;

// The words of the player's maze block that the state reads: skill, theme, the two piece colours
// and the two piece genders.
constexpr int32_t MAZE_SETTING_SKILL = 0;
constexpr int32_t MAZE_SETTING_THEME = 1;
constexpr int32_t MAZE_SETTING_COLOR = 2;   // + player
constexpr int32_t MAZE_SETTING_GENDER = 4;  // + player
constexpr int32_t MAZE_SETTING_WORDS = 6;

// The default operations answer as a one-player Gorlan game at skill 1 with nothing around it, so
// that a headless state runs on this class as it stands; the room forwards them to the shell, the
// engine, the monster behaviour and the display.
class GorlanHost {
 public:
  virtual ~GorlanHost() = default;

  // A uniform draw in [0, n), 0 for n 0: the program's one seeded generator.
  virtual int32_t RandomInt(int32_t n);
  virtual int32_t NumPlayersInGame() { return 1; }
  // MAZE_ROOM_GORLAN or MAZE_ROOM_VESSIK.
  virtual int32_t GameRoom() { return MAZE_ROOM_GORLAN; }
  // One word of the signed-in player's block of the current game, as stored (unchecked).
  virtual int32_t GetSettingWord(int32_t index);
  virtual void SetSettingWord(int32_t index, int32_t value);
  virtual std::string GetPlayerName(int32_t /*player*/) { return {}; }
  // The text of a string id such as "SID_MAZE_NOONELEADS".
  virtual std::string GetShellString(const char* id) { return id; }
  virtual bool AreAnimationsOn() { return true; }
  // The test keys of the settings file's "Settings" section.
  virtual int32_t ReadSettingInt(const char* /*key*/, int32_t defaultValue) { return defaultValue; }
  virtual std::string ReadSettingText(const char* /*key*/) { return {}; }

  // 'WAV ' resources: priority 5, once, full volume and centred unless given.
  virtual void PlayWav(int32_t /*sound*/, int32_t /*priority*/ = 5, int32_t /*repeats*/ = 1) {}
  virtual void StopWav(int32_t /*sound*/) {}
  virtual bool IsWavPlaying(int32_t /*sound*/) { return false; }

  // The rules' steps go to the rules attached (none: nothing happens, nothing is in reach, the
  // display never holds play).
  void AttachRules(GorlanRules* rules) { rules_ = rules; }
  virtual void EndPower(int32_t player);
  virtual void ScoreEvent(int32_t player, int32_t item, bool hurt, int32_t event);
  virtual bool IsInKillerPlantReach(int32_t player);
  virtual void EndKnockOutDisplay(int32_t player);
  virtual void UpdateAfterMove();
  virtual bool IsDisplayPaused();

 private:
  GorlanRules* rules_ = nullptr;
  int32_t settings_[MAZE_SETTING_WORDS] = {1, 0, 0, 1, 0, 1};
};

// A host that draws from a generator of its own seed and holds its own seats, room and settings:
// the developer tool, the benchmarks and the tests. Like every Random it restarts the program's one
// sequence.
class GorlanSeededHost : public GorlanHost {
 public:
  explicit GorlanSeededHost(uint32_t seed, int32_t room = MAZE_ROOM_GORLAN, int32_t players = 1);
  ~GorlanSeededHost() override;

  int32_t RandomInt(int32_t n) override;
  int32_t NumPlayersInGame() override { return players_; }
  int32_t GameRoom() override { return room_; }
  void Reseed(uint32_t seed);
  void SetPlayers(int32_t players) { players_ = players; }
  void SetRoom(int32_t room) { room_ = room; }

 private:
  std::unique_ptr<Random> random_;
  int32_t room_;
  int32_t players_;
};
