// Rezorav Ezozedu's drawing steps: the coloured tiles of both sets, each colour with a symbol of
// its own so that the colours can be told apart without seeing colour, the glowing special tiles,
// the effects of a special group's removal and the two rooms.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "games/mahjong/content/pictures/room_art.h"
#include "tools/pictures/canvas.h"

namespace gravityart {

using canvas::Glow;
using canvas::Mix;

// A tile fills its 35 x 53 cell and throws its depth 8 pixels right and 12 down, where the
// neighbour to the right and the one below are drawn over it.
constexpr int kTileWidth = 43, kTileHeight = 65;
constexpr double kFaceWidth = 34, kFaceHeight = 52, kRadius = 5;
constexpr double kSideX = 5, kSideY = 7;
// The effects stand 45 pixels left of and 35 above their tile.
constexpr int kEffectWidth = 133, kEffectHeight = 135;
constexpr double kEffectTileX = 45, kEffectTileY = 35;
constexpr int kSpecialCels = 8;
constexpr int kHighlightCels = 10;
constexpr int kBurstCels = 8;

enum class Set { kMedieval, kSouthwest };

// The five colours of each set: far apart in hue and lightness.
constexpr style::Rgb kColors[2][5] = {
    {{0x35, 0x62, 0xD0},
     {0x3E, 0xA0, 0x48},
     {0xE8, 0xB8, 0x2A},
     {0x8C, 0x4F, 0xC8},
     {0xD0, 0x34, 0x36}},
    {{0x22, 0xA8, 0xB0},
     {0x76, 0x9C, 0x4E},
     {0xE2, 0x9A, 0x32},
     {0x8E, 0x4A, 0x7E},
     {0xC4, 0x52, 0x3A}},
};

inline void ClosedPolygon(cairo_t* cr, const double (*points)[2], int n, double cx, double cy,
                          double s) {
  for (int i = 0; i < n; ++i) {
    const double x = cx + points[i][0] * s, y = cy + points[i][1] * s;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A star of that many points, the first turned by `turn` from straight up.
inline void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
                     double turn) {
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 ? inner : outer, a = i * M_PI / points + turn;
    const double x = cx + r * std::sin(a), y = cy - r * std::cos(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A symbol's path at (cx, cy), s its half size.
inline void SymbolPath(cairo_t* cr, Set set, int color, double cx, double cy, double s) {
  if (set == Set::kMedieval) {
    switch (color) {
      case 1: {  // a shield
        cairo_move_to(cr, cx - s * 0.8, cy - s * 0.8);
        cairo_line_to(cr, cx + s * 0.8, cy - s * 0.8);
        cairo_curve_to(cr, cx + s * 0.8, cy + s * 0.2, cx + s * 0.5, cy + s * 0.7, cx, cy + s);
        cairo_curve_to(cr, cx - s * 0.5, cy + s * 0.7, cx - s * 0.8, cy + s * 0.2, cx - s * 0.8,
                       cy - s * 0.8);
        cairo_close_path(cr);
        return;
      }
      case 2: {  // a tower with battlements
        static const double tower[][2] = {{-0.7, 1},   {-0.7, -0.55},  {-0.8, -0.55},  {-0.8, -1},
                                          {-0.45, -1}, {-0.45, -0.75}, {-0.17, -0.75}, {-0.17, -1},
                                          {0.17, -1},  {0.17, -0.75},  {0.45, -0.75},  {0.45, -1},
                                          {0.8, -1},   {0.8, -0.55},   {0.7, -0.55},   {0.7, 1}};
        ClosedPolygon(cr, tower, 16, cx, cy, s);
        return;
      }
      case 3: {  // a crown
        static const double crown[][2] = {{-0.9, 0.6},   {-0.95, -0.6}, {-0.45, -0.05}, {0, -0.9},
                                          {0.45, -0.05}, {0.95, -0.6},  {0.9, 0.6}};
        ClosedPolygon(cr, crown, 7, cx, cy, s);
        cairo_rectangle(cr, cx - s * 0.9, cy + s * 0.7, s * 1.8, s * 0.3);
        return;
      }
      case 4: {  // a lily of three petals
        cairo_move_to(cr, cx, cy - s);
        cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.5, cx + s * 0.3, cy + s * 0.1, cx,
                       cy + s * 0.35);
        cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.1, cx - s * 0.45, cy - s * 0.5, cx, cy - s);
        cairo_close_path(cr);
        for (int side = -1; side <= 1; side += 2) {
          cairo_move_to(cr, cx + side * s * 0.15, cy + s * 0.2);
          cairo_curve_to(cr, cx + side * s * 1.05, cy - s * 0.55, cx + side * s * 1.1, cy + s * 0.3,
                         cx + side * s * 0.55, cy + s * 0.45);
          cairo_close_path(cr);
        }
        cairo_rectangle(cr, cx - s * 0.6, cy + s * 0.35, s * 1.2, s * 0.22);
        cairo_move_to(cr, cx - s * 0.18, cy + s * 0.57);
        cairo_line_to(cr, cx + s * 0.18, cy + s * 0.57);
        cairo_line_to(cr, cx, cy + s);
        cairo_close_path(cr);
        return;
      }
      default: {  // a sword
        static const double sword[][2] = {
            {0, -1},       {0.22, -0.78}, {0.22, 0.3},  {0.72, 0.3},  {0.72, 0.52},  {0.16, 0.52},
            {0.16, 0.8},   {0.3, 0.88},   {0.3, 1},     {-0.3, 1},    {-0.3, 0.88},  {-0.16, 0.8},
            {-0.16, 0.52}, {-0.72, 0.52}, {-0.72, 0.3}, {-0.22, 0.3}, {-0.22, -0.78}};
        ClosedPolygon(cr, sword, 17, cx, cy, s);
        return;
      }
    }
  }
  switch (color) {
    case 1: {  // a sun with eight rays
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, cx + s * 0.55 * std::cos(a - 0.22), cy + s * 0.55 * std::sin(a - 0.22));
        cairo_line_to(cr, cx + s * std::cos(a), cy + s * std::sin(a));
        cairo_line_to(cr, cx + s * 0.55 * std::cos(a + 0.22), cy + s * 0.55 * std::sin(a + 0.22));
        cairo_close_path(cr);
      }
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI);
      return;
    }
    case 2: {  // a cactus
      canvas::RoundedRect(cr, cx - s * 0.22, cy - s, s * 0.44, s * 2, s * 0.22);
      canvas::RoundedRect(cr, cx - s * 0.8, cy - s * 0.45, s * 0.34, s * 0.8, s * 0.17);
      cairo_rectangle(cr, cx - s * 0.8, cy + s * 0.1, s * 0.7, s * 0.3);
      canvas::RoundedRect(cr, cx + s * 0.46, cy - s * 0.7, s * 0.34, s * 0.8, s * 0.17);
      cairo_rectangle(cr, cx + s * 0.1, cy - s * 0.15, s * 0.7, s * 0.3);
      return;
    }
    case 3: {  // a feather
      cairo_move_to(cr, cx + s * 0.05, cy - s);
      cairo_curve_to(cr, cx + s * 0.75, cy - s * 0.4, cx + s * 0.55, cy + s * 0.45, cx + s * 0.08,
                     cy + s * 0.7);
      cairo_line_to(cr, cx + s * 0.05, cy + s);
      cairo_line_to(cr, cx - s * 0.05, cy + s);
      cairo_line_to(cr, cx - s * 0.08, cy + s * 0.7);
      cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.45, cx - s * 0.75, cy - s * 0.4, cx - s * 0.05,
                     cy - s);
      cairo_close_path(cr);
      return;
    }
    case 4: {  // a pot
      cairo_move_to(cr, cx - s * 0.35, cy - s);
      cairo_line_to(cr, cx + s * 0.35, cy - s);
      cairo_line_to(cr, cx + s * 0.3, cy - s * 0.65);
      cairo_curve_to(cr, cx + s * 1.05, cy - s * 0.4, cx + s * 0.95, cy + s * 0.8, cx + s * 0.4,
                     cy + s);
      cairo_line_to(cr, cx - s * 0.4, cy + s);
      cairo_curve_to(cr, cx - s * 0.95, cy + s * 0.8, cx - s * 1.05, cy - s * 0.4, cx - s * 0.3,
                     cy - s * 0.65);
      cairo_close_path(cr);
      return;
    }
    default: {  // an arrowhead
      static const double arrow[][2] = {{0, -1},    {0.7, 0.35},  {0.25, 0.2}, {0.25, 1},
                                        {-0.25, 1}, {-0.25, 0.2}, {-0.7, 0.35}};
      ClosedPolygon(cr, arrow, 7, cx, cy, s);
      return;
    }
  }
}

// The tile's body in a colour: its depth, then the face lit from the top left, its rim.
inline void TileBody(cairo_t* cr, style::Rgb color) {
  canvas::RoundedRect(cr, kSideX + 1.5, kSideY + 1.5, kFaceWidth, kFaceHeight, kRadius);
  canvas::SetColor(cr, style::kBlack, 0.22);
  cairo_fill(cr);
  canvas::RoundedRect(cr, kSideX, kSideY, kFaceWidth, kFaceHeight, kRadius);
  canvas::SetColor(cr, Mix(color, style::kBlack, 0.55));
  cairo_fill(cr);
  canvas::RoundedRect(cr, 0.5, 0.5, kFaceWidth, kFaceHeight, kRadius);
  cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, kFaceWidth, kFaceHeight);
  canvas::AddStop(light, 0, Mix(color, style::kWhite, 0.35));
  canvas::AddStop(light, 0.55, color);
  canvas::AddStop(light, 1, Mix(color, style::kBlack, 0.25));
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
  canvas::SetColor(cr, Mix(color, style::kBlack, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The set's trim: a gilt inner frame on the medieval enamel, a stepped band top and bottom on the
// southwest clay.
inline void TileTrim(cairo_t* cr, Set set, style::Rgb color) {
  if (set == Set::kMedieval) {
    canvas::RoundedRect(cr, 3.5, 3.5, kFaceWidth - 6, kFaceHeight - 6, kRadius - 2);
    canvas::SetColor(cr, Mix(style::kSaffron, style::kWhite, 0.3), 0.75);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return;
  }
  for (double y : {5.0, kFaceHeight - 6}) {
    for (int i = 0; i < 5; ++i) {
      const double x = 4 + i * 6;
      cairo_move_to(cr, x, y + 2);
      cairo_line_to(cr, x + 3, y - 1);
      cairo_line_to(cr, x + 6, y + 2);
    }
    canvas::SetColor(cr, Mix(color, style::kIvory, 0.7), 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// The symbol in ivory with a dark outline, so that it reads on every colour.
inline void Symbol(cairo_t* cr, Set set, int color, double cx, double cy, double s) {
  SymbolPath(cr, set, color, cx, cy, s);
  canvas::SetColor(cr, Mix(kColors[int(set)][color - 1], style::kBlack, 0.6));
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  canvas::SetColor(cr, style::kIvory);
  cairo_fill(cr);
  if (set == Set::kSouthwest && color == 3) {
    // The feather's quill, so that it does not read as a leaf.
    cairo_move_to(cr, cx, cy + s);
    cairo_curve_to(cr, cx + s * 0.05, cy + s * 0.2, cx + s * 0.1, cy - s * 0.4, cx + s * 0.05,
                   cy - s * 0.85);
    canvas::SetColor(cr, Mix(kColors[int(set)][color - 1], style::kBlack, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      const double y = cy - s * 0.35 + i * s * 0.35;
      cairo_move_to(cr, cx + s * 0.07, y);
      cairo_line_to(cr, cx + s * 0.45, y - s * 0.25);
      cairo_move_to(cr, cx + s * 0.05, y + s * 0.1);
      cairo_line_to(cr, cx - s * 0.4, y - s * 0.15);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

inline void MakeTile(PictureMaker& maker, Set set, int color) {
  maker.AddCel(kTileWidth, kTileHeight, [=](cairo_t* cr) {
    const style::Rgb rgb = kColors[int(set)][color - 1];
    TileBody(cr, rgb);
    TileTrim(cr, set, rgb);
    Symbol(cr, set, color, kFaceWidth / 2 + 0.5, kFaceHeight / 2 + 0.5, 11);
  });
}

// The special tile: a dark stone whose jewel glows brighter and dimmer in turn, with a glint
// running round it.
inline void MakeSpecialTile(PictureMaker& maker, Set set) {
  // Darker than every colour of the set, so that the special tiles stand out from them all.
  const style::Rgb stone =
      set == Set::kMedieval ? style::Rgb{0x3A, 0x24, 0x5C} : style::Rgb{0x24, 0x1E, 0x4A};
  const style::Rgb jewel = set == Set::kMedieval ? style::Rgb{0xC8, 0x9C, 0xFF} : style::kSaffron;
  for (int cel = 0; cel < kSpecialCels; ++cel) {
    maker.AddCel(kTileWidth, kTileHeight, [=](cairo_t* cr) {
      const double phase = 2 * M_PI * cel / kSpecialCels;
      const double cx = kFaceWidth / 2 + 0.5, cy = kFaceHeight / 2 + 0.5;
      TileBody(cr, stone);
      cairo_save(cr);
      canvas::RoundedRect(cr, 0.5, 0.5, kFaceWidth, kFaceHeight, kRadius);
      cairo_clip(cr);
      Glow(cr, cx, cy, 16 + 4 * std::sin(phase), jewel, 0.55 + 0.3 * std::sin(phase));
      cairo_restore(cr);
      StarPath(cr, cx, cy, 8, 12, 4.5, phase / 4);
      canvas::SetColor(cr, Mix(jewel, style::kBlack, 0.5));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke_preserve(cr);
      canvas::SetColor(cr, Mix(jewel, style::kWhite, 0.35 + 0.25 * std::sin(phase)));
      cairo_fill(cr);
      const double ga = phase;
      Glow(cr, cx + 13 * std::cos(ga), cy + 20 * std::sin(ga), 4, style::kWhite, 0.9);
    });
  }
}

// A four-pointed sparkle.
inline void Sparkle(cairo_t* cr, double x, double y, double r, style::Rgb color, double alpha) {
  if (r <= 0 || alpha <= 0) return;
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
  canvas::SetColor(cr, color, alpha);
  cairo_fill(cr);
  Glow(cr, x, y, r * 0.8, style::kWhite, alpha * 0.8);
}

// The highlight: sparkles close round the tile in six steps, then flare and fade.
inline void MakeHighlight(PictureMaker& maker, style::Rgb color, uint32_t seed) {
  for (int cel = 0; cel < kHighlightCels; ++cel) {
    maker.AddCel(kEffectWidth, kEffectHeight, [=](cairo_t* cr) {
      const double cx = kEffectTileX + kFaceWidth / 2, cy = kEffectTileY + kFaceHeight / 2;
      const double grow = std::min(1.0, cel / 5.0), fade = cel <= 5 ? 1 : 1 - (cel - 5) / 4.5;
      Glow(cr, cx, cy, 30 + 10 * grow, color, 0.35 * grow * fade);
      roomart::Scatter scatter{seed};
      for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10 + scatter.Next() + cel * 0.25;
        const double reach = (58 - 28 * grow) * (0.8 + 0.4 * scatter.Next());
        const double r =
            (3 + 5 * scatter.Next()) * (0.5 + grow) * (cel > 5 ? 1 + 0.25 * (cel - 5) : 1);
        Sparkle(cr, cx + reach * std::cos(a), cy + reach * 0.9 * std::sin(a), r,
                Mix(color, style::kWhite, 0.4), fade);
      }
    });
  }
}

// The orb a special tile turns into: a ball of light on the tile's place, pulsing with the
// tile's own glow (the same number of cels).
inline void MakeOrb(PictureMaker& maker, style::Rgb color) {
  for (int cel = 0; cel < kSpecialCels; ++cel) {
    maker.AddCel(kTileWidth, kTileHeight, [=](cairo_t* cr) {
      const double phase = 2 * M_PI * cel / kSpecialCels;
      const double cx = kFaceWidth / 2 + 0.5, cy = kFaceHeight / 2 + 0.5;
      Glow(cr, cx, cy, 21 + 3 * std::sin(phase), color, 0.85);
      Glow(cr, cx, cy, 12 + 2 * std::sin(phase), style::kWhite, 0.9);
      cairo_arc(cr, cx - 4, cy - 5, 3, 0, 2 * M_PI);
      canvas::SetColor(cr, style::kWhite, 0.8);
      cairo_fill(cr);
    });
  }
}

// A burst: a ring of light and rays widening from the tile and fading.
inline void MakeBurst(PictureMaker& maker, style::Rgb color, int rays, uint32_t seed) {
  for (int cel = 0; cel < kBurstCels; ++cel) {
    maker.AddCel(kEffectWidth, kEffectHeight, [=](cairo_t* cr) {
      const double t = double(cel) / (kBurstCels - 1), fade = 1 - t;
      const double cx = kEffectTileX + kFaceWidth / 2, cy = kEffectTileY + kFaceHeight / 2;
      Glow(cr, cx, cy, 20 + 30 * t, Mix(color, style::kWhite, 0.5), 0.9 * fade);
      cairo_arc(cr, cx, cy, 12 + 50 * t, 0, 2 * M_PI);
      canvas::SetColor(cr, color, 0.85 * fade);
      cairo_set_line_width(cr, 5 * fade + 1);
      cairo_stroke(cr);
      roomart::Scatter scatter{seed};
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * M_PI / rays + scatter.Next() * 0.3;
        const double inner = 8 + 40 * t, outer = inner + 10 + 12 * scatter.Next();
        cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
        cairo_line_to(cr, cx + outer * std::cos(a), cy + outer * std::sin(a));
        canvas::SetColor(cr, Mix(color, style::kWhite, 0.6), fade);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      }
    });
  }
}

// A large group's highlight: a flash over the tile that spreads in a star and fades; the huge
// one's star has more points and a golden core.
inline void MakeLargeHighlight(PictureMaker& maker, style::Rgb color, int points) {
  for (int cel = 0; cel < kHighlightCels; ++cel) {
    maker.AddCel(kEffectWidth, kEffectHeight, [=](cairo_t* cr) {
      const double t = double(cel) / (kHighlightCels - 1), fade = 1 - t;
      const double cx = kEffectTileX + kFaceWidth / 2, cy = kEffectTileY + kFaceHeight / 2;
      const double outer = 20 + 44 * std::sqrt(t);
      StarPath(cr, cx, cy, points, outer, outer * 0.35, t * 0.8);
      canvas::SetColor(cr, Mix(color, style::kWhite, 0.45), 0.75 * fade);
      cairo_fill(cr);
      Glow(cr, cx, cy, 26, points > 6 ? style::kSaffron : style::kWhite, fade);
    });
  }
}

// A large group's orb: a ball of light that rises from the tile, swells and fades.
inline void MakeLargeOrb(PictureMaker& maker, style::Rgb color) {
  for (int cel = 0; cel < kHighlightCels; ++cel) {
    maker.AddCel(kEffectWidth, kEffectHeight, [=](cairo_t* cr) {
      const double t = double(cel) / (kHighlightCels - 1), fade = 1 - t * t;
      const double cx = kEffectTileX + kFaceWidth / 2, cy = kEffectTileY + kFaceHeight / 2 - 30 * t;
      Glow(cr, cx, cy, 14 + 22 * t, color, 0.9 * fade);
      Glow(cr, cx, cy, 7 + 8 * t, style::kWhite, fade);
    });
  }
}

// The rooms: the board's tray under the tiles, the status band above it and the niche the
// player's figure stands in, on the set's own ground.
constexpr double kTrayX = 8, kTrayY = 52, kTrayW = 652, kTrayH = 508;

inline void Tray(cairo_t* cr, style::Rgb rim, style::Rgb floor) {
  canvas::RoundedRect(cr, kTrayX + 4, kTrayY + 6, kTrayW, kTrayH, 12);
  canvas::SetColor(cr, style::kBlack, 0.35);
  cairo_fill(cr);
  canvas::RoundedRect(cr, kTrayX, kTrayY, kTrayW, kTrayH, 12);
  canvas::SetColor(cr, rim);
  cairo_fill(cr);
  canvas::RoundedRect(cr, kTrayX + 7, kTrayY + 7, kTrayW - 14, kTrayH - 14, 8);
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, kTrayY, 0, kTrayY + kTrayH);
  canvas::AddStop(ground, 0, Mix(floor, style::kBlack, 0.25));
  canvas::AddStop(ground, 1, floor);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
  // The band the score, the group size and the tiles left stand on.
  canvas::RoundedRect(cr, 10, 8, 784, 32, 8);
  canvas::SetColor(cr, Mix(rim, style::kBlack, 0.35), 0.85);
  cairo_fill(cr);
  canvas::RoundedRect(cr, 10.5, 8.5, 783, 31, 8);
  canvas::SetColor(cr, style::kSaffron, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The figure's niche, with a paper label under the figure for the player's name.
  canvas::RoundedRect(cr, 664, 190, 128, 140, 10);
  canvas::SetColor(cr, Mix(rim, style::kBlack, 0.3), 0.7);
  cairo_fill(cr);
  canvas::RoundedRect(cr, 663, 293, 120, 24, 6);
  canvas::SetColor(cr, style::kPaper);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

inline void MedievalRoom(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 800, 600);
  canvas::SetVerticalGradient(cr, 600, {0x4A, 0x4E, 0x5C}, {0x25, 0x27, 0x30});
  cairo_fill(cr);
  // Courses of stone.
  roomart::Scatter stone{3005205};
  for (int row = 0; row < 20; ++row) {
    const double y = row * 30, shift = row % 2 ? 0 : 30;
    for (double x = -shift; x < 800; x += 60) {
      canvas::RoundedRect(cr, x + 1.5, y + 1.5, 57, 27, 3);
      canvas::SetColor(cr, Mix({0x5A, 0x5E, 0x6C}, {0x3A, 0x3D, 0x48}, stone.Next()), 0.7);
      cairo_fill(cr);
    }
  }
  // Banners in the set's colours down the wall beside the figure.
  for (int i = 0; i < 2; ++i) {
    const double x = 680 + i * 58;
    cairo_move_to(cr, x, 360);
    cairo_line_to(cr, x + 40, 360);
    cairo_line_to(cr, x + 40, 540);
    cairo_line_to(cr, x + 20, 520);
    cairo_line_to(cr, x, 540);
    cairo_close_path(cr);
    canvas::SetColor(cr, kColors[0][i == 0 ? 0 : 4]);
    cairo_fill(cr);
    Symbol(cr, Set::kMedieval, i == 0 ? 3 : 4, x + 20, 420, 12);
  }
  Tray(cr, {0x6E, 0x4A, 0x2C}, {0x2A, 0x22, 0x1E});
}

inline void SouthwestRoom(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 800, 600);
  canvas::SetVerticalGradient(cr, 600, {0xF0, 0xB0, 0x6A}, {0xB8, 0x5E, 0x38});
  cairo_fill(cr);
  // Mesas against the evening sky.
  cairo_move_to(cr, 0, 600);
  cairo_line_to(cr, 0, 380);
  cairo_line_to(cr, 90, 380);
  cairo_line_to(cr, 120, 430);
  cairo_line_to(cr, 420, 430);
  cairo_line_to(cr, 450, 350);
  cairo_line_to(cr, 640, 350);
  cairo_line_to(cr, 680, 420);
  cairo_line_to(cr, 800, 420);
  cairo_line_to(cr, 800, 600);
  cairo_close_path(cr);
  canvas::SetColor(cr, {0x8A, 0x3E, 0x2A}, 0.8);
  cairo_fill(cr);
  Glow(cr, 730, 110, 90, {0xFF, 0xE0, 0x9A}, 0.6);
  // Pots in the set's colours below the figure.
  for (int i = 0; i < 2; ++i) {
    const double x = 700 + i * 60;
    SymbolPath(cr, Set::kSouthwest, 4, x, 500, 24);
    canvas::SetColor(cr, kColors[1][i == 0 ? 0 : 4]);
    cairo_fill(cr);
    Symbol(cr, Set::kSouthwest, i == 0 ? 1 : 5, x, 500, 9);
  }
  Tray(cr, {0xA8, 0x5A, 0x34}, {0x4A, 0x2C, 0x20});
}

}  // namespace gravityart
