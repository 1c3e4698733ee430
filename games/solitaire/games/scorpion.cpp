/*
 * Runs a game of seven columns and a small stock, with no foundation piles, so both the score and
 * the win are read from the columns themselves. The deal goes round the columns row by row, and
 * the stock later feeds the first three through a counter that each request advances. The two
 * options shape the face-down quotas and the empty-column rule, so ReadOptions has to run before
 * CreateHands. Scoring and the win test copy each column into plain values and pass them to the
 * rules model.
 */
#include "games/solitaire/games/scorpion.h"

#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solscorpion.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// Every column lies 10 px left of x 146, 227, ..., 635, so that the last one ends left of the
// player's portrait in the table's top right corner.
constexpr SolPileRow kScorpionRows[] = {
    {0, 6, PILE_TABLEAU, {136, 217, 299, 380, 462, 544, 625}, 3, SOL_FAN_DOWN, true, 24,
     BUILD_DOWN_IN_SUIT, EMPTY_ANY, TAKE_ANYWHERE, MOVE_ANY, true, {2, 2, 2, 2, 0, 0, 0},
     {5, 5, 5, 5, 7, 7, 7}, SOL_VIEW_OUTLINE},
};
constexpr SolPileTable kScorpion = {kScorpionRows, 17, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kScorpionPiles = {&MakeSolPile<ScorpionHand>, 7, &kScorpion};

ScorpionHand::ScorpionHand() : SolTableHand(kScorpion) {}

namespace {

constexpr int32_t kUndoX = 80;
constexpr int32_t kUndoY = 105;
constexpr int32_t kDealtPerColumn = 7;

// Copies run from index 0 upwards and keep the face-up flag, so the model can tell hidden cards
// from open ones. An empty column gives an empty vector, whose size of 0 goes to the model with
// it.
std::vector<ScorpionCard> ColumnCards(SolHand* column) {
  std::vector<ScorpionCard> cards;
  for (int32_t k = 0; k < column->Size(); ++k) {
    SolCard* card = column->GetCard(k);
    cards.push_back({card->GetRank(), card->GetSuit(), card->IsFaceUp()});
  }
  return cards;
}

}  // namespace

Scorpion::Scorpion() : SolVariantGame(SOL_SCORPION) {}

bool Scorpion::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetScorpionLayout(), GetScorpionLimits(), state, size);
}

// Draw count and stock size are the same number, so one turn can use up the whole stock.
void Scorpion::ReadOptions() {
  threeFaceDown = GetOption(SCORPION_OPTION_THREE_FACE_DOWN);
  onlyKings = GetOption(SCORPION_OPTION_ONLY_KINGS);
  drawCount = SCORPION_STOCK_SIZE;
  stockSize = SCORPION_STOCK_SIZE;
}

void Scorpion::PlaceButtons() {
  if (undoButton) undoButton->MoveTo(kUndoX, kUndoY);
}

// The base call comes first because the lines after it change piles it has made. The table's
// quotas of 2 down and 5 up are then overwritten for the covered columns: with the option on, 3
// down leaves 7 - 3 = 4 up, so a column still gets seven cards.
void Scorpion::CreateHands() {
  SolVariantGame::CreateHands();
  SetEmptyRules();
  const int32_t down = threeFaceDown ? 3 : 2;
  for (int32_t i = 0; i < SCORPION_COVERED_COLUMNS; ++i) {
    SolHand* column = GetHand(i);
    column->faceDownQuota = down;
    column->faceUpQuota = kDealtPerColumn - down;
  }
}

void Scorpion::SetEmptyRules() {
  for (int32_t i = 0; i < SCORPION_COLUMNS; ++i)
    if (SolHand* column = GetHand(i)) column->emptyRule = onlyKings ? EMPTY_KING : EMPTY_ANY;
}

// Calling this moves the counter on, so ask once per card. Successive calls give columns 0, 1, 2
// and then 0 again.
SolHand* Scorpion::GetStockTargetHand() {
  if (stockColumn >= SCORPION_STOCK_SIZE) stockColumn = 0;
  return GetHand(stockColumn++);
}

void Scorpion::BeginDeal() {
  stockColumn = 0;
}

int32_t Scorpion::GetNextDealHand(int32_t hand) {
  return hand >= SCORPION_COLUMNS - 1 ? 0 : hand + 1;
}

// Cards are dealt across the columns, so the last column gets its seventh card at the very end,
// when 7 x 7 = 49 cards are down.
bool Scorpion::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(SCORPION_COLUMNS - 1) && hand->Size() == kDealtPerColumn;
}

void Scorpion::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

int32_t Scorpion::FindTableauFor(SolCard* card) {
  return FindOtherColumnFor(card, SCORPION_COLUMNS);
}

void Scorpion::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetScorpionLayout(), {}, buffer);
}

// A block that fails to restore returns early, before the stock counter is reset or the game
// resumed.
void Scorpion::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetScorpionLayout(), GetScorpionLimits(), buffer, state)) return;
  stockColumn = 0;
  if (stock) stock->Refresh();
  ResumeRestoredGame();
}

// Old values and the untouched state are taken before the base call so that they can be compared
// with what it leaves. A changed face-down count needs a new deal, while the kings rule can be
// switched on the columns as they lie. Once there is a move to undo, the table is left alone.
void Scorpion::OptionsChanged() {
  const bool hadThreeFaceDown = threeFaceDown;
  const bool hadOnlyKings = onlyKings;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (!untouchedGame) return;
  if (threeFaceDown != hadThreeFaceDown) {
    StartNewDeal();
  } else if (onlyKings != hadOnlyKings) {
    SetEmptyRules();
  }
}

bool Scorpion::IsWon() {
  for (int32_t i = 0; i < SCORPION_COLUMNS; ++i) {
    const std::vector<ScorpionCard> cards = ColumnCards(GetHand(i));
    if (!IsScorpionColumnDone(cards.data(), int32_t(cards.size()))) return false;
  }
  return true;
}

// An untouched deal scores 0, whatever its columns would be worth, unless the game is already
// over.
int32_t Scorpion::GetScore() {
  if (!gameOver && NothingToUndo()) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < SCORPION_COLUMNS; ++i) {
    const std::vector<ScorpionCard> cards = ColumnCards(GetHand(i));
    total += GetScorpionColumnScore(cards.data(), int32_t(cards.size()));
  }
  return total;
}

// Cards in the stock count as a move even when no run on the columns can go anywhere.
bool Scorpion::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  return HasColumnRunMove(SCORPION_COLUMNS);
}
