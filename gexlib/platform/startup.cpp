/*
 * Brings the program up from GameMain as a chain of steps whose answers can end the run early, and
 * takes it down in ShutDown. The steps hand results on through the process-wide values defined
 * here, so their order matters: the program folder comes first, and the product strings must be
 * cached before the disc search can look for the identifying file. The shell and the machine are
 * reached through the two interfaces passed in, the application through the shared pApp. Message
 * texts come from StartupText, which can do without string tables.
 */
#include "gexlib/platform/startup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"

std::string gProgramPath;
std::string gProgramFolder;
std::string gHelpFilePath;
std::string gIniFileName = "Vararu.ini";
char gDataDiscDrive = 0;
std::string gDataDiscFolder;
uint8_t gSoundBits = 0;
uint8_t gScreenBits = 0;
int64_t gCacheLimit = 33554432;
bool gLowMemory = false;
bool gAppInitialised = false;
std::string gApplicationName;
std::string gTitleBarText;
std::string gCDIdentifyingFile;
std::string gHelpFileName;

namespace {

constexpr int64_t kMegabyte = 1048576;

// Tests by opening, so a file that is there but cannot be opened counts as missing.
bool FileOpens(const std::string& path) {
  int fd = OpenStoredFile(ResolvePath(path));
  if (fd < 0) return false;
  close(fd);
  return true;
}

// Mount tables write blanks, tabs, newlines and backslashes in paths as \ooo.
std::string UnescapeMountPath(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const char* digits = field.c_str() + i + 1;
      // The first digit stops at 3 so that the value fits one byte: \040 is 4 * 8 = 32, a blank,
      // and \377 is 255. A backslash without three such digits after it is copied as it stands.
      if (digits[0] >= '0' && digits[0] <= '3' && digits[1] >= '0' && digits[1] <= '7' &&
          digits[2] >= '0' && digits[2] <= '7') {
        out.push_back(char((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// The mount folder of a drive letter ('c' is the first optical medium), or "".
std::string DriveFolder(const std::vector<std::string>& mounts, char letter) {
  // A drive of 0 (none) also falls below 'c' and gives "". The letter 'e' has index 2, so it needs
  // at least three mounted media.
  if (letter < 'c' || letter > 'z') return "";
  size_t index = size_t(letter - 'c');
  if (index >= mounts.size()) return "";
  std::string folder = mounts[index];
  // Callers append a file name directly, so the folder must end in a slash.
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

// The texts start-up may have to show without string tables, as the English tables have them but in
// plain ASCII, which reads the same in every encoding a message box may take.
struct BuiltInText {
  const char* key;
  const char* text;
};
constexpr BuiltInText kBuiltInTexts[] = {
    {"SID_SHELL_MISSINGFILES_FORMAT", "%s cannot find its game files. Please install it again."},
    {"SID_SHELL_BADSCREENRESOLUTION_FORMAT", "%s needs a screen of at least 640 x 480 pixels."},
    {"SID_SHELL_BADBITDEPTH_FORMAT", "%s needs a display with at least 16-bit colour."},
    {"SID_SHELL_ERROR_FORMAT", "%s - Problem"},
    {"SID_SHELL_SERIOUSWARNING",
     " The game may not run as it should. Do you want to go on anyway?"},
    {"SID_SHELL_ALREADYRUNNING_FORMAT", "%s is already running."},
    {"SID_SHELL_DAMAGEDFILE_FORMAT",
     "The game file %s is missing or damaged. Please install the game again."},
    {"SID_SHELL_USERFOLDERNOTWRITABLE_FORMAT",
     "Your folder %s cannot be made or written to. Nothing can be saved this time: new players, "
     "faces, settings, scores and saved games are not kept. To keep them, make the folder "
     "writable and start again."},
};

// The name start-up says: the product's, else the program file's own with a capital.
std::string ApplicationName() {
  // A name that still starts with "SID_" is a key the string tables did not resolve, so it is not
  // shown to the user.
  if (!gApplicationName.empty() && gApplicationName.rfind("SID_", 0) != 0) return gApplicationName;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  std::string name = gProgramPath.substr(gProgramPath.rfind('/') + 1);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
  return name;
}

// A later failure replaces the text of an earlier one, so the message names a single problem.
void MessageFailed(std::string* message, bool* failed, std::string text) {
  *message = std::move(text);
  *failed = true;
}

}  // namespace

std::string StartupSystem::GetProgramPath() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "";
  // readlink writes no terminating zero, so the string is built from the returned length.
  return std::string(path, size_t(length));
}

int64_t StartupSystem::GetPhysicalMemory() {
  // sysconf answers -1 for a value it cannot tell. The result is then 0, which CheckSystem takes
  // as low memory with the smallest cache.
  long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? int64_t(pages) * pageSize : 0;
}

std::string StartupSystem::GetRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Only absolute paths are accepted from the environment; a relative one would depend on the
  // current folder. The temporary folder is commonly shared between users, hence the private
  // folder inside it.
  if (runtime && runtime[0] == '/') return runtime;
  const char* temporary = std::getenv("TMPDIR");
  return PrivateFolderIn(temporary && temporary[0] == '/' ? temporary : "/tmp");
}

std::string PrivateFolderIn(const std::string& parent) {
  std::string folder = parent + (parent.empty() || parent.back() == '/' ? "" : "/") + "vararu-" +
                       std::to_string(geteuid()) + "/";
  // A folder left by an earlier run is fine here; the checks below decide whether it can be used.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
  struct stat info;
  // lstat looks at a link itself rather than its target, so a link fails the folder test. The mask
  // 077 refuses any right for group or others: mode 0755 leaves 055 and is turned down, 0700
  // leaves 0.
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & 077) != 0) {
    DebugPrint("%s is not a folder of this user's alone; no lock is taken there\n", folder.c_str());
    return "";
  }
  return folder;
}

std::string StartupText(StartupShell& shell, const char* key) {
  std::string text = shell.GetShellString(key);
  // The shell answers with the key itself when it has no text, so that counts as missing just like
  // an empty string.
  if (!text.empty() && text != key) return text;
  for (const BuiltInText& builtIn : kBuiltInTexts)
    if (std::strcmp(builtIn.key, key) == 0) return builtIn.text;
  return text;
}

// The inserted text is not scanned again, so a '%' inside it stays plain. With "Game", the format
// "%s: 100%% of %s" becomes "Game: 100% of %s".
std::string FormatWithText(const std::string& format, const std::string& text) {
  std::string out;
  bool filled = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%') {
        out.push_back('%');
        ++i;
        continue;
      }
      if (format[i + 1] == 's' && !filled) {
        out += text;
        filled = true;
        ++i;
        continue;
      }
    }
    out.push_back(format[i]);
  }
  return out;
}

std::vector<std::string> ReadOpticalMounts(const std::string& mountTablePath) {
  std::vector<std::string> mounts;
  std::ifstream table(mountTablePath);
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string device, folder, type;
    // Splitting at blanks works because blanks inside a path are still escaped here; unescaping
    // must come after it. Lines with fewer than three fields are skipped, and a table that cannot
    // be opened gives an empty list.
    if (!(fields >> device >> folder >> type)) continue;
    if (type == "iso9660" || type == "udf") mounts.push_back(UnescapeMountPath(folder));
  }
  return mounts;
}

bool InstanceLock::Acquire(const std::string& folder, const std::string& name) {
  // Drops a lock held from an earlier call, so the object never owns two descriptors.
  Release();
  if (folder.empty()) {
    DebugPrint("No folder for the lock file; running as the only copy\n");
    return true;
  }
  // The name comes from the string tables: keep it to one plain file name in the folder.
  std::string safe;
  // Slashes and control characters become '_', so "a/b" names the file "a_b.lock" instead of
  // reaching into another folder.
  for (char c : name) safe.push_back(c == '/' || c == '\\' || c < ' ' ? '_' : c);
  if (safe.empty() || safe == "." || safe == "..") safe = "vararu";
  std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + safe + ".lock";
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding the
  // lock after this one ends. O_NOFOLLOW refuses a link in place of the lock file.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    DebugPrint("Cannot make the lock file %s (%s); running as the only copy\n", path.c_str(),
               std::strerror(errno));
    return true;
  }
  // LOCK_NB answers at once instead of waiting for the other copy to end. The kernel drops the
  // lock when the process dies, so a lock file left behind by a crash does not block the next
  // start.
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  // Only EWOULDBLOCK means that another copy holds the lock; any other error lets the program run
  // without one. It is noted before later calls can change errno.
  bool held = errno == EWOULDBLOCK;
  if (!held)
    DebugPrint("Cannot lock %s (%s); running as the only copy\n", path.c_str(),
               std::strerror(errno));
  close(fd_);
  fd_ = -1;
  return !held;
}

// Closing the descriptor gives up the lock, while the file itself stays. Resetting fd_ to -1 lets
// the destructor run after an explicit release without closing a number that may since belong to
// another file.
void InstanceLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

// Lets GameMain start from known values whatever ran before in the process. The settings file's
// name is not reset here, as CreateApplicationAndShell sets it again.
void ResetEngineGlobals() {
  gProgramPath.clear();
  gProgramFolder.clear();
  gHelpFilePath.clear();
  gDataDiscDrive = 0;
  gDataDiscFolder.clear();
  gSoundBits = 0;
  gScreenBits = 0;
  gCacheLimit = 33554432;
  gLowMemory = false;
  gAppInitialised = false;
  gFullScreen = true;
  gAppActive = false;
  gRefreshRate = 0;
  gDirtyPixelsRepainted = 0;
}

bool FindProgramFolder(StartupSystem& system) {
  std::string path = system.GetProgramPath();
  size_t slash = path.rfind('/');
  if (path.empty() || slash == std::string::npos) {
    gProgramPath.clear();
    gProgramFolder.clear();
    return false;
  }
  gProgramPath = path;
  // The slash is kept, "/opt/game/run" giving "/opt/game/", because file names are appended
  // directly.
  gProgramFolder = path.substr(0, slash + 1);
  SetProgramFolder(gProgramFolder);
  system.InstallCrashGuard();
  // The program's relative paths (".\resource", the folders under ".\data") count on it.
  if (chdir(gProgramFolder.c_str()) != 0)
    DebugPrint("Cannot change to the program folder %s\n", gProgramFolder.c_str());
  return true;
}

bool CreateApplicationAndShell(StartupShell& shell, StartupSystem& system) {
  // The application exists before the shell is made, and the shell must name the settings file
  // before it is opened. gAppInitialised is set right after Init so that ShutDown knows the
  // application has something to shut down.
  pApp = system.CreateApplication();
  pApp->Init();
  gAppInitialised = true;
  shell.CreateShell();
  gIniFileName = shell.GetIniFileName();
  pApp->OpenSettings();
  return true;
}

// Folders and archives are registered first, then opened, and only then are the string tables
// loaded. The product strings are cached last because they are drawn from those tables.
bool RegisterFoldersAndStrings(StartupShell& shell) {
  shell.AddLooseFileFolders();
  shell.AddArchiveFolders();
  shell.AddLanguageArchives();
  pApp->OpenArchives();
  shell.LoadStringTables();
  shell.CacheProductStrings();
  return true;
}

bool FindDataDisc(StartupShell& shell, StartupSystem& system) {
  VIniFile* ini = pApp ? pApp->poIniFile : nullptr;
  int32_t configured = ini ? ini->GetInt("CDDrive", 0) : 0;
  bool forceSearch = ini ? ini->GetBool("ForceCDSearch", true) : true;
  // The setting holds the letter as a character code, so 100 means 'd'; anything outside 'c' to
  // 'z' counts as no drive.
  gDataDiscDrive = configured >= 'c' && configured <= 'z' ? char(configured) : 0;
  std::vector<std::string> mounts = ReadOpticalMounts(system.GetMountTablePath());
  gDataDiscFolder = DriveFolder(mounts, gDataDiscDrive);
  if (gDataDiscDrive) SetDriveFolder(gDataDiscDrive, gDataDiscFolder);
  // With the search switched off, the configured drive is taken without looking for the
  // identifying file, even if nothing is mounted there.
  if (!forceSearch) return true;

  std::vector<char> candidates;
  // The configured drive is tried first, so it wins when several media carry the identifying file.
  // The sweep below meets it a second time, which costs no more than another failed open.
  if (gDataDiscDrive) candidates.push_back(gDataDiscDrive);
  for (char letter = 'c'; letter <= 'z'; ++letter) candidates.push_back(letter);
  for (char letter : candidates) {
    std::string folder = DriveFolder(mounts, letter);
    if (!folder.empty() && FileOpens(folder + gCDIdentifyingFile)) {
      gDataDiscDrive = letter;
      gDataDiscFolder = folder;
      SetDriveFolder(letter, folder);
      return true;
    }
  }
  gDataDiscDrive = 0;
  gDataDiscFolder.clear();
  // The identifying file beside the program also lets start-up go on, with no drive set.
  if (FileOpens(gProgramFolder + gCDIdentifyingFile)) return true;
  std::string text =
      FormatWithText(StartupText(shell, "SID_SHELL_MISSINGFILES_FORMAT"), ApplicationName());
  SystemMessageBox(text.c_str(), ApplicationName().c_str(), kMbOk | kMbIconError | kMbTaskModal);
  return false;
}

// The product archives are opened before the extra and character archives are added, and the
// second OpenArchives call follows those additions.
bool RegisterProductArchives(StartupShell& shell) {
  shell.AddProductArchives();
  pApp->OpenArchives();
  shell.AddExtraArchives();
  shell.AddCharacterArchives();
  pApp->OpenArchives();
  return true;
}

bool CheckArchives(StartupShell& shell, bool missingCounts) {
  // Without them the screens would stay black: say which file it is and end.
  const std::string damaged = shell.FindDamagedArchive(missingCounts);
  if (damaged.empty()) return true;
  std::string text = FormatWithText(StartupText(shell, "SID_SHELL_DAMAGEDFILE_FORMAT"), damaged);
  SystemMessageBox(text.c_str(), ApplicationName().c_str(), kMbOk | kMbIconError | kMbTaskModal);
  return false;
}

bool CheckSystem(StartupShell& shell, StartupSystem& system) {
  // When the help file is not in the program folder, its bare name is kept instead of a full path.
  gHelpFilePath =
      FileOpens(gProgramFolder + gHelpFileName) ? gProgramFolder + gHelpFileName : gHelpFileName;

  // Any output device will do: no Linux sound driver blocks while it plays.
  gSoundBits = system.CountAudioOutputDevices() > 0 ? 16 : 0;

  std::string message;
  bool failed = false;
  int32_t width = 0, height = 0, bits = 0;
  // If the desktop mode is unknown, both screen checks are skipped and gScreenBits stays as it
  // was.
  if (system.GetDesktopMode(&width, &height, &bits)) {
    gScreenBits = uint8_t(bits);
    if (width < 640 || height < 480)
      MessageFailed(&message, &failed,
                    FormatWithText(StartupText(shell, "SID_SHELL_BADSCREENRESOLUTION_FORMAT"),
                                   ApplicationName()));
    if (gScreenBits < 16)
      MessageFailed(
          &message, &failed,
          FormatWithText(StartupText(shell, "SID_SHELL_BADBITDEPTH_FORMAT"), ApplicationName()));
  }

  int64_t memory = system.GetPhysicalMemory();
  // Leaves 4 MB to the rest of the system but never goes below 8 MB: 64 MB of memory gives a limit
  // of 60 MB, while 10 MB would give 6 and is raised to 8.
  gCacheLimit = std::max<int64_t>(memory - 4 * kMegabyte, 8 * kMegabyte);
  gLowMemory = memory < 15 * kMegabyte;

  if (!failed) return true;
  std::string caption =
      FormatWithText(StartupText(shell, "SID_SHELL_ERROR_FORMAT"), ApplicationName());
  // The built-in warning begins with a blank because it is joined to the message before it. These
  // problems do not end the run by themselves: the user may answer yes and go on.
  message += StartupText(shell, "SID_SHELL_SERIOUSWARNING");
  return SystemMessageBox(message.c_str(), caption.c_str(),
                          kMbYesNo | kMbIconQuestion | kMbTaskModal) == kIdYes;
}

bool UserFolderTakesFiles() {
  // A file made and removed again answers for every file the program keeps there: a folder that
  // is a file, one whose parent is read-only and a read-only one all refuse it.
  const std::string probe = ResolveWritePath(".vararu-write-check");
  // Writing an empty file is enough to learn whether the folder takes files.
  if (!ReplaceFileContents(probe, "", 0)) return false;
  std::remove(probe.c_str());
  return true;
}

bool CheckUserFolder(StartupShell& shell) {
  if (UserFolderTakesFiles()) return true;
  DebugPrint("The user's folder %s cannot be written to; nothing is saved this run\n",
             GetUserFolder().c_str());
  std::string text =
      FormatWithText(StartupText(shell, "SID_SHELL_USERFOLDERNOTWRITABLE_FORMAT"), GetUserFolder());
  SystemMessageBox(text.c_str(), ApplicationName().c_str(), kMbOk | kMbIconWarning);
  return true;
}

// Shell and application are each checked first, so this also works after a start-up that stopped
// halfway.
bool ShutDown(StartupShell& shell, StartupSystem& system) {
  bool memoryDebug = false;
  if (shell.ShellExists()) {
    shell.Shutdown();
    // Asked before the shell is deleted, since the answer comes from it. The report itself waits
    // until shell and application are gone, so that their memory is not counted as still in use.
    memoryDebug = shell.IsMemoryDebugOn();
    shell.DeleteShell();
  }
  if (pApp) {
    if (gAppInitialised) pApp->Shutdown();
    delete pApp;
    pApp = nullptr;
  }
  if (memoryDebug) system.ReportMemory();
  return true;
}

int GameMain(StartupShell& shell, StartupSystem& system) {
  // Must come before the steps, which fill these values one after another.
  ResetEngineGlobals();
  if (!FindProgramFolder(system)) return 0;
  if (!CreateApplicationAndShell(shell, system)) return 0;
  if (!RegisterFoldersAndStrings(shell)) return 0;
  // A broken language archive is named before its missing texts could send the search for the
  // data disc astray; archives that are missing may still be on the disc.
  if (!CheckArchives(shell, false)) {
    ShutDown(shell, system);
    return 0;
  }
  if (!FindDataDisc(shell, system)) return 0;
  if (!RegisterProductArchives(shell) || !CheckArchives(shell, true)) {
    ShutDown(shell, system);
    return 0;
  }
  // Declared outside the test so that the lock lasts for the whole run instead of ending with the
  // if statement.
  InstanceLock lock;
  // For a product that allows several copies Acquire is not called, so IsHeld stays false below.
  // It is also false when Acquire let the program go on without a lock file.
  if (shell.IsSingleInstance() &&
      !lock.Acquire(system.GetRuntimeFolder(), shell.GetProductPrfFileName())) {
    std::string text =
        FormatWithText(StartupText(shell, "SID_SHELL_ALREADYRUNNING_FORMAT"), ApplicationName());
    SystemMessageBox(text.c_str(), ApplicationName().c_str(), kMbOk | kMbIconWarning);
    ShutDown(shell, system);
    return 0;
  }
  // Saves cut off by a kill leave their temporaries; with the lock held no other copy of the
  // program can be writing one now.
  RemoveLeftTemporaries(GetUserFolder(), lock.IsHeld());
  if (!CheckSystem(shell, system)) return 0;
  CheckUserFolder(shell);
  shell.LoadMienwrightArchives();
  // A failed Init skips the run loop, but the lock is still released and everything shut down
  // below.
  if (shell.Init()) shell.Run();
  // From here on another copy can take the lock, even while this one is still shutting down.
  lock.Release();
  ShutDown(shell, system);
  return 0;
}
