// The drawing of the face editor's pictures, each one at the place where the editor shows it.
#pragma once

// The editor places every control at the dialog's origin, so each picture is drawn at its place on
// the 800 x 600 editor and trimmed, its cels keeping that place as their offsets. The layout:
// category buttons down the left, the twelve piece slots and the page row across the top, the face
// with its move arrows in the middle of the lower half, the side choice and the colour sets to its
// right and the file buttons in the right column.

#include <cmath>
#include <string>

#include "tools/pictures/shellparts.h"

namespace editorart {

constexpr int kWidth = 800, kHeight = 600;
constexpr CelOptions kPlaced{true, true};
constexpr style::Rgb kWhiteStage{0xFF, 0xFB, 0xF5};

// The colour sets' skin tones (cel 0 to 3 of the torso and head pictures).
constexpr style::Rgb kTones[4] = {
    {0xF3, 0xD2, 0xB5}, {0xE0, 0xAC, 0x85}, {0xB9, 0x7F, 0x56}, {0x7A, 0x4E, 0x32}};

inline void Label(cairo_t* cr, const char* text, double cx, double cy, double size,
                  style::Rgb color, double alpha = 1.0) {
  canvas::SelectFont(cr, style::kTextBoldFont, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  canvas::SetColor(cr, color, alpha);
  cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                cy - extents.height / 2 - extents.y_bearing);
  cairo_show_text(cr, text);
}

// A labelled push button of four cels at (x, y).
inline void PlacedButton(PictureMaker& maker, int x, int y, int width, int height, const char* text,
                         bool primary = false) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          cairo_translate(cr, x, y);
          shellparts::ButtonFace(cr, width, height, state, primary);
          Label(cr, text, width / 2.0, height / 2.0 - 0.5 + (state == 1 ? 1 : 0), 12, style::kInk,
                state == 2 ? 0.45 : 1.0);
        },
        kPlaced);
  }
}

// A round arrow button of four cels at (x, y); angle 0 points right, 90 down.
inline void PlacedArrow(PictureMaker& maker, int x, int y, int size, double angle) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          const double c = size / 2.0;
          cairo_translate(cr, x + c, y + c + (state == 1 ? 1 : 0));
          cairo_arc(cr, 0, 0, c - 1, 0, 2 * M_PI);
          const style::Rgb fill = state == 3 ? style::kTealLight : style::kTeal;
          canvas::SetColor(cr, fill, state == 2 ? 0.35 : 1.0);
          cairo_fill(cr);
          cairo_rotate(cr, angle * M_PI / 180);
          const double t = size * 0.24;
          cairo_move_to(cr, t, 0);
          cairo_line_to(cr, -t * 0.7, -t);
          cairo_line_to(cr, -t * 0.7, t);
          cairo_close_path(cr);
          canvas::SetColor(cr, style::kWhite, state == 2 ? 0.6 : 1.0);
          cairo_fill(cr);
        },
        kPlaced);
  }
}

// A radio button of eight cels (four unchecked states, then four checked) at (x, y), drawn by
// `face` (cairo, checked, state) in a box of width x height.
template <typename Face>
inline void PlacedChoice(PictureMaker& maker, int x, int y, int width, int height, Face face) {
  for (int checked = 0; checked < 2; ++checked)
    for (int state = 0; state < 4; ++state)
      maker.AddCel(
          kWidth, kHeight,
          [=](cairo_t* cr) {
            cairo_translate(cr, x, y);
            face(cr, width, height, checked != 0, state);
          },
          kPlaced);
}

// The face of a choice: paper, or teal when checked, with a saffron edge when highlighted.
inline void ChoiceFace(cairo_t* cr, int width, int height, bool checked, int state) {
  canvas::RoundedRect(cr, 1, 1, width - 2, height - 2, 6);
  canvas::SetColor(cr, checked ? style::kTeal : (state == 3 ? style::kWhite : style::kPaper),
                   state == 2 ? 0.45 : 1.0);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, state == 3 ? style::kSaffron : style::kFrame);
  cairo_set_line_width(cr, state == 3 ? 2 : 1.2);
  cairo_stroke(cr);
}

inline void LabelledChoice(PictureMaker& maker, int x, int y, int width, int height,
                           const char* text) {
  const std::string label = text;
  PlacedChoice(maker, x, y, width, height,
               [label](cairo_t* cr, int w, int h, bool checked, int state) {
                 ChoiceFace(cr, w, h, checked, state);
                 Label(cr, label.c_str(), w / 2.0, h / 2.0, 11,
                       checked ? style::kWhite : style::kInk, state == 2 ? 0.45 : 1.0);
               });
}

// Colour set button `set` (0 to 3): a disc of that skin tone in a row under the face, with a teal
// ring when chosen and a saffron one when highlighted.
inline void ColourSetChoice(PictureMaker& maker, int set) {
  PlacedChoice(maker, 520 + 38 * set, 420, 32, 32,
               [set](cairo_t* cr, int w, int, bool chosen, int state) {
                 cairo_arc(cr, w / 2.0, w / 2.0, w / 2.0 - 3, 0, 2 * M_PI);
                 canvas::SetColor(cr, kTones[set], state == 2 ? 0.45 : 1.0);
                 cairo_fill_preserve(cr);
                 canvas::SetColor(
                     cr, chosen ? style::kTeal : (state == 3 ? style::kSaffron : style::kFrame));
                 cairo_set_line_width(cr, chosen ? 3 : 1.5);
                 cairo_stroke(cr);
               });
}

// The piece slots: slot n of the twelve.
inline int SlotX(int n) {
  return 92 + 103 * (n % 6);
}
inline int SlotY(int n) {
  return n < 6 ? 29 : 116;
}
constexpr int kSlotWidth = 100, kSlotHeight = 84;

}  // namespace editorart
