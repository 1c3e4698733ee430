// The room tests' fixture: fake games and rooms, recorded dialogs and scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/window.h"
#include "shell/messagebox.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/player_shell.h"

namespace roomtest {

// What happened, in order: registrations, the product, the dialogs and the message boxes write
// here.
using Log = std::vector<std::string>;

// A game's registration with its limits, menus and legend set by the test.
class FakeGame : public shelltest::QuietRegistration {
 public:
  FakeGame(Log* log, int32_t index) : log_(log), index_(index) {
    entry = {3300000 + index, "SID_GENERIC_EMPTY", -1, 0};
  }

  Room* CreateRoom() override;
  std::string GetGameName() override { return "Game " + std::to_string(index_); }
  bool CopyGameName(char* buffer, std::size_t capacity) override {
    std::snprintf(buffer, capacity, "%s", GetGameName().c_str());
    return true;
  }
  const char* GetShortName() override { return "fake"; }
  const char* const* GetResourceFolders() override { return kNone; }
  const char* const* GetResourceArchives() override { return kNone; }
  int32_t GetMinPlayers() override { return limits.minPlayers; }
  int32_t GetMaxPlayers() override { return limits.maxPlayers; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) override {
    counts->minPlayers = limits.minPlayers;
    counts->maxPlayers = limits.maxPlayers;
    counts->minHumans = limits.minHumans;
    counts->maxHumans = limits.maxHumans;
    counts->further = 0;
    counts->fillWithComputers = limits.fillWithComputers;
    return true;
  }
  int32_t GetGameDataSize() override { return 4; }
  int32_t GetLegend() override { return legend[0]; }
  const int32_t* GetLegendPictures() override { return legend.data(); }
  const MenuItemDefinition* GetGamesMenuEntry() override { return &entry; }
  const MenuDefinition* GetMenuDefinitions() override { return menus; }
  const MenuItemDefinition* GetMenuItemDefinitions() override { return items; }
  bool OnMenuCommand(int32_t command, int32_t) override;
  bool StartGame(int32_t game, int32_t variation) override {
    log_->push_back("store variation " + std::to_string(game) + " " + std::to_string(variation));
    return true;
  }
  bool HasHighScores() override { return highScores; }

  PlayerCounts limits = {1, 1, 4, 1, 4, 0, 0};
  bool highScores = false;
  std::set<int32_t> handles;
  // Its Games-menu command starts the game, as the product's registrations do.
  MenuItemDefinition entry;
  std::vector<int32_t> legend = {0};
  const MenuDefinition* menus = nullptr;
  const MenuItemDefinition* items = nullptr;

 private:
  static constexpr const char* kNone[1] = {""};
  Log* log_;
  int32_t index_;
};

// A game room whose game-over answer the test sets.
class FakeGameRoom : public PuzzleRoom {
 public:
  bool IsGameOver() override { return gameOver; }
  void StartNewGame(bool confirmed) override {
    PuzzleRoom::StartNewGame(confirmed);
    newGames.push_back(confirmed);
  }
  bool HandlesRestartConfirmation() override { return handlesConfirmation; }
  bool gameOver = false;
  bool handlesConfirmation = true;
  std::vector<bool> newGames;
};

// The main screen: a room that is no game room.
class FakeScreenRoom : public Room {
 public:
  bool IsGameRoom() override { return false; }
};

// The shell's second-share dialogs, recorded.
class RecordingDialogs : public SharedDialogs {
 public:
  explicit RecordingDialogs(Log* log) : log_(log), previous_(sharedDialogs) {
    sharedDialogs = this;
  }
  ~RecordingDialogs() override { sharedDialogs = previous_; }

  int32_t RunLogin(bool atStart, bool signIn, int32_t game, int32_t variation,
                   bool forSeat) override {
    log_->push_back("login " + std::to_string(atStart) + std::to_string(signIn) + " " +
                    std::to_string(game) + " " + std::to_string(variation) + " " +
                    std::to_string(forSeat));
    return 0;
  }
  bool IsLoginOpen() override { return false; }
  void CloseLogin() override { log_->push_back("close login"); }
  void ShowEnvironment() override { log_->push_back("environment"); }
  void CloseEnvironment() override {}
  void ShowSettings(int32_t page) override { log_->push_back("settings " + std::to_string(page)); }
  bool IsSettingsOpen() override { return false; }
  void CloseSettings() override { log_->push_back("close settings"); }
  void ShowStatistics() override { log_->push_back("statistics"); }
  void CloseStatistics() override {}
  bool HasFaceParts() override { return faceParts; }
  void RunFaceEditor(const char* faceFile) override {
    log_->push_back(std::string("face editor ") + (faceFile ? faceFile : "(new)"));
  }
  void CloseFaceEditor() override {}
  int32_t RunSetupWizard(Player*) override { return 0; }
  void CloseSetupWizard() override {}
  void ShowBackgrounds() override { log_->push_back("backgrounds"); }
  void CloseBackgrounds() override {}
  void ShowCards() override { log_->push_back("cards"); }
  void CloseCards() override {}
  int32_t RunSaveRestore(bool save) override {
    log_->push_back(save ? "save" : "restore");
    return 0;
  }
  void CloseSaveRestore() override {}
  void ShowHighScores(bool entered, int32_t mode) override {
    log_->push_back("high scores " + std::to_string(entered) + " " + std::to_string(mode));
  }
  bool IsHighScoresOpen() override { return false; }
  void CloseHighScores() override {}
  FaceChoiceDialog* GetHumanSettings() override { return humanSettings; }

  bool faceParts = true;
  FaceChoiceDialog* humanSettings = nullptr;

 private:
  Log* log_;
  SharedDialogs* previous_;
};

// A shell of a few fake games, its seats' players owned here, the saving of players, the product's
// command hook and the help recorded.
class TestShell : public Shell {
 public:
  TestShell(Log* log, int32_t numGames, int32_t seats) : Shell(800, 600), log_(log) {
    for (int32_t i = 0; i < numGames; ++i) games.push_back(std::make_unique<FakeGame>(log, i));
    numSeats = seats;
    players = new Player*[size_t(seats)]();
    for (int32_t s = 0; s < seats; ++s) {
      owned.push_back(std::make_unique<Player>());
      players[s] = owned.back().get();
      players[s]->Reset(s, SEAT_EMPTY);
    }
  }
  ~TestShell() override {
    // The room goes while the players it may ask about still exist.
    SwitchRoom(-1);
  }

  RoomInterface* GetRoomInterface(int32_t game) override {
    return game >= 0 && game < int32_t(games.size()) ? games[size_t(game)].get() : nullptr;
  }
  int32_t GetNumberOfGames() override { return int32_t(games.size()); }
  int32_t GetNumGameRooms() override { return int32_t(games.size()); }
  int32_t GetGameRoomNumber(int32_t game) override {
    return 3300000 + (game == -1 ? GetCurrentRoomNum() : game);
  }
  Room* CreateRoom(int32_t number) override {
    if (number == GetMainScreenRoom()) return new FakeScreenRoom();
    if (RoomInterface* game = GetRoomInterface(number)) return game->CreateRoom();
    return Shell::CreateRoom(number);
  }
  bool OnProductCommand(int32_t command, int32_t) override {
    if (command != productCommand) return false;
    log_->push_back("product " + std::to_string(command));
    return true;
  }
  bool SavePlayer(Player* player) override {
    log_->push_back(std::string("save player ") + player->GetGameSettings()->name);
    return true;
  }
  void ShowHelpTopic(int32_t topic) override { log_->push_back("help " + std::to_string(topic)); }
  bool StopsSongsOnRoomChange() override { return songsStopOnRoomChange; }
  int32_t GetHighScoresView() override { return highScoresView; }
  int32_t GetNumMusicTracks() override { return int32_t(musicTracks.size()); }
  int32_t GetMusicTrackAt(int32_t i) override {
    return i >= 0 && i < GetNumMusicTracks() ? musicTracks[size_t(i)] : 0;
  }

  // Seats a human of that name.
  void SeatHuman(int32_t seat, const char* name) {
    players[seat]->Reset(seat, SEAT_HUMAN_STOCK_FACE);
    std::memset(players[seat]->GetGameSettings()->playersPerGame, 1, MAX_PLAYER_GAMES);
    std::snprintf(players[seat]->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
  }
  std::vector<std::string> SeatNames() {
    std::vector<std::string> names;
    for (int32_t s = 0; s < numSeats; ++s)
      names.push_back(players[s]->IsEmpty() ? "-" : players[s]->GetGameSettings()->name);
    return names;
  }
  // Performs a pending room switch.
  void Cycle() { RunGameCycle(); }

  std::vector<std::unique_ptr<FakeGame>> games;
  std::vector<std::unique_ptr<Player>> owned;
  int32_t productCommand = -1;
  // The shell's own face frame of the high-score board unless a test takes the product's.
  int32_t highScoresView = 3300232;
  // The product's music list; none unless a test gives one.
  std::vector<int32_t> musicTracks;
  // The engine's default; the product keeps its music playing across rooms.
  bool songsStopOnRoomChange = true;

 private:
  Log* log_;
};

inline Room* FakeGame::CreateRoom() {
  return new FakeGameRoom();
}

inline bool FakeGame::OnMenuCommand(int32_t command, int32_t) {
  if (command == entry.command) {
    log_->push_back("game " + std::to_string(index_) + " starts itself");
    shell->SelectGame(index_);
    return true;
  }
  if (!handles.count(command)) return false;
  log_->push_back("game " + std::to_string(index_) + " " + std::to_string(command));
  return true;
}

// The platform's and the engine's message boxes answered from a list (then by the first button),
// each question recorded as "box <caption>: <text>".
class ScriptedBoxes {
 public:
  explicit ScriptedBoxes(Log* log) : log_(log) {
    SetMessageBoxResponder([this](const char* text, const char* caption, uint32_t) {
      log_->push_back(std::string("box ") + caption + ": " + text);
      return Next(kIdOk);
    });
  }
  ~ScriptedBoxes() { SetMessageBoxResponder(nullptr); }
  int Next(int fallback) {
    if (answers.empty()) return fallback;
    int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<int> answers;

 private:
  Log* log_;
};

// The narrowest gap between two buttons side by side in a row of the plane (a large number when
// no two stand in one row); a negative gap is an overlap.
inline int32_t NarrowestButtonGap(gexPlane* plane) {
  std::vector<gexFeature*> buttons;
  gexList& registry = plane->GetRegistry(gexPlane::REGISTRY_BUTTON);
  for (int32_t i = 0; i < registry.Size(); ++i)
    buttons.push_back(static_cast<gexFeature*>(registry.At(i)));
  int32_t narrowest = 1 << 20;
  for (gexFeature* a : buttons)
    for (gexFeature* b : buttons)
      if (a != b && a->GetY() == b->GetY() && a->GetX() <= b->GetX())
        narrowest = std::min(narrowest, b->GetX() - (a->GetX() + a->GetWidth()));
  return narrowest;
}

// The fixture: an application, the test shell with its main plane, recorded dialogs and boxes.
class RoomTest : public ::testing::Test {
 protected:
  explicit RoomTest(int32_t numGames = 3, int32_t seats = 4)
      : shellUnderTest(&log, numGames, seats), dialogs(&log), boxes(&log) {
    shellUnderTest.gexShell::Init();
  }

  // Enters a room and runs the cycle that switches to it.
  template <typename R = Room>
  R* Enter(int32_t number) {
    shellUnderTest.NewRoom(number);
    shellUnderTest.Cycle();
    return dynamic_cast<R*>(room);
  }

  // Whether a message box with this caption was asked.
  bool Asked(const char* captionId) {
    const std::string prefix = "box " + GetShellString(captionId) + ":";
    for (const std::string& line : log)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }

  // Look tests draw from the data build's archives in place of the test's own resources.
  void UseProductArchives() {
    previousManager = app.poResourceManager;
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf", "1020000.prf"}) AddArchiveName(archive);
    app.poResourceManager->OpenArchives();
  }
  // After the dialogs that hold their pictures are closed: they go at the end of a cycle, and the
  // room's menu titles with the room.
  void DropProductArchives() {
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    delete app.poResourceManager;
    app.poResourceManager = previousManager;
    ClearArchiveFolders();
    ClearArchiveNames();
  }
  // A typed key handed to the plane.
  static void Key(gexPlane* plane, uint8_t key) {
    gexEvent event;
    event.type = GEX_EVENT_KEY;
    event.key = key;
    event.plane = plane;
    plane->HandleEvent(&event);
  }
  static int32_t NarrowestButtonGap(gexPlane* plane) { return roomtest::NarrowestButtonGap(plane); }
  // Repaints the whole window the plane shows on and answers its frame (null without one).
  static FrameBuffer* RepaintWindow(gexPlane* plane) {
    VWindow* canvas = plane ? plane->GetCanvas() : nullptr;
    if (!canvas) return nullptr;
    canvas->InvalidateAll();
    canvas->FlushDirtyRects();
    return canvas->GetFrameBuffer();
  }
  // The frame's pixel (0xRRGGBB) at a point of the plane.
  static uint32_t PixelOf(const FrameBuffer* frame, const gexPlane* plane, int32_t x, int32_t y) {
    return frame->GetPixelRow(plane->GetY() + y)[plane->GetX() + x] & 0xFFFFFFu;
  }
  // With VARARU_SHOT_DIR set, writes the frame there as <name>.ppm to look at.
  static void WriteShotIfAsked(const FrameBuffer* frame, const char* name) {
    const char* folder = std::getenv("VARARU_SHOT_DIR");
    if (!folder || !frame) return;
    FILE* out = std::fopen((std::string(folder) + "/" + name + ".ppm").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fprintf(out, "P6\n%d %d\n255\n", frame->GetWidth(), frame->GetHeight());
    for (int32_t y = 0; y < frame->GetHeight(); ++y)
      for (int32_t x = 0; x < frame->GetWidth(); ++x) {
        const uint32_t p = frame->GetPixelRow(y)[x];
        const uint8_t rgb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        std::fwrite(rgb, 1, 3, out);
      }
    std::fclose(out);
  }

  shelltest::TestApplication app;
  testsupport::FixedPlayerShell playerTables;
  Log log;
  TestShell shellUnderTest;
  RecordingDialogs dialogs;
  ScriptedBoxes boxes;
  ResourceManager* previousManager = nullptr;
};

}  // namespace roomtest
