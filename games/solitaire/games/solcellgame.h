// The frame of the games whose columns are dealt face up beside single-card cells and four
// foundations (FreeCell, Eight Off, Seahaven Towers, Penguin): the saved block of the game's
// layout, the win and the moves-left test over the piles' own rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/games/solvariantsave.h"

// Where a cell game's piles lie in its pile table, and its saved block.
struct SolCellShape {
  int32_t columns;
  int32_t firstCell;
  int32_t cells;
  int32_t firstFoundation;
  const SolVariantLayout& (*layout)();
  SolVariantLimits (*limits)();
};

class SolCellGame : public SolVariantGame {
 public:
  SolCellGame(int32_t gameType, const SolCellShape& shape);

  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool IsWon() override;
  // True while a cell card can go home or onto a column, a cell is free for a column card, a
  // column card can go home, or a column can feed another.
  bool HasMovesLeft() override;

 protected:
  // Whether a saved block is one the shape's game can restore.
  static bool AcceptsBlock(const SolCellShape& shape, const uint8_t* state, std::size_t size);

  SolHand* Pile(int32_t index) { return GetHand(index); }
  bool FitsFoundation(SolCard* card);
  // Whether cards of column `from` (its top card, or in Penguin a run) can go onto column `to`.
  virtual bool ColumnFeeds(SolHand* from, SolHand* to);
  // The counters of the own part, in the layout's order, and what to do with them on a restore.
  virtual std::vector<int32_t> SavedCounters() { return {}; }
  virtual void RestoreCounters(const std::vector<int32_t>& /*counters*/) {}

  const SolCellShape& shape;
};
