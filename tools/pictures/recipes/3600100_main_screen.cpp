// The main screen: the product's name over a deep-teal table, three shelves for the games with
// their headings, the felt panel of Solitaire Arcade and the band the title cross-fades in. The
// buttons are pictures of their own, drawn into the places this picture leaves for them.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void PaintTable(cairo_t* cr) {
  constexpr style::Rgb kDeep{0x0C, 0x33, 0x3A}, kDeepest{0x06, 0x1C, 0x22};
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  FillVertical(cr, 0, kHeight, kDeep, kDeepest);
  cairo_pattern_t* glow = cairo_pattern_create_radial(kWidth / 2.0, 60, 10, kWidth / 2.0, 60, 420);
  canvas::AddStop(glow, 0, style::kTeal, 0.75);
  canvas::AddStop(glow, 1, style::kTeal, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // A faint diagonal weave, so the large field is not flat.
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, style::kWhite, 0.025);
  for (int x = -kHeight; x < kWidth; x += 14) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + kHeight, kHeight);
  }
  cairo_stroke(cr);
  cairo_pattern_t* vignette = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 320,
                                                          kWidth / 2.0, kHeight / 2.0, 600);
  canvas::AddStop(vignette, 0, style::kBlack, 0);
  canvas::AddStop(vignette, 1, style::kBlack, 0.4);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

void PaintTitle(cairo_t* cr) {
  constexpr double kSize = 60, kSpacing = 7;
  const char* name = "Vararu";
  canvas::SelectFont(cr, style::kTitleFont, kSize);
  double width = canvas::SpacedTextWidth(cr, name, kSpacing);
  double x = (kWidth - width) / 2;
  canvas::SoftShadow(cr, kWidth, kHeight, style::kTitleShadow, [&](cairo_t* layer) {
    canvas::SelectFont(layer, style::kTitleFont, kSize);
    canvas::SpacedTextPath(layer, name, kSpacing, x, kTitleBaseline);
  });
  canvas::SpacedTextPath(cr, name, kSpacing, x, kTitleBaseline);
  FillVertical(cr, kTitleBaseline - 50, kTitleBaseline, style::kPaper, style::kPaperShade);
  // The band the taglines cross-fade in, with a saffron spark at each end.
  const Box& band = kTaglineBand;
  canvas::RoundedRect(cr, band.x, band.y, band.width, band.height, band.height / 2);
  canvas::SetColor(cr, style::kBlack, 0.22);
  cairo_fill(cr);
  for (int side = 0; side < 2; ++side) {
    double sx = side ? band.x + band.width - 14 : band.x + 14;
    Star(cr, sx, band.y + band.height / 2, 5, 2);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  }
}

void Heading(cairo_t* cr, const char* text, double x, double baseline, double ruleEnd) {
  canvas::SelectFont(cr, style::kTitleFont, 14);
  double width = canvas::SpacedTextWidth(cr, text, 1.5);
  canvas::SpacedTextPath(cr, text, 1.5, x, baseline);
  canvas::SetColor(cr, style::kPaperShade, 0.9);
  cairo_fill(cr);
  // An etched rule runs on from the heading.
  double y = baseline - 4.5;
  canvas::SetColor(cr, style::kEtched, 0.55);
  cairo_rectangle(cr, x + width + 10, y, ruleEnd - (x + width + 10), 1);
  cairo_fill(cr);
  canvas::SetColor(cr, style::kWhite, 0.12);
  cairo_rectangle(cr, x + width + 11, y + 1, ruleEnd - (x + width + 10), 1);
  cairo_fill(cr);
}

void PaintShelves(cairo_t* cr) {
  const char* headings[] = {"Word games", "Mahjong", "Arcade & puzzles"};
  double shelfRight = kShelfLeft + 6 * kCellStep - 4;
  for (int shelf = 0; shelf < 3; ++shelf)
    Heading(cr, headings[shelf], kShelfLeft + 2, ShelfTop(shelf) + 13, shelfRight);
  // The word games leave two cells free: a quiet note of what the shelves hold.
  Box free = GameCell(0, 4);
  canvas::RoundedRect(cr, free.x, free.y, 2 * kCellWidth + 4, kCellHeight, 10);
  canvas::SetColor(cr, style::kBlack, 0.16);
  cairo_fill(cr);
  const char* lines[] = {"Sixteen games", "for one player", "or a table of", "friends."};
  canvas::SelectFont(cr, style::kTextFont, 12);
  for (int i = 0; i < 4; ++i) {
    CentredText(cr, style::kTextFont, 12, lines[i], 0, free.x + kCellWidth + 2,
                free.y + 36 + i * 16);
    canvas::SetColor(cr, style::kPaperShade, 0.75);
    cairo_fill(cr);
  }
}

void PaintArcadePanel(cairo_t* cr) {
  const Box& p = kArcadePanel;
  canvas::SoftShadow(cr, kWidth, kHeight, style::kButtonShadow, [&](cairo_t* layer) {
    canvas::RoundedRect(layer, p.x, p.y, p.width, p.height, style::kPanelRadius);
  });
  canvas::RoundedRect(cr, p.x, p.y, p.width, p.height, style::kPanelRadius);
  cairo_pattern_t* felt =
      cairo_pattern_create_radial(p.x + p.width / 2, p.y + p.height / 2, 20, p.x + p.width / 2,
                                  p.y + p.height / 2, p.height * 0.7);
  canvas::AddStop(felt, 0, style::kFeltCentre);
  canvas::AddStop(felt, 1, style::kFeltEdge);
  cairo_set_source(cr, felt);
  cairo_fill(cr);
  cairo_pattern_destroy(felt);
  canvas::RoundedRect(cr, p.x + 1, p.y + 1, p.width - 2, p.height - 2, style::kPanelRadius - 1);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, style::kPanelFrameWidth);
  cairo_stroke(cr);
  CentredText(cr, style::kTitleFont, 15, "Solitaire Arcade", 1, p.x + p.width / 2, p.y + 23);
  canvas::SetColor(cr, style::kPaper);
  cairo_fill(cr);
}

void PaintFooter(cairo_t* cr) {
  // The menu bar sits on this strip at the foot of the screen.
  cairo_rectangle(cr, 0, 575, kWidth, 25);
  canvas::SetColor(cr, style::kBlack, 0.3);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    PaintTable(cr);
    PaintTitle(cr);
    PaintShelves(cr);
    PaintArcadePanel(cr);
    PaintFooter(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600100, "main screen", Make);
