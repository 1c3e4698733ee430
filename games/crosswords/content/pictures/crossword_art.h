// The drawing steps of Crosswords' pictures: a puzzle page laid on one of three rooms (newsprint,
// grape satin, lime satin), paper panels framed in the product's colours, ivory squares with ink
// letters, shared by the game's picture recipes. Positions are the screen's (800 x 600).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "games/crosswords/model/crosswordlistlayout.h"
#include "tools/pictures/canvas.h"

namespace crosswordart {

// The three looks: 0 newspaper, 1 grape satin, 2 lime satin.
struct Look {
  style::Rgb top, bottom;   // the room's gradient
  style::Rgb sheen;         // the satin's light folds (or the newsprint's lines)
  style::Rgb button;        // buttons and frames
  style::Rgb buttonLight;   // their highlighted state
  style::Rgb cursor, word;  // the cursor square and the rest of the word
};
constexpr Look kNewspaper{{0xEF, 0xEB, 0xE1}, {0xDD, 0xD6, 0xC6}, {0x8F, 0x8B, 0x84}, style::kTeal,
                          style::kTealLight,  style::kSaffron,    {0xFB, 0xE3, 0xB8}};
constexpr Look kGrape{{0x4A, 0x25, 0x63}, {0x25, 0x10, 0x36}, {0x9C, 0x6B, 0xC0},
                      {0x6B, 0x3A, 0x86}, {0x93, 0x5F, 0xB0}, {0xC9, 0x9B, 0xE8},
                      {0xEC, 0xDD, 0xF7}};
constexpr Look kLime{{0x7F, 0xB5, 0x3A}, {0x2F, 0x6B, 0x24}, {0xCF, 0xE8, 0x8A}, style::kTeal,
                     style::kTealLight,  style::kSaffron,    {0xFB, 0xE3, 0xB8}};

// The grid area: the grid picture's corner, the 360-pixel square the frame centres in.
constexpr int kGridPictureX = 260, kGridPictureY = 53, kGridPictureSize = 364;
constexpr int kSquare = 20;
// The clue-list panel on the screen, and where its picture is shown from.
constexpr int kListFrameShownX = -476, kListFrameY = 21;
constexpr int kListPanelX = CROSSWORD_LIST_PANEL_X, kListPanelWidth = CROSSWORD_LIST_PANEL_WIDTH;
constexpr int kListPanelHeight = 376;
// The lists' boxes within the panel picture (picture y from the panel's top).
constexpr int kAcrossHeadingY = 2, kDownHeadingY = 185, kHeadingHeight = 22;
constexpr int kListBoxWidth = CROSSWORD_LIST_WIDTH, kListBoxHeight = CROSSWORD_LIST_HEIGHT;

inline void Fill(cairo_t* cr, style::Rgb colour, double alpha = 1.0) {
  canvas::SetColor(cr, colour, alpha);
  cairo_fill(cr);
}

// Makes the source a vertical gradient from top (at y) to bottom (at y + height).
inline void GradientAt(cairo_t* cr, double y, double height, style::Rgb top, style::Rgb bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + height);
  canvas::AddStop(pattern, 0, top);
  canvas::AddStop(pattern, 1, bottom);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// A paper panel with the frame's border, as the dialogs have.
inline void PaperPanel(cairo_t* cr, double x, double y, double w, double h, style::Rgb border,
                       double radius = style::kPanelRadius) {
  canvas::RoundedRect(cr, x, y, w, h, radius);
  GradientAt(cr, y, h, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, border);
  cairo_set_line_width(cr, style::kPanelFrameWidth);
  cairo_stroke(cr);
}

// Text centred on (cx, baseline).
inline void CentredText(cairo_t* cr, const char* text, const char* font, double size, double cx,
                        double baseline, style::Rgb colour, double spacing = 0) {
  canvas::SelectFont(cr, font, size);
  const double width = canvas::SpacedTextWidth(cr, text, spacing);
  canvas::SpacedTextPath(cr, text, spacing, cx - width / 2, baseline);
  Fill(cr, colour);
}

// The room: the look's backdrop with a page for the grid, strips for the clue line and the title,
// and the Solve heading over its three buttons.
inline void Room(cairo_t* cr, const Look& look, int kind) {
  cairo_rectangle(cr, 0, 0, 800, 600);
  canvas::SetVerticalGradient(cr, 600, look.top, look.bottom);
  cairo_fill(cr);
  if (kind == 0) {
    // Newsprint: columns of grey lines with a masthead rule.
    for (int column = 0; column < 6; ++column)
      for (int line = 0; line < 70; ++line) {
        const double x = 8 + column * 133;
        const double y = 40 + line * 8;
        const double length = 118 - ((column * 7 + line * 13) % 5) * 9;
        cairo_rectangle(cr, x, y, length, 2);
      }
    Fill(cr, look.sheen, 0.35);
    cairo_rectangle(cr, 0, 24, 800, 3);
    Fill(cr, style::kInk, 0.6);
  } else {
    // Satin: soft diagonal folds of light.
    for (int fold = 0; fold < 7; ++fold) {
      const double x = -200 + fold * 170;
      cairo_pattern_t* light = cairo_pattern_create_linear(x, 0, x + 260, 600);
      canvas::AddStop(light, 0.0, look.sheen, 0.0);
      canvas::AddStop(light, 0.5, look.sheen, 0.28);
      canvas::AddStop(light, 1.0, look.sheen, 0.0);
      cairo_move_to(cr, x, 0);
      cairo_curve_to(cr, x + 120, 200, x + 40, 400, x + 190, 600);
      cairo_line_to(cr, x + 290, 600);
      cairo_curve_to(cr, x + 140, 400, x + 220, 200, x + 100, 0);
      cairo_close_path(cr);
      cairo_set_source(cr, light);
      cairo_fill(cr);
      cairo_pattern_destroy(light);
    }
  }
  // The strips behind the clue line and the title, and the buttons' shelf.
  PaperPanel(cr, 258, 25, 370, 26, look.button, 6);
  PaperPanel(cr, 280, 432, 205, 29, look.button, 6);
  PaperPanel(cr, 484, 412, 170, 60, look.button, 8);
  PaperPanel(cr, 15, 412, 265, 60, look.button, 8);
  CentredText(cr, "SOLVE", style::kTextBoldFont, 11, 569, 427, style::kInk, 2);
  CentredText(cr, "CLEAR", style::kTextBoldFont, 9, 93, 424, style::kInk, 2);
}

// The grid picture: a page with a frame around the squares of a size (18 - cel columns).
inline void GridPage(cairo_t* cr, const Look& look, int columns) {
  PaperPanel(cr, 1, 1, kGridPictureSize - 2, kGridPictureSize - 2, look.button);
  const double side = columns * kSquare;
  const double x = (360 - side) / 2 + 2;
  cairo_rectangle(cr, x - 3, x - 3, side + 6, side + 6);
  Fill(cr, style::kInk);
}

// A screen button: a rounded gradient face with its label in one or two lines.
inline void Button(cairo_t* cr, const Look& look, int width, int height, int state,
                   const char* line1, const char* line2) {
  const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
  style::Rgb face = lit ? look.buttonLight : look.button;
  if (disabled) face = canvas::Mix(face, style::kPaperShade, 0.55);
  const double dy = pressed ? 1 : 0;
  if (!pressed && !disabled)
    canvas::SoftShadow(cr, width, height, style::kButtonShadow, [&](cairo_t* c) {
      canvas::RoundedRect(c, 2, 1, width - 4, height - 5, style::kButtonRadius);
    });
  canvas::RoundedRect(cr, 2, 1 + dy, width - 4, height - 5, style::kButtonRadius);
  GradientAt(cr, 1 + dy, height - 5, face, canvas::Mix(face, style::kBlack, 0.12));
  cairo_fill(cr);
  canvas::RoundedRect(cr, 3, 2 + dy, width - 6, 2, 1);
  Fill(cr, style::kWhite, disabled ? 0.1 : 0.25);
  const style::Rgb ink = disabled ? canvas::Mix(style::kWhite, face, 0.5) : style::kWhite;
  const double middle = (height - 4) / 2.0 + dy;
  if (line2) {
    CentredText(cr, line1, style::kTextBoldFont, 10, width / 2.0, middle - 1, ink);
    CentredText(cr, line2, style::kTextBoldFont, 10, width / 2.0, middle + 11, ink);
  } else {
    CentredText(cr, line1, style::kTextBoldFont, 11, width / 2.0, middle + 4, ink);
  }
}

// One square: ivory, in the cursor's or the word's colour, with a help corner (1 red, 2 black).
inline void Square(cairo_t* cr, style::Rgb face, int mark) {
  cairo_rectangle(cr, 1, 1, kSquare - 1, kSquare - 1);
  Fill(cr, face);
  if (mark == 0) return;
  cairo_move_to(cr, kSquare, kSquare);
  cairo_line_to(cr, kSquare - 7, kSquare);
  cairo_line_to(cr, kSquare, kSquare - 7);
  cairo_close_path(cr);
  Fill(cr, mark == 1 ? style::kCoral : style::kInk);
}

// A letter of the grid, drawn at the square's (2, 2): lower right, clear of the clue number.
inline void Letter(cairo_t* cr, char letter, style::Rgb ink) {
  const char text[2] = {letter, 0};
  CentredText(cr, text, style::kTextBoldFont, 13, 9.5, 16, ink);
}

}  // namespace crosswordart

namespace crosswordart {

// The button sheet: cels id .. id + 3 (normal, pressed, disabled, highlighted) of every button;
// the cels no button uses are empty.
inline void ButtonSheet(PictureMaker& maker, const Look& look) {
  struct Face {
    int id, width, height;
    const char* line1;
    const char* line2;
  };
  constexpr Face kFaces[] = {
      {4, 52, 36, "Letter", nullptr},  {8, 52, 36, "Word", nullptr},
      {12, 52, 36, "Puzzle", nullptr}, {16, 70, 42, "Clear", "Word"},
      {20, 70, 42, "Clear", "Puzzle"}, {28, 56, 36, "Choose", nullptr},
      {32, 56, 36, "New", nullptr},
  };
  for (int cel = 0; cel < 36; ++cel) {
    const Face* face = nullptr;
    for (const Face& f : kFaces)
      if (cel >= f.id && cel < f.id + 4) face = &f;
    if (!face) {
      maker.AddCel(1, 1, [](cairo_t*) {});
      continue;
    }
    const int state = cel - face->id;
    maker.AddCel(face->width, face->height, [&look, face, state](cairo_t* cr) {
      Button(cr, look, face->width, face->height, state, face->line1, face->line2);
    });
  }
}

// An arrow button of the clue lists: 24 x 18, pointing up or down, four states.
inline void ListArrow(PictureMaker& maker, bool up) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(24, 18, [up, state](cairo_t* cr) {
      style::Rgb face = state == 3 ? style::kTealLight : style::kTeal;
      if (state == 2) face = canvas::Mix(face, style::kPaperShade, 0.55);
      canvas::RoundedRect(cr, 2, 1 + (state == 1), 20, 16, 4);
      Fill(cr, face);
      const double y0 = up ? 12 : 6, y1 = up ? 6 : 12;
      cairo_move_to(cr, 7, y0 + (state == 1));
      cairo_line_to(cr, 12, y1 + (state == 1));
      cairo_line_to(cr, 17, y0 + (state == 1));
      cairo_close_path(cr);
      Fill(cr, style::kWhite);
    });
}

// The lists' scroll thumb: 24 x 20, four states.
inline void ListThumb(PictureMaker& maker, const Look& look) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(24, 20, [&look, state](cairo_t* cr) {
      const style::Rgb face = state == 3 ? look.buttonLight : look.button;
      canvas::RoundedRect(cr, 5, 1, 14, 18, 6);
      Fill(cr, face);
      for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 8, 6 + i * 4, 8, 1);
        Fill(cr, style::kWhite, 0.6);
      }
    });
}

// The panel around both clue lists, with its ACROSS and DOWN headings; drawn where it shows on
// the screen and trimmed, so that its offsets place it there from the list frame's corner.
inline void ClueListFrame(PictureMaker& maker, const Look& look) {
  const int left = kListPanelX - kListFrameShownX;
  maker.AddCel(
      left + kListPanelWidth + 2, kListPanelHeight + 2,
      [&look, left](cairo_t* cr) {
        cairo_translate(cr, left, 0);
        canvas::RoundedRect(cr, 1, 1, kListPanelWidth - 2, kListPanelHeight - 2,
                            style::kPanelRadius);
        canvas::SetColor(cr, look.button);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int heading = 0; heading < 2; ++heading) {
          const double y = heading == 0 ? kAcrossHeadingY : kDownHeadingY;
          canvas::RoundedRect(cr, 2, y + 1, kListPanelWidth - 4, kHeadingHeight - 2, 5);
          Fill(cr, look.button);
          CentredText(cr, heading == 0 ? "ACROSS" : "DOWN", style::kTitleFont, 14,
                      kListPanelWidth / 2.0, y + 17, style::kWhite, 3);
        }
      },
      CelOptions{true, true});
}

// A clue list's background: paper rows beside the scroll track.
inline void ListBackground(PictureMaker& maker) {
  maker.AddCel(kListBoxWidth, kListBoxHeight, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kListBoxWidth, kListBoxHeight);
    Fill(cr, style::kWhite);
    cairo_rectangle(cr, 0.5, 0.5, kListBoxWidth - 1, kListBoxHeight - 1);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, CROSSWORD_LIST_TRACK_X, 20, CROSSWORD_LIST_TRACK_WIDTH, 119);
    Fill(cr, style::kPaperShade);
  });
}

}  // namespace crosswordart
