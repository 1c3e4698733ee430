#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/mahjong/mjclassicdisplay.h"
#include "games/mahjong/mjmemorydisplay.h"
#include "games/mahjong/mjmemorygame.h"
#include "games/mahjong/mjmemoryroom.h"
#include "games/mahjong/mjmemoryroominterface.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/timer.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/seatcharacter.h"
#include "shell/settingsdialog.h"
#include "shell/winanimation.h"
#include "tests/shell/game_room_fixture.h"

namespace {

uint32_t gNowMs = 0;
uint32_t ReadTestClock() {
  return gNowMs;
}

using MemoryTestShell = roomtest::OneGameShell<MJMemoryRoomInterface>;

class MemoryRoomTest : public roomtest::GameRoomTest<MemoryTestShell> {
 protected:
  MemoryRoomTest()
      : GameRoomTest(MJM_GAME_INDEX, MJM_GAME_NUMBER, "games/mahjong/content/strings/3020000.txt") {
  }

  void SetUp() override {
    GameRoomTest::SetUp();
    SeatPlayer(0, "Ada");
  }

  // A human in the seat, with a player file, the game's defaults, no getting-started dialog, no
  // animations and the fastest speed.
  void SeatPlayer(int32_t seat, const char* name) {
    shellUnderTest.SeatHuman(seat, name);
    Player* player = shellUnderTest.players[seat];
    shellUnderTest.registration.SetDefaultGameData(player->GetGameData(MJM_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[MJM_GAME_INDEX] = 0;
    player->GetGameSettings()->playersPerGame[MJM_GAME_INDEX] = 1;
    player->GetGameSettings()->animationsOn = 0;
    player->GetGameSettings()->speed = 0;
    player->SetFileName(("user" + std::to_string(80 + seat) + ".log").c_str());
    ASSERT_TRUE(player->Save());
  }
  void StoreOptions(const MJMemoryOptions& options) {
    Player* player = shellUnderTest.players[0];
    MJMemorySettings settings = ReadMemorySettings(player->GetGameData(MJM_GAME_INDEX));
    settings.options = options;
    WriteMemorySettings(settings, player->GetGameData(MJM_GAME_INDEX));
    ASSERT_TRUE(player->Save());
  }
  MJMemorySettings StoredSettings(int32_t seat = 0) {
    Player read;
    EXPECT_TRUE(read.Load(shellUnderTest.players[seat]->GetFileName()));
    return ReadMemorySettings(read.GetGameData(MJM_GAME_INDEX));
  }

  void Enter() {
    shellUnderTest.NewRoom(MJM_GAME_INDEX);
    shellUnderTest.Cycle();
    ASSERT_NE(mjMemoryRoom, nullptr);
  }
  // Runs until the player may turn a tile over; the ticks it took, or -1.
  int32_t RunUntilWaiting(int32_t ticks = 1200) {
    for (int32_t i = 0; i < ticks; ++i) {
      if (mjMemoryState && mjMemoryState->GetGameStep() == MJM_STEP_WAIT_FLIP &&
          !mjMemoryGame->IsBusy() && !mjMemoryRoom->GetScript()->GetScript() &&
          !mjMemoryRoom->GetScript()->IsWaiting())
        return i;
      shellUnderTest.Cycle();
    }
    return -1;
  }
  void ClickTile(MJMemoryTile tile) {
    Click(mjMemoryDisplay->FindTileDisplay(tile));
    shellUnderTest.Cycle();
  }
  // Two tiles that match, and two that do not.
  static std::pair<MJMemoryTile, MJMemoryTile> FindPair(bool matching) {
    const MJMemoryState& state = *mjMemoryState;
    for (int32_t a = 0; a < MJ_MEMORY_CELLS; ++a) {
      const MJMemoryTile first{a % 6, a / 6};
      if (first.x >= state.GetNumColumns() || first.y >= state.GetNumRows() ||
          state.IsTileRemoved(first))
        continue;
      for (int32_t b = a + 1; b < MJ_MEMORY_CELLS; ++b) {
        const MJMemoryTile second{b % 6, b / 6};
        if (second.x >= state.GetNumColumns() || second.y >= state.GetNumRows() ||
            state.IsTileRemoved(second))
          continue;
        if (MemoryValuesMatch(state.GetTileValue(first), state.GetTileValue(second)) == matching)
          return {first, second};
      }
    }
    return {{-1, -1}, {-1, -1}};
  }
  static bool ShowsFace(MJMemoryTile tile) {
    const MJMemoryTileDisplay* display = mjMemoryDisplay->FindTileDisplay(tile);
    return display && display->GetView() != MJMVIEW_BACKS[0] &&
           display->GetView() != MJMVIEW_BACKS[1];
  }
  static int32_t CountFacesShown() {
    int32_t faces = 0;
    for (int32_t cell = 0; cell < MJ_MEMORY_CELLS; ++cell)
      if (mjMemoryDisplay->FindTileDisplay({cell % 6, cell / 6}) && ShowsFace({cell % 6, cell / 6}))
        ++faces;
    return faces;
  }
};

// Peek off: the deal goes straight to the first click; a match leaves and counts, a miss shows
// both faces until it turns back, and a third tile does not turn while two are up.
TEST_F(MemoryRoomTest, TurnsShowTheirTilesAndCountMatchesAndMisses) {
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_TRUE(mjMemoryRoom->IsGameOver()) << "no tile clicked yet";
  EXPECT_EQ(CountFacesShown(), 0);

  const auto pair = FindPair(true);
  ClickTile(pair.first);
  EXPECT_FALSE(mjMemoryRoom->IsGameOver());
  EXPECT_TRUE(ShowsFace(pair.first));
  ClickTile(pair.second);
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_TRUE(mjMemoryState->IsTileRemoved(pair.first));
  EXPECT_EQ(mjMemoryDisplay->FindTileDisplay(pair.first), nullptr);
  EXPECT_EQ(mjMemoryState->GetMatches(0), 1);

  const auto miss = FindPair(false);
  ClickTile(miss.first);
  ClickTile(miss.second);
  MJMemoryTile third{-1, -1};
  for (int32_t cell = 0; cell < 16 && third.x < 0; ++cell) {
    const MJMemoryTile tile{cell % 4, cell / 4};
    if (!mjMemoryState->IsTileRemoved(tile) && !mjMemoryState->IsTileSelected(tile)) third = tile;
  }
  ClickTile(third);
  EXPECT_FALSE(mjMemoryState->IsTileSelected(third)) << "two tiles are up";
  RunTicks(MemoryFlipTicks(0) / 2);
  EXPECT_TRUE(ShowsFace(miss.first));
  EXPECT_TRUE(ShowsFace(miss.second));
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_EQ(CountFacesShown(), 0);
  EXPECT_EQ(mjMemoryState->GetTurns(0), 2);
  EXPECT_EQ(mjMemoryState->GetMisses(0), 1);
  EXPECT_EQ(mjMemoryDisplay->GetPlayerDisplay(0)->GetScoreText()->GetText(),
            std::string("1 for 2"));
}

// A whole 4 x 4 game: the showdown's rows, and its OK counts the game and deals the next one.
TEST_F(MemoryRoomTest, AGameEndsWithTheShowdownAndItsStatistics) {
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  const auto miss = FindPair(false);
  ClickTile(miss.first);
  ClickTile(miss.second);
  ASSERT_GE(RunUntilWaiting(), 0);
  for (int32_t i = 0; i < 8; ++i) {
    const auto pair = FindPair(true);
    ClickTile(pair.first);
    ClickTile(pair.second);
    for (int32_t t = 0; t < 600 && !mjMemoryDisplay->GetShowdown() && RunUntilWaiting(1) < 0; ++t)
      shellUnderTest.Cycle();
  }
  for (int32_t t = 0; t < 100 && !mjMemoryDisplay->GetShowdown(); ++t) shellUnderTest.Cycle();
  MJMemoryShowdownDialog* showdown = mjMemoryDisplay->GetShowdown();
  ASSERT_NE(showdown, nullptr);
  EXPECT_FALSE(showdown->IsHidden());
  EXPECT_FALSE(showdown->GetMarker()->IsHidden());
  EXPECT_EQ(mjMemoryState->GetScore(), 8 * 4 - 2 + 6 * 2);
  const MJMemorySettings stored = StoredSettings();
  EXPECT_EQ(stored.statistics.soloGames, 1);
  EXPECT_EQ(stored.statistics.soloBestScore, 42);
  EXPECT_EQ(stored.statistics.soloLongestRun, 8);
  // A run of eight holds two triplets: two stars under the face.
  for (int32_t i = 0; i < MJ_MEMORY_TRIPLET_MARKERS; ++i)
    EXPECT_EQ(mjMemoryDisplay->GetTripletMarker(i).IsHidden(), i >= 2) << "marker " << i;

  std::vector<uint8_t> savedAtShowdown(size_t(mjMemoryRoom->GetSaveStateSize()));
  mjMemoryRoom->SaveState(savedAtShowdown.data());

  const int32_t game = mjMemoryState->GetGameNumber();
  Click(showdown->GetOkButton());
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_EQ(mjMemoryState->GetGameNumber(), game + 1);
  EXPECT_EQ(mjMemoryState->GetMatches(0), 0);
  EXPECT_EQ(mjMemoryState->GetNumTilesLeft(), 16);

  // A game saved while its showdown was up restores to a new game and is not counted again.
  mjMemoryRoom->RestoreState(savedAtShowdown.data());
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_EQ(StoredSettings().statistics.soloGames, 1);
  EXPECT_EQ(mjMemoryState->GetMatches(0), 0);
  EXPECT_EQ(mjMemoryState->GetNumTilesLeft(), 16);
}

// The showdown of one player and of two stands on its panel, every picture found, its title
// centred in the title band as every dialog's is.
class MemoryShowdownTest : public MemoryRoomTest, public testing::WithParamInterface<int32_t> {};

TEST_P(MemoryShowdownTest, FindsItsPanelAndCentresItsTitle) {
  const int32_t players = GetParam();
  if (players == 2) {
    SeatPlayer(1, "Bob");
    shellUnderTest.players[0]->GetGameSettings()->playersPerGame[MJM_GAME_INDEX] = 2;
  }
  testing::internal::CaptureStderr();
  app.listResources = true;
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  mjMemoryDisplay->ShowShowdown();
  shellUnderTest.Cycle();
  app.listResources = false;
  const std::string output = testing::internal::GetCapturedStderr();
  MJMemoryShowdownDialog* showdown = mjMemoryDisplay->GetShowdown();
  ASSERT_NE(showdown, nullptr);
  EXPECT_NE(output.find(std::to_string(players == 1 ? 3600253 : 3600243)), std::string::npos)
      << "the panel was looked up: " << output;
  EXPECT_EQ(output.find("not found"), std::string::npos) << output;
  ASSERT_NE(showdown->GetTitle(), nullptr);
  EXPECT_EQ(showdown->GetTitle()->GetAlignment(), TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  EXPECT_STREQ(showdown->GetTitle()->GetText(), players == 2 ? "Bob wins!" : "Game Over");
}

INSTANTIATE_TEST_SUITE_P(Players, MemoryShowdownTest, testing::Values(1, 2));

// Peek on: the message for three seconds, every face for five, then face down with the turn.
TEST_F(MemoryRoomTest, WithPeekTheTilesShowTheirFacesBeforeTheFirstTurn) {
  MJMemoryOptions options;
  options.peek = true;
  StoreOptions(options);
  Enter();
  for (int32_t t = 0; t < 200 && mjMemoryState->GetGameStep() != MJM_STEP_PEEK; ++t)
    shellUnderTest.Cycle();
  RunTicks(3);
  MJMemoryMessageDisplay& message = mjMemoryDisplay->GetMessageDisplay();
  ASSERT_TRUE(message.IsShown());
  EXPECT_FALSE(message.GetRoundText().IsHidden());
  EXPECT_TRUE(message.GetNameText().IsHidden()) << "one player begins every grid";
  int32_t messageTicks = 0;
  while (mjMemoryState->GetGameStep() != MJM_STEP_PEEKING && messageTicks < 400) {
    shellUnderTest.Cycle();
    ++messageTicks;
  }
  EXPECT_NEAR(messageTicks, 180, 5);
  EXPECT_FALSE(message.IsShown());
  RunTicks(1);
  EXPECT_EQ(CountFacesShown(), 16);
  EXPECT_TRUE(mjMemoryGame->IsBusy());
  const int32_t peekTicks = RunUntilWaiting();
  EXPECT_NEAR(peekTicks, 300, 5);
  EXPECT_EQ(CountFacesShown(), 0);
}

// Two players: the player on turn's plaque blinks, the other's stays at rest; a match keeps the
// turn, a miss passes it.
TEST_F(MemoryRoomTest, OnlyThePlaqueOfThePlayerOnTurnBlinks) {
  SeatPlayer(1, "Bo");
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[MJM_GAME_INDEX] = 2;
  Enter();
  ASSERT_EQ(mjMemoryRoom->GetNumPlayersInGame(), 2);
  ASSERT_GE(RunUntilWaiting(), 0);
  // Each figure stands above its own panel.
  for (int32_t seat = 0; seat < 2; ++seat) {
    const Character* character = shellUnderTest.GetCharacter(seat);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetX(), mjMemoryRoom->GetCharacterX(seat)) << seat;
  }
  EXPECT_GT(mjMemoryRoom->GetCharacterX(0), mjMemoryRoom->GetCharacterX(1));
  const int32_t current = mjMemoryState->GetCurrentPlayer();
  ASSERT_TRUE(current == 0 || current == 1);
  // The blink follows the millisecond clock, a frame's worth a tick.
  SetMillisecondClock(ReadTestClock);
  app.poTimer = new Timer();
  std::vector<int32_t> cels[2];
  for (int32_t t = 0; t < 90; ++t) {
    gNowMs += 17;
    shellUnderTest.Cycle();
    for (int32_t seat = 0; seat < 2; ++seat)
      cels[seat].push_back(mjMemoryDisplay->GetPlayerDisplay(seat)->GetPlaqueCel());
  }
  const auto count = [](const std::vector<int32_t>& seen, int32_t cel) {
    return std::count(seen.begin(), seen.end(), cel);
  };
  EXPECT_NE(count(cels[current], MJM_PLAQUE_LIT), 0);
  EXPECT_NE(count(cels[current], MJM_PLAQUE_AT_REST), 0);
  EXPECT_EQ(count(cels[1 - current], MJM_PLAQUE_LIT), 0);
  delete app.poTimer;
  app.poTimer = nullptr;
  SetMillisecondClock(nullptr);

  const auto pair = FindPair(true);
  ClickTile(pair.first);
  ClickTile(pair.second);
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_EQ(mjMemoryState->GetCurrentPlayer(), current);
  const auto miss = FindPair(false);
  ClickTile(miss.first);
  ClickTile(miss.second);
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_EQ(mjMemoryState->GetCurrentPlayer(), 1 - current);
  EXPECT_EQ(mjMemoryDisplay->GetPlayerDisplay(current)->GetScoreText()->GetText(),
            std::string("1 match"));
  EXPECT_EQ(mjMemoryDisplay->GetPlayerDisplay(1 - current)->GetScoreText()->GetText(),
            std::string("0 matches"));
}

// A save restores byte for byte; a damaged one is refused with a message and a new game.
TEST_F(MemoryRoomTest, ASavedGameRestoresAndADamagedOneIsRefused) {
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  const auto pair = FindPair(true);
  ClickTile(pair.first);
  ClickTile(pair.second);
  ASSERT_GE(RunUntilWaiting(), 0);
  ClickTile(FindPair(true).first);
  std::vector<uint8_t> saved(size_t(mjMemoryRoom->GetSaveStateSize()));
  ASSERT_EQ(saved.size(), 192u);
  mjMemoryRoom->SaveState(saved.data());

  mjMemoryRoom->StartNewGame(true);
  ASSERT_GE(RunUntilWaiting(), 0);
  mjMemoryRoom->RestoreState(saved.data());
  shellUnderTest.Cycle();
  std::vector<uint8_t> again(saved.size());
  mjMemoryRoom->SaveState(again.data());
  EXPECT_EQ(again, saved);
  EXPECT_EQ(mjMemoryState->GetMatches(0), 1);
  EXPECT_TRUE(mjMemoryState->IsTileRemoved(pair.first));

  std::vector<uint8_t> damaged = saved;
  damaged[20] = 77;  // no such step
  const size_t asked = Boxes().size();
  mjMemoryRoom->RestoreState(damaged.data());
  EXPECT_EQ(Boxes().size(), asked + 1);
  EXPECT_EQ(mjMemoryState->GetMatches(0), 0) << "a new game";
  EXPECT_TRUE(mjMemoryState->IsUntouched());
}

// The options page: before the first click a new grid deals at once; after it the page says a
// new game is needed, and a new tile set alone never needs one. One player has no pairs to win.
TEST_F(MemoryRoomTest, TheGridChangesAtOnceUntilTheFirstClick) {
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  mjMemoryRoom->StartNewGame(false);
  EXPECT_TRUE(Boxes().empty()) << "nothing to lose before the first click";
  ASSERT_GE(RunUntilWaiting(), 0);
  mjMemoryRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetOptionRadio(MJMOPTION_GRID), MJM_GRID_4X4);
  EXPECT_EQ(settings->GetRadioButtonGroup(OptionRadioGroupId(MJMOPTION_PAIRS)), nullptr);
  EXPECT_NE(settings->GetRadioButtonGroup(OptionRadioGroupId(MJMOPTION_GRID)), nullptr);
  settings->SetOptionRadio(MJMOPTION_GRID, MJM_GRID_6X6);
  EXPECT_FALSE(mjMemoryRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  const size_t asked = Boxes().size();
  settings->OnButton(SettingsDialog::BUTTON_OK);
  ASSERT_GE(RunUntilWaiting(), 0);
  EXPECT_EQ(Boxes().size(), asked) << "no question before the first click";
  EXPECT_EQ(mjMemoryState->GetNumTilesLeft(), 36);
  EXPECT_EQ(StoredSettings().options.columns, 6);

  ClickTile(FindPair(false).first);
  mjMemoryRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  settings->SetOptionRadio(MJMOPTION_TILE_SET, 1);
  EXPECT_FALSE(mjMemoryRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->SetOptionRadio(MJMOPTION_GRID, MJM_GRID_6X4);
  EXPECT_TRUE(mjMemoryRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->OnButton(SettingsDialog::BUTTON_CANCEL);
  RunTicks(2);

  // New Game asks once a tile was clicked; No keeps the game.
  boxes.answers = {kIdNo};
  mjMemoryRoom->StartNewGame(false);
  EXPECT_EQ(Boxes().size(), asked + 1);
  EXPECT_FALSE(mjMemoryRoom->IsGameOver());
}

// Two players with peek: every third grid is a blackout round, announced without a face-up
// phase, and begun by the player who did not begin the grid before.
TEST_F(MemoryRoomTest, EveryThirdGridOfTwoPlayersIsABlackoutRound) {
  SeatPlayer(1, "Bo");
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[MJM_GAME_INDEX] = 2;
  MJMemoryOptions options;
  options.peek = true;
  StoreOptions(options);
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  const int32_t starter = mjMemoryState->GetRoundStarter();
  // The grid is cleared after round 2: the next one is round 3.
  mjMemoryState->SetRoundNumber(2);
  mjMemoryState->SetGameStep(MJM_STEP_NEW_ROUND);
  mjMemoryRoom->CueGameStep(0);
  for (int32_t t = 0; t < 200 && !mjMemoryDisplay->GetMessageDisplay().IsShown(); ++t)
    shellUnderTest.Cycle();
  const MJMemoryMessageDisplay& message = mjMemoryDisplay->GetMessageDisplay();
  ASSERT_TRUE(message.IsShown());
  EXPECT_EQ(mjMemoryState->GetRoundNumber(), 3);
  EXPECT_STREQ(message.GetRoundText().GetText(), "Blackout round: no peeking!");
  EXPECT_STREQ(message.GetNameText().GetText(),
               (shellUnderTest.GetPlayerName(1 - starter) + " begins.").c_str());
  EXPECT_EQ(mjMemoryState->GetCurrentPlayer(), 1 - starter);
  int32_t facesShown = 0;
  for (int32_t t = 0; t < 400 && RunUntilWaiting(1) < 0; ++t) {
    shellUnderTest.Cycle();
    facesShown += CountFacesShown();
  }
  EXPECT_EQ(mjMemoryState->GetGameStep(), MJM_STEP_WAIT_FLIP);
  EXPECT_EQ(facesShown, 0);
}

// A one-player game without a miss plays the win celebration before its showdown.
TEST_F(MemoryRoomTest, APerfectGameIsCelebratedBeforeTheShowdown) {
  shellUnderTest.players[0]->GetGameSettings()->animationsOn = 1;
  Enter();
  ASSERT_GE(RunUntilWaiting(), 0);
  bool celebrated = false, celebratedBeforeShowdown = false;
  for (int32_t pair = 0; pair < 8 && !mjMemoryDisplay->GetShowdown(); ++pair) {
    const auto tiles = FindPair(true);
    ClickTile(tiles.first);
    ClickTile(tiles.second);
    for (int32_t t = 0; t < 4000 && RunUntilWaiting(1) < 0 && !mjMemoryDisplay->GetShowdown();
         ++t) {
      shellUnderTest.Cycle();
      WinAnimation* win = mjMemoryRoom->GetWinAnimation();
      if (win && win->IsActive()) {
        celebrated = true;
        celebratedBeforeShowdown = !mjMemoryDisplay->GetShowdown();
      }
    }
  }
  ASSERT_NE(mjMemoryDisplay->GetShowdown(), nullptr);
  EXPECT_TRUE(celebrated);
  EXPECT_TRUE(celebratedBeforeShowdown);
  EXPECT_EQ(mjMemoryState->GetScore(), 8 * 4 + 2 * 6);
}

}  // namespace
