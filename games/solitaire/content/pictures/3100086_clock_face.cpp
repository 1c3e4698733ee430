// Clock's face: a cream dial with a wooden rim behind the twelve hour piles, each hour marked with
// the rank its pile takes (A at one o'clock round to Q at twelve), so the player sees where every
// turned card goes. The view stands at (0, 0); the dial's centre is the centre of the hours' circle
// of cards, (395, 276) on the table.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr double kCentreX = 395, kCentreY = 276;
constexpr double kRimX = 252, kRimY = 242;
constexpr double kRimWidth = 12;
// The rank labels stand inside the ring of cards, the ticks between the cards.
constexpr double kLabelRadius = 0.64;
constexpr double kLabelSize = 30;
constexpr double kPi = 3.14159265358979323846;
constexpr int kLeft = int(kCentreX - kRimX - kRimWidth), kTop = int(kCentreY - kRimY - kRimWidth);
constexpr int kWidth = int(2 * (kRimX + kRimWidth)), kHeight = int(2 * (kRimY + kRimWidth));
constexpr const char* kRanks[12] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};

void PaintFace(cairo_t* cr) {
  const double cx = kCentreX - kLeft, cy = kCentreY - kTop;
  canvas::EllipsePath(cr, cx, cy, kRimX, kRimY);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx, cy - 40, 20, cx, cy, kRimX);
  canvas::AddStop(face, 0.0, style::kPaper);
  canvas::AddStop(face, 1.0, style::kPaperShade);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  cairo_set_line_width(cr, kRimWidth);
  canvas::SetColor(cr, style::kWoodLight);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx, cy, kRimX + kRimWidth / 2 - 1, kRimY + kRimWidth / 2 - 1);
  cairo_set_line_width(cr, 2);
  canvas::SetColor(cr, style::kWoodDark);
  cairo_stroke(cr);
  // Half-hour ticks between the piles, a ring of small dots round the centre.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int h = 0; h < 12; ++h) {
    const double angle = (h + 0.5) * kPi / 6;
    const double sx = std::sin(angle), sy = -std::cos(angle);
    cairo_move_to(cr, cx + sx * kRimX * 0.86, cy + sy * kRimY * 0.86);
    cairo_line_to(cr, cx + sx * kRimX * 0.95, cy + sy * kRimY * 0.95);
    cairo_set_line_width(cr, 4);
    canvas::SetColor(cr, style::kFrame);
    cairo_stroke(cr);
  }
  canvas::SelectFont(cr, style::kTitleFont, kLabelSize);
  for (int h = 0; h < 12; ++h) {
    const double angle = (h + 1) * kPi / 6;
    const double x = cx + std::sin(angle) * kRimX * kLabelRadius;
    const double y = cy - std::cos(angle) * kRimY * kLabelRadius;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, kRanks[h], &extents);
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2,
                  y - extents.y_bearing - extents.height / 2);
    canvas::SetColor(cr, style::kFrame);
    cairo_show_text(cr, kRanks[h]);
  }
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, PaintFace, CelOptions{false, false, kLeft, kTop});
}

}  // namespace

VARARU_PICTURE_RECIPE(3100086, "Solitaire: Clock's face behind the hour piles", Make);
