// The shell's room, the base of every screen and game room: menus, seats, dialogs and tutorial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gexlib/gexroom.h"
#include "shell/tutorial.h"

class AboutDialog;
class Character;
class FaceChoiceDialog;
class GettingStartedDialog;
class HighScoresTag;
class LegendDialog;
class Player;
class Plaque;
class SettingsDialog;
class WinAnimation;
class gexEvent;
class gexMenu;
class gexMessageBox;
class gexPlane;
class gexScript;
class gexTab;
class gexText;
struct MenuBarEntry;
struct MenuDefinition;
struct MenuItemDefinition;
struct MenuFillItem;
struct PlayerCounts;

// The shell's menu commands.
enum ShellCommand : int32_t {
  CMD_EXIT = 100002,
  CMD_STATISTICS = 100004,
  CMD_HIGHSCORES = 100005,
  CMD_SIGNIN = 100006,
  CMD_SAVE = 100007,
  CMD_RESTORE = 100008,
  CMD_NEW = 100009,
  CMD_PRINT = 100010,
  CMD_SYNCVIEWER = 100011,
  // The developers' submenu of the celebrations (menu 100013).
  CMD_WIN_ANIMATIONS = 100012,
  CMD_FIRST_WIN_ANIMATION = 100014,
  CMD_LAST_WIN_ANIMATION = 100027,
  CMD_INTERNETGAMES = 100030,
  CMD_MIENWRIGHT = 100031,
  CMD_MAINSCREEN = 100032,
  CMD_ENVIRONMENT = 100035,
  CMD_GAMEPLAYERS = 100036,
  CMD_GAMESETTINGS = 100037,
  CMD_FULLSCREEN = 100038,
  CMD_WINDOW = 100039,
  CMD_DESKTOP = 100040,
  CMD_BACKGROUNDS = 100041,
  CMD_CARDS = 100042,
  CMD_PRODUCTHELP = 100053,
  CMD_GAMERULESANDHELP = 100056,
  CMD_GETTINGSTARTED = 100057,
  CMD_TUTORIAL = 100058,
  CMD_LEGEND = 100059,
  CMD_SETUPWIZARD = 100060,
  CMD_CREDITS = 100061,
  CMD_PRODUCTABOUT = 100062,
  CMD_TAVRINGAMES = 100063,
  CMD_CLEARSEAT = 100074,
  CMD_REALPERSON = 100075,
  CMD_FIRST_CHARACTER = 100076,
  CMD_LAST_CHARACTER = 100108,
  CMD_ALT_ENTER = -100,
};

// The shell's menus.
enum ShellMenu : int32_t {
  MENU_FILE_SCREEN = 100000,
  MENU_FILE_GAME = 100001,
  MENU_WIN_ANIMATIONS = 100013,
  MENU_GAMES_SCREEN = 100028,
  MENU_GAMES_GAME = 100029,
  MENU_OPTIONS_SCREEN = 100033,
  MENU_OPTIONS_GAME = 100034,
  MENU_HELP_GAME = 100054,
  MENU_HELP_SCREEN = 100055,
  MENU_SEAT_CLEAR_REAL_CHARACTERS = 5000,
  MENU_SEAT_CLEAR_CHARACTERS = 5001,
  MENU_SEAT_CLEAR_REAL = 5002,
  MENU_SEAT_REAL_CHARACTERS = 5003,
  MENU_SEAT_REAL = 5004,
  MENU_SEAT_CHARACTERS = 5005,
  MENU_STATISTICS_GAMES = 5006,
};

// What the sign-in dialog needs of an open settings dialog: it fills the seat the settings dialog
// is waiting for, and the names in that dialog's seats count as taken.
class SettingsSeats {
 public:
  virtual ~SettingsSeats() = default;
  virtual void SetSeatFromSignIn(const char* playerFile, int32_t seatType, int32_t stockFace,
                                 const char* faceFile) = 0;
  // Exact match.
  virtual bool UsesName(const char* name) = 0;
};

// The dialogs of the shell's second share (sign-in, environment, settings, statistics, face
// editor, setup wizard, backgrounds, cards, save/restore and the high-score board). Each lives in
// a shared slot, one at a time; the room reaches them only through this door, which that code sets
// (tests set a recording one). Without it the room's Show operations do nothing and answer 0.
class SharedDialogs {
 public:
  virtual ~SharedDialogs() = default;
  virtual int32_t RunLogin(bool atStart, bool signIn, int32_t game, int32_t variation,
                           bool forSeat) = 0;
  virtual bool IsLoginOpen() = 0;
  virtual void CloseLogin() = 0;
  virtual void ShowEnvironment() = 0;
  virtual void CloseEnvironment() = 0;
  virtual void ShowSettings(int32_t page) = 0;
  virtual bool IsSettingsOpen() = 0;
  virtual void CloseSettings() = 0;
  virtual void ShowStatistics() = 0;
  virtual void CloseStatistics() = 0;
  // False when the face parts are missing (the room then tells the player).
  virtual bool HasFaceParts() = 0;
  virtual void RunFaceEditor(const char* faceFile) = 0;
  virtual void CloseFaceEditor() = 0;
  virtual int32_t RunSetupWizard(Player* player) = 0;
  virtual void CloseSetupWizard() = 0;
  virtual void ShowBackgrounds() = 0;
  virtual void CloseBackgrounds() = 0;
  virtual void ShowCards() = 0;
  virtual void CloseCards() = 0;
  virtual int32_t RunSaveRestore(bool save) = 0;
  virtual void CloseSaveRestore() = 0;
  virtual void ShowHighScores(bool entered, int32_t mode) = 0;
  virtual bool IsHighScoresOpen() = 0;
  virtual void CloseHighScores() = 0;
  // A mouse press while the board is open: the board closes.
  virtual void OnHighScoresClick(gexEvent* /*event*/) { CloseHighScores(); }
  // The seats of the open settings dialog and the face page of the open human-settings dialog;
  // null while they are closed.
  virtual SettingsSeats* GetSettingsSeats() { return nullptr; }
  virtual FaceChoiceDialog* GetHumanSettings() { return nullptr; }
  // Whether the dialog a shell menu command opens is there to open; the room greys out the
  // commands of the dialogs a build does not have.
  virtual bool Offers(int32_t /*command*/) { return true; }
  // Whether a dialog that leaves the room's cycle running is open over it (settings, statistics,
  // environment, cards, backgrounds, the high-score board): a game against the clock holds its
  // clock meanwhile, as it does under the dialogs that run modally.
  virtual bool HoldsTheGame() { return false; }
};
extern SharedDialogs* sharedDialogs;

// A point of the players page.
struct SeatPoint {
  int32_t x;
  int32_t y;
};

// The shell's room: every screen of the shell and, through PuzzleRoom, every game room derives from
// it. It adds to the engine room the two menu bars and the shell's menu commands, the questions
// before a new game or before leaving one, the changing of a seat's player, the shell's dialogs
// (kept in shared slots, at most one of each), the hooks the settings dialog, the saved games and
// the tutorial use, the quiet and tutorial modes and idle talk.
class Room : public gexRoom {
 public:
  Room();
  ~Room() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  void ModalDoit() override;

  // Menus and commands.
  bool WantsMenuBar() override { return true; }
  bool OnMenuBarBuilt() override;
  bool FillMenu(gexMenu* menu, int32_t menuId) override;
  using gexRoom::GetMenuBar;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  virtual bool GetMenuBarEntry(int32_t menuId, ::MenuBarEntry* entry);
  // The shell's forms of the definitions (string keys), and the engine's (label ids).
  virtual bool GetMenuDefinition(int32_t menuId, MenuDefinition* def);
  virtual bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* def);
  bool GetMenuDefinition(int32_t menuId, gexMenuDefinition* def) override;
  bool GetMenuItemDefinition(int32_t itemId, gexMenuItemDefinition* def) override;
  void OnMenuCommand(int32_t command, int32_t menuId) override;
  // What FillMenu adds to a menu as it is built, and the commands the built menu then holds.
  std::vector<MenuFillItem> GetMenuFillItems(int32_t menuId);
  std::vector<int32_t> GetMenuCommands(int32_t menuId);
  // Builds the Help menu anew, so that the developer toggle's items come and go at once.
  void RebuildHelpMenu();

  virtual void PrepareTutorial() {}
  virtual gexMessageBox* CreateMessageBox();
  virtual bool DestroyMessageBox(gexMessageBox* box);
  virtual void UpdateMenuItems() {}
  bool IsCommandEnabled(int32_t command, bool enabled) override;
  virtual bool SaveNeedsIdleScript() { return false; }
  virtual int32_t ReservedQuery25() { return 0; }
  virtual int32_t ReservedQuery26() { return 0; }
  virtual int32_t ReservedQuery27() { return 0; }
  virtual bool IsGameRoom() { return true; }
  virtual std::string ReservedText29() { return ""; }
  virtual void RefreshDisplay() {}
  virtual bool IsGameOver() { return false; }
  virtual void StartNewGame(bool confirmed);
  virtual bool HasFixedSaveSize() { return true; }
  virtual int32_t GetSaveStateSize();
  virtual void SaveState(uint8_t* /*buffer*/) {}
  virtual void RestoreState(const uint8_t* /*buffer*/) {}
  // A line the save dialog shows beside the picture of the screen: what restoring the game saved
  // now brings back, where that is less than the picture shows. Empty for none.
  virtual std::string GetSaveNote() { return ""; }
  // Whether a saved game's block of the player file and room state, read from outside, describe a
  // game the room can restore; a refused save leaves the game in progress and the player's file as
  // they are, and the player is told the save cannot be restored.
  virtual bool AcceptsSavedState(const uint8_t* /*block*/, std::size_t /*blockSize*/,
                                 const uint8_t* /*state*/, std::size_t /*stateSize*/) {
    return true;
  }
  // The string id of the message a refused save shows.
  virtual const char* GetRefusedSaveTextId() { return "SID_SHELL_RESTORECHANGESIZE"; }
  virtual bool CanListSavedGame(const void* /*save*/) { return true; }
  virtual void ReservedHook38() {}
  virtual void UpdateMusic() {}
  virtual bool ShowsCharacters() { return true; }
  virtual bool HandlesRestartConfirmation() { return true; }
  virtual bool PlaysOwnMusic() { return false; }
  virtual bool HasNoGameSettings() { return false; }
  virtual bool HasNoPlayerSettings() { return false; }
  virtual const char* GetSettingsOkText() { return nullptr; }
  virtual const char* GetSettingsCancelText() { return nullptr; }
  virtual const char* GetSettingsOkRollover() { return nullptr; }
  virtual const char* GetSettingsCancelRollover() { return nullptr; }

  // The settings dialog's game page: the room builds its options on the game page's tab through
  // the dialog's option controls (ids option x 100 + baseId, see shell/settingsdialog.h), hears
  // of their changes and reads them back in ApplySettings.
  virtual void CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                      SettingsDialog* /*dialog*/, int32_t /*baseId*/) {}
  virtual void OnSettingsButton(SettingsDialog* /*dialog*/, int32_t /*baseId*/, int32_t /*id*/) {}
  virtual void OnSettingsCheckBox(SettingsDialog* /*dialog*/, int32_t /*baseId*/, int32_t /*id*/) {}
  virtual void OnSettingsSliderTrack(SettingsDialog* /*dialog*/, int32_t /*baseId*/,
                                     int32_t /*id*/) {}
  virtual void OnSettingsSliderChange(SettingsDialog* /*dialog*/, int32_t /*baseId*/,
                                      int32_t /*id*/) {}
  virtual void OnSettingsDropListSelect(SettingsDialog* /*dialog*/, int32_t /*baseId*/,
                                        int32_t /*item*/, int32_t /*id*/) {}
  virtual void ApplySettings(SettingsDialog* /*dialog*/, int32_t /*baseId*/) {}
  // True when the game page's changes cannot apply to the game in progress.
  virtual bool SettingsNeedNewGame(SettingsDialog* /*dialog*/, int32_t /*baseId*/) { return false; }
  virtual void AddPlayersPageControls(gexTab* /*playersPage*/, SettingsDialog* /*dialog*/,
                                      int32_t /*baseId*/) {}
  virtual void OnSeatCleared(int32_t /*seat*/) {}
  virtual void OnPlayersPageBuilt() {}
  // One point per seat of the players page; answers the count.
  virtual int32_t GetSeatPositions(SeatPoint* points);
  virtual void OnGettingStartedPlay() {}
  // The pointer is over no control of the settings dialog's frame: the room shows its own option
  // help, in the dialog's help line or in a help box of its game page.
  virtual void UpdateSettingsRollover(gexEvent* /*event*/, gexText* /*helpText*/) {}
  virtual bool SeatsAreFixed() { return false; }
  virtual bool SeatsCannotBeCleared() { return false; }
  virtual void ApplyPlayersPageControls(gexTab* /*playersPage*/, SettingsDialog* /*dialog*/,
                                        int32_t /*baseId*/) {}
  virtual void UpdateBackground();
  virtual bool HasOwnBackground() { return false; }
  virtual void UpdateCardPictures() {}
  virtual bool ReservedFlag69() { return false; }

  // Seats and their characters.
  virtual void OnCharacterLeftDown(gexEvent* /*event*/, Character* /*character*/) {}
  virtual void OnCharacterLeftUp(gexEvent* event, Character* character);
  virtual void OnCharacterRightDown(gexEvent* /*event*/, Character* /*character*/) {}
  virtual void OnCharacterRightUp(gexEvent* /*event*/, Character* /*character*/) {}
  virtual void OnPlaqueLeftUp(gexEvent* /*event*/, Player* /*player*/) {}
  virtual bool CanChangeCharacter(Character* /*character*/) { return true; }
  virtual bool IsGameInProgress() { return !IsGameOver(); }
  virtual bool ReservedFlag77() { return true; }
  virtual bool CompactsSeats() { return true; }
  virtual bool CanChangeSeat(int32_t /*seat*/, Player* /*player*/, bool /*flag*/) { return true; }
  virtual void OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {}
  virtual void ChangeSeatCharacter(int32_t seat, int32_t characterId);
  virtual void ChooseCharacterForSeat(int32_t characterId);
  virtual void SetSeatPlayer(int32_t seat, Player* from);
  virtual void CopyPlayer(Player* to, Player* from);
  virtual void CopyPlayerToSeat(int32_t seat, Player* from);
  virtual void OnSettingsClosedForSeat(int32_t /*seat*/) {}
  virtual bool UsesGameMenuBar() { return IsGameRoom(); }

  // Dialogs.
  virtual void FillGettingStarted(GettingStartedDialog* /*dialog*/) {}
  virtual bool ConfirmLeave();
  virtual int32_t ShowLoginDialog(bool atStart, bool signIn, int32_t game, int32_t variation,
                                  bool forSeat);
  virtual void ShowEnvironmentDialog();
  virtual void ShowSettingsDialog(int32_t page);
  virtual void CloseSettingsDialog(int32_t result);
  virtual bool ShowGettingStarted(bool force, bool fromGameStart);
  virtual void CloseGettingStarted();
  virtual void ShowLegend();
  virtual void CloseLegend();
  virtual void ShowStatistics();
  virtual void EndGame() {}

  // Plaques and buttons of the seats.
  virtual int32_t GetPlaqueView(bool lit);
  virtual bool ShowsEmptySeatPlaques() { return false; }
  virtual int32_t GetPlaqueNameFont() { return 31; }
  virtual int32_t GetPlaqueScoreFont() { return 31; }
  virtual int32_t GetPlaqueNameWidth(int32_t plaqueWidth) { return plaqueWidth - 12; }
  virtual int32_t GetPlaqueScoreWidth(int32_t plaqueWidth) {
    return GetPlaqueNameWidth(plaqueWidth);
  }
  virtual void PositionPlaque(Plaque* plaque, Character* character);
  virtual void PositionPlaqueName(Plaque* plaque, Character* character);
  virtual void PositionPlaqueScore(Plaque* plaque, Character* character);
  virtual bool GetPlaqueLayoutFlag() { return true; }
  virtual int32_t GetPlaqueLayoutMode() { return 1; }
  virtual int32_t GetPlaqueBadge(int32_t /*game*/, Player* /*player*/, int32_t* /*cel*/,
                                 int32_t* /*dy*/, int32_t* /*dx*/, bool* /*dxFromRight*/) {
    return 0;
  }
  virtual int32_t GetCharacterX(int32_t /*seat*/) { return 0; }
  virtual int32_t GetCharacterY(int32_t /*seat*/) { return 0; }
  virtual int32_t GetLineTag(Character* /*character*/, int32_t /*situation*/) { return 0; }
  virtual int32_t GetRevengeButtonX(int32_t /*seat*/) { return 0; }
  virtual int32_t GetRevengeButtonY(int32_t /*seat*/) { return 0; }
  virtual int32_t GetCommentButtonX(int32_t seat, bool left);
  virtual int32_t GetCommentButtonY(int32_t seat);
  virtual bool UsesCommentButtons() { return false; }
  virtual bool AcceptsSavedSeat(int32_t /*seat*/) { return false; }
  virtual bool ReservedFlag121() { return false; }
  virtual Character* GetActiveCharacter() { return nullptr; }
  virtual int32_t GetForcedCardBack() { return 0; }
  virtual int32_t GetPartnerSeat(int32_t /*seat*/) { return -1; }

  // Quiet mode and the tutorial.
  virtual bool IsQuietMode() { return m_quietMode != 0; }
  virtual void SetQuietMode(bool on) { m_quietMode = on ? 1 : 0; }
  virtual bool IsTutorialRunning() { return m_tutorialRunning != 0; }
  virtual void SetTutorialRunning(bool on) { m_tutorialRunning = on ? 1 : 0; }
  virtual bool HasTutorial() { return false; }
  virtual bool StartTutorial();
  virtual void StopTutorial();
  virtual void StepTutorial();
  // The tutorial player's sources: the character that speaks its lines (null for none) and the
  // table, with the number of rows the room holds (the player reads no further).
  virtual TutorialSpeaker* HasTutorialSpeaker() { return nullptr; }
  virtual std::span<TutorialRow> GetTutorialTable() { return {}; }
  // Shows a step of a chapter; (0, 0) as the tutorial stops.
  virtual void ShowTutorialStep(int32_t /*chapter*/, int32_t /*step*/) {}
  // The room's own action before the next step of the chapter, and its section-end hook.
  virtual void DoTutorialAction(int32_t /*chapter*/, int32_t /*nextStep*/) {}
  virtual void ReservedHook137(int32_t /*chapter*/, int32_t /*nextStep*/) {}
  // Fills up to TUTORIAL_NUM_POINTERS records (zeroed before) for the step.
  virtual void GetTutorialPointers(int32_t /*chapter*/, int32_t /*step*/, int32_t /*nextStep*/,
                                   TutorialPointer* /*pointers*/) {}
  virtual const char* GetTutorialChapterName(int32_t /*chapter*/) { return nullptr; }
  virtual void AdvanceTutorial();
  virtual void ContinueTutorial(bool restartScript);
  virtual int32_t FindTutorialChapter(int32_t stepId);
  virtual void ReservedHook143(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
  virtual void ReservedHook144(int32_t) {}
  virtual int32_t ReservedQuery145(int32_t, int32_t, int32_t) { return 0; }
  virtual int32_t ReservedQuery146() { return 0; }
  virtual int32_t ReservedQuery147() { return 0; }

  // The running game's own name for the "%g" placeholder; empty unless a room names what it plays.
  virtual std::string GetGameName() { return ""; }
  // The name the shell's own dialogs (getting started, settings, leaving) give what the room
  // plays, when it is more than the game's: a solitaire room's further game. Empty otherwise.
  virtual std::string GetPlayedGameName() { return ""; }

  // Not virtual.
  void EnableSaveCommand(bool on);
  bool IsScriptBusy() const;
  void OnGameStepDone(bool /*flag*/) {}
  // Plays celebration 0 to 13 (-1 a random one) for the seat, then cues the script; with the
  // signed-in player's animations off, cues it at once.
  void PlayWinAnimation(gexScript* script, int32_t seat, int32_t animation);
  // Ends a running celebration; with destroy also deletes it.
  void StopWinAnimation(bool destroy);
  WinAnimation* GetWinAnimation() const { return m_winAnimation; }
  // With on and a current game that keeps high scores, the board shows itself at intervals (the
  // room script's sub-script) until a press; delay 0 is the default delay.
  void SetHighScoreAttractMode(bool on, int32_t delay);
  bool IsHighScoreAttractMode() const { return m_highScoreAttract != 0; }
  // Makes the tag with the best high score once, then refreshes it (forced while attract mode is
  // on); nothing for a game without high scores.
  void UpdateHighScoreTag(bool refresh);
  HighScoresTag* GetHighScoreTag() const { return m_highScoreTag; }
  void ShowHighScores(bool entered, int32_t mode);
  int32_t ShowSaveRestoreDialog(bool save);
  void ShowAbout();
  void ShowFaceEditor(const char* faceFile);
  int32_t ShowSetupWizard(Player* player);
  void ShowBackgroundsDialog();
  void ShowCardsDialog();
  void CloseLoginDialog();
  void CloseEnvironmentDialog();
  void CloseSaveRestoreDialog();
  void CloseStatistics();
  void CloseAbout();
  void CloseFaceEditor();
  void CloseSetupWizard();
  void CloseBackgroundsDialog();
  void CloseCardsDialog();
  void CloseHighScores();
  // Moves the occupied seats forward over the empty ones, keeping their order.
  void CompactSeats();
  // The Options menu's display item follows the window's mode.
  void UpdateFullScreenItem();
  // Clears the seat being changed (the Clear command of a seat's menu).
  void ClearSeatBeingChanged();
  // The seat menu for a game's limits with that many players seated.
  static int32_t GetCharacterMenu(const PlayerCounts& counts, int32_t seated);
  void OpenCharacterMenu(Player* player, int32_t x, int32_t y);

  GettingStartedDialog* GetGettingStartedDialog() const;
  LegendDialog* GetLegendDialog() const;
  AboutDialog* GetAboutDialog() const { return m_aboutDialog; }
  Tutorial* GetTutorial() const { return m_tutorial; }
  Player* GetSeatBeingChanged() const { return m_seatBeingChanged; }
  void SetSeatBeingChanged(Player* player) { m_seatBeingChanged = player; }
  bool IsChangingSeat() const { return m_changingSeat != 0; }
  bool IsRestoredGame() const { return m_restoredGame != 0; }
  void SetRestoredGame(bool on) { m_restoredGame = on ? 1 : 0; }

 protected:
  // A game room's bar: the shell's game bar with the game's own menu after the menu `after`, in
  // its place when `replace` is set.
  bool GetMenuBarWithOwnMenu(int32_t ownMenuId, int32_t after, bool replace, int32_t* x, int32_t* y,
                             const gexRoom::MenuBarEntry** entries);

  AboutDialog* m_aboutDialog = nullptr;
  WinAnimation* m_winAnimation = nullptr;
  Player* m_seatBeingChanged = nullptr;
  uint8_t m_changingSeat = 0;
  uint8_t m_quietMode = 0;
  uint8_t m_tutorialRunning = 0;
  Tutorial* m_tutorial = nullptr;
  uint8_t m_restoredGame = 0;
  uint32_t m_idleSince = 0;
  uint8_t m_highScoreAttract = 0;
  HighScoresTag* m_highScoreTag = nullptr;
  gexObject* m_rewardTag = nullptr;
  gexObject* m_further1 = nullptr;
  gexObject* m_further2 = nullptr;
  gexRoom::MenuBarEntry m_ownMenuBar[8] = {};
};

// Moves the occupied players of the seats forward over the empty ones, keeping their order; each
// takes its new seat index. The room's seats and the settings dialog's copies of them share it.
void CompactPlayerSeats(Player** seats, int32_t count);

// The situation a seat talks about when the table has been idle: late, early or lunchtime (when
// it applies and the draw of RandomInt (3) is not 0), else the weekday's.
int32_t IdleSituation(int32_t hour, int32_t weekday, int32_t draw);

// The current room's name for what it plays, else the name of the game numbered `game`.
std::string NameOfPlayedGame(int32_t game);

// The base of every game's room: the game-room picture and the getting-started heading.
class PuzzleRoom : public Room {
 public:
  PuzzleRoom();
  void FillGettingStarted(GettingStartedDialog* dialog) override;

 protected:
  // The shell's menu bar with the game's own menu (when its registration has one) after the
  // Options menu; a game room's GetMenuBar answers it.
  bool GetMenuBarWithGameMenu(int32_t gameMenu, int32_t* x, int32_t* y,
                              const gexRoom::MenuBarEntry** entries) {
    return GetMenuBarWithOwnMenu(gameMenu, MENU_OPTIONS_GAME, false, x, y, entries);
  }
};

// The getting-started and legend slots are shared by every room.
extern GettingStartedDialog* gGettingStartedDialog;
extern LegendDialog* gLegendDialog;
