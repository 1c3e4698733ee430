/*
 * Presents Rays to the shell: it registers the game, creates its room and supplies its menus,
 * player limits, data block and statistics page. A player count chosen in the select dialog or in
 * the submenu goes to the shell's StartGame. StartGame here then records the count in the
 * signed-in player's settings, where the room reads it to enable its menu items. The menu and
 * statistics tables are constant, and the methods either hand them out or loop over them.
 */
#include "games/rays/raysroominterface.h"

#include <cstring>

#include "games/rays/model/raysrecord.h"
#include "games/rays/raysgame.h"
#include "games/rays/raysroom.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

// The menu and command ids are repeated in raysroom.cpp and have to stay equal there.
constexpr int32_t kRaysSubmenu = 3607001;
constexpr int32_t kCommandOnePlayer = 3607002;
constexpr int32_t kCommandTwoPlayers = 3607003;
constexpr int32_t kRaysMenu = 3607004;
// The menu bar's title of a game's own menu.
constexpr int32_t kGameMenuTitleView = 3300003;
constexpr int32_t kStatisticsRowWidth = 170;

// In these tables a row with id -1 marks the end.
const MenuItemDefinition kGamesMenuEntry[] = {
    {RAYS_GAME_NUMBER, "SID_RAYS_RAYS", kRaysSubmenu, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Guess and Skip guess share the key G, since just one of them is in the menu at a time. Skip
// guess is defined here but not listed in kMenus, which starts out with Guess.
const MenuItemDefinition kMenuItems[] = {
    {RAYS_GAME_NUMBER, "SID_RAYS_RAYS", kRaysSubmenu, 0},
    {kCommandOnePlayer, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {kCommandTwoPlayers, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {3607005, "SID_RAYS_MENU_GUESS", -1, 'G'},
    {3607006, "SID_RAYS_MENU_SKIPGUESS", -1, 'G'},
    {3607007, "SID_RAYS_MENU_SHOWSOLUTION", -1, 'S'},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// The Guess item swaps with Skip guess as the markers come and go.
const MenuDefinition kMenus[] = {
    {kRaysMenu, {3607005, 3607007, -1}},
    {kRaysSubmenu, {kCommandOnePlayer, kCommandTwoPlayers, -1}},
    {-1, {-1}},
};

// The pointer to member names a field of RaysPlayerData, so one loop can print them all.
struct StatisticsRow {
  const char* label;
  int32_t RaysPlayerData::*value;
};
// The order here is the order of the rows on the page, and it ties each value to the text id
// ClearStatisticsPage computes.
constexpr StatisticsRow kStatisticsRows[] = {
    {"SID_RAYS_SOLOGAMESPLAYED_COLON", &RaysPlayerData::soloPlayed},
    {"SID_RAYS_SOLOGAMESWON_COLON", &RaysPlayerData::soloWon},
    {"SID_RAYS_2PGAMESPLAYED_COLON", &RaysPlayerData::duoPlayed},
    {"SID_RAYS_2PGAMESWON_COLON", &RaysPlayerData::duoWon},
    {"SID_RAYS_QUICKESTSOL_COLON", &RaysPlayerData::quickest},
};

}  // namespace

void RaysGameSelectDialog::CreateControls() {
  CreateTwoChoices("Rays", "1 Player", "2 Players");
}

void RaysGameSelectDialog::OnButton(int32_t id) {
  // Ids below BUTTON_OK are not the closing buttons and leave the dialog open.
  if (id < BUTTON_OK) return;
  // The choice and the owner are copied first, so that nothing after Dispose reads a member of
  // this dialog.
  const int32_t choice = GetChoice();
  RaysRoomInterface* owner = owner_;
  Dispose();
  if (owner) owner->ForgetSelectDialog();
  // Leaving by another button starts nothing. A choice other than 2 counts as one player.
  if (id == BUTTON_OK && shell) shell->StartGame(RAYS_GAME_INDEX, choice == 2 ? 2 : 1);
}

Room* RaysRoomInterface::CreateRoom() {
  return new RaysRoom();
}

std::string RaysRoomInterface::GetGameName() {
  return GetShellString("SID_RAYS_RAYS");
}

// A variation of -1 asks for the shell's current number of players, or 1 without a shell. Values
// outside 1 to 2 are reported and clamped: 0 becomes 1 and 5 becomes 2. The first five counts get
// the same number, as a variation fixes exactly how many play.
bool RaysRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!counts) return false;
  if (variation == -1) variation = shell ? shell->NumPlayersInGame() : 1;
  if (!VASSERT(variation >= 1 && variation <= 2)) variation = variation < 1 ? 1 : 2;
  *counts = {variation, variation, variation, variation, variation, 0, 0};
  return true;
}

int32_t RaysRoomInterface::GetGameDataSize() {
  return int32_t(RAYS_PLAYER_DATA_BYTES);
}

bool RaysRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteRaysDefaultPlayerData(block);
  return true;
}

// Takes over only the options from the given block. The signed-in player's own statistics are read
// first and written back unchanged.
bool RaysRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = GetSignedInRaysBlock();
  if (!block || !mine) return false;
  RaysPlayerData data = ReadRaysPlayerData(mine);
  data.options = ReadRaysPlayerData(block).options;
  WriteRaysPlayerData(data, mine);
  return true;
}

bool RaysRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ClearRaysStatistics(block);
  return true;
}

bool RaysRoomInterface::SelectVariation() {
  // The dialog is built on first use and shown again as long as the pointer is held.
  if (!selectDialog_) {
    selectDialog_ = new RaysGameSelectDialog(this);
    selectDialog_->CreateControls();
  }
  selectDialog_->Show();
  return true;
}

bool RaysRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const RaysPlayerData data = ReadRaysPlayerData(player->GetGameData(RAYS_GAME_INDEX));
  int32_t row = 0;
  for (const StatisticsRow& line : kStatisticsRows)
    dialog->AddNumberRow(row++, GetShellString(line.label).c_str(), data.*line.value,
                         kStatisticsRowWidth);
  return true;
}

bool RaysRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Values have even text ids starting at 2, so the five rows use 2, 4, 6, 8 and 10. This changes
  // only the texts shown; ClearStatistics changes the stored numbers.
  for (int32_t row = 0; row < int32_t(sizeof kStatisticsRows / sizeof kStatisticsRows[0]); ++row)
    dialog->SetTextById(2 * row + 2, "0");
  return true;
}

bool RaysRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != RAYS_GAME_NUMBER || !gStatisticsDialog) return false;
  gStatisticsDialog->ShowGameStatistics(RAYS_GAME_INDEX);
  return true;
}

const MenuItemDefinition* RaysRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

// The entry is filled on the first request that finds a shell, because the title's width comes
// from there. Until then menuId stays -1 and the answer is null, and a later call tries again.
const MenuBarEntry* RaysRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != kRaysMenu) return nullptr;
  if (menuBarEntry_.menuId == -1 && shell)
    menuBarEntry_ = {kRaysMenu, kGameMenuTitleView, shell->GetMenuTitleWidth(kGameMenuTitleView)};
  return menuBarEntry_.menuId == -1 ? nullptr : &menuBarEntry_;
}

const MenuDefinition* RaysRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* RaysRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

// The two commands count only when they come from the Rays submenu; the rest goes to the base
// class.
bool RaysRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (menu == kRaysSubmenu && (command == kCommandOnePlayer || command == kCommandTwoPlayers)) {
    if (shell) shell->StartGame(RAYS_GAME_INDEX, command == kCommandOnePlayer ? 1 : 2);
    return true;
  }
  return RoomInterface::OnMenuCommand(command, menu);
}

bool RaysRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // An unknown variation leaves the stored count alone, and the method still reports success.
  if (player && (variation == 1 || variation == 2))
    player->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] = int8_t(variation);
  return true;
}

VARARU_GAME_FAMILY(rays) {
  registry.Add<RaysRoomInterface>("RaysRoomInterface");
}
