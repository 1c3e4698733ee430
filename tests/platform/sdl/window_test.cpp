/*
 * Drives a real SDL window and checks both directions: SDL events that go in must come out as the
 * right WindowEvents calls, and the frame buffer must appear correctly in the window. Most tests
 * push events into SDL's queue, let Pump process them, and compare the text lines RecordingEvents
 * has collected; pixels are read back from the window surface. Tests where timing matters call
 * HandleEvent directly with chosen timestamps. The last two run in forked children against a
 * private X server, so that the X11 driver does not touch this process.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/movie_player.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/sdl/sdl_movie.h"
#include "gexlib/platform/sdl/sdl_window.h"
#include "tests/platform/sdl/x11_server.h"
#include "tests/support/program_folder.h"

namespace {

// Stands in for the engine's event builders and the shell: it writes down every call.
class RecordingEvents : public WindowEvents {
 public:
  void PostMouseMoveEvent(int32_t x, int32_t y) override { Add("move", x, y); }
  void PostMouseButtonEvent(int32_t x, int32_t y, bool right, bool down) override {
    Add(std::string(right ? "right" : "left") + (down ? " press" : " release"), x, y);
  }
  void PostWheelEvent(int32_t x, int32_t y, int32_t delta) override {
    Add("wheel " + std::to_string(delta), x, y);
  }
  // With neither flag set the call stands for a typed character. Plain and special keys get
  // different prefixes, because choosing the right one of the two calls is part of what is tested.
  void PostKeyEvent(int32_t key, bool down, bool up) override {
    Add(std::string("key ") + (down ? "down " : up ? "up " : "char ") + std::to_string(key));
  }
  void PostSpecialKeyEvent(int32_t key, bool down, bool up) override {
    Add(std::string("special ") + (down ? "down " : up ? "up " : "char ") + std::to_string(key));
  }
  void PostMenuCommand(int32_t command) override { Add("menu " + std::to_string(command)); }
  void RequestQuit() override { Add("request quit"); }
  void QuitWithoutQuestion() override { Add("quit now"); }
  // The one answer a test can change, to close the shell's gate for toggling full screen.
  bool CanToggleFullScreen() override { return shellAllowsToggle; }
  bool IsModalPlaneUp() override { return false; }
  void SoundActivate(bool active) override { Add(active ? "sound on" : "sound off"); }

  void Add(const std::string& what, int32_t x, int32_t y) {
    calls.push_back(what + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void Add(const std::string& what) { calls.push_back(what); }

  // Holds the calls in order of arrival; tests clear it before the step they look at.
  std::vector<std::string> calls;
  bool shellAllowsToggle = true;
};

class SdlWindowTest : public testing::Test {
 public:
  void SetUp() override {
    // Written before the settings are read, so the window opens windowed even if another test has
    // stored full screen in this file.
    testsupport::WriteProgramFile("Vararu.ini", "[Settings]\nFullScreen=0\n");
    // Both pointers name the same object: the global is what the platform code uses, the member
    // keeps the full type for the delete in TearDown.
    pApp = application = new Application();
    pApp->poIniFile =
        new IniFile((testsupport::ProgramFolder() + "Vararu.ini").c_str(), "Settings");
    window = static_cast<Window*>(pApp->CreateWindowObject());
    // Set before Create, so that events that arise while the window is made already have a
    // receiver.
    window->SetEvents(&events);
    ASSERT_TRUE(window->Create(800, 600));
    // Creating the window queues events of its own. They are processed and their records dropped,
    // so each test starts with an empty list.
    Pump();
    events.calls.clear();
    // Set by hand, so that a test starts active whatever focus events the driver has sent.
    gAppActive = true;
  }
  void TearDown() override {
    // The window goes first, while the application and its settings still exist, and the global is
    // cleared once the application is deleted.
    delete window;
    delete pApp->poIniFile;
    delete application;
    pApp = nullptr;
    gAppActive = false;
  }

  void Pump() { pApp->ProcessMessages(); }

  void Push(SDL_Event event) {
    // Stamps the event with the current time, so a test that needs chosen times cannot use this
    // helper.
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  }
  void Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    e.button.windowID = window->GetWindowId();
    e.button.button = button;
    e.button.x = x, e.button.y = y;
    Push(e);
  }
  void Motion(int x, int y) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window->GetWindowId();
    e.motion.x = x, e.motion.y = y;
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e = {};
    e.type = type;
    e.key.windowID = window->GetWindowId();
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
  }
  void Text(const char* utf8) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window->GetWindowId();
    // The event holds its text in a fixed array; strlcpy cuts what does not fit and still
    // terminates it.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    Push(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->GetWindowId();
    e.window.event = what;
    Push(e);
  }

  Application* application = nullptr;
  Window* window = nullptr;
  RecordingEvents events;
};

using Calls = std::vector<std::string>;

}  // namespace

// The client is as large as the frame buffer here, so coordinates pass unchanged. The middle
// button must produce no call, and a wheel step counts 120, so -2 arrives as -240.
TEST_F(SdlWindowTest, MouseReachesTheBuildersInFrameBufferCoordinates) {
  Motion(10, 20);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 13, 23);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 14, 24);
  SDL_Event wheel = {};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = window->GetWindowId();
  wheel.wheel.y = -2;
  Push(wheel);
  Pump();
  EXPECT_EQ(events.calls, (Calls{"move 10,20", "left press 10,20", "right press 11,21",
                                 "left release 12,22", "right release 13,23", "wheel -240 0,0"}));
}

// The picture keeps its shape. At 1920x1080 the scale is 1080 / 600 = 1.8, the picture is 1440
// wide, and 240 remain on each side. A click at 1679 maps to 1439 / 1.8 = 799.4, thus 799; one at
// 100 gives -140 / 1.8 = -77.8 and must be rounded down to -78, not towards zero.
TEST_F(SdlWindowTest, LargerClientScalesTheViewAndMapsThePointerBack) {
  struct Case {
    int clientWidth, clientHeight;
    Rect screen;
    int clickX, clickY, viewX, viewY;
  } cases[] = {
      {1024, 768, {0, 0, 1024, 768}, 512, 384, 400, 300},
      {1920, 1080, {240, 0, 1680, 1080}, 240, 0, 0, 0},  // bars left and right
      {1920, 1080, {240, 0, 1680, 1080}, 1679, 1079, 799, 599},
      {1920, 1080, {240, 0, 1680, 1080}, 100, 540, -78, 300},  // on the bar: outside the view
  };
  for (const Case& c : cases) {
    SDL_SetWindowSize(window->GetSdlWindow(), c.clientWidth, c.clientHeight);
    Pump();
    EXPECT_EQ(window->GetClientWidth(), c.clientWidth);
    EXPECT_EQ(window->GetScreenRect(), c.screen) << c.clientWidth;
    EXPECT_EQ(window->GetWidth(), 800);  // the view keeps the frame buffer's size
    // Cleared after the resize has been pumped, so the click is the one call left to compare.
    events.calls.clear();
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.clickX, c.clickY);
    Pump();
    ASSERT_EQ(events.calls.size(), 1u);
    EXPECT_EQ(events.calls[0],
              "left press " + std::to_string(c.viewX) + "," + std::to_string(c.viewY));
  }
}

TEST_F(SdlWindowTest, KeysAndTypedTextBecomeVirtualKeysAndCodePageBytes) {
  struct Case {
    const char* what;
    // The fixture is passed in, and its members are public, because a derived test class may not
    // reach protected members through a plain SdlWindowTest pointer.
    std::function<void(SdlWindowTest*)> send;
    Calls calls;
  } cases[] = {
      {"an arrow gives a character and a key-down",
       [](SdlWindowTest* t) { t->Key(SDL_KEYDOWN, SDLK_LEFT); },
       {"special char 37", "special down 37"}},
      {"delete likewise",
       [](SdlWindowTest* t) { t->Key(SDL_KEYDOWN, SDLK_DELETE); },
       {"special char 46", "special down 46"}},
      {"a letter: key-down now, its character from the text",
       [](SdlWindowTest* t) {
         // The key-down gives no character by itself; 97 comes from the text event. If both
         // supplied it, each letter would be typed twice.
         t->Key(SDL_KEYDOWN, SDLK_a);
         t->Text("a");
         t->Key(SDL_KEYUP, SDLK_a);
       },
       {"special down 65", "key char 97", "key up 65"}},
      {"text becomes Windows-1252; what it cannot hold comes as the refused mark",
       [](SdlWindowTest* t) { t->Text("\xC3\xA9\xE2\x82\xAC\xE2\x98\x83z"); },
       {"key char 233", "key char 128", "key char 129", "key char 122"}},
      {"return, keypad enter too, goes to the plain builder",
       [](SdlWindowTest* t) {
         // No text event follows here, so the window itself must add character 13 to the key-down,
         // and do the same for the keypad's key.
         t->Key(SDL_KEYDOWN, SDLK_RETURN);
         t->Key(SDL_KEYDOWN, SDLK_KP_ENTER);
       },
       {"special down 13", "key char 13", "special down 13", "key char 13"}},
      {"backspace's character is special",
       [](SdlWindowTest* t) { t->Key(SDL_KEYDOWN, SDLK_BACKSPACE); },
       {"special down 8", "special char 8"}},
      {"ctrl+c types control character 3",
       [](SdlWindowTest* t) { t->Key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL); },
       {"special down 67", "key char 3"}},
      {"F1 and the keypad",
       [](SdlWindowTest* t) {
         // F1 has virtual key 112, and the keypad digits start at 96, so keypad 5 is 101.
         t->Key(SDL_KEYDOWN, SDLK_F1);
         t->Key(SDL_KEYDOWN, SDLK_KP_5);
       },
       {"special down 112", "special down 101"}},
      {"alt+enter asks the room to toggle",
       [](SdlWindowTest* t) { t->Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT); },
       {"menu -100"}},
  };
  for (const Case& c : cases) {
    events.calls.clear();
    c.send(this);
    Pump();
    EXPECT_EQ(events.calls, c.calls) << c.what;
  }
  // With the gate closed, alt+enter must vanish altogether: no menu command, and no return key for
  // the game either.
  events.shellAllowsToggle = false;
  events.calls.clear();
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  Pump();
  EXPECT_TRUE(events.calls.empty()) << "the shell's gate is closed";
}

TEST_F(SdlWindowTest, WindowNotificationsReachShellAndSound) {
  // Closing is asked for while the focus is away and must still reach the shell, although other
  // input is ignored in that state.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  Pump();
  EXPECT_FALSE(gAppActive);
  // An inactive application ignores moves.
  Motion(5, 5);
  // Queued after the motion, so the motion is handled while the application is still inactive and
  // leaves no "move" in the list.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Pump();
  EXPECT_TRUE(gAppActive);
  // The application has a handler for the signal, so the process goes on and the next Pump reports
  // it. Unlike the close button, it quits without a question.
  std::raise(SIGTERM);
  Pump();
  EXPECT_EQ(events.calls, (Calls{"sound off", "request quit", "sound on", "quit now"}));
}

// While another window has the focus the game stands still and nothing that arrives meanwhile is
// kept: no press, key or text reaches the game then or later. The click that brings the window
// forward (its press follows the focus at once) only moves the pointer; the next one plays.
TEST_F(SdlWindowTest, InputWithoutTheFocusIsDroppedAndTheActivatingClickSwallowed) {
  // Bypasses the queue, since the rule depends on the time between focus and press and Push would
  // overwrite the timestamp.
  auto at = [this](SDL_Event e, Uint32 timestamp) {
    e.common.timestamp = timestamp;
    window->HandleEvent(e);
  };
  auto button = [&](Uint32 type, Uint8 which, int x, Uint32 timestamp) {
    SDL_Event e = {};
    e.type = type;
    // The event names no window and y is always 7, which is why 7 ends each expected position
    // below.
    e.button.button = which;
    e.button.x = x, e.button.y = 7;
    at(e, timestamp);
  };
  auto focus = [&](Uint8 what, Uint32 timestamp) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    at(e, timestamp);
  };
  auto key = [&](Uint32 type, SDL_Keycode sym, Uint32 timestamp) {
    SDL_Event e = {};
    e.type = type;
    e.key.keysym.sym = sym;
    at(e, timestamp);
  };
  struct Case {
    const char* what;
    std::function<void()> send;
    Calls calls;
  } cases[] = {
      {"clicks, keys and text without the focus are dropped, not replayed on its return",
       [&] {
         // Two full clicks, a key and a text arrive between the focus events. If any of them were
         // kept for later, it would show up after "sound on".
         focus(SDL_WINDOWEVENT_FOCUS_LOST, 1000);
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 2000);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 2010);
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 3000);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 11, 3010);
         key(SDL_KEYDOWN, SDLK_RETURN, 4000);
         key(SDL_KEYUP, SDLK_RETURN, 4010);
         SDL_Event text = {};
         text.type = SDL_TEXTINPUT;
         SDL_strlcpy(text.text.text, "a", sizeof text.text.text);
         at(text, 4020);
         focus(SDL_WINDOWEVENT_FOCUS_GAINED, 9000);
       },
       {"sound off", "sound on"}},
      {"the click that brings the focus only moves the pointer; the next one plays",
       [&] {
         focus(SDL_WINDOWEVENT_FOCUS_LOST, 1000);
         focus(SDL_WINDOWEVENT_FOCUS_GAINED, 5000);
         // One millisecond after the focus, so this press belongs to the activating click and
         // becomes a move. Its release at 5090 must be dropped as well, or the game would get a
         // release without a press.
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 5001);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 5090);
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 21, 5300);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 21, 5380);
       },
       {"sound off", "sound on", "move 20,7", "left press 21,7", "left release 21,7"}},
      {"a right click brings it as well",
       [&] {
         focus(SDL_WINDOWEVENT_FOCUS_LOST, 1000);
         focus(SDL_WINDOWEVENT_FOCUS_GAINED, 5000);
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 5002);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 5100);
       },
       {"sound off", "sound on", "move 30,7"}},
      {"focus from the keyboard: a click a while later is a click",
       [&] {
         focus(SDL_WINDOWEVENT_FOCUS_LOST, 1000);
         focus(SDL_WINDOWEVENT_FOCUS_GAINED, 5000);
         // A full second after the focus, too late to be the click that brought it, so press and
         // release both go through.
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 6000);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 6050);
       },
       {"sound off", "sound on", "left press 40,7", "left release 40,7"}},
      {"a press the game was given keeps its release when the focus goes meanwhile",
       [&] {
         // The game has seen this press, so its release must arrive although the focus is gone by
         // then; otherwise the game would believe the button still held.
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 1000);
         focus(SDL_WINDOWEVENT_FOCUS_LOST, 1100);
         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 51, 1200);
         focus(SDL_WINDOWEVENT_FOCUS_GAINED, 2000);
       },
       {"left press 50,7", "sound off", "left release 51,7", "sound on"}},
  };
  for (const Case& c : cases) {
    // The cases share one window, so each starts active; the check at the end makes sure that each
    // also leaves it active.
    gAppActive = true;
    events.calls.clear();
    c.send();
    EXPECT_EQ(events.calls, c.calls) << c.what;
    EXPECT_TRUE(gAppActive) << c.what;
  }
}

// What the window shows: its own surface, into which the frame buffer is copied.
uint32_t ShownPixel(Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window->GetSdlWindow());
  Uint32 pixel = 0;
  // The surface may have any pixel format, so the one pixel is converted to ARGB. Its address is y
  // rows of pitch bytes plus x pixels of the format's size.
  SDL_ConvertPixels(1, 1, surface->format->format,
                    static_cast<uint8_t*>(surface->pixels) + y * surface->pitch +
                        x * surface->format->BytesPerPixel,
                    surface->pitch, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  // Drops the alpha byte, so results compare as plain red, green, blue.
  return pixel & 0xFFFFFF;
}

TEST_F(SdlWindowTest, PresentingShowsTheFrameBufferScaledIntoTheClient) {
  SDL_SetWindowSize(window->GetSdlWindow(), 1600, 1200);
  Pump();
  // Frame buffer colours keep red in the lowest byte, so 0xFF204080 is shown as 0x804020. The
  // scale here is 2, and the green part, which starts at 400,300, starts at 800,600 in the window.
  window->GetFrameBuffer()->FillRect(0, 0, 799, 599, 0xFF204080u, kDrawOpaque);
  window->GetFrameBuffer()->FillRect(400, 300, 799, 599, 0xFF00FF00u, kDrawOpaque);
  window->InvalidateAll();
  window->FlushDirtyRects();
  EXPECT_EQ(ShownPixel(window, 100, 100), 0x804020u);
  EXPECT_EQ(ShownPixel(window, 1500, 1100), 0x00FF00u);
  // Filtered, as the renderer's linear scaling was: the edge between the two colours is a blend.
  uint32_t edge = ShownPixel(window, 800, 1100);
  EXPECT_NE(edge, 0x804020u);
  EXPECT_NE(edge, 0x00FF00u);
  // The frame reaches the screen without a renderer, which would load a graphics driver.
  EXPECT_EQ(SDL_GetRenderer(window->GetSdlWindow()), nullptr);
}

// A window without the focus shows its game dimmed, paused; the focus back shows it as it is.
TEST_F(SdlWindowTest, TheGameShowsDimmedWhileItHasNoFocus) {
  // Dimming halves each channel: 0xC04080 becomes 0x602040, as C0, 40 and 80 turn into 60, 20 and
  // 40.
  window->GetFrameBuffer()->FillRect(0, 0, 799, 599, 0xFF8040C0u, kDrawOpaque);
  window->InvalidateAll();
  window->FlushDirtyRects();
  ASSERT_EQ(ShownPixel(window, 100, 100), 0xC04080u);
  // Nothing is marked dirty here; the loss of focus alone must repaint the picture.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Pump();
  EXPECT_EQ(ShownPixel(window, 100, 100), 0x602040u) << "dimmed at once";
  window->AddDirtyRect({90, 90, 110, 110});
  window->FlushDirtyRects();
  EXPECT_EQ(ShownPixel(window, 100, 100), 0x602040u) << "and what is drawn meanwhile too";
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Pump();
  EXPECT_EQ(ShownPixel(window, 100, 100), 0xC04080u);
  // Lies far from the rectangle refreshed above, so it shows that the return of the focus repaints
  // the whole picture.
  EXPECT_EQ(ShownPixel(window, 700, 500), 0xC04080u);
}

// First red is presented everywhere, then the whole buffer turns green but one small rectangle is
// marked. A pixel outside it that turns green reveals that too much was refreshed.
TEST_F(SdlWindowTest, PresentingARectRefreshesOnlyThatPartOfTheWindow) {
  struct Case {
    int clientWidth, clientHeight;
    Rect dirty;
    int insideX, insideY, outsideX, outsideY;
  } cases[] = {
      {800, 600, {100, 100, 110, 110}, 105, 105, 110, 105},
      {1024, 600, {100, 100, 110, 110}, 112 + 105, 105, 112 + 110, 105},  // centred
      {1600, 1200, {100, 100, 110, 110}, 210, 210, 225, 210},             // scaled
  };
  FrameBuffer* fb = window->GetFrameBuffer();
  // At 1024x600 the height keeps the scale at 1 and the picture starts at (1024 - 800) / 2 = 112.
  // At 1600x1200 the rectangle covers 200 to 220, so 210 is inside, and 225 leaves room for the
  // filter at the edge.
  for (const Case& c : cases) {
    SDL_SetWindowSize(window->GetSdlWindow(), c.clientWidth, c.clientHeight);
    Pump();
    fb->FillRect(0, 0, 799, 599, 0xFF0000FFu, kDrawOpaque);
    window->InvalidateAll();
    window->FlushDirtyRects();
    fb->FillRect(0, 0, 799, 599, 0xFF00FF00u, kDrawOpaque);
    window->AddDirtyRect(c.dirty);
    window->FlushDirtyRects();
    EXPECT_EQ(ShownPixel(window, c.insideX, c.insideY), 0x00FF00u) << c.clientWidth;
    EXPECT_EQ(ShownPixel(window, c.outsideX, c.outsideY), 0xFF0000u) << c.clientWidth;
    EXPECT_EQ(ShownPixel(window, 0, 0), c.clientWidth == 1024 ? 0u : 0xFF0000u) << "the bars";
  }
}

// The picture covers columns 10 to 13 and rows 20 to 21, so column 14 is already outside. The red
// frame that was shown before must give way to black all over the window.
TEST_F(SdlWindowTest, MoviePicturesShowAtTheirPlaceOnBlack) {
  window->GetFrameBuffer()->FillRect(0, 0, 799, 599, 0xFF0000FFu, kDrawOpaque);
  window->InvalidateAll();
  window->FlushDirtyRects();
  std::unique_ptr<VMovieOutput> output = CreateSdlMovieOutput(window);
  std::vector<uint32_t> picture(4 * 2, 0xFF00FF00u);
  output->ShowFrame(reinterpret_cast<const uint8_t*>(picture.data()), 4, 2, Rect{10, 20, 14, 22});
  EXPECT_EQ(ShownPixel(window, 10, 20), 0x00FF00u);
  EXPECT_EQ(ShownPixel(window, 13, 21), 0x00FF00u);
  EXPECT_EQ(ShownPixel(window, 14, 21), 0u);
  EXPECT_EQ(ShownPixel(window, 500, 500), 0u);
}

TEST_F(SdlWindowTest, ToggleStoresTheChoiceAndScalesToTheDesktop) {
  IniFile* settings = static_cast<IniFile*>(pApp->poIniFile);
  ASSERT_TRUE(window->CanToggleFullScreen());
  window->ToggleFullScreen();
  Pump();
  EXPECT_TRUE(window->IsFullScreen());
  // The default passed is the opposite of the expected value, here and below, so a setting that
  // was not stored fails the check.
  EXPECT_TRUE(settings->GetBool("FullScreen", false));
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(window->GetClientWidth(), desktop.w);
  window->ToggleFullScreen();
  Pump();
  EXPECT_FALSE(window->IsFullScreen());
  EXPECT_FALSE(settings->GetBool("FullScreen", true));
}

TEST_F(SdlWindowTest, FrameBufferAsHighAsTheDesktopIsForcedFullScreen) {
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  Window tall;
  tall.SetEvents(&events);
  // As high as the desktop and 4:3 in shape: on a desktop 768 high this is 1024 by 768.
  ASSERT_TRUE(tall.Create(desktop.h * 4 / 3, desktop.h));
  EXPECT_TRUE(tall.IsFullScreen());
  EXPECT_FALSE(tall.CanToggleFullScreen());
  events.calls.clear();
  SDL_Event e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  // Given to this window directly, because Key addresses the fixture's window. Alt+enter must do
  // nothing where toggling is not possible.
  tall.HandleEvent(e);
  EXPECT_TRUE(events.calls.empty());
}

// The title is Windows-1252, as every text of the program; the desktop reads UTF-8, so an en dash
// or an accented game name must arrive converted or the window manager drops the title.
TEST_F(SdlWindowTest, TitleReachesTheDesktopAsUtf8) {
  // The literal is split because a hex escape takes all hex digits that follow; joined, the "e" of
  // "e's" would become part of \xE9.
  window->SetTitle(
      "Vararu \x96 Ren\xE9"
      "e's Anagrams");
  EXPECT_STREQ(SDL_GetWindowTitle(window->GetSdlWindow()),
               "Vararu \xE2\x80\x93 Ren\xC3\xA9"
               "e's Anagrams");
  // A title set before the window exists has to be kept and applied, converted, when Create makes
  // it.
  Window later;
  later.SetTitle("Vararu \x96 Zo\xEB");
  ASSERT_TRUE(later.Create(320, 240));
  EXPECT_STREQ(SDL_GetWindowTitle(later.GetSdlWindow()), "Vararu \xE2\x80\x93 Zo\xC3\xAB");
}

namespace {

struct Place {
  int x, y, width, height;
  // Compares all four fields; settle relies on it to know when the geometry has arrived.
  bool operator==(const Place&) const = default;
};

std::string Describe(const Place& place) {
  return std::to_string(place.width) + "x" + std::to_string(place.height) + " at " +
         std::to_string(place.x) + "," + std::to_string(place.y);
}

// Opens the window on the private server with the given full-screen setting, then toggles full
// screen twice; after each step the server's geometry, the frame buffer's place in the client and
// a pointer position must be the full screen's or the window's. Answers what went wrong, one line
// each.
std::string ToggleOnAServerWithoutWindowManager(const std::string& display, const char* start) {
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  ::setenv("DISPLAY", display.c_str(), 1);
  testsupport::WriteProgramFile("Vararu.ini", std::string("[Settings]\nFullScreen=") + start);
  // Starts SDL, which picks its video driver and display from the environment, so both variables
  // have to be set before this line.
  Application application;
  pApp = &application;
  IniFile settings((testsupport::ProgramFolder() + "Vararu.ini").c_str(), "Settings");
  pApp->poIniFile = &settings;
  RecordingEvents events;
  std::string problems;
  Window window;
  window.SetEvents(&events);
  if (!window.Create(800, 600)) return "the window was not made\n";
  // The X server applies changes some time after the request, so the geometry is asked for up to
  // 300 times, 10 ms apart, about three seconds in all. A mismatch is noted and the check goes on,
  // so one run reports all problems.
  auto settle = [&](const Place& wanted) {
    Place seen{};
    for (int i = 0; i < 300 && !(seen == wanted); ++i) {
      application.ProcessMessages();
      SDL_Delay(10);
      x11test::ServerGeometry(window.GetSdlWindow(), &seen.x, &seen.y, &seen.width, &seen.height);
    }
    if (!(seen == wanted))
      problems += "window " + Describe(seen) + ", not " + Describe(wanted) + "\n";
  };
  auto expectPointer = [&](int32_t x, int32_t y) {
    // Overwrites its arguments in place. Full screen has scale 1024 / 800 = 1.28, so the corner
    // 1023,767 becomes 799.2,599.2 and thus 799,599; in the window 799,599 stays as it is.
    window.ClientToView(&x, &y);
    if (x != 799 || y != 599)
      problems += "the corner maps to " + std::to_string(x) + "," + std::to_string(y) + "\n";
  };
  // Each round checks the present state and then toggles, so a windowed start is checked as
  // window, full screen, window, and a full-screen start the other way round.
  for (int step = 0; step < 3; ++step) {
    const bool full = window.IsFullScreen();
    // The window is expected centred on the 1024x768 display: (1024 - 800) / 2 = 112 and (768 -
    // 600) / 2 = 84.
    settle(full ? Place{0, 0, 1024, 768} : Place{112, 84, 800, 600});
    const Rect picture = full ? Rect{0, 0, 1024, 768} : Rect{0, 0, 800, 600};
    if (!(window.GetScreenRect() == picture)) problems += "the picture is not where it belongs\n";
    expectPointer(picture.right - 1, picture.bottom - 1);
    window.ToggleFullScreen();
  }
  // The host window goes while pApp and the settings are still in place; the Window object itself
  // is destroyed only on return, after both pointers are cleared.
  window.DestroyHostWindow();
  pApp->poIniFile = nullptr;
  pApp = nullptr;
  return problems;
}

// Runs the check in a child process, whose X11 libraries stay out of this process, and answers
// what it reported (empty when all was well).
std::string InChild(const std::function<std::string()>& check) {
  int report[2];
  if (::pipe(report) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    // From here the child leaves through _exit, so it neither returns into the test runner nor
    // runs the exit handlers and buffered output it inherited from the parent.
    std::string problems = check();
    if (::write(report[1], problems.data(), problems.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(report[1]);
  std::string problems;
  char chunk[256];
  // Ends when the child has closed its end of the pipe, which is why the parent closes its own
  // copy of the writing end first. Reading comes before waitpid, so a report larger than the pipe
  // can hold does not block both processes.
  for (ssize_t got; (got = ::read(report[0], chunk, sizeof chunk)) > 0;)
    problems.append(chunk, size_t(got));
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that crashes may have reported nothing, and its empty report would pass for success
  // without this line.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problems += "the child did not end well\n";
  return problems;
}

// On an X server with no window manager SDL's full-screen request goes unheard: the window must
// still cover the display and come back to its place and size, and the pointer keep reaching the
// frame buffer's points (or the menus stop answering). Both starts: windowed, and full screen from
// the setting.
TEST(SdlOnAnXServerTest, FullScreenWithoutAWindowManagerCoversTheDisplayAndComesBack) {
  // The display size must agree with the 1024x768 that ToggleOnAServerWithoutWindowManager
  // expects.
  x11test::PrivateXServer server(1024, 768);
  if (!server.Started()) GTEST_SKIP() << "no Xvfb to run an X server without a window manager";
  for (const char* start : {"0", "1"}) {
    EXPECT_EQ(InChild([&] { return ToggleOnAServerWithoutWindowManager(server.Display(), start); }),
              "")
        << "FullScreen=" << start;
  }
}

// What the desktop shows of the window. The title that window managers show is the window's UTF-8
// name on the server; the program's Windows-1252 title must reach it whole, en dash and accents
// included. The icon is its _NET_WM_ICON, whether it was given before the window was made or to
// the window already there.
TEST(SdlOnAnXServerTest, TheServerHasTheTitleInUtf8AndTheIcon) {
  x11test::PrivateXServer server(640, 480);
  if (!server.Started()) GTEST_SKIP() << "no Xvfb to run an X server";
  EXPECT_EQ(InChild([&]() -> std::string {
              ::setenv("SDL_VIDEODRIVER", "x11", 1);
              ::setenv("DISPLAY", server.Display().c_str(), 1);
              Application application;
              Window window;
              // Large enough for the bigger icon; the first one, 24x16, uses just 24 * 16 * 4 =
              // 1536 of the 4096 bytes.
              std::vector<uint8_t> icon(size_t(32) * 32 * 4, 0xC0);
              window.SetIcon(icon.data(), 24, 16);
              if (!window.Create(320, 240)) return "the window was not made";
              window.SetTitle(
                  "Vararu \x96 Ren\xE9"
                  "e's Anagrams");
              std::string seen;
              // The first round reads back the icon given before Create and then sets the 32x32
              // one, which the second round reads, so the text starts with "24x16 32x32 ".
              for (int step = 0; step < 2; ++step) {
                application.ProcessMessages();
                int width = 0, height = 0;
                x11test::ServerIconSize(window.GetSdlWindow(), &width, &height);
                seen += std::to_string(width) + "x" + std::to_string(height) + " ";
                window.SetIcon(icon.data(), 32, 32);
              }
              return seen + x11test::ServerTitle(window.GetSdlWindow());
            }),
            "24x16 32x32 Vararu \xE2\x80\x93 Ren\xC3\xA9"
            "e's Anagrams");
}

}  // namespace
