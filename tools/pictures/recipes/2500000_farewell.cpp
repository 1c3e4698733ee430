// The exit screen: a warm farewell on paper, the product's name and the four suits, shown for a
// few seconds as the game closes.

#include <cmath>

#include "tools/pictures/canvas.h"

namespace {

// Paints the exit screen as a single 800 by 600 cel, from back to front: paper and frame first,
// then the text lines, the saffron rule and the suits. The text helper only lays down a centred
// path, so each visible line needs a colour and a fill after it.
constexpr int kWidth = 800, kHeight = 600;

// The font must be selected before the width is measured, or the line would be centred by another
// font's size.
void Centred(cairo_t* cr, const char* font, double size, double spacing, const char* text,
             double baseline) {
  canvas::SelectFont(cr, font, size);
  double width = canvas::SpacedTextWidth(cr, text, spacing);
  canvas::SpacedTextPath(cr, text, spacing, (kWidth - width) / 2, baseline);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    cairo_pattern_t* paper =
        cairo_pattern_create_radial(kWidth / 2.0, 240, 60, kWidth / 2.0, 300, 520);
    canvas::AddStop(paper, 0, style::kPaper);
    canvas::AddStop(paper, 1, style::kPaperShade);
    cairo_set_source(cr, paper);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so only the local one is released here.
    cairo_pattern_destroy(paper);
    canvas::RoundedRect(cr, 24, 24, kWidth - 48, kHeight - 48, style::kPanelRadius);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, style::kPanelFrameWidth);
    cairo_stroke(cr);

    Centred(cr, style::kTextFont, 20, 4, "THANK YOU FOR PLAYING", 200);
    canvas::SetColor(cr, style::kInk, 0.8);
    cairo_fill(cr);
    // The shadow goes down before the teal name, so that the letters lie on top of it.
    canvas::SoftShadow(cr, kWidth, kHeight, style::Shadow{0, 3, 6, 0.25}, [](cairo_t* layer) {
      Centred(layer, style::kTitleFont, 100, 9, "Vararu", 318);
    });
    Centred(cr, style::kTitleFont, 100, 9, "Vararu", 318);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill(cr);
    canvas::SetColor(cr, style::kSaffron);
    canvas::RoundedRect(cr, kWidth / 2.0 - 80, 346, 160, 5, 2.5);
    cairo_fill(cr);

    const char* suits[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
    canvas::SelectFont(cr, style::kTextFont, 28);
    for (int i = 0; i < 4; ++i) {
      cairo_text_extents_t extents;
      cairo_text_extents(cr, suits[i], &extents);
      // Suit centres fall 48 apart around the middle, at x 328, 376, 424 and 472; half the advance
      // is taken off to centre each glyph.
      cairo_move_to(cr, kWidth / 2.0 + (i - 1.5) * 48 - extents.x_advance / 2, 410);
      // Odd places hold the heart and the diamond, hence coral.
      canvas::SetColor(cr, i % 2 ? style::kCoral : style::kInk);
      cairo_show_text(cr, suits[i]);
    }
    Centred(cr, style::kTitleFont, 22, 1.5, "See you again soon", 480);
    canvas::SetColor(cr, style::kFrame);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2500000, "exit screen", Make);
