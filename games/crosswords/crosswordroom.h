// The Crosswords room: it owns the state, the rules and the screen, answers the shell's questions,
// saves and restores a puzzle in progress and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "games/crosswords/model/crosswordgame.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

class CrossWordDisplay;
class SettingsDialog;
class gexText;

// Crosswords is game 1 of the game table.
constexpr int32_t CROSSWORD_GAME_INDEX = 1;
constexpr int32_t CROSSWORD_PLAQUE = 3302028;
// The menus and their commands.
constexpr int32_t CROSSWORD_MENU_GAME = 3302000;
constexpr int32_t CROSSWORD_MENU_GAMES_ENTRY = 3302002;
constexpr int32_t CROSSWORD_CMD_ONE_PLAYER = 3302003;
constexpr int32_t CROSSWORD_CMD_TWO_PLAYERS = 3302004;
constexpr int32_t CROSSWORD_CMD_SINGLE_PLAYER = 3302005;
constexpr int32_t CROSSWORD_CMD_MULTIPLAYER = 3302006;
constexpr int32_t CROSSWORD_MENU_BAR = 3302007;

// The options of the settings dialog's game page.
enum CrossWordOption : int32_t {
  CROSSWORD_OPTION_LEVEL = 0,
  CROSSWORD_OPTION_TIME_LIMIT = 1,
  CROSSWORD_OPTION_ENVIRONMENT = 2,
  CROSSWORD_OPTION_SHOW_CORRECT = 3,
  CROSSWORD_OPTION_LOCK_CORRECT = 4,
  CROSSWORD_OPTION_SHOW_HELP = 5,
  CROSSWORD_OPTION_MARK_FILLED = 6,
  CROSSWORD_OPTION_USE_TIMER = 7,
  CROSSWORD_OPTION_HELP = 8,
  CROSSWORD_OPTION_GAME_OPTIONS = 9,
};

// The rules' view of the shell: the seats, their files, texts, sounds and the shell's dialogs.
class CrossWordRoomShell : public CrossWordShell {
 public:
  bool IsPlayerHuman(int seat) override;
  std::string GetPlayerName(int seat) override;
  CrossWordPlayerData GetPlayerData(int seat) override;
  void StorePlayerData(int seat, const CrossWordPlayerData& data) override;
  std::string GetText(const char* key) override;
  void PlaySound(int32_t sound) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void AnnounceTurn(const std::string& text, const std::string& caption) override;
  bool ShowGettingStarted() override;
  void PlayWinAnimation() override;
  void ShowFinalScore(int32_t score0, int32_t score1) override;
  void OpenChooseDialog(int32_t index) override;
  void Print() override;
};

// State 0 starts the first puzzle; state 1, cued when the win celebration ends, goes on with the
// game.
class CrossWordRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

class CrossWordRoom : public PuzzleRoom {
 public:
  CrossWordRoom();
  ~CrossWordRoom() override;

  void Init() override;
  void Doit() override;
  void HandleEvent(gexEvent* event) override;
  void OnButton(int32_t id) override;
  using PuzzleRoom::GetMenuBar;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  bool FillMenu(gexMenu* menu, int32_t menuId) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  bool IsCommandEnabled(int32_t command, bool enabled) override;
  void UpdateMenuItems() override;
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  bool HasFixedSaveSize() override { return false; }
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t size) override;
  void RestoreState(const uint8_t* buffer) override;
  bool HandlesRestartConfirmation() override { return false; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void OnSettingsButton(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void OnSettingsCheckBox(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnGettingStartedPlay() override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return CROSSWORD_PLAQUE; }
  void PositionPlaque(Plaque* plaque, Character* character) override;
  void PositionPlaqueName(Plaque* plaque, Character* character) override;
  void PositionPlaqueScore(Plaque* plaque, Character* character) override;
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return true; }
  Character* GetActiveCharacter() override;
  std::string GetGameName() override;

  CrossWordState* GetState() const { return state_.get(); }
  CrossWordGame* GetGame() const { return game_.get(); }
  CrossWordDisplay* GetDisplay() const { return display_.get(); }
  CrossWordRoomScript* GetRoomScript() const { return script_; }
  // Keeps a command's state for menus built later, and sets it in the built ones.
  void SetCommandEnabled(int32_t command, bool enabled);
  // The settings dialog's help text, while the dialog is open.
  gexText* GetSettingsHelp() const { return settingsHelp_; }

 private:
  CrossWordRoomShell services_;
  std::unique_ptr<CrossWordState> state_;
  std::unique_ptr<CrossWordGame> game_;
  std::unique_ptr<CrossWordDisplay> display_;
  CrossWordRoomScript* script_ = nullptr;
  std::map<int32_t, bool> commandStates_;
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
  std::size_t acceptedSize_ = 0;
};

// The current Crosswords room; null while another room is shown.
extern CrossWordRoom* gCrossWordRoom;

// The signed-in player's Crosswords block, and storing it back with the player's file.
CrossWordPlayerData CrossWordSignedInData();
void CrossWordStoreSignedInData(const CrossWordPlayerData& data);
