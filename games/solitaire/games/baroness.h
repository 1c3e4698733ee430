// Baroness: five columns that each stock click gives one more card, the stock's last two cards on
// piles of their own, and one foundation. The player clicks the top cards of a pair whose ranks
// make 13, or a king alone; clearing every pile wins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solchoosinggame.h"
#include "games/solitaire/games/soltablehand.h"

// Baroness: five columns and two single cards the player pairs off onto the foundation.
class BaronessHand : public SolTableHand {
 public:
  BaronessHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBaronessPiles;

class Baroness : public SolChoosingGame {
 public:
  Baroness();

  // Whether a saved block is one Baroness can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  // Asked for each card the stock deals; a click also ends any choice, as a dealt card may cover
  // the chosen one.
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void Drop(SolCard* card) override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  bool CanAutoMove(SolCard* card) override;
  int32_t GetScore() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override { return 2; }

  // The click on a card: chooses it, completes a pair with the chosen card, or takes a king.
  void SelectCard(SolCard* card);

  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The cards the stock has dealt so far: every card in play but the five of the deal.
  int32_t CardsDealtFromStock();
  bool IsTopOfItsPile(SolCard* card);
};
