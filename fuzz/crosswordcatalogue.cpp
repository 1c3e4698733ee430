// The crossword catalogue and category table come from archives: any bytes, taken as both, give
// tables whose look-ups stay inside them, and a random choice over them that ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/crossword_fuzz.h"
#include "games/crosswords/model/crosswordcluelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CrosswordFuzzWorld world;
  for (uint32_t type : {RESOURCE_TYPE_KIF, RESOURCE_TYPE_KCF})
    world.Add(type, CROSSWORD_FIRST_RESOURCE, data, size);
  {
    CrossWordAvailableClueLists index;
    CrossWordCategories categories;
    for (int32_t i = -1; i <= index.GetCount(); ++i) {
      index.FindTitle(index.GetTitle(i));
      index.FindFileName(index.GetFileName(i));
      categories.FindId(index.GetCategoryId(i));
    }
    std::vector<std::string> titles;
    for (int32_t c = -1; c <= categories.GetCount(); ++c) {
      categories.FindName(categories.GetName(c));
      categories.GetPuzzleCount(c);
      index.GetTitlesOfCategory(c, &titles);
    }
    CrossWordClueList list;
    for (int32_t selector = -7; selector <= 1; ++selector) list.Choose(selector);
  }
  return 0;
}
