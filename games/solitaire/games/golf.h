// Golf: seven columns of five face-up cards (six of six with an option) above one foundation.
// A column's top card goes onto the foundation one rank above or below its top card, whatever the
// suit; the stock turns one card at a time onto it. Clearing the columns wins; the score is the
// count of column cards left.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Golf: seven columns whose top cards go one up or down onto the foundation.
class GolfHand : public SolTableHand {
 public:
  static constexpr int32_t FOUNDATION = 7;

  GolfHand();
  // With the no-kings option a king closes the foundation.
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kGolfPiles;

class Golf : public SolVariantGame {
 public:
  Golf();

  // Whether a saved block, with the player block it was saved with, is one Golf can restore.
  static bool AcceptsSavedState(const uint8_t* playerBlock, const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  bool GetRuleFlag(int32_t option) override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  int32_t GetScore() override;
  bool HasMovesLeft() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  bool sixColumns = false;
  bool noKings = false;
  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  int32_t CountColumnCards();
};
