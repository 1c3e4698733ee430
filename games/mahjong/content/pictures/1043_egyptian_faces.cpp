// The Egyptian tile set's 42 faces, slot for slot those of the Chinese set: sun discs, papyrus
// reeds, numerals in cartouches, pyramids under the four skies, the eye, the ankh and the empty
// cartouche, four flowers of the Nile and its four seasons, on sandstone.

#include <cstring>

#include "games/mahjong/content/pictures/tile_art.h"

namespace {

using namespace tileart;
using style::Rgb;

const Rgb kCoral = style::kCoral, kInk = style::kInk, kJade = style::kJade, kLapis = style::kLapis,
          kSaffron = style::kSaffron;

// Indexed from zero, so the digit for n is kDigits[n - 1].
const char* const kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The lapis flag swaps the scheme: a saffron disc has a coral core, a lapis disc a saffron one.
// The core is filled last, over the disc, at 45 percent of its radius.
void SunDisc(cairo_t* cr, double cx, double cy, double radius, bool lapis) {
  canvas::EllipsePath(cr, cx, cy, radius, radius);
  canvas::FillAndLine(cr, lapis ? kLapis : kSaffron, kInk, 0.7);
  canvas::EllipsePath(cr, cx, cy, radius * 0.45, radius * 0.45);
  canvas::SetColor(cr, lapis ? kSaffron : kCoral);
  cairo_fill(cr);
}

// Expects n from 1 to 9. The single sun is a large motif of its own, with the disc laid over the
// middle of the Sun drawn before it.
void Suns(cairo_t* cr, int n) {
  if (n == 1) {
    Sun(cr, kMotif.cx(), kMotif.cy(), 13, kSaffron);
    SunDisc(cr, kMotif.cx(), kMotif.cy(), 7.5, false);
    return;
  }
  // Indexed by n itself, so the entries for 0 and 1 are fillers. The radii follow the room each
  // arrangement leaves, which is why nine suns are larger than eight.
  const double radius[] = {0, 0, 6.4, 5.6, 5.4, 5, 4.7, 4, 3.6, 4.1};
  // One letter per mark in the order Pattern returns them, 'l' for lapis. For five suns "sslss"
  // colours just the third one. The length check in the loop makes a mark beyond the string
  // saffron.
  const char* const lapis[] = {"",      "",        "sl",      "sls",      "slls",
                               "sslss", "sslllll", "sssllll", "ssssssss", "ssslllsss"};
  const auto marks = Pattern(n, kMotif);
  for (std::size_t i = 0; i < marks.size(); ++i)
    SunDisc(cr, marks[i].first, marks[i].second, radius[n],
            i < std::strlen(lapis[n]) && lapis[n][i] == 'l');
}

// A papyrus reed: a stem with its umbel fanned out at the top.
void Reed(cairo_t* cr, double cx, double cy, double length, Rgb color) {
  // The length is the full height, centred on cy, with y growing downwards: cy 20 and length 16
  // run from 12 to 28.
  const double top = cy - length / 2, bottom = cy + length / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.6);
  canvas::SetColor(cr, color);
  cairo_move_to(cr, cx, bottom);
  // The stem stops 3 below the top, just inside the tip of the triangle that starts at 3.5, so the
  // two join without a gap.
  cairo_line_to(cr, cx, top + 3);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, top + 3.5);
  cairo_line_to(cr, cx - 3.2, top);
  cairo_line_to(cr, cx + 3.2, top);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The one of reeds: an ibis wading.
void Ibis(cairo_t* cr) {
  // The parts are painted from back to front: body, dark wing, neck, head, beak, legs and last the
  // water, which crosses the feet. The wing sits left of the body's centre because the bird faces
  // right.
  const double cx = kMotif.cx(), cy = kMotif.cy();
  canvas::EllipsePath(cr, cx - 2, cy + 1, 8, 5.5);
  canvas::FillAndLine(cr, style::kIvory, kInk, 0.9);
  canvas::EllipsePath(cr, cx - 5, cy, 4.5, 3);
  canvas::SetColor(cr, kInk);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.4);
  canvas::SetColor(cr, kInk);
  cairo_move_to(cr, cx + 5, cy - 1);
  cairo_curve_to(cr, cx + 7, cy - 6, cx + 6, cy - 10, cx + 4, cy - 11);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx + 4, cy - 11.5, 2.2, 2.2);
  canvas::SetColor(cr, kInk);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, cx + 5.5, cy - 12);
  cairo_curve_to(cr, cx + 9, cy - 10, cx + 11, cy - 6, cx + 11.5, cy - 3);
  cairo_stroke(cr);
  // Both legs are separate subpaths of one path, so a single stroke draws them.
  cairo_move_to(cr, cx - 3, cy + 6);
  cairo_line_to(cr, cx - 3, cy + 13);
  cairo_move_to(cr, cx + 1, cy + 6);
  cairo_line_to(cr, cx + 2, cy + 13);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.2);
  canvas::SetColor(cr, kLapis);
  // The wave is tied to the motif's edges rather than to the bird, so it spans the width of the
  // picture.
  cairo_move_to(cr, kMotif.x + 1, cy + 13.5);
  cairo_curve_to(cr, cx - 5, cy + 11.5, cx + 3, cy + 15.5, kMotif.x + kMotif.w - 1, cy + 13);
  cairo_stroke(cr);
}

void Reeds(cairo_t* cr, int n) {
  if (n == 1) {
    Ibis(cr);
    return;
  }
  // From five reeds on, SticksOfSuit does the arranging and calls Reed for the sticks, so Reed's
  // parameters must keep the form it expects. Smaller clumps are centred by i - (n - 1) / 2.0:
  // three reeds stand at -1, 0 and 1 steps, the middle one lapis and 2 units lower.
  if (n > 4) {
    SticksOfSuit(cr, n, Reed, kJade, kLapis, kCoral);
    return;
  }
  // Up to four reeds stand in one clump, full height.
  for (int i = 0; i < n; ++i)
    Reed(cr, kMotif.cx() + (i - (n - 1) / 2.0) * (kMotif.w / 4.2), kMotif.cy() + (i % 2) * 2,
         kMotif.h - 4, i % 2 ? kLapis : kJade);
}

// A numeral as the Egyptians wrote units, strokes in rows, in a cartouche.
void Numeral(cairo_t* cr, int n) {
  // The frame is inset by 1, and a corner radius of nearly half the width rounds its ends almost
  // to semicircles.
  const Box frame{kMotif.x + 1, kMotif.y + 1, kMotif.w - 2, kMotif.h - 2};
  canvas::RoundedRect(cr, frame.x, frame.y, frame.w, frame.h, frame.w / 2 - 1);
  cairo_set_line_width(cr, 1.6);
  canvas::SetColor(cr, kCoral);
  cairo_stroke(cr);
  // The short bar across the foot closes the cartouche.
  cairo_move_to(cr, frame.x + 3, frame.y + frame.h + 0.5);
  cairo_line_to(cr, frame.x + frame.w - 3, frame.y + frame.h + 0.5);
  cairo_stroke(cr);
  // Strokes per row for n from 1 to 9, each line adding up to n: 5 is 3 over 2, 7 is 4 over 3. A
  // zero marks an unused row.
  const int rows[][3] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {3, 2, 0},
                         {3, 3, 0}, {4, 3, 0}, {4, 4, 0}, {3, 3, 3}};
  int rowCount = 0;
  while (rowCount < 3 && rows[n - 1][rowCount] > 0) ++rowCount;
  // More rows get shorter strokes, so the block still fits the frame: one row is 12 high, two are
  // 2 * 8.5 + 3 = 20, three are 3 * 6.5 + 6 = 25.5.
  const double strokeHeight = rowCount == 1 ? 12 : rowCount == 2 ? 8.5 : 6.5;
  const double gap = 3;
  const double totalHeight = rowCount * strokeHeight + (rowCount - 1) * gap;
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, kInk);
  for (int row = 0; row < rowCount; ++row) {
    const int strokes = rows[n - 1][row];
    const double y = frame.cy() - totalHeight / 2 + row * (strokeHeight + gap);
    for (int s = 0; s < strokes; ++s) {
      // Centres the row around the frame's middle: four strokes stand at -6.3, -2.1, 2.1 and 6.3.
      const double x = frame.cx() + (s - (strokes - 1) / 2.0) * 4.2;
      // The line is cut by 1 at both ends because the round caps add half the line width, 1.3, to
      // each.
      cairo_move_to(cr, x, y + 1);
      cairo_line_to(cr, x, y + strokeHeight - 1);
    }
  }
  // The strokes of all rows were gathered into one path and are drawn together here.
  cairo_stroke(cr);
}

// A pyramid under the sky of its wind: the sun rising, high, setting, or the night's moon.
void Pyramid(cairo_t* cr, int wind) {
  const Box& b = kMotif;
  // The apex lies 42 percent down the motif, which leaves the sky above it free for the sun or
  // moon.
  const double ground = b.y + b.h - 2, apexX = b.cx(), apexY = b.y + b.h * 0.42;
  const double halfBase = b.w * 0.48;
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX - halfBase, ground);
  cairo_line_to(cr, apexX, ground);
  cairo_close_path(cr);
  canvas::SetColor(cr, kSaffron);
  cairo_fill(cr);
  // The right half is a second triangle in a darker tone, which gives the pyramid its shaded side.
  // Both halves share the edge from apex to ground.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + halfBase, ground);
  cairo_line_to(cr, apexX, ground);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kWoodLight);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  canvas::SetColor(cr, kInk);
  // The line is 1.2 wide, so an offset of 0.6 puts its upper edge exactly on the pyramid's foot.
  cairo_move_to(cr, b.x, ground + 0.6);
  cairo_line_to(cr, b.x + b.w, ground + 0.6);
  cairo_stroke(cr);
  switch (wind) {
    case 0:  // east: the sun rising on the left
      SunDisc(cr, b.x + 5, b.y + b.h * 0.55, 4.2, false);
      break;
    case 1:  // south: high at noon
      Sun(cr, b.cx(), b.y + 5, 5.5, kCoral);
      break;
    case 2:  // west: setting on the right
      SunDisc(cr, b.x + b.w - 5, b.y + b.h * 0.55, 4.2, false);
      break;
    default:  // north: the night, a crescent and a star
      // The crescent is a lapis disc partly covered by a second disc in the tile's ground colour,
      // shifted up and to the right. If the ground of kSandstoneTile changes, the covering colour
      // must change with it, or the second disc will show.
      canvas::EllipsePath(cr, b.x + 7, b.y + 6, 5, 5);
      canvas::SetColor(cr, kLapis);
      cairo_fill(cr);
      canvas::EllipsePath(cr, b.x + 9.5, b.y + 4.5, 4.2, 4.2);
      canvas::SetColor(cr, style::kSandstone);
      cairo_fill(cr);
      Sun(cr, b.x + b.w - 5, b.y + 5, 3.4, kLapis);
      break;
  }
}

void EyeOfHorus(cairo_t* cr) {
  // The eye is raised by 3 to leave room for the marks, which reach down to cy + 12.
  const double cx = kMotif.cx(), cy = kMotif.cy() - 3;
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  canvas::SetColor(cr, kInk);
  // The brow, the almond of the eye, and the two marks below it.
  cairo_move_to(cr, cx - 11, cy - 7);
  cairo_curve_to(cr, cx - 4, cy - 11, cx + 4, cy - 11, cx + 11, cy - 7);
  cairo_stroke(cr);
  // The upper lid runs from the left corner to the right and the lower lid back to the start, so
  // the outline is closed and can be filled. The iris follows, or the ivory would hide it.
  cairo_move_to(cr, cx - 11, cy);
  cairo_curve_to(cr, cx - 5, cy - 7, cx + 5, cy - 7, cx + 12, cy);
  cairo_curve_to(cr, cx + 5, cy + 5, cx - 5, cy + 5, cx - 11, cy);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, style::kIvory, kInk, 1.6);
  canvas::EllipsePath(cr, cx, cy - 1, 3.2, 3.2);
  canvas::SetColor(cr, kCoral);
  cairo_fill(cr);
  // The iris left coral as the colour, so ink has to be set again for the marks.
  canvas::SetColor(cr, kInk);
  cairo_move_to(cr, cx - 2, cy + 3.5);
  cairo_line_to(cr, cx - 3, cy + 12);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 3, cy + 3.5);
  cairo_curve_to(cr, cx + 6, cy + 9, cx + 10, cy + 11, cx + 11, cy + 7);
  cairo_stroke(cr);
}

void Ankh(cairo_t* cr) {
  const double cx = kMotif.cx(), top = kMotif.y + 1;
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, kJade);
  // The loop reaches down to top + 11.5, and the shaft below starts at top + 12. The 3 unit line
  // width makes the two overlap.
  canvas::EllipsePath(cr, cx, top + 6, 4.2, 5.5);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 9, top + 14);
  cairo_line_to(cr, cx + 9, top + 14);
  cairo_move_to(cr, cx, top + 12);
  cairo_line_to(cr, cx, kMotif.y + kMotif.h - 1);
  cairo_stroke(cr);
}

void EmptyCartouche(cairo_t* cr) {
  // The height is cut by 5, not 6, so the frame ends 2 above the motif's foot and the bar below it
  // still has its centre line inside the motif.
  const Box frame{kMotif.x + 3, kMotif.y + 3, kMotif.w - 6, kMotif.h - 5};
  cairo_set_line_width(cr, 2.2);
  canvas::SetColor(cr, kLapis);
  canvas::RoundedRect(cr, frame.x, frame.y, frame.w, frame.h, frame.w / 2 - 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, frame.x + 2, frame.y + frame.h + 1.5);
  cairo_line_to(cr, frame.x + frame.w - 2, frame.y + frame.h + 1.5);
  cairo_stroke(cr);
}

void Lotus(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), base = b.y + b.h - 4;
  // Five petals turn about the base in steps of 0.42 radians, about 24 degrees, so the outer ones
  // lean about 48 degrees. Save and restore keep each turn from adding to the next.
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_rotate(cr, i * 0.42);
    canvas::EllipsePath(cr, 0, -9, 2.8, 8.5);
    // For i = -1 the remainder is -1, which still counts as true, so the colours alternate evenly
    // on both sides.
    canvas::SetColor(cr, i % 2 ? style::kTealLight : kLapis);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Drawn last to cover the feet of the petals.
  canvas::EllipsePath(cr, cx, base + 1, 6, 2);
  canvas::SetColor(cr, kJade);
  cairo_fill(cr);
}

void PapyrusFlower(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), top = b.y + 3;
  cairo_set_line_width(cr, 1.8);
  canvas::SetColor(cr, kJade);
  cairo_move_to(cr, cx, b.y + b.h);
  cairo_line_to(cr, cx, top + 9);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  // Nine rays leave one point, and their tips sink by 0.6 per step from the middle. The outermost
  // end 10.4 to the side and 2.4 lower, which gives the head its shallow dome.
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, cx, top + 10);
    cairo_line_to(cr, cx + i * 2.6, top + std::abs(i) * 0.6);
  }
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx, top + 10, 2.6, 2);
  canvas::SetColor(cr, kSaffron);
  cairo_fill(cr);
}

void Lily(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), cy = b.cy() - 2;
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turning by -90 degrees points the local x axis upwards, and the other two petals lean about
    // 52 degrees to either side. The ellipse starts just behind the centre, so the petals meet
    // under the saffron dot drawn last.
    cairo_rotate(cr, -M_PI / 2 + (i - 1) * 0.9);
    canvas::EllipsePath(cr, 6, 0, 6.5, 2.8);
    canvas::SetColor(cr, kCoral);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_set_line_width(cr, 1.6);
  canvas::SetColor(cr, kJade);
  cairo_move_to(cr, cx, cy + 1);
  cairo_line_to(cr, cx, b.y + b.h);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx, cy, 2, 2);
  canvas::SetColor(cr, kSaffron);
  cairo_fill(cr);
}

void Palm(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), top = b.y + 6;
  cairo_set_line_width(cr, 2.4);
  canvas::SetColor(cr, style::kWoodLight);
  cairo_move_to(cr, cx + 2, b.y + b.h);
  cairo_curve_to(cr, cx + 1, b.y + b.h * 0.6, cx - 1, top + 6, cx, top);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    // Five fronds in steps of 45 degrees, from straight left over the top to straight right.
    cairo_rotate(cr, -M_PI + i * M_PI / 4);
    canvas::EllipsePath(cr, 6, 1.2, 6.5, 1.8);
    canvas::SetColor(cr, kJade);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void Flood(cairo_t* cr, const Box& b) {
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, kLapis);
  // Three waves, 7 units apart, of four humps 6 units wide. Each hump ends where the next begins,
  // so a row is one unbroken line, and move_to separates the rows. These sizes are fixed and do
  // not scale with the box.
  for (int row = 0; row < 3; ++row) {
    const double y = b.y + 6 + row * 7;
    cairo_move_to(cr, b.x + 1, y);
    for (int k = 0; k < 4; ++k) {
      const double x = b.x + 1 + k * 6;
      cairo_curve_to(cr, x + 1.5, y - 3, x + 4.5, y - 3, x + 6, y);
    }
  }
  cairo_stroke(cr);
}

void Growth(cairo_t* cr, const Box& b) {
  cairo_set_line_width(cr, 1.2);
  canvas::SetColor(cr, kInk);
  cairo_move_to(cr, b.x + 1, b.y + b.h - 1);
  cairo_line_to(cr, b.x + b.w - 1, b.y + b.h - 1);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.8);
  canvas::SetColor(cr, kJade);
  for (int stem = -1; stem <= 1; ++stem) {
    const double x = b.cx() + stem * 7;
    // The middle stem is 7 units taller than its neighbours.
    const double height = stem == 0 ? b.h - 4 : b.h - 11;
    cairo_move_to(cr, x, b.y + b.h - 1);
    cairo_line_to(cr, x, b.y + b.h - 1 - height);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, x + side * 2.2, b.y + b.h - 1 - height * 0.7);
      // The mirrored angle lifts the outer end of both leaves, since a positive turn runs
      // clockwise where y grows downwards.
      cairo_rotate(cr, side * -0.7);
      canvas::EllipsePath(cr, 0, 0, 2.6, 1.2);
      canvas::SetColor(cr, kJade);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

void Harvest(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), tie = b.y + b.h * 0.62;
  cairo_set_line_width(cr, 1.2);
  canvas::SetColor(cr, style::kWoodLight);
  // The stalks stand 0.8 apart at the foot and 2.2 at the top, so the sheaf fans out upwards. The
  // ears below use the same 2.2 to sit on the stalk ends.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, cx + i * 0.8, b.y + b.h);
    cairo_line_to(cr, cx + i * 2.2, b.y + 6);
  }
  cairo_stroke(cr);
  for (int i = -3; i <= 3; ++i) {
    canvas::EllipsePath(cr, cx + i * 2.2, b.y + 5, 1.5, 3.4);
    canvas::SetColor(cr, kSaffron);
    cairo_fill(cr);
  }
  // The band comes last so that it lies across the stalks.
  cairo_set_line_width(cr, 2);
  canvas::SetColor(cr, kCoral);
  cairo_move_to(cr, cx - 5, tie);
  cairo_line_to(cr, cx + 5, tie);
  cairo_stroke(cr);
}

void WingedSun(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), cy = b.cy();
  for (int side : {-1, 1}) {
    for (int feather = 0; feather < 3; ++feather) {
      // The feathers are mirrored by side, and each lower one is 2.6 further down and 1.4 shorter
      // in radius. The top pair reaches to 4.5 from the centre, under the disc of radius 5 that is
      // drawn afterwards.
      cairo_save(cr);
      cairo_translate(cr, cx + side * 6, cy + feather * 2.6 - 1);
      canvas::EllipsePath(cr, side * 5, 0, 6.5 - feather * 1.4, 1.3);
      canvas::SetColor(cr, feather % 2 ? style::kTealLight : kLapis);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  SunDisc(cr, cx, cy - 1, 5, false);
}

// A flower or a season: its motif, its number in the corner and its family's mark top right.
void Bonus(cairo_t* cr, int face) {
  // Flowers come before seasons in the numbering. Both tables hold four motifs, so k must stay
  // within 0 to 3, and the same k picks the digits 1 to 4.
  const bool flower = face < kFirstSeason;
  const int k = flower ? face - kFirstFlower : face - kFirstSeason;
  static void (*const kFlowers[])(cairo_t*, const Box&) = {Lotus, PapyrusFlower, Lily, Palm};
  static void (*const kSeasons[])(cairo_t*, const Box&) = {Flood, Growth, Harvest, WingedSun};
  (flower ? kFlowers : kSeasons)[k](cr, kMotif);
  CornerIndex(cr, kDigits[k], flower ? kCoral : kLapis);
  if (flower)
    Blossom(cr, kFaceX + kFaceWidth - 5.5, 5.5, 3.6, kCoral, kSaffron);
  else
    Sun(cr, kFaceX + kFaceWidth - 5.5, 5.5, 3.8, kSaffron);
}

// Faces are numbered from 1, and each branch subtracts the end of the group before it: face 14
// draws Reeds(5) and takes kDigits[4], "5". The bounds of the groups and these offsets must change
// together. The index is drawn after the motif, so it stays on top.
void Face(cairo_t* cr, int face) {
  if (face < 10) {
    Suns(cr, face);
    CornerIndex(cr, kDigits[face - 1], kCoral);
  } else if (face < 19) {
    Reeds(cr, face - 9);
    CornerIndex(cr, kDigits[face - 10], kJade);
  } else if (face < 28) {
    Numeral(cr, face - 18);
    CornerIndex(cr, kDigits[face - 19], kLapis);
  } else if (face < 32) {
    const char* const letters[] = {"E", "S", "W", "N"};
    Pyramid(cr, face - 28);
    CornerIndex(cr, letters[face - 28], kInk);
  } else if (face == 32) {
    EyeOfHorus(cr);
    CornerIndex(cr, "R", kCoral);
  } else if (face == 33) {
    Ankh(cr);
    CornerIndex(cr, "G", kJade);
  } else if (face == 34) {
    EmptyCartouche(cr);
    CornerIndex(cr, "Wh", kLapis);
  } else {
    Bonus(cr, face);
  }
}

// Hands Face over as the drawing function for the sheet, so the order of the branches in Face
// fixes which motif lands in which slot.
void Make(PictureMaker& maker) {
  MakeFaceSheet(maker, kSandstoneTile, Face);
}

}  // namespace

VARARU_PICTURE_RECIPE(1043, "mahjong tiles: the Egyptian set's 42 faces", Make);
