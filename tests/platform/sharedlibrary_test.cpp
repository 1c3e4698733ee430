/*
 * Checks when shared libraries enter and leave the process: opened as a set, held by count for
 * movies, or loaded by a print job. Two helpers supply the evidence from outside the tested code,
 * one reading the executable's own dynamic section and the other the process's memory map.
 */
#include "gexlib/platform/sharedlibrary.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <fstream>
#include <string>
#include <vector>

#include "gexlib/platform/PrintJob.h"
#include "gexlib/platform/movie.h"
#include "tests/support/program_folder.h"

extern ElfW(Dyn) _DYNAMIC[];

namespace {

// The libraries the executable names itself: what the loader maps before main.
std::vector<std::string> NeededAtStart() {
  // DT_NEEDED entries hold offsets into the string table, and the order of entries is not fixed,
  // so a first pass finds the table and a second resolves the names.
  const char* strings = nullptr;
  for (const ElfW(Dyn)* entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry)
    if (entry->d_tag == DT_STRTAB) strings = reinterpret_cast<const char*>(entry->d_un.d_ptr);
  std::vector<std::string> needed;
  for (const ElfW(Dyn)* entry = _DYNAMIC; strings && entry->d_tag != DT_NULL; ++entry)
    if (entry->d_tag == DT_NEEDED) needed.emplace_back(strings + entry->d_un.d_val);
  return needed;
}

bool IsMapped(const std::string& fileName) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  // The slash ties the match to the start of a file name, while the end stays open:
  // "libavcodec.so." matches whatever version number follows.
  while (std::getline(maps, line))
    if (line.find("/" + fileName) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(LibrarySetTest, OpensWholeSetsOnly) {
  int (*zlibCompressBound)(unsigned long) = nullptr;
  struct Case {
    const char* what;
    std::vector<const char*> files;
    const char* function;
    bool opens, finds;
  } cases[] = {
      {"a library and a function it has", {"libz.so.1"}, "compressBound", true, true},
      {"a function it lacks", {"libz.so.1"}, "no_such_function", true, false},
      {"one missing library refuses the set",
       {"libz.so.1", "libvararu-nowhere.so.9"},
       "",
       false,
       false},
  };
  for (const Case& c : cases) {
    LibrarySet set;
    bool opened = false;
    // Open is given a braced list, whose length is fixed in the source, so each row of the table
    // must have one or two files.
    if (c.files.size() == 1)
      opened = set.Open({c.files[0]});
    else
      opened = set.Open({c.files[0], c.files[1]});
    EXPECT_EQ(opened, c.opens) << c.what;
    EXPECT_EQ(set.IsOpen(), c.opens) << c.what;
    if (opened) {
      EXPECT_EQ(set.Find(c.function, &zlibCompressBound), c.finds) << c.what;
    }
  }
}

// Linked, the movie decoder and the print stack would load hundreds of libraries before the window.
TEST(LibrarySetTest, TheProgramLinksNeitherMoviesNorPrinting) {
  std::vector<std::string> needed = NeededAtStart();
  // An empty list would let the loop below pass without checking a name.
  ASSERT_FALSE(needed.empty());
  for (const std::string& name : needed)
    for (const char* lazy : {"libavcodec", "libavformat", "libavutil", "libswscale",
                             "libswresample", "libcairo", "libcups"})
      EXPECT_EQ(name.find(lazy), std::string::npos) << name;
}

TEST(LibrarySetTest, MovieLibrariesStayOnlyWhileHeld) {
  // The counts below start from zero, so no earlier test in the same process may still hold the
  // movie libraries.
  ASSERT_FALSE(AreMovieLibrariesLoaded());
  ASSERT_TRUE(HoldMovieLibraries());
  EXPECT_TRUE(IsMapped("libavcodec.so."));
  // A second hold on loaded libraries must add to the count: two holds, then one release leaves
  // one, and the next release unloads.
  ASSERT_TRUE(HoldMovieLibraries());
  ReleaseMovieLibraries();
  EXPECT_TRUE(AreMovieLibrariesLoaded()) << "one hold is left";
  ReleaseMovieLibraries();
  EXPECT_FALSE(AreMovieLibrariesLoaded());
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_FALSE(IsMapped("libavformat.so.")) << "closed libraries leave memory";
#endif
}

TEST(LibrarySetTest, APrintJobLoadsCairoAndCups) {
  PrintJob job;
  // The callback answers in place of a user: no printer, and a PDF path in the program's folder.
  // It must be set before BeginDoc.
  SetPrintDialog(
      [](PrintChoice* asked, void*) {
        asked->printer.clear();
        asked->pdfPath = testsupport::ProgramFolder() + "loaded.pdf";
        return true;
      },
      nullptr);
  ASSERT_TRUE(job.BeginDoc("loaded", PRINT_PORTRAIT));
  EXPECT_TRUE(ArePrintLibrariesLoaded());
  // Looked up while the job is still open, before EndDoc.
  EXPECT_TRUE(IsMapped("libcairo.so.2"));
  EXPECT_TRUE(IsMapped("libcups.so.2"));
  EXPECT_TRUE(job.EndDoc());
  // Takes the callback out again so that later tests do not get its answer.
  SetPrintDialog(nullptr, nullptr);
}
