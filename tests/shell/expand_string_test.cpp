#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/room.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

// A registration that only names its game.
class NamedGame : public RoomInterface {
 public:
  Room* CreateRoom() override { return nullptr; }
  std::string GetGameName() override { return "Hangman"; }
  bool CopyGameName(char*, std::size_t) override { return false; }
  const char* GetShortName() override { return "hang"; }
  const char* const* GetResourceFolders() override { return nullptr; }
  const char* const* GetResourceArchives() override { return nullptr; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 3; }
  bool GetPlayerLimits(PlayerCounts*, int32_t) override { return true; }
  int32_t GetGameDataSize() override { return 228; }
  bool SetDefaultGameData(uint8_t*) override { return true; }
  bool RestoreGameData(const uint8_t*) override { return true; }
  bool ClearStatistics(uint8_t*) override { return true; }
  bool SelectVariation() override { return false; }
  bool FillStatisticsPage(StatisticsDialog*, Player*) override { return true; }
  bool ClearStatisticsPage(StatisticsDialog*) override { return true; }
  bool OnStatisticsGameSelect(int32_t) override { return false; }
  bool OnStatisticsCheckBox(int32_t) override { return false; }
  bool OnStatisticsSpinBox(int32_t) override { return false; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return nullptr; }
  const MenuBarEntry* GetMenuBarEntry(int32_t) override { return nullptr; }
  const MenuDefinition* GetMenuDefinitions() override { return nullptr; }
  const MenuItemDefinition* GetMenuItemDefinitions() override { return nullptr; }
  bool OnMenuCommand(int32_t, int32_t) override { return false; }
};

// A shell with one game, room 0.
class OneGameShell : public Shell {
 public:
  OneGameShell() : Shell(800, 600) {}
  RoomInterface* GetRoomInterface(int32_t game) override { return game == 0 ? &game_ : nullptr; }
  int32_t GetNumberOfGames() override { return 1; }
  int32_t GetNumGameRooms() override { return 1; }

 private:
  NamedGame game_;
};

class RoomNamingItsGame : public Room {
 public:
  std::string GetGameName() override { return "Showdown"; }
};

class ExpandStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::strcpy(gProductTexts.applicationName, "Vararu Deluxe");
    std::strcpy(gProductTexts.shortAppName, "Vararu");
  }
  void TearDown() override { gProductTexts = ProductTexts{}; }

  shelltest::TestApplication app;
  OneGameShell shellUnderTest;
};

struct ExpandCase {
  const char* text;
  const char* expected;
};

TEST_F(ExpandStringTest, PlaceholdersOutsideAGame) {
  const ExpandCase cases[] = {
      {"~", ""},
      {"~~", "~~"},
      {" ~", " ~"},
      {"", ""},
      {"No placeholders at all.", "No placeholders at all."},
      {"X^Y|Z", "X Y\nZ"},
      {"%d of %s", "%d of %s"},
      {"100%%", "100%%"},
      {"%P%p", "Vararu DeluxeVararu"},
      {"Welcome to %P!", "Welcome to Vararu Deluxe!"},
      {"%p scores", "Vararu scores"},
      // No room and room -1 has no registration: nothing is inserted.
      {"[%g]", "[]"},
      {"%k 2026", "\xA9 2026"},
      {"Name%r", "Name\xAE"},
      {"%t", "\xAA"},
      {"50%", "50%"},
      {"%", "%"},
      {"%q%", "%q%"},
  };
  for (const ExpandCase& c : cases) {
    EXPECT_EQ(shellUnderTest.ExpandString(c.text), c.expected) << "text: " << c.text;
  }
}

TEST_F(ExpandStringTest, GameNameComesFromTheRoomElseFromTheRegistration) {
  shellUnderTest.SetCurrentRoomNum(0);
  EXPECT_EQ(shellUnderTest.ExpandString("Play %g?"), "Play Hangman?");

  RoomNamingItsGame namingRoom;
  room = &namingRoom;
  EXPECT_EQ(shellUnderTest.ExpandString("Play %g?"), "Play Showdown?");
  room = nullptr;

  shellUnderTest.SetCurrentRoomNum(SHELL_MAIN_SCREEN_ROOM);
  EXPECT_EQ(shellUnderTest.ExpandString("Play %g?"), "Play ?");
}

TEST_F(ExpandStringTest, ResultStopsAt2047Characters) {
  std::string plain(3000, 'a');
  plain += "|";
  EXPECT_EQ(shellUnderTest.ExpandString(plain.c_str()), std::string(2047, 'a'));

  // A replacement at the limit: the inserted name is cut, and nothing follows it.
  std::string nearTheEnd = std::string(2040, 'b') + "%P and more^";
  std::string expanded = shellUnderTest.ExpandString(nearTheEnd.c_str());
  EXPECT_EQ(expanded.size(), 2047u);
  EXPECT_EQ(expanded.substr(2040), "Vararu ");

  std::string blankAtTheLimit = std::string(2046, 'c') + "^^^";
  EXPECT_EQ(shellUnderTest.ExpandString(blankAtTheLimit.c_str()), std::string(2046, 'c') + " ");
}

TEST_F(ExpandStringTest, ResultsAreOwnedAndOutliveLaterExpansions) {
  std::string first = shellUnderTest.ExpandString("one^");
  for (int i = 0; i < 4; ++i) shellUnderTest.ExpandString("other|");
  EXPECT_EQ(first, "one ");
}

TEST_F(ExpandStringTest, LookUpExpandsTheTextAndShowsAMissingKeyAsItself) {
  app.strings.Add({{"SID_SHELL_QUITTING", "Quit %p"}, {"SID_GENERIC_EMPTY", "~"}});
  EXPECT_EQ(shellUnderTest.LookUpString("SID_SHELL_QUITTING"), "Quit Vararu");
  EXPECT_EQ(shellUnderTest.LookUpString("SID_GENERIC_EMPTY"), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(shellUnderTest.LookUpString("SID_SHELL_NOSUCHTEXT"), "SID_SHELL_NOSUCHTEXT");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("SID_SHELL_NOSUCHTEXT"), std::string::npos);
}

TEST_F(ExpandStringTest, EngineTextsComeFromTheirKeys) {
  app.strings.Add({{"SID_SHELL_ALTENTER", "Alt+Enter"},
                   {"SID_SHELL_ESC", "Esc"},
                   {"SID_SHELL_WINDOW_TITLE_FORMAT", "%s - %s"}});
  EXPECT_EQ(shellUnderTest.GetShellKeyName(1), "Alt+Enter");
  EXPECT_EQ(shellUnderTest.GetShellKeyName(27), "Esc");
  EXPECT_EQ(shellUnderTest.GetShellKeyName(65), "");
  EXPECT_EQ(shellUnderTest.GetShellTitleFormat(), "%s - %s");

  char buffer[4];
  testing::internal::CaptureStderr();
  shellUnderTest.CopyString("SID_SHELL_ALTENTER", buffer, sizeof buffer);
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(buffer, "Alt");
}

}  // namespace
