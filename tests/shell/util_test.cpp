/*
 * Checks the shell's small helpers: score and dollar text, accent folding, seat names, random
 * choice, rectangle and polygon geometry, string lookup and the request to quit. Most tests run a
 * table of inputs against expected results and need no application. Those that draw random
 * numbers, look up strings or ask to quit first build a shelltest::TestApplication. The quit tests
 * share a fixture that replaces the message box with a lambda, which records each question and
 * returns the answer the test has set beforehand.
 */
#include "shell/util.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/platform/messagebox.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

// A registration whose only interest is the score format it inherits.
class ScoreOnly : public shelltest::QuietRegistration {};

TEST(FormatScoreTest, GroupsEveryThreeDigits) {
  const struct {
    int32_t score;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {1000000000, "1,000,000,000"},
      {-1234, "-1,234"},
      {std::numeric_limits<int32_t>::min(), "-2,147,483,648"},
  };
  ScoreOnly game;
  for (const auto& c : cases) {
    char buffer[32];
    ASSERT_TRUE(game.FormatScore(c.score, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, c.text) << c.score;
  }
  // Four bytes hold three characters and the terminator, so 1,234,567 is cut to "1,2". A null
  // buffer must give false even when its stated size is not zero.
  char small[4];
  game.FormatScore(1234567, small, sizeof small);
  EXPECT_STREQ(small, "1,2");
  EXPECT_FALSE(game.FormatScore(1, nullptr, 8));
}

// glibc's transliteration of one Windows-1252 byte, or "" when it has none.
std::string Transliterate(uint8_t byte) {
  // With //TRANSLIT glibc substitutes similar ASCII text, and its choice depends on the current
  // locale, so the caller sets the locale first.
  iconv_t cd = iconv_open("ASCII//TRANSLIT", "WINDOWS-1252");
  if (cd == iconv_t(-1)) return "";
  char in[1] = {char(byte)};
  char out[16] = {};
  char* inPtr = in;
  char* outPtr = out;
  // The last byte of the zeroed output is withheld from iconv, so the text stays terminated
  // however much is written.
  size_t inLeft = 1, outLeft = sizeof out - 1;
  size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv may return a positive count for substituted characters, so only size_t(-1) means
  // failure. Bytes that Windows-1252 leaves undefined, such as 129, end here.
  return result == size_t(-1) ? "" : out;
}

TEST(FoldAccentTest, AgreesWithGlibcOnAccentedLetters) {
  // The next setlocale call may overwrite the string returned here, so it is copied before the
  // locale changes.
  std::string previous = std::setlocale(LC_ALL, nullptr);
  // A failed setlocale leaves the locale as it was, so skipping here has nothing to restore.
  if (!std::setlocale(LC_ALL, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  // glibc makes a single plain letter of these too, but the word games keep them as they are:
  // f-hook, bullet, cent, the ordinal indicators, micro, Eth, times, O-slash, eth, o-slash.
  const std::set<int> keptAsTheyAre = {131, 149, 162, 170, 181, 186, 208, 215, 216, 240, 248};
  for (int byte = 0; byte < 256; ++byte) {
    std::string glibc = byte < 128 ? std::string(1, char(byte)) : Transliterate(uint8_t(byte));
    bool singleLetter = glibc.size() == 1 && ((glibc[0] >= 'A' && glibc[0] <= 'Z') ||
                                              (glibc[0] >= 'a' && glibc[0] <= 'z'));
    uint8_t expected = uint8_t(byte);
    // Only a single plain letter replaces the byte: 233 gives "e" and is expected as 'e', while
    // 223, the sharp s, gives no single letter and is expected unchanged.
    if (byte >= 128 && singleLetter && !keptAsTheyAre.count(byte)) expected = uint8_t(glibc[0]);
    EXPECT_EQ(int(FoldAccent(uint8_t(byte))), int(expected)) << "byte " << byte;
  }
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(FoldAccentTest, TableOfTheWordGames) {
  EXPECT_EQ(FoldAccent(233), 'e');
  EXPECT_EQ(FoldAccent(216), 216);
  EXPECT_EQ(FoldAccent(159), 'Y');
  EXPECT_EQ(FoldAccent(255), 'y');
  EXPECT_EQ(FoldAccent(223), 223);
}

// Groups after the first need padding to three digits; without it 1000000001 would read $1,0,0,1.
TEST(FormatDollarsTest, GroupsWithLeadingZeros) {
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {
      {999, "$999"},
      {1000, "$1,000"},
      {2005000, "$2,005,000"},
      {1000000001, "$1,000,000,001"},
  };
  for (const auto& c : cases) {
    char buffer[32];
    EXPECT_STREQ(FormatDollars(c.value, buffer, sizeof buffer), c.text);
  }
}

TEST(SmallHelpersTest, SeatNamesAndRandomChoice) {
  char name[8];
  GetSeatDirectionName(name, sizeof name, 2);
  EXPECT_STREQ(name, "NORTH");
  GetSeatDirectionName(name, sizeof name, 4);
  EXPECT_STREQ(name, "Error");

  shelltest::TestApplication app;
  // The -1 ends the list early. The nines behind it must not be drawn, and one would fail the
  // assertion in the loop.
  const int32_t two[10] = {5, 7, -1, 9, 9, 9, 9, 9, 9, 9};
  int fives = 0;
  for (int i = 0; i < 400; ++i) {
    int32_t choice = RandomChoice(two);
    ASSERT_TRUE(choice == 5 || choice == 7);
    fives += choice == 5;
  }
  // With even odds 400 draws give 200 fives on average with a standard deviation of 10, so both
  // limits lie six deviations away and chance failures are negligible.
  EXPECT_GT(fives, 140);
  EXPECT_LT(fives, 260);
  // A full array has no -1, so the choice has to stop at the tenth entry by itself.
  const int32_t all[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::set<int32_t> seen;
  for (int i = 0; i < 500; ++i) seen.insert(RandomChoice(all));
  EXPECT_EQ(seen.size(), 10u);

  // A leading -1 makes the list empty: the result is -1 and an assertion text goes to stderr,
  // which is captured to be checked.
  const int32_t none[10] = {-1, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  testing::internal::CaptureStderr();
  EXPECT_EQ(RandomChoice(none), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: i"), std::string::npos);
}

TEST(GeometryTest, RectanglesAreHalfOpen) {
  const int32_t a[4] = {0, 0, 10, 10};
  const int32_t touching[4] = {10, 0, 20, 10};
  // The overlap runs from 5 to 10 across and from 8 to 10 down, so its area is 5 * 2 = 10.
  const int32_t overlapping[4] = {5, 8, 15, 20};
  EXPECT_FALSE(RectsIntersect(a, touching));
  EXPECT_EQ(RectOverlapArea(a, touching), 0);
  EXPECT_TRUE(RectsIntersect(a, overlapping));
  EXPECT_EQ(RectOverlapArea(a, overlapping), 10);
}

TEST(GeometryTest, PointInPolygon) {
  const int32_t square[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // A diamond whose top vertex (5, 0) only touches the height y = 0, and a concave shape whose
  // vertex (5, 5) lies level with a point to its left while the boundary passes through it.
  const int32_t diamond[4][2] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  // The edge from (5, 5) to (0, 10) is at y = 8 where x = 2, so (2, 6) is inside, while (5, 7)
  // lies in the cut. Points on the boundary count as inside.
  const int32_t notch[5][2] = {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
  const struct {
    const int32_t (*points)[2];
    int32_t n;
    int32_t x, y;
    bool inside;
  } cases[] = {
      {square, 4, 5, 5, true},    {square, 4, 10, 5, true},  {square, 4, 0, 0, true},
      {square, 4, 11, 5, false},  {square, 4, -1, 5, false}, {diamond, 4, 5, 5, true},
      {diamond, 4, -3, 0, false}, {diamond, 4, 1, 1, false}, {diamond, 4, 7, 5, true},
      {notch, 5, 5, 7, false},    {notch, 5, 2, 6, true},    {notch, 5, -2, 5, false},
      {notch, 5, 5, 5, true},     {notch, 5, 5, 2, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointInPolygon(c.x, c.y, c.points, c.n), c.inside) << c.x << "," << c.y;
  }
}

class QuitShell : public Shell {
 public:
  QuitShell() : Shell(800, 600) {}
};

class RequestQuitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxResponder([this](const char* text, const char*, uint32_t) {
      questions.push_back(text);
      return answer;
    });
    app.strings.Add({{"SID_SHELL_CONFIRMQUIT_FORMAT", "Quit %s?"}, {"SID_SHELL_QUITTING", "Quit"}});
  }
  // The responder captures the fixture, so it is removed before the fixture is destroyed.
  void TearDown() override { SetMessageBoxResponder(nullptr); }

  // Members are built in order and destroyed in reverse, so the application outlives the shell.
  shelltest::TestApplication app;
  QuitShell quitShell;
  std::vector<std::string> questions;
  int answer = kIdNo;
};

TEST_F(RequestQuitTest, AsksUnlessConfirmQuitIsOff) {
  quitShell.SetCurrentRoomNum(SHELL_MAIN_SCREEN_ROOM);
  RequestQuit();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_FALSE(quitShell.IsQuitting());

  answer = kIdYes;
  RequestQuit();
  EXPECT_EQ(quitShell.GetNextRoomNum(), SHELL_EXIT_SCREEN_ROOM);

  // Changing the setting between requests shows that it takes effect on the next one: the count of
  // questions stays at two.
  app.ini.values["confirmQuit"] = "0";
  RequestQuit();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(quitShell.IsQuitting());
}

TEST_F(RequestQuitTest, IntroMovieQuitsWithoutAQuestion) {
  // Confirmation is switched on, so only the current room can explain the missing question.
  app.ini.values["confirmQuit"] = "1";
  quitShell.SetCurrentRoomNum(SHELL_INTRO_MOVIE_ROOM);
  RequestQuit();
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(quitShell.IsQuitting());
}

TEST_F(RequestQuitTest, NothingHappensWhileADialogIsUp) {
  quitShell.SetCurrentRoomNum(SHELL_MAIN_SCREEN_ROOM);
  gexPlane dialog(true, nullptr, 100, 100);
  quitShell.SetModalPlane(&dialog);
  RequestQuit();
  // The dialog is a local object, so the shell lets go of it before it leaves scope.
  quitShell.SetModalPlane(nullptr);
  EXPECT_TRUE(questions.empty());
  EXPECT_FALSE(quitShell.IsQuitting());
}

TEST(ShellStringsTest, PlatformKeysAndNumberedKeys) {
  shelltest::TestApplication app;
  QuitShell stringShell;
  app.strings.Add({{"SID_SHELL_HELP_WIN", "Help for this system"}, {"SID_LINE7", "Seven"}});
  // The key is given without its ending; the lookup finds the entry stored with _WIN.
  EXPECT_EQ(GetPlatformShellString("SID_SHELL_HELP"), "Help for this system");
  EXPECT_EQ(GetShellStringNumbered("SID_LINE", 7), "Seven");
}

}  // namespace
