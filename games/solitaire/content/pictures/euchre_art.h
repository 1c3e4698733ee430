// The drawing of Euchre's own pictures: the suit buttons of the trump choice (which also show the
// table's trump) in their four states.
#pragma once

#include <cairo.h>

#include "games/cards/content/pictures/card_art.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/shellparts.h"

namespace euchreart {

constexpr int kSuitButtonWidth = 54, kSuitButtonHeight = 64;

// One state of a suit's button: a paper tile in the frame colour with the suit in its colour; a
// disabled tile fades, a pressed one sinks a pixel, a highlighted one gets the saffron ring.
inline void PaintSuitButton(cairo_t* cr, int cardArtSuit, int state) {
  const double alpha = state == shellparts::kDisabled ? 0.45 : 1.0;
  const double sink = state == shellparts::kPressed ? 1 : 0;
  if (state != shellparts::kPressed && state != shellparts::kDisabled) {
    canvas::RoundedRect(cr, 2, 3, kSuitButtonWidth - 4, kSuitButtonHeight - 4, 8);
    canvas::SetColor(cr, style::Rgb{0, 0, 0}, 0.25);
    cairo_fill(cr);
  }
  canvas::RoundedRect(cr, 1.5, 1.5 + sink, kSuitButtonWidth - 4, kSuitButtonHeight - 4, 8);
  canvas::SetColor(cr, state == shellparts::kPressed ? style::kPaperShade : style::kWhite, alpha);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, state == shellparts::kHighlighted ? style::kSaffron : style::kFrame, alpha);
  cairo_set_line_width(cr, state == shellparts::kHighlighted ? 2.5 : 1.5);
  cairo_stroke(cr);
  cairo_push_group(cr);
  cardart::DrawSuit(cr, cardArtSuit, (kSuitButtonWidth - 2) / 2.0,
                    (kSuitButtonHeight - 2) / 2.0 + sink, 36, false);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

inline void MakeSuitButton(PictureMaker& maker, int cardArtSuit) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(kSuitButtonWidth, kSuitButtonHeight,
                 [&](cairo_t* cr) { PaintSuitButton(cr, cardArtSuit, state); });
}

}  // namespace euchreart
