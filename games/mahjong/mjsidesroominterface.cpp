/*
 * Hands the shell a constant table that describes the game, and works on the player's block of
 * options and statistics. Each method that changes the block decodes it whole, replaces one half
 * and encodes it again, so options and statistics do not disturb each other. The two page methods
 * only put values into the statistics dialog and leave the block alone.
 */
#include "games/mahjong/mjsidesroominterface.h"

#include "games/mahjong/mjclassicroominterface.h"
#include "games/mahjong/mjsidesroom.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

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

// Each command listed here also needs its entry in kMenuItems. Every list ends with -1, so new
// entries go before it.
const MenuDefinition kMenus[] = {
    {MJSMENU_GAME, {MJSCMD_FIND_MATCH, MJSCMD_REMOVE_PAIR, MJSCMD_UNDO, -1}},
    {-1, {-1}},
};

const MahjongGameEntry kEntry = {MJS_GAME_INDEX,  3604000,
                                 "mjs",           int32_t(MJSIDES_BLOCK_BYTES),
                                 MJS_GAME_NUMBER, "SID_MJSIDES_MAHJONGSIDES",
                                 MJSMENU_GAME,    kGamesMenuEntry,
                                 kMenuItems,      kMenus};

}  // namespace

MJSidesRoomInterface::MJSidesRoomInterface() : MahjongRoomInterface(kEntry) {}

Room* MJSidesRoomInterface::CreateRoom() {
  return new MJSidesRoom();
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
  // Only the statistics return to their defaults; the options decoded above are written back
  // unchanged.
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
  // With no games played the row shows 0, which also avoids a division by zero.
  dialog->AddNumberRow(2, label("SID_MJSIDES_AVERAGEMATCHES_COLON").c_str(),
                       stats.gamesPlayed > 0 ? stats.totalMatches / stats.gamesPlayed : 0,
                       kStatisticsRowWidth);
  dialog->AddTextRow(3, label("SID_MJSIDES_CURRENTSTREAK_COLON").c_str(),
                     FormatMahjongStreak(stats.streak).c_str(), kStatisticsRowWidth);
  return true;
}

bool MJSidesRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Rows 0 to 2 hold plain numbers and row 3 the streak text, so ids 2, 4 and 6 get "0" and id 8 a
  // formatted streak of zero. A row added or moved in FillStatisticsPage means changing these ids
  // too.
  for (int32_t id : {2, 4, 6}) dialog->SetTextById(id, "0");
  dialog->SetTextById(8, FormatMahjongStreak(0).c_str());
  return true;
}
