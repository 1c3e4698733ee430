// Euchre's three dialogs: the bid (order the up-card's suit up, or pass, perhaps going alone), the
// choice of another trump suit after a pass, and the standings after each hand.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"

constexpr int32_t EUCHRE_BID_PICTURE = 3600267;
constexpr int32_t EUCHRE_PICK_TRUMP_PICTURE = 3600264;
constexpr int32_t EUCHRE_STANDINGS_PICTURE = 3600243;
// The suit pictures in the game's suit order (spades, clubs, diamonds, hearts): the pick-trump
// buttons and the table's trump indicator.
constexpr int32_t EUCHRE_SUIT_PICTURES[4] = {3100003, 3100000, 3100001, 3100002};

class SolPassTakeOrAloneDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t { TITLE = 0, ALONE = 1, PASS = 2, ORDER_UP = 3 };

  SolPassTakeOrAloneDialog();
  ~SolPassTakeOrAloneDialog() override;
  void CreateControls() override;
  void Open();
  void OnButton(int32_t id) override;
};

class SolPickTrumpDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t { TITLE = 0, FIRST_SUIT = 1 };

  SolPickTrumpDialog();
  ~SolPickTrumpDialog() override;
  void CreateControls() override;
  // Shows the dialog with every suit but the up-card's to choose.
  void Open(int32_t upCardSuit);
  void OnButton(int32_t id) override;
};

class SolEuchreStandingsDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t { TITLE = 0, OK = 1, FIRST_HEAD = 2, FIRST_NUMBER = 10 };
  static constexpr int32_t NUMBERS = 6;

  SolEuchreStandingsDialog();
  ~SolEuchreStandingsDialog() override;
  // The hand just played: its tricks and points for each side and both sides' totals.
  void SetStandings(int32_t tricksWon, bool alone, int32_t yourPoints, int32_t northPoints);
  void OnButton(int32_t id) override;
};
