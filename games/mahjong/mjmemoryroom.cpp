/*
 * Connects the memory game to the shell: it creates and deletes the state, controller and display,
 * drives them through the room script and answers the state's questions about seats and options.
 * CueGameStep leads by way of the script to OnGameStep and so to Advance, which may put a step
 * script in the room script's place through RunStepScript. Options live in the signed-in player's
 * block and are read afresh on each request, so a change counts as soon as WriteSettings returns.
 * Saving and restoring pass through to the controller, and a refused block leads to a new game.
 */
#include "games/mahjong/mjmemoryroom.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mjclassicmaker.h"
#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/mjmemorydisplay.h"
#include "games/mahjong/mjmemorygame.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/timer.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

MJMemoryRoom* mjMemoryRoom = nullptr;
MJMemoryState* mjMemoryState = nullptr;
MJMemoryGame* mjMemoryGame = nullptr;
MJMemoryDisplay* mjMemoryDisplay = nullptr;

namespace {

constexpr int32_t kRoomPicture = 3005200;  // plus the tile set

// The help of the game page's controls, in the order they are tested; the peek box's text
// depends on the number of players and is chosen apart.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {MJMOPTION_PEEK, 0, 'C', "SID_MAHJONG_ROLLOVER12"},
    {MJMOPTION_TILE_SET, 0, 'R', "SID_MAHJONG_ROLLOVER13"},
    {MJMOPTION_TILE_SET, 1, 'R', "SID_MAHJONG_ROLLOVER14"},
    {MJMOPTION_PAIRS, 0, 'R', "SID_MAHJONG_ROLLOVER15"},
    {MJMOPTION_PAIRS, 1, 'R', "SID_MAHJONG_ROLLOVER16"},
    {MJMOPTION_PAIRS, 2, 'R', "SID_MAHJONG_ROLLOVER17"},
    {MJMOPTION_GRID, 0, 'R', "SID_MAHJONG_ROLLOVER18"},
    {MJMOPTION_GRID, 1, 'R', "SID_MAHJONG_ROLLOVER19"},
    {MJMOPTION_GRID, 2, 'R', "SID_MAHJONG_ROLLOVER20"},
};
// Taken from the table, so a new row is counted by itself; the nine rows above give 9.
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

uint32_t Milliseconds() {
  return pApp && pApp->poTimer ? pApp->poTimer->GetMilliseconds() : ReadMonotonicMilliseconds();
}

// Null when nobody is signed in; both callers test for it.
uint8_t* SignedInBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(MJM_GAME_INDEX) : nullptr;
}

// The grid the page's controls choose.
int32_t ChosenGrid(SettingsDialog* dialog) {
  // The clamp keeps the result a valid index of the grid tables, so a radio answer of -1 counts as
  // grid 0.
  return std::clamp(dialog->GetOptionRadio(MJMOPTION_GRID), 0, 2);
}

}  // namespace

void MJMemoryRoom::OnGameStep() {
  if (mjMemoryGame) mjMemoryGame->Advance();
}

MJMemoryRoom::MJMemoryRoom() : MahjongRoomBase("SID_MAHJONG_MEMORYTILES") {
  mjMemoryRoom = this;
}

MJMemoryRoom::~MJMemoryRoom() {
  // The step scripts end before the objects they show go.
  StopScript();
  DestroyGameObjects();
  // Cleared only while it still names this room, so a room built before this one goes keeps its
  // pointer.
  if (mjMemoryRoom == this) mjMemoryRoom = nullptr;
}

void MJMemoryRoom::Init() {
  PuzzleRoom::Init();
  // The script has to exist before the objects, since CreateGameObjects starts a game and that
  // cues the first step through it.
  StartStepScript();
  CreateGameObjects();
  ShowGettingStarted(false, true);
}

// Builds only what is missing, then starts a new game in any case. NewGame comes last because it
// works on the state, the display and the room together.
void MJMemoryRoom::CreateGameObjects() {
  if (shell) shell->SetWindowTitle(GetShellString("SID_MAHJONG_MEMORYTILES").c_str());
  UpdateMenuItems();
  if (!mjMemoryGame) {
    mjMemoryGame = new MJMemoryGame();
    mjMemoryGame->Init();
  }
  if (!mjMemoryState) {
    mjMemoryState = new MJMemoryState(*this);
    mjMemoryState->InitState();
  }
  if (!mjMemoryDisplay) {
    mjMemoryDisplay = new MJMemoryDisplay();
    mjMemoryDisplay->Setup();
  }
  mjMemoryGame->NewGame();
  if (script) script->SetNextStateAndWait(0, 0);
}

void MJMemoryRoom::DestroyGameObjects() {
  // The display goes first because it is drawn from the state. The cleared pointers let
  // CreateGameObjects build everything again.
  delete mjMemoryDisplay;
  mjMemoryDisplay = nullptr;
  delete mjMemoryGame;
  mjMemoryGame = nullptr;
  delete mjMemoryState;
  mjMemoryState = nullptr;
}

void MJMemoryRoom::UpdateRoomPicture() {
  // Tile set 1 gives picture 3005201, any other value 3005200.
  SetPicture(kRoomPicture + (GetOptions().tileSet == 1 ? 1 : 0));
}

void MJMemoryRoom::CueGameStep(int32_t ticks) {
  CueStep(ticks);
}

void MJMemoryRoom::RunStepScript(gexScript* sub) {
  // The room takes over sub in either case: without a room script to hold it, it is deleted here.
  if (!script) {
    delete sub;
    return;
  }
  // When EndStepScript drops sub, the room script goes on at state 1. Its pending wait is
  // cancelled so that an earlier cue cannot run a step while sub is still at work.
  script->SetNextState(1);
  script->CancelWait();
  script->SetScript(sub);
}

void MJMemoryRoom::StopStepScript() {
  if (!script) return;
  // Unlike EndStepScript this starts no step afterwards; the game stands still until CueGameStep
  // is called.
  script->SetScript(nullptr);
  script->CancelWait();
}

MJMemorySettings MJMemoryRoom::ReadSettings() {
  const uint8_t* block = SignedInBlock();
  // Without a signed-in player the defaults are returned and WriteSettings stores nothing, so
  // choices made then do not last.
  return block ? ReadMemorySettings(block) : MJMemorySettings{};
}

void MJMemoryRoom::WriteSettings(const MJMemorySettings& settings) {
  uint8_t* block = SignedInBlock();
  if (!block) return;
  WriteMemorySettings(settings, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

void MJMemoryRoom::Doit() {
  BlinkPlaques();
  Room::Doit();
}

void MJMemoryRoom::BlinkPlaques() {
  if (GetNumPlayersInGame() < 2 || !mjMemoryDisplay || !mjMemoryState) return;
  const uint32_t now = Milliseconds();
  const int32_t current = mjMemoryState->GetCurrentPlayer();
  // At least 1, so a flash interval of 0 or less cannot become a huge unsigned number or a zero
  // interval.
  const uint32_t interval = uint32_t(std::max(1, shell ? shell->GetFlashInterval() : 500));
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat) {
    MJMemoryPlayerDisplay* panel = mjMemoryDisplay->GetPlayerDisplay(seat);
    if (!panel) continue;
    if (seat != current) {
      panel->ShowPlaque(MJM_PLAQUE_AT_REST);
      continue;
    }
    // Only the seat on turn reaches the clock, so the plaque changes at most once a pass. The
    // unsigned difference survives the timer's wrap: from 4294967000 to 204 it is 500.
    if (now - lastBlink_ >= interval) {
      blinkOn_ = !blinkOn_;
      lastBlink_ = now;
    }
    panel->ShowPlaque(blinkOn_ ? MJM_PLAQUE_LIT : MJM_PLAQUE_AT_REST);
  }
}

void MJMemoryRoom::UpdateMenuItems() {
  for (int32_t command : {MJCMD_ONE_PLAYER, MJCMD_TWO_PLAYERS, MJMCMD_ONE_PLAYER,
                          MJMCMD_TWO_PLAYERS, MJMCMD_GRAVITY, MJCMD_LAYOUT_MAKER})
    EnableCommand(command, true);
  // All commands are enabled first, then the one for the present number of players is switched
  // off, as that game is already running.
  EnableCommand(IsSolo() ? MJMCMD_ONE_PLAYER : MJMCMD_TWO_PLAYERS, false);
}

bool MJMemoryRoom::IsGameOver() {
  // Asks whether a new deal would lose anything, not whether the last pair is gone. The restart
  // question and the settings dialog both rely on this meaning.
  return !mjMemoryState || mjMemoryState->IsUntouched();
}

void MJMemoryRoom::StartNewGame(bool confirmed) {
  // The question comes up only for an unconfirmed restart of a game under way, and any answer but
  // yes keeps that game.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_MEMORY_MEMORYTILES").c_str(), kMbYesNo) != kIdYes)
    return;
  if (mjMemoryGame) mjMemoryGame->NewGame();
}

int32_t MJMemoryRoom::GetSaveStateSize() {
  // The caller's buffer must hold this many bytes, since SaveGame is given no length.
  return int32_t(MJ_MEMORY_BLOCK_BYTES);
}

void MJMemoryRoom::SaveState(uint8_t* buffer) {
  if (mjMemoryGame && buffer) mjMemoryGame->SaveGame(buffer);
}

void MJMemoryRoom::RestoreState(const uint8_t* buffer) {
  UpdateMenuItems();
  // Creating the objects also starts a new game, which the saved one then replaces; with a null
  // buffer the new game stays.
  if (!mjMemoryGame) {
    DestroyGameObjects();
    CreateGameObjects();
  }
  if (buffer && mjMemoryGame && !mjMemoryGame->RestoreGame(buffer)) {
    // A saved game this game cannot play on (a damaged or hostile file) starts a new one.
    ShellMessageBox(GetShellString("SID_MEMORY_BADSAVEDGAME").c_str(),
                    GetShellString("SID_MEMORY_MEMORYTILES").c_str(), kMbOk);
    mjMemoryGame->NewGame();
  }
}

Character* MJMemoryRoom::GetActiveCharacter() {
  if (GetNumPlayersInGame() < 2 || !mjMemoryState || !shell) return nullptr;
  const int32_t step = mjMemoryState->GetGameStep();
  const int32_t current = mjMemoryState->GetCurrentPlayer();
  // The range test leans on the order of the step values: a step placed between these two counts
  // as part of a turn.
  if (step < MJM_STEP_WAIT_FLIP || step > MJM_STEP_REMOVE_MATCH || current < 0 || current > 1)
    return nullptr;
  return shell->GetCharacter(current);
}

int32_t MJMemoryRoom::GetCharacterX(int32_t seat) {
  return MemoryCharacterPosition(seat).x;
}

int32_t MJMemoryRoom::GetCharacterY(int32_t seat) {
  return MemoryCharacterPosition(seat).y;
}

// The game's host.

int32_t MJMemoryRoom::GetNumPlayersInGame() {
  return shell ? std::clamp(shell->NumPlayersInGame(), 1, MAHJONG_MAXPLAYERS) : 1;
}

bool MJMemoryRoom::IsSeatOccupied(int32_t seat) {
  // The range tests come before the seat is used. In a one-player game seat 1 counts as free even
  // if the shell has a player there.
  return shell && shell->players && seat >= 0 && seat < shell->numSeats &&
         seat < GetNumPlayersInGame() && !shell->IsPlayerEmpty(seat);
}

MJMemoryOptions MJMemoryRoom::GetOptions() {
  return ReadSettings().options;
}

// The settings dialog's game page.

void MJMemoryRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                          SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  settings_ = dialog;
  const MJMemoryOptions options = GetOptions();
  dialog->AddOptionGroupBox(MJMOPTION_PEEK, GetShellString("SID_GENERIC_GAMEOPTIONS").c_str(), 12,
                            78, 243, 43);
  dialog->AddOptionCheckBox(MJMOPTION_PEEK, GetShellString("SID_MEMORY_PEEK").c_str(), 23, 93);
  static const char* const kTileSets[] = {"SID_MEMORY_CHINESE", "SID_MEMORY_EGYPTIAN"};
  dialog->AddOptionRadioGroupFromIds(MJMOPTION_TILE_SET,
                                     GetShellString("SID_MEMORY_TILESET").c_str(), 266, 78, 243, 2,
                                     kTileSets, 380);
  if (!IsSolo()) {
    std::string pairs[3];
    const char* labels[3];
    for (int32_t i = 0; i < 3; ++i) {
      // labels holds bare pointers into pairs, so each string is finished before its pointer is
      // taken, and pairs must live until the group is added.
      pairs[i] = std::to_string(MJ_MEMORY_PAIRS_CHOICES[i]);
      labels[i] = pairs[i].c_str();
    }
    dialog->AddOptionRadioGroup(MJMOPTION_PAIRS, GetShellString("SID_MEMORY_PAIRSTOWIN").c_str(),
                                266, 130, 243, 3, labels, -1);
  }
  static const char* const kGrids[] = {"4x4", "6x4", "6x6"};
  dialog->AddOptionRadioGroup(MJMOPTION_GRID, GetShellString("SID_MEMORY_GRIDSIZE").c_str(), 12,
                              130, 243, 3, kGrids, -1);
  settingsHelp_ = dialog->AddOptionHelpBox(MJMOPTION_HELP, 12, 284, 497, 4, nullptr);
  if (options.peek) dialog->CheckOption(MJMOPTION_PEEK);
  dialog->SetOptionRadio(MJMOPTION_TILE_SET, options.tileSet);
  // Turns the number into a radio index: 20 gives 0, 40 gives 1 and 60 gives 2. This holds only
  // while the choices are multiples of 20 in that order.
  if (!IsSolo()) dialog->SetOptionRadio(MJMOPTION_PAIRS, options.pairsToWin / 20 - 1);
  dialog->SetOptionRadio(MJMOPTION_GRID, MemoryGridKind(options.columns, options.rows));
}

bool MJMemoryRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  const MJMemoryOptions options = GetOptions();
  // The tile set is not compared, since it changes only the pictures and the game can go on.
  if (dialog->IsOptionChecked(MJMOPTION_PEEK) != options.peek) return true;
  if (!IsSolo() &&
      MJ_MEMORY_PAIRS_CHOICES[std::clamp(dialog->GetOptionRadio(MJMOPTION_PAIRS), 0, 2)] !=
          options.pairsToWin)
    return true;
  return ChosenGrid(dialog) != MemoryGridKind(options.columns, options.rows);
}

void MJMemoryRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  MJMemorySettings settings = ReadSettings();
  MJMemoryOptions& options = settings.options;
  // A copy, while options refers into settings: the lines below change settings and leave this as
  // it was.
  const MJMemoryOptions before = options;
  options.peek = dialog->IsOptionChecked(MJMOPTION_PEEK);
  if (!IsSolo())
    options.pairsToWin =
        MJ_MEMORY_PAIRS_CHOICES[std::clamp(dialog->GetOptionRadio(MJMOPTION_PAIRS), 0, 2)];
  const int32_t grid = ChosenGrid(dialog);
  options.columns = MJM_GRID_COLUMNS[grid];
  options.rows = MJM_GRID_ROWS[grid];
  options.tileSet = dialog->GetOptionRadio(MJMOPTION_TILE_SET) == 1 ? 1 : 0;
  const bool changed = options.peek != before.peek || options.columns != before.columns ||
                       options.rows != before.rows;
  // Stored before anything is redrawn or dealt, because the room picture and a new game read the
  // options back from the block.
  WriteSettings(settings);
  if (mjMemoryDisplay) mjMemoryDisplay->Refresh(true);
  if (changed && IsGameOver()) {
    StartNewGame(true);
    return;
  }
  // While a step script runs, the tiles are left alone, as a full refresh would hand out their
  // actors anew in the middle of an animation. The panels were refreshed above.
  if (mjMemoryDisplay && mjMemoryGame && !mjMemoryGame->IsBusy()) mjMemoryDisplay->Refresh(false);
}

void MJMemoryRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  if (row < 0) return;
  const SettingsRolloverRow& hit = kRolloverRows[row];
  const char* help =
      hit.option == MJMOPTION_PEEK && !IsSolo() ? "SID_MAHJONG_ROLLOVER11" : hit.help;
  std::string text = GetShellString(help);
  // The restart warning is added for the same options that SettingsNeedNewGame compares, and only
  // while a game is under way.
  if (hit.option != MJMOPTION_TILE_SET && !IsGameOver()) {
    text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

void MJMemoryRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers are dropped before the base class closes the dialog, so UpdateSettingsRollover
  // finds nothing to write to afterwards.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void MJMemoryRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (GetNumPlayersInGame() < 2 || !mjMemoryDisplay) return;
  // Only seat 1's panel is written anew, and only in a two-player game.
  if (MJMemoryPlayerDisplay* panel = mjMemoryDisplay->GetPlayerDisplay(1)) panel->UpdateText();
}

void MJMemoryRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddBulletItem(GetShellString("SID_MEMORY_GETTINGSTARTED4").c_str(), 0, 5);
  PuzzleRoom::FillGettingStarted(dialog);
}
