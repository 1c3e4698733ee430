// Eagle Wing's winnable-deal search: a greedy playout of one shuffled deal with the trunk size the
// game's option gives; wings of at most three cards, the stock turned one card at a time and once
// more after it runs out.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

class EagleSearchState : public SolBaseRankSearch<15> {
 public:
  // Pile numbers: stock, reserve (the trunk), flip, the eight wings (wing w is HAND0 + w), the
  // four foundations.
  static constexpr int32_t STOCK = 1, RESERVE = 2, FLIP = 3, HAND0 = 4, HAND_LAST = 11,
                           FOUNDATION0 = 12, FOUNDATION_LAST = 15;
  static constexpr int32_t WING_CAPACITY = 3;

  // Whether the trunk holds seventeen is asked for anew before every try.
  EagleSearchState(uint64_t seed, std::function<bool()> readSeventeen);

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  bool SeventeenInReserve() const { return seventeen_; }
  int32_t NumResets() const { return numResets_; }

  // Down in suit, a king also onto an ace; 0 is an empty wing, which takes any card.
  static bool CanBuildOnWing(SearchCard card, SearchCard onto);
  bool CanPlayToWing(SearchCard card, int32_t wing) const;
  // The card of wing `from` nearest its top that goes onto wing `to` with the cards above it and
  // leaves `to` with no more than three cards, or 0.
  SearchCard GetMovableRun(int32_t from, int32_t to) const;
  // The run move empties its wing onto a wing with cards, or frees a card for the foundations.
  bool MoveFreesSomething(int32_t from, int32_t to) const;

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FitsSomeWing(SearchCard card) const;
  bool HasWingMoveFrom(int32_t wing) const;
  bool WingToWing(int32_t fromFirst, int32_t fromStep, int32_t toFirst, int32_t toStep,
                  SearchMove* move) const;

  std::function<bool()> readSeventeen_;
  bool seventeen_ = false;
  int32_t numResets_ = 0;
};
