/*
 * Reads a Mahjong layout drawn as text, in which four box corners make a tile, and puts the
 * findings of the layout check into words. The parser first gathers the rows of cells by layer and
 * joins corners into tiles only after the last line, because a tile spans two rows. It stops at
 * the first error, while the check lists every finding it is given. The text counts layers from 1
 * at the ground, the places count z the other way, and both directions subtract from
 * MAHJONG_GRID_LAYERS.
 */
#include "tools/mahjong/layoutmap.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// A tile's place is on the grid (x 0-30, y 0-17); its cells reach one further.
constexpr int32_t kMapColumns = MAHJONG_GRID_COLUMNS + 1;
constexpr int32_t kMapRows = MAHJONG_GRID_ROWS + 1;

// The cells of a map row, one code point each.
enum Cell { kEmpty, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kOther };

// Empty cells at the end are dropped, so trailing blanks do not count towards the row's width. A
// blank line gives a row without cells.
std::vector<Cell> CellsOfRow(const std::string& row) {
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < row.size();) {
    const unsigned char lead = static_cast<unsigned char>(row[i]);
    if (lead < 0x80) {
      cells.push_back(lead == '.' || lead == ' ' ? kEmpty : kOther);
      ++i;
      continue;
    }
    // The box corners U+250C, U+2510, U+2514, U+2518 are E2 94 8C / 90 / 94 / 98 in UTF-8.
    const std::string point = row.substr(i, 3);
    cells.push_back(point == "\xE2\x94\x8C"   ? kTopLeft
                    : point == "\xE2\x94\x90" ? kTopRight
                    : point == "\xE2\x94\x94" ? kBottomLeft
                    : point == "\xE2\x94\x98" ? kBottomRight
                                              : kOther);
    // The lead byte tells the length of the code point: E2 & F0 is E0, so a box corner takes 3
    // bytes. A point cut off by the end of the row matches no corner and has become kOther.
    i += (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
  }
  while (!cells.empty() && cells.back() == kEmpty) cells.pop_back();
  return cells;
}

// Rows differ in length, so a place beyond a row's end or below the last row counts as empty.
Cell CellAt(const std::vector<std::vector<Cell>>& rows, std::size_t x, std::size_t y) {
  return y < rows.size() && x < rows[y].size() ? rows[y][x] : kEmpty;
}

// The tiles of one layer's rows; false with a message at the first cell that is no tile's.
bool TilesOfLayer(const std::vector<std::vector<Cell>>& rows, uint8_t z,
                  std::vector<MahjongPlace>& places, std::string& error) {
  std::vector<std::vector<bool>> claimed(rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y) claimed[y].assign(rows[y].size(), false);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      // Cells are visited from the top left, so the first unclaimed cell of a whole tile is its
      // top left corner. Any other corner met here belongs to no tile.
      if (rows[y][x] == kEmpty || claimed[y][x]) continue;
      if (rows[y][x] != kTopLeft || CellAt(rows, x + 1, y) != kTopRight ||
          CellAt(rows, x, y + 1) != kBottomLeft || CellAt(rows, x + 1, y + 1) != kBottomRight) {
        error = "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) +
                ": not the corner of a whole tile";
        return false;
      }
      if (x >= std::size_t(MAHJONG_GRID_COLUMNS) || y >= std::size_t(MAHJONG_GRID_ROWS)) {
        error = "row " + std::to_string(y + 1) + ": a tile off the grid";
        return false;
      }
      // All four cells exist: CellAt gives kEmpty outside the rows, which would have failed the
      // test for the corners.
      claimed[y][x] = claimed[y][x + 1] = claimed[y + 1][x] = claimed[y + 1][x + 1] = true;
      places.push_back({uint8_t(x), uint8_t(y), z});
    }
  return true;
}

// Turns z back into the map's layer number: with 7 layers, z 6 is layer 1, the ground.
std::string PlaceText(const MahjongPlace& place) {
  return "(" + std::to_string(place.x) + ", " + std::to_string(place.y) + ", layer " +
         std::to_string(MAHJONG_GRID_LAYERS - place.z) + ")";
}

}  // namespace

bool ParseLayoutMap(const std::string& text, MahjongLayout& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int32_t lineNumber = 0;
  int32_t layer = 0;
  std::map<int32_t, std::vector<std::vector<Cell>>> layers;
  MahjongLayout layout;
  const auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') continue;
    // The name may stand anywhere, even between the rows of a layer, and a later one replaces an
    // earlier one.
    if (line.rfind("name ", 0) == 0) {
      layout.name = line.substr(5);
      if (layout.name.empty() || layout.name.size() > std::size_t(MAHJONG_LAYOUT_NAME_CHARS))
        return fail("a name of 1 to 15 characters");
      continue;
    }
    if (line.rfind("layer ", 0) == 0) {
      const int32_t next = std::atoi(line.c_str() + 6);
      // No layer may be left out or repeated. Text that is no number reads as 0 and is refused, as
      // the next layer is at least 1.
      if (next != layer + 1 || next > MAHJONG_GRID_LAYERS)
        return fail("layers are numbered 1 (the ground) to 7, in order");
      layer = next;
      continue;
    }
    if (layer == 0) {
      if (line.find_first_not_of(' ') == std::string::npos) continue;
      return fail("a row before the first layer");
    }
    // From the first layer on, a blank line is a row too and moves the rows after it down by one.
    std::vector<Cell> cells = CellsOfRow(line);
    if (cells.size() > std::size_t(kMapColumns)) return fail("more than 32 cells");
    for (Cell cell : cells)
      if (cell == kOther) return fail("a cell that is neither a tile's corner nor empty");
    if (layers[layer].size() >= std::size_t(kMapRows)) return fail("more than 19 rows");
    layers[layer].push_back(std::move(cells));
  }
  if (layout.name.empty()) {
    error = "no name line";
    return false;
  }
  // The map is sorted by number, so the places run from the ground upwards. A layer without rows
  // has no entry and adds no tiles.
  for (const auto& [number, rows] : layers) {
    std::string layerError;
    if (!TilesOfLayer(rows, uint8_t(MAHJONG_GRID_LAYERS - number), layout.places, layerError)) {
      error = "layer " + std::to_string(number) + ", " + layerError;
      return false;
    }
  }
  // The caller's layout is replaced only here, so it is unchanged after an error.
  out = std::move(layout);
  return true;
}

MahjongTileTable TableOfLayout(const MahjongLayout& layout) {
  return TableOfPlaces(layout.places);
}

// Gives one sentence for each finding, in the order they come; an empty list means that there were
// none. The number of tries limits the search for a clearing order, so that finding says only that
// none turned up within them.
std::vector<std::string> CheckLayout(const MahjongLayout& layout, int32_t tries) {
  std::vector<std::string> faults;
  for (const MahjongLayoutFinding& finding : CheckLayoutPlaces(layout.places, tries)) {
    switch (finding.problem) {
      case MahjongLayoutProblem::kTileCount:
        faults.push_back(std::to_string(layout.places.size()) +
                         " tiles: a layout has 4 to 144 tiles, a multiple of four");
        break;
      case MahjongLayoutProblem::kOverlap:
        faults.push_back("the tiles at " + PlaceText(finding.place) + " and " +
                         PlaceText(finding.other) + " overlap");
        break;
      case MahjongLayoutProblem::kHanging:
        faults.push_back("the tile at " + PlaceText(finding.place) +
                         " does not rest on tiles below");
        break;
      case MahjongLayoutProblem::kNoClearingOrder:
        faults.push_back("no removal of free pairs empties it in " + std::to_string(tries) +
                         " tries");
        break;
    }
  }
  return faults;
}
