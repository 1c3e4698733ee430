// Ini texts come from outside (the settings file, 'INI ' resources): any bytes must give values or
// defaults, never a crash or a read past a buffer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/resourceinifile.h"

namespace {

const std::string& ScratchFile() {
  static std::string path = [] {
    std::string pattern = "/tmp/vararu-fuzz-ini-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) std::abort();
    ::close(fd);
    return pattern;
  }();
  return path;
}

void WriteScratch(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(ScratchFile().c_str(), "wb");
  if (!file) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first line of the input names the section and key asked for, so the fuzzer can reach them.
  std::size_t split = text.find('\n');
  std::string wanted(text.substr(0, split == std::string_view::npos ? 0 : split));
  std::string section = wanted.substr(0, wanted.find('/'));
  std::string key =
      wanted.find('/') == std::string::npos ? "k" : wanted.substr(wanted.find('/') + 1);

  char small[6];
  char large[300];
  ResourceIniFile resource(data, size);
  resource.SetSection(section.c_str());
  resource.GetString(key.c_str(), "default", small, sizeof small);
  resource.GetString(key.c_str(), nullptr, large, sizeof large);
  resource.GetInt(key.c_str(), 3);
  resource.GetFloat(key.c_str(), 1.5f);

  WriteScratch(data, size);
  IniFile file(ScratchFile().c_str(), section.c_str());
  file.GetString(key.c_str(), "default", small, sizeof small);
  file.GetShort(key.c_str(), -1);
  if (file.SetString(key.c_str(), "value")) {
    file.GetString(key.c_str(), nullptr, large, sizeof large);
    if (std::string_view(large) != "value") std::abort();
  }
  return 0;
}
