// The faces of the playing cards: court figures, jokers and whole fronts, and the sheet of 54
// fronts a card-front set is.
#pragma once

// A court card shows a double-ended half figure in a tinted frame: the king crowned and bearded
// with a sceptre, the queen with a rounded crown, long hair and a flower, the jack in a feathered
// cap with a halberd. Each suit dresses its court in its own colours and marks the frame with its
// pip. The jokers are jesters in the two suit colours, indexed by a star and the word JOKER.

#include <algorithm>

#include "games/cards/content/pictures/card_art.h"

namespace cardart {

// The frame of a court card or a joker.
struct CourtFrame {
  double left, top, right, bottom;
};

inline CourtFrame CourtFrameOf(const FrontStyle& style) {
  double w = style.size.width, h = style.size.height;
  if (style.index == IndexStyle::kJumbo) return {9, 20.5, w - 9, h - 20.5};
  return {17, 15.5, w - 17, h - 15.5};
}

struct CourtColors {
  style::Rgb robe, trim, accent, hair, flower;
};

// Each suit dresses its court in its own colours.
inline CourtColors CourtColorsOf(int suit, int rank) {
  bool light = rank == 12;  // the queens wear fair hair in the red suits, dark in the black
  switch (suit) {
    case kHearts:
      return {kCardRed, style::kSaffron, style::kTeal, light ? kHairGold : kHairBrown, kCardWhite};
    case kDiamonds:
      return {style::kSaffron, kCardRed, style::kTeal, light ? kHairGold : kHairBrown, kCardWhite};
    case kSpades:
      return {kNavy, style::kSaffron, kCardRed, light ? kHairBrown : kHairGold, kCardRed};
    default:
      return {style::kTeal, style::kSaffron, kCardRed, light ? kHairBrown : kHairGold, kCardRed};
  }
}

// Figures are drawn in a box one unit wide whose bottom is the card's middle: at least
// kFigureHeight high, and higher where the frame leaves room (the robe then reaches further down).
constexpr double kFigureHeight = 0.68;
constexpr double kFigureLine = 0.024;
// The head: an ellipse about this centre, the rest of the figure placed around it.
constexpr double kHeadY = 0.335, kHeadRx = 0.15, kHeadRy = 0.165;

inline void FillAndOutline(cairo_t* cr, style::Rgb fill) {
  canvas::FillAndLine(cr, fill, kCardBlack, kFigureLine);
}

inline void Dot(cairo_t* cr, double x, double y, double r, style::Rgb color) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
}

inline void RobePath(cairo_t* cr, double bottom) {
  cairo_move_to(cr, 0.04, bottom + 0.02);
  cairo_line_to(cr, 0.05, 0.68);
  cairo_curve_to(cr, 0.07, 0.58, 0.16, 0.51, 0.31, 0.49);
  cairo_line_to(cr, 0.69, 0.49);
  cairo_curve_to(cr, 0.84, 0.51, 0.93, 0.58, 0.95, 0.68);
  cairo_line_to(cr, 0.96, bottom + 0.02);
  cairo_close_path(cr);
}

inline void Shoulders(cairo_t* cr, const CourtColors& colors, double bottom) {
  RobePath(cr, bottom);
  FillAndOutline(cr, colors.robe);
  // The opening of the robe with the shirt in it, and a belt where the robe is long enough.
  cairo_move_to(cr, 0.34, 0.49);
  cairo_line_to(cr, 0.5, std::min(bottom, 0.9) + 0.02);
  cairo_line_to(cr, 0.66, 0.49);
  cairo_close_path(cr);
  FillAndOutline(cr, colors.trim);
  cairo_move_to(cr, 0.42, 0.49);
  cairo_line_to(cr, 0.5, 0.64);
  cairo_line_to(cr, 0.58, 0.49);
  cairo_close_path(cr);
  FillAndOutline(cr, colors.accent);
  if (bottom > 0.95) {
    cairo_rectangle(cr, 0.06, 0.86, 0.88, 0.06);
    FillAndOutline(cr, colors.trim);
    Dot(cr, 0.5, 0.89, 0.035, colors.accent);
  }
}

inline void Head(cairo_t* cr) {
  cairo_rectangle(cr, 0.445, kHeadY + 0.1, 0.11, 0.08);
  FillAndOutline(cr, kSkin);
  canvas::EllipsePath(cr, 0.5, kHeadY, kHeadRx, kHeadRy);
  FillAndOutline(cr, kSkin);
  Dot(cr, 0.448, kHeadY - 0.01, 0.019, kCardBlack);
  Dot(cr, 0.552, kHeadY - 0.01, 0.019, kCardBlack);
  // A nose.
  cairo_set_line_width(cr, kFigureLine * 0.8);
  canvas::SetColor(cr, kCardBlack, 0.6);
  cairo_move_to(cr, 0.5, kHeadY + 0.005);
  cairo_line_to(cr, 0.49, kHeadY + 0.045);
  cairo_line_to(cr, 0.505, kHeadY + 0.05);
  cairo_stroke(cr);
}

inline void Smile(cairo_t* cr, double width) {
  cairo_set_line_width(cr, kFigureLine);
  canvas::SetColor(cr, kCardBlack);
  double y = kHeadY + 0.085;
  cairo_move_to(cr, 0.5 - width, y);
  cairo_curve_to(cr, 0.5 - width / 2, y + 0.025, 0.5 + width / 2, y + 0.025, 0.5 + width, y);
  cairo_stroke(cr);
}

inline void King(cairo_t* cr, const CourtColors& colors, double bottom) {
  // The sceptre behind the right shoulder.
  cairo_rectangle(cr, 0.82, 0.16, 0.05, bottom);
  FillAndOutline(cr, kGoldDark);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.845, 0.11, 0.06, 0, 2 * M_PI);
  FillAndOutline(cr, style::kSaffron);
  Dot(cr, 0.845, 0.11, 0.022, colors.accent);
  Shoulders(cr, colors, bottom);
  // An ermine collar across the shoulders.
  cairo_move_to(cr, 0.2, 0.545);
  cairo_curve_to(cr, 0.35, 0.47, 0.65, 0.47, 0.8, 0.545);
  cairo_line_to(cr, 0.78, 0.61);
  cairo_curve_to(cr, 0.64, 0.55, 0.36, 0.55, 0.22, 0.61);
  cairo_close_path(cr);
  FillAndOutline(cr, kCardWhite);
  for (double x : {0.29, 0.41, 0.59, 0.71}) Dot(cr, x, 0.55, 0.015, kCardBlack);
  Head(cr);
  // Beard and moustache.
  cairo_move_to(cr, 0.352, kHeadY - 0.01);
  cairo_curve_to(cr, 0.345, kHeadY + 0.17, 0.43, kHeadY + 0.265, 0.5, kHeadY + 0.275);
  cairo_curve_to(cr, 0.57, kHeadY + 0.265, 0.655, kHeadY + 0.17, 0.648, kHeadY - 0.01);
  cairo_curve_to(cr, 0.62, kHeadY + 0.07, 0.57, kHeadY + 0.095, 0.5, kHeadY + 0.095);
  cairo_curve_to(cr, 0.43, kHeadY + 0.095, 0.38, kHeadY + 0.07, 0.352, kHeadY - 0.01);
  cairo_close_path(cr);
  FillAndOutline(cr, kBeardGrey);
  cairo_move_to(cr, 0.42, kHeadY + 0.075);
  cairo_curve_to(cr, 0.46, kHeadY + 0.045, 0.54, kHeadY + 0.045, 0.58, kHeadY + 0.075);
  cairo_curve_to(cr, 0.54, kHeadY + 0.095, 0.46, kHeadY + 0.095, 0.42, kHeadY + 0.075);
  FillAndOutline(cr, kBeardGrey);
  // A crown of five points with jewels.
  cairo_move_to(cr, 0.345, 0.205);
  cairo_line_to(cr, 0.33, 0.05);
  cairo_line_to(cr, 0.415, 0.13);
  cairo_line_to(cr, 0.5, 0.015);
  cairo_line_to(cr, 0.585, 0.13);
  cairo_line_to(cr, 0.67, 0.05);
  cairo_line_to(cr, 0.655, 0.205);
  cairo_close_path(cr);
  FillAndOutline(cr, style::kSaffron);
  cairo_rectangle(cr, 0.34, 0.17, 0.32, 0.05);
  FillAndOutline(cr, kGoldDark);
  Dot(cr, 0.5, 0.195, 0.02, colors.accent);
  Dot(cr, 0.33, 0.055, 0.025, colors.robe);
  Dot(cr, 0.5, 0.025, 0.025, colors.robe);
  Dot(cr, 0.67, 0.055, 0.025, colors.robe);
}

inline void Queen(cairo_t* cr, const CourtColors& colors, double bottom) {
  // Long hair behind the head, falling onto the shoulders.
  cairo_move_to(cr, 0.5, 0.15);
  cairo_curve_to(cr, 0.3, 0.15, 0.3, 0.3, 0.31, 0.4);
  cairo_curve_to(cr, 0.32, 0.5, 0.29, 0.56, 0.25, 0.61);
  cairo_line_to(cr, 0.75, 0.61);
  cairo_curve_to(cr, 0.71, 0.56, 0.68, 0.5, 0.69, 0.4);
  cairo_curve_to(cr, 0.7, 0.3, 0.7, 0.15, 0.5, 0.15);
  cairo_close_path(cr);
  FillAndOutline(cr, colors.hair);
  Shoulders(cr, colors, bottom);
  // The hair's locks lie over the robe.
  for (double side : {-1.0, 1.0}) {
    double x = 0.5 + side * 0.18;
    cairo_move_to(cr, x - 0.04, 0.4);
    cairo_curve_to(cr, x - 0.045, 0.5, x - 0.055, 0.57, x - 0.04, 0.65);
    cairo_line_to(cr, x + 0.045, 0.63);
    cairo_curve_to(cr, x + 0.04, 0.55, x + 0.035, 0.47, x + 0.04, 0.4);
    cairo_close_path(cr);
    FillAndOutline(cr, colors.hair);
  }
  Head(cr);
  // A fringe, and lips.
  cairo_move_to(cr, 0.352, kHeadY - 0.03);
  cairo_curve_to(cr, 0.37, kHeadY - 0.15, 0.63, kHeadY - 0.15, 0.648, kHeadY - 0.03);
  cairo_curve_to(cr, 0.58, kHeadY - 0.09, 0.42, kHeadY - 0.09, 0.352, kHeadY - 0.03);
  cairo_close_path(cr);
  FillAndOutline(cr, colors.hair);
  canvas::EllipsePath(cr, 0.5, kHeadY + 0.09, 0.035, 0.016);
  canvas::SetColor(cr, kCardRed);
  cairo_fill(cr);
  // A rounded crown with an orb.
  cairo_move_to(cr, 0.36, 0.2);
  cairo_curve_to(cr, 0.35, 0.11, 0.43, 0.07, 0.45, 0.13);
  cairo_curve_to(cr, 0.46, 0.06, 0.54, 0.06, 0.55, 0.13);
  cairo_curve_to(cr, 0.57, 0.07, 0.65, 0.11, 0.64, 0.2);
  cairo_close_path(cr);
  FillAndOutline(cr, style::kSaffron);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.5, 0.05, 0.035, 0, 2 * M_PI);
  FillAndOutline(cr, colors.accent);
  // A flower held up on the left.
  cairo_set_line_width(cr, 0.035);
  canvas::SetColor(cr, style::kTeal);
  cairo_move_to(cr, 0.17, bottom);
  cairo_curve_to(cr, 0.17, 0.68, 0.14, 0.56, 0.16, 0.45);
  cairo_stroke(cr);
  for (int petal = 0; petal < 5; ++petal) {
    double a = petal * 2 * M_PI / 5;
    canvas::EllipsePath(cr, 0.16 + 0.05 * std::sin(a), 0.41 - 0.05 * std::cos(a), 0.04, 0.04);
    FillAndOutline(cr, colors.flower);
  }
  Dot(cr, 0.16, 0.41, 0.028, style::kSaffron);
}

inline void Jack(cairo_t* cr, const CourtColors& colors, double bottom) {
  // A halberd held on the left.
  cairo_rectangle(cr, 0.14, 0.1, 0.045, bottom);
  FillAndOutline(cr, kHairBrown);
  cairo_move_to(cr, 0.1625, -0.02);
  cairo_line_to(cr, 0.2, 0.1);
  cairo_line_to(cr, 0.125, 0.1);
  cairo_close_path(cr);
  FillAndOutline(cr, kBeardGrey);
  cairo_move_to(cr, 0.185, 0.12);
  cairo_curve_to(cr, 0.3, 0.1, 0.32, 0.21, 0.3, 0.28);
  cairo_curve_to(cr, 0.27, 0.23, 0.22, 0.21, 0.185, 0.23);
  cairo_close_path(cr);
  FillAndOutline(cr, kBeardGrey);
  Shoulders(cr, colors, bottom);
  // Short curled hair at the sides.
  for (double side : {-1.0, 1.0}) {
    canvas::EllipsePath(cr, 0.5 + side * 0.14, kHeadY, 0.05, 0.085);
    FillAndOutline(cr, colors.hair);
  }
  Head(cr);
  Smile(cr, 0.04);
  // A cap with a band and a feather.
  cairo_move_to(cr, 0.6, 0.19);
  cairo_curve_to(cr, 0.68, 0.11, 0.77, 0.03, 0.86, -0.01);
  cairo_curve_to(cr, 0.82, 0.08, 0.73, 0.17, 0.63, 0.23);
  cairo_close_path(cr);
  FillAndOutline(cr, colors.trim);
  cairo_save(cr);
  cairo_translate(cr, 0.48, 0.175);
  cairo_rotate(cr, -0.12);
  canvas::EllipsePath(cr, 0, 0, 0.19, 0.075);
  cairo_restore(cr);
  FillAndOutline(cr, colors.accent);
  cairo_rectangle(cr, 0.355, 0.195, 0.29, 0.04);
  FillAndOutline(cr, colors.trim);
}

inline void Jester(cairo_t* cr, const CourtColors& colors, double bottom) {
  // A diamond-patterned robe.
  Shoulders(cr, colors, bottom);
  cairo_save(cr);
  RobePath(cr, bottom);
  cairo_clip(cr);
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 7; ++i) {
      double x = 0.08 + i * 0.17 - (row % 2) * 0.085, y = 0.6 + row * 0.2;
      cairo_move_to(cr, x, y - 0.1);
      cairo_line_to(cr, x + 0.085, y);
      cairo_line_to(cr, x, y + 0.1);
      cairo_line_to(cr, x - 0.085, y);
      cairo_close_path(cr);
    }
  canvas::SetColor(cr, colors.accent);
  cairo_fill(cr);
  cairo_restore(cr);
  // A ruffled collar.
  cairo_move_to(cr, 0.24, 0.52);
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 0.24 + i * 0.065, i % 2 ? 0.61 : 0.5);
  cairo_line_to(cr, 0.76, 0.48);
  cairo_line_to(cr, 0.24, 0.48);
  cairo_close_path(cr);
  FillAndOutline(cr, kCardWhite);
  Head(cr);
  Smile(cr, 0.065);
  // A cap of three floppy points with bells.
  struct Point {
    double x, y;
  };
  const Point tips[3] = {{0.15, 0.22}, {0.5, 0.0}, {0.85, 0.22}};
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 0.37 + i * 0.085, 0.21);
    cairo_curve_to(cr, 0.39 + i * 0.11, 0.09, tips[i].x, tips[i].y + 0.08, tips[i].x, tips[i].y);
    cairo_curve_to(cr, tips[i].x + 0.05, tips[i].y + 0.09, 0.46 + i * 0.085, 0.11, 0.46 + i * 0.085,
                   0.21);
    cairo_close_path(cr);
    FillAndOutline(cr, i == 1 ? colors.accent : colors.robe);
  }
  cairo_rectangle(cr, 0.355, 0.185, 0.29, 0.045);
  FillAndOutline(cr, colors.trim);
  for (const Point& tip : tips) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, tip.x, tip.y + 0.01, 0.04, 0, 2 * M_PI);
    FillAndOutline(cr, style::kSaffron);
  }
}

// The tinted frame with its middle line; a court card's frame carries its suit in two corners.
inline void DrawCourtFrame(cairo_t* cr, const CourtFrame& f, int suit, bool withPips) {
  canvas::RoundedRect(cr, f.left + 0.5, f.top + 0.5, f.right - f.left - 1, f.bottom - f.top - 1,
                      2.5);
  canvas::SetColor(cr, kCourtTint);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, SuitColor(suit));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  double middle = std::floor((f.top + f.bottom) / 2) + 0.5;
  cairo_move_to(cr, f.left + 1, middle);
  cairo_line_to(cr, f.right - 1, middle);
  cairo_stroke(cr);
  if (!withPips) return;
  DrawSuit(cr, suit, f.left + 5, f.top + 5.5, 7, false);
  DrawSuit(cr, suit, f.right - 5, f.bottom - 5.5, 7, true);
}

// The figure, once in the upper half of the frame and once turned round in the lower half.
template <typename Figure>
void DrawDoubleFigure(cairo_t* cr, const FrontStyle& style, const CourtFrame& f, Figure figure) {
  double middle = std::floor((f.top + f.bottom) / 2) + 0.5;
  double half = middle - f.top - 1;
  // A narrow frame may cut the shoulders rather than shrink the figure.
  double scale = std::min((f.right - f.left - 3) * 1.25, half / kFigureHeight);
  double bottom = half / scale;
  double x0 = (f.left + f.right - scale) / 2;
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, style.size.width, style.size.height);
      cairo_rotate(cr, M_PI);
    }
    cairo_rectangle(cr, f.left + 1, f.top + 1, f.right - f.left - 2, middle - f.top - 1.5);
    cairo_clip(cr);
    cairo_translate(cr, x0, middle - bottom * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    figure(cr, bottom);
    cairo_restore(cr);
  }
}

inline void DrawCourt(cairo_t* cr, const FrontStyle& style, int rank, int suit) {
  CourtFrame frame = CourtFrameOf(style);
  DrawCourtFrame(cr, frame, suit, style.index == IndexStyle::kJumbo);
  CourtColors colors = CourtColorsOf(suit, rank);
  DrawDoubleFigure(cr, style, frame, [&](cairo_t* c, double bottom) {
    if (rank == 13)
      King(c, colors, bottom);
    else if (rank == 12)
      Queen(c, colors, bottom);
    else
      Jack(c, colors, bottom);
  });
  // The frame's corner pips again, over the figure; beside a stacked index, whose suit stands
  // right next to the frame's corner, they would read as a second suit.
  if (style.index == IndexStyle::kStacked) return;
  DrawSuit(cr, suit, frame.left + 5, frame.top + 5.5, 7, false);
  DrawSuit(cr, suit, frame.right - 5, frame.bottom - 5.5, 7, true);
}

// The joker's index: a star over the word JOKER set downwards; in the right corners a star alone.
inline void DrawJokerIndex(cairo_t* cr, const FrontStyle& style, style::Rgb color,
                           bool rightCorner) {
  double column = rightCorner ? style.size.width - 7.5 : 7.5;
  StarPath(cr, column, 8.5, 5.5);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
  // The word runs down one side only: from both corners of a side it would meet itself.
  if (rightCorner) return;
  const char* letters[] = {"J", "O", "K", "E", "R"};
  for (int i = 0; i < 5; ++i) {
    double width = RankWidth(cr, letters[i], 6);
    DrawRankAt(cr, letters[i], column - width / 2, 16.5 + i * 8, 6, color);
  }
}

inline void DrawJoker(cairo_t* cr, const FrontStyle& style, int suit) {
  style::Rgb color = SuitColor(suit);
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, style.size.width, style.size.height);
      cairo_rotate(cr, M_PI);
    }
    DrawJokerIndex(cr, style, color, false);
    if (style.fourCorners) DrawJokerIndex(cr, style, color, true);
    cairo_restore(cr);
  }
  CourtFrame frame = CourtFrameOf(style);
  frame.left = std::max(frame.left, 15.0);
  frame.right = std::min(frame.right, style.size.width - 15.0);
  DrawCourtFrame(cr, frame, suit, false);
  CourtColors colors =
      IsRedSuit(suit)
          ? CourtColors{kCardRed, style::kSaffron, style::kSaffron, kHairBrown, kCardWhite}
          : CourtColors{kCardBlack, style::kSaffron, style::kTeal, kHairBrown, kCardWhite};
  DrawDoubleFigure(cr, style, frame, [&](cairo_t* c, double bottom) { Jester(c, colors, bottom); });
}

// One front: the two to the ace (14) of a suit, or a joker (rank 15, suit 1 or 2).
inline void DrawFront(cairo_t* cr, const FrontStyle& style, int rank, int suit) {
  PaintBlankFront(cr, style.size);
  if (rank == 15) {
    DrawJoker(cr, style, suit);
    return;
  }
  DrawIndexes(cr, style, RankText(rank), suit);
  if (rank == 14)
    DrawAce(cr, style, suit);
  else if (rank >= 11)
    DrawCourt(cr, style, rank, suit);
  else
    DrawPips(cr, style, rank, suit);
}

// A card-front set: the 52 cards (clubs, diamonds, hearts, spades, each from the two to the ace),
// then the joker of suit 2 and the joker of suit 1.
inline void MakeFrontSheet(PictureMaker& maker, const FrontStyle& style) {
  for (int suit = kClubs; suit <= kSpades; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      maker.AddCel(style.size.width, style.size.height,
                   [&](cairo_t* cr) { DrawFront(cr, style, rank, suit); });
  for (int suit : {kDiamonds, kClubs})
    maker.AddCel(style.size.width, style.size.height,
                 [&](cairo_t* cr) { DrawFront(cr, style, 15, suit); });
}

}  // namespace cardart
