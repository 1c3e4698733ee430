// The drawing of the settings dialog's panel and tabs, which share the geometry of its title band.
#pragma once

#include "tools/pictures/shellparts.h"

namespace settingsart {

// The panel: its size and the height of the teal band that holds the title and the tabs.
constexpr int kPanelWidth = 524;
constexpr int kPanelHeight = 430;
constexpr int kBand = 40;
// Each tab's place in the band. A selected tab stands higher and reaches over the band's saffron
// edge into the page, so that tab and page read as one sheet.
constexpr int kTabWidth = 104;
constexpr int kTabGap = 4;
constexpr int kFirstTabX = 10;
constexpr int kTabTop = 12;
constexpr int kSelectedTabTop = 7;
constexpr int kSelectedTabBottom = kBand + 3;

inline void TabPath(cairo_t* cr, double x, double top, double width, double bottom) {
  const double r = style::kButtonRadius;
  cairo_new_path(cr);
  cairo_move_to(cr, x, bottom);
  cairo_line_to(cr, x, top + r);
  cairo_arc(cr, x + r, top + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, x + width - r, top);
  cairo_arc(cr, x + width - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, x + width, bottom);
}

// Tab `index` (0 the game page, 1 the players page): cel 0 selected, cel 1 not, each drawn at its
// place on a band-sized canvas and trimmed, its place kept in the cel's offsets.
inline void MakeTab(PictureMaker& maker, int index) {
  const double x = kFirstTabX + index * (kTabWidth + kTabGap) + 0.5;
  for (int selected = 1; selected >= 0; --selected) {
    maker.AddCel(
        kPanelWidth, kBand + 4,
        [=](cairo_t* cr) {
          const double top = selected ? kSelectedTabTop : kTabTop;
          const double bottom = selected ? kSelectedTabBottom : kBand;
          TabPath(cr, x, top + 0.5, kTabWidth, bottom);
          cairo_close_path(cr);
          cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
          canvas::AddStop(fill, 0.0, selected ? style::kWhite : style::kPaper);
          canvas::AddStop(fill, 0.45, selected ? style::kPaper : style::kPaperShade);
          canvas::AddStop(fill, 1.0, selected ? style::kPaper : style::kPaperShade);
          cairo_set_source(cr, fill);
          cairo_fill(cr);
          cairo_pattern_destroy(fill);
          TabPath(cr, x, top + 0.5, kTabWidth, bottom - (selected ? 3 : 0));
          canvas::SetColor(cr, selected ? style::kFrame : style::kEtched);
          cairo_set_line_width(cr, selected ? 2 : 1);
          cairo_stroke(cr);
        },
        CelOptions{true, true});
  }
}

}  // namespace settingsart
