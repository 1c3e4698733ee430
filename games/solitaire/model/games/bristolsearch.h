// Bristol's winnable-deal search: a greedy playout of one shuffled deal with the in-suit and
// kings-fill rules the game's options give; each deal of the stock puts one card on each flip.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

// The game's options a try plays by.
struct BristolSearchRules {
  bool inSuit;
  bool kingsFill;
};

class BristolSearchState : public SolPileSearch<16> {
 public:
  // Pile numbers: stock, the eight hands (hand h is HAND0 + h), the four foundations, the three
  // flips.
  static constexpr int32_t STOCK = 1, HAND0 = 2, HAND_LAST = 9, FOUNDATION0 = 10,
                           FOUNDATION_LAST = 13, FLIP0 = 14, FLIP_LAST = 16;

  // The rules are asked for anew before every try, so a changed option takes effect on the next.
  BristolSearchState(uint64_t seed, std::function<BristolSearchRules()> readRules);

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  BristolSearchRules Rules() const { return rules_; }

  // An ace onto an empty foundation, else the next rank, of the same suit when in suit.
  bool CanPlayToFoundation(SearchCard card, int32_t foundation) const;
  // One rank lower in any suit; with kings filling, a king onto an empty hand only.
  bool CanBuildOn(SearchCard card, SearchCard onto) const;
  bool CanPlayToHand(SearchCard card, int32_t hand) const;
  // The cards in sequence at the top of the hand (in suit when in suit), at least 1.
  int32_t CountTopRun(int32_t hand) const;
  // Moving the top card uncovers a card for the foundations, or takes it off a card it does not
  // follow, or (in suit) puts it on its own suit.
  bool IsUsefulHandMove(int32_t from, int32_t to) const;

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FitsSomeFoundation(SearchCard card) const;
  bool FitsSomeHand(SearchCard card, int32_t except) const;

  std::function<BristolSearchRules()> readRules_;
  BristolSearchRules rules_ = {false, false};
};
