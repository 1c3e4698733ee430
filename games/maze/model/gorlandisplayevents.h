// What the maze games' rules, room and round scripts ask of the display: every view change is one
// call here, and the defaults draw nothing, so that a headless game runs on this class as it
// stands.
#pragma once

#include <cstdint>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/rect.h"

class GorlanDisplayEvents {
 public:
  virtual ~GorlanDisplayEvents() = default;

  // --- Whole display ---
  // Redraws everything from the state (background, grid, objects, plaques, scores).
  virtual void Refresh() {}
  // Builds the views anew after a restored game.
  virtual void Rebuild() {}
  // Before a new game or round: transient views go, floating scores are cleared, hint paths hidden.
  virtual void Reset() {}
  virtual void ResetFloatingScores() {}
  // Draws or clears each player's Oracle hint path from the state's hint paths.
  virtual void ShowHintPaths() {}
  // Running Oracles find their hint paths again (and, once no Item is left, the way to the exit).
  virtual void UpdateAfterMove() {}
  // The whole maze, and one band of it (a row, or a column when byRows is false) while a turned
  // maze is revealed.
  virtual void DrawMaze() {}
  virtual void DrawMazeBand(int32_t /*band*/, bool /*byRows*/) {}
  // Grid columns first to last, both included, after walls or a trap door changed.
  virtual void RedrawColumns(int32_t /*first*/, int32_t /*last*/) {}
  // The object of one cell changed its state or picture.
  virtual void UpdateObjectView(int32_t /*x*/, int32_t /*y*/) {}

  // --- Stages ---
  // Stage 1: the maze is about to start (the result views of the last maze go).
  virtual void PrepareStart() {}
  // The countdown picture's cel (3 - count: three, two, one, go), and its end.
  virtual void ShowCountdown(int32_t /*picture*/, int32_t /*cel*/) {}
  virtual void HideCountdown() {}
  // Stage 2: the pieces are placed and the maze is shown; EndMaze takes its views down.
  virtual void StartMaze() {}
  virtual void EndMaze() {}
  // Gorlan's result of a maze; Vessik's result of a round; the round bonus as it drains.
  virtual void ShowGorlanResult() {}
  virtual void ShowRoundResult() {}
  virtual void ShowRoundBonus() {}
  // One-player Gorlan's goal and elapsed clocks.
  virtual void ShowClocks() {}
  virtual void HideClocks() {}
  // The open-exit markers beside each player's exit gate.
  virtual void ShowExitOpen() {}
  // The solution path's cell `step` of `length` is painted.
  virtual void ShowSolutionStep(int32_t /*step*/, int32_t /*length*/) {}
  // Play was paused or resumed.
  virtual void ShowPaused(bool /*paused*/) {}

  // --- Pieces ---
  // The piece's hit rectangle with its anchor at the point: the picture's bounds.
  virtual Rect GetPieceRect(const GorlanState& state, int32_t seat, GorlanPoint at);
  // A piece moved or changed its look; a piece's knock-out stars start.
  virtual void ShowPiece(int32_t /*seat*/) {}
  virtual void StartKODisplay(int32_t /*seat*/) {}
  // A knock-out ended: the piece shows again without its stars.
  virtual void EndKODisplay(int32_t /*seat*/) {}
  // Take-off (landing false) or landing of a flying player.
  virtual void ShowFlight(int32_t /*player*/, bool /*landing*/) {}
  // A player fell through a trap door: hidden, then found on the landing cell.
  virtual void ShowFall(int32_t /*player*/) {}
  // The piece is moved back out of a dangerous corridor cell, to the cell given.
  virtual void ShuntPiece(int32_t /*player*/, GorlanPoint /*to*/) {}
  // The vampire look of the victim's piece on or off.
  virtual void ShowVampireVictim(int32_t /*victim*/, bool /*on*/) {}
  // The two Gorlan pieces met.
  virtual void ShowMeeting() {}
  // The thrown weapon's view follows the state's projectile point, or goes.
  virtual void MoveProjectile(int32_t /*player*/) {}
  virtual void HideProjectile(int32_t /*player*/) {}

  // --- Monsters ---
  // The Hydra's strike flung a piece (monster false: a seat) or a monster onto the landing cell,
  // where the state has already put it; whether any flung one is still in the air; the strike's
  // sparkles on its cell and across it.
  virtual void ShowFlung(bool /*monster*/, int32_t /*who*/, GorlanPoint /*landing*/) {}
  virtual bool IsFlying() { return false; }
  virtual void ShowSparkles(GorlanPoint /*cell*/, int32_t /*direction*/) {}
  virtual void UpdateMonster(int32_t /*which*/) {}
  virtual void HideMonster(int32_t /*which*/) {}
  virtual void ShowMonsterKO(int32_t /*which*/) {}
  virtual void StopMonsterKO(int32_t /*which*/) {}

  // --- Scores and indicators ---
  // A floating score text at the player's piece (nothing when all of them are in use).
  virtual void ShowFloatingScore(int32_t /*player*/, int32_t /*points*/) {}
  // An indicator flies from above the piece to one of the player's six slots; the rules have
  // already stored its kind there.
  virtual void FlyIndicator(int32_t /*player*/, int32_t /*slot*/, int32_t /*kind*/) {}
  virtual void UpdateIndicators() {}
  // The players' plaques with names and scores (Gorlan: clocks), and their places after a seat
  // change.
  virtual void UpdateScores() {}
  virtual void UpdatePlaques() {}

  // --- The room's cadences ---
  // Every tick of stage 2, after the rules moved the pieces in the state: their views follow.
  virtual void StepPieces() {}
  virtual void MoveFloatingScores() {}  // every tick of a running round
  virtual void AnimatePieces() {}       // every 15 ticks
  virtual void AnimateWater() {}        // every 20 ticks, Greek Vessik
  virtual void UpdateDarkEyes() {}      // every 10 ticks, Vessik
  virtual void UpdateKOStars() {}       // every 30 ticks

  // --- The room ---
  // A key event the room did not claim (type 4 character, 21 key down, 22 key up); true when the
  // display used it.
  virtual bool HandleKey(int32_t /*type*/, int32_t /*key*/) { return false; }
  // The screen point of a seat's character; (-1, -1) when the display has none.
  virtual GorlanPoint GetSeatPosition(int32_t /*seat*/) { return {}; }
};
