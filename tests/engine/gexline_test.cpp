/*
 * Checks a line's bounds, what it invalidates, how it is clipped and which pixels it paints. The
 * fixture starts from a black plane with no dirty rects, so what a test finds comes from its own
 * line. Clipping is tried on a lone gexLine without a plane; the other tests add theirs to the
 * main plane and read pixels or dirty rects back.
 */
#include "gexlib/gexline.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

class LineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    main->SetBackgroundColor(0, 0, 0);
    RepaintAll();
    Canvas()->ClearDirtyRects();
  }
  // Right and bottom are left out of the count, unlike a line's own rect, which includes its last
  // pixel.
  int32_t CountColoured(const Rect& area, uint32_t pixel) const {
    int32_t count = 0;
    for (int32_t y = area.top; y < area.bottom; y++)
      for (int32_t x = area.left; x < area.right; x++)
        if (PixelAt(x, y) == pixel) count++;
    return count;
  }
};

TEST_F(LineTest, BoundsIncludeTheLastPixelAndInvalidationCoversIt) {
  gexLine* line = main->AddLine(nullptr, 1, 10, 10, 20, 10, 1, 255, 255, 255);
  EXPECT_EQ(line->GetRect(), (Rect{10, 10, 20, 10}));
  EXPECT_TRUE(line->IsHorizontal());
  EXPECT_FALSE(line->IsVertical());
  Canvas()->ClearDirtyRects();
  line->Invalidate();
  ASSERT_EQ(Canvas()->GetDirtyRects().size(), 1u);
  Flush();
  // From 10 to 20 with both ends painted makes 11 pixels. A dirty rect that stopped at the line's
  // right bound would lose the last one.
  EXPECT_EQ(CountColoured(Rect{0, 0, 40, 20}, Pixel(255, 255, 255)), 11);
}

TEST_F(LineTest, MovingAnEndInvalidatesOnlyTheNewBounds) {
  gexLine* line = main->AddLine(nullptr, 1, 10, 10, 20, 10, 1, 255, 255, 255);
  Flush();
  Canvas()->ClearDirtyRects();
  line->SetEnd(30, 40);
  EXPECT_EQ(line->GetRect(), (Rect{10, 10, 30, 40}));
  ASSERT_EQ(Canvas()->GetDirtyRects().size(), 1u);
}

struct ClipCase {
  const char* name;
  int32_t x1, y1, x2, y2;
  Rect dirty;
  bool drawn;
  int32_t cx1, cy1, cx2, cy2;
};

TEST_F(LineTest, ClippingKeepsThePartInsideTheRect) {
  // The far edge of the rect still belongs to it, as x 60 stays an end point. The missed diagonal
  // has y = x, so at x 30 it is already at y 30, far below a rect that ends at 5, although their
  // boxes overlap. A line of no length is not drawn even when its point lies in the rect.
  const ClipCase cases[] = {
      {"inside", 10, 10, 20, 20, {0, 0, 100, 100}, true, 10, 10, 20, 20},
      {"cut on the left and right", 0, 50, 100, 50, {20, 0, 60, 100}, true, 20, 50, 60, 50},
      {"diagonal cut at the top", 0, 0, 40, 40, {0, 10, 100, 100}, true, 10, 10, 40, 40},
      {"diagonal missed by a rect in its box", 0, 0, 40, 40, {30, 0, 40, 5}, false, 0, 0, 0, 0},
      {"vertical outside", 5, 0, 5, 40, {10, 0, 50, 50}, false, 0, 0, 0, 0},
      {"horizontal outside", 0, 5, 40, 5, {0, 10, 50, 50}, false, 0, 0, 0, 0},
      {"clipped to the plane's corner", 0, 0, 0, 0, {0, 0, 10, 10}, false, 0, 0, 0, 0},
  };
  for (const ClipCase& c : cases) {
    gexLine line;
    line.SetEnds(c.x1, c.y1, c.x2, c.y2);
    gexFeature::Point start, end;
    bool drawn = line.ClipToRect(c.dirty, &start, &end);
    EXPECT_EQ(drawn, c.drawn) << c.name;
    // The end points have meaning only when something is drawn.
    if (!drawn || !c.drawn) continue;
    EXPECT_EQ(start.x, c.cx1) << c.name;
    EXPECT_EQ(start.y, c.cy1) << c.name;
    EXPECT_EQ(end.x, c.cx2) << c.name;
    EXPECT_EQ(end.y, c.cy2) << c.name;
  }
}

TEST_F(LineTest, VerticalStrokeIsDrawnOnlyFromTopToBottom) {
  // The lowest byte is red: 0xFF0000FF is read back as (255, 0, 0).
  const uint32_t pattern[4] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFFFFFFFFu};
  auto* down = new gexStroke();
  main->AddLine(down, 1, 50, 10, 50, 20, 1, 0, 0, 0);
  down->SetStroke(pattern, 4, 50, 10, 50, 20, 1, 1);
  auto* up = new gexStroke();
  main->AddLine(up, 2, 80, 20, 80, 10, 1, 0, 0, 0);
  up->SetStroke(pattern, 4, 80, 20, 80, 10, 1, 2);
  RepaintAll();
  // Four columns centred on x 50, the extra one on the left: 48, 49, 50, 51.
  EXPECT_EQ(PixelAt(48, 15), Pixel(255, 0, 0));
  EXPECT_EQ(PixelAt(49, 15), Pixel(0, 255, 0));
  EXPECT_EQ(PixelAt(50, 15), Pixel(0, 0, 255));
  EXPECT_EQ(PixelAt(51, 15), Pixel(255, 255, 255));
  EXPECT_EQ(PixelAt(52, 15), Pixel(0, 0, 0));
  // The stroke running from y 20 up to 10 paints nothing, so the whole 20 x 30 area stays black.
  EXPECT_EQ(CountColoured(Rect{70, 0, 90, 30}, Pixel(0, 0, 0)), 20 * 30);
}

TEST_F(LineTest, HiddenLineDrawsNothingAndShowingRepaintsIt) {
  gexLine* line = main->AddLine(nullptr, 1, 10, 10, 10, 30, 1, 0, 255, 0);
  line->Hide();
  RepaintAll();
  EXPECT_EQ(PixelAt(10, 20), Pixel(0, 0, 0));
  line->Show();
  // A flush repaints just what is dirty, so the green pixel shows that Show itself invalidated the
  // line.
  Flush();
  EXPECT_EQ(PixelAt(10, 20), Pixel(0, 255, 0));
  EXPECT_EQ(main->GetLine(1), line);
  main->DeleteLine(nullptr, 1);
  EXPECT_EQ(main->GetLine(1), nullptr);
}

}  // namespace
}  // namespace enginetest
