#include "gexlib/platform/util.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"

extern char** environ;

namespace {

// How long the desktop's opener has to say that it failed. An opener still running then is
// showing the document (some wait until their viewer closes), so the player is not kept waiting.
constexpr uint32_t OPENER_VERDICT_MS = 1500;

// Nobody waits for a program started for the player, but its end must be collected, or it stays a
// zombie for the rest of the run: a thread of its own does that.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Starts the program; a caller that takes its process id waits for it, else it is reaped unseen.
bool SpawnDetached(const char* program, char* const argv[], bool searchPath,
                   const posix_spawn_file_actions_t* actions = nullptr, pid_t* started = nullptr) {
  pid_t child = 0;
  int result = searchPath ? ::posix_spawnp(&child, program, actions, nullptr, argv, environ)
                          : ::posix_spawn(&child, program, actions, nullptr, argv, environ);
  if (result != 0) return false;
  if (started) {
    *started = child;
  } else {
    ReapInBackground(child);
  }
  return true;
}

// False when the child ends with a failure within OPENER_VERDICT_MS; true when it succeeds or is
// still at work.
bool NoFailureReported(pid_t child) {
  for (uint32_t waited = 0; waited < OPENER_VERDICT_MS; waited += 10) {
    int status = 0;
    pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return true;
    SleepMs(10);
  }
  ReapInBackground(child);
  return true;
}

// "https://...", "mailto:..." and the like: a scheme of letters, digits, '+', '-' or '.', then ':'.
bool IsAddress(const char* text) {
  const char* c = text;
  if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))) return false;
  while ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
         *c == '+' || *c == '-' || *c == '.') {
    ++c;
  }
  // A single letter before ':' is a drive letter, not a scheme.
  return *c == ':' && c - text > 1;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t put = ::write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

constexpr char kTemporaryLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryLetterCount = sizeof kTemporaryLetters - 1;
constexpr std::size_t kTemporarySuffixLength = 6;
// A temporary this old belongs to a write that was cut off (a kill, a crash): no write takes a
// minute.
constexpr time_t kStaleTemporarySeconds = 60;
// The user's folder holds the players' folders, which hold the saves: two levels below it.
constexpr int kTemporarySweepDepth = 2;

// A file made beside path as "<path>.XXXXXX", with the mode the user's umask gives new files.
int MakeTemporaryBeside(const std::string& path, std::string* temporary) {
  thread_local std::mt19937 letters{std::random_device{}()};
  for (int attempt = 0; attempt < 64; ++attempt) {
    std::string name = path + ".";
    for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
      name.push_back(kTemporaryLetters[letters() % kTemporaryLetterCount]);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      *temporary = std::move(name);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// "<name>.<extension>.XXXXXX": the temporary of one of the files the program writes, all of which
// have an extension.
bool IsTemporaryName(const char* leaf) {
  std::size_t length = std::strlen(leaf);
  if (length < kTemporarySuffixLength + 4 || leaf[length - kTemporarySuffixLength - 1] != '.')
    return false;
  for (std::size_t i = length - kTemporarySuffixLength; i < length; ++i)
    if (!std::strchr(kTemporaryLetters, leaf[i])) return false;
  std::string name(leaf, length - kTemporarySuffixLength - 1);
  std::size_t dot = name.rfind('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < name.size();
}

// Removes the temporaries that cut-off writes left in the folder: ours by name and by owner, and
// unless anyAge, by age. With depth > 0 the folders in it (never a link) are swept too.
void RemoveTemporariesIn(const std::string& folder, bool anyAge, int depth) {
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  const time_t now = ::time(nullptr);
  const std::string prefix = folder + (folder.back() == '/' ? "" : "/");
  std::vector<std::string> inner;
  while (dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string found = prefix + name;
    struct stat info;
    if (::lstat(found.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      if (depth > 0) inner.push_back(found);
      continue;
    }
    if (IsTemporaryName(entry->d_name) && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (anyAge || now - info.st_mtime >= kStaleTemporarySeconds))
      ::unlink(found.c_str());
  }
  ::closedir(listing);
  for (const std::string& below : inner) RemoveTemporariesIn(below, anyAge, depth - 1);
}

// The stale temporaries in the folder of path.
void RemoveStaleTemporaries(const std::string& path) {
  std::size_t slash = path.rfind('/');
  RemoveTemporariesIn(slash == std::string::npos ? "." : path.substr(0, slash + 1), false, 0);
}

// A new file takes over the old one's mode only while that lets its owner read and write it: a
// mode that shut the owner out would shut out the new file too.
void TakeOverMode(int fd, mode_t oldMode) {
  if ((oldMode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR)) ::fchmod(fd, oldMode & 0777);
}

bool CopyContents(int from, int to) {
  char chunk[65536];
  for (;;) {
    ssize_t got = ::read(from, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, chunk, static_cast<std::size_t>(got))) return false;
  }
}

}  // namespace

void RemoveLeftTemporaries(const std::string& nativeFolder, bool anyAge) {
  if (!nativeFolder.empty()) RemoveTemporariesIn(nativeFolder, anyAge, kTemporarySweepDepth);
}

bool ReplaceFileContents(const std::string& nativePath, const void* data, std::size_t size) {
  if (int error = StoredFileFaultFor(nativePath, StoredAccess::kWrite)) {
    errno = error;
    return false;
  }
  RemoveStaleTemporaries(nativePath);
  std::string temporary;
  int fd = MakeTemporaryBeside(nativePath, &temporary);
  if (fd < 0) return false;
  struct stat info;
  if (::stat(nativePath.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    TakeOverMode(fd, info.st_mode);
  bool written = WriteAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temporary.c_str(), nativePath.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

void SleepMs(uint32_t milliseconds) {
  timespec wait{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1000000L};
  while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

int64_t GetFileLength(FILE* file) {
  if (!file) return -1;
  off_t position = ::ftello(file);
  if (position < 0 || ::fseeko(file, 0, SEEK_END) != 0) return -1;
  off_t length = ::ftello(file);
  ::fseeko(file, position, SEEK_SET);
  return length;
}

int64_t GetFileSizeByName(const char* path) {
  if (!path) return -1;
  FILE* file = OpenStoredFileStream(ResolvePath(path));
  if (!file) return -1;
  int64_t length = GetFileLength(file);
  std::fclose(file);
  return length;
}

bool CopyFileTo(const char* existingPath, const char* newPath, bool failIfExists) {
  if (!existingPath || !newPath) return false;
  std::string source = ResolvePath(existingPath);
  std::string target = ResolveWritePath(newPath);
  if (failIfExists && FileExists(newPath)) return false;
  int from = OpenStoredFile(source);
  if (from < 0) return false;
  struct stat info;
  if (::fstat(from, &info) != 0) {
    ::close(from);
    return false;
  }
  RemoveStaleTemporaries(target);
  std::string temporary;
  int to = MakeTemporaryBeside(target, &temporary);
  if (to < 0) {
    ::close(from);
    return false;
  }
  TakeOverMode(to, info.st_mode);
  bool copied = CopyContents(from, to);
  copied = ::close(to) == 0 && copied;
  ::close(from);
  // link() refuses an existing name, so a file made meanwhile is not overwritten either.
  if (copied) {
    copied = failIfExists ? ::link(temporary.c_str(), target.c_str()) == 0
                          : ::rename(temporary.c_str(), target.c_str()) == 0;
  }
  ::unlink(temporary.c_str());
  return copied;
}

bool FileExists(const char* path) {
  if (!path || !*path) return false;
  struct stat info;
  return ::stat(ResolvePath(path).c_str(), &info) == 0;
}

bool RunProgram(const char* path) {
  if (!path || !*path) return false;
  std::string program = ResolvePath(path);
  char* argv[] = {program.data(), nullptr};
  return SpawnDetached(program.c_str(), argv, false);
}

std::string FileAddressOf(const std::string& nativePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (unsigned char c : nativePath) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      address.push_back(char(c));
    } else {
      address.push_back('%');
      address.push_back(kHex[c >> 4]);
      address.push_back(kHex[c & 15]);
    }
  }
  return address;
}

bool OpenDocument(const char* fileOrAddress) {
  if (!fileOrAddress || !*fileOrAddress) return false;
  // A file becomes an absolute path, so that no document name can read as an option of xdg-open.
  std::string target =
      IsAddress(fileOrAddress) ? std::string(fileOrAddress) : ResolvePath(fileOrAddress);
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  // The opener's own complaints stay off the player's terminal; the caller tells its failure.
  posix_spawn_file_actions_t quiet;
  ::posix_spawn_file_actions_init(&quiet);
  ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t opener = 0;
  bool started = SpawnDetached(program, argv, true, &quiet, &opener);
  ::posix_spawn_file_actions_destroy(&quiet);
  return started && NoFailureReported(opener);
}

void NormalizePath(char* path) {
  if (!path || !*path) return;
  char* out = path;
  const char* in = path;
  if (in[0] == '\\' && in[1] == '\\') {
    *out++ = *in++;
    *out++ = *in++;
  }
  while (*in) {
    if (in[0] == '\\' && in[1] == '\\') {
      *out++ = '\\';
      in += 2;
    } else {
      *out++ = *in++;
    }
  }
  while (out > path && out[-1] == ' ') --out;
  *out = '\0';
}

void NormalizePath(std::string& path) {
  NormalizePath(path.data());
  path.resize(std::strlen(path.c_str()));
}

void EnsureTrailingBackslash(std::string& folder) {
  NormalizePath(folder);
  if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
}

bool EnsureTrailingBackslash(char* folder, std::size_t capacity) {
  if (!folder) return false;
  NormalizePath(folder);
  std::size_t length = std::strlen(folder);
  if (length > 0 && folder[length - 1] == '\\') return true;
  if (length + 2 > capacity) return false;
  folder[length] = '\\';
  folder[length + 1] = '\0';
  return true;
}
