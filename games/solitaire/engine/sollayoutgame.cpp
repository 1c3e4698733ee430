/*
 * Deletes the layout table's piles with the game and answers null for pile numbers out of range.
 */
#include "games/solitaire/engine/sollayoutgame.h"

SolLayoutGame::~SolLayoutGame() {
  for (SolHand* pile : piles) delete pile;
}

SolHand* SolLayoutGame::GetHand(int32_t index) {
  return index >= 0 && index < pileClass.handCount && index < SOL_MAX_PILES ? piles[index]
                                                                            : nullptr;
}
