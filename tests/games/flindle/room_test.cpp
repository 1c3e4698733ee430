#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/null_window.h"
#include "shell/util.h"
#include "tests/games/flindle/flindle_fixture.h"
#include "tests/games/flindle/flindle_room_fixture.h"

namespace {

using flindletest::FlindleRoomTest;

// With an interval of 1800 ticks the five warnings come after one to four fifths and 10 ticks
// before the end; the push is due on the tick after the count passes the interval.
TEST(FlindlePushClockTest, WarnsFiveTimesAndPushesAfterTheInterval) {
  FlindlePushClock clock;
  clock.Start(1800);
  std::vector<int32_t> warnings;
  int32_t pushedAt = -1;
  for (int32_t tick = 1; tick <= 1900 && pushedAt < 0; ++tick) {
    bool warn = false;
    if (clock.Tick(warn)) pushedAt = tick;
    if (warn) warnings.push_back(clock.ticks);
  }
  EXPECT_EQ(warnings, (std::vector<int32_t>{361, 721, 1081, 1441, 1791}));
  EXPECT_EQ(pushedAt, 1802);
  EXPECT_EQ(clock.ticks, 0);
  bool warn = false;
  clock.running = false;
  EXPECT_FALSE(clock.Tick(warn));
  EXPECT_EQ(clock.ticks, 0);
}

// A level's own ceiling wins over the table; level 2 is the table's short one, levels past 27
// take 15 seconds, two players 30.
TEST(FlindlePushClockTest, IntervalComesFromTheCeilingTheTableOrTheTwoPlayerPace) {
  struct Case {
    bool solo;
    int32_t level;
    int32_t ceiling;
    int32_t ticks;
  };
  const Case cases[] = {{true, 1, -1, 75 * 60},  {true, 2, -1, 10 * 60},  {true, 3, -1, 55 * 60},
                        {true, 27, -1, 15 * 60}, {true, 40, -1, 15 * 60}, {true, 3, 20, 1200},
                        {false, 1, -1, 1800},    {false, 1, 20, 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    FlindleBoard board(240, 37, 0, c.solo);
    board.SetBoardCount(c.level);
    board.SetCeilingSeconds(c.ceiling);
    EXPECT_EQ(FlindlePushIntervalFor(board), c.ticks);
  }
}

// The music speeds up at row 7 and row 10 and slows again above row 7, acting once per change.
TEST(FlindleMusicTest, SpeedFollowsTheLowestRow) {
  struct Case {
    int32_t row;
    int32_t last;
    float speed;
  };
  const Case cases[] = {{7, 0, 1.1f},  {9, 7, 0.0f},   {10, 9, 1.2f}, {10, 10, 0.0f},
                        {8, 10, 1.1f}, {6, 8, 1.0f},   {3, 6, 0.0f},  {0, 0, 0.0f},
                        {11, 3, 0.0f}, {-1, 10, 0.0f}, {7, 10, 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row * 100 + c.last);
    EXPECT_EQ(FlindleMusicSpeed(c.row, c.last), c.speed);
  }
}

// A new block holds the defaults; a hostile block is held within the game's choices, and stored
// joystick controls play on the keyboard without two seats sharing one control.
TEST(FlindlePlayerDataTest, DefaultsAndHostileBlocks) {
  uint8_t block[FLINDLE_PLAYER_DATA_BYTES];
  std::memset(block, 0xAB, sizeof block);
  WriteFlindlePlayerData(FlindlePlayerData(), block);
  const int32_t defaults[11] = {1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0};
  for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(LoadLEInt32(block + 4 * i), defaults[i]) << i;

  struct Case {
    int32_t stored[11];
    int32_t control0, control1, twoPlayerGame, soloStart, highest, wins;
  };
  const Case cases[] = {
      {{7, 9, 1, 3, 5, 4, -2, 3, 9999, 2, 5}, 0, 1, 1, 0, FLINDLE_MAX_LEVEL_NUMBER, 2},
      {{0, 2, 1, 2, 2, 1, 1, -5, -1, -3, 0}, 2, 0, 0, 2, 0, 0},
      {{1, 1, 1, 1, 6, 0, 0, 0, 12, 4, 3}, 1, 0, 1, 1, 12, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored[3]);
    for (int32_t i = 0; i < 11; ++i) StoreLE32(block + 4 * i, uint32_t(c.stored[i]));
    const FlindlePlayerData data = ReadFlindlePlayerData(block);
    EXPECT_EQ(data.control[0], c.control0);
    EXPECT_EQ(data.control[1], c.control1);
    EXPECT_EQ(data.twoPlayerGame, c.twoPlayerGame);
    EXPECT_EQ(data.soloStartLevel, c.soloStart);
    EXPECT_EQ(data.highestLevel, c.highest);
    EXPECT_EQ(data.twoPlayerWins, c.wins);
    EXPECT_GE(data.soloGames, 0);
    EXPECT_TRUE(data.pieceSet == 0 || data.pieceSet == 1);
    EXPECT_TRUE(data.boardStyle == 0 || data.boardStyle == 1);
  }
}

// A saved game's options replace the player's only when the game offers every one of them; the
// player's statistics stay either way, and a damaged save's options change nothing.
TEST(FlindlePlayerDataTest, SavedOptionsAreTakenOnlyWhenTheGameOffersThem) {
  FlindlePlayerData mine;
  mine.soloGames = 8;
  mine.highestLevel = 5;
  struct Case {
    const char* what;
    int field;  // the option word changed in the save
    int32_t value;
    bool taken;
  };
  const Case cases[] = {{"sound options", 5, 1, true},
                        {"a game kind beyond its choices", 0, 2, false},
                        {"a joystick control", 3, 4, false},
                        {"both seats on the mouse", 4, 2, false}};
  for (const Case& c : cases) {
    FlindlePlayerData saved;
    saved.control[0] = 1;
    uint8_t save[FLINDLE_PLAYER_DATA_BYTES];
    WriteFlindlePlayerData(saved, save);
    if (c.field == 4) StoreLE32(save + 12, 2);
    StoreLE32(save + 4 * c.field, uint32_t(c.value));
    uint8_t block[FLINDLE_PLAYER_DATA_BYTES];
    WriteFlindlePlayerData(mine, block);
    uint8_t before[FLINDLE_PLAYER_DATA_BYTES];
    std::memcpy(before, block, sizeof block);
    EXPECT_EQ(TakeSavedFlindleOptions(save, block), c.taken) << c.what;
    EXPECT_EQ(std::memcmp(block, c.taken ? save : before, FLINDLE_STATISTICS_OFFSET), 0) << c.what;
    EXPECT_EQ(std::memcmp(block + FLINDLE_STATISTICS_OFFSET, before + FLINDLE_STATISTICS_OFFSET,
                          FLINDLE_PLAYER_DATA_BYTES - FLINDLE_STATISTICS_OFFSET),
              0)
        << c.what;
  }
}

// Entering the room announces level 1 with the credits shown; Enter starts it and the checker's
// greedy player, firing through the arrow keys and Space, clears it: the level-complete panel
// shows the level and the shots and goes by itself to the announcement of level 2.
TEST_F(FlindleRoomTest, KeyShotsClearALevelAndTheNextIsAnnounced) {
  ASSERT_NE(EnterFlindle(), nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  RunTicks(2);
  FlindlePanel& panel = flindleRoom->Panel();
  EXPECT_EQ(panel.TitleCel(), 0);
  EXPECT_STREQ(panel.Text(0).GetText(), "1");
  EXPECT_TRUE(flindleRoom->IsCreditShown());
  EXPECT_EQ(flindleRoom->CreditMarkersShown(), 2);
  EXPECT_TRUE(flindleRoom->IsGameOver());
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(flindleRoom->IsGameOver());
  EXPECT_TRUE(flindleRoom->Clock().running);
  int32_t shots = 0;
  for (int32_t tick = 0; tick < 40000 && flindleRoom->RoomScript()->GetState() == FLINDLE_PLAY_SOLO;
       ++tick) {
    if (BotShot()) ++shots;
    RunTicks(1);
  }
  ASSERT_TRUE(RunUntilState(FLINDLE_LEVEL_COMPLETE, 200));
  RunTicks(2);
  EXPECT_EQ(panel.TitleCel(), 3);
  EXPECT_STREQ(panel.Text(0).GetText(), "1");
  EXPECT_STREQ(panel.Text(1).GetText(), std::to_string(shots).c_str());
  EXPECT_FALSE(panel.IsButtonShown());
  EXPECT_FALSE(flindleRoom->Clock().running);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE, 200));
  RunTicks(2);
  EXPECT_EQ(panel.TitleCel(), 0);
  EXPECT_STREQ(panel.Text(0).GetText(), "2");
}

// Losing with credits plays the same level again with one credit less; losing with none ends the
// game, records it and, after the button, starts a new game at level 1.
TEST_F(FlindleRoomTest, LossesSpendCreditsThenEndTheGame) {
  app.ini.values["FlindoCredits"] = "1";
  ASSERT_NE(EnterFlindle(), nullptr);
  for (int32_t round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
    RunTicks(2);
    EXPECT_STREQ(flindleRoom->Panel().Text(0).GetText(), "1");
    EXPECT_EQ(flindleRoom->Credits(), 1 - round);
    Type(13);
    ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
    for (int32_t tick = 0;
         tick < 20000 && flindleRoom->RoomScript()->GetNextState() == FLINDLE_PLAY_SOLO; ++tick) {
      StraightShot();
      RunTicks(1);
    }
    EXPECT_EQ(flindleRoom->RoomScript()->GetNextState(),
              round == 0 ? FLINDLE_RETRY : FLINDLE_SOLO_LOST);
    if (round == 0) {
      // The level is announced again with why: it was lost and a credit went.
      ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE, 400));
      RunTicks(2);
      EXPECT_TRUE(flindleRoom->Panel().Note().IsShown());
      EXPECT_STREQ(flindleRoom->Panel().Note().GetText(),
                   "A piece reached the line: level 1 is lost and a credit is spent (0 left). The "
                   "level starts again from its beginning.");
    }
  }
  ASSERT_TRUE(RunUntilState(FLINDLE_SOLO_OVER, 400));
  RunTicks(2);
  EXPECT_EQ(flindleRoom->Panel().TitleCel(), 4);
  const FlindlePlayerData data = ReadFlindlePlayerData(Block());
  EXPECT_EQ(data.soloGames, 1);
  // Counted as levels completed, which the statistics page says.
  EXPECT_EQ(data.highestLevel, 0);
  EXPECT_EQ(GetShellString("SID_FLINDO_HIGHESTLEVEL_COLON"), "Highest level completed:");
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_NEW_GAME, 100));
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE, 100));
  RunTicks(2);
  EXPECT_STREQ(flindleRoom->Panel().Text(0).GetText(), "1");
  EXPECT_FALSE(flindleRoom->Panel().Note().IsShown()) << "a new game needs no note";
  EXPECT_EQ(flindleRoom->Credits(), 1);
}

// Esc during play pauses (the clock, the timer and the flight stand) and Esc again goes on; Esc
// while a panel waits does nothing.
TEST_F(FlindleRoomTest, EscPausesOnlyDuringPlay) {
  ASSERT_NE(EnterFlindle(), nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  RunTicks(2);
  Type(27);
  RunTicks(2);
  EXPECT_FALSE(flindleGame->IsPaused());
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
  RunTicks(10);
  Type(' ');
  RunTicks(3);
  Type(27);
  RunTicks(1);
  ASSERT_TRUE(flindleGame->IsPaused());
  EXPECT_EQ(flindleRoom->Panel().Background(), FLINDLE_VIEW_PAUSED);
  const int32_t clockTicks = flindleRoom->Clock().ticks;
  const int32_t timerTicks = flindleRoom->TimerTicks();
  const int32_t shots = flindleGame->GetBoard(0)->Board().Shots();
  const bool flying = flindleGame->GetBoard(0)->IsFlying();
  RunTicks(120);
  EXPECT_EQ(flindleRoom->Clock().ticks, clockTicks);
  EXPECT_EQ(flindleRoom->TimerTicks(), timerTicks);
  EXPECT_EQ(flindleGame->GetBoard(0)->IsFlying(), flying);
  Type(' ');
  RunTicks(2);
  EXPECT_EQ(flindleGame->GetBoard(0)->Board().Shots(), shots);
  Type(27);
  RunTicks(2);
  EXPECT_FALSE(flindleGame->IsPaused());
  EXPECT_FALSE(flindleRoom->Panel().IsShown());
  EXPECT_GT(flindleRoom->Clock().ticks, clockTicks);
}

// A save while level 6 is announced, and one while it is played, both restore to its
// announcement.
TEST_F(FlindleRoomTest, SaveAndRestoreAnnounceTheSavedLevel) {
  ASSERT_NE(EnterFlindle(), nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  for (bool playing : {false, true}) {
    SCOPED_TRACE(playing);
    flindleGame->GetBoard(0)->Board().SetBoardCount(playing ? 6 : 5);
    flindleGame->SetLevelStage(playing ? FLINDLE_LEVEL_PLAYING : FLINDLE_LEVEL_ANNOUNCED);
    flindleRoom->SetCredits(3);
    uint8_t saved[20];
    ASSERT_EQ(flindleRoom->GetSaveStateSize(), 20);
    flindleRoom->SaveState(saved);
    EXPECT_EQ(LoadLEInt32(saved + 4), 5);
    // Only the level and the credits are kept: the save dialog and the restored announcement say
    // that the level starts again.
    EXPECT_EQ(flindleRoom->GetSaveNote(),
              "When you restore this game, level 6 starts again from its beginning.");
    flindleRoom->RestoreState(saved);
    RunTicks(2);
    EXPECT_EQ(flindleRoom->Credits(), 3);
    EXPECT_EQ(flindleRoom->Panel().TitleCel(), 0);
    EXPECT_STREQ(flindleRoom->Panel().Text(0).GetText(), "6");
    EXPECT_TRUE(flindleRoom->Panel().Note().IsShown());
    EXPECT_STREQ(flindleRoom->Panel().Note().GetText(), "Level 6 starts again from its beginning.");
    Type(13);
    ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
    EXPECT_FALSE(flindleRoom->Panel().Note().IsShown());
    EXPECT_TRUE(flindleRoom->TakeAnnounceNote().empty()) << "the note is shown once";
  }
  // A hostile save holds its counts within the game.
  uint8_t hostile[20];
  for (int32_t i = 0; i < 5; ++i) StoreLE32(hostile + 4 * i, 0x7FFFFFFFu);
  flindleRoom->RestoreState(hostile);
  RunTicks(2);
  EXPECT_EQ(flindleRoom->Credits(), FLINDLE_MAX_CREDITS);
  EXPECT_EQ(flindleGame->GetBoard(0)->Board().BoardCount(), FLINDLE_MAX_LEVEL_NUMBER - 1);
}

// Choosing the mouse for seat 1 while seat 0 has it gives seat 0 seat 1's old control.
TEST_F(FlindleRoomTest, TwoSeatsNeverShareAControl) {
  FlindleRoom* flindle = EnterFlindle();
  ASSERT_NE(flindle, nullptr);
  uint8_t* block = Block();
  StoreLE32(block + 12, 2);
  StoreLE32(block + 16, 1);
  flindle->LoadControlChoices();
  flindle->OnSettingsDropListSelect(nullptr, 50, 3014010, 1051);
  flindle->OnSettingsDropListSelect(nullptr, 50, 3014008, 1050);
  EXPECT_EQ(flindle->Controls()[0], 0);
  EXPECT_EQ(flindle->Controls()[1], 2);
}

}  // namespace

class FlindleTwoPlayerTest : public FlindleRoomTest {
 protected:
  void SetUp() override {
    FlindleRoomTest::SetUp();
    SeatPlayer(1, "Bea");
    shellUnderTest.players[0]->GetGameSettings()->playersPerGame[FLINDLE_GAME_INDEX] = 2;
  }
  void SetKind(int32_t twoPlayerGame) {
    FlindlePlayerData data = ReadFlindlePlayerData(Block());
    data.twoPlayerGame = twoPlayerGame;
    WriteFlindlePlayerData(data, Block());
  }
  // Seat 0 fires straight up until its pile reaches the dead zone.
  void LoseRoundForSeat0() {
    Type(13);
    ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_TWO, 60));
    for (int32_t tick = 0;
         tick < 20000 && flindleRoom->RoomScript()->GetNextState() == FLINDLE_PLAY_TWO; ++tick) {
      StraightShot();
      RunTicks(1);
    }
  }
};

// A sudden-death game ends with the first round: seat 1 wins, both seats count a two-player game
// and only seat 1 a win.
TEST_F(FlindleTwoPlayerTest, SuddenDeathEndsWithTheFirstRound) {
  SetKind(0);
  ASSERT_NE(EnterFlindle(), nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  RunTicks(2);
  ASSERT_TRUE(flindleGame->IsTwoPlayer());
  EXPECT_EQ(flindleRoom->Panel().Background(), FLINDLE_VIEW_SUDDEN_DEATH);
  LoseRoundForSeat0();
  EXPECT_EQ(flindleRoom->RoomScript()->GetNextState(), FLINDLE_MATCH_OVER);
  ASSERT_TRUE(RunUntilState(FLINDLE_MATCH_OVER, 400));
  RunTicks(2);
  EXPECT_EQ(flindleRoom->Panel().Background(), FLINDLE_VIEW_SUDDEN_DEATH_WINNER);
  EXPECT_EQ(flindleGame->RoundWinner(), 1);
  const FlindlePlayerData loser = ReadFlindlePlayerData(Block(0));
  const FlindlePlayerData winner = ReadFlindlePlayerData(Block(1));
  EXPECT_EQ(loser.twoPlayerGames, 1);
  EXPECT_EQ(loser.twoPlayerWins, 0);
  EXPECT_EQ(winner.twoPlayerGames, 1);
  EXPECT_EQ(winner.twoPlayerWins, 1);
}

// Two of three: a lost round gives the other seat its star and the next round; a draw changes no
// count and plays the round again.
TEST_F(FlindleTwoPlayerTest, TwoOfThreeCountsRoundsAndADrawCountsNone) {
  SetKind(1);
  ASSERT_NE(EnterFlindle(), nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  RunTicks(2);
  EXPECT_EQ(flindleRoom->Panel().TitleCel(), 1);
  EXPECT_STREQ(flindleRoom->Panel().Text(0).GetText(), "1");
  LoseRoundForSeat0();
  EXPECT_EQ(flindleRoom->RoomScript()->GetNextState(), FLINDLE_ROUND_OVER);
  ASSERT_TRUE(RunUntilState(FLINDLE_ROUND_OVER, 400));
  RunTicks(2);
  EXPECT_EQ(flindleRoom->Panel().TitleCel(), 2);
  EXPECT_EQ(flindleGame->RoundsWon(1), 1);
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE, 60));
  RunTicks(2);
  EXPECT_STREQ(flindleRoom->Panel().Text(0).GetText(), "2");
  EXPECT_TRUE(flindleGame->IsSeatBadgeShown(1));
  EXPECT_FALSE(flindleGame->IsSeatBadgeShown(0));
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_TWO, 60));
  flindleGame->OnDraw();
  ASSERT_TRUE(RunUntilState(FLINDLE_DRAW, 400));
  RunTicks(2);
  EXPECT_EQ(flindleRoom->Panel().TitleCel(), 6);
  EXPECT_EQ(flindleGame->RoundsWon(0), 0);
  EXPECT_EQ(flindleGame->RoundsWon(1), 1);
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE, 60));
  RunTicks(2);
  EXPECT_STREQ(flindleRoom->Panel().Text(0).GetText(), "2");
}

// The developers' keys work only with the developers' code in the settings.
TEST_F(FlindleRoomTest, DeveloperKeysNeedTheCode) {
  for (bool code : {false, true}) {
    SCOPED_TRACE(code);
    app.ini.values["FlindoCheatCode"] = code ? "Tobrasel" : "None";
    ASSERT_NE(EnterFlindle(), nullptr);
    ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
    const int32_t credits = flindleRoom->Credits();
    PostKeyEvent(Canvas(), 3, false, false);
    RunTicks(1);
    EXPECT_EQ(flindleRoom->Credits(), credits + (code ? 1 : 0));
    shellUnderTest.SwitchRoom(-1);
  }
}

// Each overlay key switches its overlay on every board and back off, only with the developers'
// code; the landing-cell overlay follows a shot and takes the cell outlines away as it is fired.
TEST_F(FlindleRoomTest, DeveloperOverlayKeysNeedTheCodeAndToggle) {
  struct Case {
    uint8_t key;
    FlindleOverlay overlay;
    size_t outlines;
  };
  const Case cases[] = {
      {19, FlindleOverlay::kCellOutlines, FLINDLE_CELLS},
      {2, FlindleOverlay::kCellHitRects, FLINDLE_CELLS},
      {23, FlindleOverlay::kRowOutlines, FLINDLE_ROWS},
      {22, FlindleOverlay::kRowHitRects, FLINDLE_ROWS},
      {18, FlindleOverlay::kPlayArea, 1},
      {12, FlindleOverlay::kAimGuide, 0},
      {25, FlindleOverlay::kLandingCell, 0},
  };
  for (bool code : {false, true}) {
    SCOPED_TRACE(code);
    app.ini.values["FlindoCheatCode"] = code ? "Tobrasel" : "None";
    ASSERT_NE(EnterFlindle(), nullptr);
    ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
    Type(13);
    ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
    FlindleBoardView* board = flindleGame->GetBoard(0);
    for (const Case& c : cases) {
      SCOPED_TRACE(int(c.key));
      for (bool on : {true, false}) {
        Key(c.key);
        RunTicks(1);
        const bool shown = code && on;
        EXPECT_EQ(board->IsOverlayOn(c.overlay), shown);
        EXPECT_EQ(board->OutlinesShown(), shown ? c.outlines : 0);
        EXPECT_EQ(board->IsAimGuideShown(), shown && c.overlay == FlindleOverlay::kAimGuide);
      }
    }
    Key(19);
    Key(25);
    RunTicks(1);
    ASSERT_TRUE(StraightShot());
    bool followed = false;
    for (int32_t tick = 0; tick < 200 && board->IsFlying(); ++tick) {
      RunTicks(1);
      followed = followed || board->IsLandingCellShown();
    }
    EXPECT_EQ(followed, code);
    EXPECT_FALSE(board->IsOverlayOn(FlindleOverlay::kCellOutlines));
    EXPECT_EQ(board->OutlinesShown(), 0u);
    shellUnderTest.SwitchRoom(-1);
  }
}

// Ctrl+F takes the ceiling back up a row and Ctrl+Z turns every row's shift, its links following.
TEST_F(FlindleRoomTest, DeveloperCeilingAndShiftKeys) {
  app.ini.values["FlindoCheatCode"] = "Tobrasel";
  ASSERT_NE(EnterFlindle(), nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
  FlindleBoardView* board = flindleGame->GetBoard(0);
  Key(6);
  RunTicks(1);
  EXPECT_EQ(board->Board().PushCount(), 0);
  Key(14);
  RunTicks(2);
  ASSERT_EQ(board->Board().PushCount(), 1);
  const std::string pushed = board->Board().Format();
  Key(6);
  RunTicks(1);
  EXPECT_EQ(board->Board().PushCount(), 0);
  EXPECT_NE(board->Board().Format(), pushed);
  const bool shifted = board->Board().IsShifted(0);
  Key(26);
  RunTicks(1);
  EXPECT_NE(board->Board().IsShifted(0), shifted);
  // The rows' new neighbours are linked as the pile now lies.
  ExpectBoardConsistent(board->Board());
}

// Records the sounds a board asks for, with the tick they came in.
class SoundLog : public FlindleBoardEvents {
 public:
  void OnDeadZone(int32_t) override {}
  void OnDraw() override {}
  void PassPenalty(int32_t, int32_t count) override { penalties.emplace_back(tick, count); }
  void OnBoardCleared(int32_t) override {}
  void PlaySound(int32_t sound) override { sounds.emplace_back(tick, sound); }
  FlindleBoardView* OtherView(int32_t) override { return nullptr; }

  int32_t tick = 0;
  std::vector<std::pair<int32_t, int32_t>> sounds;
  std::vector<std::pair<int32_t, int32_t>> penalties;  // tick, count
};

// A board of its own on the room's plane, its sounds logged.
struct LoneBoard {
  LoneBoard(bool solo, uint32_t seed) : host(seed), view(240, 37, 0, solo, host, log, settings) {}

  // When a shot came to rest, when the board could fire again and when its effects had all
  // gone, in ticks after the landing; the sounds from the landing on likewise.
  struct Shot {
    int32_t landed = -1;
    int32_t freed = -1;
    int32_t quiet = -1;
    std::vector<std::pair<int32_t, int32_t>> sounds;
  };
  Shot Fire(const std::function<void(int32_t tick)>& eachTick = {}) {
    Shot shot;
    EXPECT_TRUE(view.Fire(0));
    for (log.tick = 1; log.tick < 400 && (view.IsBusy() || view.HasEffects()); ++log.tick) {
      view.Tick(log.tick);
      if (eachTick) eachTick(log.tick);
      if (shot.landed < 0 && !view.IsFlying()) shot.landed = log.tick;
      if (shot.landed >= 0 && shot.freed < 0 && !view.IsBusy()) shot.freed = log.tick;
    }
    EXPECT_GT(shot.landed, 0);
    shot.freed -= shot.landed;
    shot.quiet = log.tick - 1 - shot.landed;
    for (const auto& [tick, sound] : log.sounds)
      if (tick >= shot.landed) shot.sounds.emplace_back(tick - shot.landed, sound);
    for (auto& [tick, count] : log.penalties) tick -= shot.landed;
    return shot;
  }

  FlindleSeededHost host;
  FlindleSettings settings;
  SoundLog log;
  FlindleBoardView view;
};

using Timed = std::vector<std::pair<int32_t, int32_t>>;

// A match plays out a step a tick after a pause of four: its sound at the first step, the fall's
// at the tenth, the other board's penalty once the cut-off pieces have dropped for nine steps.
// The board may fire again at once.
TEST_F(FlindleRoomTest, AMatchPlaysOutStepByStep) {
  ASSERT_NE(EnterFlindle(), nullptr);
  LoneBoard lone(true, 7);
  FlindleBoardView& view = lone.view;
  // The row of colour 0 is matched by the shot; the two pieces of row 1 then hang from nothing.
  PlaceFlindleRow(view.Board(), 0, "00000000");
  PlaceFlindleRow(view.Board(), 1, "1------1");
  view.Board().SetSlots({0, 2, 2});
  view.StartPlay();
  const LoneBoard::Shot shot = lone.Fire();
  EXPECT_EQ(shot.freed, 0);
  EXPECT_EQ(shot.quiet, 24);
  EXPECT_EQ(view.Board().PiecesOnBoard(), 0);
  EXPECT_EQ(shot.sounds, (Timed{{4, FLINDLE_SOUND_MATCH}, {13, FLINDLE_SOUND_FALL}}));
  EXPECT_EQ(lone.log.penalties, (Timed{{24, 8 + 1 + 2 - 3}}));
}

// A wild card fired into a row shows lit over the colour it became for eleven ticks, fades out by
// ten a tick, and the row is matched four ticks after it has gone; the board may fire again as
// the match begins. Meanwhile the new second waiting piece comes in: its glow plays for 26 ticks,
// then the piece gains 63 every two.
TEST_F(FlindleRoomTest, AWildCardFadesBeforeItsMatchAndTheNextPieceAppearsUnderItsGlow) {
  ASSERT_NE(EnterFlindle(), nullptr);
  LoneBoard lone(true, 7);
  FlindleBoardView& view = lone.view;
  PlaceFlindleRow(view.Board(), 0, "00000000");
  view.Board().SetSlots({FLINDLE_WILDCARD, 2, 2});
  view.StartPlay();
  const struct {
    int32_t tick;
    uint8_t alpha;
  } appear[] = {{1, 0}, {25, 0}, {26, 63}, {27, 63}, {28, 126}, {32, 252}, {33, 252}, {34, 255}};
  std::size_t nextStep = 0;
  const LoneBoard::Shot shot = lone.Fire([&](int32_t tick) {
    if (nextStep < std::size(appear) && appear[nextStep].tick == tick) {
      EXPECT_EQ(view.NextPieceAlpha(), appear[nextStep].alpha) << tick;
      ++nextStep;
    }
  });
  EXPECT_EQ(nextStep, std::size(appear));
  EXPECT_EQ(view.Board().PiecesOnBoard(), 0);
  EXPECT_EQ(shot.sounds, (Timed{{1, FLINDLE_SOUND_WILDCARD}, {42, FLINDLE_SOUND_MATCH}}));
  EXPECT_EQ(shot.freed, 37);
  EXPECT_EQ(shot.quiet, 42 + 20);
  EXPECT_EQ(lone.log.penalties, (Timed{{62, 9 - 3}}));
}

// A shot aimed up-left meets a wipe-out piece against the left wall: it sweeps its row in steps of
// five ticks, the sound the tick after the landing, and the board fires again once the sweep's
// fading picture has gone, 59 ticks after the landing. The shot goes alone; the row above stays.
TEST_F(FlindleRoomTest, AWipeOutSweepsItsRowStepByStep) {
  ASSERT_NE(EnterFlindle(), nullptr);
  LoneBoard lone(true, 7);
  FlindleBoardView& view = lone.view;
  PlaceFlindleRow(view.Board(), 0, "11111111");
  PlaceFlindleRow(view.Board(), 1, "P-------");
  view.Board().SetSlots({1, 2, 2});
  view.StartPlay();
  for (int32_t turn = 0; turn < 10; ++turn) {
    view.Shooter().TurnLeft(turn * 1000);
    view.Shooter().ResetAim();
  }
  const LoneBoard::Shot shot = lone.Fire();
  EXPECT_EQ(view.Board().PiecesOnBoard(), 8);
  EXPECT_EQ(shot.sounds, (Timed{{1, FLINDLE_SOUND_WIPEOUT}}));
  EXPECT_EQ(shot.freed, 59);
  EXPECT_EQ(shot.quiet, 59);
  EXPECT_TRUE(lone.log.penalties.empty());
}

// Penalty pieces arrive unseen under a glow that plays for thirteen ticks, then fade in over four
// steps that double their opacity, and show whole the tick after.
TEST_F(FlindleRoomTest, PenaltyPiecesFadeInUnderTheirGlow) {
  ASSERT_NE(EnterFlindle(), nullptr);
  LoneBoard lone(false, 3);
  FlindleBoardView& view = lone.view;
  SoundLog& log = lone.log;
  view.Board().AddPieces(2);
  view.StartPlay();
  log.tick = 1;
  view.Tick(log.tick);
  std::vector<FlindleCell> placed;
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell)
    if (view.Board().IsOccupied(cell)) placed.push_back(cell);
  ASSERT_EQ(placed.size(), 2u);
  const struct {
    int32_t tick;
    uint8_t alpha;
  } steps[] = {{1, 0}, {2, 0}, {14, 0}, {15, 25}, {16, 50}, {17, 100}, {18, 200}, {19, 255}};
  for (const auto& step : steps) {
    while (log.tick < step.tick) view.Tick(++log.tick);
    for (FlindleCell cell : placed) EXPECT_EQ(view.PieceAlpha(cell), step.alpha) << step.tick;
  }
  EXPECT_TRUE(view.HasEffects());
  view.Tick(++log.tick);
  EXPECT_FALSE(view.HasEffects());
  const std::vector<std::pair<int32_t, int32_t>> sounds = {{2, FLINDLE_SOUND_PENALTY}};
  EXPECT_EQ(log.sounds, sounds);
}

// A seat on the mouse turns its shooter a step in each tick in which the pointer, held at the
// middle of the window, went further sideways than the sensitivity (4 pixels); the pointer hides
// in play and shows in the pause; a click fires.
TEST_F(FlindleRoomTest, TheMouseTurnsAndFires) {
  StoreLE32(Block() + 12, 2);
  StoreLE32(Block() + 16, 0);
  ASSERT_NE(EnterFlindle(), nullptr);
  auto* window = dynamic_cast<NullWindow*>(Canvas());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(RunUntilState(FLINDLE_ANNOUNCE));
  EXPECT_TRUE(window->IsPointerShown());
  Type(13);
  ASSERT_TRUE(RunUntilState(FLINDLE_PLAY_SOLO, 60));
  FlindleBoardView* board = flindleGame->GetBoard(0);
  ASSERT_EQ(board->Shooter().Control(), FLINDLE_CONTROL_MOUSE);
  int32_t aim = board->Shooter().Aim();
  const struct {
    int32_t x;
    int32_t turn;
  } moves[] = {{390, -1}, {398, 0}, {405, 1}, {300, -1}, {396, 0}, {395, -1}};
  for (const auto& move : moves) {
    PostMouseMoveEvent(move.x, 300);
    RunTicks(1);
    aim += move.turn;
    EXPECT_EQ(board->Shooter().Aim(), aim) << move.x;
    ASSERT_FALSE(window->pointerMoves.empty());
    EXPECT_EQ(window->pointerMoves.back().x, 400);
    EXPECT_EQ(window->pointerMoves.back().y, 300);
  }
  EXPECT_FALSE(window->IsPointerShown());
  ResetEventBuilders();
  PostMouseButtonEvent(Canvas(), 400, 300, false, true);
  PostMouseButtonEvent(Canvas(), 400, 300, false, false);
  ResetEventBuilders();
  RunTicks(1);
  EXPECT_TRUE(board->IsFlying());
  Type(27);
  RunTicks(1);
  ASSERT_TRUE(flindleGame->IsPaused());
  EXPECT_TRUE(window->IsPointerShown());
}
