/*
 * Drives real planes on a recording test window and reads single pixels back, to check stacking,
 * painting, modal order, dragging and control lookup. A test adds or changes planes and features,
 * which only marks areas dirty; Flush then paints those areas into the frame buffer, where PixelAt
 * can see the result. The main plane lies at the bottom with a two-band picture, and child planes
 * are placed over it. Pixel tests therefore need a Flush or RepaintAll between a change and the
 * check. The shell is shared state: it holds the plane order, the modal plane and the capture
 * plane.
 */
#include "gexlib/gexplane.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexview.h"

namespace {

using enginetest::EngineTest;
using enginetest::kTestBackground;
using enginetest::kTestFramedDialog;
using enginetest::kTestOffsetPicture;
using enginetest::kTestStrip;
using enginetest::Pixel;
using enginetest::TestEvent;

// A feature that counts how often it is asked to draw.
class DrawCounter : public gexFeature {
 public:
  // Paints nothing, so the counter can cover a whole plane without changing a pixel that a test
  // reads.
  void Draw(const Rect&) override { draws++; }
  int draws = 0;
};

// Starts each test with the background already painted, so a later Flush holds only what the test
// itself changed.
class PlaneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddTestPictures();
    main->SetBackground(kTestBackground, 0);
    RepaintAll();
  }

  // A shown child plane of the main plane.
  gexPlane* AddDialog(int32_t width, int32_t height, bool modal = false) {
    auto* dialog = new gexPlane(modal, main, width, height);
    dialog->Show();
    return dialog;
  }

  // Takes position before size, while AddRect wants size before position. The outline has to be
  // cleared explicitly, because the black colour passed for it would otherwise be drawn as a black
  // border; only a black fill means none.
  gexRect* AddFilledRect(gexPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t priority, uint8_t r, uint8_t g, uint8_t b) {
    gexRect* rect = plane->AddRect(nullptr, -1, w, h, x, y, priority, 0, 0, 0, r, g, b);
    rect->ClearOutline();
    return rect;
  }

  // The two colours of the main background: the upper one down to y = 299, the lower one from y =
  // 300.
  static constexpr uint32_t kTopBand = Pixel(40, 80, 120);
  static constexpr uint32_t kBottomBand = Pixel(60, 100, 20);
};

TEST_F(PlaneTest, TheBackgroundPicturePaintsTheMainPlane) {
  EXPECT_EQ(PixelAt(0, 0), kTopBand);
  EXPECT_EQ(PixelAt(799, 299), kTopBand);
  EXPECT_EQ(PixelAt(0, 300), kBottomBand);
  EXPECT_EQ(PixelAt(799, 599), kBottomBand);
  // Right and bottom edges are exclusive: the rect ends at 800 and 600 while the last pixel is
  // (799, 599).
  EXPECT_EQ(main->GetRect(), (Rect{0, 0, 800, 600}));
}

TEST_F(PlaneTest, PainterOrderIsLowestPriorityFirstOlderOnTopAmongEquals) {
  // These three overlap along a diagonal and are added out of priority order, so a painter that
  // went by age alone would fail.
  AddFilledRect(main, 10, 10, 30, 30, 1, 255, 0, 0);
  AddFilledRect(main, 20, 20, 30, 30, 3, 0, 255, 0);
  AddFilledRect(main, 25, 25, 30, 30, 2, 0, 0, 255);
  AddFilledRect(main, 100, 10, 20, 20, 4, 200, 200, 0);  // older of two equals
  AddFilledRect(main, 105, 15, 20, 20, 4, 0, 200, 200);
  Flush();
  struct Case {
    int32_t x, y;
    uint32_t colour;
  };
  // At (45, 45) green covers 20..50 and blue 25..55, and green wins with priority 3 against 2. At
  // (110, 20) both priority 4 rects overlap and the older one shows. At (122, 30) only the newer
  // one reaches, as the older ends at x = 120.
  const Case cases[] = {
      {12, 12, Pixel(255, 0, 0)}, {22, 22, Pixel(0, 255, 0)},    {45, 45, Pixel(0, 255, 0)},
      {52, 52, Pixel(0, 0, 255)}, {110, 20, Pixel(200, 200, 0)}, {122, 30, Pixel(0, 200, 200)},
      {5, 5, kTopBand},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelAt(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(PlaneTest, ABackgroundWithACelOffsetPlacesThePlane) {
  // The 10 x 10 size is a placeholder: the background picture replaces it with its own 200 x 100.
  gexPlane* dialog = AddDialog(10, 10);
  dialog->SetBackground(kTestOffsetPicture, 0);
  // The cel's offset moves the plane to (100, 50), not the view inside it, whose rect still starts
  // at the plane's own origin.
  EXPECT_EQ(dialog->GetRect(), (Rect{100, 50, 300, 150}));
  EXPECT_EQ(dialog->GetBackgroundView()->GetRect(), (Rect{0, 0, 200, 100}));
  Flush();
  EXPECT_EQ(PixelAt(100, 50), Pixel(230, 210, 190));
  EXPECT_EQ(PixelAt(299, 149), Pixel(230, 210, 190));
  // The next three points lie one pixel outside the left, right and bottom edges, so they catch a
  // plane that is placed or sized one off.
  EXPECT_EQ(PixelAt(99, 50), kTopBand);
  EXPECT_EQ(PixelAt(300, 149), kTopBand);
  EXPECT_EQ(PixelAt(100, 150), kTopBand);

  // A picture without offset leaves the plane where it is and takes the picture's size.
  dialog->MoveTo(40, 60);
  dialog->SetBackground(kTestFramedDialog, 0);
  EXPECT_EQ(dialog->GetRect(), (Rect{40, 60, 140, 140}));
  EXPECT_EQ(dialog->GetBackgroundView()->GetRect(), (Rect{0, 0, 100, 80}));
  // The same pair again does nothing; view 0 removes the picture but keeps the size.
  Flush();
  // The Flush just before emptied the dirty list, so a rect found now could only come from this
  // call.
  dialog->SetBackground(kTestFramedDialog, 0);
  EXPECT_TRUE(static_cast<NullWindow*>(Canvas())->GetDirtyRects().empty());
  dialog->SetBackground(0, 0);
  EXPECT_EQ(dialog->GetBackgroundView(), nullptr);
  EXPECT_EQ(dialog->GetRect(), (Rect{40, 60, 140, 140}));
}

TEST_F(PlaneTest, TheOpaqueAreaStopsTheWalkDown) {
  auto* spy = new DrawCounter();
  // The counter spans the whole main plane, so it is asked to draw for a dirty rect anywhere on
  // that plane.
  spy->InitAt(0, 0, 1, -1);
  spy->SetSize(800, 600);
  spy->Show();
  gexPlane* dialog = AddDialog(200, 100);
  dialog->SetBackgroundColor(0, 0, 0);
  dialog->MoveTo(100, 100);
  Flush();
  // Taken after a Flush, so that the first full painting is not counted.
  int before = spy->draws;
  // The rect is in the dialog's coordinates: 10..50 becomes 110..150 on the canvas, wholly under
  // the dialog's opaque colour. The walk down through the planes can end there.
  dialog->Invalidate(Rect{10, 10, 50, 50});
  Flush();
  EXPECT_EQ(spy->draws, before);  // the main plane was not asked
  // This corner is clear of the dialog, which starts at (100, 100), so the walk reaches the main
  // plane and draws the counter once for the one rect.
  main->Invalidate(Rect{0, 0, 10, 10});
  Flush();
  EXPECT_EQ(spy->draws, before + 1);
}

TEST_F(PlaneTest, OutsideTheOpaqueRectThePlanesBelowPaintFirst) {
  gexPlane* dialog = AddDialog(10, 10);
  dialog->SetBackground(kTestFramedDialog, 0);  // opaque from (11, 10) to (89, 70)
  dialog->MoveTo(200, 200);
  // A dialog feature across its transparent frame, and a main-plane feature under that frame.
  AddFilledRect(dialog, 0, 0, 5, 5, 1, 255, 0, 255);
  AddFilledRect(main, 195, 195, 20, 20, 1, 0, 255, 255);
  Flush();
  // With the dialog at (200, 200) its opaque part starts at (211, 210). So (202, 202) and (207,
  // 207) lie in the transparent frame, the first on the 5 x 5 feature and the second beside it,
  // while (212, 212) is already inside.
  EXPECT_EQ(PixelAt(202, 202), Pixel(255, 0, 255));    // the dialog's feature on top
  EXPECT_EQ(PixelAt(207, 207), Pixel(0, 255, 255));    // the frame shows the main plane
  EXPECT_EQ(PixelAt(212, 212), Pixel(250, 240, 220));  // the dialog's opaque inside
  EXPECT_EQ(PixelAt(199, 199), Pixel(0, 255, 255));

  // A dirty rect wholly in the frame: painted by the plane below, then the dialog's feature.
  main->Invalidate(Rect{200, 200, 206, 206});
  Flush();
  EXPECT_EQ(PixelAt(202, 202), Pixel(255, 0, 255));
  EXPECT_EQ(PixelAt(205, 205), Pixel(0, 255, 255));
}

TEST_F(PlaneTest, PlanesAboveAChangedAreaAreRepainted) {
  // A top plane without any background: it only has a feature.
  gexPlane* overlay = AddDialog(800, 600);
  // Only the main plane changes later in this test, so this feature survives only if the planes
  // above a dirty area are painted again too.
  AddFilledRect(overlay, 50, 50, 10, 10, 1, 255, 255, 255);
  gexRect* moving = AddFilledRect(main, 40, 40, 30, 30, 1, 200, 0, 0);
  Flush();
  EXPECT_EQ(PixelAt(55, 55), Pixel(255, 255, 255));
  EXPECT_EQ(PixelAt(45, 45), Pixel(200, 0, 0));
  moving->MoveTo(45, 45);  // the main plane changes under the overlay's feature
  Flush();
  EXPECT_EQ(PixelAt(55, 55), Pixel(255, 255, 255));
  // The rect went from 40..70 to 45..75: pixel 42 is uncovered and pixel 70 newly covered.
  EXPECT_EQ(PixelAt(42, 42), kTopBand);
  EXPECT_EQ(PixelAt(70, 70), Pixel(200, 0, 0));
}

TEST_F(PlaneTest, AHiddenPlanePaintsNothing) {
  gexPlane* dialog = AddDialog(100, 100);
  dialog->SetBackgroundColor(255, 255, 255);
  Flush();
  EXPECT_EQ(PixelAt(50, 50), Pixel(255, 255, 255));
  // Nothing else marks the area dirty, so Hide itself must do it or the white would stay on the
  // canvas.
  dialog->Hide();
  Flush();
  EXPECT_EQ(PixelAt(50, 50), kTopBand);
}

TEST_F(PlaneTest, TheBackgroundFillStaysInsideTheDirtyRect) {
  gexPlane* dialog = AddDialog(100, 100);
  dialog->SetBackgroundColor(255, 255, 255);
  Flush();
  // Paint over the frame buffer by hand where the next dirty rect ends.
  Frame()->FillRect(20, 20, 30, 30, 0xFF0000FFu, 2);
  // The rect ends where the hand-painted patch begins. A fill running past its exclusive edge by
  // one pixel would wipe out the red at (20, 20).
  dialog->Invalidate(Rect{10, 10, 20, 20});
  Flush();
  EXPECT_EQ(PixelAt(19, 19), Pixel(255, 255, 255));
  EXPECT_EQ(PixelAt(20, 20), Pixel(255, 0, 0));
  EXPECT_EQ(PixelAt(20, 19), Pixel(255, 255, 255));
}

TEST_F(PlaneTest, DirtyRectsAreDrawnOnlyWhenFlushedAndOnlyOnce) {
  auto* canvas = static_cast<NullWindow*>(Canvas());
  // Drops what the set-up presented, so the counts below belong to this test alone.
  canvas->presented.clear();
  gexRect* rect = AddFilledRect(main, 10, 10, 10, 10, 1, 255, 0, 0);
  rect->MoveTo(12, 12);
  rect->SetFillColor(0, 255, 0);
  EXPECT_EQ(PixelAt(15, 15), kTopBand);  // nothing drawn before the flush
  Flush();
  EXPECT_EQ(PixelAt(15, 15), Pixel(0, 255, 0));
  ASSERT_EQ(canvas->presented.size(), 1u);  // the changes merged into one rect
  // The union of the old place 10..20 and the new place 12..22.
  EXPECT_EQ(canvas->presented[0], (Rect{10, 10, 22, 22}));
  Flush();
  EXPECT_EQ(canvas->presented.size(), 1u);
}

TEST_F(PlaneTest, HundredViewsOverABackgroundRepaintInOrder) {
  for (int i = 0; i < 100; i++) {
    // Ten columns 70 apart and ten rows 55 apart, with the priorities 0, 1 and 2 taking turns so
    // that draw order differs from insertion order. The last row starts at y = 495.
    main->AddView(nullptr, i, enginetest::kTestTile, (i % 10) * 70, (i / 10) * 55, i % 3);
  }
  RepaintAll();
  EXPECT_EQ(PixelAt(5, 5), Pixel(10, 200, 30));
  // Lies in the gap before the second column, which starts at x = 70, so the background must show
  // through between the tiles.
  EXPECT_EQ(PixelAt(66, 5), kTopBand);
  EXPECT_EQ(PixelAt(699, 599), kBottomBand);
}

TEST_F(PlaneTest, AModalChainHiddenOutOfOrderEndsWhereItBegan) {
  // A modal plane below the chain shows that unwinding stops at the plane that was modal before,
  // and does not fall through to null.
  gexPlane* earlier = AddDialog(50, 50, true);
  EXPECT_EQ(shell->GetModalPlane(), earlier);
  gexPlane* a = AddDialog(50, 50, true);
  gexPlane* b = AddDialog(50, 50, true);
  gexPlane* c = AddDialog(50, 50, true);
  EXPECT_EQ(shell->GetModalPlane(), c);
  // c had saved b as the plane to return to. Hiding b must hand its own saved plane, a, on to c;
  // otherwise hiding c would make the hidden b modal again.
  b->Hide();  // not the last one shown
  EXPECT_EQ(shell->GetModalPlane(), c);
  EXPECT_EQ(c->GetSavedModalPlane(), a);
  c->Hide();
  EXPECT_EQ(shell->GetModalPlane(), a);
  a->Hide();
  EXPECT_EQ(shell->GetModalPlane(), earlier);
  delete c;
  delete b;
  delete a;
  EXPECT_EQ(shell->GetModalPlane(), earlier);  // deleting hidden planes changes nothing
  // This one is still shown, so deleting it has to give up the modal state as Hide would.
  delete earlier;
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
}

TEST_F(PlaneTest, DeletingAStackedModalPlaneKeepsTheChain) {
  gexPlane* a = AddDialog(50, 50, true);
  gexPlane* b = AddDialog(50, 50, true);
  gexPlane* c = AddDialog(50, 50, true);
  // Here b is deleted while shown, with c still pointing back to it. The link in c must move on to
  // a, or hiding c would bring back a deleted plane.
  delete b;
  c->Hide();
  EXPECT_EQ(shell->GetModalPlane(), a);
  delete c;
  delete a;
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
}

TEST_F(PlaneTest, ShowingAndPressingBringAPlaneToTheTop) {
  gexPlane* first = AddDialog(50, 50);
  gexPlane* second = AddDialog(50, 50);
  // The last entry of the shell's list is the topmost plane.
  EXPECT_EQ(shell->planes.At(shell->planes.Size() - 1), second);
  // The point is relative to the first plane. At y = 40 it is inside the plane but below its title
  // bar, so the press raises the plane without being claimed.
  TestEvent press(GEX_EVENT_PRESS, 40, 40, GEX_FLAG_LEFT, first);
  first->HandleEvent(&press);
  EXPECT_EQ(shell->planes.At(shell->planes.Size() - 1), first);
  EXPECT_FALSE(press.claimed);  // below the title bar: no drag
}

// Adds a 200 x 100 dialog at (300, 200). On the 800 x 600 main plane its origin can therefore
// range over 0..600 and 0..500.
class TitleBarTest : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    dialog = AddDialog(200, 100);
    dialog->SetBackgroundColor(255, 255, 255);
    dialog->MoveTo(300, 200);
  }

  // Takes coordinates relative to the dialog's present place and returns whether the event was
  // claimed.
  bool Send(int32_t type, int32_t x, int32_t y) {
    TestEvent event(type, x, y, GEX_FLAG_LEFT, dialog);
    dialog->HandleEvent(&event);
    return event.claimed != 0;
  }

  gexPlane* dialog = nullptr;
};

TEST_F(TitleBarTest, DraggingMovesThePlaneWithinTheMainPlane) {
  struct Case {
    int32_t dx, dy;
    int32_t x, y;
  };
  // Each case starts where the one before ended. From (300, 200), +10 and +5 give (310, 205); -500
  // stops at 0 and +2000 at (600, 500). The last gives 597 across, while 507 down is held at 500.
  const Case cases[] = {
      {10, 5, 310, 205}, {-500, -500, 0, 0}, {2000, 2000, 600, 500}, {-3, 7, 597, 500}};
  // The press point (20, 10) is the grip: a move to that point plus (dx, dy) shifts the plane by
  // (dx, dy).
  EXPECT_TRUE(Send(GEX_EVENT_PRESS, 20, 10));
  EXPECT_TRUE(dialog->IsDragging());
  EXPECT_EQ(shell->GetCapturePlane(), dialog);
  for (const Case& c : cases) {
    // Moves arrive relative to where the plane is now.
    EXPECT_TRUE(Send(GEX_EVENT_MOVE, 20 + c.dx, 10 + c.dy));
    EXPECT_EQ(dialog->GetX(), c.x) << c.dx << "," << c.dy;
    EXPECT_EQ(dialog->GetY(), c.y) << c.dx << "," << c.dy;
  }
  EXPECT_TRUE(Send(GEX_EVENT_RELEASE, 20, 10));
  EXPECT_FALSE(dialog->IsDragging());
  EXPECT_EQ(shell->GetCapturePlane(), nullptr);
  // After the release a move is neither claimed nor followed, so x stays at the 597 of the last
  // case.
  EXPECT_FALSE(Send(GEX_EVENT_MOVE, 50, 50));
  EXPECT_EQ(dialog->GetX(), 597);
  Flush();
  EXPECT_EQ(PixelAt(597, 500), Pixel(255, 255, 255));
  EXPECT_EQ(PixelAt(310, 210), kTopBand);  // the old place is repainted from below
}

TEST_F(TitleBarTest, WhereADragMayStart) {
  struct Case {
    int32_t x, y;
    int32_t titleBarHeight;
    bool drags;
  };
  // The dialog is 200 wide: x = 196 still drags and 197 does not. The bar's height counts as
  // inside, so 28 drags and 29 does not. Height 0 leaves just the row y = 0, and -1 leaves no row
  // at all.
  const Case cases[] = {
      {0, 0, 28, true}, {196, 28, 28, true}, {197, 5, 28, false}, {5, 29, 28, false},
      {5, 0, 0, true},  {5, 1, 0, false},    {5, 0, -1, false},
  };
  for (const Case& c : cases) {
    dialog->SetTitleBarHeight(c.titleBarHeight);
    EXPECT_EQ(Send(GEX_EVENT_PRESS, c.x, c.y), c.drags) << c.x << "," << c.y;
    EXPECT_EQ(dialog->IsDragging(), c.drags);
    // Ends a drag that has begun, so the next case starts with none running.
    Send(GEX_EVENT_RELEASE, c.x, c.y);
  }
}

TEST_F(TitleBarTest, APressClaimedByAFeatureStillStartsADrag) {
  // Claims the press before the plane looks at its title bar.
  class Claimer : public gexFeature {
    void OnLeftDown(gexEvent* event) override { event->claimed = 1; }
  };
  auto* claimer = new Claimer();
  claimer->SetPlane(dialog);
  claimer->InitAt(0, 0, 1, -1);
  claimer->SetSize(50, 20);
  claimer->Show();
  EXPECT_TRUE(Send(GEX_EVENT_PRESS, 10, 10));
  // This is the real check: Send would return true through the feature's claim alone.
  EXPECT_TRUE(dialog->IsDragging());
}

TEST_F(PlaneTest, ContainsEventCountsTheEdgesInCanvasCoordinates) {
  gexPlane* dialog = AddDialog(100, 50);
  dialog->MoveTo(200, 100);
  struct Case {
    int32_t x, y;
    bool inside;
  };
  // Unlike the pixel edges of GetRect, the right and bottom edges count as inside: the plane
  // covers 200..300 by 100..150, and (300, 150) is a hit while 301 is not.
  const Case cases[] = {{200, 100, true}, {300, 150, true}, {301, 150, false}, {199, 120, false}};
  for (const Case& c : cases) {
    TestEvent event(GEX_EVENT_PRESS, c.x, c.y, GEX_FLAG_LEFT, main);
    EXPECT_EQ(dialog->ContainsEvent(&event), c.inside) << c.x << "," << c.y;
  }
  // Relative to the dialog, (0, 0) is (200, 100) on the canvas. The event's own plane must be
  // taken into account, or this point would miss.
  TestEvent relative(GEX_EVENT_PRESS, 0, 0, GEX_FLAG_LEFT, dialog);
  EXPECT_TRUE(dialog->ContainsEvent(&relative));
  dialog->Hide();
  EXPECT_FALSE(dialog->ContainsEvent(&relative));
}

TEST_F(PlaneTest, DeleteAndLookUpControls) {
  gexView* view = main->AddView(nullptr, 7, kTestStrip, 0, 0, 1);
  gexRect* rect = AddFilledRect(main, 0, 0, 5, 5, 1, 1, 2, 3);
  // View and rect share id 7 on purpose: the lookups and deletions must tell them apart by type.
  rect->SetId(7);
  EXPECT_EQ(main->GetView(7), view);
  EXPECT_EQ(main->GetRect(7), rect);
  EXPECT_EQ(main->GetView(8), nullptr);
  main->DeleteRect(nullptr, 8);  // no match: nothing happens
  EXPECT_EQ(main->GetRect(7), rect);
  main->DeleteRect(nullptr, 7);
  EXPECT_EQ(main->GetRect(7), nullptr);
  // A control can be deleted by pointer with id -1, as here, or by id with a null pointer, as
  // above.
  main->DeleteView(view, -1);
  EXPECT_EQ(main->GetView(7), nullptr);
  EXPECT_EQ(main->GetCast().Size(), 0);
}

TEST_F(PlaneTest, ClearEmptiesThePlaneButKeepsItsBackground) {
  main->AddView(nullptr, 1, kTestStrip, 0, 0, 1);
  main->AddProp(nullptr, 2, kTestStrip, 0, 0, 1);
  // A plain feature, neither view nor prop, which Clear must remove from the cast as well.
  auto* loose = new DrawCounter();
  loose->Init();
  main->Clear();
  EXPECT_EQ(main->GetCast().Size(), 0);
  EXPECT_EQ(main->GetProps().Size(), 0);
  EXPECT_NE(main->GetBackgroundView(), nullptr);
  // Paints after the removal: the background, which is kept outside the cast, must show where the
  // view stood.
  RepaintAll();
  EXPECT_EQ(PixelAt(2, 2), kTopBand);
}

}  // namespace
