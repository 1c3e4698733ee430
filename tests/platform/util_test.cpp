/*
 * Exercises the path, file and process helpers on real files in the test program folder and on
 * real child processes. The helpers are given backslash paths, often in another letter case than
 * on disk, and the results are read back under the host's own spelling. Started programs are small
 * shell scripts that leave a text file behind, so the tests poll for that file instead of assuming
 * the child is done. Two tests replace PATH for the whole process and must put it back before they
 * end.
 */
#include "gexlib/platform/util.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/program_folder.h"

namespace {

// Waits up to five seconds for a file a started program writes.
std::string WaitForFile(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    std::string content = testsupport::ReadFile(path);
    // The closing newline marks the text as complete, so a file caught empty or half written is
    // read again on the next turn.
    if (!content.empty() && content.back() == '\n') return content;
    SleepMs(10);
  }
  // A timeout gives an empty string, which then fails the caller's comparison with the expected
  // line.
  return {};
}

// The children of this process that have ended and were never waited for.
int Zombies() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string stat = testsupport::ReadFile(entry.path().string() + "/stat");
    // The program name stands in brackets and may itself hold blanks or brackets, so parsing
    // starts after the last ')'. The state letter and the parent's process number come next.
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && state == 'Z' &&
        parent == ::getpid())
      ++count;
  }
  return count;
}

// The mode is set after the file is written because the scripts are started directly, which needs
// the execute bit.
std::string MakeScript(const std::string& relativePath, const std::string& body) {
  std::string path = testsupport::WriteProgramFile(relativePath, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
  return path;
}

}  // namespace

TEST(PathTextTest, NormalizePathFoldsDoubledBackslashesOnce) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {{"\\\\server\\share", "\\\\server\\share"},
               {"data\\\\\\x", "data\\\\x"},
               {"data\\\\x\\\\y", "data\\x\\y"},
               {"folder name   ", "folder name"},
               {"   ", ""},
               {"", ""},
               {"a\\", "a\\"}};
  // In the literals each backslash is written twice. Folding is one pass over pairs: three
  // backslashes become two, not one, while the pair that opens a server name stays. Blanks at the
  // end go too, so a text of blanks becomes empty.
  for (const Case& c : cases) {
    std::string text = c.before;
    NormalizePath(text);
    EXPECT_EQ(text, c.after) << c.before;
  }
  // The cast picks the char pointer overload, which must accept null.
  NormalizePath(static_cast<char*>(nullptr));
}

TEST(PathTextTest, EnsureTrailingBackslashEndsEveryFolderWithOne) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {{"data", "data\\"}, {"data\\", "data\\"}, {"   ", "\\"},
               {"", "\\"},         {"data  ", "data\\"}, {"a\\\\b\\\\", "a\\b\\"}};
  // The string form and the buffer form must agree on every case. Trailing blanks go before the
  // backslash is added, so "   " ends as a lone backslash.
  for (const Case& c : cases) {
    std::string text = c.before;
    EnsureTrailingBackslash(text);
    EXPECT_EQ(text, c.after) << c.before;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", c.before);
    EXPECT_TRUE(EnsureTrailingBackslash(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, c.after) << c.before;
  }
  // Four letters and the terminator fill all 5 bytes. With no room for a backslash the call must
  // fail and leave the text as it was.
  char full[5] = "abcd";
  EXPECT_FALSE(EnsureTrailingBackslash(full, sizeof full));
  EXPECT_STREQ(full, "abcd");
}

TEST(FileHelpersTest, SizesAndExistence) {
  testsupport::WriteProgramFile("Data/Five.bin", "12345");
  EXPECT_EQ(GetFileSizeByName("data\\five.bin"), 5);
  EXPECT_EQ(GetFileSizeByName("data\\missing.bin"), -1);
  EXPECT_EQ(GetFileSizeByName(nullptr), -1);
  EXPECT_TRUE(FileExists("DATA\\Five.BIN"));
  EXPECT_TRUE(FileExists("data"));
  EXPECT_FALSE(FileExists("data\\none"));
  EXPECT_FALSE(FileExists(""));

  FILE* file = std::fopen((testsupport::ProgramFolder() + "Data/Five.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // Two bytes are read first, so that the check of ftell shows the length is measured without
  // moving the caller's position.
  std::fgetc(file);
  std::fgetc(file);
  EXPECT_EQ(GetFileLength(file), 5);
  EXPECT_EQ(std::ftell(file), 2);
  std::fclose(file);
  EXPECT_EQ(GetFileLength(nullptr), -1);
}

TEST(FileHelpersTest, CopyFileToHonoursFailIfExists) {
  testsupport::WriteProgramFile("copy/source.txt", "new bytes");
  testsupport::WriteProgramFile("copy/taken.txt", "old");
  std::string folder = testsupport::ProgramFolder() + "copy/";
  EXPECT_TRUE(CopyFileTo("copy\\source.txt", "copy\\fresh.txt", true));
  EXPECT_EQ(testsupport::ReadFile(folder + "fresh.txt"), "new bytes");
  EXPECT_FALSE(CopyFileTo("copy\\source.txt", "copy\\taken.txt", true));
  EXPECT_EQ(testsupport::ReadFile(folder + "taken.txt"), "old");
  EXPECT_TRUE(CopyFileTo("copy\\source.txt", "copy\\taken.txt", false));
  EXPECT_EQ(testsupport::ReadFile(folder + "taken.txt"), "new bytes");
  EXPECT_FALSE(CopyFileTo("copy\\absent.txt", "copy\\other.txt", false));
  // A folder as the source is refused as well, and the count below would not see a folder left
  // behind.
  EXPECT_FALSE(CopyFileTo("copy", "copy\\folder-copy", false));
  // The three are source.txt, taken.txt and fresh.txt; the refused copies must add no file.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files += entry.is_regular_file();
  EXPECT_EQ(files, 3u) << "a temporary copy was left behind";
}

TEST(FileHelpersTest, FileAddressesEncodeWhatWouldNotNameTheFile) {
  struct Case {
    const char* path;
    const char* address;
  } cases[] = {
      {"/opt/Vararu/help.html", "file:///opt/Vararu/help.html"},
      {"/home/a b/#1/100%/why?/help.html", "file:///home/a%20b/%231/100%25/why%3F/help.html"},
      {"/srv/x&y=z;+/Ä.html", "file:///srv/x%26y%3Dz%3B%2B/%C3%84.html"},
      {"/t/~me-1_a.b", "file:///t/~me-1_a.b"},
  };
  // Encoding works on bytes: the letter Ä is C3 84 in UTF-8 and becomes %C3%84. The percent sign
  // is encoded too, as %25, or a reader would take it for the start of an escape.
  for (const Case& c : cases) EXPECT_EQ(FileAddressOf(c.path), c.address) << c.path;
}

TEST(ProcessHelpersTest, RunProgramStartsAProgramOfTheProgramFolder) {
  // The script writes to a bare file name, and the test looks for it in the program folder, not in
  // Sibling. This pins the child's working directory, and the "0" shows that it got no arguments.
  MakeScript("Sibling/start.sh", "echo started \"$#\" > started.txt\n");
  EXPECT_TRUE(RunProgram("sibling\\start.sh"));
  EXPECT_EQ(WaitForFile(testsupport::ProgramFolder() + "started.txt"), "started 0\n");
  // Its end is collected: no zombie stays for the rest of the run.
  int zombies = Zombies();
  // The script can still be ending when its file is already complete, so the count is polled until
  // it falls to zero.
  for (int i = 0; i < 500 && zombies > 0; ++i) {
    SleepMs(10);
    zombies = Zombies();
  }
  EXPECT_EQ(zombies, 0);
  EXPECT_FALSE(RunProgram("sibling\\absent.sh"));
  EXPECT_FALSE(RunProgram(""));
}

TEST(ProcessHelpersTest, OpenDocumentHandsOneArgumentToXdgOpen) {
  // A stand-in xdg-open on the search path records what it was given.
  MakeScript("bin/xdg-open", "printf '%s|%s\\n' \"$#\" \"$1\" >> opened.txt\n");
  // Copied into a string because the pointer from getenv may no longer hold the old value after
  // setenv.
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (testsupport::ProgramFolder() + "bin").c_str(), 1);
  std::string opened = testsupport::ProgramFolder() + "opened.txt";
  struct Case {
    const char* asked;
    // Web and mail addresses pass unchanged, blanks and shell characters included. Other names
    // become full paths, so "--help" cannot be taken for an option.
    std::string given;
  } cases[] = {{"https://example.com/a b;$(id)", "https://example.com/a b;$(id)"},
               {"mailto:someone@example.com", "mailto:someone@example.com"},
               {"--help", testsupport::ProgramFolder() + "--help"},
               {"Docs\\Read Me.txt", testsupport::ProgramFolder() + "Docs/Read Me.txt"}};
  for (const Case& c : cases) {
    // The script appends, and a file left from the case before would satisfy the wait at once with
    // the wrong line.
    std::filesystem::remove(opened);
    EXPECT_TRUE(OpenDocument(c.asked)) << c.asked;
    EXPECT_EQ(WaitForFile(opened), "1|" + c.given + "\n") << c.asked;
  }
  EXPECT_FALSE(OpenDocument(""));
  ::setenv("PATH", savedPath.c_str(), 1);
}

// Without a program for the document xdg-open ends with a failure, which the caller must hear of
// (it tells the player); an opener still waiting on its viewer counts as having opened it. What
// the opener says stays off the terminal.
TEST(ProcessHelpersTest, OpenDocumentReportsAnOpenerThatFails) {
  const std::string bin = testsupport::ProgramFolder() + "openers/";
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  struct Case {
    const char* script;
    bool opened;
  } cases[] = {{"echo 'xdg-open: no method available for opening' >&2\nexit 3\n", false},
               {"exit 1\n", false},
               {"exit 0\n", true},
               {"sleep 3\nexit 4\n", true}};
  // The old search path stays behind the script's folder because the last script needs sleep from
  // it. That script fails only after three seconds, by which time the call must already have
  // reported success.
  for (const Case& c : cases) {
    MakeScript("openers/xdg-open", c.script);
    ::setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    // Capture has to begin before the opener starts. Reading the captured text ends the capture,
    // so the next turn can begin its own.
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenDocument("help.html"), c.opened) << c.script;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.script;
    ::setenv("PATH", savedPath.c_str(), 1);
  }
}
