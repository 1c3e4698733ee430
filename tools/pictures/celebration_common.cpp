// The celebrations' shared shapes: stars, sparkles, confetti, streamers, bursts, balloons, the
// trophy, the medal and the cartoon figure.

#include <algorithm>
#include <cmath>

#include "tools/pictures/celebration_art.h"

namespace celebration {

// Paints cartoon shapes into a cairo context and builds the colour lists that go with them. Simple
// shapes such as Star and Sparkle take a position and a size, and the larger ones are put together
// from them and from private helpers. They all share the context's current path: a fill or stroke
// empties it, the preserve variants keep it for the next step, and cairo_save does not cover it,
// so the order of calls matters. Tints come from Mix, and Palette::AddShades lists the tints the
// drawing code uses most. Randomness comes from a seeded Scatter, so a picture repeats exactly.
const style::Rgb kFestive[8] = {style::kCoral, kLemon,  kBlue,   kGreen,
                                kPink,         kPurple, kOrange, kMint};

// Moves each channel from a toward b by t, clamped to 0..1, and rounds to the nearest whole value.
// A channel of 200 mixed toward 0 by 0.45 gives 110.
style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    return uint8_t(std::lround(x + (double(y) - x) * std::clamp(t, 0.0, 1.0)));
  };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

// Keeps the first copy of a colour and ignores later ones, so the list stays in order of first
// insertion and callers may add overlapping sets freely. The search is linear, which suits a short
// list.
Palette& Palette::Add(style::Rgb colour) {
  for (const style::Rgb& c : colours_)
    if (c.red == colour.red && c.green == colour.green && c.blue == colour.blue) return *this;
  colours_.push_back(colour);
  return *this;
}

// Adds up to five colours, darkest first. The factors match those passed to Mix while drawing:
// 0.45 toward black for outlines, 0.25 for shaded sides, 0.3 and 0.6 toward white for highlights.
// A drawing that uses another factor has to add that colour itself, as AddFigureColours does.
Palette& Palette::AddShades(style::Rgb colour) {
  for (double t : {0.45, 0.25}) Add(Mix(colour, style::kBlack, t));
  Add(colour);
  for (double t : {0.3, 0.6}) Add(Mix(colour, style::kWhite, t));
  return *this;
}

// The starting set that other palettes extend. It already holds the ink, white and saffron that
// figures use for shoes, eyes and bow ties.
Palette BasePalette() {
  Palette palette;
  palette.Add(style::kWhite).Add(style::kBlack).AddShades(style::kInk);
  for (style::Rgb c : {style::kPaper, style::kTeal, style::kSaffron, style::kCoral})
    palette.AddShades(c);
  return palette;
}

// A xorshift step, then the low 24 bits divided by 2^24, so the result is at least 0 and always
// below 1. Each call advances the state, so adding or removing a draw changes every later value
// from the same seed. A state of zero would stay zero.
double Scatter::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ & 0xFFFFFF) / double(0x1000000);
}

// Appends ten corners, 36 degrees apart, alternating between the outer and inner radius. The first
// is an outer one at -90 degrees, which points up because y grows downward. It only builds the
// path; the caller fills or strokes it.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = turn - M_PI / 2 + i * M_PI / 5;
    if (i == 0) {
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    } else {
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// Here size is the outer radius: at 30 the inner corners lie at 13.5 and the outline is 3.6 wide.
// Any path left pending by the caller would be filled along with the star.
void Star(cairo_t* cr, double x, double y, double size, style::Rgb fill, double alpha) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  StarPath(cr, x, y, size, size * 0.45, 0);
  canvas::SetColor(cr, fill, alpha);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, Mix(fill, style::kBlack, 0.45), alpha);
  cairo_set_line_width(cr, std::max(1.0, size * 0.12));
  cairo_stroke(cr);
  // A smaller, paler star set up and to the left serves as the highlight. The stroke above has
  // emptied the path, so only this star is filled.
  StarPath(cr, x - size * 0.12, y - size * 0.15, size * 0.35, size * 0.15, 0);
  canvas::SetColor(cr, Mix(fill, style::kWhite, 0.6), alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double x, double y, double size, style::Rgb colour, double alpha) {
  // Twinkling callers let size and alpha sink toward zero, and such sparkles are simply skipped.
  if (size <= 0.5 || alpha <= 0) return;
  cairo_save(cr);
  cairo_arc(cr, x, y, size * 0.55, 0, 2 * M_PI);
  canvas::SetColor(cr, colour, 0.3 * alpha);
  cairo_fill(cr);
  cairo_new_path(cr);
  const double w = size * 0.16;
  cairo_move_to(cr, x, y - size);
  // Both control points of each curve sit at the same spot near the centre, which pulls the sides
  // inward and leaves four thin points.
  cairo_curve_to(cr, x + w, y - w, x + w, y - w, x + size, y);
  cairo_curve_to(cr, x + w, y + w, x + w, y + w, x, y + size);
  cairo_curve_to(cr, x - w, y + w, x - w, y + w, x - size, y);
  cairo_curve_to(cr, x - w, y - w, x - w, y - w, x, y - size);
  cairo_close_path(cr);
  canvas::SetColor(cr, Mix(colour, style::kWhite, 0.6), alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The turn is in radians and spins the piece in the plane, while flip, from 0 to 1, tumbles it. At
// 0 or 1 it shows its full width, at 0.5 it is edge-on and held to 15 percent so that it never
// vanishes. Past 0.5 the darker back shows. Size 10 at flip 0.25 is about 7.1 wide and 6 high.
void ConfettiPiece(cairo_t* cr, double x, double y, double size, double turn, double flip,
                   style::Rgb colour, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  const double w = size * std::max(0.15, std::fabs(std::cos(flip * M_PI)));
  cairo_rectangle(cr, -w / 2, -size * 0.3, w, size * 0.6);
  canvas::SetColor(cr, flip > 0.5 ? Mix(colour, style::kBlack, 0.25) : colour, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Streamer(cairo_t* cr, double x, double y, double length, double angle, double wave,
              double phase, style::Rgb colour, double alpha) {
  if (alpha <= 0 || length <= 1) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  const int steps = 24;
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps;
    // The last factor t makes the wave grow from nothing at the start to its full height at the
    // tip, so the streamer stays fixed at (x, y) while phase moves the rest. Over its length it
    // makes 1.6 waves.
    cairo_line_to(cr, t * length, wave * std::sin(phase + t * 3.2 * M_PI) * t);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  canvas::SetColor(cr, colour, alpha);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Burst(cairo_t* cr, double x, double y, double radius, double age, int rays, style::Rgb colour,
           style::Rgb second, uint32_t seed) {
  // An age outside 0 up to 1 draws nothing, so a caller can run one clock past several bursts
  // without checking which have begun or ended.
  if (age < 0 || age >= 1) return;
  // The generator restarts from the seed on every call. Passing the same seed and ray count for
  // each cel keeps every ray on its own course as age grows.
  Scatter scatter(seed);
  // Fast at first, slowing as the sparks drift and fall.
  const double spread = radius * (1 - std::pow(1 - age, 3));
  // The fall grows with the square of age, like gravity. At age 0.5 the sparks have covered 87.5
  // percent of the radius outward but dropped less than 9 percent of it.
  const double fall = radius * 0.35 * age * age;
  // Full strength until age 0.6, then a straight fade to nothing at 1; age 0.8 gives 0.5.
  const double fade = age < 0.6 ? 1.0 : 1 - (age - 0.6) / 0.4;
  // A white flash for the first 12 percent of the burst, widening as it fades out.
  if (age < 0.12) {
    cairo_arc(cr, x, y, radius * (0.15 + age * 2), 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite, 0.7 * (1 - age / 0.12));
    cairo_fill(cr);
  }
  for (int i = 0; i < rays; ++i) {
    // Exactly two draws are taken per ray, whatever the age. A draw made only in some cels, for
    // instance inside the sparkle branch, would make the later rays jump between them.
    const double a = 2 * M_PI * i / rays + scatter.Range(-0.08, 0.08);
    const double reach = spread * scatter.Range(0.82, 1.0);
    const style::Rgb c = i % 3 == 2 ? second : colour;
    // The trail: dots fading toward the centre.
    for (int k = 0; k < 4; ++k) {
      const double r = reach * (1 - k * 0.13);
      const double px = x + r * std::cos(a), py = y + r * std::sin(a) + fall * (1 - k * 0.1);
      cairo_arc(cr, px, py, std::max(1.0, (3.6 - k * 0.6) * (1 - age * 0.45)), 0, 2 * M_PI);
      canvas::SetColor(cr, k == 0 ? Mix(c, style::kWhite, 0.5) : c, fade * (1 - k * 0.22));
      cairo_fill(cr);
    }
    // Every other ray gets a twinkling tip once the burst has opened. Adding i to the sine's angle
    // keeps the tips from blinking together.
    if (age > 0.35 && i % 2 == 0) {
      Sparkle(cr, x + reach * std::cos(a), y + reach * std::sin(a) + fall, 5 * fade, c,
              fade * (0.5 + 0.5 * std::sin(i + age * 20)));
    }
  }
}

// Here (x, y) is the upper left corner of the balloon's box, not its centre: the body spans about
// x + 2 to x + 54, and the string ends at y + 148. The sway bends the string's two control points
// opposite ways, giving an S.
void Balloon(cairo_t* cr, double x, double y, style::Rgb colour, double sway) {
  const double cx = x + 28, cy = y + 34;
  // The string first, under the knot.
  cairo_move_to(cr, cx, cy + 40);
  cairo_curve_to(cr, cx + 10 * sway, cy + 70, cx - 12 * sway, cy + 90, cx + 4 * sway, y + 148);
  canvas::SetColor(cr, style::kInk, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The body: an egg, a darker outline and a highlight.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 26, 33);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The scale is undone before stroking. The path keeps its egg shape, but the pen stays round, so
  // the outline has an even width; stroking under the scale would stretch it.
  cairo_restore(cr);
  cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 8, cy - 10, 2, cx, cy, 34);
  canvas::AddStop(shade, 0, Mix(colour, style::kWhite, 0.3));
  canvas::AddStop(shade, 0.6, colour);
  canvas::AddStop(shade, 1, Mix(colour, style::kBlack, 0.25));
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern after cairo_set_source, so this only gives
  // up the one made here.
  cairo_pattern_destroy(shade);
  canvas::SetColor(cr, Mix(colour, style::kBlack, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 5, cy + 32);
  cairo_line_to(cr, cx + 5, cy + 32);
  cairo_line_to(cr, cx + 3, cy + 38);
  cairo_line_to(cr, cx - 3, cy + 38);
  cairo_close_path(cr);
  canvas::SetColor(cr, Mix(colour, style::kBlack, 0.25));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - 10, cy - 14);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 5, 9);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas::SetColor(cr, style::kWhite, 0.75);
  cairo_fill(cr);
}

namespace {

// A gold surface: a horizontal gradient of the golds.
cairo_pattern_t* GoldPattern(double left, double right) {
  cairo_pattern_t* gold = cairo_pattern_create_linear(left, 0, right, 0);
  canvas::AddStop(gold, 0, kGoldDark);
  canvas::AddStop(gold, 0.3, kGold);
  canvas::AddStop(gold, 0.45, kGoldLight);
  canvas::AddStop(gold, 0.6, kGold);
  canvas::AddStop(gold, 1, kGoldDark);
  return gold;
}

// Needs the shape's outline as the current path, which becomes the clip, and leaves the path
// empty, so a caller that still wants to outline the shape must build it again. A negative shine
// draws nothing and also leaves the path alone. From 0 to 1 the slanted band travels from just
// beyond the left edge to just beyond the right.
void ShineBand(cairo_t* cr, double left, double right, double top, double bottom, double shine) {
  if (shine < 0) return;
  const double x = left + (right - left + 60) * shine - 30;
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x + 14, top);
  cairo_line_to(cr, x - 6, bottom);
  cairo_line_to(cr, x - 20, bottom);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kWhite, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Strokes the current path and uses it up, so it comes last for a shape. The round line join stays
// set afterwards.
void Outline(cairo_t* cr, style::Rgb colour, double width) {
  canvas::SetColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// Here (x, y) is the middle of the plinth's bottom edge. Lengths are given for a trophy 330 high
// and scaled by s, but line widths are not. The name plate's centre is 26 units above y: with y at
// 358 and size 330 it falls at 332, so moving the plate moves where a name must go.
void Trophy(cairo_t* cr, double x, double y, double size, double shine) {
  const double s = size / 330.0;
  const double top = y - 330 * s;
  // Plinth: two steps of dark wood with the cream plate for the name.
  cairo_rectangle(cr, x - 80 * s, y - 48 * s, 160 * s, 48 * s);
  canvas::SetColor(cr, kWoodMid);
  cairo_fill_preserve(cr);
  Outline(cr, style::kWoodDark, 2);
  cairo_rectangle(cr, x - 62 * s, y - 78 * s, 124 * s, 30 * s);
  canvas::SetColor(cr, style::kWoodLight);
  cairo_fill_preserve(cr);
  Outline(cr, style::kWoodDark, 2);
  canvas::RoundedRect(cr, x - 70 * s, y - 40 * s, 140 * s, 28 * s, 4);
  canvas::SetColor(cr, kCream);
  cairo_fill_preserve(cr);
  Outline(cr, kGoldDark, 2);
  // Stem and foot.
  cairo_move_to(cr, x - 40 * s, y - 78 * s);
  cairo_curve_to(cr, x - 30 * s, y - 100 * s, x - 10 * s, y - 105 * s, x - 9 * s, y - 150 * s);
  cairo_line_to(cr, x + 9 * s, y - 150 * s);
  cairo_curve_to(cr, x + 10 * s, y - 105 * s, x + 30 * s, y - 100 * s, x + 40 * s, y - 78 * s);
  cairo_close_path(cr);
  cairo_pattern_t* gold = GoldPattern(x - 40 * s, x + 40 * s);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  Outline(cr, kGoldDark, 2);
  // Handles.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, x + side * 88 * s, top + 80 * s, 34 * s, 0, 2 * M_PI);
    // The inner circle runs the opposite way to the outer one, so cairo's default winding rule
    // leaves a hole and the handle becomes a ring. The cup is painted later and hides the part
    // nearest it.
    cairo_arc_negative(cr, x + side * 88 * s, top + 80 * s, 20 * s, 2 * M_PI, 0);
    canvas::SetColor(cr, kGold);
    cairo_fill_preserve(cr);
    Outline(cr, kGoldDark, 2);
  }
  // The cup: filled, shone on, then outlined along the same path.
  auto cup = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 95 * s, top + 20 * s);
    cairo_line_to(cr, x + 95 * s, top + 20 * s);
    cairo_curve_to(cr, x + 95 * s, top + 120 * s, x + 60 * s, top + 170 * s, x + 14 * s,
                   y - 150 * s);
    cairo_line_to(cr, x - 14 * s, y - 150 * s);
    cairo_curve_to(cr, x - 60 * s, top + 170 * s, x - 95 * s, top + 120 * s, x - 95 * s,
                   top + 20 * s);
    cairo_close_path(cr);
  };
  cup();
  gold = GoldPattern(x - 95 * s, x + 95 * s);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  ShineBand(cr, x - 95 * s, x + 95 * s, top, y - 150 * s, shine);
  // The path has to be built again because ShineBand replaces it with its band.
  cup();
  Outline(cr, kGoldDark, 2.5);
  // The rim and the star on the cup.
  cairo_save(cr);
  cairo_translate(cr, x, top + 20 * s);
  cairo_scale(cr, 95 * s, 12 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas::SetColor(cr, kGoldLight);
  cairo_fill_preserve(cr);
  Outline(cr, kGoldDark, 2);
  Star(cr, x, top + 95 * s, 30 * s, style::kCoral);
}

// The medal is drawn about its own centre, with turn in radians. Rim and face scale with r, but
// the leaves and plate have fixed sizes that suit a radius near 92; a much smaller medal would
// have its plate overhang the face.
void Medal(cairo_t* cr, double x, double y, double r, double turn, double shine) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // The scalloped rim.
  cairo_new_path(cr);
  for (int i = 0; i <= 48; ++i) {
    const double a = 2 * M_PI * i / 48;
    // Alternating radii over 48 steps make 24 shallow scallops; at r = 92 they go between 92 and
    // 87.4. The last step repeats the first point.
    const double rr = r * (i % 2 == 0 ? 1.0 : 0.95);
    cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
  }
  cairo_close_path(cr);
  canvas::SetColor(cr, kGold);
  cairo_fill_preserve(cr);
  Outline(cr, kGoldDark, 2.5);
  cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * M_PI);
  cairo_pattern_t* face = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, r * 0.1, 0, 0, r * 0.8);
  canvas::AddStop(face, 0, kGoldLight);
  canvas::AddStop(face, 1, kGold);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  ShineBand(cr, -r, r, -r, r, shine);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * M_PI);
  Outline(cr, kGoldDark, 1.5);
  // The laurel on either side and the star above the plate.
  for (int side : {-1, 1}) {
    for (int k = 0; k < 5; ++k) {
      // Angles are measured from the bottom of the face, since pi / 2 points down here. The leaves
      // climb from 0.5 to 1.7 radians on each side, ending just above the middle.
      const double a = M_PI / 2 + side * (0.5 + k * 0.3);
      cairo_save(cr);
      cairo_translate(cr, r * 0.62 * std::cos(a), r * 0.62 * std::sin(a));
      cairo_rotate(cr, a + side * 0.9);
      cairo_scale(cr, 9, 4);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      canvas::SetColor(cr, kGoldDark);
      cairo_fill(cr);
    }
  }
  Star(cr, 0, -r * 0.42, r * 0.22, style::kCoral);
  cairo_restore(cr);
  // The plate keeps level however the medal turns, so that the name sits on it.
  canvas::RoundedRect(cr, x - 70, y - 10, 140, 21, 5);
  canvas::SetColor(cr, kCream);
  cairo_fill_preserve(cr);
  Outline(cr, kGoldDark, 1.5);
}

namespace {

// A limb from (x, y) by `angle` degrees (0 straight down, positive swinging toward the left of the
// screen); (x, y) becomes its end.
void Limb(cairo_t* cr, double& x, double& y, double angle, double length, double width,
          style::Rgb fill, style::Rgb line) {
  const double a = angle * M_PI / 180;
  const double ex = x - length * std::sin(a), ey = y + length * std::cos(a);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, ex, ey);
  // The dark line goes down first, 3 wider than the fill, so 1.5 of it shows on either side as the
  // outline.
  canvas::SetColor(cr, line);
  cairo_set_line_width(cr, width + 3);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, ex, ey);
  canvas::SetColor(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // Handing back the end point lets the next limb start at the elbow or knee without working it
  // out again.
  x = ex;
  y = ey;
}

void Arm(cairo_t* cr, const Figure& f, int side, double shoulderX, double shoulderY) {
  double x = shoulderX, y = shoulderY;
  const style::Rgb line = Mix(f.shirt, style::kBlack, 0.45);
  Limb(cr, x, y, f.upperArm[side], 26, 11, f.shirt, line);
  // The forearm's angle is relative to the upper arm: 30 and 60 give a forearm at 90, level and
  // pointing left. Leg adds shin to thigh in the same way.
  Limb(cr, x, y, f.upperArm[side] + f.foreArm[side], 24, 9, f.shirt, line);
  cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
  canvas::SetColor(cr, f.skin);
  cairo_fill_preserve(cr);
  Outline(cr, Mix(f.skin, style::kBlack, 0.45), 1.5);
}

void Leg(cairo_t* cr, const Figure& f, int side, double hipX, double hipY) {
  double x = hipX, y = hipY;
  const style::Rgb line = Mix(f.trousers, style::kBlack, 0.45);
  Limb(cr, x, y, f.thigh[side], 30, 14, f.trousers, line);
  Limb(cr, x, y, f.thigh[side] + f.shin[side], 30, 12, f.trousers, line);
  // The shoe points the way the figure faces.
  const double toe = f.facing == 0 ? (side == 0 ? -1 : 1) : f.facing;
  cairo_save(cr);
  cairo_translate(cr, x + toe * 6, y + 2);
  cairo_scale(cr, 12, 6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas::SetColor(cr, style::kInk);
  cairo_fill(cr);
}

void Head(cairo_t* cr, const Figure& f, double x, double y) {
  const style::Rgb skinLine = Mix(f.skin, style::kBlack, 0.45);
  const style::Rgb hairLine = Mix(f.hair, style::kBlack, 0.45);
  // The bun goes first so that the head covers its lower part. Style 2 then also takes the plain
  // hair in the last branch below.
  if (f.hairStyle == 2) {
    cairo_arc(cr, x, y - 27, 11, 0, 2 * M_PI);
    canvas::SetColor(cr, f.hair);
    cairo_fill_preserve(cr);
    Outline(cr, hairLine, 2);
  }
  cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
  canvas::SetColor(cr, f.skin);
  cairo_fill_preserve(cr);
  Outline(cr, skinLine, 2);
  // Hair over the top of the head.
  cairo_new_path(cr);
  if (f.hairStyle == 1) {
    for (int i = 0; i < 7; ++i) {
      const double a = M_PI + i * M_PI / 6;
      // Without a new sub-path, cairo would join each curl to the one before with a line, which
      // the outline would show.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + 19 * std::cos(a), y + 19 * std::sin(a), 8, 0, 2 * M_PI);
    }
  } else if (f.hairStyle == 3) {
    cairo_arc(cr, x, y - 4, 23, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    // The cap's brim sticks out the way the figure faces, and to the right when it looks straight
    // ahead.
    cairo_rectangle(cr, x + (f.facing >= 0 ? 0 : -34), y - 8, 34, 6);
  } else {
    cairo_arc(cr, x, y, 23, M_PI * 1.05, M_PI * 1.95);
    cairo_curve_to(cr, x + 10, y - 12, x - 10, y - 8, x - 21, y - 6);
    cairo_close_path(cr);
  }
  canvas::SetColor(cr, f.hairStyle == 3 ? style::kCoral : f.hair);
  cairo_fill_preserve(cr);
  Outline(cr, f.hairStyle == 3 ? Mix(style::kCoral, style::kBlack, 0.45) : hairLine, 1.5);
  // Eyes and mouth, shifted the way the figure looks.
  const double look = f.facing * 7;
  for (int side : {-1, 1}) {
    const double ex = x + look + side * 8, ey = y - 1;
    cairo_new_path(cr);
    if (f.blink) {
      cairo_arc(cr, ex, ey + 2, 4, M_PI * 1.1, M_PI * 1.9);
      Outline(cr, style::kInk, 2);
    } else {
      cairo_arc(cr, ex, ey, 3.2, 0, 2 * M_PI);
      canvas::SetColor(cr, style::kInk);
      cairo_fill(cr);
      cairo_arc(cr, ex + 1, ey - 1.2, 1.1, 0, 2 * M_PI);
      canvas::SetColor(cr, style::kWhite);
      cairo_fill(cr);
    }
  }
  cairo_arc(cr, x + look - 13, y + 7, 4, 0, 2 * M_PI);
  // The line cairo adds between the two cheeks runs level and encloses no area, so the fill shows
  // just two circles. Stroking this path would reveal it.
  cairo_arc(cr, x + look + 13, y + 7, 4, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kCoral, 0.35);
  cairo_fill(cr);
  cairo_new_path(cr);
  if (f.mouth == 1) {
    cairo_arc(cr, x + look, y + 8, 7, 0, M_PI);
    cairo_close_path(cr);
    canvas::SetColor(cr, Mix(style::kCoral, style::kBlack, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, style::kInk, 1.5);
  } else if (f.mouth == 2) {
    cairo_arc(cr, x + look, y + 10, 3.5, 0, 2 * M_PI);
    canvas::SetColor(cr, Mix(style::kCoral, style::kBlack, 0.4));
    cairo_fill(cr);
  } else {
    cairo_arc(cr, x + look, y + 6, 7, 0.15 * M_PI, 0.85 * M_PI);
    Outline(cr, style::kInk, 2);
  }
}

}  // namespace

// The origin is at the hips, so lean tips the whole figure about them. At scale 1 with straight
// legs, the soles are 68 below f.y and the top of the bare head is 100 above it. Line widths scale
// with the figure.
void DrawFigure(cairo_t* cr, const Figure& f) {
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  cairo_scale(cr, f.scale, f.scale);
  cairo_rotate(cr, f.lean * M_PI / 180);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Far limbs first when the figure is in profile.
  const int far = f.facing > 0 ? 0 : 1;
  // In profile the far arm is painted before the legs and body, so they cover it. The near arm, 1
  // - far, follows after the body.
  if (f.facing != 0 && f.arms) {
    Arm(cr, f, far, 0, -46);
  }
  Leg(cr, f, 0, -7, 0);
  Leg(cr, f, 1, 7, 0);
  // The body: a soft capsule, or a skirt's bell.
  cairo_new_path(cr);
  if (f.skirt) {
    cairo_move_to(cr, -14, -52);
    cairo_line_to(cr, 14, -52);
    cairo_curve_to(cr, 18, -30, 30, -10, 32, 6);
    cairo_line_to(cr, -32, 6);
    cairo_curve_to(cr, -30, -10, -18, -30, -14, -52);
    cairo_close_path(cr);
  } else {
    canvas::RoundedRect(cr, -17, -56, 34, 62, 15);
  }
  canvas::SetColor(cr, f.shirt);
  cairo_fill_preserve(cr);
  Outline(cr, Mix(f.shirt, style::kBlack, 0.45), 2);
  if (f.bowTie) {
    cairo_move_to(cr, 0, -50);
    cairo_line_to(cr, -9, -55);
    cairo_line_to(cr, -9, -45);
    cairo_close_path(cr);
    cairo_move_to(cr, 0, -50);
    cairo_line_to(cr, 9, -55);
    cairo_line_to(cr, 9, -45);
    cairo_close_path(cr);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  }
  if (!f.arms) {
  } else if (f.facing == 0) {
    Arm(cr, f, 0, -15, -46);
    Arm(cr, f, 1, 15, -46);
  } else if (f.nearArm) {
    Arm(cr, f, 1 - far, 0, -46);
  }
  cairo_save(cr);
  cairo_translate(cr, 0, -78);
  // The tilt turns the head about its own centre and adds to the body's lean.
  cairo_rotate(cr, f.headTilt * M_PI / 180);
  Head(cr, f, 0, 0);
  cairo_restore(cr);
  cairo_restore(cr);
}

void AddFigureColours(Palette& palette, const Figure& f) {
  for (style::Rgb c : {f.shirt, f.trousers, f.skin, f.hair}) palette.AddShades(c);
  palette.AddShades(style::kCoral);
  // The open mouth uses a factor of 0.4, which AddShades does not produce, so it is added by hand.
  palette.Add(Mix(style::kCoral, style::kBlack, 0.4));
}

// Each pass strokes the whole line through all joints, dark and wider first, then the fill.
// Stroking piece by piece, as Limb does, would leave a dark edge across each bend. Fewer than two
// joints draw nothing.
void Sleeve(cairo_t* cr, const std::vector<std::pair<double, double>>& joints, style::Rgb fill,
            double width) {
  if (joints.size() < 2) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, joints[0].first, joints[0].second);
    for (size_t i = 1; i < joints.size(); ++i) cairo_line_to(cr, joints[i].first, joints[i].second);
    canvas::SetColor(cr, pass == 0 ? Mix(fill, style::kBlack, 0.45) : fill);
    cairo_set_line_width(cr, pass == 0 ? width + 3 : width);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace celebration
