// Penguin: a base rank drawn for each deal starts three foundations, which build up in suit from
// it, turning from king to ace; seven columns of seven face-up cards build down in suit, turning
// the same corner, and move runs whole; seven cells hold one card each.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solcellgame.h"
#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/model/games/solpenguin.h"

// Penguin: seven columns, seven single-card reserves and four foundations from the base rank.
class PenguinHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 7;
  static constexpr int32_t FIRST_FOUNDATION = 14;

  PenguinHand();
  // With restricted filling an empty column takes only the rank below the base rank.
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kPenguinPiles;

class Penguin : public SolCellGame {
 public:
  Penguin();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  bool GetRuleFlag(int32_t option) override;
  void PlaceButtons() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override { return PENGUIN_FIRST_FOUNDATION; }
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void OptionsChanged() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  // Lays the won try's order out so that the deal below puts its three foundation cards (and,
  // with the fourth-first option, its first column's bottom card) where the search had them, and
  // hands the search's base rank to that deal.
  void ApplySearchDeal(SolitaireSearchState* state) override;
  int32_t GetSearchDifficulty() override { return 0; }

  bool fillingRestricted = false;
  bool fourthFirst = false;
  bool winningHand = false;
  bool sameDeal = false;
  int32_t baseRank = PENGUIN_NO_BASE_RANK;

 protected:
  bool ColumnFeeds(SolHand* from, SolHand* to) override;
  std::vector<int32_t> SavedCounters() override;
  void RestoreCounters(const std::vector<int32_t>& counters) override;

 private:
  // Whether an empty column takes the card under the filling option.
  bool FillsEmptyColumn(SolCard* card) const;

  // The base rank of a searched order not yet dealt (0: none).
  int32_t searchedBaseRank = 0;
};
