// The data build's program folder with some of its archives, for the tests that read what the
// build made through the games' own readers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "tests/shell/shell_fixture.h"

namespace datatest {

class BuiltArchivesTest : public testing::Test {
 protected:
  explicit BuiltArchivesTest(std::initializer_list<const char*> archives) : archives_(archives) {}
  void SetUp() override {
    previousFolder_ = GetProgramFolder();
    SetProgramFolder(VARARU_GAME_DIR "/");
    AddArchiveFolder(VARARU_GAME_DIR "/");
    for (const char* archive : archives_) AddArchiveName(archive);
    app.poResourceManager = new ResourceManager();
  }
  void TearDown() override {
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    ClearArchiveNames();
    ClearArchiveFolders();
    SetProgramFolder(previousFolder_);
  }

  shelltest::TestApplication app;

 private:
  std::vector<const char*> archives_;
  std::string previousFolder_;
};

}  // namespace datatest
