/*
 * Links the word search game to the shell: it supplies the menus, names, resource lists and player
 * limits, keeps the player's stored block and fills the statistics page. The one-or-two-player
 * dialog and the menu commands both ask the shell to start the game with a variation, which
 * StartGame here takes as the player count. The player's block is split at
 * WS_PLAYER_STATISTICS_OFFSET, options before it and statistics from it on; defaults and restored
 * games write the first part, clearing writes the second. The games dialog is shared through a
 * global pointer that its own constructor and destructor maintain.
 */
#include "games/wordsearch/wsroominterface.h"

#include <cstdio>
#include <cstring>

#include "games/wordsearch/model/wsdata.h"
#include "games/wordsearch/wsroom.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

VARARU_GAME_FAMILY(wordsearch) {
  registry.Add<WordSearchRoomInterface>("WordSearchRoomInterface");
}

WordSearchesPuzzleGamesDialog* gWordSearchGamesDialog = nullptr;

namespace {

constexpr const char* const kResourceFolders[] = {""};
constexpr const char* const kResourceArchives[] = {"WordLists.prf", ""};

const MenuItemDefinition kGamesMenuEntry[] = {
    {WS_MENU_GAMES_ENTRY, "SID_WORDSEARCHES_WORDSEARCHES", WS_MENU_GAMES_ENTRY, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Each command list ends with -1, as does the table. A command added here also needs its text in
// kMenuItems.
const MenuDefinition kMenus[] = {
    {WS_MENU_GAMES_ENTRY, {WS_CMD_ONE_PLAYER, WS_CMD_TWO_PLAYERS, -1}},
    {WS_MENU_GAME,
     {WS_CMD_FIND_WORD, WS_CMD_SCRAMBLE, WS_CMD_CLEAR, WS_CMD_SOLVE, -2, WS_CMD_PAUSE, -1}},
    {-1, {-1}},
};

// Holds texts for more commands than kMenus lists: choosing a puzzle, creating or deleting a word
// list and resuming appear here alone.
const MenuItemDefinition kMenuItems[] = {
    {WS_CMD_CHOOSE_PUZZLE, "SID_WORDSEARCHES_MENU_CHOOSEPUZZLE", -1, 0},
    {WS_CMD_CREATE_WORD_LIST, "SID_WORDSEARCHES_MENU_CREATEWORDLIST", -1, 0},
    {WS_CMD_DELETE_WORD_LIST, "SID_WORDSEARCHES_MENU_DELETEWORDLIST", -1, 0},
    {WS_CMD_ONE_PLAYER, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {WS_CMD_TWO_PLAYERS, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {WS_CMD_FIND_WORD, "SID_WORDSEARCHES_MENU_FINDWORD", -1, 0},
    {WS_CMD_SCRAMBLE, "SID_WORDSEARCHES_MENU_SCRAMBLEPUZZLE", -1, 0},
    {WS_CMD_CLEAR, "SID_WORDSEARCHES_MENU_CLEARPUZZLE", -1, 0},
    {WS_CMD_SOLVE, "SID_WORDSEARCHES_MENU_SOLVEPUZZLE", -1, 0},
    {WS_CMD_PAUSE, "SID_SHELL_MENU_PAUSE", -1, 0},
    {WS_CMD_RESUME, "SID_SHELL_MENU_RESUME", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// The statistics page: labels and values in font 31, left and top.
constexpr int32_t kTextFont = 31;
constexpr int32_t kTextFlags = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
// Paired by position with kStatisticsRows and with the values in FillStatisticsPage, so the three
// must keep one order. Index 2, for example, is label 5, value id 6 and the average time.
constexpr int32_t kValueIds[] = {2, 4, 6, 8, 10, 12, 14};

struct StatisticsRow {
  int32_t labelId;
  const char* key;
  int32_t labelX, valueX, y;
};
// The value column starts where the 110-wide label ends: 49 + 110 = 159 on the left, 308 + 110 =
// 418 on the right. The four one-player rows are 30 apart, the three two-player rows 35.
constexpr StatisticsRow kStatisticsRows[] = {
    {1, "SID_WORDSEARCHES_STAT_PUZZLESPLAYED", 49, 159, 241},
    {3, "SID_WORDSEARCHES_STAT_PUZZLESSOLVED", 49, 159, 271},
    {5, "SID_WORDSEARCHES_STAT_AVERAGETIME", 49, 159, 301},
    {7, "SID_WORDSEARCHES_STAT_BESTTIME", 49, 159, 331},
    {9, "SID_WORDSEARCHES_STAT_GAMESPLAYED", 308, 418, 248},
    {11, "SID_WORDSEARCHES_STAT_GAMESWON", 308, 418, 283},
    {13, "SID_WORDSEARCHES_STAT_GAMESTIED", 308, 418, 318},
};

// With no player or no stored block the result is a default-constructed record, so the statistics
// page can still be filled.
WordSearchPlayerData DataOf(Player* player) {
  WordSearchPlayerData data;
  const uint8_t* block = player ? player->GetGameData(WS_GAME_INDEX) : nullptr;
  if (block) ParseWordSearchPlayerData(block, WS_PLAYER_DATA_SIZE, &data);
  return data;
}

}  // namespace

// Null when there is no shell or when the interface at this index is of another type, so callers
// must check the result.
WordSearchRoomInterface* WordSearchRegistration() {
  return shell ? dynamic_cast<WordSearchRoomInterface*>(shell->GetRoomInterface(WS_GAME_INDEX))
               : nullptr;
}

WordSearchesPuzzleGamesDialog::WordSearchesPuzzleGamesDialog() {
  gWordSearchGamesDialog = this;
}

WordSearchesPuzzleGamesDialog::~WordSearchesPuzzleGamesDialog() {
  // Another dialog may have registered itself after OnButton cleared the pointer, and destroying
  // this one must not wipe that registration.
  if (gWordSearchGamesDialog == this) gWordSearchGamesDialog = nullptr;
}

void WordSearchesPuzzleGamesDialog::CreateControls() {
  CreateTwoChoices(GetShellString("SID_WORDSEARCHES_WORDSEARCHES").c_str(),
                   GetShellString("SID_SHELL_MENU_ONEPLAYER").c_str(),
                   GetShellString("SID_SHELL_MENU_TWOPLAYERS").c_str());
}

void WordSearchesPuzzleGamesDialog::OnButton(int32_t id) {
  // Ids below BUTTON_OK leave the dialog open. BUTTON_OK starts the game and then closes; a higher
  // id just closes.
  if (id < BUTTON_OK) return;
  if (id == BUTTON_OK && shell) shell->StartGame(WS_GAME_INDEX, GetChoice());
  // Made anew next time.
  if (gWordSearchGamesDialog == this) gWordSearchGamesDialog = nullptr;
  Dispose();
}

Room* WordSearchRoomInterface::CreateRoom() {
  return new WordSearchRoom();
}

std::string WordSearchRoomInterface::GetGameName() {
  return GetShellString("SID_WORDSEARCHES_WORDSEARCHES");
}

bool WordSearchRoomInterface::CopyGameName(char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return false;
  // A name that doesn't fit is cut and still terminated: a capacity of 5 keeps four bytes. The
  // result is true even then.
  std::snprintf(buffer, capacity, "%s", GetGameName().c_str());
  return true;
}

const char* const* WordSearchRoomInterface::GetResourceFolders() {
  return kResourceFolders;
}

const char* const* WordSearchRoomInterface::GetResourceArchives() {
  return kResourceArchives;
}

bool WordSearchRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t count) {
  if (!counts) return false;
  // -1 asks for the count of the current variation. Wanted, least and most are then all the same
  // and all human, so a count of 2 means exactly two people and no computer players.
  if (count == -1) count = playerCount_;
  counts->wanted = counts->minPlayers = counts->maxPlayers = count;
  counts->minHumans = counts->maxHumans = count;
  counts->further = 0;
  counts->fillWithComputers = 0;
  return true;
}

int32_t WordSearchRoomInterface::GetGameDataSize() {
  return static_cast<int32_t>(WS_PLAYER_DATA_SIZE);
}

bool WordSearchRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  // The options take their defaults; the statistics are the block's own.
  uint8_t defaults[WS_PLAYER_DATA_SIZE];
  StoreWordSearchPlayerData(WordSearchPlayerData(), defaults);
  // Relies on every option being stored ahead of the statistics offset; one placed after it would
  // not be reset here, and ClearStatistics would zero it.
  std::memcpy(block, defaults, WS_PLAYER_STATISTICS_OFFSET);
  return true;
}

bool WordSearchRoomInterface::RestoreGameData(const uint8_t* block) {
  // The target is the signed-in player's own block, changed in place; with nobody signed in
  // nothing is restored and the result is false.
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  uint8_t* own = player ? player->GetGameData(WS_GAME_INDEX) : nullptr;
  if (!block || !own) return false;
  // The options come back with the saved game, read as the room reads them; the statistics stay
  // the player's.
  WordSearchPlayerData saved;
  ParseWordSearchPlayerData(block, WS_PLAYER_DATA_SIZE, &saved);
  uint8_t options[WS_PLAYER_DATA_SIZE];
  // Storing the parsed record again writes the options as the parser understood them, not the raw
  // saved bytes. The buffer also receives the saved statistics, but the copy stops before them.
  StoreWordSearchPlayerData(saved, options);
  std::memcpy(own, options, WS_PLAYER_STATISTICS_OFFSET);
  return true;
}

bool WordSearchRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  std::memset(block + WS_PLAYER_STATISTICS_OFFSET, 0,
              WS_PLAYER_DATA_SIZE - WS_PLAYER_STATISTICS_OFFSET);
  return true;
}

bool WordSearchRoomInterface::SelectVariation() {
  if (!gWordSearchGamesDialog) {
    // The constructor sets gWordSearchGamesDialog, which is why the local pointer isn't stored and
    // Show can go through the global. A dialog that still exists is shown again instead of a
    // second being made.
    auto* dialog = new WordSearchesPuzzleGamesDialog();
    dialog->CreateControls();
  }
  gWordSearchGamesDialog->Show();
  return true;
}

bool WordSearchRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog) return false;
  dialog->AddGroupBox(nullptr, 0, GetShellString("SID_WORDSEARCHES_STAT_ONEPLAYER").c_str(), 72,
                      190, 134, 34, 227, 2, 191, 157, 139, 255, 255, 255, false);
  dialog->AddGroupBox(nullptr, 1, GetShellString("SID_WORDSEARCHES_STAT_TWOPLAYER").c_str(), 72,
                      190, 134, 294, 227, 2, 191, 157, 139, 255, 255, 255, false);
  const WordSearchPlayerData data = DataOf(player);
  const std::string values[] = {
      std::to_string(data.puzzlesPlayed),     std::to_string(data.puzzlesSolved),
      FormatWordSearchTime(data.averageTime), FormatWordSearchTime(data.bestTime),
      std::to_string(data.gamesPlayed),       std::to_string(data.gamesWon),
      std::to_string(data.gamesTied)};
  // The row table sets the bound, so a new row needs an entry in both values and kValueIds or the
  // loop reads past their ends.
  for (std::size_t i = 0; i < std::size(kStatisticsRows); ++i) {
    const StatisticsRow& row = kStatisticsRows[i];
    dialog->AddText(nullptr, row.labelId, GetShellString(row.key).c_str(), kTextFont, 110, 18,
                    row.labelX, row.y, 3, kTextFlags);
    dialog->AddText(nullptr, kValueIds[i], values[i].c_str(), kTextFont, 68, 18, row.valueX, row.y,
                    3, kTextFlags);
  }
  return true;
}

bool WordSearchRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Changes just the texts on the page; the stored numbers are zeroed by ClearStatistics. Ids the
  // page doesn't hold are passed over.
  for (int32_t id : kValueIds) {
    // The times of cleared statistics read as no time at all.
    if (dialog->GetText(id)) dialog->SetTextById(id, id == 6 || id == 8 ? "" : "0");
  }
  return true;
}

bool WordSearchRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  // The list item is matched by room number, while the shell and the statistics dialog are
  // addressed by game index.
  if (itemId != WS_ROOM_NUMBER) return false;
  if (gStatisticsDialog) gStatisticsDialog->ShowGameStatistics(WS_GAME_INDEX);
  return true;
}

const MenuItemDefinition* WordSearchRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* WordSearchRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != WS_MENU_GAME) return nullptr;
  // The title width is asked for once and kept. Without a shell the entry is returned as it stands
  // and the flag stays unset, so a later call tries again.
  if (!menuBarEntryMade_ && shell) {
    // The shell's game-menu title, the first time it is asked for.
    menuBarEntry_ = {WS_MENU_GAME, 3300003, shell->GetMenuTitleWidth(3300003)};
    menuBarEntryMade_ = true;
  }
  return &menuBarEntry_;
}

const MenuDefinition* WordSearchRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* WordSearchRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool WordSearchRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (command == WS_CMD_ONE_PLAYER || command == WS_CMD_TWO_PLAYERS) {
    // The variation is the number of players, 1 or 2, the same meaning StartGame below gives it.
    if (shell) shell->StartGame(WS_GAME_INDEX, command == WS_CMD_ONE_PLAYER ? 1 : 2);
    return true;
  }
  return RoomInterface::OnMenuCommand(command, menu);
}

bool WordSearchRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  // This count is what GetPlayerLimits reports when asked with -1.
  SetPlayerCount(variation);
  return true;
}
