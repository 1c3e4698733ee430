// Moves: picking a card up, dropping it on the pile it overlaps most, sending it on with a right
// click, the end test after every move, and the hint and drop markers.

#include <algorithm>
#include <initializer_list>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kDropMarkerMargin = 4;
// How far each card of a run flying to a tableau lies below the one under it.
constexpr int32_t kRunFlightStep = 17;

// False for a card in no pile.
bool IsTopOfPile(SolCard* card) {
  return card->pile && card->pile->GetTopCard() == card;
}

gexPlane* MainPlane() {
  return shell ? shell->pMainPlane : nullptr;
}

// The types whose right click may also send a card to a reserve.
bool AutoMovesToReserves(int32_t type) {
  for (int32_t t : {SOL_EIGHT, SOL_FREECELL, SOL_PENGUIN, SOL_SEAHAVEN, SOL_BATSFORD})
    if (t == type) return true;
  return false;
}

// A card played after a turn of the stock, dropped or sent, keeps the stock from counting as gone
// round without a move.
void NoteMoveSinceReset(Solitaire_Game* game) {
  const int32_t type = GetSolitaireGameType();
  if (type == SOL_CANFIELD || type == SOL_KLONDIKE) game->stockResetSinceMove = false;
}

void PlayMoveSound(bool toFoundation) {
  if (shell) shell->PlayWav(toFoundation ? SOL_SOUND_FOUNDATION : SOL_SOUND_MOVE);
}

}  // namespace

// The table is free in SOL_STATE_AFTER_MOVE alone; a script in another state counts as busy, as do
// locked input and an end display on view.
bool Solitaire_Game::IsBusy() {
  return GetRoomScriptState() != SOL_STATE_AFTER_MOVE || inputLocked ||
         (endDisplay && endDisplay->IsVisible());
}

// When StartDrag refuses the card, just the hints are refreshed. A lifted card stays listed in its
// pile until the drop, so the pile is laid out for one card fewer.
void Solitaire_Game::PickUp(SolCard* card, int32_t x, int32_t y) {
  if (!card->StartDrag(x, y)) {
    UpdateHints();
    return;
  }
  if (card->pile) card->pile->Relayout(card->pile->Size() - 1);
  card->dragging = true;
}

void Solitaire_Game::Drop(SolCard* card) {
  // A card put down exactly where it started makes no sound, so a plain click stays silent.
  if (card->GetOriginX() != card->savedX || card->GetOriginY() != card->savedY)
    PlayMoveSound(false);
  if (moveInProgress) {
    if (DropOnBestHand(card)) {
      NoteMoveSinceReset(this);
      // AddCards has already pointed card->pile at the new pile, so the origin comes from the undo
      // record it pushed.
      if (SolHand* origin = GetHand(card->GetUndoRecord(0).originPile)) origin->RemoveCards(card);
    } else {
      card->ReturnFromDrag();
      // PickUp laid the squared pile out without its top card, so a refused drop has to lay it out
      // whole again.
      if (card->pile && card->pile->baseMarker) card->pile->Relayout(-1);
    }
    moveInProgress = false;
  }
  SendRoomScript(SOL_STATE_AFTER_MOVE, 5);
}

// Picks one pile by overlap and asks it alone: if it refuses, the card goes back even when another
// pile under it would accept. With no overlap at all, best stays null.
bool Solitaire_Game::DropOnBestHand(SolCard* card) {
  const int32_t width = card->GetWidth(), height = card->GetHeight();
  // The corners are the last pixels inside, so a width of 70 at x 100 runs from 100 to 169.
  const int32_t dropped[4] = {card->GetX(), card->GetY(), card->GetX() + width - 1,
                              card->GetY() + height - 1};
  SolHand* best = nullptr;
  int32_t bestOverlap = 0;
  for (int32_t i = 0; i < GetHandCount(-1); ++i) {
    SolHand* hand = GetHand(i);
    if (!hand || hand == card->pile) continue;
    SolCard* top = hand->GetTopCard();
    const int32_t x = top ? top->GetX() : hand->homeX, y = top ? top->GetY() : hand->homeY;
    const int32_t target[4] = {x, y, x + width - 1, y + height - 1};
    const int32_t overlap = RectOverlapArea(dropped, target);
    // Only a larger overlap wins, so of two equal ones the lower-numbered pile is tried.
    if (overlap > bestOverlap) {
      bestOverlap = overlap;
      best = hand;
    }
  }
  if (!best || !best->CanAccept(card)) return false;
  best->AddCards(card);
  return true;
}

// The lowest-numbered pile that accepts wins, and -1 means none does. The tableau and reserve
// searches below work the same way.
int32_t Solitaire_Game::FindFoundationFor(SolCard* card) {
  for (int32_t i = 0; i < GetHandCount(-1); ++i) {
    SolHand* hand = GetHand(i);
    if (hand && hand->kind == PILE_FOUNDATION && hand->CanAccept(card)) return i;
  }
  return -1;
}

int32_t Solitaire_Game::FindTableauFor(SolCard* card) {
  for (int32_t i = 0; i < GetHandCount(-1); ++i) {
    SolHand* hand = GetHand(i);
    if (hand && hand->kind == PILE_TABLEAU && hand->CanAccept(card)) return i;
  }
  return -1;
}

int32_t Solitaire_Game::FindReserveFor(SolCard* card) {
  // Batsford's king reserve keeps the kings it holds.
  if (GetSolitaireGameType() == SOL_BATSFORD && card->pile && card->pile->kind == PILE_RESERVE)
    return -1;
  for (int32_t i = 0; i < GetHandCount(-1); ++i) {
    SolHand* hand = GetHand(i);
    if (hand && hand->kind == PILE_RESERVE && hand->CanAccept(card)) return i;
  }
  return -1;
}

// Reserves do not count, so a card that fits nowhere but a reserve gets no hint marker, although
// AutoMove can send it there in some types.
bool Solitaire_Game::HasTargetFor(SolCard* card) {
  return FindFoundationFor(card) >= 0 || FindTableauFor(card) >= 0;
}

// A top card moves singly, so it is no run. Scorpion and Yukon lift a card with whatever lies on
// it; the other types need a move rule beyond the top card and CanLiftRun's consent.
bool Solitaire_Game::MovesAsRun(SolCard* card) {
  SolHand* pile = card->pile;
  if (!pile || pile->kind != PILE_TABLEAU || IsTopOfPile(card)) return false;
  const int32_t type = GetSolitaireGameType();
  if (type == SOL_SCORPION || type == SOL_YUKON) return true;
  return pile->moveRule != MOVE_TOP_CARD && pile->CanLiftRun(card);
}

void Solitaire_Game::AutoMove(SolCard* card, int32_t x, int32_t y) {
  if (moveInProgress) return;
  const bool run = MovesAsRun(card);
  SolHand* pile = card->pile;
  if (pile && pile->kind == PILE_TABLEAU && !IsTopOfPile(card) && !run) {
    UpdateHints();
    return;
  }
  // Foundations come before tableaus, and reserves last in the types that allow them. A run skips
  // the foundations, and the test below turns away a reserve for it too.
  int32_t target = run ? -1 : FindFoundationFor(card);
  if (target < 0) target = FindTableauFor(card);
  if (target < 0 && AutoMovesToReserves(GetSolitaireGameType())) target = FindReserveFor(card);
  // The target may still be -1 here, and GetHand has to answer null for it.
  SolHand* hand = GetHand(target);
  if (!hand || (run && hand->kind != PILE_TABLEAU)) {
    UpdateHints();
    return;
  }
  LaunchAutoMove(card, hand, run, x, y);
}

// Starts the flight but leaves the piles' card lists to FinishAutoMove, which works from
// autoMoveCard and autoMoveTarget. Meanwhile moveInProgress keeps a second AutoMove out.
void Solitaire_Game::LaunchAutoMove(SolCard* card, SolHand* hand, bool run, int32_t x, int32_t y) {
  SolHand* pile = card->pile;
  moveInProgress = true;
  autoMoveCard = card;
  autoMoveTarget = hand;
  // Saving stays off while a card is between piles; AfterMove turns it on again, except in the
  // bowling type.
  EnableSave(false);
  PlayMoveSound(!run && hand->kind == PILE_FOUNDATION);
  if (pile) pile->Relayout(pile->Size() - 1);
  gexScript* script = roomSol ? roomSol->GetScript() : nullptr;
  if (script) {
    // A wait left from before could move the script on before the card lands.
    script->CancelWait();
    script->SetNextState(SOL_STATE_AFTER_AUTO_MOVE);
  }
  const int32_t speed = GetSolitaireSpeed();
  const int32_t first = pile ? pile->IndexOf(card) : 0;
  // A run implies a pile, as MovesAsRun is false without one.
  const int32_t last = run ? pile->Size() - 1 : first;
  // A run of 3 from index 4 gets priorities 104, 105 and 106 and flies to nextY, nextY + 17 and
  // nextY + 34. Just the clicked card's motion holds the script, so one landing is reported, not
  // three.
  for (int32_t i = first; speed != 0 && i <= last; ++i) {
    SolCard* flying = run ? pile->GetCard(i) : card;
    flying->SetPriority(run ? i + 100 : 100);
    flying->SetMoveSpeed(speed);
    flying->SetMotion(new gexMotionTo(flying == card ? script : nullptr, hand->nextX,
                                      hand->nextY + (i - first) * kRunFlightStep));
  }
  // At speed 0 there is no motion to move the script on, so it is told to go on at once.
  if (speed == 0 && script) script->Wait(0);
  if (run) {
    // The run is lifted as a drag would lift it, so that the target takes it whole.
    moveInProgress = false;
    card->StartDrag(x, y);
    moveInProgress = true;
    pile->Relayout(pile->Size() - 1);
  }
  if (GetOption(SOL_OPTION_SHOW_PLAYABLE)) {
    for (gexRect* marker : dropMarkers)
      if (marker) marker->Hide();
  }
}

void Solitaire_Game::FinishAutoMove() {
  if (autoMoveCard && autoMoveTarget) {
    // The target is not asked again, as AutoMove had its consent before the flight. As in Drop, it
    // takes the cards before the origin gives them up.
    autoMoveTarget->AddCards(autoMoveCard);
    NoteMoveSinceReset(this);
    if (SolHand* origin = GetHand(autoMoveCard->GetUndoRecord(0).originPile))
      origin->RemoveCards(autoMoveCard);
  }
  moveInProgress = false;
  autoMoveCard = nullptr;
  autoMoveTarget = nullptr;
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Solitaire_Game::AfterMove() {
  const int32_t type = GetSolitaireGameType();
  const bool won = IsWon();
  const bool moves = HasMovesLeft();
  if (type != SOL_BOWLING) EnableSave(true);
  if (NothingToUndo() || deck->moveCounter < 1) {
    EnableUndo(false);
  } else if (HasUndoType(type)) {
    EnableUndo(true);
  }
  // Outside Canfield CanStockProgress is true, so there a stock is done when it is empty or
  // absent.
  const bool stockDone = !stock || stock->GetCount() == 0 || !CanStockProgress();
  // Without a win, cards left in a usable stock or a move left on the table each keep the game
  // going.
  bool ends = won || (type == SOL_BOWLING && gameOver) || (stockDone && !moves);
  if (ends && type == SOL_CANFIELD) {
    // Canfield ends only when a turn of the stock brought no new redeal since the last test.
    if (endCheck && redealCount < rememberedRedeals) {
      stockResetSinceMove = false;
      endCheck = false;
      ends = false;
    } else {
      rememberedRedeals = redealCount;
      endCheck = true;
    }
  }
  if (ends) {
    StampTime(false);
    gameOver = true;
    const int32_t noted = redealCount;
    OnStockReset();
    // If OnStockReset raised the count by one, it is put back, so 2 that became 3 is 2 again; the
    // two types named keep the higher count.
    if (type != SOL_EAGLE && type != SOL_REDBLACK && redealCount == noted + 1) redealCount = noted;
    // A win already counted goes to the game-over state instead of the won state.
    SendRoomScript(won && !countedWon ? SOL_STATE_WON : SOL_STATE_GAME_OVER, 0);
  }
  UpdateHints();
  // Has to follow the end test, since the arrow goes plain once gameOver is set.
  ShowRedealMark();
}

bool Solitaire_Game::CanTurnStockOver() {
  return TurnsStockOverType(GetSolitaireGameType());
}

void Solitaire_Game::ShowRedealMark() {
  const bool turnLeft = !gameOver && CanTurnStockOver();
  for (int32_t i = 0; i < GetHandCount(); ++i)
    if (SolHand* hand = GetHand(i)) hand->ShowRedealMark(turnLeft);
}

void Solitaire_Game::HideHintMarkers() {
  // The markers are made in UpdateDropMarkers, so the slots are null before its first call.
  for (gexView* marker : hintMarkers)
    if (marker) marker->Hide();
}

gexView* Solitaire_Game::GetHintMarker(int32_t cardIndex) const {
  return cardIndex >= 0 && cardIndex < SOL_MAX_DECK_CARDS ? hintMarkers[cardIndex] : nullptr;
}

gexRect* Solitaire_Game::GetDropMarker(int32_t pileIndex) const {
  return pileIndex >= 0 && pileIndex < SOL_MAX_PILES ? dropMarkers[pileIndex] : nullptr;
}

// Marker i belongs to deck card i whatever pile holds it. Old markers are hidden first, because
// the loop skips cards that cannot move and would leave theirs showing.
void Solitaire_Game::UpdateHints() {
  HideHintMarkers();
  if (!GetOption(SOL_OPTION_SHOW_PLAYABLE)) return;
  for (int32_t i = 0; i < GetHandCount(-1); ++i) {
    SolHand* hand = GetHand(i);
    for (int32_t k = hand ? hand->Size() - 1 : -1; k >= 0; --k) {
      SolCard* card = hand->GetCard(k);
      gexView* marker = GetHintMarker(deck->IndexOf(card));
      if (!marker || !CanAutoMove(card)) continue;
      marker->MoveTo(card->GetOriginX(), card->GetOriginY());
      marker->SetPriority(card->GetPriority() + 1);
      marker->Show();
    }
  }
}

// Follows AutoMove's choices: a run is tried against tableaus alone, and a buried tableau card
// that is no run is refused.
bool Solitaire_Game::CanAutoMove(SolCard* card) {
  if (!card->IsFaceUp() && GetSolitaireGameType() != SOL_CRIBSQUARE) return false;
  const bool run = MovesAsRun(card);
  if (card->pile && card->pile->kind == PILE_TABLEAU && !IsTopOfPile(card) && !run) return false;
  return run ? FindTableauFor(card) >= 0 : HasTargetFor(card);
}

// A null card still makes the missing markers and hides the drop markers, so it serves to clear
// them.
void Solitaire_Game::UpdateDropMarkers(SolCard* card) {
  gexPlane* main = MainPlane();
  if (!main) return;
  for (int32_t i = 0; i < deck->Size() && i < SOL_MAX_DECK_CARDS; ++i) {
    if (hintMarkers[i]) continue;
    // Looks for a view with this number before adding one, so markers already in the plane are
    // taken up again, not doubled.
    hintMarkers[i] = main->GetView(SOL_HINT_MARKER_ID + i);
    if (!hintMarkers[i])
      hintMarkers[i] =
          main->AddView(nullptr, SOL_HINT_MARKER_ID + i, SOL_HINT_MARKER_PICTURE, 0, 0, 5, 0, 255);
    hintMarkers[i]->SetCel(1);
    hintMarkers[i]->Hide();
  }
  for (int32_t i = 0; i < SOL_MAX_PILES; ++i) {
    if (dropMarkers[i]) continue;
    dropMarkers[i] = main->GetRect(SOL_DROP_MARKER_ID + i);
    if (!dropMarkers[i])
      dropMarkers[i] =
          main->AddRect(nullptr, SOL_DROP_MARKER_ID + i, 100, 100, 0, 0, 0, 0, 0, 0, 0, 255, 0);
    dropMarkers[i]->SetAlpha(128);
    dropMarkers[i]->Hide();
  }
  const int32_t type = GetSolitaireGameType();
  // During a move the dragged card alone gets markers; a card sent on by a click gets none.
  const bool shows = card && GetOption(SOL_OPTION_SHOW_PLAYABLE) &&
                     (!moveInProgress || card->dragging) && CanAutoMove(card);
  for (int32_t i = 0; i < SOL_MAX_PILES; ++i) {
    SolHand* hand = i < GetHandCount(-1) ? GetHand(i) : nullptr;
    if (!shows || !hand || (hand == card->pile && type != SOL_CLOCK) || !hand->CanAccept(card)) {
      dropMarkers[i]->Hide();
      continue;
    }
    int32_t width = card->GetWidth(), height = card->GetHeight();
    const int32_t size = hand->Size();
    // The frame covers the whole fan: five cards with a step of 17 down add 4 * 17 = 68 to the
    // height. AdvancePosition changes the pile itself, so without putting the position back the
    // next card would land a step too far.
    if ((hand->IsFanned() || size < 2) && size > 1) {
      // One advance of the pile's next position, measured and put back.
      const int32_t x = hand->nextX, y = hand->nextY;
      hand->AdvancePosition();
      width += (size - 1) * (hand->nextX - x);
      height += (size - 1) * (hand->nextY - y);
      hand->nextX = x;
      hand->nextY = y;
    }
    dropMarkers[i]->MoveTo(hand->homeX - kDropMarkerMargin, hand->homeY - kDropMarkerMargin);
    // The margin counts on both sides, so a width of 70 becomes 78.
    dropMarkers[i]->SetSize(width + 2 * kDropMarkerMargin, height + 2 * kDropMarkerMargin);
    dropMarkers[i]->SetPriority(0);
    dropMarkers[i]->Show();
  }
}

void Solitaire_Game::UpdateRedealText() {
  if (!redealText) return;
  if (!GetOption(SOL_OPTION_ROLLOVER_HELP)) {
    redealText->Hide();
    return;
  }
  const int32_t type = GetSolitaireGameType();
  // Leaves the text as it last was, shown or hidden.
  if (redealCount < 0 || type == SOL_REDBLACK) return;
  int32_t x = 0, y = 0;
  if (type == SOL_GAPS || type == SOL_LABELLELUCIE) {
    x = 262;
    y = 435;
  } else if (stock) {
    x = stock->GetPositionX() - (type == SOL_SULTAN ? 40 : 20);
    y = stock->GetPositionY() + 90;
  } else {
    redealText->Hide();
    return;
  }
  const char* key = "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE";
  int32_t value = redealCount;
  if (type == SOL_KLONDIKE) {
    // By the highest draw-type bit set; flip three alone shows nothing.
    int32_t bit = 3;
    while (bit > 0 && !GetOption(bit)) --bit;
    if (bit == 0) key = nullptr;
    // With bit 3 highest and one redeal used, 3 - 1 - 1 leaves 1; bit 1 gives 0 whatever the
    // count.
    value = bit == 1 ? 0 : bit - 1 - redealCount;
  } else if (type == SOL_BETSY || type == SOL_ALHAMBRA || type == SOL_SULTAN) {
    value = 2 - redealCount;
  } else if (type == SOL_LABELLELUCIE) {
    value = 3 - (GetOption(0) ? 1 : 0) - redealCount;
  } else if (type == SOL_GAPS) {
    // The option takes one redeal away: with it set and one used, 3 - 1 - 1 leaves 1.
    value = 3 - (GetOption(1) ? 1 : 0) - redealCount;
  } else if (type == SOL_CANFIELD) {
    key = nullptr;
  } else {
    // The value here is redealCount itself, not what remains of a limit.
    key = "SID_SOLITAIRE_REDEALS_FORMAT";
  }
  if (!key) {
    redealText->Hide();
    return;
  }
  redealText->MoveTo(x, y);
  redealText->SetText(FillNumbers(GetShellString(key), &value, 1).c_str());
  redealText->Show();
}

// Looks ahead without dealing. Drawing 3 from a stock of 8, the loop tests the 3rd and 6th cards,
// and the part after it tests the last one, where the short final draw ends.
bool Solitaire_Game::StockHasPlayableCard() {
  if (!stock || !stock->CanDeal() || deck->GetTopIndex() < 0) return false;
  // At least 1, because the counts below are divided by it.
  const int32_t draw = std::max(1, stock->GetDrawCount());
  if (stock->GetCount() >= draw) {
    int32_t counted = 0;
    for (int32_t i = deck->GetTopIndex(); i >= 0; --i) {
      SolCard* card = deck->GetCard(i);
      if (card->IsInPlay()) continue;
      // The card a click would leave on top.
      if (++counted % draw == 0 && HasTargetFor(card)) return true;
    }
  }
  // With no remainder the last full draw ended on the last card, which the loop has tested. With 2
  // cards and a draw of 3 the loop was skipped and the rest does all the work.
  if (stock->GetCount() % draw == 0) return false;
  for (int32_t i = 0; i <= deck->GetTopIndex(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (!card->IsInPlay()) return HasTargetFor(card);
  }
  // Reached when the stock counts cards but the deck finds none out of play.
  ReportAssertion("lastCard", __FILE__, __LINE__);
  return false;
}

// Canfield alone can be stuck with cards still in the stock: none of them is playable and the
// stock was reset since the last move.
bool Solitaire_Game::CanStockProgress() {
  if (GetSolitaireGameType() != SOL_CANFIELD) return true;
  return StockHasPlayableCard() || !stockResetSinceMove;
}
