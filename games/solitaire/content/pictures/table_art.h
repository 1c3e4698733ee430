// The drawing of the solitaire tables' own pictures: the felt, the table's teal buttons, the end
// banner, the arcade digits and round labels, and the player's corner frame.
#pragma once

// The table's buttons, the round picture and the end banner are all placed at one spot of the
// table, (80, 100) for the buttons and the round, (88, 44) for the banner: each is drawn on a
// canvas from that spot and trimmed, so its cel offsets put it where it shows.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "tools/pictures/canvas.h"

namespace tableart {

constexpr int kScreenWidth = 800, kScreenHeight = 600;
// Where the buttons and the round picture are placed, and the banner.
constexpr int kButtonOriginX = 80, kButtonOriginY = 100;
constexpr int kBannerOriginX = 88, kBannerOriginY = 44;
constexpr style::Rgb kTealDark{0x1B, 0x62, 0x6A};  // 12% darker than teal
constexpr style::Rgb kDisabledTeal{0x6C, 0x8C, 0x8F};
constexpr style::Rgb kDisabledTealDark{0x62, 0x80, 0x83};
constexpr style::Rgb kDisabledLabel{0xD8, 0xDF, 0xDF};
constexpr style::Rgb kDigitOutline{0x3A, 0x23, 0x08};

enum ButtonState { kNormal = 0, kPressed = 1, kDisabled = 2, kHighlighted = 3 };

// Makes the source a vertical gradient from top at y0 to bottom at y1.
inline void SetGradientBetween(cairo_t* cr, double y0, double y1, style::Rgb top,
                               style::Rgb bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  canvas::AddStop(pattern, 0.0, top);
  canvas::AddStop(pattern, 1.0, bottom);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// The table's felt: a radial light over the two greens, fine fibres and a darker edge.
inline void PaintFelt(cairo_t* cr, int width, int height) {
  cairo_pattern_t* felt = cairo_pattern_create_radial(width / 2.0, height * 0.45, 40, width / 2.0,
                                                      height * 0.45, width * 0.68);
  canvas::AddStop(felt, 0.0, style::kFeltCentre);
  canvas::AddStop(felt, 1.0, style::kFeltEdge);
  cairo_set_source(cr, felt);
  cairo_paint(cr);
  cairo_pattern_destroy(felt);
  // Fibres: short strokes of light and shade at fixed pseudo-random places.
  uint32_t state = 0x2545F491u;
  auto next = [&state]() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state % 100000) / 100000.0;
  };
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9000; ++i) {
    const double x = next() * width, y = next() * height, angle = next() * M_PI;
    const double length = 1.5 + next() * 2.5;
    canvas::SetColor(cr, i % 2 ? style::kWhite : style::kBlack, 0.035);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(angle) * length, y + std::sin(angle) * length);
    cairo_stroke(cr);
  }
  cairo_pattern_t* edge = cairo_pattern_create_radial(width / 2.0, height / 2.0, height * 0.55,
                                                      width / 2.0, height / 2.0, width * 0.75);
  canvas::AddStop(edge, 0.0, style::kBlack, 0.0);
  canvas::AddStop(edge, 1.0, style::kBlack, 0.28);
  cairo_set_source(cr, edge);
  cairo_paint(cr);
  cairo_pattern_destroy(edge);
}

// A teal button face of the product's look with its label in white, in one of its four states,
// at (x, y) on the canvas.
inline void PaintButton(cairo_t* cr, double x, double y, double width, double height,
                        const char* label, int state) {
  const bool disabled = state == kDisabled, pressed = state == kPressed;
  if (!pressed && !disabled) {
    canvas::SoftShadow(cr, int(x + width + 8), int(y + height + 8), style::kButtonShadow,
                       [&](cairo_t* shape) {
                         canvas::RoundedRect(shape, x, y, width, height, style::kButtonRadius);
                         cairo_fill(shape);
                       });
  }
  const double dy = pressed ? 1 : 0;
  style::Rgb top = state == kHighlighted ? style::kTealLight : style::kTeal;
  style::Rgb bottom = state == kHighlighted ? style::kTeal : kTealDark;
  if (disabled) top = kDisabledTeal, bottom = kDisabledTealDark;
  if (pressed) std::swap(top, bottom);
  cairo_save(cr);
  cairo_translate(cr, x, y + dy);
  canvas::RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, style::kButtonRadius);
  canvas::SetVerticalGradient(cr, height, top, bottom);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kBlack, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The lighter top edge.
  canvas::SetColor(cr, style::kWhite, disabled ? 0.15 : 0.35);
  cairo_move_to(cr, style::kButtonRadius, 1.5);
  cairo_line_to(cr, width - style::kButtonRadius, 1.5);
  cairo_stroke(cr);
  canvas::SelectFont(cr, style::kTextBoldFont, 14);
  const double textWidth = canvas::SpacedTextWidth(cr, label, 0.3);
  cairo_new_path(cr);
  canvas::SpacedTextPath(cr, label, 0.3, (width - textWidth) / 2, height / 2 + 5);
  canvas::SetColor(cr, disabled ? kDisabledLabel : style::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The four cels of a table button standing at (screenX, screenY), placed from the buttons' spot.
inline void MakeTableButton(PictureMaker& maker, int screenX, int screenY, int width, int height,
                            const char* label) {
  const int x = screenX - kButtonOriginX, y = screenY - kButtonOriginY;
  for (int state = 0; state < 4; ++state)
    maker.AddCel(
        x + width + 8, y + height + 8,
        [=](cairo_t* cr) { PaintButton(cr, x, y, width, height, label, state); },
        CelOptions{true, true});
}

// The four cels of a button the game places itself, its picture starting at the button's corner.
inline void MakePlacedButton(PictureMaker& maker, int width, int height, const char* label) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(
        width + 8, height + 8,
        [=](cairo_t* cr) { PaintButton(cr, 0, 0, width, height, label, state); }, CelOptions{});
}

// A digit or sign of the arcade counters: saffron with a dark brown outline, so that it reads on
// the felt and on the arcade games' own boards.
inline void PaintDigit(cairo_t* cr, int width, int height, const char* text) {
  canvas::SelectFont(cr, style::kDigitsFont, height - 2);
  const double textWidth = canvas::SpacedTextWidth(cr, text, 0);
  canvas::SpacedTextPath(cr, text, 0, (width - textWidth) / 2, height - 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  canvas::SetColor(cr, kDigitOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  canvas::SetVerticalGradient(cr, height, {0xFF, 0xD2, 0x80}, style::kSaffron);
  cairo_fill(cr);
}

// A rounded label with a saffron rim and centred white text: the round labels, the peak bonuses.
struct PillLook {
  style::Rgb top, bottom;
  style::Shadow shadow;
  const char* font;
  double size, spacing, baseline;
};

inline void PaintPill(cairo_t* cr, int x, int y, int width, int height, const PillLook& look,
                      const char* text) {
  canvas::SoftShadow(cr, x + width + 8, y + height + 8, look.shadow, [&](cairo_t* shape) {
    canvas::RoundedRect(shape, x, y, width, height, height / 2.0);
    cairo_fill(shape);
  });
  canvas::RoundedRect(cr, x + 0.5, y + 0.5, width - 1, height - 1, height / 2.0);
  SetGradientBetween(cr, y, y + height, look.top, look.bottom);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  canvas::SelectFont(cr, look.font, look.size);
  const double textWidth = canvas::SpacedTextWidth(cr, text, look.spacing);
  cairo_new_path(cr);
  canvas::SpacedTextPath(cr, text, look.spacing, x + (width - textWidth) / 2, y + look.baseline);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

// The player's corner, where seat 0's face stands (100 x 84, at (695, 4)): a stage for the face
// (its frame is the shell's) with a teal band under it for the name.
inline void PaintPlayerCorner(cairo_t* cr) {
  constexpr int kX = 695, kY = 4, kWidth = 100, kStage = 86, kHeight = 108;
  cairo_save(cr);
  cairo_translate(cr, kX, kY);
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
  canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::kPaperShade);
  cairo_fill(cr);
  cairo_save(cr);
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, kStage, kWidth, kHeight - kStage);
  SetGradientBetween(cr, kStage, kHeight, style::kTeal, kTealDark);
  cairo_fill(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_rectangle(cr, 0, kStage - 1, kWidth, 2);
  cairo_fill(cr);
  cairo_restore(cr);
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, style::kPanelFrameWidth);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A dark plate with a saffron rim under arcade digits, with its label in small capitals above.
inline void PaintDigitPlate(cairo_t* cr, double x, double y, double width, double height,
                            const char* label) {
  canvas::SoftShadow(cr, int(x + width + 10), int(y + height + 10), style::kButtonShadow,
                     [&](cairo_t* shape) {
                       canvas::RoundedRect(shape, x, y, width, height, 7);
                       cairo_fill(shape);
                     });
  canvas::RoundedRect(cr, x + 0.5, y + 0.5, width - 1, height - 1, 7);
  SetGradientBetween(cr, y, y + height, style::kNightTop, style::kNightBottom);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (!label || !*label) return;
  canvas::SelectFont(cr, style::kTextBoldFont, 10);
  const double textWidth = canvas::SpacedTextWidth(cr, label, 1.2);
  cairo_new_path(cr);
  canvas::SpacedTextPath(cr, label, 1.2, x + (width - textWidth) / 2, y - 4);
  canvas::SetColor(cr, style::kBlack, 0.45);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  canvas::SetColor(cr, style::kPaper);
  cairo_fill(cr);
}

// A counter of an arcade table: its tens digit's x and its y (the digits are 14 x 20).
struct ArcadeCounter {
  int tensX, y;
  const char* label;
};

// An arcade game's table: the felt with the game's name on top, the plates under the score, the
// clock and the game's counters, and the player's corner.
template <size_t N>
inline void PaintArcadeTable(cairo_t* cr, const char* title, const ArcadeCounter (&counters)[N]) {
  PaintFelt(cr, kScreenWidth, kScreenHeight);
  canvas::SelectFont(cr, style::kTitleFont, 34);
  const double titleWidth = canvas::SpacedTextWidth(cr, title, 3);
  const double titleX = (kScreenWidth - 110 - titleWidth) / 2;
  canvas::SoftShadow(cr, kScreenWidth, 100, style::kTitleShadow, [&](cairo_t* shape) {
    canvas::SelectFont(shape, style::kTitleFont, 34);
    canvas::SpacedTextPath(shape, title, 3, titleX, 62);
    cairo_fill(shape);
  });
  cairo_new_path(cr);
  canvas::SpacedTextPath(cr, title, 3, titleX, 62);
  SetGradientBetween(cr, 34, 64, {0xFF, 0xE0, 0xA8}, style::kSaffron);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, kDigitOutline, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Six score digits from x 606 to 690 and the minus sign before them, at y 132.
  PaintDigitPlate(cr, 584, 126, 114, 32, "SCORE");
  // The clock's seconds at x 201 and 215, its tenths at 234, at y 489.
  PaintDigitPlate(cr, 193, 483, 62, 32, "TIME");
  canvas::SetColor(cr, style::kSaffron);
  cairo_arc(cr, 231, 506, 1.6, 0, 2 * M_PI);
  cairo_fill(cr);
  for (const ArcadeCounter& counter : counters)
    PaintDigitPlate(cr, counter.tensX - 6, counter.y - 6, 40, 32, counter.label);
  PaintPlayerCorner(cr);
}

// The end banner on the table's lower middle: one teal row that holds the play time on the left,
// the score on the right and, with a title, the title raised on a ribbon in the middle.
constexpr int kBannerX = 232, kBannerY = 436, kBannerWidth = 352, kBannerHeight = 46;

inline void PaintBanner(cairo_t* cr, bool titled) {
  const double x = kBannerX - kBannerOriginX, y = kBannerY - kBannerOriginY;
  canvas::SoftShadow(cr, int(x + kBannerWidth + 10), int(y + kBannerHeight + 10),
                     style::kTitleShadow, [&](cairo_t* shape) {
                       canvas::RoundedRect(shape, x, y, kBannerWidth, kBannerHeight,
                                           style::kPanelRadius);
                       cairo_fill(shape);
                     });
  cairo_save(cr);
  cairo_translate(cr, x, y);
  canvas::RoundedRect(cr, 0.5, 0.5, kBannerWidth - 1, kBannerHeight - 1, style::kPanelRadius);
  canvas::SetVerticalGradient(cr, kBannerHeight, style::kTeal, kTealDark);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 4.5, 4.5, kBannerWidth - 9, kBannerHeight - 9, style::kPanelRadius - 3);
  canvas::SetColor(cr, style::kWhite, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (titled) {
    // The ribbon under the title: the title stands in the middle of the row, a little raised.
    const double ribbonX = 108, ribbonWidth = 136;
    canvas::RoundedRect(cr, ribbonX, 5, ribbonWidth, 24, 6);
    canvas::SetVerticalGradient(cr, 30, style::kTealLight, style::kTeal);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kSaffron, 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

inline void MakeBanner(PictureMaker& maker, bool titled) {
  const int width = kBannerX - kBannerOriginX + kBannerWidth + 10;
  const int height = kBannerY - kBannerOriginY + kBannerHeight + 10;
  maker.AddCel(
      width, height, [titled](cairo_t* cr) { PaintBanner(cr, titled); }, CelOptions{true, true});
}

}  // namespace tableart
