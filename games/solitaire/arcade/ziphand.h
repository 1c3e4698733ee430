// The piles of Zip: four hands of 21, the flip pile the stock turns its card onto and a waste of
// three discards. A hand refuses a card that would take it over 21.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solhand.h"

class ZipHand : public SolHand {
 public:
  static constexpr int32_t HANDS = 4;
  static constexpr int32_t FLIP = 4;
  static constexpr int32_t WASTE = 5;
  static constexpr int32_t FIRST_X = 392;
  static constexpr int32_t WASTE_CARDS = 3;

  void Setup(int32_t pileIndex) override;
  // A hand refuses a flip card that would take its lowest count over 21.
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;

  // The hand's lowest count: pictures 10, aces 1.
  int32_t GetPileTotal() const;
  // Whether the flip card would take the hand over 21.
  bool WouldBust(SolCard* card) const;

  // The last acceptance test refused a card for going over 21; the game counts the bust when the
  // refused card was dropped, not when the test only looked.
  bool refusedBust = false;
};
