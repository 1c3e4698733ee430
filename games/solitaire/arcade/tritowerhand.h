// The piles of Tritowers: the three towers, dealt place by place into rows of 3, 6, 9 and 10 cards,
// and the waste beside the stock.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solhand.h"

constexpr int32_t TRITOWER_PILE = 0;
constexpr int32_t TRITOWER_WASTE = 1;

// The towers' layout.
int32_t GetTritowerLeft();
int32_t GetTritowerTop();
int32_t GetTritowerStep();

class TritowerHand : public SolHand {
 public:
  void Setup(int32_t pileIndex) override;
  // The towers' next place follows from the cards on them; the waste steps as any pile.
  void AdvancePosition() override { StepPosition(); }
  void RetreatPosition() override { StepPosition(); }
  // The waste's cards lie over the towers, so a card flies to it above them.
  int32_t GetNextPriority() override;
  // A card the stock turns onto the waste flies there from the stock.
  void AddCards(SolCard* card) override;

 private:
  void StepPosition();
};
