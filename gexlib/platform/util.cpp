#include "gexlib/platform/util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "gexlib/platform/path.h"

extern char** environ;

namespace {

// How long the desktop's opener has to say that it failed. An opener still running then is
// showing the document (some wait until their viewer closes), so the player is not kept waiting.
constexpr uint32_t OPENER_VERDICT_MS = 1500;

bool SpawnDetached(const char* program, char* const argv[], bool searchPath,
                   const posix_spawn_file_actions_t* actions = nullptr, pid_t* started = nullptr) {
  pid_t child = 0;
  int result = searchPath ? ::posix_spawnp(&child, program, actions, nullptr, argv, environ)
                          : ::posix_spawn(&child, program, actions, nullptr, argv, environ);
  if (started) *started = child;
  return result == 0;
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

bool ReplaceFileContents(const std::string& nativePath, const void* data, std::size_t size) {
  mode_t mode = 0644;
  struct stat info;
  if (::stat(nativePath.c_str(), &info) == 0) mode = info.st_mode & 0777;
  std::string temporary = nativePath + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, static_cast<const char*>(data), size) &&
                 ::fsync(fd) == 0;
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
  FILE* file = std::fopen(ResolvePath(path).c_str(), "rb");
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
  int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  struct stat info;
  if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(from);
    return false;
  }
  std::string temporary = target + ".XXXXXX";
  int to = ::mkstemp(temporary.data());
  if (to < 0) {
    ::close(from);
    return false;
  }
  bool copied = ::fchmod(to, info.st_mode & 0777) == 0 && CopyContents(from, to);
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
