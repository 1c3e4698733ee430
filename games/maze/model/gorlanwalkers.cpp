/*
 * Moves the players' pieces through the maze, one fixed step at a time. MovePiece is the per-tick
 * entry: it waits out the seat's step interval, reads the keys only while the piece is at rest,
 * then tries the step against exit, walls and cell contents in that order. A piece once started
 * keeps going until something stops it, normally the next cell spot. Position, direction and the
 * moving flag live in the shared GorlanState; only the step counters are kept here. Sounds and
 * power changes go through the state's host, keys, drawing and item rules through the events
 * object.
 */
#include "games/maze/model/gorlanwalkers.h"

#include <algorithm>
#include <cstdio>

#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kPieceStep = 10;
constexpr int32_t kSmashSound = 3602019;
constexpr int32_t kFlightSound = 3602018;

// Edges that only touch do not overlap: a piece ending at x = 10 is clear of a wall starting at x
// = 10.
bool Overlaps(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

// The offsets are relative to the piece's anchor: 28 by 28 in the regular game, 14 by 13
// otherwise.
Rect GorlanPieceEvents::DefaultPieceRect(const GorlanState& state, int32_t /*seat*/,
                                         GorlanPoint at) {
  if (state.GetGameType() == MAZE_GT_REGULAR) return {at.x - 3, at.y - 7, at.x + 25, at.y + 21};
  return {at.x - 3, at.y, at.x + 11, at.y + 13};
}

GorlanPieces::GorlanPieces(GorlanState& state, GorlanPieceEvents& events)
    : state_(state), events_(events) {}

void GorlanPieces::SetMoveDirection(int32_t seat, int32_t direction) {
  state_.SetPlayerMotion(seat, direction, false);
}

// With its counter at 0 a piece waits a whole interval before its next step.
void GorlanPieces::ResetStepTimers() {
  std::fill(std::begin(stepTicks_), std::end(stepTicks_), 0);
}

// The piece is put back on the spot of the cell it is in, so that it does not wake between two
// cells, and with the moving flag cleared it takes its next direction from the keys.
void GorlanPieces::KnockOutPiece(int32_t seat, int32_t ticks) {
  state_.SetPlayerMoving(seat, false);
  GorlanPoint cell = state_.GetPlayerCellCoords(seat);
  state_.SetPlayerPosition(seat, state_.CellToScreen(cell.x, cell.y));
  state_.KnockOutPlayerFor(seat, ticks);
  events_.StartKODisplay(seat);
  events_.ShowPiece(seat);
}

// Any type not named here lets the piece through, including the exit marks set by MarkPlayerExit.
bool GorlanPieces::BlocksPiece(int32_t type) const {
  if (type == MAZE_WT_INNER || type == MAZE_WT_BORDER) return true;
  return type == MAZE_WT_EXIT_DOOR && !state_.IsExitOpen();
}

// Cells store only their top and left walls, so the right and bottom borders, at x == width and y
// == height, have no cell and are made up here. The corner point (width, height) is open on both
// sides. x and y must lie within 0 to width and 0 to height, as the cell is used without a null
// check.
int32_t GorlanPieces::GridPointWall(int32_t x, int32_t y, int32_t side) const {
  const int32_t width = state_.GetMazeGridWidth();
  const int32_t height = state_.GetMazeGridHeight();
  if (x == width) {
    // The right border: the exit door beside the right gate.
    if (side != MAZE_WALL_LEFT || y >= height) return MAZE_WT_OPEN;
    return state_.IsGateAt(width - 1, y) ? MAZE_WT_EXIT_DOOR : MAZE_WT_BORDER;
  }
  if (y == height) return side == MAZE_WALL_TOP ? MAZE_WT_BORDER : MAZE_WT_OPEN;
  const GorlanCell* cell = state_.GetCell(x, y);
  return side == MAZE_WALL_TOP ? cell->topWall : cell->leftWall;
}

// With the grid at 0, 0 and cells of 40, point (1, 2) gives a top wall from 46, 87 to 86, 100 and
// a left wall from 46, 87 to 56, 130. The 3 extra units let the left wall reach into the top wall
// of the row below.
Rect GorlanPieces::WallRect(int32_t x, int32_t y, int32_t side) const {
  const int32_t size = state_.GetCellSize();
  const int32_t left = state_.GetGridLeft() + 6 + x * size;
  const int32_t top = state_.GetGridTop() + 7 + y * size;
  if (side == MAZE_WALL_TOP) return {left, top, left + size, top + 13};
  return {left, top, left + 10, top + size + 3};
}

// More than a test: a strong player's hit smashes the wall, plays the sound and redraws the maze,
// so call it once per step. Flying and ghost pieces return early and skip the side limits at the
// end too.
bool GorlanPieces::HitsWall(int32_t seat, const Rect& r) {
  if (state_.IsPlayerFlying(seat) || state_.IsPlayerGhost(seat)) return false;
  const int32_t width = state_.GetMazeGridWidth();
  const int32_t height = state_.GetMazeGridHeight();
  bool hit = false;
  GorlanPoint at;
  int32_t hitSide = MAZE_WALL_TOP;
  int32_t hitType = 0;
  for (int32_t y = 0; y <= height && !hit; ++y) {
    for (int32_t x = 0; x <= width && !hit; ++x) {
      for (int32_t side : {MAZE_WALL_TOP, MAZE_WALL_LEFT}) {
        int32_t type = GridPointWall(x, y, side);
        if (BlocksPiece(type) && Overlaps(WallRect(x, y, side), r)) {
          hit = true;
          at = {x, y};
          hitSide = side;
          hitType = type;
          break;
        }
      }
      const GorlanCell* cell = state_.GetCell(x, y);
      // A post blocks even where both walls of its point are open. It records no wall type or
      // position, as there is no wall to smash.
      if (!hit && cell && state_.HasCornerPost(cell)) {
        Rect post = WallRect(x, y, MAZE_WALL_TOP);
        post.right = post.left + 13;
        post.bottom = post.top + 10;
        hit = Overlaps(post, r);
      }
    }
  }
  // Only the first wall found is smashed, and only an inner one; borders and doors hold. The hit
  // stays true, so this step is still refused and the gap can be used from the next one.
  if (hit && hitType == MAZE_WT_INNER && at.x < width && at.y < height &&
      state_.GetPlayerPower(seat) == MAZE_POWER_STRONG) {
    state_.PlayerSmashWall(seat, at.x, at.y, hitSide);
    char line[64];
    std::snprintf(line, sizeof line, "Smashed %s wall at %d, %d\n",
                  hitSide == MAZE_WALL_TOP ? "Top" : "Left", at.x, at.y);
    events_.Trace(line);
    state_.Host().PlayWav(kSmashSound);
    events_.DrawMaze();
  }
  // Each player leaves only through his own side.
  const int32_t left = state_.GetGridLeft();
  // Seat 0 leaves on the left and seat 1 on the right, so each is held at the opposite edge even
  // if a door there is open.
  if (seat == 0 && r.right > left + 10 + width * state_.GetCellSize()) hit = true;
  if (seat == 1 && r.left < left) hit = true;
  return hit;
}

// Seat 0 is out once 5 units past the left edge. For seat 1 an inset of the full width means the
// whole piece must be past the right edge, while the inset of 20 is enough with 20 units past it.
// Only the position is tested, not the door.
bool GorlanPieces::HasReachedExit(int32_t seat, const Rect& r) const {
  const int32_t left = state_.GetGridLeft();
  if (seat == 0) return r.left + 5 <= left;
  const int32_t edge = left + state_.GetMazeGridWidth() * state_.GetCellSize();
  int32_t inset =
      state_.GetGameType() == MAZE_GT_REGULAR && state_.GetMazeTheme() == MAZE_MT_HAUNTED
          ? 20
          : r.Width();
  return r.right - inset >= edge;
}

// Takes the cell the step would lead to. A flyer heading outward from the outermost row or column
// is placed on the nearest cell inside and loses its power; true tells the caller that this
// happened.
bool GorlanPieces::FliesOffMaze(int32_t seat, int32_t x, int32_t y) {
  const int32_t width = state_.GetMazeGridWidth();
  const int32_t height = state_.GetMazeGridHeight();
  const int32_t d = state_.GetPlayerMotion(seat);
  const GorlanCell* exit = state_.GetPlayerExitGate(seat);
  // Passing the border on the row of the seat's own gate, with the exit open, is a proper way out
  // and is left alone.
  if (exit && state_.IsExitOpen() && exit->y == y &&
      ((exit->x == 0 && x < 0) || (exit->x == width - 1 && x >= width))) {
    return false;
  }
  bool off = false;
  if (x <= 0 && d == MAZE_DIR_LEFT) {
    x = 0;
    off = true;
  } else if (x >= width - 1 && d == MAZE_DIR_RIGHT) {
    x = width - 1;
    off = true;
  }
  if (y <= 0 && d == MAZE_DIR_UP) {
    y = 0;
    off = true;
  } else if (y >= height - 1 && d == MAZE_DIR_DOWN) {
    y = height - 1;
    off = true;
  }
  if (!off) return false;
  state_.PlacePlayerOnCell(seat, x, y, true);
  state_.Host().EndPower(seat);
  return true;
}

bool GorlanPieces::MarkPlayerExit(int32_t seat) {
  int32_t side = state_.GetPlayerMotion(seat);
  if (side == MAZE_DIR_UNMOVING) side = state_.GetPlayerDirection(seat);
  // Without a usable direction the mark goes on the bottom side, which also keeps the lookups
  // below in range.
  if (side < MAZE_DIR_UP || side > MAZE_DIR_LASTDIR) side = MAZE_DIR_DOWN;
  const GorlanPoint at = state_.GetPlayerCellCoords(seat);
  // Up and Left are the cell's own top and left walls, Down and Right its neighbour's.
  GorlanCell* cell = (side == MAZE_DIR_UP || side == MAZE_DIR_LEFT)
                         ? state_.GetCell(at.x, at.y)
                         : state_.GetCell(at.x, at.y, side);
  // Refusals come before the old mark is cleared, so a failed try leaves it in place.
  if (!cell || !state_.GetCell(at.x, at.y)) return false;
  uint8_t& wall = (side == MAZE_DIR_UP || side == MAZE_DIR_DOWN) ? cell->topWall : cell->leftWall;
  if (wall != MAZE_WT_OPEN && wall != MAZE_WT_OPENED) return false;
  const uint8_t mark = uint8_t(MAZE_WT_SPECIAL_FIRST + 1 + seat);
  bool cleared = false;
  // A seat has at most one mark, so the search ends at the first. The new mark is written only
  // afterwards, or the search could find and clear it.
  for (int32_t y = 0; y < state_.GetMazeGridHeight() && !cleared; ++y) {
    for (int32_t x = 0; x < state_.GetMazeGridWidth() && !cleared; ++x) {
      GorlanCell* other = state_.GetCell(x, y);
      for (uint8_t* old : {&other->topWall, &other->leftWall}) {
        if (*old != mark) continue;
        *old = MAZE_WT_OPEN;
        cleared = true;
        break;
      }
    }
  }
  wall = mark;
  events_.DrawMaze();
  return true;
}

void GorlanPieces::MovePiece(int32_t seat) {
  const int32_t stage = state_.GetStage();
  if ((stage != MAZE_GS_PLAY_START && stage != MAZE_GS_PLAY) || state_.HasPlayerFinished(seat) ||
      state_.GetPlayerKOTicks(seat) > 0 || state_.GetPlayerFellThroughTrapDoor(seat) ||
      state_.Host().IsDisplayPaused()) {
    return;
  }
  // The direction indexes the five-entry step tables below.
  if (!VASSERT(state_.GetPlayerMotion(seat) <= MAZE_DIR_LASTDIR)) return;
  const int32_t interval = state_.GetPlayerEffectiveSpeed(seat);
  if (interval < 0) return;
  // The counter runs at rest as well: with an interval of 3 the keys are looked at on every third
  // tick, and a tap between those is not seen. A negative interval returns above and leaves the
  // counter as it was.
  if (++stepTicks_[seat] < interval) return;
  stepTicks_[seat] = 0;
  const bool vessik = state_.GetGameType() == MAZE_GT_REGULAR;
  if (!state_.IsPlayerMoving(seat)) {
    int32_t chosen = MAZE_DIR_UNMOVING;
    // Key order matches the direction numbers, Up 1 to Right 4. The first held key wins, so Up
    // beats Right.
    for (int32_t j = 0; j < 4 && chosen == MAZE_DIR_UNMOVING; ++j) {
      if (events_.IsKeyDown(kGorlanSeatKeys[seat][j])) chosen = j + 1;
    }
    SetMoveDirection(seat, chosen);
    if (chosen == MAZE_DIR_UNMOVING) return;
  }
  const int32_t d = state_.GetPlayerMotion(seat);
  if (d == MAZE_DIR_UNMOVING) {
    state_.SetPlayerMoving(seat, false);
    return;
  }
  const GorlanPoint position = state_.GetPlayerPosition(seat);
  const GorlanPoint cellAt = state_.GetPlayerCellCoords(seat);
  GorlanPoint next = {position.x + kPieceStep * kGorlanStepX[d],
                      position.y + kPieceStep * kGorlanStepY[d]};
  GorlanPoint nextCell = state_.ScreenToCell(next.x, next.y);
  const bool leaving = !(nextCell == cellAt);
  // Read before the step, since entering the next cell may move the player; the web belongs to the
  // cell being left.
  const bool web = state_.GetCellWeb(cellAt.x, cellAt.y);
  bool stop = false;
  if (!state_.IsPlayerMoving(seat)) {
    if (!state_.CanPlayerCrossWall(seat, state_.GetCell(cellAt.x, cellAt.y), d)) return;
    if ((state_.IsPlayerFlying(seat) || state_.IsPlayerGhost(seat)) &&
        FliesOffMaze(seat, nextCell.x, nextCell.y)) {
      char line[48];
      std::snprintf(line, sizeof line, "Player %d flying illegally\n", seat);
      events_.Trace(line);
      // The rest of the step then works with the cell's own spot instead of a point off the maze.
      next = state_.CellToScreen(cellAt.x, cellAt.y);
      nextCell = cellAt;
      stop = true;
    } else {
      state_.SetPlayerMoving(seat, true);
      state_.SetPlayerDirection(seat, d);
    }
  }
  events_.FireWeapon(seat, cellAt, d);
  const Rect r = events_.GetPieceRect(state_, seat, next);
  const int32_t creature = state_.GetMonsterIndexOfType(MAZE_I_CREATURE);
  // Running into the Creature sets it on this seat, but the branches below still decide whether
  // the piece moves.
  if (creature >= 0 && state_.GetMonsterCell(creature) == nextCell &&
      state_.CanPlayerBeHurt(seat, creature) && state_.GetMonsterMode(creature) != 2) {
    char line[48];
    std::snprintf(line, sizeof line, "Player %d ran into Creature!\n", seat);
    events_.Trace(line);
    state_.SetMonsterMode(creature, 1);
    state_.SetMonsterAttackPlayer(creature, seat);
    stop = true;
  }
  // A step out through a door leads to no cell, and so to no item.
  const int32_t item = state_.GetCell(nextCell.x, nextCell.y)
                           ? state_.GetMazeGridCellItem(nextCell.x, nextCell.y)
                           : MAZE_I_NONE;
  if (HasReachedExit(seat, r)) {
    state_.PlayerFinished(seat);
    state_.Host().StopWav(kFlightSound);
    events_.PlayerLeftMaze(seat);
    stop = true;
  } else if (vessik && (item == MAZE_I_HYDRA || item == MAZE_I_CREATURE)) {
    stop = true;
  } else if (HitsWall(seat, r)) {
    if (vessik) {
      // The regular game puts the piece back on a cell spot, the next cell's if that exists, and
      // turns it round. Other games leave it where it stood.
      GorlanPoint spot = state_.GetCell(nextCell.x, nextCell.y) ? nextCell : cellAt;
      state_.SetPlayerPosition(seat, state_.CellToScreen(spot.x, spot.y));
      SetMoveDirection(seat, GorlanState::GetOppositeDirection(d));
    }
    stop = true;
  } else {
    // When the item has moved the player, the planned position must not overwrite the new one. A
    // fall through a trap door ends the tick at once, without showing the piece.
    const bool moved = events_.EnterCell(seat, nextCell);
    if (state_.GetPlayerFellThroughTrapDoor(seat)) {
      SetMoveDirection(seat, MAZE_DIR_UNMOVING);
      state_.SetPlayerMoving(seat, false);
      return;
    }
    if (!moved) state_.SetPlayerPosition(seat, next);
    if (vessik && leaving && web) {
      // Leaving a cell tears its web, and the spider's count goes down with it to stay in step.
      state_.SetCellWeb(cellAt.x, cellAt.y, false);
      const int32_t spider = state_.GetMonsterIndexOfType(MAZE_I_SPIDER);
      if (spider >= 0) {
        state_.SetMonsterWebCount(spider, state_.GetMonsterWebCount(spider) - 1);
      }
      if (!events_.IsReorienting()) events_.DrawMaze();
    }
    // Stopping at each cell spot is what lets the player turn, as the keys are read only at rest.
    if (state_.IsPlayerAtAnchor(seat)) stop = true;
  }
  if (state_.GetNumPlayersInGame() == 2 && leaving) events_.CheckPlayersMeet();
  events_.ShowPiece(seat);
  if (stop) state_.SetPlayerMoving(seat, false);
}
