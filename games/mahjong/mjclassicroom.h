// Redived Izivi's room: it owns the game's objects, runs the game's steps through its script,
// stands for the game's host (the shell's clock, sounds, dialogs and players), turns keys and
// commands into moves and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>
#include <string>

#include "games/mahjong/mahjongroombase.h"
#include "games/mahjong/model/mjclassicgame.h"
#include "games/mahjong/model/mjclassicsettings.h"

class LoadLayoutDialog;
class MJMahjongDisplay;
class MJMahjongReplayDialog;
class MJMahjongScoreDialog;
class MahjongRoom;

// Redived Izivi is game 5 of the game table.
constexpr int32_t MJ_GAME_INDEX = 5;
constexpr int32_t MJ_GAME_NUMBER = 3005000;
constexpr int32_t MJ_MAIN_SCREEN_ROOM = 1000;

// The menus and commands of the game.
constexpr int32_t MJMENU_GAME = 3005001;
constexpr int32_t MJMENU_SUBMENU = 3005015;
constexpr int32_t MJCMD_ONE_PLAYER = 3005017;
constexpr int32_t MJCMD_TWO_PLAYERS = 3005018;

// The room's objects while the room exists; the room sets and clears them.
extern MahjongRoom* mahjongRoom;
extern MJMahjongState* mjMahjongState;
extern MJMahjongGame* mjMahjongGame;
extern MJMahjongDisplay* mjMahjongDisplay;

// The signed-in player's Redived Izivi block (null without one), read and written whole.
uint8_t* GetSignedInMahjongBlock();
MJMahjongBlock ReadSignedInMahjongBlock();
void WriteSignedInMahjongBlock(const MJMahjongBlock& block);

class MahjongRoom : public MahjongRoomBase, public MJMahjongHost {
 public:
  MahjongRoom();
  ~MahjongRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  using Room::GetMenuDefinition;
  bool GetMenuDefinition(int32_t menuId, MenuDefinition* def) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool ShowsCharacters() override { return !IsMaker(); }
  bool HasNoGameSettings() override { return IsMaker(); }
  bool HasNoPlayerSettings() override { return IsMaker(); }
  bool ConfirmLeave() override;
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void OnSettingsCheckBox(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return true; }
  Character* GetActiveCharacter() override { return nullptr; }
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;
  // The layout maker's step or the game's.
  void OnGameStep() override;

  // Redived Izivi (MJGAME_TILES) or its layout maker, as the signed-in player's block says.
  int32_t GetGameType();
  bool IsMaker() { return GetGameType() == MJGAME_LAYOUT_MAKER; }
  // The room picture of the tile set, or the maker's.
  void UpdateRoomPicture();
  // The dialogs the game opened, once they are closed.
  void DisposeHiddenDialogs();
  MJMahjongScoreDialog* GetScoreDialog() const { return scoreDialog_; }
  MJMahjongReplayDialog* GetReplayDialog() const { return replayDialog_; }
  LoadLayoutDialog* GetLayoutChooser() const { return chooser_; }
  MahjongLayoutFiles GetLayoutFiles() const;

  // MJMahjongHost
  int32_t GetNumPlayersInGame() override;
  MJMahjongOptions GetOptions() override;
  bool IsAutoPlay() override { return autoPlay_; }
  int32_t GetTicks() override { return ticks_; }
  void CueGameStep(int32_t ticks) override;
  void Refresh() override;
  void StopAnimations() override;
  void AnimateRemoval(int32_t first, int32_t second) override;
  void OpenLayoutChooser() override;
  void ShowScore(bool advance) override;
  void ShowReplay() override;
  MJMahjongStatistics* GetStatistics(int32_t seat) override;
  void SaveStatistics(int32_t seat) override;

 private:
  void CreateGameObjects();
  void DestroyGameObjects();
  bool IsSolo();
  MJMahjongOptions ReadSettingsControls(SettingsDialog* dialog) const;
  void OnMakerCommand(int32_t command);

  bool autoPlay_ = false;
  int32_t ticks_ = 0;
  MJMahjongScoreDialog* scoreDialog_ = nullptr;
  MJMahjongReplayDialog* replayDialog_ = nullptr;
  LoadLayoutDialog* chooser_ = nullptr;
  // The blocks of the seats' players while their statistics are counted.
  MJMahjongBlock seatBlocks_[MAHJONG_MAXPLAYERS];
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};
