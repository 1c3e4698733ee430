/*
 * Checks where debug lines and failed assertions go: the terminal, the log file or a message box.
 * The fixture writes a settings file, points pApp at a test application and replaces the assertion
 * box with a recorder. Output is captured from stderr and compared as exact text. The debug output
 * keeps state between calls, so it is reset around each test.
 */
#include "gexlib/platform/debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/messagebox.h"
#include "tests/support/ini_application.h"
#include "tests/support/program_folder.h"

namespace {

using BareApplication = testsupport::IniApplication;

struct Box {
  std::string text;
  std::string caption;
};
// Global because the hook is a plain function that takes no context; SetUp empties it for each
// test.
std::vector<Box> gBoxes;

void RecordBox(const char* text, const char* caption) {
  gBoxes.push_back({text, caption});
}

// An application whose settings file holds the given lines, made the process's application for the
// test's life; the debug output forgets what it knew before and after.
class DebugOutputTest : public testing::Test {
 protected:
  void UseSettings(const std::string& settings) {
    // The file must be written before IniFile opens it. Tests that skip this method run without an
    // application, which some of them rely on.
    std::string path = testsupport::WriteProgramFile("Vararu.ini", "[Settings]\r\n" + settings);
    app.poIniFile = new IniFile(path.c_str(), "Settings");
    pApp = &app;
  }
  void SetUp() override {
    ResetDebugOutput();
    gBoxes.clear();
    SetAssertionBoxHook(RecordBox);
  }
  void TearDown() override {
    // Cleared before the ini file is deleted, so nothing can reach the freed settings through it.
    // The application itself lives on until the fixture is destroyed, hence the null pointer
    // below.
    pApp = nullptr;
    delete app.poIniFile;
    app.poIniFile = nullptr;
    SetAssertionBoxHook(nullptr);
    ResetDebugOutput();
  }
  BareApplication app;
};

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. Google Test
// allows one stderr capture at a time, so the printing function must not start another.
std::string Captured(void (*print)()) {
  testing::internal::CaptureStderr();
  print();
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST_F(DebugOutputTest, AssertionLineNamesTheSourceWithoutItsExtension) {
  struct Case {
    const char* source;
    // Just a dot after the last slash starts an extension: "games/v1.2/room.h" loses ".h", while
    // "dir.d/file" stays whole.
    const char* logged;
  } cases[] = {{"gexlib/platform/random.cpp", "Assert: i < n\tgexlib/platform/random\t12\n"},
               {"shell/util", "Assert: i < n\tshell/util\t12\n"},
               {"games/v1.2/room.h", "Assert: i < n\tgames/v1.2/room\t12\n"},
               {"dir.d/file", "Assert: i < n\tdir.d/file\t12\n"}};
  UseSettings("ShowAsserts=0\r\n");
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ReportAssertion("i < n", c.source, 12));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.logged) << c.source;
  }
  EXPECT_TRUE(gBoxes.empty());
}

TEST_F(DebugOutputTest, ShowAssertsOfAnyNonZeroValueShowsTheBox) {
  UseSettings("ShowAsserts=2\r\n");
  testing::internal::CaptureStderr();
  ReportAssertion("i < n", "gexlib/platform/random.cpp", 12);
  // The text is not needed, but the capture has to be ended before the next one can start.
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(gBoxes.size(), 1u);
  // The box puts line breaks where the log line has tabs.
  EXPECT_EQ(gBoxes[0].text, "i < n\ngexlib/platform/random\nLine: 12");
  EXPECT_EQ(gBoxes[0].caption, "Assert");
}

TEST_F(DebugOutputTest, NoBoxWithoutAnApplication) {
  testing::internal::CaptureStderr();
  // The assertion must stay on the very next line, as its own line number is part of the expected
  // text.
  int line = __LINE__ + 1;
  EXPECT_FALSE(VASSERT(1 + 1 == 3));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, "Assert: 1 + 1 == 3\ttests/platform/debug_test\t" + std::to_string(line) + "\n");
  EXPECT_TRUE(gBoxes.empty());
}

TEST_F(DebugOutputTest, LogFileIsDecidedAtTheFirstLineAfterTheSettingsOpen) {
  std::string logPath = testsupport::WriteProgramFile("DEBUGLOG.TXT", "from the last run\n");
  EXPECT_EQ(Captured([] { DebugPrint("early %d\n", 1); }), "early 1\n");
  // With no settings open yet, the line goes to the terminal alone and the old log is left as it
  // was.
  EXPECT_EQ(testsupport::ReadFile(logPath), "from the last run\n");
  UseSettings("DebugStringToFile=1\r\n");
  EXPECT_EQ(Captured([] { DebugPrint("later %s\n", "line"); }), "later line\n");
  // The first line after the settings open replaces the previous run's text; later lines are
  // appended.
  EXPECT_EQ(testsupport::ReadFile(logPath), "later line\n");
  // The answer is kept for the run: switching the setting off does not stop the log.
  app.poIniFile->SetBool("DebugStringToFile", false);
  Captured([] { WriteDebugString("last\n"); });
  EXPECT_EQ(testsupport::ReadFile(logPath), "later line\nlast\n");
}

// Without the debug switch a player who starts the program from a terminal sees only what they must
// know: the log file still gets every line, and a box nothing can show is told on the terminal.
TEST_F(DebugOutputTest, WithoutTheDebugSwitchTheTerminalStaysQuiet) {
  std::string logPath = testsupport::ProgramFolder() + "DEBUGLOG.TXT";
  UseSettings("DebugStringToFile=1\r\n");
  SetDebugOutputToTerminal(false);
  std::string quiet = Captured([] {
    DebugPrint("Found %s\n", ".\\l8n-en.prf");
    ReportAssertion("driver", "gexlib/platform/VSoundManager.cpp", 53);
    // Byte 0x96 is the Windows-1252 en dash, and the terminal must receive it as the UTF-8 bytes
    // E2 80 93.
    SystemMessageBox("The data disc is missing \x96 put it in.", "Vararu", kMbOk);
  });
  // Switched back before the checks, so a failing check cannot leave the terminal quiet for later
  // tests.
  SetDebugOutputToTerminal(true);
  EXPECT_EQ(quiet, "Vararu: The data disc is missing \xE2\x80\x93 put it in.\n");
  std::string logged = testsupport::ReadFile(logPath);
  EXPECT_NE(logged.find("Found .\\l8n-en.prf\n"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Assert: driver\tgexlib/platform/VSoundManager\t53\n"), std::string::npos);
}

TEST_F(DebugOutputTest, OverlongLineIsCutAndReported) {
  std::string log = Captured([] { DebugPrint("%s", std::string(3000, 'x').c_str()); });
  std::string assertion = "Assert: nBuf < 2047\tshell/util\t129\n";
  // The assertion is printed ahead of the line that caused it. Of the 3000 characters, 2047
  // remain.
  ASSERT_EQ(log.substr(0, assertion.size()), assertion);
  EXPECT_EQ(log.substr(assertion.size()), std::string(2047, 'x'));

  // The longest length that satisfies the asserted condition, so it comes through whole and
  // without an assertion line.
  std::string fits = Captured([] { DebugPrint("%s", std::string(2046, 'y').c_str()); });
  EXPECT_EQ(fits, std::string(2046, 'y'));
}

TEST_F(DebugOutputTest, FixedTextIsNotTakenAsAFormat) {
  // As a format, %s and %n would each look for an argument that was never passed.
  EXPECT_EQ(Captured([] { DebugPrintText("100%s %n done\n"); }), "100%s %n done\n");
}
