/*
 * Draws the pictures of the screen with cairo and hands them out as one list sorted by picture
 * number. ScreenPictures fills that list with each picture's size, cel count and a draw function,
 * and nothing is painted until a caller runs such a function with a context and a cel index. The
 * drawing code works in the picture's own pixels with y running down, and works out each cel from
 * its index alone, so no cel depends on one drawn before it. Several of these functions leave
 * clips, line widths or shifts behind in the context, so each cel should start from a context in
 * its default state. The sector colours, Mix and Glow are shared throughout, and the larger
 * pictures are put together from the smaller drawing functions.
 */
#include "tools/zanbolt/zanbolt_screenart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/zanbolt/model/zanboltobstacle.h"
#include "games/zanbolt/model/zanboltpictures.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/shellparts.h"
#include "tools/zanbolt/zanbolt_blockart.h"

namespace screenart {

constexpr double kPi = 3.14159265358979323846;

// Goes from a at t = 0 to b at t = 1 and cuts off fractions: a channel going from 200 to 100 at t
// = 0.25 gives 175. Keep t within 0 to 1, since a result outside 0 to 255 does not fit the uint8_t
// it is converted to.
style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  return {uint8_t(a.red + (b.red - a.red) * t), uint8_t(a.green + (b.green - a.green) * t),
          uint8_t(a.blue + (b.blue - a.blue) * t)};
}

// A disc of light that is strongest in the middle and gone at radius r. Both stops have the same
// colour and only the opacity falls, so the edge does not darken. Call it with no path under way:
// cairo_arc would join onto that path, and the fill would paint and then clear it.
void Glow(cairo_t* cr, double x, double y, double r, style::Rgb colour, double alpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, colour.red / 255.0, colour.green / 255.0,
                                    colour.blue / 255.0, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 1, colour.red / 255.0, colour.green / 255.0,
                                    colour.blue / 255.0, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives up only the one made above.
  // Without it each glow would leak a pattern.
  cairo_pattern_destroy(glow);
}

namespace {

using style::Rgb;

// The field inside the walls, as the world has it.
constexpr double kLeft = 36, kTop = 36, kRight = 603, kBottom = 536;
// The whole screen. The field takes x 36 to 603 of it, which is 567 pixels, and the side panel's
// plaques stand to the right of that.
constexpr int kWidth = 800, kHeight = 600;

// The sectors' own colours: the asteroid belt, the station, the crystal nebula, the ice moons.
constexpr Rgb kSectorGlow[4] = {
    {0xC8, 0x7A, 0x3A}, {0x3F, 0xA7, 0xA3}, {0x9B, 0x5F, 0xC8}, {0x8F, 0xD3, 0xF0}};
// In the same order as kSectorGlow, and both are indexed by a sector from 0 to 3.
const char* const kSectorNames[4] = {"Asteroid Belt", "Star Station", "Crystal Nebula",
                                     "Ice Moons"};

// Centres the inked box of the text on (x, y), not its baseline. With a height of 10 and a y
// bearing of -10, y = 100 puts the baseline at 105 and the ink from 95 to 105. Letters that hang
// below the line therefore shift the baseline, so texts that must share one should go through
// Caption.
void CentredText(cairo_t* cr, const char* text, const char* font, double size, double x, double y,
                 Rgb colour) {
  canvas::SelectFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  canvas::SetColor(cr, style::kInk, 0.6);
  // The shadow lies one pixel right and two down, and is drawn first so that the text covers it.
  cairo_rel_move_to(cr, 1, 2);
  cairo_show_text(cr, text);
  // cairo_show_text moved the current point to the end of the shadow, so the start has to be set
  // again.
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  canvas::SetColor(cr, colour);
  cairo_show_text(cr, text);
}

// A space scene of the sector: the night with a nebula of its colour and a planet's rim.
void Backdrop(cairo_t* cr, int sector) {
  // The night goes down first, because the glows and the planet are blended over it.
  blockart::PaintNight(cr, kWidth, kHeight);
  const Rgb glow = kSectorGlow[sector];
  // The sector number also moves the shapes, so the four scenes differ in more than colour: this
  // glow's centre runs from x 150 in sector 0 to x 420 in sector 3.
  Glow(cr, 150 + 90 * sector, 140 + 30 * (sector % 2), 260, glow, 0.30);
  Glow(cr, 470 - 60 * sector, 380, 200, Mix(glow, style::kTeal, 0.5), 0.22);
  // The centre is 20 pixels below the screen and the ellipse 150 high from there, so only its top
  // shows, from y 470 down.
  canvas::EllipsePath(cr, 520 - 120 * (sector % 2), 620, 260, 150);
  canvas::SetVerticalGradient(cr, kHeight, Mix(glow, style::kNightTop, 0.4), style::kNightBottom);
  cairo_fill(cr);
}

// A sector's foreground over the field, kept to its edges so that nothing in play is hidden:
// rocks drifting in from the belt's side walls, the station's girders across its upper corners,
// the nebula's thin veils of gas, and frost creeping in from the ice moons' walls. It lies over the
// paddle, so all of it stays above the paddle's band.
void Overlay(cairo_t* cr, int sector) {
  const Rgb glow = kSectorGlow[sector];
  // The clip cuts off whatever reaches past the field or into the paddle's band. The rocks depend
  // on it: two of them have their centres inside the walls, at x 30 and x 612.
  cairo_rectangle(cr, kLeft, kTop, kRight - kLeft, ZANBOLT_PADDLE_BAND_TOP - kTop);
  cairo_clip(cr);
  switch (sector) {
    case 0:
      // Each rock's lowest point lies above the band.
      static constexpr double kRocks[3][3] = {{30, 405, 46}, {612, 362, 44}, {58, 440, 17}};
      for (const auto& rock : kRocks) {
        cairo_new_path(cr);
        for (int i = 0; i < 9; ++i) {
          // The sine gives each corner between 0.6 and 1 times the rock's size, the same in every
          // run. Heights are flattened by 0.8, so a rock reaches down no further than its y plus
          // 0.8 times its size: 405 + 36.8 = 441.8 for the first. Check that sum against the band
          // when moving one.
          const double a = 2 * kPi * i / 9, r = rock[2] * (0.8 + 0.2 * std::sin(3.7 * i));
          cairo_line_to(cr, rock[0] + std::cos(a) * r, rock[1] + std::sin(a) * r * 0.8);
        }
        cairo_close_path(cr);
        canvas::SetVerticalGradient(cr, kHeight, Mix(glow, style::kInk, 0.55),
                                    Mix(glow, style::kInk, 0.85));
        cairo_fill(cr);
      }
      break;
    case 1:
      for (int side : {-1, 1}) {
        // Subtracting side times a length leads inwards from either wall: 110 gives x 146 from the
        // left wall and x 493 from the right.
        const double x0 = side < 0 ? kLeft : kRight;
        for (int k = 0; k < 4; ++k) {
          cairo_move_to(cr, x0, kTop + 18 * k);
          cairo_line_to(cr, x0 - side * (110 - 24 * k), kTop);
        }
        cairo_move_to(cr, x0, kTop + 70);
        cairo_line_to(cr, x0 - side * 120, kTop);
        canvas::SetColor(cr, Mix(glow, style::kInk, 0.6), 0.85);
        cairo_set_line_width(cr, 5);
        // All five girders of a corner go down in one stroke, so where they cross the half-clear
        // colour is not laid on twice. The stroke also clears the path, which Glow needs.
        cairo_stroke(cr);
        Glow(cr, x0 - side * 40, kTop + 12, 6, style::kCoral, 0.9);
      }
      break;
    case 2:
      for (int i = 0; i < 3; ++i) {
        const double y = 250 + 70 * i;
        cairo_move_to(cr, kLeft, y);
        cairo_curve_to(cr, 200, y - 50, 420, y + 50, kRight, y - 20);
        // At an opacity of 0.08 the blocks and the ball show through. The veils get thinner going
        // down, at 26, 20 and 14 pixels.
        canvas::SetColor(cr, Mix(glow, style::kWhite, 0.3), 0.08);
        cairo_set_line_width(cr, 26 - 6 * i);
        cairo_stroke(cr);
      }
      break;
    default:
      // Frost from the upper corners, and from the side walls where the glow fades out just above
      // the paddle's band.
      for (const double cx : {kLeft, kRight})
        for (const double cy : {kTop, ZANBOLT_PADDLE_BAND_TOP - 90.0}) {
          // The glow has to come before the needles are added, since its fill would take their
          // path. Its radius of 90 equals the distance of the lower centres from the band, so it
          // has faded to nothing there.
          Glow(cr, cx, cy, 90, Mix(glow, style::kWhite, 0.6), 0.45);
          for (int i = 0; i < 5; ++i) {
            // Aims the middle needle at (320, 300), near the field's middle, and fans the others
            // out by 0.3 radians a step. Their lengths are 40, 52, 64, 40 and 52.
            const double a = std::atan2(300 - cy, 320 - cx) + (i - 2) * 0.3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * (40 + 12 * (i % 3)),
                          cy + std::sin(a) * (40 + 12 * (i % 3)));
          }
          canvas::SetColor(cr, style::kWhite, 0.5);
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
        }
      break;
  }
  // This removes the clip altogether, a caller's own included.
  cairo_reset_clip(cr);
}

// The walls round the field and the side panel; the field itself stays clear.
void Panel(cairo_t* cr) {
  // Under the even-odd rule the inner rectangle lies inside two outlines and so stays unpainted,
  // which leaves the field as a hole. The hole runs to the bottom of the screen, as the field has
  // no wall there.
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_rectangle(cr, kLeft, kTop, kRight - kLeft, kHeight - kTop);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  canvas::SetVerticalGradient(cr, kHeight, Rgb{0x22, 0x33, 0x55}, style::kNightBottom);
  cairo_fill(cr);
  // The fill rule stays set in the context, so it goes back to cairo's default before the shapes
  // that follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A lit rim along the inside of the walls.
  cairo_move_to(cr, kLeft - 1.5, kHeight);
  cairo_line_to(cr, kLeft - 1.5, kTop - 1.5);
  cairo_line_to(cr, kRight + 1.5, kTop - 1.5);
  cairo_line_to(cr, kRight + 1.5, kHeight);
  canvas::SetColor(cr, style::kTealLight, 0.9);
  // The line runs 1.5 pixels outside the field and is 3 wide, so on the left it covers x 33 to 36
  // and takes nothing from the field.
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Rivets along the walls.
  for (double y = 60; y < kHeight; y += 60)
    for (double x : {kLeft / 2, (kRight + 640) / 2}) {
      // The two columns stand at x 18, the middle of the left wall, and at x 621.5, between the
      // field and the side panel.
      canvas::EllipsePath(cr, x, y, 3, 3);
      canvas::SetColor(cr, style::kTealLight, 0.5);
      cairo_fill(cr);
    }
  // The side panel's plaques: the face at the top, then lives and score.
  canvas::RoundedRect(cr, 645, 148, 130, 80, 10);
  canvas::SetColor(cr, style::kNightBottom, 0.8);
  // Keeps the path, so that the rim below follows exactly the edge that was filled.
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kTeal);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 645, 234, 130, 50, 10);
  canvas::SetColor(cr, style::kNightBottom, 0.8);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_stroke(cr);
  // 710 is the middle of the plaques, 645 plus half of 130. The headings sit near each plaque's
  // top edge and leave the rest of it free.
  CentredText(cr, "LIVES", style::kTextBoldFont, 10, 710, 160, style::kTealLight);
  CentredText(cr, "SCORE", style::kTextBoldFont, 10, 710, 243, style::kSaffron);
  CentredText(cr, "Zanbolt", style::kTitleFont, 26, 710, 560, style::kSaffron);
}

// A paddle of half width `half` at the picture's centre, with its power's mark.
void Paddle(cairo_t* cr, double half, int mode, int cel) {
  // The middle of the 150 by 50 paddle picture. ScreenPictures relies on it when it shifts this
  // drawing into the small picture of a life.
  const double cx = 75, cy = 25;
  const bool dud = (mode >= 8 && mode <= 10) || cel == 2 || cel == 3;
  Rgb body = dud ? Rgb{0x8A, 0x8F, 0x99} : style::kTealLight;
  // The order of these tests counts. Modes 6 and 11 replace the grey of cels 2 and 3 with their
  // own colour, and the lightening of cels 1 and 3 comes last so that it works on whichever colour
  // was chosen.
  if (mode == 6) body = style::kCoral;
  if (mode == 11) body = Rgb{0x6B, 0x73, 0x80};
  if (cel == 1 || cel == 3) body = Mix(body, style::kWhite, 0.5);
  // The arch the ball meets, with its rounded ends.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half, cy + 6);
  // The control points lie 12 above the centre, but the curve only gets three quarters of the way
  // there from its ends: its crest is at 0.25 * 31 + 0.75 * 13 = 17.5, which is 7.5 above cy.
  cairo_curve_to(cr, cx - half * 0.7, cy - 12, cx + half * 0.7, cy - 12, cx + half, cy + 6);
  cairo_line_to(cr, cx + half - 3, cy + 9);
  cairo_line_to(cr, cx - half + 3, cy + 9);
  cairo_close_path(cr);
  canvas::SetVerticalGradient(cr, 50, Mix(body, style::kWhite, 0.35), Mix(body, style::kInk, 0.4));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kNightBottom);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Glowing end caps.
  for (double side : {-1.0, 1.0}) {
    canvas::EllipsePath(cr, cx + side * (half - 2), cy + 5, 3.5, 3.5);
    canvas::SetColor(cr, cel >= 4 ? style::kWhite : style::kSaffron);
    cairo_fill(cr);
  }
  // The mark is drawn after the arch so that it lies on top of it. Modes without a branch here
  // differ only in width and colour.
  if (mode == 4) {
    // The catch paddle's sticky band.
    cairo_rectangle(cr, cx - half + 6, cy - 3 - cel % 3, 2 * half - 12, 2);
    // cel % 3 lifts the band by 0, 1 or 2 pixels, so it ripples as the cels run.
    canvas::SetColor(cr, Rgb{0x9C, 0xE0, 0x7A});
    cairo_fill(cr);
  } else if (mode == 5) {
    // Two cannons, glowing as they cool.
    for (double side : {-1.0, 1.0}) {
      cairo_rectangle(cr, cx + side * (half - 8) - 2, cy - 14, 4, 10);
      // Cels 0 and 1 show cold barrels. Cel 2 is full coral and each later cel goes a quarter of
      // the way on to saffron, which it reaches at cel 6. A longer run of cels would need a larger
      // divisor to keep Mix in range.
      canvas::SetColor(
          cr, cel >= 2 ? Mix(style::kCoral, style::kSaffron, (cel - 2) / 4.0) : style::kInk);
      cairo_fill(cr);
    }
  } else if (mode == 7) {
    for (int i = -1; i <= 1; ++i) {
      canvas::EllipsePath(cr, cx + 8 * i, cy - 2, 2.5, 2.5);
      canvas::SetColor(cr, style::kWhite);
      cairo_fill(cr);
    }
  } else if (mode == 12) {
    cairo_arc(cr, cx, cy + 1, 5, 0, 1.6 * kPi);
    canvas::SetColor(cr, style::kWhite);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// The paddle breaking up as the last ball is lost.
void PaddleBreak(cairo_t* cr, int cel) {
  // Runs from 0 to 1 over the eight cels the picture is listed with, so the 7 has to follow if
  // that number changes.
  const double t = cel / 7.0;
  for (int i = 0; i < 8; ++i) {
    const double a = -kPi * (i + 0.5) / 8;
    // The angles all have a negative sine and y runs down, so the pieces rise.
    const double x = 75 + (i - 3.5) * 7 + std::cos(a) * 30 * t, y = 25 + std::sin(a) * 18 * t;
    cairo_save(cr);
    // Moving the origin to the piece's middle first makes it spin about itself. Neighbouring
    // pieces spin opposite ways, and in the last cel they are down to an opacity of 0.2.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (i % 2 ? 1 : -1) * t * 2);
    cairo_rectangle(cr, -4, -3, 8, 6);
    canvas::SetColor(cr, Mix(style::kTealLight, style::kCoral, t), 1 - 0.8 * t);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Kind 1 keeps the colours set at the start and the other kinds replace them. The ball sits in the
// middle of an 85 pixel square, which leaves room for its glow.
void Ball(cairo_t* cr, int kind, int cel) {
  const double c = 42.5;
  Rgb core = style::kWhite, glow = style::kTealLight;
  if (kind == 2) core = style::kSaffron, glow = style::kCoral;
  if (kind == 3) core = Rgb{0xA0, 0xA4, 0xAA}, glow = Rgb{0x60, 0x64, 0x6A};
  if (kind == 4) core = Rgb{0x9A, 0xA6, 0xB8}, glow = style::kSaffron;
  if (kind == 5) core = Rgb{0xC8, 0xF0, 0xEC}, glow = Rgb{0x7A, 0x5F, 0xC8};
  // For the heavy ball, cels 0 to 2 turn its band and cel 3 is the flash. The other kinds flash in
  // cel 1.
  const bool flash = kind == 4 ? cel == 3 : cel == 1;
  Glow(cr, c, c, kind == 2 ? 13 : 10, glow, flash ? 0.9 : 0.55);
  canvas::EllipsePath(cr, c, c, 5, 5);
  // The inner circle is set up and to the left of the ball's centre, which puts the highlight
  // there and makes the disc look round.
  cairo_pattern_t* shade = cairo_pattern_create_radial(c - 1.5, c - 1.5, 0.5, c, c, 5);
  canvas::AddStop(shade, 0, style::kWhite);
  canvas::AddStop(shade, 1, flash ? style::kWhite : core);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  if (kind == 4 && !flash) {
    // The heavy ball's turning band.
    const double a = cel * kPi / 3;
    // A quarter circle that starts 60 degrees further on in each cel: 0, 60, then 120.
    cairo_arc(cr, c, c, 4.2, a, a + kPi / 2);
    canvas::SetColor(cr, style::kInk, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// Power pills: a capsule with the power's letter, a shine running round as it falls. Good powers
// are teal, the ones that do harm coral, an extra life saffron.
void Pill(cairo_t* cr, int kind, int cel) {
  // Indexed by the pill's kind, 0 to 11. LegendControls keeps its descriptions in the same order,
  // so a change here has to be made there too.
  static const char* const kLetters[12] = {"S", "C", "W", "N", "!", "L",
                                           "F", "T", "D", "H", "+", "V"};
  // Narrow, fast and dud, going by the letters above and the legend's texts. The legend explains
  // the three colours to the player, so they must keep their meaning.
  const bool bad = kind == 3 || kind == 4 || kind == 8;
  const Rgb colour = kind == 10 ? style::kSaffron : bad ? style::kCoral : style::kTeal;
  canvas::RoundedRect(cr, 3, 10, 27, 13, 6.5);
  canvas::SetVerticalGradient(cr, 33, Mix(colour, style::kWhite, 0.45),
                              Mix(colour, style::kInk, 0.3));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kNightBottom);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The shine moves 8.5 pixels a cel, to x 8, 16.5 and 25. The capsule ends at x 30, so cel 2 has
  // it at the right end.
  canvas::EllipsePath(cr, 8 + 8.5 * cel, 13.5, 3, 1.5);
  canvas::SetColor(cr, style::kWhite, 0.7);
  cairo_fill(cr);
  CentredText(cr, kLetters[kind], style::kTextBoldFont, 10, 16.5, 17, style::kWhite);
}

// Cel 0 is the bolt, a white core inside a coral bar, and the other cel is a round glow in the
// same place.
void Laser(cairo_t* cr, int cel) {
  if (cel == 0) {
    cairo_rectangle(cr, 23, 12, 4, 22);
    canvas::SetColor(cr, style::kCoral);
    cairo_fill(cr);
    cairo_rectangle(cr, 24, 14, 2, 18);
    canvas::SetColor(cr, style::kWhite);
    cairo_fill(cr);
  } else {
    Glow(cr, 25, 25, 14, style::kSaffron, 0.9);
  }
}

// An obstacle of a kind: drifters are saucers, bombs spiked mines, space effects swirls, the
// creatures round critters with eyes; cel k turns its lights a step.
// How an obstacle stands in a cel: how far its lights have turned (in turns), how far it is open
// (space effects open, turn and close again) and whether it flashes from a hit.
struct Pose {
  // The defaults suit an obstacle that is fully open, so only the space effects have to set open.
  // turn counts whole turns, and Obstacle makes radians of it.
  double turn = 0, open = 1;
  bool flash = false;
};

// Dividing the cel by the length of the loop makes the step from the last cel back to cel 0 as
// large as any other, so the lights run on without a jump.
Pose ObstaclePose(int kind, int cel) {
  Pose pose;
  if (kind == 2) {
    // The six cels of the turn come twice, plain and then flashing. Cel 8 stands exactly where cel
    // 2 does, so a hit can switch between the sets without moving the lights.
    pose.turn = (cel % 6) / 6.0;
    pose.flash = cel >= 6;
  } else if (kind == 5 || kind == 6) {
    pose.turn = cel / double(ZANBOLT_BOMB_CELS);
  } else if (kind == 7 || kind == 8) {
    const int opening = kind == 7 ? 6 : 8, closing = kind == 7 ? 14 : 16;
    const int cels = kind == 7 ? ZANBOLT_VORTEX_CELS : ZANBOLT_WHIRL_CELS;
    pose.turn = cel / 8.0;
    // For kind 7, cel 0 is open by 1/6 and cel 5 fully. From the closing cel on it shrinks evenly
    // and ends at 0.15 in the last cel, so open never comes down to zero.
    if (cel < opening) pose.open = (cel + 1.0) / opening;
    if (cel >= closing) pose.open = 1 - 0.85 * (cel - closing + 1.0) / (cels - closing);
  } else {
    pose.turn = cel / double(ZANBOLT_OBSTACLE_CELS);
  }
  return pose;
}

// The cel counts ScreenPictures lists the obstacles with. ObstaclePose divides by the same
// constants, so the two functions have to be changed together.
int ObstacleCels(int kind) {
  if (kind == 2) return ZANBOLT_SHIELD_DRIFTER_CELS;
  if (kind == 5 || kind == 6) return ZANBOLT_BOMB_CELS;
  if (kind == 7) return ZANBOLT_VORTEX_CELS;
  if (kind == 8) return ZANBOLT_WHIRL_CELS;
  return ZANBOLT_OBSTACLE_CELS;
}

// The half sizes give both the centre and the extent of the drawing, so they have to match the
// size of the picture. mirrored turns the obstacle the other way round but leaves its shape as it
// is.
void Obstacle(cairo_t* cr, int kind, double halfWidth, double halfHeight, int cel,
              bool mirrored = false) {
  const double cx = halfWidth, cy = halfHeight;
  const Pose pose = ObstaclePose(kind, cel);
  const double turn = 2 * kPi * pose.turn * (mirrored ? -1 : 1);
  // Gives kinds 1 to 4 the colours of sectors 0 to 3, and kind 9 starts again at the first.
  const Rgb colour = pose.flash ? Mix(kSectorGlow[(kind - 1) % 4], style::kWhite, 0.6)
                                : kSectorGlow[(kind - 1) % 4];
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The shifts before and after make it grow and shrink about its own centre and not about the
  // picture's corner. A scale of zero would put the cairo context into an error state, so
  // pose.open has to stay above it.
  cairo_scale(cr, pose.open, pose.open);
  cairo_translate(cr, -cx, -cy);
  if (kind <= 4) {
    canvas::EllipsePath(cr, cx, cy + 4, 30, 10);
    canvas::SetVerticalGradient(cr, 2 * halfHeight, Mix(colour, style::kWhite, 0.4),
                                Mix(colour, style::kInk, 0.4));
    cairo_fill(cr);
    canvas::EllipsePath(cr, cx, cy - 3, 13, 9);
    canvas::SetColor(cr, style::kTealLight, 0.8);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      const double a = turn + i * 2 * kPi / 5;
      // The lamps run round an ellipse 24 wide and only 4 high, which makes the ring look as if
      // seen from the side.
      canvas::EllipsePath(cr, cx + std::cos(a) * 24, cy + 5 + std::sin(a) * 4, 2, 2);
      canvas::SetColor(cr, style::kSaffron);
      cairo_fill(cr);
    }
  } else if (kind <= 6) {
    for (int i = 0; i < 8; ++i) {
      // The spikes turn at half speed, so one loop takes them through half a turn. With eight of
      // them 45 degrees apart, that lands them on each other's places and the loop still joins.
      const double a = turn / 2 + i * kPi / 4;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12);
    }
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Covers the inner 8 of the spikes' 12 pixels, so it has to be drawn after them.
    canvas::EllipsePath(cr, cx, cy, 8, 8);
    canvas::SetColor(cr, cel % 2 ? style::kCoral : Rgb{0x60, 0x30, 0x28});
    cairo_fill(cr);
  } else if (kind <= 8) {
    for (int arm = 0; arm < 3; ++arm)
      for (int i = 0; i < 20; ++i) {
        // Each arm is a row of 20 dots, and each dot lies further out and 0.25 radians further
        // round than the one before, which bends the arm into a spiral. Outwards the dots grow
        // from 2 to 5.8 and fade from 0.5 to 0.12.
        const double r = halfWidth * 0.9 * i / 20, a = turn + arm * 2 * kPi / 3 + i * 0.25;
        canvas::EllipsePath(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 2 + i * 0.2,
                            2 + i * 0.2);
        canvas::SetColor(cr, kind == 7 ? Rgb{0x9B, 0x5F, 0xC8} : style::kTealLight, 0.5 - i * 0.02);
        cairo_fill(cr);
      }
  } else {
    // Kinds above 8 come here. ScreenPictures lists kinds 1 to 8 only, and it is LegendObstacles
    // that draws kind 9 this way.
    const double r = std::min(halfWidth, halfHeight) * 0.6;
    canvas::EllipsePath(cr, cx, cy, r, r * 0.85);
    canvas::SetVerticalGradient(cr, 2 * halfHeight, Mix(colour, style::kWhite, 0.3),
                                Mix(colour, style::kInk, 0.5));
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Swings the pupils to one side, back and to the other once in a loop, starting from the
    // middle at cel 0.
    const double look = std::sin(turn) * r * 0.15;
    for (double side : {-1.0, 1.0}) {
      canvas::EllipsePath(cr, cx + side * r * 0.35, cy - r * 0.2, r * 0.18, r * 0.22);
      canvas::SetColor(cr, style::kWhite);
      cairo_fill(cr);
      canvas::EllipsePath(cr, cx + side * r * 0.35 + look, cy - r * 0.18, r * 0.08, r * 0.1);
      canvas::SetColor(cr, style::kInk);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// A drifter breaking up: the saucer tips, splits and fades.
void DrifterEnding(cairo_t* cr, int kind, int cel, int cels) {
  // Starts one step in, so the first cel already shows the saucer moving, and reaches 1 in the
  // last cel.
  const double t = (cel + 1.0) / cels;
  const double cx = ZanboltObstacle::GetHalfWidth(1), cy = ZanboltObstacle::GetHalfHeight(1);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    // The clip is set before the shifts and the turn, so it stays on its half of the picture while
    // the saucer slides and tips behind it.
    cairo_rectangle(cr, side < 0 ? 0 : cx, 0, cx, 2 * cy);
    cairo_clip(cr);
    cairo_translate(cr, side * 18 * t, 10 * t * t);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, side * 0.5 * t);
    cairo_translate(cr, -cx, -cy);
    // Draws the saucer into a group first, so that it fades as a whole. Fading its parts one by
    // one would let the hull show through the dome.
    cairo_push_group(cr);
    Obstacle(cr, kind, cx, cy, cel);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - 0.8 * t);
    cairo_restore(cr);
  }
}

// The three explosions: a quick flash with sparks, a fireball that rolls into smoke, and a
// shock ring that throws out debris.
void Explosion(cairo_t* cr, int style, int cel, int cels) {
  // Taken from the middle of each cel, so t is never quite 0 or 1 and even the last cel still
  // shows something. The parameter style does not get in the way of style::kWhite, since C++ looks
  // for only namespaces and types before a double colon.
  const double t = (cel + 0.5) / cels;
  const double cx = ZanboltObstacle::GetHalfWidth(1), cy = ZanboltObstacle::GetHalfHeight(1);
  const double fade = 1 - t;
  if (style == 1) {
    Glow(cr, cx, cy, 14 + 30 * t, style::kWhite, 0.9 * fade);
    for (int i = 0; i < 12; ++i) {
      const double a = 2 * kPi * i / 12 + 0.2, r = 8 + 50 * t;
      canvas::EllipsePath(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.65, 2, 2);
      canvas::SetColor(cr, i % 2 ? style::kSaffron : style::kWhite, fade);
      cairo_fill(cr);
    }
  } else if (style == 2) {
    // The fireball is at its full radius of 40 by t = 0.4. Its bright core has gone out by t =
    // 0.625, while the smoke goes on spreading and rising.
    const double r = 10 + 30 * std::min(1.0, t * 2.5);
    Glow(cr, cx, cy, r * 1.4, style::kCoral, 0.8 * fade);
    Glow(cr, cx, cy, r * 0.8, style::kSaffron, 0.9 * std::max(0.0, 1 - t * 1.6));
    for (int i = 0; i < 6; ++i) {
      const double a = 2 * kPi * i / 6 + t, d = 12 + 26 * t;
      Glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6 - 10 * t, 8 + 10 * t,
           Rgb{0x6B, 0x73, 0x80}, 0.5 * fade);
    }
  } else {
    cairo_arc(cr, cx, cy, 6 + 60 * t, 0, 2 * kPi);
    canvas::SetColor(cr, style::kTealLight, 0.9 * fade);
    cairo_set_line_width(cr, 3 * fade + 0.5);
    cairo_stroke(cr);
    // The flash is gone after the first third, and max keeps its opacity from falling below zero
    // after that.
    Glow(cr, cx, cy, 20, style::kWhite, 0.8 * std::max(0.0, 1 - t * 3));
    for (int i = 0; i < 8; ++i) {
      const double a = 2 * kPi * i / 8 + 0.4, r = 6 + 56 * t;
      cairo_save(cr);
      // The debris flies out on a flattened circle, and the term in t squared makes it drop faster
      // as time goes on.
      cairo_translate(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.6 + 12 * t * t);
      cairo_rotate(cr, a + 6 * t);
      cairo_rectangle(cr, -3, -2, 6, 4);
      canvas::SetColor(cr, Rgb{0x8A, 0x8F, 0x99}, fade);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

// The halo round a drifter: a ring of lights that runs round (kind 3) or a shield that
// shimmers (kind 2); both loop over their cels without a seam.
void Halo(cairo_t* cr, bool shield, int cel) {
  const double cx = ZanboltObstacle::GetHalfWidth(1), cy = ZanboltObstacle::GetHalfHeight(1);
  // One full circle over the halo's cels. What moves below depends on it through sines and cosines
  // only, so the cel after the last would equal cel 0.
  const double phase = 2 * kPi * cel / ZANBOLT_HALO_CELS;
  if (shield) {
    canvas::EllipsePath(cr, cx, cy + 2, 52, 26);
    canvas::SetColor(cr, style::kTealLight, 0.35 + 0.2 * std::sin(phase));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      const double a = phase + i * 2 * kPi / 3;
      Glow(cr, cx + std::cos(a) * 52, cy + 2 + std::sin(a) * 26, 7, style::kWhite, 0.6);
    }
    return;
  }
  for (int i = 0; i < 10; ++i) {
    const double a = phase + i * 2 * kPi / 10;
    // A light's size goes with its number, but its brightness goes with its place, so each light
    // brightens as it passes the right side and dims on the left.
    Glow(cr, cx + std::cos(a) * 58, cy + 4 + std::sin(a) * 20, 4 + 2 * (i % 2), style::kSaffron,
         0.5 + 0.3 * std::cos(a));
  }
}

// The legend's pages fill the shell's legend frame, a paper panel whose buttons take the last
// fifty pixels; the pages keep above them.
constexpr int kLegendWidth = 420, kLegendHeight = 600;

// A caption in ink, left-aligned at (x, y).
void Caption(cairo_t* cr, const char* text, double x, double y, double size = 13,
             Rgb colour = style::kInk) {
  // Here y is the baseline, unlike in CentredText, so captions with the same y line up whatever
  // letters they have.
  canvas::SelectFont(cr, style::kTextFont, size);
  cairo_move_to(cr, x, y);
  canvas::SetColor(cr, colour);
  cairo_show_text(cr, text);
}

void LegendTitle(cairo_t* cr, const char* text) {
  CentredText(cr, text, style::kTitleFont, 22, kLegendWidth / 2.0, 38, style::kTeal);
}

// The legend's first page: how to play, and what each pill does.
void LegendControls(cairo_t* cr) {
  LegendTitle(cr, "Controls and pills");
  Caption(cr, "Move the mouse to steer the paddle.", 24, 78);
  Caption(cr, "Click to launch the ball or fire the laser.", 24, 98);
  Caption(cr, "Escape or P pauses the game.", 24, 118);
  // Indexed by the pill's kind and so in the same order as the letters in Pill.
  static const char* const kPowers[12] = {"slows the ball down",
                                          "the paddle catches the ball",
                                          "widens the paddle",
                                          "narrows the paddle",
                                          "speeds the ball up",
                                          "arms the paddle with a laser",
                                          "a fire ball burns through",
                                          "splits the ball into three",
                                          "a dud ball does no damage",
                                          "a heavy ball hits harder",
                                          "an extra life",
                                          "a curve ball bends"};
  for (int kind = 0; kind < 12; ++kind) {
    // The twelve rows are 30 apart and end at y 492, which leaves room for the two closing lines
    // at 518 and 536 above the buttons, which begin at 550.
    const double y = 162 + 30 * kind;
    cairo_save(cr);
    // Puts the middle of the 33 pixel pill picture 4.5 pixels above the caption's baseline, about
    // half way up its letters.
    cairo_translate(cr, 20, y - 21);
    Pill(cr, kind, 0);
    cairo_restore(cr);
    Caption(cr, kPowers[kind], 64, y);
  }
  Caption(cr, "Teal pills help, coral ones do harm.", 24, 518, 12, style::kTeal);
  Caption(cr, "The saffron pill is an extra life.", 24, 536, 12, style::kTeal);
}

// The legend's second page: what flies and walks in the field.
void LegendObstacles(cairo_t* cr) {
  LegendTitle(cr, "In the field");
  // The cel is picked so that the obstacle shows well standing still. The whirl takes cel 10,
  // between its opening and closing, where it is fully open; at cel 0 it would be an eighth of its
  // size.
  const struct {
    int kind, cel;
    double y;
    const char* lines[2];
  } kRows[] = {{1, 0, 70, {"Drifters cross the field and", "get in the ball's way."}},
               {5, 0, 175, {"Drifters drop mines, some aimed", "at the paddle: keep clear."}},
               {8, 10, 270, {"Whirls swallow the ball and", "throw it out again."}},
               {9, 0, 380, {"Creatures come out of some blocks;", "a hit or two finishes them."}}};
  for (const auto& row : kRows) {
    const double hw = ZanboltObstacle::GetHalfWidth(row.kind),
                 hh = ZanboltObstacle::GetHalfHeight(row.kind);
    cairo_save(cr);
    // Puts the obstacle's centre at (93, row.y + 44) whatever its size, so the dark discs stand in
    // one column. They reach x 139, clear of the captions at 170.
    cairo_translate(cr, 24 + 69 - hw, row.y + 44 - hh);
    cairo_arc(cr, hw, hh, 46, 0, 2 * kPi);
    canvas::SetColor(cr, style::kNightTop);
    cairo_fill(cr);
    Obstacle(cr, row.kind, hw, hh, row.cel);
    cairo_restore(cr);
    Caption(cr, row.lines[0], 170, row.y + 40);
    Caption(cr, row.lines[1], 170, row.y + 58);
  }
  Caption(cr, "Clear every breakable block to finish a level,", 24, 518, 12, style::kTeal);
  Caption(cr, "and all four sectors to win.", 24, 536, 12, style::kTeal);
}

// A button of the screen: teal, with its label in white, in the four states.
void ScreenButton(cairo_t* cr, int width, int height, int state, const char* label,
                  const char* sub) {
  // State 0 is the button at rest, with none of these set. A pressed button and its label both
  // move down by one pixel, for which the height leaves room below.
  const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
  const double down = pressed ? 1 : 0;
  canvas::RoundedRect(cr, 2, 2 + down, width - 4, height - 6, style::kButtonRadius);
  Rgb top = lit ? style::kTealLight : style::kTeal;
  if (disabled) top = Rgb{0x4A, 0x5C, 0x66};
  canvas::SetVerticalGradient(cr, height, top, Mix(top, style::kInk, 0.2));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, lit ? style::kSaffron : Mix(top, style::kWhite, 0.3));
  cairo_set_line_width(cr, lit ? 2 : 1);
  cairo_stroke(cr);
  const Rgb ink = disabled ? Rgb{0xB0, 0xB8, 0xC0} : style::kWhite;
  // With a second line the label moves up to 0.4 of the height and gets a larger font. Without one
  // it stands in the middle.
  CentredText(cr, label, style::kTitleFont, sub ? 20 : 18, width / 2.0,
              (sub ? height * 0.4 : height / 2.0) + down, ink);
  if (sub)
    CentredText(cr, sub, style::kTextFont, 11, width / 2.0, height * 0.72 + down,
                disabled ? ink : style::kSaffron);
}

// Where the ball sets off: a ring that grows in, pulses, and opens as the ball goes, with a
// chevron pointing the way it will travel.
void LaunchArrow(cairo_t* cr, int cel) {
  const double cx = 43, cy = 41;
  // Cels 0 to 3 grow the ring from a quarter to full size. Cels 4 to 11 pulse it through one whole
  // sine wave, between 0.2 and 0.9. From cel 12 on it opens by a quarter a cel and fades to a
  // fifth of its strength at cel 15.
  double grow = 1, glow = 0.8, open = 0;
  if (cel < 4)
    grow = (cel + 1) / 4.0;
  else if (cel < 12)
    glow = 0.55 + 0.35 * std::sin((cel - 4) * kPi / 4);
  else
    open = (cel - 11) / 4.0;
  const double alpha = 1 - 0.8 * open;
  cairo_arc(cr, cx, cy, 14 * grow + 10 * open, 0, 2 * kPi);
  canvas::SetColor(cr, style::kSaffron, glow * alpha);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int k = 0; k < 2; ++k) {
    const double y = cy + 20 * grow + 8 * k + 10 * open;
    cairo_move_to(cr, cx - 8 * grow, y);
    cairo_line_to(cr, cx, y + 7 * grow);
    cairo_line_to(cr, cx + 8 * grow, y);
  }
  canvas::SetColor(cr, style::kWhite, glow * alpha);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// A sign's plate across the field, `inset` in from each wall, centred on `y`, with a saffron rim.
void SignPlate(cairo_t* cr, double inset, double y, double halfHeight, double rim) {
  // For Sign's inset of 90 the plate runs from x 126 to x 513. The corner radius depends on the
  // height, and GameWonTitle repeats the shape of its own plate to clip the shine, so a change
  // here has to be carried over.
  canvas::RoundedRect(cr, kLeft + inset, y - halfHeight, kRight - kLeft - 2 * inset, 2 * halfHeight,
                      halfHeight < 40 ? 14 : 16);
  canvas::SetColor(cr, style::kNightBottom, 0.86);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
}

// A sector's emblem: a cratered asteroid, a ringed station, a crystal, an ice moon.
void Emblem(cairo_t* cr, int sector, double x, double y, double r, double alpha) {
  const Rgb colour = kSectorGlow[sector];
  cairo_save(cr);
  // Drawn into a group so that alpha applies to the finished emblem. Its parts overlap, and would
  // show through each other if each were faded alone.
  cairo_push_group(cr);
  if (sector == 0) {
    cairo_move_to(cr, x + r, y);
    for (int i = 1; i < 9; ++i) {
      // Nine corners 40 degrees apart, with every other one pulled in to 0.82 of the radius to
      // roughen the outline.
      const double a = i * kPi / 4.5, k = i % 2 ? 0.82 : 1.0;
      cairo_line_to(cr, x + std::cos(a) * r * k, y + std::sin(a) * r * k);
    }
    cairo_close_path(cr);
    canvas::SetVerticalGradient(cr, 2 * r, Mix(colour, style::kWhite, 0.3),
                                Mix(colour, style::kInk, 0.5));
    cairo_fill(cr);
    for (double c : {-0.35, 0.3})
      canvas::EllipsePath(cr, x + c * r, y + c * r * 0.6, r * 0.18, r * 0.16);
    canvas::SetColor(cr, style::kInk, 0.45);
    cairo_fill(cr);
  } else if (sector == 1) {
    canvas::EllipsePath(cr, x, y, r, r * 0.38);
    canvas::SetColor(cr, colour);
    cairo_set_line_width(cr, r * 0.18);
    cairo_stroke(cr);
    canvas::EllipsePath(cr, x, y, r * 0.42, r * 0.42);
    canvas::SetVerticalGradient(cr, 2 * r, style::kWhite, colour);
    cairo_fill(cr);
  } else if (sector == 2) {
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r * 0.62, y - r * 0.2);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r * 0.62, y - r * 0.2);
    cairo_close_path(cr);
    canvas::SetVerticalGradient(cr, 2 * r, Mix(colour, style::kWhite, 0.5), colour);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kWhite, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    canvas::EllipsePath(cr, x, y, r * 0.8, r * 0.8);
    canvas::SetVerticalGradient(cr, 2 * r, style::kWhite, colour);
    cairo_fill(cr);
    cairo_move_to(cr, x - r, y + r * 0.15);
    cairo_curve_to(cr, x - r * 0.4, y - r * 0.25, x + r * 0.4, y - r * 0.25, x + r, y - r * 0.35);
    canvas::SetColor(cr, style::kTealLight);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The cleared mark: a saffron seal with a white tick.
void ClearedMark(cairo_t* cr, double x, double y, double r, double alpha) {
  canvas::EllipsePath(cr, x, y, r, r);
  canvas::SetColor(cr, style::kSaffron, alpha);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kWhite, alpha);
  // The lower limits keep the rim and the tick visible on a small seal. At a radius of 13 they do
  // not come into play: the rim is 1.56 wide and the tick 2.6.
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  cairo_stroke(cr);
  cairo_move_to(cr, x - r * 0.45, y);
  cairo_line_to(cr, x - r * 0.1, y + r * 0.38);
  cairo_line_to(cr, x + r * 0.5, y - r * 0.35);
  cairo_set_line_width(cr, std::max(1.5, r * 0.2));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The cap style stays set in the context, so it goes back to cairo's default for later strokes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Where a sector button's emblem and cleared mark sit.
constexpr double kEmblemX = 24, kEmblemY = 22, kEmblemR = 13;
// As far from the right edge as the emblem is from the left. SectorCleared brings the mark to rest
// here and SectorOverlay draws it here in cel 2, so the one can follow the other without a jump.
constexpr double kMarkX = ZANBOLT_SECTOR_BUTTON_WIDTH - 24, kMarkY = 22, kMarkR = 13;

// Over a sector button: its emblem in the button's four looks (cel 2, the cleared sector, wears
// the mark), then, once chosen, a light that rises round the button and floods it (cels 4-22).
void SectorOverlay(cairo_t* cr, int sector, int cel) {
  const double w = ZANBOLT_SECTOR_BUTTON_WIDTH, h = ZANBOLT_SECTOR_BUTTON_HEIGHT;
  // The emblem goes down with the pressed button, by the same pixel as in ScreenButton.
  const double down = cel == 1 ? 1 : 0;
  if (cel == 3 || cel >= 4) Glow(cr, kEmblemX, kEmblemY, kEmblemR * 2, kSectorGlow[sector], 0.7);
  Emblem(cr, sector, kEmblemX, kEmblemY + down, kEmblemR, cel == 2 ? 0.5 : 1);
  if (cel == 2) ClearedMark(cr, kMarkX, kMarkY, kMarkR, 1);
  if (cel < 4) return;
  // Runs from 0 at cel 4 to 1 at cel 22, the last cel of the light.
  const double t = (cel - 4) / 18.0;
  // The same rectangle and radius as ScreenButton gives a button that is not pressed, so the light
  // follows its edge.
  canvas::RoundedRect(cr, 2, 2, w - 4, h - 6, style::kButtonRadius);
  canvas::SetColor(cr, Mix(kSectorGlow[sector], style::kWhite, t), 0.35 + 0.65 * t);
  cairo_set_line_width(cr, 2 + 3 * t);
  cairo_stroke(cr);
  // A band of light sweeps across, and the button brightens behind it.
  canvas::RoundedRect(cr, 2, 2, w - 4, h - 6, style::kButtonRadius);
  // cairo_save does not put the path away, so the rectangle made just before still serves the
  // clip. The restore at the end then lifts that clip.
  cairo_save(cr);
  cairo_clip(cr);
  canvas::SetColor(cr, style::kWhite, 0.25 * t);
  cairo_paint(cr);
  // The band starts 40 pixels left of the button and ends 40 right of it. The factor 1.6 gets it
  // there by cel 16, and min holds it outside while the button goes on brightening.
  const double band = -40 + (w + 80) * std::min(1.0, t * 1.6);
  blockart::PaintShine(cr, band, 30, 0.5);
  cairo_restore(cr);
}

// A sector just cleared: its mark stamps down from the middle of the button, large and faint,
// into its corner, where it rests as the cleared button wears it.
void SectorCleared(cairo_t* cr, int sector, int cel) {
  // ease runs ahead of t and slows towards the end: at cel 9, t is 0.5 and ease 0.75. The mark has
  // then come three quarters of the way and shrunk from 39 to 19.5 pixels, on its way to 13.
  const double t = cel / 18.0, ease = 1 - (1 - t) * (1 - t);
  const double w = ZANBOLT_SECTOR_BUTTON_WIDTH, h = ZANBOLT_SECTOR_BUTTON_HEIGHT;
  // Ends at an opacity of 0.5, which is how SectorOverlay shows the emblem of a cleared sector.
  Emblem(cr, sector, kEmblemX, kEmblemY, kEmblemR, 1 - 0.5 * t);
  const double x = w / 2 + (kMarkX - w / 2) * ease, y = h / 2 + (kMarkY - h / 2) * ease;
  if (cel < 18) Glow(cr, x, y, kMarkR * (4 - 2 * ease), style::kSaffron, 0.5 * (1 - t));
  ClearedMark(cr, x, y, kMarkR * (3 - 2 * ease), 0.35 + 0.65 * t);
}

// A firework's burst: `age` cels after its launch it rises for four, then bursts and fades.
void Firework(cairo_t* cr, double x, double y, Rgb colour, int age, int sparks) {
  // Ages outside 0 to 17 draw nothing, so WinAnimation can pass every burst in every cel without
  // checking whether it has begun or is over.
  if (age < 0 || age >= 18) return;
  if (age < 4) {
    // The rocket is 160, 120, 80 and then 40 pixels below the place where it bursts.
    const double rise = (4 - age) * 40.0;
    cairo_move_to(cr, x, y + rise + 24);
    cairo_line_to(cr, x, y + rise);
    canvas::SetColor(cr, style::kSaffron, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  // Reaches 1 at age 17, the last one drawn. The radius goes from 20 to 100, fast at first and
  // then slowing down.
  const double t = (age - 4) / 13.0, r = 20 + 80 * (1 - (1 - t) * (1 - t));
  if (age < 7) Glow(cr, x, y, 40, style::kWhite, 0.7 * (1 - t * 3));
  for (int i = 0; i < sparks; ++i) {
    const double a = 2 * kPi * i / sparks, fall = 30 * t * t;
    // All sparks drop by the same growing amount, so the ring sinks as a whole while it widens.
    const double sx = x + std::cos(a) * r, sy = y + std::sin(a) * r + fall;
    canvas::EllipsePath(cr, sx, sy, 2.6 * (1 - 0.5 * t), 2.6 * (1 - 0.5 * t));
    canvas::SetColor(cr, i % 3 ? colour : style::kWhite, 1 - t);
    cairo_fill(cr);
  }
}

// The fireworks over the field when every sector is cleared.
void WinAnimation(cairo_t* cr, int cel) {
  struct Burst {
    double x, y;
    int start, colour;
  };
  // start is the cel a burst is launched in and colour an index into kSectorGlow. The last one
  // starts at cel 31 and so is drawn up to cel 48.
  static constexpr Burst kBursts[] = {{200, 180, 0, 0},  {440, 140, 5, 2},  {320, 260, 10, 1},
                                      {140, 320, 15, 3}, {500, 300, 20, 0}, {260, 120, 25, 2},
                                      {420, 220, 27, 3}, {320, 170, 31, 1}};
  for (const Burst& b : kBursts)
    Firework(cr, b.x, b.y, Mix(kSectorGlow[b.colour], style::kWhite, 0.2), cel - b.start, 18);
}

// The won title: the sign grows in and its words come up (cels 0-42), then a shine runs over it
// in a loop that joins without a seam (cels 43-54).
void GameWonTitle(cairo_t* cr, int cel) {
  // The middle of the field, x 319.5, and not of the screen, since the side panel takes up the
  // right.
  const double cx = (kLeft + kRight) / 2, cy = 220;
  // The plate is fully grown at cel 12. The words begin only then and are complete at cel 36.
  const double grow = std::min(1.0, cel / 12.0);
  const double words = std::clamp((cel - 12) / 24.0, 0.0, 1.0);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 0.6 + 0.4 * grow, 0.6 + 0.4 * grow);
  cairo_translate(cr, -cx, -cy);
  cairo_push_group(cr);
  SignPlate(cr, 70, cy, 50, 3);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, grow);
  cairo_restore(cr);
  if (words > 0) {
    // Both lines go into one group and fade in together, shadows included. The upper one also
    // rises its last 10 pixels.
    cairo_push_group(cr);
    CentredText(cr, "Every sector cleared!", style::kTitleFont, 28, cx, cy - 12 + 10 * (1 - words),
                style::kWhite);
    CentredText(cr, "The galaxy is safe", style::kTextBoldFont, 14, cx, cy + 26, style::kSaffron);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, words);
  }
  // Stars round the sign twinkle in turn; in the loop a shine crosses the sign.
  for (int i = 0; i < 6; ++i) {
    // In the intro star i begins to light up after cel 30 + i and takes six cels, so the last is
    // full at cel 41. In the loop the stars are a sixth of a cycle apart and repeat after 12 cels.
    // The 43 and 12 have to agree with the intro and loop cel counts.
    const double phase = cel < ZANBOLT_GAME_WON_INTRO_CELS
                             ? std::min(1.0, std::max(0.0, (cel - 30 - i) / 6.0))
                             : 0.5 + 0.5 * std::cos(2 * kPi * ((cel - 43) / 12.0 + i / 6.0));
    // The stars run from x 131 to x 508, by turns 62 above and below the centre, which is outside
    // the plate's half height of 50.
    const double x = kLeft + 95 + i * (kRight - kLeft - 190) / 5, y = cy + (i % 2 ? 62 : -62);
    Glow(cr, x, y, 8 + 4 * phase, style::kStarlight, 0.4 + 0.5 * phase);
  }
  if (cel >= ZANBOLT_GAME_WON_INTRO_CELS) {
    // Starts at the plate's left edge in cel 43 and moves a twelfth of its width a cel. The step
    // after cel 54 would bring it to the right edge, and there the loop goes back to the left.
    const double band = kLeft + 70 + (kRight - kLeft - 140) * (cel - 43) / 12.0;
    // Repeats the outline SignPlate draws for an inset of 70 and a half height of 50, so that the
    // shine stays on the plate.
    canvas::RoundedRect(cr, kLeft + 70, cy - 50, kRight - kLeft - 140, 100, 16);
    cairo_save(cr);
    cairo_clip(cr);
    blockart::PaintShine(cr, band, 40, 0.18);
    cairo_restore(cr);
  }
}

// The side panel's plaque of finished sectors.
void SectorsPanel(cairo_t* cr) {
  // Set in by one pixel, so that the rim, 2 pixels wide, lies wholly inside the picture.
  canvas::RoundedRect(cr, 1, 1, ZANBOLT_SECTORS_PANEL_WIDTH - 2, ZANBOLT_SECTORS_PANEL_HEIGHT - 2,
                      10);
  canvas::SetColor(cr, style::kNightBottom, 0.8);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kTeal);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  CentredText(cr, "CLEARED", style::kTextBoldFont, 10, ZANBOLT_SECTORS_PANEL_WIDTH / 2.0, 13,
              style::kTealLight);
}

// A finished sector's badge: its emblem on a ring of its colour.
void SectorBadge(cairo_t* cr, int sector) {
  // The ring's outer edge is one pixel inside the picture, and the emblem's radius is 5 less than
  // the ring's.
  const double c = ZANBOLT_SECTOR_BADGE_SIZE / 2.0;
  canvas::EllipsePath(cr, c, c, c - 2, c - 2);
  canvas::SetColor(cr, style::kNightTop);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, kSectorGlow[sector]);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Emblem(cr, sector, c, c, c - 7, 1);
}

void Sign(cairo_t* cr, const char* text, double y, double size) {
  SignPlate(cr, 90, y, 32, 2);
  CentredText(cr, text, style::kTitleFont, size, (kLeft + kRight) / 2, y, style::kWhite);
}

}  // namespace

// The draw functions run after this function has returned, so they take what they need by value. A
// reference to a loop variable would be dangling by then.
std::vector<ScreenPicture> ScreenPictures() {
  std::vector<ScreenPicture> pictures;
  const auto add = [&](int32_t number, int width, int height, int cels,
                       std::function<void(cairo_t*, int)> draw) {
    pictures.push_back({number, width, height, cels, std::move(draw)});
  };
  add(ZANBOLT_PICTURE_ROOM, kWidth, kHeight, 1,
      [](cairo_t* cr, int) { blockart::PaintNight(cr, kWidth, kHeight); });
  for (int sector = 0; sector < 4; ++sector) {
    add(GetZanboltBackdropPicture(sector), kWidth, kHeight, 1,
        [sector](cairo_t* cr, int) { Backdrop(cr, sector); });
    add(GetZanboltOverlayPicture(sector), kWidth, kHeight, 1,
        [sector](cairo_t* cr, int) { Overlay(cr, sector); });
    add(GetZanboltRoomPicture(sector), kWidth, kHeight, 1, [sector](cairo_t* cr, int) {
      // The backdrop again, darkened by a night colour at 0.7.
      Backdrop(cr, sector);
      cairo_rectangle(cr, 0, 0, kWidth, kHeight);
      canvas::SetColor(cr, style::kNightBottom, 0.7);
      cairo_fill(cr);
    });
  }
  add(ZANBOLT_PICTURE_PANEL, kWidth, kHeight, 1, [](cairo_t* cr, int) { Panel(cr); });
  add(ZANBOLT_PICTURE_LIFE, 36, 14, 1, [](cairo_t* cr, int) {
    // Moves the paddle's middle from x 75 to x 18, the middle of the 36 pixel picture. With a half
    // width of 16 it covers x 2 to 34.
    cairo_translate(cr, -57, -17);
    cairo_scale(cr, 1, 1);
    Paddle(cr, 16, 1, 0);
  });
  for (int mode = 1; mode <= 12; ++mode) {
    const int32_t number = GetZanboltPaddlePicture(mode);
    // Modes 8 to 10 get no picture of their own here.
    if (mode >= 8 && mode <= 10) continue;
    // Half widths in pixels: 57 for mode 2, 18 for mode 3, 23 for modes 5, 11 and 12, and 31 for
    // the rest. The widest reaches from x 18 to x 132 of the picture's 150.
    const double half = mode == 2 ? 57 : mode == 3 ? 18 : mode == 5 || mode >= 11 ? 23 : 31;
    add(number, 150, 50, ZANBOLT_PADDLE_CELS,
        [half, mode](cairo_t* cr, int cel) { Paddle(cr, half, mode, cel); });
  }
  add(ZANBOLT_PICTURE_PADDLE_BREAK, 150, 50, 8, PaddleBreak);
  add(ZANBOLT_PICTURE_LAUNCH_ARROW, 86, 82, ZANBOLT_LAUNCH_ARROW_CELS, LaunchArrow);
  // The sector screen's lights: a glow in the sector's colour behind its button.
  for (int sector = 0; sector < 4; ++sector)
    add(ZANBOLT_PICTURE_LIGHT + sector, kWidth, kHeight, 1, [sector](cairo_t* cr, int) {
      Glow(cr, ZANBOLT_SECTOR_BUTTON_X[sector] + ZANBOLT_SECTOR_BUTTON_WIDTH / 2.0,
           ZANBOLT_SECTOR_BUTTON_Y[sector] + ZANBOLT_SECTOR_BUTTON_HEIGHT / 2.0, 170,
           kSectorGlow[sector], 0.85);
    });
  for (int kind = 1; kind <= 5; ++kind)
    add(GetZanboltBallPicture(kind), 85, 85, ZANBOLT_BALL_CELS,
        [kind](cairo_t* cr, int cel) { Ball(cr, kind, cel); });
  for (int kind = 0; kind < 12; ++kind)
    add(GetZanboltPillPicture(kind), 33, 33, ZANBOLT_PILL_CELS,
        [kind](cairo_t* cr, int cel) { Pill(cr, kind, cel); });
  add(ZANBOLT_PICTURE_LASER, 50, 50, 2, Laser);
  for (int kind = 1; kind <= 8; ++kind) {
    if (kind == 6) continue;  // the two bombs share a picture
    const double hw = ZanboltObstacle::GetHalfWidth(kind),
                 hh = ZanboltObstacle::GetHalfHeight(kind);
    // Doubled before rounding, so a half width such as 22.5 gives exactly 45 pixels.
    const int width = int(std::lround(2 * hw)), height = int(std::lround(2 * hh));
    add(GetZanboltObstaclePicture(kind), width, height, ObstacleCels(kind),
        [kind, hw, hh](cairo_t* cr, int cel) { Obstacle(cr, kind, hw, hh, cel); });
    if (kind == 8)
      add(ZANBOLT_PICTURE_WHIRL_MIRRORED, width, height, ObstacleCels(kind),
          [kind, hw, hh](cairo_t* cr, int cel) { Obstacle(cr, kind, hw, hh, cel, true); });
  }
  // The drifters' endings, the explosions and the halos, all in a drifter's box.
  const int dw = int(std::lround(2 * ZanboltObstacle::GetHalfWidth(1))),
            dh = int(std::lround(2 * ZanboltObstacle::GetHalfHeight(1)));
  for (int kind : {1, 3, 4}) {
    // One cel for every three steps of the ending's length, rounded up so that the last steps have
    // a cel too: a length of 10 gives 4 cels. The function needs the count as well, to spread its
    // motion over them.
    const int cels = (ZanboltObstacle::GetEndLength(kind) + 2) / 3;
    add(ZANBOLT_PICTURE_DRIFTER_ENDING[kind], dw, dh, cels,
        [kind, cels](cairo_t* cr, int cel) { DrifterEnding(cr, kind, cel, cels); });
  }
  for (int style = 1; style <= 3; ++style) {
    const int cels = (ZanboltObstacle::GetExplosionLength(style) + 2) / 3;
    add(ZANBOLT_PICTURE_EXPLOSION + style, dw, dh, cels,
        [style, cels](cairo_t* cr, int cel) { Explosion(cr, style, cel, cels); });
  }
  add(ZANBOLT_PICTURE_DRIFTER_HALO, dw, dh, ZANBOLT_HALO_CELS,
      [](cairo_t* cr, int cel) { Halo(cr, false, cel); });
  add(ZANBOLT_PICTURE_SHIELD_HALO, dw, dh, ZANBOLT_HALO_CELS,
      [](cairo_t* cr, int cel) { Halo(cr, true, cel); });
  for (int sector = 0; sector < 4; ++sector)
    add(ZANBOLT_PICTURE_SECTOR_BUTTON + sector, ZANBOLT_SECTOR_BUTTON_WIDTH,
        ZANBOLT_SECTOR_BUTTON_HEIGHT, 4, [sector](cairo_t* cr, int state) {
          ScreenButton(cr, ZANBOLT_SECTOR_BUTTON_WIDTH, ZANBOLT_SECTOR_BUTTON_HEIGHT, state,
                       kSectorNames[sector], state == 2 ? "cleared" : "choose this sector");
        });
  add(ZANBOLT_PICTURE_SECTOR_TITLE, kWidth, kHeight, 1,
      [](cairo_t* cr, int) { Sign(cr, "Choose a sector", 90, 26); });
  for (int sector = 0; sector < 4; ++sector) {
    add(ZANBOLT_PICTURE_SECTOR_OVERLAY + sector, ZANBOLT_SECTOR_BUTTON_WIDTH,
        ZANBOLT_SECTOR_BUTTON_HEIGHT, ZANBOLT_SECTOR_OVERLAY_CELS,
        [sector](cairo_t* cr, int cel) { SectorOverlay(cr, sector, cel); });
    add(ZANBOLT_PICTURE_SECTOR_CLEARED + sector, ZANBOLT_SECTOR_BUTTON_WIDTH,
        ZANBOLT_SECTOR_BUTTON_HEIGHT, ZANBOLT_SECTOR_CLEARED_CELS,
        [sector](cairo_t* cr, int cel) { SectorCleared(cr, sector, cel); });
  }
  add(ZANBOLT_PICTURE_SECTORS_PANEL, ZANBOLT_SECTORS_PANEL_WIDTH, ZANBOLT_SECTORS_PANEL_HEIGHT, 1,
      [](cairo_t* cr, int) { SectorsPanel(cr); });
  // SectorBadge is passed as it is, so its cel index is the sector, one cel for each of the four.
  add(ZANBOLT_PICTURE_SECTOR_BADGE, ZANBOLT_SECTOR_BADGE_SIZE, ZANBOLT_SECTOR_BADGE_SIZE, 4,
      SectorBadge);
  add(ZANBOLT_PICTURE_LEGEND, kLegendWidth, kLegendHeight, 1,
      [](cairo_t* cr, int) { LegendControls(cr); });
  add(ZANBOLT_PICTURE_LEGEND + 1, kLegendWidth, kLegendHeight, 1,
      [](cairo_t* cr, int) { LegendObstacles(cr); });
  add(ZANBOLT_PICTURE_WIN_ANIMATION, kWidth, kHeight, ZANBOLT_WIN_ANIMATION_CELS, WinAnimation);
  add(ZANBOLT_PICTURE_GAME_WON, kWidth, kHeight,
      ZANBOLT_GAME_WON_INTRO_CELS + ZANBOLT_GAME_WON_LOOP_CELS, GameWonTitle);
  add(ZANBOLT_PICTURE_GAME_OVER, kWidth, kHeight, 1,
      [](cairo_t* cr, int) { Sign(cr, "Game over", 220, 30); });
  add(ZANBOLT_PICTURE_NEW_GAME, 160, 46, 4,
      [](cairo_t* cr, int state) { ScreenButton(cr, 160, 46, state, "New Game", nullptr); });
  add(ZANBOLT_PICTURE_CONTINUE, 160, 46, 4,
      [](cairo_t* cr, int state) { ScreenButton(cr, 160, 46, state, "Continue", nullptr); });
  // Cel 0 is the small hint at the foot of the side panel during play, and cel 1 the sign across
  // the field.
  add(ZANBOLT_PICTURE_PAUSE_SIGN, kWidth, kHeight, 2, [](cairo_t* cr, int cel) {
    if (cel == 0) {
      CentredText(cr, "Esc: pause", style::kTextFont, 10, 710, 585, style::kTealLight);
      return;
    }
    Sign(cr, "Paused - press Esc to go on", 300, 20);
  });
  // Puts the list in order of number, whatever order the pictures were added in. The numbers
  // should differ, since zanbolt_pictures names each file after one and a second picture with the
  // same number would replace the first.
  std::sort(pictures.begin(), pictures.end(),
            [](const ScreenPicture& a, const ScreenPicture& b) { return a.number < b.number; });
  return pictures;
}

}  // namespace screenart
