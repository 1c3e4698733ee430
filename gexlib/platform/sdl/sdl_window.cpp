/*
 * Runs a game window on SDL, windowed or full screen, and turns SDL events into calls on a
 * WindowEvents receiver. Creating the host window also creates its presenter; UpdateLayout then
 * works out where the frame buffer appears in the client area, and both drawing and mouse
 * coordinates depend on that result. HandleEvent is the entry for input and window changes, and
 * drops input while the game is inactive unless passInactiveMouseMoves_ is set. The gain and loss
 * of focus pass through Activate, which also controls sound, dimming and the return to full
 * screen. The free functions at the end answer keyboard and pointer questions, some of them
 * relative to the main window.
 */
#include "gexlib/platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/sdl/sdl_presenter.h"
#include "gexlib/platform/sdl/sdl_window_manager.h"

// Not an owner: Create sets it for a window with mainWindow_ set, and that window's destructor
// clears it.
Window* Window::main_ = nullptr;

namespace {

VIniFile* Settings() {
  return pApp ? pApp->poIniFile : nullptr;
}

// Falls back to the default when there is no application or no ini file yet.
bool ReadSetting(const char* key, bool defaultValue) {
  VIniFile* ini = Settings();
  return ini ? ini->GetBool(key, defaultValue) : defaultValue;
}

// A press this soon after the focus came is the click that brought it (the window manager hands
// the focus over and replays that press at once); a later one is a click of its own.
constexpr uint32_t kActivatingClickMs = 250;

// Asks about the first display only; on failure the outputs are left untouched.
bool DesktopSize(int* width, int* height) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  *width = mode.w;
  *height = mode.h;
  return true;
}

}  // namespace

// Maps an SDL key code to a virtual key code, or 0 for a key without one, which the event handlers
// drop. Ranges go by offset: SDLK_c is two past SDLK_a and so gives 'C'. The result names the key,
// not the typed character, so Shift makes no difference here.
int32_t SdlKeyToVirtualKey(int32_t key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + (key - SDLK_F1);
  // SDL numbers the keypad 1 to 9 in a row with 0 after the 9, so keypad 0 needs its own case
  // below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kVkNumpad0 + 1 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_BACKSPACE:
      return kVkBack;
    case SDLK_TAB:
      return kVkTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kVkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return kVkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return kVkControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return kVkMenu;
    case SDLK_PAUSE:
      return kVkPause;
    case SDLK_CAPSLOCK:
      return kVkCapital;
    case SDLK_ESCAPE:
      return kVkEscape;
    case SDLK_SPACE:
      return kVkSpace;
    case SDLK_PAGEUP:
      return kVkPrior;
    case SDLK_PAGEDOWN:
      return kVkNext;
    case SDLK_END:
      return kVkEnd;
    case SDLK_HOME:
      return kVkHome;
    case SDLK_LEFT:
      return kVkLeft;
    case SDLK_UP:
      return kVkUp;
    case SDLK_RIGHT:
      return kVkRight;
    case SDLK_DOWN:
      return kVkDown;
    case SDLK_INSERT:
      return kVkInsert;
    case SDLK_DELETE:
      return kVkDelete;
    case SDLK_KP_0:
      return kVkNumpad0;
    case SDLK_KP_MULTIPLY:
      return kVkMultiply;
    case SDLK_KP_PLUS:
      return kVkAdd;
    case SDLK_KP_MINUS:
      return kVkSubtract;
    case SDLK_KP_PERIOD:
      return kVkDecimal;
    case SDLK_KP_DIVIDE:
      return kVkDivide;
    case SDLK_SEMICOLON:
      return 186;
    case SDLK_EQUALS:
      return 187;
    case SDLK_COMMA:
      return 188;
    case SDLK_MINUS:
      return 189;
    case SDLK_PERIOD:
      return 190;
    case SDLK_SLASH:
      return 191;
    case SDLK_BACKQUOTE:
      return 192;
    case SDLK_LEFTBRACKET:
      return 219;
    case SDLK_BACKSLASH:
      return 220;
    case SDLK_RIGHTBRACKET:
      return 221;
    case SDLK_QUOTE:
      return 222;
    default:
      return 0;
  }
}

Window::Window() {
  title_ = "Vararu";
}

Window::~Window() {
  DestroyHostWindow();
  if (main_ == this) main_ = nullptr;
}

// Returns false only when no host window could be made. The stored setting is read first, so that
// a frame at least as tall as the desktop overrides it: 600 rows on a 600-row desktop leave no
// room for a title bar and force full screen. windowedOnly_ still wins over both.
bool Window::Create(int32_t width, int32_t height) {
  VWindow::Create(width, height);
  gFullScreen = ReadSetting("FullScreen", gFullScreen);
  int desktopWidth = 0, desktopHeight = 0;
  if (DesktopSize(&desktopWidth, &desktopHeight) && height >= desktopHeight) {
    forcedFullScreen_ = true;
    gFullScreen = true;
  }
  if (mainWindow_) main_ = this;
  if (gFullScreen && !windowedOnly_)
    CreateFullScreen();
  else
    CreateWindowed(true);
  if (!window_) return false;
  EraseRect(viewRect_);
  return true;
}

// Replaces any existing host window. The new one starts hidden, and the callers show it and then
// lay it out. On failure window_ stays null, which the other methods check for.
bool Window::CreateHostWindow(bool fullScreen) {
  DestroyHostWindow();
  uint32_t flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(Windows1252ToUtf8(title_).c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, GetWidth(), GetHeight(), flags);
  if (!window_) {
    DebugPrint("SDL_CreateWindow failed: %s\n", SDL_GetError());
    return false;
  }
  // Keeps the user from shrinking the client area below the frame buffer's own size.
  SDL_SetWindowMinimumSize(window_, GetWidth(), GetHeight());
  ApplyIcon();
  presenter_ = std::make_unique<SurfacePresenter>(window_);
  fullScreen_ = fullScreen;
  // Without a window manager to carry out the full-screen request, the window is taken back to a
  // normal one and stretched over the display by hand.
  if (fullScreen && !HasWindowManager(window_)) {
    SDL_SetWindowFullscreen(window_, 0);
    CoverDisplay(true);
  }
  return true;
}

// Stands in for full screen where there is no window manager: a borderless window over the whole
// display, or back to a normal centred one. coveringDisplay_ records which way LeaveFullScreen has
// to undo it.
void Window::CoverDisplay(bool cover) {
  if (cover) {
    SDL_Rect bounds;
    // SDL answers a negative index on failure; the first display is used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    // Size before position, because SDL centres the window by the size it has at that moment.
    SDL_SetWindowSize(window_, GetWidth(), GetHeight());
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  coveringDisplay_ = cover;
}

// With storeSetting false the stored choice is left alone and reenterFullScreen_ is set, so the
// next gain of focus goes back to full screen.
void Window::CreateWindowed(bool storeSetting) {
  if (!CreateHostWindow(false)) return;
  Show();
  UpdateLayout();
  if (storeSetting) StoreSetting("FullScreen", false);
  reenterFullScreen_ = !storeSetting;
}

// Falls back to a window when the full-screen one cannot be made, and stores that result, so the
// next start reads windowed as well.
void Window::CreateFullScreen() {
  if (CreateHostWindow(true)) {
    Show();
    UpdateLayout();
    gFullScreen = true;
    gAppActive = true;
    StoreSetting("FullScreen", gFullScreen);
    return;
  }
  gFullScreen = false;
  CreateWindowed(true);
  StoreSetting("FullScreen", gFullScreen);
}

void Window::DestroyHostWindow() {
  // The presenter works on the window's surface, so it has to go before the window does.
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  fullScreen_ = false;
  coveringDisplay_ = false;
}

// Switches the existing window over instead of making a new one. When SDL refuses, the flags and
// the stored setting stay as they were.
void Window::EnterFullScreen() {
  if (windowedOnly_ || fullScreen_ || !window_) return;
  if (!HasWindowManager(window_)) {
    CoverDisplay(true);
  } else if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    DebugPrint("Full screen refused: %s\n", SDL_GetError());
    return;
  }
  fullScreen_ = true;
  gFullScreen = true;
  gAppActive = true;
  StoreSetting("FullScreen", true);
  UpdateLayout();
}

// storeSetting true is a lasting choice by the user. With false, gFullScreen and the ini file keep
// saying full screen, and Activate returns to it when the focus comes back.
void Window::LeaveFullScreen(bool storeSetting) {
  if (!fullScreen_ || !window_) return;
  if (coveringDisplay_)
    CoverDisplay(false);
  else
    SDL_SetWindowFullscreen(window_, 0);
  fullScreen_ = false;
  if (storeSetting) {
    gFullScreen = false;
    StoreSetting("FullScreen", false);
  }
  reenterFullScreen_ = !storeSetting;
  UpdateLayout();
}

void Window::ToggleFullScreen() {
  if (!CanToggleFullScreen()) {
    // Where the mode cannot be switched, the same command minimises the window instead.
    if (window_) SDL_MinimizeWindow(window_);
    return;
  }
  if (fullScreen_)
    LeaveFullScreen(true);
  else
    EnterFullScreen();
}

// A minimised window is restored first. The stored maximised state applies to the main window
// only, and not in full screen.
void Window::Show() {
  if (window_) {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    bool maximise = mainWindow_ && ReadSetting("MaximizeWindow", false);
    SDL_ShowWindow(window_);
    if (maximise && !fullScreen_) SDL_MaximizeWindow(window_);
    SDL_RaiseWindow(window_);
  }
  VWindow::Show();
}

void Window::Hide() {
  if (window_) SDL_HideWindow(window_);
  VWindow::Hide();
}

void Window::SetTitle(const char* text) {
  // The text is kept in title_ so that a host window created later gets it too.
  if (!text || title_ == text) return;
  title_ = text;
  if (window_) SDL_SetWindowTitle(window_, Windows1252ToUtf8(title_).c_str());
}

// Takes a copy of the pixels, 4 bytes each (32 by 32 makes 4096 bytes), because the icon is
// applied again to every new host window.
void Window::SetIcon(const uint8_t* rgba, int32_t width, int32_t height) {
  if (!rgba || width <= 0 || height <= 0) return;
  icon_.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
  iconWidth_ = width;
  iconHeight_ = height;
  ApplyIcon();
}

void Window::ApplyIcon() {
  if (!window_ || icon_.empty()) return;
  // The surface only borrows icon_'s memory. SDL_SetWindowIcon makes its own copy, so the surface
  // can be freed right after it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon_.data(), iconWidth_, iconHeight_, 32, iconWidth_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    DebugPrint("The window icon was not made: %s\n", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Shift+Alt gives 5.
int32_t Window::GetModifierKeys() {
  SDL_Keymod mod = SDL_GetModState();
  return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
}

uint32_t Window::GetDoubleClickTime() {
  return GetDoubleClickInterval();
}

void Window::SetPointerShown(bool shown) {
  if (shown != IsPointerShown()) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  VWindow::SetPointerShown(shown);
}

// The reverse of ClientToView. With an 800 by 600 frame shown at 240 to 1680 across, view x 400
// goes to 240 + 400 * 1440 / 800 = 960. Returns false where the pointer cannot be moved.
bool Window::MovePointer(int32_t viewX, int32_t viewY) {
  // Wayland does not let a program move the pointer, and the call does nothing there.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!window_ || (driver && std::strcmp(driver, "wayland") == 0)) return false;
  const int64_t width = std::max(GetWidth(), 1), height = std::max(GetHeight(), 1);
  const int x = int(screenRect_.left + int64_t(viewX) * screenRect_.Width() / width);
  const int y = int(screenRect_.top + int64_t(viewY) * screenRect_.Height() / height);
  SDL_WarpMouseInWindow(window_, x, y);
  return true;
}

bool Window::IsForeground() {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// SDL reports the position of the client area, not of the border, so subtracting it gives client
// coordinates directly. They are not scaled to the frame buffer.
bool Window::GetCursorPosition(int32_t* screenX, int32_t* screenY, int32_t* clientX,
                               int32_t* clientY) {
  if (!window_) return false;
  int x = 0, y = 0, left = 0, top = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowPosition(window_, &left, &top);
  *screenX = x;
  *screenY = y;
  *clientX = x - left;
  *clientY = y - top;
  return true;
}

int32_t Window::GetOuterWidth() {
  return GetWidth();
}

int32_t Window::GetOuterHeight() {
  return GetHeight();
}

uint32_t Window::GetWindowId() const {
  // SDL never gives a window the ID 0, so 0 means there is none.
  return window_ ? SDL_GetWindowID(window_) : 0;
}

// Recomputes the rectangles from the window's present position and size, then repaints. viewRect_
// is the frame centred at its own size and screenRect_ is where it is really shown. An 800 by 600
// frame in a 1920 by 1080 client area gives viewRect_ 560,240 to 1360,840 and screenRect_ 240,0 to
// 1680,1080.
void Window::UpdateLayout() {
  if (!window_) return;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  windowRect_ = {x, y, x + width, y + height};
  clientRect_ = {0, 0, width, height};
  int32_t viewWidth = GetWidth(), viewHeight = GetHeight();
  viewRect_ = {std::max(0, (width - viewWidth) / 2), std::max(0, (height - viewHeight) / 2), 0, 0};
  viewRect_.right = viewRect_.left + viewWidth;
  viewRect_.bottom = viewRect_.top + viewHeight;
  // The largest size of the frame buffer's shape that fits the client area.
  int64_t scaledWidth = width, scaledHeight = int64_t(width) * viewHeight / std::max(viewWidth, 1);
  // Fitting the width made it too tall, so the height decides: 1920 wide would need 1440 rows, and
  // 1080 rows give a width of 1440.
  if (scaledHeight > height) {
    scaledHeight = height;
    scaledWidth = int64_t(height) * viewWidth / std::max(viewHeight, 1);
  }
  // The frame is never shrunk. In a 700 by 500 client area an 800 by 600 frame keeps its size,
  // starts at 0,0 and is cut off at the right and bottom.
  if (width <= viewWidth || height <= viewHeight) {
    scaledWidth = viewWidth;
    scaledHeight = viewHeight;
  }
  screenRect_.left = std::max<int32_t>(0, (width - int32_t(scaledWidth)) / 2);
  screenRect_.top = std::max<int32_t>(0, (height - int32_t(scaledHeight)) / 2);
  screenRect_.right = screenRect_.left + int32_t(scaledWidth);
  screenRect_.bottom = screenRect_.top + int32_t(scaledHeight);
  // The presenter needs the new layout before Render draws with it.
  if (presenter_) presenter_->SetLayout(viewWidth, viewHeight, screenRect_);
  InvalidateAll();
  Render();
}

// Turns a client-area point into frame buffer coordinates, in place. With the frame shown at 240
// to 1680 across and 800 wide, client x 960 gives (960 - 240) * 800 / 1440 = 400, and x 239, just
// in the black bar, gives -1 where plain division would give 0. Points outside the picture are not
// clamped.
void Window::ClientToView(int32_t* x, int32_t* y) const {
  int32_t screenWidth = std::max(screenRect_.Width(), 1);
  int32_t screenHeight = std::max(screenRect_.Height(), 1);
  int64_t dx = *x - screenRect_.left, dy = *y - screenRect_.top;
  // Floor division, so that points left of or above the picture stay negative.
  auto scale = [](int64_t v, int64_t to, int64_t from) {
    int64_t p = v * to;
    return int32_t(p >= 0 ? p / from : -((-p + from - 1) / from));
  };
  *x = scale(dx, GetWidth(), screenWidth);
  *y = scale(dy, GetHeight(), screenHeight);
}

// Ignores the rectangle and repaints the whole client area, and only while presenting_ is set.
void Window::EraseRect(const Rect&) {
  if (presenting_) Render();
}

// The rectangle is in frame buffer coordinates; the presenter does the scaling.
void Window::PresentRect(const Rect& rect) {
  if (presenter_ && frameBuffer) presenter_->Present(*frameBuffer, rect);
}

// The whole client area: after a new layout the surface is a new one with nothing in it.
void Window::Render() {
  if (presenter_) presenter_->PresentAll(frameBuffer);
}

void Window::StoreSetting(const char* key, bool value) {
  if (VIniFile* ini = Settings()) ini->SetBool(key, value);
}

void Window::HandleEvent(const SDL_Event& event) {
  WindowEvents* events = events_;
  // While another window has the focus the game stands still: what is typed or clicked meanwhile
  // is dropped rather than kept for later, when it would act on a screen the player no longer
  // sees as it was.
  const bool inactive = !gAppActive && !passInactiveMouseMoves_;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_KEYDOWN:
      if (!inactive) HandleKeyDown(event);
      break;
    case SDL_KEYUP:
      // A key without a virtual code gives 0 and posts nothing.
      if (int32_t key = SdlKeyToVirtualKey(event.key.keysym.sym); key && events && !inactive)
        events->PostKeyEvent(key, false, true);
      break;
    case SDL_TEXTINPUT:
      if (events && !inactive) {
        // One event per converted character. The cast keeps codes above 127 positive: 0xE9 arrives
        // as 233, not as -23 where char is signed.
        for (char c : TypedTextToWindows1252(event.text.text))
          events->PostKeyEvent(static_cast<uint8_t>(c), false, false);
      }
      break;
    case SDL_MOUSEMOTION: {
      // handlingMove_ drops moves and wheel turns that arrive while a move is still being handled,
      // should the receiver process events itself.
      if (handlingMove_ || inactive || !events) break;
      int32_t x = event.motion.x, y = event.motion.y;
      ClientToView(&x, &y);
      handlingMove_ = true;
      events->PostMouseMoveEvent(x, y);
      handlingMove_ = false;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event);
      break;
    case SDL_MOUSEWHEEL: {
      if (handlingMove_ || inactive || !events) break;
      int32_t x = 0, y = 0;
      // The position comes from SDL's mouse state, already relative to the focused window's client
      // area, and is then scaled like any other pointer position.
      SDL_GetMouseState(&x, &y);
      ClientToView(&x, &y);
      int32_t notches = event.wheel.y;
      // A flipped wheel reports the opposite sign, so it is turned back before posting. One notch
      // counts 120, so three notches post 360.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0) events->PostWheelEvent(x, y, notches * 120);
      break;
    }
    default:
      break;
  }
}

// Passes left and right button events on in balanced pairs: a release is posted only after a
// posted press. The click that merely activates the window is swallowed, press and release both.
// Other buttons are ignored.
void Window::HandleButton(const SDL_Event& event) {
  WindowEvents* events = events_;
  bool right = event.button.button == SDL_BUTTON_RIGHT;
  if (!right && event.button.button != SDL_BUTTON_LEFT) return;
  bool down = event.type == SDL_MOUSEBUTTONDOWN;
  bool& held = right ? rightDown_ : leftDown_;
  bool& swallowingRelease = swallowingRelease_[right ? 1 : 0];
  int32_t x = event.button.x, y = event.button.y;
  ClientToView(&x, &y);
  if (down) {
    // With the focus gained at 1000 ms, a press at 1200 is swallowed and one at 1300 counts. The
    // unsigned subtraction stays right when the millisecond counter wraps around.
    const bool activating =
        swallowNextClick_ && event.button.timestamp - focusGainedAt_ <= kActivatingClickMs;
    // Cleared by the first press either way, so a second quick click is never swallowed.
    swallowNextClick_ = false;
    if (activating) {
      swallowingRelease = true;
      // The click itself is dropped, but the game still learns where the pointer is.
      if (events) events->PostMouseMoveEvent(x, y);
      return;
    }
    // A press the game cannot see happen (it stands still) is no press of the game's.
    if (!gAppActive && !passInactiveMouseMoves_) return;
  } else {
    if (swallowingRelease) {
      swallowingRelease = false;
      return;
    }
    // Only a press the game was given has a release for it.
    if (!held) return;
  }
  // Updated before the capture call, which reads both flags: letting go of one button while the
  // other is held keeps the capture.
  held = down;
  // The pointer stays ours while either button is held, as with a captured mouse.
  SDL_CaptureMouse(leftDown_ || rightDown_ ? SDL_TRUE : SDL_FALSE);
  if (events) events->PostMouseButtonEvent(x, y, right, down);
}

// Posts the key itself and, for keys that produce no text input, the character as well. Printable
// characters are left to SDL_TEXTINPUT; posting them here too would double them.
void Window::HandleKeyDown(const SDL_Event& event) {
  WindowEvents* events = events_;
  int32_t key = SdlKeyToVirtualKey(event.key.keysym.sym);
  if (!events || key == 0) return;
  uint16_t mod = event.key.keysym.mod;
  if (key == kVkReturn && (mod & KMOD_ALT)) {
    // Repeats are ignored so that holding Alt+Enter does not flip the mode back and forth. The key
    // press is used up even when no switch is allowed.
    if (!event.key.repeat && events->CanToggleFullScreen() && CanToggleFullScreen())
      events->PostMenuCommand(-100);
    return;
  }
  bool special = (key >= kVkPrior && key <= kVkDown) || key == kVkDelete;
  // Navigation keys and Delete are posted twice, first with the second argument false and then,
  // like other keys, with it true.
  if (special) events->PostSpecialKeyEvent(key, false, false);
  events->PostSpecialKeyEvent(key, true, false);
  // The characters that text input does not deliver: control keys and Ctrl+letter.
  if (key == kVkBack)
    events->PostSpecialKeyEvent(kVkBack, false, false);
  else if (key == kVkReturn || key == kVkTab || key == kVkEscape)
    events->PostKeyEvent(key, false, false);
  else if ((mod & KMOD_CTRL) && key >= 'A' && key <= 'Z')
    events->PostKeyEvent(key - 'A' + 1, false, false);
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  WindowEvents* events = events_;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      // Only asks for the end of the program; the window stays until it is destroyed elsewhere.
      if (events) events->RequestQuit();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      FlushAndPresentAll();
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A mere move needs this too, since windowRect_ holds the position on the desktop.
      UpdateLayout();
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      // Full-screen changes can raise the same events and must not overwrite the user's choice for
      // the windowed state.
      if (shown_ && mainWindow_ && !fullScreen_)
        StoreSetting("MaximizeWindow", event.window.event == SDL_WINDOWEVENT_MAXIMIZED);
      UpdateLayout();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Activate(true, event.window.timestamp);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Activate(false, event.window.timestamp);
      break;
    default:
      break;
  }
}

// Handles the gain or loss of focus. swallowNextClick_ has to be worked out from the old
// gAppActive, so it comes before EnterFullScreen and the assignment below, which both set
// gAppActive to true.
void Window::Activate(bool active, uint32_t timestamp) {
  WindowEvents* events = events_;
  if (active) {
    // Whether a click brought the focus shows only by a press that follows at once.
    swallowNextClick_ = !gAppActive && !passInactiveMouseMoves_;
    focusGainedAt_ = timestamp;
    if (reenterFullScreen_) {
      // Cleared before the attempt, so a refused full screen is not tried again at every gain of
      // focus.
      reenterFullScreen_ = false;
      EnterFullScreen();
    }
    gAppActive = true;
    if (events) events->SoundActivate(true);
    // The dimming is switched before the repaint, here and on losing focus, because it affects
    // only what is presented afterwards.
    if (presenter_) presenter_->SetDimmed(false);
    InvalidateAll();
    FlushDirtyRects();
    return;
  }
  gAppActive = false;
  swallowNextClick_ = false;
  if (events) events->SoundActivate(false);
  if (presenter_) presenter_->SetDimmed(true);
  Render();
}

// Goes through the physical keys, since several can share one virtual key: either Shift answers
// for kVkShift. The state is as of the last events SDL gathered.
bool IsKeyDown(int32_t virtualKey) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode)
    if (state[scancode] &&
        SdlKeyToVirtualKey(SDL_GetKeyFromScancode(SDL_Scancode(scancode))) == virtualKey)
      return true;
  return false;
}

bool IsControlKeyDown() {
  return (SDL_GetModState() & KMOD_CTRL) != 0;
}
bool IsShiftKeyDown() {
  return (SDL_GetModState() & KMOD_SHIFT) != 0;
}
bool IsAltKeyDown() {
  return (SDL_GetModState() & KMOD_ALT) != 0;
}
bool IsEscapeKeyDown() {
  return IsKeyDown(kVkEscape);
}
// SDL does not report the desktop's double-click time; this is the common default.
uint32_t GetDoubleClickInterval() {
  return 500;
}

// Speaks for the main window only; false while there is none.
bool IsAppInForeground() {
  Window* main = Window::Main();
  return main && main->GetSdlWindow() &&
         (SDL_GetWindowFlags(main->GetSdlWindow()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void ShowMouseCursor() {
  SDL_ShowCursor(SDL_ENABLE);
}
void HideMouseCursor() {
  SDL_ShowCursor(SDL_DISABLE);
}

// Adds the client area's place on the desktop: with the window at 100,50 the point 10,20 becomes
// 110,70. Without a main window the point stays unchanged.
void ClientToScreenPoint(int32_t* x, int32_t* y) {
  Window* main = Window::Main();
  if (!main || !main->GetSdlWindow()) return;
  int left = 0, top = 0;
  SDL_GetWindowPosition(main->GetSdlWindow(), &left, &top);
  *x += left;
  *y += top;
}

void ScreenToClientPoint(int32_t* x, int32_t* y) {
  Window* main = Window::Main();
  if (!main || !main->GetSdlWindow()) return;
  int left = 0, top = 0;
  SDL_GetWindowPosition(main->GetSdlWindow(), &left, &top);
  *x -= left;
  *y -= top;
}

void GetMouseScreenPosition(int32_t* x, int32_t* y) {
  int gx = 0, gy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  *x = gx;
  *y = gy;
}

// Takes desktop coordinates as they are, unlike MovePointer, which scales from the frame buffer.
void SetMouseScreenPosition(int32_t x, int32_t y) {
  SDL_WarpMouseGlobal(x, y);
}

// Posts a move for where the pointer is now, without waiting for a real one. The steps go from
// desktop to client area to frame buffer; ClientToView expects client coordinates, so the order
// matters.
void PostMouseMoveAtCursor() {
  Window* main = Window::Main();
  if (!main || !main->GetEvents()) return;
  int32_t x = 0, y = 0;
  GetMouseScreenPosition(&x, &y);
  ScreenToClientPoint(&x, &y);
  main->ClientToView(&x, &y);
  main->GetEvents()->PostMouseMoveEvent(x, y);
}
