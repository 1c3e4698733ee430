// The settings dialog driven through the engine with pointer and key events: seats filled through
// the real sign-in, cleared, paged and given faces, OK and Cancel, the game page's options and the
// roll-over help.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/gexgroupbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/messagebox.h"
#include "shell/mienwrightdialog.h"
#include "shell/seatdialogs.h"
#include "shell/seatface.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/program_folder.h"

namespace settingstest {
namespace {

TEST(SettingsOptionIdsTest, ConvertBothWays) {
  struct Case {
    int32_t option, index, id;
  };
  const Case cases[] = {{0, -1, 50},  {0, 0, 52},   {10, -1, 1050}, {10, 1, 1053},
                        {3, 97, 449}, {7, -1, 750}, {7, 5, 757},    {99, 0, 9952}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(OptionControlId(c.option, c.index), c.id);
    if (c.index == -1) {
      EXPECT_EQ(OptionOfControlId(c.id), c.option);
    } else {
      EXPECT_EQ(OptionOfRadioId(c.id), c.option);
      EXPECT_EQ(RadioIndexOfId(c.id), c.index);
    }
  }
  EXPECT_EQ(OptionRadioGroupId(10), 1051);
  // Every button a group may hold reads back as its own option and index.
  for (int32_t i = 0; i < SETTINGS_MAX_RADIO_BUTTONS; ++i) {
    EXPECT_EQ(OptionOfRadioId(OptionControlId(4, i)), 4) << i;
    EXPECT_EQ(RadioIndexOfId(OptionControlId(4, i)), i) << i;
  }
}

// Two players added through the sign-in, one cleared again, then Cancel: the shell's seats are as
// they were, although the chosen players' files were written when they were chosen.
TEST_F(SettingsTest, AddingAndClearingThenCancelLeavesTheSeats) {
  SettingsDialog* dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->GetPlayersTab()->IsChecked());
  ASSERT_EQ(dialog->GetNumPageSeats(), 4);
  EXPECT_FALSE(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL)->IsEnabled());
  EXPECT_EQ(dialog->GetButton(SettingsDialog::FIRST_CLEAR), nullptr);

  SignInto(dialog, 1, "Bob");
  // At the game's minimum of one, only now may a seat be cleared, and never seat 0.
  EXPECT_EQ(dialog->GetButton(SettingsDialog::FIRST_CLEAR), nullptr);
  EXPECT_NE(dialog->GetButton(SettingsDialog::FIRST_CLEAR + 1), nullptr);
  EXPECT_STREQ(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + 1)->GetLabelText(),
               "Replace");
  EXPECT_STREQ(dialog->GetText(1)->GetText(), "Bob");
  SignInto(dialog, 2, "Cleo");
  EXPECT_EQ(CopyNames(dialog), (std::vector<std::string>{"Ann", "Bob", "Cleo", "-", "-", "-"}));

  Click(dialog->GetButton(SettingsDialog::FIRST_CLEAR + 1));
  // The later seat moves forward; the freed seat offers Add again.
  EXPECT_EQ(CopyNames(dialog), (std::vector<std::string>{"Ann", "Cleo", "-", "-", "-", "-"}));
  EXPECT_STREQ(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + 2)->GetLabelText(), "Add");
  EXPECT_EQ(dialog->GetView(2), nullptr) << "an empty seat has no frame";
  EXPECT_EQ(dialog->GetSeatFace(2), nullptr);

  log.clear();
  Key(27);
  EXPECT_EQ(product.GetSettings(), nullptr);
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ann", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(static_cast<FakeGameRoom*>(room)->newGames, std::vector<bool>{});
  for (const std::string& line : log) EXPECT_EQ(line.rfind("save player", 0), std::string::npos);
  EXPECT_EQ(Stored(1).stockFace, 1);
  shellUnderTest.Cycle();
}

// OK while a game is in progress asks; No keeps the dialog with its changes, Yes restarts the game
// with the new seats, saves the player count of the game and writes the seated players' files.
TEST_F(SettingsTest, OkWithNewSeatsAsksToRestartAndTakesThemIntoTheGame) {
  SettingsDialog* dialog = Open(0);
  SignInto(dialog, 1, "Bob");
  // A face chosen now reaches Bob's file only with OK.
  Click(dialog->GetButton(SettingsDialog::FIRST_FACE + 1));
  HumanSettingsDialog* face = dialog->GetFaceDialog();
  ASSERT_NE(face, nullptr);
  face->GetFaceBox()->SetSelectedIndex(9, true);
  Key(13);
  EXPECT_EQ(dialog->GetCopy(1)->GetGameSettings()->stockFace, 9);
  EXPECT_EQ(Stored(1).stockFace, 1);

  boxes.answers = {kIdNo};
  Click(dialog->GetButton(SettingsDialog::BUTTON_OK));
  EXPECT_TRUE(Asked("SID_SHELL_GAMEWILLRESTART"));
  ASSERT_EQ(product.GetSettings(), dialog);
  EXPECT_EQ(CopyNames(dialog)[1], "Bob");

  log.clear();
  boxes.answers = {kIdYes};
  Click(dialog->GetButton(SettingsDialog::BUTTON_OK));
  EXPECT_TRUE(Asked("SID_SHELL_GAMEWILLRESTART"));
  EXPECT_EQ(product.GetSettings(), nullptr);
  EXPECT_EQ(static_cast<FakeGameRoom*>(room)->newGames, std::vector<bool>{true});
  EXPECT_EQ(shellUnderTest.SeatNames(),
            (std::vector<std::string>{"Ann", "Bob", "-", "-", "-", "-"}));
  EXPECT_EQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->playersPerGame[0], 2);
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetFileName(), "user0.log");
  EXPECT_NE(std::find(log.begin(), log.end(), "save player Ann"), log.end());
  EXPECT_EQ(Stored(1).stockFace, 9);
  EXPECT_EQ(Stored(0).stockFace, 3);
  shellUnderTest.Cycle();
}

// Whether OK restarts the game, and whether it asks first.
TEST_F(SettingsTest, OkRestartsAsTheGameAndTheChangesStand) {
  struct Case {
    const char* name;
    bool gameOver;
    bool addSeat;
    bool needsNewGame;
    int answer;
    bool asked;
    bool closed;
    std::vector<bool> newGames;
  };
  const Case cases[] = {
      {"seat_added_in_game_yes", false, true, false, kIdYes, true, true, {true}},
      {"seat_added_in_game_no", false, true, false, kIdNo, true, false, {}},
      {"seat_added_after_game", true, true, false, kIdYes, false, true, {true}},
      {"options_need_new_game", false, false, true, kIdYes, true, true, {true}},
      {"options_need_new_game_after_game", true, false, true, kIdYes, true, true, {true}},
      {"harmless_options", false, false, false, kIdYes, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(2);
    auto* options = static_cast<OptionsRoom*>(room);
    options->gameOver = c.gameOver;
    options->needsNewGame = c.needsNewGame;
    SettingsDialog* dialog = Open(2);
    ASSERT_NE(dialog, nullptr);
    if (c.addSeat) SignInto(dialog, 1, "Bob");
    log.clear();
    boxes.answers = {c.answer};
    Click(dialog->GetButton(SettingsDialog::BUTTON_OK));
    EXPECT_EQ(Asked("SID_SHELL_GAMEWILLRESTART"), c.asked);
    EXPECT_EQ(product.GetSettings() == nullptr, c.closed);
    EXPECT_EQ(options->newGames, c.newGames);
    if (!c.closed) Click(dialog->GetButton(SettingsDialog::BUTTON_CANCEL));
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    shellUnderTest.players[1]->Reset(1, SEAT_EMPTY);
  }
}

// A six-seat game shows four seats a page; the arrows come once the first page is full, since the
// next free seat is then on the second.
TEST_F(SettingsTest, SixSeatsPageByFourOnceFourAreTaken) {
  for (int32_t seat : {1, 2}) SeatFromFile(seat, seat);
  WritePlayer(4, "Eve", 5);
  SettingsDialog* dialog = Open(1);
  ASSERT_EQ(dialog->GetNumPageSeats(), 6);
  gexButton* back = dialog->GetButton(SettingsDialog::BUTTON_PAGE_BACK);
  gexButton* on = dialog->GetButton(SettingsDialog::BUTTON_PAGE_ON);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(on, nullptr);
  EXPECT_TRUE(back->IsHidden());
  EXPECT_TRUE(on->IsHidden());
  for (int32_t seat : {4, 5})
    EXPECT_TRUE(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + seat)->IsHidden());

  SignInto(dialog, 3, "Dan");
  EXPECT_FALSE(back->IsHidden());
  EXPECT_FALSE(on->IsHidden());
  EXPECT_FALSE(back->IsEnabled());
  Click(on);
  EXPECT_EQ(dialog->GetSeatPage(), 1);
  EXPECT_TRUE(back->IsEnabled());
  EXPECT_FALSE(on->IsEnabled());
  for (int32_t seat = 0; seat < 4; ++seat) {
    EXPECT_TRUE(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + seat)->IsHidden());
    EXPECT_EQ(dialog->GetSeatFace(seat), nullptr);
  }
  // Seats 4 and 5 stand where the room puts them: the places of seats 0 and 1.
  for (int32_t seat : {4, 5}) {
    gexButton* add = dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + seat);
    EXPECT_FALSE(add->IsHidden());
    EXPECT_STREQ(add->GetLabelText(), "Add");
    EXPECT_EQ(add->GetY(), dialog->GetSeatPosition(seat - 4).y);
  }
  SignInto(dialog, 4, "Eve");
  EXPECT_EQ(CopyNames(dialog)[4], "Eve");
  EXPECT_FALSE(dialog->GetButton(SettingsDialog::FIRST_CLEAR + 4)->IsHidden());
  if (std::getenv("VARARU_SHOT_DIR")) {
    dialog->GetCanvas()->InvalidateAll();
    dialog->GetCanvas()->FlushDirtyRects();
    WriteShotIfAsked(dialog->GetCanvas()->GetFrameBuffer(), "settings_second_page");
  }
  Click(back);
  EXPECT_EQ(dialog->GetSeatPage(), 0);
  ASSERT_NE(dialog->GetSeatFace(3), nullptr);
  EXPECT_TRUE(dialog->GetSeatFace(3)->IsShown());
  Click(dialog->GetButton(SettingsDialog::BUTTON_CANCEL));
}

// A face chosen for a name that sits twice goes to both seats; Cancel changes nothing; a stock
// face drops the seat's face file.
TEST_F(SettingsTest, FaceDialogGivesTheFaceToEverySeatOfTheName) {
  struct Case {
    const char* name;
    bool ok;
    int32_t seatType, stockFace;
    const char* faceFile;
  };
  const Case cases[] = {{"ok", true, SEAT_HUMAN_STOCK_FACE, 12, ""},
                        {"cancel", false, SEAT_HUMAN_FACE_FILE, 0, "bob.fac"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t seat : {1, 2}) {
      shellUnderTest.SeatHuman(seat, "Bob");
      GameSettings* settings = shellUnderTest.players[seat]->GetGameSettings();
      settings->seatType = SEAT_HUMAN_FACE_FILE;
      std::snprintf(settings->faceFile, sizeof settings->faceFile, "bob.fac");
    }
    SettingsDialog* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    Click(dialog->GetButton(SettingsDialog::FIRST_FACE + 2));
    HumanSettingsDialog* face = dialog->GetFaceDialog();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(product.GetHumanSettings(), face);
    EXPECT_STREQ(face->GetText(HumanSettingsDialog::TEXT_TITLE)->GetText(), "Face for Bob");
    // No made faces in the face folder: the dialog falls back to the stock faces.
    EXPECT_TRUE(face->IsPremadeMode());
    face->GetFaceBox()->SetSelectedIndex(12, true);
    Click(face->GetButton(c.ok ? 0 : 1));
    EXPECT_EQ(dialog->GetFaceDialog(), nullptr);
    for (int32_t seat : {1, 2}) {
      const GameSettings* copy = dialog->GetCopy(seat)->GetGameSettings();
      EXPECT_EQ(copy->seatType, c.seatType) << seat;
      EXPECT_EQ(copy->stockFace, c.stockFace) << seat;
      EXPECT_STREQ(copy->faceFile, c.faceFile) << seat;
    }
    const SeatFace* shown = dialog->GetSeatFace(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ShowsStockFace(), c.ok);
    Click(dialog->GetButton(SettingsDialog::BUTTON_CANCEL));
    shellUnderTest.Cycle();
  }
}

// The face dialog's Face Maker: a face made and saved there comes back chosen in the dialog and,
// with OK, to the seat.
TEST_F(SettingsTest, AFaceMadeFromTheFaceDialogComesBackToTheSeat) {
  std::error_code error;
  std::filesystem::create_directories(ResolvePath("Faces"), error);
  SettingsDialog* dialog = Open(0);
  Click(dialog->GetButton(SettingsDialog::FIRST_FACE));
  HumanSettingsDialog* face = dialog->GetFaceDialog();
  ASSERT_NE(face, nullptr);
  Click(face->GetButton(FaceChoiceDialog::BUTTON_EDITOR));
  EXPECT_FALSE(face->IsShown());
  ASSERT_NE(gFaceEditor, nullptr);
  ASSERT_TRUE(gFaceEditor->SaveToFile("0000001.fac"));
  room->CloseFaceEditor();
  EXPECT_TRUE(face->IsShown());
  EXPECT_EQ(face->GetSeatType(), SEAT_HUMAN_FACE_FILE);
  EXPECT_STREQ(face->GetChosenFaceFile(), "0000001.fac");
  Click(face->GetButton(0));
  const GameSettings* copy = dialog->GetCopy(0)->GetGameSettings();
  EXPECT_EQ(copy->seatType, SEAT_HUMAN_FACE_FILE);
  EXPECT_STREQ(copy->faceFile, "0000001.fac");
  ASSERT_NE(dialog->GetSeatFace(0), nullptr);
  EXPECT_TRUE(dialog->GetSeatFace(0)->ShowsMadeFace());
  Key(27);
  std::filesystem::remove_all(ResolvePath("Faces"), error);
}

// A player file that no longer loads when the sign-in hands it over is refused whole: the seat
// keeps its player and nothing is written over the file.
TEST_F(SettingsTest, AnUnreadablePlayerFileLeavesTheSeatAndTheFile) {
  SeatFromFile(1, 1);
  SettingsDialog* dialog = Open(0);
  const std::string broken = "not a player file";
  testsupport::WriteProgramFile("user7.log", broken);
  dialog->OnButton(SettingsDialog::FIRST_SEAT_CONTROL + 1);
  product.CloseLogin();
  log.clear();
  dialog->SetSeatFromSignIn("user7.log", SEAT_HUMAN_STOCK_FACE, 4, "");
  EXPECT_TRUE(Asked("SID_SHELL_PLAYERNOTSEATED_TITLE"));
  EXPECT_EQ(CopyNames(dialog)[1], "Bob");
  EXPECT_EQ(dialog->GetSelectedSeat(), -1);
  EXPECT_EQ(testsupport::ReadFile(ResolvePath("user7.log")), broken);
  Click(dialog->GetButton(SettingsDialog::BUTTON_CANCEL));
}

// The game page: the room's options as it built them, the room hearing of option controls only
// (not of the tabs, whose ids would read as option 0), and reading them back on OK.
TEST_F(SettingsTest, TheGamePageCarriesTheRoomsOptionsToApplySettings) {
  SettingsDialog* dialog = Open(2, SettingsDialog::TAB_GAME);
  ASSERT_NE(dialog, nullptr);
  auto* options = static_cast<OptionsRoom*>(room);
  EXPECT_TRUE(dialog->GetGameTab()->IsChecked());
  EXPECT_EQ(dialog->GetOptionRadio(OptionsRoom::RADIOS), 1);
  EXPECT_EQ(dialog->GetOptionDropListItem(OptionsRoom::LIST), 7002);
  EXPECT_STREQ(dialog->GetDropListButton(OptionControlId(OptionsRoom::LIST, -1))->GetLabelText(),
               "No");
  gexRadioButton* fast = dialog->GetRadioButton(OptionControlId(OptionsRoom::RADIOS, 2),
                                                OptionRadioGroupId(OptionsRoom::RADIOS));
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(fast->GetX(), 20 + 12);
  EXPECT_EQ(fast->GetY(), 60 + 15 + 2 * 25);
  EXPECT_TRUE(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL)->IsHidden())
      << "the players page is hidden";

  options->heard.clear();
  Click(dialog->GetTab(SettingsDialog::TAB_PLAYERS, SettingsDialog::TAB_GROUP));
  EXPECT_TRUE(fast->IsHidden());
  ASSERT_NE(dialog->GetSeatFace(0), nullptr);
  EXPECT_TRUE(dialog->GetSeatFace(0)->IsShown());
  Click(dialog->GetTab(SettingsDialog::TAB_GAME, SettingsDialog::TAB_GROUP));
  EXPECT_FALSE(dialog->GetSeatFace(0)->IsShown());
  EXPECT_EQ(options->heard, std::vector<std::string>{});

  Click(fast);
  Click(dialog->GetCheckBox(OptionControlId(OptionsRoom::CHECK, -1)));
  Click(dialog->GetButton(OptionControlId(OptionsRoom::BUTTON, -1)));
  EXPECT_EQ(options->heard, (std::vector<std::string>{"check 153", "check 154", "button 154",
                                                      "check 250", "button 250", "button 550"}));
  dialog->SelectOptionDropListItem(OptionsRoom::LIST, 7003);
  options->heard.clear();
  Key(13);
  EXPECT_EQ(product.GetSettings(), nullptr);
  EXPECT_EQ(options->radio, 2);
  EXPECT_TRUE(options->checked);
  EXPECT_EQ(options->item, 7003);
  EXPECT_EQ(options->heard, (std::vector<std::string>{"apply", "closed 0", "closed 1", "closed 2",
                                                      "closed 3", "closed 4", "closed 5"}));
  EXPECT_EQ(options->newGames, std::vector<bool>{}) << "harmless options start no new game";
}

TEST_F(SettingsTest, OptionControlsLayOutAndRefuseWhatIsMissing) {
  SettingsDialog* dialog = Open(2, SettingsDialog::TAB_GAME);
  ASSERT_NE(dialog, nullptr);
  // Two columns of five: the first takes three.
  static const char* const kFive[] = {"a", "b", "c", "d", "e"};
  dialog->AddOptionRadioGroup(20, "Five", 10, 100, 300, 5, kFive, 160);
  struct Place {
    int32_t x, y;
  };
  const Place places[] = {{22, 115}, {22, 140}, {22, 165}, {160, 115}, {160, 140}};
  for (int32_t i = 0; i < 5; ++i) {
    gexRadioButton* button = dialog->GetRadioButton(OptionControlId(20, i), OptionRadioGroupId(20));
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->GetX(), places[i].x) << i;
    EXPECT_EQ(button->GetY(), places[i].y) << i;
  }
  EXPECT_EQ(dialog->GetGroupBox(OptionControlId(20, -1))->GetHeight(), 3 * 25 + 18);
  dialog->DisableOptionRadios(20);
  dialog->SetOptionRadio(20, 1);
  EXPECT_EQ(dialog->GetOptionRadio(20), -1) << "a disabled button is not selected";
  dialog->EnableOptionRadio(20, 1);
  dialog->SetOptionRadio(20, 1);
  EXPECT_EQ(dialog->GetOptionRadio(20), 1);

  // More buttons than the ids hold are cut to what reads back as the option's own.
  std::vector<const char*> many(120, "x");
  testing::internal::CaptureStderr();
  dialog->AddOptionRadioGroup(30, "Many", 10, 10, 100, 120, many.data(), 60);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert:"), std::string::npos);
  EXPECT_EQ(dialog->GetRadioButtonGroup(OptionRadioGroupId(30))->Size(),
            SETTINGS_MAX_RADIO_BUTTONS);

  // Every call on an option without its control asserts, changes nothing and reads 0 or false.
  const std::vector<std::function<void()>> calls = {
      [&] { dialog->SetOptionRadio(40, 0); },
      [&] { EXPECT_EQ(dialog->GetOptionRadio(40), 0); },
      [&] { dialog->CheckOption(40); },
      [&] { EXPECT_FALSE(dialog->IsOptionChecked(40)); },
      [&] { dialog->SelectOptionDropListItem(40, 7001); },
      [&] { EXPECT_EQ(dialog->GetOptionDropListItem(40), 0); },
      [&] { dialog->EnableOptionRadio(40, 0); },
      [&] { dialog->DisableOptionRadio(40, 0); },
      [&] { dialog->EnableOptionCheckBox(40); },
      [&] { dialog->DisableOptionCheckBox(40); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    testing::internal::CaptureStderr();
    calls[i]();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert:"), std::string::npos) << i;
  }
  Key(27);
}

// The help line follows the pointer over every kind of control: the frame's and the players
// page's own help, and the room's help of its options in its help box.
TEST_F(SettingsTest, RolloverHelpFollowsThePointer) {
  SettingsDialog* dialog = Open(2, SettingsDialog::TAB_GAME);
  ASSERT_NE(dialog, nullptr);
  auto* options = static_cast<OptionsRoom*>(room);
  gexText* help = dialog->GetHelpLine();
  struct Case {
    const char* name;
    gexFeature* control;
    const char* lineKey;  // the help line's text, or null
    const char* boxText;  // the room's help box
  };
  auto radio = [&](int32_t index) {
    return dialog->GetRadioButton(OptionControlId(OptionsRoom::RADIOS, index),
                                  OptionRadioGroupId(OptionsRoom::RADIOS));
  };
  const int32_t list = OptionControlId(OptionsRoom::LIST, -1);
  const Case gamePage[] = {
      {"ok", dialog->GetButton(SettingsDialog::BUTTON_OK), "SID_SHELL_SETTINGS_ROLLOVER1", ""},
      {"cancel", dialog->GetButton(SettingsDialog::BUTTON_CANCEL), "SID_SHELL_SETTINGS_ROLLOVER2",
       ""},
      {"radio", radio(2), nullptr, "fast help"},
      {"check", dialog->GetCheckBox(OptionControlId(OptionsRoom::CHECK, -1)), nullptr, "hint help"},
      {"list", dialog->GetDropListButton(list), nullptr, "list help"},
      {"button", dialog->GetButton(OptionControlId(OptionsRoom::BUTTON, -1)), nullptr,
       "reset help"},
      {"view", dialog->GetView(OptionControlId(OptionsRoom::VIEW, -1)), nullptr, "view help"},
      {"spin", dialog->GetSpinBox(OptionControlId(OptionsRoom::SPIN, -1)), nullptr, "spin help"},
      {"nothing", nullptr, nullptr, ""},
  };
  for (const Case& c : gamePage) {
    SCOPED_TRACE(c.name);
    if (c.control) {
      MoveOnto(c.control);
    } else {
      MoveTo(dialog, 480, 300);
    }
    EXPECT_STREQ(help->GetText(), c.lineKey ? GetShellString(c.lineKey).c_str() : "");
    EXPECT_STREQ(options->help->GetText(), c.boxText);
  }

  SeatFromFile(1, 1);
  Click(dialog->GetButton(SettingsDialog::BUTTON_CANCEL));
  shellUnderTest.Cycle();
  dialog = Open(2);
  help = dialog->GetHelpLine();
  struct SeatCase {
    const char* name;
    int32_t id;
    const char* lineKey;
    int32_t font;
  };
  const SeatCase seats[] = {
      {"signed_in_seat", SettingsDialog::FIRST_SEAT_CONTROL, "SID_SHELL_SETTINGS_ROLLOVER11", 65},
      {"replace", SettingsDialog::FIRST_SEAT_CONTROL + 1, "SID_SHELL_SETTINGS_ROLLOVER16", 35},
      {"add", SettingsDialog::FIRST_SEAT_CONTROL + 2, "SID_SHELL_SETTINGS_ROLLOVER3", 35},
      {"face", SettingsDialog::FIRST_FACE + 1, "SID_SHELL_SETTINGS_ROLLOVER7", 35},
      {"clear", SettingsDialog::FIRST_CLEAR + 1, "SID_SHELL_SETTINGS_ROLLOVER8", 35},
  };
  for (const SeatCase& c : seats) {
    SCOPED_TRACE(c.name);
    MoveOnto(dialog->GetButton(c.id));
    EXPECT_STREQ(help->GetText(), GetShellString(c.lineKey).c_str());
    EXPECT_EQ(help->GetFont(), c.font);
  }
  MoveTo(dialog, 480, 300);
  EXPECT_STREQ(help->GetText(), "");
  Key(27);
}

// The page arrows have their help while they can be used.
TEST_F(SettingsTest, PageArrowsHaveHelpWhileEnabled) {
  for (int32_t seat : {1, 2, 3}) SeatFromFile(seat, seat);
  SettingsDialog* dialog = Open(1);
  gexButton* back = dialog->GetButton(SettingsDialog::BUTTON_PAGE_BACK);
  gexButton* on = dialog->GetButton(SettingsDialog::BUTTON_PAGE_ON);
  MoveOnto(on);
  EXPECT_STREQ(dialog->GetHelpLine()->GetText(),
               GetShellString("SID_SHELL_SETTINGS_ROLLOVER12").c_str());
  MoveTo(dialog, 480, 300);
  MoveOnto(back);
  EXPECT_STREQ(dialog->GetHelpLine()->GetText(), "") << "disabled on the first page";
  Key(27);
}

// A game of more seats than the seat controls' id ranges hold gets a page of eight; no control of
// a ninth seat takes the id of another's.
class WideGameTest : public roomtest::RoomTest {
 protected:
  WideGameTest() : RoomTest(1, 10) {
    shellUnderTest.games[0]->limits = {1, 1, 10, 1, 10, 0, 0};
    previous = sharedDialogs;
    sharedDialogs = &product;
    shellUnderTest.SeatHuman(0, "Ann");
  }
  ~WideGameTest() override { sharedDialogs = previous; }
  ShellDialogs product;
  SharedDialogs* previous = nullptr;
};

TEST_F(WideGameTest, BuildsEightSeatsAndAsserts) {
  Enter(0);
  testing::internal::CaptureStderr();
  room->ShowSettingsDialog(SettingsDialog::TAB_PLAYERS);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("counts.maxPlayers <= SETTINGS_MAX_SEATS"),
            std::string::npos);
  SettingsDialog* dialog = product.GetSettings();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetNumPageSeats(), SETTINGS_MAX_SEATS);
  EXPECT_EQ(dialog->GetNumCopies(), 10);
  // Button 13 would be a ninth seat's Add; it is seat 0's Clear, which seat 0 never has.
  EXPECT_EQ(dialog->GetButton(SettingsDialog::FIRST_CLEAR), nullptr);
  EXPECT_NE(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + 7), nullptr);
  EXPECT_EQ(dialog->GetText(8), nullptr);
  dialog->OnButton(SettingsDialog::BUTTON_CANCEL);
}

// The room's slot does not outlive the room: the engine deletes the dialog with the room's planes.
TEST_F(SettingsTest, LeavingTheRoomEmptiesTheSlot) {
  ASSERT_NE(Open(0), nullptr);
  shellUnderTest.SwitchRoom(-1);
  EXPECT_EQ(product.GetSettings(), nullptr);
  EXPECT_FALSE(product.IsSettingsOpen());
  SettingsDialog* again = Open(0);
  ASSERT_NE(again, nullptr);
  Key(27);
}

// The biography dialog: one or two texts by the character's table, none for an id outside it.
TEST_F(SettingsTest, BiographiesShowTheirTextsInTheirBoxes) {
  Enter(0);
  struct Case {
    int32_t characterId;
    bool second;
  };
  for (const Case& c : {Case{0, true}, Case{21, false}, Case{24, false}, Case{28, true}}) {
    SCOPED_TRACE(c.characterId);
    AIBiographyDialog biography(nullptr, c.characterId);
    biography.CreateControls();
    ASSERT_NE(biography.GetText(0), nullptr);
    EXPECT_EQ(biography.GetText(1) != nullptr, c.second);
    EXPECT_EQ(biography.GetPlayer().m_characterId, c.characterId);
  }
  testing::internal::CaptureStderr();
  AIBiographyDialog unknown(nullptr, 40);
  unknown.CreateControls();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert:"), std::string::npos);
  EXPECT_EQ(unknown.GetText(0), nullptr);
  EXPECT_NE(unknown.GetButton(0), nullptr);
}

// Every biography fits: the first text ends before the second begins, the second above the
// dialog's divider, each inside its box, in the product's font.
TEST_F(SettingsTest, EveryBiographyFitsItsBoxes) {
  Enter(0);
  for (int32_t id = 0; id < NUM_BIOGRAPHIES; ++id) {
    SCOPED_TRACE(id);
    AIBiographyDialog biography(nullptr, id);
    biography.CreateControls();
    BiographyLayout layout = {};
    ASSERT_TRUE(GetBiographyLayout(id, &layout));
    gexText* first = biography.GetText(0);
    ASSERT_NE(first, nullptr);
    const int32_t firstEnd = layout.firstY + first->GetNumLines() * BIOGRAPHY_LINE_HEIGHT;
    EXPECT_LE(firstEnd, layout.firstY + layout.firstHeight);
    if (gexText* second = biography.GetText(1)) {
      EXPECT_LE(firstEnd, layout.secondY);
      const int32_t secondEnd = layout.secondY + second->GetNumLines() * BIOGRAPHY_LINE_HEIGHT;
      EXPECT_LE(secondEnd, layout.secondY + layout.secondHeight);
      EXPECT_LE(secondEnd, 216);
    }
  }
}

// The dialog as players see it, drawn from the data build; with VARARU_SHOT_DIR set, each page is
// written there to look at.
TEST_F(SettingsTest, DrawsItsPanelTabsAndSeats) {
  SeatFromFile(1, 1);
  SettingsDialog* dialog = Open(2, SettingsDialog::TAB_GAME);
  ASSERT_NE(dialog, nullptr);
  VWindow* canvas = dialog->GetCanvas();
  ASSERT_NE(canvas, nullptr);
  FrameBuffer* frame = canvas->GetFrameBuffer();
  auto draw = [&] {
    canvas->InvalidateAll();
    canvas->FlushDirtyRects();
  };
  auto at = [&](int32_t x, int32_t y) {
    return frame->GetPixelRow(dialog->GetY() + y)[dialog->GetX() + x] & 0xFFFFFFu;
  };
  MoveOnto(dialog->GetCheckBox(OptionControlId(OptionsRoom::CHECK, -1)));
  draw();
  WriteShotIfAsked(frame, "settings_game");
  EXPECT_EQ(dialog->GetWidth(), 524);
  // The title band is teal; the selected tab, the game page's, is paper down into the page.
  const uint32_t band = at(300, 20);
  EXPECT_GT((band >> 8) & 0xFF, (band >> 16) & 0xFF) << std::hex << band;
  EXPECT_LT((band >> 16) & 0xFF, 0x60u) << std::hex << band;
  EXPECT_GT(at(60, 38) & 0xFF, 0xD0u) << std::hex << at(60, 38);
  EXPECT_LT(at(160, 38) & 0xFF, at(60, 38) & 0xFF) << "the other tab is shaded";

  Click(dialog->GetTab(SettingsDialog::TAB_PLAYERS, SettingsDialog::TAB_GROUP));
  MoveOnto(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL));
  draw();
  WriteShotIfAsked(frame, "settings_players");
  // Both seats show a face in their frame; the empty third seat's place is bare paper.
  const SeatPoint first = dialog->GetSeatPosition(0), third = dialog->GetSeatPosition(2);
  EXPECT_NE(at(first.x + 50, first.y + 60), at(third.x + 50, third.y + 60));

  Click(dialog->GetButton(SettingsDialog::FIRST_FACE + 1));
  ASSERT_NE(dialog->GetFaceDialog(), nullptr);
  draw();
  WriteShotIfAsked(frame, "settings_face");
  Key(27);
  Key(27);
}

}  // namespace
}  // namespace settingstest
