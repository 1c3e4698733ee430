// The room of Gorlan and Vessik: it owns the game's state, rules, monster behaviour and display,
// runs the per-tick work and the stages through its script, pauses on Esc, answers the game's
// buttons, saves and restores the game, and builds the game's pages of the settings dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "games/maze/model/gorlandisplayevents.h"
#include "games/maze/model/gorlangame.h"
#include "games/maze/model/gorlanstate.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

class GorlanRoom;
class SettingsDialog;

// The state's host in the program: the shell's random numbers, seats, the signed-in player's block,
// the settings file, sounds and texts.
class GorlanShellHost : public GorlanHost {
 public:
  explicit GorlanShellHost(int32_t gameRoom) : gameRoom_(gameRoom) {}
  int32_t RandomInt(int32_t n) override;
  int32_t NumPlayersInGame() override;
  int32_t GameRoom() override { return gameRoom_; }
  int32_t GetSettingWord(int32_t index) override;
  void SetSettingWord(int32_t index, int32_t value) override;
  std::string GetPlayerName(int32_t player) override;
  std::string GetShellString(const char* id) override;
  bool AreAnimationsOn() override;
  int32_t ReadSettingInt(const char* key, int32_t defaultValue) override;
  std::string ReadSettingText(const char* key) override;
  void PlayWav(int32_t sound, int32_t priority, int32_t repeats) override;
  void StopWav(int32_t sound) override;
  bool IsWavPlaying(int32_t sound) override;

 private:
  int32_t gameRoom_;
};

// What the rules ask of the room: its script, songs, high scores, the seats' blocks, and the keys
// held (from the key events the room sees).
class GorlanRoomHooks : public GorlanRoomEvents {
 public:
  explicit GorlanRoomHooks(GorlanRoom& room) : room_(room) {}
  void ScheduleStage(int32_t ticks) override;
  void RunCountdown() override;
  void RunSolutionDrawing() override;
  void RunMazeReorient(GorlanPoint cell) override;
  void StopSongs() override;
  void StartHighScoreAttract() override;
  void UpdateHighScores() override;
  int32_t GetSeatWord(int32_t seat, int32_t index) override;
  void SetSeatWord(int32_t seat, int32_t index, int32_t value) override;
  void SavePlayer(int32_t seat) override;
  void GameRestored() override;
  bool IsKeyDown(int32_t virtualKey) override;
  void SetKey(int32_t virtualKey, bool down);
  void ReleaseKeys() { held_.clear(); }

 private:
  GorlanRoom& room_;
  std::set<int32_t> held_;
};

// The room's commands and buttons.
constexpr int32_t MAZE_COMMAND_GORLAN_ONE = 3602002;
constexpr int32_t MAZE_COMMAND_GORLAN_TWO = 3602003;
constexpr int32_t MAZE_COMMAND_VESSIK_ONE = 3602006;
constexpr int32_t MAZE_COMMAND_VESSIK_TWO = 3602007;
constexpr int32_t MAZE_MENU = 3602008;
constexpr int32_t MAZE_COMMAND_PAUSE = 3602009;
constexpr int32_t MAZE_BUTTON_SOLUTION = 13000;
constexpr int32_t MAZE_BUTTON_NEXT = 14000;
// The options of the settings dialog's game page.
constexpr int32_t MAZE_OPTION_SKILL = 0;
constexpr int32_t MAZE_OPTION_THEME = 2;
constexpr int32_t MAZE_OPTION_HELP = 100;
// The game-state bytes of a saved game: the state record.
constexpr int32_t MAZE_SAVE_BYTES = int32_t(GORLAN_RECORD_BYTES);

// The room's objects while the room exists; the room sets and clears them.
extern GorlanRoom* gorlanRoom;
extern GorlanState* gorlanState;
extern GorlanGame* gorlanGame;
extern GorlanDisplayEvents* gorlanDisplay;

// Makes the room's display, built and ready; the room owns it. Without a maker set the room runs
// with a display that draws nothing.
using GorlanDisplayMaker = std::unique_ptr<GorlanDisplayEvents> (*)();
void SetGorlanDisplayMaker(GorlanDisplayMaker maker);

// State 0 shows the maze and the getting-started dialog; state 1 runs the game's next stage.
class GorlanRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

class GorlanRoom : public PuzzleRoom {
 public:
  explicit GorlanRoom(int32_t gameRoom);
  ~GorlanRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  void OnButton(int32_t id) override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool SaveNeedsIdleScript() override { return true; }
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override { return MAZE_SAVE_BYTES; }
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t stateSize) override;
  void UpdateMusic() override;
  bool PlaysOwnMusic() override;
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void OnSettingsDropListSelect(SettingsDialog* dialog, int32_t baseId, int32_t item,
                                int32_t id) override;
  void AddPlayersPageControls(gexTab* playersPage, SettingsDialog* dialog, int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnPlayersPageBuilt() override;
  void OnPlayersChanged(bool newGame, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;

  int32_t GameRoom() const { return gameRoom_; }
  // The stages: AdvanceStage runs after that many ticks, or when the sub-script ends.
  void ScheduleStage(int32_t ticks);
  void RunSubScript(gexScript* script);
  // Esc while the solution is painted paints the rest at once.
  bool IsSkippingSolution() const { return skipSolution_; }
  void SetSkippingSolution(bool on) { skipSolution_ = on; }
  // The pause command's text and whether it is offered.
  void UpdatePauseCommand();

 private:
  int32_t gameRoom_;
  GorlanShellHost host_;
  GorlanRoomHooks hooks_;
  std::unique_ptr<GorlanDisplayEvents> display_;
  bool skipSolution_ = false;
  int32_t shownStage_ = -1;
  // The piece colours and genders the players page edits, and whether any was changed.
  int32_t editedColor_[MAZE_MAX_PLAYERS] = {};
  int32_t editedGender_[MAZE_MAX_PLAYERS] = {};
  bool piecesChanged_ = false;
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
  gexTab* playersPage_ = nullptr;
};
