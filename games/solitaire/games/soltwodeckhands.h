// The pile classes of the ten two-deck games: each sets its piles up from its type's table and
// replaces the pile operations its rules change, among them the refills of emptied columns.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"

// Aces and Kings: four single-card columns, the flip pile, two reserves that go only to the
// foundations, four foundations up from the ace and four down from the king. An emptied column
// takes the next stock card at once.
class AcesKingsHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 4;
  static constexpr int32_t FLIP = 4;
  static constexpr int32_t FIRST_RESERVE = 5;

  AcesKingsHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Alhambra: eight reserves of four, the one-card flip pile, the waste a reserve card joins when it
// is a suit neighbour of the waste's top card, four foundations up and four down.
class AlhambraHand : public SolTableHand {
 public:
  static constexpr int32_t RESERVES = 8;
  static constexpr int32_t FLIP = 8;
  static constexpr int32_t WASTE = 9;

  AlhambraHand();
  bool CanAccept(SolCard* card) override;
};

// Batsford: ten columns down in alternating colours, the flip pile, a reserve of three kings and
// eight foundations.
class BatsfordHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 10;
  static constexpr int32_t RESERVE = 11;

  BatsfordHand();
  bool CanAccept(SolCard* card) override;
};

// Colorado: twenty columns that go only to the foundations, the one-card flip pile, and one
// foundation a suit in each of its two groups (up from the ace, down from the king). An emptied
// column takes the next stock card.
class ColoradoHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 20;
  static constexpr int32_t FIRST_UP = 21;
  static constexpr int32_t FIRST_DOWN = 25;
  static constexpr int32_t GROUP_SIZE = 4;

  ColoradoHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Forty Thieves: ten columns down in suit, the flip pile and eight foundations up in suit.
class FortyThievesHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 10;

  FortyThievesHand();
  bool CanAccept(SolCard* card) override;
};

// Mount Olympus: nine columns down in suit by twos, eight foundations of the odd ranks from the
// ace and eight of the even ones from the two. The columns close up as they grow; an emptied
// column takes one card of the stock.
class MtOlympusHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 9;
  static constexpr int32_t RANK_STEP = 2;
  // The stock deals a card to every column at a click.
  static constexpr int32_t DRAW_COUNT = 9;

  MtOlympusHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// Red and Black: eight columns down in alternating colours, the flip pile and eight foundations up
// in alternating colours. An emptied column takes the flip pile's top card.
class RedBlackHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 8;
  static constexpr int32_t FLIP = 8;

  RedBlackHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Two-pack Spider: ten columns down in any suit, whose finished runs the game takes off.
class TwoPkSpiderHand : public SolTableHand {
 public:
  TwoPkSpiderHand();
};

// Sultan: eight single-card columns, the flip pile, the centre foundation and eight foundations
// round it up in suit.
class SultanHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 8;

  SultanHand();
  bool CanAccept(SolCard* card) override;
};

// Terrace: nine columns down in alternating colours, the flip pile, the reserve of eleven and
// eight foundations that all start at the rank of the first card played to one. Emptied columns
// take the flip pile's top card.
class TerraceHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 9;
  static constexpr int32_t FLIP = 9;
  static constexpr int32_t RESERVE = 10;
  static constexpr int32_t FIRST_FOUNDATION = 11;
  static constexpr int32_t FOUNDATIONS = 8;

  TerraceHand();
  bool CanAccept(SolCard* card) override;
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;
};
