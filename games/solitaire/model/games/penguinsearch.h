// Penguin's winnable-deal search: a greedy playout of one shuffled deal whose first card sets the
// base rank the foundations start from; columns build down in suit turning the corner from ace to
// king and move whole runs, and a last-resort run move whose scan direction a coin flip decides.
#pragma once

#include <functional>

#include "games/solitaire/model/games/cellsearch.h"
#include "games/solitaire/model/games/solpenguin.h"

// The two options of the game that shape a try.
struct PenguinSearchOptions {
  // An empty column takes only the rank one below the base rank.
  bool fillingRestricted = false;
  // The fourth card of the base rank goes to the bottom of the first column.
  bool fourthFirst = false;
};

// Seven cells (1-7), seven columns (8-14), four foundations (15-18).
class PenguinSearchState final : public SolCellSearch<PenguinSearchState, 7, 7> {
 public:
  static constexpr int32_t COLUMN_CAPACITY = PENGUIN_COLUMN_CAPACITY;

  // The options are asked for anew before every try, so a changed option takes effect on the next.
  PenguinSearchState(uint64_t seed, std::function<PenguinSearchOptions()> readOptions)
      : SolCellSearch(seed), readOptions_(std::move(readOptions)) {}

  bool CanBuildOn(SearchCard card, SearchCard onto) const;
  bool GoesToFoundation(SearchCard card, int32_t foundation) const;
  // The card a move from `from` onto `to` starts with: the lowest card of the run at the top of
  // `from` when it fits on `to`, else the top card alone when it fits, else 0.
  SearchCard FindRunBase(int32_t from, int32_t to) const;
  SearchCard MovingCard(int32_t from, int32_t to) const { return FindRunBase(from, to); }

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  void RecordDeal() override;

  // The rank every foundation starts with: that of the try's first card.
  int32_t FoundationBase() const { return foundationBase_; }
  // For a position laid out by hand.
  void SetFoundationBase(int32_t rank) { foundationBase_ = rank; }
  PenguinSearchOptions Options() const { return options_; }

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;

 private:
  // The rank an empty column takes when filling is restricted.
  int32_t FillingRank() const;

  std::function<PenguinSearchOptions()> readOptions_;
  PenguinSearchOptions options_;
  int32_t foundationBase_ = solsearch::kAce;
};
