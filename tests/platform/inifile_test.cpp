/*
 * Covers two readers of settings text that share the VIniFile interface. IniFile loads a file on
 * first use, answers from that copy and writes the copy back on each accepted change.
 * ResourceIniFile reads text held in memory, needs a section selected first and refuses writes.
 * The tests fix the exact conversions, the bytes left on disk and what happens with missing,
 * damaged or unreadable files. Program folder, user folder, file fault and message box hooks are
 * global, so a test that changes them must put them back.
 */
#include "gexlib/platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resourceinifile.h"
#include "gexlib/platform/storedfile.h"
#include "tests/support/ends_in_time.h"
#include "tests/support/program_folder.h"

namespace {

// The result holds at most 511 characters plus the terminator. The buffer is not preset, so this
// must not be used where GetString writes nothing, as ResourceIniFile does without a section or
// key.
std::string ReadValue(VIniFile& ini, const char* key, const char* defaultValue = "<default>") {
  char buffer[512];
  ini.GetString(key, defaultValue, buffer, sizeof buffer);
  return buffer;
}

// Counts subfolders and special files too, but doesn't descend into them.
std::size_t FilesIn(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    static_cast<void>(entry);
    ++count;
  }
  return count;
}

}  // namespace

// A key that is present never falls back to the default: "yes" and an empty value read as 0.
// Numbers stop at the first character that doesn't fit, so 12abc is 12. An int saturates at
// 2147483647, while narrow types wrap: 70000 - 65536 = 4464 as a short, 300 - 256 = 44 as a byte.
// A short also uses just the first five characters, so 1234567 reads as 12345.
TEST(IniTypedReadTest, ConvertsValuesAsTheSettingsAlwaysWereRead) {
  std::string path = testsupport::WriteProgramFile(
      "typed/Typed.ini",
      "[Settings]\r\nYes=yes\r\nTwo=2\r\nMixed=12abc\r\nEmpty=\r\nNegative=  -42\r\n"
      "Huge=99999999999\r\nAllOnes=65535\r\nWide=70000\r\nSeven=1234567\r\nByteBig=300\r\n"
      "ByteNegative=-1\r\nHalf=2.5\r\nWord=abc\r\nSigned=+7\r\n");
  IniFile ini(path.c_str(), "Settings");
  enum Kind { BOOL, INT, LONG, SHORT, BYTE, FLOAT };
  struct Case {
    Kind kind;
    const char* key;
    // A double holds every int32_t and float exactly, so one table serves all kinds without
    // rounding.
    double defaultValue;
    double expected;
  } cases[] = {
      {BOOL, "Yes", 1, 0},         {BOOL, "Two", 0, 1},
      {BOOL, "Missing", 1, 1},     {BOOL, "Missing", 0, 0},
      {INT, "Mixed", 5, 12},       {INT, "Empty", 7, 0},
      {INT, "Missing", 7, 7},      {INT, "Missing", -3, -3},
      {INT, "Negative", 0, -42},   {INT, "Huge", 0, 2147483647},
      {INT, "Signed", 0, 7},       {INT, "Word", 9, 0},
      {LONG, "Mixed", 0, 12},      {LONG, "Missing", -9, -9},
      {SHORT, "AllOnes", 0, -1},   {SHORT, "Wide", 0, 4464},
      {SHORT, "Seven", 0, 12345},  {SHORT, "Missing", -1, -1},
      {BYTE, "ByteBig", 0, 44},    {BYTE, "ByteNegative", 0, 255},
      {BYTE, "Missing", 200, 200}, {FLOAT, "Half", 0, 2.5},
      {FLOAT, "Word", 1, 0},       {FLOAT, "Missing", 1.25, 1.25},
      {FLOAT, "Mixed", 0, 12},
  };
  for (const Case& c : cases) {
    double got = 0;
    switch (c.kind) {
      case BOOL:
        got = ini.GetBool(c.key, c.defaultValue != 0);
        break;
      case INT:
        got = ini.GetInt(c.key, static_cast<int32_t>(c.defaultValue));
        break;
      case LONG:
        got = ini.GetLong(c.key, static_cast<int32_t>(c.defaultValue));
        break;
      case SHORT:
        got = ini.GetShort(c.key, static_cast<int16_t>(c.defaultValue));
        break;
      case BYTE:
        got = ini.GetByte(c.key, static_cast<uint8_t>(c.defaultValue));
        break;
      case FLOAT:
        got = ini.GetFloat(c.key, static_cast<float>(c.defaultValue));
        break;
    }
    EXPECT_DOUBLE_EQ(got, c.expected) << "kind " << c.kind << " key " << c.key;
  }
}

// Short and byte are stored with the opposite sign to their type: -1 as 65535 and 255 as -1. Both
// wrap back on reading. Unsigned, a short needs no more than five digits, which is as much as
// GetShort reads.
TEST(IniTypedWriteTest, WritesTheStoredTextOfEachType) {
  std::string path = testsupport::ProgramFolder() + "Written.ini";
  IniFile ini(path.c_str(), "Settings");
  ASSERT_TRUE(ini.SetShort("Short", -1));
  ASSERT_TRUE(ini.SetByte("Byte", 255));
  ASSERT_TRUE(ini.SetFloat("Float", 1.5f));
  ASSERT_TRUE(ini.SetBool("Bool", true));
  ASSERT_TRUE(ini.SetInt("Int", -12));
  ASSERT_TRUE(ini.SetLong("Long", 2147483647));
  struct Case {
    const char* key;
    const char* stored;
  } cases[] = {{"Short", "65535"}, {"Byte", "-1"}, {"Float", "1.500000"},
               {"Bool", "1"},      {"Int", "-12"}, {"Long", "2147483647"}};
  for (const Case& c : cases) EXPECT_EQ(ReadValue(ini, c.key), c.stored) << c.key;
  EXPECT_EQ(ini.GetShort("Short", 0), -1);
  EXPECT_EQ(ini.GetByte("Byte", 0), 255);
}

// Blanks inside the brackets and around key and value are dropped as well. Sound=5 in the earlier
// section must not be picked up.
TEST(IniFileTest, FindsSectionsAndKeysWhateverTheirCase) {
  std::string path = testsupport::WriteProgramFile(
      "Case.ini", "; comment=no\n[Other]\nSound=5\n[ SETTINGS ]\n  sound  =  0  \nFullScreen=1\n");
  IniFile ini(path.c_str(), "settings");
  EXPECT_EQ(ReadValue(ini, "SOUND"), "0");
  EXPECT_EQ(ini.GetBool("fullscreen", false), true);
  EXPECT_EQ(ReadValue(ini, "comment"), "<default>");
}

TEST(IniFileTest, MissingFileOrSectionGivesTheDefault) {
  IniFile noFile((testsupport::ProgramFolder() + "absent.ini").c_str(), "Settings");
  EXPECT_EQ(noFile.GetInt("Sound", 1), 1);
  std::string path = testsupport::WriteProgramFile("NoSection.ini", "[Video]\nSound=0\n");
  IniFile noSection(path.c_str(), "Settings");
  EXPECT_EQ(noSection.GetInt("Sound", 1), 1);
}

// A replaced line takes the caller's spelling of the key and loses the blanks around the equals
// sign. A new key goes after the section's last entry, before the blank line that separates it
// from the next. Line ends follow the file: LF stays LF, and a file without any gets CR LF. A
// missing final line end is added before text is appended.
TEST(IniFileTest, AWriteChangesOneLineAndKeepsEveryOther) {
  struct Case {
    const char* name;
    // Null means that there is no file before the write.
    const char* before;
    const char* key;
    const char* value;
    const char* after;
  } cases[] = {
      {"replace", "; keep me\r\n[Settings]\r\nFullScreen=0\r\nSound = 1\r\n\r\n[Other]\r\nx=1\r\n",
       "sound", "0",
       "; keep me\r\n[Settings]\r\nFullScreen=0\r\nsound=0\r\n\r\n[Other]\r\nx=1\r\n"},
      {"add to section", "[Settings]\nA=1\n\n[Other]\nB=2\n", "C", "3",
       "[Settings]\nA=1\nC=3\n\n[Other]\nB=2\n"},
      {"add section", "[Other]\nB=2", "C", "3", "[Other]\nB=2\n[Settings]\nC=3\n"},
      {"empty section at end", "[Settings]", "C", "3", "[Settings]\r\nC=3\r\n"},
      {"new file", nullptr, "FullScreen", "1", "[Settings]\r\nFullScreen=1\r\n"},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, numbered by its place in the table, so the file count below
    // sees nothing from the others.
    std::string folder = testsupport::ProgramFolder() + "write-" + std::to_string(&c - cases) + "/";
    std::filesystem::create_directories(folder);
    std::string path = folder + "Vararu.ini";
    // WriteProgramFile takes a path relative to the program folder, so that prefix is cut off.
    if (c.before)
      testsupport::WriteProgramFile(path.substr(testsupport::ProgramFolder().size()), c.before);
    IniFile ini(path.c_str(), "Settings");
    ASSERT_TRUE(ini.SetString(c.key, c.value)) << c.name;
    EXPECT_EQ(testsupport::ReadFile(path), c.after) << c.name;
    EXPECT_EQ(FilesIn(folder), 1u) << c.name << ": the temporary file was left behind";
  }
}

// A line break in key or value would start a new line, here even a new section. A key beginning
// with a bracket, semicolon or equals sign would read back as a header, a comment or a line
// without a key.
TEST(IniFileTest, RefusesWritesThatWouldBreakTheLineStructure) {
  std::string path = testsupport::WriteProgramFile("Refuse.ini", "[Settings]\nA=1\n");
  IniFile ini(path.c_str(), "Settings");
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {"B", "1\n[Evil]\nX=2"}, {"B\r\nC", "1"}, {"", "1"}, {"=B", "1"}, {"[B]", "1"}, {";B", "1"},
      {nullptr, "1"},          {"B", nullptr}};
  for (const Case& c : cases)
    EXPECT_FALSE(ini.SetString(c.key, c.value)) << (c.key ? c.key : "null");
  EXPECT_EQ(testsupport::ReadFile(path), "[Settings]\nA=1\n");
  // The parent folder doesn't exist, so this write fails on the disk and not on its arguments.
  IniFile nowhere((testsupport::ProgramFolder() + "missing-folder/Vararu.ini").c_str(), "Settings");
  EXPECT_FALSE(nowhere.SetInt("A", 2));
}

TEST(IniFileTest, HostileFilesGiveDefaultsOrCutValues) {
  std::string longValue(100 * 1024, 'v');
  std::string binary = "[Settings]\nA=\x01\xff\x80\n";
  // The length is given because the literal contains a nul; without it the string would end at
  // "B=x". The six characters are B, =, x, nul, y and the line feed.
  binary += std::string("B=x\0y\n", 6);
  struct Case {
    const char* name;
    std::string content;
    const char* key;
    std::string expected;
  } cases[] = {
      {"no final newline", "[Settings]\nA=7", "A", "7"},
      {"malformed lines", "[Settings\n=5\nA\n[Settings]\nA==3\n", "A", "=3"},
      {"huge value", "[Settings]\nA=" + longValue + "\n", "A", std::string(511, 'v')},
      {"long key line", "[Settings]\n" + std::string(300, 'k') + "=1\nA=2\n", "A", "2"},
      {"binary bytes", binary, "A", "\x01\xff\x80"},
      {"embedded nul", binary, "B", "x"},
      {"only line ends", "\r\r\n\n", "A", "<default>"},
      {"carriage return at the end", "[Settings]\nA=5\r", "A", "5"},
  };
  for (const Case& c : cases) {
    // The same file is rewritten for each case, so the IniFile has to be constructed afterwards;
    // an object that had already read it would keep the old text.
    std::string path = testsupport::WriteProgramFile("hostile.ini", c.content);
    IniFile ini(path.c_str(), "Settings");
    EXPECT_EQ(ReadValue(ini, c.key), c.expected) << c.name;
  }
}

// Backslashes work as separators, and the name is matched to Data/Sub.INI without regard to case,
// also on a file system that tells case apart.
TEST(IniFileTest, ReadsAWindowsStylePathFromTheProgramFolder) {
  testsupport::WriteProgramFile("Data/Sub.INI", "[Settings]\nA=4\n");
  IniFile ini("data\\sub.ini", "Settings");
  EXPECT_EQ(ini.GetInt("A", 0), 4);
}

// The settings that came with the program are read until the first write; that write makes the
// user's own copy, with the program's lines kept, and the program's file stays as it was.
TEST(IniFileTest, TheFirstWriteMakesTheUsersCopyAndLeavesTheProgramsFile) {
  const std::string program = testsupport::ProgramFolder() + "shipped/";
  const std::string user = testsupport::ProgramFolder() + "home/vararu/";
  const std::string shipped = "[Settings]\r\nFullScreen=0\r\nRoom=1000\r\n";
  testsupport::WriteProgramFile("shipped/Vararu.ini", shipped);
  // Both folders are set before the IniFile is made, because its bare name is looked up through
  // them.
  SetProgramFolder(program);
  SetUserFolder(user);
  IniFile ini("Vararu.ini", "Settings");
  EXPECT_EQ(ini.GetInt("Room", 0), 1000);
  EXPECT_TRUE(ini.SetString("LastLogin", "Ana"));
  EXPECT_TRUE(ini.SetBool("FullScreen", true));
  // Room was never written by the test. Finding it after the writes shows that the user's copy
  // took over the shipped lines and not just the changed ones.
  EXPECT_EQ(ini.GetInt("Room", 0), 1000);
  EXPECT_EQ(ReadValue(ini, "LastLogin"), "Ana");
  // The folders are global, so they are restored here. The checks before this point are EXPECT,
  // not ASSERT, so that a failure can't leave the test early and skip the restoring.
  SetProgramFolder(testsupport::ProgramFolder());
  SetUserFolder(testsupport::ProgramFolder());
  EXPECT_EQ(testsupport::ReadFile(program + "Vararu.ini"), shipped);
  EXPECT_EQ(testsupport::ReadFile(user + "Vararu.ini"),
            "[Settings]\r\nFullScreen=1\r\nRoom=1000\r\nLastLogin=Ana\r\n");
}

// These rules differ from IniFile: leading blanks of a value are dropped but trailing ones stay,
// so Head is "12  ". A search ends at the next header, which is why Tail isn't found in Parts
// although Later has it. Names must match whole, so neither Hea nor Parts2 is taken for Head or
// Parts.
TEST(ResourceIniFileTest, FollowsTheIniResourceRules) {
  const char* text =
      "[Parts]\r\n  Head = 12  \r\n;Tail=1\r\n\r\n[Later]\r\nTail=2\r\n[Parts2]\nEye=3";
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"PARTS", "head", "12  "}, {"Parts", "Tail", "<default>"},   {"Later", "TAIL", "2"},
      {"parts2", "eye", "3"},    {"Missing", "Head", "<default>"}, {"Parts", "Hea", "<default>"},
  };
  ResourceIniFile ini{std::string_view(text)};
  ASSERT_TRUE(ini.IsLoaded());
  for (const Case& c : cases) {
    ini.SetSection(c.section);
    EXPECT_EQ(ReadValue(ini, c.key), c.expected) << c.section << "/" << c.key;
  }
}

// Reading y and then x shows that a lookup starts at the top of the section and not where the last
// one ended. Selecting "a" after "A" changes nothing. In B, y must not be found by going back to
// A.
TEST(ResourceIniFileTest, KeepsTheSectionPositionUntilAnotherSectionIsSelected) {
  ResourceIniFile ini{std::string_view("[A]\nx=1\ny=2\n[B]\nx=3\n")};
  ini.SetSection("A");
  EXPECT_EQ(ReadValue(ini, "y"), "2");
  EXPECT_EQ(ReadValue(ini, "x"), "1");
  ini.SetSection("a");
  EXPECT_EQ(ReadValue(ini, "x"), "1");
  ini.SetSection("B");
  EXPECT_EQ(ReadValue(ini, "x"), "3");
  EXPECT_EQ(ReadValue(ini, "y"), "<default>");
}

// The reader keeps 260 characters of a line: "k=" plus 258 of the value. A header of 302
// characters therefore loses its end, and its section can't be found. A line feed at the very
// start yields no content, and a nul ends the text even when the view goes on.
TEST(ResourceIniFileTest, EdgesOfTheTextGiveDefaults) {
  struct Case {
    const char* name;
    std::string text;
    std::string section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"starts with a line feed", "\n[S]\nk=1\n", "S", "k", "<default>"},
      {"no final line end", "[S]\nk=1", "S", "k", "1"},
      {"long line is cut", "[S]\nk=" + std::string(400, 'v') + "\n", "S", "k",
       std::string(258, 'v')},
      {"long header is cut", "[" + std::string(300, 's') + "]\nk=1\n", std::string(300, 's'), "k",
       "<default>"},
      {"text ends at nul", std::string("[S]\nk=1\0\nj=2\n", 13), "S", "j", "<default>"},
      {"empty", "", "S", "k", "<default>"},
  };
  for (const Case& c : cases) {
    // The view points into the table's string, which outlives the object reading it.
    ResourceIniFile ini{std::string_view(c.text)};
    ini.SetSection(c.section.c_str());
    EXPECT_EQ(ReadValue(ini, c.key), c.expected) << c.name;
  }
}

TEST(ResourceIniFileTest, WithoutSectionOrKeyNothingIsWritten) {
  ResourceIniFile ini{std::string_view("[S]\nk=1\n")};
  // A marker that shows whether the call touched the buffer. A missing section or key leaves it
  // alone, whereas a key that isn't found writes the default: an empty string for null, or the
  // text cut to 7 characters plus the terminator.
  char buffer[8] = "keep";
  EXPECT_EQ(ini.GetString("k", "d", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "keep");
  ini.SetSection("S");
  EXPECT_EQ(ini.GetString("", "d", buffer, sizeof buffer), 0);
  EXPECT_EQ(ini.GetString(nullptr, "d", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(ini.GetString("missing", nullptr, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(ini.GetString("missing", "a long default", buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "a long ");
}

TEST(ResourceIniFileTest, WritingReportsAnAssertionAndChangesNothing) {
  ResourceIniFile ini{std::string_view("[S]\nk=1\n")};
  ini.SetSection("S");
  // Capturing has to begin before the write, as the assertion is reported on stderr during the
  // call.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ini.SetInt("k", 5));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Assert: "), std::string::npos) << log;
  EXPECT_EQ(ini.GetInt("k", 0), 1);
}

namespace {

// Counts the opens of stored files and the message boxes while it lives; a path in `shut` fails to
// open as a file of mode 000 would for anyone but root.
class WatchedFiles {
 public:
  // Both hooks are global and capture this, so one watcher can live at a time and it must not be
  // copied or moved. A hook result of 0 lets the open go ahead; an errno value makes it fail.
  WatchedFiles() {
    SetStoredFileFault([this](const std::string& path, StoredAccess access) {
      // Opens for writing are neither counted nor refused, so a write to a shut file would get
      // through if IniFile tried one.
      if (access != StoredAccess::kRead) return 0;
      // Counted before the path is compared, so a refused open counts too.
      ++opens;
      return path == shut ? EACCES : 0;
    });
    SetMessageBoxResponder([this](const char* text, const char*, uint32_t) {
      // Records the text and answers at once, so no test waits for somebody to press a button.
      boxes.push_back(text);
      return kIdOk;
    });
  }
  // The hooks must go before the object does, or the next file access would call into a destroyed
  // watcher.
  ~WatchedFiles() {
    SetStoredFileFault(nullptr);
    SetMessageBoxResponder(nullptr);
  }
  // May be set after construction, as the hook reads it afresh at each open. The path has to match
  // in full.
  std::string shut;
  int opens = 0;
  std::vector<std::string> boxes;
};

}  // namespace

TEST(IniFileTest, TheFileIsReadOnceAndWrittenThroughThatCopy) {
  std::string path = testsupport::WriteProgramFile("once/Vararu.ini", "[Settings]\nA=1\nB=2\n");
  WatchedFiles watch;
  IniFile ini(path.c_str(), "Settings");
  for (int i = 0; i < 37; ++i) EXPECT_EQ(ini.GetInt("A", 0), 1);
  ASSERT_TRUE(ini.SetInt("C", 3));
  // An edit by hand during the run is neither read nor lost to a later write of the copy.
  testsupport::WriteProgramFile("once/Vararu.ini", "[Settings]\nA=9\n");
  EXPECT_EQ(ini.GetInt("A", 0), 1);
  ASSERT_TRUE(ini.SetInt("B", 5));
  // The file now holds the copy from memory with both changes. A is 1 again, so the 9 written from
  // outside has been overwritten.
  EXPECT_EQ(testsupport::ReadFile(path), "[Settings]\nA=1\nB=5\nC=3\n");
  // One open for reading covers 38 reads and two writes.
  EXPECT_EQ(watch.opens, 1);
  EXPECT_TRUE(watch.boxes.empty());
}

// If the first load fails for any reason but a missing file, writing would replace settings that
// nobody has seen. So the writes report failure, the values live on in memory and the user is told
// once.
TEST(IniFileTest, AFileThatIsThereButCannotBeReadIsNeverWritten) {
  std::string folder = testsupport::ProgramFolder() + "unreadable/";
  std::filesystem::create_directories(folder + "folder.ini");
  // Opening a pipe for reading normally blocks until a writer appears, so a plain open would hang
  // the program here.
  ASSERT_EQ(::mkfifo((folder + "fifo.ini").c_str(), 0600), 0);
  const std::string bytes = "[Settings]\nA=1\n";
  // The filler is a single comment line. With the 15 bytes before it, the file is 15 bytes over
  // the limit.
  std::string large = "[Settings]\nA=1\n" + std::string(IniFile::MAX_SETTINGS_FILE_BYTES, ';');
  struct Case {
    const char* name;
    std::string content;  // empty: made by the case itself
    const char* said;
  } cases[] = {
      {"shut.ini", bytes, "cannot be read"},
      {"fifo.ini", "", "cannot be read"},
      {"folder.ini", "", "cannot be read"},
      {"large.ini", large, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder + c.name;
    if (!c.content.empty())
      testsupport::WriteProgramFile(std::string("unreadable/") + c.name, c.content);
    WatchedFiles watch;
    // Set in each round, but it equals the path of the first case alone; the others fail by their
    // own nature.
    watch.shut = folder + "shut.ini";
    IniFile ini(path.c_str(), "Settings");
    int32_t first = 0;
    EXPECT_TRUE(
        testsupport::EndsWithoutWaiting(folder + "fifo.ini", [&] { first = ini.GetInt("A", 7); }));
    // The file says A=1 where it has content, so 7 shows that nothing of it was used, not even the
    // start of the large one.
    EXPECT_EQ(first, 7);
    EXPECT_FALSE(ini.SetInt("A", 2));
    // The run goes on with what it changed.
    EXPECT_EQ(ini.GetInt("A", 7), 2);
    EXPECT_FALSE(ini.SetInt("B", 3));
    // One message for a failed load and two refused writes. ASSERT, because the next lines index
    // the first box.
    ASSERT_EQ(watch.boxes.size(), 1u);
    EXPECT_NE(watch.boxes[0].find(path), std::string::npos) << watch.boxes[0];
    EXPECT_NE(watch.boxes[0].find(c.said), std::string::npos) << watch.boxes[0];
    // The pipe and the folder have no content to compare, and reading the pipe here would block
    // the test itself.
    if (!c.content.empty()) {
      EXPECT_EQ(testsupport::ReadFile(path), c.content);
    }
  }
  // The four entries are the shut file, the pipe, the folder and the large file.
  EXPECT_EQ(FilesIn(folder), 4u) << "a temporary was left or a file made";
}
