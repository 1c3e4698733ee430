/*
 * Draws the maze game's figures, monsters, items, darkness, exit markers and small effects as
 * cairo vector shapes. FigurePictures builds the list: each entry holds a picture number, a size,
 * a cel count and a lambda that paints one cel, so painting happens when a lambda is called and
 * not while the list is built. The lambdas lead to Child, Monster, ItemSymbol, Darkness or
 * ExitMarker, or paint a small effect themselves. The helpers keep no state between calls. Within
 * a picture the cairo context carries path, colour, transform and operator from one step to the
 * next, and later shapes cover earlier ones, so the order of drawing matters.
 */
#include <cmath>

#include "games/maze/model/gorlanstate.h"
#include "tools/maze/mazeart.h"

namespace mazeart {

namespace {

using style::Rgb;

constexpr double kTau = 6.283185307179586;
constexpr Rgb kOutline{0x2B, 0x2A, 0x33};
constexpr Rgb kSkin{0xF1, 0xC2, 0x9A};
// Vessik's two piece colours and Gorlan's five: red, blue, orange, purple, yellow.
constexpr Rgb kVessikColours[2] = {{0xE2, 0x3D, 0x3A}, {0x3D, 0x6F, 0xE4}};
constexpr Rgb kGorlanColours[kGorlanPieceColours] = {{0xE2, 0x3D, 0x3A},
                                                     {0x3D, 0x6F, 0xE4},
                                                     {0xF0, 0x8A, 0x24},
                                                     {0x9B, 0x5B, 0xD8},
                                                     {0xF4, 0xD0, 0x3F}};

// Fills an ellipse and edges it with the shared outline colour. The radii are half sizes, so rx 15
// gives a shape 30 wide.
void Oval(cairo_t* cr, double x, double y, double rx, double ry, Rgb fill, double line = 1.2) {
  canvas::EllipsePath(cr, x, y, rx, ry);
  canvas::FillAndLine(cr, fill, kOutline, line);
}

// Friendly eyes looking the way the figure faces (dx, dy); dazed eyes are little spirals.
void Eyes(cairo_t* cr, double x, double y, double gap, double r, double dx, double dy, bool dazed,
          int count = 2) {
  // With two eyes, gap is the distance of each from x, the left one first. With count 1 the eye
  // sits on x itself and gap has no effect.
  for (int i = 0; i < count; ++i) {
    const double ex = count == 1 ? x : x + (i == 0 ? -gap : gap);
    Disc(cr, ex, y, r, style::kWhite, 0.9);
    if (dazed) {
      canvas::SetColor(cr, kOutline);
      cairo_set_line_width(cr, 0.9);
      // The spiral makes two and a half turns while its radius grows evenly from 0 to 0.8 r, which
      // keeps it inside the white. Its first cairo_line_to acts as a move because no path is open
      // at that point.
      for (double a = 0; a < 2.5 * kTau; a += 0.3) {
        const double rr = r * 0.8 * a / (2.5 * kTau);
        cairo_line_to(cr, ex + rr * std::cos(a), y + rr * std::sin(a));
      }
      cairo_stroke(cr);
    } else {
      canvas::SetColor(cr, kOutline);
      // The pupil shifts by 0.35 r and has radius 0.5 r, so its far edge reaches 0.85 r and stays
      // within the white. A direction of (0, 0) leaves it centred, which the item and darkness
      // pictures use.
      cairo_arc(cr, ex + dx * r * 0.35, y + dy * r * 0.35, r * 0.5, 0, kTau);
      cairo_fill(cr);
      canvas::SetColor(cr, style::kWhite);
      // The glint follows the pupil but sits up and to the left of its centre, whichever way the
      // eye looks.
      cairo_arc(cr, ex + dx * r * 0.35 - r * 0.2, y + dy * r * 0.35 - r * 0.2, r * 0.18, 0, kTau);
      cairo_fill(cr);
    }
  }
}

void Smile(cairo_t* cr, double x, double y, double w) {
  canvas::SetColor(cr, kOutline);
  cairo_set_line_width(cr, 1.2);
  // With y growing downwards, the angles from 0.12 to 0.38 of a turn cover the bottom of the
  // circle, which curves like a smile. For w = 4 the centre is 1.6 above y and the radius 2.4, so
  // the mouth's corners lie about at y and its lowest point 0.8 below it.
  cairo_arc(cr, x, y - w * 0.4, w * 0.6, kTau * 0.12, kTau * 0.38);
  cairo_stroke(cr);
}

// facing 0 up, 1 left, 2 down, 3 right
void FacingVector(int facing, double& dx, double& dy) {
  // The facing is used directly as an index, so it must be 0 to 3. Up is -1 because cairo's y axis
  // points down.
  static const double kDx[4] = {0, -1, 0, 1}, kDy[4] = {-1, 0, 1, 0};
  dx = kDx[facing];
  dy = kDy[facing];
}

}  // namespace

// The remainder wraps larger values round: colour 2 gives red again. It must not be negative,
// since the remainder would then be negative too.
style::Rgb VessikPieceColour(int colour) {
  return kVessikColours[colour % 2];
}

// Wraps like the function above, but over the five colours: set 5 gives the same red as set 0.
style::Rgb GorlanPieceColour(int set) {
  return kGorlanColours[set % kGorlanPieceColours];
}

// A child figure: body in the player's colour, a friendly face, hair by gender; the walking cels
// swing the feet, flight lifts the figure with a cape, a knock-out shows stars.
void Child(cairo_t* cr, double cx, double feetY, double scale, Rgb colour, bool girl, int facing,
           int cel, bool haunted) {
  double dx, dy;
  FacingVector(facing, dx, dy);
  // In the haunted theme cel 3 also shows the knock-out face and stars, although it is still one
  // of the walking cels for the foot swing below.
  const bool ko = cel == 8 || (haunted && cel == 3);
  const bool flying = cel >= 5 && cel <= 7;
  // Flight starts low: cel 5 lifts by 4 and cels 6 and 7 by 8, in figure units times scale.
  const double lift = flying ? (cel == 5 ? 4 : 8) * scale : 0;
  const double swing = (cel >= 1 && cel <= 4) ? ((cel % 2) ? 3 : -3) * scale : 0;
  cairo_save(cr);
  // Moving before scaling keeps cx, feetY and lift in the caller's units. From here on the origin
  // is the point between the feet, and the body parts have negative y values up to about -40 for
  // the top of the hair.
  cairo_translate(cr, cx, feetY - lift);
  cairo_scale(cr, scale, scale);
  canvas::SetColor(cr, style::kBlack, 0.25);
  // The origin has risen with the figure, so the shadow is pushed back down by the same amount. At
  // cel 6 it is drawn at 8 + 1 = 9, which lands one scaled unit below feetY, just as when
  // standing.
  canvas::EllipsePath(cr, 0, lift / scale + 1, 9, 3);
  cairo_fill(cr);
  if (flying) {
    canvas::SetColor(cr, style::kWhite, 0.9);
    canvas::EllipsePath(cr, -11, -16, 7, 4);
    canvas::EllipsePath(cr, 11, -16, 7, 4);
    cairo_fill(cr);
  }
  // swing already contains scale, so it is divided out before the scaled context applies it again.
  // On odd walking cels the feet stand at -7 and 7, on even ones at -1 and 1, so the stride opens
  // and closes.
  Oval(cr, -4 - swing / scale, -2, 3.2, 2.5, kOutline, 0.6);
  Oval(cr, 4 + swing / scale, -2, 3.2, 2.5, kOutline, 0.6);
  // The body goes on after the feet and before the head, so it hides the tops of the shoes and the
  // head overlaps its upper edge. Gender changes only the corner radius here.
  canvas::RoundedRect(cr, -8, -20, 16, 17, girl ? 7 : 4);
  canvas::FillAndLine(cr, colour, kOutline, 1.2);
  if (girl) {
    cairo_move_to(cr, -10, -4);
    cairo_line_to(cr, 10, -4);
    cairo_line_to(cr, 6, -14);
    cairo_line_to(cr, -6, -14);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, canvas::Mix(colour, style::kWhite, 0.2), kOutline, 1.1);
  }
  const Rgb hair = haunted ? Rgb{0x4A, 0x33, 0x26} : Rgb{0x8A, 0x5A, 0x36};
  Disc(cr, 0, -29, 10, kSkin);
  // Seen from behind, a disc of hair covers nearly the whole head and no face is drawn. A
  // knocked-out figure facing up therefore shows its stars but no spiral eyes.
  if (facing == 0) {
    Disc(cr, 0, -30, 9.5, hair);
  } else {
    canvas::SetColor(cr, hair);
    // Half a turn to a full turn is the upper half of the circle on screen, so the hair forms a
    // cap and leaves the face free.
    cairo_arc(cr, 0, -30, 10, kTau * 0.5, kTau);
    cairo_fill(cr);
    if (girl) {
      Disc(cr, -10, -26, 3.5, hair, 0.8);
      Disc(cr, 10, -26, 3.5, hair, 0.8);
    }
    // The eyes slide 4 units towards the side the figure faces. The smile is drawn only when it
    // looks straight down at the viewer.
    Eyes(cr, dx * 4, -28, 3.6, 2.6, dx, dy, ko);
    if (facing == 2) Smile(cr, 0, -22, 4);
  }
  if (ko) {
    for (int i = 0; i < 3; ++i) {
      canvas::SetColor(cr, style::kSaffron);
      cairo_arc(cr, -9 + 9 * i, -42, 2, 0, kTau);
      cairo_fill(cr);
    }
  }
  // Cels from 9 up get no swing, lift or knock-out, so they are the standing pose of cel 0 plus
  // this mark.
  if (cel >= 9) {
    // Bitten: a pale cheek and a small red mark, nothing more.
    canvas::SetColor(cr, style::kCoral, 0.8);
    cairo_arc(cr, 5, -21, 1.4, 0, kTau);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

namespace {

// Selects the branch in Monster. A new value needs a branch there and an entry in FigurePictures
// before it appears in a picture.
enum class Kind { kMinotaur, kCyclops, kHydra, kCreature, kDoctor, kSpider, kPlant };

// The round's monsters: soft, round and cartoonish, each told apart by its shape and colour.
void Monster(cairo_t* cr, Kind kind, double cx, double feetY, int facing, int cel, bool dazed) {
  double dx, dy;
  FacingVector(facing, dx, dy);
  // The body sways up and down by 1.5 units over six cels, so 24 cels hold four full sways and the
  // loop closes without a jump.
  const double bob = std::sin(cel * kTau / 6) * 1.5;
  cairo_save(cr);
  cairo_translate(cr, cx, feetY + bob);
  canvas::SetColor(cr, style::kBlack, 0.22);
  // Taking bob off again cancels the shift above, so the shadow stays at feetY + 1 while the body
  // moves over it.
  canvas::EllipsePath(cr, 0, -bob + 1, 16, 4);
  cairo_fill(cr);
  switch (kind) {
    case Kind::kMinotaur: {
      const Rgb fur{0x9A, 0x62, 0x3C};
      Oval(cr, 0, -16, 15, 16, fur);
      Oval(cr, 0, -36, 13, 11, fur);
      // The factor s mirrors each horn: one curve runs out to the tip at (16, -58) and the second
      // comes back to the head on the inner side.
      for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 9, -43);
        cairo_curve_to(cr, s * 18, -46, s * 20, -54, s * 16, -58);
        cairo_curve_to(cr, s * 15, -51, s * 12, -48, s * 6, -46);
        canvas::FillAndLine(cr, style::kIvory, kOutline, 1);
      }
      // Facing up shows the monster's back, so snout, eyes and ring are left out. The other
      // facings slide all three sideways by dx * 3 together.
      if (facing != 0) {
        Oval(cr, dx * 3, -31, 7, 5, {0xE0, 0xA8, 0x8C});
        Eyes(cr, dx * 3, -39, 4.5, 3, dx, dy, dazed);
        canvas::SetColor(cr, style::kSaffron);
        cairo_set_line_width(cr, 1.4);
        cairo_arc(cr, dx * 3, -27, 2.5, 0, kTau);
        cairo_stroke(cr);
      }
      break;
    }
    case Kind::kCyclops: {
      const Rgb skin{0x7C, 0xC4, 0x6A};
      Oval(cr, 0, -24, 16, 24, skin);
      if (facing != 0) {
        // Count 1 puts a single large eye in the middle of the face, and the gap of 0 is not used.
        Eyes(cr, dx * 4, -32, 0, 7, dx, dy, dazed, 1);
        Smile(cr, dx * 4, -18, 6);
      }
      canvas::RoundedRect(cr, -13, -12, 26, 8, 3);
      canvas::FillAndLine(cr, {0x8A, 0x5A, 0x36}, kOutline, 1);
      break;
    }
    case Kind::kHydra: {
      const Rgb scales{0x2F, 0x9E, 0x8F};
      Oval(cr, 0, -16, 22, 15, scales);
      // The middle head stretches out in steps of 0, 4, 8 and 12 and then snaps back, while the
      // outer two stay at x = -20 and 20, y = -42. With facing 2, dx is 0, so the middle head only
      // moves upwards, from -50 to -62.
      const double reach = (cel % 4) * 4;
      for (int i = -1; i <= 1; ++i) {
        const double hx = i * 20 + (i == 0 ? dx * reach : 0);
        const double hy = -50 - (i == 0 ? reach : 0) + std::abs(i) * 8;
        cairo_move_to(cr, i * 8, -24);
        cairo_curve_to(cr, i * 10, -34, hx, hy + 14, hx, hy);
        canvas::SetColor(cr, kOutline);
        cairo_set_line_width(cr, 9);
        // The neck is stroked twice along one path, which is why the first stroke must keep it.
        // The 6.5 wide stroke over the 9 wide dark one leaves an edge of 1.25 on either side.
        cairo_stroke_preserve(cr);
        canvas::SetColor(cr, scales);
        cairo_set_line_width(cr, 6.5);
        cairo_stroke(cr);
        Oval(cr, hx, hy, 9, 7, scales);
        Eyes(cr, hx, hy - 2, 3.5, 2.4, dx, dy, dazed);
      }
      break;
    }
    case Kind::kCreature: {
      const Rgb skin{0x9C, 0xC8, 0x84};
      canvas::RoundedRect(cr, -14, -30, 28, 28, 5);
      canvas::FillAndLine(cr, {0x4A, 0x46, 0x5E}, kOutline, 1.2);
      canvas::RoundedRect(cr, -12, -52, 24, 22, 5);
      canvas::FillAndLine(cr, skin, kOutline, 1.2);
      canvas::SetColor(cr, kOutline);
      cairo_rectangle(cr, -12, -52, 24, 5);
      cairo_fill(cr);
      for (int s : {-1, 1}) {
        canvas::RoundedRect(cr, s * 14 - 2, -40, 4, 5, 1);
        canvas::FillAndLine(cr, {0xB8, 0xB8, 0xC0}, kOutline, 0.8);
      }
      if (facing != 0) {
        Eyes(cr, dx * 3, -41, 4.5, 3, dx, dy, dazed);
        Smile(cr, dx * 3, -34, 4);
      }
      break;
    }
    case Kind::kDoctor: {
      canvas::RoundedRect(cr, -12, -30, 24, 30, 6);
      canvas::FillAndLine(cr, style::kWhite, kOutline, 1.2);
      Disc(cr, 0, -40, 11, kSkin);
      canvas::SetColor(cr, {0xC8, 0xC8, 0xD0});
      cairo_arc(cr, 0, -43, 11, kTau * 0.5, kTau);
      cairo_fill(cr);
      if (facing != 0) {
        Eyes(cr, dx * 3, -40, 4.5, 3, dx, dy, dazed);
        canvas::SetColor(cr, kOutline);
        cairo_set_line_width(cr, 1);
        // The rims use the same 4.5 spacing as the eyes, so they stay centred on them. Each is
        // stroked on its own, because a second arc added to an open path would be joined to the
        // first by a line.
        cairo_arc(cr, dx * 3 - 4.5, -40, 4, 0, kTau);
        cairo_stroke(cr);
        cairo_arc(cr, dx * 3 + 4.5, -40, 4, 0, kTau);
        cairo_stroke(cr);
      }
      canvas::SetColor(cr, style::kTealLight);
      cairo_rectangle(cr, -3, -24, 6, 10);
      cairo_fill(cr);
      break;
    }
    case Kind::kSpider: {
      const Rgb body{0x7A, 0x4E, 0xB0};
      // The legs are drawn before the body so that it covers the point where they all start.
      canvas::SetColor(cr, kOutline);
      cairo_set_line_width(cr, 2.2);
      for (int i = 0; i < 4; ++i)
        for (int s : {-1, 1}) {
          // The four leg pairs fan out at about -0.6, -0.2, 0.2 and 0.6 radians. The small sine
          // term depends on cel + i, so the pairs wobble out of step with each other.
          const double a = -0.6 + i * 0.4 + std::sin(cel + i) * 0.08;
          cairo_move_to(cr, 0, -16);
          cairo_line_to(cr, s * 18 * std::cos(a), -16 - 10 * std::sin(a) - 6);
          cairo_line_to(cr, s * 26 * std::cos(a), -4 + i * 2);
          cairo_stroke(cr);
        }
      Oval(cr, 0, -16, 14, 12, body);
      Eyes(cr, dx * 3, -18, 5, 3.6, dx, dy, dazed);
      break;
    }
    case Kind::kPlant: {
      const Rgb leaf{0x4C, 0xB9, 0x4A};
      canvas::RoundedRect(cr, -12, -14, 24, 14, 3);
      canvas::FillAndLine(cr, {0xC8, 0x6A, 0x3A}, kOutline, 1.2);
      // The plant grows from 1.0 to 1.35 over eight cels and then starts again. Growth widens the
      // leaves and raises the flower, mouth and eyes together, but the flower keeps its size.
      const double grow = 1 + (cel % 8) * 0.05;
      for (int s : {-1, 1}) {
        canvas::EllipsePath(cr, s * 10 * grow, -24, 9 * grow, 4);
        canvas::FillAndLine(cr, leaf, kOutline, 1);
      }
      Oval(cr, 0, -36 * grow, 12, 11, {0xE4, 0x57, 0x9E});
      // The mouth's half height runs through 1, 2.5 and 4, a three-cel rhythm apart from the
      // eight-cel growth.
      const double open = (cel % 3) * 1.5;
      canvas::SetColor(cr, kOutline);
      canvas::EllipsePath(cr, dx * 3, -32 * grow, 6, 1 + open);
      cairo_fill(cr);
      Eyes(cr, dx * 3, -40 * grow, 4, 2.6, dx, dy, dazed);
      break;
    }
  }
  // Pairs with the save at the top. Each branch leaves by break, since a return inside the switch
  // would skip this and keep the shift for later drawing.
  cairo_restore(cr);
}

// The items' symbols, drawn on a soft round token; what the item does reads from its shape.
}  // namespace

// The new sub-path stops cairo_arc from drawing a line from an earlier current point to the start
// of the circle. The calls above that leave out the line width depend on a default given in an
// earlier declaration.
void Disc(cairo_t* cr, double x, double y, double r, Rgb fill, double line) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, kTau);
  canvas::FillAndLine(cr, fill, kOutline, line);
}

// Draws the symbol for an item code centred on (cx, cy), with every size derived from r. Codes for
// the player and for the opponent share one picture where both exist.
void ItemSymbol(cairo_t* cr, int32_t code, double cx, double cy, double r, int cel) {
  // Over four cels the factor is 1, 1.06, 1 and 0.94. The helpers below capture r by reference, so
  // they use the pulsed value: a radius of 12 becomes 12.72 at cel 1.
  const double pulse = 1 + 0.06 * std::sin(cel * kTau / 4);
  r *= pulse;
  auto token = [&](Rgb colour) {
    canvas::Glow(cr, cx, cy, r * 1.4, colour, 0.35);
    Disc(cr, cx, cy, r, canvas::Mix(colour, style::kWhite, 0.25));
  };
  auto star = [&](double x, double y, double rr, Rgb colour) {
    for (int i = 0; i < 10; ++i) {
      // Starts at the top and steps a tenth of a turn, switching between the outer radius and 0.45
      // of it, which gives five points. The first cairo_line_to opens the path, so nothing may be
      // left open before the call.
      const double a = -kTau / 4 + i * kTau / 10;
      const double rad = i % 2 ? rr * 0.45 : rr;
      cairo_line_to(cr, x + rad * std::cos(a), y + rad * std::sin(a));
    }
    cairo_close_path(cr);
    canvas::FillAndLine(cr, colour, kOutline, 1);
  };
  auto arrow = [&](double dir, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // At angle 0 the arrow points right. Positive angles turn it clockwise on screen, since y
    // grows downwards.
    cairo_rotate(cr, dir);
    cairo_move_to(cr, -r * 0.5, -r * 0.2);
    cairo_line_to(cr, 0, -r * 0.2);
    cairo_line_to(cr, 0, -r * 0.5);
    cairo_line_to(cr, r * 0.6, 0);
    cairo_line_to(cr, 0, r * 0.5);
    cairo_line_to(cr, 0, r * 0.2);
    cairo_line_to(cr, -r * 0.5, r * 0.2);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, colour, kOutline, 1);
    cairo_restore(cr);
  };
  switch (code) {
    case MAZE_I_ITEM:  // the treasure to collect
      token(style::kSaffron);
      star(cx, cy, r * 0.75, {0xFF, 0xE0, 0x6A});
      break;
    case MAZE_I_SMALL_BONUS:
    case MAZE_I_MEDIUM_BONUS:
    case MAZE_I_LARGE_BONUS: {
      // The number of coins comes from the code's distance to the small bonus, so the three bonus
      // codes must be consecutive and in this order. Each further coin sits 0.35 r higher and
      // overlaps the one before.
      const int coins = code - MAZE_I_SMALL_BONUS + 1;
      for (int i = 0; i < coins; ++i)
        Oval(cr, cx, cy + r * 0.4 - i * r * 0.35, r * 0.7, r * 0.3, style::kSaffron);
      break;
    }
    case MAZE_I_SPEEDUP_ME:
    case MAZE_I_SPEEDUP_YOU:
      token(style::kPieceColors[3]);
      arrow(0, style::kWhite);
      break;
    case MAZE_I_SLOWDOWN_ME:
    case MAZE_I_SLOWDOWN_YOU:
      token(style::kPieceColors[1]);
      Disc(cr, cx, cy, r * 0.45, style::kWhite);
      break;
    case MAZE_I_STOP_ME:
    case MAZE_I_STOP_YOU:
      token(style::kCoral);
      canvas::RoundedRect(cr, cx - r * 0.5, cy - r * 0.15, r, r * 0.3, 2);
      canvas::FillAndLine(cr, style::kWhite, kOutline, 0.8);
      break;
    case MAZE_I_MAZE_REORIENT:
      token(style::kPieceColors[6]);
      // The two arrows point in opposite directions, down to the right and up to the left. The
      // second is painted over the first where they cross.
      arrow(kTau / 8, style::kWhite);
      arrow(kTau * 5 / 8, style::kWhite);
      break;
    case MAZE_I_STRONG:
      token(style::kCoral);
      Oval(cr, cx, cy, r * 0.55, r * 0.35, kSkin);
      break;
    case MAZE_I_FLY:
      token(style::kPieceColors[4]);
      Oval(cr, cx - r * 0.35, cy, r * 0.4, r * 0.22, style::kWhite);
      Oval(cr, cx + r * 0.35, cy, r * 0.4, r * 0.22, style::kWhite);
      break;
    case MAZE_I_WEAPON:
    case MAZE_I_SCYTHE:
      token({0xB8, 0xB8, 0xC8});
      canvas::SetColor(cr, kOutline);
      cairo_set_line_width(cr, 2.5);
      cairo_move_to(cr, cx - r * 0.5, cy + r * 0.5);
      cairo_line_to(cr, cx + r * 0.5, cy - r * 0.5);
      cairo_stroke(cr);
      break;
    case MAZE_I_SHIELD:
      token(style::kPieceColors[5]);
      cairo_move_to(cr, cx - r * 0.5, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.5, cy - r * 0.5);
      cairo_line_to(cr, cx, cy + r * 0.6);
      cairo_close_path(cr);
      canvas::FillAndLine(cr, style::kSaffron, kOutline, 1);
      break;
    case MAZE_I_ORACLE:
      token(style::kPieceColors[6]);
      Eyes(cr, cx, cy, 0, r * 0.4, 0, 0, false, 1);
      break;
    case MAZE_I_KEY:
      token(style::kSaffron);
      Disc(cr, cx - r * 0.3, cy, r * 0.25, style::kSaffron);
      canvas::SetColor(cr, kOutline);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, cx - r * 0.05, cy);
      cairo_line_to(cr, cx + r * 0.6, cy);
      cairo_stroke(cr);
      break;
    case MAZE_I_FIRE_CORRIDOR:
    case MAZE_I_AXE_CORRIDOR:
    case MAZE_I_CRUSHING_WALL: {
      // A hazard: its flame or blade is up in cels 4 and 5, down in 6 and 7.
      const bool up = cel < 6;
      // The tip stands 1.6 h above the centre. With r = 12, cel 4 gives h = 7.2 and a tip at 11.5,
      // while cel 6 drops to h = 2.4 and a tip at 3.8. Cels 0 to 3 count as up too.
      const double h = up ? r * (0.6 + 0.2 * (cel % 2)) : r * 0.2;
      // Only the fire corridor is coloured as flame. The axe corridor and the crushing wall share
      // the grey shape.
      const Rgb colour = code == MAZE_I_FIRE_CORRIDOR ? style::kCoral : Rgb{0xB8, 0xB8, 0xC8};
      cairo_move_to(cr, cx - r * 0.6, cy + r * 0.5);
      cairo_curve_to(cr, cx - r * 0.6, cy - h, cx, cy - h * 1.4, cx, cy - h * 1.6);
      cairo_curve_to(cr, cx, cy - h * 1.4, cx + r * 0.6, cy - h, cx + r * 0.6, cy + r * 0.5);
      cairo_close_path(cr);
      canvas::FillAndLine(cr, colour, kOutline, 1);
      break;
    }
    case MAZE_I_TELEPORT:
      token(style::kTealLight);
      canvas::SetColor(cr, style::kWhite);
      cairo_set_line_width(cr, 1.6);
      for (double a = 0; a < 2 * kTau; a += 0.25) {
        const double rr = r * 0.7 * a / (2 * kTau);
        // Adding cel to the angle, but not to the radius, turns the whole two-turn spiral by one
        // radian per cel without changing its size.
        cairo_line_to(cr, cx + rr * std::cos(a + cel), cy + rr * std::sin(a + cel));
      }
      cairo_stroke(cr);
      break;
    case MAZE_I_APHRODITE_ME:
    case MAZE_I_APHRODITE_YOU:
      token({0xEC, 0x6A, 0xB0});
      cairo_move_to(cr, cx, cy + r * 0.5);
      // The first curve runs from the bottom point up the left side to the notch, and the second
      // returns down the right side, so the heart closes on its starting point.
      cairo_curve_to(cr, cx - r, cy - r * 0.1, cx - r * 0.3, cy - r * 0.8, cx, cy - r * 0.25);
      cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.8, cx + r, cy - r * 0.1, cx, cy + r * 0.5);
      canvas::FillAndLine(cr, style::kCoral, kOutline, 1);
      break;
    case MAZE_I_NEPTUNE:
      token(style::kPieceColors[5]);
      canvas::SetColor(cr, style::kWhite);
      cairo_set_line_width(cr, 2);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * r * 0.35, cy + r * 0.5);
        cairo_line_to(cr, cx + i * r * 0.35, cy - r * 0.5);
      }
      cairo_stroke(cr);
      break;
    case MAZE_I_TRAP_DOOR: {
      // Cels 1 to 4 open the hatch by quarters and cels 5 to 8 close it again: cel 2 gives 0.5,
      // cel 4 gives 1 and cel 5 gives 0.75. The dark opening widens from the left edge.
      const double open = cel >= 1 && cel <= 4 ? cel / 4.0 : (cel >= 5 ? (8 - cel) / 4.0 : 0);
      canvas::RoundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, 3);
      canvas::FillAndLine(cr, {0x8A, 0x5A, 0x36}, kOutline, 1);
      canvas::SetColor(cr, style::kBlack, 0.85);
      cairo_rectangle(cr, cx - r + 2, cy - r + 2, (2 * r - 4) * open, 2 * r - 4);
      cairo_fill(cr);
      break;
    }
    case MAZE_I_FLEECE:
      token(style::kSaffron);
      // The five tufts fill a grid of three columns row by row: three in the upper row, then two
      // below at the left and in the middle.
      for (int i = 0; i < 5; ++i)
        Disc(cr, cx - r * 0.4 + (i % 3) * r * 0.4, cy - r * 0.2 + (i / 3) * r * 0.4, r * 0.25,
             {0xFF, 0xE0, 0x6A}, 0.8);
      break;
    case MAZE_I_GHOST:
      token({0xD8, 0xE4, 0xF0});
      Oval(cr, cx, cy, r * 0.45, r * 0.55, style::kWhite);
      Eyes(cr, cx, cy - r * 0.1, r * 0.18, r * 0.12, 0, 0, false);
      break;
    case MAZE_I_VAMPIRE:
      token({0x9B, 0x2D, 0x4A});
      cairo_move_to(cr, cx - r * 0.6, cy);
      cairo_line_to(cr, cx, cy - r * 0.4);
      cairo_line_to(cr, cx + r * 0.6, cy);
      cairo_line_to(cr, cx, cy + r * 0.2);
      cairo_close_path(cr);
      canvas::FillAndLine(cr, kOutline, kOutline, 1);
      break;
    case MAZE_I_BLACK_CAT_ME:
    case MAZE_I_BLACK_CAT_YOU:
      Oval(cr, cx, cy + r * 0.2, r * 0.5, r * 0.4, {0x30, 0x2C, 0x3A});
      Disc(cr, cx, cy - r * 0.35, r * 0.35, {0x30, 0x2C, 0x3A});
      Eyes(cr, cx, cy - r * 0.35, r * 0.14, r * 0.1, 0, 0, false);
      break;
    case MAZE_I_PLANT_FOOD:
      canvas::RoundedRect(cr, cx - r * 0.5, cy - r * 0.6, r, r * 1.2, 4);
      canvas::FillAndLine(cr, {0xC8, 0xA8, 0x70}, kOutline, 1);
      Disc(cr, cx, cy, r * 0.25, style::kPieceColors[3]);
      break;
    // A code with no branch of its own still gets a blank pale token, so its picture is not empty.
    default:
      token(style::kPaperShade);
  }
}

namespace {

// Covers a square of side s with near-black and, for the side-lit cels, takes part of that cover
// away again.
void Darkness(cairo_t* cr, double s, int cel) {
  // Cel 6: a player stands here (lit); 2 to 10: light from a near player's side; 0 and 1: dark.
  canvas::SetColor(cr, {0x06, 0x05, 0x10}, cel == 6 ? 0 : 0.9);
  cairo_rectangle(cr, 0, 0, s, s);
  cairo_fill(cr);
  if (cel >= 2 && cel != 6) {
    const int pattern = cel - 2;
    // Cels 2 to 10 form a three by three grid of light positions that runs from bottom right to
    // top left. Cel 2 gives (s, s), cel 5 gives (s, s / 2) and cel 10 gives (0, 0). The centre
    // would be cel 6, which the condition leaves out.
    const double lx = (2 - pattern % 3) * s / 2.0, ly = (2 - pattern / 3) * s / 2.0;
    // This operator removes what is already painted in proportion to the glow's opacity, so the
    // dark layer becomes see-through there. The glow's white colour itself does not show.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    canvas::Glow(cr, lx, ly, s * 0.9, style::kWhite, 0.7);
    // Normal painting must come back here, because the eyes that may follow in the same picture
    // would otherwise cut holes instead of being drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  if (cel == 1) {
    canvas::SetColor(cr, style::kStarlight, 0.25);
    cairo_arc(cr, s / 2, s / 2, 3, 0, kTau);
    cairo_fill(cr);
  }
}

// The arrow is laid out pointing left and slides up to 6 units back from its tip over five cels.
// For the right side, x becomes 24 - x, so the tip moves from 4 to 20 and the bounce is mirrored
// as well.
void ExitMarker(cairo_t* cr, Rgb colour, int cel, bool right) {
  const double bounce = (cel % 5) * 1.5;
  cairo_save(cr);
  if (right) {
    cairo_translate(cr, 24, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, 4 + bounce, 12);
  cairo_line_to(cr, 14 + bounce, 4);
  cairo_line_to(cr, 14 + bounce, 9);
  cairo_line_to(cr, 22 + bounce, 9);
  cairo_line_to(cr, 22 + bounce, 15);
  cairo_line_to(cr, 14 + bounce, 15);
  cairo_line_to(cr, 14 + bounce, 20);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, colour, kOutline, 1.2);
  cairo_restore(cr);
}

}  // namespace

// Builds the whole list anew on each call. The drawing lambdas copy the loop values they need,
// because they are still held in the returned list after the loops have ended.
std::vector<MazePicture> FigurePictures() {
  std::vector<MazePicture> list;
  // Vessik's pieces: theme, gender, colour, facing; 14 cels (standing, walking, flight, knock-out,
  // bitten).
  for (int theme = 0; theme < 2; ++theme)
    for (int gender = 0; gender < 2; ++gender)
      for (int colour = 0; colour < 2; ++colour)
        for (int facing = 0; facing < 4; ++facing) {
          // Colour and facing together use 0 to 7, so they never run into the step of 10 for
          // gender. Theme 1, gender 1, colour 1, facing 3 gives 3602230 + 100 + 10 + 4 + 3 =
          // 3602347.
          const int32_t number = 3602230 + 100 * theme + 10 * gender + 4 * colour + facing;
          MazePicture piece{number, 50, 60, 14, [=](cairo_t* cr, int cel) {
                              Child(cr, 25, 48, 1.0, kVessikColours[colour], gender == MAZE_GIRL,
                                    facing, cel, theme == 1);
                            }};
          piece.yOffset = -12;
          list.push_back(piece);
        }
  // Gorlan's pieces: one picture per colour, the cel is the facing (0 up, 1 right, 2 down,
  // 3 left).
  for (int set = 0; set < kGorlanPieceColours; ++set) {
    MazePicture piece{3602109 + set, 28, 28, 4, [set](cairo_t* cr, int cel) {
                        // Child counts its facings as up, left, down, right, so left and right
                        // must be swapped: cel 1 becomes facing 3. The pieces always stand (cel 0
                        // of Child), and odd sets are drawn as girls.
                        static const int kFacing[4] = {0, 3, 2, 1};
                        Child(cr, 14, 26, 0.55, kGorlanColours[set], set % 2 == 1, kFacing[cel], 0,
                              false);
                      }};
    piece.xOffset = -7;
    piece.yOffset = -8;
    list.push_back(piece);
  }
  // One row per monster. first is the number of the picture facing up, and the next three numbers
  // are the other facings. dazedCel is the one cel with spiral eyes, and -1 matches no cel.
  struct MonsterSet {
    int32_t first;
    Kind kind;
    int dazedCel;
    int width, height, xOffset, yOffset;  // the box around the state's draw position
  };
  const MonsterSet monsters[] = {
      {3602260, Kind::kMinotaur, 9, 74, 70, 0, 0},  {3602265, Kind::kCyclops, 7, 74, 70, 0, 0},
      {3602360, Kind::kCreature, 11, 54, 60, 0, 0}, {3602365, Kind::kDoctor, 12, 54, 65, 0, 0},
      {3602370, Kind::kSpider, 4, 100, 100, 0, 0},  {3602375, Kind::kPlant, -1, 120, 120, 154, 161},
  };
  for (const MonsterSet& m : monsters)
    for (int facing = 0; facing < 4; ++facing) {
      // m is captured by value because the table is local to this function. A reference to it
      // would be dangling by the time the picture is drawn.
      MazePicture picture{
          m.first + facing, m.width, m.height, 24, [m, facing](cairo_t* cr, int cel) {
            Monster(cr, m.kind, m.width / 2.0, m.height - 4.0, facing, cel, cel == m.dazedCel);
          }};
      picture.xOffset = m.xOffset;
      picture.yOffset = m.yOffset;
      list.push_back(picture);
    }
  // The hydra has a single picture: it always looks down and is never dazed. Its feet are at y =
  // 120 in a box 190 high, which leaves room above for the necks.
  list.push_back({3602270, 190, 190, 24,
                  [](cairo_t* cr, int cel) { Monster(cr, Kind::kHydra, 95, 120, 2, cel, false); }});
  // Darkness with the eyes of a monster standing in it.
  for (int32_t number : {3602050, 3602264, 3602269, 3602364, 3602369}) {
    list.push_back({number, 50, 50, 11, [number](cairo_t* cr, int cel) {
                      Darkness(cr, 50, cel);
                      // The numbers other than 3602050 each come right after a monster's four
                      // facings: 3602264 follows the minotaur's 3602260 to 3602263. Cel 6 has no
                      // dark layer, so it gets no eyes either.
                      if (number != 3602050 && cel != 6) {
                        Eyes(cr, 25, 22, 6, 3.5, 0, 0, false);
                      }
                    }});
  }
  list.push_back({3602051, 50, 50, 3, [](cairo_t* cr, int cel) {
                    for (int i = 0; i < 6; ++i) {
                      canvas::SetColor(cr, {0x20, 0x1C, 0x30}, 0.5);
                      // The remainder wraps each drifting patch back into the 50-unit square.
                      // Patch 5 at cel 2 has its centre at (107 % 50, 159 % 50) = (7, 9).
                      canvas::EllipsePath(cr, (i * 17 + cel * 11) % 50, (i * 29 + cel * 7) % 50, 9,
                                          5);
                      cairo_fill(cr);
                    }
                  }});
  // Ambient life in the dark: blinking eyes, a bat, fireflies (Haunted 3602052 up, Greek 3602060).
  for (int32_t base : {3602052, 3602060})
    for (int kind = 0; kind < 5; ++kind)
      list.push_back({base + kind, 50, 50, 6, [kind](cairo_t* cr, int cel) {
                        // Opens and closes through 0, 1/3, 2/3, 2/3, 1/3, 0, so the loop meets
                        // itself smoothly. The added 0.3 in the height keeps a thin slit visible
                        // when open is 0.
                        const double open = cel < 3 ? cel / 3.0 : (5 - cel) / 3.0;
                        canvas::SetColor(cr, kind % 2 ? style::kSaffron : style::kTealLight,
                                         0.3 + 0.6 * open);
                        canvas::EllipsePath(cr, 18 + kind * 2, 20 + kind, 3, 2.5 * open + 0.3);
                        canvas::EllipsePath(cr, 30 + kind * 2, 20 + kind, 3, 2.5 * open + 0.3);
                        cairo_fill(cr);
                      }});
  list.push_back({3602257, 50, 50, 3, [](cairo_t* cr, int cel) {
                    canvas::SetColor(cr, style::kWhite, 0.55);
                    cairo_set_line_width(cr, 1.5);
                    for (int row = 0; row < 3; ++row) {
                      // Each row starts 8 units further along than the one above and moves 6 per
                      // cel. fmod wraps the shift at 20, so row 2 at cel 2 uses 28 - 20 = 8, and
                      // the 18-unit wave stays inside the picture.
                      const double y = 10 + row * 15, shift = cel * 6 + row * 8;
                      cairo_move_to(cr, 4 + std::fmod(shift, 20), y);
                      cairo_curve_to(cr, 10 + std::fmod(shift, 20), y - 4,
                                     16 + std::fmod(shift, 20), y + 4, 22 + std::fmod(shift, 20),
                                     y);
                      cairo_stroke(cr);
                    }
                  }});
  // Items: Greek codes 1 to 19 from 3602209, the Greek monsters' items from 3602250, Haunted from
  // 3602310 and 3602350; 14 cels after the common item layout.
  auto item = [&list](int32_t number, int32_t code) {
    list.push_back({number, 50, 50, 14,
                    [code](cairo_t* cr, int cel) { ItemSymbol(cr, code, 25, 28, 12, cel); }});
  };
  // The sum comes to 3602208 + code, so codes 1 to 4 take 3602209 to 3602212.
  for (int32_t code = 1; code <= 4; ++code) item(3602208 + code - 1 + 1, code);
  // These continue without a gap: code 8 becomes 3602213 and code 10 becomes 3602215.
  for (int32_t code = 8; code <= 10; ++code) item(3602210 + code - 5, code);
  // Codes 11 to 19 become 3602219 to 3602227, leaving 3602216 to 3602218 unused by these loops.
  for (int32_t code = 11; code <= 19; ++code) item(3602208 + code, code);
  // Aphrodite's two items share one picture.
  for (int32_t code : {103, 105, 106, 107}) item(code + 3602147, code);
  // The haunted numbers in this loop and the next two are the Greek ones plus 100: code 1 becomes
  // 3602309.
  for (int32_t code = 1; code <= 4; ++code) item(3602308 + code, code);
  for (int32_t code = 8; code <= 10; ++code) item(3602310 + code - 5, code);
  // The Haunted theme's corridor is the axe corridor (drawn below).
  for (int32_t code = 11; code <= 19; ++code)
    if (code != MAZE_I_FIRE_CORRIDOR) item(3602308 + code, code);
  // Both black cats share one picture.
  for (int32_t code = 204; code <= 207; ++code) item(code + 3602146, code);
  item(3602356, MAZE_I_PLANT_FOOD);
  item(3602357, MAZE_I_CRUSHING_WALL);
  // 3602326 is where code 18 would land in the loop above (3602308 + 18).
  item(3602326, MAZE_I_AXE_CORRIDOR);
  // The glow of a taken item and the sparkles.
  list.push_back({3602030, 70, 70, 4, [](cairo_t* cr, int cel) {
                    canvas::Glow(cr, 35, 35, 30 + cel * 2, style::kSaffron, 0.6);
                  }});
  list.push_back({3602271, 50, 50, 6, [](cairo_t* cr, int cel) {
                    for (int i = 0; i < 4; ++i) {
                      // Four sparks a quarter turn apart fly outwards while turning 0.3 radians
                      // per cel. The distance grows from 6 to 21 and the opacity falls from 1 to
                      // 2/7, so the last cel is still faintly visible and inside the box.
                      const double a = i * kTau / 4 + cel * 0.3, d = 6 + cel * 3;
                      canvas::SetColor(cr, style::kStarlight, 1 - cel / 7.0);
                      cairo_arc(cr, 25 + d * std::cos(a), 25 + d * std::sin(a), 2.5, 0, kTau);
                      cairo_fill(cr);
                    }
                  }});
  // The exit markers: Gorlan's per seat and colour, Vessik's per theme, seat and colour.
  for (int seat = 0; seat < 2; ++seat)
    for (int set = 0; set < kGorlanPieceColours; ++set)
      list.push_back({3602154 - 5 * seat + set, 24, 24, 5, [seat, set](cairo_t* cr, int cel) {
                        // Seat 0 uses 3602154 to 3602158 and points left. Seat 1 uses the five
                        // numbers just below, 3602149 to 3602153, and points right.
                        ExitMarker(cr, kGorlanColours[set], cel, seat == 1);
                      }});
  for (int theme = 0; theme < 2; ++theme)
    for (int index = 0; index < 4; ++index)
      list.push_back({3602295 + 100 * theme + index, 24, 24, 5, [index](cairo_t* cr, int cel) {
                        // The index packs colour and seat: 0 and 1 are red, 2 and 3 blue, and the
                        // odd ones point right.
                        ExitMarker(cr, kVessikColours[index / 2], cel, index % 2 == 1);
                      }});
  // The thrown weapon (Haunted: also the Doctor's potion), two cels by direction.
  for (int32_t number : {3602228, 3602328})
    list.push_back({number, 20, 20, 2, [number](cairo_t* cr, int cel) {
                      cairo_save(cr);
                      cairo_translate(cr, 10, 10);
                      // The quarter turn makes the flat bar upright. The potion's disc lies 2
                      // units off the centre, so turning moves it from below the middle to the
                      // left of it.
                      if (cel == 1) cairo_rotate(cr, kTau / 4);
                      if (number == 3602328) {
                        Disc(cr, 0, 2, 5, style::kPieceColors[3]);
                      } else {
                        canvas::RoundedRect(cr, -8, -2, 16, 4, 2);
                        canvas::FillAndLine(cr, {0xB8, 0xB8, 0xC8}, kOutline, 1);
                      }
                      cairo_restore(cr);
                    }});
  // The Haunted hint arrows, one cel per direction.
  list.push_back({3602306, 50, 50, 4, [](cairo_t* cr, int cel) {
                    // The cels run up, left, down, right, the order FacingVector uses and not the
                    // clockwise order of Gorlan's pieces. The arrow below is laid out pointing
                    // right, so right needs no turn.
                    static const double kAngle[4] = {-kTau / 4, kTau / 2, kTau / 4, 0};
                    cairo_translate(cr, 25, 25);
                    cairo_rotate(cr, kAngle[cel]);
                    cairo_move_to(cr, -10, -5);
                    cairo_line_to(cr, 4, -5);
                    cairo_line_to(cr, 4, -11);
                    cairo_line_to(cr, 14, 0);
                    cairo_line_to(cr, 4, 11);
                    cairo_line_to(cr, 4, 5);
                    cairo_line_to(cr, -10, 5);
                    cairo_close_path(cr);
                    canvas::FillAndLine(cr, style::kSaffron, kOutline, 1);
                  }});
  return list;
}

}  // namespace mazeart
