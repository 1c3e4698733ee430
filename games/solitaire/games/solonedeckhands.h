// The pile classes of the one-deck classic games Aces Up to Penguin: each sets its piles up from
// its type's table and replaces the pile operations its rules change.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"

// Aces Up: four columns, a waste of five spare cards and the discard pile. A card is discarded
// while a column shows a higher card of its suit; an empty column takes any card.
class AcesUpHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 4;
  static constexpr int32_t WASTE = 4;
  static constexpr int32_t DISCARD = 5;

  AcesUpHand();
  bool CanAccept(SolCard* card) override;
};

// Baker's Dozen: thirteen columns building down, four foundations up in suit from the ace.
class BakersHand : public SolTableHand {
 public:
  BakersHand();
};

// BelCastle: eight rows fanned right either side of four foundations.
class BelCastleHand : public SolTableHand {
 public:
  BelCastleHand();
};

// Bristol: eight columns, three flip piles the stock deals onto, four foundations.
class BristolHand : public SolTableHand {
 public:
  static constexpr int32_t FIRST_FLIP = 8;

  BristolHand();
  // Only a flip pile's top card may leave it.
  bool CanAccept(SolCard* card) override;
};

// Calculation: four foundations building by one, two, three and four whatever the suit, five
// heaps the turned card may wait on, and the flip pile.
class CalcHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 5;
  static constexpr int32_t FIRST_FOUNDATION = 6;

  CalcHand();
  bool CanAccept(SolCard* card) override;
};

// Canfield: four columns, the flip pile, the reserve that refills an emptied column at once and
// four foundations from the base rank.
class CanfieldHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 4;
  static constexpr int32_t RESERVE = 5;
  static constexpr int32_t FIRST_FOUNDATION = 6;

  CanfieldHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Eagle: eight columns, the flip pile, the reserve that refills an emptied column at once and
// four foundations from the base rank.
class EagleHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 8;
  static constexpr int32_t RESERVE = 9;
  static constexpr int32_t FIRST_FOUNDATION = 10;

  EagleHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Eight: eight columns down in suit, eight single-card reserves, four foundations.
class EightHand : public SolTableHand {
 public:
  EightHand();
};

// Eliminator: four columns whose cards go up or down onto eight foundations, and a one-card
// reserve the player may switch on.
class EliminatorHand : public SolTableHand {
 public:
  static constexpr int32_t RESERVE = 4;
  static constexpr int32_t FIRST_FOUNDATION = 5;

  EliminatorHand();
  bool CanAccept(SolCard* card) override;
};

// Flower: six columns, a reserve fanned right whose every card may go to a foundation, and four
// foundations.
class FlowerHand : public SolTableHand {
 public:
  static constexpr int32_t RESERVE = 6;
  static constexpr int32_t FIRST_FOUNDATION = 7;

  FlowerHand();
};

// Fortress: ten rows fanned right; the first card played to a foundation sets the rank all four
// start from.
class FortressHand : public SolTableHand {
 public:
  static constexpr int32_t FIRST_FOUNDATION = 10;

  FortressHand();
  void AddCards(SolCard* card) override;
};

// FreeCell: eight columns, four single-card reserves, four foundations.
class FreeCellHand : public SolTableHand {
 public:
  FreeCellHand();
};

// Gaps: four rows of thirteen places 50 pixels apart.
class GapsHand : public SolTableHand {
 public:
  static constexpr int32_t PLACE_STEP = 50;

  GapsHand();
  void AdvancePosition() override;
};

// Golf: seven columns whose top cards go one up or down onto the foundation.
class GolfHand : public SolTableHand {
 public:
  static constexpr int32_t FOUNDATION = 7;

  GolfHand();
  // With the no-kings option a king closes the foundation.
  bool CanAccept(SolCard* card) override;
};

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

// La Belle Lucie: sixteen fans of three and four foundations the game starts itself.
class LaBelleHand : public SolTableHand {
 public:
  static constexpr int32_t FIRST_FOUNDATION = 16;

  LaBelleHand();
};

// Nestor: six columns and ten single cards whose pairs go to the discard pile.
class NestorHand : public SolTableHand {
 public:
  static constexpr int32_t FOUNDATION = 16;

  NestorHand();
  // A card on the discard pile sends the table to its end test.
  void AddCards(SolCard* card) override;
};

// Penguin: seven columns, seven single-card reserves and four foundations from the base rank.
class PenguinHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 7;
  static constexpr int32_t FIRST_FOUNDATION = 14;

  PenguinHand();
  // With restricted filling an empty column takes only the rank below the base rank.
  bool CanAccept(SolCard* card) override;
};
