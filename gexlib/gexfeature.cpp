/*
 * Gives a plane's features their shared behaviour: joining a cast, filtering and routing input,
 * moving, marking areas dirty and printing. A feature starts on a shared list of unattached
 * features and leaves it when Init puts it into a plane's cast. An event passes FilterEvent first,
 * and only an accepted one reaches the handler for its type, where Press and Release track the
 * held buttons that later filtering depends on. Geometry is kept in plane coordinates, and
 * repainting is requested through the plane.
 */
#include "gexlib/gexfeature.h"

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/VPrintJob.h"
#include "gexlib/platform/window.h"

// The function-local static is built on first use, so even a feature constructed during static
// initialisation finds a working list.
gexList& UnattachedFeatures() {
  static gexList list;
  return list;
}

gexFeature::gexFeature() {
  UnattachedFeatures().AddToFront(this);
}

gexFeature::~gexFeature() {
  if (attached && plane) plane->RemoveFromCast(this);
  // Also for a feature attached with no plane to take it (no main plane yet): it never left the
  // list, and the room switch must not delete it a second time.
  UnattachedFeatures().Remove(this);
}

bool gexFeature::FilterEvent(gexEvent* event) {
  if (hidden) return false;
  switch (event->type) {
    case GEX_EVENT_PRESS:
      if (event->claimed || !ContainsEvent(event)) return false;
      // A press of a button already held is refused, so a repeated press cannot restart a drag.
      if ((event->flags & GEX_FLAG_LEFT) && !leftHeld) return AcceptsLeftPress(event);
      if ((event->flags & GEX_FLAG_RIGHT) && !rightHeld) return AcceptsRightPress(event);
      return false;
    case GEX_EVENT_RELEASE:
      // A release outside still reaches the feature the button went down on.
      if (event->claimed) return false;
      if (!ContainsEvent(event) && !leftHeld && !rightHeld) return false;
      if (leftHeld && (event->flags & GEX_FLAG_LEFT)) return AcceptsLeftRelease(event);
      if (rightHeld && (event->flags & GEX_FLAG_RIGHT)) return AcceptsRightRelease(event);
      return false;
    case GEX_EVENT_KEY:
      if (event->claimed) return false;
      return AcceptsKey(event);
    default:
      // Moves, wheel turns and key down or up events pass without a claim or position check; a
      // handler that cares must test for itself.
      return true;
  }
}

void gexFeature::HandleEvent(gexEvent* event) {
  if (!FilterEvent(event)) return;
  switch (event->type) {
    case GEX_EVENT_PRESS:
      if (event->flags & GEX_FLAG_LEFT) OnLeftDown(event);
      if (event->flags & GEX_FLAG_RIGHT) OnRightDown(event);
      break;
    case GEX_EVENT_RELEASE:
      if (event->flags & GEX_FLAG_LEFT) OnLeftUp(event);
      if (event->flags & GEX_FLAG_RIGHT) OnRightUp(event);
      break;
    case GEX_EVENT_MOVE:
      OnMouseMove(event);
      break;
    case GEX_EVENT_KEY:
      OnKey(event);
      break;
    case GEX_EVENT_WHEEL:
      OnWheel(event);
      break;
    default:
      OnOtherEvent(event);
      break;
  }
}

void gexFeature::Init() {
  // A plane chosen earlier through SetPlane is kept; the main plane is only the fallback.
  if (!plane && GEXshell) plane = GEXshell->pMainPlane;
  if (plane) {
    plane->AddToCast(this);
    if (IsVisible()) InvalidateRect(rect);
    UnattachedFeatures().Remove(this);
  }
  // Set even when no plane was found, so that a later SetPlane adds the feature to the cast.
  attached = true;
}

void gexFeature::InitAt(int32_t x, int32_t y, int32_t newPriority, int32_t newId) {
  // Init goes first because SetPriority re-sorts the cast only for an attached feature.
  Init();
  MoveTo(x, y);
  SetPriority(newPriority);
  SetId(newId);
}

void gexFeature::MoveTo(int32_t x, int32_t y) {
  // Both sizes are derived from the edges, so they must be read before left and top change.
  int32_t width = GetWidth();
  int32_t height = GetHeight();
  rect.left = x;
  rect.top = y;
  rect.right = x + width;
  rect.bottom = y + height;
}

gexFeature::Point* gexFeature::GetCenter(Point* point) const {
  point->x = GetX() + GetWidth() / 2;
  point->y = GetY() + GetHeight() / 2;
  return point;
}

void gexFeature::SetPriority(int32_t newPriority) {
  if (newPriority == priority) return;
  priority = newPriority;
  if (plane && attached) plane->ResortCast(this);
  if (plane && attached && IsVisible()) InvalidateRect(rect);
}

void gexFeature::SetSize(int32_t width, int32_t height) {
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
}

void gexFeature::SetScale(int32_t newScale) {
  scale = newScale;
  Invalidate();
}

bool gexFeature::ContainsPoint(int32_t x, int32_t y) {
  // With both edges inside, a feature at left 10 and width 20 accepts x from 10 to 30, which is 21
  // positions.
  return IsVisible() && rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

bool gexFeature::ContainsEvent(gexEvent* event) {
  return ContainsPoint(event->x, event->y);
}

void gexFeature::CenterInPlane(int32_t dx, int32_t dy) {
  if (!plane) return;
  MoveTo(plane->GetWidth() / 2 - GetWidth() / 2 + dx,
         plane->GetHeight() / 2 - GetHeight() / 2 + dy);
}

void gexFeature::CenterOn(gexFeature* other) {
  MoveTo(other->GetX() + other->GetWidth() / 2 - GetWidth() / 2,
         other->GetY() + other->GetHeight() / 2 - GetHeight() / 2);
}

void gexFeature::MoveOffPlane() {
  // The guard makes a repeated call harmless: left 50 becomes 10050 and then stays. MoveOnPlane
  // reverses this for left edges that began between 0 and 9999.
  if (rect.left < GEX_OFF_PLANE) MoveTo(rect.left + GEX_OFF_PLANE, rect.top);
}

void gexFeature::MoveOnPlane() {
  if (rect.left > GEX_OFF_PLANE - 1) MoveTo(rect.left - GEX_OFF_PLANE, rect.top);
}

void gexFeature::SetPlane(gexPlane* newPlane) {
  if (plane) {
    // Must precede the removal and the reassignment, since the dirty area goes to whatever plane
    // is current.
    Invalidate();
    plane->RemoveFromCast(this);
  }
  plane = newPlane;
  if (attached && plane) {
    plane->AddToCast(this);
    Invalidate();
  }
}

void gexFeature::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void gexFeature::Press(gexEvent* event) {
  if (event->flags & GEX_FLAG_LEFT) {
    leftHeld = 1;
    if (draggable) {
      // Remembers where inside the feature it was grabbed: pressed at x 112 with left 100 the
      // offset is 12, so dragging to 150 puts left at 138.
      dragOffsetX = event->x - GetX();
      dragOffsetY = event->y - GetY();
    }
  } else if (event->flags & GEX_FLAG_RIGHT) {
    rightHeld = 1;
  }
}

void gexFeature::Release(gexEvent* event) {
  if (event->flags & GEX_FLAG_LEFT) {
    leftHeld = 0;
    if (draggable) MoveTo(event->x - dragOffsetX, event->y - dragOffsetY);
  } else if (event->flags & GEX_FLAG_RIGHT) {
    rightHeld = 0;
  }
}

void gexFeature::DragTo(gexEvent* event) {
  if (draggable && leftHeld) MoveTo(event->x - dragOffsetX, event->y - dragOffsetY);
}

void gexFeature::InvalidateRect(const Rect& area) {
  if (!plane) return;
  Rect dirty = area;
  // The stored rect stays unscaled; left 10 and right 30 at scale 2 dirty 10 to 50.
  if (scale > 1) {
    dirty.right = dirty.left + (dirty.right - dirty.left) * scale;
    dirty.bottom = dirty.top + (dirty.bottom - dirty.top) * scale;
  }
  plane->Invalidate(dirty);
}

namespace {

// The canvas rect a print takes its pixels from: the feature's, or the clip rect with each
// negative edge replaced by the feature's own; moved by the plane's place on its canvas.
Rect PrintSource(const Rect& own, const Rect* clip, const gexPlane* plane) {
  // Zero is a real clip edge; only negatives fall back. Own edges 10, 10, 50, 40 with clip -1, 20,
  // 30, -1 give 10, 20, 30, 40, and a plane at x 100 shifts left and right to 110 and 130.
  Rect source = own;
  if (clip) {
    source.left = clip->left < 0 ? own.left : clip->left;
    source.top = clip->top < 0 ? own.top : clip->top;
    source.right = clip->right < 0 ? own.right : clip->right;
    source.bottom = clip->bottom < 0 ? own.bottom : clip->bottom;
  }
  if (plane) {
    source.left += plane->GetX();
    source.right += plane->GetX();
    source.top += plane->GetY();
    source.bottom += plane->GetY();
  }
  return source;
}

}  // namespace

bool gexFeature::Print(VPrintJob* job, Rect* destination, int32_t mode, int32_t flags,
                       const Rect* clip) {
  if (!job || !plane || !plane->GetCanvas()) return false;
  VWindow* canvas = plane->GetCanvas();
  // The pixels are read from the canvas, so pending drawing has to reach it before the print.
  canvas->FlushAndPresentAll();
  Rect local;
  return job->PrintImage(canvas, PrintSource(rect, clip, plane), destination ? destination : &local,
                         mode, flags);
}

bool gexFeature::GetPrintRect(VPrintJob* job, Rect* destination, int32_t mode, int32_t flags,
                              const Rect* clip) {
  if (!job) return false;
  return job->GetScreenPlacement(PrintSource(rect, clip, plane), destination, mode, flags);
}
