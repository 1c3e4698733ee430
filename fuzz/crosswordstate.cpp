// A crossword's saved state block comes from a player's save file: any bytes must be refused or
// give a state on the puzzle's white squares whose block saves back to bytes that restore again
// unchanged.
#include "games/crosswords/model/crosswordstate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/crossword_fuzz.h"
#include "games/words/model/wordlistfiles.h"

namespace {

// Two black squares, so that letters and the cursor have squares to be refused on.
const std::vector<std::string> kGrid = {"ARE.", "N.ON", "TEN."};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CrosswordFuzzWorld world;
  std::vector<uint8_t> list;
  std::vector<CrossWordClueRecord> records = NumberClueRecords(kGrid);
  for (auto& record : records) record.text = "Clue";
  if (!WriteClueList(int32_t(kGrid.size()), int32_t(kGrid[0].size()), 0, records, &list))
    std::abort();
  uint32_t type = 0;
  PackResourceType(CROSSWORD_CLUE_LIST_TYPE, &type);
  world.Add(type, CROSSWORD_FIRST_CLUE_LIST, list.data(), list.size());
  std::vector<uint8_t> index;
  AppendIndexRecord(
      {"Easy 4x3 1", std::to_string(CROSSWORD_FIRST_CLUE_LIST) + "." + CROSSWORD_CLUE_LIST_TYPE, 1,
       0},
      &index);
  world.Add(RESOURCE_TYPE_KIF, CROSSWORD_FIRST_RESOURCE, index.data(), index.size());
  CrossWordAvailableClueLists::Load(true);
  {
    CrossWordState state(nullptr);
    if (state.Puzzle().Build(0) != 0) std::abort();
    if (state.RestoreBlock(data, size)) {
      for (int32_t row = 0; row < CROSSWORD_MAX_SIZE; ++row)
        for (int32_t column = 0; column < CROSSWORD_MAX_SIZE; ++column)
          if (state.Square(row, column).letter != CROSSWORD_EMPTY && !state.IsWhite(row, column))
            std::abort();
      if (!state.IsWhite(state.GetCursorRow(), state.GetCursorColumn())) std::abort();
      for (const auto& [row, column] : state.CurrentWord())
        if (!state.IsWhite(row, column)) std::abort();
      state.IsSolved();
      const std::vector<uint8_t> block = state.SaveBlock();
      CrossWordState again(nullptr);
      again.Puzzle().Build(0);
      if (!again.RestoreBlock(block.data(), block.size()) || again.SaveBlock() != block)
        std::abort();
    }
  }
  return 0;
}
