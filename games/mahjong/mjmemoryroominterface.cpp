/*
 * Connects the tile-memory game to the shell, mostly by handing each call on. A constant entry
 * record describes the game and its menus to the base class, while the menu commands and the
 * select dialog both end in one helper that asks the shell to start the one-player or two-player
 * variation. Settings and statistics live in a raw block of the player's data, which is read and
 * written here only through the helpers of the settings model. The calls that take such a block or
 * a statistics dialog return false when it is null and change nothing.
 */
#include "games/mahjong/mjmemoryroominterface.h"

#include "games/mahjong/mjmemoryroom.h"
#include "games/mahjong/model/mjmemorysettings.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

// The row that begins with -1 closes the table, here and in the two tables below; inside a menu's
// command list a -1 does the same. New rows go above it.
const MenuItemDefinition kGamesMenuEntry[] = {
    {MJMCMD_MENU, "SID_MAHJONG_MEMORYTILES", MJMMENU_SUBMENU, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuItemDefinition kMenuItems[] = {
    {MJMCMD_MENU, "SID_MAHJONG_MEMORYTILES", MJMMENU_SUBMENU, 0},
    {MJMCMD_ONE_PLAYER, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {MJMCMD_TWO_PLAYERS, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuDefinition kMenus[] = {
    {MJMMENU_SUBMENU, {MJMCMD_ONE_PLAYER, MJMCMD_TWO_PLAYERS, -1}},
    {-1, {-1}},
};

void StartMemory(int32_t variation) {
  if (shell) shell->StartGame(MJM_GAME_INDEX, variation);
}

const MahjongGameEntry kEntry = {MJM_GAME_INDEX,
                                 3020000,
                                 "mjmem",
                                 int32_t(MJ_MEMORY_SETTINGS_BYTES),
                                 MJMCMD_MENU,
                                 "SID_MAHJONG_MEMORYTILES",
                                 -1,
                                 kGamesMenuEntry,
                                 kMenuItems,
                                 kMenus};

}  // namespace

MJMemoryRoomInterface::MJMemoryRoomInterface() : MahjongPlayersRoomInterface(kEntry) {}

void MJMemoryRoomInterface::CreateSelectChoices(GameSelectDialog* dialog) {
  dialog->CreateTwoChoices("Raziriz Edodiv", "1 Player", "2 Players");
}

// Only choice 2 starts the two-player variation; 1 and any other number start a solo game.
void MJMemoryRoomInterface::StartChoice(int32_t choice) {
  StartMemory(choice == 2 ? MJM_VARIATION_TWO_PLAYERS : MJM_VARIATION_ONE_PLAYER);
}

Room* MJMemoryRoomInterface::CreateRoom() {
  return new MJMemoryRoom();
}

// An unknown variation trips the VASSERT and gives 0, so a count of 0 means that the number was
// neither of this game's two variations.
int32_t MJMemoryRoomInterface::PlayersOf(int32_t variation) {
  if (variation == MJM_VARIATION_TWO_PLAYERS) return 2;
  return VASSERT(variation == MJM_VARIATION_ONE_PLAYER) ? 1 : 0;
}

bool MJMemoryRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteDefaultMemorySettings(block);
  return true;
}

bool MJMemoryRoomInterface::RestoreGameData(const uint8_t* block) {
  // The argument is only the source; the options are copied into the signed-in player's own block.
  // Without such a block nothing is copied.
  uint8_t* mine = SignedInBlock();
  if (!block || !mine) return false;
  CopyMemoryOptions(block, mine);
  return true;
}

bool MJMemoryRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ClearMemoryStatistics(block);
  return true;
}

bool MJMemoryRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const MJMemoryStatistics stats =
      ReadMemorySettings(player->GetGameData(MJM_GAME_INDEX)).statistics;
  // The lambda returns its string by value, so each c_str() pointer below lives only until the end
  // of its AddNumberRow call.
  const auto label = [](const char* key) { return GetShellString(key); };
  dialog->AddNumberRow(0, label("SID_MEMORY_SOLOGAMESPLAYED_COLON").c_str(), stats.soloGames,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(1, label("SID_MEMORY_SOLOBESTSCORE_COLON").c_str(), stats.soloBestScore,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(2, label("SID_MEMORY_AVERAGESCORE_COLON").c_str(), MemoryAverageScore(stats),
                       kStatisticsRowWidth);
  dialog->AddNumberRow(3, label("SID_MEMORY_SOLOBESTMATCHSTREAK_COLON").c_str(),
                       stats.soloLongestRun, kStatisticsRowWidth);
  dialog->AddNumberRow(4, label("SID_MEMORY_CHALLENGEGAMESPLAYED_COLON").c_str(),
                       stats.challengeGames, kStatisticsRowWidth);
  dialog->AddNumberRow(5, label("SID_MEMORY_CHALLENGEGAMESWON_COLON").c_str(), stats.challengeWon,
                       kStatisticsRowWidth);
  return true;
}

bool MJMemoryRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // These six ids stand for the six values that FillStatisticsPage adds, so a row added there
  // needs its id here too.
  for (int32_t id : {2, 4, 6, 8, 10, 12}) dialog->SetTextById(id, "0");
  return true;
}

bool MJMemoryRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (command == MJMCMD_ONE_PLAYER || command == MJMCMD_TWO_PLAYERS) {
    StartMemory(command == MJMCMD_ONE_PLAYER ? MJM_VARIATION_ONE_PLAYER
                                             : MJM_VARIATION_TWO_PLAYERS);
    return true;
  }
  return RoomInterface::OnMenuCommand(command, menu);
}

// Returns true even when nobody is signed in; there is then no player to record the number of
// players for.
bool MJMemoryRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!player) return true;
  player->GetGameSettings()->playersPerGame[MJM_GAME_INDEX] =
      int8_t(variation == MJM_VARIATION_TWO_PLAYERS ? 2 : 1);
  uint8_t* block = player->GetGameData(MJM_GAME_INDEX);
  // The block is read and written straight back, so it then holds the settings in the form that
  // the reader and writer give them.
  if (block) WriteMemorySettings(ReadMemorySettings(block), block);
  return true;
}
