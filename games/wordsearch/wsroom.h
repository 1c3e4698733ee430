// Word Search's room: the game, its display and the catalogue of word lists made when it opens;
// the shell's commands, saved games, the Getting Started hints and the options page.
#pragma once

#include <cstdint>
#include <memory>

#include "games/wordsearch/model/wsgame.h"
#include "games/wordsearch/wsdisplay.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

// The rules' shell services in the room: the shell's seats, their files, sounds and messages.
class WordSearchRoomServices : public WordSearchShellServices {
 public:
  bool IsPlayerHuman(int seat) override;
  std::string GetPlayerName(int seat) override;
  WordSearchPlayerData GetPlayerData(int seat) override;
  void StorePlayerData(int seat, const WordSearchPlayerData& data) override;
  void PlaySound(int32_t sound) override;
  std::string GetText(const char* key) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  bool ShowGettingStarted() override;
  void PlayWinAnimation() override;

  gexScript* cueScript = nullptr;
};

// The program's catalogue of word lists, loaded as they stand (the puzzle keeps only letters).
class WordSearchCatalogue : public WordSearchListSource {
 public:
  bool LoadRandom(WordSearchListWords* list, int32_t* index) override;
  bool LoadByIndex(int32_t index, WordSearchListWords* list) override;
  std::string GetTitle(int32_t index) override;
  int32_t FindByTitle(const std::string& title) override;
};

// Steps the game when it is cued.
class WordSearchRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

// The options of the room's page of the settings dialog, by their option number.
enum WordSearchOption : int32_t {
  kWsOptEnvironment = 0,
  kWsOptTimeLimit = 1,
  kWsOptGridGroup = 2,
  kWsOptWidth = 3,
  kWsOptHeight = 4,
  kWsOptSquare = 5,
  kWsOptWords = 6,
  kWsOptGameGroup = 7,
  kWsOptShowList = 8,
  kWsOptFirstLetter = 9,
  kWsOptBackwards = 10,
  kWsOptDiagonals = 11,
  kWsOptTimer = 12,
  kWsOptHelp = 13,
  kWsOptWidthText = 14,
  kWsOptHeightText = 15,
};

class WordSearchRoom : public PuzzleRoom {
 public:
  WordSearchRoom();
  ~WordSearchRoom() override;

  void Init() override;
  void Doit() override;
  void OnButton(int32_t id) override;
  void OnListBoxSelect(int32_t id) override;
  using PuzzleRoom::GetMenuBar;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  bool FillMenu(gexMenu* menu, int32_t menuId) override;
  void OnMenuCommand(int32_t command, int32_t menuId) override;
  void UpdateMenuItems() override;
  bool IsCommandEnabled(int32_t command, bool enabled) override;
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  bool HasFixedSaveSize() override { return false; }
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t size) override;
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void OnSettingsCheckBox(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void OnSettingsSliderTrack(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void OnSettingsSliderChange(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnGettingStartedPlay() override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool lit) override;
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return true; }
  Character* GetActiveCharacter() override;
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;
  std::string GetGameName() override;

  WordSearchGame* GetGame() const { return game_.get(); }
  WordSearchDisplay* GetDisplay() const { return display_.get(); }
  // The options page's values as they stand on the page.
  WordSearchPlayerData ReadSettingsPage(SettingsDialog* dialog);
  // Keeps the square grid: the other size slider follows the one moved.
  void CoupleSliders(SettingsDialog* dialog, int32_t movedOption);

 private:
  void UpdateSizeTexts(SettingsDialog* dialog);

  WordSearchRoomServices services_;
  WordSearchCatalogue catalogue_;
  std::unique_ptr<WordSearchGame> game_;
  std::unique_ptr<WordSearchDisplay> display_;
  gexText* settingsHelp_ = nullptr;
  SettingsDialog* settings_ = nullptr;
  uint32_t lastTickMs_ = 0;
  std::size_t acceptedStateSize_ = 0;
  gexRoom::MenuBarEntry menuBar_[10] = {};
};

// The current Word Search room; null while another room is shown.
extern WordSearchRoom* gWordSearchRoom;
