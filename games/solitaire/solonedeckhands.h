// The pile classes of the one-deck classic games Aces Up to Penguin: each sets its piles up from
// its type's table and replaces the pile operations its rules change.
#pragma once

#include <cstdint>

#include "games/solitaire/soltablehand.h"

// Klondike: seven columns building down in alternating colours that only a king starts, four
// foundations up in suit from the ace and the waste the stock turns cards onto.
class KlonHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 7;
  static constexpr int32_t FIRST_FOUNDATION = 7;
  static constexpr int32_t WASTE = 11;

  KlonHand();
  // Only the waste's top card may leave it.
  bool CanAccept(SolCard* card) override;
};
