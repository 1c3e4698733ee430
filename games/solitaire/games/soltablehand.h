// The pile class of a game type set up from its table of pile rows, and the registry that finds a
// type's pile class and the number of piles its table holds.
#pragma once

#include <cstdint>
#include <span>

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

// One type's entry in a group's list of classes.
struct SolTypePileClass {
  int32_t type = 0;
  SolPileClass pileClass;
};
const SolPileClass* FindPileClassIn(std::span<const SolTypePileClass> classes, int32_t type);

// The pile class of a type, null for a type without one (the arcade types make their own).
const SolPileClass* FindSolPileClass(int32_t type);
// Each group of classes answers for its own types, null for the others.
const SolPileClass* FindOneDeckPileClass(int32_t type);
const SolPileClass* FindScoredPileClass(int32_t type);
const SolPileClass* FindOneDeckPileClass2(int32_t type);
const SolPileClass* FindTwoDeckPileClass(int32_t type);
