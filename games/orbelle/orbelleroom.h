// The Orbelle room: it owns the state, the rules and the display, routes buttons, menu commands and
// keys to the rules, saves and restores a game, plays its own music and builds its settings page.
#pragma once

#include <cstdint>

#include "games/orbelle/model/orbellegame.h"
#include "games/orbelle/model/orbellestate.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

class OrbelleDisplay;
class Resource;
class SettingsDialog;
class gexText;

// The room's music: the song, and an ambient bed with random sounds over it while music is on.
class OrbelleBGMusicScript : public gexScript {
 public:
  enum : int32_t { IDLE = 0, START = 1, TWINKLE = 2, CALL = 3, BED = 4, STOP = 5 };
  static constexpr int32_t SONG = 3603200;
  static constexpr int32_t AMBIENT_BED = 3603201;
  static constexpr int32_t TWINKLES = 3603210;  // four
  static constexpr int32_t CALLS = 3603220;     // six

  void ChangeState() override;
  Resource* GetBed() const { return bed_; }

 private:
  Resource* bed_ = nullptr;
};

// Runs the end-of-level check again when the rules or an effect ask for it.
class OrbelleRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

class OrbelleRoom : public PuzzleRoom, public OrbelleGameView, public OrbellePlayerStore {
 public:
  // The settings page's options (their controls take the settings dialog's option ids).
  enum Option : int32_t {
    OPTION_SKILL = 1,
    OPTION_GAME = 2,
    OPTION_PLAYABLE = 3,
    OPTION_RACK = 4,
    OPTION_RACK_LABEL = 5,
    OPTION_HELP = 6
  };

  OrbelleRoom();
  ~OrbelleRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  void OnButton(int32_t id) override;
  using Room::GetMenuBar;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  bool OnMenuBarBuilt() override;
  void OnMenuCommand(int32_t command, int32_t menuId) override;
  void UpdateMenuItems() override;
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override { return int32_t(OB_STATE_RECORD_BYTES); }
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  void UpdateMusic() override;
  bool HandlesRestartConfirmation() override { return false; }
  bool PlaysOwnMusic() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void OnSettingsClosedForSeat(int32_t seat) override;
  void OnGettingStartedPlay() override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  int32_t GetCharacterX(int32_t /*seat*/) override { return 663; }
  int32_t GetCharacterY(int32_t /*seat*/) override { return 470; }
  bool UsesCommentButtons() override { return false; }
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return true; }
  Character* GetActiveCharacter() override;

  // What the rules ask of the room and the display.
  void PlaySound(int32_t sound) override;
  void StartStarFlare(int32_t row, int32_t column) override;
  void StartExplosion(int32_t row, int32_t column) override;
  void FlashStarDetector(int32_t count) override;
  void Refresh(bool full, bool reshuffle) override;
  bool IsBusy() override;
  bool IsScoreShown() override;
  void ShowScoreAtOnce() override;
  void GlideFromRack(int32_t slot, int32_t row, int32_t column) override;
  void SnapRackTile(int32_t slot) override;
  int32_t GetButtonPicture() override;
  void SetButtonPicture(int32_t picture) override;
  void EnableButton(bool enable) override;
  void RequestRecheck() override;
  bool ShowGettingStarted() override;
  void ShowLevelOver() override;
  void ShowGameOver() override;
  void ShowCannotUndo() override;
  void StartHighScoreAttract() override;

  // The signed-in player's block.
  uint8_t* GetBlock() override;
  void Save() override;
  void EnterHighScore() override;

  OrbelleBGMusicScript& GetMusicScript() { return music_; }
  using Room::ShowGettingStarted;

 private:
  void IssueIfEnabled(int32_t command);
  int32_t ChosenSkill(SettingsDialog* dialog);
  int32_t ChosenRackSize(SettingsDialog* dialog);

  OrbelleBGMusicScript music_;
  gexRoom::MenuBarEntry bar_[8] = {};
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};

// The room's handles while it exists; null otherwise.
extern OrbelleRoom* gOrbelleRoom;
extern OrbelleState* gOrbelleState;
extern OrbelleGame* gOrbelleGame;
