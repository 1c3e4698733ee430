// Decoded TEX pictures as the resource cache holds them, and the one call that draws a cel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gexlib/platform/rect.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/texture.h"

class FrameBuffer;

// One drawing call: a cel, the target, where it goes (frame-buffer pixels) and which part of the
// cel (cel pixels), with a drawing alpha 0..255 and an integer scale of 1 or more. Texts pass
// their colour-range table, which drawing does not read.
struct SpriteDrawParams {
  int loop = 0;
  int cel = 0;
  FrameBuffer* frameBuffer = nullptr;
  Rect dest;
  Rect source;
  int alpha = 255;
  int scale = 1;
  const void* colorRanges = nullptr;
};

// Source pixels painted by every sprite; the frame-rate display reads and resets it.
extern int64_t gSpritePixelsDrawn;

// The decoded form of a TEX picture: a resource whose bytes stay its data, with the loops and
// cels indexed over them and the palette as frame-buffer colours. The resource manager makes one
// for every 'TEX ' resource it loads. A picture that was found nowhere, or fails its checks, gives
// an empty sprite: no loops, every size 0, every pixel transparent, nothing drawn.
class TSprite : public Resource {
 public:
  TSprite(uint32_t type, int32_t number, ResourceManager* manager);
  TSprite(uint32_t type, const char* name, ResourceManager* manager);
  // From a copy of a block of TEX bytes (the text renderer's glyph sheets, type 'FNTS'); an empty
  // block or number 0 gives an empty sprite.
  TSprite(uint32_t type, int32_t number, const void* block, int32_t byteCount,
          ResourceManager* manager);
  ~TSprite() override;

  // Re-indexes the data; with none, or with bytes that fail the checks, the sprite is empty.
  void Decode();

  int GetNumLoops() const { return int(picture_.loops.size()); }
  int GetNumCels(int loop) const;
  // Loop and cel must be in range (views clamp them first); out of range answers 0.
  int GetWidth(int loop, int cel) const;
  int GetHeight(int loop, int cel) const;
  int GetXOffset(int loop, int cel) const;
  int GetYOffset(int loop, int cel) const;

  void Draw(const SpriteDrawParams& params) const;

  bool IsPixelSolid(int loop, int cel, int x, int y, int alphaThreshold) const;
  uint32_t GetColor(int index) const { return colorTable_[index & 0xFF]; }
  // The pixel as bytes {red, green, blue, alpha}, alpha by run type; and the run type.
  void GetPixel(int loop, int cel, int x, int y, uint8_t rgba[4], uint8_t* runType) const;

  const TexPicture& GetPicture() const { return picture_; }

 private:
  const TexCel* FindCel(int loop, int cel) const;

  TexPicture picture_;
  uint32_t colorTable_[256] = {};
};
