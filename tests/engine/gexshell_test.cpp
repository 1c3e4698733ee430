// The run loop: cycles per frame, room switches, disposed planes, quitting and the sound calls.
#include <cstring>
#include <memory>
#include <string>

#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/startup.h"
#include "tests/engine/loop_fixture.h"
#include "tests/platform/sound_fixtures.h"
#include "tests/support/program_folder.h"

namespace looptest {
namespace {

// A script that notes the game tick of each state it enters.
class NotingScript : public gexScript {
 public:
  explicit NotingScript(std::vector<int32_t>* sink) : log(sink) {}
  // Notes the tick but not the state, so the tests read the size of the log as the number of
  // states entered.
  void ChangeState() override { log->push_back(GEXshell->GetGameTick()); }
  std::vector<int32_t>* log;
};

// A prop that counts the game cycles it was stepped in.
class CountingProp : public gexProp {
 public:
  // Both pointers are written through until the prop is destroyed, the second by the destructor
  // itself, so their targets must outlive it.
  CountingProp(int* steps, bool* deleted) : stepCount(steps), gone(deleted) {}
  ~CountingProp() override { *gone = true; }
  void Doit() override {
    ++*stepCount;
    gexProp::Doit();
  }
  int* stepCount;
  bool* gone;
};

using ShellLoopTest = LoopTest;

TEST_F(ShellLoopTest, AFrameRunsOneOrTwoCyclesAndCatchesTheGameTickUp) {
  struct Case {
    const char* name;
    uint32_t elapsed;
    bool runFullSpeed;
    bool active;
    int cycles;
  };
  // Elapsed ticks from 2 to 60 give two cycles and a single tick gives one. From 61 on the gap
  // counts as a stall and gives one cycle, so the game does not try to make up for it. Without an
  // elapsed tick a cycle runs only at full speed, and an inactive application runs none.
  const Case cases[] = {
      {"one tick", 1, false, true, 1},       {"two ticks", 2, false, true, 2},
      {"five ticks", 5, false, true, 2},     {"sixty ticks", 60, false, true, 2},
      {"a stall of 61", 61, false, true, 1}, {"a long stall", 5000, false, true, 1},
      {"no tick", 0, false, true, 0},        {"no tick at full speed", 0, true, true, 1},
      {"inactive", 5, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TickRoom* room = EnterRoom();
    // Brings the game tick level with the timer after the room switch, so that the case measures
    // only its own elapsed ticks.
    Frame(3);  // a settled frame before the case
    room->doits.clear();
    int32_t tickBefore = shell->GetGameTick();
    int pumpsBefore = app.pumps;
    shell->debug.runFullSpeed = c.runFullSpeed;
    gAppActive = c.active;
    Frame(c.elapsed);
    // A global switch: put back straight after the measured frame, so that the next case enters
    // its room as an active application.
    gAppActive = true;
    shell->debug.runFullSpeed = false;

    EXPECT_EQ(int(room->doits.size()), c.cycles);
    EXPECT_EQ(app.pumps - pumpsBefore, 1);  // one pump per frame, with or without cycles
    EXPECT_EQ(shell->ticks, int32_t(timer.ticks));
    if (c.cycles > 0) {
      // Brought up to the timer's count, each cycle a tick of its own.
      EXPECT_EQ(shell->GetGameTick(), int32_t(timer.ticks));
      EXPECT_EQ(room->doits.back(), int32_t(timer.ticks));
      if (c.cycles == 2) {
        // The tick jumps before the first cycle, not between the two. With the timer going from
        // 100 to 105 the cycles run at 104 and 105, and no cycle sees 101 to 103.
        EXPECT_EQ(room->doits[0], int32_t(timer.ticks) - 1);
      }
    } else {
      EXPECT_EQ(shell->GetGameTick(), tickBefore);
    }
  }
}

TEST_F(ShellLoopTest, WaitsThatRanOutWhileInactiveEndAtTheFirstActiveCycle) {
  TickRoom* room = EnterRoom();
  std::vector<int32_t> entered;
  auto* script = new NotingScript(&entered);
  room->SetScript(script);
  Frame(1);  // state 0
  script->SetNextStateAndWait(1, 120);
  gAppActive = false;
  // Passes 300 ticks, far more than the wait of 120. The timer runs on but no cycle does, so the
  // script stays in state 0.
  for (int i = 0; i < 10; i++) Frame(30);
  EXPECT_EQ(entered.size(), 1u);
  gAppActive = true;
  room->doits.clear();
  Frame(1);
  // The time spent inactive is not made up with extra cycles; the overdue wait ends in the single
  // cycle of this frame.
  EXPECT_EQ(room->doits.size(), 1u);
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[1], int32_t(timer.ticks));
}

TEST_F(ShellLoopTest, ATimerThatGoesBackRunsOneCycleOrRestartsAtZero) {
  TickRoom* room = EnterRoom();
  Frame(100);
  room->doits.clear();
  SetTicks(timer.ticks - 50);
  shell->DoFrame();
  EXPECT_EQ(room->doits.size(), 1u);
  // A step back of 50 is treated as one elapsed tick: lastTicks is set just behind the new count,
  // which gives exactly one cycle.
  EXPECT_EQ(shell->lastTicks, shell->ticks - 1);
  SetTicks(0);
  shell->DoFrame();
  EXPECT_EQ(shell->ticks, 0);
  EXPECT_EQ(shell->lastTicks, 0);
  // The count is still that of the frame before, so the restart at zero ran no cycle.
  EXPECT_EQ(room->doits.size(), 1u);
}

TEST_F(ShellLoopTest, ARoomRequestedDuringACycleIsEnteredAtTheStartOfTheNext) {
  struct Log {
    std::vector<std::string> lines;
  } log;
  class RequestingRoom : public TickRoom {
   public:
    RequestingRoom(int32_t n, Log* sink) : TickRoom(n), out(sink) {}
    // Writes through `out`, so the last room has to be left before the test's local log goes out
    // of scope.
    ~RequestingRoom() override { out->lines.push_back("leave " + std::to_string(number)); }
    void Doit() override {
      out->lines.push_back("doit " + std::to_string(number) + " in " +
                           std::to_string(GEXshell->GetCurrentRoomNum()));
      // Only room 10 asks, otherwise room 5 would request itself again in its own cycle. The
      // request comes before TickRoom::Doit, which shows that the rest of the cycle still runs in
      // the old room.
      if (number == 10) GEXshell->NewRoom(5);
      TickRoom::Doit();
    }
    Log* out;
  };
  shell->makeRoom = [&](int32_t n) { return new RequestingRoom(n, &log); };
  EnterRoom(10);
  // Entering the room already ran its first cycle, so the request for room 5 is pending from here
  // on.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 10);
  EXPECT_EQ(shell->GetNextRoomNum(), 5);  // requested, not yet performed
  // The old room leaves before anything of the new cycle runs.
  Frame(1);
  const std::vector<std::string> expected = {"doit 10 in 10", "leave 10", "doit 5 in 5"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 5);
  EXPECT_EQ(shell->GetPreviousRoomNum(), 10);
  // A value of -1 means that no room is requested; the switch has used up the request.
  EXPECT_EQ(shell->GetNextRoomNum(), -1);
  // A later request before the next cycle replaces an earlier one.
  shell->NewRoom(7);
  shell->NewRoom(8);
  Frame(1);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 8);
  // Room 7 is absent: a request is a single number that the next one overwrites, so 7 was never
  // made.
  EXPECT_EQ(shell->switches, (std::vector<int32_t>{10, 5, 8}));
  shell->ChangeRoom(-1);  // the room notes into this test's log
}

TEST_F(ShellLoopTest, APlaneDisposedDuringACycleGoesAfterTheFlush) {
  int steps = 0;
  bool propDeleted = false;
  gexPlane* dialog = nullptr;
  class DisposingRoom : public TickRoom {
   public:
    void Doit() override {
      // The list of doits is empty only until TickRoom::Doit adds to it, so after a clear the
      // plane is disposed in the first cycle alone.
      if (target && doits.empty()) target->Dispose();
      TickRoom::Doit();
    }
    gexPlane* target = nullptr;
  };
  DisposingRoom* room = nullptr;
  // Also keeps the typed pointer, through which the test later names the plane to dispose.
  shell->makeRoom = [&](int32_t) { return room = new DisposingRoom(); };
  shell->NewRoom(3);
  Frame(1);
  room->doits.clear();
  // Added only after the room was entered, because a room switch takes the planes other than the
  // main one with it.
  dialog = AddPlane(100, 100, 50, 40);
  dialog->SetBackgroundColor(1, 2, 3);
  dialog->AddProp(new CountingProp(&steps, &propDeleted), 1, 0, 0, 0, 1);
  Frame(1);
  EXPECT_EQ(steps, 1);
  room->target = dialog;
  // Arms the room again: the next cycle finds the list empty and disposes the target.
  room->doits.clear();
  auto* window = static_cast<NullWindow*>(main->GetCanvas());
  // Drops the rectangles of earlier frames, so that only the repaint caused by the disposal can
  // satisfy the check below.
  window->presented.clear();

  Frame(2);             // disposed in the first cycle, deleted at its end
  EXPECT_EQ(steps, 2);  // stepped in the cycle that disposed it, never again
  EXPECT_TRUE(propDeleted);
  EXPECT_FALSE(shell->planes.Contains(dialog));
  // The area it left was repainted and presented before it went.
  bool presented = false;
  for (const Rect& r : window->presented) {
    // One rectangle has to cover the whole former area, from (100, 100) to (100 + 50, 100 + 40);
    // several partial ones would not do.
    presented |= r.left <= 100 && r.top <= 100 && r.right >= 150 && r.bottom >= 140;
  }
  EXPECT_TRUE(presented);
  // Nothing is left to paint later, when the plane that caused it no longer exists.
  EXPECT_TRUE(window->GetDirtyRects().empty());
}

TEST_F(ShellLoopTest, ALeftRoomTakesItsPlanesControlsAndUnattachedFeatures) {
  EnterRoom(10);
  AddPlane(10, 10, 100, 100);
  AddPlane(20, 20, 100, 100);
  std::vector<Seen> unused;
  AddRecorder(main, "control", 0, 0, 10, 10);
  bool looseDeleted = false;
  class Loose : public gexFeature {
   public:
    explicit Loose(bool* flag) : deleted(flag) {}
    ~Loose() override { *deleted = true; }
    bool* deleted;
  };
  // Nothing here keeps the pointer or hands it to a plane, so the room switch is what has to
  // delete it.
  new Loose(&looseDeleted);  // made, never attached
  ASSERT_EQ(shell->planes.Size(), 3);

  shell->NewRoom(11);
  Frame(1);
  EXPECT_TRUE(looseDeleted);
  EXPECT_EQ(shell->planes.Size(), 1);
  EXPECT_EQ(shell->planes.At(0), main);
  // The main plane outlives the room, but the control added to it does not.
  EXPECT_EQ(main->GetCast().Size(), 0);
  EXPECT_EQ(UnattachedFeatures().Size(), 0);
}

TEST_F(ShellLoopTest, ConfirmQuitAsksUnlessForcedAndGoesThroughTheExitScreen) {
  struct Case {
    const char* name;
    int32_t room;
    bool force;
    bool alreadyQuitting;
    int32_t answer;
    bool asked;
    bool quits;
    int32_t nextRoom;
    bool result;
  };
  // Yes in a game room does not quit yet: it requests room 1100, and only a second Yes there sets
  // the quit state. Being forced or already quitting skips both the question and the exit screen,
  // which is why the No in those rows has no effect.
  const Case cases[] = {
      {"No in a game room", 10, false, false, kIdNo, true, false, -1, false},
      {"Yes in a game room", 10, false, false, kIdYes, true, false, 1100, true},
      {"Yes on the exit screen", 1100, false, false, kIdYes, true, true, -1, true},
      {"forced", 10, true, false, kIdNo, false, true, -1, true},
      {"already quitting", 10, false, true, kIdNo, false, true, -1, true},
  };
  gApplicationName = "Vararu";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->quit = c.alreadyQuitting ? 1 : 0;
    shell->SetCurrentRoomNum(c.room);
    // Withdraws the request for room 1100 that an earlier case may have left pending.
    shell->NewRoom(-1);
    shell->answer = c.answer;
    shell->questions.clear();
    shell->pauses.clear();
    EXPECT_EQ(shell->ConfirmQuit(c.force), c.result);
    EXPECT_EQ(shell->IsQuitting(), c.quits);
    EXPECT_EQ(shell->GetNextRoomNum(), c.nextRoom);
    if (c.asked) {
      ASSERT_EQ(shell->questions.size(), 1u);
      EXPECT_EQ(shell->questions[0], "Quit: Quit Vararu?");
      // Compares only the button bits, so an icon or another style flag may change without failing
      // the test.
      EXPECT_EQ(shell->styles[0] & kMbButtonsMask, uint32_t(kMbYesNo));
      // The game is paused before the question and resumed after it, whatever the answer. Without
      // a question there is only the resuming call.
      EXPECT_EQ(shell->pauses, (std::vector<bool>{true, false}));
    } else {
      EXPECT_TRUE(shell->questions.empty());
      EXPECT_EQ(shell->pauses, (std::vector<bool>{false}));
    }
  }
  // The last cases leave the shell quitting; cleared before the fixture takes it down.
  shell->quit = 0;
}

TEST_F(ShellLoopTest, ProductTextsAreCutToTheirBuffersAndNeverReadAsFormats) {
  gApplicationName = std::string(300, 'n');
  // Only the %s may be replaced. If the text went to a printf-style call as its format, %d would
  // read an argument that is not there and %n would write to memory.
  shell->quitFormat = "Really %d%n quit %s?";
  shell->ConfirmQuit(false);
  ASSERT_EQ(shell->questions.size(), 1u);
  std::string question = shell->questions[0].substr(std::strlen("Quit: "));
  // The name alone has 300 characters, so the question is cut to 127 characters plus the
  // terminating null.
  EXPECT_EQ(question.size(), 127u);
  EXPECT_EQ(question.substr(0, 21), "Really %d%n quit nnnn");

  gTitleBarText = "Vararu";
  shell->SetWindowTitle(std::string(400, 't').c_str());
  // The bar text and " - " take 9 characters, so 246 of the 400 are left when the title is cut at
  // 255.
  EXPECT_EQ(main->GetCanvas()->GetTitle().size(), 255u);
  EXPECT_EQ(main->GetCanvas()->GetTitle().substr(0, 12), "Vararu - ttt");
  shell->SetWindowTitle(nullptr);
  EXPECT_EQ(main->GetCanvas()->GetTitle(), "Vararu");

  char buffer[6];
  EXPECT_STREQ(shell->CopyString("abc", buffer, 6), "abc");
  // The size includes the terminating null, so a buffer of 6 holds five characters; "abc" above
  // fits whole.
  EXPECT_STREQ(shell->CopyString("abcdefgh", buffer, 6), "abcde");
}

TEST(FrameRateText, ShowsCyclesPerSecondAndOverdrawWithoutDividingByZero) {
  struct Case {
    int32_t cycles, elapsed;
    bool fullScreen;
    int64_t spritePixels, dirtyPixels;
    const char* text;
  };
  // Cycles are scaled to 60 ticks and rounded down: 59 * 60 / 61 gives 58. Overdraw is sprite
  // pixels as a percentage of dirty pixels, so 3000 over 1000 gives 300. With no dirty pixels it
  // shows 0 instead of dividing. The letters change from ODDR to ODFS with full-screen redraw.
  const Case cases[] = {
      {60, 60, false, 500, 1000, "60 doits.   ODDR 50"},
      {90, 90, true, 3000, 1000, "60 doits.   ODFS 300"},
      {59, 61, false, 0, 0, "58 doits.   ODDR 0"},
      {60, 60, false, 1234, 0, "60 doits.   ODDR 0"},  // nothing painted
  };
  for (const Case& c : cases) {
    char text[64];
    FormatFrameRateText(text, sizeof text, c.cycles, c.elapsed, c.fullScreen, c.spritePixels,
                        c.dirtyPixels);
    EXPECT_STREQ(text, c.text);
  }
}

// ---------------------------------------------------------------------------------------------

class ShellSoundTest : public LoopTest {
 protected:
  static constexpr int32_t kTone = 777001;  // half a second

  void SetUp() override {
    LoopTest::SetUp();
    std::string wav = soundtest::ToneWav(500);
    app.poResourceManager->AddResource(new Resource(GEX_SOUND_TYPE_WAV, kTone, wav.data(),
                                                    int32_t(wav.size()), app.poResourceManager));
    // Ownership passes to the sound manager in the next statement; the raw pointer is kept only so
    // that a test can render by hand.
    device = new NullSoundDevice();
    app.poSoundManager =
        new VSoundManager(std::unique_ptr<VSoundDevice>(device), app.poResourceManager);
    app.poSoundManager->Activate();
    EnterRoom();
  }
  void TearDown() override {
    // Goes before the base fixture takes down the application whose resource manager it was given.
    // The pointer is cleared so that nothing reached from there uses the deleted manager.
    delete app.poSoundManager;
    app.poSoundManager = nullptr;
    LoopTest::TearDown();
  }
  NullSoundDevice* device = nullptr;
};

TEST_F(ShellSoundTest, WithSoundOffOnlyPriorityElevenPlaysAndTheCueStillComes) {
  struct Case {
    const char* name;
    bool soundOn;
    int32_t priority;
    bool plays;
  };
  const Case cases[] = {
      {"sound on", true, 5, true},
      {"sound off", false, 5, false},
      {"sound off, priority 11", false, 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->soundOn = c.soundOn;
    std::vector<int32_t> entered;
    auto* script = new NotingScript(&entered);
    GEXroom->SetScript(script);
    Frame(1);
    // Forgets the entry into state 0, so that whatever is logged later comes from the sound's cue.
    entered.clear();
    // A made-up address that is never dereferenced. Starting from a non-null value shows that
    // PlayWav itself sets the pointer to null when it plays nothing.
    Resource* resource = reinterpret_cast<Resource*>(1);
    int32_t length = shell->PlayWav(kTone, script, false, c.priority, 0, 1.0f, 0.5f, &resource);
    EXPECT_EQ(shell->IsSoundPlaying(kTone), c.plays);
    if (c.plays) {
      EXPECT_EQ(length, 30);  // 500 ms in ticks
      EXPECT_NE(resource, nullptr);
      // The script is not called back at the end of the sound here: its wait is set in advance to
      // the length, 500 ms * 60 / 1000 = 30 ticks.
      EXPECT_EQ(script->GetTimer(), shell->GetGameTick() + 30);
    } else {
      EXPECT_EQ(length, 0);
      EXPECT_EQ(resource, nullptr);
      Frame(1);  // cued as if it had ended: the next cycle enters the state
      EXPECT_EQ(entered.size(), 1u);
    }
    // False stops without cueing, so the script of this case is not advanced by the cleanup.
    shell->StopAllSounds(false);
    EXPECT_FALSE(shell->IsSoundPlaying(kTone));
  }
}

TEST_F(ShellSoundTest, StoppingCuesOnlyWhenAskedAndADeletedScriptIsForgotten) {
  std::vector<int32_t> entered;
  auto* script = new NotingScript(&entered);
  GEXroom->SetScript(script);
  Frame(1);
  shell->PlayWav(kTone, script);
  // PlayWav has set the script waiting for the sound's length. Cancelling that wait means that a
  // wait seen after StopSound can only come from StopSound.
  script->CancelWait();
  shell->StopSound(kTone, false);
  EXPECT_FALSE(script->IsWaiting());
  shell->PlayWav(kTone, script);
  script->CancelWait();
  shell->StopSound(kTone, true);
  EXPECT_TRUE(script->IsWaiting());
  // The cue is a wait due at the current tick, so the script moves on in the next cycle, not
  // inside StopSound.
  EXPECT_EQ(script->GetTimer(), shell->GetGameTick());

  // The channel's end comes after its script went: nothing may cue the deleted script.
  shell->PlayWav(kTone, script);
  // Deletes the script while its sound is still playing. From here both the handling of ended
  // channels in Update and the cues asked for by StopAllSounds(true) must find no script, since a
  // cue would touch freed memory.
  GEXroom->SetScript(nullptr);
  device->Render(22050);
  app.poSoundManager->Update();
  shell->StopAllSounds(true);
  EXPECT_FALSE(shell->IsSoundPlaying(kTone));
}

TEST_F(ShellSoundTest, LeavingARoomStopsItsSoundsAndTheSongsWhenTheShellSaysSo) {
  shell->PlayWav(kTone);
  ASSERT_TRUE(shell->IsSoundPlaying(kTone));
  shell->NewRoom(12);
  Frame(1);
  // One of the tone's 30 ticks has passed and nobody called for a stop, so it is the room switch
  // that ended it.
  EXPECT_FALSE(shell->IsSoundPlaying(kTone));
  // Without songs the song queries answer their defaults.
  EXPECT_FALSE(shell->IsAnySongPlaying());
  EXPECT_FLOAT_EQ(shell->GetSongVolume(2405500), 1.0f);
  EXPECT_FLOAT_EQ(shell->GetSongSpeed(2405500), 1.0f);
}

}  // namespace
}  // namespace looptest

namespace looptest {
namespace {

TEST(ShellSettings, InitReadsTheEngineDebugSwitches) {
  // Names only some of the switches, so that the checks below also show the missing ones staying
  // off.
  testsupport::WriteProgramFile(
      "Vararu.ini",
      "[Settings]\nRunFullSpeed=1\nFullScreenRedraw=1\nLogSoundNumbers=1\n"
      "DirectDrawRefreshRate=75\n");
  PumpingApplication app;
  // This test does without the fixture, so it installs an application of its own and has to hand
  // the old one back at the end.
  VApplication* previous = pApp;
  pApp = &app;
  app.poIniFile = new IniFile((testsupport::ProgramFolder() + "Vararu.ini").c_str(), "Settings");
  {
    // The inner scope destroys the shell while the application and its settings file still exist,
    // and lets the test see afterwards that GEXshell was cleared.
    TestShell shell;
    shell.Init();
    EXPECT_TRUE(shell.debug.runFullSpeed);
    EXPECT_TRUE(shell.debug.fullScreenRedraw);
    EXPECT_TRUE(shell.debug.logSoundNumbers);
    EXPECT_FALSE(shell.debug.showFrameRate);
    EXPECT_FALSE(shell.debug.showMemoryStats);
    EXPECT_EQ(shell.debug.directDrawRefreshRate, 75);
    EXPECT_EQ(gRefreshRate, 75);
    // The main plane's window is the application's and hands its input to the shell.
    ASSERT_NE(shell.pMainPlane, nullptr);
    EXPECT_EQ(app.poWindow, shell.pMainPlane->GetCanvas());
    EXPECT_EQ(app.poWindow->GetEvents(), shell.GetWindowEvents());
  }
  EXPECT_EQ(GEXshell, nullptr);
  delete app.poIniFile;
  app.poIniFile = nullptr;
  // Init copied the rate into this global, which would otherwise carry 75 into later tests.
  gRefreshRate = 0;
  pApp = previous;
}

}  // namespace
}  // namespace looptest

namespace looptest {
namespace {

TEST_F(ShellLoopTest, TheDebugTextsShowTheFrameRateAndLeaveWithTheRoom) {
  // Set before the room is entered, because the texts are made on entry.
  shell->debug.showFrameRate = true;
  shell->debug.showBuildVersion = true;
  shell->debug.showMousePosition = true;
  EnterRoom();
  gexText* frameRate = GEXroom->GetFrameRateText();
  ASSERT_NE(frameRate, nullptr);
  for (int32_t i = 0; i < 3; i++) EXPECT_NE(GEXroom->GetMousePositionText(i), nullptr);
  // The positions count from the right and bottom edges of the 800 by 600 plane: x = 530 here, y =
  // 585 for the last text.
  EXPECT_EQ(GEXroom->GetMousePositionText(0)->GetX(), 800 - 270);
  EXPECT_EQ(GEXroom->GetMousePositionText(2)->GetY(), 600 - 15);
  // One tick per frame gives one cycle each, so 60 cycles in 60 ticks must read as 60 doits.
  for (int i = 0; i < 60; i++) Frame(1);
  EXPECT_STREQ(frameRate->GetText(), shell->GetFrameRateText());
  EXPECT_EQ(std::string(frameRate->GetText()).substr(0, 9), "60 doits.");
  // One frame-rate text, three for the mouse position and one for the build version.
  EXPECT_EQ(main->GetRegistry(gexPlane::REGISTRY_TEXT).Size(), 5);

  shell->NewRoom(11);
  // NewRoom only notes the request, so the switches are off by the time the next frame enters room
  // 11. A text still registered then would be one left behind by the old room.
  shell->debug = gexShell::DebugSwitches();
  Frame(1);
  EXPECT_EQ(GEXroom->GetFrameRateText(), nullptr);
  EXPECT_EQ(main->GetRegistry(gexPlane::REGISTRY_TEXT).Size(), 0);
}

}  // namespace
}  // namespace looptest
