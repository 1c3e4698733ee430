// Rezorav Ezozedu's room driven headless: a game clicked through to its end, its options page, a
// drag, and saved games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/mahjong/mjgravitydisplay.h"
#include "games/mahjong/mjgravityroom.h"
#include "games/mahjong/mjgravityroominterface.h"
#include "games/mahjong/mjgravityscripts.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/messagebox.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "tests/games/mahjong/gravity_fixture.h"
#include "tests/shell/game_room_fixture.h"

namespace {

using GravityTestShell = roomtest::OneGameShell<MJGravityRoomInterface>;

// Runs the room in a headless shell with one seated player, whose options and settings a test may
// change before entering. EnterAndDeal opens the room and waits for the player's turn, clicks,
// keys or posted mouse events act on it, and RunUntilStep lets the shell cycle until the game
// settles.
class GravityRoomTest : public roomtest::GameRoomTest<GravityTestShell> {
 protected:
  GravityRoomTest()
      : GameRoomTest(MJG_GAME_INDEX, MJG_GAME_NUMBER, "games/mahjong/content/strings/3019000.txt") {
  }

  void SetUp() override {
    GameRoomTest::SetUp();
    shellUnderTest.SeatHuman(0, "Ada");
    Player* player = shellUnderTest.players[0];
    shellUnderTest.registration.SetDefaultGameData(Block());
    // Greeting and animations are off, so that a deal reaches the player's turn by itself and
    // moves finish within few cycles. A test that needs either turns it on before it enters the
    // room.
    player->GetGameSettings()->showGettingStarted[MJG_GAME_INDEX] = 0;
    player->GetGameSettings()->animationsOn = 0;
    player->SetFileName("user70.log");
    ASSERT_TRUE(player->Save());
  }

  uint8_t* Block() { return shellUnderTest.players[0]->GetGameData(MJG_GAME_INDEX); }
  // Reads the whole block, replaces the options and writes it back, which keeps the statistics.
  // This reaches the player's memory, not the file, and is done before the room is entered so that
  // the deal follows it.
  void StoreOptions(const MJGravityOptions& options) {
    MJGravityBlock block = ReadGravityBlock(Block());
    block.options = options;
    WriteGravityBlock(block, Block());
  }
  // Loads the player's file into a fresh Player, so a value found here has been saved and is not
  // just set in the seated player's memory.
  MJGravityBlock StoredBlock() {
    Player read;
    EXPECT_TRUE(read.Load(shellUnderTest.players[0]->GetFileName()));
    return ReadGravityBlock(read.GetGameData(MJG_GAME_INDEX));
  }

  // Cycles the shell until the game stands at this step with no sequence running, for at most the
  // given ticks. The check comes before the cycle, so a game already there returns true at once.
  // After an action that has yet to be delivered, cycle once first, or the old step is taken for
  // the new one.
  bool RunUntilStep(int32_t step, int32_t ticks = 300) {
    for (int32_t i = 0; i < ticks; ++i) {
      if (mjGravityState && mjGravityState->GetGameStep() == step && !mjGravityGame->IsBusy())
        return true;
      shellUnderTest.Cycle();
    }
    return false;
  }
  void EnterAndDeal() {
    shellUnderTest.NewRoom(MJG_GAME_INDEX);
    shellUnderTest.Cycle();
    ASSERT_NE(mjGravityRoom, nullptr);
    ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  }
  // A cell whose group is large enough, the first in row order; {-1, -1} when none is.
  static MJGravityCell RemovableCell() {
    for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
      for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
        if (mjGravityState->GetTileColorFromBoard(x, y) == MJG_COLOR_EMPTY) continue;
        // The group is counted by taking it off a copy, so the live game keeps its tiles and its
        // step.
        MJGravityState probe = *mjGravityState;
        probe.SetGameStep(MJG_STEP_CHECK);
        if (probe.RemoveGroup(x, y, true) >= probe.GetMinimumTiles()) return {x, y};
      }
    return {-1, -1};
  }
  // Needs a tile on the cell, since the click goes to that tile's view. The cycle delivers it, so
  // that a following RunUntilStep does not find the game still waiting from before the move.
  void ClickCell(MJGravityCell cell) {
    Click(mjGravityDisplay->FindTileView(cell.x, cell.y));
    shellUnderTest.Cycle();
  }
  SettingsDialog* OpenSettings() {
    mjGravityRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
    return dialogs.GetSettings();
  }
  static gexRadioButton* Radio(SettingsDialog* settings, int32_t option, int32_t index) {
    return settings->GetRadioButton(OptionControlId(option, index), OptionRadioGroupId(option));
  }
};

// A point picks the cell whose tile face it is on; the board's rim, a quarter of the pitch wide,
// picks nothing.
TEST(GravityCells, APointPicksTheTileItIsOnAndTheRimNone) {
  struct Case {
    int32_t px, py;
    MJGravityCell cell;
  };
  // A cell is 35 wide and 53 high, but the rim is cut out of the outer ones: column 0 answers only
  // from x 25 to 50, 26 pixels, and column 1 starts at 51. The board answers from 25 to 637 across
  // and from 74 to 523 down; the cases one pixel outside those limits pick none.
  const Case cases[] = {
      {24, 100, {-1, -1}},  {25, 100, {0, 0}}, {100, 73, {-1, -1}}, {100, 74, {2, 0}},
      {50, 114, {0, 1}},    {50, 112, {0, 0}}, {637, 523, {17, 8}}, {638, 300, {-1, -1}},
      {300, 524, {-1, -1}}, {51, 300, {1, 4}},
  };
  for (const Case& c : cases) {
    const MJGravityCell cell = GravityCellAtPoint(c.px, c.py);
    EXPECT_EQ(cell.x, c.cell.x) << c.px << ", " << c.py;
    EXPECT_EQ(cell.y, c.cell.y) << c.px << ", " << c.py;
  }
  // Every tile's own centre picks it.
  for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
      const MJGravityPoint at = GravityCellPosition(x, y);
      // Cell to position and back must give the same cell, also for the outer cells that lose a
      // part to the rim.
      const MJGravityCell cell =
          GravityCellAtPoint(at.x + MJG_CELL_WIDTH / 2, at.y + MJG_CELL_HEIGHT / 2);
      EXPECT_TRUE(cell.x == x && cell.y == y) << x << ", " << y;
    }
}

// Under the greeting that opens the room the seat already stands named on its plate.
TEST_F(GravityRoomTest, GettingStartedShowsTheSeatNamed) {
  // SetUp switched the greeting off, so it is turned on again before the room opens. The plate is
  // then looked at while the dialog still stands.
  shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[MJG_GAME_INDEX] = 1;
  shellUnderTest.NewRoom(MJG_GAME_INDEX);
  shellUnderTest.Cycle();
  ASSERT_NE(mjGravityDisplay, nullptr);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  const gexText* name = mjGravityDisplay->NameText();
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->IsHidden());
  EXPECT_STREQ(name->GetText(), "Ada");
}

TEST_F(GravityRoomTest, AGameClickedToItsEndShowsItsScoreAndCountsItsStatistics) {
  EnterAndDeal();
  EXPECT_EQ(mjGravityState->GetNumTilesOnBoard(), MJ_GRAVITY_CELLS);
  EXPECT_TRUE(mjGravityRoom->IsGameOver()) << "an untouched deal is no game in progress";
  int32_t moves = 0;
  // A move has to take at least one tile, as checked below, so the 162 cells bound the number of
  // moves and the loop ends even if the board stops shrinking.
  for (MJGravityCell cell = RemovableCell(); cell.x >= 0 && moves < MJ_GRAVITY_CELLS;
       cell = RemovableCell(), ++moves) {
    const int16_t before = mjGravityState->GetNumTilesOnBoard();
    ClickCell(cell);
    // The last move does not come back to the player's turn: the wait runs out and the second
    // condition accepts the end, at GAME_OVER or a later step.
    ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER) ||
                mjGravityState->GetGameStep() >= MJG_STEP_GAME_OVER)
        << "move " << moves;
    EXPECT_LT(mjGravityState->GetNumTilesOnBoard(), before);
    // Checked before the break, so it covers the last move too: the room does not call the game
    // over merely because no group is left.
    EXPECT_FALSE(mjGravityRoom->IsGameOver());
    if (mjGravityState->GetGameStep() >= MJG_STEP_GAME_OVER) break;
  }
  for (int32_t i = 0; i < 100 && !mjGravityDisplay->GetFinalScoreDialog(); ++i)
    shellUnderTest.Cycle();
  MJGravityFinalScoreDialog* score = mjGravityDisplay->GetFinalScoreDialog();
  ASSERT_NE(score, nullptr);
  const int16_t points = mjGravityState->GetScore();
  const int16_t tilesLeft = mjGravityState->GetNumTilesOnBoard();
  EXPECT_EQ(shellUnderTest.registration.GetSeatScore(0), points);
  const MJGravityBlock counted = StoredBlock();
  EXPECT_EQ(counted.regular.gamesPlayed, 1);
  EXPECT_EQ(counted.regular.bestScore, points);
  EXPECT_EQ(counted.regular.totalTilesLeft, tilesLeft);
  EXPECT_EQ(counted.regular.boardsCleared, tilesLeft == 0 ? 1 : 0);
  EXPECT_EQ(counted.royale.gamesPlayed, 0);

  Click(score->GetButton(MJGravityFinalScoreDialog::BUTTON_OK));
  // The high scores show once, then the play-again dialog.
  for (int32_t i = 0; i < 3000 && !mjGravityDisplay->GetReplayDialog(); ++i) shellUnderTest.Cycle();
  MJGravityReplayGameDialog* replay = mjGravityDisplay->GetReplayDialog();
  ASSERT_NE(replay, nullptr);
  const MJGravityState::Board deal = mjGravityState->GetInitialBoard();
  Click(replay->GetRadioButton(MJGravityReplayGameDialog::CHOICE_SAME,
                               MJGravityReplayGameDialog::CHOICE_GROUP));
  Click(replay->GetButton(MJGravityReplayGameDialog::BUTTON_OK));
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  EXPECT_EQ(mjGravityState->GetBoard(), deal) << "the same deal again";
  EXPECT_EQ(mjGravityState->GetScore(), 0);
}

TEST_F(GravityRoomTest, TheOptionsPageDealsAtOnceBeforeTheFirstMoveAndAsksAfterIt) {
  EnterAndDeal();
  SettingsDialog* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  // The radios count from 0: index 1 of the colours means 4 of them and index 2 means 5; index 0
  // of the minimum means 2 tiles and index 1 means 3.
  EXPECT_EQ(settings->GetOptionRadio(MJGOPTION_COLORS), 1);
  EXPECT_EQ(settings->GetOptionRadio(MJGOPTION_MINIMUM), 0);
  EXPECT_EQ(settings->GetOptionRadio(MJGOPTION_TYPE), 0);
  // Royale plays its own colours and group size: their controls go off, and come back with
  // Regular.
  Click(Radio(settings, MJGOPTION_TYPE, 1));
  EXPECT_FALSE(Radio(settings, MJGOPTION_COLORS, 2)->IsEnabled());
  EXPECT_FALSE(Radio(settings, MJGOPTION_MINIMUM, 0)->IsEnabled());
  EXPECT_FALSE(settings->GetCheckBox(OptionControlId(MJGOPTION_GENERAL, -1))->IsEnabled());
  Click(Radio(settings, MJGOPTION_TYPE, 0));
  EXPECT_TRUE(Radio(settings, MJGOPTION_COLORS, 2)->IsEnabled());
  EXPECT_EQ(settings->GetOptionRadio(MJGOPTION_COLORS), 1);

  // Five colours before the first move: a new deal with them, and no question.
  settings->SetOptionRadio(MJGOPTION_COLORS, 2);
  EXPECT_FALSE(mjGravityRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->OnButton(SettingsDialog::BUTTON_OK);
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(StoredBlock().options.numColors, 5);
  std::array<int32_t, MJG_COLOR_RED + 1> counts{};
  for (int16_t color : mjGravityState->GetBoard()) ++counts[std::size_t(color)];
  // 162 cells shared by five colours make 32 each with 2 over, and colour 5 gets neither of the 2.
  EXPECT_EQ(counts[5], 32);

  // After a move the change restarts the game, once the player says yes.
  ClickCell(RemovableCell());
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  settings->SetOptionRadio(MJGOPTION_MINIMUM, 1);
  EXPECT_TRUE(mjGravityRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  // The answer is laid ready first, since the question comes up through the OK below.
  boxes.answers = {kIdYes};
  settings->OnButton(SettingsDialog::BUTTON_OK);
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  EXPECT_EQ(mjGravityState->GetNumTilesOnBoard(), MJ_GRAVITY_CELLS);
  EXPECT_EQ(mjGravityState->GetMinimumTiles(), 3);
}

TEST_F(GravityRoomTest, UndoComesWithAMoveAndGoesWithItsUse) {
  EnterAndDeal();
  ASSERT_NE(mjGravityRoom->FindMenuItem(MJG_CMD_UNDO, 0), nullptr);
  EXPECT_FALSE(mjGravityRoom->IsMenuItemEnabled(MJG_CMD_UNDO));
  const MJGravityState::Board deal = mjGravityState->GetBoard();
  ClickCell(RemovableCell());
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  EXPECT_TRUE(mjGravityRoom->IsMenuItemEnabled(MJG_CMD_UNDO));
  Key(26);  // Ctrl+Z
  shellUnderTest.Cycle();
  // One move was made, so taking it back brings the deal itself and a score of 0. There is no
  // second step back, so the item goes off.
  EXPECT_EQ(mjGravityState->GetBoard(), deal);
  EXPECT_EQ(mjGravityState->GetScore(), 0);
  EXPECT_FALSE(mjGravityRoom->IsMenuItemEnabled(MJG_CMD_UNDO));
}

TEST_F(GravityRoomTest, ATileDraggedSidewaysFallsAndIsTakenBackWhenItJoinsTooFew) {
  // The values are the number of colours, moveable tiles, the smallest group, Royale and the tile
  // set. Moveable tiles are on here for the drag.
  StoreOptions({4, true, 2, false, 0});
  EnterAndDeal();
  // A board of the test's own: a lone 1 on the left stack, a gap beside it.
  gravitytest::SetBoardOf(*mjGravityState, gravitytest::BoardOf({"1......", "2.3.133"}));
  // The board was written straight into the state, so the tile views have to be brought in line
  // before one is looked up.
  mjGravityDisplay->Refresh();
  const MJGravityState::Board start = mjGravityState->GetBoard();
  MJGravityTile* tile = mjGravityDisplay->FindTileView(0, 7);
  ASSERT_NE(tile, nullptr);
  const MJGravityPoint from = GravityCellPosition(0, 7), to = GravityCellPosition(3, 7);
  // The shell cycles after the press and again after the drag, so that each is handled by itself
  // and the step between them can be checked.
  PostMouseMoveEvent(from.x + 10, from.y + 10);
  PostMouseButtonEvent(Canvas(), from.x + 10, from.y + 10, false, true);
  shellUnderTest.Cycle();
  // However far the pointer goes, the tile takes one column.
  PostMouseMoveEvent(to.x + 10, to.y + 10);
  shellUnderTest.Cycle();
  // The slide takes effect while the button is still down: the game is at the drop before the
  // release is posted.
  EXPECT_EQ(mjGravityState->GetGameStep(), MJG_STEP_DROP_DRAGGED_TILE);
  PostMouseButtonEvent(Canvas(), to.x + 10, to.y + 10, false, false);
  ResetEventBuilders();
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  EXPECT_EQ(mjGravityState->GetBoard(), start);
  EXPECT_EQ(mjGravityState->GetScore(), 0);
  EXPECT_FALSE(mjGravityState->CanUndo());
}

// With animations on, a group of special tiles of every size plays its effect (sparkles, orbs and
// bursts, or the large group's flash), then the board settles as without them.
TEST_F(GravityRoomTest, SpecialGroupsOfEverySizePlayTheirEffectsAndTheBoardSettles) {
  StoreOptions({4, false, 2, true, 1});
  shellUnderTest.players[0]->GetGameSettings()->animationsOn = 1;
  EnterAndDeal();
  ASSERT_TRUE(GravityAnimationsOn());
  for (int32_t n : {3, 7, 12, 17}) {
    SCOPED_TRACE(n);
    // n specials along the bottom row under a row of ordinary tiles.
    std::string bottom(std::size_t(n), '4'), above;
    // Colours run 1, 2, 3 by column in both rows, so no two ordinary tiles match side by side, but
    // from column n on the rows stack equal pairs. With n = 17 that is the pair in column 17: it
    // leaves a group to take, so the game returns to the player instead of ending.
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x) above += char('1' + x % 3);
    while (bottom.size() < std::size_t(MJ_GRAVITY_TILECOLS))
      bottom += char('1' + bottom.size() % 3);
    gravitytest::SetBoardOf(*mjGravityState, gravitytest::BoardOf({above, bottom}));
    // The board was put in by hand, so the colour count has to follow it, or the bonus for a
    // vanished colour would go by the old board.
    mjGravityState->SetColorsRemaining(mjGravityState->CountColorsOnBoard());
    mjGravityState->SetLargestGroup(0);
    mjGravityDisplay->Refresh();
    const int16_t score = mjGravityState->GetScore();
    ClickCell({0, 8});
    RunTicks(3);
    // The effect takes its time: the group is still going.
    EXPECT_TRUE(mjGravityGame->IsBusy());
    ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER, 3000));
    // Two rows of 18 are 36 tiles; for n = 17, 19 stay. Each column keeps at least its upper tile,
    // so none is emptied and nothing closes up.
    EXPECT_EQ(mjGravityState->GetNumTilesOnBoard(), 2 * MJ_GRAVITY_TILECOLS - n);
    EXPECT_EQ(mjGravityState->GetLargestGroup(), n);
    // At least, because the specials are a colour that vanishes with the group, and its bonus
    // comes on top.
    EXPECT_GE(mjGravityState->GetScore(), score + GravitySpecialGroupPoints(n));
    // The tiles that fell stand on the bottom row, each view on its own cell.
    for (int32_t x = 0; x < n; ++x) {
      MJGravityTile* view = mjGravityDisplay->FindTileView(x, 8);
      ASSERT_NE(view, nullptr) << x;
      EXPECT_EQ(view->GetY(), GravityCellPosition(x, 8).y);
    }
  }
}

TEST_F(GravityRoomTest, ASavedGameRestoresAsItWasAndADamagedOneIsRefused) {
  EnterAndDeal();
  ClickCell(RemovableCell());
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  std::vector<uint8_t> saved(std::size_t(mjGravityRoom->GetSaveStateSize()));
  ASSERT_EQ(saved.size(), MJ_GRAVITY_SAVE_BYTES);
  mjGravityRoom->SaveState(saved.data());
  const MJGravityState::Board board = mjGravityState->GetBoard();
  const int16_t score = mjGravityState->GetScore();

  // A second move takes the live game away from the saved one, so the restore has something to
  // bring back.
  ClickCell(RemovableCell());
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  mjGravityRoom->RestoreState(saved.data());
  ASSERT_TRUE(RunUntilStep(MJG_STEP_WAIT_PLAYER));
  EXPECT_EQ(mjGravityState->GetBoard(), board);
  EXPECT_EQ(mjGravityState->GetScore(), score);
  EXPECT_TRUE(mjGravityRoom->IsMenuItemEnabled(MJG_CMD_UNDO));
  std::vector<uint8_t> again(saved.size());
  mjGravityRoom->SaveState(again.data());
  // Equal bytes show that the round trip changes no saved field, including those the checks above
  // leave out.
  EXPECT_EQ(again, saved);

  std::vector<uint8_t> damaged = saved;
  damaged[326] = 9;  // a colour no game has
  mjGravityRoom->RestoreState(damaged.data());
  EXPECT_FALSE(Boxes().empty());
  EXPECT_EQ(mjGravityState->GetBoard(), board) << "the game in play stays";
}

TEST_F(GravityRoomTest, TheRegistrationKeepsItsBlockStatisticsAndHighScores) {
  MJGravityRoomInterface& gravity = shellUnderTest.registration;
  std::array<uint8_t, MJG_BLOCK_BYTES> block{};
  ASSERT_TRUE(gravity.SetDefaultGameData(block.data()));
  const MJGravityBlock defaults = ReadGravityBlock(block.data());
  EXPECT_EQ(defaults.options.numColors, 4);
  EXPECT_EQ(defaults.options.minimumTiles, 2);
  EXPECT_FALSE(defaults.options.royale);
  MJGravityBlock played = defaults;
  played.regular = {3, 1, 900, 14, 20, 1500};
  played.royale = {2, 0, 3000, 9, 30, 5000};
  played.options = {5, true, 3, true, 1};
  WriteGravityBlock(played, block.data());
  const MJGravityBlock back = ReadGravityBlock(block.data());
  EXPECT_EQ(back.royale.totalScore, 5000);
  EXPECT_EQ(back.options.tileSet, 1);
  ASSERT_TRUE(gravity.ClearStatistics(block.data()));
  const MJGravityBlock cleared = ReadGravityBlock(block.data());
  EXPECT_EQ(cleared.regular.gamesPlayed, 0);
  EXPECT_EQ(cleared.royale.bestScore, 0);
  EXPECT_EQ(cleared.options.numColors, 5) << "the options stay";

  struct HighScore {
    int32_t table, row, score;
  };
  // Table 0 is Regular and table 1 Royale, each with rows 0 to 9. Table 2 and row 10 lie past the
  // end and give -1.
  for (const HighScore& c : {HighScore{0, 0, 1000}, HighScore{0, 9, 450}, HighScore{1, 0, 5400},
                             HighScore{1, 9, 1265}, HighScore{2, 0, -1}, HighScore{0, 10, -1}})
    EXPECT_EQ(gravity.GetDefaultHighScore(c.table, c.row), c.score) << c.table << " " << c.row;
  EXPECT_EQ(gravity.GetSeatScore(0), -1) << "no game, no score";

  // The board shows the Royale table while Royale is on.
  StoreOptions({4, false, 2, true, 0});
  EnterAndDeal();
  EXPECT_EQ(gravity.GetCurrentHighScoreTable(), 1);
  EXPECT_EQ(std::string(gravity.GetHighScoreTableName()), GetShellString("SID_GRAVITY_TYPEROYALE"));
  int32_t specials = 0;
  for (int16_t color : mjGravityState->GetBoard()) specials += color == MJG_COLOR_SPECIAL;
  EXPECT_EQ(specials, MJG_ROYALE_SPECIALS);
}

}  // namespace
