/*
 * Plays a two-deck game whose foundations are seeded before the deal and whose stock can be turned
 * over a limited number of times. The pile table and AlhambraHand::CanAccept settle legal moves,
 * while Alhambra orders the deal, sends cards to the waste and rebuilds the stock. A reset passes
 * through BeforeStockReset, which gathers the waste and the flip card and notes in
 * resetTookFlipCard whether there was one; Undo reads that note to lay both piles out again. That
 * list therefore has to keep one entry per counted reset, also after a restore.
 */
#include "games/solitaire/games/alhambra.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solalhambra.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The reserves and foundations lie 12 px left of x 80 to 640, so that the last foundation ends
// left of the player's portrait.
constexpr SolPileRow kAlhambraRows[] = {
    {0, 7, PILE_RESERVE, {68, 148, 228, 308, 388, 468, 548, 628}, 180, SOL_FAN_NONE, true, 4,
     BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 1, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 150, 390, SOL_FAN_NONE, true, 1, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {9, 9, PILE_WASTE, 230, 390, SOL_FAN_NONE, true, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {10, 13, PILE_FOUNDATION, {68, 148, 228, 308}, 60, SOL_FAN_NONE, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {14, 17, PILE_FOUNDATION, {388, 468, 548, 628}, 60, SOL_FAN_NONE, false, 13, BUILD_DOWN_IN_SUIT,
     EMPTY_KING, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kAlhambra = {kAlhambraRows};
// clang-format on

bool IsSuitNeighbour(const SolCard* top, const SolCard* card) {
  if (top->GetSuit() != card->GetSuit()) return false;
  // Ranks differ by 12 only between ace and king, 13 - 1, so the sequence wraps around there; a
  // queen and a king differ by 1.
  const int32_t apart = top->GetRank() - card->GetRank();
  return apart == 1 || apart == -1 || apart == 12 || apart == -12;
}

}  // namespace

// The 18 piles are reserves 0 to 7, flip pile 8, waste 9, rising foundations 10 to 13 and falling
// ones 14 to 17.
const SolPileClass kAlhambraPiles = {&MakeSolPile<AlhambraHand>, 18, &kAlhambra};

AlhambraHand::AlhambraHand() : SolTableHand(kAlhambra) {}

bool AlhambraHand::CanAccept(SolCard* card) {
  // Reserves take no card by a move, so one that has been emptied stays empty.
  if (kind == PILE_RESERVE) return false;
  if (kind == PILE_WASTE && ComesFrom(card, PILE_RESERVE)) {
    const SolCard* top = GetTopCard();
    // An empty waste has no top card to follow and refuses a reserve card.
    return top && IsSuitNeighbour(top, card);
  }
  return SolHand::CanAccept(card);
}

Alhambra::Alhambra() : SolVariantGame(SOL_ALHAMBRA) {}

bool Alhambra::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetAlhambraLayout(), GetAlhambraLimits(), state, size);
}

void Alhambra::ReadOptions() {
  drawCount = 1;
  stockSize = AL_STOCK_SIZE;
}

void Alhambra::CreateHands() {
  SolVariantGame::CreateHands();
  redealCount = 0;
  resetTookFlipCard.clear();
  PrepareResetButton();
}

SolHand* Alhambra::GetStockTargetHand() {
  return GetHand(AL_FLIP);
}

void Alhambra::BeginDeal() {
  // The first ace and the first king of each suit go to the end of the list, which the deal lays
  // on the foundations from the right.
  std::vector<SolCard*> bases;
  // The deal takes the last list entry first and starts at pile 17, so the king of spades lands on
  // 17, the king of diamonds on 14, the ace of hearts on 13 and the ace of clubs on 10. Changing
  // either suit order moves suits to other foundations. A card that is not found leaves a null,
  // which keeps the remaining entries in position.
  for (int32_t suit : {SOL_SUIT_CLUBS, SOL_SUIT_DIAMONDS, SOL_SUIT_SPADES, SOL_SUIT_HEARTS}) {
    const std::vector<SolCard*> aces = FindDeckCards(SOL_RANK_ACE, suit);
    bases.push_back(aces.empty() ? nullptr : aces.front());
  }
  for (int32_t suit : {SOL_SUIT_DIAMONDS, SOL_SUIT_CLUBS, SOL_SUIT_HEARTS, SOL_SUIT_SPADES}) {
    const std::vector<SolCard*> kings = FindDeckCards(SOL_RANK_KING, suit);
    bases.push_back(kings.empty() ? nullptr : kings.front());
  }
  AppendToDeck(bases);
  // The eight seeded cards count as home from the start.
  score = AL_FOUNDATIONS;
}

int32_t Alhambra::GetFirstDealHand() {
  return AL_PILES - 1;
}

// The deal runs from pile 17 down to 10, one card each, then jumps to reserve 0 and circles 0 to
// 7. The flip pile and the waste are never visited.
int32_t Alhambra::GetNextDealHand(int32_t hand) {
  if (hand < AL_FIRST_FOUNDATION) return hand == AL_RESERVES - 1 ? 0 : hand + 1;
  return hand == AL_FIRST_FOUNDATION ? 0 : hand - 1;
}

bool Alhambra::IsDealComplete(SolHand* hand) {
  // Reserve 7 is reached once per round, so its size tells whether the last round is done.
  return hand && hand == GetHand(AL_RESERVES - 1) && hand->Size() == AL_RESERVE_CARDS;
}

void Alhambra::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
  redealCount = 0;
}

bool Alhambra::GoesOntoWaste(SolCard* card) {
  SolHand* pile = card ? card->pile : nullptr;
  // Only a top card qualifies; a buried card or one without a pile is refused.
  if (!pile || pile->GetTopCard() != card) return false;
  // The flip card may go onto the waste whatever lies there, but a reserve card has to pass the
  // waste's suit-sequence check.
  return pile->GetIndex() == AL_FLIP ||
         (pile->kind == PILE_RESERVE && GetHand(AL_WASTE)->CanAccept(card));
}

void Alhambra::AutoMove(SolCard* card, int32_t x, int32_t y) {
  SolVariantGame::AutoMove(card, x, y);
  // The base call has had the first try. If it started a move, moveInProgress is set and the card
  // must not be launched a second time.
  if (!moveInProgress && GoesOntoWaste(card)) LaunchAutoMove(card, GetHand(AL_WASTE), false, x, y);
}

bool Alhambra::CanAutoMove(SolCard* card) {
  if (!moveInProgress && GoesOntoWaste(card)) return true;
  return Solitaire_Game::CanAutoMove(card);
}

void Alhambra::SaveGame(uint8_t* buffer) {
  // The order of the two counters has to match RestoreGame, which reads the reset count from index
  // 0 and the stock size from index 1. The size is saved because each reset changes it.
  SaveVariantBlock(GetAlhambraLayout(), {redealCount, stockSize}, buffer);
}

void Alhambra::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetAlhambraLayout(), GetAlhambraLimits(), buffer, state)) return;
  redealCount = state.counters[0];
  // Replaces the full stock size that ReadOptions set above, so the options have to be read first.
  stockSize = state.counters[1];
  // The undo history is gone with the restore, and with it the resets' flip cards.
  resetTookFlipCard.assign(std::size_t(redealCount), false);
  // OnStockEmpty can show the button but never hides it, so it is hidden first and comes back only
  // if a reset is still due.
  if (resetButton) resetButton->Hide();
  OnStockEmpty();
  UpdateRedealText();
  ResumeRestoredGame();
}

void Alhambra::Shift(SolHand* from, SolHand* to) {
  SolCard* card = from->GetTopCard();
  // An empty source pile is normal here: a reset may find no flip card.
  if (!card) return;
  to->AddCards(card);
  from->RemoveCards(card);
  card->MoveTo(to->nextX, to->nextY);
  to->ComputeMessyPosition();
  card->ShowFace();
}

void Alhambra::BeforeStockReset() {
  SolHand* flip = GetHand(AL_FLIP);
  SolHand* waste = GetHand(AL_WASTE);
  // Has to be noted before Shift empties the flip pile, or Undo could not tell which layout to
  // bring back.
  resetTookFlipCard.push_back(flip->Size() > 0);
  dealing = true;
  // The flip card becomes the waste's top. With A, B, C on the waste, A at the bottom, and D on
  // the flip pile, the waste becomes A, B, C, D and the loop below hands the flip pile the same
  // order.
  Shift(flip, waste);
  // The waste's bottom card first, so that the flip pile holds the waste in its order.
  while (SolCard* bottom = waste->GetCard(0)) {
    flip->AddCards(bottom);
    waste->RemoveCards(bottom);
  }
  dealing = false;
  // The next pass of the stock holds only these cards; those on the foundations and reserves stay
  // out.
  stockSize = flip->Size();
  for (int32_t k = 0; k < flip->Size(); ++k) {
    SolCard* card = flip->GetCard(k);
    // Each card is taken out of the deck before it goes to the front, so it is not listed twice.
    // A, B, C, D end up as D, C, B, A from the front.
    deck->Remove(card);
    deck->AddToFront(card);
  }
  waste->Relayout(-1);
  flip->Relayout(-1);
}

void Alhambra::Undo() {
  const int32_t resets = redealCount;
  UndoCountingResets();
  // A lower count means that the step taken back was a reset; any other undo needs no rearranging.
  if (redealCount >= resets) return;
  // The reset came back onto the flip pile in the waste's order: the waste takes it again, and the
  // flip pile keeps the card it held.
  SolHand* flip = GetHand(AL_FLIP);
  SolHand* waste = GetHand(AL_WASTE);
  const bool keptFlipCard = !resetTookFlipCard.empty() && resetTookFlipCard.back();
  if (!resetTookFlipCard.empty()) resetTookFlipCard.pop_back();
  dealing = true;
  // With A, B, C, D on the flip pile and a kept flip card, three cards return to the waste, bottom
  // first, and D stays.
  const int32_t toWaste = flip->Size() - (keptFlipCard ? 1 : 0);
  for (int32_t k = 0; k < toWaste; ++k) {
    SolCard* bottom = flip->GetCard(0);
    waste->AddCards(bottom);
    flip->RemoveCards(bottom);
  }
  dealing = false;
  waste->Relayout(-1);
  flip->Relayout(-1);
  // The stock may be empty again after the reset is taken back, in which case the button has to
  // return.
  OnStockEmpty();
}

void Alhambra::OnStockEmpty() {
  // Shows nothing once the resets are used up or while the stock still has cards.
  if (!resetButton || redealCount >= AL_RESETS || (stock && stock->GetCount() > 0)) return;
  if (GetHand(AL_FLIP)->Size() > 0 || GetHand(AL_WASTE)->Size() > 0) resetButton->Show();
}

bool Alhambra::CanTurnStockOver() {
  return redealCount < AL_RESETS;
}

void Alhambra::OnStockReset() {
  CountStockReset();
}

bool Alhambra::IsWon() {
  return AllCardsHome(AL_FIRST_FOUNDATION, AL_FOUNDATIONS);
}

bool Alhambra::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  // A turn left counts only while the waste holds cards to turn back.
  if (CanTurnStockOver() && GetHand(AL_WASTE)->Size() > 0) return true;
  // A flip card can at least go onto the waste, so it is a move by itself.
  if (GetHand(AL_FLIP)->Size() > 0) return true;
  // Covers the reserves, the flip pile and the waste in one run of indexes. On a rising foundation
  // showing a five the six of that suit fits, on a falling one the four.
  for (int32_t from = 0; from <= AL_WASTE; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    for (int32_t f = AL_FIRST_FOUNDATION; card && f < AL_FIRST_FOUNDATION + AL_FOUNDATIONS; ++f) {
      SolCard* home = GetHand(f)->GetTopCard();
      const int32_t step = f < AL_FIRST_DOWN_FOUNDATION ? 1 : -1;
      if (home && SolHand::IsSameSuit(home, card) && home->GetRank() + step == card->GetRank())
        return true;
    }
  }
  for (int32_t r = 0; r < AL_RESERVES; ++r)
    if (GoesOntoWaste(GetHand(r)->GetTopCard())) return true;
  return false;
}
