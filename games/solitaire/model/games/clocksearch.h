// Clock's winnable-deal search: every Clock move is forced, so a try is the deal played straight
// through. Each turned card goes under the hour of its rank and turns that hour's next card; a king
// ends the chain and the next centre card is turned. No coin is ever flipped.
#pragma once

#include "games/solitaire/model/engine/solsearchframe.h"

class ClockSearchState : public SolPileSearch<15> {
 public:
  // Pile numbers: the kings as they came up, the centre cards not yet turned, the hours (hour h
  // takes rank h - HAND0 + 1), the centre card just turned.
  static constexpr int32_t WASTE = 1, STOCK = 2, HAND0 = 3, HAND_LAST = 14, FLIP = 15;

  explicit ClockSearchState(uint64_t seed) : SolPileSearch(seed) {}

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  // Whether the card goes under that hour (kings belong to no hour).
  static bool BelongsTo(SearchCard card, int32_t hand);
  bool IsTopFaceUp(int32_t hand) const;

 protected:
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  void TurnUpTop(int32_t hand);
  // The move that takes the top card of `from` away: under its hour, or a king onto the waste.
  static SearchMove SendAway(SearchCard card, int32_t from);
};
