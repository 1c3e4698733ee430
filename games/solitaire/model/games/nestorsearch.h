// Nestor's winnable-deal search: a greedy playout of one shuffled deal that removes pairs of
// available cards of the same rank, two column tops first, then a column top with a reserve card
// (first, when the coin says so, one that uncovers another pair), then two reserve cards.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

class NestorSearchState : public SolPileSearch<17> {
 public:
  // Pile numbers: the six columns, the ten reserves, the foundation.
  static constexpr int32_t HAND0 = 1, HAND_LAST = 6, RESERVE0 = 7, RESERVE_LAST = 16,
                           NS_FOUNDATION = 17;

  // `readFourReserve` gives the game's four-reserve option, read for every try.
  NestorSearchState(uint64_t seed, std::function<bool()> readFourReserve);

  // A step's record is the pair it removes: {one pile, the other pile}.
  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  // Removing the column's top card would leave beneath it a card that pairs at once.
  bool ExposesPair(int32_t hand) const;

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool SameRank(int32_t a, int32_t b) const;

  std::function<bool()> readFourReserve_;
  bool fourReserve_ = false;
};
