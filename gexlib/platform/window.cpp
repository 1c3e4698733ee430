/*
 * Collects the rectangles of the window that need repainting and brings them to the screen. Added
 * rects are merged where that costs little extra area; a flush takes them from the front, lets the
 * painter redraw each one in the frame buffer and presents it unless presenting is off. Rects
 * added while the window is hidden are dropped, so showing it again needs a fresh invalidation.
 */
#include "gexlib/platform/window.h"

#include <algorithm>
#include <cstdint>

#include "gexlib/platform/application.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"

bool gFullScreen = true;
bool gAppActive = false;
int32_t gRefreshRate = 0;
int64_t gDirtyPixelsRepainted = 0;

namespace {

int gHatchStep = 0;

// The first factor is widened to 64 bits so that the product cannot overflow 32.
int64_t Area(const Rect& r) {
  return int64_t(r.bottom - r.top) * (r.right - r.left);
}

// An empty rect is ignored, or its coordinates would stretch the bounding box.
Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

VWindow::VWindow() {
  dirtyRects_.reserve(kMaxDirtyRects + 2);
}

VWindow::~VWindow() {
  ClearDirtyRects();
  delete frameBuffer;
}

// The old frame buffer is deleted here, so pointers taken earlier from GetFrameBuffer are dead
// after a second call.
bool VWindow::Create(int32_t width, int32_t height) {
  clientRect_ = viewRect_ = Rect{0, 0, width, height};
  delete frameBuffer;
  frameBuffer = new FrameBuffer(width, height, 4, false);
  return true;
}

// The union lands in slot keep and drop is erased, so keep must be the lower index to stay valid.
// Two 10 by 10 rects side by side with a gap of 2 merge (220 is below 225); with a gap of 3 they
// do not (230).
bool VWindow::MergeIfWorthIt(size_t keep, size_t drop) {
  int64_t sum = Area(dirtyRects_[keep]) + Area(dirtyRects_[drop]);
  Rect both = Union(dirtyRects_[keep], dirtyRects_[drop]);
  // Merged when the bounding box is less than 9/8 of the two areas together.
  if (Area(both) >= sum + (sum >> 3)) return false;
  dirtyRects_[keep] = both;
  dirtyRects_.erase(dirtyRects_.begin() + drop);
  return true;
}

// Every merge shortens the list, so this ends. Both loops stop at a merge because the indices no
// longer fit the list.
void VWindow::MergeAll() {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i + 1 < dirtyRects_.size() && !merged; ++i)
      for (size_t j = i + 1; j < dirtyRects_.size() && !merged; ++j) merged = MergeIfWorthIt(i, j);
  }
}

// The merge pass takes the first pair, in (i, j) order, that is worth merging, and starts over
// after each merge. While no other pair of the list would merge, that first pair must involve the
// rect that changed last, so only its pairs need looking at: the same result as the whole pass.
void VWindow::MergeChanged(size_t changed) {
  for (;;) {
    size_t next = SIZE_MAX;
    // Merging with an earlier rect moves the result to that lower slot, while merging with a later
    // one leaves it at changed.
    for (size_t i = 0; i < changed && next == SIZE_MAX; ++i)
      if (MergeIfWorthIt(i, changed)) next = i;
    for (size_t j = changed + 1; j < dirtyRects_.size() && next == SIZE_MAX; ++j)
      if (MergeIfWorthIt(changed, j)) next = changed;
    if (next == SIZE_MAX) return;
    changed = next;
  }
}

void VWindow::AddDirtyRect(const Rect& rect) {
  if (rect.IsEmpty() || !shown_) return;
  dirtyRects_.push_back(rect);
  // Unmerged rects may still merge among themselves, which breaks what MergeChanged relies on, so
  // the whole list is gone through once.
  if (unmergedPending_)
    MergeAll();
  else
    MergeChanged(dirtyRects_.size() - 1);
  unmergedPending_ = false;
  // Tested after merging: a list still at 31 rects becomes one covering the client area.
  if (dirtyRects_.size() > kMaxDirtyRects) {
    dirtyRects_.clear();
    dirtyRects_.push_back(Rect{0, 0, GetClientWidth(), GetClientHeight()});
  }
}

// No limit applies here; the next AddDirtyRect merges the list and enforces it.
void VWindow::AddDirtyRectUnmerged(const Rect& rect) {
  if (rect.IsEmpty() || !shown_) return;
  dirtyRects_.push_back(rect);
  unmergedPending_ = true;
}

void VWindow::InvalidateAll() {
  AddDirtyRect(Rect{0, 0, GetClientWidth(), GetClientHeight()});
}

void VWindow::FlushDirtyRects() {
  while (!dirtyRects_.empty()) {
    // The rect is copied and removed before painting, so the painter may add rects meanwhile; the
    // loop draws those too.
    Rect rect = dirtyRects_.front();
    dirtyRects_.erase(dirtyRects_.begin());
    DrawDirtyRect(rect);
    if (presenting_) PresentRect(rect);
  }
}

void VWindow::DrawDirtyRect(const Rect& rect) {
  gDirtyPixelsRepainted += Area(rect);
  if (painter_) painter_->DrawRectAllPlanes(rect);
  // The settings file's "ShowDirtyRects" switch.
  if (!pApp || !pApp->showDirtyRects || !frameBuffer) return;
  gHatchStep = (gHatchStep + 1) % 15;
  // The step is the loop's increment below, so 0 would never end. It runs from 2 to 14 and then
  // returns to 2, giving successive rects different line spacing.
  if (gHatchStep < 2) gHatchStep = 2;
  int32_t left = std::max(rect.left - 1, 0);
  int32_t right = std::min(rect.right + 1, frameBuffer->GetWidth());
  int32_t bottom = std::min(rect.bottom + 1, frameBuffer->GetHeight());
  for (int32_t y = std::max(rect.top - 1, 0); y < bottom; y += gHatchStep)
    frameBuffer->DrawHLine(left, right, y, 0xFF0000FFu, kDrawAlphaBlend);
}

// The given rect is presented even if nothing was pending, which shows pixels drawn straight into
// the frame buffer.
void VWindow::FlushAndPresent(const Rect& rect) {
  FlushDirtyRects();
  if (presenting_) PresentRect(rect);
}

void VWindow::FlushAndPresentAll() {
  FlushAndPresent(Rect{0, 0, GetClientWidth(), GetClientHeight()});
}

bool VWindow::SetIconPicture(int32_t pictureNumber) {
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  if (!resources || pictureNumber <= 0) return false;
  Resource* resource = resources->Acquire(RESOURCE_TYPE_TEX, pictureNumber);
  // A missing resource or one of another type gives null here, hence size 0, and the pixel loops
  // are skipped.
  auto* sprite = dynamic_cast<TSprite*>(resource);
  const int width = sprite && sprite->GetNumLoops() > 0 ? sprite->GetWidth(0, 0) : 0;
  const int height = sprite && sprite->GetNumLoops() > 0 ? sprite->GetHeight(0, 0) : 0;
  std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t runType = 0;
      sprite->GetPixel(0, 0, x, y, &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4], &runType);
    }
  // The pixels are already copied, so the resource can go before the size test, and the failing
  // path releases it too.
  if (resource) resources->Release(resource);
  if (width <= 0 || height <= 0) return false;
  SetIcon(rgba.data(), width, height);
  return true;
}
