// The piles of Fun: five hands of 21 side by side, the flip pile the stock turns its card onto and
// a waste of one discard; and what the piles of Fun and Zip share.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solhand.h"

// The sound of a hand that reaches 21.
constexpr int32_t SOL_SOUND_TWENTY_ONE = 7004;
// A card too many for a hand: Fun's bust, Zip's refused card.
constexpr int32_t SOL_SOUND_BUST = 7008;

// Sets up pile `pileIndex` of a table of `hands` hands from `firstX` on, 80 pixels apart, then the
// flip pile and a waste of `wasteCards`.
void SetupTwentyOnePile(SolHand* hand, int32_t pileIndex, int32_t hands, int32_t firstX,
                        int32_t wasteCards);
// After a card left the flip pile: the stock turns the next one at once while the round goes on.
void RefillFlipPile(SolHand* hand);

class FunHand : public SolHand {
 public:
  static constexpr int32_t HANDS = 5;
  static constexpr int32_t FLIP = 5;
  static constexpr int32_t WASTE = 6;
  static constexpr int32_t FIRST_X = 342;

  void Setup(int32_t pileIndex) override;
  // Plays the 21 sound when the card brings the hand to exactly 21.
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;
};
