// FreeCell: all 52 cards dealt face up into eight columns, four free cells that hold one card
// each, and four foundations built up in suit. Cards move one at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solcellgame.h"
#include "games/solitaire/games/soltablehand.h"

// FreeCell: eight columns, four single-card reserves, four foundations.
class FreeCellHand : public SolTableHand {
 public:
  FreeCellHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kFreeCellPiles;

class FreeCell : public SolCellGame {
 public:
  FreeCell();

  // Whether a saved block is one FreeCell can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  bool IsDealComplete(SolHand* hand) override;
  int32_t GetNextDealHand(int32_t hand) override;
  void OptionsChanged() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  bool winningHand = false;
};
