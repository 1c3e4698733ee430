// Pyramid's winnable-deal search: a greedy playout of one shuffled deal that removes kings alone
// and pairs of available cards whose ranks make 13, with coin-flip tie-breaks, drawing the stock
// when nothing pairs.
#pragma once

#include <functional>

#include "games/solitaire/model/engine/solsearchframe.h"

// The options a Pyramid try is played under, as the game reads them.
struct PyramidSearchOptions {
  bool allToWin = false;
  bool noReserve = false;
  bool noWastePile = false;
};

class PyramidSearchState : public SolPileSearch<7> {
 public:
  // Pile numbers (5 is not used).
  static constexpr int32_t PS_STOCK = 1, PS_PYRAMID = 2, PS_FLIP = 3, PS_WASTE = 4, PS_RESERVE = 6,
                           PS_FOUNDATION = 7;
  static constexpr int32_t PYRAMID_SLOTS = 28, RESERVE_SLOTS = 7;

  PyramidSearchState(uint64_t seed, std::function<PyramidSearchOptions()> readOptions);

  // The log's records: a draw is {PS_STOCK, PS_FLIP}; a removal names the place of its first card
  // as `from` and that of the second as `to`, PS_FOUNDATION for a king alone. A place is a pile
  // number, with the slot of a pyramid or reserve card folded in.
  static constexpr int32_t Place(int32_t pile, int32_t slot) { return pile + 8 * slot; }
  static constexpr int32_t PileOf(int32_t place) { return place % 8; }
  static constexpr int32_t SlotOf(int32_t place) { return place / 8; }

  bool ChooseMove(SearchMove* move) override;
  bool IsLost() const override;
  bool IsWon() const override;
  void RecordDeal() override;
  // The pyramid (kind 6) and the reserve row (kind 7) keep a gap where a card has gone.
  void ReadPile(int32_t number, SolStack* out) const override;

  // A pyramid slot's card lies open: the bottom row, or both cards of the next row over it gone.
  bool IsUncovered(int32_t slot) const;
  // The cards of the row above that the slot's card lies over.
  int32_t GetNumParents(int32_t slot) const;
  // The card at a place, 0 for none.
  SearchCard CardAt(int32_t place) const;
  const PyramidSearchOptions& Options() const { return options_; }

 protected:
  void ReadParameters() override;
  void DealPosition(const SearchCard* shuffled) override;
  void CarryOut(const SearchMove& move) override;

 private:
  bool IsOpen(int32_t slot) const { return pyramid_[slot] != 0 && IsUncovered(slot); }
  int32_t ReserveSlots() const { return options_.noReserve ? 0 : RESERVE_SLOTS; }
  bool HasReserveCards() const;
  // The first partner of the open pyramid card at `slot`, as a place; 0 when none makes 13.
  int32_t FindPartner(int32_t slot) const;
  // Takes the card off its place onto the foundation.
  void Remove(int32_t place);

  std::function<PyramidSearchOptions()> readOptions_;
  PyramidSearchOptions options_;
  // The pyramid and the reserve row keep their cards by slot, 0 where a card has gone.
  SearchCard pyramid_[PYRAMID_SLOTS] = {};
  SearchCard reserve_[RESERVE_SLOTS] = {};
};
