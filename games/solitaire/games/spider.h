// The spider games: columns built down in any suit, only whole runs moving, a stock click dealing
// one card onto every column, and a column of exactly king down to ace taken off the table.
// Spiderette plays seven columns from one deck, two-pack Spider ten from two.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/games/solspider.h"

// Spiderette: seven columns down in any suit, whose finished runs the game takes off.
class SpiderHand : public SolTableHand {
 public:
  SpiderHand();
};

// Two-pack Spider: ten columns down in any suit, whose finished runs the game takes off.
class TwoPkSpiderHand : public SolTableHand {
 public:
  TwoPkSpiderHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kSpiderPiles;

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kTwoPkSpiderPiles;

// What the two games do the same way over their own number of columns.
class SpiderFamilyGame : public SolVariantGame {
 public:
  SpiderFamilyGame(int32_t gameType, int32_t columnCount, int32_t* stockColumnCounter);

  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  // Takes every finished run off the table, then the won and moves-left tests run.
  void AfterMove() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  int32_t GetScore() override;
  // A finished run taken off comes back whole with the move that finished it.
  void Undo() override;

  int32_t GetColumnCount() const { return columns; }

 protected:
  virtual const SolVariantLayout& GetLayout() const = 0;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void RemoveFinishedRuns();
  // The column's thirteen cards leave one by one, each its own move marked as a finished run.
  void RemoveRun(SolHand* column);
  bool LastMoveRemovedRunCard();

  int32_t columns;
  // Which column the next stock card goes to; kept for the program's run, not per deal.
  int32_t* nextStockColumn;
};

class Spider : public SpiderFamilyGame {
 public:
  Spider();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  bool IsDealComplete(SolHand* hand) override;
  void OptionsChanged() override;

  bool threeFaceDown = false;

 protected:
  const SolVariantLayout& GetLayout() const override { return GetSpiderLayout(); }
};

class TwoPkSpider : public SpiderFamilyGame {
 public:
  TwoPkSpider();

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  bool IsDealComplete(SolHand* hand) override;

 protected:
  const SolVariantLayout& GetLayout() const override { return GetTwoPkSpiderLayout(); }
};
