// The Redived Izivi room as the player meets it: a game played through clicks to its end with the
// statistics in the player file, the room playing by itself, the layout chooser's choice, Delete
// and Cancel, the replay choices on offer and a damaged saved game.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/messagebox.h"
#include "tests/games/mahjong/mahjong_room_fixture.h"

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
