/*
 * Runs the table of a slotted-picture game from deal to standings: it fills the picture, then the
 * flip pile, and links each picture card to the cards lying over it. These cover links are the
 * central state: they decide which cards are free and which are shaded, ClearCards removes them as
 * cards go, and the save block carries them. Flying cards are only copies of faces, so the piles
 * are up to date before a flight ends. The subclasses supply piles, counters and click rules, and
 * every end of a round passes through EndArcadeRound.
 */
#include "games/solitaire/arcade/solslotgame.h"

#include <algorithm>

#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solstock.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kBackgroundPriority = 2;
constexpr int32_t kCounterPriority = 10;
constexpr int32_t kDigitStep = 14;
// A cleared card flies over everything to just above the counters, where it vanishes.
constexpr int32_t kFlightPriority = 450;
constexpr int32_t kFlightEndY = 72;
constexpr int32_t kFlightHalfCard = 26;
constexpr int32_t kShadePicture = 3606010;

gexProp* MakeCounterDigit(int32_t x, int32_t y) {
  auto* digit = new gexProp();
  digit->InitWithView(SOL_DIGITS_PICTURE, x, y, kCounterPriority, -1);
  return digit;
}

}  // namespace

SolCounterDigits::~SolCounterDigits() {
  delete tens;
  delete ones;
}

// A repeated call keeps the digits already made and only sets them back to 0.
void SolCounterDigits::Create(int32_t onesX, int32_t y) {
  if (!ones) ones = MakeCounterDigit(onesX, y);
  if (!tens) tens = MakeCounterDigit(onesX - kDigitStep, y);
  Show(0);
}

// Only the last two digits show: 7 gives a lone 7, 23 gives 2 and 3, and 105 gives 0 and 5,
// because the tens digit's visibility depends on the whole value.
void SolCounterDigits::Show(int32_t value) {
  if (!ones || !tens) return;
  ones->SetCel(value % 10);
  ones->Show();
  tens->SetCel(value / 10 % 10);
  tens->SetVisible(value >= 10);
}

SolSlotGame::SolSlotGame() {
  if (shell) shell->SetDoubleClicks(false);
}

// The game owns its flights, shades, piles and background; the cards belong to the deck and are
// not deleted here.
SolSlotGame::~SolSlotGame() {
  for (gexActor* flight : flights) delete flight;
  for (gexView* shade : shades) delete shade;
  delete refillFlight;
  for (SolSlotHand* pile : piles) delete pile;
  delete background;
  if (shell) shell->SetDoubleClicks(true);
}

void SolSlotGame::ReadOptions() {
  drawCount = 1;
  stockSize = GetStockCards();
  ClearSelection();
  ClearRoundCounters();
  roundEnded = false;
  pictureCleared = false;
  if (undoButton) undoButton->Hide();
  const int32_t previous = round;
  round = previous + 1;
  // Round 2 left with a total of 79999 starts again at round 1, while 80000 goes on to round 3. A
  // finished game has its round set to the last one by EndArcadeRound, so the next line wraps it
  // to 1, and that clears the total.
  if (previous == SOL_SLOT_GAME_ROUNDS - 1 && total < SOL_SLOT_GAME_THRESHOLD) round = 1;
  if (round > SOL_SLOT_GAME_ROUNDS) round = 1;
  if (round == 1) total = 0;
  ResetArcadeClock();
}

// The piles are made on the first deal and reused after that, so each deal must empty them and put
// their next card position back to the home place.
void SolSlotGame::CreateHands() {
  for (int32_t i = 0; i < SOL_SLOT_GAME_PILES; ++i) {
    if (!piles[i]) {
      piles[i] = MakePile();
      piles[i]->Setup(i);
    }
    if (piles[i]->baseMarker) piles[i]->baseMarker->Hide();
    piles[i]->Clear();
    piles[i]->nextX = piles[i]->homeX;
    piles[i]->nextY = piles[i]->homeY;
  }
  // Shades belong to deck indexes, not to places on the table, so those of the last deal would
  // otherwise stay up over the new one.
  for (gexView* shade : shades)
    if (shade) shade->Hide();
}

void SolSlotGame::CreateExtras() {
  if (!background) {
    background = new gexView();
    background->InitWithView(GetBackgroundPicture(), 0, 0, kBackgroundPriority, -1);
  }
  background->Show();
  StopFlights();
  CreateCounters();
  // Stays disabled until EndDeal, so the button cannot start another deal in the middle of this
  // one.
  if (newGameButton) newGameButton->Disable();
}

// The flip pile gets its first card only after the picture is full, so one card there means that
// the whole deal is down.
bool SolSlotGame::IsDealComplete(SolHand* /*hand*/) {
  return GetFlipPile() && GetFlipPile()->Size() > 0;
}

// Fills the picture until it holds as many cards as its layout has slots, then sends the next card
// to the flip pile, which completes the deal.
int32_t SolSlotGame::GetNextDealHand(int32_t /*hand*/) {
  SolSlotHand* picture = GetPicture();
  return picture && picture->Size() < picture->GetLayout().count ? SOL_PICTURE_PILE : SOL_FLIP_PILE;
}

void SolSlotGame::EndDeal() {
  if (stock) stock->Refresh();
  // The links must be set before the shading, which reads them to tell covered cards from free
  // ones.
  LinkDealtCovers();
  ShadeCoveredCards();
  if (newGameButton) newGameButton->Enable();
  StampTime(true);
}

void SolSlotGame::UpdateHints() {
  Solitaire_Game::UpdateHints();
  ShadeCoveredCards();
}

// Can be called after any change, as it works out every shade afresh. A hidden card, such as a
// refill whose face is still flying, gets no shade; Land calls this again once the card shows.
void SolSlotGame::ShadeCoveredCards() {
  if (!deck) return;
  shades.resize(std::size_t(deck->Size()), nullptr);
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    const bool covered = card->pile && card->pile == GetPicture() && !card->IsHidden() &&
                         (card->cover[0] || card->cover[1]);
    gexView*& shade = shades[std::size_t(i)];
    if (!covered) {
      if (shade) shade->Hide();
      continue;
    }
    if (!shade) {
      shade = new gexView();
      shade->SetPlane(card->GetPlane());
      shade->SetView(kShadePicture);
      shade->Init();
    }
    // Just over the card and under the cards that cover it, which lie at least two slots later.
    shade->MoveTo(card->GetOriginX(), card->GetOriginY());
    shade->SetPriority(card->GetPriority() + 1);
    shade->Show();
  }
}

// A card outside the deck, or one asked about before the first shading has sized the list, counts
// as not shaded.
bool SolSlotGame::IsShaded(const SolCard* card) const {
  const int32_t index = card && deck ? deck->IndexOf(card) : -1;
  if (index < 0 || std::size_t(index) >= shades.size()) return false;
  const gexView* shade = shades[std::size_t(index)];
  return shade && !shade->IsHidden();
}

// Needs the full picture: the first pass notes which card lies on each slot, the second turns the
// layout's slot numbers into card pointers. An empty covering slot gives a null link. Both link
// sets start equal, but ClearCards drops only cover, so savedCover keeps the links as dealt.
void SolSlotGame::LinkDealtCovers() {
  SolSlotHand* picture = GetPicture();
  const SolSlotLayout& layout = picture->GetLayout();
  SolCard* onSlot[SOL_MAX_SLOTS] = {};
  for (int32_t i = 0; i < picture->Size(); ++i) {
    const int32_t slot = picture->SlotOf(picture->GetCard(i));
    if (slot != SOL_NO_SLOT) onSlot[slot] = picture->GetCard(i);
  }
  for (int32_t slot = 0; slot < layout.count; ++slot) {
    SolCard* card = onSlot[slot];
    for (int32_t k = 0; card && k < 2; ++k) {
      const int32_t over = layout.slots[slot].cover[k];
      card->cover[k] = card->savedCover[k] = over == SOL_NO_SLOT ? nullptr : onSlot[over];
    }
  }
}

void SolSlotGame::PickUp(SolCard* card, int32_t /*x*/, int32_t /*y*/) {
  card->dragging = true;
}

SolHand* SolSlotGame::GetHand(int32_t index) {
  return index >= 0 && index < SOL_SLOT_GAME_PILES ? piles[index] : nullptr;
}

bool SolSlotGame::IsPictureEmpty() const {
  return !GetPicture() || GetPicture()->Size() == 0;
}

// A picture card becomes free when ClearCards has removed both of its covering cards; one link
// left is enough to block it.
bool SolSlotGame::IsFree(const SolCard* card) const {
  if (!card || !card->pile) return false;
  if (card->pile == GetFlipPile()) return true;
  return card->pile == GetPicture() && !card->cover[0] && !card->cover[1];
}

SolCard* SolSlotGame::GetOtherFlipCard(const SolCard* card) const {
  SolCard* top = GetFlipPile() ? GetFlipPile()->GetTopCard() : nullptr;
  return top == card ? nullptr : top;
}

void SolSlotGame::StartClockOnce() {
  if (clockStarted) return;
  StartArcadeCountdown();
  clockStarted = true;
}

// A cleared card's copy can simply vanish, but the refill has to land, since its real card is
// waiting hidden. Without a motion the copies count as idle for FlyAway.
void SolSlotGame::StopFlights() {
  for (gexActor* flight : flights) {
    flight->SetMotion(nullptr);
    flight->Hide();
  }
  if (refillFlight) refillFlight->Land();
}

// The motion is made without a caller to cue, so arrival is noticed here: a card is still waiting
// but no motion is left.
void SolRefillFlight::Doit() {
  gexActor::Doit();
  if (landing && !GetMotion()) Land();
}

void SolRefillFlight::Land() {
  SetMotion(nullptr);
  Hide();
  SolCard* card = landing;
  // Emptied before the card is shown, so that a second call finds nothing to land.
  landing = nullptr;
  // A card that left the table meanwhile (a new deal) stays hidden.
  if (!card || !card->pile) return;
  card->Show();
  if (auto* game = dynamic_cast<SolSlotGame*>(solGame)) game->ShadeCoveredCards();
}

// The card must already lie in its slot, because its own origin is the flight's target. At speed 0
// nothing flies and the card stays visible. There is one flight actor for all refills, so a card
// still waiting on it must be shown before landing is overwritten, or it would stay hidden.
void SolSlotGame::FlyRefill(SolCard* card, int32_t fromX, int32_t fromY) {
  const int32_t speed = GetSolitaireSpeed();
  if (!card || speed == 0) return;
  if (!refillFlight) {
    refillFlight = new SolRefillFlight();
    refillFlight->InitWithView(card->GetView(), fromX, fromY, kFlightPriority, -1);
  }
  // An earlier refill still in the air lands first.
  refillFlight->Land();
  refillFlight->SetView(card->GetView());
  refillFlight->SetCel(card->GetCel());
  refillFlight->MoveTo(fromX, fromY);
  refillFlight->landing = card;
  card->Hide();
  refillFlight->Show();
  refillFlight->SetMoveSpeed(speed);
  refillFlight->SetMotion(new gexMotionTo(nullptr, card->GetOriginX(), card->GetOriginY()));
}

// Reuses an actor whose motion has ended and makes a new one only when all are in the air, so
// several cards can fly at once. With counterX 200 the flight ends at x 174.
void SolSlotGame::FlyAway(const SolCard* card, int32_t counterX) {
  const int32_t speed = GetSolitaireSpeed();
  if (speed == 0) return;
  gexActor* flight = nullptr;
  for (gexActor* idle : flights)
    if (!idle->GetMotion()) flight = idle;
  if (!flight) {
    flight = new gexActor();
    flight->InitWithView(card->GetView(), 0, 0, kFlightPriority, -1);
    flights.push_back(flight);
  }
  flight->SetView(card->GetView());
  flight->SetCel(card->GetCel());
  flight->MoveTo(card->GetOriginX(), card->GetOriginY());
  flight->Show();
  flight->SetMoveSpeed(speed);
  flight->SetMotion(new gexMotionTo(nullptr, counterX - kFlightHalfCard, kFlightEndY, true));
}

// Every entry of cards must be a real card. Links are dropped over the whole deck first, so no
// remaining card is still held down by one that leaves.
void SolSlotGame::ClearCards(SolCard* const* cards, int32_t count, int32_t counterX) {
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    for (SolCard*& over : card->cover)
      if (std::find(cards, cards + count, over) != cards + count) over = nullptr;
  }
  for (int32_t i = 0; i < count; ++i) {
    SolCard* card = cards[i];
    // Must come before the card is turned and hidden, as the copy takes its face and place from
    // the card.
    FlyAway(card, counterX);
    card->HideHighlight();
    if (card->pile) card->pile->RemoveCards(card);
    card->pile = nullptr;
    card->SetHandIndex(-1);
    // Face down, as every card off the table lies, so that a saved table restores as it was.
    card->ShowBack();
    card->Hide();
  }
}

void SolSlotGame::RefillFlipPile() {
  if (GetFlipPile()->Size() == 0 && stock && stock->GetCount() > 0) stock->DealCards();
}

// The total holds only finished rounds until EndArcadeRound adds this one: 50000 with 1200 in this
// round shows 51200.
void SolSlotGame::ShowRunningScore() {
  ShowArcadeScore(GetArcadeRoundScore() + total);
}

void SolSlotGame::EndRoundOnEmptyPicture() {
  if (roundEnded || !IsPictureEmpty()) return;
  if (shell) shell->PlayWav(SOL_SOUND_PICTURE_CLEARED);
  // Set before the round ends, so that whatever EndArcadeRound calls already sees the picture as
  // cleared.
  pictureCleared = true;
  EndArcadeRound(false);
}

void SolSlotGame::EndArcadeRound(bool endNow) {
  // A round adds its score once, however many ends reach it (the clock, the last card, a resign).
  if (roundEnded) return;
  roundEnded = true;
  if (shell) shell->StopSound(SOL_SOUND_HURRY, true);
  total += GetArcadeRoundScore() + ArcadeTimeBonus();
  // Keeps the number of the round really played, as round may be moved to the last one just below.
  roundPlayed = round;
  // Checked after the round's score and bonus are in: a total of 79999 after round 2 ends the
  // game, 80000 does not.
  const bool missed = round == SOL_SLOT_GAME_ROUNDS - 1 && total < SOL_SLOT_GAME_THRESHOLD;
  if (missed || round == SOL_SLOT_GAME_ROUNDS || endNow) {
    round = SOL_SLOT_GAME_ROUNDS;
    gameOver = true;
  }
  if (clock) clock->SetCycle(nullptr);
  // The standings stop the table: a refill still in the air lands at once.
  if (refillFlight) refillFlight->Land();
  SendRoomScript(IsWon() ? SOL_STATE_WON : SOL_STATE_GAME_OVER, 0);
}

// Null and any card beyond the block's fixed deck size are saved as no card.
int32_t SolSlotGame::CardIndex(const SolCard* card) const {
  const int32_t index = card ? deck->IndexOf(card) : SOL_NO_CARD;
  return index < SOL_SLOT_DECK_CARDS ? index : SOL_NO_CARD;
}

SolCard* SolSlotGame::CardAt(int32_t index) const {
  return index >= 0 && index < deck->Size() ? deck->GetCard(index) : nullptr;
}

// The link rows hold cover in 0 and 1 and savedCover in 2 and 3, so savedCover[1] of card 5 goes
// to links[3][5]. The pile lists are filled with no card first, which marks where a shorter pile
// ends.
void SolSlotGame::SaveGame(uint8_t* buffer) {
  if (!buffer) return;
  SolSlotGameState state;
  for (int32_t i = 0; i < SOL_SLOT_DECK_CARDS; ++i) {
    const SolCard* card = CardAt(i);
    for (int32_t k = 0; k < 2; ++k) {
      state.links[k][i] = CardIndex(card ? card->cover[k] : nullptr);
      state.links[2 + k][i] = CardIndex(card ? card->savedCover[k] : nullptr);
    }
  }
  std::fill(std::begin(state.picture), std::end(state.picture), SOL_NO_CARD);
  std::fill(std::begin(state.flip), std::end(state.flip), SOL_NO_CARD);
  int32_t* cards[SOL_SLOT_GAME_PILES] = {state.picture, state.flip};
  const int32_t room[SOL_SLOT_GAME_PILES] = {SOL_MAX_SLOTS, SOL_SLOT_DECK_CARDS};
  for (int32_t p = 0; p < SOL_SLOT_GAME_PILES; ++p) {
    state.nextX[p] = piles[p]->nextX;
    state.nextY[p] = piles[p]->nextY;
    for (int32_t k = 0; k < piles[p]->Size() && k < room[p]; ++k)
      cards[p][k] = CardIndex(piles[p]->GetCard(k));
  }
  state.secondsLeft = secondsLeft;
  state.round = round;
  state.total = total;
  state.clockStarted = clockStarted ? 1 : 0;
  SaveCounters(state);
  const int32_t type = GetType();
  WriteSlotGameState(type, state, buffer);
  SaveCommonState(buffer + GetSlotGameCommonOffset(type));
}

// Puts the cards back on their piles before links, priorities and clock.
void SolSlotGame::RestoreGame(const uint8_t* buffer) {
  Solitaire_Game::RestoreGame(buffer);
  const int32_t type = GetType();
  const std::size_t size = std::size_t(GetSaveSize());
  SolSlotGameState state;
  if (!IsSlotGameBlockValid(type, buffer, size) || !ReadSlotGameState(type, buffer, size, state)) {
    // The room refuses such a block before the table is rebuilt; this is the last guard.
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  RestoreCommonState(buffer + GetSlotGameCommonOffset(type));
  const int32_t* cards[SOL_SLOT_GAME_PILES] = {state.picture, state.flip};
  const int32_t room[SOL_SLOT_GAME_PILES] = {SOL_MAX_SLOTS, SOL_SLOT_DECK_CARDS};
  dealing = true;
  for (int32_t p = 0; p < SOL_SLOT_GAME_PILES; ++p) {
    for (int32_t k = 0; k < room[p]; ++k)
      if (SolCard* card = CardAt(cards[p][k])) piles[p]->AddCards(card);
    // Written after the cards are added, so that the saved positions stand whatever adding a card
    // does to them.
    piles[p]->nextX = state.nextX[p];
    piles[p]->nextY = state.nextY[p];
  }
  dealing = false;
  for (int32_t i = 0; i < SOL_SLOT_DECK_CARDS; ++i) {
    SolCard* card = CardAt(i);
    for (int32_t k = 0; card && k < 2; ++k) {
      card->cover[k] = CardAt(state.links[k][i]);
      card->savedCover[k] = CardAt(state.links[2 + k][i]);
    }
  }
  SolSlotHand* picture = GetPicture();
  for (int32_t i = 0; i < picture->Size(); ++i) {
    SolCard* card = picture->GetCard(i);
    // Priorities are worked out again from the slots; a card on no slot keeps the one it has.
    if (picture->SlotOf(card) != SOL_NO_SLOT) card->SetPriority(picture->GetSlotPriority(card));
  }
  round = state.round;
  total = state.total;
  RestoreCounters(state);
  // Comes before the saved time is put in, so that the reset cannot overwrite it. Every save gains
  // a second, 41 resuming as 42, but never more than the round's full time.
  ResetArcadeClock();
  // A game saved as its clock ran out gets one second to go on with.
  secondsLeft = std::min(state.secondsLeft + 1, GetArcadeRoundSeconds(type));
  ShowArcadeSeconds(false);
  clockStarted = state.clockStarted != 0;
  // Started directly, since StartClockOnce would return at once with the restored flag already
  // set.
  if (clockStarted) StartArcadeCountdown();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
