// Beleaguered Castle: the four aces start the foundations, the other 48 cards are dealt face up
// into eight rows of six either side of them. A row's top card goes onto a row one rank higher
// whatever the suit, or onto a foundation one rank up (in suit with the option); an emptied row
// takes only a king.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// BelCastle: eight rows fanned right either side of four foundations.
class BelCastleHand : public SolTableHand {
 public:
  BelCastleHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBelCastlePiles;

class BelCastle : public SolVariantGame {
 public:
  BelCastle();

  void ReadOptions() override;
  void CreateHands() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool inSuit = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void ApplyFoundationRule();
  // The four aces go to the deck's top, spades first, so the deal lays them on the foundations.
  void PutAcesOnTop();
  bool FitsFoundation(SolCard* card);
};
