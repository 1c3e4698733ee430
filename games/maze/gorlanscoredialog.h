// The maze games' end-of-round dialogs: Vessik's round result with each player's pose, name, score
// and bonus, Gorlan's race result with the winner or the time under the goal, and the pose cycle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexdialogbox.h"

class gexButton;
class gexProp;
class gexText;

// Plays a pose to its last cel, then, by theme, replays it, swings a winner between two cels or
// ends a finished game's pose on its closing cels.
class GorlanEndRoundCycle : public gexCycleForwardTo {
 public:
  GorlanEndRoundCycle(GorlanState& state, int32_t seat, bool isWinner, bool beatGoal);

  void Init(gexProp* prop, bool hideWhenDone) override;
  void Doit() override;
  void CycleDone() override;

 private:
  // From cel `from` towards `to` at `ticks` per cel.
  void PlayFrom(int32_t from, int32_t to, int32_t ticks);

  GorlanState& state_;
  bool beatGoal_;
  bool isWinner_;
  int32_t seat_;
  // The pose has played through once: what follows is its replay, swing or closing cels.
  bool playedOnce_ = false;
};

class GorlanScoreDialog : public gexDialogBox {
 public:
  static constexpr int32_t BUTTON_CONTINUE = 0;

  explicit GorlanScoreDialog(GorlanState& state);

  void CreateControls() override;
  // Fills the controls from the state's round result and shows the dialog.
  void ShowResult();
  void Doit() override;
  void OnButton(int32_t id) override;

  // For the tests: a seat's controls and the dialog's own.
  const gexText* NameText(int32_t seat) const { return seats_[seat].name; }
  const gexText* ScoreText(int32_t seat) const { return seats_[seat].score; }
  const gexText* BonusText(int32_t seat) const { return seats_[seat].bonus; }
  const gexProp* Plaque(int32_t seat) const { return seats_[seat].plaque; }
  const gexView* ResultView(int32_t seat) const { return seats_[seat].result; }
  const gexProp* Pose(int32_t seat) const { return seats_[seat].pose; }
  const gexView* LoseView(int32_t seat, int32_t which) const { return seats_[seat].lose[which]; }
  const gexProp* Twinkle() const { return twinkle_; }
  const gexProp* RoundPicture() const { return round_; }

 private:
  struct Seat {
    gexProp* plaque = nullptr;
    gexText* name = nullptr;
    gexText* score = nullptr;
    gexText* bonus = nullptr;
    gexView* result = nullptr;
    gexProp* pose = nullptr;
    std::array<gexView*, 2> lose{};
  };

  void ShowSeat(int32_t seat, bool beat, int32_t winner);
  void ShowSeatTexts(int32_t seat, bool beat);
  void ResetControls();
  bool IsHaunted() const { return state_.GetMazeTheme() == MAZE_MT_HAUNTED; }

  GorlanState& state_;
  gexProp* round_ = nullptr;
  gexButton* continue_ = nullptr;
  std::array<Seat, MAZE_MAX_PLAYERS> seats_{};
  gexProp* twinkle_ = nullptr;
  int32_t twinkleTicks_ = 0;
};

class GorlanSimpleScoreDialog : public gexDialogBox {
 public:
  static constexpr int32_t BUTTON_OK = 0;
  static constexpr int32_t LINES = 3;

  explicit GorlanSimpleScoreDialog(GorlanState& state);

  void CreateControls() override;
  void ShowResult();
  void OnButton(int32_t id) override;

  const gexText* Line(int32_t line) const { return lines_[line]; }
  const gexProp* Title() const { return title_; }
  const gexView* PiecePicture(int32_t seat) const { return pieces_[seat]; }

  // The margin under the goal as minutes, seconds and hundredths, from ticks at 60 a second.
  struct Margin {
    int32_t minutes, seconds, hundredths;
  };
  static Margin UnderGoal(int32_t goalTicks, int32_t elapsedTicks);

 private:
  void ShowLine(int32_t line, const std::string& text, int32_t x, int32_t y, int32_t width);
  void ShowPiece(int32_t seat, int32_t picture);
  void ResetControls();

  GorlanState& state_;
  gexProp* result_ = nullptr;
  gexButton* ok_ = nullptr;
  gexProp* title_ = nullptr;
  std::array<gexView*, MAZE_MAX_PLAYERS> pieces_{};
  std::array<gexText*, LINES> lines_{};
};
