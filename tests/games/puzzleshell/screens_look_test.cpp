// The shell's screens as a newcomer meets them, in the real program with the product's pictures,
// fonts and texts: every dialog and message box on the way is measured for texts cut off or over
// each other, touching buttons and a title off its centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/window_events.h"
#include "shell/aboutdialog.h"
#include "shell/gettingstarted.h"
#include "shell/logindialog.h"
#include "shell/messagebox.h"
#include "shell/mienwrightdialog.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "tests/games/puzzleshell/dialog_look.h"
#include "tests/games/puzzleshell/program_run.h"
#include "tests/support/program_folder.h"

namespace {

using namespace programtest;

class ScreensLookTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string dataHome = testsupport::ProgramFolder() + "look-home";
    // The player's own settings skip the intro; the program folder is the build's, only read.
    testsupport::WriteProgramFile("look-home/vararu/Vararu.ini",
                                  "[Settings]\r\nFullScreen=0\r\nSkipMovie=1\r\n");
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    SetUserFolder("");
    SetMessageBoxLoopResponder([this](gexMessageBox* box) {
      const std::string name = std::string("message box \"") + box->GetText(0)->GetText() + "\"";
      Look(name, *box);
      ExpectCentred(name, *box);
      std::string row;
      for (int32_t i = 0; i < 3; ++i)
        if (!box->GetButton(i)->IsHidden())
          row += std::string(row.empty() ? "" : " ") + box->GetButton(i)->GetLabelText();
      rows[box->GetText(0)->GetText()] = row;
      box->OnButton(answers.empty() ? 0 : answers.front());
      if (!answers.empty()) answers.pop_front();
    });
  }
  void TearDown() override {
    SetMessageBoxLoopResponder(nullptr);
    ::unsetenv("XDG_DATA_HOME");
    SetProgramFolder(testsupport::ProgramFolder());
    SetUserFolder(testsupport::ProgramFolder());
    if (::chdir(testsupport::ProgramFolder().c_str()) != 0) ADD_FAILURE() << "chdir back";
  }
  void Look(const std::string& screen, const gexPlane& dialog) {
    seen.push_back(screen);
    const std::string problems = looktest::LookProblems(dialog);
    if (!problems.empty()) ADD_FAILURE() << screen << ":\n" << problems;
  }

  // A message box's texts and its row of buttons stand in the middle of its panel.
  static void ExpectCentred(const std::string& name, gexMessageBox& box) {
    const int32_t middle = box.GetWidth() / 2;
    for (int32_t id : {0, 1}) {
      const gexText* text = box.GetText(id);
      EXPECT_LE(std::abs(text->GetX() + text->GetWidth() / 2 - middle), 2)
          << name << " text " << id;
    }
    int32_t left = box.GetWidth(), right = 0;
    for (int32_t i = 0; i < 3; ++i) {
      const gexButton* button = box.GetButton(i);
      if (button->IsHidden()) continue;
      left = std::min(left, button->GetX());
      right = std::max(right, button->GetX() + button->GetWidth());
    }
    EXPECT_LE(std::abs((left + right) / 2 - middle), 2) << name << " buttons";
  }

  // The buttons the next message boxes answer with, by their place in the row.
  std::deque<int32_t> answers;
  // Each box's buttons, by its title.
  std::map<std::string, std::string> rows;
  std::vector<std::string> seen;
};

TEST_F(ScreensLookTest, EveryDialogOnTheWayLooksRight) {
  const bool ran = RunProgram(std::string(VARARU_GAME_DIR) + "/", [this] {
    ShellDialogs* dialogs = static_cast<ShellDialogs*>(sharedDialogs);
    ASSERT_TRUE(RunFramesUntil([&] {
      return dialogs->GetLogin() && dialogs->GetLogin()->GetNewPlayerDialog() != nullptr;
    }));
    Look("new player", *dialogs->GetLogin()->GetNewPlayerDialog());
    Type(
        "Ren\xE9"
        "e");
    PressKey(kVkReturn);
    ASSERT_TRUE(RunFramesUntil([&] { return !dialogs->GetLogin()->GetNewPlayerDialog(); }));
    Look("sign in", *dialogs->GetLogin());
    PressKey(kVkReturn);
    ASSERT_TRUE(RunFramesUntil([&] { return !dialogs->IsLoginOpen(); }));

    for (int32_t game = 0; game < shell->GetNumberOfGames(); ++game) {
      SCOPED_TRACE(game);
      shell->StartGame(game, -1);
      ASSERT_TRUE(RunFramesUntil([&] {
        return shell->GetCurrentRoomNum() == game && gGettingStartedDialog &&
               gGettingStartedDialog->IsShown();
      }));
      Look("getting started " + std::to_string(game), *gGettingStartedDialog);
      gGettingStartedDialog->OnButton(1);
      ASSERT_TRUE(RunFramesUntil([&] { return room && !room->IsGameRoom(); }));
    }

    room->ShowAbout();
    Look("about", *room->GetAboutDialog());
    // Besides the logo: the version, and where the licences are.
    EXPECT_STREQ(room->GetAboutDialog()->GetText(AboutDialog::TEXT_VERSION)->GetText(),
                 "Version 1.0");
    EXPECT_NE(std::string(room->GetAboutDialog()->GetText(AboutDialog::TEXT_LICENCES)->GetText())
                  .find("licences"),
              std::string::npos);
    room->GetAboutDialog()->OnButton(0);
    RunFrames(2);

    dialogs->RunLogin(false, true, -1, -1, false);
    Look("sign in again", *dialogs->GetLogin());
    dialogs->GetLogin()->OnButton(LoginDialog::BUTTON_CANCEL);
    RunFrames(2);

    room->ShowFaceEditor("");
    ASSERT_NE(gFaceEditor, nullptr);
    Look("face editor", *gFaceEditor);
    gFaceEditor->OnButton(MienwrightDialog::BUTTON_SAVE);
    gFaceEditor->OnButton(MienwrightDialog::BUTTON_LOAD);
    ASSERT_NE(gFaceEditor->GetLoadDialog(), nullptr);
    Look("load face", *gFaceEditor->GetLoadDialog());
    gFaceEditor->GetLoadDialog()->OnButton(1);
    gFaceEditor->OnButton(MienwrightDialog::BUTTON_COLOUR + 3);
    gFaceEditor->OnButton(MienwrightDialog::BUTTON_SAVE);
    ASSERT_NE(gFaceEditor->GetVersionDialog(), nullptr);
    Look("face changed", *gFaceEditor->GetVersionDialog());
    gFaceEditor->GetVersionDialog()->OnButton(2);
    // The save question before a random face replaces the changed one: Cancel keeps it.
    answers = {2};
    gFaceEditor->OnButton(MienwrightDialog::BUTTON_RANDOM);
    answers = {1};
    gFaceEditor->OnButton(MienwrightDialog::BUTTON_DONE);
    RunFrames(2);

    // The question before quitting: No stays.
    answers = {1};
    shell->ConfirmQuit(false);
  });
  EXPECT_TRUE(ran);
  // The new player, two sign-ins, sixteen games, the about box, the face editor with its two
  // dialogs, and four message boxes (saved, two save questions, quit).
  EXPECT_EQ(seen.size(), 27u);
  EXPECT_EQ(rows["Save Face"], "Yes No Cancel");
  EXPECT_EQ(rows["Quit"], "Yes No");
}

}  // namespace
