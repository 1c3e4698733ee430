/*
 * Passes each input of any size to FuzzArchive as ".zip".
 */
#include "fuzz/archive_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzArchive(data, size, ".zip");
  return 0;
}
