// Tritowers: three overlapping towers of 28 cards cleared by clicking free cards one rank above or
// below the waste's top card, in runs between stock draws, with a bonus for every peak.
#pragma once

#include <cstdint>

#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/model/arcade/solarcadesave.h"

class TritowerHand;
class gexView;

constexpr int32_t TRITOWERS_BACKGROUND = 3606001;
constexpr int32_t TRITOWERS_PEAK_PICTURE = 1011;
// The first of the three peak sounds; any other card played sounds the card sound.
constexpr int32_t TRITOWERS_SOUND_PEAK = 7009;
constexpr int32_t TRITOWERS_SOUND_CARD = 7014;

class Tritowers : public SolArcadeGame {
 public:
  Tritowers() = default;
  ~Tritowers() override;

  void CreateHands() override;
  void CreateExtras() override;
  SolHand* GetStockTargetHand() override;
  bool DealFaceUp(SolHand* hand, SolCard* card) override;
  bool IsDealComplete(SolHand* hand) override;
  int32_t GetNextDealHand(int32_t hand) override;
  void EndDeal() override;
  // A click marks the card as held; nothing is dragged.
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  // Plays the clicked card onto the waste when it may go there.
  void Drop(SolCard* card) override;
  void AfterMove() override;
  int32_t GetSaveSize() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  SolHand* GetHand(int32_t index) override;
  bool CanAutoMove(SolCard* card) override;
  int32_t GetArcadeRoundScore() override;
  // Every tower card was played from a dealt table.
  bool IsArcadeDealCleared() const override;

  // Whether the saved bytes can stand on the table.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  // Tower cards lying on a peak place; peaks cleared are 3 less that.
  int32_t CountPeakCards() const;
  // The length of the run in progress, 0 when none.
  int32_t GetCurrentRun() const;
  const int32_t* GetRuns() const { return runs; }
  gexView* GetPeakView(int32_t k) const { return peakViews[k]; }
  const SolArcadeCounter& GetRunCounter() const { return runCounter; }

 protected:
  void ClearRoundCounters() override;

 private:
  // A free tower card (or any card off the towers) neighbouring the waste's top card.
  bool IsPlayable(SolCard* card) const;
  bool IsCovered(SolCard* card) const;
  void LinkDealtCovers();
  void TurnTowerCards();
  void ShowClearedPeak(SolCard* card);

  TritowerHand* piles[2] = {};
  int32_t runs[SOL_TRITOWERS_RUNS] = {};
  gexView* background = nullptr;
  gexView* peakViews[3] = {};
  SolArcadeCounter runCounter;
};
