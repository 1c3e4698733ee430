/*
 * Builds part lists from ini text held in memory and checks what MWResourceManager answers about
 * them. The resources must be added before an MWResourceManager is constructed, because the tests
 * read its lists straight afterwards. Lookups go through the global pApp, which the fixture points
 * at its own application, with its own resource manager, random generator and face folder. Two
 * further tests cover what reaches the disk and the global archive lists: the mienwright.ini copy
 * in the face folder, and the archive names and folder registered at start-up.
 */
#include "shell/mienwrightresource.h"

#include <gtest/gtest.h>

#include <string>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/face.h"
#include "tests/support/ini_application.h"
#include "tests/support/program_folder.h"

namespace {

using testsupport::ProgramFolder;
using testsupport::ReadFile;
using testsupport::WriteProgramFile;

using PartListApplication = testsupport::IniApplication;

class PartLists : public testing::Test {
 protected:
  void SetUp() override {
    previousApp = pApp;
    // pApp is process-wide, so the earlier value is kept and put back in TearDown; otherwise it
    // would point at a destroyed fixture member.
    pApp = &app;
    // The fixed seed makes the random draws the same on each run.
    app.poRandom = new Random(5);
    app.poResourceManager = new ResourceManager("part-list-tests");
    // The test's own name is part of the folder, so a mienwright.ini left by one test is not found
    // by another.
    folder = std::string("parts") + testing::UnitTest::GetInstance()->current_test_info()->name();
    WriteProgramFile(folder + "/.keep", "");
    SetFaceFolder(folder.c_str());
  }
  void TearDown() override {
    // Both objects are deleted while pApp still refers to app, and the pointers are cleared before
    // app itself is destroyed.
    delete app.poResourceManager;
    delete app.poRandom;
    app.poResourceManager = nullptr;
    app.poRandom = nullptr;
    pApp = previousApp;
  }
  // The number decides the role of the text: MW_PART_BASE and above for a part list, MW_COPIED_INI
  // for the file copied to disk.
  void AddIni(int32_t number, const std::string& text) {
    app.poResourceManager->AddResource(new Resource(RESOURCE_TYPE_INI, number, text.data(),
                                                    int32_t(text.size()), app.poResourceManager));
  }
  std::string CopyPath() { return ProgramFolder() + folder + "/mienwright.ini"; }

  PartListApplication app;
  VApplication* previousApp = nullptr;
  std::string folder;
};

// A torso line holds the part number, then the clothing keys that go with it, singly or as ranges.
// [HEAD] lacks key 3 and [Clothing] lacks key 6; the gap ends the head list, while clothing key 7
// can still be reached by a torso that names it.
constexpr const char* kParts =
    "[TORSO]\n"
    "1 = 1021000 2-4\n"
    "2 = 1121010 3 7\n"
    "3 = 1021020\t1-2 7 \n"
    "[Clothing]\n"
    "1=1022000\n2=1022010\n3=1022020\n4=1022030\n5=1022040\n7=1022060\n"
    "[HEAD]\n"
    "1=1023000\n2=1023010\n4=1023030\n"
    "[hair]\n"
    "1=1026000\n2=1026010\n3=1026020\n"
    "[MOUTH]\n"
    "1=1028000\n";

TEST_F(PartLists, ListsStopAtTheFirstMissingKey) {
  AddIni(MW_PART_BASE, kParts);
  MWResourceManager parts;
  EXPECT_TRUE(parts.HasParts());
  EXPECT_EQ(parts.GetPartListNumber(), MW_PART_BASE);
  // Key 3 is absent, so counting ends at 2 and 1023030 under key 4 is out of reach. Positions
  // start at 0, keys at 1: position 1 is key 2.
  EXPECT_EQ(parts.GetCount(FACE_HEAD, 0), 2);
  EXPECT_EQ(parts.GetPart(FACE_HEAD, 1, 0), 1023010);
  EXPECT_EQ(parts.GetPart(FACE_HEAD, 2, 0), -1);
  EXPECT_EQ(parts.GetCount(FACE_HAIR, 0), 3);  // section names ignore case
  EXPECT_EQ(parts.GetCount(FACE_NOSE, 0), 0);
  EXPECT_EQ(parts.GetPart(FACE_NOSE, 0, 0), -1);
  EXPECT_EQ(parts.FindPart(FACE_HAIR, 1026020, 0), 2);
  EXPECT_EQ(parts.FindPart(FACE_HAIR, 1026030, 0), -1);
  // A part index outside the known ones answers like an empty section instead of reading past the
  // lists.
  for (int32_t bad : {-1, 12, 99}) {
    EXPECT_EQ(parts.GetCount(bad, 0), 0);
    EXPECT_EQ(parts.GetPart(bad, 0, 0), -1);
    EXPECT_EQ(parts.FindPart(bad, 1023000, 0), -1);
  }
}

TEST_F(PartLists, TorsosNameTheirClothingByKeysAndRanges) {
  AddIni(MW_PART_BASE, kParts);
  MWResourceManager parts;
  // "2-4" gives keys 2, 3 and 4, hence 1022010 to 1022030. 1221000 and 1021000 both leave 21000
  // modulo 100000, so they share one line; 21030 matches no torso and gives an empty list.
  struct Case {
    int32_t torso;
    std::vector<int32_t> clothing;
  } cases[] = {
      {1021000, {1022010, 1022020, 1022030}},
      {1121010, {1022020, 1022060}},
      {1021020, {1022000, 1022010, 1022060}},  // a tab as the separator, a blank at the end
      {1221000, {1022010, 1022020, 1022030}},  // found modulo 100000
      {1021030, {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(parts.GetCount(FACE_CLOTHING, c.torso), int32_t(c.clothing.size())) << c.torso;
    for (size_t i = 0; i < c.clothing.size(); i++) {
      EXPECT_EQ(parts.GetPart(FACE_CLOTHING, int32_t(i), c.torso), c.clothing[i]) << c.torso;
    }
    EXPECT_EQ(parts.GetPart(FACE_CLOTHING, int32_t(c.clothing.size()), c.torso), -1);
  }
  EXPECT_EQ(parts.FindTorso(1021020), 2);
  EXPECT_EQ(parts.FindTorso(21020), 2);
  EXPECT_EQ(parts.FindTorso(1021021), -1);
  // The position counts within the torso's own clothing: 1121010 has keys 3 and 7, so 1022060 is
  // at 1, wherever it stands in [Clothing].
  EXPECT_EQ(parts.FindPart(FACE_CLOTHING, 1022060, 1121010), 1);
}

// Lists are not merged: only the one with the highest number counts, and the numbers need not be
// consecutive.
TEST_F(PartLists, TheHighestPartListWins) {
  AddIni(MW_PART_BASE + 2, "[HEAD]\n1=1023000\n");
  AddIni(MW_PART_BASE + 7, "[HEAD]\n1=1023070\n2=1023080\n");
  MWResourceManager parts;
  EXPECT_EQ(parts.GetPartListNumber(), MW_PART_BASE + 7);
  EXPECT_EQ(parts.GetCount(FACE_HEAD, 0), 2);
  EXPECT_EQ(parts.GetPart(FACE_HEAD, 0, 0), 1023070);
}

TEST_F(PartLists, NoPartListMeansNoParts) {
  MWResourceManager parts;
  EXPECT_FALSE(parts.HasParts());
  EXPECT_FALSE(parts.HasFaceParts());
  // An empty list yields 0, which is also a valid first position, so a caller has to check the
  // count before using it.
  EXPECT_EQ(parts.GetRandomPosition(FACE_HEAD, 0), 0);
  EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1021000), 0);
}

TEST_F(PartLists, RandomPositionsStayInsideTheList) {
  AddIni(MW_PART_BASE, kParts);
  MWResourceManager parts;
  bool seen[3] = {};
  // With three equally likely positions, 200 draws practically cannot miss one.
  for (int32_t i = 0; i < 200; i++) {
    int32_t position = parts.GetRandomPosition(FACE_HAIR, 0);
    ASSERT_GE(position, 0);
    ASSERT_LT(position, 3);
    seen[position] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(PartLists, AHostilePartListIsCapped) {
  std::string text = "[TORSO]\n1=1021000 1-2000000000\n2=1021010 ";
  text += std::string(300, '7');  // one long token, cut
  // Here are a negative range, a reversed one, a word and a range ending at the largest int32_t,
  // where a loop that counts up to and including the end would overflow. None of them names a
  // piece of clothing.
  text += "\n3=1021020 -5--1 9-3 x 2147483647-2147483647\n[CLOTHING]\n";
  // 1500 consecutive keys exceed what a list may hold, so both the plain list and the torso's huge
  // range have to stop at MW_MAX_PIECES.
  for (int32_t key = 1; key <= 1500; key++) text += std::to_string(key) + "=1022000\n";
  text += "[HEAD]\n";
  for (int32_t key = 1; key <= 1500; key++) text += std::to_string(key) + "=1023000\n";
  AddIni(MW_PART_BASE, text);
  MWResourceManager parts;
  EXPECT_EQ(parts.GetCount(FACE_HEAD, 0), MW_MAX_PIECES);
  EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1021000), MW_MAX_PIECES);
  EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1021010), 0);
  EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1021020), 0);
}

TEST_F(PartLists, TheCopyIsWrittenOnlyWhenItsSizeDiffers) {
  AddIni(MW_PART_BASE, kParts);
  AddIni(MW_COPIED_INI, "[Faces]\nParts=1020000\n");
  { MWResourceManager parts; }
  EXPECT_EQ(ReadFile(CopyPath()), "[Faces]\nParts=1020000\n");
  // This text is as long as the resource, 22 bytes, so it survives. Only the size is compared: an
  // edit of equal length is kept, and a changed resource of equal length would not reach the disk.
  WriteProgramFile(folder + "/mienwright.ini", "[Faces]\nParts=9999999\n");
  { MWResourceManager parts; }
  EXPECT_EQ(ReadFile(CopyPath()), "[Faces]\nParts=9999999\n");
  WriteProgramFile(folder + "/mienwright.ini", "short");
  { MWResourceManager parts; }
  EXPECT_EQ(ReadFile(CopyPath()), "[Faces]\nParts=1020000\n");
}

TEST_F(PartLists, StartUpTakesTheFolderFromTheSettingsAndRegistersTheArchives) {
  WriteProgramFile("Vararu.ini", "[Settings]\nMienwrightPath=My Faces\n");
  IniFile settings("Vararu.ini", "Settings");
  app.poIniFile = &settings;
  // The archive lists are global; clearing them first makes index 0 the first entry this start-up
  // adds.
  ClearArchiveNames();
  ClearArchiveFolders();
  LoadMienwrightArchives();
  // settings is a local object, so the application must let go of it before the test returns.
  app.poIniFile = nullptr;
  EXPECT_STREQ(GetFaceFolder(), "My Faces");
  EXPECT_STREQ(GetArchiveFolder(0), "My Faces");
  // Two runs of eleven names, each counting down: indexes 0 to 10 go from 1020010 to 1020000, 11
  // to 21 from 1000010 to 1000000. The index after them gives null.
  EXPECT_STREQ(GetArchiveName(0), "1020010.prf");
  EXPECT_STREQ(GetArchiveName(10), "1020000.prf");
  EXPECT_STREQ(GetArchiveName(11), "1000010.prf");
  EXPECT_STREQ(GetArchiveName(21), "1000000.prf");
  EXPECT_EQ(GetArchiveName(22), nullptr);
  ClearArchiveNames();
  ClearArchiveFolders();
  // Vararu.ini lies outside the test's own folder, so the path setting is taken out again for
  // whoever reads the file next.
  WriteProgramFile("Vararu.ini", "[Settings]\n");
}

}  // namespace
