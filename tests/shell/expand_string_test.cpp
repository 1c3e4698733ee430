/*
 * Checks how a shell turns stored text into what it shows: the single-character codes ^ and |, the
 * % codes for product and game names, and the cap on the result's length. The fixture fills the
 * global product names, while the game name depends on the global room and the shell's current
 * room number, so a test sets those before it calls Expand. LookUp starts one step earlier, from a
 * key in the application's string table, and ends in the same expansion. Further cases cover who
 * owns a result and the texts handed to the engine.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "shell/room.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

// A registration that only names its game.
class NamedGame : public shelltest::QuietRegistration {
 public:
  std::string GetGameName() override { return "Hangman"; }
  const char* GetShortName() override { return "hang"; }
  int32_t GetMaxPlayers() override { return 3; }
  int32_t GetGameDataSize() override { return 228; }
};

// A shell with one game, room 0.
class OneGameShell : public Shell {
 public:
  OneGameShell() : Shell(800, 600) {}
  // Game 0 is the one registration; other numbers give null. The pointer leads to a member, so it
  // is valid as long as the shell lives.
  RoomInterface* GetRoomInterface(int32_t game) override { return game == 0 ? &game_ : nullptr; }
  int32_t GetNumberOfGames() override { return 1; }
  int32_t GetNumGameRooms() override { return 1; }

 private:
  NamedGame game_;
};

// Its name differs from the registration's "Hangman", so the expanded text tells which of the two
// sources was used.
class RoomNamingItsGame : public Room {
 public:
  std::string GetGameName() override { return "Showdown"; }
};

class ExpandStringTest : public ::testing::Test {
 protected:
  // The two names differ, so a mix-up of %P and %p would show. They live in a global, which
  // TearDown resets so that no later test sees them.
  void SetUp() override {
    std::strcpy(gProductTexts.applicationName, "Vararu Deluxe");
    std::strcpy(gProductTexts.shortAppName, "Vararu");
  }
  void TearDown() override { gProductTexts = ProductTexts{}; }
  std::string Expand(const char* text) { return shellUnderTest.ExpandString(text).str(); }
  std::string LookUp(const char* key) { return shellUnderTest.LookUpString(key).str(); }

  // Declared before the shell, so it is built first and destroyed last; look-ups through the shell
  // find the strings that tests add here.
  shelltest::TestApplication app;
  OneGameShell shellUnderTest;
};

struct ExpandCase {
  const char* text;
  const char* expected;
};

// A ~ means an empty text only when it is the whole text. A % before a letter without a meaning
// stays together with that letter, and so does a % at the end, which is why "%q%" comes back
// unchanged. Unlike in printf, "%%" is not shortened.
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
    EXPECT_EQ(Expand(c.text), c.expected) << "text: " << c.text;
  }
}

TEST_F(ExpandStringTest, GameNameComesFromTheRoomElseFromTheRegistration) {
  shellUnderTest.SetCurrentRoomNum(0);
  EXPECT_EQ(Expand("Play %g?"), "Play Hangman?");

  RoomNamingItsGame namingRoom;
  room = &namingRoom;
  EXPECT_EQ(Expand("Play %g?"), "Play Showdown?");
  // Cleared before the local room goes out of scope, and so that the last check has no room to ask
  // for a name.
  room = nullptr;

  shellUnderTest.SetCurrentRoomNum(SHELL_MAIN_SCREEN_ROOM);
  EXPECT_EQ(Expand("Play %g?"), "Play ?");
}

TEST_F(ExpandStringTest, ResultStopsAt2047Characters) {
  // The | lies behind 3000 letters, far past the limit, so no line break may appear in the result.
  std::string plain(3000, 'a');
  plain += "|";
  EXPECT_EQ(Expand(plain.c_str()), std::string(2047, 'a'));

  // A replacement at the limit: the inserted name is cut, and nothing follows it.
  std::string nearTheEnd = std::string(2040, 'b') + "%P and more^";
  // 2040 letters leave seven places, so only "Vararu " of "Vararu Deluxe" fits, blank included.
  std::string expanded = Expand(nearTheEnd.c_str());
  EXPECT_EQ(expanded.size(), 2047u);
  EXPECT_EQ(expanded.substr(2040), "Vararu ");

  // The first ^ takes the 2047th and last place; the other two are dropped.
  std::string blankAtTheLimit = std::string(2046, 'c') + "^^^";
  EXPECT_EQ(Expand(blankAtTheLimit.c_str()), std::string(2046, 'c') + " ");
}

// The text is read in blocks: a special character is found wherever it falls in a block, and a
// text that ends just before an unreadable page is read no further than its end.
TEST_F(ExpandStringTest, SpecialsAtEveryPositionAndATextAtThePageEnd) {
  for (size_t length = 1; length <= 70; ++length) {
    for (size_t at = 0; at < length; ++at) {
      std::string text(length, 'x');
      std::string expected(length, 'x');
      text[at] = '^';
      expected[at] = ' ';
      ASSERT_EQ(Expand(text.c_str()), expected) << length << " " << at;
      text[at] = '%';
      if (at + 1 < length) {
        text[at + 1] = 'p';
        // The two characters %p give way to six: with length 5 and position 1, "x%pxx" becomes
        // "xVararuxx".
        expected = text.substr(0, at) + "Vararu" + text.substr(at + 2);
      } else {
        expected = text;
      }
      ASSERT_EQ(Expand(text.c_str()), expected) << length << " " << at;
    }
  }

  long page = sysconf(_SC_PAGESIZE);
  void* pages =
      mmap(nullptr, size_t(page) * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  char* second = static_cast<char*>(pages) + page;
  // With the second page unreadable, a read even one byte past the first page ends the test
  // program instead of passing unnoticed.
  ASSERT_EQ(mprotect(second, size_t(page), PROT_NONE), 0);
  const char kTail[] = "Hello from the edge of a page, %p|";
  for (size_t cut = 0; cut < sizeof kTail; ++cut) {
    const char* tail = kTail + cut;
    // sizeof counts the terminator, so the terminator lands on the last readable byte. Each cut
    // moves the start by one byte, down to a text that is nothing but its terminator.
    char* text = second - (sizeof kTail - cut);
    std::memcpy(text, tail, sizeof kTail - cut);
    std::string expected = Expand(std::string(tail).c_str());
    EXPECT_EQ(Expand(text), expected);
  }
  munmap(pages, size_t(page) * 2);
}

TEST_F(ExpandStringTest, ResultsAreOwnedAndOutliveLaterExpansions) {
  ShellText first = shellUnderTest.ExpandString("one^");
  ShellText second = shellUnderTest.ExpandString("two|");
  // If results shared a buffer, these expansions would overwrite the two kept above.
  for (int i = 0; i < 4; ++i) shellUnderTest.ExpandString("other%p");
  EXPECT_EQ(first.str(), "one ");
  EXPECT_EQ(second.str(), "two\n");
}

TEST_F(ExpandStringTest, LookUpExpandsTheTextAndShowsAMissingKeyAsItself) {
  app.strings.Add({{"SID_SHELL_QUITTING", "Quit %p"}, {"SID_GENERIC_EMPTY", "~"}});
  EXPECT_EQ(LookUp("SID_SHELL_QUITTING"), "Quit Vararu");
  EXPECT_EQ(LookUp("SID_GENERIC_EMPTY"), "");
  // A missing key is also reported on stderr, so the output is captured to check that it names the
  // key.
  testing::internal::CaptureStderr();
  EXPECT_EQ(LookUp("SID_SHELL_NOSUCHTEXT"), "SID_SHELL_NOSUCHTEXT");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("SID_SHELL_NOSUCHTEXT"), std::string::npos);
}

TEST_F(ExpandStringTest, EngineTextsComeFromTheirKeys) {
  app.strings.Add({{"SID_SHELL_ALTENTER", "Alt+Enter"},
                   {"SID_SHELL_ESC", "Esc"},
                   {"SID_SHELL_WINDOW_TITLE_FORMAT", "%s - %s"}});
  const char* altEnter = shellUnderTest.GetKeyName(1);
  EXPECT_STREQ(shellUnderTest.GetKeyName(27), "Esc");
  EXPECT_STREQ(shellUnderTest.GetKeyName(65), "");
  EXPECT_STREQ(shellUnderTest.GetTitleFormat(), "%s - %s");
  // The engine keeps what it was given: later look-ups leave it as it was.
  for (int i = 0; i < 5; ++i) shellUnderTest.GetString("SID_SHELL_ESC");
  EXPECT_STREQ(altEnter, "Alt+Enter");

  // Room for three characters and the terminator, so "Alt+Enter" is cut to "Alt".
  char buffer[4];
  testing::internal::CaptureStderr();
  shellUnderTest.CopyString("SID_SHELL_ALTENTER", buffer, sizeof buffer);
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(buffer, "Alt");
}

}  // namespace
