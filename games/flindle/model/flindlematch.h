// What happens when a fired piece comes to rest: matches of three and the groups that fall with
// them, the bomb, the wild card and the wipe-out piece, decided at once; the room plays the
// effect out from the result.
#pragma once

#include <cstdint>
#include <vector>

#include "games/flindle/model/flindleboard.h"

enum class FlindleEffect : int32_t {
  kNone,       // the piece stays (a group of fewer than three, or a wild card at the ceiling)
  kMatch,      // three or more removed, with the groups that hung from them
  kBomb,       // a bomb's cell and its six neighbours blown away
  kWildCard,   // a wild card took a colour, then was matched like it
  kWildCards,  // a wild card met a wild card: both stay
  kWipeOut,    // a wipe-out piece swept its row
};

// A piece taken from the board, with the cell it lay in.
struct FlindleRemoved {
  FlindleCell cell = FLINDLE_NO_CELL;
  int32_t kind = FLINDLE_EMPTY;
};

struct FlindleLanding {
  FlindleCell cell = FLINDLE_NO_CELL;  // where the fired piece came to rest
  FlindleEffect effect = FlindleEffect::kNone;
  // A wild card's cell and the colour its new piece has.
  FlindleCell wildCell = FLINDLE_NO_CELL;
  int32_t wildColour = FLINDLE_EMPTY;
  std::vector<FlindleRemoved> matched;
  std::vector<FlindleRemoved> falling;
  // A bomb's pieces, its centre first, then up-left .. down-right.
  std::vector<FlindleRemoved> blown;
  // A wipe-out: the piece itself, its row's pieces in sweep order, the direction, and the fired
  // piece when it lay in another row.
  FlindleRemoved wipeOut;
  std::vector<FlindleRemoved> swept;
  bool sweepLeft = false;
  FlindleRemoved single;
  // Penalty pieces for the opponent: every piece of a match beyond the third, falling ones too.
  int32_t penalty = 0;
  bool deadZone = false;

  int32_t RemovedCount() const {
    return int32_t(matched.size() + falling.size() + blown.size() + swept.size()) +
           (wipeOut.cell != FLINDLE_NO_CELL) + (single.cell != FLINDLE_NO_CELL);
  }
};

// The fired piece of `kind` placed into `cell` (an occupied cell gives way to the nearest empty
// one) and its effect carried out on the board. `touched` is the cell whose piece stopped the
// flight, or the landing cell itself when the piece stuck to the ceiling.
FlindleLanding LandFlindlePiece(FlindleBoard& board, FlindleCell cell, int32_t kind,
                                FlindleCell touched);

// The match test from a cell that has just received a piece: the group of its kind linked to it
// and, when three or more, the groups that no longer hang from the ceiling, all taken out.
void MatchAndRemove(FlindleBoard& board, FlindleCell cell, FlindleLanding& landing);
