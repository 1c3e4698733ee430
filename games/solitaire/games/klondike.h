// Klondike: seven columns dealt as a staircase, the stock turned onto the waste one or three cards
// at a time, four foundations built up in suit. Its four game types set the draw count and how
// often the waste may go back into the stock; money Klondike shows what the game has earned.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

class gexText;
class gexView;

// Klondike: seven columns building down in alternating colours that only a king starts, four
// foundations up in suit from the ace and the waste the stock turns cards onto.
class KlonHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 7;
  static constexpr int32_t FIRST_FOUNDATION = 7;
  static constexpr int32_t WASTE = 11;

  KlonHand();
  // Only the waste's top card may leave it.
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kKlondikePiles;

constexpr int32_t KLON_AMOUNT_VIEW_ID = 1000011;
constexpr int32_t KLON_AMOUNT_TEXT_ID = 1000012;
constexpr int32_t KLON_AMOUNT_PICTURE = 3101000;
constexpr int32_t KLON_RESET_BUTTON_PICTURE = SOL_RESET_BUTTON_PICTURE;

class Klondike : public SolVariantGame {
 public:
  Klondike();
  // Deletes the reset button and hides the amount.
  ~Klondike() override;

  // Whether a saved block, with the player block it was saved with, is one Klondike can restore.
  static bool AcceptsSavedState(const uint8_t* playerBlock, const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void OnStockEmpty() override;
  void OnStockReset() override;
  bool CanTurnStockOver() override;
  void AfterMove() override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  bool CanStockProgress() override;
  bool CanClaim() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  int32_t GetKlondikeGameType() const { return gameType; }
  // Puts every tableau card on its foundation, column by column, one card a column each pass.
  void PlayAllToFoundations();
  // Money Klondike's amount text.
  void ShowAmount();
  // The developers' finish: every card goes home at once, and the game is won.
  void FinishForDeveloper();
  gexView* GetAmountView() const { return amountView; }
  gexText* GetAmountText() const { return amountText; }

  bool flipThree = false;
  bool flipOne = false;
  bool flipOneOne = false;
  bool moneyKlondike = false;
  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The card fits a foundation: on its suit's card one rank lower, or an ace on an empty one.
  bool FitsFoundation(SolCard* card);
  // Moving the card (at `index` of column `from`) uncovers a face-down card or a card for the
  // foundations, or empties a column for a king that does not already lie at the bottom.
  bool IsUsefulMove(SolCard* card, int32_t from, int32_t index);
  bool HasTableauMove();
  void OfferClaim();

  int32_t gameType = 0;
  // The first pile of the deal's current round.
  int32_t dealRound = 0;
  gexView* amountView = nullptr;
  gexText* amountText = nullptr;
};
