// ElevenUp's piles: the 22-slot diamond of six rows and the flip pile beside the stock.
#pragma once

#include "games/solitaire/arcade/solslothand.h"

class ElevenUpHand : public SolSlotHand {
 public:
  static constexpr int32_t FLIP_X = 412;
  static constexpr int32_t FLIP_Y = 433;
  ElevenUpHand() : SolSlotHand(GetElevenUpLayout(), FLIP_X, FLIP_Y) {}
};
