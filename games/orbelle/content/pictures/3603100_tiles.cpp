// Orbelle's rack and board pieces: the 96 gem tiles (twelve shapes in eight colours, each with the
// cels of its idle animation) and their chosen looks, the stars of the squares and the laser.

#include <array>

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Draws a whole range of pictures from one recipe, with the picture's number saying what to paint.
// kNumbers lists the numbers at compile time, RegisterEach takes that list with the Piece
// template, and Piece passes its number to MakePiece, which decodes it and calls the matching
// painter. A tile is 3603100 + 10 * shape + colour, and the chosen look adds 200. The list and the
// decoding hold the same scheme separately, so they must change together.
constexpr int32_t kTiles = 3603100;
constexpr int32_t kSelected = 200;
constexpr int32_t kVisibleStars = 3603240;
constexpr int32_t kHiddenStar = 3603249;
constexpr int32_t kLaser = 3603250;
constexpr int kStarCels = 4;

void MakeTile(PictureMaker& maker, int shape, int color, bool selected) {
  const style::Rgb tint = style::kPieceColors[color];
  for (int cel = 0; cel < kTileCels; ++cel) {
    maker.AddCel(kCel, kCel, [=](cairo_t* cr) {
      // The glow goes under the tile and the selection mark over it, so the order of these calls
      // matters.
      if (selected) Glow(cr, kCel / 2.0, kCel / 2.0, 27, style::kSaffron, 0.55);
      PaintTileBody(cr, tint);
      PaintSymbol(cr, shape, tint);
      PaintIdle(cr, cel);
      if (selected) PaintSelection(cr);
    });
  }
}

// A star on an empty square, twinkling through its cels.
void MakeVisibleStar(PictureMaker& maker, int color) {
  const style::Rgb tint = style::kPieceColors[color];
  for (int cel = 0; cel < kStarCels; ++cel) {
    maker.AddCel(kCel, kCel, [=](cairo_t* cr) {
      const double c = kCel / 2.0;
      // The four cels give 0.75, 1, 0.75 and 0.5, and a fifth would be 0.75 again, so the twinkle
      // loops without a jump.
      const double pulse = 0.75 + 0.25 * std::sin(cel * M_PI / 2);
      Glow(cr, c, c, 19 * pulse, tint, 0.7);
      StarPath(cr, c, c + 0.5, 13.5, 5.6, 5);
      cairo_pattern_t* fill = cairo_pattern_create_radial(c - 3, c - 4, 1, c, c, 14);
      canvas::AddStop(fill, 0.0, Lighter(tint, 0.75));
      canvas::AddStop(fill, 1.0, tint);
      cairo_set_source(cr, fill);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(fill);
      canvas::SetColor(cr, Darker(tint, 0.45));
      cairo_set_line_width(cr, 1.1);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      // Rays that turn from cel to cel.
      StarPath(cr, c, c, 22 * pulse, 1.2, 4, cel * M_PI / 8);
      canvas::SetColor(cr, style::kWhite, 0.35 * pulse);
      cairo_fill(cr);
    });
  }
}

// A hidden star found at the end of its level: pale and dashed, for it was never covered.
void MakeHiddenStar(PictureMaker& maker) {
  maker.AddCel(kCel, kCel, [](cairo_t* cr) {
    const double c = kCel / 2.0;
    Glow(cr, c, c, 18, style::kStarlight, 0.35);
    StarPath(cr, c, c + 0.5, 13.5, 5.6, 5);
    canvas::SetColor(cr, style::kStarlight, 0.35);
    cairo_fill_preserve(cr);
    const double dash[] = {2.5, 2};
    // The dash stays set on the context, so anything stroked later in this cel would be dashed
    // too.
    cairo_set_dash(cr, dash, 2, 0);
    canvas::SetColor(cr, style::kWhite, 0.9);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  });
}

// A laser: a graphite tile with a red lens that sends out its beam.
void MakeLaser(PictureMaker& maker, bool selected) {
  maker.AddCel(kCel, kCel, [=](cairo_t* cr) {
    if (selected) Glow(cr, kCel / 2.0, kCel / 2.0, 27, style::kSaffron, 0.55);
    PaintTileBody(cr, Mix(kSlate, style::kBlack, 0.2));
    const double c = kCel / 2.0;
    cairo_save(cr);
    FaceRect(cr, 2);
    cairo_clip(cr);
    // Each ray is a thin wedge, 0.08 radians to either side of its angle. At 30 long the straight
    // ones pass the edge of the view, and the clip cuts them off inside the face.
    for (int ray = 0; ray < 8; ++ray) {
      const double a = ray * M_PI / 4;
      cairo_move_to(cr, c, c);
      cairo_line_to(cr, c + 30 * std::cos(a - 0.08), c + 30 * std::sin(a - 0.08));
      cairo_line_to(cr, c + 30 * std::cos(a + 0.08), c + 30 * std::sin(a + 0.08));
      cairo_close_path(cr);
    }
    canvas::SetColor(cr, kLaserRed, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    Glow(cr, c, c, 13, kLaserRed, 0.9);
    cairo_arc(cr, c, c, 6.5, 0, 2 * M_PI);
    cairo_pattern_t* lens = cairo_pattern_create_radial(c - 2, c - 2, 0.5, c, c, 7);
    canvas::AddStop(lens, 0.0, style::kWhite);
    canvas::AddStop(lens, 0.5, Lighter(kLaserRed, 0.3));
    canvas::AddStop(lens, 1.0, Darker(kLaserRed, 0.35));
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    if (selected) PaintSelection(cr);
  });
}

// Turns a number back into a piece. 3603314 is selected, its plain number is 3603114, and index 14
// means shape 1, colour 4. Laser and stars are tested first, because the tile arithmetic would
// read star 3603240 as shape 14.
void MakePiece(PictureMaker& maker, int32_t number) {
  const bool selected = number >= kTiles + kSelected && number != kHiddenStar;
  const int32_t plain = selected ? number - kSelected : number;
  if (plain == kLaser) return MakeLaser(maker, selected);
  if (plain == kHiddenStar) return MakeHiddenStar(maker);
  if (plain >= kVisibleStars && plain < kVisibleStars + kNumColors)
    return MakeVisibleStar(maker, plain - kVisibleStars);
  const int32_t index = plain - kTiles;
  MakeTile(maker, index / 10, index % 10, selected);
}

// Holds 2 * 12 * 8 + 8 + 3 = 203 numbers, which the loops and the three single entries fill
// exactly. Writing past the end would not compile, but a size too large would leave zeros in the
// list.
constexpr auto kNumbers = [] {
  std::array<int32_t, 2 * kNumShapes * kNumColors + kNumColors + 3> numbers{};
  std::size_t n = 0;
  for (int shape = 0; shape < kNumShapes; ++shape)
    for (int color = 0; color < kNumColors; ++color) {
      // Ten numbers are set aside per shape for eight colours, so last digits 8 and 9 go unused.
      numbers[n++] = kTiles + 10 * shape + color;
      numbers[n++] = kTiles + kSelected + 10 * shape + color;
    }
  for (int color = 0; color < kNumColors; ++color) numbers[n++] = kVisibleStars + color;
  numbers[n++] = kHiddenStar;
  numbers[n++] = kLaser;
  numbers[n++] = kLaser + kSelected;
  return numbers;
}();

// Carries the number in the type, which gives each picture a Make that needs no argument but the
// maker.
template <int32_t Number>
struct Piece {
  static void Make(PictureMaker& maker) { MakePiece(maker, Number); }
};

// The variable exists for its initialiser: setting it up is what makes the call that registers the
// pieces.
const int registered = RegisterEach<Piece, kNumbers>("Orbelle piece");

}  // namespace
