// Zanbolt's room in the room tests' shell with the product's pictures and texts: a sector played
// through its first level with the pointer, pause in every phase, save and restore mid-play, the
// statistics and the high-score table's defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/zanboltdisplay.h"
#include "games/zanbolt/zanboltgame.h"
#include "games/zanbolt/zanboltroom.h"
#include "games/zanbolt/zanboltroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/window.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/string_sources.h"

namespace {

class ZanboltTestShell : public roomtest::TestShell {
 public:
  explicit ZanboltTestShell(roomtest::Log* log) : TestShell(log, 16, 4) {}
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game == ZANBOLT_GAME_INDEX ? &zanbolt : TestShell::GetRoomInterface(game);
  }
  bool SavePlayer(Player* player) override {
    TestShell::SavePlayer(player);
    return player->Save();
  }
  int32_t GetGameRoomNumber(int32_t game) override {
    const int32_t index = game == -1 ? GetCurrentRoomNum() : game;
    return index == ZANBOLT_GAME_INDEX ? ZANBOLT_GAME_NUMBER : TestShell::GetGameRoomNumber(game);
  }

  // A product with music, so that the player's music switch counts.
  int32_t GetNumMusicTracks() override { return 1; }
  int32_t GetMusicTrackAt(int32_t /*index*/) override { return 2405001; }
  // The sounds asked for, with the script each cues when it ends; none really plays.
  int32_t PlayWav(int32_t sound, gexScript* cue, bool /*compressed*/, int32_t /*priority*/,
                  int32_t /*loops*/, float /*volume*/, float /*pan*/, Resource** kept) override {
    if (kept) *kept = nullptr;
    played.push_back({sound, cue});
    return 240;
  }

  ZanboltRoomInterface zanbolt;
  std::vector<std::pair<int32_t, gexScript*>> played;
};

bool IsMusic(int32_t sound) {
  return sound >= 3601050 && sound <= 3601094;
}

using testsupport::TableTexts;

class ZanboltRoomTest : public ::testing::Test {
 protected:
  ZanboltRoomTest() : shellUnderTest(&log), boxes(&log) { shellUnderTest.gexShell::Init(); }

  void SetUp() override {
    previousDialogs = sharedDialogs;
    sharedDialogs = &dialogs;
    previousManager = app.poResourceManager;
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    for (const char* archive : {"vararu.pod", "fonts.prf"}) AddArchiveName(archive);
    app.poResourceManager->OpenArchives();
    app.strings.Add(TableTexts("data/strings/3504000.txt"));
    app.strings.Add(TableTexts("games/zanbolt/content/strings/3601000.txt"));
    std::filesystem::remove_all(testsupport::ProgramFolder() + "user70.log");
    shellUnderTest.SeatHuman(0, "Ada");
    Player* player = shellUnderTest.players[0];
    shellUnderTest.zanbolt.SetDefaultGameData(Block());
    shellUnderTest.zanbolt.ClearStatistics(Block());
    player->GetGameSettings()->showGettingStarted[ZANBOLT_GAME_INDEX] = 0;
    player->SetFileName("user70.log");
    ASSERT_TRUE(player->Save());
  }
  void TearDown() override {
    std::filesystem::remove_all(testsupport::ProgramFolder() + "user70.log");
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    delete app.poResourceManager;
    app.poResourceManager = previousManager;
    ClearArchiveFolders();
    ClearArchiveNames();
    sharedDialogs = previousDialogs;
  }

  uint8_t* Block() { return shellUnderTest.players[0]->GetGameData(ZANBOLT_GAME_INDEX); }
  ZanboltRoom* Enter() {
    shellUnderTest.NewRoom(ZANBOLT_GAME_INDEX);
    shellUnderTest.Cycle();
    return dynamic_cast<ZanboltRoom*>(room);
  }
  int32_t Phase() const { return zanboltState->gameState.worldState.phase; }
  void RunTicks(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) shellUnderTest.Cycle();
  }
  bool RunUntilPhase(int32_t phase, int32_t ticks) {
    for (int32_t i = 0; i < ticks && Phase() != phase; ++i) shellUnderTest.Cycle();
    return Phase() == phase;
  }
  static VWindow* Canvas() { return shell->pMainPlane->GetCanvas(); }
  static void ClickAt(int32_t x, int32_t y) {
    const int32_t sx = shell->pMainPlane->GetX() + x, sy = shell->pMainPlane->GetY() + y;
    PostMouseMoveEvent(sx, sy);
    PostMouseButtonEvent(Canvas(), sx, sy, false, true);
    PostMouseButtonEvent(Canvas(), sx, sy, false, false);
    ResetEventBuilders();
  }
  // The pointer where the paddle should go, as a player's hand follows the ball.
  static void PointAt(double paddleX) {
    PostMouseMoveEvent(shell->pMainPlane->GetX() + int32_t(paddleX),
                       shell->pMainPlane->GetY() + ZANBOLT_PADDLE_LINE);
  }
  static void Key(uint8_t key) { PostKeyEvent(Canvas(), key, false, false); }
  // One tick of play by the mouse: the autopilot decides where the paddle goes, the pointer takes
  // it there and a click serves; with `breakBlocks` the developer's key hits every block. The
  // player never runs out of lives.
  void PlayATick(bool breakBlocks) {
    ZanboltWorldState& w = zanboltState->gameState.worldState;
    if (w.phase == ZANBOLT_PHASE_PLAY) {
      const ZanboltPaddle before = w.paddle;
      DriveZanboltAutopilot(*zanboltState);
      const double wanted = w.paddle.targetX;
      w.paddle = before;
      PointAt(wanted);
      if (w.timer >= 16) ClickAt(int32_t(wanted), ZANBOLT_PADDLE_LINE);
      if (breakBlocks && w.timer <= 0) Key('c');
    }
    if (zanboltState->gameState.lives < 2) zanboltState->gameState.lives = 3;
    shellUnderTest.Cycle();
  }
  // Chooses sector 0 on the sector screen with a click on its button.
  void ChooseFirstSector() {
    ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_SECTOR_CHOICE, 60));
    RunTicks(20);
    ClickAt(96 + 100, 150 + 60);
    ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_LEVEL_INTRO, 200)) << Phase();
  }

  shelltest::TestApplication app;
  testsupport::FixedPlayerShell playerTables;
  roomtest::Log log;
  ZanboltTestShell shellUnderTest;
  ShellDialogs dialogs;
  roomtest::ScriptedBoxes boxes;
  SharedDialogs* previousDialogs = nullptr;
  ResourceManager* previousManager = nullptr;
};

TEST_F(ZanboltRoomTest, AFirstLevelIsPlayedToItsEndWithThePointer) {
  ASSERT_NE(Enter(), nullptr);
  ChooseFirstSector();
  const int32_t level = zanboltState->gameState.worldState.level;
  EXPECT_EQ(level, 1);
  int32_t ticks = 0;
  for (; ticks < 60 * 60 * 10 && zanboltState->gameState.worldState.level == level; ++ticks) {
    PlayATick(false);
  }
  EXPECT_GT(zanboltState->gameState.worldState.level, level) << "still on level 1 after " << ticks;
  EXPECT_GT(zanboltState->gameState.score, 0);
}

// The room's picture follows the sector in play, and everything the room preloads is there to load.
TEST_F(ZanboltRoomTest, ASectorTakesItsRoomPictureAndItsPreloadsAreAllInTheArchives) {
  ZanboltRoom* zroom = Enter();
  ASSERT_NE(zroom, nullptr);
  EXPECT_EQ(zroom->GetPicture(), 3601161);
  ChooseFirstSector();
  RunTicks(20);
  EXPECT_EQ(zroom->GetPicture(), 3601101);
  for (const int32_t group : {0, 1, 2, 3, ZanboltRoom::ZANBOLT_PRELOAD_COMMON}) {
    const auto list = ZanboltRoom::GetPreloadList(group);
    EXPECT_FALSE(list.empty()) << "group " << group;
    for (const ZanboltRoom::PreloadRange& range : list)
      for (int32_t number = range.first; number <= range.last; ++number)
        EXPECT_TRUE(app.poResourceManager->IsAvailable(range.type, number))
            << "group " << group << ": " << number;
  }
}

// A whole sector from its button to its cleared stamp, with the mouse only: the pointer follows
// the autopilot's choice, a click serves, and the developer's key breaks the blocks so that the
// levels go by quickly; their creatures and drifters still end by the rules. Half-way through a
// level the game is saved, played on, and restored, and the sector goes on from the restore.
TEST_F(ZanboltRoomTest, AWholeSectorIsPlayedToItsEndWithTheMouseAcrossARestore) {
  ZanboltRoom* zroom = Enter();
  ASSERT_NE(zroom, nullptr);
  ChooseFirstSector();
  zanboltState->gameState.cheatsEnabled = 1;
  std::vector<uint8_t> saved;
  int32_t ticks = 0, lastLevel = 0, savedAt = -1, restores = 0;
  for (; ticks < 60 * 60 * 20 && Phase() != ZANBOLT_PHASE_SECTOR_CHOICE; ++ticks) {
    ZanboltWorldState& w = zanboltState->gameState.worldState;
    if (w.level != 0) {
      EXPECT_TRUE(w.level >= lastLevel || restores == 1) << "levels go one way";
      lastLevel = w.level;
    }
    if (w.level == 3 && w.phase == ZANBOLT_PHASE_PLAY && w.timer < -5 && savedAt < 0) {
      saved.resize(size_t(zroom->GetSaveStateSize()));
      zroom->SaveState(saved.data());
      savedAt = ticks;
    } else if (savedAt >= 0 && ticks == savedAt + 300) {
      zroom->RestoreState(saved.data());
      ++restores;
      EXPECT_EQ(zanboltState->gameState.worldState.level, 3);
    }
    PlayATick(true);
  }
  ASSERT_EQ(Phase(), ZANBOLT_PHASE_SECTOR_CHOICE) << "on level " << lastLevel << " after " << ticks;
  EXPECT_EQ(restores, 1);
  // A first sector is the first six of its twelve levels.
  EXPECT_EQ(lastLevel, 6);
  EXPECT_TRUE(zanboltState->gameState.sectorDone[0]);
  EXPECT_EQ(zanboltState->CountSectorsDone(), 1);
  EXPECT_GT(zanboltState->gameState.score, 0);
}

// While the mouse steers, the pointer is hidden and a pointer gone past the paddle's reach is put
// back where the paddle stops; the pause shows it again.
TEST_F(ZanboltRoomTest, TheMouseHidesThePointerAndPullsItBack) {
  ASSERT_NE(Enter(), nullptr);
  auto* window = dynamic_cast<NullWindow*>(Canvas());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsPointerShown());
  ChooseFirstSector();
  ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_PLAY, 600));
  RunTicks(1);
  EXPECT_FALSE(window->IsPointerShown());
  window->pointerMoves.clear();
  PostMouseMoveEvent(shell->pMainPlane->GetX() + 790, shell->pMainPlane->GetY() + 505);
  RunTicks(1);
  ASSERT_EQ(window->pointerMoves.size(), 1u);
  const ZanboltWorldState& w = zanboltState->gameState.worldState;
  const double centre = w.left + (w.right - w.left) / 2;
  EXPECT_EQ(
      window->pointerMoves[0].x,
      shell->pMainPlane->GetX() + ZanboltPaddleToPointer(zanboltState->GetPaddleMaxX(), centre,
                                                         zanboltState->GetSensitivityFactor()));
  EXPECT_EQ(window->pointerMoves[0].y, shell->pMainPlane->GetY() + ZANBOLT_PADDLE_LINE);
  Key(27);
  RunTicks(2);
  EXPECT_EQ(Phase(), ZANBOLT_PHASE_PAUSED_PLAY);
  EXPECT_TRUE(window->IsPointerShown());
}

TEST_F(ZanboltRoomTest, EscapePausesAndResumesEachRunningPhase) {
  ASSERT_NE(Enter(), nullptr);
  // The sector screen has no pause.
  ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_SECTOR_CHOICE, 60));
  EXPECT_FALSE(zanboltRoom->TogglePause());
  EXPECT_EQ(Phase(), ZANBOLT_PHASE_SECTOR_CHOICE);
  ChooseFirstSector();
  const struct {
    int32_t running, paused;
  } phases[] = {{ZANBOLT_PHASE_LEVEL_INTRO, ZANBOLT_PHASE_PAUSED_INTRO},
                {ZANBOLT_PHASE_PLAY, ZANBOLT_PHASE_PAUSED_PLAY},
                {ZANBOLT_PHASE_WIND_DOWN, ZANBOLT_PHASE_PAUSED_WIND_DOWN}};
  for (const auto& p : phases) {
    if (p.running == ZANBOLT_PHASE_WIND_DOWN) zanboltState->EnterWindDown(ZANBOLT_WIND_DOWN_TICKS);
    ASSERT_TRUE(RunUntilPhase(p.running, 400));
    Key(27);
    RunTicks(1);
    EXPECT_EQ(Phase(), p.paused);
    MenuItemDefinition item = {};
    ASSERT_TRUE(zanboltRoom->GetMenuItemDefinition(ZANBOLT_COMMAND_PAUSE, &item));
    EXPECT_STREQ(item.key, "SID_FLINDO_RESUME");
    const int32_t timer = zanboltState->gameState.worldState.timer;
    RunTicks(30);
    EXPECT_EQ(zanboltState->gameState.worldState.timer, timer) << "the world stands still";
    // A drifter that came while play was paused hums again as play resumes.
    ZanboltObstacle& drifter = zanboltState->gameState.worldState.obstacles[0];
    if (p.running == ZANBOLT_PHASE_PLAY) {
      drifter = ZanboltObstacle();
      drifter.kind = 1;
      drifter.state = ZANBOLT_OBSTACLESTATE_MOVING;
      drifter.x = 300;
      drifter.y = 400;
      drifter.ComputeBounds();
    }
    shellUnderTest.played.clear();
    Key('p');
    RunTicks(1);
    EXPECT_EQ(Phase(), p.running);
    const bool hums = std::any_of(shellUnderTest.played.begin(), shellUnderTest.played.end(),
                                  [](const auto& sound) { return sound.first == 3601022; });
    EXPECT_EQ(hums, p.running == ZANBOLT_PHASE_PLAY);
    if (p.running == ZANBOLT_PHASE_PLAY) drifter = ZanboltObstacle();
    // The intro and the wind-down offer no pause command; play does, as Pause again.
    ASSERT_TRUE(zanboltRoom->GetMenuItemDefinition(ZANBOLT_COMMAND_PAUSE, &item));
    if (p.running == ZANBOLT_PHASE_PLAY) {
      EXPECT_STREQ(item.key, "SID_FLINDO_PAUSE");
    }
  }
}

TEST_F(ZanboltRoomTest, TheArrowKeysMoveTheKeyboardPaddleTwelvePixelsATick) {
  ZanboltPlayerData data = ReadZanboltPlayerData(Block());
  data.options.controller = 2;
  WriteZanboltPlayerData(data, Block());
  ASSERT_NE(Enter(), nullptr);
  ChooseFirstSector();
  ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_PLAY, 400));
  const ZanboltPaddle& paddle = zanboltState->gameState.worldState.paddle;
  PostSpecialKeyEvent(Canvas(), 37, false, false);
  RunTicks(1);
  const double x = paddle.x;
  RunTicks(1);
  EXPECT_DOUBLE_EQ(paddle.targetX, x - 12);
  // The other arrow's key-up does not stop it; its own does.
  PostSpecialKeyEvent(Canvas(), 39, false, true);
  double before = paddle.x;
  RunTicks(1);
  EXPECT_DOUBLE_EQ(paddle.x, before - 12);
  PostSpecialKeyEvent(Canvas(), 37, false, true);
  RunTicks(1);
  before = paddle.x;
  RunTicks(1);
  EXPECT_DOUBLE_EQ(paddle.x, before);
}

TEST_F(ZanboltRoomTest, TheBallSpeedKeyWorksOnlyWithTheDeveloperSwitch) {
  ASSERT_NE(Enter(), nullptr);
  ChooseFirstSector();
  ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_PLAY, 400));
  Key('s');
  RunTicks(1);
  EXPECT_FALSE(zanboltDisplay->IsBallSpeedShown());
  zanboltState->gameState.cheatsEnabled = 1;
  Key('s');
  RunTicks(1);
  EXPECT_TRUE(zanboltDisplay->IsBallSpeedShown());
  Key('S');
  RunTicks(1);
  EXPECT_FALSE(zanboltDisplay->IsBallSpeedShown());
}

TEST_F(ZanboltRoomTest, DoubleClicksAreOffOnlyWhileTheRoomRuns) {
  ASSERT_NE(Enter(), nullptr);
  EXPECT_FALSE(GEXshell->GetDoubleClicks());
  shellUnderTest.SwitchRoom(-1);
  EXPECT_TRUE(GEXshell->GetDoubleClicks());
}

TEST_F(ZanboltRoomTest, TheMusicStacksOneBarOnTheLastAndStopsWhenSwitchedOff) {
  shellUnderTest.players[0]->GetGameSettings()->musicOn = 1;
  ZanboltRoom* zroom = Enter();
  ASSERT_NE(zroom, nullptr);
  RunTicks(2);
  const auto music = [this]() {
    std::vector<std::pair<int32_t, gexScript*>> bars;
    for (const auto& sound : shellUnderTest.played)
      if (IsMusic(sound.first)) bars.push_back(sound);
    shellUnderTest.played.clear();
    return bars;
  };
  auto bar = music();
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0].first, 3601050);
  EXPECT_EQ(bar[1].first, 3601060);
  ASSERT_NE(bar[0].second, nullptr) << "the first melody bar moves the music on";
  for (int32_t n = 0; n < 8; ++n) {
    gexScript* cue = nullptr;
    for (const auto& sound : bar)
      if (sound.second) cue = sound.second;
    ASSERT_NE(cue, nullptr) << "bar " << n;
    // Nothing new until the bar's segment ends; then the next bar at once.
    RunTicks(100);
    EXPECT_TRUE(music().empty());
    cue->Wait(0);
    RunTicks(1);
    bar = music();
    int32_t cueing = 0;
    for (const auto& sound : bar) {
      cueing += sound.second != nullptr;
      EXPECT_TRUE(IsMusic(sound.first)) << sound.first;
    }
    EXPECT_EQ(cueing, 1) << "exactly one segment of each bar moves the music on";
  }
  shellUnderTest.players[0]->GetGameSettings()->musicOn = 0;
  zroom->UpdateMusic();
  RunTicks(600);
  EXPECT_TRUE(music().empty());
}

TEST_F(ZanboltRoomTest, ARestoreMidPlayGoesOnFromTheSavedWorld) {
  ZanboltRoom* zroom = Enter();
  ASSERT_NE(zroom, nullptr);
  ChooseFirstSector();
  ASSERT_TRUE(RunUntilPhase(ZANBOLT_PHASE_PLAY, 400));
  RunTicks(200);
  std::vector<uint8_t> saved(size_t(zroom->GetSaveStateSize()));
  zroom->SaveState(saved.data());
  const uint64_t hash = zanboltState->Hash();
  RunTicks(300);
  ASSERT_NE(zanboltState->Hash(), hash);
  zroom->RestoreState(saved.data());
  EXPECT_EQ(zanboltState->Hash(), hash);
  RunTicks(5);
  EXPECT_NE(zanboltState->Hash(), hash) << "the restored game goes on";
  // A damaged record is refused and the game stays as it was.
  std::vector<uint8_t> damaged = saved;
  std::fill(damaged.begin(), damaged.begin() + 64, uint8_t(0xFF));
  const uint64_t now = zanboltState->Hash();
  zroom->RestoreState(damaged.data());
  EXPECT_EQ(zanboltState->Hash(), now);
}

// After "Game over" the board of high scores shows itself, 360 ticks on, until a press ends it.
TEST_F(ZanboltRoomTest, AfterGameOverTheHighScoreBoardShowsItselfUntilAPress) {
  ZanboltRoom* zroom = Enter();
  ASSERT_NE(zroom, nullptr);
  zanboltState->EndGame(false);
  ASSERT_EQ(Phase(), ZANBOLT_PHASE_GAME_OVER);
  EXPECT_TRUE(zroom->IsScriptBusy());
  RunTicks(300);
  EXPECT_FALSE(dialogs.IsHighScoresOpen());
  RunTicks(120);
  EXPECT_TRUE(dialogs.IsHighScoresOpen());
  ClickAt(400, 20);
  RunTicks(2);
  EXPECT_FALSE(dialogs.IsHighScoresOpen());
  EXPECT_FALSE(zroom->IsScriptBusy()) << "the game's own script runs again";
}

TEST_F(ZanboltRoomTest, AFinishedGameCountsInTheStatistics) {
  ASSERT_NE(Enter(), nullptr);
  for (int32_t score : {7, 8, 8, 0}) {
    zanboltState->gameState.score = score;
    zanboltGame->RecordGameEnd();
  }
  const ZanboltPlayerData data = ReadZanboltPlayerData(Block());
  EXPECT_EQ(data.gamesPlayed, 4);
  EXPECT_EQ(data.totalScore, 23);
  EXPECT_EQ(data.bestScore, 8);
  EXPECT_EQ(data.averageScore, 5);
  ASSERT_TRUE(shellUnderTest.zanbolt.ClearStatistics(Block()));
  EXPECT_EQ(ReadZanboltPlayerData(Block()).gamesPlayed, 0);
  EXPECT_EQ(ReadZanboltPlayerData(Block()).options.skill, 1);
}

// A player's block from a damaged file is refused whole, so that no figure counts on from
// nonsense and no sum wraps round; a sound block reads as it was written.
TEST(ZanboltRegistrationTest, ADamagedPlayerBlockReadsAsTheDefaults) {
  const ZanboltPlayerData sound{{2, 1, 0}, 12, 60000, 9000, 5000};
  struct Case {
    const char* what;
    int field;  // the 32-bit word changed
    int32_t value;
    bool refused;
  };
  const Case cases[] = {
      {"as written", 0, 2, false},
      {"a controller beyond its choices", 0, 3, true},
      {"a negative skill", 2, -1, true},
      {"negative games", 3, -4, true},
      {"a total at the top", 4, INT32_MAX - 15, true},
      {"a best at the limit", 5, ZANBOLT_MAX_FIGURE, false},
      {"an average above it", 6, ZANBOLT_MAX_FIGURE + 1, true},
  };
  for (const Case& c : cases) {
    uint8_t block[ZANBOLT_PLAYER_BLOCK_BYTES];
    WriteZanboltPlayerData(sound, block);
    StoreLE32(block + 4 * c.field, uint32_t(c.value));
    const ZanboltPlayerData read = ReadZanboltPlayerData(block);
    const ZanboltPlayerData expected = c.refused ? ZanboltPlayerData{} : [&] {
      ZanboltPlayerData changed = sound;
      if (c.field == 5) changed.bestScore = c.value;
      return changed;
    }();
    EXPECT_EQ(read.options.controller, expected.options.controller) << c.what;
    EXPECT_EQ(read.options.skill, expected.options.skill) << c.what;
    EXPECT_EQ(read.gamesPlayed, expected.gamesPlayed) << c.what;
    EXPECT_EQ(read.totalScore, expected.totalScore) << c.what;
    EXPECT_EQ(read.bestScore, expected.bestScore) << c.what;
    EXPECT_EQ(read.averageScore, expected.averageScore) << c.what;
  }
}

TEST(ZanboltRegistrationTest, AnswersItsDefaultsAndHighScoreTable) {
  ZanboltRoomInterface zanbolt;
  uint8_t block[ZANBOLT_PLAYER_BLOCK_BYTES];
  std::fill(std::begin(block), std::end(block), uint8_t(0x55));
  ASSERT_TRUE(zanbolt.SetDefaultGameData(block));
  ASSERT_TRUE(zanbolt.ClearStatistics(block));
  const ZanboltPlayerData data = ReadZanboltPlayerData(block);
  EXPECT_EQ(data.options.controller, 0);
  EXPECT_EQ(data.options.sensitivity, 0);
  EXPECT_EQ(data.options.skill, 1);
  EXPECT_EQ(data.gamesPlayed + data.totalScore + data.bestScore + data.averageScore, 0);
  EXPECT_EQ(zanbolt.GetDefaultHighScore(0, 0), 7100);
  EXPECT_EQ(zanbolt.GetDefaultHighScore(0, 9), 3345);
  EXPECT_EQ(zanbolt.GetDefaultHighScore(0, 10), -1);
  EXPECT_EQ(zanbolt.GetSeatScore(1), -1);
  EXPECT_EQ(zanbolt.GetSeatScore(0), -1) << "no room, no score";
  EXPECT_EQ(zanbolt.GetMenuBarEntry(3601002), nullptr);
  EXPECT_FALSE(zanbolt.SetDefaultGameData(nullptr));
}

}  // namespace
