// The main screen's layout and the drawing of its buttons, shared by the recipes of its pictures.
#pragma once

// The room places every button at (0, 0): each button's cels are drawn on the whole 800 x 600
// screen and trimmed, so the offsets the TEX builder keeps put the button where it belongs. Both
// cels of a button (0 normal, 1 highlighted) cover exactly the same rectangle, the plate of its
// cell, so hovering never changes what the button contains.

#include <cmath>
#include <functional>
#include <string>

#include "tools/pictures/canvas.h"

namespace mainscreen {

constexpr int kWidth = 800, kHeight = 600;

struct Box {
  double x, y, width, height;
};

// Three shelves of game buttons on the left, each under its heading.
constexpr double kShelfLeft = 24, kShelfTop = 118, kShelfStep = 136, kHeadingHeight = 20;
constexpr double kCellWidth = 92, kCellHeight = 112, kCellStep = 96;
constexpr double kIconSize = 76;
inline Box GameCell(int shelf, int column) {
  return {kShelfLeft + column * kCellStep, kShelfTop + kHeadingHeight + shelf * kShelfStep,
          kCellWidth, kCellHeight};
}
inline double ShelfTop(int shelf) {
  return kShelfTop + shelf * kShelfStep;
}

// The Solitaire Arcade panel on the right with its five games.
constexpr Box kArcadePanel{606, 118, 182, 404};
inline Box ArcadeCell(int k) {
  return {kArcadePanel.x + 7, kArcadePanel.y + 34 + k * 73, kArcadePanel.width - 14, 66};
}
constexpr Box kFaceEditorCell{24, 530, 276, 40};
constexpr Box kSiblingCell{606, 530, 182, 40};

// The product's title band (the cross-fading picture runs inside it).
constexpr double kTitleBaseline = 70;
constexpr Box kTaglineBand{220, 84, 360, 28};

// A drawing inside a box whose top-left corner is the origin.
using Motif = std::function<void(cairo_t*, double size)>;

enum class Theme { kWords, kMahjong, kArcade, kCards };

inline void FillVertical(cairo_t* cr, double top, double bottom, style::Rgb from, style::Rgb to) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  canvas::AddStop(gradient, 0, from);
  canvas::AddStop(gradient, 1, to);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

inline void CentredText(cairo_t* cr, const char* font, double size, const std::string& text,
                        double spacing, double centreX, double baseline) {
  canvas::SelectFont(cr, font, size);
  double width = canvas::SpacedTextWidth(cr, text.c_str(), spacing);
  canvas::SpacedTextPath(cr, text.c_str(), spacing, centreX - width / 2, baseline);
}

inline void Darken(cairo_t* cr, style::Rgb color, double amount) {
  canvas::SetColor(
      cr, style::Rgb{uint8_t(color.red * (1 - amount)), uint8_t(color.green * (1 - amount)),
                     uint8_t(color.blue * (1 - amount))});
}

// The icon's own ground: paper for words, wood for mahjong, night for arcade, felt for cards.
inline void IconGround(cairo_t* cr, Theme theme, double size) {
  canvas::RoundedRect(cr, 0, 0, size, size, 12);
  switch (theme) {
    case Theme::kWords:
      FillVertical(cr, 0, size, style::kPaper, style::kPaperShade);
      break;
    case Theme::kMahjong:
      FillVertical(cr, 0, size, style::kWoodLight, style::kWoodDark);
      break;
    case Theme::kArcade:
      FillVertical(cr, 0, size, style::kNightTop, style::kNightBottom);
      break;
    case Theme::kCards:
      FillVertical(cr, 0, size, style::kFeltCentre, style::kFeltEdge);
      break;
  }
  // A light top edge and a frame line give every icon the same finish.
  canvas::RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, 11.5);
  canvas::SetColor(cr, style::kBlack, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 1.5, 1.5, size - 3, size - 3, 10.5);
  canvas::SetColor(cr, style::kWhite, 0.18);
  cairo_stroke(cr);
}

// The plate every button stands on: a deep-teal panel, brighter with a saffron ring while
// highlighted. It is more than half opaque everywhere, so that a button tested pixel by pixel
// (the face editor's) answers on the whole plate and not only on its drawing.
inline void Plate(cairo_t* cr, const Box& box, bool highlighted) {
  canvas::RoundedRect(cr, box.x, box.y, box.width, box.height, 10);
  if (highlighted)
    canvas::SetColor(cr, style::kTeal, 0.8);
  else
    canvas::SetColor(cr, style::Rgb{0x12, 0x45, 0x4C}, 0.62);
  cairo_fill(cr);
  canvas::RoundedRect(cr, box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1, 9.5);
  canvas::SetColor(cr, style::kWhite, highlighted ? 0.0 : 0.08);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (highlighted) {
    canvas::RoundedRect(cr, box.x + 1.5, box.y + 1.5, box.width - 3, box.height - 3, 8.5);
    canvas::SetColor(cr, style::kSaffron);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Nothing of a button, its shadows included, reaches past its plate: both cels trim to it.
inline void ClipToPlate(cairo_t* cr, const Box& box) {
  canvas::RoundedRect(cr, box.x, box.y, box.width, box.height, 10);
  cairo_clip(cr);
}

// One or two lines of a label, centred, paper or (highlighted) saffron.
inline void Label(cairo_t* cr, const std::string& text, double centreX, double baseline,
                  bool highlighted, double size = 11) {
  std::string first = text, second;
  canvas::SelectFont(cr, style::kTextBoldFont, size);
  size_t blank = text.find(' ');
  if (blank != std::string::npos && canvas::SpacedTextWidth(cr, text.c_str(), 0) > kCellWidth - 6) {
    first = text.substr(0, blank);
    second = text.substr(blank + 1);
  }
  canvas::SetColor(cr, highlighted ? style::kSaffron : style::kPaper);
  double lineHeight = size + 2;
  double top = second.empty() ? baseline : baseline - 3;
  CentredText(cr, style::kTextBoldFont, size, first, 0, centreX, top);
  cairo_fill(cr);
  if (!second.empty()) {
    CentredText(cr, style::kTextBoldFont, size, second, 0, centreX, top + lineHeight);
    cairo_fill(cr);
  }
}

// An icon with its shadow, raised by two pixels while highlighted.
inline void Icon(cairo_t* cr, double x, double y, double size, Theme theme, bool highlighted,
                 const Motif& motif) {
  double lift = highlighted ? 2 : 0;
  style::Shadow shadow = style::kButtonShadow;
  if (highlighted) shadow = style::Shadow{0, 4, 6, 0.45};
  canvas::SoftShadow(cr, kWidth, kHeight, shadow, [&](cairo_t* layer) {
    canvas::RoundedRect(layer, x, y - lift, size, size, 12);
  });
  cairo_save(cr);
  cairo_translate(cr, x, y - lift);
  IconGround(cr, theme, size);
  canvas::RoundedRect(cr, 0, 0, size, size, 12);
  cairo_clip(cr);
  motif(cr, size);
  if (highlighted) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(size / 2, 0, 4, size / 2, 0, size);
    canvas::AddStop(glow, 0, style::kWhite, 0.22);
    canvas::AddStop(glow, 1, style::kWhite, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  }
  cairo_restore(cr);
}

// A game button of a shelf: cel 0 normal, cel 1 highlighted, trimmed to its plate.
inline void MakeGameButton(PictureMaker& maker, int shelf, int column, const std::string& name,
                           Theme theme, const Motif& motif) {
  Box cell = GameCell(shelf, column);
  for (int highlighted = 0; highlighted < 2; ++highlighted)
    maker.AddCel(
        kWidth, kHeight,
        [&](cairo_t* cr) {
          ClipToPlate(cr, cell);
          Plate(cr, cell, highlighted);
          Icon(cr, cell.x + (cell.width - kIconSize) / 2, cell.y + 6, kIconSize, theme, highlighted,
               motif);
          Label(cr, name, cell.x + cell.width / 2, cell.y + 97, highlighted);
        },
        CelOptions{true, true});
}

// A wide button: an icon on the left, a name and a line under it on the right.
inline void MakeWideButton(PictureMaker& maker, const Box& cell, const std::string& name,
                           const std::string& line, Theme theme, const Motif& motif) {
  double iconSize = cell.height - 10;
  for (int highlighted = 0; highlighted < 2; ++highlighted)
    maker.AddCel(
        kWidth, kHeight,
        [&](cairo_t* cr) {
          ClipToPlate(cr, cell);
          Plate(cr, cell, highlighted);
          Icon(cr, cell.x + 5, cell.y + 5, iconSize, theme, highlighted, motif);
          double textX = cell.x + iconSize + 14;
          bool twoLines = !line.empty();
          canvas::SelectFont(cr, style::kTitleFont, 15);
          canvas::SpacedTextPath(cr, name.c_str(), 0.5, textX,
                                 cell.y + (twoLines ? cell.height / 2 - 1 : cell.height / 2 + 6));
          canvas::SetColor(cr, highlighted ? style::kSaffron : style::kPaper);
          cairo_fill(cr);
          if (twoLines) {
            canvas::SelectFont(cr, style::kTextFont, 11);
            canvas::SpacedTextPath(cr, line.c_str(), 0, textX, cell.y + cell.height / 2 + 15);
            canvas::SetColor(cr, style::kPaperShade, highlighted ? 1.0 : 0.8);
            cairo_fill(cr);
          }
        },
        CelOptions{true, true});
}

// ---- Motifs -------------------------------------------------------------------------------------

// A paper letter tile of the word games.
inline void LetterTile(cairo_t* cr, double x, double y, double side, const char* letter,
                       style::Rgb ink, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, x + side / 2, y + side / 2);
  cairo_rotate(cr, angle);
  canvas::RoundedRect(cr, -side / 2, -side / 2 + 2, side, side, side * 0.18);
  canvas::SetColor(cr, style::kFrame);
  cairo_fill(cr);
  canvas::RoundedRect(cr, -side / 2, -side / 2, side, side - 1, side * 0.18);
  FillVertical(cr, -side / 2, side / 2, style::kWhite, style::kPaper);
  CentredText(cr, style::kTitleFont, side * 0.66, letter, 0, 0, side * 0.24);
  canvas::SetColor(cr, ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An ivory mahjong tile with its two-shade side; `face` draws on the face (origin top-left).
inline void MahjongTile(cairo_t* cr, double x, double y, double width, double height,
                        const std::function<void(cairo_t*, double, double)>& face) {
  double depth = std::max(3.0, width * 0.12);
  canvas::RoundedRect(cr, x + depth, y + depth, width, height, 4);
  canvas::SetColor(cr, style::Rgb{0x2F, 0x6B, 0x5E});
  cairo_fill(cr);
  canvas::RoundedRect(cr, x + depth / 2, y + depth / 2, width, height, 4);
  canvas::SetColor(cr, style::Rgb{0xD9, 0xCB, 0xA8});
  cairo_fill(cr);
  canvas::RoundedRect(cr, x, y, width, height, 4);
  FillVertical(cr, y, y + height, style::Rgb{0xFF, 0xFB, 0xF0}, style::Rgb{0xF1, 0xE6, 0xCC});
  cairo_save(cr);
  cairo_translate(cr, x, y);
  face(cr, width, height);
  cairo_restore(cr);
}

inline void DotsFace(cairo_t* cr, double w, double h, int count) {
  const double spots[5][2] = {{0.5, 0.5}, {0.28, 0.27}, {0.72, 0.73}, {0.72, 0.27}, {0.28, 0.73}};
  for (int i = 0; i < count; ++i) {
    double x = w * spots[i][0], y = h * spots[i][1], r = w * (count == 1 ? 0.26 : 0.14);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    canvas::SetColor(cr, i % 2 ? style::kTeal : style::kCoral);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.45, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite, 0.8);
    cairo_fill(cr);
  }
}

inline void BambooFace(cairo_t* cr, double w, double h) {
  for (int i = 0; i < 3; ++i) {
    double x = w * (0.27 + 0.23 * i);
    canvas::RoundedRect(cr, x - w * 0.07, h * 0.18, w * 0.14, h * 0.64, w * 0.07);
    canvas::SetColor(cr, style::kFeltCentre);
    cairo_fill(cr);
    canvas::SetColor(cr, style::kPaper);
    cairo_rectangle(cr, x - w * 0.07, h * 0.49, w * 0.14, 1.2);
    cairo_fill(cr);
  }
}

inline void FlowerFace(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2, r = w * 0.18;
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    cairo_arc(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.75, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kCoral);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kSaffron);
  cairo_fill(cr);
}

inline void TileBack(cairo_t* cr, double x, double y, double width, double height) {
  MahjongTile(cr, x, y, width, height, [](cairo_t* c, double w, double h) {
    canvas::RoundedRect(c, 0, 0, w, h, 4);
    FillVertical(c, 0, h, style::kTealLight, style::kTeal);
    canvas::RoundedRect(c, w * 0.2, h * 0.2, w * 0.6, h * 0.6, 3);
    canvas::SetColor(c, style::kPaper, 0.5);
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
  });
}

inline void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2, style::Rgb color,
                  double width = 3) {
  double a = std::atan2(y2 - y1, x2 - x1), head = width * 2.6;
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, color);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2 - std::cos(a) * head * 0.6, y2 - std::sin(a) * head * 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, x2, y2);
  cairo_line_to(cr, x2 - std::cos(a - 0.5) * head, y2 - std::sin(a - 0.5) * head);
  cairo_line_to(cr, x2 - std::cos(a + 0.5) * head, y2 - std::sin(a + 0.5) * head);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A playing card with a corner index and a centre pip.
inline void Card(cairo_t* cr, double x, double y, double width, double height, const char* rank,
                 const char* suit, bool red, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, x + width / 2, y + height / 2);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -width / 2, -height / 2);
  canvas::RoundedRect(cr, 0.5, 1.5, width, height, width * 0.12);
  canvas::SetColor(cr, style::kBlack, 0.3);
  cairo_fill(cr);
  canvas::RoundedRect(cr, 0, 0, width, height, width * 0.12);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kEtched);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  style::Rgb ink = red ? style::kCoral : style::kInk;
  canvas::SelectFont(cr, style::kTextBoldFont, width * 0.36);
  canvas::SpacedTextPath(cr, rank, 0, width * 0.1, width * 0.4);
  canvas::SetColor(cr, ink);
  cairo_fill(cr);
  CentredText(cr, style::kTextFont, width * 0.62, suit, 0, width / 2, height * 0.72);
  cairo_fill(cr);
  cairo_restore(cr);
}

inline void Hexagon(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 6; ++i) {
    double a = M_PI / 6 + i * M_PI / 3;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

inline void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// A maze of the given colour on the night ground: a fixed set of walls on a 5 x 5 grid.
inline void Maze(cairo_t* cr, double size, style::Rgb walls, style::Rgb runner, bool gem) {
  double step = size / 6, origin = step / 2 + step * 0.5;
  // Each entry is one wall from grid point (x1, y1) to (x2, y2).
  const int lines[][4] = {{0, 0, 4, 0}, {0, 0, 0, 4}, {4, 0, 4, 4}, {0, 4, 4, 4}, {1, 0, 1, 1},
                          {1, 1, 2, 1}, {3, 1, 3, 2}, {2, 1, 2, 2}, {0, 2, 1, 2}, {1, 2, 1, 3},
                          {2, 3, 3, 3}, {3, 3, 3, 4}, {2, 2, 3, 2}, {4, 1, 3, 1}};
  cairo_set_line_width(cr, step * 0.32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, walls);
  for (const auto& l : lines) {
    cairo_move_to(cr, origin + l[0] * step - step * 0.5, origin + l[1] * step - step * 0.5);
    cairo_line_to(cr, origin + l[2] * step - step * 0.5, origin + l[3] * step - step * 0.5);
  }
  cairo_stroke(cr);
  cairo_arc(cr, origin + 0.5 * step - step * 0.5 + step * 0.0, origin + 3.5 * step - step * 0.5,
            step * 0.28, 0, 2 * M_PI);
  canvas::SetColor(cr, runner);
  cairo_fill(cr);
  double gx = origin + 3.5 * step - step * 0.5, gy = origin + 0.5 * step - step * 0.5;
  if (gem) {
    cairo_move_to(cr, gx, gy - step * 0.38);
    cairo_line_to(cr, gx + step * 0.3, gy);
    cairo_line_to(cr, gx, gy + step * 0.38);
    cairo_line_to(cr, gx - step * 0.3, gy);
    cairo_close_path(cr);
    canvas::SetColor(cr, style::kTealLight);
  } else {
    Star(cr, gx, gy, step * 0.36, step * 0.16);
    canvas::SetColor(cr, style::kSaffron);
  }
  cairo_fill(cr);
}

}  // namespace mainscreen
