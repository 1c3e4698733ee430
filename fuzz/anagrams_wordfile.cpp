// Anagrams' word files are outside input: whatever a file holds, it is refused or every record of
// every length lies within the file and holds letters a to z, and the sub-word search over it
// never fills more than the bar's slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"

namespace {

class FixedHost : public AnagramsHost {
 public:
  int32_t RandomInt(int32_t n) override { return n <= 1 ? 0 : int32_t(next_++ % uint32_t(n)); }

 private:
  uint32_t next_ = 7;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AnagramsWordFile file;
  if (!file.Parse(data, size, nullptr)) {
    if (file.IsLoaded() || file.Count(ANAGRAMS_MAX_LENGTH) != 0) std::abort();
    return 0;
  }
  for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
    for (int32_t i = 0; i < file.Count(length); ++i)
      for (int32_t k = 0; k < length; ++k)
        if (file.Record(length, i)[k] < 'a' || file.Record(length, i)[k] > 'z') std::abort();
  FixedHost host;
  AnagramsRound round;
  round.options.obscureWords = 1;
  if (!round.PickPuzzle(file, file, host)) return 0;
  if (round.bar.numWords > ANAGRAMS_MAX_WORDS || round.target > round.total) std::abort();
  return 0;
}
