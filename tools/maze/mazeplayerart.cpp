// The seats' pictures of the maze screen: the status icons with their ticking rim, the Vessik
// colour badges, the monster's plate of a one-player Greek game, the Haunted plate ornaments and
// the vampire's bite view.
#include <cmath>

#include "games/maze/model/gorlanstate.h"
#include "tools/maze/mazeart.h"

namespace mazeart {

namespace {

using style::Rgb;

constexpr double kTau = 6.283185307179586;
constexpr Rgb kOutline = style::kInk;
constexpr Rgb kHorn{0xF3, 0xE6, 0xC4};
constexpr Rgb kFur{0xA8, 0x6B, 0x3F};
constexpr Rgb kBat{0x5B, 0x3F, 0x8C};

// The tick of a timed icon: a bright bead that steps a quarter round the rim each cel.
void Tick(cairo_t* cr, int cel) {
  canvas::SetColor(cr, kOutline, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, 12, 12, 10.5, 0, kTau);
  cairo_stroke(cr);
  const double a = -kTau / 4 + cel * kTau / 4;
  Disc(cr, 12 + 10.5 * std::cos(a), 12 + 10.5 * std::sin(a), 2.2, style::kStarlight, 0.8);
}

void Token(cairo_t* cr, Rgb colour) {
  Disc(cr, 12, 12, 8.5, canvas::Mix(colour, style::kWhite, 0.25));
}

void Line(cairo_t* cr, Rgb colour, double width) {
  canvas::SetColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Stars(cairo_t* cr, double cx, double cy, double r) {
  for (int s = 0; s < 3; ++s) {
    const double a = -kTau / 4 + s * kTau / 3;
    const double x = cx + r * 0.55 * std::cos(a), y = cy + r * 0.55 * std::sin(a);
    for (int i = 0; i < 10; ++i) {
      const double b = -kTau / 4 + i * kTau / 10, rr = i % 2 ? r * 0.18 : r * 0.42;
      cairo_line_to(cr, x + rr * std::cos(b), y + rr * std::sin(b));
    }
    cairo_close_path(cr);
    canvas::FillAndLine(cr, style::kSaffron, kOutline, 0.8);
  }
}

// A monster's knock-out: dizzy stars on a coral token.
void KnockOutIcon(cairo_t* cr) {
  Token(cr, style::kCoral);
  Stars(cr, 12, 12, 9);
}

// The Creature is cross with you: a green face with knitted brows.
void MadCreatureIcon(cairo_t* cr) {
  Token(cr, {0x5E, 0x9A, 0x2E});
  canvas::SetColor(cr, kOutline);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 7, 8.5);
  cairo_line_to(cr, 10.5, 10);
  cairo_move_to(cr, 17, 8.5);
  cairo_line_to(cr, 13.5, 10);
  cairo_stroke(cr);
  cairo_arc(cr, 9.3, 12, 1.2, 0, kTau);
  cairo_arc(cr, 14.7, 12, 1.2, 0, kTau);
  cairo_fill(cr);
  cairo_arc(cr, 12, 18.5, 3.2, kTau * 0.6, kTau * 0.9);
  cairo_stroke(cr);
}

// Slowed: a snail's shell.
void SlowIcon(cairo_t* cr) {
  Token(cr, style::kPieceColors[1]);
  for (double a = 0; a < 2.2 * kTau; a += 0.2) {
    const double r = 5.5 * (1 - a / (2.6 * kTau));
    cairo_line_to(cr, 12 + r * std::cos(a), 12 + r * std::sin(a));
  }
  Line(cr, style::kWhite, 1.6);
}

// Strong: a dumbbell.
void StrongIcon(cairo_t* cr) {
  Token(cr, style::kCoral);
  cairo_move_to(cr, 7, 12);
  cairo_line_to(cr, 17, 12);
  Line(cr, kOutline, 2);
  for (double x : {6.5, 17.5}) {
    canvas::RoundedRect(cr, x - 2, 7.5, 4, 9, 1.2);
    canvas::FillAndLine(cr, style::kWhite, kOutline, 0.9);
  }
}

// The scythe: a curved blade on its staff.
void ScytheIcon(cairo_t* cr) {
  Token(cr, {0x8E, 0x7A, 0xB8});
  cairo_move_to(cr, 8, 19);
  cairo_line_to(cr, 14, 6);
  Line(cr, {0x8A, 0x5A, 0x36}, 2);
  cairo_move_to(cr, 14, 6);
  cairo_curve_to(cr, 10, 5, 6, 7, 5, 11);
  cairo_curve_to(cr, 8, 9, 11, 8.5, 13.5, 9);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, style::kWhite, kOutline, 0.9);
}

// The haunted weapon: the green potion it throws.
void PotionIcon(cairo_t* cr) {
  Token(cr, {0xB8, 0xB8, 0xC8});
  cairo_rectangle(cr, 10.5, 5.5, 3, 4);
  canvas::FillAndLine(cr, style::kIvory, kOutline, 0.8);
  Disc(cr, 12, 14, 5, style::kPieceColors[3], 1);
  canvas::SetColor(cr, style::kWhite, 0.8);
  cairo_arc(cr, 10.3, 12.5, 1.2, 0, kTau);
  cairo_fill(cr);
}

// The status icons: the item's own token, a tick on the rim.
MazePicture StatusIcon(int32_t number, int32_t code, bool haunted) {
  return {number, 24, 24, 4, [code, haunted](cairo_t* cr, int cel) {
            switch (code) {
              case MAZE_EVENT_KNOCKOUT:
                KnockOutIcon(cr);
                break;
              case MAZE_EVENT_CREATURE_MAD:
                MadCreatureIcon(cr);
                break;
              case MAZE_I_SLOWDOWN_ME:
                SlowIcon(cr);
                break;
              case MAZE_I_STRONG:
                StrongIcon(cr);
                break;
              case MAZE_I_SCYTHE:
                ScytheIcon(cr);
                break;
              case MAZE_I_WEAPON:
                if (haunted) {
                  PotionIcon(cr);
                  break;
                }
                [[fallthrough]];
              default:
                ItemSymbol(cr, code, 12, 12, 8.5, 0);
            }
            Tick(cr, cel);
          }};
}

// Vessik's colour badge: a round medal of the piece's colour (cel 0 blue, cel 1 red), laurel-gold
// in the Greek theme and moon-silver in the Haunted one.
MazePicture ColourBadge(int32_t number, Rgb rim) {
  return {number, 22, 22, 2, [rim](cairo_t* cr, int cel) {
            Disc(cr, 11, 11, 10, rim, 1);
            Disc(cr, 11, 11, 7, style::kPieceColors[cel == 0 ? 5 : 0], 1);
            canvas::SetColor(cr, style::kWhite, 0.7);
            cairo_arc(cr, 9, 9, 2.2, 0, kTau);
            cairo_fill(cr);
          }};
}

// The Minotaur's friendly face on the plate of the empty seat.
void MonsterPlaque(cairo_t* cr) {
  // Horns first, behind the head.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 50 + side * 18, 30);
    cairo_curve_to(cr, 50 + side * 34, 28, 50 + side * 40, 16, 50 + side * 36, 6);
    cairo_curve_to(cr, 50 + side * 32, 16, 50 + side * 26, 22, 50 + side * 16, 22);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, kHorn, kOutline, 1.4);
  }
  for (int side = -1; side <= 1; side += 2) {
    canvas::EllipsePath(cr, 50 + side * 25, 36, 8, 5);
    canvas::FillAndLine(cr, kFur, kOutline, 1.4);
  }
  canvas::EllipsePath(cr, 50, 42, 21, 24);
  canvas::FillAndLine(cr, kFur, kOutline, 1.6);
  canvas::EllipsePath(cr, 50, 56, 14, 10);
  canvas::FillAndLine(cr, canvas::Mix(kFur, style::kWhite, 0.45), kOutline, 1.3);
  canvas::SetColor(cr, kOutline);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, 50 + side * 5, 56, 1.8, 0, kTau);
    cairo_fill(cr);
  }
  for (int side = -1; side <= 1; side += 2) {
    Disc(cr, 50 + side * 8, 38, 4.5, style::kWhite, 1);
    canvas::SetColor(cr, kOutline);
    cairo_arc(cr, 50 + side * 8, 39, 2.3, 0, kTau);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 1.4);
  cairo_arc(cr, 50, 58, 6, kTau * 0.1, kTau * 0.4);
  cairo_stroke(cr);
  // A gold nose ring, the one bit of finery.
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, 50, 64, 3.5, 0, kTau);
  cairo_stroke(cr);
}

// Haunted plate ornaments: a spider web in the second seat's corner behind the face.
void WebOrnament(cairo_t* cr) {
  canvas::SetColor(cr, style::kWhite, 0.55);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i <= 4; ++i) {
    const double a = i * kTau / 16;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 40 * std::cos(a), 40 * std::sin(a));
  }
  for (int ring = 1; ring <= 3; ++ring) {
    const double r = ring * 11;
    cairo_move_to(cr, r, 0);
    for (int i = 1; i <= 4; ++i) {
      const double a = i * kTau / 16;
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
  }
  cairo_stroke(cr);
}

// An iron balcony rail across the lower edge of the face; the piece's portrait stands on it.
void BalconyOrnament(cairo_t* cr) {
  constexpr Rgb kIron{0x4A, 0x3F, 0x66}, kIronLight{0x8E, 0x7A, 0xB8};
  for (double x = 5; x < 126; x += 10) {
    cairo_move_to(cr, x, 44);
    cairo_line_to(cr, x, 26);
    Line(cr, kIron, 2);
    cairo_move_to(cr, x - 2.5, 27);
    cairo_line_to(cr, x, 22);
    cairo_line_to(cr, x + 2.5, 27);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, kIronLight, kIron, 0.8);
  }
  for (double y : {30.0, 42.0}) {
    canvas::RoundedRect(cr, 1, y - 2, 124, 4, 2);
    canvas::FillAndLine(cr, kIronLight, kIron, 1);
  }
}

// The vampire's little bat over the bitten piece.
void BiteView(cairo_t* cr) {
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 25, 14);
    cairo_curve_to(cr, 25 + side * 8, 6, 25 + side * 18, 6, 25 + side * 22, 12);
    cairo_curve_to(cr, 25 + side * 17, 12, 25 + side * 15, 16, 25 + side * 14, 19);
    cairo_curve_to(cr, 25 + side * 10, 15, 25 + side * 6, 17, 25, 19);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, kBat, kOutline, 1);
  }
  Disc(cr, 25, 15, 5, kBat, 1);
  canvas::SetColor(cr, style::kWhite);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, 25 + side * 2, 14, 1.1, 0, kTau);
    cairo_fill(cr);
  }
}

}  // namespace

std::vector<MazePicture> PlayerPictures() {
  std::vector<MazePicture> list;
  const int32_t greek[] = {MAZE_I_SPEEDUP_ME,   MAZE_I_SLOWDOWN_ME, MAZE_I_STOP_ME,
                           MAZE_EVENT_KNOCKOUT, MAZE_I_NEPTUNE,     MAZE_I_FLEECE,
                           MAZE_I_SHIELD,       MAZE_I_FLY,         MAZE_I_WEAPON,
                           MAZE_I_APHRODITE_ME, MAZE_I_STRONG};
  for (int32_t i = 0; i < 11; ++i) list.push_back(StatusIcon(3602280 + i, greek[i], false));
  const int32_t haunted[] = {MAZE_I_SPEEDUP_ME, MAZE_I_SCYTHE,  MAZE_I_WEAPON,
                             MAZE_I_GHOST,      MAZE_I_VAMPIRE, MAZE_EVENT_CREATURE_MAD};
  for (int32_t i = 0; i < 6; ++i) list.push_back(StatusIcon(3602380 + i, haunted[i], true));
  list.push_back(ColourBadge(3602248, style::kSaffron));
  list.push_back(ColourBadge(3602348, {0xC8, 0xC8, 0xD8}));
  list.push_back({3602272, 100, 84, 1, [](cairo_t* cr, int) { MonsterPlaque(cr); }});
  list.push_back({3602450, 40, 40, 1, [](cairo_t* cr, int) { WebOrnament(cr); }});
  list.push_back({3602451, 126, 46, 1, [](cairo_t* cr, int) { BalconyOrnament(cr); }});
  // The bat hovers over the head of the piece it rides on (the piece's box starts 12 above it).
  MazePicture bite{3602358, 50, 30, 1, [](cairo_t* cr, int) { BiteView(cr); }};
  bite.yOffset = -30;
  list.push_back(bite);
  return list;
}

}  // namespace mazeart
