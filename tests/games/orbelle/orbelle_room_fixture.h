// The Orbelle room tests' fixture: the room tests' shell with Orbelle as game 13, the data build's
// pictures and sounds, a null sound device, a seated human, and mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/orbelle/orbelledisplay.h"
#include "games/orbelle/orbelleroom.h"
#include "games/orbelle/orbelleroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sound_device.h"
#include "gexlib/platform/window.h"
#include "shell/player.h"
#include "tests/shell/room_fixture.h"

namespace orbelletest {

constexpr int32_t kOrbelleGame = 13;

// The test shell with Orbelle in its own row of sixteen; it has music to play.
class OrbelleShell : public roomtest::TestShell {
 public:
  explicit OrbelleShell(roomtest::Log* log) : TestShell(log, 16, 4) {}
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game == kOrbelleGame ? &orbelle : TestShell::GetRoomInterface(game);
  }
  Room* CreateRoom(int32_t number) override {
    return number == kOrbelleGame ? orbelle.CreateRoom() : TestShell::CreateRoom(number);
  }
  int32_t GetNumMusicTracks() override { return 1; }
  int32_t GetMusicTrackAt(int32_t) override { return 3603200; }

  OrbelleRoomInterface orbelle;
};

// The resources of the data build and a sound manager over a null device, which outlive the
// shell: its main plane holds pictures to the end.
struct OrbellePlatform {
  explicit OrbellePlatform(VApplication& app) : app(app) {
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf", "l8n-en.prf"}) AddArchiveName(archive);
    app.poResourceManager->OpenArchives();
    device = new NullSoundDevice(22050);
    SoundManagerSetup setup;
    setup.songFolders = {std::string(VARARU_GAME_DIR) + "/streams"};
    app.poSoundManager =
        new VSoundManager(std::unique_ptr<VSoundDevice>(device), app.poResourceManager, setup);
    app.poSoundManager->Activate();
  }
  ~OrbellePlatform() {
    delete app.poSoundManager;
    app.poSoundManager = nullptr;
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    ClearArchiveFolders();
    ClearArchiveNames();
  }
  VApplication& app;
  NullSoundDevice* device = nullptr;
};

class OrbelleRoomTest : public ::testing::Test {
 protected:
  OrbelleRoomTest() : platform(app), shellUnderTest(&log), dialogs(&log), boxes(&log) {
    shellUnderTest.gexShell::Init();
    shellUnderTest.SeatHuman(0, "Ann");
    Player* ann = shellUnderTest.players[0];
    shellUnderTest.orbelle.SetDefaultGameData(ann->GetGameData(kOrbelleGame));
    GameSettings* settings = ann->GetGameSettings();
    settings->animationsOn = 0;
    settings->musicOn = 0;
    settings->showGettingStarted[kOrbelleGame] = 1;
  }
  ~OrbelleRoomTest() override { shellUnderTest.SwitchRoom(-1); }

  // The game's own string table, as the data build compiles it, and the shell's texts it shows;
  // a test may change a text before it enters the room.
  void AddGameTexts() {
    std::ifstream table(std::string(VARARU_SOURCE_DIR) +
                        "/games/orbelle/content/strings/3603000.txt");
    std::vector<std::pair<std::string, std::string>> texts = {
        {"SID_GENERIC_GAMEOVER", "The game is over."},
        {"SID_GENERIC_RESTORE", "Restore"},
        {"SID_SHELL_RESTORECHANGESIZE", "This saved game can't be restored."},
        {"SID_GENERIC_SKILLBEGINNER", "Beginner"},
        {"SID_GENERIC_SKILLINTERMEDIATE", "Intermediate"},
        {"SID_GENERIC_SKILLEXPERT", "Expert"}};
    for (std::string line; std::getline(table, line);) {
      const std::size_t blank = line.find(' ');
      if (line.empty() || line[0] == '#' || blank == std::string::npos) continue;
      texts.emplace_back(line.substr(0, blank), line.substr(blank + 1));
    }
    for (auto& [key, text] : texts) {
      auto changed = textChanges.find(key);
      if (changed != textChanges.end()) text = changed->second;
    }
    app.strings.Add(texts);
  }
  GameSettings* Settings() { return shellUnderTest.players[0]->GetGameSettings(); }
  OrbelleSettings Block() {
    return ReadOrbelleSettings(shellUnderTest.players[0]->GetGameData(kOrbelleGame));
  }
  void SetBlock(const OrbelleSettings& s) {
    WriteOrbelleSettings(s, shellUnderTest.players[0]->GetGameData(kOrbelleGame));
  }

  // Enters the room and runs it until its playfield has come in and the first check was made.
  OrbelleRoom* Enter() {
    if (!textsAdded) AddGameTexts();
    textsAdded = true;
    shellUnderTest.NewRoom(kOrbelleGame);
    shellUnderTest.Cycle();
    for (int32_t i = 0; i < 400 && gOrbelleDisplay && gOrbelleDisplay->IsBusy(); ++i)
      shellUnderTest.Cycle();
    return gOrbelleRoom;
  }
  // Presses the getting-started dialog's Play.
  void Play() {
    ASSERT_NE(gOrbelleRoom, nullptr);
    gOrbelleRoom->CloseGettingStarted();
    gOrbelleRoom->OnGettingStartedPlay();
    Settle();
  }
  // Runs cycles until the effects, glides and checks are over.
  void Settle(int32_t most = 2000) {
    for (int32_t i = 0; i < most; ++i) {
      shellUnderTest.Cycle();
      gexScript* script = gOrbelleRoom ? gOrbelleRoom->GetScript() : nullptr;
      const bool checking = script && script->IsWaiting() && !script->GetScript();
      if (gOrbelleDisplay && !gOrbelleDisplay->IsBusy() && !checking) return;
    }
  }
  void Cycles(int32_t n) {
    for (int32_t i = 0; i < n; ++i) shellUnderTest.Cycle();
  }

  // Pointer and keys through the window's event builders, in main-plane pixels.
  static VWindow* Canvas() { return shell->pMainPlane->GetCanvas(); }
  static void Move(int32_t x, int32_t y) { PostMouseMoveEvent(x, y); }
  static void Press(int32_t x, int32_t y, bool right = false) {
    PostMouseMoveEvent(x, y);
    PostMouseButtonEvent(Canvas(), x, y, right, true);
  }
  static void Release(int32_t x, int32_t y, bool right = false) {
    PostMouseMoveEvent(x, y);
    PostMouseButtonEvent(Canvas(), x, y, right, false);
    // The next press is one of its own, never the second half of a double click.
    ResetEventBuilders();
  }
  static void Click(int32_t x, int32_t y, bool right = false) {
    Press(x, y, right);
    Release(x, y, right);
  }
  static void Key(uint8_t key) { PostKeyEvent(Canvas(), key, false, false); }
  // The middle of a square and of a rack slot on the screen.
  static void SquareCentre(int32_t row, int32_t column, int32_t* x, int32_t* y) {
    OrbelleDisplay::GetSquarePosition(row, column, x, y);
    *x += 25;
    *y += 25;
  }
  static void SlotCentre(int32_t slot, int32_t* x, int32_t* y) {
    OrbelleDisplay::GetRackSlotPosition(slot, x, y);
    *x += 25;
    *y += 25;
  }
  int32_t Boxes(const std::string& caption) const {
    int32_t count = 0;
    for (const std::string& line : log)
      if (line.rfind("box " + caption, 0) == 0) ++count;
    return count;
  }

  shelltest::TestApplication app;
  OrbellePlatform platform;
  roomtest::Log log;
  OrbelleShell shellUnderTest;
  roomtest::RecordingDialogs dialogs;
  roomtest::ScriptedBoxes boxes;
  std::map<std::string, std::string> textChanges;
  bool textsAdded = false;
};

}  // namespace orbelletest
