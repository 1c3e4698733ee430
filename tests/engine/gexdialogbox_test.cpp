/*
 * Checks a dialog's size, centring, title, etched lines and claiming of events, on a main plane of
 * 800 x 600. Size comes first: the background picture sets it, and Center works from it to place
 * the dialog and to widen the title.
 */
#include "gexlib/gexdialogbox.h"

#include <gtest/gtest.h>

#include "gexlib/gexevent.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "tests/engine/text_fixture.h"

namespace enginetest {
namespace {

constexpr int32_t kSmallPanel = 9990300;  // 400 x 300

class DialogTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    AddPicture(kSmallPanel, BuildPicture({{SolidImage(400, 300, 240, 230, 220)}}));
  }
};

TEST_F(DialogTest, TakesItsSizeFromItsPictureAndCentresOnTheMainPlane) {
  auto* dialog = new gexDialogBox(true, nullptr);
  EXPECT_EQ(dialog->GetParent(), main);
  // The size it has until a background picture replaces it.
  EXPECT_EQ(dialog->GetWidth(), 640);
  EXPECT_EQ(dialog->GetHeight(), 480);
  EXPECT_TRUE(dialog->IsHidden());
  dialog->SetBackground(kSmallPanel, 0);
  EXPECT_EQ(dialog->GetWidth(), 400);
  EXPECT_EQ(dialog->GetHeight(), 300);
  dialog->Center(0, 0);
  // (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150; the arguments of Center are added to these,
  // as the next call shows.
  EXPECT_EQ(dialog->GetX(), 200);
  EXPECT_EQ(dialog->GetY(), 150);
  dialog->Center(-3, 5);
  EXPECT_EQ(dialog->GetX(), 197);
  EXPECT_EQ(dialog->GetY(), 155);
  dialog->Show();
  EXPECT_EQ(shell->GetModalPlane(), dialog);
  dialog->Dispose();
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
}

TEST_F(DialogTest, CentringAnOddSizeTruncatesTowardZero) {
  auto* dialog = new gexDialogBox(true, nullptr);
  dialog->SetSize(801, 603);
  dialog->Center(0, 0);
  EXPECT_EQ(dialog->GetX(), 0);  // (800 - 801) / 2 truncates to 0, not -1
  // (600 - 603) / 2 is -1.5, which integer division cuts to -1; rounding down would give -2.
  EXPECT_EQ(dialog->GetY(), -1);
}

TEST_F(DialogTest, TitleIsMadeOnceAndTakesTheDialogWidthWhenCentred) {
  auto* dialog = new gexDialogBox(true, nullptr);
  dialog->SetBackground(kSmallPanel, 0);
  dialog->SetTitle("Settings", kTestFont, 0, 0);
  gexText* title = dialog->GetTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetX(), 7);
  EXPECT_EQ(title->GetY(), 3);
  // 20 less than the dialog's 400, until Center gives the title the full width.
  EXPECT_EQ(title->GetTextWidthField(), 380);
  EXPECT_EQ(title->GetAlignment(), 17);
  dialog->SetTitle("Options", kTestFont, 10, 10);
  // The second call changes the existing text object, so a pointer to the title stays valid.
  EXPECT_EQ(dialog->GetTitle(), title);
  EXPECT_STREQ(title->GetText(), "Options");
  dialog->Center(0, 0);
  EXPECT_EQ(title->GetTextWidthField(), 400);
}

TEST_F(DialogTest, EtchedLinesAreAShadowLineAndAHighlightLineBelowRight) {
  auto* dialog = new gexDialogBox(true, nullptr);
  dialog->AddHLine(10, 20, 100);
  dialog->AddVLine(30, 40, 50);
  gexList& rects = dialog->GetRegistry(gexPlane::REGISTRY_RECT);
  // Two rectangles for each line, the shadow before the highlight: 0 and 1 are the horizontal
  // line, 2 and 3 the vertical one.
  ASSERT_EQ(rects.Size(), 4);
  auto* shadow = static_cast<gexRect*>(rects.At(0));
  auto* highlight = static_cast<gexRect*>(rects.At(1));
  uint8_t rgb[3];
  ASSERT_TRUE(shadow->GetOutlineColor(rgb));
  EXPECT_EQ(rgb[0], 191);
  EXPECT_EQ(rgb[1], 157);
  EXPECT_EQ(rgb[2], 139);
  EXPECT_EQ(shadow->GetRect(), (Rect{10, 20, 110, 21}));
  EXPECT_EQ(highlight->GetRect(), (Rect{11, 21, 111, 22}));
  EXPECT_FALSE(highlight->IsFilled());
  auto* vertical = static_cast<gexRect*>(rects.At(3));
  // The vertical highlight moves right only, from x 30 to 31, and keeps y from 40 to 90, whereas
  // the horizontal one moves both right and down.
  EXPECT_EQ(vertical->GetRect(), (Rect{31, 40, 32, 90}));
}

TEST_F(DialogTest, ClaimingEveryEventKeepsMovesFromPlanesBelow) {
  auto* dialog = new gexDialogBox(false, nullptr);
  dialog->SetBackground(kSmallPanel, 0);
  dialog->Show();
  TestEvent move(GEX_EVENT_MOVE, 50, 50, 0, dialog);
  dialog->HandleEvent(&move);
  EXPECT_FALSE(move.claimed);
  dialog->SetClaimsAllEvents(true);
  // A new event, since the claim is a field of the event itself.
  TestEvent again(GEX_EVENT_MOVE, 50, 50, 0, dialog);
  dialog->HandleEvent(&again);
  EXPECT_TRUE(again.claimed);
}

}  // namespace
}  // namespace enginetest
