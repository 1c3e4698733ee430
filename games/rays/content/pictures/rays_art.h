// The drawing steps of Rays' pictures: night glass boards, glowing ports and beams, nodes as
// lit orbs, in the colours of style.h, shared by the game's picture recipes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/pictures/canvas.h"

namespace raysart {

using canvas::Glow;
using canvas::Mix;

// The board is 396 pixels square: the spots' ring from 20 to 380, the grid from 50 to 350.
constexpr int kBoard = 396;
constexpr int kGridStart = 50;
constexpr int kGridEnd = 350;
constexpr int kSquare = 30;
constexpr int kNodeCel = 100;

// The colours of the game, all drawn from the product's palette.
inline const style::Rgb kGlassDeep = Mix(style::kNightBottom, style::kTeal, 0.16);
inline const style::Rgb kGlass = Mix(style::kNightTop, style::kTeal, 0.28);
inline const style::Rgb kGlassLight = Mix(style::kNightTop, style::kTealLight, 0.45);
inline const style::Rgb kBeam = Mix(style::kTealLight, style::kWhite, 0.45);
inline const style::Rgb kGold = Mix(style::kSaffron, style::kWhite, 0.25);
inline const style::Rgb kEmber = Mix(style::kCoral, style::kSaffron, 0.25);

inline void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// An arrow head and shaft centred on (x, y), pointing at the angle (radians, 0 right, y down).
inline void ArrowPath(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double h = size / 2;
  cairo_move_to(cr, h, 0);
  cairo_line_to(cr, -0.1 * size, -0.42 * size);
  cairo_line_to(cr, -0.1 * size, -0.16 * size);
  cairo_line_to(cr, -h, -0.16 * size);
  cairo_line_to(cr, -h, 0.16 * size);
  cairo_line_to(cr, -0.1 * size, 0.16 * size);
  cairo_line_to(cr, -0.1 * size, 0.42 * size);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A chevron (an open arrow head) pointing at the angle.
inline void ChevronPath(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -0.25 * size, -0.45 * size);
  cairo_line_to(cr, 0.25 * size, 0);
  cairo_line_to(cr, -0.25 * size, 0.45 * size);
  cairo_restore(cr);
}

// A spot's port: a dark round socket with a ring, lit when the pointer is on it.
inline void Port(cairo_t* cr, style::Rgb ring, bool lit) {
  const double c = kSquare / 2.0;
  if (lit) Glow(cr, c, c, 15, ring, 0.55);
  Circle(cr, c, c, 11);
  cairo_pattern_t* socket = cairo_pattern_create_radial(c - 3, c - 3, 1, c, c, 11);
  canvas::AddStop(socket, 0, kGlassLight);
  canvas::AddStop(socket, 1, style::kNightBottom);
  cairo_set_source(cr, socket);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(socket);
  canvas::SetColor(cr, lit ? style::kSaffron : ring, lit ? 1.0 : 0.85);
  cairo_set_line_width(cr, lit ? 2.0 : 1.5);
  cairo_stroke(cr);
}

// The four directions of the spots' arrows, in the order of their cels: right, left, up, down.
inline double ArrowAngle(int direction) {
  static const double kAngles[4] = {0, M_PI, -M_PI / 2, M_PI / 2};
  return kAngles[direction % 4];
}

// A push button of the game: teal with a lighter top edge and a white label, in the four states
// (normal, pressed, disabled, highlighted).
inline void TealButton(PictureMaker& maker, int width, int height, const char* label,
                       double fontSize) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(width, height, [&](cairo_t* cr) {
      const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
      const double inset = 1, bottomRoom = 3;
      const double bodyHeight = height - inset - bottomRoom;
      auto body = [&](cairo_t* c) {
        canvas::RoundedRect(c, inset, inset + (pressed ? 1 : 0), width - 2 * inset, bodyHeight,
                            style::kButtonRadius);
      };
      if (!pressed && !disabled) canvas::SoftShadow(cr, width, height, style::kButtonShadow, body);
      style::Rgb top = lit ? style::kTealLight : style::kTeal;
      style::Rgb bottom = Mix(top, style::kBlack, 0.12);
      if (disabled) {
        top = Mix(style::kTeal, style::kPaperShade, 0.55);
        bottom = Mix(top, style::kBlack, 0.08);
      }
      if (pressed) std::swap(top, bottom);
      body(cr);
      cairo_pattern_t* fill = cairo_pattern_create_linear(0, inset, 0, inset + bodyHeight);
      canvas::AddStop(fill, 0, top);
      canvas::AddStop(fill, 1, bottom);
      cairo_set_source(cr, fill);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(fill);
      canvas::SetColor(cr, lit ? style::kSaffron : Mix(style::kTeal, style::kBlack, 0.3));
      cairo_set_line_width(cr, lit ? 1.6 : 1.0);
      cairo_stroke(cr);
      // The lighter top edge.
      canvas::SetColor(cr, style::kWhite, disabled ? 0.15 : 0.35);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, inset + style::kButtonRadius, inset + 1.5 + (pressed ? 1 : 0));
      cairo_line_to(cr, width - inset - style::kButtonRadius, inset + 1.5 + (pressed ? 1 : 0));
      cairo_stroke(cr);
      canvas::SelectFont(cr, style::kTextBoldFont, fontSize);
      const double textWidth = canvas::SpacedTextWidth(cr, label, 0.3);
      cairo_font_extents_t font;
      cairo_font_extents(cr, &font);
      const double baseline =
          inset + bodyHeight / 2 + (font.ascent - font.descent) / 2 + (pressed ? 1 : 0);
      canvas::SpacedTextPath(cr, label, 0.3, (width - textWidth) / 2, baseline);
      canvas::SetColor(cr, style::kWhite, disabled ? 0.6 : 1.0);
      cairo_fill(cr);
    });
  }
}

// A square of the grid: dark glass with a faint light at its top left.
inline void SquareTile(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kSquare, kSquare);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, kSquare, kSquare);
  canvas::AddStop(fill, 0, kGlass);
  canvas::AddStop(fill, 1, kGlassDeep);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  canvas::SetColor(cr, style::kWhite, 0.06);
  cairo_rectangle(cr, 1, 1, kSquare - 2, 1);
  cairo_rectangle(cr, 1, 1, 1, kSquare - 2);
  cairo_fill(cr);
}

// A node: a lit orb with a halo whose strength runs with `pulse` (0 to 1).
inline void NodeOrb(cairo_t* cr, style::Rgb core, style::Rgb halo, double pulse) {
  const double c = kNodeCel / 2.0;
  Glow(cr, c, c, 26 + 20 * pulse, halo, 0.35 + 0.35 * pulse);
  cairo_pattern_t* orb = cairo_pattern_create_radial(c - 4, c - 4, 1, c, c, 11);
  canvas::AddStop(orb, 0, style::kWhite);
  canvas::AddStop(orb, 0.35, core);
  canvas::AddStop(orb, 1, Mix(core, style::kBlack, 0.45));
  Circle(cr, c, c, 11);
  cairo_set_source(cr, orb);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(orb);
  canvas::SetColor(cr, Mix(core, style::kBlack, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The node pictures: 18 cels of a slow pulse whose brightest is the last, cel 17, which also
// shows a node lit by a ray of the replay.
inline void NodePicture(PictureMaker& maker, style::Rgb core, style::Rgb halo) {
  for (int cel = 0; cel < 18; ++cel) {
    maker.AddCel(kNodeCel, kNodeCel, [&](cairo_t* cr) {
      const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * (cel - 17) / 18.0);
      if (cel == 17) Glow(cr, kNodeCel / 2.0, kNodeCel / 2.0, 48, halo, 0.35);
      NodeOrb(cr, Mix(core, style::kWhite, 0.25 * pulse), halo, pulse);
    });
  }
}

// A flash spreading from the middle of the cel and fading: `progress` 0 to 1; the last cel of
// every flash is empty, so that a flash that has played leaves nothing behind.
inline void Burst(cairo_t* cr, double cx, double cy, double radius, double progress,
                  style::Rgb color, double stretchX, double stretchY) {
  if (progress >= 1) return;
  const double fade = 1 - progress;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, stretchX, stretchY);
  Glow(cr, 0, 0, radius * (0.35 + 0.65 * progress), color, 0.8 * fade);
  cairo_set_line_width(cr, 2.5 * fade + 0.5);
  canvas::SetColor(cr, Mix(color, style::kWhite, 0.4), 0.9 * fade);
  Circle(cr, 0, 0, radius * (0.2 + 0.75 * progress));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A picture of `cels` cels of a burst over a cel of the given size.
inline void BurstPicture(PictureMaker& maker, int width, int height, int cels, style::Rgb color,
                         double radius, double stretchX, double stretchY) {
  for (int cel = 0; cel < cels; ++cel) {
    maker.AddCel(width, height, [&](cairo_t* cr) {
      Burst(cr, width / 2.0, height / 2.0, radius, double(cel) / (cels - 1), color, stretchX,
            stretchY);
    });
  }
}

// A beam of light through a square, from one side to another; the sides are 0 top, 1 left,
// 2 bottom, 3 right. The bright pulses along it move on with the phase.
inline void BeamSegment(cairo_t* cr, int from, int to, double phase) {
  const double c = kSquare / 2.0;
  const double ends[4][2] = {{c, 0}, {0, c}, {c, kSquare}, {kSquare, c}};
  auto path = [&]() {
    cairo_move_to(cr, ends[from][0], ends[from][1]);
    if ((from + to) % 2 == 0) {
      cairo_line_to(cr, ends[to][0], ends[to][1]);
    } else {
      cairo_curve_to(cr, c, c, c, c, ends[to][0], ends[to][1]);
    }
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  path();
  canvas::SetColor(cr, style::kTealLight, 0.35);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  path();
  canvas::SetColor(cr, kBeam, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The pulses: dashes that move along the beam.
  const double dashes[2] = {5, 10};
  cairo_set_dash(cr, dashes, 2, -15 * phase);
  path();
  canvas::SetColor(cr, style::kWhite, 0.95);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A digit of the counters.
inline void Digit(cairo_t* cr, int digit, double centreX, double baseline, double size,
                  style::Rgb color) {
  const std::string text(1, char('0' + digit));
  canvas::SelectFont(cr, style::kDigitsFont, size);
  const double width = canvas::SpacedTextWidth(cr, text.c_str(), 0);
  canvas::SpacedTextPath(cr, text.c_str(), 0, centreX - width / 2, baseline);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
}

// A node indicator: a lit orb for a node still to place or find (cel 0), a hollow one for a node
// placed (cel 1).
inline void IndicatorPicture(PictureMaker& maker, style::Rgb color) {
  for (int used = 0; used < 2; ++used) {
    maker.AddCel(30, 24, [used, color](cairo_t* cr) {
      if (!used) Glow(cr, 15, 12, 12, color, 0.5);
      Circle(cr, 15, 12, 6.5);
      if (used) {
        canvas::SetColor(cr, style::kNightBottom, 0.8);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, color, 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return;
      }
      cairo_pattern_t* orb = cairo_pattern_create_radial(13, 10, 1, 15, 12, 7);
      canvas::AddStop(orb, 0, style::kWhite);
      canvas::AddStop(orb, 0.4, color);
      canvas::AddStop(orb, 1, Mix(color, style::kBlack, 0.4));
      cairo_set_source(cr, orb);
      cairo_fill(cr);
      cairo_pattern_destroy(orb);
    });
  }
}

// The badge behind the number of a ray beside its spots, in the player's colour: bright on the
// board on turn (cel 0), dimmed otherwise (cel 1).
inline void TagPicture(PictureMaker& maker, style::Rgb color) {
  for (int dim = 0; dim < 2; ++dim) {
    maker.AddCel(17, 15, [dim, color](cairo_t* cr) {
      canvas::RoundedRect(cr, 0.5, 0.5, 16, 14, 6);
      canvas::SetColor(cr, dim ? Mix(color, style::kNightBottom, 0.55) : color);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kNightBottom, 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    });
  }
}

}  // namespace raysart
