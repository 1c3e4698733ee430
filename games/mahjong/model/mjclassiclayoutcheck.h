// The checks every layout passes, the built-in ones in the data build and the player's in the
// layout maker before it saves: a whole number of groups of four, no overlap within a layer, every
// upper tile resting on tiles below, and a removal order of free pairs that empties it.
#pragma once

#include <cstdint>
#include <vector>

#include "games/mahjong/model/mahjongtiles.h"
#include "games/mahjong/model/mjclassiclayoutfile.h"
#include "gexlib/platform/random.h"

// Random removals of free pairs tried before a layout counts as one that no order clears.
constexpr int32_t MAHJONG_CLEARING_TRIES = 1000;

enum class MahjongLayoutProblem {
  kTileCount,        // not 4 to 144 tiles, or not a multiple of four
  kOverlap,          // two tiles of one layer overlap
  kHanging,          // a tile above the ground hangs, in part, over a gap
  kNoClearingOrder,  // no removal of free pairs tried empties it
};

struct MahjongLayoutFinding {
  MahjongLayoutProblem problem;
  MahjongPlace place{};  // the tile that overlaps or hangs
  MahjongPlace other{};  // the tile it overlaps
};

// Everything wrong with a layout of these places, in the order above; empty for a sound layout.
// The clearing order is looked for only in a layout without the other faults.
std::vector<MahjongLayoutFinding> CheckLayoutPlaces(const std::vector<MahjongPlace>& places,
                                                    int32_t tries = MAHJONG_CLEARING_TRIES);

// Each of the tile's four cells lies over a cell of a tile on the layer directly below.
bool RestsOnTilesBelow(const MahjongPlace& tile, const MahjongOccupancy& below);

// A table holding the places in their order, each with face 1.
MahjongTileTable TableOfPlaces(const std::vector<MahjongPlace>& places);

// Removes pairs of free tiles, chosen at random, until none is left or no two are free; true when
// the table emptied.
bool EmptiesByRandomPairs(MahjongTileTable tiles, Random& random);
