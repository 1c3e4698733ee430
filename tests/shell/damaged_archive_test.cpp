// Start-up's look at the archives the screens need: a missing one or one that is no archive (a
// broken download, a FIFO in its place) is named, so the player is told which file to mend instead
// of getting a black window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gexlib/platform/prf.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/ends_in_time.h"
#include "tests/support/program_folder.h"

namespace {

class ArchiveShell : public Shell {
 public:
  ArchiveShell() : Shell(800, 600) {}
  const char* const* GetProductArchives() override { return kArchives; }
  std::string GetProductPrfFileName() override { return "own.prf"; }

 private:
  static constexpr const char* kArchives[] = {"pictures.prf", "fonts.prf", ""};
};

void MakeArchive(const std::string& path) {
  PRF archive;
  ASSERT_TRUE(archive.Create(path.c_str()));
  ASSERT_TRUE(archive.AddData("x", 1, RESOURCE_TYPE_INI, 1, nullptr));
}

TEST(DamagedArchiveTest, TheFirstMissingOrBrokenArchiveIsNamed) {
  shelltest::TestApplication app;
  const std::string folder = testsupport::ProgramFolder() + "archives/";
  std::filesystem::create_directories(folder + "second");
  shelltest::ClearResourceTables();
  AddArchiveFolder("archives\\");
  AddArchiveFolder("archives\\second");
  ArchiveShell product;
  ShellStartup startup(nullptr);
  Shell* previous = shell;
  shell = &product;

  EXPECT_EQ(startup.FindDamagedArchive(true), "pictures.prf") << "none there";
  EXPECT_EQ(startup.FindDamagedArchive(false), "") << "missing ones may be on the data disc";
  MakeArchive(folder + "pictures.prf");
  MakeArchive(folder + "second/fonts.prf");
  EXPECT_EQ(startup.FindDamagedArchive(true), "own.prf");
  testsupport::WriteProgramFile("archives/own.prf", "no archive at all");
  EXPECT_EQ(startup.FindDamagedArchive(false), "own.prf");
  std::filesystem::remove(folder + "own.prf");
  MakeArchive(folder + "own.prf");
  EXPECT_EQ(startup.FindDamagedArchive(true), "");
  // A broken copy in one folder is named even where another folder holds a good one.
  testsupport::WriteProgramFile("archives/fonts.prf", std::string(40, '\0'));
  EXPECT_EQ(startup.FindDamagedArchive(true), "fonts.prf");
  std::filesystem::remove(folder + "fonts.prf");
  std::filesystem::remove(folder + "pictures.prf");
  ASSERT_EQ(::mkfifo((folder + "pictures.prf").c_str(), 0600), 0);
  std::string damaged;
  EXPECT_TRUE(testsupport::EndsWithoutWaiting(folder + "pictures.prf",
                                              [&] { damaged = startup.FindDamagedArchive(true); }));
  EXPECT_EQ(damaged, "pictures.prf");

  shell = previous;
  shelltest::ClearResourceTables();
}

class LanguageShell : public Shell {
 public:
  LanguageShell() : Shell(800, 600) {}
  const char* const* GetProductArchives() override { return kArchives; }

 private:
  static constexpr const char* kArchives[] = {"l8n-en.prf", ""};
};

// The language archive is registered as ".prf", ".zip" and ".pod": start-up takes any of them, here
// the archive repacked by zip, and names the one that is there when it is broken.
TEST(DamagedArchiveTest, TheLanguageArchiveMayBeAZip) {
  shelltest::TestApplication app;
  const std::string folder = testsupport::ProgramFolder() + "language/";
  std::filesystem::create_directories(folder);
  shelltest::ClearResourceTables();
  AddArchiveFolder("language\\");
  LanguageShell product;
  product.AddLanguageArchives();
  ShellStartup startup(nullptr);
  Shell* previous = shell;
  shell = &product;

  EXPECT_EQ(startup.FindDamagedArchive(true), "l8n-en.prf") << "none of the three there";
  testsupport::WriteProgramFile("language/3504000.ini", "[Strings]\n");
  const std::string zip = "cd '" + folder + "' && zip -q l8n-en.zip 3504000.ini";
  ASSERT_EQ(std::system(zip.c_str()), 0);
  std::filesystem::remove(folder + "3504000.ini");
  EXPECT_EQ(startup.FindDamagedArchive(true), "");
  PRF archive;
  ASSERT_TRUE(archive.Open((folder + "l8n-en.zip").c_str()));
  std::unique_ptr<uint8_t[]> bytes;
  int32_t size = 0;
  EXPECT_TRUE(archive.ReadEntry(RESOURCE_TYPE_INI, 3504000, &bytes, &size));
  archive.Close();
  testsupport::WriteProgramFile("language/l8n-en.pod", "no archive at all");
  EXPECT_EQ(startup.FindDamagedArchive(true), "l8n-en.pod");

  shell = previous;
  std::filesystem::remove_all(folder);
  shelltest::ClearResourceTables();
}

}  // namespace
