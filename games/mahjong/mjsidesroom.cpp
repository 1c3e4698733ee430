/*
 * Ties the game to the shell: the room makes the state, the game and the display, passes keys and
 * menu commands to the game, and serves as its host. The game calls back through the host methods,
 * which forward to the display or cue the room's step script; OnGameStep then moves the game on.
 * Options and statistics live in the signed-in player's block, which is read afresh when needed
 * and written back whole. The objects exist from Init until the destructor, so callbacks test the
 * globals before using them.
 */
#include "games/mahjong/mjsidesroom.h"

#include <string>

#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/mjsidesdisplay.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

// Set by the constructor, ahead of the other three globals, because the display's constructor
// already asks the room for its background.
MJSidesRoom* mjSidesRoom = nullptr;
MJSidesState* mjSidesState = nullptr;
MJSidesGame* mjSidesGame = nullptr;
MJSidesDisplay* mjSidesDisplay = nullptr;

namespace {

constexpr int32_t kRoomPicture = 3005200;  // plus the tile set
constexpr char kCtrlZ = 26;
constexpr char kEnter = 13;

// The help of the game page's controls, in the order they are tested.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {MJSOPTION_MATCH_RULE, 0, 'R', "SID_MJSIDES_ROLLOVER1"},
    {MJSOPTION_MATCH_RULE, 1, 'R', "SID_MJSIDES_ROLLOVER2"},
    {MJSOPTION_MATCH_RULE, 2, 'R', "SID_MJSIDES_ROLLOVER3"},
    {MJSOPTION_FACE_DOWN, 0, 'C', "SID_MJSIDES_ROLLOVER4"},
    {MJSOPTION_TWO_LEVEL, 0, 'C', "SID_MJSIDES_ROLLOVER5"},
    {MJSOPTION_TILE_SET, 0, 'R', "SID_MJSIDES_ROLLOVER6"},
    {MJSOPTION_TILE_SET, 1, 'R', "SID_MJSIDES_ROLLOVER7"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

MJSidesBlock DefaultBlock() {
  return MJSidesBlock{};
}

}  // namespace

// Returns null without a shell or a signed-in player. WriteSignedInSidesBlock writes through this
// pointer, so it leads to the player's own data.
uint8_t* GetSignedInSidesBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(MJS_GAME_INDEX) : nullptr;
}

MJSidesBlock ReadSignedInSidesBlock() {
  const uint8_t* block = GetSignedInSidesBlock();
  // With nobody signed in the defaults apply, so callers get usable options without a test of
  // their own.
  return block ? ReadSidesPlayerBlock(block) : DefaultBlock();
}

void WriteSignedInSidesBlock(const MJSidesBlock& value) {
  uint8_t* block = GetSignedInSidesBlock();
  // With nobody signed in the values are dropped silently.
  if (!block) return;
  WriteSidesPlayerBlock(value, block);
  // Saved only after the block has been filled, so that the new bytes are the ones stored.
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

void MJSidesRoom::OnGreeting() {
  // Init shows only the player's panel; the full board is drawn from here.
  if (mjSidesDisplay) mjSidesDisplay->Refresh();
}

void MJSidesRoom::OnGameStep() {
  if (mjSidesGame) mjSidesGame->Step();
}

MJSidesRoom::MJSidesRoom() : MahjongRoomBase("SID_MJSIDES_MAHJONGSIDES") {
  mjSidesRoom = this;
  autoPlay_ = AutoPlayAsked();
}

MJSidesRoom::~MJSidesRoom() {
  // The step ends before the objects it drives go.
  StopScript();
  DestroyGameObjects();
  // Cleared only while it still names this room, so that a room created later keeps its entry.
  if (mjSidesRoom == this) mjSidesRoom = nullptr;
}

void MJSidesRoom::Init() {
  PuzzleRoom::Init();
  StartStepScript();
  if (shell) shell->SetWindowTitle(GetShellString("SID_MJSIDES_MAHJONGSIDES").c_str());
  UpdateMenuItems();
  // Must precede RefreshPanel, which needs both the display and the state.
  CreateGameObjects();
  // The seat stands framed and named under the greeting, which holds the room's script until Play.
  if (mjSidesDisplay) mjSidesDisplay->RefreshPanel();
  // As every game room does: the dialog greets the player as the room opens, unless switched off.
  ShowGettingStarted(false, true);
}

// Makes only what is missing, in order of need: the game holds a reference to the state, and the
// display's tiles read the state's options as they are set up. The state and the game both take
// this room as their host.
void MJSidesRoom::CreateGameObjects() {
  if (!mjSidesState) {
    mjSidesState = new MJSidesState(*this);
    mjSidesState->Reset();
  }
  if (!mjSidesGame) mjSidesGame = new MJSidesGame(*mjSidesState, *this);
  if (!mjSidesDisplay) mjSidesDisplay = new MJSidesDisplay();
}

// Takes the objects down in the reverse order of their making: the display's tiles look at the
// game and the state, and the game refers to the state, which therefore goes last.
void MJSidesRoom::DestroyGameObjects() {
  delete mjSidesDisplay;
  mjSidesDisplay = nullptr;
  delete mjSidesGame;
  mjSidesGame = nullptr;
  delete mjSidesState;
  mjSidesState = nullptr;
}

void MJSidesRoom::ShowBackground() {
  // Tile set 1 gives picture 3005201; any other value gives 3005200.
  SetPicture(kRoomPicture + (GetSidesOptions().tileSet == 1 ? 1 : 0));
}

void MJSidesRoom::HandleEvent(gexEvent* event) {
  // The base goes first, so that tiles and dialogs can claim the event; the code below acts only
  // on what is left unclaimed.
  Room::HandleEvent(event);
  // While the game is busy neither keys nor the turning back of a peeked tile are handled.
  if (!event || !mjSidesGame || !mjSidesState || mjSidesGame->IsBusy()) return;
  if (event->type == GEX_EVENT_KEY && !event->claimed) {
    // An open modal dialog keeps the keys from reaching the board.
    if (GEXshell && GEXshell->GetModalPlane()) return;
    if (mjSidesState->GetPhase() != MJSPHASE_PLAY) return;
    const char key = char(event->key);
    if (key == kEnter) {
      mjSidesGame->RemoveSelectedPair();
      event->claimed = 1;
    } else if (key == kCtrlZ && mjSidesState->CanUndo()) {
      // Claimed only when a move was there to undo; otherwise Ctrl+Z stays unclaimed.
      mjSidesGame->Undo();
      event->claimed = 1;
    } else if (key == 'M' || key == 'm') {
      mjSidesGame->ComputerFindMatch();
      event->claimed = 1;
    }
    return;
  }
  // The pointer left every tile: the face-down tile it showed turns back.
  if (event->type == GEX_EVENT_MOVE && !event->claimed && mjSidesDisplay &&
      mjSidesDisplay->GetPeekedTile() >= 0 &&
      mjSidesDisplay->GetPeekedTile() != mjSidesState->GetSelected(0))
    mjSidesDisplay->UnpeekTile();
}

void MJSidesRoom::Doit() {
  Room::Doit();
  // Counts calls of Doit, one tick for each.
  ++ticks_;
  // Closed dialogs are released here rather than in their button handlers, which only hide them.
  if (mjSidesDisplay) mjSidesDisplay->DisposeClosedDialogs();
}

bool MJSidesRoom::OnMenuBarBuilt() {
  // This is only the label in the menu; the key itself is handled in HandleEvent.
  if (gexMenuItem* undo = FindMenuItem(MJSCMD_UNDO, 0)) undo->SetShortcutText("Ctrl+Z");
  return PuzzleRoom::OnMenuBarBuilt();
}

bool MJSidesRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(MJSMENU_GAME, x, y, entries);
}

void MJSidesRoom::OnMenuCommand(int32_t command, int32_t menu) {
  // The game's commands work only in the play phase. Each command is still passed on to the base
  // at the end, whether or not it was carried out here.
  if (mjSidesGame && mjSidesState && mjSidesState->GetPhase() == MJSPHASE_PLAY) {
    if (command == MJSCMD_FIND_MATCH) {
      mjSidesGame->ComputerFindMatch();
    } else if (command == MJSCMD_REMOVE_PAIR) {
      mjSidesGame->RemoveSelectedPair();
    } else if (command == MJSCMD_UNDO && mjSidesState->CanUndo()) {
      mjSidesGame->Undo();
    }
  }
  Room::OnMenuCommand(command, menu);
}

void MJSidesRoom::UpdateMenuItems() {
  // The game's own entry of the Games menu: the player is in it already.
  Room::EnableCommand(MJS_GAME_NUMBER, false);
}

bool MJSidesRoom::IsGameOver() {
  // No state counts as a finished game, so StartNewGame asks nothing and SettingsNeedNewGame
  // answers false.
  return !mjSidesState || mjSidesState->Fields().noGameInPlay;
}

void MJSidesRoom::StartNewGame(bool confirmed) {
  // The question appears only for an unconfirmed request while a game is in play; any answer but
  // yes leaves that game running.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_MJSIDES_MAHJONGSIDES").c_str(), kMbYesNo) != kIdYes)
    return;
  PuzzleRoom::StartNewGame(confirmed);
  if (mjSidesGame) mjSidesGame->RequestNewGame();
}

void MJSidesRoom::SaveState(uint8_t* buffer) {
  // Without a game or a buffer nothing is written and the caller is not told.
  if (mjSidesGame && buffer) mjSidesGame->SaveState(buffer);
}

bool MJSidesRoom::AcceptsSavedState(const uint8_t* /*block*/, std::size_t /*blockSize*/,
                                    const uint8_t* state, std::size_t stateSize) {
  // Reads into a throwaway value, so testing a saved game leaves the running one untouched. The
  // player's block has no say in the answer.
  MJSidesFields read;
  return ReadSidesBlock(state, stateSize, read);
}

void MJSidesRoom::RestoreState(const uint8_t* buffer) {
  UpdateMenuItems();
  // Clears away closed dialogs of the earlier game before the restored one can show its own.
  if (mjSidesDisplay) mjSidesDisplay->DisposeClosedDialogs();
  if (!buffer || !mjSidesGame || !mjSidesGame->RestoreState(buffer, MJSIDES_STATE_BYTES)) {
    // A saved game this game cannot play on starts a new one.
    ShowMessage("SID_MJSIDES_BADSAVEDGAME");
    if (mjSidesGame) mjSidesGame->RequestNewGame();
  }
}

// The game's host.

MJSidesOptions MJSidesRoom::GetSidesOptions() {
  // Read from the player's block at each call; the room keeps no copy, so changed settings count
  // from the next call on.
  return ReadSignedInSidesBlock().options;
}

void MJSidesRoom::ScheduleStep() {
  CueStep(0);
}

void MJSidesRoom::Refresh() {
  if (mjSidesDisplay) mjSidesDisplay->Refresh();
}

void MJSidesRoom::StopAnimations() {
  if (mjSidesDisplay) mjSidesDisplay->StopAnimations();
}

void MJSidesRoom::AnimateRemoval(int32_t first, int32_t second) {
  // Set before the animation starts, because the display hands the script on to be cued when the
  // first tile is done, or through a zero wait if that tile has no actor. The cue must find state
  // 1 waiting.
  if (script) script->SetNextState(1);
  if (mjSidesDisplay) mjSidesDisplay->AnimateRemoval(first, second, script);
}

void MJSidesRoom::ShowScoreDialog() {
  if (mjSidesDisplay) mjSidesDisplay->ShowScoreDialog();
}

void MJSidesRoom::ShowPlayAgainDialog() {
  if (mjSidesDisplay) mjSidesDisplay->ShowPlayAgainDialog();
}

// Hands out a pointer into the room's own copy, or null with nobody signed in. The caller changes
// the copy and then calls SaveStatistics; another call here reads the block again and overwrites
// changes not yet saved.
MJSidesStatistics* MJSidesRoom::GetStatistics() {
  if (!GetSignedInSidesBlock()) return nullptr;
  statisticsBlock_ = ReadSignedInSidesBlock();
  return &statisticsBlock_.statistics;
}

void MJSidesRoom::SaveStatistics() {
  // Only the counts change: the options stay as the player's file holds them.
  MJSidesBlock block = ReadSignedInSidesBlock();
  block.statistics = statisticsBlock_.statistics;
  WriteSignedInSidesBlock(block);
}

// The settings dialog's game page.

void MJSidesRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                         SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept for UpdateSettingsRollover until CloseSettingsDialog clears it.
  settings_ = dialog;
  const MJSidesOptions options = GetSidesOptions();
  static const char* const kRules[] = {"SID_MJSIDES_TILESOPPONLY", "SID_MJSIDES_SAMESIDEMATCH",
                                       "SID_MJSIDES_TILESWHENFREE"};
  dialog->AddOptionRadioGroupFromIds(MJSOPTION_MATCH_RULE,
                                     GetShellString("SID_MJSIDES_MATCHRULES").c_str(), 12, 78, 243,
                                     3, kRules, -1);
  dialog->AddOptionGroupBox(MJSOPTION_FACE_DOWN, GetShellString("SID_GENERIC_GAMEOPTIONS").c_str(),
                            12, 195, 243, 75);
  // Both check boxes lie inside the group box, which starts at 195 and is 75 high: 210 and 240
  // fall between 195 and 270.
  dialog->AddOptionCheckBox(MJSOPTION_FACE_DOWN,
                            GetShellString("SID_MJSIDES_TILESFACEDOWN").c_str(), 24, 210);
  dialog->AddOptionCheckBox(MJSOPTION_TWO_LEVEL,
                            GetShellString("SID_MJSIDES_TWOLEVELBOARD").c_str(), 24, 240);
  static const char* const kTileSets[] = {"SID_MJSIDES_CHINESE", "SID_MJSIDES_EGYPTIAN"};
  dialog->AddOptionRadioGroupFromIds(MJSOPTION_TILE_SET,
                                     GetShellString("SID_MJSIDES_TILESET").c_str(), 266, 78, 243, 2,
                                     kTileSets, 380);
  settingsHelp_ = dialog->AddOptionHelpBox(MJSOPTION_HELP, 12, 284, 497, 4, nullptr);
  // The stored options are put in once the controls exist. The check boxes are only ever switched
  // on here, so they are expected to start unchecked.
  dialog->SetOptionRadio(MJSOPTION_MATCH_RULE, options.matchRule);
  if (options.faceDown) dialog->CheckOption(MJSOPTION_FACE_DOWN);
  if (options.twoLevel) dialog->CheckOption(MJSOPTION_TWO_LEVEL);
  dialog->SetOptionRadio(MJSOPTION_TILE_SET, options.tileSet);
}

MJSidesOptions MJSidesRoom::ReadSettingsControls(SettingsDialog* dialog) const {
  MJSidesOptions options;
  const int32_t rule = dialog->GetOptionRadio(MJSOPTION_MATCH_RULE);
  // A radio value outside the three rules, such as one for no choice, falls back to
  // MJS_MR_OPPONLY.
  options.matchRule = rule >= MJS_MR_OPPONLY && rule <= MJS_MR_WHENFREE ? rule : MJS_MR_OPPONLY;
  options.faceDown = dialog->IsOptionChecked(MJSOPTION_FACE_DOWN);
  options.twoLevel = dialog->IsOptionChecked(MJSOPTION_TWO_LEVEL);
  // Anything but 1 becomes 0, which keeps the value usable as an index into the display's table of
  // two plaques.
  options.tileSet = dialog->GetOptionRadio(MJSOPTION_TILE_SET) == 1 ? 1 : 0;
  return options;
}

bool MJSidesRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  const MJSidesOptions now = GetSidesOptions();
  const MJSidesOptions chosen = ReadSettingsControls(dialog);
  // Only the match rule and the two-level board end the running game. Face-down play and the tile
  // set change how the same tiles are drawn, so they take effect without a restart.
  return now.matchRule != chosen.matchRule || now.twoLevel != chosen.twoLevel;
}

void MJSidesRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // The whole block is read first, so that the statistics survive when only the options are
  // replaced.
  MJSidesBlock block = ReadSignedInSidesBlock();
  block.options = ReadSettingsControls(dialog);
  WriteSignedInSidesBlock(block);
  if (!mjSidesDisplay) return;
  // A full refresh would redraw the tiles and reset actors in the middle of a removal. A busy game
  // therefore updates only the panel, and the board takes the new look at a later refresh.
  if (mjSidesGame && mjSidesGame->IsBusy())
    mjSidesDisplay->RefreshPanel();
  else
    mjSidesDisplay->Refresh();
}

void MJSidesRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // A negative row leaves the help text as it stands.
  if (row < 0) return;
  const SettingsRolloverRow& hit = kRolloverRows[row];
  std::string text = GetShellString(hit.help);
  // These are the two options that SettingsNeedNewGame compares; a change to one list must be made
  // in the other as well, or the note would mislead the player.
  const bool restarts = hit.option == MJSOPTION_MATCH_RULE || hit.option == MJSOPTION_TWO_LEVEL;
  if (restarts && !IsGameOver()) {
    text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    // Set in both branches, because the help box would otherwise keep the font of the row shown
    // before.
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

void MJSidesRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers are dropped before the base closes the dialog, so that a later rollover call
  // finds null and returns.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void MJSidesRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  // Three bullets, numbered 0 to 2 out of 3; the base then gets the same dialog for its own part.
  dialog->AddBulletItem(GetShellString("SID_MJSIDES_GETTINGSTARTED1").c_str(), 0, 3);
  dialog->AddBulletItem(GetShellString("SID_MJSIDES_GETTINGSTARTED2").c_str(), 1, 3);
  dialog->AddBulletItem(GetShellString("SID_MJSIDES_GETTINGSTARTED3").c_str(), 2, 3);
  PuzzleRoom::FillGettingStarted(dialog);
}

// The seat is ignored, since the game has a single player. The place is the one
// MJSidesPlayerDisplay::Refresh moves the character to, so the two agree.
int32_t MJSidesRoom::GetCharacterX(int32_t /*seat*/) {
  return MJ_CHARACTER_PLACE[0].x;
}

int32_t MJSidesRoom::GetCharacterY(int32_t /*seat*/) {
  return MJ_CHARACTER_PLACE[0].y;
}
