// Four Seasons' winnable-deal search: a greedy playout of one shuffled deal, the stock turned one
// card at a time and only once; the game has no option that changes its rules.
#pragma once

#include "games/solitaire/model/engine/solsearchframe.h"

class FourSeasonsSearchState : public SolBaseRankSearch<11> {
 public:
  // Pile numbers: stock, flip, the five columns (column c is HAND0 + c), the four foundations.
  static constexpr int32_t STOCK = 1, FLIP = 2, HAND0 = 3, HAND_LAST = 7, FOUNDATION0 = 8,
                           FOUNDATION_LAST = 11;
  // The most cards a column of the game holds.
  static constexpr int32_t COLUMN_CAPACITY = 15;

  explicit FourSeasonsSearchState(uint64_t seed);

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  // One rank lower in any suit, a king also onto an ace; 0 is an empty column, which takes any
  // card.
  static bool CanBuildOnColumn(SearchCard card, SearchCard onto);
  bool CanPlayToHand(SearchCard card, int32_t column) const;
  // The top card of `from` when it goes onto `to`, else 0.
  SearchCard GetMovableTop(int32_t from, int32_t to) const;
  // Moving that card uncovers one that goes to a foundation.
  bool MoveFreesFoundationCard(int32_t from, int32_t to) const;

 protected:
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FitsSomeColumn(SearchCard card) const;
  bool HasColumnMoveFrom(int32_t column) const;
};
