#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/rays/raysscoredialog.h"
#include "games/rays/raysscripts.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/resource.h"
#include "shell/savegame.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/games/rays/rays_room_fixture.h"
#include "tests/shell/game_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using raystest::RaysRoomTest;

// The nodes of the scripted games, and squares clear of them.
constexpr int32_t kNodes[4] = {22, 37, 64, 88};
constexpr int32_t kEmpty[9] = {0, 11, 44, 55, 66, 77, 90, 99, 5};

class RaysPlayTest : public RaysRoomTest {
 protected:
  void StartGame(int32_t guessType) {
    Options().options.guessType = guessType;
    StoreOptions();
    SetAnimations(false);
    ASSERT_NE(EnterRays(), nullptr);
    ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
    HideNodesAt(0, {kNodes[0], kNodes[1], kNodes[2], kNodes[3]});
  }
  // A click on the first spot of the board on turn nobody has shot from.
  void Shoot() {
    const int32_t p = raysState->GetCurrentPlayer();
    for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge)
      for (int32_t index = 0; index < RAYS_GRID_X; ++index) {
        if (raysState->GetHasRayBeenFiredFromSpot(p, edge, index)) continue;
        Click(Spot(p, edge, index));
        ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS));
        return;
      }
    FAIL() << "no spot left";
  }
  void Mark(int32_t sq) { Click(SquareOf(raysState->GetCurrentPlayer(), sq)); }
  void ClickGuess(int32_t until) {
    Click(Button(RAYS_BUTTON_GUESS));
    ASSERT_TRUE(RunUntilStage(until)) << raysState->GetGameStage();
  }
  // The score dialog's message, then its OK, on to the replay.
  std::string CloseScoreDialog() {
    for (int32_t tick = 0; tick < 300 && !raysDisplay->GetScoreDialog(); ++tick)
      shellUnderTest.Cycle();
    RaysScoreDialog* dialog = raysDisplay->GetScoreDialog();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return "";
    const std::string message = dialog->GetText(RaysScoreDialog::TEXT_MESSAGE)->GetText();
    Click(dialog->GetButton(RaysScoreDialog::BUTTON_OK));
    EXPECT_TRUE(RunUntilStage(RAYS_GS_SOLUTION, 10));
    RunTicks(5);
    EXPECT_EQ(raysDisplay->GetScoreDialog(), nullptr);
    return message;
  }
};

// Whole games alone, won and lost under both guess types, played with the pointer.
TEST_F(RaysPlayTest, OnePlayerGamesAreWonAndLostThroughClicks) {
  struct Case {
    const char* what;
    int32_t guessType;
    bool win;
  };
  const Case cases[] = {
      {"one at a time, won", RAYS_GT_ONEATATIME, true},
      {"one at a time, lost", RAYS_GT_ONEATATIME, false},
      {"all at once, won", RAYS_GT_ALLATONCE, true},
      {"all at once, lost", RAYS_GT_ALLATONCE, false},
  };
  int32_t played = 0, won = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    StartGame(c.guessType);
    if (c.win) {
      Shoot();
      if (c.guessType == RAYS_GT_ONEATATIME) {
        for (int32_t i = 0; i < 3; ++i) {
          Mark(kNodes[i]);
          ClickGuess(RAYS_GS_GUESS);
          EXPECT_TRUE(raysState->IsGuessed(0, kNodes[i]));
        }
        Mark(kNodes[3]);
      } else {
        for (int32_t sq : kNodes) Mark(sq);
      }
      ClickGuess(RAYS_GS_GAMEOVER);
      EXPECT_EQ(CloseScoreDialog(), "You found every node! Turns taken: 1. Well done!");
      ++won;
    } else {
      if (c.guessType == RAYS_GT_ALLATONCE) {
        // Three right and one wrong, guessed after every ray.
        for (int32_t i = 0; i < 3; ++i) Mark(kNodes[i]);
        Mark(kEmpty[0]);
      }
      for (int32_t ray = 1; ray <= 8; ++ray) {
        Shoot();
        if (c.guessType == RAYS_GT_ONEATATIME) Mark(kEmpty[ray]);
        ClickGuess(ray < 8 ? RAYS_GS_SHOOT : RAYS_GS_GAMEOVER);
      }
      EXPECT_EQ(CloseScoreDialog(), GetShellString("SID_RAYS_LOSE"));
    }
    ++played;
    EXPECT_NE(std::find(log.begin(), log.end(), "save player Ada"), log.end());
    const RaysPlayerData stats = ReadRaysPlayerData(Block());
    EXPECT_EQ(stats.soloPlayed, played);
    EXPECT_EQ(stats.soloWon, won);
    EXPECT_EQ(stats.quickest, won ? 1 : 0);
    // After the game every node shows, and the replay runs on.
    RunTicks(300);
    EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_SOLUTION);
    EXPECT_TRUE(raysRoom->IsGameOver());
    EXPECT_TRUE(Button(RAYS_BUTTON_NEW_GAME)->IsVisible());
  }
  EXPECT_TRUE(Boxes().empty());
}

// Refused moves are answered with their message and change nothing.
TEST_F(RaysPlayTest, RefusedMovesAreExplained) {
  StartGame(RAYS_GT_ALLATONCE);
  Shoot();
  const RaysSpot used = {0, 0};
  Click(Spot(0, used.edge, used.index));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "box Not Now: A ray has already gone through this spot. Please choose "
                         "another one."}));
  for (int32_t sq : {1, 2, 3, 4}) Mark(sq);
  log.clear();
  Mark(kEmpty[1]);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find(GetShellString("SID_RAYS_TOOMANYMARKERS")), std::string::npos);
  EXPECT_EQ(raysState->GetNumMarkers(0), 4);
  // The guess key, the show-solution key.
  Key('g');
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
  EXPECT_EQ(raysState->GetTurn(), 2);
  Key('s');
  RunTicks(3);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_SOLUTION);
  EXPECT_TRUE(raysState->GetGaveUp());
  const RaysPlayerData stats = ReadRaysPlayerData(Block());
  EXPECT_EQ(stats.soloPlayed, 1);
  EXPECT_EQ(stats.soloWon, 0);
}

// With animations the start of the game and a shot run their sequences to the end.
TEST_F(RaysRoomTest, TheAnimationsRunToTheirEnd) {
  SetAnimations(true);
  ASSERT_NE(EnterRays(), nullptr);
  RunTicks(15);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_STARTING);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT, 600));
  HideNodesAt(0, {kNodes[0], kNodes[1], kNodes[2], kNodes[3]});
  Click(Spot(0, 0, 2));
  RunTicks(30);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_RAYFIRED);
  EXPECT_TRUE(raysRoom->IsScriptBusy());
  ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS, 800));
  // The ray from the top spot 2 runs into the node at (2, 2): its spot shows the stop and the
  // ray's number.
  RaysSpot entry, exit;
  ASSERT_TRUE(raysState->FindSpotByTurn(0, 1, &entry, &exit, false));
  EXPECT_NE(Spot(0, entry.edge, entry.index)->GetView(), RAYS_VIEW_SPOT);
  EXPECT_TRUE(Spot(0, entry.edge, entry.index)->GetTagText()->IsVisible());
  EXPECT_STREQ(Spot(0, entry.edge, entry.index)->GetTagText()->GetText(), "1");
  EXPECT_EQ(Spot(0, 3, 9)->GetView(), RAYS_VIEW_SPOT);
}

// While a ray is shown a spot's click is kept, not refused, and fired when the ray ends; Esc or a
// click on the board ends the show at once, leaving the spots as the whole show leaves them.
TEST_F(RaysRoomTest, AClickDuringARayWaitsForItAndEscOrTheBoardEndsIt) {
  SetAnimations(true);
  ASSERT_NE(EnterRays(), nullptr);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT, 600));
  HideNodesAt(0, {kNodes[0], kNodes[1], kNodes[2], kNodes[3]});
  Click(Spot(0, 0, 2));
  RunTicks(30);
  ASSERT_TRUE(raysGame->IsRayRunning());
  Click(Spot(0, 1, 5));
  RunTicks(2);
  EXPECT_TRUE(Boxes().empty()) << "the click waits";
  EXPECT_TRUE(raysGame->IsRayRunning());
  EXPECT_EQ(raysState->GetTurn(), 1);
  Key(27);
  RunTicks(3);
  // The first ray's spot shows its result and number; the kept click has fired the second ray.
  EXPECT_STREQ(Spot(0, 0, 2)->GetTagText()->GetText(), "1");
  EXPECT_TRUE(Spot(0, 0, 2)->GetTagText()->IsVisible());
  EXPECT_EQ(raysState->GetTurn(), 2);
  RaysSpot entry, exit;
  ASSERT_TRUE(raysState->FindSpotByTurn(0, 2, &entry, &exit, false));
  EXPECT_EQ(entry.edge, 1);
  EXPECT_EQ(entry.index, 5);
  ASSERT_TRUE(raysGame->IsRayRunning());
  // A click on a square of the board ends this one.
  RunTicks(40);
  Click(SquareOf(0, 44));
  RunTicks(3);
  EXPECT_FALSE(raysGame->IsRayRunning());
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_GUESS);
  EXPECT_STREQ(Spot(0, 1, 5)->GetTagText()->GetText(), "2");
  EXPECT_FALSE(raysState->IsMarkerAt(0, 44)) << "the click that ends the show places no marker";
  EXPECT_TRUE(Boxes().empty());
  // Without a ray running Esc does nothing.
  Key(27);
  RunTicks(2);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_GUESS);
}

// Two players: each hides the other's nodes, here with the random-board button, then they take
// turns; a player never sees the board hidden for him while it is not his turn.
TEST_F(RaysRoomTest, TwoPlayersSetUpWithTheRandomBoardButton) {
  SeatPlayer(1, "Bea");
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] = 2;
  SetAnimations(false);
  ASSERT_NE(EnterRays(), nullptr);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SETUP));
  EXPECT_EQ(raysState->GetCurrentPlayer(), 0);
  EXPECT_TRUE(raysDisplay->GetBoard(0)->GetCover()->IsVisible());
  EXPECT_FALSE(raysDisplay->GetBoard(1)->GetCover()->IsVisible());
  EXPECT_TRUE(Button(RAYS_BUTTON_RANDOM_BOARD)->IsVisible());
  EXPECT_FALSE(Button(RAYS_BUTTON_GUESS)->IsVisible());
  EXPECT_EQ(raysDisplay->GetStatusText()->GetText(),
            std::string("Hide 4 nodes on your opponent's board."));

  Click(Button(RAYS_BUTTON_RANDOM_BOARD));
  EXPECT_EQ(raysState->GetNumNodesSetOnBoard(1), 4);
  EXPECT_EQ(raysState->GetNumNodesSetOnBoard(0), 0);
  // The player sees the nodes he hid, and the indicators count them.
  int32_t shown = 0;
  for (int32_t i = 0; i < RAYS_MAXNODES; ++i)
    shown += raysDisplay->GetBoard(1)->GetNodeActor(i)->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(raysDisplay->GetBoard(1)->GetIndicator(0)->GetView(), RAYS_VIEW_INDICATOR_SETUP);
  EXPECT_EQ(raysDisplay->GetBoard(1)->GetIndicator(0)->GetCel(), 1);
  ASSERT_EQ(Button(RAYS_BUTTON_GUESS)->GetView(), RAYS_VIEW_DONE);
  Click(Button(RAYS_BUTTON_GUESS));
  RunTicks(2);
  EXPECT_EQ(raysState->GetCurrentPlayer(), 1);
  EXPECT_TRUE(raysDisplay->GetBoard(1)->GetCover()->IsVisible());

  // Bea hides hers by hand.
  for (int32_t sq : {11, 33, 55, 77}) Click(SquareOf(0, sq));
  EXPECT_EQ(raysState->GetNumNodesSetOnBoard(0), 4);
  Click(Button(RAYS_BUTTON_GUESS));
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
  EXPECT_EQ(raysState->GetCurrentPlayer(), 0);
  EXPECT_EQ(raysState->GetTurn(), 1);
  EXPECT_FALSE(raysDisplay->GetBoard(0)->GetCover()->IsVisible());
  EXPECT_TRUE(raysDisplay->GetBoard(1)->GetCover()->IsVisible());
  EXPECT_FALSE(Button(RAYS_BUTTON_RANDOM_BOARD)->IsVisible());

  // Ada shoots at her board and skips; then it is Bea's turn on hers.
  Click(Spot(0, 0, 4));
  ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS));
  EXPECT_FALSE(Spot(1, 0, 4)->IsEnabled());
  Click(Button(RAYS_BUTTON_GUESS));
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
  EXPECT_EQ(raysState->GetCurrentPlayer(), 1);
  EXPECT_TRUE(raysDisplay->GetBoard(0)->GetCover()->IsVisible());
  EXPECT_FALSE(raysDisplay->GetBoard(1)->GetCover()->IsVisible());
  EXPECT_TRUE(Boxes().empty());
}

// A name too long for its place beside the face keeps its first letters, on either side.
TEST_F(RaysRoomTest, LongNamesKeepTheirFirstLetters) {
  const std::string longName = "Maximilianne Longname-Whitacre";
  SeatPlayer(1, longName.c_str());
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] = 2;
  SetAnimations(false);
  ASSERT_NE(EnterRays(), nullptr);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SETUP));
  gexText* name = raysDisplay->GetPlayer(1)->GetNameText();
  const std::string shown = name->GetText();
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), longName.size()) << "it is cut to its place";
  EXPECT_EQ(longName.rfind(shown, 0), 0u) << shown;
  EXPECT_LT(name->GetTextWidth(), name->GetTextWidthField());
}

// The replay after a game goes through the rays in the order fired, player by player.
TEST_F(RaysRoomTest, TheReplayAlternatesThePlayersWithinEachTurn) {
  SeatPlayer(1, "Bea");
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] = 2;
  SetAnimations(false);
  ASSERT_NE(EnterRays(), nullptr);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SETUP));
  for (int32_t setUp = 0; setUp < 2; ++setUp) {
    Click(Button(RAYS_BUTTON_RANDOM_BOARD));
    Click(Button(RAYS_BUTTON_GUESS));
  }
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
  // Turn 1: both shoot; turn 2: only Ada.
  for (int32_t ray = 0; ray < 3; ++ray) {
    Click(Spot(raysState->GetCurrentPlayer(), 0, 1 + ray));
    ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS));
    if (ray < 2) {
      Click(Button(RAYS_BUTTON_GUESS));
      ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT)) << raysState->GetGameStage() << " " << ray;
    }
  }
  Click(Button(RAYS_BUTTON_SHOW_SOLUTION));
  RunTicks(3);
  ASSERT_EQ(raysState->GetGameStage(), RAYS_GS_SOLUTION);
  auto* replay = dynamic_cast<RaysAttractModeScript*>(raysRoom->GetScript()->GetScript());
  ASSERT_NE(replay, nullptr);
  std::vector<std::pair<int32_t, int32_t>> seen;
  for (int32_t tick = 0; tick < 8000 && seen.size() < 5; ++tick) {
    const std::pair<int32_t, int32_t> now = {replay->GetTurn(), replay->GetPlayer()};
    if (now.second >= 0 && (seen.empty() || seen.back() != now)) seen.push_back(now);
    shellUnderTest.Cycle();
  }
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 0}};
  EXPECT_EQ(seen, expected);
}

// A stopped ray is drawn without its last square; its light turns back at the stop.
TEST(RaysReplayTest, ASegmentTurnsWhereTheRayTurns) {
  EXPECT_EQ(RaysAttractModeScript::GetTurnAtCorner(RAYS_VIEW_SEGMENT + 2, 6), 0);
  EXPECT_EQ(RaysAttractModeScript::GetTurnAtCorner(RAYS_VIEW_SEGMENT + 2, 4), 2);
  EXPECT_EQ(RaysAttractModeScript::GetTurnAtCorner(RAYS_VIEW_SEGMENT + 3, 0), 2);
  EXPECT_EQ(RaysAttractModeScript::GetTurnAtCorner(RAYS_VIEW_SEGMENT + 4, 2), 4);
  EXPECT_EQ(RaysAttractModeScript::GetTurnAtCorner(RAYS_VIEW_SEGMENT + 5, 4), 6);
  EXPECT_EQ(RaysAttractModeScript::GetTurnAtCorner(RAYS_VIEW_SEGMENT, 4), 4);
}

// Saved games: the record goes out and comes back byte for byte, and each stage goes on from
// where it was.
class RaysSaveTest : public RaysPlayTest {
 protected:
  std::vector<uint8_t> Record() {
    std::vector<uint8_t> bytes(RAYS_STATE_RECORD_BYTES);
    WriteRaysStateRecord(raysState->GetRecord(), bytes.data());
    return bytes;
  }
  void Save(const char* name) {
    dialog.name = name;
    ASSERT_TRUE(shellUnderTest.gameSaver.OnSaveButton(dialog));
    saved = Record();
  }
  void Restore(int answer) {
    dialog.selected = "user70\\ray0.sav";
    boxes.answers = {answer};
    ASSERT_TRUE(shellUnderTest.gameSaver.RestoreGame(dialog));
    EXPECT_EQ(Record(), saved);
  }

  gamefiles::FakeSaveDialog dialog;
  std::vector<uint8_t> saved;
};

TEST_F(RaysSaveTest, ARestoredGameGoesOnFromItsStage) {
  StartGame(RAYS_GT_ONEATATIME);
  Shoot();
  // Stage 5: the game waits for the player exactly as before.
  Save("Guessing");
  Shoot();
  Restore(kIdYes);
  RunTicks(5);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_GUESS);
  EXPECT_EQ(raysState->GetTurn(), 1);
  EXPECT_EQ(Spot(0, 0, 1)->GetView(), RAYS_VIEW_SPOT);

  // Stage 6: the guess is checked again.
  Mark(kNodes[0]);
  Click(Button(RAYS_BUTTON_GUESS));
  ASSERT_EQ(raysState->GetGameStage(), RAYS_GS_CHECKGUESS);
  std::filesystem::remove_all(testsupport::ProgramFolder() + "user70");
  Save("Checking");
  ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS));
  Mark(kNodes[1]);
  Restore(kIdYes);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS));
  EXPECT_TRUE(raysState->IsGuessed(0, kNodes[0]));
  EXPECT_EQ(raysState->GetNumMarkers(0), 0);

  // Stage 4, with the animations: the ray is shown again.
  SetAnimations(true);
  Click(Spot(0, 0, 1));
  RunTicks(20);
  ASSERT_EQ(raysState->GetGameStage(), RAYS_GS_RAYFIRED);
  std::filesystem::remove_all(testsupport::ProgramFolder() + "user70");
  Save("Firing");
  ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS, 800));
  Restore(kIdYes);
  RunTicks(20);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_RAYFIRED);
  EXPECT_TRUE(raysRoom->IsScriptBusy());
  ASSERT_TRUE(RunUntilStage(RAYS_GS_GUESS, 800));
}

// A finished game counted its statistics when it ended; restoring it counts nothing again.
TEST_F(RaysSaveTest, AFinishedGameRestoredCountsNoSecondTime) {
  StartGame(RAYS_GT_ALLATONCE);
  Shoot();
  for (int32_t sq : kNodes) Mark(sq);
  ClickGuess(RAYS_GS_GAMEOVER);
  CloseScoreDialog();
  ASSERT_EQ(ReadRaysPlayerData(Block()).soloWon, 1);
  Save("Won");
  Restore(kIdYes);
  RunTicks(30);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_SOLUTION);
  EXPECT_EQ(ReadRaysPlayerData(Block()).soloWon, 1);
  EXPECT_EQ(ReadRaysPlayerData(Block()).soloPlayed, 1);
}

// A state no game reaches starts a new game rather than play on with it.
TEST_F(RaysPlayTest, AStateNoGameReachesStartsANewGame) {
  StartGame(RAYS_GT_ONEATATIME);
  Shoot();
  std::vector<uint8_t> bytes(RAYS_STATE_RECORD_BYTES);
  WriteRaysStateRecord(raysState->GetRecord(), bytes.data());
  bytes[1508] = 42;
  testing::internal::CaptureStderr();
  raysRoom->RestoreState(bytes.data());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_STARTING);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
  EXPECT_EQ(raysState->GetTurn(), 1);
  EXPECT_EQ(raysState->GetNumNodesSetOnBoard(0), 4);
}

// The game page of the settings dialog: the options as they stand, a change during a game asks
// for a new one, and in a game of two the options of a game alone are off.
TEST_F(RaysPlayTest, TheSettingsPageHoldsTheOptions) {
  Options().options = {RAYS_PD_CHALLENGING, RAYS_MAXNODES, RAYS_GT_ALLATONCE, 1};
  StoreOptions();
  SetAnimations(false);
  ASSERT_NE(EnterRays(), nullptr);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));
  raysRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetOptionRadio(RAYS_OPTION_DIFFICULTY), 1);
  EXPECT_EQ(settings->GetOptionRadio(RAYS_OPTION_NODES), 1);
  EXPECT_EQ(settings->GetOptionRadio(RAYS_OPTION_GUESS_TYPE), 0);
  EXPECT_FALSE(settings->IsOptionChecked(RAYS_OPTION_RAY_LIMIT));
  EXPECT_FALSE(raysRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  // Only the ray limit changes: a game in progress restarts.
  settings->CheckOption(RAYS_OPTION_RAY_LIMIT);
  EXPECT_TRUE(raysRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  // The help under the pointer says that the option starts a new game.
  gexRadioButton* easy = settings->GetRadioButton(OptionControlId(RAYS_OPTION_DIFFICULTY, 0),
                                                  OptionRadioGroupId(RAYS_OPTION_DIFFICULTY));
  ASSERT_NE(easy, nullptr);
  PostMouseMoveEvent(settings->GetX() + easy->GetX() + 3, settings->GetY() + easy->GetY() + 3);
  gexText* help = settings->GetText(OptionRadioGroupId(RAYS_OPTION_HELP));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(std::string(help->GetText()), GetShellString("SID_RAYS_ROLLOVER1") + " " +
                                              GetShellString("SID_GENERIC_OPTIONWILLRESTART"));
  boxes.answers = {kIdYes};
  settings->OnButton(SettingsDialog::BUTTON_OK);
  RunTicks(2);
  EXPECT_EQ(ReadRaysPlayerData(Block()).options.rayLimit, 0);
  EXPECT_EQ(raysState->GetGameStage(), RAYS_GS_STARTING);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SHOOT));

  // After the game the options apply without a new game.
  Click(Button(RAYS_BUTTON_SHOW_SOLUTION));
  RunTicks(3);
  raysRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  settings->SetOptionRadio(RAYS_OPTION_NODES, 0);
  EXPECT_FALSE(raysRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->OnButton(SettingsDialog::BUTTON_CANCEL);
  RunTicks(2);

  // Two players: the difficulty and the limit are off.
  SeatPlayer(1, "Bea");
  shellUnderTest.players[0]->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] = 2;
  ASSERT_NE(EnterRays(), nullptr);
  ASSERT_TRUE(RunUntilStage(RAYS_GS_SETUP));
  raysRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->GetCheckBox(OptionControlId(RAYS_OPTION_RAY_LIMIT, -1))->IsEnabled());
  EXPECT_FALSE(settings
                   ->GetRadioButton(OptionControlId(RAYS_OPTION_DIFFICULTY, 1),
                                    OptionRadioGroupId(RAYS_OPTION_DIFFICULTY))
                   ->IsEnabled());
  EXPECT_TRUE(settings
                  ->GetRadioButton(OptionControlId(RAYS_OPTION_NODES, 1),
                                   OptionRadioGroupId(RAYS_OPTION_NODES))
                  ->IsEnabled());
  settings->OnButton(SettingsDialog::BUTTON_CANCEL);
}

// The registration answers its row, keeps its block and its statistics page, and its menus start
// the game with one or two players.
TEST_F(RaysRoomTest, TheRegistrationKeepsItsBlockPageAndMenus) {
  RaysRoomInterface& rays = shellUnderTest.registration;
  EXPECT_STREQ(rays.GetShortName(), "ray");
  EXPECT_EQ(rays.GetStringTable(), 3607000);
  EXPECT_EQ(rays.GetGameDataSize(), 36);
  EXPECT_EQ(rays.GetGameName(), "Rays");
  PlayerCounts counts = {};
  ASSERT_TRUE(rays.GetPlayerLimits(&counts, 2));
  EXPECT_EQ(counts.wanted, 2);
  EXPECT_EQ(counts.minHumans, 2);
  EXPECT_EQ(counts.maxHumans, 2);
  ASSERT_TRUE(rays.GetPlayerLimits(&counts, -1));
  EXPECT_EQ(counts.maxPlayers, 1);
  EXPECT_FALSE(rays.GetPlayerLimits(nullptr, 1));

  // A player who never played shows five rows of 0; the page shows what the block holds. (The
  // dialog is a plane of the shell: it goes before a room comes.)
  Player* ada = shellUnderTest.players[0];
  {
    StatisticsDialog page;
    ASSERT_TRUE(rays.FillStatisticsPage(&page, ada));
    for (int32_t row = 0; row < 5; ++row) {
      ASSERT_NE(page.GetText(2 * row + 2), nullptr) << row;
      EXPECT_STREQ(page.GetText(2 * row + 2)->GetText(), "0") << row;
    }
    EXPECT_STREQ(page.GetText(1)->GetText(), "One-player games played:");
  }
  {
    RaysPlayerData stats = ReadRaysPlayerData(Block());
    stats.soloPlayed = 12;
    stats.quickest = 6;
    WriteRaysPlayerData(stats, Block());
    StatisticsDialog page;
    rays.FillStatisticsPage(&page, ada);
    EXPECT_STREQ(page.GetText(2)->GetText(), "12");
    EXPECT_STREQ(page.GetText(10)->GetText(), "6");
    rays.ClearStatisticsPage(&page);
    EXPECT_STREQ(page.GetText(2)->GetText(), "0");
    EXPECT_STREQ(page.GetText(10)->GetText(), "0");
  }
  ASSERT_TRUE(rays.ClearStatistics(Block()));
  EXPECT_EQ(ReadRaysPlayerData(Block()).soloPlayed, 0);

  // The two-player command stores the variation; in the room the menu offers the other one.
  ASSERT_NE(EnterRays(), nullptr);
  RunTicks(2);
  SeatPlayer(1, "Bea");
  boxes.answers = {kIdYes};
  EXPECT_TRUE(rays.OnMenuCommand(3607003, 3607001));
  EXPECT_EQ(ada->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX], 2);
  shellUnderTest.Cycle();
  ASSERT_NE(raysRoom, nullptr);
  raysRoom->CreateMenu(3607001, GEX_MENU_KIND_MENU, true);
  raysRoom->UpdateMenuItems();
  EXPECT_TRUE(raysRoom->IsMenuItemEnabled(3607002));
  EXPECT_FALSE(raysRoom->IsMenuItemEnabled(3607003));
  EXPECT_FALSE(rays.OnMenuCommand(3607099, 3607001));
}

}  // namespace

namespace {

// Every picture the screen and its animations show is in the archive with the cels they step
// through, and every sound the game plays is there.
TEST_F(RaysRoomTest, EveryPictureAndSoundIsInTheArchive) {
  struct Picture {
    int32_t number;
    int32_t cels;  // at least
    int32_t width, height;
  };
  const Picture pictures[] = {
      {RAYS_VIEW_ROOM, 1, 800, 600},
      {RAYS_VIEW_BOARD, 1, 396, 396},
      {RAYS_VIEW_COVER, 1, 396, 396},
      {RAYS_VIEW_CORNER, 2, 41, 41},
      {RAYS_VIEW_SPOT, 2, 30, 30},
      {RAYS_VIEW_SPOT_LEFT, 16, 30, 30},
      {RAYS_VIEW_SPOT_STOPPED, 6, 30, 30},
      {RAYS_VIEW_TAG, 2, 17, 15},
      {RAYS_VIEW_TAG + 1, 2, 17, 15},
      {RAYS_VIEW_SQUARE, 1, 30, 30},
      {RAYS_VIEW_MARKER, 2, 30, 30},
      {RAYS_VIEW_MARKER_NOTE, 2, 30, 30},
      {RAYS_VIEW_SECOND_NOTE, 1, 30, 30},
      {RAYS_VIEW_MISS, 1, 30, 30},
      {RAYS_VIEW_FIRST_NOTE, 1, 30, 30},
      {RAYS_VIEW_LIT, 1, 30, 30},
      {RAYS_VIEW_INDICATOR, 2, 30, 24},
      {RAYS_VIEW_INDICATOR_SETUP, 2, 30, 24},
      {RAYS_VIEW_NODE_GUESSED, 18, 100, 100},
      {RAYS_VIEW_NODE_REVEALED, 18, 100, 100},
      {RAYS_VIEW_OVERLAY_GUESSED, 2, 100, 100},
      {RAYS_VIEW_OVERLAY_REVEALED, 2, 100, 100},
      {RAYS_VIEW_NEW_GAME, 4, 120, 30},
      {RAYS_VIEW_SHOW_SOLUTION, 4, 120, 30},
      {RAYS_VIEW_GUESS, 4, 82, 30},
      {RAYS_VIEW_SKIP_GUESS, 4, 126, 30},
      {RAYS_VIEW_DONE, 4, 132, 30},
      {RAYS_VIEW_RANDOM_BOARD, 4, 128, 19},
      {RAYS_VIEW_SPRITE, 2, 30, 30},
      {RAYS_VIEW_ENTRY_FLASH, 2, 60, 60},
      {RAYS_VIEW_LAUNCHER, 2, 396, 100},
      {RAYS_VIEW_LAUNCHER + 1, 2, 100, 396},
      {RAYS_VIEW_BOARD_FLASH, 2, 396, 396},
      {RAYS_VIEW_SPOT_MARKER, 2, 30, 30},
      {RAYS_VIEW_ORNAMENT, 2, 97, 30},
      {RAYS_VIEW_LAUNCHER_GLOW, 2, 100, 100},
      {RAYS_VIEW_CELL, 15, 14, 14},
      {RAYS_VIEW_CELL_UNLIMITED, 2, 64, 34},
      {RAYS_VIEW_COUNTER, 1, 24, 28},
      {RAYS_VIEW_DIGITS, 10, 20, 28},
      {RAYS_VIEW_STATUS, 1, 230, 51},
      {RAYS_VIEW_FACE_FRAME_0, 2, 100, 84},
      {RAYS_VIEW_FACE_FRAME_1, 2, 100, 84},
      {RaysScoreDialog::BACKGROUND, 1, 359, 216},
  };
  std::vector<Picture> all(std::begin(pictures), std::end(pictures));
  for (int32_t i = 0; i < 6; ++i) all.push_back({RAYS_VIEW_SEGMENT + i, 2, 30, 30});
  for (int32_t i = 0; i < 10; ++i) all.push_back({RAYS_VIEW_SPOT_FLASH + i, 2, 100, 100});
  for (int32_t i = 0; i < 4; ++i) all.push_back({RAYS_VIEW_RESULT + i, 2, 130, 120});
  for (const Picture& picture : all) {
    SCOPED_TRACE(picture.number);
    gexView view;
    view.InitWithView(picture.number, 0, 0, 1, -1);
    ASSERT_NE(view.GetSprite(), nullptr);
    EXPECT_GE(view.GetLastCel() + 1, picture.cels);
    EXPECT_EQ(view.GetWidth(), picture.width);
    EXPECT_EQ(view.GetHeight(), picture.height);
  }
  const std::vector<int32_t> sounds = {3607010,           3607011,
                                       3607012,           3607013,
                                       3607014,           3607015,
                                       3607016,           3607017,
                                       3607018,           3607019,
                                       3607020,           3607021,
                                       3607022,           3607023,
                                       3607030,           3607031,
                                       RAYS_SOUND_LOSE,   RAYS_SOUND_REFUSED,
                                       RAYS_SOUND_RIGHT,  RAYS_SOUND_WRONG,
                                       RAYS_SOUND_SOLVED, RAYS_SOUND_COMPLETE,
                                       RAYS_SOUND_SKIP};
  for (int32_t sound : sounds) {
    Resource* wave = app.poResourceManager->Acquire(RESOURCE_TYPE_WAV, sound);
    EXPECT_NE(wave, nullptr) << sound;
    if (wave) app.poResourceManager->Release(wave);
  }
}

}  // namespace
