/*
 * Builds the list of pictures for the round and race result dialogs, each with a number, a size, a
 * count of cels, an offset and a function that draws one cel with cairo. The helpers above
 * DialogPictures paint panels, figures and ornaments in the picture's own coordinates, and the
 * draw functions tie them to fixed sizes. Those functions are stored and run after the loops that
 * made them have ended, so they capture loop values by copy. Motion depends on the cel number
 * alone, which makes every cel repeatable in any order.
 */
#include <cmath>
#include <string>

#include "games/maze/model/gorlanstate.h"
#include "tools/maze/mazeart.h"

namespace mazeart {

namespace {

using style::Rgb;

// A full turn in radians. Cairo's y axis points down, so growing angles run clockwise on the
// picture and -kTau / 4 points straight up.
constexpr double kTau = 6.283185307179586;
constexpr Rgb kOutline{0x2B, 0x2A, 0x33};
// The round result's panel, both themes; its button and texts stand on it at fixed points.
constexpr int kPanelW = 460, kPanelH = 330;
// The sines below divide the full turn by this count, so the step from cel 7 back to cel 0 is as
// smooth as the others.
constexpr int kPoseCels = 8;

// Both themes are filled by position, so moving a field here would silently swap colours in them.
struct Theme {
  Rgb top, bottom, panel, edge, accent, text;
};
constexpr Theme kGreek{{0x7E, 0xC4, 0xE8}, {0xE8, 0xD8, 0xB0}, {0xF7, 0xF0, 0xE0},
                       {0xC9, 0x8A, 0x55}, {0x2F, 0x5F, 0xA8}, style::kInk};
constexpr Theme kHaunted{{0x3A, 0x2E, 0x5C}, {0x14, 0x10, 0x24}, {0xE4, 0xDE, 0xF0},
                         {0x8E, 0x7A, 0xB8}, {0x5E, 0x8A, 0x2E}, style::kInk};
constexpr Rgb kGold{0xE8, 0xB8, 0x3A};
constexpr Rgb kMarble{0xEE, 0xEA, 0xE2};

void Disc(cairo_t* cr, double x, double y, double r, Rgb fill, Rgb line, double width) {
  // Without a new sub-path, cairo would draw a line from any current point to the start of the
  // arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, kTau);
  // A width of 0 means no outline, and then `line` is ignored.
  if (width > 0) {
    canvas::FillAndLine(cr, fill, line, width);
    return;
  }
  canvas::SetColor(cr, fill);
  cairo_fill(cr);
}

// Ten points alternate between the full radius and 0.45 of it, starting at the top, which gives
// five tips. The outline stays 0.8 wide at any size, so it weighs more on small stars.
void Star(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha = 1.0) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kTau / 4 + i * kTau / 10;
    const double rr = i % 2 == 0 ? r : r * 0.45;
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  canvas::SetColor(cr, colour, alpha);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, kOutline, 0.6 * alpha);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// A rounded panel with its frame and soft shadow, the dialogs' ground.
void Panel(cairo_t* cr, int w, int h, Rgb fill, Rgb shade, Rgb edge) {
  // The shadow is painted first, from the same rounded box as the panel, so that the panel covers
  // its middle. The box ends 5 short of the right and bottom edges (3 + w - 8 = w - 5), which
  // leaves room for the shadow.
  canvas::SoftShadow(cr, w, h, style::kButtonShadow,
                     [&](cairo_t* c) { canvas::RoundedRect(c, 3, 3, w - 8, h - 8, 12); });
  canvas::RoundedRect(cr, 3, 3, w - 8, h - 8, 12);
  canvas::SetVerticalGradient(cr, h, fill, shade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, edge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void GreekBackground(cairo_t* cr) {
  Panel(cr, kPanelW, kPanelH, kGreek.panel, canvas::Mix(kGreek.panel, kGreek.edge, 0.25),
        kGreek.edge);
  // A pediment over the title, and a column at either side.
  cairo_move_to(cr, 30, 58);
  cairo_line_to(cr, kPanelW / 2.0, 14);
  cairo_line_to(cr, kPanelW - 34.0, 58);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, canvas::Mix(kMarble, kGreek.edge, 0.15), kGreek.edge, 1.5);
  // The columns span x 22 to 44 and 412 to 434, inside a panel box that runs from 3 to 455.
  for (double x : {22.0, kPanelW - 48.0}) {
    canvas::RoundedRect(cr, x, 66, 22, 200, 3);
    canvas::FillAndLine(cr, kMarble, kGreek.edge, 1.2);
    canvas::SetColor(cr, kGreek.edge, 0.5);
    cairo_set_line_width(cr, 1);
    // Three grooves per column, at x + 6, x + 11 and x + 16. They gather in one path and are
    // stroked together after the loop.
    for (double fx = x + 6; fx < x + 20; fx += 5) {
      cairo_move_to(cr, fx, 72);
      cairo_line_to(cr, fx, 260);
    }
    cairo_stroke(cr);
  }
  // The floor the figures stand on.
  canvas::SetColor(cr, kGreek.edge, 0.35);
  cairo_rectangle(cr, 60, 212, kPanelW - 120, 2);
  cairo_fill(cr);
}

void HauntedBackground(cairo_t* cr) {
  Panel(cr, kPanelW, kPanelH, kHaunted.top, kHaunted.bottom, kHaunted.edge);
  canvas::Glow(cr, 380, 60, 40, style::kStarlight, 0.35);
  Disc(cr, 380, 60, 20, Rgb{0xF4, 0xEC, 0xC8}, kOutline, 1);
  // The multipliers and remainders scatter the stars without a random source, so each run gives
  // the same sky: star 0 is at (30, 20), star 1 at (97, 61).
  for (int i = 0; i < 14; ++i)
    Star(cr, 30 + (i * 67) % 400, 20 + (i * 41) % 90, 2.5, style::kStarlight, 0.7);
  // Rolling hills with the figures' ground.
  cairo_move_to(cr, 6, 250);
  cairo_curve_to(cr, 120, 225, 330, 270, kPanelW - 8.0, 240);
  cairo_line_to(cr, kPanelW - 8.0, kPanelH - 8.0);
  cairo_line_to(cr, 6, kPanelH - 8.0);
  cairo_close_path(cr);
  canvas::SetColor(cr, Rgb{0x2E, 0x4A, 0x2A});
  cairo_fill(cr);
}

// A figure in a pose: 0 plain (a little sway), 1 goal beaten (hops and cheers), 2 winner (jumps
// high with stars; cels 4 to 7 are its swing). `rise` scales how high a winner's jump goes.
void PoseFigure(cairo_t* cr, double cx, double feetY, double scale, Rgb colour, bool girl,
                bool haunted, int pose, int cel, double rise) {
  double lift = 0, tilt = 0;
  if (pose == 0) {
    // The sway is at most 0.05 radians, about 3 degrees, to either side.
    tilt = std::sin(cel * kTau / kPoseCels) * 0.05;
  } else if (pose == 1) {
    // The absolute value turns one sine wave into two hops per eight cels: the feet touch the
    // ground at cels 0 and 4 and are highest, 12 * scale, at cels 2 and 6.
    lift = std::fabs(std::sin(cel * kTau / kPoseCels)) * 12 * scale;
  } else {
    // Cels 0 to 3 climb in equal steps, then 4 to 7 swing between 0.8 and 1.0 of the rise. With a
    // rise of 40 the lifts are 0, 10, 20, 30, 32, 37.7, 40 and 37.7; one step further the sine is
    // back at 0, so cels 4 to 7 can repeat by themselves.
    lift = cel < 4 ? cel * rise / 4 : rise * (0.8 + 0.2 * std::sin((cel - 4) * kTau / 8));
  }
  cairo_save(cr);
  // The origin moves to the feet before the rotation, so the figure sways about its feet.
  // Everything drawn from here on uses negative y for up and moves along with the lift.
  cairo_translate(cr, cx, feetY - lift);
  cairo_rotate(cr, tilt);
  // Arms: down at the sides when plain, up in the air when cheering.
  const bool up = pose > 0 && (pose == 2 || cel % 2 == 1);
  // The arms are stroked before Child draws, so the body goes over their inner ends. In pose 1
  // they are up only on the odd cels, in pose 2 on every cel.
  canvas::SetColor(cr, kOutline);
  cairo_set_line_width(cr, 3.2 * scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 7 * scale, -16 * scale);
    cairo_line_to(cr, side * (up ? 14 : 11) * scale, (up ? -30 : -6) * scale);
  }
  cairo_stroke(cr);
  Child(cr, 0, 0, scale, colour, girl, 2, 0, haunted);
  if (pose == 1) {
    // A laurel of leaves round the head.
    for (int i = 0; i < 7; ++i) {
      // The angles run from 0.55 to 0.91 of a turn, which with y pointing down is the arc over the
      // top of the head, from left to right.
      const double a = kTau * (0.55 + i * 0.06);
      canvas::SetColor(cr, Rgb{0x4C, 0xA0, 0x4A});
      canvas::EllipsePath(cr, std::cos(a) * 11 * scale, -29 * scale + std::sin(a) * 11 * scale,
                          2.6 * scale, 1.6 * scale);
      cairo_fill(cr);
    }
  }
  if (pose == 2) {
    for (int i = 0; i < 3; ++i) {
      // The three stars stay a third of a turn apart and move a sixteenth per cel, on an oval 20
      // wide and 14 high to either side of its centre, times the scale.
      const double a = kTau * (i / 3.0 + cel / 16.0);
      Star(cr, std::cos(a) * 20 * scale, -30 * scale + std::sin(a) * 14 * scale, 4 * scale,
           style::kSaffron);
    }
  }
  cairo_restore(cr);
}

// The goal's own figure where the second seat has no player: a friendly hourglass (Greek) or a
// little ghost (Haunted), still, hopping or spinning by the same three poses.
void GoalFigure(cairo_t* cr, double cx, double feetY, bool haunted, int pose, int cel) {
  // Poses 1 and 2 share the hop, up to 10 at cels 2 and 6; pose 0 stays on the ground.
  const double hop = pose == 0 ? 0 : std::fabs(std::sin(cel * kTau / kPoseCels)) * 10;
  cairo_save(cr);
  cairo_translate(cr, cx, feetY - hop);
  // The winner spins: narrowed as it turns, but never gone.
  if (pose == 2) cairo_scale(cr, 0.35 + 0.65 * std::fabs(std::cos(cel * kTau / kPoseCels)), 1);
  if (haunted) {
    cairo_move_to(cr, -16, 0);
    cairo_curve_to(cr, -18, -40, -12, -56, 0, -56);
    cairo_curve_to(cr, 12, -56, 18, -40, 16, 0);
    // Four strokes back from right to left make the zigzag hem, through (8, -6), (0, 0) and (-8,
    // -6) to (-16, 0), where the outline began.
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, 16 - 8 * (i + 1), i % 2 == 0 ? -6 : 0);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, Rgb{0xF4, 0xF2, 0xFA}, kOutline, 1.2);
  } else {
    cairo_move_to(cr, -14, -52);
    cairo_line_to(cr, 14, -52);
    cairo_line_to(cr, 2, -28);
    cairo_line_to(cr, 14, -4);
    cairo_line_to(cr, -14, -4);
    cairo_line_to(cr, -2, -28);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, Rgb{0xDD, 0xEE, 0xF6}, kOutline, 1.2);
    canvas::SetColor(cr, kGold);
    // The sand heap gets narrower and taller with the cel: 18 wide and 4 high at cel 0, 9.6 wide
    // and 11 high at cel 7. It changes in pose 0 as well, where nothing else of the hourglass
    // moves.
    cairo_move_to(cr, -9 + cel * 0.6, -8);
    cairo_line_to(cr, 9 - cel * 0.6, -8);
    cairo_line_to(cr, 0, -8 - 4 - cel);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (double y : {-56.0, -4.0}) {
      canvas::RoundedRect(cr, -17, y, 34, 5, 2);
      canvas::FillAndLine(cr, kGreek.edge, kOutline, 1);
    }
  }
  canvas::SetColor(cr, kOutline);
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 5, haunted ? -38 : -44, 2, 0, kTau);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The top edge is at y 0 of the picture, so a picture's y offset is also the height at which a
// figure stands on it. Callers keep `h` 2 below the picture's height for the outline at the foot.
void Plinth(cairo_t* cr, double x, double w, double h, bool beaten) {
  canvas::RoundedRect(cr, x, 0, w, h, 3);
  canvas::FillAndLine(cr, beaten ? canvas::Mix(kMarble, kGold, 0.35) : kMarble, kGreek.edge, 1.2);
  if (beaten)
    for (double sx : {x + 12, x + w - 12}) Star(cr, sx, h / 2, 5, kGold);
}

void Plaque(cairo_t* cr) {
  canvas::RoundedRect(cr, 2, 2, 116, 52, 8);
  canvas::SetVerticalGradient(cr, 56, kHaunted.panel,
                              canvas::Mix(kHaunted.panel, kHaunted.edge, 0.3));
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, kHaunted.edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x : {8.0, 112.0}) Disc(cr, x, 28, 2, kHaunted.edge, kOutline, 0.6);
}

// Only the Greek banner looks at `cel`: its glint is centred at x 20, 60, 100 and 140 for cels 0
// to 3. The Haunted one looks the same for any cel.
void RoundBanner(cairo_t* cr, int round, bool haunted, int cel) {
  canvas::RoundedRect(cr, 4, 3, 152, 34, 10);
  canvas::FillAndLine(cr, haunted ? kHaunted.edge : kGreek.accent, kOutline, 1.2);
  const std::string label = "Round " + std::to_string(round);
  Text(cr, label.c_str(), style::kTitleFont, 20, 80, 20, style::kWhite, 1);
  if (!haunted) {
    // A glint that runs along the banner.
    canvas::Glow(cr, 20 + cel * 40, 12, 14, style::kWhite, 0.6);
  }
}

void TitleText(cairo_t* cr, const char* text, Rgb colour) {
  Text(cr, text, style::kTitleFont, 24, 150, 18, colour, 1);
}

// Gorlan's race result panel: paper with a teal title band.
void SimpleBackground(cairo_t* cr) {
  Panel(cr, 386, 322, style::kPaper, style::kPaperShade, style::kFrame);
  canvas::RoundedRect(cr, 10, 8, 366, 40, 10);
  canvas::SetColor(cr, style::kTeal);
  cairo_fill(cr);
}

void FinishFlags(cairo_t* cr, int cel) {
  for (double x : {40.0, 326.0}) {
    canvas::SetColor(cr, kOutline);
    cairo_rectangle(cr, x, 6, 2.5, 56);
    cairo_fill(cr);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 4; ++col) {
        // Adding the cel to the column moves the wave along by one column: what column 1 has at
        // cel 0, about 1.9 down, column 0 has at cel 1.
        const double wave = std::sin((col + cel) * 1.3) * 2;
        canvas::SetColor(cr, (row + col) % 2 == 0 ? kOutline : style::kWhite);
        cairo_rectangle(cr, x + 2.5 + col * 7, 6 + row * 7 + wave, 7, 7);
        cairo_fill(cr);
      }
  }
}

}  // namespace

std::vector<MazePicture> DialogPictures() {
  std::vector<MazePicture> list;
  // The size comes before the offset in the arguments, and all of them are plain integers, so a
  // swapped pair would compile unnoticed.
  auto add = [&list](int32_t number, int w, int h, int cels, int x, int y,
                     std::function<void(cairo_t*, int)> draw) {
    MazePicture picture{number, w, h, cels, std::move(draw)};
    picture.xOffset = x;
    picture.yOffset = y;
    list.push_back(picture);
  };
  // --- Vessik's round result, Greek (3602500...) and Haunted (3602550...) ---
  add(3602500, kPanelW, kPanelH, 1, 0, 0, [](cairo_t* cr, int) { GreekBackground(cr); });
  add(3602550, kPanelW, kPanelH, 1, 0, 0, [](cairo_t* cr, int) { HauntedBackground(cr); });
  // Greek's button keeps its four states in cels 3 to 6.
  add(3602501, 130, 40, 7, 165, 282,
      [](cairo_t* cr, int cel) { Button(cr, cel < 3 ? 0 : cel - 3, "Continue", 130, 40); });
  // Four cels map straight to the button's states here, while the Greek button above draws state 0
  // for cels 0 to 2 and reaches state 3 at cel 6.
  add(3602551, 110, 40, 4, 175, 282,
      [](cairo_t* cr, int cel) { Button(cr, cel, "Continue", 110, 40); });
  // Greek result pictures: a plinth under each seat's figure, golden when the goal was beaten.
  for (int seat = 0; seat < 2; ++seat)
    for (int beat = 0; beat < 2; ++beat)
      add(3602503 + beat + 2 * seat, 84, beat ? 28 : 15, 1, seat == 0 ? 218 : 98, 203,
          [beat](cairo_t* cr, int) { Plinth(cr, 2, 80, beat ? 26 : 13, beat == 1); });
  for (int theme = 0; theme < 2; ++theme) {
    const bool haunted = theme == 1;
    // The goal's figure, in seat 1's place.
    for (int pose = 0; pose < 3; ++pose) {
      if (haunted)
        add(3602560 + pose, 70, 110, kPoseCels, 176, 148,
            [pose](cairo_t* cr, int cel) { GoalFigure(cr, 35, 104, true, pose, cel); });
      else
        add(3602510 + pose, 90, 130, kPoseCels, 95, 85,
            [pose](cairo_t* cr, int cel) { GoalFigure(cr, 45, 116, false, pose, cel); });
    }
    for (int gender = 0; gender < 2; ++gender)
      for (int colour = 0; colour < 2; ++colour)
        for (int pose = 0; pose < 3; ++pose) {
          // Each theme takes twelve numbers in a row, 3602520 to 3602531 for Greek and 3602570 to
          // 3602581 for Haunted. For example theme 1, gender 1, colour 0 and pose 2 give 3602520 +
          // 50 + 6 + 0 + 2 = 3602578.
          const int32_t number = 3602520 + 50 * theme + 6 * gender + 3 * colour + pose;
          const bool girl = gender == MAZE_GIRL;
          const Rgb shirt = VessikPieceColour(colour);
          if (!haunted) {
            // The feet at (45, 118) and the offset (95, 85) come to (140, 203) on the panel, the
            // middle of the top edge of seat 1's plinth at 98 + 42. Change one of them and the
            // figure floats or sinks.
            add(number, 90, 130, kPoseCels, 95, 85, [=](cairo_t* cr, int cel) {
              PoseFigure(cr, 45, 118, 1.3, shirt, girl, false, pose, cel, 40);
            });
            continue;
          }
          // Haunted poses stand at their table points: boxes by gender and pose.
          static const int kW[2][3] = {{50, 62, 58}, {64, 64, 62}};
          static const int kH[2][3] = {{76, 100, 196}, {66, 90, 196}};
          // Read into locals so that the draw function copies the two numbers instead of depending
          // on the loop's indices.
          const int w = kW[gender][pose], h = kH[gender][pose];
          add(number, w, h, kPoseCels, 0, 0, [=](cairo_t* cr, int cel) {
            // Only pose 2 uses the last argument. Its height of 196 gives a rise of 116, so the
            // feet go from 192 up to 76 and leave the rest of the picture for the body.
            PoseFigure(cr, w / 2.0, h - 4.0, 1.1, shirt, girl, true, pose, cel, h - 80.0);
          });
        }
  }
  add(3602552, 120, 56, 1, 0, 0, [](cairo_t* cr, int) { Plaque(cr); });
  // Haunted result pictures: a soft shadow, or a warm lantern glow when the goal was beaten.
  add(3602553, 70, 22, 1, 0, 0, [](cairo_t* cr, int) {
    canvas::SetColor(cr, style::kBlack, 0.35);
    canvas::EllipsePath(cr, 35, 11, 32, 8);
    cairo_fill(cr);
  });
  add(3602554, 80, 46, 1, 0, 0, [](cairo_t* cr, int) {
    canvas::Glow(cr, 40, 34, 38, kGold, 0.7);
    canvas::SetColor(cr, style::kSaffron, 0.8);
    canvas::EllipsePath(cr, 40, 38, 34, 7);
    cairo_fill(cr);
  });
  // Goal missed: a small rain cloud behind, and its drops in front of the figure.
  add(3602555, 80, 40, 1, 0, 0, [](cairo_t* cr, int) {
    const Rgb grey{0xA8, 0xA8, 0xB8};
    // A width of 0 leaves out the outlines, so the three puffs and the bar below merge into one
    // cloud.
    for (double x : {22.0, 40.0, 58.0}) Disc(cr, x, 22, 14, grey, kOutline, 0);
    canvas::RoundedRect(cr, 10, 22, 60, 14, 7);
    canvas::SetColor(cr, grey);
    cairo_fill(cr);
  });
  add(3602556, 80, 190, 1, 0, 0, [](cairo_t* cr, int) {
    canvas::SetColor(cr, Rgb{0x8C, 0xC0, 0xF0}, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
      // The drops are spread by remainders, within x 16 to 65 and y 44 to 133, the same on every
      // run. One stroke for all of them also keeps the tint even where two might touch.
      const double x = 16 + (i * 23) % 50, y = 44 + (i * 37) % 90;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - 2, y + 8);
    }
    cairo_stroke(cr);
  });
  add(3602557, 40, 40, 6, 0, 0, [](cairo_t* cr, int cel) {
    // Half a sine wave sampled at the middle of each of the six cels, so the star grows and
    // shrinks evenly: the radius is about 7.1, 12.5, 15.6, 15.6, 12.5 and 7.1.
    const double r = 4 + 12 * std::sin((cel + 0.5) * kTau / 12);
    canvas::Glow(cr, 20, 20, r * 1.4, style::kStarlight, 0.6);
    Star(cr, 20, 20, r, style::kStarlight);
  });
  // Round 1 is 3602532, right after the last Greek figure. More than 18 rounds would run into
  // Haunted's 3602550.
  for (int round = 1; round <= MAZE_NUM_ROUNDS; ++round)
    add(3602531 + round, 160, 40, 4, 150, 8,
        [round](cairo_t* cr, int cel) { RoundBanner(cr, round, false, cel); });
  // Haunted has one picture for all rounds and uses the cel to choose: cel 2 reads "Round 3".
  // Greek needs its cels for the glint and so has a picture per round.
  add(3602558, 160, 40, MAZE_NUM_ROUNDS, 150, 8,
      [](cairo_t* cr, int cel) { RoundBanner(cr, cel + 1, true, 0); });
  // --- Gorlan's race result (3602600...) ---
  add(3602600, 386, 322, 1, 0, 0, [](cairo_t* cr, int) { SimpleBackground(cr); });
  add(3602601, 110, 40, 4, 138, 270, [](cairo_t* cr, int cel) { Button(cr, cel, "OK", 110, 40); });
  add(3602602, 386, 70, 2, 0, 236, [](cairo_t* cr, int cel) { FinishFlags(cr, cel); });
  // The titles share one box, 43 from the left and 300 wide, which centres it on the 386 wide
  // panel; they are alternatives for the same place.
  add(3602603, 300, 36, 1, 43, 10,
      [](cairo_t* cr, int) { TitleText(cr, "Maze finished", style::kWhite); });
  add(3602604, 300, 36, 1, 43, 10,
      [](cairo_t* cr, int) { TitleText(cr, "Goal beaten!", style::kSaffron); });
  for (int seat = 0; seat < 2; ++seat)
    add(3602605 + seat, 300, 36, 1, 43, 10, [seat](cairo_t* cr, int) {
      TitleText(cr, "Winner!", style::kSaffron);
      // A star on the winner's side: seat 0 stands on the right.
      Star(cr, seat == 0 ? 262 : 38, 18, 9, style::kSaffron);
    });
  // The number blocks below are five apart, so the colours must stay within 0 to 4: a sixth would
  // give 3602615, which already belongs to seat 0. The highest number is 3602615 + 10 + 5 + 4 =
  // 3602634.
  for (int set = 0; set < kGorlanPieceColours; ++set) {
    const Rgb shirt = GorlanPieceColour(set);
    const bool girl = set % 2 == 1;
    // Pose 2 at cel 4 with a rise of 0 gives a winner with raised arms and stars whose feet stay
    // on the ground, as fits a picture with a single cel.
    add(3602610 + set, 70, 84, 1, 158, 58,
        [=](cairo_t* cr, int) { PoseFigure(cr, 35, 80, 1.2, shirt, girl, false, 2, 4, 0); });
    for (int seat = 0; seat < 2; ++seat)
      for (int won = 0; won < 2; ++won)
        add(3602615 + 10 * seat + 5 * won + set, 60, 56, 1, seat == 0 ? 245 : 80, 52,
            [=](cairo_t* cr, int) {
              // The loser gets pose 0 at cel 0, where the sway is zero, so the figure stands
              // upright with its arms down.
              PoseFigure(cr, 30, 54, 0.85, shirt, girl, false, won ? 2 : 0, won ? 4 : 0, 0);
            });
  }
  return list;
}

}  // namespace mazeart
