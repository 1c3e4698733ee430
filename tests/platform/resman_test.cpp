/*
 * Checks how a ResourceManager finds, caches, counts and frees resources, using real files that
 * the tests write below the program folder. A typical test writes loose files or archives,
 * registers their folders and names in process-wide tables, and then constructs a manager, which
 * opens the archives registered by then. Acquire answers from the cache if it can, otherwise from
 * loose files and then archives, and raises a count that Release lowers; Purge frees entries whose
 * count is zero. The fixture empties the tables before and after its tests, so no registration
 * reaches the next one.
 */
#include "gexlib/platform/resman.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "tests/platform/archive_bytes.h"
#include "tests/platform/stub_application.h"
#include "tests/support/program_folder.h"

namespace {

using archivebytes::MakePrf;
using archivebytes::MakeZip;

const uint32_t TEX = RESOURCE_TYPE_TEX;
const uint32_t TXT = RESOURCE_TYPE_TXT;

// Turns a null resource and one without data into the same text, so a failed look-up can be
// compared like any content and needs no null check in the tests.
std::string DataOf(Resource* resource) {
  if (!resource || !resource->GetData()) return "<none>";
  return std::string(reinterpret_cast<const char*>(resource->GetData()), resource->GetSize());
}

// The load hook is a plain function without a context argument, so its count has to live in a
// global; the test that uses it sets it to 0 first.
int gHookCalls = 0;
void CountHook() {
  ++gHookCalls;
}

// Every test registers its own folders under a folder named after it, with the switches at their
// defaults, and leaves the process-wide tables empty.
class ResourceManagerTest : public testing::Test {
 protected:
  // Clears the tables before anything else, because code outside this fixture may have filled them
  // in the same process. The root folder ends in a backslash, so Write and Folder can simply
  // append to it.
  void SetUp() override {
    Reset();
    app_ = std::make_unique<StubApplication>(1);
    app_->listPrfsFound = false;
    root_ = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "\\";
  }
  // Managers are locals of the test bodies, so they are gone by now and the application and the
  // tables can be taken away.
  void TearDown() override {
    app_.reset();
    Reset();
  }
  static void Reset() {
    ClearArchiveFolders();
    ClearLooseFileFolders();
    ClearArchiveNames();
    gDataDiscDrive = 0;
    SetResourceLoadHook(nullptr);
    SetBytesInUseSource(nullptr);
  }
  // A file under this test's folder; the path is given with backslashes.
  void Write(const std::string& path, const std::string& bytes) {
    // Only the copy used for writing gets forward slashes. What Folder returns keeps its
    // backslashes, so the code under test has to translate them itself when it opens a file.
    std::string native = root_ + path;
    for (char& c : native)
      if (c == '\\') c = '/';
    testsupport::WriteProgramFile(native, bytes);
  }
  std::string Folder(const std::string& sub) { return root_ + sub; }
  std::string root_;
  std::unique_ptr<StubApplication> app_;
};

// A failed look-up is remembered too: the second Acquire must return the same pointer and raise
// the count to 2 instead of searching again. Number 0 likewise gives an object without data, not
// null, so callers must test GetData.
TEST_F(ResourceManagerTest, MissingResourceIsStillCachedWithoutData) {
  ResourceManager manager;
  Resource* first = manager.Acquire(TEX, 4242);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetData(), nullptr);
  EXPECT_EQ(first->GetSize(), 0);
  EXPECT_EQ(manager.Acquire(TEX, 4242), first);
  EXPECT_EQ(manager.GetCount(first), 2);
  Resource* empty = manager.Acquire(TEX, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetData(), nullptr);
}

TEST_F(ResourceManagerTest, LooseFilesAreNamedByNumberAndType) {
  // The look-up has to find extensions in either case, as "fnts" here, and also the "optional"
  // subfolder of a registered folder.
  Write("loose\\2300099.TEX", "picture");
  Write("loose\\12.fnts", "glyphs");
  Write("loose\\optional\\77.TXT", "optional");
  Write("loose\\named.INI", "by name");
  AddLooseFileFolder(Folder("loose").c_str());
  ResourceManager manager;
  EXPECT_EQ(DataOf(manager.Acquire(TEX, 2300099)), "picture");
  EXPECT_EQ(DataOf(manager.Acquire(RESOURCE_TYPE_FNTS, 12)), "glyphs");
  EXPECT_EQ(DataOf(manager.Acquire(TXT, 77)), "optional");
  EXPECT_EQ(DataOf(manager.AcquireByName(RESOURCE_TYPE_INI, "named")), "by name");
  // Nothing provides number 0, so the resource exists but has no open stream.
  Resource* stream = manager.Acquire(RESOURCE_TYPE_MP3, 0, RESOURCE_MODE_STREAM);
  EXPECT_EQ(stream->GetStream(), nullptr);
}

TEST_F(ResourceManagerTest, LooseFileWinsOverArchivesUnlessLookingInArchivesOnly) {
  Write("both\\5.TXT", "loose");
  Write("both\\a.prf", MakePrf({{"TXT ", 5, "archived"}}));
  AddLooseFileFolder(Folder("both").c_str());
  AddArchiveFolder(Folder("both").c_str());
  AddArchiveName("a.prf");
  // Written after the folder was registered, which is fine: loose files are looked for at the time
  // of the request, not listed in advance.
  Write("both\\named.TXT", "loose by name");
  // A new manager for each setting is essential. With a shared one, number 5 would be cached in
  // the first round and the second round would get "loose" whatever the switch says.
  for (bool prfsOnly : {false, true}) {
    app_->lookInPrfsOnly = prfsOnly;
    ResourceManager manager;
    EXPECT_EQ(DataOf(manager.Acquire(TXT, 5)), prfsOnly ? "archived" : "loose");
    testing::internal::CaptureStderr();
    EXPECT_EQ(DataOf(manager.AcquireByName(TXT, "named")), prfsOnly ? "<none>" : "loose by name");
    std::string log = testing::internal::GetCapturedStderr();
    // The two messages join without a line break, because the first has none of its own. Finding
    // the loose file must log nothing.
    EXPECT_EQ(log, prfsOnly ? "Cannot Find Resource named.TXT  while looking in Prfs only!"
                              "Resource named.TXT  failed to load!\r\n"
                            : "");
  }
}

// Streams: a loose file stays open and owned with its length as size; an archive entry shares the
// archive's file, positioned at its data, with size 0 and the entry's length. A song is a 'WAV '
// stream.
TEST_F(ResourceManagerTest, StreamsOfLooseFilesAndArchiveEntries) {
  Write("s\\1.MP3", "loose mp3");
  Write("s\\a.prf", MakePrf({{"MP3 ", 2, "archived mp3"}, {"WAV ", 3, "song"}}));
  AddLooseFileFolder(Folder("s").c_str());
  AddArchiveFolder(Folder("s").c_str());
  AddArchiveName("a.prf");
  ResourceManager manager;
  // "loose mp3" has 9 bytes, reported by GetSize although no data is in memory; the first
  // character read is the 'l' at the start of the file.
  Resource* loose = manager.Acquire(RESOURCE_TYPE_MP3, 1, RESOURCE_MODE_STREAM);
  ASSERT_NE(loose->GetStream(), nullptr);
  EXPECT_EQ(loose->GetData(), nullptr);
  EXPECT_EQ(loose->GetSize(), 9);
  EXPECT_EQ(std::fgetc(loose->GetStream()), 'l');
  Resource* archived = manager.Acquire(RESOURCE_TYPE_MP3, 2, RESOURCE_MODE_STREAM);
  ASSERT_NE(archived->GetStream(), nullptr);
  EXPECT_EQ(archived->GetSize(), 0);
  // "archived mp3" has 12 characters. The length must be asked for separately, since the shared
  // file goes on after the entry and end of file does not mark the entry's end.
  EXPECT_EQ(archived->GetStreamLength(), 12);
  EXPECT_EQ(std::fgetc(archived->GetStream()), 'a');
  Resource* song = manager.Acquire(RESOURCE_TYPE_SONG, 3);
  EXPECT_EQ(song->GetType(), RESOURCE_TYPE_WAV);
  EXPECT_EQ(song->GetStreamLength(), 4);
  // A song is cached under the type WAV, so asking for WAV 3 meets the same object.
  EXPECT_EQ(manager.Acquire(RESOURCE_TYPE_WAV, 3), song);
  // Number 2 is already cached as a stream, and asking for it whole does not load its bytes.
  EXPECT_EQ(DataOf(manager.Acquire(RESOURCE_TYPE_MP3, 2, RESOURCE_MODE_WHOLE)), "<none>");
}

TEST_F(ResourceManagerTest, NamedResourcesAreNeverLookedForInArchives) {
  Write("arch\\a.zip", MakeZip({{"named.txt", "zipped"}}));
  AddArchiveFolder(Folder("arch").c_str());
  AddArchiveName("a.zip");
  ResourceManager manager;
  EXPECT_EQ(DataOf(manager.AcquireByName(TXT, "named")), "<none>");
}

// Of archives holding the same entry the one opened later answers: a later folder before an
// earlier one, a later name before an earlier one, a later OpenArchives call before earlier ones;
// the data disc's archives answer last.
TEST_F(ResourceManagerTest, LaterArchivesAnswerFirst) {
  // Entry 9 is in all the archives and its text names the one that answered. Entry 11 is on the
  // disc alone, which shows that the disc is searched although it loses for entry 9.
  Write("f1\\a.prf", MakePrf({{"TXT ", 9, "f1/a"}}));
  // ZIP content under the extension pod: the archive must be opened as a ZIP for its member 9.txt
  // to be found.
  Write("f1\\b.pod", MakeZip({{"9.txt", "f1/b"}}));
  Write("f2\\a.prf", MakePrf({{"TXT ", 9, "f2/a"}, {"TXT ", 10, "f2/a"}}));
  Write("f3\\c.prf", MakePrf({{"TXT ", 9, "f3/c"}}));
  testsupport::WriteProgramFile("mounted-e/a.prf",
                                MakePrf({{"TXT ", 9, "disc"}, {"TXT ", 11, "disc"}}));
  // Maps drive e: to an ordinary folder, so that the data disc's archives can be opened without a
  // drive.
  SetDriveFolder('e', testsupport::ProgramFolder() + "mounted-e");

  AddArchiveFolder(Folder("f1").c_str());
  AddArchiveName("a.prf");
  AddArchiveName("b.pod");
  {
    ResourceManager manager;
    EXPECT_EQ(DataOf(manager.Acquire(TXT, 9)), "f1/b");  // later name in one folder
  }
  AddArchiveFolder(Folder("f2").c_str());
  gDataDiscDrive = 'e';
  ResourceManager manager;
  Resource* fromF2 = manager.Acquire(TXT, 9);
  EXPECT_EQ(DataOf(fromF2), "f2/a");                    // later folder
  EXPECT_EQ(DataOf(manager.Acquire(TXT, 11)), "disc");  // found only on the disc
  // The number itself does not matter; it is the base for the next checks. Opening again adds 0,
  // and opening after c.prf is registered adds 1, as only f3 has a file of that name.
  int opened = manager.GetNumArchives();
  manager.OpenArchives();
  EXPECT_EQ(manager.GetNumArchives(), opened);  // nothing is opened twice
  AddArchiveFolder(Folder("f3").c_str());
  AddArchiveName("c.prf");
  manager.OpenArchives();
  EXPECT_EQ(manager.GetNumArchives(), opened + 1);
  // Without the release and the purge, entry 9 would still come from the cache as "f2/a", and the
  // newly opened archive would not be asked.
  manager.Release(fromF2);
  manager.Purge(0);
  EXPECT_EQ(DataOf(manager.Acquire(TXT, 9)), "f3/c");  // later call
  // The disc's archive stays at the end of the list even after f3's was added, in keeping with its
  // answering last.
  EXPECT_EQ(manager.GetArchive(manager.GetNumArchives() - 1)->GetPath(), "e:\\a.prf");
}

// The constructor argument replaces the registered archive names: other.prf is registered and
// present, yet entry 2 is not found. The same name, extension included, serves as a subfolder of
// the loose file folders.
TEST_F(ResourceManagerTest, NamedManagerOpensOnlyItsArchiveAndLooksInItsSubfolder) {
  Write("faces\\1020000.prf", MakePrf({{"TEX ", 1, "face part"}}));
  Write("faces\\other.prf", MakePrf({{"TEX ", 2, "other"}}));
  Write("loose\\1020000.prf\\3.TEX", "in the subfolder");
  AddArchiveFolder(Folder("faces").c_str());
  AddArchiveName("other.prf");
  AddLooseFileFolder(Folder("loose").c_str());
  ResourceManager manager("1020000.prf");
  EXPECT_STREQ(manager.GetName(), "1020000.prf");
  EXPECT_EQ(manager.GetNumArchives(), 1);
  EXPECT_EQ(DataOf(manager.Acquire(TEX, 1)), "face part");
  EXPECT_EQ(DataOf(manager.Acquire(TEX, 2)), "<none>");
  EXPECT_EQ(DataOf(manager.Acquire(TEX, 3)), "in the subfolder");
}

TEST_F(ResourceManagerTest, PreloadKeepsAtCountZeroUntilAPurge) {
  Write("p\\1.TXT", "one");
  AddLooseFileFolder(Folder("p").c_str());
  ResourceManager manager;
  // Preload loads and caches but leaves the count at 0, so the first Acquire makes it 1 and one
  // Release brings it back to 0.
  EXPECT_EQ(manager.Preload(TXT, 1), 0);
  Resource* cached = manager.Acquire(TXT, 1);
  EXPECT_EQ(manager.GetCount(cached), 1);
  EXPECT_EQ(manager.Release(cached), 0);
  // Changing the file makes the source of the next answer visible: "one" can come only from
  // memory, "changed on disk" only from a new load.
  Write("p\\1.TXT", "changed on disk");
  EXPECT_EQ(DataOf(manager.Acquire(TXT, 1)), "one");  // from the cache
  // Acquire returned the cached object again, so the old pointer still serves to release it. At
  // count 0 the purge may free it, after which the pointer must not be used.
  manager.Release(cached);
  manager.Purge(0);
  EXPECT_EQ(manager.GetNumCached(), 0);
  EXPECT_EQ(DataOf(manager.Acquire(TXT, 1)), "changed on disk");
}

// The bytes in use are the cached bytes of the manager under test.
ResourceManager* gMeasuredManager = nullptr;
// The source takes no argument, so the manager to be measured is reached through the global.
// Answering 0 for null keeps the function callable while no manager is set.
int64_t gBytesLimitSource() {
  return gMeasuredManager ? gMeasuredManager->GetCachedBytes() : 0;
}

// Number 1 keeps its count of 1, while 2, 3 and 4 are released to 0 in that order. With 400 bytes
// in use and a limit of 250, freeing 2 leaves 300, freeing 3 leaves 200, and the purge stops
// before reaching 4.
TEST_F(ResourceManagerTest, PurgeFreesTheOldestUnreferencedFirstDownToTheLimit) {
  ResourceManager manager;
  std::string block(100, 'x');
  Resource* held = new Resource(TXT, 1, block.data(), 100, &manager);
  // Adding a resource gives it a count of 1, and from here on the manager frees it; the test
  // deletes none of these objects.
  manager.AddResource(held);
  for (int32_t number : {2, 3, 4}) {
    Resource* r = new Resource(TXT, number, block.data(), 100, &manager);
    manager.AddResource(r);
    manager.Release(r);
  }
  gMeasuredManager = &manager;
  SetBytesInUseSource(gBytesLimitSource);
  testing::internal::CaptureStderr();
  manager.Purge(250);  // 400 bytes: the two oldest unreferenced go, the held one stays
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(manager.GetNumCached(), 2);
  EXPECT_EQ(manager.GetCount(held), 1);
  // This Acquire also raises the count of number 4 to 1, which is why the purge to 0 below can
  // free neither of the two.
  EXPECT_EQ(manager.Acquire(TXT, 4)->GetSize(), 100);  // the newest survived
  EXPECT_NE(log.find("Purging a resource.\n"), std::string::npos);
  manager.Purge(0);
  EXPECT_EQ(manager.GetNumCached(), 2);  // both are held
  // The manager is about to be destroyed while the source stays set until TearDown, so the global
  // must not go on pointing to it.
  gMeasuredManager = nullptr;
}

// A release at count 0 must stay at 0 silently. If the count went negative, a later Acquire would
// leave a resource in use at 0, where a purge could free it.
TEST_F(ResourceManagerTest, ReleaseOfUncachedOrUnreferencedResources) {
  ResourceManager manager;
  Resource* resource = manager.Acquire(TXT, 99);
  EXPECT_EQ(manager.Release(resource), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(manager.Release(resource), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Lives on the stack and was not added to the manager. Freeing it in Release or Discard would
  // corrupt memory, so both have to check the cache first.
  Resource stranger(TXT, 98, "x", 1, &manager);
  testing::internal::CaptureStderr();
  manager.Release(&stranger);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Freeing an invalid resource!\n");
  manager.Discard(&stranger);  // not cached: ignored
  manager.Discard(resource);
  EXPECT_EQ(manager.GetNumCached(), 0);
}

// A type is four characters packed into a number, short ones padded with a space, so "kif" must
// give the same key as RESOURCE_TYPE_KIF and hence the same cached object.
TEST_F(ResourceManagerTest, TypeTextIsPackedUpperCaseAndPadded) {
  Write("k\\5.KIF", "catalogue");
  AddLooseFileFolder(Folder("k").c_str());
  ResourceManager manager;
  Resource* byText = manager.AcquireByTypeString("kif", 5);
  EXPECT_EQ(byText, manager.Acquire(RESOURCE_TYPE_KIF, 5));
  EXPECT_EQ(DataOf(byText), "catalogue");
  // Five characters do not fit into a type. AcquireByTypeString answers null here, unlike a
  // look-up that finds nothing, which gives an object without data.
  EXPECT_EQ(manager.AcquireByTypeString("KIFFY", 5), nullptr);
  Resource tooLong("TOOLONG", 5, &manager, RESOURCE_MODE_WHOLE);
  EXPECT_EQ(tooLong.GetData(), nullptr);
}

// Names fold ASCII only, so a Turkish locale (where "i" and "I" are not a case pair) changes
// nothing: types, archive extensions, loose files and ZIP member names.
TEST_F(ResourceManagerTest, TurkishLocaleChangesNoNameMatch) {
  // Copied into a string because a later setlocale call may overwrite the text that the returned
  // pointer refers to.
  std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* turkish = std::setlocale(LC_ALL, "tr_TR.UTF-8");
  if (!turkish) {
    std::string locales = testsupport::ProgramFolder() + "locales";
    std::string make = "mkdir -p '" + locales + "' && localedef -i tr_TR -f UTF-8 '" + locales +
                       "/tr_TR.UTF-8' > /dev/null 2>&1";
    // If the system has no Turkish locale, one is compiled into the program folder and LOCPATH
    // points the C library there before the second try.
    if (std::system(make.c_str()) == 0) {
      setenv("LOCPATH", locales.c_str(), 1);
      turkish = std::setlocale(LC_ALL, "tr_TR.UTF-8");
    }
  }
  // Skipping here needs no restoring, as a setlocale call that fails leaves the locale unchanged.
  if (!turkish) GTEST_SKIP() << "no Turkish locale can be made here";

  Write("tr\\7.INI", "loose ini");
  Write("tr\\a.zip", MakeZip({{"8.ini", "zipped ini"}, {"9.Fi", "too short"}}));
  AddLooseFileFolder(Folder("tr").c_str());
  AddArchiveFolder(Folder("tr").c_str());
  // The mixed case is deliberate: the name must match a.zip on disk and its extension must be
  // recognised as a ZIP, and both comparisons involve the letter i.
  AddArchiveName("A.zIp");
  {
    ResourceManager manager;
    EXPECT_EQ(DataOf(manager.AcquireByTypeString("ini", 7)), "loose ini");
    EXPECT_EQ(DataOf(manager.AcquireByTypeString("iNi", 8)), "zipped ini");
    ASSERT_EQ(manager.GetNumArchives(), 1);
    EXPECT_TRUE(manager.GetArchive(0)->IsZip());
  }
  // The locale belongs to the whole process, so later tests would run under the Turkish one if it
  // stayed.
  std::setlocale(LC_ALL, previous.c_str());
}

// With ListResources on, every step of a look-up is reported, on the debug output and, with
// DebugStringToFile, in DEBUGLOG.TXT.
TEST_F(ResourceManagerTest, ListResourcesReportsEveryStep) {
  Write("list\\1.TXT", "loose");
  Write("list\\a.prf", MakePrf({{"TXT ", 2, "archived"}}));
  std::string settings =
      testsupport::WriteProgramFile("Vararu.ini", "[Settings]\nDebugStringToFile=1\n");
  IniFile ini(settings.c_str(), "Settings");
  // The settings object is a local of this test, so the pointer is set back to null at the end,
  // before the object goes out of scope.
  app_->poIniFile = &ini;
  ResetDebugOutput();
  // Lines left in the file by an earlier run would satisfy the searches below.
  std::remove((GetProgramFolder() + "DEBUGLOG.TXT").c_str());
  AddLooseFileFolder(Folder("list").c_str());
  AddArchiveFolder(Folder("list").c_str());
  AddArchiveName("a.prf");
  // Has to be set before the manager is constructed, because its constructor opens the archives
  // and reports them.
  app_->listPrfsFound = true;
  testing::internal::CaptureStderr();
  ResourceManager manager;
  std::string opened = testing::internal::GetCapturedStderr();
  EXPECT_EQ(opened, "Found " + Folder("list") + "\\a.prf\r\n");

  app_->listResources = true;
  testing::internal::CaptureStderr();
  // One request for each outcome: a loose file, an archive entry, and a number that is nowhere.
  manager.Acquire(TXT, 1);
  manager.Acquire(TXT, 2);
  manager.Acquire(TXT, 3);
  std::string log = testing::internal::GetCapturedStderr();
  std::string expected[] = {"Resource " + Folder("list") + "\\1.TXT loaded.  \r\n",
                            "Resource 2.TXT  loaded from " + Folder("list") + "\\a.prf\r\n",
                            "Resource 3.TXT  not found in .prf!\r\n"};
  std::string file = testsupport::ReadFile(GetProgramFolder() + "DEBUGLOG.TXT");
  for (const std::string& line : expected) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_NE(file.find(line), std::string::npos) << line;
  }
  // Only the resource that is missing everywhere says "not found".
  EXPECT_EQ(log.find("not found"), log.find("Resource 3.TXT  not found") + 16);
  // The 16 above is the length of "Resource 3.TXT  ": nine characters, five, and two spaces. This
  // search starts one past the first hit, so a second "not found" anywhere in the log fails the
  // test.
  EXPECT_EQ(log.find("not found", log.find("not found") + 1), std::string::npos);

  // With the switch off, a failed load is still reported, but in a single line with other words.
  app_->listResources = false;
  testing::internal::CaptureStderr();
  manager.Acquire(TXT, 4);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Resource 4.TXT  failed to load!\r\n");
  app_->poIniFile = nullptr;
  ResetDebugOutput();
}

// Asking whether a resource is there finds it where Acquire would, and neither loads nor logs.
TEST_F(ResourceManagerTest, IsAvailableLooksEverywhereQuietly) {
  Write("avail\\1.TXT", "loose");
  Write("avail\\a.prf", MakePrf({{"TXT ", 2, "archived"}}));
  AddLooseFileFolder(Folder("avail").c_str());
  AddArchiveFolder(Folder("avail").c_str());
  AddArchiveName("a.prf");
  ResourceManager manager;
  // Acquired before the capture starts, as the failed load logs a message. It leaves number 4 in
  // the cache without data, for the check that being cached does not count as being available.
  Resource* missing = manager.Acquire(TXT, 4);
  app_->listResources = true;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(manager.IsAvailable(TXT, 1));
  EXPECT_TRUE(manager.IsAvailable(TXT, 2));
  EXPECT_FALSE(manager.IsAvailable(TXT, 3));
  EXPECT_FALSE(manager.IsAvailable(TXT, 4));  // cached, but with nothing in it
  EXPECT_FALSE(manager.IsAvailable(TXT, 0));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The one entry is the missing number 4; the questions above have cached nothing.
  EXPECT_EQ(manager.GetNumCached(), 1);
  // Number 5 is in no file and no archive, so it can be found only through the cache.
  manager.AddResource(new Resource(TXT, 5, "made", 4, &manager));
  EXPECT_TRUE(manager.IsAvailable(TXT, 5));
  app_->lookInPrfsOnly = true;
  EXPECT_FALSE(manager.IsAvailable(TXT, 1));
  manager.Release(missing);
}

TEST_F(ResourceManagerTest, LoadHookRunsBeforeEachLoadAndBetweenArchives) {
  Write("h\\a.prf", MakePrf({{"TXT ", 1, "a"}}));
  Write("h\\b.prf", MakePrf({{"TXT ", 2, "b"}}));
  AddArchiveFolder(Folder("h").c_str());
  AddArchiveName("a.prf");
  AddArchiveName("b.prf");
  ResourceManager manager;
  SetResourceLoadHook(CountHook);
  // Reset after the manager has opened its archives, so that only the calls made during Acquire
  // count.
  gHookCalls = 0;
  // A number in neither archive forces the search through both: one call before the load and one
  // between the two archives give 2.
  manager.Acquire(TXT, 3);  // before the load, then before the second archive
  EXPECT_EQ(gHookCalls, 2);
  manager.Acquire(TXT, 3);  // cached: no load
  EXPECT_EQ(gHookCalls, 2);
}

TEST_F(ResourceManagerTest, RegistrationTablesIgnoreEmptyDuplicateAndOverflowingNames) {
  // The second "x.prf" takes no slot, and neither do the empty and the null name. Duplicates are
  // compared exactly, so "X.prf" counts as new and gets index 1.
  AddArchiveName("x.prf");
  AddArchiveName("x.prf");
  AddArchiveName("X.prf");
  AddArchiveName("");
  AddArchiveName(nullptr);
  EXPECT_STREQ(GetArchiveName(1), "X.prf");
  EXPECT_EQ(GetArchiveName(2), nullptr);
  // Unlike archive names, folders may repeat: the same text fills every slot, and the five
  // additions beyond the table's size are dropped.
  for (int i = 0; i < RESOURCE_TABLE_SIZE + 5; ++i) AddLooseFileFolder("same");
  EXPECT_NE(GetLooseFileFolder(RESOURCE_TABLE_SIZE - 1), nullptr);
  EXPECT_EQ(GetLooseFileFolder(RESOURCE_TABLE_SIZE), nullptr);
}

// The valid slots are 0 to 4, so -1 and 5 are refused. A copy of 0 bytes is refused, whereas a
// mere pointer may be attached with length 0.
TEST(ResourceTest, AttachmentSlots) {
  Resource resource(TXT, 1, "x", 1, nullptr);
  char block[4] = {'a', 'b', 'c', 'd'};
  struct Case {
    int slot;
    bool copy;
    int32_t bytes;
    bool expected;
  } cases[] = {{-1, false, 4, false}, {5, false, 4, false}, {0, true, 0, false},
               {0, true, 4, true},    {1, false, 4, true},  {4, false, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(resource.AttachData(c.slot, block, c.copy, c.bytes, c.copy, false), c.expected)
        << c.slot;
  }
  EXPECT_NE(resource.GetAttachment(0), block);  // a copy
  EXPECT_EQ(resource.GetAttachment(1), block);
  EXPECT_EQ(resource.GetAttachment(7), nullptr);
  // Slot 1 points to this test's own array, so it is cleared, not freed; slot 0 holds a copy and
  // is freed. Either call answers false once its slot is empty.
  EXPECT_TRUE(resource.ClearAttachment(1));
  EXPECT_FALSE(resource.ClearAttachment(1));
  EXPECT_TRUE(resource.FreeAttachment(0));
  EXPECT_FALSE(resource.FreeAttachment(0));
  EXPECT_EQ(resource.LockData()[0], 'x');
  resource.UnlockData();
}

}  // namespace
