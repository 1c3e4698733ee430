// Every local wall configuration a grid point of a maze can show, per game and theme: the walls
// meeting at the point, the opened ones, the free sides, the gate and the exits' state.
#pragma once

#include <functional>

#include "games/maze/model/gorlanstate.h"

namespace mazeart {

// The three looks of the family: Gorlan, and Vessik's two themes.
enum class MazeLook { kGorlan, kGreek, kHaunted };

constexpr MazeLook kMazeLooks[3] = {MazeLook::kGorlan, MazeLook::kGreek, MazeLook::kHaunted};

const char* LookName(MazeLook look);

// Calls `visit` once for every corner the maze builder can leave, inside the grid and on its right
// and bottom border. A carved maze is a tree, so the four walls that meet at an inside point are
// never all carved open: at least one stands or was opened afterwards.
void ForEachCorner(MazeLook look, const std::function<void(const GorlanCorner&)>& visit);

}  // namespace mazeart
