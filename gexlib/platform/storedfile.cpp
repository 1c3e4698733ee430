#include "gexlib/platform/storedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

StoredFileFault& Fault() {
  static StoredFileFault fault;
  return fault;
}

}  // namespace

int OpenStoredFile(const std::string& nativePath) {
  if (int error = StoredFileFaultFor(nativePath, StoredAccess::kRead)) {
    errno = error;
    return -1;
  }
  // Without O_NONBLOCK, opening a FIFO waits for a writer, and no signal ends that wait.
  int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  // Reads of a regular file never wait long; blocking reads keep the callers simple.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

std::FILE* OpenStoredFileStream(const std::string& nativePath) {
  int fd = OpenStoredFile(nativePath);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

StoredRead ReadStoredFile(const std::string& nativePath, std::size_t maxBytes, std::string* bytes) {
  bytes->clear();
  int fd = OpenStoredFile(nativePath);
  if (fd < 0) return errno == ENOENT ? StoredRead::kMissing : StoredRead::kUnreadable;
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return StoredRead::kUnreadable;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    ::close(fd);
    return StoredRead::kTooLarge;
  }
  // One byte of room more than the limit tells a file that grew meanwhile from a whole one.
  bytes->resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  StoredRead result = StoredRead::kRead;
  for (;;) {
    if (filled == bytes->size()) {
      if (bytes->size() > maxBytes) {
        result = StoredRead::kTooLarge;
        break;
      }
      bytes->resize(bytes->size() * 2 > maxBytes + 1 ? maxBytes + 1 : bytes->size() * 2);
    }
    ssize_t got = ::read(fd, bytes->data() + filled, bytes->size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result = StoredRead::kUnreadable;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes->resize(result == StoredRead::kRead ? filled : 0);
  return result;
}

bool StoredNameTaken(const std::string& nativePath) {
  struct stat info;
  // Where a folder on the way is a file, nothing stands there either; the write then fails and says
  // so.
  return ::lstat(nativePath.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

void SetStoredFileFault(StoredFileFault fault) {
  Fault() = std::move(fault);
}

int StoredFileFaultFor(const std::string& nativePath, StoredAccess access) {
  return Fault() ? Fault()(nativePath, access) : 0;
}
