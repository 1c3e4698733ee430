/*
 * Checks how the program's Windows-style paths turn into native ones: look-up without regard to
 * case, drive letters, the user's folder in front of the program folder, and names in
 * Windows-1252. The tests create real files and compare the results with the exact spelling on
 * disk. Program folder, user folder and drive folders are settings of the whole process, so a test
 * that changes the first two sets them back to the shared test folder when it ends.
 */
#include "gexlib/platform/path.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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
  // The folder is asked for as "scores" but comes back as "Scores", as it is on disk; only the
  // missing file name stays as asked. In the next line nothing exists, so the whole path keeps its
  // spelling and only the separators change.
  EXPECT_EQ(ResolvePath("scores\\New.hs"), testsupport::ProgramFolder() + "Scores/New.hs");
  EXPECT_EQ(ResolvePath("nowhere\\Sub\\f.txt"), testsupport::ProgramFolder() + "nowhere/Sub/f.txt");
}

// Folder listings are kept between look-ups; an entry made since must still be found.
TEST(PathTest, AFileMadeAfterALookUpIsFoundWhateverItsCase) {
  std::string folder = testsupport::ProgramFolder() + "Settled/";
  testsupport::WriteProgramFile("Settled/First.txt", "x");
  // Last changed long ago, as a program folder is between runs: its listing is kept.
  timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  // Sets only the modification time back and leaves the access time alone. Without this the folder
  // would look freshly changed, and the case of a kept listing might not be reached.
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
  EXPECT_EQ(ResolvePath("settled\\first.TXT"), folder + "First.txt");
  testsupport::WriteProgramFile("Settled/Second.txt", "x");
  // A listing kept from the look-up above does not contain this file, so using it unchecked would
  // return "SECOND.txt" as asked.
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
  // Drive letters ignore case as well: the folder was set for 'E' and is asked for as "e:".
  EXPECT_EQ(ResolvePath("e:\\data\\VARARU.POD"), made);
  // A drive without a folder must not fall back to a place inside the program folder.
  EXPECT_EQ(ResolvePath("f:\\data\\vararu.pod").find(testsupport::ProgramFolder()),
            std::string::npos);
  SetDriveFolder('e', "");
  EXPECT_NE(ResolvePath("e:\\data\\vararu.pod"), made);
}

namespace {

// A program folder and a user's folder of their own below the test's folder; the test's own
// folders come back afterwards.
class UserFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this class do not see each other's files.
    const std::string base = testsupport::ProgramFolder() +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    program = base + "program/";
    user = base + "home/.local/share/vararu/";
    // Only the program folder is created. The user's folder stays missing until a test writes
    // there, so that making it can be checked.
    std::filesystem::create_directories(program);
    SetProgramFolder(program);
    SetUserFolder(user);
  }
  void TearDown() override {
    SetProgramFolder(testsupport::ProgramFolder());
    SetUserFolder(testsupport::ProgramFolder());
  }
  static void Write(const std::string& path, const std::string& bytes) {
    // Uses the standard library rather than the functions under test, so the spelling on disk is
    // exactly the one given.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string program;
  std::string user;
};

TEST_F(UserFolderTest, ReadsTheUsersCopyFirstAndThenTheProgramFolders) {
  Write(program + "Vararu.ini", "shipped");
  // Spelled differently from the shipped file on purpose: the user's copy has to win even when the
  // two names differ in case.
  Write(user + "vararu.INI", "the user's");
  Write(program + "vararu.pod", "archive");
  Write(user + "user0.log", "player");
  struct Case {
    const char* asked;
    std::string found;
  } cases[] = {{"Vararu.ini", user + "vararu.INI"},
               {".\\VARARU.POD", program + "vararu.pod"},
               {"user0.log", user + "user0.log"},
               {"Faces\\0000000.fac", program + "Faces/0000000.fac"}};
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.asked), c.found) << c.asked;
}

// Writing never touches the program folder; the user's folder and the folders on the way are made
// as they are needed, and a file the user already has keeps its name.
TEST_F(UserFolderTest, WritesLandInTheUsersFolderWhichIsMadeOnTheWay) {
  Write(program + "Faces/mienwright.ini", "shipped");
  EXPECT_EQ(ResolveWritePath("Faces\\0000000.fac"), user + "Faces/0000000.fac");
  struct stat info;
  ASSERT_EQ(::stat((user + "Faces").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // Folders made on the way are open to their owner only.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  Write(user + "SAVES/Anagrams.sav", "saved");
  // Both the folder and the file exist in another case, so the save goes to the existing file
  // instead of creating a second one beside it.
  EXPECT_EQ(ResolveWritePath("saves\\anagrams.sav"), user + "SAVES/Anagrams.sav");
  EXPECT_EQ(ResolveWritePath("/tmp/elsewhere.txt"), "/tmp/elsewhere.txt");
  std::size_t programEntries = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(program))
    programEntries += entry.is_regular_file() ? 1 : 0;
  // The one file is the shipped mienwright.ini; resolving the write paths added none.
  EXPECT_EQ(programEntries, 1u);
}

// Names are the program's Windows-1252 texts; on disk they are UTF-8, and listing a folder gives
// the program back its own names.
TEST_F(UserFolderTest, NamesAreUtf8OnDiskAndWindows1252InTheProgram) {
  // The byte E9 becomes C3 A9 in UTF-8. The literal is split because the "e" after it would
  // otherwise be read as another hex digit of the escape.
  const std::string written = ResolveWritePath(
      "Faces\\Ren\xE9"
      "e.fac");
  EXPECT_EQ(written, user +
                         "Faces/Ren\xC3\xA9"
                         "e.fac");
  Write(written, "face");
  EXPECT_EQ(ResolvePath("faces\\REN\xE9"
                        "E.FAC"),
            written);
}

TEST_F(UserFolderTest, ListingJoinsBothPlacesAndNamesEachFileOnce) {
  Write(user + "Faces/A.fac", "");
  Write(user + "Faces/Zo\xC3\xAB.fac", "");
  // Differs only in case from the user's A.fac, so the user's file is listed and this one is
  // hidden.
  Write(program + "faces/a.FAC", "");
  Write(program + "faces/c.fac", "");
  // The character in this name does not exist in Windows-1252. The program could not spell the
  // name, so the listing leaves it out.
  Write(program + "faces/\xE6\x97\xA5.fac", "");
  std::vector<FolderEntry> entries;
  ASSERT_TRUE(ListFolder("FACES", &entries));
  std::map<std::string, std::string> listed;
  for (const FolderEntry& entry : entries) listed[entry.name] = entry.nativePath;
  std::map<std::string, std::string> expected = {{"A.fac", user + "Faces/A.fac"},
                                                 {"Zo\xEB.fac", user + "Faces/Zo\xC3\xAB.fac"},
                                                 {"c.fac", program + "faces/c.fac"}};
  EXPECT_EQ(listed, expected);
  EXPECT_FALSE(ListFolder("Nowhere", &entries));
  // The three entries of the earlier listing are gone: a failed call clears the vector.
  EXPECT_TRUE(entries.empty());
}

TEST(UserFolderEnvironmentTest, FollowsXdgDataHomeAndElseTheHomeFolder) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The texts are copied because setenv may invalidate the pointers from getenv. Later the
  // pointers serve only to tell whether a variable was set.
  const std::string keptData = savedData ? savedData : "", keptHome = savedHome ? savedHome : "";
  struct Case {
    const char* dataHome;
    const char* folder;
  } cases[] = {{"/srv/data", "/srv/data/vararu/"},
               {"/srv/data/", "/srv/data/vararu/"},
               {"relative/data", "/home/ana/.local/share/vararu/"},
               {nullptr, "/home/ana/.local/share/vararu/"}};
  ::setenv("HOME", "/home/ana", 1);
  // An absolute folder is used with or without its final slash, a relative one is ignored as if
  // the variable were unset.
  for (const Case& c : cases) {
    if (c.dataHome)
      ::setenv("XDG_DATA_HOME", c.dataHome, 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    SetUserFolder("");
    EXPECT_EQ(GetUserFolder(), c.folder) << (c.dataHome ? c.dataHome : "unset");
  }
  // A variable that was absent is removed again rather than left behind empty.
  if (savedData)
    ::setenv("XDG_DATA_HOME", keptData.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", keptHome.c_str(), 1);
  SetUserFolder(testsupport::ProgramFolder());
}

}  // namespace
