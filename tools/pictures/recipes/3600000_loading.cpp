// The loading picture, shown full screen while each room is built: the product's name on a calm
// deep-teal field.

#include <cmath>

#include "tools/pictures/canvas.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr const char* kTitle = "Vararu";
constexpr const char* kLoading = "Loading";
constexpr double kTitleSize = 112, kTitleSpacing = 10, kTitleBaseline = 300;

// Deep teal, darker toward the edges, with a soft light above the title.
void PaintBackground(cairo_t* cr) {
  constexpr style::Rgb kDeep{0x0C, 0x33, 0x3A}, kDeepest{0x06, 0x1C, 0x22};
  canvas::SetVerticalGradient(cr, kHeight, kDeep, kDeepest);
  cairo_paint(cr);

  cairo_pattern_t* glow =
      cairo_pattern_create_radial(kWidth / 2.0, 250, 20, kWidth / 2.0, 250, 430);
  canvas::AddStop(glow, 0.0, style::kTeal, 0.85);
  canvas::AddStop(glow, 0.55, style::kTeal, 0.30);
  canvas::AddStop(glow, 1.0, style::kTeal, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);

  // A faint vignette keeps the corners quiet.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 300,
                                                          kWidth / 2.0, kHeight / 2.0, 560);
  canvas::AddStop(vignette, 0.0, style::kBlack, 0.0);
  canvas::AddStop(vignette, 1.0, style::kBlack, 0.35);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

// Four card suits, light and coral, in a row under the title: the collection at a glance.
void PaintSuits(cairo_t* cr, double centreX, double baseline) {
  const char* suits[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
  canvas::SelectFont(cr, style::kTextFont, 22);
  double spacing = 34;
  double x = centreX - spacing * 1.5;
  for (int i = 0; i < 4; ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, suits[i], &extents);
    cairo_move_to(cr, x - extents.x_advance / 2, baseline);
    canvas::SetColor(cr, i % 2 ? style::kCoral : style::kPaper, 0.9);
    cairo_show_text(cr, suits[i]);
    x += spacing;
  }
}

void PaintTitle(cairo_t* cr) {
  canvas::SelectFont(cr, style::kTitleFont, kTitleSize);
  double width = canvas::SpacedTextWidth(cr, kTitle, kTitleSpacing);
  double x = (kWidth - width) / 2;
  canvas::SoftShadow(cr, kWidth, kHeight, style::kTitleShadow, [&](cairo_t* layer) {
    canvas::SelectFont(layer, style::kTitleFont, kTitleSize);
    canvas::SpacedTextPath(layer, kTitle, kTitleSpacing, x, kTitleBaseline);
  });
  // Paper, a touch warmer at the foot of the letters.
  cairo_pattern_t* ink = cairo_pattern_create_linear(0, kTitleBaseline - 90, 0, kTitleBaseline);
  canvas::AddStop(ink, 0.0, style::kPaper);
  canvas::AddStop(ink, 1.0, style::kPaperShade);
  canvas::SpacedTextPath(cr, kTitle, kTitleSpacing, x, kTitleBaseline);
  cairo_set_source(cr, ink);
  cairo_fill(cr);
  cairo_pattern_destroy(ink);

  // A saffron rule with rounded ends under the name.
  canvas::SetColor(cr, style::kSaffron);
  canvas::RoundedRect(cr, kWidth / 2.0 - 70, kTitleBaseline + 34, 140, 5, 2.5);
  cairo_fill(cr);
}

void PaintLoading(cairo_t* cr) {
  canvas::SelectFont(cr, style::kTextFont, 17);
  double spacing = 3;
  double textWidth = canvas::SpacedTextWidth(cr, kLoading, spacing);
  double dotsWidth = 3 * 10;
  double x = (kWidth - textWidth - dotsWidth) / 2;
  double baseline = 520;
  canvas::SpacedTextPath(cr, kLoading, spacing, x, baseline);
  canvas::SetColor(cr, style::kPaperShade, 0.85);
  cairo_fill(cr);
  // Three dots, brightening to the right.
  for (int i = 0; i < 3; ++i) {
    canvas::SetColor(cr, style::kSaffron, 0.45 + 0.25 * i);
    cairo_arc(cr, x + textWidth + 10 + 10 * i, baseline - 3.5, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void MakeLoadingPicture(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    PaintBackground(cr);
    PaintTitle(cr);
    PaintSuits(cr, kWidth / 2.0, kTitleBaseline + 92);
    PaintLoading(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600000, "loading picture", MakeLoadingPicture);
