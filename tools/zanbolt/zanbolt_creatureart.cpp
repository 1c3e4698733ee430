#include "tools/zanbolt/zanbolt_creatureart.h"

#include <cmath>
#include <functional>
#include <utility>

#include "games/zanbolt/model/zanboltobstacle.h"
#include "games/zanbolt/model/zanboltpictures.h"
#include "tools/pictures/canvas.h"

namespace creatureart {
namespace {

using style::Rgb;
using Drawing = std::function<void(cairo_t*)>;

constexpr double kPi = 3.14159265358979323846;

// The creatures' own colours: the belt's rock mites and hatchlings, the station's robots, the
// nebula's crystal frogs and star sprites, the ice moons' chicks and jellies.
constexpr Rgb kMite{0xB8, 0x6B, 0x3A}, kHatchling{0x5C, 0x9E, 0x4A}, kBot{0xC9, 0xD3, 0xDC},
    kDrone{0x3F, 0xA7, 0xA3}, kFrog{0x9B, 0x5F, 0xC8}, kSprite{0xE6, 0xC8, 0xFF},
    kChick{0xF4, 0xF8, 0xFF}, kJelly{0x8F, 0xD3, 0xF0};

using screenart::Glow;
using screenart::Mix;

// A filled shape with a light top, a darker foot and one darker outline.
void Body(cairo_t* cr, double top, double height, Rgb colour, double outline = 1.5) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, top + height);
  const Rgb light = Mix(colour, style::kWhite, 0.35), dark = Mix(colour, style::kInk, 0.45);
  cairo_pattern_add_color_stop_rgb(fill, 0, light.red / 255.0, light.green / 255.0,
                                   light.blue / 255.0);
  cairo_pattern_add_color_stop_rgb(fill, 1, dark.red / 255.0, dark.green / 255.0,
                                   dark.blue / 255.0);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  canvas::SetColor(cr, Mix(colour, style::kInk, 0.7));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

void Eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY) {
  canvas::EllipsePath(cr, x, y, r, r * 1.15);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
  canvas::EllipsePath(cr, x + lookX * r * 0.4, y + lookY * r * 0.4, r * 0.5, r * 0.6);
  canvas::SetColor(cr, style::kInk);
  cairo_fill(cr);
  canvas::EllipsePath(cr, x + lookX * r * 0.4 - r * 0.18, y + lookY * r * 0.4 - r * 0.22, r * 0.16,
                      r * 0.16);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

// A six- or eight-legged walker seen from above, heading along `heading` (radians, 0 to the
// right, screen y downwards); its legs swing with `step` (0 or 1).
void Bug(cairo_t* cr, double cx, double cy, double r, double heading, int step, Rgb shell,
         int legPairs, bool ridge) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, heading);
  // Legs first, under the shell; pairs swing in turn.
  for (int pair = 0; pair < legPairs; ++pair) {
    const double along = r * (0.55 - 1.1 * pair / std::max(1, legPairs - 1));
    for (int side : {-1, 1}) {
      const double swing = ((pair + (side > 0)) % 2 == step ? 0.28 : -0.28) * r;
      cairo_move_to(cr, along, side * r * 0.45);
      cairo_line_to(cr, along + swing * 0.5, side * r * 0.95);
      cairo_line_to(cr, along + swing, side * r * 1.2);
    }
  }
  canvas::SetColor(cr, Mix(shell, style::kInk, 0.6));
  cairo_set_line_width(cr, std::max(1.5, r * 0.09));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (ridge) {
    // A tail behind, spines along the back.
    cairo_move_to(cr, -r * 0.8, -r * 0.2);
    cairo_line_to(cr, -r * 1.45, 0);
    cairo_line_to(cr, -r * 0.8, r * 0.2);
    cairo_close_path(cr);
    Body(cr, -r * 0.2, r * 0.4, shell);
  }
  canvas::EllipsePath(cr, -r * 0.1, 0, r * 0.85, r * 0.62);
  Body(cr, -r * 0.62, r * 1.24, shell);
  if (ridge)
    for (int i = 0; i < 4; ++i) {
      const double x = -r * 0.7 + i * r * 0.38;
      cairo_move_to(cr, x - r * 0.12, 0);
      cairo_line_to(cr, x, -r * 0.14);
      cairo_line_to(cr, x + r * 0.12, 0);
      cairo_line_to(cr, x, r * 0.14);
      cairo_close_path(cr);
      canvas::SetColor(cr, style::kSaffron);
      cairo_fill(cr);
    }
  // A sheen on the shell.
  canvas::EllipsePath(cr, -r * 0.2, -r * 0.28, r * 0.45, r * 0.14);
  canvas::SetColor(cr, style::kWhite, 0.35);
  cairo_fill(cr);
  canvas::EllipsePath(cr, r * 0.78, 0, r * 0.36, r * 0.4);
  Body(cr, -r * 0.4, r * 0.8, Mix(shell, style::kInk, 0.2));
  for (int side : {-1, 1}) Eye(cr, r * 0.9, side * r * 0.2, r * 0.15, 1, 0);
  if (!ridge) {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, r * 1.05, side * r * 0.18);
      cairo_curve_to(cr, r * 1.3, side * r * 0.25, r * 1.35, side * r * 0.45, r * 1.5,
                     side * r * 0.5);
    }
    canvas::SetColor(cr, Mix(shell, style::kInk, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The heading of a facing in eighths of a turn (0 left, 2 up, 4 right, 6 down).
double Heading(double facing) {
  return kPi + facing * kPi / 4;
}

// The robot of the station, upright on one wheel: `view` 0 from the front, 1 and 2 three
// quarters round to its right, 3 its right side (walking, at `phase` of its stride).
void Bot(cairo_t* cr, double w, double h, int view, double phase) {
  const double cx = w / 2, turn = view / 3.0;
  const double bob = view == 3 ? std::fabs(std::sin(2 * kPi * phase)) * 1.5 : 0;
  const double base = h - 5 - bob;
  // The wheel, turning as it rolls.
  canvas::EllipsePath(cr, cx, h - 6, 5, 5);
  Body(cr, h - 11, 10, Mix(kBot, style::kInk, 0.5), 1);
  if (view == 3) {
    const double a = 2 * kPi * phase;
    cairo_move_to(cr, cx + std::cos(a) * 4, h - 6 + std::sin(a) * 4);
    cairo_line_to(cr, cx - std::cos(a) * 4, h - 6 - std::sin(a) * 4);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The body narrows as it turns side on.
  const double half = 13 - 5 * turn;
  canvas::RoundedRect(cr, cx - half, base - 28, 2 * half, 22, 5);
  Body(cr, base - 28, 22, kBot);
  // Arms swing as it rolls along.
  const double swing = view == 3 ? std::sin(2 * kPi * phase) * 4 : 0;
  for (int side : {-1, 1}) {
    if (view == 3 && side < 0) continue;
    const double x = view == 3 ? cx : cx + side * (half + 1);
    cairo_move_to(cr, x, base - 24);
    cairo_line_to(cr, x + swing + (view == 3 ? 0 : side * 3), base - 12);
  }
  canvas::SetColor(cr, Mix(kBot, style::kInk, 0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The head with its visor, which slides round to the side it faces.
  canvas::EllipsePath(cr, cx, base - 37, 11 - 2 * turn, 9);
  Body(cr, base - 46, 18, kBot);
  const double visor = cx + 6 * turn;
  canvas::RoundedRect(cr, visor - 7 + 2 * turn, base - 41, 14 - 5 * turn, 7, 3);
  canvas::SetColor(cr, style::kTeal);
  cairo_fill(cr);
  Glow(cr, visor + 2 * turn, base - 37.5, 4, style::kTealLight, 0.9);
  // The aerial with its light.
  cairo_move_to(cr, cx - 2 * turn, base - 46);
  cairo_line_to(cr, cx - 3 * turn, base - 51);
  canvas::SetColor(cr, style::kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Glow(cr, cx - 3 * turn, base - 52, 3, style::kCoral, 1);
}

// One of the crystals on the frog's back, filled and left as the path.
void Crystal(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 6, y + 6);
  cairo_line_to(cr, x, y - 10);
  cairo_line_to(cr, x + 6, y + 6);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kWhite, 0.7);
  cairo_fill_preserve(cr);
}

// The crystal frog: `side` 1 faces right, -1 left, 0 its front, 2 its back; `lift` raises it
// off the ground (a hop), `crouch` squats it, `headTurn` turns a side-on head to the player.
void Frog(cairo_t* cr, double w, double h, int side, double lift, double crouch,
          double headTurn = 0, double scale = 1) {
  const double cx = w / 2, ground = h - 8;
  cairo_save(cr);
  cairo_translate(cr, cx, ground);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, 0, -lift);
  const double squat = 1 - 0.3 * crouch;
  canvas::EllipsePath(cr, 0, lift - 1, 40, 5);
  canvas::SetColor(cr, style::kBlack, 0.25 * (1 - lift / 60));
  cairo_fill(cr);
  if (side == 1 || side == -1) {
    cairo_scale(cr, side, 1);
    // The big hind leg, folded or stretched.
    cairo_move_to(cr, -34, -4);
    cairo_curve_to(cr, -60, -10 * squat, -58, -42 * squat, -30, -40 * squat);
    cairo_curve_to(cr, -20, -30 * squat, -20, -10, -10, -4);
    cairo_close_path(cr);
    Body(cr, -42, 40, Mix(kFrog, style::kInk, 0.15));
    // The body, long and low, with crystals along its back.
    canvas::EllipsePath(cr, 0, -30 * squat, 46, 28 * squat);
    Body(cr, -58 * squat, 56 * squat, kFrog);
    for (int i = 0; i < 3; ++i) {
      const double x = -24 + 16 * i, y = -54 * squat + std::fabs(x) * 0.12;
      Crystal(cr, x, y);
      canvas::SetColor(cr, Mix(kFrog, style::kWhite, 0.3));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    // Front leg.
    cairo_move_to(cr, 26, -14);
    cairo_line_to(cr, 34, -2);
    cairo_line_to(cr, 42, -2);
    canvas::SetColor(cr, Mix(kFrog, style::kInk, 0.5));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Head and eye at the front; turned, the eye pair looks at the player.
    canvas::EllipsePath(cr, 40, -40 * squat, 22, 18 * squat);
    Body(cr, -58 * squat, 36 * squat, kFrog);
    if (headTurn > 0.5) {
      Eye(cr, 34, -54 * squat, 7, 0, 0.3);
      Eye(cr, 50, -54 * squat, 7, 0, 0.3);
    } else {
      Eye(cr, 46, -54 * squat, 8, 1 - headTurn, 0);
    }
    cairo_move_to(cr, 48, -32 * squat);
    cairo_curve_to(cr, 54, -28 * squat, 58, -30 * squat, 60, -34 * squat);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  } else {
    // Front or back: a wide round body with both legs splayed.
    for (int s : {-1, 1}) {
      canvas::EllipsePath(cr, s * 36, -12 * squat, 18, 12 * squat);
      Body(cr, -24 * squat, 24 * squat, Mix(kFrog, style::kInk, 0.15));
    }
    canvas::EllipsePath(cr, 0, -32 * squat, 40, 30 * squat);
    Body(cr, -62 * squat, 60 * squat, kFrog);
    for (int s : {-1, 1}) {
      if (side == 0)
        Eye(cr, s * 16, -54 * squat, 9, 0, 0.4);
      else
        for (int i = 0; i < 2; ++i) {
          const double x = s * (8 + 16 * i), y = -58 * squat + 8 * i;
          Crystal(cr, x, y);
          cairo_new_path(cr);
        }
    }
    if (side == 0) {
      cairo_move_to(cr, -14, -30 * squat);
      cairo_curve_to(cr, -6, -24 * squat, 6, -24 * squat, 14, -30 * squat);
      canvas::SetColor(cr, style::kInk);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// A hop in seven cels: it squats, leaps, hangs and lands.
void HopPose(int cel, double& lift, double& crouch) {
  static constexpr double kLift[7] = {0, 0, 14, 24, 26, 16, 0};
  static constexpr double kCrouch[7] = {0, 1, 0, 0, 0, 0, 0.8};
  lift = kLift[cel % 7];
  crouch = kCrouch[cel % 7];
}

// The star sprite: a five-pointed glowing body with a face, turning about its upright axis by
// `spin` turns, with `glow` of its light.
void Sprite(cairo_t* cr, double cx, double cy, double r, double spin, double glow,
            double scale = 1) {
  Glow(cr, cx, cy, r * 1.6 * scale, kSprite, 0.35 + 0.5 * glow);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale * (0.25 + 0.75 * std::fabs(std::cos(2 * kPi * spin))), scale);
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, d = i % 2 ? r * 0.48 : r;
    cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
  }
  cairo_close_path(cr);
  Body(cr, -r, 2 * r, Mix(kSprite, kFrog, 0.25), 2);
  const bool facing = std::cos(2 * kPi * spin) > 0.3;
  if (facing) {
    for (int s : {-1, 1}) Eye(cr, s * r * 0.18, -r * 0.08, r * 0.11, 0, 0.3);
    cairo_arc(cr, 0, r * 0.08, r * 0.12, 0.15 * kPi, 0.85 * kPi);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The chick of the ice moons, rocking from foot to foot by `rock` (-1 to 1).
void Chick(cairo_t* cr, double cx, double cy, double r, double rock, double blink) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * 0.9);
  cairo_rotate(cr, rock * 0.12);
  for (int s : {-1, 1}) {
    canvas::EllipsePath(cr, s * r * 0.35, 0, r * 0.22, r * 0.09);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  }
  canvas::EllipsePath(cr, 0, -r * 0.8, r * 0.75, r * 0.82);
  Body(cr, -r * 1.62, r * 1.64, Mix(kJelly, style::kLapis, 0.4));
  canvas::EllipsePath(cr, 0, -r * 0.7, r * 0.5, r * 0.62);
  canvas::SetColor(cr, kChick);
  cairo_fill(cr);
  for (int s : {-1, 1}) {
    // Little wings that flap as it rocks.
    cairo_save(cr);
    cairo_translate(cr, s * r * 0.7, -r * 0.8);
    cairo_rotate(cr, s * (0.3 + 0.2 * rock * s));
    canvas::EllipsePath(cr, 0, r * 0.25, r * 0.14, r * 0.38);
    Body(cr, -r * 0.13, r * 0.76, Mix(kJelly, style::kLapis, 0.55), 1);
    cairo_restore(cr);
    if (blink > 0.5) {
      cairo_move_to(cr, s * r * 0.22 - r * 0.08, -r * 1.1);
      cairo_line_to(cr, s * r * 0.22 + r * 0.08, -r * 1.1);
      canvas::SetColor(cr, style::kInk);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    } else {
      Eye(cr, s * r * 0.22, -r * 1.1, r * 0.11, 0, 0.2);
    }
  }
  cairo_move_to(cr, -r * 0.12, -r * 0.95);
  cairo_line_to(cr, 0, -r * 0.82);
  cairo_line_to(cr, r * 0.12, -r * 0.95);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The jelly of the ice moons, its bell pulsing and its strands waving over `phase` (0 to 1).
void Jelly(cairo_t* cr, double cx, double cy, double r, double phase) {
  const double pulse = std::sin(2 * kPi * phase);
  const double bellW = r * (0.8 + 0.08 * pulse), bellH = r * (0.55 - 0.06 * pulse);
  for (int i = 0; i < 5; ++i) {
    const double x = cx - r * 0.5 + i * r * 0.25;
    cairo_move_to(cr, x, cy);
    for (int k = 1; k <= 8; ++k) {
      const double t = k / 8.0;
      cairo_line_to(cr, x + std::sin(2 * kPi * (phase + t * 0.7 + i * 0.2)) * r * 0.12 * t,
                    cy + t * r * 0.85);
    }
  }
  canvas::SetColor(cr, Mix(kJelly, style::kWhite, 0.3), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Glow(cr, cx, cy - bellH * 0.4, r, kJelly, 0.35);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, bellW, bellH);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_curve_to(cr, cx + bellW * 0.5, cy + bellH * 0.25, cx - bellW * 0.5, cy + bellH * 0.25,
                 cx - bellW, cy);
  cairo_close_path(cr);
  cairo_push_group(cr);
  Body(cr, cy - bellH, bellH * 1.25, kJelly);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.85);
  for (int s : {-1, 1}) Eye(cr, cx + s * r * 0.2, cy - bellH * 0.4, r * 0.1, 0, 0.3);
}

// Going out: the creature shrinks and fades into a ring of sparkles over t (0 to 1).
void GoingOut(cairo_t* cr, double cx, double cy, double r, double t, Rgb sparkle,
              const Drawing& creature) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1 - 0.6 * t, 1 - 0.6 * t);
  cairo_translate(cr, -cx, -cy);
  cairo_push_group(cr);
  creature(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 1 - t);
  cairo_restore(cr);
  Glow(cr, cx, cy, r * (0.4 + 0.6 * t), style::kWhite, 0.6 * (1 - t));
  for (int i = 0; i < 10; ++i) {
    const double a = 2 * kPi * i / 10 + t, d = r * (0.3 + 0.9 * t);
    Glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.12 * (1.2 - t), sparkle,
         0.9 * (1 - t * t));
  }
}

// A burst: the creature splits into shards that fly out and fade over t.
void Burst(cairo_t* cr, double cx, double cy, double r, double t, Rgb colour) {
  Glow(cr, cx, cy, r * (0.5 + 0.8 * t), style::kWhite, 0.8 * (1 - t));
  for (int i = 0; i < 9; ++i) {
    const double a = 2 * kPi * i / 9 + 0.3, d = r * (0.2 + 1.1 * t);
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
    cairo_rotate(cr, a + 5 * t);
    cairo_move_to(cr, -r * 0.16, 0);
    cairo_line_to(cr, 0, -r * 0.08);
    cairo_line_to(cr, r * 0.16, 0);
    cairo_line_to(cr, 0, r * 0.08);
    cairo_close_path(cr);
    canvas::SetColor(cr, colour, 1 - t);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A ring of sparkles that comes with kind 14's jumps.
void Flash(cairo_t* cr, double cx, double cy, double r, int cel) {
  const double t = (cel + 0.5) / 6;
  Glow(cr, cx, cy, r * (0.3 + 0.5 * t), kSprite, 0.7 * (1 - t));
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12 + t * 1.5, d = r * (0.25 + 0.7 * t);
    Glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.09, i % 2 ? style::kWhite : kSprite,
         1 - t * 0.8);
  }
}

// Kinds 10 and 12 face eight ways in sixteen cels, two a facing; an odd facing's two cels are
// the turn through it, a straight facing's two its stride.
void EightWayPose(int cel, int firstFacing, double& facing, int& step) {
  const int f = (cel / 2 + firstFacing) % 8;
  facing = f;
  step = 0;
  if (f % 2 != 0)
    facing += cel % 2 ? 0.25 : -0.25;
  else
    step = cel % 2;
}

struct Box {
  double w, h;
};

Box KindBox(int32_t kind) {
  return {2 * ZanboltObstacle::GetHalfWidth(kind), 2 * ZanboltObstacle::GetHalfHeight(kind)};
}

void Mite(cairo_t* cr, double facing, int step) {
  Bug(cr, 42.5, 42.5, 24, Heading(facing), step, kMite, 3, false);
}

void Hatchling(cairo_t* cr, double facing, int step, double scale = 1) {
  Bug(cr, 100, 100, 52 * scale, Heading(facing), step, kHatchling, 2, true);
}

// The drone unfolds its legs as it comes out of its block.
void Drone(cairo_t* cr, double facing, int step, double unfold = 1) {
  cairo_save(cr);
  cairo_translate(cr, 100, 100);
  cairo_scale(cr, 0.4 + 0.6 * unfold, 0.4 + 0.6 * unfold);
  cairo_translate(cr, -100, -100);
  Bug(cr, 100, 100, 44, Heading(facing), step, kDrone, 4, false);
  Glow(cr, 100, 100, 14, style::kSaffron, 0.8);
  cairo_restore(cr);
}

// The pictures of one creature picture number: its size is its kind's.
void Add(std::vector<screenart::ScreenPicture>& pictures, int32_t number, int32_t kind,
         std::function<void(cairo_t*, int cel, Box box)> draw) {
  const Box box = KindBox(kind);
  pictures.push_back({number, int(std::lround(box.w)), int(std::lround(box.h)),
                      GetZanboltCreaturePictureCels(number),
                      [draw, box](cairo_t* cr, int cel) { draw(cr, cel, box); }});
}

double T(int cel, int32_t number) {
  return (cel + 1.0) / (GetZanboltCreaturePictureCels(number) + 1);
}

}  // namespace

std::vector<screenart::ScreenPicture> CreaturePictures() {
  std::vector<screenart::ScreenPicture> p;
  // Kind 9 turns through one cel at each diagonal and strides in two at each straight facing.
  static constexpr int kMiteFacing[12] = {7, 0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6};
  Add(p, 3601701, 9,
      [](cairo_t* cr, int cel, Box) { Mite(cr, kMiteFacing[cel], cel % 3 == 2 ? 1 : 0); });
  Add(p, 3601702, 9,
      [](cairo_t* cr, int cel, Box) { Burst(cr, 42.5, 42.5, 36, T(cel, 3601702), kMite); });
  Add(p, 3601711, 10, [](cairo_t* cr, int cel, Box) {
    double facing;
    int step;
    EightWayPose(cel, 6, facing, step);
    Hatchling(cr, facing, step);
  });
  Add(p, 3601712, 10, [](cairo_t* cr, int cel, Box) {
    GoingOut(cr, 100, 100, 70, T(cel, 3601712), style::kSaffron,
             [](cairo_t* c) { Hatchling(c, 6, 0); });
  });
  // Kind 11 rolls right in one picture and left in the other (its mirror).
  for (const int32_t number : {3601751, 3601752})
    Add(p, number, 11, [number](cairo_t* cr, int cel, Box box) {
      if (number == 3601752) {
        cairo_translate(cr, box.w, 0);
        cairo_scale(cr, -1, 1);
      }
      Bot(cr, box.w, box.h, cel < 3 ? cel : 3, cel < 3 ? 0 : (cel - 3) / 10.0);
    });
  Add(p, 3601753, 11, [](cairo_t* cr, int cel, Box box) {
    GoingOut(cr, box.w / 2, box.h / 2, 18, T(cel, 3601753), style::kTealLight,
             [box](cairo_t* c) { Bot(c, box.w, box.h, 0, 0); });
  });
  Add(p, 3601761, 12, [](cairo_t* cr, int cel, Box) {
    double facing;
    int step;
    EightWayPose(cel, 0, facing, step);
    Drone(cr, facing, step);
  });
  Add(p, 3601762, 12, [](cairo_t* cr, int cel, Box) { Drone(cr, 0, cel % 2, cel / 3.0); });
  Add(p, 3601763, 12, [](cairo_t* cr, int cel, Box) {
    Burst(cr, 100, 100, 60, T(cel, 3601763), kDrone);
    GoingOut(cr, 100, 100, 60, T(cel, 3601763), style::kSaffron,
             [](cairo_t* c) { Drone(c, 0, 0); });
  });
  // Kind 13 walks left in cels 0-6 and right in 9-15; 7, 8 and 16 turn from its back.
  Add(p, 3601801, 13, [](cairo_t* cr, int cel, Box box) {
    double lift = 0, crouch = 0;
    if (cel <= 6 || (cel >= 9 && cel <= 15)) {
      HopPose(cel <= 6 ? cel : cel - 9, lift, crouch);
      Frog(cr, box.w, box.h, cel <= 6 ? -1 : 1, lift * 0.35, crouch * 0.6);
    } else {
      // Three quarters from the back: the back view pressed towards the side it turns to.
      const double toward = cel == 16 ? -1 : 1;
      cairo_translate(cr, box.w / 2, 0);
      cairo_scale(cr, cel == 8 ? 0.55 : 0.8, 1);
      cairo_translate(cr, -box.w / 2 + toward * (cel == 8 ? 30 : 15), 0);
      Frog(cr, box.w, box.h, 2, 0, 0);
    }
  });
  Add(p, 3601802, 13,
      [](cairo_t* cr, int cel, Box box) { Frog(cr, box.w, box.h, -1, 0, 0.7 - 0.35 * cel); });
  for (const int32_t number : {3601803, 3601804})
    Add(p, number, 13, [number](cairo_t* cr, int cel, Box box) {
      double lift, crouch;
      HopPose(cel, lift, crouch);
      Frog(cr, box.w, box.h, number == 3601803 ? 2 : 0, lift * 0.5, crouch, 0, 0.8);
    });
  Add(p, 3601805, 13, [](cairo_t* cr, int cel, Box box) {
    static constexpr double kTurn[4] = {0.3, 0.7, 1, 0.4};
    Frog(cr, box.w, box.h, -1, 0, 0, kTurn[cel]);
  });
  Add(p, 3601806, 13, [](cairo_t* cr, int cel, Box box) {
    GoingOut(cr, box.w / 2, box.h / 2 + 10, 55, T(cel, 3601806), style::kWhite,
             [box](cairo_t* c) { Frog(c, box.w, box.h, -1, 0, 0); });
  });
  // Kind 14 stands in cel 0 and twirls once round in 1-6, leaving and arriving alike.
  Add(p, 3601811, 14, [](cairo_t* cr, int cel, Box) {
    Sprite(cr, 100, 100, 46, cel / 6.0, cel == 0 ? 0 : 0.5 + 0.5 * std::sin(kPi * cel / 6.0));
  });
  Add(p, 3601812, 14, [](cairo_t* cr, int cel, Box) {
    const double t = T(cel, 3601812);
    if (t < 0.35) Sprite(cr, 100, 100, 46, 0, 1, 1 + t);
    Burst(cr, 100, 100, 80, t, kSprite);
  });
  Add(p, 3601813, 14, [](cairo_t* cr, int cel, Box) {
    GoingOut(cr, 100, 100, 70, T(cel, 3601813), kSprite,
             [](cairo_t* c) { Sprite(c, 100, 100, 46, 0, 0.3); });
  });
  Add(p, ZANBOLT_PICTURE_JUMPER_FLASH, 14,
      [](cairo_t* cr, int cel, Box) { Flash(cr, 100, 100, 95, cel); });
  // Kind 15 rocks in six cels, then goes out in eight; kind 16 pulses in twelve, out in six.
  Add(p, 3601851, 15, [](cairo_t* cr, int cel, Box) {
    const auto chick = [cel](cairo_t* c) {
      Chick(c, 50.5, 50.5, 32, cel < 6 ? std::sin(2 * kPi * cel / 6) : 0, cel == 4 ? 1 : 0);
    };
    if (cel < 6)
      chick(cr);
    else
      GoingOut(cr, 50.5, 50.5, 40, (cel - 5) / 9.0, kChick, chick);
  });
  Add(p, 3601861, 16, [](cairo_t* cr, int cel, Box) {
    const auto jelly = [cel](cairo_t* c) { Jelly(c, 50.5, 44, 38, cel < 12 ? cel / 12.0 : 0); };
    if (cel < 12)
      jelly(cr);
    else
      GoingOut(cr, 50.5, 50.5, 40, (cel - 11) / 7.0, kJelly, jelly);
  });
  return p;
}

bool HatchesCreature(int32_t picture) {
  return picture == ZANBOLT_PICTURE_GREAT_EGG || picture == ZANBOLT_PICTURE_SEED_POD ||
         picture == ZANBOLT_PICTURE_GREAT_SEED_POD;
}

void DrawHatchCel(cairo_t* cr, int32_t picture, int cel, int blockCels, int width, int height,
                  const std::function<void(cairo_t*)>& drawBlock) {
  const int cels = GetZanboltCreaturePictureCels(picture) - blockCels;
  const double t = (cel - blockCels + 1.0) / cels, cx = width / 2.0, cy = height / 2.0;
  // The block's halves fall apart and fade while the creature rises between them.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_rectangle(cr, side < 0 ? 0 : cx, 0, cx, height);
    cairo_clip(cr);
    cairo_translate(cr, cx + side * 30 * t, cy + 20 * t * t);
    cairo_rotate(cr, side * 0.6 * t);
    cairo_translate(cr, -cx, -cy);
    cairo_push_group(cr);
    drawBlock(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - t);
    cairo_restore(cr);
  }
  cairo_push_group(cr);
  if (picture == ZANBOLT_PICTURE_GREAT_EGG) {
    Hatchling(cr, 6, 0, 0.6 + 0.4 * t);
  } else if (picture == ZANBOLT_PICTURE_SEED_POD) {
    Frog(cr, width, height, -1, 0, 1 - 0.3 * t, 0, 0.4 + 0.6 * t);
  } else {
    Sprite(cr, cx, cy, 46, 0, 1, 0.3 + 0.4 * t);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::min(1.0, 0.3 + t));
}

}  // namespace creatureart
