// The tutorial player run over a fixture room: its table, pictures, speaker and hooks are the
// test's, and the millisecond clock is the test's too.
#include "shell/tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gexlib/gexrect.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/tsprite.h"
#include "shell/gettingstarted.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::Log;
using roomtest::RoomTest;

uint32_t gNowMs = 100000;
uint32_t FakeClock() {
  return gNowMs;
}

// The room's script runs the tutorial's current row whenever it enters state 1, as a game's room
// does while its tutorial plays.
class StepScript : public gexScript {
 public:
  void ChangeState() override {
    if (state == 1) static_cast<Room*>(client)->StepTutorial();
  }
};

class RecordingSpeaker : public TutorialSpeaker {
 public:
  explicit RecordingSpeaker(Log* log) : log_(log) {}
  void SpeakTutorialLine(int32_t line, gexScript* cue) override {
    log_->push_back("speak " + std::to_string(line));
    lastCue = cue;
  }
  bool IsTalking() override { return talking; }
  gexScript* lastCue = nullptr;
  bool talking = false;

 private:
  Log* log_;
};

// A game room with a tutorial: the table and the pointers are the test's; every hook is logged.
class TutorialRoom : public roomtest::FakeGameRoom {
 public:
  TutorialRoom(Log* log, std::vector<TutorialRow>* rows) : log_(log), rows_(rows) {}

  bool HasTutorial() override { return true; }
  void PrepareTutorial() override { ++prepared; }
  std::span<TutorialRow> GetTutorialTable() override { return *rows_; }
  TutorialSpeaker* HasTutorialSpeaker() override { return speaker; }
  void ShowTutorialStep(int32_t chapter, int32_t step) override {
    log_->push_back("show " + std::to_string(chapter) + " " + std::to_string(step));
  }
  void DoTutorialAction(int32_t chapter, int32_t step) override {
    log_->push_back("do " + std::to_string(chapter) + " " + std::to_string(step));
  }
  void ReservedHook137(int32_t chapter, int32_t step) override {
    log_->push_back("section end " + std::to_string(chapter) + " " + std::to_string(step));
  }
  void GetTutorialPointers(int32_t, int32_t step, int32_t, TutorialPointer* pointers) override {
    if (step == pointerStep) pointers[3] = {300, 200, 2};
  }
  const char* GetTutorialChapterName(int32_t) override { return "Chapter"; }

  RecordingSpeaker* speaker = nullptr;
  int32_t pointerStep = -1;
  int prepared = 0;

 private:
  Log* log_;
  std::vector<TutorialRow>* rows_;
};

class TutorialGame : public roomtest::FakeGame {
 public:
  TutorialGame(Log* log, std::vector<TutorialRow>* rows)
      : FakeGame(log, 0), log_(log), rows_(rows) {}
  Room* CreateRoom() override { return new TutorialRoom(log_, rows_); }

 private:
  Log* log_;
  std::vector<TutorialRow>* rows_;
};

constexpr TutorialRow Row(int32_t chapter, int32_t step, int32_t action, int32_t param = 0) {
  return {chapter, step, action, param, 0};
}
constexpr TutorialRow kEnd = {0, 0, 0, 0, 0};

class TutorialTest : public RoomTest {
 protected:
  TutorialTest() : speaker(&log) {
    shellUnderTest.games[0] = std::make_unique<TutorialGame>(&log, &rows);
    SetMillisecondClock(&FakeClock);
    gNowMs = 100000;
    previousManager = app.poResourceManager;
    app.poResourceManager = new ResourceManager(nullptr);
    // The tutorial's pictures, as a room that has a tutorial supplies them: the bar along the
    // bottom, the four controls and their glows at its right end, the three pointers.
    AddPicture(2300700, 8, 8, 0, 0);
    AddPicture(2300701, 800, 25, 0, 575);
    for (int32_t i = 0; i < TUTORIAL_NUM_CONTROLS; ++i) {
      AddPicture(2300710 + i, 20, 20, 700 + 24 * i, 577);
      AddPicture(2300720 + i, 24, 24, 698 + 24 * i, 575);
    }
    for (int32_t kind = 0; kind < 3; ++kind) AddPicture(3400020 + kind, 20, 20, 0, 0);
  }
  ~TutorialTest() override {
    SetMillisecondClock(nullptr);
    // The room's pictures go back to the manager before it goes.
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    delete app.poResourceManager;
    app.poResourceManager = previousManager;
  }

  void AddPicture(int32_t number, int32_t width, int32_t height, int32_t x, int32_t y) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 200);
    TEX builder;
    builder.AddCel(pixels.data(), width, height, 4, false, false);
    builder.EncodeCels(4);
    builder.SetCelOffset(x, y);
    const std::vector<uint8_t> bytes = builder.WriteToVector();
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  }

  // Enters the fixture room with its script and starts the tutorial over the table.
  Tutorial* Start(std::vector<TutorialRow> table) {
    rows = std::move(table);
    tutorialRoom = Enter<TutorialRoom>(0);
    if (!tutorialRoom) return nullptr;
    tutorialRoom->speaker = &speaker;
    tutorialRoom->SetScript(new StepScript());
    log.clear();
    if (!tutorialRoom->StartTutorial()) return nullptr;
    return tutorialRoom->GetTutorial();
  }
  // Runs game cycles, as the run loop does once a tick.
  void Ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) shellUnderTest.Cycle();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const std::string& line : log)
      if (line.rfind("show ", 0) == 0) shown.push_back(line);
    return shown;
  }
  // The control whose glow blinks, or 0 when none does.
  static int32_t Glowing(Tutorial* tutorial) {
    int32_t glowing = 0;
    for (int32_t which = TUTORIAL_NEXT; which <= TUTORIAL_STOP; ++which)
      if (tutorial->GetGlow(which)->IsShown()) glowing = which;
    return glowing;
  }

  std::vector<TutorialRow> rows;
  RecordingSpeaker speaker;
  TutorialRoom* tutorialRoom = nullptr;
};

TEST_F(TutorialTest, StartingCoversTheRoomAndStoppingGivesItBack) {
  Tutorial* tutorial = Start({Row(1, 10, TUTORIAL_ACTION_WAIT), Row(2, 20, TUTORIAL_ACTION_WAIT),
                              Row(3, 30, TUTORIAL_ACTION_WAIT), kEnd});
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorialRoom->IsTutorialRunning());
  EXPECT_EQ(tutorialRoom->GetPicture(), 2300700);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"show 1 10"}));
  EXPECT_TRUE(tutorial->GetBar()->IsShown());
  // Three chapters share the bar: each button a third of 680 (and two pixels more) wide.
  ASSERT_EQ(tutorial->GetNumChapterButtons(), 3);
  EXPECT_EQ(tutorial->GetSectionWidth(), 226);
  for (int32_t i = 0; i < 3; ++i) {
    TutorialButton* button = tutorial->GetChapterButton(i);
    EXPECT_EQ(button->GetX(), 4 + 226 * i);
    EXPECT_EQ(button->GetY(), 575);
    EXPECT_EQ(button->GetWidth(), 228);
    EXPECT_EQ(button->GetFrame(4)->GetWidth(), 220);
    EXPECT_EQ(button->GetFrame(4)->GetX(), 8 + 226 * i);
    EXPECT_STREQ(button->GetLabelText(), "Chapter");
  }
  // Escape presses Stop.
  Key(shellUnderTest.pMainPlane, 27);
  EXPECT_EQ(tutorialRoom->GetTutorial(), nullptr);
  EXPECT_FALSE(tutorialRoom->IsTutorialRunning());
  EXPECT_EQ(tutorialRoom->GetPicture(), 2300099);
  EXPECT_EQ(Shown().back(), "show 0 0");
  EXPECT_EQ(tutorialRoom->newGames, (std::vector<bool>{false}));
  EXPECT_NE(tutorialRoom->GetGettingStartedDialog(), nullptr);
}

TEST_F(TutorialTest, TablesThePlayerCannotRunAreRefused) {
  std::vector<TutorialRow> noEnd(5, Row(1, 1, TUTORIAL_ACTION_WAIT));
  std::vector<TutorialRow> endTooFar(TUTORIAL_MAX_ROWS, Row(1, 1, TUTORIAL_ACTION_WAIT));
  endTooFar.push_back(kEnd);
  struct Case {
    const char* name;
    std::vector<TutorialRow> table;
  };
  const Case cases[] = {{"no rows", {}},
                        {"no chapter", {kEnd, Row(1, 1, TUTORIAL_ACTION_WAIT)}},
                        {"no end row", noEnd},
                        {"end row beyond the bound", endTooFar}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start(c.table), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert:"), std::string::npos);
    EXPECT_FALSE(tutorialRoom->IsTutorialRunning());
    EXPECT_EQ(tutorialRoom->GetPicture(), 2300099);
  }
}

TEST_F(TutorialTest, MoreThanSixChaptersPlayTheFirstSix) {
  std::vector<TutorialRow> table;
  for (int32_t chapter = 1; chapter <= 8; ++chapter)
    for (int32_t step = 0; step < 2; ++step)
      table.push_back(Row(chapter, chapter * 10 + step, TUTORIAL_ACTION_WAIT));
  table.push_back(kEnd);
  testing::internal::CaptureStderr();
  Tutorial* tutorial = Start(table);
  testing::internal::GetCapturedStderr();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->GetNumChapterButtons(), 6);
  EXPECT_EQ(tutorial->GetSectionWidth(), 680 / 6);
  // The sixth chapter's last row is the end: the bar is full and Stop glows.
  tutorial->GoToChapter(5);
  tutorial->StepForward();
  EXPECT_TRUE(tutorial->IsAtEnd());
  EXPECT_EQ(tutorial->GetCurrentRow(), 11);
  EXPECT_EQ(tutorial->GetProgress()->GetWidth(), 680);
  EXPECT_EQ(Glowing(tutorial), TUTORIAL_STOP);
  tutorial->StepForward();
  EXPECT_EQ(tutorial->GetCurrentRow(), 11);
}

TEST_F(TutorialTest, DelaysWaitTheirTicksAndAtLeastOne) {
  Tutorial* tutorial = Start({Row(1, 1, TUTORIAL_ACTION_DELAY, 0), Row(1, 2, TUTORIAL_ACTION_WAIT),
                              Row(2, 3, TUTORIAL_ACTION_DELAY, 3), Row(2, 4, TUTORIAL_ACTION_WAIT),
                              Row(3, 5, TUTORIAL_ACTION_WAIT), kEnd});
  ASSERT_NE(tutorial, nullptr);
  // A delay of 0 waits one tick; the next tick shows the row after it.
  Ticks(1);
  EXPECT_EQ(tutorial->GetCurrentRow(), 1);
  Ticks(1);
  EXPECT_EQ(Shown().back(), "show 1 2");
  Ticks(5);
  EXPECT_EQ(tutorial->GetCurrentRow(), 1);

  tutorial->GetChapterButton(1)->Click();
  EXPECT_EQ(Shown().back(), "show 2 3");
  Ticks(2);
  EXPECT_EQ(tutorial->GetCurrentRow(), 2);
  Ticks(1);
  EXPECT_EQ(tutorial->GetCurrentRow(), 3);
  Ticks(1);
  EXPECT_EQ(Shown().back(), "show 2 4");
}

TEST_F(TutorialTest, SpeechAndActionsGoOnToTheNextRowSectionEndsWaitForNext) {
  Tutorial* tutorial =
      Start({Row(1, 1, TUTORIAL_ACTION_SPEAK, 7), Row(1, 2, TUTORIAL_ACTION_DO),
             Row(1, 3, TUTORIAL_ACTION_END_SECTION_WITH_ACTION),
             Row(1, 4, TUTORIAL_ACTION_END_SECTION), Row(1, 5, TUTORIAL_ACTION_DELAY, 2),
             Row(1, 6, TUTORIAL_ACTION_WAIT), Row(2, 7, TUTORIAL_ACTION_WAIT), kEnd});
  ASSERT_NE(tutorial, nullptr);
  // The speaker speaks the row's line and cues the room's script when it ends.
  EXPECT_EQ(log, (std::vector<std::string>{"show 1 1", "speak 7"}));
  EXPECT_EQ(speaker.lastCue, tutorialRoom->GetScript());
  EXPECT_EQ(tutorial->GetCurrentRow(), 1);
  // The room runs the next row: its action is the room's, for the step that follows.
  log.clear();
  tutorialRoom->StepTutorial();
  EXPECT_EQ(log, (std::vector<std::string>{"show 1 2", "do 1 3"}));
  tutorialRoom->StepTutorial();
  EXPECT_EQ(tutorial->GetCurrentRow(), 2);
  EXPECT_EQ(log.back(), "section end 1 4");
  EXPECT_EQ(Glowing(tutorial), TUTORIAL_NEXT);
  // Next at a section end with an action hands on to the room's action and runs nothing itself.
  log.clear();
  tutorial->StepForward();
  EXPECT_EQ(log, (std::vector<std::string>{"do 1 4"}));
  EXPECT_EQ(tutorial->GetCurrentRow(), 3);
  tutorialRoom->StepTutorial();
  EXPECT_EQ(Glowing(tutorial), TUTORIAL_NEXT);
  // Next from a plain section end passes over the delay after it.
  tutorial->GetControl(TUTORIAL_NEXT)->Click();
  EXPECT_EQ(Shown().back(), "show 1 6");
  EXPECT_EQ(Glowing(tutorial), 0);
  // The room moves the tutorial on and finds a step's chapter through it.
  tutorialRoom->AdvanceTutorial();
  EXPECT_EQ(tutorial->GetCurrentRow(), 6);
  tutorialRoom->AdvanceTutorial();
  EXPECT_EQ(tutorial->GetCurrentRow(), 6);
  EXPECT_EQ(tutorialRoom->FindTutorialChapter(7), 2);
  testing::internal::CaptureStderr();
  EXPECT_EQ(tutorialRoom->FindTutorialChapter(99), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: false"), std::string::npos);
}

TEST_F(TutorialTest, MalformedRowsAssertAndStay) {
  struct Case {
    const char* name;
    std::vector<TutorialRow> table;
  };
  const Case cases[] = {
      {"action for another chapter",
       {Row(1, 1, TUTORIAL_ACTION_DO), Row(2, 2, TUTORIAL_ACTION_WAIT),
        Row(3, 3, TUTORIAL_ACTION_WAIT), kEnd}},
      {"section end before the same step",
       {Row(1, 1, TUTORIAL_ACTION_END_SECTION_WITH_ACTION), Row(1, 1, TUTORIAL_ACTION_WAIT),
        Row(2, 3, TUTORIAL_ACTION_WAIT), kEnd}},
      {"unknown action",
       {Row(1, 1, 9), Row(1, 2, TUTORIAL_ACTION_WAIT), Row(2, 3, TUTORIAL_ACTION_WAIT), kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    Tutorial* tutorial = Start(c.table);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert:"), std::string::npos);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetCurrentRow(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"show 1 1"}));
    tutorialRoom->StopTutorial();
  }
  // Without a speaker a speech row stays too.
  testing::internal::CaptureStderr();
  rows = {Row(1, 1, TUTORIAL_ACTION_SPEAK, 3), Row(1, 2, TUTORIAL_ACTION_WAIT), kEnd};
  tutorialRoom->speaker = nullptr;
  ASSERT_TRUE(tutorialRoom->StartTutorial());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: speaker"), std::string::npos);
  EXPECT_EQ(tutorialRoom->GetTutorial()->GetCurrentRow(), 0);
}

// Back goes to the row before, and on past rows that ran a moment ago, delays and section ends.
TEST_F(TutorialTest, BackPassesOverRowsThatJustRan) {
  struct Case {
    const char* name;
    uint32_t now;
    // Start ticks of rows 1 to 5, as milliseconds before now; -1 for a cleared tick.
    std::vector<int64_t> ago;
    int32_t landsOn;
  };
  const Case cases[] = {
      {"a cleared row stops the walk", 100000, {-1, -1, -1, -1, -1}, 5},
      {"a row of 1.5 s ago and a delay are passed", 100000, {-1, -1, -1, 9000, 1500}, 3},
      {"2 s ago is still just now, 2.001 s is not", 100000, {2001, 100, 2000, 100, 1500}, 1},
      {"every row recent: back to the first", 100000, {10, 10, 10, 10, 10}, 0},
      {"early in the clock's count a cleared row still stops", 1000, {-1, -1, -1, -1, -1}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows 0 to 6; row 2 is a section end, row 4 a delay.
    Tutorial* tutorial =
        Start({Row(1, 0, TUTORIAL_ACTION_WAIT), Row(1, 1, TUTORIAL_ACTION_WAIT),
               Row(1, 2, TUTORIAL_ACTION_END_SECTION), Row(1, 3, TUTORIAL_ACTION_WAIT),
               Row(1, 4, TUTORIAL_ACTION_DELAY, 5), Row(1, 5, TUTORIAL_ACTION_WAIT),
               Row(1, 6, TUTORIAL_ACTION_WAIT), Row(2, 7, TUTORIAL_ACTION_WAIT), kEnd});
    ASSERT_NE(tutorial, nullptr);
    for (int32_t i = 0; i < 5; ++i) tutorial->StepForward();
    ASSERT_EQ(tutorial->GetCurrentRow(), 6);
    gNowMs = c.now;
    for (int32_t row = 1; row <= 5; ++row) {
      const int64_t ago = c.ago[size_t(row - 1)];
      rows[size_t(row)].startTick = ago < 0 ? 0 : uint32_t(c.now - ago);
    }
    tutorial->GetControl(TUTORIAL_BACK)->Click();
    EXPECT_EQ(tutorial->GetCurrentRow(), c.landsOn);
    tutorialRoom->StopTutorial();
    gNowMs = 100000;
  }
}

TEST_F(TutorialTest, TheProgressBarFollowsTheRowAndFillsAtTheEnd) {
  Tutorial* tutorial =
      Start({Row(10, 1, TUTORIAL_ACTION_WAIT), Row(20, 2, TUTORIAL_ACTION_WAIT),
             Row(20, 3, TUTORIAL_ACTION_WAIT), Row(20, 4, TUTORIAL_ACTION_WAIT),
             Row(30, 5, TUTORIAL_ACTION_WAIT), Row(30, 6, TUTORIAL_ACTION_WAIT), kEnd});
  ASSERT_NE(tutorial, nullptr);
  struct Expected {
    int32_t row, width;
  };
  // Chapter i starts at 226 i; within it each of its rows not the last of all takes its share.
  const Expected steps[] = {{0, 0},   {1, 226}, {2, 226 + 226 / 3}, {3, 226 + 452 / 3},
                            {4, 452}, {5, 680}};
  for (const Expected& e : steps) {
    SCOPED_TRACE(e.row);
    EXPECT_EQ(tutorial->GetCurrentRow(), e.row);
    EXPECT_EQ(tutorial->GetProgress()->GetWidth(), e.width);
    EXPECT_EQ(tutorial->GetProgress()->GetHeight(), 19);
    tutorial->StepForward();
  }
  EXPECT_TRUE(tutorial->IsAtEnd());
  EXPECT_EQ(Glowing(tutorial), TUTORIAL_STOP);
  EXPECT_EQ(tutorial->GetCurrentChapterId(), -1);
}

TEST_F(TutorialTest, ChapterButtonsShowTheirChaptersStateInColourAndFont) {
  Tutorial* tutorial =
      Start({Row(10, 1, TUTORIAL_ACTION_WAIT), Row(20, 2, TUTORIAL_ACTION_WAIT),
             Row(20, 3, TUTORIAL_ACTION_WAIT), Row(30, 4, TUTORIAL_ACTION_WAIT), kEnd});
  ASSERT_NE(tutorial, nullptr);
  // A chapter button's click runs its chapter's first row.
  tutorial->GetChapterButton(1)->Click();
  ASSERT_EQ(tutorial->GetCurrentChapterId(), 20);
  ASSERT_EQ(tutorial->GetCurrentRow(), 1);
  struct Rgb {
    uint8_t r, g, b;
  };
  constexpr Rgb kNone = {0, 0, 0};
  struct Case {
    const char* name;
    int32_t button, state;
    Rgb frame1, frame2, fill;
    int32_t font;
  };
  const Case cases[] = {
      {"passed", 0, GEX_BUTTON_NORMAL, {0, 113, 53}, kNone, kNone, 97},
      {"current", 1, GEX_BUTTON_NORMAL, {45, 45, 70}, kNone, kNone, 95},
      {"still to come", 2, GEX_BUTTON_NORMAL, {133, 96, 168}, kNone, kNone, 94},
      {"highlighted", 2, GEX_BUTTON_HIGHLIGHTED, {242, 101, 34}, {255, 242, 0}, {255, 242, 0}, 96},
      {"pressed", 0, GEX_BUTTON_PRESSED, {242, 101, 34}, {255, 242, 0}, {255, 242, 0}, 94},
      {"disabled", 1, GEX_BUTTON_DISABLED, {133, 96, 168}, kNone, kNone, 94},
  };
  auto outline = [](gexRect* frame) {
    uint8_t c[3] = {0, 0, 0};
    if (!frame->GetOutlineColor(c)) return std::vector<int>{0, 0, 0};
    return std::vector<int>{c[0], c[1], c[2]};
  };
  auto fill = [](gexRect* frame) {
    uint8_t c[3] = {0, 0, 0};
    if (!frame->GetFillColor(c)) return std::vector<int>{0, 0, 0};
    return std::vector<int>{c[0], c[1], c[2]};
  };
  auto rgb = [](Rgb c) { return std::vector<int>{c.r, c.g, c.b}; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialButton* button = tutorial->GetChapterButton(c.button);
    button->SetState(c.state);
    EXPECT_EQ(outline(button->GetFrame(1)), rgb(c.frame1));
    EXPECT_EQ(outline(button->GetFrame(2)), rgb(c.frame2));
    EXPECT_EQ(fill(button->GetFrame(4)), rgb(c.fill));
    EXPECT_EQ(outline(button->GetFrame(0)), rgb(kNone));
    EXPECT_EQ(outline(button->GetFrame(3)), rgb(kNone));
    EXPECT_EQ(button->GetLabelFont(), c.font);
    button->SetState(GEX_BUTTON_NORMAL);
  }
}

TEST_F(TutorialTest, PauseWhileTheRoomIsBusyHoldsTheRowAndNextGoesOn) {
  Tutorial* tutorial = Start({Row(1, 1, TUTORIAL_ACTION_SPEAK, 4), Row(1, 2, TUTORIAL_ACTION_WAIT),
                              Row(2, 3, TUTORIAL_ACTION_WAIT), kEnd});
  ASSERT_NE(tutorial, nullptr);
  // Nothing runs: Pause does nothing.
  tutorial->Pause(true);
  EXPECT_FALSE(tutorial->IsPaused());
  // While the line is spoken, Pause goes back to the speaking row and shows it without speaking.
  speaker.talking = true;
  log.clear();
  tutorial->GetControl(TUTORIAL_PAUSE)->Click();
  EXPECT_TRUE(tutorial->IsPaused());
  EXPECT_EQ(tutorial->GetCurrentRow(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"show 1 1"}));
  EXPECT_EQ(Glowing(tutorial), TUTORIAL_NEXT);
  // Next after a pause runs the row again, now with its line.
  speaker.talking = false;
  tutorial->StepForward();
  EXPECT_FALSE(tutorial->IsPaused());
  EXPECT_EQ(log.back(), "speak 4");
}

TEST_F(TutorialTest, PointersStandWhereTheRoomAsksWithTheirTipOnThePoint) {
  rows = {Row(1, 1, TUTORIAL_ACTION_WAIT), Row(1, 2, TUTORIAL_ACTION_WAIT), kEnd};
  Tutorial* tutorial = Start(rows);
  ASSERT_NE(tutorial, nullptr);
  for (int32_t i = 0; i < TUTORIAL_NUM_POINTERS; ++i)
    EXPECT_FALSE(tutorial->GetPointerPlane(i)->IsShown());
  tutorialRoom->pointerStep = 1;
  tutorialRoom->StepTutorial();
  gexPlane* pointer = tutorial->GetPointerPlane(3);
  EXPECT_TRUE(pointer->IsShown());
  EXPECT_EQ(pointer->GetX(), 250);
  EXPECT_EQ(pointer->GetY(), 158);
  EXPECT_EQ(pointer->GetProp(0)->GetView(), 3400021);
  EXPECT_FALSE(tutorial->GetPointerPlane(0)->IsShown());
  tutorialRoom->pointerStep = -1;
  tutorialRoom->StepTutorial();
  EXPECT_FALSE(pointer->IsShown());
}

}  // namespace
