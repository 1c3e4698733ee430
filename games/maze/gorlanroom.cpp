/*
 * Runs the maze room for both games, joining the shell, the rules, the display and the settings
 * dialog. Init builds the state, then the display, then the game on top of both, and the
 * destructor takes them down in reverse. The rules call back through the hooks, which schedule the
 * next stage or attach a sub-script to the room script, whose state 1 advances the game. Events
 * pass through HandleEvent, which tracks held keys before the controls see them. Settings are
 * edited in copies and reach the state in ApplySettings.
 */
#include "games/maze/gorlanroom.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "games/maze/gorlanroominterface.h"
#include "games/maze/gorlanscripts.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/seatcharacter.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

GorlanRoom* gorlanRoom = nullptr;
GorlanState* gorlanState = nullptr;
GorlanGame* gorlanGame = nullptr;
// Borrowed from the room's display_, which owns the object; it is cleared in the destructor and
// not deleted through this pointer.
GorlanDisplayEvents* gorlanDisplay = nullptr;

namespace {

constexpr int32_t kEscape = 27;
// Indexed by seat: Enter acts for the first seat and the 2 key for the second.
constexpr int32_t kActionKeys[MAZE_MAX_PLAYERS] = {13, '2'};

// The pieces ask for their keys by virtual-key number: the arrows come as the engine's key codes,
// the letters as the characters typed.
int32_t SeatKeyOf(const gexEvent& event) {
  // Upper case makes the typed letter match the virtual-key number, whether or not Shift or Caps
  // Lock is on: 'a' (97) becomes 65.
  if ((event.flags & GEX_FLAG_ENGINE_KEY) == 0) return std::toupper(event.key);
  for (int32_t virtualKey : {37, 38, 39, 40})
    if (EngineKeyCode(virtualKey) == event.key) return virtualKey;
  // Zero stands for an engine key that is no arrow; HandleEvent does not record it as held.
  return 0;
}
constexpr int32_t kSongGreek = 3602240;

// Init calls this once, so a maker set after that has no effect on the room already open.
GorlanDisplayMaker gDisplayMaker = nullptr;

constexpr SettingsRolloverRow kRolloverRows[] = {
    {MAZE_OPTION_SKILL, 0, 'R', "SID_MAZE_ROLLOVER1"},
    {MAZE_OPTION_SKILL, 1, 'R', "SID_MAZE_ROLLOVER2"},
    {MAZE_OPTION_SKILL, 2, 'R', "SID_MAZE_ROLLOVER3"},
    {1, 0, 'R', "SID_MAZE_ROLLOVER4"},
    {1, 1, 'R', "SID_MAZE_ROLLOVER5"},
    {MAZE_OPTION_THEME, 0, 'R', "SID_MAZE_ROLLOVER6"},
    {MAZE_OPTION_THEME, 1, 'R', "SID_MAZE_ROLLOVER7"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

// The players page's drop lists: the colour menus and their items, the gender menus and theirs.
constexpr int32_t kColorMenuVessik = 3602010;
constexpr int32_t kColorMenuGorlan = 3602012;
constexpr int32_t kGenderMenu = 3602014;
constexpr int32_t kGenderItemFirst = 3602016;
constexpr int32_t kColorItemFirst = 3602018;
constexpr int32_t kColors = 5;

Player* SeatPlayer(int32_t seat) {
  // Gives null for a missing shell, a seat out of range or an empty seat, so callers need a single
  // test.
  if (!shell || !shell->players || seat < 0 || seat >= shell->numSeats) return nullptr;
  Player* player = shell->players[seat];
  return player && !player->IsEmpty() ? player : nullptr;
}

int32_t GameIndex(int32_t gameRoom) {
  return gameRoom == MAZE_ROOM_VESSIK ? MAZE_GAME_INDEX_VESSIK : MAZE_GAME_INDEX_GORLAN;
}

}  // namespace

void SetGorlanDisplayMaker(GorlanDisplayMaker maker) {
  gDisplayMaker = maker;
}

// --- The host ---

int32_t GorlanShellHost::RandomInt(int32_t n) {
  // The leading :: reaches the global function; without it the method would call itself.
  // GetShellString and AreAnimationsOn below need it for the same reason.
  return ::RandomInt(n);
}

int32_t GorlanShellHost::NumPlayersInGame() {
  // The rules get a count from 1 to MAZE_MAX_PLAYERS even when the shell is missing or reports
  // none.
  return shell ? std::clamp(shell->NumPlayersInGame(), 1, MAZE_MAX_PLAYERS) : 1;
}

int32_t GorlanShellHost::GetSettingWord(int32_t index) {
  return ReadMazeWord(GetSignedInMazeBlock(gameRoom_), index, gameRoom_);
}

void GorlanShellHost::SetSettingWord(int32_t index, int32_t value) {
  // An index outside the setting words is ignored and nothing is written.
  if (index < 0 || index >= MAZE_SETTING_WORDS) return;
  WriteMazeWord(GetSignedInMazeBlock(gameRoom_), index, value, gameRoom_);
}

std::string GorlanShellHost::GetPlayerName(int32_t player) {
  return shell ? shell->GetPlayerName(player) : std::string();
}

std::string GorlanShellHost::GetShellString(const char* id) {
  return ::GetShellString(id);
}

bool GorlanShellHost::AreAnimationsOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // With nobody signed in, animations count as on.
  return !player || ::AreAnimationsOn(*player->GetGameSettings(), false);
}

int32_t GorlanShellHost::ReadSettingInt(const char* key, int32_t defaultValue) {
  return pApp && pApp->poIniFile ? pApp->poIniFile->GetInt(key, defaultValue) : defaultValue;
}

std::string GorlanShellHost::ReadSettingText(const char* key) {
  if (!pApp || !pApp->poIniFile) return {};
  char text[128] = {};
  pApp->poIniFile->GetString(key, "", text, sizeof text);
  return text;
}

void GorlanShellHost::PlayWav(int32_t sound, int32_t priority, int32_t repeats) {
  if (shell) shell->PlayWav(sound, nullptr, false, priority, repeats, 1.0f, 0.5f, nullptr);
}

void GorlanShellHost::StopWav(int32_t sound) {
  if (GEXshell && GEXshell->IsSoundPlaying(sound)) GEXshell->StopSound(sound, true);
}

bool GorlanShellHost::IsWavPlaying(int32_t sound) {
  return GEXshell && GEXshell->IsSoundPlaying(sound);
}

// --- The rules' hooks ---

void GorlanRoomHooks::ScheduleStage(int32_t ticks) {
  room_.ScheduleStage(ticks);
}

void GorlanRoomHooks::RunCountdown() {
  // RunSubScript takes over the new script, and deletes it if the room has no script to attach it
  // to.
  room_.RunSubScript(new GorlanCountdownScript());
}

void GorlanRoomHooks::RunSolutionDrawing() {
  // Reset before the drawing starts, so that an Esc pressed during an earlier solution does not
  // cut this one short.
  room_.SetSkippingSolution(false);
  room_.RunSubScript(new GorlanDrawSolutionScript());
}

void GorlanRoomHooks::RunMazeReorient(GorlanPoint cell) {
  room_.RunSubScript(new GorlanReorientMazeScript(cell.x, cell.y));
}

void GorlanRoomHooks::StopSongs() {
  if (GEXshell) GEXshell->StopAllSongs();
}

void GorlanRoomHooks::StartHighScoreAttract() {
  room_.SetHighScoreAttractMode(true, 0);
}

void GorlanRoomHooks::UpdateHighScores() {
  if (shell) shell->UpdateHighScores();
}

int32_t GorlanRoomHooks::GetSeatWord(int32_t seat, int32_t index) {
  // A seat without a player reads as 0, and SetSeatWord ignores writes to it.
  Player* player = SeatPlayer(seat);
  return player ? ReadMazeWord(player->GetGameData(GameIndex(room_.GameRoom())), index,
                               room_.GameRoom())
                : 0;
}

void GorlanRoomHooks::SetSeatWord(int32_t seat, int32_t index, int32_t value) {
  if (Player* player = SeatPlayer(seat))
    WriteMazeWord(player->GetGameData(GameIndex(room_.GameRoom())), index, value, room_.GameRoom());
}

void GorlanRoomHooks::SavePlayer(int32_t seat) {
  if (Player* player = SeatPlayer(seat); player && shell) shell->SavePlayer(player);
}

void GorlanRoomHooks::GameRestored() {
  const bool vessik = room_.GameRoom() == MAZE_ROOM_VESSIK;
  Player* signedIn = shell ? shell->GetSignedInPlayer() : nullptr;
  // The restored game may have another number of players than the settings say. The count is
  // stored first because UpdateMenuItems below reads it.
  if (signedIn && gorlanState) {
    signedIn->GetGameSettings()->playersPerGame[GameIndex(room_.GameRoom())] =
        int8_t(gorlanState->GetNumPlayersInGame());
  }
  // Both commands are turned on before UpdateMenuItems turns off the one in use; without a
  // signed-in player that method returns early and both stay on.
  room_.EnableCommand(vessik ? MAZE_COMMAND_VESSIK_ONE : MAZE_COMMAND_GORLAN_ONE, true);
  room_.EnableCommand(vessik ? MAZE_COMMAND_VESSIK_TWO : MAZE_COMMAND_GORLAN_TWO, true);
  room_.UpdateMenuItems();
  if (!shell) return;
  for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
    if (Character* character = shell->GetCharacter(seat)) character->Show(true, 0);
  }
}

// The arrows go down with a key-down event; the second seat's letters send only their character and
// key-up, so the keyboard is asked whether they are held.
bool GorlanRoomHooks::IsKeyDown(int32_t virtualKey) {
  // Either source is enough: a key recorded by SetKey, or one the application reports as held.
  return held_.count(virtualKey) != 0 || (pApp && pApp->IsKeyDown(virtualKey));
}

void GorlanRoomHooks::SetKey(int32_t virtualKey, bool down) {
  if (down) {
    held_.insert(virtualKey);
  } else {
    held_.erase(virtualKey);
  }
}

// --- The room script ---

void GorlanRoomScript::ChangeState() {
  // State 0 runs once at the start and moves on after 10 ticks. State 1 is entered again for each
  // stage and sets no next state itself; ScheduleStage or RunSubScript arranges that.
  switch (state) {
    case 0:
      if (gorlanDisplay) gorlanDisplay->Refresh();
      if (gorlanRoom) gorlanRoom->ShowGettingStarted(false, true);
      SetNextStateAndWait(1, 10);
      break;
    case 1:
      if (gorlanGame) gorlanGame->AdvanceStage();
      break;
    default:
      VASSERT(false);
      break;
  }
}

// --- The room ---

GorlanRoom::GorlanRoom(int32_t gameRoom)
    : gameRoom_(gameRoom == MAZE_ROOM_VESSIK ? MAZE_ROOM_VESSIK : MAZE_ROOM_GORLAN),
      host_(gameRoom_),
      hooks_(*this) {
  // Set here rather than in Init, so the global pointer is already valid while the room
  // initialises.
  gorlanRoom = this;
}

GorlanRoom::~GorlanRoom() {
  // A running sub-script goes first, while the game, state and display it may use still exist.
  if (script) script->SetScript(nullptr);
  // Another room may have taken over the pointer by now, and then it has to stay.
  if (gorlanRoom == this) gorlanRoom = nullptr;
  // The game was built on the state and the display, so it is deleted before either of them.
  delete gorlanGame;
  gorlanGame = nullptr;
  delete gorlanState;
  gorlanState = nullptr;
  gorlanDisplay = nullptr;
  display_.reset();
}

void GorlanRoom::Init() {
  PuzzleRoom::Init();
  gorlanState = new GorlanState(host_);
  // The state holds a new game before the display is made and before GorlanGame is built on it.
  gorlanState->NewGame();
  display_ = gDisplayMaker ? gDisplayMaker() : nullptr;
  // Without a maker, or when it returns nothing, the plain event class stands in, so GorlanGame
  // has an object to report to.
  if (!display_) display_ = std::make_unique<GorlanDisplayEvents>();
  gorlanDisplay = display_.get();
  gorlanGame = new GorlanGame(*gorlanState, *display_, hooks_);
  SetScript(new GorlanRoomScript());
  UpdateMenuItems();
  UpdatePauseCommand();
  UpdateMusic();
}

void GorlanRoom::ScheduleStage(int32_t ticks) {
  // A new call replaces the script's next state and wait, so the latest schedule counts.
  if (script) script->SetNextStateAndWait(1, ticks);
}

void GorlanRoom::RunSubScript(gexScript* sub) {
  if (!script) {
    delete sub;
    return;
  }
  // State 1 is set as the state to follow, and a wait left from ScheduleStage is cancelled so that
  // it cannot advance the stage in the middle of the sub-script.
  script->SetNextState(1);
  script->CancelWait();
  script->SetScript(sub);
}

void GorlanRoom::HandleEvent(gexEvent* event) {
  if (!event) return;
  // Read before the room handles the event: if this event closes the dialog, the test below still
  // sees it as modal and the same key does not act on the game as well.
  const bool modal = GEXshell && GEXshell->GetModalPlane();
  // A dialog takes the keys: none stays held behind it.
  if (modal) hooks_.ReleaseKeys();
  if (!modal && (event->type == GEX_EVENT_KEY_DOWN || event->type == GEX_EVENT_KEY_UP)) {
    // Recorded before Room::HandleEvent, so a key-up that a control claims still releases the key
    // and the piece does not run on.
    if (const int32_t key = SeatKeyOf(*event); key != 0)
      hooks_.SetKey(key, event->type == GEX_EVENT_KEY_DOWN);
  }
  Room::HandleEvent(event);
  if (event->claimed || modal) return;
  const bool key = event->type == GEX_EVENT_KEY || event->type == GEX_EVENT_KEY_DOWN ||
                   event->type == GEX_EVENT_KEY_UP;
  if (!key) return;
  if (event->type == GEX_EVENT_KEY && event->key == kEscape) {
    // Esc paints the rest of the solution at once, and pauses or resumes play otherwise.
    if (gorlanState && gorlanState->GetStage() == MAZE_GS_MAZE_DONE + 1) {
      // Only a flag is set here; the event is claimed below, so the display does not get this Esc.
      skipSolution_ = true;
    } else {
      // Takes the same path as the menu item, so the item's label follows the pause.
      OnMenuCommand(MAZE_COMMAND_PAUSE, MAZE_MENU);
    }
    event->claimed = 1;
    return;
  }
  // The seats' action keys lay their wall marks in a race.
  if (event->type == GEX_EVENT_KEY && gorlanGame &&
      (event->key == kActionKeys[0] || event->key == kActionKeys[1]) &&
      gorlanGame->OnActionKey(event->key == kActionKeys[0] ? 0 : 1)) {
    // Reached only when OnActionKey used the key. Otherwise the event goes on to the display,
    // which may still want it.
    event->claimed = 1;
    return;
  }
  if (display_ && display_->HandleKey(event->type, event->key)) event->claimed = 1;
}

void GorlanRoom::Doit() {
  if (gorlanGame) gorlanGame->Tick();
  // The pause command is offered in play only.
  if (gorlanState && gorlanState->GetStage() != shownStage_) {
    // Remembering the stage keeps the menu items from being rewritten on each pass; they change
    // only with the stage.
    shownStage_ = gorlanState->GetStage();
    UpdatePauseCommand();
  }
  Room::Doit();
}

void GorlanRoom::OnButton(int32_t id) {
  if (!gorlanGame || !gorlanState) {
    Room::OnButton(id);
    return;
  }
  if (id == MAZE_BUTTON_SOLUTION) {
    gorlanGame->GiveUpMaze();
  } else if (id == MAZE_BUTTON_NEXT) {
    // The next button has two meanings: in a regular game still under way it starts the next
    // round, otherwise it starts a new game without asking.
    if (gorlanState->GetGameType() == MAZE_GT_REGULAR && !IsGameOver()) {
      gorlanGame->StartNextRound();
    } else {
      StartNewGame(true);
    }
  } else {
    Room::OnButton(id);
  }
}

bool GorlanRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(MAZE_MENU, x, y, entries);
}

void GorlanRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (command == MAZE_COMMAND_PAUSE) {
    // The label is rewritten only if TogglePause reports success; a refused pause leaves the menu
    // as it is.
    if (gorlanGame && gorlanGame->TogglePause()) UpdatePauseCommand();
    return;
  }
  Room::OnMenuCommand(command, menu);
}

void GorlanRoom::UpdatePauseCommand() {
  const bool paused = gorlanState && gorlanState->IsPaused();
  const char* text = paused ? "SID_SHELL_MENU_RESUME" : "SID_SHELL_MENU_PAUSE";
  // The command can appear in more than one menu item, so the loop relabels them until
  // FindMenuItem finds no further one.
  for (int32_t n = 0; gexMenuItem* item = FindMenuItem(MAZE_COMMAND_PAUSE, n); ++n)
    item->SetLabelText(GetShellString(text).c_str());
  EnableCommand(MAZE_COMMAND_PAUSE, gorlanState && gorlanState->GetStage() == MAZE_GS_PLAY_START);
}

void GorlanRoom::UpdateMenuItems() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // The player count comes from the signed-in player's settings, so without one the commands stay
  // as they were.
  if (!VASSERT(player && !player->IsEmpty())) return;
  const bool vessik = gameRoom_ == MAZE_ROOM_VESSIK;
  const int32_t players = player->GetGameSettings()->playersPerGame[GameIndex(gameRoom_)];
  const int32_t one = vessik ? MAZE_COMMAND_VESSIK_ONE : MAZE_COMMAND_GORLAN_ONE;
  const int32_t two = vessik ? MAZE_COMMAND_VESSIK_TWO : MAZE_COMMAND_GORLAN_TWO;
  // The command for the present number of players is turned off. With a count of 1 the one-player
  // command goes grey and the two-player one is offered; any other count does the opposite.
  EnableCommand(one, players != 1);
  EnableCommand(two, players == 1);
}

void GorlanRoom::RefreshDisplay() {
  if (display_) display_->Refresh();
  UpdatePauseCommand();
}

bool GorlanRoom::IsGameOver() {
  // A room without a state counts as over, so callers neither ask for confirmation nor warn about
  // a restart.
  return !gorlanState || gorlanState->IsBetweenGames();
}

void GorlanRoom::StartNewGame(bool confirmed) {
  const char* name = gameRoom_ == MAZE_ROOM_VESSIK ? "SID_MAZE_VESSIK" : "SID_MAZE_GORLAN";
  // A finished game holds nothing to lose, so only a game in progress asks first.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString(name).c_str(), kMbYesNo) != kIdYes) {
    return;
  }
  PuzzleRoom::StartNewGame(confirmed);
  // A key still held from the last game must not steer a piece in the new one.
  hooks_.ReleaseKeys();
  if (gorlanGame) gorlanGame->StartNewGame();
  UpdatePauseCommand();
}

void GorlanRoom::SaveState(uint8_t* buffer) {
  if (!buffer || !gorlanGame) return;
  const std::vector<uint8_t> record = gorlanGame->SaveState();
  // The buffer comes without a length, so the caller has to provide room for the whole record;
  // RestoreState hands GORLAN_RECORD_BYTES back to the game.
  std::memcpy(buffer, record.data(), record.size());
}

void GorlanRoom::RestoreState(const uint8_t* buffer) {
  if (!buffer || !gorlanGame) return;
  // A countdown or solution drawing of the game being left is dropped before the state changes
  // under it.
  if (script) script->SetScript(nullptr);
  hooks_.ReleaseKeys();
  gorlanGame->RestoreState(buffer, GORLAN_RECORD_BYTES);
  UpdatePauseCommand();
}

bool GorlanRoom::AcceptsSavedState(const uint8_t* /*block*/, std::size_t /*blockSize*/,
                                   const uint8_t* state, std::size_t stateSize) {
  // The size has to match exactly; a shorter or longer record is refused before it is read.
  if (!state || stateSize != GORLAN_RECORD_BYTES) return false;
  // The record is checked on a scratch state, so that a refused save leaves the game as it was.
  GorlanHost scratchHost;
  // The scratch state has its own plain host, so the check does not go through the room's host and
  // its player settings.
  GorlanState scratch(scratchHost);
  return scratch.RestoreRecord(state, stateSize);
}

bool GorlanRoom::PlaysOwnMusic() {
  return gameRoom_ == MAZE_ROOM_VESSIK;
}

void GorlanRoom::UpdateMusic() {
  if (!GEXshell) return;
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  const bool musicOn = player && IsMusicOn(*player->GetGameSettings());
  if (!musicOn) {
    // Music switched off silences whatever song is playing, in either game.
    if (GEXshell->IsAnySongPlaying()) GEXshell->StopAllSongs();
    return;
  }
  // The Gorlan room starts no song of its own here.
  if (gameRoom_ != MAZE_ROOM_VESSIK || !gorlanState) return;
  // Songs lie 100 apart by theme: theme 0 plays 3602240 and theme 1 plays 3602340.
  const int32_t song = kSongGreek + 100 * gorlanState->GetMazeTheme();
  // A song already playing is left to run, so repeated calls do not start it over.
  if (!GEXshell->IsSongPlaying(song)) GEXshell->PlaySong(song, 1.0f);
}

// --- Settings ---

void GorlanRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                        SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || !gorlanState) return;
  // Kept for the rollover help; CloseSettingsDialog clears it together with the other dialog
  // pointers.
  settings_ = dialog;
  piecesChanged_ = false;
  static const char* const kSkills[] = {"SID_GENERIC_SKILLBEGINNER",
                                        "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};
  static const char* const kThemes[] = {"SID_MAZE_GREEK", "SID_MAZE_HAUNTED"};
  dialog->AddOptionRadioGroupFromIds(MAZE_OPTION_SKILL,
                                     GetShellString("SID_GENERIC_SKILLLEVEL").c_str(), 12, 78, 243,
                                     3, kSkills, -1);
  // Skill levels count from 1 and radio buttons from 0, so level 2 selects button 1. ApplySettings
  // adds the 1 back.
  dialog->SetOptionRadio(MAZE_OPTION_SKILL, gorlanState->GetSkillLevel() - 1);
  if (gameRoom_ == MAZE_ROOM_VESSIK) {
    dialog->AddOptionRadioGroupFromIds(MAZE_OPTION_THEME,
                                       GetShellString("SID_MAZE_MAZE_THEME_COLON").c_str(), 12, 188,
                                       243, 2, kThemes, -1);
    dialog->SetOptionRadio(MAZE_OPTION_THEME, gorlanState->GetMazeTheme());
  }
  settingsHelp_ = dialog->AddOptionHelpBox(MAZE_OPTION_HELP, 12, 284, 497, 3, nullptr);
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    // The dialog edits these copies. The state keeps its colours and genders until ApplySettings,
    // so closing the dialog without applying changes no piece.
    editedColor_[seat] = gorlanState->GetPieceColor(seat);
    editedGender_[seat] = gorlanState->GetPieceGender(seat);
  }
}

void GorlanRoom::AddPlayersPageControls(gexTab* playersPage, SettingsDialog* dialog,
                                        int32_t baseId) {
  // This runs again after each accepted drop-list choice, so it adds only controls that are
  // missing and removes those of a seat that has become empty.
  if (!dialog || !playersPage) return;
  playersPage_ = playersPage;
  const bool vessik = gameRoom_ == MAZE_ROOM_VESSIK;
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    // Pairs of list and label, first for the colour, then for the gender. For seat 1 and a baseId
    // of 100 they are 118, 126, 131 and 133. OnSettingsDropListSelect relies on the same offsets
    // 17 and 30.
    const int32_t ids[4] = {baseId + 17 + seat, baseId + 25 + seat, baseId + 30 + seat,
                            baseId + 32 + seat};
    // The dialog's own copy of the seat decides, so players changed in the open dialog count
    // before they are applied.
    Player* copy = dialog->GetCopy(seat);
    if (!copy || copy->IsEmpty()) {
      // Steps by two because each list id is followed by the id of its label.
      for (int32_t i = 0; i < 4; i += 2) {
        if (gexDropListButton* list = dialog->GetDropListButton(ids[i])) {
          // Taken off the page before it is deleted, so the page does not keep a pointer to a dead
          // control.
          playersPage->RemovePageFeature(list);
          dialog->DeleteDropListButton(list, ids[i]);
        }
        if (gexText* label = dialog->GetText(ids[i + 1])) {
          playersPage->RemovePageFeature(label);
          dialog->DeleteText(label, ids[i + 1]);
        }
      }
      continue;
    }
    const SeatPoint at = dialog->GetSeatPosition(seat);
    gexDropListButton* color = dialog->GetDropListButton(ids[0]);
    if (!color) {
      color = dialog->AddDropListButton(nullptr, ids[0], 3300209, at.x + 105, at.y + 85, 1,
                                        (vessik ? kColorMenuVessik : kColorMenuGorlan) + seat, true,
                                        "", 31, 31, 66, -1);
      playersPage->AddPageFeature(color);
      playersPage->AddPageFeature(
          dialog->AddText(nullptr, ids[1], GetShellString("SID_MAZE_PIECECOLOR_COLON").c_str(), 72,
                          180, 20, at.x + 107, at.y + 63, 3, 5));
    }
    // Runs for new and existing lists alike, so each shows the edited colour; the clamp keeps the
    // item number within the five colour items.
    color->SelectItem(kColorItemFirst + std::clamp(editedColor_[seat], 0, kColors - 1), false);
    // Gender is offered in the Vessik room only.
    if (!vessik) continue;
    gexDropListButton* gender = dialog->GetDropListButton(ids[2]);
    if (!gender) {
      gender = dialog->AddDropListButton(nullptr, ids[2], 3300209, at.x + 105, at.y + 138, 1,
                                         kGenderMenu + seat, true, "", 31, 31, 66, -1);
      playersPage->AddPageFeature(gender);
      playersPage->AddPageFeature(
          dialog->AddText(nullptr, ids[3], GetShellString("SID_MAZE_PIECEGENDER_COLON").c_str(), 72,
                          180, 20, at.x + 107, at.y + 115, 3, 5));
    }
    gender->SelectItem(kGenderItemFirst + std::clamp(editedGender_[seat], 0, 1), false);
  }
}

void GorlanRoom::OnSettingsDropListSelect(SettingsDialog* dialog, int32_t baseId, int32_t item,
                                          int32_t id) {
  int32_t seat = -1;
  for (int32_t s = 0; s < MAZE_MAX_PLAYERS; ++s) {
    if (id == baseId + 17 + s || id == baseId + 30 + s) seat = s;
  }
  // The id belongs to neither seat's lists, so the choice is not for this room.
  if (seat < 0) return;
  if (item >= kColorItemFirst && item < kColorItemFirst + kColors) {
    // The function is handed the colours of both seats, not just the one changed, so the lists of
    // both are selected again below.
    ChoosePieceColor(editedColor_, seat, item - kColorItemFirst);
  } else if (gameRoom_ == MAZE_ROOM_VESSIK &&
             (item == kGenderItemFirst || item == kGenderItemFirst + 1)) {
    editedGender_[seat] = item - kGenderItemFirst;
  } else {
    return;
  }
  if (dialog && playersPage_) AddPlayersPageControls(playersPage_, dialog, baseId);
}

bool GorlanRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  // Between games there is nothing to lose, so changed settings do not count as needing a new
  // game.
  if (!dialog || !gorlanState || IsGameOver()) return false;
  if (dialog->GetOptionRadio(MAZE_OPTION_SKILL) + 1 != gorlanState->GetSkillLevel()) return true;
  return gameRoom_ == MAZE_ROOM_VESSIK &&
         dialog->GetOptionRadio(MAZE_OPTION_THEME) != gorlanState->GetMazeTheme();
}

void GorlanRoom::ApplySettings(SettingsDialog* dialog, int32_t baseId) {
  if (!dialog || !gorlanState || !gorlanGame) return;
  const bool vessik = gameRoom_ == MAZE_ROOM_VESSIK;
  const int32_t skill = dialog->GetOptionRadio(MAZE_OPTION_SKILL) + 1;
  const int32_t theme = vessik ? dialog->GetOptionRadio(MAZE_OPTION_THEME) : 0;
  // Worked out before the setters below, since afterwards the state would equal the dialog and no
  // change would show. The extra tests cover a finished game, for which SettingsNeedNewGame says
  // no: a new skill in Gorlan or a new theme in Vessik still makes a new maze.
  const bool restart = SettingsNeedNewGame(dialog, baseId) ||
                       (!vessik && skill != gorlanState->GetSkillLevel()) ||
                       (vessik && theme != gorlanState->GetMazeTheme());
  gorlanState->SetSkillLevel(skill);
  if (vessik) gorlanState->SetMazeTheme(theme);
  if (restart) {
    // Comes after skill and theme are set, so the new game is made with them.
    gorlanState->NewGame();
    if (display_) {
      display_->Refresh();
      display_->UpdateIndicators();
    }
    // The song depends on the theme, so the one playing may no longer fit.
    if (vessik && GEXshell) GEXshell->StopAllSongs();
  }
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    // Compared before the setters overwrite the old values, otherwise a change could not be
    // noticed.
    if (gorlanState->GetPieceColor(seat) != editedColor_[seat] ||
        gorlanState->GetPieceGender(seat) != editedGender_[seat]) {
      piecesChanged_ = true;
    }
    gorlanState->SetPieceColor(seat, editedColor_[seat]);
    gorlanState->SetPieceGender(seat, editedGender_[seat]);
  }
  // Saved once, after the setters above have run, so the stored player has the new values.
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
  if (piecesChanged_ && !restart && display_) display_->Refresh();
  if (display_) {
    display_->UpdatePlaques();
    display_->UpdateScores();
  }
}

void GorlanRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // With the pointer over no known option the help box keeps its text.
  if (row < 0) return;
  std::string text = GetShellString(kRolloverRows[row].help);
  // During a game the text gets a sentence about the restart and another font. The font is set in
  // both branches because the same box serves both cases.
  if (!IsGameOver()) {
    text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

void GorlanRoom::CloseSettingsDialog(int32_t result) {
  // The pointers are cleared before the base class closes the dialog, so that
  // UpdateSettingsRollover returns early instead of touching controls that are going away.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  playersPage_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void GorlanRoom::OnPlayersPageBuilt() {
  if (!gorlanState) return;
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    // Only notes that the edited pieces differ from those in the state; ApplySettings later uses
    // the flag to decide on a refresh.
    if (gorlanState->GetPieceColor(seat) != editedColor_[seat] ||
        gorlanState->GetPieceGender(seat) != editedGender_[seat]) {
      piecesChanged_ = true;
    }
  }
}

void GorlanRoom::OnPlayersChanged(bool /*newGame*/, int32_t /*characterId*/) {
  if (!display_) return;
  display_->UpdatePlaques();
  display_->UpdateScores();
}

void GorlanRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  struct Bullet {
    const char* text;
    int32_t lines;
  };
  static constexpr Bullet kGorlan[] = {{"SID_MAZE_GETTINGSTARTED1", 2},
                                       {"SID_MAZE_GETTINGSTARTED2", 2},
                                       {"SID_MAZE_GETTINGSTARTED3", 4},
                                       {"SID_MAZE_GETTINGSTARTED4", 4}};
  static constexpr Bullet kVessik[] = {{"SID_MAZE_GETTINGSTARTED5", 4},
                                       {"SID_MAZE_GETTINGSTARTED6", 7},
                                       {"SID_MAZE_GETTINGSTARTED4", 4}};
  const bool vessik = gameRoom_ == MAZE_ROOM_VESSIK;
  const Bullet* bullets = vessik ? kVessik : kGorlan;
  // Has to match the length of the table chosen above; a larger count would read past its end.
  const int32_t count = vessik ? 3 : 4;
  for (int32_t i = 0; i < count; ++i)
    dialog->AddBulletItem(GetShellString(bullets[i].text).c_str(), i, bullets[i].lines);
  // The base class follows once the room's own bullets are in place.
  PuzzleRoom::FillGettingStarted(dialog);
}

int32_t GorlanRoom::GetCharacterX(int32_t seat) {
  if (seat < 0 || seat > 1 || !display_) return 0;
  // A negative coordinate from the display becomes 0, and so does a seat other than 0 or 1;
  // GetCharacterY keeps the same rule.
  return std::max(display_->GetSeatPosition(seat).x, 0);
}

int32_t GorlanRoom::GetCharacterY(int32_t seat) {
  if (seat < 0 || seat > 1 || !display_) return 0;
  return std::max(display_->GetSeatPosition(seat).y, 0);
}
