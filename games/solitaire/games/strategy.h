// Strategy: the four aces start the foundations; the other 48 cards come from the stock one at a
// time onto the flip pile, and the player puts each on any of eight columns (six with the
// option). Only once the stock and the flip pile are used up do the columns' top cards go home,
// up in suit to the king.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Strategy: eight columns that take any card from the flip pile, the flip pile the stock refills,
// and four foundations; nothing builds on the foundations, nor moves between columns, until every
// card has been placed.
class StrategyHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 8;

  StrategyHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kStrategyPiles;

class Strategy : public SolVariantGame {
 public:
  Strategy();

  void ReadOptions() override;
  // Both buttons sit a little lower than in the other games.
  void PlaceButtons() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void OnUndoFromStock() override { undoAgain = true; }
  void OnUndoCard(SolCard* /*card*/) override { undoAgain = false; }
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

  bool sixColumns = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // Columns 6 and 7 take cards and show their outline only without the option.
  void ApplyColumns();
  // The four aces go to the deck's top, hearts first, so the deal lays spades on pile 9.
  void PutAcesOnTop();
};
