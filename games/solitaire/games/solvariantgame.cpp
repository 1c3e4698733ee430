/*
 * Does the work a solitaire game needs whatever its rules are: one set of piles kept for the life
 * of the game object, tests on columns and foundations, saved blocks, the redeal and reset
 * buttons, and the bookkeeping around undo. The constructor looks up the type's pile class, which
 * fixes how many piles GetHand answers for, and the helpers reach the piles through GetHand.
 * CreateHands has to run first, because the pile slots are null until then. A saved block names
 * cards by their place in the deck's list, so a restore brings the common state back before it
 * fills the piles.
 */
#include "games/solitaire/games/solvariantgame.h"

#include <algorithm>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/model/games/solvariants.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"

SolVariantGame::SolVariantGame(int32_t gameType)
    : type(gameType), pileClass(FindSolPileClass(gameType)) {
  // A type with no pile class is reported but still gives an object: CreateHands then makes no
  // piles and GetHand answers null for every index.
  if (!pileClass) ReportAssertion("pileClass", "solgames", __LINE__);
}

namespace {

// The reset button's place beside the stock.
constexpr int32_t kResetButtonDx = -20;
constexpr int32_t kResetButtonDy = 40;

}  // namespace

SolVariantGame::~SolVariantGame() {
  delete resetButton;
  delete redealButton;
  // Slots the type does not use stay null from the initializer, and deleting a null pointer does
  // nothing, so the whole array can be walked.
  for (SolHand* pile : piles) delete pile;
}

void SolVariantGame::CreateHands() {
  if (pileClass) CreateOrResetPiles(*pileClass, piles);
  // Without this, cards laid aside in the last deal would still refuse to lift when the new deal
  // puts them on a pile.
  laidAside.clear();
}

void SolVariantGame::PickUp(SolCard* card, int32_t x, int32_t y) {
  // The search compares pointers, so in a two-deck game the twin of a card laid aside can still be
  // lifted.
  if (std::find(laidAside.begin(), laidAside.end(), card) == laidAside.end())
    Solitaire_Game::PickUp(card, x, y);
}

void SolVariantGame::AutoMove(SolCard* card, int32_t x, int32_t y) {
  if (std::find(laidAside.begin(), laidAside.end(), card) == laidAside.end())
    Solitaire_Game::AutoMove(card, x, y);
}

void SolVariantGame::LayAside(int32_t rank, int32_t suit, int32_t x, int32_t y) {
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    // The first match in the deck's order is taken and the loop ends there. Being in play does not
    // exclude a card, so a second call with the same rank and suit finds the same card, not its
    // twin. With no match nothing changes.
    if (card->GetRank() != rank || card->GetSuit() != suit) continue;
    card->SetInPlay(true);
    card->MoveTo(x, y);
    card->SetPriority(1);
    card->ShowFace();
    laidAside.push_back(card);
    return;
  }
}

SolHand* SolVariantGame::GetHand(int32_t index) {
  const int32_t count = pileClass ? pileClass->handCount : 0;
  // The range test comes before the array is read. Callers pass computed indices such as
  // firstFoundation + f and rely on null for those outside the table.
  return index >= 0 && index < count ? piles[index] : nullptr;
}

int32_t SolVariantGame::GetSaveSize() {
  return GetVariantSaveBytes(type);
}

bool SolVariantGame::IsReDealEnabled() {
  return redealButton && redealButton->IsVisible();
}

void SolVariantGame::SuspendButtons() {
  if (!redealButton) return;
  // Both states must be read before the button is disabled and hidden below. A second suspend with
  // no resume between would record it as hidden and disabled.
  redealWasShown = redealButton->IsVisible();
  redealWasEnabled = redealButton->IsEnabled();
  redealButton->SetEnabled(false);
  redealButton->Hide();
}

void SolVariantGame::ResumeButtons() {
  if (!redealButton) return;
  // Shown and enabled are given back separately, so a button that was visible but disabled returns
  // that way.
  if (redealWasShown) redealButton->Show();
  if (redealWasEnabled) redealButton->SetEnabled(true);
}

void SolVariantGame::MarkSelection(int32_t slot, SolCard* card) {
  if (slot < 0 || slot > 1 || !card) return;
  selectedCards[slot] = card;
  gexView*& mark = selectionMarks[slot];
  if (!mark) {
    mark = new gexView();
    mark->InitWithView(SOL_HIGHLIGHT_PICTURE, 0, 0, card->GetPriority() + 1, -1);
  }
  // The mark is reused from card to card, so its place and priority are set on each call. One
  // above the card's own priority keeps it over that card.
  mark->MoveTo(card->GetOriginX(), card->GetOriginY());
  mark->SetPriority(card->GetPriority() + 1);
  mark->Show();
}

void SolVariantGame::UnmarkSelection(int32_t slot) {
  if (slot < 0 || slot > 1) return;
  selectedCards[slot] = nullptr;
  if (selectionMarks[slot]) selectionMarks[slot]->Hide();
}

void SolVariantGame::PlaceReDealButton(int32_t x, int32_t y) {
  if (!redealButton) {
    redealButton = new ReDealButton();
    redealButton->SetView(SOL_REDEAL_BUTTON_PICTURE);
    redealButton->InitAt(x, y, 1, -1);
  }
  // An existing button may stand where an earlier call put it, so the move is made on every call.
  redealButton->MoveTo(x, y);
  ShowReDealButton(true);
}

void SolVariantGame::ShowReDealButton(bool shown) {
  if (!redealButton) return;
  redealButton->SetEnabled(shown);
  if (shown) {
    redealButton->Show();
  } else {
    redealButton->Hide();
  }
}

int32_t SolVariantGame::FindOtherColumnFor(SolCard* card, int32_t columns) {
  if (!card) return -1;
  for (int32_t i = 0; i < columns; ++i) {
    SolHand* column = GetHand(i);
    if (column && column != card->pile && column->CanAccept(card)) return i;
  }
  return -1;
}

// Tries each ordered pair of columns, i taking and j giving, and stops at the first move found.
// The columns are used without a null test, so the count must not exceed the piles the type has.
bool SolVariantGame::HasColumnRunMove(int32_t columns) {
  for (int32_t i = 0; i < columns; ++i) {
    SolHand* column = GetHand(i);
    SolCard* top = column->GetTopCard();
    for (int32_t j = 0; j < columns; ++j) {
      SolHand* other = GetHand(j);
      const int32_t size = other->Size();
      if (j == i) continue;
      // The cards from the k-th below the top up must fit in the taking column; a whole column
      // moved into an empty one changes nothing.
      for (int32_t k = 0; k < size && column->Size() + k < column->capacity; ++k) {
        SolCard* card = other->GetCard(size - 1 - k);
        if (!card->IsFaceUp()) break;
        // An empty column refuses k == size - 1, the bottom card: of four face-up cards, k = 2 may
        // move three of them over, while k = 3 would only shift the whole column.
        if (top ? column->FitsBuildRule(top, card) : k < size - 1 && column->FitsEmptyRule(card))
          return true;
      }
    }
  }
  return false;
}

bool SolVariantGame::AllCardsHome(int32_t firstFoundation, int32_t count) {
  int32_t home = 0;
  for (int32_t f = 0; f < count; ++f)
    if (SolHand* pile = GetHand(firstFoundation + f)) home += pile->Size();
  // Dealt cards stay in the deck's list, so its size is the full pack: four foundations of 13 make
  // 52 and answer true, 51 does not.
  return home == deck->Size();
}

bool SolVariantGame::FitsAFoundation(SolCard* card, int32_t firstFoundation, int32_t count) {
  if (!card) return false;
  for (int32_t f = 0; f < count; ++f) {
    SolHand* pile = GetHand(firstFoundation + f);
    SolCard* top = pile ? pile->GetTopCard() : nullptr;
    // A five of hearts on top takes the six of hearts, and an empty foundation takes any ace. The
    // piles' own rules are not asked here, so nothing follows a king; FitsAFoundationPile is the
    // one that asks them.
    if (pile && (top ? SolHand::IsSameSuit(top, card) && top->GetRank() + 1 == card->GetRank()
                     : card->GetRank() == SOL_RANK_ACE))
      return true;
  }
  return false;
}

bool SolVariantGame::AreRankNeighbours(SolCard* a, SolCard* b) {
  const int32_t apart = a->GetRank() - b->GetRank();
  // Equal ranks differ by 0 and are no neighbours. The last two tests catch the king and the ace
  // in either order, and suits play no part.
  return apart == 1 || apart == -1 || apart == SOL_RANK_KING - 1 || apart == 1 - SOL_RANK_KING;
}

uint64_t SolVariantGame::NewSearchSeed() {
  // The cast comes before the shift so that the upper draw is moved within 64 bits. A draw of at
  // most 0x7FFFFFFF fills 31 bits, so the two halves do not overlap.
  return uint64_t(RandomInt(0x7FFFFFFF)) << 31 | uint64_t(RandomInt(0x7FFFFFFF));
}

bool SolVariantGame::FitsAFoundationPile(SolCard* card, int32_t firstFoundation, int32_t count) {
  if (!card) return false;
  for (int32_t f = 0; f < count; ++f) {
    SolHand* pile = GetHand(firstFoundation + f);
    if (!pile) continue;
    SolCard* top = pile->GetTopCard();
    if (top ? pile->FitsBuildRule(top, card) : pile->FitsEmptyRule(card)) return true;
  }
  return false;
}

int32_t SolVariantGame::GetFoundationBaseRank(int32_t firstFoundation, int32_t count) {
  for (int32_t f = 0; f < count; ++f) {
    SolHand* pile = GetHand(firstFoundation + f);
    // A rank of 0 or less counts as not set yet: base ranks of 0, 0, 7, 7 give 7.
    if (pile && pile->emptyRank > 0) return pile->emptyRank;
  }
  return 0;
}

void SolVariantGame::SetFoundationBaseRank(int32_t rank, int32_t firstFoundation, int32_t count) {
  for (int32_t f = 0; f < count; ++f)
    if (SolHand* pile = GetHand(firstFoundation + f)) pile->SetEmptyRank(rank);
}

void SolVariantGame::DealReserve(SolHand* reserve, int32_t count) {
  if (!reserve) return;
  dealing = true;
  // A deck that runs out ends the deal early, so the reserve may get fewer than count cards.
  for (int32_t n = 0; n < count && deck->GetTopIndex() >= 0; ++n) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    if (!card) break;
    card->MoveTo(reserve->nextX, reserve->nextY);
    reserve->AddCards(card);
    // A pile of one card lays it face up; under the top every reserve card lies face down.
    card->ShowBack();
    reserve->ComputeMessyPosition();
  }
  // Turned up after the loop, so that one card ends face up: 13 cards dealt to an empty reserve
  // leave twelve down and one up.
  if (SolCard* top = reserve->GetTopCard()) top->ShowFace();
  reserve->Relayout(-1);
  dealing = false;
}

bool SolVariantGame::UndoTurnsWasteBack(int32_t waste) {
  if (deck->moveCounter <= 0) return false;
  // The first card of the move tells: a card of a turn lies in the stock now.
  const int32_t move = deck->moveCounter - 1;
  // With moveCounter at 12 the move to look for is number 11. The first card whose record carries
  // it decides the answer, and a hand index of -1 means it lies in no pile.
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    const SolUndoRecord& record = card->GetUndoRecord(0);
    if (record.moveNumber == move) return record.originPile == waste && card->GetHandIndex() == -1;
  }
  return false;
}

void SolVariantGame::SaveVariantBlock(const SolVariantLayout& layout,
                                      const std::vector<int32_t>& counters, uint8_t* block) {
  if (!block) return;
  SolVariantState state;
  for (int32_t p = 0; p < layout.pileCount; ++p) {
    SolHand* pile = GetHand(p);
    std::vector<int32_t> cards;
    // Cards go in from the bottom up as indices into the deck's list. A missing pile gives an
    // empty list and zero positions, which keeps the three vectors in step with the layout.
    for (int32_t k = 0; pile && k < pile->Size(); ++k)
      cards.push_back(deck->IndexOf(pile->GetCard(k)));
    state.piles.push_back(cards);
    state.nextX.push_back(pile ? pile->nextX : 0);
    state.nextY.push_back(pile ? pile->nextY : 0);
  }
  state.counters = counters;
  WriteVariantState(layout, state, block);
  // The common block starts right behind the own part, at the same offset RestoreVariantTable
  // reads it from.
  SaveCommonState(block + GetVariantOwnBytes(type));
}

bool SolVariantGame::ReadVariantBlock(const SolVariantLayout& layout,
                                      const SolVariantLimits& limits, const uint8_t* block,
                                      SolVariantState& state) {
  // The leading :: picks the free function; the member of the same name would otherwise hide it.
  const SolBlockFault fault =
      ::ReadVariantBlock(layout, limits, block, std::size_t(GetSaveSize()), state);
  if (fault == SolBlockFault::kNone) return true;
  // The room refuses such a block before the game is touched; this is the last guard.
  DebugPrint("Solitaire: saved game refused: %s\n", DescribeBlockFault(fault));
  ReportAssertion("false", "solgames", __LINE__);
  return false;
}

void SolVariantGame::RestoreVariantTable(const uint8_t* block, const SolVariantState& state) {
  // The order matters: the saved indices mean something only once the deck's state is back, and a
  // game's hook must run before the first AddCards.
  Solitaire_Game::RestoreGame(block);
  RestoreCommonState(block + GetVariantOwnBytes(type));
  BeforeRestoredCards();
  dealing = true;
  for (std::size_t p = 0; p < state.piles.size(); ++p) {
    SolHand* pile = GetHand(int32_t(p));
    if (!pile) continue;
    for (int32_t index : state.piles[p]) {
      SolCard* card = deck->GetCard(index);
      // A pile of one card shows it face up; the saved face stands.
      const bool faceUp = card->IsFaceUp();
      pile->AddCards(card);
      if (!faceUp) card->ShowBack();
    }
    // Written after the cards are added, so that the saved positions stand whatever adding them
    // did to the next slot.
    pile->nextX = state.nextX[p];
    pile->nextY = state.nextY[p];
  }
  dealing = false;
}

bool SolVariantGame::RestoreSavedTable(const SolVariantLayout& layout,
                                       const SolVariantLimits& limits, const uint8_t* block,
                                       SolVariantState& state) {
  if (!ReadVariantBlock(layout, limits, block, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return false;
  }
  RestoreVariantTable(block, state);
  return true;
}

void SolVariantGame::ResumeRestoredGame() {
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

std::vector<SolCard*> SolVariantGame::FindDeckCards(int32_t rank, int32_t suit) {
  std::vector<SolCard*> found;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (card->GetRank() == rank && card->GetSuit() == suit) found.push_back(card);
  }
  return found;
}

void SolVariantGame::AppendToDeck(const std::vector<SolCard*>& cards) {
  for (SolCard* card : cards) {
    if (!card) continue;
    // Removing first makes this a move and not a copy: a list A B C D given {B, A} becomes C D B
    // A, and A is dealt first. As saved blocks store list indices, the order must not change
    // between a save's steps.
    deck->Remove(card);
    deck->Add(card);
  }
}

void SolVariantGame::ChainUndoOfRefill(SolCard* card, int32_t from) {
  // The card must still lie where the refill put it, so this has to run before the undo moves it.
  // The flag is assigned either way, which also clears a true left by an earlier undo.
  const SolHand* pile = card ? card->pile : nullptr;
  undoAgain = pile && pile->kind == PILE_TABLEAU && pile->Size() == 1 &&
              (from < 0 || card->GetUndoRecord(0).originPile == from);
}

void SolVariantGame::PrepareResetButton() {
  if (!resetButton) {
    resetButton = new StockResetButton();
    resetButton->SetView(SOL_RESET_BUTTON_PICTURE);
    const int32_t x = stock ? stock->GetPositionX() : 0;
    const int32_t y = stock ? stock->GetPositionY() : 0;
    // Worked out on the first call and then kept: a stock at (300, 100) puts the button at (280,
    // 140). The stock should have its place by then.
    resetButton->InitAt(x + kResetButtonDx, y + kResetButtonDy, 1, -1);
  }
  resetButton->Hide();
}

void SolVariantGame::OfferStockReset(bool allowed) {
  SolHand* waste = GetStockTargetHand();
  // This can show the button but does not hide it; PrepareResetButton and CountStockReset do that.
  if (resetButton && allowed && stock && stock->GetCount() == 0 && waste && waste->Size() > 0)
    resetButton->Show();
}

void SolVariantGame::CountStockReset() {
  // While an undo runs the count is left alone, because UndoCountingResets takes its own step
  // down.
  if (!undoing) redealCount++;
  if (resetButton) resetButton->Hide();
}

void SolVariantGame::UndoCountingResets() {
  // Must be read before the base undo, which may empty the stock.
  const bool stockHeldCards = stock && stock->GetCount() > 0;
  Solitaire_Game::Undo();
  // A reset taken back empties a stock that held cards, say from 20 to 0. Undoing a draw leaves
  // the stock with cards, so it returns here, and the last test keeps the count from going below
  // zero.
  if (!stockHeldCards || !stock || stock->GetCount() > 0 || redealCount <= 0) return;
  // The count goes down first, so that OnStockEmpty and the redeal text both work from the new
  // number.
  redealCount--;
  OnStockEmpty();
  UpdateRedealText();
}
