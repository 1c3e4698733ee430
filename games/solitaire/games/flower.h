// Flower Garden: six beds of five cards (six with the option) and the rest in the bouquet, a row
// of which every card may be played at any time. Beds build down in any suit, a king also on an
// ace; four foundations build up in suit from the ace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Flower: six columns, a reserve fanned right whose every card may go to a foundation, and four
// foundations.
class FlowerHand : public SolTableHand {
 public:
  static constexpr int32_t RESERVE = 6;
  static constexpr int32_t FIRST_FOUNDATION = 7;

  FlowerHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kFlowerPiles;

class Flower : public SolVariantGame {
 public:
  Flower();

  // Whether a saved block is one Flower Garden can restore; its limits do not depend on the
  // options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool sixteen = false;

 private:
  // Some pile other than the card's own takes it; an empty bed counts only for a card that does
  // not lie alone in its bed.
  bool HasTargetFor(SolCard* card);
};
