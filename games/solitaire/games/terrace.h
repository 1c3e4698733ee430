// Terrace: two decks, a terrace of eleven cards whose last card plays to a started foundation,
// nine columns built down in alternating colours and refilled from the waste, and eight
// foundations that all start at the rank of the first card played to one, built up in alternating
// colours from king to ace; the stock goes round once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Terrace: nine columns down in alternating colours, the flip pile, the reserve of eleven and
// eight foundations that all start at the rank of the first card played to one. Emptied columns
// take the flip pile's top card.
class TerraceHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 9;
  static constexpr int32_t FLIP = 9;
  static constexpr int32_t RESERVE = 10;
  static constexpr int32_t FIRST_FOUNDATION = 11;
  static constexpr int32_t FOUNDATIONS = 8;

  TerraceHand();
  bool CanAccept(SolCard* card) override;
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kTerracePiles;

class Terrace : public SolVariantGame {
 public:
  Terrace();

  // Whether a saved block is one Terrace can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OnUndoCard(SolCard* card) override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  // The rank every foundation starts at, 0 while none is started.
  int32_t GetBaseRank();

 private:
  // Whether the card would go on a foundation now; before the first one is started any card would.
  bool FitsAFoundation(SolCard* card);
};
