// The animation cycles: the cels, alphas and visibility they produce tick by tick, when they
// finish and whom they cue.
#include "gexlib/gexcycle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gexlib/gexview.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resource.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/loop_fixture.h"

namespace looptest {
namespace {

constexpr int32_t kPictureBase = 9991000;  // + number of cels
// The tests use the numbers just above this one as well; kTrack + 3 is deliberately never added,
// to stand for a missing track.
constexpr int32_t kTrack = 9991100;

// A script that notes the game tick of each state it enters.
class NotingScript : public gexScript {
 public:
  explicit NotingScript(std::vector<int32_t>* sink) : log(sink) {}
  void ChangeState() override { log->push_back(GEXshell->GetGameTick()); }
  std::vector<int32_t>* log;
};

// Which property of the prop is sampled after every tick; visibility is read as 1 or 0.
enum class Watch { kCel, kAlpha, kShown };

// One row of the table: how to set up the prop and its cycle, how long to run, and what must be
// seen. Ticks are counted from the moment the cycle is set, so the first frame is tick 1.
struct CycleCase {
  const char* name;
  int32_t cels;
  int32_t startCel;
  uint8_t startAlpha;
  int32_t cycleSpeed;
  // A factory and not a finished cycle, because the cycle has to be made inside Run, with the
  // fixture's script as its caller.
  std::function<gexCycle*(gexScript* caller)> make;
  Watch watch;
  int32_t ticks;
  std::vector<std::pair<int32_t, int32_t>> changes;  // (tick, watched value) at each change
  int32_t finishedAt;                                // -1: still installed at the end
  std::vector<int32_t> cues;                         // ticks at which the caller advanced
  // Last and defaulted, so that only the rows ending hidden have to mention it.
  bool hiddenAtEnd = false;
};

// What Run measured, field by field comparable with the expectations in CycleCase.
struct Outcome {
  std::vector<std::pair<int32_t, int32_t>> changes;
  int32_t finishedAt = -1;
  std::vector<int32_t> cues;
  bool hidden = false;
};

class CycleTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    // One picture for each cel count from 1 to 6, with the count added to the base number, so
    // AddProp can pick a picture by arithmetic. The cels look alike because only their numbers are
    // checked.
    for (int32_t cels = 1; cels <= 6; cels++) {
      std::vector<enginetest::Image> images(size_t(cels), enginetest::SolidImage(4, 4, 9, 9, 9));
      std::vector<uint8_t> bytes = enginetest::BuildPicture({images});
      app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, kPictureBase + cels,
                                                     bytes.data(), int32_t(bytes.size()),
                                                     app.poResourceManager));
    }
    EnterRoom();
    script = new NotingScript(&entered);
    GEXroom->SetScript(script);
    // Lets the script enter its first state now, so that later entries in the log come from cues.
    // Run and the tests clear the log before they start.
    Frame(1);  // state 0
  }

  void AddTrack(const std::vector<uint8_t>& bytes, int32_t number = kTrack) {
    app.poResourceManager->AddResource(new Resource(gexCycleSync::GEX_TRACK_TYPE, number,
                                                    bytes.data(), int32_t(bytes.size()),
                                                    app.poResourceManager));
  }

  // The cel count must be from 1 to 6, since SetUp makes pictures for those only.
  gexProp* AddProp(int32_t cels, int32_t cel, uint8_t alpha = 255) {
    return main->AddProp(nullptr, -1, kPictureBase + cels, 10, 10, 1, nullptr, nullptr, cel, alpha);
  }

  static int32_t Watched(gexProp* prop, Watch watch) {
    switch (watch) {
      case Watch::kCel:
        return prop->GetCel();
      case Watch::kAlpha:
        return prop->GetAlpha();
      case Watch::kShown:
        return prop->IsShown() ? 1 : 0;
    }
    return 0;
  }

  // Runs one row on a fresh prop and samples it once a frame. The log is cleared and the start
  // tick taken before the cycle is set, so every cue can be given relative to that moment.
  Outcome Run(const CycleCase& c) {
    gexProp* prop = AddProp(c.cels, c.startCel, c.startAlpha);
    prop->SetCycleSpeed(c.cycleSpeed);
    entered.clear();
    int32_t start = shell->GetGameTick();
    prop->SetCycle(c.make(script));
    Outcome out;
    // Read after SetCycle, so the list holds only changes made by ticks and not one made by
    // installing the cycle.
    int32_t last = Watched(prop, c.watch);
    for (int32_t t = 1; t <= c.ticks; t++) {
      Frame(1);
      int32_t now = Watched(prop, c.watch);
      if (now != last) out.changes.emplace_back(t, now);
      last = now;
      // A cycle that finishes is taken off its prop; the first frame without one is the finishing
      // tick. The -1 check keeps later frames from overwriting it.
      if (!prop->GetCycle() && out.finishedAt == -1) out.finishedAt = t;
    }
    // The log holds absolute game ticks. A cued script enters its next state one tick after the
    // cue, which is why the table's cues are one more than the finishing tick: "forward to end"
    // finishes at 3 and cues at 4.
    for (int32_t tick : entered) out.cues.push_back(tick - start);
    out.hidden = prop->IsHidden();
    // Removed so that the props of earlier rows do not pile up on the plane.
    main->DeleteView(prop, -1);
    return out;
  }

  // The scripts keep a pointer to this vector, so it has to outlive them.
  std::vector<int32_t> entered;
  NotingScript* script = nullptr;
};

using Changes = std::vector<std::pair<int32_t, int32_t>>;
using Ticks = std::vector<int32_t>;

// Ticks on which nothing changes are simply absent from a row's list. With three cels, "oscillate"
// reaches cel 2 at tick 2, holds it through 3 and steps back to 1 at 4, so each end cel lasts two
// ticks. "Forward with cue" wraps to cel 0 at ticks 3 and 6 and its caller advances at 4 and 7.
// "Forward count 2" stops after its second wrap at 6, yet stays installed and cues nobody.
TEST_F(CycleTest, EveryKindStepsAsItsRuleSays) {
  // Fades clamp at both ends: out by 50 runs 255, 205, 155, 105, 55, 5, 0, and in by 100 from 60
  // runs 160, 255. An amount of 200 acts as 200 - 256 = -56, so alpha 100 becomes 44 and then 0,
  // and the cycle stays installed. A flash takes two ticks, off and on, so three flashes finish at
  // 6. When it must end hidden, the last step changes nothing: two flashes show their last change
  // at 3 but finish at 4.
  const CycleCase cases[] = {
      {"forward", 3, 0, 255, 1, [](gexScript* s) { return new gexCycleForward(s); }, Watch::kCel, 6,
       Changes{{1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 0}}, -1, Ticks{}},
      {"forward every 4 ticks", 3, 0, 255, 4, [](gexScript* s) { return new gexCycleForward(s); },
       Watch::kCel, 16, Changes{{4, 1}, {8, 2}, {12, 0}, {16, 1}}, -1, Ticks{}},
      {"forward with cue", 3, 0, 255, 1, [](gexScript* s) { return new gexCycleForwardWithCue(s); },
       Watch::kCel, 7, Changes{{1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 0}, {7, 1}}, -1,
       Ticks{4, 7}},
      {"forward count 2", 3, 0, 255, 1, [](gexScript* s) { return new gexCycleForwardCount(2, s); },
       Watch::kCel, 9, Changes{{1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 0}}, -1, Ticks{}},
      {"reverse", 3, 0, 255, 1, [](gexScript* s) { return new gexCycleReverse(s); }, Watch::kCel, 6,
       Changes{{1, 2}, {2, 1}, {3, 0}, {4, 2}, {5, 1}, {6, 0}}, -1, Ticks{}},
      {"reverse with cue", 3, 0, 255, 1, [](gexScript* s) { return new gexCycleReverseWithCue(s); },
       Watch::kCel, 6, Changes{{1, 2}, {2, 1}, {3, 0}, {4, 2}, {5, 1}, {6, 0}}, -1, Ticks{2, 5}},
      {"to, which never steps", 4, 0, 255, 1, [](gexScript* s) { return new gexCycleTo(s); },
       Watch::kCel, 5, Changes{}, -1, Ticks{}},
      {"forward to end", 4, 0, 255, 1, [](gexScript* s) { return new gexCycleForwardToEnd(s); },
       Watch::kCel, 5, Changes{{1, 1}, {2, 2}, {3, 3}}, 3, Ticks{4}},
      {"forward to 2", 4, 0, 255, 1, [](gexScript* s) { return new gexCycleForwardTo(2, s); },
       Watch::kCel, 5, Changes{{1, 1}, {2, 2}}, 2, Ticks{3}},
      {"forward to -1", 4, 2, 255, 1, [](gexScript* s) { return new gexCycleForwardTo(-1, s); },
       Watch::kCel, 3, Changes{{1, 0}}, 1, Ticks{2}},
      {"forward to beyond the end", 4, 0, 255, 1,
       [](gexScript* s) { return new gexCycleForwardTo(9, s); }, Watch::kCel, 6,
       Changes{{1, 1}, {2, 2}, {3, 3}}, -1, Ticks{}},
      {"reverse to 1", 4, 3, 255, 1, [](gexScript* s) { return new gexCycleReverseTo(1, s); },
       Watch::kCel, 4, Changes{{1, 2}, {2, 1}}, 2, Ticks{3}},
      {"reverse to zero", 4, 3, 255, 1, [](gexScript* s) { return new gexCycleReverseToZero(s); },
       Watch::kCel, 5, Changes{{1, 2}, {2, 1}, {3, 0}}, 3, Ticks{4}},
      {"oscillate", 3, 0, 255, 1, [](gexScript*) { return new gexCycleOscillate(); }, Watch::kCel,
       7, Changes{{1, 1}, {2, 2}, {4, 1}, {5, 0}, {7, 1}}, -1, Ticks{}},
      {"oscillate once", 3, 0, 255, 1, [](gexScript*) { return new gexCycleOscillateOnce(); },
       Watch::kCel, 8, Changes{{1, 1}, {2, 2}, {4, 1}, {5, 0}}, 6, Ticks{}},
      {"toggle", 5, 0, 255, 1, [](gexScript*) { return new gexCycleToggle(1, 3); }, Watch::kCel, 4,
       Changes{{1, 1}, {2, 3}, {3, 1}, {4, 3}}, -1, Ticks{}},
      {"flash 3 times, shown at the end", 1, 0, 255, 1,
       [](gexScript* s) { return new gexCycleFlash(3, true, false, s); }, Watch::kShown, 8,
       Changes{{1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 1}}, 6, Ticks{7}},
      {"flash twice, hidden at the end", 1, 0, 255, 1,
       [](gexScript* s) { return new gexCycleFlash(2, false, false, s); }, Watch::kShown, 6,
       Changes{{1, 0}, {2, 1}, {3, 0}}, 4, Ticks{5}, true},
      {"flash by alpha", 1, 0, 255, 1,
       [](gexScript* s) { return new gexCycleFlash(2, true, false, s, 100); }, Watch::kAlpha, 5,
       Changes{{1, 100}, {2, 255}, {3, 100}, {4, 255}}, 4, Ticks{5}},
      {"flash for ever", 1, 0, 255, 1,
       [](gexScript* s) { return new gexCycleFlash(1, true, true, s); }, Watch::kShown, 4,
       Changes{{1, 0}, {2, 1}, {3, 0}, {4, 1}}, -1, Ticks{}},
      {"fade out by 50, hidden", 1, 0, 255, 1,
       [](gexScript* s) { return new gexCycleFade(s, 50, true, gexCycleFade::GEX_FADE_OUT); },
       Watch::kAlpha, 8, Changes{{1, 205}, {2, 155}, {3, 105}, {4, 55}, {5, 5}, {6, 0}}, 6,
       Ticks{7}, true},
      {"fade in from 255", 1, 0, 255, 1,
       [](gexScript* s) { return new gexCycleFade(s, 10, false, gexCycleFade::GEX_FADE_IN); },
       Watch::kAlpha, 3, Changes{}, 1, Ticks{2}},
      {"fade in by 100 from 60", 1, 0, 60, 1,
       [](gexScript* s) { return new gexCycleFade(s, 100, false, gexCycleFade::GEX_FADE_IN); },
       Watch::kAlpha, 4, Changes{{1, 160}, {2, 255}}, 2, Ticks{3}},
      {"an amount above 127 turns the fade", 1, 0, 100, 1,
       [](gexScript* s) { return new gexCycleFade(s, 200, false, gexCycleFade::GEX_FADE_IN); },
       Watch::kAlpha, 4, Changes{{1, 44}, {2, 0}}, -1, Ticks{}},
      {"timed track", 4, 0, 255, 4, [](gexScript* s) { return new gexCycleSync(kTrack, s); },
       Watch::kCel, 40, Changes{{10, 3}, {15, 1}}, 35, Ticks{36}},
      {"timed track, looping", 4, 0, 255, 4,
       [](gexScript* s) { return new gexCycleSyncLoop(kTrack, s); }, Watch::kCel, 48,
       Changes{{10, 3}, {15, 1}, {35, 0}, {45, 3}}, -1, Ticks{}},
      {"odd-sized track", 4, 0, 255, 4,
       [](gexScript* s) { return new gexCycleSync(kTrack + 1, s); }, Watch::kCel, 40,
       Changes{{10, 3}, {15, 1}}, 35, Ticks{36}},
      {"empty track", 4, 2, 255, 4, [](gexScript* s) { return new gexCycleSync(kTrack + 2, s); },
       Watch::kCel, 20, Changes{}, -1, Ticks{}},
      {"missing track", 4, 2, 255, 4, [](gexScript* s) { return new gexCycleSync(kTrack + 3, s); },
       Watch::kCel, 20, Changes{}, -1, Ticks{}},
      {"one-byte track", 4, 2, 255, 4, [](gexScript* s) { return new gexCycleSync(kTrack + 4, s); },
       Watch::kCel, 20, Changes{}, -1, Ticks{}},
  };
  // Pairs of cel and duration: cel 0 for 10 ticks, cel 3 for 5, cel 1 for 20. The changes
  // therefore fall at 10 and 15 and the end at 35, and the cycle speed of 4 plays no part. The
  // looping kind returns to cel 0 at 35 and shows cel 3 again at 45.
  AddTrack({0, 10, 3, 5, 1, 20});
  // The seventh byte has no partner and is ignored, so the result equals that of the even track.
  AddTrack({0, 10, 3, 5, 1, 20, 7}, kTrack + 1);
  // Without one whole pair, as here, in the one-byte track and in the missing one, the prop keeps
  // its start cel of 2 and the cycle neither finishes nor cues.
  AddTrack({}, kTrack + 2);
  AddTrack({9}, kTrack + 4);
  for (const CycleCase& c : cases) {
    // All rows share this loop, so the name tells which one failed.
    SCOPED_TRACE(c.name);
    Outcome out = Run(c);
    EXPECT_EQ(out.changes, c.changes);
    EXPECT_EQ(out.finishedAt, c.finishedAt);
    EXPECT_EQ(out.cues, c.cues);
    EXPECT_EQ(out.hidden, c.hiddenAtEnd);
  }
}

TEST_F(CycleTest, ARandomCycleStaysWithinTheLoop) {
  // A fixed seed gives the same sequence on each run, so the check that all four cels turn up
  // cannot fail by chance from one run to the next.
  Random generator(7);
  app.poRandom = &generator;
  gexProp* prop = AddProp(4, 0);
  prop->SetCycleSpeed(1);
  prop->SetCycle(new gexCycleRandom());
  std::vector<bool> shown(4, false);
  for (int i = 0; i < 200; i++) {
    Frame(1);
    // An assertion that stops the test, because the cel is about to be used as an index into a
    // vector of four.
    ASSERT_GE(prop->GetCel(), 0);
    ASSERT_LE(prop->GetCel(), 3);
    shown[size_t(prop->GetCel())] = true;
  }
  EXPECT_EQ(shown, std::vector<bool>(4, true));
  EXPECT_NE(prop->GetCycle(), nullptr);
  // The generator is a local, so the application must not keep pointing at it.
  app.poRandom = nullptr;
}

TEST_F(CycleTest, ReplacingACycleOrDeletingItsCallerCuesNobody) {
  gexProp* prop = AddProp(4, 0);
  prop->SetCycleSpeed(1);
  entered.clear();
  prop->SetCycle(new gexCycleForwardToEnd(script));
  Frame(1);
  prop->SetCycle(new gexCycleForward());
  // Left alone, the first cycle would have finished at tick 3 and cued at 4, so five more frames
  // are enough to expose a stray cue.
  for (int i = 0; i < 5; i++) Frame(1);
  EXPECT_TRUE(entered.empty());

  // The caller goes first; the cycle finishes later without touching it.
  auto* caller = new NotingScript(&entered);
  // Attached to nothing, so the test itself owns this script and may delete it.
  caller->Init(nullptr);
  // The forward cycle above has moved the cel; starting again from 0 makes the new cycle end after
  // three steps, within the five frames.
  prop->SetCel(0);
  prop->SetCycle(new gexCycleForwardToEnd(caller));
  delete caller;
  for (int i = 0; i < 5; i++) Frame(1);
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_EQ(prop->GetCel(), 3);
}

TEST_F(CycleTest, AFinishingCycleMayTakeItsPropAlong) {
  // The caller's next state deletes the prop whose cycle cued it; the cycle itself is gone by then.
  class Remover : public gexScript {
   public:
    void ChangeState() override {
      // State 0 is entered before there is a prop, so the deletion waits for state 1, which only a
      // cue brings about.
      if (state == 1 && prop) main->DeleteView(prop, -1);
      SetNextState(1);
    }
    // A class local to the test body cannot use the fixture's members, so it gets its own
    // pointers.
    gexPlane* main = nullptr;
    gexProp* prop = nullptr;
  };
  auto* remover = new Remover();
  remover->main = main;
  GEXroom->SetScript(remover);
  // Passes state 0 first, so that the cue of the cycle set below leads to state 1.
  Frame(1);
  remover->prop = AddProp(3, 0);
  remover->prop->SetCycleSpeed(1);
  remover->prop->SetCycle(new gexCycleForwardToEnd(remover));
  // Three cels end at tick 2 and the caller acts at 3, so five frames also run the plane after the
  // prop has gone.
  for (int i = 0; i < 5; i++) Frame(1);
  EXPECT_EQ(main->GetProps().Size(), 0);
}

}  // namespace
}  // namespace looptest
