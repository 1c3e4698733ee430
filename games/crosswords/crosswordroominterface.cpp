// Crosswords' registration with the shell: game 1 of the game table, its one- or two-player
// start, its block of the player file, its statistics page and menus.
#include "games/crosswords/crosswordroominterface.h"

#include <cstdio>
#include <cstring>

#include "games/crosswords/crossworddialogs.h"
#include "games/crosswords/crosswordroom.h"
#include "games/crosswords/model/crosswordscreenrules.h"
#include "gexlib/gextext.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

// Registers the interface through which the shell learns the game's limits, menus and archives and
// starts it. The number of players is the one choice carried along: a menu command or StartGame
// stores it in the signed-in player's settings, StartGame also keeps it in playerCount_, and
// GetPlayerLimits turns it into seats. The player block is handled in two parts, options first and
// statistics after them, so that each can be reset or restored without the other. The statistics
// page reads the block through DataOf and is laid out from one table.
VARARU_GAME_FAMILY(crosswords) {
  registry.Add<CrossWordRoomInterface>("CrossWordRoomInterface");
}

namespace {

constexpr const char* const kResourceArchives[] = {"xwords.prf", "xwordsbonus.prf", ""};
// Sits in a command list between groups; it has to differ from -1, which ends the list.
constexpr int32_t kSeparator = -2;
// The option bytes and integers a saved game brings back: offsets 0 to 19 of the block.
constexpr std::size_t kOptionBytes = 20;

const MenuItemDefinition kGamesMenuEntry[] = {
    {CROSSWORD_MENU_GAMES_ENTRY, "SID_CROSSWORDS_CROSSWORDS", CROSSWORD_MENU_GAMES_ENTRY, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Each command list ends with -1, and an entry whose id is -1 ends the table. The list under
// CROSSWORD_MENU_GAMES_ENTRY shares its id with the entry in kGamesMenuEntry.
const MenuDefinition kMenus[] = {
    {CROSSWORD_MENU_GAME,
     {CMD_NEW, CROSSWORD_CMD_CHOOSE, CMD_SAVE, CMD_RESTORE, CMD_PRINT, kSeparator, CMD_STATISTICS,
      kSeparator, CMD_EXIT, -1}},
    {CROSSWORD_MENU_GAMES_ENTRY, {CROSSWORD_CMD_ONE_PLAYER, CROSSWORD_CMD_TWO_PLAYERS, -1}},
    {CROSSWORD_MENU_BAR,
     {CROSSWORD_CMD_CLEAR_WORD, CROSSWORD_CMD_CLEAR_PUZZLE, CROSSWORD_CMD_SOLVE_LETTER,
      CROSSWORD_CMD_SOLVE_WORD, CROSSWORD_CMD_SOLVE_PUZZLE, kSeparator, CROSSWORD_CMD_PAUSE_TIMER,
      -1}},
    {-1, {-1}},
};

// Holds the texts for more commands than kMenus lists: the single-player, multiplayer and
// resume-timer commands stand only here, yet OnMenuCommand handles the first two like the one- and
// two-player commands.
const MenuItemDefinition kMenuItems[] = {
    {CROSSWORD_CMD_CHOOSE, "SID_CROSSWORDS_MENU_CHOOSEPUZZLE", -1, 0},
    {CROSSWORD_CMD_ONE_PLAYER, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {CROSSWORD_CMD_TWO_PLAYERS, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {CROSSWORD_CMD_SINGLE_PLAYER, "SID_CROSSWORDS_MENU_SINGLEPLAYER", -1, 0},
    {CROSSWORD_CMD_MULTIPLAYER, "SID_CROSSWORDS_MENU_MULTIPLAYER", -1, 0},
    {CROSSWORD_CMD_CLEAR_WORD, "SID_CROSSWORDS_MENU_CLEARWORD", -1, 0},
    {CROSSWORD_CMD_CLEAR_PUZZLE, "SID_CROSSWORDS_MENU_CLEARPUZZLE", -1, 0},
    {CROSSWORD_CMD_SOLVE_LETTER, "SID_CROSSWORDS_MENU_SOLVELETTER", -1, 0},
    {CROSSWORD_CMD_SOLVE_WORD, "SID_CROSSWORDS_MENU_SOLVEWORD", -1, 0},
    {CROSSWORD_CMD_SOLVE_PUZZLE, "SID_CROSSWORDS_MENU_SOLVEPUZZLE", -1, 0},
    {CROSSWORD_CMD_PAUSE_TIMER, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
    {CROSSWORD_CMD_RESUME_TIMER, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

constexpr int32_t kTextFont = 31;
constexpr int32_t kTextFlags = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;

// One line of the statistics page: a label at x, y and its value on the same line, 110 to the
// right. The ids must be unique within the page, since ClearStatisticsPage finds the values by
// valueId.
struct StatisticsRow {
  int32_t labelId;
  const char* key;
  int32_t x, y;
  int32_t valueId;
};
// The order must match the values array in FillStatisticsPage, which is read with the same index.
// The first four rows belong to the one-player box, the last three to the two-player box.
constexpr StatisticsRow kRows[] = {
    {1, "SID_CROSSWORDS_STAT_PUZZLESPLAYED", 49, 241, 2},
    {3, "SID_CROSSWORDS_STAT_PUZZLESSOLVED", 49, 271, 4},
    {5, "SID_CROSSWORDS_STAT_AVERAGETIME", 49, 301, 6},
    {7, "SID_CROSSWORDS_STAT_BESTTIME", 49, 331, 8},
    {9, "SID_CROSSWORDS_STAT_GAMESPLAYED", 308, 248, 10},
    {11, "SID_CROSSWORDS_STAT_GAMESWON", 308, 283, 12},
    {13, "SID_CROSSWORDS_STAT_GAMESTIED", 308, 318, 14},
};

// Without a player or a block the result is a default-constructed record, so callers need no null
// check of their own.
CrossWordPlayerData DataOf(Player* player) {
  CrossWordPlayerData data;
  const uint8_t* block = player ? player->GetGameData(CROSSWORD_GAME_INDEX) : nullptr;
  if (block) ReadCrossWordPlayerData(block, CROSSWORD_PLAYER_DATA_SIZE, &data);
  return data;
}

// Does nothing when nobody is signed in. Callers pass only 1 or 2, so the narrowing to int8_t
// loses nothing.
void StoreCount(int32_t count) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!player) return;
  player->GetGameSettings()->playersPerGame[CROSSWORD_GAME_INDEX] = static_cast<int8_t>(count);
  shell->SavePlayer(player);
}

}  // namespace

Room* CrossWordRoomInterface::CreateRoom() {
  return new CrossWordRoom();
}

std::string CrossWordRoomInterface::GetGameName() {
  return GetShellString("SID_CROSSWORDS_CROSSWORDS");
}

bool CrossWordRoomInterface::CopyGameName(char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return false;
  // A longer name is cut to fit and still terminated: a capacity of 5 keeps four characters. The
  // "%s" keeps a percent sign in the name from being read as a format.
  std::snprintf(buffer, capacity, "%s", GetGameName().c_str());
  return true;
}

const char* const* CrossWordRoomInterface::GetResourceArchives() {
  return kResourceArchives;
}

// A variation of -1 means the count kept in playerCount_. Whatever is then neither 1 nor 2 becomes
// 1, so a variation of 3, or -1 just after SelectVariation, gives one seat. Minimum and maximum
// are equal and all seats are human, with no computer players filled in.
bool CrossWordRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!counts) return false;
  int32_t count = variation == -1 ? playerCount_ : variation;
  if (count != 1 && count != 2) count = 1;
  counts->minPlayers = counts->maxPlayers = count;
  counts->minHumans = counts->maxHumans = count;
  counts->wanted = count;
  counts->further = 0;
  counts->fillWithComputers = 0;
  return true;
}

int32_t CrossWordRoomInterface::GetGameDataSize() {
  return static_cast<int32_t>(CROSSWORD_PLAYER_DATA_SIZE);
}

bool CrossWordRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  CrossWordPlayerData data;
  // Read first, so that whatever SetDefaultOptions leaves alone is written back with its present
  // value.
  ReadCrossWordPlayerData(block, CROSSWORD_PLAYER_DATA_SIZE, &data);
  data.SetDefaultOptions();
  WriteCrossWordPlayerData(data, block);
  return true;
}

// Brings back only the options of a saved game; the player's statistics stay as they are now. With
// no block or no signed-in player it changes nothing and still reports success.
bool CrossWordRoomInterface::RestoreGameData(const uint8_t* block) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  uint8_t* own = player ? player->GetGameData(CROSSWORD_GAME_INDEX) : nullptr;
  if (!block || !own) return true;
  uint8_t merged[CROSSWORD_PLAYER_DATA_SIZE];
  std::memcpy(merged, own, sizeof merged);
  // Overwrites bytes 0 to 19 of the copy; from byte 20 on, the player's own bytes remain.
  std::memcpy(merged, block, kOptionBytes);
  // Read back through the block's checks, so that a damaged option reads as its default.
  CrossWordPlayerData data = DataOf(player);
  ReadCrossWordPlayerData(merged, sizeof merged, &data);
  WriteCrossWordPlayerData(data, own);
  return true;
}

bool CrossWordRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  // Starts behind the options, so clearing the statistics keeps the player's settings.
  std::memset(block + kOptionBytes, 0, CROSSWORD_PLAYER_DATA_SIZE - kOptionBytes);
  return true;
}

bool CrossWordRoomInterface::SelectVariation() {
  // Forgets the previous choice; until StartGame receives 1 or 2, GetPlayerLimits falls back to
  // one player.
  playerCount_ = -1;
  if (!gCrosswordsGameSelectDialog) {
    auto* dialog = new CrosswordsGameSelectDialog();
    dialog->CreateControls();
  }
  // Goes through the global pointer, not the local one, so a new dialog must have set it by the
  // time its controls are created.
  gCrosswordsGameSelectDialog->Show();
  return true;
}

bool CrossWordRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog) return false;
  dialog->AddGroupBox(nullptr, 0, GetShellString("SID_CROSSWORDS_STAT_ONEPLAYER").c_str(), 72, 190,
                      134, 34, 227, 2, 191, 157, 139, 255, 255, 255, false);
  dialog->AddGroupBox(nullptr, 1, GetShellString("SID_CROSSWORDS_STAT_TWOPLAYER").c_str(), 72, 190,
                      134, 294, 227, 2, 191, 157, 139, 255, 255, 255, false);
  const CrossWordPlayerData data = DataOf(player);
  const std::string values[] = {
      std::to_string(data.puzzlesPlayed),     std::to_string(data.puzzlesSolved),
      CrossWordTimeText(data.averageSeconds), CrossWordTimeText(data.bestSeconds),
      std::to_string(data.gamesPlayed),       std::to_string(data.gamesWon),
      std::to_string(data.gamesTied)};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const StatisticsRow& row = kRows[i];
    // Rows 0 and 4, the first of each box, get a label 130 wide instead of 200.
    dialog->AddText(nullptr, row.labelId, GetShellString(row.key).c_str(), kTextFont,
                    i == 0 || i == 4 ? 130 : 200, 15, row.x, row.y, 1, kTextFlags);
    dialog->AddText(nullptr, row.valueId, values[i].c_str(), kTextFont, 200, 15, row.x + 110, row.y,
                    1, kTextFlags);
  }
  return true;
}

// Changes only the texts on display; the stored block is cleared by ClearStatistics. The ids are
// the valueId numbers of kRows: counts become "0", while the average and best times become blank.
bool CrossWordRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  for (int32_t id : {2, 4, 10, 12, 14})
    if (dialog->GetText(id)) dialog->SetTextById(id, "0");
  for (int32_t id : {6, 8})
    if (dialog->GetText(id)) dialog->SetTextById(id, "");
  return true;
}

// Answers true for this game's entry even when no statistics dialog is open, and false for any
// other item.
bool CrossWordRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != CROSSWORD_MENU_GAMES_ENTRY) return false;
  if (gStatisticsDialog) gStatisticsDialog->ShowGameStatistics(CROSSWORD_GAME_INDEX);
  return true;
}

const MenuItemDefinition* CrossWordRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* CrossWordRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != CROSSWORD_MENU_BAR) return nullptr;
  // The width needs the shell, so the entry is built on demand and then kept. While there is no
  // shell the flag stays false, and a later call tries again.
  if (!menuBarEntryMade_ && shell) {
    // The shell's game-menu title, the first time it is asked for.
    menuBarEntry_ = {CROSSWORD_MENU_BAR, 3300003, shell->GetMenuTitleWidth(3300003)};
    menuBarEntryMade_ = true;
  }
  return &menuBarEntry_;
}

const MenuDefinition* CrossWordRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* CrossWordRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool CrossWordRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  int32_t count = 0;
  if (command == CROSSWORD_CMD_ONE_PLAYER || command == CROSSWORD_CMD_SINGLE_PLAYER) count = 1;
  if (command == CROSSWORD_CMD_TWO_PLAYERS || command == CROSSWORD_CMD_MULTIPLAYER) count = 2;
  // A command that sets no count is not a start command and goes to the base class.
  if (count == 0) return RoomInterface::OnMenuCommand(command, menu);
  StoreCount(count);
  if (shell) shell->StartGame(CROSSWORD_GAME_INDEX, count);
  return true;
}

// Other variations leave both the kept and the stored count unchanged, and the start is still
// accepted.
bool CrossWordRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  if (variation == 1 || variation == 2) {
    playerCount_ = variation;
    StoreCount(variation);
  }
  return true;
}
