/*
 * Clears matching cards two at a time by clicks. Drop remembers one selected card, and the next
 * click on a free card clears both, drops the selection or moves it. After each accepted click the
 * flip pile is refilled and AfterMove brings the score, counters, end of round and hints up to
 * date. The pair and sequence counts feed the displays, the round score and the saved state.
 */
#include "games/solitaire/arcade/taketwo.h"

#include "games/solitaire/arcade/taketwohand.h"
#include "games/solitaire/engine/solcard.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kCounterY = 132;
constexpr int32_t kSequencesX = 432;
constexpr int32_t kPairsX = 545;

bool Matches(const SolCard* a, const SolCard* b) {
  return IsTakeTwoPair(a->GetRank(), b->GetRank()) || IsTakeTwoSequence(a->GetRank(), b->GetRank());
}

Solitaire_Game* MakeTakeTwo() {
  return new TakeTwo();
}

bool AcceptsTakeTwoState(const uint8_t* state, std::size_t size) {
  return IsSlotGameBlockValid(SOL_TAKETWO, state, size);
}

}  // namespace

SolGameClass GetTakeTwoClass() {
  return {&MakeTakeTwo, SOL_TAKETWO_SAVE_BYTES, &AcceptsTakeTwoState};
}

SolSlotHand* TakeTwo::MakePile() {
  return new TakeTwoHand();
}

void TakeTwo::ClearRoundCounters() {
  pairs = 0;
  sequences = 0;
}

void TakeTwo::CreateCounters() {
  sequenceCounter.Create(kSequencesX, kCounterY);
  pairCounter.Create(kPairsX, kCounterY);
}

void TakeTwo::ShowCounters() {
  sequenceCounter.Show(sequences);
  pairCounter.Show(pairs);
}

void TakeTwo::CreateExtras() {
  SolSlotGame::CreateExtras();
  if (!selectionMarks[0]) {
    selectionMarks[0] = new gexView();
    selectionMarks[0]->InitWithView(SOL_HIGHLIGHT_PICTURE, 0, 0, SOL_SELECTION_PRIORITY, -1);
  }
  ClearSelection();
}

// Forgets the card as well as hiding the mark, and may be called before the mark exists.
void TakeTwo::ClearSelection() {
  selectedCards[0] = nullptr;
  if (selectionMarks[0]) selectionMarks[0]->Hide();
}

void TakeTwo::Select(SolCard* card) {
  selectedCards[0] = card;
  if (!selectionMarks[0]) return;
  selectionMarks[0]->MoveTo(card->GetOriginX(), card->GetOriginY());
  selectionMarks[0]->Show();
}

void TakeTwo::ClearMatch(SolCard* card) {
  // Both cards are copied here because ClearSelection empties selectedCards[0] before ClearCards
  // needs them.
  SolCard* both[2] = {selectedCards[0], card};
  // Drop has already found a match, so two cards that are no pair must be a sequence.
  const bool pair = IsTakeTwoPair(both[0]->GetRank(), card->GetRank());
  if (pair) {
    ++pairs;
  } else {
    ++sequences;
  }
  if (shell) shell->PlayWav(pair ? SOL_SOUND_PAIR : SOL_SOUND_SEQUENCE);
  ClearSelection();
  ClearCards(both, 2, pair ? kPairsX : kSequencesX);
}

void TakeTwo::Drop(SolCard* card) {
  if (!IsFree(card)) return;
  // Any click on a free card starts the clock, even one that just selects it.
  StartClockOnce();
  SolCard* selected = selectedCards[0];
  if (!selected) {
    Select(card);
  } else if (selected == card) {
    ClearSelection();
  } else if (Matches(selected, card)) {
    ClearMatch(card);
  } else {
    // With a 7 selected, a click on a 9 moves the selection to the 9; a click on a 10 then clears
    // both as a sequence.
    Select(card);
  }
  // Comes before AfterMove, so the end check and the hints see the table with the flip pile
  // refilled.
  RefillFlipPile();
  AfterMove();
}

void TakeTwo::AfterMove() {
  EnableSave(true);
  ShowRunningScore();
  ShowCounters();
  EndRoundOnEmptyPicture();
  UpdateHints();
}

bool TakeTwo::CanAutoMove(SolCard* card) {
  if (!IsFree(card)) return false;
  SolSlotHand* picture = GetPicture();
  for (int32_t i = picture->Size() - 1; i >= 0; --i) {
    SolCard* other = picture->GetCard(i);
    // The card itself must be left out, as its rank equals its own and would count as a pair.
    if (other != card && IsFree(other) && Matches(card, other)) return true;
  }
  SolCard* flip = GetOtherFlipCard(card);
  return flip && Matches(card, flip);
}

int32_t TakeTwo::GetArcadeRoundScore() {
  return TakeTwoRoundScore(sequences, pairs, IsPictureEmpty());
}

void TakeTwo::SaveCounters(SolSlotGameState& state) const {
  state.pairs = pairs;
  state.sequences = sequences;
}

void TakeTwo::RestoreCounters(const SolSlotGameState& state) {
  pairs = state.pairs;
  sequences = state.sequences;
}
