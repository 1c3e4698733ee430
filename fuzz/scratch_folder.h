// A folder of its own under /tmp for a fuzz target whose reader takes file names, and the writing
// of one input into it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzsupport {

// Made once per process; `tag` names the target in the folder's name.
inline const std::string& ScratchFolder(const char* tag) {
  static std::string folder = [tag] {
    std::string pattern = std::string("/tmp/vararu-fuzz-") + tag + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

inline void WriteScratch(const std::string& folder, const char* name, const uint8_t* data,
                         size_t size) {
  FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
  if (!file) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace fuzzsupport
