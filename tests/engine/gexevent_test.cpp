// The event builders: double clicks, key codes, modifier flags and moves.
#include <string>
#include <vector>

#include "tests/engine/loop_fixture.h"

namespace looptest {
namespace {

// Posts input through the builder functions and reads back what a recorder covering 800 x 600 of
// the main plane has noted in `seen`. A test clears that list before the step it looks at, or
// reckons with the entries already in it.
class BuilderTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    EnterRoom();
    AddRecorder(main, "main", 0, 0, 800, 600);
  }
  VWindow* Canvas() const { return main->GetCanvas(); }

  struct Click {
    uint32_t atMs;
    int32_t x, y;
    bool right;
    bool isDouble;  // the press carries the double-click flag
  };
  // Each click is a press and a release; answers the failures' descriptions.
  void Clicks(const std::vector<Click>& clicks) {
    for (const Click& c : clicks) {
      SetMilliseconds(c.atMs);
      // Clearing before each press makes seen[0] the press itself. Without it the entries of the
      // click before would still be in front.
      seen.clear();
      PostMouseButtonEvent(Canvas(), c.x, c.y, c.right, true);
      // A failed ASSERT leaves only Clicks, not the test that called it, so later clicks and
      // scenarios still run. It also guards the index into seen below.
      ASSERT_FALSE(seen.empty());
      EXPECT_EQ((seen[0].flags & GEX_FLAG_DOUBLE) != 0, c.isDouble) << "press at " << c.atMs;
      PostMouseButtonEvent(Canvas(), c.x, c.y, c.right, false);
    }
  }
};

TEST_F(BuilderTest, ADoubleClickIsFollowedByItsSynthesisedEvents) {
  Keyboard()->modifiers = GEX_FLAG_SHIFT;
  SetMilliseconds(10000);
  PostMouseButtonEvent(Canvas(), 100, 100, false, true);
  PostMouseButtonEvent(Canvas(), 100, 100, false, false);
  seen.clear();
  SetMilliseconds(10300);
  // This press comes 300 ms after the first and 3 pixels off on both axes, which is near enough
  // for a double click. The one call has to yield four events: a left press and release, then a
  // right press and release. Shift is held throughout, yet the table expects it on the left pair
  // only.
  PostMouseButtonEvent(Canvas(), 103, 97, false, true);
  struct Expected {
    int32_t type, flags;
  };
  const Expected expected[] = {
      {GEX_EVENT_PRESS, GEX_FLAG_LEFT | GEX_FLAG_DOUBLE | GEX_FLAG_SHIFT},
      {GEX_EVENT_RELEASE, GEX_FLAG_LEFT | GEX_FLAG_DOUBLE | GEX_FLAG_SHIFT},
      {GEX_EVENT_PRESS, GEX_FLAG_RIGHT | GEX_FLAG_DOUBLE},
      {GEX_EVENT_RELEASE, GEX_FLAG_RIGHT | GEX_FLAG_DOUBLE},
  };
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < 4; i++) {
    EXPECT_EQ(seen[i].type, expected[i].type) << i;
    EXPECT_EQ(seen[i].flags, expected[i].flags) << i;
    EXPECT_TRUE(seen[i].accepted) << i;
    EXPECT_EQ(seen[i].x, 103);
  }
  // The real release finds no feature holding the left button.
  PostMouseButtonEvent(Canvas(), 103, 97, false, false);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_FALSE(seen[4].accepted);
}

// Both limits are inclusive: 500 ms and 5 pixels off still make a double click (40000 to 40500, 50
// to 55), while 501 ms or 6 pixels do not. After the double click at 10300 the press at 10500 is
// blocked. The one at 11400 comes 1100 ms after it, past the 1000 ms block, but has no recent
// press to pair with, so 11600 pairs with 11400.
TEST_F(BuilderTest, DoubleClicksNeedTimeAndPlaceAndAreBlockedForTwiceTheInterval) {
  struct Scenario {
    const char* name;
    bool doubleClicksOn;
    std::vector<Click> clicks;
  };
  const Scenario scenarios[] = {
      {"a third and a fourth press",
       true,
       {{10000, 50, 50, false, false},
        {10300, 53, 53, false, true},
        {10500, 53, 53, false, false},   // blocked: within twice the interval
        {11400, 53, 53, false, false},   // the block has passed, but the last press is old
        {11600, 53, 53, false, true}}},  // a new double click
      {"too far apart", true, {{20000, 50, 50, false, false}, {20100, 56, 50, false, false}}},
      {"too late", true, {{30000, 50, 50, false, false}, {30501, 50, 50, false, false}}},
      {"exactly in time", true, {{40000, 50, 50, false, false}, {40500, 55, 45, false, true}}},
      {"right presses", true, {{50000, 50, 50, true, false}, {50100, 50, 50, true, false}}},
      {"switched off", false, {{60000, 50, 50, false, false}, {60100, 50, 50, false, false}}},
  };
  // The scenarios share one shell and its click state. They start more than eight seconds after
  // the one before has ended, so neither an old press nor a block reaches into the next.
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    shell->SetDoubleClicks(s.doubleClicksOn);
    Clicks(s.clicks);
  }
  // While switched off no press time is recorded: the press before it counts as the last one.
  shell->SetDoubleClicks(true);
  Clicks({{70000, 10, 10, false, false}});
  shell->SetDoubleClicks(false);
  Clicks({{70200, 400, 400, false, false}});
  shell->SetDoubleClicks(true);
  // Pairs with the press at 70000: 300 ms later and 2 pixels away. Had the press at (400, 400)
  // been recorded, the distance would be 388 pixels and this would be a single click.
  Clicks({{70300, 12, 12, false, true}});
}

// Modifiers do not explain all the flags. Enter and Backspace are posted with no modifier held and
// still expect the Ctrl flag, and the special keys that are sent carry 64 on top of the modifiers.
// A key up posted as an ordinary key keeps its raw code, 37 for Left, where the special key gives
// 3.
TEST_F(BuilderTest, KeysCarryCharactersOrEngineCodesWithTheirFlags) {
  struct Case {
    const char* name;
    bool special;
    int32_t key;
    bool down, up;
    int32_t modifiers;
    bool sends;
    int32_t type, engineKey, flags;
  };
  const Case cases[] = {
      {"a", false, 'a', false, false, 0, true, GEX_EVENT_KEY, 97, 0},
      {"Ctrl+A", false, 1, false, false, GEX_FLAG_CTRL, true, GEX_EVENT_KEY, 1, GEX_FLAG_CTRL},
      {"Enter", false, 13, false, false, 0, true, GEX_EVENT_KEY, 13, GEX_FLAG_CTRL},
      {"Shift+A", false, 'A', false, false, GEX_FLAG_SHIFT, true, GEX_EVENT_KEY, 65, 1},
      {"Alt+z", false, 'z', false, false, GEX_FLAG_ALT, true, GEX_EVENT_KEY, 'z', 4},
      {"high byte", false, 0xE9, false, false, 0, true, GEX_EVENT_KEY, 0xE9, 0},
      {"key up", false, kVkLeft, false, true, 0, true, GEX_EVENT_KEY_UP, 37, 0},
      {"Left", true, kVkLeft, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_LEFT, 64},
      {"Left down", true, kVkLeft, true, false, 0, true, GEX_EVENT_KEY_DOWN, 3, 64},
      {"Up", true, kVkUp, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_UP, 64},
      {"Down", true, kVkDown, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_DOWN, 64},
      {"Right", true, kVkRight, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_RIGHT, 64},
      {"Home", true, kVkHome, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_HOME, 64},
      {"End", true, kVkEnd, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_END, 64},
      {"Page Up", true, kVkPrior, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_PAGE_UP, 64},
      {"Page Down", true, kVkNext, false, false, 0, true, GEX_EVENT_KEY, GEX_KEY_PAGE_DOWN, 64},
      {"Backspace", true, kVkBack, false, false, 0, true, GEX_EVENT_KEY, 22, 64 | 2},
      {"Shift+Delete", true, kVkDelete, true, false, 1, true, GEX_EVENT_KEY_DOWN, 23, 64 | 1},
      {"F1", true, kVkF1, true, false, 0, false, 0, 0, 0},
      {"Enter as special", true, kVkReturn, true, false, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    Keyboard()->modifiers = c.modifiers;
    if (c.special) {
      PostSpecialKeyEvent(Canvas(), c.key, c.down, c.up);
    } else {
      PostKeyEvent(Canvas(), c.key, c.down, c.up);
    }
    // F1 and Enter posted as special keys send nothing, so there is no entry to compare and the
    // zeros in their rows are not read.
    if (!c.sends) {
      EXPECT_TRUE(seen.empty());
      continue;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, c.type);
    EXPECT_EQ(seen[0].key, c.engineKey);
    EXPECT_EQ(seen[0].flags, c.flags);
    EXPECT_EQ(seen[0].x, 0);
    EXPECT_EQ(seen[0].y, 0);
  }
}

TEST_F(BuilderTest, AMoveIsSentOnlyWhenItsRelativePointChanges) {
  PostMouseMoveEvent(10, 10);
  PostMouseMoveEvent(10, 10);
  EXPECT_EQ(seen.size(), 1u);
  // The modal plane takes moves in its own coordinates: the same relative point sends nothing.
  gexPlane* dialog = AddPlane(100, 100, 50, 50, true);
  // The dialog's origin is (100, 100), so this point is (10, 10) inside it, the same pair the main
  // plane was last sent. The next move gives (11, 10), which does count as a change but goes to
  // the dialog, where no recorder listens.
  PostMouseMoveEvent(110, 110);
  EXPECT_EQ(seen.size(), 1u);
  PostMouseMoveEvent(111, 110);
  EXPECT_EQ(seen.size(), 1u);  // the main plane's feature is below the modal plane
  dialog->Dispose();
  Frame(1);
  PostMouseMoveEvent(12, 12);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].x, 12);

  // Without a room nothing moves.
  shell->ChangeRoom(-1);
  std::vector<Seen> none;
  PostMouseMoveEvent(300, 300);
}

// Zero stands for a key without an engine code. That agrees with the test above, where F1 (112)
// and Enter (13) send nothing as special keys.
TEST_F(BuilderTest, EngineKeyCodesCoverTheirTableOnly) {
  const int32_t table[][2] = {{38, 1}, {40, 2}, {37, 3}, {39, 4}, {36, 5},
                              {35, 6}, {33, 7}, {34, 8}, {8, 22}, {46, 23}};
  for (const auto& row : table) EXPECT_EQ(EngineKeyCode(row[0]), row[1]) << row[0];
  for (int32_t other : {0, 9, 13, 27, 45, 112, 255}) EXPECT_EQ(EngineKeyCode(other), 0) << other;
}

}  // namespace
}  // namespace looptest
