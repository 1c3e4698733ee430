// Hangman's room: the game's sequence as the room script, the shell's commands, saved games and
// the options page of the settings dialog.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/hangsources.h"
#include "games/hangman/model/hanggame.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "shell/room.h"

// Hangman's menu commands: the variations, the game menu and its solve command.
constexpr int32_t HM_CMD_CLASSIC = 3304001;
constexpr int32_t HM_CMD_SHOWDOWN = 3304004;
constexpr int32_t HM_MENU_GAME = 3304005;
constexpr int32_t HM_CMD_SOLVE = HM_SOLVE_COMMAND;

// The options of the room's page of the settings dialog, by their option number (their controls'
// ids follow from it, see OptionControlId).
enum HangmanOption : int32_t {
  kOptEnvironment = 0,
  kOptSameLetter = 1,
  kOptMisses = 2,
  kOptPuzzleType = 3,
  kOptSkill = 4,
  kOptGameOptions = 5,
  kOptHelp = 6,
  kOptMissesSpin = 7,
  kOptPuzzlesSpin = 8,
  kOptRoundsSpin = 9,
  kOptPuzzlesText = 10,
};

// The rules' shell services in the room: the shell's seats, their files, sounds and messages.
class RoomShellServices : public HangmanShellServices {
 public:
  int RandomInt(int n) override;
  bool IsPlayerHuman(int seat) override;
  std::string GetPlayerName(int seat) override;
  HangmanPlayerData GetPlayerData(int seat) override;
  void StorePlayerData(int seat, const HangmanPlayerData& data) override;
  void StopAllTalking() override;
  void PlaySound(int32_t sound) override;
  std::string GetText(const char* key) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void EnableCommand(int32_t command, bool enabled) override;
  void PlayWinAnimation(int seat) override;
  void StopWinAnimation() override;

  gexScript* cueScript = nullptr;
};

// Runs one step of the game's sequence every cycle.
class HangmanRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

// The options page's help box: the help of the control under the pointer.
class HangmanSettingsHelpText : public gexText {
 public:
  HangmanSettingsHelpText(SettingsDialog* dialog, int32_t baseId)
      : dialog_(dialog), baseId_(baseId) {}
  void HandleEvent(gexEvent* event) override;
  // The help entry of the control at the dialog's point; -1 for none.
  int FindEntry(int32_t x, int32_t y) const;
  void ShowEntry(int entry);

 private:
  SettingsDialog* dialog_;
  int32_t baseId_;
};

class HangmanRoom : public PuzzleRoom {
 public:
  HangmanRoom();
  ~HangmanRoom() override;

  void Init() override;
  void Doit() override;
  void HandleEvent(gexEvent* event) override;
  bool OnMenuBarBuilt() override;
  using PuzzleRoom::GetMenuBar;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menuId) override;
  bool IsCommandEnabled(int32_t command, bool enabled) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool force) override;
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t size) override;
  void UpdateMusic() override;
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void OnSettingsButton(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void OnGettingStartedPlay() override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  // The seats' faces show once the panels have placed them (and given the computer seats their
  // faces), not while the shell seats the players.
  bool ShowsCharacters() override { return charactersShown_; }
  void OnCharactersPlaced() { charactersShown_ = true; }
  int32_t GetPlaqueView(bool lit) override;
  int32_t GetPlaqueNameFont() override;
  int32_t GetPlaqueScoreFont() override { return GetPlaqueNameFont(); }
  void PositionPlaque(Plaque* plaque, Character* character) override;
  void PositionPlaqueName(Plaque* plaque, Character* character) override;
  void PositionPlaqueScore(Plaque* plaque, Character* character) override;
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;
  bool AcceptsSavedSeat(int32_t seat) override;
  std::string GetGameName() override;

  int32_t GetVariation() const { return variation_; }
  HangmanGame* GetGame() const { return game_.get(); }
  HangmanScreen* GetScreen() const { return screen_.get(); }
  // The room script's state 0: the game starts, and a pending restore of another variation's
  // state applies.
  void BeginGame();
  // The environment whose look the room shows: the game's while it lives, else the player's.
  int GetEnvironment() const;
  // The rules' menu commands (solve, save) keep their state for menus built later.
  void SetCommandEnabled(int32_t command, bool enabled);

 private:
  int Column() const;
  int SeatOf(Character* character) const;

  int32_t variation_ = HM_CLASSIC;
  RoomShellServices services_;
  WordListPuzzleSource source_;
  std::unique_ptr<HangmanGame> game_;
  std::unique_ptr<HangmanScreen> screen_;
  HangmanSettingsHelpText* helpText_ = nullptr;

 public:
  HangmanSettingsHelpText* GetSettingsHelpText() const { return helpText_; }

 private:
  std::map<int32_t, bool> commandStates_;
  // The getting-started dialog came when the room opened.
  bool gettingStartedShown_ = false;
  bool charactersShown_ = false;
  // The game bar with the game's own menu after the Options menu.
  gexRoom::MenuBarEntry menuBar_[8] = {};
};

// The current Hangman room; null while another room is shown.
extern HangmanRoom* gHangmanRoom;
