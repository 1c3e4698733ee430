/*
 * Shows a scrolling window of text items through a fixed set of row texts. Setup creates the rows
 * once; scrolling does not move them, but changes topIndex, and row r then shows item topIndex +
 * r. Changes to the item list end in Refresh, and DrawItem copies an item's text and selection
 * state into its row. The selection is held twice, as selectedIndex and as a flag in the items,
 * and SetSelectedIndex updates both. The box owns its rows and its items.
 */
#include "gexlib/gexlistbox.h"

#include <algorithm>
#include <cstring>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/asciicase.h"

namespace {

// The copy is made with new[], so its owner must release it with delete[].
char* CopyText(const char* text) {
  const size_t length = strlen(text);
  char* copy = new char[length + 1];
  memcpy(copy, text, length + 1);
  return copy;
}

}  // namespace

gexListBoxItem::~gexListBoxItem() {
  delete[] text;
}

void gexListBoxItem::SetText(const char* newText) {
  // Leaving early on equal text also covers a caller that passes the item's own text back, which
  // would otherwise be deleted before it is copied.
  if (text && newText && strcmp(text, newText) == 0) return;
  delete[] text;
  text = newText ? CopyText(newText) : nullptr;
}

gexListBoxText::~gexListBoxText() {
  delete highlight;
}

// The highlight is a separate prop, created the first time this row is drawn selected with a
// highlight view above 0, and then reused. It lies one priority below the text so that the letters
// stay on top.
void gexListBoxText::SetRow(const char* rowText, int32_t rowFont, uint32_t backColour,
                            int32_t rowPriority, bool selected) {
  SetText(rowText);
  SetFont(rowFont, -1, GEX_DEFAULT_TEXT_COLOR);
  SetBackColorPacked(backColour);
  SetPriority(rowPriority);
  Show();
  if (selected && box->GetHighlightView() > 0) {
    if (!highlight) {
      highlight = new gexProp();
      highlight->SetPlane(plane);
      highlight->InitWithView(box->GetHighlightView(), GetX(), GetY(), rowPriority - 1, -1);
    } else {
      highlight->SetView(box->GetHighlightView());
      highlight->MoveTo(GetX(), GetY());
      highlight->SetPriority(rowPriority - 1);
    }
    highlight->SetCel(box->GetHighlightCel());
    highlight->Show();
  } else if (highlight) {
    highlight->Hide();
  }
}

void gexListBoxText::OnLeftDown(gexEvent* event) {
  Press(event);
  // The click is claimed even when the box is disabled; only the selection depends on that.
  event->claimed = 1;
  if (box->IsEnabled()) box->SelectRowText(this);
}

// The highlight is not part of the text and would stay on screen if it were not hidden too.
void gexListBoxText::Hide() {
  gexText::Hide();
  if (highlight) highlight->Hide();
}

gexListBox::~gexListBox() {
  // The lists do not delete their contents when they are destroyed, so it is done here.
  rowTexts.DeleteAll();
  items.DeleteAll();
}

gexListBoxText* gexListBox::CreateRowText() {
  return new gexListBoxText(this);
}

void gexListBox::Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t newPriority,
                       int32_t newOrientation, int32_t forwardView, int32_t forwardX,
                       int32_t forwardY, int32_t backView, int32_t backX, int32_t backY,
                       int32_t thumbView, int32_t thumbCrossOffset, int32_t trackStart,
                       int32_t trackEnd, int32_t frameX, int32_t frameY, int32_t frameWidth,
                       int32_t frameHeight, int32_t newRowOffsetX, int32_t newRowOffsetY,
                       int32_t newRowWidth, int32_t newRowHeight, int32_t rows,
                       int32_t newNormalFont, int32_t newSelectedFont, int32_t newDisabledFont,
                       uint8_t backRed, uint8_t backGreen, uint8_t backBlue,
                       int32_t newHighlightView, int32_t newId) {
  gexScrollBox::Setup(backgroundView, x, y, newPriority, newOrientation, forwardView, forwardX,
                      forwardY, backView, backX, backY, thumbView, thumbCrossOffset, trackStart,
                      trackEnd, frameX, frameY, frameWidth, frameHeight, newId);
  rowOffsetX = newRowOffsetX, rowOffsetY = newRowOffsetY;
  rowWidth = newRowWidth, rowHeight = newRowHeight;
  visibleRows = rows;
  normalFont = newNormalFont, selectedFont = newSelectedFont, disabledFont = newDisabledFont;
  selectedBack[0] = backRed, selectedBack[1] = backGreen, selectedBack[2] = backBlue;
  // This refreshes before any row exists, which is harmless because DrawItem and ClearRow ignore
  // rows that GetRowText cannot find.
  SetHighlightView(newHighlightView, 0);
  for (int32_t row = 0; row < rows; row++) {
    gexListBoxText* rowText = CreateRowText();
    rowText->SetPlane(plane);
    // Rows are stacked without spacing: with y 100, an offset of 10 and a height of 20, row 3
    // starts at 170.
    rowText->Setup("", normalFont, rowWidth, rowHeight, x + rowOffsetX,
                   y + rowOffsetY + row * rowHeight, newPriority + 2,
                   TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE, -1);
    rowText->SetMargins(textMargin, 0);
    rowTexts.Add(rowText);
  }
}

gexListBoxText* gexListBox::GetRowText(int32_t row) const {
  if (row < 0 || row >= rowTexts.Size()) return nullptr;
  return static_cast<gexListBoxText*>(rowTexts.At(row));
}

// Callers rely on null for an index out of range, such as the -1 that stands for no selection.
gexListBoxItem* gexListBox::GetItem(int32_t index) const {
  if (index < 0 || index >= items.Size()) return nullptr;
  return static_cast<gexListBoxItem*>(items.At(index));
}

bool gexListBox::FilterEvent(gexEvent* event) {
  return enabled && gexScrollBox::FilterEvent(event);
}

void gexListBox::OnWheel(gexEvent* event) {
  gexPlane* modal = GEXshell ? GEXshell->GetModalPlane() : nullptr;
  // With wheelAnywhere set the pointer need not be over the box, but a modal plane other than the
  // box's own takes this privilege away.
  const bool fromAnywhere = wheelAnywhere && (!modal || modal == plane);
  if (!fromAnywhere && (!ContainsEvent(event) || !enabled)) return;
  // Only the sign of the wheel value counts; the step is 1 however large the value is.
  Scroll(event->value < 0 ? false : true, 1);
  event->claimed = 1;
}

void gexListBox::SetPriority(int32_t p) {
  gexScrollBox::SetPriority(p);
  for (int32_t row = 0; row < rowTexts.Size(); row++) GetRowText(row)->SetPriority(p + 2);
}

void gexListBox::Hide() {
  gexScrollBox::Hide();
  for (int32_t row = 0; row < rowTexts.Size(); row++) GetRowText(row)->Hide();
}

void gexListBox::Show() {
  gexScrollBox::Show();
  // When every item fits there is nothing to scroll. This comes after the base Show so that its
  // result cannot bring the thumb back.
  if (visibleRows >= items.Size()) thumb->Hide();
  Refresh();
}

void gexListBox::Enable() {
  gexScrollBox::Enable();
  for (int32_t row = 0; row < rowTexts.Size(); row++)
    GetRowText(row)->SetFont(normalFont, -1, GEX_DEFAULT_TEXT_COLOR);
}

void gexListBox::Disable() {
  gexScrollBox::Disable();
  for (int32_t row = 0; row < rowTexts.Size(); row++)
    GetRowText(row)->SetFont(disabledFont, -1, GEX_DEFAULT_TEXT_COLOR);
}

// The box takes over the item and deletes it on removal or with itself. A null item is replaced by
// a new plain one.
void gexListBox::AddItem(gexListBoxItem* item, const char* text) {
  if (!item) item = new gexListBoxItem();
  items.Add(item);
  item->SetOwnerId(id);
  item->SetText(text);
  Refresh();
}

// Unlike AddItem, this leaves the item's own text alone and ignores null.
void gexListBox::AddItemObject(gexListBoxItem* item) {
  if (!item) return;
  items.Add(item);
  item->SetOwnerId(id);
  Refresh();
}

// An index of -1 means to look the item up by its text; if that finds nothing, the index stays -1
// and the call does nothing.
void gexListBox::RemoveItem(int32_t index, const char* text) {
  if (index == -1) index = FindItem(text);
  gexListBoxItem* item = GetItem(index);
  if (!item) return;
  items.Remove(item);
  delete item;
  // With fewer items the window may stand below the last page: it moves back to it.
  if (topIndex > GetMaxTop()) {
    topIndex = GetMaxTop();
    PlaceThumb(topIndex);
  }
  if (index == selectedIndex) {
    if (items.Size() > 0) {
      // The item before takes over the selection: after item 3 goes, item 2 is selected. After
      // item 0 goes the index becomes -1 and nothing is selected.
      SetSelectedIndex(selectedIndex - 1, true);
    } else {
      SetSelectedIndex(-1, true);
    }
  }
  Refresh();
}

void gexListBox::RemoveAllItems() {
  while (items.Size() > 0) {
    gexObject* front = items.At(0);
    // The item leaves the list before it is deleted, so the list does not hold a dead pointer
    // while the destructor runs.
    items.Remove(front);
    delete front;
  }
  SetSelectedIndex(-1, true);
  topIndex = 0;
  thumb->Hide();
  thumb->MoveAlong(thumb->GetTrackStart());
  // The rows would still show the texts of the items just deleted.
  Refresh();
}

void gexListBox::SortItems() {
  // Neighbour swaps only while strictly greater, so equal texts keep their order.
  const int32_t count = items.Size();
  // Each pass carries the largest remaining text to the end, so the next can stop one earlier, and
  // a pass without a swap ends the sort. Letter case is ignored: b, a, C becomes a, b, C.
  for (int32_t pass = 0; pass < count; pass++) {
    bool swapped = false;
    for (int32_t i = 0; i + 1 < count - pass; i++) {
      gexListBoxItem* a = GetItem(i);
      gexListBoxItem* b = GetItem(i + 1);
      if (AsciiCompareNoCase(a->GetText(), b->GetText()) > 0) {
        items.SetAt(i, b);
        items.SetAt(i + 1, a);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  Refresh();
}

const char* gexListBox::GetItemText(int32_t index) const {
  gexListBoxItem* item = GetItem(index);
  return item ? item->GetText() : "";
}

// The result is cut to fit and still terminated: a buffer of 4 receives Hel from Hello. Without a
// usable buffer nothing is written.
void gexListBox::CopyItemText(int32_t index, char* buffer, int32_t bufferSize) const {
  if (!buffer || bufferSize <= 0) return;
  const char* text = GetItemText(index);
  const size_t length = std::min(strlen(text), static_cast<size_t>(bufferSize - 1));
  memcpy(buffer, text, length);
  buffer[length] = '\0';
}

// The match is exact, including case, and the first of several equal texts wins.
int32_t gexListBox::FindItem(const char* text) const {
  if (!text) return -1;
  for (int32_t i = 0; i < items.Size(); i++)
    if (strcmp(GetItem(i)->GetText(), text) == 0) return i;
  return -1;
}

bool gexListBox::ContainsItem(const char* text, bool ignoreCase) const {
  if (!text) return false;
  for (int32_t i = 0; i < items.Size(); i++) {
    const char* itemText = GetItem(i)->GetText();
    if (ignoreCase ? AsciiEqualsNoCase(itemText, text) : strcmp(itemText, text) == 0) return true;
  }
  return false;
}

// Turns a row into an item: with topIndex 5, row 2 selects item 7. Rows below the last item are
// ignored.
void gexListBox::SelectRowText(gexListBoxText* row) {
  const int32_t rowIndex = rowTexts.IndexOf(row);
  if (rowIndex < 0 || topIndex + rowIndex >= items.Size()) return;
  SetSelectedIndex(topIndex + rowIndex, true);
}

// All flags are cleared first, so at most one item stays selected. They are set before the base
// call so that a redraw made there already sees the new state.
void gexListBox::SetSelectedIndex(int32_t index, bool scrollIntoView) {
  for (int32_t i = 0; i < items.Size(); i++) GetItem(i)->SetSelected(false);
  if (gexListBoxItem* item = GetItem(index)) item->SetSelected(true);
  gexScrollBox::SetSelectedIndex(index, scrollIntoView);
}

// Bypasses SetSelectedIndex, so the base class gets no request to scroll.
void gexListBox::ClearSelection() {
  selectedIndex = -1;
  for (int32_t i = 0; i < items.Size(); i++) GetItem(i)->SetSelected(false);
  Refresh();
}

bool gexListBox::IsItemSelected(int32_t index) const {
  gexListBoxItem* item = GetItem(index);
  return item && item->IsSelected();
}

bool gexListBox::IsItemObjectSelected(const gexListBoxItem* item) const {
  return item && item->IsSelected();
}

// Looks only at a list with exactly as many items as visible rows. There each row should show an
// item, so a missing or hidden row means the display is out of date.
bool gexListBox::NeedsRefresh() const {
  if (items.Size() != visibleRows) return false;
  if (rowTexts.Size() < visibleRows) return true;
  for (int32_t row = 0; row < rowTexts.Size(); row++)
    if (GetRowText(row)->IsHidden()) return true;
  return false;
}

void gexListBox::DrawItem(int32_t index, int32_t row) {
  gexListBoxText* rowText = GetRowText(row);
  gexListBoxItem* item = GetItem(index);
  if (!rowText || !item) return;
  char buffer[GEX_ROW_TEXT_CHARS + 1];
  // Text beyond the buffer is cut for display only; the item keeps it whole.
  CopyItemText(index, buffer, sizeof buffer);
  if (item->IsSelected()) {
    const uint32_t back = selectedBack[0] | selectedBack[1] << 8 | selectedBack[2] << 16;
    // With a box priority of 10 the text gets 12 and its highlight 11, which keeps both above the
    // box.
    rowText->SetRow(buffer, selectedFont, back, priority + 2, true);
  } else {
    rowText->SetRow(buffer, normalFont, 0, priority + 2, false);
  }
}

void gexListBox::ClearRow(int32_t row) {
  if (gexListBoxText* rowText = GetRowText(row)) rowText->Hide();
}

void gexListBox::SetHighlightView(int32_t view, int32_t cel) {
  highlightView = view;
  highlightCel = cel;
  Refresh();
}

void gexListBox::SetHighlightCel(int32_t cel) {
  highlightCel = cel;
  Refresh();
}

// Redraws a single row that is already showing; a hidden row stays hidden, and a row without an
// item is left as it is.
void gexListBox::RefreshRow(int32_t row) {
  gexListBoxText* rowText = GetRowText(row);
  if (!rowText || rowText->IsHidden() || row >= visibleRows) return;
  if (topIndex + row < items.Size()) DrawItem(topIndex + row, row);
}
