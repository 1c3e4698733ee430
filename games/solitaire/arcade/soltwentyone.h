// What Fun and Zip share: hands of 21 filled one stock card at a time from the flip pile, a waste
// for discards, a total display over every hand, and the clock that starts with the first card a
// hand takes.
#pragma once

#include <cstdint>

#include "games/solitaire/arcade/solarcade.h"

class gexView;

class SolTwentyOneGame : public SolArcadeGame {
 public:
  static constexpr int32_t MAX_PILES = 7;

  SolTwentyOneGame(int32_t hands, int32_t background);
  ~SolTwentyOneGame() override;

  void CreateHands() override;
  void CreateExtras() override;
  SolHand* GetStockTargetHand() override;
  // Nothing is dealt to the table: the stock turns its first card when the deal ends.
  void BeginDeal() override;
  void EndDeal() override;
  // A card of the flip pile may go to the waste while it has room.
  int32_t FindFoundationFor(SolCard* card) override;
  int32_t FindTableauFor(SolCard* card) override;
  SolHand* GetHand(int32_t index) override;

  int32_t GetFlipIndex() const { return hands; }
  int32_t GetWasteIndex() const { return hands + 1; }
  // Cards that went from the flip pile to a hand (the waste's not counted).
  int32_t CountCardsPlayed() const;
  const SolArcadeCounter& GetTotalCounter(int32_t hand) const { return totals[hand]; }

 protected:
  virtual SolHand* MakePile() = 0;
  // The clock starts with the first card a hand takes after the deal or a restore; each hand's
  // total display follows its cards.
  void StartClockAndShowTotals();
  // Marks the cards played when a saved round is put back, so the clock waits for the next one.
  void KeepCardsPlayedAtRestore() { playedAtStart = CountCardsPlayed(); }
  // Puts a saved pile back without a deal.
  void RestorePile(int32_t index, const int8_t* cards, int32_t count);

  const int32_t hands;
  SolHand* piles[MAX_PILES] = {};

 private:
  const int32_t backgroundPicture;
  gexView* background = nullptr;
  SolArcadeCounter totals[MAX_PILES];
  int32_t playedAtStart = 0;
};
