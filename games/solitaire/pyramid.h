// Pyramid: 28 cards in a pyramid of seven overlapping rows, seven reserve cells, a stock turned one
// card at a time onto the flip pile (the older card passing to the waste unless the game plays
// without one), and the foundation. The player clicks the cards of a pair whose ranks make 13, or
// a king alone; a card is free once both cards of the row below that overlap it are gone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/solvariantgame.h"

class Pyramid : public SolVariantGame {
 public:
  Pyramid();

  // Whether a saved block is one Pyramid can restore; the block itself says how its flip pile is
  // stored.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  void CreateExtras() override;
  bool GetRuleFlag(int32_t option) override;
  SolHand* GetStockTargetHand() override;
  bool DealFaceUp(SolHand* hand, SolCard* card) override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  // A press only marks the card, so that its release chooses it.
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  void Drop(SolCard* card) override;
  // Nothing moves by a right click.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool HasMovesLeft() override;
  bool IsWon() override;
  void Undo() override;
  void OnUndoFromStock() override;
  void OnUndoCard(SolCard* card) override;
  bool CanAutoMove(SolCard* card) override;
  void OptionsChanged() override;
  void ClearSelection() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  // The click on a card: chooses it, completes a pair with the chosen card, or takes a king.
  void SelectCard(SolCard* card);
  SolCard* GetSelectedCard() const { return selectedCards[0]; }

  bool coveredDown = false;
  bool allToWin = false;
  bool noReserve = false;
  bool noWastePile = false;
  bool winningHand = false;

 protected:
  void BeforeRestoredCards() override;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void Select(SolCard* card);
  // A card the player may take now: free in the pyramid, or the top of another pile but the
  // foundation.
  bool IsExposed(SolCard* card);
  // Every card the player may take now.
  int32_t CollectExposed(SolCard** cards);
  void SetCoverLinks();
  void ClearCoverLinks(SolCard* card);
  void TurnCoveredCards();
  // The flip pile squared with a base marker and the waste hidden, or the waste in use.
  void ApplyWastePileOption();
  // Takes the cards (a pair, or a king and null) to the foundation.
  void TakeToFoundation(SolCard* first, SolCard* second);

  // How the flip pile of the block being restored was saved.
  bool restoredNoWastePile = false;
};
