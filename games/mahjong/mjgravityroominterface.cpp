/*
 * Tells the shell how to list, start, score and store the gravity game, mostly by handing tables
 * and block operations to the shared mahjong interface. The player's block is the common ground:
 * defaults, restored options, cleared statistics and the statistics page all work on it. Regular
 * comes first and Royale second throughout, in the statistics rows, the labels and the high-score
 * tables, and that order must stay the same in all of them.
 */
#include "games/mahjong/mjgravityroominterface.h"

#include <algorithm>
#include <cstdio>

#include "games/mahjong/mjgravityroom.h"
#include "games/mahjong/model/mjclassicsettings.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

constexpr int32_t kStatisticsRowWidth = 170;
constexpr int32_t kRowsPerType = 6;

const MenuItemDefinition kGamesMenuEntry[] = {
    {MJG_CMD_GAMES_MENU, "SID_MAHJONG_GRAVITYTILES", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuItemDefinition kMenuItems[] = {
    {MJG_CMD_GAMES_MENU, "SID_MAHJONG_GRAVITYTILES", -1, 0},
    {MJG_CMD_UNDO, "SID_SHELL_MENU_UNDO", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// The menu's command list and the table of menus each end with -1, as do the item tables above.
const MenuDefinition kMenus[] = {
    {MJG_MENU_GAME, {MJG_CMD_UNDO, -1}},
    {-1, {-1}},
};

// Indexed by table and then by row: Regular first, Royale second, each from the best score down.
constexpr int32_t kDefaultHighScores[2][10] = {
    {1000, 950, 900, 800, 775, 740, 650, 590, 500, 450},
    {5400, 3200, 2600, 2005, 1910, 1875, 1840, 1620, 1511, 1265},
};

const char* const kRowLabels[2][kRowsPerType] = {
    {"SID_GRAVITY_GAMESPLAYED_COLON", "SID_GRAVITY_GAMESWON_COLON", "SID_GRAVITY_BESTSCORE_COLON",
     "SID_GRAVITY_MOSTTILES_COLON", "SID_GRAVITY_AVERAGETILESLEFT_COLON",
     "SID_GRAVITY_AVERAGESCORE_COLON"},
    {"SID_GRAVITY_ROYALEGAMESPLAYED_COLON", "SID_GRAVITY_ROYALEGAMESWON_COLON",
     "SID_GRAVITY_ROYALEBESTSCORE_COLON", "SID_GRAVITY_ROYALEMOSTTILES_COLON",
     "SID_GRAVITY_ROYALEAVERAGETILESLEFT_COLON", "SID_GRAVITY_ROYALEAVERAGESCORE_COLON"},
};

// Regular fills rows 0 to 5 and Royale rows 6 to 11. The labels are picked by the same offsets, so
// a row and its label have to move together.
void AddStatisticsRows(StatisticsDialog* dialog, int32_t type, const MJGravityStatistics& stats) {
  const int32_t row = type * kRowsPerType;
  const auto label = [type](int32_t i) { return GetShellString(kRowLabels[type][i]); };
  const int32_t games = stats.gamesPlayed;
  dialog->AddNumberRow(row, label(0).c_str(), games, kStatisticsRowWidth);
  dialog->AddNumberRow(row + 1, label(1).c_str(), stats.boardsCleared, kStatisticsRowWidth);
  dialog->AddNumberRow(row + 2, label(2).c_str(), stats.bestScore, kStatisticsRowWidth);
  dialog->AddNumberRow(row + 3, label(3).c_str(), stats.largestGroup, kStatisticsRowWidth);
  // Without games both averages are 0, which avoids a division by zero. Tiles left are averaged as
  // a fraction, so 10 tiles over 4 games give 2.5, while the score below is divided as an integer:
  // 1001 points over 4 games give 250.
  dialog->AddAverageRow(row + 4, label(4).c_str(),
                        games > 0 ? double(stats.totalTilesLeft) / games : 0.0,
                        kStatisticsRowWidth);
  dialog->AddNumberRow(row + 5, label(5).c_str(), games > 0 ? stats.totalScore / games : 0,
                       kStatisticsRowWidth);
}

const MahjongGameEntry kEntry = {MJG_GAME_INDEX,     3019000,
                                 "mjgrav",           int32_t(MJG_BLOCK_BYTES),
                                 MJG_CMD_GAMES_MENU, "SID_MAHJONG_GRAVITYTILES",
                                 MJG_MENU_GAME,      kGamesMenuEntry,
                                 kMenuItems,         kMenus};

}  // namespace

MJGravityRoomInterface::MJGravityRoomInterface() : MahjongRoomInterface(kEntry) {}

Room* MJGravityRoomInterface::CreateRoom() {
  return new MJGravityRoom();
}

bool MJGravityRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteDefaultGravityBlock(block);
  return true;
}

bool MJGravityRoomInterface::RestoreGameData(const uint8_t* block) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  uint8_t* mine = player ? player->GetGameData(MJG_GAME_INDEX) : nullptr;
  if (!block || !mine) return false;
  // Goes through CopyGravityOptions instead of copying the whole block, so it is the options that
  // are carried over to the signed-in player.
  CopyGravityOptions(block, mine);
  return true;
}

bool MJGravityRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ClearGravityStatistics(block);
  return true;
}

bool MJGravityRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const MJGravityBlock block = ReadGravityBlock(player->GetGameData(MJG_GAME_INDEX));
  AddStatisticsRows(dialog, 0, block.regular);
  AddStatisticsRows(dialog, 1, block.royale);
  return true;
}

bool MJGravityRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // The values of the twelve rows have the even ids 2 to 24. Ids 10 and 22 are the fifth row of
  // each type, the average of tiles left, and so are reset with decimals; the average score is a
  // whole number.
  for (int32_t id = 2; id <= 24; id += 2)
    dialog->SetTextById(id, id == 10 || id == 22 ? "0.00" : "0");
  return true;
}

bool MJGravityRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  // The command counts as handled even when there is no shell to start the game.
  if (command == MJG_CMD_GAMES_MENU) {
    if (shell) shell->StartGame(MJG_GAME_INDEX, -1);
    return true;
  }
  return RoomInterface::OnMenuCommand(command, menu);
}

// Prepares the signed-in player for a one-player game and stamps the game type into the block. The
// block is read, changed and written back, so its options and counts stay. Having no player is not
// treated as a failure.
bool MJGravityRoomInterface::StartGame(int32_t /*game*/, int32_t /*variation*/) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!player) return true;
  player->GetGameSettings()->playersPerGame[MJG_GAME_INDEX] = 1;
  if (uint8_t* block = player->GetGameData(MJG_GAME_INDEX)) {
    MJGravityBlock value = ReadGravityBlock(block);
    value.gameType = MJGAME_GRAVITY;
    WriteGravityBlock(value, block);
  }
  return true;
}

int32_t MJGravityRoomInterface::GetCurrentHighScoreTable() {
  // Table 1 is Royale, chosen by the game in play and not by the stored options. Without a state
  // the Regular table is used.
  return mjGravityState && mjGravityState->GetUseSpecialTiles() ? 1 : 0;
}

const char* MJGravityRoomInterface::GetHighScoreTableName() {
  // The text is kept in a member because the caller gets a bare pointer; it holds until the next
  // call replaces the string.
  tableName_ = GetShellString(GetCurrentHighScoreTable() == 1 ? "SID_GRAVITY_TYPEROYALE"
                                                              : "SID_GRAVITY_TYPEREGULAR");
  return tableName_.c_str();
}

int32_t MJGravityRoomInterface::GetDefaultHighScore(int32_t table, int32_t row) {
  if (table < 0 || table > 1 || row < 0 || row >= 10) {
    ReportAssertion("false", __FILE__, __LINE__);
    return -1;
  }
  return kDefaultHighScores[table][row];
}

int32_t MJGravityRoomInterface::GetSeatScore(int32_t seat) {
  // The steps are compared by their order: up to and including the cleared board, a seat has no
  // score to report. That case and a seat out of range both give -1, which keeps them apart from a
  // real score of 0.
  if (!mjGravityState || mjGravityState->GetGameStep() <= MJG_STEP_BOARD_CLEARED ||
      seat >= GetMaxPlayers() || seat < 0)
    return -1;
  return mjGravityState->GetScore();
}
