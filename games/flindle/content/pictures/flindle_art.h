// The drawing steps of Flindle's pictures: glass boards in the night colours, shining pieces in
// eight colours drawn from the palette, soft glows and the panel's lettering, shared by the game's
// picture recipes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/pictures/canvas.h"

namespace flindleart {

constexpr int kPiece = 31;
constexpr int kBoardWidth = 290;
constexpr int kBoardHeight = 412;
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 400;
constexpr int kFrames = 12;

using canvas::Glow;
using canvas::Mix;

// The eight piece colours, each far from the others in hue or lightness.
inline style::Rgb PieceColour(int kind) {
  switch (kind) {
    case 0:
      return style::kCoral;
    case 1:
      return style::kSaffron;
    case 2:
      return Mix(style::kJade, style::kWhite, 0.15);
    case 3:
      return Mix(style::kLapis, style::kWhite, 0.2);
    case 4:
      return Mix(Mix(style::kLapis, style::kCoral, 0.45), style::kWhite, 0.3);
    case 5:
      return style::kTealLight;
    case 6:
      return style::kIvory;
    default:
      return Mix(style::kCoral, style::kWhite, 0.55);
  }
}

inline const style::Rgb kGlassDeep = Mix(style::kNightBottom, style::kLapis, 0.25);
inline const style::Rgb kGlass = Mix(style::kNightTop, style::kLapis, 0.35);
inline const style::Rgb kMetal = Mix(style::kPaperShade, style::kNightTop, 0.45);
inline const style::Rgb kMetalDark = Mix(style::kNightTop, style::kPaperShade, 0.25);

inline void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// A shining ball of the colour, turned to `frame` of twelve: the solid kind carries a band round
// its middle, the marbled kind swirls. `lit` adds the hint's bright rim.
inline void Ball(cairo_t* cr, double cx, double cy, double r, style::Rgb colour, int frame,
                 bool marbled, bool lit) {
  const double turn = 2 * M_PI * frame / kFrames;
  cairo_pattern_t* body =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
  canvas::AddStop(body, 0, Mix(colour, style::kWhite, lit ? 0.65 : 0.45));
  canvas::AddStop(body, 0.55, colour);
  canvas::AddStop(body, 1, Mix(colour, style::kBlack, 0.45));
  cairo_set_source(cr, body);
  Circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_save(cr);
  Circle(cr, cx, cy, r);
  cairo_clip(cr);
  if (marbled) {
    for (int i = 0; i < 3; ++i) {
      const double a = turn + i * 2 * M_PI / 3;
      cairo_move_to(cr, cx, cy);
      cairo_curve_to(cr, cx + r * std::cos(a) * 0.9, cy + r * std::sin(a) * 0.9,
                     cx + r * std::cos(a + 1.1), cy + r * std::sin(a + 1.1),
                     cx + r * 1.1 * std::cos(a + 1.9), cy + r * 1.1 * std::sin(a + 1.9));
      canvas::SetColor(cr, Mix(colour, i % 2 ? style::kWhite : style::kBlack, 0.4), 0.75);
      cairo_set_line_width(cr, r * 0.22);
      cairo_stroke(cr);
    }
  } else {
    // The band, seen from the side as it turns.
    const double tilt = std::cos(turn);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, std::max(0.08, std::abs(tilt)));
    Circle(cr, 0, 0, r * 0.98);
    cairo_restore(cr);
    canvas::SetColor(cr, Mix(colour, style::kWhite, 0.3), 0.35);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    const double dotX = cx + r * 0.55 * std::sin(turn);
    Circle(cr, dotX, cy, r * 0.12);
    canvas::SetColor(cr, Mix(colour, style::kWhite, 0.6), 0.6 * std::max(0.0, tilt + 0.3));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The highlight stays where the light is.
  Glow(cr, cx - r * 0.35, cy - r * 0.4, r * 0.45, style::kWhite, 0.8);
  Circle(cr, cx, cy, r - 0.5);
  canvas::SetColor(cr, lit ? style::kWhite : Mix(colour, style::kBlack, 0.6), lit ? 0.95 : 0.8);
  cairo_set_line_width(cr, lit ? 2.0 : 1.0);
  cairo_stroke(cr);
}

// A bomb: a dark ball with a fuse whose spark flickers with the frame.
inline void Bomb(cairo_t* cr, int frame, bool lit) {
  const double c = kPiece / 2.0;
  Ball(cr, c, c + 1.5, 12.5, style::kNightTop, 0, false, lit);
  cairo_move_to(cr, c + 5, c - 8);
  cairo_curve_to(cr, c + 8, c - 13, c + 11, c - 12, c + 12, c - 14);
  canvas::SetColor(cr, style::kPaperShade);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double spark = 2.5 + 1.5 * std::sin(frame * 2.1);
  Glow(cr, c + 12, c - 14, spark * 2, style::kSaffron, 0.95);
  Glow(cr, c + 12, c - 14, spark, style::kWhite, 1.0);
}

// A wild card: a ball of every colour, turning.
inline void WildCard(cairo_t* cr, int frame, bool lit) {
  const double c = kPiece / 2.0, r = 13.5;
  for (int k = 0; k < 8; ++k) {
    const double a0 = 2 * M_PI * (k + frame / double(kFrames)) / 8;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, r, a0, a0 + 2 * M_PI / 8);
    cairo_close_path(cr);
    canvas::SetColor(cr, PieceColour(k));
    cairo_fill(cr);
  }
  Glow(cr, c - 4, c - 5, 7, style::kWhite, 0.85);
  Circle(cr, c, c, r);
  canvas::SetColor(cr, lit ? style::kWhite : style::kNightTop, 0.9);
  cairo_set_line_width(cr, lit ? 2.0 : 1.2);
  cairo_stroke(cr);
}

// The wipe-out piece: a bright blade pointing across its row.
inline void WipeOut(cairo_t* cr, double phase) {
  const double c = kPiece / 2.0;
  Glow(cr, c, c, 15, style::kSaffron, 0.5 + 0.3 * std::sin(phase));
  cairo_move_to(cr, 3, c);
  cairo_line_to(cr, c, 3);
  cairo_line_to(cr, kPiece - 3, c);
  cairo_line_to(cr, c, kPiece - 3);
  cairo_close_path(cr);
  canvas::SetColor(cr, Mix(style::kSaffron, style::kWhite, 0.3));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kCoral);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Circle(cr, c, c, 4);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

// A text centred on (x, y) in the title font, white with a soft dark edge.
inline void CentredText(cairo_t* cr, const char* text, double x, double y, double size,
                        style::Rgb colour, const char* font = style::kTitleFont) {
  canvas::SelectFont(cr, font, size);
  const double width = canvas::SpacedTextWidth(cr, text, 0.5);
  cairo_font_extents_t extents;
  cairo_font_extents(cr, &extents);
  const double baseline = y + (extents.ascent - extents.descent) / 2;
  canvas::SpacedTextPath(cr, text, 0.5, x - width / 2, baseline);
  canvas::SetColor(cr, style::kNightBottom, 0.8);
  cairo_set_line_width(cr, size / 8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  canvas::SetColor(cr, colour);
  cairo_fill(cr);
}

// The panel: a night-blue plate with a saffron rim.
inline void Panel(cairo_t* cr, int width, int height) {
  canvas::SoftShadow(cr, width, height, style::kTitleShadow, [&](cairo_t* c) {
    canvas::RoundedRect(c, 8, 8, width - 16, height - 20, style::kPanelRadius * 2);
  });
  canvas::RoundedRect(cr, 8, 8, width - 16, height - 20, style::kPanelRadius * 2);
  canvas::SetVerticalGradient(cr, height, Mix(style::kNightTop, style::kLapis, 0.4),
                              style::kNightBottom);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron, 0.85);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A button of the panel in its normal and pressed states.
inline void PanelButton(PictureMaker& maker, const char* label) {
  for (int pressed = 0; pressed < 2; ++pressed)
    maker.AddCel(160, 44, [&](cairo_t* cr) {
      canvas::RoundedRect(cr, 2, 2 + pressed, 156, 38, style::kButtonRadius);
      canvas::SetVerticalGradient(cr, 44, pressed ? style::kTeal : style::kTealLight,
                                  pressed ? style::kTealLight : style::kTeal);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kSaffron);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      CentredText(cr, label, 80, 21 + pressed, 19, style::kWhite);
    });
}

// A board of either look: the well, the ceiling's back plate, the frame, the front plate and the
// dead zone's line over the pieces.
inline void Board(PictureMaker& maker, bool stars) {
  const style::Rgb deep = stars ? Mix(style::kNightBottom, style::kTeal, 0.2) : kGlassDeep;
  const style::Rgb glass = stars ? Mix(style::kNightTop, style::kTeal, 0.3) : kGlass;
  // The board: the well the pile hangs in, the dead zone's band and the shooter's bay.
  maker.AddCel(kBoardWidth, kBoardHeight, [&](cairo_t* cr) {
    canvas::RoundedRect(cr, 4, 4, kBoardWidth - 8, kBoardHeight - 8, 14);
    canvas::SetVerticalGradient(cr, kBoardHeight, glass, deep);
    cairo_fill(cr);
    cairo_rectangle(cr, 13, 19, 263, 328);
    canvas::SetVerticalGradient(cr, 347, deep, glass);
    cairo_fill(cr);
    uint32_t seed = stars ? 2521 : 2449;
    auto next = [&seed]() {
      seed = seed * 1103515245u + 12345u;
      return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < (stars ? 90 : 30); ++i) {
      const double x = 15 + next() * 258, y = 21 + next() * 320;
      Circle(cr, x, y, stars ? 0.5 + next() : 0.4 + next() * 0.6);
      canvas::SetColor(cr, style::kWhite, 0.15 + 0.35 * next());
      cairo_fill(cr);
    }
    if (!stars) Glow(cr, 145, 150, 120, style::kLapis, 0.25);
    cairo_rectangle(cr, 13, 316, 263, 31);
    canvas::SetColor(cr, style::kCoral, 0.18);
    cairo_fill(cr);
    Circle(cr, 145, 381, 26);
    canvas::SetColor(cr, style::kNightBottom, 0.7);
    cairo_fill(cr);
  });
  // The ceiling's back plate: a shadow under its front edge.
  maker.AddCel(kBoardWidth, 24, [](cairo_t* cr) {
    cairo_rectangle(cr, 13, 16, 263, 8);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 16, 0, 24);
    canvas::AddStop(shade, 0, style::kBlack, 0.5);
    canvas::AddStop(shade, 1, style::kBlack, 0);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  });
  // The frame round the well.
  maker.AddCel(kBoardWidth, kBoardHeight, [&](cairo_t* cr) {
    canvas::RoundedRect(cr, 4, 4, kBoardWidth - 8, kBoardHeight - 8, 14);
    cairo_rectangle(cr, 13, 19, 263, 328);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas::SetColor(cr, stars ? style::kTeal : kMetalDark, 0.0);
    cairo_fill(cr);
    canvas::RoundedRect(cr, 4, 4, kBoardWidth - 8, kBoardHeight - 8, 14);
    canvas::SetColor(cr, stars ? style::kTealLight : style::kSaffron, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {11.0, 278.0}) {
      cairo_rectangle(cr, x - 2, 19, 4, 328);
      canvas::SetColor(cr, stars ? style::kTealLight : kMetal, 0.9);
      cairo_fill(cr);
    }
  });
  // The ceiling's front plate: the bar the lights sit on.
  maker.AddCel(kBoardWidth, 19, [&](cairo_t* cr) {
    canvas::RoundedRect(cr, 9, 1, 271, 18, 4);
    canvas::SetVerticalGradient(cr, 19, kMetal, kMetalDark);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, stars ? style::kTealLight : style::kSaffron, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  // The front overlay: the line of the dead zone, over the pieces.
  maker.AddCel(kBoardWidth, kBoardHeight, [](cairo_t* cr) {
    const double dashes[] = {6, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 14, 316.5);
    cairo_line_to(cr, 275, 316.5);
    canvas::SetColor(cr, style::kCoral, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

// The shooter at each of the 71 aims, two degrees apart; lit as it fires.
inline void Shooter(PictureMaker& maker, bool lit) {
  for (int aim = 0; aim < 71; ++aim)
    maker.AddCel(80, 80, [=](cairo_t* cr) {
      const double cx = 40, cy = 50;
      const double a = (aim - 35) * 2 * M_PI / 180;
      Circle(cr, cx, cy, 24);
      canvas::SetColor(cr, lit ? style::kSaffron : kMetal, 0.9);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a);
      cairo_move_to(cr, 0, -47);
      cairo_line_to(cr, -7, -33);
      cairo_line_to(cr, -3, -33);
      cairo_line_to(cr, -3, -24);
      cairo_line_to(cr, 3, -24);
      cairo_line_to(cr, 3, -33);
      cairo_line_to(cr, 7, -33);
      cairo_close_path(cr);
      canvas::SetColor(cr, lit ? style::kWhite : style::kSaffron);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kNightBottom, 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_restore(cr);
      if (lit) Glow(cr, cx, cy, 30, style::kSaffron, 0.35);
    });
}

// A bomb's explosion in eight cels: a flash, fire and smoke, its smoke placed by the seed.
inline void Explosion(PictureMaker& maker, uint32_t firstSeed) {
  for (int cel = 0; cel < 8; ++cel)
    maker.AddCel(50, 75, [=](cairo_t* cr) {
      const double t = cel / 7.0;
      uint32_t seed = firstSeed;
      auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65535.0;
      };
      Glow(cr, 25, 37, 12 + 14 * t, style::kSaffron, 1.0 - 0.8 * t);
      Glow(cr, 25, 37, 6 + 10 * t, style::kWhite, 0.9 * (1 - t));
      for (int i = 0; i < 7; ++i) {
        const double a = next() * 2 * M_PI, d = (8 + 12 * next()) * (0.3 + t);
        Glow(cr, 25 + d * std::cos(a), 37 + d * std::sin(a) - 8 * t, 5 + 4 * t,
             t < 0.5 ? style::kCoral : style::kPaperShade, 0.8 * (1 - t));
      }
    });
}

// The balls of a piece set: twelve turning frames per colour, then the same lit as hints.
inline void Pieces(PictureMaker& maker, bool marbled) {
  for (int kind = 0; kind < 8; ++kind)
    for (int lit = 0; lit < 2; ++lit)
      for (int frame = 0; frame < kFrames; ++frame)
        maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
          Ball(cr, kPiece / 2.0, kPiece / 2.0, 14, PieceColour(kind), frame, marbled, lit == 1);
        });
}

// The balls of a piece set spinning in flight: twelve frames per colour.
inline void SpinningPieces(PictureMaker& maker, bool marbled) {
  for (int kind = 0; kind < 8; ++kind)
    for (int frame = 0; frame < kFrames; ++frame)
      maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
        Ball(cr, kPiece / 2.0, kPiece / 2.0, 14, PieceColour(kind), frame, marbled, false);
      });
}

// The wipe-out piece sweeping its row, its trail behind it.
inline void Sweep(PictureMaker& maker, bool left) {
  for (int cel = 0; cel < 9; ++cel)
    maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
      const double back = left ? 1.0 : -1.0;
      for (int i = 3; i > 0; --i)
        Glow(cr, kPiece / 2.0 + back * 5 * i, kPiece / 2.0, 10, style::kSaffron, 0.25);
      WipeOut(cr, cel * 0.7);
    });
}

}  // namespace flindleart
