// Deruvaz Izad's room and registration: the room owns the game's objects, runs the game's steps
// and its slide scripts through its script, stands for the game's host, turns keys and commands
// into moves and builds the options page; the interface is game 11 of the game table with its
// player block, statistics page and menus.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "games/mahjong/mahjongroombase.h"
#include "games/mahjong/mahjongroominterface.h"
#include "games/mahjong/model/mjrowsgame.h"
#include "shell/shell.h"

class MJRowsDisplay;
class MJRowsRoom;
class MJRowsReplayDialog;
class MJRowsScoreDialog;

constexpr int32_t MJR_GAME_INDEX = 11;
constexpr int32_t MJR_GAME_NUMBER = 3605000;
constexpr int32_t MJRMENU_GAME = 3605001;
constexpr std::size_t MJR_BLOCK_BYTES = 32;

// The options and statistics of a player's 32-byte block.
struct MJRowsBlock {
  bool slideIndicator = true;
  int32_t skill = SKILL_BEGINNER;
  int32_t tileSet = 0;
  MJRowsStatistics statistics;
};
// Reads the block. A damaged one (a switch byte other than 0 and 1, a skill outside 0-3, a tile set
// other than 0 and 1, a count or best score below zero, more games won than played, a run longer
// than the games played) is refused whole: false, the value untouched.
bool ReadRowsBlock(const uint8_t* block, MJRowsBlock* value);
// The block read, or the defaults of a new player for a refused block.
MJRowsBlock ReadRowsBlock(const uint8_t* block);
void WriteRowsBlock(const MJRowsBlock& value, uint8_t* block);

// The room's objects while it exists.
extern MJRowsRoom* mjRowsRoom;
extern MJRowsState* mjRowsState;
extern MJRowsGame* mjRowsGame;
extern MJRowsDisplay* mjRowsDisplay;

// The signed-in player's options.
MJRowsBlock ReadSignedInRowsBlock();
// The player's speed setting (0-10) and animations switch.
int32_t RowsSpeed();
bool RowsAnimationsOn();

class MJRowsRoom : public MahjongRoomBase, public MJRowsHost {
 public:
  MJRowsRoom();
  ~MJRowsRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  bool OnMenuBarBuilt() override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override { return int32_t(MJR_STATE_BYTES); }
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool ShowsCharacters() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  void OnGreeting() override;
  void OnGameStep() override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  Character* GetActiveCharacter() override { return nullptr; }

  // The room script's step at the next tick; with a sub-script, after the sub-script is gone.
  void RunSubScript(gexScript* sub);
  gexScript* GetRoomScript() const { return script; }
  void UpdateRoomPicture();
  MJRowsScoreDialog* GetScoreDialog() const { return scoreDialog_; }
  MJRowsReplayDialog* GetReplayDialog() const { return replayDialog_; }

  // MJRowsHost
  int32_t GetTicks() override;
  bool IsAutoPlay() override { return autoPlay_; }
  int32_t GetTileSet() override;
  void ScheduleStep() override;
  void Refresh() override;
  void StopAnimations() override;
  bool IsBusy() override;
  void AnimatePairRemoval(int32_t first, int32_t second) override;
  void ClearMatchedPair() override;
  void StartCompaction() override;
  void StartComputerDrag() override;
  void ShowSlideArrow(int32_t tile, int32_t dir) override;
  void HideSlideArrow() override;
  void ShowScore(bool continueToPlayAgain) override;
  void ShowPlayAgain() override;
  MJRowsStatistics* GetStatistics() override;
  void SaveStatistics() override;

 private:
  void CreateGameObjects();
  void DestroyGameObjects();
  void DisposeHiddenDialogs();
  int32_t ChosenSkill(SettingsDialog* dialog) const;
  // Find a Match or Remove Pair: carried out now when the player may move, kept while the last
  // move's tiles still slide or compact and carried out in order as they come to rest.
  void RunOrKeep(int32_t command);
  void RunKeptCommands();

  bool autoPlay_ = false;
  std::deque<int32_t> keptCommands_;
  MJRowsScoreDialog* scoreDialog_ = nullptr;
  MJRowsReplayDialog* replayDialog_ = nullptr;
  MJRowsBlock statisticsBlock_;
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};

class MJRowsRoomInterface : public MahjongRoomInterface {
 public:
  MJRowsRoomInterface();
  Room* CreateRoom() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
};
