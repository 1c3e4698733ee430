// The pile class of a game type set up from its table of pile rows, the short names its table's
// rows are written with, and the look-up of a type's pile class.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/solpiletable.h"

// A pile whose set-up, layout step and drawing priority come from its type's table; each type's
// class adds only the operations its rules replace.
class SolTableHand : public SolHand {
 public:
  explicit SolTableHand(const SolPileTable& pileTable) : table(pileTable) {}

  // Pile `pileIndex` from its row; a pile no row holds is reported and keeps the starting values.
  void Setup(int32_t pileIndex) override;
  void AdvancePosition() override;
  void RetreatPosition() override;
  int32_t GetNextPriority() override;

  const SolPileTable& GetTable() const { return table; }

 private:
  const SolPileTable& table;
};

// What a game needs to make a type's piles: the maker of one pile and how many the table holds.
struct SolPileClass {
  SolHand* (*make)() = nullptr;
  int32_t handCount = 0;
  const SolPileTable* table = nullptr;
};

template <class PileClass>
SolHand* MakeSolPile() {
  return new PileClass();
}

// A game's CreateHands over `piles` (an entry for each of the class's piles): on the first deal
// makes the class's piles, each set up by its number; on later deals empties each pile (its cards
// stay with the deck), puts its next position back home, and hides its shadows and its base marker.
void CreateOrResetPiles(const SolPileClass& pileClass, SolHand** piles);

// The pile class of a type, null for a type without one (the arcade types make their own). Each
// further game's file holds its own class; the factory of the further games lists them.
const SolPileClass* FindSolPileClass(int32_t type);

// Short names for the columns of a type's table of pile rows, for the games' own tables.
namespace SolRowNames {
using Value = SolRowValue;
constexpr int32_t TABLEAU = PILE_TABLEAU, FOUNDATION = PILE_FOUNDATION, WASTE = PILE_WASTE,
                  FLIP = PILE_FLIP, RESERVE = PILE_RESERVE;
constexpr int32_t DOWN = SOL_FAN_DOWN, RIGHT = SOL_FAN_RIGHT, NO_FAN = SOL_FAN_NONE;
constexpr int32_t NONE = SOL_VIEWS_NONE, B = SOL_VIEW_BASE_MARKER, O = SOL_VIEW_OUTLINE,
                  BO = SOL_VIEWS_BOTH;
// The columns of the ten-column games, 78 pixels apart.
constexpr SolRowValue kTenColumns = {10, 88, 166, 244, 322, 400, 478, 556, 634, 712};
// Ten columns from the top edge end left of the player's portrait in the top right corner only
// when they stand 68 px apart.
constexpr SolRowValue kTenColumnsBesidePortrait = {10, 78, 146, 214, 282, 350, 418, 486, 554, 622};
}  // namespace SolRowNames
