// Yukon: all 52 cards dealt into seven columns, face-down cards under face-up ones. Any face-up
// card moves with every card above it onto a column one rank higher of another suit (of the other
// colour with the option); four foundations are built up in suit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Yukon: seven columns down in a different suit, from which any face-up card moves with the cards
// above it, and four foundations.
class YukonHand : public SolTableHand {
 public:
  YukonHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kYukonPiles;

class Yukon : public SolVariantGame {
 public:
  Yukon();

  // Whether a saved block is one Yukon can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  int32_t FindTableauFor(SolCard* card) override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool alternatingColors = false;

 private:
  // Every column builds by the option.
  void SetBuildRules();
};
