/*
 * Plays both Spider games over one shared set of rules, with each game supplying its column count,
 * options, saved layout and end-of-deal test. After a move, finished columns are taken off first
 * and the general end-of-game handling follows, so that handling sees the table without them. Each
 * card taken off is recorded as a move of its own, and Undo relies on those marks to put a run
 * back. Saved blocks are read into a separate state and reach the table only once they pass the
 * limits for that column count.
 */
#include "games/solitaire/games/spider.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kSpiderRows[] = {
    {0, 6, PILE_TABLEAU, {129, 212, 295, 378, 461, 545, 628}, 9, SOL_FAN_DOWN, true, 25, BUILD_DOWN,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_WHOLE_RUNS, false, 2, 1, SOL_VIEW_OUTLINE},
};
constexpr SolPileTable kSpider = {kSpiderRows, 17, 20, 2};
constexpr SolPileRow kTwoPkSpiderRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumnsBesidePortrait, 9, SOL_FAN_DOWN, true, 25, BUILD_DOWN, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_WHOLE_RUNS, false, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 1, SOL_VIEW_OUTLINE},
};
constexpr SolPileTable kTwoPkSpider = {kTwoPkSpiderRows, 17, 20, 2};
// clang-format on

}  // namespace

// The 7 must match the piles named in kSpiderRows, which run from 0 to 6.
const SolPileClass kSpiderPiles = {&MakeSolPile<SpiderHand>, 7, &kSpider};

const SolPileClass kTwoPkSpiderPiles = {&MakeSolPile<TwoPkSpiderHand>, 10, &kTwoPkSpider};

SpiderHand::SpiderHand() : SolTableHand(kSpider) {}

TwoPkSpiderHand::TwoPkSpiderHand() : SolTableHand(kTwoPkSpider) {}

namespace {

// Each game has its own counter, handed to the constructor by address. It outlives the game
// object, so a new one carries on from the column where the last one stopped.
int32_t spiderStockColumn = 0;
int32_t twoPkStockColumn = 0;

// Spiderette's deal ends on its last column; two-pack Spider's sixth round ends on column 3.
constexpr int32_t kTwoPkLongColumn = 3;
// Four columns of 6 and six of 5 make 54 cards: five full rounds of ten, then four more on columns
// 0 to 3.
constexpr int32_t kTwoPkLongColumnCards = 6;
constexpr int32_t kTwoPkShortColumnCards = 5;

// Reads the block with the same kind of layout and limits as RestoreGame, but into a local state
// that is dropped, so a block can be checked without a game or a table.
bool AcceptsBlock(const SolVariantLayout& layout, int32_t columns, const uint8_t* state,
                  std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(layout, GetSpiderLimits(columns), state, size, read) ==
         SolBlockFault::kNone;
}

}  // namespace

SpiderFamilyGame::SpiderFamilyGame(int32_t gameType, int32_t columnCount,
                                   int32_t* stockColumnCounter)
    : SolVariantGame(gameType), columns(columnCount), nextStockColumn(stockColumnCounter) {}

SolHand* SpiderFamilyGame::GetStockTargetHand() {
  // The range check comes before the use because the increment below may leave the counter equal
  // to columns. With seven columns the targets run 0 to 6, the counter then stands at 7, and the
  // next call starts again at 0.
  if (*nextStockColumn >= columns || *nextStockColumn < 0) *nextStockColumn = 0;
  return Pile((*nextStockColumn)++);
}

int32_t SpiderFamilyGame::GetNextDealHand(int32_t hand) {
  return hand >= columns - 1 ? 0 : hand + 1;
}

void SpiderFamilyGame::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void SpiderFamilyGame::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetLayout(), {}, buffer);
}

void SpiderFamilyGame::RestoreGame(const uint8_t* buffer) {
  // Runs before the block is read, so the draw count and stock size follow the current options
  // even when the block is refused.
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetLayout(), GetSpiderLimits(columns), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void SpiderFamilyGame::AfterMove() {
  // Nothing is taken off during a deal or after the game has ended.
  if (!gameOver && !dealing) RemoveFinishedRuns();
  Solitaire_Game::AfterMove();
}

void SpiderFamilyGame::RemoveFinishedRuns() {
  for (int32_t i = 0; i < columns; ++i) {
    SolHand* column = Pile(i);
    SpiderColumn cards;
    // The whole column is copied, face-down cards included, because the test is on the entire
    // column and not just on the cards at its top. A missing column gives an empty list.
    for (int32_t k = 0; column && k < column->Size(); ++k)
      cards.push_back({column->GetCard(k)->GetRank(), column->GetCard(k)->IsFaceUp()});
    if (IsFinishedSpiderRun(cards)) RemoveRun(column);
  }
}

void SpiderFamilyGame::RemoveRun(SolHand* column) {
  // Empties the column from the top down, so it may only be called on a column that has passed
  // IsFinishedSpiderRun.
  while (SolCard* card = column->GetTopCard()) {
    // Set again for each card ahead of its undo record; LastMoveRemovedRunCard looks for this mark
    // in the record.
    runRemoved = true;
    card->PushUndoRecord();
    column->RemoveCards(card);
    card->Hide();
    card->pile = nullptr;
    card->SetHandIndex(-1);
  }
  // Undo subtracts the same amount, so the two must change together.
  score += SPIDER_RUN_CARDS;
}

bool SpiderFamilyGame::IsWon() {
  for (int32_t i = 0; i < columns; ++i)
    if (Pile(i)->Size() > 0) return false;
  return true;
}

bool SpiderFamilyGame::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  // An empty column counts as a move by itself. Returning here also means that every column has a
  // top card in the search below.
  for (int32_t i = 0; i < columns; ++i)
    if (Pile(i)->Size() == 0) return true;
  for (int32_t i = 0; i < columns; ++i) {
    SolHand* target = Pile(i);
    SolCard* top = target->GetTopCard();
    for (int32_t j = 0; j < columns; ++j) {
      SolHand* from = Pile(j);
      if (j == i) continue;
      const int32_t size = from->Size();
      // k is the number of cards lying on the candidate, so k + 1 cards would move. The bound
      // makes sure the target column has room for all of them.
      for (int32_t k = 0; k < size && target->Size() + k < SPIDER_COLUMN_CAPACITY; ++k) {
        SolCard* card = from->GetCard(size - 1 - k);
        if (!card->IsFaceUp()) break;
        // Suit plays no part in the match: any 6 fits on any 7. A top card can be lifted alone,
        // while a deeper one needs CanLiftRun to agree that it and the cards on it move together.
        if (card->GetRank() + 1 == top->GetRank() && (k == 0 || from->CanLiftRun(card)))
          return true;
      }
    }
  }
  return false;
}

int32_t SpiderFamilyGame::GetScore() {
  // An untouched deal scores 0 until a move is made or the game ends.
  if (!gameOver && NothingToUndo()) return 0;
  std::vector<SpiderColumn> table;
  for (int32_t i = 0; i < columns; ++i) {
    SolHand* column = Pile(i);
    SpiderColumn cards;
    for (int32_t k = 0; k < column->Size(); ++k)
      cards.push_back({column->GetCard(k)->GetRank(), column->GetCard(k)->IsFaceUp()});
    table.push_back(cards);
  }
  return ScoreSpiderTable(table, score);
}

bool SpiderFamilyGame::LastMoveRemovedRunCard() {
  if (deck->moveCounter <= 0) return false;
  // The counter holds the number of the next move, so the latest one is one less. The first card
  // in the deck whose record 0 bears that number gives the answer.
  const int32_t move = deck->moveCounter - 1;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    const SolUndoRecord& record = deck->GetCard(i)->GetUndoRecord(0);
    if (record.moveNumber == move) return record.runRemoved;
  }
  return false;
}

void SpiderFamilyGame::Undo() {
  if (!LastMoveRemovedRunCard()) {
    Solitaire_Game::Undo();
    return;
  }
  // One base undo brings back one card of the run, hence up to thirteen calls for a single click.
  for (int32_t n = 0; n < SPIDER_RUN_CARDS && LastMoveRemovedRunCard(); ++n) Solitaire_Game::Undo();
  // Takes back what RemoveRun added and stops at zero: 26 becomes 13, and 5 becomes 0.
  score = score >= SPIDER_RUN_CARDS ? score - SPIDER_RUN_CARDS : 0;
  // The move that finished the run goes back with it.
  Solitaire_Game::Undo();
}

Spider::Spider() : SpiderFamilyGame(SOL_SPIDER, SPIDER_COLUMNS, &spiderStockColumn) {}

bool Spider::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(GetSpiderLayout(), SPIDER_COLUMNS, state, size);
}

void Spider::ReadOptions() {
  threeFaceDown = GetOption(SPIDER_OPTION_THREE_FACE_DOWN);
  drawCount = SPIDER_DRAW_COUNT;
  // The stock has to follow the option because the columns use a different share of the deck:
  // three face down lays 7 x 4 = 28 cards, two lays 7 x 3 = 21.
  stockSize = threeFaceDown ? SPIDER_STOCK_THREE_DOWN : SPIDER_STOCK_TWO_DOWN;
}

void Spider::CreateHands() {
  SpiderFamilyGame::CreateHands();
  for (int32_t i = 0; i < SPIDER_COLUMNS; ++i)
    if (SolHand* column = GetHand(i)) column->faceDownQuota = threeFaceDown ? 3 : 2;
}

bool Spider::IsDealComplete(SolHand* hand) {
  // Only the last column can end the deal, once it has its face-down cards plus one: 4 cards with
  // three face down, 3 with two.
  return hand && hand == GetHand(SPIDER_COLUMNS - 1) && hand->Size() == hand->faceDownQuota + 1;
}

void Spider::OptionsChanged() {
  // Both values are taken before the base call so that old and new can be compared after it. A
  // game with moves to undo keeps its deal.
  const bool hadThreeFaceDown = threeFaceDown;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && threeFaceDown != hadThreeFaceDown) StartNewDeal();
}

TwoPkSpider::TwoPkSpider() : SpiderFamilyGame(SOL_TWOPKSPIDER, TWOPK_COLUMNS, &twoPkStockColumn) {}

bool TwoPkSpider::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(GetTwoPkSpiderLayout(), TWOPK_COLUMNS, state, size);
}

void TwoPkSpider::ReadOptions() {
  drawCount = TWOPK_DRAW_COUNT;
  stockSize = TWOPK_STOCK_SIZE;
}

bool TwoPkSpider::IsDealComplete(SolHand*) {
  // The argument is ignored, as the two neighbouring columns tell enough. After 53 cards both hold
  // 5; the 54th makes column 3 hold 6 while column 4 still holds 5, which ends the deal.
  SolHand* longColumn = GetHand(kTwoPkLongColumn);
  SolHand* shortColumn = GetHand(kTwoPkLongColumn + 1);
  return longColumn && shortColumn && longColumn->Size() == kTwoPkLongColumnCards &&
         shortColumn->Size() == kTwoPkShortColumnCards;
}
