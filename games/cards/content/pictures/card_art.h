// The drawing of the playing cards: sizes, suit shapes, corner indexes, pips, court figures,
// jokers, the card-sized marks of the tables, and the frame every card back is drawn in.
#pragma once

// Every card is drawn at the size the solitaire tables lay it out at. The tables place piles 75
// pixels apart at the closest (80 in the arcade games' rows) and rows of piles 111 pixels apart,
// and fan most piles 17 or 18 pixels down (14 at the closest) or 20 pixels right: a card is at most
// 72 x 100, and its corner index stands in the top 17 pixels. Poker-size cards are 72 wide,
// bridge-size cards 66.
// Indexes are large and carry the suit beside the rank ("jumbo") or below it; the solitaire sets
// repeat the index in all four corners. Red is a darker coral and black is ink, and every suit has
// its own shape, so colour is never the only difference.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "tools/pictures/canvas.h"

namespace cardart {

struct CardSize {
  int width, height;
};
constexpr CardSize kBridge{66, 100};
constexpr CardSize kPoker{72, 100};
// The pile outlines are drawn 5 pixels out from the card on every side.
constexpr int kOutlineMargin = 5;
constexpr double kCornerRadius = 5;

// Card colours beside the product's palette.
constexpr style::Rgb kCardWhite{0xFF, 0xFF, 0xFF};
constexpr style::Rgb kCardEdge{0x8C, 0x83, 0x78};
constexpr style::Rgb kCardRed{0xCF, 0x45, 0x27};  // coral, a shade darker so indexes read on white
constexpr style::Rgb kCardBlack = style::kInk;
constexpr style::Rgb kCourtTint{0xFB, 0xF3, 0xE2};
constexpr style::Rgb kSkin{0xF2, 0xCB, 0xA6};
constexpr style::Rgb kHairBrown{0x6B, 0x42, 0x26};
constexpr style::Rgb kHairGold{0xD9, 0x9A, 0x3A};
constexpr style::Rgb kBeardGrey{0xC9, 0xC6, 0xC2};
constexpr style::Rgb kGoldDark{0xB7, 0x76, 0x1E};
constexpr style::Rgb kNavy{0x24, 0x3B, 0x6B};

enum Suit { kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4 };

inline bool IsRedSuit(int suit) {
  return suit == kDiamonds || suit == kHearts;
}

inline style::Rgb SuitColor(int suit) {
  return IsRedSuit(suit) ? kCardRed : kCardBlack;
}

// --- Suit shapes ---------------------------------------------------------------------------------

// Smooth suit outlines in a unit box centred on the origin (y down); each fills its box's height.
inline void HeartPath(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.48);
  cairo_curve_to(cr, -0.1, 0.34, -0.5, 0.12, -0.5, -0.16);
  cairo_curve_to(cr, -0.5, -0.38, -0.34, -0.5, -0.24, -0.5);
  cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.41, 0, -0.3);
  cairo_curve_to(cr, 0.02, -0.41, 0.1, -0.5, 0.24, -0.5);
  cairo_curve_to(cr, 0.34, -0.5, 0.5, -0.38, 0.5, -0.16);
  cairo_curve_to(cr, 0.5, 0.12, 0.1, 0.34, 0, 0.48);
  cairo_close_path(cr);
}

inline void DiamondPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.1, -0.3, 0.24, -0.13, 0.39, 0);
  cairo_curve_to(cr, 0.24, 0.13, 0.1, 0.3, 0, 0.5);
  cairo_curve_to(cr, -0.1, 0.3, -0.24, 0.13, -0.39, 0);
  cairo_curve_to(cr, -0.24, -0.13, -0.1, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

inline void SpadePath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.1, -0.33, 0.5, -0.1, 0.5, 0.14);
  cairo_curve_to(cr, 0.5, 0.32, 0.37, 0.41, 0.25, 0.41);
  cairo_curve_to(cr, 0.15, 0.41, 0.08, 0.37, 0.045, 0.3);
  cairo_curve_to(cr, 0.06, 0.4, 0.11, 0.46, 0.2, 0.5);
  cairo_line_to(cr, -0.2, 0.5);
  cairo_curve_to(cr, -0.11, 0.46, -0.06, 0.4, -0.045, 0.3);
  cairo_curve_to(cr, -0.08, 0.37, -0.15, 0.41, -0.25, 0.41);
  cairo_curve_to(cr, -0.37, 0.41, -0.5, 0.32, -0.5, 0.14);
  cairo_curve_to(cr, -0.5, -0.1, -0.1, -0.33, 0, -0.5);
  cairo_close_path(cr);
}

// The club is three lobes and a stem; each part is its own sub-path of one winding.
inline void ClubPath(cairo_t* cr) {
  const double r = 0.225;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.27, r, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.255, 0.085, r, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.255, 0.085, r, 0, 2 * M_PI);
  cairo_move_to(cr, 0, -0.2);
  cairo_line_to(cr, 0.12, 0.02);
  cairo_line_to(cr, 0.045, 0.16);
  cairo_curve_to(cr, 0.06, 0.34, 0.11, 0.44, 0.2, 0.5);
  cairo_line_to(cr, -0.2, 0.5);
  cairo_curve_to(cr, -0.11, 0.44, -0.06, 0.34, -0.045, 0.16);
  cairo_line_to(cr, -0.12, 0.02);
  cairo_close_path(cr);
}

inline void SuitPath(cairo_t* cr, int suit) {
  switch (suit) {
    case kClubs:
      ClubPath(cr);
      break;
    case kDiamonds:
      DiamondPath(cr);
      break;
    case kHearts:
      HeartPath(cr);
      break;
    default:
      SpadePath(cr);
      break;
  }
}

// A suit symbol `size` pixels high centred on (x, y), upside down when `inverted`.
inline void FillSuit(cairo_t* cr, int suit, double x, double y, double size, bool inverted,
                     style::Rgb color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (inverted) cairo_rotate(cr, M_PI);
  cairo_scale(cr, size, size);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SuitPath(cr, suit);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

inline void DrawSuit(cairo_t* cr, int suit, double x, double y, double size, bool inverted) {
  FillSuit(cr, suit, x, y, size, inverted, SuitColor(suit));
}

// --- Ranks and indexes ---------------------------------------------------------------------------

inline const char* RankText(int rank) {
  static const char* const kTexts[] = {"",  "A", "2",  "3", "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K", "A"};
  return rank >= 1 && rank <= 14 ? kTexts[rank] : "";
}

// DejaVu Sans Bold's capitals stand 0.729 of its size.
constexpr double kCapHeightPerSize = 0.729;
// "10" is set narrower so it is no wider than a letter.
constexpr double kTenSqueeze = 0.74;

// The width of a rank set `capHeight` pixels high.
inline double RankWidth(cairo_t* cr, const char* text, double capHeight) {
  canvas::SelectFont(cr, style::kTextBoldFont, capHeight / kCapHeightPerSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  double squeeze = std::strlen(text) > 1 ? kTenSqueeze : 1.0;
  return extents.width * squeeze;
}

// Sets a rank with its ink's left edge at x and its capitals' top at y.
inline void DrawRankAt(cairo_t* cr, const char* text, double x, double y, double capHeight,
                       style::Rgb color) {
  canvas::SelectFont(cr, style::kTextBoldFont, capHeight / kCapHeightPerSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  double squeeze = std::strlen(text) > 1 ? kTenSqueeze : 1.0;
  cairo_save(cr);
  cairo_translate(cr, x, y + capHeight);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, -extents.x_bearing, 0);
  cairo_text_path(cr, text);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

enum class IndexStyle {
  kJumbo,    // a large rank with the suit beside it, both in the top strip a fanned pile shows
  kStacked,  // the classic index: the rank with the suit below it
};

struct FrontStyle {
  CardSize size;
  IndexStyle index;
  bool fourCorners;  // the index in all four corners, for piles fanned either way
};

// Jumbo index: the rank's capitals 13 pixels high from 3 pixels down, the suit 11 pixels high
// beside it, so both show whole in a pile fanned 17 pixels down.
constexpr double kJumboCap = 13, kJumboSuit = 11, kJumboTop = 3, kJumboLeft = 3.5;
// Stacked index: a 10-pixel rank over a 9-pixel suit, in a column 16 pixels wide.
constexpr double kStackedCap = 10.5, kStackedSuit = 9, kStackedTop = 4, kStackedColumn = 8;

// One index at the card's top-left corner, or (mirrored) its top-right corner.
inline void DrawIndex(cairo_t* cr, const FrontStyle& style, const char* rank, int suit,
                      bool rightCorner) {
  style::Rgb color = SuitColor(suit);
  double width = style.size.width;
  if (style.index == IndexStyle::kJumbo) {
    double rankWidth = RankWidth(cr, rank, kJumboCap);
    // A second jumbo index in the top-right corner is the rank alone: two with their suits would
    // meet in the middle of a "10".
    if (rightCorner) {
      DrawRankAt(cr, rank, width - kJumboLeft - rankWidth, kJumboTop, kJumboCap, color);
      return;
    }
    DrawRankAt(cr, rank, kJumboLeft, kJumboTop, kJumboCap, color);
    DrawSuit(cr, suit, kJumboLeft + rankWidth + 1.5 + kJumboSuit * 0.45, kJumboTop + kJumboCap / 2,
             kJumboSuit, false);
    return;
  }
  double centre = rightCorner ? width - kStackedColumn : kStackedColumn;
  double rankWidth = RankWidth(cr, rank, kStackedCap);
  DrawRankAt(cr, rank, centre - rankWidth / 2, kStackedTop, kStackedCap, color);
  DrawSuit(cr, suit, centre, kStackedTop + kStackedCap + 2.5 + kStackedSuit / 2, kStackedSuit,
           false);
}

// The indexes of a card: top-left and, turned round, bottom-right; with four corners also
// top-right and bottom-left.
inline void DrawIndexes(cairo_t* cr, const FrontStyle& style, const char* rank, int suit) {
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, style.size.width, style.size.height);
      cairo_rotate(cr, M_PI);
    }
    DrawIndex(cr, style, rank, suit, false);
    if (style.fourCorners) DrawIndex(cr, style, rank, suit, true);
    cairo_restore(cr);
  }
}

// A five-pointed star centred on (x, y).
inline void StarPath(cairo_t* cr, double x, double y, double outer) {
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? outer * 0.42 : outer;
    double a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0)
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    else
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// --- The card itself -----------------------------------------------------------------------------

inline void CardPath(cairo_t* cr, const CardSize& size) {
  canvas::RoundedRect(cr, 0.5, 0.5, size.width - 1, size.height - 1, kCornerRadius);
}

// White paper with its thin warm-grey edge.
inline void PaintBlankFront(cairo_t* cr, const CardSize& size) {
  CardPath(cr, size);
  canvas::SetColor(cr, kCardWhite);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, kCardEdge);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// --- Pips ----------------------------------------------------------------------------------------

struct PipArea {
  double left, top, right, bottom;  // the centres of the outer pips
  double pip;                       // the pips' height
  double ace;                       // the ace's single pip
};

inline PipArea PipAreaOf(const FrontStyle& style) {
  double w = style.size.width, h = style.size.height;
  if (style.index == IndexStyle::kJumbo) return {w * 0.3, 28.5, w * 0.7, h - 28.5, 12.5, 30};
  return {w * 0.35, 16, w * 0.65, h - 16, 13.5, 32};
}

// Where the pips of a number card stand, as fractions of the pip area (0 the left or top outer
// pip, 1 the right or bottom one): the standard layouts of a playing card.
struct PipPlace {
  double u, v;
};

inline int PipPlaces(int rank, PipPlace* out) {
  static const PipPlace kTwo[] = {{0.5, 0}, {0.5, 1}};
  static const PipPlace kThree[] = {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
  static const PipPlace kFour[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  static const PipPlace kFive[] = {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
  static const PipPlace kSix[] = {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
  static const PipPlace kSeven[] = {{0, 0},   {1, 0}, {0.5, 0.25}, {0, 0.5},
                                    {1, 0.5}, {0, 1}, {1, 1}};
  static const PipPlace kEight[] = {{0, 0},   {1, 0},      {0.5, 0.25}, {0, 0.5},
                                    {1, 0.5}, {0.5, 0.75}, {0, 1},      {1, 1}};
  static const PipPlace kNine[] = {{0, 0},       {1, 0},     {0, 1.0 / 3},
                                   {1, 1.0 / 3}, {0.5, 0.5}, {0, 2.0 / 3},
                                   {1, 2.0 / 3}, {0, 1},     {1, 1}};
  static const PipPlace kTen[] = {{0, 0},       {1, 0},       {0.5, 1.0 / 6}, {0, 1.0 / 3},
                                  {1, 1.0 / 3}, {0, 2.0 / 3}, {1, 2.0 / 3},   {0.5, 5.0 / 6},
                                  {0, 1},       {1, 1}};
  struct Layout {
    const PipPlace* places;
    int count;
  };
  static const Layout kLayouts[] = {{kTwo, 2},   {kThree, 3}, {kFour, 4}, {kFive, 5}, {kSix, 6},
                                    {kSeven, 7}, {kEight, 8}, {kNine, 9}, {kTen, 10}};
  if (rank < 2 || rank > 10) return 0;
  const Layout& layout = kLayouts[rank - 2];
  for (int i = 0; i < layout.count; ++i) out[i] = layout.places[i];
  return layout.count;
}

// The pips of a two to ten; the pips of the lower half stand upside down, as on a dealt card.
inline void DrawPips(cairo_t* cr, const FrontStyle& style, int rank, int suit) {
  PipArea area = PipAreaOf(style);
  PipPlace places[10];
  int count = PipPlaces(rank, places);
  for (int i = 0; i < count; ++i) {
    double x = area.left + (area.right - area.left) * places[i].u;
    double y = area.top + (area.bottom - area.top) * places[i].v;
    DrawSuit(cr, suit, x, y, area.pip, places[i].v > 0.5);
  }
}

// The ace: one large pip; the ace of spades larger still, in a ring of fine lines.
inline void DrawAce(cairo_t* cr, const FrontStyle& style, int suit) {
  PipArea area = PipAreaOf(style);
  double cx = style.size.width / 2.0, cy = style.size.height / 2.0;
  if (suit != kSpades) {
    DrawSuit(cr, suit, cx, cy, area.ace, false);
    return;
  }
  double size = area.ace * 1.3;
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, kGoldDark);
  canvas::EllipsePath(cr, cx, cy + 1, size * 0.56, size * 0.62);
  cairo_stroke(cr);
  canvas::SetColor(cr, kCardBlack, 0.35);
  canvas::EllipsePath(cr, cx, cy + 1, size * 0.62, size * 0.68);
  cairo_stroke(cr);
  DrawSuit(cr, suit, cx, cy, size, false);
  // A fine white inlay along the spade's middle.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  cairo_set_line_width(cr, 0.025);
  canvas::SetColor(cr, kCardWhite);
  cairo_move_to(cr, 0, -0.3);
  cairo_curve_to(cr, 0.18, -0.12, 0.3, 0.02, 0.3, 0.14);
  cairo_move_to(cr, 0, -0.3);
  cairo_curve_to(cr, -0.18, -0.12, -0.3, 0.02, -0.3, 0.14);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace cardart
