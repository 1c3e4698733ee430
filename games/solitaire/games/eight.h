// Eight Off: all 52 cards face up in eight columns built down in suit, eight reserve cells of one
// card each and four foundations built up in suit. Cards move one at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solcellgame.h"
#include "games/solitaire/games/soltablehand.h"

// Eight: eight columns down in suit, eight single-card reserves, four foundations.
class EightHand : public SolTableHand {
 public:
  EightHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kEightPiles;

class Eight : public SolCellGame {
 public:
  Eight();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  void PlaceButtons() override;
  bool IsDealComplete(SolHand* hand) override;
  int32_t GetNextDealHand(int32_t hand) override;
  void OptionsChanged() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override { return 0; }

  bool onlyKings = false;
  bool fourToReserves = false;
  bool winningHand = false;

 private:
  // Empty columns take any card, or kings only.
  void SetEmptyColumnRule();
};
