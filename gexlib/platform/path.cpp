#include "gexlib/platform/path.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/removedfiles.h"
#include "gexlib/platform/window_events.h"

namespace {

std::string& ProgramFolderStorage() {
  static std::string folder;
  return folder;
}

std::string& UserFolderStorage() {
  static std::string folder;
  return folder;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

std::string& DriveFolderStorage(char letter) {
  static std::string folders[26];
  return folders[AsciiToLower(letter) - 'a'];
}

bool IsDriveLetterPath(std::string_view path) {
  char letter = AsciiToLower(path.size() >= 2 ? path[0] : 0);
  return letter >= 'a' && letter <= 'z' && path[1] == ':';
}

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

// A folder's entries as last read, and the folder's modification time then.
struct FolderListing {
  timespec modified{};
  std::vector<std::string> names;
};

// Case-blind look-ups read a whole folder, and start-up alone asks the same few folders hundreds
// of times (for every loose file that may stand in for an archive's). A listing is used again
// while the folder's modification time is unchanged: making, removing or renaming an entry
// changes it. A folder changed within the last two seconds is read anew each time, as two changes
// within one tick of the file system's clock can leave that time as it was.
class FolderListings {
 public:
  static constexpr time_t kSettledSeconds = 2;

  std::string Find(const std::string& folder, const std::string& name) {
    const char* path = folder.empty() ? "/" : folder.c_str();
    struct stat info;
    if (::stat(path, &info) != 0 || !S_ISDIR(info.st_mode)) return {};
    std::lock_guard<std::mutex> hold(lock_);
    auto known = listings_.find(folder);
    bool current = known != listings_.end() && SameTime(known->second.modified, info.st_mtim);
    if (!current) {
      FolderListing listing{info.st_mtim, ReadNames(path)};
      if (!IsSettled(info.st_mtim)) return Match(listing.names, name);
      known = listings_.insert_or_assign(folder, std::move(listing)).first;
    }
    return Match(known->second.names, name);
  }

 private:
  static bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  }
  static bool IsSettled(const timespec& modified) {
    return modified.tv_sec + kSettledSeconds < ::time(nullptr);
  }
  static std::vector<std::string> ReadNames(const char* path) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(path)) {
      while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
      ::closedir(dir);
    }
    return names;
  }
  static std::string Match(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& entry : names)
      if (AsciiEqualsNoCase(entry, name)) return entry;
    return {};
  }

  std::mutex lock_;
  std::unordered_map<std::string, FolderListing> listings_;
};

// The entry of `folder` whose name equals `name` ignoring ASCII case; empty when none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  static FolderListings* listings = new FolderListings;
  return listings->Find(folder, name);
}

// The user's folder as the XDG base directories name it; a relative XDG_DATA_HOME is ignored, as
// the standard asks.
std::string UserFolderFromEnvironment() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return WithTrailingSlash(dataHome) + "vararu/";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* entry = ::getpwuid(::getuid());
    home = entry ? entry->pw_dir : nullptr;
  }
  // Without a home there is nowhere to write; the paths then fail to open rather than landing in
  // the program folder.
  std::string base = home && home[0] == '/' ? home : "/nonexistent-home";
  return WithTrailingSlash(base) + ".local/share/vararu/";
}

// `native` (relative, '/'-separated, UTF-8) below `base`, each component that exists found
// without regard to ASCII case; after the first missing component the rest is kept as spelled.
std::string ResolveUnder(const std::string& base, const std::string& native) {
  std::string resolved = base;
  std::size_t start = 0;
  bool stillExisting = true;
  while (start <= native.size()) {
    std::size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    std::string component = native.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    if (!resolved.empty() && resolved.back() != '/') resolved.push_back('/');
    if (component == ".." || !stillExisting || Exists(resolved + component)) {
      resolved += component;
      continue;
    }
    std::string match = FindNoCase(resolved, component);
    if (match.empty()) {
      stillExisting = false;
      resolved += component;
    } else {
      resolved += match;
    }
  }
  return resolved;
}

// Drive-letter and absolute paths: looked up, never mapped.
bool ResolveFixedPath(std::string_view path, std::string* resolved) {
  if (IsDriveLetterPath(path)) {
    const std::string& drive = DriveFolderStorage(path[0]);
    // An unmapped drive resolves under a folder that cannot exist, so nothing is found there.
    std::string base = drive.empty() ? std::string("/nonexistent-drive/") : drive;
    *resolved = ResolveUnder(base, Windows1252ToUtf8(ToNativeSeparators(path.substr(2))));
    return true;
  }
  std::string native = ToNativeSeparators(path);
  if (!native.starts_with('/')) return false;
  *resolved = ResolveUnder("/", native.substr(1));
  return true;
}

// Makes every missing folder above `path` (which lies below `base`).
void MakeFoldersAbove(const std::string& base, const std::string& path) {
  for (std::size_t slash = path.find('/', base.size()); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

// Makes the user's folder itself with its missing parents, so the first write of a fresh account
// succeeds.
void MakeUserFolder() {
  const std::string& folder = GetUserFolder();
  if (Exists(folder)) return;
  MakeFoldersAbove("/", folder);
}

void AddEntries(const std::string& nativeFolder, std::vector<FolderEntry>* entries) {
  DIR* dir = ::opendir(nativeFolder.c_str());
  if (!dir) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string native = entry->d_name;
    if (native == "." || native == "..") continue;
    std::string name = Utf8ToWindows1252(native.c_str());
    // A name the code page cannot hold could not be opened again by the program.
    if (Windows1252ToUtf8(name) != native) continue;
    bool known = false;
    for (const FolderEntry& listed : *entries)
      known = known || AsciiEqualsNoCase(listed.name, name);
    if (!known) entries->push_back({name, WithTrailingSlash(nativeFolder) + native});
  }
  ::closedir(dir);
}

}  // namespace

std::string ExecutableFolder() {
  std::vector<char> buffer(4096);
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return "./";
  std::string exe(buffer.data(), static_cast<std::size_t>(length));
  return exe.substr(0, exe.rfind('/') + 1);
}

const std::string& GetProgramFolder() {
  std::string& folder = ProgramFolderStorage();
  if (folder.empty()) folder = ExecutableFolder();
  return folder;
}

void SetProgramFolder(std::string_view folder) {
  ProgramFolderStorage() = WithTrailingSlash(ToNativeSeparators(folder));
}

const std::string& GetUserFolder() {
  std::string& folder = UserFolderStorage();
  if (folder.empty()) folder = UserFolderFromEnvironment();
  return folder;
}

void SetUserFolder(std::string_view folder) {
  UserFolderStorage() = folder.empty() ? "" : WithTrailingSlash(ToNativeSeparators(folder));
}

std::string ToNativeSeparators(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    char native = c == '\\' ? '/' : c;
    if (native == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(native);
  }
  return out;
}

void SetDriveFolder(char letter, std::string_view folder) {
  letter = AsciiToLower(letter);
  if (letter < 'a' || letter > 'z') return;
  DriveFolderStorage(letter) = folder.empty() ? "" : WithTrailingSlash(std::string(folder));
}

std::string ResolvePath(std::string_view path) {
  std::string resolved;
  if (ResolveFixedPath(path, &resolved)) return resolved;
  std::string native = Windows1252ToUtf8(ToNativeSeparators(path));
  std::string user = ResolveUnder(GetUserFolder(), native);
  if (Exists(user)) return user;
  std::string program = ResolveUnder(GetProgramFolder(), native);
  // A file the player removed from the program folder is read as missing.
  return IsRemovedFromProgramFolder(program) ? user : program;
}

std::string ResolveWritePath(std::string_view path) {
  std::string resolved;
  if (ResolveFixedPath(path, &resolved)) return resolved;
  MakeUserFolder();
  resolved = ResolveUnder(GetUserFolder(), Windows1252ToUtf8(ToNativeSeparators(path)));
  MakeFoldersAbove(GetUserFolder(), resolved);
  return resolved;
}

bool ListFolder(std::string_view folder, std::vector<FolderEntry>* entries) {
  entries->clear();
  std::string native = Windows1252ToUtf8(ToNativeSeparators(folder));
  std::string user = ResolveUnder(GetUserFolder(), native);
  std::string program = ResolveUnder(GetProgramFolder(), native);
  struct stat info;
  bool userFolder = ::stat(user.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  bool programFolder = ::stat(program.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  if (userFolder) AddEntries(user, entries);
  if (programFolder && program != user) {
    AddEntries(program, entries);
    std::erase_if(*entries, [](const FolderEntry& entry) {
      return IsRemovedFromProgramFolder(entry.nativePath);
    });
  }
  return userFolder || programFolder;
}
