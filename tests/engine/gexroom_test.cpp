// How the room hands events to its planes: the modal plane, the capture plane, menus and moves.
#include <string>
#include <vector>

#include "gexlib/gexview.h"
#include "tests/engine/loop_fixture.h"

namespace looptest {
namespace {

// Each test starts in an entered room whose main plane is covered by the recorder "main", so an
// event that falls through to the main plane leaves an entry in `seen`.
class RoutingTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    EnterRoom();
    AddRecorder(main, "main", 0, 0, 800, 600);
  }
  VWindow* Canvas() const { return main->GetCanvas(); }
  void Press(int32_t x, int32_t y) {
    PostMouseButtonEvent(Canvas(), x, y, false, true);
    PostMouseButtonEvent(Canvas(), x, y, false, false);
  }
  // Keeps the order of arrival, so one comparison with a list checks who got the event, how often
  // and in which order.
  std::vector<std::string> Who(int32_t type) const {
    std::vector<std::string> names;
    for (const Seen& s : seen) {
      if (s.type == type) names.push_back(s.who);
    }
    return names;
  }
};

TEST_F(RoutingTest, AModalPlaneTakesEveryEventWithItsOwnCoordinates) {
  gexPlane* dialog = AddPlane(300, 200, 100, 80, true);
  AddRecorder(dialog, "dialog", 0, 0, 100, 80);
  ASSERT_EQ(shell->GetModalPlane(), dialog);
  PostMouseButtonEvent(Canvas(), 10, 20, false, true);
  PostKeyEvent(Canvas(), 'q', false, false);
  PostWheelEvent(Canvas(), 10, 20, 120);
  // Three posts and three entries: the main plane's recorder covers all the points used, so an
  // event leaking past the modal plane would add a fourth.
  ASSERT_EQ(seen.size(), 3u);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.who, "dialog");
    EXPECT_EQ(s.plane, dialog);
  }
  // The point lies outside the dialog and is still only shifted by its origin, not clipped: (10,
  // 20) arrives as (-290, -180).
  EXPECT_EQ(seen[0].x, 10 - 300);
  EXPECT_EQ(seen[0].y, 20 - 200);
}

TEST_F(RoutingTest, APressOutsideTheMenusAndTheMenuBarClosesEveryMenu) {
  gexPlane* menu = AddPlane(0, 20, 120, 200);
  AddRecorder(menu, "menu", 0, 0, 120, 200);
  GEXroom->GetMenus().Add(menu);
  // The button belongs to the main plane, not to the menu, so only its entry in the menu bar keeps
  // the menu open at (30, 10). Its height of 19 ends above the menu's top at 20.
  RecordingFeature* barButton = AddRecorder(main, "bar button", 0, 0, 60, 19);
  GEXroom->GetMenuBar().Add(barButton);

  struct Case {
    const char* name;
    int32_t x, y;
    bool menuStaysOpen;
  };
  const Case cases[] = {
      {"on the menu-bar button", 30, 10, true},
      {"inside the menu", 50, 100, true},
      {"elsewhere", 500, 400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have closed the menu, so it is shown again before the press.
    menu->Show();
    seen.clear();
    PostMouseButtonEvent(Canvas(), c.x, c.y, false, true);
    EXPECT_EQ(menu->IsShown(), c.menuStaysOpen);
    ASSERT_FALSE(seen.empty());
    // A press goes to the one plane under the point.
    gexPlane* target = c.x < 120 && c.y >= 20 && c.y <= 220 ? menu : main;
    // The press that closes the menu is not swallowed: at (500, 400) the menu goes and the main
    // plane still receives the event.
    for (const Seen& s : seen) EXPECT_EQ(s.plane, target);
    PostMouseButtonEvent(Canvas(), c.x, c.y, false, false);
  }
}

TEST_F(RoutingTest, MovesReachEveryShownPlaneTopDownEvenWhenClaimed) {
  gexPlane* lower = AddPlane(100, 100, 200, 200);
  AddRecorder(lower, "lower", 0, 0, 200, 200);
  gexPlane* upper = AddPlane(150, 120, 200, 200);
  AddRecorder(upper, "upper", 0, 0, 200, 200)->claimsMoves = true;
  gexPlane* hidden = AddPlane(0, 0, 800, 600);
  AddRecorder(hidden, "hidden", 0, 0, 800, 600);
  // Added last and covering the whole canvas, this plane would head the list of receivers if
  // hidden planes were not skipped.
  hidden->Hide();

  // Each plane gets the point relative to its own origin: 160 - 150 = 10 for the upper, 160 - 100
  // = 60 for the lower, 160 for the main plane.
  PostMouseMoveEvent(160, 130);
  EXPECT_EQ(Who(GEX_EVENT_MOVE), (std::vector<std::string>{"upper", "lower", "main"}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].x, 10);
  EXPECT_EQ(seen[0].y, 10);
  EXPECT_EQ(seen[1].x, 60);
  EXPECT_EQ(seen[1].y, 30);
  EXPECT_EQ(seen[2].x, 160);
  EXPECT_EQ(seen[2].y, 130);
  // The same point again sends nothing.
  PostMouseMoveEvent(160, 130);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RoutingTest, ThePlaneThatCapturesGetsTheEventFirstAndThePlaneBelowWhenUnclaimed) {
  gexPlane* capture = AddPlane(400, 400, 100, 100);
  RecordingFeature* holder = AddRecorder(capture, "capture", 0, 0, 100, 100);
  shell->SetCapturePlane(capture);

  // The point is far outside the capture plane, which still sees it first, at x = -350. As its
  // recorder does not claim it, the main plane gets it next with x = 50.
  PostMouseButtonEvent(Canvas(), 50, 60, false, true);
  ASSERT_EQ(Who(GEX_EVENT_PRESS), (std::vector<std::string>{"capture", "main"}));
  EXPECT_EQ(seen[0].x, 50 - 400);
  EXPECT_EQ(seen[1].x, 50);
  EXPECT_EQ(seen[1].plane, main);
  PostMouseButtonEvent(Canvas(), 50, 60, false, false);

  // Claimed by the capture plane, nothing goes further.
  seen.clear();
  holder->claims = true;
  // Set again, so this half does not depend on whether the release above ended the capture.
  shell->SetCapturePlane(capture);
  PostMouseButtonEvent(Canvas(), 410, 410, false, true);
  EXPECT_EQ(Who(GEX_EVENT_PRESS), (std::vector<std::string>{"capture"}));
}

TEST_F(RoutingTest, AKeyHandlerTakesKeyEventsOnly) {
  std::vector<Seen> handled;
  // Records into a vector of its own, which keeps what the handler got apart from what reached the
  // planes in `seen`.
  RecordingFeature handler("handler", &handled);
  shell->SetKeyHandler(&handler);
  PostKeyEvent(Canvas(), 'x', false, false);
  PostSpecialKeyEvent(Canvas(), kVkLeft, true, false);
  PostKeyEvent(Canvas(), 'X', false, true);
  Press(5, 5);
  // The handler is a local object, so the shell must let go of it before the test returns.
  shell->SetKeyHandler(nullptr);
  EXPECT_EQ(handled.size(), 3u);
  EXPECT_EQ(Who(GEX_EVENT_KEY).size(), 0u);
  EXPECT_EQ(Who(GEX_EVENT_PRESS), (std::vector<std::string>{"main"}));
}

TEST_F(RoutingTest, EventsOfAnotherCanvasAreDroppedOrGoToTheBottomPlane) {
  VWindow* mainWindow = pApp->poWindow;
  auto* other = new gexPlane(false, nullptr, 200, 200);  // a top-level plane: a canvas of its own
  // Puts back the application's window, whatever the constructor of the top-level plane did to it.
  pApp->poWindow = mainWindow;
  other->Show();
  AddRecorder(other, "other", 0, 0, 200, 200);

  // A point of the second canvas where it has no plane finds the bottom plane of the list.
  EXPECT_EQ(shell->FindPlaneAt(500, 500, other->GetCanvas()), main);
  EXPECT_EQ(shell->FindPlaneAt(50, 50, other->GetCanvas()), other);
  // The plane found for a wheel turn belongs to another canvas: dropped.
  shell->SetCapturePlane(other);
  // The capture makes `other` the plane found, but the event came in through the main plane's
  // canvas; the mismatch drops it instead of passing it to the main plane.
  PostWheelEvent(Canvas(), 50, 50, 120);
  EXPECT_TRUE(seen.empty());
  shell->SetCapturePlane(nullptr);
  PostWheelEvent(Canvas(), 50, 50, -240);
  EXPECT_EQ(Who(GEX_EVENT_WHEEL), (std::vector<std::string>{"main"}));
  EXPECT_EQ(seen.back().value, -240);
  delete other;
}

TEST_F(RoutingTest, PlanesContainTheirEdges) {
  gexPlane* dialog = AddPlane(100, 100, 50, 50);
  struct Case {
    int32_t x, y;
    bool inDialog;
  };
  // Both edges count as inside: a plane at 100 with width 50 holds 100 to 150, so 99 and 151 are
  // the first points out.
  const Case cases[] = {{100, 100, true}, {150, 150, true}, {99, 120, false}, {151, 120, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(shell->FindPlaneAt(c.x, c.y, Canvas()) == dialog, c.inDialog) << c.x << "," << c.y;
  }
}

TEST_F(RoutingTest, TheRoomsPictureIsTheMainPlanesAfterItCameToTheTop) {
  // A plane made before the main plane was shown again (a menu, as the menu bar makes them) stands
  // below it in the shell's list.
  gexPlane* below = AddPlane(0, 0, 40, 40);
  main->Show();
  // Guards the setup: with the main plane still first in the list, a room that simply took the
  // first plane would pass as well.
  ASSERT_NE(GEXshell->planes.At(0), main);
  GEXroom->SetPicture(7);
  EXPECT_EQ(GEXroom->GetPicture(), 7);
  ASSERT_NE(main->GetBackgroundView(), nullptr);
  EXPECT_EQ(main->GetBackgroundView()->GetView(), 7);
  EXPECT_EQ(below->GetBackgroundView(), nullptr);
  delete below;
}

}  // namespace
}  // namespace looptest
