// The four quarters of Orbelle's many-coloured tile (top, right, bottom, left), one cel per colour:
// laid together they make one tile whose every side has a colour of its own.

#include <array>

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

constexpr int32_t kFirstQuarter = 3603231;

void PaintQuarter(cairo_t* cr, int quarter, style::Rgb tint) {
  const double c = kFaceX + kFaceSize / 2;
  cairo_save(cr);
  FaceRect(cr);
  cairo_clip(cr);
  QuarterPath(cr, quarter);
  cairo_clip(cr);
  // Light falls from above: the lower quarters are a little darker.
  const double shade = quarter == 0 ? 0.22 : quarter == 2 ? -0.22 : 0.0;
  const style::Rgb face = shade >= 0 ? Lighter(tint, shade) : Darker(tint, -shade);
  cairo_pattern_t* body = cairo_pattern_create_radial(c, c, 2, c, c, kFaceSize * 0.75);
  canvas::AddStop(body, 0.0, Lighter(face, 0.3));
  canvas::AddStop(body, 1.0, Darker(face, 0.12));
  cairo_set_source(cr, body);
  cairo_paint(cr);
  cairo_pattern_destroy(body);
  // The seams to the neighbouring quarters, from the jewel out to the corners.
  const double corner[4][2] = {{kFaceX, kFaceX},
                               {kFaceX + kFaceSize, kFaceX},
                               {kFaceX + kFaceSize, kFaceX + kFaceSize},
                               {kFaceX, kFaceX + kFaceSize}};
  for (const auto& end : corner) {
    const double dx = end[0] - c, dy = end[1] - c;
    const double length = std::hypot(dx, dy);
    cairo_move_to(cr, c + dx * 5 / length, c + dy * 5 / length);
    cairo_line_to(cr, end[0], end[1]);
  }
  canvas::SetColor(cr, Darker(tint, 0.6), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The rim of the tile along this quarter's side.
  FaceRect(cr, 0.5);
  canvas::SetColor(cr, Darker(tint, 0.55), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  FaceRect(cr, 1.8);
  canvas::SetColor(cr, style::kWhite, quarter == 0 ? 0.5 : 0.18);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The jewel where the quarters meet.
  cairo_arc(cr, c, c, 4.2, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kWhite, 0.92);
  cairo_fill(cr);
  cairo_restore(cr);
}

void MakeQuarter(PictureMaker& maker, int quarter) {
  for (int color = 0; color < kNumColors; ++color) {
    maker.AddCel(kCel, kCel,
                 [=](cairo_t* cr) { PaintQuarter(cr, quarter, style::kPieceColors[color]); });
  }
}

constexpr std::array<int32_t, 4> kNumbers = {kFirstQuarter, kFirstQuarter + 1, kFirstQuarter + 2,
                                             kFirstQuarter + 3};

template <int32_t Number>
struct Quarter {
  static void Make(PictureMaker& maker) { MakeQuarter(maker, Number - kFirstQuarter); }
};

const int registered = RegisterEach<Quarter, kNumbers>("Orbelle many-coloured tile quarter");

}  // namespace
