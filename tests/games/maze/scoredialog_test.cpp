// The result dialogs over the real pictures: which seat's controls show for one and two players,
// the time under the goal, the pose cycles and the twinkle, and closing with Enter, by a new
// dialog or by a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/maze/gorlandisplay.h"
#include "games/maze/gorlanscoredialog.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "tests/support/product_archives.h"

namespace {

// Every text id reads as its values joined by bars, so that a line shows what was filled in.
class TextHost : public GorlanSeededHost {
 public:
  // One player occupies seat 0 only, and two occupy seats 0 and 1; the tests rely on this seat
  // order when they check names and controls.
  TextHost(int32_t room, int32_t players) : GorlanSeededHost(1, room, players) {}
  std::string GetPlayerName(int32_t player) override { return player == 0 ? "Ada" : "Bo"; }
  // The id is ignored, so a test sees the values put into the slots and not the wording. A line
  // given one value reads "50||", because the two slots left over come out empty.
  std::string GetShellString(const char* /*id*/) override { return "%s|%s|%s"; }
  bool AreAnimationsOn() override { return animations; }
  // Read through AreAnimationsOn at the moment of the call, so a test can switch it after the Game
  // is built as long as no dialog has been shown yet.
  bool animations = true;
};

// Disposed dialogs go at the end of a game cycle; the tests end theirs by hand.
class TestShell : public gexShell {
 public:
  using gexShell::DeleteDisposedPlanes;
  using gexShell::gexShell;
};

// Keeps a host and the state made from it together. Members are initialised in declaration order,
// so host must stay declared above state, whose constructor is given it.
struct Game {
  Game(int32_t room, int32_t players) : host(room, players), state(host) {
    host.SetSettingWord(MAZE_SETTING_SKILL, 1);
  }
  TextHost host;
  GorlanState state;
};

// Runs the dialogs on an engine without a window. Each test sets up a Game, hands its state to
// Display, has the display show a result and then reads the dialog's controls. Time moves only
// when a test calls Run.
class GorlanScoreDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    // pApp is a global, so the former value is kept here and put back last in TearDown; otherwise
    // later tests would be left pointing at a destroyed app_.
    previousApp_ = pApp;
    pApp = &app_;
    archives_ = std::make_unique<testsupport::ProductArchives>(app_);
    shell_ = std::make_unique<TestShell>(800, 600);
    shell_->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    shell_->pMainPlane->Show();
  }

  void TearDown() override {
    // The order is roughly that of SetUp reversed. The display goes while the shell still exists,
    // then disposed dialogs are freed by hand since no game cycle does it here, and only then are
    // the shell and the archives released.
    display_.reset();
    shell_->DeleteDisposedPlanes();
    shell_->pMainPlane->Clear();
    shell_.reset();
    archives_.reset();
    pApp = previousApp_;
  }

  // A Vessik round just ended: player 0 scored `score` against the round's goal of 100 (or
  // player 1's 100 with two players).
  std::unique_ptr<Game> VessikRound(int32_t theme, int32_t players, int32_t score, int32_t round) {
    auto game = std::make_unique<Game>(MAZE_ROOM_VESSIK, players);
    GorlanState& state = game->state;
    state.SetMazeTheme(theme);
    state.SetRound(round);
    // Rounds count from 1, and every one gets the goal 100. A lone player's score of 50 therefore
    // misses and 150 beats it, whichever round is asked for.
    for (int32_t r = 1; r <= MAZE_NUM_ROUNDS; ++r) state.SetRoundGoal(r, 100);
    state.SetPlayerScore(0, score);
    state.SetPlayerScore(1, 100);
    state.SetStage(MAZE_GS_MAZE_DONE + 2);
    return game;
  }

  GorlanDisplay& Display(GorlanState& state) {
    // A second call destroys the display of the first, so a reference returned earlier must not be
    // used afterwards.
    display_ = std::make_unique<GorlanDisplay>(state);
    display_->CreateViews();
    return *display_;
  }

  // Ticks of the game cycle: the shell's tick moves on and the modal plane steps its props.
  void Run(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) {
      // The clock moves before the plane is stepped, so each Doit sees a new tick. The modal plane
      // is looked up again every time, and with none open only the clock advances.
      ++shell_->gameTick;
      if (gexPlane* modal = shell_->GetModalPlane()) modal->Doit();
    }
  }

  static void PressEnter(gexPlane* dialog) {
    gexEvent key;
    key.type = GEX_EVENT_KEY;
    key.key = 13;
    key.plane = dialog;
    // The event goes straight to the dialog, so the shell's own dispatching plays no part in these
    // tests.
    dialog->HandleEvent(&key);
  }

  NullApplication app_;
  VApplication* previousApp_ = nullptr;
  std::unique_ptr<testsupport::ProductArchives> archives_;
  std::unique_ptr<TestShell> shell_;
  std::unique_ptr<GorlanDisplay> display_;
};

TEST_F(GorlanScoreDialogTest, ASeatWithoutAPlayerShowsOnlyItsResultAndTheGoalsFigure) {
  // Plaques depend on the theme as well as the seat: of these cases only the Haunted ones expect
  // them, and then only beside a seated player.
  struct Case {
    const char* name;
    int32_t theme, players, score;
    bool plaques;
  };
  const Case cases[] = {
      {"Greek, alone, goal missed", MAZE_MT_GREEK, 1, 50, false},
      {"Haunted, alone, goal beaten", MAZE_MT_HAUNTED, 1, 150, true},
      {"Haunted, two players", MAZE_MT_HAUNTED, 2, 150, true},
  };
  for (const Case& c : cases) {
    auto game = VessikRound(c.theme, c.players, c.score, 1);
    GorlanDisplay& display = Display(game->state);
    display.ShowRoundResult();
    const GorlanScoreDialog* dialog = display.GetScoreDialog();
    ASSERT_NE(dialog, nullptr) << c.name;
    EXPECT_TRUE(dialog->IsShown()) << c.name;
    EXPECT_EQ(shell_->GetModalPlane(), dialog) << c.name;
    for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
      const bool player = seat < c.players;
      const std::string at = std::string(c.name) + ", seat " + std::to_string(seat);
      EXPECT_EQ(dialog->NameText(seat)->IsVisible(), player) << at;
      EXPECT_EQ(dialog->ScoreText(seat)->IsVisible(), player) << at;
      EXPECT_EQ(dialog->BonusText(seat)->IsVisible(), player) << at;
      EXPECT_EQ(dialog->Plaque(seat)->IsVisible(), player && c.plaques) << at;
      EXPECT_TRUE(dialog->ResultView(seat)->IsVisible()) << at;
      EXPECT_TRUE(dialog->Pose(seat)->IsVisible()) << at;
      // The goal's figure stands for a missing player; a player's piece is in its colour.
      const int32_t themeStep = c.theme == MAZE_MT_HAUNTED ? 50 : 0;
      if (!player) {
        // Dividing by ten drops the last digit, so any view of the same group of ten passes. Greek
        // expects 3602510 to 3602519, and Haunted, 50 higher, expects 3602560 to 3602569.
        EXPECT_EQ(dialog->Pose(seat)->GetView() / 10, (3602510 + themeStep) / 10) << at;
      }
    }
    EXPECT_EQ(std::string(dialog->NameText(0)->GetText()), "Ada") << c.name;
    EXPECT_EQ(std::string(dialog->ScoreText(0)->GetText()), std::to_string(c.score) + "||")
        << c.name;
  }
}

TEST_F(GorlanScoreDialogTest, HauntedRainFallsOnlyWhereTheGoalWasMissed) {
  // With two players the other score is the mark to beat: 50 against player 1's 100 makes seat 0
  // the loser, so the rain belongs on its side alone.
  auto game = VessikRound(MAZE_MT_HAUNTED, 2, 50, 1);  // player 1 beat player 0
  GorlanDisplay& display = Display(game->state);
  display.ShowRoundResult();
  const GorlanScoreDialog* dialog = display.GetScoreDialog();
  for (int32_t which = 0; which < 2; ++which) {
    EXPECT_TRUE(dialog->LoseView(0, which)->IsVisible()) << which;
    EXPECT_FALSE(dialog->LoseView(1, which)->IsVisible()) << which;
  }
  EXPECT_EQ(dialog->LoseView(0, 0)->GetOriginX(), 259);
  EXPECT_EQ(dialog->ResultView(1)->GetView(), 3602554) << "player 1 beat the goal";
  EXPECT_EQ(dialog->ResultView(0)->GetView(), 3602553);
}

TEST_F(GorlanScoreDialogTest, AGreekWinnerSwingsBetweenItsLastCels) {
  auto game = VessikRound(MAZE_MT_GREEK, 1, 400, MAZE_NUM_ROUNDS);  // the game is over, won
  GorlanDisplay& display = Display(game->state);
  display.ShowRoundResult();
  const gexProp* pose = display.GetScoreDialog()->Pose(0);
  // Asserted first because the bounds 4 and 7 checked below only make sense for a pose of eight
  // cels, 0 to 7.
  ASSERT_EQ(pose->GetLastCel(), 7);
  // The expected view is worked out from the piece, since gender and colour come from the state.
  // Gender 0 with colour 1, for example, gives 3602520 + 0 + 3 + 2 = 3602525.
  EXPECT_EQ(pose->GetView(),
            3602520 + 6 * game->state.GetPieceGender(0) + 3 * game->state.GetPieceColor(0) + 2);
  // Lets the opening pass through the cels finish, at 20 ticks for each of the eight. Sampling
  // sooner could record cels 0 to 3 and spoil the lower bound.
  Run(20 * 8);
  // Both start at the opposite end of the range, so the final values come from cels really seen.
  // Sampling after every single tick means no cel is skipped.
  int32_t low = 7, high = 0;
  for (int32_t tick = 0; tick < 200; ++tick) {
    Run(1);
    low = std::min(low, pose->GetCel());
    high = std::max(high, pose->GetCel());
  }
  EXPECT_EQ(low, 4);
  EXPECT_EQ(high, 7);
  EXPECT_NE(pose->GetCycle(), nullptr) << "the swing goes on";
}

// A pose keeps cycling only while rounds remain and animations are on. In the other cases it has
// to come to rest on its last cel with no cycle attached.
TEST_F(GorlanScoreDialogTest, HauntedPosesEndOnTheirLastCelOnceTheGameIsOver) {
  struct Case {
    const char* name;
    int32_t round;
    bool animations, cycling;
  };
  const Case cases[] = {
      {"a round of the game", 1, true, true},
      {"the last round", MAZE_NUM_ROUNDS, true, false},
      {"animations off", 1, false, false},
  };
  for (const Case& c : cases) {
    auto game = VessikRound(MAZE_MT_HAUNTED, 1, 400, c.round);
    game->host.animations = c.animations;
    GorlanDisplay& display = Display(game->state);
    display.ShowRoundResult();
    const gexProp* pose = display.GetScoreDialog()->Pose(0);
    // Checked before any tick has run: with animations off the pose must start on its last cel and
    // not travel there.
    if (!c.animations) {
      EXPECT_EQ(pose->GetCel(), pose->GetLastCel()) << c.name;
    }
    // Long enough for a cycle that plays once to finish, so a cycle still attached afterwards is
    // one that repeats.
    Run(600);
    EXPECT_EQ(pose->GetCycle() != nullptr, c.cycling) << c.name;
    if (!c.cycling) {
      EXPECT_EQ(pose->GetCel(), pose->GetLastCel()) << c.name;
    }
  }
}

TEST_F(GorlanScoreDialogTest, TheHauntedTwinkleRestsThenPlaysOnceThroughItsCels) {
  auto game = VessikRound(MAZE_MT_HAUNTED, 1, 150, 1);
  GorlanDisplay& display = Display(game->state);
  display.ShowRoundResult();
  const gexProp* twinkle = display.GetScoreDialog()->Twinkle();
  EXPECT_FALSE(twinkle->IsVisible());
  EXPECT_EQ(twinkle->GetOriginX(), 173) << "player 0 beat the goal";
  // Together with the single tick below this pins the rest at exactly 180 ticks: still hidden
  // after 179, and showing cel 0 on the next.
  Run(179);
  EXPECT_FALSE(twinkle->IsVisible());
  Run(1);
  ASSERT_TRUE(twinkle->IsVisible());
  EXPECT_EQ(twinkle->GetCel(), 0);
  Run(20);
  EXPECT_EQ(twinkle->GetCel(), 1);
  // Cel 1 has just appeared, so this covers cels 1 to the last at 20 ticks each. With a last cel
  // of 5, that is 100 ticks, after which the twinkle must be hidden.
  Run(20 * twinkle->GetLastCel());
  EXPECT_FALSE(twinkle->IsVisible()) << "hidden after its last cel";
}

TEST_F(GorlanScoreDialogTest, TheTimeUnderTheGoalReadsInMinutesSecondsAndHundredths) {
  // The margin is in ticks, 60 to the second, and fractions of a hundredth are cut off: 59 ticks
  // are 98.33 hundredths and read as 98. The last case is 10770 ticks, or 179.5 seconds, giving 2,
  // 59 and 50.
  struct Case {
    int32_t margin, minutes, seconds, hundredths;
  };
  const Case cases[] = {
      {3750, 1, 2, 50},  // 1 min 2.5 s
      {0, 0, 0, 0},
      {59, 0, 0, 98},
      {3600 * 2 + 60 * 59 + 30, 2, 59, 50},
  };
  for (const Case& c : cases) {
    const auto m = GorlanSimpleScoreDialog::UnderGoal(10000 + c.margin, 10000);
    EXPECT_EQ(m.minutes, c.minutes) << c.margin;
    EXPECT_EQ(m.seconds, c.seconds) << c.margin;
    EXPECT_EQ(m.hundredths, c.hundredths) << c.margin;
  }
}

TEST_F(GorlanScoreDialogTest, GorlanShowsTheWinnerTheMarginOrTheMissedGoal) {
  // color is seat 0's. underGoal is in ticks, negative when the goal was missed, and is not used
  // for two players. A piece0 of 0 means that seat 0's picture must be hidden.
  struct Case {
    const char* name;
    int32_t players, color, underGoal;
    const char* line2;
    int32_t title, piece0;
  };
  const Case cases[] = {
      {"alone under the goal", 1, MAZE_BLUE, 3750, "1|02|50", 3602604, 3602611},
      {"alone, yellow", 1, MAZE_YELLOW, 3750, "1|02|50", 3602604, 3602614},
      {"alone over the goal", 1, MAZE_RED, -60, "||", 3602603, 0},
      {"a race won by seat 1", 2, MAZE_RED, 0, "||", 3602606, 3602615},
  };
  for (const Case& c : cases) {
    auto game = std::make_unique<Game>(MAZE_ROOM_GORLAN, c.players);
    GorlanState& state = game->state;
    state.SetPieceColor(0, c.color);
    if (c.players == 2) state.SetPieceColor(1, MAZE_YELLOW);
    state.SetPathDepth(100);
    state.Record().players[0].finished = 1;
    // The time is set relative to the state's own goal, so the test need not know that figure. An
    // underGoal of -60 makes the round one second longer than the goal.
    if (c.players == 1) state.SetRoundTime(state.GetGoalTime() - c.underGoal);
    if (c.players == 2) state.SetFirstFinisher(1);
    state.SetStage(MAZE_GS_MAZE_DONE);
    GorlanDisplay& display = Display(state);
    display.ShowGorlanResult();
    const GorlanSimpleScoreDialog* dialog = display.GetSimpleScoreDialog();
    ASSERT_NE(dialog, nullptr) << c.name;
    EXPECT_EQ(dialog->GetX(), 207) << c.name;
    EXPECT_EQ(dialog->GetY(), 139) << c.name;
    for (int32_t line = 0; line < GorlanSimpleScoreDialog::LINES; ++line) {
      EXPECT_TRUE(dialog->Line(line)->IsVisible()) << c.name << ", line " << line;
      EXPECT_EQ(dialog->Line(line)->GetTextWidthField(), c.players == 2 ? 160 : 200)
          << c.name << ", line " << line << " wraps in its own width";
    }
    // Lines count from 0, so line2 is Line(1). The seconds are padded to two digits, which is why
    // 3750 ticks read "1|02|50".
    EXPECT_EQ(std::string(dialog->Line(1)->GetText()), c.line2) << c.name;
    EXPECT_EQ(dialog->Title()->GetView(), c.title) << c.name;
    EXPECT_EQ(dialog->PiecePicture(0)->IsVisible(), c.piece0 > 0) << c.name;
    if (c.piece0 > 0) {
      EXPECT_EQ(dialog->PiecePicture(0)->GetView(), c.piece0) << c.name;
    }
    if (c.players == 2) {
      // The winner is named first whatever the seat: player 1 finished first, so "Bo" heads the
      // text and "Ada" comes in the last line checked.
      EXPECT_EQ(std::string(dialog->Line(0)->GetText()), "Bo||") << c.name;
      EXPECT_EQ(dialog->Line(0)->GetX(), 30) << "the winner's lines on seat 1's side";
      EXPECT_EQ(std::string(dialog->Line(2)->GetText()), "Ada") << c.name;
      EXPECT_EQ(dialog->PiecePicture(1)->GetView(), 3602615 + 10 + 5 + MAZE_YELLOW) << c.name;
    }
  }
}

TEST_F(GorlanScoreDialogTest, EnterClosesEitherDialogAndANewGameTakesItDown) {
  auto vessik = VessikRound(MAZE_MT_GREEK, 1, 150, 1);
  GorlanDisplay& display = Display(vessik->state);
  display.ShowRoundResult();
  GorlanScoreDialog* round = display.GetScoreDialog();
  PressEnter(round);
  // The pointer can still be read after closing, because disposed planes are freed only by
  // DeleteDisposedPlanes, which this fixture calls in TearDown.
  EXPECT_FALSE(round->IsShown());
  EXPECT_EQ(shell_->GetModalPlane(), nullptr);
  EXPECT_FALSE(round->Pose(0)->IsVisible()) << "the dialog is reset";
  EXPECT_EQ(round->RoundPicture()->GetCycle(), nullptr);

  auto gorlan = std::make_unique<Game>(MAZE_ROOM_GORLAN, 1);
  GorlanDisplay& race = Display(gorlan->state);
  race.ShowGorlanResult();
  GorlanSimpleScoreDialog* simple = race.GetSimpleScoreDialog();
  PressEnter(simple);
  EXPECT_FALSE(simple->IsShown());
  EXPECT_EQ(shell_->GetModalPlane(), nullptr);

  // A second result replaces the first, and a new game takes any down.
  race.ShowGorlanResult();
  // Kept aside because the display will return the replacement after the next call, and the old
  // dialog must be seen to be disposed.
  GorlanSimpleScoreDialog* first = race.GetSimpleScoreDialog();
  race.ShowGorlanResult();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(shell_->GetModalPlane(), race.GetSimpleScoreDialog());
  // Both places are checked afterwards: the display must forget the dialog, and the shell must no
  // longer have it as its modal plane.
  race.Reset();
  EXPECT_EQ(race.GetSimpleScoreDialog(), nullptr);
  EXPECT_EQ(shell_->GetModalPlane(), nullptr);
}

// TextHost answers any id alike, so a missing or misspelt one would go unnoticed in the tests
// above. This looks the ids up in the built string table, and needs no shell for it.
TEST(GorlanScoreDialogTexts, EveryTextTheDialogsUseIsInTheTable) {
  std::vector<std::pair<std::string, std::string>> texts;
  // Asserted, so that an unreadable table stops the test here with one message and not with a
  // failure for each id.
  ASSERT_TRUE(testsupport::ReadStringTables({3602000}, &texts)) << "run the data build first";
  for (const char* id :
       {"SID_MAZE_SCOREFORMAT", "SID_MAZE_BONUSFORMAT", "SID_MAZE_WIN_FORMAT_SM",
        "SID_MAZE_WIN_FORMAT_END", "SID_MAZE_UNDERGOAL_FORMAT", "SID_MAZE_UNDERGOAL_REMAINDER",
        "SID_MAZE_FINISHEDMAZE_FORMAT", "SID_MAZE_DIDNTBEATGOAL", "SID_MAZE_DIDNTBEATGOAL2"}) {
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [id](const auto& text) { return text.first == id; });
    // Only the presence of the id is checked, not its text or the slots in it.
    EXPECT_NE(found, texts.end()) << id;
  }
}

}  // namespace
