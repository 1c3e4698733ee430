// The tests of the pile classes' own rules: a type's table with its stock, whose stock target,
// rule options and selection the test sets as the type's game would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solstock.h"
#include "tests/games/solitaire/games/pileclass_fixture.h"

namespace soltest {

class RuleTable : public SolLayoutGame {
 public:
  // The rule options are those the test asked for when it made the table, since the piles read
  // them as they are set up.
  explicit RuleTable(const SolPileClass& piles) : SolLayoutGame(piles), ruleFlags(nextRuleFlags) {}

  SolHand* GetStockTargetHand() override { return GetHand(stockTarget); }
  bool GetRuleFlag(int32_t option) override { return (ruleFlags >> option) & 1; }
  void ClearSelection() override {
    selectedCards[0] = nullptr;
    ++selectionsCleared;
  }

  static inline uint32_t nextRuleFlags = 0;
  uint32_t ruleFlags = 0;
  int32_t stockTarget = -1;
  int32_t selectionsCleared = 0;
};

class RuleTableTest : public PileClassTest {
 protected:
  // The type's table, its stock turning `draw` cards a click onto pile `stockTarget`.
  RuleTable* MakeRuleTable(int32_t type, int32_t stockTarget, uint32_t ruleFlags = 0,
                           int32_t draw = 1) {
    RuleTable::nextRuleFlags = ruleFlags;
    RuleTable* table = MakeTable<RuleTable>(type);
    if (!table) return nullptr;
    table->stockTarget = stockTarget;
    table->drawCount = draw;
    table->CreateStock();
    return table;
  }
  RuleTable* Table() { return static_cast<RuleTable*>(solGame); }
  // The laid-out card of that text (of two laid-out copies, the first in the deck), else the
  // first one anywhere.
  SolCard* OnTable(const char* text) {
    SolCard* found = FindCard(text);
    for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
      SolCard* card = solGame->deck->GetCard(i);
      if (card->pile && SameCard(card, found)) return card;
    }
    return found;
  }
  static bool SameCard(const SolCard* a, const SolCard* b) {
    return a && b && a->GetRank() == b->GetRank() && a->GetSuit() == b->GetSuit();
  }
  // Picks the card up with the cards above it as a drag would, leaving no move under way.
  bool Lift(SolCard* card) {
    const bool lifted = card && card->StartDrag(card->GetX() + 1, card->GetY() + 1);
    solGame->moveInProgress = false;
    return lifted;
  }
  int32_t StockCount() { return solGame->stock ? solGame->stock->GetCount() : 0; }
};

}  // namespace soltest
