// Quitting with each of the product's dialogs open: the shell deletes its room and the room its
// planes, and the product's dialog slots, a static, go later at exit. A slot still pointing at its
// deleted dialog then ends it a second time, which the address sanitizer reports here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "gexlib/platform/path.h"
#include "shell/logindialog.h"
#include "shell/mienwrightdialog.h"
#include "shell/player.h"
#include "shell/setupwizard.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::RoomTest;

class OnePage : public WizardPages {
 public:
  int32_t GetNumPages() override { return 1; }
};

TEST_F(RoomTest, QuittingWithEachShellDialogOpenLeavesNoSlotPointingAtIt) {
  std::error_code error;
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n)
    std::filesystem::remove(ResolvePath(PlayerFileName(n)), error);
  OnePage pages;
  struct Case {
    const char* name;
    std::function<void(ShellDialogs&)> open;
  } cases[] = {
      {"sign-in", [](ShellDialogs& d) { d.RunLogin(false, true, -1, -1, false); }},
      // With no players the sign-in opens the new-player dialog over itself.
      {"new player",
       [](ShellDialogs& d) {
         d.RunLogin(true, true, -1, -1, false);
         ASSERT_NE(d.GetLogin()->GetNewPlayerDialog(), nullptr);
       }},
      {"setup wizard",
       [&pages](ShellDialogs& d) {
         gWizardPages = &pages;
         d.RunSetupWizard(shell->GetSignedInPlayer());
         ASSERT_NE(d.GetWizard(), nullptr);
       }},
      {"face editor",
       [](ShellDialogs& d) {
         d.RunFaceEditor(nullptr);
         ASSERT_NE(gFaceEditor, nullptr);
       }},
      {"sign-in under the face editor",
       [](ShellDialogs& d) {
         d.RunLogin(false, true, -1, -1, false);
         d.RunFaceEditor(nullptr);
       }},
  };
  SharedDialogs* recorded = sharedDialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto product = std::make_unique<ShellDialogs>();
    sharedDialogs = product.get();
    Enter(shellUnderTest.GetMainScreenRoom());
    c.open(*product);
    shellUnderTest.SwitchRoom(-1);
    EXPECT_EQ(product->GetLogin(), nullptr);
    EXPECT_EQ(product->GetWizard(), nullptr);
    EXPECT_EQ(gFaceEditor, nullptr);
    product.reset();
    gWizardPages = nullptr;
    sharedDialogs = recorded;
  }
}

}  // namespace
