// Orbelle's eighteen background animations, full-screen cels trimmed to what they draw: the
// hidden-star detector's ping (3603500), and the life of the sky under the board: twinkling stars,
// shooting stars and a comet, the planet's moon and satellite, the detector's scan and lamps.

#include <array>

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Draws each animation through a table whose index is the picture number less this first number.
// Every number gets a Make, which looks up its row, adds as many screen cels as the row says and
// hands the cel index and count to the row's paint function. The painters keep no state: position,
// phase and brightness come from the cel index, so each cel can be painted alone. Some painters
// have their row's cel count built into their arithmetic, so the two must change together.
constexpr int32_t kFirst = 3603500;

// Stars that twinkle in turn, a random cel at a time: cel c brightens every third star from c.
void Twinkles(cairo_t* cr, const Box& area, uint32_t seed, int cel, int count) {
  // Reseeding for each cel keeps the stars in place while their brightness changes. With nine
  // stars and four cels, cel 0 brightens stars 0, 3 and 6, cel 1 stars 2, 5 and 8, cel 2 stars 1,
  // 4 and 7, and cel 3 repeats cel 0.
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // The margin of 8 exceeds the largest glow radius, 6, so no glow crosses the edge of the area.
    const double x = dice.Between(area.x + 8, area.Right() - 8);
    const double y = dice.Between(area.y + 8, area.Bottom() - 8);
    const double bright = (i + cel) % 3 == 0 ? 1.0 : 0.25;
    Glow(cr, x, y, 3 + 3 * bright, style::kStarlight, 0.5 * bright);
    cairo_arc(cr, x, y, 0.6 + 0.7 * bright, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kStarlight, 0.4 + 0.6 * bright);
    cairo_fill(cr);
  }
}

// A shooting star along a line: cels 0 to last - 1 move it, the last cel is empty (the rest).
void ShootingStar(cairo_t* cr, int cel, int cels, double x0, double y0, double x1, double y1,
                  style::Rgb tint) {
  if (cel >= cels - 1) return;
  // Dividing by cels - 2 lands the last moving cel exactly on the end point: of 8 cels, cel 3 is
  // the midpoint and cel 6 gives t = 1. A count of 2 would divide by zero.
  const double t = double(cel) / (cels - 2);
  const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
  const double tail = 26;
  // The two end points must differ, because the direction is divided by this length.
  const double len = std::hypot(x1 - x0, y1 - y0);
  const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
  cairo_pattern_t* streak = cairo_pattern_create_linear(x, y, x - ux * tail, y - uy * tail);
  canvas::AddStop(streak, 0.0, tint, 0.95 * (1 - t * 0.6));
  canvas::AddStop(streak, 1.0, tint, 0.0);
  cairo_set_source(cr, streak);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - ux * tail, y - uy * tail);
  cairo_stroke(cr);
  cairo_pattern_destroy(streak);
  Glow(cr, x, y, 4, style::kWhite, 0.9 * (1 - t * 0.6));
}

void Detector(cairo_t* cr, int cel) {
  if (cel == 0) {
    cairo_arc(cr, kDetectorX, kDetectorY, 2.5, 0, 2 * M_PI);
    canvas::SetColor(cr, kSignalGreen, 0.5);
    cairo_fill(cr);
    return;
  }
  // Cels 1 to 5 give 0.2 to 1.0, so the 5 rests on the row's six cels. The ring ends at radius 52,
  // inside the scope's 54.
  const double t = cel / 5.0;
  Glow(cr, kDetectorX, kDetectorY, 14 + 10 * (1 - t), kSignalGreen, 0.8 * (1 - t * 0.5));
  cairo_arc(cr, kDetectorX, kDetectorY, 6 + t * (kDetectorRadius - 8), 0, 2 * M_PI);
  canvas::SetColor(cr, Lighter(kSignalGreen, 0.3), 1.0 - t * 0.7);
  cairo_set_line_width(cr, 3.5 - 2 * t);
  cairo_stroke(cr);
  // The lamps beside the scope light up from the foot.
  for (int lamp = 0; lamp < 5; ++lamp) {
    // Lamp 4 is the lowest: cel 1 lights it alone, and cel 5 lights all five.
    if (4 - lamp > cel - 1) continue;
    Glow(cr, kDetectorLampX, kDetectorLampTop + lamp * 17, 7, kSignalGreen, 0.8);
    cairo_arc(cr, kDetectorLampX, kDetectorLampTop + lamp * 17, 3.2, 0, 2 * M_PI);
    canvas::SetColor(cr, Lighter(kSignalGreen, 0.4));
    cairo_fill(cr);
  }
}

void Satellite(cairo_t* cr, int cel, int cels) {
  // Screen y grows downwards, so a negative sine is the upper, far half of the orbit. Of 12 cels,
  // 8, 9 and 10 lie there within 40 pixels of the planet's middle and stay empty.
  const double a = 2 * M_PI * cel / cels;
  const double x = kPlanetX + std::cos(a) * 78, y = kPlanetY + std::sin(a) * 26 - 6;
  // Behind the planet it is hidden.
  if (std::sin(a) < 0 && std::abs(x - kPlanetX) < kPlanetRadius) return;
  cairo_rectangle(cr, x - 1.5, y - 1.5, 3, 3);
  canvas::SetColor(cr, style::kPaper);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 6, y - 0.75, 12, 1.5);
  canvas::SetColor(cr, style::kTealLight, 0.8);
  cairo_fill(cr);
  if (cel % 3 == 0) Glow(cr, x, y, 4, style::kCoral, 0.9);
}

void Moon(cairo_t* cr, int cel, int cels) {
  const double x = 196, y = 430, r = 9;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kPaperShade);
  cairo_fill(cr);
  // Its shadow sweeps across it as the phases go round.
  const double phase = 2 * M_PI * cel / cels;
  cairo_save(cr);
  cairo_arc(cr, x, y, r + 0.3, 0, 2 * M_PI);
  cairo_clip(cr);
  // The cosine swings the shadow's centre from 9.9 pixels right of the moon at cel 0, over its
  // middle at cel 2, to 9.9 left at cel 4, then back. The clip keeps the shadow off the
  // surrounding sky.
  canvas::EllipsePath(cr, x + std::cos(phase) * r * 1.1, y, r * 1.05, r * 1.05);
  canvas::SetColor(cr, Darker(style::kNightBottom, 0.2), 0.92);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PlanetBands(cairo_t* cr, int cel) {
  cairo_save(cr);
  cairo_arc(cr, kPlanetX, kPlanetY, kPlanetRadius - 1, 0, 2 * M_PI);
  cairo_clip(cr);
  // Each cel draws a single band, stepping down through y = 472, 483, 494 and 505.
  const double y = kPlanetY - 18 + cel * 11;
  canvas::EllipsePath(cr, kPlanetX - 6, y, 18, 5);
  canvas::SetColor(cr, style::kPaper, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Scan(cairo_t* cr, int cel, int cels) {
  // The quarter turn taken off starts the arm at the top; eight cels then move it 45 degrees each,
  // clockwise on screen.
  const double a = 2 * M_PI * cel / cels - M_PI / 2;
  cairo_save(cr);
  cairo_arc(cr, kDetectorX, kDetectorY, kDetectorRadius - 1, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_move_to(cr, kDetectorX, kDetectorY);
  // Cairo joins the current point to the start of an arc with a straight line, so this makes a
  // wedge from the centre, trailing 0.5 radians behind the arm.
  cairo_arc(cr, kDetectorX, kDetectorY, kDetectorRadius, a - 0.5, a);
  cairo_close_path(cr);
  canvas::SetColor(cr, kSignalGreen, 0.18);
  cairo_fill(cr);
  cairo_move_to(cr, kDetectorX, kDetectorY);
  cairo_line_to(cr, kDetectorX + std::cos(a) * kDetectorRadius,
                kDetectorY + std::sin(a) * kDetectorRadius);
  canvas::SetColor(cr, kSignalGreen, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Beacon(cairo_t* cr, int cel) {
  const double x = 462, y = 424;
  cairo_move_to(cr, x, y + 16);
  cairo_line_to(cr, x, y + 3);
  canvas::SetColor(cr, kBrass, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const bool on = cel == 1 || cel == 2;
  if (on) Glow(cr, x, y, 9, style::kCoral, 0.8);
  cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
  canvas::SetColor(cr, on ? Lighter(style::kCoral, 0.4) : Darker(style::kCoral, 0.5));
  cairo_fill(cr);
}

void Comet(cairo_t* cr, int cel, int cels) {
  if (cel >= cels - 1) return;
  const double t = double(cel) / (cels - 2);
  const double x = kSkyWindow.x + 20 + t * 150, y = kSkyWindow.y + 24 + t * 36;
  cairo_save(cr);
  // The clip ends 2 pixels above the name plate (409 + 130 = 539 against 541). On the left it cuts
  // the tail, which in cel 0 reaches back to x = 218, outside the window.
  canvas::RoundedRect(cr, kSkyWindow.x + 4, kSkyWindow.y + 4, kSkyWindow.width - 8,
                      kNamePlate.y - kSkyWindow.y - 6, 10);
  cairo_clip(cr);
  cairo_pattern_t* tail = cairo_pattern_create_linear(x, y, x - 40, y - 10);
  canvas::AddStop(tail, 0.0, style::kTealLight, 0.6);
  canvas::AddStop(tail, 1.0, style::kTealLight, 0.0);
  cairo_set_source(cr, tail);
  cairo_move_to(cr, x, y - 2);
  cairo_line_to(cr, x - 40, y - 12);
  cairo_line_to(cr, x - 38, y - 6);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(tail);
  Glow(cr, x, y, 5, style::kWhite, 0.9);
  cairo_restore(cr);
}

void Drift(cairo_t* cr, int cel, int cels) {
  cairo_save(cr);
  canvas::RoundedRect(cr, kSkyWindow.x + 4, kSkyWindow.y + 4, kSkyWindow.width - 8,
                      kNamePlate.y - kSkyWindow.y - 6, 10);
  cairo_clip(cr);
  // Stops at 5/6 with six cels, so the height closes its full wave when the cels start over, while
  // x steps back to 278.
  const double t = double(cel) / cels;
  Glow(cr, kSkyWindow.x + 40 + 110 * t, 430 + 20 * std::sin(t * 2 * M_PI), 40,
       style::kPieceColors[4], 0.06);
  cairo_restore(cr);
}

void LampChase(cairo_t* cr, int cel) {
  // Six lamps match the row's six cels, so exactly one is lit in each.
  for (int lamp = 0; lamp < 6; ++lamp) {
    const double x = 452 + lamp * 8, y = 560;
    const bool lit = lamp == cel;
    if (lit) Glow(cr, x, y, 5, style::kSaffron, 0.8);
    cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
    canvas::SetColor(cr, lit ? style::kSaffron : Darker(style::kSaffron, 0.65));
    cairo_fill(cr);
  }
}

void OneTwinkle(cairo_t* cr, int cel, double x, double y) {
  // Cels 0 and 3 are both dim, so the glint rises sharply at cel 1 and fades through cel 2.
  const double s = cel == 1 ? 1.0 : cel == 2 ? 0.6 : 0.2;
  Sparkle(cr, x, y, 3 + 5 * s, 0.3 + 0.6 * s);
}

void Ship(cairo_t* cr, int cel, int cels) {
  const double t = double(cel) / cels;
  // The 14-pixel margins keep hull and glow inside the view. Cel 8 of 16 is the top of the arc, at
  // x = 119, y = 550.
  const double x = kPlanetView.x + 14 + t * (kPlanetView.width - 28),
               y = 560 - 10 * std::sin(t * M_PI);
  cairo_move_to(cr, x + 5, y);
  cairo_line_to(cr, x - 3, y - 2.5);
  cairo_line_to(cr, x - 3, y + 2.5);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kPaper, 0.9);
  cairo_fill(cr);
  Glow(cr, x - 5, y, 3.5, style::kSaffron, 0.8);
}

// A plain function pointer takes only lambdas without captures, so seeds and end points are
// written inside the lambdas of the table.
struct Animation {
  int cels;
  void (*paint)(cairo_t*, int cel, int cels);
};

// Row order fixes the picture numbers, from 3603500 for row 0 to 3603517 for row 17; a row
// inserted midway would shift all those after it.
const Animation kAnimations[18] = {
    {6, [](cairo_t* cr, int cel, int) { Detector(cr, cel); }},
    {4, [](cairo_t* cr, int cel, int) { Twinkles(cr, kPlanetView, 11, cel, 9); }},
    {4, [](cairo_t* cr, int cel, int) { Twinkles(cr, kDetectorView, 12, cel, 5); }},
    {8, [](cairo_t* cr, int cel,
           int cels) { ShootingStar(cr, cel, cels, 24, 418, 150, 452, style::kStarlight); }},
    {12, Satellite},
    {4, [](cairo_t* cr, int cel, int) { PlanetBands(cr, cel); }},
    {4, [](cairo_t* cr, int cel, int) { Beacon(cr, cel); }},
    {6, Drift},
    {8, Scan},
    {6, [](cairo_t* cr, int cel, int) { LampChase(cr, cel); }},
    {8, Moon},
    {8, Comet},
    {8, [](cairo_t* cr, int cel,
           int cels) { ShootingStar(cr, cel, cels, 220, 412, 110, 440, style::kTealLight); }},
    {8, [](cairo_t* cr, int cel,
           int cels) { ShootingStar(cr, cel, cels, 470, 520, 560, 548, style::kStarlight); }},
    {8, [](cairo_t* cr, int cel,
           int cels) { ShootingStar(cr, cel, cels, 40, 540, 160, 560, style::kPieceColors[2]); }},
    {4,
     [](cairo_t* cr, int cel, int) { OneTwinkle(cr, cel, kSkyWindow.x + 16, kSkyWindow.y + 18); }},
    {4, [](cairo_t* cr, int cel, int) { OneTwinkle(cr, cel, kDetectorView.Right() - 12, 418); }},
    {16, Ship},
};

template <int32_t Number>
struct Sky {
  static void Make(PictureMaker& maker) {
    // The table lasts as long as the program, so the draw function may hold a reference to its
    // row; cel is copied because the loop changes it.
    const Animation& animation = kAnimations[Number - kFirst];
    for (int cel = 0; cel < animation.cels; ++cel)
      AddScreenCel(maker,
                   [&animation, cel](cairo_t* cr) { animation.paint(cr, cel, animation.cels); });
  }
};

// This count must agree with the table's 18 rows, since Make indexes the table by number without a
// check.
constexpr auto kNumbers = [] {
  std::array<int32_t, 18> numbers{};
  for (int32_t i = 0; i < 18; ++i) numbers[std::size_t(i)] = kFirst + i;
  return numbers;
}();

// Exists for its initialiser, which registers the recipes; the value itself is just 0.
const int registered = RegisterEach<Sky, kNumbers>("Orbelle sky animation");

}  // namespace
