/*
 * Runs the data tools as child processes through the shell and checks their exit status and the
 * files they write. The tests put their inputs into the temporary program folder, run a tool on
 * absolute paths there, and read the result back through PRF or as plain bytes. Refusals are
 * tested beside successes, with nonzero status as the sign of a refusal. A test whose tool or data
 * build is absent is skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "gexlib/platform/StringManagerBase.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resource.h"
#include "tests/support/program_folder.h"

namespace {

std::string Tool(const char* name) {
  return std::string(VARARU_TOOLS_DIR) + "/" + name;
}

bool HaveTools() {
  return std::system(("test -x '" + Tool("prfpack") + "' && test -x '" + Tool("stringtable") + "'")
                         .c_str()) == 0;
}

// Returns the raw status of std::system, not a decoded exit code, so callers may compare it with
// zero and nothing finer. The tool's complaints are dropped because several cases fail on purpose.
int RunTool(const std::string& command) {
  return std::system((command + " 2> /dev/null").c_str());
}

std::string Entry(PRF& archive, uint32_t type, int32_t number) {
  std::unique_ptr<uint8_t[]> data;
  int32_t size = 0;
  if (!archive.ReadEntry(type, number, &data, &size)) return "<none>";
  return std::string(reinterpret_cast<const char*>(data.get()), size);
}

TEST(DataToolsTest, PackedArchivesReadBackByteForByte) {
  if (!HaveTools()) GTEST_SKIP() << "the data tools are not built";
  std::string binary(70000, '\0');
  // The pattern is the same on every run and mixes zero, low and high bytes: byte 0 is 0, and byte
  // 1 is 2654435761 >> 13 = 324027, whose low byte is 187. The 4000 equal letters below are the
  // opposite, highly repetitive case.
  for (std::size_t i = 0; i < binary.size(); ++i)
    binary[i] = static_cast<char>((i * 2654435761u) >> 13);
  std::string text(4000, 'a');
  std::string folder = testsupport::ProgramFolder() + "pack/";
  testsupport::WriteProgramFile("pack/picture.bin", binary);
  testsupport::WriteProgramFile("pack/text.txt", text);
  // A list line holds type, number and source path. The third line packs text.txt again under
  // another type, so one source may serve two entries.
  testsupport::WriteProgramFile("pack/list", "TEX 2300099 " + folder + "picture.bin\nTXT 3600000 " +
                                                 folder + "text.txt\nFNTS 12 " + folder +
                                                 "text.txt\n");
  for (const char* name : {"out.prf", "out.pod", "out.ZIP"}) {
    ASSERT_EQ(RunTool(Tool("prfpack") + " pack " + folder + name + " " + folder + "list"), 0)
        << name;
    PRF archive;
    // The tool got an absolute path with '/', but the archive is opened by a relative one with a
    // backslash, so Open also has to cope with that separator.
    ASSERT_TRUE(archive.Open((std::string("pack\\") + name).c_str())) << name;
    EXPECT_EQ(Entry(archive, RESOURCE_TYPE_TEX, 2300099), binary) << name;
    EXPECT_EQ(Entry(archive, RESOURCE_TYPE_TXT, 3600000), text) << name;
    EXPECT_EQ(Entry(archive, RESOURCE_TYPE_FNTS, 12), text) << name;
  }
  // The same type and number twice must be refused, and so must a list file that does not exist.
  testsupport::WriteProgramFile("pack/twice",
                                "TXT 1 " + folder + "text.txt\nTXT 1 " + folder + "text.txt\n");
  EXPECT_NE(RunTool(Tool("prfpack") + " pack " + folder + "bad.prf " + folder + "twice"), 0);
  EXPECT_NE(RunTool(Tool("prfpack") + " pack " + folder + "bad.prf " + folder + "missing"), 0);
  ASSERT_EQ(RunTool(Tool("prfpack") + " delete " + folder + "out.prf TEX 2300099"), 0);
  // A second PRF reads the archive afresh after the deletion: the picture must be gone and the
  // text beside it untouched.
  PRF edited;
  ASSERT_TRUE(edited.Open("pack\\out.prf"));
  EXPECT_EQ(Entry(edited, RESOURCE_TYPE_TEX, 2300099), "<none>");
  EXPECT_EQ(Entry(edited, RESOURCE_TYPE_TXT, 3600000), text);
}

TEST(DataToolsTest, StringCompilerConvertsAndRefusesBadTables) {
  if (!HaveTools()) GTEST_SKIP() << "the data tools are not built";
  std::string folder = testsupport::ProgramFolder() + "strings/";
  // The output is compared just for the cases that compile. In the first, the two UTF-8 bytes c3
  // a9 become the single byte e9, the three bytes e2 82 ac become 80, and a bare LF becomes CR LF;
  // the second shows that an existing CR LF gains no second CR.
  struct Case {
    const char* what;
    std::string source;
    bool compiles;
    std::string output;
  } cases[] = {
      {"Windows-1252 letters", "# note\nSID_A Caf\xc3\xa9 \xe2\x82\xac 5 \xe2\x80\x94 ok\n", true,
       "# note\r\nSID_A Caf\xe9 \x80 5 \x97 ok\r\n"},
      {"CR LF kept as one line end", "SID_A a\r\nSID_B\r\n", true, "SID_A a\r\nSID_B\r\n"},
      {"a letter Windows-1252 lacks", "SID_A \xc4\x9f\n", false, ""},
      {"invalid UTF-8", "SID_A \xc3\n", false, ""},
      {"duplicate key", "SID_A a\nSID_B b\nSID_A c\n", false, ""},
      {"over-long text", "SID_A " + std::string(5000, 'x') + "\n", false, ""},
  };
  for (const Case& c : cases) {
    testsupport::WriteProgramFile("strings/source.txt", c.source);
    // Removes the previous case's output; otherwise a compile that wrote nothing could pass on a
    // stale file.
    std::remove((folder + "out.TXT").c_str());
    int result =
        RunTool(Tool("stringtable") + " compile " + folder + "source.txt " + folder + "out.TXT");
    EXPECT_EQ(result == 0, c.compiles) << c.what;
    if (c.compiles) {
      EXPECT_EQ(testsupport::ReadFile(folder + "out.TXT"), c.output) << c.what;
    }
  }
}

TEST(DataToolsTest, IdCheckFailsOnAnIdWithoutText) {
  if (!HaveTools()) GTEST_SKIP() << "the data tools are not built";
  std::string folder = testsupport::ProgramFolder() + "ids/";
  // SID_NAME has no text itself but passes through SID_NAME12, while the "SID_FMT_%d" in good.cpp
  // must pass although no SID_FMT_ id is in the table.
  testsupport::WriteProgramFile("ids/table.txt", "SID_KNOWN text\nSID_NAME12 twelfth\n");
  // A stem looked up with a number appended counts as known when its numbered ids have texts.
  testsupport::WriteProgramFile("ids/good.cpp",
                                "f(\"SID_KNOWN\"); g(\"SID_FMT_%d\"); h(\"SID_NAME\", 12);\n");
  testsupport::WriteProgramFile("ids/bad.cpp", "f(\"SID_UNKNOWN\");\n");
  // SID_KNOW is a mere prefix of SID_KNOWN: what follows it is a letter, not a number, so it must
  // not count as known.
  testsupport::WriteProgramFile("ids/stem.cpp", "f(\"SID_KNOW\");\n");
  std::string check =
      Tool("stringtable") + " check " + folder + "stamp " + folder + "table.txt -- ";
  EXPECT_EQ(RunTool(check + folder + "good.cpp"), 0);
  // One bad source has to fail the whole check even when a good one precedes it.
  EXPECT_NE(RunTool(check + folder + "good.cpp " + folder + "bad.cpp"), 0);
  EXPECT_NE(RunTool(check + folder + "stem.cpp"), 0);
}

// The program folder the data build made holds the product's texts in its language archive.
TEST(DataToolsTest, BuiltLanguageArchiveHoldsTheProductTexts) {
  PRF archive;
  if (!archive.Open((std::string(VARARU_GAME_DIR) + "/l8n-en.prf").c_str()))
    GTEST_SKIP() << "no data build in " << VARARU_GAME_DIR;
  std::string table = Entry(archive, RESOURCE_TYPE_TXT, 3600000);
  // The CR LF in the expected text is the line end the string compiler writes.
  EXPECT_NE(table.find("SID_PUZZLE_APPLICATIONNAME Vararu\r\n"), std::string::npos);
  for (int32_t number : {3504000, 3504001})
    EXPECT_NE(Entry(archive, RESOURCE_TYPE_TXT, number), "<none>") << number;
}

}  // namespace

namespace {

// The program's built-in font is kept in the tree; it must be what its tool writes, so that a
// change to either shows here.
TEST(DataToolsTest, TheBuiltInFontInTheTreeIsWhatItsToolWrites) {
  if (std::system(("test -x '" + Tool("vararu_plainfont") + "'").c_str()) != 0)
    GTEST_SKIP() << "the font tool is not built";
  const std::string written = testsupport::ProgramFolder() + "plain_font_glyphs.cpp";
  ASSERT_EQ(RunTool(Tool("vararu_plainfont") + " " + written), 0);
  const std::string kept = testsupport::ReadFile(std::string(VARARU_SOURCE_DIR) +
                                                 "/gexlib/platform/sdl/plain_font_glyphs.cpp");
  // ReadFile gives an empty text for an unreadable file, so without this check two failed reads
  // would compare as equal.
  ASSERT_FALSE(kept.empty());
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files; the message
  // names the command that rewrites the kept one.
  EXPECT_TRUE(testsupport::ReadFile(written) == kept)
      << "run " << Tool("vararu_plainfont") << " gexlib/platform/sdl/plain_font_glyphs.cpp";
}

}  // namespace
