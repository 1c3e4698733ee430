/*
 * Plays a game of choosing instead of dragging: a press and release on a fan's top card ends in
 * SelectCard, which fills two slots and hands a matching third card to TakeTriplet. The selection
 * must be cleared whenever the table changes under it, so taking, undoing, restoring and setting
 * up each do so. Undo works card by card, and undoneCards joins three steps into one move.
 */
#include "games/solitaire/games/triplets.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltriplets.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolRowValue kTripletsColumns = {20, 150, 280, 410, 540, 670};
// The quotas add up to one deck: sixteen fans of three and two of two, piles 11 and 17, make 52
// cards.
constexpr SolPileRow kTripletsRows[] = {
    {0, 5, PILE_TABLEAU, kTripletsColumns, 113, SOL_FAN_RIGHT, true, 3, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 3, SOL_VIEWS_NONE},
    {6, 11, PILE_TABLEAU, kTripletsColumns, 232, SOL_FAN_RIGHT, true, 3, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, {3, 3, 3, 3, 3, 2},
     SOL_VIEWS_NONE},
    {12, 17, PILE_TABLEAU, kTripletsColumns, 351, SOL_FAN_RIGHT, true, 3, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, {3, 3, 3, 3, 3, 2},
     SOL_VIEWS_NONE},
    {18, 18, PILE_FOUNDATION, 340, 468, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kTriplets = {kTripletsRows};
// clang-format on

}  // namespace

const SolPileClass kTripletsPiles = {&MakeSolPile<TripletsHand>, 19, &kTriplets};

TripletsHand::TripletsHand() : SolTableHand(kTriplets) {}

// The win check comes after the base call so that the new card is already counted.
void TripletsHand::AddCards(SolCard* card) {
  SolHand::AddCards(card);
  CheckWonAfterFoundationCard(this);
}

void TripletsHand::AdvancePosition() {
  nextX += HAND_STEP_RIGHT;
}

void TripletsHand::RetreatPosition() {
  nextX -= HAND_STEP_RIGHT;
}

Triplets::Triplets() : SolVariantGame(SOL_TRIPLETS) {}

bool Triplets::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetTripletsLayout(), GetTripletsLimits(), state, size);
}

void Triplets::ReadOptions() {
  threeSuits = GetOption(TRIPLETS_OPTION_THREE_SUITS);
}

void Triplets::CreateExtras() {
  ClearSelection();
  undoneCards = 0;
}

void Triplets::ClearSelection() {
  UnmarkSelection(0);
  UnmarkSelection(1);
}

// Deals in rounds across the fans. The first two rounds visit all eighteen; the third steps from
// pile 10 to 12 because pile 11 already has its two cards. IsDealComplete then ends the deal at
// pile 16 with its third card, after 18 + 18 + 16 = 52 cards.
int32_t Triplets::GetNextDealHand(int32_t hand) {
  if (hand >= TRIPLETS_LAST_FAN) return 0;
  // The two short fans get no third card.
  if (hand == TRIPLETS_LAST_FAN - 1 && GetHand(TRIPLETS_LAST_FAN)->Size() == 2) return 0;
  if (hand == TRIPLETS_SHORT_FAN - 1 && GetHand(TRIPLETS_SHORT_FAN)->Size() == 2)
    return TRIPLETS_SHORT_FAN + 1;
  return hand + 1;
}

bool Triplets::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(TRIPLETS_LAST_FAN - 1) && hand->Size() == TRIPLETS_FAN_CARDS;
}

void Triplets::EndDeal() {
  StampTime(true);
}

void Triplets::PickUp(SolCard* card, int32_t /*x*/, int32_t /*y*/) {
  // Nothing lifts: the press only lets its release choose the card.
  card->dragging = true;
}

void Triplets::Drop(SolCard* card) {
  SelectCard(card);
}

void Triplets::AutoMove(SolCard* /*card*/, int32_t /*x*/, int32_t /*y*/) {
  UpdateHints();
}

bool Triplets::IsTripletOf(SolCard* a, SolCard* b, SolCard* c) const {
  const int32_t ranks[3] = {a->GetRank(), b->GetRank(), c->GetRank()};
  const int32_t suits[3] = {a->GetSuit(), b->GetSuit(), c->GetSuit()};
  return IsTriplet(ranks, suits, threeSuits);
}

bool Triplets::IsFanTop(SolCard* card) const {
  return card && card->pile && card->pile->GetKind() == PILE_TABLEAU &&
         card->pile->GetTopCard() == card;
}

// A click on a chosen card lets it go. If that frees slot 0 while slot 1 is still held, the next
// card goes into slot 0, so the slots do not record the order of the clicks. Cards that are not
// the top of a fan, and null, change nothing.
void Triplets::SelectCard(SolCard* card) {
  if (!IsFanTop(card)) return;
  for (int32_t slot = 0; slot < 2; ++slot) {
    if (selectedCards[slot] != card) continue;
    UnmarkSelection(slot);
    UpdateHints();
    return;
  }
  if (!selectedCards[0] || !selectedCards[1]) {
    MarkSelection(selectedCards[0] ? 1 : 0, card);
  } else if (IsTripletOf(selectedCards[0], selectedCards[1], card)) {
    TakeTriplet(card);
  } else {
    // A third card that makes no triplet starts the choice again.
    ClearSelection();
    MarkSelection(0, card);
  }
  UpdateHints();
}

// Needs both slots filled, as SelectCard has checked before the call.
void Triplets::TakeTriplet(SolCard* third) {
  if (shell) shell->PlayWav(SOL_SOUND_DEAL);
  // The cards are copied out before ClearSelection unmarks the two slots.
  SolCard* cards[3] = {selectedCards[0], selectedCards[1], third};
  ClearSelection();
  SolHand* foundation = GetHand(TRIPLETS_FOUNDATION);
  for (SolCard* card : cards) {
    // The fan is noted first, because once AddCards has run the card's pile can no longer be
    // relied on to name the fan it must be removed from.
    SolHand* fan = card->pile;
    foundation->AddCards(card);
    fan->RemoveCards(card);
  }
  EnableUndo(!NothingToUndo() && deck->moveCounter >= 1);
  if (!HasMovesLeft() || IsWon()) SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Triplets::Undo() {
  ClearSelection();
  Solitaire_Game::Undo();
}

// Reads card->pile while the card still lies on the foundation. The count goes 1, 2, 0, so
// undoAgain is true after the first two cards and false after the third. A card from another pile
// resets the count.
void Triplets::OnUndoCard(SolCard* card) {
  // The three cards of a triplet go back as one move.
  if (card->pile && card->pile->GetKind() == PILE_FOUNDATION) {
    undoneCards = (undoneCards + 1) % 3;
    undoAgain = undoneCards != 0;
  } else {
    undoneCards = 0;
    undoAgain = false;
  }
}

void Triplets::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetTripletsLayout(), {}, buffer);
}

void Triplets::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  ClearSelection();
  // A count left over from an earlier undo would end the next one after too few cards, so it
  // starts from 0 here as in CreateExtras.
  undoneCards = 0;
  SolVariantState state;
  if (!RestoreSavedTable(GetTripletsLayout(), GetTripletsLimits(), buffer, state)) return;
  ResumeRestoredGame();
}

bool Triplets::HasMovesLeft() {
  for (int32_t i = 0; i < TRIPLETS_FANS; ++i)
    if (CanAutoMove(GetHand(i)->GetTopCard())) return true;
  return false;
}

// Tries the card with each pair of other fan tops, taking k above j so that no pair comes up
// twice. A pair is thus tested in one order only, which relies on IsTriplet giving the same answer
// for any order.
bool Triplets::CanAutoMove(SolCard* card) {
  if (!IsFanTop(card)) return false;
  for (int32_t j = 0; j < TRIPLETS_FANS; ++j) {
    SolCard* second = GetHand(j)->GetTopCard();
    if (!second || second == card) continue;
    for (int32_t k = j + 1; k < TRIPLETS_FANS; ++k) {
      SolCard* third = GetHand(k)->GetTopCard();
      if (third && third != card && IsTripletOf(card, second, third)) return true;
    }
  }
  return false;
}

// Seventeen triplets take 51 of the 52 cards, so a won table has one card left. A fan of one sets
// last, but it matters only when the whole tableau is down to that card, and GetTripletsScore is
// told whether it is a king.
int32_t Triplets::GetScore() {
  SolCard* last = nullptr;
  int32_t left = 0;
  for (int32_t i = 0; i < TRIPLETS_FANS; ++i) {
    left += GetHand(i)->Size();
    if (GetHand(i)->Size() == 1) last = GetHand(i)->GetTopCard();
  }
  return GetTripletsScore(score, left == 1 && last && last->GetRank() == SOL_RANK_KING);
}

bool Triplets::IsWon() {
  return GetHand(TRIPLETS_FOUNDATION)->Size() >= TRIPLETS_WON_CARDS;
}
