// Orbelle's registration: its row's values, the player's block and its defaults, the high-score
// tables per skill, the menus and the statistics page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "shell/gameregistry.h"
#include "shell/statisticsdialog.h"
#include "tests/games/orbelle/orbelle_fixture.h"
#include "tests/games/orbelle/orbelle_room_fixture.h"

// The tests put questions to an OrbelleRoomInterface and compare its answers with fixed values.
// Those that need no player build a bare interface on the stack; the others take the shell's own
// one from the room fixture, so that it works on the seated player's block. There a test writes
// the block first and enters the room afterwards. The family declaration here goes with
// RegisterGameFamily_orbelle, which the first test calls.
VARARU_GAME_FAMILY(orbelle);

namespace {

using namespace orbelletest;

TEST(OrbelleRegistrationTest, AnswersItsRowAndTheFamilysDoorAddsIt) {
  OrbelleRoomInterface orbelle;
  EXPECT_STREQ(orbelle.GetShortName(), "orbel");
  EXPECT_EQ(orbelle.GetStringTable(), 3603000);
  EXPECT_EQ(orbelle.GetGameDataSize(), 168);
  EXPECT_EQ(orbelle.GetMinPlayers(), 1);
  EXPECT_EQ(orbelle.GetMaxPlayers(), 1);
  PlayerCounts counts = {};
  // The limits come back through the pointer, so a null one is answered with false.
  ASSERT_TRUE(orbelle.GetPlayerLimits(&counts, -1));
  EXPECT_EQ(counts.maxHumans, 1);
  EXPECT_EQ(counts.fillWithComputers, 0);
  EXPECT_FALSE(orbelle.GetPlayerLimits(nullptr, -1));
  EXPECT_EQ(orbelle.GetLegend(), 3603026);
  EXPECT_STREQ(orbelle.GetHighScoreFileName(), "orbel");
  EXPECT_EQ(orbelle.GetScoreTagFont(), 141);
  EXPECT_EQ(orbelle.GetScoreTagBackground(), 3603520);
  EXPECT_STREQ(orbelle.GetResourceArchives()[0], "");
  // The registry is the test's own and starts empty, so the list of names shows just what this
  // family's function added.
  GameRegistry registry;
  RegisterGameFamily_orbelle(registry);
  EXPECT_EQ(registry.Names(), std::vector<std::string>{"OrbelleRoomInterface"});
}

TEST(OrbelleRegistrationTest, FreshBlockAndClearedStatistics) {
  OrbelleRoomInterface orbelle;
  uint8_t block[OB_SETTINGS_BYTES];
  // The filler makes a statistics byte that neither call writes show up as 0x5A; stack memory that
  // happened to be zero would hide it.
  std::memset(block, 0x5A, sizeof block);
  ASSERT_TRUE(orbelle.SetDefaultGameData(block));
  ASSERT_TRUE(orbelle.ClearStatistics(block));
  const OrbelleSettings s = ReadOrbelleSettings(block);
  EXPECT_EQ(s.iRackSize, 8);
  EXPECT_EQ(s.bPlayableSquares, 0);
  EXPECT_EQ(s.iSkill, 1);
  // The raw bytes are checked up to the end of the block, which covers every statistic without
  // naming its field.
  for (std::size_t i = OB_SETTINGS_STATISTICS_OFFSET; i < OB_SETTINGS_BYTES; ++i)
    ASSERT_EQ(block[i], 0) << i;
  // Clearing keeps the settings.
  OrbelleSettings chosen = s;
  // 5 and 2 differ from the defaults 8 and 1, so a clearing that also reset the settings would be
  // noticed. The 700 gives it something to clear.
  chosen.iRackSize = 5;
  chosen.iSkill = 2;
  chosen.aiTopScores[2][0] = 700;
  WriteOrbelleSettings(chosen, block);
  orbelle.ClearStatistics(block);
  EXPECT_EQ(ReadOrbelleSettings(block).iRackSize, 5);
  EXPECT_EQ(ReadOrbelleSettings(block).iSkill, 2);
  EXPECT_EQ(ReadOrbelleSettings(block).aiTopScores[2][0], 0);
  EXPECT_FALSE(orbelle.SetDefaultGameData(nullptr));
  EXPECT_FALSE(orbelle.ClearStatistics(nullptr));
}

TEST(OrbelleRegistrationTest, DefaultHighScoresPerSkill) {
  OrbelleRoomInterface orbelle;
  EXPECT_EQ(orbelle.GetNumHighScoreTables(), 3);
  // The table comes first, then the row, both counted from 0: with three tables of ten rows, (1,
  // 9) is the last row of the middle table, while table 3 and row 10 are just out of range.
  EXPECT_EQ(orbelle.GetDefaultHighScore(0, 0), 6000);
  EXPECT_EQ(orbelle.GetDefaultHighScore(1, 9), 1700);
  EXPECT_EQ(orbelle.GetDefaultHighScore(2, 4), 1610);
  // The out-of-range calls report an assertion on stderr besides returning -1. Capturing starts
  // before them, and one report among the two is enough to pass.
  testing::internal::CaptureStderr();
  EXPECT_EQ(orbelle.GetDefaultHighScore(3, 0), -1);
  EXPECT_EQ(orbelle.GetDefaultHighScore(0, 10), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert"), std::string::npos);
  EXPECT_EQ(orbelle.GetCurrentHighScoreTable(), -1) << "no game";
  EXPECT_EQ(orbelle.GetSeatScore(0), -1);
}

TEST_F(OrbelleRoomTest, HighScoreTableIsTheSkillPlayed) {
  OrbelleSettings s = Block();
  // The skill must be in the block before the game starts, since the table follows the game being
  // played.
  s.iSkill = 2;
  SetBlock(s);
  Enter();
  Play();
  RoomInterface* orbelle = shellUnderTest.GetRoomInterface(kOrbelleGame);
  EXPECT_EQ(orbelle->GetCurrentHighScoreTable(), 2);
  EXPECT_STREQ(orbelle->GetHighScoreTableName(), "Expert");
  // The score goes straight into the running game's record, so 4321 can only be read from there.
  gOrbelleState->Record().iScore = 4321;
  EXPECT_EQ(orbelle->GetSeatScore(0), 4321);
  EXPECT_EQ(orbelle->GetSeatScore(1), -1) << "one seat plays";
}

TEST_F(OrbelleRoomTest, GamesMenuEntryStartsTheGame) {
  RoomInterface* orbelle = shellUnderTest.GetRoomInterface(kOrbelleGame);
  const MenuItemDefinition* entry = orbelle->GetGamesMenuEntry();
  EXPECT_EQ(entry[0].command, 3603000);
  // A command of -1 ends the list, so the menu has a single entry.
  EXPECT_EQ(entry[1].command, -1);
  // The answer tells whether the command was taken: the right command from menu 5 is refused, and
  // so is another command from a games menu.
  EXPECT_TRUE(orbelle->OnMenuCommand(3603000, MENU_GAMES_SCREEN));
  EXPECT_FALSE(orbelle->OnMenuCommand(3603000, 5));
  EXPECT_FALSE(orbelle->OnMenuCommand(3603002, MENU_GAMES_GAME));
  shellUnderTest.Cycle();
  EXPECT_EQ(shellUnderTest.GetCurrentRoomNum(), kOrbelleGame);
  const MenuBarEntry* bar = orbelle->GetMenuBarEntry(OB_MENU);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->titleView, 3300003);
  EXPECT_EQ(orbelle->GetMenuBarEntry(OB_MENU + 1), nullptr);
}

TEST_F(OrbelleRoomTest, RestoredBlockBringsBackOnlyTheSettings) {
  OrbelleSettings own = Block();
  // The counts differ, 12 here and 3 in the saved block, to show whose statistics survive the
  // restore.
  own.aiGamesPlayed[1] = 12;
  SetBlock(own);
  OrbelleSettings saved;
  saved.iRackSize = 6;
  saved.iSkill = 0;
  saved.bPlayableSquares = 1;
  saved.aiGamesPlayed[1] = 3;
  uint8_t block[OB_SETTINGS_BYTES];
  WriteOrbelleSettings(saved, block);
  ASSERT_TRUE(shellUnderTest.GetRoomInterface(kOrbelleGame)->RestoreGameData(block));
  EXPECT_EQ(Block().iRackSize, 6);
  EXPECT_EQ(Block().iSkill, 0);
  EXPECT_EQ(Block().bPlayableSquares, 1);
  EXPECT_EQ(Block().aiGamesPlayed[1], 12);
  EXPECT_FALSE(shellUnderTest.GetRoomInterface(kOrbelleGame)->RestoreGameData(nullptr));
}

TEST_F(OrbelleRoomTest, StatisticsPageShowsTheChosenSkill) {
  OrbelleSettings s = Block();
  s.iSkill = 0;
  s.aiGamesPlayed[0] = 4;
  s.aiAverageScore[0] = 1500;
  s.aiHighLevel[0] = 6;
  s.aiTopScores[0][0] = 3100;
  // Games at another skill: if the page read the wrong column, text 4 would show 9 instead of 4.
  s.aiGamesPlayed[2] = 9;
  SetBlock(s);
  Enter();
  auto* dialog = new StatisticsDialog();
  RoomInterface* orbelle = shellUnderTest.GetRoomInterface(kOrbelleGame);
  ASSERT_TRUE(orbelle->FillStatisticsPage(dialog, shellUnderTest.players[0]));
  EXPECT_STREQ(dialog->GetText(4)->GetText(), "4");
  EXPECT_STREQ(dialog->GetText(5)->GetText(), "1500");
  EXPECT_STREQ(dialog->GetText(6)->GetText(), "6");
  EXPECT_STREQ(dialog->GetText(8)->GetText(), "3100");
  EXPECT_EQ(dialog->GetRadioButtonGroup(0)->GetSelectedIndex(), 0);
  // The three values under each other end on one line.
  for (int32_t id : {5, 6})
    EXPECT_EQ(dialog->GetText(id)->GetRect().right, dialog->GetText(4)->GetRect().right) << id;
  // Clearing also rewrites the open page: text 8 goes from 3100 to 0 without a second fill.
  ASSERT_TRUE(orbelle->ClearStatisticsPage(dialog));
  EXPECT_STREQ(dialog->GetText(8)->GetText(), "0");
  dialog->Dispose();
}

}  // namespace
