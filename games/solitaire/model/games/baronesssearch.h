// Baroness's winnable-deal search: a greedy playout of one shuffled deal that removes kings alone
// and pairs of top cards whose ranks make 13, with a coin flip choosing the order pairs are looked
// for in, and deals the stock when nothing pairs.
#pragma once

#include "games/solitaire/model/engine/solsearchframe.h"

class BaronSearchState : public SolPileSearch<9> {
 public:
  // Pile numbers: the stock, the foundation, the five columns every deal serves, the two piles of
  // the stock's last two cards.
  static constexpr int32_t STOCK = 1, FOUNDATION = 2, HAND0 = 3, LAST_DEALT = 7, HAND_LAST = 9;

  explicit BaronSearchState(uint64_t seed) : SolPileSearch(seed) {}

  // The log's records: a deal is {STOCK, HAND0}; a king goes alone as {its pile, FOUNDATION}; a
  // pair is {one pile, the other pile}.
  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

 protected:
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FindPair(int32_t first, int32_t last, SearchMove* move) const;
  void TakeTop(int32_t hand);
};
