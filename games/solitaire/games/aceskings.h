// Aces and Kings: two decks, two reserves of thirteen that play only to the foundations, four
// one-card columns refilled from the stock, four foundations up from the ace and four down from the
// king in any suit, whose top cards may pass from one foundation to another; the stock goes round
// once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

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

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kAcesKingsPiles;

class AcesKings : public SolVariantGame {
 public:
  AcesKings();

  // Whether a saved block is one Aces and Kings can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OnUndoCard(SolCard* card) override;
  int32_t GetScore() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

 private:
  // Whether the card would go on the foundation now: an ace (a king) on an empty ace (king)
  // foundation, else one rank up (down) in any suit.
  bool Fits(SolCard* card, int32_t foundation);
};
