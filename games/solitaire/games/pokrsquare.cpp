/*
 * Lays out a five by five square with a flip pile and a discard pile, and scores its lines. Taking
 * a card off the flip pile makes the stock deal the next one while the game still has moves left.
 * The score is not kept anywhere: it is worked out from the cards on the table at each call, and
 * the win test compares it with the winning score once the game is over.
 */
#include "games/solitaire/games/pokrsquare.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "games/solitaire/model/games/solpokrsquare.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// Pile number = 5 x row + column.
constexpr SolPileRow kPokrSquareRows[] = {
    {0, 24, TABLEAU, {130, 220, 310, 400, 490}, {2, 116, 230, 344, 458}, DOWN, true, 1, BUILD_ANY,
     EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, O},
    {25, 25, FLIP, 582, 45, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, O},
    {26, 26, WASTE, 625, 202, DOWN, true, 5, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false,
     0, 0, O},
};
constexpr SolPileTable kPokrSquare = {kPokrSquareRows, 32};
// clang-format on

}  // namespace

const SolPileClass kPokrSquarePiles = {&MakeSolPile<PokrSquareHand>, 27, &kPokrSquare};

PokrSquareHand::PokrSquareHand() : SolTableHand(kPokrSquare) {}

void PokrSquareHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  // Nothing is dealt while undoing, since a fresh card would go against the move being taken back.
  if (!solGame || solGame->undoing || kind != PILE_FLIP || !solGame->stock) return;
  if (solGame->HasMovesLeft()) solGame->stock->DealCards();
}

void PokrSquareHand::InsertByRank(gexList* list, SolCard* card) {
  if (!list || !card) return;
  auto rankAt = [list](int32_t i) { return static_cast<SolCard*>(list->At(i))->GetRank(); };
  if (list->Size() == 0 || rankAt(0) <= card->GetRank()) {
    list->AddToFront(card);
    return;
  }
  // The front card ranks above the new one here, so the walk back stops at index 0 at the latest.
  // With ranks 12, 9, 9, 4, a new 9 passes the 4 and goes in after the second 9.
  int32_t after = list->Size() - 1;
  while (rankAt(after) < card->GetRank()) --after;
  list->AddAfter(list->At(after), card);
}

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
    // A place without a card leaves its slot unset, so only a full line may be scored.
    if (full) total += ScorePokerLine(cards);
  }
  return total;
}
