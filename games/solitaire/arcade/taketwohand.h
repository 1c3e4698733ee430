// TakeTwo's piles: the 33-slot wall of six rows and the flip pile beside the stock.
#pragma once

#include "games/solitaire/arcade/solslothand.h"

class TakeTwoHand : public SolSlotHand {
 public:
  static constexpr int32_t FLIP_X = 412;
  static constexpr int32_t FLIP_Y = 432;
  TakeTwoHand() : SolSlotHand(GetTakeTwoLayout(), FLIP_X, FLIP_Y) {}
};
