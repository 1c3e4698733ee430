// The arcade games' shared display: the countdown with its ticking tenths digit, the round picture,
// the running total in six digits, and the standings dialog that closes every round.
#pragma once

#include <cstdint>

#include "gexlib/gexbutton.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexscript.h"

// Pictures and sounds of the arcade display.
constexpr int32_t SOL_DIGITS_PICTURE = 1012;
constexpr int32_t SOL_DIGIT_MINUS_CEL = 11;
constexpr int32_t SOL_ROUND_PICTURE = 1013;
constexpr int32_t SOL_FINAL_ROUND_CEL = 3;
constexpr int32_t SOL_STANDINGS_PICTURE = 3600243;
// The round picture stands at the buttons' place; its cel offsets put it where it shows.
constexpr int32_t SOL_ARCADE_ROUND_X = 80;
constexpr int32_t SOL_ARCADE_ROUND_Y = 100;
constexpr int32_t SOL_SOUND_HURRY = 7001;
constexpr int32_t SOL_SOUND_TIME_UP = 7002;
constexpr int32_t SOL_SOUND_START = 7007;
// The seconds left at which the hurry ticking starts.
constexpr int32_t SOL_HURRY_SECONDS = 9;
// Ten cels of six ticks each make one second of the countdown.
constexpr int32_t SOL_CLOCK_TICKS_PER_CEL = 6;

// The clock's script: every pass of its cycle below 0 is one second less.
class SolDigitScript : public gexScript {
 public:
  void ChangeState() override;
};

// Steps the clock's tenths digit from 9 down to 0; passing 0 cues the clock's script and starts
// again at 9.
class SolCounterCycle : public gexCycleReverseWithCue {
 public:
  static constexpr int32_t RESTART_CEL = 9;
  explicit SolCounterCycle(gexScript* caller) : gexCycleReverseWithCue(caller) {}
  void CycleDone() override;
};

// The standings between arcade rounds: the time bonus, the round's score and the total.
class SolArcadeStandingsDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t {
    TEXT_TITLE = 1001001,
    BUTTON_OK = 1,
    TEXT_BONUS_LABEL = 2,
    TEXT_ROUND_LABEL = 3,
    TEXT_TOTAL_LABEL = 4,
    TEXT_BONUS = 5,
    TEXT_ROUND = 6,
    TEXT_TOTAL = 7,
  };

  explicit SolArcadeStandingsDialog(bool gameEnds);
  void CreateControls() override;
  bool EndsGame() const { return gameEnds; }
  // The title's string id for the table as it stands.
  static const char* GetTitleKey(bool gameEnds);

 private:
  bool gameEnds;
};

// The standings' OK: the next deal starts the next round or, after the last, a new game.
class SolDialogOkayButton : public gexButton {
 public:
  void Click() override;
};
