// A game room with saved games and high scores for the shell tests, and a recording save dialog.
#pragma once

// A game room with saved games and high scores in the room tests' shell: its state, its seats'
// scores and its tables are the test's, and the save dialog is a recording stand-in.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gexlib/gexscript.h"
#include "gexlib/platform/asciicase.h"
#include "shell/highscores.h"
#include "shell/player.h"
#include "shell/savegame.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace gamefiles {

// A game room with a state of the test's size and the save hooks answered from fields.
class StateRoom : public roomtest::FakeGameRoom {
 public:
  StateRoom() { SetScript(new gexScript()); }
  int32_t GetSaveStateSize() override {
    return reportedSize >= 0 ? reportedSize : int32_t(state.size());
  }
  void SaveState(uint8_t* buffer) override { std::memcpy(buffer, state.data(), state.size()); }
  void RestoreState(const uint8_t* buffer) override {
    std::memcpy(state.data(), buffer, state.size());
    ++restores;
  }
  bool HasFixedSaveSize() override { return fixedSize; }
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return refusesMissingSeats; }
  bool CanListSavedGame(const void* /*save*/) override { return listsSaves; }
  std::string GetSaveNote() override { return saveNote; }

  std::vector<uint8_t> state = std::vector<uint8_t>(32, 0x3C);
  // When not -1, the size the room answers instead of its state's.
  int32_t reportedSize = -1;
  bool fixedSize = true;
  bool refusesMissingSeats = false;
  bool listsSaves = true;
  std::string saveNote;
  int restores = 0;
};

// The game of seat results: its block is restored into the signed-in player's, its seats' scores
// and its tables are set by the test.
class ScoringGame : public roomtest::FakeGame {
 public:
  ScoringGame(roomtest::Log* log, int32_t index) : FakeGame(log, index), index_(index) {
    highScores = true;
  }
  Room* CreateRoom() override { return new StateRoom(); }
  const char* GetShortName() override { return index_ == 0 ? "fake" : "other"; }
  bool RestoreGameData(const uint8_t* block) override {
    if (uint8_t* mine = shell->GetSignedInPlayer()->GetGameData(index_))
      std::memcpy(mine, block, size_t(GetGameDataSize()));
    return true;
  }
  int32_t GetNumHighScoreTables() override { return tables; }
  int32_t GetDefaultHighScore(int32_t table, int32_t row) override {
    return 1000 * (table + 1) - 100 * row;
  }
  int32_t GetCurrentHighScoreTable() override { return currentTable; }
  const char* GetHighScoreFileName() override { return stem.c_str(); }
  int32_t GetSeatScore(int32_t seat) override {
    return seat < int32_t(scores.size()) ? scores[size_t(seat)] : -1;
  }
  bool ShowsHighScoresOnce() override { return showsOnce; }
  bool PassesAttractModeClick() override { return passesClick; }
  const char* GetHighScoreTableName() override { return tableName; }
  std::string GetCurrentGameName() override { return gameName; }

  int32_t tables = 3;
  int32_t currentTable = 1;
  std::string stem = "fakegame";
  std::vector<int32_t> scores;
  bool showsOnce = false;
  bool passesClick = true;
  const char* tableName = nullptr;
  std::string gameName = "Scoring Game";

 private:
  int32_t index_;
};

// The save and restore dialog as the handler sees it.
class FakeSaveDialog : public SaveRestoreControls {
 public:
  std::string GetSaveName() override { return name; }
  int32_t GetNumListed() override {
    return listedCount >= 0 ? listedCount : int32_t(listed.size());
  }
  std::string FindListedPath(const std::string& wanted) override {
    for (const auto& [listedName, path] : listed)
      if (AsciiEqualsNoCase(listedName, wanted)) return path;
    return "";
  }
  std::string GetSelectedPath() override { return selected; }
  const uint8_t* GetCapturedPicture() override { return picture.data(); }
  void Hide() override { ++hides; }

  std::string name;
  std::vector<std::pair<std::string, std::string>> listed;
  // When not -1, the count the list reports.
  int32_t listedCount = -1;
  std::string selected;
  std::vector<uint8_t> picture = std::vector<uint8_t>(SAVE_PICTURE_BYTES, 0x5C);
  int hides = 0;
};

// The room tests' shell with two scoring games, the signed-in "Ada" (user3.log) and "Bea"
// (user5.log) seated, and game 0's room entered.
class GameFilesTest : public roomtest::RoomTest {
 protected:
  GameFilesTest() {
    RemoveFiles();
    for (int32_t g = 0; g < 2; ++g)
      shellUnderTest.games[size_t(g)] = std::make_unique<ScoringGame>(&log, g);
    SeatSavedHuman(0, "Ada", "user3.log");
    SeatSavedHuman(1, "Bea", "user5.log");
    gameRoom = Enter<StateRoom>(0);
  }

  ~GameFilesTest() override { RemoveFiles(); }

  // What the tests write into the program folder, which the test process's other tests share.
  static void RemoveFiles() {
    for (const char* made : {"user3", "user5", "data", "hsfaces", "user3.log", "user5.log"})
      std::filesystem::remove_all(testsupport::ProgramFolder() + made);
  }
  void SeatSavedHuman(int32_t seat, const char* name, const char* file) {
    shellUnderTest.SeatHuman(seat, name);
    Player* player = shellUnderTest.players[seat];
    player->SetFileName(file);
    ASSERT_TRUE(player->Save());
  }
  ScoringGame* Game(int32_t g = 0) {
    return static_cast<ScoringGame*>(shellUnderTest.games[size_t(g)].get());
  }
  std::string Read(const std::string& path) { return testsupport::ReadFile(NativePath(path)); }
  static std::string NativePath(std::string path) {
    for (char& c : path)
      if (c == '\\') c = '/';
    return testsupport::ProgramFolder() + path;
  }

  StateRoom* gameRoom = nullptr;
  GameSaver& saver = shellUnderTest.gameSaver;
  FakeSaveDialog dialog;
};

}  // namespace gamefiles
