/*
 * Plays Gaps as an exchange of two cards: the aces stay in the rows as the gaps, so a place is
 * simply an index in its row. A click runs from Drop to SelectOrFill, which keeps the chosen card
 * in selectedCards[0]; a later click on a gap passes CanFillGap and ends in FillGap. Undo repeats
 * that exchange through FillGap with undoing set. RowRun measures the ordered start of a row for
 * the win test, the score and the cards a redeal leaves in place. While redealCount and twoRedeals
 * leave a redeal open, the game counts as having moves.
 */
#include "games/solitaire/games/gaps.h"

#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solgaps.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The advance is Gaps' own; the retreat is the table's step. An empty row draws at 5 as every
// other row draws its cards at 2n + 5. The rows start at x 20, not 61, so that the top row's last
// place ends left of the player's portrait in the table's top right corner.
constexpr SolPileRow kGapsRows[] = {
    {0, 3, TABLEAU, 20, {34, 149, 264, 377}, RIGHT, true, 13, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 13, NONE},
};
constexpr SolPileTable kGaps = {kGapsRows, 17, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kGapsPiles = {&MakeSolPile<GapsHand>, 4, &kGaps};

GapsHand::GapsHand() : SolTableHand(kGaps) {}

void GapsHand::AdvancePosition() {
  nextX += PLACE_STEP;
}

namespace {

constexpr int32_t kReDealX = 277;
// Below the last row.
constexpr int32_t kReDealY = 488;
// Must equal GapsHand::PLACE_STEP: ReDeal skips the staying cards by this step and then lets
// AdvancePosition place the rest.
constexpr int32_t kCardStep = 50;
constexpr int32_t kTwo = 2;

// A null card is no gap, so callers may pass an unchecked one.
bool IsGap(const SolCard* card) {
  return card && card->GetRank() == SOL_RANK_ACE;
}

// Reads the card without a null check; CanFillGap tests both neighbours before it calls this.
GapsCard AsGapsCard(const SolCard* card) {
  return {card->GetRank(), card->GetSuit()};
}

}  // namespace

Gaps::Gaps() : SolVariantGame(SOL_GAPS) {}

bool Gaps::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetGapsLayout(), GetGapsLimits(), state, size);
}

void Gaps::ReadOptions() {
  playHigher = GetOption(GAPS_OPTION_PLAY_HIGHER);
  twoRedeals = GetOption(GAPS_OPTION_TWO_REDEALS);
}

bool Gaps::NothingToUndo() {
  // A redeal starts the game as a move does, though it leaves nothing to take back.
  return Solitaire_Game::NothingToUndo() && redealCount <= 0;
}

// Reads both the option and the count, so callers change redealCount first and ask afterwards.
bool Gaps::CanRedealAgain() const {
  return twoRedeals && redealCount < GAPS_MOST_REDEALS;
}

void Gaps::CreateExtras() {
  UnmarkSelection(0);
  redealCount = 0;
  PlaceReDealButton(kReDealX, kReDealY);
  ShowReDealButton(twoRedeals);
}

// Works on the whole deck rather than the rows, so it can run before any card is dealt. BeginDeal
// calls it after ShowFace, which would otherwise come last and decide what the aces show.
void Gaps::ShowAcesAsGaps() {
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (!IsGap(card)) continue;
    card->SetFacePicture(CARD_GAP_PICTURE);
    card->SetView(CARD_GAP_PICTURE);
    card->SetCel(0);
  }
}

void Gaps::BeginDeal() {
  std::vector<SolCard*> twos;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    // A gap left from the last deal shows its card's face again.
    if (card->GetView() == CARD_GAP_PICTURE) card->SetView(card->GetBackPicture());
    card->ShowFace();
    card->Hide();
    // The twos are only collected here, because moving them while the loop walks the deck by index
    // would shift cards past it.
    if (card->GetRank() == kTwo) twos.push_back(card);
  }
  ShowAcesAsGaps();
  // The twos go last in the list, so that the deal, taking from the end, starts every row with one.
  for (SolCard* two : twos) {
    deck->Remove(two);
    deck->Add(two);
  }
}

// The deal goes round the rows, 0, 1, 2, 3 and 0 again, so the four twos at the end of the deck
// land one in each row.
int32_t Gaps::GetNextDealHand(int32_t hand) {
  return hand >= GAPS_ROWS - 1 ? 0 : hand + 1;
}

// The last row gets the last card of each round, so its thirteenth card means the other rows are
// full too.
bool Gaps::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(GAPS_ROWS - 1) && hand->Size() == GAPS_ROW_CARDS;
}

void Gaps::EndDeal() {
  StampTime(true);
}

void Gaps::PickUp(SolCard* card, int32_t /*x*/, int32_t /*y*/) {
  // Nothing lifts: the press only lets its release choose the card.
  card->dragging = true;
}

void Gaps::Drop(SolCard* card) {
  SelectOrFill(card);
  UpdateHints();
}

void Gaps::AutoMove(SolCard* /*card*/, int32_t /*x*/, int32_t /*y*/) {
  UpdateHints();
}

// The outcome depends on selectedCards[0]. With nothing chosen, a gap is ignored and a card
// becomes the choice. With a card chosen, clicking it again lets it go, another card replaces it,
// and a gap is filled if the neighbours allow it.
void Gaps::SelectOrFill(SolCard* card) {
  if (gameOver || !card || !card->pile) return;
  SolCard* selected = selectedCards[0];
  if (!selected && IsGap(card)) return;
  if (card == selected) {
    UnmarkSelection(0);
    return;
  }
  if (selected && IsGap(card)) {
    // A gap that does not fit leaves the choice standing, so the player can try another gap
    // without choosing again.
    if (CanFillGap(selected, card)) FillGap(card);
    return;
  }
  MarkSelection(0, card);
  AfterMove();
}

bool Gaps::CanFillGap(SolCard* card, SolCard* gap) const {
  if (!card || !IsGap(gap) || IsGap(card) || !gap->pile) return false;
  SolHand* row = gap->pile;
  const int32_t at = row->IndexOf(gap);
  // At a row's first place this asks for index -1, and at its last place the next line asks for
  // one past the end. A null answer is handed on as a null neighbour.
  SolCard* leftCard = row->GetCard(at - 1);
  SolCard* rightCard = row->GetCard(at + 1);
  const GapsCard left = leftCard ? AsGapsCard(leftCard) : GapsCard{};
  const GapsCard right = rightCard ? AsGapsCard(rightCard) : GapsCard{};
  return CanFillGapsGap(AsGapsCard(card), leftCard ? &left : nullptr, rightCard ? &right : nullptr,
                        playHigher);
}

// Exchanges selectedCards[0] with the gap, for play and for undo alike. It does not test whether
// the move is allowed: SelectOrFill has done so, and an undo must put a card back whatever its
// neighbours are.
void Gaps::FillGap(SolCard* gap) {
  SolCard* moving = selectedCards[0];
  SolHand* movingRow = moving ? moving->pile : nullptr;
  SolHand* gapRow = gap->pile;
  // Both places are looked up before either row changes. If both cards are in one row, a lookup
  // after the first SetAt would find the gap in two places.
  const int32_t movingAt = movingRow ? movingRow->IndexOf(moving) : -1;
  const int32_t gapAt = gapRow ? gapRow->IndexOf(gap) : -1;
  if (gapAt < 0 || gapAt >= GAPS_ROW_CARDS || movingAt < 0 || movingAt >= GAPS_ROW_CARDS) {
    ReportAssertion("gapIndex > -1 && selIndex > -1", "solgames", __LINE__);
    return;
  }
  if (undoing) {
    moving->DropUndoRecord();
    gap->DropUndoRecord();
  } else {
    // The exchange is one move: both records carry the same number.
    moving->PushUndoRecord();
    // Takes back the count of the first record so that the second gets the same number. If the
    // counter is 5, both records carry 5 and it ends at 6, which is why Undo looks for moveCounter
    // - 1.
    deck->moveCounter--;
    gap->PushUndoRecord();
  }
  movingRow->SetAt(movingAt, gap);
  gapRow->SetAt(gapAt, moving);
  // The card's old position is kept because the next MoveTo overwrites it before the gap can take
  // it over.
  const int32_t x = moving->GetX(), y = moving->GetY(), priority = moving->GetPriority();
  moving->MoveTo(gap->GetX(), gap->GetY());
  moving->SetPriority(gap->GetPriority());
  gap->MoveTo(x, y);
  gap->SetPriority(priority);
  moving->pile = gapRow;
  moving->SetHandIndex(gapRow->GetIndex());
  gap->pile = movingRow;
  gap->SetHandIndex(movingRow->GetIndex());
  UnmarkSelection(0);
  // After a redeal NothingToUndo is false although no move is recorded, so the counter is tested
  // as well.
  EnableUndo(!NothingToUndo() && deck->moveCounter >= 1);
  if (!HasMovesLeft() || IsWon()) SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
  if (shell) shell->PlayWav(SOL_SOUND_DEAL);
  UpdateHints();
}

// Finds the two cards whose newest record carries the last move's number and exchanges them again,
// which restores the earlier table. The player's present choice is unmarked first, since
// selectedCards[0] is needed to pass the card to FillGap.
void Gaps::Undo() {
  undoing = true;
  if (deck->moveCounter > 0) {
    UnmarkSelection(0);
    const int32_t move = deck->moveCounter - 1;
    SolCard* gap = nullptr;
    SolCard* other = nullptr;
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->GetCard(i);
      if (card->GetUndoRecord(0).moveNumber != move) continue;
      (IsGap(card) ? gap : other) = card;
    }
    if (gap && other) {
      selectedCards[0] = other;
      FillGap(gap);
    }
  }
  // The counter drops once for the pair. With nothing to undo it would fall to -1, so it is set
  // back to 0.
  if (--deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableUndo(false);
  }
  UpdateHints();
  HideEndDisplay();
  undoing = false;
}

void Gaps::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetGapsLayout(), {redealCount}, buffer);
}

// The options are read first because CanRedealAgain needs twoRedeals, and the saved count is set
// before the button is shown for the same reason. If the block is refused, the rest is skipped.
void Gaps::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  UnmarkSelection(0);
  SolVariantState state;
  if (!RestoreSavedTable(GetGapsLayout(), GetGapsLimits(), buffer, state)) return;
  ShowAcesAsGaps();
  for (int32_t row = 0; row < GAPS_ROWS; ++row)
    for (int32_t k = 0; k < GetHand(row)->Size(); ++k) GetHand(row)->GetCard(k)->Show();
  redealCount = state.counters[0];
  ShowReDealButton(CanRedealAgain());
  UpdateRedealText();
  ResumeRestoredGame();
}

void Gaps::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  // A game under way, including one that has only been redealt, keeps the button as it is.
  if (NothingToUndo()) ShowReDealButton(twoRedeals);
}

// A finished row has a run of twelve, two to king, with the ace's gap in the thirteenth place.
bool Gaps::IsWon() {
  for (int32_t row = 0; row < GAPS_ROWS; ++row)
    if (RowRun(row) < GAPS_ROW_CARDS - 1) return false;
  return true;
}

int32_t Gaps::RowRun(int32_t row) {
  SolHand* hand = GetHand(row);
  std::vector<GapsCard> cards;
  for (int32_t k = 0; k < hand->Size(); ++k) cards.push_back(AsGapsCard(hand->GetCard(k)));
  return GetGapsRowRun(cards.data(), int32_t(cards.size()));
}

// Adds up the runs: rows with 3, 0, 5 and 1 cards in order score 9, and a won table scores 48.
int32_t Gaps::GetScore() {
  int32_t total = 0;
  for (int32_t row = 0; row < GAPS_ROWS; ++row) total += RowRun(row);
  return total;
}

// Shuffles the whole deck, moves the staying cards to its front and deals the others from its end.
// If 9 cards stay, 43 are dealt and the top index stops at 8, just above them. Each row is filled
// up before the next one starts.
void Gaps::ReDeal() {
  if (gameOver || !CanRedealAgain()) return;
  UnmarkSelection(0);
  dealing = true;
  deck->Shuffle();
  deck->SetTopIndex(deck->GetLastIndex());
  if (shell) shell->PlayWav(SOL_SOUND_DEAL);
  // The cards in order at the rows' starts stay; they go to the front of the list, out of the
  // deal's reach.
  int32_t stays[GAPS_ROWS] = {};
  std::vector<SolCard*> staying;
  for (int32_t row = 0; row < GAPS_ROWS; ++row) {
    stays[row] = RowRun(row);
    for (int32_t k = 0; k < stays[row]; ++k) staying.push_back(GetHand(row)->GetCard(k));
  }
  // Walks backwards because each card goes in front of the one before, which leaves the staying
  // cards in row order.
  for (auto card = staying.rbegin(); card != staying.rend(); ++card) {
    deck->Remove(*card);
    deck->AddToFront(*card);
  }
  for (int32_t row = 0; row < GAPS_ROWS; ++row) {
    SolHand* hand = GetHand(row);
    while (hand->Size() > stays[row]) {
      SolCard* card = hand->GetTopCard();
      card->Hide();
      hand->RemoveCards(card);
    }
  }
  for (int32_t row = 0; row < GAPS_ROWS; ++row) {
    SolHand* hand = GetHand(row);
    // Starts after the staying cards: with homeX 20 and three cards kept, the first new card lies
    // at 20 + 3 * 50 = 170.
    hand->nextX = hand->homeX + kCardStep * stays[row];
    hand->nextY = hand->homeY;
    while (hand->Size() < GAPS_ROW_CARDS && deck->GetTopIndex() >= 0) {
      auto* card = static_cast<SolCard*>(deck->DealTopCard());
      hand->AddCards(card);
      card->MoveTo(hand->nextX, hand->nextY);
      card->ShowFace();
      hand->AdvancePosition();
    }
  }
  ++redealCount;
  if (!CanRedealAgain()) ShowReDealButton(false);
  dealing = false;
  // Nothing before a redeal can be taken back.
  deck->moveCounter = 0;
  EnableUndo(false);
  // Move numbers start at 0 again, so an old record left on a card could match a new move in Undo.
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->ClearUndoHistory();
}

// An open redeal counts as a move, so a blocked table does not end the game until the redeals are
// used up.
bool Gaps::HasMovesLeft() {
  if (CanRedealAgain()) return true;
  for (int32_t i = 0; i < deck->Size(); ++i)
    if (CanAutoMove(deck->GetCard(i))) return true;
  return false;
}

// Offers every card in the deck as the gap; CanFillGap turns down those that are not aces.
bool Gaps::CanAutoMove(SolCard* card) {
  if (!card || !card->pile || IsGap(card)) return false;
  for (int32_t i = 0; i < deck->Size(); ++i)
    if (CanFillGap(card, deck->GetCard(i))) return true;
  return false;
}
