#include <gtest/gtest.h>

#include <string>

#include "games/puzzleshell/puzzleshell.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// The built help document has the contents at topic 1 and a page for every game of the product's
// table, each under the anchor the Rules command opens.
TEST(HelpDocumentTest, HasATopicForTheContentsAndEveryGame) {
  std::string document = testsupport::ReadFile(std::string(VARARU_GAME_DIR) + "/vararu.html");
  ASSERT_FALSE(document.empty());
  EXPECT_NE(document.find("id=\"topic-1\""), std::string::npos);
  shelltest::TestApplication app;
  PuzzleShell product;
  ASSERT_EQ(product.GetNumberOfGames(), 16);
  for (int32_t game = 0; game < product.GetNumberOfGames(); ++game) {
    std::string anchor = "id=\"topic-" + std::to_string(product.GetGameRoomNumber(game)) + "\"";
    EXPECT_NE(document.find(anchor), std::string::npos) << anchor;
  }
  for (const char* topic : {"signing-in", "players-and-faces", "settings", "statistics",
                            "high-scores", "saved-games", "menus-and-keys"}) {
    EXPECT_NE(document.find(std::string("id=\"") + topic + "\""), std::string::npos) << topic;
  }
  EXPECT_EQ(document.rfind("</html>"), document.size() - 8);
}

}  // namespace
