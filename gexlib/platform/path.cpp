#include "gexlib/platform/path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "gexlib/platform/asciicase.h"

namespace {

std::string& ProgramFolderStorage() {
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

// The entry of `folder` whose name equals `name` ignoring ASCII case; empty when none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (AsciiEqualsNoCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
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
  if (IsDriveLetterPath(path)) {
    const std::string& drive = DriveFolderStorage(path[0]);
    // An unmapped drive resolves under a folder that cannot exist, so nothing is found there.
    std::string base = drive.empty() ? std::string("/nonexistent-drive/") : drive;
    return ResolvePath(base + ToNativeSeparators(path.substr(2)));
  }
  std::string native = ToNativeSeparators(path);
  std::string resolved = native.starts_with('/') ? "/" : GetProgramFolder();
  std::size_t start = native.starts_with('/') ? 1 : 0;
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
