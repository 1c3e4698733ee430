// Baker's Dozen: all 52 cards dealt into thirteen columns of four, the kings turned up in the deal
// sent to the bottom of their column; columns build down whatever the suit, one card at a time,
// an emptied column stays empty, and four foundations build up in suit from the ace.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Baker's Dozen: thirteen columns building down, four foundations up in suit from the ace.
class BakersHand : public SolTableHand {
 public:
  BakersHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBakersPiles;

class BakersDozen : public SolVariantGame {
 public:
  BakersDozen();

  void ReadOptions() override;
  bool DealFaceUp(SolHand* hand, SolCard* card) override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool twoFaceDown = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The face-up kings of each column go beneath its other cards.
  void SendKingsDown();
};
