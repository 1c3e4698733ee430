// The archive fuzz targets' shared step: the input written as a file, then read as an archive.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "gexlib/platform/prf.h"

// Writes the input to a file with the given extension and reads every entry of it as an archive.
inline void FuzzArchive(const uint8_t* data, std::size_t size, const char* extension) {
  static const std::string path = "/tmp/vararu-fuzz-" + std::to_string(getpid()) + extension;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  PRF archive;
  archive.Open(path.c_str());
  for (const PRF::Entry& entry : archive.GetEntries()) {
    std::unique_ptr<uint8_t[]> bytes;
    int32_t length = 0;
    if (archive.ReadEntry(entry.type, entry.number, &bytes, &length) && length > 0) {
      volatile uint8_t last = bytes[length - 1];
      (void)last;
    }
    int32_t offset = 0;
    archive.OpenEntry(entry.type, entry.number, &offset, &length);
  }
}
