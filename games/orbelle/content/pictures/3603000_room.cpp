// Orbelle's room: the night sky with its haze, the board's plate of 117 wells, and the band under
// it with a ringed planet, the constellation's window and the hidden-star detector.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Builds one screen-sized cel from layers painted back to front on a single cairo context. Make,
// at the foot, sets the order: night and haze, then the board's plate with its wells, then the
// three instruments below. The helpers share nothing but that context, so a clip or tilt left
// behind would distort what follows; PaintPlanet wraps its own in save and restore. The positions
// are shared constants which the frames picture reads too, so rims and plates line up.
void PaintHaze(cairo_t* cr) {
  const struct {
    double x, y, r;
    style::Rgb color;
    double alpha;
  } clouds[] = {{180, 120, 260, style::kTealLight, 0.07},
                {520, 300, 300, style::kPieceColors[6], 0.06},
                {700, 520, 220, style::kTeal, 0.08},
                {90, 470, 200, style::kPieceColors[5], 0.05}};
  for (const auto& cloud : clouds) Glow(cr, cloud.x, cloud.y, cloud.r, cloud.color, cloud.alpha);
}

void PaintWells(cairo_t* cr) {
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 13; ++column) {
      const double x = kBoardLeft + kPitch * column + kFaceX;
      const double y = kBoardTop + kPitch * row + kFaceX;
      canvas::RoundedRect(cr, x, y, kFaceSize, kFaceSize, kFaceRadius);
      // Gradient coordinates are absolute, not relative to the shape, so a well in another row
      // needs a pattern that starts at its own y.
      cairo_pattern_t* well = cairo_pattern_create_linear(0, y, 0, y + kFaceSize);
      canvas::AddStop(well, 0.0, Darker(kWell, 0.35));
      canvas::AddStop(well, 1.0, kWell);
      cairo_set_source(cr, well);
      cairo_fill(cr);
      cairo_pattern_destroy(well);
      // Sunken: dark above, a faint light edge below.
      canvas::RoundedRect(cr, x + 0.5, y + 0.5, kFaceSize - 1, kFaceSize - 1, kFaceRadius);
      // The path is inset by half the line's width, so the stroke covers x to x + 1 and stays
      // within the face.
      canvas::SetColor(cr, style::kTealLight, 0.16);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

void PaintPlanet(cairo_t* cr) {
  PaintPlate(cr, kPlanetView, 10);
  Dice dice(5);
  for (int i = 0; i < 40; ++i) {
    cairo_arc(cr, dice.Between(kPlanetView.x + 6, kPlanetView.Right() - 6),
              dice.Between(kPlanetView.y + 6, kPlanetView.Bottom() - 6), dice.Between(0.4, 1.0), 0,
              2 * M_PI);
    canvas::SetColor(cr, style::kStarlight, dice.Between(0.2, 0.7));
    cairo_fill(cr);
  }
  const double x = kPlanetX, y = kPlanetY, r = kPlanetRadius;
  // The ring behind, the planet, the ring in front.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // This tilt and the radii 1.85 r and 0.42 r recur in the front half below and in picture
  // 3603031, whose shine follows the ring; change them together.
  cairo_rotate(cr, -0.32);
  // y runs downwards, so -40 to 0 keeps the far half of the ring. The ring fits the clip's width
  // for a radius up to about 47: (90 - 2.5) / 1.85 = 47.3.
  cairo_rectangle(cr, -90, -40, 180, 40);
  cairo_clip(cr);
  canvas::EllipsePath(cr, 0, 0, r * 1.85, r * 0.42);
  canvas::SetColor(cr, Lighter(kBrass, 0.2), 0.55);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  Glow(cr, x, y, r * 1.6, style::kTealLight, 0.12);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  // The small start circle lies up and to the left, 0.60 r from the centre with radius 0.1 r. It
  // is inside the globe, so the shading covers the whole disc.
  cairo_pattern_t* body = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.45, r * 0.1, x, y, r);
  canvas::AddStop(body, 0.0, Lighter(style::kTealLight, 0.35));
  canvas::AddStop(body, 0.6, style::kTeal);
  canvas::AddStop(body, 1.0, Darker(style::kTeal, 0.55));
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_save(cr);
  // The bands reach 1.2 r to each side; this clip trims them to the globe's edge.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_clip(cr);
  // Band centres run from -0.81 r to 0.81 r. In C++ -3 % 2 is -1, which counts as true, so the odd
  // bands on both sides of the middle are light and the even ones dark.
  for (int band = -3; band <= 3; ++band) {
    canvas::EllipsePath(cr, x, y + band * r * 0.27, r * 1.2, r * 0.07);
    canvas::SetColor(cr, band % 2 ? Lighter(style::kTeal, 0.3) : Darker(style::kTeal, 0.25), 0.35);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.32);
  // The near half, painted after the globe so that it crosses in front.
  cairo_rectangle(cr, -90, 0, 180, 40);
  cairo_clip(cr);
  canvas::EllipsePath(cr, 0, 0, r * 1.85, r * 0.42);
  canvas::SetColor(cr, Lighter(kBrass, 0.35), 0.85);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, 0, 0, r * 1.62, r * 0.34);
  canvas::SetColor(cr, kBrass, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintSkyWindow(cairo_t* cr) {
  canvas::RoundedRect(cr, kSkyWindow.x, kSkyWindow.y, kSkyWindow.width, kSkyWindow.height, 12);
  // Past its outer circle a cairo gradient keeps its last colour, so corners further than 120 from
  // the centre stay kDeepSky.
  cairo_pattern_t* sky =
      cairo_pattern_create_radial(kSkyWindow.CentreX(), 485, 10, kSkyWindow.CentreX(), 485, 120);
  canvas::AddStop(sky, 0.0, Mix(style::kNightTop, style::kPieceColors[6], 0.18));
  canvas::AddStop(sky, 1.0, kDeepSky);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  Dice dice(9);
  for (int i = 0; i < 70; ++i) {
    cairo_arc(cr, dice.Between(kSkyWindow.x + 8, kSkyWindow.Right() - 8),
              dice.Between(kSkyWindow.y + 8, kNamePlate.y - 4), dice.Between(0.3, 0.8), 0,
              2 * M_PI);
    canvas::SetColor(cr, style::kStarlight, dice.Between(0.12, 0.4));
    cairo_fill(cr);
  }
  // The plate the constellation's name is written on.
  canvas::RoundedRect(cr, kNamePlate.x, kNamePlate.y, kNamePlate.width, kNamePlate.height, 6);
  cairo_pattern_t* plate = cairo_pattern_create_linear(0, kNamePlate.y, 0, kNamePlate.Bottom());
  canvas::AddStop(plate, 0.0, Darker(kSlate, 0.15));
  canvas::AddStop(plate, 1.0, Darker(kSlate, 0.5));
  cairo_set_source(cr, plate);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(plate);
  canvas::SetColor(cr, kBrass, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void PaintDetector(cairo_t* cr) {
  PaintPlate(cr, kDetectorView, 10);
  const double x = kDetectorX, y = kDetectorY, r = kDetectorRadius;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_pattern_t* glass = cairo_pattern_create_radial(x, y, 4, x, y, r);
  canvas::AddStop(glass, 0.0, Mix(kDeepSky, style::kPieceColors[3], 0.22));
  canvas::AddStop(glass, 1.0, kDeepSky);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  for (int ring = 1; ring <= 3; ++ring) {
    // Dividing by 3.3 puts the rings at about 0.30, 0.61 and 0.91 of the radius, so the outermost
    // stays clear of the rim.
    cairo_arc(cr, x, y, r * ring / 3.3, 0, 2 * M_PI);
    canvas::SetColor(cr, kSignalGreen, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Four diameters 45 degrees apart make eight spokes. They gather in one path and are stroked
  // once, so the faint colour does not build up where they cross.
  for (int spoke = 0; spoke < 4; ++spoke) {
    const double a = spoke * M_PI / 4;
    cairo_move_to(cr, x - std::cos(a) * r, y - std::sin(a) * r);
    cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  canvas::SetColor(cr, kSignalGreen, 0.12);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r + 3, 0, 2 * M_PI);
  canvas::SetColor(cr, Darker(kBrass, 0.1));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r + 5, 0, 2 * M_PI);
  canvas::SetColor(cr, Lighter(kBrass, 0.3), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The instrument's label and its row of lamps to the right.
  cairo_save(cr);
  CentredText(cr, "DETECTOR", style::kTextBoldFont, 8, kDetectorLabelX, 562, 1.2);
  canvas::SetColor(cr, style::kTealLight, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  for (int lamp = 0; lamp < 5; ++lamp) {
    cairo_arc(cr, kDetectorLampX, kDetectorLampTop + lamp * 17, 4, 0, 2 * M_PI);
    canvas::SetColor(cr, Darker(kSignalGreen, 0.7));
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kBlack, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void Make(PictureMaker& maker) {
  maker.AddCel(kScreenWidth, kScreenHeight, [](cairo_t* cr) {
    PaintNight(cr, kScreenWidth, kScreenHeight, 3, 520);
    PaintHaze(cr);
    // The plate has to come before the wells, or it would cover them.
    PaintPlate(cr, kBoardPlate, 12, 0.94);
    PaintWells(cr);
    PaintPlanet(cr);
    PaintSkyWindow(cr);
    PaintDetector(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603000, "Orbelle room", Make);
