// The celebrations of many pictures: the marquee sign, the gallery easel with its paintings, the
// fireworks over the town, the rainbow with its twirling star, the fair's high striker and the
// balloons with their confetti.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tools/pictures/celebration_art.h"

namespace celebration {

namespace {

// The shared set of colours that the makers below hand to SnapColours once their cels are added. A
// colour newly used in a drawing belongs here as well; MakeStrikerMallet adds its figure's colours
// on top of these.
Palette RichPalette() {
  Palette palette = BasePalette();
  for (const style::Rgb& c : kFestive) palette.AddShades(c);
  for (style::Rgb c : {kGold, kGoldDark, kGoldLight, kCream, kSky, kVelvet, kVelvetDark, kWoodMid,
                       style::kWoodLight, style::kWoodDark, style::kNightTop, style::kNightBottom})
    palette.AddShades(c);
  for (style::Rgb c : kSkins) palette.AddShades(c);
  return palette;
}

// Strokes the current path and uses it up, since cairo_stroke clears the path. Colour, line width
// and the round join stay set on the context afterwards, so callers that need others must set them
// again.
void Outline(cairo_t* cr, style::Rgb colour, double width) {
  canvas::SetColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The fill keeps the path so that the stroke can follow the same edge. The stroke comes second and
// straddles that edge, half its width lying over the fill. The path is empty on return.
void FillAndOutline(cairo_t* cr, style::Rgb fill, double width = 2) {
  canvas::SetColor(cr, fill);
  cairo_fill_preserve(cr);
  Outline(cr, Mix(fill, style::kBlack, 0.45), width);
}

// ---------------------------------------------------------------------------------------------
// The marquee sign. Drawn for an actor whose origin rises to (80, 120).

constexpr double kBoardLeft = 120, kBoardTop = 40, kBoardWidth = 400, kBoardHeight = 190;
// A letter's index in this text also sets when it lights in MakeMarqueeLights: letter i comes on
// at cel 2 * i, so the "!" at index 7 lights at cel 14. A longer text would push the last letters
// towards the flash at cel 25.
constexpr const char* kMarqueeText = "YOU WIN!";
constexpr double kLetterSize = 58, kLetterSpacing = 5;

// The bulbs round the board, clockwise from its top-left corner.
std::vector<std::pair<double, double>> MarqueeBulbs() {
  // The order of this list matters as much as the places: the chase and the flashes in
  // MakeMarqueeLights choose bulbs by index. With the present sizes it holds 16 along the top, 7
  // down the right, 16 along the bottom and 7 up the left, 46 in all. An even count keeps "every
  // other bulb" true across the join as well.
  std::vector<std::pair<double, double>> bulbs;
  const double inset = 14, step = 24.5;
  const double l = kBoardLeft + inset, t = kBoardTop + inset;
  const double r = kBoardLeft + kBoardWidth - inset, b = kBoardTop + kBoardHeight - inset;
  // Each side stops short of its far corner, which the next loop takes as its own first bulb. With
  // <= in place of < a corner reached exactly would get two bulbs.
  for (double x = l; x < r; x += step) bulbs.push_back({x, t});
  for (double y = t; y < b; y += step) bulbs.push_back({r, y});
  for (double x = r; x > l; x -= step) bulbs.push_back({x, b});
  for (double y = b; y > t; y -= step) bulbs.push_back({l, y});
  return bulbs;
}

// The letters' places: the text centred on the board.
void MarqueeLetters(cairo_t* cr, std::vector<double>& xs, double& baseline) {
  // The font must be chosen before anything is measured, as the widths depend on it. Places are
  // appended to `xs`, so the caller passes an empty vector.
  canvas::SelectFont(cr, style::kTitleFont, kLetterSize);
  const double width = canvas::SpacedTextWidth(cr, kMarqueeText, kLetterSpacing);
  double x = kBoardLeft + (kBoardWidth - width) / 2;
  // The space gets an entry too, which keeps `xs` in step with the indices of kMarqueeText.
  // Letters are measured singly as one-character strings, so the text has to stay plain
  // single-byte characters.
  for (size_t i = 0; i < std::strlen(kMarqueeText); ++i) {
    xs.push_back(x);
    const char one[2] = {kMarqueeText[i], 0};
    x += canvas::SpacedTextWidth(cr, one, 0) + kLetterSpacing;
  }
  // Text is placed by its baseline, so that line goes below the board's middle for the capitals to
  // straddle it: 40 + 95 + 58 * 0.36 = 155.88.
  baseline = kBoardTop + kBoardHeight / 2 + kLetterSize * 0.36;
}

// Draws letter `i` of the marquee text at a place worked out by MarqueeLetters. It selects the
// font itself, because sparkles and other letters may have been drawn since the measuring.
void MarqueeLetter(cairo_t* cr, size_t i, double x, double baseline, style::Rgb fill,
                   style::Rgb line) {
  const char one[2] = {kMarqueeText[i], 0};
  canvas::SelectFont(cr, style::kTitleFont, kLetterSize);
  canvas::SpacedTextPath(cr, one, 0, x, baseline);
  canvas::SetColor(cr, fill);
  cairo_fill_preserve(cr);
  Outline(cr, line, 2.5);
}

// Draws one bulb round (x, y), with a faint halo of radius 10 laid down first when it is lit, so
// the glass of radius 5.5 sits on top. The path must be empty on entry: cairo_arc would otherwise
// draw a line from the current point to the start of the circle.
void Bulb(cairo_t* cr, double x, double y, bool lit) {
  if (lit) {
    cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
    canvas::SetColor(cr, kLemon, 0.4);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
  canvas::SetColor(cr, lit ? Mix(kLemon, style::kWhite, 0.5) : Mix(kCream, style::kNightTop, 0.55));
  cairo_fill_preserve(cr);
  Outline(cr, lit ? kGold : Mix(kGoldDark, style::kNightTop, 0.5), 1.5);
}

// ---------------------------------------------------------------------------------------------
// The gallery: the canvas's opening in the easel's frame, in the scene's coordinates.

constexpr double kCanvasX = 170, kCanvasY = 50, kCanvasW = 300, kCanvasH = 225;

// Two ranges of hills, `top` pixels below the canvas's upper edge at the left. The far range is
// painted first and the near one over it, although the parameters come in the other order. Both
// run down to the canvas's foot, so nothing behind shows through beneath them.
void Hills(cairo_t* cr, double top, style::Rgb near, style::Rgb far) {
  cairo_move_to(cr, kCanvasX, kCanvasY + top);
  cairo_curve_to(cr, kCanvasX + 80, kCanvasY + top - 40, kCanvasX + 160, kCanvasY + top + 20,
                 kCanvasX + kCanvasW, kCanvasY + top - 30);
  cairo_line_to(cr, kCanvasX + kCanvasW, kCanvasY + kCanvasH);
  cairo_line_to(cr, kCanvasX, kCanvasY + kCanvasH);
  cairo_close_path(cr);
  canvas::SetColor(cr, far);
  cairo_fill(cr);
  // The near range starts 45 lower than the far one. For the trophy's top of 150 the far hills
  // meet the left edge at 200 and the near ones at 245, within the canvas's height of 225 plus its
  // offset of 50.
  cairo_move_to(cr, kCanvasX, kCanvasY + top + 45);
  cairo_curve_to(cr, kCanvasX + 100, kCanvasY + top + 5, kCanvasX + 200, kCanvasY + top + 70,
                 kCanvasX + kCanvasW, kCanvasY + top + 30);
  cairo_line_to(cr, kCanvasX + kCanvasW, kCanvasY + kCanvasH);
  cairo_line_to(cr, kCanvasX, kCanvasY + kCanvasH);
  cairo_close_path(cr);
  canvas::SetColor(cr, near);
  cairo_fill(cr);
}

// Painting 0: a trophy in the sun over green hills.
void PaintTrophy(cairo_t* cr) {
  cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
  canvas::SetColor(cr, kSky);
  cairo_fill(cr);
  const double cx = kCanvasX + kCanvasW / 2, cy = kCanvasY + 90;
  // Twelve sunrays, 30 degrees apart and 0.24 radians (about 14 degrees) wide, which leaves
  // slightly wider gaps of sky. Their length of 260 passes the canvas's farthest corner, about 202
  // away, and the clip in Paint trims them.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    // Starting at the centre makes cairo join it to the beginning of the arc, which turns the arc
    // into a wedge. The wedges gather in one path and are filled together after the loop.
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 260, a - 0.12, a + 0.12);
    cairo_close_path(cr);
  }
  canvas::SetColor(cr, Mix(kSky, style::kWhite, 0.35));
  cairo_fill(cr);
  Hills(cr, 150, kGreen, Mix(kGreen, style::kWhite, 0.3));
  Trophy(cr, cx, kCanvasY + 205, 170, 0.35);
}

// Painting 1: fireworks over a harbour at night.
void PaintFireworks(cairo_t* cr) {
  cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
  canvas::SetColor(cr, style::kNightTop);
  cairo_fill(cr);
  // The fifth number is the age that MakeFireworkBurst advances from cel to cel. Here it is fixed,
  // so the bursts hang still in mid-bloom.
  Burst(cr, kCanvasX + 80, kCanvasY + 60, 48, 0.45, 18, style::kCoral, kLemon, 3);
  Burst(cr, kCanvasX + 200, kCanvasY + 45, 56, 0.5, 20, kMint, style::kWhite, 5);
  Burst(cr, kCanvasX + 150, kCanvasY + 100, 36, 0.4, 14, kPink, kLemon, 8);
  // The water goes on after the bursts, so sparks reaching below the waterline at 165 are covered.
  cairo_rectangle(cr, kCanvasX, kCanvasY + 165, kCanvasW, 60);
  canvas::SetColor(cr, Mix(style::kNightTop, kBlue, 0.4));
  cairo_fill(cr);
  for (int k = 0; k < 7; ++k) {
    // Glints on the water in three staggered rows, at 178, 190 and 202. The last one ends at 20 +
    // 6 * 40 + 22 = 282, inside the canvas's width of 300.
    cairo_rectangle(cr, kCanvasX + 20 + k * 40, kCanvasY + 178 + (k % 3) * 12, 22, 3);
    canvas::SetColor(cr, kFestive[k % 8], 0.7);
    cairo_fill(cr);
  }
  // Two boats at the quay.
  for (double bx : {60.0, 210.0}) {
    // The hull: 50 wide along the waterline and narrower below it. The sail above is a separate
    // closed shape, as it has its own colour.
    cairo_move_to(cr, kCanvasX + bx, kCanvasY + 165);
    cairo_line_to(cr, kCanvasX + bx + 50, kCanvasY + 165);
    cairo_line_to(cr, kCanvasX + bx + 40, kCanvasY + 178);
    cairo_line_to(cr, kCanvasX + bx + 8, kCanvasY + 178);
    cairo_close_path(cr);
    canvas::SetColor(cr, style::kInk);
    cairo_fill(cr);
    cairo_move_to(cr, kCanvasX + bx + 25, kCanvasY + 165);
    cairo_line_to(cr, kCanvasX + bx + 25, kCanvasY + 120);
    cairo_line_to(cr, kCanvasX + bx + 48, kCanvasY + 160);
    cairo_close_path(cr);
    canvas::SetColor(cr, kCream);
    cairo_fill(cr);
  }
}

// Painting 2: balloons over the hills.
void PaintBalloons(cairo_t* cr) {
  cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
  canvas::SetColor(cr, Mix(kSky, style::kWhite, 0.2));
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    const double x = kCanvasX + 40 + k * 110, y = kCanvasY + 30 + (k % 2) * 20;
    // Three puffs 18 apart with a radius of 14 overlap into one cloud, the middle one raised by 8.
    // They are wound the same way, so under cairo's default winding rule the overlaps stay filled.
    for (int p = 0; p < 3; ++p) cairo_arc(cr, x + p * 18, y - (p == 1 ? 8 : 0), 14, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite);
    cairo_fill(cr);
  }
  Hills(cr, 165, Mix(kGreen, style::kBlack, 0.1), Mix(kGreen, style::kWhite, 0.35));
  const double xs[5] = {40, 95, 150, 200, 245}, ys[5] = {60, 28, 70, 22, 55};
  for (int k = 0; k < 5; ++k) {
    // Balloon draws from its own top-left corner at full size, so place and scale are set on the
    // context round each call. At 0.65 a box of 56 x 150 becomes about 36 x 98. Without the
    // restore the scales would multiply from one balloon to the next.
    cairo_save(cr);
    cairo_translate(cr, kCanvasX + xs[k], kCanvasY + ys[k]);
    cairo_scale(cr, 0.65, 0.65);
    // Stepping by three through the eight festive colours gives 0, 3, 6, 1 and 4, so the five
    // balloons differ. The last argument takes -0.5, 0 and 0.5 in turn to vary how the strings
    // hang.
    Balloon(cr, 0, 0, kFestive[(k * 3) % 8], (k % 3 - 1) * 0.5);
    cairo_restore(cr);
  }
}

// Painting 3: a smiling star on teal with "WELL DONE!" on a ribbon.
void PaintStar(cairo_t* cr) {
  cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
  canvas::SetColor(cr, style::kTeal);
  cairo_fill(cr);
  const double cx = kCanvasX + kCanvasW / 2, cy = kCanvasY + 92;
  // Sixteen rays built as in PaintTrophy, 22.5 degrees apart and about 10 wide, long enough at 240
  // to reach past the corners.
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 240, a - 0.09, a + 0.09);
    cairo_close_path(cr);
  }
  canvas::SetColor(cr, style::kTealLight);
  cairo_fill(cr);
  Star(cr, cx, cy, 70, kGold);
  for (int side : {-1, 1}) {
    cairo_arc(cr, cx + side * 16, cy - 4, 5, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kInk);
    cairo_fill(cr);
  }
  // Cairo's angles grow clockwise on the screen, where y points down, so going from 0.15 to 0.85
  // of pi passes through the bottom of the circle and makes a smile.
  cairo_arc(cr, cx, cy + 8, 14, 0.15 * M_PI, 0.85 * M_PI);
  Outline(cr, style::kInk, 3);
  // The ribbon.
  cairo_move_to(cr, kCanvasX + 30, kCanvasY + 170);
  // The upper edge runs left to right and the lower one comes back right to left, 35 further down
  // with the same bend, so the ribbon keeps an even height.
  cairo_curve_to(cr, kCanvasX + 110, kCanvasY + 155, kCanvasX + 190, kCanvasY + 155, kCanvasX + 270,
                 kCanvasY + 170);
  cairo_line_to(cr, kCanvasX + 270, kCanvasY + 205);
  cairo_curve_to(cr, kCanvasX + 190, kCanvasY + 190, kCanvasX + 110, kCanvasY + 190, kCanvasX + 30,
                 kCanvasY + 205);
  cairo_close_path(cr);
  FillAndOutline(cr, style::kCoral);
  canvas::SelectFont(cr, style::kTitleFont, 24);
  const char* text = "WELL DONE!";
  // The spacing of 2 has to be the same when measuring and when drawing, or the words would sit
  // off the ribbon's middle.
  const double width = canvas::SpacedTextWidth(cr, text, 2);
  canvas::SpacedTextPath(cr, text, 2, cx - width / 2, kCanvasY + 190);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

// Paints one finished picture inside the canvas's opening. The clip matters because rays and hills
// are drawn without regard to the edges. Cairo intersects it with a clip already in force, which
// is how MakeGalleryTransition shows just a part of a painting. Numbers outside 0 to 2 give the
// star.
void Paint(cairo_t* cr, int painting) {
  cairo_save(cr);
  cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
  cairo_clip(cr);
  switch (painting) {
    case 0:
      PaintTrophy(cr);
      break;
    case 1:
      PaintFireworks(cr);
      break;
    case 2:
      PaintBalloons(cr);
      break;
    default:
      PaintStar(cr);
      break;
  }
  cairo_restore(cr);
}

// The velvet cloth over the canvas, its hem at `hem` (the canvas's bottom when it covers it all).
void Cloth(cairo_t* cr, double hem) {
  // The cloth reaches 10 beyond the canvas on three sides, onto the frame, so no strip of painting
  // shows at its edges.
  const double left = kCanvasX - 10, right = kCanvasX + kCanvasW + 10, top = kCanvasY - 10;
  // With the hem at 44 or higher on the screen there is no cloth left worth drawing. The last cel
  // of the first transition relies on this: its hem is at 34, and cloth, cord and tassel all drop
  // out together.
  if (hem <= top + 4) return;
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, right, top);
  cairo_line_to(cr, right, hem);
  // The hem is laid from right to left to carry on from the right edge. It is a zigzag whose
  // points hang 8 below `hem`.
  for (int k = 6; k >= 0; --k) {
    const double x = left + (right - left) * k / 6.0;
    cairo_line_to(cr, x + 26, hem + 8);
    cairo_line_to(cr, x, hem);
  }
  cairo_close_path(cr);
  cairo_save(cr);
  // The path is kept for the fill that follows, while the clip makes the fold stripes stop at the
  // zigzag hem instead of in a straight line.
  cairo_clip_preserve(cr);
  canvas::SetColor(cr, kVelvet);
  cairo_fill(cr);
  // A fold every 40 pixels: a dark band 12 wide at its start and a light one 6 wide from 24 on.
  // The bands run 10 past the hem so that they fill its points, which hang 8 below.
  for (double x = left; x < right; x += 40) {
    cairo_rectangle(cr, x, top, 12, hem - top + 10);
    canvas::SetColor(cr, kVelvetDark);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 24, top, 6, hem - top + 10);
    canvas::SetColor(cr, Mix(kVelvet, style::kWhite, 0.2));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The gold cord with its tassel, drawn up with the cloth.
  cairo_move_to(cr, left, hem);
  // The same hem again, this time from left to right: k = 6 gives the left edge and k = 0 the
  // right. The first path is gone, and stroking the cloth's whole outline would put cord up its
  // sides too.
  for (int k = 6; k >= 0; --k) {
    const double x = left + (right - left) * (6 - k) / 6.0;
    cairo_line_to(cr, x, hem);
    cairo_line_to(cr, x + 26, hem + 8);
  }
  Outline(cr, kGold, 3);
  const double tx = kCanvasX + kCanvasW / 2;
  cairo_move_to(cr, tx - 8, hem);
  cairo_line_to(cr, tx + 8, hem);
  cairo_line_to(cr, tx + 12, hem + 34);
  cairo_line_to(cr, tx - 12, hem + 34);
  cairo_close_path(cr);
  FillAndOutline(cr, kGold, 1.5);
}

// ---------------------------------------------------------------------------------------------
// The fireworks: where the rockets burst, on the screen.

constexpr double kBurst1X = 300, kBurst1Y = 170, kBurst2X = 540, kBurst2Y = 200;
// Must cover the latest burst in kRocketsFlown, which is at cel 52; the cels are numbered from 0.
constexpr int kRocketCels = 53;
constexpr double kTownTop = 470;

// One flight in screen coordinates, from x0 near the ground to its peak at (x1, y1). When `pops`
// is false the trail simply ends at the peak, and the burst comes from MakeFireworkBurst, a
// separate picture.
struct Rocket {
  double x0, x1, y1;
  int launch, burst;  // cels
  style::Rgb colour;
  bool pops;  // bursts in the rockets' own picture (a small one)
};

// The first two flights must end where MakeFireworkBurst opens its bursts. Their heights use the
// shared constants, but their x1 values of 300 and 540 are written out and have to be kept equal
// to kBurst1X and kBurst2X by hand.
const Rocket kRocketsFlown[] = {
    {300, 300, kBurst1Y, 0, 13, style::kCoral, false},
    {560, 540, kBurst2Y, 11, 18, kMint, false},
    {160, 150, 150, 19, 30, kLemon, true},
    {650, 660, 130, 23, 34, kPink, true},
    {420, 410, 110, 28, 40, kBlue, true},
    {240, 250, 230, 34, 44, kOrange, true},
    {600, 590, 260, 38, 47, kPurple, true},
    {330, 320, 140, 44, 52, kLemon, true},
    {480, 490, 150, 45, 52, style::kCoral, true},
};

// Draws one rocket as it stands at `cel`: nothing before its launch, the climbing head with its
// tail up to and including the burst cel, and from the next cel on the small pop, if it has one.
// Everything follows from `cel`, so cels can be drawn in whatever order.
void RocketTrail(cairo_t* cr, const Rocket& r, int cel) {
  if (cel < r.launch) return;
  const double start = kTownTop + 40;
  if (cel <= r.burst) {
    // The climb runs from 0 to 1, with std::max guarding against a division by zero should launch
    // and burst be equal. The easing makes it fast at first and slow at the peak. For the first
    // rocket at cel 6, u = 6/13 gives 0.71, so y = 510 - 340 * 0.71, about 269.
    const double u = double(cel - r.launch) / std::max(1, r.burst - r.launch);
    const double ease = 1 - (1 - u) * (1 - u);
    const double x = r.x0 + (r.x1 - r.x0) * ease, y = start + (r.y1 - start) * ease;
    // A tail of sparks behind the rocket.
    for (int k = 1; k <= 6; ++k) {
      // Sparks trail 12 apart below the head, shrinking and fading. The sixth still has a radius
      // of 0.8 and an opacity of 0.22; a longer tail would bring the radius below zero from the
      // eighth on.
      const double back = k * 12.0;
      cairo_arc(cr, x - (r.x1 - r.x0) * 0.02 * k, y + back, 3.5 - k * 0.45, 0, 2 * M_PI);
      canvas::SetColor(cr, k < 3 ? kLemon : style::kSaffron, 1 - k * 0.13);
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite);
    cairo_fill(cr);
    return;
  }
  if (r.pops) {
    // An age of 1 is reached eight cels after the burst and then passed: a rocket that burst at
    // cel 30 hands over (52 - 30) / 8 = 2.75 at the last cel. The last argument is taken from x1,
    // which varies the pops yet stays the same from cel to cel.
    const double age = (cel - r.burst) / 8.0;
    Burst(cr, r.x1, r.y1, 55, age, 14, r.colour, style::kWhite, uint32_t(r.x1));
  }
}

// ---------------------------------------------------------------------------------------------
// The high striker: the tower's middle and the pad at its foot, in the scene's coordinates.

constexpr double kTowerX = 300, kTowerTop = 70, kTowerBottom = 440;
// Ties two pictures together: the bell is drawn about this height and the puck's highest point is
// 26 below it.
constexpr double kBellY = 58;
// The middle of the tower's foot rather than of the pad. MakeStrikerTower draws the pad from 330
// to 390, so its middle is kPadX + 60, where the star of the blow is placed.
constexpr double kPadX = 300, kPadY = 446;

// Height of the puck's middle. It rests at 426 to cel 15, then climbs evenly through 312 and 198
// to 84 at cel 18. The formula for the fall fits up to cel 26, the last that MakeStrikerPuck
// draws; beyond it the puck would sink below its rest.
double PuckY(int cel) {
  const double rest = kTowerBottom - 14, top = kBellY + 26;
  if (cel <= 15) return rest;
  if (cel <= 18) return rest + (top - rest) * (cel - 15) / 3.0;
  // Falling back with a bounce.
  const double u = (cel - 18) / 8.0;
  // The fall takes three quarters of the remaining time and speeds up with the square: at cel 21
  // it has come a quarter of the way, to 169.5, and at cel 24 it is back at 426.
  if (u < 0.75) return top + (rest - top) * std::pow(u / 0.75, 2);
  // The bounce is a parabola, zero at both ends and 40 high in the middle: 426 at cel 24, 386 at
  // cel 25 and 426 again at cel 26.
  const double v = (u - 0.75) / 0.25;
  return rest - 40 * 4 * v * (1 - v);
}

// The strongman's fixed looks and place, kept in one function so that MakeStrikerMallet draws the
// same figure whose colours it adds to the palette.
Figure Strongman() {
  Figure f;
  f.x = 430;
  f.y = 388;
  f.scale = 1.05;
  f.shirt = style::kCoral;
  f.trousers = style::kInk;
  f.skin = kSkins[1];
  f.hair = style::kInk;
  f.hairStyle = 3;
  f.facing = -1;
  return f;
}

// The angle of the mallet's handle (degrees, 0 held straight up, positive back over the
// shoulder, negative forward): raised and drawn back by cel 11, swung over the top onto the pad
// at cel 15.
double MalletAngle(int cel) {
  // The pieces meet at their joints: 150 degrees at cel 11 from both formulas and -143 at cel 15.
  // The back-swing takes eleven cels, the blow four at 73.25 degrees each, through 76.75, 3.5 and
  // -69.75.
  if (cel <= 11) return 20 + 130 * cel / 11.0;
  if (cel <= 15) return 150 - 293 * (cel - 11) / 4.0;
  return -143;
}

}  // namespace

// The sign with its lights out, in a single cel. MakeMarqueeLights draws its lit parts at the same
// coordinates, from the same MarqueeBulbs and MarqueeLetters, so a change to the layout has to go
// through those helpers to keep both pictures aligned.
void MakeMarqueeBoard(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [](cairo_t* cr) {
        // Two posts down out of sight.
        for (double x : {250.0, 390.0}) {
          // The posts begin 10 above the board's lower edge and are drawn first, so the board
          // hides their tops. Their length of 480 carries them past the bottom of the scene.
          cairo_rectangle(cr, x - 9, kBoardTop + kBoardHeight - 10, 18, 480);
          FillAndOutline(cr, Mix(style::kInk, style::kWhite, 0.2));
        }
        canvas::RoundedRect(cr, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight, 16);
        FillAndOutline(cr, kGold, 3);
        // The dark panel is set in by 26, which leaves a gold rim for the bulbs, whose middles lie
        // 14 in from the edge.
        canvas::RoundedRect(cr, kBoardLeft + 26, kBoardTop + 26, kBoardWidth - 52,
                            kBoardHeight - 52, 8);
        canvas::SetColor(cr, style::kNightTop);
        cairo_fill(cr);
        for (const auto& [x, y] : MarqueeBulbs()) Bulb(cr, x, y, false);
        std::vector<double> xs;
        double baseline = 0;
        MarqueeLetters(cr, xs, baseline);
        for (size_t i = 0; i < xs.size(); ++i)
          MarqueeLetter(cr, i, xs[i], baseline, Mix(kGoldDark, style::kNightTop, 0.6),
                        Mix(kGoldDark, style::kNightTop, 0.3));
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// 2400033: the marquee's lights: the letters light one after another (cels 0 to 15), the bulbs
// chase round, cel 25 and cel 44 the two flashes. 45 cels.
void MakeMarqueeLights(PictureMaker& maker) {
  constexpr int kCels = 45;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [cel](cairo_t* cr) {
          const auto bulbs = MarqueeBulbs();
          for (size_t i = 0; i < bulbs.size(); ++i) {
            bool lit;
            // At the two flashes the even and then the odd bulbs light. Otherwise every third is
            // lit: 0, 3, 6 at cel 0 and 2, 5, 8 at cel 1, so the lights step back through the
            // clockwise list and run anticlockwise.
            if (cel == 25) {
              lit = i % 2 == 0;
            } else if (cel == 44) {
              lit = i % 2 == 1;
            } else {
              lit = (i + size_t(cel)) % 3 == 0;
            }
            // Unlit bulbs, and letters not yet reached, are left out of this picture;
            // MakeMarqueeBoard has their dark versions.
            if (lit) Bulb(cr, bulbs[i].first, bulbs[i].second, true);
          }
          std::vector<double> xs;
          double baseline = 0;
          MarqueeLetters(cr, xs, baseline);
          for (size_t i = 0; i < xs.size(); ++i) {
            // The space has no shape to light, but without this test it would still get a sparkle
            // of its own.
            if (kMarqueeText[i] == ' ') continue;
            const int lights = int(i) * 2;
            if (cel < lights) continue;
            // After cel 25 a glint passes along the word from right to left: at cel 30 it is on
            // letters 0 and 6, at cel 31 on letter 5. At cel 44 the whole word shines.
            const bool bright = cel == 44 || (cel > 25 && (cel + int(i)) % 6 == 0);
            MarqueeLetter(cr, i, xs[i], baseline, bright ? kGoldLight : kGold,
                          bright ? style::kWhite : kGoldDark);
            if (cel == lights || cel == lights + 1)
              Sparkle(cr, xs[i] + 20, baseline - kLetterSize * 0.7, cel == lights ? 22 : 12,
                      style::kWhite);
          }
          if (cel == 44) {
            for (int k = 0; k < 8; ++k) {
              const double a = k * M_PI / 4 + 0.3;
              // Eight stars on an ellipse round the board's middle at (320, 135). The start of 0.3
              // radians turns the ring so that no star sits straight above or beside it.
              Star(cr, 320 + 240 * std::cos(a), kBoardTop + kBoardHeight / 2 + 130 * std::sin(a),
                   12, kFestive[k]);
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// The empty easel and frame. The paintings and the cloth are separate pictures placed by the same
// kCanvas constants, so the frame's opening must stay undrawn for them.
void MakeGalleryEasel(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [](cairo_t* cr) {
        // The easel's legs: two in front spreading to the floor, one behind; the frame hides them
        // where it stands.
        cairo_save(cr);
        // Clipping to the scene and the frame's rectangle together under the even-odd rule leaves
        // the area outside the frame: a point inside both is counted twice and drops out. The rule
        // is set back right after, as later fills would use it too.
        cairo_rectangle(cr, 0, 0, kSceneWidth, kSceneHeight);
        cairo_rectangle(cr, kCanvasX + kCanvasW + 24, kCanvasY - 24, -(kCanvasW + 48),
                        kCanvasH + 48);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double legs[3][4] = {{320, 10, 320, 430}, {300, 10, 190, 470}, {340, 10, 450, 470}};
        for (const auto& leg : legs) {
          // Each leg is stroked twice, 18 wide in dark wood and then 12 in light, which leaves an
          // edge of 3 on either side. The line has to be laid again because the first stroke
          // clears it.
          cairo_move_to(cr, leg[0], leg[1]);
          cairo_line_to(cr, leg[2], leg[3]);
          canvas::SetColor(cr, style::kWoodDark);
          cairo_set_line_width(cr, 18);
          cairo_stroke(cr);
          cairo_move_to(cr, leg[0], leg[1]);
          cairo_line_to(cr, leg[2], leg[3]);
          canvas::SetColor(cr, style::kWoodLight);
          cairo_set_line_width(cr, 12);
          cairo_stroke(cr);
        }
        cairo_restore(cr);
        // The shelf starts at 293 while the frame reaches down to 299. The frame comes later and
        // covers the shelf's top, so the two look joined.
        cairo_rectangle(cr, 150, kCanvasY + kCanvasH + 18, 340, 14);
        FillAndOutline(cr, kWoodMid);
        // The gilded frame, its opening left open for the canvas.
        const double m = 24;
        cairo_rectangle(cr, kCanvasX - m, kCanvasY - m, kCanvasW + 2 * m, kCanvasH + 2 * m);
        // The negative width makes this rectangle run the other way round from the outer one.
        // Under the winding rule the two cancel inside it, which cuts the opening out of the gold.
        cairo_rectangle(cr, kCanvasX + kCanvasW, kCanvasY, -kCanvasW, kCanvasH);
        cairo_pattern_t* gold =
            cairo_pattern_create_linear(0, kCanvasY - m, 0, kCanvasY + kCanvasH + m);
        canvas::AddStop(gold, 0, kGoldLight);
        canvas::AddStop(gold, 0.5, kGold);
        canvas::AddStop(gold, 1, kGoldDark);
        cairo_set_source(cr, gold);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern since cairo_set_source, so ours can
        // be given up here.
        cairo_pattern_destroy(gold);
        Outline(cr, Mix(kGoldDark, style::kBlack, 0.3), 2.5);
        cairo_rectangle(cr, kCanvasX - m + 7, kCanvasY - m + 7, kCanvasW + 2 * m - 14,
                        kCanvasH + 2 * m - 14);
        Outline(cr, kGoldDark, 2);
        for (double x : {kCanvasX - m / 2, kCanvasX + kCanvasW + m / 2})
          for (double y : {kCanvasY - m / 2, kCanvasY + kCanvasH + m / 2})
            Star(cr, x, y, 9, kGoldLight);
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// The covered canvas, at rest. The hem is the one that cel 0 of transition 0 uses, so changing
// over from this picture to that one causes no jump; keep the two values equal.
void MakeGalleryCover(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight, [](cairo_t* cr) { Cloth(cr, kCanvasY + kCanvasH + 4); }, kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

void MakeGalleryStill(PictureMaker& maker, int painting) {
  maker.AddCel(
      kSceneWidth, kSceneHeight, [painting](cairo_t* cr) { Paint(cr, painting); }, kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// Transition i brings painting i in over what is there before it (the cloth for the first).
// 8 cels: cel 0 shows the old picture, cel 7 the new one almost whole.
void MakeGalleryTransition(PictureMaker& maker, int painting) {
  constexpr int kCels = 8;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [painting, cel](cairo_t* cr) {
          // Runs from exactly 0 at the first cel to exactly 1 at the last, and the effects below
          // are sized so that those two ends work out.
          const double u = cel / double(kCels - 1);
          const double cx = kCanvasX + kCanvasW / 2, cy = kCanvasY + kCanvasH / 2;
          if (painting == 0) {
            // The cloth is lifted: its hem rises from the canvas's foot.
            Paint(cr, 0);
            // The hem climbs 35 pixels a cel, from 279 at cel 0 to 34 at cel 7, where Cloth draws
            // nothing and the painting is bare.
            Cloth(cr, kCanvasY + kCanvasH + 4 - (kCanvasH + 20) * u);
            return;
          }
          // The old painting lies complete underneath. Each effect then sets a clip and calls
          // Paint for the new one, so the change shows just where the clip lets it.
          Paint(cr, painting - 1);
          cairo_save(cr);
          cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
          cairo_clip(cr);
          if (painting == 1) {
            // An iris of sparkles opening from the middle.
            const double r = 190 * u;
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_clip(cr);
            Paint(cr, 1);
            // Lifts the iris, which would otherwise cut the sparkles on its rim in half.
            cairo_reset_clip(cr);
            for (int k = 0; k < 14 && cel > 0; ++k) {
              const double a = k * M_PI / 7 + cel * 0.4;
              Sparkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 10, kLemon);
            }
          } else if (painting == 2) {
            // Blinds turning: each slat of the new painting widens from its middle.
            for (int s = 0; s < 10; ++s) {
              const double w = kCanvasW / 10.0;
              // The slats are 30 wide and open from no width to 15 on each side of their middles,
              // when they meet and cover the canvas. The ten rectangles form one path, and so a
              // single clip.
              const double half = w / 2 * u;
              cairo_rectangle(cr, kCanvasX + s * w + w / 2 - half, kCanvasY, 2 * half, kCanvasH);
            }
            cairo_clip(cr);
            Paint(cr, 2);
          } else {
            // A diagonal sweep behind a band of light.
            const double edge = kCanvasX - 120 + (kCanvasW + 240) * u;
            cairo_move_to(cr, kCanvasX - 200, kCanvasY);
            cairo_line_to(cr, edge, kCanvasY);
            cairo_line_to(cr, edge - 100, kCanvasY + kCanvasH);
            cairo_line_to(cr, kCanvasX - 200, kCanvasY + kCanvasH);
            cairo_close_path(cr);
            cairo_clip(cr);
            Paint(cr, 3);
            // Resetting drops the canvas's own clip along with the sweep's, so it is set again
            // before the band is drawn. The band lies across the sweep's edge and would lose one
            // side if that clip stayed.
            cairo_reset_clip(cr);
            cairo_rectangle(cr, kCanvasX, kCanvasY, kCanvasW, kCanvasH);
            cairo_clip(cr);
            cairo_move_to(cr, edge - 6, kCanvasY);
            cairo_line_to(cr, edge + 14, kCanvasY);
            cairo_line_to(cr, edge - 86, kCanvasY + kCanvasH);
            cairo_line_to(cr, edge - 106, kCanvasY + kCanvasH);
            cairo_close_path(cr);
            canvas::SetColor(cr, Mix(kLemon, style::kWhite, 0.5), 0.85);
            cairo_fill(cr);
          }
          cairo_restore(cr);
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400100: the rockets: the first rises to its burst by cel 13, the second by cel 18, then
// seven small ones pop in turn until the finale. 800 x 600, 53 cels.
void MakeRockets(PictureMaker& maker) {
  // Nothing carries over from one cel to the next: each is drawn afresh from the table, with later
  // entries lying over earlier ones where they cross.
  for (int cel = 0; cel < kRocketCels; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight,
        [cel](cairo_t* cr) {
          for (const Rocket& r : kRocketsFlown) RocketTrail(cr, r, cel);
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400101: the town at night along the bottom, its windows lighting one after another.
// 800 x 600, 10 cels.
void MakeTown(PictureMaker& maker) {
  struct House {
    double x, width, height;
    bool pointed;
  };
  // Neighbours overlap by 4 pixels so that no sky shows between the walls, for example 0 + 90
  // against a start of 86. The last house ends at 704 + 96 = 800, the width of the screen.
  const House houses[] = {{0, 90, 70, true},     {86, 60, 95, false},   {142, 110, 60, true},
                          {248, 70, 120, false}, {314, 90, 80, true},   {400, 50, 140, false},
                          {446, 100, 70, true},  {542, 80, 100, false}, {618, 90, 65, true},
                          {704, 96, 110, false}};
  for (int cel = 0; cel < 10; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight,
        [&, cel](cairo_t* cr) {
          // Starting again from the same seed in each cel gives a window the same number every
          // time. This holds as long as exactly one number is drawn per window in a fixed order,
          // so a further draw inside these loops must happen for lit and dark windows alike.
          Scatter scatter(101);
          for (const House& h : houses) {
            const double base = 575, top = base - h.height;
            cairo_move_to(cr, h.x, base);
            cairo_line_to(cr, h.x, top);
            if (h.pointed) {
              cairo_line_to(cr, h.x + h.width / 2, top - 34);
            }
            cairo_line_to(cr, h.x + h.width, top);
            cairo_line_to(cr, h.x + h.width, base);
            cairo_close_path(cr);
            canvas::SetColor(cr, Mix(style::kNightBottom, kPurple, 0.3));
            cairo_fill_preserve(cr);
            Outline(cr, style::kNightBottom, 2);
            for (double wy = top + 12; wy < base - 18; wy += 24) {
              for (double wx = h.x + 10; wx < h.x + h.width - 16; wx += 22) {
                // The threshold rises with the cel, so a window once lit stays lit. One with the
                // number 0.5 compares 4.5 with cel + 1 and comes on at cel 4.
                const bool lit = scatter.Uniform() * 9 < cel + 1;
                cairo_rectangle(cr, wx, wy, 10, 12);
                canvas::SetColor(cr, lit ? kLemon : Mix(style::kNightBottom, kBlue, 0.3));
                cairo_fill(cr);
              }
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400102 and 2400103: the bursts of the first two rockets, for an actor at (110, 60); 2400104 the
// finale, for an actor at (80, 60): five great bursts one after another. 16, 16 and 26 cels.
void MakeFireworkBurst(PictureMaker& maker, int which) {
  // The picture's size and coordinates follow the actor that shows it. For the first two bursts
  // the actor's place of (110, 60) is taken off the screen coordinates, so the burst opens at the
  // tip of its rocket's trail. The finale's places are already in its own scene.
  const int cels = which == 2 ? 26 : 16;
  for (int cel = 0; cel < cels; ++cel) {
    maker.AddCel(
        which == 2 ? kSceneWidth : kScreenWidth - 110,
        which == 2 ? kSceneHeight : kScreenHeight - 60,
        [which, cel](cairo_t* cr) {
          if (which == 0) {
            Burst(cr, kBurst1X - 110, kBurst1Y - 60, 130, cel / 16.0, 28, style::kCoral, kLemon, 1);
            Burst(cr, kBurst1X - 110, kBurst1Y - 60, 70, cel / 16.0, 16, kLemon, style::kWhite, 2);
          } else if (which == 1) {
            Burst(cr, kBurst2X - 110, kBurst2Y - 60, 115, cel / 16.0, 26, kMint, kBlue, 3);
            // The inner burst starts two cels after the outer one; at cels 0 and 1 its age is
            // below zero.
            Burst(cr, kBurst2X - 110, kBurst2Y - 60, 60, (cel - 2) / 14.0, 14, kPink, style::kWhite,
                  4);
          } else {
            const double xs[5] = {320, 170, 470, 250, 400}, ys[5] = {150, 120, 110, 220, 230};
            for (int k = 0; k < 5; ++k) {
              // The bursts start three cels apart, at cels 0, 3, 6, 9 and 12. At the last cel, 25,
              // the fifth has reached 13/14 of its course, so a shorter picture would cut it off.
              const double age = (cel - k * 3) / 14.0;
              Burst(cr, xs[k], ys[k], 140 - k * 12, age, 30, kFestive[(k * 3) % 8],
                    kFestive[(k * 3 + 1) % 8], uint32_t(10 + k));
              // A star glows in the heart of a burst for part of its life, growing and fading. For
              // the first burst that is from cel 2 (0.14) to cel 11 (0.79).
              if (age > 0.1 && age < 0.8) Star(cr, xs[k], ys[k], 10 + 6 * age, kGoldLight, 1 - age);
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400058: a rainbow rising over two clouds, glitter running along it. 640 x 480, 14 cels.
void MakeRainbow(PictureMaker& maker) {
  constexpr int kCels = 14;
  const style::Rgb bands[6] = {style::kCoral, kOrange, kLemon, kGreen, kBlue, kPurple};
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [&, cel](cairo_t* cr) {
          const double cx = 320, cy = 400, outer = 250, band = 16;
          for (int b = 0; b < 6; ++b) {
            cairo_new_path(cr);
            // With y pointing down, the angles from pi to 2 pi are the upper half. The second arc
            // runs back along the inner radius, so the closed path is a band and not a filled
            // half-disc. Six bands of 16 go from a radius of 250 in to 154.
            cairo_arc(cr, cx, cy, outer - b * band, M_PI, 2 * M_PI);
            cairo_arc_negative(cr, cx, cy, outer - (b + 1) * band, 2 * M_PI, M_PI);
            cairo_close_path(cr);
            canvas::SetColor(cr, bands[b]);
            cairo_fill(cr);
          }
          // Glitter running from the left foot over the top to the right.
          const double u = double(cel) / (kCels - 1);
          for (int k = 0; k < 4; ++k) {
            // Four sparkles follow each other 8 percent of the arch apart, waiting at the left
            // foot until their turn. The factor 1.2 lets the last one get to 1.2 - 0.24 = 0.96 by
            // the final cel, while the others stop at the right foot. Their radius of 202 is the
            // middle of the six bands.
            const double a = M_PI + M_PI * std::clamp(u * 1.2 - k * 0.08, 0.0, 1.0);
            Sparkle(cr, cx + (outer - 48) * std::cos(a), cy + (outer - 48) * std::sin(a),
                    18 - k * 3, style::kWhite, 1 - k * 0.2);
          }
          // The clouds at its feet, puffing.
          for (int side : {-1, 1}) {
            const double fx = cx + side * (outer - 48), fy = cy - 10;
            // The puffs swell and shrink by 6 percent. Adding `side` shifts the phase, so the two
            // clouds do not breathe in step.
            const double puff = 1 + 0.06 * std::sin(cel * 0.9 + side);
            const double offs[5][3] = {
                {-50, 10, 30}, {-18, -12, 38}, {22, -4, 34}, {52, 12, 26}, {0, 18, 30}};
            for (const auto& o : offs) {
              // Keeps the circles unconnected. Otherwise cairo would join them with straight
              // lines, and the stroke below would show these.
              cairo_new_sub_path(cr);
              cairo_arc(cr, fx + o[0] * puff, fy + o[1], o[2] * puff, 0, 2 * M_PI);
            }
            // The outline under the fill, so that only the cloud's edge shows.
            Outline(cr, Mix(kSky, style::kWhite, 0.3), 5);
            // The stroke has used up the circles, so they are laid again for the fill, with the
            // same numbers so that it fits exactly.
            for (const auto& o : offs) {
              cairo_new_sub_path(cr);
              cairo_arc(cr, fx + o[0] * puff, fy + o[1], o[2] * puff, 0, 2 * M_PI);
            }
            canvas::SetColor(cr, style::kWhite);
            cairo_fill(cr);
          }
        },
        kTrimmed);
  }
  Palette palette = RichPalette();
  maker.SnapColours(palette.Colours());
}

// 2400059: a smiling star over the rainbow that twirls once about its upright: cel 8 is cel 0
// again. 640 x 480, 9 cels.
void MakeTwirlingStar(PictureMaker& maker) {
  for (int cel = 0; cel < 9; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [cel](cairo_t* cr) {
          const double cx = 320, cy = 180, size = 72;
          // An eighth of a turn per cel. The star's width and the sparkles' orbit both come from
          // this angle, so they return together at cel 8.
          const double turn = cel * M_PI / 4;
          const double squeeze = std::cos(turn);
          const bool front = squeeze >= 0;
          for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3 + turn;
            Sparkle(cr, cx + 110 * std::cos(a), cy + 70 * std::sin(a), 8 + 4 * (k % 2), kLemon);
          }
          cairo_save(cr);
          cairo_translate(cr, cx, cy);
          // The turn is shown by narrowing the star to the cosine of the angle. The floor of 0.08
          // keeps a thin sliver at cels 2 and 6, where the star is edge-on; a scale of zero would
          // also put the cairo context into an error state.
          cairo_scale(cr, std::max(0.08, std::fabs(squeeze)), 1);
          Star(cr, 0, 0, size, front ? kGold : kGoldDark);
          // The face shows on the gold side, and the darker back stays blank. Being drawn under
          // the same scale, it narrows along with the star.
          if (front) {
            for (int side : {-1, 1}) {
              cairo_arc(cr, side * 17, -6, 6, 0, 2 * M_PI);
              canvas::SetColor(cr, style::kInk);
              cairo_fill(cr);
              cairo_arc(cr, side * 17 + 2, -8, 2, 0, 2 * M_PI);
              canvas::SetColor(cr, style::kWhite);
              cairo_fill(cr);
            }
            cairo_arc(cr, 0, 8, 15, 0.15 * M_PI, 0.85 * M_PI);
            Outline(cr, style::kInk, 3.5);
            for (int side : {-1, 1}) {
              cairo_arc(cr, side * 30, 8, 7, 0, 2 * M_PI);
              canvas::SetColor(cr, style::kCoral, 0.45);
              cairo_fill(cr);
            }
          }
          cairo_restore(cr);
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400060: the fair's striped tent behind the high striker. 640 x 480.
void MakeStrikerTent(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [](cairo_t* cr) {
        const double apexX = 300, apexY = 10, left = 60, right = 540, eaves = 150, floor = 455;
        // The canvas walls in stripes, and the roof's cone.
        for (int k = 0; k < 12; ++k) {
          // Twelve stripes of 40. A roof segment shares its wall stripe's edges x0 and x1, so the
          // colours run on from the wall up to the tip.
          const double x0 = left + (right - left) * k / 12.0,
                       x1 = left + (right - left) * (k + 1) / 12.0;
          cairo_rectangle(cr, x0, eaves, x1 - x0, floor - eaves);
          canvas::SetColor(cr, k % 2 == 0 ? style::kCoral : kCream);
          cairo_fill(cr);
          cairo_move_to(cr, apexX, apexY);
          cairo_line_to(cr, x0, eaves);
          cairo_line_to(cr, x1, eaves);
          cairo_close_path(cr);
          canvas::SetColor(cr, k % 2 == 0 ? Mix(style::kCoral, style::kBlack, 0.15) : kCream);
          cairo_fill(cr);
        }
        cairo_move_to(cr, apexX, apexY);
        cairo_line_to(cr, left, eaves);
        cairo_line_to(cr, left, floor);
        cairo_line_to(cr, right, floor);
        cairo_line_to(cr, right, eaves);
        cairo_close_path(cr);
        Outline(cr, Mix(style::kCoral, style::kBlack, 0.45), 3);
        // The scalloped valance under the eaves.
        for (int k = 0; k < 12; ++k) {
          const double x = left + (right - left) * (k + 0.5) / 12.0;
          // From 0 to pi the arc hangs downwards. Its radius of 20 is half a stripe, so
          // neighbouring scallops just touch.
          cairo_arc(cr, x, eaves, 20, 0, M_PI);
          canvas::SetColor(cr, k % 2 == 0 ? style::kTeal : style::kSaffron);
          cairo_fill(cr);
        }
        cairo_move_to(cr, apexX, apexY);
        cairo_line_to(cr, apexX, apexY - 10);
        Outline(cr, style::kInk, 3);
        cairo_move_to(cr, apexX, apexY - 10);
        cairo_line_to(cr, apexX + 30, apexY - 2);
        cairo_line_to(cr, apexX, apexY + 4);
        cairo_close_path(cr);
        FillAndOutline(cr, style::kTeal);
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// 2400061: the tower with its scale and the pad at its foot.
void MakeStrikerTower(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [](cairo_t* cr) {
        canvas::RoundedRect(cr, kTowerX - 26, kTowerTop, 52, kTowerBottom - kTowerTop + 10, 8);
        FillAndOutline(cr, style::kWoodLight, 3);
        // The scale: from green at the foot to coral at the top, with its marks.
        const style::Rgb steps[5] = {kGreen, kLemon, kOrange, style::kCoral, kPink};
        // Five bands of (370 - 20) / 5 = 70, stacked upwards from 440 to 90, which leaves 20 of
        // bare wood at the top.
        const double h = (kTowerBottom - kTowerTop - 20) / 5.0;
        for (int k = 0; k < 5; ++k) {
          cairo_rectangle(cr, kTowerX - 16, kTowerBottom - (k + 1) * h, 32, h);
          canvas::SetColor(cr, steps[k]);
          cairo_fill(cr);
        }
        // The marks are gathered in one path and stroked once after the loop; the move to each
        // mark's start keeps them apart.
        for (double y = kTowerTop + 20; y < kTowerBottom; y += 18) {
          cairo_move_to(cr, kTowerX - 16, y);
          cairo_line_to(cr, kTowerX - 6, y);
        }
        Outline(cr, style::kInk, 2);
        cairo_rectangle(cr, kTowerX - 3, kTowerTop + 16, 6, kTowerBottom - kTowerTop - 16);
        canvas::SetColor(cr, style::kInk, 0.6);
        cairo_fill(cr);
        // The foot and the pad the mallet strikes.
        canvas::RoundedRect(cr, kTowerX - 70, kTowerBottom, 140, 22, 6);
        FillAndOutline(cr, style::kWoodDark, 2);
        // Drawn after the foot so that it sits on top. MalletAngle's last angle brings the
        // mallet's head to about (353, 420), just over this pad; moving one means adjusting the
        // other.
        canvas::RoundedRect(cr, kPadX + 30, kPadY - 12, 60, 14, 4);
        FillAndOutline(cr, style::kCoral, 2);
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// 2400062: the bulbs up both sides of the tower, lit.
void MakeStrikerBulbs(PictureMaker& maker) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [](cairo_t* cr) {
        for (double y = kTowerTop + 20; y < kTowerBottom; y += 34)
          for (double x : {kTowerX - 40, kTowerX + 40}) Bulb(cr, x, y, true);
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// 2400063 and 2400064: the sign on the tent, "WINNER!", dark and lit.
void MakeStrikerSign(PictureMaker& maker, bool lit) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [lit](cairo_t* cr) {
        const double left = 70, top = 170, width = 160, height = 56;
        if (lit) {
          canvas::RoundedRect(cr, left - 10, top - 10, width + 20, height + 20, 16);
          canvas::SetColor(cr, kLemon, 0.35);
          cairo_fill(cr);
        }
        canvas::RoundedRect(cr, left, top, width, height, 10);
        FillAndOutline(cr, lit ? style::kTeal : Mix(style::kTeal, style::kInk, 0.6), 3);
        canvas::SelectFont(cr, style::kTitleFont, 28);
        const char* text = "WINNER!";
        const double w = canvas::SpacedTextWidth(cr, text, 2);
        canvas::SpacedTextPath(cr, text, 2, left + (width - w) / 2, top + 38);
        canvas::SetColor(cr, lit ? kGoldLight : Mix(kGoldDark, style::kInk, 0.5));
        cairo_fill(cr);
        // The seven bulbs run from 84 to 216, centred under the board's middle at 150.
        for (int k = 0; k < 7; ++k) Bulb(cr, left + 14 + k * 22, top + height + 12, lit);
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// 2400065: the puck: at rest at the foot until cel 15, up the tower to the bell by cel 18, then
// back down with a bounce. 27 cels.
void MakeStrikerPuck(PictureMaker& maker) {
  for (int cel = 0; cel < 27; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [cel](cairo_t* cr) {
          const double y = PuckY(cel);
          // A pale streak of 70 below the puck while it shoots up. It starts 16 under the puck's
          // middle, clear of its lower edge.
          if (cel >= 16 && cel <= 18) {
            cairo_rectangle(cr, kTowerX - 8, y + 16, 16, 70);
            canvas::SetColor(cr, style::kWhite, 0.5);
            cairo_fill(cr);
          }
          // At cel 15, as the mallet lands, the puck is flattened to 40 x 11.2 from 28 x 16.
          // Dividing the width by what multiplies the height keeps its area the same.
          const double squash = cel == 15 ? 0.7 : 1.0;
          canvas::RoundedRect(cr, kTowerX - 14 / squash, y - 8 * squash, 28 / squash, 16 * squash,
                              5);
          FillAndOutline(cr, kBlue, 2);
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400066 and 2400067: the bell at the top, still and ringing.
void MakeStrikerBell(PictureMaker& maker, bool ringing) {
  maker.AddCel(
      kSceneWidth, kSceneHeight,
      [ringing](cairo_t* cr) {
        cairo_save(cr);
        // The origin goes near the top of the bell, so the ringing bell tilts about that point and
        // the clapper swings with it. The clapper's foot comes to 38 + 46 = 84, level with the
        // puck's middle at its highest.
        cairo_translate(cr, kTowerX, kBellY - 20);
        if (ringing) cairo_rotate(cr, 0.25);
        cairo_move_to(cr, -30, 38);
        cairo_curve_to(cr, -26, 10, -22, -8, 0, -10);
        cairo_curve_to(cr, 22, -8, 26, 10, 30, 38);
        cairo_close_path(cr);
        FillAndOutline(cr, kGold, 3);
        cairo_arc(cr, 0, 40, 6, 0, 2 * M_PI);
        FillAndOutline(cr, kGoldDark, 1.5);
        cairo_restore(cr);
        if (ringing) {
          for (int side : {-1, 1}) {
            for (int k = 0; k < 3; ++k) {
              // The left arcs mirror the right ones: an angle t becomes pi - t, so -0.6 to 0.4
              // turns into pi - 0.4 to pi + 0.6. They are stroked one by one, since arcs in one
              // path would be joined by lines.
              cairo_arc(cr, kTowerX, kBellY, 44 + k * 12, side > 0 ? -0.6 : M_PI - 0.4,
                        side > 0 ? 0.4 : M_PI + 0.6);
              Outline(cr, kLemon, 3);
            }
          }
          Star(cr, kTowerX + 70, kBellY - 30, 12, kLemon);
          Star(cr, kTowerX - 70, kBellY - 26, 10, style::kCoral);
        }
      },
      kTrimmed);
  maker.SnapColours(RichPalette().Colours());
}

// 2400068: the strong arm: the mallet swings up by cel 11, down on the pad at cel 15, then the
// cheer. 23 cels.
void MakeStrikerMallet(PictureMaker& maker) {
  Palette palette = RichPalette();
  // The figure's own colours, such as skin and hair, have to be in the palette before it is passed
  // to SnapColours at the end.
  AddFigureColours(palette, Strongman());
  for (int cel = 0; cel < 23; ++cel) {
    maker.AddCel(
        kSceneWidth, kSceneHeight,
        [cel](cairo_t* cr) {
          Figure f = Strongman();
          const double angle = MalletAngle(cel);
          // Both hands on the handle, which pivots about a point above the shoulders.
          const double pivotX = f.x - 6, pivotY = f.y - 62;
          const double a = angle * M_PI / 180;
          // With 0 degrees straight up and y pointing down, x takes the sine and y the negative
          // cosine. Hands and head lie on one line from the pivot, 30 and 118 along it. At cel 15
          // the head is at 424 - 71 = 353 across and 326 + 94 = 420 down.
          const double handX = pivotX + 30 * std::sin(a), handY = pivotY - 30 * std::cos(a);
          const double headX = pivotX + 118 * std::sin(a), headY = pivotY - 118 * std::cos(a);
          // After the blow the swing no longer applies: the figure cheers with its own arms, and
          // the mallet is drawn leaning at a fixed place.
          if (cel > 15) {
            f = Strongman();
            f.upperArm[0] = 160;
            f.upperArm[1] = -160;
            f.facing = 0;
            f.mouth = 1;
            f.blink = cel % 4 < 2;
            DrawFigure(cr, f);
            // The mallet leant against the tower's foot.
            cairo_move_to(cr, kPadX + 110, kPadY);
            cairo_line_to(cr, kPadX + 150, kPadY - 100);
            Outline(cr, style::kWoodDark, 9);
            canvas::RoundedRect(cr, kPadX + 132, kPadY - 128, 48, 30, 6);
            FillAndOutline(cr, style::kCoral);
            return;
          }
          // The figure's own arms are left out because they could not follow the handle; the
          // sleeve below is drawn to the hand's exact place instead.
          f.arms = false;
          // From cel 13 the handle is at 3.5 degrees, nearly upright and on its way down, so the
          // effort in the face and the forward lean begin there.
          f.mouth = cel >= 13 ? 1 : 0;
          f.lean = cel >= 13 ? -10 : 6;
          DrawFigure(cr, f);
          // The arms reach from the shoulder to the grip.
          const double shoulderX = f.x, shoulderY = f.y - 46 * f.scale;
          // The elbow is the midpoint between shoulder and hand, pushed 8 across and 10 down so
          // that the arm looks bent.
          const double elbowX = (shoulderX + handX) / 2 + 8, elbowY = (shoulderY + handY) / 2 + 10;
          Sleeve(cr, {{shoulderX, shoulderY}, {elbowX, elbowY}, {handX, handY}}, f.shirt, 11);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
          cairo_move_to(cr, handX, handY);
          cairo_line_to(cr, headX, headY);
          Outline(cr, style::kWoodDark, 9);
          cairo_save(cr);
          cairo_translate(cr, headX, headY);
          // Turning by the handle's angle keeps the mallet's head square across its end. The hand
          // is drawn after the handle, so that it appears to grip it.
          cairo_rotate(cr, a);
          canvas::RoundedRect(cr, -26, -16, 52, 32, 7);
          FillAndOutline(cr, style::kCoral, 2.5);
          cairo_restore(cr);
          cairo_arc(cr, handX, handY, 8, 0, 2 * M_PI);
          FillAndOutline(cr, f.skin, 1.5);
          if (cel == 15) {
            StarPath(cr, kPadX + 60, kPadY - 24, 46, 22, 0.2);
            FillAndOutline(cr, kLemon, 2);
            canvas::SelectFont(cr, style::kTitleFont, 18);
            canvas::SpacedTextPath(cr, "POW", 1, kPadX + 41, kPadY - 17);
            canvas::SetColor(cr, style::kCoral);
            cairo_fill(cr);
          }
        },
        kTrimmed);
  }
  maker.SnapColours(palette.Colours());
}

// 2400069 to 2400080: a balloon, its origin at the top-left of its 56 x 150 box; 7 cels, its
// string swaying from one side to the other.
void MakeRisingBalloon(PictureMaker& maker, int balloon) {
  // There are eight festive colours, so balloons from 8 on start over and are made paler further
  // down to tell them from the first ones. The remainder by 3 picks the pattern: plain, star or
  // ring.
  const style::Rgb colour = kFestive[balloon % 8];
  for (int cel = 0; cel < 7; ++cel) {
    maker.AddCel(
        56, 150,
        [=](cairo_t* cr) {
          // The sway goes from -1 at cel 0 through 0 at cel 3 to 1 at cel 6.
          Balloon(cr, 0, 0, balloon >= 8 ? Mix(colour, style::kWhite, 0.25) : colour,
                  (cel - 3) / 3.0);
          if (balloon % 3 == 1) Star(cr, 28, 34, 9, style::kWhite, 0.85);
          if (balloon % 3 == 2) {
            cairo_arc(cr, 28, 30, 10, 0, 2 * M_PI);
            canvas::SetColor(cr, style::kWhite, 0.55);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
          }
        },
        CelOptions{false, false});
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400081 to 2400092: a confetti pop in the air, each at its own height and in its own colours;
// the scene moves it left or right by up to 200 pixels. 800 x 600, 8 cels.
void MakeConfettiPop(PictureMaker& maker, int pop) {
  // The seed depends on the pop's number, so pops differ from one another while each comes out the
  // same every time. The order of the draws is part of the result: an extra draw in front would
  // change the whole picture.
  Scatter scatter(uint32_t(81 + pop));
  const double cx = 400 + scatter.Range(-120, 120), cy = 90 + scatter.Range(0, 300);
  struct Piece {
    double angle, reach, size, spin;
    int colour;
    bool star;
  };
  std::vector<Piece> pieces;
  // The pieces are settled once, before the cels, so that each keeps its direction, size and
  // colour through the flight. Values in braces are evaluated from left to right, which fixes the
  // order of the draws. Every sixth piece is a star, 5 of the 26.
  for (int i = 0; i < 26; ++i)
    pieces.push_back({scatter.Range(0, 2 * M_PI), scatter.Range(50, 110), scatter.Range(6, 11),
                      scatter.Range(-4, 4), (pop + i) % 8, i % 6 == 0});
  for (int cel = 0; cel < 8; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight,
        [&, cel](cairo_t* cr) {
          const double u = cel / 7.0;
          // The pieces shoot out fast and slow down: by cel 3 they have covered about three
          // quarters of their reach.
          const double spread = 1 - std::pow(1 - u, 2.5);
          if (cel < 2) Sparkle(cr, cx, cy, 36 - cel * 14, style::kWhite);
          for (const Piece& p : pieces) {
            const double x = cx + p.reach * spread * std::cos(p.angle);
            // A fall that grows with the square of time is added to the spread, 60 pixels by the
            // last cel.
            const double y = cy + p.reach * spread * std::sin(p.angle) + 60 * u * u;
            // Full strength up to cel 4, then about 0.96, 0.55 and 0.14. Dividing by 0.35 and not
            // 0.3 leaves the pieces faintly visible in the last cel.
            const double alpha = u < 0.7 ? 1 : 1 - (u - 0.7) / 0.35;
            if (p.star) {
              Star(cr, x, y, p.size, kFestive[p.colour], alpha);
            } else {
              // The remainder keeps the tumbling phase between 0 and 1. It runs through three
              // rounds in a flight, and adding the angle puts the pieces out of step.
              ConfettiPiece(cr, x, y, p.size, p.spin * u, std::fmod(u * 3 + p.angle, 1.0),
                            kFestive[p.colour], alpha);
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

// 2400093: a band of streamers and confetti that flutters down the screen: 640 x 200, 3 cels.
void MakeFallingStreamers(PictureMaker& maker) {
  for (int cel = 0; cel < 3; ++cel) {
    maker.AddCel(
        kSceneWidth, 200,
        [cel](cairo_t* cr) {
          // The same seed in each of the three cels puts the pieces in the same places, so the
          // flutter comes just from the terms with `cel` in them.
          Scatter scatter(93);
          for (int i = 0; i < 16; ++i) {
            const double x = scatter.Range(10, 620), y = scatter.Range(10, 130);
            Streamer(cr, x, y, scatter.Range(40, 70), M_PI / 2 + scatter.Range(-0.3, 0.3), 7,
                     cel * 1.4 + i, kFestive[i % 8]);
          }
          for (int i = 0; i < 34; ++i) {
            const double x = scatter.Range(5, 635), y = scatter.Range(5, 195);
            // The pieces sway 3 pixels to the left, none, then 3 to the right. The phase moves on
            // by a third each cel, so it has gone full circle when the three cels repeat.
            ConfettiPiece(cr, x + (cel - 1) * 3, y, 9, scatter.Range(0, 6) + cel * 0.8,
                          std::fmod(scatter.Uniform() + cel / 3.0, 1.0), kFestive[i % 8]);
          }
        },
        kTrimmed);
  }
  maker.SnapColours(RichPalette().Colours());
}

}  // namespace celebration
