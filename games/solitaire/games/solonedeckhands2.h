// The pile classes of the one-deck classic games Baroness to Yukon: each sets its piles up from
// its type's table and replaces the pile operations its rules change.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"

// Baroness: five columns and two single cards the player pairs off onto the foundation.
class BaronessHand : public SolTableHand {
 public:
  BaronessHand();
};

// Betsy: the flip pile and four foundations, foundation p building by p ranks whatever the suit.
class BetsyHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 0;

  BetsyHand();
  bool CanAccept(SolCard* card) override;
};

// Clock: twelve hours, clockwise from one o'clock, each taking the cards of its own rank; the
// kings' pile; the centre, which holds the card in play. An hour's dealt cards lie face down
// under the cards of its rank that it takes.
class ClockHand : public SolTableHand {
 public:
  static constexpr int32_t HOURS = 12;
  static constexpr int32_t KINGS = 12;
  static constexpr int32_t CENTRE = 13;

  ClockHand();
  bool CanAccept(SolCard* card) override;
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Four Seasons: five columns in a cross, the flip pile the stock fills and four corner
// foundations.
class FourSeasonsHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 5;

  FourSeasonsHand();
  bool CanAccept(SolCard* card) override;
};

// Pyramid: the 28 places of the pyramid, seven single-card reserves, the flip pile (which passes
// its older card to the waste unless the game plays without one) and the foundation of pairs.
class PyramidHand : public SolTableHand {
 public:
  static constexpr int32_t PYRAMID = 0;
  static constexpr int32_t FLIP = 8;
  static constexpr int32_t WASTE = 9;
  static constexpr int32_t FOUNDATION = 10;
  static constexpr int32_t PLACES = 28;
  // The option that plays without a waste: the flip pile keeps its cards.
  static constexpr int32_t OPTION_NO_WASTE = 3;

  PyramidHand();
  // The flip pile is also squared when it keeps its cards.
  void Setup(int32_t pileIndex) override;
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;

 private:
  void Step(int32_t sign);
  void AddCardWhileUndoing(SolCard* card);
  void AddCardForMove(SolCard* card);
  void PassOnOlderFlipCard();
};

// The pyramid's place n (0 the apex, rows of 1 to 7 places); false outside the 28 places.
bool GetPyramidPlace(int32_t place, int32_t* x, int32_t* y);

// Scorpion: seven columns down in suit from which any face-up card moves with the cards above it.
class ScorpionHand : public SolTableHand {
 public:
  ScorpionHand();
};

// Seahaven Towers: ten columns down in suit that only a king starts, four cells and four
// foundations.
class SeaHavenHand : public SolTableHand {
 public:
  SeaHavenHand();
};

// Shamrocks: seventeen fans of three building up or down, and four foundations that start at the
// rank of the first one's card.
class ShamrockHand : public SolTableHand {
 public:
  ShamrockHand();
  void AddCards(SolCard* card) override;
  // Every pile fans right.
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// Slide: 24 cells of one card, the flip pile the stock refills, the waste and five foundations of
// the finished lines. A cell takes only the flip pile's card.
class SlideHand : public SolTableHand {
 public:
  static constexpr int32_t CELLS = 24;
  static constexpr int32_t FLIP = 24;
  static constexpr int32_t WASTE = 25;

  SlideHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  // Each foundation's cards lie over those of the foundations above it.
  int32_t GetNextPriority() override;
};

// Spiderette: seven columns down in any suit, whose finished runs the game takes off.
class SpiderHand : public SolTableHand {
 public:
  SpiderHand();
};

// Strategy: eight columns that take any card from the flip pile, the flip pile the stock refills,
// and four foundations; nothing builds on the foundations, nor moves between columns, until every
// card has been placed.
class StrategyHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 8;

  StrategyHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// Triplets: eighteen fans of three cards and the foundation of the triplets taken off.
class TripletsHand : public SolTableHand {
 public:
  TripletsHand();
  void AddCards(SolCard* card) override;
  // Every pile fans right.
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// Yukon: seven columns down in a different suit, from which any face-up card moves with the cards
// above it, and four foundations.
class YukonHand : public SolTableHand {
 public:
  YukonHand();
};
