/*
 * Runs the gravity tile game as a room of the shell, from building its objects to storing its
 * options and statistics. The room is also the game's host: the game cues a step through it,
 * OnGameStep advances the game, and the game can ask for a removal or drop script that plays under
 * the room script before the steps go on. Undo, new games, saved games and the settings page all
 * work on one shared state. The state, game and display are reached through globals that are null
 * outside the span from CreateGameObjects to DestroyGameObjects, which is why the methods here
 * test them first.
 */
#include "games/mahjong/mjgravityroom.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/mjgravitydisplay.h"
#include "games/mahjong/mjgravityscripts.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

MJGravityRoom* mjGravityRoom = nullptr;
MJGravityState* mjGravityState = nullptr;
MJGravityGame* mjGravityGame = nullptr;
MJGravityDisplay* mjGravityDisplay = nullptr;

namespace {

// Ctrl+Z arrives as an ASCII control character: Z is the 26th letter, so its code is 26.
constexpr char kCtrlZ = 26;
constexpr int32_t kRadioButton = 3300202;
constexpr int32_t kRadioPriority = 3;
// The other mahjong games' commands, which this room offers.
constexpr int32_t kMemoryCommands[] = {3005019, 3005020};
constexpr int32_t kLayoutMakerCommand = 3005012;

// The help of the game page's controls, in the order they are tested.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {MJGOPTION_TYPE, 0, 'R', "SID_MAHJONG_ROLLOVER21"},
    {MJGOPTION_TYPE, 1, 'R', "SID_MAHJONG_ROLLOVER22"},
    {MJGOPTION_COLORS, 0, 'R', "SID_MAHJONG_ROLLOVER23"},
    {MJGOPTION_COLORS, 1, 'R', "SID_MAHJONG_ROLLOVER24"},
    {MJGOPTION_COLORS, 2, 'R', "SID_MAHJONG_ROLLOVER25"},
    {MJGOPTION_MINIMUM, 0, 'R', "SID_MAHJONG_ROLLOVER26"},
    {MJGOPTION_MINIMUM, 1, 'R', "SID_MAHJONG_ROLLOVER27"},
    {MJGOPTION_MINIMUM, 2, 'R', "SID_MAHJONG_ROLLOVER28"},
    {MJGOPTION_GENERAL, 0, 'C', "SID_MAHJONG_ROLLOVER29"},
    {MJGOPTION_TILE_SET, 0, 'R', "SID_MAHJONG_ROLLOVER30"},
    {MJGOPTION_TILE_SET, 1, 'R', "SID_MAHJONG_ROLLOVER31"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

// Points into the signed-in player's own data rather than at a copy, so writing through it changes
// the player. The result is null without a shell or a signed-in player, and both callers below
// test for that.
uint8_t* SignedInBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(MJG_GAME_INDEX) : nullptr;
}

// A row of radio buttons of one option, laid out across the page as the game's page has them.
void AddRadioRow(SettingsDialog* dialog, gexTab* page, int32_t option, int32_t x, int32_t y,
                 int32_t dx, const std::vector<std::string>& labels) {
  gexRadioButtonGroup* group = nullptr;
  // Each call gets the group the previous one returned, starting from null, so the whole row ends
  // up in one group and picking one button releases the others. With x 278 and dx 65, three
  // buttons stand at 278, 343 and 408.
  for (std::size_t i = 0; i < labels.size(); ++i)
    group = dialog->AddRadioButton(nullptr, group, OptionControlId(option, int32_t(i)),
                                   OptionRadioGroupId(option), kRadioButton, x + dx * int32_t(i), y,
                                   kRadioPriority, labels[i].c_str(), 31, 69, 66, -1, 20, 0);
  // An empty label list leaves the group null, and then nothing is added to the page.
  if (page && group) page->AddPageFeature(group);
}

}  // namespace

MJGravityBlock ReadSignedInGravityBlock() {
  const uint8_t* block = SignedInBlock();
  return block ? ReadGravityBlock(block) : MJGravityBlock{};
}

void WriteSignedInGravityBlock(const MJGravityBlock& value) {
  uint8_t* block = SignedInBlock();
  // With nobody signed in the value is dropped without a message; the next read gives the defaults
  // again.
  if (!block) return;
  WriteGravityBlock(value, block);
  // Writing the block only changes the player in memory. Saving the player is what makes the
  // change last.
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

void MJGravityRoom::OnGameStep() {
  if (mjGravityGame) mjGravityGame->Advance();
}

MJGravityRoom::MJGravityRoom() : MahjongRoomBase("SID_MAHJONG_GRAVITYTILES") {
  mjGravityRoom = this;
}

MJGravityRoom::~MJGravityRoom() {
  // The sequences end before the objects they show go.
  StopScript();
  DestroyGameObjects();
  // Cleared only while it still points here, so a room constructed before this one is destroyed
  // keeps its own registration.
  if (mjGravityRoom == this) mjGravityRoom = nullptr;
}

void MJGravityRoom::Init() {
  PuzzleRoom::Init();
  // The step script is started before the objects are made, because CreateGameObjects ends by
  // sending the room script to state 0 if there is one.
  StartStepScript();
  CreateGameObjects();
  // The seat stands named on its plate under the greeting, which holds the room's script until
  // Play.
  if (mjGravityDisplay) mjGravityDisplay->ShowCharacter();
  ShowGettingStarted(false, true);
}

void MJGravityRoom::CreateGameObjects() {
  if (shell) shell->SetWindowTitle(GetShellString("SID_MAHJONG_GRAVITYTILES").c_str());
  UpdateMenuItems();
  // State and game are made as a pair and only when both are missing, so a repeated call keeps a
  // running pair. The state gets a callback instead of a copy of the options: each time it asks,
  // the signed-in player's block is read afresh, so options stored by ApplySettings reach the next
  // deal without a new state.
  if (!mjGravityGame && !mjGravityState) {
    mjGravityState = new MJGravityState([] { return ReadSignedInGravityBlock().options; },
                                        [](int32_t n) { return ::RandomInt(n); });
    mjGravityGame = new MJGravityGame(*mjGravityState, *this);
    mjGravityGame->Init();
    mjGravityState->InitState();
  }
  if (!mjGravityDisplay) {
    mjGravityDisplay = new MJGravityDisplay();
    mjGravityDisplay->Setup();
  }
  // Whether or not the objects were just made, the room script goes back to state 0 and the game
  // to its new-game step, so play starts again from a deal.
  if (script) script->SetNextStateAndWait(0, 0);
  mjGravityState->SetGameStep(MJG_STEP_NEW_GAME);
}

// Takes the objects down in the reverse order of their making: the display first, then the game,
// which was built on a reference to the state, and the state last. Each pointer is set to null at
// once, so the tests elsewhere hold and a second call does nothing.
void MJGravityRoom::DestroyGameObjects() {
  delete mjGravityDisplay;
  mjGravityDisplay = nullptr;
  delete mjGravityGame;
  mjGravityGame = nullptr;
  delete mjGravityState;
  mjGravityState = nullptr;
}

void MJGravityRoom::UpdateRoomPicture() {
  // Tile set 0 takes the first room view. The other set, and also a room that has no state yet,
  // takes the view after it.
  SetPicture(MJG_VIEW_ROOM + (mjGravityState && mjGravityState->GetTileSet() == 0 ? 0 : 1));
}

void MJGravityRoom::HandleEvent(gexEvent* event) {
  Room::HandleEvent(event);
  // The base class has had its turn by now, so a key it claimed does not undo a move as well.
  if (!event || event->claimed || event->type != GEX_EVENT_KEY || !mjGravityState) return;
  // While a modal dialog is open, keys belong to it and the board must not change behind it.
  if (GEXshell && GEXshell->GetModalPlane()) return;
  // Two separate conditions: there has to be a move to take back, and the game has to be accepting
  // input.
  if (char(event->key) == kCtrlZ && mjGravityState->CanUndo() && mjGravityGame->AcceptsInput()) {
    mjGravityGame->Undo();
    event->claimed = 1;
  }
}

void MJGravityRoom::Doit() {
  Room::Doit();
  // Hidden dialogs are disposed of here, after the base class has finished its own pass.
  if (mjGravityDisplay) mjGravityDisplay->DisposeHiddenDialogs();
}

bool MJGravityRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(MJG_MENU_GAME, x, y, entries);
}

bool MJGravityRoom::OnMenuBarBuilt() {
  // The text is only what the menu shows. The key itself is recognised in HandleEvent.
  if (gexMenuItem* undo = FindMenuItem(MJG_CMD_UNDO, 0)) undo->SetShortcutText("Ctrl+Z");
  return PuzzleRoom::OnMenuBarBuilt();
}

void MJGravityRoom::OnMenuCommand(int32_t command, int32_t menu) {
  // The menu command passes the same two tests as the key. The base class is still given the
  // command afterwards, whether or not a move was undone.
  if (command == MJG_CMD_UNDO && mjGravityState && mjGravityState->CanUndo() &&
      mjGravityGame->AcceptsInput())
    mjGravityGame->Undo();
  Room::OnMenuCommand(command, menu);
}

// Offers the other mahjong games and greys out this game's own entry, since its room is already
// open. The calls name Room's version outright and so pass by the EnableCommand that this class
// overrides for the game.
void MJGravityRoom::UpdateMenuItems() {
  for (int32_t command : {MJCMD_ONE_PLAYER, MJCMD_TWO_PLAYERS, kMemoryCommands[0],
                          kMemoryCommands[1], kLayoutMakerCommand})
    Room::EnableCommand(command, true);
  Room::EnableCommand(MJG_CMD_GAMES_MENU, false);
}

void MJGravityRoom::RefreshDisplay() {
  // A refresh asked for from outside is skipped while the game is busy, so that tiles in
  // mid-movement are not redrawn from the board. The host's Refresh has no such test, because
  // there the game itself asks.
  if (mjGravityDisplay && mjGravityGame && !mjGravityGame->IsBusy()) mjGravityDisplay->Refresh();
}

// Means that there is nothing to lose rather than that a game has ended: a freshly dealt board
// counts as over until it is touched. StartNewGame and the settings methods rely on this to decide
// about questions and new deals.
bool MJGravityRoom::IsGameOver() {
  return !mjGravityState || mjGravityState->IsUntouched();
}

void MJGravityRoom::StartNewGame(bool confirmed) {
  // The question comes up only for a touched board and an unconfirmed call. Any answer but yes
  // leaves before the base class or the board has been changed.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_GRAVITY_GRAVITYTILES").c_str(), kMbYesNo) != kIdYes)
    return;
  PuzzleRoom::StartNewGame(confirmed);
  if (!mjGravityGame) return;
  // Running animations are stopped before the deal replaces the tiles they show.
  if (mjGravityDisplay) mjGravityDisplay->StopAnimations();
  mjGravityGame->StartGame();
  // The game type may have changed, and with it the table whose best score the tag shows.
  UpdateHighScoreTag(true);
}

void MJGravityRoom::SaveState(uint8_t* buffer) {
  // The buffer must have room for GetSaveStateSize() bytes. Without a game it is left as it was.
  if (mjGravityGame && buffer) mjGravityGame->SaveGame(buffer);
}

void MJGravityRoom::RestoreState(const uint8_t* buffer) {
  UpdateMenuItems();
  if (!mjGravityGame) {
    // Leftovers go first, because CreateGameObjects makes the state and game only when both are
    // null.
    DestroyGameObjects();
    CreateGameObjects();
  }
  if (buffer && mjGravityGame && !mjGravityGame->RestoreGame(buffer, MJ_GRAVITY_SAVE_BYTES)) {
    // A saved game no game could have made (a damaged or hostile file): the game in play stays.
    ShellMessageBox(GetShellString("SID_SHELL_RESTORECHANGESIZE").c_str(),
                    GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
  }
}

int32_t MJGravityRoom::GetCharacterX(int32_t /*seat*/) {
  return 672;
}

int32_t MJGravityRoom::GetCharacterY(int32_t /*seat*/) {
  return 204;
}

void MJGravityRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddBulletItem(GetShellString("SID_GRAVITY_GETTINGSTARTED5").c_str(), 0, 6);
  dialog->AddBulletItem(GetShellString("SID_GRAVITY_GETTINGSTARTED6").c_str(), 1, 4);
  PuzzleRoom::FillGettingStarted(dialog);
}

void MJGravityRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  RefreshDisplay();
}

// The host.

void MJGravityRoom::CueGameStep() {
  CueStep(0);
}

// Takes ownership of the script it is given: without a room script to carry it, the script is
// deleted here, so the caller must not use it afterwards.
void MJGravityRoom::RunStepScript(gexScript* stepScript) {
  if (!script) {
    delete stepScript;
    return;
  }
  // State 1 is set before the sub-script goes on, so the room script continues there once the
  // sub-script ends; EndStepScript names the same state. Any wait left over is cancelled, and a
  // former sub-script is detached before the new one takes its place.
  script->SetNextState(1);
  script->CancelWait();
  script->SetScript(nullptr);
  script->SetScript(stepScript);
}

void MJGravityRoom::RunRemoveTilesScript() {
  RunStepScript(new MJGravityRemoveTilesScript());
}

void MJGravityRoom::RunDropDraggedTileScript() {
  RunStepScript(new MJGravityDropDraggedTileScript());
}

void MJGravityRoom::Refresh() {
  if (mjGravityDisplay) mjGravityDisplay->Refresh();
}

void MJGravityRoom::StopAnimations() {
  if (mjGravityDisplay) mjGravityDisplay->StopAnimations();
}

void MJGravityRoom::ShowFinalScore() {
  if (mjGravityDisplay) mjGravityDisplay->ShowFinalScore();
}

void MJGravityRoom::ShowReplayDialog() {
  if (mjGravityDisplay) mjGravityDisplay->ShowReplayDialog();
}

bool MJGravityRoom::HasHighScores() {
  RoomInterface* face = shell ? shell->GetRoomInterface(MJG_GAME_INDEX) : nullptr;
  return face && face->HasHighScores();
}

void MJGravityRoom::ShowHighScores() {
  SetHighScoreAttractMode(true, 0);
}

// Hands out a pointer into statsBlock_, a copy filled anew from the player's block on each call.
// Changes made through it reach the player only by SaveStatistics; another GetStatistics before
// that overwrites them, even when it asks for the other game type.
MJGravityStatistics* MJGravityRoom::GetStatistics(bool royale) {
  statsBlock_ = ReadSignedInGravityBlock();
  return royale ? &statsBlock_.royale : &statsBlock_.regular;
}

void MJGravityRoom::SaveStatistics() {
  if (shell) shell->UpdateHighScores();
  // Only the counts change: the options stay as the player's file holds them.
  MJGravityBlock block = ReadSignedInGravityBlock();
  // Both sets of counts are written from statsBlock_, so GetStatistics has to come first.
  // Otherwise the stored counts would be replaced by whatever the copy last held.
  block.regular = statsBlock_.regular;
  block.royale = statsBlock_.royale;
  WriteSignedInGravityBlock(block);
}

// The settings dialog's game page.

void MJGravityRoom::CreateSettingsControls(gexTab* gamePage, gexTab* /*playersPage*/,
                                           SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Dialog and help box are remembered for UpdateSettingsRollover, which is not given the dialog,
  // and are forgotten in CloseSettingsDialog.
  settings_ = dialog;
  const MJGravityOptions options = ReadSignedInGravityBlock().options;
  dialog->AddOptionGroupBox(MJGOPTION_TYPE, GetShellString("SID_GRAVITY_GAMETYPE").c_str(), 12, 74,
                            243, 83);
  gexRadioButtonGroup* type = nullptr;
  const char* const kTypes[] = {"SID_GRAVITY_TYPEREGULAR", "SID_GRAVITY_TYPEROYALE"};
  // The two types stand one above the other, at y 89 and 119, so AddRadioRow, which only steps
  // sideways, does not fit here.
  for (int32_t i = 0; i < 2; ++i)
    type = dialog->AddRadioButton(nullptr, type, OptionControlId(MJGOPTION_TYPE, i),
                                  OptionRadioGroupId(MJGOPTION_TYPE), kRadioButton, 24, 89 + 30 * i,
                                  kRadioPriority, GetShellString(kTypes[i]).c_str(), 31, 69, 66, -1,
                                  20, 0);
  if (gamePage && type) gamePage->AddPageFeature(type);
  dialog->AddOptionGroupBox(MJGOPTION_COLORS, GetShellString("SID_GRAVITY_NUMBEROFCOLORS").c_str(),
                            266, 74, 243, 43);
  AddRadioRow(dialog, gamePage, MJGOPTION_COLORS, 278, 89, 65, {"3", "4", "5"});
  dialog->AddOptionGroupBox(MJGOPTION_MINIMUM, GetShellString("SID_GRAVITY_MINIMUMTILES").c_str(),
                            266, 134, 243, 43);
  AddRadioRow(dialog, gamePage, MJGOPTION_MINIMUM, 280, 149, 65, {"2", "3", "4"});
  dialog->AddOptionGroupBox(MJGOPTION_TILE_SET, GetShellString("SID_GRAVITY_TILESETS").c_str(), 12,
                            169, 243, 43);
  AddRadioRow(dialog, gamePage, MJGOPTION_TILE_SET, 26, 184, 95,
              {GetShellString("SID_GRAVITY_TILESET_MEDIEVAL"),
               GetShellString("SID_GRAVITY_TILESET_SOUTHWEST")});
  dialog->AddOptionGroupBox(MJGOPTION_GENERAL, GetShellString("SID_GENERIC_GAMEOPTIONS").c_str(),
                            266, 192, 243, 46);
  dialog->AddOptionCheckBox(MJGOPTION_GENERAL, GetShellString("SID_GRAVITY_MOVEABLETILES").c_str(),
                            277, 205);
  settingsHelp_ = dialog->AddOptionHelpBox(MJGOPTION_HELP, 12, 284, 497, 4, nullptr);

  // Radio buttons count from 0, so the options are shifted by their smallest value: 4 colours and
  // a minimum of 3 both select button 1. ReadSettingsControls adds the same amounts back, and the
  // two must be changed together.
  dialog->SetOptionRadio(MJGOPTION_TYPE, options.royale ? 1 : 0);
  dialog->SetOptionRadio(MJGOPTION_COLORS, options.numColors - 3);
  dialog->SetOptionRadio(MJGOPTION_MINIMUM, options.minimumTiles - 2);
  dialog->SetOptionRadio(MJGOPTION_TILE_SET, options.tileSet);
  if (options.moveableTiles) dialog->CheckOption(MJGOPTION_GENERAL);
  EnableRegularOptions(dialog, !options.royale);
}

// Only the options that are fixed in a Royale game are switched; the tile set stays open for both
// types. ReadSettingsControls reads the disabled controls all the same, so their settings are
// stored along with the rest.
void MJGravityRoom::EnableRegularOptions(SettingsDialog* dialog, bool enabled) {
  if (enabled) {
    dialog->EnableOptionCheckBox(MJGOPTION_GENERAL);
    dialog->EnableOptionRadios(MJGOPTION_COLORS);
    dialog->EnableOptionRadios(MJGOPTION_MINIMUM);
  } else {
    dialog->DisableOptionCheckBox(MJGOPTION_GENERAL);
    dialog->DisableOptionRadios(MJGOPTION_COLORS);
    dialog->DisableOptionRadios(MJGOPTION_MINIMUM);
  }
}

void MJGravityRoom::OnSettingsButton(SettingsDialog* dialog, int32_t /*baseId*/, int32_t id) {
  if (!dialog) return;
  // Picking a type only changes which controls are open. Nothing is stored until ApplySettings.
  if (id == OptionControlId(MJGOPTION_TYPE, 0) || id == OptionControlId(MJGOPTION_TYPE, 1))
    EnableRegularOptions(dialog, id == OptionControlId(MJGOPTION_TYPE, 0));
}

// Turns button positions back into options. The clamps keep colours within 3 to 5 and the minimum
// within 2 to 4 whatever index comes back: an index of -1 would give 3 and 2. For type and tile
// set, anything but button 1 means the first choice. The dialog must not be null.
MJGravityOptions MJGravityRoom::ReadSettingsControls(SettingsDialog* dialog) const {
  MJGravityOptions options;
  options.numColors = std::clamp(dialog->GetOptionRadio(MJGOPTION_COLORS), 0, 2) + 3;
  options.moveableTiles = dialog->IsOptionChecked(MJGOPTION_GENERAL);
  options.minimumTiles = std::clamp(dialog->GetOptionRadio(MJGOPTION_MINIMUM), 0, 2) + 2;
  options.royale = dialog->GetOptionRadio(MJGOPTION_TYPE) == 1;
  options.tileSet = dialog->GetOptionRadio(MJGOPTION_TILE_SET) == 1 ? 1 : 0;
  return options;
}

bool MJGravityRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  // An untouched board answers no whatever was chosen, which ApplySettings has to work around.
  if (!dialog || IsGameOver()) return false;
  const MJGravityOptions now = ReadSignedInGravityBlock().options;
  const MJGravityOptions chosen = ReadSettingsControls(dialog);
  return now.numColors != chosen.numColors || now.minimumTiles != chosen.minimumTiles ||
         now.moveableTiles != chosen.moveableTiles || now.tileSet != chosen.tileSet ||
         now.royale != chosen.royale;
}

void MJGravityRoom::ApplySettings(SettingsDialog* dialog, int32_t baseId) {
  if (!dialog) return;
  bool dealAgain = false;
  if (IsGameOver() && mjGravityState) {
    // Before the first move any change deals a new board with it at once, without a question.
    mjGravityState->SetUntouched(false);
    // SettingsNeedNewGame would answer no on an untouched board, so the flag is off just for this
    // call. It must also run before the block is written below, since it compares the dialog with
    // the stored options.
    dealAgain = SettingsNeedNewGame(dialog, baseId);
    mjGravityState->SetUntouched(true);
  }
  // The block is read whole and only its options replaced, so the statistics in it survive the
  // write.
  MJGravityBlock block = ReadSignedInGravityBlock();
  block.options = ReadSettingsControls(dialog);
  WriteSignedInGravityBlock(block);
  // The deal comes after the write, because the state reads its options from the player's block.
  // With a game in progress, the options are only stored here and the display refreshed.
  if (dealAgain && IsGameOver()) {
    StartNewGame(true);
  } else if (mjGravityDisplay && mjGravityGame && !mjGravityGame->IsBusy()) {
    mjGravityDisplay->Refresh();
  }
}

void MJGravityRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // A negative row stands for no entry of the table and must not be used as an index.
  if (row < 0) return;
  // Every option of the page restarts a game in progress.
  settings_->SetOptionHelp(settingsHelp_, kRolloverRows[row].help, !IsGameOver());
}

void MJGravityRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers are cleared before the base class closes the dialog, so a later rollover call
  // finds nothing to write to.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}
