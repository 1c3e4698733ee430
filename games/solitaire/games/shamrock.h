// Shamrocks: the deck dealt face up into eighteen fans of three (one fan gets a single card). Top
// cards go one at a time onto a fan of fewer than three whose top card is one rank above or below
// in any suit; four foundations build up in suit from the rank of the first card put on any of
// them (from the aces with the option).
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Shamrocks: seventeen fans of three building up or down, and four foundations that start at the
// rank of the first one's card.
class ShamrockHand : public SolTableHand {
 public:
  ShamrockHand();
  void AddCards(SolCard* card) override;
  // Every pile fans right.
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kShamrockPiles;

class Shamrock : public SolVariantGame {
 public:
  Shamrock();

  // Whether a saved block is one Shamrocks can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool onlyAces = false;

 private:
  void SetFoundationRules();
  void SetFoundationRank(int32_t rank);
  // The rank the foundations start at, 0 while none is fixed.
  int32_t GetBaseRank();
};
