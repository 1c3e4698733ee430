// The statistics dialog: every player's statistics page of every game, and clearing them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexlistbox.h"
#include "shell/player.h"

class StatisticsDialog;

// A row of the players list: the player's file and, per game room, whether that game's statistics
// are marked for clearing when the dialog's OK applies them.
class StatisticsPlayersListBoxItem : public gexListBoxItem {
 public:
  explicit StatisticsPlayersListBoxItem(int32_t numGames)
      : marks(static_cast<std::size_t>(numGames > 0 ? numGames : 0), 0) {}

  void SetFileName(const char* name);
  const char* GetFileName() const { return fileName; }
  bool IsMarked(int32_t game) const;
  void Mark(int32_t game);
  bool HasMarks() const;

 private:
  char fileName[PLAYER_FILE_NAME_SIZE] = {};
  std::vector<uint8_t> marks;
};

// The players list: choosing a row reads that player's file and shows the current game's page.
class StatisticsPlayersListBox : public gexListBox {
 public:
  explicit StatisticsPlayersListBox(StatisticsDialog* owner) : dialog(owner) {}
  void NotifySelectionChanged() override;

 private:
  StatisticsDialog* dialog;
};

// The statistics dialog. It owns the frame, the list of players (every readable player file) and
// the list of games that keep statistics; the chosen game builds its page for the chosen player
// through its registration, with the row operations below. Clear only marks the page's statistics;
// OK clears every mark in the players' files (and in a seated player), Cancel drops them.
//
// A page may use texts 1 to 99, radio group 0, list box 1, drop list 4, spin boxes 0 and 1 and
// group boxes 0 to 4; they are deleted before every page is built.
class StatisticsDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600215;
  enum ButtonId : int32_t { BUTTON_OK = 0, BUTTON_CANCEL = 1, BUTTON_CLEAR = 2 };
  static constexpr int32_t TEXT_TITLE = 0;
  static constexpr int32_t PLAYERS_LIST = 0;
  static constexpr int32_t GAMES_LIST = 3;
  // The row operations' first row and the step between rows, in dialog pixels.
  static constexpr int32_t PAGE_TOP = 100;
  static constexpr int32_t PAGE_ROW_STEP = 20;

  StatisticsDialog();
  ~StatisticsDialog() override;

  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnCheckBox(int32_t id) override;
  void OnSpinBoxChange(int32_t id) override;
  void OnDropListSelect(int32_t item, int32_t id) override;

  // The page of a game for the player shown; the game becomes the current one even while no player
  // is shown (then the page stays empty). A number outside the game rooms asserts and changes
  // nothing.
  void ShowGameStatistics(int32_t game);
  // The game's page as it will be once cleared.
  void ShowClearedStatistics(int32_t game);
  bool IsMarkedForClearing() const;
  void AddPlayerItem(const char* name, const char* fileName);
  void FillPlayerList();

  // Rows of a game's page: row r lies at y 100 + 20 r, its label text has id 2r + 1 and its value
  // 2r + 2. A null label (or value) asserts and adds nothing.
  void AddTextLine(int32_t row, const char* label, const char* value);
  void AddNumberLine(int32_t row, const char* label, int32_t number);
  void AddTextRow(int32_t row, const char* label, const char* value, int32_t width);
  void AddNumberRow(int32_t row, const char* label, int32_t number, int32_t width);
  void AddAverageRow(int32_t row, const char* label, double value, int32_t width);

  // The list's choice: reads that player's file and shows the current game's page.
  void OnPlayerSelected();
  // Whether a player's file was read for the selected row (a page can be shown).
  bool IsPlayerShown() const;
  int32_t GetCurrentGame() const { return currentGame; }
  StatisticsPlayersListBox* GetPlayersList() const { return players; }
  StatisticsPlayersListBoxItem* GetSelectedItem() const;
  Player* GetShownPlayer() { return &scratch; }

 private:
  void AddGamesList();
  void ChooseFirstGame();
  void SelectSignedInPlayer();
  void RemovePage();
  void UpdateClearButton();
  void MarkForClearing();
  // Clears every marked game in each marked player's file, and in the seat that player sits in;
  // answers the names of the players whose file could not be read or written.
  std::vector<std::string> ApplyMarks();
  Player* FindSeatOf(const char* fileName);

  // Into which the selected player's file is read; seat type 0 while no player is shown.
  Player scratch;
  // False while a game fills its page, so that the page's controls do not report back.
  uint8_t filling = 1;
  StatisticsPlayersListBox* players = nullptr;
  int32_t currentGame = 0;
};

// The open statistics dialog, where games and the shell find it; null while none is open.
extern StatisticsDialog* gStatisticsDialog;
