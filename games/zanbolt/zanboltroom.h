// Zanbolt's room: it builds the game's objects, runs one game tick per engine tick through its
// script, turns the pause command into the world's pause, saves and restores the game, and builds
// the game's page of the settings dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "games/zanbolt/zanboltgame.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

class Resource;
class SettingsDialog;
struct MenuItemDefinition;

// The options of the settings dialog's game page.
enum ZanboltOption : int32_t {
  ZANBOLT_OPTION_CONTROLLER = 1,
  ZANBOLT_OPTION_SENSITIVITY = 2,
  ZANBOLT_OPTION_SKILL = 3,
  ZANBOLT_OPTION_HELP = 100,
};

// State 1 runs one game tick; every tick arms it again.
class ZanboltRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

// The background music: one-bar melody and chord segments stacked at random, all in one key and
// tempo, with a sting now and then. The segment that cues it ends each bar; a timer of one bar
// stands in when none does.
class ZanboltMusicScript : public gexScript {
 public:
  ~ZanboltMusicScript() override;
  void ChangeState() override;
  // Both layers stop at once.
  void Stop();

 private:
  Resource* melody_ = nullptr;
  Resource* chord_ = nullptr;
  int32_t stingCountdownA_ = 2;
  int32_t stingCountdownB_ = 3;
};

class ZanboltRoom : public PuzzleRoom {
 public:
  ZanboltRoom();
  ~ZanboltRoom() override;

  void Init() override;
  void Doit() override;
  void HandleEvent(gexEvent* event) override;
  void OnButton(int32_t id) override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* def) override;
  bool SaveNeedsIdleScript() override { return true; }
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  void UpdateMusic() override;
  bool PlaysOwnMusic() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnPlayersChanged(bool newGame, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }

  // Pauses or resumes the world; false when its phase has no pause.
  bool TogglePause();
  void RearmScript(int32_t ticks);
  // The pause command is offered, or not, and says Pause or Resume.
  void SetPauseCommand(bool enabled, bool resume);
  ZanboltShellHost& GetHost() { return host_; }

  // Preloading keeps the first frames of a sector from waiting on the disk: group 0-3 is a
  // sector's pictures and sounds, ZANBOLT_PRELOAD_COMMON those every sector uses. Each group is
  // loaded once; a sector's going in forgets the others, whose resources the cache may drop.
  static constexpr int32_t ZANBOLT_PRELOAD_COMMON = 5;
  struct PreloadRange {
    uint32_t type;
    int32_t first, last;
    bool music;  // music segments, loaded only while music is on
  };
  static std::vector<PreloadRange> GetPreloadList(int32_t group);
  void PreloadResources(int32_t group);

 private:
  void StopLoopSounds();
  void ResumeLoopSounds();

  ZanboltShellHost host_;
  ZanboltMusicScript music_;
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
  const char* pauseText_ = "SID_FLINDO_PAUSE";
  bool preloaded_[ZANBOLT_SECTORS + 1] = {};
};
