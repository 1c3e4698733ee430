// The card-sized marks of the card tables: the outlines of empty piles with their emblems, the
// edge an untidy stack shows, the selection highlight, the hint marker and the empty gap.
#pragma once

// All are drawn for the product's cards, bridge size (its card-front set is the bridge set with
// the jumbo index). They lie on the felt, so they are translucent white and black rather than
// colours of their own; only the highlight and the hint take the product's saffron and teal.

#include <algorithm>

#include "games/cards/content/pictures/card_art.h"

namespace cardart {

// The emblems an empty pile can show, one per cel of every outline picture: which cel a pile
// takes is given by its kind and game.
enum class PileEmblem { kNone, kFan, kAce, kKing, kRedeal, kStar, kReserve, kCount };
constexpr double kEmblemStrength = 0.36;

inline void EmblemCard(cairo_t* cr, double x, double y, double w, double h) {
  canvas::RoundedRect(cr, x, y, w, h, 2);
  cairo_stroke(cr);
}

// Draws the emblem in opaque white; the outline lays it on the felt at a third of its strength.
inline void DrawEmblem(cairo_t* cr, PileEmblem emblem, double cx, double cy) {
  canvas::SetColor(cr, kCardWhite);
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (emblem) {
    case PileEmblem::kNone:
    case PileEmblem::kCount:
      break;
    case PileEmblem::kFan:
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + i * 5, cy + 4);
        cairo_rotate(cr, i * 0.3);
        EmblemCard(cr, -8, -22, 16, 24);
        cairo_restore(cr);
      }
      break;
    case PileEmblem::kAce:
    case PileEmblem::kKing: {
      const char* letter = emblem == PileEmblem::kAce ? "A" : "K";
      double width = RankWidth(cr, letter, 26);
      DrawRankAt(cr, letter, cx - width / 2, cy - 13, 26, kCardWhite);
      break;
    }
    case PileEmblem::kRedeal:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, 12, -M_PI * 0.35, M_PI * 1.45);
      cairo_stroke(cr);
      cairo_move_to(cr, cx + 12 * std::cos(-M_PI * 0.35) + 6, cy + 12 * std::sin(-M_PI * 0.35) - 1);
      cairo_line_to(cr, cx + 12 * std::cos(-M_PI * 0.35), cy + 12 * std::sin(-M_PI * 0.35));
      cairo_line_to(cr, cx + 12 * std::cos(-M_PI * 0.35) + 1, cy + 12 * std::sin(-M_PI * 0.35) + 7);
      cairo_stroke(cr);
      break;
    case PileEmblem::kStar:
      StarPath(cr, cx, cy + 1, 14);
      cairo_stroke(cr);
      break;
    case PileEmblem::kReserve:
      EmblemCard(cr, cx - 11, cy - 15, 16, 24);
      EmblemCard(cr, cx - 5, cy - 9, 16, 24);
      break;
  }
}

// An empty pile: the card's place edged with a light line 5 pixels in from the picture's edge,
// shaded just inside it. The middle stays clear felt: the outlines lie under the cards of every
// pile and are drawn at each repaint, so only their edges blend.
inline void MakeOutline(PictureMaker& maker, CardSize card) {
  int width = card.width + 2 * kOutlineMargin, height = card.height + 2 * kOutlineMargin;
  for (int e = 0; e < int(PileEmblem::kCount); ++e) {
    maker.AddCel(width, height, [&](cairo_t* cr) {
      canvas::RoundedRect(cr, kOutlineMargin - 1.5, kOutlineMargin - 1.5, card.width + 3,
                          card.height + 3, kCornerRadius + 1.5);
      canvas::SetColor(cr, kCardWhite, 0.12);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      canvas::RoundedRect(cr, kOutlineMargin + 0.75, kOutlineMargin + 0.75, card.width - 1.5,
                          card.height - 1.5, kCornerRadius);
      canvas::SetColor(cr, kCardWhite, 0.45);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      canvas::RoundedRect(cr, kOutlineMargin + 2.5, kOutlineMargin + 2.5, card.width - 5,
                          card.height - 5, kCornerRadius - 1.5);
      canvas::SetColor(cr, kCardBlack, 0.18);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_push_group(cr);
      DrawEmblem(cr, PileEmblem(e), width / 2.0, height / 2.0);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, kEmblemStrength);
    });
  }
}

// What an untidy stack shows of the cards under its top card: their edges, a light card-side
// colour with a darker line.
inline void MakeStackShadow(PictureMaker& maker, CardSize card) {
  maker.AddCel(card.width, card.height, [&](cairo_t* cr) {
    CardPath(cr, card);
    canvas::SetColor(cr, {0xDA, 0xD3, 0xC6});
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, {0x5E, 0x57, 0x4E});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// A selected card: a saffron ring inside its edge and a light golden wash over it.
inline void MakeHighlight(PictureMaker& maker, CardSize card) {
  maker.AddCel(card.width, card.height, [&](cairo_t* cr) {
    canvas::RoundedRect(cr, 1.5, 1.5, card.width - 3, card.height - 3, kCornerRadius - 1);
    canvas::SetColor(cr, style::kSaffron, 0.2);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kSaffron);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  });
}

// A card that can move: a glowing teal ring along its edge (cel 1, the one shown); cel 0 is the
// same ring without its glow.
inline void MakeHintMarker(PictureMaker& maker, CardSize card) {
  for (int glow = 0; glow < 2; ++glow) {
    maker.AddCel(card.width, card.height, [&](cairo_t* cr) {
      if (glow) {
        for (int ring = 0; ring < 4; ++ring) {
          double inset = 2.5 + ring * 1.5;
          canvas::RoundedRect(cr, inset, inset, card.width - 2 * inset, card.height - 2 * inset,
                              std::max(1.0, kCornerRadius - 1 - ring));
          canvas::SetColor(cr, style::kTealLight, 0.35 - ring * 0.08);
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
        }
      }
      canvas::RoundedRect(cr, 1.25, 1.25, card.width - 2.5, card.height - 2.5, kCornerRadius - 1);
      canvas::SetColor(cr, style::kTealLight);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    });
  }
}

// A gap where a card was taken out: the card's place, darker than the felt, with a dashed edge.
inline void MakeGap(PictureMaker& maker, CardSize card) {
  maker.AddCel(card.width, card.height, [&](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, card.width - 2, card.height - 2, kCornerRadius);
    canvas::SetColor(cr, kCardBlack, 0.28);
    cairo_fill_preserve(cr);
    const double dashes[] = {4, 3};
    cairo_set_dash(cr, dashes, 2, 0);
    canvas::SetColor(cr, kCardWhite, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace cardart
