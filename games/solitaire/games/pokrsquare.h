// Poker Square: twenty-five cards placed one by one into a five-by-five square, each row and column
// scored as a poker hand once it is full; a hundred points win.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/squaregame.h"

class PokrSquare : public SquareGame {
 public:
  PokrSquare();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  bool IsWon() override;
  // The points of the rows and columns filled so far.
  int32_t GetScore() override;
};
