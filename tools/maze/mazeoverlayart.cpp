// The knock-out pictures of the maze figures: little stars circling over a dazed piece or
// monster, with the nearer stars bigger and brighter, looping smoothly over their cels.
#include <cmath>

#include "games/maze/model/gorlanstate.h"
#include "tools/maze/mazeart.h"

namespace mazeart {

namespace {

using style::Rgb;

constexpr double kTau = 6.283185307179586;
constexpr Rgb kStarLine{0x8A, 0x5A, 0x14};
constexpr int kKOCels = 8;

void StarPath(cairo_t* cr, double x, double y, double r, double turn) {
  for (int i = 0; i < 10; ++i) {
    const double a = turn + i * kTau / 10 - kTau / 4;
    const double d = i % 2 == 0 ? r : r * 0.45;
    if (i == 0)
      cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
    else
      cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
  }
  cairo_close_path(cr);
}

// How the stars circle: the ring's size, how far it leans towards the side the figure is pushed
// to (-1 left, +1 right), how many stars and their colour.
struct Ring {
  int width, height;
  int stars;
  double lean;
  Rgb colour;
};

MazePicture KnockOut(int32_t number, Ring ring) {
  return {number, ring.width, ring.height, kKOCels, [ring](cairo_t* cr, int cel) {
            const double cx = ring.width / 2.0 + ring.lean * ring.width / 8.0;
            const double cy = ring.height / 2.0;
            const double rx = ring.width / 2.0 - 6, ry = ring.height / 2.0 - 5;
            // The ring turns one star's spacing over the loop, so the last cel leads into the
            // first.
            const double turn = cel * (kTau / ring.stars) / kKOCels;
            for (int back = 1; back >= 0; --back)
              for (int i = 0; i < ring.stars; ++i) {
                const double a = turn + i * kTau / ring.stars;
                const double depth = std::sin(a);  // -1 far, +1 near
                if ((depth < 0) != (back == 1)) continue;
                const double x = cx + rx * std::cos(a);
                const double y = cy + ry * depth - ring.lean * 2 * std::cos(a);
                const double r = 3.2 + 1.6 * depth;
                StarPath(cr, x, y, r, a);
                canvas::SetColor(cr, depth < 0 ? ring.colour : style::kStarlight,
                                 0.65 + 0.35 * (depth + 1) / 2);
                cairo_fill_preserve(cr);
                canvas::SetColor(cr, kStarLine, 0.8);
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
              }
          }};
}

}  // namespace

std::vector<MazePicture> OverlayPictures() {
  std::vector<MazePicture> list;
  const Ring piece{40, 20, 4, 0, style::kSaffron};
  const Ring monster{56, 24, 5, 0, style::kSaffron};
  list.push_back(KnockOut(3602020, piece));
  for (int32_t type : {MAZE_I_MINOTAUR, MAZE_I_CYCLOPS, MAZE_I_HYDRA})
    list.push_back(KnockOut(3601921 + type, monster));
  // The Haunted pieces, three per gender: upright, leaning left, leaning right.
  for (int gender = 0; gender < 2; ++gender)
    for (int side = 0; side < 3; ++side) {
      Ring ring = piece;
      ring.lean = side == 1 ? -1 : side == 2 ? 1 : 0;
      ring.colour = style::kTealLight;
      list.push_back(KnockOut(3602386 + 3 * gender + side, ring));
    }
  // The Creature, the Doctor and the Spider (the Killer Plant is never knocked out).
  for (int32_t type : {MAZE_I_CREATURE, MAZE_I_DOCTOR, MAZE_I_SPIDER})
    list.push_back(KnockOut(3602192 + type, {56, 24, 5, 0, style::kTealLight}));
  return list;
}

}  // namespace mazeart
