// Drawing steps shared by the shell's dialog and control pictures: panels, push buttons in their
// four states, check and radio marks, arrows and the menu-bar titles, in the colours of style.h.
#pragma once

#include <cmath>
#include <string>

#include "tools/pictures/canvas.h"

namespace shellparts {

enum State { kNormal = 0, kPressed = 1, kDisabled = 2, kHighlighted = 3 };

// A paper panel with a frame, a soft shading and an optional teal title band of `band` pixels.
inline void Panel(cairo_t* cr, int width, int height, int band) {
  canvas::RoundedRect(cr, 1, 1, width - 2, height - 2, style::kPanelRadius);
  canvas::SetVerticalGradient(cr, height, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, style::kPanelFrameWidth);
  cairo_stroke(cr);
  if (band > 0) {
    cairo_save(cr);
    canvas::RoundedRect(cr, 2, 2, width - 4, height - 4, style::kPanelRadius - 1);
    cairo_clip(cr);
    cairo_pattern_t* teal = cairo_pattern_create_linear(0, 0, 0, band);
    canvas::AddStop(teal, 0.0, style::kTealLight);
    canvas::AddStop(teal, 1.0, style::kTeal);
    cairo_set_source(cr, teal);
    cairo_rectangle(cr, 0, 0, width, band);
    cairo_fill(cr);
    cairo_pattern_destroy(teal);
    canvas::SetColor(cr, style::kSaffron);
    cairo_rectangle(cr, 0, band, width, 2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A push button face of one state; `primary` buttons (the default of a dialog) are tinted teal
// with a teal rim, the others paper. Both stay light: the engine labels them in ink.
inline void ButtonFace(cairo_t* cr, int width, int height, int state, bool primary) {
  constexpr style::Rgb kTealTint{0xDD, 0xEE, 0xEB}, kTealTintShade{0xB9, 0xDC, 0xD8};
  double inset = state == kPressed ? 1.5 : 1;
  canvas::RoundedRect(cr, inset, inset, width - 2 * inset, height - 2 * inset - 1,
                      style::kButtonRadius);
  style::Rgb top = primary ? kTealTint : style::kPaper;
  style::Rgb bottom = primary ? kTealTintShade : style::kPaperShade;
  if (state == kHighlighted) top = style::kWhite;
  if (state == kPressed) std::swap(top, bottom);
  // A disabled face is flat paper, but opaque: the engine lays a button's label over the opaque
  // part of its current cel.
  if (state == kDisabled) top = bottom = style::kPaper;
  canvas::SetVerticalGradient(cr, height, top, bottom);
  cairo_fill_preserve(cr);
  const style::Rgb edge = state == kHighlighted ? style::kSaffron
                          : state == kDisabled  ? style::kEtched
                          : primary             ? style::kTeal
                                                : style::kFrame;
  canvas::SetColor(cr, edge, 1.0);
  cairo_set_line_width(cr, state == kHighlighted || (primary && state != kDisabled) ? 2 : 1.2);
  cairo_stroke(cr);
}

// Four cels of a push button.
inline void PushButton(PictureMaker& maker, int width, int height, bool primary) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(width, height,
                 [&](cairo_t* cr) { ButtonFace(cr, width, height, state, primary); });
}

// A check box or radio button: four unchecked cels, then four checked ones.
inline void ChoiceMark(PictureMaker& maker, bool round) {
  constexpr int kSize = 16;
  for (int checked = 0; checked < 2; ++checked) {
    for (int state = 0; state < 4; ++state) {
      maker.AddCel(kSize, kSize, [&](cairo_t* cr) {
        double alpha = state == kDisabled ? 0.45 : 1.0;
        if (round) {
          cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 1.5, 0, 2 * M_PI);
        } else {
          canvas::RoundedRect(cr, 1.5, 1.5, kSize - 3, kSize - 3, 3);
        }
        canvas::SetColor(cr, state == kPressed ? style::kPaperShade : style::kWhite, alpha);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, state == kHighlighted ? style::kSaffron : style::kFrame, alpha);
        cairo_set_line_width(cr, state == kHighlighted ? 2 : 1.3);
        cairo_stroke(cr);
        if (!checked) return;
        canvas::SetColor(cr, style::kTeal, alpha);
        if (round) {
          cairo_arc(cr, kSize / 2.0, kSize / 2.0, 3.6, 0, 2 * M_PI);
          cairo_fill(cr);
        } else {
          cairo_set_line_width(cr, 2.4);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
          cairo_move_to(cr, 4.5, 8.5);
          cairo_line_to(cr, 7, 11.5);
          cairo_line_to(cr, 12, 4.5);
          cairo_stroke(cr);
        }
      });
    }
  }
}

// A round arrow button pointing left (-1) or right (+1), four cels.
inline void ArrowButton(PictureMaker& maker, int direction) {
  constexpr int kSize = 28;
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(kSize, kSize, [&](cairo_t* cr) {
      ButtonFace(cr, kSize, kSize, state, true);
      double c = kSize / 2.0;
      // A disabled arrow keeps its shape, muted, on the flat disabled face.
      canvas::SetColor(cr, state == kDisabled ? style::kEtched : style::kPaper);
      cairo_move_to(cr, c + 5 * direction, c - 7);
      cairo_line_to(cr, c - 5 * direction, c - 0.5);
      cairo_line_to(cr, c + 5 * direction, c + 6);
      cairo_close_path(cr);
      cairo_fill(cr);
    });
  }
}

// A menu-bar title: its word on the bar's paper, four cels (the pressed one is the open menu).
inline void MenuTitle(PictureMaker& maker, const char* word) {
  constexpr int kWidth = 85, kHeight = 25;
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(kWidth, kHeight, [&](cairo_t* cr) {
      bool lit = state == kPressed || state == kHighlighted;
      canvas::SetVerticalGradient(cr, kHeight, lit ? style::kTealLight : style::kTeal,
                                  style::kTeal);
      cairo_paint(cr);
      canvas::SetColor(cr, style::kSaffron, lit ? 1.0 : 0.0);
      cairo_rectangle(cr, 8, kHeight - 3, kWidth - 16, 2);
      cairo_fill(cr);
      canvas::SelectFont(cr, style::kTextBoldFont, 13);
      double width = canvas::SpacedTextWidth(cr, word, 0.5);
      canvas::SpacedTextPath(cr, word, 0.5, (kWidth - width) / 2, 17);
      canvas::SetColor(cr, state == kDisabled ? style::kPaperShade : style::kPaper,
                       state == kDisabled ? 0.6 : 1.0);
      cairo_fill(cr);
    });
  }
}

// A small emblem on a saffron disc for the getting-started panels.
inline void Emblem(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* disc = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, 2, cx, cy, r);
  canvas::AddStop(disc, 0.0, style::kWhite);
  canvas::AddStop(disc, 1.0, style::kSaffron);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
}

// The name plate under a seat's face, 104 x 42: paper with the frame's edge and an etched line
// between the name and the score; lit, a saffron rim and a warm glow mark the player on turn.
inline void SeatPlaque(PictureMaker& maker, bool lit) {
  constexpr int kWidth = 104, kHeight = 42;
  maker.AddCel(kWidth, kHeight, [lit](cairo_t* cr) {
    canvas::SoftShadow(cr, kWidth, kHeight, style::kButtonShadow, [](cairo_t* shape) {
      canvas::RoundedRect(shape, 2, 1, kWidth - 4, kHeight - 4, 6);
    });
    canvas::RoundedRect(cr, 2, 1, kWidth - 4, kHeight - 4, 6);
    canvas::SetVerticalGradient(cr, kHeight, lit ? style::Rgb{0xFF, 0xF1, 0xD6} : style::kPaper,
                                lit ? style::Rgb{0xF7, 0xD9, 0xA4} : style::kPaperShade);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, lit ? style::kSaffron : style::kFrame);
    cairo_set_line_width(cr, lit ? 2.5 : 1.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    canvas::SetColor(cr, style::kEtched);
    cairo_move_to(cr, 12, 20.5);
    cairo_line_to(cr, kWidth - 12, 20.5);
    cairo_stroke(cr);
    canvas::SetColor(cr, style::kWhite);
    cairo_move_to(cr, 13, 21.5);
    cairo_line_to(cr, kWidth - 11, 21.5);
    cairo_stroke(cr);
  });
}

}  // namespace shellparts
