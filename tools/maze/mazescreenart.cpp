/*
 * Paints the three maze screens (backdrop, frame, pause panel, cover and countdown) and the game's
 * buttons and round labels. ScreenPictures pairs each picture number with a size, a cel count and
 * a callback that draws one cel. A scene index from 0 to 2 travels through the callback into the
 * drawing function, which looks up its colours and maze rectangle in kScenes. The functions share
 * no other data, but settings such as line width and fill rule stay on the cairo context from one
 * step to the next, so the order of calls within a function matters.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/maze/mazeart.h"

namespace mazeart {

namespace {

using style::Rgb;

constexpr double kTau = 6.283185307179586;
constexpr int kScreenW = 800, kScreenH = 600;

// The three screens: Gorlan's garden, the Greek temple and the haunted manor.
struct Scene {
  Rgb skyTop, skyBottom, panel, panelEdge, accent, text;
  // The maze's place on the screen (Gorlan: its largest maze).
  double left, top, width, height;
};

// The order is fixed by the index tests below: 0 Gorlan, 1 Greek, 2 haunted. The values are
// matched to fields by position, so reordering Scene's colours or its four numbers would still
// compile but change the pictures.
constexpr Scene kScenes[3] = {
    {{0x8F, 0xC9, 0x8C},
     {0x4E, 0x93, 0x5E},
     style::kPaper,
     style::kFrame,
     style::kTeal,
     style::kInk,
     31,
     93,
     720,
     450},
    {{0x7E, 0xC4, 0xE8},
     {0xE8, 0xD8, 0xB0},
     {0xF7, 0xF0, 0xE0},
     {0xC9, 0x8A, 0x55},
     {0x2F, 0x5F, 0xA8},
     style::kInk,
     17,
     100,
     750,
     450},
    {{0x2A, 0x22, 0x44},
     {0x10, 0x0C, 0x1C},
     {0xE4, 0xDE, 0xF0},
     {0x8E, 0x7A, 0xB8},
     {0x5E, 0x8A, 0x2E},
     style::kInk,
     15,
     100,
     750,
     450},
};

}  // namespace

// Centres the text on (x, y) and paints it twice, first as a translucent black shadow and then in
// its colour. The calls here that omit spacing rely on a default in the header's declaration.
void Text(cairo_t* cr, const char* text, const char* font, double size, double x, double y,
          Rgb colour, double spacing) {
  canvas::SelectFont(cr, font, size);
  const double width = canvas::SpacedTextWidth(cr, text, spacing);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // Centres the ink of this particular string, not the font's line height. y_bearing is negative
  // for ink above the baseline: with height 20, y_bearing -20 and y 62, the baseline is 62 - 10 +
  // 20 = 72 and the ink spans 52 to 72.
  const double baseline = y - e.height / 2 - e.y_bearing;
  canvas::SpacedTextPath(cr, text, spacing, x - width / 2 + 1, baseline + 2);
  canvas::SetColor(cr, style::kBlack, 0.45);
  cairo_fill(cr);
  canvas::SpacedTextPath(cr, text, spacing, x - width / 2, baseline);
  canvas::SetColor(cr, colour);
  cairo_fill(cr);
}

namespace {

void Background(cairo_t* cr, int index) {
  const Scene& s = kScenes[index];
  canvas::SetVerticalGradient(cr, kScreenH, s.skyTop, s.skyBottom);
  cairo_paint(cr);
  if (index == 0) {
    // Hedges of a garden maze and a few flowers.
    for (int i = 0; i < 40; ++i) {
      // Multiplying and wrapping scatters the hedges without a random source, so each run draws
      // the same garden. For i = 5, x is 865 % 800 = 65 and y is 60 + 485 = 545.
      const double x = (i * 173) % kScreenW, y = 60 + (i * 97) % 540;
      canvas::SetColor(cr, canvas::Mix(s.skyBottom, style::kWhite, 0.15), 0.5);
      canvas::EllipsePath(cr, x, y, 26, 12);
      cairo_fill(cr);
      canvas::SetColor(cr, style::kPieceColors[i % 8], 0.8);
      cairo_arc(cr, x + 8, y - 4, 2.5, 0, kTau);
      cairo_fill(cr);
    }
  } else if (index == 1) {
    // A sunlit sea behind the temple and a row of columns.
    canvas::SetColor(cr, {0x3D, 0x8E, 0xC9}, 0.6);
    cairo_rectangle(cr, 0, 420, kScreenW, 180);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
      canvas::SetColor(cr, style::kWhite, 0.35);
      // The ninth column starts at 20 + 8 * 95 = 780 and is 26 wide, so the screen's right edge
      // cuts it off at 800.
      cairo_rectangle(cr, 20 + i * 95, 40, 26, 560);
      cairo_fill(cr);
    }
  } else {
    // A moon and stars over the manor.
    canvas::Glow(cr, 680, 70, 90, {0xE8, 0xE4, 0xC8}, 0.5);
    canvas::SetColor(cr, {0xF4, 0xF0, 0xD8});
    cairo_arc(cr, 680, 70, 30, 0, kTau);
    cairo_fill(cr);
    for (int i = 0; i < 60; ++i) {
      canvas::SetColor(cr, style::kStarlight, 0.4 + (i % 3) * 0.2);
      cairo_arc(cr, (i * 211) % kScreenW, (i * 67) % 560, 1 + i % 2, 0, kTau);
      cairo_fill(cr);
    }
  }
}

// The frame round the maze, and the head-up panels above it where names, scores and clocks sit.
void Frame(cairo_t* cr, int index) {
  const Scene& s = kScenes[index];
  const double edge = index == 0 ? 8 : 12;
  if (index == 0) {
    // Gorlan's mazes come in three sizes: the frame is the banner above and the strip below.
    canvas::RoundedRect(cr, 6, 4, kScreenW - 12, 80, 12);
    // The second argument is the banner's bottom edge on the screen, 4 + 80, not its height. It
    // has to follow when the banner moves.
    canvas::SetVerticalGradient(cr, 84, s.panel, style::kPaperShade);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, s.panelEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    canvas::RoundedRect(cr, 6, 560, kScreenW - 12, 36, 12);
    canvas::SetVerticalGradient(cr, 600, s.panel, style::kPaperShade);
    cairo_fill_preserve(cr);
    // No line width is set for the strip; it relies on the 2 set for the banner.
    canvas::SetColor(cr, s.panelEdge);
    cairo_stroke(cr);
    Text(cr, "Gorlan", style::kTitleFont, 26, 400, 62, s.accent, 2);
    return;
  }
  // Even-odd filling leaves the inner rectangle empty, so the maze area stays clear. Both outlines
  // must be in the same path when it is filled; under the winding rule the hole would close if
  // they ran the same way round.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, s.left - edge, s.top - edge, s.width + 2 * edge, s.height + 2 * edge);
  canvas::RoundedRect(cr, s.left, s.top, s.width, s.height, 6);
  canvas::SetColor(cr, s.panelEdge);
  cairo_fill(cr);
  // The head-up band: two name plates and the bonus panel between them.
  for (double x : {150.0, 520.0}) {
    canvas::RoundedRect(cr, x - 6, 4, 142, 78, 10);
    canvas::SetColor(cr, s.panel, index == 2 ? 0.85 : 0.92);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, s.panelEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Spans 318 to 482, leaving 32 on either side to the plates, which end at 286 and start at 514.
  // Its bottom at 90 overlaps the frame, whose outer edge is at 88, so it must be drawn after the
  // frame.
  canvas::RoundedRect(cr, 318, 2, 164, 88, 10);
  canvas::SetColor(cr, s.panel, 0.92);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, s.accent);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A meander (Greek) or a row of little arches (Haunted) along the frame.
  canvas::SetColor(cr, s.accent, 0.8);
  cairo_set_line_width(cr, 1.5);
  for (double x = s.left; x < s.left + s.width - 10; x += 20) {
    // The middle of the 12 wide lower edge: 100 + 450 + 6 = 556. Both motifs stay within 3 of it.
    const double y = s.top + s.height + 6;
    if (index == 1) {
      cairo_move_to(cr, x, y + 3);
      cairo_line_to(cr, x, y - 3);
      cairo_line_to(cr, x + 10, y - 3);
      cairo_line_to(cr, x + 10, y + 1);
      cairo_line_to(cr, x + 5, y + 1);
    } else {
      cairo_arc(cr, x + 10, y + 3, 6, kTau / 2, kTau);
    }
    // Stroking inside the loop clears the path; otherwise cairo_arc would join each arch to the
    // previous one with a line.
    cairo_stroke(cr);
  }
}

// Covers the maze outside play: a panel with the game's name.
void Cover(cairo_t* cr, int index) {
  const Scene& s = kScenes[index];
  canvas::RoundedRect(cr, s.left, s.top, s.width, s.height, 8);
  canvas::SetVerticalGradient(cr, s.top + s.height, canvas::Mix(s.panel, s.skyTop, 0.2), s.panel);
  cairo_fill(cr);
  const char* title = index == 0 ? "Gorlan" : "Vessik";
  Text(cr, title, style::kTitleFont, 64, s.left + s.width / 2, s.top + s.height / 2 - 20, s.accent,
       6);
  const char* line = index == 0   ? "Race through the maze"
                     : index == 1 ? "The labyrinth of the island"
                                  : "The haunted manor";
  Text(cr, line, style::kTitleFont, 22, s.left + s.width / 2, s.top + s.height / 2 + 40,
       index == 2 ? s.text : style::kInk, 1);
}

void Pause(cairo_t* cr, int index) {
  const Scene& s = kScenes[index];
  // Dims the whole screen through a translucent layer, then sets an opaque-edged panel around the
  // screen's centre, (400, 300).
  canvas::SetColor(cr, style::kBlack, 0.45);
  cairo_paint(cr);
  canvas::RoundedRect(cr, 250, 240, 300, 120, 14);
  canvas::SetVerticalGradient(cr, 360, s.panel, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, s.panelEdge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Text(cr, "Paused", style::kTitleFont, 44, 400, 290, index == 2 ? style::kTeal : s.accent, 3);
  Text(cr, "Press Esc to play on", style::kTextFont, 16, 400, 333, style::kInk);
}

// cel indexes labels unchecked, so the picture's cel count must stay at 4. "Go!" gets a smaller
// size than the single digits because it is wider and must fit the disc, 132 across.
void Countdown(cairo_t* cr, int index, int cel) {
  const Scene& s = kScenes[index];
  const char* labels[4] = {"3", "2", "1", "Go!"};
  const double cx = 150, cy = 100;
  canvas::Glow(cr, cx, cy, 95, style::kSaffron, 0.55);
  canvas::SetColor(cr, s.panel, 0.95);
  cairo_arc(cr, cx, cy, 66, 0, kTau);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, s.accent);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Text(cr, labels[cel], style::kTitleFont, cel == 3 ? 52 : 78, cx, cy,
       cel == 3 ? style::kCoral : s.accent, 1);
}

}  // namespace

// A game button's four cels: normal, pressed, disabled, highlighted.
void Button(cairo_t* cr, int cel, const char* label, int w, int h) {
  // A pressed button loses its shadow and moves face and label down by 1 together. A disabled one
  // also has no shadow, but stays in place with a paler face.
  const bool pressed = cel == 1;
  Rgb top = cel == 3 ? style::kTealLight : style::kTeal;
  if (cel == 2) top = canvas::Mix(top, style::kPaperShade, 0.55);
  const double dy = pressed ? 1 : 0;
  if (!pressed && cel != 2)
    canvas::SoftShadow(cr, w, h, style::kButtonShadow, [&](cairo_t* c) {
      canvas::RoundedRect(c, 3, 2, w - 6, h - 7, style::kButtonRadius);
    });
  canvas::RoundedRect(cr, 3, 2 + dy, w - 6, h - 7, style::kButtonRadius);
  canvas::SetVerticalGradient(cr, h, top, canvas::Mix(top, style::kBlack, 0.12));
  cairo_fill(cr);
  Text(cr, label, style::kTextBoldFont, 15, w / 2.0, h / 2.0 - 2 + dy,
       cel == 2 ? style::kPaperShade : style::kWhite);
}

std::vector<MazePicture> ScreenPictures() {
  std::vector<MazePicture> list;
  for (int index = 0; index < 3; ++index) {
    // Gives 3602100, 3602200 and 3602300. The seats' pictures use numbers in the same hundreds,
    // such as 3602248 and 3602348, so check those before taking a new offset.
    const int32_t base = index == 0 ? 3602100 : 3602100 + 100 * index;
    // The callbacks outlive this loop, so they must capture index by value.
    list.push_back(
        {base, kScreenW, kScreenH, 1, [index](cairo_t* cr, int) { Background(cr, index); }});
    list.push_back(
        {base + 1, kScreenW, kScreenH, 1, [index](cairo_t* cr, int) { Frame(cr, index); }});
    list.push_back(
        {base + 2, kScreenW, kScreenH, 1, [index](cairo_t* cr, int) { Pause(cr, index); }});
    list.push_back(
        {base + 3, kScreenW, kScreenH, 1, [index](cairo_t* cr, int) { Cover(cr, index); }});
    MazePicture countdown{base + 8, 300, 200, 4,
                          [index](cairo_t* cr, int cel) { Countdown(cr, index, cel); }};
    // Places the local centre (150, 100) at (400, 300), the middle of the screen.
    countdown.xOffset = 250;
    countdown.yOffset = 200;
    list.push_back(countdown);
  }
  list.push_back(
      {3602040, 130, 40, 4, [](cairo_t* cr, int cel) { Button(cr, cel, "New Game", 130, 40); }});
  list.push_back(
      {3602041, 130, 40, 4, [](cairo_t* cr, int cel) { Button(cr, cel, "Solution", 130, 40); }});
  list.push_back(
      {3602042, 130, 40, 4, [](cairo_t* cr, int cel) { Button(cr, cel, "Next Round", 130, 40); }});
  list.push_back({3602043, 130, 40, 3, [](cairo_t* cr, int cel) {
                    canvas::RoundedRect(cr, 3, 2, 124, 33, 8);
                    canvas::SetColor(cr, style::kPaper, 0.95);
                    cairo_fill_preserve(cr);
                    canvas::SetColor(cr, style::kFrame);
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                    const std::string label = "Round " + std::to_string(cel + 1);
                    Text(cr, label.c_str(), style::kTitleFont, 17, 65, 18, style::kTeal, 1);
                  }});
  return list;
}

}  // namespace mazeart
