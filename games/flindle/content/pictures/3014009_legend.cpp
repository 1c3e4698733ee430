// Flindle's legend: the keys and the mouse that aim and fire, the special pieces, the ceiling's
// lights and the dead zone's line, on the night-blue panel of the game.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

// A key cap with its label, its top-left corner at (x, y).
void KeyCap(cairo_t* cr, double x, double y, double width, const char* label) {
  canvas::RoundedRect(cr, x, y, width, 34, 6);
  canvas::SetVerticalGradient(cr, 34, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The font is chosen before the label is measured, since the width used to centre it depends on
  // the font. The baseline lies 23 pixels below the cap's top.
  canvas::SelectFont(cr, style::kTextBoldFont, 16);
  const double textWidth = canvas::SpacedTextWidth(cr, label, 0);
  canvas::SpacedTextPath(cr, label, 0, x + (width - textWidth) / 2, y + 23);
  canvas::SetColor(cr, style::kInk);
  cairo_fill(cr);
}

// Here y is the baseline and x the left end, unlike CentredText, which takes the middle of the
// text. A caption beside a key therefore uses the cap's y plus 23: the cap at 140 goes with a
// caption at 163, and the cap at 305 with one at 328.
void Caption(cairo_t* cr, const char* text, double x, double y) {
  canvas::SelectFont(cr, style::kTextFont, 16);
  canvas::SpacedTextPath(cr, text, 0, x, y);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

// The drawing steps work from the corner of their own small cel, so the origin is moved to (x, y)
// for them. Save and restore keep the move, and whatever state the step sets, from reaching the
// next drawing.
void Piece(cairo_t* cr, double x, double y, const std::function<void(cairo_t*)>& draw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  draw(cr);
  cairo_restore(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    canvas::SetVerticalGradient(cr, 600, style::kNightTop, style::kNightBottom);
    cairo_fill(cr);
    CentredText(cr, "Flindle", 400, 45, 40, style::kSaffron);

    CentredText(cr, "Aim and fire", 200, 110, 24, style::kWhite);
    KeyCap(cr, 40, 140, 44, "<");
    KeyCap(cr, 90, 140, 44, ">");
    KeyCap(cr, 140, 140, 110, "Space");
    Caption(cr, "turn, fire", 262, 163);
    KeyCap(cr, 40, 190, 44, "A");
    KeyCap(cr, 90, 190, 44, "D");
    KeyCap(cr, 140, 190, 44, "S");
    Caption(cr, "turn, fire", 262, 213);
    // The mouse is 30 pixels wide from x 52, so the line between its buttons stands at 52 + 15 =
    // 67.
    canvas::RoundedRect(cr, 52, 242, 30, 44, 14);
    canvas::SetColor(cr, style::kPaper);
    cairo_fill(cr);
    cairo_move_to(cr, 67, 242);
    cairo_line_to(cr, 67, 258);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Caption(cr, "move to turn, click to fire", 100, 270);
    KeyCap(cr, 40, 305, 60, "Esc");
    Caption(cr, "pause and play on", 112, 328);
    KeyCap(cr, 40, 350, 70, "Enter");
    Caption(cr, "go on from a panel", 122, 373);

    CentredText(cr, "Pieces", 600, 110, 24, style::kWhite);
    // The same colour at turns 0, 3 and 6, set 34 pixels apart, so that the 31-pixel pieces leave
    // a gap of 3.
    Piece(cr, 440, 140,
          [](cairo_t* c) { Ball(c, 15.5, 15.5, 14, PieceColour(0), 0, false, false); });
    Piece(cr, 474, 140,
          [](cairo_t* c) { Ball(c, 15.5, 15.5, 14, PieceColour(0), 3, false, false); });
    Piece(cr, 508, 140,
          [](cairo_t* c) { Ball(c, 15.5, 15.5, 14, PieceColour(0), 6, false, false); });
    Caption(cr, "three that touch vanish", 550, 162);
    Piece(cr, 470, 190, [](cairo_t* c) { Bomb(c, 0, false); });
    Caption(cr, "a bomb blows up its neighbours", 510, 212);
    Piece(cr, 470, 240, [](cairo_t* c) { WildCard(c, 0, false); });
    Caption(cr, "a wild card takes a colour", 510, 262);
    Piece(cr, 470, 290, [](cairo_t* c) { WipeOut(c, 0); });
    Caption(cr, "touch it to wipe its row", 510, 312);
    Piece(cr, 470, 340,
          [](cairo_t* c) { Ball(c, 15.5, 15.5, 14, PieceColour(1), 0, false, true); });
    Caption(cr, "a hint: it would make three", 510, 362);

    CentredText(cr, "The ceiling", 400, 420, 24, style::kWhite);
    canvas::RoundedRect(cr, 120, 445, 260, 18, 4);
    canvas::SetVerticalGradient(cr, 18, kMetal, kMetalDark);
    cairo_fill(cr);
    // Five lights, 50 pixels apart from x 145 to 345; the first three are drawn lit and the last
    // two dark, as they go out from the right.
    for (int i = 0; i < 5; ++i) {
      Circle(cr, 145 + 50 * i, 454, 4.5);
      canvas::SetColor(cr, i < 3 ? Mix(style::kCoral, style::kWhite, 0.35) : kMetalDark);
      cairo_fill(cr);
    }
    Caption(cr, "when the last light goes out it comes down a row", 395, 459);
    const double dashes[] = {6, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 120, 500.5);
    cairo_line_to(cr, 380, 500.5);
    canvas::SetColor(cr, style::kCoral, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and outlives the stroke, so it is cleared here to
    // keep a later stroke solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    Caption(cr, "a piece on this line ends the round", 395, 506);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3014009, "Flindle legend", Make);
