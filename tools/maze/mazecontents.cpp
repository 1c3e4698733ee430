#include "tools/maze/mazecontents.h"

// A Gorlan maze holds nothing but its walls and gates; Vessik's round contents follow.
void MazeCellMarks(const GorlanState& /*state*/, int32_t /*x*/, int32_t /*y*/, char& before,
                   char& after) {
  before = ' ';
  after = ' ';
}

void PrintMazeContents(const GorlanState& /*state*/, FILE* /*out*/) {}
