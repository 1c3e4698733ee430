// Gaps: the deck laid out in four rows of thirteen, the aces taken out as gaps. A gap is filled
// with the card of its left neighbour's suit one rank higher (or, unless the option forbids it, of
// its right neighbour's suit one rank lower), chosen by a click and moved by a click on the gap.
// Every row should run from the two to the king of one suit; with the option the unfinished part
// of the rows may be dealt again twice.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Gaps: four rows of thirteen places 50 pixels apart.
class GapsHand : public SolTableHand {
 public:
  static constexpr int32_t PLACE_STEP = 50;

  GapsHand();
  void AdvancePosition() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kGapsPiles;

class Gaps : public SolVariantGame {
 public:
  Gaps();

  // Whether a saved block is one Gaps can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  bool NothingToUndo() override;
  void CreateExtras() override;
  void BeginDeal() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  void Drop(SolCard* card) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  void ReDeal() override;
  int32_t GetScore() override;
  bool HasMovesLeft() override;
  bool CanAutoMove(SolCard* card) override;

  // The click on a card: it is chosen or let go, or the chosen card fills the clicked gap.
  void SelectOrFill(SolCard* card);
  // Whether the card may fill the gap by its neighbours.
  bool CanFillGap(SolCard* card, SolCard* gap) const;

  bool playHigher = false;
  bool twoRedeals = false;

 private:
  // The chosen card and the gap change places, one move.
  void FillGap(SolCard* gap);
  // The cards at the start of the row that lie in order.
  int32_t RowRun(int32_t row);
  bool CanRedealAgain() const;
  // Every ace shows the gap picture.
  void ShowAcesAsGaps();
};
