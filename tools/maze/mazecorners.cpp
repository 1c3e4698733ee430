/*
 * Generates wall configurations with nested loops and passes each to a callback, storing none of
 * them. ForEachCorner fixes the look, the number of players and the state of the exits in a base
 * corner; InsideCorners and BorderCorners then vary the walls on copies of it. Fields that one of
 * the two doesn't set keep the value they have in the base.
 */
#include "tools/maze/mazecorners.h"

#include <initializer_list>
#include <vector>

namespace mazeart {

const char* LookName(MazeLook look) {
  switch (look) {
    case MazeLook::kGreek:
      return "Vessik Greek";
    case MazeLook::kHaunted:
      return "Vessik Haunted";
    default:
      return "Gorlan";
  }
}

namespace {

// The walls a cell can have between itself and an inside neighbour.
const std::vector<int32_t> kInnerWalls = {MAZE_WT_OPEN, MAZE_WT_INNER, MAZE_WT_OPENED, 5, 6, 7};

// The theme is filled in for Gorlan too: any look but Haunted gets the Greek one.
GorlanCorner BaseCorner(MazeLook look, bool twoPlayers, bool leftOpen, bool rightOpen) {
  GorlanCorner c;
  c.gameType = look == MazeLook::kGorlan ? MAZE_GT_SIMPLE : MAZE_GT_REGULAR;
  c.theme = look == MazeLook::kHaunted ? MAZE_MT_HAUNTED : MAZE_MT_GREEK;
  c.twoPlayers = twoPlayers;
  c.leftExitOpen = leftOpen;
  c.rightExitOpen = rightOpen;
  return c;
}

// The base is taken by value, so the loops can overwrite its flags without changing what
// BorderCorners receives.
void InsideCorners(GorlanCorner base, const std::function<void(const GorlanCorner&)>& visit) {
  for (const bool firstColumn : {false, true}) {
    for (const bool firstRow : {false, true}) {
      for (const bool gate : {false, true}) {
        if (gate && !firstColumn) continue;  // the right gate is seen from the border corners
        base.firstColumn = firstColumn;
        base.firstRow = firstRow;
        base.isGate = gate;
        const std::vector<int32_t> tops =
            firstRow ? std::vector<int32_t>{MAZE_WT_BORDER} : kInnerWalls;
        // A gate takes the place of the border wall on the left side, so the first column has just
        // one possible left wall per pass.
        const std::vector<int32_t> lefts =
            firstColumn ? std::vector<int32_t>{gate ? MAZE_WT_EXIT_DOOR : MAZE_WT_BORDER}
                        : kInnerWalls;
        // The bottom and right walls may also be the border, as in a cell of the last row or
        // column.
        std::vector<int32_t> sides = kInnerWalls;
        sides.push_back(MAZE_WT_BORDER);
        // -1 stands for a wall that doesn't exist, as the first column has no cell to its left;
        // the first row does the same for the cell above.
        const std::vector<int32_t> leftTops =
            firstColumn ? std::vector<int32_t>{-1}
                        : (firstRow ? std::vector<int32_t>{MAZE_WT_BORDER} : kInnerWalls);
        const std::vector<int32_t> aboveLefts =
            firstRow ? std::vector<int32_t>{-1}
                     : (firstColumn ? std::vector<int32_t>{MAZE_WT_BORDER, MAZE_WT_EXIT_DOOR}
                                    : kInnerWalls);
        // Away from the first row and column this makes 6 * 6 * 7 * 7 * 6 * 6 = 63504 calls per
        // base, so the callback should be cheap.
        for (int32_t top : tops)
          for (int32_t left : lefts)
            for (int32_t bottom : sides)
              for (int32_t right : sides)
                for (int32_t leftTop : leftTops)
                  for (int32_t aboveLeft : aboveLefts) {
                    // This copy lives only for the call; a visitor that wants to keep the corner
                    // must copy it.
                    GorlanCorner c = base;
                    c.top = top;
                    c.left = left;
                    c.bottom = bottom;
                    c.right = right;
                    c.leftCellTop = leftTop;
                    c.aboveCellLeft = aboveLeft;
                    visit(c);
                  }
      }
    }
  }
}

void BorderCorners(MazeLook look, GorlanCorner base,
                   const std::function<void(const GorlanCorner&)>& visit) {
  // The floor style varies only in Haunted; the other looks get the single style 0.
  const std::vector<int32_t> styles =
      look == MazeLook::kHaunted ? std::vector<int32_t>{0, 1, 2} : std::vector<int32_t>{0};
  std::vector<int32_t> tops = kInnerWalls;
  tops.push_back(MAZE_WT_BORDER);
  for (const bool right : {false, true}) {
    for (const bool bottom : {false, true}) {
      // With neither border this would be an inside point, which InsideCorners covers.
      if (!right && !bottom) continue;
      for (const bool firstColumn : {false, true}) {
        for (const bool firstRow : {false, true}) {
          // The border corners lie beyond the last column or row, so never in the first of both.
          if ((right && firstColumn) || (bottom && firstRow)) continue;
          for (const bool gate : {false, true}) {
            if (gate && !right) continue;  // only the last column holds the right gate
            for (int32_t top : tops) {
              // The wall above is the border exactly when the cell is in the first row; other
              // pairings are dropped.
              if (firstRow != (top == MAZE_WT_BORDER)) continue;
              for (int32_t style : styles) {
                GorlanCorner c = base;
                c.rightBorder = right;
                c.bottomBorder = bottom;
                c.firstColumn = firstColumn;
                c.firstRow = firstRow;
                c.borderCellGate = gate;
                c.borderCellTop = top;
                c.borderFloorStyle = style;
                visit(c);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace

// Three flags give eight bases per look, and each goes through both generators.
void ForEachCorner(MazeLook look, const std::function<void(const GorlanCorner&)>& visit) {
  for (const bool twoPlayers : {false, true})
    for (const bool leftOpen : {false, true})
      for (const bool rightOpen : {false, true}) {
        const GorlanCorner base = BaseCorner(look, twoPlayers, leftOpen, rightOpen);
        InsideCorners(base, visit);
        BorderCorners(look, base, visit);
      }
}

}  // namespace mazeart
