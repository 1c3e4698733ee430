// The room's high-score attract mode: after a game with high scores ends, the board shows itself
// step by step and comes back every few seconds until the player does something.
#pragma once

#include <cstdint>

#include "gexlib/gexscript.h"

// The room script's sub-script while attract mode is on. Its states: 0 waits the delay; 1 shows
// the board's frame and titles; 2 and 3 the top row and the other rows, 90 ticks apart; 4 leaves
// the board up for 600 ticks; 5 closes it and either ends attract mode (a game that shows its
// high scores once) or starts again after 300 ticks. Deleting it closes the board.
class HighScoresAttractModeScript : public gexScript {
 public:
  static constexpr int32_t DEFAULT_DELAY = 60;
  static constexpr int32_t STEP_TICKS = 90;
  static constexpr int32_t SHOWN_TICKS = 600;
  static constexpr int32_t PAUSE_TICKS = 300;

  // A delay of 0 is the default delay.
  explicit HighScoresAttractModeScript(int32_t delay);
  ~HighScoresAttractModeScript() override;

  void ChangeState() override;

 private:
  bool showsOnce = false;
  int32_t delay = DEFAULT_DELAY;
};
