/*
 * Exercises how a window collects changed rectangles and later repaints them. Rects are added to a
 * NullWindow, which merges close ones into a pending list. A flush hands that list to the painter,
 * presents it and empties it. The window must be created and shown before it collects anything.
 * Two globals, the pixel counter and the hatch switch, outlive a test and are set by the tests
 * that use them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gexlib/platform/null_window.h"

std::ostream& operator<<(std::ostream& os, const Rect& r);

namespace {

// Begin and end come from two separate calls, so GetDirtyRects has to give access to one stored
// list; two fresh copies would yield iterators that don't belong together.
std::vector<Rect> Pending(const VWindow& window) {
  return {window.GetDirtyRects().begin(), window.GetDirtyRects().end()};
}

struct RecordingPainter : WindowPainter {
  void DrawRectAllPlanes(const Rect& rect) override { painted.push_back(rect); }
  std::vector<Rect> painted;
};

}  // namespace

// The cases fit a rule on areas: merge when the bounding box is less than 9/8 of the two areas
// added. Two 10x10 rects add up to 200. Offset by 2 their box is 12x12 = 144 and they merge;
// offset by 5 it is 15x15 = 225, exactly 9/8, and they stay apart.
TEST(DirtyRectsTest, NeighboursMergeAndDistantRectsStayApart) {
  struct Case {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> pending;
  } cases[] = {
      {"side by side merge", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"a gap of a whole rect stays",
       {{0, 0, 10, 10}, {30, 0, 40, 10}},
       {{0, 0, 10, 10}, {30, 0, 40, 10}}},
      {"overlap merges", {{0, 0, 10, 10}, {2, 2, 12, 12}}, {{0, 0, 12, 12}}},
      {"diagonal neighbours at exactly 9/8 stay apart",
       {{0, 0, 10, 10}, {5, 5, 15, 15}},
       {{0, 0, 10, 10}, {5, 5, 15, 15}}},
      {"a merge enables another",
       {{0, 0, 10, 10}, {20, 0, 30, 10}, {10, 0, 20, 10}},
       {{0, 0, 30, 10}}},
      {"empty rects are ignored", {{5, 5, 5, 9}, {0, 3, 4, 3}}, {}},
  };
  for (const Case& c : cases) {
    NullWindow window;
    window.Create(800, 600);
    window.Show();
    for (const Rect& r : c.added) window.AddDirtyRect(r);
    EXPECT_EQ(Pending(window), c.pending) << c.what;
  }
}

TEST(DirtyRectsTest, ThirtyFirstRectCollapsesIntoWholeClient) {
  NullWindow window;
  window.Create(800, 600);
  window.Show();
  // Rects in the same row start 40 pixels apart, so a box around two of them covers 42x2 = 84
  // against 8 and none merge. That keeps the count at exactly 30 before the next add.
  for (int i = 0; i < 30; ++i)
    window.AddDirtyRect(Rect{i * 20, (i % 2) * 300, i * 20 + 2, (i % 2) * 300 + 2});
  EXPECT_EQ(window.GetDirtyRects().size(), 30u);
  window.AddDirtyRect(Rect{700, 500, 702, 502});
  EXPECT_EQ(Pending(window), (std::vector<Rect>{{0, 0, 800, 600}}));
}

TEST(DirtyRectsTest, HiddenWindowCollectsNothing) {
  NullWindow window;
  window.Create(100, 100);
  window.AddDirtyRect(Rect{0, 0, 10, 10});
  window.AddDirtyRectUnmerged(Rect{0, 0, 10, 10});
  EXPECT_TRUE(window.GetDirtyRects().empty());
  window.Show();
  window.AddDirtyRectUnmerged(Rect{0, 0, 10, 10});
  // AddDirtyRect would join these two side-by-side rects into one, so a size of 2 shows that this
  // path skips merging.
  window.AddDirtyRectUnmerged(Rect{10, 0, 20, 10});
  EXPECT_EQ(window.GetDirtyRects().size(), 2u);
}

TEST(DirtyRectsTest, FlushPaintsAndPresentsEachRectInTurn) {
  NullWindow window;
  RecordingPainter painter;
  window.SetPainter(&painter);
  window.Create(100, 100);
  window.Show();
  window.AddDirtyRect(Rect{0, 0, 10, 10});
  window.AddDirtyRect(Rect{50, 50, 60, 60});
  // The counter is global and may hold pixels from earlier tests; from zero, two 10x10 rects give
  // 200.
  gDirtyPixelsRepainted = 0;
  window.FlushDirtyRects();
  std::vector<Rect> both{{0, 0, 10, 10}, {50, 50, 60, 60}};
  EXPECT_EQ(painter.painted, both);
  EXPECT_EQ(window.presented, both);
  EXPECT_EQ(gDirtyPixelsRepainted, 200);
  EXPECT_TRUE(window.GetDirtyRects().empty());

  // With presenting off the rects are still painted, never presented.
  window.DisablePresent();
  window.AddDirtyRect(Rect{0, 0, 5, 5});
  window.FlushAndPresentAll();
  EXPECT_EQ(painter.painted.size(), 3u);
  EXPECT_EQ(window.presented.size(), 2u);
  window.EnablePresent();
  window.AddDirtyRect(Rect{0, 0, 5, 5});
  window.FlushAndPresentAll();
  EXPECT_EQ(window.presented.back(), (Rect{0, 0, 100, 100}));
}

TEST(DirtyRectsTest, HatchMarksFlushedRectsWhenSwitchedOn) {
  NullWindow window;
  window.Create(20, 20);
  window.Show();
  gShowDirtyRects = true;
  window.AddDirtyRect(Rect{5, 5, 10, 10});
  window.FlushDirtyRects();
  // Switched off before the checks, so the global doesn't leak into later tests whatever they
  // find.
  gShowDirtyRects = false;
  const uint8_t* firstLine = window.GetFrameBuffer()->GetRow(4);
  EXPECT_EQ(firstLine[4 * 4 + 2], 255);  // red, one pixel beyond the left and top edges
  EXPECT_EQ(firstLine[3 * 4 + 2], 0);
  EXPECT_EQ(window.GetFrameBuffer()->GetRow(3)[5 * 4 + 2], 0);
}
