/*
 * Scrolls a list of rows with two arrow buttons, a draggable thumb and a frame that pages when
 * pressed. The shared state is topIndex, the item in the first row, and it must agree with the
 * thumb. Arrows and paging change topIndex in Scroll, which then places the thumb; a drag moves
 * the thumb first, and SyncTopToThumb works out topIndex from it. Both ways end in Refresh, which
 * redraws the rows. The item and row counts are asked for anew at each step, so the list may grow
 * or shrink between calls.
 */
#include "gexlib/gexscrollbox.h"

#include <algorithm>
#include <cmath>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/debug.h"

bool gexScrollRect::FilterEvent(gexEvent* event) {
  // A disabled box lets no event through to its frame, so paging stops with it.
  return box->IsEnabled() && gexRect::FilterEvent(event);
}

void gexScrollRect::OnLeftDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
  box->PageToward(event);
}

void gexScrollButton::Click() {
  box->Scroll(direction == GEX_BACK, 1);
}

bool gexScrollThumb::FilterEvent(gexEvent* event) {
  return box->IsEnabled() && gexProp::FilterEvent(event);
}

int32_t gexScrollThumb::GetAlong() const {
  return box->IsHorizontal() ? originX : originY;
}

void gexScrollThumb::MoveAlong(int32_t position) {
  if (box->IsHorizontal()) {
    MoveTo(position, originY);
  } else {
    MoveTo(originX, position);
  }
}

void gexScrollThumb::OnLeftDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
  // Remembers where on the thumb the press fell, so that it does not jump under the pointer.
  // Pressed at 106 with the thumb at 100, the offset is 6, and a move to 150 puts the thumb at
  // 144.
  grabOffset = (box->IsHorizontal() ? event->x : event->y) - GetAlong();
}

void gexScrollThumb::OnMouseMove(gexEvent* event) {
  if (!leftHeld) return;
  const int32_t along = (box->IsHorizontal() ? event->x : event->y) - grabOffset;
  // The track's ends limit the thumb's origin, not its far edge.
  MoveAlong(std::max(trackStart, std::min(along, trackEnd)));
  box->SyncTopToThumb();
  event->claimed = 1;
}

void gexScrollThumb::OnLeftUp(gexEvent* event) {
  Release(event);
  event->claimed = 1;
  box->SyncTopToThumb();
  // Snaps the thumb to the exact place of the row chosen. With a track of 100 pixels and a highest
  // top of 4, a thumb dropped at 60 gives top 2 and moves back to 50.
  box->PlaceThumb(box->GetTopIndex());
}

gexScrollBox::gexScrollBox()
    : background(new gexProp()),
      frame(new gexScrollRect(this)),
      forward(new gexScrollButton(this, gexScrollButton::GEX_FORWARD)),
      back(new gexScrollButton(this, gexScrollButton::GEX_BACK)),
      thumb(new gexScrollThumb(this)) {
  forward->SetRepeat(GEX_REPEAT_DELAY, GEX_REPEAT_INTERVAL);
  back->SetRepeat(GEX_REPEAT_DELAY, GEX_REPEAT_INTERVAL);
}

gexScrollBox::~gexScrollBox() {
  delete background;
  delete frame;
  delete forward;
  delete back;
  delete thumb;
}

void gexScrollBox::Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t newPriority,
                         int32_t newOrientation, int32_t forwardView, int32_t forwardX,
                         int32_t forwardY, int32_t backView, int32_t backX, int32_t backY,
                         int32_t thumbView, int32_t thumbCrossOffset, int32_t trackStart,
                         int32_t trackEnd, int32_t frameX, int32_t frameY, int32_t frameWidth,
                         int32_t frameHeight, int32_t newId) {
  // The positions of the parts and of the track are offsets from x and y. Priorities rise from
  // background to frame, arrows and thumb, and SetPriority must keep the same steps. The parts get
  // id -1; selections are reported under the box's own id.
  InitAt(x, y, newPriority, newId);
  orientation = newOrientation;
  for (gexFeature* part : {static_cast<gexFeature*>(background), static_cast<gexFeature*>(frame),
                           static_cast<gexFeature*>(forward), static_cast<gexFeature*>(back),
                           static_cast<gexFeature*>(thumb)})
    part->SetPlane(plane);
  background->InitWithView(backgroundView, x, y, newPriority, -1);
  // View 0 means a box without a background picture; Show makes the same test so that it stays
  // hidden.
  if (backgroundView == 0) {
    background->Hide();
  } else {
    background->Show();
  }
  frame->Setup(frameWidth, frameHeight, x + frameX, y + frameY, newPriority + 1, -1);
  forward->InitWithView(forwardView, x + forwardX, y + forwardY, newPriority + 2, -1);
  back->InitWithView(backView, x + backX, y + backY, newPriority + 2, -1);
  if (IsHorizontal()) {
    // The track is kept in plane coordinates, like the thumb's origin: with x 40, offsets 10 and
    // 90 let the thumb run from 50 to 130.
    thumb->SetTrack(x + trackStart, x + trackEnd);
    thumb->InitWithView(thumbView, x + trackStart, y + thumbCrossOffset, newPriority + 3, -1);
  } else {
    thumb->SetTrack(y + trackStart, y + trackEnd);
    thumb->InitWithView(thumbView, x + thumbCrossOffset, y + trackStart, newPriority + 3, -1);
  }
  // The box's own rect is the background's, so it is found under the pointer.
  rect = background->GetRect();
}

void gexScrollBox::SetPriority(int32_t p) {
  gexFeature::SetPriority(p);
  background->SetPriority(p);
  frame->SetPriority(p + 1);
  forward->SetPriority(p + 2);
  back->SetPriority(p + 2);
  thumb->SetPriority(p + 3);
}

void gexScrollBox::Show() {
  gexFeature::Show();
  if (background->GetView() != 0) background->Show();
  frame->Show();
  forward->Show();
  back->Show();
  thumb->Show();
  // Must come last, since it hides the thumb again when all items fit.
  Refresh();
}

void gexScrollBox::Hide() {
  gexFeature::Hide();
  background->Hide();
  frame->Hide();
  forward->Hide();
  back->Hide();
  thumb->Hide();
}

void gexScrollBox::MoveTo(int32_t x, int32_t y) {
  // Measured before the frame moves; afterwards the difference would be zero.
  const int32_t dx = x - frame->GetX(), dy = y - frame->GetY();
  frame->MoveTo(x, y);
  for (gexView* part :
       {static_cast<gexView*>(forward), static_cast<gexView*>(back), static_cast<gexView*>(thumb)})
    part->MoveTo(part->GetOriginX() + dx, part->GetOriginY() + dy);
}

int32_t gexScrollBox::GetX() const {
  return background->GetOriginX();
}

int32_t gexScrollBox::GetY() const {
  return background->GetOriginY();
}

bool gexScrollBox::ContainsPoint(int32_t x, int32_t y) {
  return background->ContainsPoint(x, y);
}

void gexScrollBox::Enable() {
  enabled = 1;
  // In a hidden box the thumb must wait for Show, or it would appear alone.
  if (!hidden) thumb->Show();
  forward->Enable();
  back->Enable();
}

void gexScrollBox::Disable() {
  enabled = 0;
  thumb->Hide();
  forward->Disable();
  back->Disable();
}

bool gexScrollBox::IsIndexVisible(int32_t index) const {
  return index >= topIndex && index < topIndex + GetNumVisibleRows();
}

int32_t gexScrollBox::GetMaxTop() const {
  // With 20 items and 5 rows the highest top is 15; a list that fits gives 0, which callers use as
  // the sign that there is nothing to scroll.
  return std::max(0, GetNumItems() - GetNumVisibleRows());
}

void gexScrollBox::Refresh() {
  const int32_t rows = GetNumVisibleRows();
  // A hidden box draws nothing; showing it refreshes it.
  if (rows == 0 || hidden) return;
  const int32_t items = GetNumItems();
  if (rows < items) {
    forward->Enable();
    back->Enable();
    thumb->Show();
  } else {
    forward->Disable();
    back->Disable();
    thumb->Hide();
  }
  for (int32_t row = 0; row < rows; row++) {
    const int32_t item = topIndex + row;
    if (item < items) {
      DrawItem(item, row);
    } else {
      // Rows past the last item are wiped, so that a list that got shorter leaves no old items
      // behind.
      ClearRow(row);
    }
  }
}

void gexScrollBox::Scroll(bool toStart, int32_t count) {
  const int32_t items = GetNumItems(), rows = GetNumVisibleRows();
  if (GetMaxTop() == 0 && !NeedsRefresh()) return;
  const int32_t before = topIndex;
  if (toStart) {
    topIndex = std::max(0, topIndex - count);
  } else if (topIndex + count + rows - 1 < items) {
    topIndex += count;
  } else {
    topIndex = items - rows;
  }
  if (topIndex == before) return;
  VASSERT(topIndex >= 0 && topIndex <= items - 1);
  PlaceThumb(topIndex);
  Refresh();
}

void gexScrollBox::PlaceThumb(int32_t index) {
  const int32_t items = GetNumItems(), rows = GetNumVisibleRows();
  const int32_t start = thumb->GetTrackStart(), length = GetTrackLength();
  const int32_t maxTop = GetMaxTop();
  int32_t position;
  // Tops on the last page pin the thumb to the end, whatever the rounding. Index 0 is left out, so
  // a list that just fits keeps its thumb at the start.
  if (index != 0 && index >= items - rows) {
    position = start + length;
  } else if (maxTop == 0) {
    position = start;
  } else {
    // Multiplying before dividing keeps the precision: start 50, length 80, highest top 15 and
    // index 6 give 50 + 480 / 15 = 82.
    position = start + index * length / maxTop;
  }
  thumb->MoveAlong(position);
}

void gexScrollBox::SyncTopToThumb() {
  const int32_t offset = thumb->GetAlong() - thumb->GetTrackStart();
  // The list may have shrunk since the last call, leaving the top past its end.
  if (topIndex >= GetNumItems()) topIndex = 0;
  const int32_t maxTop = GetMaxTop();
  if (maxTop != 0 && GetTrackLength() > 0) {
    const double pixelsPerItem = static_cast<double>(GetTrackLength()) / maxTop;
    // Rounds to the nearest item, undoing PlaceThumb. With 80 pixels for 15 steps, an offset of 32
    // gives 6, and so does 30 (5.625).
    topIndex = static_cast<int32_t>(std::floor(offset / pixelsPerItem + 0.5));
    topIndex = std::max(0, std::min(topIndex, maxTop));
  }
  Refresh();
}

void gexScrollBox::PageToward(gexEvent* event) {
  // One row less than a page, so that a row of the old view stays visible; at least 1, so that a
  // one-row box still moves.
  const int32_t page = std::max(1, GetNumVisibleRows() - 1);
  const int32_t along = IsHorizontal() ? event->x : event->y;
  Scroll(along < thumb->GetAlong(), page);
}

void gexScrollBox::SetSelectedIndex(int32_t index, bool scrollIntoView) {
  if (index == selectedIndex) return;
  selectedIndex = index;
  // A negative index is stored without a redraw or a notification; ClearSelection is the call that
  // also redraws.
  if (index < 0) return;
  if (scrollIntoView) {
    if (!IsIndexVisible(index)) PlaceThumb(index);
    ScrollIntoView(index);
    // Takes the thumb's position as the truth, so it has to follow the calls that scroll and place
    // the thumb.
    SyncTopToThumb();
  }
  Refresh();
  NotifySelectionChanged();
}

void gexScrollBox::ClearSelection() {
  selectedIndex = -1;
  Refresh();
}

void gexScrollBox::ScrollIntoView(int32_t index) {
  if (IsIndexVisible(index)) return;
  const int32_t items = GetNumItems(), rows = GetNumVisibleRows();
  if (index < topIndex) {
    Scroll(true, topIndex - index);
  } else if (index - topIndex < items - topIndex - rows + 1) {
    Scroll(false, index - topIndex);
  } else {
    Scroll(false, items + 1 - topIndex - rows);
  }
}

void gexScrollBox::NotifySelectionChanged() {
  if (plane) plane->OnListBoxSelect(id);
}
