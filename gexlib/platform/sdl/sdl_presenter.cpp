/*
 * Puts frame buffer pictures onto an SDL window's surface. SetLayout fixes the view's size and the
 * screen rectangle it fills; when the two differ in size the picture goes through ScaleIn,
 * otherwise through CopyIn. Present shows a changed part, PresentAll the whole window with black
 * around the picture, and ShowPicture an image of its own without scaling or dimming. These three
 * write under a SurfaceLock and hand the result to the window after the lock is gone.
 */
#include "gexlib/platform/sdl/sdl_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/framebuffer.h"

namespace {

// Surfaces whose pixels are blue, green, red and a fourth byte in memory take the frame buffer's
// rows as they are; any other is converted.
bool TakesFrameBufferRows(const SDL_Surface* surface) {
  Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

Rect SurfaceBounds(const SDL_Surface* surface) {
  return {0, 0, surface->w, surface->h};
}

// Steps by the pitch, as a surface's rows may be longer than their pixels.
uint8_t* SurfacePixel(SDL_Surface* surface, int32_t x, int32_t y) {
  return static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch +
         ptrdiff_t(x) * surface->format->BytesPerPixel;
}

// Holds the surface's pixels for the copies that follow.
class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface* surface) : surface_(surface) {
    // Also true for a surface that needs no locking, so Held means that the pixels may be written;
    // the destructor unlocks only where a lock was really taken.
    locked_ = !SDL_MUSTLOCK(surface_) || SDL_LockSurface(surface_) == 0;
  }
  ~SurfaceLock() {
    if (locked_ && SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  }
  bool Held() const { return locked_; }

 private:
  SDL_Surface* surface_;
  bool locked_ = false;
};

}  // namespace

SurfacePresenter::SurfacePresenter(SDL_Window* window) : window_(window) {
  // Unasked, SDL backs a window surface with a renderer's texture, which loads the OpenGL driver;
  // the display's own shared-memory images are what a picture drawn in memory wants.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void SurfacePresenter::SetLayout(int32_t viewWidth, int32_t viewHeight, const Rect& screenRect) {
  viewWidth_ = viewWidth;
  viewHeight_ = viewHeight;
  screenRect_ = screenRect;
  // IsScaled reads the members set just above, so the order matters. At equal sizes the scaler
  // keeps its old sizes, and the other methods leave it unused.
  if (IsScaled()) scaler_.SetSizes(viewWidth, viewHeight, screenRect.Width(), screenRect.Height());
}

bool SurfacePresenter::IsScaled() const {
  return screenRect_.Width() != viewWidth_ || screenRect_.Height() != viewHeight_;
}

SDL_Surface* SurfacePresenter::Surface() {
  // A resize leaves the old surface stale; asking again gives one of the window's new size.
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface) DebugPrint("The window has no surface to draw into: %s\n", SDL_GetError());
  return surface;
}

void SurfacePresenter::Present(const FrameBuffer& frame, const Rect& viewRect) {
  Rect source;
  // The smaller of layout and frame, so a frame buffer smaller than the view is not read past its
  // edges.
  Rect view{0, 0, std::min(viewWidth_, frame.GetWidth()), std::min(viewHeight_, frame.GetHeight())};
  if (!IntersectRects(viewRect, view, &source)) return;
  SDL_Surface* surface = Surface();
  if (!surface) return;
  Rect shown;
  {
    // The inner block ends the lock before Update; SDL wants a surface unlocked when it is shown.
    SurfaceLock lock(surface);
    if (!lock.Held()) return;
    if (IsScaled()) {
      // Scaled pixels can cover other bounds than the source, so the scaler names the area; it
      // counts from the picture's corner, and adding the screen rectangle's corner gives window
      // coordinates.
      Rect dest = scaler_.DestinationOf(source);
      ScaleIn(surface, frame, dest);
      shown = {dest.left + screenRect_.left, dest.top + screenRect_.top,
               dest.right + screenRect_.left, dest.bottom + screenRect_.top};
    } else {
      CopyIn(surface, frame.GetRow(0), frame.GetRowStep(), source, screenRect_.left + source.left,
             screenRect_.top + source.top);
      shown = {screenRect_.left + source.left, screenRect_.top + source.top,
               screenRect_.left + source.right, screenRect_.top + source.bottom};
    }
    // Dims the surface, never the frame buffer, and just the pixels copied above; a wider area
    // would halve pixels already dimmed.
    if (dimmed_) Dim(surface, shown);
  }
  Update(shown);
}

void SurfacePresenter::PresentAll(const FrameBuffer* frame) {
  SDL_Surface* surface = Surface();
  if (!surface) return;
  {
    SurfaceLock lock(surface);
    if (!lock.Held()) return;
    // Clears what lies outside the screen rectangle too, where an earlier layout may have left its
    // picture. With a null frame the window stays black.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (frame) {
      Rect all{0, 0, std::min(viewWidth_, frame->GetWidth()),
               std::min(viewHeight_, frame->GetHeight())};
      if (IsScaled())
        ScaleIn(surface, *frame, scaler_.DestinationOf(all));
      else
        CopyIn(surface, frame->GetRow(0), frame->GetRowStep(), all, screenRect_.left,
               screenRect_.top);
      if (dimmed_) Dim(surface, screenRect_);
    }
  }
  SDL_UpdateWindowSurface(window_);
}

void SurfacePresenter::ShowPicture(const uint8_t* pixels, int32_t width, int32_t height,
                                   const Rect& place) {
  SDL_Surface* surface = Surface();
  if (!surface || !pixels || width <= 0 || height <= 0) return;
  {
    SurfaceLock lock(surface);
    if (!lock.Held()) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // The rows are taken as packed, four bytes a pixel with no gap between them.
    CopyIn(surface, pixels, ptrdiff_t(width) * 4, Rect{0, 0, width, height}, place.left, place.top);
  }
  SDL_UpdateWindowSurface(window_);
}

void SurfacePresenter::CopyIn(SDL_Surface* surface, const uint8_t* firstRow, ptrdiff_t rowStep,
                              const Rect& source, int32_t x, int32_t y) {
  Rect dest{x, y, x + source.Width(), y + source.Height()};
  Rect src = source;
  // Source and destination are clipped together. A picture 800 wide placed at x = -100 on a
  // surface 640 wide is read from column 100 to 740 and written from 0 to 640.
  if (!ClipBlitRects(&dest, SurfaceBounds(surface), &src, source)) return;
  size_t rowBytes = size_t(src.Width()) * 4;
  for (int32_t row = 0; row < src.Height(); ++row) {
    const uint8_t* from = firstRow + (src.top + row) * rowStep + size_t(src.left) * 4;
    uint8_t* to = SurfacePixel(surface, dest.left, dest.top + row);
    if (TakesFrameBufferRows(surface))
      std::memcpy(to, from, rowBytes);
    else
      SDL_ConvertPixels(src.Width(), 1, SDL_PIXELFORMAT_ARGB8888, from, int(rowBytes),
                        surface->format->format, to, surface->pitch);
  }
}

// `dest` is in the scaled picture's own coordinates; the picture sits at the screen rect.
void SurfacePresenter::ScaleIn(SDL_Surface* surface, const FrameBuffer& frame, const Rect& dest) {
  // Clipping needs surface coordinates and the scaler picture coordinates, so the rectangle is
  // moved by the screen rectangle's corner, cut, and moved back.
  Rect inSurface = {dest.left + screenRect_.left, dest.top + screenRect_.top,
                    dest.right + screenRect_.left, dest.bottom + screenRect_.top};
  Rect clipped;
  if (!IntersectRects(inSurface, SurfaceBounds(surface), &clipped)) return;
  Rect area{clipped.left - screenRect_.left, clipped.top - screenRect_.top,
            clipped.right - screenRect_.left, clipped.bottom - screenRect_.top};
  if (TakesFrameBufferRows(surface)) {
    // The scaler gets the address of the picture's corner, not the area's; the area tells it which
    // pixels to write.
    scaler_.Scale(frame.GetRow(0), frame.GetRowStep(),
                  SurfacePixel(surface, screenRect_.left, screenRect_.top), surface->pitch, area);
    return;
  }
  // Scaled into a buffer of the area's size first, then converted into the surface.
  ptrdiff_t pitch = ptrdiff_t(area.Width()) * 4;
  // The buffer is a member, so its memory can serve the next call.
  scratch_.resize(size_t(pitch) * size_t(area.Height()));
  // Moved back so that the area's first pixel falls on the buffer's first byte: for an area at
  // (10, 20) and 100 wide, the pitch is 400 and the shift 20 * 400 + 40 = 8040 bytes.
  uint8_t* origin = scratch_.data() - area.top * pitch - ptrdiff_t(area.left) * 4;
  scaler_.Scale(frame.GetRow(0), frame.GetRowStep(), origin, pitch, area);
  SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_ARGB8888, scratch_.data(),
                    int(pitch), surface->format->format,
                    SurfacePixel(surface, clipped.left, clipped.top), surface->pitch);
}

void SurfacePresenter::Dim(SDL_Surface* surface, const Rect& rect) {
  Rect area;
  if (!IntersectRects(rect, SurfaceBounds(surface), &area)) return;
  const int bytes = surface->format->BytesPerPixel;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    uint8_t* pixel = SurfacePixel(surface, area.left, y);
    for (int32_t x = area.left; x < area.right; ++x, pixel += bytes) {
      if (bytes == 4) {
        // Every byte halved: whatever the order of the channels, each keeps half its value.
        uint32_t value;
        std::memcpy(&value, pixel, 4);
        // The mask removes the bit that each byte's neighbour shifts into it: 0xFF01 becomes
        // 0x7F80 by the shift and 0x7F00 by the mask, so 0x01 ends as 0 and not as 0x80.
        value = (value >> 1) & 0x7F7F7F7Fu;
        std::memcpy(pixel, &value, 4);
        continue;
      }
      // Starts at zero because a pixel of two or three bytes fills just part of it.
      Uint32 value = 0;
      std::memcpy(&value, pixel, size_t(bytes));
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(value, surface->format, &r, &g, &b);
      value = SDL_MapRGB(surface->format, r / 2, g / 2, b / 2);
      std::memcpy(pixel, &value, size_t(bytes));
    }
  }
}

void SurfacePresenter::Update(const Rect& rect) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  Rect clipped;
  // The rectangle may reach past the surface when the window is smaller than the layout, so it is
  // cut before SDL gets it.
  if (!surface || !IntersectRects(rect, SurfaceBounds(surface), &clipped)) return;
  SDL_Rect area{clipped.left, clipped.top, clipped.Width(), clipped.Height()};
  SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}
