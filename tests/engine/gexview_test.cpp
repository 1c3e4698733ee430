/*
 * Checks the numbers a view keeps, the pixels it leaves in the frame, and the order in which
 * scripts, cycles and motions step. The pixel tests change a view, call Flush to repaint what was
 * invalidated, and read single pixels back. The stepping tests plug in cycles and motions that
 * count, and a script that runs a callback, then advance the game tick by hand and run Doit. Some
 * callbacks replace or delete the very objects being stepped.
 */
#include "gexlib/gexview.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexscript.h"

namespace {

using enginetest::EngineTest;
using enginetest::kTestDisc;
using enginetest::kTestOffsetPicture;
using enginetest::kTestStrip;
using enginetest::kTestTwoLoops;
using enginetest::Pixel;

class ViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddTestPictures();
    main->SetBackgroundColor(0, 0, 0);
    // Starts from a fully painted black frame, so that later Flush calls show only what the test
    // itself invalidated.
    RepaintAll();
  }

  gexView* AddStripView(int32_t x, int32_t y, int32_t cel = 0) {
    return main->AddView(nullptr, 1, kTestStrip, x, y, 5, cel);
  }
};

TEST_F(ViewTest, CelsAreClampedOnceAttached) {
  struct Case {
    int32_t requested;
    int32_t shown;
  };
  const Case cases[] = {{99, 3}, {-3, 0}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    gexView* view = AddStripView(0, 0, 1);
    view->SetCel(c.requested);
    EXPECT_EQ(view->GetCel(), c.shown) << c.requested;
    main->DeleteView(view, -1);
  }
}

TEST_F(ViewTest, BeforeInitNumbersAreStoredAndInitClampsThem) {
  gexView view;
  view.SetView(kTestStrip);
  view.SetCel(7);
  EXPECT_EQ(view.GetCel(), 7);
  view.Init();
  EXPECT_EQ(view.GetCel(), 3);
  EXPECT_EQ(view.GetLastCel(), 3);
}

TEST_F(ViewTest, TheLastCelComesFromLoopZeroUntilTheLoopIsSetAgain) {
  gexView view;
  view.SetView(kTestTwoLoops);
  view.SetLoop(1);
  view.Init();
  EXPECT_EQ(view.GetLoop(), 1);
  EXPECT_EQ(view.GetLastLoop(), 1);
  // Loop 0 has 3 cels and loop 1 has 8. Init leaves the last cel of loop 0, which is 2, although
  // loop 1 is current.
  EXPECT_EQ(view.GetLastCel(), 2);
  // The detour through loop 0 makes the next call a real change of loop, and that change brings in
  // the last cel of loop 1.
  view.SetLoop(0);
  view.SetLoop(1);
  EXPECT_EQ(view.GetLastCel(), 7);
  view.SetLoop(5);  // clamped to the last loop: no change
  EXPECT_EQ(view.GetLoop(), 1);
}

TEST_F(ViewTest, TheRectFollowsTheCelOffsetTimesTheScale) {
  const uint32_t colour = Pixel(230, 210, 190);
  gexView* view = main->AddView(nullptr, 2, kTestOffsetPicture, 100, 50, 1);
  // The origin 100, 50 plus the cel offset 100, 50 gives the top left corner. At scale 2 the
  // offset doubles, so the corner moves to 100 + 200 and 50 + 100.
  EXPECT_EQ(view->GetRect(), (Rect{200, 100, 400, 200}));
  EXPECT_EQ(view->GetOriginX(), 100);
  EXPECT_EQ(view->GetCelOffsetX(), 100);
  view->SetScale(2);
  EXPECT_EQ(view->GetRect(), (Rect{300, 150, 500, 250}));  // the size stays the cel's own
  Flush();
  EXPECT_EQ(PixelAt(300, 150), colour);
  // The drawing outgrows the rect: 2 x 200 columns from 300 end at 699, and 2 x 100 rows from 150
  // end at 349.
  EXPECT_EQ(PixelAt(699, 349), colour);
  EXPECT_EQ(PixelAt(700, 349), Pixel(0, 0, 0));
  EXPECT_EQ(PixelAt(299, 150), Pixel(0, 0, 0));
  view->SetScale(1);
  Flush();
  // Shrinking leaves nothing of the larger picture behind.
  EXPECT_EQ(PixelAt(450, 250), Pixel(0, 0, 0));
  EXPECT_EQ(PixelAt(200, 100), colour);
  EXPECT_EQ(PixelAt(399, 199), colour);
}

TEST_F(ViewTest, ScaledDrawingIntoAnUnalignedDirtyRectKeepsThePictureInPlace) {
  gexView* view = AddStripView(0, 0, 0);
  // Each source pixel now covers 3 x 3. The rect repainted below starts at 4, inside source column
  // 1 (3 to 5), and its last column is 7, inside source column 2 (6 to 8).
  view->SetScale(3);
  Flush();
  // Repaint a rect that starts and ends inside scaled pixels.
  main->Invalidate(Rect{4, 4, 8, 8});
  Flush();
  for (int32_t y = 0; y < 30; y++) {
    for (int32_t x = 0; x < 30; x++) {
      // 8 pixels x 3 is 24; the 6 pixels beyond catch drawing that spills over.
      uint32_t expected = (x < 24 && y < 24) ? Pixel(255, 0, 0) : Pixel(0, 0, 0);
      ASSERT_EQ(PixelAt(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(ViewTest, PixelHitTestUsesTheAlphaThreshold) {
  gexView* disc = main->AddView(nullptr, 3, kTestDisc, 100, 100, 1);
  struct Case {
    bool hitTest;
    uint8_t threshold;
    int32_t x, y;
    bool contained;
  };
  const Case cases[] = {
      {false, 255, 102, 110, true},  // alpha 100, no test
      {true, 128, 102, 110, false},  // alpha 100 under the threshold
      {true, 100, 102, 110, true},
      {true, 128, 110, 110, true},   // alpha 200 in the middle
      {true, 128, 100, 100, false},  // transparent corner
      {false, 255, 100, 100, true},
      {true, 1, 121, 110, false},  // the rect's far edge lies past the cel
  };
  for (const Case& c : cases) {
    // Without the pixel test the whole rect counts, transparent corners included. With it, alpha
    // equal to the threshold still counts: 100 passes at 100 and fails at 128.
    disc->SetPixelHitTest(c.hitTest);
    disc->SetHitAlphaThreshold(c.threshold);
    EXPECT_EQ(disc->ContainsPoint(c.x, c.y), c.contained)
        << c.hitTest << " " << int(c.threshold) << " " << c.x << "," << c.y;
  }
}

TEST_F(ViewTest, AlphaZeroDrawsNothingButStillTakesEvents) {
  gexView* view = AddStripView(10, 10);
  view->SetAlpha(0);
  Flush();
  EXPECT_EQ(PixelAt(12, 12), Pixel(0, 0, 0));
  // Alpha 0 leaves the visible flag set, so raising the alpha is enough to bring the picture back.
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(view->ContainsPoint(12, 12));
  view->SetAlpha(255);
  Flush();
  EXPECT_EQ(PixelAt(12, 12), Pixel(255, 0, 0));
}

TEST_F(ViewTest, TranslucentDiscBlendsOverTheBackground) {
  main->SetBackgroundColor(0, 0, 200);
  main->AddView(nullptr, 3, kTestDisc, 0, 0, 1);
  Flush();
  // The background has no red, so the red channel shows the share of white: about 200 here and
  // about 100 in the ring.
  uint32_t centre = PixelAt(10, 10);
  uint32_t ring = PixelAt(2, 10);
  EXPECT_EQ(PixelAt(0, 0), Pixel(0, 0, 200));
  // Alpha 200 and 100 of white over blue: more white in the middle than in the ring.
  EXPECT_GT((centre >> 16) & 0xFF, (ring >> 16) & 0xFF);
  EXPECT_GT((ring >> 16) & 0xFF, 0u);
  EXPECT_LT((ring >> 16) & 0xFF, 255u);
}

TEST_F(ViewTest, AMissingPictureGivesAViewWithoutASprite) {
  gexView* view = AddStripView(30, 40, 2);
  ASSERT_NE(view->GetSprite(), nullptr);
  Flush();
  view->SetView(9990999);  // found nowhere
  EXPECT_EQ(view->GetSprite(), nullptr);
  EXPECT_EQ(view->GetRect(), (Rect{30, 40, 38, 48}));  // the last size, at the origin
  EXPECT_TRUE(view->ContainsPoint(34, 44));
  Flush();
  EXPECT_EQ(PixelAt(34, 44), Pixel(0, 0, 0));  // the old picture is gone, nothing drawn

  gexView* never = main->AddView(nullptr, 4, 9990999, 5, 6, 1);
  EXPECT_EQ(never->GetSprite(), nullptr);
  EXPECT_EQ(never->GetRect(), (Rect{5, 6, 5, 6}));
  EXPECT_EQ(never->GetCelOffsetX(), 0);
  // Filled with ones to prove that the call writes an empty rect and does not just leave the
  // argument alone.
  Rect opaque{1, 1, 1, 1};
  never->GetOpaqueRect(&opaque);
  EXPECT_EQ(opaque, Rect{});
}

TEST_F(ViewTest, MovingInvalidatesTheOldAndNewPlaces) {
  gexView* view = AddStripView(10, 10);
  Flush();
  view->MoveTo(50, 10);
  Flush();
  EXPECT_EQ(PixelAt(12, 12), Pixel(0, 0, 0));
  EXPECT_EQ(PixelAt(52, 12), Pixel(255, 0, 0));
  view->SetCel(1);
  Flush();
  EXPECT_EQ(PixelAt(52, 12), Pixel(0, 255, 0));
  view->Hide();
  Flush();
  EXPECT_EQ(PixelAt(52, 12), Pixel(0, 0, 0));
}

TEST_F(ViewTest, OpaqueRectAndBounds) {
  struct Case {
    int32_t picture;
    Rect rect;
    Rect bounds;
  };
  const Case cases[] = {
      // The right step starts one column past the cel, which reads as not opaque.
      {kTestStrip, {0, 0, 7, 8}, {0, 0, 8, 8}},
      // The bottom step moves the sides in once more when it gives up as many rows as the top did.
      {enginetest::kTestFramedDialog, {11, 10, 89, 70}, {10, 10, 90, 70}},
      // A disc without fully opaque pixels: the search fails, the bounds are inverted.
      {kTestDisc, {0, 0, 0, 0}, {21, 21, 0, 0}},
  };
  for (const Case& c : cases) {
    gexView* view = main->AddView(nullptr, 9, c.picture, 0, 0, 1);
    Rect rect;
    view->GetOpaqueRect(&rect);
    EXPECT_EQ(rect, c.rect) << c.picture;
    Rect bounds;
    // With no fully opaque pixel, as in the disc, left and top come back as the cel size 21 and
    // right and bottom as 0. A caller has to check that left is less than right before using the
    // result.
    view->GetOpaqueBounds(&bounds);
    EXPECT_EQ(bounds, c.bounds) << c.picture;
    main->DeleteView(view, -1);
  }
}

// A cycle that counts its steps.
class CountingCycle : public gexCycle {
 public:
  // The counter belongs to the test, so it can still be read once this cycle is gone.
  explicit CountingCycle(int* counter) : steps(counter) {}
  void Doit() override { (*steps)++; }
  int* steps;
};

class CountingMotion : public gexMotion {
 public:
  explicit CountingMotion(int* counter) : steps(counter) {}
  void Doit() override { (*steps)++; }
  int* steps;
};

// A script that runs a callback in every state it enters and waits one tick for the next.
class StepScript : public gexScript {
 public:
  explicit StepScript(std::function<void(StepScript*)> step) : onStep(std::move(step)) {}
  void ChangeState() override {
    entered++;
    auto step = onStep;  // the step may delete this script
    // Members are used only before the callback runs. If it deletes this script, onStep and state
    // go with it, so the next state is set first and the call goes through the local copy.
    SetNextStateAndWait(state + 1, 1);
    step(this);
  }
  int entered = 0;
  std::function<void(StepScript*)> onStep;
};

TEST_F(ViewTest, AScriptThatReplacesTheCycleHasTheNewOneStepAtOnce) {
  int oldSteps = 0;
  int newSteps = 0;
  gexProp* prop = main->AddProp(nullptr, 5, kTestStrip, 0, 0, 1, new CountingCycle(&oldSteps));
  prop->SetScript(
      new StepScript([&](StepScript*) { prop->SetCycle(new CountingCycle(&newSteps)); }));
  // The script waits by game tick, so a test that steps by hand advances the tick before Doit.
  shell->gameTick++;
  // The script runs before the cycle within one Doit, and the cycle is fetched after it, so the
  // replacement steps and the old one does not.
  prop->Doit();
  EXPECT_EQ(oldSteps, 0);
  EXPECT_EQ(newSteps, 1);
}

TEST_F(ViewTest, AFrozenActorNeitherScriptsNorCyclesNorMoves) {
  int cycleSteps = 0;
  int motionSteps = 0;
  auto* script = new StepScript([](StepScript*) {});
  gexActor* actor = main->AddActor(nullptr, 6, kTestStrip, 0, 0, 1, new CountingCycle(&cycleSteps),
                                   script, new CountingMotion(&motionSteps));
  actor->SetFrozen(true);
  for (int i = 0; i < 5; i++) {
    shell->gameTick++;
    main->Doit();
  }
  EXPECT_EQ(script->entered, 0);
  EXPECT_EQ(cycleSteps + motionSteps, 0);
  actor->SetFrozen(false);
  shell->gameTick++;
  main->Doit();
  // One step each after five frozen frames: nothing is caught up.
  EXPECT_EQ(script->entered, 1);
  EXPECT_EQ(cycleSteps, 1);
  EXPECT_EQ(motionSteps, 1);
}

TEST_F(ViewTest, APropScriptRemovedFromInsideItsOwnStep) {
  int cycleSteps = 0;
  gexProp* prop = main->AddProp(nullptr, 5, kTestStrip, 0, 0, 1, new CountingCycle(&cycleSteps));
  prop->SetScript(new StepScript([prop](StepScript*) { prop->SetScript(nullptr); }));
  shell->gameTick++;
  main->Doit();
  EXPECT_EQ(prop->GetScript(), nullptr);
  // Removing the script does not cut the step short; the cycle still runs in the same Doit.
  EXPECT_EQ(cycleSteps, 1);
}

TEST_F(ViewTest, AnActorDeletedByItsOwnScriptStepsNoFurther) {
  int cycleSteps = 0;
  int motionSteps = 0;
  gexActor* actor = main->AddActor(nullptr, 6, kTestStrip, 0, 0, 1, new CountingCycle(&cycleSteps),
                                   nullptr, new CountingMotion(&motionSteps));
  // Shares its counter with the actor's cycle, so cycleSteps cannot tell which of them stepped;
  // only motionSteps speaks for the actor.
  gexProp* other = main->AddProp(nullptr, 7, kTestStrip, 0, 0, 1, new CountingCycle(&cycleSteps));
  actor->SetScript(new StepScript([this, actor](StepScript*) { main->DeleteView(actor, -1); }));
  shell->gameTick++;
  main->Doit();
  // Looked up by id, because the actor pointer must not be used after the deletion.
  EXPECT_EQ(main->GetActor(6), nullptr);
  EXPECT_EQ(motionSteps, 0);
  EXPECT_EQ(main->GetProp(7), other);
}

TEST_F(ViewTest, PropsStepNewestFirstAndLeaveThePlaneWhenDeleted) {
  gexProp* older = main->AddProp(nullptr, 7, kTestStrip, 0, 0, 1);
  gexProp* newer = main->AddProp(nullptr, 8, kTestStrip, 0, 0, 1);
  ASSERT_EQ(main->GetProps().Size(), 2);
  // New props go in at the front, so index 0 is the newest.
  EXPECT_EQ(main->GetProps().At(0), newer);
  main->DeleteView(older, -1);
  EXPECT_EQ(main->GetProps().Size(), 1);
  EXPECT_EQ(main->GetProp(8), newer);
  EXPECT_EQ(main->GetProp(7), nullptr);
  EXPECT_EQ(main->GetActor(8), nullptr);  // a prop, not an actor
  EXPECT_EQ(main->GetView(8), newer);
}

}  // namespace
