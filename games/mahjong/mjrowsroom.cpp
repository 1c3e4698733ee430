/*
 * Hosts the sliding mahjong game inside the shell: it creates state, game and display, feeds the
 * game keys, menu commands and ticks, and keeps the player's settings and statistics. Input for
 * hints and pair removals goes through a short queue that Doit empties one command a tick, so it
 * survives the animations. In return the game calls the room as its host to run scripts, show
 * dialogs and fetch the statistics. Both settings and statistics live in one small block of the
 * signed-in player's data, checked as a whole when read. The global pointers are null outside the
 * life of their objects, which is why the methods test them first.
 */
#include "games/mahjong/mjrowsroom.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/mjclassicroominterface.h"
#include "games/mahjong/mjrowsdisplay.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

// The room sets this one in its constructor; the three below are filled by CreateGameObjects and
// reset to null by DestroyGameObjects.
MJRowsRoom* mjRowsRoom = nullptr;
MJRowsState* mjRowsState = nullptr;
MJRowsGame* mjRowsGame = nullptr;
MJRowsDisplay* mjRowsDisplay = nullptr;

namespace {

// The options of the settings dialog's game page.
enum MJRowsOption : int32_t {
  MJROPTION_SKILL = 0,
  MJROPTION_GENERAL = 1,
  MJROPTION_TILE_SET = 2,
  MJROPTION_HELP = 3,
};

// Tile set 0 gives 3005200, tile set 1 gives 3005201.
constexpr int32_t kRoomPicture = 3005200;  // plus the tile set
constexpr char kCtrlZ = 26;
// Hints and removals kept while tiles move, at the most.
constexpr size_t kMaxKeptCommands = 4;
constexpr char kEnter = 13;

// Offsets of the player's block.
constexpr std::size_t kSlideIndicator = 0;
// The indicator takes one byte, but the next field starts at 4; WriteRowsBlock leaves bytes 1 to 3
// zero.
constexpr std::size_t kSkill = 4;
constexpr std::size_t kTileSet = 8;
constexpr std::size_t kGamesPlayed = 12;
constexpr std::size_t kGamesWon = 16;
constexpr std::size_t kTotalMatches = 20;
constexpr std::size_t kStreak = 24;
constexpr std::size_t kBestScore = 28;
// The last field starts at 28 and takes 4 bytes, so the block is 32 bytes long. A field added
// without changing the size stops the build here instead of writing past the block.
static_assert(kBestScore + 4 == MJR_BLOCK_BYTES);

// Each row names an option, the choice within it, the kind of control ('R' for the radio groups,
// 'C' for the check box) and its help text. UpdateSettingsRollover uses the row number it gets
// back as an index into this table.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {MJROPTION_SKILL, 0, 'R', "SID_MJROWS_ROLLOVER1"},
    {MJROPTION_SKILL, 1, 'R', "SID_MJROWS_ROLLOVER2"},
    {MJROPTION_SKILL, 2, 'R', "SID_MJROWS_ROLLOVER3"},
    {MJROPTION_SKILL, 3, 'R', "SID_MJROWS_ROLLOVER4"},
    {MJROPTION_GENERAL, 0, 'C', "SID_MJROWS_ROLLOVER5"},
    {MJROPTION_TILE_SET, 0, 'R', "SID_MJROWS_ROLLOVER6"},
    {MJROPTION_TILE_SET, 1, 'R', "SID_MJROWS_ROLLOVER7"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

const MenuItemDefinition kGamesMenuEntry[] = {
    {MJR_GAME_NUMBER, "SID_MJROWS_MAHJONGROWS", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Undo has no key in its row: HandleEvent deals with Ctrl+Z itself, and OnMenuBarBuilt adds the
// text for it to the menu.
const MenuItemDefinition kMenuItems[] = {
    {MJRCMD_FIND_MATCH, "SID_MAHJONG_MENU_FINDMATCH", -1, 'M'},
    {MJRCMD_REMOVE_PAIR, "SID_MAHJONG_MENU_REMOVEPAIR", -1, 13},
    {MJRCMD_UNDO, "SID_SHELL_MENU_UNDO", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuDefinition kMenus[] = {
    {MJRMENU_GAME, {MJRCMD_FIND_MATCH, MJRCMD_REMOVE_PAIR, MJRCMD_UNDO, -1}},
    {-1, {-1}},
};

// Points into the player's own data, so a write through it changes the record at once; saving it
// is a separate step. Null without a shell, a signed-in player or a block for this game.
uint8_t* SignedInBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(MJR_GAME_INDEX) : nullptr;
}

GameSettings* SignedInSettings() {
  return shell ? shell->GetSignedInSettings() : nullptr;
}

const MahjongGameEntry kEntry = {MJR_GAME_INDEX,  MJR_GAME_NUMBER,
                                 "mjr",           int32_t(MJR_BLOCK_BYTES),
                                 MJR_GAME_NUMBER, "SID_MJROWS_MAHJONGROWS",
                                 MJRMENU_GAME,    kGamesMenuEntry,
                                 kMenuItems,      kMenus};

}  // namespace

// Decodes into a local and copies it out only when every check has passed, so on failure the
// caller's value is untouched.
bool ReadRowsBlock(const uint8_t* block, MJRowsBlock* value) {
  MJRowsBlock read;
  read.slideIndicator = block[kSlideIndicator] != 0;
  read.skill = LoadLEInt32(block + kSkill);
  read.tileSet = LoadLEInt32(block + kTileSet);
  MJRowsStatistics& stats = read.statistics;
  stats.gamesPlayed = LoadLEInt32(block + kGamesPlayed);
  stats.gamesWon = LoadLEInt32(block + kGamesWon);
  stats.totalMatches = LoadLEInt32(block + kTotalMatches);
  stats.streak = LoadLEInt32(block + kStreak);
  stats.bestScore = LoadLEInt32(block + kBestScore);
  // No more games can be won than played, and a streak, which is negative on one side, cannot be
  // longer than the games played: with 5 games, -5 passes and -6 fails. The streak is widened to
  // 64 bits before abs, since the smallest 32-bit number has no positive counterpart.
  if (block[kSlideIndicator] > 1 || read.skill < SKILL_CHILD || read.skill > SKILL_EXPERT ||
      (read.tileSet != 0 && read.tileSet != 1) || stats.gamesPlayed < 0 || stats.gamesWon < 0 ||
      stats.gamesWon > stats.gamesPlayed || stats.totalMatches < 0 || stats.bestScore < 0 ||
      std::abs(int64_t(stats.streak)) > stats.gamesPlayed)
    return false;
  *value = read;
  return true;
}

// The result of the check is dropped on purpose: a block that fails leaves the value as
// constructed, so one bad field resets settings and statistics together to their defaults.
MJRowsBlock ReadRowsBlock(const uint8_t* block) {
  MJRowsBlock value;
  ReadRowsBlock(block, &value);
  return value;
}

void WriteRowsBlock(const MJRowsBlock& value, uint8_t* block) {
  // Clears the bytes that no field covers, so that equal values give equal blocks.
  std::memset(block, 0, MJR_BLOCK_BYTES);
  block[kSlideIndicator] = value.slideIndicator ? 1 : 0;
  StoreLEInt32(block + kSkill, value.skill);
  StoreLEInt32(block + kTileSet, value.tileSet);
  const MJRowsStatistics& stats = value.statistics;
  StoreLEInt32(block + kGamesPlayed, stats.gamesPlayed);
  StoreLEInt32(block + kGamesWon, stats.gamesWon);
  StoreLEInt32(block + kTotalMatches, stats.totalMatches);
  StoreLEInt32(block + kStreak, stats.streak);
  StoreLEInt32(block + kBestScore, stats.bestScore);
}

// With nobody signed in the game runs on the defaults.
MJRowsBlock ReadSignedInRowsBlock() {
  const uint8_t* block = SignedInBlock();
  return block ? ReadRowsBlock(block) : MJRowsBlock{};
}

namespace {

// Changes the block in memory and then saves the player. Without a signed-in player the change is
// dropped.
void WriteSignedInRowsBlock(const MJRowsBlock& value) {
  uint8_t* block = SignedInBlock();
  if (!block) return;
  WriteRowsBlock(value, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

}  // namespace

// The stored speed is held to 0 to 10, so a stored 14 counts as 10; without settings the speed is
// 6.
int32_t RowsSpeed() {
  GameSettings* settings = SignedInSettings();
  return settings ? std::clamp(int32_t(settings->speed), 0, 10) : 6;
}

bool RowsAnimationsOn() {
  GameSettings* settings = SignedInSettings();
  return settings && AreAnimationsOn(*settings, false);
}

void MJRowsRoom::OnGreeting() {
  if (mjRowsDisplay) mjRowsDisplay->Refresh();
}

void MJRowsRoom::OnGameStep() {
  if (mjRowsGame) mjRowsGame->Step();
}

MJRowsRoom::MJRowsRoom() : MahjongRoomBase("SID_MJROWS_MAHJONGROWS") {
  mjRowsRoom = this;
  autoPlay_ = AutoPlayAsked();
}

MJRowsRoom::~MJRowsRoom() {
  // The scripts work on the game objects, so they are stopped before those are deleted.
  StopScript();
  DestroyGameObjects();
  // The pointer is cleared only if it still means this room; another room created meanwhile keeps
  // its own.
  if (mjRowsRoom == this) mjRowsRoom = nullptr;
}

void MJRowsRoom::Init() {
  PuzzleRoom::Init();
  StartStepScript();
  CreateGameObjects();
  ShowGettingStarted(false, true);
}

// Each object is made only if it is missing, so a second call keeps a game in progress. The order
// matters: the game is built on the state and has this room as its host.
void MJRowsRoom::CreateGameObjects() {
  if (shell) shell->SetWindowTitle(GetShellString("SID_MJROWS_MAHJONGROWS").c_str());
  UpdateMenuItems();
  if (!mjRowsState) {
    mjRowsState = new MJRowsState();
    // The player's skill goes in ahead of the reset, so the state starts out with it instead of
    // the default.
    mjRowsState->SetSkill(ReadSignedInRowsBlock().skill);
    mjRowsState->Reset();
  }
  if (!mjRowsGame) mjRowsGame = new MJRowsGame(*mjRowsState, *this);
  if (!mjRowsDisplay) mjRowsDisplay = new MJRowsDisplay();
}

bool MJRowsRoom::OnMenuBarBuilt() {
  if (gexMenuItem* undo = FindMenuItem(MJRCMD_UNDO, 0)) undo->SetShortcutText("Ctrl+Z");
  return PuzzleRoom::OnMenuBarBuilt();
}

// Takes things down in the reverse order of CreateGameObjects, with the dialogs ahead of them all.
// Each pointer is set to null, which makes the checks in the other methods hold and allows the
// objects to be created again.
void MJRowsRoom::DestroyGameObjects() {
  for (gexDialogBox** dialog : {reinterpret_cast<gexDialogBox**>(&scoreDialog_),
                                reinterpret_cast<gexDialogBox**>(&replayDialog_)}) {
    if (*dialog) (*dialog)->Dispose();
    *dialog = nullptr;
  }
  delete mjRowsDisplay;
  mjRowsDisplay = nullptr;
  delete mjRowsGame;
  mjRowsGame = nullptr;
  delete mjRowsState;
  mjRowsState = nullptr;
}

void MJRowsRoom::UpdateRoomPicture() {
  SetPicture(kRoomPicture + GetTileSet());
}

// Takes ownership of the sub script: without a step script to run it, it is deleted here and its
// work is not done.
void MJRowsRoom::RunSubScript(gexScript* sub) {
  if (!script) {
    delete sub;
    return;
  }
  // The state to go on with is set before the sub script is attached. It is the same state 1 that
  // AnimatePairRemoval sets for its cue.
  script->SetNextStateAndWait(1, 0);
  script->SetScript(sub);
}

// The base class sees the event first, and a key it claimed is left alone, as are keys pressed
// while a modal dialog is open. Enter and M go through the queue and are claimed even if the queue
// has no room. Ctrl+Z is not queued: during a move it is ignored and stays unclaimed.
void MJRowsRoom::HandleEvent(gexEvent* event) {
  Room::HandleEvent(event);
  if (!event || !mjRowsGame || !mjRowsState) return;
  if (event->type != GEX_EVENT_KEY || event->claimed) return;
  if (GEXshell && GEXshell->GetModalPlane()) return;
  const char key = char(event->key);
  if (key == kEnter || key == 'M' || key == 'm') {
    RunOrKeep(key == kEnter ? MJRCMD_REMOVE_PAIR : MJRCMD_FIND_MATCH);
    event->claimed = 1;
  } else if (key == kCtrlZ && mjRowsState->GetPhase() == MJRPHASE_PLAY && !IsBusy() &&
             mjRowsGame->CanUndo()) {
    mjRowsGame->Undo();
    event->claimed = 1;
  }
}

// Both the keys and the menu come through here; the caller has checked that the state exists. A
// command is accepted in the play phase or while a move is under way, and dropped in other phases.
void MJRowsRoom::RunOrKeep(int32_t command) {
  const int32_t phase = mjRowsState->GetPhase();
  const bool moving = IsBusy() || phase == MJRPHASE_PAIR_REMOVED || phase == MJRPHASE_CHECK ||
                      !keptCommands_.empty();
  if (phase != MJRPHASE_PLAY && !moving) return;
  // New commands join at the back even when the board is at rest, so they cannot overtake older
  // ones. With an empty queue and an idle board the call below runs the command at once. During an
  // animation four are kept and a fifth is lost.
  if (keptCommands_.size() < kMaxKeptCommands) keptCommands_.push_back(command);
  RunKeptCommands();
}

// Runs at most one command per call. It is called from Doit on each tick and straight after a
// command is added. For Enter pressed twice, the first removal makes the board busy and the second
// waits in the queue until the phase is back to play.
void MJRowsRoom::RunKeptCommands() {
  if (keptCommands_.empty() || !mjRowsGame || !mjRowsState) return;
  const int32_t phase = mjRowsState->GetPhase();
  // A game that ended meanwhile has nothing left to hint at.
  if (phase != MJRPHASE_PLAY && phase != MJRPHASE_PAIR_REMOVED && phase != MJRPHASE_CHECK) {
    keptCommands_.clear();
    return;
  }
  // One a tick: a pair removed starts a move, which the next command waits for.
  if (phase != MJRPHASE_PLAY || IsBusy() || (GEXshell && GEXshell->GetModalPlane())) return;
  const int32_t command = keptCommands_.front();
  keptCommands_.pop_front();
  if (command == MJRCMD_FIND_MATCH)
    mjRowsGame->ComputerFindMatch();
  else
    mjRowsGame->RemoveSelectedPair();
}

// Hidden dialogs go before the commands run, so a command that ends the game finds no stale dialog
// in the way.
void MJRowsRoom::Doit() {
  Room::Doit();
  DisposeHiddenDialogs();
  RunKeptCommands();
}

// A closed dialog is merely hidden and is disposed of here, on a later tick. Clearing the pointer
// matters as much: ShowPlayAgain does nothing while replayDialog_ is set.
void MJRowsRoom::DisposeHiddenDialogs() {
  if (scoreDialog_ && scoreDialog_->IsHidden()) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
  if (replayDialog_ && replayDialog_->IsHidden()) {
    replayDialog_->Dispose();
    replayDialog_ = nullptr;
  }
}

bool MJRowsRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithOwnMenu(MJRMENU_GAME, MENU_OPTIONS_GAME, false, x, y, entries);
}

// Undo has the same conditions as Ctrl+Z in HandleEvent; keep the two alike. The base class gets
// the command in any case, also when the game has handled it.
void MJRowsRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (mjRowsGame && mjRowsState) {
    if (command == MJRCMD_FIND_MATCH || command == MJRCMD_REMOVE_PAIR) {
      RunOrKeep(command);
    } else if (command == MJRCMD_UNDO && mjRowsState->GetPhase() == MJRPHASE_PLAY && !IsBusy() &&
               mjRowsGame->CanUndo()) {
      mjRowsGame->Undo();
    }
  }
  Room::OnMenuCommand(command, menu);
}

// Greys out this game's own entry in the games menu, since its room is already open.
void MJRowsRoom::UpdateMenuItems() {
  Room::EnableCommand(MJR_GAME_NUMBER, false);
}

bool MJRowsRoom::IsGameOver() {
  return !mjRowsState || mjRowsState->IsNoGameInPlay();
}

// The question is asked only for an unconfirmed request during a running game. Any answer but Yes
// leaves that game as it is.
void MJRowsRoom::StartNewGame(bool confirmed) {
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_MJROWS_MAHJONGROWS").c_str(), kMbYesNo) != kIdYes)
    return;
  PuzzleRoom::StartNewGame(confirmed);
  if (mjRowsGame) mjRowsGame->RequestNewGame();
}

void MJRowsRoom::SaveState(uint8_t* buffer) {
  if (mjRowsGame && buffer) mjRowsGame->SaveState(buffer);
}

void MJRowsRoom::RestoreState(const uint8_t* buffer) {
  UpdateMenuItems();
  DisposeHiddenDialogs();
  if (!mjRowsGame || !buffer) return;
  // The buffer must hold at least MJR_STATE_BYTES; no length comes with it to check.
  if (!mjRowsGame->RestoreState(buffer, MJR_STATE_BYTES)) {
    // A saved game this game cannot play on (a damaged or hostile file) starts a new one.
    ShowMessage("SID_MJROWS_BADSAVEDGAME");
    mjRowsGame->RequestNewGame();
  }
}

// The game's host.

int32_t MJRowsRoom::GetTicks() {
  return GEXshell ? GEXshell->GetGameTick() : 0;
}

int32_t MJRowsRoom::GetTileSet() {
  return ReadSignedInRowsBlock().tileSet;
}

void MJRowsRoom::ScheduleStep() {
  CueStep(0);
}

void MJRowsRoom::Refresh() {
  if (mjRowsDisplay) mjRowsDisplay->Refresh();
}

void MJRowsRoom::StopAnimations() {
  if (mjRowsDisplay) mjRowsDisplay->StopAnimations();
}

bool MJRowsRoom::IsBusy() {
  return mjRowsDisplay && mjRowsDisplay->IsBusy();
}

// The two tiles are passed on in reverse order, and the display cues the script when the removal
// has been shown. The next state is therefore set before the animation starts.
void MJRowsRoom::AnimatePairRemoval(int32_t first, int32_t second) {
  if (script) script->SetNextState(1);
  if (mjRowsDisplay) mjRowsDisplay->AnimatePair(second, first, script);
}

void MJRowsRoom::ClearMatchedPair() {
  if (mjRowsDisplay) mjRowsDisplay->ClearMatchedPair();
}

void MJRowsRoom::StartCompaction() {
  RunSubScript(new MJRowsScrunchTilesScript());
}

void MJRowsRoom::StartComputerDrag() {
  RunSubScript(new MJRowsComputerDragScript());
}

void MJRowsRoom::ShowSlideArrow(int32_t tile, int32_t dir) {
  if (mjRowsDisplay) mjRowsDisplay->ShowSlideArrow(tile, dir);
}

void MJRowsRoom::HideSlideArrow() {
  if (mjRowsDisplay) mjRowsDisplay->HideSlideArrow();
}

// A score dialog already open is replaced, so that it shows the present score; ShowPlayAgain
// instead keeps the one that is open.
void MJRowsRoom::ShowScore(bool continueToPlayAgain) {
  if (scoreDialog_) scoreDialog_->Dispose();
  scoreDialog_ = new MJRowsScoreDialog(continueToPlayAgain);
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

void MJRowsRoom::ShowPlayAgain() {
  if (replayDialog_) return;
  replayDialog_ = new MJRowsReplayDialog();
  replayDialog_->CreateControls();
  replayDialog_->Center(0, 0);
  replayDialog_->Show();
}

// Hands out a pointer to the room's copy, not to the player's data: changes count only after
// SaveStatistics. Each call reads the copy anew and so discards changes not yet saved. Null when
// nobody is signed in.
MJRowsStatistics* MJRowsRoom::GetStatistics() {
  if (!SignedInBlock()) return nullptr;
  statisticsBlock_ = ReadSignedInRowsBlock();
  return &statisticsBlock_.statistics;
}

// Puts the copied statistics into a freshly read block, so that settings changed since
// GetStatistics are kept. Call GetStatistics first, as the copy is written whatever it holds.
void MJRowsRoom::SaveStatistics() {
  MJRowsBlock block = ReadSignedInRowsBlock();
  block.statistics = statisticsBlock_.statistics;
  WriteSignedInRowsBlock(block);
}

// The options page.

void MJRowsRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                        SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept for UpdateSettingsRollover until CloseSettingsDialog clears it.
  settings_ = dialog;
  const MJRowsBlock block = ReadSignedInRowsBlock();
  // The position of a label is the skill value stored in the block, so the order must match the
  // skill constants and the rollover rows.
  static const char* const kSkills[] = {"SID_MJROWS_PRACTICE", "SID_GENERIC_SKILLBEGINNER",
                                        "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};
  dialog->AddOptionRadioGroupFromIds(MJROPTION_SKILL,
                                     GetShellString("SID_GENERIC_SKILLLEVEL").c_str(), 12, 78, 243,
                                     4, kSkills, -1);
  dialog->AddOptionGroupBox(MJROPTION_GENERAL, GetShellString("SID_MJROWS_GENERAL").c_str(), 12,
                            215, 243, 50);
  dialog->AddOptionCheckBox(MJROPTION_GENERAL, GetShellString("SID_MJROWS_ENABLESLIDEIND").c_str(),
                            22, 230);
  // Here too the position is the stored value, which is also added to the room picture's number.
  static const char* const kTileSets[] = {"SID_MJROWS_CHINESE", "SID_MJROWS_EGYPTIAN"};
  dialog->AddOptionRadioGroupFromIds(MJROPTION_TILE_SET,
                                     GetShellString("SID_MJROWS_TILESET").c_str(), 266, 78, 243, 2,
                                     kTileSets, 380);
  settingsHelp_ = dialog->AddOptionHelpBox(MJROPTION_HELP, 12, 284, 497, 4, nullptr);
  dialog->SetOptionRadio(MJROPTION_SKILL, block.skill);
  if (block.slideIndicator) dialog->CheckOption(MJROPTION_GENERAL);
  dialog->SetOptionRadio(MJROPTION_TILE_SET, block.tileSet);
}

int32_t MJRowsRoom::ChosenSkill(SettingsDialog* dialog) const {
  return std::clamp(dialog->GetOptionRadio(MJROPTION_SKILL), SKILL_CHILD, SKILL_EXPERT);
}

// Only a changed skill calls for a new deal, and only during a game. The comparison is with the
// stored skill, so it has to be made before the new one is written.
bool MJRowsRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  return ChosenSkill(dialog) != ReadSignedInRowsBlock().skill;
}

void MJRowsRoom::ApplySettings(SettingsDialog* dialog, int32_t baseId) {
  if (!dialog) return;
  // Asked before the block is written; afterwards the chosen and the stored skill would be equal
  // and the answer would always be no.
  const bool newGame = SettingsNeedNewGame(dialog, baseId);
  MJRowsBlock block = ReadSignedInRowsBlock();
  block.slideIndicator = dialog->IsOptionChecked(MJROPTION_GENERAL);
  block.skill = ChosenSkill(dialog);
  block.tileSet = dialog->GetOptionRadio(MJROPTION_TILE_SET) == 1 ? 1 : 0;
  WriteSignedInRowsBlock(block);
  // The state must know the new skill before NewDeal below deals with it.
  if (mjRowsState) mjRowsState->SetSkill(block.skill);
  if (!mjRowsGame || !mjRowsDisplay) return;
  if (newGame) {
    mjRowsGame->NewDeal(false);
  } else if (IsBusy()) {
    // While tiles move, only the panel and the slide indicator are brought up to date; a full
    // refresh would lay out the board in the middle of the animation.
    mjRowsDisplay->UpdatePlayerPanel();
    mjRowsDisplay->UpdateSlideIndicator();
  } else {
    mjRowsDisplay->Refresh();
  }
}

void MJRowsRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // A negative row means there is no new help text to show, so the present one stays.
  if (row < 0) return;
  std::string text = GetShellString(kRolloverRows[row].help);
  // During a game the skill choices get an added warning that a change restarts it, in a font of
  // its own. The other branch must set the usual font again, or the warning's would stick.
  if (kRolloverRows[row].option == MJROPTION_SKILL && !IsGameOver()) {
    text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

// The dialog is going away, so the pointers into it are dropped before the base class closes it.
void MJRowsRoom::CloseSettingsDialog(int32_t result) {
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void MJRowsRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (mjRowsDisplay) mjRowsDisplay->UpdatePlayerPanel();
}

void MJRowsRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddHeading(GetShellString("SID_GENERIC_PLAYINGTHEGAME").c_str());
  dialog->AddBulletItem(GetShellString("SID_MJROWS_GETTINGSTARTED1").c_str(), 0, 3);
  dialog->AddBulletItem(GetShellString("SID_MJROWS_GETTINGSTARTED2").c_str(), 1, 5);
  dialog->AddBulletItem(GetShellString("SID_MJROWS_GETTINGSTARTED3").c_str(), 2, 3);
  dialog->AddBulletItem(GetShellString("SID_MJROWS_GETTINGSTARTED4").c_str(), 3, 2);
}

// The registration.

MJRowsRoomInterface::MJRowsRoomInterface() : MahjongRoomInterface(kEntry) {}

Room* MJRowsRoomInterface::CreateRoom() {
  return new MJRowsRoom();
}

bool MJRowsRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteRowsBlock(MJRowsBlock{}, block);
  return true;
}

// Takes over the three settings from the given block and leaves the signed-in player's statistics
// as they are. A given block that fails the check supplies the default settings.
bool MJRowsRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = SignedInBlock();
  if (!block || !mine) return false;
  MJRowsBlock value = ReadRowsBlock(mine);
  const MJRowsBlock from = ReadRowsBlock(block);
  value.slideIndicator = from.slideIndicator;
  value.skill = from.skill;
  value.tileSet = from.tileSet;
  WriteRowsBlock(value, mine);
  return true;
}

bool MJRowsRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  // The statistics are the tail of the block: 32 - 12 = 20 bytes, five numbers of 4 bytes. The
  // settings in bytes 0 to 11 stay. A new field placed after kGamesPlayed would be cleared as
  // well.
  std::memset(block + kGamesPlayed, 0, MJR_BLOCK_BYTES - kGamesPlayed);
  return true;
}

bool MJRowsRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player || !player->GetGameData(MJR_GAME_INDEX)) return false;
  const MJRowsStatistics stats = ReadRowsBlock(player->GetGameData(MJR_GAME_INDEX)).statistics;
  const auto label = [](const char* key) { return GetShellString(key); };
  dialog->AddNumberRow(0, label("SID_MJROWS_GAMESPLAYED_COLON").c_str(), stats.gamesPlayed,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(1, label("SID_MJROWS_GAMESWON_COLON").c_str(), stats.gamesWon,
                       kStatisticsRowWidth);
  // Whole-number division: 17 matches in 5 games show as 3. With no games played the average is 0,
  // which avoids dividing by zero.
  dialog->AddNumberRow(2, label("SID_MJROWS_AVERAGEMATCHES_COLON").c_str(),
                       stats.gamesPlayed > 0 ? stats.totalMatches / stats.gamesPlayed : 0,
                       kStatisticsRowWidth);
  dialog->AddTextRow(3, label("SID_MJROWS_CURRENTSTREAK_COLON").c_str(),
                     FormatMahjongStreak(stats.streak).c_str(), kStatisticsRowWidth);
  dialog->AddNumberRow(4, label("SID_MJROWS_BEST_SCORE").c_str(), stats.bestScore,
                       kStatisticsRowWidth);
  return true;
}

bool MJRowsRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // The value of row n has the id 2n + 2, so rows 0, 1, 2 and 4 are plain numbers and row 3, with
  // id 8, is the streak, which has its own format. A row added or moved in FillStatisticsPage
  // needs the same change here.
  for (int32_t id : {2, 4, 6, 10}) dialog->SetTextById(id, "0");
  dialog->SetTextById(8, FormatMahjongStreak(0).c_str());
  return true;
}
