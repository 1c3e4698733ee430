// The single-picture celebrations: the gift box, the medal, the trophy, the party poppers with
// their bunting, and the little plane towing its banner under a shower of stars.

#include <algorithm>
#include <cmath>

#include "tools/pictures/celebration_art.h"

namespace celebration {

namespace {

double EaseOut(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Overshoots a little and settles: for things that drop into place.
double EaseOutBack(double t) {
  t = std::clamp(t, 0.0, 1.0);
  const double c = 1.9;
  return 1 + (c + 1) * std::pow(t - 1, 3) + c * std::pow(t - 1, 2);
}

Palette FestivePalette() {
  Palette palette = BasePalette();
  for (const style::Rgb& c : kFestive) palette.AddShades(c);
  for (style::Rgb c : {kGold, kGoldDark, kGoldLight, kCream}) palette.AddShades(c);
  return palette;
}

// A flying particle of confetti: thrown from (x, y) with a speed, slowed by the air, falling to
// its drifting speed and swaying as it flutters.
struct Flyer {
  double x, y, vx, vy;
  double size, spin, sway, phase;
  style::Rgb colour;
  int kind;  // 0 a piece, 1 a star, 2 a streamer
};

// Where a flyer is `t` seconds after its throw: the air slows its throw away and its speed
// settles on a slow fall, so x and y are the integrals of v(t) = drift + (v0 - drift) e^(-kt).
void FlyerAt(const Flyer& f, double t, double& x, double& y, double& turn, double drift) {
  constexpr double kDrag = 2.5;
  const double kDrift = drift;
  const double slowed = (1 - std::exp(-kDrag * t)) / kDrag;
  x = f.x + f.vx * slowed + f.sway * std::sin(f.phase + t * 5);
  y = f.y + kDrift * t + (f.vy - kDrift) * slowed;
  turn = f.phase + f.spin * t;
}

void DrawFlyer(cairo_t* cr, const Flyer& f, double t, double alpha, double drift = 90) {
  double x, y, turn;
  FlyerAt(f, t, x, y, turn, drift);
  if (f.kind == 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn * 0.3);
    Star(cr, 0, 0, f.size, f.colour, alpha);
    cairo_restore(cr);
  } else if (f.kind == 2) {
    Streamer(cr, x, y, f.size * 5, turn * 0.2 + M_PI / 2, 8, turn, f.colour, alpha);
  } else {
    ConfettiPiece(cr, x, y, f.size, turn, std::fmod(std::fabs(turn) * 0.5, 1.0), f.colour, alpha);
  }
}

}  // namespace

// 2400015: a gift box wobbles, its lid pops off and a fountain of stars, streamers and a great
// golden star comes out. 400 x 275, 12 cels.
void MakeGiftBox(PictureMaker& maker) {
  constexpr int kCels = 12, kWidth = 400, kHeight = 275;
  constexpr double kBoxX = 200, kBoxBottom = 266, kBoxWidth = 120, kBoxHeight = 84;
  std::vector<Flyer> flyers;
  Scatter scatter(15);
  for (int i = 0; i < 26; ++i) {
    const double a = -M_PI / 2 + scatter.Range(-0.9, 0.9);
    const double speed = scatter.Range(260, 420);
    flyers.push_back({kBoxX, kBoxBottom - kBoxHeight, speed * std::cos(a), speed * std::sin(a),
                      scatter.Range(6, 11), scatter.Range(-6, 6), scatter.Range(4, 10),
                      scatter.Range(0, 6), kFestive[i % 8], i % 4 == 0 ? 1 : (i % 5 == 0 ? 2 : 0)});
  }
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kWidth, kHeight,
        [&, cel](cairo_t* cr) {
          const double wobble = cel == 1 ? -0.07 : (cel == 2 ? 0.07 : 0);
          // The lid's flight: up off the box and down beside it, turning as it goes.
          const double open = cel >= 3 ? std::min(1.0, (cel - 3) / 4.0) : 0;
          // The shadow under the box.
          cairo_save(cr);
          cairo_translate(cr, kBoxX, kBoxBottom + 3);
          cairo_scale(cr, 80, 7);
          cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
          cairo_restore(cr);
          canvas::SetColor(cr, style::kInk, 0.25);
          cairo_fill(cr);
          // The great star rises out of the open box.
          if (cel >= 6) {
            const double rise = EaseOutBack((cel - 6) / 4.0);
            const double sy = kBoxBottom - kBoxHeight - 30 - 80 * rise;
            for (int k = 0; k < 12; ++k) {
              const double a = k * M_PI / 6 + cel * 0.12;
              cairo_move_to(cr, kBoxX, sy);
              cairo_arc(cr, kBoxX, sy, 70 * rise, a - 0.1, a + 0.1);
              cairo_close_path(cr);
            }
            canvas::SetColor(cr, kLemon, 0.35);
            cairo_fill(cr);
            Star(cr, kBoxX, sy, 18 + 24 * rise, kGold);
            for (int k = 0; k < 6; ++k) {
              const double a = k * M_PI / 3 + cel * 0.5;
              const double twinkle = 0.5 + 0.5 * std::sin(cel * 1.7 + k * 2.1);
              Sparkle(cr, kBoxX + 80 * std::cos(a), sy + 45 * std::sin(a), 7 + 5 * twinkle,
                      style::kWhite, 0.6 + 0.4 * twinkle);
            }
          }
          // The fountain.
          if (cel >= 3) {
            const double t = (cel - 3) * 0.25;
            for (const Flyer& f : flyers) DrawFlyer(cr, f, t, cel >= 10 ? 0.7 : 1.0);
          }
          // The box, teal with a saffron ribbon, and its lid.
          cairo_save(cr);
          cairo_translate(cr, kBoxX, kBoxBottom);
          cairo_rotate(cr, wobble);
          cairo_rectangle(cr, -kBoxWidth / 2, -kBoxHeight, kBoxWidth, kBoxHeight);
          canvas::SetColor(cr, style::kTeal);
          cairo_fill_preserve(cr);
          canvas::SetColor(cr, Mix(style::kTeal, style::kBlack, 0.45));
          cairo_set_line_width(cr, 2.5);
          cairo_stroke(cr);
          cairo_rectangle(cr, -11, -kBoxHeight, 22, kBoxHeight);
          canvas::SetColor(cr, style::kSaffron);
          cairo_fill_preserve(cr);
          canvas::SetColor(cr, Mix(style::kSaffron, style::kBlack, 0.45));
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
          // The lid flies up and away, turning.
          cairo_save(cr);
          cairo_translate(cr, 128 * open, -kBoxHeight + 72 * open - 260 * open * (1 - open));
          cairo_rotate(cr, 1.25 * EaseOut(open));
          cairo_rectangle(cr, -kBoxWidth / 2 - 8, -24, kBoxWidth + 16, 24);
          canvas::SetColor(cr, Mix(style::kTeal, style::kWhite, 0.3));
          cairo_fill_preserve(cr);
          canvas::SetColor(cr, Mix(style::kTeal, style::kBlack, 0.45));
          cairo_set_line_width(cr, 2.5);
          cairo_stroke(cr);
          cairo_rectangle(cr, -11, -24, 22, 24);
          canvas::SetColor(cr, style::kSaffron);
          cairo_fill(cr);
          // The bow on the lid.
          for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, side * 16, -32);
            cairo_rotate(cr, side * 0.4);
            cairo_scale(cr, 17, 10);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            canvas::SetColor(cr, style::kSaffron);
            cairo_fill_preserve(cr);
            canvas::SetColor(cr, Mix(style::kSaffron, style::kBlack, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
          }
          cairo_restore(cr);
          cairo_restore(cr);
          if (cel == 3) {
            // The pop: lines bursting from the opening.
            for (int k = 0; k < 9; ++k) {
              const double a = -M_PI + k * M_PI / 8;
              cairo_move_to(cr, kBoxX + 70 * std::cos(a),
                            kBoxBottom - kBoxHeight + 50 * std::sin(a));
              cairo_line_to(cr, kBoxX + 100 * std::cos(a),
                            kBoxBottom - kBoxHeight + 75 * std::sin(a));
            }
            canvas::SetColor(cr, style::kSaffron);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
          }
        },
        kTrimmed);
  }
  maker.SnapColours(FestivePalette().Colours());
}

// 2400010: a gold medal on a ribbon drops in, swings and settles; the winner's name goes on its
// plate, whose centre is at (181, 187). 352 x 400, 20 cels.
void MakeMedal(PictureMaker& maker) {
  constexpr int kCels = 20, kWidth = 352, kHeight = 400;
  constexpr double kCentreX = 181, kCentreY = 187, kRadius = 92, kPivotY = -40;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          double swing = 0, drop = 1;
          if (cel < 6) drop = EaseOutBack(cel / 5.0);
          if (cel >= 5 && cel < 16)
            swing = 0.22 * std::exp(-(cel - 5) * 0.35) * std::cos((cel - 5) * 1.3);
          const double length = (kCentreY - kPivotY) * drop;
          const double mx = kCentreX + length * std::sin(swing);
          const double my = kPivotY + length * std::cos(swing) - (1 - drop) * 120;
          // The ribbon: two straps, teal and saffron, from the top to the medal's ring.
          const double ringY = my - kRadius - 6;
          for (int side : {-1, 1}) {
            const double topX = kCentreX + side * 62;
            cairo_move_to(cr, topX - 22, 0);
            cairo_line_to(cr, topX + 22, 0);
            cairo_line_to(cr, mx + side * 14 + 14, ringY);
            cairo_line_to(cr, mx + side * 14 - 14, ringY);
            cairo_close_path(cr);
            canvas::SetColor(cr, side < 0 ? style::kTeal : style::kSaffron);
            cairo_fill_preserve(cr);
            canvas::SetColor(cr,
                             Mix(side < 0 ? style::kTeal : style::kSaffron, style::kBlack, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
          }
          cairo_arc(cr, mx, ringY + 2, 9, 0, 2 * M_PI);
          canvas::SetColor(cr, kGoldDark);
          cairo_set_line_width(cr, 4);
          cairo_stroke(cr);
          const double shine = cel >= 16 ? (cel - 16) / 3.0 : -1;
          Medal(cr, mx, my, kRadius, swing * 0.6, shine);
          if (cel >= 16) {
            for (int k = 0; k < 5; ++k) {
              const double a = k * 2 * M_PI / 5 + cel;
              Sparkle(cr, mx + (kRadius + 18) * std::cos(a), my + (kRadius + 18) * std::sin(a), 10,
                      style::kWhite, 0.5 + 0.5 * std::sin(cel * 2.0 + k));
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(FestivePalette().Colours());
}

// 2400013: a trophy whose plate (centre (142, 332)) holds the winner's name; glints and little
// stars circle it, looping. 278 x 426, 8 cels.
void MakeTrophy(PictureMaker& maker) {
  constexpr int kCels = 8, kWidth = 278, kHeight = 426;
  constexpr double kBaseX = 142, kBaseY = 358;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kWidth, kHeight,
        [=](cairo_t* cr) {
          const double phase = cel * 2 * M_PI / kCels;
          // Rays behind the cup.
          for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8 + phase / 8;
            cairo_move_to(cr, kBaseX, 150);
            cairo_arc(cr, kBaseX, 150, 135, a - 0.07, a + 0.07);
            cairo_close_path(cr);
          }
          canvas::SetColor(cr, kLemon, 0.28);
          cairo_fill(cr);
          cairo_save(cr);
          cairo_translate(cr, kBaseX, kBaseY + 8);
          cairo_scale(cr, 100, 10);
          cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
          cairo_restore(cr);
          canvas::SetColor(cr, style::kInk, 0.3);
          cairo_fill(cr);
          Trophy(cr, kBaseX, kBaseY, 330, double(cel) / (kCels - 1));
          // Little stars going round the cup, the near ones in front.
          for (int k = 0; k < 6; ++k) {
            const double a = phase + k * M_PI / 3;
            const double sx = kBaseX + 125 * std::cos(a), sy = 130 + 30 * std::sin(a);
            Star(cr, sx, sy, 7 + 3 * std::sin(a), kFestive[k % 8]);
          }
          for (int k = 0; k < 4; ++k) {
            const double twinkle = 0.5 + 0.5 * std::sin(phase * 2 + k * 1.6);
            const double gx[4] = {80, 200, 110, 175}, gy[4] = {80, 60, 190, 230};
            Sparkle(cr, gx[k], gy[k], 6 + 8 * twinkle, style::kWhite, twinkle);
          }
          // Confetti drifting down in front of the plinth's foot.
          Scatter scatter(13);
          for (int k = 0; k < 14; ++k) {
            const double x = scatter.Range(10, kWidth - 10);
            const double y = std::fmod(scatter.Range(0, 420) + cel * 52.5, 420.0);
            ConfettiPiece(cr, x, y, 9, phase + k, std::fmod(k * 0.37 + cel * 0.125, 1.0),
                          kFestive[k % 8], y > 300 && std::fabs(x - kBaseX) < 85 ? 0 : 0.9);
          }
        },
        kTrimmed);
  }
  maker.SnapColours(FestivePalette().Colours());
}

namespace {

constexpr double kPopperTipLeftX = 78, kPopperTipY = 398, kPopperTipRightX = 562;

void Popper(cairo_t* cr, double tipX, double tipY, double angle, double recoil) {
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  cairo_translate(cr, 0, recoil);
  // A cone, its mouth at the origin, pointing up (before the turn).
  cairo_move_to(cr, -24, 0);
  cairo_line_to(cr, 24, 0);
  cairo_line_to(cr, 4, 78);
  cairo_line_to(cr, -4, 78);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kCoral);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, Mix(style::kCoral, style::kBlack, 0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int k = 0; k < 3; ++k) {
    const double y = 14 + k * 20, w = 24 - y * 0.26;
    cairo_move_to(cr, -w, y);
    cairo_line_to(cr, w, y + 8);
  }
  canvas::SetColor(cr, kLemon);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_scale(cr, 24, 6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas::SetColor(cr, Mix(style::kCoral, style::kBlack, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// 2400003: the party's bunting in two swags across the top, balloons in the corners and a
// popper in each lower corner. 640 x 480, one cel.
void MakePartyBunting(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [](cairo_t* cr) {
        // Two swags, each a string with triangular flags hanging from it.
        for (int swag = 0; swag < 2; ++swag) {
          const double x0 = swag * 320, x1 = x0 + 320;
          auto at = [&](double t, double& x, double& y) {
            x = x0 + (x1 - x0) * t;
            y = 8 + 62 * 4 * t * (1 - t);
          };
          cairo_move_to(cr, x0, 8);
          for (int i = 1; i <= 32; ++i) {
            double x, y;
            at(i / 32.0, x, y);
            cairo_line_to(cr, x, y);
          }
          canvas::SetColor(cr, style::kInk);
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
          for (int k = 0; k < 9; ++k) {
            double xa, ya, xb, yb;
            at((k + 0.1) / 9.0, xa, ya);
            at((k + 0.9) / 9.0, xb, yb);
            const style::Rgb c = kFestive[(k + swag * 3) % 8];
            cairo_move_to(cr, xa, ya);
            cairo_line_to(cr, xb, yb);
            cairo_line_to(cr, (xa + xb) / 2, (ya + yb) / 2 + 38);
            cairo_close_path(cr);
            canvas::SetColor(cr, c);
            cairo_fill_preserve(cr);
            canvas::SetColor(cr, Mix(c, style::kBlack, 0.45));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
          }
        }
        // Bunches of balloons in the upper corners.
        Balloon(cr, 2, 40, kFestive[0], 0.4);
        Balloon(cr, 40, 22, kFestive[2], -0.3);
        Balloon(cr, 22, 70, kFestive[1], 0.1);
        Balloon(cr, 582, 40, kFestive[3], -0.4);
        Balloon(cr, 544, 22, kFestive[4], 0.3);
        Balloon(cr, 562, 70, kFestive[5], -0.1);
        Popper(cr, kPopperTipLeftX, kPopperTipY, 0.55, 0);
        Popper(cr, kPopperTipRightX, kPopperTipY, -0.55, 0);
      },
      kTrimmed);
  maker.SnapColours(FestivePalette().Colours());
}

// 2400004: both poppers go off; confetti, stars and streamers fly up across the room and flutter
// down out of sight. 640 x 480, 42 cels.
void MakePartyConfetti(PictureMaker& maker) {
  constexpr int kCels = 42;
  constexpr double kFall = 300;
  std::vector<Flyer> flyers;
  Scatter scatter(4);
  for (int side = 0; side < 2; ++side) {
    const double tipX = side == 0 ? kPopperTipLeftX : kPopperTipRightX;
    const double aim = side == 0 ? -M_PI / 2 + 0.55 : -M_PI / 2 - 0.55;
    for (int i = 0; i < 48; ++i) {
      const double a = aim + scatter.Range(-0.3, 0.3);
      const double speed = scatter.Range(1100, 1800);
      const int kind = i % 9 == 0 ? 1 : (i % 7 == 0 ? 2 : 0);
      flyers.push_back({tipX, kPopperTipY, speed * std::cos(a), speed * std::sin(a),
                        scatter.Range(7, 12), scatter.Range(-8, 8), scatter.Range(10, 26),
                        scatter.Range(0, 6), kFestive[(i + side) % 8], kind});
    }
  }
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [&, cel](cairo_t* cr) {
          const double t = cel * 4 / 60.0;
          // Each popper recoils as it fires, with a flash at its mouth.
          if (cel < 2) {
            for (double tipX : {kPopperTipLeftX, kPopperTipRightX})
              Sparkle(cr, tipX + (tipX < 320 ? 22 : -22), kPopperTipY - 30, 30 - cel * 10,
                      style::kWhite);
          }
          for (const Flyer& f : flyers) DrawFlyer(cr, f, t, 1.0, kFall);
        },
        kTrimmed);
  }
  maker.SnapColours(FestivePalette().Colours());
}

namespace {

// The plane's place along its flight: in fast from the right, slowly across the middle so that
// the banner can be read, out fast to the left.
double FlightX(double t) {
  const double ease = t < 0.5 ? 0.5 * std::pow(2 * t, 0.55) : 1 - 0.5 * std::pow(2 * (1 - t), 0.55);
  return 860 - ease * 1560;
}

void Plane(cairo_t* cr, double x, double y, int propeller) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const style::Rgb line = Mix(style::kSaffron, style::kBlack, 0.45);
  // Tail fin and the far wing.
  cairo_move_to(cr, 70, -6);
  cairo_line_to(cr, 92, -34);
  cairo_line_to(cr, 100, -34);
  cairo_line_to(cr, 96, 0);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kCoral);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, Mix(style::kCoral, style::kBlack, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The body: a rounded fuselage facing left.
  cairo_move_to(cr, 0, -4);
  cairo_curve_to(cr, 10, -20, 60, -16, 100, -6);
  cairo_line_to(cr, 100, 4);
  cairo_curve_to(cr, 60, 14, 10, 16, 0, 6);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, line);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Cockpit with a happy pilot.
  cairo_arc(cr, 36, -14, 11, M_PI, 2 * M_PI);
  canvas::SetColor(cr, kSky);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, 36, -18, 6, 0, 2 * M_PI);
  canvas::SetColor(cr, kSkins[1]);
  cairo_fill(cr);
  cairo_rectangle(cr, 29, -26, 14, 4);
  canvas::SetColor(cr, style::kTeal);
  cairo_fill(cr);
  // The near wing.
  cairo_move_to(cr, 30, 2);
  cairo_line_to(cr, 66, 2);
  cairo_line_to(cr, 54, 22);
  cairo_line_to(cr, 22, 22);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kTeal);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, Mix(style::kTeal, style::kBlack, 0.45));
  cairo_stroke(cr);
  // The propeller: a blur that turns.
  cairo_save(cr);
  cairo_translate(cr, -2, 1);
  cairo_scale(cr, 4, 20);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas::SetColor(cr, style::kInk, 0.25);
  cairo_fill(cr);
  const double blade = propeller % 2 == 0 ? 18 : 8;
  cairo_move_to(cr, -2, 1 - blade);
  cairo_line_to(cr, -2, 1 + blade);
  canvas::SetColor(cr, style::kInk);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Banner(cairo_t* cr, double x, double y, double phase) {
  constexpr double kLength = 360, kHeight = 52;
  // The tow rope.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 40, y + 6);
  canvas::SetColor(cr, style::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double left = x + 40;
  auto wave = [&](double u) { return 6 * std::sin(phase + u * 2.4 * M_PI) * u; };
  cairo_move_to(cr, left, y + 6 - kHeight / 2);
  for (int i = 1; i <= 30; ++i) {
    const double u = i / 30.0;
    cairo_line_to(cr, left + u * kLength, y + 6 - kHeight / 2 + wave(u));
  }
  for (int i = 30; i >= 0; --i) {
    const double u = i / 30.0;
    cairo_line_to(cr, left + u * kLength, y + 6 + kHeight / 2 + wave(u));
  }
  cairo_close_path(cr);
  canvas::SetColor(cr, kCream);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kCoral);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  canvas::SelectFont(cr, style::kTitleFont, 30);
  const char* text = "WELL PLAYED!";
  const double width = canvas::SpacedTextWidth(cr, text, 2);
  canvas::SpacedTextPath(cr, text, 2, left + (kLength - width) / 2, y + 17 + wave(0.5));
  canvas::SetColor(cr, style::kTeal);
  cairo_fill(cr);
}

}  // namespace

// 2400098: a little plane crosses the sky from right to left, towing a banner. 800 x 600,
// 40 cels.
void MakeBannerPlane(PictureMaker& maker) {
  constexpr int kCels = 40;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight,
        [=](cairo_t* cr) {
          const double t = double(cel) / (kCels - 1);
          const double x = FlightX(t);
          const double y = 118 + 10 * std::sin(t * 3 * M_PI);
          Banner(cr, x + 100, y, cel * 0.9);
          Plane(cr, x, y, cel);
        },
        kTrimmed);
  }
  Palette palette = FestivePalette();
  palette.AddShades(kSky).AddShades(kSkins[1]);
  maker.SnapColours(palette.Colours());
}

// 2400099: golden stars and sparkles shower down in front of the scene. 800 x 600, 48 cels.
void MakeStarDust(PictureMaker& maker) {
  constexpr int kCels = 48, kStars = 46;
  struct Falling {
    double x, start, speed, size, sway;
    int colour;
  };
  std::vector<Falling> stars;
  Scatter scatter(99);
  for (int i = 0; i < kStars; ++i)
    stars.push_back({scatter.Range(20, 780), scatter.Range(0, 0.6), scatter.Range(240, 420),
                     scatter.Range(6, 13), scatter.Range(8, 22), i % 3});
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight,
        [&, cel](cairo_t* cr) {
          const double t = cel * 4 / 60.0;
          for (const Falling& s : stars) {
            const double age = t - s.start;
            if (age < 0) continue;
            const double y = -20 + s.speed * age;
            if (y > kScreenHeight + 20) continue;
            const double x = s.x + s.sway * std::sin(age * 4 + s.x);
            const style::Rgb c =
                s.colour == 0 ? kGold : (s.colour == 1 ? kGoldLight : style::kSaffron);
            if ((cel + int(s.x)) % 5 == 0) {
              Sparkle(cr, x, y, s.size * 1.4, style::kWhite);
            } else {
              cairo_save(cr);
              cairo_translate(cr, x, y);
              cairo_rotate(cr, age * 3 + s.x);
              Star(cr, 0, 0, s.size, c);
              cairo_restore(cr);
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(FestivePalette().Colours());
}

}  // namespace celebration
