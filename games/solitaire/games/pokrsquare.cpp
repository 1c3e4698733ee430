#include "games/solitaire/games/pokrsquare.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solpokrsquare.h"

namespace {

constexpr SquareShape kShape = {POKR_GRID_CELLS, POKR_FLIP, POKR_WASTE, POKR_WASTE_CAPACITY};

}  // namespace

PokrSquare::PokrSquare() : SquareGame(SOL_POKRSQUARE, kShape, GetPokrSquareLayout()) {}

bool PokrSquare::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetPokrSquareLayout(), GetSquareLimits(kShape), state, size, read) ==
         SolBlockFault::kNone;
}

bool PokrSquare::IsWon() {
  return gameOver && GetScore() >= POKR_WINNING_SCORE;
}

int32_t PokrSquare::GetScore() {
  if (!gameOver && NothingToUndo()) return 0;
  int32_t total = 0;
  for (int32_t line = 0; line < POKR_LINES; ++line) {
    SolRuleCard cards[POKR_LINE_CARDS];
    bool full = true;
    for (int32_t slot = 0; slot < POKR_LINE_CARDS; ++slot) {
      SolCard* card = GetHand(GetPokerLineCell(line, slot))->GetTopCard();
      full = full && card;
      if (card) cards[slot] = {card->GetRank(), card->GetSuit()};
    }
    if (full) total += ScorePokerLine(cards);
  }
  return total;
}
