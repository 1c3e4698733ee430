/*
 * Answers the shell's questions about solitaire and carries out its requests: making the room,
 * starting and naming a game type, limiting players, describing menus, filling the statistics
 * page, and supplying high scores and rewards. Many answers depend on the game type, read either
 * from a data block through GetStoredGameType or through GetSolitaireGameType. On the statistics
 * page, FillStatisticsPage must build the list box before FillGamesList looks it up, and a change
 * of selection in that list replaces the figures shown beside it. At the end, the family registers
 * its games and then this interface.
 */
#include "games/solitaire/engine/solroominterface.h"

#include <cstring>

#include "games/solitaire/arcade/elevenup.h"
#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/arcade/taketwo.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "games/solitaire/model/engine/solrules.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/startup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

const char* const kNoArchives[] = {""};

// The row with id -1 ends the table, so new entries go above it.
const MenuItemDefinition kGamesMenuEntry[] = {
    {SOL_MENU_ARCADE_GAMES, "SID_SOLITAIRE_MENU_SOLARCADE", SOL_MENU_ARCADE_GAMES, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Two levels of -1 are at work here: one closes each menu's list of items, and a row with menu id
// -1 closes the whole table.
const MenuDefinition kMenus[] = {
    {SOL_MENU_ARCADE_GAMES, {3101051, 3101052, 3101053, 3101054, 3101055, -1}},
    {SOL_MENU_UNDO, {SOL_CMD_UNDO, -1}},
    {SOL_MENU_STATISTICS_GROUPS, {SOL_CMD_GROUP_ARCADE, -1}},
    {-1, {-1}},
};

// The ids 3101051 to 3101055 must match the arcade list in kMenus. OnMenuCommand turns such an id
// into a game type by subtraction, so their order is tied to the order of the type numbers.
const MenuItemDefinition kMenuItems[] = {
    {SOL_MENU_ARCADE_GAMES, "SID_SOLITAIRE_MENU_ARCADEGAMES", 3101005, 0},
    {3101051, "SID_SOLITAIRE_MENU_3TOWERS", -1, 0},
    {3101052, "SID_SOLITAIRE_MENU_BEST21", -1, 0},
    {3101053, "SID_SOLITAIRE_MENU_FAST21", -1, 0},
    {3101054, "SID_SOLITAIRE_MENU_PICK2", -1, 0},
    {3101055, "SID_SOLITAIRE_MENU_SUM11", -1, 0},
    {SOL_CMD_GROUP_ARCADE, "SID_SOLITAIRE_MENU_ARCADE", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// The made-up best rows of a new "solarc" file, one table per arcade type, best first.
constexpr int32_t kDefaultHighScores[5][10] = {
    {62000, 58500, 52000, 50500, 45400, 37800, 35000, 34600, 32100, 28700},
    {140000, 125000, 115500, 111000, 100000, 87000, 82500, 76000, 67500, 60000},
    {31000, 30020, 28500, 27500, 24450, 22220, 20675, 18570, 18311, 16050},
    {82000, 77450, 74110, 71000, 69500, 67500, 63450, 54000, 52900, 48000},
    {80000, 77600, 71000, 68300, 62050, 57300, 52110, 50400, 49500, 44000},
};

// The statistics page's own controls.
constexpr int32_t kPageGamesList = 1;
// This id and the other page ids stay clear of 2, 4 and 6, which ClearStatisticsPage overwrites
// with "0", except for the group list, a button rather than a text.
constexpr int32_t kPageGroupList = 4;
constexpr int32_t kPageGroupLabel = 9;
constexpr int32_t kPageGamesLabel = 10;

// The order of the tests matters: shell is checked before it is used. The statistics page can be
// open while another game runs, and then there is no current solitaire type to pick out.
bool IsSolitaireRoomCurrent() {
  return shell && roomSol && shell->GetCurrentRoomNum() == SOL_GAME_INDEX;
}

}  // namespace

Room* SolitaireRoomInterface::CreateRoom() {
  return new RoomSol();
}

std::string SolitaireRoomInterface::GetGameName() {
  return GetShellString("SID_SOLITAIRE_MENU_SOLARCADE");
}

const char* const* SolitaireRoomInterface::GetResourceArchives() {
  return kNoArchives;
}

// A variation of -1 means the type stored in the player's block. Bowling allows 1 to 4 players,
// all of whom may be human; each other type gives 1 for all four limits, and no seats are filled
// by the computer.
bool SolitaireRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!counts) return false;
  const int32_t type = variation == -1 ? GetStoredGameType(GetSolitaireBlock()) : variation;
  counts->minPlayers = 1;
  counts->maxPlayers = type == SOL_BOWLING ? 4 : 1;
  counts->minHumans = 1;
  counts->maxHumans = counts->maxPlayers;
  counts->further = 0;
  counts->fillWithComputers = 0;
  return true;
}

int32_t SolitaireRoomInterface::GetGameDataSize() {
  return SOL_PLAYER_DATA_BYTES;
}

bool SolitaireRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  SetDefaultSolitaireOptions(block);
  return true;
}

// Both blocks are checked before anything is written, so a failed call leaves the player's options
// and type as they were. The type is set from the given block, after the options have been copied.
bool SolitaireRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* own = GetSolitaireBlock();
  if (!block || !own) return false;
  CopySolitaireOptions(own, block);
  SetSolitaireGameType(GetStoredGameType(block));
  return true;
}

bool SolitaireRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ClearSolitaireStatistics(block);
  return true;
}

// Starts SOL_TRITOWERS without asking for a choice, and reports true even when there is no shell
// to start it.
bool SolitaireRoomInterface::SelectVariation() {
  if (shell) shell->StartGame(SOL_GAME_INDEX, SOL_TRITOWERS);
  return true;
}

const MenuItemDefinition* SolitaireRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuDefinition* SolitaireRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* SolitaireRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

// Only the arcade menu is handled; false for any other menu tells the caller that the command was
// not taken here. The type is the distance of the command from SOL_CMD_FIRST_TYPE.
bool SolitaireRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (menu != SOL_MENU_ARCADE_GAMES || !shell) return false;
  shell->StartGame(SOL_GAME_INDEX, command - SOL_CMD_FIRST_TYPE);
  return true;
}

// A type of -1 keeps the stored one. The type has to be set before the seat count is worked out,
// because the count is read back from the block: 4 for bowling, otherwise 1. Saving comes last so
// that it includes both changes.
bool SolitaireRoomInterface::StartGame(int32_t game, int32_t type) {
  if (type != -1) SetSolitaireGameType(type);
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // The game number indexes playersPerGame, so it must lie within 0 to MAX_PLAYER_GAMES - 1.
  // Outside that range, or with nobody signed in, the count is skipped but the save still happens.
  if (player && game >= 0 && game < MAX_PLAYER_GAMES)
    player->GetGameSettings()->playersPerGame[game] =
        int8_t(GetStoredGameType(GetSolitaireBlock()) == SOL_BOWLING ? 4 : 1);
  SaveSolitairePlayer();
  return true;
}

// A missing room is reported, yet a name is still returned, since the type comes from the stored
// block. A stored number that is no solitaire type falls back to the family's general name.
std::string SolitaireRoomInterface::GetCurrentGameName() {
  if (!roomSol) ReportAssertion("roomSol", "solroominterface", __LINE__);
  const int32_t type = GetStoredGameType(GetSolitaireBlock());
  return IsSolitaireType(type) ? GetSolitaireGameName(type) : GetGameName();
}

// Rows run from 0 to 9 and tables from 0 to 4. A bad row is reported as an error, while a bad
// table quietly gives -1. Table 1, row 0 gives 140000.
int32_t SolitaireRoomInterface::GetDefaultHighScore(int32_t table, int32_t row) {
  if (row < 0 || row >= 10) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return -1;
  }
  return table >= 0 && table < 5 ? kDefaultHighScores[table][row] : -1;
}

// The result is also the row of kDefaultHighScores, so the arcade types must keep consecutive
// numbers in the same order as those tables. Without a room, or for a type that is not arcade, the
// answer is -1.
int32_t SolitaireRoomInterface::GetCurrentHighScoreTable() {
  if (!roomSol) return -1;
  const int32_t type = GetSolitaireGameType();
  if (!IsArcadeType(type)) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return -1;
  }
  return type - SOL_FIRST_ARCADE;
}

// Gives a score only once an arcade game is over. The seat is merely checked against the number of
// players; the figure is the game's total whichever seat is asked for.
int32_t SolitaireRoomInterface::GetSeatScore(int32_t seat) {
  if (!solGame || !roomSol || !solGame->IsArcadeGame() || !solGame->gameOver || !shell ||
      seat >= shell->NumPlayersInGame())
    return -1;
  return solGame->total;
}

// With 50 triggers starting at 97, the ids accepted are 97 to 146. A null record makes this a pure
// check of the id, which still returns true.
bool SolitaireRoomInterface::GetRewardTrigger(int32_t rewardId, uint8_t* record) {
  if (rewardId < SOL_FIRST_REWARD_ID || rewardId >= SOL_FIRST_REWARD_ID + SOL_NUM_REWARD_TRIGGERS) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return false;
  }
  if (!record) return true;
  // Clearing the whole record first leaves zeros after each copied string and in any field not set
  // below.
  std::memset(record, 0, REWARD_TRIGGER_RECORD_BYTES);
  StoreLEInt32(record, rewardId);
  std::strcpy(reinterpret_cast<char*>(record + REWARD_TRIGGER_NAME_OFFSET),
              "SID_SOLITAIRE_REWARDS_TRIGGERNAME1");
  std::strcpy(reinterpret_cast<char*>(record + REWARD_TRIGGER_TEXT_OFFSET),
              "SID_SOLITAIRE_REWARDS_TRIGGERDESC1");
  StoreLEInt32(record + REWARD_TRIGGER_LEVEL_OFFSET, SOL_REWARD_VALUE);
  return true;
}

// An id outside the range gives 0; the others give the level that GetRewardTrigger stored, so the
// record layout is known in one place only through its offsets.
int32_t SolitaireRoomInterface::GetRewardValue(int32_t rewardId) {
  uint8_t record[REWARD_TRIGGER_RECORD_BYTES];
  if (!GetRewardTrigger(rewardId, record)) return 0;
  return LoadLEInt32(record + REWARD_TRIGGER_LEVEL_OFFSET);
}

// The base class supplies the format and sets found; this adds the current game's name. An empty
// format is returned as empty without looking up a name. The limit counts bytes, so at most 67
// remain before the terminator.
std::string SolitaireRoomInterface::GetRewardTriggerText(int32_t rewardId, bool* found) {
  const std::string format = RoomInterface::GetRewardTriggerText(rewardId, found);
  if (format.empty()) return "";
  std::string text = FormatWithText(format, GetCurrentGameName());
  // The answer fits the interface's text buffer, its terminator included.
  if (text.size() >= size_t(SOL_REWARD_TEXT_BYTES)) text.resize(SOL_REWARD_TEXT_BYTES - 1);
  return text;
}

bool SolitaireRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* /*player*/) {
  if (!dialog) return false;
  // As wide as the games label below, so that "Game types:" reads whole in font 72.
  gexText* groupLabel = dialog->AddText(nullptr, kPageGroupLabel,
                                        GetShellString("SID_SOLITAIRE_GAMETYPES_COLON").c_str(), 72,
                                        200, 20, 17, 167, 1, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  gexDropListButton* groups =
      dialog->AddDropListButton(nullptr, kPageGroupList, 3300209, 15, 190, 1,
                                SOL_MENU_STATISTICS_GROUPS, true, "", 31, 69, 66, -1);
  dialog->AddText(nullptr, kPageGamesLabel,
                  GetShellString("SID_SOLITAIRE_SOLITAIREGAMES_COLON").c_str(), 72, 200, 20, 21,
                  227, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  dialog->AddListBox(new StatisticsSolitaireGamesListBox(), kPageGamesList, 3300216, 15, 225, 1, 0,
                     3300203, 206, 120, 3300204, 206, 20, 3300207, 206, 36, 102, 206, 36, 16, 84, 7,
                     24, 200, 16, 6, 31, 69, 66, 0, 0, 0, 3300217);
  // When solitaire is not the running room, the page opens on the group that holds SOL_TRITOWERS.
  const int32_t group =
      IsSolitaireRoomCurrent() ? GetTypeGroup(GetSolitaireGameType()) : GetTypeGroup(SOL_TRITOWERS);
  if (groups) {
    if (group == GetTypeGroup(SOL_TRITOWERS)) groups->SelectItem(SOL_CMD_GROUP_ARCADE, false);
    groups->Hide();
  }
  // The group list stays hidden (the page shows the group of the game being played), so its
  // heading would stand over an empty strip.
  if (groupLabel) groupLabel->Hide();
  FillGamesList(group, dialog);
  return true;
}

bool SolitaireRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  for (int32_t id : {2, 4, 6}) dialog->SetTextById(id, "0");
  return true;
}

// The arcade menu command opens the whole solitaire page, while the three group commands refill
// its list. Both count as handled even if no dialog is open; false is kept for commands outside
// these.
bool SolitaireRoomInterface::OnStatisticsGameSelect(int32_t command) {
  if (command == SOL_MENU_ARCADE_GAMES) {
    if (gStatisticsDialog) gStatisticsDialog->ShowGameStatistics(SOL_GAME_INDEX);
    return true;
  }
  if (command < SOL_CMD_GROUP_ONE_DECK || command > SOL_CMD_GROUP_ARCADE) return false;
  if (gStatisticsDialog) {
    // FillGamesList only appends, so without this the old group's rows would stay in the list.
    if (gexListBox* list = gStatisticsDialog->GetListBox(kPageGamesList)) list->RemoveAllItems();
    // Group numbers follow the command order: 3101057 becomes group 0 and 3101059 becomes group 2.
    FillGamesList(command - SOL_CMD_GROUP_ONE_DECK, gStatisticsDialog);
  }
  return true;
}

// Adds one row for each type in the group's range, both ends included, then sorts and selects. The
// list must already be on the page.
void SolitaireRoomInterface::FillGamesList(int32_t group, StatisticsDialog* dialog) {
  gexListBox* list = dialog ? dialog->GetListBox(kPageGamesList) : nullptr;
  if (!list) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return;
  }
  int32_t first = 0, last = 0;
  GetGameGroupRange(group, &first, &last);
  const int32_t current = IsSolitaireRoomCurrent() ? GetSolitaireGameType() : -1;
  // Sorting moves the rows, so the current type is remembered by name and looked up again
  // afterwards. If it belongs to another group the name stays empty and row 0 is chosen.
  std::string currentName;
  for (int32_t type = first; type <= last; ++type) {
    const std::string name = GetSolitaireGameName(type);
    list->AddItem(new SolitaireStatsListBoxItem(type), name.c_str());
    if (type == current) currentName = name;
  }
  list->SortItems();
  const int32_t row = currentName.empty() ? 0 : list->FindItem(currentName.c_str());
  list->SetSelectedIndex(row >= 0 ? row : 0, true);
}

void StatisticsSolitaireGamesListBox::NotifySelectionChanged() {
  gexListBox::NotifySelectionChanged();
  // The cast gives null when there is no item or it is of another kind, and then the figures are
  // left alone.
  auto* item = dynamic_cast<SolitaireStatsListBoxItem*>(GetItem(GetSelectedIndex()));
  if (item && gStatisticsDialog)
    ShowSolitaireGameStatistics(item->GetGameType(), gStatisticsDialog);
}

void ShowSolitaireGameStatistics(int32_t type, StatisticsDialog* dialog) {
  if (!dialog) return;
  const uint8_t* block = dialog->GetShownPlayer()->GetGameData(SOL_GAME_INDEX);
  // Old lines go first because the number of lines varies: an arcade type has three and others
  // two, so a leftover best score could otherwise stay under a type that has none.
  for (int32_t id = 1; id <= 6; ++id) dialog->DeleteText(nullptr, id);
  const int32_t played = GetGamesPlayedIn(block, type);
  // For a scored type this same figure is the average score, and is labelled so below; for the
  // rest it is the number of games won.
  const int32_t won = GetGamesWonIn(block, type);
  dialog->AddNumberLine(0, GetShellString("SID_GENERIC_GAMESPLAYED_COLON").c_str(), played);
  if (IsScoredType(type)) {
    dialog->AddNumberLine(1, GetShellString("SID_SOLITAIRE_AVGSCORE_COLON").c_str(), won);
  } else {
    dialog->AddTextLine(1, GetShellString("SID_GENERIC_GAMESWON_COLON").c_str(),
                        FormatGamesWon(won, played).c_str());
  }
  if (IsArcadeType(type))
    dialog->AddNumberLine(2, GetShellString("SID_SOLITAIRE_ARCADEBEST_COLON").c_str(),
                          GetArcadeBestIn(block, type));
}

VARARU_GAME_FAMILY(solitaire) {
  RegisterSolitaireArcadeGames();
  RegisterSolitaireVariants();
  registry.Add<SolitaireRoomInterface>("SolitaireRoomInterface");
}
