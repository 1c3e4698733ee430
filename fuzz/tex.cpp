// TEX pictures are outside input: whatever the bytes, reading, drawing and pixel queries stay
// inside the picture and the frame buffer.

#include <cstddef>
#include <cstdint>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/tsprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bounds the work for one input and keeps size within the int32_t cast.
  if (size > (1 << 20)) return 0;
  TSprite sprite(RESOURCE_TYPE_TEX, 1, data, int32_t(size), nullptr);
  FrameBuffer frameBuffer(64, 48, 4, false);
  // Against the 64 by 48 frame, these start at the corner, left of it, near the far corner and
  // above and left of it, so that clipping is exercised.
  struct Placement {
    int left, top, alpha, scale;
  } placements[] = {{0, 0, 255, 1}, {-7, 5, 128, 1}, {50, 40, 255, 2}, {-3, -9, 77, 3}};
  for (int loop = 0; loop < sprite.GetNumLoops() && loop < 4; ++loop) {
    for (int cel = 0; cel < sprite.GetNumCels(loop) && cel < 8; ++cel) {
      int width = sprite.GetWidth(loop, cel), height = sprite.GetHeight(loop, cel);
      for (const Placement& p : placements) {
        // A global that Draw may read, so it is set before each call; only the last placement has
        // alpha 77.
        gShowColoredAlpha = p.alpha == 77;
        SpriteDrawParams params;
        params.loop = loop;
        params.cel = cel;
        params.frameBuffer = &frameBuffer;
        params.dest = {p.left, p.top, p.left + width, p.top + height};
        params.source = {0, 0, width, height};
        params.alpha = p.alpha;
        params.scale = p.scale;
        sprite.Draw(params);
      }
      // Runs one pixel outside each edge: a width of 10 queries x from -1 to 10.
      for (int y = -1; y <= height && y < 40; ++y)
        for (int x = -1; x <= width && x < 40; ++x) {
          uint8_t rgba[4];
          uint8_t type;
          sprite.GetPixel(loop, cel, x, y, rgba, &type);
          sprite.IsPixelSolid(loop, cel, x, y, 128);
        }
    }
  }
  // The last placement leaves the flag set, and it would carry over into the next input.
  gShowColoredAlpha = false;
  return 0;
}
