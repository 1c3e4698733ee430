// SDL's input, through the real window and the engine's event builders, as the room's features
// receive it: characters, engine key codes, modifier flags, wheel turns and double clicks.
#include <SDL.h>

#include <string>
#include <tuple>
#include <vector>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/sdl/sdl_window.h"
#include "gexlib/platform/startup.h"
#include "tests/engine/loop_fixture.h"
#include "tests/support/program_folder.h"

namespace looptest {
namespace {

using Received = std::tuple<int32_t, int32_t, int32_t>;  // type, key (or wheel value), flags

// Tests push SDL events onto the queue, ProcessMessages turns them into engine events, and a
// recorder covering the main plane stores what arrives in seen. The clock stays manual, while the
// application and window are the real ones.
class SdlEventTest : public testing::Test {
 protected:
  void SetUp() override {
    // Written before the window is made, so that the settings already ask for a window instead of
    // the full screen.
    testsupport::WriteProgramFile("Vararu.ini", "[Settings]\nFullScreen=0\n");
    application = new Application();
    pApp = application;
    pApp->poIniFile =
        new IniFile((testsupport::ProgramFolder() + "Vararu.ini").c_str(), "Settings");
    gManualClock = ManualClock();
    SetMillisecondClock(ReadManualClock);
    pApp->poTimer = new Timer();
    pApp->poResourceManager = new ResourceManager(nullptr);
    shell = new TestShell();
    shell->Init();
    window = Window::Main();
    // A failure here ends SetUp and skips the test body, but TearDown still runs.
    ASSERT_NE(window, nullptr);
    pApp->ProcessMessages();
    // Set after the pump, so that the flag is true for the first frame whatever the window's
    // opening events did to it.
    gAppActive = true;
    // NewRoom only requests the room; the frame below, one tick later, enters it.
    shell->NewRoom(10);
    Advance(1);
    shell->DoFrame();
    auto* recorder = new RecordingFeature("main", &seen);
    // The registry's plane deletes the recorder along with its other features, so TearDown does
    // not.
    shell->pMainPlane->GetRegistry(gexPlane::REGISTRY_RECT).Add(recorder);
    recorder->SetPlane(shell->pMainPlane);
    recorder->InitAt(0, 0, 1, -1);
    recorder->SetSize(800, 600);
    recorder->Show();
    SDL_SetModState(KMOD_NONE);
  }

  void TearDown() override {
    SDL_SetModState(KMOD_NONE);
    // The shell goes first, while the resource manager, timer and settings it may use still exist.
    // pApp is the same object as application and is cleared only after the last use through it.
    delete shell;
    delete pApp->poResourceManager;
    delete pApp->poTimer;
    delete pApp->poIniFile;
    delete application;
    pApp = nullptr;
    SetMillisecondClock(nullptr);
    gAppActive = false;
  }

  void Advance(uint32_t ticks) {
    gManualClock.ticks += ticks;
    // Rounds up to the first millisecond of the tick, at 60 ticks a second: tick 1 gives 52 / 3 =
    // 17 ms and tick 3 gives 152 / 3 = 50 ms.
    gManualClock.milliseconds = (gManualClock.ticks * 50 + 2) / 3;
  }

  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    SDL_PushEvent(&event);
  }
  SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod) {
    SDL_Event e = {};
    e.type = type;
    e.key.windowID = window->GetWindowId();
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
  }
  SDL_Event Text(const char* utf8) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window->GetWindowId();
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
  }
  SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    e.button.windowID = window->GetWindowId();
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  std::vector<Received> Received_() const {
    std::vector<Received> out;
    for (const Seen& s : seen) {
      // A wheel turn carries its amount in value, so that takes the key's place in the tuple.
      out.emplace_back(s.type, s.type == GEX_EVENT_WHEEL ? s.value : s.key, s.flags);
    }
    return out;
  }

  Application* application = nullptr;
  TestShell* shell = nullptr;
  Window* window = nullptr;
  std::vector<Seen> seen;
};

TEST_F(SdlEventTest, KeysArriveAsTheEngineEventTableSays) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    const char* text;  // the text input that follows the key, if any
    std::vector<Received> expected;
  };
  const int32_t K = GEX_EVENT_KEY, D = GEX_EVENT_KEY_DOWN, U = GEX_EVENT_KEY_UP;
  // The lists are compared in full, so order and extra events matter. A letter's KEY carries the
  // character and its KEY_UP the capital's code: "a" gives 97, then 65. Shift, Ctrl and Alt show
  // as flags 1, 2 and 4, yet Enter, Tab and Backspace carry 2 with nothing held. Arrows give KEY
  // before KEY_DOWN, while Backspace gives them the other way round.
  const Case cases[] = {
      {"a", SDLK_a, KMOD_NONE, "a", {{K, 97, 0}, {U, 65, 0}}},
      {"Shift+a", SDLK_a, KMOD_LSHIFT, "A", {{K, 65, 1}, {U, 65, 1}}},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, nullptr, {{K, 1, 2}, {U, 65, 2}}},
      {"Alt+q", SDLK_q, KMOD_LALT, "q", {{K, 'q', 4}, {U, 81, 4}}},
      {"Enter", SDLK_RETURN, KMOD_NONE, nullptr, {{K, 13, 2}, {U, 13, 2}}},
      {"Tab", SDLK_TAB, KMOD_NONE, nullptr, {{K, 9, 2}, {U, 9, 2}}},
      {"Escape", SDLK_ESCAPE, KMOD_NONE, nullptr, {{K, 27, 0}, {U, 27, 0}}},
      {"Left", SDLK_LEFT, KMOD_NONE, nullptr, {{K, 3, 64}, {D, 3, 64}, {U, 37, 0}}},
      {"Right", SDLK_RIGHT, KMOD_NONE, nullptr, {{K, 4, 64}, {D, 4, 64}, {U, 39, 0}}},
      {"Up", SDLK_UP, KMOD_NONE, nullptr, {{K, 1, 64}, {D, 1, 64}, {U, 38, 0}}},
      {"Down", SDLK_DOWN, KMOD_NONE, nullptr, {{K, 2, 64}, {D, 2, 64}, {U, 40, 0}}},
      {"Home", SDLK_HOME, KMOD_NONE, nullptr, {{K, 5, 64}, {D, 5, 64}, {U, 36, 0}}},
      {"End", SDLK_END, KMOD_NONE, nullptr, {{K, 6, 64}, {D, 6, 64}, {U, 35, 0}}},
      {"Page Up", SDLK_PAGEUP, KMOD_NONE, nullptr, {{K, 7, 64}, {D, 7, 64}, {U, 33, 0}}},
      {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, nullptr, {{K, 8, 64}, {D, 8, 64}, {U, 34, 0}}},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, nullptr, {{D, 22, 66}, {K, 22, 66}, {U, 8, 2}}},
      {"Shift+Delete", SDLK_DELETE, KMOD_LSHIFT, nullptr, {{K, 23, 65}, {D, 23, 65}, {U, 46, 1}}},
      {"F1", SDLK_F1, KMOD_NONE, nullptr, {{U, 112, 0}}},
      {"e acute", SDLK_UNKNOWN, KMOD_NONE, "\xC3\xA9", {{K, 0xE9, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    // Pushed events do not change SDL's own modifier state, so it is set here to agree with the
    // mod field in the key events.
    SDL_SetModState(SDL_Keymod(c.mod));
    // The "e acute" case has no key, only text: its two UTF-8 bytes must arrive as the single
    // character 0xE9.
    if (c.key != SDLK_UNKNOWN) Push(Key(SDL_KEYDOWN, c.key, c.mod));
    if (c.text) Push(Text(c.text));
    if (c.key != SDLK_UNKNOWN) Push(Key(SDL_KEYUP, c.key, c.mod));
    pApp->ProcessMessages();
    EXPECT_EQ(Received_(), c.expected);
  }
}

TEST_F(SdlEventTest, ADoubleClickAndAWheelTurnThroughTheWindow) {
  const int32_t P = GEX_EVENT_PRESS, R = GEX_EVENT_RELEASE;
  SDL_SetModState(KMOD_LCTRL);
  gManualClock.milliseconds = 100000;
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 150));
  Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 150));
  // Pumped before the clock moves, so that the first click is handled at 100000 and the second at
  // 100250, 250 ms later.
  pApp->ProcessMessages();
  gManualClock.milliseconds = 100250;
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 202, 151));
  Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 202, 151));
  pApp->ProcessMessages();
  // Four SDL events become seven. The first click gives a press and a release; the second
  // button-down alone gives two press and release pairs, both with flag 32, the latter without
  // Ctrl's 2; the second button-up gives the last release.
  const std::vector<Received> expected = {
      {P, 0, 8 | 2},   {R, 0, 8 | 2},   {P, 0, 8 | 32 | 2}, {R, 0, 8 | 32 | 2},
      {P, 0, 16 | 32}, {R, 0, 16 | 32}, {R, 0, 8 | 2},
  };
  EXPECT_EQ(Received_(), expected);
  // Stops the test on a wrong count, since back() and seen[2] below need those entries to exist.
  ASSERT_EQ(seen.size(), expected.size());
  EXPECT_FALSE(seen.back().accepted);  // the real release after a double click finds no holder
  // Entry 2 is the second click's first press, and it must carry that click's own position, not
  // the first click's 200, 150.
  EXPECT_EQ(seen[2].x, 202);
  EXPECT_EQ(seen[2].y, 151);

  seen.clear();
  SDL_SetModState(KMOD_NONE);
  SDL_Event wheel = {};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = window->GetWindowId();
  // Each wheel step counts as 120, with the sign kept, so -2 arrives as -240.
  wheel.wheel.y = -2;
  Push(wheel);
  pApp->ProcessMessages();
  EXPECT_EQ(Received_(), (std::vector<Received>{{GEX_EVENT_WHEEL, -240, 0}}));
}

TEST_F(SdlEventTest, TheCloseButtonAsksTheQuitQuestion) {
  gApplicationName = "Vararu";
  // The fixture's shell answers No by default; only a Yes should lead to the exit room.
  shell->answer = kIdYes;
  SDL_Event close = {};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = window->GetWindowId();
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  pApp->ProcessMessages();
  // The shell notes the caption, a colon and the text; the text is "Quit %s?" filled with the
  // application name.
  EXPECT_EQ(shell->questions, (std::vector<std::string>{"Quit: Quit Vararu?"}));
  // No frame runs after the pump, so what is checked is the room number waiting to be entered.
  EXPECT_EQ(shell->GetNextRoomNum(), gexShell::GEX_EXIT_ROOM);
}

}  // namespace
}  // namespace looptest
