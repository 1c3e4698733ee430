// The program window over SDL, scaled in full screen, and the keyboard and pointer helpers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gexlib/platform/window.h"

struct SDL_Window;
union SDL_Event;
class SurfacePresenter;

// The program window over SDL: a window whose own surface shows the frame buffer (no renderer, so
// no graphics driver is loaded for a picture already drawn in memory). Presenting a rect copies
// that part into the surface and shows it.
//
// Full screen is a desktop-sized window rather than a display-mode change: the window manager's
// full-screen state, or without a window manager the borderless window covering the display;
// whenever the client area is larger than the frame buffer (full screen or maximised) the presenter
// scales the frame buffer to the largest size that keeps its shape, with black bars, and pointer
// positions are mapped back.
class Window : public VWindow {
 public:
  Window();
  ~Window() override;

  bool Create(int32_t width, int32_t height) override;
  void Show() override;
  void Hide() override;
  void EraseRect(const Rect& rect) override;
  void PresentRect(const Rect& rect) override;
  void SetTitle(const char* text) override;
  void SetIcon(const uint8_t* rgba, int32_t width, int32_t height) override;
  void EnterFullScreen() override;
  void LeaveFullScreen(bool storeSetting) override;
  void ToggleFullScreen() override;
  bool CanToggleFullScreen() override { return !forcedFullScreen_ && !windowedOnly_; }
  bool IsFullScreen() override { return fullScreen_; }
  void DestroyHostWindow() override;
  int32_t GetModifierKeys() override;
  uint32_t GetDoubleClickTime() override;
  void SetPointerShown(bool shown) override;
  bool MovePointer(int32_t viewX, int32_t viewY) override;
  bool IsForeground() override;
  bool GetCursorPosition(int32_t* screenX, int32_t* screenY, int32_t* clientX,
                         int32_t* clientY) override;
  int32_t GetOuterWidth() override;
  int32_t GetOuterHeight() override;
  // Re-reads the client size and places the view: centred at its own size when it fits exactly,
  // else scaled to the largest size that keeps its shape.
  virtual void UpdateLayout();

  // The window procedure: one SDL event.
  void HandleEvent(const SDL_Event& event);

  // Where the frame buffer appears in the client area (scaled when the client is larger).
  const Rect& GetScreenRect() const { return screenRect_; }
  // Client coordinates to frame-buffer coordinates.
  void ClientToView(int32_t* x, int32_t* y) const;
  uint32_t GetWindowId() const;
  SDL_Window* GetSdlWindow() const { return window_; }
  // The icon given to every host window: red, green, blue, alpha bytes; empty without one.
  const std::vector<uint8_t>& GetIcon() const { return icon_; }
  int32_t GetIconWidth() const { return iconWidth_; }
  int32_t GetIconHeight() const { return iconHeight_; }
  // What puts pictures into the window; null while there is no host window.
  SurfacePresenter* GetPresenter() const { return presenter_.get(); }

  // The main window, or null.
  static Window* Main() { return main_; }

 private:
  bool CreateHostWindow(bool fullScreen);
  // Full screen without a window manager: the borderless window itself covers its display; false
  // gives it back its border, its size and a centred place.
  void CoverDisplay(bool cover);
  void CreateWindowed(bool storeSetting);
  void CreateFullScreen();
  void Render();
  void ApplyIcon();
  void StoreSetting(const char* key, bool value);
  void HandleKeyDown(const SDL_Event& event);
  void HandleButton(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  // Focus changes: the game pauses, dimmed, while another window has the focus.
  void Activate(bool active, uint32_t timestamp);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SurfacePresenter> presenter_;
  Rect screenRect_;
  bool mainWindow_ = true;
  bool fullScreen_ = false;
  bool coveringDisplay_ = false;
  bool forcedFullScreen_ = false;
  bool reenterFullScreen_ = false;
  bool leftDown_ = false;
  bool rightDown_ = false;
  bool handlingMove_ = false;
  std::vector<uint8_t> icon_;  // red, green, blue, alpha
  int32_t iconWidth_ = 0, iconHeight_ = 0;
  // The click that brings the window forward only brings it forward: SDL reports the focus just
  // before that click's press, which is swallowed, and its release with it.
  bool swallowNextClick_ = false;
  uint32_t focusGainedAt_ = 0;
  bool swallowingRelease_[2] = {false, false};  // left, right

  static Window* main_;
};

// Small input helpers over SDL's keyboard and pointer state.
bool IsKeyDown(int32_t virtualKey);
bool IsControlKeyDown();
bool IsShiftKeyDown();
bool IsAltKeyDown();
bool IsEscapeKeyDown();
uint32_t GetDoubleClickInterval();
bool IsAppInForeground();
void ShowMouseCursor();
void HideMouseCursor();
// Points between the main window's client area and the screen; nothing without a window.
void ClientToScreenPoint(int32_t* x, int32_t* y);
void ScreenToClientPoint(int32_t* x, int32_t* y);
void GetMouseScreenPosition(int32_t* x, int32_t* y);
void SetMouseScreenPosition(int32_t x, int32_t y);
// Sends a move for the pointer's current place, in frame-buffer coordinates.
void PostMouseMoveAtCursor();
// The key translation before a character event is built: none on this platform.
inline int32_t ConvertSystemChar(int32_t character) {
  return character;
}
// SDL key codes to Windows virtual keys; 0 for keys without one.
int32_t SdlKeyToVirtualKey(int32_t sdlKey);
