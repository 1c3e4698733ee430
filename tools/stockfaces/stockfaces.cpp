// The stock-face pictures of the data build: ready-made people a player can take as their face,
// drawn with cairo in the 100 x 84 face box in the look of the built faces (the same skins, the
// one darker outline, soft flat shapes) and coded by the program's own TEX builder.
//
//   vararu_stockfaces make <folder>   writes <number>.TEX for every stock-face picture
//
// Cels: 0 to 8 are the overlays the face shows over its eyes when it blinks (0 open, 1 half
// closed, 2 closed, 3 and 4 a glance to either side, 5 drowsy, 6 closed in a smile, 7 and 8 a wink
// of either eye), each trimmed to the eyes with its offset; the last cel, 9, is the whole face.

#include "shell/stockfaces.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gexlib/platform/util.h"
#include "tools/pictures/canvas.h"

namespace {

using style::Rgb;

// The drawing functions work in units of this box, with y growing downward: a smaller y is higher
// on the face.
constexpr int kBoxW = 100, kBoxH = 84;
constexpr double kLine = 1.3;  // the one darker outline
constexpr double kPi = 3.14159265358979;

// The values are the cel numbers of the overlays, because MakePicture adds one cel per state in
// this order. A state inserted or moved here renumbers the cels, and the whole face, which follows
// the last state, moves too.
enum EyeState {
  EYES_OPEN,
  EYES_HALF,
  EYES_CLOSED,
  EYES_GLANCE_LEFT,
  EYES_GLANCE_RIGHT,
  EYES_DROWSY,
  EYES_SMILE_CLOSED,
  EYES_WINK_LEFT,
  EYES_WINK_RIGHT,
  NUM_EYE_STATES
};

// The fill covers face, ears and eyelids, the shade covers the neck, and the line colour serves
// for outlines, nose, wrinkles and freckles.
struct Skin {
  Rgb fill, shade, line;
};
// The built faces' four skins and two between them.
constexpr Skin kSkins[] = {
    {{0xF8, 0xD9, 0xC0}, {0xEC, 0xBE, 0xA0}, {0xB9, 0x84, 0x66}},
    {{0xF1, 0xC8, 0xA6}, {0xE2, 0xAE, 0x88}, {0xAC, 0x77, 0x55}},
    {{0xEA, 0xB8, 0x8F}, {0xD9, 0x9E, 0x74}, {0xA0, 0x69, 0x45}},
    {{0xC0, 0x84, 0x52}, {0xA8, 0x6D, 0x3E}, {0x75, 0x47, 0x22}},
    {{0xA5, 0x6C, 0x42}, {0x8E, 0x59, 0x33}, {0x5E, 0x38, 0x1C}},
    {{0x8A, 0x56, 0x34}, {0x74, 0x45, 0x28}, {0x4A, 0x2B, 0x17}},
};
// MakePerson picks from the tables by remainder of these counts, so an added or removed entry
// gives existing people other looks. It also relies on the skins running from light to dark:
// freckles need index 0 or 1, and the hair rule for dark skins starts at index 4.
constexpr int kNumSkins = sizeof(kSkins) / sizeof(kSkins[0]);

// MakePerson names entries 0 and 5 directly as the dark replacements for light hair on dark skins,
// so those two have to stay dark if the table is reordered.
constexpr Rgb kHairColours[] = {
    {0x24, 0x1C, 0x1A}, {0x5E, 0x3B, 0x22}, {0x8A, 0x4B, 0x26}, {0xD9, 0xB3, 0x6A},
    {0xA8, 0x45, 0x22}, {0x3E, 0x28, 0x1A}, {0xB8, 0x7A, 0x3A}, {0x2E, 0x24, 0x30},
};
constexpr int kNumHairColours = sizeof(kHairColours) / sizeof(kHairColours[0]);
constexpr Rgb kGreyHair{0xA8, 0xA4, 0xA0};
constexpr Rgb kWhiteHair{0xD8, 0xD4, 0xCE};

constexpr Rgb kIrises[] = {
    {0x5A, 0x3A, 0x22}, {0x2F, 0x6F, 0x9A}, {0x3C, 0x7A, 0x4A},
    {0x7A, 0x5A, 0x2A}, {0x3A, 0x2A, 0x22},
};
constexpr int kNumIrises = sizeof(kIrises) / sizeof(kIrises[0]);

// Shirts in the product's palette and its neighbours.
constexpr Rgb kShirts[] = {
    style::kTeal,       style::kTealLight,  style::kSaffron,    style::kCoral,
    {0x6B, 0x4E, 0x9B}, {0x4A, 0x7A, 0x3A}, {0x9C, 0x74, 0x60}, {0x2B, 0x4A, 0x7A},
    {0xC8, 0x5A, 0x7A}, {0x7A, 0x7A, 0x82},
};
constexpr int kNumShirts = sizeof(kShirts) / sizeof(kShirts[0]);

// MakePerson casts a remainder straight to this type, so the order decides who wears which style.
// A new style goes before NUM_HAIR_STYLES; without a case of its own it gets no back hair and the
// plain short front.
enum HairStyle {
  HAIR_SHORT,
  HAIR_SIDE_PART,
  HAIR_BANGS,
  HAIR_LONG,
  HAIR_BOB,
  HAIR_CURLY,
  HAIR_SPIKY,
  HAIR_BUN,
  HAIR_RECEDING,
  HAIR_BALD,
  HAIR_PONYTAIL,
  HAIR_AFRO,
  NUM_HAIR_STYLES
};

// Unlike the hair styles, these three are chosen by name, through tables or thresholds in
// MakePerson, so their order carries no meaning.
enum Beard { BEARD_NONE, BEARD_STUBBLE, BEARD_MOUSTACHE, BEARD_FULL, BEARD_GOATEE };
enum Glasses { GLASSES_NONE, GLASSES_ROUND, GLASSES_SQUARE };
enum Age { AGE_CHILD, AGE_YOUNG, AGE_MIDDLE, AGE_OLD };

// Everything about a person that stays the same from view to view. MakePerson derives it from the
// person's number alone, which is why the left and right pictures of a pair show the same face.
struct Person {
  int skin;
  Rgb hair;
  HairStyle style;
  Beard beard;
  Glasses glasses;
  Age age;
  Rgb iris;
  Rgb shirt;
  double headRx, headRy;  // the face's half width and height
  bool lashes;
  bool lipColour;
  bool earrings;
  bool freckles;
};

// Scales each channel and cuts off the fraction: 0xD9 (217) at 0.58 is 125.86 and becomes 125. The
// factor has to lie in 0..1 for the result to fit a byte at any colour.
Rgb Darker(Rgb c, double f) {
  return {uint8_t(c.red * f), uint8_t(c.green * f), uint8_t(c.blue * f)};
}

// Blends from a at t = 0 to b at t = 1. The difference is taken in int, so a channel may fall as
// well as rise: 94 toward 168 at 0.45 gives 94 + 33.3, cut to 127.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {uint8_t(a.red + (b.red - a.red) * t), uint8_t(a.green + (b.green - a.green) * t),
          uint8_t(a.blue + (b.blue - a.blue) * t)};
}

void FillAndLine(cairo_t* cr, Rgb fill, Rgb line, double width = kLine) {
  canvas::FillAndLine(cr, fill, line, width);
}

using canvas::EllipsePath;

// Person i of the stock faces. The strides are prime to each count, so that neighbours differ in
// every feature and no two people share the whole set.
Person MakePerson(int i) {
  Person p{};
  // Each run of six people goes through all six skins, and i / 6 shifts the next run by one:
  // person 0 has skin 0, person 6 has (30 + 1) % 6 = 1. Without the shift the skin would be locked
  // to the beard table, which steps by the same i * 5 modulo 6.
  p.skin = (i * 5 + i / 6) % kNumSkins;
  // Of the eleven remainders one is a child, four are young, three middle-aged and three old.
  // Person 0 has remainder 1 and is young, person 1 has 8 and is old, person 3 has 22 % 11 = 0 and
  // is a child.
  p.age = static_cast<Age>((i * 7 + 1) % 11 < 1   ? AGE_CHILD
                           : (i * 7 + 1) % 11 < 5 ? AGE_YOUNG
                           : (i * 7 + 1) % 11 < 8 ? AGE_MIDDLE
                                                  : AGE_OLD);
  p.style = static_cast<HairStyle>((i * 7 + 3) % NUM_HAIR_STYLES);
  p.hair = kHairColours[(i * 3 + 1) % kNumHairColours];
  // Age overrides the table colour, so this has to follow the pick above. The hair rule for dark
  // skins further down leaves old people out, since both grey and white have a red above its limit
  // of 0x90 and would be dyed dark again.
  if (p.age == AGE_OLD) p.hair = i % 2 ? kGreyHair : kWhiteHair;
  if (p.age == AGE_MIDDLE && i % 4 == 0) p.hair = Mix(p.hair, kGreyHair, 0.45);
  // The darkest skins take the darker hair colours, as they mostly are.
  if (p.skin >= 4 && p.hair.red > 0x90 && p.age != AGE_OLD) p.hair = kHairColours[i % 2 ? 0 : 5];
  // The remainder alone would choose two people in five; the four long styles add to them, and the
  // bald and receding styles then take precedence over both. Person 0 has remainder 2, which does
  // not qualify, but style 3 is HAIR_LONG and makes the flag true. Lashes, lip colour, earrings
  // and the absence of a beard all follow from it, so the style must be settled first.
  bool feminine = (i * 11 + 2) % 5 < 2 || p.style == HAIR_LONG || p.style == HAIR_BUN ||
                  p.style == HAIR_PONYTAIL || p.style == HAIR_BOB;
  if (p.style == HAIR_BALD || p.style == HAIR_RECEDING) feminine = false;
  p.lashes = feminine;
  p.lipColour = feminine && i % 3 != 0;
  p.earrings = feminine && i % 4 == 1;
  p.beard = BEARD_NONE;
  // The table is indexed by i * 5 + 2 modulo 6, so its length and the 6 have to change together.
  // Two of its six entries are clean-shaven.
  if (!feminine && p.age != AGE_CHILD) {
    static const Beard kBeards[] = {BEARD_NONE, BEARD_FULL,    BEARD_MOUSTACHE,
                                    BEARD_NONE, BEARD_STUBBLE, BEARD_GOATEE};
    p.beard = kBeards[(i * 5 + 2) % 6];
  }
  // Two of the eight entries wear glasses, so one person in four does: person 1 lands on entry 5
  // and gets square ones, person 5 on entry 1 and gets round ones.
  static const Glasses kGlasses[] = {GLASSES_NONE, GLASSES_ROUND,  GLASSES_NONE, GLASSES_NONE,
                                     GLASSES_NONE, GLASSES_SQUARE, GLASSES_NONE, GLASSES_NONE};
  p.glasses = kGlasses[(i * 3 + 2) % 8];
  p.iris = kIrises[(i * 2 + 1) % kNumIrises];
  p.shirt = kShirts[(i * 7 + 5) % kNumShirts];
  // An adult's half width runs from 19.5 to 22.7 in steps of 0.8. The half height takes two
  // values, 23.5 and 25.1, because i * 2 % 4 is either 0 or 2. A child's head is smaller both
  // ways.
  p.headRx = 19.5 + (i * 3 % 5) * 0.8 - (p.age == AGE_CHILD ? 1.5 : 0);
  p.headRy = 23.5 + (i * 2 % 4) * 0.8 - (p.age == AGE_CHILD ? 2.5 : 0);
  p.freckles = p.skin <= 1 && i % 3 == 2;
  return p;
}

// Where the features sit: facing shifts them toward the side the face turns to.
struct Layout {
  double cx, cy;  // centre of the head
  // Multiplied into offsets throughout the drawing, and compared exactly with a side of -1 or 1,
  // so it has to be one of these three whole values.
  double turn;    // -1 left, 0 front, 1 right
  double eyeY, eyeDx, eyeRx, eyeRy;
  double featureDx;  // how far the features move with the turn
};

// Fixes the positions shared by all cels of a picture. A child's head sits 3 units lower and has
// larger eyes in a smaller face. The eye distance scales with the head: a half width of 19.5 puts
// each eye 8.19 from the middle.
Layout MakeLayout(const Person& p, int facing) {
  Layout l;
  l.turn = facing;
  l.cx = 50;
  l.cy = p.age == AGE_CHILD ? 41 : 38;
  l.eyeY = l.cy - 1;
  l.eyeDx = p.headRx * 0.42;
  l.eyeRx = p.age == AGE_CHILD ? 4.4 : 3.9;
  l.eyeRy = p.age == AGE_CHILD ? 4.0 : 3.3;
  l.featureDx = facing * 5.0;
  return l;
}

// Side is -1 for the eye at the left of the picture and 1 for the right. With half width 19.5 and
// the face turned right, the eyes fall at 55 - 8.19 = 46.81 and 55 + 8.19 = 63.19, and the left
// one, now the far eye, moves in to 48.01. Brows, glasses, cheeks and wrinkles take their place
// from here too, so they stay with the eyes.
double EyeX(const Layout& l, int side) {
  // The far eye sits a little closer to the middle when the face turns.
  double x = l.cx + l.featureDx + side * l.eyeDx;
  if (l.turn != 0 && side == -l.turn) x += l.turn * 1.2;
  return x;
}

// Needs to run before DrawHead: the neck starts 8 units above the chin, and the head is painted
// over that overlap so that no gap shows.
void DrawShoulders(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l) {
  // Neck.
  cairo_rectangle(cr, l.cx - 7, l.cy + p.headRy - 8, 14, 16);
  canvas::SetColor(cr, skin.shade);
  cairo_fill(cr);
  // Shoulders as one rounded shape running out of the box.
  double top = l.cy + p.headRy + 4;
  // Starting and ending 2 units below the box keeps the outline along the bottom edge out of the
  // picture.
  cairo_move_to(cr, 4, kBoxH + 2);
  cairo_curve_to(cr, 6, top + 4, 24, top - 1, l.cx - 8, top - 2);
  cairo_line_to(cr, l.cx + 8, top - 2);
  cairo_curve_to(cr, 76, top - 1, 94, top + 4, 96, kBoxH + 2);
  cairo_close_path(cr);
  FillAndLine(cr, p.shirt, Darker(p.shirt, 0.62));
  // A collar that shows the skin of the neck.
  cairo_move_to(cr, l.cx - 8, top - 2);
  cairo_curve_to(cr, l.cx - 5, top + 6, l.cx + 5, top + 6, l.cx + 8, top - 2);
  cairo_close_path(cr);
  FillAndLine(cr, skin.shade, Darker(p.shirt, 0.62));
}

// Draws the hair that lies behind the head, and despite the name fills and outlines it as well;
// HairFrontPath, by contrast, leaves that to its caller. It has to come first in DrawFace, since
// shoulders, ears and head are painted over it.
void HairBackPath(cairo_t* cr, const Person& p, const Layout& l) {
  double rx = p.headRx + 4, top = l.cy - p.headRy - 3;
  switch (p.style) {
    case HAIR_LONG:
      cairo_move_to(cr, l.cx - rx - 1, l.cy + p.headRy + 12);
      cairo_curve_to(cr, l.cx - rx - 4, l.cy - 10, l.cx - rx + 2, top, l.cx, top);
      cairo_curve_to(cr, l.cx + rx - 2, top, l.cx + rx + 4, l.cy - 10, l.cx + rx + 1,
                     l.cy + p.headRy + 12);
      cairo_close_path(cr);
      break;
    case HAIR_BOB:
      cairo_move_to(cr, l.cx - rx, l.cy + p.headRy * 0.55);
      cairo_curve_to(cr, l.cx - rx - 3, l.cy - 12, l.cx - rx + 2, top, l.cx, top);
      cairo_curve_to(cr, l.cx + rx - 2, top, l.cx + rx + 3, l.cy - 12, l.cx + rx,
                     l.cy + p.headRy * 0.55);
      cairo_close_path(cr);
      break;
    case HAIR_AFRO:
      EllipsePath(cr, l.cx, l.cy - 6, p.headRx + 10, p.headRy + 6);
      break;
    case HAIR_BUN:
      EllipsePath(cr, l.cx - l.turn * 3, top - 3, 8, 6.5);
      break;
    case HAIR_PONYTAIL:
      // The turn terms are subtracted, so the tail swings to the side away from the face. Facing
      // front they vanish, and the tail hangs within 6 units of the middle, behind the head.
      cairo_move_to(cr, l.cx - l.turn * 14 - 5, l.cy - 12);
      cairo_curve_to(cr, l.cx - l.turn * 26 - 6, l.cy, l.cx - l.turn * 22, l.cy + 22,
                     l.cx - l.turn * 18, l.cy + 28);
      cairo_curve_to(cr, l.cx - l.turn * 14, l.cy + 14, l.cx - l.turn * 14 + 5, l.cy,
                     l.cx - l.turn * 10 + 5, l.cy - 14);
      cairo_close_path(cr);
      break;
    // Styles without back hair leave here, before the shared fill below, because they have set no
    // path.
    default:
      return;
  }
  FillAndLine(cr, Darker(p.hair, 0.9), Darker(p.hair, 0.58));
}

// Runs before DrawHead, which covers the inner part of both ears. In a front view turn is 0 and
// matches neither side, so both ears get the wider 3.8.
void DrawEars(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l) {
  for (int side = -1; side <= 1; side += 2) {
    // The ear on the side the face turns away from shows more.
    double x = l.cx + side * (p.headRx - 0.5) - l.turn * 2.5;
    double rx = side == l.turn ? 2.2 : 3.8;  // the ear on the turned side is seen edge on
    EllipsePath(cr, x, l.cy + 1, rx, 5.5);
    FillAndLine(cr, skin.fill, skin.line);
    if (p.earrings) {
      EllipsePath(cr, x, l.cy + 7.5, 1.6, 1.6);
      FillAndLine(cr, style::kSaffron, Darker(style::kSaffron, 0.6), 0.8);
    }
  }
}

// The outline runs clockwise from the crown, the left half mirroring the right. The middle moves
// only 1.5 units with the turn while the features move 5 or more, and that difference is what
// makes the head look turned. HairFrontPath uses the same shift so that the hair stays on the
// head.
void DrawHead(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l) {
  double cx = l.cx + l.turn * 1.5;
  // A face a little narrower at the chin than at the brow.
  double rx = p.headRx, ry = p.headRy;
  cairo_move_to(cr, cx, l.cy - ry);
  cairo_curve_to(cr, cx + rx * 1.1, l.cy - ry, cx + rx * 1.02, l.cy + ry * 0.35, cx + rx * 0.8,
                 l.cy + ry * 0.62);
  cairo_curve_to(cr, cx + rx * 0.55, l.cy + ry * 1.0, cx + rx * 0.25, l.cy + ry, cx, l.cy + ry);
  cairo_curve_to(cr, cx - rx * 0.25, l.cy + ry, cx - rx * 0.55, l.cy + ry * 1.0, cx - rx * 0.8,
                 l.cy + ry * 0.62);
  cairo_curve_to(cr, cx - rx * 1.02, l.cy + ry * 0.35, cx - rx * 1.1, l.cy - ry, cx, l.cy - ry);
  cairo_close_path(cr);
  FillAndLine(cr, skin.fill, skin.line);
}

// Leaves a closed path for the caller to fill. The outer edge rises over the crown, then the path
// returns along the hairline. A larger fringeY brings the hair lower on the forehead; part is the
// parting's distance from the middle of the head, negative to the left.
void HairFrontPath(cairo_t* cr, const Person& p, const Layout& l, double fringeY, double part) {
  double cx = l.cx + l.turn * 1.5;
  double rx = p.headRx + 2.2, top = l.cy - p.headRy - 2.5;
  double sideY = l.cy - 2;
  cairo_move_to(cr, cx - rx, sideY);
  cairo_curve_to(cr, cx - rx - 1, top + 4, cx - rx * 0.6, top, cx, top);
  cairo_curve_to(cr, cx + rx * 0.6, top, cx + rx + 1, top + 4, cx + rx, sideY);
  // Back along the hairline over the forehead, with the parting at part.
  cairo_curve_to(cr, cx + rx - 3, fringeY + 2, cx + part + 6, fringeY - 1, cx + part, fringeY - 3);
  cairo_curve_to(cr, cx + part - 6, fringeY + 1, cx - rx + 3, fringeY + 2, cx - rx + 1, sideY);
  cairo_close_path(cr);
}

// Styles that break out of the switch leave the front hair as the current path for the fill,
// outline and shine at the end. Styles that return have done their own painting and must skip that
// ending.
void DrawHairFront(cairo_t* cr, const Person& p, const Layout& l) {
  Rgb line = Darker(p.hair, 0.58);
  double top = l.cy - p.headRy;
  // The fringe heights passed below count from this top. For a head of half height 23.5 centred at
  // 38 it is 14.5, so short hair has its fringe at 22.5, while the outer edge of the hair reaches
  // up to 12.
  double part = l.turn * 4 + ((p.style == HAIR_SIDE_PART) ? -7 : 0);
  switch (p.style) {
    case HAIR_BALD: {
      // A band of short hair over the ears only.
      for (int side = -1; side <= 1; side += 2) {
        double x = l.cx + side * (p.headRx - 1);
        cairo_move_to(cr, x, l.cy - 9);
        cairo_curve_to(cr, x + side * 2.5, l.cy - 6, x + side * 2.5, l.cy + 2, x, l.cy + 4);
        cairo_line_to(cr, x - side * 2.5, l.cy - 6);
        cairo_close_path(cr);
        FillAndLine(cr, p.hair, line, 1.0);
      }
      // The shine of the crown.
      EllipsePath(cr, l.cx - 6 + l.turn * 3, top + 6, 5, 2.2);
      canvas::SetColor(cr, style::kWhite, 0.35);
      cairo_fill(cr);
      return;
    }
    case HAIR_RECEDING: {
      for (int side = -1; side <= 1; side += 2) {
        double x = l.cx + side * (p.headRx - 1);
        cairo_move_to(cr, x, l.cy - 2);
        cairo_curve_to(cr, x + side * 3, l.cy - 10, x - side * 2, top + 2, x - side * 8, top + 1);
        cairo_curve_to(cr, x - side * 5, top + 6, x - side * 2, l.cy - 10, x - side * 1.5,
                       l.cy - 2);
        cairo_close_path(cr);
        FillAndLine(cr, p.hair, line, 1.0);
      }
      return;
    }
    case HAIR_SPIKY: {
      // A crew cut with a few short tufts along the top.
      HairFrontPath(cr, p, l, top + 7, part);
      FillAndLine(cr, p.hair, line);
      double cx = l.cx + l.turn * 1.5;
      for (int k = -2; k <= 2; ++k) {
        // The tufts stand 5.5 apart, and each step outward lowers them by 1.2, so that they follow
        // the curve of the crown.
        double x = cx + k * 5.5, y = top - 2.2 + std::abs(k) * 1.2;
        cairo_move_to(cr, x - 3, y + 2.5);
        cairo_line_to(cr, x + 0.5 + l.turn, y - 2.2);
        cairo_line_to(cr, x + 3, y + 2.5);
        FillAndLine(cr, p.hair, line, 1.0);
      }
      return;
    }
    case HAIR_CURLY:
    case HAIR_AFRO: {
      int n = p.style == HAIR_AFRO ? 11 : 9;
      double rx = p.headRx + (p.style == HAIR_AFRO ? 5 : 1.5);
      for (int k = 0; k < n; ++k) {
        // Spreads the curls evenly over the top of the head, from 1.02 to 1.98 times pi; the sine
        // is negative there, which is upward. Dividing by n - 1 puts the first and last curl
        // exactly on the two ends.
        double a = kPi * 1.02 + k * kPi * 0.96 / (n - 1);
        double r = p.style == HAIR_AFRO ? 5.5 : 4.5;
        EllipsePath(cr, l.cx + std::cos(a) * rx, l.cy - 5 + std::sin(a) * (p.headRy - 3), r, r);
        FillAndLine(cr, p.hair, line, 1.0);
      }
      // Painted over the curls without an outline, so that their inner lines disappear into one
      // mass of hair and only the outer edge stays scalloped.
      HairFrontPath(cr, p, l, top + 9, part);
      canvas::SetColor(cr, p.hair);
      cairo_fill(cr);
      return;
    }
    case HAIR_BANGS:
    case HAIR_BOB:
      HairFrontPath(cr, p, l, top + 14, part);
      break;
    case HAIR_LONG:
    case HAIR_PONYTAIL:
    case HAIR_BUN:
      HairFrontPath(cr, p, l, top + 10, part);
      break;
    default:
      HairFrontPath(cr, p, l, top + 8, part);
      break;
  }
  FillAndLine(cr, p.hair, line);
  // A soft shine on the crown.
  cairo_move_to(cr, l.cx - 9 + l.turn * 3, top + 2);
  cairo_curve_to(cr, l.cx - 4, top, l.cx + 2, top, l.cx + 5 + l.turn * 3, top + 1.5);
  canvas::SetColor(cr, style::kWhite, 0.22);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Brows belong to the whole face only and are not part of DrawEyes, so they keep still while the
// eye overlays change.
void DrawBrows(cairo_t* cr, const Person& p, const Layout& l) {
  Rgb colour = p.age == AGE_OLD ? Mix(p.hair, Rgb{0x70, 0x6A, 0x64}, 0.4) : Darker(p.hair, 0.8);
  double thick = p.lashes ? 1.3 : 2.0;
  for (int side = -1; side <= 1; side += 2) {
    double x = EyeX(l, side), y = l.eyeY - l.eyeRy - 3.5;
    cairo_move_to(cr, x - side * 4.2, y + 1.2);
    cairo_curve_to(cr, x - side * 2, y - 1.0, x + side * 2, y - 1.0, x + side * 4.4, y + 0.6);
    canvas::SetColor(cr, colour);
    cairo_set_line_width(cr, thick);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Glance is -1, 0 or 1 and moves iris, pupil and highlight together by 1.6 units. On an adult
// facing front this takes the 2.3-wide iris just to the rim of the eye, 1.6 + 2.3 = 3.9.
void DrawOpenEye(cairo_t* cr, const Person& p, const Layout& l, int side, double glance) {
  double x = EyeX(l, side), y = l.eyeY;
  EllipsePath(cr, x, y, l.eyeRx, l.eyeRy);
  FillAndLine(cr, Rgb{0xFB, 0xF8, 0xF2}, Rgb{0x3A, 0x2A, 0x26}, 1.0);
  double ix = x + l.turn * 0.8 + glance * 1.6;
  EllipsePath(cr, ix, y + 0.3, 2.3, 2.5);
  canvas::SetColor(cr, p.iris);
  cairo_fill(cr);
  EllipsePath(cr, ix, y + 0.3, 1.15, 1.25);
  canvas::SetColor(cr, Rgb{0x14, 0x10, 0x10});
  cairo_fill(cr);
  EllipsePath(cr, ix - 0.8, y - 0.6, 0.65, 0.65);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
  if (p.lashes) {
    canvas::SetColor(cr, Rgb{0x2A, 0x1E, 0x1A});
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x + side * l.eyeRx, y - 0.8);
    cairo_line_to(cr, x + side * (l.eyeRx + 1.6), y - 2.2);
    cairo_stroke(cr);
  }
}

// An eye under its lid: openness 0 closed to 1 open; smile closes it as an upward arc.
void DrawLiddedEye(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l, int side,
                   double openness, bool smile) {
  double x = EyeX(l, side), y = l.eyeY;
  if (openness > 0) DrawOpenEye(cr, p, l, side, 0);
  // The lid: skin over the eye from its top down to the lid's edge.
  double edge = y - l.eyeRy + (1 - openness) * 2 * l.eyeRy;
  cairo_save(cr);
  // The clip is 0.9 larger than the eye so that the lid also hides the eye's outline, yet paints
  // no square of skin around it. It is lifted again before the lid's line, which must not be cut
  // off.
  EllipsePath(cr, x, y, l.eyeRx + 0.9, l.eyeRy + 0.9);
  cairo_clip(cr);
  cairo_rectangle(cr, x - l.eyeRx - 2, y - l.eyeRy - 2, 2 * l.eyeRx + 4, edge - (y - l.eyeRy - 2));
  canvas::SetColor(cr, skin.fill);
  cairo_fill(cr);
  // A closed eye draws no open eye first, but its overlay lies over the open eye of the whole
  // face. The lid's edge ends at the bottom of the eye, so the rest of the clipped area is filled
  // as well to hide the lower outline.
  if (openness == 0) {
    cairo_rectangle(cr, x - l.eyeRx - 2, y - l.eyeRy - 2, 2 * l.eyeRx + 4, 2 * l.eyeRy + 4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The lid's line, with lashes where the face has them.
  canvas::SetColor(cr, Rgb{0x3A, 0x2A, 0x26});
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (openness == 0) {
    double bend = smile ? -2.2 : 1.4;
    cairo_move_to(cr, x - l.eyeRx, y);
    cairo_curve_to(cr, x - l.eyeRx / 2, y + bend, x + l.eyeRx / 2, y + bend, x + l.eyeRx, y);
  } else {
    // Half the width of the eye's ellipse at the height of the lid's edge, so the line ends at the
    // rim: at openness 0.3 it is 3.9 * sqrt(1 - 0.16), about 3.57. The max keeps a rounding error
    // from giving the root a negative number.
    double half = l.eyeRx * std::sqrt(std::max(0.0, 1 - std::pow((edge - y) / l.eyeRy, 2)));
    cairo_move_to(cr, x - half, edge);
    cairo_line_to(cr, x + half, edge);
  }
  cairo_stroke(cr);
  if (p.lashes) {
    double ly = openness == 0 ? y : edge;
    cairo_move_to(cr, x + side * l.eyeRx, ly);
    cairo_line_to(cr, x + side * (l.eyeRx + 1.6), ly - 1.2);
    cairo_stroke(cr);
  }
}

void DrawGlasses(cairo_t* cr, const Person& p, const Layout& l) {
  if (p.glasses == GLASSES_NONE) return;
  Rgb frame = p.glasses == GLASSES_ROUND ? Rgb{0x4A, 0x3A, 0x30} : style::kInk;
  canvas::SetColor(cr, frame);
  cairo_set_line_width(cr, 1.3);
  for (int side = -1; side <= 1; side += 2) {
    double x = EyeX(l, side), y = l.eyeY + 0.3;
    if (p.glasses == GLASSES_ROUND)
      EllipsePath(cr, x, y, 5.8, 5.4);
    else
      canvas::RoundedRect(cr, x - 6.2, y - 4.6, 12.4, 9.2, 2.2);
    // The pale lens colour would otherwise stay set for the frame's stroke. Restoring brings back
    // the frame colour but keeps the path, which cairo does not store with the saved state.
    cairo_save(cr);
    canvas::SetColor(cr, style::kWhite, 0.16);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_stroke(cr);
    // The arm toward the ear.
    cairo_move_to(cr, x + side * 6, y - 1.5);
    cairo_line_to(cr, l.cx + side * (p.headRx - 1) - l.turn * 1.5, y - 2.5);
    cairo_stroke(cr);
  }
  double bridgeY = l.eyeY - 1;
  cairo_move_to(cr, EyeX(l, -1) + 5.6, bridgeY);
  cairo_curve_to(cr, l.cx + l.featureDx - 1.5, bridgeY - 1.5, l.cx + l.featureDx + 1.5,
                 bridgeY - 1.5, EyeX(l, 1) - 5.6, bridgeY);
  cairo_stroke(cr);
}

// Serves both the overlays and the whole face. The glasses come last and go into every state,
// because the skin of a lid would otherwise cover part of the frame when an overlay is shown.
void DrawEyes(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l, EyeState state) {
  for (int side = -1; side <= 1; side += 2) {
    switch (state) {
      case EYES_OPEN:
        DrawOpenEye(cr, p, l, side, 0);
        break;
      case EYES_GLANCE_LEFT:
        DrawOpenEye(cr, p, l, side, -1);
        break;
      case EYES_GLANCE_RIGHT:
        DrawOpenEye(cr, p, l, side, 1);
        break;
      case EYES_HALF:
        DrawLiddedEye(cr, p, skin, l, side, 0.5, false);
        break;
      case EYES_DROWSY:
        DrawLiddedEye(cr, p, skin, l, side, 0.3, false);
        break;
      case EYES_CLOSED:
        DrawLiddedEye(cr, p, skin, l, side, 0, false);
        break;
      case EYES_SMILE_CLOSED:
        DrawLiddedEye(cr, p, skin, l, side, 0, true);
        break;
      // Left and right are sides of the picture, not of the person. The winking eye closes in the
      // smiling arc while the other stays open.
      case EYES_WINK_LEFT:
        if (side < 0)
          DrawLiddedEye(cr, p, skin, l, side, 0, true);
        else
          DrawOpenEye(cr, p, l, side, 0);
        break;
      case EYES_WINK_RIGHT:
        if (side > 0)
          DrawLiddedEye(cr, p, skin, l, side, 0, true);
        else
          DrawOpenEye(cr, p, l, side, 0);
        break;
      default:
        break;
    }
  }
  DrawGlasses(cr, p, l);
}

// The nose moves furthest with the turn, 6.5 units against 5.5 for the mouth and 5 for the eyes,
// as the part that stands out most from the face.
void DrawNose(cairo_t* cr, const Skin& skin, const Layout& l) {
  double x = l.cx + l.featureDx * 1.3, y = l.cy + 6;
  cairo_move_to(cr, x - 1 + l.turn * 0.5, y - 6);
  cairo_curve_to(cr, x + l.turn * 2.5, y - 2, x + 3 + l.turn, y + 1, x + 0.5 + l.turn, y + 2.2);
  cairo_curve_to(cr, x - 1, y + 3, x - 3, y + 2, x - 3 + l.turn, y + 1);
  canvas::SetColor(cr, skin.line, 0.75);
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The person's number sets the mouth's shape directly: a half width of 6.5, 7.5 or 8.5, and open
// for even numbers. The lip colour is used for closed lips only. DrawBeard repeats the two
// position formulas here, so the mouth and beard have to be moved together.
void DrawMouth(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l, int person) {
  double x = l.cx + l.featureDx * 1.1, y = l.cy + p.headRy * 0.55;
  double w = 6.5 + (person % 3);
  // Half of the people smile with an open mouth, the rest with closed lips.
  if (person % 2 == 0) {
    cairo_move_to(cr, x - w, y - 0.5);
    cairo_curve_to(cr, x - w / 2, y + 6, x + w / 2, y + 6, x + w, y - 0.5);
    cairo_curve_to(cr, x + w / 2, y + 1, x - w / 2, y + 1, x - w, y - 0.5);
    cairo_close_path(cr);
    FillAndLine(cr, Rgb{0x5A, 0x1E, 0x22}, Darker(skin.line, 0.8), 1.1);
    // Teeth.
    cairo_move_to(cr, x - w + 2, y + 0.3);
    cairo_curve_to(cr, x - w / 2, y + 2.6, x + w / 2, y + 2.6, x + w - 2, y + 0.3);
    cairo_curve_to(cr, x + w / 2, y + 1.1, x - w / 2, y + 1.1, x - w + 2, y + 0.3);
    canvas::SetColor(cr, Rgb{0xFB, 0xF8, 0xF2});
    cairo_fill(cr);
  } else {
    Rgb lips = p.lipColour ? Rgb{0xC8, 0x5A, 0x62} : Mix(skin.shade, skin.line, 0.5);
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w / 2, y + 3.5, x + w / 2, y + 3.5, x + w, y);
    canvas::SetColor(cr, lips);
    cairo_set_line_width(cr, p.lipColour ? 2.2 : 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Cheeks.
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, EyeX(l, side) + side * 1.5, l.cy + 7, 3.6, 2.2);
    canvas::SetColor(cr, style::kCoral, 0.16);
    cairo_fill(cr);
  }
}

void DrawAge(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l) {
  if (p.age != AGE_OLD && p.age != AGE_MIDDLE) return;
  canvas::SetColor(cr, skin.line, p.age == AGE_OLD ? 0.55 : 0.3);
  cairo_set_line_width(cr, 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = -1; side <= 1; side += 2) {
    double x = EyeX(l, side) + side * (l.eyeRx + 1.5);
    cairo_move_to(cr, x, l.eyeY - 1);
    cairo_line_to(cr, x + side * 2, l.eyeY - 2);
    cairo_move_to(cr, x, l.eyeY + 1);
    cairo_line_to(cr, x + side * 2, l.eyeY + 2);
    // Smile lines beside the mouth.
    double mx = l.cx + l.featureDx + side * 9.5, my = l.cy + p.headRy * 0.42;
    cairo_move_to(cr, mx - side * 1, my - 3);
    cairo_curve_to(cr, mx + side * 0.8, my - 1, mx + side * 0.8, my + 1, mx, my + 3);
  }
  // One stroke for all the lines collected on both sides, so that the translucent colour does not
  // build up where strokes might meet.
  cairo_stroke(cr);
  if (p.age == AGE_OLD) {
    double fy = l.cy - p.headRy * 0.62;
    cairo_move_to(cr, l.cx - 6, fy);
    cairo_curve_to(cr, l.cx - 2, fy - 1, l.cx + 2, fy - 1, l.cx + 6, fy);
    cairo_stroke(cr);
  }
}

void DrawFreckles(cairo_t* cr, const Skin& skin, const Layout& l) {
  canvas::SetColor(cr, skin.line, 0.45);
  const double spots[][2] = {{-9, 5}, {-7, 7}, {-11, 7}, {9, 5}, {7, 7}, {11, 7}};
  for (const auto& s : spots) {
    EllipsePath(cr, l.cx + l.featureDx + s[0], l.cy + s[1], 0.6, 0.6);
    cairo_fill(cr);
  }
}

// Comes after DrawMouth. Stubble is translucent and lets the mouth show, and the moustache and
// goatee leave it largely free, but the full beard covers it and therefore draws a simple closed
// mouth of its own on top.
void DrawBeard(cairo_t* cr, const Person& p, const Skin& skin, const Layout& l) {
  double x = l.cx + l.featureDx * 1.1, my = l.cy + p.headRy * 0.55;
  Rgb line = Darker(p.hair, 0.58);
  switch (p.beard) {
    case BEARD_NONE:
      return;
    case BEARD_STUBBLE: {
      cairo_move_to(cr, l.cx - p.headRx * 0.85, l.cy + p.headRy * 0.3);
      cairo_curve_to(cr, l.cx - p.headRx * 0.7, l.cy + p.headRy * 1.05, l.cx + p.headRx * 0.7,
                     l.cy + p.headRy * 1.05, l.cx + p.headRx * 0.85, l.cy + p.headRy * 0.3);
      cairo_curve_to(cr, l.cx + 6, my - 4, l.cx - 6, my - 4, l.cx - p.headRx * 0.85,
                     l.cy + p.headRy * 0.3);
      canvas::SetColor(cr, Mix(skin.fill, p.hair, 0.35), 0.55);
      cairo_fill(cr);
      return;
    }
    case BEARD_FULL: {
      cairo_move_to(cr, l.cx - p.headRx * 0.98, l.cy + 1);
      cairo_curve_to(cr, l.cx - p.headRx, l.cy + p.headRy * 1.2, l.cx + p.headRx,
                     l.cy + p.headRy * 1.2, l.cx + p.headRx * 0.98, l.cy + 1);
      cairo_curve_to(cr, l.cx + p.headRx * 0.7, my - 2, x + 4, my - 4, x, my - 3.5);
      cairo_curve_to(cr, x - 4, my - 4, l.cx - p.headRx * 0.7, my - 2, l.cx - p.headRx * 0.98,
                     l.cy + 1);
      cairo_close_path(cr);
      FillAndLine(cr, p.hair, line);
      // The mouth shows through the beard.
      cairo_move_to(cr, x - 4.5, my + 1);
      cairo_curve_to(cr, x - 2, my + 3.5, x + 2, my + 3.5, x + 4.5, my + 1);
      canvas::SetColor(cr, Rgb{0x5A, 0x1E, 0x22});
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      return;
    }
    case BEARD_MOUSTACHE:
    case BEARD_GOATEE: {
      cairo_move_to(cr, x - 7, my + 0.5);
      cairo_curve_to(cr, x - 5, my - 4.5, x - 1, my - 3.5, x, my - 2.5);
      cairo_curve_to(cr, x + 1, my - 3.5, x + 5, my - 4.5, x + 7, my + 0.5);
      cairo_curve_to(cr, x + 4, my - 1, x - 4, my - 1, x - 7, my + 0.5);
      cairo_close_path(cr);
      FillAndLine(cr, p.hair, line, 1.0);
      // The goatee is the moustache plus a tuft on the chin, whose position is taken from the
      // head's lower edge instead of the mouth.
      if (p.beard == BEARD_GOATEE) {
        double cy = l.cy + p.headRy;
        cairo_move_to(cr, x - 3.5, cy - 5.5);
        cairo_curve_to(cr, x - 3, cy + 1, x + 3, cy + 1, x + 3.5, cy - 5.5);
        cairo_close_path(cr);
        FillAndLine(cr, p.hair, line, 1.0);
      }
      return;
    }
  }
}

// The order is back to front, each part painting over the ones before it. The eyes close the list
// so that the glasses lie over hair and brows.
void DrawFace(cairo_t* cr, const Person& p, const Layout& l, int person) {
  const Skin& skin = kSkins[p.skin];
  HairBackPath(cr, p, l);
  DrawShoulders(cr, p, skin, l);
  DrawEars(cr, p, skin, l);
  DrawHead(cr, p, skin, l);
  if (p.freckles) DrawFreckles(cr, skin, l);
  DrawAge(cr, p, skin, l);
  DrawNose(cr, skin, l);
  DrawMouth(cr, p, skin, l, person);
  DrawBeard(cr, p, skin, l);
  DrawHairFront(cr, p, l);
  DrawBrows(cr, p, l);
  DrawEyes(cr, p, skin, l, EYES_OPEN);
}

// All cels share one person and one layout, which makes the overlays line up with the face
// beneath. The face is added after the nine eye states and so becomes cel 9.
void MakePicture(PictureMaker& maker, int person, int facing) {
  Person p = MakePerson(person);
  Layout l = MakeLayout(p, facing);
  for (int state = 0; state < NUM_EYE_STATES; ++state) {
    maker.AddCel(
        kBoxW, kBoxH,
        [&](cairo_t* cr) { DrawEyes(cr, p, kSkins[p.skin], l, static_cast<EyeState>(state)); },
        CelOptions{true, true});
  }
  maker.AddCel(kBoxW, kBoxH, [&](cairo_t* cr) { DrawFace(cr, p, l, person); });
}

// One file to write: the number becomes its name, the person feeds MakePerson and the facing is
// -1, 0 or 1 as in Layout.
struct Picture {
  int32_t number;
  int person;
  int facing;
};

// Every picture the stock-face records name: a record's one view faces front, a pair is one
// person turned to the left and to the right. A number the face code uses gets a person too.
std::vector<Picture> Pictures() {
  // Keyed by picture number so that each file is made once. If two records name the same view, the
  // later one replaces the earlier.
  std::map<int32_t, Picture> pictures;
  for (int32_t i = 0; i < GetNumStockFaces(); ++i) {
    StockFace face = GetStockFace(i);
    if (face.view == face.otherView) {
      pictures[face.view] = {face.view, i, 0};
    } else {
      pictures[face.view] = {face.view, i, -1};
      pictures[face.otherView] = {face.otherView, i, 1};
    }
  }
  // People for the remaining codes are numbered on from the last record, so they do not repeat a
  // record's person: with 40 records the first is person 40, the next 41. Codes outside the
  // picture range or already present are passed over, so a code shared by two records yields one
  // picture.
  int extra = GetNumStockFaces();
  for (int32_t i = 0; i < GetNumStockFaces(); ++i) {
    int32_t code = GetStockFace(i).faceCode;
    if (code >= FIRST_STOCK_FACE_PICTURE && code <= LAST_STOCK_FACE_PICTURE &&
        !pictures.count(code))
      pictures[code] = {code, extra++, 0};
  }
  std::vector<Picture> list;
  for (const auto& [number, picture] : pictures) list.push_back(picture);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "make") != 0) {
    std::fprintf(stderr, "usage: vararu_stockfaces make <folder>\n");
    return 2;
  }
  // Pictures come in rising number order, and the first failure ends the run with 1, leaving the
  // files already written in place. A wrong command line gives 2 instead. Each picture needs a new
  // maker, as cels collect in it.
  for (const Picture& picture : Pictures()) {
    PictureMaker maker;
    MakePicture(maker, picture.person, picture.facing);
    std::vector<uint8_t> bytes;
    if (!maker.Finish(bytes)) {
      std::fprintf(stderr, "vararu_stockfaces: picture %d could not be coded\n", picture.number);
      return 1;
    }
    std::string path = std::string(argv[2]) + "/" + std::to_string(picture.number) + ".TEX";
    if (!ReplaceFileContents(path, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "vararu_stockfaces: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
