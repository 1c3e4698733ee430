// Pyramid: 28 cards in a pyramid of seven overlapping rows, seven reserve cells, a stock turned one
// card at a time onto the flip pile (the older card passing to the waste unless the game plays
// without one), and the foundation. The player clicks the cards of a pair whose ranks make 13, or
// a king alone; a card is free once both cards of the row below that overlap it are gone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solchoosinggame.h"
#include "games/solitaire/games/soltablehand.h"

// Pyramid: the 28 places of the pyramid, seven single-card reserves, the flip pile (which passes
// its older card to the waste unless the game plays without one) and the foundation of pairs.
class PyramidHand : public SolTableHand {
 public:
  static constexpr int32_t PYRAMID = 0;
  static constexpr int32_t FLIP = 8;
  static constexpr int32_t WASTE = 9;
  static constexpr int32_t FOUNDATION = 10;
  static constexpr int32_t PLACES = 28;
  // The option that plays without a waste: the flip pile keeps its cards.
  static constexpr int32_t OPTION_NO_WASTE = 3;

  PyramidHand();
  // The flip pile is also squared when it keeps its cards.
  void Setup(int32_t pileIndex) override;
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;

 private:
  void Step(int32_t sign);
  void AddCardWhileUndoing(SolCard* card);
  void AddCardForMove(SolCard* card);
  void PassOnOlderFlipCard();
};

// The pyramid's place n (0 the apex, rows of 1 to 7 places); false outside the 28 places.
bool GetPyramidPlace(int32_t place, int32_t* x, int32_t* y);

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kPyramidPiles;

class Pyramid : public SolChoosingGame {
 public:
  Pyramid();

  // Whether a saved block is one Pyramid can restore; the block itself says how its flip pile is
  // stored.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  bool GetRuleFlag(int32_t option) override;
  SolHand* GetStockTargetHand() override;
  bool DealFaceUp(SolHand* hand, SolCard* card) override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void Drop(SolCard* card) override;
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool HasMovesLeft() override;
  bool IsWon() override;
  void Undo() override;
  void OnUndoFromStock() override;
  bool CanAutoMove(SolCard* card) override;
  void OptionsChanged() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  // The click on a card: chooses it, completes a pair with the chosen card, or takes a king.
  void SelectCard(SolCard* card);

  bool coveredDown = false;
  bool allToWin = false;
  bool noReserve = false;
  bool noWastePile = false;
  bool winningHand = false;

 protected:
  void BeforeRestoredCards() override;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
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
  // Takes the cards (a pair, or a king and null) to the foundation, freeing what they covered.
  void TakePair(SolCard* first, SolCard* second);

  // How the flip pile of the block being restored was saved.
  bool restoredNoWastePile = false;
};
