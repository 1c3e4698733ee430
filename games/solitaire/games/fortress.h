// Fortress: all 52 cards dealt face up into ten rows fanned right; rows build one rank up or down
// whatever the suit, turning the corner between king and ace; the four foundations build up in
// suit, also round the corner, from the rank of the first card played to any of them (or from
// the ace with an option).
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Fortress: ten rows fanned right; the first card played to a foundation sets the rank all four
// start from.
class FortressHand : public SolTableHand {
 public:
  static constexpr int32_t FIRST_FOUNDATION = 10;

  FortressHand();
  void AddCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kFortressPiles;

class Fortress : public SolVariantGame {
 public:
  Fortress();

  void ReadOptions() override;
  void CreateHands() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  void Undo() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool onlyAces = false;
  bool onlyKings = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void ApplyOptions();
  // The starting rank the foundations share, 0 while any card may start them.
  int32_t BaseRank();
  void SetBaseRank(int32_t rank);
  bool FitsFoundation(SolCard* card);
};
