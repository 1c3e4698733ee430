#include "games/maze/gorlanroominterface.h"

#include <algorithm>
#include <cstdio>

#include "games/maze/gorlanroom.h"
#include "games/maze/model/gorlanblock.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "shell/gameselect.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

constexpr int32_t kStatisticsWidth = 180;
constexpr int32_t kEscape = 27;
constexpr int32_t kLegend = 3602999;

constexpr int32_t kDefaultHighScores[2][10] = {
    {300, 265, 240, 222, 201, 175, 144, 123, 111, 94},
    {3700, 3400, 3050, 2745, 2311, 1945, 1834, 1755, 1500, 1220}};

const MenuItemDefinition kGamesMenuGorlan[] = {
    {MAZE_ITEM_GORLAN, "SID_MAZE_GORLAN", MAZE_MENU_GORLAN, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
const MenuItemDefinition kGamesMenuVessik[] = {
    {MAZE_ITEM_VESSIK, "SID_MAZE_VESSIK", MAZE_MENU_VESSIK, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuItemDefinition kMenuItemsGorlan[] = {
    {MAZE_ITEM_GORLAN, "SID_MAZE_GORLAN", MAZE_ITEM_GORLAN, 0},
    {MAZE_COMMAND_GORLAN_ONE, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {MAZE_COMMAND_GORLAN_TWO, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {MAZE_COMMAND_PAUSE, "SID_SHELL_MENU_PAUSE", -1, kEscape},
    {3602018, "SID_MAZE_RED", -1, 0},
    {3602019, "SID_MAZE_BLUE", -1, 0},
    {3602020, "SID_MAZE_ORANGE", -1, 0},
    {3602021, "SID_MAZE_PURPLE", -1, 0},
    {3602022, "SID_MAZE_YELLOW", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
const MenuItemDefinition kMenuItemsVessik[] = {
    {MAZE_ITEM_VESSIK, "SID_MAZE_VESSIK", MAZE_ITEM_VESSIK, 0},
    {MAZE_COMMAND_VESSIK_ONE, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
    {MAZE_COMMAND_VESSIK_TWO, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
    {MAZE_COMMAND_PAUSE, "SID_SHELL_MENU_PAUSE", -1, kEscape},
    {3602016, "SID_MAZE_GIRL", -1, 0},
    {3602017, "SID_MAZE_BOY", -1, 0},
    {3602018, "SID_MAZE_RED", -1, 0},
    {3602019, "SID_MAZE_BLUE", -1, 0},
    {3602020, "SID_MAZE_ORANGE", -1, 0},
    {3602021, "SID_MAZE_PURPLE", -1, 0},
    {3602022, "SID_MAZE_YELLOW", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// The games menu's choice of players, the game menu, and the players page's colour and gender
// lists of each seat.
const MenuDefinition kMenusGorlan[] = {
    {MAZE_MENU_GORLAN, {MAZE_COMMAND_GORLAN_ONE, MAZE_COMMAND_GORLAN_TWO, -1}},
    {MAZE_MENU, {MAZE_COMMAND_PAUSE, -1}},
    {3602012, {3602018, 3602019, 3602020, 3602021, 3602022, -1}},
    {3602013, {3602018, 3602019, 3602020, 3602021, 3602022, -1}},
    {-1, {-1}},
};
const MenuDefinition kMenusVessik[] = {
    {MAZE_MENU_VESSIK, {MAZE_COMMAND_VESSIK_ONE, MAZE_COMMAND_VESSIK_TWO, -1}},
    {MAZE_MENU, {MAZE_COMMAND_PAUSE, -1}},
    {3602010, {3602018, 3602019, 3602020, 3602021, 3602022, -1}},
    {3602011, {3602018, 3602019, 3602020, 3602021, 3602022, -1}},
    {3602014, {3602016, 3602017, -1}},
    {3602015, {3602016, 3602017, -1}},
    {-1, {-1}},
};

struct StatisticsRow {
  const char* label;
  int32_t word;
  int32_t divisor;  // the average's count word, -1 for a plain value
  bool time;        // shown as a time under the goal
};
constexpr StatisticsRow kStatisticsGorlan[] = {
    {"SID_MAZE_SOLOPLAYED_COLON", MAZE_STAT_GORLAN_SOLO_PLAYED, -1, false},
    {"SID_MAZE_SOLOWON_COLON", MAZE_STAT_GORLAN_SOLO_WON, -1, false},
    {"SID_MAZE_SOLOBESTTIMEUNDERGOAL_COLON", MAZE_STAT_GORLAN_BEST_UNDER_GOAL, -1, true},
    {"SID_MAZE_SOLOAVERAGETIMEUNDERGOAL_COLON", MAZE_STAT_GORLAN_TOTAL_UNDER_GOAL,
     MAZE_STAT_GORLAN_SOLO_WON, true},
    {"SID_MAZE_2PLAYERGAMESPLAYED_COLON", MAZE_STAT_GORLAN_DUO_PLAYED, -1, false},
    {"SID_MAZE_2PLAYERGAMESWON_COLON", MAZE_STAT_GORLAN_DUO_WON, -1, false},
};
constexpr StatisticsRow kStatisticsVessik[] = {
    {"SID_MAZE_SOLOPLAYED_COLON", MAZE_STAT_VESSIK_SOLO_PLAYED, -1, false},
    {"SID_MAZE_SOLOWON_COLON", MAZE_STAT_VESSIK_SOLO_WON, -1, false},
    {"SID_MAZE_SOLOBESTSCORE_COLON", MAZE_STAT_VESSIK_SOLO_BEST, -1, false},
    {"SID_MAZE_SOLOAVERAGESCORE_COLON", MAZE_STAT_VESSIK_SOLO_TOTAL, MAZE_STAT_VESSIK_SOLO_PLAYED,
     false},
    {"SID_MAZE_2PLAYERGAMESPLAYED_COLON", MAZE_STAT_VESSIK_DUO_PLAYED, -1, false},
    {"SID_MAZE_2PLAYERGAMESWON_COLON", MAZE_STAT_VESSIK_DUO_WON, -1, false},
    {"SID_MAZE_2PLAYERBESTSCORE_COLON", MAZE_STAT_VESSIK_DUO_BEST, -1, false},
    {"SID_MAZE_2PLAYERAVERAGESCORE_COLON", MAZE_STAT_VESSIK_DUO_TOTAL, MAZE_STAT_VESSIK_DUO_PLAYED,
     false},
};

int32_t GameIndex(int32_t gameRoom) {
  return gameRoom == MAZE_ROOM_VESSIK ? MAZE_GAME_INDEX_VESSIK : MAZE_GAME_INDEX_GORLAN;
}

// The two-choice dialog of a maze game's number of players.
class GorlanGameSelectDialog : public GameSelectDialog {
 public:
  explicit GorlanGameSelectDialog(GorlanRoomInterface& owner) : owner_(owner) {
    const bool vessik = owner.GameRoom() == MAZE_ROOM_VESSIK;
    CreateTwoChoices(GetShellString(vessik ? "SID_MAZE_VESSIK" : "SID_MAZE_GORLAN").c_str(),
                     GetShellString("SID_MAZE_ONEPLAYER").c_str(),
                     GetShellString("SID_MAZE_TWOPLAYERS").c_str());
  }
  void OnButton(int32_t id) override {
    if (id < BUTTON_OK) return;
    owner_.OnVariationChosen(id == BUTTON_OK ? GetChoice() : 0);
    Dispose();
  }

 private:
  GorlanRoomInterface& owner_;
};

}  // namespace

int32_t ReadMazeWord(const uint8_t* block, int32_t word) {
  if (!block || word < 0 || word >= MAZE_DATA_WORDS) return 0;
  return LoadLEInt32(block + 4 * word);
}

void WriteMazeWord(uint8_t* block, int32_t word, int32_t value) {
  if (!block || word < 0 || word >= MAZE_DATA_WORDS) return;
  StoreLE32(block + 4 * word, uint32_t(value));
}

namespace {

// The block as the game takes it: a damaged one as a new player's of the room.
void TakeMazeBlock(const uint8_t* block, int32_t gameRoom, int32_t words[MAZE_DATA_WORDS]) {
  if (!ReadMazeBlock(block, words)) DefaultMazeBlock(gameRoom, words);
}

}  // namespace

int32_t ReadMazeWord(const uint8_t* block, int32_t word, int32_t gameRoom) {
  if (!block || word < 0 || word >= MAZE_DATA_WORDS) return 0;
  int32_t words[MAZE_DATA_WORDS];
  TakeMazeBlock(block, gameRoom, words);
  return words[word];
}

void WriteMazeWord(uint8_t* block, int32_t word, int32_t value, int32_t gameRoom) {
  if (!block || word < 0 || word >= MAZE_DATA_WORDS) return;
  int32_t words[MAZE_DATA_WORDS];
  TakeMazeBlock(block, gameRoom, words);
  words[word] = value;
  WriteMazeBlock(words, block);
}

uint8_t* GetSignedInMazeBlock(int32_t gameRoom) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(GameIndex(gameRoom)) : nullptr;
}

GorlanRoomInterface::GorlanRoomInterface(int32_t gameRoom)
    : gameRoom_(gameRoom == MAZE_ROOM_VESSIK ? MAZE_ROOM_VESSIK : MAZE_ROOM_GORLAN) {}

GorlanRoomInterface::~GorlanRoomInterface() = default;

Room* GorlanRoomInterface::CreateRoom() {
  return new GorlanRoom(gameRoom_);
}

std::string GorlanRoomInterface::GetGameName() {
  return GetShellString(gameRoom_ == MAZE_ROOM_VESSIK ? "SID_MAZE_VESSIK" : "SID_MAZE_GORLAN");
}

const char* GorlanRoomInterface::GetShortName() {
  return gameRoom_ == MAZE_ROOM_VESSIK ? "vssik" : "maze";
}

bool GorlanRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!counts) return false;
  if (variation == -1) variation = shell ? shell->NumPlayersInGame() : 1;
  if (!VASSERT(variation >= 1 && variation <= 2)) variation = std::clamp(variation, 1, 2);
  *counts = {variation, variation, variation, variation, variation, 0, 0};
  return true;
}

bool GorlanRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  int32_t defaults[MAZE_DATA_WORDS];
  DefaultMazeBlock(gameRoom_, defaults);
  for (int32_t word = 0; word < MAZE_SETTING_WORDS; ++word)
    WriteMazeWord(block, word, defaults[word]);
  return true;
}

bool GorlanRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = GetSignedInMazeBlock(gameRoom_);
  if (!block || !mine) return false;
  for (int32_t word = 0; word < MAZE_SETTING_WORDS; ++word)
    WriteMazeWord(mine, word, ReadMazeWord(block, word, gameRoom_), gameRoom_);
  return true;
}

bool GorlanRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  for (int32_t word = MAZE_SETTING_WORDS; word < MAZE_DATA_WORDS; ++word)
    WriteMazeWord(block, word, 0);
  return true;
}

bool GorlanRoomInterface::SelectVariation() {
  if (!selectDialog_) selectDialog_ = new GorlanGameSelectDialog(*this);
  selectDialog_->Show();
  return true;
}

void GorlanRoomInterface::OnVariationChosen(int32_t variation) {
  selectDialog_ = nullptr;
  if (variation >= 1 && shell) shell->StartGame(GameIndex(gameRoom_), variation);
}

bool GorlanRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const uint8_t* block = player->GetGameData(GameIndex(gameRoom_));
  const bool vessik = gameRoom_ == MAZE_ROOM_VESSIK;
  const StatisticsRow* rows = vessik ? kStatisticsVessik : kStatisticsGorlan;
  const int32_t count = vessik ? 8 : 6;
  for (int32_t row = 0; row < count; ++row) {
    int32_t value = ReadMazeWord(block, rows[row].word, gameRoom_);
    if (rows[row].divisor >= 0) {
      const int32_t games = ReadMazeWord(block, rows[row].divisor, gameRoom_);
      value = games > 0 ? value / games : 0;
    }
    const std::string label = GetShellString(rows[row].label);
    if (rows[row].time) {
      char text[32];
      FormatScore(value, text, sizeof text);
      dialog->AddTextRow(row, label.c_str(), text, kStatisticsWidth);
    } else {
      dialog->AddNumberRow(row, label.c_str(), value, kStatisticsWidth);
    }
  }
  return true;
}

bool GorlanRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  for (int32_t id = 2; id <= 28; id += 2) dialog->SetTextById(id, "0");
  return true;
}

bool GorlanRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if ((itemId != MAZE_ITEM_GORLAN && itemId != MAZE_ITEM_VESSIK) || !gStatisticsDialog) {
    return false;
  }
  gStatisticsDialog->ShowGameStatistics(itemId == MAZE_ITEM_VESSIK ? MAZE_GAME_INDEX_VESSIK
                                                                   : MAZE_GAME_INDEX_GORLAN);
  return true;
}

int32_t GorlanRoomInterface::GetLegend() {
  return gameRoom_ == MAZE_ROOM_VESSIK ? kLegend : 0;
}

const MenuItemDefinition* GorlanRoomInterface::GetGamesMenuEntry() {
  return gameRoom_ == MAZE_ROOM_VESSIK ? kGamesMenuVessik : kGamesMenuGorlan;
}

const MenuBarEntry* GorlanRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != MAZE_MENU) return nullptr;
  if (menuBarEntry_.menuId == -1 && shell) {
    const int32_t view = shell->GetGameMenuTitleView();
    menuBarEntry_ = {MAZE_MENU, view, shell->GetMenuTitleWidth(view)};
  }
  return menuBarEntry_.menuId == -1 ? nullptr : &menuBarEntry_;
}

const MenuDefinition* GorlanRoomInterface::GetMenuDefinitions() {
  return gameRoom_ == MAZE_ROOM_VESSIK ? kMenusVessik : kMenusGorlan;
}

const MenuItemDefinition* GorlanRoomInterface::GetMenuItemDefinitions() {
  return gameRoom_ == MAZE_ROOM_VESSIK ? kMenuItemsVessik : kMenuItemsGorlan;
}

bool GorlanRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  int32_t room = -1, players = 0;
  if (menu == MAZE_MENU_GORLAN &&
      (command == MAZE_COMMAND_GORLAN_ONE || command == MAZE_COMMAND_GORLAN_TWO)) {
    room = MAZE_GAME_INDEX_GORLAN;
    players = command == MAZE_COMMAND_GORLAN_ONE ? 1 : 2;
  } else if (menu == MAZE_MENU_VESSIK &&
             (command == MAZE_COMMAND_VESSIK_ONE || command == MAZE_COMMAND_VESSIK_TWO)) {
    room = MAZE_GAME_INDEX_VESSIK;
    players = command == MAZE_COMMAND_VESSIK_ONE ? 1 : 2;
  }
  if (room < 0) return RoomInterface::OnMenuCommand(command, menu);
  if (shell) shell->StartGame(room, players);
  return true;
}

bool GorlanRoomInterface::StartGame(int32_t /*game*/, int32_t variation) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (player) {
    player->GetGameSettings()->playersPerGame[GameIndex(gameRoom_)] =
        int8_t(std::clamp(variation, 1, 2));
  }
  return true;
}

bool GorlanRoomInterface::HasHighScores() {
  if (gameRoom_ == MAZE_ROOM_VESSIK) return true;
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!VASSERT(player && !player->IsEmpty())) return true;
  return player->GetGameSettings()->playersPerGame[MAZE_GAME_INDEX_GORLAN] != 2;
}

const char* GorlanRoomInterface::GetHighScoreSubtitle() {
  if (gameRoom_ == MAZE_ROOM_VESSIK) return nullptr;
  subtitle_ = GetShellString("SID_MAZE_UNDERGOAL");
  return subtitle_.c_str();
}

int32_t GorlanRoomInterface::GetDefaultHighScore(int32_t table, int32_t row) {
  if (!VASSERT(table >= 0 && table <= 1 && row >= 0 && row <= 9)) return -1;
  return kDefaultHighScores[table][row];
}

int32_t GorlanRoomInterface::GetCurrentHighScoreTable() {
  return gameRoom_ == MAZE_ROOM_VESSIK ? 1 : 0;
}

int32_t GorlanRoomInterface::GetSeatScore(int32_t seat) {
  if (!gorlanState || !shell || seat < 0 || seat >= gorlanState->GetNumPlayersInGame()) return -1;
  if (gameRoom_ == MAZE_ROOM_VESSIK) return gorlanState->GetPlayerScore(seat);
  if (gorlanState->GetNumPlayersInGame() != 1) return -1;
  // A race over the goal time has no time under the goal to enter.
  const int32_t underGoal = gorlanState->GetGoalTime() - gorlanState->GetRoundTime();
  return underGoal >= 0 ? underGoal : -1;
}

bool GorlanRoomInterface::FormatScore(int32_t score, char* buffer, std::size_t capacity) {
  if (!VASSERT(buffer && capacity > 0)) return false;
  if (gameRoom_ == MAZE_ROOM_GORLAN) {
    // Ticks read as minutes, seconds and hundredths, as the race result shows them (no time yet
    // reads 0:00.00); a time over the goal reads as a negative time.
    const int32_t ticks = score < 0 ? -score : score;
    const char* sign = score < 0 ? "-" : "";
    const int32_t seconds = ticks / 60 % 60, hundredths = ticks % 60 * 10 / 6;
    std::snprintf(buffer, capacity, "%s%d:%02d.%02d", sign, ticks / 3600, seconds, hundredths);
  } else if (score < 1000) {
    std::snprintf(buffer, capacity, "%d", score);
  } else {
    std::snprintf(buffer, capacity, "%d,%03d", score / 1000, score % 1000);
  }
  return true;
}

int32_t GorlanRoomInterface::GetScoreTagFont() {
  if (gameRoom_ == MAZE_ROOM_GORLAN) return 142;
  if (!gorlanState) return -1;
  return gorlanState->GetMazeTheme() == MAZE_MT_GREEK ? 140 : 143;
}
