// The maze screen on the engine without a room: a main plane, and on request the program's
// pictures and fonts, so that views keep only the cels their pictures have.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "games/maze/gorlandisplay.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/resman.h"
#include "tests/games/maze/maze_fixture.h"
#include "tests/support/product_archives.h"

class GorlanScreenTest : public testing::Test {
 protected:
  // Override to return true for real pictures and fonts. SetUp asks once, before the shell is
  // created.
  virtual bool UsesProgramData() const { return false; }

  void SetUp() override {
    previousApp_ = pApp;
    pApp = &app_;
    if (UsesProgramData()) {
      archives_ = std::make_unique<testsupport::ProductArchives>(app_);
    } else {
      // Allocated by hand and owned by this fixture, so TearDown has to delete it; with archives
      // loaded that branch is not taken.
      app_.poResourceManager = new ResourceManager(nullptr);
    }
    shell_ = std::make_unique<gexShell>(800, 600);
    shell_->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    shell_->pMainPlane->Show();
  }

  void TearDown() override {
    display_.reset();
    shell_->pMainPlane->Clear();
    shell_.reset();
    // archives_ itself tells which way SetUp went. The display, main plane contents and shell are
    // already gone by now, so the resources outlive them.
    if (archives_) {
      archives_.reset();
    } else {
      delete app_.poResourceManager;
      app_.poResourceManager = nullptr;
    }
    pApp = previousApp_;
  }

  // Call after SetUp. Building again destroys the previous display, and references to it end
  // there.
  GorlanDisplay& Build(GorlanState& state) {
    display_ = std::make_unique<GorlanDisplay>(state);
    display_->CreateViews();
    return *display_;
  }
  GorlanDisplay& Build(WalledMaze& maze) { return Build(maze.state); }

  NullApplication app_;
  VApplication* previousApp_ = nullptr;
  std::unique_ptr<testsupport::ProductArchives> archives_;
  std::unique_ptr<gexShell> shell_;
  std::unique_ptr<GorlanDisplay> display_;
};
