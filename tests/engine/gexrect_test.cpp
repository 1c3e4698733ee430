/*
 * Checks how rects and four-sided frames paint, pixel by pixel, over a plain grey main plane.
 * Changes to a rect mark its old and new areas dirty and show after Flush, except the blend mode
 * and line mode, which the tests bring out with a repaint of their own. Expected colours are
 * worked out from the grey of 50 in each channel.
 */
#include "gexlib/gexrect.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::Pixel;

constexpr uint32_t kGrey = Pixel(50, 50, 50);

class RectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    main->SetBackgroundColor(50, 50, 50);
    RepaintAll();
  }

  // Counts the pixels of the given colour in the rect.
  int CountPixels(const Rect& area, uint32_t colour) const {
    // The area's right and bottom edges are exclusive, as with the rects being drawn.
    int count = 0;
    for (int32_t y = area.top; y < area.bottom; y++) {
      for (int32_t x = area.left; x < area.right; x++) count += PixelAt(x, y) == colour ? 1 : 0;
    }
    return count;
  }
};

TEST_F(RectTest, FillAndOutlinePaintTheirPixels) {
  // Size comes before position: 6 x 4 at (10, 20) covers x 10..15 and y 20..23. The loops go one
  // pixel further on each side to catch paint that spills over.
  main->AddRect(nullptr, 1, 6, 4, 10, 20, 1, 255, 255, 255, 0, 0, 200);
  Flush();
  for (int32_t y = 19; y <= 24; y++) {
    for (int32_t x = 9; x <= 16; x++) {
      bool inside = x >= 10 && x < 16 && y >= 20 && y < 24;
      bool edge = inside && (x == 10 || x == 15 || y == 20 || y == 23);
      uint32_t expected = !inside ? kGrey : edge ? Pixel(255, 255, 255) : Pixel(0, 0, 200);
      EXPECT_EQ(PixelAt(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(RectTest, BlackFillMeansNoFillButABlackOutlineIsDrawn) {
  gexRect* rect = main->AddRect(nullptr, 1, 5, 5, 0, 0, 1, 0, 0, 0, 0, 0, 0);
  uint8_t colour[3];
  EXPECT_FALSE(rect->GetFillColor(colour));
  EXPECT_TRUE(rect->GetOutlineColor(colour));
  Flush();
  EXPECT_EQ(PixelAt(0, 0), Pixel(0, 0, 0));
  EXPECT_EQ(PixelAt(2, 2), kGrey);
  rect->SetFillColor(1, 2, 3);
  EXPECT_TRUE(rect->GetFillColor(colour));
  EXPECT_EQ(colour[2], 3);
  // A packed black also switches an existing fill off.
  rect->SetFillColorPacked(0x000000);
  EXPECT_FALSE(rect->IsFilled());
}

TEST_F(RectTest, ADirtyRectInsideRepaintsOnlyFill) {
  gexRect* rect = main->AddRect(nullptr, 1, 40, 40, 0, 0, 1, 255, 0, 0, 0, 0, 255);
  Flush();
  rect->SetBlendMode(16);  // shows only at the next repaint, and only there
  EXPECT_TRUE(static_cast<NullWindow*>(Canvas())->GetDirtyRects().empty());
  main->Invalidate(Rect{10, 10, 20, 20});
  Flush();
  // A 40 x 40 border has 4 x 39 = 156 pixels, since each corner belongs to two sides. The dirty
  // rect stays clear of it, so none may change.
  EXPECT_EQ(CountPixels(Rect{0, 0, 40, 40}, Pixel(255, 0, 0)), 4 * 39);
  // Additive blue over grey, inside the dirty rect only.
  EXPECT_EQ(PixelAt(15, 15), Pixel(50, 50, 255));
  EXPECT_EQ(PixelAt(25, 25), Pixel(0, 0, 255));
}

TEST_F(RectTest, APixelRectGetsFillAndEveryBorderLine) {
  // On a 1 x 1 rect all four border lines fall on the same pixel. Red goes 50 + 4 x 100 = 450 and
  // is held at 255, green is 50 + 100 = 150, and blue stays 50.
  gexRect* rect = main->AddRect(nullptr, 1, 1, 1, 5, 5, 1, 100, 0, 0, 0, 100, 0);
  rect->SetBlendMode(16);
  rect->SetAlpha(255);
  Flush();
  // Grey + green once, then red added by each of the four border lines.
  EXPECT_EQ(PixelAt(5, 5), Pixel(255, 150, 50));
}

TEST_F(RectTest, AlphaBlendsFillAndOutline) {
  gexRect* rect = main->AddRect(nullptr, 1, 3, 3, 0, 0, 1, 250, 250, 250, 250, 250, 250);
  rect->SetAlpha(128);
  Flush();
  // d - (((d - s) x a) >> 8) with d = 50, s = 250: 50 + 100 = 150.
  EXPECT_EQ(PixelAt(1, 1), Pixel(150, 150, 150));
  // With an alpha of 0 the same formula takes nothing off the background, so the rect vanishes
  // although it is still shown.
  rect->SetAlpha(0);
  Flush();
  EXPECT_EQ(PixelAt(1, 1), kGrey);
}

TEST_F(RectTest, HideShowMoveAndResizeRepaint) {
  gexRect* rect = main->AddRect(nullptr, 1, 10, 10, 0, 0, 1, 0, 0, 0, 200, 0, 0);
  rect->ClearOutline();
  Flush();
  rect->MoveTo(20, 0);
  Flush();
  EXPECT_EQ(PixelAt(5, 5), kGrey);
  EXPECT_EQ(PixelAt(25, 5), Pixel(200, 0, 0));
  // The rect shrinks to 20..23, so pixel 25 is uncovered and must be repainted from below.
  rect->SetSize(3, 3);
  Flush();
  EXPECT_EQ(PixelAt(25, 5), kGrey);
  rect->Hide();
  Flush();
  EXPECT_EQ(PixelAt(21, 1), kGrey);
  rect->Show();
  Flush();
  EXPECT_EQ(PixelAt(21, 1), Pixel(200, 0, 0));
}

TEST_F(RectTest, LineModeDrawsOneDiagonalWithBothEnds) {
  // In line mode the far corner is included: 4 x 2 at (10, 10) runs to (14, 12), which makes five
  // columns with one pixel each.
  gexRect* rect = main->AddRect(nullptr, 1, 4, 2, 10, 10, 1, 255, 255, 0, 0, 0, 200);
  rect->SetLineMode(true);
  RepaintAll();
  const uint32_t yellow = Pixel(255, 255, 0);
  for (int32_t x : {10, 11, 12, 13, 14}) EXPECT_NE(CountPixels(Rect{x, 10, x + 1, 13}, yellow), 0);
  EXPECT_EQ(PixelAt(10, 10), yellow);
  EXPECT_EQ(PixelAt(14, 12), yellow);
  EXPECT_EQ(CountPixels(Rect{9, 9, 16, 14}, yellow), 5);
  EXPECT_EQ(CountPixels(Rect{9, 9, 16, 14}, Pixel(0, 0, 200)), 0);  // no fill in line mode
  // Switches to the other diagonal, from the top right to the bottom left.
  rect->SetLineReversed(true);
  RepaintAll();
  EXPECT_EQ(PixelAt(14, 10), yellow);
  EXPECT_EQ(PixelAt(10, 12), yellow);
}

TEST_F(RectTest, FourSidedRectSidesLieJustOutside) {
  auto* frame = new FourSidedRect();
  frame->Init();
  frame->MoveTo(10, 10);
  frame->SetSize(20, 5);
  frame->Show();
  frame->SetSideColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF);
  // The 20 x 5 frame at (10, 10) ends at x = 30 and y = 15. The right and bottom sides start
  // exactly there, while the left one takes the frame's own first column.
  EXPECT_EQ(frame->GetSide(FourSidedRect::SIDE_RIGHT)->GetRect(), (Rect{30, 10, 31, 15}));
  EXPECT_EQ(frame->GetSide(FourSidedRect::SIDE_BOTTOM)->GetRect(), (Rect{10, 15, 30, 16}));
  EXPECT_EQ(frame->GetSide(FourSidedRect::SIDE_LEFT)->GetRect(), (Rect{10, 10, 11, 15}));
  frame->SetPriority(3);
  // The sides follow the frame's priority at 2 above it: 3 + 2 = 5.
  EXPECT_EQ(frame->GetSide(FourSidedRect::SIDE_TOP)->GetPriority(), 5);
  Flush();
  EXPECT_EQ(PixelAt(30, 12), Pixel(0, 0, 255));
  EXPECT_EQ(PixelAt(15, 15), Pixel(255, 255, 255));
  // The middle stays untouched, as only the sides paint.
  EXPECT_EQ(PixelAt(20, 12), kGrey);
  frame->Hide();
  Flush();
  EXPECT_EQ(PixelAt(30, 12), kGrey);
  delete frame;
  // Deleting the frame must take its sides out of the plane's cast too.
  EXPECT_EQ(main->GetCast().Size(), 0);
}

}  // namespace
