// The motions: where the actor stands tick by tick, when it arrives and whom it cues.
#include "gexlib/gexmotion.h"

#include <functional>
#include <tuple>
#include <vector>

#include "gexlib/gexview.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/loop_fixture.h"

namespace looptest {
namespace {

constexpr int32_t kPicture = 9991201;

// Makes cues visible: each ChangeState call stores the game tick it came at, so both the number of
// cues and their timing can be checked.
class NotingScript : public gexScript {
 public:
  explicit NotingScript(std::vector<int32_t>* sink) : log(sink) {}
  void ChangeState() override { log->push_back(GEXshell->GetGameTick()); }
  std::vector<int32_t>* log;
};

using Steps = std::vector<std::tuple<int32_t, int32_t, int32_t>>;  // (tick, x, y) at each move

// One run of a motion: how the actor is set up, which motion it gets and what should be seen on
// the way and at the end. Ticks are counted from the moment the motion is set.
struct MotionCase {
  const char* name;
  int32_t startX, startY;
  int32_t stepSize, moveSpeed;
  // A factory and not a finished motion, because the caller script and the actor exist only when
  // the case runs.
  std::function<gexMotion*(gexScript* caller)> make;
  // Must reach at least one tick past arrivedAt, since the cue comes a tick after the arrival;
  // further ticks would reveal a second cue.
  int32_t ticks;
  Steps steps;         // empty: not checked
  int32_t arrivedAt;   // -1: still moving at the end
  int32_t endX, endY;  // where it stands at the end
  bool hiddenAtEnd = false;
};

class MotionTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    std::vector<uint8_t> bytes =
        enginetest::BuildPicture({{enginetest::SolidImage(4, 4, 9, 9, 9)}});
    // The picture has to be registered before AddActor asks for it by number.
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, kPicture, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
    EnterRoom();
    script = new NotingScript(&entered);
    GEXroom->SetScript(script);
    Frame(1);
  }

  gexActor* AddActor(int32_t x, int32_t y) {
    return main->AddActor(nullptr, -1, kPicture, x, y, 1);
  }

  std::vector<int32_t> entered;
  NotingScript* script = nullptr;
};

TEST_F(MotionTest, EveryKindMovesAndArrivesAsItsRuleSays) {
  auto orbital = [](gexScript* s) {
    auto* motion = new gexMotionOrbital(s, 200, 200);
    // The cases that use this start at (300, 200), 100 pixels to the right of the target.
    motion->SetSpiral(100, 1.5f, 20, 1);
    return motion;
  };
  // The longer axis takes the full step and the other is scaled to it: for (50, 100) with step 25
  // there are 4 steps, x gains 12.5 each time and shows as 12, 25, 37, 50. The move speed is the
  // number of ticks between steps, so 100 pixels at speed 4 arrive at tick 16.
  const MotionCase cases[] = {
      {"25 pixels every 4 ticks", 0, 0, 25, 4,
       [](gexScript* s) { return new gexMotionTo(s, 100, 0); }, 20,
       Steps{{4, 25, 0}, {8, 50, 0}, {12, 75, 0}, {16, 100, 0}}, 16, 100, 0},
      {"a short move is one step", 0, 0, 25, 4,
       [](gexScript* s) { return new gexMotionTo(s, 10, 0); }, 6, Steps{{4, 10, 0}}, 4, 10, 0},
      {"move speed 0 jumps at the next step", 0, 0, 25, 0,
       [](gexScript* s) { return new gexMotionTo(s, 300, 200); }, 3, Steps{{1, 300, 200}}, 1, 300,
       200},
      {"diagonal", 0, 0, 25, 1, [](gexScript* s) { return new gexMotionTo(s, 50, 100); }, 6,
       Steps{{1, 12, 25}, {2, 25, 50}, {3, 37, 75}, {4, 50, 100}}, 4, 50, 100},
      {"backwards truncates toward zero", 10, 10, 4, 1,
       [](gexScript* s) { return new gexMotionTo(s, 0, 0); }, 6, Steps{{1, 6, 6}, {2, 0, 0}}, 2, 0,
       0},  // at (3, 3) it is within 4
      {"a stored step size of 0 counts as 25", 0, 0, 0, 1,
       [](gexScript* s) { return new gexMotionTo(s, 100, 0); }, 8,
       Steps{{1, 25, 0}, {2, 50, 0}, {3, 75, 0}, {4, 100, 0}}, 4, 100, 0},
      {"a negative step size counts by its size", 0, 0, -10, 1,
       [](gexScript* s) { return new gexMotionTo(s, 30, 0); }, 6,
       Steps{{1, 10, 0}, {2, 20, 0}, {3, 30, 0}}, 3, 30, 0},
      {"hidden on arrival", 0, 0, 25, 1,
       [](gexScript* s) { return new gexMotionTo(s, 20, 20, true); }, 3, Steps{{1, 20, 20}}, 1, 20,
       20, true},
      {"timed: 300 pixels in 60 ticks", 0, 0, 25, 4,
       [](gexScript* s) { return new gexMotionToTimed(s, 300, 0, 60); }, 70, Steps{}, 59, 300, 0},
      {"timed with -1 is a plain move", 0, 0, 25, 1,
       [](gexScript* s) { return new gexMotionToTimed(s, 50, 0, -1); }, 4,
       Steps{{1, 25, 0}, {2, 50, 0}}, 2, 50, 0},
      {"timed in 0 ticks arrives at once", 0, 0, 25, 4,
       [](gexScript* s) { return new gexMotionToTimed(s, 40, 0, 0); }, 3, Steps{{1, 40, 0}}, 1, 40,
       0},
      {"orbital lands on its target", 300, 200, 25, 1, orbital, 30, Steps{}, 20, 200, 200},
      {"orbital with move speed 0 ends at once", 300, 200, 25, 0, orbital, 3, Steps{{1, 200, 200}},
       1, 200, 200},
  };
  for (const MotionCase& c : cases) {
    SCOPED_TRACE(c.name);
    gexActor* actor = AddActor(c.startX, c.startY);
    // Both values are set before the motion, since a timed motion replaces them when it is
    // attached.
    actor->SetStepSize(c.stepSize);
    actor->SetMoveSpeed(c.moveSpeed);
    // Forgets the cues of earlier cases and the ticks noted before, so just this motion counts.
    entered.clear();
    int32_t start = shell->GetGameTick();
    actor->SetMotion(c.make(script));
    Steps steps;
    int32_t arrivedAt = -1;
    int32_t lastX = actor->GetOriginX(), lastY = actor->GetOriginY();
    for (int32_t t = 1; t <= c.ticks; t++) {
      Frame(1);
      // Ticks without a change of place are left out, so a move speed of 4 gives entries at 4, 8
      // and so on.
      if (actor->GetOriginX() != lastX || actor->GetOriginY() != lastY) {
        steps.emplace_back(t, actor->GetOriginX(), actor->GetOriginY());
      }
      lastX = actor->GetOriginX();
      lastY = actor->GetOriginY();
      // The actor drops its motion on arrival, so the first tick without one is the arrival.
      if (!actor->GetMotion() && arrivedAt == -1) arrivedAt = t;
    }
    if (!c.steps.empty()) {
      EXPECT_EQ(steps, c.steps);
    }
    EXPECT_EQ(arrivedAt, c.arrivedAt);
    EXPECT_EQ(actor->GetOriginX(), c.endX);
    EXPECT_EQ(actor->GetOriginY(), c.endY);
    EXPECT_EQ(actor->IsHidden(), c.hiddenAtEnd);
    // One cue, at the cycle after the arrival.
    std::vector<int32_t> cues;
    for (int32_t tick : entered) cues.push_back(tick - start);
    if (c.arrivedAt == -1) {
      EXPECT_TRUE(cues.empty());
    } else {
      // Comparing the whole list checks the tick and also that there was exactly one cue: an
      // arrival at 16 must give just 17.
      EXPECT_EQ(cues, std::vector<int32_t>{c.arrivedAt + 1});
    }
    main->DeleteView(actor, -1);
  }
}

TEST_F(MotionTest, ATimedMotionLeavesTheActorsStepSizeAndSpeedChanged) {
  gexActor* actor = AddActor(0, 0);
  actor->SetMotion(new gexMotionToTimed(nullptr, 300, 0, 60));
  // The new values are there before any frame has run. Covering 300 pixels in 60 ticks takes 5 per
  // tick, and the stored step size is one more.
  EXPECT_EQ(actor->GetStepSize(), 6);
  EXPECT_EQ(actor->GetMoveSpeed(), 1);
  // After 58 ticks at 5 pixels the actor stands at 290. The next tick would bring it to 295, which
  // is less than one step size of 6 from the target, so it lands on 300 at tick 59.
  for (int i = 0; i < 58; i++) Frame(1);
  EXPECT_EQ(actor->GetOriginX(), 290);
  Frame(1);
  EXPECT_EQ(actor->GetOriginX(), 300);
  EXPECT_EQ(actor->GetMotion(), nullptr);
  EXPECT_EQ(actor->GetStepSize(), 6);
  EXPECT_EQ(actor->GetMoveSpeed(), 1);
}

TEST_F(MotionTest, ReplacingAMotionOrDeletingItsCallerCuesNobody) {
  gexActor* actor = AddActor(0, 0);
  actor->SetMoveSpeed(1);
  entered.clear();
  actor->SetMotion(new gexMotionTo(script, 100, 0));
  Frame(1);
  // The replacement has no caller, so any tick found in entered would have to come from the motion
  // that was cut short.
  actor->SetMotion(new gexMotionTo(nullptr, 0, 0));
  for (int i = 0; i < 6; i++) Frame(1);
  EXPECT_EQ(actor->GetMotion(), nullptr);
  EXPECT_TRUE(entered.empty());

  auto* caller = new NotingScript(&entered);
  actor->SetMotion(new gexMotionTo(caller, 50, 0));
  // The script is deleted while the motion still refers to it as its caller. The actor must finish
  // the move to 50 all the same, with nobody left to cue.
  delete caller;
  for (int i = 0; i < 4; i++) Frame(1);
  EXPECT_EQ(actor->GetMotion(), nullptr);
  EXPECT_EQ(actor->GetOriginX(), 50);
}

}  // namespace
}  // namespace looptest
