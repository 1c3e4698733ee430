// The run-loop tests' fixture: a manual clock, a pumping application, rooms and noting features.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexfeature.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/window.h"

namespace looptest {

// The clock the test sets by hand: the application's timer reads its milliseconds from here.
struct ManualClock {
  uint32_t ticks = 0;
  uint32_t milliseconds = 0;
};
inline ManualClock gManualClock;
inline uint32_t ReadManualClock() {
  return gManualClock.milliseconds;
}

// A null window whose modifier keys the test sets.
class KeyboardWindow : public NullWindow {
 public:
  int32_t GetModifierKeys() override { return modifiers; }
  uint32_t GetDoubleClickTime() override { return 500; }
  int32_t modifiers = 0;
};

// A headless application that counts its message pumps.
class PumpingApplication : public NullApplication {
 public:
  VWindow* CreateWindowObject() override { return new KeyboardWindow(); }
  void ProcessMessages() override {
    pumps++;
    if (onPump) onPump();
  }
  int pumps = 0;
  std::function<void()> onPump;
};

// A room that notes the game tick of each of its steps.
class TickRoom : public gexRoom {
 public:
  explicit TickRoom(int32_t roomNumber = 0) : number(roomNumber) {}
  void Doit() override {
    doits.push_back(GEXshell->GetGameTick());
    gexRoom::Doit();
  }
  void ModalDoit() override { modalDoits++; }
  int32_t number;
  std::vector<int32_t> doits;
  int modalDoits = 0;
};

// The product shell's part that the tests need: it makes a room for each switch and answers the
// quit question as told.
class TestShell : public gexShell {
 public:
  TestShell() : gexShell(800, 600) {}
  void SwitchRoom(int32_t room) override {
    gexShell::SwitchRoom(room);
    switches.push_back(room);
    if (room == GEX_NO_ROOM) return;
    gexRoom* made = makeRoom ? makeRoom(room) : new TickRoom(room);
    if (made) made->Init();
  }
  int32_t ShowMessage(const char* text, const char* caption, uint32_t style) override {
    questions.push_back(std::string(caption) + ": " + text);
    styles.push_back(style);
    return answer;
  }
  void SetPausedForPrompt(bool paused) override { pauses.push_back(paused); }
  bool IsSoundOn() override { return soundOn; }
  const char* GetConfirmQuitFormat() override { return quitFormat; }

  std::function<gexRoom*(int32_t)> makeRoom;
  std::vector<int32_t> switches;
  std::vector<std::string> questions;
  std::vector<uint32_t> styles;
  std::vector<bool> pauses;
  int32_t answer = 7;  // No
  bool soundOn = true;
  const char* quitFormat = "Quit %s?";
};

// One received event, as a feature saw it.
struct Seen {
  std::string who;
  int32_t type;
  int32_t flags;
  int32_t x;
  int32_t y;
  int32_t key;
  int32_t value;
  gexPlane* plane;
  bool accepted;  // the feature's filter let it through to a handler
};

// A feature that notes every event it is handed and can claim presses.
class RecordingFeature : public gexFeature {
 public:
  RecordingFeature(std::string featureName, std::vector<Seen>* sink)
      : name(std::move(featureName)), log(sink) {}
  void HandleEvent(gexEvent* event) override {
    log->push_back({name, event->type, event->flags, event->x, event->y, event->key, event->value,
                    event->plane, FilterEvent(event)});
    gexFeature::HandleEvent(event);
  }
  void OnMouseMove(gexEvent* event) override {
    if (claimsMoves) event->claimed = 1;
  }
  void OnLeftDown(gexEvent* event) override {
    gexFeature::OnLeftDown(event);
    if (claims) event->claimed = 1;
  }
  std::string name;
  std::vector<Seen>* log;
  bool claims = false;
  bool claimsMoves = false;
};

// The application, the shell (initialised: it made the main plane and its window) and a manual
// clock; the application counts as active.
class LoopTest : public testing::Test {
 protected:
  void SetUp() override {
    previousApp = pApp;
    pApp = &app;
    gManualClock = ManualClock();
    SetMillisecondClock(ReadManualClock);
    app.poTimer = new Timer();
    app.poResourceManager = new ResourceManager(nullptr);
    previousActive = gAppActive;
    gAppActive = true;
    shell = new TestShell();
    shell->Init();
    main = shell->pMainPlane;
  }

  void TearDown() override {
    delete shell;
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    delete app.poTimer;
    app.poTimer = nullptr;
    SetMillisecondClock(nullptr);
    gAppActive = previousActive;
    pApp = previousApp;
  }

  // Enters a room as the first frame does.
  TickRoom* EnterRoom(int32_t number = 10) {
    shell->NewRoom(number);
    Frame(1);
    return static_cast<TickRoom*>(GEXroom);
  }

  // The first millisecond of the tick.
  void SetTicks(uint32_t ticks) {
    timer.ticks = ticks;
    timer.milliseconds = (ticks * 50 + 2) / 3;
  }
  void SetMilliseconds(uint32_t milliseconds) {
    timer.milliseconds = milliseconds;
    timer.ticks = milliseconds * 3 / 50;
  }

  // Advances the clock and runs one frame.
  void Frame(uint32_t elapsedTicks) {
    SetTicks(timer.ticks + elapsedTicks);
    shell->DoFrame();
  }

  gexPlane* AddPlane(int32_t x, int32_t y, int32_t width, int32_t height, bool modal = false) {
    auto* plane = new gexPlane(modal, main, width, height);
    plane->MoveTo(x, y);
    plane->Show();
    return plane;
  }

  RecordingFeature* AddRecorder(gexPlane* plane, const std::string& name, int32_t x, int32_t y,
                                int32_t width, int32_t height) {
    auto* feature = new RecordingFeature(name, &seen);
    // Registered as a control, so that its plane deletes it with the others.
    plane->GetRegistry(gexPlane::REGISTRY_RECT).Add(feature);
    feature->SetPlane(plane);
    feature->InitAt(x, y, 1, -1);
    feature->SetSize(width, height);
    feature->Show();
    return feature;
  }

  KeyboardWindow* Keyboard() const { return static_cast<KeyboardWindow*>(main->GetCanvas()); }

  PumpingApplication app;
  VApplication* previousApp = nullptr;
  bool previousActive = false;
  ManualClock& timer = gManualClock;
  TestShell* shell = nullptr;
  gexPlane* main = nullptr;
  std::vector<Seen> seen;
};

}  // namespace looptest
