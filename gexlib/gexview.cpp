#include "gexlib/gexview.h"

#include <algorithm>
#include <cstring>

#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexscript.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "gexlib/platform/window.h"

gexView::gexView() : resourceManager(pApp ? pApp->poResourceManager : nullptr) {}

gexView::~gexView() {
  Invalidate();
  ReleaseSprite();
}

void gexView::ReleaseSprite() {
  Resource* resource = spriteResource;
  sprite = nullptr;
  spriteResource = nullptr;
  if (resource && resourceManager) resourceManager->Release(resource);
}

bool gexView::HasCel() const {
  return sprite && loop >= 0 && loop < sprite->GetNumLoops() && cel >= 0 &&
         cel < sprite->GetNumCels(loop);
}

void gexView::Init() {
  gexFeature::Init();
  LoadView();
}

void gexView::ClampCel() {
  cel = std::max(0, std::min(cel, lastCel));
}

void gexView::LoadView() {
  ReleaseSprite();
  if (view == 0 && name[0] == '\0') return;
  if (resourceManager) {
    spriteResource = view != 0 ? resourceManager->Acquire(RESOURCE_TYPE_TEX, view)
                               : resourceManager->AcquireByName(RESOURCE_TYPE_TEX, name);
  }
  sprite = dynamic_cast<TSprite*>(spriteResource);
  // A picture found nowhere comes back without data: the view then has no sprite at all, keeps
  // its rect's size and draws nothing.
  if (!sprite || sprite->GetNumLoops() == 0) {
    ReleaseSprite();
  } else {
    lastLoop = sprite->GetNumLoops() - 1;
    lastCel = sprite->GetNumCels(0) - 1;
    ClampCel();
    loop = std::max(0, std::min(loop, lastLoop));
  }
  Invalidate();
  MoveTo(originX, originY);
  Invalidate();
}

void gexView::SetView(int32_t number) {
  name[0] = '\0';
  if (number == view) return;
  view = number;
  if (attached) {
    if (number < 0) ReportAssertion("newView >= 0", __FILE__, __LINE__);
    LoadView();
  }
}

void gexView::SetViewByName(const char* newName) {
  view = 0;
  if (!newName) newName = "";
  if (std::strncmp(name, newName, GEX_VIEW_NAME_CHARS) == 0) return;
  std::strncpy(name, newName, GEX_VIEW_NAME_CHARS);
  name[GEX_VIEW_NAME_CHARS] = '\0';
  if (attached) LoadView();
}

void gexView::InitWithView(int32_t number, int32_t x, int32_t y, int32_t newPriority,
                           int32_t newId) {
  SetView(number);
  InitAt(x, y, newPriority, newId);
}

void gexView::InitWithViewName(const char* newName, int32_t x, int32_t y, int32_t newPriority,
                               int32_t newId) {
  SetViewByName(newName);
  InitAt(x, y, newPriority, newId);
}

void gexView::SetLoop(int32_t l) {
  if (l == loop) return;
  if (!attached) {
    loop = l;
    return;
  }
  l = std::max(0, std::min(l, lastLoop));
  if (l == loop) return;
  Invalidate();
  loop = l;
  if (sprite) lastCel = sprite->GetNumCels(loop) - 1;
  ClampCel();
  MoveTo(originX, originY);
  Invalidate();
}

void gexView::SetCel(int32_t n) {
  if (n == cel) return;
  if (!attached) {
    cel = n;
    return;
  }
  n = std::max(0, std::min(n, lastCel));
  if (n == cel) return;
  Invalidate();
  cel = n;
  MoveTo(originX, originY);
  Invalidate();
}

void gexView::MoveTo(int32_t x, int32_t y) {
  bool moved = x != originX || y != originY;
  if (moved) Invalidate();
  originX = x;
  originY = y;
  if (HasCel()) {
    SetSize(sprite->GetWidth(loop, cel), sprite->GetHeight(loop, cel));
    gexFeature::MoveTo(x + sprite->GetXOffset(loop, cel) * scale,
                       y + sprite->GetYOffset(loop, cel) * scale);
  } else {
    gexFeature::MoveTo(x, y);
  }
  if (moved) Invalidate();
}

int32_t gexView::GetCelOffsetX() const {
  return HasCel() ? sprite->GetXOffset(loop, cel) : 0;
}

int32_t gexView::GetCelOffsetY() const {
  return HasCel() ? sprite->GetYOffset(loop, cel) : 0;
}

void gexView::Show() {
  if (!hidden) return;
  hidden = 0;
  Invalidate();
}

void gexView::Hide() {
  if (hidden) return;
  Invalidate();
  hidden = 1;
}

void gexView::Invalidate() {
  if (attached && IsVisible()) gexFeature::Invalidate();
}

void gexView::SetAlpha(uint8_t a) {
  if (a == alpha) return;
  alpha = a;
  Invalidate();
}

void gexView::SetScale(int32_t newScale) {
  // The area at the old scale too, so that a view that shrinks leaves nothing behind.
  Invalidate();
  gexFeature::SetScale(newScale);
  MoveTo(originX, originY);
  Invalidate();
}

bool gexView::ContainsPoint(int32_t x, int32_t y) {
  if (!gexFeature::ContainsPoint(x, y)) return false;
  if (!HasCel() || !pixelHitTest) return true;
  return sprite->IsPixelSolid(loop, cel, x - rect.left, y - rect.top, hitAlphaThreshold);
}

bool gexView::ContainsEvent(gexEvent* event) {
  return ContainsPoint(event->x, event->y);
}

void gexView::Draw(const Rect& dirty) {
  if (!HasCel() || !plane || hidden || alpha == 0) return;
  VWindow* canvas = plane->GetCanvas();
  if (!canvas || !canvas->GetFrameBuffer()) return;
  Rect dest;
  Rect source;
  if (scale <= 1) {
    if (!IntersectRects(rect, dirty, &dest)) return;
    source = Rect{dest.left - rect.left, dest.top - rect.top, dest.right - rect.left,
                  dest.bottom - rect.top};
  } else {
    Rect scaled{rect.left, rect.top, rect.left + GetWidth() * scale,
                rect.top + GetHeight() * scale};
    Rect covered;
    if (!IntersectRects(scaled, dirty, &covered)) return;
    // Whole source pixels that cover the dirty part; the destination starts on a source pixel's
    // edge, so the picture lands where it lies and not shifted by the dirty rect's edge.
    source.left = (covered.left - rect.left) / scale;
    source.top = (covered.top - rect.top) / scale;
    source.right = (covered.right - rect.left + scale - 1) / scale;
    source.bottom = (covered.bottom - rect.top + scale - 1) / scale;
    dest.left = rect.left + source.left * scale;
    dest.top = rect.top + source.top * scale;
    dest.right = dest.left + source.Width();
    dest.bottom = dest.top + source.Height();
  }
  dest.left += plane->GetX();
  dest.right += plane->GetX();
  dest.top += plane->GetY();
  dest.bottom += plane->GetY();

  SpriteDrawParams params;
  params.loop = loop;
  params.cel = cel;
  params.frameBuffer = canvas->GetFrameBuffer();
  params.dest = dest;
  params.source = source;
  params.alpha = alpha;
  params.scale = scale < 1 ? 1 : scale;
  sprite->Draw(params);
}

bool gexView::IsOpaqueAt(int32_t x, int32_t y) const {
  // Anything outside the cel (the opaque-rect search looks one column past it) is not opaque.
  if (x < 0 || y < 0 || x >= sprite->GetWidth(loop, cel) || y >= sprite->GetHeight(loop, cel)) {
    return false;
  }
  uint8_t rgba[4] = {0, 0, 0, 0};
  uint8_t runType = 0;
  sprite->GetPixel(loop, cel, x, y, rgba, &runType);
  return rgba[3] == 255;
}

void gexView::GetOpaqueBounds(Rect* out) const {
  *out = Rect{};
  if (!HasCel()) return;
  int32_t w = sprite->GetWidth(loop, cel);
  int32_t h = sprite->GetHeight(loop, cel);
  auto rowHasOpaque = [&](int32_t y) {
    for (int32_t x = 0; x < w; x++) {
      if (IsOpaqueAt(x, y)) return true;
    }
    return false;
  };
  auto columnHasOpaque = [&](int32_t x) {
    for (int32_t y = 0; y < h; y++) {
      if (IsOpaqueAt(x, y)) return true;
    }
    return false;
  };
  int32_t top = 0;
  while (top < h && !rowHasOpaque(top)) top++;
  int32_t bottom = 0;
  while (bottom < h && !rowHasOpaque(h - 1 - bottom)) bottom++;
  int32_t left = 0;
  while (left < w && !columnHasOpaque(left)) left++;
  int32_t right = 0;
  while (right < w && !columnHasOpaque(w - 1 - right)) right++;
  *out = Rect{left, top, w - right, h - bottom};
}

void gexView::GetOpaqueRect(Rect* out) const {
  *out = Rect{};
  if (!HasCel()) return;
  const int32_t w = sprite->GetWidth(loop, cel);
  const int32_t h = sprite->GetHeight(loop, cel);
  if (w <= 0 || h <= 0) return;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = w;
  int32_t bottom = h;
  auto rowOpaque = [&](int32_t y) {
    for (int32_t x = left; x < right; x++) {
      if (!IsOpaqueAt(x, y)) return false;
    }
    return true;
  };
  auto columnOpaque = [&](int32_t x) {
    for (int32_t y = top; y < bottom; y++) {
      if (!IsOpaqueAt(x, y)) return false;
    }
    return true;
  };

  // Top edge: each row that is not wholly opaque narrows the rectangle on three sides.
  while (true) {
    if (top >= h / 2) {
      ReportAssertion("y < iHeight / 2", __FILE__, __LINE__);
      return;
    }
    if (rowOpaque(top)) break;
    left++;
    right--;
    top++;
  }

  // Bottom edge.
  while (true) {
    int32_t row = bottom - 1;
    if (row < h / 2) {
      ReportAssertion("y >= iHeight / 2", __FILE__, __LINE__);
      return;
    }
    if (rowOpaque(row)) break;
    bottom--;
    if (h - row >= left) {
      left++;
      right--;
    }
  }

  // Left edge: columns move in until one is opaque before the middle; past the middle the
  // rectangle gives up a row at the top and bottom and the columns are tried again.
  const int32_t startLeft = left;
  while (true) {
    if (left < w / 2 && left < right) {
      if (columnOpaque(left)) break;
      left++;
      continue;
    }
    top++;
    bottom--;
    left = startLeft;
    if (top >= bottom) {
      ReportAssertion("iLeft < iWidth / 2", __FILE__, __LINE__);
      return;
    }
  }

  // Right edge, the same from the right. Its first column is `right` itself, which lies past
  // the cel when no column was given up on the right yet; it reads as not opaque.
  const int32_t startRight = right;
  while (true) {
    if (right >= w / 2 && right > left) {
      if (columnOpaque(right)) break;
      right--;
      continue;
    }
    top++;
    bottom--;
    right = startRight;
    if (top >= bottom) {
      ReportAssertion("iRight >= iWidth / 2", __FILE__, __LINE__);
      return;
    }
  }
  *out = Rect{left, top, right, bottom};
}

void gexView::CopyPalette(uint32_t table[256]) const {
  for (int i = 0; i < 256; i++) table[i] = sprite ? sprite->GetColor(i) : 0;
}

namespace {

// The props whose script or cycle is running, innermost last: a prop deleted meanwhile (a finished
// animation removes its actor) is marked here, and nothing of it is touched after that.
struct SteppingProp {
  gexProp* prop;
  bool deleted;
};
constexpr int kMaxSteppingDepth = 32;
SteppingProp gSteppingProps[kMaxSteppingDepth];
int gSteppingDepth = 0;

void MarkDeletedWhileStepping(gexProp* prop) {
  for (int i = 0; i < gSteppingDepth; i++) {
    if (gSteppingProps[i].prop == prop) gSteppingProps[i].deleted = true;
  }
}

}  // namespace

gexProp::~gexProp() {
  MarkDeletedWhileStepping(this);
  if (plane) plane->RemoveFromProps(this);
  SetScript(nullptr);
  SetCycle(nullptr);
}

void gexProp::Init() {
  gexView::Init();
  if (plane) plane->AddToProps(this);
}

void gexProp::SetPlane(gexPlane* newPlane) {
  if (plane) {
    Invalidate();
    plane->RemoveFromProps(this);
  }
  gexFeature::SetPlane(newPlane);
  if (attached && plane) {
    plane->AddToProps(this);
    Invalidate();
  }
}

void gexProp::SetCel(int32_t n) {
  int32_t previous = cel;
  gexView::SetCel(n);
  // The requested number is compared, not the clamped result.
  if (n != previous) OnCelChanged();
}

void gexProp::Doit() {
  if (frozen) return;
  RunScriptAndCycle();
}

bool gexProp::RunScriptAndCycle() {
  if (!VASSERT(gSteppingDepth < kMaxSteppingDepth)) return false;
  int frame = gSteppingDepth++;
  gSteppingProps[frame] = SteppingProp{this, false};
  if (script) script->Doit();
  // Fetched after the script ran: a script that replaced the cycle has the new one step at once.
  if (!gSteppingProps[frame].deleted && cycle) cycle->Doit();
  bool alive = !gSteppingProps[frame].deleted;
  gSteppingDepth--;
  return alive;
}

void gexProp::SetCycle(gexCycle* newCycle) {
  ReplaceOwned(cycle, newCycle, [this](gexCycle* next) { next->Init(this, false); });
}

void gexProp::SetScript(gexScript* newScript) {
  ReplaceScript(script, newScript, this);
}

gexActor::~gexActor() {
  SetMotion(nullptr);
}

void gexActor::Doit() {
  if (frozen) return;
  if (!RunScriptAndCycle()) return;
  if (motion) motion->Doit();
}

void gexActor::SetMotion(gexMotion* newMotion) {
  ReplaceOwned(motion, newMotion, [this](gexMotion* next) { next->Init(this); });
}
