// The data build's archives, program folder and string tables for a game room's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

namespace testsupport {

// The data build's archives and program folder, for as long as it lives: it outlives the shell
// whose pictures come from it.
class ProductArchives {
 public:
  explicit ProductArchives(VApplication& app) : app_(app) {
    app.listPrfsFound = false;
    previousFolder_ = GetProgramFolder();
    SetProgramFolder(std::string(VARARU_GAME_DIR) + "/");
    previousManager_ = app.poResourceManager;
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf", "1020000.prf", "WordLists.prf"})
      AddArchiveName(archive);
    app.poResourceManager->OpenArchives();
  }
  ~ProductArchives() {
    delete app_.poResourceManager;
    app_.poResourceManager = previousManager_;
    ClearArchiveFolders();
    ClearArchiveNames();
    SetProgramFolder(previousFolder_);
  }

 private:
  VApplication& app_;
  std::string previousFolder_;
  ResourceManager* previousManager_ = nullptr;
};

// The texts of the string tables, read from the data build's language archive; false when the
// archive or a table cannot be read.
inline bool ReadStringTables(std::initializer_list<int32_t> tables,
                             std::vector<std::pair<std::string, std::string>>* texts) {
  PRF archive;
  if (!archive.Open((std::string(VARARU_GAME_DIR) + "/l8n-en.prf").c_str())) return false;
  for (int32_t table : tables) {
    std::unique_ptr<uint8_t[]> bytes;
    int32_t size = 0;
    if (!archive.ReadEntry(RESOURCE_TYPE_TXT, table, &bytes, &size)) return false;
    const std::string all(reinterpret_cast<const char*>(bytes.get()), std::size_t(size));
    std::size_t start = 0;
    while (start < all.size()) {
      std::size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      std::string line = all.substr(start, end - start);
      start = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t blank = line.find(' ');
      if (line.rfind("SID_", 0) == 0 && blank != std::string::npos)
        texts->emplace_back(line.substr(0, blank), line.substr(blank + 1));
    }
  }
  return true;
}

}  // namespace testsupport
