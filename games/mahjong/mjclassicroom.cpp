/*
 * Hosts the matching game and the layout maker in one room and passes events, menu commands, clock
 * ticks and settings on to them. CreateGameObjects picks one of the two by the game type in the
 * player's data; the pointers of the other stay null, and handlers test them to tell which is
 * running. Work that must wait comes back through the room's step script: CueGameStep asks for a
 * step and OnGameStep hands it on. Options and statistics live in a data block held by each
 * player, which is read, changed and written back as a whole.
 */
#include "games/mahjong/mjclassicroom.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mjclassicdialogs.h"
#include "games/mahjong/mjclassicdisplay.h"
#include "games/mahjong/mjclassicmaker.h"
#include "gexlib/gexevent.h"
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

MahjongRoom* mahjongRoom = nullptr;
// Owned by the room: CreateGameObjects makes them and DestroyGameObjects deletes them and sets
// them back to null. In the maker the state exists, but the game and its display do not.
MJMahjongState* mjMahjongState = nullptr;
MJMahjongGame* mjMahjongGame = nullptr;
MJMahjongDisplay* mjMahjongDisplay = nullptr;

namespace {

// The options of the settings dialog's game page.
enum MJOption : int32_t {
  MJOPTION_TIMER = 0,
  MJOPTION_SECONDS = 1,
  MJOPTION_GENERAL = 2,
  MJOPTION_TILE_SET = 3,
  MJOPTION_HELP = 4,
};

constexpr int32_t kRoomPicture = 3005200;  // plus the tile set
constexpr int32_t kMakerRoomPicture = 3005202;
constexpr char kCtrlZ = 26;
constexpr char kEnter = 13;

// The help of the game page's controls, in the order they are tested; the timer box's text
// depends on the number of players and is chosen apart.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {MJOPTION_TIMER, 0, 'C', "SID_MAHJONG_ROLLOVER2"},
    {MJOPTION_SECONDS, 0, 'R', "SID_MAHJONG_ROLLOVER3"},
    {MJOPTION_SECONDS, 1, 'R', "SID_MAHJONG_ROLLOVER4"},
    {MJOPTION_SECONDS, 2, 'R', "SID_MAHJONG_ROLLOVER5"},
    {MJOPTION_SECONDS, 3, 'R', "SID_MAHJONG_ROLLOVER6"},
    {MJOPTION_GENERAL, 0, 'C', "SID_MAHJONG_ROLLOVER8"},
    {MJOPTION_TILE_SET, 0, 'R', "SID_MAHJONG_ROLLOVER9"},
    {MJOPTION_TILE_SET, 1, 'R', "SID_MAHJONG_ROLLOVER10"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

Player* SeatPlayer(int32_t seat) {
  if (!shell || !shell->players || seat < 0 || seat >= shell->numSeats) return nullptr;
  Player* player = shell->players[seat];
  return player && !player->IsEmpty() ? player : nullptr;
}

}  // namespace

// Points into the signed-in player's own data, so writing through it changes that data; null when
// nobody is signed in.
uint8_t* GetSignedInMahjongBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(MJ_GAME_INDEX) : nullptr;
}

// With nobody signed in callers get the default block, made with the classic layout's name, and
// need no null test.
MJMahjongBlock ReadSignedInMahjongBlock() {
  const uint8_t* block = GetSignedInMahjongBlock();
  return block ? ReadMahjongBlock(block)
               : DefaultMahjongBlock(GetShellString("SID_MAHJONG_CLASSIC"));
}

void WriteSignedInMahjongBlock(const MJMahjongBlock& value) {
  uint8_t* block = GetSignedInMahjongBlock();
  if (!block) return;
  WriteMahjongBlock(value, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

void MahjongRoom::OnGameStep() {
  if (mjLayoutMaker) {
    mjLayoutMaker->MakerStep();
    return;
  }
  if (!mjMahjongGame || !mjMahjongState) return;
  // The phase is read before GameStep, which may move it on; read afterwards, the removal could go
  // unnoticed and the two tiles would stay drawn.
  const bool pairRemoved = mjMahjongState->GetGamePhase() == MJPHASE_PAIR_REMOVED;
  mjMahjongGame->GameStep();
  // The pair's animation has ended: the two tiles leave the board.
  if (pairRemoved && mjMahjongDisplay) mjMahjongDisplay->Refresh();
}

MahjongRoom::MahjongRoom() : MahjongRoomBase("SID_MAHJONG_MAHJONGTILES") {
  // Set before Init runs, because the objects Init creates reach the room through this pointer, as
  // the maker's Refresh does for the room picture.
  mahjongRoom = this;
  autoPlay_ = AutoPlayAsked();
}

MahjongRoom::~MahjongRoom() {
  // The sequences end before the objects they show go.
  StopScript();
  DestroyGameObjects();
  if (mahjongRoom == this) mahjongRoom = nullptr;
}

void MahjongRoom::Init() {
  PuzzleRoom::Init();
  StartStepScript();
  CreateGameObjects();
  // As every game room does: the dialog greets the player as the room opens, unless switched off.
  if (!IsMaker()) ShowGettingStarted(false, true);
}

MahjongLayoutFiles MahjongRoom::GetLayoutFiles() const {
  return MahjongLayoutFiles(GetShellString("SID_MAHJONG_FILEPATH_FORMAT"),
                            GetShellString("SID_MAHJONG_FILEPATH_USER_FORMAT"));
}

// Makes only what is missing, so it can run again on objects that exist; the state is reset each
// time. The maker must come before its display, whose constructor clears the layout through
// mjLayoutMaker.
void MahjongRoom::CreateGameObjects() {
  if (shell) shell->SetWindowTitle(GetShellString("SID_MAHJONG_MAHJONGTILES").c_str());
  UpdateMenuItems();
  if (!mjMahjongState) mjMahjongState = new MJMahjongState();
  mjMahjongState->Reset();
  if (IsMaker()) {
    if (!mjLayoutMaker)
      mjLayoutMaker = new MJLayoutMakerGame(*mjMahjongState, GetLayoutFiles(),
                                            GetShellString("SID_MAHJONG_CLASSIC"));
    if (!mjLayoutMakerDisplay) mjLayoutMakerDisplay = new MJLayoutMakerDisplay();
    mjLayoutMakerDisplay->Refresh();
    return;
  }
  if (!mjMahjongGame)
    mjMahjongGame = new MJMahjongGame(*mjMahjongState, *this, GetLayoutFiles(),
                                      GetShellString("SID_MAHJONG_CLASSIC"));
  if (!mjMahjongDisplay) mjMahjongDisplay = new MJMahjongDisplay();
}

// Takes down the dialogs, then the displays with the maker and the game, and the state last,
// because the maker and the game were both constructed with a reference to it. Each pointer is
// nulled, so CreateGameObjects can build anew and handlers see that the object is gone.
void MahjongRoom::DestroyGameObjects() {
  for (gexDialogBox** dialog : {reinterpret_cast<gexDialogBox**>(&scoreDialog_),
                                reinterpret_cast<gexDialogBox**>(&replayDialog_),
                                reinterpret_cast<gexDialogBox**>(&chooser_)}) {
    if (*dialog) (*dialog)->Dispose();
    *dialog = nullptr;
  }
  delete mjMahjongDisplay;
  mjMahjongDisplay = nullptr;
  delete mjLayoutMakerDisplay;
  mjLayoutMakerDisplay = nullptr;
  delete mjLayoutMaker;
  mjLayoutMaker = nullptr;
  delete mjMahjongGame;
  mjMahjongGame = nullptr;
  delete mjMahjongState;
  mjMahjongState = nullptr;
}

int32_t MahjongRoom::GetGameType() {
  return ReadSignedInMahjongBlock().gameType;
}

// Tile set 1 takes picture 3005201 and any other value 3005200; the maker has one picture whatever
// the tile set.
void MahjongRoom::UpdateRoomPicture() {
  SetPicture(IsMaker() ? kMakerRoomPicture : kRoomPicture + (GetOptions().tileSet == 1 ? 1 : 0));
}

bool MahjongRoom::IsSolo() {
  return GetNumPlayersInGame() < 2;
}

// The base class handles the event first, and what has been claimed by then is left alone. Enter
// and M, which use hints, work only for a single player, while Ctrl+Z also works for two. In the
// maker mjMahjongGame is null, so these keys do nothing. The last part passes over the first
// selected tile, which therefore stays face up when the pointer leaves it.
void MahjongRoom::HandleEvent(gexEvent* event) {
  Room::HandleEvent(event);
  if (!event || !mjMahjongGame || !mjMahjongState) return;
  if (event->type == GEX_EVENT_KEY && !event->claimed) {
    // With a dialog in front, Enter or M belongs to the dialog and must not play a move.
    if (GEXshell && GEXshell->GetModalPlane()) return;
    const bool playing = mjMahjongState->GetGamePhase() == MJPHASE_PLAY;
    const char key = char(event->key);
    if (key == kEnter && IsSolo() && playing) {
      mjMahjongGame->RemoveHintedPair();
      event->claimed = 1;
    } else if (key == kCtrlZ && playing && mjMahjongGame->CanUndo()) {
      mjMahjongGame->UndoMove();
      event->claimed = 1;
    } else if ((key == 'M' || key == 'm') && IsSolo() && playing) {
      mjMahjongGame->ShowHint();
      event->claimed = 1;
    }
    return;
  }
  // The pointer left every tile: the face-down tile it showed turns back.
  if (event->type == GEX_EVENT_MOVE && !event->claimed && mjMahjongDisplay &&
      mjMahjongDisplay->GetRevealedTile() >= 0 && !mjMahjongGame->IsBusy() &&
      mjMahjongDisplay->GetRevealedTile() != mjMahjongState->GetSelectedTile(0))
    mjMahjongDisplay->ConcealRevealedTile();
}

void MahjongRoom::Doit() {
  Room::Doit();
  ++ticks_;
  // Stands before the early return because the maker, which has no mjMahjongGame, opens the layout
  // chooser too.
  DisposeHiddenDialogs();
  // No clock runs until the first move has been made.
  if (!mjMahjongState || !mjMahjongGame || mjMahjongState->IsNoMoveYet()) return;
  for (int32_t seat = 0; seat < GetNumPlayersInGame() && seat < MAHJONG_MAXPLAYERS; ++seat)
    mjMahjongGame->TimerTick(seat);
  if (mjMahjongDisplay) mjMahjongDisplay->UpdatePanels();
}

// Disposes of dialogs that closed by hiding themselves. Nulling the pointer matters most for the
// chooser, since OpenLayoutChooser does nothing while it is set.
void MahjongRoom::DisposeHiddenDialogs() {
  if (scoreDialog_ && scoreDialog_->IsHidden()) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
  if (replayDialog_ && replayDialog_->IsHidden()) {
    replayDialog_->Dispose();
    replayDialog_ = nullptr;
  }
  if (chooser_ && chooser_->IsHidden()) {
    chooser_->Dispose();
    chooser_ = nullptr;
  }
}

bool MahjongRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  // The maker's own menu stands in for the File menu.
  if (IsMaker()) return GetMenuBarWithOwnMenu(MJMENU_MAKER, MENU_FILE_GAME, true, x, y, entries);
  return GetMenuBarWithOwnMenu(MJMENU_GAME, MENU_OPTIONS_GAME, false, x, y, entries);
}

bool MahjongRoom::GetMenuDefinition(int32_t menuId, MenuDefinition* def) {
  if (!Room::GetMenuDefinition(menuId, def)) return false;
  if (menuId != MENU_OPTIONS_GAME || !IsMaker()) return true;
  // The maker has neither players nor game settings: the menu ends with the window's mode.
  constexpr int32_t kSeparator = -2, kEnd = -1;
  // The list is filtered in place: kept never runs ahead of i, so no unread item is overwritten.
  // The second separator goes along with the two commands, so that a list of A, separator,
  // players, settings, separator, B becomes A, separator, B.
  int32_t kept = 0, separators = 0;
  for (int32_t i = 0; i < MENU_DEFINITION_ITEMS && def->items[i] != kEnd; ++i) {
    const int32_t item = def->items[i];
    if (item == CMD_GAMEPLAYERS || item == CMD_GAMESETTINGS) continue;
    if (item == kSeparator && ++separators == 2) continue;
    def->items[kept++] = item;
  }
  def->items[kept] = kEnd;
  return true;
}

void MahjongRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (mjLayoutMaker) OnMakerCommand(command);
  if (mjMahjongGame && mjMahjongState && mjMahjongState->GetGamePhase() == MJPHASE_PLAY) {
    if (command == MJCMD_FIND_MATCH) {
      mjMahjongGame->ShowHint();
    } else if (command == MJCMD_REMOVE_PAIR) {
      mjMahjongGame->RemoveHintedPair();
    } else if (command == MJCMD_UNDO) {
      mjMahjongGame->UndoMove();
    }
  }
  Room::OnMenuCommand(command, menu);
}

// Switches off the command for what is already set: with two players the two-player command is off
// and the one-player command on. In the maker both stay on, and the maker's own command is off.
void MahjongRoom::UpdateMenuItems() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!VASSERT(player && !player->IsEmpty())) return;
  const bool twoPlayers = player->GetGameSettings()->playersPerGame[MJ_GAME_INDEX] == 2;
  const bool maker = IsMaker();
  Room::EnableCommand(MJCMD_ONE_PLAYER, twoPlayers || maker);
  Room::EnableCommand(MJCMD_TWO_PLAYERS, !twoPlayers || maker);
  Room::EnableCommand(MJCMD_LAYOUT_MAKER, !maker);
}

void MahjongRoom::OnMakerCommand(int32_t command) {
  if (command == MJCMD_NEW_LAYOUT) {
    if (mjLayoutMaker->Rules().CountTiles() > 0 &&
        ShellMessageBox(GetShellString("SID_MAHJONG_LEAVINGWARNING").c_str(),
                        GetShellString("SID_MAHJONG_LAYOUTMAKER").c_str(), kMbYesNo) != kIdYes)
      return;
    mjLayoutMaker->ClearLayout();
  } else if (command == MJCMD_LOAD_LAYOUT) {
    OpenLayoutChooser();
  } else if (command == MJCMD_SAVE_LAYOUT) {
    mjLayoutMaker->SaveLayout();
  }
}

// In the maker the state's no-move flag means that there is nothing to lose: MakerStep clears it
// on entry and NameLayout sets it once a layout is named. Outside the maker the base class
// decides.
bool MahjongRoom::ConfirmLeave() {
  // Until a layout was named in this visit, leaving would lose the work.
  if (!mjLayoutMaker || !mjMahjongState || mjMahjongState->IsNoMoveYet())
    return PuzzleRoom::ConfirmLeave();
  return ShellMessageBox(GetShellString("SID_MAHJONG_LEAVINGWARNING").c_str(),
                         GetShellString("SID_MAHJONG_LEAVING").c_str(), kMbYesNo) == kIdYes;
}

// Also true before the first move, when a restart costs the player nothing. StartNewGame, the
// settings and the help text use it to leave out their questions and warnings.
bool MahjongRoom::IsGameOver() {
  return !mjMahjongState || mjMahjongState->IsNoMoveYet();
}

void MahjongRoom::StartNewGame(bool confirmed) {
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_MAHJONG_MAHJONGTILES").c_str(), kMbYesNo) != kIdYes)
    return;
  PuzzleRoom::StartNewGame(confirmed);
  if (mjMahjongGame) mjMahjongGame->RequestNewGame();
}

int32_t MahjongRoom::GetSaveStateSize() {
  return int32_t(MJ_STATE_BYTES);
}

void MahjongRoom::SaveState(uint8_t* buffer) {
  if (mjMahjongGame && buffer) mjMahjongGame->SaveGame(buffer);
}

void MahjongRoom::RestoreState(const uint8_t* buffer) {
  UpdateMenuItems();
  // With no game here the objects are rebuilt for the current game type. If that is the maker,
  // mjMahjongGame is still null afterwards and the buffer is not used.
  if (!mjMahjongGame) {
    DestroyGameObjects();
    CreateGameObjects();
  }
  DisposeHiddenDialogs();
  if (buffer && mjMahjongGame && !mjMahjongGame->RestoreGame(buffer, MJ_STATE_BYTES)) {
    // A saved game this game cannot play on (a damaged or hostile file) starts a new one.
    ShowMessage("SID_MAHJONG_BADSAVEDGAME");
    mjMahjongGame->RequestNewGame();
  }
}

// The game's host.

int32_t MahjongRoom::GetNumPlayersInGame() {
  // The result lies within 1 to MAHJONG_MAXPLAYERS, so it can bound loops over seats: a shell
  // count of 0 becomes 1, and a missing shell also gives 1.
  return shell ? std::clamp(shell->NumPlayersInGame(), 1, MAHJONG_MAXPLAYERS) : 1;
}

MJMahjongOptions MahjongRoom::GetOptions() {
  return ReadSignedInMahjongBlock().options;
}

void MahjongRoom::CueGameStep(int32_t ticks) {
  CueStep(ticks);
}

void MahjongRoom::Refresh() {
  if (mjMahjongDisplay) mjMahjongDisplay->Refresh();
}

void MahjongRoom::StopAnimations() {
  if (mjMahjongDisplay) mjMahjongDisplay->StopAnimations();
}

void MahjongRoom::AnimateRemoval(int32_t first, int32_t second) {
  if (script) script->SetNextState(1);
  if (mjMahjongDisplay) mjMahjongDisplay->AnimateRemoval(first, second, script);
}

void MahjongRoom::OpenLayoutChooser() {
  // A second request while the chooser exists is ignored, unlike the score and replay dialogs
  // below, which are replaced by a new one.
  if (chooser_) return;
  chooser_ = new LoadLayoutDialog();
  chooser_->CreateControls();
  chooser_->Center(0, 0);
  chooser_->Show();
}

void MahjongRoom::ShowScore(bool advance) {
  if (scoreDialog_) scoreDialog_->Dispose();
  scoreDialog_ = new MJMahjongScoreDialog(advance);
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

void MahjongRoom::ShowReplay() {
  if (replayDialog_) replayDialog_->Dispose();
  replayDialog_ = new MJMahjongReplayDialog();
  replayDialog_->CreateControls();
  replayDialog_->Center(0, 0);
  replayDialog_->Show();
}

// Returns a pointer into the room's own copy of the seat's block, not into the player's data. Each
// call reads the block again and overwrites the copy, so changes made through the pointer are lost
// unless SaveStatistics runs before the next call for that seat. Null for a seat without a player.
MJMahjongStatistics* MahjongRoom::GetStatistics(int32_t seat) {
  Player* player = SeatPlayer(seat);
  if (!player || seat >= MAHJONG_MAXPLAYERS) return nullptr;
  seatBlocks_[seat] = ReadMahjongBlock(player->GetGameData(MJ_GAME_INDEX));
  return &seatBlocks_[seat].statistics;
}

// Writes the counts from the copy that GetStatistics filled, so that call has to come first for
// the seat; otherwise the copy's earlier contents would replace the saved counts.
void MahjongRoom::SaveStatistics(int32_t seat) {
  Player* player = SeatPlayer(seat);
  if (!player || seat >= MAHJONG_MAXPLAYERS) return;
  // Only the counts change: the seat's own options stay as its file holds them.
  MJMahjongBlock block = ReadMahjongBlock(player->GetGameData(MJ_GAME_INDEX));
  block.statistics = seatBlocks_[seat].statistics;
  WriteMahjongBlock(block, player->GetGameData(MJ_GAME_INDEX));
  if (shell) shell->SavePlayer(player);
}

// The settings dialog's game page.

void MahjongRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                         SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  settings_ = dialog;
  const MJMahjongOptions options = GetOptions();
  const bool twoPlayers = !IsSolo();
  dialog->AddOptionGroupBox(MJOPTION_TIMER, GetShellString("SID_MAHJONG_TIMER").c_str(), 12, 78,
                            243, 100);
  dialog->AddOptionCheckBox(MJOPTION_TIMER, GetShellString("SID_MAHJONG_USETIMER").c_str(), 22, 93);
  std::string seconds[4];
  const char* labels[4];
  for (int32_t i = 0; i < 4; ++i) {
    seconds[i] =
        FormatShellText("SID_MAHJONG_SECONDS_FORMAT", {std::to_string(MJ_SECONDS_CHOICES[i])});
    labels[i] = seconds[i].c_str();
  }
  // The seconds' frame shares the timer box's sides and foot: its top line parts the clock's
  // length from the switch.
  dialog->AddOptionRadioGroup(MJOPTION_SECONDS, nullptr, 12, 110, 243, 4, labels, 150);
  dialog->AddOptionGroupBox(MJOPTION_GENERAL, GetShellString("SID_MAHJONG_GENERAL").c_str(), 12,
                            188, 243, 50);
  dialog->AddOptionCheckBox(MJOPTION_GENERAL, GetShellString("SID_MAHJONG_TILESFACEDOWN").c_str(),
                            22, 203);
  static const char* const kTileSets[] = {"SID_MAHJONG_CHINESE", "SID_MAHJONG_EGYPTIAN"};
  dialog->AddOptionRadioGroupFromIds(MJOPTION_TILE_SET,
                                     GetShellString("SID_MAHJONG_TILESET").c_str(), 266, 78, 243, 2,
                                     kTileSets, 380);
  settingsHelp_ = dialog->AddOptionHelpBox(MJOPTION_HELP, 12, 284, 497, 4, nullptr);
  if (options.timer || twoPlayers) dialog->CheckOption(MJOPTION_TIMER);
  // A stored length that matches no choice gives the index past the end, which the min below turns
  // into 3, the last button.
  const int32_t secondsIndex =
      int32_t(std::find(std::begin(MJ_SECONDS_CHOICES), std::end(MJ_SECONDS_CHOICES),
                        options.secondsPerTurn) -
              std::begin(MJ_SECONDS_CHOICES));
  dialog->SetOptionRadio(MJOPTION_SECONDS, std::min(secondsIndex, 3));
  if (options.tilesFaceDown) dialog->CheckOption(MJOPTION_GENERAL);
  dialog->SetOptionRadio(MJOPTION_TILE_SET, options.tileSet);
  // Two players always play against the clock.
  if (twoPlayers) dialog->DisableOptionCheckBox(MJOPTION_TIMER);
  if (!options.timer && !twoPlayers) dialog->DisableOptionRadios(MJOPTION_SECONDS);
}

void MahjongRoom::OnSettingsCheckBox(SettingsDialog* dialog, int32_t /*baseId*/, int32_t id) {
  if (!dialog || OptionOfControlId(id) != MJOPTION_TIMER) return;
  if (dialog->IsOptionChecked(MJOPTION_TIMER))
    dialog->EnableOptionRadios(MJOPTION_SECONDS);
  else
    dialog->DisableOptionRadios(MJOPTION_SECONDS);
}

MJMahjongOptions MahjongRoom::ReadSettingsControls(SettingsDialog* dialog) const {
  // Starting from the stored options keeps the fields that have no control on this page, such as
  // the layout's name.
  MJMahjongOptions options = ReadSignedInMahjongBlock().options;
  // In a two-player game the box stands checked and disabled: the player's own choice stays.
  if (shell && shell->NumPlayersInGame() < 2)
    options.timer = dialog->IsOptionChecked(MJOPTION_TIMER);
  // The clamp keeps the index within 0 to 3, so an answer of -1 would count as 0.
  options.secondsPerTurn =
      MJ_SECONDS_CHOICES[std::clamp(dialog->GetOptionRadio(MJOPTION_SECONDS), 0, 3)];
  options.tilesFaceDown = dialog->IsOptionChecked(MJOPTION_GENERAL);
  options.tileSet = dialog->GetOptionRadio(MJOPTION_TILE_SET) == 1 ? 1 : 0;
  return options;
}

// A restart is needed when the timer is switched on or off, or when its length changes while it
// stays on. With the timer off, a change of length does not count. Before the first move the
// answer is no, and ApplySettings requests a new deal by itself if the timer was switched.
bool MahjongRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  const MJMahjongOptions now = GetOptions();
  const MJMahjongOptions chosen = ReadSettingsControls(dialog);
  return now.timer != chosen.timer || (chosen.timer && now.secondsPerTurn != chosen.secondsPerTurn);
}

void MahjongRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  MJMahjongBlock block = ReadSignedInMahjongBlock();
  // Compared before the next line replaces the stored options; afterwards both sides would be
  // equal.
  const bool timerChanged = block.options.timer != ReadSettingsControls(dialog).timer;
  block.options = ReadSettingsControls(dialog);
  WriteSignedInMahjongBlock(block);
  // Before the first pair a timer switched on or off takes effect in a new deal at once.
  if (timerChanged && IsGameOver() && mjMahjongGame && mjMahjongGame->HasDealt()) {
    StartNewGame(true);
    return;
  }
  if (mjMahjongDisplay && mjMahjongGame && !mjMahjongGame->IsBusy()) mjMahjongDisplay->Refresh();
}

void MahjongRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  if (row < 0) return;
  const SettingsRolloverRow& hit = kRolloverRows[row];
  const bool twoPlayers = !IsSolo();
  // The row's own text gives way in two cases: the timer box with two players, where it cannot be
  // changed, and the seconds while the timer is off.
  const char* help = hit.help;
  if (hit.option == MJOPTION_TIMER && twoPlayers) help = "SID_MAHJONG_ROLLOVER1";
  if (hit.option == MJOPTION_SECONDS && !settings_->IsOptionChecked(MJOPTION_TIMER))
    help = "SID_MAHJONG_ROLLOVER7";
  std::string text = GetShellString(help);
  // These options can force a new game, so a warning is added to the help while a game is under
  // way; with two players the timer box is fixed and needs none.
  const bool restarts =
      (hit.option == MJOPTION_TIMER && !twoPlayers) || hit.option == MJOPTION_SECONDS;
  if (restarts && !IsGameOver()) {
    text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

void MahjongRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers go before the base class closes the dialog, so a rollover arriving afterwards
  // finds null and returns.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void MahjongRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (mjMahjongDisplay) mjMahjongDisplay->UpdatePanels();
}

void MahjongRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  // The count of the layout the player plays, as the game deals it (the classic one when the
  // player's is gone).
  MahjongLayout layout;
  // The name shown below comes from the loaded layout and not from the options, so it matches the
  // tile count even when the classic layout stands in.
  LoadLayout(GetLayoutFiles(), GetOptions().layoutName, GetShellString("SID_MAHJONG_CLASSIC"),
             layout);
  dialog->AddBulletItem(FormatShellText("SID_MAHJONG_GETTINGSTARTED1_FORMAT",
                                        {std::to_string(layout.places.size()), layout.name})
                            .c_str(),
                        0, 3);
  dialog->AddBulletItem(GetShellString("SID_MAHJONG_GETTINGSTARTED2").c_str(), 1, 3);
  dialog->AddBulletItem(GetShellString("SID_MAHJONG_GETTINGSTARTED3").c_str(), 2, 3);
  PuzzleRoom::FillGettingStarted(dialog);
}

int32_t MahjongRoom::GetCharacterX(int32_t seat) {
  // Any seat other than 1 gets the first place, so only entries 0 and 1 are read.
  return MJ_CHARACTER_PLACE[seat == 1 ? 1 : 0].x;
}

int32_t MahjongRoom::GetCharacterY(int32_t seat) {
  return MJ_CHARACTER_PLACE[seat == 1 ? 1 : 0].y;
}
