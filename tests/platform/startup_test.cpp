/*
 * Runs GameMain with fakes in place of the shell, the system and the application, and checks which
 * start-up and shut-down steps happen and in what order. The fakes append step names to one shared
 * log, reached through gLog, while a message box responder stores each box and gives a preset
 * answer. A test changes the public fields of shell or system, calls GameMain, and compares the
 * log with kFullRun or with a prefix of it plus the shut-down steps. Some early endings leave pApp
 * allocated, and the test then deletes it. The tests at the end call the lock, folder and format
 * helpers directly.
 */
#include "gexlib/platform/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "tests/support/program_folder.h"

namespace {

// Points at the log of the running fixture. It is a global because the application is created
// inside GameMain and holds no reference to the fixture. While it is null, Log drops the step.
std::vector<std::string>* gLog = nullptr;

void Log(const std::string& step) {
  if (gLog) gLog->push_back(step);
}

// FakeSystem::CreateApplication hands this object to GameMain, which deletes it in a full run.
// Where GameMain returns early without doing so, the test deletes it through pApp.
class RecordingApplication : public VApplication {
 public:
  void Init() override { Log("app.Init"); }
  void OpenSettings() override {
    // The file name goes into the log entry, so the step "app.OpenSettings Vararu.ini" in kFullRun
    // also proves that the shell's ini name had reached gIniFileName before the settings were
    // opened.
    Log("app.OpenSettings " + gIniFileName);
    poIniFile = new IniFile((GetProgramFolder() + gIniFileName).c_str(), "Settings");
  }
  void Shutdown() override {
    Log("app.Shutdown");
    delete poIniFile;
    // The destructor deletes poIniFile as well and runs after Shutdown in a full run. Without the
    // null here the file would be deleted twice.
    poIniFile = nullptr;
  }
  void OpenArchives() override { Log("app.OpenArchives"); }
  VWindow* CreateWindowObject() override { return nullptr; }
  VPrintJob* CreatePrintJob() override { return nullptr; }
  VIniFile* CreateIniFile(const char*, const char*) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
  ~RecordingApplication() override {
    Log("app.delete");
    delete poIniFile;  // a failed start-up leaves it to the end of the process
  }
};

class RecordingShell : public StartupShell {
 public:
  // The comma operator joins the log entry and the flag in one statement. ShellExists answers from
  // this flag, which DeleteShell clears again.
  void CreateShell() override { Log("CreateShell"), exists = true; }
  bool ShellExists() override { return exists; }
  std::string GetIniFileName() override { return "Vararu.ini"; }
  void AddLooseFileFolders() override { Log("AddLooseFileFolders"); }
  void AddArchiveFolders() override { Log("AddArchiveFolders"); }
  void AddLanguageArchives() override { Log("AddLanguageArchives"); }
  void LoadStringTables() override { Log("LoadStringTables"); }
  // Copies the fields into the globals that start-up reads, as string tables would fill them. A
  // test must therefore set identifyingFile or applicationName before GameMain; changing them
  // after this step has no effect on the globals.
  void CacheProductStrings() override {
    Log("CacheProductStrings");
    gApplicationName = applicationName;
    gCDIdentifyingFile = identifyingFile;
    gHelpFileName = "Vararu.hlp";
  }
  void AddProductArchives() override { Log("AddProductArchives"); }
  void AddExtraArchives() override { Log("AddExtraArchives"); }
  void AddCharacterArchives() override { Log("AddCharacterArchives"); }
  bool IsSingleInstance() override { return true; }
  std::string GetProductPrfFileName() override { return prfName; }
  void LoadMienwrightArchives() override { Log("LoadMienwrightArchives"); }
  bool Init() override {
    Log("Init");
    return true;
  }
  void Run() override {
    Log("Run");
    if (onRun) onRun();
  }
  void Shutdown() override { Log("Shutdown"); }
  bool IsMemoryDebugOn() override { return memoryDebug; }
  void DeleteShell() override { Log("DeleteShell"), exists = false; }
  // An unknown key is answered with the key itself, so emptying texts imitates string tables that
  // failed to load.
  std::string GetShellString(const char* key) override {
    auto found = texts.find(key);
    return found != texts.end() ? found->second : key;
  }
  // A full run asks twice, first with false and later with true. Each call has its own log name
  // and its own result, so a test can fail one and let the other pass. An empty result means that
  // no archive is at fault.
  std::string FindDamagedArchive(bool missingCounts) override {
    Log(missingCounts ? "FindMissingOrDamagedArchive" : "FindDamagedArchive");
    return missingCounts ? missingOrDamaged : damaged;
  }

  bool exists = false;
  bool memoryDebug = false;
  std::string identifyingFile = "vararu.id";
  std::string applicationName = "Vararu";
  std::string prfName = "startup-test.prf";
  std::string damaged, missingOrDamaged;
  // Each %s takes the application name. The serious warning starts with a blank because it is
  // joined to another message, as in "Vararu needs 16-bit colour. Go on?".
  std::map<std::string, std::string> texts = {
      {"SID_SHELL_MISSINGFILES_FORMAT", "Put the %s disc in."},
      {"SID_SHELL_BADSCREENRESOLUTION_FORMAT", "%s needs 640 x 480."},
      {"SID_SHELL_BADBITDEPTH_FORMAT", "%s needs 16-bit colour."},
      {"SID_SHELL_ERROR_FORMAT", "%s problem"},
      {"SID_SHELL_SERIOUSWARNING", " Go on?"}};
  // Called inside Run when set, which lets a test hold a copy of the program in the middle of its
  // run.
  std::function<void()> onRun;
};

// The default values describe a machine that passes the system checks without a message box, so a
// test changes just the value it is about.
class FakeSystem : public StartupSystem {
 public:
  VApplication* CreateApplication() override {
    Log("new Application");
    return new RecordingApplication();
  }
  std::string GetProgramPath() override { return programPath; }
  int CountAudioOutputDevices() override { return audioDevices; }
  bool GetDesktopMode(int32_t* width, int32_t* height, int32_t* bits) override {
    *width = desktopWidth, *height = desktopHeight, *bits = desktopBits;
    return true;
  }
  int64_t GetPhysicalMemory() override { return memory; }
  std::string GetMountTablePath() override { return mountTable; }
  std::string GetRuntimeFolder() override { return runtimeFolder; }
  void ReportMemory() override { Log("ReportMemory"); }

  // ProgramFolder() ends in a slash, so the file name is appended directly. Start-up derives
  // gProgramFolder from the folder part of this path.
  std::string programPath = testsupport::ProgramFolder() + "vararu";
  int audioDevices = 1;
  int32_t desktopWidth = 1920, desktopHeight = 1080, desktopBits = 24;
  // The cast comes before the shift because 8 << 30 is 8589934592, which does not fit in a 32-bit
  // int.
  int64_t memory = int64_t(8) << 30;
  // The fixture writes no such file, so by default there are no optical mounts and gDataDiscDrive
  // stays 0.
  std::string mountTable = testsupport::ProgramFolder() + "no-mounts";
  std::string runtimeFolder = testsupport::ProgramFolder();
};

struct Box {
  std::string text, caption;
  uint32_t style;
};

// SetUp lays out the smallest installation that starts: the identifying file and an ini file with
// an empty section. googletest builds a new fixture for each test, so field changes do not carry
// over, but globals and files do, and TearDown has to deal with those.
class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    testsupport::WriteProgramFile("vararu.id", "x");
    testsupport::WriteProgramFile("Vararu.ini", "[Settings]\n");
    SetMessageBoxResponder([this](const char* text, const char* caption, uint32_t style) {
      // The texts are copied into strings so that a test can compare them after GameMain has
      // returned.
      boxes.push_back({text, caption, style});
      return answer;
    });
  }
  void TearDown() override {
    // The responder captures this fixture, and gLog points into it. Both must be cleared before
    // the fixture is destroyed, or a later message box or log entry would write to freed memory.
    SetMessageBoxResponder(nullptr);
    gLog = nullptr;
    unlink((testsupport::ProgramFolder() + "vararu.id").c_str());
    // Later tests build on the program folder and the working directory, so both are put back to
    // the test folder whatever the run did to them.
    SetProgramFolder(testsupport::ProgramFolder());
    chdir(testsupport::ProgramFolder().c_str());
    // A start-up that found a data disc leaves its drive set; a later test must not look there.
    gDataDiscDrive = 0;
  }

  std::vector<std::string> log;
  std::vector<Box> boxes;
  int answer = kIdYes;
  RecordingShell shell;
  FakeSystem system;
};

// The 24 steps of an undisturbed run. Tests cut prefixes from it by position: the first 11 end
// with FindDamagedArchive, the first 17 with FindMissingOrDamagedArchive. Adding or removing a
// step before those points means changing these numbers too.
const std::vector<std::string> kFullRun = {"new Application",
                                           "app.Init",
                                           "CreateShell",
                                           "app.OpenSettings Vararu.ini",
                                           "AddLooseFileFolders",
                                           "AddArchiveFolders",
                                           "AddLanguageArchives",
                                           "app.OpenArchives",
                                           "LoadStringTables",
                                           "CacheProductStrings",
                                           "FindDamagedArchive",
                                           "AddProductArchives",
                                           "app.OpenArchives",
                                           "AddExtraArchives",
                                           "AddCharacterArchives",
                                           "app.OpenArchives",
                                           "FindMissingOrDamagedArchive",
                                           "LoadMienwrightArchives",
                                           "Init",
                                           "Run",
                                           "Shutdown",
                                           "DeleteShell",
                                           "app.Shutdown",
                                           "app.delete"};

}  // namespace

TEST_F(StartupTest, EveryStepRunsInOrderAndShutDownUndoesThem) {
  EXPECT_EQ(GameMain(shell, system), 0);
  EXPECT_EQ(log, kFullRun);
  EXPECT_TRUE(boxes.empty());
  // GameMain must reset the pointer as well as delete the application, because tests delete pApp
  // after runs that ended early.
  EXPECT_EQ(pApp, nullptr);
  EXPECT_EQ(gProgramFolder, testsupport::ProgramFolder());
  EXPECT_EQ(gDataDiscDrive, 0);
  EXPECT_EQ(gHelpFilePath, "Vararu.hlp");  // not in the program folder: the bare name
  EXPECT_EQ(gSoundBits, 16);
}

TEST_F(StartupTest, MemoryReportComesAfterEverythingIsGone) {
  shell.memoryDebug = true;
  GameMain(shell, system);
  // Guards the next two lines, since back() on an empty vector is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "ReportMemory");
  EXPECT_EQ(log[log.size() - 2], "app.delete");
}

TEST_F(StartupTest, NoProgramPathEndsSilentlyBeforeAnything) {
  system.programPath = "";
  EXPECT_EQ(GameMain(shell, system), 0);
  // Not even "new Application" is logged, so the path is checked before the application is created
  // and there is nothing to delete here.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StartupTest, MissingDataShowsTheMessageAndEndsWithoutShutDown) {
  // The name matches no file in the program folder, and there is no disc to search, so the data
  // check fails.
  shell.identifyingFile = "not-there.id";
  EXPECT_EQ(GameMain(shell, system), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Put the Vararu disc in.");
  EXPECT_EQ(boxes[0].caption, "Vararu");
  EXPECT_EQ(boxes[0].style & kMbIconError, kMbIconError);
  EXPECT_EQ(log.back(), "FindDamagedArchive");  // nothing after, not even shut-down
  // The run ended before app.Shutdown, so the settings file is still open too. The destructor
  // frees it together with the application.
  delete pApp;
  pApp = nullptr;
}

TEST_F(StartupTest, NoForcedSearchKeepsTheConfiguredDriveAndNeverComplains) {
  // The drive is stored as a character code: 101 is 'e', the value expected below. With
  // ForceCDSearch=0 that drive is kept although the identifying file is nowhere to be found.
  testsupport::WriteProgramFile("Vararu.ini", "[Settings]\nForceCDSearch=0\nCDDrive=101\n");
  shell.identifyingFile = "not-there.id";
  GameMain(shell, system);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(log, kFullRun);
  EXPECT_EQ(gDataDiscDrive, 'e');
}

// Optical mounts get letters from c onwards in table order, so media/other is c and media/disc one
// is d. The disc holds VARARU.ID while the shell asks for vararu.id, so the match must ignore
// case.
TEST_F(StartupTest, DataDiscIsTheFirstOpticalMountHoldingTheFile) {
  std::string folder = testsupport::ProgramFolder();
  testsupport::WriteProgramFile("media/disc one/VARARU.ID", "x");
  testsupport::WriteProgramFile("media/other/readme", "x");
  // Only the iso9660 and udf lines count as optical. The tmpfs line names the same folder as the
  // second disc, so accepting it would put that folder in the list twice. A mount table writes a
  // blank in a path as \040, which has to be turned back before the folder can be used.
  testsupport::WriteProgramFile("mounts",
                                "/dev/sda1 / ext4 rw 0 0\n"
                                "/dev/sr0 " +
                                    folder +
                                    "media/other iso9660 ro 0 0\n"
                                    "tmpfs " +
                                    folder +
                                    "media/disc\\040one tmpfs rw 0 0\n"
                                    "/dev/sr1 " +
                                    folder + "media/disc\\040one udf ro 0 0\n");
  system.mountTable = folder + "mounts";
  EXPECT_EQ(ReadOpticalMounts(system.mountTable),
            (std::vector<std::string>{folder + "media/other", folder + "media/disc one"}));

  struct Case {
    const char* settings;
    char drive;
  } cases[] = {
      {"[Settings]\n", 'd'},               // c has no file; d (the second disc) has
      {"[Settings]\nCDDrive=99\n", 'd'},   // c configured but without the file: the scan goes on
      {"[Settings]\nCDDrive=120\n", 'd'},  // x is no optical drive at all
  };
  for (const Case& c : cases) {
    // The log grows across runs, so each case must start from an empty one to be comparable with
    // kFullRun.
    log.clear();
    testsupport::WriteProgramFile("Vararu.ini", c.settings);
    GameMain(shell, system);
    EXPECT_EQ(gDataDiscDrive, c.drive) << c.settings;
    EXPECT_EQ(gDataDiscFolder, folder + "media/disc one/") << c.settings;
    EXPECT_EQ(log, kFullRun) << c.settings;
  }
}

// The size is checked before the colour depth, and one box at most appears. A screen of 600 x 480
// with 8 bits fails both checks but shows only the colour message. Exactly 640 x 480 with 16 bits
// passes, so the limits are inclusive.
TEST_F(StartupTest, SystemCheckTextsLaterFailureReplacesEarlier) {
  struct Case {
    int32_t width, height, bits;
    int answer;
    const char* text;  // "" for no box
    // Whether the run reaches Run. Answering No to the warning ends start-up before it.
    bool runs;
  } cases[] = {
      {800, 600, 8, kIdYes, "Vararu needs 16-bit colour. Go on?", true},
      {600, 480, 8, kIdYes, "Vararu needs 16-bit colour. Go on?", true},
      {600, 480, 24, kIdNo, "Vararu needs 640 x 480. Go on?", false},
      {640, 480, 16, kIdNo, "", true},
  };
  for (const Case& c : cases) {
    log.clear();
    boxes.clear();
    system.desktopWidth = c.width, system.desktopHeight = c.height, system.desktopBits = c.bits;
    answer = c.answer;
    GameMain(shell, system);
    if (c.text[0] == 0) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.text);
      EXPECT_EQ(boxes[0].caption, "Vararu problem");
      // The style holds several fields in one number, so the mask isolates the button choice
      // before the comparison.
      EXPECT_EQ(boxes[0].style & kMbButtonsMask, kMbYesNo);
    }
    bool ran = std::find(log.begin(), log.end(), "Run") != log.end();
    EXPECT_EQ(ran, c.runs) << c.width << "x" << c.height << "x" << c.bits;
    if (!c.runs) {
      // A refused warning ends the run with the application still allocated, and the next case
      // creates a new one.
      delete pApp;
      pApp = nullptr;
    }
  }
}

// The cases fit a limit of the memory less 4 MiB, but never below 8 MiB: 64 gives 60, 12 gives 8,
// and a reported 0 still gives 8.
TEST_F(StartupTest, MemorySizesTheCache) {
  struct Case {
    int64_t memory, cacheLimit;
    bool low;
  } cases[] = {{12 << 20, 8 << 20, true}, {64 << 20, 60 << 20, false}, {0, 8 << 20, true}};
  for (const Case& c : cases) {
    system.memory = c.memory;
    GameMain(shell, system);
    EXPECT_EQ(gCacheLimit, c.cacheLimit);
    EXPECT_EQ(gLowMemory, c.low);
  }
}

TEST_F(StartupTest, NoAudioDeviceIsNoFailure) {
  system.audioDevices = 0;
  GameMain(shell, system);
  EXPECT_TRUE(boxes.empty());
  // Zero sound bits stand for no sound output; with one device the full run expects 16.
  EXPECT_EQ(gSoundBits, 0);
  EXPECT_EQ(log, kFullRun);
}

// A forked child plays the first copy and the parent the second. One pipe tells the parent that
// the child is inside Run and so holds the lock, the other tells the child to finish. Without this
// handshake either process could win the lock.
TEST_F(StartupTest, SecondCopySaysTheProgramIsRunningAndEndsThroughShutDown) {
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first copy: it signals once it runs and holds the lock until told to quit.
    gLog = nullptr;
    shell.onRun = [&] {
      char byte = 'r';
      write(fromChild[1], &byte, 1);
      read(toChild[0], &byte, 1);
    };
    GameMain(shell, system);
    // _exit skips the exit handlers and buffered output the child inherited, and keeps it from
    // going on with the tests as a second test runner.
    _exit(0);
  }
  char byte = 0;
  // Blocks until the child's byte arrives, so the second copy cannot start too early.
  ASSERT_EQ(read(fromChild[0], &byte, 1), 1);
  GameMain(shell, system);
  write(toChild[1], "q", 1);
  int status = 0;
  // The lock must be free for the last run of this test, so the child has to be gone first.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Vararu is already running.");
  // The lock is tried after the second archive check. LoadMienwrightArchives, Init and Run are
  // left out, yet both shut-down calls still follow.
  std::vector<std::string> expected(kFullRun.begin(), kFullRun.begin() + 17);
  for (const char* step : {"Shutdown", "DeleteShell", "app.Shutdown", "app.delete"})
    expected.push_back(step);
  EXPECT_EQ(log, expected);

  // With the first copy gone the lock is free again.
  log.clear();
  GameMain(shell, system);
  EXPECT_EQ(log, kFullRun);
}

// A damaged archive is named as soon as the string tables are loaded; a missing one once the data
// disc, which may hold it, is known.
TEST_F(StartupTest, ADamagedArchiveIsNamedAndTheRunEndsThroughShutDown) {
  struct Case {
    std::string damaged, missingOrDamaged;
    // How many steps of kFullRun come before the shut-down steps, counting the failing check
    // itself.
    std::size_t stepsBefore;
  } cases[] = {{"l8n-en.prf", "", 11}, {"", "vararu.pod", 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged + c.missingOrDamaged);
    // Both fields are set for each case, so the first case's damaged archive does not end the
    // second run too early. One of the two names is empty, which is why they can simply be joined
    // in the expected text.
    shell.damaged = c.damaged;
    shell.missingOrDamaged = c.missingOrDamaged;
    log.clear();
    boxes.clear();
    GameMain(shell, system);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The game file " + c.damaged + c.missingOrDamaged +
                                 " is missing or damaged. Please install the game again.");
    EXPECT_EQ(boxes[0].caption, "Vararu");
    std::vector<std::string> expected(kFullRun.begin(), kFullRun.begin() + c.stepsBefore);
    for (const char* step : {"Shutdown", "DeleteShell", "app.Shutdown", "app.delete"})
      expected.push_back(step);
    EXPECT_EQ(log, expected);
  }
}

// With the language archive broken the string tables answer their keys: start-up says its
// messages in its own words, under the program file's name.
TEST_F(StartupTest, WithoutStringTablesTheMessagesAreTheProgramsOwn) {
  shell.texts.clear();
  // The application name also comes from a string table, so here it is the bare key. The expected
  // messages say Vararu instead.
  shell.applicationName = "SID_PUZZLE_APPLICATIONNAME";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* text;
  } cases[] = {
      {"missing files", [this] { shell.identifyingFile = "absent.id"; },
       "Vararu cannot find its game files. Please install it again."},
      {"damaged archive", [this] { shell.damaged = "l8n-en.prf"; },
       "The game file l8n-en.prf is missing or damaged. Please install the game again."},
      {"small screen", [this] { system.desktopWidth = 320; },
       "Vararu needs a screen of at least 640 x 480 pixels. The game may not run as it should. Do "
       "you want to go on anyway?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous case arranged, so that each run has a single fault.
    shell.identifyingFile = "vararu.id";
    shell.damaged.clear();
    system.desktopWidth = 1920;
    boxes.clear();
    c.arrange();
    GameMain(shell, system);
    // Missing files end the run before shut-down.
    delete pApp;
    // The other two cases end with pApp already null, and deleting a null pointer does nothing.
    pApp = nullptr;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    // rfind with position 0 can match only at the start, so this tests that the caption begins
    // with the name, whatever follows it.
    EXPECT_EQ(boxes[0].caption.rfind("Vararu", 0), 0u) << boxes[0].caption;
  }
}

TEST(PrivateFolderTest, TheLockFolderIsTheUsersAlone) {
  std::string parent = testsupport::ProgramFolder() + "tmp/";
  mkdir(parent.c_str(), 0777);
  std::string expected = parent + "vararu-" + std::to_string(geteuid()) + "/";
  ASSERT_EQ(PrivateFolderIn(parent), expected);
  struct stat info;
  ASSERT_EQ(lstat(expected.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A folder another user could write to, or a link someone put there, is not taken.
  chmod(expected.c_str(), 0777);
  EXPECT_EQ(PrivateFolderIn(parent), "");
  rmdir(expected.c_str());
  // The trailing slash is cut off because the link itself must be created under that name; a path
  // ending in a slash would mean a folder.
  ASSERT_EQ(symlink(parent.c_str(), expected.substr(0, expected.size() - 1).c_str()), 0);
  EXPECT_EQ(PrivateFolderIn(parent), "");
  unlink(expected.substr(0, expected.size() - 1).c_str());

  // Without XDG_RUNTIME_DIR the lock goes there, not into the shared temporary folder itself.
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  // Copied because the pointer from getenv may stop being valid once the environment changes. The
  // pointer itself is afterwards used only to tell whether the variable was set.
  std::string savedRuntime = runtime ? runtime : "";
  const char* temporary = getenv("TMPDIR");
  std::string savedTemporary = temporary ? temporary : "";
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", parent.c_str(), 1);
  FakeSystem system;
  // The qualified call bypasses FakeSystem's override and runs the real lookup. The folder was
  // removed above, so it also has to be created again.
  EXPECT_EQ(system.StartupSystem::GetRuntimeFolder(), expected);
  if (runtime) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
  if (temporary)
    setenv("TMPDIR", savedTemporary.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

TEST_F(StartupTest, UnwritableLockFolderRunsAsTheOnlyCopy) {
  // A folder that does not exist cannot hold a lock file. Start-up then carries on without a lock
  // and shows no error.
  system.runtimeFolder = testsupport::ProgramFolder() + "no/such/folder";
  GameMain(shell, system);
  EXPECT_EQ(log, kFullRun);
}

// Slashes in the name become underscores, so "../escape/x.prf" gives the file
// ".._escape_x.prf.lock" inside the folder and cannot lead out of it.
TEST(InstanceLockTest, NameFromTheTablesStaysOneFileInTheFolder) {
  std::string folder = testsupport::ProgramFolder() + "locks/";
  mkdir(folder.c_str(), 0700);
  InstanceLock lock;
  EXPECT_TRUE(lock.Acquire(folder, "../escape/x.prf"));
  EXPECT_EQ(access((folder + ".._escape_x.prf.lock").c_str(), F_OK), 0);
  lock.Release();
}

// Besides the first %s, only %% is converted, to a single percent sign. Other placeholders such as
// %d and %n are copied as they stand, so a format from a string table cannot ask for arguments
// that were never passed.
TEST(FormatWithTextTest, FillsOnlyTheFirstTextPlaceholder) {
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {{"%s is missing", "Vararu is missing"},
               {"100%% of %s", "100% of Vararu"},
               {"%s and %s", "Vararu and %s"},
               {"%d %n %s", "%d %n Vararu"},
               {"ends in %", "ends in %"}};
  for (const Case& c : cases) EXPECT_EQ(FormatWithText(c.format, "Vararu"), c.expected);
}
