// Where the developer's search inspection view lays out each search state's piles, and how it
// makes the state it watches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/solitaire/model/engine/solsearchframe.h"

// One pile drawn at a place of the main plane; the pyramid lays itself out and ignores the place.
struct SolSearchPlace {
  int32_t pile;
  int32_t x;
  int32_t y;
};

struct SolSearchLayout {
  // The state's name as the inspection tool takes it ("Klondike", "FourSeasons", ...).
  const char* name;
  int32_t statusTextId;
  // In drawing order.
  std::vector<SolSearchPlace> places;
  // A fresh state under the game's default options.
  std::unique_ptr<SolPlayoutSearch> (*make)(uint64_t seed);
};

// The fourteen search states, one row each.
const std::vector<SolSearchLayout>& SolSearchLayouts();
// The row of the name, or null.
const SolSearchLayout* FindSolSearchLayout(const char* name);
