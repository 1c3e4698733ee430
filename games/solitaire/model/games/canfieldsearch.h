// Canfield's winnable-deal search: a greedy playout of one shuffled deal with the reserve size and
// the whole-builds rule the game's options give, the stock turned three at a time without limit.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

// The game's options a try plays by.
struct CanfieldSearchRules {
  int32_t reserveSize;
  bool fullBuilds;
};

class CanfieldSearchState : public SolBaseRankSearch<11> {
 public:
  // Pile numbers: stock, reserve, flip, the four hands (hand h is HAND0 + h), the four
  // foundations.
  static constexpr int32_t STOCK = 1, RESERVE = 2, FLIP = 3, HAND0 = 4, HAND_LAST = 7,
                           FOUNDATION0 = 8, FOUNDATION_LAST = 11;

  // The rules are asked for anew before every try, so a changed option takes effect on the next.
  CanfieldSearchState(uint64_t seed, std::function<CanfieldSearchRules()> readRules);

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  CanfieldSearchRules Rules() const { return rules_; }

  // Down in the other colour, a king also onto an ace; an empty hand takes any card.
  static bool CanBuildOn(SearchCard card, SearchCard onto);
  bool CanPlayToHand(SearchCard card, int32_t hand) const;
  // The card of `from` that goes onto `to` with the cards above it (with whole builds only the
  // top card or the whole hand), or 0.
  SearchCard FindRunBase(int32_t from, int32_t to) const;
  // A run move that empties its hand onto another hand's cards or frees a card for the
  // foundations.
  bool IsUsefulRunMove(int32_t from, int32_t to) const;

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FitsSomeHand(SearchCard card) const;
  bool HasUsefulRunMoveFrom(int32_t hand) const;
  // The chooser's moves other than the refill, the stock's deal and the turn back, first match.
  bool ChoosePlay(SearchMove* move) const;

  std::function<CanfieldSearchRules()> readRules_;
  CanfieldSearchRules rules_ = {10, false};
  // A whole turn of the stock that played no card and ended with no move left but the turn back
  // leaves the next turn the same position, and every turn after it: the try is over then,
  // instead of turning the stock until the move cap. A turn back chosen on a coin flip while a
  // card could still be played does not count.
  bool playedSinceRedeal_ = false;
  bool redealForced_ = false;
  bool goingRound_ = false;
};
