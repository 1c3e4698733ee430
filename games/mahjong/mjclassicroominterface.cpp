/*
 * Connects game 5 to the shell's start choices, menus, player file and statistics page. The choice
 * dialog and the three start commands both end in StartMahjong, which asks the shell for variation
 * 1, 2 or 3. StartGame stores that variation for the signed-in player as a seat count and a game
 * type, and StoredCountSeatsTwo later goes by the game type. The statistics page is filled from a
 * copy of the player's block, and its rows and text ids must be kept in step between filling and
 * clearing.
 */
#include "games/mahjong/mjclassicroominterface.h"

#include "games/mahjong/mjclassicmaker.h"
#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/model/mjclassicsettings.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

// The title of the layout maker's menu, which stands where the File menu does.
constexpr int32_t kMakerMenuTitleView = 3300000;
// Stands between commands inside a menu and must differ from -1, which closes the list.
constexpr int32_t kSeparator = -2;

const MenuItemDefinition kGamesMenuEntry[] = {
    {MJ_GAME_NUMBER, "SID_MAHJONG_MAHJONGTILES", MJMENU_SUBMENU, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Each of the game's own commands listed in kMenus needs its row here; a row with id -1 closes the
// table.
const MenuItemDefinition kMenuItems[] = {
    {MJ_GAME_NUMBER, "SID_MAHJONG_MAHJONGTILES", MJMENU_SUBMENU, 0},
    {MJCMD_ONE_PLAYER, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {MJCMD_TWO_PLAYERS, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {MJCMD_FIND_MATCH, "SID_MAHJONG_MENU_FINDMATCH", -1, 'M'},
    {MJCMD_REMOVE_PAIR, "SID_MAHJONG_MENU_REMOVEPAIR", -1, 13},
    {MJCMD_UNDO, "SID_SHELL_MENU_UNDO", -1, 0},
    {MJCMD_LAYOUT_MAKER, "SID_MAHJONG_LAYOUTMAKER", -1, 0},
    {MJCMD_NEW_LAYOUT, "SID_MAHJONG_MENU_NEWLAYOUT", -1, 0},
    {MJCMD_LOAD_LAYOUT, "SID_MAHJONG_MENU_LOADLAYOUT", -1, 0},
    {MJCMD_SAVE_LAYOUT, "SID_MAHJONG_MENU_SAVELAYOUT", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuDefinition kMenus[] = {
    {MJMENU_GAME, {MJCMD_FIND_MATCH, MJCMD_REMOVE_PAIR, MJCMD_UNDO, -1}},
    {MJMENU_SUBMENU, {MJCMD_ONE_PLAYER, MJCMD_TWO_PLAYERS, kSeparator, MJCMD_LAYOUT_MAKER, -1}},
    {MJMENU_MAKER,
     {MJCMD_NEW_LAYOUT, MJCMD_LOAD_LAYOUT, MJCMD_SAVE_LAYOUT, kSeparator, CMD_EXIT, -1}},
    {-1, {-1}},
};

// Variation 1 alone, 2 two players, 3 the layout maker.
void StartMahjong(int32_t variation) {
  // Any value but 2 and 3 counts as one player, so 0 or 4 starts variation 1.
  if (shell) shell->StartGame(MJ_GAME_INDEX, variation == 2 || variation == 3 ? variation : 1);
}

const MahjongGameEntry kEntry = {MJ_GAME_INDEX,  3005000,
                                 "mahj",         int32_t(MJ_BLOCK_BYTES),
                                 MJ_GAME_NUMBER, "SID_MAHJONG_MAHJONGTILES",
                                 MJMENU_GAME,    kGamesMenuEntry,
                                 kMenuItems,     kMenus};

}  // namespace

MJMahjongRoomInterface::MJMahjongRoomInterface() : MahjongPlayersRoomInterface(kEntry) {}

void MJMahjongRoomInterface::CreateSelectChoices(GameSelectDialog* dialog) {
  dialog->CreateThreeChoices("Redived Izivi", "1 Player", "2 Players", "Layout Maker");
}

// The choice number serves as the variation unchanged, so the dialog's labels must keep their
// order: alone, two players, layout maker.
void MJMahjongRoomInterface::StartChoice(int32_t choice) {
  StartMahjong(choice);
}

Room* MJMahjongRoomInterface::CreateRoom() {
  return new MahjongRoom();
}

bool MJMahjongRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!MahjongPlayersRoomInterface::GetPlayerLimits(counts, variation)) return false;
  // This must follow the base call, which supplies minPlayers and may refuse the variation.
  counts->wanted = counts->minPlayers;
  return true;
}

int32_t MJMahjongRoomInterface::PlayersOf(int32_t variation) {
  if (variation == 2) return 2;
  // The maker counts as one seat; an unknown variation asserts and yields 0 seats.
  return VASSERT(variation == 1 || variation == 3) ? 1 : 0;
}

bool MJMahjongRoomInterface::StoredCountSeatsTwo() {
  // Only the game type decides here; the stored count itself is not looked at.
  return ReadSignedInMahjongBlock().gameType != MJGAME_LAYOUT_MAKER;
}

bool MJMahjongRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteMahjongBlock(DefaultMahjongBlock(GetShellString("SID_MAHJONG_CLASSIC")), block);
  return true;
}

bool MJMahjongRoomInterface::RestoreGameData(const uint8_t* block) {
  // The options go straight into the signed-in player's block, so without such a block nothing is
  // restored and the result is false.
  uint8_t* mine = GetSignedInMahjongBlock();
  if (!block || !mine) return false;
  CopyMahjongOptions(block, mine);
  return true;
}

bool MJMahjongRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ClearMahjongStatistics(block);
  return true;
}

bool MJMahjongRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const MJMahjongStatistics stats = ReadMahjongBlock(player->GetGameData(MJ_GAME_INDEX)).statistics;
  const auto label = [](const char* key) { return GetShellString(key); };
  dialog->AddNumberRow(0, label("SID_MAHJONG_SOLOGAMESPLAYED_COLON").c_str(), stats.soloGames,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(1, label("SID_MAHJONG_SOLOGAMESWON_COLON").c_str(), stats.soloWon,
                       kStatisticsRowWidth);
  dialog->AddAverageRow(2, label("SID_MAHJONG_SOLOAVERAGEMATCHES_COLON").c_str(),
                        stats.soloAverageMatches, kStatisticsRowWidth);
  dialog->AddTextRow(3, label("SID_MAHJONG_SOLOCURRENTSTREAK_COLON").c_str(),
                     FormatMahjongStreak(stats.soloStreak).c_str(), kStatisticsRowWidth);
  dialog->AddNumberRow(4, label("SID_MAHJONG_CHALLENGEGAMESPLAYED_COLON").c_str(),
                       stats.challengeGames, kStatisticsRowWidth);
  dialog->AddNumberRow(5, label("SID_MAHJONG_CHALLENGEGAMESWON_COLON").c_str(), stats.challengeWon,
                       kStatisticsRowWidth);
  dialog->AddNumberRow(6, label("SID_MAHJONG_CHALLENGEGAMESTIED_COLON").c_str(),
                       stats.challengeTied, kStatisticsRowWidth);
  return true;
}

// Resets only the texts on the page; the stored numbers are cleared by ClearStatistics.
bool MJMahjongRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // The value of row n has text id 2n + 2: rows 0, 1, 4, 5 and 6 give 2, 4, 10, 12 and 14, while
  // average row 2 has id 6 and streak row 3 has id 8. A row added or moved in FillStatisticsPage
  // changes these ids.
  for (int32_t id : {2, 4, 10, 12, 14}) dialog->SetTextById(id, "0");
  dialog->SetTextById(6, "0.00");
  dialog->SetTextById(8, FormatMahjongStreak(0).c_str());
  return true;
}

const MenuBarEntry* MJMahjongRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu == MJMENU_GAME) return MenuBarEntryFor(menuBarEntry_, menu, kGameMenuTitleView);
  if (menu == MJMENU_MAKER) return MenuBarEntryFor(makerBarEntry_, menu, kMakerMenuTitleView);
  return nullptr;
}

bool MJMahjongRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (command == MJCMD_ONE_PLAYER || command == MJCMD_TWO_PLAYERS ||
      command == MJCMD_LAYOUT_MAKER) {
    StartMahjong(command == MJCMD_ONE_PLAYER ? 1 : command == MJCMD_TWO_PLAYERS ? 2 : 3);
    return true;
  }
  // The call names RoomInterface, so it bypasses any handling in MahjongPlayersRoomInterface.
  return RoomInterface::OnMenuCommand(command, menu);
}

bool MJMahjongRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // Without a signed-in player there is nowhere to store the choice, and the start still counts as
  // accepted.
  if (!player) return true;
  // The maker seats one player: a stored count of two would ask the shell for a seat the maker
  // does not have.
  player->GetGameSettings()->playersPerGame[MJ_GAME_INDEX] = int8_t(variation == 2 ? 2 : 1);
  uint8_t* block = player->GetGameData(MJ_GAME_INDEX);
  if (block) {
    // The block is read whole, one field is changed and it is written back. Variation 3, for
    // example, leaves a count of 1 and the maker's game type.
    MJMahjongBlock value = ReadMahjongBlock(block);
    value.gameType = variation == 3 ? MJGAME_LAYOUT_MAKER : MJGAME_TILES;
    WriteMahjongBlock(value, block);
  }
  if (shell) shell->SavePlayer(player);
  return true;
}
