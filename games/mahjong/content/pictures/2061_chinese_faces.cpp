// The Chinese tile set's 42 faces: dots, bamboo, characters, winds, dragons, flowers and seasons.

#include <cstring>

#include "games/mahjong/content/pictures/tile_art.h"

namespace {

using namespace tileart;
using style::Rgb;

const Rgb kTeal = style::kTeal, kCoral = style::kCoral, kInk = style::kInk, kJade = style::kJade,
          kLapis = style::kLapis, kSaffron = style::kSaffron;

// Indexed from zero, so rank r is at r - 1: entry 0 is "1".
const char* const kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Draws the dots for rank n, 1 to 9. The one is a single large coin built here and returns early;
// the others take their positions from Pattern and their size and colours from tables indexed by
// n.
void Dots(cairo_t* cr, int n) {
  if (n == 1) {
    Coin(cr, kMotif.cx(), kMotif.cy(), 11.5, kTeal);
    canvas::EllipsePath(cr, kMotif.cx(), kMotif.cy(), 9, 9);
    cairo_set_line_width(cr, 1.4);
    canvas::SetColor(cr, kCoral);
    cairo_stroke(cr);
    canvas::EllipsePath(cr, kMotif.cx(), kMotif.cy(), 3.4, 3.4);
    canvas::SetColor(cr, kCoral);
    cairo_fill(cr);
    return;
  }
  // Indexed directly by n, so entries 0 and 1 only fill the places that the early return above
  // keeps from being read.
  const double radius[] = {0, 0, 6.4, 5.6, 5.4, 5, 4.7, 4, 3.6, 4.1};
  // The colour of each dot, in the order of the pattern.
  const char* const colors[] = {"",      "",       "tc",      "tct",      "tcct",
                                "ttctt", "ttcccc", "tttcccc", "llllllll", "tttccctt"};
  const auto marks = Pattern(n, kMotif);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // One letter per mark: c is coral, l lapis, anything else teal. For n = 7, "tttcccc" gives
    // three teal coins and then four coral ones. A mark beyond the end of the string falls back to
    // teal instead of reading past it.
    const char c = i < std::strlen(colors[n]) ? colors[n][i] : 't';
    Coin(cr, marks[i].first, marks[i].second, radius[n],
         c == 'c'   ? kCoral
         : c == 'l' ? kLapis
                    : kTeal);
  }
}

// The one of bamboo: a bird on a stem, its tail spread.
void Bird(cairo_t* cr) {
  const double cx = kMotif.cx(), cy = kMotif.cy();
  // The tail: three feathers fanning down to the left.
  for (int i = 0; i < 3; ++i) {
    // Each feather's ellipse is centred 8 below the pivot with a half-length of 8, so all three
    // start at the pivot and swing round it. The pivot lies inside the body's ellipse, which must
    // be drawn afterwards to cover the roots.
    cairo_save(cr);
    cairo_translate(cr, cx - 2, cy + 3);
    cairo_rotate(cr, 0.9 + i * 0.45);
    canvas::EllipsePath(cr, 0, 8, 2.6, 8);
    canvas::SetColor(cr, i == 1 ? kCoral : kJade);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  canvas::EllipsePath(cr, cx + 2, cy + 1, 6.5, 5);
  canvas::FillAndLine(cr, kJade, style::kInk, 0.8);
  canvas::EllipsePath(cr, cx + 6.5, cy - 6, 3.2, 3.2);
  canvas::FillAndLine(cr, kJade, style::kInk, 0.8);
  cairo_move_to(cr, cx + 9.2, cy - 6.8);
  cairo_line_to(cr, cx + 13, cy - 5.5);
  cairo_line_to(cr, cx + 9.4, cy - 4.6);
  cairo_close_path(cr);
  canvas::SetColor(cr, kSaffron);
  cairo_fill(cr);
  canvas::EllipsePath(cr, cx + 7, cy - 6.6, 0.9, 0.9);
  canvas::SetColor(cr, kInk);
  cairo_fill(cr);
  // The wing and the crest.
  canvas::EllipsePath(cr, cx + 1, cy, 3.6, 2.4);
  canvas::SetColor(cr, kCoral);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, cx + 6, cy - 9);
  cairo_line_to(cr, cx + 5, cy - 12.5);
  cairo_move_to(cr, cx + 7, cy - 9.2);
  cairo_line_to(cr, cx + 7.5, cy - 12.8);
  canvas::SetColor(cr, kCoral);
  cairo_stroke(cr);
}

// Rank 1 is the bird; ranks 2 to 9 are laid out by SticksOfSuit, which is handed Stick as the
// shape to draw.
void Bamboo(cairo_t* cr, int n) {
  if (n == 1)
    Bird(cr);
  else
    SticksOfSuit(cr, n, Stick, kJade, kTeal, kCoral);
}

// The numeral for rank n, 1 to 9, stands over the suit's own character, each centred 8 in from the
// motif box's top or bottom.
void Characters(cairo_t* cr, int n) {
  const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  Character(cr, numerals[n - 1], 19, kMotif.cx(), kMotif.y + 8, kInk, 0.9);
  Character(cr, "萬", 16, kMotif.cx(), kMotif.y + kMotif.h - 8, kCoral, 0.4);
}

void WhiteDragon(cairo_t* cr) {
  const Box frame{kMotif.x + 3, kMotif.y + 3, kMotif.w - 6, kMotif.h - 4};
  cairo_set_line_width(cr, 2.2);
  canvas::SetColor(cr, kLapis);
  canvas::RoundedRect(cr, frame.x, frame.y, frame.w, frame.h, 2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  // cairo_stroke clears the path but keeps the colour, so the inner frame is lapis too. It sits
  // 3.5 inside the outer one, which leaves about 1.9 clear between the two strokes.
  canvas::RoundedRect(cr, frame.x + 3.5, frame.y + 3.5, frame.w - 7, frame.h - 7, 1);
  cairo_stroke(cr);
}

// The branch goes down first so that both blossoms cover it.
void Plum(cairo_t* cr, const Box& b) {
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, kInk);
  cairo_move_to(cr, b.x + 2, b.y + b.h - 2);
  cairo_curve_to(cr, b.x + 8, b.y + b.h * 0.6, b.x + 12, b.y + b.h * 0.5, b.x + b.w - 3, b.y + 4);
  cairo_stroke(cr);
  Blossom(cr, b.x + 9, b.y + b.h * 0.55, 6, kCoral, kSaffron);
  Blossom(cr, b.x + b.w - 7, b.y + 7, 5, kCoral, kSaffron);
}

void Orchid(cairo_t* cr, const Box& b) {
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, kJade);
  const double baseX = b.cx(), baseY = b.y + b.h;
  // Three leaves grow from one point at the bottom centre. Each move_to starts a new subpath, so a
  // single stroke draws them all.
  cairo_move_to(cr, baseX, baseY);
  cairo_curve_to(cr, baseX - 4, baseY - 8, baseX - 10, baseY - 12, baseX - 12, baseY - 20);
  cairo_move_to(cr, baseX, baseY);
  cairo_curve_to(cr, baseX + 2, baseY - 10, baseX + 8, baseY - 14, baseX + 12, baseY - 14);
  cairo_move_to(cr, baseX, baseY);
  cairo_line_to(cr, baseX + 1, baseY - 16);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, baseX + 1, b.y + 5);
    cairo_rotate(cr, -0.9 + i * 0.9);
    canvas::EllipsePath(cr, 0, -3, 2.2, 4);
    canvas::SetColor(cr, kLapis);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void Chrysanthemum(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), cy = b.cy() - 1;
  // Sixteen petals at steps of 22.5 degrees make a full turn, alternating coral and saffron. Each
  // reaches from 1.9 to 11.1 from the centre, so the disc of radius 3 drawn last hides their inner
  // ends.
  for (int i = 0; i < 16; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * M_PI / 8);
    canvas::EllipsePath(cr, 0, -6.5, 1.6, 4.6);
    canvas::SetColor(cr, i % 2 ? kSaffron : kCoral);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  canvas::EllipsePath(cr, cx, cy, 3, 3);
  canvas::SetColor(cr, kCoral);
  cairo_fill(cr);
}

void BambooLeaves(cairo_t* cr, const Box& b) {
  Stick(cr, b.x + b.w * 0.35, b.cy(), b.h - 2, kJade);
  Stick(cr, b.x + b.w * 0.65, b.cy() + 3, b.h - 8, kTeal);
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w * 0.5, b.y + 6 + i * 7);
    // Leaves alternate left, right, left down the stalks. Each has its near tip on the pivot, and
    // the sign of the turn matches the side, so both kinds droop: the outer tip ends about 8.8 out
    // and 4.8 down.
    cairo_rotate(cr, i % 2 ? 0.5 : -0.5);
    canvas::EllipsePath(cr, i % 2 ? 5 : -5, 0, 5, 1.6);
    canvas::SetColor(cr, kJade);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void Sprout(cairo_t* cr, const Box& b) {
  cairo_set_line_width(cr, 1.8);
  canvas::SetColor(cr, kJade);
  cairo_move_to(cr, b.cx(), b.y + b.h);
  cairo_curve_to(cr, b.cx() - 2, b.y + b.h * 0.6, b.cx() + 2, b.y + b.h * 0.4, b.cx(), b.y + 6);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, b.cx() + side * 5, b.y + b.h * 0.55);
    // The opposite turns raise the outer end of each leaf. The inner end comes back 5.5 *
    // cos(0.6), about 4.5, of the 5 offset, so it meets the stem.
    cairo_rotate(cr, side * -0.6);
    canvas::EllipsePath(cr, 0, 0, 5.5, 2.6);
    canvas::SetColor(cr, kJade);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Blossom(cr, b.cx(), b.y + 5, 4.5, kCoral, kSaffron);
}

void SummerSun(cairo_t* cr, const Box& b) {
  Sun(cr, b.cx(), b.cy(), 12, kSaffron);
}

void MapleLeaf(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), cy = b.cy() - 1, r = 10.5;
  // Five lobes with notches between them, round the stalk at the bottom.
  for (int i = 0; i <= 10; ++i) {
    // Angles are measured from straight up, which is -M_PI / 2 because y grows downwards. The 0.85
    // narrows each step from 36 to 30.6 degrees, so the eleven points sweep 306 degrees and leave
    // 54 open at the bottom, where close_path draws the edge that the stalk crosses.
    const double a = -M_PI / 2 + (i - 5) * M_PI / 5 * 0.85;
    // Odd points are pulled in to half the radius, 5.25 against 10.5, which cuts the notches.
    const double rr = i % 2 ? r * 0.5 : r;
    const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  canvas::FillAndLine(cr, kCoral, kSaffron, 0.8);
  cairo_set_line_width(cr, 1.4);
  canvas::SetColor(cr, kInk);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy + r - 1);
  cairo_stroke(cr);
}

void Snowflake(cairo_t* cr, const Box& b) {
  const double cx = b.cx(), cy = b.cy(), r = 11;
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, kLapis);
  // Six arms, 60 degrees apart, each with a pair of twigs at 5.5 and at 8.58 from the centre,
  // leaning 0.6 radians to either side of the arm's outward direction. Everything gathers in one
  // path for the single stroke at the end.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + M_PI / 2, ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ca * r, cy + sa * r);
    for (double along : {0.5, 0.78}) {
      const double px = cx + ca * r * along, py = cy + sa * r * along;
      for (double turn : {0.6, -0.6}) {
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + std::cos(a + turn) * 3.4, py + std::sin(a + turn) * 3.4);
      }
    }
  }
  cairo_stroke(cr);
}

// A flower or a season: its motif above, its character below, its number in the corner and its
// family's mark top right.
void Bonus(cairo_t* cr, int face) {
  const bool flower = face < kFirstSeason;
  // Zero-based place within the family, 0 to 3. It indexes the motif, name and digit tables alike,
  // so their orders must agree: k = 2 gives Chrysanthemum with 菊, or MapleLeaf with 秋, and the
  // corner digit "3".
  const int k = flower ? face - kFirstFlower : face - kFirstSeason;
  // Gives up the bottom 11 units to the character, so the motif functions must work from the box
  // they are passed and not from kMotif.
  const Box motif{kMotif.x, kMotif.y, kMotif.w, kMotif.h - 11};
  static void (*const kFlowers[])(cairo_t*, const Box&) = {Plum, Orchid, Chrysanthemum,
                                                           BambooLeaves};
  static void (*const kSeasons[])(cairo_t*, const Box&) = {Sprout, SummerSun, MapleLeaf, Snowflake};
  (flower ? kFlowers : kSeasons)[k](cr, motif);
  const char* const flowerNames[] = {"梅", "蘭", "菊", "竹"};
  const char* const seasonNames[] = {"春", "夏", "秋", "冬"};
  const Rgb color = flower ? kCoral : kTeal;
  Character(cr, (flower ? flowerNames : seasonNames)[k], 11, kMotif.cx(), kMotif.y + kMotif.h - 5,
            color, 0.3);
  CornerIndex(cr, kDigits[k], color);
  if (flower)
    Blossom(cr, kFaceX + kFaceWidth - 5.5, 5.5, 3.6, kCoral, kSaffron);
  else
    Sun(cr, kFaceX + kFaceWidth - 5.5, 5.5, 3.8, kSaffron);
}

// Maps a face number, counted from 1, to its drawing: 1-9 dots, 10-18 bamboo, 19-27 characters,
// 28-31 winds, 32-34 dragons, and from 35 on the flowers and seasons. The tests run in ascending
// order, so each needs only its upper bound. Bonus draws its own corner index; the other branches
// add theirs here, after the motif.
void Face(cairo_t* cr, int face) {
  if (face < 10) {
    Dots(cr, face);
    CornerIndex(cr, kDigits[face - 1], kTeal);
  } else if (face < 19) {
    Bamboo(cr, face - 9);
    CornerIndex(cr, kDigits[face - 10], kJade);
  } else if (face < 28) {
    // The drawing takes a rank from 1 but kDigits counts from 0, hence subtractions that differ by
    // one: face 25 is rank 7 and kDigits[6], "7".
    Characters(cr, face - 18);
    CornerIndex(cr, kDigits[face - 19], kCoral);
  } else if (face < 32) {
    const char* const winds[] = {"東", "南", "西", "北"};
    const char* const letters[] = {"E", "S", "W", "N"};
    Character(cr, winds[face - 28], 25, kMotif.cx(), kMotif.cy() + 1, kInk, 0.7);
    CornerIndex(cr, letters[face - 28], kInk);
  } else if (face == 32) {
    Character(cr, "中", 27, kMotif.cx(), kMotif.cy() + 1, kCoral, 0.9);
    CornerIndex(cr, "R", kCoral);
  } else if (face == 33) {
    Character(cr, "發", 24, kMotif.cx(), kMotif.cy() + 1, kJade, 0.6);
    CornerIndex(cr, "G", kJade);
  } else if (face == 34) {
    WhiteDragon(cr);
    CornerIndex(cr, "Wh", kLapis);
  } else {
    Bonus(cr, face);
  }
}

void Make(PictureMaker& maker) {
  // These are the same ivory colours that recipe 2044 uses for its blank tile, so faces and blanks
  // match.
  MakeFaceSheet(maker, kIvoryTile, Face);
}

}  // namespace

VARARU_PICTURE_RECIPE(2061, "mahjong tiles: the Chinese set's 42 faces", Make);
