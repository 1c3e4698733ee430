/*
 * Checks the PRF class from both sides: archives it writes are compared with expected bytes or
 * read back, and archives built in memory are written to disk and opened. The reader tests mostly
 * go through OpenFile, which puts the bytes in a file and opens it, and then Read, which looks an
 * entry up by type and number. Where a test writes an archive and then reads it, the writer is
 * closed or destroyed before the reader opens the file. Zip files are read through the same calls
 * as native archives, and both kinds are also tried with damaged input.
 */
#include "gexlib/platform/prf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "gexlib/platform/resource.h"
#include "tests/platform/archive_bytes.h"
#include "tests/support/program_folder.h"

namespace {

using archivebytes::MakeOldPrf;
using archivebytes::MakePrf;
using archivebytes::MakeZip;
using archivebytes::Put32;
using archivebytes::ZipItem;

std::string Read(PRF& archive, uint32_t type, int32_t number, bool* found = nullptr) {
  std::unique_ptr<uint8_t[]> data;
  int32_t size = -1;
  bool ok = archive.ReadEntry(type, number, &data, &size);
  if (found) *found = ok;
  if (!ok) {
    EXPECT_EQ(data, nullptr);
    return "<none>";
  }
  // The size is passed along because entries may contain zero bytes, at which a plain C string
  // would end.
  return std::string(reinterpret_cast<const char*>(data.get()), size);
}

// Writes with a forward slash but opens with a backslash, so PRF has to accept Windows separators.
// The result of Open is not checked here, so a damaged archive is judged by what can be read from
// it afterwards.
std::string OpenFile(const std::string& name, const std::string& bytes, PRF& archive) {
  std::string path = testsupport::WriteProgramFile("prf/" + name, bytes);
  archive.Open(("prf\\" + name).c_str());
  return path;
}

const uint32_t TEX = RESOURCE_TYPE_TEX;
const uint32_t TXT = RESOURCE_TYPE_TXT;
const uint32_t WAV = RESOURCE_TYPE_WAV;

// The header takes 24 bytes and ends with the index size, 40, and the index offset, 24. The index
// is a count and a names flag (8 bytes), one placeholder entry (16 bytes) and 16 zero bytes, which
// makes the 40.
TEST(PrfWriterTest, CreateWritesTheEmptyLayout) {
  testsupport::WriteProgramFile("prf/.keep", "");
  PRF archive;
  ASSERT_TRUE(archive.Create("prf\\empty.prf"));
  archive.Close();
  std::string expected;
  for (uint32_t word : {1u}) Put32(expected, word);
  // The explicit length keeps the zero byte, which append would otherwise take as the end of the
  // string.
  expected.append("PRF\0", 4);
  for (uint32_t word : {2u, 64u, 40u, 24u, 1u, 1u, 0u, 0u, 24u, 0u, 0u, 0u, 0u, 0u})
    Put32(expected, word);
  EXPECT_EQ(testsupport::ReadFile(testsupport::ProgramFolder() + "prf/empty.prf"), expected);
}

// A name is stored in front of its data and counts towards the entry's size: "n", its zero byte
// and "abc" make 5 bytes at offset 24, so the index starts at 29. The second 16-byte entry raises
// the index size from 40 to 56, and the placeholder stays first with its offset unchanged.
TEST(PrfWriterTest, AddedEntryLayout) {
  testsupport::WriteProgramFile("prf/.keep", "");
  PRF archive;
  ASSERT_TRUE(archive.Create("prf\\one.prf"));
  ASSERT_TRUE(archive.AddData("abc", 3, TXT, 0x01020304, "n"));
  archive.Close();
  std::string expected;
  Put32(expected, 1);
  expected.append("PRF\0", 4);
  for (uint32_t word : {2u, 64u, 56u, 29u}) Put32(expected, word);
  expected.append("n\0abc", 5);
  for (uint32_t word : {2u, 1u, 0u, 0u, 24u, 0u}) Put32(expected, word);
  expected.append("TXT ", 4);
  for (uint32_t word : {0x01020304u, 24u, 5u, 0u, 0u, 0u, 0u}) Put32(expected, word);
  EXPECT_EQ(testsupport::ReadFile(testsupport::ProgramFolder() + "prf/one.prf"), expected);
}

TEST(PrfWriterTest, WrittenArchiveReadsBackByteForByte) {
  testsupport::WriteProgramFile("prf/.keep", "");
  std::string binary(3000, '\0');
  // Steps of 7 run through all 256 byte values before repeating, so zero bytes and line-end
  // characters are covered too.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7);
  testsupport::WriteProgramFile("prf/source.bin", binary);
  {
    // The writer has no Close call. Its destructor at the end of this block must leave a complete
    // file for the reader below.
    PRF writer;
    ASSERT_TRUE(writer.Create("prf\\written.prf"));
    ASSERT_TRUE(writer.AddData("hello", 5, TXT, 3600000, "strings"));
    ASSERT_TRUE(writer.AddFile("prf\\source.bin", TEX, 2300099, nullptr));
    ASSERT_TRUE(writer.AddData("", 0, WAV, 7, "silence"));
    // This has the same type and number as the first entry, so it replaces that entry instead of
    // adding one, even though the name differs.
    ASSERT_TRUE(writer.AddData("replaced", 8, TXT, 3600000, "again"));
    EXPECT_FALSE(writer.AddFile("prf\\missing.bin", TEX, 1, nullptr));
  }
  PRF reader;
  ASSERT_TRUE(reader.Open("prf\\written.prf"));
  EXPECT_TRUE(reader.HasNames());
  EXPECT_EQ(Read(reader, TXT, 3600000), "replaced");
  EXPECT_EQ(Read(reader, TEX, 2300099), binary);
  EXPECT_EQ(Read(reader, WAV, 7), "");
  EXPECT_EQ(reader.GetEntries().size(), 4u);  // the placeholder and three entries
  int32_t offset = 0, length = 0;
  // The offset and length describe the data without the stored name: the length is 3000, and the
  // file is already positioned so that the first two bytes read are 0 and 7, the start of the
  // pattern.
  FILE* file = reader.OpenEntry(TEX, 2300099, &offset, &length);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(length, 3000);
  EXPECT_EQ(std::fgetc(file), 0);
  EXPECT_EQ(std::fgetc(file), 7);
}

// Removing the middle entry shifts the data behind it, so the offset of "third" has to change as
// well. Reading it from a reopened file shows that the moved data and the rewritten index agree.
TEST(PrfWriterTest, DeleteMovesLaterEntriesDown) {
  testsupport::WriteProgramFile("prf/.keep", "");
  PRF writer;
  ASSERT_TRUE(writer.Create("prf\\delete.prf"));
  writer.AddData("first", 5, TXT, 1, "a");
  writer.AddData("second", 6, TXT, 2, "b");
  writer.AddData("third", 5, TXT, 3, "c");
  EXPECT_TRUE(writer.DeleteEntry(TXT, 2));
  EXPECT_FALSE(writer.DeleteEntry(TXT, 2));
  writer.Close();
  PRF reader;
  ASSERT_TRUE(reader.Open("prf\\delete.prf"));
  EXPECT_EQ(Read(reader, TXT, 1), "first");
  EXPECT_EQ(Read(reader, TXT, 3), "third");
  EXPECT_EQ(reader.FindEntry(TXT, 2), -1);
}

TEST(PrfReaderTest, OtherByteOrderGivesTheSameEntries) {
  // Both numbers need more than 16 bits, so a reader that swapped only half of each word would not
  // find them.
  std::vector<archivebytes::PrfItem> items = {{"TEX ", 2300099, "picture"}, {"TXT ", 70000, "t"}};
  for (bool swapped : {false, true}) {
    PRF archive;
    OpenFile(swapped ? "swapped.prf" : "plain.prf", MakePrf(items, swapped), archive);
    EXPECT_EQ(Read(archive, TEX, 2300099), "picture") << swapped;
    EXPECT_EQ(Read(archive, TXT, 70000), "t") << swapped;
    // The number exists, but under TEX. A lookup has to match type and number together.
    EXPECT_EQ(archive.FindEntry(TXT, 2300099), -1);
  }
}

TEST(PrfReaderTest, OldLayoutIsWidenedWithEveryEntry) {
  PRF archive;
  // Numbers in this layout have 16 bits. Read as signed, 40000 would become 40000 - 65536 = -25536
  // and the lookup would miss it. The three entries come without a placeholder.
  OpenFile("old.prf", MakeOldPrf({{"TEX ", 2450, "aa"}, {"WAV ", 40000, "bbb"}, {"TXT ", 7, "c"}}),
           archive);
  ASSERT_EQ(archive.GetEntries().size(), 3u);
  EXPECT_EQ(Read(archive, TEX, 2450), "aa");
  EXPECT_EQ(Read(archive, WAV, 40000), "bbb");  // 16 bits, not sign-extended
  EXPECT_EQ(Read(archive, TXT, 7), "c");
}

TEST(PrfReaderTest, EmptyIndexFindsNothing) {
  PRF archive;
  OpenFile("none.prf", MakePrf({}), archive);
  int32_t offset = 0, length = 0;
  EXPECT_EQ(archive.FindEntry(TEX, 1), -1);
  EXPECT_EQ(archive.OpenEntry(TEX, 1, &offset, &length), nullptr);
  // After a failed Open the object must still answer lookups with "not found".
  PRF missing;
  EXPECT_FALSE(missing.Open("prf\\does-not-exist.prf"));
  EXPECT_EQ(missing.FindEntry(TEX, 1), -1);
}

// Damaged archives: each case breaks one field; the bad entry gives no data, and where the index
// itself is readable the good entry is still found.
TEST(PrfReaderTest, DamagedArchivesKeepTheirGoodEntries) {
  std::string good = MakePrf({{"TXT ", 1, "good"}, {"TXT ", 2, "bad!"}});
  // Takes the bytes by value, so each case starts from an undamaged copy and breaks a single word.
  auto patch32 = [](std::string bytes, std::size_t at, uint32_t value) {
    std::string word;
    Put32(word, value);
    bytes.replace(at, 4, word);
    return bytes;
  };
  // The index lies at the end: 8 bytes of count and flag, then two 16-byte entries of type,
  // number, offset and size. The second entry's offset is therefore at indexAt + 8 + 16 + 8 and
  // its size 4 bytes later. In the header, the index size is at 16 and the index offset at 20.
  const std::size_t indexAt = good.size() - (8 + 32);
  // Several values catch careless range checks. An index offset of 0xFFFFFFF0 plus the index size
  // of 40 wraps to 24 in 32 bits and would look valid, and 0x80000000 is negative as a signed
  // size. An oversized count costs nothing, since both entries still fit in the index.
  struct Case {
    const char* what;
    std::string bytes;
    bool firstFound;
    bool secondFound;
  } cases[] = {
      {"index larger than the file", patch32(good, 16, 1u << 30), false, false},
      {"index offset past the end", patch32(good, 20, 0xFFFFFFF0u), false, false},
      {"count larger than the index", patch32(good, indexAt, 0x7FFFFFFF), true, true},
      {"entry offset outside the file", patch32(good, indexAt + 8 + 16 + 8, 0xFFFFFF00u), true,
       false},
      {"entry size outside the file", patch32(good, indexAt + 8 + 16 + 12, 0x80000000u), true,
       false},
      {"names flag without names", patch32(good, indexAt + 4, 1), false, false},
      {"shorter than a header", good.substr(0, 10), false, false},
      {"truncated index", good.substr(0, good.size() - 20), false, false},
  };
  for (const Case& c : cases) {
    PRF archive;
    OpenFile("damaged.prf", c.bytes, archive);
    // Comparing the contents means that an entry found with wrong data counts as not found.
    EXPECT_EQ(Read(archive, TXT, 1) == "good", c.firstFound) << c.what;
    EXPECT_EQ(Read(archive, TXT, 2) == "bad!", c.secondFound) << c.what;
  }
}

TEST(PrfReaderTest, SwappedOldLayoutIsRefused) {
  std::string bytes = MakeOldPrf({{"TXT ", 1, "x"}});
  std::string swapped;
  // This is the value 1 with its bytes reversed. It goes into the first word and into the version
  // at offset 8, the two places that show the byte order and the layout.
  Put32(swapped, 0x01000000);
  bytes.replace(0, 4, swapped);
  bytes.replace(8, 4, swapped);  // version 1 in the other byte order
  PRF archive;
  OpenFile("oldswapped.prf", bytes, archive);
  EXPECT_TRUE(archive.GetEntries().empty());
}

TEST(ZipReaderTest, StoredAndDeflatedMembersReadBack) {
  std::string text(2000, 'x');
  for (std::size_t i = 0; i < text.size(); i += 10) text[i] = '\n';
  PRF archive;
  // The number comes from the file name without its folder, and the type from the extension in
  // either case. The two members numbered 12 differ only by type, and ".fontx" is found as FONT.
  // The last field of each item selects deflate.
  OpenFile("members.zip",
           MakeZip({{"3600000.TXT", text, false},
                    {"strings/3504000.txt", text, true},
                    {"12.fnts", "glyphs", false},
                    {"12.fontx", "font", false},
                    {"readme.txt", "not a resource", false}}),
           archive);
  EXPECT_TRUE(archive.IsZip());
  EXPECT_EQ(Read(archive, TXT, 3600000), text);
  EXPECT_EQ(Read(archive, TXT, 3504000), text);
  EXPECT_EQ(Read(archive, RESOURCE_TYPE_FNTS, 12), "glyphs");
  EXPECT_EQ(Read(archive, RESOURCE_TYPE_FONT, 12), "font");
  EXPECT_EQ(archive.GetEntries().size(), 5u);  // readme.txt kept with number 0, never found
  EXPECT_EQ(archive.FindEntry(TXT, 0), -1);
}

TEST(ZipReaderTest, ArchiveKindFollowsTheExtensionInAnyCase) {
  std::string zip = MakeZip({{"5.TXT", "zipped", false}});
  std::string prf = MakePrf({{"TXT ", 5, "native"}});
  // The contents match the kind expected from the name, so a wrong choice of reader fails on the
  // data as well. Only the last extension counts: "g.pod.bak" is a native archive.
  struct Case {
    const char* name;
    bool isZip;
  } cases[] = {{"a.zip", true}, {"b.ZIP", true}, {"c.Zip", true},      {"d.pod", true},
               {"e.POD", true}, {"f.pOd", true}, {"g.pod.bak", false}, {"h.prf", false}};
  for (const Case& c : cases) {
    PRF archive;
    OpenFile(c.name, c.isZip ? zip : prf, archive);
    EXPECT_EQ(archive.IsZip(), c.isZip) << c.name;
    EXPECT_EQ(Read(archive, TXT, 5), c.isZip ? "zipped" : "native") << c.name;
  }
}

TEST(ZipReaderTest, HostileMembersGiveNoDataAndSpareTheRest) {
  std::string text = "a text that deflates well, well, well, well, well, well.";
  ZipItem good{"1.txt", "good", false};
  ZipItem corrupt{"2.txt", text, true};
  // In deflate, a first byte of 0xFF announces a final block of the reserved type 3, so decoding
  // fails at once.
  corrupt.storedOverride = std::string("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
  ZipItem huge{"3.txt", text, true};
  // As a signed 32-bit size this is -1, and as an unsigned one almost 4 GiB. Neither may lead to
  // an allocation that is then trusted.
  huge.declaredUncompressed = 0xFFFFFFFFu;
  ZipItem shortStream{"4.txt", text, true};
  // The stream decodes without error but ends 10 bytes before the declared size.
  shortStream.declaredUncompressed = static_cast<uint32_t>(text.size() + 10);
  ZipItem storedMismatch{"5.txt", "stored", false};
  storedMismatch.declaredUncompressed = 1000;
  PRF archive;
  OpenFile("hostile.zip", MakeZip({good, corrupt, huge, shortStream, storedMismatch}), archive);
  EXPECT_EQ(Read(archive, TXT, 1), "good");
  for (int32_t number : {2, 3, 4, 5}) EXPECT_EQ(Read(archive, TXT, number), "<none>") << number;
}

TEST(ZipReaderTest, DamagedDirectoriesAreRefusedWithoutACrash) {
  std::string zip = MakeZip({{"1.txt", "one", false}, {"2.txt", "two", false}});
  // An end record without a comment is 22 bytes long. Within it the entry count is at 10, the
  // directory size at 12 and the directory offset at 16.
  std::size_t end = zip.size() - 22;
  auto patch = [](std::string bytes, std::size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
  };
  // Each directory record has 46 fixed bytes and a 5-character name. Adding another 46 + 5 reaches
  // the second record, whose name length is at 28 and local header offset at 42, so damage there
  // must leave "1.txt" readable.
  std::size_t firstRecord = end - 2 * (46 + 5);
  struct Case {
    const char* what;
    std::string bytes;
    bool firstFound;
  } cases[] = {
      {"directory outside the file", patch(zip, end + 16, 0x7FFFFFF0, 4), false},
      {"directory size past its end", patch(zip, end + 12, 0x10000, 4), false},
      {"more entries than records", patch(zip, end + 10, 500, 2), true},
      {"name length past the record", patch(zip, firstRecord + 46 + 5 + 28, 0xFFFF, 2), true},
      {"local header outside the file", patch(zip, firstRecord + 46 + 5 + 42, 0x7FFFFFF0, 4), true},
      {"no end record", zip.substr(0, end), false},
      {"just an end record", zip.substr(end), false},
  };
  for (const Case& c : cases) {
    PRF archive;
    OpenFile("damaged.zip", c.bytes, archive);
    EXPECT_EQ(Read(archive, TXT, 1) == "one", c.firstFound) << c.what;
  }
}

// Archives made by Info-ZIP's zip: stored, deflated, and with an archive comment.
TEST(ZipReaderTest, ReadsArchivesMadeByInfoZip) {
  if (std::system("zip -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "zip is not installed";
  std::string text;
  for (int i = 0; i < 200; ++i) text += "SID_LINE_" + std::to_string(i) + " Some text\r\n";
  std::string binary(5000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 131) >> 3);
  testsupport::WriteProgramFile("infozip/3600000.txt", text);
  testsupport::WriteProgramFile("infozip/2300099.tex", binary);
  std::string folder = testsupport::ProgramFolder() + "infozip";
  // The commands are joined with &&, so a failure in one of them makes the whole result nonzero.
  // The comment adds bytes after the end record, so that record is no longer exactly 22 bytes from
  // the end of the file.
  std::string commands = "cd '" + folder +
                         "' && zip -q -X -0 stored.zip 3600000.txt 2300099.tex && " +
                         "zip -q -X -9 deflated.zip 3600000.txt 2300099.tex && " +
                         "zip -q -X -9 commented.zip 3600000.txt 2300099.tex && " +
                         "echo 'An archive comment.' | zip -q -z commented.zip";
  ASSERT_EQ(std::system(commands.c_str()), 0);
  for (const char* name : {"stored.zip", "deflated.zip", "commented.zip"}) {
    PRF archive;
    archive.Open((std::string("infozip\\") + name).c_str());
    EXPECT_EQ(Read(archive, TXT, 3600000), text) << name;
    EXPECT_EQ(Read(archive, TEX, 2300099), binary) << name;
  }
}

}  // namespace
