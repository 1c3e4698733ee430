// Word Search: the heading over the grid, the list's title in its middle.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(640, 58, [](cairo_t* cr) {
    canvas::SoftShadow(cr, 640, 58, style::kButtonShadow,
                       [](cairo_t* c) { canvas::RoundedRect(c, 4, 4, 632, 46, 14); });
    canvas::RoundedRect(cr, 4, 4, 632, 46, 14);
    canvas::SetVerticalGradient(cr, 58, style::kTealLight, style::kTeal);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kSaffron);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The plate the list's title is written on.
    canvas::RoundedRect(cr, 218, 8, 204, 40, 10);
    canvas::SetColor(cr, canvas::Mix(style::kTeal, style::kBlack, 0.3));
    cairo_fill(cr);
    canvas::SetColor(cr, style::kWhite);
    wsart::CentredText(cr, style::kTitleFont, 22, "Word Search", 110, 35);
    // A magnifying glass over a few letters.
    canvas::SetColor(cr, style::kPaper, 0.9);
    wsart::CentredText(cr, style::kTextBoldFont, 15, "F I N D", 530, 33);
    cairo_arc(cr, 590, 26, 11, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kSaffron);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 598, 34);
    cairo_line_to(cr, 608, 44);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(20017,
                      "Word Search: the heading over the grid, the list's title in its middle.",
                      Make);
