// Klondike's winnable-deal search: a greedy playout of one shuffled deal under the draw count and
// the resets of the waste that the game's current game type allows.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

// Draw count and resets of the waste for Klondike's game types 0 to 3 (flip three, flip one, flip
// one with one redeal, money Klondike); a reset limit of -1 is no limit.
struct KlondikeDrawRules {
  int32_t drawCount;
  int32_t resetLimit;
};
// An unknown type is reported and plays as flip three.
KlondikeDrawRules KlondikeRulesForGameType(int32_t gameType);

class KlondikeSearchState : public SolPileSearch<13> {
 public:
  // Pile numbers: stock, waste, the seven hands (hand h is HAND0 + h), the four foundations.
  static constexpr int32_t STOCK = 1, WASTE = 2, HAND0 = 3, HAND_LAST = 9, FOUNDATION0 = 10,
                           FOUNDATION_LAST = 13;
  // Resets the position test still counts as possible however many the rules allow.
  static constexpr int32_t MAX_COUNTED_RESETS = 100;

  // The game type is asked for anew before every try, so a changed option takes effect on the next.
  KlondikeSearchState(uint64_t seed, std::function<int32_t()> readGameType);

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;

  KlondikeDrawRules Rules() const { return rules_; }
  int32_t NumResets() const { return numResets_; }

  bool CanPlayToHand(SearchCard card, int32_t hand) const;
  // The face-up card of `from` that may go onto `to` with everything above it, or 0.
  SearchCard FindRunBase(int32_t from, int32_t to) const;
  // A run move that turns up, empties or frees something; a king at the bottom never moves.
  bool IsUsefulRunMove(int32_t from, int32_t to) const;

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool FitsSomeFoundation(SearchCard card) const;
  bool HasUsefulRunMoveFrom(int32_t hand) const;
  bool CanReset() const;

  std::function<int32_t()> readGameType_;
  KlondikeDrawRules rules_ = {3, -1};
  int32_t numResets_ = 0;
};
