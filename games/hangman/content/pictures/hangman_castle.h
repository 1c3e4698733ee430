// Hangman's knight and dragon, Beach's and Winter's miss marks, and Showdown's stage pieces.
#pragma once

#include "games/hangman/content/pictures/hangman_scenes.h"

namespace hangart {

// ---- The knight, standing at (x, ground); crouch 0 to 1 hides him behind his shield, visor
// closes the helmet, flag and flower are what he holds up.
struct KnightPose {
  // Defaults stand him upright with the soles near y 430. ground fixes the feet, bob raises the
  // shoulders and all that hangs from them, and plume sways the feather.
  double x = 270, ground = 430, bob = 0, crouch = 0, plume = 0;
  // shiver is a constant shift of 2 to the right, so a tremble appears when the caller flips it
  // between drawings. flag and flower are independent, and either one raises the arm.
  bool visorDown = false, flag = false, flower = false, shiver = false;
  // Opacity of the finished figure, applied once at the end rather than to each shape.
  double alpha = 1;
};

// Paints from back to front: legs, body, helmet, plume, shield, then the arm with its load. Later
// shapes hide the joins of earlier ones, so the order of the blocks matters.
inline void Knight(cairo_t* cr, const KnightPose& p) {
  // All shapes go into an off-screen group first. Without it a half-faded knight would show his
  // legs and body through the tabard and shield, as each overlap would blend separately. The pop
  // at the end must stay paired with this push.
  cairo_push_group(cr);
  const double x = p.x + (p.shiver ? 2 : 0), base = p.ground;
  const double lift = p.bob - p.crouch * 26;
  // Crouching lowers the shoulders more than the hips, which folds the body. With ground 430 and
  // no bob, the shoulder is at 334 and the hip at 386; at crouch 1 they are at 390 and 404, so the
  // gap shrinks from 52 to 14. bob touches the shoulder alone, leaving hips and feet planted.
  const double hip = base - 44 + p.crouch * 18, shoulder = base - 96 + p.crouch * 30 - lift;
  // Legs and feet.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x + side * 12, hip);
    cairo_line_to(cr, x + side * (14 + p.crouch * 10), base - 8);
    // The leg is stroked twice along the same line, 14 wide in the dark colour and then 10 wide in
    // the light one, which leaves a rim of 2 on each side. The arm below uses the same trick, so
    // both tracings must keep equal coordinates.
    Stroke(cr, kSteelDark, 14);
    cairo_move_to(cr, x + side * 12, hip);
    cairo_line_to(cr, x + side * (14 + p.crouch * 10), base - 8);
    Stroke(cr, kSteel, 10);
    canvas::EllipsePath(cr, x + side * (18 + p.crouch * 10), base - 5, 12, 6);
    FillLine(cr, kSteelDark, style::kInk, 1.2);
  }
  // Body in a tabard.
  canvas::RoundedRect(cr, x - 26, shoulder, 52, hip - shoulder + 8, 14);
  FillLine(cr, kSteel, kSteelDark, 2);
  cairo_move_to(cr, x - 18, shoulder + 8);
  cairo_line_to(cr, x + 18, shoulder + 8);
  cairo_line_to(cr, x + 14, hip + 4);
  cairo_line_to(cr, x - 14, hip + 4);
  cairo_close_path(cr);
  FillLine(cr, kBanner, kBannerDark, 1.5);
  cairo_move_to(cr, x, shoulder + 12);
  cairo_line_to(cr, x, hip);
  cairo_move_to(cr, x - 10, shoulder + 24);
  cairo_line_to(cr, x + 10, shoulder + 24);
  Stroke(cr, kGold, 3);
  // The head: a round helmet with a plume.
  const double hy = shoulder - 22;
  Circle(cr, x, hy, 24);
  Gradient(cr, hy - 24, hy + 24, style::kWhite, kSteel);
  // Preserving the path lets the next stroke outline the same circle; a plain cairo_fill would
  // clear it.
  cairo_fill_preserve(cr);
  Stroke(cr, kSteelDark, 2);
  if (p.visorDown) {
    canvas::RoundedRect(cr, x - 18, hy - 8, 36, 20, 6);
    FillLine(cr, kSteel, kSteelDark, 1.5);
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, x - 12, hy - 2 + k * 6);
      cairo_line_to(cr, x + 12, hy - 2 + k * 6);
    }
    Stroke(cr, kSteelDark, 1.5);
  } else {
    canvas::RoundedRect(cr, x - 16, hy - 8, 32, 18, 7);
    Fill(cr, kSkin);
    Circle(cr, x - 7, hy - 1, 2.6);
    Circle(cr, x + 7, hy - 1, 2.6);
    Fill(cr, style::kInk);
    // Cairo's angles run clockwise on screen because y grows downward, so going from 0.3 to just
    // under pi follows the lower half of the circle and gives a smile.
    cairo_arc(cr, x, hy + 3, 6, 0.3, M_PI - 0.3);
    Stroke(cr, style::kInk, 1.8);
    Circle(cr, x - 11, hy + 5, 3);
    Circle(cr, x + 11, hy + 5, 3);
    Fill(cr, kCheek, 0.6);
  }
  cairo_move_to(cr, x, hy - 22);
  // plume moves the points by 6, 8 and 10 in turn, so the sway grows toward the tip, while the
  // root at hy - 22 stays tucked into the helmet, whose radius is 24.
  cairo_curve_to(cr, x + 10 + p.plume * 6, hy - 52, x + 34 + p.plume * 8, hy - 44,
                 x + 40 + p.plume * 10, hy - 30);
  cairo_curve_to(cr, x + 26, hy - 36, x + 14, hy - 30, x + 4, hy - 20);
  cairo_close_path(cr);
  FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1.5);
  // The shield in front, the arm with the flag or the flower.
  const double sx = x + 22, sy = shoulder + 18;
  cairo_move_to(cr, sx - 20, sy - 4);
  cairo_line_to(cr, sx + 20, sy - 4);
  cairo_curve_to(cr, sx + 20, sy + 30, sx + 6, sy + 42, sx, sy + 48);
  cairo_curve_to(cr, sx - 6, sy + 42, sx - 20, sy + 30, sx - 20, sy - 4);
  cairo_close_path(cr);
  FillLine(cr, style::kTeal, kGoldDark, 2.5);
  cairo_move_to(cr, sx, sy + 2);
  cairo_line_to(cr, sx, sy + 38);
  cairo_move_to(cr, sx - 12, sy + 14);
  cairo_line_to(cr, sx + 12, sy + 14);
  Stroke(cr, kGold, 4);
  // The condition groups as (flag or flower). With the shoulder at 334 the hand goes up to 310
  // when he holds something and otherwise rests at 374. Flag and flower are both placed from this
  // hand point.
  const double hx = x - 34, handY = p.flag || p.flower ? shoulder - 24 : shoulder + 40;
  cairo_move_to(cr, x - 22, shoulder + 10);
  cairo_line_to(cr, hx, handY);
  Stroke(cr, kSteelDark, 12);
  cairo_move_to(cr, x - 22, shoulder + 10);
  cairo_line_to(cr, hx, handY);
  Stroke(cr, kSteel, 8);
  if (p.flag) {
    cairo_move_to(cr, hx, handY + 20);
    cairo_line_to(cr, hx, handY - 60);
    Stroke(cr, kPlankDark, 3);
    cairo_move_to(cr, hx, handY - 60);
    cairo_curve_to(cr, hx - 20, handY - 66, hx - 30, handY - 50, hx - 46, handY - 56);
    cairo_line_to(cr, hx - 44, handY - 32);
    cairo_curve_to(cr, hx - 30, handY - 26, hx - 20, handY - 42, hx, handY - 36);
    cairo_close_path(cr);
    FillLine(cr, style::kSaffron, kGoldDark, 1.5);
  }
  if (p.flower) {
    cairo_move_to(cr, hx, handY + 6);
    cairo_line_to(cr, hx + 4, handY - 26);
    Stroke(cr, kPine, 2.5);
    for (int k = 0; k < 5; ++k) {
      // Five petals, 72 degrees apart on a circle of radius 7. The saffron centre is painted
      // afterwards so that it covers where they meet.
      const double a = k * 2 * M_PI / 5;
      Circle(cr, hx + 4 + 7 * std::cos(a), handY - 30 + 7 * std::sin(a), 5);
    }
    Fill(cr, style::kCoral);
    Circle(cr, hx + 4, handY - 30, 4);
    Fill(cr, style::kSaffron);
  }
  // Ends the group and makes it the source, so the whole figure is then laid down with a single
  // alpha.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, p.alpha);
}

// ---- The dragon, sitting at the right of the hall; wing 0 to 1 flaps, puff is the smoke ring
// it blows (0 none), calm when it has settled for good.
struct DragonPose {
  // Here bob lifts the entire dragon, feet included, because its heights are all measured from the
  // lowered or raised ground value. wing and tail move just their own outer points.
  double wing = 0, tail = 0, puff = 0, bob = 0;
  bool calm = false, heart = false;
};

// The dragon faces left from a fixed x of 560. Tail and wing come first so that the body covers
// their roots, and the head follows the body so that it lies in front.
inline void Dragon(cairo_t* cr, const DragonPose& p) {
  const double x = 560, ground = 430 - p.bob;
  // Tail.
  cairo_move_to(cr, x + 40, ground - 20);
  cairo_curve_to(cr, x + 90, ground - 10, x + 100, ground - 60 - p.tail * 20, x + 80,
                 ground - 90 - p.tail * 20);
  Stroke(cr, kDragonDark, 18);
  cairo_move_to(cr, x + 40, ground - 20);
  cairo_curve_to(cr, x + 90, ground - 10, x + 100, ground - 60 - p.tail * 20, x + 80,
                 ground - 90 - p.tail * 20);
  Stroke(cr, kDragon, 13);
  // The tip repeats the tail's offset of p.tail * 20. That term stands in both strokes and in
  // these three points, and must change in all of them or the tip comes loose.
  cairo_move_to(cr, x + 80, ground - 90 - p.tail * 20);
  cairo_line_to(cr, x + 96, ground - 104 - p.tail * 20);
  cairo_line_to(cr, x + 70, ground - 102 - p.tail * 20);
  cairo_close_path(cr);
  FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1.2);
  // Wing behind.
  const double wy = ground - 150 - p.wing * 30;
  cairo_move_to(cr, x + 10, ground - 110);
  cairo_curve_to(cr, x + 40, wy, x + 90, wy - 10, x + 110, wy + 10);
  cairo_curve_to(cr, x + 90, wy + 20, x + 80, wy + 40, x + 60, ground - 96);
  cairo_close_path(cr);
  FillLine(cr, Mix(kDragon, kDragonBelly, 0.3), kDragonDark, 2);
  // Body and belly.
  canvas::EllipsePath(cr, x, ground - 64, 56, 62);
  Gradient(cr, ground - 126, ground, kDragon, kDragonDark);
  cairo_fill_preserve(cr);
  Stroke(cr, kDragonDark, 2.5);
  canvas::EllipsePath(cr, x - 14, ground - 56, 30, 44);
  FillLine(cr, kDragonBelly, Mix(kDragonBelly, kDragonDark, 0.4), 1.5);
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, x - 36, ground - 86 + k * 16);
    cairo_curve_to(cr, x - 24, ground - 82 + k * 16, x - 4, ground - 82 + k * 16, x + 8,
                   ground - 86 + k * 16);
  }
  Stroke(cr, Mix(kDragonBelly, kDragonDark, 0.4), 1.2);
  // Feet.
  for (double fx : {x - 36.0, x + 24.0}) {
    canvas::EllipsePath(cr, fx, ground - 6, 20, 9);
    FillLine(cr, kDragon, kDragonDark, 2);
  }
  // Head with a snout, horns and big friendly eyes.
  const double hx = x - 40, hy = ground - 150;
  canvas::EllipsePath(cr, hx, hy, 40, 32);
  FillLine(cr, kDragon, kDragonDark, 2.5);
  canvas::EllipsePath(cr, hx - 34, hy + 10, 22, 16);
  FillLine(cr, kDragon, kDragonDark, 2.5);
  Circle(cr, hx - 46, hy + 6, 3);
  Circle(cr, hx - 36, hy + 4, 3);
  Fill(cr, kDragonDark);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, hx + side * 14 + 6, hy - 26);
    cairo_line_to(cr, hx + side * 20 + 10, hy - 50);
    cairo_line_to(cr, hx + side * 24 + 12, hy - 24);
    cairo_close_path(cr);
    FillLine(cr, kDragonBelly, Mix(kDragonBelly, kDragonDark, 0.5), 1.5);
  }
  for (double ex : {hx - 8.0, hx + 14.0}) {
    Circle(cr, ex, hy - 8, 9);
    FillLine(cr, style::kWhite, kDragonDark, 1.5);
    if (p.calm) {
      // cairo_arc adds full turns to the end angle until it passes the start, so -0.3 becomes
      // almost 2 pi and the arc runs over the top. That gives a closed, upward-curved eyelid.
      cairo_arc(cr, ex, hy - 6, 5, M_PI + 0.3, -0.3);
      Stroke(cr, style::kInk, 2);
    } else {
      Circle(cr, ex - 2, hy - 7, 4);
      Fill(cr, style::kInk);
      Circle(cr, ex - 3.5, hy - 9, 1.4);
      Fill(cr, style::kWhite);
    }
  }
  cairo_arc(cr, hx - 30, hy + 14, 10, 0.2, M_PI - 0.6);
  Stroke(cr, kDragonDark, 2);
  // A smoke ring, light and round.
  if (p.puff > 0) {
    // As puff grows the ring drifts left and up, widens and thins out. At 0.5 it has moved 60 left
    // and 15 up, its radius is 15 and its opacity 0.49; at 1 the radius is 22 and the opacity
    // 0.28.
    const double px = hx - 70 - p.puff * 120, py = hy + 6 - p.puff * 30;
    cairo_arc(cr, px, py, 8 + p.puff * 14, 0, 2 * M_PI);
    Stroke(cr, kGrey, 5, 0.7 * (1 - p.puff * 0.6));
  }
  if (p.heart) {
    const double px = hx - 20, py = hy - 70;
    cairo_move_to(cr, px, py + 12);
    cairo_curve_to(cr, px - 20, py - 2, px - 10, py - 18, px, py - 6);
    cairo_curve_to(cr, px + 10, py - 18, px + 20, py - 2, px, py + 12);
    Fill(cr, style::kCoral);
  }
}

// ---- Showdown's pieces

// The slots of the board: 15 by 4, where the cells stand.
inline void BoardSlots(cairo_t* cr, double alpha) {
  for (int row = 0; row < 4; ++row)
    for (int j = 0; j < 15; ++j) {
      // The step is 24 by 37 for slots of 21 by 33, so gaps remain between them. The half-unit
      // offset centres the 1-wide outline on pixels and keeps it sharp. The last slot ends at
      // 579.5 by 373.5, inside the panel that ShowdownRoom paints from 150 to 650 and 196 to 384.
      canvas::RoundedRect(cr, 222 + 24 * j + 0.5, 229 + 37 * row + 0.5, 21, 33, 4);
      Gradient(cr, 229 + 37 * row, 263 + 37 * row, Mix(kStageTop, kStagePurple, 0.45), kStageTop,
               alpha);
      cairo_fill_preserve(cr);
      Stroke(cr, kStagePurple, 1, alpha);
    }
}

// Draws in a local box of 22 by 34 at the origin, so the caller has to position the context first.
inline void ShowdownCover(cairo_t* cr, double open) {
  // Closed: a purple tile with a gold star; opening turns it edge-on, then it is a frame.
  const double w = 22 * std::fabs(std::cos(open * M_PI / 2)), h = 34;
  if (open >= 1) {
    canvas::RoundedRect(cr, 0.5, 0.5, 21, 33, 4);
    Stroke(cr, kGold, 1.4, 0.9);
    return;
  }
  // The tile shrinks around its centre at x 11. The minimum width of 1 keeps a sliver visible just
  // before the frame takes over.
  canvas::RoundedRect(cr, 11 - w / 2, 0.5, std::max(w, 1.0), h - 1, 4);
  Gradient(cr, 0, h, kStageMagenta, kStagePurple);
  cairo_fill_preserve(cr);
  Stroke(cr, kGold, 1.2);
  // The star shrinks with the tile and is dropped at a width of 8 or less, from an open of about
  // 0.76.
  if (w > 8) Sparkle(cr, 11, 17, 6 * w / 22, kGold, 0.95);
}

// ---- Miss marks and Showdown's bonus markers

// Beach's miss mark `index` (0 to 12): a seashell in the row that fills, of three kinds in turn.
inline void BeachMissMark(PictureMaker& maker, int index) {
  // Marks stand 34 apart, so index 0 starts at x 179 and index 12 at x 587.
  const int x = 179 + 34 * index, y = 296;
  // Four cels: the first holds just the empty ring, the others grow the shell to a third, two
  // thirds and full size. The lambda captures cel and the position by reference, so it is valid
  // only while this loop turn runs.
  for (int cel = 0; cel < 4; ++cel)
    hangart::AddPlacedCel(maker, 81, 4, [&](cairo_t* cr) {
      const double grow = cel / 3.0, cx = x + 15, cy = y + 12;
      canvas::EllipsePath(cr, cx, cy, 13, 11);
      hangart::Stroke(cr, hangart::kSandShade, 1.5, 0.8);
      if (cel == 0) return;
      // Kind 0 is a starfish, 1 a saffron shell and 2 a white shell; index 4, for instance, gives
      // kind 1.
      const int kind = index % 3;
      if (kind == 0) {
        for (int k = 0; k < 5; ++k) {
          const double a = -M_PI / 2 + k * 2 * M_PI / 5;
          cairo_move_to(cr, cx, cy);
          cairo_line_to(cr, cx + 10 * grow * std::cos(a), cy + 10 * grow * std::sin(a));
        }
        hangart::Stroke(cr, style::kCoral, 5 * grow);
      } else {
        cairo_move_to(cr, cx - 11 * grow, cy + 6 * grow);
        cairo_curve_to(cr, cx - 10 * grow, cy - 10 * grow, cx + 10 * grow, cy - 10 * grow,
                       cx + 11 * grow, cy + 6 * grow);
        cairo_close_path(cr);
        hangart::FillLine(cr, kind == 1 ? style::kSaffron : style::kWhite, hangart::kDriftwoodDark,
                          1.2);
        for (int k = -2; k <= 2; ++k) {
          cairo_move_to(cr, cx, cy + 6 * grow);
          cairo_line_to(cr, cx + k * 4 * grow, cy - 6 * grow);
        }
        hangart::Stroke(cr, hangart::kDriftwoodDark, 0.8);
      }
    });
}

// Winter's miss mark `index` (0 to 12): a frost flake in the row along the eave.
inline void WinterMissMark(PictureMaker& maker, int index) {
  const double x = 262 + 40 * index, y = 78;
  for (int cel = 0; cel < 4; ++cel)
    hangart::AddPlacedCel(maker, 80, 60, [&](cairo_t* cr) {
      hangart::Circle(cr, x, y, 12);
      hangart::Stroke(cr, style::kWhite, 1.5, 0.7);
      if (cel == 0) return;
      // The radius is about 6.3, 8.7 and then 11 over the three drawn cels, staying within the
      // ring's 12.
      const double r = 4 + 7 * cel / 3.0;
      // Three full diameters set 60 degrees apart make the six arms, so half a turn of angles is
      // enough.
      for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
      }
      hangart::Stroke(cr, hangart::kIceDeep, 3);
      hangart::Circle(cr, x, y, 2.5);
      hangart::Fill(cr, style::kWhite);
    });
}

// A Showdown bonus marker over its letter button: a disc of `colour` that grows, `mark` on it.
inline void ShowdownBonusMarker(PictureMaker& maker, style::Rgb colour, const char* mark) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(
        150, 30,
        [&](cairo_t* cr) {
          // The disc's radius goes 2, 4, 6, 8. Unlike the miss marks, the first cel already shows
          // some of it.
          const double grow = (cel + 1) / 4.0, cx = 38 + hangart::kShowdownKeyShift + 11, cy = 22;
          hangart::Circle(cr, cx, cy, 8 * grow);
          hangart::FillLine(cr, colour, style::kInk, 1.2);
          // The text has a fixed size, so it waits for the full disc instead of spilling over the
          // smaller ones.
          if (cel == 3)
            hangart::CentredText(cr, mark, cx, cy, style::kTextBoldFont, 11, style::kWhite);
        },
        CelOptions{true, true});
}

}  // namespace hangart
