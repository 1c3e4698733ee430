// What lies in a maze beyond its walls and gates, as mazetool prints it: the marks of a cell and
// the lines under the grid.
#pragma once

#include <cstdint>
#include <cstdio>

#include "games/maze/model/gorlanstate.h"

// The two marks printed on either side of the middle of cell (x, y); a space for nothing.
void MazeCellMarks(const GorlanState& state, int32_t x, int32_t y, char& before, char& after);

// The lines printed under the grid: the key of the marks and what the round holds.
void PrintMazeContents(const GorlanState& state, FILE* out);
