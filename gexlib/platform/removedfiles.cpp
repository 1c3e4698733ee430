#include "gexlib/platform/removedfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/util.h"

namespace {

// One path a line, relative to the program folder, '/'-separated, as the program folder spells it.
constexpr char kListName[] = "removed.lst";

// The list as last read, kept while the file's modification time stays the same.
struct RemovedList {
  std::mutex lock;
  std::string file;
  timespec modified{};
  bool present = false;
  std::vector<std::string> paths;
};

RemovedList& List() {
  static RemovedList* list = new RemovedList;
  return *list;
}

// Brings the list up to date with the file; call with the lock held.
void Refresh(RemovedList& list) {
  const std::string file = GetUserFolder() + kListName;
  struct stat info;
  const bool present = ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  if (file == list.file && present == list.present &&
      (!present || (info.st_mtim.tv_sec == list.modified.tv_sec &&
                    info.st_mtim.tv_nsec == list.modified.tv_nsec)))
    return;
  list.file = file;
  list.present = present;
  list.modified = present ? info.st_mtim : timespec{};
  list.paths.clear();
  if (!present) return;
  if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
    std::string line;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
      if (c != '\n') {
        line.push_back(char(c));
        continue;
      }
      if (!line.empty()) list.paths.push_back(line);
      line.clear();
    }
    if (!line.empty()) list.paths.push_back(line);
    std::fclose(in);
  }
}

bool Listed(const RemovedList& list, const std::string& relative) {
  return std::any_of(list.paths.begin(), list.paths.end(),
                     [&](const std::string& p) { return AsciiEqualsNoCase(p, relative); });
}

// The part of a native path below the program folder; empty when it lies elsewhere.
std::string BelowProgramFolder(const std::string& native) {
  const std::string& program = GetProgramFolder();
  if (program.empty() || native.size() <= program.size() ||
      native.compare(0, program.size(), program) != 0)
    return {};
  return native.substr(program.size());
}

bool Present(const std::string& native) {
  struct stat info;
  return ::stat(native.c_str(), &info) == 0;
}

}  // namespace

bool IsRemovedFromProgramFolder(const std::string& nativeProgramPath) {
  RemovedList& list = List();
  std::lock_guard<std::mutex> hold(list.lock);
  Refresh(list);
  if (list.paths.empty()) return false;
  const std::string relative = BelowProgramFolder(nativeProgramPath);
  return !relative.empty() && Listed(list, relative);
}

bool RemoveStoredFile(std::string_view path) {
  // The user's copy first: what is read now is the program folder's, or nothing.
  const std::string user = ResolveWritePath(path);
  if (Present(user)) ::unlink(user.c_str());
  const std::string found = ResolvePath(path);
  if (!Present(found)) return true;
  const std::string relative = BelowProgramFolder(found);
  if (relative.empty()) return false;
  RemovedList& list = List();
  std::lock_guard<std::mutex> hold(list.lock);
  Refresh(list);
  if (Listed(list, relative)) return true;
  std::string text;
  for (const std::string& p : list.paths) text += p + "\n";
  text += relative + "\n";
  const std::string file = ResolveWritePath(kListName);
  if (!ReplaceFileContents(file, text.data(), text.size())) return false;
  list.file.clear();  // read again at the next look
  return true;
}
