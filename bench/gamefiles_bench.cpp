/*
 * Times file writing at three levels: a bare file replacement, a complete saved game and a
 * high-score update. BenchFiles builds the surroundings these need, pointing the globals pApp and
 * room at its own members and moving the program folder, then puts them back on destruction.
 * Because that state is global, only one BenchFiles may live at a time, and each benchmark makes
 * its own before its loop. BenchGame and BenchRoom supply the scores and state to be written,
 * while BenchDialog answers for the user.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/util.h"
#include "shell/highscores.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/savegame.h"
#include "shell/shell.h"

namespace {

// Sizes both the room's state and the plain file, so the two timings stay comparable.
constexpr std::size_t kStateBytes = 1 << 20;

// A game with a 1 MiB room state and five high-score tables, seat 0 scoring what the benchmark
// sets.
class BenchGame : public RoomInterface {
 public:
  Room* CreateRoom() override { return nullptr; }
  std::string GetGameName() override { return "Bench"; }
  const char* GetShortName() override { return "bench"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 4; }
  int32_t GetGameDataSize() override { return 276; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return entry; }
  bool HasHighScores() override { return true; }
  int32_t GetNumHighScoreTables() override { return 5; }
  // Row 0 holds 1000 and row 3 holds 970, so a score of 2000 beats every default.
  int32_t GetDefaultHighScore(int32_t /*table*/, int32_t row) override { return 1000 - 10 * row; }
  int32_t GetCurrentHighScoreTable() override { return 2; }
  const char* GetHighScoreFileName() override { return "bench"; }
  int32_t GetSeatScore(int32_t seat) override { return seat == 0 ? score : -1; }

  int32_t score = 0;

 private:
  MenuItemDefinition entry[1] = {{-1, "SID_GENERIC_EMPTY", -1, 0}};
};

class BenchRoom : public Room {
 public:
  // This size and the length of the vector copied by SaveState must agree, since the copy writes
  // state.size() bytes without checking the buffer.
  int32_t GetSaveStateSize() override { return int32_t(kStateBytes); }
  void SaveState(uint8_t* buffer) override { std::memcpy(buffer, state.data(), state.size()); }
  std::vector<uint8_t> state = std::vector<uint8_t>(kStateBytes, 0x5A);
};

// The shell with the game's room current and "Ada" signed in, in a program folder of its own in
// the temporary folder; every write is flushed to the disk as the program's are.
class BenchFiles {
 public:
  // The old folder is remembered here, before SetProgramFolder replaces it.
  BenchFiles() : previousFolder_(GetProgramFolder()) {
    // Where /dev/shm exists its files live in memory on Linux, which keeps a drive's speed out of
    // the timings. The string must be writable and end in six X's, because mkdtemp puts the new
    // folder's name into it.
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/vararu-bench-XXXXXX"
                                                                    : "/tmp/vararu-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern.data()) ? pattern : "/tmp";
    SetProgramFolder(folder_);
    pApp = &app_;
    app_.poRandom = &random_;
    shell_.numSeats = 4;
    shell_.players = new Player*[4];
    for (int32_t s = 0; s < 4; ++s) {
      shell_.players[s] = new Player();
      shell_.players[s]->Reset(s, s == 0 ? SEAT_HUMAN_STOCK_FACE : SEAT_EMPTY);
    }
    // The name and file name are filled in before Save. The dialog's save paths start with the
    // same user3.
    std::strcpy(shell_.players[0]->GetGameSettings()->name, "Ada");
    shell_.players[0]->SetFileName("user3.log");
    shell_.players[0]->Save();
    shell_.SetCurrentRoomNum(0);
    room = &room_;
  }
  ~BenchFiles() {
    room = nullptr;
    for (int32_t s = 0; s < 4; ++s) delete shell_.players[s];
    std::filesystem::remove_all(folder_);
    SetProgramFolder(previousFolder_);
    // Members die in reverse order, so random_ goes before app_; clearing the pointer keeps app_
    // from holding a dead object.
    app_.poRandom = nullptr;
    pApp = nullptr;
  }

  class FilesShell : public Shell {
   public:
    FilesShell() : Shell(800, 600) {}
    // Game 0 is the only one, in step with the counts of one below.
    RoomInterface* GetRoomInterface(int32_t game) override { return game == 0 ? &game_ : nullptr; }
    int32_t GetNumberOfGames() override { return 1; }
    int32_t GetNumGameRooms() override { return 1; }
    BenchGame game_;
  };

  NullApplication app_;
  Random random_{1};
  FilesShell shell_;
  BenchRoom room_;

 private:
  std::string previousFolder_;
  std::string folder_;
};

// What the save dialog hands over: the name of the listed save that is overwritten each time.
class BenchDialog : public SaveRestoreControls {
 public:
  std::string GetSaveName() override { return "Bench"; }
  int32_t GetNumListed() override { return 1; }
  std::string FindListedPath(const std::string&) override { return "user3\\bench0.sav"; }
  std::string GetSelectedPath() override { return "user3\\bench0.sav"; }
  // Points into the vector, so it holds only while the dialog lives and the picture is not
  // resized.
  const uint8_t* GetCapturedPicture() override { return picture.data(); }
  void Hide() override {}
  std::vector<uint8_t> picture = std::vector<uint8_t>(SAVE_PICTURE_BYTES, 0x33);
};

// The floor: open, write, flush and rename of a file of a save's size.
void BM_WriteFile1MiB(benchmark::State& state) {
  BenchFiles files;
  // The 4 matches numSeats and the 276 matches GetGameDataSize; a change to either belongs here
  // too.
  std::vector<uint8_t> bytes(SAVE_HEADER_BYTES + 4 * SAVE_SEAT_RECORD_BYTES + 8 + 276 + kStateBytes,
                             0x5A);
  // Resolved after BenchFiles has set the program folder.
  const std::string path = ResolvePath("plain.sav");
  for (auto _ : state)
    benchmark::DoNotOptimize(ReplaceFileContents(path, bytes.data(), bytes.size()));
}
BENCHMARK(BM_WriteFile1MiB)->Unit(benchmark::kMicrosecond);

void BM_SaveGame1MiB(benchmark::State& state) {
  BenchFiles files;
  BenchDialog dialog;
  // Done once, outside the timing. An error raised before the loop keeps its body from running at
  // all.
  if (files.shell_.gameSaver.AddPlayerFolder("").empty()) state.SkipWithError("no player folder");
  for (auto _ : state) {
    if (!files.shell_.gameSaver.SaveGame(dialog, true)) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_SaveGame1MiB)->Unit(benchmark::kMicrosecond);

// Every update enters a new best score, so that each one writes the file.
void BM_UpdateHighScores(benchmark::State& state) {
  BenchFiles files;
  files.shell_.GenerateHighScoreFiles(0);
  // Passes score 2000, 2001, 2002 and so on, each beating the last by one. Every run starts again
  // at 2000 with a folder of its own.
  int32_t score = 2000;
  for (auto _ : state) {
    files.shell_.game_.score = score++;
    files.shell_.UpdateHighScores();
  }
  // Seat 0 must hold rank 0 after the last update; checking after the loop costs no measured time.
  if (files.shell_.highScoreRanks[0] != 0) state.SkipWithError("the score was not entered");
}
BENCHMARK(BM_UpdateHighScores)->Unit(benchmark::kMicrosecond);

}  // namespace
