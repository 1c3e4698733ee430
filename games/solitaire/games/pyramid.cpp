/*
 * Runs a pairing game on a pyramid of overlapping cards. Each pyramid card holds two cover links
 * to the cards lying on it; they are set when the deal ends, cleared as cards leave, and decide
 * what may be clicked, what lies face down and whether moves remain. A click goes through
 * SelectCard to TakePair, which frees the covered cards before the pile code moves the pair and
 * counts the score. The piles keep each card's old place and priority so that undo can put it back
 * into the middle of the pyramid.
 */
#include "games/solitaire/games/pyramid.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/pyramidsearch.h"
#include "games/solitaire/model/games/solpyramid.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The game pairs the cards itself, so no pile sets a build, empty or take rule; the foundation
// keeps its cards as every foundation does.
constexpr SolPileRow kPyramidRows[] = {
    {0, 0, PILE_TABLEAU, 351, 26, SOL_FAN_DOWN, true, PyramidHand::PLACES, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, PyramidHand::PLACES, SOL_VIEWS_NONE},
    {1, 7, PILE_RESERVE, {110, 192, 274, 356, 438, 520, 602}, 390, SOL_FAN_DOWN, true, 1,
     BUILD_NOTHING, EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_NONE},
    {8, 8, PILE_FLIP, 627, 19, SOL_FAN_DOWN, false, 24, BUILD_NOTHING, EMPTY_NOTHING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {9, 9, PILE_WASTE, 720, 155, SOL_FAN_DOWN, true, 23, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {10, 10, PILE_FOUNDATION, 58, 54, SOL_FAN_DOWN, false, 52, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kPyramid = {kPyramidRows};
// clang-format on

// The pyramid's rows: their y and the x of their first place; each next place lies 80 further
// right.
constexpr int32_t kPyramidRowCount = 7;

constexpr int32_t kPyramidRowY[kPyramidRowCount] = {26, 71, 111, 151, 191, 231, 271};

constexpr int32_t kPyramidApexX = 351;

constexpr int32_t kPyramidPlaceStep = 80;

constexpr int32_t kPyramidWasteStep = 14;

constexpr int32_t kPyramidPileStep = 15;

void ClearSelectionOf(const SolCard* card) {
  if (card && solGame->selectedCards[0] == card) solGame->ClearSelection();
}

// Once the stock is out, an even number of cards besides the kings on the foundation means every
// pair is complete, so the game looks for an end.
bool PairsComplete(const SolHand* foundation) {
  // The foundation gets the cards of a pair one at a time, so an odd count means that the second
  // is still to come. A king and two paired cards count as 2, which is even; a king and one card
  // count as 1.
  if (StockHasCards()) return false;
  int32_t paired = 0;
  for (int32_t i = 0; i < foundation->Size(); ++i)
    paired += foundation->GetCard(i)->GetRank() != SOL_RANK_KING;
  return paired % 2 == 0;
}

}  // namespace

const SolPileClass kPyramidPiles = {&MakeSolPile<PyramidHand>, 11, &kPyramid};

bool GetPyramidPlace(int32_t place, int32_t* x, int32_t* y) {
  if (place < 0 || place >= PyramidHand::PLACES) return false;
  int32_t row = 0;
  while (place >= (row + 1) * (row + 2) / 2) ++row;
  // Row r starts at place r * (r + 1) / 2, half a step further left than the row above. Place 4
  // lies in row 2, which starts at place 3, so x is 351 - 80 + 80 = 351 and y is 111.
  const int32_t first = row * (row + 1) / 2;
  *x = kPyramidApexX - kPyramidPlaceStep / 2 * row + kPyramidPlaceStep * (place - first);
  *y = kPyramidRowY[row];
  return true;
}

PyramidHand::PyramidHand() : SolTableHand(kPyramid) {}

void PyramidHand::Setup(int32_t pileIndex) {
  SolTableHand::Setup(pileIndex);
  if (pileIndex == FLIP && solGame && solGame->GetRuleFlag(OPTION_NO_WASTE))
    CreateOutline(true, false);
}

void PyramidHand::AdvancePosition() {
  Step(1);
}

void PyramidHand::RetreatPosition() {
  Step(-1);
}

// Moves the spot for the next card on or back by one card; piles that are not spread keep theirs.
void PyramidHand::Step(int32_t sign) {
  if (!spread) return;
  // The pyramid's next place follows from its card count.
  if (index == PYRAMID) {
    // The sign plays no part here, so the card must be added or removed before this call. With all
    // 28 places filled the lookup fails and the spot stays as it was.
    GetPyramidPlace(Size(), &nextX, &nextY);
    return;
  }
  const int32_t down = kind == PILE_WASTE ? kPyramidWasteStep : kPyramidPileStep;
  if (fanDirection == HAND_FAN_DOWN) nextY += sign * down;
  if (fanDirection == HAND_FAN_RIGHT) nextX += sign * HAND_STEP_RIGHT;
}

void PyramidHand::AddCards(SolCard* card) {
  if (!card || !solGame) return;
  if (solGame->undoing) {
    AddCardWhileUndoing(card);
  } else {
    AddCardForMove(card);
  }
  Relayout(-1);
}

// Puts a card back into the pile it came from. Until the last line card->pile still names the pile
// it is leaving, which the score and the removal both depend on.
void PyramidHand::AddCardWhileUndoing(SolCard* card) {
  card->SetInPlay(true);
  if (card->pile && card->pile->kind == PILE_FOUNDATION) solGame->score--;
  Add(card);
  card->SetHandIndex(index);
  // The hole may be anywhere in the pyramid, so the card returns to the position and priority kept
  // when it was moved, not to the next free place.
  if (index == PYRAMID) {
    card->SetPriority(card->savedPriority);
    card->MoveTo(card->savedX, card->savedY);
  } else {
    card->SetPriority(GetNextPriority());
    card->MoveTo(nextX, nextY);
  }
  card->ShowFace();
  AdvancePosition();
  if (card->pile) card->pile->RemoveCards(card);
  DebugPrint("Undoing into hand number %d.\n", index);
  card->pile = this;
}

// Makes room for a newly turned card. Without a waste the older cards stay, and only a choice of
// the card about to be covered is dropped.
void PyramidHand::PassOnOlderFlipCard() {
  if (solGame->GetRuleFlag(OPTION_NO_WASTE)) {
    ClearSelectionOf(GetTopCard());
    return;
  }
  // The waste takes the card before this pile lets go of it, so the waste still finds it here when
  // it clears the selection.
  SolCard* older = GetCard(0);
  if (SolHand* waste = GamePile(WASTE)) waste->AddCards(older);
  RemoveCards(older);
}

void PyramidHand::AddCardForMove(SolCard* card) {
  const bool dealing = solGame->dealing;
  if (index == FLIP && Size() > 0) PassOnOlderFlipCard();
  // A card passing to the waste loses its selection, and so does the waste card it covers.
  if (index == WASTE) {
    const SolHand* flip = GamePile(FLIP);
    ClearSelectionOf(flip ? flip->GetCard(0) : nullptr);
    ClearSelectionOf(GetTopCard());
  }
  card->SetInPlay(true);
  // The record is pushed while card->pile still names the old pile.
  if (!dealing) card->PushUndoRecord();
  Add(card);
  // A restore lays its cards out with the count it restored.
  if (kind == PILE_FOUNDATION && !dealing) solGame->score++;
  card->SetHandIndex(index);
  card->pile = this;
  // The old priority, and below it the old position, are kept before they are overwritten;
  // AddCardWhileUndoing reads them back for the pyramid.
  card->savedPriority = card->GetPriority();
  card->SetPriority(GetNextPriority());
  if (!dealing) {
    card->savedX = card->GetOriginX();
    card->savedY = card->GetOriginY();
    card->MoveTo(nextX, nextY);
    AdvancePosition();
    card->ShowFace();
  }
  if (kind == PILE_FOUNDATION && (solGame->IsWon() || PairsComplete(this)))
    solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

// Remove comes before RetreatPosition because the pyramid works out its next place from the
// remaining count.
void PyramidHand::RemoveCards(SolCard* card) {
  if (!card) return;
  Remove(card);
  RetreatPosition();
  if (SolCard* top = GetTopCard()) top->ShowFace();
  Relayout(-1);
}

namespace {

// With covered cards face down the first 21 cards dealt to the pyramid, rows 1 to 6, lie face
// down.
constexpr int32_t kCoveredPlaces = 21;
constexpr int32_t kLastReserve = PYR_FIRST_RESERVE + PYR_RESERVES - 1;

// Either card may be null, which makes no pair.
bool Pairs(SolCard* a, SolCard* b) {
  return a && b && PyramidPairs(a->GetRank(), b->GetRank());
}

}  // namespace

Pyramid::Pyramid() : SolChoosingGame(SOL_PYRAMID) {}

bool Pyramid::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  PyramidLinks links;
  bool packed = false;
  return ReadPyramidBlock(state, size, read, links, &packed);
}

SolitaireSearchState* Pyramid::CreateSearchState() {
  // The options are read from the game when the function is called, not when the state is made, so
  // the game must still exist at that time.
  return new PyramidSearchState(NewSearchSeed(), [this] {
    return PyramidSearchOptions{allToWin, noReserve, noWastePile};
  });
}

int32_t Pyramid::GetSearchDifficulty() {
  return GetPyramidSearchDifficulty(allToWin, noReserve, noWastePile);
}

void Pyramid::ReadOptions() {
  coveredDown = GetOption(PYR_OPTION_COVERED_DOWN);
  allToWin = GetOption(PYR_OPTION_ALL_TO_WIN);
  noReserve = GetOption(PYR_OPTION_NO_RESERVE);
  noWastePile = GetOption(PYR_OPTION_NO_WASTE_PILE);
  winningHand = GetOption(PYR_OPTION_WINNING_HAND);
  drawCount = 1;
  // The stock size depends on noReserve, so that option has to be read first.
  stockSize = GetPyramidStockSize(noReserve);
}

void Pyramid::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyWastePileOption();
}

void Pyramid::ApplyWastePileOption() {
  SolHand* flip = Pile(PYR_FLIP);
  if (noWastePile) {
    // This runs again after option changes and restores, so a marker that is already there is
    // kept.
    if (!flip->baseMarker) flip->CreateOutline(true, false);
  } else {
    delete flip->baseMarker;
    // Clearing the pointer lets the marker be made again later and keeps Undo from treating the
    // pile as squared.
    flip->baseMarker = nullptr;
  }
  if (gexView* outline = Pile(PYR_WASTE)->outline) outline->SetVisible(!noWastePile);
}

bool Pyramid::GetRuleFlag(int32_t option) {
  switch (option) {
    case PYR_OPTION_COVERED_DOWN:
      return coveredDown;
    case PYR_OPTION_ALL_TO_WIN:
      return allToWin;
    case PYR_OPTION_NO_RESERVE:
      return noReserve;
    default:
      return noWastePile;
  }
}

SolHand* Pyramid::GetStockTargetHand() {
  return Pile(PYR_FLIP);
}

// The 21st pyramid card is tested with a size of 21 and lies face down; the 22nd, the first of the
// bottom row, lies face up.
bool Pyramid::DealFaceUp(SolHand* hand, SolCard* /*card*/) {
  // The card already lies in the pile.
  return !(coveredDown && hand == Pile(PYR_PYRAMID) && hand->Size() <= kCoveredPlaces);
}

int32_t Pyramid::GetFirstDealHand() {
  return noReserve ? PYR_PYRAMID : PYR_FIRST_RESERVE;
}

// Goes through the reserves in order, then stays on the pyramid until IsDealComplete sees it full.
int32_t Pyramid::GetNextDealHand(int32_t hand) {
  return hand >= PYR_FIRST_RESERVE && hand < kLastReserve ? hand + 1 : PYR_PYRAMID;
}

bool Pyramid::IsDealComplete(SolHand* hand) {
  return hand && hand->Size() == PYR_PLACES;
}

void Pyramid::EndDeal() {
  SetCoverLinks();
  StampTime(true);
}

// Takes a card's index in the pile for its place, which holds just after the deal; later removals
// shift the indexes. savedCover keeps the dealt links when ClearCoverLinks empties cover.
void Pyramid::SetCoverLinks() {
  if (stock) stock->Refresh();
  SolHand* pyramid = Pile(PYR_PYRAMID);
  for (int32_t place = 0; place < pyramid->Size(); ++place) {
    int32_t covers[2];
    GetPyramidCoverPlaces(place, &covers[0], &covers[1]);
    SolCard* card = pyramid->GetCard(place);
    for (int32_t side = 0; side < 2; ++side)
      card->cover[side] = card->savedCover[side] = pyramid->GetCard(covers[side]);
  }
}

// Frees whatever the card was lying on. It does nothing once the card has left the pyramid, so it
// must run before the card is moved.
void Pyramid::ClearCoverLinks(SolCard* card) {
  SolHand* pyramid = Pile(PYR_PYRAMID);
  if (!card || card->pile != pyramid) return;
  for (int32_t i = 0; i < pyramid->Size(); ++i)
    for (SolCard*& cover : pyramid->GetCard(i)->cover)
      if (cover == card) cover = nullptr;
}

// Turns each pyramid card by its links, so it must run after they have changed.
void Pyramid::TurnCoveredCards() {
  if (!coveredDown) return;
  SolHand* pyramid = Pile(PYR_PYRAMID);
  for (int32_t i = 0; i < pyramid->Size(); ++i) {
    SolCard* card = pyramid->GetCard(i);
    if (card->cover[0] || card->cover[1]) {
      card->ShowBack();
    } else {
      card->ShowFace();
    }
  }
}

bool Pyramid::IsExposed(SolCard* card) {
  SolHand* pile = card ? card->pile : nullptr;
  if (!pile || pile->kind == PILE_FOUNDATION) return false;
  if (pile == Pile(PYR_PYRAMID)) return !card->cover[0] && !card->cover[1];
  return pile->GetTopCard() == card;
}

// The caller's array needs room for every pyramid place and one card for each other pile. The
// foundation is left out.
int32_t Pyramid::CollectExposed(SolCard** cards) {
  int32_t count = 0;
  SolHand* pyramid = Pile(PYR_PYRAMID);
  for (int32_t i = 0; i < pyramid->Size(); ++i)
    if (IsExposed(pyramid->GetCard(i))) cards[count++] = pyramid->GetCard(i);
  for (int32_t p = PYR_FIRST_RESERVE; p <= PYR_WASTE; ++p)
    if (SolCard* top = Pile(p)->GetTopCard()) cards[count++] = top;
  return count;
}

// The links are cleared while both cards are still in their piles, and the faces are turned last,
// when the freed cards are known. For a king, second is null.
void Pyramid::TakePair(SolCard* first, SolCard* second) {
  ClearCoverLinks(first);
  ClearCoverLinks(second);
  TakeToFoundation(first, second, Pile(PYR_FOUNDATION));
  TurnCoveredCards();
}

void Pyramid::SelectCard(SolCard* card) {
  SolHand* pile = card ? card->pile : nullptr;
  if (!pile || pile->kind == PILE_FOUNDATION) return;
  if (pile == Pile(PYR_PYRAMID) && (card->cover[0] || card->cover[1])) return;
  if (pile == Pile(PYR_WASTE) && pile->GetTopCard() != card) return;
  SolCard* chosen = selectedCards[0];
  // Thirteen is odd, so no card pairs with itself, and a second click on the chosen card reaches
  // the branch that drops the choice.
  if (chosen && Pairs(chosen, card)) {
    TakePair(chosen, card);
  } else if (chosen == card) {
    ClearSelection();
  } else {
    Select(card);
  }
  // An exposed king goes at once, ending any choice.
  if (IsKing(selectedCards[0])) TakePair(selectedCards[0], nullptr);
  UpdateHints();
}

void Pyramid::Drop(SolCard* card) {
  SelectCard(card);
  EnableUndo(!NothingToUndo() && deck->moveCounter > 0);
}

// The clock starts with the first move, not with the deal.
void Pyramid::AfterMove() {
  if (!clockStarted) {
    StampTime(true);
    clockStarted = true;
  }
  Solitaire_Game::AfterMove();
}

bool Pyramid::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  SolCard* exposed[PYR_PLACES + PYR_PILES];
  const int32_t count = CollectExposed(exposed);
  // Each pair is tried once, from its earlier card; a king is a move by itself.
  for (int32_t a = 0; a < count; ++a) {
    if (IsKing(exposed[a])) return true;
    for (int32_t b = a + 1; b < count; ++b)
      if (Pairs(exposed[a], exposed[b])) return true;
  }
  return false;
}

bool Pyramid::IsWon() {
  return Pile(PYR_FOUNDATION)->Size() == 52 || (!allToWin && Pile(PYR_PYRAMID)->Size() == 0);
}

// The list of exposed cards includes the card itself, which does no harm as it cannot pair with
// itself.
bool Pyramid::CanAutoMove(SolCard* card) {
  if (!IsExposed(card)) return false;
  if (IsKing(card)) return true;
  SolCard* exposed[PYR_PLACES + PYR_PILES];
  const int32_t count = CollectExposed(exposed);
  for (int32_t i = 0; i < count; ++i)
    if (Pairs(card, exposed[i])) return true;
  return false;
}

void Pyramid::Undo() {
  if (deck->moveCounter != 0) ClearSelection();
  Solitaire_Game::Undo();
  // Piles with a base marker are laid out again, which covers the flip pile when there is no
  // waste.
  for (int32_t p = 0; p < PYR_PILES; ++p)
    if (Pile(p)->baseMarker) Pile(p)->Relayout(-1);
  // A card put back may cover others again, so they turn face down when that option is on.
  TurnCoveredCards();
  UpdateHints();
}

// Decides whether one more step belongs to the undo. A call that finds undoAgain set only clears
// it, so the flag is never raised twice in a row.
void Pyramid::OnUndoFromStock() {
  if (deck->moveCounter < 2 || undoAgain) {
    undoAgain = false;
    return;
  }
  // The stock click that turned this card passed the older flip card onto the waste.
  const int32_t passed = deck->moveCounter - 2;
  // With a move counter of 5 this looks for a card now on the waste whose record says that move 3
  // took it from the flip pile. Without a waste there is no such card.
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    const SolUndoRecord& record = card->GetUndoRecord(0);
    if (record.moveNumber == passed && record.originPile == PYR_FLIP &&
        card->pile == Pile(PYR_WASTE)) {
      undoAgain = true;
      return;
    }
  }
}

void Pyramid::OptionsChanged() {
  // The old values are taken before the base call so that a change can be seen afterwards.
  const bool hadCoveredDown = coveredDown, hadNoReserve = noReserve;
  const bool hadWinningHand = winningHand, hadNoWastePile = noWastePile;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (!untouchedGame) return;
  // These options change the deal itself and need a new one, while the waste option only changes
  // how the piles are shown. A game with moves made keeps its cards.
  if (coveredDown != hadCoveredDown || noReserve != hadNoReserve || winningHand != hadWinningHand) {
    StartNewDeal();
  } else if (noWastePile != hadNoWastePile) {
    ApplyWastePileOption();
  }
}

void Pyramid::SaveGame(uint8_t* buffer) {
  if (!buffer) return;
  SaveVariantBlock(GetPyramidLayout(noWastePile), {}, buffer);
  PyramidLinks links;
  // Pointers cannot be saved, so each link is stored as the card's index in the deck, with -1 for
  // none.
  for (int32_t i = 0; i < 52; ++i) {
    SolCard* card = deck->GetCard(i);
    for (int32_t side = 0; side < 2; ++side) {
      links.cover[i][side] = card->cover[side] ? deck->IndexOf(card->cover[side]) : -1;
      links.savedCover[i][side] =
          card->savedCover[side] ? deck->IndexOf(card->savedCover[side]) : -1;
    }
  }
  WritePyramidExtras(links, noWastePile, buffer);
}

void Pyramid::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  PyramidLinks links;
  bool packed = false;
  if (!ReadPyramidBlock(buffer, std::size_t(GetSaveSize()), state, links, &packed)) {
    // The room refuses such a block before the game is touched; a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  // Set before the table is rebuilt, because BeforeRestoredCards copies it into noWastePile.
  restoredNoWastePile = packed;
  RestoreVariantTable(buffer, state);
  // The saved indexes become pointers into the deck again, and -1 becomes null.
  for (int32_t i = 0; i < 52; ++i) {
    SolCard* card = deck->GetCard(i);
    for (int32_t side = 0; side < 2; ++side) {
      card->cover[side] = links.cover[i][side] < 0 ? nullptr : deck->GetCard(links.cover[i][side]);
      card->savedCover[side] =
          links.savedCover[i][side] < 0 ? nullptr : deck->GetCard(links.savedCover[i][side]);
    }
  }
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Pyramid::BeforeRestoredCards() {
  ClearSelection();
  // The flip pile is laid out as it was saved, whatever the options now say.
  noWastePile = restoredNoWastePile;
  ApplyWastePileOption();
}
