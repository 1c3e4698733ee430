#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gexlib/gextext.h"
#include "tests/engine/text_fixture.h"

namespace enginetest {
namespace {

struct WrapCase {
  const char* name;
  const char* text;
  int32_t width;
  std::vector<std::string> lines;  // the characters of each wrapped line
};

std::vector<std::string> WrappedLines(const gexText& text) {
  std::vector<std::string> lines;
  const char* string = text.GetText();
  int32_t offset = 0;
  for (;;) {
    gexText::Line line = text.GetLine(offset);
    if (string[line.start] == '\0') break;
    lines.emplace_back(string + line.start, string + line.next);
    offset = line.next;
  }
  return lines;
}

// Advance 5 per glyph (4 wide + 1), 9 for 'W', 3 for 'i'.
const WrapCase kWrapCases[] = {
    {"fits on one line", "ab cd", 25, {"ab cd"}},
    {"breaks at the last blank that fits", "ab cd ef", 25, {"ab cd", "ef"}},
    {"later lines drop their leading blanks", "ab   cd", 12, {"ab", "cd"}},
    {"the first line keeps its leading blanks", "  ab", 20, {"  ab"}},
    {"a word longer than the line breaks between characters", "abcdefgh", 20, {"abcd", "efgh"}},
    {"a line without blanks is never broken at a blank", "abcdef gh", 15, {"abc", "def", "gh"}},
    {"a character wider than the line still forms a line", "WW", 6, {"W", "W"}},
    {"a newline ends the line", "ab\ncd", 100, {"ab\n", "cd"}},
    {"an empty line between two newlines", "a\n\nb", 100, {"a\n", "\n", "b"}},
    {"narrow glyphs fit more", "iiiiii", 18, {"iiiiii"}},
};

class WrapTest : public TextTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, LinesBreakWhereTheyShould) {
  gexText* text = AddTestText(GetParam().text, GetParam().width, 100);
  EXPECT_EQ(WrappedLines(*text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTest, testing::ValuesIn(kWrapCases),
                         [](const testing::TestParamInfo<WrapCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; p++)
                             name += std::isalnum(uint8_t(*p)) ? *p : '_';
                           return name;
                         });

TEST_F(TextTest, MeasuresWrappedAndUnwrappedText) {
  gexText* text = AddTestText("ab cd ef", 25, 100);
  int32_t width = 0, height = 0;
  text->MeasureWrapped(text->GetText(), &width, &height);
  EXPECT_EQ(width, 25);
  EXPECT_EQ(height, 2 * kTestLineHeight);
  EXPECT_EQ(text->GetNumLines(), 2);
  EXPECT_EQ(text->GetFirstLineEnd(), 6);
  EXPECT_EQ(text->GetTextWidth(), 8 * 5);

  text->SetText("abc\nW");
  EXPECT_EQ(text->GetTextWidth(), 4 * 5 + 9);  // the newline counts as a blank
  EXPECT_EQ(text->GetUnwrappedWidth(), 15);
  EXPECT_EQ(text->GetUnwrappedHeight(), 2 * kTestLineHeight);

  text->MeasureWrapped("", &width, &height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, kTestLineHeight);
  text->SetText("");
  EXPECT_EQ(text->GetNumLines(), 0);
}

TEST_F(TextTest, FitToTextSizesTheRectToTheText) {
  gexText* text = AddTestText("ab cd\nefg", 10, 10);
  text->FitToText();
  // Bitmap fonts: the widest line + 2, the wrapped height plus 0.3 of the 'Y'/'y' depth (9).
  EXPECT_EQ(text->GetTextWidthField(), 25 + 2);
  EXPECT_EQ(text->GetTextHeightField(), 2 * kTestLineHeight + 2);
}

struct FitCase {
  const char* text;
  int32_t alignment;
  const char* expected;
};

TEST_F(TextTest, SetTextToFitCutsTheTextUntilItIsNarrowerThanTheRect) {
  const FitCase cases[] = {
      {"abcdefgh", 5, "abc"},  // 15 < 16: cut at the end
      {"abcdefgh", 6, "fgh"},  // right-aligned: cut at the front
      {"abc", 5, "abc"},       // already narrower
  };
  for (const FitCase& c : cases) {
    gexText* text = AddTestText("", 16, 20, c.alignment);
    text->SetTextToFit(c.text);
    EXPECT_STREQ(text->GetText(), c.expected) << c.text << " alignment " << c.alignment;
  }
  std::string longText(255, 'a');
  gexText* text = AddTestText("", 16, 20);
  text->SetTextToFit(longText.c_str());
  EXPECT_EQ(std::string(text->GetText()), longText);
}

struct AlignCase {
  int32_t alignment;
  int32_t firstInkX;
  int32_t firstInkY;
};

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRect) {
  // "ab" is 10 wide (the second glyph ends at 9) in a 40 x 30 rect.
  const AlignCase cases[] = {
      {0x01 | 0x04, 0, 0},          // left, top
      {0x02 | 0x04, 30, 0},         // right: 40 - 10
      {0x20 | 0x04, 15, 0},         // centred: (40 - 10) / 2
      {0x01 | 0x08, 0, 20},         // bottom: 30 - 10
      {0x01 | 0x10, 0, 10},         // middle: (30 - 10) / 2
      {0x01 | 0x02 | 0x04, 30, 0},  // the later horizontal flag wins
  };
  for (const AlignCase& c : cases) {
    gexText* text = AddTestText("ab", 40, 30, c.alignment, 100, 100);
    RepaintAll();
    int32_t inkX = -1, inkY = -1;
    for (int32_t y = 100; y < 130 && inkX < 0; y++)
      for (int32_t x = 100; x < 140; x++)
        if (IsInk(x, y)) {
          inkX = x - 100, inkY = y - 100;
          break;
        }
    EXPECT_EQ(inkX, c.firstInkX) << "alignment " << c.alignment;
    EXPECT_EQ(inkY, c.firstInkY) << "alignment " << c.alignment;
    main->DeleteText(text, -1);
  }
}

TEST_F(TextTest, MarginsMoveTheLinesAndNarrowTheWrapping) {
  gexText* text = AddTestText("ab cd", 30, 30);
  text->SetMargins(3, 2);
  text->SetMargins2(5, 0);
  EXPECT_EQ(WrappedLines(*text), (std::vector<std::string>{"ab", "cd"}));
  RepaintAll();
  EXPECT_EQ(InkRow(2, 12), "...####.####");
  EXPECT_FALSE(IsInk(3, 1));
}

TEST_F(TextTest, DrawsOnlyWholeLinesThatFitBesideTheFirst) {
  // Three lines of 10 in a rect 25 high: the third does not fit and is not drawn.
  AddTestText("ab\ncd\nef", 40, 25);
  RepaintAll();
  EXPECT_TRUE(IsInk(0, 0));
  EXPECT_TRUE(IsInk(0, 10));
  EXPECT_FALSE(IsInk(0, 20));
}

TEST_F(TextTest, BottomAlignedTextTallerThanItsRectStartsFromItsTop) {
  // Three lines (30) in 15 pixels with bottom alignment: whole lines are taken off the measure
  // until it fits, so the first line is drawn at the top and no line hangs above the rect.
  AddTestText("ab\ncd\nef", 40, 15, 0x01 | 0x08, 0, 50);
  RepaintAll();
  EXPECT_TRUE(IsInk(0, 55));
  EXPECT_FALSE(IsInk(0, 49));
  EXPECT_FALSE(IsInk(0, 65));
}

TEST_F(TextTest, DrawsOnlyInsideTheDirtyRect) {
  AddTestText("abcd", 40, 10);
  RepaintAll();
  ASSERT_TRUE(IsInk(0, 0));
  Frame()->FillRect(0, 0, 39, 9, 0xFF000000u, kDrawOpaque);
  Canvas()->AddDirtyRect(Rect{5, 0, 10, 10});
  Flush();
  EXPECT_EQ(InkRow(0, 20), ".....####...........");
}

struct CaretCase {
  const char* text;
  int32_t width;
  int32_t alignment;
  int32_t x;
  int32_t y;
  int32_t index;
};

TEST_F(TextTest, CaretGoesToTheCharacterUnderThePoint) {
  const CaretCase cases[] = {
      {"abcd", 40, 5, 0, 5, 0},    // left half of the first glyph
      {"abcd", 40, 5, 3, 5, 1},    // right half of it
      {"abcd", 40, 5, 7, 5, 2},    // right half of the second
      {"abcd", 40, 5, 90, 5, 4},   // past the end
      {"ab cd", 12, 5, 1, 15, 3},  // second wrapped line
      {"ab cd", 12, 5, 1, 99, 3},  // below the last line: the last line
      {"ab", 12, 0x24, 2, 5, 0},   // centred, the line starts at 1: still the left half
      {"ab", 12, 0x05, 2, 5, 1},   // the same point, left-aligned: the right half
  };
  for (const CaretCase& c : cases) {
    gexText* text = AddTestText(c.text, c.width, 40, c.alignment);
    text->SetCaretFromPoint(c.x, c.y);
    EXPECT_EQ(text->GetCaretIndex(), c.index) << c.text << " at " << c.x << ", " << c.y;
    main->DeleteText(text, -1);
  }
}

TEST_F(TextTest, SetTextOfAnEqualStringDoesNotRepaint) {
  gexText* text = AddTestText("ab", 40, 10);
  Flush();
  Canvas()->ClearDirtyRects();
  text->SetText("ab");
  EXPECT_EQ(int32_t(Canvas()->GetDirtyRects().size()), 0);
  text->SetText("ac");
  EXPECT_GT(int32_t(Canvas()->GetDirtyRects().size()), 0);
  text->SetNumber(-42);
  EXPECT_STREQ(text->GetText(), "-42");
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(TextTest, CaretBlinksEveryHalfSecondOnlyWhileEnabled) {
  gexText* text = AddTestText("ab", 40, 10);
  CaretScript script(text);
  script.Init(text);
  std::vector<bool> phases;
  for (int32_t tick = 1; tick <= 62; tick++) {
    shell->gameTick = tick;
    script.Doit();
    phases.push_back(text->IsCaretVisible());
  }
  EXPECT_FALSE(phases[30]) << "a disabled caret never shows";
  text->EnableCaret();
  for (int32_t tick = 63; tick <= 160; tick++) {
    shell->gameTick = tick;
    script.Doit();
    phases.push_back(text->IsCaretVisible());
  }
  // Shown for 30 ticks, hidden for 30: once enabled it shows at the next showing state.
  int32_t changes = 0, shownTicks = 0;
  for (size_t i = 63; i < phases.size(); i++) {
    changes += phases[i] != phases[i - 1];
    shownTicks += phases[i];
  }
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(shownTicks, 30);
  text->DisableCaret();
  EXPECT_FALSE(text->IsCaretVisible());
}

}  // namespace
}  // namespace enginetest
