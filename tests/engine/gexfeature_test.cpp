/*
 * Checks which events a feature accepts, how it is placed, and how a plane passes events down its
 * cast. Recording features write a line per handler into a journal held by the test, so the order
 * of delivery can be compared as well as the fact of it. FeatureTest hands events straight to one
 * feature, while CastTest builds on it and sends them through the main plane, where priority,
 * focus and changes made during delivery come into play. Make puts its features on the heap and on
 * the main plane; a test that takes one off the plane deletes it itself.
 */
#include "gexlib/gexfeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"

namespace {

using enginetest::EngineTest;

// A feature that writes every handler it reaches into a shared journal.
class RecordingFeature : public gexFeature {
 public:
  // The journal is borrowed, not owned, and must outlive the last event this feature gets.
  RecordingFeature(std::vector<std::string>* journal, const char* featureName)
      : log(journal), name(featureName) {}

  // The base handler still runs, so apart from the note and the optional claim the recorder
  // behaves like a plain feature. The claim is set last, so nothing in the base handler can undo
  // it.
  void OnLeftDown(gexEvent* event) override {
    Note("left down");
    gexFeature::OnLeftDown(event);
    if (claimPresses) event->claimed = 1;
  }
  void OnRightDown(gexEvent* event) override {
    Note("right down");
    gexFeature::OnRightDown(event);
  }
  void OnLeftUp(gexEvent* event) override {
    Note("left up");
    gexFeature::OnLeftUp(event);
  }
  void OnRightUp(gexEvent* event) override {
    Note("right up");
    gexFeature::OnRightUp(event);
  }
  // The note has to come before the callback, because a callback may delete this very feature. For
  // the same reason no member is used after it returns.
  void OnMouseMove(gexEvent* event) override {
    Note("move");
    if (onMove) onMove(event);
  }
  void OnKey(gexEvent*) override { Note("key"); }
  void OnWheel(gexEvent*) override { Note("wheel"); }
  void OnOtherEvent(gexEvent*) override { Note("other"); }

  void Note(const char* what) { log->push_back(name + ": " + what); }

  std::vector<std::string>* log;
  std::string name;
  bool claimPresses = false;
  std::function<void(gexEvent*)> onMove;
};

class FeatureTest : public EngineTest {
 protected:
  // A shown 10 x 10 feature at (x, y) on the main plane.
  RecordingFeature* Make(const char* name, int32_t x = 0, int32_t y = 0, int32_t priority = 0) {
    // Show is the step that makes the feature take events, since a new one starts hidden. The
    // pointer may be deleted by the test, which also takes the feature out of the cast.
    auto* feature = new RecordingFeature(&journal, name);
    feature->InitAt(x, y, priority, -1);
    feature->SetSize(10, 10);
    feature->Show();
    return feature;
  }

  // Bypasses the plane, so neither the cast order nor the focus matters, and an event can arrive
  // already claimed. The event lives on the stack: a handler must not keep its address.
  void Send(gexFeature* feature, int32_t type, int32_t x, int32_t y, int32_t flags = 0,
            bool claimed = false) {
    enginetest::TestEvent event(type, x, y, flags, main);
    event.claimed = claimed ? 1 : 0;
    feature->HandleEvent(&event);
  }

  std::vector<std::string> journal;
};

TEST_F(FeatureTest, ANewFeatureIsHiddenAndTakesNothing) {
  RecordingFeature feature(&journal, "a");
  // The size is set so that (5, 5) would be inside a shown feature; being hidden is then what
  // makes ContainsPoint answer false.
  feature.SetSize(10, 10);
  EXPECT_TRUE(feature.IsHidden());
  EXPECT_FALSE(feature.ContainsPoint(5, 5));
  for (int32_t type : {GEX_EVENT_PRESS, GEX_EVENT_MOVE, GEX_EVENT_KEY, GEX_EVENT_KEY_UP}) {
    Send(&feature, type, 5, 5, GEX_FLAG_LEFT);
  }
  EXPECT_TRUE(journal.empty());
}

// Edges count on both sides, so a width of 10 at x 0 covers 0 to 10, eleven columns in all. Points
// at -1 and 11 are the first ones outside.
TEST_F(FeatureTest, ContainsPointCountsAllFourEdges) {
  RecordingFeature* feature = Make("a");
  struct Case {
    int32_t x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, true},   {10, 10, true}, {10, 0, true},  {0, 10, true},
                        {11, 5, false}, {5, 11, false}, {-1, 5, false}, {5, -1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(feature->ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
}

// Place matters for presses, but not for moves or the wheel, which arrive from far outside. A
// claim stops presses and characters, while moves, key downs and wheel turns still get through. A
// press without a button flag and a release with nothing held reach no handler.
TEST_F(FeatureTest, EventFilteringByTypeClaimAndPlace) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t x, y;
    int32_t flags;
    bool claimed;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"press inside", GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT, false, {"a: left down"}},
      {"press on the far edge", GEX_EVENT_PRESS, 10, 10, GEX_FLAG_RIGHT, false, {"a: right down"}},
      {"press outside", GEX_EVENT_PRESS, 11, 5, GEX_FLAG_LEFT, false, {}},
      {"claimed press", GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT, true, {}},
      {"press without a button", GEX_EVENT_PRESS, 5, 5, 0, false, {}},
      {"release with nothing held", GEX_EVENT_RELEASE, 5, 5, GEX_FLAG_LEFT, false, {}},
      {"character", GEX_EVENT_KEY, 0, 0, 0, false, {"a: key"}},
      {"claimed character", GEX_EVENT_KEY, 0, 0, 0, true, {}},
      {"claimed move outside", GEX_EVENT_MOVE, 50, 50, 0, true, {"a: move"}},
      {"key down", GEX_EVENT_KEY_DOWN, 0, 0, 0, true, {"a: other"}},
      {"key up", GEX_EVENT_KEY_UP, 0, 0, 0, false, {"a: other"}},
      {"wheel", GEX_EVENT_WHEEL, 99, 99, 0, true, {"a: wheel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // A fresh feature for each row, because a press leaves its button held and would make a later
    // press of the same button be refused.
    RecordingFeature* feature = Make("a");
    Send(feature, c.type, c.x, c.y, c.flags, c.claimed);
    EXPECT_EQ(journal, c.expected);
    delete feature;
  }
}

TEST_F(FeatureTest, AReleaseOutsideReachesTheFeatureHoldingThePress) {
  RecordingFeature* feature = Make("a", 20, 30);
  feature->SetDraggable(true);
  // Grabbing at (24, 33) a feature that stands at (20, 30) gives the offset (4, 3). The release at
  // (200, 100) then puts it at 200 - 4 = 196 and 100 - 3 = 97.
  Send(feature, GEX_EVENT_PRESS, 24, 33, GEX_FLAG_LEFT);
  EXPECT_TRUE(feature->IsLeftHeld());
  EXPECT_EQ(feature->GetDragOffsetX(), 4);
  EXPECT_EQ(feature->GetDragOffsetY(), 3);
  Send(feature, GEX_EVENT_RELEASE, 200, 100, GEX_FLAG_LEFT);
  EXPECT_FALSE(feature->IsLeftHeld());
  EXPECT_EQ(journal, (std::vector<std::string>{"a: left down", "a: left up"}));
  // A draggable feature lands at the release point less the grab offset.
  EXPECT_EQ(feature->GetX(), 196);
  EXPECT_EQ(feature->GetY(), 97);
  EXPECT_EQ(feature->GetWidth(), 10);
}

TEST_F(FeatureTest, AReleaseOfTheOtherButtonIsRefused) {
  RecordingFeature* feature = Make("a");
  Send(feature, GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT);
  // The right button was not pressed here, so its release neither reaches a handler nor ends the
  // hold of the left one.
  Send(feature, GEX_EVENT_RELEASE, 5, 5, GEX_FLAG_RIGHT);
  EXPECT_TRUE(feature->IsLeftHeld());
  EXPECT_EQ(journal, (std::vector<std::string>{"a: left down"}));
}

TEST_F(FeatureTest, AfterALostReleaseTheSameButtonIsRefusedAndTheOtherWorks) {
  RecordingFeature* feature = Make("a");
  Send(feature, GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT);
  Send(feature, GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT);  // the release never came
  Send(feature, GEX_EVENT_PRESS, 5, 5, GEX_FLAG_RIGHT);
  // Three presses leave two entries: the second left press is refused while the first still counts
  // as held, and the right button is tracked apart from it.
  EXPECT_EQ(journal, (std::vector<std::string>{"a: left down", "a: right down"}));
  EXPECT_TRUE(feature->IsPressed());
  // Ends the left hold alone. The right button is still down at the next press, which shows that
  // it does not block the left.
  Send(feature, GEX_EVENT_RELEASE, 5, 5, GEX_FLAG_LEFT);
  Send(feature, GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT);  // accepted again
  EXPECT_EQ(journal.back(), "a: left down");
}

TEST_F(FeatureTest, OffPlaneMovesAreIdempotent) {
  struct Case {
    int32_t startX;
    int32_t afterOff;
    int32_t afterOn;
  };
  // The shift is 10000 and x itself tells whether it has been applied: below 10000 means on the
  // plane. So 5 becomes 10005 and returns to 5, while 12000 already counts as off, stays put, and
  // comes back as 2000.
  const Case cases[] = {
      {5, 10005, 5}, {12000, 12000, 2000}, {9999, 19999, 9999}, {10000, 10000, 0}};
  for (const Case& c : cases) {
    gexFeature feature;
    feature.MoveTo(c.startX, 7);
    feature.MoveOffPlane();
    // Repeated on purpose: a second shift would turn 10005 into 20005.
    feature.MoveOffPlane();
    EXPECT_EQ(feature.GetX(), c.afterOff) << c.startX;
    feature.MoveOnPlane();
    EXPECT_EQ(feature.GetX(), c.afterOn) << c.startX;
    EXPECT_EQ(feature.GetY(), 7);
  }
}

TEST_F(FeatureTest, CentringTruncatesHalvesTowardZero) {
  RecordingFeature* feature = Make("a");
  feature->SetSize(11, 7);
  // The arguments are offsets from the centre. Half of 11 is taken as 5 and half of 7 as 3, giving
  // 400 - 5 = 395 and 300 - 3 - 1 = 296.
  feature->CenterInPlane(0, -1);
  EXPECT_EQ(feature->GetX(), 400 - 5);
  EXPECT_EQ(feature->GetY(), 300 - 3 - 1);
  gexFeature::Point centre;
  feature->GetCenter(&centre);
  EXPECT_EQ(centre.x, 395 + 5);
  EXPECT_EQ(centre.y, 296 + 3);
  RecordingFeature* other = Make("b", 100, 100);
  other->SetSize(20, 20);
  // The other feature's centre is 100 + 20 / 2 = 110 on both axes; less the halves 5 and 3 that
  // makes 105 and 107.
  feature->CenterOn(other);
  EXPECT_EQ(feature->GetX(), 105);
  EXPECT_EQ(feature->GetY(), 107);
}

TEST_F(FeatureTest, ScaleWidensTheInvalidatedArea) {
  RecordingFeature* feature = Make("a", 5, 5);
  // Clears what Make invalidated, so the one rect found below comes from SetScale. At scale 2 the
  // 10 x 10 feature covers 20 x 20 pixels, from 5 to 25.
  Flush();
  feature->SetScale(2);
  auto* canvas = static_cast<NullWindow*>(Canvas());
  ASSERT_EQ(canvas->GetDirtyRects().size(), 1u);
  EXPECT_EQ(Rect(canvas->GetDirtyRects()[0]), (Rect{5, 5, 25, 25}));
}

TEST_F(FeatureTest, UnattachedFeaturesAreListedUntilInit) {
  // Measured rather than taken as zero, since other features may already be on the list.
  int32_t unattached = UnattachedFeatures().Size();
  auto* feature = new RecordingFeature(&journal, "a");
  EXPECT_EQ(UnattachedFeatures().At(0), feature);  // newest first
  EXPECT_EQ(UnattachedFeatures().Size(), unattached + 1);
  feature->Init();
  EXPECT_FALSE(UnattachedFeatures().Contains(feature));
  EXPECT_TRUE(main->GetCast().Contains(feature));
  delete feature;
  EXPECT_EQ(main->GetCast().Size(), 0);

  auto* neverShown = new RecordingFeature(&journal, "b");
  delete neverShown;
  EXPECT_EQ(UnattachedFeatures().Size(), unattached);
}

TEST_F(FeatureTest, AFeatureAttachedWithoutAnyPlaneLeavesTheListWhenDeleted) {
  int32_t unattached = UnattachedFeatures().Size();
  gexPlane* mainPlane = shell->pMainPlane;
  // Init has to cope with no plane at all: the feature then counts as attached without being in a
  // cast. Up to the line that puts the pointer back there are only EXPECTs, so a failure cannot
  // leave the shell without its main plane.
  shell->pMainPlane = nullptr;
  auto* feature = new RecordingFeature(&journal, "a");
  feature->Init();
  EXPECT_TRUE(feature->IsAttached());
  shell->pMainPlane = mainPlane;
  delete feature;
  EXPECT_EQ(UnattachedFeatures().Size(), unattached);
}

// Cast order and delivery through a plane.
class CastTest : public FeatureTest {
 protected:
  // The cast holds plain features, so the static_cast is valid only while everything on the main
  // plane was made as a RecordingFeature.
  std::vector<std::string> CastNames() const {
    std::vector<std::string> names;
    const gexList& cast = main->GetCast();
    for (int32_t i = 0; i < cast.Size(); i++) {
      names.push_back(static_cast<RecordingFeature*>(cast.At(i))->name);
    }
    return names;
  }

  // Goes in through the plane, which picks the receivers and their order, unlike Send.
  void Deliver(int32_t type, int32_t x, int32_t y, int32_t flags = 0) {
    enginetest::TestEvent event(type, x, y, flags, main);
    main->HandleEvent(&event);
  }
};

TEST_F(CastTest, DescendingPriorityOlderFirstAmongEquals) {
  Make("low", 0, 0, 1);
  RecordingFeature* a = Make("a", 0, 0, 5);
  Make("high", 0, 0, 9);
  Make("b", 0, 0, 5);
  EXPECT_EQ(CastNames(), (std::vector<std::string>{"high", "a", "b", "low"}));
  Deliver(GEX_EVENT_MOVE, 1, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"high: move", "a: move", "b: move", "low: move"}));

  a->SetPriority(5);  // unchanged: stays in front of b
  EXPECT_EQ(CastNames(), (std::vector<std::string>{"high", "a", "b", "low"}));
  // A real change takes the feature out of its place and inserts it anew, behind equals already
  // there. Going 5, 6, 5 therefore puts a after b.
  a->SetPriority(6);
  a->SetPriority(5);  // back among its equals, behind them
  EXPECT_EQ(CastNames(), (std::vector<std::string>{"high", "b", "a", "low"}));
}

TEST_F(CastTest, AClaimedPressStopsLaterFeaturesButNotMoves) {
  RecordingFeature* top = Make("top", 0, 0, 2);
  Make("under", 0, 0, 1);
  top->claimPresses = true;
  Deliver(GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT);
  Deliver(GEX_EVENT_MOVE, 6, 6);
  EXPECT_EQ(journal, (std::vector<std::string>{"top: left down", "top: move", "under: move"}));
}

TEST_F(CastTest, FrozenAndHiddenFeaturesGetNothing) {
  Make("frozen")->SetFrozen(true);
  Make("hidden")->Hide();
  Make("live");
  Deliver(GEX_EVENT_MOVE, 1, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"live: move"}));
}

TEST_F(CastTest, FeaturesRemovedDuringDeliveryAreSkippedSafely) {
  RecordingFeature* first = Make("first", 0, 0, 3);
  RecordingFeature* second = Make("second", 0, 0, 2);
  RecordingFeature* third = Make("third", 0, 0, 1);
  // Runs while the plane is still delivering, with both others yet to come. One is gone from
  // memory and the other is alive but off the plane; neither may be called.
  first->onMove = [&](gexEvent*) {
    delete second;
    third->SetPlane(nullptr);
  };
  Deliver(GEX_EVENT_MOVE, 1, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first: move"}));
  EXPECT_EQ(CastNames(), (std::vector<std::string>{"first"}));
  // Off the plane since the callback, so the test has to delete it.
  delete third;
}

TEST_F(CastTest, AFeatureDeletingItselfInItsHandler) {
  RecordingFeature* self = Make("self", 0, 0, 2);
  Make("after", 0, 0, 1);
  // The delivery must go on to the next feature without touching the one that has just gone.
  self->onMove = [self](gexEvent*) { delete self; };
  Deliver(GEX_EVENT_MOVE, 1, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"self: move", "after: move"}));
}

TEST_F(CastTest, AnEventDeliveredFromInsideADeliveryLeavesTheOuterOneIntact) {
  RecordingFeature* first = Make("first", 0, 0, 9);
  for (int i = 0; i < 9; i++) Make("old", 0, 0, 5);
  bool nested = false;
  first->onMove = [&](gexEvent*) {
    if (nested) return;
    nested = true;
    // The cast grows from 10 to 25 in the middle of the outer delivery. The inner event reaches
    // the 15 new features, but the outer move keeps to those present when it began, hence no "new:
    // move".
    for (int i = 0; i < 15; i++) Make("new", 0, 0, 1);  // the snapshot has to grow
    Deliver(GEX_EVENT_KEY_UP, 0, 0);
  };
  Deliver(GEX_EVENT_MOVE, 1, 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "old: move"), 9);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "old: other"), 9);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "new: other"), 15);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "new: move"), 0);
  // The outer delivery resumes after the inner one and finishes its own list.
  EXPECT_EQ(journal.back(), "old: move");
}

TEST_F(CastTest, ClearingThePlaneFromAHandlerEndsTheDelivery) {
  RecordingFeature* first = Make("first", 0, 0, 2);
  Make("second", 0, 0, 1);
  first->onMove = [&](gexEvent*) { main->Clear(); };
  Deliver(GEX_EVENT_MOVE, 1, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first: move"}));
  EXPECT_EQ(main->GetCast().Size(), 0);
}

TEST_F(CastTest, TheFocusFeatureHearsFirstAndCapturesThePlane) {
  Make("a", 0, 0, 2);
  RecordingFeature* focus = Make("focus", 0, 0, 1);
  main->SetFocus(focus);
  EXPECT_EQ(shell->GetCapturePlane(), main);
  Deliver(GEX_EVENT_MOVE, 1, 1);
  // The focus feature hears the move twice: first as the focus, then again at its own place in the
  // cast.
  EXPECT_EQ(journal, (std::vector<std::string>{"focus: move", "a: move", "focus: move"}));
  // A focus that left the cast is dropped.
  focus->SetPlane(nullptr);
  journal.clear();
  // The focus and the capture are looked at after this delivery, which is where a focus that has
  // left the cast has to have been let go.
  Deliver(GEX_EVENT_MOVE, 2, 2);
  EXPECT_EQ(main->GetFocus(), nullptr);
  EXPECT_EQ(shell->GetCapturePlane(), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a: move"}));
  delete focus;
}

TEST_F(CastTest, AHiddenPlaneTakesNoEventsButNotesNothingAfterHide) {
  Make("a");
  Deliver(GEX_EVENT_MOVE, 4, 6);
  EXPECT_EQ(main->GetLastPointerX(), 4);
  main->Hide();
  // Hiding resets the noted pointer position to -1, so the 4 from the last move does not linger.
  EXPECT_EQ(main->GetLastPointerX(), -1);
  EXPECT_EQ(main->GetLastPointerY(), -1);
  journal.clear();
  Deliver(GEX_EVENT_PRESS, 5, 5, GEX_FLAG_LEFT);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
