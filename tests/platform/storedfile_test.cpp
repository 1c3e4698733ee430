// Reading and writing stored files: nothing in a file's place can make an open wait, a missing
// file is told from an unreadable one, and a write leaves the modes and the folder as they belong.
#include "gexlib/platform/storedfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "gexlib/platform/sound_decoder.h"
#include "gexlib/platform/util.h"
#include "tests/support/ends_in_time.h"
#include "tests/support/program_folder.h"

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 07777;
}

}  // namespace

TEST(StoredFileTest, AFifoOrAFolderInAFilesPlaceIsRefusedAtOnce) {
  std::string folder = testsupport::ProgramFolder() + "kinds/";
  std::filesystem::create_directories(folder + "folder.ini");
  std::string fifo = folder + "fifo.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, folder + "folder.ini"}) {
    SCOPED_TRACE(path);
    StoredRead read = StoredRead::kRead;
    std::string bytes;
    int error = 0;
    bool songOpened = true;
    EXPECT_TRUE(testsupport::EndsWithoutWaiting(fifo, [&] {
      read = ReadStoredFile(path, 1024, &bytes);
      if (OpenStoredFile(path) < 0) error = errno;
      SoundFileStream song(22050);
      songOpened = song.Open(path, 1);
    }));
    EXPECT_FALSE(songOpened);
    EXPECT_EQ(read, StoredRead::kUnreadable);
    EXPECT_EQ(error, EINVAL);
    EXPECT_TRUE(StoredNameTaken(path));
  }
}

TEST(StoredFileTest, MissingUnreadableAndTooLargeAreToldApart) {
  std::string small = testsupport::WriteProgramFile("reads/small.log", "12345");
  std::string shut = testsupport::WriteProgramFile("reads/shut.log", "secret");
  // The fault stands in for a mode of 000, which does not keep root out.
  SetStoredFileFault([&](const std::string& path, StoredAccess access) {
    return access == StoredAccess::kRead && path == shut ? EACCES : 0;
  });
  struct Case {
    std::string path;
    std::size_t limit;
    StoredRead expected;
    const char* bytes;
    bool taken;
  } cases[] = {
      {small, 5, StoredRead::kRead, "12345", true},
      {small, 4, StoredRead::kTooLarge, "", true},
      {shut, 100, StoredRead::kUnreadable, "", true},
      {testsupport::ProgramFolder() + "reads/none.log", 100, StoredRead::kMissing, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string bytes = "left over";
    EXPECT_EQ(ReadStoredFile(c.path, c.limit, &bytes), c.expected);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(StoredNameTaken(c.path), c.taken);
  }
  SetStoredFileFault(nullptr);
  std::string bytes;
  EXPECT_EQ(ReadStoredFile(shut, 100, &bytes), StoredRead::kRead);
}

TEST(StoredFileTest, AReplacedFileKeepsOnlyAModeItsOwnerCanUse) {
  const mode_t saved = ::umask(022);
  std::string folder = testsupport::ProgramFolder() + "modes/";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    int oldMode;  // -1: no old file
    mode_t expected;
  } cases[] = {{"new.log", -1, 0644},
               {"kept.log", 0600, 0600},
               {"shut.log", 0000, 0644},
               {"readonly.log", 0444, 0644},
               {"group.log", 0660, 0660}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder + c.name;
    if (c.oldMode >= 0) {
      testsupport::WriteProgramFile(std::string("modes/") + c.name, "old");
      ::chmod(path.c_str(), mode_t(c.oldMode));
    }
    ASSERT_TRUE(ReplaceFileContents(path, "new", 3));
    EXPECT_EQ(ModeOf(path), c.expected);
    EXPECT_EQ(testsupport::ReadFile(path), "new");
  }
  ::umask(saved);
}

TEST(StoredFileTest, AWriteRemovesTheStaleTemporariesOfCutOffWrites) {
  std::string folder = testsupport::ProgramFolder() + "stale/";
  std::filesystem::create_directories(folder);
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  struct Case {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {"user0.log.Ab3dE9", true, true},   {"Vararu.ini.zzzzzz", true, true},
      {"user1.log.Ab3dE9", false, false},  // a write that may still be going on
      {"notes.Ab3dE9", true, false},       // no extension before the suffix: not ours
      {"user2.log.Ab3d-9", true, false},   // not a temporary's letters
      {"user3.log.Ab3dE", true, false},    // too short a suffix
      {"user4.log", true, false},
  };
  for (const Case& c : cases) {
    std::string path = testsupport::WriteProgramFile(std::string("stale/") + c.name, "x");
    if (c.old) std::filesystem::last_write_time(path, old);
  }
  ASSERT_TRUE(ReplaceFileContents(folder + "user5.log", "new", 3));
  for (const Case& c : cases)
    EXPECT_EQ(std::filesystem::exists(folder + c.name), !c.removed) << c.name;
  EXPECT_EQ(testsupport::ReadFile(folder + "user5.log"), "new");
}

// What a save cut off by a kill leaves is swept at start-up from the user's folder and the
// players' folders in it; a fresh one goes only when no other copy of the program can be writing.
TEST(StoredFileTest, TheStartUpSweepRemovesLeftTemporariesBelowTheUserFolder) {
  const std::string root = testsupport::ProgramFolder() + "sweep/";
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  struct Case {
    const char* path;
    bool old;
    bool removedAnyAge;
    bool removedStale;
  } cases[] = {
      {"user0/anag0.sav.Ab3dE9", false, true, false},
      {"user0/anag1.sav.Zz9yX8", true, true, true},
      {"data/grav.hs.qwErty", true, true, true},
      {"Vararu.ini.AAAAAA", false, true, false},
      {"user0/anag2.sav", true, false, false},                 // a save, not a temporary
      {"user0/deep/deeper/a.sav.Ab3dE9", true, false, false},  // beyond the players' folders
  };
  for (bool anyAge : {true, false}) {
    SCOPED_TRACE(anyAge ? "any age" : "stale only");
    std::filesystem::remove_all(root);
    for (const Case& c : cases) {
      std::string path = testsupport::WriteProgramFile(std::string("sweep/") + c.path, "x");
      if (c.old) std::filesystem::last_write_time(path, old);
    }
    RemoveLeftTemporaries(root, anyAge);
    for (const Case& c : cases)
      EXPECT_EQ(std::filesystem::exists(root + c.path),
                !(anyAge ? c.removedAnyAge : c.removedStale))
          << c.path;
  }
}
