// The mahjong room's drawing steps: the wood table of each tile set, the timed game's panel and
// its rolling digits, the chooser's preview frame and the removal animations.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tools/pictures/canvas.h"

namespace roomart {

using canvas::Glow;
using canvas::Mix;

// A deterministic sequence for grain and scatter, so that every build draws the same picture.
struct Scatter {
  uint32_t seed;
  double Next() {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) & 0xFFFF) / 65535.0;
  }
};

// The room: a warm wood table with long grain, a lighter play area where the layouts lie, an
// inlaid border in the tile set's accent, and a darker foot for the menu bar.
inline void WoodTable(cairo_t* cr, style::Rgb accent, uint32_t seed) {
  cairo_rectangle(cr, 0, 0, 800, 600);
  canvas::SetVerticalGradient(cr, 600, style::kWoodLight, style::kWoodDark);
  cairo_fill(cr);
  Scatter grain{seed};
  for (int i = 0; i < 120; ++i) {
    const double y = grain.Next() * 600, wave = 2 + 6 * grain.Next();
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= 800; x += 40) cairo_line_to(cr, x, y + wave * std::sin(x / 90.0 + i));
    canvas::SetColor(cr, i % 3 == 0 ? style::kWoodDark : style::kWoodLight, 0.18);
    cairo_set_line_width(cr, 1 + 2 * grain.Next());
    cairo_stroke(cr);
  }
  // The play area, lit from above.
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.7);
  Glow(cr, 420, 430, 430, Mix(style::kWoodLight, style::kSaffron, 0.35), 0.35);
  cairo_restore(cr);
  canvas::RoundedRect(cr, 118, 84, 604, 462, 14);
  canvas::SetColor(cr, accent, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 124, 90, 592, 450, 10);
  canvas::SetColor(cr, style::kSaffron, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 575, 800, 25);
  canvas::SetColor(cr, style::kWoodDark, 0.9);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 575, 800, 1);
  canvas::SetColor(cr, style::kSaffron, 0.4);
  cairo_fill(cr);
}

// The timed game's panel: paper with the frame, two wells for the match count and the clock.
constexpr int kPanelWidth = 275, kPanelHeight = 52;
// The layout maker's panel is the same paper without the wells.
inline void PanelBody(cairo_t* cr) {
  canvas::RoundedRect(cr, 1, 1, kPanelWidth - 2, kPanelHeight - 2, 10);
  canvas::SetVerticalGradient(cr, kPanelHeight, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}
inline void Panel(cairo_t* cr) {
  PanelBody(cr);
  for (const double x : {24.0, 211.0}) {
    const double w = x < 100 ? 33 : 52;
    canvas::RoundedRect(cr, x, 25, w, 22, 4);
    canvas::SetColor(cr, style::kInk);
    cairo_fill(cr);
  }
  // The decimal point between the clock's seconds and tenths, on the digits' baseline.
  cairo_arc(cr, 242.5, 42.0, 1.7, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kSaffron);
  cairo_fill(cr);
}

// One cel of the digit strip, 13 x 18: the digit shown and, rolling in from above, the digit that
// follows; shift 0 shows `digit` alone, 1/3 and 2/3 the roll on its way.
constexpr int kDigitWidth = 13, kDigitHeight = 18;
inline void Digit(cairo_t* cr, int digit, int incoming, double shift) {
  cairo_rectangle(cr, 0, 0, kDigitWidth, kDigitHeight);
  canvas::SetColor(cr, style::kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, kDigitWidth, kDigitHeight);
  cairo_clip(cr);
  canvas::SelectFont(cr, style::kDigitsFont, 16);
  canvas::SetColor(cr, style::kSaffron);
  const auto show = [cr](int d, double y) {
    const std::string text = std::to_string(d);
    cairo_move_to(cr, 1.5, y);
    cairo_show_text(cr, text.c_str());
  };
  const double base = 15;
  show(digit, base + shift * kDigitHeight);
  if (shift > 0) show(incoming, base + (shift - 1) * kDigitHeight);
}

// The layout maker's board: a lighter inlay on the table with the half-tile grid the tiles snap
// to, every tile's width and height drawn a little stronger. The cells start at (58, 65).
constexpr int kGridWidth = 628, kGridHeight = 458;
constexpr int kGridLeft = 58, kGridTop = 65, kGridColumns = 32, kGridRows = 18;
inline void MakerGrid(cairo_t* cr) {
  canvas::RoundedRect(cr, 1, 1, kGridWidth - 2, kGridHeight - 2, 12);
  canvas::SetVerticalGradient(cr, kGridHeight, Mix(style::kWoodLight, style::kPaper, 0.35),
                              Mix(style::kWoodLight, style::kPaperShade, 0.2));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double right = kGridLeft + 16 * kGridColumns, bottom = kGridTop + 21 * kGridRows;
  const auto line = [cr](double x0, double y0, double x1, double y1, bool tileEdge) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    canvas::SetColor(cr, style::kWoodDark, tileEdge ? 0.45 : 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  for (int i = 0; i <= kGridColumns; ++i) {
    const double x = kGridLeft + 16 * i + 0.5;
    line(x, kGridTop, x, bottom, i % 2 == 0);
  }
  for (int j = 0; j <= kGridRows; ++j) {
    const double y = kGridTop + 21 * j + 0.5;
    line(kGridLeft, y, right, y, j % 2 == 0);
  }
}

// The chooser's preview frame: a small wood table in a paper mount.
constexpr int kFrameWidth = 216, kFrameHeight = 166;
inline void PreviewFrame(cairo_t* cr) {
  canvas::RoundedRect(cr, 1, 1, kFrameWidth - 2, kFrameHeight - 2, 8);
  canvas::SetVerticalGradient(cr, kFrameHeight, style::kWoodLight, style::kWoodDark);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 6, 6, kFrameWidth - 12, kFrameHeight - 12, 5);
  canvas::SetColor(cr, style::kSaffron, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The removal animations. A picture centres on the tile it plays over: its size follows from
// the offset the game places it at (the tile is 38 x 48).
enum class Effect { kGust, kFlame, kPetals, kSeason, kPuff };
constexpr int kEffectCels = 8;

struct EffectColors {
  style::Rgb main, light;
};

inline void EffectCel(cairo_t* cr, Effect effect, EffectColors colors, double w, double h, double t,
                      uint32_t seed) {
  const double cx = w / 2, cy = h / 2;
  const double fade = 1 - t;
  Scatter scatter{seed};
  switch (effect) {
    case Effect::kGust:
      // Curling strokes of wind sweeping up and away.
      for (int i = 0; i < 5; ++i) {
        const double y = cy + 20 - i * 12 - t * h * 0.35;
        const double x0 = cx - 30 + t * 20, len = 26 + 10 * scatter.Next();
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, x0 + len * 0.4, y - 10, x0 + len, y + 6, x0 + len * 1.2, y - 6);
        canvas::SetColor(cr, i % 2 ? colors.light : colors.main, 0.8 * fade);
        cairo_set_line_width(cr, 3 - 0.3 * i);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
      break;
    case Effect::kFlame:
      // A flame rising from the tile and thinning as it climbs.
      for (int i = 0; i < 4; ++i) {
        const double y = cy + 24 - t * h * 0.45 - i * 10, r = (16 - 3 * i) * (1 - 0.5 * t);
        Glow(cr, cx + (scatter.Next() - 0.5) * 6, y, r * 1.8, i < 2 ? colors.main : colors.light,
             0.85 * fade);
      }
      break;
    case Effect::kPetals:
      // Petals drifting out from the tile in a widening ring.
      for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6 + t * 1.2, radius = 8 + t * (std::min(w, h) / 2 - 12);
        const double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle + t * 3);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
        cairo_restore(cr);
        canvas::SetColor(cr, i % 2 ? colors.light : colors.main, 0.9 * fade);
        cairo_fill(cr);
      }
      break;
    case Effect::kSeason:
      // The season's star rising, turning and fading.
      cairo_save(cr);
      cairo_translate(cr, cx, cy + 18 - t * h * 0.4);
      cairo_rotate(cr, t * M_PI);
      for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 6 : 14, a = i * M_PI / 5;
        if (i == 0)
          cairo_move_to(cr, r * std::sin(a), -r * std::cos(a));
        else
          cairo_line_to(cr, r * std::sin(a), -r * std::cos(a));
      }
      cairo_close_path(cr);
      cairo_restore(cr);
      canvas::SetColor(cr, colors.main, fade);
      cairo_fill(cr);
      Glow(cr, cx, cy + 18 - t * h * 0.4, 22, colors.light, 0.5 * fade);
      break;
    case Effect::kPuff:
      // A soft puff of dust.
      for (int i = 0; i < 7; ++i) {
        const double angle = scatter.Next() * 2 * M_PI, reach = 6 + t * 16 * scatter.Next();
        Glow(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle) - t * 10, 10 + 12 * t,
             i % 2 ? colors.light : colors.main, 0.7 * fade);
      }
      break;
  }
}

inline void MakeEffect(PictureMaker& maker, Effect effect, EffectColors colors, int dx, int dy,
                       uint32_t seed) {
  const int w = 2 * (19 - dx), h = 2 * (24 - dy);
  for (int cel = 0; cel < kEffectCels; ++cel) {
    const double t = double(cel) / (kEffectCels - 1);
    maker.AddCel(w, h, [=](cairo_t* cr) { EffectCel(cr, effect, colors, w, h, t, seed); });
  }
}

// The two sets' colours: warm and bright over the Chinese tiles, gold and lapis over the
// Egyptian ones.
inline const EffectColors kChineseGust{style::kTealLight, style::kWhite};
inline const EffectColors kChineseFlame{style::kCoral, style::kSaffron};
inline const EffectColors kChinesePetals{Mix(style::kCoral, style::kWhite, 0.45), style::kWhite};
inline const EffectColors kChineseSeason{style::kSaffron, style::kWhite};
inline const EffectColors kChinesePuff{style::kIvoryShade, style::kWhite};
inline const EffectColors kEgyptianGust{style::kLapis, style::kSandstone};
inline const EffectColors kEgyptianFlame{style::kSaffron, style::kCoral};
inline const EffectColors kEgyptianPetals{style::kLapis, style::kSaffron};
inline const EffectColors kEgyptianSeason{style::kSaffron, style::kSandstone};
inline const EffectColors kEgyptianPuff{style::kSandstoneShade, style::kSandstone};

}  // namespace roomart
