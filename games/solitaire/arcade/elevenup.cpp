/*
 * Plays the table on which free cards are picked until their ranks add up to eleven. A dropped
 * card goes through Drop, which toggles it in the selection, clears the selection when the sum is
 * SOL_ELEVEN and then refreshes hints, score and counter in AfterMove. The count of elevens, the
 * tallies per row and the stock draws feed the round score, so those three are reset, saved and
 * restored together.
 */
#include "games/solitaire/arcade/elevenup.h"

#include <algorithm>

#include "games/solitaire/arcade/elevenuphand.h"
#include "games/solitaire/engine/solcard.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kCounterY = 132;
constexpr int32_t kElevensX = 545;
// The stock draws of a round are the core's third arcade integer, which the stock counts.
constexpr int32_t kStockDraws = 2;

Solitaire_Game* MakeElevenUp() {
  return new ElevenUp();
}

bool AcceptsElevenUpState(const uint8_t* state, std::size_t size) {
  return IsSlotGameBlockValid(SOL_ELEVENUP, state, size);
}

}  // namespace

SolGameClass GetElevenUpClass() {
  return {&MakeElevenUp, SOL_ELEVENUP_SAVE_BYTES, &AcceptsElevenUpState};
}

SolSlotHand* ElevenUp::MakePile() {
  return new ElevenUpHand();
}

void ElevenUp::ClearRoundCounters() {
  elevens = 0;
  arcade[kStockDraws] = 0;
  std::fill(std::begin(rowsRemoved), std::end(rowsRemoved), 0);
}

void ElevenUp::CreateCounters() {
  elevenCounter.Create(kElevensX, kCounterY);
}

void ElevenUp::ClearSelection() {
  for (SolCard* card : selection) card->HideHighlight();
  selection.clear();
}

int32_t ElevenUp::SelectionSum() const {
  int32_t sum = 0;
  for (const SolCard* card : selection) sum += card->GetRank();
  return sum;
}

void ElevenUp::Toggle(SolCard* card) {
  const auto at = std::find(selection.begin(), selection.end(), card);
  // The sum is tested before the card joins, so the selection cannot pass eleven: with 4 and 5
  // picked, a 3 would make 12 and is ignored, while a 2 makes 11 and joins.
  if (at == selection.end() && SelectionSum() + card->GetRank() <= SOL_ELEVEN) {
    selection.push_back(card);
    card->ShowHighlight();
  } else if (at != selection.end()) {
    selection.erase(at);
    card->HideHighlight();
  }
}

void ElevenUp::ClearEleven() {
  for (const SolCard* card : selection) {
    // A card outside the picture, such as the flip card, gets -1 and counts for no row. The row
    // comes from the card's pile and origin, so it is read before ClearCards takes the cards.
    const int32_t row = card->pile == GetPicture() ? ElevenUpRowAt(card->GetOriginY()) : -1;
    if (row >= 0) ++rowsRemoved[row];
  }
  // The copy keeps the card pointers for ClearCards once the selection itself is empty.
  const std::vector<SolCard*> cleared = selection;
  selection.clear();
  ClearCards(cleared.data(), int32_t(cleared.size()), kElevensX);
  RefillFlipPile();
  if (shell) shell->PlayWav(SOL_SOUND_ELEVEN);
  ++elevens;
  EndRoundOnEmptyPicture();
}

void ElevenUp::Drop(SolCard* card) {
  if (!IsFree(card)) return;
  StartClockOnce();
  Toggle(card);
  if (SelectionSum() == SOL_ELEVEN) ClearEleven();
  AfterMove();
}

void ElevenUp::AfterMove() {
  EnableSave(true);
  UpdateHints();
  ShowRunningScore();
  elevenCounter.Show(elevens);
}

bool ElevenUp::CanAutoMove(SolCard* card) {
  if (!IsFree(card)) return false;
  const SolCard* flip = GetOtherFlipCard(card);
  const int32_t flipRank = flip ? flip->GetRank() : 0;
  if (flipRank + card->GetRank() == SOL_ELEVEN) return true;
  SolSlotHand* picture = GetPicture();
  if (picture->Size() == 0) return false;
  int32_t ranks[SOL_MAX_SLOTS];
  int32_t count = 0;
  // The card itself is left out so that it cannot be its own partner, and the count limit keeps
  // the ranks array from overflowing.
  for (int32_t i = picture->Size() - 1; i >= 0 && count < SOL_MAX_SLOTS; --i) {
    const SolCard* other = picture->GetCard(i);
    if (other != card && IsFree(other)) ranks[count++] = other->GetRank();
  }
  return CanMakeEleven(card->GetRank(), flipRank, ranks, count);
}

int32_t ElevenUp::GetArcadeRoundScore() {
  return ElevenUpRoundScore(elevens, rowsRemoved, IsPictureEmpty(), arcade[kStockDraws]);
}

void ElevenUp::SaveCounters(SolSlotGameState& state) const {
  state.elevens = elevens;
  state.stockDraws = arcade[kStockDraws];
  std::copy(std::begin(rowsRemoved), std::end(rowsRemoved), state.rowsRemoved);
}

void ElevenUp::RestoreCounters(const SolSlotGameState& state) {
  elevens = state.elevens;
  arcade[kStockDraws] = state.stockDraws;
  std::copy(std::begin(state.rowsRemoved), std::end(state.rowsRemoved), rowsRemoved);
}
