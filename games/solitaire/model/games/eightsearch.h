// Eight Off's winnable-deal search: a greedy playout of one shuffled deal with single-card moves
// and no coin flips, under the empty-column and reserve-deal options the game has at each try.
#pragma once

#include <functional>

#include "games/solitaire/model/games/cellsearch.h"
#include "games/solitaire/model/games/soleight.h"
#include "games/solitaire/model/games/solseahaven.h"

// The two options of the game that shape a try.
struct EightSearchOptions {
  bool onlyKings = false;
  bool fourToReserves = false;
};

// Eight reserves (1-8), eight columns (9-16), four foundations (17-20).
class EightSearchState final : public SolCellSearch<EightSearchState, 8, 8> {
 public:
  static constexpr int32_t COLUMN_CAPACITY = EIGHT_COLUMN_CAPACITY;

  // The options are asked for anew before every try, so a changed option takes effect on the next.
  EightSearchState(uint64_t seed, std::function<EightSearchOptions()> readOptions)
      : SolCellSearch(seed), readOptions_(std::move(readOptions)) {}

  // Down in suit; an empty column takes any card, or a king only with `onlyKings`.
  bool CanBuildOn(SearchCard card, SearchCard onto) const;
  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override { return HasNoChooserMove(); }
  void RecordDeal() override;

  EightSearchOptions Options() const { return options_; }

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;

 private:
  std::function<EightSearchOptions()> readOptions_;
  EightSearchOptions options_;
};

// Seahaven Towers' search: ten columns of five, two of the four cells filled, kings alone into
// empty columns; it reads no option of the game and draws no coin flips.
// Four cells (1-4), ten columns (5-14), four foundations (15-18).
class SeahavenSearchState final : public SolCellSearch<SeahavenSearchState, 4, 10> {
 public:
  static constexpr int32_t COLUMN_CAPACITY = SEA_COLUMN_CAPACITY;

  explicit SeahavenSearchState(uint64_t seed) : SolCellSearch(seed) {}

  // Down in suit; an empty column takes a king only.
  bool CanBuildOn(SearchCard card, SearchCard onto) const;
  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override { return HasNoChooserMove(); }
  void RecordDeal() override;

 protected:
  void DealPosition(const SearchCard* shuffled) override;
};
