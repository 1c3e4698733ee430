// Zozeviv Orudi's room: it owns the state, the game and the display, runs the game's steps through
// its script, stands for the game's host (the shell's clock, sounds, dialogs and the player's
// block), turns keys and commands into moves and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>

#include "games/mahjong/mahjongroombase.h"
#include "games/mahjong/model/mjsidesgame.h"

class MJSidesDisplay;
class MJSidesRoom;

// Zozeviv Orudi is game 2 of the game table.
constexpr int32_t MJS_GAME_INDEX = 2;
constexpr int32_t MJS_GAME_NUMBER = 3604000;
constexpr int32_t MJSMENU_GAME = 3604001;

// The room's objects while the room exists; the room sets and clears them.
extern MJSidesRoom* mjSidesRoom;
extern MJSidesState* mjSidesState;
extern MJSidesGame* mjSidesGame;
extern MJSidesDisplay* mjSidesDisplay;

// The signed-in player's Zozeviv Orudi block (null without one), read and written whole.
uint8_t* GetSignedInSidesBlock();
MJSidesBlock ReadSignedInSidesBlock();
void WriteSignedInSidesBlock(const MJSidesBlock& block);

// The options of the settings dialog's game page.
enum MJSidesOption : int32_t {
  MJSOPTION_MATCH_RULE = 0,
  MJSOPTION_FACE_DOWN = 1,
  MJSOPTION_TWO_LEVEL = 2,
  MJSOPTION_TILE_SET = 3,
  MJSOPTION_HELP = 4,
};

class MJSidesRoom : public MahjongRoomBase, public MJSidesHost {
 public:
  MJSidesRoom();
  ~MJSidesRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  bool OnMenuBarBuilt() override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override { return int32_t(MJSIDES_STATE_BYTES); }
  void SaveState(uint8_t* buffer) override;
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t stateSize) override;
  void RestoreState(const uint8_t* buffer) override;
  bool ShowsCharacters() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  void OnGreeting() override;
  void OnGameStep() override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  int32_t GetCharacterX(int32_t /*seat*/) override;
  int32_t GetCharacterY(int32_t /*seat*/) override;

  // The room's picture of the player's tile set.
  void ShowBackground();

  // MJSidesHost
  MJSidesOptions GetSidesOptions() override;
  bool IsAutoPlay() override { return autoPlay_; }
  int32_t GetTicks() override { return ticks_; }
  void ScheduleStep() override;
  void Refresh() override;
  void StopAnimations() override;
  void AnimateRemoval(int32_t first, int32_t second) override;
  void ShowScoreDialog() override;
  void ShowPlayAgainDialog() override;
  MJSidesStatistics* GetStatistics() override;
  void SaveStatistics() override;

 private:
  void CreateGameObjects();
  void DestroyGameObjects();
  MJSidesOptions ReadSettingsControls(SettingsDialog* dialog) const;

  bool autoPlay_ = false;
  int32_t ticks_ = 0;
  MJSidesBlock statisticsBlock_;
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};
