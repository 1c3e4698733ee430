// The three scripts that stage moments of a maze game: the countdown before play, the painting of
// Gorlan's solution path, and the rebuilding of the maze when a player takes the Maze Reorient
// item. Each runs as the room script's sub-script and wakes it when it ends.
#pragma once

#include <cstdint>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/gexscript.h"

// Three, two, one, go: one picture a second, play a second after the last.
class GorlanCountdownScript : public gexScript {
 public:
  GorlanCountdownScript();
  ~GorlanCountdownScript() override;
  void ChangeState() override;

 private:
  int32_t picture_;
  int32_t count_ = 3;
};

// The solution path, one cell every 4 ticks; all the rest at once once Esc was pressed.
class GorlanDrawSolutionScript : public gexScript {
 public:
  GorlanDrawSolutionScript();
  ~GorlanDrawSolutionScript() override;
  void ChangeState() override;

 private:
  int32_t count_ = 0;
  int32_t length_ = 0;
};

// A new maze around the kept gates and objects, revealed one row or column every 10 ticks while
// play is held.
class GorlanReorientMazeScript : public gexScript {
 public:
  GorlanReorientMazeScript(int32_t x, int32_t y);
  ~GorlanReorientMazeScript() override;
  void ChangeState() override;

 private:
  int32_t count_ = 0;
  bool byRows_;
  GorlanPoint cell_;
};
