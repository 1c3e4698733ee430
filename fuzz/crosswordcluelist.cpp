// A crossword clue list comes from an archive: any bytes must be refused or give a puzzle whose
// answers all lie inside its grid, whose look-ups stay inside it, and whose saved block restores.
#include "games/crosswords/model/crosswordcluelist.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/crossword_fuzz.h"
#include "games/crosswords/model/crosswordpuzzle.h"
#include "games/words/model/wordlistfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CrosswordFuzzWorld world;
  uint32_t type = 0;
  PackResourceType(CROSSWORD_CLUE_LIST_TYPE, &type);
  world.Add(type, CROSSWORD_FIRST_CLUE_LIST, data, size);
  std::vector<uint8_t> index;
  AppendIndexRecord(
      {"Easy 13x13 1", std::to_string(CROSSWORD_FIRST_CLUE_LIST) + "." + CROSSWORD_CLUE_LIST_TYPE,
       1, 0},
      &index);
  world.Add(RESOURCE_TYPE_KIF, CROSSWORD_FIRST_RESOURCE, index.data(), index.size());
  {
    CrossWordClueList list;
    if (list.LoadIndex(0))
      for (int32_t direction = 0; direction < 2; ++direction)
        for (int32_t n = 0; n <= list.GetAcrossCount() + list.GetDownCount() + 1; ++n) {
          CrossWordClueRecord record;
          list.GetRecord(direction, n, &record);
        }
    CrossWordPuzzle puzzle;
    if (puzzle.Build(0) == 0) {
      if (puzzle.GetRows() > CROSSWORD_MAX_SIZE || puzzle.GetColumns() > CROSSWORD_MAX_SIZE)
        std::abort();
      for (int32_t row = -1; row <= puzzle.GetRows(); ++row)
        for (int32_t column = -1; column <= puzzle.GetColumns(); ++column)
          puzzle.ClueNumberAt(row, column);
      const std::vector<uint8_t> block = puzzle.SaveBlock();
      CrossWordPuzzle restored;
      if (!restored.RestoreBlock(block.data(), block.size())) std::abort();
    }
  }
  return 0;
}
