/*
 * Stacks rectangular planes of features on shared canvases, repaints them and hands them input.
 * Changes mark dirty areas on the canvas, whose painter then calls DrawRectAllPlanes: the search
 * runs from the top plane down to one that is opaque there, which paints itself and has the planes
 * above it painted over it. Coordinates inside a plane count from its own corner and are shifted
 * by its rect on the way to the canvas. The registries own the controls, while the cast holds the
 * features in front-to-back order for drawing and for events. Events walk a snapshot of the cast,
 * so a feature may be deleted while one is being delivered.
 */
#include "gexlib/gexplane.h"

#include <algorithm>

#include "gexlib/gexevent.h"
#include "gexlib/gexfeature.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/window.h"

// Connects a canvas's flush to the planes that paint into it.
class gexCanvasPainter : public WindowPainter {
 public:
  explicit gexCanvasPainter(VWindow* window) : canvas(window) {}
  // The leading :: is needed: without it the name would find this method and not the free
  // function.
  void DrawRectAllPlanes(const Rect& area) override { ::DrawRectAllPlanes(canvas, area); }

 private:
  VWindow* canvas;
};

namespace {

gexPlane* PlaneAt(int32_t index) {
  return static_cast<gexPlane*>(GEXshell->planes.At(index));
}

// Adding a plane's corner turns plane coordinates into canvas coordinates; adding its negative
// turns them back.
Rect ShiftRect(const Rect& area, int32_t dx, int32_t dy) {
  return Rect{area.left + dx, area.top + dy, area.right + dx, area.bottom + dy};
}

// Red goes into the lowest byte and the alpha byte is full: (1, 2, 3) gives 0xFF030201.
uint32_t PackColour(uint8_t red, uint8_t green, uint8_t blue) {
  return 0xFF000000u | red | (static_cast<uint32_t>(green) << 8) |
         (static_cast<uint32_t>(blue) << 16);
}

}  // namespace

gexPlane::gexPlane(bool isModal, gexPlane* parentPlane, int32_t width, int32_t height)
    : rect{0, 0, width, height}, modal(isModal ? 1 : 0), parent(parentPlane) {
  if (GEXshell) GEXshell->AddPlane(this);
  if (parent) {
    // The canvas is borrowed: ownsCanvas stays unset, so the destructor leaves it to the parent.
    canvas = parent->canvas;
    return;
  }
  if (!VASSERT(pApp)) return;
  canvas = pApp->CreateWindowObject();
  if (!canvas) return;
  ownsCanvas = 1;
  pApp->poWindow = canvas;
  canvas->Create(width, height);
  painter = new gexCanvasPainter(canvas);
  canvas->SetPainter(painter);
}

gexPlane::~gexPlane() {
  // The controls go while the plane is still registered and its canvas alive, and the area is
  // marked dirty before either is given up.
  DeleteAllControls();
  InvalidateAll();
  if (GEXshell) {
    if (modal && GEXshell->GetModalPlane() == this) {
      GEXshell->SetModalPlane(savedModalPlane);
    } else if (modal) {
      // A modal plane deleted while another was stacked on it: the chain skips it, as when it
      // hides.
      GEXshell->ReplaceSavedModal(this, savedModalPlane);
    }
    if (GEXshell->GetCapturePlane() == this) GEXshell->SetCapturePlane(nullptr);
    GEXshell->RemovePlane(this);
  }
  // Taken out first because the cast deletes what it holds, and the background view is deleted on
  // its own below.
  if (backgroundView) cast.Remove(backgroundView);
  if (cast.Size() != 0) ReportAssertion("cast.Size() == 0", __FILE__, __LINE__);
  cast.DeleteAll();
  delete[] snapshot;
  snapshot = nullptr;
  snapshotCapacity = 0;
  snapshotCount = 0;
  if (props.Size() != 0) ReportAssertion("props.Size() == 0", __FILE__, __LINE__);
  props.DeleteAll();
  gexView* background = backgroundView;
  backgroundView = nullptr;
  delete background;
  if (ownsCanvas && canvas) {
    // The canvas lets go of the painter before either is deleted. The pointer in pApp is cleared
    // only if it still names this canvas, as a later plane may have put its own there.
    canvas->SetPainter(nullptr);
    if (pApp && pApp->poWindow == canvas) pApp->poWindow = nullptr;
    delete canvas;
  }
  canvas = nullptr;
  delete painter;
}

// The plane owns the canvas from here on and deletes it. A child copies its parent's canvas when
// it is constructed, so children made earlier keep the former one.
void gexPlane::AdoptCanvas(VWindow* ownCanvas) {
  if (!VASSERT(ownCanvas && !ownsCanvas)) return;
  canvas = ownCanvas;
  ownsCanvas = 1;
  painter = new gexCanvasPainter(canvas);
  canvas->SetPainter(painter);
}

void gexPlane::Clear() {
  DeleteAllControls();
  // The background view outlives the clearing, so it must not be in the cast when that deletes its
  // contents.
  if (backgroundView) cast.Remove(backgroundView);
  cast.DeleteAll();
  props.DeleteAll();
  // Cleared from inside a delivery, the walk under way must find its array (with every entry
  // cleared by the deletions) still there.
  if (snapshotCount == 0) {
    delete[] snapshot;
    snapshot = nullptr;
    snapshotCapacity = 0;
  }
  focusFeature = nullptr;
  InvalidateAll();
}

void gexPlane::MoveToTop() {
  if (!GEXshell) return;
  GEXshell->RemovePlane(this);
  GEXshell->AddPlane(this);
}

void gexPlane::Show() {
  if (canvas && !canvas->IsFullScreen()) canvas->Show();
  MoveToTop();
  // A second Show must not enter the modal chain again, or the plane would save itself as its own
  // predecessor. With A modal, showing B saves A in B, and hiding B makes A modal again.
  if (modal && !shown && GEXshell) {
    if (!savedModalPlane) savedModalPlane = GEXshell->GetModalPlane();
    GEXshell->SetModalPlane(this);
  }
  shown = 1;
  InvalidateAll();
}

void gexPlane::Hide() {
  // A plane already hidden has left the modal chain, and restoring its predecessor twice would
  // disturb the planes shown since.
  if (!shown) return;
  ResetHighlights();
  if (GEXshell) {
    if (GEXshell->GetCapturePlane() == this) GEXshell->SetCapturePlane(nullptr);
    if (modal) {
      if (GEXshell->GetModalPlane() == this) {
        GEXshell->SetModalPlane(savedModalPlane);
      } else {
        // Another modal plane was shown on top: if B saved this plane, B now gets this plane's
        // predecessor, so that hiding B does not bring back a hidden plane.
        GEXshell->ReplaceSavedModal(this, savedModalPlane);
      }
      savedModalPlane = nullptr;
    }
  }
  shown = 0;
  lastPointerX = -1;
  lastPointerY = -1;
  // Works on a hidden plane too, since Invalidate does not look at shown; the planes below get the
  // area back.
  InvalidateAll();
}

// Hides and marks the plane without deleting it, so pointers to it stay valid after the call.
void gexPlane::Dispose() {
  Hide();
  disposed = 1;
}

bool gexPlane::ContainsEvent(gexEvent* event) {
  if (!shown) return false;
  int32_t x = event->x;
  int32_t y = event->y;
  // The event counts from the corner of the plane it carries, or from the canvas when it has none.
  // (10, 10) in a plane at (120, 60) is tested as (130, 70). The right and bottom edges count as
  // inside.
  if (event->plane) {
    x += event->plane->GetX();
    y += event->plane->GetY();
  }
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

void gexPlane::MoveTo(int32_t x, int32_t y) {
  // Invalidate reads rect, so the old place has to be marked before rect changes and the new one
  // after it.
  if (shown) InvalidateAll();
  int32_t width = GetWidth();
  int32_t height = GetHeight();
  rect = Rect{x, y, x + width, y + height};
  if (shown) InvalidateAll();
}

void gexPlane::SetSize(int32_t width, int32_t height) {
  // The old area too: a plane that shrinks leaves it to the planes below.
  InvalidateAll();
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
  InvalidateAll();
}

void gexPlane::SetBackground(int32_t viewNumber, int32_t cel) {
  if (viewNumber == backgroundViewNumber && cel == backgroundCel) return;
  backgroundViewNumber = viewNumber;
  backgroundCel = cel;
  // Marks the area under the old rect; the new picture may move or resize the plane, so it is
  // marked again at the end.
  InvalidateAll();
  if (viewNumber == 0) {
    gexView* old = backgroundView;
    backgroundView = nullptr;
    delete old;
    return;
  }
  // One view serves all later pictures and is created at the first; number 0 deletes it again.
  if (!backgroundView) {
    backgroundView = new gexView();
    backgroundView->Show();
    backgroundView->SetPlane(this);
    backgroundView->Init();
    backgroundView->SetLoop(0);
    backgroundView->SetCel(0);
  }
  backgroundView->SetView(viewNumber);
  backgroundView->SetLoop(0);
  backgroundView->SetCel(cel);

  int32_t offsetX = backgroundView->GetCelOffsetX();
  int32_t offsetY = backgroundView->GetCelOffsetY();
  int32_t width = backgroundView->GetWidth();
  int32_t height = backgroundView->GetHeight();
  if (offsetX != 0 || offsetY != 0) {
    // The cel's offset places the plane; the picture starts at the plane's corner.
    backgroundView->MoveTo(-offsetX, -offsetY);
    rect = Rect{offsetX, offsetY, offsetX + width, offsetY + height};
  } else {
    // Also after a picture with an offset had moved the view away from the corner.
    backgroundView->MoveTo(0, 0);
    // A picture without a size makes the plane as large as the main screen.
    if (width == 0 && GEXshell) width = GEXshell->GetMainWidth();
    if (height == 0 && GEXshell) height = GEXshell->GetMainHeight();
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
  }
  usesBackgroundColor = 0;
  // Read after the cel is chosen and the view moved, since Draw uses this rect to decide what the
  // planes below must supply.
  backgroundView->GetOpaqueRect(&opaqueRect);
  InvalidateAll();
  // PaintBackground draws this view itself; left in the cast it would be drawn a second time among
  // the features and receive events.
  cast.Remove(backgroundView);
}

void gexPlane::SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  backgroundColor = PackColour(red, green, blue);
  usesBackgroundColor = 1;
  // A plain colour hides everything below, so the whole plane at its present size counts as
  // opaque.
  opaqueRect = Rect{0, 0, GetWidth(), GetHeight()};
  InvalidateAll();
}

void gexPlane::SetBackgroundColor(uint32_t packedBGR) {
  // The lowest byte is red and the top byte is ignored: 0x00102030 gives red 0x30, green 0x20,
  // blue 0x10.
  SetBackgroundColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

void gexPlane::ClearBackgroundColor() {
  usesBackgroundColor = 0;
  // Without a picture the opaque area is empty, and Draw then passes repaints on to the planes
  // below.
  opaqueRect = Rect{};
  if (backgroundView) backgroundView->GetOpaqueRect(&opaqueRect);
}

// Nothing is painted here; the area is handed to the canvas in canvas coordinates for a later
// repaint.
void gexPlane::Invalidate(const Rect& area) {
  if (!canvas) return;
  canvas->AddDirtyRect(Rect{area.left + rect.left, area.top + rect.top, area.right + rect.left,
                            area.bottom + rect.top});
}

void gexPlane::InvalidateAll() {
  Invalidate(Rect{0, 0, GetWidth(), GetHeight()});
}

// This and the line and rect calls after it write to the frame buffer at once. They shift to
// canvas coordinates but neither clip to the plane nor mark a dirty area, so the next repaint of
// the place paints over them.
void gexPlane::PlotPixel(int32_t x, int32_t y, uint32_t colour, int mode) {
  if (!canvas || !canvas->GetFrameBuffer()) return;
  canvas->GetFrameBuffer()->PlotPixel(x + rect.left, y + rect.top, colour, mode);
}

void gexPlane::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode) {
  if (!canvas || !canvas->GetFrameBuffer()) return;
  canvas->GetFrameBuffer()->DrawHLine(x1 + rect.left, x2 + rect.left, y + rect.top, colour, mode);
}

void gexPlane::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode) {
  if (!canvas || !canvas->GetFrameBuffer()) return;
  canvas->GetFrameBuffer()->DrawVLine(x + rect.left, y1 + rect.top, y2 + rect.top, colour, mode);
}

void gexPlane::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode) {
  if (!canvas || !canvas->GetFrameBuffer()) return;
  canvas->GetFrameBuffer()->DrawLine(x1 + rect.left, y1 + rect.top, x2 + rect.left, y2 + rect.top,
                                     colour, mode);
}

// The right and bottom are passed on as they are and the fill includes them: 10 to 20 covers 11
// columns, unlike FillRect below.
void gexPlane::DrawFilledRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                              uint32_t colour, int mode) {
  if (!canvas || !canvas->GetFrameBuffer()) return;
  canvas->GetFrameBuffer()->FillRect(left + rect.left, top + rect.top, right + rect.left,
                                     bottom + rect.top, colour, mode);
}

void gexPlane::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!canvas || !canvas->GetFrameBuffer()) return;
  FrameBuffer* frameBuffer = canvas->GetFrameBuffer();
  // The frame buffer's fill counts both corners in and clamps to its edges: the exclusive rect is
  // clipped to this plane and to the buffer first, so the fill never spills past the rect being
  // repainted nor past the plane (planes above a repainted rect are asked to fill all of it).
  Rect inPlane;
  if (!IntersectRects(Rect{left, top, right, bottom}, Rect{0, 0, GetWidth(), GetHeight()},
                      &inPlane)) {
    return;
  }
  Rect area;
  if (!IntersectRects(ShiftRect(inPlane, rect.left, rect.top), frameBuffer->GetBounds(), &area)) {
    return;
  }
  // Back to inclusive corners: in a plane 200 wide at x 100, a request for 0 to 300 is clipped to
  // 0 to 200, shifted to 100 to 300 and filled from 100 to 299.
  frameBuffer->FillRect(area.left, area.top, area.right - 1, area.bottom - 1, backgroundColor,
                        kDrawAlphaBlend);
}

// Keeps the cast sorted from highest to lowest priority. Adding a 5 to 9, 5, 5, 2 stops at the 2
// and goes in before it, behind both older fives.
void gexPlane::AddToCast(gexFeature* feature) {
  if (cast.Contains(feature)) return;
  // Behind every feature of higher or equal priority: among equals the older one stays in front.
  int32_t priority = feature->GetPriority();
  for (int32_t i = 0; i < cast.Size(); i++) {
    gexFeature* other = static_cast<gexFeature*>(cast.At(i));
    if (other->GetPriority() < priority) {
      if (i == 0) {
        cast.AddToFront(feature);
      } else {
        cast.AddAfter(cast.At(i - 1), feature);
      }
      return;
    }
  }
  // Reached when the cast is empty or nothing in it has a lower priority.
  cast.Add(feature);
}

void gexPlane::RemoveFromCast(gexFeature* feature) {
  cast.Remove(feature);
  // Also when the feature already left the cast: the plane's own deletions (Clear) take it out of
  // the list before its destructor runs, and a delivery under way must still skip it.
  for (int32_t i = 0; i < snapshotCount; i++) {
    if (snapshot[i] == feature) snapshot[i] = nullptr;
  }
}

// For a feature whose priority has changed. One that is not in the cast stays out, and one that is
// goes behind its equals, as if it were the newest.
void gexPlane::ResortCast(gexFeature* feature) {
  if (cast.Remove(feature) == -1) return;
  AddToCast(feature);
}

void gexPlane::AddToProps(gexProp* prop) {
  // The check for duplicates keeps Doit from running a prop twice in one round.
  if (!props.Contains(prop)) props.AddToFront(prop);
}

void gexPlane::RemoveFromProps(gexProp* prop) {
  props.Remove(prop);
}

// The focused feature is offered events ahead of the others, and the capture directs input to this
// plane for as long as it has a focus.
void gexPlane::SetFocus(gexFeature* feature) {
  focusFeature = feature;
  if (GEXshell) GEXshell->SetCapturePlane(feature ? this : nullptr);
}

// The former box is returned and not told of the change, which is left to the caller.
gexEditBox* gexPlane::SetEditFocus(gexEditBox* editBox) {
  gexEditBox* previous = editFocus;
  editFocus = editBox;
  return previous;
}

void gexPlane::ResetHighlights() {
  ResetButtonHighlights();
  // Climbs the chain of parents until a plane answers false; a menu does, so closing it leaves the
  // highlights of the plane it belongs to.
  if (parent && ResetsParentHighlights()) parent->ResetHighlights();
}

int32_t gexPlane::TakeSnapshot() {
  // An event delivered from inside another delivery to this plane takes its snapshot after the
  // outer one, which stays intact; the walks read entries by index, so growing is safe.
  int32_t base = snapshotCount;
  int32_t size = cast.Size();
  if (base + size > snapshotCapacity) {
    // Grows only, so that delivering events allocates nothing once the cast has settled.
    int32_t newCapacity = std::max((base + size) * 2, GEX_SNAPSHOT_MIN_CAPACITY);
    gexFeature** grown = new gexFeature*[newCapacity];
    // Entries below base belong to outer deliveries still under way, so they must keep their
    // indices.
    for (int32_t i = 0; i < base; i++) grown[i] = snapshot[i];
    delete[] snapshot;
    snapshot = grown;
    snapshotCapacity = newCapacity;
  }
  for (int32_t i = 0; i < size; i++) {
    gexFeature* feature = static_cast<gexFeature*>(cast.At(i));
    // Frozen features get no entry and so no event; the room reserved above is then more than is
    // used.
    if (!feature->IsFrozen()) snapshot[snapshotCount++] = feature;
  }
  return base;
}

void gexPlane::HandleEvent(gexEvent* event) {
  if (event->type == GEX_EVENT_MOVE) {
    // Noted even while the plane is hidden.
    lastPointerX = event->x;
    lastPointerY = event->y;
  }
  if (!shown) return;
  if (focusFeature) {
    // Contains compares pointers without following them, so a focus left on a deleted feature is
    // caught here before it is called.
    if (cast.Contains(focusFeature)) {
      focusFeature->HandleEvent(event);
    } else {
      ReportAssertion("false", __FILE__, __LINE__);
      SetFocus(nullptr);
    }
  }
  int32_t base = TakeSnapshot();
  int32_t end = snapshotCount;
  // A feature removed meanwhile has its entry cleared (RemoveFromCast) and is skipped.
  for (int32_t i = base; i < end; i++) {
    gexFeature* feature = snapshot[i];
    // The walk does not stop at a claimed event: later features still receive it. A focused
    // feature that is in the cast gets it here a second time.
    if (feature) feature->HandleEvent(event);
  }
  // Drops this delivery's entries and leaves those of an outer one. Clear takes a count of 0 to
  // mean that no walk is reading the array.
  snapshotCount = base;
  // Planes with a parent can be dragged by their top strip; the features have had the event by
  // now.
  if (parent) HandleTitleBar(event);
}

void gexPlane::HandleTitleBar(gexEvent* event) {
  switch (event->type) {
    case GEX_EVENT_PRESS:
      // A press anywhere in the plane raises it, not just one on the title bar.
      MoveToTop();
      InvalidateAll();
      // Also when a feature under the point claimed the press.
      if (!dragging && 0 <= event->y && event->y <= titleBarHeight && 0 <= event->x &&
          event->x <= GetWidth() - 4) {
        dragging = 1;
        grabX = event->x;
        grabY = event->y;
        // With the capture the plane keeps getting moves and the release when the pointer outruns
        // it.
        if (GEXshell) GEXshell->SetCapturePlane(this);
        event->claimed = 1;
      }
      break;
    case GEX_EVENT_MOVE:
      if (dragging) {
        int32_t mainWidth = GEXshell ? GEXshell->GetMainWidth() : GetWidth();
        int32_t mainHeight = GEXshell ? GEXshell->GetMainHeight() : GetHeight();
        if (GEXshell && GEXshell->pMainPlane) {
          mainWidth = GEXshell->pMainPlane->GetWidth();
          mainHeight = GEXshell->pMainPlane->GetHeight();
        }
        // The event counts from the plane's corner, which moves along. Grabbed at 30 with the
        // pointer now at 35, the plane shifts by 5, and the pointer is at 30 in it again.
        int32_t x = rect.left + (event->x - grabX);
        int32_t y = rect.top + (event->y - grabY);
        // The 0 is applied last, so a plane larger than the main one stays at its left or top
        // edge: 700 wide in 640 gives a limit of -60, then 0.
        x = std::max(0, std::min(x, mainWidth - GetWidth()));
        y = std::max(0, std::min(y, mainHeight - GetHeight()));
        MoveTo(x, y);
        event->claimed = 1;
      }
      break;
    case GEX_EVENT_RELEASE:
      if (dragging) {
        dragging = 0;
        if (GEXshell && GEXshell->GetCapturePlane() == this) GEXshell->SetCapturePlane(nullptr);
        event->claimed = 1;
      }
      break;
    default:
      break;
  }
}

void gexPlane::Doit() {
  for (int32_t i = 0; i < props.Size(); i++) static_cast<gexProp*>(props.At(i))->Doit();
}

// This and the three handlers after it pass a control's notice on to the current room; without a
// room it is dropped.
void gexPlane::OnButton(int32_t id) {
  if (GEXroom) GEXroom->OnButton(id);
}

void gexPlane::OnButtonRight(int32_t id) {
  if (GEXroom) GEXroom->OnButtonRight(id);
}

void gexPlane::OnCheckBox(int32_t id) {
  if (GEXroom) GEXroom->OnCheckBox(id);
}

void gexPlane::OnListBoxSelect(int32_t id) {
  if (GEXroom) GEXroom->OnListBoxSelect(id);
}

gexView* gexPlane::AddView(gexView* view, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                           int32_t priority, int32_t cel, uint8_t alpha, bool pixelHitTest) {
  if (!view) view = new gexView();
  // The registry owns the view from here on and deletes it, so a view passed in must come from new
  // and must not be deleted by the caller.
  registries[REGISTRY_VIEW].Add(view);
  view->SetPlane(this);
  view->InitWithView(viewNumber, x, y, priority, id);
  view->SetCel(cel);
  view->SetAlpha(alpha);
  view->SetPixelHitTest(pixelHitTest);
  // Shown last, when its picture, place, cel and alpha are set.
  view->Show();
  return view;
}

gexProp* gexPlane::AddProp(gexProp* prop, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                           int32_t priority, gexCycle* cycle, gexScript* script, int32_t cel,
                           uint8_t alpha, bool pixelHitTest) {
  if (!prop) prop = new gexProp();
  // Props and actors go through AddView too and share the view registry, which is why GetProp and
  // GetActor search it and test the type.
  AddView(prop, id, viewNumber, x, y, priority, cel, alpha, pixelHitTest);
  prop->SetCycle(cycle);
  prop->SetScript(script);
  return prop;
}

gexActor* gexPlane::AddActor(gexActor* actor, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                             int32_t priority, gexCycle* cycle, gexScript* script,
                             gexMotion* motion, int32_t cel, uint8_t alpha, bool pixelHitTest) {
  if (!actor) actor = new gexActor();
  AddProp(actor, id, viewNumber, x, y, priority, cycle, script, cel, alpha, pixelHitTest);
  // Set after the actor has its place, because a motion aims from the actor's current origin.
  actor->SetMotion(motion);
  return actor;
}

gexRect* gexPlane::AddRect(gexRect* rectFeature, int32_t id, int32_t width, int32_t height,
                           int32_t x, int32_t y, int32_t priority, uint8_t outlineRed,
                           uint8_t outlineGreen, uint8_t outlineBlue, uint8_t fillRed,
                           uint8_t fillGreen, uint8_t fillBlue) {
  if (!rectFeature) rectFeature = new gexRect();
  registries[REGISTRY_RECT].Add(rectFeature);
  rectFeature->SetPlane(this);
  rectFeature->Setup(width, height, x, y, priority, id);
  rectFeature->SetOutlineColor(outlineRed, outlineGreen, outlineBlue);
  rectFeature->SetFillColor(fillRed, fillGreen, fillBlue);
  rectFeature->Show();
  return rectFeature;
}

// With duplicate ids the first one added is found. The typed getters then cast that one, so
// GetProp gives null if it is a plain view, even when a prop further on has the same id.
gexFeature* gexPlane::FindControl(int32_t registry, int32_t id) const {
  const gexList& list = registries[registry];
  for (int32_t i = 0; i < list.Size(); i++) {
    gexFeature* control = static_cast<gexFeature*>(list.At(i));
    if (control && control->GetId() == id) return control;
  }
  return nullptr;
}

gexView* gexPlane::GetView(int32_t id) const {
  return dynamic_cast<gexView*>(FindControl(REGISTRY_VIEW, id));
}

gexProp* gexPlane::GetProp(int32_t id) const {
  return dynamic_cast<gexProp*>(FindControl(REGISTRY_VIEW, id));
}

gexActor* gexPlane::GetActor(int32_t id) const {
  return dynamic_cast<gexActor*>(FindControl(REGISTRY_VIEW, id));
}

gexRect* gexPlane::GetRect(int32_t id) const {
  return dynamic_cast<gexRect*>(FindControl(REGISTRY_RECT, id));
}

void gexPlane::DeleteControl(int32_t registry, gexFeature* control, int32_t id) {
  gexList& list = registries[registry];
  for (int32_t i = 0; i < list.Size(); i++) {
    gexFeature* candidate = static_cast<gexFeature*>(list.At(i));
    // Matches by pointer or by id; an id of -1 leaves the pointer as the sole test.
    if (candidate == control || (id != -1 && candidate && candidate->GetId() == id)) {
      // Leaves the registry before it is deleted, so no lookup made during the deletion can return
      // it.
      list.Remove(candidate);
      candidate->Hide();
      delete candidate;
      return;
    }
  }
}

void gexPlane::DeleteView(gexView* view, int32_t id) {
  DeleteControl(REGISTRY_VIEW, view, id);
}

void gexPlane::DeleteRect(gexRect* rectFeature, int32_t id) {
  DeleteControl(REGISTRY_RECT, rectFeature, id);
}

void gexPlane::DeleteRegistry(int32_t registry) {
  registries[registry].DeleteAll();
}

void gexPlane::DeleteAllControls() {
  // Composite controls go after the simple ones whose parts they may hold.
  static constexpr int32_t kOrder[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 9, 13, 7, 8, 14};
  for (int32_t registry : kOrder) DeleteRegistry(registry);
}

void gexPlane::PaintBackground(const Rect& area) {
  // The colour lies under the picture and shows through its transparent parts. Both are in use
  // when a colour is set after the picture, since SetBackground switches the colour off.
  if (usesBackgroundColor) FillRect(area.left, area.top, area.right, area.bottom);
  if (backgroundView) backgroundView->Draw(area);
}

// Paints an area given in plane coordinates and everything over it up to stopPlane. True means the
// area is dealt with; false sends the caller on to the next plane down.
bool gexPlane::Draw(const Rect& area, gexPlane* stopPlane) {
  if (!shown) return false;
  Rect covered;
  // Transparent here: the next plane down is tried.
  if (!IntersectRects(area, opaqueRect, &covered)) return false;
  Rect parts[4];
  int count = SubtractRect(area, opaqueRect, parts);
  for (int i = 0; i < count; i++) {
    // What the opaque rect leaves open is painted by lower planes first. With an area of 100 by
    // 100 and the top 60 rows opaque, the strip from 60 to 100 is requested. Passing this plane as
    // the stop keeps that inner repaint from painting it or the planes above it too early.
    DrawRectThroughPlanes(canvas, ShiftRect(parts[i], rect.left, rect.top), this);
  }
  if (!backgroundView && !usesBackgroundColor) {
    ReportAssertion("m_poBackground || useBackgroundColor", __FILE__, __LINE__);
    // Black gives the area defined pixels when the plane claims to be opaque but has nothing to
    // paint.
    backgroundColor = PackColour(0, 0, 0);
    usesBackgroundColor = 1;
  }
  PaintBackground(area);
  DrawCast(area, false);
  // Also paints the planes passed over on the way down because they were transparent here.
  RedrawPlanesAbove(canvas, ShiftRect(area, rect.left, rect.top), this, stopPlane);
  return true;
}

bool gexPlane::DrawCast(const Rect& area, bool withBackground) {
  if (!shown) return false;
  // Planes above a repainted one bring their own background along; Draw has painted its own by
  // then and passes false.
  if (withBackground) PaintBackground(area);
  // Lowest priority first, so higher priorities and, among equals, older features lie on top.
  for (int32_t i = cast.Size() - 1; i >= 0; i--) {
    gexFeature* feature = static_cast<gexFeature*>(cast.At(i));
    if (feature->IsVisible()) feature->Draw(area);
  }
  return true;
}

void DrawRectAllPlanes(VWindow* canvas, const Rect& area) {
  DrawRectThroughPlanes(canvas, area, nullptr);
}

// Looks for the first plane below the given one that can cover the area, or from the top when
// plane is null or unlisted. With main, panel and menu in the list and menu given, panel is tried,
// then main.
bool DrawRectThroughPlanes(VWindow* canvas, const Rect& area, gexPlane* plane) {
  if (!GEXshell) return false;
  int32_t start = plane ? GEXshell->planes.IndexOf(plane) : -1;
  start = start == -1 ? GEXshell->planes.Size() - 1 : start - 1;
  for (int32_t i = start; i >= 0; i--) {
    gexPlane* below = PlaneAt(i);
    // The list holds the planes of all canvases, so those painting into another window are
    // skipped.
    if (below->GetCanvas() != canvas) continue;
    if (below->Draw(ShiftRect(area, -below->GetX(), -below->GetY()), plane)) return true;
  }
  return false;
}

// Goes from the bottom up so that higher planes end on top. A null plane starts with the lowest
// and a null stopPlane runs to the end; stopPlane itself is not painted.
void RedrawPlanesAbove(VWindow* canvas, const Rect& area, gexPlane* plane, gexPlane* stopPlane) {
  if (!GEXshell) return;
  int32_t start = 0;
  if (plane) {
    start = GEXshell->planes.IndexOf(plane);
    // A plane that has left the list has no known place in the stack, so nothing is painted over
    // it.
    if (start == -1) return;
    start++;
  }
  for (int32_t i = start; i < GEXshell->planes.Size(); i++) {
    gexPlane* above = PlaneAt(i);
    if (above == stopPlane) break;
    if (above->GetCanvas() != canvas) continue;
    above->DrawCast(ShiftRect(area, -above->GetX(), -above->GetY()), true);
  }
}
