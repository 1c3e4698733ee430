// Seahaven Towers: ten columns of five face-up cards built down in suit, kings alone into empty
// columns, four single-card cells (two dealt a card) and four foundations built up in suit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solcellgame.h"
#include "games/solitaire/games/soltablehand.h"

// Seahaven Towers: ten columns down in suit that only a king starts, four cells and four
// foundations.
class SeaHavenHand : public SolTableHand {
 public:
  SeaHavenHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kSeaHavenPiles;

class SeaHaven : public SolCellGame {
 public:
  SeaHaven();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  bool IsDealComplete(SolHand* hand) override;
  int32_t GetNextDealHand(int32_t hand) override;
  void OptionsChanged() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override { return 1; }

  bool winningHand = false;
};
