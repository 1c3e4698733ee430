#include "games/mahjong/mjsidesroominterface.h"

#include "games/mahjong/mjclassicroominterface.h"
#include "games/mahjong/mjsidesroom.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

// The menu bar's title of a game's own menu.
constexpr int32_t kGameMenuTitleView = 3300003;
constexpr int32_t kStatisticsRowWidth = 170;

const MenuItemDefinition kGamesMenuEntry[] = {
    {MJS_GAME_NUMBER, "SID_MJSIDES_MAHJONGSIDES", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuItemDefinition kMenuItems[] = {
    {MJSCMD_FIND_MATCH, "SID_MAHJONG_MENU_FINDMATCH", -1, 'M'},
    {MJSCMD_REMOVE_PAIR, "SID_MAHJONG_MENU_REMOVEPAIR", -1, 13},
    {MJSCMD_UNDO, "SID_SHELL_MENU_UNDO", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuDefinition kMenus[] = {
    {MJSMENU_GAME, {MJSCMD_FIND_MATCH, MJSCMD_REMOVE_PAIR, MJSCMD_UNDO, -1}},
    {-1, {-1}},
};

}  // namespace

Room* MJSidesRoomInterface::CreateRoom() {
  return new MJSidesRoom();
}

std::string MJSidesRoomInterface::GetGameName() {
  return GetShellString("SID_MJSIDES_MAHJONGSIDES");
}

bool MJSidesRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) {
  if (!counts) return false;
  *counts = {1, 1, 1, 1, 1, 0, 0};
  return true;
}

int32_t MJSidesRoomInterface::GetGameDataSize() {
  return int32_t(MJSIDES_BLOCK_BYTES);
}

bool MJSidesRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = GetSignedInSidesBlock();
  if (!block || !mine) return false;
  // The saved game's options; the player's statistics stay.
  MJSidesBlock value = ReadSidesPlayerBlock(mine);
  value.options = ReadSidesPlayerBlock(block).options;
  WriteSidesPlayerBlock(value, mine);
  return true;
}

bool MJSidesRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  MJSidesBlock value = ReadSidesPlayerBlock(block);
  value.statistics = MJSidesStatistics{};
  WriteSidesPlayerBlock(value, block);
  return true;
}

bool MJSidesRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const MJSidesStatistics stats =
      ReadSidesPlayerBlock(player->GetGameData(MJS_GAME_INDEX)).statistics;
  const auto label = [](const char* key) { return GetShellString(key); };
  dialog->AddNumberRow(0, label("SID_MJSIDES_GAMESPLAYED_COLON").c_str(), stats.gamesPlayed,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(1, label("SID_MJSIDES_GAMESWON_COLON").c_str(), stats.gamesWon,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(2, label("SID_MJSIDES_AVERAGEMATCHES_COLON").c_str(),
                       stats.gamesPlayed > 0 ? stats.totalMatches / stats.gamesPlayed : 0,
                       kStatisticsRowWidth);
  dialog->AddTextRow(3, label("SID_MJSIDES_CURRENTSTREAK_COLON").c_str(),
                     FormatMahjongStreak(stats.streak).c_str(), kStatisticsRowWidth);
  return true;
}

bool MJSidesRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  for (int32_t id : {2, 4, 6}) dialog->SetTextById(id, "0");
  dialog->SetTextById(8, FormatMahjongStreak(0).c_str());
  return true;
}

bool MJSidesRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != MJS_GAME_NUMBER || !gStatisticsDialog) return false;
  gStatisticsDialog->ShowGameStatistics(MJS_GAME_INDEX);
  return true;
}

const MenuItemDefinition* MJSidesRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* MJSidesRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != MJSMENU_GAME) return nullptr;
  if (menuBarEntry_.menuId == -1 && shell)
    menuBarEntry_ = {MJSMENU_GAME, kGameMenuTitleView,
                     shell->GetMenuTitleWidth(kGameMenuTitleView)};
  return menuBarEntry_.menuId == -1 ? nullptr : &menuBarEntry_;
}

const MenuDefinition* MJSidesRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* MJSidesRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool MJSidesRoomInterface::StartGame(int32_t /*game*/, int32_t /*variation*/) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (player) player->GetGameSettings()->playersPerGame[MJS_GAME_INDEX] = 1;
  return true;
}
