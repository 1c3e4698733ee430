// Bristol: eight columns of three cards built down in any suit one card at a time, a stock that
// deals one card onto each of three flip piles a click, and four foundations built up from the ace.
// Options make the foundations follow suit and let kings fill emptied columns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Bristol: eight columns, three flip piles the stock deals onto, four foundations.
class BristolHand : public SolTableHand {
 public:
  static constexpr int32_t FIRST_FLIP = 8;

  BristolHand();
  // Only a flip pile's top card may leave it.
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBristolPiles;

class Bristol : public SolVariantGame {
 public:
  Bristol();

  // Whether a saved block is one Bristol can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  void PlaceButtons() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  bool kingsFill = false;
  bool inSuit = false;
  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The columns' empty rule and the foundations' build rule of the options.
  void ApplyOptionRules();
  bool CanGoSomewhere(SolCard* card, int32_t fromColumn);
};
