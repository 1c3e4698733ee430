#include "games/solitaire/games/seahaven.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/solseahaven.h"

namespace {

const SolCellShape kShape = {SEA_COLUMNS,          SEA_FIRST_CELL,     SEA_CELLS,
                             SEA_FIRST_FOUNDATION, &GetSeaHavenLayout, &GetSeaHavenLimits};
constexpr int32_t kColumnCards = 5;
// The deal ends with one card in each of the first two cells.
constexpr int32_t kLastDealCell = SEA_FIRST_CELL + 1;

}  // namespace

SeaHaven::SeaHaven() : SolCellGame(SOL_SEAHAVEN, kShape) {}

bool SeaHaven::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(kShape, state, size);
}

SolitaireSearchState* SeaHaven::CreateSearchState() {
  const uint64_t seed = NewSearchSeed();
  return new SeahavenSearchState(seed);
}

void SeaHaven::ReadOptions() {
  winningHand = GetOption(SEA_OPTION_WINNING_HAND);
}

bool SeaHaven::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(kLastDealCell) && hand->Size() == 1;
}

int32_t SeaHaven::GetNextDealHand(int32_t hand) {
  if (Pile(SEA_COLUMNS - 1)->Size() == kColumnCards)
    return Pile(SEA_FIRST_CELL)->Size() > 0 ? SEA_FIRST_CELL + 1 : SEA_FIRST_CELL;
  return hand >= SEA_COLUMNS - 1 ? 0 : hand + 1;
}

void SeaHaven::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}
