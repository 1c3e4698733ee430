// The data build packs every picture the maze tool draws: the archive's list of numbers is kept by
// hand beside the tool, and a number left off it shows as nothing on screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gexlib/platform/resource.h"
#include "tests/games/maze/screen_fixture.h"
#include "tests/tools/developer_tool.h"

namespace {

class MazeContentTest : public GorlanScreenTest {
 protected:
  bool UsesProgramData() const override { return true; }
};

TEST_F(MazeContentTest, EveryPictureTheToolDrawsIsInTheArchive) {
  if (!toolstest::IsToolBuilt("maze_pictures")) GTEST_SKIP() << "maze_pictures is not built";
  int status = 0;
  std::istringstream lines(toolstest::RunToolCommand("maze_pictures", "list", &status));
  ASSERT_EQ(status, 0);
  int32_t count = 0;
  for (std::string line; std::getline(lines, line);) {
    const int32_t number = std::stoi(line);
    ++count;
    EXPECT_TRUE(app_.poResourceManager->IsAvailable(RESOURCE_TYPE_TEX, number)) << number;
  }
  EXPECT_GT(count, 200);
}

// The head-up texts stand on light plates: Gorlan's and Haunted Vessik's take the maze's own
// rounded faces (Greek Vessik the ink label font), and the program's fonts draw them.
TEST_F(MazeContentTest, HeadUpTextsTakeTheMazesOwnFaces) {
  struct Case {
    int32_t room, theme, font;
  };
  const Case cases[] = {{MAZE_ROOM_GORLAN, MAZE_MT_GREEK, 156},
                        {MAZE_ROOM_VESSIK, MAZE_MT_GREEK, 72},
                        {MAZE_ROOM_VESSIK, MAZE_MT_HAUNTED, 157}};
  for (const Case& c : cases) {
    WalledMaze maze(c.room, 1);
    maze.host.SetSettingWord(MAZE_SETTING_THEME, c.theme);
    maze.state.SetStage(MAZE_GS_PLAY_START);
    GorlanDisplay& display = Build(maze);
    display.Refresh();
    const gexText& name = display.NameText(0);
    EXPECT_EQ(name.GetFont(), c.font) << c.room << " " << c.theme;
    EXPECT_GT(name.GetTextWidthOf("Vessa 1234"), 0) << c.room << " " << c.theme;
  }
}

}  // namespace
