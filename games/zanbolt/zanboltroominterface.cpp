/*
 * Connects the Zanbolt game to the shell: it makes the room, and answers the shell's questions
 * about players, menus, saved player data, statistics and scores. The player's options and
 * statistics share one block, so whatever changes one part reads the whole block, edits it and
 * writes it back. Menus and default scores come from constant tables, while a seat's score is read
 * from the running game's state.
 */
#include "games/zanbolt/zanboltroominterface.h"

#include "games/zanbolt/zanboltgame.h"
#include "games/zanbolt/zanboltroom.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

// The menu bar's title of a game's own menu.
constexpr int32_t kGameMenuTitleView = 3300003;
constexpr int32_t kStatisticsRowWidth = 170;
constexpr int32_t kEscape = 27;

const MenuItemDefinition kGamesMenuEntry[] = {
    {ZANBOLT_GAME_NUMBER, "SID_ZANBOLT_ZANBOLT", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Callers get these tables as bare pointers without a count, so the row with id -1 marks the end.
const MenuItemDefinition kMenuItems[] = {
    {ZANBOLT_GAME_NUMBER, "SID_ZANBOLT_ZANBOLT", ZANBOLT_GAME_NUMBER, 0},
    {ZANBOLT_COMMAND_PAUSE, "SID_SHELL_MENU_PAUSE", -1, kEscape},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuDefinition kMenus[] = {
    {ZANBOLT_MENU, {ZANBOLT_COMMAND_PAUSE, -1}},
    {-1, {-1}},
};

constexpr int32_t kDefaultHighScores[] = {7100, 6800, 6200, 5700, 5350,
                                          4770, 4440, 4111, 3950, 3345};

// Pairs a label with a pointer to a data member, so one loop can fetch each value from whichever
// player's data it is given.
struct StatisticsRow {
  const char* label;
  int32_t ZanboltPlayerData::*value;
};
constexpr StatisticsRow kStatisticsRows[] = {
    {"SID_GENERIC_GAMESPLAYED_COLON", &ZanboltPlayerData::gamesPlayed},
    {"SID_ZANBOLT_AVERAGESCORE_COLON", &ZanboltPlayerData::averageScore},
    {"SID_ZANBOLT_HIGHSCORE_COLON", &ZanboltPlayerData::bestScore},
};

}  // namespace

Room* ZanboltRoomInterface::CreateRoom() {
  return new ZanboltRoom();
}

std::string ZanboltRoomInterface::GetGameName() {
  return GetShellString("SID_ZANBOLT_ZANBOLT");
}

bool ZanboltRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) {
  // Keeps the caller's wanted count and replaces everything else; the right side is built from the
  // old value before the assignment.
  if (!counts) return false;
  *counts = {counts->wanted, 1, 1, 1, 1, 0, 0};
  return true;
}

int32_t ZanboltRoomInterface::GetGameDataSize() {
  return int32_t(ZANBOLT_PLAYER_BLOCK_BYTES);
}

// Resets the options alone; the statistics read from the block go back unchanged.
bool ZanboltRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  ZanboltPlayerData data = ReadZanboltPlayerData(block);
  data.options = ZanboltOptions{};
  WriteZanboltPlayerData(data, block);
  return true;
}

// Takes only the options from the given block, so the signed-in player's statistics survive. Fails
// when there is no such block to write to.
bool ZanboltRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = GetSignedInZanboltBlock();
  if (!block || !mine) return false;
  ZanboltPlayerData data = ReadZanboltPlayerData(mine);
  data.options = ReadZanboltPlayerData(block).options;
  WriteZanboltPlayerData(data, mine);
  return true;
}

bool ZanboltRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ZanboltPlayerData data = ReadZanboltPlayerData(block);
  // The options are set aside first, because the next line resets the whole structure, options
  // included.
  const ZanboltOptions options = data.options;
  data = ZanboltPlayerData{};
  data.options = options;
  WriteZanboltPlayerData(data, block);
  return true;
}

bool ZanboltRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const ZanboltPlayerData data = ReadZanboltPlayerData(player->GetGameData(ZANBOLT_GAME_INDEX));
  int32_t row = 0;
  for (const StatisticsRow& line : kStatisticsRows)
    dialog->AddNumberRow(row++, GetShellString(line.label).c_str(), data.*line.value,
                         kStatisticsRowWidth);
  return true;
}

bool ZanboltRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  for (int32_t id = 2; id <= 12; id += 2) dialog->SetTextById(id, "0");
  return true;
}

bool ZanboltRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != ZANBOLT_GAME_NUMBER || !gStatisticsDialog) return false;
  gStatisticsDialog->ShowGameStatistics(ZANBOLT_GAME_INDEX);
  return true;
}

const MenuItemDefinition* ZanboltRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* ZanboltRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != ZANBOLT_MENU) return nullptr;
  // A menuId of -1 means the entry is not filled yet. The title width needs the shell, so the
  // first call made with a shell fills it and later calls reuse it.
  if (menuBarEntry_.menuId == -1 && shell)
    menuBarEntry_ = {ZANBOLT_MENU, kGameMenuTitleView,
                     shell->GetMenuTitleWidth(kGameMenuTitleView)};
  return menuBarEntry_.menuId == -1 ? nullptr : &menuBarEntry_;
}

const MenuDefinition* ZanboltRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* ZanboltRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool ZanboltRoomInterface::StartGame(int32_t /*game*/, int32_t /*variation*/) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // The stored player count is set to this game's one player; with nobody signed in the start
  // still succeeds.
  if (player) player->GetGameSettings()->playersPerGame[ZANBOLT_GAME_INDEX] = 1;
  return true;
}

int32_t ZanboltRoomInterface::GetDefaultHighScore(int32_t /*table*/, int32_t row) {
  // Row 3 gives 5700, while row 10 or -1 gives -1 instead of reading outside the table.
  if (!VASSERT(row >= 0 && row < 10)) return -1;
  return kDefaultHighScores[row];
}

int32_t ZanboltRoomInterface::GetSeatScore(int32_t seat) {
  // The seat is only checked against the players in the game, as the game state holds a single
  // score.
  if (!zanboltState || !shell || seat < 0 || seat >= shell->NumPlayersInGame()) return -1;
  return zanboltState->gameState.score;
}

VARARU_GAME_FAMILY(zanbolt) {
  registry.Add<ZanboltRoomInterface>("ZanboltRoomInterface");
}
