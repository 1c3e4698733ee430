// Calculation: the ace, two, three and four lie beside four foundations that build by one, two,
// three and four ranks whatever the suit, round past the king, until each ends with its king. The
// other 48 cards come from the stock one at a time; each goes onto a foundation or one of five
// waste heaps (four with the option), whose top cards may later go only to a foundation.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Calculation: four foundations building by one, two, three and four whatever the suit, five
// heaps the turned card may wait on, and the flip pile.
class CalcHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 5;
  static constexpr int32_t FIRST_FOUNDATION = 6;

  CalcHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kCalcPiles;

class Calculation : public SolVariantGame {
 public:
  Calculation();

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  int32_t GetScore() override;
  bool HasMovesLeft() override;

  bool fourColumns = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // Heap 4 takes cards and shows its outline only without the option.
  void ApplyHeaps();
  // The four starting cards beside their foundations.
  void LayStartingCards();
};
