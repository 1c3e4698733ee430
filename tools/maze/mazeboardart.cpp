#include "tools/maze/mazeboardart.h"

#include <compare>
#include <cstdio>
#include <map>
#include <set>

#include "games/maze/model/gorlanstate.h"
#include "tools/maze/mazeart.h"
#include "tools/maze/mazecorners.h"

namespace mazeart {

namespace {

using style::Rgb;

bool Drawn(int32_t wall) {
  return wall > 0 && wall != MAZE_WT_OPENED;
}

bool DoorOpen(const GorlanCorner& c) {
  return c.left == MAZE_WT_EXIT_DOOR && c.leftExitOpen;
}

// ---- What a grid point shows, read from its walls ----

// The wall piece at a grid point: the wall running right along the cell's top, the wall running
// down along its left, the post where walls meet, and the darker stone by Haunted's darkest floor.
struct WallLook {
  bool horizontal = false, vertical = false, post = false, dark = false;
  bool none = false;
  auto operator<=>(const WallLook&) const = default;
};

WallLook LookOfWall(const GorlanCorner& c) {
  WallLook look;
  if (c.rightBorder || c.bottomBorder) {
    const bool rightOnly = c.rightBorder && !c.bottomBorder;
    if (c.rightBorder && c.bottomBorder) {
      look.post = true;
    } else if (rightOnly) {
      // The right gate's row is a gap in the border while that exit is open.
      look.post = c.borderCellGate && c.rightExitOpen;
      look.vertical = !look.post;
    } else {
      look.horizontal = true;
    }
    look.dark =
        c.theme == MAZE_MT_HAUNTED && c.borderFloorStyle == 2 && !(rightOnly && c.borderCellGate);
    return look;
  }
  look.horizontal = Drawn(c.top);
  look.vertical = Drawn(c.left) && !DoorOpen(c);
  if (look.horizontal || look.vertical) return look;
  // A post stands where the neighbours' walls or the grid's edge meet the point; an open door keeps
  // its frame. A wall opened in Gorlan or the Greek theme leaves rubble on the floor instead.
  const bool meets =
      c.leftCellTop < 0 || c.aboveCellLeft < 0 || Drawn(c.aboveCellLeft) || Drawn(c.leftCellTop);
  const bool ownOpened = c.top == MAZE_WT_OPENED || c.left == MAZE_WT_OPENED;
  look.post = DoorOpen(c) || (meets && (c.theme == MAZE_MT_HAUNTED || !ownOpened));
  look.none = !look.post;
  return look;
}

enum Edge : int8_t { kNone = 0, kWall = 1, kRubble = 2 };

// The floor tile right and below a grid point. Inside the grid: the walls along its top and left
// edge (standing or fallen to rubble), the free right and bottom sides, and what reaches its
// top-left corner from the left cell's top wall and the above cell's left wall. Beyond the last
// column or row the tile is the strip under the frame, marked by where it lies.
struct FloorLook {
  int8_t region = 0;  // 0 inside, 1 below the grid, 2 right of it, 3 the outer corner
  int8_t top = kNone, left = kNone;
  bool rightFree = false, bottomFree = false;
  bool fromLeft = false, fromAbove = false;
  bool rubbleNub = false;  // rubble of a neighbour's opened wall at the corner
  bool firstColumn = false, firstRow = false;
  bool doorway = false;  // the right gate's exit stands open here
  auto operator<=>(const FloorLook&) const = default;
};

// Gorlan and Haunted floors shade under the walls and ignore rubble (opened walls are gaps).
FloorLook LookOfShadedFloor(const GorlanCorner& c) {
  auto wall = [&](int32_t type) {
    return type == MAZE_WT_EXIT_DOOR ? !c.leftExitOpen : Drawn(type);
  };
  FloorLook look;
  const bool top = wall(c.top);
  const bool left = wall(c.left);
  look.top = top ? kWall : kNone;
  look.left = left ? kWall : kNone;
  // A wall reaching the corner casts its tip only where no band of this tile already lies.
  look.fromLeft = !left && c.leftCellTop >= 0 && wall(c.leftCellTop);
  look.fromAbove = !top && c.aboveCellLeft >= 0 && wall(c.aboveCellLeft);
  return look;
}

FloorLook LookOfGorlanBorder(const GorlanCorner& c) {
  FloorLook look;
  if (c.rightBorder && c.bottomBorder) {
    look.region = 3;
    look.doorway = c.borderCellGate;
  } else if (c.rightBorder) {
    look.region = 2;
    look.doorway = c.borderCellGate;
    look.firstRow = !look.doorway && c.firstRow;
  } else {
    look.region = 1;
    look.firstColumn = c.firstColumn;
  }
  return look;
}

FloorLook LookOfGreekBorder(const GorlanCorner& c) {
  FloorLook look;
  if (c.rightBorder && c.bottomBorder) {
    look.region = 3;
    look.doorway = c.borderCellGate && c.rightExitOpen;
  } else if (c.bottomBorder) {
    look.region = 1;
    look.firstColumn = c.firstColumn;
  } else {
    look.region = 2;
    // Only a race of two opens the right gate to the strip beyond it.
    look.doorway = c.borderCellGate && c.rightExitOpen && c.twoPlayers;
    if (look.doorway) look.top = Drawn(c.borderCellTop) ? kWall : kNone;
    look.firstRow = c.firstRow && (!look.doorway || look.top == kWall);
  }
  return look;
}

Edge EdgeOf(int32_t wall) {
  if (wall == MAZE_WT_OPENED) return kRubble;
  return Drawn(wall) ? kWall : kNone;
}

// The Greek stone floor keeps the rubble of opened walls and lights its free sides.
FloorLook LookOfGreekInside(const GorlanCorner& c) {
  FloorLook look;
  look.top = EdgeOf(c.top);
  look.left = DoorOpen(c) ? kNone : EdgeOf(c.left);
  const bool d = c.leftCellTop >= 0 && Drawn(c.leftCellTop);
  const bool f = c.aboveCellLeft >= 0 && Drawn(c.aboveCellLeft);
  const bool cRubble = c.leftCellTop == MAZE_WT_OPENED;
  const bool eRubble = c.aboveCellLeft == MAZE_WT_OPENED;
  look.rightFree = c.right == MAZE_WT_OPEN;
  look.bottomFree = c.bottom == MAZE_WT_OPEN;
  if (look.top == kRubble && DoorOpen(c)) return look;  // the door's frame hides the corner
  if (look.top == kWall && look.left == kNone) {
    look.fromLeft = d;
  } else if (look.left == kWall && look.top == kNone) {
    look.fromAbove = f;
  } else if (look.top == kWall && look.left == kWall) {
  } else if (look.top == kRubble && look.left == kWall) {
    look.fromAbove = f || eRubble;
  } else if (look.top == kWall && look.left == kRubble) {
    look.fromLeft = d || cRubble;
  } else {
    look.fromLeft = d;
    look.fromAbove = f;
    look.rubbleNub = look.top == kNone && look.left == kNone && !d && !f && (cRubble || eRubble);
  }
  // Between a top and a left wall the corner is closed: a free right side alone adds no light.
  if (look.top != kNone && look.left != kNone && !look.bottomFree) look.rightFree = false;
  return look;
}

FloorLook LookOfFloor(MazeLook maze, const GorlanCorner& c) {
  const bool border = c.rightBorder || c.bottomBorder;
  switch (maze) {
    case MazeLook::kGorlan:
      return border ? LookOfGorlanBorder(c) : LookOfShadedFloor(c);
    case MazeLook::kHaunted:
      if (border) {
        FloorLook look;
        look.region = 2;
        return look;
      }
      return LookOfShadedFloor(c);
    default:
      return border ? LookOfGreekBorder(c) : LookOfGreekInside(c);
  }
}

// ---- The check ----

// The cels of one picture set that the cel choice picks, with the cels it holds for other uses.
struct CelLayer {
  const char* name;
  int cels;
  std::set<int> others;  // drawn by their own steps (the exit doors)
  std::set<int> unused;  // numbered but never picked: kept empty, so nothing is drawn for them
};

template <typename Look>
void CheckLayer(const CelLayer& layer, const std::map<int, std::set<Look>>& seen,
                std::vector<std::string>& faults) {
  char line[200];
  for (const auto& [cel, looks] : seen) {
    if (cel < 0) continue;
    if (cel >= layer.cels || layer.others.count(cel) || layer.unused.count(cel)) {
      std::snprintf(line, sizeof line, "%s: cel %d is picked but not drawn as a corner", layer.name,
                    cel);
      faults.push_back(line);
    } else if (looks.size() > 1) {
      std::snprintf(line, sizeof line, "%s: cel %d is picked for %zu different looks", layer.name,
                    cel, looks.size());
      faults.push_back(line);
    }
  }
  for (int cel = 0; cel < layer.cels; ++cel) {
    if (layer.others.count(cel) || layer.unused.count(cel) || seen.count(cel)) continue;
    std::snprintf(line, sizeof line, "%s: cel %d is never picked", layer.name, cel);
    faults.push_back(line);
  }
}

// ---- Drawing ----

struct Palette {
  Rgb floor, floorShade, wall, wallLight, wallDark, shadow, rubble;
};

constexpr Palette kGorlanPalette{{0xF3, 0xE6, 0xC8}, {0xE6, 0xD2, 0xAA}, {0x2F, 0x7E, 0x5A},
                                 {0x5F, 0xB0, 0x7E}, {0x1D, 0x55, 0x3C}, {0x6B, 0x55, 0x3A},
                                 {0x9C, 0x8B, 0x78}};
constexpr Palette kGreekPalette{{0xF4, 0xEE, 0xE2}, {0xDE, 0xD3, 0xC0}, {0xC9, 0x8A, 0x55},
                                {0xE8, 0xB5, 0x7E}, {0x8C, 0x55, 0x2E}, {0x5E, 0x4A, 0x3A},
                                {0xA8, 0x9E, 0x90}};
constexpr Palette kHauntedPalettes[3] = {{{0x6E, 0x67, 0x80},
                                          {0x5C, 0x55, 0x6E},
                                          {0x3E, 0x38, 0x4E},
                                          {0x6A, 0x62, 0x7E},
                                          {0x24, 0x20, 0x30},
                                          {0x14, 0x10, 0x1C},
                                          {0x80, 0x78, 0x8C}},
                                         {{0x5A, 0x6E, 0x66},
                                          {0x4A, 0x5C, 0x55},
                                          {0x36, 0x44, 0x40},
                                          {0x5C, 0x70, 0x68},
                                          {0x1E, 0x28, 0x25},
                                          {0x10, 0x16, 0x14},
                                          {0x72, 0x82, 0x7C}},
                                         {{0x46, 0x40, 0x52},
                                          {0x3A, 0x34, 0x46},
                                          {0x2A, 0x25, 0x36},
                                          {0x48, 0x40, 0x58},
                                          {0x16, 0x12, 0x1E},
                                          {0x08, 0x06, 0x0C},
                                          {0x5E, 0x56, 0x6A}}};
constexpr Rgb kWaterTop{0x4F, 0x9F, 0xD6}, kWaterBottom{0x2B, 0x6C, 0xA8};
constexpr Rgb kMurkTop{0x3E, 0x6B, 0x5A}, kMurkBottom{0x24, 0x45, 0x3A};
constexpr Rgb kDarkStone{0x1C, 0x18, 0x26};

enum class Ground { kPlain, kWater, kMarked };

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double alpha = 1) {
  canvas::SetColor(cr, colour, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// A band of shadow falling from an edge into the tile.
void ShadowBand(cairo_t* cr, bool horizontal, double length, double depth, Rgb colour) {
  cairo_pattern_t* p = horizontal ? cairo_pattern_create_linear(0, 0, 0, depth)
                                  : cairo_pattern_create_linear(0, 0, depth, 0);
  canvas::AddStop(p, 0, colour, 0.45);
  canvas::AddStop(p, 1, colour, 0);
  cairo_set_source(cr, p);
  if (horizontal)
    cairo_rectangle(cr, 0, 0, length, depth);
  else
    cairo_rectangle(cr, 0, 0, depth, length);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void CornerTip(cairo_t* cr, bool fromLeft, double depth, Rgb colour) {
  canvas::SetColor(cr, colour, 0.35);
  cairo_move_to(cr, 0, 0);
  if (fromLeft) {
    cairo_line_to(cr, depth, 0);
    cairo_line_to(cr, 0, depth * 0.8);
  } else {
    cairo_line_to(cr, 0, depth);
    cairo_line_to(cr, depth * 0.8, 0);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Fallen stones along an edge (or a few at the corner), placed the same way every time.
void Rubble(cairo_t* cr, bool horizontal, double length, int stones, Rgb colour, Rgb dark) {
  for (int i = 0; i < stones; ++i) {
    const double along = length * (i + 0.5) / stones + ((i * 7) % 5 - 2);
    const double across = 3 + (i * 5) % 4;
    const double r = 2.2 + (i * 3) % 3 * 0.8;
    const double x = horizontal ? along : across;
    const double y = horizontal ? across : along;
    canvas::EllipsePath(cr, x, y, r * 1.2, r);
    canvas::FillAndLine(cr, colour, dark, 0.8);
  }
}

void FloorBase(cairo_t* cr, double s, const Palette& pal, Ground ground, bool haunted) {
  if (ground == Ground::kWater) {
    canvas::SetVerticalGradient(cr, s, haunted ? kMurkTop : kWaterTop,
                                haunted ? kMurkBottom : kWaterBottom);
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_fill(cr);
    return;
  }
  canvas::SetVerticalGradient(cr, s, pal.floor, pal.floorShade);
  cairo_rectangle(cr, 0, 0, s, s);
  cairo_fill(cr);
  if (ground == Ground::kMarked) {
    canvas::Glow(cr, s / 2, s / 2, s * 0.55, style::kSaffron, 0.75);
    canvas::SetColor(cr, style::kSaffron, 0.9);
    cairo_arc(cr, s / 2, s / 2, s * 0.14, 0, 6.2832);
    cairo_fill(cr);
  }
}

void DrawFloor(cairo_t* cr, double s, double t, const Palette& pal, Ground ground, bool haunted,
               const FloorLook& look) {
  // Beyond the last column or row only the lip of the floor under the border wall shows.
  if (look.region != 0) {
    cairo_rectangle(cr, 0, 0, look.region == 1 ? s : t, look.region == 2 ? s : t);
    cairo_clip(cr);
  }
  FloorBase(cr, s, pal, ground, haunted);
  // Joints between tiles: lighter where the floor runs on, darker where a wall closes the side.
  if (look.region == 0) {
    Rect(cr, s - 1, 0, 1, s, look.rightFree ? style::kWhite : pal.shadow,
         look.rightFree ? 0.5 : 0.25);
    Rect(cr, 0, s - 1, s, 1, look.bottomFree ? style::kWhite : pal.shadow,
         look.bottomFree ? 0.5 : 0.25);
  }
  const double depth = t * 1.1;
  if (look.top == kWall) ShadowBand(cr, true, s, depth, pal.shadow);
  if (look.left == kWall) ShadowBand(cr, false, s, depth, pal.shadow);
  if (look.fromLeft) CornerTip(cr, true, depth * 1.4, pal.shadow);
  if (look.fromAbove) CornerTip(cr, false, depth * 1.4, pal.shadow);
  if (look.top == kRubble) Rubble(cr, true, s, int(s / 12), pal.rubble, pal.shadow);
  if (look.left == kRubble) Rubble(cr, false, s, int(s / 12), pal.rubble, pal.shadow);
  if (look.rubbleNub) Rubble(cr, true, s * 0.25, 1, pal.rubble, pal.shadow);
  // The strip under the frame: its inner edge meets the grid's last wall.
  if (look.region == 1) ShadowBand(cr, true, s, depth * 1.5, pal.shadow);
  if (look.region == 2 && !look.doorway) ShadowBand(cr, false, s, depth * 1.5, pal.shadow);
  if (look.region == 3) CornerTip(cr, true, depth * 2, pal.shadow);
  if (look.firstColumn) ShadowBand(cr, false, s, depth, pal.shadow);
  if (look.firstRow) ShadowBand(cr, true, s, depth * 0.6, pal.shadow);
  if (look.doorway) {
    canvas::Glow(cr, 0, s / 2, s * 0.6, style::kSaffron, look.region == 3 ? 0.3 : 0.55);
    if (look.region == 2 && look.top == kWall) ShadowBand(cr, true, s, depth, pal.shadow);
  }
}

void Stone(cairo_t* cr, double x, double y, double w, double h, const Palette& pal, bool dark) {
  const Rgb body = dark ? kDarkStone : pal.wall;
  canvas::RoundedRect(cr, x, y, w, h, std::min(w, h) * 0.3);
  canvas::SetVerticalGradient(cr, h, canvas::Mix(body, pal.wallLight, 0.35), body);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, pal.wallDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  canvas::SetColor(cr, pal.wallLight, dark ? 0.3 : 0.8);
  cairo_move_to(cr, x + 2, y + 1.5);
  cairo_line_to(cr, x + w - 2, y + 1.5);
  cairo_stroke(cr);
}

void DrawWall(cairo_t* cr, double s, double t, const Palette& pal, const WallLook& look) {
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  if (look.horizontal) Stone(cr, 0, 0, s + t - 1, t - 1, pal, look.dark);
  if (look.vertical) Stone(cr, 0, 0, t - 1, s + t - 1, pal, look.dark);
  if (look.horizontal || look.vertical || look.post) {
    Stone(cr, -0.5, -0.5, t, t, pal, look.dark);
    canvas::SetColor(cr, pal.wallLight, 0.6);
    cairo_arc(cr, t / 2 - 0.5, t / 2 - 0.5, t / 5, 0, 6.2832);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The open exit door on the grid's left edge: a doorway of light with its door swung outwards.
void DrawExitDoor(cairo_t* cr, double s, double t, const Palette& pal, bool rubbleAbove) {
  canvas::Glow(cr, 0, s / 2, s * 0.7, style::kSaffron, 0.7);
  canvas::RoundedRect(cr, 0, s * 0.12, t * 0.6, s * 0.76, 2);
  canvas::FillAndLine(cr, {0xA8, 0x6B, 0x3A}, pal.wallDark, 1);
  canvas::SetColor(cr, style::kSaffron);
  cairo_arc(cr, t * 0.35, s / 2, 1.6, 0, 6.2832);
  cairo_fill(cr);
  if (rubbleAbove) Rubble(cr, true, s, int(s / 12), pal.rubble, pal.shadow);
}

struct Geometry {
  int s, t;
};

Geometry GeometryOf(MazeLook look) {
  return look == MazeLook::kGorlan ? Geometry{30, 6} : Geometry{50, 10};
}

// The look each cel of a layer was picked for (the first corner that picked it).
template <typename Look>
std::map<int, Look> FirstLooks(MazeLook maze, int32_t (*choose)(const GorlanCorner&),
                               Look (*lookOf)(MazeLook, const GorlanCorner&),
                               const std::function<bool(const GorlanCorner&)>& take) {
  std::map<int, Look> looks;
  ForEachCorner(maze, [&](const GorlanCorner& c) {
    if (!take(c)) return;
    looks.emplace(choose(c), lookOf(maze, c));
  });
  return looks;
}

WallLook WallLookOf(MazeLook, const GorlanCorner& c) {
  return LookOfWall(c);
}

template <typename Look>
std::map<int, std::set<Look>> AllLooks(MazeLook maze, int32_t (*choose)(const GorlanCorner&),
                                       Look (*lookOf)(MazeLook, const GorlanCorner&),
                                       const std::function<bool(const GorlanCorner&)>& take) {
  std::map<int, std::set<Look>> looks;
  ForEachCorner(maze, [&](const GorlanCorner& c) {
    if (take(c)) looks[choose(c)].insert(lookOf(maze, c));
  });
  return looks;
}

bool AnyCorner(const GorlanCorner&) {
  return true;
}

// Haunted pictures by floor style: a border corner belongs to its inside cell's style; an inside
// corner's style is the cell's own, which the corner does not hold, so it meets every style.
std::function<bool(const GorlanCorner&)> OfStyle(int style) {
  return [style](const GorlanCorner& c) {
    return !(c.rightBorder || c.bottomBorder) || c.borderFloorStyle == style;
  };
}

bool InsideOnly(const GorlanCorner& c) {
  return !(c.rightBorder || c.bottomBorder);
}

// The Haunted right gate's strip, the one border floor it draws.
bool HauntedExitStrip(const GorlanCorner& c) {
  return c.rightBorder && !c.bottomBorder && c.borderCellGate && c.rightExitOpen;
}

int32_t HauntedStripCel(const GorlanCorner&) {
  return 0;
}

// The layers: their cel counts, the exit door cels, and the numbers the cel choice leaves out
// (Gorlan's door keeps cel 19 past three unpicked numbers; the Greek blocks of a post and of an
// open corner are numbered wider than the corners that reach them, their first cels being the bare
// floor of a corner no wall meets).
const CelLayer kGorlanFloorLayer{"Gorlan floor", 20, {19}, {14, 15, 16}};
const CelLayer kGreekFloorLayer{
    "Vessik Greek floor", 118, {116, 117}, {80, 81, 82, 88, 89, 90, 96, 97, 98, 104, 105, 106}};
const CelLayer kHauntedFloorLayer{"Vessik Haunted floor", 9, {}, {}};
const CelLayer kWallLayer{"walls", 4, {}, {}};
// The border never draws both walls at one point, so the darkest border has no cel 6.
const CelLayer kDarkWallLayer{"Vessik Haunted darkest walls", 8, {}, {6}};

MazePicture FloorPicture(int32_t number, MazeLook maze, const CelLayer& layer, const Palette& pal,
                         Ground ground, const std::function<bool(const GorlanCorner&)>& take) {
  const Geometry g = GeometryOf(maze);
  const std::map<int, FloorLook> looks =
      FirstLooks(maze, &GorlanState::ChooseFloorCel, &LookOfFloor, take);
  const bool haunted = maze == MazeLook::kHaunted;
  return {number, g.s, g.s, layer.cels, [=](cairo_t* cr, int cel) {
            if (layer.others.count(cel)) {
              FloorBase(cr, g.s, pal, ground, haunted);
              DrawExitDoor(cr, g.s, g.t, pal, cel == 117);
              return;
            }
            const auto it = looks.find(cel);
            if (it != looks.end()) DrawFloor(cr, g.s, g.t, pal, ground, haunted, it->second);
          }};
}

MazePicture WallPicture(int32_t number, MazeLook maze, int cels, const Palette& pal,
                        const std::function<bool(const GorlanCorner&)>& take) {
  const Geometry g = GeometryOf(maze);
  const std::map<int, WallLook> looks =
      FirstLooks(maze, &GorlanState::ChooseWallCel, &WallLookOf, take);
  MazePicture picture{number, g.s + g.t, g.s + g.t, cels, [=](cairo_t* cr, int cel) {
                        const auto it = looks.find(cel);
                        if (it != looks.end()) DrawWall(cr, g.s, g.t, pal, it->second);
                      }};
  picture.xOffset = -g.t / 2;
  picture.yOffset = -g.t / 2;
  return picture;
}

}  // namespace

std::vector<std::string> CheckBoardCels() {
  std::vector<std::string> faults;
  CheckLayer(kGorlanFloorLayer,
             AllLooks(MazeLook::kGorlan, &GorlanState::ChooseFloorCel, &LookOfFloor, &AnyCorner),
             faults);
  CheckLayer(kGreekFloorLayer,
             AllLooks(MazeLook::kGreek, &GorlanState::ChooseFloorCel, &LookOfFloor, &AnyCorner),
             faults);
  CheckLayer(kHauntedFloorLayer,
             AllLooks(MazeLook::kHaunted, &GorlanState::ChooseFloorCel, &LookOfFloor, &InsideOnly),
             faults);
  CheckLayer(CelLayer{"Vessik Haunted exit strip", 1, {}, {}},
             AllLooks(MazeLook::kHaunted, &HauntedStripCel, &LookOfFloor, &HauntedExitStrip),
             faults);
  CheckLayer(kWallLayer,
             AllLooks(MazeLook::kGorlan, &GorlanState::ChooseWallCel, &WallLookOf, &AnyCorner),
             faults);
  CheckLayer(kWallLayer,
             AllLooks(MazeLook::kGreek, &GorlanState::ChooseWallCel, &WallLookOf, &AnyCorner),
             faults);
  for (int style = 0; style < 2; ++style)
    CheckLayer(
        kWallLayer,
        AllLooks(MazeLook::kHaunted, &GorlanState::ChooseWallCel, &WallLookOf, OfStyle(style)),
        faults);
  CheckLayer(kDarkWallLayer,
             AllLooks(MazeLook::kHaunted, &GorlanState::ChooseWallCel, &WallLookOf, OfStyle(2)),
             faults);
  return faults;
}

std::vector<MazePicture> BoardPictures() {
  std::vector<MazePicture> list;
  list.push_back(WallPicture(3602104, MazeLook::kGorlan, 4, kGorlanPalette, &AnyCorner));
  list.push_back(FloorPicture(3602105, MazeLook::kGorlan, kGorlanFloorLayer, kGorlanPalette,
                              Ground::kPlain, &AnyCorner));
  list.push_back(FloorPicture(3602106, MazeLook::kGorlan, kGorlanFloorLayer, kGorlanPalette,
                              Ground::kMarked, &AnyCorner));
  list.push_back(WallPicture(3602204, MazeLook::kGreek, 4, kGreekPalette, &AnyCorner));
  const struct {
    int32_t number;
    Ground ground;
  } greekFloors[] = {{3602205, Ground::kPlain},
                     {3602255, Ground::kWater},
                     {3602206, Ground::kMarked},
                     {3602256, Ground::kWater}};
  for (const auto& floor : greekFloors)
    list.push_back(FloorPicture(floor.number, MazeLook::kGreek, kGreekFloorLayer, kGreekPalette,
                                floor.ground, &AnyCorner));
  for (int style = 0; style < 3; ++style)
    list.push_back(WallPicture(3602440 + style, MazeLook::kHaunted, style == 2 ? 8 : 4,
                               kHauntedPalettes[style], OfStyle(style)));
  // Haunted floors: per style, two shades in a chequer and (below the darkest) three patterns.
  for (int style = 0; style < 3; ++style) {
    const int patterns = style == 2 ? 1 : 4;
    for (int pattern = 0; pattern < patterns; ++pattern)
      for (int shade = 0; shade < 2; ++shade) {
        Palette pal = kHauntedPalettes[style];
        if (shade == 1) pal.floor = canvas::Mix(pal.floor, style::kWhite, 0.08);
        MazePicture floor =
            FloorPicture(3602400 + 10 * style + 2 * pattern + shade, MazeLook::kHaunted,
                         kHauntedFloorLayer, pal, Ground::kPlain, &InsideOnly);
        const auto inner = floor.draw;
        floor.draw = [inner, pattern, pal](cairo_t* cr, int cel) {
          inner(cr, cel);
          // Cracks and worn slabs tell the patterns apart.
          canvas::SetColor(cr, pal.shadow, 0.35);
          cairo_set_line_width(cr, 1);
          if (pattern == 1) {
            cairo_move_to(cr, 12, 30);
            cairo_line_to(cr, 20, 24);
            cairo_line_to(cr, 27, 33);
          } else if (pattern == 2) {
            cairo_rectangle(cr, 16, 16, 18, 18);
          } else if (pattern == 3) {
            cairo_move_to(cr, 10, 40);
            cairo_line_to(cr, 40, 12);
          }
          cairo_stroke(cr);
        };
        list.push_back(floor);
      }
  }
  list.push_back(FloorPicture(3602355, MazeLook::kHaunted, kHauntedFloorLayer, kHauntedPalettes[0],
                              Ground::kWater, &InsideOnly));
  MazePicture strip{3602431, 50, 50, 1, [](cairo_t* cr, int) {
                      DrawFloor(cr, 50, 10, kHauntedPalettes[0], Ground::kPlain, true,
                                LookOfFloor(MazeLook::kHaunted, GorlanCorner{.rightBorder = true}));
                      canvas::Glow(cr, 0, 25, 30, style::kSaffron, 0.5);
                    }};
  list.push_back(strip);
  list.push_back({3602430, 50, 50, 1,
                  [](cairo_t* cr, int) { DrawExitDoor(cr, 50, 10, kHauntedPalettes[0], false); }});
  return list;
}

}  // namespace mazeart
