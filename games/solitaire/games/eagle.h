// Eagle Wing: eight wings of up to three cards built down in suit, a trunk that refills an emptied
// wing at once, a stock turned one card at a time onto the waste and turned over once, and four
// foundations built up in suit from the rank of the first foundation card, king followed by ace.
// With stock, waste and trunk used up the player may claim the game and have it played off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

class StockResetButton;

// Eagle: eight columns, the flip pile, the reserve that refills an emptied column at once and
// four foundations from the base rank.
class EagleHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 8;
  static constexpr int32_t RESERVE = 9;
  static constexpr int32_t FIRST_FOUNDATION = 10;

  EagleHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kEaglePiles;

constexpr int32_t EAGLE_RESET_BUTTON_PICTURE = 1030;

class Eagle : public SolVariantGame {
 public:
  Eagle();
  // Deletes the reset button.
  ~Eagle() override;

  // Whether a saved block is one Eagle can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void OnStockEmpty() override;
  void OnStockReset() override;
  bool CanTurnStockOver() override;
  void Undo() override;
  void OnUndoCard(SolCard* card) override;
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  // Stock, waste and trunk are used up, and the wings' cards can all be played off.
  bool CanClaim() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override { return 0; }

  // Plays the wings' top cards to the foundations pass after pass; stops when a pass moves
  // nothing, so a wing whose suit's next card lies under another of its cards ends it. True when
  // every wing is empty.
  bool AutoFinish();
  StockResetButton* GetResetButton() const { return resetButton; }
  int32_t GetBaseRank();

  bool seventeen = false;
  bool winningHand = false;
  bool stockTurned = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  bool FitsFoundation(SolCard* card);
  void OfferClaim();

  StockResetButton* resetButton = nullptr;
};
