#include "tools/zanbolt/zanbolt_blockart.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/zanbolt/model/zanboltblock.h"
#include "tools/pictures/canvas.h"

namespace blockart {

namespace {

using style::Rgb;

constexpr double kPi = 3.14159265358979323846;

// What one cel shows of its block.
struct Look {
  double flash = 0;    // 0..1, the white of a hit
  int cracks = 0;      // cracks across the face
  double breakT = -1;  // 0..1 while the block flies apart in fragments, -1 whole
  double split = 0;    // 0..1 how far the halves of a splitting block have parted
  double glow = -1;    // 0..1 position of a passing shine, -1 none
  double turn = 0;     // turns of a wheel's spokes
  int variant = 0;     // which outline of the type
  double scale = 1;    // the outline shrunk towards its centre
  int wear = 0;        // dents of a block worn by hits
};

Rgb Mix(Rgb a, Rgb b, double t) {
  const auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {m(a.red, b.red), m(a.green, b.green), m(a.blue, b.blue)};
}
Rgb Lighter(Rgb c, double t) {
  return Mix(c, style::kWhite, t);
}
Rgb Darker(Rgb c, double t) {
  return Mix(c, style::kBlack, t);
}

// The colour of a type: each sector's family in its own part of the palette, the members of a
// family told apart by shade.
Rgb BaseColour(int32_t type) {
  const int32_t family = type / 100, n = type % 100;
  const double step = (n % 5) * 0.07;
  switch (family) {
    case 11:  // rock
      return Mix(style::kWoodLight, style::kFrame, step * 2);
    case 12: {  // gems
      const Rgb gems[] = {style::kCoral, style::kJade, style::kLapis, style::kSaffron,
                          style::kTealLight};
      return gems[n % 5];
    }
    case 13:  // hard stone
      return Mix(style::kInk, style::kFrame, 0.35 + step);
    case 14:  // armour
      return Mix(style::kEtched, style::kInk, 0.35 + step);
    case 15:  // the rocks that hide creatures
      return Mix(style::kJade, style::kWoodDark, 0.4);
    case 21:  // panels
      return Mix(style::kTeal, style::kLapis, step * 2);
    case 22:
      return n >= 10 ? Mix(style::kSaffron, style::kCoral, step * 2)
                     : Mix(style::kTealLight, style::kJade, step * 2);
    case 23:  // reinforced panels
      return Mix(style::kLapis, style::kInk, 0.2 + step);
    case 24:  // bulkheads
      return Mix(style::kEtched, style::kInk, 0.45 + step);
    case 25:  // hatches
      return Mix(style::kCoral, style::kInk, 0.3);
    case 31: {  // crystals
      const Rgb crystals[] = {style::kTealLight, style::kLapis, style::kJade, style::kSaffron,
                              style::kCoral};
      return type >= 3108 && type <= 3110 ? Mix(style::kEtched, style::kLapis, 0.4)
                                          : crystals[n % 5];
    }
    default: {  // ice
      if (type >= 4122 && type <= 4124) return Mix(style::kLapis, style::kEtched, 0.35);
      if (type >= 4125) return Mix(style::kTealLight, style::kJade, 0.5);
      return Mix(style::kTealLight, style::kWhite, 0.25 + step);
    }
  }
}

std::vector<ZanboltPoint> Outline(int32_t type, int32_t variant) {
  const int32_t* coords = FindBlockOutlineCoords(type, variant);
  if (!coords) coords = FindBlockOutlineCoords(type, 0);
  if (!coords) coords = kZanboltDefaultBlockOutline;
  std::vector<ZanboltPoint> points;
  for (int32_t i = 0; i < coords[0]; ++i)
    points.push_back({double(coords[1 + 2 * i]), double(coords[2 + 2 * i])});
  return points;
}

ZanboltPoint Centroid(const std::vector<ZanboltPoint>& points) {
  ZanboltPoint c{0, 0};
  for (const ZanboltPoint& p : points) c = {c.x + p.x, c.y + p.y};
  return {c.x / double(points.size()), c.y / double(points.size())};
}

void PolygonPath(cairo_t* cr, const std::vector<ZanboltPoint>& points) {
  cairo_new_path(cr);
  for (const ZanboltPoint& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

// A small generator of its own, so that a picture's speckles and cracks are the same each build.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 97u) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return double(state_ >> 8) / double(1u << 24);
  }

 private:
  uint32_t state_;
};

// The family's surface inside the outline (the path is the outline and the clip is set).
void Surface(cairo_t* cr, int32_t type, const std::vector<ZanboltPoint>& points, Rgb base,
             double turn) {
  const ZanboltPoint c = Centroid(points);
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const ZanboltPoint& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  cairo_pattern_t* fill = cairo_pattern_create_linear(left, top, right, bottom);
  canvas::AddStop(fill, 0, Lighter(base, 0.28));
  canvas::AddStop(fill, 0.55, base);
  canvas::AddStop(fill, 1, Darker(base, 0.3));
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);

  const int32_t family = type / 100;
  Dice dice{uint32_t(type)};
  if (family == 11 || family == 13 || family == 15) {
    // Rock: pits and speckles.
    for (int i = 0; i < 9; ++i) {
      const double x = left + dice.Next() * (right - left), y = top + dice.Next() * (bottom - top);
      const double r = 0.8 + dice.Next() * 1.8;
      canvas::EllipsePath(cr, x, y, r, r * 0.8);
      canvas::SetColor(cr, Darker(base, 0.35), 0.55);
      cairo_fill(cr);
      canvas::EllipsePath(cr, x - 0.6, y - 0.6, r * 0.5, r * 0.4);
      canvas::SetColor(cr, Lighter(base, 0.4), 0.5);
      cairo_fill(cr);
    }
  } else if (family == 12 || family == 31) {
    // Gems and crystals: facets from the centre to every corner, light and dark in turn.
    for (size_t i = 0; i < points.size(); ++i) {
      const ZanboltPoint a = points[i], b = points[(i + 1) % points.size()];
      cairo_move_to(cr, c.x, c.y);
      cairo_line_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
      cairo_close_path(cr);
      const double facing =
          std::cos(std::atan2((a.y + b.y) / 2 - c.y, (a.x + b.x) / 2 - c.x) + kPi * 0.75);
      canvas::SetColor(cr, facing > 0 ? style::kWhite : style::kBlack, 0.18 * std::fabs(facing));
      cairo_fill(cr);
    }
    canvas::EllipsePath(cr, c.x - (c.x - left) * 0.35, c.y - (c.y - top) * 0.4, 2.2, 1.4);
    canvas::SetColor(cr, style::kWhite, 0.75);
    cairo_fill(cr);
  } else if (family == 14 || family == 24) {
    // Armour: an inset plate and rivets.
    cairo_rectangle(cr, left + 4, top + 4, right - left - 8, bottom - top - 8);
    canvas::SetColor(cr, Darker(base, 0.25), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double rivets[4][2] = {
        {left + 3, top + 3}, {right - 3, top + 3}, {left + 3, bottom - 3}, {right - 3, bottom - 3}};
    for (const auto& r : rivets) {
      canvas::EllipsePath(cr, r[0], r[1], 1.3, 1.3);
      canvas::SetColor(cr, Lighter(base, 0.5));
      cairo_fill(cr);
    }
  } else if (family >= 21 && family <= 25) {
    // Panels: a seam line and a lit edge.
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, left + 3, c.y);
    cairo_line_to(cr, right - 3, c.y);
    canvas::SetColor(cr, Darker(base, 0.3), 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, left + 3, c.y + 1);
    cairo_line_to(cr, right - 3, c.y + 1);
    canvas::SetColor(cr, Lighter(base, 0.4), 0.4);
    cairo_stroke(cr);
  } else {
    // Ice: a frosted streak; wheels and gates carry spokes that turn.
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, left + (right - left) * 0.2, top + (bottom - top) * 0.35);
    cairo_line_to(cr, left + (right - left) * 0.55, top + (bottom - top) * 0.15);
    canvas::SetColor(cr, style::kWhite, 0.45);
    cairo_stroke(cr);
    if (type >= 4122 && type <= 4124) {
      const double r = std::min(right - left, bottom - top) * 0.42;
      cairo_set_line_width(cr, 2);
      for (int k = 0; k < 6; ++k) {
        const double angle = turn * 2 * kPi + k * kPi / 3;
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, c.x + r * std::cos(angle), c.y + r * std::sin(angle));
      }
      canvas::SetColor(cr, Lighter(base, 0.55), 0.8);
      cairo_stroke(cr);
      canvas::EllipsePath(cr, c.x, c.y, 3, 3);
      canvas::SetColor(cr, Lighter(base, 0.7));
      cairo_fill(cr);
    }
  }
}

// A lit top-left edge, a shaded bottom-right one and a dark rim.
void Bevel(cairo_t* cr, const std::vector<ZanboltPoint>& points, Rgb base) {
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    const double d = side == 0 ? 1.6 : -1.6;
    cairo_translate(cr, d, d);
    PolygonPath(cr, points);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    canvas::SetColor(cr, side == 0 ? Lighter(base, 0.6) : Darker(base, 0.5), 0.6);
    cairo_stroke(cr);
  }
}

void Cracks(cairo_t* cr, int32_t type, const std::vector<ZanboltPoint>& points, int count) {
  const ZanboltPoint c = Centroid(points);
  Dice dice{uint32_t(type) * 7u + 3u};
  for (int k = 0; k < count; ++k) {
    const ZanboltPoint end = points[(size_t(k) * 5 + 1) % points.size()];
    const ZanboltPoint start{c.x + (dice.Next() - 0.5) * 4, c.y + (dice.Next() - 0.5) * 4};
    cairo_move_to(cr, start.x, start.y);
    for (int j = 1; j <= 3; ++j) {
      const double t = j / 3.0, wobble = j < 3 ? (dice.Next() - 0.5) * 5 : 0;
      cairo_line_to(cr, start.x + (end.x - start.x) * t + wobble,
                    start.y + (end.y - start.y) * t - wobble);
    }
    cairo_set_line_width(cr, 1.4);
    canvas::SetColor(cr, style::kBlack, 0.7);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.8, 0.8);
    cairo_set_line_width(cr, 0.7);
    canvas::SetColor(cr, style::kWhite, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

std::vector<ZanboltPoint> Scaled(const std::vector<ZanboltPoint>& points, double scale) {
  const ZanboltPoint c = Centroid(points);
  std::vector<ZanboltPoint> out;
  for (const ZanboltPoint& p : points)
    out.push_back({c.x + (p.x - c.x) * scale, c.y + (p.y - c.y) * scale});
  return out;
}

// The whole block, or one part of it (a fragment or a half) when `points` is a part's outline.
void DrawBody(cairo_t* cr, int32_t type, const std::vector<ZanboltPoint>& points,
              const Look& look) {
  const Rgb base = BaseColour(type);
  cairo_save(cr);
  PolygonPath(cr, points);
  cairo_clip(cr);
  Surface(cr, type, points, base, look.turn);
  for (int k = 0; k < look.wear; ++k) {
    const ZanboltPoint p = points[(size_t(k) * 3 + 2) % points.size()], c = Centroid(points);
    canvas::EllipsePath(cr, p.x + (c.x - p.x) * 0.3, p.y + (c.y - p.y) * 0.3, 4, 3);
    canvas::SetColor(cr, Darker(base, 0.45), 0.7);
    cairo_fill(cr);
  }
  if (look.cracks > 0) Cracks(cr, type, points, look.cracks);
  if (look.glow >= 0) {
    double left = 1e9, right = -1e9;
    for (const ZanboltPoint& p : points) left = std::min(left, p.x), right = std::max(right, p.x);
    const double x = left + (right - left + 24) * look.glow - 12;
    PaintShine(cr, x, 8, 0.55);
  }
  if (look.flash > 0) {
    canvas::SetColor(cr, style::kWhite, 0.6 * look.flash);
    cairo_paint(cr);
  }
  cairo_restore(cr);
  Bevel(cr, points, base);
  PolygonPath(cr, points);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, Darker(base, 0.6));
  cairo_stroke(cr);
}

// The block flying apart: fans of the outline around its centre, pushed out, turned and fading.
void DrawFragments(cairo_t* cr, int32_t type, const std::vector<ZanboltPoint>& points, double t) {
  const ZanboltPoint c = Centroid(points);
  const size_t n = points.size();
  const size_t pieces = std::min<size_t>(n, 8);
  for (size_t k = 0; k < pieces; ++k) {
    std::vector<ZanboltPoint> piece = {c};
    for (size_t i = k * n / pieces; i <= (k + 1) * n / pieces; ++i) piece.push_back(points[i % n]);
    const ZanboltPoint m = Centroid(piece);
    const double dx = m.x - c.x, dy = m.y - c.y, length = std::max(1.0, std::hypot(dx, dy));
    cairo_push_group(cr);
    cairo_translate(cr, m.x + dx / length * 18 * t, m.y + dy / length * 18 * t + 6 * t * t);
    cairo_rotate(cr, (k % 2 ? 1 : -1) * t * 0.9);
    cairo_scale(cr, 1 - 0.35 * t, 1 - 0.35 * t);
    cairo_translate(cr, -m.x, -m.y);
    DrawBody(cr, type, piece, Look{});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::max(0.0, 1 - t * 0.85));
  }
}

void Draw(cairo_t* cr, int32_t type, const Look& look) {
  const std::vector<ZanboltPoint> points = Scaled(Outline(type, look.variant), look.scale);
  if (look.breakT >= 0) {
    DrawFragments(cr, type, points, look.breakT);
    return;
  }
  if (look.split > 0) {
    const ZanboltPoint c = Centroid(points);
    for (int half = 0; half < 2; ++half) {
      const int32_t child = ZanboltBlock::GetChildType(type, half);
      const std::vector<ZanboltPoint> part = Outline(child >= 0 ? child : type, 0);
      const ZanboltPoint m = Centroid(part);
      const double dx = m.x - c.x, dy = m.y - c.y, length = std::max(1.0, std::hypot(dx, dy));
      cairo_save(cr);
      cairo_translate(cr, dx / length * 4 * look.split, dy / length * 4 * look.split);
      DrawBody(cr, child >= 0 ? child : type, part, Look{look.flash});
      cairo_restore(cr);
    }
    return;
  }
  DrawBody(cr, type, points, look);
}

// A hit that fades: cel k of n of the reaction.
double Fade(int k, int n) {
  return 1 - double(k) / n;
}

// The looks of every cel of a type's picture, in cel order, for the wear frame the picture
// shows (its cels are those the display asks for in each state).
std::vector<Look> Looks(int32_t type, int32_t wear) {
  std::vector<Look> looks;
  const auto add = [&looks](Look look) { looks.push_back(look); };
  const auto breaking = [&](int frames, Look from) {
    for (int k = 0; k < frames; ++k) {
      Look look = from;
      look.breakT = (k + 1.0) / (frames + 1);
      add(look);
    }
  };
  switch (ZanboltBlock::GetBlockClass(type)) {
    case 1: {
      const bool ice = type >= 4100 && type <= 4103, egg = type == 4125 || type == 4126;
      add({});
      add({1});
      breaking(ice ? 6 : egg ? 5 : 2, {});
      break;
    }
    case 2:  // normal, flash, cracked, worn, worn flash, breaking
      add({});
      add({1});
      add({0.4, 1});
      add({0, 1});
      add({1, 1});
      breaking(2, {0, 1});
      break;
    case 3:
      add({});
      add({1});
      add({0, 1});
      add({1, 1});
      breaking(2, {0, 1});
      break;
    case 4:  // the crack opening over five cels, then cracked, cracked flash, breaking
      add({});
      add({1});
      for (int k = 0; k < 4; ++k) add({Fade(k, 4) * 0.6, 1});
      add({0, 2});
      add({1, 2});
      breaking(4, {0, 2});
      break;
    case 5:
      add({});
      add({1});
      add({0, 1});
      add({1, 1});
      breaking(4, {0, 1});
      break;
    case 6: {  // each hit fades over six cels into the next wear; from the third on a new outline
      const bool shell = type >= 4109 && type <= 4112;
      add({});
      for (int k = 0; k < 6; ++k) add({Fade(k, 6), k >= 3 ? 1 : 0});
      for (int k = 0; k < 6; ++k) {
        Look look{Fade(k, 6), k >= 3 ? 2 : 1};
        if (shell && k == 5) look.variant = 1;
        add(look);
      }
      Look worn{1, 2};
      worn.variant = shell ? 1 : 0;
      add(worn);
      breaking(3, Look{0, 2});
      add({0, 2, 0.95});
      break;
    }
    case 7:
      if (type == 3106) {  // the wear picture's cracks, a hit's flash, crumbling
        const int cracks = wear;
        add({0, cracks});
        add({1, cracks});
        breaking(3, {0, cracks});
        add({0.5, cracks});
        add({0.25, cracks});
      } else {  // a pulsing core, then breaking
        add({});
        for (int k = 0; k < 3; ++k) {
          Look look;
          look.glow = (k + 0.5) / 3;
          add(look);
        }
        breaking(3, {});
      }
      break;
    case 8:  // normal and flash for each of four wears, then breaking
      for (int k = 0; k < 4; ++k) {
        Look look;
        look.wear = k;
        add(look);
        look.flash = 1;
        add(look);
      }
      breaking(2, Look{});
      break;
    case 9:  // a snowball: every hit shrinks it over six cels to its next outline
      add({});
      for (int stage = 0; stage < 3; ++stage)
        for (int k = 0; k < 6; ++k) {
          Look look{Fade(k, 6)};
          look.variant = k < 3 ? stage : stage + 1;
          add(look);
        }
      {
        Look smallest{1};
        smallest.variant = 3;
        add(smallest);
        for (int k = 0; k < 4; ++k) {
          Look look;
          look.variant = 3;
          look.breakT = (k + 1.0) / 5;
          add(look);
        }
      }
      break;
    case ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE:
      if (type == 4123) {  // a wheel turning a sixth over 75 cels, then the spin of a hit
        for (int k = 0; k < 75; ++k) {
          Look look;
          look.turn = k / 75.0 / 6;
          add(look);
        }
        for (int k = 0; k <= 75; ++k) {
          Look look{0.6 * (1 - k / 75.0)};
          look.turn = k / 75.0;
          add(look);
        }
      } else if (type == 4122 || type == 4124) {  // a gate rocking through eight cels
        for (int k = 0; k < 8; ++k) {
          Look look{k == 0 ? 0.0 : 0.5 * Fade(k, 8)};
          look.turn = k / 48.0;
          add(look);
        }
      } else if (type == 3109) {  // a crystal catching the light, and its hit
        add({});
        for (int k = 0; k < 6; ++k) {
          Look look;
          look.glow = (k + 0.5) / 6;
          add(look);
        }
        add({1});
      } else if (type == 3110) {  // its first hit dents it over six cels
        add({});
        for (int k = 0; k < 6; ++k) {
          Look look{Fade(k, 6)};
          look.wear = k >= 3 || wear ? 1 : 0;
          add(look);
        }
      } else {
        Look look;
        look.variant = type == 3108 ? wear % 2 : 0;
        look.wear = type == 3108 ? wear / 2 : 0;
        add(look);
        look.flash = 1;
        add(look);
      }
      break;
    case ZANBOLT_BLOCKCLASS_SPLITTING: {
      add({});
      add({1});
      Look apart;
      apart.split = 1;
      add(apart);
      break;
    }
    default:
      add({});
      break;
  }
  if (type == 3107)
    for (Look& look : looks) look.flash = std::max(look.flash, 0.2 * wear);
  if (type == 3110 && wear)
    for (Look& look : looks) look.wear = 1;
  return looks;
}

int32_t WearFrames(int32_t type) {
  switch (type) {
    case 3106:
    case 3107:
      return 3;
    case 3108:
      return 4;
    case 3110:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

std::vector<BlockPicture> BlockPictures() {
  std::vector<BlockPicture> pictures;
  std::set<int32_t> seen;
  for (int32_t type = 1100; type <= 4126; ++type) {
    if (!ZanboltBlock::IsValidID(type)) continue;
    for (int32_t wear = 0; wear < WearFrames(type); ++wear) {
      const int32_t number = GetZanboltBlockPicture(type, wear);
      if (!seen.insert(number).second) continue;
      pictures.push_back(
          {number, type, wear, int(std::lround(ZanboltBlock::GetHalfWidth(type) * 2)),
           int(std::lround(ZanboltBlock::GetHalfHeight(type) * 2)), int(Looks(type, wear).size())});
    }
  }
  std::sort(pictures.begin(), pictures.end(),
            [](const BlockPicture& a, const BlockPicture& b) { return a.number < b.number; });
  return pictures;
}

void DrawCel(cairo_t* cr, const BlockPicture& picture, int cel) {
  const std::vector<Look> looks = Looks(picture.type, picture.wear);
  Draw(cr, picture.type, looks[size_t(std::clamp(cel, 0, int(looks.size()) - 1))]);
}

void PaintShine(cairo_t* cr, double x, double half, double alpha) {
  cairo_pattern_t* band = cairo_pattern_create_linear(x - half, 0, x + half, 0);
  cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
  cairo_set_source(cr, band);
  cairo_paint(cr);
  cairo_pattern_destroy(band);
}

void PaintNight(cairo_t* cr, double width, double height) {
  cairo_rectangle(cr, 0, 0, width, height);
  canvas::SetVerticalGradient(cr, height, style::kNightTop, style::kNightBottom);
  cairo_fill(cr);
  Dice dice(7);
  for (int i = 0; i < int(width * height / 900); ++i) {
    canvas::EllipsePath(cr, dice.Next() * width, dice.Next() * height, 0.6, 0.6);
    canvas::SetColor(cr, style::kWhite, 0.3 + 0.5 * dice.Next());
    cairo_fill(cr);
  }
}

}  // namespace blockart
