// The setup wizard: never opened without pages, and stepping through the pages a shell supplies.
#include "shell/setupwizard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/platform/path.h"
#include "shell/logindialog.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::RoomTest;

// Runs the real shell dialogs to check when the setup wizard opens and how its buttons walk the
// pages. The stub pages log each page shown and each player applied, and the fixture puts the real
// dialogs in place of the shared ones. A test must set gWizardPages before it makes a player,
// because the wizard is expected to open during that step.
class CountingPages : public WizardPages {
 public:
  explicit CountingPages(int32_t pages) : pages(pages) {}
  int32_t GetNumPages() override { return pages; }
  void ShowPage(SetupWizardDialog*, int32_t page, int32_t) override { shown.push_back(page); }
  void ApplyPages(SetupWizardDialog*, int32_t, Player* player) override {
    applied.push_back(player ? player->GetGameSettings()->name : "(none)");
  }
  int32_t pages;
  std::vector<int32_t> shown;
  std::vector<std::string> applied;
};

class SetupWizardTest : public RoomTest {
 protected:
  SetupWizardTest() {
    previous = sharedDialogs;
    sharedDialogs = &real;
    std::error_code error;
    // The error_code overload reports failure without throwing, so an empty slot does not stop the
    // loop.
    for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n)
      std::filesystem::remove(ResolvePath(PlayerFileName(n)), error);
    Enter(shellUnderTest.GetMainScreenRoom());
  }
  ~SetupWizardTest() override {
    real.CloseLogin();
    real.CloseSetupWizard();
    // The pages object is a local of the test body and is already gone here, so the global must
    // not keep pointing at it.
    gWizardPages = nullptr;
    sharedDialogs = previous;
  }
  // Makes a new player through the sign-in's new-player dialog.
  void MakeNewPlayer(const char* name) {
    room->ShowLoginDialog(true, true, -1, -1, false);
    LoginDialog* login = real.GetLogin();
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->GetNewPlayerDialog(), nullptr);
    login->GetNewPlayerDialog()->SetEditBoxText(0, name);
    login->GetNewPlayerDialog()->OnButton(0);
  }
  ShellDialogs real;
  SharedDialogs* previous = nullptr;
};

TEST_F(SetupWizardTest, WithoutPagesANewPlayerGetsNoWizard) {
  MakeNewPlayer("Ann");
  EXPECT_EQ(real.GetWizard(), nullptr);
  EXPECT_EQ(real.RunSetupWizard(nullptr), 0);
  EXPECT_EQ(real.GetWizard(), nullptr);
}

TEST_F(SetupWizardTest, WithPagesANewPlayerStepsThroughThemAndDoneAppliesThem) {
  CountingPages pages(3);
  gWizardPages = &pages;
  MakeNewPlayer("Ann");
  SetupWizardDialog* wizard = real.GetWizard();
  ASSERT_NE(wizard, nullptr);
  gexButton* back = wizard->GetButton(SetupWizardDialog::BUTTON_BACK);
  gexButton* next = wizard->GetButton(SetupWizardDialog::BUTTON_NEXT);
  EXPECT_FALSE(back->IsEnabled());
  wizard->OnButton(SetupWizardDialog::BUTTON_NEXT);
  wizard->OnButton(SetupWizardDialog::BUTTON_NEXT);
  // Pages count from 0, so with three pages index 2 is the last and Next has nowhere to go.
  EXPECT_EQ(wizard->GetPage(), 2);
  EXPECT_FALSE(next->IsEnabled());
  EXPECT_TRUE(back->IsEnabled());
  wizard->OnButton(SetupWizardDialog::BUTTON_BACK);
  wizard->OnButton(SetupWizardDialog::BUTTON_BACK);
  EXPECT_FALSE(back->IsEnabled());
  EXPECT_TRUE(next->IsEnabled());
  // Opening shows 0, two Next presses add 1 and 2, and two Back presses add 1 and 0.
  EXPECT_EQ(pages.shown, (std::vector<int32_t>{0, 1, 2, 1, 0}));
  wizard->OnButton(SetupWizardDialog::BUTTON_DONE);
  EXPECT_EQ(pages.applied, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(real.GetWizard(), nullptr);
}

}  // namespace
