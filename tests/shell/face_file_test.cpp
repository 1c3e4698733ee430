/*
 * Checks how faces and their voices are stored on disk and listed. A record is 76 bytes in a .fac
 * file, and its voice is a 4-byte number in a .voc file of the same base name. FaceSettings scans
 * the face folder as it is constructed, so a test writes its files first and creates the list
 * afterwards; files that change later need AddFace or one of the delete calls. The face folder is
 * a global setting, which the fixture points at a new folder for each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "shell/face.h"
#include "tests/support/program_folder.h"

namespace {

using testsupport::ProgramFolder;
using testsupport::ReadFile;
using testsupport::WriteProgramFile;

std::string RecordBytes(const FaceRecord& record) {
  uint8_t bytes[FACE_RECORD_BYTES];
  FaceRecordToBytes(record, bytes);
  return std::string(reinterpret_cast<char*>(bytes), sizeof(bytes));
}

// Part numbers differ from slot to slot and offsets run through both signs, from -6 to 5 in x and
// from 6 to -5 in y, so swapped fields or a lost sign would show. The salt tells two versions of a
// face apart.
FaceRecord SampleRecord(int32_t salt) {
  FaceRecord record = {};
  for (int32_t i = 0; i < FACE_NUM_PARTS; i++) {
    record.partNumbers[i] = FACE_FIRST_PART_NUMBER + 1000 * i + salt;
    record.offsetX[i] = int8_t(i - 6);
    record.offsetY[i] = int8_t(6 - i);
  }
  record.colourSet = 2;
  record.reserved[0] = 0xA5;
  record.reserved[2] = 0x5A;
  return record;
}

// Looks at the disk directly, so the checks on deleted files do not depend on the code under test.
bool Exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

class FaceFiles : public testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a folder of its own, so that files of one test are not seen by the next.
    folder = std::string("faces") + testing::UnitTest::GetInstance()->current_test_info()->name();
    // Puts a file into the folder so that it exists even when a test writes no face. The name does
    // not end in .fac, so it is not listed.
    WriteProgramFile(folder + "/.keep", "");
    SetFaceFolder(folder.c_str());
  }
  std::string Path(const std::string& name) { return ProgramFolder() + folder + "/" + name; }
  void WriteFace(const std::string& name, const std::string& bytes) {
    WriteProgramFile(folder + "/" + name, bytes);
  }
  std::string folder;
};

// Twelve part numbers of four bytes fill bytes 0 to 47, the colour set is byte 48, the offsets
// take bytes 49 to 72 and the reserved bytes 73 to 75. Part number 1 therefore starts at byte 4
// with its lowest byte, 0x04.
TEST(FaceRecordBytes, FieldsLieAtTheirOffsetsLittleEndian) {
  FaceRecord record = SampleRecord(0);
  record.partNumbers[1] = 0x01020304;
  record.offsetX[0] = -1;
  record.offsetY[11] = -128;
  std::string bytes = RecordBytes(record);
  ASSERT_EQ(bytes.size(), 76u);
  EXPECT_EQ(uint8_t(bytes[4]), 0x04);
  EXPECT_EQ(uint8_t(bytes[7]), 0x01);
  EXPECT_EQ(uint8_t(bytes[48]), 2);     // colour set
  EXPECT_EQ(uint8_t(bytes[49]), 0xFF);  // offsetX of the torso
  EXPECT_EQ(uint8_t(bytes[72]), 0x80);  // offsetY of the glasses
  EXPECT_EQ(uint8_t(bytes[73]), 0xA5);  // reserved bytes carried along
  EXPECT_EQ(uint8_t(bytes[75]), 0x5A);

  FaceRecord back = {};
  FaceRecordFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), &back);
  EXPECT_EQ(std::memcmp(&back, &record, sizeof(record)), 0);
}

// Zero marks an empty slot. Other values must not lie below the first part number, and one bad
// slot is enough to refuse the whole record.
TEST(FaceRecordValidity, EachSlotTakesZeroOrAPartNumber) {
  struct Case {
    int32_t number;
    bool valid;
  } cases[] = {{0, true},  {FACE_FIRST_PART_NUMBER, true},      {FACE_FIRST_PART_NUMBER + 5, true},
               {1, false}, {FACE_FIRST_PART_NUMBER - 1, false}, {-5, false}};
  for (int32_t slot = 0; slot < FACE_NUM_PARTS; slot++) {
    for (const Case& c : cases) {
      FaceRecord record = {};
      record.partNumbers[slot] = c.number;
      EXPECT_EQ(IsValidFaceRecord(record), c.valid) << "slot " << slot << " number " << c.number;
    }
  }
}

TEST_F(FaceFiles, OnlyWholeRecordsOfValidFacesAreListed) {
  FaceRecord record = SampleRecord(0);
  std::string bytes = RecordBytes(record);
  WriteFace("a.fac", bytes);
  WriteFace("short.fac", bytes.substr(0, 75));
  WriteFace("long.fac", bytes + "x");
  // All zeros is a whole record with every slot empty, so it counts as a valid face.
  WriteFace("zero.fac", std::string(76, '\0'));
  WriteFace("notaface.txt", bytes);
  FaceRecord bad = record;
  bad.partNumbers[FACE_HAIR] = FACE_FIRST_PART_NUMBER - 1;
  WriteFace("bad.fac", RecordBytes(bad));

  FaceSettings faces;
  ASSERT_EQ(faces.GetCount(), 2);
  EXPECT_STREQ(faces.GetName(0), "a.fac");
  EXPECT_STREQ(faces.GetName(1), "zero.fac");
  // The mark comes from bad.fac, which has the right size but a part number out of range. Files of
  // the wrong size are passed over without setting it.
  EXPECT_TRUE(faces.HasRejectedFiles());
  FaceRecord copy = {};
  faces.CopyRecord(0, &copy);
  EXPECT_EQ(std::memcmp(&copy, &record, sizeof(record)), 0);
}

TEST_F(FaceFiles, WrongSizesAloneDoNotMarkRejectedFiles) {
  std::string bytes = RecordBytes(SampleRecord(0));
  WriteFace("76.fac", bytes);
  WriteFace("75.fac", bytes.substr(0, 75));
  WriteFace("77.fac", bytes + "x");
  // Too long for the 28-byte name fields that players keep: skipped, not cut.
  WriteFace("a-face-name-of-28-chars1.fac", bytes);
  FaceSettings faces;
  ASSERT_EQ(faces.GetCount(), 1);
  EXPECT_STREQ(faces.GetName(0), "76.fac");
  EXPECT_FALSE(faces.HasRejectedFiles());
}

// A plain byte comparison would put "Delta.FAC" before "beta.fac", since capitals come first. The
// extension is also accepted in capitals.
TEST_F(FaceFiles, NamesStandInOrderWithoutRegardToCase) {
  std::string bytes = RecordBytes(SampleRecord(0));
  for (const char* name : {"gamma.fac", "beta.fac", "Alpha.fac", "Delta.FAC"}) {
    WriteFace(name, bytes);
  }
  FaceSettings faces;
  ASSERT_EQ(faces.GetCount(), 4);
  EXPECT_STREQ(faces.GetName(0), "Alpha.fac");
  EXPECT_STREQ(faces.GetName(1), "beta.fac");
  EXPECT_STREQ(faces.GetName(2), "Delta.FAC");
  EXPECT_STREQ(faces.GetName(3), "gamma.fac");
  EXPECT_EQ(faces.IndexOf("beta.fac"), 1);
  EXPECT_EQ(faces.IndexOf("BETA.fac"), -1);  // look-ups are exact
}

TEST_F(FaceFiles, AddingAListedNameReplacesItsRecord) {
  WriteFace("me.fac", RecordBytes(SampleRecord(1)));
  FaceSettings faces;
  ASSERT_EQ(faces.GetCount(), 1);
  // The file changes after the scan; AddFace reads it again and updates the existing entry, so the
  // count stays at 1.
  WriteFace("me.fac", RecordBytes(SampleRecord(7)));
  EXPECT_TRUE(faces.AddFace("me.fac"));
  EXPECT_EQ(faces.GetCount(), 1);
  FaceRecord copy = {};
  ASSERT_TRUE(faces.GetRecordByName("me.fac", &copy));
  EXPECT_EQ(copy.partNumbers[0], SampleRecord(7).partNumbers[0]);
}

TEST_F(FaceFiles, AddingAnUnreadableFileAddsNothing) {
  FaceSettings faces;
  EXPECT_FALSE(faces.AddFace("missing.fac"));
  WriteFace("short.fac", RecordBytes(SampleRecord(0)).substr(0, 40));
  EXPECT_FALSE(faces.AddFace("short.fac"));
  // A name from a player file never reaches outside the face folder.
  WriteProgramFile("outside.fac", RecordBytes(SampleRecord(0)));
  EXPECT_FALSE(faces.AddFace("../outside.fac"));
  EXPECT_FALSE(faces.AddFace("..\\outside.fac"));
  EXPECT_FALSE(faces.AddFace("a-name-of-more-than-27-chars.fac"));
  EXPECT_EQ(faces.GetCount(), 0);
}

TEST_F(FaceFiles, AMissingFaceFolderGivesAnEmptyList) {
  SetFaceFolder("no such folder");
  FaceSettings faces;
  // Scan reports the missing folder through its result. That does not count as a rejected file.
  EXPECT_FALSE(faces.Scan());
  EXPECT_EQ(faces.GetCount(), 0);
  EXPECT_FALSE(faces.HasRejectedFiles());
}

TEST_F(FaceFiles, AFileGoneSinceTheScanGivesNoRecord) {
  WriteFace("gone.fac", RecordBytes(SampleRecord(0)));
  FaceSettings faces;
  // The file goes after the scan, so the name is still listed. GetRecordByName fails all the same,
  // which shows that being listed is not enough. The second name was never listed at all.
  ASSERT_EQ(std::remove(Path("gone.fac").c_str()), 0);
  FaceRecord copy = {};
  EXPECT_FALSE(faces.GetRecordByName("gone.fac", &copy));
  EXPECT_FALSE(faces.GetRecordByName("never.fac", &copy));
}

TEST_F(FaceFiles, DeletingAFaceDeletesItsVoiceFile) {
  WriteFace("0000003.fac", RecordBytes(SampleRecord(0)));
  WriteFace("0000004.fac", RecordBytes(SampleRecord(0)));
  WriteFaceVoice("0000003.fac", 36);
  ASSERT_TRUE(Exists(Path("0000003.voc")));
  FaceSettings faces;
  faces.DeleteByName("0000003.fac");
  EXPECT_FALSE(Exists(Path("0000003.fac")));
  EXPECT_FALSE(Exists(Path("0000003.voc")));
  // Without a voice file the face file still goes.
  faces.DeleteAt(faces.IndexOf("0000004.fac"));
  EXPECT_FALSE(Exists(Path("0000004.fac")));
  EXPECT_EQ(faces.GetCount(), 0);
}

// Reading has a side effect: when the voice file is missing, the default voice is written to disk.
// 33 is 0x21, stored with its lowest byte first. The length 4 is given because the literal would
// otherwise end at its first zero byte.
TEST_F(FaceFiles, AFaceWithoutAVoiceGetsVoice33Written) {
  WriteFace("0000001.fac", RecordBytes(SampleRecord(0)));
  EXPECT_EQ(ReadFaceVoice("0000001.fac"), FACE_DEFAULT_VOICE);
  EXPECT_EQ(ReadFile(Path("0000001.voc")), std::string("\x21\0\0\0", 4));
  WriteFaceVoice("0000001.fac", 40);
  EXPECT_EQ(ReadFaceVoice("0000001.fac"), 40);
}

// A voice file shorter than four bytes counts as unreadable. A name without an extension gets the
// default voice as well, but no voice file is created for it.
TEST_F(FaceFiles, VoicesThatCannotBeReadAre33) {
  struct Case {
    const char* name;
    const char* voiceFile;  // written first when not null
    std::string voiceBytes;
  } cases[] = {
      {"", nullptr, ""},
      {"noextension", nullptr, ""},
      {"short.fac", "short.voc", std::string("\x05\0", 2)},
      {"empty.fac", "empty.voc", ""},
  };
  for (const Case& c : cases) {
    if (c.voiceFile) WriteFace(c.voiceFile, c.voiceBytes);
    EXPECT_EQ(ReadFaceVoice(c.name), FACE_DEFAULT_VOICE) << c.name;
  }
  EXPECT_FALSE(Exists(Path("noextension.voc")));
}

TEST_F(FaceFiles, AFaceLoadsOnlyFromAWholeRecord) {
  std::string bytes = RecordBytes(SampleRecord(4));
  WriteFace("75.fac", bytes.substr(0, 75));
  WriteFace("77.fac", bytes + "x");
  WriteFace("76.fac", bytes);
  MienwrightFace face;
  // The refused files come before the good one, so the part number still being 0 shows that no
  // part of them reached the face.
  EXPECT_FALSE(face.LoadFaceFile("75.fac"));
  EXPECT_FALSE(face.LoadFaceFile("77.fac"));
  EXPECT_FALSE(face.ReadFaceFile("missing.fac"));
  EXPECT_EQ(face.GetRecord().partNumbers[0], 0);  // unchanged by the refused files
  EXPECT_TRUE(face.LoadFaceFile("76.fac"));
  EXPECT_EQ(face.GetRecord().partNumbers[0], SampleRecord(4).partNumbers[0]);
  EXPECT_TRUE(face.IsValid());
}

// The folder name has a dot of its own. Only the extension of the file name may be exchanged;
// cutting the path at its first dot would put the voice outside the folder. This test does not use
// the fixture, so it sets the face folder itself.
TEST(FaceVoices, AFolderNamedLikeAFaceKeepsItsVoicesInside) {
  WriteProgramFile("old.faces/.keep", "");
  SetFaceFolder("old.faces");
  WriteProgramFile("old.faces/me.fac", RecordBytes(SampleRecord(0)));
  WriteFaceVoice("me.fac", 38);
  EXPECT_EQ(ReadFile(ProgramFolder() + "old.faces/me.voc"), std::string("\x26\0\0\0", 4));
  EXPECT_EQ(ReadFaceVoice("me.fac"), 38);
}

TEST_F(FaceFiles, WrittenFacesReadBackWhole) {
  FaceRecord record = SampleRecord(3);
  ASSERT_TRUE(WriteFaceRecordFile("0000000.fac", record));
  // Compares the raw file, so the written form is checked apart from the reader; a mistake made
  // alike in writing and reading would not cancel out here.
  EXPECT_EQ(ReadFile(Path("0000000.fac")), RecordBytes(record));
  EXPECT_TRUE(FaceExists("0000000.fac"));
  EXPECT_FALSE(FaceExists("0000009.fac"));
  FaceRecord back = {};
  ASSERT_TRUE(ReadFaceRecordFile("0000000.fac", &back));
  EXPECT_EQ(std::memcmp(&back, &record, sizeof(record)), 0);
}

}  // namespace
