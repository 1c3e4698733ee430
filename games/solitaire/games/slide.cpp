#include "games/solitaire/games/slide.h"

#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solslide.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The cells: six columns on each of four rows, pile = 6 x row + column.
// The foundation rows fan nine cards right: they start at x 540 below the player's portrait (not
// at x 635 from y 11, where the portrait and the window's edge would hide their cards), and the
// flip pile and the stock wait under them.
constexpr SolPileRow kSlideRows[] = {
    {0, 23, PILE_TABLEAU, {38, 117, 197, 277, 357, 437}, {6, 118, 230, 341}, SOL_FAN_DOWN, false, 1,
     BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {24, 24, PILE_FLIP, 600, 425, SOL_FAN_DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {25, 25, PILE_WASTE, 10, 460, SOL_FAN_RIGHT, true, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_NONE},
    {26, 30, PILE_FOUNDATION, 540, {115, 165, 215, 265, 315}, SOL_FAN_RIGHT, true, 9, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_NONE},
};
constexpr SolPileTable kSlide = {kSlideRows};
// clang-format on

}  // namespace

const SolPileClass kSlidePiles = {&MakeSolPile<SlideHand>, 31, &kSlide};

SlideHand::SlideHand() : SolTableHand(kSlide) {}

bool SlideHand::CanAccept(SolCard* card) {
  return kind == PILE_TABLEAU && Size() == 0 && ComesFrom(card, PILE_FLIP);
}

void SlideHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFlipPileFromStock(this);
}

int32_t SlideHand::GetNextPriority() {
  return SolTableHand::GetNextPriority() + (kind == PILE_FOUNDATION ? 10 * index : 0);
}

namespace {

// The buttons stand just left of a row's first cell and right of its last, a little higher.
constexpr int32_t kLeftButtonOffset = -25;
constexpr int32_t kRightButtonOffset = 75;
constexpr int32_t kButtonRise = 2;
constexpr int32_t kButtonPriority = 1;
// The first card of each triple on a foundation row.
constexpr int32_t kTripleSlots[] = {0, 3, 6};

}  // namespace

SlideButton::SlideButton(int32_t side, int32_t row) : side(side), row(row) {}

void SlideButton::Click() {
  if (!solGame || solGame->runRemoved) return;
  SolHand* flip = solGame->GetHand(SLIDE_FLIP);
  if (flip && flip->GetTopCard()) solGame->OnSlideButton(side, row);
}

Slide::Slide() : SolVariantGame(SOL_SLIDE) {}

Slide::~Slide() {
  for (auto& sideButtons : buttons)
    for (SlideButton* button : sideButtons) delete button;
}

void Slide::ReadOptions() {
  allSlides = GetOption(SLIDE_OPTION_ALL_SLIDES);
  drawCount = 1;
  stockSize = SLIDE_STOCK_SIZE;
}

void Slide::CreateExtras() {
  if (buttons[0][0]) return;
  for (int32_t row = 0; row < SLIDE_ROWS; ++row) {
    SolHand* first = Pile(SLIDE_COLUMNS * row);
    SolHand* last = Pile(SLIDE_COLUMNS * row + SLIDE_COLUMNS - 1);
    const int32_t x[2] = {first->homeX + kLeftButtonOffset, last->homeX + kRightButtonOffset};
    for (int32_t side = 0; side < 2; ++side) {
      auto* button = new SlideButton(side, row);
      button->SetView(SlideButton::PICTURE);
      button->SetCels(side, side, side, side);
      button->InitAt(x[side], first->homeY - kButtonRise, kButtonPriority, -1);
      button->Show();
      buttons[side][row] = button;
    }
  }
}

SlideButton* Slide::GetSlideButton(int32_t side, int32_t row) const {
  if (side < 0 || side > 1 || row < 0 || row >= SLIDE_ROWS) return nullptr;
  return buttons[side][row];
}

SolHand* Slide::GetStockTargetHand() {
  return Pile(SLIDE_FLIP);
}

int32_t Slide::GetNextDealHand(int32_t hand) {
  return hand >= SLIDE_CELLS - 1 ? 0 : hand + 1;
}

bool Slide::IsDealComplete(SolHand* /*hand*/) {
  return Pile(SLIDE_CELLS - 1)->Size() > 0;
}

void Slide::EndDeal() {
  dealing = true;
  if (stock) {
    stock->DealCards();
    SolHand* flip = Pile(SLIDE_FLIP);
    if (SolCard* card = flip->GetTopCard()) {
      card->MoveTo(flip->nextX, flip->nextY);
      card->ShowFace();
      card->Show();
    }
  }
  // Triples the deal laid leave at once and cannot be taken back.
  RemoveTriples();
  dealing = false;
  if (stock) stock->Refresh();
  StampTime(true);
}

void Slide::MoveCell(int32_t from, int32_t to) {
  SolCard* card = Pile(from)->GetTopCard();
  if (!card) return;
  Pile(to)->AddCards(card);
  Pile(from)->RemoveCards(card);
}

void Slide::OnSlideButton(int32_t side, int32_t row) {
  SolHand* flip = Pile(SLIDE_FLIP);
  SolCard* incoming = flip->GetTopCard();
  if (!incoming || row < 0 || row >= SLIDE_ROWS) return;
  runRemoved = true;
  const int32_t a = SLIDE_COLUMNS * row;
  const int32_t e = a + SLIDE_COLUMNS - 1;
  // The card enters at the end of its button; the row moves towards the other end.
  const int32_t entry = side == 1 ? e : a;
  const int32_t farEnd = side == 1 ? a : e;
  const int32_t step = side == 1 ? -1 : 1;
  int32_t gap = -1;
  for (int32_t i = entry; i != farEnd; i += step)
    if (Pile(i)->Size() == 0) {
      gap = i;
      break;
    }
  SolCard* pushed = nullptr;
  bool matches = false;
  if (gap >= 0) {
    for (int32_t i = gap; i != entry; i -= step) MoveCell(i - step, i);
  } else {
    pushed = Pile(farEnd)->GetTopCard();
    if (pushed) {
      matches = pushed->GetRank() == incoming->GetRank();
      for (int32_t i = farEnd - step; i != entry - step; i -= step) {
        SolCard* other = Pile(i)->GetTopCard();
        matches = matches || (other && other->GetRank() == pushed->GetRank());
      }
      Pile(farEnd)->RemoveCards(pushed);
      pushed->Hide();
    }
    for (int32_t i = farEnd; i != entry; i -= step)
      if (Pile(i - step)->GetTopCard()) MoveCell(i - step, i);
  }
  Pile(entry)->AddCards(incoming);
  flip->RemoveCards(incoming);
  if (pushed) PutAside(pushed, matches);
  EnableUndo(true);
  deck->moveCounter++;
  RemoveTriples();
  runRemoved = false;
  // The slide may have placed the last card: the room looks at the table as after any move.
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Slide::PutAside(SolCard* card, bool matches) {
  if (matches && !allSlides) {
    ReturnToStock(card);
    return;
  }
  SolHand* waste = Pile(SLIDE_WASTE);
  // The card has left its cell already; the waste records it as coming from there.
  waste->AddCards(card);
  card->ShowFace();
  card->Show();
}

void Slide::ReturnToStock(SolCard* card) {
  card->PushUndoRecord();
  card->SetInPlay(false);
  card->pile = nullptr;
  card->SetHandIndex(-1);
  // At the front of the list the stock turns it after every card it still holds.
  deck->Remove(card);
  deck->AddToFront(card);
  deck->SetTopIndex(deck->GetLastIndex());
  if (!stock) return;
  stock->SetCount(stock->GetCount() + 1);
  stock->Refresh();
  if (Pile(SLIDE_FLIP)->Size() == 0 && stock->GetCount() == 1) DealFromStock();
}

SolHand* Slide::GetOpenFoundation() {
  for (int32_t f = 0; f < SLIDE_FOUNDATIONS; ++f) {
    SolHand* row = Pile(SLIDE_FIRST_FOUNDATION + f);
    if (row->Size() < SLIDE_FOUNDATION_SLOTS) return row;
  }
  return nullptr;
}

void Slide::RemoveTriples() {
  bool removed = false;
  for (int32_t column = 0; column < SLIDE_COLUMNS; ++column) {
    for (int32_t top = 0; top + SLIDE_TRIPLE <= SLIDE_ROWS; ++top) {
      SolCard* cards[SLIDE_TRIPLE] = {};
      bool triple = true;
      for (int32_t k = 0; k < SLIDE_TRIPLE; ++k) {
        cards[k] = Pile(SLIDE_COLUMNS * (top + k) + column)->GetTopCard();
        triple = triple && cards[k] && cards[k]->GetRank() == cards[0]->GetRank();
      }
      if (!triple) continue;
      for (SolCard* card : cards) {
        SolHand* home = GetOpenFoundation();
        if (!home) return;
        SolHand* cell = card->pile;
        home->AddCards(card);
        cell->RemoveCards(card);
      }
      removed = true;
    }
  }
  if (removed && !dealing) deck->moveCounter++;
}

void Slide::Drop(SolCard* card) {
  if (moveInProgress) {
    runRemoved = true;
    if (DropOnBestHand(card)) {
      if (SolHand* origin = GetHand(card->GetUndoRecord(0).originPile)) origin->RemoveCards(card);
      deck->moveCounter++;
      RemoveTriples();
    } else {
      card->ReturnFromDrag();
      if (card->pile && card->pile->baseMarker) card->pile->Relayout(-1);
    }
    runRemoved = false;
    moveInProgress = false;
  }
  SendRoomScript(SOL_STATE_AFTER_MOVE, 5);
}

void Slide::FinishAutoMove() {
  if (autoMoveCard && autoMoveTarget) {
    runRemoved = true;
    autoMoveTarget->AddCards(autoMoveCard);
    if (SolHand* origin = GetHand(autoMoveCard->GetUndoRecord(0).originPile))
      origin->RemoveCards(autoMoveCard);
    deck->moveCounter++;
    RemoveTriples();
    runRemoved = false;
  }
  moveInProgress = false;
  autoMoveCard = nullptr;
  autoMoveTarget = nullptr;
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Slide::Undo() {
  undoing = true;
  // A move's triples carry a number of their own; taking them back takes the move back too.
  bool tookTriples = false;
  if (deck->moveCounter != 0) {
    const int32_t move = deck->moveCounter - 1;
    for (int32_t i = deck->Size() - 1; i >= 0; --i) {
      SolCard* card = deck->GetCard(i);
      if (card->GetUndoRecord(0).moveNumber != move) continue;
      tookTriples = tookTriples || (card->pile && card->pile->kind == PILE_FOUNDATION);
      card->PopUndoRecord();
    }
  }
  // A card that went back under the stock comes out of hiding in its cell.
  for (int32_t cell = 0; cell < SLIDE_CELLS; ++cell)
    if (SolCard* card = Pile(cell)->GetTopCard()) card->Show();
  if (stock) stock->Refresh();
  if (--deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableUndo(false);
  }
  if (tookTriples) Undo();
  HideEndDisplay();
  undoing = false;
}

void Slide::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetSlideLayout(), {}, buffer);
}

void Slide::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetSlideLayout(), GetSlideLimits(), buffer, state)) return;
  ResumeRestoredGame();
}

bool Slide::HasMovesLeft() {
  return (stock && stock->GetCount() > 0) || Pile(SLIDE_FLIP)->Size() > 0;
}

int32_t Slide::GetScore() {
  std::vector<int32_t> ranks;
  for (int32_t f = 0; f < SLIDE_FOUNDATIONS; ++f) {
    SolHand* row = Pile(SLIDE_FIRST_FOUNDATION + f);
    for (int32_t slot : kTripleSlots)
      if (SolCard* card = row->GetCard(slot)) ranks.push_back(card->GetRank());
  }
  return GetSlideScore(ranks.data(), int32_t(ranks.size()));
}

bool Slide::IsWon() {
  score = GetScore();
  return !HasMovesLeft() && score >= SLIDE_WINNING_SCORE;
}
