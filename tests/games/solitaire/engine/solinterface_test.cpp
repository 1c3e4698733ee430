/*
 * Checks what the solitaire game offers the shell through its registration: default data,
 * restoring and clearing a player's block, player limits, high scores, rewards, and the statistics
 * and settings pages. Most figures live in one block of bytes per player, which the tests write
 * with the block functions and read back through the registration or the dialogs. Bad input is
 * expected to give a harmless answer and an assert on stderr, so those calls run inside a capture.
 * Where a room is needed, the game type is selected first and the room opened after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/gexgroupbox.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gextext.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

class SolInterfaceTest : public soltest::SolitaireTest {
 protected:
  // Looks the registration up by its index on each call, so it works with no solitaire room open.
  // The static_cast is unchecked: SOL_GAME_INDEX has to belong to the solitaire game.
  SolitaireRoomInterface* Registration() {
    return static_cast<SolitaireRoomInterface*>(solShell->GetRoomInterface(SOL_GAME_INDEX));
  }
  // Runs the action and returns what it wrote to stderr. gtest allows one stderr capture at a
  // time, so calls must not be nested. An EXPECT inside the action still counts towards the
  // running test.
  std::string Reported(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(SolInterfaceTest, ANewPlayersBlockPlaysKlondikeFlipThree) {
  // The 0xEE fill shows which bytes a call leaves alone; a block of zeros could not tell a written
  // 0 from an untouched one.
  std::vector<uint8_t> block(SOL_PLAYER_DATA_BYTES, 0xEE);
  ASSERT_TRUE(Registration()->SetDefaultGameData(block.data()));
  // Klondike starts with bit 0 set, giving 0x01, and the other types start with no option on.
  for (int32_t type = 0; type < SOL_NUM_GAME_TYPES; ++type)
    EXPECT_EQ(GetOptionByte(block.data(), type), type == SOL_KLONDIKE ? 0x01 : 0x00) << type;
  EXPECT_EQ(GetStoredGameType(block.data()), SOL_KLONDIKE);
  // The statistics are the clearing's to set.
  EXPECT_EQ(GetStatisticsWord(block.data(), 3), 0xEEEEEEEEu);
  // Clearing zeroes the figures and the arcade best but leaves the stored game type as it was.
  ASSERT_TRUE(Registration()->ClearStatistics(block.data()));
  for (int32_t type = 0; type < SOL_NUM_GAME_TYPES; ++type)
    EXPECT_EQ(GetStatisticsWord(block.data(), type), 0u) << type;
  EXPECT_EQ(GetArcadeBestIn(block.data(), SOL_ELEVENUP), 0);
  EXPECT_EQ(GetStoredGameType(block.data()), SOL_KLONDIKE);
  EXPECT_FALSE(Registration()->SetDefaultGameData(nullptr));
  EXPECT_FALSE(Registration()->ClearStatistics(nullptr));
  // The player the fixture made has the same defaults.
  SelectType(SOL_KLONDIKE);
  EXPECT_TRUE(GetSolitaireOption(SOL_KLONDIKE, 0));
}

TEST_F(SolInterfaceTest, RestoringABlockTakesItsOptionsAndTypeButNeverItsFigures) {
  std::vector<uint8_t> saved(SOL_PLAYER_DATA_BYTES, 0);
  ChangeOptionBit(saved.data(), SOL_GOLF, 2, true);
  SetStoredGameType(saved.data(), SOL_ZIP);
  SetGamesPlayedIn(saved.data(), SOL_ZIP, 40);
  SetArcadeBestIn(saved.data(), SOL_ZIP, 99999);
  // The live player's own figure, which has to survive: 3 games stay 3 although the saved block
  // says 40.
  SetGamesPlayedIn(Block(), SOL_ZIP, 3);
  const int32_t saves = solShell->saves;
  ASSERT_TRUE(Registration()->RestoreGameData(saved.data()));
  EXPECT_TRUE(GetSolitaireOption(SOL_GOLF, 2));
  // Options are replaced, not merged. The saved block has no Klondike bit, so the default bit 0
  // goes off.
  EXPECT_FALSE(GetSolitaireOption(SOL_KLONDIKE, 0));
  EXPECT_EQ(GetSolitaireGameType(), SOL_ZIP);
  EXPECT_EQ(GetSolitaireGamesPlayed(SOL_ZIP), 3);
  EXPECT_EQ(GetArcadeBestIn(Block(), SOL_ZIP), 0);
  EXPECT_GT(solShell->saves, saves);
}

TEST_F(SolInterfaceTest, TheBlocksFiguresAndTheirLimits) {
  SetGamesPlayedIn(Block(), SOL_SPIDER, 7);
  SetGamesWonIn(Block(), SOL_SPIDER, 70000);
  // Games played sit in the upper 16 bits and games won in the lower 16. 70000 does not fit, so it
  // stops at 65535 instead of wrapping to 4464, and the 7 above it is untouched.
  EXPECT_EQ(GetStatisticsWord(Block(), SOL_SPIDER), 7u << 16 | 0xFFFF);
  SetGamesWonIn(Block(), SOL_SPIDER, 3);
  EXPECT_EQ(GetSolitaireGamesPlayed(SOL_SPIDER), 7);
  EXPECT_EQ(GetSolitaireGamesWon(SOL_SPIDER), 3);
  // Values outside the block are refused and read as nothing.
  EXPECT_FALSE(TestOptionBit(Block(), 50, 0));
  // An option byte has bits 0 to 7, so bit 8 is the first one outside.
  EXPECT_FALSE(TestOptionBit(Block(), 3, 8));
  // Klondike is not an arcade type and has no best score, so the answer is 0. GetArcadeBest below
  // gives the same answer and its assert is checked as well.
  EXPECT_EQ(GetArcadeBestIn(Block(), SOL_KLONDIKE), 0);
  std::string report = Reported([] { EXPECT_EQ(GetArcadeBest(SOL_KLONDIKE), 0); });
  EXPECT_NE(report.find("Assert: false\tsolroominterface"), std::string::npos);
  // 99 is written straight into the block to stand for damaged data; reading it gives type 0 and
  // an assert.
  SetStoredGameType(Block(), 99);
  report = Reported([] { EXPECT_EQ(GetSolitaireGameType(), 0); });
  EXPECT_NE(report.find("Assert: false\tsolroom"), std::string::npos);
  report = Reported([] { SetSolitaireGameType(-4); });
  // After the bad read and the bad write the block holds type 0, so neither 99 nor -4 stays
  // stored.
  EXPECT_EQ(GetStoredGameType(Block()), 0);
  report = Reported([] { EXPECT_EQ(GetSolitaireGameName(50), ""); });
  EXPECT_NE(report.find("Assert"), std::string::npos);
}

TEST_F(SolInterfaceTest, PlayerLimitsMenusAndStarting) {
  PlayerCounts counts = {};
  ASSERT_TRUE(Registration()->GetPlayerLimits(&counts, SOL_BOWLING));
  EXPECT_EQ(counts.minPlayers, 1);
  EXPECT_EQ(counts.maxPlayers, 4);
  EXPECT_EQ(counts.maxHumans, 4);
  ASSERT_TRUE(Registration()->GetPlayerLimits(&counts, SOL_ZIP));
  EXPECT_EQ(counts.maxPlayers, 1);
  EXPECT_EQ(counts.fillWithComputers, 0);
  EXPECT_FALSE(Registration()->GetPlayerLimits(nullptr, 0));
  const MenuItemDefinition* entry = Registration()->GetGamesMenuEntry();
  EXPECT_EQ(entry[0].command, SOL_MENU_ARCADE_GAMES);
  EXPECT_EQ(entry[0].submenu, SOL_MENU_ARCADE_GAMES);
  EXPECT_FALSE(Registration()->OnMenuCommand(3101052, 100029));
  // Starting a type stores it and sets the player count to that type's maximum. The count goes
  // down as well as up: 4 for bowling, then 1 for SOL_FUN.
  ASSERT_TRUE(Registration()->StartGame(SOL_GAME_INDEX, SOL_BOWLING));
  EXPECT_EQ(GetSolitaireGameType(), SOL_BOWLING);
  EXPECT_EQ(solShell->player.GetGameSettings()->playersPerGame[SOL_GAME_INDEX], 4);
  ASSERT_TRUE(Registration()->StartGame(SOL_GAME_INDEX, SOL_FUN));
  EXPECT_EQ(solShell->player.GetGameSettings()->playersPerGame[SOL_GAME_INDEX], 1);
  EXPECT_EQ(std::string(Registration()->GetShortName()), "sol");
  EXPECT_EQ(Registration()->GetStringTable(), 3101000);
  EXPECT_EQ(Registration()->GetGameDataSize(), 276);
}

TEST_F(SolInterfaceTest, HighScoreTablesAndTheSeatsScore) {
  EXPECT_EQ(std::string(Registration()->GetHighScoreFileName()), "solarc");
  EXPECT_EQ(Registration()->GetNumHighScoreTables(), 5);
  EXPECT_EQ(Registration()->GetDefaultHighScore(0, 0), 62000);
  EXPECT_EQ(Registration()->GetDefaultHighScore(1, 9), 60000);
  EXPECT_EQ(Registration()->GetDefaultHighScore(4, 4), 62050);
  // Tables run from 0 to 4 and rows from 0 to 9, so table 5 and row 10 each lie one past the end
  // and give -1.
  EXPECT_EQ(Registration()->GetDefaultHighScore(5, 0), -1);
  std::string report = Reported([&] { EXPECT_EQ(Registration()->GetDefaultHighScore(0, 10), -1); });
  EXPECT_NE(report.find("Assert"), std::string::npos);
  // Without a solitaire room there is no current table, and the game name is asked in vain.
  EXPECT_EQ(Registration()->GetCurrentHighScoreTable(), -1);
  // Only the report matters here. Execution goes on after the assert, so the call returns and its
  // result is dropped.
  report = Reported([&] { Registration()->GetCurrentGameName(); });
  EXPECT_NE(report.find("Assert: roomSol"), std::string::npos);
  SelectType(SOL_ZIP);
  ASSERT_NE(OpenRoom(), nullptr);
  // Tables are numbered from the first arcade type, so a type's table is its distance from
  // SOL_FIRST_ARCADE.
  EXPECT_EQ(Registration()->GetCurrentHighScoreTable(), SOL_ZIP - SOL_FIRST_ARCADE);
  solGame->total = 4321;
  // A seat has no score while the game runs. The total counts once gameOver is set, and then for
  // seat 0 alone, as this type has one player.
  EXPECT_EQ(Registration()->GetSeatScore(0), -1);
  solGame->gameOver = true;
  EXPECT_EQ(Registration()->GetSeatScore(0), 4321);
  EXPECT_EQ(Registration()->GetSeatScore(1), -1);
}

TEST_F(SolInterfaceTest, RewardTriggersAreServedOnRequest) {
  EXPECT_EQ(Registration()->GetNumRewardTriggers(), 50);
  // The 50 triggers take the ids 97 to 97 + 49 = 146, so 96 and 147 are the nearest ids outside.
  for (int32_t id : {97, 120, 146}) EXPECT_EQ(Registration()->GetRewardValue(id), 200) << id;
  for (int32_t id : {96, 147}) {
    // Starting at -1 proves that the 0 comes from the call.
    int32_t value = -1;
    const std::string report = Reported([&] { value = Registration()->GetRewardValue(id); });
    EXPECT_EQ(value, 0) << id;
    EXPECT_NE(report.find("Assert: false"), std::string::npos) << id;
  }
  app.strings.Add({{"SID_SOLITAIRE_REWARDS_TRIGGERDESC1", "Win a game of %s"},
                   {"SID_SOLITAIRE_KLONDIKE", "Klondike"}});
  SelectType(SOL_KLONDIKE);
  ASSERT_NE(OpenRoom(), nullptr);
  bool found = false;
  // The id is 97 plus the game type: 118 - 97 = 21, whose name fills the %s.
  EXPECT_EQ(Registration()->GetRewardTriggerText(118, &found), "Win a game of Klondike");
  EXPECT_TRUE(found);
}

// The statistics page reads the chosen player's block: games played, won with its share, and for
// an arcade type the best score.
TEST_F(SolInterfaceTest, TheStatisticsPageShowsAType) {
  // The rows are sorted by these display names. Sorted by string id, the 3TOWERS entry would come
  // ahead of Eleven Up.
  app.strings.Add({{"SID_SOLITAIRE_3TOWERS", "Tri Towers"},
                   {"SID_SOLITAIRE_BEST21", "Fun"},
                   {"SID_SOLITAIRE_FAST21", "Zip"},
                   {"SID_SOLITAIRE_PICK2", "Take Two"},
                   {"SID_SOLITAIRE_SUM11", "Eleven Up"}});
  auto dialog = std::make_unique<StatisticsDialog>();
  // The dialog has a player of its own, so the figures set below belong to the page and not to the
  // live player.
  dialog->GetShownPlayer()->Reset(0, SEAT_HUMAN_STOCK_FACE);
  uint8_t* shown = dialog->GetShownPlayer()->GetGameData(SOL_GAME_INDEX);
  ASSERT_NE(shown, nullptr);
  SetGamesPlayedIn(shown, SOL_KLONDIKE, 3);
  SetGamesWonIn(shown, SOL_KLONDIKE, 1);
  ShowSolitaireGameStatistics(SOL_KLONDIKE, dialog.get());
  EXPECT_STREQ(dialog->GetText(2)->GetText(), "3");
  // 1 win in 3 games is 33.33 percent.
  EXPECT_STREQ(dialog->GetText(4)->GetText(), "1 (33.33%)");
  EXPECT_EQ(dialog->GetText(6), nullptr);
  ShowSolitaireGameStatistics(SOL_SPIDER, dialog.get());
  // With no games played there is nothing to divide by, so the share is left out.
  EXPECT_STREQ(dialog->GetText(4)->GetText(), "0");
  SetGamesPlayedIn(shown, SOL_SLIDE, 2);
  SetGamesWonIn(shown, SOL_SLIDE, 450);
  ShowSolitaireGameStatistics(SOL_SLIDE, dialog.get());
  // For a scored type the won figure holds an average, so 450 is shown as it is, under another
  // label and without a share.
  EXPECT_STREQ(dialog->GetText(3)->GetText(), "SID_SOLITAIRE_AVGSCORE_COLON");
  EXPECT_STREQ(dialog->GetText(4)->GetText(), "450");
  SetArcadeBestIn(shown, SOL_FUN, 12345);
  ShowSolitaireGameStatistics(SOL_FUN, dialog.get());
  EXPECT_STREQ(dialog->GetText(6)->GetText(), "12345");
  // Outside the solitaire room the page lists the arcade group, sorted, its first row chosen.
  ASSERT_TRUE(Registration()->FillStatisticsPage(dialog.get(), dialog->GetShownPlayer()));
  gexListBox* list = dialog->GetListBox(1);
  // The checks below go through this pointer, so a missing list has to end the test here.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetNumItems(), 5);
  EXPECT_STREQ(list->GetItem(0)->GetText(), "Eleven Up");
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  // The group list stays hidden, and so does its heading: no heading over an empty strip.
  EXPECT_FALSE(dialog->GetDropListButton(4)->IsVisible());
  EXPECT_FALSE(dialog->GetText(9)->IsVisible());
  EXPECT_EQ(dialog->GetText(9)->GetWidth(), dialog->GetText(10)->GetWidth());
  ASSERT_TRUE(Registration()->ClearStatisticsPage(dialog.get()));
  EXPECT_STREQ(dialog->GetText(4)->GetText(), "0");
  // The group commands refill the list.
  ASSERT_TRUE(Registration()->OnStatisticsGameSelect(SOL_CMD_GROUP_TWO_DECKS));
  // The same list box is refilled, not replaced, so the pointer taken earlier still serves.
  EXPECT_EQ(list->GetNumItems(), 10);
  EXPECT_FALSE(Registration()->OnStatisticsGameSelect(3101060));
}

// The options page of the settings dialog for an arcade type and for Klondike.
TEST_F(SolInterfaceTest, TheOptionsPageOffersTheTypesBoxes) {
  SelectType(SOL_ZIP);
  ASSERT_NE(OpenRoom(), nullptr);
  {
    // The inner scope destroys this dialog before the room it was filled from is left.
    auto dialog = std::make_unique<SettingsDialog>();
    dialog->CreateControls();
    // Zip: the group box of height 43 holding only the roll-over help's box.
    gexGroupBox* box = dialog->GetGroupBox(OptionControlId(-1, -1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetHeight(), 43);
    EXPECT_NE(dialog->GetCheckBox(OptionControlId(SOL_OPTION_ROLLOVER_HELP, -1)), nullptr);
    EXPECT_EQ(dialog->GetCheckBox(OptionControlId(SOL_OPTION_SHOW_PLAYABLE, -1)), nullptr);
    EXPECT_EQ(dialog->GetCheckBox(OptionControlId(0, -1)), nullptr);
    dialog->CheckOption(SOL_OPTION_ROLLOVER_HELP);
    // Show playable and roll-over help never restart the game.
    EXPECT_FALSE(roomSol->SettingsNeedNewGame(dialog.get(), SETTINGS_OPTION_BASE_ID));
    roomSol->ApplySettings(dialog.get(), SETTINGS_OPTION_BASE_ID);
    EXPECT_TRUE(GetSolitaireOption(SOL_ZIP, SOL_OPTION_ROLLOVER_HELP));
  }
  // The Zip room is left before the type changes, so that the next OpenRoom builds a Klondike
  // game.
  solShell->SwitchRoom(-1);
  SelectType(SOL_KLONDIKE);
  ASSERT_NE(OpenRoom(), nullptr);
  auto dialog = std::make_unique<SettingsDialog>();
  dialog->CreateControls();
  // The radio choice mirrors the option bits: choice 0 is bit 0, which is on by default, and
  // choice 2 is bit 2.
  EXPECT_EQ(dialog->GetOptionRadio(1), 0);
  dialog->SetOptionRadio(1, 2);
  // Another draw before a move is made needs no new deal; after one it does.
  EXPECT_FALSE(roomSol->SettingsNeedNewGame(dialog.get(), SETTINGS_OPTION_BASE_ID));
  // An undo record is enough to count as a move made, though no card changes its pile.
  solGame->deck->GetCard(0)->PushUndoRecord();
  EXPECT_TRUE(roomSol->SettingsNeedNewGame(dialog.get(), SETTINGS_OPTION_BASE_ID));
  roomSol->ApplySettings(dialog.get(), SETTINGS_OPTION_BASE_ID);
  // The draw choices exclude each other, so applying choice 2 turns bit 0 off as it turns bit 2
  // on.
  EXPECT_FALSE(GetSolitaireOption(SOL_KLONDIKE, 0));
  EXPECT_TRUE(GetSolitaireOption(SOL_KLONDIKE, 2));
}

}  // namespace
