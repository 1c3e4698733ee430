// The reward tag's pictures, in the lower right corner of the 800 x 600 screen.

#include "tools/pictures/reward_art.h"

#include <cmath>

#include "tools/pictures/dialog_art.h"

namespace rewardart {

namespace {

// Draws the reward tag and its parts as cels, each on a canvas of the whole 800 x 600 screen, so
// that coordinates here are screen positions and the parts line up without any offset arithmetic.
// The makers share no state but the constants below and can run separately. The resting tag and
// its slide go through the same TagShape, so moving the tag's left edge is all the animation does.
constexpr int kWidth = 800, kHeight = 600;
constexpr double kTagLeft = 470, kTagTop = 540, kTagWidth = 330, kTagHeight = 60;
constexpr double kButtonX = 444, kButtonY = 572, kButtonSize = 22;
constexpr CelOptions kTrimmed{true, true};

// The outline is 12 pixels larger than the tag each way: at left 470 it reaches 812 x 612, so the
// canvas cuts off the right and bottom borders and only the top left corner shows round.
void TagShape(cairo_t* cr, double left) {
  canvas::RoundedRect(cr, left, kTagTop, kTagWidth + 12, kTagHeight + 12, 10);
  canvas::SetColor(cr, style::kPaper);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The coin on the tag's left.
  cairo_arc(cr, left + 14, kTagTop + 30, 9, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kSaffron);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

void MakeTag(PictureMaker& maker) {
  maker.AddCel(
      kWidth, kHeight, [](cairo_t* cr) { TagShape(cr, kTagLeft); }, kTrimmed);
}

void MakeButton(PictureMaker& maker, bool open) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          // The disc's centre is (455, 583); state 1, the pressed one, sits a pixel lower, and the
          // arrow follows because it is drawn from the same x and y.
          const double c = kButtonSize / 2, x = kButtonX + c, y = kButtonY + c + (state == 1);
          cairo_arc(cr, x, y, c - 1, 0, 2 * M_PI);
          canvas::SetColor(cr, dialogart::StateColor(state));
          cairo_fill(cr);
          // The arrow points the way the tag will go.
          const double d = open ? 1 : -1;
          cairo_move_to(cr, x + 5 * d, y);
          cairo_line_to(cr, x - 3 * d, y - 6);
          cairo_line_to(cr, x - 3 * d, y + 6);
          cairo_close_path(cr);
          canvas::SetColor(cr, style::kWhite);
          cairo_fill(cr);
        },
        kTrimmed);
  }
}

void MakeGlint(PictureMaker& maker, bool open) {
  for (int cel = 0; cel < 6; ++cel) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          // The first cel stays empty, so the glint starts from nothing.
          if (cel == 0) return;
          // The glint climbs from lower left to upper right, from (449.5, 588.5) in cel 1 to
          // (463.5, 574.5) in cel 5.
          const double x = kButtonX + 2 + cel * 3.5, y = kButtonY + kButtonSize - 2 - cel * 3.5;
          // Half a sine wave swells the glint from 5.5 in cel 1 to 7 in cel 3 and back to 5.5 in
          // cel 5.
          const double size = 4 + 3 * std::sin(cel * M_PI / 6);
          cairo_move_to(cr, x, y - size);
          cairo_line_to(cr, x + size * 0.25, y);
          cairo_line_to(cr, x, y + size);
          cairo_line_to(cr, x - size * 0.25, y);
          cairo_close_path(cr);
          cairo_move_to(cr, x - size, y);
          cairo_line_to(cr, x, y + size * 0.25);
          cairo_line_to(cr, x + size, y);
          cairo_line_to(cr, x, y - size * 0.25);
          cairo_close_path(cr);
          canvas::SetColor(cr, open ? style::kWhite : style::kSaffron);
          cairo_fill(cr);
        },
        kTrimmed);
  }
}

void MakePlate(PictureMaker& maker) {
  maker.AddCel(
      kWidth, kHeight,
      [](cairo_t* cr) {
        canvas::RoundedRect(cr, 477.5, 578.5, 104, 20, 4);
        canvas::SetColor(cr, style::kWhite);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, style::kSaffron);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      },
      kTrimmed);
}

void MakeTriggerBox(PictureMaker& maker) {
  for (int expanded = 0; expanded < 2; ++expanded) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          // Only the top moves: the bottom stays at 598, so the box is 19.5 high in cel 0 and 53.5
          // in cel 1.
          const double top = expanded ? 544.5 : 578.5;
          canvas::RoundedRect(cr, 588.5, top, 208, 598 - top, 4);
          canvas::SetColor(cr, style::kPaperShade);
          cairo_fill_preserve(cr);
          canvas::SetColor(cr, style::kEtched);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        },
        kTrimmed);
  }
}

void MakeHighlight(PictureMaker& maker) {
  maker.AddCel(
      kWidth, kHeight,
      [](cairo_t* cr) {
        // Inset by one pixel from TagShape's outline and stroked without a fill, so the tag stays
        // visible inside the rim.
        canvas::RoundedRect(cr, kTagLeft + 1, kTagTop + 1, kTagWidth + 10, kTagHeight + 10, 10);
        canvas::SetColor(cr, style::kSaffron);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      },
      kTrimmed);
}

void MakeSlide(PictureMaker& maker, bool opening) {
  constexpr int kCels = 6;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          // Runs from 0 to 1 in steps of 0.2, or back when closing. The left edge thus goes 800,
          // 734, 668 and on to 470, where the last opening cel equals MakeTag's picture. The cast
          // keeps the division from truncating to whole numbers.
          const double u = double(opening ? cel : kCels - 1 - cel) / (kCels - 1);
          TagShape(cr, kWidth - (kWidth - kTagLeft) * u);
        },
        kTrimmed);
  }
}

}  // namespace rewardart
