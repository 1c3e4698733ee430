// Poker Square: twenty-five cards placed one by one into a five-by-five square, each row and column
// scored as a poker hand once it is full; a hundred points win.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/squaregame.h"

// PokrSquare: a 5 x 5 square of single cards, the flip pile and the discards.
class PokrSquareHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 25;
  static constexpr int32_t WASTE = 26;

  PokrSquareHand();
  // The stock turns the next card while the square has a place left.
  void RemoveCards(SolCard* card) override;
  // Puts the card into a list kept in descending rank order: first when no card ranks above it,
  // else right after the last card of its rank or higher.
  static void InsertByRank(gexList* list, SolCard* card);
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kPokrSquarePiles;

class PokrSquare : public SquareGame {
 public:
  PokrSquare();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  bool IsWon() override;
  // The points of the rows and columns filled so far.
  int32_t GetScore() override;
};
