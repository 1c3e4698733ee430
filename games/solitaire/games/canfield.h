// Canfield: four columns built down in alternating colours, a reserve that refills an emptied
// column at once, a stock turned three at a time onto the flip pile as often as the player likes,
// and four foundations built up in suit from the rank of the first foundation card, turning the
// corner from king to ace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

class StockResetButton;

// Canfield: four columns, the flip pile, the reserve that refills an emptied column at once and
// four foundations from the base rank.
class CanfieldHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 4;
  static constexpr int32_t RESERVE = 5;
  static constexpr int32_t FIRST_FOUNDATION = 6;

  CanfieldHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kCanfieldPiles;

constexpr int32_t CANF_RESET_BUTTON_PICTURE = 1030;

class Canfield : public SolVariantGame {
 public:
  Canfield();
  // Deletes the reset button.
  ~Canfield() override;

  // Whether a saved block is one Canfield can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  void PlaceButtons() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void OnStockEmpty() override;
  void OnStockReset() override;
  void Undo() override;
  void OnUndoCard(SolCard* card) override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  StockResetButton* GetResetButton() const { return resetButton; }
  int32_t GetBaseRank();

  bool thirteen = false;
  bool fullBuilds = false;
  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  bool FitsFoundation(SolCard* card);
  // Moving the card (at `index` of column `from`) empties the column, turns up a face-down card
  // or frees a card for the foundations.
  bool IsUsefulMove(SolCard* card, int32_t from, int32_t index);
  bool HasColumnMove();
  void ApplyMoveRule();

  StockResetButton* resetButton = nullptr;
};
