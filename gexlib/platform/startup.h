// Start-up: the driver that brings the program up in order, and what it asks of shell and machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VApplication;

// The operations of the shell and the product shell that start-up drives, in the order it calls
// them. The product's shell implements them; tests record them.
class StartupShell {
 public:
  virtual ~StartupShell() = default;

  // Makes the product shell and its game table; it becomes the one shell.
  virtual void CreateShell() = 0;
  virtual bool ShellExists() = 0;
  // The settings file's name ("Vararu.ini").
  virtual std::string GetIniFileName() = 0;
  virtual void AddLooseFileFolders() = 0;
  virtual void AddArchiveFolders() = 0;
  virtual void AddLanguageArchives() = 0;
  virtual void LoadStringTables() = 0;
  // Fills gApplicationName, gTitleBarText, gCDIdentifyingFile and gHelpFileName.
  virtual void CacheProductStrings() = 0;
  virtual void AddProductArchives() = 0;
  virtual void AddExtraArchives() = 0;
  virtual void AddCharacterArchives() = 0;
  virtual bool IsSingleInstance() = 0;
  // The product archive's file name, which names the single-instance lock.
  virtual std::string GetProductPrfFileName() = 0;
  // The face services' folder and archives.
  virtual void LoadMienwrightArchives() = 0;
  // Main plane and window, players, settings, first room.
  virtual bool Init() = 0;
  // The engine's run loop; returns when the user has quit.
  virtual void Run() = 0;
  virtual void Shutdown() = 0;
  virtual bool IsMemoryDebugOn() = 0;
  virtual void DeleteShell() = 0;
  // A shell text by its key ("SID_SHELL_MISSINGFILES_FORMAT"); the key itself when the string
  // tables do not hold it.
  virtual std::string GetShellString(const char* key) = 0;
  // The first archive the screens need that cannot be read (or, with missingCounts, is missing),
  // by file name; empty when all are there.
  virtual std::string FindDamagedArchive(bool missingCounts) = 0;
};

// What start-up asks of the machine.
class StartupSystem {
 public:
  virtual ~StartupSystem() = default;
  virtual VApplication* CreateApplication() = 0;
  // The program file's full path; empty when the system cannot tell.
  virtual std::string GetProgramPath();
  virtual int CountAudioOutputDevices() = 0;
  // The desktop's size and bits per pixel; false when unknown.
  virtual bool GetDesktopMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) = 0;
  virtual int64_t GetPhysicalMemory();
  // The mount table listing the optical media ("/proc/self/mounts").
  virtual std::string GetMountTablePath() { return "/proc/self/mounts"; }
  // Where the single-instance lock lives: $XDG_RUNTIME_DIR, else a folder of the user's own in the
  // temporary folder ($TMPDIR, else /tmp) that only the user can write (see PrivateFolderIn).
  virtual std::string GetRuntimeFolder();
  // Writes the allocator's statistics and leaks to the debug output.
  virtual void ReportMemory() {}
  // Puts the crash report's guard around the rest of the run, once the program folder is known.
  virtual void InstallCrashGuard() {}
};

// Process-wide values that start-up sets.
extern std::string gProgramPath;
extern std::string gProgramFolder;
extern std::string gHelpFilePath;
extern std::string gIniFileName;
extern char gDataDiscDrive;          // lower-case drive letter, 0 for none
extern std::string gDataDiscFolder;  // the mount point of that drive, with a trailing '/'
extern uint8_t gSoundBits;
extern uint8_t gScreenBits;
extern int64_t gCacheLimit;
extern bool gLowMemory;
extern bool gAppInitialised;
// The product texts the shell caches for start-up (CacheProductStrings).
extern std::string gApplicationName;
extern std::string gTitleBarText;
extern std::string gCDIdentifyingFile;
extern std::string gHelpFileName;

// Sets every process-wide switch of the platform layer to its default.
void ResetEngineGlobals();

// The start-up driver: brings everything up in order, runs the shell and shuts down. Returns 0.
int GameMain(StartupShell& shell, StartupSystem& system);

// The steps, each true to go on.
bool FindProgramFolder(StartupSystem& system);
bool CreateApplicationAndShell(StartupShell& shell, StartupSystem& system);
bool RegisterFoldersAndStrings(StartupShell& shell);
bool FindDataDisc(StartupShell& shell, StartupSystem& system);
bool RegisterProductArchives(StartupShell& shell);
// Names the first archive of the screens that is damaged (or missing) and answers false.
bool CheckArchives(StartupShell& shell, bool missingCounts);
bool CheckSystem(StartupShell& shell, StartupSystem& system);
// The user's folder, where everything the program keeps goes: one that cannot be made or written
// is named in a message, and the run goes on without saving. Always true.
bool CheckUserFolder(StartupShell& shell);
bool ShutDown(StartupShell& shell, StartupSystem& system);

// Optical media in mount order from a mount table: drive 'c' is the first, 'd' the next, ...
std::vector<std::string> ReadOpticalMounts(const std::string& mountTablePath);

// "<parent>/vararu-<uid>/", made with mode 0700 when missing; empty when what stands there is not
// a folder (a link included) that the user owns and only the user can write, so that no other
// user can take the lock the program is looking for.
std::string PrivateFolderIn(const std::string& parent);

// The shell's text for a start-up message, or the program's own English one where the string
// tables are missing or do not hold it (as when the language archive is broken).
std::string StartupText(StartupShell& shell, const char* key);

// A format from the string tables with its one %s filled; any other '%' stays as it is, so a text
// can never make the formatting read arguments it was not given.
std::string FormatWithText(const std::string& format, const std::string& text);

// The single-instance lock: a lock file held for the whole run. Answers false when another copy
// holds it; a lock file that cannot be made is logged and the program runs as the single copy. A
// second copy that finds the lock held says that the program is already running.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  bool Acquire(const std::string& folder, const std::string& name);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
