// The credits text that scrolls up the credits screen: who made the product and what it is made
// from, the Debian packages, fonts and data with their licences. Transparent, 800 pixels wide and
// as tall as its lines.

#include <vector>

#include "tools/pictures/canvas.h"

namespace {

// Each line is centred in this width and never wrapped, so a text wider than 800 would start at a
// negative x and lose both ends.
constexpr int kWidth = 800;

enum class Kind { kTitle, kHeading, kName, kDetail, kGap };

struct Line {
  Kind kind;
  const char* text;
};

// The table is built on the first call and then shared, so the measuring and the drawing pass of
// Layout walk the same lines in the same order.
const std::vector<Line>& Lines() {
  static const std::vector<Line> lines = {
      {Kind::kTitle, "Vararu"},
      {Kind::kDetail, "Sixteen games, one table"},
      {Kind::kGap, ""},
      {Kind::kHeading, "Made by"},
      {Kind::kName, "Valdane"},
      {Kind::kDetail, "a Kaw company"},
      {Kind::kHeading, "Design, programming, pictures and sound"},
      {Kind::kName, "The Vararu team at Valdane"},
      {Kind::kDetail,
       "Every picture, tune, sound and movie is drawn or composed by the game's own tools"},
      {Kind::kHeading, "Built on Debian"},
      {Kind::kDetail,
       "The program and its data are made from these packages and their authors' work"},
      {Kind::kName, "SDL 2"},
      {Kind::kDetail, "window, input and sound  \u2013  zlib licence"},
      {Kind::kName, "FreeType"},
      {Kind::kDetail, "the letters of the interface  \u2013  FreeType licence or GPL 2"},
      {Kind::kName, "zlib"},
      {Kind::kDetail, "compressed archives  \u2013  zlib licence"},
      {Kind::kName, "FFmpeg: libavformat, libavcodec, libswscale, libswresample"},
      {Kind::kDetail,
       "the intro movies  \u2013  LGPL 2.1 or later; GPL 2 or later as Debian builds it"},
      {Kind::kName, "libsndfile and mpg123"},
      {Kind::kDetail, "sound files and music  \u2013  LGPL 2.1 or later, LGPL 2.1"},
      {Kind::kName, "cairo"},
      {Kind::kDetail, "every picture, drawn when the game is built  \u2013  LGPL 2.1 or MPL 1.1"},
      {Kind::kName, "FluidSynth and the Fluid R3 GM sound font"},
      {Kind::kDetail, "the instruments of the music  \u2013  LGPL 2.1 or later, MIT licence"},
      {Kind::kName, "LAME and SoX"},
      {Kind::kDetail, "music encoding and sound checks  \u2013  LGPL 2 or later, GPL 2 or later"},
      {Kind::kName, "GoogleTest and Google Benchmark"},
      {Kind::kDetail, "tests and measurements  \u2013  BSD 3-clause, Apache 2.0"},
      {Kind::kName, "CMake, Ninja, GCC and Clang"},
      {Kind::kDetail,
       "the build  \u2013  BSD 3-clause, Apache 2.0, GPL 3 with the runtime exception,"},
      {Kind::kDetail, "Apache 2.0 with the LLVM exception"},
      {Kind::kHeading, "Fonts"},
      {Kind::kName, "Comfortaa"},
      {Kind::kDetail, "titles  \u2013  SIL Open Font Licence 1.1"},
      {Kind::kName, "DejaVu Sans"},
      {Kind::kDetail,
       "interface text  \u2013  Bitstream Vera licence, changes in the public domain"},
      {Kind::kGap, ""},
      {Kind::kDetail,
       "The licences travel with the game, in the licences folder beside the program."},
      {Kind::kHeading, "Thanks"},
      {Kind::kName, "Everyone who makes Debian and its packages"},
      {Kind::kName, "And you, for playing"},
      {Kind::kGap, ""},
      {Kind::kDetail, "\u00A9 Valdane. All rights reserved."},
  };
  return lines;
}

// Vertical distances are in pixels: before and size are added above a line's baseline, after below
// it. The spacing goes between letters, not lines.
struct Look {
  const char* font;
  double size, spacing, before, after;
  style::Rgb color;
};

Look LookOf(Kind kind) {
  switch (kind) {
    case Kind::kTitle:
      return {style::kTitleFont, 44, 5, 10, 10, style::kPaper};
    case Kind::kHeading:
      return {style::kTitleFont, 20, 1.5, 34, 10, style::kSaffron};
    case Kind::kName:
      return {style::kTextBoldFont, 16, 0, 10, 4, style::kPaper};
    case Kind::kDetail:
      return {style::kTextFont, 13, 0, 2, 4, style::kPaperShade};
    case Kind::kGap:
      // A gap leaves the switch for the return below, whose size of 0 and before of 26 make it a
      // plain 26-pixel step.
      break;
  }
  return {style::kTextFont, 0, 0, 26, 0, style::kPaper};
}

// Lays the lines out from the top; with cr null it only measures.
double Layout(cairo_t* cr) {
  double y = 8;
  for (const Line& line : Lines()) {
    Look look = LookOf(line.kind);
    // From here y is the line's baseline. The title's is 8 + 10 + 44 = 62; its after of 10 gives
    // 72, so the detail under it sits at 72 + 2 + 13 = 87.
    y += look.before + look.size;
    // Only the drawing depends on cr. The steps of y stay outside this test, or the measured
    // height would no longer match the drawn text.
    if (cr && line.kind != Kind::kGap) {
      // The font has to be selected before the width is taken, since the centring relies on that
      // width.
      canvas::SelectFont(cr, look.font, look.size);
      double width = canvas::SpacedTextWidth(cr, line.text, look.spacing);
      canvas::SpacedTextPath(cr, line.text, look.spacing, (kWidth - width) / 2, y);
      canvas::SetColor(cr, look.color, line.kind == Kind::kDetail ? 0.9 : 1.0);
      cairo_fill(cr);
    }
    y += look.after;
  }
  // The last 12 pixels leave room under the final baseline for descenders.
  return y + 12;
}

void Make(PictureMaker& maker) {
  // The cel needs its height before there is a context to draw on, hence a first pass with null
  // and a second inside the callback. The cast drops any fraction; the present sizes and distances
  // are whole numbers, so nothing is lost.
  int height = int(Layout(nullptr));
  maker.AddCel(kWidth, height, [](cairo_t* cr) { Layout(cr); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600095, "credits text", Make);
