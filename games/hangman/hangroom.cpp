/*
 * Runs the game's room inside the shell: it builds the game, its screen and the services that join
 * them, and turns keys, menu commands, saved games and the settings dialog into calls on the game.
 * Init wires the parts and installs a script, whose first state begins play and whose later ones
 * poll the screen and tick the game. Settings go from the signed-in player's data block to the
 * dialog's controls and back. A saved game of another variation waits in a buffer outside the
 * room, because the room that receives it is a different object.
 */
#include "games/hangman/hangroom.h"

#include <cstring>
#include <vector>

#include "games/hangman/hangroominterface.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/gettingstarted.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

// The room now in play, or null. The constructor sets it and the destructor clears it; the script,
// the services, the panels and the help text reach the room through it and check it first.
HangmanRoom* gHangmanRoom = nullptr;

namespace {

constexpr int32_t kRoomPictures[HM_NUM_ENVIRONMENTS] = {5084, 5075, 5038, 5183};
// The same pictures and fonts as the panels' tables in hangpanels.cpp. The shell asks the room for
// them while Layout sets them itself, so a change must be made in both places.
constexpr int32_t kPlaquePictures[HM_NUM_COLUMNS] = {5085, 5076, 5152, 5184, 5231};
constexpr int32_t kPlaqueFonts[HM_NUM_COLUMNS] = {126, 131, 117, 129, 127};
constexpr const char* kTitleKeys[HM_NUM_VARIATIONS] = {
    "SID_HANGMAN_TITLE_CLASSIC", "SID_HANGMAN_TITLE_CHALLENGE", "SID_HANGMAN_TITLE_HEADTOHEAD",
    "SID_HANGMAN_TITLE_SHOWDOWN"};
constexpr int32_t kDragonSound = 3304025;

// A restored state of another variation waits here while the room of its variation is made.
uint8_t gPendingRestore[HANGMAN_SAVE_STATE_SIZE];
// Tells whether the buffer above holds a state. RestoreState raises it, Init reads it to leave out
// the opening dialog, and BeginGame lowers it as it takes the state.
bool gPendingRestoreSet = false;

constexpr int32_t kSpinBackground = 3300231;
constexpr int32_t kSpinDown = 3300203;
constexpr int32_t kSpinUp = 3300204;

Player* SignedIn() {
  return shell ? shell->GetSignedInPlayer() : nullptr;
}

// Without a signed-in player or a data block the defaults are returned, so callers need no check
// of their own.
HangmanPlayerData SignedInData() {
  Player* player = SignedIn();
  uint8_t* block = player ? player->GetGameData(HM_GAME_INDEX) : nullptr;
  return block ? ReadHangmanPlayerData(block) : HangmanPlayerData();
}

// Writes the block and saves the player at once. With nobody signed in the settings are dropped
// silently.
void StoreSignedInData(const HangmanPlayerData& data) {
  Player* player = SignedIn();
  uint8_t* block = player ? player->GetGameData(HM_GAME_INDEX) : nullptr;
  if (!block) return;
  WriteHangmanPlayerData(data, block);
  shell->SavePlayer(player);
}

// The registration carries the chosen variation from one room to the next. Null without a shell or
// when the registered object is of another type.
HangmanRoomInterface* Registration() {
  return shell ? dynamic_cast<HangmanRoomInterface*>(shell->GetRoomInterface(HM_GAME_INDEX))
               : nullptr;
}

// Adds a number box with its two buttons and makes it part of the given tab page. Returns null if
// the dialog made none, which callers that use the box must check.
gexSpinBox* AddSpin(SettingsDialog* dialog, gexTab* page, int32_t option, int32_t x, int32_t y,
                    int32_t minimum, int32_t maximum, int32_t step, int32_t value) {
  gexSpinBox* spin =
      dialog->AddSpinBox(nullptr, OptionControlId(option, -1), kSpinBackground, x, y, 2, kSpinDown,
                         44, 19, kSpinUp, 44, 1, "", 31, 66, 40, 36, 0, 0, minimum, maximum, step,
                         TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
  if (spin) {
    spin->SetValue(value);
    if (page) page->AddPageFeature(spin);
  }
  return spin;
}

// Null when the dialog has no such box. ApplySettings and SettingsNeedNewGame use this to skip
// options the current variation does not offer.
gexSpinBox* Spin(SettingsDialog* dialog, int32_t option) {
  return dialog ? dialog->GetSpinBox(OptionControlId(option, -1)) : nullptr;
}

bool HasRadios(SettingsDialog* dialog, int32_t option) {
  return dialog && dialog->GetRadioButtonGroup(OptionRadioGroupId(option)) != nullptr;
}

}  // namespace

// ---- The shell's services

int RoomShellServices::RandomInt(int n) {
  // The leading colons reach the global function; without them the method would call itself
  // without end.
  return ::RandomInt(n);
}

// A seat out of range counts as not human.
bool RoomShellServices::IsPlayerHuman(int seat) {
  return shell && seat >= 0 && seat < shell->numSeats && shell->IsPlayerHuman(seat);
}

std::string RoomShellServices::GetPlayerName(int seat) {
  if (!shell || seat < 0 || seat >= shell->numSeats || shell->IsPlayerEmpty(seat)) return "";
  return shell->GetPlayerName(seat);
}

// Defaults stand in for a missing seat or block, so the game can ask about a seat without checking
// it.
HangmanPlayerData RoomShellServices::GetPlayerData(int seat) {
  if (!shell || seat < 0 || seat >= shell->numSeats || !shell->players[seat])
    return HangmanPlayerData();
  const uint8_t* block = shell->players[seat]->GetGameData(HM_GAME_INDEX);
  return block ? ReadHangmanPlayerData(block) : HangmanPlayerData();
}

void RoomShellServices::StorePlayerData(int seat, const HangmanPlayerData& data) {
  if (!shell || seat < 0 || seat >= shell->numSeats || !shell->players[seat]) return;
  Player* player = shell->players[seat];
  uint8_t* block = player->GetGameData(HM_GAME_INDEX);
  if (!block) return;
  WriteHangmanPlayerData(data, block);
  // The block is updated for computer seats too, but only a person's data is saved.
  if (shell->IsPlayerHuman(seat)) shell->SavePlayer(player);
}

void RoomShellServices::StopAllTalking() {
  if (shell) shell->StopAllTalking();
}

void RoomShellServices::PlaySound(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

std::string RoomShellServices::GetText(const char* key) {
  return GetShellString(key);
}

void RoomShellServices::ShowMessage(const std::string& text, const std::string& caption) {
  ShellMessageBox(text.c_str(), caption.c_str(), kMbOk);
}

void RoomShellServices::EnableCommand(int32_t command, bool enabled) {
  if (gHangmanRoom) gHangmanRoom->SetCommandEnabled(command, enabled);
}

// Needs cueScript, which Init sets once the screen exists.
void RoomShellServices::PlayWinAnimation(int seat) {
  if (room) room->PlayWinAnimation(cueScript, seat, -1);
}

void RoomShellServices::StopWinAnimation() {
  if (room) room->StopWinAnimation(false);
}

// ---- The room script

void HangmanRoomScript::ChangeState() {
  // The script can run while no game exists, so both are checked on each call.
  HangmanRoom* current = gHangmanRoom;
  if (!current || !current->GetGame()) return;
  // State 0 comes up once, on the first run. After that the line below keeps choosing state 1 with
  // no wait, so each later run polls the screen and then ticks the game.
  if (GetState() == 0) {
    current->BeginGame();
  } else {
    if (current->GetScreen()) current->GetScreen()->Poll();
    current->GetGame()->Tick();
  }
  SetNextStateAndWait(1, 0);
}

// ---- The room

HangmanRoom::HangmanRoom() {
  // The variation is read once and stays fixed for the room's life. It indexes the title table, so
  // a value out of range becomes Classic.
  HangmanRoomInterface* registration = Registration();
  variation_ = registration ? registration->GetVariation() : HM_CLASSIC;
  if (variation_ < 0 || variation_ >= HM_NUM_VARIATIONS) variation_ = HM_CLASSIC;
  gHangmanRoom = this;
  // The game does not exist yet, so the environment comes from the signed-in player's data.
  SetPicture(variation_ == HM_SHOW ? HM_SHOWDOWN_CATEGORY_PICTURE
                                   : kRoomPictures[SignedInData().environment]);
}

HangmanRoom::~HangmanRoom() {
  if (shell) shell->StopSound(kDragonSound, false);
  // The screen was built with a reference to the game, so it must go first.
  screen_.reset();
  game_.reset();
  // A new room may already have put itself here, and its pointer must not be cleared by the old
  // one.
  if (gHangmanRoom == this) gHangmanRoom = nullptr;
  // UpdateMenuItems had switched off the command of this room's own variation; all four are
  // enabled again on leaving.
  for (int32_t command = HM_CMD_CLASSIC; command <= HM_CMD_SHOWDOWN; ++command)
    EnableCommand(command, true);
}

std::string HangmanRoom::GetGameName() {
  return GetShellString(kTitleKeys[variation_]);
}

// Until the game's script has a state of 0 or more, its environment is not relied on and the
// player's stored choice is used.
int HangmanRoom::GetEnvironment() const {
  return game_ && game_->GetScriptState() >= 0 ? game_->GetEnvironment()
                                               : SignedInData().environment;
}

int HangmanRoom::Column() const {
  return variation_ == HM_SHOW ? HM_SHOWDOWN_COLUMN : GetEnvironment();
}

// The state is remembered as well as applied, so that IsCommandEnabled gives the same answer when
// the shell asks later.
void HangmanRoom::SetCommandEnabled(int32_t command, bool enabled) {
  commandStates_[command] = enabled;
  EnableCommand(command, enabled);
}

// Three steps, the later ones winning: the caller's value, then a state remembered by
// SetCommandEnabled, then for the variation commands the rule that the one being played is off.
// The base class has the last word.
bool HangmanRoom::IsCommandEnabled(int32_t command, bool enabled) {
  auto found = commandStates_.find(command);
  if (found != commandStates_.end()) enabled = found->second;
  if (command >= HM_CMD_CLASSIC && command <= HM_CMD_SHOWDOWN)
    enabled = command != HM_CMD_CLASSIC + variation_;
  return PuzzleRoom::IsCommandEnabled(command, enabled);
}

void HangmanRoom::Init() {
  // The order matters: the game gets its variation before the screen is built on it, the game then
  // gets the screen as its display, and the services get the screen's cue script before the base
  // Init runs.
  game_ = std::make_unique<HangmanGame>(services_, source_);
  game_->SetVariation(static_cast<uint8_t>(variation_));
  gexPlane* plane = shell ? shell->pMainPlane : nullptr;
  screen_ = std::make_unique<HangmanScreen>(*game_, this, plane);
  game_->SetDisplay(screen_.get());
  services_.cueScript = &screen_->CueScript();
  // The computer seats of an earlier game go, so that the shell seats this game's afresh.
  if (shell) shell->ResetComputerSeats();
  PuzzleRoom::Init();
  // Follows the base Init because an empty seat would be skipped; the computer players must be
  // seated before they can be dressed.
  if (variation_ == HM_SHOW)
    for (int seat = 0; seat < HM_NUM_SEATS; ++seat) HangmanPlayersInfo::DressComputerSeat(seat);
  UpdateMenuItems();
  // Set before the return below, so the game gets its script even without a shell or a plane.
  SetScript(new HangmanRoomScript());
  if (!shell || !plane) return;
  plane->Show();
  plane->InvalidateAll();
  shell->SetWindowTitle(GetGameName().c_str());
  // As every game does when it starts: the dialog comes unless the player switched it off (a
  // restored game goes straight on). Showdown's opening waits for its Play button.
  if (!gPendingRestoreSet) gettingStartedShown_ = ShowGettingStarted(false, true);
}

// Called once, from the script's first state. The game is started first even when a state is
// waiting, and the restored state then replaces the fresh one.
void HangmanRoom::BeginGame() {
  game_->ChangeState(HM_STATE_START);
  if (gPendingRestoreSet) {
    // Lowered before restoring, since RestoreState may raise it again for a further change of
    // room.
    gPendingRestoreSet = false;
    RestoreState(gPendingRestore);
    return;
  }
  // With the dialog on screen the introduction waits for OnGettingStartedPlay; without it nobody
  // would press Play, so it starts here.
  if (!gettingStartedShown_ && variation_ == HM_SHOW) game_->PlayShowdownIntro();
}

void HangmanRoom::Doit() {
  PuzzleRoom::Doit();
}

void HangmanRoom::HandleEvent(gexEvent* event) {
  // A typed letter plays its button unless a dialog takes the keys.
  if (event && event->type == GEX_EVENT_KEY && !event->claimed &&
      (event->flags & (GEX_FLAG_ENGINE_KEY | GEX_FLAG_CTRL | GEX_FLAG_ALT)) == 0 && shell &&
      !shell->GetModalPlane() && screen_ &&
      HangmanLetterIndex(static_cast<char>(event->key)) >= 0) {
    // Just a letter the controller accepts is claimed. A refused one goes on to the base class
    // like other events.
    if (screen_->Controller().HandleKey(static_cast<char>(event->key))) {
      event->claimed = 1;
      return;
    }
  }
  PuzzleRoom::HandleEvent(event);
}

// The list ends at an entry whose menuId is -1, so the copy needs that terminator again.
bool HangmanRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  if (!PuzzleRoom::GetMenuBar(x, y, entries) || !entries || !*entries) return false;
  // The game's own menu stands after the Options menu.
  std::vector<gexRoom::MenuBarEntry> bar;
  for (const gexRoom::MenuBarEntry* entry = *entries; entry->menuId != -1; ++entry) {
    bar.push_back(*entry);
    if (entry->menuId == MENU_OPTIONS_GAME && shell)
      bar.push_back({HM_MENU_GAME, 3300003, shell->GetMenuTitleWidth(3300003)});
  }
  bar.push_back({-1, 0, 0});
  // The caller gets a pointer that must stay valid after this call, so the entries go into a
  // member and not the local vector. menuBar_ must have room for the base's entries, the added
  // menu and the terminator.
  std::copy(bar.begin(), bar.end(), menuBar_);
  *entries = menuBar_;
  return true;
}

bool HangmanRoom::OnMenuBarBuilt() {
  return PuzzleRoom::OnMenuBarBuilt();
}

void HangmanRoom::OnMenuCommand(int32_t command, int32_t menuId) {
  if (command == HM_CMD_SOLVE) {
    if (game_) game_->Solve();
    return;
  }
  PuzzleRoom::OnMenuCommand(command, menuId);
}

// Switches off the command of the variation being played, so that the menu offers the other three.
void HangmanRoom::UpdateMenuItems() {
  for (int32_t command = HM_CMD_CLASSIC; command <= HM_CMD_SHOWDOWN; ++command)
    EnableCommand(command, command != HM_CMD_CLASSIC + variation_);
}

// Having no game counts as over, so nothing asks the player to give up a game that is not there.
bool HangmanRoom::IsGameOver() {
  return !game_ || game_->IsPuzzleOver();
}

// The question appears only when the call is not forced and a puzzle is still in play; answering
// No keeps that puzzle. The tests stand before the message box so that it opens in no other case.
void HangmanRoom::StartNewGame(bool force) {
  PuzzleRoom::StartNewGame(force);
  if (!game_) return;
  if (!force && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_HANGMAN_MSG_NEWGAME").c_str(),
                      GetShellString("SID_HANGMAN_MSG_NEWGAMECAPTION").c_str(), kMbYesNo) == kIdNo)
    return;
  game_->OnNewPuzzleButton(true);
}

int32_t HangmanRoom::GetSaveStateSize() {
  return static_cast<int32_t>(HANGMAN_SAVE_STATE_SIZE);
}

// The buffer must hold GetSaveStateSize() bytes. Without a game it is left untouched.
void HangmanRoom::SaveState(uint8_t* buffer) {
  if (buffer && game_) WriteHangmanSaveState(game_->SaveState(), buffer);
}

// Accepts a state if the reader can parse it. Its variation is not compared with the room's, since
// RestoreState can open another room for it.
bool HangmanRoom::AcceptsSavedState(const uint8_t* /*block*/, std::size_t /*blockSize*/,
                                    const uint8_t* state, std::size_t size) {
  HangmanSaveState read;
  return ReadHangmanSaveState(state, size, &read);
}

// An unreadable buffer brings a message and leaves the current game as it was.
void HangmanRoom::RestoreState(const uint8_t* buffer) {
  HangmanSaveState state;
  if (!game_ || !ReadHangmanSaveState(buffer, HANGMAN_SAVE_STATE_SIZE, &state)) {
    ShellMessageBox(GetShellString("SID_SHELL_RESTORECHANGESIZE").c_str(),
                    GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
    return;
  }
  if (state.variation == variation_) {
    // The state goes in before the display is rebuilt, as the display is drawn from it.
    game_->RestoreState(state);
    game_->RestoreDisplay();
    return;
  }
  // Another variation's game is played in a room of its own: the room is made anew for it.
  std::memcpy(gPendingRestore, buffer, HANGMAN_SAVE_STATE_SIZE);
  // Raised, and the variation registered, before NewRoom: the new room reads the variation in its
  // constructor, the flag in Init and the buffer in BeginGame. NewRoom comes last, so this room
  // does nothing more after asking for its successor.
  gPendingRestoreSet = true;
  if (HangmanRoomInterface* registration = Registration())
    registration->StartGame(HM_GAME_INDEX, state.variation);
  if (shell) shell->NewRoom(HM_GAME_INDEX);
}

// Brings the dragon's sound into line with the shell's sound switch. It starts just for Medieval
// outside Showdown while a puzzle is in play, and not when it is playing already, so repeated
// calls do not restart it.
void HangmanRoom::UpdateMusic() {
  if (!shell || !screen_ || !game_) return;
  HangController& controller = screen_->Controller();
  if (!shell->IsSoundOn()) {
    controller.StopDragonSound();
    return;
  }
  if (variation_ != HM_SHOW && game_->GetEnvironment() == HM_MEDIEVAL &&
      !game_->IsPuzzleFinished() && !game_->IsGameOver() && !controller.IsDragonSoundPlaying())
    controller.StartDragonSound();
}

void HangmanRoom::OnGettingStartedPlay() {
  if (variation_ == HM_SHOW && game_) game_->PlayShowdownIntro();
}

// Options are applied before the panels are refreshed, so the panels show the new values.
void HangmanRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (!game_) return;
  game_->ApplyOptions();
  game_->RefreshPlayers(false);
}

void HangmanRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  std::vector<const char*> keys;
  switch (variation_) {
    case HM_HEADTOHEAD:
      keys = {"SID_HANGMAN_TIP2", "SID_HANGMAN_TIP3", "SID_HANGMAN_TIP1"};
      break;
    case HM_SHOW:
      keys = {"SID_HANGMAN_TIP2", "SID_HANGMAN_TIP1", "SID_HANGMAN_TIP4"};
      break;
    default:
      keys = {"SID_HANGMAN_TIP1"};
      break;
  }
  // The tips take positions 0 upwards in the order listed, ahead of whatever the base class adds:
  // Head to Head puts tip 2 first and tip 1 third.
  for (std::size_t i = 0; i < keys.size(); ++i)
    dialog->AddBulletItem(GetShellString(keys[i]).c_str(), static_cast<int32_t>(i), 0);
  PuzzleRoom::FillGettingStarted(dialog);
}

int32_t HangmanRoom::GetPlaqueView(bool /*lit*/) {
  return kPlaquePictures[Column()];
}

int32_t HangmanRoom::GetPlaqueNameFont() {
  return kPlaqueFonts[Column()];
}

// Falls back to seat 0 for a character without a player, so a place can still be looked up.
int HangmanRoom::SeatOf(Character* character) const {
  Player* player = character ? character->GetPlayer() : nullptr;
  return player ? player->m_seat : 0;
}

// Answers from the table Layout uses, so the shell and the panels do not pull a face to different
// places.
int32_t HangmanRoom::GetCharacterX(int32_t seat) {
  int32_t x = 0, y = 0;
  HangmanPlayersInfo::GetFacePlace(Column(), variation_, seat, &x, &y);
  return x;
}

int32_t HangmanRoom::GetCharacterY(int32_t seat) {
  int32_t x = 0, y = 0;
  HangmanPlayersInfo::GetFacePlace(Column(), variation_, seat, &x, &y);
  return y;
}

void HangmanRoom::PositionPlaque(Plaque* plaque, Character* character) {
  if (!plaque) return;
  int32_t x = 0, y = 0;
  HangmanPlayersInfo::GetPlaquePlace(Column(), variation_, SeatOf(character), &x, &y);
  plaque->MoveTo(x, y);
}

void HangmanRoom::PositionPlaqueName(Plaque* /*plaque*/, Character* /*character*/) {
  // The panels place the name with the plaque's look (see HangmanPlayersInfo::Layout).
}

void HangmanRoom::PositionPlaqueScore(Plaque* /*plaque*/, Character* /*character*/) {}

// Only Head to Head takes players back from a saved game.
bool HangmanRoom::AcceptsSavedSeat(int32_t /*seat*/) {
  return variation_ == HM_HEADTOHEAD;
}

// ---- The options page

void HangmanRoom::CreateSettingsControls(gexTab* gamePage, gexTab* /*playersPage*/,
                                         SettingsDialog* dialog, int32_t baseId) {
  // Builds just the controls that matter to the current variation. The code that reads them tests
  // for each control's presence instead of repeating these conditions, but FindEntry lists them by
  // variation and must be kept in step.
  if (!dialog) return;
  const HangmanPlayerData data = SignedInData();
  const bool showdown = variation_ == HM_SHOW;
  const int32_t optionsHeight = variation_ == HM_HEADTOHEAD ? 78 : (showdown ? 93 : 41);
  dialog->AddOptionGroupBox(kOptGameOptions, GetShellString("SID_HANGMAN_OPT_GAMEOPTIONS").c_str(),
                            12, 78, 244, optionsHeight);
  if (!showdown) {
    static const char* const kEnvironments[] = {"SID_HANGMAN_OPT_BEACH", "SID_HANGMAN_OPT_WESTERN",
                                                "SID_HANGMAN_OPT_WINTER",
                                                "SID_HANGMAN_OPT_MEDIEVAL"};
    // Classic puts the puzzle types at the top of the right column, so the environments move down
    // to 248.
    const int32_t y = variation_ == HM_CLASSIC ? 248 : 78;
    dialog->AddOptionRadioGroupFromIds(kOptEnvironment,
                                       GetShellString("SID_HANGMAN_OPT_ENVIRONMENTS").c_str(), 266,
                                       y, 244, 4, kEnvironments, -1);
    dialog->SetOptionRadio(kOptEnvironment, data.environment);
    dialog->AddOptionCheckBox(kOptSameLetter, GetShellString("SID_HANGMAN_OPT_SAMELETTER").c_str(),
                              18, 96);
    if (data.allowSameLetter) dialog->CheckOption(kOptSameLetter);
  }
  if (variation_ == HM_CLASSIC || variation_ == HM_HEADTOHEAD) {
    static const char* const kMisses[] = {"SID_HANGMAN_OPT_AUTOMISSES",
                                          "SID_HANGMAN_OPT_SETMISSES"};
    const int32_t y = variation_ == HM_HEADTOHEAD ? 175 : 158;
    dialog->AddOptionRadioGroupFromIds(kOptMisses, GetShellString("SID_HANGMAN_OPT_MISSES").c_str(),
                                       12, y, 244, 2, kMisses, -1);
    // Button 0 is automatic misses and button 1 a number set by the player; ApplySettings and
    // OnSettingsButton rely on this order.
    dialog->SetOptionRadio(kOptMisses, data.autoMisses ? 0 : 1);
    gexSpinBox* spin =
        AddSpin(dialog, gamePage, kOptMissesSpin, 160, y + 28, 1, HM_MAX_MISSES, 1, data.numMisses);
    // The number has no effect with automatic misses, so its box starts disabled. OnSettingsButton
    // switches it as the radio changes.
    if (spin && data.autoMisses) spin->Disable();
  }
  if (variation_ == HM_CLASSIC) {
    static const char* const kTypes[] = {"SID_HANGMAN_OPT_CATEGORIES", "SID_HANGMAN_OPT_PROVERBS",
                                         "SID_HANGMAN_OPT_WORDS"};
    dialog->AddOptionRadioGroupFromIds(kOptPuzzleType,
                                       GetShellString("SID_HANGMAN_OPT_PUZZLETYPES").c_str(), 266,
                                       78, 244, 3, kTypes, -1);
    dialog->SetOptionRadio(kOptPuzzleType, data.puzzleType);
  }
  if (variation_ == HM_HEADTOHEAD || showdown) {
    const char* label = showdown ? "SID_HANGMAN_OPT_NUMROUNDS" : "SID_HANGMAN_OPT_NUMPUZZLES";
    gexText* text = dialog->AddText(nullptr, OptionControlId(kOptPuzzlesText, -1),
                                    GetShellString(label).c_str(), 31, 150, 16, 18,
                                    showdown ? 121 : 123, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
    if (text && gamePage) gamePage->AddPageFeature(text);
    // The steps match the number of seats: Showdown offers 3, 6, 9, 12 or 15 rounds, Head to Head
    // an even number of puzzles from 2 to 20.
    if (showdown) {
      AddSpin(dialog, gamePage, kOptRoundsSpin, 165, 113, 3, 15, 3, data.numRounds);
    } else {
      AddSpin(dialog, gamePage, kOptPuzzlesSpin, 155, 115, 2, 20, 2, data.numPuzzles);
    }
  }
  if (showdown) {
    static const char* const kSkills[] = {"SID_HANGMAN_OPT_BEGINNER",
                                          "SID_HANGMAN_OPT_INTERMEDIATE", "SID_HANGMAN_OPT_EXPERT"};
    dialog->AddOptionRadioGroupFromIds(kOptSkill, GetShellString("SID_HANGMAN_OPT_SKILL").c_str(),
                                       266, 78, 244, 3, kSkills, -1);
    dialog->SetOptionRadio(kOptSkill, data.skill);
  }
  // The room keeps this pointer so that UpdateSettingsRollover can pass events on to the help
  // text.
  helpText_ = new HangmanSettingsHelpText(dialog, baseId);
  dialog->AddOptionHelpBox(kOptHelp, 12, 274, 244, 5, helpText_);
}

void HangmanRoom::OnSettingsButton(SettingsDialog* dialog, int32_t /*baseId*/, int32_t id) {
  gexSpinBox* spin = Spin(dialog, kOptMissesSpin);
  if (!spin) return;
  if (id == OptionControlId(kOptMisses, 0)) spin->Disable();
  if (id == OptionControlId(kOptMisses, 1)) spin->Enable();
}

// Starts from the stored data and changes just what the dialog has controls for, so options
// belonging to other variations keep their values. The result is saved before the game is told to
// apply it.
void HangmanRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  HangmanPlayerData data = SignedInData();
  if (HasRadios(dialog, kOptEnvironment))
    data.environment = static_cast<uint8_t>(dialog->GetOptionRadio(kOptEnvironment));
  if (dialog->GetCheckBox(OptionControlId(kOptSameLetter, -1)))
    data.allowSameLetter = dialog->IsOptionChecked(kOptSameLetter) ? 1 : 0;
  if (HasRadios(dialog, kOptMisses)) data.autoMisses = dialog->GetOptionRadio(kOptMisses) == 0;
  if (gexSpinBox* spin = Spin(dialog, kOptMissesSpin))
    data.numMisses = static_cast<uint8_t>(spin->GetValue());
  if (HasRadios(dialog, kOptPuzzleType))
    data.puzzleType = static_cast<uint8_t>(dialog->GetOptionRadio(kOptPuzzleType));
  if (gexSpinBox* spin = Spin(dialog, kOptPuzzlesSpin))
    data.numPuzzles = static_cast<uint8_t>(spin->GetValue());
  if (gexSpinBox* spin = Spin(dialog, kOptRoundsSpin))
    data.numRounds = static_cast<uint8_t>(spin->GetValue());
  if (HasRadios(dialog, kOptSkill)) data.skill = dialog->GetOptionRadio(kOptSkill);
  // Values the controls cannot give are the defaults again.
  uint8_t block[HANGMAN_PLAYER_DATA_SIZE];
  WriteHangmanPlayerData(data, block);
  StoreSignedInData(ReadHangmanPlayerData(block));
  if (!game_) return;
  game_->ApplyOptions();
  game_->RefreshPlayers(false);
}

// Tells whether the choices in the dialog would need a new game, by comparing them with the stored
// data; nothing is changed here. A new puzzle type counts even after the game is over, the others
// only during play.
bool HangmanRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return false;
  const HangmanPlayerData data = SignedInData();
  if (HasRadios(dialog, kOptPuzzleType) &&
      dialog->GetOptionRadio(kOptPuzzleType) != data.puzzleType)
    return true;
  if (IsGameOver()) return false;
  if (HasRadios(dialog, kOptMisses)) {
    const bool autoMisses = dialog->GetOptionRadio(kOptMisses) == 0;
    if (autoMisses != (data.autoMisses != 0)) return true;
    gexSpinBox* spin = Spin(dialog, kOptMissesSpin);
    // The number matters just with set misses. With 6 stored, a box at 8 asks for a new game if
    // the second button is chosen, but not if automatic stays chosen.
    if (!autoMisses && spin && spin->GetValue() != data.numMisses) return true;
  }
  if (gexSpinBox* spin = Spin(dialog, kOptPuzzlesSpin); spin && spin->GetValue() != data.numPuzzles)
    return true;
  if (gexSpinBox* spin = Spin(dialog, kOptRoundsSpin); spin && spin->GetValue() != data.numRounds)
    return true;
  return false;
}

void HangmanRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (helpText_ && event) helpText_->HandleEvent(event);
}

// ---- The options page's help

int HangmanSettingsHelpText::FindEntry(int32_t x, int32_t y) const {
  // Finds the help entry of the control under a point given in the dialog's coordinates, or -1 for
  // none. Each variation lists its controls with their entry numbers, which index the keys in
  // ShowEntry.
  if (!dialog_ || !gHangmanRoom) return -1;
  struct Control {
    int32_t option;
    int32_t radio;  // -1: the option's own control
    int entry;
  };
  std::vector<Control> controls;
  auto environments = [&]() {
    for (int i = 0; i < 4; ++i) controls.push_back({kOptEnvironment, i, i});
  };
  switch (gHangmanRoom->GetVariation()) {
    case HM_CLASSIC:
      environments();
      controls.push_back({kOptMissesSpin, -1, 4});
      controls.push_back({kOptSameLetter, -1, 5});
      // The three types have entries 6, 7 and 8, so the third button, i = 2, gives 8.
      for (int i = 0; i < 3; ++i) controls.push_back({kOptPuzzleType, i, 6 + i});
      controls.push_back({kOptMisses, 0, 11});
      controls.push_back({kOptMisses, 1, 12});
      break;
    case HM_CHALLENGE:
      environments();
      controls.push_back({kOptSameLetter, -1, 5});
      break;
    case HM_HEADTOHEAD:
      environments();
      controls.push_back({kOptMissesSpin, -1, 4});
      controls.push_back({kOptSameLetter, -1, 5});
      controls.push_back({kOptPuzzlesSpin, -1, 9});
      controls.push_back({kOptMisses, 0, 11});
      controls.push_back({kOptMisses, 1, 12});
      break;
    default:
      controls.push_back({kOptRoundsSpin, -1, 10});
      for (int i = 0; i < 3; ++i) controls.push_back({kOptSkill, i, 13 + i});
      break;
  }
  // Radio buttons, the check box and number boxes are looked up by different calls, so the kind is
  // chosen first.
  for (const Control& control : controls) {
    gexFeature* feature = nullptr;
    if (control.radio >= 0) {
      feature = dialog_->GetRadioButton(OptionControlId(control.option, control.radio),
                                        OptionRadioGroupId(control.option));
    } else if (control.option == kOptSameLetter) {
      feature = dialog_->GetCheckBox(OptionControlId(control.option, -1));
    } else {
      feature = dialog_->GetSpinBox(OptionControlId(control.option, -1));
    }
    // A control that is not shown, as on another tab page, must not answer for a point it would
    // cover.
    if (feature && feature->IsShown() && feature->ContainsPoint(x, y)) return control.entry;
  }
  return -1;
}

// A negative entry clears the text; one past the table leaves the present text standing.
void HangmanSettingsHelpText::ShowEntry(int entry) {
  if (entry < 0) {
    SetText("");
    return;
  }
  static constexpr const char* kHelpKeys[] = {
      "SID_HANGMAN_HELP0",  "SID_HANGMAN_HELP1",  "SID_HANGMAN_HELP2",  "SID_HANGMAN_HELP3",
      "SID_HANGMAN_HELP4",  "SID_HANGMAN_HELP5",  "SID_HANGMAN_HELP6",  "SID_HANGMAN_HELP7",
      "SID_HANGMAN_HELP8",  "SID_HANGMAN_HELP9",  "SID_HANGMAN_HELP10", "SID_HANGMAN_HELP11",
      "SID_HANGMAN_HELP12", "SID_HANGMAN_HELP13", "SID_HANGMAN_HELP14", "SID_HANGMAN_HELP15"};
  if (entry >= static_cast<int>(std::size(kHelpKeys))) return;
  std::string text = GetShellString(kHelpKeys[entry]);
  const bool over = !gHangmanRoom || gHangmanRoom->IsGameOver();
  // Entries 6 to 8 get the restart note at any time, 4, 5 and 9 to 12 only while a game is in
  // play. So entry 7 has it after the game is over, entry 4 then does not, and entry 13 never
  // does.
  const bool restarts = (entry >= 6 && entry <= 8) || (entry >= 4 && entry <= 12 && !over);
  if (restarts) text += GetShellString("SID_HANGMAN_HELP_RESTART");
  SetFont(restarts ? 65 : 35);
  SetText(text.c_str());
}

void HangmanSettingsHelpText::HandleEvent(gexEvent* event) {
  if (!event || !dialog_) return;
  int32_t x = event->x, y = event->y;
  // The point is relative to the event's own plane and is shifted into the dialog's. With that
  // plane at 100, 50 and the dialog at 60, 30, a point 10, 10 becomes 50, 30.
  if (event->plane && event->plane != dialog_) {
    x += event->plane->GetX() - dialog_->GetX();
    y += event->plane->GetY() - dialog_->GetY();
  }
  const int entry = FindEntry(x, y);
  if (entry >= 0) {
    ShowEntry(entry);
  } else if (event->type == GEX_EVENT_MOVE) {
    ShowEntry(-1);
  }
}
