// The Anagrams room: it owns the board, runs the round through its script (the board's set-up,
// the found word's flash, the bananas' countdown, the scene after a time-out, the celebration of
// a completed puzzle), turns keys, buttons and commands into the board's moves and builds the
// game's page of the settings dialog.
#pragma once

#include <cstdint>

#include "gexlib/gexscript.h"
#include "shell/room.h"

class SettingsDialog;

// The options of the settings dialog's game page.
enum AnagramsOption : int32_t {
  ANAGRAMS_OPTION_AUTO_SOLVE = 0,
  ANAGRAMS_OPTION_OBSCURE = 1,
  ANAGRAMS_OPTION_SKULLS = 2,
  ANAGRAMS_OPTION_DIFFICULTY = 3,
  ANAGRAMS_OPTION_HELP = 4,
};

// State 0 sets the board up; 1 is a step of the bananas' countdown, 2 a step of a found word's
// flash, 3 the scene after a time-out, 4 and 5 the celebration of a completed puzzle. The board
// sets the states as the round calls for them; while the round is paused every state waits.
class AnagramsRoomScript : public gexScript {
 public:
  void ChangeState() override;

  // A found word flashes in; a flash under way ends at once.
  void StartFlash(int32_t slot);
  // The bananas are won: the countdown runs once the found word has flashed.
  void StartCountdown();
  void StopCountdown();
  void StartAfterTimeOut();

 private:
  void CountdownStep();
  void FlashStep();
  void Complete();

  int32_t countdown_ = -1;
  bool countdownOn_ = false;
  int32_t flashSlot_ = -1;
};

class AnagramsRoom : public PuzzleRoom {
 public:
  AnagramsRoom();
  ~AnagramsRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  void OnButton(int32_t id) override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  void UpdateMusic() override;
  bool ShowsCharacters() override { return false; }
  bool PlaysOwnMusic() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return true; }

  // The room's game-over flag: while it is set, Solve, Pause and Save are off.
  void SetGameOver(bool over);
  AnagramsRoomScript* GetRoomScript() const;

 private:
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};
