// Aces Up: one card on each of four columns, and every stock click one more on each. A column's
// top card is discarded while another column shows a higher card of its suit; an empty column
// takes any top card, and unless the option forbids it up to five cards may be set aside. Aces
// rank highest; the game is won when the stock is used up and only the aces remain.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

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

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kAcesUpPiles;

class AcesUp : public SolVariantGame {
 public:
  AcesUp();

  void ReadOptions() override;
  void CreateHands() override;
  bool GetRuleFlag(int32_t /*option*/) override { return noWastePile; }
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  int32_t GetScore() override;
  bool HasMovesLeft() override;

  bool noWastePile = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void ShowWasteOutline();
};
