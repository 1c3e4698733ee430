// The Redived Izivi room as the player meets it: a game played through clicks to its end with the
// statistics in the player file, the room playing by itself, the layout chooser's choice, Delete
// and Cancel, the replay choices on offer and a damaged saved game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/mahjong/mjclassicmaker.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexlist.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/window_events.h"
#include "shell/gettingstarted.h"
#include "shell/rolloverhelp.h"
#include "tests/games/mahjong/classic_room_fixture.h"

namespace {

using mahjongtest::MahjongRoomTest;

std::string SelectedName(LoadLayoutDialog* chooser) {
  const int32_t row = chooser->GetSelectedRow();
  return row < 0 ? "" : chooser->GetEntries()[size_t(row)].name;
}

int32_t RowOf(LoadLayoutDialog* chooser, const std::string& name) {
  for (size_t i = 0; i < chooser->GetEntries().size(); ++i)
    if (chooser->GetEntries()[i].name == name) return int32_t(i);
  return -1;
}

// Pairs are clicked until the board is cleared or stuck; the score and the replay dialog follow,
// and leaving counts the game in the player's file.
TEST_F(MahjongRoomTest, AGamePlayedThroughClicksEndsWithItsStatisticsWritten) {
  EnterAndDeal();
  ASSERT_EQ(mjMahjongState->CountTilesRemaining(), 144);
  int32_t pairs = 0;
  for (auto pair = FreePair(); pair.first >= 0 && pairs < 72; pair = FreePair(), ++pairs) {
    ClickTile(pair.first);
    EXPECT_EQ(mjMahjongState->GetSelectedTile(0), pair.first);
    ClickTile(pair.second);
    ASSERT_TRUE(RunUntilPhase(MJPHASE_PLAY) || mjMahjongState->GetGamePhase() >= MJPHASE_SCORE)
        << "pair " << pairs;
    if (mjMahjongState->GetGamePhase() >= MJPHASE_SCORE) {
      ++pairs;
      break;
    }
  }
  EXPECT_EQ(mjMahjongState->GetMatchesMade(), pairs);
  EXPECT_EQ(mjMahjongState->CountTilesRemaining(), 144 - 2 * pairs);
  const bool won = mjMahjongState->IsWon();

  for (int32_t i = 0; i < 1200 && !mahjongRoom->GetScoreDialog(); ++i) shellUnderTest.Cycle();
  ASSERT_NE(mahjongRoom->GetScoreDialog(), nullptr);
  Click(mahjongRoom->GetScoreDialog()->GetButton(MJMahjongScoreDialog::BUTTON_OK));
  for (int32_t i = 0; i < 20 && !mahjongRoom->GetReplayDialog(); ++i) shellUnderTest.Cycle();
  ASSERT_NE(mahjongRoom->GetReplayDialog(), nullptr);
  EXPECT_GE(roomtest::NarrowestButtonGap(mahjongRoom->GetReplayDialog()), 6)
      << "OK and Leave stand apart";
  EXPECT_EQ(StoredBlock().statistics.soloGames, 0) << "counted only once the player chooses";
  Click(mahjongRoom->GetReplayDialog()->GetButton(MJMahjongReplayDialog::BUTTON_LEAVE));
  shellUnderTest.Cycle();
  EXPECT_EQ(mahjongRoom, nullptr) << "the main screen follows";

  const MJMahjongStatistics stats = StoredBlock().statistics;
  EXPECT_EQ(stats.soloGames, 1);
  EXPECT_EQ(stats.soloWon, won ? 1 : 0);
  EXPECT_EQ(stats.soloStreak, won ? 1 : -1);
  EXPECT_DOUBLE_EQ(stats.soloAverageMatches, pairs);
}

// With TileAutoPlay the room finds and removes every pair itself and deals again after each game.
TEST_F(MahjongRoomTest, WithAutoPlayTheRoomPlaysGameAfterGameByItself) {
  app.ini.SetInt("TileAutoPlay", 1);
  testing::internal::CaptureStderr();
  ASSERT_NE(EnterUntilChooser(), nullptr);
  Click(Chooser()->GetButton(LoadLayoutDialog::BUTTON_OK));
  int32_t games = 0;
  int32_t lastPhase = -1;
  for (int32_t tick = 0; tick < 20000 && games < 3; ++tick) {
    shellUnderTest.Cycle();
    const int32_t phase = mjMahjongState->GetGamePhase();
    if (phase == MJPHASE_SCORE && lastPhase != MJPHASE_SCORE) ++games;
    lastPhase = phase;
  }
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(games, 3);
  EXPECT_EQ(output.find("Assert:"), std::string::npos) << output;
  EXPECT_EQ(mahjongRoom->GetScoreDialog(), nullptr);
  EXPECT_EQ(mahjongRoom->GetReplayDialog(), nullptr);
}

// The chooser selects the player's layout, or the classic one when the player's file is gone.
TEST_F(MahjongRoomTest, TheChooserSelectsThePlayersLayoutOrElseTheClassicOne) {
  const std::string classic = mahjongtest::MahjongText("SID_MAHJONG_CLASSIC");
  const std::string mine = "Four In Line";
  WriteUserLayout(0, mine);
  struct Case {
    const char* what;
    std::string stored;
    std::string selected;
  } const cases[] = {
      {"a built-in layout", "Fortress", "Fortress"},
      {"a user layout", mine, mine},
      {"a layout whose file is gone", "Removed Long Ago", classic},
      {"no layout", "", classic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MJMahjongOptions options = Options();
    options.layoutName = c.stored;
    StoreOptions(options);
    LoadLayoutDialog* chooser = EnterUntilChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(SelectedName(chooser), c.selected);
    shellUnderTest.SwitchRoom(-1);
  }
}

// Delete is offered for a user layout other than the player's; it removes the listed file alone.
TEST_F(MahjongRoomTest, DeleteRemovesOnlyTheListedUserLayout) {
  const std::filesystem::path mine = mahjongtest::InProgramFolder(WriteUserLayout(0, "Mine"));
  const std::filesystem::path other = mahjongtest::InProgramFolder(WriteUserLayout(1, "Other"));
  MJMahjongOptions options = Options();
  options.layoutName = "Other";
  StoreOptions(options);
  LoadLayoutDialog* chooser = EnterUntilChooser();
  ASSERT_NE(chooser, nullptr);
  gexButton* remove = chooser->GetButton(LoadLayoutDialog::BUTTON_DELETE);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(SelectedName(chooser), "Other");
  EXPECT_FALSE(remove->IsEnabled()) << "the player's own layout";
  chooser->SelectRow(RowOf(chooser, mahjongtest::MahjongText("SID_MAHJONG_CLASSIC")));
  EXPECT_FALSE(remove->IsEnabled()) << "a built-in layout";
  const size_t rows = chooser->GetEntries().size();

  chooser->SelectRow(RowOf(chooser, "Mine"));
  ASSERT_TRUE(remove->IsEnabled());
  boxes.answers = {kIdNo};
  Click(remove);
  shellUnderTest.Cycle();
  EXPECT_TRUE(std::filesystem::exists(mine)) << "No keeps it";

  boxes.answers = {kIdYes};
  Click(remove);
  shellUnderTest.Cycle();
  EXPECT_FALSE(std::filesystem::exists(mine));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_EQ(chooser->GetEntries().size(), rows - 1);
  EXPECT_EQ(RowOf(chooser, "Mine"), -1);
  EXPECT_TRUE(std::filesystem::exists(
      mahjongtest::InProgramFolder(mahjongtest::GameLayoutFiles().GetBuiltInLayoutPath(0))));
}

// The chooser's help follows the pointer over its controls, and the player's own layouts are
// written apart from the built-in ones.
TEST_F(MahjongRoomTest, TheChooserExplainsItsControlsAndSetsThePlayersLayoutsApart) {
  WriteUserLayout(0, "Mine");
  LoadLayoutDialog* chooser = EnterUntilChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_GE(roomtest::NarrowestButtonGap(chooser), 6) << "OK and Cancel stand apart";
  RolloverHelpBox* help = chooser->GetHelpBox();
  ASSERT_NE(help, nullptr);
  const struct {
    int32_t button;
    const char* help;
  } cases[] = {{LoadLayoutDialog::BUTTON_OK, "SID_MAHJONG_LOAD_ROLLOVER1"},
               {LoadLayoutDialog::BUTTON_CANCEL, "SID_MAHJONG_LOAD_ROLLOVER2"}};
  for (const auto& c : cases) {
    gexButton* button = chooser->GetButton(c.button);
    PostMouseMoveEvent(chooser->GetX() + button->GetX() + 4, chooser->GetY() + button->GetY() + 4);
    shellUnderTest.Cycle();
    EXPECT_EQ(help->GetHelpId(), c.help);
  }
  PostMouseMoveEvent(chooser->GetX() + 200, chooser->GetY() + 5);
  shellUnderTest.Cycle();
  EXPECT_EQ(help->GetHelpId(), "");

  // The last built-in layout picked: the player's own below it and the built-in one above it.
  gexListBox* list = chooser->GetList();
  const int32_t mine = RowOf(chooser, "Mine");
  ASSERT_EQ(mine, int32_t(chooser->GetEntries().size()) - 1);
  chooser->SelectRow(mine - 1);
  shellUnderTest.Cycle();
  std::map<std::string, int32_t> fonts;
  for (int32_t row = 0; row < list->GetNumVisibleRows(); ++row)
    if (gexListBoxText* text = list->GetRowText(row); text && !text->IsHidden())
      fonts[text->GetText()] = text->GetFont();
  EXPECT_EQ(fonts["Mine"], 31);
  EXPECT_EQ(fonts[chooser->GetEntries()[size_t(mine - 2)].name], 76);
}

// The chooser's list follows the Up and Down keys (and Page Up, Page Down, Home and End), its
// preview and name with it; the name above the preview is shown whole, even fifteen wide letters.
TEST_F(MahjongRoomTest, TheChooserFollowsTheKeysAndShowsTheWholeName) {
  WriteUserLayout(0, "ClassicTiny Row");
  WriteUserLayout(1, "WWWWWWWWWWWWWWW");
  LoadLayoutDialog* chooser = EnterUntilChooser();
  ASSERT_NE(chooser, nullptr);
  const int32_t rows = int32_t(chooser->GetEntries().size());
  const int32_t first = chooser->GetSelectedRow();
  ASSERT_GE(first, 0);
  ASSERT_LT(first + 1, rows);
  // As the window posts a special key: its key event, then its key-down.
  const auto press = [&](int32_t virtualKey) {
    PostSpecialKeyEvent(Canvas(), virtualKey, false, false);
    PostSpecialKeyEvent(Canvas(), virtualKey, true, false);
    shellUnderTest.Cycle();
  };
  press(kVkDown);
  EXPECT_EQ(chooser->GetSelectedRow(), first + 1);
  press(kVkUp);
  EXPECT_EQ(chooser->GetSelectedRow(), first);
  press(kVkEnd);
  EXPECT_EQ(chooser->GetSelectedRow(), rows - 1);
  press(kVkDown);
  EXPECT_EQ(chooser->GetSelectedRow(), rows - 1) << "the last row stays";
  gexListBox* list = chooser->GetList();
  bool shown = false;
  for (int32_t row = 0; row < list->GetNumVisibleRows(); ++row)
    if (gexListBoxText* text = list->GetRowText(row); text && !text->IsHidden())
      shown = shown || std::string(text->GetText()) == "WWWWWWWWWWWWWWW";
  EXPECT_TRUE(shown) << "the list scrolls to the selected row";
  for (const char* name : {"ClassicTiny Row", "WWWWWWWWWWWWWWW"}) {
    chooser->SelectRow(RowOf(chooser, name));
    gexText* title = chooser->GetText(LoadLayoutDialog::TEXT_NAME);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->GetText(), name);
    EXPECT_LT(title->GetTextWidth(), title->GetTextWidthField()) << name;
  }
  press(kVkHome);
  EXPECT_EQ(chooser->GetSelectedRow(), 0);
}

// Two players end the game when both let a turn pass, with every pair still on the table: the
// score says why the game ended, and the time of each is written as every tile game writes it.
TEST_F(MahjongRoomTest, TwoPlayersWhoBothLetATurnPassAreToldWhyTheGameEnded) {
  SeatPlayer(1, "Bob");
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[MJ_GAME_INDEX] = 2;
  MJMahjongOptions options = Options();
  options.secondsPerTurn = 15;
  StoreOptions(options);
  EnterAndDeal();
  for (int32_t i = 0; i < 3000 && !mahjongRoom->GetScoreDialog(); ++i) shellUnderTest.Cycle();
  MJMahjongScoreDialog* score = mahjongRoom->GetScoreDialog();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(mjMahjongState->CountTilesRemaining(), 144);
  ASSERT_NE(score->GetText(MJMahjongScoreDialog::TEXT_ENDING), nullptr);
  EXPECT_STREQ(score->GetText(MJMahjongScoreDialog::TEXT_ENDING)->GetText(),
               "Both players let a turn pass, and that ends the game.");
  std::vector<std::string> texts;
  gexList& list = score->GetRegistry(gexPlane::REGISTRY_TEXT);
  for (int32_t i = 0; i < list.Size(); ++i)
    if (auto* text = dynamic_cast<gexText*>(list.At(i))) texts.emplace_back(text->GetText());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "It's a tie!"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0 mins"), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "15 secs"), 2);
}

// Getting Started counts the tiles of the layout the player plays: the classic 144, or the few
// of a layout of the player's own.
TEST_F(MahjongRoomTest, GettingStartedCountsThePlayersLayout) {
  WriteUserLayout(0, "Mine");
  ASSERT_NE(EnterUntilChooser(), nullptr);
  const struct {
    const char* layout;
    const char* text;
  } cases[] = {{"Classic", "Remove the 144 tiles of Classic in matching pairs"},
               {"Mine", "Remove the 4 tiles of Mine in matching pairs"}};
  for (const auto& c : cases) {
    MJMahjongOptions options = Options();
    options.layoutName = c.layout;
    StoreOptions(options);
    GettingStartedDialog dialog(false);
    mahjongRoom->FillGettingStarted(&dialog);
    ASSERT_NE(dialog.GetText(0), nullptr);
    EXPECT_EQ(std::string(dialog.GetText(0)->GetText()).rfind(c.text, 0), 0u)
        << dialog.GetText(0)->GetText();
  }
}

// Cancel in the first chooser of a visit leaves for the main screen; once a game was dealt it
// goes back to a deal of the layout the player had.
TEST_F(MahjongRoomTest, CancelLeavesOnlyWhenNothingWasDealtThisVisit) {
  ASSERT_NE(EnterUntilChooser(), nullptr);
  Click(Chooser()->GetButton(LoadLayoutDialog::BUTTON_CANCEL));
  RunTicks(2);
  EXPECT_EQ(mahjongRoom, nullptr);

  EnterAndDeal();
  const std::string layout = Options().layoutName;
  mahjongRoom->StartNewGame(true);
  ASSERT_NE(RunUntilChooser(), nullptr);
  Click(Chooser()->GetButton(LoadLayoutDialog::BUTTON_CANCEL));
  ASSERT_TRUE(RunUntilPhase(MJPHASE_PLAY));
  EXPECT_NE(mahjongRoom, nullptr);
  EXPECT_EQ(Options().layoutName, layout);
  EXPECT_EQ(mjMahjongState->CountTilesRemaining(), 144);

  // The replay's "another layout" opens the chooser without New Game; Cancel still deals.
  mjMahjongGame->ChooseReplay(MJReplayChoice::kNewLayout);
  ASSERT_NE(RunUntilChooser(), nullptr);
  Click(Chooser()->GetButton(LoadLayoutDialog::BUTTON_CANCEL));
  EXPECT_TRUE(RunUntilPhase(MJPHASE_PLAY));
  EXPECT_NE(mahjongRoom, nullptr);
}

// The replay dialog offers a reshuffle and undo only to a solo game with tiles left, undo only
// with a pair above the floor, and a reshuffle only with two free tiles.
TEST_F(MahjongRoomTest, TheReplayDialogOffersOnlyTheChoicesThatCanBeMade) {
  EnterAndDeal();
  const MahjongTileTable dealt = mjMahjongState->Tiles();
  struct Case {
    const char* what;
    int32_t removed;  // the first records taken off the board as matched pairs
    int32_t floor;
    bool reshuffle, undo;
  } const cases[] = {
      {"a stuck board with a pair to undo", 2, 0, true, true},
      {"a reshuffle since the last pair", 2, 1, true, false},
      {"a cleared board", 144, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mjMahjongState->Tiles() = dealt;
    for (int32_t i = 0; i < c.removed; ++i) mjMahjongState->SetTileStatus(i, uint8_t(1 + i / 2));
    mjMahjongState->SetMatchesMade(c.removed / 2);
    mjMahjongState->SetUndoFloor(c.floor);
    mahjongRoom->ShowReplay();
    MJMahjongReplayDialog* replay = mahjongRoom->GetReplayDialog();
    ASSERT_NE(replay, nullptr);
    gexRadioButtonGroup* group = replay->GetRadioButtonGroup(MJMahjongReplayDialog::CHOICE_GROUP);
    ASSERT_NE(group, nullptr);
    const bool expected[5] = {true, true, true, c.reshuffle, c.undo};
    for (int32_t i = 0; i < 5; ++i) {
      gexButton* choice = group->GetButtonById(MJMahjongReplayDialog::FIRST_CHOICE + i);
      ASSERT_NE(choice, nullptr);
      EXPECT_EQ(choice->IsEnabled(), expected[i]) << "choice " << i + 3;
    }
    EXPECT_EQ(replay->GetChoice(), int32_t(MJReplayChoice::kSameLayoutNewDeal));
    replay->Hide();
    shellUnderTest.Cycle();
  }
}

// A saved game that fails its checks is not played on: the player is told, and a new game begins
// at the chooser.
TEST_F(MahjongRoomTest, ADamagedSavedGameIsToldAndANewGameBegins) {
  EnterAndDeal();
  std::vector<uint8_t> block(size_t(mahjongRoom->GetSaveStateSize()));
  mahjongRoom->SaveState(block.data());
  block[0] = 42;  // the first-move flag holds only 0 or 1
  mahjongRoom->RestoreState(block.data());
  const std::vector<std::string> asked = Boxes();
  ASSERT_FALSE(asked.empty());
  EXPECT_NE(asked.back().find(mahjongtest::MahjongText("SID_MAHJONG_BADSAVEDGAME")),
            std::string::npos);
  ASSERT_NE(RunUntilChooser(), nullptr);
  Click(Chooser()->GetButton(LoadLayoutDialog::BUTTON_OK));
  EXPECT_TRUE(RunUntilPhase(MJPHASE_PLAY));
  EXPECT_EQ(mjMahjongState->CountTilesRemaining(), 144);
}

}  // namespace

// The statistics page's streak: its length with the singular or plural of wins or losses.
TEST_F(MahjongRoomTest, TheStreakReadsInWinsOrLosses) {
  const struct {
    int32_t streak;
    const char* word;
    int32_t shown;
  } cases[] = {{1, "SID_MAHJONG_WIN_STREAK", 1},
               {2, "SID_MAHJONG_WINS_STREAK", 2},
               {0, "SID_MAHJONG_WINS_STREAK", 0},
               {-1, "SID_MAHJONG_LOSS_STREAK", 1},
               {-4, "SID_MAHJONG_LOSSES_STREAK", 4}};
  for (const auto& c : cases)
    EXPECT_EQ(FormatMahjongStreak(c.streak),
              std::to_string(c.shown) + " " + mahjongtest::MahjongText(c.word))
        << c.streak;
}

// The layout maker, entered as the Games menu enters it.
class MakerRoomTest : public MahjongRoomTest {
 protected:
  void EnterMaker() {
    ASSERT_TRUE(shellUnderTest.StartGame(MJ_GAME_INDEX, 3));
    RunTicks(20);
    ASSERT_NE(mjLayoutMaker, nullptr);
    ASSERT_NE(mjLayoutMakerDisplay, nullptr);
  }
  // A click on the board where a tile held by its centre covers column x and row y.
  void ClickCell(int32_t x, int32_t y, bool right = false) {
    ClickAt(shell->pMainPlane, 163 + 16 * x, 162 + 21 * y, right);
    shellUnderTest.Cycle();
  }
  // The pointer pressed at one cell and released at another.
  void DragCell(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    const int32_t x0 = 163 + 16 * fromX, y0 = 162 + 21 * fromY;
    const int32_t x1 = 163 + 16 * toX, y1 = 162 + 21 * toY;
    PostMouseMoveEvent(x0, y0);
    PostMouseButtonEvent(Canvas(), x0, y0, false, true);
    shellUnderTest.Cycle();
    PostMouseMoveEvent(x1, y1);
    shellUnderTest.Cycle();
    PostMouseButtonEvent(Canvas(), x1, y1, false, false);
    ResetEventBuilders();
    shellUnderTest.Cycle();
  }
  void ClickMakerTile(int32_t tile, bool right) {
    Click(mjLayoutMakerDisplay->GetTile(tile), right);
    shellUnderTest.Cycle();
  }
  // Save, a name typed, OK: the messages asked on the way.
  std::vector<std::string> Save(const std::string& name) {
    const size_t before = Boxes().size();
    mahjongRoom->OnMenuCommand(MJCMD_SAVE_LAYOUT, MJMENU_MAKER);
    if (LayoutNameDialog* dialog = mjLayoutMaker->GetNameDialog()) {
      dialog->GetEditBox(LayoutNameDialog::EDIT_NAME)->SetText(name.c_str());
      Click(dialog->GetButton(LayoutNameDialog::BUTTON_OK));
      RunTicks(3);
    }
    const std::vector<std::string> asked = Boxes();
    return {asked.begin() + std::ptrdiff_t(before), asked.end()};
  }
  static bool Says(const std::vector<std::string>& asked, const char* key) {
    // The text up to its first placeholder.
    const std::string text = mahjongtest::MahjongText(key).substr(0, 15);
    for (const std::string& line : asked)
      if (line.find(text.substr(0, text.find('%'))) != std::string::npos) return true;
    return false;
  }
};

// Tiles clicked onto the board stack where they overlap; a saved layout becomes the player's and
// the chooser lists it after the built-in ones.
TEST_F(MakerRoomTest, ALayoutClickedTogetherIsSavedAndListed) {
  EnterMaker();
  for (int32_t x : {0, 2, 4, 6}) ClickCell(x, 0);
  DragCell(10, 5, 1, 0);  // a new tile half over the first two: it rests on them
  ASSERT_EQ(mjLayoutMaker->Rules().CountTiles(), 5);
  EXPECT_EQ(mjMahjongState->GetTile(4).z, MAHJONG_GROUND_LAYER - 1);
  // A tile that carries another cannot be dragged, but a right-click takes it away.
  ClickMakerTile(0, true);
  EXPECT_EQ(mjLayoutMaker->Rules().CountTiles(), 4);
  EXPECT_EQ(mjMahjongState->GetTile(4).status, MAHJONG_STATUS_ON_BOARD);
  ClickMakerTile(4, true);
  ClickCell(0, 0);
  ASSERT_EQ(mjLayoutMaker->Rules().CountTiles(), 4);

  EXPECT_TRUE(Save("Four In Line").empty());
  const std::string path = mahjongtest::GameLayoutFiles().GetUserLayoutPath(0);
  MahjongLayout written;
  ASSERT_EQ(mahjongtest::GameLayoutFiles().ReadLayoutFile(path, written),
            MahjongLayoutFault::kNone);
  EXPECT_EQ(written.name, "Four In Line");
  EXPECT_TRUE(written.user);
  EXPECT_EQ(written.places.size(), 4u);
  EXPECT_EQ(StoredBlock().options.layoutName, "Four In Line");

  mahjongRoom->OnMenuCommand(MJCMD_LOAD_LAYOUT, MJMENU_MAKER);
  LoadLayoutDialog* chooser = RunUntilChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->GetSelectedRow(), 0) << "the maker starts from the first layout";
  ASSERT_FALSE(chooser->GetEntries().empty());
  EXPECT_EQ(chooser->GetEntries().back().name, "Four In Line");
  EXPECT_TRUE(chooser->GetEntries().back().user);
}

// Layouts that cannot be played, and names that cannot be taken, are refused with their reason;
// the name of one's own layout is taken after a question.
TEST_F(MakerRoomTest, SavingRefusesWhatCannotBePlayedOrNamed) {
  WriteUserLayout(3, "Mine");
  EnterMaker();
  EXPECT_TRUE(Says(Save("Empty"), "SID_MAHJONG_NOEMPTYLAYER"));
  for (int32_t x : {0, 2, 4}) ClickCell(x, 0);
  EXPECT_TRUE(Says(Save("Three"), "SID_MAHJONG_NOTMULTIPLEOF4_FORMAT"));
  ClickCell(6, 0);
  EXPECT_TRUE(Says(Save(""), "SID_MAHJONG_EMPTYNAME"));
  Click(mjLayoutMaker->GetNameDialog()->GetButton(LayoutNameDialog::BUTTON_CANCEL));
  RunTicks(2);
  EXPECT_TRUE(Says(Save("cLASSIC"), "SID_MAHJONG_LAYOUTEXISTS"));
  Click(mjLayoutMaker->GetNameDialog()->GetButton(LayoutNameDialog::BUTTON_CANCEL));
  RunTicks(2);
  boxes.answers = {kIdYes};
  EXPECT_TRUE(Says(Save("mine"), "SID_MAHJONG_LAYOUTEXISTS_UPDATE"));
  MahjongLayout written;
  ASSERT_EQ(mahjongtest::GameLayoutFiles().ReadLayoutFile(
                mahjongtest::GameLayoutFiles().GetUserLayoutPath(3), written),
            MahjongLayoutFault::kNone);
  EXPECT_EQ(written.name, "mine");
  EXPECT_FALSE(std::filesystem::exists(
      mahjongtest::InProgramFolder(mahjongtest::GameLayoutFiles().GetUserLayoutPath(0))));
}

// The maker places a tile only where the layout check lets it stand, and saves only a layout that
// check accepts: a tile half over a gap is not placed, and one left hanging when the tile under it
// is taken away keeps the layout from being saved.
TEST_F(MakerRoomTest, ATileHangingOverAGapIsNeitherPlacedNorSaved) {
  EnterMaker();
  for (int32_t x : {0, 2, 4, 6, 8, 10, 12}) ClickCell(x, 0);
  DragCell(16, 5, 13, 0);  // half over the last tile, half over the board: it stays where made
  ASSERT_EQ(mjLayoutMaker->Rules().CountTiles(), 8);
  EXPECT_EQ(mjMahjongState->GetTile(7).x, 16);
  EXPECT_EQ(mjMahjongState->GetTile(7).z, MAHJONG_GROUND_LAYER);
  ClickMakerTile(7, true);
  DragCell(16, 5, 1, 0);  // over the first two
  ASSERT_EQ(mjLayoutMaker->Rules().CountTiles(), 8);
  EXPECT_EQ(mjMahjongState->GetTile(7).z, MAHJONG_GROUND_LAYER - 1);
  ClickMakerTile(0, true);
  ClickCell(20, 0);
  ASSERT_EQ(mjLayoutMaker->Rules().CountTiles(), 8);
  EXPECT_TRUE(Says(Save("Hanging"), "SID_MAHJONG_HANGINGTILE"));
  EXPECT_EQ(mjLayoutMaker->GetNameDialog(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(
      mahjongtest::InProgramFolder(mahjongtest::GameLayoutFiles().GetUserLayoutPath(0))));
}

// A name refused as taken leaves the field, so that the next name typed stands alone.
TEST_F(MakerRoomTest, ARefusedNameLeavesTheField) {
  WriteUserLayout(3, "Mine");
  EnterMaker();
  for (int32_t x : {0, 2, 4, 6}) ClickCell(x, 0);
  for (const auto& [name, answer] : {std::pair{"Classic", kIdOk}, std::pair{"Mine", kIdNo}}) {
    SCOPED_TRACE(name);
    boxes.answers = {answer};
    Save(name);
    LayoutNameDialog* dialog = mjLayoutMaker->GetNameDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->IsHidden());
    EXPECT_GE(roomtest::NarrowestButtonGap(dialog), 6) << "OK and Cancel stand apart";
    EXPECT_STREQ(dialog->GetEditBoxText(LayoutNameDialog::EDIT_NAME), "");
    for (char c : std::string("Row")) PostKeyEvent(Canvas(), uint8_t(c), false, false);
    shellUnderTest.Cycle();
    EXPECT_STREQ(dialog->GetEditBoxText(LayoutNameDialog::EDIT_NAME), "Row");
    Click(dialog->GetButton(LayoutNameDialog::BUTTON_CANCEL));
    RunTicks(2);
  }
}

// Leaving asks until a layout was named in this visit; Cancel in the name dialog names none.
TEST_F(MakerRoomTest, LeavingAsksUntilALayoutWasNamed) {
  EnterMaker();
  EXPECT_FALSE(mahjongRoom->IsGameOver());
  boxes.answers = {kIdNo};
  EXPECT_FALSE(mahjongRoom->ConfirmLeave());
  for (int32_t x : {0, 2, 4, 6}) ClickCell(x, 0);
  mahjongRoom->OnMenuCommand(MJCMD_SAVE_LAYOUT, MJMENU_MAKER);
  ASSERT_NE(mjLayoutMaker->GetNameDialog(), nullptr);
  Click(mjLayoutMaker->GetNameDialog()->GetButton(LayoutNameDialog::BUTTON_CANCEL));
  RunTicks(3);
  EXPECT_EQ(StoredBlock().options.layoutName, mahjongtest::MahjongText("SID_MAHJONG_CLASSIC"));
  boxes.answers = {kIdNo};
  EXPECT_FALSE(mahjongRoom->ConfirmLeave());
  EXPECT_TRUE(Save("Line").empty());
  const size_t asked = Boxes().size();
  EXPECT_TRUE(mahjongRoom->ConfirmLeave());
  EXPECT_EQ(Boxes().size(), asked);
}

// The maker's own menu stands for the File menu and ends with the exit; its Options menu has
// neither players nor game settings.
TEST_F(MakerRoomTest, TheMakersMenusHoldOnlyWhatTheMakerDoes) {
  EnterMaker();
  EXPECT_EQ(
      mahjongRoom->GetMenuCommands(MJMENU_MAKER),
      (std::vector<int32_t>{MJCMD_NEW_LAYOUT, MJCMD_LOAD_LAYOUT, MJCMD_SAVE_LAYOUT, -2, CMD_EXIT}));
  const std::vector<int32_t> options = mahjongRoom->GetMenuCommands(MENU_OPTIONS_GAME);
  EXPECT_EQ(std::count(options.begin(), options.end(), CMD_GAMEPLAYERS), 0);
  EXPECT_EQ(std::count(options.begin(), options.end(), CMD_GAMESETTINGS), 0);
  EXPECT_EQ(std::count(options.begin(), options.end(), -2), 1);
  const gexRoom::MenuBarEntry* bar = nullptr;
  ASSERT_TRUE(mahjongRoom->GetMenuBar(nullptr, nullptr, &bar));
  EXPECT_EQ(bar[0].menuId, MJMENU_MAKER);
}
