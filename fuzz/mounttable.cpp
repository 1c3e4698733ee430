// The mount table is read to find the data disc: whatever its lines hold (escapes cut short,
// fields missing, binary bytes), the optical mounts come out as plain folder names.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "gexlib/platform/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  const std::string& folder = fuzzsupport::ScratchFolder("mounttable");
  fuzzsupport::WriteScratch(folder, "mounts", data, size);
  std::vector<std::string> mounts = ReadOpticalMounts(folder + "/mounts");
  size_t total = 0;
  for (const std::string& mount : mounts) total += mount.size();
  // Unescaping only ever shortens a field.
  if (total > size) __builtin_trap();
  return 0;
}
