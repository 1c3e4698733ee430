// The drawing steps Word Search's pictures share: the room in its two looks, the teal command
// buttons, the players' frames and the rounded strokes that circle found words.
#pragma once

#include <cmath>
#include <string>

#include "tools/pictures/canvas.h"
#include "tools/pictures/dialog_art.h"

namespace wsart {

// Where the screen's parts lie (the room's layout, in screen pixels).
constexpr int kGridX = 230, kGridY = 95, kGridSize = 340;
constexpr int kListPanelX = 644, kListPanelY = 58, kListPanelWidth = 148, kListPanelHeight = 404;
constexpr int kButtonWidth = 104, kButtonHeight = 30;
constexpr int kButtonColumns[3] = {236, 346, 456};
constexpr int kButtonRows[2] = {448, 486};
// The views' origins the cels are placed from.
constexpr int kButtonOriginX = -40, kButtonOriginY = 78;
constexpr int kFrameWidth = 150, kFrameHeight = 205;
constexpr int kClockButtonX = 112, kClockButtonY = 158, kClockButtonSize = 20;
// The clock's frame starts left of its digits, which stand from 47 pixels in.
constexpr int kClockFrameX = 42, kClockWellWidth = 66;

// The finders' colours.
constexpr style::Rgb kPlayer0{255, 143, 0};
constexpr style::Rgb kPlayer1{0, 164, 0};

// A cel of line pieces covers the cell and its eight neighbours; the cell is the middle one.
constexpr int kCell = 16;
constexpr int kPieceCanvas = 3 * kCell;
constexpr double kStrokeRadius = 7.0;

// The direction code d steps by (column, row): 0 up, 1 up-left, 2 left, 3 down-left, 4 down,
// 5 down-right, 6 right, 7 up-right.
inline void DirectionStep(int d, double* dx, double* dy) {
  static constexpr int kColumn[8] = {0, -1, -1, -1, 0, 1, 1, 1};
  static constexpr int kRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
  *dx = kColumn[d];
  *dy = kRow[d];
}

// One piece of the rounded stroke around a line through the cell: `body` is the direction code
// the line runs on in (-1: a line of this cell alone); `cap` closes it on the other side, and
// `through` runs it on both sides.
inline void LinePiece(cairo_t* cr, int body, bool through, style::Rgb colour, double alpha) {
  const double c = kPieceCanvas / 2.0;
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  canvas::SetColor(cr, colour, alpha);
  if (body < 0) {
    cairo_arc(cr, c, c, kStrokeRadius, 0, 2 * M_PI);
    cairo_stroke(cr);
    return;
  }
  double dx = 0, dy = 0;
  DirectionStep(body, &dx, &dy);
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  // Half a step along the line reaches the next cell's piece, which continues from there.
  const double half = kCell * length / 2.0;
  const double px = -uy * kStrokeRadius, py = ux * kStrokeRadius;
  const double from = through ? -half : 0.0;
  for (double side : {1.0, -1.0}) {
    cairo_move_to(cr, c + ux * from + side * px, c + uy * from + side * py);
    cairo_line_to(cr, c + ux * half + side * px, c + uy * half + side * py);
  }
  cairo_stroke(cr);
  if (through) return;
  // The round end on the side away from the body.
  const double angle = std::atan2(uy, ux);
  cairo_arc(cr, c, c, kStrokeRadius, angle + M_PI / 2, angle + 3 * M_PI / 2);
  cairo_stroke(cr);
}

// The 17 cels of a set of line pieces: 0-7 a line's end with its body towards direction
// (12 - cel) mod 8, 8-15 a middle along direction (16 - cel) mod 8, 16 a line of one cell. Each is
// drawn from one cell up and left of the cell, which the room places 16 pixels above the letter.
inline void MakeLinePieces(PictureMaker& maker, style::Rgb colour, double alpha) {
  CelOptions options;
  options.trim = true;
  options.keepOffsets = true;
  options.xOffset = -kCell;
  for (int cel = 0; cel < 17; ++cel) {
    maker.AddCel(
        kPieceCanvas, kPieceCanvas,
        [=](cairo_t* cr) {
          if (cel < 8)
            LinePiece(cr, (12 - cel) % 8, false, colour, alpha);
          else if (cel < 16)
            LinePiece(cr, (16 - cel) % 8, true, colour, alpha);
          else
            LinePiece(cr, -1, false, colour, alpha);
        },
        options);
  }
}

// A centred text on one line.
inline void CentredText(cairo_t* cr, const char* font, double size, const char* text, double cx,
                        double baseline) {
  canvas::SelectFont(cr, font, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  cairo_move_to(cr, cx - extents.x_advance / 2.0, baseline);
  cairo_show_text(cr, text);
}

// A teal command button with its white label, in one of the four states.
inline void CommandButton(cairo_t* cr, int state, const char* label) {
  const int w = kButtonWidth, h = kButtonHeight;
  const bool pressed = state == 1, disabled = state == 2, highlighted = state == 3;
  const double down = pressed ? 1 : 0;
  if (!pressed && !disabled)
    canvas::SoftShadow(cr, w, h, style::kButtonShadow, [&](cairo_t* c) {
      canvas::RoundedRect(c, 1, 1, w - 2, h - 4, style::kButtonRadius);
    });
  canvas::RoundedRect(cr, 1, 1 + down, w - 2, h - 4, style::kButtonRadius);
  const style::Rgb top = highlighted ? style::kTealLight : style::kTeal;
  style::Rgb face = disabled ? canvas::Mix(style::kTeal, style::kPaperShade, 0.55) : top;
  canvas::SetVerticalGradient(cr, h, face, canvas::Mix(face, style::kBlack, 0.12));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, highlighted ? style::kSaffron : canvas::Mix(face, style::kBlack, 0.25));
  cairo_set_line_width(cr, highlighted ? 2 : 1);
  cairo_stroke(cr);
  canvas::SetColor(cr, style::kWhite, disabled ? 0.6 : 1.0);
  CentredText(cr, style::kTextBoldFont, 12, label, w / 2.0, h / 2.0 + 3 + down);
}

// A player's panel: the seat's frame with its finder's colour; lit when the player is on turn.
inline void PlayerFrame(cairo_t* cr, style::Rgb finder, bool lit) {
  const int w = kFrameWidth, h = kFrameHeight;
  canvas::RoundedRect(cr, 2, 2, w - 4, h - 4, style::kPanelRadius);
  canvas::SetVerticalGradient(cr, h, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, lit ? style::kSaffron : style::kFrame);
  cairo_set_line_width(cr, lit ? 3 : 2);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 10, 8, w - 20, 8, 4);
  canvas::SetColor(cr, finder, lit ? 1.0 : 0.55);
  cairo_fill(cr);
}

// The clock's frame around its digits, with the colons: drawn with its pause and resume buttons,
// so that it shows exactly when the clock does. Its inside stays clear: the resume button stands
// above the digits.
inline void ClockFrame(cairo_t* cr) {
  canvas::RoundedRect(cr, 0.5, 0.5, kClockWellWidth, kClockButtonSize - 1, 4);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  canvas::SetColor(cr, style::kInk);
  for (double x : {21.5, 41.5}) {
    cairo_arc(cr, x, 7.5, 1.2, 0, 2 * M_PI);
    cairo_arc(cr, x, 13.5, 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The room: the backdrop in its look, the grid's frame, the word list's panel and the buttons'
// shelf.
inline void Room(cairo_t* cr, bool dark) {
  const style::Rgb top = dark ? style::kNightTop : style::kPaper;
  const style::Rgb bottom = dark ? style::kNightBottom : style::kPaperShade;
  canvas::SetVerticalGradient(cr, 600, top, bottom);
  cairo_paint(cr);
  // Faint letters scattered over the backdrop, as on a page of puzzles.
  canvas::SelectFont(cr, style::kTitleFont, 22);
  const char letters[] = "WORDSEARCHFINDLETTERSPUZZLE";
  for (int i = 0; i < 60; ++i) {
    const double x = (i * 137) % 800, y = 30 + (i * 89) % 560;
    const char letter[2] = {letters[i % (sizeof letters - 1)], 0};
    canvas::SetColor(cr, dark ? style::kTealLight : style::kFrame, dark ? 0.10 : 0.12);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, letter);
  }
  // The grid's board.
  canvas::SoftShadow(cr, 800, 600, style::kTitleShadow, [](cairo_t* c) {
    canvas::RoundedRect(c, kGridX - 8, kGridY - 8, kGridSize + 16, kGridSize + 16, 12);
  });
  canvas::RoundedRect(cr, kGridX - 8, kGridY - 8, kGridSize + 16, kGridSize + 16, 12);
  canvas::SetVerticalGradient(cr, 600, style::kWoodLight, style::kWoodDark);
  cairo_fill(cr);
  canvas::RoundedRect(cr, kGridX - 2, kGridY - 2, kGridSize + 4, kGridSize + 4, 6);
  canvas::SetColor(cr, canvas::Mix(style::kPaper, style::kWhite, 0.3));
  cairo_fill(cr);
  // The word list's panel, dark in both looks so its light rows read.
  canvas::RoundedRect(cr, kListPanelX, kListPanelY, kListPanelWidth, kListPanelHeight,
                      style::kPanelRadius);
  canvas::SetVerticalGradient(cr, 600, style::kTeal,
                              canvas::Mix(style::kTeal, style::kBlack, 0.35));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, kListPanelX + 8, 86.5);
  cairo_line_to(cr, kListPanelX + kListPanelWidth - 8, 86.5);
  canvas::SetColor(cr, style::kPaper, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The scroll track.
  canvas::RoundedRect(cr, 772, 106, 14, 338, 7);
  canvas::SetColor(cr, style::kBlack, 0.25);
  cairo_fill(cr);
  // The buttons' shelf.
  canvas::RoundedRect(cr, 226, 442, 348, 80, 10);
  canvas::SetColor(cr, dark ? style::kNightTop : style::kPaperShade, dark ? 0.8 : 0.9);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace wsart
