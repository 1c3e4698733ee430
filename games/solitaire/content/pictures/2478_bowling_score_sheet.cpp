// Bowling's score sheet, one for each bowler, stacked down the table's bottom-right corner: a paper
// strip with the bowler's name box and the ten frame boxes, each frame with its numbered top, the
// small box of its last ball at the top right (three in the tenth frame) and its score line below.
// The game writes the marks at fixed spots: the balls at y 17, the scores at y 33.

#include <string>

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 329, kHeight = 50;
constexpr int kFirstFrameX = 59, kFrameWidth = 25, kTenthX = 284;
constexpr int kBallBoxY = 15, kBallBoxHeight = 15, kBallBoxWidth = 13;
constexpr int kSecondBallX = 70;
constexpr int kTenthBallX[3] = {288, 301, 314};

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void PaintSheet(cairo_t* cr) {
  canvas::RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 6);
  canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, style::kEtched);
  // The frames' dividers, and the ball boxes at the top right of each frame.
  for (int f = 0; f <= 9; ++f) {
    const double x = (f < 9 ? kFirstFrameX + kFrameWidth * f : kTenthX) + 0.5;
    Line(cr, x, 3, x, kHeight - 3);
  }
  for (int f = 0; f < 9; ++f) {
    const double x = kSecondBallX + kFrameWidth * f + 0.5;
    cairo_rectangle(cr, x, kBallBoxY + 0.5, kBallBoxWidth, kBallBoxHeight);
    cairo_stroke(cr);
  }
  for (int x : kTenthBallX) {
    cairo_rectangle(cr, x + 0.5, kBallBoxY + 0.5, kBallBoxWidth, kBallBoxHeight);
    cairo_stroke(cr);
  }
  // The frame numbers above the boxes.
  canvas::SelectFont(cr, style::kTextBoldFont, 8);
  canvas::SetColor(cr, style::kFrame);
  for (int f = 0; f < 10; ++f) {
    const std::string number = std::to_string(f + 1);
    const double left = f < 9 ? kFirstFrameX + kFrameWidth * f : kTenthX;
    cairo_move_to(cr, left + 3, 11);
    cairo_show_text(cr, number.c_str());
  }
  // The name box's underline.
  canvas::SetColor(cr, style::kEtched);
  Line(cr, 6, 31.5, kFirstFrameX - 4, 31.5);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, PaintSheet);
}

}  // namespace

VARARU_PICTURE_RECIPE(2478, "Solitaire: Bowling's score sheet of ten frames", Make);
