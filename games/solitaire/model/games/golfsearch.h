// Golf's winnable-deal search: a greedy playout of one shuffled deal onto the single foundation,
// preferring a column card after which another play is possible, then one that uncovers a card,
// and turning the stock only when no column card plays.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

// The options a Golf try is played under, as the game reads them.
struct GolfSearchOptions {
  bool sixColumns = false;
  bool noKings = false;
};

class GolfSearchState : public SolPileSearch<9> {
 public:
  // Pile numbers: the stock, the seven columns (column h is COLUMN0 + h), the foundation.
  static constexpr int32_t STOCK = 1, COLUMN0 = 2, COLUMN_LAST = 8, FOUNDATION = 9;

  GolfSearchState(uint64_t seed, std::function<GolfSearchOptions()> readOptions);

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  // One rank above or below, suits ignored, ace and king no neighbours; with no kings nothing
  // follows a king.
  bool CanFollow(SearchCard card, SearchCard onto) const;
  bool CanPlayToFoundation(SearchCard card) const;
  // The column's top card plays, and after it another column card would play on it.
  bool LeadsToNextPlay(int32_t column) const;

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  // The first column, in the order given, with more than `least` - 1 cards whose top card plays.
  bool FindPlay(int32_t first, int32_t last, int32_t least, SearchMove* move) const;

  std::function<GolfSearchOptions()> readOptions_;
  GolfSearchOptions options_;
};
