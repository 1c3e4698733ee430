// The drawing of the menu pictures (recipes 3300005 to 3300010), the submenu arrow and check mark.
#pragma once

// One background in four widths (the menu takes the narrowest its widest item fits), each with the
// cels the menu code asks for: 0 to 3 an item normal, pressed, disabled and highlighted, 4 the top
// edge, 5 the bottom edge, 6 a separator. Paper panel, frame-coloured sides, a shaded band with a
// teal accent under the highlighted item (whose label is teal); and the submenu arrow and the check
// mark, each in three cels: normal, highlighted and disabled.

#include "tools/pictures/canvas.h"

namespace menuart {

constexpr int kItemHeight = 22;
constexpr int kEdgeHeight = 8;
constexpr int kSeparatorHeight = 9;
constexpr double kSide = style::kPanelFrameWidth;
constexpr style::Rgb kDisabledInk{0x8A, 0x87, 0x90};

// The panel behind every cel: paper between two frame-coloured sides.
inline void PaintSides(cairo_t* cr, int width, int height) {
  canvas::SetColor(cr, style::kPaper);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_rectangle(cr, 0, 0, kSide, height);
  cairo_rectangle(cr, width - kSide, 0, kSide, height);
  cairo_fill(cr);
}

constexpr style::Rgb kHighlightShade{0xF0, 0xE0, 0xCE};
constexpr style::Rgb kPressedShade{0xDD, 0xC8, 0xB0};

// The teal bar at the band's left end.
inline void PaintAccent(cairo_t* cr) {
  canvas::SetColor(cr, style::kTeal);
  canvas::RoundedRect(cr, kSide + 2, 4, 3, kItemHeight - 8, 1.5);
  cairo_fill(cr);
}

// A rounded band across the item, inside the sides.
inline void PaintBand(cairo_t* cr, int width, style::Rgb top, style::Rgb bottom) {
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 1, 0, kItemHeight - 1);
  canvas::AddStop(band, 0.0, top);
  canvas::AddStop(band, 1.0, bottom);
  canvas::RoundedRect(cr, kSide + 2, 1, width - 2 * kSide - 4, kItemHeight - 2, 4);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
}

inline void AddItemCels(PictureMaker& maker, int width) {
  // Normal and disabled look alike: the label's font tells a disabled item.
  auto plain = [width](cairo_t* cr) { PaintSides(cr, width, kItemHeight); };
  maker.AddCel(width, kItemHeight, plain);
  // The highlighted label is teal on paper (font 69): a shaded band with a teal accent reads.
  maker.AddCel(width, kItemHeight, [width](cairo_t* cr) {
    PaintSides(cr, width, kItemHeight);
    PaintBand(cr, width, kPressedShade, kPressedShade);
    PaintAccent(cr);
  });
  maker.AddCel(width, kItemHeight, plain);
  maker.AddCel(width, kItemHeight, [width](cairo_t* cr) {
    PaintSides(cr, width, kItemHeight);
    PaintBand(cr, width, kHighlightShade, style::kPaperShade);
    PaintAccent(cr);
  });
}

// An edge: the panel's rounded end with its frame; the top one open at the bottom, the bottom one
// open at the top.
inline void AddEdgeCel(PictureMaker& maker, int width, bool top) {
  maker.AddCel(width, kEdgeHeight, [width, top](cairo_t* cr) {
    const double r = 6;
    const double y = top ? 0 : -r - 2;
    canvas::RoundedRect(cr, 0, y, width, kEdgeHeight + r + 2, r);
    canvas::SetColor(cr, style::kFrame);
    cairo_fill(cr);
    canvas::RoundedRect(cr, kSide, y + kSide, width - 2 * kSide, kEdgeHeight + r + 2 - 2 * kSide,
                        r - kSide);
    canvas::SetColor(cr, style::kPaper);
    cairo_fill(cr);
  });
}

// The etched line: the separator colour with a white line below.
inline void AddSeparatorCel(PictureMaker& maker, int width) {
  maker.AddCel(width, kSeparatorHeight, [width](cairo_t* cr) {
    PaintSides(cr, width, kSeparatorHeight);
    const double y = kSeparatorHeight / 2;
    canvas::SetColor(cr, style::kEtched);
    cairo_rectangle(cr, kSide + 8, y, width - 2 * kSide - 16, 1);
    cairo_fill(cr);
    canvas::SetColor(cr, style::kWhite);
    cairo_rectangle(cr, kSide + 8, y + 1, width - 2 * kSide - 16, 1);
    cairo_fill(cr);
  });
}

inline void MakeMenu(PictureMaker& maker, int width) {
  AddItemCels(maker, width);
  AddEdgeCel(maker, width, true);
  AddEdgeCel(maker, width, false);
  AddSeparatorCel(maker, width);
}

inline void MakeMenu140(PictureMaker& maker) {
  MakeMenu(maker, 140);
}
inline void MakeMenu190(PictureMaker& maker) {
  MakeMenu(maker, 190);
}
inline void MakeMenu250(PictureMaker& maker) {
  MakeMenu(maker, 250);
}
inline void MakeMenu330(PictureMaker& maker) {
  MakeMenu(maker, 330);
}

inline const style::Rgb kMarkInks[3] = {style::kInk, style::kTeal, kDisabledInk};

inline void MakeSubmenuArrow(PictureMaker& maker) {
  for (const style::Rgb& ink : kMarkInks) {
    maker.AddCel(10, kItemHeight, [ink](cairo_t* cr) {
      cairo_move_to(cr, 2, 6);
      cairo_line_to(cr, 8, 11);
      cairo_line_to(cr, 2, 16);
      cairo_close_path(cr);
      canvas::SetColor(cr, ink);
      cairo_fill(cr);
    });
  }
}

// The check mark sits at the item's origin, in the label's 10-pixel margin: item-tall, its tick
// between the frame side and the label.
inline void MakeCheckMark(PictureMaker& maker) {
  for (const style::Rgb& ink : kMarkInks) {
    maker.AddCel(10, kItemHeight, [ink](cairo_t* cr) {
      cairo_set_line_width(cr, 1.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_move_to(cr, 2.5, 11.5);
      cairo_line_to(cr, 4.5, 14);
      cairo_line_to(cr, 8.5, 8);
      canvas::SetColor(cr, ink);
      cairo_stroke(cr);
    });
  }
}

}  // namespace menuart
