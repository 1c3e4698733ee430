/*
 * Turns TEX picture data into cels that can be measured, tested and painted into a frame buffer.
 * Each constructor ends in Decode, which fills the picture index and the 256-entry colour table
 * that the other methods read. Cel lookups go through FindCel, so a bad loop or cel number yields
 * zero sizes and no drawing. Draw clips in frame-buffer pixels, converts back to source pixels
 * when scaled, then hands each row's runs to one row painter.
 */
#include "gexlib/platform/tsprite.h"

#include <algorithm>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/resman.h"

int64_t gSpritePixelsDrawn = 0;

namespace {

// A non-null name decides the constructor, and the number is then ignored.
Resource* MakeSprite(int32_t number, const char* name, ResourceManager* manager) {
  if (name) return new TSprite(RESOURCE_TYPE_TEX, name, manager);
  return new TSprite(RESOURCE_TYPE_TEX, number, manager);
}

// Any program that draws sprites links this file, and with it the manager's way to make them.
const bool gSpriteFactoryInstalled = (SetSpriteFactory(MakeSprite), true);

}  // namespace

TSprite::TSprite(uint32_t type, int32_t number, ResourceManager* manager)
    : Resource(type, number, manager, RESOURCE_MODE_WHOLE) {
  Decode();
}

TSprite::TSprite(uint32_t type, const char* name, ResourceManager* manager)
    : Resource(type, name, manager, RESOURCE_MODE_WHOLE) {
  Decode();
}

TSprite::TSprite(uint32_t type, int32_t number, const void* block, int32_t byteCount,
                 ResourceManager* manager)
    : Resource(type, number, block, byteCount, manager) {
  Decode();
}

TSprite::~TSprite() = default;

// Picture and table are cleared before anything can return early, so missing data leaves an empty
// sprite rather than the previous picture. Pointers from FindCel or GetPicture's cels do not
// survive a call.
void TSprite::Decode() {
  picture_ = TexPicture{};
  for (uint32_t& color : colorTable_) color = 0;
  const uint8_t* data = GetData();
  if (!data || GetSize() <= 0) return;
  if (!ParseTexPicture(data, size_t(GetSize()), picture_)) {
    DebugPrint("Picture %d.TEX is drawn as an empty sprite\n", GetNumber());
    return;
  }
  for (int i = 0; i < 256; ++i) {
    // Entries are three bytes each, so entry 255 reads palette bytes 765 to 767. The first byte
    // goes lowest: 0x10, 0x20, 0x30 are passed on as 0x302010.
    const uint8_t* entry = picture_.palette + 3 * i;
    colorTable_[i] = PaletteEntryToPixel(uint32_t(entry[0]) | uint32_t(entry[1]) << 8 |
                                         uint32_t(entry[2]) << 16);
  }
}

int TSprite::GetNumCels(int loop) const {
  if (loop < 0 || loop >= GetNumLoops()) return 0;
  return int(picture_.loops[loop].cels.size());
}

// The pointer leads into picture_ and is null when either index is out of range, which callers
// must test.
const TexCel* TSprite::FindCel(int loop, int cel) const {
  if (loop < 0 || loop >= GetNumLoops()) return nullptr;
  const std::vector<TexCel>& cels = picture_.loops[loop].cels;
  if (cel < 0 || size_t(cel) >= cels.size()) return nullptr;
  return &cels[cel];
}

int TSprite::GetWidth(int loop, int cel) const {
  const TexCel* c = FindCel(loop, cel);
  return c ? c->width : 0;
}

int TSprite::GetHeight(int loop, int cel) const {
  const TexCel* c = FindCel(loop, cel);
  return c ? c->height : 0;
}

int TSprite::GetXOffset(int loop, int cel) const {
  const TexCel* c = FindCel(loop, cel);
  return c ? c->xOffset : 0;
}

int TSprite::GetYOffset(int loop, int cel) const {
  const TexCel* c = FindCel(loop, cel);
  return c ? c->yOffset : 0;
}

bool TSprite::IsPixelSolid(int loop, int cel, int x, int y, int alphaThreshold) const {
  return IsTexPixelSolid(picture_.loops, loop, cel, x, y, alphaThreshold);
}

// Table colours are frame-buffer pixels, so red and blue are swapped before the bytes are split,
// lowest first. The colour bytes are filled in even where alpha comes out as 0, and runType may be
// null.
void TSprite::GetPixel(int loop, int cel, int x, int y, uint8_t rgba[4], uint8_t* runType) const {
  TexPixelInfo info = GetTexPixelInfo(picture_.loops, loop, cel, x, y);
  uint32_t color = SwapRedBlue(colorTable_[info.index]);
  rgba[0] = color & 0xFF;
  rgba[1] = (color >> 8) & 0xFF;
  rgba[2] = (color >> 16) & 0xFF;
  switch (info.type) {
    case TEX_RUN_INDEXED:
    case TEX_RUN_REPEAT:
    case TEX_RUN_ADD:
    case TEX_RUN_MULTIPLY:
      rgba[3] = 255;
      break;
    case TEX_RUN_TRANSLUCENT:
      rgba[3] = info.alpha;
      break;
    default:
      rgba[3] = 0;
      break;
  }
  if (runType) *runType = info.type;
}

namespace {

// Only the extent grows and the corner stays: {10, 20, 14, 23} at scale 2 becomes {10, 20, 18,
// 26}.
Rect Enlarge(const Rect& r, int scale) {
  return {r.left, r.top, (r.right - r.left) * scale + r.left, (r.bottom - r.top) * scale + r.top};
}

// Rounds up for values of 0 or more and a positive divisor: 7 by 3 gives 3.
int CeilDiv(int value, int divisor) {
  return (value + divisor - 1) / divisor;
}

}  // namespace

void TSprite::Draw(const SpriteDrawParams& params) const {
  const TexCel* cel = FindCel(params.loop, params.cel);
  FrameBuffer* frameBuffer = params.frameBuffer;
  if (!cel || !frameBuffer || cel->width == 0 || cel->height == 0) return;
  // Rows are painted through uint32_t pointers, so any other pixel size is refused.
  if (!VASSERT(frameBuffer->GetBytesPerPixel() == 4)) return;
  // Holding the scale to at least 1 also keeps the divisions below from dividing by zero.
  int scale = params.scale < 1 ? 1 : params.scale;
  int alpha = params.alpha < 0 ? 0 : (params.alpha > 255 ? 255 : params.alpha);
  Rect celRect{0, 0, cel->width, cel->height};
  Rect bufferRect{0, 0, frameBuffer->GetWidth(), frameBuffer->GetHeight()};
  Rect dest = params.dest, source = params.source;
  // A destination larger than the source would paint beyond the source's rows and runs: it is
  // held to the source's size (in source pixels), so a scaled call may give either extent.
  dest.right = dest.left + std::min(dest.right - dest.left, source.right - source.left);
  dest.bottom = dest.top + std::min(dest.bottom - dest.top, source.bottom - source.top);
  // The extents are in source pixels but the buffer bounds are not, so the extents are enlarged
  // before clipping to compare like with like.
  if (scale > 1) {
    dest = Enlarge(dest, scale);
    source = Enlarge(source, scale);
    celRect = Enlarge(celRect, scale);
  }
  if (!ClipBlitRects(&dest, bufferRect, &source, celRect)) return;
  if (scale > 1) {
    // Back to source pixels: the destination keeps its corner, the spans round
    // up.
    int columns = CeilDiv(dest.right - dest.left, scale);
    int rows = CeilDiv(dest.bottom - dest.top, scale);
    dest.right = dest.left + columns;
    dest.bottom = dest.top + rows;
    source.left /= scale;
    source.top /= scale;
    source.right = source.left + columns;
    source.bottom = source.top + rows;
    // A scaled column that would pass the right edge is dropped; scaled rows
    // past the bottom are simply not painted below.
    if (dest.left + columns * scale > bufferRect.right) {
      // One column less is enough, because rounding up adds fewer than scale pixels. If it was the
      // only column, the rect is now empty and the IsEmpty test below ends the call.
      --dest.right;
      --source.right;
    }
  }
  // When scaled, dest.bottom counts source rows from dest.top, and a partly visible row counts:
  // top 475, buffer bottom 480 and scale 2 give 478, three rows. The right limit rounds down
  // instead, since a column is never cut.
  int destBottomLimit =
      scale > 1 ? dest.top + (bufferRect.bottom - dest.top + scale - 1) / scale : bufferRect.bottom;
  int destRightLimit =
      scale > 1 ? dest.left + (bufferRect.right - dest.left) / scale : bufferRect.right;
  // These ranges protect the cel->rows lookup and the frame-buffer writes below; one failure
  // abandons the whole call.
  bool inRange = VASSERT(dest.top < frameBuffer->GetHeight()) &&
                 VASSERT(dest.left < frameBuffer->GetWidth()) && VASSERT(dest.top >= 0) &&
                 VASSERT(dest.left >= 0) && VASSERT(dest.bottom <= destBottomLimit) &&
                 VASSERT(dest.right <= destRightLimit) && VASSERT(source.top < cel->height) &&
                 VASSERT(source.left < cel->width) && VASSERT(source.top >= 0) &&
                 VASSERT(source.left >= 0) && VASSERT(source.bottom <= cel->height) &&
                 VASSERT(source.right <= cel->width);
  if (!inRange || dest.IsEmpty()) return;
  int pixelCount = dest.right - dest.left;
  // Counted by rectangle in source pixels: 10 by 5 at scale 2 adds 50, not 200, and transparent
  // pixels count as well.
  gSpritePixelsDrawn += int64_t(dest.bottom - dest.top) * pixelCount;

  using RowPainter = void (*)(uint32_t*, const uint8_t*, int, int, const uint32_t*, int, int);
  // The coloured-alpha display overrides the other choices. The opaque painter serves only full
  // alpha at scale 1, so a scaled cel takes the blended one even at alpha 255.
  RowPainter paint = PaintRowBlended;
  if (gShowColoredAlpha)
    paint = PaintRowColoredAlpha;
  else if (alpha == 255 && scale == 1)
    paint = PaintRowOpaque;
  if (paint != PaintRowOpaque) SelectAlphaTable(alpha);

  int destY = dest.top;
  for (int y = source.top; y < source.bottom; ++y) {
    const TexRow& row = cel->rows[y];
    // A row clipped at reading paints only the pixels its runs cover.
    int count = std::min(pixelCount, row.coveredPixels - source.left);
    // Each source row is painted up to scale times, stopping at the buffer's bottom. destY
    // advances even when count is 0 or negative, so a short row leaves its gap and the rows after
    // it stay in place.
    for (int k = 0; k < scale && destY < bufferRect.bottom; ++k, ++destY) {
      if (count > 0)
        paint(reinterpret_cast<uint32_t*>(frameBuffer->GetRow(destY)) + dest.left, row.runs,
              source.left, count, colorTable_, alpha, scale);
    }
  }
}
