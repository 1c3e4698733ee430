// The program started with a user's folder it cannot make or write (XDG_DATA_HOME read-only, the
// folder read-only, or a file standing where the folder belongs), with and without the debug log
// that DebugStringToFile writes there: start-up finishes, says which folder it cannot write, and
// the program runs on; the built program does so in a process of its own and ends cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "shell/logindialog.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "tests/games/puzzleshell/program_run.h"
#include "tests/support/program_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

enum class Fault { kParentReadOnly, kFolderReadOnly, kFolderIsAFile };

struct Case {
  const char* what;
  Fault fault;
  bool debugLog;
};

const Case kCases[] = {
    {"read-only XDG_DATA_HOME", Fault::kParentReadOnly, false},
    {"read-only XDG_DATA_HOME, debug log", Fault::kParentReadOnly, true},
    {"read-only user's folder", Fault::kFolderReadOnly, false},
    {"read-only user's folder, debug log", Fault::kFolderReadOnly, true},
    {"a file for the user's folder", Fault::kFolderIsAFile, false},
    {"a file for the user's folder, debug log", Fault::kFolderIsAFile, true},
};

class UnwritableUserFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    program = testsupport::ProgramFolder() + "program/";
    home = testsupport::ProgramFolder() + "home";
    programtest::CopyBuiltProgram(program);
    SetMessageBoxResponder([this](const char* text, const char* caption, uint32_t) {
      boxes.push_back(std::string(caption) + ": " + text);
      return int(kIdOk);
    });
  }
  void TearDown() override {
    SetMessageBoxResponder(nullptr);
    SetStoredFileFault(nullptr);
    ResetDebugOutput();
    ::unsetenv("XDG_DATA_HOME");
    Unlock();
    SetProgramFolder(testsupport::ProgramFolder());
    SetUserFolder(testsupport::ProgramFolder());
    if (::chdir(testsupport::ProgramFolder().c_str()) != 0) ADD_FAILURE() << "chdir back";
  }

  void Unlock() {
    std::error_code ignored;
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(home + "/vararu", fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  // The home and the settings of the case; answers the user's folder the program will name.
  std::string Prepare(const Case& c) {
    Unlock();
    fs::remove_all(home);
    fs::create_directories(home);
    const std::string folder = home + "/vararu";
    if (c.fault == Fault::kFolderIsAFile) testsupport::WriteProgramFile("home/vararu", "");
    if (c.fault == Fault::kFolderReadOnly) fs::create_directory(folder);
    const fs::path readOnly = c.fault == Fault::kParentReadOnly ? fs::path(home) : fs::path(folder);
    if (c.fault != Fault::kFolderIsAFile)
      fs::permissions(readOnly,
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    testsupport::WriteProgramFile("program/Vararu.ini",
                                  std::string("[Settings]\r\nFullScreen=0\r\nSkipMovie=1\r\n") +
                                      (c.debugLog ? "DebugStringToFile=1\r\n" : ""));
    return folder + "/";
  }

  // Root writes into read-only folders all the same: there the file layer's fault stands in for
  // the modes, as it does for every other test of folders that cannot be written.
  void FaultWritesBelowTheHomeForRoot() {
    if (::geteuid() != 0) return;
    const std::string below = home + "/";
    SetStoredFileFault([below](const std::string& path, StoredAccess access) {
      return access == StoredAccess::kWrite && path.rfind(below, 0) == 0 ? EACCES : 0;
    });
  }

  // Runs the built program in a process of its own for a while, then asks it to end as a desktop
  // would. Answers what went wrong, empty when it kept running and ended well.
  std::string RunBuiltProgram() {
    // Its single-instance lock in the test's folder, apart from any other copy running.
    std::vector<std::string> variables = {
        "XDG_DATA_HOME=" + home, "XDG_RUNTIME_DIR=" + testsupport::ProgramFolder(),
        "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=" + home};
    for (char** variable = environ; *variable; ++variable) {
      const std::string text = *variable;
      if (text.rfind("XDG_", 0) != 0 && text.rfind("SDL_", 0) != 0 && text.rfind("HOME=", 0) != 0)
        variables.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& text : variables) envp.push_back(text.data());
    envp.push_back(nullptr);
    const std::string path = program + "vararu";
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return "not started";
    int status = 0;
    for (int i = 0; i < 30; ++i) {
      if (::waitpid(child, &status, WNOHANG) == child)
        return WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                   : "ended by itself";
      ::usleep(100000);
    }
    ::kill(child, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      if (::waitpid(child, &status, WNOHANG) == child)
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "did not end cleanly";
      ::usleep(100000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return "did not end on SIGTERM";
  }

  std::string program;
  std::string home;
  std::vector<std::string> boxes;
};

TEST_F(UnwritableUserFolderTest, StartUpNamesTheUsersFolderAndRunsOn) {
  for (const Case& c : kCases) {
    const std::string folder = Prepare(c);
    EXPECT_EQ(RunBuiltProgram(), "") << c.what;

    boxes.clear();
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    SetUserFolder("");
    FaultWritesBelowTheHomeForRoot();
    ResetDebugOutput();
    bool reachedSignIn = false;
    EXPECT_TRUE(programtest::RunProgram(program, [&] {
      auto* dialogs = static_cast<ShellDialogs*>(sharedDialogs);
      reachedSignIn = programtest::RunFramesUntil([&] {
        return dialogs->GetLogin() && dialogs->GetLogin()->GetNewPlayerDialog() != nullptr;
      });
    })) << c.what;
    SetStoredFileFault(nullptr);
    ResetDebugOutput();
    EXPECT_TRUE(reachedSignIn) << c.what;
    const std::string named = "Your folder " + folder + " cannot be made or written to";
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [&](const std::string& box) { return box.find(named) != box.npos; }))
        << c.what << ": " << testing::PrintToString(boxes);
    for (const std::string& box : boxes)
      EXPECT_EQ(box.find(program), std::string::npos) << c.what << ": " << box;
    EXPECT_FALSE(fs::exists(program + "DEBUGLOG.TXT")) << c.what;
  }
}

}  // namespace
