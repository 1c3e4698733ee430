/*
 * Drives the message box, the legend, the game choice and the getting-started dialog through their
 * buttons, keys and menu commands, then reads back what they show and store. Most tests seat a
 * player and enter a room first, since the dialogs are reached through the current room. Show on a
 * message box runs a loop of its own and returns with the answer, so those tests act from a
 * responder called on the loop's turns. The other dialogs are driven step by step from the test
 * itself. Global hooks that are pointed at a test's local objects must be reset before those
 * objects go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/timer.h"
#include "shell/gameselect.h"
#include "shell/gettingstarted.h"
#include "shell/legenddialog.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::FakeGameRoom;
using roomtest::Log;
using roomtest::RoomTest;

// The buttons a style shows, the answer each gives, and the answer of each key.
struct BoxCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  uint32_t style;
  // Holds one flag for each of the three buttons, shown or not.
  std::vector<bool> shown;
  // Holds entries for the shown buttons only. It may be shorter than the list above, because the
  // hidden buttons come last.
  std::vector<int32_t> answers;
  char key;
  int32_t keyAnswer;
};

class MessageBoxTest : public RoomTest, public ::testing::WithParamInterface<BoxCase> {
 protected:
  // The responder captures the test's locals by reference. Clearing it here also covers a test
  // that an ASSERT ends early.
  void TearDown() override { SetMessageBoxLoopResponder(nullptr); }
};

TEST_P(MessageBoxTest, StyleChoosesButtonsAnswersAndKeys) {
  const BoxCase& c = GetParam();
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(0);
  gexMessageBox* box = room->CreateMessageBox();
  int32_t turns = 0;
  SetMessageBoxLoopResponder([&](gexMessageBox* shown) {
    // A failing ASSERT leaves this lambda only; the box's loop goes on.
    ASSERT_EQ(shown, box);
    // The first turns only wait: the loop keeps going until a button answers.
    if (++turns == 3) {
      VWindow* canvas = shellUnderTest.pMainPlane->GetCanvas();
      // A typed character, as the window sends it.
      PostKeyEvent(canvas, c.key, false, false);
    }
    // A way out should the key go unanswered: button 2 is pressed from the eleventh turn on, and
    // the turn count checked below then fails.
    if (turns > 10) shown->OnButton(2);
  });
  int32_t answer = box->Show("Caption", "Question?", c.style, -1);
  EXPECT_EQ(answer, c.keyAnswer);
  // The key posted in the third turn must be answered within that turn, before the responder is
  // called again.
  EXPECT_EQ(turns, 3);
  for (int32_t i = 0; i < 3; ++i) {
    gexButton* button = box->GetButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(!button->IsHidden(), c.shown[size_t(i)]) << "button " << i;
    // Hidden buttons have no entry in the list of answers, so indexing it for them would run past
    // its end.
    if (c.shown[size_t(i)]) {
      EXPECT_EQ(box->GetButtonAnswer(i), c.answers[size_t(i)]);
    }
  }
  // Show hides the box but does not destroy it, which is why its buttons could still be read
  // above. Destroying it is the caller's task and also ends its hold as the modal plane.
  EXPECT_FALSE(box->IsShown());
  EXPECT_TRUE(room->DestroyMessageBox(box));
  EXPECT_EQ(shellUnderTest.GetModalPlane(), nullptr);
}

// Keys 13 and 27 are Enter and Escape. Escape means Cancel in an OK and Cancel box but No in a Yes
// and No box. The letters are tried as a small 'y' and a capital 'N', so either case has to work.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxTest,
    ::testing::Values(
        BoxCase{"ok_enter", 0, {true, false, false}, {kIdOk}, 13, kIdOk},
        BoxCase{"ok_blank", 0, {true, false, false}, {kIdOk}, ' ', kIdOk},
        BoxCase{"ok_cancel_escape", 1, {true, true, false}, {kIdOk, kIdCancel}, 27, kIdCancel},
        // Only the OK-and-Cancel bit counts once 8 and 4 are clear.
        BoxCase{"three_is_ok_cancel", 3, {true, true, false}, {kIdOk, kIdCancel}, 13, kIdOk},
        BoxCase{"yes_no_y", 4, {true, true, false}, {kIdYes, kIdNo}, 'y', kIdYes},
        BoxCase{"yes_no_escape", 4, {true, true, false}, {kIdYes, kIdNo}, 27, kIdNo},
        BoxCase{"yes_no_n", 4, {true, true, false}, {kIdYes, kIdNo}, 'N', kIdNo},
        BoxCase{"yes_no_cancel", 8, {true, true, true}, {kIdYes, kIdNo, kIdCancel}, 'y', kIdYes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, ThreeButtonBoxGivesEscapeToNoAndCancel) {
  Enter(SHELL_MAIN_SCREEN_ROOM);
  gexMessageBox* box = room->CreateMessageBox();
  // Prepare sets up the buttons and makes the box modal without running its loop, so nothing waits
  // for an answer here.
  box->Prepare("Caption", "Question?", 8, -1);
  EXPECT_EQ(box->GetButton(1)->GetHotKey(), 27);
  EXPECT_EQ(box->GetButton(2)->GetHotKey(), 27);
  EXPECT_EQ(shellUnderTest.GetModalPlane(), box);
  room->DestroyMessageBox(box);
}

// A box waiting for its answer rests between its turns as the run loop rests between frames: over
// a second it turns about once a tick (60 times), not as often as the processor allows.
TEST_F(RoomTest, AMessageBoxWaitsForTheNextFrameBetweenItsTurns) {
  Timer timer;
  app.poTimer = &timer;
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(0);
  gexMessageBox* box = room->CreateMessageBox();
  const uint32_t start = timer.GetMilliseconds();
  int32_t turns = 0;
  SetMessageBoxLoopResponder([&](gexMessageBox* shown) {
    ++turns;
    // The first turn after 1000 ms presses a button, which ends the loop and lets Show return.
    if (timer.GetMilliseconds() - start >= 1000) shown->OnButton(0);
  });
  box->Show("Caption", "Are you sure?", 4, -1);
  SetMessageBoxLoopResponder(nullptr);
  // The timer is a local object, so the application must not keep its address beyond this test.
  app.poTimer = nullptr;
  // The wide bounds around 60 allow for a slow machine, yet a loop that never rests would go far
  // beyond 75.
  EXPECT_GE(turns, 30);
  EXPECT_LE(turns, 75) << "turns of the box's loop in one second";
  room->DestroyMessageBox(box);
}

// The legend pages through the game's pictures.
class LegendTest : public RoomTest {
 protected:
  // The picture list ends with a 0 and must be in place before the legend is shown. The game index
  // 1 matches the room entered. The result is null when the legend has closed at once.
  LegendDialog* Open(std::vector<int32_t> pictures) {
    shellUnderTest.SeatHuman(0, "Ann");
    shellUnderTest.games[1]->legend = std::move(pictures);
    Enter(1);
    room->ShowLegend();
    return room->GetLegendDialog();
  }
  // Reads the number from the view itself, so the checks cover the picture on display and not just
  // the dialog's index.
  int32_t ShownPicture(LegendDialog* legend) {
    return legend->GetView(LegendDialog::VIEW_PICTURE)->GetView();
  }
};

TEST_F(LegendTest, NoPictureClosesAtOnce) {
  // The list holds nothing but its closing 0.
  EXPECT_EQ(Open({0}), nullptr);
}

TEST_F(LegendTest, OnePictureHasNoArrows) {
  LegendDialog* legend = Open({3700001, 0});
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->IsShown());
  EXPECT_TRUE(legend->GetButton(LegendDialog::BUTTON_PREVIOUS)->IsHidden());
  EXPECT_TRUE(legend->GetButton(LegendDialog::BUTTON_NEXT)->IsHidden());
  EXPECT_EQ(ShownPicture(legend), 3700001);
}

TEST_F(LegendTest, ThreePicturesPageWithinTheirEnds) {
  LegendDialog* legend = Open({3700001, 3700002, 3700003, 0});
  ASSERT_NE(legend, nullptr);
  gexButton* previous = legend->GetButton(LegendDialog::BUTTON_PREVIOUS);
  gexButton* next = legend->GetButton(LegendDialog::BUTTON_NEXT);
  EXPECT_FALSE(previous->IsEnabled());
  EXPECT_TRUE(next->IsEnabled());
  struct Step {
    int32_t button;
    int32_t index;
    bool previousEnabled;
    bool nextEnabled;
  };
  // The repeated presses at both ends go straight to OnButton, past the disabled state of the
  // button. The dialog itself has to keep the index within 0 to 2.
  const Step steps[] = {{LegendDialog::BUTTON_NEXT, 1, true, true},
                        {LegendDialog::BUTTON_NEXT, 2, true, false},
                        {LegendDialog::BUTTON_NEXT, 2, true, false},
                        {LegendDialog::BUTTON_PREVIOUS, 1, true, true},
                        {LegendDialog::BUTTON_PREVIOUS, 0, false, true},
                        {LegendDialog::BUTTON_PREVIOUS, 0, false, true}};
  for (const Step& step : steps) {
    legend->OnButton(step.button);
    EXPECT_EQ(legend->GetShownIndex(), step.index);
    EXPECT_EQ(previous->IsEnabled(), step.previousEnabled);
    EXPECT_EQ(next->IsEnabled(), step.nextEnabled);
    // The three pictures are numbered in a row, so index 2 must show 3700003.
    EXPECT_EQ(ShownPicture(legend), 3700001 + step.index);
  }
  legend->OnButton(LegendDialog::BUTTON_DONE);
  EXPECT_EQ(room->GetLegendDialog(), nullptr);
  // The room drops its pointer at once, while the dialog is merely marked as disposed and can
  // still be asked.
  EXPECT_TRUE(legend->IsDisposed());
}

TEST_F(RoomTest, GameSelectStartsWithTheFirstChoiceAndReportsTheChecked) {
  Enter(SHELL_MAIN_SCREEN_ROOM);
  auto* dialog = new GameSelectDialog();
  dialog->CreateThreeChoices("Which?", "One", "Two", "Three");
  EXPECT_EQ(dialog->GetChoice(), 1);
  // The choices are numbered from 1, which leaves -1 free to mean that none is checked.
  dialog->GetRadioButtonGroup(GameSelectDialog::CHOICE_GROUP)->SelectId(2);
  EXPECT_EQ(dialog->GetChoice(), 2);
  EXPECT_EQ(dialog->GetButton(GameSelectDialog::BUTTON_OK)->GetHotKey(), 13);
  EXPECT_EQ(dialog->GetButton(GameSelectDialog::BUTTON_CANCEL)->GetHotKey(), 27);
  dialog->GetRadioButtonGroup(GameSelectDialog::CHOICE_GROUP)->UncheckAll();
  EXPECT_EQ(dialog->GetChoice(), -1);
  dialog->OnButton(GameSelectDialog::BUTTON_CANCEL);
  EXPECT_TRUE(dialog->IsDisposed());

  auto* two = new GameSelectDialog();
  two->CreateTwoChoices("Which?", "One", "Two");
  // With two choices the third button is not created at all, rather than hidden.
  EXPECT_EQ(two->GetRadioButton(3, GameSelectDialog::CHOICE_GROUP), nullptr);
  EXPECT_EQ(two->GetRadioButton(2, GameSelectDialog::CHOICE_GROUP)->GetY(), 83);
  two->Dispose();
}

TEST_F(RoomTest, GettingStartedFromTheMenuHasNoLeaveAndStoresTheChoice) {
  shellUnderTest.SeatHuman(0, "Ann");
  FakeGameRoom* game = Enter<FakeGameRoom>(2);
  ASSERT_NE(game, nullptr);
  // The setting is kept per game, and index 2 is the game of the room entered above.
  shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[2] = 1;
  game->OnMenuCommand(CMD_GETTINGSTARTED, MENU_HELP_GAME);
  GettingStartedDialog* dialog = game->GetGettingStartedDialog();
  ASSERT_NE(dialog, nullptr);
  // Leave is missing altogether here, while the tutorial button below exists but is hidden.
  EXPECT_EQ(dialog->GetButton(1), nullptr);
  // Play alone stands in the middle of the 440-pixel panel.
  EXPECT_EQ(dialog->GetButton(0)->GetX(), 174);
  EXPECT_TRUE(dialog->GetButton(2)->IsHidden()) << "no game here has a tutorial";
  gexCheckBox* always = dialog->GetCheckBox(GettingStartedDialog::CHECK_ALWAYS);
  ASSERT_NE(always, nullptr);
  EXPECT_TRUE(always->IsChecked());
  always->Uncheck();
  // Cleared so that the log shows just what the button press causes: unchecking the box is stored,
  // and the player saved, when Play is pressed.
  log.clear();
  dialog->OnButton(0);
  EXPECT_EQ(shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[2], 0);
  EXPECT_EQ(log, (Log{"save player Ann"}));
  EXPECT_EQ(game->GetGettingStartedDialog(), nullptr);
  // Not forced, it now stays away for this game.
  EXPECT_FALSE(game->ShowGettingStarted(false, true));
}

// Its players and settings buttons open the pages of the product's settings dialog, on top of it.
TEST_F(RoomTest, GettingStartedOpensThePagesOfTheSettingsDialog) {
  shellUnderTest.SeatHuman(0, "Ann");
  FakeGameRoom* game = Enter<FakeGameRoom>(2);
  ASSERT_NE(game, nullptr);
  ShellDialogs productDialogs;
  SharedDialogs* previous = sharedDialogs;
  // The settings pages need a real dialog behind them, so the product's own set stands in for the
  // fixture's. It is a local object, and the old pointer must be back before the test returns.
  sharedDialogs = &productDialogs;
  struct Case {
    int32_t button;
    int32_t tab;
  };
  for (const Case& c : {Case{3, SettingsDialog::TAB_PLAYERS}, Case{4, SettingsDialog::TAB_GAME}}) {
    SCOPED_TRACE(c.button);
    game->OnMenuCommand(CMD_GETTINGSTARTED, MENU_HELP_GAME);
    GettingStartedDialog* dialog = game->GetGettingStartedDialog();
    ASSERT_NE(dialog, nullptr);
    // OnButton is called directly and would not show that the player could not press a disabled
    // button.
    ASSERT_TRUE(dialog->GetButton(c.button)->IsEnabled());
    dialog->OnButton(c.button);
    SettingsDialog* settings = productDialogs.GetSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->GetTab(c.tab, SettingsDialog::TAB_GROUP)->IsChecked());
    // The dialog hides while the settings are open and returns when they are cancelled; it is not
    // created anew.
    EXPECT_FALSE(dialog->IsShown());
    settings->OnButton(SettingsDialog::BUTTON_CANCEL);
    EXPECT_EQ(productDialogs.GetSettings(), nullptr);
    EXPECT_TRUE(dialog->IsShown());
    game->CloseGettingStarted();
    // The dialog is closed and a shell cycle run before the next case opens another one.
    shellUnderTest.Cycle();
  }
  sharedDialogs = previous;
}

TEST_F(RoomTest, GettingStartedAtAGameStartOffersLeave) {
  shellUnderTest.SeatHuman(0, "Ann");
  FakeGameRoom* game = Enter<FakeGameRoom>(0);
  ASSERT_NE(game, nullptr);
  shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[0] = 1;
  ASSERT_TRUE(game->ShowGettingStarted(false, true));
  GettingStartedDialog* dialog = game->GetGettingStartedDialog();
  ASSERT_NE(dialog->GetButton(1), nullptr);
  // Play and Leave: one centred row, apart by a gap.
  EXPECT_EQ(dialog->GetButton(0)->GetX(), 123);
  EXPECT_EQ(dialog->GetButton(1)->GetX(), 225);
  log.clear();
  dialog->OnButton(3);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(log, (Log{"settings 4"}));
  // The fixture only logs the request for the settings and opens nothing, so the test reports
  // their closing itself.
  game->CloseSettingsDialog(1);
  EXPECT_TRUE(dialog->IsShown()) << "closing the settings brings it back";
  dialog->OnButton(1);
  // Leave names the next room; no cycle runs here, so the switch itself is not made.
  EXPECT_EQ(shellUnderTest.GetNextRoomNum(), SHELL_MAIN_SCREEN_ROOM);
}

TEST_F(RoomTest, BulletItemsFollowEachOther) {
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(0);
  auto* dialog = new GettingStartedDialog(false);
  // Among the dialog's own controls, which must not stand in for the game's first item.
  dialog->CreateControls();
  dialog->AddBulletItem("First", 0, 2);
  dialog->AddBulletItem("Second", 1, 3);
  EXPECT_EQ(dialog->GetText(0)->GetY(), 63);
  EXPECT_EQ(dialog->GetText(0)->GetHeight(), 32);
  // The second item starts 2 pixels above the lower edge of the first, at 93. The last argument
  // sets the height at 16 pixels a unit: 2 gives 32 and 3 gives 48.
  EXPECT_EQ(dialog->GetText(1)->GetY(), 63 + 32 - 2);
  EXPECT_EQ(dialog->GetText(1)->GetHeight(), 48);
  dialog->Dispose();
}

// A headless run: the main screen, a game chosen from the Games menu, and back.
TEST_F(RoomTest, GamesMenuEntersAGameAndMainScreenLeavesIt) {
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(SHELL_MAIN_SCREEN_ROOM);
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->IsGameRoom());
  room->OnMenuCommand(3300001, MENU_GAMES_SCREEN);
  EXPECT_EQ(shellUnderTest.GetCurrentRoomNum(), SHELL_MAIN_SCREEN_ROOM) << "switches between ticks";
  // The menu command only asks for the room; this cycle makes the switch and changes what room
  // points to.
  shellUnderTest.Cycle();
  EXPECT_EQ(shellUnderTest.GetCurrentRoomNum(), 1);
  auto* game = dynamic_cast<FakeGameRoom*>(room);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetPicture(), 2300099);

  // Leaving a game asks the player first, so the answer has to be waiting before the command is
  // sent.
  boxes.answers = {kIdYes};
  game->OnMenuCommand(CMD_MAINSCREEN, MENU_GAMES_GAME);
  shellUnderTest.Cycle();
  EXPECT_EQ(shellUnderTest.GetCurrentRoomNum(), SHELL_MAIN_SCREEN_ROOM);
  // The global room is read again after the switch, since game points to the room that was left.
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->IsGameRoom());
  // The seated player must survive both room changes.
  EXPECT_EQ(shellUnderTest.SeatNames()[0], "Ann");
}

}  // namespace
