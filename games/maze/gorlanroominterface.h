// The registration of the two maze games with the shell: one instance serves room 6 (Gorlan) and
// one room 7 (Vessik). Names, string table, player limits, the 80-byte player block with its
// statistics page, menus, the game-select dialog, and the "gorln" high scores.
#pragma once

#include <cstdint>
#include <string>

#include "games/maze/model/gorlangame.h"
#include "shell/shell.h"

class GameSelectDialog;
class Player;

// The games' places in the game table (their blocks in every player file) and the string table
// that holds every text of both.
constexpr int32_t MAZE_GAME_INDEX_GORLAN = 6;
constexpr int32_t MAZE_GAME_INDEX_VESSIK = 7;
constexpr int32_t MAZE_STRING_TABLE = 3602000;
// The menus of the games menu and their statistics-page entries.
constexpr int32_t MAZE_MENU_GORLAN = 3602001;
constexpr int32_t MAZE_MENU_VESSIK = 3602005;
constexpr int32_t MAZE_ITEM_GORLAN = 3602000;
constexpr int32_t MAZE_ITEM_VESSIK = 3602004;
// The GameSettings bytes that keep the number of players last started.
constexpr int32_t MAZE_SETTINGS_BYTE_GORLAN = 99;
constexpr int32_t MAZE_SETTINGS_BYTE_VESSIK = 100;

// The words of an 80-byte block, int32 little-endian, as stored; no block reads 0 and takes
// nothing.
int32_t ReadMazeWord(const uint8_t* block, int32_t word);
void WriteMazeWord(uint8_t* block, int32_t word, int32_t value);
// The words as the room's game takes them: a damaged block (see ReadMazeBlock) is refused whole
// and reads as a new player's; a word written into one first sets the block whole to the
// defaults, so that what the game counts starts from them.
int32_t ReadMazeWord(const uint8_t* block, int32_t word, int32_t gameRoom);
void WriteMazeWord(uint8_t* block, int32_t word, int32_t value, int32_t gameRoom);
// The signed-in player's block of the room's game, null without one.
uint8_t* GetSignedInMazeBlock(int32_t gameRoom);

class GorlanRoomInterface : public RoomInterface {
 public:
  explicit GorlanRoomInterface(int32_t gameRoom);
  ~GorlanRoomInterface() override;

  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return MAZE_STRING_TABLE; }
  const char* GetShortName() override;
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  int32_t GetGameDataSize() override { return MAZE_DATA_BYTES; }
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool SelectVariation() override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnStatisticsGameSelect(int32_t itemId) override;
  int32_t GetLegend() override;
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;
  bool HasHighScores() override;
  const char* GetHighScoreSubtitle() override;
  int32_t GetNumHighScoreTables() override { return 2; }
  int32_t GetDefaultHighScore(int32_t table, int32_t row) override;
  int32_t GetCurrentHighScoreTable() override;
  const char* GetHighScoreFileName() override { return "gorln"; }
  int32_t GetSeatScore(int32_t seat) override;
  bool FormatScore(int32_t score, char* buffer, std::size_t capacity) override;
  int32_t GetScoreTagFont() override;

  int32_t GameRoom() const { return gameRoom_; }
  // The game-select dialog's OK (variation 1 or 2) or its closing (0).
  void OnVariationChosen(int32_t variation);

 private:
  int32_t gameRoom_;
  GameSelectDialog* selectDialog_ = nullptr;
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
  std::string subtitle_;
};
