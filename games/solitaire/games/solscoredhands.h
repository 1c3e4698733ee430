// The pile classes of the scored games Bowling, CribSquare, EuchreSol and PokrSquare, set up from
// their types' tables.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"

class gexList;

// Bowling: ten pins in a triangle, each taking only the rank of its bottom card, the ball's flip
// pile and two side foundations that fill one after the other.
class BowlingHand : public SolTableHand {
 public:
  static constexpr int32_t PINS = 10;
  static constexpr int32_t FLIP = 10;
  static constexpr int32_t FIRST_SIDE = 11;
  static constexpr int32_t SECOND_SIDE = 12;

  BowlingHand();
  bool CanAccept(SolCard* card) override;
  // Only the side foundations step on; a pin keeps its cards squared.
  void AdvancePosition() override;
};

// CribSquare: a 4 x 4 square of single cards, the flip pile the stock turns onto and the crib.
class CribSquareHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 16;
  static constexpr int32_t WASTE = 17;

  CribSquareHand();
  // The stock turns the next card as soon as the flip pile's card is placed.
  void RemoveCards(SolCard* card) override;
};

// What Euchre's piles read of their game: the trump suit (-1 until trump is made) and whether the
// player leads the trick.
class EuchreSolTrump {
 public:
  virtual ~EuchreSolTrump() = default;

  int16_t trumpSuit = -1;
  bool playerLeads = false;
};

// EuchreSol: the player's five cards, the two flip piles of the game (the second one's top card
// was led) and the pile a card is played to.
class EuchreSolHand : public SolTableHand {
 public:
  static constexpr int32_t PLAYER_CARDS = 5;
  static constexpr int32_t LED = 6;
  static constexpr int32_t PLAYED = 7;

  EuchreSolHand();
  // A card may be played once trump is made, following the suit led when the player can.
  bool CanAccept(SolCard* card) override;
};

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
