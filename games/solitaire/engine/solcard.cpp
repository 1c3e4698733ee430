/*
 * Turns table events on a card into calls on the open game, and carries out the lifting, following
 * and returning of a dragged run. A press ends in the game's PickUp or AutoMove, and a release
 * while dragging ends in its Drop. StartDrag notes each lifted card's place, priority and grab
 * offset; FollowPointer uses the offsets and ReturnFromDrag the rest. The game's moveInProgress
 * flag ties these together, so one move has to end before another card can be lifted.
 */
#include "games/solitaire/engine/solcard.h"

#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"

SolCard::~SolCard() {
  Hide();
  delete highlight;
  delete carriedRun;
}

void SolCard::Init() {
  TavrinCard::Init();
  // A repeated call keeps the highlight already made.
  if (highlight) return;
  highlight = new gexView();
  highlight->SetPlane(GetPlane());
  highlight->SetView(SOL_HIGHLIGHT_PICTURE);
  highlight->Init();
}

void SolCard::Reset() {
  Clear();
  SetMotion(nullptr);
  SetHandIndex(-1);
  Hide();
  HideHighlight();
  pile = nullptr;
  delete carriedRun;
  carriedRun = nullptr;
  cover[0] = cover[1] = savedCover[0] = savedCover[1] = nullptr;
  dragging = false;
  foundationFlag = false;
  ClearUndoHistory();
}

int32_t SolCard::GetColor() const {
  return SolCardColor(GetSuit());
}

void SolCard::ShowHighlight() {
  if (!highlight) return;
  // Place and priority are copied once, so the highlight has to be shown again after the card
  // moves.
  highlight->MoveTo(GetOriginX(), GetOriginY());
  highlight->SetPriority(GetPriority() + 1);
  highlight->Show();
}

void SolCard::HideHighlight() {
  // The deck's constructor resets its cards without calling Init itself, so there may be no
  // highlight yet.
  if (highlight) highlight->Hide();
}

void SolCard::HandleEvent(gexEvent* event) {
  if (!event || IsHidden() || !solGame) return;
  gexPlane* main = GetPlane();
  // Tested before the claimed and busy checks, so neither can keep a card in the hand outside the
  // window. The edges count as inside: on a plane 800 wide, x = 800 still drags and x = 801 drops.
  if (dragging && event->type == GEX_EVENT_MOVE && main &&
      (event->x < 0 || event->x > main->GetWidth() || event->y < 0 ||
       event->y > main->GetHeight())) {
    // A card dragged out of the window lands (or flies back) at once.
    solGame->Drop(this);
    dragging = false;
    return;
  }
  if (event->type == GEX_EVENT_KEY) return;
  // A dragged card skips the hit test, since a quick pointer can leave it before it has followed.
  if ((!dragging && !ContainsEvent(event)) || event->claimed) return;
  if (solGame->IsBusy()) return;
  switch (event->type) {
    case GEX_EVENT_PRESS:
      OnPress(event);
      break;
    case GEX_EVENT_MOVE:
      FollowPointer(event);
      break;
    case GEX_EVENT_RELEASE:
      if ((event->flags & GEX_FLAG_LEFT) && dragging) {
        solGame->Drop(this);
        dragging = false;
        event->claimed = 1;
      }
      break;
    default:
      break;
  }
}

void SolCard::OnPress(gexEvent* event) {
  // Claimed even when the press leads to nothing, so that a card underneath does not answer it
  // too.
  event->claimed = 1;
  HideHintsFromHere();
  if (dragging || solGame->moveInProgress) return;
  if (event->flags & GEX_FLAG_RIGHT) {
    if (IsFaceUp()) {
      solGame->AutoMove(this, event->x, event->y);
    } else {
      solGame->UpdateHints();
    }
  } else if ((event->flags & GEX_FLAG_LEFT) && IsFaceUp()) {
    solGame->PickUp(this, event->x, event->y);
  }
}

void SolCard::FollowPointer(gexEvent* event) {
  if (!dragging || !solGame->moveInProgress) return;
  MoveTo(event->x - GetDragOffsetX(), event->y - GetDragOffsetY());
  // Each card uses its own offset, which keeps the run's spacing. Pressed at (210, 150), cards at
  // (200, 100) and (200, 120) have offsets (10, 50) and (10, 30); with the pointer at (300, 250)
  // they stand at (290, 200) and (290, 220).
  for (int32_t i = 0; carriedRun && i < carriedRun->Size(); ++i) {
    auto* card = static_cast<SolCard*>(carriedRun->At(i));
    card->MoveTo(event->x - card->GetDragOffsetX(), event->y - card->GetDragOffsetY());
  }
}

void SolCard::HideHintsFromHere() {
  const int32_t type = GetSolitaireGameType();
  auto hide = [](SolCard* card) {
    gexView* marker = solGame->GetHintMarker(solGame->deck->IndexOf(card));
    if (marker) marker->Hide();
  };
  hide(this);
  if (!pile || type == SOL_FLOWER) return;
  // Should IndexOf give -1, i starts at 0 and the loop ends at once.
  for (int32_t i = pile->IndexOf(this) + 1; i > 0 && i < pile->Size(); ++i) hide(pile->GetCard(i));
}

bool SolCard::StartDrag(int32_t x, int32_t y) {
  if (solGame->moveInProgress) return true;
  if (!pile) return false;
  const int32_t index = pile->IndexOf(this);
  // Flower's reserve cards are lifted singly from any place in the pile, so they count as top
  // cards.
  const bool reserveCard = GetSolitaireGameType() == SOL_FLOWER && pile->GetKind() == PILE_RESERVE;
  const bool top = reserveCard || index == pile->Size() - 1;
  if (!IsFaceUp() && !top) return false;
  if (!top && pile->moveRule == MOVE_TOP_CARD) return false;
  if (!top && (pile->moveRule == MOVE_WHOLE_RUNS || pile->moveRule == MOVE_RUNS) &&
      !pile->CanLiftRun(this))
    return false;
  // The last refusal; up to here nothing has changed, so a false result leaves card and pile as
  // they were.
  if (pile->takeRule == TAKE_NEVER) return false;
  auto lift = [x, y](SolCard* card, int32_t priority) {
    card->savedPriority = card->GetPriority();
    card->savedX = card->GetOriginX();
    card->savedY = card->GetOriginY();
    card->SetPriority(priority);
    card->SetDragOffsetX(x - card->GetOriginX());
    card->SetDragOffsetY(y - card->GetOriginY());
  };
  lift(this, SOL_DRAG_PRIORITY);
  for (int32_t i = index + 1; !reserveCard && i < pile->Size(); ++i) {
    SolCard* above = pile->GetCard(i);
    // Priorities rise with the pile index, so the run keeps its stacking: lifting index 4 of 7
    // cards gives the base, base + 5 and base + 6.
    lift(above, SOL_DRAG_PRIORITY + i);
    if (!carriedRun) carriedRun = new gexList();
    // Cards are added to a list that already exists, so the former run must be dropped before a
    // new lift.
    carriedRun->Add(above);
  }
  solGame->moveInProgress = true;
  return true;
}

// Leaves dragging and moveInProgress untouched; ending the move is up to the caller.
void SolCard::ReturnFromDrag() {
  auto back = [](SolCard* card) {
    card->MoveTo(card->savedX, card->savedY);
    card->SetPriority(card->savedPriority);
  };
  back(this);
  for (int32_t i = 0; carriedRun && i < carriedRun->Size(); ++i)
    back(static_cast<SolCard*>(carriedRun->At(i)));
  delete carriedRun;
  carriedRun = nullptr;
}

Solitaire_Deck::Solitaire_Deck(bool aceHigh) {
  uint8_t cards[SOL_MAX_DECK_CARDS];
  const int32_t count = GetTypeDeckCards(GetSolitaireGameType(), cards);
  for (int32_t i = 0; i < count; ++i) {
    // An ace counted high is built as an ace, which keeps the ace's picture.
    const int32_t rank = cards[i] & 15;
    // The low four bits hold the rank and the rest the suit: 0x25 is rank 5 of suit 2.
    auto* card = new SolCard();
    AddCard(card, rank == SOL_RANK_ACE_HIGH ? SOL_RANK_ACE : rank, cards[i] >> 4, aceHigh);
    card->SetHandIndex(-1);
    card->Reset();
  }
  SetTopIndex(Size() - 1);
}
