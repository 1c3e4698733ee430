#include "games/solitaire/games/clock.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/clocksearch.h"
#include "games/solitaire/model/games/solclock.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The clock's own acceptance decides every drop, so no pile needs an empty rule.
constexpr SolPileRow kClockRows[] = {
    {0, 11, PILE_TABLEAU, {462, 554, 596, 553, 462, 362, 262, 170, 128, 171, 262, 362},
     {25, 98, 226, 354, 429, 450, 427, 354, 226, 98, 25, 2}, SOL_FAN_NONE, true, 13, BUILD_ANY,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 4, 0, SOL_VIEWS_BOTH},
    {12, 12, PILE_WASTE, 675, 425, SOL_FAN_DOWN, true, 4, BUILD_NOTHING, EMPTY_NOTHING, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {13, 13, PILE_FLIP, 417, 226, SOL_FAN_NONE, true, 1, BUILD_ANY, EMPTY_NOTHING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kClock = {kClockRows};
// clang-format on

}  // namespace

const SolPileClass kClockPiles = {&MakeSolPile<ClockHand>, 14, &kClock};

ClockHand::ClockHand() : SolTableHand(kClock) {}

bool ClockHand::CanAccept(SolCard* card) {
  return card && !ComesFrom(card, PILE_WASTE) && card->GetRank() == index + 1;
}

void ClockHand::AddCards(SolCard* card) {
  if (card && index == KINGS && solGame && !solGame->dealing) {
    SolHand* centre = GamePile(CENTRE);
    if (centre) centre->RemoveCards(card);
    // A king from an hour while the centre still holds its card brings no new one.
    if (centre && centre->Size() == 0 && StockHasCards()) DealFromStock();
  }
  SolHand::AddCards(card);
}

void ClockHand::RemoveCards(SolCard* card) {
  if (!card) return;
  if ((solGame && solGame->undoing) || card->GetRank() == index + 1) {
    SolHand::RemoveCards(card);
    return;
  }
  // A card dealt face down under the hour leaves without turning the hour's next card up.
  Remove(card);
  if (spread) RetreatPosition();
  if (SolCard* top = GetTopCard(); top && index != CENTRE) top->ShowBack();
  Relayout(-1);
}

namespace {

// The hours take four face-down cards each, then the centre its one face-up card.
constexpr int32_t kLastHour = CLOCK_HOURS - 1;
constexpr int32_t kCardsPerHour = 4;
constexpr int32_t kFacePriority = 1;
// The kings' pile fans down over the other tables' button spot, so the new-game button shows at
// the table's bottom-left corner instead, clear of every pile: its picture lies 611 px right of
// the place it is put at.
constexpr int32_t kButtonPictureOffsetX = 611;
constexpr int32_t kNewGameButtonShownX = 20;
constexpr int32_t kNewGameButtonX = kNewGameButtonShownX - kButtonPictureOffsetX;
constexpr int32_t kNewGameButtonY = SOL_BUTTON_Y;

}  // namespace

Clock::Clock() : SolVariantGame(SOL_CLOCK) {}

Clock::~Clock() {
  // The main plane owns the view; another type's table must not show it.
  if (clockFace) clockFace->Hide();
}

bool Clock::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetClockLayout(), GetClockLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* Clock::CreateSearchState() {
  return new ClockSearchState(NewSearchSeed());
}

void Clock::ReadOptions() {
  winningHand = GetOption(CLOCK_OPTION_WINNING_HAND);
  drawCount = 1;
  stockSize = CLOCK_STOCK_SIZE;
  if (undoButton) undoButton->Hide();
}

void Clock::CreateExtras() {
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  if (!clockFace && main) {
    clockFace = main->GetView(CLOCK_FACE_VIEW_ID);
    if (!clockFace)
      clockFace =
          main->AddView(nullptr, CLOCK_FACE_VIEW_ID, CLOCK_FACE_PICTURE, 0, 0, kFacePriority);
  }
  if (clockFace) clockFace->Show();
}

void Clock::PlaceButtons() {
  if (newGameButton) newGameButton->MoveTo(kNewGameButtonX, kNewGameButtonY);
}

SolHand* Clock::GetStockTargetHand() {
  return Pile(CLOCK_CENTRE);
}

int32_t Clock::GetNextDealHand(int32_t hand) {
  if (hand == kLastHour) return Pile(kLastHour)->Size() >= kCardsPerHour ? CLOCK_CENTRE : 0;
  return hand + 1;
}

bool Clock::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(CLOCK_CENTRE);
}

void Clock::EndDeal() {
  StampTime(true);
  if (stock) stock->Refresh();
}

int32_t Clock::FindTableauFor(SolCard* card) {
  for (int32_t i = 0; i < CLOCK_PILES; ++i) {
    SolHand* pile = Pile(i);
    if ((pile->kind == PILE_TABLEAU || pile->kind == PILE_WASTE) && pile->CanAccept(card)) return i;
  }
  return -1;
}

void Clock::AutoMove(SolCard* card, int32_t x, int32_t y) {
  // A card turned up on its own hour needs no flight: the next look at the table tucks it.
  int32_t hour = -1;
  if (card && card == CardOnItsHour(&hour)) {
    SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
    return;
  }
  Solitaire_Game::AutoMove(card, x, y);
}

SolCard* Clock::CardOnItsHour(int32_t* hour) {
  for (int32_t h = 0; h < CLOCK_HOURS; ++h) {
    SolCard* top = Pile(h)->GetTopCard();
    if (top && top->IsFaceUp() && top->GetRank() == h + 1) {
      *hour = h;
      return top;
    }
  }
  return nullptr;
}

void Clock::TuckCard(SolHand* hour, SolCard* card) {
  hour->RemoveCards(card);
  card->Hide();
  card->SetInPlay(false);
  card->pile = nullptr;
  ++score;
}

void Clock::AfterMove() {
  int32_t hour = -1;
  if (SolCard* card = CardOnItsHour(&hour)) TuckCard(Pile(hour), card);
  Solitaire_Game::AfterMove();
}

void Clock::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetClockLayout(), {}, buffer);
}

void Clock::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetClockLayout(), GetClockLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  // Laying an hour's first card squares it face up; every card keeps the face it was saved with.
  const uint8_t* faces = buffer + CLOCK_COMMON_OFFSET + SOL_BLOCK_FACE_UP;
  for (int32_t hour = 0; hour < CLOCK_HOURS; ++hour) {
    for (int32_t k = 0; k < Pile(hour)->Size(); ++k) {
      SolCard* card = Pile(hour)->GetCard(k);
      if (faces[deck->IndexOf(card)]) {
        card->ShowFace();
      } else {
        card->ShowBack();
      }
    }
  }
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Clock::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}

bool Clock::IsWon() {
  return score == CLOCK_CARDS_TO_TAKE_OFF;
}

bool Clock::HasMovesLeft() {
  return Pile(CLOCK_KINGS)->Size() != CLOCK_KING_SLOTS;
}
