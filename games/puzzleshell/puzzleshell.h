// This product's shell: its game table, texts, files, menus, music and main-screen buttons.
#pragma once

#include <cstdint>

#include "games/puzzleshell/gametable.h"
#include "games/puzzleshell/puzzlescreens.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/wordservices.h"
#include "shell/shell.h"

class WordDictionary;

constexpr int32_t PUZZLE_NUM_MAIN_SCREEN_BUTTONS = 22;
constexpr int32_t PUZZLE_NUM_MUSIC_TRACKS = 9;
constexpr int32_t PUZZLE_SOLITAIRE_GAME = 12;
constexpr int32_t PUZZLE_SIBLING_PRODUCT_COMMAND = 100119;

// This product's shell: the game table, the product's texts and files, the main-screen buttons and
// the music list.
class PuzzleShell : public Shell, public WordGameServices {
 public:
  PuzzleShell();
  ~PuzzleShell() override;

  // The word games reach these through WordGameServices.
  WordDictionary* GetWordDictionary() override { return wordDictionary; }
  // Reads ".\data\kzprovs.quo" into the caller's block; zero beyond what was read.
  void LoadProverbs(ProverbsInfo* info) override;
  void LoadQuotes(ProverbsInfo* info);

  bool OnMenuBarBuilt() override { return true; }
  // The shell deletes the game table's registrations; the table is left empty, not dangling.
  bool Shutdown() override;
  int32_t GetMenuView(int32_t index) override;
  int32_t GetMenuViewAlt(int32_t index) override;
  int32_t GetMenuFont() override { return 31; }
  int32_t GetMenuHighlightFont() override { return 69; }
  int32_t GetMenuDisabledFont() override { return 66; }
  bool StopsSongsOnRoomChange() override { return false; }
  const int32_t* GetProductStringResources() override;
  RoomInterface* GetRoomInterface(int32_t game) override;
  int32_t GetNumberOfGames() override { return PUZZLE_NUM_GAMES; }
  int32_t GetNumGameRooms() override { return PUZZLE_NUM_GAMES; }
  int32_t GetSizeOfProductSpecificSettings() override { return 1; }
  int32_t GetGameRoomNumber(int32_t game) override;
  Room* CreateRoom(int32_t roomNumber) override;

  std::string GetShortAppName() override;
  std::string GetApplicationName() override;
  std::string GetTitleBarCaption() override;
  std::string GetAboutVersion() override;
  std::string GetProductPrfFileName() override;
  std::string GetIniFileName() override { return "Vararu.ini"; }
  std::string GetCDIdentifyingFile() override;
  std::string GetWindowsHelpFile() override;
  std::string GetProductMovie() override;
  std::string GetMacHelpFile() override;
  std::string GetMacMovie() override;
  std::string GetCDName() override;
  std::string GetResourceDirectory() override;
  int32_t GetFlashInterval() override { return 500; }
  int32_t GetLoadingPicture() override { return 3600000; }
  int32_t GetWindowIconPicture() override { return 3600099; }

  bool IsMusicChoiceForSomeGames() override { return true; }
  int32_t GetNumMusicTracks() override { return PUZZLE_NUM_MUSIC_TRACKS; }
  int32_t GetMusicTrackAt(int32_t index) override;
  static int32_t GetCreditsMusic() { return 2405011; }
  static int32_t GetMainScreenMusic() { return 2405011; }
  // The product's theme; every other track is named by the shell's music names.
  std::string GetMusicTrackName(int32_t track) override;
  int32_t GetDefaultCardBack() override { return 3150659; }
  int32_t GetJokerPictureBase() override { return 27300; }
  int32_t GetDefaultCardFront() override { return 3150140; }
  bool HasCardFrontChoice() override { return false; }
  int32_t GetNumBackgrounds() override { return 0; }

  const char* const* GetLooseFileFolders() override;
  const char* const* GetArchiveFolders() override;
  const char* const* GetProductArchives() override;
  const char* const* GetSongFolders() override;
  int32_t GetHighScoresView() override { return 3600010; }
  void GetMenuBarPosition(int32_t* x, int32_t* y) {
    *x = 0;
    *y = 575;
  }
  int32_t GetMenuTitleWidth(int32_t /*view*/) { return 85; }
  const MenuItemDefinition* GetProductMenuItems();
  bool OnProductCommand(int32_t command, int32_t arg);
  // The Games menus offer the sibling product after Hangman; the screens' Help menu has no setup
  // wizard (this product has no wizard pages).
  bool PrepareMenu(gexMenu* menu, int32_t menuId) override;

  static int32_t GetNumMainScreenButtons() { return PUZZLE_NUM_MAIN_SCREEN_BUTTONS; }
  static int32_t GetMainScreenButtonView(int32_t index);
  static int32_t GetMainScreenButtonId(int32_t index);
  static int32_t GetMainScreenButtonRolloverSound(int32_t index);
  static int32_t GetMainScreenButtonAltRolloverSound(int32_t index);
  static int32_t GetMainScreenButtonPressSound(int32_t index);
  static int32_t GetMainScreenPicture() { return 3600100; }
  static int32_t GetMainScreenTitleView() { return 3000105; }
  static int32_t GetCreditsPicture() { return 3600096; }
  static int32_t GetCreditsTextView() { return 3600095; }
  static int32_t GetCreditsScrollStep() { return 1; }
  static int32_t GetCreditsScrollDelay() { return 5; }
  int32_t GetAboutPicture() { return 3600002; }
  int32_t GetGettingStartedPlayersPicture() { return 3600247; }
  int32_t GetGettingStartedSettingsPicture() { return 3600248; }
  static int32_t GetExitScreenSeconds() { return 5; }

  void SelectGame(int32_t id) override;

 private:
  WordDictionary* wordDictionary = nullptr;
  PuzzleScreens screens;
};

// The product's shell, set by CreateShell.
extern PuzzleShell* productShell;
// Makes the product shell; null when it cannot be made.
Shell* CreateShell();
