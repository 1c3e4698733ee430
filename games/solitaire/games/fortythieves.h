// Forty Thieves: two decks, forty cards dealt face up into ten columns built down in suit one card
// at a time, the stock turned once onto the waste, eight foundations up in suit from the ace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Forty Thieves: ten columns down in suit, the flip pile and eight foundations up in suit.
class FortyThievesHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 10;

  FortyThievesHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kFortyThievesPiles;

class FortyThieves : public SolVariantGame {
 public:
  FortyThieves();

  // Whether a saved block is one Forty Thieves can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool IsWon() override;
  bool HasMovesLeft() override;
};
