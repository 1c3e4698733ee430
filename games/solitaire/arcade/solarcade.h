// The arcade games' shared display: the countdown with its ticking tenths digit, the round picture,
// the running total in six digits, and the standings dialog that closes every round.
#pragma once

#include <cstdint>
#include <string>

#include "games/solitaire/engine/solgame.h"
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

// A two-digit counter of an arcade table (hand totals, runs, pairs and the like): the tens digit
// shows only from 10 on, the ones digit always.
class SolArcadeCounter {
 public:
  SolArcadeCounter() = default;
  ~SolArcadeCounter();
  SolArcadeCounter(const SolArcadeCounter&) = delete;
  SolArcadeCounter& operator=(const SolArcadeCounter&) = delete;

  // Makes the digits once, showing 0.
  void Create(int32_t onesX, int32_t tensX, int32_t y);
  void Show(int32_t value);
  void Hide();
  gexProp* GetOnes() const { return ones; }
  gexProp* GetTens() const { return tens; }

 private:
  gexProp* ones = nullptr;
  gexProp* tens = nullptr;
};

// A timed arcade game: a series of rounds, one deal each, against the countdown, each round's
// score and time bonus added to the running total. The types differ in their rules table (rounds,
// threshold, win mark, stock) and in what their own rounds count and score.
class SolArcadeGame : public Solitaire_Game {
 public:
  // Every press reaches an arcade table as a single click while it exists.
  SolArcadeGame();
  ~SolArcadeGame() override;

  // The round advance of every deal: one card a stock draw, the round counters cleared, the next
  // round (round 1 starts the total again) and the full clock.
  void ReadOptions() override;
  // Adds the round's score and time bonus to the total, ends the game after the last round or on
  // a missed threshold (or when forced), and shows the standings, after the win celebration for
  // a won game.
  void EndArcadeRound(bool forced) override;
  bool IsWon() override;

 protected:
  virtual void ClearRoundCounters() {}
  // Puts a saved game's clock, round and total back: at least one second is left.
  void RestoreArcadeRound(int32_t savedSeconds, int32_t savedRound, int32_t savedTotal);
  // Starts the clock on the round's first play; false when it already runs.
  bool StartClockOnce();
  // A deck index for a saved block: -1 for none.
  int8_t SavedIndex(SolCard* card) const;
  // The deck card of a saved index; null for -1.
  SolCard* CardAt(int8_t index) const;

  // The round's end is counted once, whatever ends it first.
  bool roundOver = false;
};

// Sends a card just laid on a pile flying there from where it lay before, at the player's speed.
void FlyCardFrom(SolCard* card, int32_t fromX, int32_t fromY);
// Sends the card the stock just turned flying from the stock to its pile.
void FlyCardFromStock(SolCard* card);

// Adds the arcade types' classes to the room's factory.
void RegisterSolitaireArcadeGames();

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
    TEXT_MARK = 8,
  };

  explicit SolArcadeStandingsDialog(bool gameEnds);
  void CreateControls() override;
  bool EndsGame() const { return gameEnds; }
  // The title's string id for the table as it stands.
  static const char* GetTitleKey(bool gameEnds);
  // The mark the game must reach to go on or to be won, and the round's total against it.
  static std::string GetMarkText();

 private:
  bool gameEnds;
};

// The standings' OK: the next deal starts the next round or, after the last, a new game.
class SolDialogOkayButton : public gexButton {
 public:
  void Click() override;
};
