// Hangman's scenes: the four environments' rooms and figures, and Showdown's stage.
#pragma once

#include <tuple>

#include "games/hangman/content/pictures/hangman_art.h"

namespace hangart {

// ---- Pieces of scenery

inline void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  // All four puffs join one path and are filled once, so their overlaps do not turn denser when
  // alpha is below 1. The point (x, y) is the centre of the left puff, and the cloud spans from 18
  // * s left of it to 59 * s right of it.
  for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 18.0}, std::tuple{20.0, -8.0, 22.0},
                                  std::tuple{42.0, 0.0, 17.0}, std::tuple{22.0, 6.0, 18.0}})
    Circle(cr, x + dx * s, y + dy * s, r * s);
  Fill(cr, style::kWhite, alpha);
}

// (x, y) is the left foot of the trunk, which is 16 wide there and leans right while narrowing to
// 10 at the top. The crown is centred on that top, at x + 26.
inline void PalmTree(cairo_t* cr, double x, double y, double h) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 10, y - h * 0.4, x + 4, y - h * 0.8, x + 22, y - h);
  cairo_line_to(cr, x + 32, y - h + 4);
  cairo_curve_to(cr, x + 16, y - h * 0.8, x + 24, y - h * 0.4, x + 16, y);
  cairo_close_path(cr);
  FillLine(cr, kDriftwood, kDriftwoodDark, 2);
  const double tx = x + 26, ty = y - h;
  for (int k = 0; k < 6; ++k) {
    // Six fronds, 36 degrees apart, fan from left over the top to right, all turned back by 0.2
    // radians.
    const double a = -M_PI + k * M_PI / 5 - 0.2;
    cairo_move_to(cr, tx, ty);
    // Raising the first control point by 14 and lowering the tip by 14 makes each frond arch and
    // then droop. The second curve returns to the crown at slightly larger angles, which gives the
    // leaf its width.
    cairo_curve_to(cr, tx + 40 * std::cos(a - 0.3), ty + 40 * std::sin(a - 0.3) - 14,
                   tx + 70 * std::cos(a), ty + 70 * std::sin(a), tx + 78 * std::cos(a),
                   ty + 78 * std::sin(a) + 14);
    cairo_curve_to(cr, tx + 60 * std::cos(a + 0.1), ty + 60 * std::sin(a + 0.1) + 8,
                   tx + 30 * std::cos(a + 0.2), ty + 30 * std::sin(a + 0.2), tx, ty);
    FillLine(cr, kPine, kPineDark, 1.5);
  }
}

inline void Pine(cairo_t* cr, double x, double y, double h, bool snowy) {
  // The trunk reaches 10 above y whatever the height, while the lowest tier ends 0.08 * h above y.
  // They meet up to an h of 125; a taller tree needs a longer trunk.
  cairo_rectangle(cr, x - 4, y - 10, 8, 12);
  Fill(cr, kPlankDark);
  for (int k = 0; k < 3; ++k) {
    // Each tier starts a quarter of h below the last and is 0.42 * h tall, so neighbours overlap
    // and the lower one covers the edge above it. For h 90 the half widths are 19.8, 30.6 and
    // 41.4.
    const double top = y - h + k * h * 0.25, width = h * (0.22 + 0.12 * k);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + width, top + h * 0.42);
    cairo_line_to(cr, x - width, top + h * 0.42);
    cairo_close_path(cr);
    FillLine(cr, kPine, kPineDark, 1.2);
    if (!snowy) continue;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + width * 0.45, top + h * 0.18);
    cairo_curve_to(cr, x + width * 0.2, top + h * 0.24, x - width * 0.2, top + h * 0.16,
                   x - width * 0.45, top + h * 0.2);
    cairo_close_path(cr);
    Fill(cr, kSnow);
  }
}

inline void Sparkle(cairo_t* cr, double x, double y, double r, style::Rgb color, double alpha) {
  cairo_move_to(cr, x, y - r);
  // Both control points of each curve sit at the same spot near the centre, pulling the sides
  // inward and leaving four sharp points at distance r.
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  Fill(cr, color, alpha);
}

// The panel behind the puzzle's lines, in each look.
inline void BoardPanel(cairo_t* cr, int look, double x, double y, double w, double h) {
  // The shadow is built from its own copy of the outline, drawn on the context handed to the
  // lambda. Its rectangle and corner radius must match the panel's path below or the shadow will
  // not line up.
  canvas::SoftShadow(cr, kWidth, kHeight, style::kTitleShadow,
                     [&](cairo_t* s) { canvas::RoundedRect(s, x, y, w, h, 14); });
  canvas::RoundedRect(cr, x, y, w, h, 14);
  switch (look) {
    case kBeach:
      Gradient(cr, y, y + h, Mix(kDriftwood, style::kWhite, 0.45), kDriftwood);
      cairo_fill_preserve(cr);
      Stroke(cr, kDriftwoodDark, 3);
      // Four lines at fifths of the height divide the panel into five boards, 28 high each for the
      // beach panel's height of 140.
      for (int k = 1; k < 5; ++k) {
        cairo_move_to(cr, x + 10, y + h * k / 5);
        cairo_curve_to(cr, x + w * 0.3, y + h * k / 5 - 3, x + w * 0.7, y + h * k / 5 + 3,
                       x + w - 10, y + h * k / 5);
      }
      Stroke(cr, kDriftwoodDark, 1, 0.25);
      // Rope knots at the corners.
      for (double cx : {x + 10, x + w - 10})
        for (double cy : {y + 10, y + h - 10}) {
          Circle(cr, cx, cy, 6);
          FillLine(cr, kSand, kDriftwoodDark, 1.5);
        }
      break;
    case kWestern:
      Gradient(cr, y, y + h, kPlank, kPlankDark);
      cairo_fill_preserve(cr);
      Stroke(cr, style::kInk, 2.5, 0.8);
      for (int k = 1; k < 5; ++k) {
        cairo_move_to(cr, x + 4, y + h * k / 5);
        cairo_line_to(cr, x + w - 4, y + h * k / 5);
      }
      Stroke(cr, kPlankDark, 1.5, 0.6);
      for (double cx : {x + 12, x + w - 12})
        for (int k = 0; k < 5; ++k) {
          // The half step places each nail in the middle of its board, between the lines drawn at
          // whole fifths.
          Circle(cr, cx, y + h * (k + 0.5) / 5, 2.2);
          Fill(cr, kSteelDark);
        }
      break;
    case kWinter:
      // This look is slightly see-through at 0.85, so the snowy ground shows faintly behind the
      // puzzle.
      Gradient(cr, y, y + h, Mix(style::kWhite, kIce, 0.35), kIce, 0.85);
      cairo_fill_preserve(cr);
      Stroke(cr, style::kWhite, 3);
      break;
    // Any other look gets the shadow but no face. The rooms here pass only the three looks above.
    default:
      break;
  }
}

// ---- Rooms

inline void BeachRoom(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kWidth, 250);
  Gradient(cr, 0, 250, kSkyTop, kSkyLow);
  cairo_fill(cr);
  // The sun and its glow.
  cairo_pattern_t* glow = cairo_pattern_create_radial(690, 78, 20, 690, 78, 110);
  canvas::AddStop(glow, 0, style::kSaffron, 0.55);
  canvas::AddStop(glow, 1, style::kSaffron, 0);
  cairo_set_source(cr, glow);
  // Painting the whole surface is fine because the gradient has faded to zero at radius 110 and
  // stays transparent beyond it. The context keeps its own reference, so the pattern can be
  // released straight after.
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  Circle(cr, 690, 78, 36);
  Gradient(cr, 42, 114, Mix(style::kSaffron, style::kWhite, 0.45), style::kSaffron);
  cairo_fill(cr);
  Cloud(cr, 210, 70, 1.2, 0.9);
  Cloud(cr, 470, 40, 0.9, 0.85);
  Cloud(cr, 560, 120, 0.7, 0.7);
  // The sea with its waves.
  cairo_rectangle(cr, 0, 232, kWidth, 100);
  Gradient(cr, 232, 332, kSeaLight, kSeaDeep);
  cairo_fill(cr);
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 11; ++k) {
      // Odd rows move by 40, half the spacing of 80, so the crests do not line up in columns.
      const double wx = k * 80 + (row % 2) * 40 - 20, wy = 246 + row * 20;
      cairo_move_to(cr, wx, wy);
      cairo_curve_to(cr, wx + 12, wy - 5, wx + 24, wy - 5, wx + 36, wy);
    }
  Stroke(cr, style::kWhite, 1.6, 0.55);
  // The sand, a wet edge and its dunes.
  cairo_move_to(cr, 0, 318);
  // Step 0 bends outside the left edge and returns to its start; the following eight each span 100
  // and end at the same height of 318, so the waves join smoothly.
  for (int k = 0; k <= 8; ++k)
    cairo_curve_to(cr, k * 100 - 70, 330, k * 100 - 30, 306, k * 100, 318);
  cairo_line_to(cr, kWidth, kHeight);
  cairo_line_to(cr, 0, kHeight);
  cairo_close_path(cr);
  Gradient(cr, 306, kHeight, kSand, kSandShade);
  cairo_fill(cr);
  // The wet edge repeats the shore's curve 2 lower. A change to the shore's numbers has to be made
  // here too.
  cairo_move_to(cr, 0, 320);
  for (int k = 0; k <= 8; ++k)
    cairo_curve_to(cr, k * 100 - 70, 332, k * 100 - 30, 308, k * 100, 320);
  Stroke(cr, style::kWhite, 3, 0.8);
  for (int k = 0; k < 60; ++k) {
    // Remainders of fixed multiples scatter the grains without a random generator, so every
    // drawing gives the same beach. For k 4 the height is 400 + 212 mod 190, which is 422.
    const double sx = std::fmod(k * 137.0, kWidth), sy = 400 + std::fmod(k * 53.0, 190);
    Circle(cr, sx, sy, 1.2 + (k % 3) * 0.5);
    Fill(cr, kSandShade, 0.8);
  }
  PalmTree(cr, 748, 330, 190);
  PalmTree(cr, -6, 336, 150);
  // A beach towel under the keyboard and the driftwood board of the puzzle.
  canvas::RoundedRect(cr, 182, 322, 436, 80, 10);
  Fill(cr, style::kWhite, 0.25);
  // The board is painted after the sand so that it lies on top of the grains.
  BoardPanel(cr, kBeach, 176, 418, 448, 140);
}

inline void WesternRoom(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kWidth, 300);
  Gradient(cr, 0, 300, kDuskTop, kDuskLow);
  cairo_fill(cr);
  Circle(cr, 120, 118, 44);
  Fill(cr, style::kWhite, 0.5);
  // Mesas on the horizon.
  cairo_move_to(cr, 0, 260);
  cairo_line_to(cr, 40, 260);
  cairo_line_to(cr, 60, 200);
  cairo_line_to(cr, 170, 200);
  cairo_line_to(cr, 190, 262);
  cairo_line_to(cr, 560, 262);
  cairo_line_to(cr, 585, 170);
  cairo_line_to(cr, 700, 170);
  cairo_line_to(cr, 730, 262);
  cairo_line_to(cr, kWidth, 262);
  cairo_line_to(cr, kWidth, 300);
  cairo_line_to(cr, 0, 300);
  cairo_close_path(cr);
  Gradient(cr, 170, 300, kMesa, kMesaShade);
  cairo_fill(cr);
  // The street.
  cairo_rectangle(cr, 0, 296, kWidth, kHeight - 296);
  Gradient(cr, 296, kHeight, kDust, Mix(kDust, kMesaShade, 0.4));
  cairo_fill(cr);
  for (int k = 0; k < 40; ++k) {
    canvas::EllipsePath(cr, std::fmod(k * 173.0, kWidth), 320 + std::fmod(k * 61.0, 270), 6, 1.5);
    Fill(cr, kMesaShade, 0.3);
  }
  // Saloon fronts at the sides, with their boardwalks.
  for (double x0 : {0.0, 610.0}) {
    cairo_rectangle(cr, x0, 40, 190, 256);
    Gradient(cr, 40, 296, kPlank, kPlankDark);
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
      cairo_move_to(cr, x0 + 8 + k * 16, 44);
      cairo_line_to(cr, x0 + 8 + k * 16, 292);
    }
    Stroke(cr, kPlankDark, 1.2, 0.6);
    cairo_rectangle(cr, x0 + 30, 70, 130, 26);
    FillLine(cr, kDust, kPlankDark, 2);
    CentredText(cr, x0 < 100 ? "SALOON" : "GENERAL STORE", x0 + 95, 83, style::kTitleFont,
                x0 < 100 ? 15 : 11, kPlankDark, 1, 1.5);
    cairo_rectangle(cr, x0 - 4, 290, 198, 12);
    FillLine(cr, kPlankDark, style::kInk, 1);
  }
  // Swinging doors of the saloon behind the faces.
  cairo_rectangle(cr, 60, 150, 70, 60);
  Fill(cr, style::kInk, 0.35);
  // The puzzle's wooden sign on its posts.
  for (double px : {196.0, 604.0}) {
    cairo_rectangle(cr, px - 5, 400, 10, 160);
    FillLine(cr, kPlankDark, style::kInk, 1);
  }
  BoardPanel(cr, kWestern, 176, 408, 448, 136);
  // A cactus and a tumbleweed.
  canvas::RoundedRect(cr, 520, 190, 18, 90, 9);
  FillLine(cr, kPine, kPineDark, 1.5);
  canvas::RoundedRect(cr, 500, 220, 12, 34, 6);
  FillLine(cr, kPine, kPineDark, 1.5);
  canvas::RoundedRect(cr, 546, 206, 12, 34, 6);
  FillLine(cr, kPine, kPineDark, 1.5);
}

inline void WinterRoom(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kWidth, 330);
  Gradient(cr, 0, 330, kWinterSky, kWinterSkyLow);
  cairo_fill(cr);
  // Hills, then the village.
  cairo_move_to(cr, 0, 250);
  // The hills' shape is closed along the bottom of the picture, so it also forms the snowy ground
  // under everything painted later.
  cairo_curve_to(cr, 200, 190, 330, 230, 480, 210);
  cairo_curve_to(cr, 620, 190, 720, 220, kWidth, 200);
  cairo_line_to(cr, kWidth, kHeight);
  cairo_line_to(cr, 0, kHeight);
  cairo_close_path(cr);
  Gradient(cr, 190, kHeight, kSnow, kSnowShade);
  cairo_fill(cr);
  // Each tuple holds a house's left edge, top and width. The roof overhangs by 8 on each side,
  // peaks 26 above the top, and overlaps the wall by 2 to hide the seam.
  for (const auto& [hx, hy, hw] :
       {std::tuple{250.0, 214.0, 60.0}, std::tuple{330.0, 206.0, 72.0},
        std::tuple{660.0, 196.0, 64.0}, std::tuple{730.0, 204.0, 56.0}}) {
    cairo_rectangle(cr, hx, hy, hw, 40);
    FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1.5);
    cairo_move_to(cr, hx - 8, hy + 2);
    cairo_line_to(cr, hx + hw / 2, hy - 26);
    cairo_line_to(cr, hx + hw + 8, hy + 2);
    cairo_close_path(cr);
    FillLine(cr, kSnow, kSnowShade, 1.5);
    cairo_rectangle(cr, hx + hw / 2 - 7, hy + 14, 14, 14);
    FillLine(cr, style::kSaffron, Mix(style::kSaffron, style::kInk, 0.4), 1);
  }
  // The pines come after the houses and stand lower, at 250, so they read as nearer.
  for (double px : {230.0, 420.0, 610.0, 780.0}) Pine(cr, px, 250, 90, true);
  // The eave along the top from which the icicles hang.
  cairo_move_to(cr, 228, 0);
  cairo_line_to(cr, kWidth, 0);
  cairo_line_to(cr, kWidth, 14);
  // Fifteen scallops of 41 run from right to left, starting at x 800. With ends at 14 and control
  // points at 24, each one sags to 21.5 at its middle.
  for (int k = 0; k <= 14; ++k)
    cairo_curve_to(cr, 800 - k * 41 + 20, 24, 800 - k * 41 - 20, 24, 800 - (k + 1) * 41, 14);
  cairo_close_path(cr);
  FillLine(cr, kSnow, kSnowShade, 1.5);
  // Falling snow.
  for (int k = 0; k < 90; ++k) {
    // Flakes are scattered by remainders as on the beach and stay above 380, where the puzzle
    // panel begins. Their radius cycles through 1.2, 1.8 and 2.4.
    Circle(cr, std::fmod(k * 97.0, kWidth), std::fmod(k * 211.0, 380), 1.2 + (k % 3) * 0.6);
    Fill(cr, style::kWhite, 0.85);
  }
  BoardPanel(cr, kWinter, 122, 380, 556, 146);
  // The keyboard's snowy ledge.
  canvas::RoundedRect(cr, 26, 527, 646, 36, 10);
  Fill(cr, kIce, 0.45);
}

// (x, y) is the top of the handle. The glow goes over the handle and the flame over the glow, so
// the flame stays crisp.
inline void Torch(cairo_t* cr, double x, double y) {
  cairo_rectangle(cr, x - 4, y, 8, 30);
  FillLine(cr, kPlankDark, style::kInk, 1);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y - 6, 2, x, y - 6, 46);
  canvas::AddStop(glow, 0, style::kSaffron, 0.5);
  canvas::AddStop(glow, 1, style::kSaffron, 0);
  cairo_set_source(cr, glow);
  // The circle limits the fill to the gradient's outer radius of 46, where it has already faded to
  // nothing, so no edge is visible.
  Circle(cr, x, y - 6, 46);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_move_to(cr, x, y - 22);
  cairo_curve_to(cr, x + 10, y - 10, x + 8, y, x, y + 2);
  cairo_curve_to(cr, x - 8, y, x - 10, y - 10, x, y - 22);
  Gradient(cr, y - 22, y + 2, style::kSaffron, style::kCoral);
  cairo_fill(cr);
}

inline void MedievalRoom(cairo_t* cr) {
  // Stone walls of the hall.
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  Gradient(cr, 0, kHeight, kStone, kStoneDark);
  cairo_fill(cr);
  for (int row = 0; row < 16; ++row)
    for (int k = 0; k < 14; ++k) {
      // Stones are 64 by 28 and odd rows shift by half a stone, as in laid masonry. Even rows
      // begin at -32, so a cut stone fills the left edge. The rows reach down to 448, and the
      // floor from 430 covers the surplus.
      const double bx = k * 64 + (row % 2) * 32 - 32, by = row * 28;
      canvas::RoundedRect(cr, bx + 1, by + 1, 62, 26, 4);
      Stroke(cr, kStoneDark, 1, 0.35);
    }
  // The floor of flagstones.
  cairo_rectangle(cr, 0, 430, kWidth, kHeight - 430);
  Gradient(cr, 430, kHeight, kStoneLight, kStone);
  cairo_fill(cr);
  for (int k = 0; k < 9; ++k) {
    // The joints are 60 apart at the wall and 180 apart at the bottom edge, which makes the floor
    // recede. The one at k 4 is vertical at x 400.
    cairo_move_to(cr, 400 + (k - 4) * 60, 430);
    cairo_line_to(cr, 400 + (k - 4) * 180, kHeight);
  }
  Stroke(cr, kStoneDark, 1.2, 0.4);
  // An arch at the back with the gate's dark opening.
  cairo_move_to(cr, 318, 430);
  cairo_line_to(cr, 318, 240);
  // Going from pi to 0 wraps over the top, giving a half circle from x 318 to 482 that meets both
  // upright sides exactly.
  cairo_arc(cr, 400, 240, 82, M_PI, 0);
  cairo_line_to(cr, 482, 430);
  cairo_close_path(cr);
  FillLine(cr, Mix(style::kInk, kStoneDark, 0.3), kStoneDark, 6);
  // Banners on the walls.
  for (double bx : {190.0, 610.0}) {
    cairo_move_to(cr, bx - 26, 150);
    cairo_line_to(cr, bx + 26, 150);
    cairo_line_to(cr, bx + 26, 300);
    // The middle point is 20 higher than the corners, which cuts the notch in the banner's lower
    // end.
    cairo_line_to(cr, bx, 280);
    cairo_line_to(cr, bx - 26, 300);
    cairo_close_path(cr);
    Gradient(cr, 150, 300, kBanner, kBannerDark);
    cairo_fill(cr);
    Circle(cr, bx, 200, 12);
    FillLine(cr, kGold, kGoldDark, 1.5);
  }
  Torch(cr, 260, 200);
  Torch(cr, 540, 200);
  // Shelves for the shields at the sides.
  for (double sx : {30.0, 647.0}) {
    canvas::RoundedRect(cr, sx, 212, 124, 172, 10);
    Fill(cr, style::kInk, 0.2);
  }
  // The keyboard's carpet.
  canvas::RoundedRect(cr, 180, 444, 440, 82, 8);
  Gradient(cr, 444, 526, kBanner, kBannerDark, 0.85);
  cairo_fill_preserve(cr);
  Stroke(cr, kGold, 2);
}

// Showdown's stage, tinted by the round's kind (category, proverb, random word).
inline void ShowdownRoom(cairo_t* cr, int kind) {
  static const style::Rgb kTints[3] = {style::kTealLight, kStageMagenta, style::kSaffron};
  static const char* const kKinds[3] = {"CATEGORY", "PROVERB", "RANDOM WORD"};
  // kind indexes both tables directly, so it must be 0, 1 or 2. Kind 1, for example, gives magenta
  // and PROVERB.
  const style::Rgb tint = kTints[kind];
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  Gradient(cr, 0, kHeight, kStageTop, kStageLow);
  cairo_fill(cr);
  // Beams of light from above.
  for (int k = 0; k < 5; ++k) {
    const double bx = 80 + k * 160;
    cairo_move_to(cr, bx - 12, 0);
    cairo_line_to(cr, bx + 12, 0);
    // Each beam widens from 24 to 130, and every step leans it 30 further left. The first one's
    // centre goes from 80 to 105, the last one's from 720 to 625.
    cairo_line_to(cr, bx + 90 - k * 30, 600);
    cairo_line_to(cr, bx - 40 - k * 30, 600);
    cairo_close_path(cr);
    Fill(cr, tint, 0.06);
  }
  // Dotted lights around the board.
  canvas::RoundedRect(cr, 150, 196, 500, 188, 22);
  Gradient(cr, 196, 384, Mix(kStageTop, tint, 0.25), kStageTop);
  cairo_fill_preserve(cr);
  Stroke(cr, tint, 4);
  for (int k = 0; k < 40; ++k) {
    // t is the share of the way round the frame, clockwise from the top left. The cuts at 0.3, 0.5
    // and 0.8 put 12 lamps on top, 8 on the right, 12 below and 8 on the left, each row 5 outside
    // the panel's edge.
    const double t = k / 40.0;
    double lx, ly;
    if (t < 0.3) {
      lx = 160 + t / 0.3 * 480, ly = 191;
    } else if (t < 0.5) {
      lx = 655, ly = 200 + (t - 0.3) / 0.2 * 180;
    } else if (t < 0.8) {
      lx = 640 - (t - 0.5) / 0.3 * 480, ly = 389;
    } else {
      lx = 145, ly = 380 - (t - 0.8) / 0.2 * 180;
    }
    Circle(cr, lx, ly, 2.6);
    // Colours alternate by parity. An even number of lamps keeps the pattern unbroken where the
    // last meets the first.
    Fill(cr, k % 2 ? style::kSaffron : style::kWhite, 0.9);
  }
  // The round's panel at the left.
  canvas::RoundedRect(cr, 14, 296, 122, 72, 10);
  FillLine(cr, kStageTop, kGold, 2);
  CentredText(cr, "ROUND", 75, 314, style::kTitleFont, 14, kGold, 1, 1.5);
  // The two boxes are left blank; this function writes just the word between them, centred at 75.
  for (double bx : {32.0, 88.0}) {
    canvas::RoundedRect(cr, bx, 334, 30, 28, 5);
    FillLine(cr, style::kInk, kGoldDark, 1.2);
  }
  CentredText(cr, "of", 75, 348, style::kTitleFont, 12, style::kWhite);
  // The kind of round, and the show's name on the stage floor.
  canvas::RoundedRect(cr, 664, 296, 122, 72, 10);
  FillLine(cr, kStageTop, tint, 2);
  // The longest label drops to size 11 so that it suits the same panel width of 122.
  CentredText(cr, kKinds[kind], 725, 332, style::kTitleFont, kind == 2 ? 11 : 13, tint, 1, 1);
  cairo_rectangle(cr, 0, 440, kWidth, 135);
  Gradient(cr, 440, 575, Mix(kStageTop, kStagePurple, 0.35), kStageLow);
  cairo_fill(cr);
  canvas::EllipsePath(cr, 400, 520, 330, 40);
  Fill(cr, tint, 0.12);
  OutlinedText(cr, "HANGMAN SHOWDOWN", 400, 520, style::kTitleFont, 30, style::kSaffron,
               style::kInk, 4, 3);
}

// ---- Figures

// Beach: a sunbather put together part by part, the thirteenth part the wave that catches her.
inline void BeachFigurePart(cairo_t* cr, int part) {
  const double cx = 400, ground = 280;
  // Each call paints a single part and relies on the earlier ones being there. Parts need to be
  // drawn in rising order, since the hat goes over the head and the sunglasses over the eyes.
  switch (part) {
    case 0:  // the towel
      canvas::RoundedRect(cr, cx - 80, ground - 10, 160, 20, 4);
      FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1.5);
      for (int k = 0; k < 6; ++k) {
        cairo_rectangle(cr, cx - 72 + k * 26, ground - 10, 10, 20);
        Fill(cr, style::kWhite, 0.6);
      }
      break;
    case 1:  // the umbrella's pole
      cairo_move_to(cr, cx + 60, ground);
      cairo_line_to(cr, cx + 40, ground - 190);
      Stroke(cr, kDriftwoodDark, 5);
      break;
    case 2:  // its canopy
      cairo_move_to(cr, cx - 40, ground - 160);
      // The canopy follows the pole, so it covers the pole's upper end at ground - 190.
      cairo_curve_to(cr, cx - 10, ground - 236, cx + 100, ground - 236, cx + 126, ground - 176);
      cairo_curve_to(cr, cx + 90, ground - 190, cx + 60, ground - 176, cx + 40, ground - 186);
      cairo_curve_to(cr, cx + 20, ground - 176, cx - 10, ground - 176, cx - 40, ground - 160);
      FillLine(cr, style::kTeal, Mix(style::kTeal, style::kInk, 0.4), 2);
      break;
    case 3:  // the head
      Circle(cr, cx - 20, ground - 118, 22);
      FillLine(cr, kSkin, kSkinShade, 2);
      break;
    case 4:  // the sun hat
      canvas::EllipsePath(cr, cx - 20, ground - 134, 36, 9);
      FillLine(cr, kGold, kGoldDark, 1.5);
      canvas::EllipsePath(cr, cx - 20, ground - 142, 18, 12);
      FillLine(cr, kGold, kGoldDark, 1.5);
      cairo_rectangle(cr, cx - 38, ground - 140, 36, 4);
      Fill(cr, style::kCoral);
      break;
    case 5:  // a smile
      Circle(cr, cx - 28, ground - 120, 2.4);
      Circle(cr, cx - 12, ground - 120, 2.4);
      Fill(cr, style::kInk);
      cairo_arc(cr, cx - 20, ground - 112, 7, 0.2, M_PI - 0.2);
      Stroke(cr, style::kInk, 2);
      Circle(cr, cx - 34, ground - 110, 4);
      Circle(cr, cx - 6, ground - 110, 4);
      Fill(cr, kCheek, 0.6);
      break;
    case 6:  // the swimsuit
      canvas::RoundedRect(cr, cx - 42, ground - 96, 44, 56, 14);
      FillLine(cr, style::kTealLight, style::kTeal, 2);
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, cx - 38, ground - 84 + k * 14);
        cairo_line_to(cr, cx - 2, ground - 84 + k * 14);
      }
      Stroke(cr, style::kWhite, 2, 0.7);
      break;
    case 7:  // left arm
      cairo_move_to(cr, cx - 40, ground - 88);
      cairo_curve_to(cr, cx - 60, ground - 74, cx - 66, ground - 60, cx - 62, ground - 44);
      // A stroke of 11 under one of 8 leaves a shaded rim of 1.5 along the arm. Both curves must
      // be identical for the rim to be even.
      Stroke(cr, kSkinShade, 11);
      cairo_move_to(cr, cx - 40, ground - 88);
      cairo_curve_to(cr, cx - 60, ground - 74, cx - 66, ground - 60, cx - 62, ground - 44);
      Stroke(cr, kSkin, 8);
      break;
    case 8:  // right arm, waving
      cairo_move_to(cr, cx, ground - 88);
      cairo_curve_to(cr, cx + 18, ground - 100, cx + 24, ground - 120, cx + 20, ground - 140);
      Stroke(cr, kSkinShade, 11);
      cairo_move_to(cr, cx, ground - 88);
      cairo_curve_to(cr, cx + 18, ground - 100, cx + 24, ground - 120, cx + 20, ground - 140);
      Stroke(cr, kSkin, 8);
      break;
    case 9:     // left leg
    // Both legs share this block, and part chooses the hip and which way the foot points: the left
    // goes from 366 to 360, the right from 390 to 398. The braces are needed because later labels
    // may not jump past the initialised lx.
    case 10: {  // right leg
      const double lx = part == 9 ? cx - 34 : cx - 10;
      cairo_move_to(cr, lx, ground - 44);
      cairo_line_to(cr, lx + (part == 9 ? -6 : 8), ground - 6);
      Stroke(cr, kSkinShade, 12);
      cairo_move_to(cr, lx, ground - 44);
      cairo_line_to(cr, lx + (part == 9 ? -6 : 8), ground - 6);
      Stroke(cr, kSkin, 9);
      canvas::EllipsePath(cr, lx + (part == 9 ? -10 : 12), ground - 4, 9, 4);
      FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1);
      break;
    }
    case 11:  // sunglasses
      // The lenses are placed to cover the eyes drawn in part 5, while the smile below them stays
      // visible.
      canvas::RoundedRect(cr, cx - 36, ground - 126, 14, 9, 3);
      canvas::RoundedRect(cr, cx - 18, ground - 126, 14, 9, 3);
      Fill(cr, style::kInk);
      cairo_move_to(cr, cx - 22, ground - 122);
      cairo_line_to(cr, cx - 18, ground - 122);
      Stroke(cr, style::kInk, 2);
      break;
    // Part 12 arrives here, as does any other number outside 0 to 11. Being nearly opaque at 0.92,
    // the wave lets the figure show through slightly.
    default: {  // the wave rolling in: caught, all in fun
      cairo_move_to(cr, cx - 170, ground + 20);
      cairo_curve_to(cr, cx - 170, ground - 120, cx - 80, ground - 200, cx + 10, ground - 170);
      cairo_curve_to(cr, cx - 40, ground - 160, cx - 60, ground - 110, cx - 30, ground - 96);
      cairo_curve_to(cr, cx - 70, ground - 60, cx - 80, ground, cx - 60, ground + 20);
      cairo_close_path(cr);
      Gradient(cr, ground - 200, ground + 20, kSeaLight, kSeaDeep, 0.92);
      cairo_fill(cr);
      for (int k = 0; k < 7; ++k) {
        // The foam beads run left along the crest, 12 apart, alternating in height by 8 and
        // shrinking from radius 6 to 3.
        Circle(cr, cx + 4 - k * 12, ground - 172 + (k % 2) * 8, 6 - k * 0.5);
        Fill(cr, style::kWhite, 0.95);
      }
      break;
    }
  }
}

// Western: a cowboy leaning on the hitching rail, the last part the tumbleweed that bowls him.
inline void WesternFigurePart(cairo_t* cr, int part) {
  const double cx = 400, ground = 300;
  // As with the beach figure, one call adds one part and rising order gives the right overlap. The
  // rail comes before the arms so that the hands rest in front of it.
  switch (part) {
    case 0:
    case 1: {  // the rail's posts
      const double px = part == 0 ? cx - 90 : cx + 90;
      cairo_rectangle(cr, px - 7, ground - 110, 14, 110);
      FillLine(cr, kPlank, kPlankDark, 2);
      break;
    }
    case 2:  // the rail
      cairo_rectangle(cr, cx - 104, ground - 104, 208, 14);
      FillLine(cr, kPlank, kPlankDark, 2);
      break;
    case 3:  // head
      Circle(cr, cx, ground - 170, 22);
      FillLine(cr, kSkin, kSkinShade, 2);
      break;
    case 4:  // hat
      canvas::EllipsePath(cr, cx, ground - 186, 40, 9);
      FillLine(cr, kPlank, kPlankDark, 2);
      cairo_move_to(cr, cx - 20, ground - 188);
      cairo_curve_to(cr, cx - 22, ground - 226, cx + 22, ground - 226, cx + 20, ground - 188);
      cairo_close_path(cr);
      FillLine(cr, kPlank, kPlankDark, 2);
      cairo_rectangle(cr, cx - 20, ground - 196, 40, 5);
      Fill(cr, kBanner);
      break;
    case 5:  // face with a moustache
      Circle(cr, cx - 8, ground - 172, 2.5);
      Circle(cr, cx + 8, ground - 172, 2.5);
      Fill(cr, style::kInk);
      cairo_move_to(cr, cx - 12, ground - 160);
      cairo_curve_to(cr, cx - 6, ground - 166, cx + 6, ground - 166, cx + 12, ground - 160);
      Stroke(cr, kPlankDark, 4);
      break;
    case 6:  // shirt and vest
      canvas::RoundedRect(cr, cx - 26, ground - 148, 52, 62, 12);
      FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 2);
      cairo_move_to(cr, cx - 26, ground - 140);
      cairo_line_to(cr, cx - 6, ground - 92);
      cairo_line_to(cr, cx - 26, ground - 92);
      cairo_close_path(cr);
      // Both halves of the vest are collected in one path and filled together.
      cairo_move_to(cr, cx + 26, ground - 140);
      cairo_line_to(cr, cx + 6, ground - 92);
      cairo_line_to(cr, cx + 26, ground - 92);
      cairo_close_path(cr);
      Fill(cr, kPlankDark);
      break;
    case 7:
    case 8: {  // arms on the rail
      // side mirrors one set of coordinates about cx, so the two arms stay symmetrical. The hand
      // at ground - 99 lies on the rail, which spans from ground - 104 to ground - 90.
      const double side = part == 7 ? -1 : 1;
      cairo_move_to(cr, cx + side * 24, ground - 138);
      cairo_curve_to(cr, cx + side * 48, ground - 124, cx + side * 56, ground - 110, cx + side * 66,
                     ground - 100);
      Stroke(cr, Mix(style::kCoral, style::kInk, 0.3), 12);
      Circle(cr, cx + side * 68, ground - 99, 6);
      FillLine(cr, kSkin, kSkinShade, 1.5);
      break;
    }
    case 9:
    case 10: {  // legs in jeans
      const double side = part == 9 ? -1 : 1;
      cairo_move_to(cr, cx + side * 12, ground - 88);
      cairo_line_to(cr, cx + side * 20, ground - 20);
      Stroke(cr, style::kTeal, 14);
      break;
    }
    case 11:  // boots
      for (double side : {-1.0, 1.0}) {
        // The boots rise to ground - 24 and so cover the leg ends at ground - 20.
        canvas::RoundedRect(cr, cx + side * 20 - 10, ground - 24, 22, 24, 5);
        FillLine(cr, kPlankDark, style::kInk, 1.5);
      }
      break;
    default: {  // the tumbleweed
      const double tx = cx + 150, ty = ground - 36;
      for (int k = 0; k < 14; ++k) {
        const double a = k * 0.9;
        // Fourteen arcs of 4 radians have shifted centres and radii cycling through 26, 23, 20 and
        // 17. With no new subpath between them, cairo joins each to the last by a straight line,
        // which adds to the tangle.
        cairo_arc(cr, tx + 8 * std::cos(a), ty + 8 * std::sin(a), 26 - (k % 4) * 3, a, a + 4);
      }
      Stroke(cr, kDust, 2.2);
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, tx - 40 - k * 14, ty + 20 - k * 10);
        cairo_line_to(cr, tx - 60 - k * 14, ty + 20 - k * 10);
      }
      Stroke(cr, style::kWhite, 2, 0.7);
      break;
    }
  }
}

// Winter: the snowman at melt t (0 whole, 1 a puddle with its hat, carrot and buttons).
inline void Snowman(cairo_t* cr, double t, double sparkle) {
  const double cx = 545, ground = 380;
  const double sink = t * 120;
  const double puddleW = 40 + t * 60;
  canvas::EllipsePath(cr, cx, ground - 2, puddleW, 8 + t * 6);
  Fill(cr, kIce, 0.5 + 0.4 * t);
  // The balls shrink as they melt: the bottom from 52 to 23.4, the middle from 38 to 15.2 and the
  // head from 28 to 12.6.
  const double r1 = 52 * (1 - 0.55 * t), r2 = 38 * (1 - 0.6 * t), r3 = 28 * (1 - 0.55 * t);
  // Each centre is stacked on the one below, with factors under 1 so that the balls overlap. At t
  // 0 they are at 333.2, 258.6 and 203.9; sink presses the upper two further down as t grows.
  const double y1 = ground - r1 * 0.9, y2 = y1 - r1 * 0.85 - r2 * 0.8 + sink * 0.15;
  const double y3 = y2 - r2 * 0.85 - r3 * 0.8 + sink * 0.1;
  const double squash = 1 + t * 0.6;
  auto ball = [&](double y, double r) {
    // squash widens the ball without changing its height and moves it down a little. At t 0.5 it
    // is 1.3 times as wide and lowered by 0.15 of its radius.
    canvas::EllipsePath(cr, cx, y + r * (squash - 1) * 0.5, r * squash, r);
    Gradient(cr, y - r, y + r, kSnow, kSnowShade);
    cairo_fill_preserve(cr);
    Stroke(cr, kIceDeep, 1.6, 0.7);
  };
  // The balls vanish from the top down as t reaches 0.62, 0.8 and 0.97. The face, scarf and button
  // tests below repeat the first two limits and must change with them.
  if (t < 0.97) ball(y1, r1);
  if (t < 0.8) ball(y2, r2);
  if (t < 0.62) ball(y3, r3);
  // Arms droop as it melts.
  if (t < 0.75) {
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, cx + side * r2 * 0.8, y2 - 4);
      cairo_line_to(cr, cx + side * (r2 + 34), y2 - 26 + t * 70);
      cairo_move_to(cr, cx + side * (r2 + 22), y2 - 18 + t * 50);
      cairo_line_to(cr, cx + side * (r2 + 30), y2 - 36 + t * 50);
      Stroke(cr, kPlankDark, 3.5);
    }
  }
  // The face drops from the head to the middle ball and at last to the puddle, 10 above the ground
  // with a nominal radius of 20. Eyes, carrot, smile and hat are all placed from this pair, so
  // they stay together.
  const double faceY = t < 0.62 ? y3 : (t < 0.8 ? y2 : ground - 10);
  const double faceR = t < 0.62 ? r3 : (t < 0.8 ? r2 : 20);
  // Buttons.
  for (int k = 0; k < 3 && t < 0.8; ++k) {
    Circle(cr, cx, y2 - r2 * 0.5 + k * r2 * 0.45, 3.5);
    Fill(cr, style::kInk);
  }
  // The face: coal eyes and the carrot, a smile that stays.
  Circle(cr, cx - faceR * 0.35, faceY - faceR * 0.2, 3.2);
  Circle(cr, cx + faceR * 0.35, faceY - faceR * 0.2, 3.2);
  Fill(cr, style::kInk);
  cairo_move_to(cr, cx, faceY);
  cairo_line_to(cr, cx + 24 - t * 6, faceY + 4);
  cairo_line_to(cr, cx, faceY + 7);
  cairo_close_path(cr);
  FillLine(cr, kCarrot, Mix(kCarrot, style::kInk, 0.4), 1);
  cairo_arc(cr, cx, faceY + faceR * 0.2, faceR * 0.45, 0.3, M_PI - 0.3);
  Stroke(cr, style::kInk, 2);
  // Hat and scarf.
  const double hatY = faceY - faceR * 0.85;
  cairo_rectangle(cr, cx - 26, hatY - 3, 52, 7);
  FillLine(cr, style::kInk, style::kInk, 1);
  cairo_rectangle(cr, cx - 16, hatY - 36, 32, 34);
  FillLine(cr, style::kInk, style::kInk, 1);
  cairo_rectangle(cr, cx - 16, hatY - 12, 32, 6);
  Fill(cr, style::kCoral);
  // The scarf's width comes from the head's radius even after the face has moved to the middle
  // ball, and it disappears along with that ball.
  if (t < 0.8) {
    cairo_rectangle(cr, cx - r3 * 1.1, faceY + faceR * 0.85 - 4, r3 * 2.2, 9);
    FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1);
    cairo_rectangle(cr, cx + r3 * 0.5, faceY + faceR * 0.85, 9, 24);
    FillLine(cr, style::kCoral, Mix(style::kCoral, style::kInk, 0.4), 1);
  }
  // sparkle is both switch and opacity: zero or less draws nothing. The five stars are 40 apart,
  // centred on the snowman and alternating between two heights.
  for (int k = 0; k < 5 && sparkle > 0; ++k)
    Sparkle(cr, cx - 80 + k * 40, ground - 200 + (k % 2) * 60, 7, style::kWhite, sparkle);
}

}  // namespace hangart
