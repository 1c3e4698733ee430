/*
 * Checks a slider's two-way mapping between the thumb's pixel offset and its value, the notes it
 * sends to the plane, and how press, move and release drive the thumb. The tests set a value or an
 * offset, or send mouse events, then read both sides back. A new slider holds -1, so tests that
 * count notes after a drag first set 0 and empty the plane's list with Take.
 */
#include "gexlib/gexslider.h"

#include <gtest/gtest.h>

#include "tests/engine/control_fixture.h"

namespace enginetest {
namespace {

using namespace controlpictures;

constexpr int32_t kX = 100, kY = 200, kId = 7;

class SliderTest : public ControlTest {
 protected:
  // Horizontal, 0 to 100 on a track of 101 pixels: scale 1.01.
  gexSlider* MakeSlider(int32_t minimum = 0, int32_t maximum = 100, int32_t trackEnd = 100) {
    // The thumb sits 5 pixels above the ruler's origin. Its track runs from offset 0 to trackEnd
    // inclusive, and the 1 after it makes the slider horizontal.
    return plane->AddSlider(nullptr, kId, kSliderRuler, kX, kY, 10, kSliderThumb, -5, 0, trackEnd,
                            1, minimum, maximum);
  }
  int32_t ThumbX(gexSlider* s) const { return s->GetThumb()->GetOriginX(); }
};

TEST_F(SliderTest, SetUpOnItsTrack) {
  gexSlider* s = MakeSlider();
  EXPECT_EQ(plane->GetSlider(kId), s);
  EXPECT_EQ(ThumbX(s), kX) << "clamped to the track start";
  EXPECT_EQ(s->GetThumb()->GetOriginY(), kY - 5);
  EXPECT_EQ(s->GetValue(), -1);
  EXPECT_EQ(s->GetThumb()->GetPriority(), 11);
}

TEST_F(SliderTest, MapsValuesAndPixelsBothWays) {
  gexSlider* s = MakeSlider();
  struct {
    int32_t offset;
    int32_t value;
  } fromThumb[] = {{0, 0}, {1, 1}, {50, 50}, {99, 99}, {100, 100}, {150, 100}, {-20, 0}};
  // Offset 99 divided by 1.01 is 98.02 yet must give 99, so plain truncation would fail here.
  for (const auto& c : fromThumb) {
    s->SetThumbOffset(c.offset, true);
    EXPECT_EQ(s->GetValue(), c.value) << "offset " << c.offset;
  }
  struct {
    int32_t value;
    int32_t stored;
    int32_t offset;
  } toThumb[] = {{50, 50, 50},    {0, 0, 0},  {100, 100, 100},
                 {150, 100, 100}, {-3, 0, 0}, {33, 33, 33}};
  // 100 x 1.01 is 101, one past the last offset, so the clamp to 100 matters even for a value
  // within the range.
  for (const auto& c : toThumb) {
    s->SetValue(c.value, true);
    EXPECT_EQ(s->GetValue(), c.stored) << "value " << c.value;
    EXPECT_EQ(s->GetThumbOffset(), c.offset) << "value " << c.value;
  }
}

TEST_F(SliderTest, ReportsEveryChangeOfTheValueOnce) {
  gexSlider* s = MakeSlider();
  s->SetValue(20, true);
  s->SetValue(20, true);
  // 120 is stored as 100 and reported; the 100 after it equals the stored value and stays silent.
  s->SetValue(120, true);
  s->SetValue(100, true);
  EXPECT_EQ(plane->Take(), (Notes{"value 7", "value 7"}));
}

TEST_F(SliderTest, DragsTheThumbAlongTheTrackOnly) {
  gexSlider* s = MakeSlider();
  s->SetValue(0, true);
  plane->Take();
  // The press takes hold 3 pixels inside the thumb and that distance is kept: a pointer at 43 puts
  // the thumb at 40.
  Press(kX + 3, kY);
  Move(kX + 3 + 40, kY + 30);
  EXPECT_EQ(ThumbX(s), kX + 40);
  EXPECT_EQ(s->GetThumb()->GetOriginY(), kY - 5);
  EXPECT_EQ(s->GetValue(), 40);
  Move(kX + 500, kY);
  EXPECT_EQ(ThumbX(s), kX + 100);
  EXPECT_EQ(s->GetValue(), 100);
  EXPECT_TRUE(Send(GEX_EVENT_RELEASE, kX + 500, kY, GEX_FLAG_LEFT));
  Move(kX + 10, kY);
  EXPECT_EQ(s->GetValue(), 100) << "released";
  EXPECT_EQ(plane->Take(), (Notes{"value 7", "slid 7", "value 7", "slid 7"}));
}

TEST_F(SliderTest, APressOnTheRulerSendsTheThumbAndKeepsDragging) {
  gexSlider* s = MakeSlider();
  s->SetValue(0, true);
  plane->Take();
  EXPECT_FALSE(Send(GEX_EVENT_PRESS, kX + 70, kY + 5, GEX_FLAG_LEFT)) << "left unclaimed";
  // The thumb's right edge goes to the pointer: 70 minus a width of 10 is offset 60, and the next
  // move keeps that distance.
  EXPECT_EQ(ThumbX(s), kX + 70 - kSliderThumbWidth);
  EXPECT_EQ(s->GetValue(), 60);
  Move(kX + 80, kY + 5);
  EXPECT_EQ(ThumbX(s), kX + 70);
  EXPECT_TRUE(Send(GEX_EVENT_RELEASE, kX + 80, kY + 5, GEX_FLAG_LEFT));
  EXPECT_EQ(plane->Take(), (Notes{"value 7", "slid 7", "value 7", "slid 7"}));
}

TEST_F(SliderTest, DisabledIgnoresPresses) {
  gexSlider* s = MakeSlider();
  s->SetValue(0, true);
  s->Disable();
  plane->Take();
  Press(kX + 70, kY + 5);
  Press(kX + 3, kY);
  Move(kX + 50, kY);
  EXPECT_EQ(s->GetValue(), 0);
  EXPECT_TRUE(plane->Take().empty());
}

TEST_F(SliderTest, DegenerateRanges) {
  gexSlider* flat = MakeSlider(5, 5);
  flat->SetThumbOffset(60, true);
  EXPECT_EQ(flat->GetValue(), 5) << "minimum equals maximum";
  // The track runs from 10 to 9, and 9 - 10 + 1 is 0 pixels.
  gexSlider* none = plane->AddSlider(nullptr, 8, kSliderRuler, kX, kY + 50, 10, kSliderThumb, 0, 10,
                                     9, 1, 0, 100);
  none->SetThumbOffset(0, true);
  EXPECT_EQ(none->GetValue(), -1) << "a track of no pixels leaves the value";
}

TEST_F(SliderTest, VerticalRunsAlongY) {
  gexSlider* s =
      plane->AddSlider(nullptr, 9, kSliderRuler, 400, 100, 10, kSliderThumb, 3, 0, 50, 2, 0, 10);
  EXPECT_EQ(s->GetThumb()->GetOriginX(), 403);
  EXPECT_EQ(s->GetThumb()->GetOriginY(), 100);
  // 10 x 5.1 is 51, clamped to the last offset 50, so y becomes 150.
  s->SetValue(10, true);
  EXPECT_EQ(s->GetThumb()->GetOriginY(), 150);
  s->SetValue(5, true);
  // 51 pixels for 10: 5 x 5.1 = 25.5, truncated.
  EXPECT_EQ(s->GetThumbOffset(), 25);
}

}  // namespace
}  // namespace enginetest
