/*
 * Plays the anagrams room through a test shell, with posted keys, button clicks, menu commands and
 * timer ticks, and checks the round, the scene, the message boxes and the player's statistics.
 * SetUp writes small word files and seats one player; EnterAndStart then opens the room and deals
 * the single puzzle, and Enter types words into it. Options and statistics live in the player's
 * game data block, so tests change options by writing that block and read results back from it.
 * Nothing moves on by itself: clock, flashes and scene advance when RunTicks is called.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "games/anagrams/anagramsdisplay.h"
#include "games/anagrams/anagramsroom.h"
#include "games/anagrams/anagramsroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/window.h"
#include "gexlib/platform/window_events.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "shell/statisticsdialog.h"
#include "tests/games/anagrams/anagrams_test_host.h"
#include "tests/shell/game_room_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/string_sources.h"

namespace {

using AnagramsTestShell = roomtest::OneGameShell<AnagramsRoomInterface>;

// The one puzzle of the test's word file: "planet" and nine words it spells, 28 points in all.
const std::vector<std::string> kPuzzleWords = {"ant", "tan",  "nap",   "pan",   "pet",
                                               "net", "plan", "plane", "plant", "planet"};
// Six words of three letters at 2 points, "plan" at 3, "plane" and "plant" at 4 and "planet" at 5:
// 12 + 3 + 8 + 5 = 28.
constexpr int32_t kPuzzlePoints = 28;

// Holds the prepared player and word files for the tests below. Its accessors go through the shell
// or the display on each call, so they need a seated player, and Round() also needs a room that
// has been entered.
class AnagramsRoomTest : public roomtest::GameRoomTest<AnagramsTestShell> {
 protected:
  AnagramsRoomTest()
      : GameRoomTest(ANAGRAMS_GAME_INDEX, ANAGRAMS_GAME_NUMBER,
                     "games/anagrams/content/strings/3305000.txt") {}

  void SetUp() override {
    GameRoomTest::SetUp();
    // The files must exist before the first round is dealt. "planet" is the one word of six
    // letters, so whatever the random numbers, the puzzle is known.
    const std::vector<uint8_t> words = anagramstest::WordFileBytes(kPuzzleWords);
    testsupport::WriteProgramFile("data/ana.dat", std::string(words.begin(), words.end()));
    const std::vector<uint8_t> obscure = anagramstest::WordFileBytes({"pelt", "lent"});
    testsupport::WriteProgramFile("data/obs.dat", std::string(obscure.begin(), obscure.end()));
    shellUnderTest.SeatHuman(0, "Ada");
    Player* player = shellUnderTest.players[0];
    // Fills the player's block with the defaults the tests count on: easy fraction, auto-solve and
    // skulls on, obscure words off.
    shellUnderTest.registration.SetDefaultGameData(Block());
    player->GetGameSettings()->showGettingStarted[ANAGRAMS_GAME_INDEX] = 0;
    // With animations off the end of a puzzle is told in a message box, which the tests can read
    // through Boxes().
    player->GetGameSettings()->animationsOn = 0;
    // Save() writes under this name, so it is set first. The statistics page test loads the same
    // file again.
    player->SetFileName("user80.log");
    ASSERT_TRUE(player->Save());
  }
  void TearDown() override {
    GameRoomTest::TearDown();
    // Removed after the base teardown, so a save made during that teardown could not leave the
    // file behind.
    std::filesystem::remove(testsupport::ProgramFolder() + "user80.log");
  }

  uint8_t* Block() { return shellUnderTest.players[0]->GetGameData(ANAGRAMS_GAME_INDEX); }
  AnagramsRound& Round() { return anagramsDisplay->GetRound(); }

  // Enters the room and starts the first round; runs it until the intro has gone.
  void EnterAndStart() {
    shellUnderTest.NewRoom(ANAGRAMS_GAME_INDEX);
    // Entering the room takes some ticks; only then are the room and its display looked at.
    RunTicks(2);
    ASSERT_NE(dynamic_cast<AnagramsRoom*>(room), nullptr);
    ASSERT_NE(anagramsDisplay, nullptr);
    EXPECT_TRUE(room->IsGameOver());
    Click(anagramsDisplay->GetButton(ANAGRAMS_BUTTON_START));
    // Waits for the intro at most 400 ticks, so an intro that never ends fails the assertion below
    // rather than hanging the test.
    for (int32_t i = 0; i < 400 && anagramsDisplay->IsIntroPlaying(); ++i) RunTicks(1);
    ASSERT_FALSE(anagramsDisplay->IsIntroPlaying());
    ASSERT_FALSE(room->IsGameOver());
    ASSERT_TRUE(Round().clockRunning);
  }
  // Types the word and Enter, then lets the found word flash.
  void Enter(const std::string& word) {
    for (char c : word) PostKeyEvent(Canvas(), uint8_t(c), false, false);
    PostKeyEvent(Canvas(), 13, false, false);
    // Twelve ticks are enough for a found word's flash to reach step 3, its last one as far as
    // these tests go. They also run the round's clock, so a test that sets clockTicks has to allow
    // for them.
    RunTicks(12);
  }
  // Reads the block anew on each call, so a result kept earlier can be compared with a later one.
  // Difficulty 0 is the easy one that the default options play.
  AnagramsStatistics Statistics(int32_t difficulty = 0) {
    return ReadAnagramsPlayerData(Block()).statistics[difficulty];
  }
};

TEST_F(AnagramsRoomTest, TypedWordsLandOnTheBarAndEveryWordCompletesThePuzzle) {
  EnterAndStart();
  EXPECT_EQ(Round().bar.numWords, 10);
  EXPECT_EQ(Round().total, kPuzzlePoints);
  // 28 * 0.33 is 9.24, rounded up to 10.
  EXPECT_EQ(Round().target, 10);
  // Upper case counts, Backspace takes a letter back, Escape clears.
  for (char c : std::string("PLAX")) PostKeyEvent(Canvas(), uint8_t(c), false, false);
  // The X is not among the puzzle's letters and is dropped, while the three others are taken in
  // lower case.
  EXPECT_STREQ(Round().letters.typed, "pla");
  PostSpecialKeyEvent(Canvas(), kVkBack, false, false);
  EXPECT_STREQ(Round().letters.typed, "pl");
  PostKeyEvent(Canvas(), 27, false, false);
  EXPECT_STREQ(Round().letters.typed, "");
  Enter("plan");
  EXPECT_EQ(Round().score, 3);
  EXPECT_EQ(anagramsDisplay->GetFlashStep(Round().bar.Find("plan")), 3);
  Enter("planet");
  Enter("plant");
  // "plan" and "planet" make 8 points, short of the target; "plant" brings 12 and passes 10.
  EXPECT_TRUE(Round().bananasWon);
  RunTicks(40);
  EXPECT_GT(Round().bananaTicks, 0);
  // This goes through words already found as well. They are refused without scoring again, so the
  // list can be typed whole.
  for (const std::string& word : kPuzzleWords) Enter(word);
  RunTicks(10);
  EXPECT_TRUE(Round().solved);
  EXPECT_TRUE(room->IsGameOver());
  // With animations off the puzzle's end says so in a box.
  ASSERT_FALSE(Boxes().empty());
  EXPECT_NE(Boxes().back().find("Way To Go!"), std::string::npos);
  const AnagramsStatistics counted = Statistics();
  // The round won its bananas and later had all its words found, two events in one round, yet it
  // counts as played once.
  EXPECT_EQ(counted.played, 1);
  EXPECT_EQ(counted.bunchesWon, 1);
  EXPECT_EQ(counted.completed, 1);
  EXPECT_EQ(counted.bestBananaTicks, Round().bananaTicks);
}

TEST_F(AnagramsRoomTest, TheClockRunningOutSolvesThePuzzleOnce) {
  EnterAndStart();
  Enter("ant");
  // Three ticks lead to zero and the time-out comes on the tick after that, so ten are ample.
  Round().clockTicks = 3;
  RunTicks(10);
  EXPECT_FALSE(Round().clockRunning);
  EXPECT_TRUE(room->IsGameOver());
  // Auto-solve turns the words not yet found into revealed ones, while a found word keeps its
  // kind.
  EXPECT_EQ(Round().bar.slots[Round().bar.Find("planet")].kind, WORD_REVEALED);
  EXPECT_EQ(Round().bar.slots[Round().bar.Find("ant")].kind, WORD_FOUND);
  // The scene goes on after the game is over, and the monkey needs this time to reach its
  // timed-out state.
  RunTicks(300);
  EXPECT_EQ(anagramsDisplay->GetScene().monkey.type, MONKEY_TIMED_OUT);
  const AnagramsStatistics counted = Statistics();
  EXPECT_EQ(counted.played, 1);
  EXPECT_EQ(counted.bunchesWon, 0);
  EXPECT_EQ(counted.completed, 0);
  // Keys do nothing after the game.
  PostKeyEvent(Canvas(), 'p', false, false);
  EXPECT_STREQ(Round().letters.typed, "");
}

TEST_F(AnagramsRoomTest, WithoutAutoSolveTheRoundGoesOnAfterTheTimeOut) {
  AnagramsPlayerData data = ReadAnagramsPlayerData(Block());
  // Written before the round is dealt, because the round takes its options from the block.
  data.options.autoSolve = 0;
  WriteAnagramsPlayerData(data, Block());
  EnterAndStart();
  Round().clockTicks = 2;
  RunTicks(5);
  EXPECT_FALSE(room->IsGameOver());
  Enter("planet");
  EXPECT_EQ(Round().score, 5);
  EXPECT_FALSE(Round().bananasWon);
  // The scene needs many ticks to settle after the time-out: the natives end up lost although the
  // round itself is still open.
  RunTicks(400);
  EXPECT_EQ(anagramsDisplay->GetScene().monkey.type, MONKEY_TIMED_OUT);
  for (const auto& native : anagramsDisplay->GetScene().natives)
    EXPECT_EQ(native.state, NATIVE_LOST);
}

TEST_F(AnagramsRoomTest, PausingHidesTheWordsAndHoldsTheClock) {
  EnterAndStart();
  Enter("nap");
  // Pauses by the button and resumes by the menu command, so both ways in are used once.
  Click(anagramsDisplay->GetButton(ANAGRAMS_BUTTON_PAUSE));
  EXPECT_TRUE(anagramsDisplay->IsPaused());
  // Taken after the pause, so any tick that still reached the clock would show as a difference.
  const int32_t ticks = Round().clockTicks;
  RunTicks(30);
  EXPECT_EQ(Round().clockTicks, ticks);
  room->OnMenuCommand(ANAGRAMS_COMMAND_RESUME, ANAGRAMS_MENU);
  EXPECT_FALSE(anagramsDisplay->IsPaused());
  RunTicks(30);
  EXPECT_LT(Round().clockTicks, ticks);
}

TEST_F(AnagramsRoomTest, AShellDialogOverTheRoomHoldsTheClock) {
  EnterAndStart();
  const int32_t ticks = Round().clockTicks;
  // No pause command is given here: the open dialog alone must stop the clock, and closing it must
  // let it run again.
  dialogs.ShowStatistics();
  RunTicks(30);
  EXPECT_EQ(Round().clockTicks, ticks);
  dialogs.CloseStatistics();
  RunTicks(30);
  EXPECT_LT(Round().clockTicks, ticks);
}

TEST_F(AnagramsRoomTest, SaveThenRestoreBringsThePausedRoundBack) {
  EnterAndStart();
  Enter("plan");
  Enter("net");
  // Two letters are left typed without Enter, so the save also has to carry a half-entered word.
  for (char c : std::string("pl")) PostKeyEvent(Canvas(), uint8_t(c), false, false);
  std::vector<uint8_t> saved(ANAGRAMS_SAVE_BYTES, 0);
  room->SaveState(saved.data());
  // The bar is copied by value, since Round() will show the changed round after the next word.
  const AnagramsBar bar = Round().bar;
  const int32_t ticks = Round().clockTicks;

  // Another round with other options, then the restore.
  Enter("planet");
  AnagramsPlayerData data = ReadAnagramsPlayerData(Block());
  data.options.winFraction = ANAGRAMS_DIFFICULT_FRACTION;
  data.options.talkingSkulls = 0;
  WriteAnagramsPlayerData(data, Block());
  // The restore must undo both changes: "planet" leaves the score, giving 3 + 2 for "plan" and
  // "net", and the options saved with the round replace the ones just written to the player's
  // block.
  room->RestoreState(saved.data());
  EXPECT_TRUE(anagramsDisplay->IsPaused());
  EXPECT_FALSE(room->IsGameOver());
  EXPECT_EQ(Round().score, 3 + 2);
  EXPECT_EQ(Round().clockTicks, ticks);
  EXPECT_STREQ(Round().letters.typed, "pl");
  for (int32_t i = 0; i < bar.numWords; ++i) {
    EXPECT_STREQ(Round().bar.slots[i].text, bar.slots[i].text);
    EXPECT_EQ(Round().bar.slots[i].kind, bar.slots[i].kind);
  }
  EXPECT_EQ(ReadAnagramsPlayerData(Block()).options.winFraction, ANAGRAMS_EASY_FRACTION);
  EXPECT_EQ(ReadAnagramsPlayerData(Block()).options.talkingSkulls, 1);
  // A native caught in the middle of its way is not resumed there: the save settles it as idle or
  // as having eaten.
  for (const auto& native : anagramsDisplay->GetScene().natives)
    EXPECT_TRUE(native.state == NATIVE_IDLE || native.state == NATIVE_ATE) << native.state;
  // The restored round counts only when it ends.
  EXPECT_EQ(Statistics().played, 0);
  room->OnMenuCommand(ANAGRAMS_COMMAND_RESUME, ANAGRAMS_MENU);
  // Solving ends the restored round, and this is the moment it enters the statistics.
  room->OnMenuCommand(ANAGRAMS_COMMAND_SOLVE, ANAGRAMS_MENU);
  EXPECT_EQ(Statistics().played, 1);

  // A damaged block is refused with a message and a fresh puzzle.
  saved[1] = 21;
  room->RestoreState(saved.data());
  EXPECT_NE(Boxes().back().find("damaged"), std::string::npos);
  EXPECT_FALSE(room->IsGameOver());
}

TEST_F(AnagramsRoomTest, ARoundSavedAfterItWasWonAddsNothingWhenRestored) {
  EnterAndStart();
  Enter("plan");
  Enter("planet");
  Enter("plant");
  ASSERT_TRUE(Round().bananasWon);
  RunTicks(40);
  std::vector<uint8_t> saved(ANAGRAMS_SAVE_BYTES, 0);
  room->SaveState(saved.data());
  // Solving closes the original round, which fixes the figures the restored copies are compared
  // with.
  room->OnMenuCommand(ANAGRAMS_COMMAND_SOLVE, ANAGRAMS_MENU);
  const AnagramsStatistics counted = Statistics();
  EXPECT_EQ(counted.played, 1);
  EXPECT_EQ(counted.bunchesWon, 1);
  // Restores the same block twice, because a guard that held for one restore could still let the
  // second one count.
  for (int32_t restore = 0; restore < 2; ++restore) {
    room->RestoreState(saved.data());
    EXPECT_TRUE(Round().bananasWon);
    room->OnMenuCommand(ANAGRAMS_COMMAND_RESUME, ANAGRAMS_MENU);
    // Finishes the restored round with all its words, which would normally add to the completed
    // figure too.
    for (const std::string& word : kPuzzleWords) Enter(word);
    RunTicks(10);
    EXPECT_TRUE(Round().solved);
    // Starting anew closes the restored round for good. The fresh round is then dropped by the
    // next restore without a word entered, and that adds nothing either.
    Click(anagramsDisplay->GetButton(ANAGRAMS_BUTTON_START));
    RunTicks(2);
  }
  EXPECT_EQ(Statistics().played, counted.played);
  EXPECT_EQ(Statistics().bunchesWon, counted.bunchesWon);
  EXPECT_EQ(Statistics().completed, counted.completed);
}

TEST_F(AnagramsRoomTest, AMissingWordFileRefusesToDeal) {
  // Takes away the file SetUp has just written. The room still opens; the refusal comes when Start
  // asks for a puzzle.
  std::filesystem::remove(testsupport::ProgramFolder() + "data/ana.dat");
  shellUnderTest.NewRoom(ANAGRAMS_GAME_INDEX);
  RunTicks(2);
  ASSERT_NE(anagramsDisplay, nullptr);
  Click(anagramsDisplay->GetButton(ANAGRAMS_BUTTON_START));
  RunTicks(5);
  EXPECT_TRUE(room->IsGameOver());
  ASSERT_FALSE(Boxes().empty());
  EXPECT_NE(Boxes().back().find("cannot be read"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(AnagramsRoomTest, PausingHoldsAFoundWordsFlash) {
  EnterAndStart();
  // Posts the keys itself because Enter() would run twelve ticks, by which time the flash is over
  // and there is nothing left to hold.
  for (char c : std::string("plan")) PostKeyEvent(Canvas(), uint8_t(c), false, false);
  PostKeyEvent(Canvas(), 13, false, false);
  const int32_t slot = Round().bar.Find("plan");
  EXPECT_EQ(anagramsDisplay->GetFlashStep(slot), 0);
  room->OnMenuCommand(ANAGRAMS_COMMAND_PAUSE, ANAGRAMS_MENU);
  RunTicks(20);
  EXPECT_EQ(anagramsDisplay->GetFlashStep(slot), 0);
  room->OnMenuCommand(ANAGRAMS_COMMAND_RESUME, ANAGRAMS_MENU);
  RunTicks(20);
  // The same twenty ticks that changed nothing during the pause now carry the flash to step 3, so
  // it was held, not lost.
  EXPECT_EQ(anagramsDisplay->GetFlashStep(slot), 3);
}

// The page shows the difficulty of the player's option first; a difficulty never won shows no
// banana time, not a time of zero, and a cleared page reads 0 with the time empty.
TEST_F(AnagramsRoomTest, TheStatisticsPageShowsOneDifficultyAtATime) {
  AnagramsRoomInterface& anagrams = shellUnderTest.registration;
  AnagramsPlayerData data = ReadAnagramsPlayerData(Block());
  data.options.winFraction = ANAGRAMS_MEDIUM_FRACTION;
  // In order: played, bunches won, best banana time in ticks, completed.
  data.statistics[1] = {7, 3, 754, 2};
  data.statistics[2] = {1, 0, 0, 0};
  WriteAnagramsPlayerData(data, Block());
  Player* ada = shellUnderTest.players[0];
  StatisticsDialog page;
  ASSERT_TRUE(anagrams.FillStatisticsPage(&page, ada));
  EXPECT_STREQ(page.GetText(1)->GetText(), "Games Played:");
  EXPECT_STREQ(page.GetText(2)->GetText(), "7");
  EXPECT_STREQ(page.GetText(4)->GetText(), "3");
  // 754 ticks at 60 a second are 12.566 seconds; the hundredths are cut off, not rounded.
  EXPECT_STREQ(page.GetText(6)->GetText(), "12.56 secs");
  EXPECT_STREQ(page.GetText(8)->GetText(), "2");
  ASSERT_NE(page.GetRadioButtonGroup(0), nullptr);
  // Button 5 stands for difficulty 1, the medium one, and button 6 below for difficulty 2.
  EXPECT_EQ(page.GetRadioButtonGroup(0)->GetSelectedId(), 5);
  // Another difficulty's button shows its figures.
  // The dialog shows its own copy of the player, read from the player's file.
  ASSERT_TRUE(ada->Save());
  ASSERT_TRUE(page.GetShownPlayer()->Load("user80.log"));
  StatisticsDialog* previous = gStatisticsDialog;
  // The check box handler finds its page through this global, so it points at the local page for
  // the call and is put back before that page goes out of scope.
  gStatisticsDialog = &page;
  page.GetRadioButton(6, 0)->Check();
  EXPECT_TRUE(anagrams.OnStatisticsCheckBox(6));
  gStatisticsDialog = previous;
  EXPECT_STREQ(page.GetText(2)->GetText(), "1");
  EXPECT_STREQ(page.GetText(6)->GetText(), "");
  anagrams.ClearStatisticsPage(&page);
  EXPECT_STREQ(page.GetText(2)->GetText(), "0");
  EXPECT_STREQ(page.GetText(6)->GetText(), "");
  // Without a page to fill the call reports false.
  EXPECT_FALSE(anagrams.FillStatisticsPage(nullptr, ada));
  // Twelve bytes of options, then four figures of four bytes for three difficulties: 12 + 48 = 60.
  EXPECT_EQ(anagrams.GetGameDataSize(), 60);
  EXPECT_STREQ(anagrams.GetShortName(), "anag");
}

}  // namespace

namespace {

// The options page: the boxes as the block holds them; during a round only a change of the
// skulls goes without a new game, and the round obeys it at once.
TEST_F(AnagramsRoomTest, OnlyTheSkullsChangeWithoutANewGame) {
  AnagramsPlayerData data = ReadAnagramsPlayerData(Block());
  data.options.talkingSkulls = 0;
  WriteAnagramsPlayerData(data, Block());
  EnterAndStart();
  room->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->IsOptionChecked(ANAGRAMS_OPTION_AUTO_SOLVE));
  EXPECT_FALSE(settings->IsOptionChecked(ANAGRAMS_OPTION_OBSCURE));
  EXPECT_FALSE(settings->IsOptionChecked(ANAGRAMS_OPTION_SKULLS));
  EXPECT_EQ(settings->GetOptionRadio(ANAGRAMS_OPTION_DIFFICULTY), 0);
  // Asked before anything is changed, so it shows that an untouched page does not demand a new
  // game.
  EXPECT_FALSE(room->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->CheckOption(ANAGRAMS_OPTION_SKULLS);
  EXPECT_FALSE(room->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  const AnagramsBar bar = Round().bar;
  settings->OnButton(SettingsDialog::BUTTON_OK);
  // The block and the running round are looked at after a few ticks, once the closed dialog has
  // been dealt with.
  RunTicks(2);
  EXPECT_EQ(ReadAnagramsPlayerData(Block()).options.talkingSkulls, 1);
  EXPECT_EQ(Round().options.talkingSkulls, 1);
  EXPECT_STREQ(Round().bar.slots[0].text, bar.slots[0].text);
  EXPECT_FALSE(room->IsGameOver());

  room->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  // Difficulty decides the round's target, so unlike the skulls it cannot change under a running
  // round.
  settings->SetOptionRadio(ANAGRAMS_OPTION_DIFFICULTY, 2);
  EXPECT_TRUE(room->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  // Cancel drops the new difficulty, so the test ends without a new game.
  settings->OnButton(SettingsDialog::BUTTON_CANCEL);
  RunTicks(2);
}

}  // namespace
