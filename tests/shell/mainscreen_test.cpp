#include <gtest/gtest.h>

#include <vector>

#include "gexlib/gexplane.h"
#include "shell/mainscreenroom.h"
#include "shell/messagebox.h"
#include "tests/shell/screens_fixture.h"

namespace screenstest {
namespace {

TEST(TitleFadeTest, AlphasAndCelsThroughOnePeriod) {
  struct Case {
    uint32_t ms;
    uint8_t titleAlpha, nextAlpha;
    int32_t titleCel, nextCel;
    bool over;
  };
  // A title of three cels (last cel 2), starting on cel 1: the next cel wraps to 0 at the end.
  const Case cases[] = {
      {0, 255, 0, 1, 2, false},      {1020, 255, 0, 1, 2, false},   {1021, 254, 0, 1, 2, false},
      {1530, 127, 127, 1, 2, false}, {2040, 0, 255, 1, 2, false},   {2041, 0, 255, 0, 2, false},
      {3060, 0, 255, 0, 2, false},   {3570, 127, 127, 0, 2, false}, {4080, 255, 0, 0, 2, false},
      {4081, 255, 0, 0, 2, true},
  };
  TitleFade fade;
  fade.titleCel = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(fade.Step(c.ms, 2), c.over) << c.ms;
    EXPECT_EQ(fade.titleAlpha, c.titleAlpha) << c.ms;
    EXPECT_EQ(fade.nextAlpha, c.nextAlpha) << c.ms;
    EXPECT_EQ(fade.titleCel, c.titleCel) << c.ms;
    EXPECT_EQ(fade.nextTitleCel, c.nextCel) << c.ms;
  }
  // The next period starts from the cel the title reached.
  fade.Step(0, 2);
  EXPECT_EQ(fade.nextTitleCel, 1);
}

// Three buttons: A at (100, 100) and B at (130, 100) overlap from x 130 to 139; the face editor
// C stands apart at (300, 300). Each picture has a normal and a highlighted cel.
class MainScreenTest : public ScreensTest {
 protected:
  static constexpr int32_t kA = 9100001, kB = 9100002, kC = 9100003, kTitle = 9100004,
                           kOverlay = 9100005;
  void SetUp() override {
    ScreensTest::SetUp();
    AddPicture(kA, PlacedPicture(2, 100, 100, 40, 30));
    AddPicture(kB, PlacedPicture(2, 130, 100, 40, 30));
    AddPicture(kC, PlacedPicture(2, 300, 300, 50, 20));
    AddPicture(kTitle, PlacedPicture(3, 200, 20, 120, 16));
    AddPicture(kOverlay, PlacedPicture(1, 0, 0, 20, 20));
    screens.buttons = {{kA, 4}, {kB, 3014}, {kC, ScreenShell::FACE_EDITOR_BUTTON_ID}};
    screens.titleView = kTitle;
    screens.overlayView = kOverlay;
    shell->makeRoom = [](int32_t room) -> gexRoom* {
      if (room == 1000) return new MainScreenRoom();
      return new looptest::TickRoom(room);
    };
  }
  MainScreenRoom* Enter() {
    shell->NewRoom(1000);
    Frame(1);
    return gMainScreenRoom;
  }
  int32_t StateOf(int32_t index) { return gMainScreenRoom->GetButtonAt(index)->GetState(); }
};

TEST_F(MainScreenTest, HoverHighlightsOneButtonAndAnOverlapLeavesItNormal) {
  MainScreenRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->GetNumButtons(), 3);
  struct Step {
    int32_t x, y;
    int32_t a, b, c;  // the buttons' states after the move (3 highlighted)
    bool overlay;
  };
  const Step steps[] = {
      {110, 110, 3, 0, 0, false},  // on A alone
      {135, 110, 0, 0, 0, false},  // where A and B overlap: neither
      {160, 110, 0, 3, 0, false},  // on B alone
      {310, 305, 0, 0, 3, true},   // the face editor shows the overlay
      {500, 500, 0, 0, 0, false},  // off every button
  };
  for (const Step& s : steps) {
    Send(GEX_EVENT_MOVE, s.x, s.y);
    EXPECT_EQ(StateOf(0), s.a) << s.x << "," << s.y;
    EXPECT_EQ(StateOf(1), s.b) << s.x << "," << s.y;
    EXPECT_EQ(StateOf(2), s.c) << s.x << "," << s.y;
    EXPECT_EQ(!room->GetOverlay()->IsHidden(), s.overlay) << s.x << "," << s.y;
    // A highlighted button shows cel 1, a normal one cel 0.
    EXPECT_EQ(room->GetButtonAt(0)->GetCel(), s.a == 3 ? 1 : 0);
  }
}

TEST_F(MainScreenTest, ClicksGoToTheGameSelectionOrTheFaceEditor) {
  Enter();
  // A press alone selects nothing; its release on the same button does.
  Send(GEX_EVENT_MOVE, 160, 110);
  Send(GEX_EVENT_PRESS, 160, 110);
  EXPECT_TRUE(screens.selected.empty());
  EXPECT_EQ(StateOf(1), 1);  // pressed
  Send(GEX_EVENT_RELEASE, 160, 110);
  Send(GEX_EVENT_PRESS, 105, 105);
  Send(GEX_EVENT_RELEASE, 105, 105);
  EXPECT_EQ(screens.selected, (std::vector<int32_t>{3014, 4}));

  struct Case {
    int32_t seatType;
    const char* faceFile;
    const char* opened;
  };
  const Case cases[] = {{3, "0001234.fac", "0001234.fac"}, {2, "", "(none)"}, {0, "", "(none)"}};
  for (const Case& c : cases) {
    screens.seatType = c.seatType;
    screens.faceFile = c.faceFile;
    screens.faceEditorOpened.clear();
    Send(GEX_EVENT_PRESS, 310, 305);
    Send(GEX_EVENT_RELEASE, 310, 305);
    EXPECT_EQ(screens.faceEditorOpened, std::vector<std::string>{c.opened}) << c.seatType;
  }
  EXPECT_EQ(screens.selected.size(), 2u);
}

TEST_F(MainScreenTest, SignInOpensAtOnceOnlyWhenNobodyIsSeated) {
  screens.noHumans = false;
  Enter();
  EXPECT_EQ(screens.signIns, 0);
  shell->NewRoom(5);
  Frame(1);
  screens.noHumans = true;
  Enter();
  EXPECT_EQ(screens.signIns, 1);
}

TEST_F(MainScreenTest, TheTitleCrossFadesAndRepaintsOnlyItsOwnRectangle) {
  SetMilliseconds(10000);
  MainScreenRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  // The room's first step started the period; from there the clock decides.
  uint32_t start = timer.milliseconds;
  struct Sample {
    uint32_t ms;
    uint8_t title, next;
  };
  const Sample samples[] = {{500, 255, 0}, {1530, 127, 127}, {2500, 0, 255}, {3570, 127, 127}};
  for (const Sample& s : samples) {
    SetMilliseconds(start + s.ms);
    gDirtyPixelsRepainted = 0;
    shell->DoFrame();
    EXPECT_EQ(room->GetTitle()->GetAlpha(), s.title) << s.ms;
    EXPECT_EQ(room->GetTitleNext()->GetAlpha(), s.next) << s.ms;
    // Only the title's 120 x 16 pixels are repainted while it fades.
    if (s.title != 255 && s.title != 0) {
      EXPECT_EQ(gDirtyPixelsRepainted, 120 * 16) << s.ms;
    }
  }
  // A new period begins, the hidden view takes its next cel, and then while the title holds
  // nothing is repainted at all.
  for (uint32_t ms : {4200u, 4300u}) {
    SetMilliseconds(start + ms);
    shell->DoFrame();
  }
  SetMilliseconds(start + 4400);
  gDirtyPixelsRepainted = 0;
  shell->DoFrame();
  EXPECT_EQ(gDirtyPixelsRepainted, 0);
}

// A dialog, a menu or a message box over the main screen leaves the title fading under it.
TEST_F(MainScreenTest, TheTitleGoesOnFadingUnderADialogOrAMessageBox) {
  struct Sample {
    uint32_t ms;
    uint8_t title, next;
  };
  const std::vector<Sample> samples = {{1530, 127, 127}, {2500, 0, 255}, {3570, 127, 127}};
  SetMilliseconds(10000);
  MainScreenRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  uint32_t start = timer.milliseconds;
  auto* dialog = new gexPlane(true, shell->pMainPlane, 100, 80);
  dialog->Show();
  ASSERT_EQ(shell->GetModalPlane(), dialog);
  for (const Sample& s : samples) {
    SetMilliseconds(start + s.ms);
    shell->DoFrame();
    EXPECT_EQ(room->GetTitle()->GetAlpha(), s.title) << "dialog " << s.ms;
    EXPECT_EQ(room->GetTitleNext()->GetAlpha(), s.next) << "dialog " << s.ms;
  }
  dialog->Hide();
  dialog->Dispose();

  // The box's loop runs no game cycle; its turns step the title all the same.
  SetMilliseconds(start + 4100);
  shell->DoFrame();
  start = timer.milliseconds;
  gexMessageBox box(nullptr);
  size_t turn = 0;
  SetMessageBoxLoopResponder([&](gexMessageBox* shown) {
    if (turn > 0) {
      EXPECT_EQ(room->GetTitle()->GetAlpha(), samples[turn - 1].title) << "box " << turn;
      EXPECT_EQ(room->GetTitleNext()->GetAlpha(), samples[turn - 1].next) << "box " << turn;
    }
    if (turn == samples.size()) {
      shown->OnButton(0);
      return;
    }
    SetMilliseconds(start + samples[turn++].ms);
  });
  box.Show("Caption", "Quit?", 4, -1);
  SetMessageBoxLoopResponder(nullptr);
  EXPECT_EQ(turn, samples.size());
}

}  // namespace
}  // namespace screenstest
