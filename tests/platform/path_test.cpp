#include "gexlib/platform/path.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"

TEST(PathTest, WindowsPathsFindFilesWhateverTheirCase) {
  std::string made = testsupport::WriteProgramFile("data/WordLists/Animals.kcf", "x");
  struct Case {
    const char* asked;
  } cases[] = {{"data\\WordLists\\Animals.kcf"},
               {".\\DATA\\wordlists\\ANIMALS.KCF"},
               {"data\\\\WordLists\\animals.Kcf"},
               {"data/wordlists/animals.kcf"}};
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.asked), made) << c.asked;
}

TEST(PathTest, MissingTailKeepsItsSpellingUnderTheFoundFolder) {
  testsupport::WriteProgramFile("Data/existing.txt", "x");
  EXPECT_EQ(ResolvePath("data\\New.hs"), testsupport::ProgramFolder() + "Data/New.hs");
  EXPECT_EQ(ResolvePath("nowhere\\Sub\\f.txt"), testsupport::ProgramFolder() + "nowhere/Sub/f.txt");
}

TEST(PathTest, AbsolutePathsStayAbsolute) {
  EXPECT_EQ(ResolvePath("/tmp"), "/tmp");
}
