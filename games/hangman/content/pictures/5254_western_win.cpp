// Western's sign of a solved puzzle: fireworks over the street, then bunting strung between the
// saloon and the general store. Played once; the last cel stays.

#include "games/hangman/content/pictures/hangman_castle.h"
#include "tools/pictures/celebration_art.h"

namespace {

constexpr int kCels = 24;

struct Rocket {
  double x, y;  // where it bursts
  int launch;   // the cel it leaves the street
  style::Rgb colour, second;
};
constexpr Rocket kRockets[] = {
    {270, 80, 0, style::kSaffron, style::kCoral},
    {530, 70, 4, style::kTealLight, style::kWhite},
    {400, 36, 8, style::kCoral, style::kSaffron},
    {320, 150, 11, style::kWhite, style::kTealLight},
};
// Every burst has faded before the last cel, which stays on the screen.
constexpr int kRiseCels = 3, kBurstCels = 8;

// Pennants hang from a rope high across the street between the two fronts (x 190 to 610,
// sagging from y 6 to 22), clear above the miss marks that stand from y 45.
double RopeY(double x) {
  const double u = (x - 190) / 420;
  return 6 + 64 * u * (1 - u);
}

void Bunting(cairo_t* cr, double unfurl) {
  cairo_move_to(cr, 190, RopeY(190));
  for (double x = 200; x <= 610; x += 10) cairo_line_to(cr, x, RopeY(x));
  hangart::Stroke(cr, hangart::kPlankDark, 2);
  const style::Rgb colours[4] = {style::kCoral, style::kSaffron, style::kTeal, style::kWhite};
  for (int k = 0; k < 14; ++k) {
    const double x = 205 + k * 28.5, y = RopeY(x);
    const double drop = 18 * unfurl;
    cairo_move_to(cr, x - 10, RopeY(x - 10));
    cairo_line_to(cr, x + 10, RopeY(x + 10));
    cairo_line_to(cr, x, y + drop);
    cairo_close_path(cr);
    hangart::FillLine(cr, colours[k % 4], hangart::Mix(colours[k % 4], style::kInk, 0.45), 1.2);
  }
}

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < kCels; ++cel)
    hangart::AddPlacedCel(maker, 0, 0, [cel](cairo_t* cr) {
      uint32_t seed = 5254;
      for (const Rocket& rocket : kRockets) {
        const int age = cel - rocket.launch;
        ++seed;
        if (age < 0) continue;
        if (age < kRiseCels) {
          // The trail up from the street, a spark at its head.
          const double u = double(age + 1) / kRiseCels;
          const double headY = 290 - (290 - rocket.y) * u;
          cairo_move_to(cr, rocket.x, std::min(290.0, headY + 40));
          cairo_line_to(cr, rocket.x, headY);
          hangart::Stroke(cr, hangart::kGold, 2.5, 0.8);
          hangart::Sparkle(cr, rocket.x, headY, 6, style::kWhite, 1);
          continue;
        }
        celebration::Burst(cr, rocket.x, rocket.y, 85, double(age - kRiseCels) / kBurstCels, 18,
                           rocket.colour, rocket.second, seed);
      }
      // The bunting drops into place as the last rockets fade.
      if (cel >= 14) Bunting(cr, std::min(1.0, (cel - 13) / 5.0));
      for (int k = 0; k < 4 && cel >= 19; ++k) {
        const double glow = 0.5 + 0.5 * std::sin(cel * 1.1 + k * 2.1);
        hangart::Sparkle(cr, 250 + k * 100, 100 + (k % 2) * 30, 4 + 4 * glow, style::kWhite,
                         0.5 + 0.5 * glow);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5254, "hangman western win", Make);
