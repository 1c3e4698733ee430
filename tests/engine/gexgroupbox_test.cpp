/*
 * Checks the layout and painting of a group box, which is made of a light frame, a dark frame one
 * pixel further in, and a caption set into their top edges. The tests add a box to the main plane,
 * then either ask its parts for their positions or repaint and read single pixels back.
 */
#include "gexlib/gexgroupbox.h"

#include <gtest/gtest.h>

#include <string>

#include "gexlib/gextext.h"
#include "tests/engine/text_fixture.h"

namespace enginetest {
namespace {

constexpr uint8_t kLight[3] = {250, 250, 250};
constexpr uint8_t kDark[3] = {100, 100, 100};

class GroupBoxTest : public TextTest {
 protected:
  gexGroupBox* AddBox(const char* caption, int32_t width, bool filled = true) {
    return main->AddGroupBox(nullptr, 3, caption, kTestFont, width, 60, 20, 40, 2, kLight[0],
                             kLight[1], kLight[2], kDark[0], kDark[1], kDark[2], filled);
  }
  // The top edge of a frame as '-' (painted in the colour) and ' ' (left open).
  std::string Edge(int32_t y, int32_t from, int32_t to, const uint8_t rgb[3]) const {
    // Covers from up to, but not including, to, so index i of the result is column from + i.
    std::string edge;
    for (int32_t x = from; x < to; x++)
      edge += PixelAt(x, y) == Pixel(rgb[0], rgb[1], rgb[2]) ? '-' : ' ';
    return edge;
  }
};

TEST_F(GroupBoxTest, CaptionSitsInAGapOfBothTopEdges) {
  gexGroupBox* box = AddBox("ab", 100);
  gexText* caption = box->GetCaptionText();
  ASSERT_NE(caption, nullptr);
  // Width of "ab" + 8, at x + 10, centred on the top edge: 40 - (10 + 1) / 2.
  EXPECT_EQ(caption->GetX(), 30);
  EXPECT_EQ(caption->GetTextWidthField(), 18);
  EXPECT_EQ(caption->GetTextHeightField(), kTestLineHeight + 1);
  EXPECT_EQ(caption->GetY(), 35);
  RepaintAll();
  // The gap runs from caption x - 2 to caption x + width + 1: columns 28 to 49.
  std::string light = Edge(40, 20, 60, kLight);
  EXPECT_EQ(light.substr(0, 8), "--------");
  // Index 8 is column 28, as the string starts at 20, and 22 characters reach column 49.
  EXPECT_EQ(light.substr(8, 22 - 8 + 8).find('-'), std::string::npos);
  EXPECT_EQ(PixelAt(50, 40), Pixel(kLight[0], kLight[1], kLight[2]));
  std::string dark = Edge(41, 21, 60, kDark);
  EXPECT_EQ(dark.substr(0, 7), "-------");
  EXPECT_EQ(PixelAt(28, 41) == Pixel(kDark[0], kDark[1], kDark[2]), false);
}

TEST_F(GroupBoxTest, EmptyCaptionLeavesTheTopEdgeWhole) {
  AddBox("", 100);
  RepaintAll();
  // A box 100 wide draws its light edge over 99 columns, 20 to 118.
  EXPECT_EQ(Edge(40, 20, 119, kLight), std::string(99, '-'));
  // The light frame's right side crosses the dark top edge at x 118.
  EXPECT_EQ(Edge(41, 21, 118, kDark), std::string(97, '-'));
}

TEST_F(GroupBoxTest, CaptionIsNeverWiderThanTheBoxLessFifteen) {
  gexGroupBox* box = AddBox("", 200);
  box->SetCaption(std::string(60, 'a').c_str());  // 300 pixels of text
  // The text alone would need 60 x 5 = 300 pixels; the limit is 200 - 15 = 185.
  EXPECT_EQ(box->GetCaptionText()->GetTextWidthField(), 185);
}

TEST_F(GroupBoxTest, FilledBoxPaintsItsInsideUnfilledLeavesIt) {
  gexGroupBox* filled = AddBox("", 100);
  RepaintAll();
  EXPECT_EQ(PixelAt(60, 70), Pixel(221, 221, 221));
  // The second box takes the same place, so the filled one has to go first or its inside would
  // still be painted there.
  main->DeleteGroupBox(filled, -1);
  AddBox("", 100, false);
  RepaintAll();
  EXPECT_EQ(PixelAt(60, 70), Pixel(0, 0, 0));
}

TEST_F(GroupBoxTest, MovingTheBoxMovesItsFramesAndCaption) {
  gexGroupBox* box = AddBox("ab", 100);
  box->MoveTo(120, 140);
  EXPECT_EQ(box->GetHighlightFrame()->GetX(), 120);
  EXPECT_EQ(box->GetShadowFrame()->GetX(), 121);
  EXPECT_EQ(box->GetShadowFrame()->GetY(), 141);
  // The caption keeps its distance from the box: 120 + 10 = 130 across and 140 - 5 = 135 down. It
  // also sits one priority above the light frame.
  EXPECT_EQ(box->GetCaptionText()->GetX(), 130);
  EXPECT_EQ(box->GetCaptionText()->GetY(), 135);
  EXPECT_EQ(box->GetHighlightFrame()->GetPriority(), 3);
  EXPECT_EQ(box->GetCaptionText()->GetPriority(), 4);
}

}  // namespace
}  // namespace enginetest
