/*
 * Connects Flindle to the shell, answering its calls for a room, player limits, saved data, menus
 * and a statistics page. A game is requested either from the select dialog or from the Flindle
 * menu, and both paths end in the shell's StartGame with a variation of 1 or 2, which is also the
 * number of players. The dialog and the interface point at each other, so the dialog clears the
 * interface's pointer as it closes.
 */
#include "games/flindle/flindleroominterface.h"

#include <cstring>

#include "games/flindle/flindlegame.h"
#include "games/flindle/flindleroom.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

constexpr int32_t kFlindleSubmenu = 3014001;
constexpr int32_t kCommandOnePlayer = 3014002;
constexpr int32_t kCommandTwoPlayers = 3014003;
constexpr int32_t kFlindleMenu = 3014004;
// The menu bar's title of a game's own menu.
constexpr int32_t kGameMenuTitleView = 3300003;
constexpr int32_t kStatisticsRowWidth = 170;

const MenuItemDefinition kGamesMenuEntry[] = {
    {FLINDLE_GAME_NUMBER, "SID_FLINDO_FLINDLE", kFlindleSubmenu, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuItemDefinition kMenuItems[] = {
    {FLINDLE_GAME_NUMBER, "SID_FLINDO_FLINDLE", kFlindleSubmenu, 0},
    {kCommandOnePlayer, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {kCommandTwoPlayers, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {FLINDLE_COMMAND_PAUSE, "SID_SHELL_MENU_PAUSE", -1, 27},
    {3014008, "SID_FLINDO_MENU_KEYBOARD1", -1, 0},
    {3014009, "SID_FLINDO_MENU_KEYBOARD2", -1, 0},
    {3014010, "SID_FLINDO_MENU_MOUSE", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Each menu lists its items by the ids used in kMenuItems. A -1 ends each list, and an entry with
// id -1 ends the table, so new entries go before it.
const MenuDefinition kMenus[] = {
    {kFlindleMenu, {FLINDLE_COMMAND_PAUSE, -1}},
    {kFlindleSubmenu, {kCommandOnePlayer, kCommandTwoPlayers, -1}},
    {3014006, {3014008, 3014009, 3014010, -1}},
    {3014007, {3014008, 3014009, 3014010, -1}},
    {-1, {-1}},
};

// One line of the statistics page: a string id and the field it shows, held as a member pointer.
// Filling and clearing the page both walk this table, so a row added here reaches both.
struct StatisticsRow {
  const char* label;
  int32_t FlindlePlayerData::*value;
};
constexpr StatisticsRow kStatisticsRows[] = {
    {"SID_FLINDO_SOLOGAMES_COLON", &FlindlePlayerData::soloGames},
    {"SID_FLINDO_HIGHESTLEVEL_COLON", &FlindlePlayerData::highestLevel},
    {"SID_FLINDO_2PLAYERGAMES_COLON", &FlindlePlayerData::twoPlayerGames},
    {"SID_FLINDO_2PLAYERHIGHSCORE_COLON", &FlindlePlayerData::twoPlayerWins},
};

}  // namespace

void FlindleGameSelectDialog::CreateControls() {
  CreateTwoChoices("Flindle", "1 Player", "2 Players");
}

void FlindleGameSelectDialog::OnButton(int32_t id) {
  if (id < BUTTON_OK) return;
  // The choice and the owner are copied out first, because this object must not be read once
  // Dispose has run.
  const int32_t choice = GetChoice();
  FlindleRoomInterface* owner = owner_;
  Dispose();
  // Without this the next SelectVariation would show the disposed dialog instead of building a new
  // one.
  if (owner) owner->ForgetSelectDialog();
  // A choice other than 2 counts as one player. Ids above BUTTON_OK close the dialog without
  // starting a game.
  if (id == BUTTON_OK && shell) shell->StartGame(FLINDLE_GAME_INDEX, choice == 2 ? 2 : 1);
}

// The caller receives the new room; no pointer to it is kept here.
Room* FlindleRoomInterface::CreateRoom() {
  return new FlindleRoom();
}

std::string FlindleRoomInterface::GetGameName() {
  return GetShellString("SID_FLINDO_FLINDLE");
}

bool FlindleRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!counts) return false;
  // A variation of -1 asks about the game in progress, or about one player when there is no shell.
  if (variation == -1) variation = shell ? shell->NumPlayersInGame() : 1;
  // Other values are asserted on and then clamped: 0 becomes 1 and 5 becomes 2.
  if (!VASSERT(variation >= 1 && variation <= 2)) variation = variation < 1 ? 1 : 2;
  *counts = {variation, variation, variation, variation, variation, 0, 0};
  return true;
}

int32_t FlindleRoomInterface::GetGameDataSize() {
  return FLINDLE_PLAYER_DATA_BYTES;
}

bool FlindleRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteFlindlePlayerData(FlindlePlayerData(), block);
  return true;
}

bool FlindleRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = GetSignedInFlindleBlock();
  if (!block || !mine) return false;
  // The options only: the statistics stay the player's own, and a damaged save's options leave
  // the player's as they were.
  if (TakeSavedFlindleOptions(block, mine)) return true;
  DebugPrint("Flindle: the saved game's options are damaged; the player's stay\n");
  return false;
}

bool FlindleRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  // The statistics fill the block from this offset to its end, so the options in front of it
  // survive.
  std::memset(block + FLINDLE_STATISTICS_OFFSET, 0,
              FLINDLE_PLAYER_DATA_BYTES - FLINDLE_STATISTICS_OFFSET);
  return true;
}

bool FlindleRoomInterface::SelectVariation() {
  // A dialog that is still open is shown again, so there is at most one, and its controls are
  // created only once.
  if (!selectDialog_) {
    selectDialog_ = new FlindleGameSelectDialog(this);
    selectDialog_->CreateControls();
  }
  selectDialog_->Show();
  return true;
}

bool FlindleRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const FlindlePlayerData data = ReadFlindlePlayerData(player->GetGameData(FLINDLE_GAME_INDEX));
  int32_t row = 0;
  for (const StatisticsRow& line : kStatisticsRows)
    dialog->AddNumberRow(row++, GetShellString(line.label).c_str(), data.*line.value,
                         kStatisticsRowWidth);
  return true;
}

bool FlindleRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Writes to the ids 2, 4, 6 and 8, one for each table row. This changes the page alone; the
  // player's block is cleared by ClearStatistics.
  for (int32_t row = 0; row < int32_t(sizeof kStatisticsRows / sizeof kStatisticsRows[0]); ++row)
    dialog->SetTextById(2 * row + 2, "0");
  return true;
}

bool FlindleRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  // The menu item carries the game's number, while the statistics dialog and the per-player data
  // use its index. The two must not be swapped.
  if (itemId != FLINDLE_GAME_NUMBER || !gStatisticsDialog) return false;
  gStatisticsDialog->ShowGameStatistics(FLINDLE_GAME_INDEX);
  return true;
}

const MenuItemDefinition* FlindleRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* FlindleRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != kFlindleMenu) return nullptr;
  // The entry is filled on the first request, since the title width has to come from the shell.
  // Until a shell exists the id stays -1, the answer is null, and a later call tries again.
  if (menuBarEntry_.menuId == -1 && shell)
    menuBarEntry_ = {kFlindleMenu, kGameMenuTitleView,
                     shell->GetMenuTitleWidth(kGameMenuTitleView)};
  return menuBarEntry_.menuId == -1 ? nullptr : &menuBarEntry_;
}

const MenuDefinition* FlindleRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* FlindleRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool FlindleRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  // The commands count only when they come from Flindle's own submenu; the rest goes to the base
  // class.
  if (menu == kFlindleSubmenu && (command == kCommandOnePlayer || command == kCommandTwoPlayers)) {
    if (shell) shell->StartGame(FLINDLE_GAME_INDEX, command == kCommandOnePlayer ? 1 : 2);
    return true;
  }
  return RoomInterface::OnMenuCommand(command, menu);
}

// Records the number of players in the signed-in player's settings. With nobody signed in, or
// another variation, nothing is stored and the start still succeeds.
bool FlindleRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (player && (variation == 1 || variation == 2))
    player->GetGameSettings()->playersPerGame[FLINDLE_GAME_INDEX] = int8_t(variation);
  return true;
}

VARARU_GAME_FAMILY(flindle) {
  registry.Add<FlindleRoomInterface>("FlindleRoomInterface");
}
