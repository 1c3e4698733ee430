// Flindle's room: it holds the game and its script, runs the push clock and the level timer, owns
// the panel that announces levels, rounds and results and the credit indicator, and turns keys,
// clicks and commands into the game's moves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/flindle/flindlegame.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "shell/room.h"

class SettingsDialog;

// Pictures of the room and its panel.
enum FlindleRoomView : int32_t {
  FLINDLE_VIEW_ROOM = 3014000,
  FLINDLE_VIEW_PLAQUE = 3014001,
  FLINDLE_VIEW_PANEL = 2515,
  FLINDLE_VIEW_BADGES = 2517,
  FLINDLE_VIEW_TITLES = 2518,
  FLINDLE_VIEW_BUTTONS = 2519,
  FLINDLE_VIEW_PAUSE_HINT = 2535,
  FLINDLE_VIEW_CREDITS = 2537,
  FLINDLE_VIEW_PAUSED = 3014502,
  FLINDLE_VIEW_SUDDEN_DEATH = 3014504,
  FLINDLE_VIEW_SUDDEN_DEATH_WINNER = 3014525,
};

constexpr int32_t FLINDLE_PANEL_BUTTON_ID = 3014100;
constexpr int32_t FLINDLE_PANEL_TEXTS = 6;
constexpr int32_t FLINDLE_CREDIT_MARKERS = 5;

// The in-game panel: a background, a title, numbers, a button that lets the script go on, and the
// seats' round badges.
class FlindlePanel {
 public:
  FlindlePanel();
  void HideAll();
  void ShowPaused();
  // The announcement of a level; a note under its number says why the level starts again.
  void ShowLevelStart(int32_t level, const std::string& note = "");
  void ShowLevelComplete(int32_t level, int32_t shots, int32_t minutes, int32_t seconds);
  void ShowGameOver(int32_t level);
  void ShowRound(int32_t round);
  void ShowDraw();
  void ShowRoundWinner(FlindlePoint board0, bool won0, FlindlePoint board1, bool won1,
                       int32_t winner);
  void ShowMatchWinner(FlindlePoint board0, int32_t won0, FlindlePoint board1, int32_t won1,
                       int32_t winner);
  void ShowSuddenDeath();
  void ShowSuddenDeathWinner(FlindlePoint board0, FlindlePoint board1, int32_t winner);
  bool IsButtonShown() const { return button_->IsShown(); }
  bool IsShown() const { return background_->IsShown(); }
  int32_t TitleCel() const { return title_->IsShown() ? title_->GetCel() : -1; }
  int32_t Background() const { return background_->IsShown() ? background_->GetView() : 0; }
  const gexText& Text(int32_t i) const { return *texts_[i]; }
  const gexText& Note() const { return *note_; }
  // The winner mark blinks: 20 ticks full, 20 faint.
  void Tick();

 private:
  void ShowBackground(int32_t picture, int32_t titleCel);
  void ShowButton(int32_t normal, int32_t pressed);
  void ShowNumber(int32_t i, int32_t value, int32_t font, int32_t width, int32_t height, int32_t x,
                  int32_t y);
  void ShowWinnerMark(FlindlePoint at);

  std::unique_ptr<gexView> background_, title_, subtitle_, winnerMark_;
  std::array<std::unique_ptr<gexView>, 2> seatBadges_;
  std::array<std::unique_ptr<gexText>, FLINDLE_PANEL_TEXTS> texts_;
  std::unique_ptr<gexText> note_;
  std::unique_ptr<gexButton> button_;
  int32_t blinkTicks_ = 0;
};

class FlindleRoom : public PuzzleRoom {
 public:
  FlindleRoom();
  ~FlindleRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  // The pointer is hidden while a board on mouse control is in play, unless the player's setting
  // keeps it, and shows over the panel, the pause, a dialog or another program.
  void UpdatePointer();
  void OnButton(int32_t id) override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override { return 20; }
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  // What a restore of the game saved now brings back: the level it starts again from.
  std::string GetSaveNote() override;
  // A save whose options the game does not offer is refused before anything changes.
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t stateSize) override;
  void UpdateMusic() override;
  bool PlaysOwnMusic() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void AddPlayersPageControls(gexTab* playersPage, SettingsDialog* dialog, int32_t baseId) override;
  void OnSettingsDropListSelect(SettingsDialog* dialog, int32_t baseId, int32_t item,
                                int32_t controlId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return FLINDLE_VIEW_PLAQUE; }
  void PositionPlaqueName(Plaque* plaque, Character* character) override;
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;

  // Used by the game flow.
  void NewGame();
  void StartClock();
  void StopPlay();
  void SetPauseAllowed(bool allowed);
  bool IsPauseAllowed() const { return pauseAllowed_; }
  void TogglePauseFromMenu();
  void UpdateCredits();
  void HideCredits();
  void StopSongs();
  FlindlePanel& Panel() { return *panel_; }
  FlindleRoomScript* RoomScript() { return static_cast<FlindleRoomScript*>(script); }
  FlindlePushClock& Clock() { return clock_; }
  int32_t Credits() const { return credits_; }
  void SetCredits(int32_t credits) { credits_ = credits; }
  int32_t CreditMarkersShown() const;
  bool IsCreditShown() const { return creditLabel_->IsShown(); }
  // The level timer.
  int32_t TimerTicks() const { return timerTicks_; }
  void SetTimerRunning(bool running) { timerRunning_ = running; }
  bool IsTimerRunning() const { return timerRunning_; }
  void ResetTimer() { timerTicks_ = 0; }
  int32_t Now() const { return now_; }
  // The seats' control choices of the players page, from the stored options.
  void LoadControlChoices();
  const std::array<int32_t, 2>& Controls() const { return controls_; }
  // The note the next level announcement shows (a restored game, a level lost), taken once.
  void SetAnnounceNote(const std::string& note) { announceNote_ = note; }
  std::string TakeAnnounceNote();
  bool CheatsEnabled() const { return cheatsEnabled_; }
  void SetCheatsEnabled(bool on) { cheatsEnabled_ = on; }

 private:
  void HandleKeys(gexEvent* event);
  void HandleDeveloperKey(int32_t key);
  void PressPanelButton();

  std::unique_ptr<FlindleGame> game_;
  std::unique_ptr<FlindlePanel> panel_;
  std::unique_ptr<gexView> creditLabel_;
  std::array<std::unique_ptr<gexView>, FLINDLE_CREDIT_MARKERS> creditMarkers_;
  FlindlePushClock clock_;
  int32_t credits_ = 2;
  std::string announceNote_;
  int32_t timerTicks_ = 0;
  bool timerRunning_ = false;
  bool pauseAllowed_ = false;
  bool cheatsEnabled_ = false;
  int32_t now_ = 0;
  std::array<int32_t, 2> controls_ = {0, 2};
  SettingsDialog* settings_ = nullptr;
  // The dialog whose choices `controls_` holds, and its players page.
  SettingsDialog* controlsDialog_ = nullptr;
  gexTab* playersPage_ = nullptr;
  gexText* settingsHelp_ = nullptr;
  friend class FlindleGame;
};
