/*
 * Runs the application object through its settings, Init and Shutdown, using a small test
 * application in place of the real program. The settings tests attach an ini file, call
 * OpenSettings and compare the public switches. The lifetime test plants counting objects in the
 * application's resource managers, so that the deletions done by Shutdown can be seen from
 * outside.
 */
#include "gexlib/platform/application.h"

#include <gtest/gtest.h>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/list.h"
#include "gexlib/platform/random.h"
#include "tests/support/ini_application.h"
#include "tests/support/program_folder.h"

namespace {

using BareApplication = testsupport::IniApplication;

class Counted : public Object {
 public:
  explicit Counted(int* deletions) : deletions(deletions) {}
  // The counter belongs to the caller and must outlive the object, since it is written during
  // destruction.
  ~Counted() override { ++*deletions; }
  int* deletions;
};

}  // namespace

TEST(ApplicationTest, SettingsSwitchesHaveTheirDefaultsWithoutAFile) {
  BareApplication app;
  app.poIniFile =
      app.CreateIniFile((testsupport::ProgramFolder() + "none.ini").c_str(), "Settings");
  app.OpenSettings();
  EXPECT_FALSE(app.lookInPrfsOnly);
  EXPECT_TRUE(app.listPrfsFound);
  EXPECT_FALSE(app.listResources);
  EXPECT_FALSE(app.showDirtyRects);
  EXPECT_FALSE(app.showColoredAlpha);
  // These tests never call Shutdown, so they delete the ini file themselves.
  delete app.poIniFile;
}

TEST(ApplicationTest, SettingsSwitchesAreReadFromTheSettingsSection) {
  std::string path = testsupport::WriteProgramFile(
      "switches.ini",
      "[Settings]\r\nLookInPrfsOnly=1\r\nListPrfsFound=0\r\nListResources=1\r\nShowDirtyRects=2\r\n"
      "ShowColoredAlpha=1\r\n");
  BareApplication app;
  app.poIniFile = app.CreateIniFile(path.c_str(), "Settings");
  app.OpenSettings();
  EXPECT_TRUE(app.lookInPrfsOnly);
  EXPECT_FALSE(app.listPrfsFound);
  EXPECT_TRUE(app.listResources);
  // The file holds 2 here, so any reading that accepts only 1 as true would fail.
  EXPECT_TRUE(app.showDirtyRects);
  EXPECT_TRUE(app.showColoredAlpha);
  delete app.poIniFile;
}

TEST(ApplicationTest, InitMakesTheGeneratorAndShutdownDeletesWhatItOwns) {
  BareApplication app;
  app.Init();
  ASSERT_NE(app.poResourceManagers, nullptr);
  ASSERT_NE(app.poRandom, nullptr);
  // The calendar-time seed has been replaced by draws below 1,000,000,000.
  EXPECT_LT(app.poRandom->GetSeed(), 1000000000u);
  int deletions = 0;
  app.poResourceManagers->Add(new Counted(&deletions))->Add(new Counted(&deletions));
  app.Shutdown();
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(app.poResourceManagers, nullptr);
  EXPECT_EQ(app.poRandom, nullptr);
  // The managers are already null at this point; the test passes if the call simply returns.
  app.OpenArchives();
}
