// The drawing of Orbelle's pictures: gem tiles with their twelve shapes, stars and glows, the
// night sky, the instrument panels and the effects, shared by the game's recipe files.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

#include "tools/pictures/canvas.h"

namespace orbelleart {

// A tile picture is the 50 x 50 view of a square; the tile itself fills 40 x 40 of it.
constexpr int kCel = 50;
constexpr double kFaceX = 5;
constexpr double kFaceSize = 40;
constexpr double kFaceRadius = 7;
constexpr int kTileCels = 8;  // 0 at rest, 1-5 a sheen crossing it, 6-7 a glint
constexpr int kNumShapes = 12;
constexpr int kNumColors = 8;

// Screen places the pictures are drawn for (the main plane is 800 x 600).
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr double kBoardLeft = 60;
constexpr double kBoardTop = 11;
constexpr double kPitch = 42;
constexpr double kPanelLeft = 618;
constexpr double kPanelBottom = 575;

// A rectangle of the screen.
struct Box {
  double x, y, width, height;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  double CentreX() const { return x + width / 2; }
  double CentreY() const { return y + height / 2; }
};
constexpr Box kBoardPlate{54, 5, 560, 395};
// The band under the board: the planet's view, the constellation's window, the detector.
constexpr Box kPlanetView{6, 405, 226, 166};
constexpr Box kSkyWindow{238, 405, 194, 166};
constexpr Box kNamePlate{244, 541, 182, 23};
constexpr Box kDetectorView{438, 405, 174, 166};
constexpr double kDetectorX = 506, kDetectorY = 478, kDetectorRadius = 54;
constexpr double kDetectorLampX = 592, kDetectorLampTop = 432, kDetectorLabelX = 572;
constexpr double kPlanetX = 112, kPlanetY = 490, kPlanetRadius = 40;
// The right-hand panel's parts.
constexpr Box kButtonBox{652, 322, 124, 34};
constexpr Box kScoreWindow{656, 446, 119, 26};
constexpr Box kFaceWindow{658, 469, 110, 87};
constexpr Box kNameWindow{656, 553, 119, 21};
constexpr double kCounterY = 376;
constexpr double kLightX = 635;

inline style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  auto lerp = [t](uint8_t x, uint8_t y) {
    return uint8_t(std::lround(double(x) + (double(y) - double(x)) * t));
  };
  return {lerp(a.red, b.red), lerp(a.green, b.green), lerp(a.blue, b.blue)};
}
inline style::Rgb Lighter(style::Rgb c, double t) {
  return Mix(c, style::kWhite, t);
}
inline style::Rgb Darker(style::Rgb c, double t) {
  return Mix(c, style::kBlack, t);
}

// The game's own shades, all drawn from the product's palette.
inline const style::Rgb kDeepSky = Darker(style::kNightBottom, 0.25);
inline const style::Rgb kSlate = Mix(style::kNightTop, style::kTeal, 0.22);
inline const style::Rgb kSlateLight = Mix(style::kNightTop, style::kTealLight, 0.38);
inline const style::Rgb kBrass = Darker(style::kSaffron, 0.18);
inline const style::Rgb kLaserRed = Lighter(style::kCoral, 0.1);
inline const style::Rgb kSignalGreen = Lighter(style::kPieceColors[3], 0.4);
inline const style::Rgb kWell = Mix(style::kNightBottom, style::kTeal, 0.14);

// A small repeatable generator, so that a picture comes out the same at every build.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return double(state_ >> 8) / double(1u << 24);
  }
  double Between(double low, double high) { return low + (high - low) * Next(); }

 private:
  uint32_t state_;
};

inline void Glow(cairo_t* cr, double x, double y, double radius, style::Rgb color, double alpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  canvas::AddStop(glow, 0.0, color, alpha);
  canvas::AddStop(glow, 0.35, color, alpha * 0.45);
  canvas::AddStop(glow, 1.0, color, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// A star with `points` points; inner is the radius of its hollows.
inline void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points,
                     double turn = -M_PI / 2) {
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = turn + i * M_PI / points;
    if (i == 0) {
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    } else {
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

inline void RegularPolygon(cairo_t* cr, double x, double y, double r, int sides, double turn) {
  for (int i = 0; i < sides; ++i) {
    const double a = turn + i * 2 * M_PI / sides;
    if (i == 0) {
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    } else {
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// The twelve shapes, about (x, y) within a radius r: disc, square, triangle, diamond, drop,
// heart, crescent, cross, hexagon, ring, bolt and clover. Paths are filled with the even-odd rule.
inline void ShapePath(cairo_t* cr, int shape, double x, double y, double r) {
  switch (shape) {
    case 0:
      cairo_arc(cr, x, y, r * 0.82, 0, 2 * M_PI);
      break;
    case 1:
      canvas::RoundedRect(cr, x - r * 0.74, y - r * 0.74, r * 1.48, r * 1.48, r * 0.18);
      break;
    case 2:
      RegularPolygon(cr, x, y + r * 0.18, r * 0.98, 3, -M_PI / 2);
      break;
    case 3:
      RegularPolygon(cr, x, y, r * 0.98, 4, -M_PI / 2);
      break;
    case 4:  // a drop, point up
      cairo_move_to(cr, x, y - r * 0.98);
      cairo_curve_to(cr, x + r * 0.35, y - r * 0.45, x + r * 0.78, y - r * 0.05, x + r * 0.78,
                     y + r * 0.3);
      cairo_arc(cr, x, y + r * 0.3, r * 0.78, 0, M_PI);
      cairo_curve_to(cr, x - r * 0.78, y - r * 0.05, x - r * 0.35, y - r * 0.45, x, y - r * 0.98);
      cairo_close_path(cr);
      break;
    case 5:  // a heart
      cairo_move_to(cr, x, y + r * 0.88);
      cairo_curve_to(cr, x - r * 1.2, y + r * 0.05, x - r * 0.85, y - r * 0.95, x, y - r * 0.38);
      cairo_curve_to(cr, x + r * 0.85, y - r * 0.95, x + r * 1.2, y + r * 0.05, x, y + r * 0.88);
      cairo_close_path(cr);
      break;
    case 6:  // a crescent opening to the right
      cairo_arc(cr, x - r * 0.08, y, r * 0.86, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + r * 0.32, y - r * 0.12, r * 0.66, 0, 2 * M_PI);
      break;
    case 7: {  // a cross
      const double a = r * 0.3;
      const double b = r * 0.86;
      cairo_move_to(cr, x - a, y - b);
      cairo_line_to(cr, x + a, y - b);
      cairo_line_to(cr, x + a, y - a);
      cairo_line_to(cr, x + b, y - a);
      cairo_line_to(cr, x + b, y + a);
      cairo_line_to(cr, x + a, y + a);
      cairo_line_to(cr, x + a, y + b);
      cairo_line_to(cr, x - a, y + b);
      cairo_line_to(cr, x - a, y + a);
      cairo_line_to(cr, x - b, y + a);
      cairo_line_to(cr, x - b, y - a);
      cairo_line_to(cr, x - a, y - a);
      cairo_close_path(cr);
      break;
    }
    case 8:
      RegularPolygon(cr, x, y, r * 0.9, 6, 0);
      break;
    case 9:  // a ring
      cairo_arc(cr, x, y, r * 0.86, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.46, 0, 2 * M_PI);
      break;
    case 10:  // a bolt
      cairo_move_to(cr, x + r * 0.22, y - r * 0.98);
      cairo_line_to(cr, x - r * 0.62, y + r * 0.12);
      cairo_line_to(cr, x - r * 0.02, y + r * 0.12);
      cairo_line_to(cr, x - r * 0.26, y + r * 0.98);
      cairo_line_to(cr, x + r * 0.64, y - r * 0.18);
      cairo_line_to(cr, x + r * 0.04, y - r * 0.18);
      cairo_close_path(cr);
      break;
    default: {  // a clover of three leaves and a stem
      const double leaf = r * 0.38;
      for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + std::cos(a) * r * 0.42, y - r * 0.08 + std::sin(a) * r * 0.42, leaf, 0,
                  2 * M_PI);
      }
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, x - r * 0.08, y + r * 0.2, r * 0.16, r * 0.78);
      break;
    }
  }
}

inline void FaceRect(cairo_t* cr, double inset = 0) {
  canvas::RoundedRect(cr, kFaceX + inset, kFaceX + inset, kFaceSize - 2 * inset,
                      kFaceSize - 2 * inset, kFaceRadius - inset * 0.5);
}

// A gem tile body in a colour: lighter at the top, a bevel, and a darker rim.
inline void PaintTileBody(cairo_t* cr, style::Rgb color) {
  canvas::SoftShadow(cr, kCel, kCel, {0, 1.5, 2, 0.55}, [](cairo_t* c) { FaceRect(c); });
  FaceRect(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, kFaceX, 0, kFaceX + kFaceSize);
  canvas::AddStop(body, 0.0, Lighter(color, 0.28));
  canvas::AddStop(body, 0.55, color);
  canvas::AddStop(body, 1.0, Darker(color, 0.28));
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // The bevel: a light upper edge and a dark lower one.
  cairo_set_line_width(cr, 1.6);
  FaceRect(cr, 1.6);
  cairo_pattern_t* bevel = cairo_pattern_create_linear(0, kFaceX, 0, kFaceX + kFaceSize);
  canvas::AddStop(bevel, 0.0, style::kWhite, 0.55);
  canvas::AddStop(bevel, 0.5, style::kWhite, 0.0);
  canvas::AddStop(bevel, 0.51, style::kBlack, 0.0);
  canvas::AddStop(bevel, 1.0, style::kBlack, 0.35);
  cairo_set_source(cr, bevel);
  cairo_stroke(cr);
  FaceRect(cr, 0.5);
  canvas::SetColor(cr, Darker(color, 0.55), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The white sign of a shape, with a soft shadow so that it stands off the body.
inline void PaintSymbol(cairo_t* cr, int shape, style::Rgb color) {
  const double c = kFaceX + kFaceSize / 2;
  const double r = 12.5;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_translate(cr, 0.8, 1.4);
  ShapePath(cr, shape, c, c, r);
  canvas::SetColor(cr, Darker(color, 0.6), 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ShapePath(cr, shape, c, c, r);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, c - r, 0, c + r);
  canvas::AddStop(fill, 0.0, style::kWhite);
  canvas::AddStop(fill, 1.0, Mix(style::kWhite, color, 0.18));
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  canvas::SetColor(cr, Darker(color, 0.45), 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A four-pointed glint of light.
inline void Sparkle(cairo_t* cr, double x, double y, double size, double alpha) {
  Glow(cr, x, y, size * 0.7, style::kWhite, alpha * 0.6);
  StarPath(cr, x, y, size, size * 0.16, 4, 0);
  canvas::SetColor(cr, style::kWhite, alpha);
  cairo_fill(cr);
}

// The idle animation's cels over a tile: a sheen crossing it (1-5), a glint (6, 7).
inline void PaintIdle(cairo_t* cr, int cel) {
  if (cel >= 1 && cel <= 5) {
    cairo_save(cr);
    FaceRect(cr, 1);
    cairo_clip(cr);
    const double along = kFaceX - 12 + (cel - 1) * 13.0;
    cairo_pattern_t* band = cairo_pattern_create_linear(along, along, along + 14, along + 14);
    canvas::AddStop(band, 0.0, style::kWhite, 0.0);
    canvas::AddStop(band, 0.5, style::kWhite, 0.42);
    canvas::AddStop(band, 1.0, style::kWhite, 0.0);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
  } else if (cel == 6 || cel == 7) {
    Sparkle(cr, kFaceX + 9, kFaceX + 8, cel == 6 ? 6 : 9, cel == 6 ? 0.75 : 1.0);
  }
}

// The saffron ring of a tile chosen in the rack.
inline void PaintSelection(cairo_t* cr) {
  FaceRect(cr, -2.5);
  canvas::SetColor(cr, style::kSaffron, 0.35);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  FaceRect(cr, -1.5);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The four quarters of a many-coloured tile meet at the centre: quarter 0 top, 1 right, 2 bottom,
// 3 left.
inline void QuarterPath(cairo_t* cr, int quarter) {
  const double a = kFaceX, b = kFaceX + kFaceSize, c = kFaceX + kFaceSize / 2;
  const double corners[4][2][2] = {
      {{a, a}, {b, a}}, {{b, a}, {b, b}}, {{b, b}, {a, b}}, {{a, b}, {a, a}}};
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, corners[quarter][0][0], corners[quarter][0][1]);
  cairo_line_to(cr, corners[quarter][1][0], corners[quarter][1][1]);
  cairo_close_path(cr);
}

// A night sky over the whole rectangle: the product's night gradient and faint stars.
inline void PaintNight(cairo_t* cr, double width, double height, uint32_t seed, int stars) {
  canvas::SetVerticalGradient(cr, height, style::kNightTop, style::kNightBottom);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  Dice dice(seed);
  for (int i = 0; i < stars; ++i) {
    const double x = dice.Between(0, width), y = dice.Between(0, height);
    const double size = dice.Between(0.35, 1.1);
    const double alpha = dice.Between(0.25, 0.85);
    cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    canvas::SetColor(cr, Mix(style::kStarlight, style::kTealLight, dice.Next() * 0.5), alpha);
    cairo_fill(cr);
  }
}

// A sunken plate of the screen: deep night with a teal rim.
inline void PaintPlate(cairo_t* cr, const Box& b, double radius, double alpha = 0.9) {
  canvas::RoundedRect(cr, b.x, b.y, b.width, b.height, radius);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, b.y, 0, b.Bottom());
  canvas::AddStop(fill, 0.0, Darker(style::kNightBottom, 0.35), alpha);
  canvas::AddStop(fill, 1.0, Darker(style::kNightTop, 0.2), alpha);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
}

// The rim of a plate: a teal line with a fainter one inside it.
inline void PaintRim(cairo_t* cr, const Box& b, double radius) {
  canvas::RoundedRect(cr, b.x + 0.5, b.y + 0.5, b.width - 1, b.height - 1, radius);
  canvas::SetColor(cr, style::kTealLight, 0.75);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, b.x + 3, b.y + 3, b.width - 6, b.height - 6, radius - 2);
  canvas::SetColor(cr, style::kTeal, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A small brass stud.
inline void Stud(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
  cairo_pattern_t* stud = cairo_pattern_create_radial(x - 0.8, y - 0.8, 0.2, x, y, 2.8);
  canvas::AddStop(stud, 0.0, Lighter(kBrass, 0.6));
  canvas::AddStop(stud, 1.0, Darker(kBrass, 0.3));
  cairo_set_source(cr, stud);
  cairo_fill(cr);
  cairo_pattern_destroy(stud);
}

// Text centred on a point, in a font file at a pixel size.
inline void CentredText(cairo_t* cr, const char* text, const char* font, double size, double x,
                        double baseline, double spacing = 0) {
  canvas::SelectFont(cr, font, size);
  const double width = canvas::SpacedTextWidth(cr, text, spacing);
  canvas::SpacedTextPath(cr, text, spacing, x - width / 2, baseline);
}

// A full-screen cel trimmed to what it draws, keeping its place as its offsets.
inline void AddScreenCel(PictureMaker& maker, const std::function<void(cairo_t*)>& draw) {
  maker.AddCel(kScreenWidth, kScreenHeight, draw, CelOptions{true, true});
}

// Registers one recipe per number of a constant list: Recipe<number>::Make draws that picture.
template <template <int32_t> class Recipe, const auto& Numbers, std::size_t... I>
int RegisterEach(std::index_sequence<I...>, const char* title) {
  (RegisterPictureRecipe({Numbers[I], title, &Recipe<Numbers[I]>::Make}), ...);
  return 0;
}
template <template <int32_t> class Recipe, const auto& Numbers>
int RegisterEach(const char* title) {
  return RegisterEach<Recipe, Numbers>(std::make_index_sequence<std::size(Numbers)>{}, title);
}

}  // namespace orbelleart
