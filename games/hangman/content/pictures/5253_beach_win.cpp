// Beach's sign of a solved puzzle: the sun beams and smiles, confetti bursts over the sunbather and
// a beach ball bounces in to rest beside her towel. Played once; the last cel stays.

#include "games/hangman/content/pictures/hangman_castle.h"
#include "tools/pictures/celebration_art.h"

namespace {

constexpr int kCels = 24;
constexpr double kSunX = 690, kSunY = 78;
// The figure's towel lies at y 280 with its right end at x 480.
constexpr double kGround = 280, kBallRestX = 530, kBallRadius = 17;

void SunFace(cairo_t* cr, double t) {
  // Rays turning slowly, longer while the confetti flies.
  const double reach = 58 + 14 * std::sin(t * M_PI);
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6 + t * 0.8;
    cairo_move_to(cr, kSunX + 42 * std::cos(a - 0.08), kSunY + 42 * std::sin(a - 0.08));
    cairo_line_to(cr, kSunX + reach * std::cos(a), kSunY + reach * std::sin(a));
    cairo_line_to(cr, kSunX + 42 * std::cos(a + 0.08), kSunY + 42 * std::sin(a + 0.08));
    cairo_close_path(cr);
  }
  hangart::Fill(cr, style::kSaffron, 0.85);
  hangart::Circle(cr, kSunX, kSunY, 37);
  hangart::Gradient(cr, kSunY - 37, kSunY + 37, hangart::Mix(style::kSaffron, style::kWhite, 0.45),
                    style::kSaffron);
  cairo_fill_preserve(cr);
  hangart::Stroke(cr, hangart::kGoldDark, 2);
  // A happy squint and a wide smile.
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, kSunX + side * 12, kSunY - 4, 6, M_PI + 0.3, 2 * M_PI - 0.3);
    hangart::Stroke(cr, style::kInk, 2.6);
    hangart::Circle(cr, kSunX + side * 20, kSunY + 10, 5);
    hangart::Fill(cr, hangart::kCheek, 0.7);
  }
  cairo_arc(cr, kSunX, kSunY + 4, 15, 0.25, M_PI - 0.25);
  hangart::Stroke(cr, style::kInk, 2.8);
}

void BeachBall(cairo_t* cr, double x, double y, double turn) {
  const style::Rgb stripes[3] = {style::kCoral, style::kWhite, style::kTealLight};
  for (int k = 0; k < 6; ++k) {
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, kBallRadius, turn + k * M_PI / 3, turn + (k + 1) * M_PI / 3);
    cairo_close_path(cr);
    hangart::Fill(cr, stripes[k % 3]);
  }
  hangart::Circle(cr, x, y, kBallRadius);
  hangart::Stroke(cr, style::kInk, 1.6);
  hangart::Circle(cr, x, y, 4);
  hangart::Fill(cr, style::kSaffron);
  hangart::Circle(cr, x - 6, y - 7, 4);
  hangart::Fill(cr, style::kWhite, 0.6);
}

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < kCels; ++cel)
    hangart::AddPlacedCel(maker, 0, 0, [cel](cairo_t* cr) {
      const double t = double(cel) / (kCels - 1);
      SunFace(cr, t);
      // Confetti thrown up from over the sunbather, falling back and fading before the end.
      celebration::Scatter scatter(5253);
      for (int k = 0; k < 90; ++k) {
        const double angle = scatter.Range(-M_PI * 0.97, -M_PI * 0.03);
        const double speed = scatter.Range(140, 320);
        const double turn = scatter.Range(0, 2 * M_PI), spin = scatter.Range(-6, 6);
        const double size = scatter.Range(7, 11);
        const style::Rgb colour = celebration::kFestive[k % 8];
        const double x = 400 + speed * t * std::cos(angle) * 1.4;
        const double y = 170 + speed * t * std::sin(angle) + 300 * t * t;
        const double alpha = t < 0.65 ? 1.0 : std::max(0.0, 1 - (t - 0.65) / 0.25);
        if (alpha > 0 && cel > 0)
          celebration::ConfettiPiece(cr, x, y, size, turn + spin * t,
                                     0.5 + 0.5 * std::sin(turn + t * 9), colour, alpha);
      }
      // The ball comes in from the right in shrinking hops and rests on the sand.
      const double travel = std::min(1.0, t / 0.8);
      const double hops = 3 * travel;
      const double height =
          110 * std::pow(0.45, std::floor(hops)) * std::sin(M_PI * (hops - std::floor(hops)));
      const double bx = kBallRestX + 130 * (1 - travel);
      const double by = kGround - kBallRadius - (travel < 1 ? std::fabs(height) : 0);
      canvas::EllipsePath(cr, bx, kGround - 1, kBallRadius * (1 - 0.004 * std::fabs(height)), 4);
      hangart::Fill(cr, style::kInk, 0.2);
      BeachBall(cr, bx, by, -travel * 7);
      // Glints round the figure once the confetti has settled.
      for (int k = 0; k < 5 && t > 0.55; ++k) {
        const double glow = 0.5 + 0.5 * std::sin(cel * 0.9 + k * 1.7);
        hangart::Sparkle(cr, 300 + k * 50, 110 + (k % 2) * 50, 5 + 4 * glow, style::kWhite,
                         0.6 + 0.4 * glow);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5253, "hangman beach win", Make);
