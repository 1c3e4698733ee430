/*
 * Presents Hangman to the shell: it creates the room, supplies the menu tables and player limits,
 * looks after a player's stored data block and builds the game's statistics page. The chosen
 * variation is shared state: StartGame records it, and the player limits fall back on it when the
 * caller names none. The statistics page keeps its own chosen number of puzzles, which picks the
 * head-to-head figures shown. FillStatisticsPage lays out the controls and FillValues puts the
 * numbers in, so a turn of the spin box needs only the second step.
 */
#include "games/hangman/hangroominterface.h"

#include <cstring>

#include "games/hangman/hangdialogs.h"
#include "games/hangman/hangroom.h"
#include "games/hangman/model/hangdata.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gextext.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

VARARU_GAME_FAMILY(hangman) {
  registry.Add<HangmanRoomInterface>("HangmanRoomInterface");
}

namespace {

constexpr int32_t kGameMenuCommand = 3304000;
constexpr const char* const kResourceFolders[] = {""};
constexpr const char* const kResourceArchives[] = {"wordlists.prf", ""};

// The entry's id is also the one under which kMenus lists the variations and the one
// OnStatisticsGameSelect answers to. The table is handed out as a bare pointer without a count, so
// the -1 entry has to stay last.
const MenuItemDefinition kGamesMenuEntry[] = {
    {kGameMenuCommand, "SID_HANGMAN_HANGMAN", kGameMenuCommand, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Each command listed here has its text in kMenuItems, so a new one needs an entry in both tables.
// The inner lists and the table itself each end with -1.
const MenuDefinition kMenus[] = {
    // Showdown is offered beside the others, so that a player can reach every variation.
    {kGameMenuCommand, {3304001, 3304002, 3304003, 3304004, -1}},
    {HM_MENU_GAME, {HM_CMD_SOLVE, -1}},
    {-1, {-1}},
};

const MenuItemDefinition kMenuItems[] = {
    {3304001, "SID_HANGMAN_MENU_CLASSIC", -1, 0},    {3304002, "SID_HANGMAN_MENU_CHALLENGE", -1, 0},
    {3304003, "SID_HANGMAN_MENU_HEADTOHEAD", -1, 0}, {3304004, "SID_HANGMAN_MENU_SHOWDOWN", -1, 0},
    {HM_CMD_SOLVE, "SID_SHELL_MENU_SOLVE", -1, 0},   {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// wanted, minimum, maximum, minimum humans, maximum humans, further, fill with computers.
constexpr PlayerCounts kLimits[HM_NUM_VARIATIONS] = {
    {1, 1, 1, 1, 1, 0, 0},
    {1, 1, 1, 1, 1, 0, 0},
    {2, 2, 2, 2, 2, 0, 0},
    {3, 3, 3, 1, 3, 0, 2},
};

// The page's texts: font 31, priority 1, left and top.
constexpr int32_t kTextFont = 31;
constexpr int32_t kTextFlags = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
// The text ids of the page's values, in the order of the values array in FillValues. Both must
// grow together: the loop there runs over this list and would read past a shorter array.
constexpr int32_t kValueIds[] = {2, 4, 6, 8, 10, 12, 14};
constexpr int32_t kStatisticsSpin = 0;

std::string Text(const char* key) {
  return GetShellString(key);
}

// The text is a temporary string, so the pointer passed on is good only until the call returns.
// The same holds in AddLabel.
void AddGroup(StatisticsDialog* dialog, int32_t id, const char* key, int32_t y, int32_t height) {
  dialog->AddGroupBox(nullptr, id, Text(key).c_str(), 72, 214, height, 282, y, 2, 191, 157, 139,
                      255, 255, 255, false);
}

void AddLabel(StatisticsDialog* dialog, int32_t id, const char* key, int32_t width, int32_t x,
              int32_t y, int32_t height = 15) {
  dialog->AddText(nullptr, id, Text(key).c_str(), kTextFont, width, height, x, y, 1, kTextFlags);
}

// Values start as "0" and get their real numbers by id from FillValues.
void AddValue(StatisticsDialog* dialog, int32_t id, int32_t y) {
  dialog->AddText(nullptr, id, "0", kTextFont, 100, 15, 432, y, 1, kTextFlags);
}

// Returns a copy of the player's record. Without a player or a block it gives a default record, so
// callers need no null check.
HangmanPlayerData DataOf(Player* player) {
  uint8_t* block = player ? player->GetGameData(HM_GAME_INDEX) : nullptr;
  return block ? ReadHangmanPlayerData(block) : HangmanPlayerData();
}

}  // namespace

// The room is allocated here and no pointer to it is kept, so it belongs to the caller.
Room* HangmanRoomInterface::CreateRoom() {
  return new HangmanRoom();
}

std::string HangmanRoomInterface::GetGameName() {
  return Text("SID_HANGMAN_HANGMAN");
}

bool HangmanRoomInterface::CopyGameName(char* buffer, std::size_t capacity) {
  // A capacity of 0 leaves no space even for the terminator. A longer name is cut, not refused: a
  // capacity of 4 keeps three characters, and the result is still true.
  if (!buffer || capacity == 0) return false;
  std::snprintf(buffer, capacity, "%s", GetGameName().c_str());
  return true;
}

const char* const* HangmanRoomInterface::GetResourceFolders() {
  return kResourceFolders;
}

const char* const* HangmanRoomInterface::GetResourceArchives() {
  return kResourceArchives;
}

int32_t HangmanRoomInterface::GetMaxPlayers() {
  // An index outside the table falls back to variation 0, which seats one player.
  return kLimits[variation_ >= 0 && variation_ < HM_NUM_VARIATIONS ? variation_ : 0].maxPlayers;
}

bool HangmanRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  // -1 asks for the current variation. On a false return, counts is left untouched.
  if (variation == -1) variation = variation_;
  if (!counts || variation < 0 || variation >= HM_NUM_VARIATIONS) return false;
  const PlayerCounts& limits = kLimits[variation];
  // The shell reads every field but the wanted count from here.
  counts->minPlayers = limits.minPlayers;
  counts->maxPlayers = limits.maxPlayers;
  counts->minHumans = limits.minHumans;
  counts->maxHumans = limits.maxHumans;
  counts->further = limits.further;
  counts->fillWithComputers = limits.fillWithComputers;
  counts->wanted = limits.wanted;
  return true;
}

int32_t HangmanRoomInterface::GetGameDataSize() {
  return static_cast<int32_t>(HANGMAN_PLAYER_DATA_SIZE);
}

bool HangmanRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteHangmanPlayerData(HangmanPlayerData(), block);
  return true;
}

// Takes only the option bytes from the saved block; the rest of the signed-in player's record
// stays as it is. With no player or no data block there is nothing to update, which counts as
// success.
bool HangmanRoomInterface::RestoreGameData(const uint8_t* block) {
  if (!block) return false;
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  uint8_t* own = player ? player->GetGameData(HM_GAME_INDEX) : nullptr;
  if (!own) return true;
  // The options come back with the saved game, each checked as a player file's block is.
  HangmanPlayerData data = ReadHangmanPlayerData(own);
  uint8_t merged[HANGMAN_PLAYER_DATA_SIZE];
  // The player's own record goes in first and the saved options over its start. In the reverse
  // order the options just restored would be overwritten.
  WriteHangmanPlayerData(data, merged);
  std::memcpy(merged, block, HANGMAN_OPTION_BYTES);
  WriteHangmanPlayerData(ReadHangmanPlayerData(merged), own);
  return true;
}

bool HangmanRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  // Clears the bytes from HANGMAN_CLEARED_FIRST up to, but not including, HANGMAN_CLEARED_END. The
  // block must reach at least that far.
  std::memset(block + HANGMAN_CLEARED_FIRST, 0, HANGMAN_CLEARED_END - HANGMAN_CLEARED_FIRST);
  return true;
}

bool HangmanRoomInterface::SelectVariation() {
  // The new dialog is not stored here, so its constructor or CreateControls must set
  // gHangmanGameSelectDialog before the Show below. While that pointer is set, the same dialog is
  // shown again.
  if (!gHangmanGameSelectDialog) {
    auto* dialog = new HangmanGameSelectDialog();
    dialog->CreateControls();
  }
  gHangmanGameSelectDialog->Show();
  return true;
}

void HangmanRoomInterface::FillValues(StatisticsDialog* dialog) {
  const HangmanPlayerData data = DataOf(dialog->GetShownPlayer());
  // One index serves all three head-to-head arrays, so played, won and tied belong to the same
  // number of puzzles.
  const int n = HeadToHeadIndex(statsPuzzles_);
  const int32_t values[] = {data.classicPlayed,      data.classicSolved, data.challengePlayed,
                            data.challengeHighScore, data.h2hPlayed[n],  data.h2hWon[n],
                            data.h2hTied[n]};
  for (std::size_t i = 0; i < std::size(kValueIds); ++i)
    dialog->SetTextById(kValueIds[i], std::to_string(values[i]).c_str());
}

bool HangmanRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog) return false;
  const HangmanPlayerData data = DataOf(player);
  // -1 means that nothing has been chosen yet, and the player's own setting is taken. Later pages
  // keep the choice: after a turn from 4 to 6, the next page opens with 6, even for another
  // player.
  if (statsPuzzles_ == -1) statsPuzzles_ = data.numPuzzles;
  if (statsRounds_ == -1) statsRounds_ = data.numRounds;
  AddGroup(dialog, 0, "SID_HANGMAN_STAT_CLASSIC", 104, 59);
  AddLabel(dialog, 1, "SID_HANGMAN_STAT_PUZZLESPLAYED", 130, 292, 115);
  AddValue(dialog, 2, 115);
  AddLabel(dialog, 3, "SID_HANGMAN_STAT_PUZZLESSOLVED", 200, 292, 138);
  AddValue(dialog, 4, 138);
  AddGroup(dialog, 1, "SID_HANGMAN_STAT_CHALLENGE", 183, 59);
  AddLabel(dialog, 5, "SID_HANGMAN_STAT_PUZZLESPLAYED", 130, 292, 194);
  AddValue(dialog, 6, 194);
  AddLabel(dialog, 7, "SID_HANGMAN_STAT_HIGHSCORE", 200, 292, 218);
  AddValue(dialog, 8, 218);
  AddGroup(dialog, 2, "SID_HANGMAN_STAT_HEADTOHEAD", 260, 120);
  AddLabel(dialog, 23, "SID_HANGMAN_STAT_NUMPUZZLES", 130, 292, 273, 21);
  if (gexSpinBox* spin = dialog->AddSpinBox(nullptr, kStatisticsSpin, 3300231, 425, 266, 2, 3300203,
                                            44, 19, 3300204, 44, 1, "", 31, 66, 40, 36, 0, 0, 2, 20,
                                            2, TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER))
    spin->SetValue(statsPuzzles_);
  AddLabel(dialog, 9, "SID_HANGMAN_STAT_GAMESPLAYED", 130, 292, 300);
  AddValue(dialog, 10, 300);
  AddLabel(dialog, 11, "SID_HANGMAN_STAT_GAMESWON", 200, 292, 327);
  AddValue(dialog, 12, 327);
  AddLabel(dialog, 13, "SID_HANGMAN_STAT_GAMESTIED", 200, 292, 354);
  AddValue(dialog, 14, 354);
  // Must follow the AddValue calls, since the texts are looked up by id.
  FillValues(dialog);
  return true;
}

bool HangmanRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Value texts have even ids and labels odd ones, so the step of 2 leaves the labels alone, 23
  // included. The page has values up to 14 only; the GetText check skips the ids without a text.
  // Stored data is not touched, that is left to ClearStatistics.
  for (int32_t id = 2; id <= 22; id += 2)
    if (dialog->GetText(id)) dialog->SetTextById(id, "0");
  return true;
}

bool HangmanRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != kGameMenuCommand) return false;
  if (gStatisticsDialog) gStatisticsDialog->ShowGameStatistics(HM_GAME_INDEX);
  return true;
}

bool HangmanRoomInterface::OnStatisticsSpinBox(int32_t id) {
  StatisticsDialog* dialog = gStatisticsDialog;
  if (!dialog || id != kStatisticsSpin) return true;
  if (gexSpinBox* spin = dialog->GetSpinBox(kStatisticsSpin)) statsPuzzles_ = spin->GetValue();
  FillValues(dialog);
  // Has to come after FillValues, which would otherwise put the stored numbers back on a page
  // marked for clearing.
  if (dialog->IsMarkedForClearing()) ClearStatisticsPage(dialog);
  return true;
}

const MenuItemDefinition* HangmanRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* HangmanRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != HM_MENU_GAME) return nullptr;
  // The title's width comes from the shell, so without one the entry stays unmade and a later call
  // tries again. The pointer returned is to a member and lasts as long as this object.
  if (!menuBarEntryMade_ && shell) {
    // The shell's game-menu title, the first time it is asked for.
    menuBarEntry_ = {HM_MENU_GAME, 3300003, shell->GetMenuTitleWidth(3300003)};
    menuBarEntryMade_ = true;
  }
  return &menuBarEntry_;
}

const MenuDefinition* HangmanRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* HangmanRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool HangmanRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (command >= HM_CMD_CLASSIC && command <= HM_CMD_SHOWDOWN) {
    // The variations' commands are consecutive, so the distance from the first is the variation:
    // 3304003 gives 2. Reordering the ids would start the wrong game.
    if (shell) shell->StartGame(HM_GAME_INDEX, command - HM_CMD_CLASSIC);
    return true;
  }
  return RoomInterface::OnMenuCommand(command, menu);
}

bool HangmanRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  // An index out of range is ignored and the former variation stays, yet the result is still true.
  if (variation >= 0 && variation < HM_NUM_VARIATIONS) variation_ = variation;
  return true;
}
