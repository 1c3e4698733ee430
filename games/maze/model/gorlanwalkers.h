// The players' pieces of Gorlan and Vessik: steered by the seat's keys from cell spot to cell
// spot, kept out of walls, let out only through their own exit, every fact kept in the state.
#pragma once

#include <cstdint>
#include <string>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/rect.h"

// The keys of the two seats, in the order Up, Left, Down, Right (the platform's virtual keys).
constexpr int32_t kGorlanSeatKeys[MAZE_MAX_PLAYERS][4] = {{38, 37, 40, 39}, {87, 65, 83, 68}};

// What the pieces ask of the keyboard, the rules and the display. The defaults serve a headless
// round: no key is held, a cell's item moves nobody, nothing is drawn.
class GorlanPieceEvents {
 public:
  virtual ~GorlanPieceEvents() = default;
  virtual bool IsKeyDown(int32_t /*virtualKey*/) { return false; }
  // The piece's hit rectangle with its anchor at the point: the display's picture bounds.
  virtual Rect GetPieceRect(const GorlanState& state, int32_t seat, GorlanPoint at) {
    return DefaultPieceRect(state, seat, at);
  }
  // A piece fills the middle of the room its cell's walls leave free.
  static Rect DefaultPieceRect(const GorlanState& state, int32_t seat, GorlanPoint at);
  // The rules apply the cell's item; true when that moved the player.
  virtual bool EnterCell(int32_t /*seat*/, GorlanPoint /*cell*/) { return false; }
  virtual void FireWeapon(int32_t /*seat*/, GorlanPoint /*cell*/, int32_t /*direction*/) {}
  // After the state has marked the player out of the maze: the exit bonus and the round's end.
  virtual void PlayerLeftMaze(int32_t /*seat*/) {}
  virtual void CheckPlayersMeet() {}
  virtual void ShowPiece(int32_t /*seat*/) {}
  virtual void StartKODisplay(int32_t /*seat*/) {}
  virtual void DrawMaze() {}
  virtual bool IsReorienting() { return false; }
  virtual void Trace(const std::string& /*line*/) {}
};

class GorlanPieces {
 public:
  GorlanPieces(GorlanState& state, GorlanPieceEvents& events);

  // One tick of the seat's piece.
  void MovePiece(int32_t seat);
  void SetMoveDirection(int32_t seat, int32_t direction);
  void KnockOutPiece(int32_t seat, int32_t ticks);
  // A restored game starts every piece's step afresh.
  void ResetStepTimers();
  bool HitsWall(int32_t seat, const Rect& r);
  bool HasReachedExit(int32_t seat, const Rect& r) const;
  bool FliesOffMaze(int32_t seat, int32_t x, int32_t y);
  // The seat's action key in a race: its own mark on the open side of its cell it faces (the
  // mark passes like an open wall), the seat's earlier mark taken away. False when that side is
  // closed (a wall, an exit door or a mark) and nothing changed.
  bool MarkPlayerExit(int32_t seat);

 private:
  // The rectangle of the wall on `side` (top or left) of grid point (x, y), with its type.
  Rect WallRect(int32_t x, int32_t y, int32_t side) const;
  int32_t GridPointWall(int32_t x, int32_t y, int32_t side) const;
  bool BlocksPiece(int32_t type) const;

  GorlanState& state_;
  GorlanPieceEvents& events_;
  int32_t stepTicks_[MAZE_MAX_PLAYERS] = {};
};
