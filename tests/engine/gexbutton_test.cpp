/*
 * Sends made-up mouse, key and tick events to the main plane and checks how a button's state, cel,
 * focus, label and commands respond. The events go through the plane rather than straight to the
 * button, so claiming and front-to-back order are tested as well. Commands land in the vectors of
 * the current room, while state changes and sounds land in the recording shell. The shell has to
 * be in place before the button is added, and the room has to go before the fixture is torn down.
 */
#include "gexlib/gexbutton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "tests/engine/text_fixture.h"

namespace enginetest {
namespace {

constexpr int32_t kButtonPicture = testpictures::kButton;
constexpr int32_t kButtonId = 7;

class RecordingRoom : public gexRoom {
 public:
  void OnButton(int32_t id) override { clicks.push_back(id); }
  void OnButtonRight(int32_t id) override { rightClicks.push_back(id); }
  std::vector<int32_t> clicks;
  std::vector<int32_t> rightClicks;
};

class RecordingShell : public gexShell {
 public:
  RecordingShell() : gexShell(800, 600) {}
  void OnButtonState(gexButton*, int32_t state) override { reported.push_back(state); }
  // Plays nothing: it keeps the sound numbers in call order, so a test can compare the whole
  // sequence.
  int32_t PlayWav(int32_t sound, gexScript*, bool, int32_t, int32_t, float, float,
                  Resource**) override {
    sounds.push_back(sound);
    return 1;
  }
  std::vector<int32_t> reported;
  std::vector<int32_t> sounds;
};

// A 40 x 20 button at (100, 100) on the main plane, four cels with a transparent 3-pixel border,
// under a shell and a room that record what the button tells them.
class ButtonTest : public TextTest {
 protected:
  // Moves the main plane from one shell to another. The planes are taken out of the old shell
  // first, from the last index down so that no removal shifts one still to be visited, and main is
  // then added to the new shell.
  void SetUp() override {
    TextTest::SetUp();
    // The fixture's plain shell gives way to one that records.
    for (int32_t i = shell->planes.Size() - 1; i >= 0; i--)
      shell->planes.Remove(shell->planes.At(i));
    shell->pMainPlane = nullptr;
    // Emptied before the new shell is built: a single reset with a new object would run the old
    // destructor after the new constructor.
    shell.reset();
    // A second pointer that does not own the shell, kept to reach the recorded vectors without a
    // cast.
    recording = new RecordingShell();
    shell.reset(recording);
    shell->AddPlane(main);
    shell->pMainPlane = main;
    room = std::make_unique<RecordingRoom>();
    AddTestPictures();
    button = main->AddButton(nullptr, kButtonId, kButtonPicture, 100, 100, 5);
  }
  // The room goes first because its destruction still reaches the controls on the main plane.
  void TearDown() override {
    room.reset();
    TextTest::TearDown();
  }

  // Keeps whether the event was claimed, so lastClaimed speaks of the latest Send only; Key leaves
  // it alone.
  void Send(int32_t type, int32_t x, int32_t y, int32_t flags = 0) {
    TestEvent event(type, x, y, flags, main);
    main->HandleEvent(&event);
    lastClaimed = event.claimed != 0;
  }
  void Key(char c) {
    TestEvent event(GEX_EVENT_KEY, 0, 0, 0, main);
    event.key = uint8_t(c);
    main->HandleEvent(&event);
  }
  // The tick advances before Doit, so whatever the plane runs sees the new time.
  void Tick() {
    shell->gameTick++;
    main->Doit();
  }

  RecordingShell* recording = nullptr;
  std::unique_ptr<RecordingRoom> room;
  gexButton* button = nullptr;
  bool lastClaimed = false;
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicksOnce) {
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_PRESSED);
  EXPECT_EQ(button->GetCel(), 1);
  EXPECT_EQ(main->GetFocus(), button);
  EXPECT_TRUE(room->clicks.empty());
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_LEFT);
  EXPECT_EQ(room->clicks, std::vector<int32_t>{kButtonId});
  // The pointer is still over the button after the release, so it falls back to highlighted and
  // not to normal.
  EXPECT_EQ(button->GetState(), GEX_BUTTON_HIGHLIGHTED);
  EXPECT_EQ(main->GetFocus(), nullptr);
  // One report for each change of state: 1 at the press, 3 at the release.
  EXPECT_EQ(recording->reported, (std::vector<int32_t>{1, 3}));
}

TEST_F(ButtonTest, ReleaseOffTheButtonGivesNoCommand) {
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  Send(GEX_EVENT_RELEASE, 300, 300, GEX_FLAG_LEFT);
  EXPECT_TRUE(room->clicks.empty());
  EXPECT_EQ(button->GetState(), GEX_BUTTON_NORMAL);
  // The press gave the button the focus, so it claims the release even at (300, 300), far outside
  // its 40 x 20 area.
  EXPECT_TRUE(lastClaimed);
}

TEST_F(ButtonTest, RefusedDoubleClickIsLeftForFeaturesBehind) {
  button->SetAcceptsDoubleClick(false);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_LEFT);
  // The refused second press goes unclaimed and leaves the state alone, so the release after it
  // has no press to complete and the count stays at 1.
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT | GEX_FLAG_DOUBLE);
  EXPECT_FALSE(lastClaimed);
  EXPECT_NE(button->GetState(), GEX_BUTTON_PRESSED);
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_LEFT);
  EXPECT_EQ(room->clicks.size(), 1u);

  button->SetAcceptsDoubleClick(true);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT | GEX_FLAG_DOUBLE);
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_LEFT);
  EXPECT_EQ(room->clicks.size(), 2u);
}

TEST_F(ButtonTest, LeavingWhilePressedStopsTheRepeatForTheRestOfThePress) {
  // A delay of 20 ticks and an interval of 10. The press starts a script that does the repeating;
  // leaving the button drops that script, and coming back restores the pressed look but not the
  // script. That is why 100 ticks pass without a click, while the release on the button still
  // gives its ordinary one.
  button->SetRepeat(20, 10);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  Send(GEX_EVENT_MOVE, 300, 300);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_NORMAL);
  EXPECT_EQ(button->GetScript(), nullptr);
  Send(GEX_EVENT_MOVE, 112, 112);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_PRESSED);
  for (int32_t i = 0; i < 100; i++) Tick();
  EXPECT_TRUE(room->clicks.empty());
  Send(GEX_EVENT_RELEASE, 112, 112, GEX_FLAG_LEFT);
  EXPECT_EQ(room->clicks.size(), 1u);
}

TEST_F(ButtonTest, HeldButtonRepeatsAfterTheDelayThenEveryDelayPlusInterval) {
  button->SetRepeat(20, 10);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  int32_t pressTick = shell->gameTick;
  std::vector<int32_t> clickTicks;
  for (int32_t i = 0; i < 90; i++) {
    size_t before = room->clicks.size();
    Tick();
    // Times are counted from the press. Two clicks within one tick would be noted once here, but
    // the total checked below would give them away.
    if (room->clicks.size() != before) clickTicks.push_back(shell->gameTick - pressTick);
  }
  // The first repeat comes one tick past the delay, 20 + 1 = 21, and the others 20 + 10 = 30 ticks
  // apart: 51, then 81. The next would be at 111, beyond the 90 ticks run. The release then adds
  // the fourth click.
  EXPECT_EQ(clickTicks, (std::vector<int32_t>{21, 51, 81}));
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_LEFT);
  EXPECT_EQ(room->clicks.size(), 4u);
  for (int32_t i = 0; i < 60; i++) Tick();
  EXPECT_EQ(room->clicks.size(), 4u);
}

TEST_F(ButtonTest, RepeatedCommandMayDisableTheButton) {
  struct DisablingRoom : gexRoom {
    gexButton* target = nullptr;
    int32_t clicks = 0;
    // Disables the button from inside the command that its own repeat script is giving, so the
    // script is dropped while it is still at work.
    void OnButton(int32_t) override {
      clicks++;
      target->Disable();
    }
  };
  // The recording room stays, no longer the current one: a room that goes takes the main plane's
  // controls with it.
  DisablingRoom disabling;
  disabling.target = button;
  button->SetRepeat(2, 2);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  // With a delay and interval of 2, an undisturbed repeat would click at ticks 3, 7, 11, 15 and
  // 19; disabling at the first leaves one.
  for (int32_t i = 0; i < 20; i++) Tick();
  EXPECT_EQ(disabling.clicks, 1);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_DISABLED);
  EXPECT_EQ(button->GetScript(), nullptr);
}

TEST_F(ButtonTest, HotKeysClickOrRightClick) {
  // Typed characters are lower-cased before comparing, so 'o' can match only if this key is
  // lower-cased when it is set. The first two keys give the ordinary command, the third the
  // right-click one, and none of them passes through the pressed state.
  button->SetHotKey('O');
  button->SetHotKey2('k');
  button->SetHotKey3('r');
  Key('o');
  Key('K');
  Key('R');
  EXPECT_EQ(room->clicks.size(), 2u);
  EXPECT_EQ(room->rightClicks.size(), 1u);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_NORMAL);
  button->SetHotKey3('X');  // kept as given, while typed characters are lower-cased
  Key('X');
  Key('x');
  EXPECT_EQ(room->rightClicks.size(), 1u);
}

TEST_F(ButtonTest, RightClicksOnlyWhenAccepted) {
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_RIGHT);
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_RIGHT);
  EXPECT_TRUE(room->rightClicks.empty());
  button->SetAcceptsRightClick(true);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_RIGHT);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_PRESSED);
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_RIGHT);
  EXPECT_EQ(room->rightClicks, std::vector<int32_t>{kButtonId});
  EXPECT_TRUE(room->clicks.empty());
}

TEST_F(ButtonTest, FrontButtonClaimsTheMoveAndButtonsBehindReturnToNormal) {
  // Covers x from 110 and y from 105 with priority 9 against 5. The point (105, 105) is therefore
  // on the back button alone, and (120, 110) is on both.
  gexButton* front = main->AddButton(nullptr, 8, kButtonPicture, 110, 105, 9);
  Send(GEX_EVENT_MOVE, 105, 105);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_HIGHLIGHTED);
  Send(GEX_EVENT_MOVE, 120, 110);  // over both: the front one wins
  EXPECT_EQ(front->GetState(), GEX_BUTTON_HIGHLIGHTED);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_NORMAL);
  Send(GEX_EVENT_MOVE, 400, 400);
  EXPECT_EQ(front->GetState(), GEX_BUTTON_NORMAL);
}

TEST_F(ButtonTest, DisabledButtonNeitherHighlightsNorClicks) {
  button->Disable();
  EXPECT_EQ(button->GetCel(), 2);
  Send(GEX_EVENT_MOVE, 110, 110);
  Send(GEX_EVENT_PRESS, 110, 110, GEX_FLAG_LEFT);
  Send(GEX_EVENT_RELEASE, 110, 110, GEX_FLAG_LEFT);
  EXPECT_EQ(button->GetState(), GEX_BUTTON_DISABLED);
  EXPECT_TRUE(room->clicks.empty());
  button->Enable();  // the pointer is still on it
  EXPECT_EQ(button->GetState(), GEX_BUTTON_HIGHLIGHTED);
  Send(GEX_EVENT_MOVE, 400, 400);
  button->Enable();
  EXPECT_EQ(button->GetState(), GEX_BUTTON_NORMAL);
}

TEST_F(ButtonTest, RolloverButtonSoundsOnHoverAndOnPressFromHover) {
  // From the checks below, 12 sounds on hover, 11 on a press that starts from hover, and 13
  // replaces 12 while gDeveloperToggle is set.
  auto* rollover = new gexRolloverButton(11, 12, 13);
  main->AddButton(rollover, 9, kButtonPicture, 300, 300, 5);
  Send(GEX_EVENT_PRESS, 310, 310, GEX_FLAG_LEFT);  // from normal: silent
  Send(GEX_EVENT_RELEASE, 500, 500, GEX_FLAG_LEFT);
  EXPECT_TRUE(recording->sounds.empty());
  Send(GEX_EVENT_MOVE, 310, 310);
  Send(GEX_EVENT_PRESS, 310, 310, GEX_FLAG_LEFT);
  EXPECT_EQ(recording->sounds, (std::vector<int32_t>{12, 11}));
  // Going from pressed back to highlighted makes no hover sound either; the final list has no
  // second 12.
  Send(GEX_EVENT_RELEASE, 310, 310, GEX_FLAG_LEFT);
  rollover->SetState(GEX_BUTTON_HIGHLIGHTED);  // unchanged: no sound
  Send(GEX_EVENT_MOVE, 500, 500);
  gDeveloperToggle = 1;
  Send(GEX_EVENT_MOVE, 310, 310);
  // The toggle is global, so it is put back at once to keep it from reaching other tests.
  gDeveloperToggle = 0;
  EXPECT_EQ(recording->sounds, (std::vector<int32_t>{12, 11, 13}));
}

TEST_F(ButtonTest, LabelFillsTheOpaquePartAndFollowsTheStateFonts) {
  button->SetLabelPlain("OK", kTestFont, GEX_FALLBACK_FONT, -1, -1);
  gexText* label = button->GetLabel();
  ASSERT_NE(label, nullptr);
  // The opaque part starts 3 pixels in; its width and height are counted inclusively.
  EXPECT_EQ(label->GetX(), 103);
  EXPECT_EQ(label->GetY(), 103);
  // The border leaves 40 - 2 * 3 = 34 opaque columns, and the inclusive count makes that 35.
  EXPECT_EQ(label->GetTextWidthField(), 35);
  // One above the button's own priority of 5, so the text is in front of the picture.
  EXPECT_EQ(label->GetPriority(), 6);
  EXPECT_EQ(button->GetLabelFont(), kTestFont);
  Send(GEX_EVENT_MOVE, 110, 110);
  EXPECT_EQ(button->GetLabelFont(), GEX_FALLBACK_FONT);
  // The label keeps its 3-pixel inset when the button moves: 200 + 3 = 203.
  button->MoveTo(200, 50);
  EXPECT_EQ(label->GetX(), 203);
  button->Hide();
  EXPECT_TRUE(label->IsHidden());
  EXPECT_EQ(button->GetState(), GEX_BUTTON_NORMAL);
  // A button without a label answers with an empty text and font -1, so callers need no check of
  // their own.
  gexButton bare;
  EXPECT_STREQ(bare.GetLabelText(), "");
  EXPECT_EQ(bare.GetLabelFont(), -1);
}

// A faded state whose cel has no fully opaque pixel still leaves its label the whole cel.
TEST_F(ButtonTest, AFadedCelGivesTheLabelTheWholeButton) {
  constexpr int32_t kFaded = 9990901;
  std::vector<Image> cels(4, SolidImage(30, 12, 40, 90, 100));
  // Disabling shows cel 2, so only that one is made translucent, with alpha 120.
  cels[2] = SolidImage(30, 12, 40, 90, 100, 120);
  AddPicture(kFaded, BuildPicture({cels}));
  gexButton* faded = main->AddButton(nullptr, 8, kFaded, 300, 200, 5);
  ASSERT_NE(faded, nullptr);
  faded->SetLabelPlain("Delete", kTestFont, -1, -1, -1);
  faded->Disable();
  faded->Hide();
  faded->Show();
  gexText* label = faded->GetLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetX(), 300);
  EXPECT_EQ(label->GetY(), 200);
  // The cel is 30 pixels wide and the count is inclusive, hence 31.
  EXPECT_EQ(label->GetTextWidthField(), 31);
  EXPECT_GT(label->GetHeight(), 0);
}

}  // namespace
}  // namespace enginetest
