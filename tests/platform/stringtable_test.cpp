/*
 * Checks how string table text is split into keys and values, how keys are looked up and sorted,
 * and how the blank-handling helpers edit text. MemoryTables feeds the parser from strings in
 * memory, so the parsing tests need no files. One test goes the whole way instead: a loose file is
 * found by the resource manager, loaded by StringManager and read back by key.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/resman.h"
#include "tests/platform/stub_application.h"
#include "tests/support/program_folder.h"

namespace {

// Reads tables from memory blocks, as the string manager reads 'TXT ' resources.
class MemoryTables : public StringManagerBase {
 public:
  // The blank is the separator set here; the cases below show that a tab ends a key too.
  MemoryTables() { keySeparator_ = ' '; }
  Resource* OpenResource(int32_t) override { return nullptr; }
  Resource* OpenResourceByName(const char*) override { return nullptr; }
  // Load allocates each Resource, and this is the one place in the class that deletes it, so the
  // base class has to close what it was given.
  void CloseResource(Resource* resource) override { delete resource; }
  const uint8_t* GetResourceData(Resource* resource) override { return resource->GetData(); }
  int32_t GetResourceSize(Resource* resource) override { return resource->GetSize(); }
  bool Load(const std::string& text) {
    // The size is passed along with the data, so a zero byte inside the text reaches the parser
    // and can be tested.
    return LoadStringsFromResource(new Resource(RESOURCE_TYPE_TXT, 1, text.data(),
                                                static_cast<int32_t>(text.size()), nullptr));
  }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Parse(const std::string& text) {
  MemoryTables tables;
  tables.Load(text);
  Pairs pairs;
  // The pairs are copied out because the tables are destroyed on return.
  for (const auto& pair : tables.GetPairs()) pairs.emplace_back(pair.key, pair.value);
  return pairs;
}

TEST(StringTableTest, ParsingRules) {
  // Both lengths lie beyond the parser's limits. The value is cut to 4092 characters plus three
  // dots, 4095 in all, while the long key loses its whole line. In both cases the next line must
  // still be read normally.
  std::string longValue(5000, 'v');
  std::string longKey(600, 'k');
  // Some results surprise. A key alone before CR LF has an empty value, but before a bare LF it
  // takes the next line as its value. A quoted value ends at the next quote, so in K "a "quoted"
  // b" the value is "a " and the rest is read as a new pair with the key quoted" and the value b".
  struct Case {
    const char* what;
    std::string text;
    Pairs expected;
  } cases[] = {
      {"value kept literally", "SID_A Hello,  world \r\n", {{"SID_A", "Hello,  world "}}},
      {"second blank starts the value", "SID_A  x\r\n", {{"SID_A", " x"}}},
      {"tab separates", "SID_A\tx\n", {{"SID_A", "x"}}},
      {"key alone with CR LF", "SID_A\r\nSID_B b\r\n", {{"SID_A", ""}, {"SID_B", "b"}}},
      {"key alone with LF takes the next line", "SID_A\nSID_B b\n", {{"SID_A", "SID_B b"}}},
      {"comments", "# c\r\n  // d\r\n/x y\r\n#\r\n", {{"/x", "y"}}},
      {"blank lines", "\r\n\r\n   \r\nK v\r\n\r\n", {{"K", "v"}}},
      {"quoted value", "K \"a \"quoted\" b\"\r\n", {{"K", "a "}, {"quoted\"", "b\""}}},
      {"quoted value to the line end", "K \"open\r\nL w\r\n", {{"K", "open"}, {"L", "w"}}},
      {"quoted key", "\"S K\" v\r\n", {{"S K", " v"}}},
      {"backslashes kept", "K a\\nb\\\r\n", {{"K", "a\\nb\\"}}},
      {"last line without an end", "K v", {{"K", "v"}}},
      {"zero byte ends the text", std::string("K v\r\n\0L w\r\n", 11), {{"K", "v"}}},
      {"bytes above 127", "K caf\xe9 \x80\r\n", {{"K", "caf\xe9 \x80"}}},
      {"over-long value is cut, its rest skipped",
       "K " + longValue + " tail x\r\nL w\r\n",
       {{"K", std::string(4092, 'v') + "..."}, {"L", "w"}}},
      {"over-long key drops its line", longKey + " v\r\nL w\r\n", {{"L", "w"}}},
  };
  for (const Case& c : cases) {
    Pairs got = Parse(c.text);
    // Both sides are sorted, so the cases check the pairs and not the order in which they are
    // kept.
    std::sort(got.begin(), got.end());
    Pairs want = c.expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST(StringTableTest, FirstLoadedOfDuplicateKeysWins) {
  MemoryTables tables;
  ASSERT_TRUE(tables.Load("SID_X first\r\nSID_Y y\r\nSID_X second\r\n"));
  ASSERT_TRUE(tables.Load("SID_X third\r\nSID_Z z\r\n"));
  ASSERT_TRUE(tables.Load("SID_X third\r\nSID_Z z\r\n"));
  // Duplicates stay in the list: 3 + 2 + 2 pairs make 7. Only the lookup settles on the first one
  // loaded, also across separate loads.
  EXPECT_EQ(tables.GetNumPairs(), 7u);
  EXPECT_STREQ(tables.FindString("SID_X"), "first");
  EXPECT_STREQ(tables.FindString("SID_Z"), "z");
  // A key has to match in full; a common beginning is not enough.
  EXPECT_EQ(tables.FindString("SID_"), nullptr);
  EXPECT_EQ(tables.FindString(""), nullptr);
  char buffer[4];
  EXPECT_TRUE(tables.CopyString("SID_Y", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "y");
  // A missing key still returns true and copies the key itself, cut to fit: 4 bytes hold "SID" and
  // the terminator.
  EXPECT_TRUE(tables.CopyString("SID_MISSING", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "SID");
}

// The byte 0xE9 must come after the ASCII letters. Compared as signed char it would be negative
// and sort first.
TEST(StringTableTest, KeysSortBytewiseUnsigned) {
  MemoryTables tables;
  tables.Load("\xe9t\xe9 summer\r\nab b\r\na a\r\nZ z\r\n");
  ASSERT_EQ(tables.GetNumPairs(), 4u);
  EXPECT_EQ(tables.GetSortedPair(0).key, "Z");
  EXPECT_EQ(tables.GetSortedPair(1).key, "a");
  EXPECT_EQ(tables.GetSortedPair(2).key, "ab");
  EXPECT_EQ(tables.GetSortedPair(3).key, "\xe9t\xe9");
  EXPECT_STREQ(tables.FindString("\xe9t\xe9"), "summer");
}

TEST(StringManagerTest, LoadsTablesThroughTheApplicationsManager) {
  testsupport::WriteProgramFile("strings/3600000.TXT", "SID_PUZZLE_APPLICATIONNAME Vararu\r\n");
  // Folders added by earlier tests could otherwise supply the table.
  ClearLooseFileFolders();
  AddLooseFileFolder("strings");
  StubApplication application(1);
  ResourceManager manager;
  application.poResourceManager = &manager;
  StringManager strings;
  EXPECT_TRUE(strings.LoadStrings(3600000));
  EXPECT_FALSE(strings.LoadStrings(3600001));
  // Acquire adds one reference, so a count of 1 means that LoadStrings kept none of its own.
  EXPECT_EQ(manager.GetCount(manager.Acquire(RESOURCE_TYPE_TXT, 3600000)), 1);  // released
  EXPECT_STREQ(strings.GetString("SID_PUZZLE_APPLICATIONNAME"), "Vararu");
  testing::internal::CaptureStderr();
  // An unknown key is returned as its own text and reported on stderr, whereas an empty or null
  // key gives a fixed text.
  EXPECT_STREQ(strings.GetString("SID_NOWHERE"), "SID_NOWHERE");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("String Resource: \"SID_NOWHERE\" Not Found!\r\n"), std::string::npos);
  EXPECT_STREQ(strings.GetString(""), "(uninitialized string)");
  EXPECT_STREQ(strings.GetString(nullptr), "(uninitialized string)");
  EXPECT_EQ(GetStringManager(), GetStringManager());
  ClearLooseFileFolders();
}

// CollapseBlanks strips both ends and reduces inner runs to one blank, while TrimBlanks leaves
// inner runs alone: "  a   b  " becomes "a b" or "a   b". The changed flag belongs to
// CollapseBlanks only.
TEST(TextUtilitiesTest, BlanksAndRemoval) {
  struct Case {
    const char* text;
    const char* collapsed;
    bool changed;
    const char* trimmed;
  } cases[] = {
      {"  a   b  ", "a b", true, "a   b"},
      {"a b", "a b", false, "a b"},
      {"   ", "", true, ""},
      {"", "", false, ""},
      {"a  b", "a b", true, "a  b"},
  };
  for (const Case& c : cases) {
    // Both functions edit in place, so each gets its own copy of the text.
    char collapse[32], trim[32];
    std::strcpy(collapse, c.text);
    std::strcpy(trim, c.text);
    EXPECT_EQ(CollapseBlanks(collapse), c.changed) << c.text;
    EXPECT_STREQ(collapse, c.collapsed) << c.text;
    TrimBlanks(trim);
    EXPECT_STREQ(trim, c.trimmed) << c.text;
  }
  char text[] = "abc";
  // Index 3 is the terminator of "abc"; removing there must leave the text as it is.
  RemoveCharAt(text, 3);
  EXPECT_STREQ(text, "abc");
  RemoveCharAt(text, 1);
  EXPECT_STREQ(text, "ac");
}

}  // namespace
