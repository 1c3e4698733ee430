// Hangman's pictures: the drawing steps every Hangman recipe shares, its colours and its layout.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/pictures/canvas.h"

namespace hangart {

// The numbers index kKeyRowY and LetterButton's origin tables, so they must keep their values.
// Showdown has no entry in those tables: KeyPlace handles it apart, and most switches on the look
// draw it in their default.
enum Look { kBeach = 0, kWestern = 1, kWinter = 2, kMedieval = 3, kShowdown = 4 };
// These are cel numbers too: the button makers loop from 0 to 3 and add one cel per state, so a
// new order would change which cel shows which state.
enum ButtonState { kNormal = 0, kPressed = 1, kDisabled = 2, kHighlighted = 3 };

// The scenes' own colours, beside the product's palette of style.h.
constexpr style::Rgb kSkyTop{0x7C, 0xCB, 0xE8}, kSkyLow{0xD8, 0xF1, 0xF6};
constexpr style::Rgb kSeaLight{0x4F, 0xB8, 0xB4}, kSeaDeep{0x1F, 0x6F, 0x78};
constexpr style::Rgb kSand{0xF4, 0xDF, 0xB4}, kSandShade{0xE2, 0xC0, 0x86};
constexpr style::Rgb kDriftwood{0xC9, 0xA7, 0x7C}, kDriftwoodDark{0x8E, 0x6B, 0x48};
constexpr style::Rgb kDuskTop{0xF6, 0xB2, 0x6B}, kDuskLow{0xFB, 0xE3, 0xB0};
constexpr style::Rgb kMesa{0xB8, 0x5C, 0x38}, kMesaShade{0x8F, 0x43, 0x2A};
constexpr style::Rgb kPlank{0xA8, 0x74, 0x48}, kPlankDark{0x6E, 0x47, 0x2A};
constexpr style::Rgb kDust{0xE3, 0xB9, 0x82};
constexpr style::Rgb kSnow{0xFB, 0xFD, 0xFF}, kSnowShade{0xD6, 0xE6, 0xF2};
constexpr style::Rgb kIce{0xA9, 0xDB, 0xF0}, kIceDeep{0x4C, 0x8F, 0xC0};
constexpr style::Rgb kWinterSky{0xA6, 0xC8, 0xE8}, kWinterSkyLow{0xE4, 0xF0, 0xFA};
constexpr style::Rgb kPine{0x2E, 0x6B, 0x4F}, kPineDark{0x1D, 0x4A, 0x37};
constexpr style::Rgb kCarrot{0xF0, 0x7F, 0x2A};
constexpr style::Rgb kStone{0x9A, 0x92, 0x8A}, kStoneDark{0x5F, 0x58, 0x53};
constexpr style::Rgb kStoneLight{0xC2, 0xBA, 0xB0};
constexpr style::Rgb kParchment{0xF3, 0xE2, 0xB8}, kParchmentShade{0xD9, 0xBF, 0x8A};
constexpr style::Rgb kBanner{0xB8, 0x32, 0x32}, kBannerDark{0x7E, 0x1F, 0x24};
constexpr style::Rgb kGold{0xE9, 0xC0, 0x4C}, kGoldDark{0xA8, 0x7F, 0x1E};
constexpr style::Rgb kDragon{0x5F, 0xB3, 0x5A}, kDragonDark{0x35, 0x7A, 0x3C};
constexpr style::Rgb kDragonBelly{0xE8, 0xDD, 0x8E};
constexpr style::Rgb kSteel{0xC9, 0xD1, 0xD9}, kSteelDark{0x7A, 0x86, 0x92};
constexpr style::Rgb kStageTop{0x24, 0x1A, 0x4A}, kStageLow{0x0B, 0x0A, 0x22};
constexpr style::Rgb kStagePurple{0x5B, 0x3F, 0xA8}, kStageMagenta{0xC0, 0x3E, 0x8F};
constexpr style::Rgb kSkin{0xF2, 0xC4, 0x9B}, kSkinShade{0xD9, 0xA0, 0x72};
constexpr style::Rgb kCheek{0xF0, 0x8A, 0x7A};
constexpr style::Rgb kGrey{0x9A, 0x96, 0x8F};

// The whole screen. AddPlacedCel measures its field from these, and the buttons hand them to
// SoftShadow as the size to work in.
constexpr int kWidth = 800, kHeight = 600;

// Letter buttons of the keyboards drawn in two rows of thirteen: their size, spacing and rows.
constexpr int kKeySize = 30, kKeyStep = 32, kKeyLeft = 193;
// The first index is the look, the second the row. Winter's zeros are not read, because KeyPlace
// returns for that look earlier, and Medieval has its own table below.
constexpr int kKeyRowY[3][2] = {{330, 364}, {318, 352}, {0, 0}};
constexpr int kMedievalKeyRowY[2] = {452, 486};

inline double Clamp01(double t) {
  return std::clamp(t, 0.0, 1.0);
}

inline style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  // Without the clamp a factor outside 0 to 1 could push a channel out of the range of its byte.
  t = Clamp01(t);
  auto mix = [t](uint8_t x, uint8_t y) {
    // The bytes are promoted to int before the subtraction, so a falling channel works as well:
    // from 200 to 100 at t 0.25 gives 175.
    return static_cast<uint8_t>(std::lround(x + (y - x) * t));
  };
  return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

// A vertical gradient between two heights of the current space.
inline void Gradient(cairo_t* cr, double y0, double y1, style::Rgb top, style::Rgb bottom,
                     double alpha = 1.0) {
  // Nothing is painted here: the gradient only becomes the source, and the caller must fill a path
  // afterwards. Stop 0 lies at y0 and stop 1 at y1.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  canvas::AddStop(pattern, 0, top, alpha);
  canvas::AddStop(pattern, 1, bottom, alpha);
  cairo_set_source(cr, pattern);
  // The context holds its own reference since cairo_set_source, so dropping this one leaves the
  // gradient usable for the next fill.
  cairo_pattern_destroy(pattern);
}

inline void Fill(cairo_t* cr, style::Rgb color, double alpha = 1.0) {
  canvas::SetColor(cr, color, alpha);
  // This clears the path. A shape that needs an edge as well has to be filled with
  // cairo_fill_preserve first, or laid a second time.
  cairo_fill(cr);
}

inline void FillLine(cairo_t* cr, style::Rgb fill, style::Rgb line, double width) {
  canvas::FillAndLine(cr, fill, line, width);
}

inline void Circle(cairo_t* cr, double x, double y, double r) {
  // A new sub-path keeps cairo_arc from drawing a line from the previous point to the circle, so
  // several circles can gather in one path, as the nails on Western's plaque do.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

inline void Stroke(cairo_t* cr, style::Rgb color, double width, double alpha = 1.0) {
  canvas::SetColor(cr, color, alpha);
  cairo_set_line_width(cr, width);
  // The width, cap and join stay set on the context after the call; only the path is cleared.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Text centred on a point, in a font file at a pixel size.
inline void CentredText(cairo_t* cr, const std::string& text, double x, double y, const char* font,
                        double size, style::Rgb color, double alpha = 1.0, double spacing = 0) {
  // The font has to be selected first, since both the extents and the width below are measured in
  // it.
  canvas::SelectFont(cr, font, size);
  cairo_text_extents_t extents;
  // The height comes from "Hg" and not from the text, so words with and without tails get the same
  // baseline for the same y and size.
  cairo_text_extents(cr, "Hg", &extents);
  const double width = canvas::SpacedTextWidth(cr, text.c_str(), spacing);
  // y_bearing is negative for ink above the baseline: with y 50, a bearing of -12 and a height of
  // 16 the baseline comes to 54.
  const double baseline = y - (extents.y_bearing + extents.height / 2);
  canvas::SpacedTextPath(cr, text.c_str(), spacing, x - width / 2, baseline);
  canvas::SetColor(cr, color, alpha);
  cairo_fill(cr);
}

// The same with an outline under the letters.
inline void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, const char* font,
                         double size, style::Rgb color, style::Rgb outline, double outlineWidth,
                         double spacing = 0) {
  canvas::SelectFont(cr, font, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "Hg", &extents);
  const double width = canvas::SpacedTextWidth(cr, text.c_str(), spacing);
  // The same measure as in CentredText, so outlined and plain text of one font and size line up at
  // the same y.
  const double baseline = y - (extents.y_bearing + extents.height / 2);
  canvas::SpacedTextPath(cr, text.c_str(), spacing, x - width / 2, baseline);
  canvas::SetColor(cr, outline);
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The line runs astride the letters' edges and the fill then covers its inner half, so about
  // half of outlineWidth stays visible. The path has to survive for that fill.
  cairo_stroke_preserve(cr);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
}

// A cel drawn in screen coordinates and kept at its place: the field starts at the picture's
// origin and its transparent borders are cut off into the cel's offsets.
inline void AddPlacedCel(PictureMaker& maker, int originX, int originY,
                         const std::function<void(cairo_t*)>& draw) {
  // The field reaches from the origin to the right and bottom edges of the screen, so whatever
  // draw puts left of the origin or above it is lost. The lambda refers to the arguments by
  // reference and is valid only while this call runs.
  maker.AddCel(
      kWidth - originX, kHeight - originY,
      [&](cairo_t* cr) {
        // The shift lets draw use screen coordinates whatever origin the picture has.
        cairo_translate(cr, -originX, -originY);
        draw(cr);
      },
      CelOptions{true, true});
}

// The character a board cel shows: a to z, then . : , ! - ' " (blank) ? ;
inline char BoardCharacter(int cel) {
  // The cel must lie in 0 to 35. Cel 26 is the full stop, cel 33 the blank and cel 35 the
  // semicolon; LetterSheet's count of 36 depends on the ten marks here.
  static const char kPunctuation[] = ".:,!-'\" ?;";
  if (cel < 26) return static_cast<char>('A' + cel);
  return kPunctuation[cel - 26];
}

// ---- Buttons of the keyboards

// Where letter button i stands on the screen, by look.
inline void KeyPlace(int look, int i, int* x, int* y) {
  // Winter and Showdown have one row of 26 keys, 24 apart, so Winter's run from x 35 to 635. They
  // return before the two-row tables are reached.
  if (look == kWinter) {
    *x = 35 + 24 * i, *y = 532;
    return;
  }
  if (look == kShowdown) {
    *x = 8 + 24 * i, *y = 386;
    return;
  }
  // With i from 0 to 25 the row is 0 or 1. Key 15 is row 1, column 2, so x is 193 + 64 = 257, and
  // on Beach y is 364.
  const int row = i / 13, column = i % 13;
  *x = kKeyLeft + kKeyStep * column;
  *y = look == kMedieval ? kMedievalKeyRowY[row] : kKeyRowY[look][row];
}

struct KeyColours {
  // face and faceLow are the upper and lower ends of the gradient. KeyColoursOf fills the fields
  // by position, so their order matters.
  style::Rgb face, faceLow, edge, letter;
};

inline KeyColours KeyColoursOf(int look) {
  switch (look) {
    case kBeach:
      return {style::kWhite, kSand, kSeaDeep, kSeaDeep};
    case kWestern:
      return {kDust, kPlank, kPlankDark, kPlankDark};
    case kWinter:
      return {kSnow, kIce, kIceDeep, kIceDeep};
    case kMedieval:
      return {kStoneLight, kStone, kStoneDark, kBannerDark};
    // Showdown's colours, and also those of any number outside Look. WordButton takes only the
    // edge colour from this table.
    default:
      return {kStagePurple, kStageTop, kGold, style::kWhite};
  }
}

// One key face at (x, y) of the given size in a state.
inline void KeyFace(cairo_t* cr, int look, double x, double y, double w, double h, int state,
                    char letter) {
  KeyColours c = KeyColoursOf(look);
  // A pressed key's top edge and letter move down by 1.5 while its bottom edge stays, because the
  // height shrinks by the same amount.
  const double down = state == kPressed ? 1.5 : 0;
  // The shadow goes under the face, so it is drawn first. A pressed or disabled key has none and
  // looks flat.
  if (state != kPressed && state != kDisabled)
    canvas::SoftShadow(cr, kWidth, kHeight, style::kButtonShadow, [&](cairo_t* s) {
      canvas::RoundedRect(s, x, y, w, h, look == kWinter || look == kShowdown ? 5 : 7);
    });
  canvas::RoundedRect(cr, x, y + down, w, h - down, look == kWinter || look == kShowdown ? 5 : 7);
  style::Rgb top = c.face, low = c.faceLow;
  if (state == kHighlighted) top = Mix(top, style::kWhite, 0.5);
  // Swapping the ends puts the darker colour on top, which makes the key look pushed in.
  if (state == kPressed) std::swap(top, low);
  if (state == kDisabled) {
    top = Mix(top, kGrey, 0.45);
    low = Mix(low, kGrey, 0.45);
  }
  // The gradient keeps the unpressed height, so a pressed face starts 1.5 into it.
  Gradient(cr, y, y + h, top, low, state == kDisabled ? 0.6 : 1.0);
  cairo_fill_preserve(cr);
  const style::Rgb edge = state == kHighlighted ? style::kSaffron : c.edge;
  canvas::SetColor(cr, edge, state == kDisabled ? 0.45 : 1.0);
  cairo_set_line_width(cr, state == kHighlighted ? 2.2 : 1.4);
  cairo_stroke(cr);
  // The narrower keys are 26 high and get a letter of about 16; the others, 30 high, get 18.
  const double size = look == kWinter || look == kShowdown ? h * 0.62 : h * 0.6;
  CentredText(cr, std::string(1, letter), x + w / 2, y + h / 2 + down, style::kTextBoldFont, size,
              state == kDisabled ? kGrey : c.letter, state == kDisabled ? 0.7 : 1.0);
  if (state == kDisabled) {
    // A guessed letter is struck through, so it never needs its colour to be told apart.
    cairo_move_to(cr, x + 5, y + h - 6);
    cairo_line_to(cr, x + w - 5, y + 6);
    Stroke(cr, c.edge, 1.6, 0.55);
  }
}

// A letter button of the look, four cels, placed by its offsets where the keyboard puts it
// (Beach, Western and Medieval pictures carry the keyboard's layout; Winter's stand at their own
// origin).
inline void LetterButton(PictureMaker& maker, int look, int i) {
  // Both tables are indexed by look, from Beach to Medieval. Winter's zeros are passed over, since
  // its origin is the key's own place.
  static const int kOriginX[] = {76, 80, 0, 80}, kOriginY[] = {47, 70, 0, 60};
  int x = 0, y = 0;
  KeyPlace(look, i, &x, &y);
  // KeyPlace must have run before this, as Winter takes its origin from x and y: key 3 stands at
  // 107, 532 and is drawn at the very corner of its field. Beach's first key at 193, 330 is drawn
  // 117, 283 from the picture's origin.
  const int ox = look == kWinter ? x : kOriginX[look], oy = look == kWinter ? y : kOriginY[look];
  const double w = look == kWinter ? 22 : kKeySize, h = look == kWinter ? 26 : kKeySize;
  for (int state = 0; state < 4; ++state)
    AddPlacedCel(maker, ox, oy, [&](cairo_t* cr) {
      KeyFace(cr, look, x, y, w, h, state, static_cast<char>('A' + i));
    });
}

// Showdown's keyboard: one picture of 104 cels, four per letter, each at its own origin and moved
// right to centre the row on the stage.
constexpr int kShowdownKeyShift = 85;
// The cel number is 4 * i + state, so the highlighted C is 4 * 2 + 3 = 11. Turning the loops
// inside out would break that order.
inline void ShowdownLetters(PictureMaker& maker) {
  for (int i = 0; i < 26; ++i) {
    int x = 0, y = 0;
    KeyPlace(kShowdown, i, &x, &y);
    for (int state = 0; state < 4; ++state)
      AddPlacedCel(maker, x, y, [&](cairo_t* cr) {
        // The shift is in the drawing and not in the origin, so it goes into the cel's offsets:
        // the row is drawn from x 93 to 715.
        KeyFace(cr, kShowdown, x + kShowdownKeyShift, y, 22, 26, state, static_cast<char>('A' + i));
      });
  }
}

// The new-game / next-puzzle button: a sign of the look with its words, four cels at the place
// each look gives it.
inline void WordButton(PictureMaker& maker, int look, const char* words, int originX, int originY,
                       int x, int y) {
  // The size is the same for every look and text; the words are centred but not shrunk, so they
  // must fit into 132 pixels.
  const double w = 132, h = 40;
  for (int state = 0; state < 4; ++state)
    AddPlacedCel(maker, originX, originY, [&](cairo_t* cr) {
      KeyColours c = KeyColoursOf(look);
      const double down = state == kPressed ? 1.5 : 0;
      // Unlike a letter key, a disabled button keeps its shadow; only the pressed one loses it.
      if (state != kPressed)
        canvas::SoftShadow(cr, kWidth, kHeight, style::kButtonShadow,
                           [&](cairo_t* s) { canvas::RoundedRect(s, x, y, w, h, 10); });
      canvas::RoundedRect(cr, x, y + down, w, h - down, 10);
      // Beach and Winter keep the teal pair. The look's colours must be settled before the state
      // lines below lighten, swap or grey them.
      style::Rgb top = look == kShowdown ? kStageMagenta : style::kTealLight;
      style::Rgb low = look == kShowdown ? kStagePurple : style::kTeal;
      if (look == kWestern) top = kMesa, low = kMesaShade;
      if (look == kMedieval) top = kBanner, low = kBannerDark;
      if (state == kHighlighted) top = Mix(top, style::kWhite, 0.3);
      if (state == kPressed) std::swap(top, low);
      if (state == kDisabled) top = Mix(top, kGrey, 0.55), low = Mix(low, kGrey, 0.55);
      Gradient(cr, y, y + h, top, low);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, state == kHighlighted ? style::kSaffron : Mix(c.edge, style::kInk, 0.4));
      cairo_set_line_width(cr, state == kHighlighted ? 2.5 : 1.5);
      cairo_stroke(cr);
      // A thin light line under the top edge, which moves down with the button when it is pressed.
      canvas::RoundedRect(cr, x + 3, y + 3 + down, w - 6, 2, 1);
      Fill(cr, style::kWhite, 0.35);
      CentredText(cr, words, x + w / 2, y + h / 2 + down, style::kTitleFont, 15, style::kWhite,
                  state == kDisabled ? 0.6 : 1.0, 0.6);
    });
}

// ---- Board cells

struct CellLook {
  // The cover's size, the size of a letter cel, and where the tile starts inside that cel. The
  // tile itself is as large as the cover.
  int coverW, coverH, letterW, letterH, letterDx, letterDy;
};

inline CellLook CellLookOf(int look) {
  switch (look) {
    case kBeach:
      // The 22 by 22 tile at 8, 5 leaves 8 pixels free on either side and 5 above and below in the
      // 38 by 32 cel.
      return {22, 22, 38, 32, 8, 5};
    case kWestern:
      return {22, 22, 26, 32, 2, 5};
    case kWinter:
      return {33, 33, 33, 33, 0, 0};
    case kMedieval:
      return {22, 22, 22, 22, 0, 0};
    default:
      return {22, 34, 22, 34, 0, 0};
  }
}

// A covered cell: `variant` changes the look a little so the covers vary.
inline void CoverFace(cairo_t* cr, int look, int variant, double w, double h) {
  switch (look) {
    case kBeach: {
      canvas::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
      // A higher variant lightens only the top of the gradient: variant 3 mixes in 30 percent
      // white.
      Gradient(cr, 0, h, Mix(kSeaLight, style::kWhite, 0.1 * variant), kSeaDeep);
      cairo_fill_preserve(cr);
      Stroke(cr, Mix(kSeaDeep, style::kInk, 0.3), 1);
      // A little shell or starfish on each cover.
      const double cx = w / 2, cy = h / 2;
      if (variant % 2 == 0) {
        // Five arms 72 degrees apart; the start at -90 degrees points the first one straight up,
        // as y grows downwards.
        for (int k = 0; k < 5; ++k) {
          const double a = -M_PI / 2 + k * 2 * M_PI / 5;
          cairo_move_to(cr, cx, cy);
          cairo_line_to(cr, cx + 6 * std::cos(a), cy + 6 * std::sin(a));
        }
        Stroke(cr, kSand, 2.2, 0.9);
      } else {
        canvas::EllipsePath(cr, cx, cy + 1, 5, 4);
        Fill(cr, kSand, 0.85);
        // Five ribs fan out from one point at the bottom to ends 2 pixels apart.
        for (int k = -2; k <= 2; ++k) {
          cairo_move_to(cr, cx, cy + 5);
          cairo_line_to(cr, cx + k * 2, cy - 3);
        }
        Stroke(cr, kSandShade, 0.8);
      }
      break;
    }
    case kWestern: {
      canvas::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
      Gradient(cr, 0, h, Mix(kPlank, kDust, 0.15 * variant), kPlankDark);
      cairo_fill_preserve(cr);
      Stroke(cr, style::kInk, 1, 0.6);
      for (int k = 1; k <= 2; ++k) {
        // On odd variants the grain tilts, its left end one pixel lower and its right end one
        // higher; on even ones it lies level.
        cairo_move_to(cr, 3, h * k / 3 + (variant % 2));
        cairo_line_to(cr, w - 3, h * k / 3 - (variant % 2));
      }
      Stroke(cr, kPlankDark, 0.8, 0.7);
      Circle(cr, 4, 4, 1.2);
      Circle(cr, w - 4, h - 4, 1.2);
      Fill(cr, style::kInk, 0.6);
      break;
    }
    case kWinter: {
      canvas::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 7);
      Gradient(cr, 0, h, Mix(style::kWhite, kIce, 0.25 + 0.1 * variant), kIceDeep);
      cairo_fill_preserve(cr);
      Stroke(cr, Mix(kIceDeep, style::kInk, 0.3), 1.2);
      const double cx = w / 2, cy = h / 2;
      // Three lines through the centre make six arms 60 degrees apart, and each variant turns them
      // a further 0.2 radians.
      for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3 + variant * 0.2;
        cairo_move_to(cr, cx - 8 * std::cos(a), cy - 8 * std::sin(a));
        cairo_line_to(cr, cx + 8 * std::cos(a), cy + 8 * std::sin(a));
      }
      Stroke(cr, style::kWhite, 1.6, 0.9);
      break;
    }
    case kMedieval: {
      canvas::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
      Gradient(cr, 0, h, Mix(kBanner, kGold, 0.08 * variant), kBannerDark);
      cairo_fill_preserve(cr);
      Stroke(cr, kGoldDark, 1.2);
      // A small fleur of gold.
      const double cx = w / 2, cy = h / 2;
      cairo_move_to(cr, cx, cy - 6);
      cairo_curve_to(cr, cx + 4, cy - 2, cx + 2, cy + 3, cx, cy + 6);
      cairo_curve_to(cr, cx - 2, cy + 3, cx - 4, cy - 2, cx, cy - 6);
      Fill(cr, kGold, 0.9);
      break;
    }
    // Showdown has no case of its own, so nothing is drawn for it.
    default:
      break;
  }
}

// A board cel of the look: a tile with its character (punctuation stands free of a tile).
inline void LetterFace(cairo_t* cr, int look, int cel) {
  const CellLook l = CellLookOf(look);
  const char c = BoardCharacter(cel);
  // The blank, cel 33, stays an empty cel, but it is still added and so keeps the numbers after it
  // in place.
  if (c == ' ') return;
  // The tile starts at the look's offset and takes the cover's size, leaving any wider margin of
  // the letter cel undrawn.
  const double x = l.letterDx, y = l.letterDy, w = l.coverW, h = l.coverH;
  const bool letter = cel < 26;
  style::Rgb face = style::kWhite, low = kSand, ink = style::kInk, edge = kSeaDeep;
  const char* font = style::kTextBoldFont;
  switch (look) {
    case kBeach:
      face = style::kWhite, low = kSand, ink = kSeaDeep, edge = kDriftwoodDark;
      break;
    case kWestern:
      face = Mix(kDust, style::kWhite, 0.5), low = kDust, ink = kPlankDark, edge = kPlankDark;
      font = style::kTitleFont;
      break;
    case kWinter:
      face = kSnow, low = kSnowShade, ink = kIceDeep, edge = kIceDeep;
      break;
    case kMedieval:
      face = kParchment, low = kParchmentShade, ink = kBannerDark, edge = kGoldDark;
      font = style::kTitleFont;
      break;
    default:
      face = style::kWhite, low = Mix(style::kWhite, kStagePurple, 0.2), ink = kStageTop,
      edge = kGold;
      break;
  }
  // Punctuation stands on a tile of its own like a letter, in the bold text face, whose marks
  // keep their dots and tails at the board's size ("!" is no bare stroke).
  canvas::RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, look == kWinter ? 7 : 4);
  Gradient(cr, y, y + h, face, low);
  cairo_fill_preserve(cr);
  Stroke(cr, edge, 1.2);
  // This has to follow the switch, which chooses the title font for Western and Medieval.
  if (!letter) font = style::kTextBoldFont;
  const double size = look == kWinter ? 21 : (look == kShowdown ? 20 : 15);
  // Marks are drawn two pixels larger than letters, so Winter's letters are 21 and its marks 23.
  CentredText(cr, std::string(1, c), x + w / 2, y + h / 2 + 0.5, font, size + (letter ? 0 : 2),
              ink);
}

// The board's letters of a look: 36 cels in the order of the board's character codes.
inline void LetterSheet(PictureMaker& maker, int look) {
  const CellLook l = CellLookOf(look);
  for (int cel = 0; cel < 36; ++cel)
    maker.AddCel(l.letterW, l.letterH, [&](cairo_t* cr) { LetterFace(cr, look, cel); });
}

// The covers of a look: four variants, then one more that the random choice never takes.
inline void CoverSheet(PictureMaker& maker, int look) {
  const CellLook l = CellLookOf(look);
  // The fifth cover repeats the first, since 4 % 4 is 0; CoverFace is only ever given 0 to 3 from
  // here.
  for (int variant = 0; variant < 5; ++variant)
    maker.AddCel(l.coverW, l.coverH,
                 [&](cairo_t* cr) { CoverFace(cr, look, variant % 4, l.coverW, l.coverH); });
}

// ---- Plaques and markers

inline void Plaque(PictureMaker& maker, int look, int w, int h) {
  maker.AddCel(w, h, [&](cairo_t* cr) {
    switch (look) {
      case kBeach:
        canvas::RoundedRect(cr, 2, 2, w - 4, h - 4, 8);
        Gradient(cr, 0, h, Mix(kDriftwood, style::kWhite, 0.35), kDriftwood);
        cairo_fill_preserve(cr);
        Stroke(cr, kDriftwoodDark, 2);
        for (double yy : {h * 0.33, h * 0.7}) {
          cairo_move_to(cr, 8, yy);
          cairo_curve_to(cr, w * 0.3, yy - 2, w * 0.6, yy + 2, w - 8, yy);
        }
        Stroke(cr, kDriftwoodDark, 0.7, 0.35);
        break;
      case kWestern:
        cairo_rectangle(cr, 2, 3, w - 4, h - 6);
        Gradient(cr, 0, h, kPlank, kPlankDark);
        cairo_fill_preserve(cr);
        Stroke(cr, style::kInk, 1.5, 0.8);
        // Dividing by 2.0 keeps the half pixel of an odd height, which integer division would
        // drop.
        cairo_move_to(cr, 4, h / 2.0);
        cairo_line_to(cr, w - 4, h / 2.0);
        Stroke(cr, kPlankDark, 1, 0.8);
        // The four nails gather in one path and are painted by the single Fill below.
        for (double xx : {8.0, w - 8.0})
          for (double yy : {9.0, h - 9.0}) Circle(cr, xx, yy, 2);
        Fill(cr, kSteelDark);
        // The names and scores stand on a pale card nailed to the plank.
        canvas::RoundedRect(cr, 12, 4, w - 24, h - 8, 3);
        Fill(cr, kDust, 0.55);
        break;
      case kWinter: {
        // The panel starts below the face's chin; snow lies on its top edge.
        const double top = 20;
        // The panel is h - 22 high, so h has to be well above 22.
        canvas::RoundedRect(cr, 2, top, w - 4, h - top - 2, 12);
        Gradient(cr, top, h, style::kWhite, kIce);
        cairo_fill_preserve(cr);
        Stroke(cr, kIceDeep, 2);
        cairo_move_to(cr, 4, top + 4);
        // Each curve rises towards top - 6 and ends at top + 3, which makes a row of mounds. From
        // k = 1 on, each ends an eighth of w - 8 further right, the last at w - 4.
        for (int k = 0; k <= 8; ++k)
          cairo_curve_to(cr, 4 + (w - 8) * (k - 0.5) / 8, top - 6, 4 + (w - 8) * (k - 0.2) / 8,
                         top - 4, 4 + (w - 8) * k / 8.0, top + 3);
        cairo_line_to(cr, w - 4, top + 8);
        cairo_line_to(cr, 4, top + 8);
        cairo_close_path(cr);
        Fill(cr, kSnow);
        break;
      }
      case kMedieval:
        // The parchment's sides stop at h - 8 and its lower edge runs to a point at h - 1 in the
        // middle.
        cairo_move_to(cr, 4, 6);
        cairo_line_to(cr, w - 4, 6);
        cairo_line_to(cr, w - 4, h - 8);
        cairo_line_to(cr, w / 2.0, h - 1);
        cairo_line_to(cr, 4, h - 8);
        cairo_close_path(cr);
        Gradient(cr, 0, h, kParchment, kParchmentShade);
        cairo_fill_preserve(cr);
        Stroke(cr, kGoldDark, 2);
        // Drawn last, the bar from y 2 to 11 covers the parchment's top edge at y 6.
        canvas::RoundedRect(cr, 2, 2, w - 4, 9, 4);
        FillLine(cr, kBanner, kBannerDark, 1.2);
        break;
      default: {
        // A podium: the name slot, the round score and the game total.
        canvas::RoundedRect(cr, 3, 3, w - 6, h - 6, 10);
        Gradient(cr, 0, h, kStagePurple, kStageTop);
        cairo_fill_preserve(cr);
        Stroke(cr, kGold, 2.5);
        // The first slot is 104 by 24, the other two 68 by 26. At a width of 130 they start at x
        // 13 and 31. The heights are fixed and do not follow h, so the last slot needs 105 pixels.
        for (const double top : {11.0, 41.0, 79.0}) {
          const double sw = top < 20 ? 104 : 68, sx = (w - sw) / 2;
          canvas::RoundedRect(cr, sx, top, sw, top < 20 ? 24 : 26, 5);
          FillLine(cr, style::kInk, kGoldDark, 1.2);
        }
        CentredText(cr, "ROUND", w / 2.0, 37, style::kTextBoldFont, 7, kGold, 1, 1);
        CentredText(cr, "TOTAL", w / 2.0, 75, style::kTextBoldFont, 7, kGold, 1, 1);
        break;
      }
    }
  });
}

// A small shape that blinks at the seat on turn.
inline void TurnMarker(PictureMaker& maker, int look) {
  switch (look) {
    case kBeach:
      maker.AddCel(24, 24, [](cairo_t* cr) {
        Circle(cr, 12, 12, 7);
        FillLine(cr, style::kSaffron, style::kCoral, 1.5);
        for (int k = 0; k < 8; ++k) {
          const double a = k * M_PI / 4;
          cairo_move_to(cr, 12 + 9 * std::cos(a), 12 + 9 * std::sin(a));
          cairo_line_to(cr, 12 + 11.5 * std::cos(a), 12 + 11.5 * std::sin(a));
        }
        Stroke(cr, style::kSaffron, 2);
      });
      break;
    case kWestern:
    case kShowdown:
      // Showdown shares Western's case but draws a frame as large as its podium; the break in this
      // block leaves the switch before the star is added.
      if (look == kShowdown) {
        maker.AddCel(132, 116, [](cairo_t* cr) {
          // The inset of 2 is half the line width, so the outer frame fills the 132 by 116 cel to
          // its edges without being cut.
          canvas::RoundedRect(cr, 2, 2, 128, 112, 12);
          Stroke(cr, style::kSaffron, 4);
          canvas::RoundedRect(cr, 6, 6, 120, 104, 9);
          Stroke(cr, style::kWhite, 1.2, 0.7);
        });
        break;
      }
      maker.AddCel(26, 26, [](cairo_t* cr) {
        // Ten corners, 36 degrees apart, alternate between radius 11.5 and 5 and so make a
        // five-pointed star with its first point upwards.
        for (int k = 0; k < 10; ++k) {
          const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 5 : 11.5;
          if (k == 0) cairo_move_to(cr, 13 + r * std::cos(a), 13 + r * std::sin(a));
          cairo_line_to(cr, 13 + r * std::cos(a), 13 + r * std::sin(a));
        }
        cairo_close_path(cr);
        FillLine(cr, kGold, kGoldDark, 1.4);
      });
      break;
    case kWinter:
      maker.AddCel(26, 26, [](cairo_t* cr) {
        for (int k = 0; k < 3; ++k) {
          const double a = k * M_PI / 3;
          cairo_move_to(cr, 13 - 11 * std::cos(a), 13 - 11 * std::sin(a));
          cairo_line_to(cr, 13 + 11 * std::cos(a), 13 + 11 * std::sin(a));
        }
        Stroke(cr, kIceDeep, 3);
        // The disc goes on after the arms and covers their crossing.
        Circle(cr, 13, 13, 3);
        Fill(cr, style::kWhite);
      });
      break;
    // Medieval comes here, as does any other number.
    default:
      // A torch on each side of the plaque.
      maker.AddCel(16, 40, [](cairo_t* cr) {
        cairo_rectangle(cr, 6, 16, 4, 22);
        Fill(cr, kPlankDark);
        cairo_move_to(cr, 8, 2);
        // One curve runs from the tip at y 2 down the right side to y 18, the next back up the
        // left. The flame is drawn after the handle and hides its top end at y 16.
        cairo_curve_to(cr, 15, 10, 13, 17, 8, 18);
        cairo_curve_to(cr, 3, 17, 1, 10, 8, 2);
        Gradient(cr, 2, 18, style::kSaffron, style::kCoral);
        cairo_fill(cr);
      });
      break;
  }
}

}  // namespace hangart
