// A saved game's Gorlan or Vessik state is outside input: any bytes must be refused or give a
// record that saves back to the same bytes, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/maze/model/gorlanstate.h"

namespace {

class FuzzHost : public GorlanHost {
 public:
  int32_t RandomInt(int32_t n) override {
    seed = seed * 1103515245u + 12345u;
    return n <= 0 ? 0 : int32_t((seed >> 8) % uint32_t(n));
  }
  uint32_t seed = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost host;
  GorlanState state(host);
  if (!state.RestoreRecord(data, size)) return 0;
  const std::vector<uint8_t> saved = state.SaveRecord();
  if (saved.size() != size || std::memcmp(saved.data(), data, size) != 0) std::abort();
  return 0;
}
