// The drawing of the sign-in, face-choice, face-editor file and wizard dialogs' pictures.
#pragma once

// Paper panels with a frame and a teal title band, the player list's well and highlight, the small
// arrow buttons and thumbs of the lists and the face box, the name field and the face frames.
// Buttons have the four cels normal, pressed, disabled and highlighted.

#include <cmath>

#include "tools/pictures/canvas.h"

namespace dialogart {

constexpr style::Rgb kWell{0xFF, 0xFB, 0xF5};
constexpr style::Rgb kDisabled{0xB9, 0xAE, 0xA3};

// A dialog panel of the given size: paper with a soft gradient, a frame, and a teal title band.
inline void PaintPanel(cairo_t* cr, int width, int height) {
  cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, 0, height);
  canvas::AddStop(paper, 0.0, style::kPaper);
  canvas::AddStop(paper, 1.0, style::kPaperShade);
  canvas::RoundedRect(cr, 1, 1, width - 2, height - 2, style::kPanelRadius);
  cairo_set_source(cr, paper);
  cairo_fill(cr);
  cairo_pattern_destroy(paper);
  cairo_save(cr);
  canvas::RoundedRect(cr, 1, 1, width - 2, height - 2, style::kPanelRadius);
  cairo_clip(cr);
  canvas::SetColor(cr, style::kTeal);
  cairo_rectangle(cr, 0, 0, width, 31);
  cairo_fill(cr);
  canvas::SetColor(cr, style::kTealLight);
  cairo_rectangle(cr, 0, 31, width, 2);
  cairo_fill(cr);
  cairo_restore(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, style::kPanelFrameWidth);
  canvas::RoundedRect(cr, 1, 1, width - 2, height - 2, style::kPanelRadius);
  cairo_stroke(cr);
}

inline void MakePanel(PictureMaker& maker, int width, int height) {
  maker.AddCel(width, height, [=](cairo_t* cr) { PaintPanel(cr, width, height); });
}

// A sunken white well with a frame-coloured edge.
inline void PaintWell(cairo_t* cr, double x, double y, double width, double height) {
  canvas::RoundedRect(cr, x, y, width, height, 4);
  canvas::SetColor(cr, kWell);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The colour of a small control in a state: 0 normal, 1 pressed, 2 disabled, 3 highlighted.
inline style::Rgb StateColor(int state) {
  switch (state) {
    case 1:
      return style::kTeal;
    case 2:
      return kDisabled;
    case 3:
      return style::kTealLight;
    default:
      return style::kTeal;
  }
}

// A round button with a triangle pointing by `angle` (0 right, 90 down, 180 left, 270 up).
inline void MakeArrowButton(PictureMaker& maker, int size, double angle) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(size, size, [=](cairo_t* cr) {
      const double c = size / 2.0, r = size / 2.0 - 1;
      cairo_arc(cr, c, c + (state == 1 ? 1 : 0), r, 0, 2 * M_PI);
      canvas::SetColor(cr, StateColor(state));
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, c, c + (state == 1 ? 1 : 0));
      cairo_rotate(cr, angle * M_PI / 180);
      const double t = size * 0.22;
      cairo_move_to(cr, t, 0);
      cairo_line_to(cr, -t * 0.7, -t);
      cairo_line_to(cr, -t * 0.7, t);
      cairo_close_path(cr);
      canvas::SetColor(cr, state == 2 ? style::kPaperShade : style::kWhite);
      cairo_fill(cr);
      cairo_restore(cr);
    });
  }
}

// A saffron pill that slides along a track.
inline void MakeThumb(PictureMaker& maker, int width, int height) {
  maker.AddCel(width, height, [=](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, width - 2, height - 2, std::min(width, height) / 2.0 - 1);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// A frame around a face: a well with a double edge.
inline void MakeFaceFrame(PictureMaker& maker, int width, int height) {
  maker.AddCel(width, height, [=](cairo_t* cr) {
    PaintWell(cr, 0.5, 0.5, width - 1, height - 1);
    canvas::SetColor(cr, style::kEtched);
    canvas::RoundedRect(cr, 3.5, 3.5, width - 7, height - 7, 3);
    cairo_stroke(cr);
  });
}

// The player list: a well for six rows of 16 pixels under its label, the scroll arrows and thumb
// standing in a track at its right.
inline void MakeListWell(PictureMaker& maker) {
  maker.AddCel(230, 142, [](cairo_t* cr) {
    PaintWell(cr, 2.5, 20.5, 224, 118);
    canvas::SetColor(cr, style::kPaperShade);
    cairo_rectangle(cr, 205, 22, 20, 115);
    cairo_fill(cr);
  });
}

// The selected row of a list (the player list's is 200 x 16).
inline void MakeRowHighlight(PictureMaker& maker, int width = 200, int height = 16) {
  maker.AddCel(width, height, [=](cairo_t* cr) {
    canvas::RoundedRect(cr, 0, 0, width, height, 3);
    canvas::SetColor(cr, style::kTealLight, 0.35);
    cairo_fill(cr);
  });
}

// The face box: a framed stage for the face and, under it, the arrows' strip with its track.
inline void MakeFaceBox(PictureMaker& maker) {
  maker.AddCel(158, 132, [](cairo_t* cr) {
    PaintWell(cr, 0.5, 0.5, 157, 131);
    cairo_pattern_t* stage = cairo_pattern_create_linear(0, 22, 0, 110);
    canvas::AddStop(stage, 0.0, style::kWhite);
    canvas::AddStop(stage, 1.0, style::kPaperShade);
    canvas::RoundedRect(cr, 26, 22, 104, 88, 4);
    cairo_set_source(cr, stage);
    cairo_fill(cr);
    cairo_pattern_destroy(stage);
    canvas::SetColor(cr, style::kEtched);
    canvas::RoundedRect(cr, 20, 117, 116, 6, 3);
    cairo_fill(cr);
  });
}

// The name field of the new-player dialog: a label strip above a one-line well.
inline void MakeNameField(PictureMaker& maker) {
  maker.AddCel(218, 44, [](cairo_t* cr) { PaintWell(cr, 4.5, 20.5, 209, 21); });
}

}  // namespace dialogart
