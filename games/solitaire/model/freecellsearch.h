// FreeCell's winnable-deal search: a greedy playout of one shuffled deal with single-card moves,
// foundation moves first, then the move that brings a foundation card within reach soonest.
#pragma once

#include "games/solitaire/model/solsearchframe.h"

class FourFreeSearchState : public SolPileSearch<16> {
 public:
  // Pile numbers: the free cells, the eight columns (column h is COLUMN0 + h), the foundations.
  static constexpr int32_t CELL0 = 1, CELL_LAST = 4, COLUMN0 = 5, COLUMN_LAST = 12,
                           FOUNDATION0 = 13, FOUNDATION_LAST = 16;
  // The look-ahead's answer when no move uncovers a foundation card.
  static constexpr int32_t NO_DEPTH = 10;

  explicit FourFreeSearchState(uint64_t seed) : SolPileSearch(seed) {}

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  bool CanPlayToHand(SearchCard card, int32_t column) const;
  // The top card of `from` when it may go onto `to`, else 0.
  SearchCard GetMovableTop(int32_t from, int32_t to) const;
  int32_t CountEmptyReserves() const;
  // How deep under the moved card the nearest card for a foundation lies (1 to 4), when the cards
  // above it can be parked; NO_DEPTH when none is within reach.
  int32_t UncoverDepthForColumnMove(int32_t from, int32_t to) const;
  int32_t UncoverDepthForReserveMove(int32_t from, int32_t cell) const;

 protected:
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FitsSomeFoundation(SearchCard card) const;
  bool FitsAnotherHand(SearchCard card, int32_t except) const;
  int32_t CountParkable(int32_t except, const SearchCard* cards, int32_t count) const;
  // The look-ahead under column `from` with `cellsUsed` free cells taken by the move itself.
  int32_t UncoverDepth(int32_t from, int32_t cellsUsed) const;
};
