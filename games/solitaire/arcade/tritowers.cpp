/*
 * Plays uncovered tower cards onto a waste card of neighbouring rank. After the deal every card of
 * the upper rows is linked to the two cards over it, and Drop cuts those links as cards leave,
 * which frees and turns up the ones beneath. The lengths of unbroken runs are kept in runs, while
 * arcade[1] is nonzero during an open run and arcade[2] holds the draws. Cleared peaks are not
 * stored but worked out from the top-row cards still standing. Saving turns card pointers into
 * indices and restoring turns them back.
 */
#include "games/solitaire/arcade/tritowers.h"

#include <cstring>

#include "games/solitaire/arcade/tritowerhand.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/arcade/solarcaderules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kPeaks = 3;
// These must equal the x places TritowerHand gives the top row, since PeakAt compares them
// exactly.
constexpr int32_t kPeakX[kPeaks] = {122, 362, 602};
// Where the bonus of the peak at each x shows.
constexpr int32_t kBonusX[kPeaks] = {80, 260, 440};
constexpr int32_t kBonusY = 100;
// The cards the tower deals face down before it turns them up.
constexpr int32_t kFaceDownPlaces = 18;

// The two places lying over each place of the upper three rows.
constexpr int32_t kCoveredBy[18][2] = {
    {3, 4},   {5, 6},   {7, 8},   {9, 10},  {10, 11}, {12, 13}, {13, 14}, {15, 16}, {16, 17},
    {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}, {26, 27},
};

// Tells a peak by position alone, so the card's origin must still be its dealt place. Gives -1 for
// the lower rows.
int32_t PeakAt(const SolCard* card) {
  if (card->GetOriginY() != GetTritowerTop()) return -1;
  for (int32_t p = 0; p < kPeaks; ++p)
    if (card->GetOriginX() == kPeakX[p]) return p;
  return -1;
}

}  // namespace

Tritowers::~Tritowers() {
  for (TritowerHand* pile : piles) delete pile;
  delete background;
  for (gexView* view : peakViews) delete view;
}

void Tritowers::ClearRoundCounters() {
  std::memset(runs, 0, sizeof runs);
  arcade[1] = 0;
  arcade[2] = 0;
}

void Tritowers::CreateHands() {
  for (int32_t i = 0; i < 2; ++i) {
    if (!piles[i]) {
      piles[i] = new TritowerHand();
      piles[i]->Setup(i);
    }
    if (piles[i]->baseMarker) piles[i]->baseMarker->Hide();
    piles[i]->Clear();
    piles[i]->HideShadows();
    piles[i]->faceDownDealt = 0;
    // Home is place 0 of the towers; later places are stepped from it.
    piles[i]->nextX = piles[i]->homeX;
    piles[i]->nextY = piles[i]->homeY;
  }
}

void Tritowers::CreateExtras() {
  if (!background) {
    background = new gexView();
    background->InitWithView(TRITOWERS_BACKGROUND, 0, 0, 2, -1);
  }
  background->Show();
  // The views are numbered by the order in which peaks fall, not by tower, so their x is set when
  // a peak is cleared.
  for (int32_t k = 0; k < kPeaks; ++k) {
    if (!peakViews[k]) {
      peakViews[k] = new gexView();
      peakViews[k]->InitWithView(TRITOWERS_PEAK_PICTURE, kBonusX[0], kBonusY, 3, -1);
      peakViews[k]->SetCel(k);
    }
    peakViews[k]->Hide();
  }
  runCounter.Create(515, 501, 132);
  if (newGameButton) newGameButton->Disable();
}

SolHand* Tritowers::GetStockTargetHand() {
  return piles[TRITOWER_WASTE];
}

bool Tritowers::DealFaceUp(SolHand* hand, SolCard* card) {
  if (!Solitaire_Game::DealFaceUp(hand, card)) return false;
  // A size of 18 still leaves the card face down and 19 turns it up, so the rows of 3, 6 and 9 lie
  // hidden and the bottom row shows.
  return hand == piles[TRITOWER_WASTE] || hand->Size() > kFaceDownPlaces;
}

bool Tritowers::IsDealComplete(SolHand* /*hand*/) {
  // The waste is dealt to after the tower is full, so one card on it means the whole deal is done.
  return piles[TRITOWER_WASTE]->Size() > 0;
}

int32_t Tritowers::GetNextDealHand(int32_t /*hand*/) {
  return piles[TRITOWER_PILE]->Size() < SOL_TOWER_PLACES ? TRITOWER_PILE : TRITOWER_WASTE;
}

void Tritowers::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
  LinkDealtCovers();
  if (newGameButton) newGameButton->Enable();
}

// A card's index in the tower stands for its place, which holds only until a card is removed, so
// this runs as the deal ends. Place 0 gets the cards at 3 and 4 as covers, and place 3 those at 9
// and 10. The bottom row has no covers to set.
void Tritowers::LinkDealtCovers() {
  SolHand* tower = piles[TRITOWER_PILE];
  for (int32_t place = 0; place < 18; ++place) {
    SolCard* card = tower->GetCard(place);
    if (!card) continue;
    for (int32_t k = 0; k < 2; ++k) {
      card->cover[k] = tower->GetCard(kCoveredBy[place][k]);
      card->savedCover[k] = card->cover[k];
    }
  }
}

bool Tritowers::IsCovered(SolCard* card) const {
  // One remaining cover is enough to block a card; links on cards outside the tower do not count.
  return card->pile == piles[TRITOWER_PILE] && (card->cover[0] || card->cover[1]);
}

bool Tritowers::IsPlayable(SolCard* card) const {
  SolCard* top = piles[TRITOWER_WASTE]->GetTopCard();
  return top && card->pile && card->pile != piles[TRITOWER_WASTE] && !IsCovered(card) &&
         AreNeighbourRanks(card->GetRank(), top->GetRank());
}

bool Tritowers::CanAutoMove(SolCard* card) {
  return card && IsPlayable(card);
}

void Tritowers::PickUp(SolCard* card, int32_t /*x*/, int32_t /*y*/) {
  card->dragging = true;
}

int32_t Tritowers::CountPeakCards() const {
  int32_t count = 0;
  SolHand* tower = piles[TRITOWER_PILE];
  for (int32_t i = 0; i < tower->Size(); ++i) count += PeakAt(tower->GetCard(i)) >= 0;
  return count;
}

// Must run while the card is still in the tower. Clearing the first peak then counts 3 standing
// and uses view 0, and the last counts 1 and uses view 2. Called after the removal, the last would
// give 3, past the end of peakViews.
void Tritowers::ShowClearedPeak(SolCard* card) {
  const int32_t peak = PeakAt(card);
  if (peak < 0) {
    if (shell) shell->PlayWav(TRITOWERS_SOUND_CARD);
    return;
  }
  const int32_t cleared = kPeaks - CountPeakCards();
  peakViews[cleared]->MoveTo(kBonusX[peak], kBonusY);
  peakViews[cleared]->Show();
  if (shell) shell->PlayWav(TRITOWERS_SOUND_PEAK + cleared);
}

void Tritowers::TurnTowerCards() {
  SolHand* tower = piles[TRITOWER_PILE];
  for (int32_t i = 0; i < tower->Size(); ++i) {
    SolCard* card = tower->GetCard(i);
    if (card->cover[0] || card->cover[1]) {
      card->ShowBack();
    } else {
      card->ShowFace();
    }
  }
}

void Tritowers::Drop(SolCard* card) {
  SolHand* waste = piles[TRITOWER_WASTE];
  if (!waste->GetTopCard() || !card->pile || card->pile == waste || IsCovered(card)) return;
  // Starts the clock for any uncovered tower card, even when its rank does not fit the waste.
  StartClockOnce();
  if (!AreNeighbourRanks(card->GetRank(), waste->GetTopCard()->GetRank())) return;
  ShowClearedPeak(card);
  SolHand* tower = piles[TRITOWER_PILE];
  for (int32_t i = 0; i < tower->Size(); ++i) {
    SolCard* under = tower->GetCard(i);
    // The reference lets the link itself be emptied. savedCover is left alone and keeps the links
    // of the deal.
    for (SolCard*& link : under->cover)
      if (link == card) link = nullptr;
  }
  // The old pile and origin are noted before the move, as the removal and the flight need them
  // after the card has joined the waste.
  SolHand* from = card->pile;
  const int32_t fromX = card->GetOriginX(), fromY = card->GetOriginY();
  // The card joins the waste while it still has a pile, so TritowerHand::AddCards does not fly it
  // from the stock; FlyCardFrom does the flight from the tower instead.
  waste->AddCards(card);
  from->RemoveCards(card);
  FlyCardFrom(card, fromX, fromY);
  TurnTowerCards();
  // An open run grows the last nonzero entry, so 4, 2 becomes 4, 3. Otherwise a new run takes the
  // first zero entry and gives 4, 2, 1; if none is zero, it takes the last entry.
  if (arcade[1]) {
    int32_t last = SOL_TRITOWERS_RUNS - 1;
    while (last > 0 && runs[last] == 0) --last;
    ++runs[last];
  } else {
    arcade[1] = 1;
    int32_t next = 0;
    while (next < SOL_TRITOWERS_RUNS - 1 && runs[next] != 0) ++next;
    runs[next] = 1;
  }
  AfterMove();
}

// The current run is the last nonzero entry, and it counts as 0 while no run is open even though
// earlier lengths remain in runs.
int32_t Tritowers::GetCurrentRun() const {
  if (!arcade[1]) return 0;
  int32_t last = SOL_TRITOWERS_RUNS - 1;
  while (last > 0 && runs[last] == 0) --last;
  return runs[last];
}

void Tritowers::AfterMove() {
  EnableSave(true);
  ShowArcadeScore(GetArcadeRoundScore() + total);
  runCounter.Show(GetCurrentRun());
  // Checked after the score is shown, so the card that empties the tower is already counted.
  if (piles[TRITOWER_PILE]->Size() == 0) EndArcadeRound(false);
  UpdateHints();
}

int32_t Tritowers::GetArcadeRoundScore() {
  return TritowersRoundScore(runs, SOL_TRITOWERS_RUNS, kPeaks - CountPeakCards(), arcade[2]);
}

bool Tritowers::IsArcadeDealCleared() const {
  const SolHand* tower = piles[TRITOWER_PILE];
  const SolHand* waste = piles[TRITOWER_WASTE];
  // The waste must hold a card too, otherwise a table not yet dealt, with both piles empty, would
  // pass as cleared.
  return tower && waste && tower->Size() == 0 && waste->Size() > 0;
}

SolHand* Tritowers::GetHand(int32_t index) {
  return index >= 0 && index < 2 ? piles[index] : nullptr;
}

int32_t Tritowers::GetSaveSize() {
  return GetArcadeRules(SOL_TRITOWERS)->saveBytes;
}

void Tritowers::SaveGame(uint8_t* buffer) {
  SolTritowersBlock block;
  for (int32_t i = 0; i < SOL_ARCADE_DECK_CARDS && i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    // Rows 0 and 1 hold the current covers, rows 2 and 3 the saved ones. The column is the card's
    // place in the deck, so restoring needs the same deck order.
    for (int32_t k = 0; k < 2; ++k) {
      block.covers[k][i] = SavedIndex(card->cover[k]);
      block.covers[2 + k][i] = SavedIndex(card->savedCover[k]);
    }
  }
  for (int32_t p = 0; p < 2; ++p) {
    block.nextX[p] = piles[p]->nextX;
    block.nextY[p] = piles[p]->nextY;
  }
  // Places past the last card stay -1, as the loops below fill just the cards present.
  std::memset(block.tower, -1, sizeof block.tower);
  std::memset(block.waste, -1, sizeof block.waste);
  for (int32_t i = 0; i < piles[TRITOWER_PILE]->Size() && i < SOL_TOWER_PLACES; ++i)
    block.tower[i] = SavedIndex(piles[TRITOWER_PILE]->GetCard(i));
  for (int32_t i = 0; i < piles[TRITOWER_WASTE]->Size() && i < SOL_ARCADE_DECK_CARDS; ++i)
    block.waste[i] = SavedIndex(piles[TRITOWER_WASTE]->GetCard(i));
  // A negative time is saved as 0.
  block.secondsLeft = secondsLeft > 0 ? secondsLeft : 0;
  block.round = round;
  std::memcpy(block.runs, runs, sizeof runs);
  block.total = total;
  block.draws = arcade[2];
  block.clockStarted = clockStarted ? 1 : 0;
  WriteTritowersBlock(block, buffer);
  // The shared state follows directly after this game's own bytes, and RestoreGame reads it at the
  // same offset.
  SaveCommonState(buffer + SOL_TRITOWERS_OWN_BYTES);
}

bool Tritowers::AcceptsSavedState(const uint8_t* state, std::size_t /*size*/) {
  SolTritowersBlock block;
  ReadTritowersBlock(state, block);
  return IsTritowersBlockValid(block);
}

void Tritowers::RestoreGame(const uint8_t* buffer) {
  SolTritowersBlock block;
  ReadTritowersBlock(buffer, block);
  Solitaire_Game::RestoreGame(buffer);
  // Comes before the lookups by CardAt below, so they work on the restored state.
  RestoreCommonState(buffer + SOL_TRITOWERS_OWN_BYTES);
  // Keeps TritowerHand::AddCards from flying the waste's cards in from the stock while they are
  // put back.
  dealing = true;
  for (int32_t i = 0; i < SOL_TOWER_PLACES; ++i)
    if (SolCard* card = CardAt(block.tower[i])) piles[TRITOWER_PILE]->AddCards(card);
  for (int32_t i = 0; i < SOL_ARCADE_DECK_CARDS; ++i)
    if (SolCard* card = CardAt(block.waste[i])) piles[TRITOWER_WASTE]->AddCards(card);
  dealing = false;
  // Done once the piles are filled, so the saved links have the last word over anything adding a
  // card may set.
  for (int32_t i = 0; i < SOL_ARCADE_DECK_CARDS && i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    for (int32_t k = 0; k < 2; ++k) {
      card->cover[k] = CardAt(block.covers[k][i]);
      card->savedCover[k] = CardAt(block.covers[2 + k][i]);
    }
  }
  // The saved next places likewise overwrite whatever adding the cards left behind.
  for (int32_t p = 0; p < 2; ++p) {
    piles[p]->nextX = block.nextX[p];
    piles[p]->nextY = block.nextY[p];
  }
  std::memcpy(runs, block.runs, sizeof runs);
  arcade[2] = block.draws;
  RestoreArcadeRound(block.secondsLeft, block.round, block.total);
  // The peaks already cleared show their bonus again, in the order of the towers.
  const int32_t cleared = kPeaks - CountPeakCards();
  // k counts the views used and peak the towers looked at. If just the left tower's peak stands,
  // view 0 goes to 260 and view 1 to 440.
  for (int32_t k = 0, peak = 0; k < cleared && peak < kPeaks; ++peak) {
    bool standing = false;
    for (int32_t i = 0; i < piles[TRITOWER_PILE]->Size(); ++i)
      standing = standing || PeakAt(piles[TRITOWER_PILE]->GetCard(i)) == peak;
    if (standing) continue;
    peakViews[k]->MoveTo(kBonusX[peak], kBonusY);
    peakViews[k++]->Show();
  }
  if (block.clockStarted) StartClockOnce();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
