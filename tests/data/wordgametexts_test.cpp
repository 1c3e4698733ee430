#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/product_archives.h"

namespace {

// The word games' texts as the build stores them: where a text names what the player works on,
// it names the game's own thing (a crossword, a puzzle), never the product.
TEST(WordGameTexts, NameTheGamesOwnThings) {
  std::vector<std::pair<std::string, std::string>> texts;
  ASSERT_TRUE(testsupport::ReadStringTables({3305000, 3302000, 3307000, 3304000}, &texts))
      << "run the data build (make build) first";
  std::map<std::string, std::string> byKey(texts.begin(), texts.end());
  const std::pair<const char*, const char*> expected[] = {
      {"SID_CROSSWORDS_MENU_CHOOSEPUZZLE", "Choose a Crossword..."},
      {"SID_CROSSWORDS_CHOOSETITLE", "Choose a Crossword"},
      {"SID_CROSSWORDS_CHOOSECAPTION", "Choose a Crossword"},
      {"SID_WORDSEARCHES_CAPTION", "Word Search"},
      {"SID_WORDSEARCHES_MENU_CHOOSEPUZZLE", "Choose a Puzzle..."},
      {"SID_WORDSEARCHES_MENU_SOLVEPUZZLE", "Solve Puzzle"},
      {"SID_WORDSEARCHES_CHOOSE_TITLE", "Choose a Puzzle"},
      {"SID_WORDSEARCHES_PLAYAGAIN_TITLE", "Word Search - Play Again"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(byKey[key], text) << key;
  // The printed page's footer names the product on purpose.
  for (const auto& [key, text] : texts) {
    if (key == "SID_CROSSWORDS_PRINTFOOTER") continue;
    for (const char* name : {"Vararu", "Dero", "Vizozuva"})
      EXPECT_EQ(text.find(name), std::string::npos) << key << ": " << text;
  }
}

}  // namespace
