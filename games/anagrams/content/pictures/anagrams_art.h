// The drawing steps of Anagrams' pictures: a warm jungle island in flat cartoon shapes (bamboo and
// carved wood, ivory letter tiles, three natives, a monkey, two talking skulls), in the colours of
// style.h, shared by the game's picture recipes. Scene pictures are drawn in room coordinates and
// trimmed to what they paint; the game shows them at the scene's corner (23, 23).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "tools/pictures/canvas.h"

namespace anagramsart {

constexpr int kCornerX = 23;
constexpr int kCornerY = 23;
constexpr int kSceneWidth = 800 - 2 * kCornerX;
constexpr int kSceneHeight = 600 - 2 * kCornerY;
// The window the scene is seen through, and the ground the figures stand on.
constexpr double kWindowLeft = 330, kWindowTop = 30, kWindowRight = 672, kWindowBottom = 470;
constexpr double kGround = 456;
constexpr double kNativeX[4] = {0, 392, 474, 556};
constexpr double kMonkeyX = 622;
constexpr double kSkullX[2] = {372, 630};
constexpr double kSkullY = 508;
// The tile of a letter and the tray's place.
constexpr int kTileWidth = 17;
constexpr int kTileHeight = 20;
constexpr int kTrayX = 63, kTrayY = 41, kTrayWidth = 192, kTrayHeight = 72;

inline style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    return uint8_t(std::lround(x + (double(y) - double(x)) * t));
  };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

// The island's colours, all drawn from the product's palette.
inline const style::Rgb kLeaf = style::kJade;
inline const style::Rgb kLeafDark = style::kFeltEdge;
inline const style::Rgb kLeafLight = Mix(style::kJade, style::kSaffron, 0.35);
inline const style::Rgb kBamboo = Mix(style::kSaffron, style::kSandstone, 0.45);
inline const style::Rgb kBambooDark = Mix(style::kWoodLight, style::kSaffron, 0.35);
inline const style::Rgb kSand = style::kSandstone;
inline const style::Rgb kSandShade = style::kSandstoneShade;
inline const style::Rgb kSkin = Mix(style::kWoodLight, style::kSaffron, 0.3);
inline const style::Rgb kSkinDark = Mix(style::kWoodDark, style::kWoodLight, 0.4);
inline const style::Rgb kBanana = Mix(style::kSaffron, style::kWhite, 0.35);
inline const style::Rgb kBananaDark = style::kSaffron;
inline const style::Rgb kFur = style::kWoodDark;
inline const style::Rgb kFurLight = Mix(style::kWoodLight, style::kSandstone, 0.45);
inline const style::Rgb kBone = style::kIvory;
inline const style::Rgb kBoneShade = style::kIvoryShade;
inline const style::Rgb kSea = Mix(style::kTeal, style::kTealLight, 0.5);
inline const style::Rgb kSky = Mix(style::kTealLight, style::kWhite, 0.55);
inline const style::Rgb kGlow = Mix(style::kSaffron, style::kWhite, 0.5);

inline void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

inline void Fill(cairo_t* cr, style::Rgb color, double alpha = 1.0) {
  canvas::SetColor(cr, color, alpha);
  cairo_fill(cr);
}

inline void FillOutlined(cairo_t* cr, style::Rgb fill, double width = 1.5) {
  canvas::FillAndLine(cr, fill, style::kInk, width);
}

// A cel of the scene: drawn in room coordinates, trimmed to what it paints, its place kept.
inline void AddSceneCel(PictureMaker& maker, const std::function<void(cairo_t*)>& draw) {
  maker.AddCel(kSceneWidth, kSceneHeight,
               [&draw](cairo_t* cr) {
                 cairo_translate(cr, -kCornerX, -kCornerY);
                 draw(cr);
               },
               {true, true});
}

// A cel that shows nothing: one all but clear pixel, so that the cel keeps a size.
inline void NearlyEmpty(cairo_t* cr, double x, double y) {
  cairo_rectangle(cr, x, y, 1, 1);
  Fill(cr, style::kWhite, 0.01);
}

// A bamboo pole from (x0, y0) to (x1, y1) with its nodes.
inline void Bamboo(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
  canvas::RoundedRect(cr, 0, -width / 2, length, width, width / 2);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
  canvas::AddStop(shade, 0, Mix(kBamboo, style::kWhite, 0.35));
  canvas::AddStop(shade, 0.5, kBamboo);
  canvas::AddStop(shade, 1, kBambooDark);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  canvas::SetColor(cr, style::kWoodDark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double at = width * 2.2; at < length - width; at += width * 3.1) {
    cairo_rectangle(cr, at, -width / 2, 2, width);
    Fill(cr, kBambooDark);
  }
  cairo_restore(cr);
}

// A fan of palm or jungle leaves growing from (x, y), pointing at the angle.
inline void Leaf(cairo_t* cr, double x, double y, double angle, double length, double width,
                 style::Rgb color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -width, length * 0.7, -width * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.7, width * 0.8, length * 0.3, width, 0, 0);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, color, kLeafDark, 1.2);
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, length - 3, 0);
  canvas::SetColor(cr, kLeafDark, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

inline void PalmTree(cairo_t* cr, double x, double baseY, double height, double lean) {
  const double topX = x + lean, topY = baseY - height;
  cairo_move_to(cr, x - 7, baseY);
  cairo_curve_to(cr, x - 5, baseY - height * 0.5, topX - 6, topY + height * 0.3, topX - 3, topY);
  cairo_line_to(cr, topX + 3, topY);
  cairo_curve_to(cr, topX + 4, topY + height * 0.3, x + 5, baseY - height * 0.5, x + 7, baseY);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, style::kWoodLight, style::kWoodDark, 1.5);
  for (int i = 0; i < 7; ++i) {
    const double angle = -M_PI + i * M_PI / 6 + 0.1 * std::sin(i * 1.7);
    Leaf(cr, topX, topY, angle + (angle < -M_PI / 2 ? -0.2 : 0.2), 48, 10,
         i % 2 ? kLeaf : kLeafLight);
  }
  for (int i = 0; i < 3; ++i) {
    Circle(cr, topX - 5 + 5 * i, topY + 5, 4);
    FillOutlined(cr, style::kWoodDark, 1);
  }
}

// Text centred on (x, y) in the product's title font.
inline void CentredText(cairo_t* cr, const char* text, double x, double y, double size,
                        style::Rgb color, const char* font = style::kTitleFont) {
  canvas::SelectFont(cr, font, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  cairo_move_to(cr, x - extents.width / 2 - extents.x_bearing,
                y - extents.height / 2 - extents.y_bearing);
  canvas::SetColor(cr, color);
  cairo_show_text(cr, text);
}

// A carved wooden plate with a lighter rim.
inline void WoodPlate(cairo_t* cr, double x, double y, double width, double height, double radius) {
  canvas::RoundedRect(cr, x, y, width, height, radius);
  cairo_pattern_t* grain = cairo_pattern_create_linear(x, y, x, y + height);
  canvas::AddStop(grain, 0, style::kWoodLight);
  canvas::AddStop(grain, 1, style::kWoodDark);
  cairo_set_source(cr, grain);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grain);
  canvas::SetColor(cr, Mix(style::kWoodDark, style::kInk, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, x + 2.5, y + 2.5, width - 5, height - 5, radius - 2);
  canvas::SetColor(cr, Mix(style::kWoodLight, style::kSaffron, 0.4), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A sunken panel in a plate: where digits or letters sit.
inline void Recess(cairo_t* cr, double x, double y, double width, double height) {
  canvas::RoundedRect(cr, x, y, width, height, 4);
  Fill(cr, Mix(style::kWoodDark, style::kInk, 0.6));
  canvas::RoundedRect(cr, x + 0.5, y + height - 1.5, width - 1, 1, 0.5);
  Fill(cr, style::kWoodLight, 0.8);
}

// A banana lying along the angle, centred on (x, y); peel 0 whole, 1 peeled open; eaten 0 to 1
// takes the fruit away from its tip.
inline void Banana(cairo_t* cr, double x, double y, double angle, double scale, double peel,
                   double eaten) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  const double fruit = 1.0 - std::clamp(eaten, 0.0, 1.0);
  if (peel > 0) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, -10, 0);
      cairo_curve_to(cr, -4, side * 4, 0, side * (5 + 8 * peel), 4, side * (4 + 12 * peel));
      cairo_curve_to(cr, 1, side * (2 + 6 * peel), -4, side * 2, -10, 0);
      FillOutlined(cr, kBananaDark, 1);
    }
  }
  if (fruit > 0) {
    const double tip = -10 + 26 * fruit;
    cairo_move_to(cr, -12, 1);
    cairo_curve_to(cr, -6, 6, tip - 6, 7, tip, -1);
    cairo_curve_to(cr, tip - 6, 2, -6, 1, -12, -3);
    cairo_close_path(cr);
    FillOutlined(cr, peel > 0 ? Mix(kBanana, style::kWhite, 0.5) : kBanana, 1.2);
  }
  cairo_move_to(cr, -15, -2);
  cairo_line_to(cr, -11, 0);
  canvas::SetColor(cr, style::kWoodDark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// How a native stands: lift (pixels up), lean (radians), the arms' angles from hanging down
// (radians, positive raises them outwards), the mouth (0 smile, 1 open, 2 frown, 3 chewing) and
// whether the eyes are shut.
struct NativePose {
  double lift = 0;
  double lean = 0;
  double armLeft = 0.3;
  double armRight = 0.3;
  int mouth = 0;
  bool eyesShut = false;
  double squash = 0;  // 0 to 1: knees bent
};

// Native 1 wears a leaf skirt and a feather, 2 a shell necklace and a topknot, 3 a bone in the
// hair and a striped wrap; all stand on the ground at their own place.
inline void Native(cairo_t* cr, int kind, const NativePose& pose) {
  const double x = kNativeX[std::clamp(kind, 1, 3)];
  const double feet = kGround - pose.lift;
  const double legs = 26 * (1 - 0.35 * pose.squash);
  const double hips = feet - legs;
  const double shoulders = hips - 34;
  const style::Rgb wrap[4] = {kLeaf, kLeaf, style::kCoral, style::kLapis};
  cairo_save(cr);
  cairo_translate(cr, x, hips);
  cairo_rotate(cr, pose.lean);
  cairo_translate(cr, -x, -hips);
  // Legs.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, x + side * 6, hips);
    cairo_line_to(cr, x + side * (8 + 5 * pose.squash), hips + legs * 0.55);
    cairo_line_to(cr, x + side * 7, feet);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    canvas::SetColor(cr, kSkin);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
  }
  // Arms.
  const double arms[2] = {pose.armLeft, pose.armRight};
  for (int side = 0; side < 2; ++side) {
    const double sign = side == 0 ? -1 : 1;
    const double angle = M_PI / 2 - sign * arms[side];
    const double sx = x + sign * 13, sy = shoulders + 6;
    const double ex = sx + 16 * std::cos(angle), ey = sy + 16 * std::sin(angle);
    const double hx = ex + 14 * std::cos(angle - sign * 0.4),
                 hy = ey + 14 * std::sin(angle - sign * 0.4);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 8.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    canvas::SetColor(cr, kSkin);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // Body and wrap.
  canvas::RoundedRect(cr, x - 14, shoulders, 28, hips - shoulders + 4, 10);
  FillOutlined(cr, kSkin);
  cairo_move_to(cr, x - 16, hips - 8);
  cairo_line_to(cr, x + 16, hips - 8);
  cairo_line_to(cr, x + 18, hips + 10);
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, x + 15 - 6.6 * i, hips + (i % 2 ? 6 : 12));
  cairo_line_to(cr, x - 18, hips + 10);
  cairo_close_path(cr);
  FillOutlined(cr, wrap[kind]);
  if (kind == 3) {
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, x - 15, hips - 5 + 5 * i, 30, 1.6);
      Fill(cr, style::kSaffron);
    }
  }
  if (kind == 2) {
    for (int i = 0; i < 5; ++i) {
      Circle(cr, x - 9 + 4.5 * i, shoulders + 4 + (i == 2 ? 2 : 0.8 * std::abs(i - 2)), 2.2);
      FillOutlined(cr, style::kIvory, 0.8);
    }
  }
  // Head.
  const double hx = x, hy = shoulders - 15;
  Circle(cr, hx, hy, 15);
  FillOutlined(cr, kSkin);
  Circle(cr, hx - 15, hy + 1, 3.5);
  FillOutlined(cr, kSkinDark, 1);
  Circle(cr, hx + 15, hy + 1, 3.5);
  FillOutlined(cr, kSkinDark, 1);
  // Hair and ornaments.
  cairo_arc(cr, hx, hy - 2, 15, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  Fill(cr, style::kInk);
  if (kind == 1) {
    Leaf(cr, hx + 4, hy - 14, -M_PI / 2 + 0.3, 22, 5, style::kCoral);
  } else if (kind == 2) {
    Circle(cr, hx, hy - 17, 6);
    Fill(cr, style::kInk);
  } else {
    cairo_move_to(cr, hx - 12, hy - 16);
    cairo_line_to(cr, hx + 12, hy - 10);
    canvas::SetColor(cr, style::kIvory);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Circle(cr, hx - 12, hy - 16, 2.5);
    Circle(cr, hx + 12, hy - 10, 2.5);
    Fill(cr, style::kIvory);
  }
  // Face.
  for (int side = -1; side <= 1; side += 2) {
    if (pose.eyesShut) {
      cairo_move_to(cr, hx + side * 6 - 3, hy - 1);
      cairo_line_to(cr, hx + side * 6 + 3, hy - 1);
      canvas::SetColor(cr, style::kInk);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    } else {
      Circle(cr, hx + side * 6, hy - 1, 3.2);
      Fill(cr, style::kWhite);
      Circle(cr, hx + side * 6 + 0.5, hy - 0.5, 1.6);
      Fill(cr, style::kInk);
    }
  }
  canvas::SetColor(cr, style::kInk);
  cairo_set_line_width(cr, 1.6);
  switch (pose.mouth) {
    case 1:
      cairo_new_sub_path(cr);
      canvas::EllipsePath(cr, hx, hy + 7, 4, 3.5);
      Fill(cr, Mix(style::kCoral, style::kInk, 0.4));
      break;
    case 2:
      cairo_arc_negative(cr, hx, hy + 11, 5, -0.3, -M_PI + 0.3);
      cairo_stroke(cr);
      break;
    case 3:
      canvas::EllipsePath(cr, hx, hy + 7, 5, 2.5);
      Fill(cr, Mix(style::kCoral, style::kInk, 0.3));
      break;
    default:
      cairo_arc(cr, hx, hy + 4, 6, 0.35, M_PI - 0.35);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
}

// A native's sequence: the pose of each of its cels from the cel, its share t of the sequence
// (0 to 1) and its phase (0 to 2 pi).
inline void MakeNativeSequence(PictureMaker& maker, int kind, int cels,
                               const std::function<NativePose(int, double, double)>& poseAt) {
  for (int cel = 0; cel < cels; ++cel) {
    const double t = cels > 1 ? double(cel) / (cels - 1) : 0;
    const NativePose pose = poseAt(cel, t, 2 * M_PI * cel / cels);
    AddSceneCel(maker, [&](cairo_t* cr) { Native(cr, kind, pose); });
  }
}

// Eating a banana: the hand at the mouth, chewing, eyes shut for a moment.
inline NativePose EatingPose(int cel) {
  NativePose pose;
  pose.armRight = -2.4;
  pose.armLeft = 0.2;
  pose.mouth = cel % 2 ? 3 : 1;
  pose.eyesShut = cel >= 4 && cel <= 5;
  return pose;
}

// The last banana eaten: a happy stretch that ends in a contented smile.
inline NativePose FullPose(double t) {
  NativePose pose;
  pose.armLeft = pose.armRight = t < 0.7 ? 2.6 * std::sin(M_PI * t / 0.7) : -0.8;
  pose.mouth = t < 0.7 ? 1 : 0;
  pose.eyesShut = t >= 0.7;
  return pose;
}

// Where native k holds a banana to its mouth.
inline void NativeMouth(int kind, double* x, double* y) {
  *x = kNativeX[std::clamp(kind, 1, 3)] + 6;
  *y = kGround - 26 - 34 - 15 + 9;
}

// How the monkey stands: offsets, the arms' angles, the tail's swing, the mouth (0 grin, 1 open,
// 2 laughing) and the bunch of bananas it holds (0 none, 1 to 3 sizes).
struct MonkeyPose {
  double dx = 0;
  double lift = 0;
  double armLeft = 0.4;
  double armRight = 0.4;
  double tail = 0;
  int mouth = 0;
  int bunch = 0;
  bool sitting = false;
};

inline void Monkey(cairo_t* cr, const MonkeyPose& pose) {
  const double x = kMonkeyX + pose.dx;
  const double base = kGround - 4 - pose.lift;
  const double body = base - (pose.sitting ? 16 : 24);
  // Tail.
  cairo_move_to(cr, x + 10, body + 12);
  cairo_curve_to(cr, x + 30, body + 10 + 10 * pose.tail, x + 34, body - 18 + 6 * pose.tail,
                 x + 22 + 6 * pose.tail, body - 22);
  canvas::SetColor(cr, style::kInk);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  canvas::SetColor(cr, kFur);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // Legs.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, x + side * 6, body + 10);
    cairo_line_to(cr, x + side * (pose.sitting ? 14 : 9), base);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    canvas::SetColor(cr, kFur);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
  }
  // Body.
  canvas::EllipsePath(cr, x, body, 13, 16);
  FillOutlined(cr, kFur);
  canvas::EllipsePath(cr, x, body + 3, 8, 10);
  Fill(cr, kFurLight);
  // Arms.
  const double arms[2] = {pose.armLeft, pose.armRight};
  for (int side = 0; side < 2; ++side) {
    const double sign = side == 0 ? -1 : 1;
    const double angle = M_PI / 2 - sign * arms[side];
    const double sx = x + sign * 10, sy = body - 8;
    const double hx = sx + 22 * std::cos(angle), hy = sy + 22 * std::sin(angle);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    canvas::SetColor(cr, kFur);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    if (side == 1 && pose.bunch > 0) {
      for (int b = 0; b < pose.bunch + 1; ++b)
        Banana(cr, hx + 2, hy + 6 + 3 * b, 1.2 - 0.3 * b, 0.8, 0, 0);
    }
  }
  // Head.
  const double hx = x, hy = body - 26;
  for (int side = -1; side <= 1; side += 2) {
    Circle(cr, hx + side * 13, hy, 5.5);
    FillOutlined(cr, kFurLight, 1.2);
  }
  Circle(cr, hx, hy, 12);
  FillOutlined(cr, kFur);
  canvas::EllipsePath(cr, hx, hy + 3, 9, 7.5);
  Fill(cr, kFurLight);
  for (int side = -1; side <= 1; side += 2) {
    Circle(cr, hx + side * 4, hy - 2, 2.6);
    Fill(cr, style::kWhite);
    Circle(cr, hx + side * 4, hy - 1.6, 1.3);
    Fill(cr, style::kInk);
  }
  canvas::SetColor(cr, style::kInk);
  cairo_set_line_width(cr, 1.4);
  if (pose.mouth == 0) {
    cairo_arc(cr, hx, hy + 3, 4, 0.3, M_PI - 0.3);
    cairo_stroke(cr);
  } else {
    canvas::EllipsePath(cr, hx, hy + 6, pose.mouth == 2 ? 5 : 3, pose.mouth == 2 ? 3.5 : 2.5);
    Fill(cr, Mix(style::kCoral, style::kInk, 0.4));
  }
}

// A skull on a short stake in the foreground; open jaws for a spoken line.
inline void Skull(cairo_t* cr, int skull, double tilt, bool open) {
  const double x = kSkullX[skull & 1], y = kSkullY;
  Bamboo(cr, x, y + 10, x, y + 58, 8);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  const double jaw = open ? 6 : 0;
  // The jaw.
  canvas::RoundedRect(cr, -11, 8 + jaw, 22, 10, 4);
  FillOutlined(cr, kBoneShade);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, -8 + 4.6 * i, 8 + jaw, 3.2, 3.5);
    FillOutlined(cr, kBone, 0.8);
  }
  // The cranium.
  cairo_move_to(cr, -16, 2);
  cairo_curve_to(cr, -18, -24, 18, -24, 16, 2);
  cairo_curve_to(cr, 15, 9, 10, 11, 0, 11);
  cairo_curve_to(cr, -10, 11, -15, 9, -16, 2);
  cairo_close_path(cr);
  FillOutlined(cr, kBone);
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, -9 + 3.8 * i, 7, 3, 4);
    FillOutlined(cr, kBone, 0.8);
  }
  for (int side = -1; side <= 1; side += 2) {
    canvas::EllipsePath(cr, side * 7, -4, 5, 5.5);
    Fill(cr, style::kInk);
    Circle(cr, side * 7 + 1, -5, 1.3);
    Fill(cr, style::kSaffron);
  }
  cairo_move_to(cr, 0, 1);
  cairo_line_to(cr, -2.5, 5);
  cairo_line_to(cr, 2.5, 5);
  cairo_close_path(cr);
  Fill(cr, style::kInk);
  cairo_restore(cr);
}

// An ivory letter tile; `glow` 0 to 1 brightens it towards saffron (a found word's flash), and a
// revealed tile is shaded coral.
inline void Tile(cairo_t* cr, double glow, bool revealed) {
  canvas::RoundedRect(cr, 0.5, 0.5, kTileWidth - 1, kTileHeight - 1, 3);
  style::Rgb face =
      revealed ? Mix(style::kIvory, style::kCoral, 0.35) : Mix(style::kIvory, kGlow, glow);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kTileHeight);
  canvas::AddStop(shade, 0, Mix(face, style::kWhite, 0.3));
  canvas::AddStop(shade, 1, Mix(face, style::kTileSideDark, 0.35));
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  canvas::SetColor(cr, style::kWoodDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

inline void Letter(cairo_t* cr, int letter, double width, double height, style::Rgb color,
                   double size) {
  const char text[2] = {char('A' + letter), 0};
  CentredText(cr, text, width / 2, height / 2 + 0.5, size, color, style::kTextBoldFont);
}

// A board button: a bamboo-framed plate with its label; states normal, pressed, disabled,
// highlighted.
inline void BoardButton(cairo_t* cr, int state, const char* label, style::Rgb color, int width,
                        int height) {
  const double press = state == 1 ? 1 : 0;
  style::Rgb face = state == 2   ? Mix(color, style::kPaperShade, 0.7)
                    : state == 3 ? Mix(color, style::kWhite, 0.25)
                                 : color;
  canvas::RoundedRect(cr, 1, 2, width - 2, height - 3, style::kButtonRadius);
  Fill(cr, style::kInk, 0.35);
  canvas::RoundedRect(cr, 1, 1 + press, width - 2, height - 4, style::kButtonRadius);
  canvas::FillAndLine(cr, face, style::kWoodDark, 1.5);
  CentredText(cr, label, width / 2.0, (height - 3) / 2.0 + press + 1, 12,
              state == 2 ? Mix(style::kWhite, style::kInk, 0.35) : style::kWhite);
}

}  // namespace anagramsart
