// The face-part pictures of the data build: every piece the face editor offers, drawn with cairo
// inside the 100 x 84 face box and coded by the program's own TEX builder. Each cel is drawn at
// its place in the box and trimmed, so that its cel offset is that place.
//
//   vararu_faces make <folder>   writes <number>.TEX for every picture of every piece

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/platform/util.h"
#include "tools/pictures/canvas.h"

namespace {

// Draws the parts of a cartoon face as vector paths in one shared box and writes each numbered
// picture to its own file. MakeAll runs the Make functions, which draw nothing yet: they put a
// number and a closure on the list behind Pictures(). main then walks that list, lets each closure
// add its cels to a fresh PictureMaker, codes the result and writes it. Parts fit together only
// because they share the coordinates below, the order of skins, and the jaw table that ties facial
// hair to the head pictures. Cel order and number arithmetic are therefore part of the output's
// contract.
constexpr int kBoxW = 100, kBoxH = 84;
constexpr double kCx = 50;
constexpr double kEyeY = 37, kEyeDx = 9.5;
constexpr double kBrowY = 29.5;
constexpr double kNoseY = 46;
constexpr double kMouthY = 54;
constexpr double kLine = 1.3;  // the one darker outline
constexpr int kNumSkins = 4;
// Length of both kJawStep and kMouthShapes, and the cel count of mouths and facial hair, so that
// cel n means the same mouth shape in each of them.
constexpr int kNumMouthCels = 15;
constexpr int kNumEyeCels = 5;
constexpr int kNumBrowCels = 3;
// Indexed by mouth cel. The largest step is 3, and MakeHead draws one picture for each of the
// steps 0 to 3; a larger step here would need another head picture.
constexpr int kJawStep[kNumMouthCels] = {0, 1, 0, 1, 1, 2, 3, 1, 2, 1, 1, 1, 1, 2, 2};
// Heads and facial hair multiply their step by this same value, so a beard follows the chin: step
// 3 lowers both by 4.8 pixels.
constexpr double kJawPixels = 1.6;  // chin drop per jaw step

using style::Rgb;

// One skin tone: the main surface, the darker tone for ears and the neck's shadow, and the
// outline.
struct Skin {
  Rgb fill, shade, line;
};
// The order is the cel order of both torsos and heads, so cel 2 of a neck matches cel 2 of a face.
// Reordering the rows changes both pictures alike, but also what each cel number means.
constexpr Skin kSkins[kNumSkins] = {
    {{0xF8, 0xD9, 0xC0}, {0xEC, 0xBE, 0xA0}, {0xB9, 0x84, 0x66}},
    {{0xEA, 0xB8, 0x8F}, {0xD9, 0x9E, 0x74}, {0xA0, 0x69, 0x45}},
    {{0xC0, 0x84, 0x52}, {0xA8, 0x6D, 0x3E}, {0x75, 0x47, 0x22}},
    {{0x8A, 0x56, 0x34}, {0x74, 0x45, 0x28}, {0x4A, 0x2B, 0x17}},
};

// Scales each channel and drops the fraction, so 192 at 0.62 gives 119. The factor has to stay
// between 0 and 1, since a larger one could leave the range of a byte.
Rgb Darker(Rgb c, double f) {
  return {uint8_t(c.red * f), uint8_t(c.green * f), uint8_t(c.blue * f)};
}

// Local shorthand whose default width gives the parts a common outline; small details pass a
// thinner one.
void FillAndLine(cairo_t* cr, Rgb fill, Rgb line, double width = kLine) {
  canvas::FillAndLine(cr, fill, line, width);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  canvas::EllipsePath(cr, x, y, rx, ry);
}

// The options used for each cel in this program, kept in one place so that all parts are
// positioned by the same rule.
CelOptions Placed() {
  CelOptions options;
  options.trim = true;
  options.keepOffsets = true;
  return options;
}

// A picture: its number and its cels.
struct Picture {
  // Becomes the file name, so two pictures with one number would overwrite each other on disk.
  int32_t number;
  // Runs long after the Make function that created it has returned, so it must own what it
  // captures; the Make functions capture their index, side and layer by value.
  std::function<void(PictureMaker&)> make;
};
// Built on first use and kept for the whole run. Pictures are written in the order they were
// added.
std::vector<Picture>& Pictures() {
  static std::vector<Picture> pictures;
  return pictures;
}
void AddPicture(int32_t number, std::function<void(PictureMaker&)> make) {
  Pictures().push_back({number, std::move(make)});
}
// Adds one cel the size of the whole face box. The draw closures passed here capture loop
// variables by reference, so they are valid only while this call runs and must not be kept for
// later.
void AddBoxCel(PictureMaker& maker, const std::function<void(cairo_t*)>& draw) {
  maker.AddCel(kBoxW, kBoxH, draw, Placed());
}

// ---- Torsos and clothing --------------------------------------------------------------------

struct TorsoShape {
  // Half the width; NeckAndShouldersPath draws 1.5 less than this, and the torso's shadow 1 more.
  double shoulderHalf;  // half the shoulders' width at the bottom of the box
  double neckHalf;
};
// Each class has a slender, a middle and a strong neck, so that the torsos differ at a glance once
// their clothing hides the shoulders.
constexpr TorsoShape kTorsos[6] = {{38, 6}, {40, 8.5}, {41, 11}, {44, 6.5}, {46, 9}, {47, 11.5}};
// Clothing covers the widest torso of its class.
constexpr double kNarrowShoulders = 42, kBroadShoulders = 48;

// Traces cloth or shadow from a 24 pixel wide top edge at the given height, out to the shoulders
// and down. It ends at y 86, two pixels below the box, so the stroke along the bottom edge is not
// visible.
void ShouldersPath(cairo_t* cr, double shoulderHalf, double top) {
  cairo_move_to(cr, kCx - 12, top);
  cairo_curve_to(cr, kCx - shoulderHalf + 6, top + 1, kCx - shoulderHalf, top + 5,
                 kCx - shoulderHalf, kBoxH + 2);
  cairo_line_to(cr, kCx + shoulderHalf, kBoxH + 2);
  cairo_curve_to(cr, kCx + shoulderHalf, top + 5, kCx + shoulderHalf - 6, top + 1, kCx + 12, top);
  cairo_close_path(cr);
}

// Neck and shoulders as one shape, so that the outline runs only round its outside.
void NeckAndShouldersPath(cairo_t* cr, const TorsoShape& shape) {
  // A little inside the clothing's outline, so that no skin shows beside a sleeve.
  double n = shape.neckHalf, half = shape.shoulderHalf - 1.5;
  // The neck starts at y 50, above each chin in kHeads (60 to 63), so head and neck overlap and no
  // gap opens between them.
  cairo_move_to(cr, kCx - n, 50);
  cairo_line_to(cr, kCx - n, 64);
  // The neck flares into the shoulder, and the right side below mirrors these curves about kCx. A
  // change on one side needs the same change on the other.
  cairo_curve_to(cr, kCx - n - 2, 67, kCx - half + 8, 67.5, kCx - half + 2, 71);
  cairo_curve_to(cr, kCx - half, 73, kCx - half, 78, kCx - half, kBoxH + 2);
  cairo_line_to(cr, kCx + half, kBoxH + 2);
  cairo_curve_to(cr, kCx + half, 78, kCx + half, 73, kCx + half - 2, 71);
  cairo_curve_to(cr, kCx + half - 8, 67.5, kCx + n + 2, 67, kCx + n, 64);
  cairo_line_to(cr, kCx + n, 50);
  cairo_close_path(cr);
}

// Draws one skin cel of a torso: the filled and outlined body first, then the shadow on top of it.
void DrawTorsoSkin(cairo_t* cr, const TorsoShape& shape, const Skin& skin) {
  NeckAndShouldersPath(cr, shape);
  FillAndLine(cr, skin.fill, skin.line);
  // The chin's soft shadow on the neck.
  cairo_save(cr);
  // The same path again, this time as a clip. The shadow's ellipse is one pixel wider than the
  // neck on each side and starts at y 49.5, so without the clip it would spill past the skin.
  NeckAndShouldersPath(cr, shape);
  cairo_clip(cr);
  Ellipse(cr, kCx, 55, shape.neckHalf + 1, 5.5);
  canvas::SetColor(cr, skin.shade, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Registers one torso picture with five cels: 0 to 3 are the skins in kSkins order and 4 is the
// shadow. Torso 2 becomes number 1021020.
void MakeTorso(int index) {
  AddPicture(1021000 + 10 * index, [index](PictureMaker& maker) {
    const TorsoShape& shape = kTorsos[index];
    for (const Skin& skin : kSkins) {
      AddBoxCel(maker, [&](cairo_t* cr) { DrawTorsoSkin(cr, shape, skin); });
    }
    // The back layer: a soft shadow the figure casts behind itself.
    AddBoxCel(maker, [&](cairo_t* cr) {
      // Lowered by 1.5 and widened by 1 at each shoulder, so that an edge of the shadow shows
      // beyond the torso. It is translucent black and the same for all skins, hence a single cel.
      cairo_translate(cr, 0, 1.5);
      ShouldersPath(cr, shape.shoulderHalf + 1, 67);
      canvas::SetColor(cr, style::kBlack, 0.18);
      cairo_fill(cr);
    });
  });
}

// Chooses the cut, the trimming and, for some values, the pattern of a garment in DrawClothing. A
// new value needs a look at both switches there.
enum Neckline { CREW, VEE, COLLAR, HOOD, TURTLE, STRIPES, BLAZER, STRAPS };
struct Clothing {
  Neckline neckline;
  Rgb colour;
  Rgb accent;
};
// Rows 0 to 7 are fitted to the narrow shoulders and rows 8 to 15 to the broad ones, by position
// alone; see MakeClothing. Both halves run through the necklines in the same order.
constexpr Clothing kClothes[16] = {
    {CREW, {0x1F, 0x6F, 0x78}, {0x17, 0x55, 0x5C}},
    {VEE, {0xE4, 0x57, 0x2E}, {0xF6, 0xEB, 0xDD}},
    {COLLAR, {0xF6, 0xEB, 0xDD}, {0x3F, 0xA7, 0xA3}},
    {HOOD, {0x6B, 0x4E, 0x8C}, {0x52, 0x3B, 0x6E}},
    {TURTLE, {0x2B, 0x2A, 0x33}, {0x44, 0x43, 0x50}},
    {STRIPES, {0xF2, 0xA5, 0x41}, {0xF6, 0xEB, 0xDD}},
    {BLAZER, {0x2E, 0x3F, 0x5C}, {0xF6, 0xEB, 0xDD}},
    {STRAPS, {0xD6, 0x4F, 0x7A}, {0xB0, 0x3E, 0x63}},
    {CREW, {0x4C, 0x8C, 0x4A}, {0x3A, 0x6E, 0x39}},
    {VEE, {0x9C, 0x74, 0x60}, {0xE8, 0xD6, 0xC1}},
    {COLLAR, {0x8F, 0xB8, 0xDE}, {0xF6, 0xEB, 0xDD}},
    {HOOD, {0x5E, 0x6B, 0x73}, {0x48, 0x53, 0x5A}},
    {TURTLE, {0x9E, 0x2B, 0x25}, {0x7E, 0x22, 0x1D}},
    {STRIPES, {0x1F, 0x3A, 0x5F}, {0xF6, 0xEB, 0xDD}},
    {BLAZER, {0x5E, 0x3B, 0x22}, {0x8F, 0xB8, 0xDE}},
    {STRAPS, {0x3F, 0xA7, 0xA3}, {0x2E, 0x80, 0x7D}},
};

// Works in layers: cloth and pattern inside a clip, then the neckline erased, then the outline,
// then the trimming on top. The erasing has to come before the outline and trimming, or it would
// remove parts of them.
void DrawClothing(cairo_t* cr, const Clothing& c, double shoulderHalf) {
  Rgb line = Darker(c.colour, 0.62);
  // A strapped top starts 7 pixels lower than other garments, leaving the shoulders bare; the
  // straps drawn at the end bridge the gap.
  double top = c.neckline == STRAPS ? 74 : 67;
  double neck = 12.5;
  cairo_save(cr);
  // Half a pixel wider than the nominal shoulders; the stroke further down uses the same numbers,
  // so that the outline sits exactly on the cloth's edge.
  ShouldersPath(cr, shoulderHalf + 0.5, top);
  // Preserving the path lets the same shape be filled next, while the clip stays on for the
  // stripes and the shirt, which are drawn wider or longer than the garment.
  cairo_clip_preserve(cr);
  canvas::SetColor(cr, c.colour);
  cairo_fill(cr);
  if (c.neckline == STRIPES) {
    canvas::SetColor(cr, c.accent);
    // Gives stripes at y 73, 78 and 83, each 2 pixels high; the last is cut off by the bottom of
    // the box.
    for (double y = 73; y < kBoxH; y += 5) {
      cairo_rectangle(cr, 0, y, kBoxW, 2);
      cairo_fill(cr);
    }
  }
  if (c.neckline == BLAZER) {
    // A shirt between the lapels.
    cairo_move_to(cr, kCx - 10, 66);
    cairo_line_to(cr, kCx + 10, 66);
    cairo_line_to(cr, kCx + 4, kBoxH);
    cairo_line_to(cr, kCx - 4, kBoxH);
    cairo_close_path(cr);
    canvas::SetColor(cr, c.accent);
    cairo_fill(cr);
  }
  // Drops the garment's clip first, because the necklines reach above the garment's top edge, up
  // to y 62.5 for the round one.
  cairo_restore(cr);
  // The neckline, cut as the skin shows through it.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // Clearing makes these pixels transparent instead of painting them in a skin tone, so one
  // garment picture serves all four skins.
  switch (c.neckline) {
    case VEE:
      cairo_move_to(cr, kCx - neck, 64);
      cairo_line_to(cr, kCx, 76);
      cairo_line_to(cr, kCx + neck, 64);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case CREW:
    case STRIPES:
    case STRAPS:
      Ellipse(cr, kCx, 67, neck, 4.5);
      cairo_fill(cr);
      break;
    case COLLAR:
    case BLAZER:
      cairo_move_to(cr, kCx - neck + 1, 64);
      cairo_line_to(cr, kCx, 72);
      cairo_line_to(cr, kCx + neck - 1, 64);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    // Hood and turtleneck cut nothing, as their own collar pieces are painted over the neck below.
    default:
      break;
  }
  // Must be set back before the next stroke; with the clearing operator still on, outlines and
  // trimming would erase pixels instead of drawing them.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  ShouldersPath(cr, shoulderHalf + 0.5, top);
  canvas::SetColor(cr, line);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
  switch (c.neckline) {
    case COLLAR:
    case BLAZER:
      // Multiplying by side mirrors a flap about the centre line: for -1 its corners lie at x
      // 38.5, 49 and 34.5, for 1 at 61.5, 51 and 65.5.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kCx + side * (neck - 1), 63.5);
        cairo_line_to(cr, kCx + side * 1.0, 72.5);
        cairo_line_to(cr, kCx + side * (neck + 3), 70);
        cairo_close_path(cr);
        // A blazer's lapels are made of its own cloth, since its accent is already used for the
        // shirt; a collar takes the accent.
        FillAndLine(cr, c.neckline == BLAZER ? c.colour : c.accent, line);
      }
      if (c.neckline == BLAZER) {
        for (int side : {-1, 1}) {
          cairo_move_to(cr, kCx + side * 4, kBoxH);
          cairo_line_to(cr, kCx + side * 10, 71);
          canvas::SetColor(cr, line);
          cairo_stroke(cr);
        }
      }
      break;
    case HOOD:
      // The hood is a closed ring segment lying round the neck: its upper edge dips between x 33
      // and 67, and the lower edge returns beneath it.
      cairo_move_to(cr, kCx - 17, 62);
      cairo_curve_to(cr, kCx - 16, 74, kCx + 16, 74, kCx + 17, 62);
      cairo_curve_to(cr, kCx + 22, 66, kCx + 22, 72, kCx + 12, 75);
      cairo_curve_to(cr, kCx + 4, 78, kCx - 4, 78, kCx - 12, 75);
      cairo_curve_to(cr, kCx - 22, 72, kCx - 22, 66, kCx - 17, 62);
      cairo_close_path(cr);
      FillAndLine(cr, c.accent, line);
      // Drawstrings.
      canvas::SetColor(cr, style::kPaper);
      cairo_set_line_width(cr, 1.2);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kCx + side * 4, 74);
        cairo_line_to(cr, kCx + side * 5, 82);
        cairo_stroke(cr);
      }
      break;
    case TURTLE:
      cairo_rectangle(cr, kCx - 12, 58, 24, 11);
      FillAndLine(cr, c.accent, line);
      canvas::SetColor(cr, line, 0.5);
      cairo_set_line_width(cr, 0.8);
      // Four ribs, at y 61, 63.5, 66 and 68.5, all within the collar, which spans 58 to 69.
      for (double y = 61; y < 69; y += 2.5) {
        cairo_move_to(cr, kCx - 11, y);
        cairo_line_to(cr, kCx + 11, y);
        cairo_stroke(cr);
      }
      break;
    case CREW:
    case STRIPES:
      // The same ellipse that was cleared above, now stroked as a band round the hole. The two
      // have to be changed together, and so do the V's corner points in the next case.
      Ellipse(cr, kCx, 67, neck, 4.5);
      canvas::SetColor(cr, line);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case VEE:
      cairo_move_to(cr, kCx - neck, 64);
      cairo_line_to(cr, kCx, 76);
      cairo_line_to(cr, kCx + neck, 64);
      canvas::SetColor(cr, c.accent);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case STRAPS:
      for (int side : {-1, 1}) {
        // From inside the cloth, whose top is at 74, up to the shoulder at y 67.
        cairo_move_to(cr, kCx + side * 17, 76);
        cairo_line_to(cr, kCx + side * 19, 67);
        canvas::SetColor(cr, c.accent);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      break;
  }
}

// Registers a garment as a single cel, as it depends neither on skin nor on mouth. Garment 9 gets
// number 1022090 and the broad cut.
void MakeClothing(int index) {
  AddPicture(1022000 + 10 * index, [index](PictureMaker& maker) {
    double shoulders = index < 8 ? kNarrowShoulders : kBroadShoulders;
    AddBoxCel(maker, [&](cairo_t* cr) { DrawClothing(cr, kClothes[index], shoulders); });
  });
}

// ---- Heads ------------------------------------------------------------------------------------

struct HeadShape {
  // Also places ears and cheeks, so these move along when a face is made wider.
  double halfWidth;  // at the cheekbones
  double crownY;
  double jawHalf;  // half the width at the jaw's corner
  double jawY;
  double chinY;
  // Turned into the reach of the chin's control points, 3 to 9 pixels: 0.25 gives 4.5 and 0.95
  // gives 8.7.
  double chinRound;  // 0 pointed .. 1 broad
};
constexpr HeadShape kHeads[8] = {
    {20, 11, 14, 52, 62, 0.55},  {22, 12, 17, 53, 61, 0.8},  {19, 9, 12, 53, 63, 0.45},
    {21, 12, 18, 55, 62, 0.95},  {21, 11, 11, 51, 62, 0.25}, {23, 12, 18, 52, 60, 0.75},
    {19.5, 10, 15, 54, 63, 0.7}, {22, 11, 15, 53, 62, 0.5},
};

// Traces the face clockwise from the crown. The drop moves the chin fully and the jaw's corners by
// half, while crown and cheekbones stay, so the face stretches instead of sliding. With a drop of
// 4.8 the first head's chin goes from 62 to 66.8 and its jaw from 52 to 54.4.
void HeadPath(cairo_t* cr, const HeadShape& h, double drop) {
  double chin = h.chinY + drop, jaw = h.jawY + drop * 0.5;
  double cheekY = 38;
  double chinHalf = 3 + 6 * h.chinRound;
  cairo_move_to(cr, kCx, h.crownY);
  cairo_curve_to(cr, kCx + h.halfWidth * 0.8, h.crownY, kCx + h.halfWidth, h.crownY + 10,
                 kCx + h.halfWidth, cheekY);
  cairo_curve_to(cr, kCx + h.halfWidth, cheekY + 8, kCx + h.jawHalf + 2, jaw - 4, kCx + h.jawHalf,
                 jaw);
  // Both control points beside the chin lie at the chin's own height, which keeps the join of the
  // two halves smooth.
  cairo_curve_to(cr, kCx + h.jawHalf - 3, chin - 3, kCx + chinHalf, chin, kCx, chin);
  cairo_curve_to(cr, kCx - chinHalf, chin, kCx - h.jawHalf + 3, chin - 3, kCx - h.jawHalf, jaw);
  cairo_curve_to(cr, kCx - h.jawHalf - 2, jaw - 4, kCx - h.halfWidth, cheekY + 8, kCx - h.halfWidth,
                 cheekY);
  cairo_curve_to(cr, kCx - h.halfWidth, h.crownY + 10, kCx - h.halfWidth * 0.8, h.crownY, kCx,
                 h.crownY);
  cairo_close_path(cr);
}

// The ears and cheeks ignore the drop, so they stay still while the mouth moves; only the face's
// lower contour changes between steps.
void DrawHead(cairo_t* cr, const HeadShape& h, const Skin& skin, double drop) {
  // Ears first, so that the face's outline runs over their roots.
  for (int side : {-1, 1}) {
    Ellipse(cr, kCx + side * (h.halfWidth - 0.5), 39, 4, 6);
    FillAndLine(cr, skin.fill, skin.line);
    Ellipse(cr, kCx + side * (h.halfWidth + 0.3), 39.5, 1.6, 3.2);
    canvas::SetColor(cr, skin.shade);
    cairo_fill(cr);
  }
  HeadPath(cr, h, drop);
  FillAndLine(cr, skin.fill, skin.line);
  // Soft cheeks.
  for (int side : {-1, 1}) {
    // At 0.62 of the half width, 12.4 pixels from the centre on the first head. The tint is faint
    // enough to work on all four skins.
    Ellipse(cr, kCx + side * (h.halfWidth * 0.62), 47, 4.5, 2.8);
    canvas::SetColor(cr, style::kCoral, 0.16);
    cairo_fill(cr);
  }
}

// Makes four pictures for a head, one per jaw step, the step being the last digit: head 2 at step
// 3 is number 1023023. Cels are ordered as in a torso, the four skins and then the shadow.
void MakeHead(int index) {
  for (int step = 0; step < 4; step++) {
    AddPicture(1023000 + 10 * index + step, [index, step](PictureMaker& maker) {
      const HeadShape& h = kHeads[index];
      for (const Skin& skin : kSkins) {
        AddBoxCel(maker, [&](cairo_t* cr) { DrawHead(cr, h, skin, step * kJawPixels); });
      }
      // The back layer: the head's soft shadow on what lies behind the figure.
      AddBoxCel(maker, [&](cairo_t* cr) {
        // The shadow uses the same drop as the face, so the two move together when the jaw opens.
        cairo_translate(cr, 1.2, 1.5);
        HeadPath(cr, h, step * kJawPixels);
        canvas::SetColor(cr, style::kBlack, 0.16);
        cairo_fill(cr);
      });
    });
  }
}

// ---- Eyes -------------------------------------------------------------------------------------

struct EyeStyle {
  Rgb iris;
  // DrawEyeLayer enlarges these by kEyeScale, so a width of 4.6 is drawn as about 5.15 on each
  // side of the eye's centre.
  double width, height;  // half sizes
  double irisRadius;
  bool lashes;
  double tilt;  // outer corner up, pixels
};
constexpr EyeStyle kEyes[12] = {
    {{0x6B, 0x44, 0x23}, 4.6, 3.0, 2.3, false, 0},
    {{0x3D, 0x7E, 0xB8}, 4.6, 3.2, 2.3, true, 0.5},
    {{0x4C, 0x8C, 0x4A}, 4.4, 2.8, 2.2, false, 0.3},
    {{0x3B, 0x2A, 0x1E}, 4.8, 2.6, 2.2, true, 0.8},
    {{0x8A, 0x6A, 0x3A}, 4.2, 3.3, 2.4, false, 0},
    {{0x6E, 0x7F, 0x8E}, 4.6, 3.0, 2.2, true, 0},
    {{0x2F, 0x5E, 0x8C}, 4.9, 2.7, 2.2, false, 0.6},
    {{0x56, 0x3A, 0x22}, 4.4, 3.4, 2.5, true, 0.2},
    {{0x7A, 0x9A, 0x3C}, 4.5, 2.9, 2.2, true, 0.9},
    {{0x2B, 0x1D, 0x14}, 4.3, 3.1, 2.4, false, 0.4},
    {{0x5B, 0x8F, 0xA8}, 4.7, 3.0, 2.3, false, 0.2},
    {{0x9C, 0x5E, 0x2E}, 4.6, 2.8, 2.2, true, 0.5},
};

// The eye's outline, mirrored for the right eye (side +1).
void EyePath(cairo_t* cr, const EyeStyle& e, double cx, int side) {
  // The inner corner is the one toward the nose. At side -1 the signs swap, which puts the inner
  // corner to the right of the eye's centre and the outer one to the left.
  double inner = cx - side * e.width, outer = cx + side * e.width;
  cairo_move_to(cr, inner, kEyeY);
  // Only the outer end is raised by the tilt; the inner corner stays at kEyeY, where the lower
  // curve also returns to close the shape.
  cairo_curve_to(cr, inner + side * 1.5, kEyeY - e.height * 1.3, outer - side * 2,
                 kEyeY - e.height * 1.3 - e.tilt, outer, kEyeY - e.tilt);
  cairo_curve_to(cr, outer - side * 2, kEyeY + e.height * 1.2, inner + side * 1.5,
                 kEyeY + e.height * 1.1, inner, kEyeY);
  cairo_close_path(cr);
}

// How open the lid is for an eye cel (1 open, 0 shut) and where the iris looks.
void EyeCelShape(int cel, double* openness, double* look) {
  *openness = cel == 1 ? 0.45 : cel == 2 ? 0.0 : 1.0;
  *look = cel == 3 ? -1.6 : cel == 4 ? 1.6 : 0.0;
}

// Clips to what the lid leaves open: everything below the lid's edge.
void LidClip(cairo_t* cr, const EyeStyle& e, double openness) {
  // Fully open puts the edge 1.3 heights above the eye line, clear of the outline, so nothing is
  // cut. At 0.45 it lies 0.075 heights below the line, hiding the upper half.
  double lidY = kEyeY + e.height * 1.2 - (e.height * 2.5) * openness;
  cairo_rectangle(cr, 0, lidY, kBoxW, kBoxH);
  // Clips in cairo intersect, so this narrows whatever clip is already set. Callers wrap it in
  // save and restore, as a clip cannot be widened again otherwise.
  cairo_clip(cr);
}

// Eyes are the most expressive part at this size: drawn a little larger than their table says.
constexpr double kEyeScale = 1.12;

// Draws one of the three stacked pictures of an eye: 2 the white, 1 the iris, 0 the lines. The
// same cel number describes the same lid and gaze in all three.
void DrawEyeLayer(cairo_t* cr, const EyeStyle& style, int side, int layer, int cel) {
  // Works on a scaled copy, since the style table is constant and shared by both eyes.
  EyeStyle e = style;
  e.width *= kEyeScale;
  e.height *= kEyeScale;
  e.irisRadius *= kEyeScale;
  double cx = kCx + side * kEyeDx;
  double openness, look;
  EyeCelShape(cel, &openness, &look);
  Rgb line{0x3A, 0x2A, 0x26};
  if (layer == 2) {  // the white
    // A shut eye shows no white or iris. The cel is still added, left blank, so that the cel
    // numbers keep matching across the three layers.
    if (openness == 0) return;
    cairo_save(cr);
    LidClip(cr, e, openness);
    EyePath(cr, e, cx, side);
    canvas::SetColor(cr, style::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
  } else if (layer == 1) {  // iris and pupil
    if (openness == 0) return;
    cairo_save(cr);
    // Two clips act together here: the eye's outline keeps the iris from spilling out when it
    // looks aside, and the lid cuts off its top when half shut.
    EyePath(cr, e, cx, side);
    cairo_clip(cr);
    LidClip(cr, e, openness);
    // The gaze is not multiplied by side, so both eyes look the same way: cel 3 moves both irises
    // 1.6 pixels left and cel 4 moves them right.
    double ix = cx + look, iy = kEyeY + 0.2;
    cairo_arc(cr, ix, iy, e.irisRadius, 0, 2 * M_PI);
    FillAndLine(cr, e.iris, Darker(e.iris, 0.55), 0.8);
    cairo_arc(cr, ix, iy, e.irisRadius * 0.5, 0, 2 * M_PI);
    canvas::SetColor(cr, Rgb{0x14, 0x10, 0x10});
    cairo_fill(cr);
    // A small highlight up and to the right in both eyes, as if lit from one place. It moves along
    // with the iris.
    cairo_arc(cr, ix + 0.8, iy - 0.9, 0.7, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {  // outline, lid and lashes
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (openness == 0) {
      cairo_move_to(cr, cx - e.width, kEyeY + 0.3);
      cairo_curve_to(cr, cx - e.width / 2, kEyeY + 2.2, cx + e.width / 2, kEyeY + 2.2, cx + e.width,
                     kEyeY + 0.3 - e.tilt * 0.5);
      canvas::SetColor(cr, line);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    } else {
      EyePath(cr, e, cx, side);
      canvas::SetColor(cr, line, 0.8);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      if (openness < 1) {
        // Has to give the same height as LidClip, which cut the white and the iris at this edge;
        // if the two differ, a gap or an overlap appears between the lid and the eyeball.
        double lidY = kEyeY + e.height * 1.2 - (e.height * 2.5) * openness;
        cairo_save(cr);
        EyePath(cr, e, cx, side);
        cairo_clip(cr);
        // The rectangle runs from the top of the box, and the clip to the eye's outline leaves
        // only the lid itself. The colour is translucent, so one picture suits all skins.
        cairo_rectangle(cr, 0, 0, kBoxW, lidY);
        canvas::SetColor(cr, Rgb{0x9A, 0x6A, 0x58}, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, cx - e.width, lidY);
        cairo_line_to(cr, cx + e.width, lidY);
        canvas::SetColor(cr, line);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
      } else {
        // The upper lid's heavier line.
        double inner = cx - side * e.width, outer = cx + side * e.width;
        // Repeats the upper curve of EyePath without closing it. The numbers must stay equal to
        // those there, or the heavy line drifts off the thin outline.
        cairo_move_to(cr, inner, kEyeY);
        cairo_curve_to(cr, inner + side * 1.5, kEyeY - e.height * 1.3, outer - side * 2,
                       kEyeY - e.height * 1.3 - e.tilt, outer, kEyeY - e.tilt);
        canvas::SetColor(cr, line);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
    }
    if (e.lashes) {
      double outer = cx + side * e.width;
      // The roots follow the outer corner: the tilted corner of an open eye, or the height of the
      // closed lid's line.
      double y = openness == 0 ? kEyeY + 0.3 : kEyeY - e.tilt;
      for (int i = 0; i < 2; i++) {
        // The first lash starts at the corner itself, the second 1.6 pixels further in and 1
        // higher. Both lean outward and are stroked together after the loop.
        cairo_move_to(cr, outer - side * i * 1.6, y - i * 1.0);
        cairo_line_to(cr, outer + side * (1.8 - i * 0.8), y - 1.8 - i * 1.2);
      }
      canvas::SetColor(cr, line);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
  }
}

// Registers the three layers of one eye. The base selects the left or right range and must agree
// with side: eye 3, layer 2, on the right is number 1025032.
void MakeEyes(int index, int side, int32_t base) {
  for (int layer = 0; layer < 3; layer++) {
    AddPicture(base + 10 * index + layer, [index, side, layer](PictureMaker& maker) {
      for (int cel = 0; cel < kNumEyeCels; cel++) {
        AddBoxCel(maker, [&](cairo_t* cr) { DrawEyeLayer(cr, kEyes[index], side, layer, cel); });
      }
    });
  }
}

// ---- Brows ------------------------------------------------------------------------------------

struct BrowStyle {
  Rgb colour;
  double thickness;
  double length;
  double arch;
};
// Each row is used for both sides, mirrored by BrowPath.
constexpr BrowStyle kBrows[10] = {
    {{0x3B, 0x2A, 0x1E}, 2.2, 9, 1.6},   {{0x6B, 0x44, 0x23}, 1.6, 8.5, 2.2},
    {{0x1E, 0x18, 0x16}, 2.8, 9.5, 1.0}, {{0xA0, 0x6A, 0x35}, 1.8, 8, 1.8},
    {{0x8E, 0x8A, 0x86}, 2.4, 9, 1.2},   {{0x4A, 0x30, 0x20}, 1.3, 8, 2.6},
    {{0xB5, 0x5A, 0x2C}, 2.0, 8.5, 1.5}, {{0x2B, 0x1D, 0x14}, 3.2, 10, 0.8},
    {{0x5E, 0x3B, 0x22}, 2.0, 7.5, 2.0}, {{0xC8, 0xA0, 0x60}, 1.8, 9, 1.4},
};

// Brow cel 0 rests, 1 is raised (pleased), 2 drawn down toward the nose (displeased).
void BrowPath(cairo_t* cr, const BrowStyle& b, int side, int cel) {
  // Up is negative. Raising moves the whole brow, while the drop acts on the inner end alone and
  // by half on the first control point, so the slope eases out toward the temple.
  double lift = cel == 1 ? -2.0 : 0.0;
  double innerDrop = cel == 2 ? 2.2 : 0.0;
  double inner = kCx + side * 4.5, outer = kCx + side * (4.5 + b.length);
  // For an arch of 1.6 this gives 2.6 when raised and 0.64 when drawn down, so a displeased brow
  // is nearly straight.
  double arch = cel == 1 ? b.arch + 1.0 : cel == 2 ? b.arch * 0.4 : b.arch;
  cairo_move_to(cr, inner, kBrowY + lift + innerDrop);
  cairo_curve_to(cr, inner + side * b.length * 0.35, kBrowY + lift - arch + innerDrop * 0.5,
                 outer - side * b.length * 0.3, kBrowY + lift - arch, outer, kBrowY + lift + 1.0);
}

void DrawBrowLayer(cairo_t* cr, const BrowStyle& b, int side, int layer, int cel) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  BrowPath(cr, b, side, cel);
  if (layer == 2) {  // a soft underlay that reads as hair, not as a line
    canvas::SetColor(cr, b.colour, 0.35);
    cairo_set_line_width(cr, b.thickness + 1.4);
  } else if (layer == 1) {
    canvas::SetColor(cr, b.colour);
    cairo_set_line_width(cr, b.thickness);
  } else {  // a finer darker stroke along the top
    cairo_translate(cr, 0, -b.thickness * 0.25);
    BrowPath(cr, b, side, cel);
    canvas::SetColor(cr, Darker(b.colour, 0.7), 0.8);
    // The floor of 0.8 keeps the stroke visible on thin brows: a thickness of 1.3 would otherwise
    // give 0.52, while 3.2 gives 1.28.
    cairo_set_line_width(cr, std::max(0.8, b.thickness * 0.4));
  }
  cairo_stroke(cr);
}

// The same numbering as for the eyes, with the layer in the last digit and the side in the base;
// the three cels are the expressions.
void MakeBrows(int index, int side, int32_t base) {
  for (int layer = 0; layer < 3; layer++) {
    AddPicture(base + 10 * index + layer, [index, side, layer](PictureMaker& maker) {
      for (int cel = 0; cel < kNumBrowCels; cel++) {
        AddBoxCel(maker, [&](cairo_t* cr) { DrawBrowLayer(cr, kBrows[index], side, layer, cel); });
      }
    });
  }
}

// ---- Noses (translucent, so that they sit on every skin) ----------------------------------------

struct NoseStyle {
  // The width is measured from the centre line to each wing, so 4.0 spans x 46 to 54. The length
  // runs upward from kNoseY.
  double width, length, tip;
  bool bridge;
};
constexpr NoseStyle kNoses[10] = {
    {4.0, 8, 2.5, false}, {5.0, 9, 3.0, true},    {3.5, 7, 2.0, false}, {5.5, 10, 3.5, true},
    {4.5, 8, 3.0, false}, {3.8, 9, 2.2, true},    {6.0, 8, 3.8, false}, {4.2, 11, 2.6, true},
    {5.0, 7, 3.2, false}, {4.6, 9.5, 2.8, false},
};

// One cel per layer, as a nose has no expressions. Layer 2 holds shade, 1 the light on the tip, 0
// the lines.
void DrawNoseLayer(cairo_t* cr, const NoseStyle& n, int layer) {
  double tipY = kNoseY;
  if (layer == 2) {  // shade beside and under the nose
    Ellipse(cr, kCx + 1.2, tipY - n.length * 0.3, n.width * 0.55, n.length * 0.55);
    canvas::SetColor(cr, Rgb{0x7A, 0x40, 0x28}, 0.13);
    cairo_fill(cr);
    Ellipse(cr, kCx, tipY + 1.6, n.width * 0.9, 1.6);
    canvas::SetColor(cr, Rgb{0x7A, 0x40, 0x28}, 0.18);
    cairo_fill(cr);
  } else if (layer == 1) {  // the tip's light
    Ellipse(cr, kCx - 0.6, tipY - 1.2, n.tip * 0.55, n.tip * 0.45);
    canvas::SetColor(cr, style::kWhite, 0.28);
    cairo_fill(cr);
    // The side line of the bridge is drawn only for some styles and shares the layer of the
    // highlight. It begins one nose length above the tip, at y 37 for a length of 9.
    if (n.bridge) {
      cairo_move_to(cr, kCx - 1.5, tipY - n.length);
      cairo_curve_to(cr, kCx - 1.8, tipY - n.length * 0.5, kCx - 2.5, tipY - 3, kCx - 2.0,
                     tipY - 1);
      canvas::SetColor(cr, Rgb{0x7A, 0x40, 0x28}, 0.35);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
    }
  } else {  // the outline of the tip and nostrils
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Runs from wing to wing under the tip in two mirrored curves; a larger tip value brings the
    // control points closer to the wings and makes the underside fuller.
    cairo_move_to(cr, kCx - n.width, tipY - 0.5);
    cairo_curve_to(cr, kCx - n.width - 0.8, tipY + 2.2, kCx - n.tip, tipY + 2.6, kCx, tipY + 2.0);
    cairo_curve_to(cr, kCx + n.tip, tipY + 2.6, kCx + n.width + 0.8, tipY + 2.2, kCx + n.width,
                   tipY - 0.5);
    canvas::SetColor(cr, Rgb{0x6A, 0x38, 0x24}, 0.75);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
      Ellipse(cr, kCx + side * n.width * 0.45, tipY + 1.2, 0.9, 0.55);
      canvas::SetColor(cr, Rgb{0x4A, 0x24, 0x16}, 0.6);
      cairo_fill(cr);
    }
  }
}

void MakeNose(int index) {
  for (int layer = 0; layer < 3; layer++) {
    AddPicture(1027000 + 10 * index + layer, [index, layer](PictureMaker& maker) {
      AddBoxCel(maker, [&](cairo_t* cr) { DrawNoseLayer(cr, kNoses[index], layer); });
    });
  }
}

// ---- Mouths, one cel per mouth shape of the lip-sync -------------------------------------------

struct MouthShape {
  double open;   // 0 closed .. 1 wide open
  // Multiplies the half width of the style: the ee shape at 1.25 widens a mouth of 7.0 to 8.75.
  double width;  // relative
  double round;  // 0 flat .. 1 round
  bool upperTeeth, lowerTeeth, tongue;
  double smile;
};
// Rest, then the lip-sync shapes 1 to 14.
constexpr MouthShape kMouthShapes[kNumMouthCels] = {
    {0.0, 1.0, 0.0, false, false, false, 1.0},    // rest: a gentle smile
    {0.28, 1.0, 0.1, true, false, false, 0.5},    // a small opening
    {0.0, 0.88, 0.0, false, false, false, 0.0},   // lips pressed (m, b, p)
    {0.22, 1.0, 0.0, true, false, false, 0.3},    // f, v: teeth on the lip
    {0.3, 0.95, 0.1, true, false, true, 0.3},     // l, th: the tongue's tip
    {0.6, 1.0, 0.2, true, false, true, 0.3},      // a
    {0.9, 1.0, 0.3, true, true, true, 0.2},       // ah
    {0.3, 1.25, 0.0, true, true, false, 0.9},     // ee
    {0.62, 0.68, 1.0, false, false, true, 0.0},   // o
    {0.36, 0.52, 1.0, false, false, false, 0.0},  // oo
    {0.2, 1.12, 0.0, true, true, false, 0.5},     // s
    {0.3, 0.78, 0.7, true, false, false, 0.1},    // r
    {0.34, 0.8, 0.5, true, true, false, 0.1},     // sh, ch
    {0.55, 1.05, 0.2, true, false, true, 0.4},    // eh
    {0.5, 1.12, 0.1, true, true, false, 0.6},     // i
};

struct MouthStyle {
  // Half the width at rest. DrawFacialHair assumes 8.0 as the largest value in kMouths, so a wider
  // mouth added here needs that number raised too.
  double halfWidth;
  Rgb lips;
  double fullness;
};
constexpr MouthStyle kMouths[10] = {
    {6.5, {0xC4, 0x6A, 0x5E}, 1.0}, {7.5, {0xD0, 0x5A, 0x60}, 1.4}, {6.0, {0xA8, 0x5E, 0x50}, 0.8},
    {7.0, {0xB8, 0x4A, 0x4A}, 1.2}, {8.0, {0x9E, 0x60, 0x55}, 0.9}, {6.8, {0xE0, 0x6B, 0x78}, 1.5},
    {7.2, {0x8E, 0x4E, 0x44}, 1.0}, {5.8, {0xC9, 0x7B, 0x6E}, 1.1}, {7.6, {0xA6, 0x3E, 0x52}, 1.3},
    {6.6, {0x93, 0x58, 0x48}, 0.9},
};

// The opening of a mouth shape; closed shapes give a thin line instead.
void MouthOpening(cairo_t* cr, const MouthStyle& m, const MouthShape& s, double grow = 0) {
  // The grow amount is added to both half width and height, giving a slightly larger outline of
  // the same shape, used for the outer edge of the lips.
  double half = m.halfWidth * s.width + grow;
  // An open mouth gets taller and its middle sinks too. For the ah shape at 0.9 the height value
  // is 7.75 and the middle lies at y 55.26.
  double h = 1.0 + s.open * 7.5 + grow;
  double y = kMouthY + s.open * 1.4;
  // A smile lifts the corners, upward being negative, while the control points stay where they
  // are.
  double corner = -s.smile * 1.2;
  cairo_move_to(cr, kCx - half, y + corner);
  // Roundness pulls the control points toward the centre, so at 1 the upper pair sits at 0.6 of
  // the half width instead of right above the corners.
  cairo_curve_to(cr, kCx - half * (1 - s.round * 0.4), y - h * 0.6,
                 kCx + half * (1 - s.round * 0.4), y - h * 0.6, kCx + half, y + corner);
  cairo_curve_to(cr, kCx + half * (1 - s.round * 0.3), y + h, kCx - half * (1 - s.round * 0.3),
                 y + h, kCx - half, y + corner);
  cairo_close_path(cr);
}

// Draws one of three stacked pictures: 2 the inside and tongue, 1 the teeth, 0 the lips. The lips
// leave the opening free, so the deeper layers show through.
void DrawMouthLayer(cairo_t* cr, const MouthStyle& m, const MouthShape& s, int layer) {
  Rgb line = Darker(m.lips, 0.55);
  double half = m.halfWidth * s.width;
  // The exact comparison works because the table holds a literal 0.0 for the closed shapes, cels 0
  // and 2. A tiny positive value would count as open.
  if (s.open == 0) {
    // Closed lips are drawn whole in layer 0; the other two layers get blank cels here, which
    // keeps their numbering in step.
    if (layer != 0) return;
    // Closed lips: a fuller lower lip and the line between them.
    double corner = -s.smile * 1.5;
    cairo_move_to(cr, kCx - half, kMouthY + corner);
    cairo_curve_to(cr, kCx - half * 0.5, kMouthY + 2.4 * m.fullness + s.smile, kCx + half * 0.5,
                   kMouthY + 2.4 * m.fullness + s.smile, kCx + half, kMouthY + corner);
    cairo_curve_to(cr, kCx + half * 0.5, kMouthY + 0.6 + s.smile * 0.8, kCx - half * 0.5,
                   kMouthY + 0.6 + s.smile * 0.8, kCx - half, kMouthY + corner);
    cairo_close_path(cr);
    canvas::SetColor(cr, m.lips, 0.85);
    cairo_fill(cr);
    // Follows the upper edge of the lip just filled, so the dark line sits exactly where the lips
    // meet.
    cairo_move_to(cr, kCx - half, kMouthY + corner);
    cairo_curve_to(cr, kCx - half * 0.5, kMouthY + 0.6 + s.smile * 0.8, kCx + half * 0.5,
                   kMouthY + 0.6 + s.smile * 0.8, kCx + half, kMouthY + corner);
    canvas::SetColor(cr, line);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return;
  }
  double y = kMouthY + s.open * 1.4;
  if (layer == 2) {  // the inside and the tongue
    MouthOpening(cr, m, s);
    canvas::SetColor(cr, Rgb{0x5A, 0x1E, 0x22});
    cairo_fill(cr);
    if (s.tongue) {
      cairo_save(cr);
      MouthOpening(cr, m, s);
      cairo_clip(cr);
      // The centre lies at or below the bottom of the opening, so the clip leaves just the top of
      // the tongue visible. In the ah shape the centre is at y 61.21.
      Ellipse(cr, kCx, y + 1.0 + s.open * 5.5, half * 0.6, 2.5 + s.open * 2);
      canvas::SetColor(cr, Rgb{0xD8, 0x6A, 0x72});
      cairo_fill(cr);
      cairo_restore(cr);
    }
  } else if (layer == 1) {  // teeth
    cairo_save(cr);
    MouthOpening(cr, m, s);
    cairo_clip(cr);
    canvas::SetColor(cr, Rgb{0xFB, 0xF8, 0xF2});
    // The height MouthOpening uses when nothing is added, repeated here so that the teeth follow
    // the opening.
    double h = 1.0 + s.open * 7.5;
    if (s.upperTeeth) {
      // The teeth are plain rectangles reaching past the opening, and the clip gives them their
      // curve. For ah the upper row ends at about y 52.7, about one pixel below the opening's top.
      cairo_rectangle(cr, kCx - half, y - h, half * 2, h * 0.62 + 0.4);
      cairo_fill(cr);
    }
    if (s.lowerTeeth) {
      cairo_rectangle(cr, kCx - half, y + h * 0.62, half * 2, h);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  } else {  // the lips around the opening
    MouthOpening(cr, m, s, 1.1 * m.fullness);
    MouthOpening(cr, m, s);
    // With two nested outlines, the even-odd rule fills just the ring between them. Under the
    // default winding rule the opening would be filled as well and would hide teeth and tongue.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas::SetColor(cr, m.lips, 0.9);
    cairo_fill(cr);
    MouthOpening(cr, m, s);
    canvas::SetColor(cr, line);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

// Registers three pictures with fifteen cels each, taken in table order, so the position of a row
// in kMouthShapes is its cel number.
void MakeMouth(int index) {
  for (int layer = 0; layer < 3; layer++) {
    AddPicture(1028000 + 10 * index + layer, [index, layer](PictureMaker& maker) {
      for (const MouthShape& shape : kMouthShapes) {
        AddBoxCel(maker, [&](cairo_t* cr) { DrawMouthLayer(cr, kMouths[index], shape, layer); });
      }
    });
  }
}

// ---- Hair: cel 0 the front, drawn over the face; cel 1 the back, behind head and shoulders
// -------

struct HairStyle {
  Rgb colour;
  // Widens the hair and raises its top: 5 gives a half width of 25 and a top at y 5.
  double volume;    // thickness over the crown
  double fringeY;   // where the hair meets the forehead
  double part;      // -1 .. 1: where a side part lies, 0 for none
  double sideY;     // how far down the sides come
  double backY;     // how far down the back falls (0 for none)
  double backHalf;  // half its width
  // Handled by plain comparisons in the hair functions; a number unknown to them simply draws the
  // basic shape.
  int extra;        // 0 none, 1 curls, 2 bun, 3 ponytail, 4 spikes, 5 receding, 6 bald crown
};
constexpr Rgb kBlack{0x24, 0x1C, 0x1A}, kBrown{0x5E, 0x3B, 0x22}, kChestnut{0x8A, 0x4B, 0x26},
    kBlond{0xD9, 0xB3, 0x6A}, kAuburn{0xA8, 0x45, 0x22}, kGrey{0xA8, 0xA4, 0xA0},
    kDarkBrown{0x3E, 0x28, 0x1A}, kHoney{0xB8, 0x7A, 0x3A};
constexpr HairStyle kHair[20] = {
    {kBrown, 3, 22, 0.5, 36, 0, 0, 0},      {kBlack, 4, 24, -0.6, 40, 0, 0, 0},
    {kBlond, 5, 26, 0, 56, 70, 25, 0},      {kAuburn, 5, 25, 0.4, 60, 82, 28, 0},
    {kBlack, 7, 20, 0, 44, 58, 30, 1},      {kChestnut, 4, 23, 0, 42, 0, 0, 2},
    {kDarkBrown, 4, 21, -0.3, 40, 0, 0, 3}, {kBlond, 3, 21, 0, 34, 0, 0, 4},
    {kGrey, 2, 17, 0, 38, 0, 0, 5},         {kBrown, 1.5, 14, 0, 40, 0, 0, 6},
    {kHoney, 5, 27, 0, 50, 64, 26, 0},      {kBlack, 6, 26, 0.0, 54, 80, 27, 0},
    {kChestnut, 3, 21, 0.7, 38, 0, 0, 0},   {kAuburn, 7, 22, 0, 46, 62, 32, 1},
    {kDarkBrown, 2, 19, 0, 35, 0, 0, 0},    {kGrey, 5, 24, -0.5, 52, 66, 26, 0},
    {kBlond, 4, 24, 0.5, 44, 0, 0, 3},      {kBlack, 3, 22, 0, 34, 0, 0, 4},
    {kHoney, 5, 25, -0.4, 58, 76, 27, 0},   {kBrown, 6, 22, 0, 46, 56, 30, 1},
};

// The outer contour of the hair over the crown, from the left side's foot to the right's.
void CrownPath(cairo_t* cr, const HairStyle& h, double sideY) {
  // Leaves the path open at the right foot, so that the caller can go on along the face or close
  // it.
  double half = 21 + h.volume * 0.8;
  double top = 10 - h.volume;
  cairo_move_to(cr, kCx - half, sideY);
  cairo_curve_to(cr, kCx - half - 1, top + 10, kCx - half * 0.6, top, kCx, top);
  cairo_curve_to(cr, kCx + half * 0.6, top, kCx + half + 1, top + 10, kCx + half, sideY);
}

void HairFrontPath(cairo_t* cr, const HairStyle& h) {
  CrownPath(cr, h, h.sideY);
  // Back up along the face: the temple, then the fringe.
  // Long sides frame the face close to its edge; short ones end at the temples.
  double inner = h.sideY > 45 ? 18.5 : 16.5;
  cairo_line_to(cr, kCx + inner + 4, h.sideY);
  if (h.extra == 5) {
    // Receding: the hairline climbs at the temples.
    cairo_curve_to(cr, kCx + inner, 20, kCx + 10, 12, kCx + 4, h.fringeY);
    cairo_curve_to(cr, kCx + 1, h.fringeY + 1, kCx - 1, h.fringeY + 1, kCx - 4, h.fringeY);
    cairo_curve_to(cr, kCx - 10, 12, kCx - inner, 20, kCx - inner, h.sideY);
  } else {
    double partX = kCx + h.part * 10;
    // From the right foot up along the temple and across the forehead to the left, against the
    // direction of the crown, so the two together enclose the hair.
    cairo_curve_to(cr, kCx + inner + 3, h.sideY - 6, kCx + inner, h.fringeY + 6, kCx + inner - 1,
                   h.fringeY + 2);
    // The fringe is raised by 5 pixels on the side the part points to. With a part of 0.5 and a
    // fringe at 22 the hair ends at y 17 right of the part and at 22 left of it.
    cairo_curve_to(cr, kCx + inner - 2, h.fringeY, kCx + 12, h.fringeY - 1, partX + 6,
                   h.fringeY - (h.part > 0 ? 5 : 0));
    cairo_curve_to(cr, partX + 1, h.fringeY - 6, partX - 1, h.fringeY - 6, partX - 6,
                   h.fringeY - (h.part < 0 ? 5 : 0));
    cairo_curve_to(cr, kCx - 12, h.fringeY - 1, kCx - inner + 2, h.fringeY, kCx - inner + 1,
                   h.fringeY + 2);
    cairo_curve_to(cr, kCx - inner, h.fringeY + 6, kCx - inner - 3, h.sideY - 6, kCx - inner - 4,
                   h.sideY);
  }
  cairo_close_path(cr);
}

void Curls(cairo_t* cr, const HairStyle& h, Rgb fill, Rgb line) {
  double half = 21 + h.volume * 0.8;
  for (int i = 0; i <= 12; i++) {
    // Thirteen circles over the upper half of an ellipse, from the left at y 30 across the top to
    // the right. With a volume of 7 the topmost one is centred at y 1.
    double a = M_PI + M_PI * i / 12.0;
    double x = kCx + std::cos(a) * (half + 1), y = 30 + std::sin(a) * (30 - 10 + h.volume + 2);
    cairo_arc(cr, x, y, 4.2, 0, 2 * M_PI);
    FillAndLine(cr, fill, line, 1.0);
  }
}

void DrawHairFront(cairo_t* cr, const HairStyle& h) {
  Rgb line = Darker(h.colour, 0.58);
  if (h.extra == 6) {
    // A bald crown with a band of short hair over the ears.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, kCx + side * 23, 28);
      cairo_curve_to(cr, kCx + side * 24, 36, kCx + side * 22, 42, kCx + side * 20, 44);
      cairo_line_to(cr, kCx + side * 18, 30);
      cairo_close_path(cr);
      FillAndLine(cr, h.colour, line, 1.0);
    }
    // Nothing else applies to a bald crown, so fringe, sheen and strands are skipped.
    return;
  }
  // Curls and bun come before the main shape, which then covers their inner parts and leaves only
  // their outer edges showing.
  if (h.extra == 1) Curls(cr, h, h.colour, line);
  if (h.extra == 2) {
    Ellipse(cr, kCx, 3.5, 7.5, 5);
    FillAndLine(cr, h.colour, line);
  }
  HairFrontPath(cr, h);
  FillAndLine(cr, h.colour, line);
  if (h.extra == 1) {
    // Curls along the fringe and down the sides soften the hairline.
    for (int i = -3; i <= 3; i++) {
      cairo_arc(cr, kCx + i * 4.6, h.fringeY - 1 + std::abs(i) * 0.4, 2.9, 0, 2 * M_PI);
      FillAndLine(cr, h.colour, line, 0.9);
    }
    for (int side : {-1, 1}) {
      // With a fringe at 20 and sides down to 44 this puts four curls on each side, at y 24, 29,
      // 34 and 39.
      for (double y = h.fringeY + 4; y < h.sideY - 2; y += 5) {
        cairo_arc(cr, kCx + side * 18.5, y, 3.0, 0, 2 * M_PI);
        FillAndLine(cr, h.colour, line, 0.9);
      }
    }
  }
  if (h.extra == 4) {
    for (int i = -3; i <= 3; i++) {
      double x = kCx + i * 5.5;
      // The spikes get shorter and sit lower toward the sides; the middle one at volume 3 rises
      // from y 10 to y 1.
      cairo_move_to(cr, x - 3.5, 10 - h.volume + std::abs(i) * 1.2 + 3);
      cairo_line_to(cr, x + 1.2 * i * 0.3, 1 + std::abs(i) * 1.6);
      cairo_line_to(cr, x + 3.5, 10 - h.volume + std::abs(i) * 1.2 + 3);
      cairo_close_path(cr);
      FillAndLine(cr, h.colour, line, 1.0);
    }
    // Filling the hair once more without an outline hides the feet of the spikes, which would
    // otherwise show as lines across the hair.
    HairFrontPath(cr, h);
    canvas::SetColor(cr, h.colour);
    cairo_fill(cr);
  }
  // A soft sheen and a few strands.
  cairo_save(cr);
  HairFrontPath(cr, h);
  // Sheen and strands are drawn roughly and trimmed here to the hair, so they cannot run onto the
  // forehead.
  cairo_clip(cr);
  Ellipse(cr, kCx - 6, 12 - h.volume * 0.5, 10, 3.5);
  canvas::SetColor(cr, style::kWhite, 0.16);
  cairo_fill(cr);
  canvas::SetColor(cr, line, 0.45);
  cairo_set_line_width(cr, 0.8);
  for (int i = -2; i <= 2; i++) {
    // Five strands start round the part and spread outward, each further the more it is off the
    // middle.
    double x = kCx + h.part * 10 + i * 5;
    cairo_move_to(cr, x, 8 - h.volume * 0.5);
    cairo_curve_to(cr, x + i * 1.5, 14, x + i * 2.5, 18, x + i * 3, h.fringeY - 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawHairBack(cairo_t* cr, const HairStyle& h) {
  // Darker than the front, so that the hair behind the head reads as lying in shade.
  Rgb fill = Darker(h.colour, 0.85), line = Darker(h.colour, 0.55);
  // Drawn before the back itself, which then covers the tail's root.
  if (h.extra == 3) {
    // A ponytail behind the head.
    cairo_move_to(cr, kCx + 14, 22);
    cairo_curve_to(cr, kCx + 32, 22, kCx + 34, 44, kCx + 27, 62);
    cairo_curve_to(cr, kCx + 24, 50, kCx + 22, 38, kCx + 12, 30);
    cairo_close_path(cr);
    FillAndLine(cr, fill, line);
  }
  if (h.backY <= 0) {
    // Short hair still fills the head's outline behind the ears.
    CrownPath(cr, h, 42);
    // CrownPath is open, so the straight line from foot to foot at y 42 is added here.
    cairo_close_path(cr);
    FillAndLine(cr, fill, line);
    return;
  }
  double half = h.backHalf;
  double top = 10 - h.volume;
  cairo_move_to(cr, kCx, top);
  cairo_curve_to(cr, kCx + half * 0.8, top, kCx + half, top + 14, kCx + half, 36);
  cairo_curve_to(cr, kCx + half, h.backY - 14, kCx + half + 3, h.backY - 4, kCx + half - 3,
                 h.backY);
  cairo_curve_to(cr, kCx + 10, h.backY + 2, kCx - 10, h.backY + 2, kCx - half + 3, h.backY);
  cairo_curve_to(cr, kCx - half - 3, h.backY - 4, kCx - half, h.backY - 14, kCx - half, 36);
  cairo_curve_to(cr, kCx - half, top + 14, kCx - half * 0.8, top, kCx, top);
  cairo_close_path(cr);
  FillAndLine(cr, fill, line);
  // Uses the back's darker colours, so these curls match this layer and not the front.
  if (h.extra == 1) Curls(cr, h, fill, line);
}

// Both cels are added for each style, short hair included, so cel 1 exists whatever the cut.
void MakeHair(int index) {
  AddPicture(1026000 + 10 * index, [index](PictureMaker& maker) {
    AddBoxCel(maker, [&](cairo_t* cr) { DrawHairFront(cr, kHair[index]); });
    AddBoxCel(maker, [&](cairo_t* cr) { DrawHairBack(cr, kHair[index]); });
  });
}

// ---- Facial hair, one cel per mouth shape: the mouth stays clear and the chin drops with it
// ------

struct FacialHairStyle {
  Rgb colour;
  // Flags may be combined, for example moustache with goatee. If stubble and beard were both set,
  // stubble would win, as they share one shape.
  bool moustache, beard, goatee, stubble;
};
constexpr FacialHairStyle kFacialHair[8] = {
    {kBrown, true, false, false, false},    {kBlack, true, true, false, false},
    {kChestnut, false, false, true, false}, {kDarkBrown, false, false, false, true},
    {kGrey, true, true, false, false},      {kAuburn, true, false, true, false},
    {kBlond, true, false, false, false},    {kBlack, false, true, false, false},
};

void DrawFacialHair(cairo_t* cr, const FacialHairStyle& f, int cel) {
  const MouthShape& s = kMouthShapes[cel];
  // Computed as in MakeHead, so cel n fits the head picture of step kJawStep[n]. Cel 6 has step 3
  // and lowers the chin hair by 4.8.
  double drop = kJawStep[cel] * kJawPixels;
  Rgb line = Darker(f.colour, 0.6);
  // Stands for all mouths: only the half width matters to MouthOpening, so the colour and fullness
  // here have no effect. The facial hair thus needs no variant per mouth.
  MouthStyle widest{8.0, {0, 0, 0}, 1.0};
  cairo_save(cr);
  // Keep the mouth clear.
  cairo_rectangle(cr, 0, 0, kBoxW, kBoxH);
  if (s.open > 0) {
    // Adds the mouth to the path of the whole box; the even-odd rule then makes the clip
    // everything except the mouth.
    MouthOpening(cr, widest, s, 1.0);
  } else {
    Ellipse(cr, kCx, kMouthY + 0.8, 8.5, 2.0);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The clip and the fill rule last until the restore at the end, so beard, goatee and moustache
  // all keep off the mouth.
  cairo_clip(cr);
  if (f.stubble || f.beard) {
    // Along the jaw from ear to ear, following the chin.
    cairo_move_to(cr, kCx - 20, 40);
    // Only the points near the chin take the drop. The ends at the ears and the upper edge stay
    // put, so the beard stretches along with the jaw.
    cairo_curve_to(cr, kCx - 20, 54, kCx - 12, 62 + drop, kCx, 63 + drop);
    cairo_curve_to(cr, kCx + 12, 62 + drop, kCx + 20, 54, kCx + 20, 40);
    cairo_line_to(cr, kCx + 16, 42);
    cairo_curve_to(cr, kCx + 14, 50, kCx + 9, 52, kCx, 50);
    cairo_curve_to(cr, kCx - 9, 52, kCx - 14, 50, kCx - 16, 42);
    cairo_close_path(cr);
    if (f.stubble) {
      // Translucent and without an outline, so the skin shows through.
      canvas::SetColor(cr, f.colour, 0.28);
      cairo_fill(cr);
    } else {
      FillAndLine(cr, f.colour, line);
    }
  }
  if (f.goatee) {
    // The top follows the chin by 0.6 and the bottom fully: at a drop of 4.8 they move from 57 to
    // 59.88 and from 65 to 69.8.
    cairo_move_to(cr, kCx - 6, 57 + drop * 0.6);
    cairo_curve_to(cr, kCx - 6, 62 + drop, kCx - 3, 65 + drop, kCx, 65 + drop);
    cairo_curve_to(cr, kCx + 3, 65 + drop, kCx + 6, 62 + drop, kCx + 6, 57 + drop * 0.6);
    cairo_close_path(cr);
    FillAndLine(cr, f.colour, line);
  }
  if (f.moustache) {
    // Raises the lower edge as the mouth opens, by at most 0.72 at the widest shape; the top edge
    // under the nose does not move.
    double lift = s.open * 0.8;
    cairo_move_to(cr, kCx, 49.5);
    cairo_curve_to(cr, kCx + 4, 48, kCx + 9, 49, kCx + 10, 54 - lift);
    cairo_curve_to(cr, kCx + 7, 52.5 - lift, kCx + 3, 52.5 - lift, kCx, 52 - lift);
    cairo_curve_to(cr, kCx - 3, 52.5 - lift, kCx - 7, 52.5 - lift, kCx - 10, 54 - lift);
    cairo_curve_to(cr, kCx - 9, 49, kCx - 4, 48, kCx, 49.5);
    cairo_close_path(cr);
    FillAndLine(cr, f.colour, line, 1.0);
  }
  cairo_restore(cr);
}

// The cel loop mirrors that of MakeMouth, so that the same cel number can be used for mouth and
// facial hair.
void MakeFacialHair(int index) {
  AddPicture(1031000 + 10 * index, [index](PictureMaker& maker) {
    for (int cel = 0; cel < kNumMouthCels; cel++) {
      AddBoxCel(maker, [&](cairo_t* cr) { DrawFacialHair(cr, kFacialHair[index], cel); });
    }
  });
}

// ---- Glasses: the ones with glass that catches the light glint in four cels --------------------

enum Frame { ROUND, SQUARE, CAT, AVIATOR, HALF, SUN, OVAL, WIDE };
struct GlassesStyle {
  Frame frame;
  Rgb colour;
  // Selects four cels in place of one; see MakeGlasses.
  bool glint;
};
constexpr GlassesStyle kGlasses[8] = {
    {ROUND, {0x2B, 0x2A, 0x33}, false}, {SQUARE, {0x5E, 0x3B, 0x22}, false},
    {CAT, {0xD6, 0x4F, 0x7A}, true},    {AVIATOR, {0xC8, 0xA0, 0x60}, true},
    {HALF, {0x1F, 0x6F, 0x78}, false},  {SUN, {0x14, 0x14, 0x18}, true},
    {OVAL, {0x9C, 0x74, 0x60}, false},  {WIDE, {0x2E, 0x3F, 0x5C}, false},
};

// Adds one lens to the path, centred on the eye. Only the cat and the aviator shapes, the latter
// also used for sunglasses, differ between left and right and make use of side.
void LensPath(cairo_t* cr, Frame frame, double cx, int side) {
  double y = kEyeY;
  switch (frame) {
    case ROUND:
      // Without a new subpath, cairo_arc would draw a line from any current point to the start of
      // the circle.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, y, 6, 0, 2 * M_PI);
      break;
    case SQUARE:
    case HALF:
      canvas::RoundedRect(cr, cx - 7, y - 5, 14, 10, 2);
      break;
    case WIDE:
      canvas::RoundedRect(cr, cx - 7.5, y - 4.5, 15, 9, 3);
      break;
    case OVAL:
      Ellipse(cr, cx, y, 7, 5);
      break;
    case CAT:
      cairo_move_to(cr, cx - side * 6, y - 3);
      cairo_curve_to(cr, cx - side * 2, y - 5, cx + side * 4, y - 6, cx + side * 8, y - 6.5);
      cairo_curve_to(cr, cx + side * 7, y + 2, cx + side * 3, y + 5, cx, y + 5);
      cairo_curve_to(cr, cx - side * 5, y + 5, cx - side * 7, y + 1, cx - side * 6, y - 3);
      cairo_close_path(cr);
      break;
    case AVIATOR:
    case SUN:
      cairo_move_to(cr, cx - 7, y - 4.5);
      cairo_line_to(cr, cx + 7, y - 4.5);
      cairo_curve_to(cr, cx + 7.5, y + 2, cx + side * 3, y + 7, cx, y + 6.5);
      cairo_curve_to(cr, cx - side * 4, y + 6.5, cx - 7.5, y + 2, cx - 7, y - 4.5);
      cairo_close_path(cr);
      break;
  }
}

void DrawGlasses(cairo_t* cr, const GlassesStyle& g, int cel) {
  for (int side : {-1, 1}) {
    double cx = kCx + side * kEyeDx;
    LensPath(cr, g.frame, cx, side);
    canvas::SetColor(cr, g.frame == SUN ? Rgb{0x20, 0x24, 0x2E} : Rgb{0xCF, 0xE6, 0xEE},
                     g.frame == SUN ? 0.88 : 0.22);
    // Keeps the lens path, so that the rim can be stroked on the same shape.
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, g.colour);
    // Half frames get a thin rim all round and a heavy bar along the top, added just below.
    cairo_set_line_width(cr, g.frame == HALF ? 0.9 : 1.6);
    cairo_stroke(cr);
    if (g.frame == HALF) {
      cairo_move_to(cr, cx - 7, kEyeY - 5);
      cairo_line_to(cr, cx + 7, kEyeY - 5);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
    }
    // The temple arm toward the ear.
    cairo_move_to(cr, cx + side * 7, kEyeY - 3);
    cairo_line_to(cr, cx + side * 12, kEyeY - 3.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A glint that travels across the glass.
    double t = g.glint ? (cel % 4) / 3.0 : 0.3;
    cairo_save(cr);
    LensPath(cr, g.frame, cx, side);
    cairo_clip(cr);
    // The four cels place the band at 8 and 2.67 pixels left of the lens centre, then 2.67 and 8
    // right of it. Lenses without glint keep it 3.2 pixels left.
    double gx = cx - 8 + 16 * t;
    cairo_move_to(cr, gx, kEyeY - 7);
    cairo_line_to(cr, gx + 2.5, kEyeY - 7);
    cairo_line_to(cr, gx - 3.5, kEyeY + 7);
    cairo_line_to(cr, gx - 6, kEyeY + 7);
    cairo_close_path(cr);
    canvas::SetColor(cr, style::kWhite, g.frame == SUN ? 0.35 : 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The bridge.
  cairo_move_to(cr, kCx - 3.5, kEyeY - 2);
  // Joins the lenses between x 46.5 and 53.5, exactly the inner edges of the round frame; wider
  // frames overlap its ends a little.
  cairo_curve_to(cr, kCx - 1.5, kEyeY - 4, kCx + 1.5, kEyeY - 4, kCx + 3.5, kEyeY - 2);
  canvas::SetColor(cr, g.colour);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void MakeGlasses(int index) {
  AddPicture(1032000 + 10 * index, [index](PictureMaker& maker) {
    // Must agree with the modulo and the division by 3 in DrawGlasses, which spread the glint over
    // exactly four positions.
    int cels = kGlasses[index].glint ? 4 : 1;
    for (int cel = 0; cel < cels; cel++) {
      AddBoxCel(maker, [&](cairo_t* cr) { DrawGlasses(cr, kGlasses[index], cel); });
    }
  });
}

// Each bound repeats the length of its table; a larger one would read past the end, and a smaller
// one would leave styles out. In all this registers 282 pictures.
void MakeAll() {
  for (int i = 0; i < 6; i++) MakeTorso(i);
  for (int i = 0; i < 16; i++) MakeClothing(i);
  for (int i = 0; i < 8; i++) MakeHead(i);
  for (int i = 0; i < 12; i++) {
    // Side and base go together as pairs here, the left range first. The brows below follow the
    // same pattern.
    MakeEyes(i, -1, 1024000);
    MakeEyes(i, 1, 1025000);
  }
  for (int i = 0; i < 20; i++) MakeHair(i);
  for (int i = 0; i < 10; i++) MakeNose(i);
  for (int i = 0; i < 10; i++) MakeMouth(i);
  for (int i = 0; i < 10; i++) {
    MakeBrows(i, -1, 1029000);
    MakeBrows(i, 1, 1030000);
  }
  for (int i = 0; i < 8; i++) MakeFacialHair(i);
  for (int i = 0; i < 8; i++) MakeGlasses(i);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "make") != 0) {
    std::fprintf(stderr, "usage: vararu_faces make <folder>\n");
    return 2;
  }
  // Has to run before the loop, which would otherwise find an empty list and end successfully
  // without writing anything.
  MakeAll();
  for (const Picture& picture : Pictures()) {
    // A new maker for each picture, so no cels carry over from the one before.
    PictureMaker maker;
    picture.make(maker);
    std::vector<uint8_t> bytes;
    if (!maker.Finish(bytes)) {
      std::fprintf(stderr, "vararu_faces: picture %d could not be coded\n", picture.number);
      // Stops at the first failure. Files written before it stay in the folder, so a result of 1
      // may leave an incomplete set.
      return 1;
    }
    std::string path = std::string(argv[2]) + "/" + std::to_string(picture.number) + ".TEX";
    if (!ReplaceFileContents(path, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "vararu_faces: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
