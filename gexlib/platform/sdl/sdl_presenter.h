// Shows the frame in the window's own surface, dirty rectangle by rectangle, without OpenGL.
#pragma once

#include <cstdint>
#include <vector>

#include "gexlib/platform/framescale.h"
#include "gexlib/platform/rect.h"

struct SDL_Window;
struct SDL_Surface;
class FrameBuffer;

// Puts the frame buffer on screen through the window's own surface, without a renderer: the frame
// is already drawn in memory, so only the changed rectangles are copied into the surface and
// handed to the display (SDL_UpdateWindowSurfaceRects). Where the client area shows the frame
// larger (full screen, maximised) the changed part is scaled here, bilinear as a texture filter
// would; the rest of the client area is black.
class SurfacePresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window);

  // The frame buffer's size and where in the client area it is shown.
  void SetLayout(int32_t viewWidth, int32_t viewHeight, const Rect& screenRect);
  // Shows one rect of the frame buffer (its own coordinates).
  void Present(const FrameBuffer& frame, const Rect& viewRect);
  // Repaints the whole client area: the frame buffer at its place, black around it; only black
  // without a frame buffer.
  void PresentAll(const FrameBuffer* frame);
  // A picture in the frame buffer's byte order at its own size, at a place of the client area,
  // on black: the movies' pictures.
  void ShowPicture(const uint8_t* pixels, int32_t width, int32_t height, const Rect& place);
  // While dimmed, everything presented shows at half its brightness: the look of a paused game.
  void SetDimmed(bool dimmed) { dimmed_ = dimmed; }
  bool IsDimmed() const { return dimmed_; }

 private:
  SDL_Surface* Surface();
  bool IsScaled() const;
  // Copies rows of the frame buffer (or a picture) into the surface at a client-area point.
  void CopyIn(SDL_Surface* surface, const uint8_t* firstRow, ptrdiff_t rowStep, const Rect& source,
              int32_t x, int32_t y);
  void ScaleIn(SDL_Surface* surface, const FrameBuffer& frame, const Rect& dest);
  void Update(const Rect& rect);
  // Halves the brightness of a rect of the surface (client-area coordinates).
  void Dim(SDL_Surface* surface, const Rect& rect);

  SDL_Window* window_;
  int32_t viewWidth_ = 0, viewHeight_ = 0;
  Rect screenRect_;
  FrameScaler scaler_;
  std::vector<uint8_t> scratch_;  // scaled pixels on their way into a surface of another format
  bool dimmed_ = false;
};
