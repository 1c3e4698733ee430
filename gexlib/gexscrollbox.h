// The scroll box: a window onto rows of items, with two arrows, a draggable thumb and a selection.
#pragma once

#include <cstdint>

#include "gexlib/gexbutton.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexview.h"

class gexScrollBox;

// The rectangle over a scroll box's items; a press on it pages toward the press.
class gexScrollRect : public gexRect {
 public:
  explicit gexScrollRect(gexScrollBox* owner) : box(owner) {}
  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;

 private:
  gexScrollBox* box;
};

// An arrow of a scroll box: direction 0 scrolls toward the end, 1 toward the start.
class gexScrollButton : public gexButton {
 public:
  static constexpr int32_t GEX_FORWARD = 0;
  static constexpr int32_t GEX_BACK = 1;
  gexScrollButton(gexScrollBox* owner, int32_t buttonDirection)
      : box(owner), direction(buttonDirection) {}
  void Click() override;
  int32_t GetDirection() const { return direction; }

 private:
  gexScrollBox* box;
  int32_t direction;
};

// The draggable marker of a scroll box's top index, running along its track.
class gexScrollThumb : public gexProp {
 public:
  explicit gexScrollThumb(gexScrollBox* owner) : box(owner) {}
  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;

  void SetTrack(int32_t start, int32_t end) { trackStart = start, trackEnd = end; }
  int32_t GetTrackStart() const { return trackStart; }
  int32_t GetTrackEnd() const { return trackEnd; }
  // The thumb's origin along the box's axis.
  int32_t GetAlong() const;
  void MoveAlong(int32_t position);

 private:
  gexScrollBox* box;
  int32_t trackStart = 0;
  int32_t trackEnd = 0;
  int32_t grabOffset = 0;
};

// A scrollable window onto a sequence of items shown in a fixed number of rows: a background, a
// frame, two arrows and a thumb, with a top index and a selected index. A subclass supplies the
// items, the rows and the drawing of a row.
class gexScrollBox : public gexFeature {
 public:
  static constexpr int32_t GEX_REPEAT_DELAY = 20;
  static constexpr int32_t GEX_REPEAT_INTERVAL = 10;

  gexScrollBox();
  ~gexScrollBox() override;

  virtual void Enable();
  virtual void Disable();
  virtual int32_t GetNumItems() const { return 0; }
  virtual int32_t GetNumVisibleRows() const { return 0; }
  virtual void SetSelectedIndex(int32_t index, bool scrollIntoView);
  virtual void ClearSelection();
  virtual void NotifySelectionChanged();
  virtual bool NeedsRefresh() const { return false; }
  virtual void Refresh();
  virtual void DrawItem(int32_t /*item*/, int32_t /*row*/) {}
  virtual void ClearRow(int32_t /*row*/) {}
  virtual void Scroll(bool back, int32_t count);

  void MoveTo(int32_t x, int32_t y) override;
  int32_t GetX() const override;
  int32_t GetY() const override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  bool ContainsPoint(int32_t x, int32_t y) override;

  void Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t newPriority,
             int32_t newOrientation, int32_t forwardView, int32_t forwardX, int32_t forwardY,
             int32_t backView, int32_t backX, int32_t backY, int32_t thumbView,
             int32_t thumbCrossOffset, int32_t trackStart, int32_t trackEnd, int32_t frameX,
             int32_t frameY, int32_t frameWidth, int32_t frameHeight, int32_t newId);
  bool IsEnabled() const { return enabled != 0; }
  bool IsHorizontal() const { return orientation == 1; }
  int32_t GetSelectedIndex() const { return selectedIndex; }
  int32_t GetTopIndex() const { return topIndex; }
  bool IsIndexVisible(int32_t index) const;
  bool IsSelectionVisible() const { return IsIndexVisible(selectedIndex); }
  int32_t GetMaxTop() const;
  int32_t GetTrackLength() const { return thumb->GetTrackEnd() - thumb->GetTrackStart(); }
  void ScrollIntoView(int32_t index);
  void PlaceThumb(int32_t index);
  void SyncTopToThumb();
  void PageToward(gexEvent* event);

  gexProp* GetBackground() const { return background; }
  gexScrollRect* GetFrame() const { return frame; }
  gexScrollButton* GetForwardButton() const { return forward; }
  gexScrollButton* GetBackButton() const { return back; }
  gexScrollThumb* GetThumb() const { return thumb; }

 protected:
  gexProp* background;
  gexScrollRect* frame;
  gexScrollButton* forward;
  gexScrollButton* back;
  gexScrollThumb* thumb;
  int32_t orientation = 1;
  uint8_t enabled = 1;
  int32_t selectedIndex = -1;
  int32_t topIndex = 0;
};
