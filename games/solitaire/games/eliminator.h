// Eliminator: all 52 cards face up in four columns of 13; the columns' top cards go onto eight
// foundations, an empty one taking any card and a started one a card one rank above or below its
// top card (round the corner between king and ace; in alternating colours with an option). An
// option opens a one-card reserve. Every foundation left empty in a won game adds a bonus.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Eliminator: four columns whose cards go up or down onto eight foundations, and a one-card
// reserve the player may switch on.
class EliminatorHand : public SolTableHand {
 public:
  static constexpr int32_t RESERVE = 4;
  static constexpr int32_t FIRST_FOUNDATION = 5;

  EliminatorHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kEliminatorPiles;

class Eliminator : public SolVariantGame {
 public:
  Eliminator();

  void ReadOptions() override;
  void CreateHands() override;
  bool GetRuleFlag(int32_t option) override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  // Counts the bonus of a game just won before the engine ends it.
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  // Both tests only look at the table.
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool alternatingFoundations = false;
  bool oneCardReserve = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void ApplyOptions();
  int32_t CardsHome();
};
