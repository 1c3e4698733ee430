// The program window's portable part: its frame buffer, the dirty-rectangle list and its flushes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/object.h"
#include "gexlib/platform/rect.h"
#include "gexlib/platform/window_events.h"

// A node of the dirty-rectangle list: the four edges of a rect in frame-buffer coordinates.
struct VWindowRECT : Rect {
  VWindowRECT() = default;
  VWindowRECT(const Rect& r) : Rect(r) {}
  // Strict: rects that only touch do not intersect.
  bool Intersects(const Rect& other) const {
    Rect common;
    return IntersectRects(*this, other, &common);
  }
  // Left and top inclusive, right and bottom exclusive.
  bool Contains(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool Contains(const Rect& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
};

// Repaints one rect of the frame buffer from whatever is drawn on the window (the planes).
class WindowPainter {
 public:
  virtual ~WindowPainter() = default;
  virtual void DrawRectAllPlanes(const Rect& rect) = 0;
};

// The dirty list merges rects and collapses into one full repaint beyond this many.
constexpr int kMaxDirtyRects = 30;

// The full-screen setting ("FullScreen", default on); the application is the active one; the
// full-screen refresh rate (0 lets the display choose).
extern bool gFullScreen;
extern bool gAppActive;
extern int32_t gRefreshRate;

// Pixels repainted by flushes since the run loop last read and reset it.
extern int64_t gDirtyPixelsRepainted;

// The portable part of the one program window: its rects, its frame buffer and its dirty list.
class VWindow : public Object {
 public:
  VWindow();
  ~VWindow() override;

  // Client and view rect become (0, 0, width, height); a new zeroed bottom-up frame buffer.
  virtual bool Create(int32_t width, int32_t height);
  virtual void Show() { shown_ = true; }
  virtual void Hide() { shown_ = false; }
  virtual void EraseRect(const Rect& rect) = 0;
  virtual void AddDirtyRect(const Rect& rect);
  // Copies a frame-buffer rect to the screen.
  virtual void PresentRect(const Rect& rect) = 0;
  virtual void SetTitle(const char* text) { title_ = text ? text : ""; }
  // The picture the desktop shows for the window (its task bar, its switcher): pixels as bytes
  // red, green, blue, alpha, row after row. Kept for every host window made later.
  virtual void SetIcon(const uint8_t* /*rgba*/, int32_t /*width*/, int32_t /*height*/) {}
  // The first cel of a TEX picture of the program's resources as the window's icon; false when the
  // picture is not there.
  bool SetIconPicture(int32_t pictureNumber);
  virtual void EnterFullScreen() = 0;
  virtual void LeaveFullScreen(bool storeSetting) = 0;
  virtual void ToggleFullScreen() = 0;
  virtual bool CanToggleFullScreen() = 0;
  virtual bool IsFullScreen() = 0;
  virtual void DestroyHostWindow() {}
  // The modifier keys held now (1 Shift, 2 Ctrl, 4 Alt), read from the keyboard, not a message.
  virtual int32_t GetModifierKeys() { return 0; }
  // The pointer on the screen and in the client area; false when unknown.
  virtual bool GetCursorPosition(int32_t* /*screenX*/, int32_t* /*screenY*/, int32_t* /*clientX*/,
                                 int32_t* /*clientY*/) {
    return false;
  }
  // The pointer over the window shown or hidden; games that steer with the mouse hide it in play.
  virtual void SetPointerShown(bool shown) { pointerShown_ = shown; }
  bool IsPointerShown() const { return pointerShown_; }
  // Puts the pointer on a point of the view; false when the desktop does not let a program move it.
  virtual bool MovePointer(int32_t /*viewX*/, int32_t /*viewY*/) { return false; }
  // Whether the window has the keyboard, that is the program is in the foreground.
  virtual bool IsForeground() { return true; }
  // The longest gap between the two presses of a double click, in milliseconds.
  virtual uint32_t GetDoubleClickTime() { return 500; }
  virtual int32_t GetOuterWidth() { return GetWidth(); }
  virtual int32_t GetOuterHeight() { return GetHeight(); }

  int32_t GetWindowWidth() const { return windowRect_.Width(); }
  int32_t GetWindowHeight() const { return windowRect_.Height(); }
  int32_t GetClientWidth() const { return clientRect_.Width(); }
  int32_t GetClientHeight() const { return clientRect_.Height(); }
  // The view: the frame buffer's place in the client area.
  int32_t GetWidth() const { return viewRect_.Width(); }
  int32_t GetHeight() const { return viewRect_.Height(); }
  const Rect& GetViewRect() const { return viewRect_; }
  const Rect& GetClientRect() const { return clientRect_; }
  bool IsShown() const { return shown_; }
  bool IsHidden() const { return !shown_; }
  void EnablePresent() { presenting_ = true; }
  void DisablePresent() { presenting_ = false; }
  bool IsPresenting() const { return presenting_; }
  const std::string& GetTitle() const { return title_; }
  FrameBuffer* GetFrameBuffer() const { return frameBuffer; }

  void SetHandleDisplayChange(bool on) { handleDisplayChange_ = on; }
  void SetPassInactiveMouseMoves(bool on) { passInactiveMouseMoves_ = on; }
  void SetWatchDataDisc(bool on) { watchDataDisc_ = on; }
  void SetQuitOnDiscRemoval(bool on) { quitOnDiscRemoval_ = on; }
  void SetWindowedOnly(bool on) { windowedOnly_ = on; }

  // Who repaints flushed rects (the engine's planes); none leaves the frame buffer as drawn.
  void SetPainter(WindowPainter* painter) { painter_ = painter; }
  // Who receives input and window notifications (the engine's event builders and the shell).
  void SetEvents(WindowEvents* events) { events_ = events; }
  WindowEvents* GetEvents() const { return events_; }

  void AddDirtyRectUnmerged(const Rect& rect);
  void InvalidateAll();
  void ClearDirtyRects() {
    dirtyRects_.clear();
    unmergedPending_ = false;
  }
  // Draws and presents every pending rect, one after the other.
  void FlushDirtyRects();
  void FlushAndPresent(const Rect& rect);
  void FlushAndPresentAll();
  const std::vector<VWindowRECT>& GetDirtyRects() const { return dirtyRects_; }

 protected:
  Rect windowRect_;
  Rect clientRect_;
  Rect viewRect_;
  FrameBuffer* frameBuffer = nullptr;
  bool handleDisplayChange_ = true;
  bool passInactiveMouseMoves_ = false;
  bool watchDataDisc_ = true;
  bool quitOnDiscRemoval_ = false;
  bool windowedOnly_ = false;
  // Pending rects; the capacity is kept between frames, so adding never allocates once warm.
  std::vector<VWindowRECT> dirtyRects_;
  bool shown_ = false;
  bool pointerShown_ = true;
  std::string title_;
  bool presenting_ = true;
  WindowPainter* painter_ = nullptr;
  WindowEvents* events_ = nullptr;

 private:
  void DrawDirtyRect(const Rect& rect);
  bool MergeIfWorthIt(size_t keep, size_t drop);
  void MergeAll();
  void MergeChanged(size_t changed);

  // Set while rects added without merging may still merge with each other.
  bool unmergedPending_ = false;
};
