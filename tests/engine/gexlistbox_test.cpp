/*
 * Drives a list box with simulated clicks, drags and wheel turns as well as direct calls, then
 * reads back the top index, the row texts, the thumb and the selection. The box shows a window of
 * 4 rows that starts at its top index, and scrolling moves that window without touching the
 * selection. Selection changes reach the plane as notes, which Take hands over and clears, so a
 * test drains them before the step it wants to observe.
 */
#include "gexlib/gexlistbox.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/control_fixture.h"

namespace enginetest {
namespace {

using namespace controlpictures;

constexpr int32_t kX = 100, kY = 100, kId = 30;
constexpr int32_t kRows = 4, kRowHeight = 25;
// The rows leave a strip of the frame free beside the arrows.
constexpr int32_t kRowWidth = kListWidth - kScrollArrowSize - 20;
constexpr int32_t kArrowX = kListWidth - kScrollArrowSize;
// Limits for the top edge of the thumb: at the first top index it stands at kTrackStart, at the
// last one at kTrackEnd.
constexpr int32_t kTrackStart = kScrollArrowSize, kTrackEnd = kListHeight - 2 * kScrollArrowSize;
constexpr int32_t kSelectedFont = 69, kDisabledFont = 66;

// Builds the box and turns its parts into screen points, so the tests can speak of rows and arrows
// instead of coordinates.
class ListBoxTest : public ControlTest {
 protected:
  // A vertical list of 4 rows over a frame, arrows at the top and bottom of its right edge, the
  // thumb between.
  gexListBox* MakeList(int32_t items, int32_t trackEnd = kTrackEnd, int32_t id = kId) {
    gexListBox* box = plane->AddListBox(
        nullptr, id, kListBackground, kX, kY, 10, 2, kScrollArrow, kArrowX,
        kListHeight - kScrollArrowSize, kScrollArrow, kArrowX, 0, kScrollThumb, kArrowX,
        kTrackStart, trackEnd, 0, 0, kArrowX, kListHeight, 0, 0, kRowWidth, kRowHeight, kRows,
        kFont, kSelectedFont, kDisabledFont, 0, 0, 0, kHighlightBar);
    // The text carries the index, so the text of a row shows directly which item the window has
    // put there.
    for (int32_t i = 0; i < items; i++)
      box->AddItem(nullptr, ("Item " + std::to_string(i)).c_str());
    // Drops whatever was noted during the setup, so a test sees just its own notes.
    plane->Take();
    return box;
  }
  void ClickForward() { Click(kX + kArrowX + 4, kY + kListHeight - 4); }
  void ClickBack() { Click(kX + kArrowX + 4, kY + 4); }
  // Aims 10 pixels into a row 25 high: row 2 gives y = 100 + 50 + 10 = 160.
  void ClickRow(int32_t row) { Click(kX + 20, kY + row * kRowHeight + 10); }
  // A row without an item is reported as "(hidden)", so leftover text in it cannot pass for an
  // item.
  std::string RowText(gexListBox* box, int32_t row) {
    gexListBoxText* text = box->GetRowText(row);
    return text->IsHidden() ? "(hidden)" : text->GetText();
  }
  bool Wheel(int32_t x, int32_t y, int32_t delta) { return Send(GEX_EVENT_WHEEL, x, y, 0, delta); }
};

TEST_F(ListBoxTest, ArrowsAndFramePagesMoveTheTop) {
  gexListBox* box = MakeList(10);
  EXPECT_TRUE(box->GetForwardButton()->IsEnabled());
  EXPECT_TRUE(box->GetThumb()->IsVisible());
  ClickForward();
  EXPECT_EQ(box->GetTopIndex(), 1);
  EXPECT_EQ(RowText(box, 0), "Item 1");
  ClickBack();
  // The second click back finds the top already at 0 and must leave it there.
  ClickBack();
  EXPECT_EQ(box->GetTopIndex(), 0);
  // Ten items on 4 rows allow a top of at most 10 - 4 = 6, so the last two of the 8 clicks change
  // nothing.
  for (int32_t i = 0; i < 8; i++) ClickForward();
  EXPECT_EQ(box->GetTopIndex(), 6);
  EXPECT_EQ(RowText(box, 3), "Item 9");
  EXPECT_EQ(box->GetThumb()->GetOriginY(), kY + kTrackEnd);
  // With true the box scrolls back, here from 6 to 0; false scrolls forward.
  box->Scroll(true, 6);
  // Below the thumb, the frame pages by rows - 1; above it, back.
  Send(GEX_EVENT_PRESS, kX + kArrowX + 2, kY + kListHeight - kScrollArrowSize - 1, GEX_FLAG_LEFT);
  EXPECT_EQ(box->GetTopIndex(), 0) << "the arrows and the thumb column are not the frame";
  // This x lies in the free strip between the rows and the arrows, so the click meets the frame
  // and not a row. One page is 4 - 1 = 3 rows.
  Click(kX + kArrowX - 5, kY + 90);
  EXPECT_EQ(box->GetTopIndex(), 3);
  Click(kX + kArrowX - 5, kY + 2);
  EXPECT_EQ(box->GetTopIndex(), 0);
  EXPECT_TRUE(plane->Take().empty()) << "scrolling selects nothing";
}

TEST_F(ListBoxTest, AListThatFitsNeedsNoScrolling) {
  gexListBox* box = MakeList(3);
  EXPECT_FALSE(box->GetForwardButton()->IsEnabled());
  EXPECT_FALSE(box->GetBackButton()->IsEnabled());
  EXPECT_TRUE(box->GetThumb()->IsHidden());
  // The highest possible top is 0 here, so a forward scroll from code is held there too.
  box->Scroll(false, 1);
  EXPECT_EQ(box->GetTopIndex(), 0);
  EXPECT_EQ(RowText(box, 3), "(hidden)");
}

TEST_F(ListBoxTest, SelectingScrollsIntoViewAndReports) {
  gexListBox* box = MakeList(10);
  // The window moves just far enough: item 9 lands on the last row, so the top is 9 - 3 = 6.
  box->SetSelectedIndex(9, true);
  EXPECT_EQ(box->GetTopIndex(), 6);
  EXPECT_EQ(plane->Take(), (Notes{"list 30"}));
  EXPECT_TRUE(box->IsItemSelected(9));
  EXPECT_EQ(box->GetRowText(3)->GetFont(), kSelectedFont);
  ASSERT_NE(box->GetRowText(3)->GetHighlight(), nullptr);
  EXPECT_TRUE(box->GetRowText(3)->GetHighlight()->IsVisible());
  // Item 2 lies above the window, so it becomes the top row. Row 3 then shows item 5, which is not
  // selected, and loses its highlight.
  box->SetSelectedIndex(2, true);
  EXPECT_EQ(box->GetTopIndex(), 2);
  EXPECT_FALSE(box->GetRowText(3)->GetHighlight()->IsVisible());
  // Choosing the same index again and clearing with -1 add no notes; the single one taken below
  // comes from the change to 2.
  box->SetSelectedIndex(2, true);
  box->SetSelectedIndex(-1, true);
  EXPECT_EQ(box->GetSelectedIndex(), -1);
  box->ClearSelection();
  EXPECT_EQ(plane->Take(), (Notes{"list 30"})) << "clearing reports nothing";
}

TEST_F(ListBoxTest, APressSelectsTheRowUnderThePointer) {
  gexListBox* box = MakeList(0);
  for (const char* text : {"Ann", "Bo", "Bo", "Cy"}) box->AddItem(nullptr, text);
  ClickRow(2);
  // The second "Bo", not the first item of that text.
  EXPECT_EQ(box->GetSelectedIndex(), 2);
  EXPECT_TRUE(box->IsItemSelected(2));
  EXPECT_FALSE(box->IsItemSelected(1));
  // A disabled box ignores the press, so the selection stays at 2 and the one note taken below is
  // from the first click.
  box->Disable();
  ClickRow(0);
  EXPECT_EQ(box->GetSelectedIndex(), 2);
  EXPECT_EQ(box->GetRowText(0)->GetFont(), kDisabledFont);
  EXPECT_EQ(plane->Take(), (Notes{"list 30"}));
}

TEST_F(ListBoxTest, DraggingTheThumbFollowsAndSnapsOnRelease) {
  // 10 items on 4 rows (maximum top 6) over a track of 100 pixels.
  gexListBox* box = MakeList(10, kTrackStart + 100);
  // The thumb is grabbed 4 pixels below its top edge, and the drag is measured from there. A move
  // of 40 pixels gives 40 * 6 / 100 = 2.4, and 42 pixels give 2.52.
  const int32_t grabY = kY + kTrackStart + 4;
  Press(kX + kArrowX + 4, grabY);
  Move(kX + kArrowX + 4, grabY + 40);
  EXPECT_EQ(box->GetTopIndex(), 2) << "2.4 rounds down";
  Move(kX + kArrowX + 4, grabY + 42);
  EXPECT_EQ(box->GetTopIndex(), 3) << "2.52 rounds up";
  Move(kX + kArrowX + 4, grabY + 40);
  Release(kX + kArrowX + 4, grabY + 40);
  EXPECT_EQ(box->GetTopIndex(), 2);
  // On release the thumb leaves the pointer and goes to the place of top index 2: 2 * 100 / 6 = 33
  // pixels down the track.
  EXPECT_EQ(box->GetThumb()->GetOriginY() - (kY + kTrackStart), 33);
  // The thumb now starts at 33, so 37 grabs it 4 pixels down again.
  Press(kX + kArrowX + 4, kY + kTrackStart + 37);
  Move(kX + kArrowX + 4, kY + 900);
  EXPECT_EQ(box->GetTopIndex(), 6);
  EXPECT_EQ(box->GetThumb()->GetOriginY(), kY + kTrackStart + 100) << "held on its track";
}

// Removing the selected item moves the selection to the one before it and notifies, but for item 0
// it just clears. Removing an earlier item leaves the index as it is, so 3 then names the item
// that was at 4.
TEST_F(ListBoxTest, RemovingItems) {
  struct {
    int32_t selected;
    int32_t removed;
    int32_t selectedAfter;
    bool notifies;
  } cases[] = {{0, 0, -1, false}, {3, 3, 2, true}, {3, 1, 3, false}, {5, -1, 5, false}};
  for (const auto& c : cases) {
    // The id is built from the case, which gives 100, 133, 131 and 149, so a note can be matched
    // to its own box.
    gexListBox* box = MakeList(6, kTrackEnd, 100 + c.selected * 10 + c.removed);
    box->SetSelectedIndex(c.selected, true);
    plane->Take();
    if (c.removed == -1) {
      // Index -1 makes the box look the item up by its text; no match leaves everything unchanged.
      box->RemoveItem(-1, "no such item");
    } else {
      box->RemoveItem(c.removed, nullptr);
    }
    EXPECT_EQ(box->GetSelectedIndex(), c.selectedAfter) << c.selected << " " << c.removed;
    Notes expected;
    if (c.notifies) expected.push_back("list " + std::to_string(box->GetId()));
    EXPECT_EQ(plane->Take(), expected);
    box->Hide();
  }
}

TEST_F(ListBoxTest, RemovalKeepsTheWindowOnItems) {
  gexListBox* box = MakeList(10);
  // The window is at its very end, so each removal must pull the top back: 8 items left on 4 rows
  // allow at most 4.
  box->Scroll(false, 6);
  box->RemoveItem(-1, "Item 9");
  box->RemoveItem(-1, "Item 8");
  EXPECT_EQ(box->GetTopIndex(), 4);
  EXPECT_EQ(RowText(box, 3), "Item 7");
  box->RemoveAllItems();
  EXPECT_EQ(box->GetTopIndex(), 0);
  EXPECT_EQ(RowText(box, 0), "(hidden)");
  EXPECT_TRUE(box->GetThumb()->IsHidden());
}

TEST_F(ListBoxTest, TheWheelScrollsOverAnEnabledBoxOnly) {
  gexListBox* box = MakeList(10);
  // A delta of 120 is one wheel notch and moves one row; a negative one scrolls forward. The
  // result tells whether the event was taken.
  EXPECT_TRUE(Wheel(kX + 50, kY + 50, -120));
  EXPECT_EQ(box->GetTopIndex(), 1);
  EXPECT_TRUE(Wheel(kX + 50, kY + 50, 120));
  EXPECT_EQ(box->GetTopIndex(), 0);
  EXPECT_FALSE(Wheel(kX + 500, kY + 50, -120));
  EXPECT_EQ(box->GetTopIndex(), 0);
  box->SetWheelAnywhere(true);
  // The same point beside the box was refused above; the setting makes the box take the wheel
  // there as well.
  EXPECT_TRUE(Wheel(kX + 500, kY + 50, -120));
  EXPECT_EQ(box->GetTopIndex(), 1);
  box->SetWheelAnywhere(false);
  box->Disable();
  EXPECT_FALSE(Wheel(kX + 50, kY + 50, -120));
  EXPECT_EQ(box->GetTopIndex(), 1);
}

TEST_F(ListBoxTest, SortsIgnoringCaseAndKeepsTheSelectedItem) {
  gexListBox* box = MakeList(0);
  for (const char* text : {"delta", "Alpha", "charlie", "alpha", "Bravo"})
    box->AddItem(nullptr, text);
  box->SetSelectedIndex(2, false);
  // Keeps the object itself, because the sort changes its index: "charlie" goes from 2 to 3. The
  // box still knows it by object, while index 2 now holds "Bravo".
  gexListBoxItem* selected = box->GetItem(2);
  box->SortItems();
  const char* sorted[] = {"Alpha", "alpha", "Bravo", "charlie", "delta"};
  for (int32_t i = 0; i < 5; i++) EXPECT_STREQ(box->GetItemText(i), sorted[i]);
  EXPECT_TRUE(box->IsItemObjectSelected(selected));
  EXPECT_EQ(box->GetSelectedIndex(), 2) << "the index is not adjusted";
  // The search by text is exact in case, so it passes "Alpha" at 0 and finds 1.
  EXPECT_EQ(box->FindItem("alpha"), 1);
  EXPECT_TRUE(box->ContainsItem("ALPHA", true));
  EXPECT_FALSE(box->ContainsItem("ALPHA", false));
}

TEST_F(ListBoxTest, ARowShowsAtMost251Characters) {
  gexListBox* box = MakeList(0);
  box->AddItem(nullptr, std::string(400, 'w').c_str());
  EXPECT_EQ(std::string(box->GetRowText(0)->GetText()).size(), 251u);
  // Only the text shown in the row is cut; the item keeps all 400 characters.
  EXPECT_EQ(std::string(box->GetItemText(0)).size(), 400u);
}

}  // namespace
}  // namespace enginetest
