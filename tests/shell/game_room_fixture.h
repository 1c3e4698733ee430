// The fixture of a game family's room tests: the room tests' shell with the game in its place of
// the game table, the product's pictures and texts, recorded dialogs and message boxes, and the
// pointer driven through the engine's event builders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/window.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/string_sources.h"

namespace roomtest {

using testsupport::TableTexts;

// The room tests' shell of sixteen games with the game's registration at its index; the players'
// files are written, so that a seat loaded again from its file keeps what the game counted.
template <typename Registration>
class OneGameShell : public TestShell {
 public:
  OneGameShell(Log* log, int32_t index, int32_t number)
      : TestShell(log, 16, 4), index_(index), number_(number) {}
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game == index_ ? &registration : TestShell::GetRoomInterface(game);
  }
  bool SavePlayer(Player* player) override {
    TestShell::SavePlayer(player);
    return player->Save();
  }
  int32_t GetGameRoomNumber(int32_t game) override {
    const int32_t index = game == -1 ? GetCurrentRoomNum() : game;
    return index == index_ ? number_ : TestShell::GetGameRoomNumber(game);
  }

  Registration registration;

 private:
  int32_t index_;
  int32_t number_;
};

// The shell above, the main archive with the fonts, the shell's texts and the game's string table
// (its source, relative to the source tree).
template <typename GameShell>
class GameRoomTest : public ::testing::Test {
 protected:
  GameRoomTest(int32_t index, int32_t number, const char* gameStrings)
      : shellUnderTest(&log, index, number), boxes(&log), gameStrings_(gameStrings) {
    shellUnderTest.gexShell::Init();
  }

  void SetUp() override {
    previousDialogs = sharedDialogs;
    sharedDialogs = &dialogs;
    previousManager = app.poResourceManager;
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf"}) AddArchiveName(archive);
    app.poResourceManager->OpenArchives();
    app.strings.Add(TableTexts("data/strings/3504000.txt"));
    app.strings.Add(TableTexts(gameStrings_));
  }
  void TearDown() override {
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    // The room's picture stays on the main plane after its room; it goes with the archives.
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    delete app.poResourceManager;
    app.poResourceManager = previousManager;
    ClearArchiveFolders();
    ClearArchiveNames();
    sharedDialogs = previousDialogs;
  }

  void RunTicks(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) shellUnderTest.Cycle();
  }

  static VWindow* Canvas() { return shell->pMainPlane->GetCanvas(); }
  static void ClickAt(gexPlane* plane, int32_t x, int32_t y, bool right = false) {
    const int32_t sx = plane->GetX() + x, sy = plane->GetY() + y;
    PostMouseMoveEvent(sx, sy);
    PostMouseButtonEvent(Canvas(), sx, sy, right, true);
    PostMouseButtonEvent(Canvas(), sx, sy, right, false);
    ResetEventBuilders();
  }
  static void Click(gexFeature* feature, bool right = false) {
    ASSERT_NE(feature, nullptr);
    ASSERT_FALSE(feature->IsHidden());
    ClickAt(feature->GetPlane(), feature->GetX() + feature->GetWidth() / 2,
            feature->GetY() + feature->GetHeight() / 2, right);
  }
  static void Key(uint8_t key) { PostKeyEvent(Canvas(), key, false, false); }
  // The message boxes asked, by their texts.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> asked;
    for (const std::string& line : log)
      if (line.rfind("box ", 0) == 0) asked.push_back(line);
    return asked;
  }

  shelltest::TestApplication app;
  testsupport::FixedPlayerShell playerTables;
  Log log;
  GameShell shellUnderTest;
  ShellDialogs dialogs;
  ScriptedBoxes boxes;
  SharedDialogs* previousDialogs = nullptr;
  ResourceManager* previousManager = nullptr;

 private:
  const char* gameStrings_;
};

}  // namespace roomtest
