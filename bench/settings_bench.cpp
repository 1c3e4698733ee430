/*
 * Times the opening of the settings dialog on its players page, with a complete shell behind it. A
 * fixture builds the application, a temporary program folder, eight saved players and a one-game
 * shell, then enters the game's room. The benchmark reaches that room and the dialogs through the
 * globals room and sharedDialogs, so the fixture must live as long as the loop. Its destructor
 * takes everything down in dependency order and restores the former program folder.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "shell/face.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"

namespace {

// Sets the game's maximum, the number of seats and the number of player files together, so they
// stay in step.
constexpr int32_t kSeats = 8;

// A game of one to eight players, all of them people.
class EightSeatGame : public RoomInterface {
 public:
  Room* CreateRoom() override { return new PuzzleRoom(); }
  std::string GetGameName() override { return "Bench"; }
  const char* GetShortName() override { return "bench"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return kSeats; }
  int32_t GetGameDataSize() override { return 64; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return entry; }

 private:
  MenuItemDefinition entry[1] = {{-1, "SID_GENERIC_EMPTY", -1, 0}};
};

class BenchShell : public Shell {
 public:
  BenchShell() : Shell(800, 600) {}
  // Game 0 is the only game, and other numbers give null. The pointer leads to a member of the
  // shell, so callers must not delete it.
  RoomInterface* GetRoomInterface(int32_t game) override { return game == 0 ? &game_ : nullptr; }
  int32_t GetNumberOfGames() override { return 1; }
  int32_t GetNumGameRooms() override { return 1; }
  Room* CreateRoom(int32_t number) override {
    // Other numbers go to the base class, which keeps the shell's own rooms working.
    return number == 0 ? game_.CreateRoom() : Shell::CreateRoom(number);
  }
  void Cycle() { RunGameCycle(); }

 private:
  EightSeatGame game_;
};

// The data build's pictures, fonts, face parts and English texts; a program folder of its own with
// eight players, every other one with a made face in the face folder.
class EightSeats {
 public:
  // The former program folder is saved in the initializer list, before the body replaces it.
  EightSeats() : previousFolder_(GetProgramFolder()) {
    pApp = &app_;
    char pattern[] = "/tmp/vararu-bench-settings-XXXXXX";
    folder_ = ::mkdtemp(pattern) ? pattern : "/tmp";
    SetProgramFolder(folder_);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf", "1020000.prf", "l8n-en.prf"})
      AddArchiveName(archive);
    app_.poResourceManager = new ResourceManager(nullptr);
    app_.poResourceManager->OpenArchives();
    app_.poStringManager = new StringManager();
    // The texts are a numbered resource, so the archives must be open by now.
    app_.poStringManager->LoadStrings(3504000);
    SetFaceFolder("Faces");
    std::filesystem::create_directory(ResolvePath("Faces"));

    shell_ = std::make_unique<BenchShell>();
    shell_->gexShell::Init();
    shell_->numSeats = kSeats;
    shell_->players = new Player*[kSeats]();
    // Starts from zeros, so the parts from FACE_FACIALHAIR on stay 0. The parts before it get
    // 1021000, 1022000 and so on.
    FaceRecord record = {};
    record.colourSet = 1;
    for (int32_t part = 0; part < FACE_FACIALHAIR; ++part)
      record.partNumbers[part] = 1021000 + 1000 * part;
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      Player* player = new Player();
      player->Reset(seat, SEAT_HUMAN_STOCK_FACE);
      GameSettings* settings = player->GetGameSettings();
      std::snprintf(settings->name, PLAYER_NAME_SIZE, "Player %d", seat);
      settings->stockFace = seat;
      settings->playersPerGame[0] = kSeats;
      if (seat % 2 == 1) {
        // Seats 1, 3, 5 and 7 get a file of their own, such as 0000003.fac for seat 3; the even
        // seats keep their stock face.
        std::snprintf(settings->faceFile, FACE_FILE_NAME_SIZE, "%07d.fac", seat);
        WriteFaceRecordFile(settings->faceFile, record);
        settings->seatType = SEAT_HUMAN_FACE_FILE;
      }
      // The name is set before Save so that the player has a file to go to, and saving comes after
      // the last change because the dialog reads the players back from their files.
      player->SetFileName(PlayerFileName(seat).c_str());
      player->Save();
      shell_->players[seat] = player;
    }
    InstallShellDialogs();
    shell_->NewRoom(0);
    // This cycle runs after the room is asked for and before any timing, so the benchmark starts
    // with the room entered.
    shell_->Cycle();
  }
  ~EightSeats() {
    shell_->SwitchRoom(-1);
    // Takes the background off the main plane while the resource manager still exists.
    shell_->pMainPlane->SetBackground(0, 0);
    for (int32_t seat = 0; seat < kSeats; ++seat) delete shell_->players[seat];
    // Destroyed by hand, because as a member it would go only after this body had deleted the
    // managers.
    shell_.reset();
    delete app_.poResourceManager;
    delete app_.poStringManager;
    ClearArchiveFolders();
    ClearArchiveNames();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    SetProgramFolder(previousFolder_);
    pApp = nullptr;
  }
  BenchShell* GetShell() { return shell_.get(); }

 private:
  // Declared first and so destroyed last; pApp points to it while the fixture lives.
  NullApplication app_;
  std::string previousFolder_;
  std::string folder_;
  std::unique_ptr<BenchShell> shell_;
};

// Opening the players page of an eight-seat game: the copies of the seats' players read from their
// files, the page's controls and eight faces. It should stay well under 30 ms.
void BM_OpenSettingsDialog(benchmark::State& state) {
  EightSeats seats;
  for (auto _ : state) {
    room->ShowSettingsDialog(SettingsDialog::TAB_PLAYERS);
    // Closing the dialog and the cycle after it are kept out of the time, and each pass opens the
    // dialog afresh.
    state.PauseTiming();
    sharedDialogs->CloseSettings();
    seats.GetShell()->Cycle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSettingsDialog)->Unit(benchmark::kMillisecond);

}  // namespace
