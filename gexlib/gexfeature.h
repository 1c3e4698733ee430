// Features, the smallest things on a plane: shown or hidden, handed input, drawn on repaint.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"
#include "gexlib/platform/rect.h"

class VPrintJob;
class gexEvent;
class gexPlane;

// The smallest thing that lives on a plane: a rectangle with an id and a priority that can be
// shown or hidden, receives input events and draws itself when its plane repaints. A feature is
// made unattached and hidden, attached to a plane's cast by Init, and shown with Show.
class gexFeature : public gexObject {
 public:
  static constexpr int32_t GEX_OFF_PLANE = 10000;  // x shift of a feature moved off its plane

  gexFeature();
  ~gexFeature() override;

  virtual bool FilterEvent(gexEvent* event);
  virtual void OnLeftDown(gexEvent* event) { Press(event); }
  virtual void OnRightDown(gexEvent* event) { Press(event); }
  virtual void OnLeftUp(gexEvent* event) { Release(event); }
  virtual void OnRightUp(gexEvent* event) { Release(event); }
  virtual void OnMouseMove(gexEvent* /*event*/) {}
  virtual void OnKey(gexEvent* /*event*/) {}
  virtual void OnWheel(gexEvent* /*event*/) {}
  virtual void OnOtherEvent(gexEvent* /*event*/) {}
  virtual bool AcceptsLeftPress(gexEvent* /*event*/) { return true; }
  virtual bool AcceptsRightPress(gexEvent* /*event*/) { return true; }
  virtual bool AcceptsLeftRelease(gexEvent* /*event*/) { return true; }
  virtual bool AcceptsRightRelease(gexEvent* /*event*/) { return true; }
  virtual bool AcceptsKey(gexEvent* /*event*/) { return true; }
  virtual void HandleEvent(gexEvent* event);
  virtual void Init();
  // Moves the top-left corner; the size is kept and nothing is invalidated.
  virtual void MoveTo(int32_t x, int32_t y);
  virtual void SetX(int32_t x) { MoveTo(x, GetY()); }
  virtual int32_t GetX() const { return rect.left; }
  virtual void SetY(int32_t y) { MoveTo(GetX(), y); }
  virtual int32_t GetY() const { return rect.top; }
  virtual void SetDragOffsetX(int32_t dx) { dragOffsetX = dx; }
  virtual int32_t GetDragOffsetX() const { return dragOffsetX; }
  virtual void SetDragOffsetY(int32_t dy) { dragOffsetY = dy; }
  virtual int32_t GetDragOffsetY() const { return dragOffsetY; }
  struct Point {
    int32_t x = 0;
    int32_t y = 0;
  };
  virtual Point* GetCenter(Point* point) const;
  virtual void SetPriority(int32_t newPriority);
  virtual void Hide() { hidden = 1; }
  virtual void Show() { hidden = 0; }
  virtual void SetSize(int32_t width, int32_t height);
  virtual void SetScale(int32_t newScale);
  // Every edge counts as inside.
  virtual bool ContainsPoint(int32_t x, int32_t y);
  virtual bool ContainsEvent(gexEvent* event);
  virtual void CenterInPlane(int32_t dx, int32_t dy);
  virtual void CenterOn(gexFeature* other);
  virtual void MoveOffPlane();
  virtual void MoveOnPlane();
  virtual void SetPlane(gexPlane* newPlane);
  // Paints the part of the feature inside the given plane rect; a bare feature is invisible.
  virtual void Draw(const Rect& /*dirty*/) {}
  virtual bool IsPressed() const { return leftHeld || rightHeld; }
  virtual void Invalidate() { InvalidateRect(rect); }

  // Prints the feature's pixels (or the clip rect's, a negative edge standing for the feature's
  // own) from its plane's canvas; the destination (or null) goes out in screen pixels.
  bool Print(VPrintJob* job, Rect* destination, int32_t mode, int32_t flags,
             const Rect* clip = nullptr);
  // Where Print would put it, in screen pixels, without printing.
  bool GetPrintRect(VPrintJob* job, Rect* destination, int32_t mode, int32_t flags,
                    const Rect* clip = nullptr);

  void InitAt(int32_t x, int32_t y, int32_t newPriority, int32_t newId);
  void SetId(int32_t newId) { id = newId; }
  int32_t GetId() const { return id; }
  int32_t GetPriority() const { return priority; }
  void SetVisible(bool visible);
  bool IsVisible() const { return !hidden; }
  bool IsShown() const { return !hidden; }
  bool IsHidden() const { return hidden != 0; }
  void SetWidth(int32_t w) { rect.right = rect.left + w; }
  int32_t GetWidth() const { return rect.right - rect.left; }
  void SetHeight(int32_t h) { rect.bottom = rect.top + h; }
  int32_t GetHeight() const { return rect.bottom - rect.top; }
  int32_t GetScale() const { return scale; }
  bool IsFrozen() const { return frozen != 0; }
  void SetFrozen(bool flag) { frozen = flag ? 1 : 0; }
  bool IsAttached() const { return attached; }
  gexPlane* GetPlane() const { return plane; }
  const Rect& GetRect() const { return rect; }
  bool IsLeftHeld() const { return leftHeld != 0; }
  bool IsRightHeld() const { return rightHeld != 0; }
  void SetDraggable(bool flag) { draggable = flag ? 1 : 0; }

  void Press(gexEvent* event);
  void Release(gexEvent* event);
  void DragTo(gexEvent* event);
  // Adds the rect, widened by the scale, to the plane's dirty area.
  void InvalidateRect(const Rect& area);

 protected:
  gexPlane* plane = nullptr;
  uint8_t leftHeld = 0;
  uint8_t rightHeld = 0;
  uint8_t draggable = 0;
  int32_t id = -1;
  Rect rect;
  int32_t priority = 0;
  uint8_t hidden = 1;
  bool attached = false;
  int32_t dragOffsetX = 0;
  int32_t dragOffsetY = 0;
  int32_t scale = 1;
  uint8_t frozen = 0;
};

// Every feature constructed and not yet attached, newest first. The room switch deletes what is
// still on it, so features built for a room but never shown do not outlive the room.
gexList& UnattachedFeatures();
