// A proverbs file comes from the data folder: any bytes must give a block that is zero beyond what
// was read, whose entries the word games can range-check, never a read past a buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "games/words/model/proverbsfile.h"
#include "games/words/model/puzzlefit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto info = std::make_unique<ProverbsInfo>();
  ParseProverbsBlock(data, size, info.get());
  std::string text;
  for (int32_t i = -1; i <= UsableProverbCount(*info); ++i) {
    if (!GetProverbText(*info, i, &text)) continue;
    if (text.size() > PROVERBS_TEXT_BYTES) std::abort();
    WillTextFit(text, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
  }
  return 0;
}
