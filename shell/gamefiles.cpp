/*
 * Reads, writes, removes and probes game files named by the program's own paths. Reading is
 * bounded by a byte limit and reports a StoredRead; for every result but kRead the caller's buffer
 * ends up empty.
 */
#include "shell/gamefiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "gexlib/platform/path.h"
#include "gexlib/platform/util.h"
#include "shell/playerfile.h"

namespace {

// Reads until count bytes are in or the file ends; false on a read error.
bool ReadUpTo(int fd, std::size_t count, std::vector<uint8_t>& bytes) {
  bytes.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    // A read may deliver fewer bytes than asked, so the loop continues until the count is reached
    // or the file ends. An interrupted call is simply repeated.
    ssize_t got = ::read(fd, bytes.data() + filled, count - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Asking for 100 bytes of a 60-byte file leaves 60, which is not an error.
  bytes.resize(filled);
  return true;
}

}  // namespace

StoredRead ReadGameFile(const std::string& path, std::size_t maxBytes, bool wholeFile,
                        std::vector<uint8_t>& bytes) {
  bytes.clear();
  int fd = OpenStoredFile(ResolvePath(path));
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? StoredRead::kMissing : StoredRead::kUnreadable;
  struct stat info;
  StoredRead result = StoredRead::kRead;
  if (::fstat(fd, &info) != 0) {
    result = StoredRead::kUnreadable;
  } else if (wholeFile && static_cast<uint64_t>(info.st_size) > maxBytes) {
    result = StoredRead::kTooLarge;
  } else {
    // A whole file is read one byte beyond its size, to catch one that grew since fstat.
    std::size_t wanted = wholeFile ? static_cast<std::size_t>(info.st_size) + 1 : maxBytes;
    if (!ReadUpTo(fd, wanted, bytes)) {
      result = StoredRead::kUnreadable;
    } else if (wholeFile && bytes.size() > maxBytes) {
      // With a limit and a size of 1000, 1001 bytes are requested; receiving all of them shows the
      // file has outgrown the limit.
      result = StoredRead::kTooLarge;
    }
  }
  ::close(fd);
  if (result != StoredRead::kRead) bytes.clear();
  return result;
}

bool WriteGameFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFileReplacing(path.c_str(), bytes);
}

bool MakeGameFolder(const std::string& path) {
  std::string native = ResolveWritePath(path);
  if (::mkdir(native.c_str(), 0755) == 0) return true;
  struct stat info;
  // A plain file of that name also gives EEXIST, so stat confirms a folder. errno is tested first
  // because stat may overwrite it.
  return errno == EEXIST && ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool RemoveGameFile(const std::string& path) {
  return ::unlink(ResolveWritePath(path).c_str()) == 0;
}

bool GameFileNameTaken(const std::string& path) {
  return StoredNameTaken(ResolvePath(path));
}

bool GetGameFileTime(const std::string& path, std::time_t* modified) {
  struct stat info;
  // On failure the caller's time is left unchanged.
  if (!modified || ::stat(ResolvePath(path).c_str(), &info) != 0) return false;
  *modified = info.st_mtime;
  return true;
}
