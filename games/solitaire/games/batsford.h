// Batsford: two decks played as a large Klondike — ten columns dealt as a triangle and built down
// in alternating colours, only kings on empty columns, the stock turned once onto the waste, eight
// foundations up in suit, and a reserve that keeps up to three kings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Batsford: ten columns down in alternating colours, the flip pile, a reserve of three kings and
// eight foundations.
class BatsfordHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 10;
  static constexpr int32_t RESERVE = 11;

  BatsfordHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBatsfordPiles;

class Batsford : public SolVariantGame {
 public:
  Batsford();

  // Whether a saved block is one Batsford can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool IsWon() override;
  bool HasMovesLeft() override;

 private:
  bool FitsFoundation(SolCard* card);
  // Whether a card of another column, or a run under it, could go onto the top card.
  bool ColumnFeeds(int32_t column, SolCard* top, int32_t other);

  // The first column of the deal's current pass.
  int32_t dealPass = 0;
};
