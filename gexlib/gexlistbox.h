// The list box: text items in scrolling rows, one of them selected, sorted and found by text.
#pragma once

#include <cstdint>

#include "gexlib/gexlist.h"
#include "gexlib/gexscrollbox.h"
#include "gexlib/gextext.h"

class gexListBox;

// One text item of a list box.
class gexListBoxItem : public gexObject {
 public:
  gexListBoxItem() = default;
  ~gexListBoxItem() override;

  // Keeps a private copy; null leaves the item without text.
  virtual void SetText(const char* newText);
  virtual void SetSelected(bool flag) { selected = flag ? 1 : 0; }

  const char* GetText() const { return text ? text : ""; }
  bool IsSelected() const { return selected != 0; }
  void SetOwnerId(int32_t boxId) { ownerId = boxId; }
  int32_t GetOwnerId() const { return ownerId; }

 private:
  char* text = nullptr;
  int32_t ownerId = -1;
  uint8_t selected = 0;
};

// One visible row of a list box; a press on it selects the item it shows.
class gexListBoxText : public gexText {
 public:
  explicit gexListBoxText(gexListBox* owner) : box(owner) {}
  ~gexListBoxText() override;

  // Shows the row with the text, font, back colour (0x00BBGGRR, black for none) and priority; a
  // selected row shows the box's highlight picture one priority below.
  virtual void SetRow(const char* rowText, int32_t rowFont, uint32_t backColour,
                      int32_t rowPriority, bool selected);
  void OnLeftDown(gexEvent* event) override;
  void Hide() override;

  gexProp* GetHighlight() const { return highlight; }

 protected:
  gexListBox* box;
  gexProp* highlight = nullptr;
};

// The list box of the shell and the games: text items shown in rows, one selected item drawn in
// the selected font and back colour over an optional highlight picture, wheel scrolling, sorting
// and look-up by text. Selections are reported to the plane (OnListBoxSelect).
class gexListBox : public gexScrollBox {
 public:
  static constexpr int32_t GEX_ROW_TEXT_CHARS = 251;

  gexListBox() = default;
  ~gexListBox() override;

  virtual gexListBoxText* CreateRowText();
  virtual const char* GetItemText(int32_t index) const;
  virtual void CopyItemText(int32_t index, char* buffer, int32_t bufferSize) const;
  virtual int32_t FindItem(const char* text) const;
  virtual bool ContainsItem(const char* text, bool ignoreCase) const;
  // Selects the item the row shows: the one at that row, even when another item has its text.
  virtual void SelectRowText(gexListBoxText* row);

  bool FilterEvent(gexEvent* event) override;
  void OnWheel(gexEvent* event) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  void Enable() override;
  void Disable() override;
  int32_t GetNumItems() const override { return items.Size(); }
  int32_t GetNumVisibleRows() const override { return visibleRows; }
  void SetSelectedIndex(int32_t index, bool scrollIntoView) override;
  void ClearSelection() override;
  bool NeedsRefresh() const override;
  void DrawItem(int32_t item, int32_t row) override;
  void ClearRow(int32_t row) override;

  void SetTextMargin(int32_t margin) { textMargin = margin; }
  void Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t newPriority,
             int32_t newOrientation, int32_t forwardView, int32_t forwardX, int32_t forwardY,
             int32_t backView, int32_t backX, int32_t backY, int32_t thumbView,
             int32_t thumbCrossOffset, int32_t trackStart, int32_t trackEnd, int32_t frameX,
             int32_t frameY, int32_t frameWidth, int32_t frameHeight, int32_t newRowOffsetX,
             int32_t newRowOffsetY, int32_t newRowWidth, int32_t newRowHeight, int32_t rows,
             int32_t newNormalFont, int32_t newSelectedFont, int32_t newDisabledFont,
             uint8_t backRed, uint8_t backGreen, uint8_t backBlue, int32_t newHighlightView,
             int32_t newId);
  void AddItem(gexListBoxItem* item, const char* text);
  void AddItemObject(gexListBoxItem* item);
  // With index -1 the first item of that text.
  void RemoveItem(int32_t index, const char* text);
  void RemoveAllItems();
  void SortItems();
  gexListBoxItem* GetItem(int32_t index) const;
  bool IsItemSelected(int32_t index) const;
  bool IsItemObjectSelected(const gexListBoxItem* item) const;
  void SetHighlightView(int32_t view, int32_t cel);
  void SetHighlightCel(int32_t cel);
  int32_t GetHighlightView() const { return highlightView; }
  int32_t GetHighlightCel() const { return highlightCel; }
  void SetWheelAnywhere(bool flag) { wheelAnywhere = flag ? 1 : 0; }
  void RefreshRow(int32_t row);
  gexListBoxText* GetRowText(int32_t row) const;

 protected:
  gexList items;
  gexList rowTexts;
  int32_t highlightView = -1;
  int32_t highlightCel = 0;
  int32_t rowWidth = 0;
  int32_t rowHeight = 0;
  int32_t rowOffsetX = 0;
  int32_t rowOffsetY = 0;
  int32_t normalFont = 0;
  int32_t selectedFont = 0;
  int32_t disabledFont = 0;
  uint8_t selectedBack[3] = {0, 0, 0};
  int32_t textMargin = 5;
  int32_t visibleRows = 0;
  uint8_t wheelAnywhere = 0;
};
