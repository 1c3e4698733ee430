/*
 * Runs a table where hands of 21 are filled from a flip pile. The pile array holds the hands
 * first, then the flip pile, then the waste, and the index getters depend on that order.
 * CreateHands must run before CreateExtras and EndDeal, which read the piles' positions. Cards
 * played are worked out from the stock, flip pile and waste, and that count decides when the clock
 * starts.
 */
#include "games/solitaire/arcade/soltwentyone.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/arcade/solarcadesave.h"
#include "gexlib/gexview.h"

namespace {

constexpr int32_t kTotalY = 201;

}  // namespace

SolTwentyOneGame::SolTwentyOneGame(int32_t handCount, int32_t picture)
    : hands(handCount), backgroundPicture(picture) {}

SolTwentyOneGame::~SolTwentyOneGame() {
  for (SolHand* pile : piles) delete pile;
  delete background;
}

// Piles are built on the first call and emptied for reuse on later ones. The array has room for 7,
// so there can be at most 5 hands beside the flip pile and the waste.
void SolTwentyOneGame::CreateHands() {
  for (int32_t i = 0; i < hands + 2; ++i) {
    if (!piles[i]) {
      piles[i] = MakePile();
      piles[i]->Setup(i);
    }
    piles[i]->Clear();
    piles[i]->HideShadows();
    piles[i]->nextX = piles[i]->homeX;
    piles[i]->nextY = piles[i]->homeY;
    piles[i]->faceDownDealt = 0;
  }
  playedAtStart = 0;
}

void SolTwentyOneGame::CreateExtras() {
  if (!background) {
    background = new gexView();
    background->InitWithView(backgroundPicture, 0, 0, 2, -1);
  }
  background->Show();
  for (int32_t h = 0; h < hands; ++h)
    totals[h].Create(piles[h]->homeX + 35, piles[h]->homeX + 21, kTotalY);
}

SolHand* SolTwentyOneGame::GetStockTargetHand() {
  return piles[GetFlipIndex()];
}

void SolTwentyOneGame::BeginDeal() {
  gexScript* deal = roomSol && roomSol->GetScript() ? roomSol->GetScript()->GetScript() : nullptr;
  if (deal) deal->SetNextState(3);
}

void SolTwentyOneGame::EndDeal() {
  SolHand* flip = piles[GetFlipIndex()];
  // A top index below 0 means there is no card to turn; the rest of the deal still ends normally.
  if (deck->GetTopIndex() >= 0) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    flip->AddCards(card);
    card->MoveTo(flip->homeX, flip->homeY);
    card->ShowFace();
    // The card came straight from the deck, so the stock's own count is lowered here to match.
    if (stock) stock->SetCount(stock->GetCount() - 1);
  }
  // Cleared after the first card has joined the flip pile, so adding it still belongs to the deal.
  dealing = false;
  StampTime(true);
  if (stock) stock->Refresh();
  if (newGameButton) newGameButton->Enable();
}

int32_t SolTwentyOneGame::FindFoundationFor(SolCard* card) {
  SolHand* waste = piles[GetWasteIndex()];
  const bool fits =
      card && card->pile && card->pile->kind == PILE_FLIP && waste->Size() < waste->capacity;
  return fits ? GetWasteIndex() : -1;
}

int32_t SolTwentyOneGame::FindTableauFor(SolCard* card) {
  return FindFoundationFor(card);
}

SolHand* SolTwentyOneGame::GetHand(int32_t index) {
  return index >= 0 && index < hands + 2 ? piles[index] : nullptr;
}

int32_t SolTwentyOneGame::CountCardsPlayed() const {
  // For a deck of 52 with 40 cards in the stock, 1 on the flip pile and 3 on the waste, 8 have
  // been played.
  int32_t played = SOL_ARCADE_DECK_CARDS - (stock ? stock->GetCount() : 0);
  for (int32_t i = GetFlipIndex(); i <= GetWasteIndex(); ++i) played -= piles[i]->Size();
  return played;
}

void SolTwentyOneGame::StartClockAndShowTotals() {
  // The comparison is strict: playedAtStart is 0 after CreateHands or the restored count, so cards
  // already in the hands do not start the clock.
  if (CountCardsPlayed() > playedAtStart) StartClockOnce();
  for (int32_t h = 0; h < hands; ++h) totals[h].Show(BlackjackTotal(piles[h]));
}

void SolTwentyOneGame::RestorePile(int32_t index, const int8_t* cards, int32_t count) {
  // Entries that name no card are skipped, and the others keep their saved order.
  for (int32_t i = 0; i < count; ++i)
    if (SolCard* card = CardAt(cards[i])) piles[index]->AddCards(card);
}
