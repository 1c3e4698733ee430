// FreeCell's winnable-deal search: a greedy playout of one shuffled deal with single-card moves,
// foundation moves first, then the move that brings a foundation card within reach soonest.
#pragma once

#include "games/solitaire/model/games/cellsearch.h"
#include "games/solitaire/model/games/solfreecell.h"

// Four free cells (1-4), eight columns (5-12; column h is COLUMN0 + h), four foundations (13-16).
class FourFreeSearchState final : public SolCellSearch<FourFreeSearchState, 4, 8> {
 public:
  static constexpr int32_t COLUMN_CAPACITY = FC_COLUMN_CAPACITY;

  explicit FourFreeSearchState(uint64_t seed) : SolCellSearch(seed) {}

  // Down in alternating colours; an empty column takes any card.
  bool CanBuildOn(SearchCard card, SearchCard onto) const;
  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override { return HasNoChooserMove(); }
  void RecordDeal() override;

 protected:
  void DealPosition(const SearchCard* shuffled) override;
};
