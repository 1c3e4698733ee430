/*
 * Types into edit boxes and clicks spin boxes, then compares text, caret, value and the notes that
 * the fixture's plane gathers. Take hands over the notes and empties the list, so each check
 * covers only what happened since the one before. A key returns true when something claimed it,
 * which is separate from whether it changed the text.
 */
#include "gexlib/gexeditbox.h"

#include <gtest/gtest.h>

#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/platform/window_events.h"
#include "tests/engine/control_fixture.h"

namespace enginetest {
namespace {

using namespace controlpictures;

constexpr int32_t kX = 100, kY = 100, kId = 12;

class EditBoxTest : public ControlTest {
 protected:
  // The text starts 5 pixels right of and 2 below the box's corner. Notes made while the box is
  // built are dropped, so tests start from an empty list.
  gexEditBox* MakeBox(int32_t maxLength, const char* text = "") {
    gexEditBox* box = plane->AddEditBox(nullptr, kId, kEditBackground, kX, kY, kFont, text, 140, 20,
                                        5, 2, 10, maxLength, 0x11);
    plane->Take();
    return box;
  }
  bool TypeByte(uint8_t byte) { return Send(GEX_EVENT_KEY, 0, 0, 0, 0, byte); }
  void Type(const std::string& bytes) {
    // Through uint8_t, because bytes from 0x80 up are negative where char is signed.
    for (char c : bytes) TypeByte(static_cast<uint8_t>(c));
  }
  // An engine key as the event builder makes it (Backspace also carries the control flag).
  bool Key(uint8_t code) {
    int32_t flags = GEX_FLAG_ENGINE_KEY | (code == GEX_KEY_BACKSPACE ? GEX_FLAG_CTRL : 0);
    return Send(GEX_EVENT_KEY, 0, 0, flags, 0, code);
  }
  // The expected notes for a number of edits: the same line, "edit 12", repeated.
  Notes Edits(size_t count) { return Notes(count, "edit " + std::to_string(kId)); }
};

TEST_F(EditBoxTest, TypedTextStopsAtTheMaximumLength) {
  gexEditBox* box = MakeBox(5);
  EXPECT_EQ(plane->GetEditFocus(), box);
  Type("abcde");
  EXPECT_TRUE(TypeByte('f')) << "refused, yet claimed";
  EXPECT_STREQ(box->GetText(), "abcde");
  EXPECT_EQ(box->GetCaretIndex(), 5);
  // One note for each accepted character; the refused 'f' leaves none.
  EXPECT_EQ(plane->Take(), Edits(5));
  EXPECT_STREQ(plane->GetEditBoxText(kId), "abcde");
  EXPECT_EQ(plane->GetEditBoxText(kId + 1), nullptr);
}

TEST_F(EditBoxTest, TypedTextStopsAtTheMaximumWidth) {
  gexEditBox* box = MakeBox(50);
  box->SetText("ii");
  const int32_t twoNarrow = box->GetTextWidth();
  ASSERT_GT(twoNarrow, 0);
  box->SetText("");
  // Room for two and a half narrow letters, measured from the font and not written as pixels. "iW"
  // is too wide, "ii" fits, and a third 'i' does not.
  box->SetMaxWidth(twoNarrow + box->GetCharWidth('i') / 2);
  Type("iW");
  EXPECT_STREQ(box->GetText(), "i") << "W would pass the width, not the length";
  Type("i");
  EXPECT_STREQ(box->GetText(), "ii");
  Type("i");
  EXPECT_STREQ(box->GetText(), "ii");
}

// The steps build on each other, starting from "abc" with the caret at 3. Every key is claimed,
// even where it has nothing to do, as with Left and Backspace at the start or Delete at the end,
// but only a changed text is reported.
TEST_F(EditBoxTest, EditingKeys) {
  gexEditBox* box = MakeBox(20, "");
  Type("abc");
  plane->Take();
  struct {
    uint8_t key;
    const char* text;
    int32_t caret;
    bool reports;
  } steps[] = {
      {GEX_KEY_LEFT, "abc", 2, false},   {GEX_KEY_HOME, "abc", 0, false},
      {GEX_KEY_LEFT, "abc", 0, false},   {GEX_KEY_BACKSPACE, "abc", 0, false},
      {GEX_KEY_DELETE, "bc", 0, true},   {GEX_KEY_RIGHT, "bc", 1, false},
      {GEX_KEY_BACKSPACE, "c", 0, true}, {GEX_KEY_END, "c", 1, false},
      {GEX_KEY_RIGHT, "c", 1, false},    {GEX_KEY_DELETE, "c", 1, false},
      {GEX_KEY_UP, "c", 1, false},       {GEX_KEY_DOWN, "c", 1, false},
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(Key(s.key)) << int(s.key);
    EXPECT_STREQ(box->GetText(), s.text) << int(s.key);
    EXPECT_EQ(box->GetCaretIndex(), s.caret) << int(s.key);
    EXPECT_EQ(plane->Take(), Edits(s.reports ? 1 : 0)) << int(s.key);
  }
  Key(GEX_KEY_HOME);
  Type("xy");
  EXPECT_STREQ(box->GetText(), "xyc") << "typed at the caret";
  EXPECT_EQ(box->GetCaretIndex(), 2);
}

TEST_F(EditBoxTest, LeavesEnterEscapePagesAndControlCharactersToOthers) {
  gexEditBox* box = MakeBox(20, "ab");
  // Codes 13, 27 and 9 are Enter, Escape and Tab. Left unclaimed, they remain available to other
  // handlers.
  EXPECT_FALSE(Send(GEX_EVENT_KEY, 0, 0, GEX_FLAG_CTRL, 0, 13));
  EXPECT_FALSE(Send(GEX_EVENT_KEY, 0, 0, GEX_FLAG_CTRL, 0, 27));
  EXPECT_FALSE(Send(GEX_EVENT_KEY, 0, 0, GEX_FLAG_CTRL, 0, 9));
  EXPECT_FALSE(Key(GEX_KEY_PAGE_UP));
  EXPECT_FALSE(Key(GEX_KEY_PAGE_DOWN));
  // Ctrl+V types the byte of the engine's Backspace code; it deletes nothing.
  EXPECT_FALSE(Send(GEX_EVENT_KEY, 0, 0, GEX_FLAG_CTRL, 0, 22));
  EXPECT_STREQ(box->GetText(), "ab");
}

TEST_F(EditBoxTest, ABurstOfTypedTextArrivesInOrderWithoutUnwritableCharacters) {
  gexEditBox* box = MakeBox(20);
  // What the window turns typed UTF-8 into: the emoji has no Windows-1252 byte.
  Type(Utf8ToWindows1252("n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x"));
  TypeByte(0x81);  // a byte the code page leaves unused
  TypeByte(0x8D);
  EXPECT_STREQ(box->GetText(), "n\xE9\x80x");
  // Four characters get through: n, the bytes 0xE9 and 0x80, and x. The emoji and the two unused
  // bytes produce no edit.
  EXPECT_EQ(plane->Take(), Edits(4));
}

TEST_F(EditBoxTest, AShorterTextFromTheProgramKeepsTheCaretInside) {
  gexEditBox* box = MakeBox(20);
  Type("abcdef");
  box->SetText("ab");
  // The caret stood at 6 and is pulled back to the new length; left there, the next insertion
  // would fall outside the text.
  EXPECT_EQ(box->GetCaretIndex(), 2);
  Type("Z");
  EXPECT_STREQ(box->GetText(), "abZ");
  Key(GEX_KEY_DELETE);
  EXPECT_STREQ(box->GetText(), "abZ");
}

TEST_F(EditBoxTest, WithoutAMaximumLengthNothingIsTyped) {
  gexEditBox* box = MakeBox(0);
  // A length of 0 means no room, not no limit; the key is claimed all the same.
  EXPECT_TRUE(TypeByte('a'));
  EXPECT_STREQ(box->GetText(), "");
  box->SetMaxLength(5000);
  // Larger requests are cut down to the class's own limit.
  EXPECT_EQ(box->GetMaxLength(), gexEditBox::GEX_MAX_EDIT_CHARS);
}

TEST_F(EditBoxTest, FocusFollowsShowingAndEnabling) {
  gexEditBox* box = MakeBox(20, "abc");
  ASSERT_NE(box->GetCaretHolder(), nullptr);
  EXPECT_NE(box->GetCaretHolder()->GetScript(), nullptr) << "the caret blinks";
  box->Disable();
  EXPECT_EQ(plane->GetEditFocus(), nullptr);
  // The blinking script goes with the focus, and without focus a typed key is left unclaimed.
  EXPECT_EQ(box->GetCaretHolder()->GetScript(), nullptr);
  EXPECT_FALSE(TypeByte('x'));
  box->Enable();
  EXPECT_EQ(plane->GetEditFocus(), box);
  box->Hide();
  EXPECT_EQ(plane->GetEditFocus(), nullptr);
  EXPECT_FALSE(TypeByte('x'));
  box->Show();
  // A press moves the caret to the nearest character.
  Press(kX + 5, kY + 10);
  // 5 pixels in is where the text begins, hence index 0; 130 is well past the end of "abc", hence
  // 3.
  EXPECT_EQ(box->GetCaretIndex(), 0);
  Press(kX + 130, kY + 10);
  EXPECT_EQ(box->GetCaretIndex(), 3);
}

TEST_F(EditBoxTest, WithoutAPictureAFramedRectangle) {
  gexEditBox* box =
      plane->AddEditBox(nullptr, 13, 0, 300, 300, kFont, "", 100, 20, 0, 0, 10, 10, 0x11);
  ASSERT_NE(box->GetBackgroundRect(), nullptr);
  // The frame goes 5 pixels beyond the 100 x 20 text area at the sides and 3 above and below: 300
  // - 5, 300 - 3, 400 + 5, 320 + 3.
  EXPECT_EQ(box->GetBackgroundRect()->GetRect(), (Rect{295, 297, 405, 323}));
  EXPECT_EQ(box->GetBackgroundView(), nullptr);
}

TEST_F(EditBoxTest, TrimBlanksCollapsesSpacesWithoutReporting) {
  gexEditBox* box = MakeBox(40, "  two   words  ");
  plane->Take();
  box->TrimBlanks();
  // Blanks at both ends go, and a run between words shrinks to one.
  EXPECT_STREQ(box->GetText(), "two words");
  EXPECT_TRUE(plane->Take().empty());
}

class SpinBoxTest : public ControlTest {
 protected:
  // From 1 to 10 in steps of 3: the decrement arrow at the top, the increment arrow below it.
  gexSpinBox* MakeSpin() {
    gexSpinBox* box =
        plane->AddSpinBox(nullptr, 20, kEditBackground, 100, 100, 10, kSpinButton, 130, 0,
                          kSpinButton, 130, 12, "-", kFont, 66, 100, 20, 0, 0, 1, 10, 3, 0x11);
    plane->Take();
    return box;
  }
  // Both helpers press 2 pixels inside an arrow, whose offsets from the box are (130, 0) and (130,
  // 12).
  void ClickDown() { Click(100 + 132, 100 + 2); }
  void ClickUp() { Click(100 + 132, 100 + 14); }
};

TEST_F(SpinBoxTest, StepsWithinTheBounds) {
  gexSpinBox* box = MakeSpin();
  EXPECT_EQ(box->GetValue(), 1);
  EXPECT_STREQ(box->GetValueText()->GetText(), "-") << "until the first value is set";
  box->SetValue(10);
  // The arrow goes dark because the value equals the maximum.
  EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
  EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
  ClickDown();
  EXPECT_EQ(box->GetValue(), 7);
  EXPECT_STREQ(box->GetValueText()->GetText(), "7");
  EXPECT_TRUE(box->GetIncrementButton()->IsEnabled());
  ClickUp();
  // 7 + 3 lands exactly on the maximum, which is allowed; only a step past a bound is refused.
  EXPECT_EQ(box->GetValue(), 10);
  ClickUp();
  EXPECT_EQ(box->GetValue(), 10) << "a disabled arrow";
  box->Step(gexSpinBox::GEX_STEP_UP);
  EXPECT_EQ(box->GetValue(), 10) << "10 + 3 passes the maximum";
  box->SetValue(1);
  box->Step(gexSpinBox::GEX_STEP_DOWN);
  EXPECT_EQ(box->GetValue(), 1);
  // Two calls of SetValue and two effective clicks. The click on the disabled arrow and both
  // refused steps report nothing.
  EXPECT_EQ(plane->Take(), (Notes{"spin 20", "spin 20", "spin 20", "spin 20"}));
}

TEST_F(SpinBoxTest, AValueOutsideIsStoredAsGiven) {
  gexSpinBox* box = MakeSpin();
  box->SetValue(12);
  EXPECT_EQ(box->GetValue(), 12);
  // An arrow is disabled when the value equals its bound, and 12 equals neither 1 nor 10, so both
  // stay enabled.
  EXPECT_TRUE(box->GetIncrementButton()->IsEnabled());
  EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
  box->Disable();
  EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
  // Font 66 is the one given to AddSpinBox for the disabled look; Enable brings kFont back.
  EXPECT_EQ(box->GetValueText()->GetFont(), 66);
  box->SetValue(10);
  // Enable works the arrows out again from the value set meanwhile, so at 10 the increment arrow
  // stays disabled.
  box->Enable();
  EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
  EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
  EXPECT_EQ(box->GetValueText()->GetFont(), kFont);
}

}  // namespace
}  // namespace enginetest
