/*
 * Drives scripts by hand and compares the states they enter, with the game tick of each entry, to
 * an expected journal. RunCycles raises the shell's tick before each Doit, so from the starting
 * tick of 100 the first cycle runs at 101. Doit calls ChangeState once a wait is due, and the step
 * run there may schedule the next state. A parent passes its cycles on to a sub-script set with
 * SetScript, while a caller keeps running and is cued when its child is deleted.
 */
#include "gexlib/gexscript.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "gexlib/gexshell.h"

namespace {

// A script that records every state it enters with the game tick, then runs the step given for
// that state.
class RecordingScript : public gexScript {
 public:
  using Step = std::function<void(RecordingScript*)>;
  struct Entry {
    int32_t state;
    int32_t tick;
    bool operator==(const Entry&) const = default;
  };

  RecordingScript(std::vector<Entry>* journal, Step step, gexScript* caller = nullptr)
      : gexScript(caller), log(journal), onState(std::move(step)) {}
  ~RecordingScript() override {
    // The flag is written from the destructor, so it has to outlive the script; the tests declare
    // it ahead of the parent that may own the script.
    if (deleted) *deleted = true;
  }

  void ChangeState() override {
    log->push_back({state, GEXshell->GetGameTick()});
    if (onState) onState(this);
  }

  // Used by ChangeState without a check: a script built with a null journal must not enter a
  // state.
  std::vector<Entry>* log;
  Step onState;
  bool* deleted = nullptr;
};

using Entry = RecordingScript::Entry;

class ScriptTest : public testing::Test {
 protected:
  void SetUp() override { shell.gameTick = 100; }

  // One game cycle for the script, as its owner runs it.
  void RunCycles(gexScript* script, int n) {
    for (int i = 0; i < n; i++) {
      shell.gameTick++;
      script->Doit();
    }
  }

  gexShell shell{800, 600};
  std::vector<Entry> journal;
};

TEST_F(ScriptTest, InitEntersStateZeroAtTheNextCycle) {
  RecordingScript script(&journal, nullptr);
  script.Init(&shell);
  EXPECT_EQ(script.GetClient(), &shell);
  EXPECT_TRUE(journal.empty());
  // Three cycles and one entry: with no further wait scheduled, a script stays in its state.
  RunCycles(&script, 3);
  EXPECT_EQ(journal, (std::vector<Entry>{{0, 101}}));
  EXPECT_EQ(script.GetState(), 0);
}

TEST_F(ScriptTest, WaitsCountTicksAndSeconds) {
  struct Case {
    const char* name;
    // Due times count from the tick of scheduling: 101 + 120 = 221, and 2 seconds give the same at
    // 60 ticks each. A wait of 0 is due at once but is noticed only by the next Doit, at 102.
    std::function<void(gexScript*)> schedule;
    std::vector<Entry> expected;
  };
  // State 0 is entered at tick 101 and schedules state 3.
  const Case cases[] = {
      {"ticks", [](gexScript* s) { s->SetNextStateAndWait(3, 120); }, {{0, 101}, {3, 221}}},
      {"seconds", [](gexScript* s) { s->SetNextStateAndWaitSeconds(3, 2); }, {{0, 101}, {3, 221}}},
      {"zero ticks", [](gexScript* s) { s->SetNextStateAndWait(3, 0); }, {{0, 101}, {3, 102}}},
      {"negative ticks only record",
       [](gexScript* s) { s->SetNextStateAndWait(3, -1); },
       {{0, 101}}},
      {"cancelled wait",
       [](gexScript* s) {
         s->SetNextStateAndWait(3, 5);
         s->CancelWait();
       },
       {{0, 101}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    shell.gameTick = 100;
    RecordingScript script(&journal, [&](RecordingScript* s) {
      // Only state 0 schedules; otherwise state 3 would schedule itself over and over.
      if (s->GetState() == 0) c.schedule(s);
    });
    script.Init(&shell);
    RunCycles(&script, 300);
    EXPECT_EQ(journal, c.expected);
  }
}

TEST_F(ScriptTest, RecordedStateWaitsForACue) {
  RecordingScript script(&journal, [](RecordingScript* s) {
    // A wait of -1 stores the next state without starting a timer, so the ten cycles up to tick
    // 110 pass without an entry.
    if (s->GetState() == 0) s->SetNextStateAndWait(3, -1);
  });
  script.Init(&shell);
  RunCycles(&script, 10);
  EXPECT_EQ(script.GetNextState(), 3);
  script.Wait(0);  // what a finished sound, cycle or child does
  RunCycles(&script, 1);
  EXPECT_EQ(journal, (std::vector<Entry>{{0, 101}, {3, 111}}));
}

TEST_F(ScriptTest, AWaitThatLiesInThePastAdvancesAtTheNextCycle) {
  RecordingScript script(&journal, nullptr);
  script.SetNextStateAndWait(4, 5);
  // The wait was due at 105 and the next cycle runs at 151, so a timer compared for equality would
  // never fire.
  shell.gameTick += 50;  // a stall: the game tick jumped past the timer
  RunCycles(&script, 1);
  EXPECT_EQ(journal, (std::vector<Entry>{{4, 151}}));
}

TEST_F(ScriptTest, AWaitEndingAtGameTickZeroStillEnds) {
  shell.gameTick = 0;
  RecordingScript script(&journal, nullptr);
  script.SetNextStateAndWait(2, 0);
  // Called directly, as RunCycles would first move the tick to 1. A due time of 0 must count as a
  // real wait, not as a sign that there is none.
  script.Doit();
  EXPECT_EQ(journal, (std::vector<Entry>{{2, 0}}));
}

TEST_F(ScriptTest, CueJumpsAtOnce) {
  RecordingScript script(&journal, nullptr);
  script.Init(&shell);
  script.Cue(7);
  // No Doit has run, so the entry at tick 100 comes from Cue itself.
  EXPECT_EQ(journal, (std::vector<Entry>{{7, 100}}));
}

TEST_F(ScriptTest, NothingAdvancesWhileQuitting) {
  RecordingScript script(&journal,
                         [](RecordingScript* s) { s->SetNextStateAndWait(s->GetState() + 1, 1); });
  script.Init(&shell);
  RunCycles(&script, 2);
  shell.quit = 1;
  // State 2 is due at 103, yet ten more cycles do not enter it.
  RunCycles(&script, 10);
  EXPECT_EQ(journal, (std::vector<Entry>{{0, 101}, {1, 102}}));
}

TEST_F(ScriptTest, SubScriptRunsInPlaceOfItsParent) {
  std::vector<Entry> childJournal;
  RecordingScript parent(&journal, nullptr);
  parent.Init(&shell);
  // Due at 102, while the child takes the cycles from 101 to 110. The overdue wait is kept and
  // ends at 111, the first cycle after the child is removed.
  parent.SetNextStateAndWait(5, 2);  // its own timer is ignored while the child runs
  auto* child = new RecordingScript(&childJournal, [](RecordingScript* s) {
    if (s->GetState() == 0) s->SetNextStateAndWait(1, 4);
  });
  parent.SetScript(child);
  EXPECT_EQ(child->GetClient(), &parent);
  RunCycles(&parent, 10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(childJournal, (std::vector<Entry>{{0, 101}, {1, 105}}));

  parent.SetScript(nullptr);  // the parent's own timer counts again
  RunCycles(&parent, 1);
  EXPECT_EQ(journal, (std::vector<Entry>{{5, 111}}));
}

TEST_F(ScriptTest, ADeletedChildCuesItsCaller) {
  RecordingScript parent(&journal, [](RecordingScript* s) {
    if (s->GetState() == 0) s->SetNextState(1);  // the child's end will cue it
  });
  parent.Init(&shell);
  RunCycles(&parent, 1);
  auto* child = new RecordingScript(nullptr, nullptr, &parent);
  EXPECT_EQ(parent.GetCallee(), child);
  EXPECT_EQ(child->GetCaller(), &parent);
  // State 1 was recorded without a timer, so ticks 102 to 106 change nothing. Deleting the child
  // supplies the cue, and the parent moves on at 107.
  RunCycles(&parent, 5);
  delete child;
  EXPECT_EQ(parent.GetCallee(), nullptr);
  RunCycles(&parent, 1);
  EXPECT_EQ(journal, (std::vector<Entry>{{0, 101}, {1, 107}}));
}

TEST_F(ScriptTest, ACallerDeletedFirstIsForgottenByItsChild) {
  auto* parent = new RecordingScript(&journal, nullptr);
  RecordingScript child(nullptr, nullptr, parent);
  // The child is destroyed later, at the end of the test, and would cue a dead parent if it kept
  // the pointer.
  delete parent;
  EXPECT_EQ(child.GetCaller(), nullptr);
}

TEST_F(ScriptTest, SubScriptRemovedFromInsideItsOwnStep) {
  std::vector<Entry> childJournal;
  bool childDeleted = false;
  RecordingScript parent(&journal, [](RecordingScript* s) {
    if (s->GetState() == 0) s->SetNextState(1);
  });
  parent.Init(&shell);
  RunCycles(&parent, 1);
  // The child ends itself from its own state 2; it was made with the parent as caller.
  auto* child = new RecordingScript(
      &childJournal,
      [](RecordingScript* s) {
        if (s->GetState() == 0) s->SetNextStateAndWait(2, 3);
        // The client is the parent, so the child is removed while its own step is still on the
        // call stack. The deletion has to leave the running Doit intact and still cue the parent
        // as caller.
        if (s->GetState() == 2) static_cast<gexScript*>(s->GetClient())->SetScript(nullptr);
      },
      &parent);
  child->deleted = &childDeleted;
  parent.SetScript(child);
  // Ticks 102 to 105: state 0 at 102, then 102 + 3 = 105 for state 2, where the child removes
  // itself. The parent follows at 106.
  RunCycles(&parent, 4);
  EXPECT_TRUE(childDeleted);
  EXPECT_EQ(parent.GetScript(), nullptr);
  RunCycles(&parent, 1);
  EXPECT_EQ(childJournal, (std::vector<Entry>{{0, 102}, {2, 105}}));
  EXPECT_EQ(journal, (std::vector<Entry>{{0, 101}, {1, 106}}));
}

TEST_F(ScriptTest, ReplacingASubScriptDeletesTheOldOne) {
  bool firstDeleted = false;
  RecordingScript parent(&journal, nullptr);
  auto* first = new RecordingScript(nullptr, nullptr);
  first->deleted = &firstDeleted;
  parent.SetScript(first);
  auto* second = new RecordingScript(nullptr, nullptr);
  parent.SetScript(second);  // reported, and replaced anyway
  EXPECT_TRUE(firstDeleted);
  EXPECT_EQ(parent.GetScript(), second);
}

}  // namespace
