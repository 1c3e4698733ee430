#include "gexlib/platform/path.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/program_folder.h"

// Each test makes folders of its own names: all tests of a program may share one program folder.

TEST(PathTest, WindowsPathsFindFilesWhateverTheirCase) {
  std::string made = testsupport::WriteProgramFile("lists/WordLists/Animals.kcf", "x");
  struct Case {
    const char* asked;
  } cases[] = {{"lists\\WordLists\\Animals.kcf"},
               {".\\LISTS\\wordlists\\ANIMALS.KCF"},
               {"lists\\\\WordLists\\animals.Kcf"},
               {"lists/wordlists/animals.kcf"}};
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.asked), made) << c.asked;
}

TEST(PathTest, MissingTailKeepsItsSpellingUnderTheFoundFolder) {
  testsupport::WriteProgramFile("Scores/existing.txt", "x");
  EXPECT_EQ(ResolvePath("scores\\New.hs"), testsupport::ProgramFolder() + "Scores/New.hs");
  EXPECT_EQ(ResolvePath("nowhere\\Sub\\f.txt"), testsupport::ProgramFolder() + "nowhere/Sub/f.txt");
}

// Folder listings are kept between look-ups; an entry made since must still be found.
TEST(PathTest, AFileMadeAfterALookUpIsFoundWhateverItsCase) {
  std::string folder = testsupport::ProgramFolder() + "Settled/";
  testsupport::WriteProgramFile("Settled/First.txt", "x");
  // Last changed long ago, as a program folder is between runs: its listing is kept.
  timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
  EXPECT_EQ(ResolvePath("settled\\first.TXT"), folder + "First.txt");
  testsupport::WriteProgramFile("Settled/Second.txt", "x");
  EXPECT_EQ(ResolvePath("settled\\SECOND.txt"), folder + "Second.txt");
  ASSERT_EQ(unlink((folder + "First.txt").c_str()), 0);
  EXPECT_EQ(ResolvePath("settled\\first.TXT"), folder + "first.TXT") << "gone, so kept as asked";
}

TEST(PathTest, AbsolutePathsStayAbsolute) {
  EXPECT_EQ(ResolvePath("/tmp"), "/tmp");
}

TEST(PathTest, DriveLettersNameTheirMountedFolderOnly) {
  std::string disc = testsupport::ProgramFolder() + "disc/";
  std::string made = testsupport::WriteProgramFile("disc/Data/Vararu.pod", "x");
  SetDriveFolder('E', disc);
  EXPECT_EQ(ResolvePath("e:\\data\\VARARU.POD"), made);
  EXPECT_EQ(ResolvePath("f:\\data\\vararu.pod").find(testsupport::ProgramFolder()),
            std::string::npos);
  SetDriveFolder('e', "");
  EXPECT_NE(ResolvePath("e:\\data\\vararu.pod"), made);
}
